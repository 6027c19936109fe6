#include "platform/win/Paths.h"
