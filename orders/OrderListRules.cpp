/*
 * Turns the journal's stored settings, filter and sort into one select statement, and decides from
 * an order's state which commands and state moves are open. Nothing here touches the database: the
 * functions answer from their arguments and a few constant tables. journalStatement builds the
 * text together with the values that readJournal binds to it. States are numbered 1 to 7 in the
 * order of StateNames, and some tables are indexed by enum value, so the enums in the header and
 * the tables here must change together.
 */
#include "orders/OrderListRules.h"

#include "platform/win/Formats.h"

namespace orders {

namespace {

struct SortEntry {
    JournalSort sort;
    const char* setting;
    const char* order; // our own fragment, appended to the statement
};

const SortEntry Sorts[] = {
    {JournalSort::ByCode, "SortByCode", " order by o.orID desc"},
    {JournalSort::ByDate, "SortByDate", " order by o.orDate desc"},
    {JournalSort::ByClient, "SortByClient", " order by c.cName, o.orID desc"},
    {JournalSort::ByCostMin, "SortByCostMin", " order by o.orCost"},
    {JournalSort::ByCostMax, "SortByCostMax", " order by o.orCost desc"},
};

// A sort without an entry falls back to the first one, ByCode, so the statement still gets its
// order by.
const SortEntry& sortEntry(JournalSort sort) {
    for (const SortEntry& entry : Sorts) {
        if (entry.sort == sort)
            return entry;
    }
    return Sorts[0];
}

// Indexed by JournalFilter: Client is 0, Day 1 and All 2, so the order here must follow the enum.
const char* const FilterTexts[] = {"контрагент", "дата", "показати всі"};

// The index plus one is the state number: "В роботі" at index 3 is state 4. Reordering the names
// would change what stateOfName returns.
const QString StateNames[] = {
    QStringLiteral("Прорахунок"), QStringLiteral("Підготовлений до відправки"),
    QStringLiteral("Надісланий"), QStringLiteral("В роботі"),
    QStringLiteral("На складі"),  QStringLiteral("Відвантажений"),
    QStringLiteral("Відхилений"),
};

// 1 to 7 for the names above, 0 for any other.
int stateOfName(const QString& name) {
    for (int i = 0; i < 7; ++i) {
        if (StateNames[i] == name)
            return i + 1;
    }
    return 0;
}

constexpr StateChoice Off{false, false};
constexpr StateChoice Offered{true, false};
constexpr StateChoice Ticked{true, true};

} // namespace

JournalSort journalSortFromSetting(const QString& stored) {
    for (const SortEntry& entry : Sorts) {
        if (stored == QLatin1String(entry.setting))
            return entry.sort;
    }
    return JournalSort::ByCode;
}

QString journalSortSetting(JournalSort sort) {
    return QString::fromLatin1(sortEntry(sort).setting);
}

std::optional<JournalSort> sortForHeaderColumn(int column, JournalSort current) {
    switch (column) {
    case 0:
        return JournalSort::ByCode;
    case 1:
        return JournalSort::ByDate;
    case 2:
        return JournalSort::ByClient;
    case 3:
        // The first double click on the sum sorts upwards, the next downwards and a third upwards
        // again; coming from another column starts upwards.
        return current == JournalSort::ByCostMin ? JournalSort::ByCostMax : JournalSort::ByCostMin;
    default:
        return std::nullopt;
    }
}

JournalFilter journalFilterFromText(const QString& text) {
    if (text == QString::fromUtf8(FilterTexts[0]))
        return JournalFilter::Client;
    if (text == QString::fromUtf8(FilterTexts[1]))
        return JournalFilter::Day;
    return JournalFilter::All;
}

QString journalFilterText(JournalFilter filter) {
    return QString::fromUtf8(FilterTexts[int(filter)]);
}

JournalPeriod journalPeriod(const QString& storedFirst, const QString& storedLast, const QDate& today) {
    JournalPeriod period{QDate(2023, 1, 1), today};
    QDate date;
    // A parsed value counts only when the date is also valid; otherwise the default set above
    // stays. The two ends are judged apart, so one bad value does not reset the other.
    if (win::tryParseDate(storedFirst, date) && date.isValid())
        period.first = date;
    if (win::tryParseDate(storedLast, date) && date.isValid())
        period.last = date;
    return period;
}

QString storedFilterDate(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate filterDateFromSetting(const QString& stored, const QDate& today) {
    QDate date;
    return win::tryParseDate(stored, date) && date.isValid() ? date : today;
}

JournalStatement journalStatement(const JournalView& view) {
    JournalStatement statement;
    statement.sql =
        QStringLiteral("select o.orID, o.orDate, c.cName, o.orCost, o.orCheckDel from orders o"
                       " join orderState s on o.orState = s.osId join clients c on c.cID = o.orClient"
                       " where o.orDate >= :firstDate and o.orDate <= :lastDate");
    // A single day is the range from that day to itself, so the same two date parameters serve all
    // three filters and readJournal can bind them unconditionally.
    if (view.filter == JournalFilter::Day) {
        statement.firstDate = view.day;
        statement.lastDate = view.day;
    } else {
        statement.firstDate = view.period.first;
        statement.lastDate = view.period.last;
    }
    // The placeholder text means no client was picked; no condition is added then and the whole
    // period is listed.
    if (view.filter == JournalFilter::Client && view.clientFilter != NoClientChosenText) {
        statement.sql += QStringLiteral(" and c.cName = :client");
        statement.client = view.clientFilter;
    }
    if (view.tab >= 1 && view.tab <= 7) {
        statement.sql += QStringLiteral(" and o.orState = :state");
        statement.state = view.tab;
    }
    statement.sql += QString::fromLatin1(sortEntry(view.sort).order);
    return statement;
}

bool showsOrderCount(const QString& right) {
    return right == QLatin1String("admin") || right == QLatin1String("production_manager");
}

bool opensForEdit(int state, bool supplier) {
    return state >= 1 && state <= (supplier ? 3 : 2);
}

bool deleteKeyMarks(int state) {
    return state == 1 || state == 2;
}

JournalMenuState journalMenuState(bool supplier, int tab, const QString& stateName) {
    // On tab 0 the order's own state decides; a name we do not know has state 0.
    const int state = tab == 0 ? stateOfName(stateName) : tab;
    JournalMenuState menu;
    menu.view = true;
    menu.copy = true;
    if (state == 1 || state == 2) {
        menu.edit = menu.remove = menu.changeState = true;
        return menu;
    }
    if (!supplier)
        return menu;
    if (state == 3) {
        menu.edit = menu.changeState = menu.exportOrder = true;
    } else if (state == 4 || state == 5) {
        menu.changeState = true;
        // On tab 0 only a sent order offers the export; the "in work" and "in storage" tabs do.
        menu.exportOrder = tab != 0;
    } else if (state == 0) {
        // An unknown name on tab 0 still offers the state change, while states 6 and 7 match no
        // branch and keep view and copy alone.
        menu.changeState = true;
    }
    return menu;
}

std::optional<StateChoices> stateChoices(const QString& stateName, bool supplier) {
    switch (stateOfName(stateName)) {
    case 1:
        return StateChoices{Ticked, Off, Off, Off, Off};
    case 2:
        // The supplier may take a prepared order straight into work, skipping the sent state; a
        // dealer gets no choice here.
        return StateChoices{Off, Off, supplier ? Ticked : Off, Off, Off};
    case 3:
        return StateChoices{Off, Offered, Ticked, Off, Off};
    case 4:
        return StateChoices{Off, Off, Off, Ticked, Off};
    case 5:
        return StateChoices{Off, Off, Off, Off, Ticked};
    case 6:
    case 7:
        return StateChoices{Off, Off, Off, Off, Off};
    default:
        return std::nullopt;
    }
}

bool moveAllowed(StateMove move, const QString& stateName, bool supplier) {
    // An unknown state name yields no choices and so forbids the move. Being enabled is enough,
    // the tick does not matter: from state 3 Reject is allowed although InWork is the ticked one.
    const std::optional<StateChoices> choices = stateChoices(stateName, supplier);
    return choices && (*choices)[size_t(move)].enabled;
}

int targetState(StateMove move) {
    // Indexed by StateMove; the numbers do not simply rise with the choices, as Reject leads to 7
    // and Ship to 6.
    static constexpr int Targets[StateMoveCount] = {2, 7, 4, 5, 6};
    return Targets[int(move)];
}

int needSync(StateMove move, bool supplier, bool authorIsSupplier) {
    if (authorIsSupplier)
        return 0;
    if (move == StateMove::Prepare)
        return supplier ? 0 : 1;
    return supplier ? 1 : 0;
}

} // namespace orders
