#pragma once
// The order journal's reads and writes on table orders, run on the query it is given.
// Every function throws EDatabaseError when a statement fails.
#include "orders/OrderListRules.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class TIBQuery;

namespace orders {

// One listed order.
struct JournalRow {
    int id = 0;
    QDate date;
    QString client;
    double cost = 0;
    int checkDel = 0;
};
std::vector<JournalRow> readJournal(TIBQuery& query, const JournalStatement& statement);

// The highest order number of all orders; none for an empty table.
std::optional<int> readHighestOrderId(TIBQuery& query);

// One order with its client and state, for the journal's commands.
struct JournalOrder {
    int id = 0;
    QDate date;
    QString clientName;
    int state = 0;
    QString stateName;
    int checkDel = 0;
};
// None when the order, its client or its state is not there.
std::optional<JournalOrder> readJournalOrder(TIBQuery& query, int orderId);
// The caption of the order's window ("Замовлення № 12 від 14.03.2025 Клієнт").
QString journalOrderCaption(const JournalOrder& order);

// Sets orCheckDel of the order to mark (0 or 1).
void writeDeletionMark(TIBQuery& query, int orderId, int mark);

// What the state change writes: the move from the state it expects. False, with nothing
// written, when the order is no longer in that state.
struct StateChangeWrite {
    int orderId = 0;
    int expectedState = 0;
    StateMove move = StateMove::Prepare;
    int needSync = 0;
    QDateTime now;
};
bool writeStateChange(TIBQuery& query, const StateChangeWrite& change);
// Whether the order was made by the supplier's firm, as this installation's firms table sees it.
bool orderAuthorIsSupplier(TIBQuery& query, int orderId);

} // namespace orders
