#pragma once
// What a calculator's costing reads of the component catalogue: a kit by code and colour with its
// unit, price and margin, and its waste allowance by length. The program hands the database
// reader (KitReaderDb); tests hand a small fixture. Every call may throw when the database fails;
// "nothing found" is a value.
#include <QString>
#include <optional>
#include <vector>

namespace calculators {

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

// A kit as a bill of materials names it: its code and colour (empty: the uncoloured kit).
struct KitKey {
    QString code;
    QString colorName;
};

class KitReader {
public:
    virtual ~KitReader() = default;

    // The first active kit of the code in the named colour (empty: the uncoloured kit) that has a
    // unit and a price in that colour; none when there is no such kit.
    virtual std::optional<KitRow> kit(const QString& code, const QString& colorName) = 0;
    // The waste allowance in percent of a piece of the kit cut to lengthMm (0 when none covers it).
    virtual double waste(int kitId, double lengthMm) = 0;
    // Tells the reader every kit the lookups after it will ask for, so that a reader over the
    // database reads them (and their waste rows) in a statement per table instead of one per
    // line. What the lookups give stays the same; a reader that keeps nothing takes no notice.
    virtual void readAhead(const std::vector<KitKey>& keys) { (void)keys; }
};

} // namespace calculators
