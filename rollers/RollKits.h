#pragma once
// What the roller-shutter bill of materials and its costing read of the component catalogue: the
// kits and their waste (as every calculator reads them), and the end cap and shaft adapter of a
// motor. The program hands the database reader (RollKitsDb); tests hand a small fixture. Every
// call may throw when the database fails; "nothing found" is a value.
#include "calculators/KitReader.h"

namespace roll {

using calculators::KitRow;

class RollKits : public calculators::KitReader {
public:
    // The end cap of the first motors row of the motor, and the adapter of its row for the shaft;
    // empty when there is none.
    virtual QString motorTile(const QString& motor) = 0;
    virtual QString motorAdapter(const QString& motor, const QString& shaft) = 0;
};

} // namespace roll
