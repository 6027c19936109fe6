/*
 * Turns requested component lines into priced order lines and reads the terms an item is priced
 * on. completeLine looks the kit up through the reader it is given and reports a miss in a flag,
 * for which missingKitWarning supplies the text. readProductTerms goes to the database itself
 * through the query dm->qFm, replacing whatever statement that query held.
 */
#include "calculators/KitLines.h"

#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

namespace calculators {

orders::TOrderCalcLine completeLine(int place, const KitLine& line, KitReader& kits, bool* notFound) {
    orders::TOrderCalcLine result;
    result.number = place;
    result.qunt = line.lengthM;
    result.quantity = line.quantity;
    const std::optional<KitRow> kit = kits.kit(line.code, line.colorName);
    *notFound = !kit;
    // Place, length and quantity are already set, so a line without a kit keeps its position and
    // amounts; its name and unit stay at their defaults.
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
    // Lengths are in metres here but in millimetres for the waste lookup: 1.25 m asks for 1250. A
    // zero length skips the lookup.
    result.waste = line.lengthM != 0 ? kits.waste(kit->kitId, line.lengthM * 1000) : 0;
    result.margin = kit->marginPercent;
    // This must follow the copy of the kit's price, or the catalogue price would win. Waste and
    // margin stay those of the kit.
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
                              const QDate& orderDate) {
    ProductTerms terms;
    terms.discountPercent = discountSetting.isEmpty() ? 0 : ReadRegFloat(discountSetting);
    // The newest rates on the order date: in the product's own currency for the row, in any
    // currency for the conversion; each newest by date, then by id.
    TIBQuery& query = dm->qFm;
    query.SQL.Clear();
    // The columns are read below by position, so their order must match. The left joins keep the
    // product's row when it has no currency or rate; the margin then still arrives and the absent
    // values come as null.
    query.SQL.Add(QStringLiteral(
        "select first 1 p.prMargin, c.crcShortName,"
        " (select first 1 o.erValue from exchangeRates o where o.erProduct = p.prId"
        " and o.erCurrency = p.prCurrency and o.erDate <= :onDate order by o.erDate desc, o.erId desc),"
        " n.erValue, nc.crcShortName"
        " from products p left join currency c on c.crcId = p.prCurrency"
        " left join exchangeRates n on n.erId = (select first 1 a.erId from exchangeRates a"
        " join currency ac on ac.crcId = a.erCurrency where a.erProduct = p.prId and a.erDate <= :onDate"
        " order by a.erDate desc, a.erId desc)"
        " left join currency nc on nc.crcId = n.erCurrency"
        " where p.prName = :name"));
    query.ParamByName(QStringLiteral("name")).AsString(productName);
    query.ParamByName(QStringLiteral("onDate")).AsDate(orderDate);
    query.Open();
    // An unknown product still returns the discount, with the other terms at their defaults.
    if (query.Eof())
        return terms;
    terms.marginPercent = query.Fields(0).IsNull() ? 0 : query.Fields(0).AsFloat();
    terms.quote.currency = query.Fields(1).AsString();
    terms.rate = query.Fields(2).IsNull() ? 0 : query.Fields(2).AsFloat();
    // Without any rate row quote.rate keeps its default, unlike terms.rate, which becomes 0.
    if (!query.Fields(3).IsNull())
        terms.quote.rate = orders::ProductRate{query.Fields(3).AsFloat(), query.Fields(4).AsString()};
    return terms;
}

} // namespace calculators
