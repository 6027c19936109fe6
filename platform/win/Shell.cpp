#include "platform/win/Shell.h"
