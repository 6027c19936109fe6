/*
 * Reads clients into ClientRow values and deletes them, running every statement on the caller's
 * query. Each function replaces the query's SQL, so a result still open on the same query is lost
 * to the next call. Rows are copied out before a function returns.
 */
#include "catalogue/ClientsStorage.h"

#include "platform/db/IBDatabase.h"

namespace {

// Reads the record the query stands on, so the query has to be open and not at its end.
ClientRow clientFrom(const TIBQuery& q) {
    ClientRow row;
    row.code = int(q.FieldByName(QStringLiteral("cId")).AsInteger());
    row.name = q.FieldByName(QStringLiteral("cName")).AsString();
    row.address = q.FieldByName(QStringLiteral("cAdress")).AsString();
    row.phone = q.FieldByName(QStringLiteral("cPhone")).AsString();
    row.mobile = q.FieldByName(QStringLiteral("cMobile")).AsString();
    row.email = q.FieldByName(QStringLiteral("cEmail")).AsString();
    row.detail = q.FieldByName(QStringLiteral("cDetail")).AsString();
    row.isGroup = q.FieldByName(QStringLiteral("cIsGroup")).AsInteger() == 1;
    row.group = int(q.FieldByName(QStringLiteral("cGroup")).AsInteger());
    return row;
}

// Has to select every column clientFrom reads. It ends without a space, so whatever is appended
// must begin with one.
const QString ClientColumns = QStringLiteral(
    "SELECT cId, cName, cAdress, cPhone, cMobile, cEmail, cDetail, cIsGroup, cGroup FROM clients");

// The statement must have a parameter "code" and return a count as its first field.
bool exists(TIBQuery& q, const QString& statement, int code) {
    q.SQL.Clear();
    q.SQL.Add(statement);
    q.ParamByName(QStringLiteral("code")).AsInteger(code);
    q.Open();
    q.First();
    return q.Fields(0).AsInteger() > 0;
}

} // namespace

std::vector<ClientRow> readClientLevel(TIBQuery& q, ClientSort sort, int group) {
    q.SQL.Clear();
    q.SQL.Add(ClientColumns + clientLevelCondition(sort, group));
    q.ParamByName(QStringLiteral("group")).AsInteger(group);
    q.Open();
    std::vector<ClientRow> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows.push_back(clientFrom(q));
    return rows;
}

std::optional<ClientRow> readClient(TIBQuery& q, int code) {
    q.SQL.Clear();
    q.SQL.Add(ClientColumns + QStringLiteral(" WHERE cId = :code"));
    q.ParamByName(QStringLiteral("code")).AsInteger(code);
    q.Open();
    q.First();
    return q.Eof() ? std::nullopt : std::optional<ClientRow>(clientFrom(q));
}

// When several clients share the name, the first row returned is taken, and the statement sets no
// order among them.
std::optional<ClientRow> findClientByName(TIBQuery& q, const QString& name) {
    q.SQL.Clear();
    q.SQL.Add(ClientColumns + QStringLiteral(" WHERE cName = :name"));
    q.ParamByName(QStringLiteral("name")).AsString(name);
    q.Open();
    q.First();
    return q.Eof() ? std::nullopt : std::optional<ClientRow>(clientFrom(q));
}

// Only reports; deleteClient does not look at the guards, so the caller has to ask for them before
// deleting.
ClientDeleteGuards readDeleteGuards(TIBQuery& q, int code) {
    ClientDeleteGuards guards;
    guards.hasMembers = exists(q, QStringLiteral("SELECT COUNT(*) FROM clients WHERE cGroup = :code"), code);
    guards.hasOrders = exists(q, QStringLiteral("SELECT COUNT(*) FROM orders WHERE orClient = :code"), code);
    return guards;
}

void deleteClient(TIBQuery& q, TIBTransaction& transaction, int code) {
    SavepointGuard savepoint(transaction);
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("DELETE FROM clientsDiscounts WHERE cdCid = :code"));
    q.ParamByName(QStringLiteral("code")).AsInteger(code);
    q.ExecSQL();
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("DELETE FROM clients WHERE cId = :code"));
    q.ParamByName(QStringLiteral("code")).AsInteger(code);
    q.ExecSQL();
    // Reached only when both deletes went through; an exception from either one leaves the
    // savepoint unreleased when the guard goes out of scope.
    savepoint.release();
}
