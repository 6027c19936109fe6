#include "shell/Login.h"
