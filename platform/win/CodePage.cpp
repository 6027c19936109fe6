#include "platform/win/CodePage.h"
