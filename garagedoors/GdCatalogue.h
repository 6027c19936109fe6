#pragma once
// What the door calculator reads of the catalogue. The program hands the database reader
// (GdCatalogueDb); tests hand a small fixture. Every call may throw when the database fails;
// "nothing found" is a value. The door's builders name every kit code themselves: the catalogue
// only supplies names, units, prices, weights, waste allowances and margins.
#include <QString>
#include <optional>

namespace gd {

// A kits row. A kit is named by its code and its colour: colorName empty means the uncoloured
// kit (kColor 0), otherwise the kit whose kColor is the colour of that name.
struct KitRow {
    int kitId = 0;
    QString code;
    QString codeAl;
    QString name;
    double weightKg = 0; // per unit of the line's length (per piece for piece goods)
    int colorId = 0;
};

// A kit with its unit and its price in the kit's own colour.
struct PricedKit : KitRow {
    QString unitName;
    double price = 0;
};

class GdCatalogue {
public:
    virtual ~GdCatalogue() = default;

    // The kit with a unit and a price row in its colour; none when the code, the colour or the
    // price is missing. Inactive kits count too: a stored door keeps its components.
    virtual std::optional<PricedKit> pricedKit(const QString& code, const QString& colorName) = 0;
    // The kits row alone (no unit or price needed); none when there is none.
    virtual std::optional<KitRow> kit(const QString& code, const QString& colorName) = 0;
    // The price of the kit's code in the kit's colour; none without a price row.
    virtual std::optional<double> price(const QString& code, int colorId) = 0;
    // The waste allowance in percent of a piece cut to lengthMm: the kit's row with the smallest
    // length at or above it; 0 when none covers it (also for kit id 0).
    virtual double waste(int kitId, double lengthMm) = 0;
    // The kit's margin in percent; 0 without a margin row (also for kit id 0).
    virtual double margin(int kitId) = 0;

    // The price-list cost of a door: the first gd row by gd_ID of the brand, door type and panel
    // (and of the colour, when one is named) whose size class holds the width and height; none
    // when no size class does.
    virtual std::optional<double> doorListCost(const QString& manufacturer, const QString& doorType,
                                               const QString& panel, const QString& colorName, int widthMm,
                                               int heightMm) = 0;
};

} // namespace gd
