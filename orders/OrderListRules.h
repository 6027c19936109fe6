#pragma once
// Rules of the order journal and its state change: the list statement for a filter, a tab and a
// sort (only our own fragments; every value is a parameter), the stored choices and their
// defaults, which commands the context menu offers, edit or view, and the state moves.
#include "platform/win/RegistryKeys.h"
#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace orders {

inline const QString NoClientChosenText = QStringLiteral("Клієнт не вибраний");

enum class JournalSort { ByCode, ByDate, ByClient, ByCostMin, ByCostMax };

// The stored SortType ("SortByCode", "SortByDate", "SortByClient", "SortByCostMin",
// "SortByCostMax"); anything else, empty included, is the sort by number.
JournalSort journalSortFromSetting(const QString& stored);
QString journalSortSetting(JournalSort sort);
// A double click on header column 0 to 3; column 3 turns an ascending sum sort into descending.
std::optional<JournalSort> sortForHeaderColumn(int column, JournalSort current);

enum class JournalFilter { Client, Day, All };
// The filter list's texts "контрагент", "дата", "показати всі"; an unknown text is "показати всі".
JournalFilter journalFilterFromText(const QString& text);
QString journalFilterText(JournalFilter filter);

// The journal's period from the stored OrderListFirstDate / OrderListLastDate: 1 January 2023
// and today when a value is missing or not a date.
struct JournalPeriod {
    QDate first;
    QDate last;
};
JournalPeriod journalPeriod(const QString& storedFirst, const QString& storedLast, const QDate& today);

// DateFilter is kept as "dd.mm.yyyy" whatever date separator is in force.
QString storedFilterDate(const QDate& date);
// The stored DateFilter, or today when it is missing or not a date.
QDate filterDateFromSetting(const QString& stored, const QDate& today);

// What a refresh lists.
struct JournalView {
    JournalFilter filter = JournalFilter::All;
    QString clientFilter; // the client box's text
    QDate day;            // the picker's day (filter "дата")
    JournalPeriod period;
    int tab = 0; // 0 every state, 1 to 7 one state
    JournalSort sort = JournalSort::ByCode;
};

// The statement and the values it binds: firstDate, lastDate (dates), client (text) when the
// client filter names one, state (integer) on tabs 1 to 7.
struct JournalStatement {
    QString sql;
    QDate firstDate;
    QDate lastDate;
    std::optional<QString> client;
    std::optional<int> state;
};
JournalStatement journalStatement(const JournalView& view);

// The order count is shown to administrators and production managers only.
bool showsOrderCount(const QString& right);
// Orders open for editing in states 1 to 3 on the supplier's installation, 1 and 2 on a dealer's.
bool opensForEdit(int state, bool supplier);
// The Delete key marks orders of states 1 and 2 only.
bool deleteKeyMarks(int state);

// The context menu's items for an order: by the tab, or on tab 0 by the order's state name.
struct JournalMenuState {
    bool edit = false;
    bool view = false;
    bool copy = false;
    bool remove = false;
    bool changeState = false;
    bool exportOrder = false;
};
JournalMenuState journalMenuState(bool supplier, int tab, const QString& stateName);

// The state-change dialog's choices, in its order.
enum class StateMove { Prepare, Reject, InWork, ToStorage, Ship };
inline constexpr int StateMoveCount = 5;

struct StateChoice {
    bool enabled = false;
    bool checked = false;
};
using StateChoices = std::array<StateChoice, StateMoveCount>;
// The choices offered for an order in the state of that name; none for a name the journal does
// not know (the dialog keeps what the last use left).
std::optional<StateChoices> stateChoices(const QString& stateName, bool supplier);
// Whether the move may be made from the state of that name on this installation.
bool moveAllowed(StateMove move, const QString& stateName, bool supplier);
// The state a move leads to.
int targetState(StateMove move);
// orNeedSync of a move: 1 when an order not made by the supplier is prepared for sending on a
// dealer's installation, or moved on by the supplier.
int needSync(StateMove move, bool supplier, bool authorIsSupplier);

} // namespace orders
