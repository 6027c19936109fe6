/*
 * Reads and writes table messages through one shared query, dm->qMessages. Each function clears
 * the query's text and puts its own statement there, so rows are copied into MessageRow values
 * before another call replaces the result. A number from drawMessageId has no row until
 * saveMessage inserts one; saveMessage looks the number up to choose between update and insert.
 */
#include "exchange/MessageStore.h"

#include "shell/dmProg.h"

namespace exchange {

namespace {

// Reads the row the query stands on without moving it, so the caller must have ruled out Eof
// first.
MessageRow rowOf(TIBQuery& q) {
    MessageRow row;
    row.id = int(q.FieldByName(QStringLiteral("msgID")).AsInteger());
    row.date = q.FieldByName(QStringLiteral("msgDate")).AsDate();
    row.title = q.FieldByName(QStringLiteral("msgTitle")).AsString();
    row.detail = q.FieldByName(QStringLiteral("msgDetail")).AsString();
    row.state = int(q.FieldByName(QStringLiteral("msgState")).AsInteger());
    row.needToSend = int(q.FieldByName(QStringLiteral("msgNeedToSend")).AsInteger());
    return row;
}

// Binds the four parameters that the update and the insert share. The statement must already be in
// q.SQL, and the state parameters are left to the caller.
void bindMessage(TIBQuery& q, int id, const QDate& date, const QString& title, const QString& detail) {
    q.ParamByName(QStringLiteral("id")).AsInteger(id);
    q.ParamByName(QStringLiteral("date")).AsDate(date);
    q.ParamByName(QStringLiteral("title")).AsString(title);
    q.ParamByName(QStringLiteral("detail")).AsString(detail);
}

} // namespace

std::vector<MessageRow> listMessages() {
    TIBQuery& q = dm->qMessages;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM messages ORDER BY msgID DESC"));
    q.Open();
    std::vector<MessageRow> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows.push_back(rowOf(q));
    return rows;
}

std::optional<MessageRow> readMessage(int id) {
    TIBQuery& q = dm->qMessages;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM messages WHERE msgId=:id"));
    q.ParamByName(QStringLiteral("id")).AsInteger(id);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return rowOf(q);
}

int drawMessageId() {
    TIBQuery& q = dm->qMessages;
    q.SQL.Clear();
    // RDB$DATABASE holds exactly one row, so the generator advances once per call.
    q.SQL.Add(QStringLiteral("SELECT GEN_ID(MESSAGES_MSGID_GEN, 1) AS msgID FROM RDB$DATABASE"));
    q.Open();
    return int(q.FieldByName(QStringLiteral("msgID")).AsInteger());
}

void saveMessage(int id, const QDate& date, const QString& title, const QString& detail) {
    // The lookup runs on the same query and replaces its text, so it must finish before the
    // statement below is built.
    const bool exists = readMessage(id).has_value();
    TIBQuery& q = dm->qMessages;
    q.SQL.Clear();
    if (exists) {
        q.SQL.Add(QStringLiteral(
            "UPDATE messages SET msgDate=:date,msgTitle=:title,msgDetail=:detail,msgState=:state WHERE "
            "msgId=:id"));
        bindMessage(q, id, date, title, detail);
        q.ParamByName(QStringLiteral("state")).AsInteger(1);
    } else {
        q.SQL.Add(QStringLiteral(
            "INSERT INTO messages (msgId,msgDate,msgTitle,msgDetail,msgState,msgNeedToSend) "));
        q.SQL.Add(QStringLiteral("VALUES (:id,:date,:title,:detail,:state,:sendState)"));
        bindMessage(q, id, date, title, detail);
        q.ParamByName(QStringLiteral("state")).AsInteger(0);
        q.ParamByName(QStringLiteral("sendState")).AsInteger(1);
    }
    q.ExecSQL();
}

// A number without a row changes nothing and raises no error.
void markMessageRead(int id) {
    TIBQuery& q = dm->qMessages;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("UPDATE messages SET msgState=:state WHERE msgId=:id"));
    q.ParamByName(QStringLiteral("state")).AsInteger(1);
    q.ParamByName(QStringLiteral("id")).AsInteger(id);
    q.ExecSQL();
}

} // namespace exchange
