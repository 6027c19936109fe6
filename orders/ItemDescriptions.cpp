/*
 * Turns an item's stored choices into Ukrainian description lines by exact, case-sensitive
 * comparison with known texts. The functions share no state and can be called in any order. A
 * corner choice or a make and type that matches none gives an empty string, which callers can test
 * for.
 */
#include "orders/ItemDescriptions.h"

#include "orders/SlotTexts.h"

namespace orders::descriptions {

QString cornerText(const QString& corner) {
    if (corner == SlotYes)
        return QStringLiteral("Нижній кутик: на ширину ролети");
    if (corner == QStringLiteral("заглушки"))
        return QStringLiteral("Нижній кутик: на ширину направляючих");
    if (corner == QStringLiteral("ні"))
        return QStringLiteral("Нижній кутик: немає");
    return QString();
}

// Brand and type are joined with one space and compared as a whole, so extra spaces or another
// letter case match nothing. The side goes into the text unchecked, as given.
QString fittingsText(const QString& manufacturer, const QString& doorType, const QString& controlSide) {
    const QString makeAndType = manufacturer + QLatin1Char(' ') + doorType;
    if (makeAndType == QStringLiteral("Brevask гаражні"))
        return QStringLiteral("Комплектація: ручка двостороння (") + controlSide +
               QStringLiteral(" з середини), засув");
    if (makeAndType == QStringLiteral("Quelmo гаражні"))
        return QStringLiteral("Комплектація: ручка двостороння (") + controlSide +
               QStringLiteral(" з середини)");
    if (makeAndType == QStringLiteral("Brevask промислові"))
        return QStringLiteral("Комплектація: ручка двостороння врізна (") + controlSide +
               QStringLiteral(" з середини)");
    return QString();
}

// profileColor counts only when ownProfileColor is set; otherwise the text says "сірий", whatever
// was passed.
QString passDoorText(const QString& side, bool ownProfileColor, const QString& profileColor) {
    QString text;
    if (side == QStringLiteral("праві"))
        text = QStringLiteral("Дверцята - ") + side +
               QStringLiteral(" (завіси справа), розміщені по центру (вигляд з вулиці)");
    else if (side == QStringLiteral("ліві"))
        text = QStringLiteral("Дверцята - ") + side +
               QStringLiteral(" (завіси зліва), розміщені по центру (вигляд з вулиці)");
    return text + QStringLiteral(". Колір профілю дверцят - ") +
           (ownProfileColor ? profileColor : QStringLiteral("сірий"));
}

} // namespace orders::descriptions
