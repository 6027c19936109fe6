// The order journal on a fixture database: what each filter, tab and sort lists, the count label
// by right, edit or view by role and state, the deletion mark with its lock, the context menu, the
// periodic reload of an order stored elsewhere, and the selection that stays on its order.
#include "orders/window/OrderList.h"
#include "catalogue/window/Clients.h"
#include "orders/window/ChangeState.h"
#include "orders/window/OrderWindows.h"
#include "orders/window/TabControl.h"
#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/auth.h"
#include "tests/orders/OrderWindowSupport.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/QStringPrinter.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <tuple>

using namespace orders;

namespace {

// In the demo data this is the client of orders 1 and 5. The quotes in the name also show that it
// reaches the filter unchanged.
const QString Client2 = QStringLiteral("ТОВ \"Будмонтаж\"");

// Common ground for the journal tests. A test calls openJournal first, because listedIds and
// selectOrder read the window through the journal pointer; orderValue reads the database instead,
// so a test can compare what is shown with what is stored.
class OrderListTest : public OrderWindowTest {
protected:
    // The role has to be known when the base class is built. TEST_F needs a constructor without
    // arguments, so the dealer's tests get their role through a derived class.
    explicit OrderListTest(FixtureRole fixtureRole = FixtureRole::Supplier) : OrderWindowTest(fixtureRole) {}

    // Order 6 has the highest number but the oldest date, which separates the two sorts: it comes
    // first by number and last by date.
    void SetUp() override {
        OrderWindowTest::SetUp();
        // Beside the demo orders 1 to 5 (2025): an older calculation of client 4.
        exec(QStringLiteral(
            "insert into orders (orId, orClient, orCost, orState, orDate, orAuthor, orCurrency,"
            " orUser, orCheckDel) values (6, 4, 500, 1, '2024-12-01', 11111111, 980, 1, 0)"));
    }

    void TearDown() override {
        setCurrentClientGroup(0); // one group for the run: the next test starts at the top
        OrderWindowTest::TearDown();
    }

    // FormActivate is called directly after the pending events, so the loaded list does not depend
    // on whether the window system activates the window.
    TfrmOrderList* openJournal() {
        journal = createOrderList();
        flushEvents();
        journal->FormActivate();
        return journal;
    }

    // Row 0 is the header. An empty list still has a blank row 1, which is skipped here, so no
    // orders gives an empty vector and not a 0.
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        for (int row = 1; row < journal->rowCount(); ++row) {
            if (!journal->cell(0, row).isEmpty())
                ids.push_back(journal->cell(0, row).toInt());
        }
        return ids;
    }

    // Both cell and setCurrentCell take the column before the row. A missing order fails the test
    // but does not stop it, and the earlier selection stays.
    void selectOrder(int orderId) {
        for (int row = 1; row < journal->rowCount(); ++row) {
            if (journal->cell(0, row) == QString::number(orderId)) {
                journal->setCurrentCell(1, row);
                return;
            }
        }
        ADD_FAILURE() << "order " << orderId << " is not listed";
    }

    // Reads the stored value, so a change seen only in the grid does not pass. The column name is
    // joined into the text because a parameter can stand only for a value; callers pass fixed
    // names.
    int orderValue(int orderId, const char* column) {
        TIBQuery& query = dm->q4;
        query.Close();
        query.SQL.Clear();
        query.SQL.Add(QStringLiteral("select ") + QString::fromLatin1(column) +
                      QStringLiteral(" as v from orders where orId = :id"));
        query.ParamByName(QStringLiteral("id")).AsInteger(orderId);
        query.Open();
        return int(query.FieldByName(QStringLiteral("v")).AsInteger());
    }

    // Gives null also when a different kind of window is in front, such as the journal. A non-null
    // result therefore proves that an order window was brought forward.
    TfrmNewOrder* activeOrderWindow() const {
        QMdiSubWindow* active = area->activeSubWindow();
        return active ? qobject_cast<TfrmNewOrder*>(active->widget()) : nullptr;
    }

    // Null until openJournal sets it. After closing the journal a test has to call openJournal
    // again before it uses this pointer.
    TfrmOrderList* journal = nullptr;
};

class DealerOrderListTest : public OrderListTest {
protected:
    DealerOrderListTest() : OrderListTest(FixtureRole::Dealer) {}
};

// The number, date, client and sum orders are all different for these six orders, so a sort that
// silently fell back to another would be noticed.
TEST_F(OrderListTest, ListsWhatEachFilterTabAndSortAsksFor) {
    // An empty client stands for NoClientChosenText, and an invalid day leaves the date picker as
    // it is.
    struct Case {
        const char* name;
        const char* sortType;
        const char* filter;
        QString client;
        QDate day;
        int tab;
        const char* firstDate; // OrderListFirstDate
        std::vector<int> ids;
    };
    const QDate none;
    // With the period starting on 01.01.2025, "stored period" drops order 6 of 1 December 2024,
    // while "one day" with the same setting still lists it. The client text made of quotes would
    // match every order if joined into the SQL; as a parameter it matches no name.
    const Case cases[] = {
        {"default sort", "", "показати всі", QString(), none, 0, "", {6, 5, 4, 3, 2, 1}},
        {"unknown sort falls back",
         "orCost desc; --",
         "показати всі",
         QString(),
         none,
         0,
         "",
         {6, 5, 4, 3, 2, 1}},
        {"by date", "SortByDate", "показати всі", QString(), none, 0, "", {5, 4, 3, 2, 1, 6}},
        {"by client", "SortByClient", "показати всі", QString(), none, 0, "", {6, 4, 2, 3, 5, 1}},
        {"sum ascending", "SortByCostMin", "показати всі", QString(), none, 0, "", {5, 6, 2, 4, 3, 1}},
        {"sum descending", "SortByCostMax", "показати всі", QString(), none, 0, "", {1, 3, 4, 2, 6, 5}},
        {"calculations tab", "", "показати всі", QString(), none, 1, "", {6, 1}},
        {"in work tab", "", "показати всі", QString(), none, 4, "", {2}},
        {"client chosen", "", "контрагент", Client2, none, 0, "", {5, 1}},
        {"client not chosen", "", "контрагент", NoClientChosenText, none, 0, "", {6, 5, 4, 3, 2, 1}},
        {"client of no order", "", "контрагент", QStringLiteral("' or ''='"), none, 0, "", {}},
        {"one day ignores the period", "", "дата", QString(), QDate(2024, 12, 1), 0, "01.01.2025", {6}},
        {"stored period", "", "показати всі", QString(), none, 0, "01.01.2025", {5, 4, 3, 2, 1}},
    };
    // One window serves all cases, so each round writes the sort, the period, the filter, the
    // client and the tab again; a value left from the round before would change the list.
    openJournal();
    for (const Case& c : cases) {
        WriteRegString(OrdersKey, QStringLiteral("SortType"), QString::fromUtf8(c.sortType));
        WriteRegString(GeneralKey, QStringLiteral("OrderListFirstDate"), QString::fromUtf8(c.firstDate));
        journal->cbFilter->setCurrentText(QString::fromUtf8(c.filter));
        journal->edtClientFilter->setText(c.client.isEmpty() ? NoClientChosenText : c.client);
        if (c.day.isValid())
            journal->DateTimePicker->setDate(c.day);
        journal->tc->setCurrentIndex(c.tab);
        // The direct call is needed because setting a combo box or tab to its current value sends
        // no signal. Between the first two cases only the stored sort differs, and without the
        // call nothing would reload.
        journal->cbFilterChange();
        EXPECT_EQ(listedIds(), c.ids) << c.name;
        // The count includes the header and is at least 2, since an empty list keeps one blank
        // row: six orders give 7, none gives 2.
        EXPECT_EQ(journal->rowCount(), std::max<int>(2, int(c.ids.size()) + 1)) << c.name;
    }
}

// The newest order is on top, so order 1 is in row 6. ASSERT_EQ on its number stops the test there
// if the rows have moved, before cells of another order are compared.
TEST_F(OrderListTest, ShowsCellsAndKeepsTheHighestNumberSeen) {
    openJournal();
    ASSERT_EQ(journal->cell(0, 6), QStringLiteral("1"));
    EXPECT_EQ(journal->cell(1, 6), QStringLiteral("10.02.2025"));
    EXPECT_EQ(journal->cell(2, 6), Client2);
    EXPECT_EQ(journal->cell(3, 6), QStringLiteral("13970,70"));
    EXPECT_EQ(journal->cell(4, 6), QStringLiteral("0"));
    // The highest order number is stored in the settings, and the first row, order 6, is selected
    // after loading.
    EXPECT_EQ(ReadRegString(OrdersKey, QStringLiteral("OrderLastRow")), QStringLiteral("6"));
    EXPECT_EQ(journal->selectedOrderId(), QStringLiteral("6"));
    // Six orders are listed and nextNum() is 2, so it must not be taken for the number of rows
    // here.
    EXPECT_EQ(journal->nextNum(), 2);
}

// What the grid draws in each cell of a row: its texts, once each, and how many pictures.
struct DrawnCell {
    QStringList texts;
    int pictures = 0;
};

// Paints one cell through its delegate onto a recording device, so the check is on what is drawn
// and not on what the model holds. Rows count from 0 here, while journal->cell counts the header
// as row 0.
DrawnCell drawnCell(QTableView& grid, int row, int column) {
    const QModelIndex index = grid.model()->index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(grid.viewport());
    // The cell is moved to the origin, so it is painted on the small device wherever it lies in
    // the grid.
    option.rect = QRect(QPoint(0, 0), QSize(grid.columnWidth(column), grid.rowHeight(row)));
    option.widget = &grid;
    PaintRecorder device(QSize(400, 40));
    {
        // The inner block ends the painter before the recorded texts and pictures are read.
        QPainter painter(&device);
        // Asks for the delegate the view itself would use for this cell, so one set for a single
        // column is covered.
        grid.itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    DrawnCell drawn;
    for (const PaintRecorder::DrawnText& text : device.texts())
        drawn.texts << text.text;
    drawn.pictures = device.pixmapCount();
    return drawn;
}

TEST_F(OrderListTest, EachCellShowsItsTextOnceAndTheMarkColumnOnlyThePicture) {
    exec(QStringLiteral("update orders set orCheckDel = 1 where orId = 4"));
    openJournal();
    QTableView& grid = *journal->sgOrderList;
    // The list runs 6, 5, 4, 3, 2, 1, which puts order 4 at index 2 and order 1 at index 5. Adding
    // 1 for the header gives the row for journal->cell.
    const int order1 = 5, order4 = 2; // rows from 0, newest first
    ASSERT_EQ(journal->cell(0, order1 + 1), QStringLiteral("1"));
    ASSERT_EQ(journal->cell(0, order4 + 1), QStringLiteral("4"));
    const QString expected[] = {QStringLiteral("1"), QStringLiteral("10.02.2025"), Client2,
                                QStringLiteral("13970,70")};
    // The texts are joined without a separator, so a number painted twice shows as "11" instead of
    // "1" and fails.
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(drawnCell(grid, order1, column).texts.join(QString()), expected[column]) << column;
    // The cell's data is "0" or "1", which must not be painted. The unmarked cell is the baseline
    // for pictures: whatever the delegate draws in both cells cancels out, and the mark adds
    // exactly one.
    const DrawnCell unmarked = drawnCell(grid, order1, 4);
    const DrawnCell marked = drawnCell(grid, order4, 4);
    EXPECT_TRUE(unmarked.texts.isEmpty()) << unmarked.texts.join(u'|').toStdString();
    EXPECT_TRUE(marked.texts.isEmpty()) << marked.texts.join(u'|').toStdString();
    EXPECT_EQ(marked.pictures, unmarked.pictures + 1) << "the bin picture for a marked order only";
}

TEST_F(OrderListTest, OpensAt700By415WithTheFilterPanelInsideItsFrame) {
    openJournal();
    // The journal sits in an MDI subwindow, and the size belongs to that frame, borders and title
    // included. The room left for the journal itself is smaller, which is how a panel at the
    // bottom can be cut off.
    auto* frame = qobject_cast<QMdiSubWindow*>(journal->parentWidget());
    ASSERT_NE(frame, nullptr);
    flushEvents();
    EXPECT_EQ(frame->size(), QSize(700, 415));
    EXPECT_EQ(frame->minimumSize(), QSize(700, 415));
    const QRect visible = frame->contentsRect();
    // mapTo turns the panel's corner into frame coordinates; without it the two rectangles would
    // have different origins and could not be compared.
    const QRect panel(journal->pnlFilter->mapTo(frame, QPoint(0, 0)), journal->pnlFilter->size());
    EXPECT_TRUE(visible.contains(panel))
        << "panel bottom " << panel.bottom() << ", frame content bottom " << visible.bottom();
    const QRect label(journal->lblOrderNum->mapTo(frame, QPoint(0, 0)), journal->lblOrderNum->size());
    EXPECT_LE(label.right(), visible.right()) << "the count label";
    // Made smaller by the user, the frame stops at its minimum.
    frame->resize(500, 300);
    EXPECT_EQ(frame->size(), QSize(700, 415));
}

TEST_F(OrderListTest, CountLabelOnlyForAdministratorsAndProductionManagers) {
    // These are login names, not roles. The count of 6 is the five demo orders and the one added
    // in SetUp; the trainee gets an empty label, not a zero.
    const std::pair<const char*, const char*> cases[] = {
        {"admin", "Кількість документів:6"}, {"manager", "Кількість документів:6"}, {"trainee", ""}};
    for (const auto& [user, label] : cases) {
        // The user is set before the journal opens, and the window is closed at the end of the
        // round, so each label comes from an opening under that user.
        setCurrentUser(QString::fromUtf8(user));
        openJournal();
        EXPECT_EQ(journal->lblOrderNum->text(), QString::fromUtf8(label)) << user;
        journal->close();
        flushEvents();
    }
}

TEST_F(OrderListTest, RestoresItsFiltersAndStoresThemOnClosing) {
    // The settings are written before opening because the journal restores its filters from them
    // at that point.
    WriteRegString(OrdersKey, QStringLiteral("FilterOption"), QStringLiteral("дата"));
    WriteRegString(OrdersKey, QStringLiteral("DateFilter"), QStringLiteral("03.03.2025"));
    WriteRegString(OrdersKey, QStringLiteral("ClientFilter"), Client2);
    openJournal();
    EXPECT_EQ(journal->cbFilter->currentText(), QStringLiteral("дата"));
    EXPECT_EQ(journal->edtClientFilter->text(), Client2);
    // isHidden looks at the widget's own flag, so the answer does not depend on whether the parent
    // windows are on screen.
    EXPECT_FALSE(journal->DateTimePicker->isHidden());
    EXPECT_TRUE(journal->btnFilter->isHidden());
    // Order 2 is of 3 March 2025 but does not belong to the stored client. It is listed all the
    // same, since the day filter ignores the client text.
    EXPECT_EQ(listedIds(), std::vector<int>{2});
    journal->DateTimePicker->setDate(QDate(2025, 6, 2)); // a change of the day reloads
    EXPECT_EQ(listedIds(), std::vector<int>{5});
    journal->close();
    flushEvents();
    EXPECT_EQ(ReadRegString(OrdersKey, QStringLiteral("DateFilter")), QStringLiteral("02.06.2025"));
    EXPECT_EQ(ReadRegString(OrdersKey, QStringLiteral("FilterOption")), QStringLiteral("дата"));

    // Texts that cannot be understood give the full list and the current day. The client is still
    // stored, but it filters nothing under "показати всі", so all six orders appear.
    WriteRegString(OrdersKey, QStringLiteral("FilterOption"), QStringLiteral("щось інше"));
    WriteRegString(OrdersKey, QStringLiteral("DateFilter"), QStringLiteral("не дата"));
    openJournal();
    EXPECT_EQ(journal->cbFilter->currentText(), QStringLiteral("показати всі"));
    EXPECT_EQ(journal->DateTimePicker->date(), QDate::currentDate());
    EXPECT_EQ(listedIds().size(), 6u);
}

TEST_F(OrderListTest, AnOrderStoredElsewhereAppearsAtTheNextTickAndTheSelectionStaysOnItsOrder) {
    openJournal();
    selectOrder(3);
    // The highest stored number is still 6, equal to the one the journal keeps, so the tick finds
    // nothing to load.
    journal->Timer1Timer(); // nothing new: no reload, nothing moves
    EXPECT_EQ(journal->selectedOrderId(), QStringLiteral("3"));
    // A second connection stores order 120 and commits.
    exec(QStringLiteral("insert into orders (orId, orClient, orCost, orState, orDate, orAuthor, orCurrency,"
                        " orUser, orCheckDel) values (120, 3, 99, 1, current_date, 11111111, 980, 1, 0)"));
    journal->Timer1Timer();
    // Order 120 takes the first row and pushes order 3 from row 4 to row 5. The selection must be
    // found again by order number; keeping the row would leave order 4 selected.
    EXPECT_EQ(journal->cell(0, 1), QStringLiteral("120"));
    EXPECT_EQ(journal->selectedOrderId(), QStringLiteral("3"));
    EXPECT_EQ(journal->cell(0, journal->currentRow()), QStringLiteral("3"));
    EXPECT_EQ(ReadRegString(OrdersKey, QStringLiteral("OrderLastRow")), QStringLiteral("120"));
}

TEST_F(OrderListTest, DeletionMarkTogglesAfterTheQuestionAndIsRefusedForAnOpenOrder) {
    openJournal();
    selectOrder(1);
    // The answer is queued before the click, because the question is asked and answered inside the
    // call. With No the stored mark stays 0.
    environment->dialogs().answer(win::mbNo);
    journal->paDeleteClick();
    EXPECT_EQ(orderValue(1, "orCheckDel"), 0);

    environment->dialogs().answer(win::mbYes);
    journal->paDeleteClick();
    EXPECT_EQ(orderValue(1, "orCheckDel"), 1);
    // Besides the stored value, the grid must show the new mark at once and keep the same order
    // selected, since the next click acts on the selection.
    EXPECT_EQ(journal->cell(4, journal->currentRow()), QStringLiteral("1"));
    EXPECT_EQ(journal->selectedOrderId(), QStringLiteral("1"));

    environment->dialogs().answer(win::mbYes);
    journal->paDeleteClick();
    EXPECT_EQ(orderValue(1, "orCheckDel"), 0);
    // One text for each of the three clicks. The size is asserted first, as the lines below index
    // the list. The wording follows the current mark: the second click asks to set it, the third
    // to remove it.
    const QStringList texts = environment->dialogs().texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[1], QStringLiteral("Ви справді бажаєте позначити замовлення на видалення?"));
    EXPECT_EQ(texts[2], QStringLiteral("Ви справді бажаєте зняти позначку\nпро видалення замовлення?"));
    EXPECT_EQ(environment->dialogs().messages()[2].title, QStringLiteral("Вихід"));

    // An open window locks its order. Even with Yes waiting as the answer, the mark stays 0, the
    // last message says the record is locked, and the open window is the active one.
    TfrmNewOrder* open = createNewOrderWindow(QStringLiteral("edit"), 1);
    ASSERT_NE(open, nullptr);
    environment->dialogs().answer(win::mbYes);
    journal->paDeleteClick();
    EXPECT_EQ(environment->dialogs().texts().back(), QStringLiteral("Запис заблокований!"));
    EXPECT_EQ(orderValue(1, "orCheckDel"), 0);
    EXPECT_EQ(activeOrderWindow(), open);
}

TEST_F(OrderListTest, SupplierEditsUpToSentOrdersAndViewsTheRestAndEveryDealersOrder) {
    // Order 7 is sent, as order 3 is, but written by the supplier. The pair shows that the author
    // decides between edit and view, and not the state alone.
    exec(QStringLiteral("insert into orders (orId, orClient, orCost, orState, orDate, orAuthor, orCurrency,"
                        " orUser, orCheckDel) values (7, 4, 500, 3, '2025-01-02', 11111111, 980, 1, 0)"));
    openJournal();
    struct Case {
        int orderId;
        const char* mode;
        bool saysWhy;
    };
    // Order 3 is a dealer's, sent: editing it here would rewrite a header beside the dealer's items.
    const Case cases[] = {
        {6, "edit", false}, {7, "edit", false}, {3, "view", true}, {2, "view", false}, {4, "view", false}};
    // The windows stay open from round to round, so the source order is checked too: an earlier
    // window still in front would fail there.
    for (const Case& c : cases) {
        selectOrder(c.orderId);
        journal->openSelectedOrder();
        TfrmNewOrder* window = activeOrderWindow();
        ASSERT_NE(window, nullptr) << c.orderId;
        EXPECT_EQ(window->mode(), QString::fromUtf8(c.mode)) << c.orderId;
        EXPECT_EQ(window->sourceOrderId(), c.orderId);
        // isVisibleTo asks whether the label would show inside its window, whatever covers or
        // hides the window itself.
        EXPECT_EQ(window->lblViewOnly->isVisibleTo(window), c.saysWhy) << c.orderId;
        EXPECT_EQ(window->pnTop->isEnabled(), QString::fromUtf8(c.mode) == u"edit") << c.orderId;
    }
    // The last window is order 4, opened for viewing because of its state alone, so it carries no
    // explanation.
    EXPECT_EQ(activeOrderWindow()->lblViewOnly->text(), QString()) << "only the dealer's order says why";
}

// The row of the order in the journal; 0 when it is not listed.
int journalRowOf(TfrmOrderList* journal, int orderId) {
    for (int row = 1; row < journal->rowCount(); ++row) {
        if (journal->cell(0, row) == QString::number(orderId))
            return row;
    }
    return 0;
}

// What the order window shows of its totals and rows: "сума без знижки", "знижка", "всього", then
// each row's quantity, price with margin, sum before discount, discount and sum.
QStringList shownTotalsAndRows(TfrmNewOrder* window) {
    QStringList shown{window->lblCostWD->text(), window->lblDiscount->text(), window->lblTotalCost->text()};
    // nextNum() is one past the last filled row in this window. The window counts its rows from 1
    // and the table widget from 0, hence row - 1.
    for (int row = 1; row < window->nextNum(); ++row) {
        QStringList cells;
        for (int column : {colQuantity, colPriceWithMargin, colSumBeforeDiscount, colDiscount, colSum})
            cells << window->sgCurrentOrder->item(row - 1, column)->text();
        shown << cells.join(QLatin1Char(' '));
    }
    return shown;
}

// Orders as a program that did not keep the rows' shown cells, or that wrote the rest of a row
// over them, left them: each reopens from the journal with the journal's "Всього", and keeps it
// through a save and the next reopen.
TEST_F(OrderListTest, AnOrderAnOlderProgramStoredReopensWithTheTotalTheJournalShows) {
    // 20: rows of 100,15 and 300,15 at 3 % off, which showed 97,15 and 291,15 while "Всього"
    // counted 97,1455 + 291,1455 = 388,291.
    exec(QStringLiteral("insert into orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount,"
                        " orInstall, orInstallSum, orAuthor, orCurrency, orUser, orCheckDel) values"
                        " (20, 2, 388.29, 1, '2025-06-02', 0, 3, 0, 0, 11111111, 980, 1, 0)"));
    // The price with margin and the sum before discount are left out of the insert, so the window
    // has to work them out when it opens the order.
    for (const auto& [item, price, cost] : {std::tuple{1, "100.15", "97.15"}, {2, "300.15", "291.15"}})
        exec(QStringLiteral("insert into orderDetail (odOrder, odItemNumber, odItemName, odQuantity,"
                            " odItemPrice, odItemDiscount, odER, odItemCost) values"
                            " (20, %1, 'Ролета захисна, 1000x1000', 1, %2, 3, 45.5, %3)")
                 .arg(item)
                 .arg(QString::fromLatin1(price), QString::fromLatin1(cost)));
    // 21: stored by this program as 2 x 110,00 at 5 % off, then made 3 pieces by an older one,
    // which wrote the quantity, the sum and the total and left 110,00 and 220,00 beside them.
    exec(QStringLiteral("insert into orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount,"
                        " orInstall, orInstallSum, orAuthor, orCurrency, orUser, orCheckDel) values"
                        " (21, 2, 313.50, 1, '2025-06-02', 10, 5, 0, 0, 11111111, 980, 1, 0)"));
    // The quantity is 3, but the full sum of 220 still belongs to 2 pieces. Shown as stored, it
    // would contradict the row's sum: 3 x 110 = 330, less 5 % = 313,50.
    exec(QStringLiteral("insert into orderDetail (odOrder, odItemNumber, odItemName, odQuantity, odItemPrice,"
                        " odItemDiscount, odER, odItemCost, odItemMarginPrice, odItemFullCost) values"
                        " (21, 1, 'Ролета захисна, 1000x1000', 3, 100, 5, 45.5, 313.50, 110, 220)"));
    // Order 20: 100,15 + 300,15 = 400,30, and 3 % of it is 12,009, shown as 12,01, which leaves
    // 388,29. The rows rounded singly give 97,15 + 291,15 = 388,30, one hundredth too much, so the
    // last row shows 291,14 and the column adds up to the total.
    const struct {
        int orderId;
        QStringList shown;
    } cases[] = {
        {20,
         {QStringLiteral("400,30"), QStringLiteral("12,01"), QStringLiteral("388,29"),
          QStringLiteral("1,000 100,15 100,15 3,00 97,15"),
          QStringLiteral("1,000 300,15 300,15 3,00 291,14")}},
        {21,
         {QStringLiteral("330,00"), QStringLiteral("16,50"), QStringLiteral("313,50"),
          QStringLiteral("3,000 110,00 330,00 5,00 313,50")}},
    };
    openJournal();
    for (const auto& c : cases) {
        // The second round reads what the first one saved. A rounding step that shifted a sum by a
        // hundredth at each save would pass the first round and fail here.
        for (const char* step : {"reopened", "reopened after its save"}) {
            // The journal is activated again so that it shows the order as just saved, and the row
            // is looked up anew because the list may have been reloaded.
            journal->FormActivate();
            const int row = journalRowOf(journal, c.orderId);
            ASSERT_GT(row, 0) << c.orderId;
            // The journal's sum is compared with the same expected text as the window's total, so
            // the two cannot drift apart unnoticed.
            EXPECT_EQ(journal->cell(3, row), c.shown[2]) << c.orderId << " " << step << ": the journal";
            journal->setCurrentCell(1, row);
            journal->openSelectedOrder();
            TfrmNewOrder* window = activeOrderWindow();
            ASSERT_NE(window, nullptr) << c.orderId;
            ASSERT_EQ(window->mode(), QStringLiteral("edit"));
            EXPECT_EQ(shownTotalsAndRows(window), c.shown) << c.orderId << " " << step;
            // The pointer becomes null when the window is destroyed, which tells a finished save
            // from a refused one. If the window is still there, the dialog texts printed with the
            // failure say why.
            QPointer<TfrmNewOrder> closing(window);
            environment->dialogs().answer(win::mbYes);
            window->btnOk->click();
            flushEvents();
            ASSERT_TRUE(closing.isNull()) << environment->dialogs().texts().join(u'\n').toStdString();
        }
    }
}

TEST_F(OrderListTest, CopyOpensACopyBesideAnOpenWindowOfTheSameOrder) {
    openJournal();
    selectOrder(1);
    journal->paEditClick();
    TfrmNewOrder* edit = activeOrderWindow();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->mode(), QStringLiteral("edit"));
    std::vector<TfrmNewOrder*> copies;
    for (int i = 0; i < 2; ++i) {
        selectOrder(1);
        journal->paCopyClick();
        TfrmNewOrder* copy = activeOrderWindow();
        ASSERT_NE(copy, nullptr) << i;
        EXPECT_EQ(copy->mode(), QStringLiteral("copy")) << i;
        EXPECT_EQ(copy->sourceOrderId(), 1) << i;
        EXPECT_NE(copy, edit) << i;
        // The earlier copies are still open, so an equal address can only mean that the same
        // window came forward again instead of a new one.
        EXPECT_EQ(std::count(copies.begin(), copies.end(), copy), 0) << i << ": a copy opens anew each time";
        copies.push_back(copy);
    }
    // An open new order is what both "Нове замовлення" and "Копіювати" bring forward.
    journal->paNewOrderClick();
    TfrmNewOrder* fresh = activeOrderWindow();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->mode(), QStringLiteral("new"));
    // The same command that opened two copies above opens none now: with a new order unfinished,
    // the user is taken back to it.
    selectOrder(1);
    journal->paCopyClick();
    EXPECT_EQ(activeOrderWindow(), fresh);
}

TEST_F(DealerOrderListTest, DealerEditsOnlyCalculationsAndPreparedOrders) {
    // Order 4 becomes a prepared one, so that both states a dealer may edit, 1 and 2, are covered.
    // Orders 4 and 6 also need the dealer as author, so that authorship does not stand in the way
    // of editing.
    exec(QStringLiteral("update orders set orState = 2 where orId = 4"));
    exec(QStringLiteral("update orders set orAuthor = 25 where orId in (4, 6)")); // the dealer's own
    openJournal();
    // Order 3 is sent, a state in which the supplier may still edit his own orders; for the dealer
    // it is already view only.
    const std::pair<int, const char*> cases[] = {{6, "edit"}, {4, "edit"}, {3, "view"}, {2, "view"}};
    for (const auto& [orderId, mode] : cases) {
        selectOrder(orderId);
        journal->openSelectedOrder();
        TfrmNewOrder* window = activeOrderWindow();
        ASSERT_NE(window, nullptr) << orderId;
        EXPECT_EQ(window->mode(), QString::fromUtf8(mode)) << orderId;
    }
}

TEST_F(OrderListTest, ContextMenuFollowsTheOrderUnderTheMouseAndAnEmptyListDisablesItsCommands) {
    openJournal();
    selectOrder(2); // in work: viewed, moved on, exported from its own tab only
    // The arguments are column and row, and the result says whether a menu may open. The header
    // and the row past the last one refuse it. Export is disabled here because tab 0 is shown,
    // although the order is in work.
    ASSERT_TRUE(journal->FormContextPopup(2, journal->currentRow()));
    EXPECT_FALSE(journal->paEdit->isEnabled());
    EXPECT_TRUE(journal->paView->isEnabled());
    EXPECT_FALSE(journal->paDelete->isEnabled());
    EXPECT_TRUE(journal->paChangeState->isEnabled());
    EXPECT_FALSE(journal->paExportToExcel->isEnabled());
    EXPECT_EQ(journal->selectedOrderId(), QStringLiteral("2"));
    EXPECT_FALSE(journal->FormContextPopup(0, 0));
    EXPECT_FALSE(journal->FormContextPopup(0, journal->rowCount()));

    // Changing the tab reloads the list by itself. The commands are disabled at once, before a
    // menu is asked for, so shortcuts and buttons tied to these actions are covered too.
    journal->tc->setCurrentIndex(5); // no order in storage
    EXPECT_EQ(journal->rowCount(), 2);
    for (QAction* action : {journal->paEdit, journal->paView, journal->paCopy, journal->paDelete})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_FALSE(journal->paSort->menuAction()->isEnabled());
    // The blank row of an empty list lies within the grid, so the menu opens there, but no order
    // is selected and there is no state to change.
    ASSERT_TRUE(journal->FormContextPopup(0, 1));
    EXPECT_FALSE(journal->paChangeState->isEnabled());
    EXPECT_EQ(journal->selectedOrderId(), QString());
}

TEST_F(OrderListTest, StateChangeIsRefusedForAnOpenOrderAndReloadsAfterTheDialog) {
    openJournal();
    selectOrder(3);
    // A window opened only for viewing locks the order as well: the state dialog must not appear,
    // and the refusal is the sole message.
    ASSERT_NE(createNewOrderWindow(QStringLiteral("view"), 3), nullptr);
    journal->paChangeStateClick();
    EXPECT_EQ(environment->dialogs().texts(), QStringList{QStringLiteral("Запис заблокований!")});
    EXPECT_FALSE(changeStateDialog()->isVisible());
    // Closing the order window asks first, so Yes is queued. The journal is an MDI window too and
    // closes with the rest, which is why it is opened again below.
    environment->dialogs().answer(win::mbYes); // "Закрити замовлення?"
    area->closeAllSubWindows();
    flushEvents();

    openJournal();
    selectOrder(3);
    // paChangeStateClick waits inside the dialog, so the click on OK is scheduled beforehand and
    // runs in the dialog's own event loop. Nothing is chosen by hand: for a sent order "in work"
    // is ticked at first, which gives state 4.
    QTimer::singleShot(0, [] { changeStateDialog()->bbOK->click(); });
    journal->paChangeStateClick();
    EXPECT_EQ(orderValue(3, "orState"), 4);
    // Order 3 has joined order 2 on the tab for state 4, with the higher number first.
    journal->tc->setCurrentIndex(4);
    EXPECT_EQ(listedIds(), (std::vector<int>{3, 2}));
}

TEST_F(OrderListTest, ExportFromTheMenuWritesTheSelectedOrderAndMarksIt) {
    openJournal();
    // For an order in work the export command is enabled on this tab and not in the list of all
    // orders, so the tab has to be chosen before the menu is opened.
    journal->tc->setCurrentIndex(4); // in work: order 2, a door exported before
    selectOrder(2);
    ASSERT_TRUE(journal->FormContextPopup(2, journal->currentRow()));
    ASSERT_TRUE(journal->paExportToExcel->isEnabled());
    // Two answers for two questions: whether to export, and whether to repeat an export already
    // made. The third text reports success and needs no choice.
    environment->dialogs().answer(win::mbYes);
    environment->dialogs().answer(win::mbYes);

    journal->paExportToExcel->trigger();

    EXPECT_EQ(
        environment->dialogs().texts(),
        (QStringList{QStringLiteral("Ви справді бажаєте експортувати замовлення № 2 від 03.03.2025 ПП "
                                    "\"Захист-Дім\" в excel?"),
                     QStringLiteral("Експорт цього замовлення вже виконувався! Виконати повторний експорт?"),
                     QStringLiteral("Експорт даних виконано успішно!")}));
    // The client's name contains double quotes, which Windows does not allow in file names, so
    // they appear as underscores in the exported file's name.
    EXPECT_TRUE(
        QFile::exists(environment->appDir() + QStringLiteral("/Export/_OrderTo1C_2 ПП _Захист-Дім_.xlsx")));
    EXPECT_EQ(orderValue(2, "orExport"), 1);
}

TEST_F(OrderListTest, HeaderSortsAreStoredAndAClientChosenInThePickerFilters) {
    openJournal();
    // Sorting stores the choice and reloads in one step: order 5, the cheapest, comes first
    // without a further call.
    journal->sortBy(JournalSort::ByCostMin);
    EXPECT_EQ(ReadRegString(OrdersKey, QStringLiteral("SortType")), QStringLiteral("SortByCostMin"));
    EXPECT_EQ(listedIds().front(), 5);
    journal->cbFilter->setCurrentText(QStringLiteral("контрагент"));
    journal->cbFilterChange();
    // The picker opens as another MDI window, not as a modal dialog, so the test goes on and finds
    // it as the active subwindow.
    journal->btnFilterClick();
    flushEvents();
    auto* picker =
        area->activeSubWindow() ? qobject_cast<TfrmClients*>(area->activeSubWindow()->widget()) : nullptr;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Контрагенти (фільтр по контрагенту)"));
    // Into the client's group, then the client chosen as the user would.
    setCurrentClientGroup(101);
    picker->FormActivate();
    // Exactly one match is required, so that the row chosen next is certain to be this client's.
    const QList<QTableWidgetItem*> found = picker->sgClients->findItems(Client2, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    picker->sgClients->setCurrentCell(found.front()->row(), 2);
    // Choosing the row writes the name into the journal's filter and reloads the list; the test
    // makes no reload call of its own before reading the result.
    picker->chooseCurrentRow();
    EXPECT_EQ(journal->edtClientFilter->text(), Client2);
    EXPECT_EQ(listedIds(), (std::vector<int>{5, 1}));
}

} // namespace
