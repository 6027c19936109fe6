// The client list and picker on a fixture database: levels and groups, sorting, search,
// deletion and its guards, the picker handing its opener the client, the settings window's picker.
#include "catalogue/window/Clients.h"
#include "catalogue/ClientsRules.h"
#include "platform/win/Registry.h"
#include "shell/helpers.h"
#include "shell/window/Options.h"
#include "shell/window/Windows.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include "tests/catalogue/TestText.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Objects released with deleteLater() stay alive until an event loop handles their DeferredDelete
// event. No loop runs in these tests, so the events are dispatched here by hand.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The event goes straight to the widget and is handled before the call returns, so neither
// keyboard focus nor an event loop is needed and the result can be checked on the next line.
void press(QWidget* widget, int key, const QString& text = QString()) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &event);
}

// Sends one key press per character with key code 0, so the list can recognise the letter only by
// the event's text.
void type(QWidget* widget, const char* text) {
    for (const QChar c : s(text))
        press(widget, 0, QString(c));
}

// Codes in column 1, top to bottom.
QStringList codes(const TfrmClients& list) {
    QStringList result;
    // A cell without an item gives an empty string instead of being skipped, so the result has one
    // entry per grid row and an empty row can be told from no row.
    for (int r = 0; r < list.sgClients->rowCount(); ++r)
        result.append(list.sgClients->item(r, 1) ? list.sgClients->item(r, 1)->text() : QString());
    return result;
}

qint64 count(const QString& statement) {
    // Runs on the shared query q2 and replaces whatever statement it held. The result is read
    // without an end check, so the statement must return a row, as SELECT COUNT(*) does.
    TIBQuery& q = dm->q2;
    q.SQL.Clear();
    q.SQL.Add(statement);
    q.Open();
    q.First();
    return q.Fields(0).AsInteger();
}

class ClientsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current group lives outside the window and outlasts it, so each test sets it to the
        // top level before a list is opened.
        setCurrentClientGroup(0);
        // Rows that refer to clients are removed before the clients themselves. The new set has
        // groups 1 and 2 and clients 5 and 6 at the top level, and clients 3 and 4 inside group 1;
        // group 2 is empty. Row numbers in the tests follow from this layout.
        data.database().exec(QStringList{
            s("DELETE FROM orders"),
            s("DELETE FROM clientsDiscounts"),
            s("DELETE FROM clients"),
            s("INSERT INTO clients (cId, cName, cAdress, cIsGroup, cGroup) VALUES (1, 'Група Схід', "
              "'Харків', 1, 0)"),
            s("INSERT INTO clients (cId, cName, cAdress, cIsGroup, cGroup) VALUES (2, 'Група Захід', "
              "'Львів', 1, 0)"),
            s("INSERT INTO clients (cId, cName, cAdress, cPhone, cMobile, cIsGroup, cGroup)"
              " VALUES (3, 'Альфа', 'Суми', '057-1', '050-1', 0, 1)"),
            s("INSERT INTO clients (cId, cName, cAdress, cIsGroup, cGroup) VALUES (4, 'бета', 'Ізюм', 0, 1)"),
            s("INSERT INTO clients (cId, cName, cAdress, cIsGroup, cGroup) VALUES (5, 'Гамма', 'Бахмут', 0, "
              "0)"),
            s("INSERT INTO clients (cId, cName, cAdress, cIsGroup, cGroup) VALUES (6, 'Дельта', 'Авдіївка', "
              "0, 0)"),
        });
    }
    void TearDown() override {
        // The list goes first, while the data module still exists. Deleting through the QPointer
        // does nothing when the test has already closed the window. The static hooks are cleared
        // because tests store lambdas that hold references to their own local variables, which are
        // gone by now.
        delete list.data();
        flushDeletes();
        TfrmClients::openClientCard = nullptr;
        TfrmClients::openOrderClientName = nullptr;
        setCurrentClientGroup(0);
    }
    TfrmClients* openList() {
        list = new TfrmClients;
        list->show();
        return list;
    }
    // Column 2 holds the name, which is also the column the search moves to.
    void select(int row, int column = 2) { list->sgClients->setCurrentCell(row, column); }

    // Members are destroyed in reverse order, so the data module goes before the environment it
    // was built in.
    TestEnvironment env;
    DataModuleFixture data;
    QPointer<TfrmClients> list;
};

TEST_F(ClientsTest, ShowsTheTopLevelGroupsFirst) {
    openList();
    EXPECT_EQ(list->windowTitle(), s("Контрагенти"));
    EXPECT_EQ(list->size(), QSize(1000, 410));
    EXPECT_EQ(list->sgClients->horizontalHeaderItem(2)->text(), s("Найменування"));
    // Groups 1 and 2 come before clients 5 and 6. Clients 3 and 4 belong to group 1 and stay out
    // of the top level.
    EXPECT_EQ(codes(*list), (QStringList{s("1"), s("2"), s("5"), s("6")}));
    EXPECT_EQ(list->sgClients->item(0, 0)->data(Qt::UserRole).toString(), s("1"));
    EXPECT_FALSE(list->sgClients->item(0, 0)->icon().isNull()) << "the group glyph";
    EXPECT_TRUE(list->sgClients->item(2, 0)->icon().isNull());
    EXPECT_EQ(list->sgClients->item(2, 5)->text(), s("Бахмут"));
    // The highest cId in the fixture is 6, so the next free number is 7.
    EXPECT_EQ(list->nextNum(), 7);
}

TEST_F(ClientsTest, EnterWalksIntoAGroupAndBackAndTheNextListStartsThere) {
    openList();
    // Row 0 is group 1, so Enter changes the level instead of opening a card.
    select(0);
    press(list->sgClients, Qt::Key_Return);
    EXPECT_EQ(currentClientGroup(), 1);
    EXPECT_EQ(codes(*list), (QStringList{s("1"), s("3"), s("4")})) << "the group's own row first";

    auto second = std::make_unique<TfrmClients>();
    second->show();
    EXPECT_EQ(codes(*second), codes(*list)) << "a list opened later starts inside the group";
    // The second list is destroyed before the first one moves on, so only one window is left to
    // follow the change of group.
    second.reset();

    // Row 0 is now the group's own row. Enter on it finds its code equal to the current group and
    // returns to the top level.
    select(0);
    press(list->sgClients, Qt::Key_Return);
    EXPECT_EQ(currentClientGroup(), 0);
    EXPECT_EQ(codes(*list), (QStringList{s("1"), s("2"), s("5"), s("6")}));
}

TEST_F(ClientsTest, AnEmptyTableShowsOneEmptyRowAndItsCommandsDoNothing) {
    // The table is emptied before the list opens, so the list builds its empty state on its first
    // load.
    data.database().exec(s("DELETE FROM clients"));
    openList();
    EXPECT_EQ(list->sgClients->rowCount(), 1);
    EXPECT_EQ(codes(*list), QStringList{QString()});
    for (QAction* action :
         {list->paEdit, list->paView, list->paCopy, list->paDelete, list->paSort->menuAction()})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(list->paNew->isEnabled());
    bool cardOpened = false;
    // The hook records any attempt to open a card. It refers to a local variable, which is why
    // TearDown clears it.
    TfrmClients::openClientCard = [&](TfrmClients&, ClientCardKind, const QString&) { cardOpened = true; };
    select(0);
    press(list->sgClients, Qt::Key_Return);
    press(list->sgClients, Qt::Key_Delete);
    // The signal is emitted directly, so the double-click path is exercised without mouse events
    // or cell geometry.
    Q_EMIT list->sgClients->cellDoubleClicked(0, 2);
    EXPECT_FALSE(cardOpened);
    EXPECT_TRUE(env.dialogs().messages().isEmpty());
}

TEST_F(ClientsTest, HeaderDoubleClickSortsByCodeNameOrAddressAndRemembersIt) {
    openList();
    QHeaderView* header = list->sgClients->horizontalHeader();
    Q_EMIT header->sectionDoubleClicked(5); // "Адреса"
    EXPECT_EQ(win::readRegistryString(ClientsKey, SortTypeValue), s("SortByAdress"));
    // Groups sort among themselves first: "Львів" (2) before "Харків" (1). The clients follow:
    // "Авдіївка" (6) before "Бахмут" (5).
    EXPECT_EQ(codes(*list), (QStringList{s("2"), s("1"), s("6"), s("5")})) << "groups first, then by address";
    Q_EMIT header->sectionDoubleClicked(3); // "Телефон": nothing
    EXPECT_EQ(win::readRegistryString(ClientsKey, SortTypeValue), s("SortByAdress"));
    // The menu command and the header share the stored value. By name the order is "Група Захід"
    // (2), "Група Схід" (1), then "Гамма" (5), "Дельта" (6).
    list->paSortByName->trigger();
    EXPECT_EQ(win::readRegistryString(ClientsKey, SortTypeValue), s("SortByName"));
    EXPECT_EQ(codes(*list), (QStringList{s("2"), s("1"), s("5"), s("6")}));
}

TEST_F(ClientsTest, TypedLettersFindTheFirstNameInAnyCase) {
    // Starting inside group 1 gives three rows: the group's own at 0, "Альфа" at 1 and "бета" at
    // 2.
    setCurrentClientGroup(1);
    openList();
    select(0);
    type(list->sgClients, "БЕ");
    EXPECT_TRUE(list->edtSearch->isVisible());
    EXPECT_EQ(list->edtSearch->text(), s("БЕ"));
    EXPECT_EQ(list->sgClients->currentRow(), 2) << "бета";
    EXPECT_EQ(list->sgClients->currentColumn(), 2);
    type(list->sgClients, "Є"); // not a search key
    EXPECT_EQ(list->edtSearch->text(), s("БЕ"));
    type(list->sgClients, "Я"); // no name begins so: the selection stays
    EXPECT_EQ(list->sgClients->currentRow(), 2);
    // The unmatched "Я" was still added to the search text, making "БЕЯ", so three backspaces are
    // needed to empty it. Only then does "а" start a new search and find "Альфа".
    press(list->sgClients, Qt::Key_Backspace);
    press(list->sgClients, Qt::Key_Backspace);
    press(list->sgClients, Qt::Key_Backspace);
    type(list->sgClients, "а");
    EXPECT_EQ(list->sgClients->currentRow(), 1) << "Альфа";
}

TEST_F(ClientsTest, DeletionIsRefusedForAGroupWithMembersAndAClientWithOrders) {
    // Client 5 gets an order and so does group 1, which also has members. The group therefore
    // meets both reasons for refusal at once.
    data.database().exec(QStringList{
        s("INSERT INTO orders (orId, orClient) VALUES (1, 5)"),
        s("INSERT INTO orders (orId, orClient) VALUES (2, 1)"), // a group with members and an order
    });
    openList();
    struct Case {
        const char* name;
        int row;
        QStringList warnings;
    };
    const QString group = s("Видалити групу неможливо, так як існують пов’язані із нею контрагенти!");
    const QString orders = s("Видалити контрагента неможливо, так як існують пов’язані із ним документи!");
    // Warnings are listed in the order they appear. The group case shows that the check for orders
    // still runs after the check for members has refused.
    const Case cases[] = {
        {"group with members and an order", 0, {group, orders}},
        {"client with an order", 2, {orders}},
    };
    for (const Case& c : cases) {
        // A recorder for each case starts with no messages, so index 0 is the question and the
        // warnings follow it: three texts for the group, two for the client.
        win::DialogRecorder recorder;
        recorder.answer(win::mbYes);
        select(c.row);
        press(list->sgClients, Qt::Key_Delete);
        // This has to be an ASSERT, because the lines below index into the recorded messages.
        ASSERT_EQ(recorder.texts().size(), c.warnings.size() + 1) << c.name;
        EXPECT_EQ(recorder.messages()[0].text, s("Ви справді бажаєте видалити контрагента?"));
        EXPECT_EQ(recorder.messages()[0].buttons, win::mbYes | win::mbNo);
        EXPECT_EQ(recorder.texts().mid(1), c.warnings) << c.name;
    }
    // The answer was Yes in both cases, so the six clients remain only because of the guards.
    EXPECT_EQ(count(s("SELECT COUNT(*) FROM clients")), 6);
}

TEST_F(ClientsTest, DeletingAClientDeletesItsDiscountsToo) {
    // One discount belongs to client 6, who is deleted, and one to client 5, so a deletion that
    // reached too far would show in the total.
    data.database().exec(QStringList{
        s("INSERT INTO clientsDiscounts (cdID, cdDate, cdCid, cdPrId, cdDiscount) VALUES (1, '2024-01-01', "
          "6, 1, 5)"),
        s("INSERT INTO clientsDiscounts (cdID, cdDate, cdCid, cdPrId, cdDiscount) VALUES (2, '2024-01-01', "
          "5, 1, 7)"),
    });
    openList();
    select(3); // Дельта
    // The answer must be set before the key press, since the question is asked and answered while
    // the press is being handled.
    env.dialogs().answer(win::mbNo);
    press(list->sgClients, Qt::Key_Delete);
    EXPECT_EQ(count(s("SELECT COUNT(*) FROM clients WHERE cId = 6")), 1) << "No keeps the client";

    env.dialogs().answer(win::mbYes);
    select(3);
    press(list->sgClients, Qt::Key_Delete);
    EXPECT_EQ(count(s("SELECT COUNT(*) FROM clients WHERE cId = 6")), 0);
    // The first count shows that the client's discount went with the client. The total of 1 after
    // it shows that the deletion was limited to that client.
    EXPECT_EQ(count(s("SELECT COUNT(*) FROM clientsDiscounts WHERE cdCid = 6")), 0);
    EXPECT_EQ(count(s("SELECT COUNT(*) FROM clientsDiscounts")), 1) << "another client's discount stays";
    EXPECT_EQ(codes(*list), (QStringList{s("1"), s("2"), s("5")}));
}

TEST_F(ClientsTest, AClientWhoseCardIsOpenIsLocked) {
    QMdiArea area;
    setMdiArea(&area);
    // The card is a bare QWidget, so its title in the main window's area is the only thing that
    // ties it to client 5, "Гамма". A change of the caption's wording would break the lock.
    auto* card = new QWidget;
    card->setWindowTitle(s("Відомості про контрагента: Гамма"));
    area.addSubWindow(card)->show();
    openList();
    select(2);
    // Yes is answered, so the client survives because of the lock and not because of the reply.
    // The lock message is the last text, after the question.
    env.dialogs().answer(win::mbYes);
    press(list->sgClients, Qt::Key_Delete);
    EXPECT_EQ(env.dialogs().texts().last(), s("Запис заблокований!"));
    EXPECT_EQ(count(s("SELECT COUNT(*) FROM clients WHERE cId = 5")), 1);
    // The area is a local variable. The list is deleted and the global pointer cleared before it
    // goes out of scope, so neither is left pointing at a destroyed area.
    delete list.data();
    setMdiArea(nullptr);
}

TEST_F(ClientsTest, TheMenuListOpensTheCardOfAClientAndBringsAnOpenOneForward) {
    QMdiArea area;
    area.show();
    setMdiArea(&area);
    std::vector<std::pair<ClientCardKind, QString>> opened;
    // The hook stands in for the card window and notes which kind of card was asked for and in
    // which mode.
    TfrmClients::openClientCard = [&](TfrmClients&, ClientCardKind kind, const QString& mode) {
        opened.emplace_back(kind, mode);
    };
    list = createClientList();
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(list->parentWidget()), nullptr) << "a child of the main window";
    // Row 2 is client 5 and Enter asks for its card to edit. Row 0 is a group, so the view command
    // asks for a group card, and the new-group command asks for one in mode "new".
    select(2);
    press(list->sgClients, Qt::Key_Return);
    select(0);
    list->paView->trigger();
    list->paNewGroup->trigger();
    const std::vector<std::pair<ClientCardKind, QString>> expected = {{ClientCardKind::Client, s("edit")},
                                                                      {ClientCardKind::Group, s("view")},
                                                                      {ClientCardKind::Group, s("new")}};
    EXPECT_EQ(opened, expected);

    // A widget with the client's card title is enough to count as an open card. The edit command
    // must then leave the hook uncalled, so the number of recorded calls stays at three.
    auto* card = new QWidget;
    card->setWindowTitle(s("Відомості про контрагента: Гамма"));
    area.addSubWindow(card)->show();
    select(2);
    list->paEdit->trigger();
    EXPECT_EQ(opened.size(), expected.size()) << "the open card is restored instead";
    // The list is a child of its MDI frame and dies with it. That clears the QPointer, and the
    // delete in TearDown has nothing left to do.
    delete list->parentWidget();
    setMdiArea(nullptr);
}

TEST_F(ClientsTest, APickerHandsItsOpenerTheClientAndCloses) {
    QWidget opener;
    PickedClient picked;
    TfrmClients::openOrderClientName = [] { return s("Дельта"); }; // not asked: the opener names its own
    // The name passed here, "Альфа", takes precedence over the hook's "Дельта". That client is in
    // group 1, so the picker leaves the top level and selects row 1, just below the group's own
    // row.
    list = openClientPicker(
        &opener, ClientPickPurpose::Order, [&](const PickedClient& c) { picked = c; }, s("Альфа"));
    EXPECT_EQ(list->windowTitle(), s("Контрагенти (вибір для замовлення)"));
    EXPECT_EQ(currentClientGroup(), 1) << "the preselected client's group";
    EXPECT_EQ(list->sgClients->currentRow(), 1);
    EXPECT_EQ(list->sgClients->currentColumn(), 2);

    press(list->sgClients, Qt::Key_Return);
    // The closed picker may be waiting for deferred deletion, which has to be carried out before
    // the QPointer can read as null.
    flushDeletes();
    EXPECT_TRUE(list.isNull()) << "the picker closes";
    // The callback copied the client into a local variable, so these values can be read after the
    // picker is gone.
    EXPECT_EQ(picked.code, 3);
    EXPECT_EQ(picked.name, s("Альфа"));
    EXPECT_EQ(picked.address, s("Суми"));
    EXPECT_EQ(picked.phone, s("057-1"));
    EXPECT_EQ(picked.mobile, s("050-1"));
}

TEST_F(ClientsTest, APickerGoesWithItsOpenerAndAGroupRowOnlyNavigates) {
    auto opener = std::make_unique<QWidget>();
    int picks = 0;
    list = openClientPicker(opener.get(), ClientPickPurpose::JournalFilter,
                            [&](const PickedClient&) { ++picks; });
    EXPECT_EQ(list->windowTitle(), s("Контрагенти (фільтр по контрагенту)"));
    // Row 1 is group 2. The double click makes it the current group and must not call the
    // callback, since a group is not a client to pick.
    select(1);
    Q_EMIT list->sgClients->cellDoubleClicked(1, 2);
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(currentClientGroup(), 2);
    // No deferred deletions are flushed here: the picker has to disappear together with its
    // opener, in the same call.
    opener.reset();
    EXPECT_TRUE(list.isNull());
}

TEST_F(ClientsTest, TheSettingsWindowPicksItsDefaultClientByName) {
    // Connects the settings window's button with the client picker. The hook it fills is static
    // and TearDown does not know of it, so the test clears it at the end.
    installClientPickers();
    TfrmClients::openOrderClientName = [] { return s("Гамма"); }; // the open order window's client
    auto* options = new TfrmOptions;
    // The QPointer makes the final delete harmless should the window already have been destroyed.
    QPointer<TfrmOptions> guard = options;
    options->btnDefaultClient->click();
    // The picker is found as a child of the settings window, so this also checks that it belongs
    // to its opener.
    auto* picker = options->findChild<TfrmClients*>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), s("Контрагенти (вибір за замовчуванням)"));
    // "Гамма" is client 5, third in the top level. Row 3, chosen next, is "Дельта", so the text in
    // the edit shows the new pick and not the preselection.
    EXPECT_EQ(picker->sgClients->currentRow(), 2) << "preselected from the order window";
    picker->sgClients->setCurrentCell(3, 2);
    press(picker->sgClients, Qt::Key_Return);
    EXPECT_EQ(options->edtDefaultClient->text(), s("Дельта"));
    TfrmOptions::pickDefaultClient = nullptr;
    delete guard.data();
}

} // namespace

namespace {

// The demo clients in a list opened in the main window's area, as the menu opens it, then
// maximised: the columns are their shares of the grid's client area as it is laid out, and every
// client's code, name and phone shows whole.
TEST(ClientListColumns, FollowTheLaidOutGridAndShowEveryCodeNameAndPhone) {
    TestEnvironment env;
    DataModuleFixture data;
    setCurrentClientGroup(101); // the building firms' group: its row and two firms
    QMdiArea area;
    area.resize(1300, 700);
    area.show();
    setMdiArea(&area);
    TfrmClients* list = createClientList();
    ASSERT_NE(list, nullptr);
    // Resizes and layout requests are still queued after the window is shown. The grid has its
    // final width only once they have been handled.
    QCoreApplication::processEvents();

    // One share per column. Only those of columns 2 to 5 are compared from this table; columns 1
    // and 6 are held just by the limit on the total width.
    const double shares[] = {0.03, 0.03, 0.20, 0.15, 0.15, 0.20, 0.23};
    // The checks run twice, for two window sizes. An ASSERT leaves only the lambda, so a failure
    // in the first pass does not stop the second.
    const auto expectColumns = [&](const char* when) {
        const QTableWidget* grid = list->sgClients;
        // The viewport is the area inside the frame and scroll bars, and the shares are taken of
        // it. At a width of 1000, columns 2 to 5 would be 200, 150, 150 and 200; fractions are cut
        // off, not rounded.
        const int width = grid->viewport()->width();
        ASSERT_GT(width, 900) << when;
        for (int c = 2; c <= 5; ++c)
            EXPECT_EQ(grid->columnWidth(c), int(width * shares[c])) << when << ", column " << c;
        EXPECT_EQ(grid->columnWidth(0), int(width * 0.03)) << when;
        int total = 0;
        for (int c = 0; c < 7; ++c)
            total += grid->columnWidth(c);
        EXPECT_LE(total, width) << when << ": no column beyond the grid";
        // Item views keep the style's focus margin plus one pixel free on both sides of a text.
        // Without adding it, a text could pass the check and still be drawn shortened.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        int clients = 0;
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int c : {1, 2, 3}) {
                const QString text = grid->item(r, c) ? grid->item(r, c)->text() : QString();
                EXPECT_LE(grid->fontMetrics().horizontalAdvance(text) + margins, grid->columnWidth(c))
                    << when << ": " << text.toStdString();
            }
            // Counts the rows with a phone, which proves that the width check above looked at real
            // texts. An empty grid would pass every width comparison.
            clients += grid->item(r, 3) && !grid->item(r, 3)->text().isEmpty() ? 1 : 0;
        }
        EXPECT_EQ(clients, 2) << when << ": both firms have a phone";
    };
    expectColumns("opened");
    list->parentWidget()->showMaximized();
    QCoreApplication::processEvents();
    expectColumns("maximised");

    // Deleting the frame takes the list along. This test has no fixture class to tidy up, so the
    // area pointer and the current group are reset by hand.
    delete list->parentWidget();
    flushDeletes();
    setMdiArea(nullptr);
    setCurrentClientGroup(0);
}

} // namespace
