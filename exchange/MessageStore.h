#pragma once
// The statements of the message list and the message card, on dm->qMessages. Each throws
// EDatabaseError.
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace exchange {

struct MessageRow {
    int id = 0;
    QDate date;
    QString title;
    QString detail;
    int state = 0;      // supplier: 0 new, 1 edited since; dealer: 0 unread, 1 read
    int needToSend = 0; // 1 while it waits to be published
};

// Every message, the highest number first.
std::vector<MessageRow> listMessages();
std::optional<MessageRow> readMessage(int id);
// A fresh number from MESSAGES_MSGID_GEN (never handed out again, saved or not).
int drawMessageId();
// Saves a supplier's message: an existing number is updated with state 1 (edited; the send mark
// stays), a new one is inserted with state 0 and marked for sending.
void saveMessage(int id, const QDate& date, const QString& title, const QString& detail);
// A dealer's reading: state 1.
void markMessageRead(int id);

} // namespace exchange
