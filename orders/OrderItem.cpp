/*
 * Keeps an item's component lines and form details in two vectors sized once and addressed by
 * place, and supplies the grid's header texts and a line's value. The first empty place ends the
 * list of lines: lineCount, lines and addLine stop there, so lines must be placed without gaps.
 * Single lines are written through setLine, which refuses a bad place and cuts the texts; addLine
 * builds on it.
 */
#include "orders/OrderItem.h"

#include <cassert>

namespace orders {

void TOrderCalcLine::fitTexts() {
    code.truncate(CodeCapacity);
    codeAl.truncate(CodeAlCapacity);
    kitName.truncate(KitNameCapacity);
    unitName.truncate(UnitNameCapacity);
}

// For qunt 2, quantity 3, price 10, waste 10 and margin 20 the result is 2 × 3 × 10 × 1.1 × 1.2 =
// 79.2; nothing is rounded here.
double lineValue(const TOrderCalcLine& line) {
    return line.qunt * line.quantity * line.price * (1 + line.waste / 100) * (1 + line.margin / 100);
}

const std::array<QString, GridColumnCount>& orderGridHeaders() {
    static const std::array<QString, GridColumnCount> headers{
        QStringLiteral("№"),       QStringLiteral("Назва товару"), QStringLiteral("Кількість"),
        QStringLiteral("Од.вим."), QStringLiteral("Ціна"),         QStringLiteral("Ціна+"),
        QStringLiteral("Сума БЗ"), QStringLiteral("Знижка, %"),    QStringLiteral("Курс"),
        QStringLiteral("Сума")};
    return headers;
}

ItemBuffers::ItemBuffers() : m_lines(MaxCalcLines), m_formDetails(MaxFormDetails) {}

const TOrderCalcLine& ItemBuffers::line(int place) const {
    static const TOrderCalcLine empty;
    if (place < 0 || place >= MaxCalcLines)
        return empty;
    return m_lines[size_t(place)];
}

bool ItemBuffers::setLine(int place, TOrderCalcLine line) {
    // Place 0 can be read through line() but is refused here, which keeps it empty.
    if (place < 1 || place >= MaxCalcLines)
        return false;
    line.fitTexts();
    m_lines[size_t(place)] = std::move(line);
    return true;
}

bool ItemBuffers::addLine(TOrderCalcLine line) {
    const int place = lineCount() + 1;
    // With 129 lines stored the place becomes 130, and setLine refuses it.
    line.number = place;
    return setLine(place, std::move(line));
}

std::vector<TOrderCalcLine> ItemBuffers::lines() const {
    std::vector<TOrderCalcLine> result;
    for (int place = 1; place < MaxCalcLines && !m_lines[size_t(place)].isEmpty(); ++place)
        result.push_back(m_lines[size_t(place)]);
    return result;
}

int ItemBuffers::lineCount() const {
    int count = 0;
    while (count + 1 < MaxCalcLines && !m_lines[size_t(count + 1)].isEmpty())
        ++count;
    return count;
}

void ItemBuffers::clearLines() {
    m_lines.assign(MaxCalcLines, TOrderCalcLine());
}

QString ItemBuffers::formDetail(int slot) const {
    if (slot < 1 || slot >= MaxFormDetails)
        return QString();
    return m_formDetails[size_t(slot)];
}

bool ItemBuffers::setFormDetail(int slot, const QString& text) {
    if (slot < 1 || slot >= MaxFormDetails)
        return false;
    m_formDetails[size_t(slot)] = text;
    return true;
}

void ItemBuffers::clearFormDetails() {
    m_formDetails.assign(MaxFormDetails, QString());
}

} // namespace orders
