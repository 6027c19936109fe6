#pragma once
// The component lines of a door item. Every step that lists a component (the builders, the
// option kits, the automation and the pricing) writes it through one GdLineWriter:
//
//     gd::GdLineWriter lines(draft, catalogue);   // starts at line 1
//     lines.line().qunt = lengthM;                // 1.0 for piece goods
//     lines.line().quantity = 2;
//     lines.addCalcLine(QStringLiteral("BVK 30B20"), QString(), lengthM);
//     lines.line().group = 5;                     // what the step's table says
//     lines.next();
//
// A code the catalogue lacks gives an "ERROR" line priced 999 and a warning; the build goes on.
#include "orders/OrderItem.h"

#include <QStringList>

namespace gd {

class GdCatalogue;

inline const QString ErrorLineCode = QStringLiteral("ERROR");
inline const QString ErrorLineName = QStringLiteral("Помилкова позиція");
// What a line without a kit costs.
inline constexpr double ErrorLinePrice = 999;
// The last line place of an item.
inline constexpr int LastLinePlace = orders::MaxCalcLines - 1;

// The warning for a code the catalogue lacks at a line place.
QString missingKitWarning(int place, const QString& code);

class GdLineWriter {
public:
    // Writes the item's lines from place 1; the lines already there stay until overwritten or
    // cleared.
    GdLineWriter(orders::ItemBuffers& item, GdCatalogue& catalogue);

    // The place the next line goes to.
    int lineIndex() const { return m_lineIndex; }
    // The line being written (at lineIndex). Set qunt and quantity before addCalcLine, group and
    // the flags after it.
    orders::TOrderCalcLine& line() { return m_line; }

    // Fills the line from the catalogue by code and colour (empty: the uncoloured kit); a length
    // in metres other than 0 also sets its waste allowance. Does not move on.
    void addCalcLine(const QString& code, const QString& colorName, double lengthM);
    // Puts the line at its place and moves on to a cleared line.
    void next();

    // Fills an earlier line (1 to lineIndex - 1) again for another kit, by the same lookup and
    // "ERROR" rule as a new line, with qunt and quantity as given; its group and flags stay.
    void refillLine(int place, const QString& code, const QString& colorName, double qunt, int quantity);

    // True once a line would have passed place 129: nothing more is written and the item must
    // not be handed over.
    bool isFull() const { return m_full; }
    // The warnings in the order they came up.
    const QStringList& warnings() const { return m_warnings; }
    // A warning of the step that writes the lines, in its place among the lookups' warnings.
    void addWarning(const QString& warning) { m_warnings << warning; }

private:
    orders::ItemBuffers& m_item;
    GdCatalogue& m_catalogue;
    int m_lineIndex = 1;
    orders::TOrderCalcLine m_line;
    bool m_full = false;
    QStringList m_warnings;
};

// The place of the item's first line (from place 0) with the code; NoLine when none has it.
inline constexpr int NoLine = 999;
int findCalcLine(const orders::ItemBuffers& item, const QString& code);
// Empties the lines first to last (nothing when last < first).
void clearCalcLines(orders::ItemBuffers& item, int first, int last);

// The price of a kit by code and colour; 999 for a missing kit or price.
double getKitPrice(GdCatalogue& catalogue, const QString& code, const QString& colorName);

} // namespace gd
