#include "shell/ScreenSaver.h"
