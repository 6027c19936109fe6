/*
 * Reads and updates the kits table through a query the caller supplies. Each function replaces the
 * query's SQL, binds its parameters by name and then runs it, so a result still open on that query
 * must be used up before the next call. The list comes back as display text, while a single
 * component's flags come back as numbers for the toggles in KitsRules to work on.
 */
#include "catalogue/KitsStorage.h"

#include "platform/db/IBDatabase.h"

namespace {

// The statement must name its parameters :value and :code. An id without a row matches nothing,
// which SQL does not treat as an error.
void runUpdate(TIBQuery& query, const QString& sql, int kitId, int value) {
    // SQL gathers lines, so the previous statement has to go before the new one is added.
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.ParamByName(QStringLiteral("value")).AsInteger(value);
    query.ParamByName(QStringLiteral("code")).AsInteger(kitId);
    query.ExecSQL();
}

} // namespace

std::vector<KitListRow> loadKitList(TIBQuery& query, int currentGroup, KitFilter filter, KitSort sort) {
    query.SQL.Clear();
    query.SQL.Add(kitsListSql(currentGroup, filter, sort));
    query.ParamByName(QStringLiteral("group")).AsInteger(currentGroup);
    query.Open();
    std::vector<KitListRow> rows;
    for (query.First(); !query.Eof(); query.Next()) {
        KitListRow row;
        row.isGroup = query.FieldByName(QStringLiteral("kIsGroup")).AsString();
        row.id = query.FieldByName(QStringLiteral("kId")).AsString();
        row.name = query.FieldByName(QStringLiteral("kName")).AsString();
        row.codeAl = query.FieldByName(QStringLiteral("kCodeAl")).AsString();
        // A group row also has a unit, because the inner join demands one; it is left blank here
        // so that the grid shows none.
        if (query.FieldByName(QStringLiteral("kIsGroup")).AsInteger() == 0)
            row.unitName = query.FieldByName(QStringLiteral("unitName")).AsString();
        if (query.FieldByName(QStringLiteral("kColor")).AsInteger() != 0)
            row.colorName = query.FieldByName(QStringLiteral("colName")).AsString();
        row.checkDel = query.FieldByName(QStringLiteral("kCheckDel")).AsString();
        rows.push_back(row);
    }
    return rows;
}

std::optional<KitFlags> readKitFlags(TIBQuery& query, int kitId) {
    query.SQL.Clear();
    query.SQL.Add(
        QStringLiteral("select kId, kName, kIsGroup, kActive, kCheckDel from kits where kId = :code"));
    query.ParamByName(QStringLiteral("code")).AsInteger(kitId);
    query.Open();
    // Being at the end straight after opening means that no row has this id.
    if (query.Eof())
        return std::nullopt;
    KitFlags flags;
    flags.id = int(query.FieldByName(QStringLiteral("kId")).AsInteger());
    flags.name = query.FieldByName(QStringLiteral("kName")).AsString();
    flags.isGroup = query.FieldByName(QStringLiteral("kIsGroup")).AsInteger() == 1;
    flags.active = int(query.FieldByName(QStringLiteral("kActive")).AsInteger());
    flags.checkDel = int(query.FieldByName(QStringLiteral("kCheckDel")).AsInteger());
    return flags;
}

void setKitCheckDel(TIBQuery& query, int kitId, int value) {
    runUpdate(query, QStringLiteral("update kits set kCheckDel = :value where kId = :code"), kitId, value);
}

void setKitActive(TIBQuery& query, int kitId, int value) {
    runUpdate(query, QStringLiteral("update kits set kActive = :value where kId = :code"), kitId, value);
}
