// The client and group cards and the discount windows on a fixture database: what each mode
// shows and stores, codes taken at saving, the group looked up among groups, the dealer's card,
// the current discounts, the discount entry refreshing its card, the client list asking its cards
// before it closes, and the discount overview of the order window.
#include "catalogue/window/NewClient.h"
#include "catalogue/NewClientRules.h"
#include "catalogue/window/ClientDiscounts.h"
#include "catalogue/window/Clients.h"
#include "catalogue/window/NewClientGroup.h"
#include "catalogue/window/NewDiscount.h"
#include "catalogue/window/StringGrid.h"
#include "shell/RecordSave.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"
#include "tests/catalogue/KitsFixture.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include "tests/catalogue/TestText.h"
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Qt carries out deleteLater only when an event loop gets to it, and these tests run none. Without
// this call a closed window would still exist and the checks for a null QPointer would fail.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every client as "cId|cName|cAdress|cPhone|cMobile|cEmail|cDetail|cIsGroup|cGroup", by cId.
QStringList clients() {
    // The query object is shared with resetClientRows, and Add appends to the text already there,
    // so each user must clear the SQL first.
    TIBQuery& query = dm->q4;
    query.SQL.Clear();
    query.SQL.Add(s("select cId, cName, cAdress, cPhone, cMobile, cEmail, cDetail, cIsGroup, cGroup"
                    " from clients order by cId"));
    query.Open();
    QStringList result;
    for (query.First(); !query.Eof(); query.Next()) {
        QStringList fields;
        // A NULL column comes out as empty text. The group 5, inserted with only a name, therefore
        // reads "5|Дилери||||||1|0", and these rows cannot tell NULL from an empty string.
        for (int i = 0; i < query.FieldCount(); ++i)
            fields.append(query.Fields(i).AsString());
        result.append(fields.join(QLatin1Char('|')));
    }
    return result;
}

// The discount grid's rows from row 1 as "number|product|discount".
QStringList grid(const TStringGrid* grid) {
    // Row 0 is left out, so index 0 of the result is grid row 1. The cell function takes the
    // column first and the row second.
    QStringList result;
    for (int row = 1; row < grid->RowCount(); ++row)
        result.append(grid->cell(0, row) + QLatin1Char('|') + grid->cell(1, row) + QLatin1Char('|') +
                      grid->cell(2, row));
    return result;
}

// Closes the window with the given answers queued; true when it closed.
bool closeWith(win::DialogRecorder& dialogs, QWidget* window, std::initializer_list<win::MsgButton> answers) {
    // The answers must be queued before the close, because the questions are asked while close()
    // runs. They are used in the order given.
    for (win::MsgButton answer : answers)
        dialogs.answer(answer);
    // A window inside an MDI area is closed through its frame; a card opened without an area has
    // none and is closed directly. The result is stored before the deletes are flushed, since the
    // window may be gone afterwards. Callers should hold it in a QPointer.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    const bool closed = frame ? frame->close() : window->close();
    flushDeletes();
    return closed;
}

// The fixture's row of client 3 in the format of clients(). Tests look for it to prove that a
// refused or discarded save left the record untouched.
const char* const Alpha = "3|Альфа|Суми|057-1|050-1|a@x.ua|Примітка|0|1";

// Groups 1 "Група Схід" and 5 "Дилери"; the client 2 also named "Дилери" at the top level; the
// client 3 "Альфа" in group 1 and 6 "Партнер" in group 5. Альфа's discounts: on 1 a back-dated
// row entered last, on 13 two rows at the same moment, none on 14. Runs on dm's own transaction,
// so a test may start again from these rows after a card stored something.
void resetClientRows() {
    // Code 4 is left free and the highest is 6. A new record is expected to get 7, so the gap is
    // not filled. Discounts are deleted before the clients whose codes they carry.
    const char* const statements[] = {
        "DELETE FROM orders",
        "DELETE FROM clientsDiscounts",
        "DELETE FROM clients",
        "INSERT INTO clients (cId, cName, cIsGroup, cGroup) VALUES (1, 'Група Схід', 1, 0)",
        "INSERT INTO clients (cId, cName, cIsGroup, cGroup) VALUES (2, 'Дилери', 0, 0)",
        "INSERT INTO clients (cId, cName, cAdress, cPhone, cMobile, cEmail, cDetail, cIsGroup, cGroup)"
        " VALUES (3, 'Альфа', 'Суми', '057-1', '050-1', 'a@x.ua', 'Примітка', 0, 1)",
        "INSERT INTO clients (cId, cName, cIsGroup, cGroup) VALUES (5, 'Дилери', 1, 0)",
        "INSERT INTO clients (cId, cName, cIsGroup, cGroup) VALUES (6, 'Партнер', 0, 5)",
        "INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2024-01-01', 3, 1, 5)",
        "INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2025-01-01', 3, 1, 7)",
        "INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2023-06-01', 3, 1, 9)",
        "INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2024-03-01 10:00', 3, 13, "
        "3)",
        "INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2024-03-01 10:00', 3, 13, "
        "4)",
        "INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2025-01-01', 6, 14, 20)",
    };
    TIBQuery& query = dm->q4;
    for (const char* statement : statements) {
        query.SQL.Clear();
        query.SQL.Add(s(statement));
        query.ExecSQL();
    }
}

// What the card must show for the rows above. Product 13 has 3 and 4 at the same moment and the
// one inserted second, 4, counts; product 14 has no row and shows 0; product 1 shows 7, because
// the date 2025-01-01 beats the 9 that was entered last but dated 2023-06-01. The lines do not
// follow the product codes: 13, 14, then 1.
const QStringList AlphaDiscounts = {s("1|Гаражні ворота Brevask|4"), s("2|Гаражні ворота Quelmo|0"),
                                    s("3|Ролета захисна|7")};

// Fixture for the supplier's cards. Tests open cards through open() or group, and a card that
// closes deletes itself, so the pointers are QPointers that turn null by themselves.
class NewClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        addProductRows(data.database());
        resetClientRows();
    }
    // Runs before the members are destroyed, so a card left open by a test goes while the data
    // module still exists. A card already closed has left a null pointer, and deleting null does
    // nothing.
    void TearDown() override {
        delete card.data();
        delete group.data();
        flushDeletes();
    }
    // Only the newest card is remembered. A test that opens several in a loop must close or delete
    // each one first, or TearDown would miss the earlier ones. The default source is client 3,
    // "Альфа", and it is passed for "new" as well, where the card must ignore it.
    TfrmNewClient* open(const char* mode, int source = 3) {
        card = new TfrmNewClient(QString::fromLatin1(mode), source);
        return card;
    }
    bool close(QWidget* window, std::initializer_list<win::MsgButton> answers) {
        return closeWith(env.dialogs(), window, answers);
    }

    // Members are built in this order and destroyed in reverse, so the data module goes before the
    // environment that records the dialogs.
    TestEnvironment env;
    DataModuleFixture data;
    QPointer<TfrmNewClient> card;
    QPointer<TfrmNewClientGroup> group;
};

// A new or copied card has no stored client yet, so its discount column is blank. That differs
// from the 0 an existing client shows for a product without a discount row.
TEST_F(NewClientTest, EachModeOpensWithItsRecordCodeAndCaption) {
    const struct {
        const char* mode;
        const char* caption;
        const char* code;
        const char* name;
        const char* group;
        bool editable;
        bool discountsEnabled;
        QStringList discounts;
    } cases[] = {
        {"new",
         "Відомості про контрагента: новий",
         "7",
         "",
         "",
         true,
         false,
         {s("1|Гаражні ворота Brevask|"), s("2|Гаражні ворота Quelmo|"), s("3|Ролета захисна|")}},
        {"edit", "Відомості про контрагента: Альфа", "3", "Альфа", "Група Схід", true, true, AlphaDiscounts},
        {"view", "Відомості про контрагента: Альфа", "3", "Альфа", "Група Схід", false, true, AlphaDiscounts},
        {"copy",
         "Відомості про контрагента: новий",
         "7",
         "Альфа",
         "Група Схід",
         true,
         false,
         {s("1|Гаражні ворота Brevask|"), s("2|Гаражні ворота Quelmo|"), s("3|Ролета захисна|")}},
    };
    for (const auto& c : cases) {
        open(c.mode);
        EXPECT_EQ(card->windowTitle(), s(c.caption)) << c.mode;
        EXPECT_EQ(card->edtClientID->text(), s(c.code)) << c.mode;
        // isEnabledTo looks at the widget and its parents below the card, so a disabled panel or
        // tab page counts too.
        EXPECT_FALSE(card->edtClientID->isEnabledTo(card)) << c.mode;
        EXPECT_EQ(card->edtName->text(), s(c.name)) << c.mode;
        EXPECT_EQ(card->cbClientGroup->currentText(), s(c.group)) << c.mode;
        // The fixture has five clients, but only the codes 1 and 5 are groups.
        EXPECT_EQ(card->cbClientGroup->count(), 2) << "the groups only";
        EXPECT_EQ(card->pnlGeneral->isEnabled(), c.editable) << c.mode;
        // In view mode the tab stays enabled so the discounts can be looked at, while the grid
        // itself is disabled. For new and copied cards the whole tab is disabled.
        EXPECT_EQ(card->sgClientsDiscount->isEnabledTo(card), c.discountsEnabled && c.editable) << c.mode;
        EXPECT_EQ(card->tsDiscounts->isEnabled(), c.discountsEnabled) << c.mode;
        EXPECT_EQ(grid(card->sgClientsDiscount), c.discounts) << c.mode;
        EXPECT_EQ(card->pcClients->count(), 3);
        // Filling the boxes at opening must not count as an edit, not even for a copy, which
        // starts with another client's data.
        EXPECT_FALSE(card->hasUnsavedEdits()) << c.mode;
        if (std::string(c.mode) != "new") {
            EXPECT_EQ(card->edtAdress->text(), s("Суми"));
            EXPECT_EQ(card->edtEmail->text(), s("a@x.ua"));
            EXPECT_EQ(card->mmDetail->toPlainText(), s("Примітка"));
        }
        // Deleting instead of closing asks no question and stores nothing, so the next mode finds
        // the same rows and again shows 7 as the next code.
        delete card.data();
    }
}

// A copy is stored on Yes although nothing was typed and it reports no unsaved edits. A view card
// given the same answer must leave the table as it was.
TEST_F(NewClientTest, EachModeStoresWhatTheCardHolds) {
    const QStringList before = clients();
    const struct {
        const char* mode;
        const char* name;    // typed over the name
        const char* group;   // typed into the group box
        QStringList changed; // rows that differ from the fixture, by position; the rest stays
        const char* added;
    } cases[] = {
        {"new", "Бета", "Дилери", {}, "7|Бета||||||0|5"},
        {"copy", nullptr, nullptr, {}, "7|Альфа|Суми|057-1|050-1|a@x.ua|Примітка|0|1"},
        {"edit", "Альфа-2", "", {s("3|Альфа-2|Суми|057-1|050-1|a@x.ua|Примітка|0|0")}, nullptr},
        {"view", nullptr, nullptr, {}, nullptr},
    };
    // The rows are put back for each mode. The copy gets code 7 again after the new client was
    // stored as 7 and removed, so the next code follows from the rows present.
    for (const auto& c : cases) {
        resetClientRows();
        open(c.mode);
        // A null name or group leaves the box as the card filled it, while "" is typed as empty
        // text. That is why the copy stays in group 1 and the edited client moves to group 0.
        if (c.name)
            card->edtName->setText(s(c.name));
        if (c.group)
            card->cbClientGroup->setEditText(s(c.group));
        ASSERT_TRUE(close(card, {win::mbYes})) << c.mode;
        EXPECT_TRUE(card.isNull());
        QStringList expected = before;
        // Finds the old row by its code and puts the new one in its place. For "3|Альфа-2|..." the
        // pattern is ^3\|.*, where the bar keeps 3 from matching a code such as 30. The trailing
        // .* is needed because indexOf wants the whole string to match.
        for (const QString& row : c.changed)
            expected[expected.indexOf(QRegularExpression(
                QLatin1Char('^') + row.section(QLatin1Char('|'), 0, 0) + QStringLiteral("\\|.*")))] = row;
        // Appending is enough, because clients() sorts by code and 7 is the highest.
        if (c.added)
            expected.append(s(c.added));
        EXPECT_EQ(clients(), expected) << c.mode;
    }
    // The first recorded message belongs to the first case, "new".
    EXPECT_EQ(env.dialogs().messages().first().text, s("Зберегти нового контрагента?"));
    EXPECT_EQ(env.dialogs().messages().first().buttons, win::mbYes | win::mbNo | win::mbCancel);
}

// "Дилери" is both client 2 and group 5, so a lookup by name alone could find the client; it must
// give 5. "Партнер" exists only as a client and gives 0, the same as an unknown name or an empty
// box.
TEST_F(NewClientTest, TheGroupBoxTextNamesAGroupNeverAClient) {
    const struct {
        const char* text;
        const char* group;
    } cases[] = {{"Дилери", "5"}, {"Група Схід", "1"}, {"Партнер", "0"}, {"Немає такої", "0"}, {"", "0"}};
    for (const auto& c : cases) {
        // Client 3 must start in group 1 again, or a 0 stored by one case could pass for the
        // result of the next.
        resetClientRows();
        open("edit");
        card->cbClientGroup->setEditText(s(c.text));
        ASSERT_TRUE(close(card, {win::mbYes}));
        EXPECT_EQ(firstValue(s("select cGroup from clients where cId = 3")), s(c.group)) << c.text;
    }
}

// One card goes through all three answers, so the order matters: Cancel keeps it open, Yes is
// refused because only the phone was typed, and No finally closes it. The count of 5 is the
// fixture's own rows.
TEST_F(NewClientTest, CancelKeepsTheCardNoDiscardsAndAMissingNameIsRefused) {
    open("new");
    card->edtPhone->setText(s("044"));
    EXPECT_TRUE(card->hasUnsavedEdits());
    EXPECT_FALSE(close(card, {win::mbCancel}));
    EXPECT_FALSE(close(card, {win::mbYes}));
    EXPECT_EQ(env.dialogs().texts().last(), s("Ви не ввели найменування контрагента!"));
    EXPECT_FALSE(card.isNull());
    EXPECT_TRUE(close(card, {win::mbNo}));
    EXPECT_TRUE(card.isNull());
    EXPECT_EQ(countRows(s("select cId from clients")), 5);
}

// The code shown on a new card is only a preview; the real one is taken at saving. Three open
// cards all show 7 and get 7, 8 and 9 in the order they are closed. The group is saved between the
// two clients to show that both kinds share one numbering.
TEST_F(NewClientTest, CardsOpenedTogetherEachStoreARowOfTheirOwn) {
    QPointer<TfrmNewClient> first = new TfrmNewClient(s("new"), 0);
    QPointer<TfrmNewClient> copy = new TfrmNewClient(s("copy"), 3);
    group = new TfrmNewClientGroup(s("new"), 0);
    for (QLineEdit* code : {first->edtClientID, copy->edtClientID, group->edtClientID})
        EXPECT_EQ(code->text(), s("7")) << "each shows the next code";
    std::vector<int> inserted;
    for (QObject* window : {static_cast<QObject*>(first), static_cast<QObject*>(copy)})
        QObject::connect(qobject_cast<TfrmNewClient*>(window), &TfrmNewClient::inserted,
                         [&](int code) { inserted.push_back(code); });
    QObject::connect(group, &TfrmNewClientGroup::inserted, [&](int code) { inserted.push_back(code); });
    first->edtName->setText(s("Перший"));
    group->edtName->setText(s("Нова група"));
    ASSERT_TRUE(close(first, {win::mbYes}));
    ASSERT_TRUE(close(group, {win::mbYes}));
    ASSERT_TRUE(close(copy, {win::mbYes}));
    EXPECT_EQ(inserted, (std::vector<int>{7, 8, 9}));
    const QStringList all = clients();
    // The copy was opened before the other two rows existed, yet it is stored last, with the
    // details and group of client 3.
    EXPECT_EQ(all.mid(all.size() - 3), (QStringList{s("7|Перший||||||0|0"), s("8|Нова група||||||1|0"),
                                                    s("9|Альфа|Суми|057-1|050-1|a@x.ua|Примітка|0|1")}));
    EXPECT_TRUE(all.contains(s(Alpha))) << "the copied client stays as it was";
}

TEST_F(NewClientTest, AFailedWriteIsToldAndKeepsTheCardOpen) {
    dm->IBTransaction.Commit();
    dm->db.dropPreparedStatements(); // none holds the table while the trigger is made
    // The trigger refuses updates of clients only. The edit's save therefore fails inside the
    // database, after the card's own checks have passed.
    data.database().exec({s("create exception clientRefused 'refused'"),
                          s("create trigger refuseClient for clients before update as"
                            " begin exception clientRefused; end")});
    open("edit");
    card->edtName->setText(s("Альфа-2"));
    EXPECT_FALSE(close(card, {win::mbYes}));
    EXPECT_EQ(env.dialogs().texts().last(), s("Помилка при записі контрагента в базу даних!"));
    EXPECT_FALSE(card.isNull());
    EXPECT_EQ(card->edtName->text(), s("Альфа-2"));
    EXPECT_TRUE(clients().contains(s(Alpha)));
}

// Each case types into one field of a fresh edit card, is refused on Yes, and is then discarded
// with No so that the next case can open its own card.
TEST_F(NewClientTest, TextsTheColumnsCannotHoldAreRefusedNamingTheField) {
    const struct {
        const char* name;
        // A member pointer lets one loop reach different line edits. The note is a QPlainTextEdit
        // and does not fit this type, so nullptr stands for it.
        QLineEdit* TfrmNewClient::*box; // nullptr: the note
        QString typed;
        const char* refusal;
    } cases[] = {
        {"emoji in the name", &TfrmNewClient::edtName, s("Альфа 😀"),
         "Поле «Найменування» містить символи, яких не можна записати в базу даних."},
        {"Chinese in the address", &TfrmNewClient::edtAdress, s("北京"),
         "Поле «Адреса» містить символи, яких не можна записати в базу даних."},
        {"a note of 1001 characters", nullptr, QString(1001, QLatin1Char('n')),
         "Поле «Примітки» задовге: не більше 1000 символів."},
        {"a name of blanks", &TfrmNewClient::edtName, s("   "), "Ви не ввели найменування контрагента!"},
    };
    for (const auto& c : cases) {
        open("edit");
        if (c.box)
            (card->*c.box)->setText(c.typed);
        else
            card->mmDetail->setPlainText(c.typed);
        EXPECT_FALSE(close(card, {win::mbYes})) << c.name;
        EXPECT_EQ(env.dialogs().texts().last(), s(c.refusal)) << c.name;
        EXPECT_FALSE(card.isNull()) << c.name;
        EXPECT_TRUE(close(card, {win::mbNo})) << c.name;
        EXPECT_TRUE(clients().contains(s(Alpha))) << c.name;
    }
    // A box takes no more than its column.
    open("edit");
    // The box cuts 60 characters to 50 even when the text is set by the program, so this save
    // succeeds. The note box let all 1001 characters in, and its length is refused only at saving.
    card->edtMobile->setText(QString(60, QLatin1Char('5')));
    EXPECT_EQ(card->edtMobile->text().size(), 50);
    ASSERT_TRUE(close(card, {win::mbYes}));
    EXPECT_EQ(firstValue(s("select cMobile from clients where cId = 3")), QString(50, QLatin1Char('5')));
}

// The two seats change different fields, the phone and the name, and the later save is still
// refused. A change anywhere in the record counts, and nothing is merged.
TEST_F(NewClientTest, AnEditOfAClientAnotherSeatChangedMeanwhileWritesNothingAndKeepsTheCard) {
    dm->IBTransaction.Commit(); // the fixture rows, for the other seat to see
    // The card must be opened before the other seat saves, so that it holds the old phone 057-1.
    open("edit");
    OtherSeat other(data);
    // The body runs as the other seat, with a card of its own on the same client. A failed ASSERT
    // in the lambda leaves only the lambda, not the test.
    other.as([&] {
        auto* theirs = new TfrmNewClient(s("edit"), 3);
        theirs->edtPhone->setText(s("099"));
        ASSERT_TRUE(closeWith(env.dialogs(), theirs, {win::mbYes}));
    });
    const char* const theirs = "3|Альфа|Суми|099|050-1|a@x.ua|Примітка|0|1";
    card->edtName->setText(s("Альфа-2"));
    EXPECT_FALSE(close(card, {win::mbYes}));
    EXPECT_EQ(env.dialogs().texts().last(), RecordChangedText);
    ASSERT_FALSE(card.isNull());
    EXPECT_EQ(card->edtName->text(), s("Альфа-2")) << "what was typed stays";
    EXPECT_TRUE(clients().contains(s(theirs)));

    // A card opened after the other seat's save stores its edit.
    EXPECT_TRUE(close(card, {win::mbNo}));
    // The new card reads the phone 099 from the other seat's save, so the stored row has both
    // changes.
    open("edit");
    card->edtName->setText(s("Альфа-2"));
    ASSERT_TRUE(close(card, {win::mbYes}));
    EXPECT_TRUE(clients().contains(s("3|Альфа-2|Суми|099|050-1|a@x.ua|Примітка|0|1")));

    // The same for a group card.
    QPointer<TfrmNewClientGroup> mine = new TfrmNewClientGroup(s("edit"), 1);
    // The group card follows the same order: mine is opened first, then the other seat renames the
    // group.
    other.as([&] {
        auto* their = new TfrmNewClientGroup(s("edit"), 1);
        their->edtName->setText(s("Група Захід"));
        ASSERT_TRUE(closeWith(env.dialogs(), their, {win::mbYes}));
    });
    mine->edtName->setText(s("Група Південь"));
    EXPECT_FALSE(closeWith(env.dialogs(), mine, {win::mbYes}));
    EXPECT_EQ(env.dialogs().texts().last(), RecordChangedText);
    EXPECT_EQ(firstValue(s("select cName from clients where cId = 1")), s("Група Захід"));
    // This card is not one of the fixture's pointers, so TearDown would not free it. Deleting it
    // also skips the question about the typed name.
    delete mine.data();
}

// A card closes only once its row is committed; a save that met a lost connection keeps the card
// with what was typed, the data module offers to connect again, and the next save works.
TEST_F(NewClientTest, ACardClosesOnlyCommittedAndSavesAgainAfterAReconnect) {
    dm->IBTransaction.Commit();
    OtherSeat other(data);
    // Reads the name as the other seat, which does not see what this seat has not committed. A new
    // value here proves the commit.
    const auto seenByOtherSeat = [&other] {
        QString name;
        other.as([&name] { name = firstValue(s("select cName from clients where cId = 3")); });
        return name;
    };
    open("edit");
    card->edtName->setText(s("Альфа-2"));
    ASSERT_TRUE(close(card, {win::mbYes}));
    EXPECT_EQ(seenByOtherSeat(), s("Альфа-2")) << "committed when the card closed";

    open("edit");
    card->edtName->setText(s("Альфа-3"));
    other.killAttachmentOf(data.module());
    // The answers are used in order: the first Yes stores the card, the second accepts the offer
    // to connect again.
    EXPECT_FALSE(close(card, {win::mbYes, win::mbYes})); // store it; connect again
    const QStringList shown = env.dialogs().texts();
    ASSERT_GE(shown.size(), 2);
    // The message about the connection comes first and the card's own failure message after it.
    // The size check above keeps the index from going below zero.
    EXPECT_EQ(shown[shown.size() - 2], ConnectionLostText);
    EXPECT_EQ(shown.last(), s("Помилка при записі контрагента в базу даних!"));
    ASSERT_FALSE(card.isNull());
    EXPECT_EQ(card->edtName->text(), s("Альфа-3"));
    // The connection is back, but the failed save is not repeated by itself. The card keeps
    // "Альфа-3" and must be closed with Yes once more.
    EXPECT_TRUE(dm->db.Connected());
    ASSERT_TRUE(close(card, {win::mbYes}));
    EXPECT_EQ(seenByOtherSeat(), s("Альфа-3"));
}

// Groups live in the same table as clients, marked by 1 in the column before last, and take their
// codes from the same numbering. In the "view" case the stored row is simply the fixture's row,
// unchanged.
TEST_F(NewClientTest, GroupCardModesShowAndStoreTheGroup) {
    const struct {
        const char* mode;
        int source;
        const char* caption;
        const char* code;
        const char* typed;
        const char* stored; // the row that holds the name afterwards
    } cases[] = {
        {"new", 0, "Відомості про групу контрагента: Нова група", "7", "Захід", "7|Захід||||||1|0"},
        {"edit", 5, "Відомості про групу контрагента: Дилери", "5", "Дилери-2", "5|Дилери-2||||||1|0"},
        {"copy", 5, "Відомості про групу контрагента: Дилери", "7", nullptr, "7|Дилери||||||1|0"},
        {"view", 5, "Відомості про групу контрагента: Дилери", "5", nullptr, "5|Дилери||||||1|0"},
    };
    for (const auto& c : cases) {
        resetClientRows();
        group = new TfrmNewClientGroup(QString::fromLatin1(c.mode), c.source);
        EXPECT_EQ(group->windowTitle(), s(c.caption)) << c.mode;
        EXPECT_EQ(group->edtClientID->text(), s(c.code)) << c.mode;
        EXPECT_FALSE(group->edtClientID->isEnabled());
        EXPECT_EQ(group->edtName->isEnabled(), std::string(c.mode) != "view") << c.mode;
        EXPECT_EQ(group->size(), QSize(520, 150));
        if (c.typed)
            group->edtName->setText(s(c.typed));
        ASSERT_TRUE(close(group, {win::mbYes})) << c.mode;
        EXPECT_TRUE(clients().contains(s(c.stored))) << c.mode;
        // New and copy add a row to the five of the fixture; edit and view do not.
        EXPECT_EQ(clients().size(), std::string(c.mode) == "new" || std::string(c.mode) == "copy" ? 6 : 5);
    }
    // The loop's last card has closed and deleted itself, so the pointer is free for this one. Its
    // refused save leaves it open, and TearDown deletes it.
    group = new TfrmNewClientGroup(s("new"), 0);
    EXPECT_FALSE(close(group, {win::mbYes}));
    EXPECT_EQ(env.dialogs().texts().last(), s("Ви не ввели найменування групи контрагентів!"));
    EXPECT_EQ(env.dialogs().messages().first().text, s("Зберегти нову групу контрагентів?"));
}

// The discount grid takes the column first in setCurrentCell, as in cell: (1, 2) is the product
// name in row 2, and (2, 2) is the discount of the same product.
TEST_F(NewClientTest, TheDiscountEntryStoresForTheCardsClientAndRefreshesTheCard) {
    open("edit");
    card->sgClientsDiscount->setCurrentCell(1, 2);
    EXPECT_EQ(card->sgClientsDiscountDblClick(), nullptr) << "only the discount column";
    card->sgClientsDiscount->setCurrentCell(2, 2);
    QPointer<TfrmNewDiscount> entry = card->sgClientsDiscountDblClick();
    ASSERT_FALSE(entry.isNull());
    EXPECT_EQ(entry->windowTitle(), s("Нова знижка на Гаражні ворота Quelmo для Альфа"));
    EXPECT_EQ(entry->lblTitle->text(), entry->windowTitle());
    EXPECT_EQ(entry->parentWidget(), card.data()) << "owned by the card";
    EXPECT_EQ(entry->size(), QSize(380, 160));

    // The checks run in the window's own save: first an empty box, then 123, which is out of
    // range. Both keep the entry open, so the same window can store 12.
    EXPECT_FALSE(close(entry, {win::mbYes}));
    EXPECT_EQ(env.dialogs().texts().last(), s("Ви не ввели знижку!"));
    entry->edtDiscount->setText(s("123")); // pasted past the key filter
    EXPECT_FALSE(close(entry, {win::mbYes}));
    EXPECT_EQ(env.dialogs().texts().last(), DiscountOutOfRangeText);
    entry->edtDiscount->setText(s("12"));
    ASSERT_TRUE(close(entry, {win::mbYes}));
    // Index 1 is grid row 2, the product with code 14, which had no discount before.
    EXPECT_EQ(grid(card->sgClientsDiscount)[1], s("2|Гаражні ворота Quelmo|12")) << "the card is refreshed";
    EXPECT_EQ(
        countRows(s("select cdID from clientsDiscounts where cdCid = 3 and cdPrId = 14 and cdDiscount = 12")),
        1);

    // A back-dated entry on "Ролета захисна" does not replace the current one, nor hide it.
    card->sgClientsDiscount->setCurrentCell(2, 3);
    entry = card->sgClientsDiscountDblClick();
    // The date lies before the 2025-01-01 of the current discount, so the grid must go on showing
    // 7 although 30 is entered later.
    entry->dtpDate->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
    entry->edtDiscount->setText(s("30"));
    ASSERT_TRUE(close(entry, {win::mbYes}));
    EXPECT_EQ(grid(card->sgClientsDiscount)[2], s("3|Ролета захисна|7"));
    // The first ten characters are the date; the time after it is cut off.
    EXPECT_EQ(firstValue(s("select cdDate from clientsDiscounts where cdDiscount = 30")).left(10),
              s("01.01.2020"));

    // No stores nothing; the card's own entry windows go with it.
    card->sgClientsDiscount->setCurrentCell(2, 1);
    entry = card->sgClientsDiscountDblClick();
    entry->edtDiscount->setText(s("40"));
    ASSERT_TRUE(close(entry, {win::mbNo}));
    // A second entry is left open on purpose. The card is its parent, so deleting the card must
    // delete it too.
    entry = card->sgClientsDiscountDblClick();
    delete card.data();
    EXPECT_TRUE(entry.isNull());
    EXPECT_EQ(countRows(s("select cdID from clientsDiscounts where cdDiscount = 40")), 0);
}

// A view card has its grid disabled, and a new or copied card has no stored client a discount
// could belong to. The call must return nullptr even with the cursor on the discount column.
TEST_F(NewClientTest, ViewAndNewCardsOpenNoDiscountEntry) {
    for (const char* mode : {"view", "new", "copy"}) {
        open(mode);
        card->sgClientsDiscount->setCurrentCell(2, 1);
        EXPECT_EQ(card->sgClientsDiscountDblClick(), nullptr) << mode;
        delete card.data();
    }
}

TEST_F(NewClientTest, ClosingTheListAsksTheCardsThatHoldEdits) {
    QMdiArea area;
    area.show();
    // The area is a local object while the setting outlives the test, so it is taken back at the
    // end, before the area is destroyed.
    setMdiArea(&area);
    installClientCards();
    QPointer<TfrmClients> list = createClientList();
    // In the client list the first number is the row, counted from 0, unlike in the discount grid.
    // Rows 0 and 1 are the groups, so row 2 is client 2.
    list->sgClients->setCurrentCell(2, 2); // the client 2, after the two groups
    list->paView->trigger();               // a card without edits
    list->paEdit->trigger();               // restored: the same caption
    list->paNewGroup->trigger();
    // View and edit of the same client share a caption and so one window. With the new group that
    // makes two cards, not three.
    ASSERT_EQ(list->cards().size(), 2);
    auto* newGroup = qobject_cast<TfrmNewClientGroup*>(list->cards()[1]);
    ASSERT_NE(newGroup, nullptr);
    newGroup->edtName->setText(s("Південь"));

    // Cancel on one card stops the closing of the whole list, and the card without edits stays
    // open as well.
    EXPECT_FALSE(close(list, {win::mbCancel}));
    EXPECT_EQ(env.dialogs().texts(), QStringList{s("Зберегти нову групу контрагентів?")})
        << "only the edited card";
    EXPECT_EQ(list->cards().size(), 2);

    EXPECT_TRUE(close(list, {win::mbYes}));
    flushDeletes();
    EXPECT_TRUE(list.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty()) << "the clean card goes with the list";
    // One question for each of the two attempts; the clean card is never asked about.
    EXPECT_EQ(env.dialogs().texts().size(), 2);
    EXPECT_TRUE(clients().contains(s("7|Південь||||||1|0")));
    // The hook is static and would reach into the following tests if it stayed set.
    TfrmClients::openClientCard = nullptr;
    setMdiArea(nullptr);
}

// A card keeps the client it was opened for, whatever the list selects later.
TEST_F(NewClientTest, TheListOpensCardsForItsSelectionAndSelectsANewRow) {
    installClientCards();
    // The group is chosen before the list is made, so the list opens inside group 1: row 0 is the
    // group itself and row 1 is client 3.
    setCurrentClientGroup(1);
    QPointer<TfrmClients> list = new TfrmClients;
    list->show();
    list->sgClients->setCurrentCell(1, 2); // Альфа, after the group's own row
    ASSERT_EQ(list->selectedCode(), s("3"));
    list->paEdit->trigger();
    ASSERT_EQ(list->cards().size(), 1);
    auto* edited = qobject_cast<TfrmNewClient*>(list->cards()[0]);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->mode(), CardMode::Edit);
    // The selection moves to the group's own row. Had the save followed the selection, the phone
    // would land on client 1, which the second check below rules out.
    list->sgClients->setCurrentCell(0, 2); // the list moves on
    edited->edtPhone->setText(s("057-9"));
    ASSERT_TRUE(close(edited, {win::mbYes}));
    EXPECT_EQ(firstValue(s("select cPhone from clients where cId = 3")), s("057-9"));
    EXPECT_EQ(firstValue(s("select cPhone from clients where cId = 1")), QString());

    list->paNew->trigger();
    auto* created = qobject_cast<TfrmNewClient*>(list->cards().last());
    ASSERT_NE(created, nullptr);
    created->edtName->setText(s("Гамма"));
    ASSERT_TRUE(close(created, {win::mbYes}));
    // Saving the new card makes the list select its row, found by the code 7 given at saving.
    EXPECT_EQ(list->selectedCode(), s("7"));
    delete list.data();
    TfrmClients::openClientCard = nullptr;
    // The current group also outlives the test, so it is set back to the top level.
    setCurrentClientGroup(0);
}

// The overview is found by client code, not by a window title. The open card with a similar
// caption must neither be taken for it nor replaced, so the area holds two windows.
TEST_F(NewClientTest, TheOverviewShowsTheDiscountsOfTheClientByCode) {
    QMdiArea area;
    area.show();
    setMdiArea(&area);
    open("edit"); // a client card under the caption the order window once looked for
    card->setWindowTitle(s("Відомості про контрагента: Альфа"));
    area.addSubWindow(card)->show();
    // The opener stands in for the order window. It is held by a unique_ptr so that the test can
    // destroy it early and see the overviews go with it.
    auto opener = std::make_unique<QWidget>();

    QPointer<TfrmClientDiscounts> overview = openClientDiscounts(opener.get(), 3);
    ASSERT_FALSE(overview.isNull());
    EXPECT_EQ(overview->windowTitle(), s("Відомості про контрагента"));
    EXPECT_EQ(overview->size(), QSize(400, 250));
    EXPECT_EQ(grid(overview->sgClientsDiscount), AlphaDiscounts);
    EXPECT_EQ(area.subWindowList().size(), 2);

    data.database().exec(s(
        "INSERT INTO clientsDiscounts (cdDate, cdCid, cdPrId, cdDiscount) VALUES ('2026-01-01', 3, 14, 11)"));
    // Asking again for the same client returns the same window, but its rows are read anew:
    // product 14 changes from 0 to 11.
    EXPECT_EQ(openClientDiscounts(opener.get(), 3), overview.data()) << "the open overview, read again";
    EXPECT_EQ(grid(overview->sgClientsDiscount)[1], s("2|Гаражні ворота Quelmo|11"));

    // No client has the code 99. It still gets a window of its own, with every product at 0.
    QPointer<TfrmClientDiscounts> other = openClientDiscounts(opener.get(), 99);
    EXPECT_NE(other.data(), overview.data());
    EXPECT_EQ(grid(other->sgClientsDiscount),
              (QStringList{s("1|Гаражні ворота Brevask|0"), s("2|Гаражні ворота Quelmo|0"),
                           s("3|Ролета захисна|0")}));
    opener.reset();
    flushDeletes();
    EXPECT_TRUE(overview.isNull()) << "freed with the order window";
    EXPECT_TRUE(other.isNull());
    // The card sits in the local area, so it is deleted here, while the area still exists.
    delete card.data();
    setMdiArea(nullptr);
}

// The role is fixed when the data module fixture is built, so the dealer needs a test class of its
// own.
class DealerClientCardTest : public ::testing::Test {
protected:
    TestEnvironment env;
    DataModuleFixture data{FixtureRole::Dealer};
};

TEST_F(DealerClientCardTest, TheDealersCardHasOnlyTheGeneralTab) {
    ASSERT_FALSE(IsSupplierFirm());
    // The card lives on the stack and is never closed, so no question is asked and it is destroyed
    // at the end of the test.
    TfrmNewClient dealerCard(s("edit"), 2);
    EXPECT_TRUE(dealerCard.pcClients->isTabVisible(0));
    // The tabs are hidden, not removed, so the page indexes 0 to 2 stay the same as on the
    // supplier's card.
    EXPECT_FALSE(dealerCard.pcClients->isTabVisible(1));
    EXPECT_FALSE(dealerCard.pcClients->isTabVisible(2));
    // This cell would hold the first product's name. Being empty, it shows that the grid was not
    // filled at all, not merely hidden.
    EXPECT_EQ(dealerCard.sgClientsDiscount->cell(1, 1), QString()) << "no discounts read";
}

} // namespace
