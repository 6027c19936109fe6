#pragma once
// Short forms for the UTF-8 texts of the catalogue tests.
#include "tests/support/TestText.h"

inline QString s(const char* text) {
    return u8(text);
}

// A grid row from its cells.
inline QStringList row(std::initializer_list<const char*> cells) {
    return u8s(cells);
}
