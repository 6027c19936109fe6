#include "shell/helpers.h"
