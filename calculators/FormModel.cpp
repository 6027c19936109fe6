/*
 * Holds the widget-free helpers behind the calculators' rules: refilling a combo, converting and
 * checking typed text, and collecting fault lines. Results come back by value or in the combo or
 * list passed in.
 */
#include "calculators/FormModel.h"

#include "orders/SlotTexts.h"

#include <QRegularExpression>

namespace calculators {

void keepChoice(Combo& combo, const QStringList& items, const QString& remembered, int fallback) {
    combo.items = items;
    // value() tolerates a bad index: with three items and a fallback of 5 the first item is
    // chosen, and an empty list leaves a null text.
    combo.text = items.contains(remembered) ? remembered : items.value(fallback, items.value(0));
}

QStringList texts(std::initializer_list<const char16_t*> entries) {
    QStringList list;
    for (const char16_t* entry : entries)
        list << QString::fromUtf16(entry);
    return list;
}

std::optional<int> toInt(const QString& text) {
    // One sign is allowed, so "+12" gives 12 but "-" alone gives none. The digit loop also refuses
    // " 12", which QString::toInt would accept.
    const int digitsFrom = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (text.size() <= digitsFrom)
        return std::nullopt;
    for (int i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    // Digits alone can still overflow an int: "3000000000" leaves ok false.
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void addFault(QStringList& faults, const QString& line) {
    if (!faults.contains(line))
        faults.append(line);
}

QString slotFlag(bool ticked) {
    return ticked ? orders::SlotTrue : orders::SlotFalse;
}

std::optional<QString> sizeRefusal(const QString& caption, const QString& text) {
    static const QRegularExpression fourDigits(QStringLiteral("^[1-9][0-9]{0,3}$"));
    if (fourDigits.match(text).hasMatch())
        return std::nullopt;
    return QStringLiteral("Поле «%1» має містити ціле число від 1 до 9999.").arg(caption);
}

} // namespace calculators
