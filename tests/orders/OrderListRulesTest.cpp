// The journal's rules: stored sorts and filters with their fall-backs, the period's defaults, the
// statement of a view (values only as parameters), the context menu, edit or view, and the state
// moves with their sync flag.
#include "orders/OrderListRules.h"
#include "platform/win/Formats.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace orders;

namespace {

// A stored sort is mapped to an enum value, and the enum value supplies the text to store again.
// Both directions are checked, because a name that differed between them would lose the user's
// sort at the next start.
TEST(OrderListRulesTest, StoredSortsAndFiltersFallBackToTheirDefaults) {
    struct Case {
        const char* stored;
        JournalSort sort;
        bool storedAsIs; // the sort writes this very text back
    };
    // The match is exact: "sortbydate" differs from "SortByDate" only in case and still falls back
    // to ByCode. The last row is SQL text in place of a sort name, and it too becomes ByCode
    // instead of reaching a statement.
    const Case cases[] = {
        {"SortByCode", JournalSort::ByCode, true},
        {"SortByDate", JournalSort::ByDate, true},
        {"SortByClient", JournalSort::ByClient, true},
        {"SortByCostMin", JournalSort::ByCostMin, true},
        {"SortByCostMax", JournalSort::ByCostMax, true},
        {"", JournalSort::ByCode, false},
        {"sortbydate", JournalSort::ByCode, false},
        {"orCost; delete from orders", JournalSort::ByCode, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(journalSortFromSetting(QString::fromUtf8(c.stored)), c.sort) << c.stored;
        // Rows that fall back are left out of the write check, since ByCode writes "SortByCode"
        // and not the unknown text it was read from.
        if (c.storedAsIs) {
            EXPECT_EQ(journalSortSetting(c.sort), QString::fromUtf8(c.stored)) << c.stored;
        }
    }
    // Filters are recognised by the Ukrainian text itself, so rewording an entry breaks the match.
    // An unknown text such as "інше" means no filter at all.
    EXPECT_EQ(journalFilterFromText(QStringLiteral("контрагент")), JournalFilter::Client);
    EXPECT_EQ(journalFilterFromText(QStringLiteral("дата")), JournalFilter::Day);
    EXPECT_EQ(journalFilterFromText(QStringLiteral("показати всі")), JournalFilter::All);
    EXPECT_EQ(journalFilterFromText(QStringLiteral("інше")), JournalFilter::All);
}

// Column 3 goes to the ascending sum from a different sort or from the descending sum, and to the
// descending one only from ByCostMin. The columns 0 to 2 have one sort each. Column 4 has none,
// hence nullopt, which a caller must tell apart from a sort.
TEST(OrderListRulesTest, HeaderDoubleClickTogglesTheSumSortOnly) {
    EXPECT_EQ(sortForHeaderColumn(0, JournalSort::ByCostMax), JournalSort::ByCode);
    EXPECT_EQ(sortForHeaderColumn(1, JournalSort::ByCode), JournalSort::ByDate);
    EXPECT_EQ(sortForHeaderColumn(2, JournalSort::ByCode), JournalSort::ByClient);
    EXPECT_EQ(sortForHeaderColumn(3, JournalSort::ByDate), JournalSort::ByCostMin);
    EXPECT_EQ(sortForHeaderColumn(3, JournalSort::ByCostMax), JournalSort::ByCostMin);
    EXPECT_EQ(sortForHeaderColumn(3, JournalSort::ByCostMin), JournalSort::ByCostMax);
    EXPECT_EQ(sortForHeaderColumn(4, JournalSort::ByCode), std::nullopt);
}

// The current day is passed in, so the expected dates do not depend on the day the test runs. Each
// end of the period falls back by itself: a bad last date leaves a good first date alone.
TEST(OrderListRulesTest, PeriodDefaultsToTheFirstOf2023UntilToday) {
    const QDate today(2026, 3, 14);
    struct Case {
        const char *first, *last;
        QDate wantFirst, wantLast;
    };
    // Dates are read day first with a dot, a dash or a slash: "05/02/2024" is 5 February, not 2
    // May. "32.01.2025" has the right form but no such day exists, so the period ends today.
    const Case cases[] = {
        {"", "", QDate(2023, 1, 1), today},
        {"01.06.2024", "", QDate(2024, 6, 1), today},
        {"", "31-12-2025", QDate(2023, 1, 1), QDate(2025, 12, 31)},
        {"не дата", "32.01.2025", QDate(2023, 1, 1), today},
        {"05/02/2024", "10.02.2024", QDate(2024, 2, 5), QDate(2024, 2, 10)},
    };
    for (const Case& c : cases) {
        const JournalPeriod period =
            journalPeriod(QString::fromUtf8(c.first), QString::fromUtf8(c.last), today);
        EXPECT_EQ(period.first, c.wantFirst) << c.first;
        EXPECT_EQ(period.last, c.wantLast) << c.last;
    }
}

// The stored form must not follow the display separator, or a date written under one setting could
// not be relied on under another.
TEST(OrderListRulesTest, DateFilterIsStoredWithDotsWhateverTheSeparator) {
    const QChar separator = win::dateSeparator();
    // The separator is shared by the whole process, hence the saved copy. EXPECT_EQ goes on after
    // a failure, so the line that puts it back is reached even when the check between them fails.
    win::setDateSeparator(QLatin1Char('-'));
    EXPECT_EQ(storedFilterDate(QDate(2025, 3, 7)), QStringLiteral("07.03.2025"));
    win::setDateSeparator(separator);
    EXPECT_EQ(filterDateFromSetting(QStringLiteral("07.03.2025"), QDate(2026, 1, 1)), QDate(2025, 3, 7));
    // An empty or unreadable text gives the second argument, here 1 January 2026, which differs
    // from the stored date above so that the two results cannot be confused.
    EXPECT_EQ(filterDateFromSetting(QString(), QDate(2026, 1, 1)), QDate(2026, 1, 1));
    EXPECT_EQ(filterDateFromSetting(QStringLiteral("вчора"), QDate(2026, 1, 1)), QDate(2026, 1, 1));
}

// Each row checks three things together: the conditions in the text, the values beside it, and
// that the values are absent from the text. A new filter needs all three.
TEST(OrderListRulesTest, StatementTakesEveryValueAsAParameter) {
    // The name holds a double quote, an apostrophe and an SQL comment sign. Joined into the
    // statement it would end the literal and change the condition; as a parameter it is compared
    // as it stands.
    const QString client = QStringLiteral("ТОВ \"Дім\"' or 1=1 --");
    const JournalPeriod period{QDate(2024, 2, 1), QDate(2024, 11, 30)};
    struct Case {
        const char* name;
        JournalFilter filter;
        QString clientFilter;
        int tab;
        JournalSort sort;
        QDate wantFirst, wantLast;
        bool wantClient, wantState;
        const char* order;
    };
    // The day lies inside the period but equals neither end, so taking the wrong dates shows in
    // both firstDate and lastDate.
    const QDate day(2024, 5, 9);
    // Tab 0 adds no state condition; a different tab is itself the state number, so tab 4 gives
    // state 4. NoClientChosenText under the client filter adds no client condition, so the list is
    // not emptied by a search for that placeholder.
    const Case cases[] = {
        {"all, every state", JournalFilter::All, client, 0, JournalSort::ByCode, period.first, period.last,
         false, false, " order by o.orID desc"},
        {"client chosen, tab 4", JournalFilter::Client, client, 4, JournalSort::ByClient, period.first,
         period.last, true, true, " order by c.cName, o.orID desc"},
        {"no client chosen", JournalFilter::Client, NoClientChosenText, 0, JournalSort::ByDate, period.first,
         period.last, false, false, " order by o.orDate desc"},
        {"one day", JournalFilter::Day, client, 7, JournalSort::ByCostMin, day, day, false, true,
         " order by o.orCost"},
        {"sum descending", JournalFilter::All, QString(), 1, JournalSort::ByCostMax, period.first,
         period.last, false, true, " order by o.orCost desc"},
    };
    // The view is filled completely in each round, including fields its filter must ignore: a
    // client is set for "all, every state" and a day for every row.
    for (const Case& c : cases) {
        JournalView view;
        view.filter = c.filter;
        view.clientFilter = c.clientFilter;
        view.day = day;
        view.period = period;
        view.tab = c.tab;
        view.sort = c.sort;
        const JournalStatement statement = journalStatement(view);
        // The sort clause has to close the statement; a condition added after it would be invalid
        // SQL.
        EXPECT_TRUE(statement.sql.endsWith(QString::fromUtf8(c.order)))
            << c.name << ": " << statement.sql.toStdString();
        EXPECT_TRUE(
            statement.sql.contains(QStringLiteral("o.orDate >= :firstDate and o.orDate <= :lastDate")))
            << c.name;
        // A single day uses the same two date conditions as a period, with both ends equal: 9 May
        // 2024 to 9 May 2024.
        EXPECT_EQ(statement.firstDate, c.wantFirst) << c.name;
        EXPECT_EQ(statement.lastDate, c.wantLast) << c.name;
        // A condition and its value must appear together. A placeholder without a value, or a
        // value without its placeholder, would go wrong when the parameters are bound.
        EXPECT_EQ(statement.sql.contains(QStringLiteral("c.cName = :client")), c.wantClient) << c.name;
        EXPECT_EQ(statement.client.has_value(), c.wantClient) << c.name;
        if (c.wantClient) {
            EXPECT_EQ(*statement.client, client) << c.name;
        }
        EXPECT_EQ(statement.sql.contains(QStringLiteral("o.orState = :state")), c.wantState) << c.name;
        EXPECT_EQ(statement.state, c.wantState ? std::optional<int>(c.tab) : std::nullopt) << c.name;
        // Nothing of what was typed or stored is in the text.
        for (const QString& value : {client, QStringLiteral("2024"), QStringLiteral("'")})
            EXPECT_FALSE(statement.sql.contains(value)) << c.name << ": " << value.toStdString();
    }
}

// The comparison is exact, so "Admin" is refused where "admin" is accepted, and an empty role gets
// no count.
TEST(OrderListRulesTest, CountShownToAdministratorsAndProductionManagersOnly) {
    EXPECT_TRUE(showsOrderCount(QStringLiteral("admin")));
    EXPECT_TRUE(showsOrderCount(QStringLiteral("production_manager")));
    EXPECT_FALSE(showsOrderCount(QStringLiteral("trainee")));
    EXPECT_FALSE(showsOrderCount(QStringLiteral("Admin")));
    EXPECT_FALSE(showsOrderCount(QString()));
}

TEST(OrderListRulesTest, EditOrViewByRoleAndState) {
    // For states 0 to 8: the supplier edits 1 to 3, a dealer 1 and 2.
    const bool supplierEdits[] = {false, true, true, true, false, false, false, false, false};
    const bool dealerEdits[] = {false, true, true, false, false, false, false, false, false};
    // The tables have one entry for each state from 0 to 8, so a longer loop needs longer tables.
    // The delete key does not depend on the role: in state 3 the supplier may edit, yet the key
    // marks nothing.
    for (int state = 0; state <= 8; ++state) {
        EXPECT_EQ(opensForEdit(state, true), supplierEdits[state]) << "supplier, state " << state;
        EXPECT_EQ(opensForEdit(state, false), dealerEdits[state]) << "dealer, state " << state;
        EXPECT_EQ(deleteKeyMarks(state), state == 1 || state == 2) << state;
    }
}

// On a tab other than 0 the tab alone decides, which is why the name is empty there. On tab 0
// orders of all states are mixed, so the state name of the order decides.
TEST(OrderListRulesTest, ContextMenuByRoleAndTabOrState) {
    struct Case {
        bool supplier;
        int tab;
        const char* stateName;
        const char* want; // edit, view, copy, delete, change state, export as 0/1
    };
    // "111011" reads: edit, view, copy, no delete, change state, export. The same state can give
    // different menus: an order in work has export on tab 4 ("011011") but not on tab 0
    // ("011010").
    const Case cases[] = {
        {true, 1, "", "111110"},
        {true, 2, "", "111110"},
        {true, 3, "", "111011"},
        {true, 4, "", "011011"},
        {true, 5, "", "011011"},
        {true, 6, "", "011000"},
        {true, 7, "", "011000"},
        {true, 0, "Прорахунок", "111110"},
        {true, 0, "Підготовлений до відправки", "111110"},
        {true, 0, "Надісланий", "111011"},
        {true, 0, "Відвантажений", "011000"},
        {true, 0, "Відхилений", "011000"},
        {true, 0, "В роботі", "011010"},
        {true, 0, "На складі", "011010"},
        {true, 0, "Невідомий", "011010"},
        {false, 1, "", "111110"},
        {false, 2, "", "111110"},
        {false, 3, "", "011000"},
        {false, 5, "", "011000"},
        {false, 7, "", "011000"},
        {false, 0, "Підготовлений до відправки", "111110"},
        {false, 0, "Надісланий", "011000"},
        {false, 0, "Невідомий", "011000"},
    };
    for (const Case& c : cases) {
        const JournalMenuState menu = journalMenuState(c.supplier, c.tab, QString::fromUtf8(c.stateName));
        // This order must match the digits of the expected text; swapping two fields here would
        // compare the wrong commands.
        const bool got[] = {menu.edit, menu.view, menu.copy, menu.remove, menu.changeState, menu.exportOrder};
        std::string text;
        for (bool on : got)
            text += on ? '1' : '0';
        EXPECT_EQ(text, c.want) << (c.supplier ? "supplier" : "dealer") << ", tab " << c.tab << " "
                                << c.stateName;
    }
}

TEST(OrderListRulesTest, StateMovesAllowedPerRoleAndState) {
    // Per state name: for the supplier and for a dealer, each move as allowed (upper case: ticked
    // at first) in the order prepare, reject, in work, storage, ship.
    struct Case {
        const char* stateName;
        const char* supplier;
        const char* dealer;
    };
    // In ".rW.." rejecting is allowed but not ticked, putting in work is allowed and ticked at
    // first, and the other moves are refused.
    const Case cases[] = {
        {"Прорахунок", "P....", "P...."}, {"Підготовлений до відправки", "..W..", "....."},
        {"Надісланий", ".rW..", ".rW.."}, {"В роботі", "...S.", "...S."},
        {"На складі", "....H", "....H"},  {"Відвантажений", ".....", "....."},
        {"Відхилений", ".....", "....."}, {"Невідомий", ".....", "....."},
    };
    // The letter at m is the ticked form of move m. A lower-case 'r' differs from 'R', so the move
    // counts as enabled but unchecked; a dot is neither.
    const char letters[] = "PRWSH";
    for (const Case& c : cases) {
        for (bool supplier : {true, false}) {
            const char* want = supplier ? c.supplier : c.dealer;
            // An unknown state name gives no choices at all, while a final state such as
            // "Відвантажений" gives choices with every move disabled. moveAllowed must refuse the
            // unknown name as well.
            const std::optional<StateChoices> choices =
                stateChoices(QString::fromUtf8(c.stateName), supplier);
            EXPECT_EQ(choices.has_value(), QLatin1String(c.stateName) != QLatin1String("Невідомий"))
                << c.stateName;
            for (int m = 0; m < StateMoveCount; ++m) {
                const bool allowed = want[m] != '.';
                EXPECT_EQ(moveAllowed(StateMove(m), QString::fromUtf8(c.stateName), supplier), allowed)
                    << c.stateName << (supplier ? " supplier" : " dealer") << " move " << m;
                if (choices) {
                    EXPECT_EQ((*choices)[size_t(m)].enabled, allowed) << c.stateName << " move " << m;
                    EXPECT_EQ((*choices)[size_t(m)].checked, want[m] == letters[m])
                        << c.stateName << " move " << m;
                }
            }
        }
    }
    // The moves do not follow the state numbers: reject comes second and leads to 7, before in
    // work with 4. Reordering StateMove needs this table and the letters above changed together.
    const int targets[] = {2, 7, 4, 5, 6};
    for (int m = 0; m < StateMoveCount; ++m)
        EXPECT_EQ(targetState(StateMove(m)), targets[m]);
}

TEST(OrderListRulesTest, SyncFlagForADealersPreparationAndTheSuppliersMovesOfOthersOrders) {
    struct Case {
        StateMove move;
        bool supplier, authorIsSupplier;
        int need;
    };
    // The flag is 1 when a dealer prepares an order the supplier did not write, and when the
    // supplier rejects, puts in work or stores such an order. An order written by the supplier
    // needs none, whoever moves it in these rows.
    const Case cases[] = {
        {StateMove::Prepare, false, false, 1},  {StateMove::Prepare, true, false, 0},
        {StateMove::Prepare, true, true, 0},    {StateMove::Prepare, false, true, 0},
        {StateMove::InWork, true, false, 1},    {StateMove::InWork, true, true, 0},
        {StateMove::Reject, true, false, 1},    {StateMove::Ship, false, false, 0},
        {StateMove::ToStorage, true, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(needSync(c.move, c.supplier, c.authorIsSupplier), c.need)
            << int(c.move) << " " << c.supplier << " " << c.authorIsSupplier;
}

} // namespace
