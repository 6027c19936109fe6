// The message list and card on a supplier's and a dealer's database: written, listed, read,
// edited and marked for sending.
#include "catalogue/window/StringGrid.h"
#include "exchange/window/InfoMessages.h"
#include "exchange/window/NewMessage.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestText.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The -1 defaults stand for "no such row": stored() returns them untouched when the id is not in
// the table, so a test that expects a state of -1 checks that nothing was saved.
struct StoredMessage {
    QString title;
    int state = -1;
    int needToSend = -1;
};

// Starts each test from an empty message table. The role given to the constructor decides whether
// the database is a supplier's or a dealer's, and supplier is the default.
class MessagesTest : public ::testing::Test {
protected:
    explicit MessagesTest(FixtureRole role = FixtureRole::Supplier) : data(role) {
        data.database().exec(QStringLiteral("DELETE FROM messages"));
    }

    void addMessage(int id, const char* title, int state, int needToSend) {
        // The title goes into the statement text itself, so it must hold no apostrophe and no
        // place mark such as %3, which a later arg() would fill. The fixed date is the one the
        // editing test expects to see on the card.
        data.database().exec(
            QStringLiteral("INSERT INTO messages (msgID, msgDate, msgTitle, msgDetail, msgState, "
                           "msgNeedToSend, msgRecipient) VALUES (%1, '2026-12-01', '%2', "
                           "'Text', %3, %4, 0)")
                .arg(id)
                .arg(u8(title))
                .arg(state)
                .arg(needToSend));
    }

    StoredMessage stored(int id) {
        // Borrows the data module's shared query, so a result still open on q4 is lost with this
        // call.
        TIBQuery& q = dm->q4;
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral("SELECT * FROM messages WHERE msgID=:id"));
        q.ParamByName(QStringLiteral("id")).AsInteger(id);
        q.Open();
        if (q.Eof())
            return {};
        return {q.FieldByName(QStringLiteral("msgTitle")).AsString(),
                int(q.FieldByName(QStringLiteral("msgState")).AsInteger()),
                int(q.FieldByName(QStringLiteral("msgNeedToSend")).AsInteger())};
    }

    void openList() {
        // The cast is unchecked and holds only while the factory makes a TfrmMessages. The test
        // owns the window from here on, and a second call would destroy the first list.
        list.reset(static_cast<TfrmMessages*>(createMessagesWindow()));
        list->show();
    }

    // The open card, or nullptr.
    TfrmNewMessage* card() {
        // Delivers the deferred deletions still waiting, since no event loop runs between a test's
        // steps. A card that was closed with deleteLater is destroyed here, so a raw pointer taken
        // earlier may dangle after this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QList<TfrmNewMessage*> cards = list->findChildren<TfrmNewMessage*>();
        for (TfrmNewMessage* each : cards) {
            // A card that was closed but still exists as a child of the list does not count as
            // open.
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order: the list window goes first, while the data module
    // and the environment it may still use are alive.
    TestEnvironment env;
    DataModuleFixture data;
    std::unique_ptr<TfrmMessages> list;
};

class DealerMessagesTest : public MessagesTest {
protected:
    DealerMessagesTest() : MessagesTest(FixtureRole::Dealer) {}
};

} // namespace

TEST_F(MessagesTest, NewMessageIsSavedMarkedForSendingAndListedFirst) {
    addMessage(3, "Old", 0, 0);
    openList();
    list->paNewClick();
    TfrmNewMessage* newCard = card();
    ASSERT_NE(newCard, nullptr);
    EXPECT_EQ(newCard->windowTitle(), u8("Інформаційне повідомлення: новий"));
    // The number is read before OK is pressed, because the card may be gone afterwards and the
    // saved row is looked up by it.
    const int id = newCard->edtId->text().toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(newCard->DateTimePicker->date(), QDate::currentDate());
    newCard->edtTitle->setText(u8("Нові ціни"));
    newCard->mmDetail->setPlainText(u8("З понеділка."));
    // The answer must be queued before the click, as the question comes up while the click is
    // still being handled.
    env.dialogs().answer(win::mbYes);
    newCard->bbOK->click();
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(env.dialogs().texts(), u8s({"Зберегти повідомлення?"}));
    const StoredMessage saved = stored(id);
    EXPECT_EQ(saved.title, u8("Нові ціни"));
    EXPECT_EQ(saved.state, 0);
    EXPECT_EQ(saved.needToSend, 1);

    list->FormActivate();
    // cell() takes the column first and then the row. Row 0 is not a message, so the first message
    // is in row 1.
    EXPECT_EQ(list->sgMessages->cell(0, 1), QString::number(id));
    EXPECT_EQ(list->sgMessages->cell(2, 1), u8("Нові ціни"));
    EXPECT_EQ(list->sgMessages->cell(2, 2), u8("Old"));
    EXPECT_EQ(list->nextNum(), 4);
}

TEST_F(MessagesTest, EditingSetsTheEditedStateAndKeepsTheSendMark) {
    addMessage(7, "Published", 0, 0);
    openList();
    list->sgMessages->setCurrentCell(2, 1);
    QTest::keyClick(list->sgMessages, Qt::Key_Return);
    TfrmNewMessage* editCard = card();
    ASSERT_NE(editCard, nullptr);
    EXPECT_EQ(editCard->windowTitle(), u8("Інформаційне повідомлення: Published"));
    EXPECT_EQ(editCard->DateTimePicker->date(), QDate(2026, 12, 1));
    EXPECT_TRUE(editCard->pnlGeneral->isEnabled());
    editCard->edtTitle->setText(u8("Corrected"));
    env.dialogs().answer(win::mbYes);
    // Closing the card leads to the same save question as OK, so the queued yes stores the new
    // title.
    editCard->close();
    const StoredMessage saved = stored(7);
    EXPECT_EQ(saved.title, u8("Corrected"));
    EXPECT_EQ(saved.state, 1);
    EXPECT_EQ(saved.needToSend, 0); // not published again
}

TEST_F(MessagesTest, ClosingAnswersDecideWhatHappens) {
    // Each case closes a new card with one answer. Cancel keeps it open, no drops it, and yes with
    // an empty title or text adds a second message and keeps it open. The database must stay
    // untouched in all four.
    struct Case {
        const char* name;
        win::MsgButton answer;
        const char* title;
        const char* text;
        bool staysOpen;
        QStringList shown;
    } cases[] = {
        {"cancel", win::mbCancel, "T", "D", true, u8s({"Зберегти повідомлення?"})},
        {"no", win::mbNo, "T", "D", false, u8s({"Зберегти повідомлення?"})},
        {"no title", win::mbYes, "", "D", true,
         u8s({"Зберегти повідомлення?", "Ви не ввели заголовок повідомлення!"})},
        {"no text", win::mbYes, "T", "", true,
         u8s({"Зберегти повідомлення?", "Ви не ввели текст повідомлення!"})},
    };
    openList();
    for (const Case& c : cases) {
        list->paNewClick();
        // A QPointer turns null once the card is destroyed, which can happen inside the card()
        // call below; the later test of newCard relies on that.
        QPointer<TfrmNewMessage> newCard = card();
        ASSERT_TRUE(newCard) << c.name;
        const int id = newCard->edtId->text().toInt();
        newCard->edtTitle->setText(u8(c.title));
        newCard->mmDetail->setPlainText(u8(c.text));
        // A recorder for this case alone, so the texts compared hold nothing from earlier cards.
        win::DialogRecorder answers;
        answers.answer(c.answer);
        newCard->close();
        EXPECT_EQ(card() != nullptr, c.staysOpen) << c.name;
        EXPECT_EQ(answers.texts(), c.shown) << c.name;
        EXPECT_EQ(stored(id).state, -1) << c.name; // nothing saved
        // A card that stayed open is dismissed with no, so the next case starts without one and
        // card() cannot return the wrong window.
        if (newCard) {
            win::DialogRecorder leave;
            leave.answer(win::mbNo);
            newCard->close();
        }
    }
    // The numbers drawn for unsaved cards are not handed out again.
    list->paNewClick();
    ASSERT_NE(card(), nullptr);
    const int last = card()->edtId->text().toInt();
    win::DialogRecorder leave;
    leave.answer(win::mbNo);
    // This card is closed unsaved as well, yet its number stays used: if it had 5, the next card
    // must show 6.
    card()->close();
    list->paNewClick();
    EXPECT_EQ(card()->edtId->text().toInt(), last + 1);
}

TEST_F(MessagesTest, FailedSaveKeepsTheCardOpenWithItsText) {
    // The trigger makes the database itself refuse the insert, so the failure comes after the
    // card's own checks have passed. The exception is created first because the trigger names it.
    data.database().exec({QStringLiteral("CREATE EXCEPTION no_messages 'messages are read only'"),
                          QStringLiteral("CREATE TRIGGER messages_refuse FOR messages BEFORE INSERT AS "
                                         "BEGIN EXCEPTION no_messages; END")});
    openList();
    list->paNewClick();
    TfrmNewMessage* newCard = card();
    ASSERT_NE(newCard, nullptr);
    newCard->edtTitle->setText(u8("Keep me"));
    newCard->mmDetail->setPlainText(u8("Long text"));
    env.dialogs().answer(win::mbYes);
    newCard->close();
    ASSERT_EQ(card(), newCard);
    EXPECT_EQ(newCard->mmDetail->toPlainText(), u8("Long text"));
    // Only the last text is compared, since the save question was recorded before it.
    EXPECT_EQ(env.dialogs().texts().last(), u8("Помилка при записі повідомлення в базу даних!"));
}

TEST_F(MessagesTest, EmptyListOffersOnlyANewMessage) {
    openList();
    // Without messages the grid still has its top row and one blank row. Return on that blank row
    // must open nothing, while Insert still opens a new card.
    EXPECT_EQ(list->sgMessages->RowCount(), 2);
    EXPECT_EQ(list->nextNum(), 1);
    EXPECT_FALSE(list->paEdit->isEnabled());
    EXPECT_FALSE(list->paView->isEnabled());
    EXPECT_TRUE(list->paNew->isEnabled());
    list->sgMessages->setCurrentCell(0, 1);
    QTest::keyClick(list->sgMessages, Qt::Key_Return);
    EXPECT_EQ(card(), nullptr);
    QTest::keyClick(list->sgMessages, Qt::Key_Insert);
    EXPECT_NE(card(), nullptr);
}

// The list is opened empty and the message added afterwards, so it is the refresh that has to
// enable viewing. Column 3 shows the stored state: 0 on arrival, and 1 once the card has been
// opened and closed.
TEST_F(DealerMessagesTest, DealerReadsMessagesAndTheListMarksThemRead) {
    openList();
    EXPECT_FALSE(list->paView->isEnabled());
    addMessage(12, "Imported", 0, 0);
    list->FormActivate(); // the refresh that first finds a message
    EXPECT_TRUE(list->paView->isEnabled());
    EXPECT_FALSE(list->paEdit->isEnabled());
    EXPECT_FALSE(list->paNew->isEnabled());
    QTest::keyClick(list->sgMessages, Qt::Key_Insert);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(list->sgMessages->cell(3, 1), QStringLiteral("0"));

    list->sgMessages->setCurrentCell(0, 1);
    QTest::keyClick(list->sgMessages, Qt::Key_Return);
    TfrmNewMessage* viewCard = card();
    ASSERT_NE(viewCard, nullptr);
    EXPECT_FALSE(viewCard->pnlGeneral->isEnabled());
    EXPECT_EQ(viewCard->edtTitle->text(), u8("Imported"));
    viewCard->close();
    EXPECT_EQ(card(), nullptr);
    EXPECT_TRUE(env.dialogs().texts().isEmpty()); // no question on a dealer
    EXPECT_EQ(stored(12).state, 1);
    // The grid is checked after another refresh, which brings the changed state from the table
    // into the list.
    list->FormActivate();
    EXPECT_EQ(list->sgMessages->cell(3, 1), QStringLiteral("1"));
}

TEST_F(MessagesTest, ClosingTheListOnlyHidesIt) {
    openList();
    // The pointer would turn null if close() destroyed the window, which the test's unique_ptr
    // still owns. The timer has to keep running while the list is hidden.
    QPointer<TfrmMessages> kept(list.get());
    list->close();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(list->Timer->isActive());
}
