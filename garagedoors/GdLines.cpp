/*
 * Writes a door item's component lines one place at a time. addCalcLine fills the pending line
 * from the catalogue, the caller adjusts it, and next stores it and moves on. A missing kit
 * becomes an error line with a warning, while running out of places sets m_full, after which these
 * calls do nothing.
 */
#include "garagedoors/GdLines.h"

#include "garagedoors/GdCatalogue.h"

#include <algorithm>

namespace gd {

namespace {

bool isSpringCode(const QString& code) {
    return code == u"VL" || code == u"VR";
}

} // namespace

// The spring codes VL and VR get a text that asks for another number of springs; other codes are
// named with their place.
QString missingKitWarning(int place, const QString& code) {
    if (isSpringCode(code))
        return QStringLiteral("Помилка при підборі пружин для воріт! Змініть кількість пружин!");
    return QStringLiteral("Помилка при підборі комплектуючих! Ціна воріт невірна! Невірна позиція ") +
           QString::number(place) + QStringLiteral("; код - ") + code;
}

GdLineWriter::GdLineWriter(orders::ItemBuffers& item, GdCatalogue& catalogue)
    : m_item(item), m_catalogue(catalogue), m_line(item.line(1)) {}

void GdLineWriter::addCalcLine(const QString& code, const QString& colorName, double lengthM) {
    if (m_full)
        return;
    // The warning comes up once, because later calls return at the m_full check.
    if (m_lineIndex > LastLinePlace) {
        // The item has no place left: the build stops here.
        m_full = true;
        m_warnings << missingKitWarning(m_lineIndex, code);
        return;
    }
    orders::TOrderCalcLine& line = m_line;
    // Every line carries its place, a line without a kit too: the order ends an item's lines at
    // the first place numbered 0.
    line.number = m_lineIndex;
    const std::optional<PricedKit> kit = m_catalogue.pricedKit(code, colorName);
    if (kit) {
        line.code = kit->code;
        line.codeAl = kit->codeAl;
        line.weight = kit->weightKg;
        line.kitName = kit->name;
        line.unitName = kit->unitName;
        line.price = kit->price;
        line.group = 0;
        line.colorId = colorName.isEmpty() ? 0 : kit->colorId;
    }
    // Without a kit the margin, and the waste when there is a length, are still looked up, with id
    // 0.
    const int kitId = kit ? kit->kitId : 0;
    // Metres become millimetres, 2.5 to 2500. A length of 0 leaves the line's waste as it was.
    if (lengthM != 0)
        line.waste = m_catalogue.waste(kitId, lengthM * 1000);
    line.margin = m_catalogue.margin(kitId);
    if (!kit) {
        line.code = ErrorLineCode;
        line.kitName = ErrorLineName;
        line.group = 1;
        // Replaces the caller's amounts, so the error line counts 999 once whatever quantity was
        // asked.
        line.qunt = 1.0;
        line.quantity = 1;
        line.price = ErrorLinePrice;
        m_warnings << missingKitWarning(m_lineIndex, code);
    }
    line.fitTexts();
}

void GdLineWriter::next() {
    if (m_full)
        return;
    // Catches a line filled by hand, for which addCalcLine was not called.
    if (m_lineIndex > LastLinePlace) {
        m_full = true;
        m_warnings << missingKitWarning(m_lineIndex, m_line.code);
        return;
    }
    m_line.number = m_lineIndex;
    m_item.setLine(m_lineIndex, m_line);
    ++m_lineIndex;
    // Starts from what the item holds at that place, so fields a step does not set keep their
    // stored values.
    m_line = m_lineIndex <= LastLinePlace ? m_item.line(m_lineIndex) : orders::TOrderCalcLine{};
}

void GdLineWriter::refillLine(int place, const QString& code, const QString& colorName, double qunt,
                              int quantity) {
    if (m_full || place < 1 || place >= m_lineIndex)
        return;
    const orders::TOrderCalcLine old = m_item.line(place);
    const int index = m_lineIndex;
    const orders::TOrderCalcLine pending = m_line;
    // addCalcLine works on m_lineIndex and m_line, so both are lent to the earlier place and put
    // back at the end; otherwise the pending line would be lost.
    m_lineIndex = place;
    m_line = orders::TOrderCalcLine{};
    m_line.qunt = qunt;
    m_line.quantity = quantity;
    addCalcLine(code, colorName, qunt);
    // Must follow addCalcLine, which sets the group itself.
    m_line.group = old.group;
    m_line.calc = old.calc;
    m_line.calcPW = old.calcPW;
    m_line.calcBPW = old.calcBPW;
    m_line.number = place;
    m_item.setLine(place, m_line);
    m_lineIndex = index;
    m_line = pending;
}

int findCalcLine(const orders::ItemBuffers& item, const QString& code) {
    for (int place = 0; place < orders::MaxCalcLines; ++place) {
        if (item.line(place).code == code)
            return place;
    }
    return NoLine;
}

void clearCalcLines(orders::ItemBuffers& item, int first, int last) {
    // The range is cut to 1 through LastLinePlace, so place 0 is never emptied.
    for (int place = std::max(first, 1); place <= std::min(last, LastLinePlace); ++place)
        item.setLine(place, orders::TOrderCalcLine{});
}

double getKitPrice(GdCatalogue& catalogue, const QString& code, const QString& colorName) {
    const std::optional<KitRow> kit = catalogue.kit(code, colorName);
    // Uses the code and colour id of the kit found, not the text asked for.
    const std::optional<double> price = kit ? catalogue.price(kit->code, kit->colorId) : std::nullopt;
    return price ? *price : 999;
}

} // namespace gd
