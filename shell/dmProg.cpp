#include "shell/dmProg.h"
