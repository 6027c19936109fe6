/*
 * Reads components for the card and writes them back with their price, margin and waste rows.
 * Names chosen on the card are turned into ids first; then the component's row, its price and its
 * margin are written in that order, all on one query object. Each helper replaces that query's SQL
 * and result, so a value has to be taken out before the next helper runs. Prices hang on article
 * and colour and not on the component, which is why saving one may update, move or insert price
 * rows. Waste rows of a stored component are written at once through DatabaseWasteStore, while
 * those of a new one arrive with the save.
 */
#include "catalogue/NewKitStorage.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/QueryRows.h"

namespace {

// Hands the query back so that a parameter can be set in the same expression. The previous text is
// cleared first, since Add appends.
TIBQuery& statement(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    return query;
}

// Parameters must be set before the call, because it opens the query itself.
QStringList firstColumn(TIBQuery& query) {
    query.Open();
    return firstColumnTexts(query);
}

// The first column of the first row as an integer; 0 when there is no row.
int firstInteger(TIBQuery& query) {
    query.Open();
    return query.Eof() ? 0 : int(query.Fields(0).AsInteger());
}

// The SQL must name its parameter :name and select the id first. A name that is not found gives 0,
// and of several matches the first row counts.
int idByName(TIBQuery& query, const QString& sql, const QString& name) {
    statement(query, sql).ParamByName(QStringLiteral("name")).AsString(name);
    return firstInteger(query);
}

// Price rows are matched by article and colour alone; prKitId plays no part, so components with
// the same pair share their price.
bool priceRowExists(TIBQuery& query, const QString& code, int color) {
    statement(query,
              QStringLiteral("select count(*) from prices where prKitCode = :code and prColor = :color"));
    query.ParamByName(QStringLiteral("code")).AsString(code);
    query.ParamByName(QStringLiteral("color")).AsInteger(color);
    return firstInteger(query) > 0;
}

// The component's own row is left out by its id. The answer therefore does not depend on whether
// that row already carries the new article, which it does when writePrice asks.
bool keyUsedByOthers(TIBQuery& query, const QString& code, int color, int kitId) {
    statement(query, QStringLiteral(
                         "select count(*) from kits where kCode = :code and kColor = :color and kId <> :id"));
    query.ParamByName(QStringLiteral("code")).AsString(code);
    query.ParamByName(QStringLiteral("color")).AsInteger(color);
    query.ParamByName(QStringLiteral("id")).AsInteger(kitId);
    return firstInteger(query) > 0;
}

// The insert and the update use the same names for the shared parameters, so those are bound once
// below; the three flags exist only in the insert and are bound in its branch.
void writeKitRow(TIBQuery& query, const KitSave& save, int id, int unit, int color, int group, int subGroup) {
    if (insertsNewKit(save.mode)) {
        statement(query,
                  QStringLiteral("insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight,"
                                 " kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) values (:id, :name,"
                                 " :code, :codeDrevix, :unit, :color, :weight, :group, :isGroup,"
                                 " :subGroup, :kActive, :checkDel)"));
        query.ParamByName(QStringLiteral("isGroup")).AsInteger(0);
        query.ParamByName(QStringLiteral("kActive")).AsInteger(1);
        query.ParamByName(QStringLiteral("checkDel")).AsInteger(0);
    } else {
        // kIsGroup, kActive and kCheckDel stay as they are: a group edited stays a group.
        statement(query,
                  QStringLiteral("update kits set kName = :name, kCode = :code, kCodeAl = :codeDrevix,"
                                 " kUnit = :unit, kColor = :color, kWeight = :weight, kItemGroup = :group,"
                                 " kGroup = :subGroup where kId = :id"));
    }
    query.ParamByName(QStringLiteral("name")).AsString(save.name);
    query.ParamByName(QStringLiteral("code")).AsString(save.code);
    query.ParamByName(QStringLiteral("codeDrevix")).AsString(save.codeDrevix);
    query.ParamByName(QStringLiteral("unit")).AsInteger(unit);
    query.ParamByName(QStringLiteral("color")).AsInteger(color);
    query.ParamByName(QStringLiteral("weight")).AsFloat(save.numbers.weight);
    query.ParamByName(QStringLiteral("group")).AsInteger(group);
    query.ParamByName(QStringLiteral("subGroup")).AsInteger(subGroup);
    query.ParamByName(QStringLiteral("id")).AsInteger(id);
    query.ExecSQL();
}

// Runs after writeKitRow and relies on save.oldCode and save.oldColor for the key the component
// had before. Example: an edit turns article A into B, colour unchanged, and B has no price row.
// If only this component used A, its rows are renamed to B; if another one still uses A, A keeps
// its price and B gets a new row.
void writePrice(TIBQuery& query, const KitSave& save, int id, int color) {
    const bool editing = !insertsNewKit(save.mode);
    const bool keyChanged = save.code != save.oldCode || color != save.oldColor;
    const bool newKeyHasRow = priceRowExists(query, save.code, color);
    // The old key matters only for an edit that changed article or colour. With an unchanged key
    // this stays false, and the choice lies between updating the key's rows and inserting the
    // first one.
    const bool oldKeyHasRow = editing && keyChanged && priceRowExists(query, save.oldCode, save.oldColor);
    const bool oldKeyShared = oldKeyHasRow && keyUsedByOthers(query, save.oldCode, save.oldColor, id);

    switch (choosePriceWrite(newKeyHasRow, editing, oldKeyHasRow, oldKeyShared)) {
    // This sets the price of every component with the same article and colour, not just the saved
    // one.
    case PriceWrite::UpdateKeyRows:
        statement(query,
                  QStringLiteral(
                      "update prices set prPrice = :price where prKitCode = :code and prColor = :color"));
        query.ParamByName(QStringLiteral("code")).AsString(save.code);
        query.ParamByName(QStringLiteral("color")).AsInteger(color);
        break;
    case PriceWrite::MoveOldRows:
        statement(query,
                  QStringLiteral("update prices set prKitCode = :code, prColor = :color, prPrice = :price"
                                 " where prKitCode = :oldCode and prColor = :oldColor"));
        query.ParamByName(QStringLiteral("code")).AsString(save.code);
        query.ParamByName(QStringLiteral("color")).AsInteger(color);
        query.ParamByName(QStringLiteral("oldCode")).AsString(save.oldCode);
        query.ParamByName(QStringLiteral("oldColor")).AsInteger(save.oldColor);
        break;
    case PriceWrite::Insert: {
        statement(query, QStringLiteral("select max(prCode) from prices"));
        // The number is taken out of the result before the insert text replaces the query: a
        // highest prCode of 70 makes the new row 71.
        const int index = firstInteger(query) + 1;
        statement(query, QStringLiteral("insert into prices (prCode, prKitId, prKitCode, prColor, prPrice)"
                                        " values (:index, :id, :code, :color, :price)"));
        query.ParamByName(QStringLiteral("index")).AsInteger(index);
        query.ParamByName(QStringLiteral("id")).AsInteger(id);
        query.ParamByName(QStringLiteral("code")).AsString(save.code);
        query.ParamByName(QStringLiteral("color")).AsInteger(color);
        break;
    }
    }
    // All three statements have a :price parameter, so it is bound here once, after the switch has
    // settled the text.
    query.ParamByName(QStringLiteral("price")).AsFloat(save.numbers.price);
    query.ExecSQL();
}

// Counting first lets one call serve both cases. The update changes every margin row of the
// component, so it does not matter which of several is read later.
void writeMargin(TIBQuery& query, int id, double margin) {
    statement(query, QStringLiteral("select count(*) from kitMargins where kmKit = :kit"));
    query.ParamByName(QStringLiteral("kit")).AsInteger(id);
    if (firstInteger(query) > 0)
        statement(query, QStringLiteral("update kitMargins set kmMargin = :margin where kmKit = :kit"));
    else
        statement(query, QStringLiteral("insert into kitMargins (kmKit, kmMargin) values (:kit, :margin)"));
    // Bound again because the count's statement and its parameter were replaced; both texts use
    // the same two names.
    query.ParamByName(QStringLiteral("kit")).AsInteger(id);
    query.ParamByName(QStringLiteral("margin")).AsFloat(margin);
    query.ExecSQL();
}

// Runs an insert or update of one kitWaste row with the parameters Id, kitId, length and waste.
void writeWasteRow(TIBQuery& query, const QString& sql, const WasteRow& row, int kitId) {
    statement(query, sql);
    query.ParamByName(QStringLiteral("Id")).AsInteger(row.id);
    query.ParamByName(QStringLiteral("kitId")).AsInteger(kitId);
    query.ParamByName(QStringLiteral("length")).AsFloat(row.lengthMm);
    query.ParamByName(QStringLiteral("waste")).AsFloat(row.wastePercent);
    query.ExecSQL();
}

// Writes row.id as it stands, so the caller chooses the kwId.
void insertWasteRow(TIBQuery& query, const WasteRow& row, int kitId) {
    writeWasteRow(
        query,
        QStringLiteral("insert into kitWaste (kwId, kwKit, kwLength, kwWaste) values (:Id, :kitId, :length,"
                       " :waste)"),
        row, kitId);
}

} // namespace

QStringList kitProductNames(TIBQuery& query) {
    statement(query, QStringLiteral("select prName from products where prGroup <> 0 order by prId"));
    return firstColumn(query);
}

QStringList kitUnitNames(TIBQuery& query) {
    statement(query, QStringLiteral("select unitName from units order by unitId"));
    return firstColumn(query);
}

QStringList kitColorNames(TIBQuery& query) {
    statement(query, QStringLiteral("select colName from colors order by colId"));
    return firstColumn(query);
}

// The subgroups are found through the product's name, not its id; products of the same name would
// have their subgroups listed together.
QStringList kitSubGroupNames(TIBQuery& query, const QString& productName) {
    statement(query, QStringLiteral("select k.kName from kits k join products p on p.prId = k.kItemGroup"
                                    " where k.kIsGroup = 1 and p.prName = :product order by k.kId"));
    query.ParamByName(QStringLiteral("product")).AsString(productName);
    return firstColumn(query);
}

// The left joins keep a component that lacks a colour, product, subgroup or price. The test for a
// group row sits in the join condition; in the where clause it would drop components without a
// subgroup. Several price rows for the key multiply the result, and the order by prCode makes the
// lowest one the price shown.
std::optional<KitCardData> readKitCard(TIBQuery& query, int kitId) {
    statement(query,
              QStringLiteral("select k.kId, k.kName, k.kCode, k.kCodeAl, k.kColor, k.kWeight, u.unitName,"
                             " c.colName, p.prName, g.kName as groupName, pr.prPrice from kits k"
                             " join units u on k.kUnit = u.unitId"
                             " left join colors c on c.colId = k.kColor"
                             " left join products p on p.prId = k.kItemGroup"
                             " left join kits g on g.kId = k.kGroup and g.kIsGroup = 1"
                             " left join prices pr on pr.prKitCode = k.kCode and pr.prColor = k.kColor"
                             " where k.kId = :id order by pr.prCode"));
    query.ParamByName(QStringLiteral("id")).AsInteger(kitId);
    query.Open();
    if (query.Eof())
        return std::nullopt;
    KitCardData kit;
    kit.id = int(query.FieldByName(QStringLiteral("kId")).AsInteger());
    kit.name = query.FieldByName(QStringLiteral("kName")).AsString();
    kit.code = query.FieldByName(QStringLiteral("kCode")).AsString();
    kit.codeAl = query.FieldByName(QStringLiteral("kCodeAl")).AsString();
    kit.color = int(query.FieldByName(QStringLiteral("kColor")).AsInteger());
    kit.weight = query.FieldByName(QStringLiteral("kWeight")).AsFloat();
    kit.unitName = query.FieldByName(QStringLiteral("unitName")).AsString();
    kit.colorName = query.FieldByName(QStringLiteral("colName")).AsString();
    kit.productName = query.FieldByName(QStringLiteral("prName")).AsString();
    kit.subGroupName = query.FieldByName(QStringLiteral("groupName")).AsString();
    kit.price = query.FieldByName(QStringLiteral("prPrice")).AsString();
    return kit;
}

// No margin row gives an empty optional, which a caller can tell from a stored margin of 0. Of
// several rows the lowest kmID counts.
std::optional<double> readKitMargin(TIBQuery& query, int kitId) {
    statement(query, QStringLiteral("select kmMargin from kitMargins where kmKit = :kit order by kmID"));
    query.ParamByName(QStringLiteral("kit")).AsInteger(kitId);
    query.Open();
    if (query.Eof())
        return std::nullopt;
    return query.Fields(0).AsFloat();
}

// A component that does not exist gives an empty text.
QString readKitName(TIBQuery& query, int kitId) {
    statement(query, QStringLiteral("select kName from kits where kId = :id"));
    query.ParamByName(QStringLiteral("id")).AsInteger(kitId);
    query.Open();
    return query.Eof() ? QString() : query.Fields(0).AsString();
}

// Groups and components share the table and therefore one sequence of ids, so the maximum is taken
// over both.
int nextKitId(TIBQuery& query) {
    statement(query, QStringLiteral("select max(kId) from kits"));
    return firstInteger(query) + 1;
}

// Covers the columns that saveKit may overwrite, along with the keys of the price and margin rows,
// so a row replaced by one with the same value still shows as a change. Waste rows are not part of
// it, and a change to them does not block a save. The card has to read its stamp here too, as the
// comparison needs the same columns.
RecordStamp readKitStamp(TIBQuery& query, int kitId) {
    return readRecordStamp(
        query,
        QStringLiteral("select k.kName, k.kCode, k.kCodeAl, k.kUnit, k.kColor, k.kWeight,"
                       " k.kItemGroup, k.kGroup, pr.prCode, pr.prPrice, m.kmID, m.kmMargin"
                       " from kits k"
                       " left join prices pr on pr.prKitCode = k.kCode and pr.prColor = k.kColor"
                       " left join kitMargins m on m.kmKit = k.kId where k.kId = :id"),
        kitId);
}

std::optional<int> saveKit(TIBTransaction& transaction, TIBQuery& query, const KitSave& save) {
    // release() is reached only after the last write. The early return for a changed component and
    // any exception leave the function without it.
    SavepointGuard savepoint(transaction);
    // Without a loaded stamp an edit is written unconditionally; new and copied components have no
    // stored row to compare.
    if (!insertsNewKit(save.mode) && save.loaded) {
        // Locked first, so nobody saves the component between the check and the writes.
        statement(query, QStringLiteral("select kId from kits where kId = :id with lock"))
            .ParamByName(QStringLiteral("id"))
            .AsInteger(save.id);
        // Opened for its lock alone; the stamp's statement replaces the result on the next line.
        query.Open();
        if (readKitStamp(query, save.id) != *save.loaded)
            return std::nullopt;
    }
    const int unit =
        idByName(query, QStringLiteral("select unitId from units where unitName = :name"), save.unitName);
    // Colour 0 stands for no colour. An empty name is not looked up, so a colour row with an empty
    // name cannot be picked by chance.
    const int color = save.colorName.isEmpty()
                          ? 0
                          : idByName(query, QStringLiteral("select colId from colors where colName = :name"),
                                     save.colorName);
    const int group =
        idByName(query, QStringLiteral("select prId from products where prName = :name"), save.productName);
    // The subgroup is a group row: a component of the same name is never taken for it.
    const int subGroup =
        save.subGroupName.isEmpty()
            ? 0
            : idByName(
                  query,
                  QStringLiteral("select kId from kits where kName = :name and kIsGroup = 1 order by kId"),
                  save.subGroupName);
    // The new id must be read before the row is inserted, and the price, margin and waste rows
    // below all use the same value.
    const int id = insertsNewKit(save.mode) ? nextKitId(query) : save.id;

    writeKitRow(query, save, id, unit, color, group, subGroup);
    // Gets the colour id and not the name, since prices are keyed by prColor.
    writePrice(query, save, id, color);
    writeMargin(query, id, save.numbers.margin);
    if (insertsNewKit(save.mode)) {
        // Each call reads the highest kwId again and so sees the row inserted before it: with 41
        // as the highest, three rows become 42, 43 and 44.
        for (const WasteRow& row : save.waste)
            insertKitWaste(query, id, row.lengthMm, row.wastePercent);
    }
    savepoint.release();
    return id;
}

// Rows of equal length come in the order of their ids, which keeps the grid's order the same from
// one reading to the next.
std::vector<WasteRow> readKitWaste(TIBQuery& query, int kitId) {
    statement(query, QStringLiteral("select kwId, kwLength, kwWaste from kitWaste where kwKit = :kit"
                                    " order by kwLength, kwId"));
    query.ParamByName(QStringLiteral("kit")).AsInteger(kitId);
    query.Open();
    std::vector<WasteRow> rows;
    for (query.First(); !query.Eof(); query.Next()) {
        rows.push_back({int(query.FieldByName(QStringLiteral("kwId")).AsInteger()),
                        query.FieldByName(QStringLiteral("kwLength")).AsFloat(),
                        query.FieldByName(QStringLiteral("kwWaste")).AsFloat()});
    }
    return rows;
}

// The highest kwId is read while the argument is being built, before insertWasteRow puts its own
// text into the query.
void insertKitWaste(TIBQuery& query, int kitId, double lengthMm, double wastePercent) {
    statement(query, QStringLiteral("select max(kwId) from kitWaste"));
    insertWasteRow(query, {firstInteger(query) + 1, lengthMm, wastePercent}, kitId);
}

std::vector<WasteRow> DatabaseWasteStore::rows() {
    return readKitWaste(m_query, m_kitId);
}

// Looks the row up by kwId alone, without checking that it belongs to m_kitId.
std::optional<WasteRow> DatabaseWasteStore::row(int id) {
    statement(m_query, QStringLiteral("select kwId, kwLength, kwWaste from kitWaste where kwId = :Id"));
    m_query.ParamByName(QStringLiteral("Id")).AsInteger(id);
    m_query.Open();
    if (m_query.Eof())
        return std::nullopt;
    return WasteRow{id, m_query.FieldByName(QStringLiteral("kwLength")).AsFloat(),
                    m_query.FieldByName(QStringLiteral("kwWaste")).AsFloat()};
}

void DatabaseWasteStore::store(const WasteRow& row) {
    // A new row takes its kwId now, so two dialogs open at once cannot pick the same one.
    if (row.id == 0) {
        insertKitWaste(m_query, m_kitId, row.lengthMm, row.wastePercent);
        return;
    }
    // A row deleted since the dialog opened is inserted again under its old id, where an update
    // would change nothing. The call needs this-> because the parameter hides the method of the
    // same name.
    if (!this->row(row.id)) {
        insertWasteRow(m_query, row, m_kitId);
        return;
    }
    writeWasteRow(m_query,
                  QStringLiteral("update kitWaste set kwKit = :kitId, kwLength = :length, kwWaste = :waste"
                                 " where kwId = :Id"),
                  row, m_kitId);
}

// Compares length and percent for equality, so the caller must pass the values as they were read
// and not ones rounded for display. Duplicates go together, but only those of this component.
void DatabaseWasteStore::remove(const WasteRow& like) {
    statement(m_query, QStringLiteral("delete from kitWaste where kwKit = :id and kwLength = :length"
                                      " and kwWaste = :waste"));
    m_query.ParamByName(QStringLiteral("id")).AsInteger(m_kitId);
    m_query.ParamByName(QStringLiteral("length")).AsFloat(like.lengthMm);
    m_query.ParamByName(QStringLiteral("waste")).AsFloat(like.wastePercent);
    m_query.ExecSQL();
}
