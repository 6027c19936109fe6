// The order window on a fixture database: the four modes, defaults and numbers, the loaded grid
// and totals, the currency change, and items handed over by a calculator through the registry.
#include "orders/NewOrderRules.h"
#include "orders/OrderLoad.h"
#include "orders/OrderStore.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/OrderWindows.h"
#include "platform/win/Formats.h"
#include "platform/win/Registry.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"
#include "tests/orders/OrderWindowSupport.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowFit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

using namespace orders;

namespace {

// This is the name behind client id 2, which the sample order is stored with. The quotes belong to
// the name itself, and it appears both in the client box and at the end of the window caption.
const QString Client2 = QStringLiteral("ТОВ \"Будмонтаж\"");

// Adds one reusable two-item order and two readers to the base fixture. The readers return what
// the window shows as text, so a single comparison covers a whole grid row or the totals line,
// including decimal commas and the number of decimals.
class NewOrderTest : public OrderWindowTest {
protected:
    // Three pieces at a price that does not divide evenly, and a discounted item; lines and slots.
    void storeSample(int id = 9001, const char* date = "2025-03-14", int currency = 980) {
        // After the currency come margin 0, discount 0, installation 10 % and installation sum 0,
        // then the author code. An item lists number, name, quantity, price, discount in percent,
        // rate and final sum. Item 1 sums to 100 for three pieces, so its unit price of 33,33
        // cannot be multiplied back to the stored sum. Item 2 is 50 less 10 %, which is 45.
        storeOrder({id, 2, date, currency, 0, 0, 10, 0, "11111111"},
                   {{1, "Ролета захисна, 1000x1000, ПД-45", 3, 30, 0, 45.5, 100},
                    {2, "Ролета захисна, 800x900, ПД-45", 1, 50, 10, 45.5, 45}});
        // The import number and date give the sample values that belong to this one stored order.
        // Edit and view must show them and a copy must drop them, which could not be told apart if
        // they were left blank.
        exec(QStringLiteral("update orders set orIDImport = 42, orDateImport = '2025-03-15 10:00:00'"
                            " where orId = %1")
                 .arg(id));
        // The first element spells out std::tuple so that the list's type can be deduced, and the
        // others then convert from plain braces. Item 1 gets two calculation lines and item 2 gets
        // one, so lines filed under the wrong item would change the counts checked later.
        for (const auto& [item, place, code] : {std::tuple{1, 1, "PD45"}, {1, 2, "BOX165"}, {2, 1, "PD45"}})
            exec(QStringLiteral(
                     "insert into orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName,"
                     " orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice) values (%1, %2, %3, '%4',"
                     " 0, 11, 1.2, 4.1)")
                     .arg(id)
                     .arg(item)
                     .arg(place)
                     .arg(QString::fromUtf8(code)));
        // The slots have gaps (item 1 fills 1 and 3), so a value has to be found by its slot
        // number and not by its position among the loaded rows. The text is passed to arg() last,
        // after the numeric placeholders are filled.
        for (const auto& [item, slot, value] : {std::tuple{1, 1, "1000"}, {1, 3, "3"}, {2, 1, "800"}})
            exec(QStringLiteral("insert into formDetail (fdOrder, fdItemNumber, fdNumber, fdValue)"
                                " values (%1, %2, %3, '%4')")
                     .arg(id)
                     .arg(item)
                     .arg(slot)
                     .arg(QString::fromUtf8(value)));
    }
    // Reads the columns in index order from 0, so an expected row must list one text per grid
    // column in that same order. Adding or moving a column means changing SampleRow1 and
    // SampleRow2 too.
    static QStringList rowTexts(TfrmNewOrder* window, int row) {
        QStringList texts;
        for (int column = 0; column < GridColumnCount; ++column)
            texts << cell(window, row, column);
        return texts;
    }
    // The order is goods before discount, discount, installation, grand total. Expected lists must
    // follow it.
    static QStringList totals(TfrmNewOrder* window) {
        return {window->lblCostWD->text(), window->lblDiscount->text(), window->lblInstall->text(),
                window->lblTotalCost->text()};
    }
};

// The price with margin is worked back from the stored sum: 100 / 3 gives 33,33 beside a price of
// 30,00, although the order's margin is 0. The sum stays at the stored 100,00 and is not replaced
// by 3 x 33,33 = 99,99.
const QStringList SampleRow1{QStringLiteral("1"),      QStringLiteral("Ролета захисна, 1000x1000, ПД-45"),
                             QStringLiteral("3,000"),  QStringLiteral("шт."),
                             QStringLiteral("30,00"),  QStringLiteral("33,33"),
                             QStringLiteral("100,00"), QStringLiteral("0,00"),
                             QStringLiteral("45,50"),  QStringLiteral("100,00")};
// With a 10 % item discount, the sum before discount is recovered from the stored 45,00: 45 / 0,9
// = 50,00. For one piece that is also the price with margin.
const QStringList SampleRow2{QStringLiteral("2"),     QStringLiteral("Ролета захисна, 800x900, ПД-45"),
                             QStringLiteral("1,000"), QStringLiteral("шт."),
                             QStringLiteral("50,00"), QStringLiteral("50,00"),
                             QStringLiteral("50,00"), QStringLiteral("10,00"),
                             QStringLiteral("45,50"), QStringLiteral("45,00")};
// 100,00 + 50,00 = 150,00 before discount, and the discount of item 2 takes off 5,00. Installation
// is 10 % of the remaining 145,00, so 14,50, and 145,00 + 14,50 gives 159,50.
const QStringList SampleTotals{QStringLiteral("150,00"), QStringLiteral("5,00"), QStringLiteral("14,50"),
                               QStringLiteral("159,50")};

TEST_F(NewOrderTest, OpensAStoredOrderInEachModeAsStored) {
    storeSample();
    // sameNumber says whether the window keeps the stored order's own number, date and import
    // data; only a copy does not. editable says whether the top panel accepts input, and it also
    // decides which answer closes the window without saving.
    struct Case {
        const char* mode;
        bool sameNumber, editable;
    };
    for (const Case& c : {Case{"edit", true, true}, Case{"view", true, false}, Case{"copy", false, true}}) {
        const QString mode = QString::fromUtf8(c.mode);
        TfrmNewOrder* window = openOrder(mode, 9001);
        ASSERT_NE(window, nullptr) << c.mode;
        // The caption is expected to be identical in the three modes, so a copy is titled after
        // its source even though its number box shows a different number.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Замовлення № 9001 від 14.03.2025 ") + Client2)
            << c.mode;
        // The comparison is turned into a bool so that one line serves the three modes: edit and
        // view must show 9001, a copy must not. The next check makes sure that the copy's number
        // is a real positive one and not just an empty box.
        EXPECT_EQ(window->edtNumber->text() == QStringLiteral("9001"), c.sameNumber) << c.mode;
        EXPECT_GT(window->edtNumber->text().toInt(), 0) << c.mode;
        // A copy is dated today, while the other two modes keep the stored date.
        EXPECT_EQ(window->DateTimePicker->date(), c.sameNumber ? QDate(2025, 3, 14) : QDate::currentDate())
            << c.mode;
        EXPECT_EQ(window->edtIdImport->text(), c.sameNumber ? QStringLiteral("42") : QString()) << c.mode;
        EXPECT_EQ(window->dtpImport->date() == QDate(2025, 3, 15), c.sameNumber) << c.mode;
        EXPECT_EQ(window->dtpInWork->text(), QStringLiteral(" ")) << c.mode << ": no date, nothing shown";
        EXPECT_EQ(window->pnTop->isEnabled(), c.editable) << c.mode;
        EXPECT_EQ(window->edtClient->text(), Client2) << c.mode;
        EXPECT_EQ(window->clientId(), 2) << c.mode;
        EXPECT_EQ(window->cbCurrency->currentText(), QStringLiteral("UAH")) << c.mode;
        EXPECT_EQ(window->lblInstallText->text(), QStringLiteral("UAH")) << c.mode;
        EXPECT_EQ(window->edtDiscount->text(), QStringLiteral("0,0")) << c.mode;
        EXPECT_EQ(window->edtInstall->text(), QStringLiteral("10,0")) << c.mode;
        EXPECT_EQ(window->edtInstallSum->text(), QStringLiteral("0,00")) << c.mode;
        EXPECT_EQ(window->mmDetail->toPlainText(), QStringLiteral("Примітка")) << c.mode;
        EXPECT_EQ(window->lblAuthor->text(), QStringLiteral("Автор: admin")) << c.mode;
        EXPECT_EQ(rowTexts(window, 1), SampleRow1) << c.mode;
        EXPECT_EQ(rowTexts(window, 2), SampleRow2) << c.mode;
        EXPECT_EQ(cell(window, 3, colNumber), QString()) << c.mode;
        // The next item number follows the last loaded one, so two items give 3. Row 3 of the grid
        // is checked to be empty just before.
        EXPECT_EQ(window->nextNum(), 3) << c.mode;
        EXPECT_EQ(totals(window), SampleTotals) << c.mode;
        // The grid shows only part of an item. Its calculation lines and form values sit in the
        // document's buffers, addressed by item number, and have to be loaded in each mode, or a
        // later save or copy would lack them.
        const OrderDocument& order = window->document();
        EXPECT_EQ(order.buffers(1).lineCount(), 2) << c.mode;
        EXPECT_EQ(order.buffers(1).line(2).code, QStringLiteral("BOX165")) << c.mode;
        EXPECT_EQ(order.buffers(1).line(2).quantity, 11) << c.mode;
        EXPECT_EQ(order.buffers(1).line(2).kitName, QString()) << c.mode << ": not in the catalogue";
        EXPECT_EQ(order.buffers(1).formDetail(3), QStringLiteral("3")) << c.mode;
        EXPECT_EQ(order.buffers(2).lineCount(), 1) << c.mode;
        EXPECT_EQ(order.buffers(2).formDetail(1), QStringLiteral("800")) << c.mode;
        // The answer has to be in place before close(), because the question is put while the
        // window is closing. No turns down saving in edit and copy, while a view is left with Yes.
        environment->dialogs().answer(c.editable ? win::mbNo : win::mbYes); // leave without saving
        window->close();
        flushEvents();
    }
}

TEST_F(NewOrderTest, ARecomputationWorksFromWhatTheStoredOrderShows) {
    storeSample();
    TfrmNewOrder* window = openOrder(QStringLiteral("edit"), 9001);
    ASSERT_NE(window, nullptr);
    // The two items react differently on purpose. Row 2 is consistent, since 1 x 50,00 less 10 %
    // is the stored 45,00, so recomputing must not move it. Row 1 holds a sum that its displayed
    // unit price cannot reproduce, so it has to change.
    window->recalcRows(0, 0, false);
    window->recalcRows(2, 1, false);
    EXPECT_EQ(rowTexts(window, 2), SampleRow2) << "a row that computes to its own cells keeps them";
    // The sum 100,00 of three pieces was typed over: worked out again from the price with margin
    // it shows, 3 x 33,33, as it would have been before the order was stored.
    EXPECT_EQ(cell(window, 1, colPriceWithMargin), QStringLiteral("33,33"));
    EXPECT_EQ(cell(window, 1, colSumBeforeDiscount), QStringLiteral("99,99"));
    EXPECT_EQ(cell(window, 1, colSum), QStringLiteral("99,99"));
    // 99,99 + 50,00 - 5,00 = 144,99 and 10 % of it, 14,499.
    EXPECT_EQ(totals(window), (QStringList{QStringLiteral("149,99"), QStringLiteral("5,00"),
                                           QStringLiteral("14,50"), QStringLiteral("159,49")}));
    // "Врахувати" re-prices from the price with the order's margin and discount.
    window->edtMargin->setText(QStringLiteral("10"));
    // The button replaces what the rows carried. Row 1 goes from its worked-back 33,33 to 30,00
    // plus 10 %, so 33,00, and row 2 loses its own 10 % because the order's discount is 0.
    window->btnCalcDiscount->click();
    EXPECT_EQ(cell(window, 1, colPriceWithMargin), QStringLiteral("33,00"));
    EXPECT_EQ(cell(window, 2, colDiscount), QStringLiteral("0,00"));
    // The margin typed as "10" comes back in the box's one-decimal form.
    EXPECT_EQ(window->edtMargin->text(), QStringLiteral("10,0"));
}

// An unedited save stores what the window shows: the fractional quantity as stored, the total
// as "Всього" shows it.
TEST_F(NewOrderTest, AnUneditedSaveStoresTheQuantityAndTheTotalAsShown) {
    // The sum 47,385 is picked so that the place of rounding shows. Rounded to 47,39 first, adding
    // 10 % installation gives 52,129 and a total of 52,13. Taken unrounded it would be 52,1235, so
    // 52,12. The quantity 1.5 would likewise expose any rounding to whole pieces.
    storeOrder({9050, 2, "2025-03-14", 980, 0, 0, 10, 0, "11111111"},
               {{1, "Ролета захисна, 1000x1000, ПД-45", 1.5, 30, 0, 45.5, 47.385}});
    TfrmNewOrder* window = openOrder(QStringLiteral("edit"), 9050);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(cell(window, 1, colQuantity), QStringLiteral("1,500"));
    const QString shownTotal = window->lblTotalCost->text();
    EXPECT_EQ(shownTotal, QStringLiteral("52,13"));
    // Yes accepts the save offered on closing. close() returning true shows that the save was not
    // refused, and only then is it worth reading the database.
    environment->dialogs().answer(win::mbYes);
    ASSERT_TRUE(window->close());
    flushEvents();
    TIBQuery query(&dm->db, &dm->IBTransaction);
    query.SQL.Add(QStringLiteral("select o.orCost, d.odQuantity from orders o join orderDetail d"
                                 " on d.odOrder = o.orId where o.orId = 9050"));
    query.Open();
    // The comparison is exact, with no tolerance. It holds only if the total is stored already
    // rounded to cents; a raw 52,129 would fail here even though it looks the same on screen.
    EXPECT_EQ(query.Fields(0).AsFloat(), 52.13);
    EXPECT_EQ(query.Fields(1).AsFloat(), 1.5);
}

// An order of a six-digit sum at its opening size: every header and every number of the grid
// shows whole (a cell the grid elides would end in "…"); the item names give up the room.
TEST_F(NewOrderTest, EveryHeaderAndNumberOfTheGridShowsWhole) {
    // The stored sum fits the other figures: 62923,40 plus 20 % is 75508,08, three of them make
    // 226524,24, and less 12,5 % that is 198208,71. The long item name competes with the numeric
    // columns for width.
    storeOrder(
        {9070, 2, "2025-03-14", 980, 20, 12.5, 0, 0, "11111111"},
        {{1, "Ролета захисна, 2000x2200, PA 55, антрацит/білий, двигун", 3, 62923.4, 12.5, 47.2, 198208.71}});
    TfrmNewOrder* window = openOrder(QStringLiteral("edit"), 9070);
    ASSERT_NE(window, nullptr);
    // Lets pending layout and resize events run first, so the widths measured below are the ones
    // the user would see.
    flushEvents();
    // 62923,40 with 20 % margin is about 75508 a piece, some 226524 for three.
    EXPECT_EQ(cell(window, 1, colPrice), QStringLiteral("62923,40"));
    EXPECT_TRUE(cell(window, 1, colSumBeforeDiscount).startsWith(QStringLiteral("2265")))
        << cell(window, 1, colSumBeforeDiscount).toStdString();
    const QTableWidget* grid = window->sgCurrentOrder;
    const QStyle* style = grid->style();
    // A header section and a cell lose different amounts of width to padding, so each gets its own
    // allowance from the style. For a cell it is the focus frame margin plus one pixel on both
    // sides, which is the text margin Qt's item delegates use.
    const int headerMargins =
        2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    const int cellMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    int total = 0;
    for (int column = 0; column < GridColumnCount; ++column) {
        total += grid->columnWidth(column);
        // The name column is exempt from the fit check because it may be elided. Its width is
        // added to the total beforehand, since the sum over the columns must still fit the
        // viewport.
        if (column == colName)
            continue;
        const QString header = grid->horizontalHeaderItem(column)->text();
        EXPECT_LE(grid->horizontalHeader()->fontMetrics().horizontalAdvance(header) + headerMargins,
                  grid->columnWidth(column))
            << header.toStdString();
        const QString value = cell(window, 1, column);
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(value) + cellMargins, grid->columnWidth(column))
            << header.toStdString() << ": " << value.toStdString();
    }
    EXPECT_LE(total, grid->viewport()->width()) << "the last column is not pushed out of sight";
    // Guards the other side of the bargain: the name column may shrink to make room for the
    // numbers, but not below a quarter of the visible width.
    EXPECT_GE(grid->columnWidth(colName), grid->viewport()->width() / 4);
}

// Each box of the discount group shows whole the widest value its filter takes.
TEST_F(NewOrderTest, EveryDiscountBoxShowsTheWidestValueItTakes) {
    TfrmNewOrder* window = openOrder(QStringLiteral("new"));
    ASSERT_NE(window, nullptr);
    flushEvents();
    // The pairs are given as text in the form the box displays, with a decimal comma. If a box is
    // made to accept longer values, its sample here must grow too, or the check no longer covers
    // the widest case.
    const std::pair<QLineEdit*, QString> boxes[] = {{window->edtDiscount, QStringLiteral("99,9")},
                                                    {window->edtMargin, QStringLiteral("999,9")},
                                                    {window->edtInstall, QStringLiteral("99,9")},
                                                    {window->edtInstallSum, QStringLiteral("999999,99")}};
    // lineEditShortBy() returns an empty text when the value fits, so a failure prints its result
    // together with the name of the box.
    for (const auto& [box, widest] : boxes)
        EXPECT_EQ(lineEditShortBy(box, widest), QString()) << box->objectName().toStdString();
}

// Two seats on one order: the window's save finds the other seat's save and writes nothing,
// keeping the window with its edits.
TEST_F(NewOrderTest, ASaveOverAnotherSeatsSaveIsRefusedAndKeepsTheWindow) {
    storeSample(9060);
    // The window must be opened before the other seat saves. What it loaded here is then out of
    // date by the time it tries to save.
    TfrmNewOrder* window = openOrder(QStringLiteral("edit"), 9060);
    ASSERT_NE(window, nullptr);
    OtherSeat other(*data);
    other.as([] {
        OrderDocument theirs;
        OrderHeaderToSave header;
        header.id = 9060;
        header.clientId = 2;
        header.date = QDate(2025, 3, 14);
        header.currencyId = 980;
        header.detail = QStringLiteral("Нова примітка");
        // The other seat loads the order into its own snapshot immediately before saving. Nothing
        // changes in between, so its save is accepted, whereas the window still holds the older
        // state. The item load receives the same snapshot as the header load, so that the two
        // together describe the whole stored order.
        header.loaded.emplace();
        loadOrderHeader(9060, &*header.loaded);
        loadOrderItems(9060, {0}, theirs, &*header.loaded);
        // Changing an item as well as the note lets the final query show that neither the header
        // nor the rows of the other seat were overwritten.
        theirs.row(1)[colQuantity] = QStringLiteral("4,000");
        ASSERT_EQ(saveOrder(header, theirs, false), SaveOutcome::Saved);
    });
    window->mmDetail->setPlainText(QStringLiteral("Моя примітка"));
    environment->dialogs().answer(win::mbYes);
    // close() returning false is how a refused save keeps the window open. The note typed by the
    // user must still be in its box afterwards.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(environment->dialogs().texts().last(), RecordChangedText);
    EXPECT_EQ(window->mmDetail->toPlainText(), QStringLiteral("Моя примітка"));
    TIBQuery query(&dm->db, &dm->IBTransaction);
    query.SQL.Add(QStringLiteral("select o.orDetail, d.odQuantity from orders o join orderDetail d"
                                 " on d.odOrder = o.orId and d.odItemNumber = 1 where o.orId = 9060"));
    query.Open();
    EXPECT_EQ(query.Fields(0).AsString(), QStringLiteral("Нова примітка"));
    EXPECT_EQ(query.Fields(1).AsFloat(), 4);

    // A note the database cannot hold is refused naming the field.
    window->mmDetail->setPlainText(QStringLiteral("Примітка 🙂"));
    environment->dialogs().answer(win::mbYes);
    // The order is still the one the other seat changed, yet the message expected now names the
    // field. A text that cannot be stored therefore has to be reported ahead of the changed
    // record.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(environment->dialogs().texts().last(),
              QStringLiteral("Поле «Примітки» містить символи, яких не можна записати в базу даних."));
    environment->dialogs().answer(win::mbNo);
    window->close();
    flushEvents();
}

// Whatever another seat changes in a stored row of the order, however little (a last bit, a
// trailing blank, an empty text for none, a row more, fewer or two rows exchanging values), the
// window's save on closing finds it and writes nothing; a rewrite of the same values changes
// nothing. Each case on an order of its own: the sample with a slot that holds no value.
TEST_F(NewOrderTest, EveryChangeAnotherSeatMakesToTheStoredOrderRefusesTheSave) {
    // Each entry is a single statement run behind the window's back, with the expected outcome.
    // 159.50000000000003 is the next double above 159.5, so comparing rounded amounts would miss
    // it. The iif entry swaps '1000' and '800' between the items, which leaves the row count and
    // the set of values alone and shows only when rows are matched by key. The calculation line
    // for item 7 belongs to no item of the order, so rows outside the loaded items count too. The
    // last two entries rewrite equal values and must not block the save.
    const struct {
        const char* change; // %1: the order
        bool refused;
    } cases[] = {
        {"update orders set orDetail = 'Примітка ' where orId = %1", true},
        {"update orders set orCost = 159.50000000000003 where orId = %1", true},
        {"update orders set orInstall = null where orId = %1", true},
        {"update orderDetail set odItemName = odItemName || ' ' where odOrder = %1 and odItemNumber = 2",
         true},
        {"update orderDetail set odER = 45.50000000000001 where odOrder = %1 and odItemNumber = 1", true},
        {"update orderDetail set odItemGroup = 7 where odOrder = %1 and odItemNumber = 1", true},
        {"update orderCalc set orCalcName = 'BOX166' where orCalcOrder = %1 and orCalcNumber = 2", true},
        {"update orderCalc set orCalcWeight = 0 where orCalcOrder = %1 and orCalcItemNumber = 2", true},
        {"delete from orderCalc where orCalcOrder = %1 and orCalcItemNumber = 2", true},
        {"insert into orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor)"
         " values (%1, 7, 1, 'PD45', 0)",
         true},
        {"update formDetail set fdValue = '1001' where fdOrder = %1 and fdItemNumber = 1 and fdNumber = 1",
         true},
        {"update formDetail set fdValue = '' where fdOrder = %1 and fdNumber = 5", true},
        {"update formDetail set fdValue = '3 ' where fdOrder = %1 and fdNumber = 3", true},
        {"delete from formDetail where fdOrder = %1 and fdItemNumber = 1 and fdNumber = 3", true},
        {"insert into formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) values (%1, 2, 7, '3')", true},
        {"update formDetail set fdValue = iif(fdItemNumber = 1, '800', '1000') where fdOrder = %1"
         " and fdNumber = 1",
         true},
        {"update orderDetail set odQuantity = odQuantity where odOrder = %1", false},
        {"update formDetail set fdValue = fdValue where fdOrder = %1", false},
    };
    int id = 9100;
    for (const auto& c : cases) {
        // A fresh id per entry keeps the cases independent: a statement or a save from one cannot
        // affect what the next one loads.
        ++id;
        const QString change = QString::fromUtf8(c.change).arg(id);
        storeSample(id);
        // Slot 5 exists with a null value so that one of the entries can turn it into an empty
        // text. The two look alike on screen but must be treated as different stored values.
        exec(QStringLiteral("insert into formDetail (fdOrder, fdItemNumber, fdNumber, fdValue)"
                            " values (%1, 2, 5, null)")
                 .arg(id));
        // A QPointer is needed because the window may be destroyed once it has closed. It then
        // reads as null, which is how the end of the loop tells an accepted save from a refused
        // one.
        const QPointer<TfrmNewOrder> window = openOrder(QStringLiteral("edit"), id);
        ASSERT_NE(window, nullptr) << change.toStdString();
        // The statement has to run after the window has loaded the order and before it closes. Any
        // earlier, the window would simply load the changed values and have nothing to object to.
        exec(change); // another computer's, committed

        // The note doubles as a marker: finding it in the database afterwards means that the
        // window's save went through.
        window->mmDetail->setPlainText(QStringLiteral("Моя примітка"));
        environment->dialogs().answer(win::mbYes);
        const bool closed = window->close();
        flushEvents();
        EXPECT_EQ(closed, !c.refused) << change.toStdString();
        TIBQuery stored(&dm->db, &dm->IBTransaction);
        stored.SQL.Add(QStringLiteral("select orDetail from orders where orId = %1").arg(id));
        stored.Open();
        // Checks the database separately from the result of close(), so a save that is reported as
        // refused but still writes the header would be caught.
        EXPECT_EQ(stored.Fields(0).AsString() == QStringLiteral("Моя примітка"), !c.refused)
            << change.toStdString();
        if (window) { // refused: the window stays with its edits
            EXPECT_EQ(environment->dialogs().texts().last(), RecordChangedText) << change.toStdString();
            // Without this second close, answered with No, the refused window would stay open
            // while the next cases run.
            environment->dialogs().answer(win::mbNo);
            window->close();
            flushEvents();
        }
    }
}

TEST_F(NewOrderTest, AuthorNamesTheDealerOfADealersOrder) {
    struct Case {
        int id;
        const char *author, *label;
    };
    // The three codes cover a dealer that is known (25), a code that matches nobody (999), which
    // leaves the name blank after the label, and the user's own code.
    for (const Case& c : {Case{9011, "25", "Автор: ФОП \"Демо-дилер\""}, Case{9012, "999", "Автор: "},
                          Case{9013, "11111111", "Автор: admin"}}) {
        // Storing no items also covers the empty order: numbering starts at 1 and the total reads
        // 0,00 instead of being blank.
        storeOrder({c.id, 2, "2025-03-14", 980, 0, 0, 0, 0, c.author}, {});
        TfrmNewOrder* window = openOrder(QStringLiteral("view"), c.id);
        ASSERT_NE(window, nullptr) << c.author;
        EXPECT_EQ(window->lblAuthor->text(), QString::fromUtf8(c.label)) << c.author;
        EXPECT_EQ(window->nextNum(), 1) << c.author << ": an order without items";
        EXPECT_EQ(window->lblTotalCost->text(), QStringLiteral("0,00")) << c.author;
    }
}

TEST_F(NewOrderTest, AnOrderThatIsNotStoredOpensNoWindow) {
    // For an id that is not stored the result is null and exactly one message is shown. Comparing
    // the whole list of texts also rules out a second one.
    EXPECT_EQ(openOrder(QStringLiteral("edit"), 424242), nullptr);
    EXPECT_EQ(environment->dialogs().texts(),
              QStringList{QStringLiteral("Помилка при відкритті замовлення!")});
}

TEST_F(NewOrderTest, ANewOrderStartsFromTheSettingsAndDrawsANumberEachTime) {
    TfrmNewOrder* first = openOrder(QStringLiteral("new"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Нове замовлення"));
    EXPECT_EQ(first->DateTimePicker->date(), QDate::currentDate());
    // The margin comes from the stored options; the test after this one deletes 'Base margin' and
    // finds the box empty.
    EXPECT_EQ(first->edtMargin->text(), QStringLiteral("20,0"));
    EXPECT_EQ(first->edtDiscount->text(), QStringLiteral("0,0"));
    EXPECT_EQ(first->edtInstall->text(), QStringLiteral("0,0"));
    // A new order shows the installation sum with one decimal, while a loaded one shows "0,00".
    EXPECT_EQ(first->edtInstallSum->text(), QStringLiteral("0,0"));
    EXPECT_EQ(first->cbCurrency->currentText(), QStringLiteral("UAH"));
    EXPECT_EQ(first->lblInstallText->text(), QStringLiteral("UAH"));
    EXPECT_EQ(first->lblAuthor->text(), QStringLiteral("Автор: admin"));
    EXPECT_EQ(first->edtClient->text(), QString()) << "no default client set";
    EXPECT_EQ(first->dtpImport->text(), QStringLiteral(" "));
    EXPECT_TRUE(first->btnPrintProduction->isVisibleTo(first));
    EXPECT_EQ(first->size(), QSize(900, 490));
    const int firstNumber = first->edtNumber->text().toInt();
    // The first order is discarded without saving, and the number it drew must still not come up
    // again.
    environment->dialogs().answer(win::mbNo);
    first->close();
    flushEvents();

    // The default client is kept by name, not by id. The window has to look the name up, and the
    // check for client 3 shows that it found the matching record.
    win::writeRegistryString(GeneralKey, QStringLiteral("NewOrderDefaultClient"),
                             QStringLiteral("ПП \"Захист-Дім\""));
    TfrmNewOrder* second = openOrder(QStringLiteral("new"));
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->edtNumber->text().toInt(), firstNumber) << "a number is never drawn twice";
    EXPECT_EQ(second->edtClient->text(), QStringLiteral("ПП \"Захист-Дім\""));
    EXPECT_EQ(second->clientId(), 3);

    storeSample();
    TfrmNewOrder* copy = openOrder(QStringLiteral("copy"), 9001);
    ASSERT_NE(copy, nullptr);
    EXPECT_GT(copy->edtNumber->text().toInt(), second->edtNumber->text().toInt());
}

TEST_F(NewOrderTest, MissingSettingsLeaveTheirEditsEmptyAndNoSettingsGiveZero) {
    // Two situations are kept apart. When one option is missing among others, its box stays empty
    // and the rest still fill in. When the options table has no rows at all, the boxes fall back
    // to 0,0 instead.
    exec(QStringLiteral("delete from options where optName = 'Base margin'"));
    TfrmNewOrder* window = openOrder(QStringLiteral("new"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->edtMargin->text(), QString());
    EXPECT_EQ(window->edtDiscount->text(), QStringLiteral("0,0"));

    exec(QStringLiteral("delete from options"));
    TfrmNewOrder* bare = openOrder(QStringLiteral("new"));
    ASSERT_NE(bare, nullptr);
    for (QLineEdit* edit : {bare->edtMargin, bare->edtDiscount, bare->edtInstall})
        EXPECT_EQ(edit->text(), QStringLiteral("0,0")) << edit->objectName().toStdString();
    EXPECT_EQ(bare->cbCurrency->currentIndex(), -1) << "no base currency, none chosen";
}

TEST_F(NewOrderTest, CurrencyChangeConvertsOrChangesNothing) {
    storeSample(9001, "2025-03-14");
    storeSample(9002, "2023-06-01"); // before every stored rate
    TfrmNewOrder* window = openOrder(QStringLiteral("edit"), 9001);
    ASSERT_NE(window, nullptr);

    // A refused choice has to put the combo box back to the old currency. Otherwise it would name
    // a currency that the amounts in the grid are not in.
    window->cbCurrency->setCurrentText(QStringLiteral("USD"));
    EXPECT_EQ(window->cbCurrency->currentText(), QStringLiteral("UAH")) << "the items are in euros";
    EXPECT_EQ(environment->dialogs().texts(), QStringList{currencyRefusedText(QStringLiteral("USD"))});

    // The same window then accepts euros, so the earlier refusal left it usable. The grid, the
    // installation label and the prices must switch together.
    window->cbCurrency->setCurrentText(QStringLiteral("EUR"));
    EXPECT_EQ(window->gridCurrency(), QStringLiteral("EUR"));
    EXPECT_EQ(window->lblInstallText->text(), QStringLiteral("EUR"));
    EXPECT_EQ(cell(window, 1, colPrice), QStringLiteral("0,66")); // 30 / 45,5
    // 33,33 / 45,5 is 0,7325, shown as 0,73. The sum is then built from that rounded price, 3 x
    // 0,73 = 2,19, whereas converting the old 100,00 directly would give 2,20.
    EXPECT_EQ(cell(window, 1, colPriceWithMargin), QStringLiteral("0,73"));
    EXPECT_EQ(cell(window, 1, colSumBeforeDiscount), QStringLiteral("2,19"));
    EXPECT_EQ(cell(window, 1, colRate), QStringLiteral("45,50"));

    TfrmNewOrder* old = openOrder(QStringLiteral("edit"), 9002);
    ASSERT_NE(old, nullptr);
    // The rows of this order carry a rate of 45,50 of their own, but that does not stand in for
    // the missing rate on the order's date. The change is refused as a whole, with both rows
    // exactly as loaded.
    old->cbCurrency->setCurrentText(QStringLiteral("EUR"));
    EXPECT_EQ(old->cbCurrency->currentText(), QStringLiteral("UAH"));
    EXPECT_EQ(old->gridCurrency(), QStringLiteral("UAH"));
    EXPECT_EQ(old->lblInstallText->text(), QStringLiteral("UAH"));
    EXPECT_EQ(rowTexts(old, 1), SampleRow1);
    EXPECT_EQ(rowTexts(old, 2), SampleRow2);
    EXPECT_EQ(environment->dialogs().texts().last(), missingRateText());

    // The recorded messages accumulate over the test, so silence can only be shown by the count
    // staying the same.
    const qsizetype shown = environment->dialogs().texts().size();
    TfrmNewOrder* empty = openOrder(QStringLiteral("new"));
    empty->cbCurrency->setCurrentText(QStringLiteral("EUR"));
    EXPECT_EQ(empty->cbCurrency->currentText(), QStringLiteral("UAH")) << "an empty order keeps its currency";
    EXPECT_EQ(environment->dialogs().texts().size(), shown) << "without a message";
}

TEST_F(NewOrderTest, TheItemChoiceOpensTheCalculatorWhoseItemLandsInTheGrid) {
    TfrmNewOrder* window = createNewOrderWindow(QStringLiteral("new"));
    ASSERT_NE(window, nullptr);
    TfrmItemChoise* choice = itemChoiceDialog();
    EXPECT_FALSE(choice->rbBlinds->isVisibleTo(choice));
    // The choice dialog is shared, so it has to be told which order window receives the item
    // before OK is pressed.
    choice->setTargetOrder(window);
    choice->bbOk->click();
    ASSERT_EQ(FakeCalculator::opened().size(), 1u);
    // Calculators can be destroyed during the test, and a QPointer turns that into a null that can
    // be checked. Events are flushed before such checks so that a deferred deletion has taken
    // place.
    QPointer<FakeCalculator> first = FakeCalculator::opened()[0];
    EXPECT_EQ(first->link.itemNumber(), 1);
    EXPECT_EQ(first->link.mode(), QStringLiteral("new"));

    // A second OK drops the open calculator's item and opens another.
    choice->bbOk->click();
    flushEvents();
    EXPECT_TRUE(first.isNull());
    // The list counts the calculators opened so far, including closed ones, so the second is at
    // index 1 although the first is gone.
    ASSERT_EQ(FakeCalculator::opened().size(), 2u);
    QPointer<FakeCalculator> second = FakeCalculator::opened()[1];
    ASSERT_EQ(second->confirm(), HandOverStatus::Done);
    flushEvents();
    EXPECT_TRUE(second.isNull()) << "a calculator closes after its hand-over";

    // The roller shutter is priced in euros; the order is in hryvnias at the newest rate.
    const std::optional<double> rate =
        rateFactor(QStringLiteral("UAH"), ProductRate{47.35, QStringLiteral("EUR")});
    EXPECT_EQ(cell(window, 1, colNumber), QStringLiteral("1"));
    EXPECT_EQ(cell(window, 1, colName), QStringLiteral("Ролета захисна, 1200x1400, ПД-45, білий"));
    EXPECT_EQ(cell(window, 1, colPrice), fixedText(100 * *rate, 2));
    EXPECT_EQ(cell(window, 1, colPriceWithMargin), fixedText(110 * *rate, 2));
    EXPECT_EQ(cell(window, 1, colSum), fixedText(110 * *rate, 2));
    EXPECT_EQ(window->lblTotalCost->text(), fixedText(110 * *rate, 2));
    EXPECT_EQ(window->document().buffers(1).lineCount(), 1);
    EXPECT_EQ(window->document().buffers(1).formDetail(2), QStringLiteral("1400"));
    // The item took number 1, the one its calculator was opened with, so the next free number is
    // 2.
    EXPECT_EQ(window->nextNum(), 2);
}

TEST_F(NewOrderTest, TwoOrderWindowsKeepTheirItemsApart) {
    TfrmNewOrder* first = createNewOrderWindow(QStringLiteral("new"));
    storeSample();
    TfrmNewOrder* second = createNewOrderWindow(QStringLiteral("edit"), 9001);
    ASSERT_TRUE(first && second);
    TfrmItemChoise* choice = itemChoiceDialog();
    // Each calculator is tied to the order that was the target when OK was pressed. Pointing the
    // shared dialog at the second window afterwards must not redirect the first calculator.
    choice->setTargetOrder(first);
    choice->rbRoll->setChecked(true);
    choice->bbOk->click();
    choice->setTargetOrder(second);
    choice->rbGd->setChecked(true);
    choice->bbOk->click();
    ASSERT_EQ(FakeCalculator::opened().size(), 2u);
    FakeCalculator* roller = FakeCalculator::opened()[0];
    FakeCalculator* door = FakeCalculator::opened()[1];
    // The second window already holds two loaded items, so its new one is given number 3, while
    // the roller's order is still empty.
    EXPECT_EQ(door->link.itemNumber(), 3);

    // The confirmations come in the opposite order to the openings. An implementation that
    // remembered only the latest target would put one of the items into the wrong window.
    ASSERT_EQ(door->confirm(), HandOverStatus::Done);
    ASSERT_EQ(roller->confirm(), HandOverStatus::Done);
    EXPECT_EQ(first->nextNum(), 2);
    EXPECT_EQ(cell(first, 1, colName), QStringLiteral("Ролета захисна, 1200x1400, ПД-45, білий"));
    EXPECT_EQ(second->nextNum(), 4);
    EXPECT_EQ(rowTexts(second, 1), SampleRow1) << "the loaded items stay as they were";
    EXPECT_EQ(cell(second, 3, colName), QStringLiteral("Гаражні ворота Brevask, 2500x2125/гофра, ручний"));
    EXPECT_EQ(second->document().buffers(1).lineCount(), 2);
    EXPECT_EQ(second->document().buffers(3).formDetail(1), QStringLiteral("1200"));

    // A calculator whose order window has closed hands over nowhere.
    choice->setTargetOrder(first);
    choice->rbRoll->setChecked(true);
    choice->bbOk->click();
    FakeCalculator* orphan = FakeCalculator::opened().back();
    environment->dialogs().answer(win::mbNo);
    first->close();
    flushEvents();
    EXPECT_EQ(orphan->confirm(), HandOverStatus::OrderClosed);
    EXPECT_EQ(second->nextNum(), 4);
}

TEST_F(NewOrderTest, ARefusedHandOverWritesNothingAndKeepsTheCalculatorOpen) {
    // The two orders reach a refusal by different routes: one is in a currency the product cannot
    // be converted to, the other is dated before any rate is known. Both are stored empty, so
    // anything written by mistake would show.
    storeOrder({9003, 2, "2025-03-14", 840, 0, 0, 0, 0, "11111111"}, {}); // in dollars
    storeOrder({9004, 2, "2023-06-01", 980, 0, 0, 0, 0, "11111111"}, {}); // before every rate
    struct Case {
        int id;
        QString message;
    };
    for (const Case& c :
         {Case{9003, currencyRefusedText(QStringLiteral("USD"))}, Case{9004, missingRateText()}}) {
        TfrmNewOrder* window = createNewOrderWindow(QStringLiteral("edit"), c.id);
        ASSERT_NE(window, nullptr) << c.id;
        itemChoiceDialog()->setTargetOrder(window);
        itemChoiceDialog()->rbRoll->setChecked(true);
        itemChoiceDialog()->bbOk->click();
        // The newest calculator is the last in the list, which keeps growing over both passes.
        QPointer<FakeCalculator> calculator = FakeCalculator::opened().back();
        EXPECT_EQ(calculator->confirm(), HandOverStatus::Refused) << c.id;
        flushEvents();
        // The events are flushed first, so a calculator that had scheduled its own deletion would
        // be gone by now. It has to stay open after a refusal, or the user's input would be lost.
        EXPECT_FALSE(calculator.isNull()) << c.id;
        EXPECT_EQ(environment->dialogs().texts().last(), c.message) << c.id;
        EXPECT_EQ(window->nextNum(), 1) << c.id;
        EXPECT_EQ(cell(window, 1, colName), QString()) << c.id;
        EXPECT_EQ(window->lblTotalCost->text(), QStringLiteral("0,00")) << c.id;
    }
}

TEST_F(NewOrderTest, OpeningAgainRestoresTheWindowAtTheCornerInItsOwnSize) {
    TfrmNewOrder* window = createNewOrderWindow(QStringLiteral("new"));
    ASSERT_NE(window, nullptr);
    QMdiSubWindow* frame = area->subWindowList().constFirst();
    // Moves the frame off the corner first; otherwise the later check for position 0, 0 could pass
    // without anything having moved it.
    frame->move(200, 150);
    const QSize frameSize = frame->size();
    EXPECT_EQ(createNewOrderWindow(QStringLiteral("new")), window);
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    // The shell's lookup asks order windows for 730 by 450; the fixed window keeps its size.
    EXPECT_TRUE(RestoreMdiChild(QStringLiteral("frmNewOrder"), QStringLiteral("Нове замовлення")));
    EXPECT_EQ(frame->size(), frameSize);
    EXPECT_EQ(window->size(), QSize(900, 490));

    // A copy carries its source's caption but is never taken for the source's window.
    storeSample();
    // The copy is opened before the edit window, so a search by caption alone would come upon the
    // copy first. Asking to view order 9001 must return the edit window, which also shows that an
    // order already open is reused even when another mode is requested.
    TfrmNewOrder* copy = createNewOrderWindow(QStringLiteral("copy"), 9001);
    TfrmNewOrder* edit = createNewOrderWindow(QStringLiteral("edit"), 9001);
    ASSERT_TRUE(copy && edit);
    EXPECT_NE(copy, edit);
    EXPECT_EQ(copy->windowTitle(), edit->windowTitle());
    EXPECT_EQ(createNewOrderWindow(QStringLiteral("view"), 9001), edit);
}

TEST_F(NewOrderTest, AQuickCalculationOpensAnOrderWithTheCalculatorForItsFirstItem) {
    TfrmNewOrder* window = createQuickCalculation(QStringLiteral("garage doors"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->selectedRow(), 1);
    EXPECT_EQ(window->selectedColumn(), 1);
    ASSERT_EQ(FakeCalculator::opened().size(), 1u);
    EXPECT_EQ(FakeCalculator::opened()[0]->objectName(), QStringLiteral("frmGd"));
    // Compares addresses: the calculator is linked to the window's own document and not to a copy,
    // so an item handed over lands in the order being shown.
    EXPECT_EQ(FakeCalculator::opened()[0]->link.order(), &window->document());
    EXPECT_TRUE(itemChoiceDialog()->rbGd->isEnabled());
    // With a new order open, the command only brings it forward.
    EXPECT_EQ(createQuickCalculation(QStringLiteral("roller shutters")), window);
    EXPECT_EQ(FakeCalculator::opened().size(), 1u);
}

class DealerNewOrderTest : public NewOrderTest {
protected:
    // The role is set in the constructor because GoogleTest constructs the fixture before it calls
    // SetUp(), so the value is in place for any set-up that depends on it.
    DealerNewOrderTest() { role = FixtureRole::Dealer; }
};

TEST_F(DealerNewOrderTest, AuthorIsTheUserOnADealersInstallation) {
    // The dealer's own code (25) is also its client at the supplier; here it names no author.
    for (const auto& [id, author] : {std::pair{9021, "25"}, std::pair{9022, "11111111"}}) {
        storeOrder({id, 2, "2025-03-14", 980, 0, 0, 0, 0, author}, {});
        TfrmNewOrder* window = openOrder(QStringLiteral("view"), id);
        ASSERT_NE(window, nullptr) << author;
        EXPECT_EQ(window->lblAuthor->text(), QStringLiteral("Автор: admin")) << author;
    }
}

TEST_F(DealerNewOrderTest, StartsWithClientOneAndHidesTheProductionPrint) {
    TfrmNewOrder* window = openOrder(QStringLiteral("new"));
    ASSERT_NE(window, nullptr);
    // No default client is written to the registry here, and the base role leaves the box empty in
    // that case; the dealer role fills in client 1 instead.
    EXPECT_EQ(window->clientId(), 1);
    EXPECT_EQ(window->edtClient->text(), QStringLiteral("Роздрібний покупець"));
    EXPECT_FALSE(window->btnPrintProduction->isVisibleTo(window));
}

TEST_F(DealerNewOrderTest, InstallationsWithoutDoorsStillRunAQuickDoorCalculation) {
    // Changing the firm's code switches off the door and blinds choices in the dialog. The quick
    // calculation has to be independent of those buttons, which the door calculator at the end
    // proves.
    exec(QStringLiteral("update firms set fCid = '55'"));
    TfrmNewOrder* window = createQuickCalculation(QStringLiteral("roller shutters"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(itemChoiceDialog()->rbGd->isEnabled());
    EXPECT_FALSE(itemChoiceDialog()->rbBlinds->isEnabled());
    EXPECT_EQ(FakeCalculator::opened().back()->objectName(), QStringLiteral("frmRoll"));
    environment->dialogs().answer(win::mbNo);
    // The first order must be closed before the second command. With a new order still open, the
    // command would only bring it forward, and no door calculator would appear.
    window->close();
    flushEvents();
    createQuickCalculation(QStringLiteral("garage doors"));
    EXPECT_EQ(FakeCalculator::opened().back()->objectName(), QStringLiteral("frmGd"));
}

} // namespace
