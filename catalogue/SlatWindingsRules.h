#pragma once
// The slat-windings grid: how many slats of one roller-shutter profile each box holds with a
// shaft and a control scheme. One grid row per shaft and scheme, one column per box size.
#include "catalogue/ProductionEditors.h"

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

// At most this many shaft and scheme rows are shown and written.
inline constexpr int WindingsRowLimit = 14;
inline constexpr int WindingsFirstBoxColumn = 2;

// "Вал", "Схема комплектації/короб" and the box sizes "137" to "405".
QStringList windingsHeaders();

// A stored winding of the profile, joined with its shaft, scheme and box.
struct StoredWinding {
    int shaftId = 0;
    int schemeId = 0;
    QString shaftCode;
    QString schemeDesc;
    QString boxCode;
    QString slatQty; // empty when the count is not set
};

// The grid for a profile's windings in the order rbqShaft, rbqScheme: a new row whenever the
// shaft or the scheme changes, the shaft code in the first row of each shaft only, the scheme in
// every row, each count under its box size (other box sizes are not shown). Always
// WindingsRowLimit rows; windings beyond them are left out.
GridText layoutWindings(const std::vector<StoredWinding>& windings);

// What the save needs to know of the database for one profile.
struct WindingKeys {
    std::optional<int> slatId;                // the profile's rsID
    std::map<QString, int> shafts;            // rshCode -> rshID
    std::map<QString, int> schemes;           // rsmDesc -> rsmID
    std::map<QString, int> boxes;             // rbCode -> rbID
    std::set<std::tuple<int, int, int>> rows; // (shaft, scheme, box) with a row of the profile
};

struct WindingWrite {
    int slat = 0;
    int shaft = 0;
    int scheme = 0;
    int box = 0;
    int slatQty = 0;
    bool operator==(const WindingWrite&) const = default;
};

// The updates a save makes: one per non-empty count (empty cells leave the stored value). Every
// count is checked first: it must be a whole number of 0 or more and belong to a stored row
// of the profile; the first cell that is not is refused and nothing is written.
struct WindingsPlan {
    std::vector<WindingWrite> writes;
    std::optional<CellRefusal> refusal;
};
WindingsPlan planWindingsSave(const GridText& grid, const QString& slatCode, const WindingKeys& keys);
