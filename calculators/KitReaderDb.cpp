#include "calculators/KitReaderDb.h"

#include "platform/db/IBDatabase.h"
#include "shell/ReferenceLookups.h"

namespace calculators {

namespace {

// A kit with its unit, its price in its own colour and its first margin row, in one statement.
const QString KitSelect = QStringLiteral(
    "select first 1 k.kId, k.kName, k.kCode, k.kCodeAl, u.unitName, p.prPrice, k.kColor,"
    " (select first 1 m.kmMargin from kitMargins m where m.kmKit = k.kId order by m.kmID) as kmMargin"
    " from kits k"
    " join units u on u.unitId = k.kUnit"
    " join prices p on p.prKitCode = k.kCode and p.prColor = k.kColor");

void setStatement(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
}

} // namespace

std::optional<KitRow> readKit(TIBQuery& query, const QString& code, const QString& colorName) {
    if (colorName.isEmpty()) {
        setStatement(query, KitSelect + QStringLiteral(" where k.kCode = :code and k.kActive = 1"
                                                       " and k.kColor = 0 order by k.kId, p.prCode"));
    } else {
        setStatement(query, KitSelect + QStringLiteral(" join colors c on c.colId = k.kColor"
                                                       " where k.kCode = :code and k.kActive = 1"
                                                       " and c.colName = :color order by k.kId, p.prCode"));
        query.ParamByName(QStringLiteral("color")).AsString(colorName);
    }
    query.ParamByName(QStringLiteral("code")).AsString(code);
    query.Open();
    if (query.Eof())
        return std::nullopt;
    KitRow row;
    row.kitId = int(query.Fields(0).AsInteger());
    row.name = query.Fields(1).AsString();
    row.code = query.Fields(2).AsString();
    row.codeAl = query.Fields(3).AsString();
    row.unitName = query.Fields(4).AsString();
    row.price = query.Fields(5).AsFloat();
    row.colorId = int(query.Fields(6).AsInteger());
    row.marginPercent = query.Fields(7).AsFloat();
    return row;
}

double readKitWaste(TIBQuery& query, int kitId, double lengthMm) {
    return kitWaste(query, kitId, lengthMm);
}

} // namespace calculators
