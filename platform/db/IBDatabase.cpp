#include "platform/db/IBDatabase.h"
