/*
 * Finds a value's size class by taking the first one large enough, so callers must list classes in
 * ascending order.
 */
#include "garagedoors/GdIndustrialPickers.h"

namespace gd {

std::optional<int> pickClass(std::initializer_list<int> classes, double value) {
    if (value < 1)
        return std::nullopt;
    for (const int size : classes) {
        if (size >= value)
            return size;
    }
    return std::nullopt;
}

} // namespace gd
