#include "shell/About.h"
