#pragma once
// The two lookups the industrial door's rules are written in: the size class of a value (the
// smallest class not below it) and the band a value falls in (the first upper bound it does not
// pass).
#include <initializer_list>
#include <optional>

namespace gd {

// The smallest class that is not below value; none for a value below 1 or above the largest.
std::optional<int> pickClass(std::initializer_list<int> classes, double value);

template <typename T> struct Band {
    double upTo; // the band holds the values up to this bound, inclusive
    T result;
};

// The result of the first band whose bound the value does not pass; none above the last.
template <typename T> std::optional<T> pickBand(std::initializer_list<Band<T>> bands, double value) {
    for (const Band<T>& band : bands) {
        if (value <= band.upTo)
            return band.result;
    }
    return std::nullopt;
}

} // namespace gd
