// The state-change dialog on a fixture database: the choices it offers, what OK writes for each
// move (state, dates, sync flag) on either installation, and the refusals when the order moved on
// meanwhile or the move is not offered.
#include "orders/window/ChangeState.h"
#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"
#include "tests/orders/OrderWindowSupport.h"
#include "tests/support/QStringPrinter.h"

#include <QPushButton>
#include <QRadioButton>

using namespace orders;

namespace {

// The columns of order 50 that the tests read back after OK. needSync starts at -1, which matches
// neither 0 nor 1, so a struct that was never filled cannot pass for a stored flag.
struct OrderState {
    int state = 0;
    int needSync = -1;
    QDateTime inWork;
    QDateTime toStorage;
};

// Shared base of the tests here: it stores order 50, hands it to the dialog as a JournalOrder and
// reads the row back. The role goes on to OrderWindowTest, which lets a derived fixture run the
// same helpers as another installation.
class ChangeStateTest : public OrderWindowTest {
protected:
    explicit ChangeStateTest(FixtureRole fixtureRole = FixtureRole::Supplier)
        : OrderWindowTest(fixtureRole) {}

    // Order 50 of the given author and state, with a storage date already set.
    void storeOrder50(int state, const char* author) {
        // The row starts with orNeedSync 0 and no orDateInWork, so a 1 or a date found later was
        // written by the move under test. The author is pasted in without quotes and must
        // therefore be a plain number.
        exec(QStringLiteral(
                 "insert into orders (orId, orClient, orCost, orState, orDate, orAuthor, orCurrency,"
                 " orUser, orCheckDel, orNeedSync, orDateToStorage) values (50, 2, 100, %1,"
                 " '2025-05-05', %2, 980, 1, 0, 0, '2025-05-06 08:30:00')")
                 .arg(state)
                 .arg(QString::fromLatin1(author)));
    }

    JournalOrder order50() {
        // ASSERT macros cannot be used in a function that returns a value, so a missing row is
        // reported by EXPECT and a default order is returned instead of dereferencing an empty
        // optional.
        const std::optional<JournalOrder> order = readJournalOrder(dm->qOrders, 50);
        EXPECT_TRUE(order.has_value());
        return order.value_or(JournalOrder{});
    }

    OrderState stored() {
        TIBQuery& query = dm->q4;
        // The query object belongs to dm and is reused, so it is closed and its text cleared
        // before new SQL is added. Every call runs the select again and sees the current row.
        query.Close();
        query.SQL.Clear();
        query.SQL.Add(QStringLiteral(
            "select orState, orNeedSync, orDateInWork, orDateToStorage from orders where orId = 50"));
        query.Open();
        // The values fill OrderState by position, so the column order of the select and the member
        // order of the struct must change together.
        return {int(query.Fields(0).AsInteger()), int(query.Fields(1).AsInteger()),
                query.Fields(2).AsDateTime(), query.Fields(3).AsDateTime()};
    }

    TfrmChangeState* dialog() { return changeStateDialog(); }
};

// TEST_F creates its fixture without arguments, so the dealer role has to be fixed in a class of
// its own.
class DealerChangeStateTest : public ChangeStateTest {
protected:
    DealerChangeStateTest() : ChangeStateTest(FixtureRole::Dealer) {}
};

// Must equal the orDateToStorage literal that storeOrder50 inserts; the moves that leave the
// storage date alone are checked against it.
const QDateTime StorageDate(QDate(2025, 5, 6), QTime(8, 30));

TEST_F(ChangeStateTest, SupplierMovesWriteTheStateTheirDateAndTheSyncFlag) {
    struct Case {
        const char* name;
        int state;
        const char* author;
        StateMove move;
        // In this table the flag follows the author and not the move: rows by 25 expect 1, rows by
        // 11111111 expect 0.
        int wantState, wantSync;
        // Whether the move must stamp the current time: the work date for InWork moves, the
        // storage date for ToStorage. Where storageNow is false the inserted date must survive.
        bool inWorkNow, storageNow;
    };
    const Case cases[] = {
        {"own order into work", 3, "11111111", StateMove::InWork, 4, 0, true, false},
        {"dealer's order into work", 3, "25", StateMove::InWork, 4, 1, true, false},
        {"dealer's order rejected", 3, "25", StateMove::Reject, 7, 1, false, false},
        {"prepared own order into work", 2, "11111111", StateMove::InWork, 4, 0, true, false},
        {"own calculation prepared", 1, "11111111", StateMove::Prepare, 2, 0, false, false},
        {"into storage", 4, "25", StateMove::ToStorage, 5, 1, false, true},
        {"shipped keeps the storage date", 5, "11111111", StateMove::Ship, 6, 0, false, false},
    };
    for (const Case& c : cases) {
        storeOrder50(c.state, c.author);
        dialog()->prepareFor(order50(), true);
        // The choice is ticked explicitly because the preselected one need not be the case's move:
        // an order in state 3 opens with "into work" ticked, yet one case rejects it.
        dialog()->choice(c.move)->setChecked(true);
        // One second of slack keeps the comparison valid if the stored time loses its fraction: a
        // write at 10:00:00.7 kept as 10:00:00 would otherwise lie before a start taken at
        // 10:00:00.6.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        dialog()->bbOKClick();
        const OrderState after = stored();
        EXPECT_EQ(after.state, c.wantState) << c.name;
        EXPECT_EQ(after.needSync, c.wantSync) << c.name;
        // Both halves are needed: the column starts out null, and a valid date counts only if this
        // OK wrote it. Moves other than InWork must leave the whole expression false.
        EXPECT_EQ(after.inWork.isValid() && after.inWork >= before, c.inWorkNow) << c.name;
        if (c.storageNow) {
            EXPECT_GE(after.toStorage, before) << c.name;
        } else {
            EXPECT_EQ(after.toStorage, StorageDate) << c.name;
        }
        EXPECT_TRUE(environment->dialogs().texts().isEmpty()) << c.name;
        dm->IBTransaction.Commit(); // our write first, or the fixture's delete waits on it
        exec(QStringLiteral("delete from orders where orId = 50"));
    }
}

TEST_F(ChangeStateTest, OffersTheChoicesOfTheOrdersStateAndKeepsThemForAnUnknownState) {
    storeOrder50(3, "25");
    dialog()->prepareFor(order50(), true);
    EXPECT_TRUE(dialog()->rbOrderInWork->isChecked());
    EXPECT_TRUE(dialog()->rbRejectOrder->isEnabled());
    EXPECT_FALSE(dialog()->rbRejectOrder->isChecked());
    EXPECT_FALSE(dialog()->rbPrepareToSendOrder->isEnabled());

    // Only the copy's state name changes, the row stays in state 3. The same dialog was prepared
    // for state 3 just before, so finding the same choices again shows that an unknown name leaves
    // them untouched.
    JournalOrder unknown = order50();
    unknown.stateName = QStringLiteral("Архів");
    dialog()->prepareFor(unknown, true);
    EXPECT_TRUE(dialog()->rbOrderInWork->isChecked());
    EXPECT_TRUE(dialog()->rbRejectOrder->isEnabled());

    JournalOrder shipped = order50();
    shipped.stateName = QStringLiteral("Відвантажений");
    dialog()->prepareFor(shipped, true);
    // "Into work" is still ticked from the previous step, so a state without moves must clear the
    // tick as well as disable the buttons.
    for (StateMove move :
         {StateMove::Prepare, StateMove::Reject, StateMove::InWork, StateMove::ToStorage, StateMove::Ship}) {
        EXPECT_FALSE(dialog()->choice(move)->isEnabled()) << int(move);
        EXPECT_FALSE(dialog()->choice(move)->isChecked()) << int(move);
    }
}

TEST_F(ChangeStateTest, NothingIsWrittenWhenTheOrderMovedOnMeanwhile) {
    storeOrder50(3, "25");
    // State 3 preselects "into work", so the OK below would write state 4 if the change made
    // meanwhile went unnoticed.
    dialog()->prepareFor(order50(), true);
    // Another installation rejects the order while the dialog is open.
    exec(QStringLiteral("update orders set orState = 7 where orId = 50"));
    dialog()->bbOKClick();
    EXPECT_EQ(stored().state, 7);
    EXPECT_EQ(environment->dialogs().texts(), QStringList{StateChangedMeanwhileText});
    // The refusal still closes the dialog as accepted; callers cannot read from the result that
    // something was written.
    EXPECT_EQ(dialog()->result(), QDialog::Accepted);

    // Back in the state the dialog saw, but with the move no longer offered from there.
    exec(QStringLiteral("update orders set orState = 3 where orId = 50"));
    JournalOrder seen = order50();
    seen.stateName = QStringLiteral("Архів"); // the dialog keeps its last choices: in work
    dialog()->prepareFor(seen, true);
    // With the stored state renamed to the name the dialog was given, the order no longer looks
    // changed. What is left to refuse the move is that this state does not offer it.
    exec(QStringLiteral("update orderState set osname = 'Архів' where osId = 3"));
    dialog()->bbOKClick();
    EXPECT_EQ(stored().state, 3);
    // The texts accumulate over the test, so two means one message for each refused OK.
    EXPECT_EQ(environment->dialogs().texts().size(), 2);
}

TEST_F(DealerChangeStateTest, DealerPreparesItsOwnOrderForSendingAndCannotMoveAPreparedOne) {
    storeOrder50(1, "25");
    dialog()->prepareFor(order50(), false);
    ASSERT_TRUE(dialog()->rbPrepareToSendOrder->isChecked());
    dialog()->bbOKClick();
    EXPECT_EQ(stored().state, 2);
    // An order by 25 gets the flag here although it is the dealer's own, while the supplier's own
    // orders keep 0 in the table above.
    EXPECT_EQ(stored().needSync, 1);

    dialog()->prepareFor(order50(), false);
    for (StateMove move :
         {StateMove::Prepare, StateMove::Reject, StateMove::InWork, StateMove::ToStorage, StateMove::Ship})
        EXPECT_FALSE(dialog()->choice(move)->isEnabled()) << int(move);
    // A tick the dialog did not offer (as a stale dialog could hold) is refused by the check.
    dialog()->rbOrderInWork->setChecked(true);
    // The tick was forced on a disabled button, so OK has to check the move itself and cannot rely
    // on the buttons' state. The single message below also shows that the first, successful OK
    // raised none.
    dialog()->bbOKClick();
    EXPECT_EQ(stored().state, 2);
    EXPECT_EQ(environment->dialogs().texts(), QStringList{StateChangedMeanwhileText});
}

TEST_F(ChangeStateTest, CancelWritesNothing) {
    storeOrder50(4, "11111111");
    dialog()->prepareFor(order50(), true);
    // Goes through the button's real click, unlike the direct bbOKClick calls elsewhere, so the
    // button's connection is tested too.
    dialog()->bbcancel->click();
    EXPECT_EQ(stored().state, 4);
    EXPECT_EQ(dialog()->result(), QDialog::Rejected);
}

} // namespace
