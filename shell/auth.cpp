#include "shell/auth.h"
