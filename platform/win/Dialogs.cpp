#include "platform/win/Dialogs.h"
