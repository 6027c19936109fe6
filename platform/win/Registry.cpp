#include "platform/win/Registry.h"
