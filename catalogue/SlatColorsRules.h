#pragma once
// The slat-colour grid: one row per colour, one column per active roller-shutter profile, "+"
// where the profile is offered in the colour.
#include "catalogue/ProductionEditors.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// What the grid is built from and checked against.
struct SlatColorKeys {
    std::vector<NamedId> profiles;            // the active profiles in rsSort order (name = rsSlatCode)
    std::vector<NamedId> colours;             // the colours the editor shows, in colId order
    std::map<std::pair<int, int>, bool> rows; // (profile, colour) with a row -> offered
};

// Headers "Колір" and the profile codes; a row per colour; "+" where the row is offered.
GridText layoutSlatColors(const SlatColorKeys& keys);

struct SlatColorWrite {
    int slat = 0;
    int colour = 0;
    bool offered = false;
    bool operator==(const SlatColorWrite&) const = default;
};

// One update per cell whose profile and colour have a row. A cell holding anything but "+" or
// nothing, or a "+" where the profile has no row for the colour, is refused and nothing is written.
struct SlatColorsPlan {
    std::vector<SlatColorWrite> writes;
    std::optional<CellRefusal> refusal;
};
SlatColorsPlan planSlatColorsSave(const GridText& grid, const SlatColorKeys& keys);
