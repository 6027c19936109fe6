#include "calculators/FormModel.h"

namespace calculators {

void keepChoice(Combo& combo, const QStringList& items, const QString& remembered) {
    combo.items = items;
    if (items.contains(remembered))
        combo.text = remembered;
    else
        combo.text = items.isEmpty() ? QString() : items.first();
}

std::optional<int> toInt(const QString& text) {
    const int digitsFrom = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (text.size() <= digitsFrom)
        return std::nullopt;
    for (int i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void addFault(QStringList& faults, const QString& line) {
    if (!faults.contains(line))
        faults.append(line);
}

} // namespace calculators
