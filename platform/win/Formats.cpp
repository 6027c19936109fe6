#include "platform/win/Formats.h"
