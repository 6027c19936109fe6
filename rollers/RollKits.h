#pragma once
// What the roller-shutter bill of materials and its costing read of the component catalogue: a
// kit by code and colour with its unit, price and margin, its waste allowance by length, and the
// end cap and shaft adapter of a motor. The program hands the database reader (RollKitsDb); tests
// hand a small fixture. Every call may throw when the database fails; "nothing found" is a value.
#include <QString>
#include <optional>

namespace roll {

// A kit row with its unit, its price in its colour and its margin (0 without a margin row).
struct KitRow {
    int kitId = 0;
    QString code;
    QString codeAl;
    QString name;
    QString unitName;
    double price = 0;
    int colorId = 0; // 0 for an uncoloured kit
    double marginPercent = 0;
};

class RollKits {
public:
    virtual ~RollKits() = default;

    // The first active kit of the code in the named colour (empty: the uncoloured kit) that has a
    // unit and a price in that colour; none when there is no such kit.
    virtual std::optional<KitRow> kit(const QString& code, const QString& colorName) = 0;
    // The waste allowance in percent of a piece of the kit cut to lengthMm (0 when none covers it).
    virtual double waste(int kitId, double lengthMm) = 0;
    // The end cap of the first motors row of the motor, and the adapter of its row for the shaft;
    // empty when there is none.
    virtual QString motorTile(const QString& motor) = 0;
    virtual QString motorAdapter(const QString& motor, const QString& shaft) = 0;
};

} // namespace roll
