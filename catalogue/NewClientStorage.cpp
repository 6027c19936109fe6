/*
 * Stores client and group cards in the clients table and reads the products and discounts shown
 * with them. A save picks its target row first, then checks that an existing row still matches
 * what the card loaded, and only then writes, all under a savepoint. Clients and groups share the
 * table and its codes, told apart by cIsGroup. The helpers reuse one query, so each result has to
 * be copied out before the next statement is set.
 */
#include "catalogue/NewClientStorage.h"

#include "platform/db/IBDatabase.h"
#include "shell/ReferenceLookups.h"

namespace {

// Returns the same query, so that a parameter or Open can be chained onto the new text.
TIBQuery& statement(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    return query;
}

// The first column of the first row as an integer; 0 when there is no row.
int firstInteger(TIBQuery& query) {
    query.Open();
    return query.Eof() ? 0 : int(query.Fields(0).AsInteger());
}

bool clientExists(TIBQuery& query, int code) {
    statement(query, QStringLiteral("select count(*) from clients where cId = :id"))
        .ParamByName(QStringLiteral("id"))
        .AsInteger(code);
    return firstInteger(query) > 0;
}

// Binds the fields that the client insert and update have in common; :id and :isGroup are left to
// the caller.
void bindClientFields(TIBQuery& query, const ClientRow& row, int group) {
    query.ParamByName(QStringLiteral("name")).AsString(row.name);
    query.ParamByName(QStringLiteral("address")).AsString(row.address);
    query.ParamByName(QStringLiteral("phone")).AsString(row.phone);
    query.ParamByName(QStringLiteral("mobile")).AsString(row.mobile);
    query.ParamByName(QStringLiteral("email")).AsString(row.email);
    query.ParamByName(QStringLiteral("detail")).AsString(row.detail);
    query.ParamByName(QStringLiteral("group")).AsInteger(group);
}

// Used both when a card loads and when it saves, so the two stamps hold the same columns and can
// be compared directly.
const QString ClientStampSql =
    QStringLiteral("select cName, cAdress, cPhone, cMobile, cEmail, cDetail, cGroup,"
                   " cIsGroup from clients where cId = :id");

// Whether the row a card updates is still what the card read; locks it until the commit.
bool unchangedSinceRead(TIBQuery& query, const ClientCardSave& save, int code) {
    // A card without a loaded stamp has nothing to compare, so its update goes ahead unchecked and
    // without this lock.
    if (!save.loaded)
        return true;
    // The lock is taken by the read itself, so no other transaction can alter the row between the
    // comparison and the update.
    return readRecordStamp(query, ClientStampSql + QStringLiteral(" with lock"), code) == *save.loaded;
}

// The code a card's row goes under, and whether it is a new row.
StoredClient targetRow(TIBQuery& query, const ClientCardSave& save) {
    if (insertsNewRecord(save.mode))
        return {nextClientCode(query), true};
    // If the row has disappeared since the card opened, the card is inserted again under its old
    // code instead of updating nothing.
    return {save.code, !clientExists(query, save.code)};
}

} // namespace

RecordStamp readClientStamp(TIBQuery& query, int code) {
    return readRecordStamp(query, ClientStampSql, code);
}

int nextClientCode(TIBQuery& query) {
    statement(query, QStringLiteral("select max(cId) from clients"));
    // With 41 as the highest code the result is 42. Groups count too, since they take codes from
    // the same table.
    return firstInteger(query) + 1;
}

std::vector<std::pair<int, QString>> readClientGroups(TIBQuery& query) {
    statement(query, QStringLiteral("select cId, cName from clients where cIsGroup = 1 order by cId")).Open();
    std::vector<std::pair<int, QString>> groups;
    for (query.First(); !query.Eof(); query.Next())
        groups.emplace_back(int(query.Fields(0).AsInteger()), query.Fields(1).AsString());
    return groups;
}

int findGroupCode(TIBQuery& query, const QString& name) {
    // Names may repeat among groups; the lowest code wins. No match gives 0, the same value
    // saveClientCard uses for a client without a group.
    statement(query, QStringLiteral("select first 1 cId from clients where cIsGroup = 1 and cName = :group"
                                    " order by cId"))
        .ParamByName(QStringLiteral("group"))
        .AsString(name);
    return firstInteger(query);
}

StoredClient saveClientCard(TIBQuery& query, TIBTransaction& transaction, const ClientCardSave& save) {
    SavepointGuard savepoint(transaction);
    // Looked up before the insert or update text is set, because the lookup replaces the query's
    // statement. An unknown group name ends up as 0, just like an empty one.
    const int group = save.groupName.isEmpty() ? 0 : findGroupCode(query, save.groupName);
    StoredClient target = targetRow(query, save);
    if (!target.inserted && !unchangedSinceRead(query, save, target.code)) {
        // Tells the caller that nothing was written because the row differs from what the card
        // loaded. The savepoint is left unreleased on this path.
        target.changed = true;
        return target;
    }
    if (target.inserted) {
        statement(query, QStringLiteral("insert into clients (cId, cName, cAdress, cPhone, cMobile, cEmail,"
                                        " cDetail, cGroup, cIsGroup) values (:id, :name, :address, :phone,"
                                        " :mobile, :email, :detail, :group, :isGroup)"));
        // Only the insert has this parameter; the update leaves cIsGroup as it stands.
        query.ParamByName(QStringLiteral("isGroup")).AsInteger(0);
    } else {
        statement(query,
                  QStringLiteral("update clients set cName = :name, cAdress = :address, cPhone = :phone,"
                                 " cMobile = :mobile, cEmail = :email, cDetail = :detail,"
                                 " cGroup = :group where cId = :id"));
    }
    query.ParamByName(QStringLiteral("id")).AsInteger(target.code);
    bindClientFields(query, save.row, group);
    query.ExecSQL();
    // Reached only once the statement has succeeded; an exception from it skips the release.
    savepoint.release();
    return target;
}

// Follows the same steps as saveClientCard but takes only the name from the card's row. A new
// group is stored with cGroup 0, and an update leaves every other column alone.
StoredClient saveGroupCard(TIBQuery& query, TIBTransaction& transaction, const ClientCardSave& save) {
    SavepointGuard savepoint(transaction);
    StoredClient target = targetRow(query, save);
    if (!target.inserted && !unchangedSinceRead(query, save, target.code)) {
        target.changed = true;
        return target;
    }
    if (target.inserted)
        statement(query, QStringLiteral("insert into clients (cId, cName, cIsGroup, cGroup)"
                                        " values (:id, :name, 1, 0)"));
    else
        statement(query, QStringLiteral("update clients set cName = :name where cId = :id"));
    query.ParamByName(QStringLiteral("id")).AsInteger(target.code);
    query.ParamByName(QStringLiteral("name")).AsString(save.row.name);
    query.ExecSQL();
    savepoint.release();
    return target;
}

std::vector<DiscountProduct> readDiscountProducts(TIBQuery& query) {
    statement(query, QStringLiteral("select prId, prName from products where prGroup <> 0 and prActive = 1"
                                    " order by prName"))
        .Open();
    std::vector<DiscountProduct> products;
    for (query.First(); !query.Eof(); query.Next())
        products.push_back({int(query.Fields(0).AsInteger()), query.Fields(1).AsString()});
    return products;
}

std::vector<DiscountLine> readClientDiscountLines(TIBQuery& query, int clientCode) {
    std::vector<DiscountLine> lines;
    // The product list is complete before the loop starts, which lets clientDiscount run its own
    // statement on the same query for each product.
    for (const DiscountProduct& product : readDiscountProducts(query)) {
        const std::optional<double> discount = clientDiscount(query, clientCode, product.id);
        // A product without a discount shows the same text as one with a discount of 0. TField
        // does the number formatting.
        lines.push_back({product, TField(QString(), discount.value_or(0)).AsString()});
    }
    return lines;
}

QString readProductName(TIBQuery& query, int productId) {
    statement(query, QStringLiteral("select prName from products where prId = :id"))
        .ParamByName(QStringLiteral("id"))
        .AsInteger(productId);
    query.Open();
    // An unknown product gives an empty name, not an error.
    return query.Eof() ? QString() : query.Fields(0).AsString();
}

// Adds a dated row and leaves earlier discounts for the same client and product in place. The
// percent is stored as given; its range is checked in checkDiscountEntry.
void insertClientDiscount(TIBQuery& query, const QDateTime& at, int clientCode, int productId, int percent) {
    statement(query, QStringLiteral("insert into clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount)"
                                    " values (:date, :cid, :prId, :discount)"));
    query.ParamByName(QStringLiteral("date")).AsDateTime(at);
    query.ParamByName(QStringLiteral("cid")).AsInteger(clientCode);
    query.ParamByName(QStringLiteral("prId")).AsInteger(productId);
    query.ParamByName(QStringLiteral("discount")).AsInteger(percent);
    query.ExecSQL();
}
