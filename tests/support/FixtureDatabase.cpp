#include "tests/support/FixtureDatabase.h"
