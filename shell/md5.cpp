#include "shell/md5.h"
