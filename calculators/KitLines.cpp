#include "calculators/KitLines.h"

#include "shell/helpers.h"

namespace calculators {

orders::TOrderCalcLine completeLine(int place, const KitLine& line, KitReader& kits, bool* notFound) {
    orders::TOrderCalcLine result;
    result.number = place;
    result.qunt = line.lengthM;
    result.quantity = line.quantity;
    const std::optional<KitRow> kit = kits.kit(line.code, line.colorName);
    *notFound = !kit;
    if (!kit) {
        result.code = QStringLiteral("ERROR");
        result.price = WrongLinePrice;
        return result;
    }
    result.code = kit->code;
    result.codeAl = kit->codeAl;
    result.kitName = kit->name;
    result.unitName = kit->unitName;
    result.price = kit->price;
    result.colorId = line.colorName.isEmpty() ? 0 : kit->colorId;
    result.waste = line.lengthM != 0 ? kits.waste(kit->kitId, line.lengthM * 1000) : 0;
    result.margin = kit->marginPercent;
    if (line.wrongPrice)
        result.price = WrongLinePrice;
    result.fitTexts();
    return result;
}

QString missingKitWarning(int place, const QString& code, bool supplier) {
    QString text =
        QStringLiteral("Помилка при підборі комплектуючих! Ціна ролети невірна! Невірна позиція ") +
        QString::number(place);
    if (supplier)
        text += QStringLiteral(", код: ") + code;
    return text;
}

ProductTerms readProductTerms(const QString& productName, const QString& discountSetting,
                              const QString& orderDateText) {
    ProductTerms terms;
    terms.marginPercent = GetProductMargin(productName);
    terms.discountPercent = ReadRegFloat(discountSetting);
    terms.rate = GetExchangeRate(productName, orderDateText);
    return terms;
}

} // namespace calculators
