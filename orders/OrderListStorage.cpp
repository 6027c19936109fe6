/*
 * Carries the journal's statements to the orders table and turns result rows into plain structs. A
 * function that is given a query takes it over: it closes it, replaces the text, binds the
 * parameters, runs it and copies the values out, so a result the caller still had open on that
 * query is lost. The rules come from OrderListRules: journalStatement supplies the text
 * readJournal runs, and targetState the number writeStateChange stores.
 */
#include "orders/OrderListStorage.h"

#include "orders/OrderLoad.h"
#include "platform/db/IBDatabase.h"
#include "shell/helpers.h"

namespace orders {

std::vector<JournalRow> readJournal(TIBQuery& query, const JournalStatement& statement) {
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(statement.sql);
    query.ParamByName(QStringLiteral("firstDate")).AsDate(statement.firstDate);
    query.ParamByName(QStringLiteral("lastDate")).AsDate(statement.lastDate);
    // The client and state parameters are in the text only when journalStatement set the value, so
    // they are bound under the same condition.
    if (statement.client)
        query.ParamByName(QStringLiteral("client")).AsString(*statement.client);
    if (statement.state)
        query.ParamByName(QStringLiteral("state")).AsInteger(*statement.state);
    query.Open();
    std::vector<JournalRow> rows;
    rows.reserve(size_t(query.RecordCount()));
    // Fields by position: the statement's columns are ours and fixed.
    for (query.First(); !query.Eof(); query.Next()) {
        JournalRow row;
        row.id = int(query.Fields(0).AsInteger());
        // The date column arrives as a date: taken as it is, without the round trip through a
        // local date and time that AsDate makes (a long list spends much of its reading there).
        const TField& date = query.Fields(1);
        row.date = date.value().typeId() == QMetaType::QDate ? date.value().toDate() : date.AsDate();
        row.client = query.Fields(2).AsString();
        row.cost = query.Fields(3).AsFloat();
        row.checkDel = int(query.Fields(4).AsInteger());
        rows.push_back(std::move(row));
    }
    query.Close();
    return rows;
}

std::optional<int> readHighestOrderId(TIBQuery& query) {
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("select max(orID) as maxId from orders"));
    query.Open();
    const TField& field = query.FieldByName(QStringLiteral("maxId"));
    // max over an empty table still returns one row, with a null in it, so the null is tested and
    // not the end of the rows.
    const std::optional<int> highest =
        field.IsNull() ? std::nullopt : std::optional<int>(int(field.AsInteger()));
    query.Close();
    return highest;
}

std::optional<JournalOrder> readJournalOrder(TIBQuery& query, int orderId) {
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("select o.orID, o.orDate, c.cName, o.orState, s.osname, o.orCheckDel"
                                 " from orders o join clients c on c.cID = o.orClient"
                                 " join orderState s on o.orState = s.osId where o.orID = :orderId"));
    query.ParamByName(QStringLiteral("orderId")).AsInteger(orderId);
    query.Open();
    if (query.IsEmpty())
        return std::nullopt;
    JournalOrder order;
    order.id = int(query.Fields(0).AsInteger());
    order.date = query.Fields(1).AsDate();
    order.clientName = query.Fields(2).AsString();
    order.state = int(query.Fields(3).AsInteger());
    order.stateName = query.Fields(4).AsString();
    order.checkDel = int(query.Fields(5).AsInteger());
    query.Close();
    return order;
}

QString journalOrderCaption(const JournalOrder& order) {
    // Fills just the number, date and client name, the three values storedOrderCaption reads, so
    // the caption is worded in one place.
    StoredOrderHeader header;
    header.id = order.id;
    header.date = order.date;
    header.client.name = order.clientName;
    return storedOrderCaption(header);
}

void writeDeletionMark(TIBQuery& query, int orderId, int mark) {
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("update orders set orCheckDel = :mark where orId = :orderId"));
    query.ParamByName(QStringLiteral("mark")).AsInteger(mark);
    query.ParamByName(QStringLiteral("orderId")).AsInteger(orderId);
    query.ExecSQL();
}

bool writeStateChange(TIBQuery& query, const StateChangeWrite& change) {
    // Shipping keeps the storage date: the order's date "На склад" stays the day it came in.
    QString dateColumn;
    // Only these two moves carry a date; the others leave dateColumn empty, and then :date is
    // neither in the text nor bound.
    if (change.move == StateMove::InWork)
        dateColumn = QStringLiteral(", orDateInWork = :date");
    else if (change.move == StateMove::ToStorage)
        dateColumn = QStringLiteral(", orDateToStorage = :date");
    query.Close();
    query.SQL.Clear();
    // The expected state in the where clause makes check and write one step: if the order was
    // moved on since it was read, no row matches. For InWork from state 3 the row gets orState 4
    // only while it still holds 3.
    query.SQL.Add(QStringLiteral("update orders set orState = :state") + dateColumn +
                  QStringLiteral(", orNeedSync = :need where orId = :id and orState = :expected"));
    query.ParamByName(QStringLiteral("state")).AsInteger(targetState(change.move));
    if (!dateColumn.isEmpty())
        query.ParamByName(QStringLiteral("date")).AsDateTime(change.now);
    query.ParamByName(QStringLiteral("need")).AsInteger(change.needSync);
    query.ParamByName(QStringLiteral("id")).AsInteger(change.orderId);
    query.ParamByName(QStringLiteral("expected")).AsInteger(change.expectedState);
    query.ExecSQL();
    return query.RowsAffected() > 0;
}

bool orderAuthorIsSupplier(TIBQuery& query, int orderId) {
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral(
        "select o.orAuthor from orders o join firms f on o.orAuthor = f.fCid where o.orid = :id"));
    query.ParamByName(QStringLiteral("id")).AsInteger(orderId);
    query.Open();
    // The join with firms means that an author code this installation does not list gives no row,
    // and the answer is false, as it is for an order that does not exist.
    const bool supplier = !query.IsEmpty() && query.Fields(0).AsString() == SupplierFirmCode;
    query.Close();
    return supplier;
}

} // namespace orders
