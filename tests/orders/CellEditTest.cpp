// An edit in the order grid counts the moment the user leaves its cell, however the user leaves it:
// a quantity, a price with margin and a sum typed into the cell's editor and left by Enter, Tab, a
// click on another cell, a click on OK, on "Друк замовлення" or by closing the window are stored,
// totalled, printed and reopened as the edit gives them; a quantity typed with more decimals than
// the grid shows is priced and reopens as shown. An order an older program stored moves its rows
// only by what rounding explains, and a print of it lists what the journal's export lists. A print
// whose save loses the connection before it has the order's stamp stores nothing, so the window's
// next save goes through.
#include "orders/AccountingExport.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/NewOrder.h"
#include "orders/window/WorkbookCommands.h"
#include "platform/db/IBDatabase.h"
#include "shell/RecordSave.h"
#include "tests/orders/OrderWindowSupport.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/XlsxReader.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>

using namespace orders;

namespace {

const char* const RollerText = "Ролета захисна, 1000x1000, ПД-45";

// How the user leaves the cell after typing into it.
enum class Leave { Enter, Tab, OtherCell, ClickOk, ClickPrint, CloseWindow };

const struct {
    Leave leave;
    const char* name;
} Leaves[] = {
    {Leave::Enter, "Enter, then OK"},
    {Leave::Tab, "Tab, then OK"},
    {Leave::OtherCell, "a click on another cell, then OK"},
    {Leave::ClickOk, "a click on OK"},
    {Leave::ClickPrint, "a click on \"Друк замовлення\""},
    {Leave::CloseWindow, "closing the window"},
};

// What the row of the stored roller shutter (1 piece at 1234,57, 5 % off: 1172,84) shows after the
// edit, worked out by hand; the printed amount is the sum in whole hryvnias.
const struct Edit {
    const char* name;
    int column;
    const char* typed;
    const char *q, *m, *s, *d, *t;
    double quantity;
    long long printed;
} Edits[] = {
    // 3 x 1234,57 = 3703,71, and 5 % off 3518,5245.
    {"a quantity", colQuantity, "3", "3,000", "1234,57", "3703,71", "5,00", "3518,52", 3, 3519},
    {"a price with margin", colPriceWithMargin, "1500", "1,000", "1500,00", "1500,00", "5,00", "1425,00", 1,
     1425},
    // 1000,00 of 1234,57 is 18,99975 % off.
    {"a sum", colSum, "1000", "1,000", "1234,57", "1234,57", "19,00", "1000,00", 1, 1000},
    // 1,2345 shows as 1,235: 1,235 x 1234,57 = 1524,69395, and 5 % off 1448,4555.
    {"a quantity of four decimals", colQuantity, "1,2345", "1,235", "1234,57", "1524,69", "5,00", "1448,46",
     1.235, 1448},
};

class CellEditTest : public OrderWindowTest {
protected:
    void SetUp() override {
        OrderWindowTest::SetUp();
        // The user's keys and clicks go where the focus is, as on a desktop.
        area->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(area.get()));
    }

    // A stored order of one roller shutter, as stored by this program (without the cells it showed
    // but with its total).
    void storeRoller(int id) {
        storeOrder({id, 2, "2025-06-03", 980, 0, 5, 0, 0, "11111111"},
                   {{1, RollerText, 1, 1234.57, 5, 47.35, 1172.84}});
        exec(QStringLiteral("update orders set orCost = 1172.84 where orId = %1").arg(id));
    }

    TfrmNewOrder* open(const QString& mode, int id) {
        TfrmNewOrder* window = openOrder(mode, id);
        if (window) {
            area->setActiveSubWindow(frameOf(window));
            window->sgCurrentOrder->setFocus();
        }
        flushEvents();
        return window;
    }
    static QMdiSubWindow* frameOf(TfrmNewOrder* window) {
        return qobject_cast<QMdiSubWindow*>(window->parentWidget());
    }

    // Enter opens the cell's editor, and the user types over its text.
    static QLineEdit* typeInto(TfrmNewOrder* window, int column, const QString& text) {
        window->setSelectedCell(1, column);
        QTest::keyClick(window->sgCurrentOrder, Qt::Key_Return);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor == nullptr)
            return nullptr;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return editor;
    }

    QString printPath(const TfrmNewOrder* window) const {
        return workbookPath(WorkbookKind::OrderConfirmation, workbookFolders(), window->edtNumber->text(),
                            window->edtClient->text());
    }
    // "Друк замовлення" clicked: the texts it showed.
    QStringList clickPrint(TfrmNewOrder* window) {
        QFile::remove(printPath(window));
        const qsizetype before = environment->dialogs().texts().size();
        QTest::mouseClick(window->btnPrintOrderConfirmation, Qt::LeftButton);
        flushEvents();
        return environment->dialogs().texts().mid(before);
    }
    // The printed quantity and amount of the item (the confirmation's first item row).
    std::pair<double, long long> printed(const TfrmNewOrder* window) const {
        const XlsxContent file = readXlsx(printPath(window));
        return {file.value(QStringLiteral("C8")).toDouble(),
                std::llround(file.value(QStringLiteral("G8")).toDouble())};
    }

    // The values of the statement's first row, 0 where it has none.
    static std::vector<double> stored(const QString& sql, int id) {
        TIBQuery& query = dm->q4;
        query.SQL.Clear();
        query.SQL.Add(sql);
        query.ParamByName(QStringLiteral("id")).AsInteger(id);
        query.Open();
        std::vector<double> values;
        for (int field = 0; field < query.FieldCount(); ++field)
            values.push_back(query.Eof() ? 0 : query.Fields(field).AsFloat());
        return values;
    }
    static std::vector<double> storedRow(int id, int item = 1) {
        return stored(QStringLiteral("select odQuantity, odItemMarginPrice, odItemFullCost, odItemDiscount,"
                                     " odItemCost from orderDetail where odOrder = :id and odItemNumber = %1")
                          .arg(item),
                      id);
    }
    static double storedTotal(int id) {
        return stored(QStringLiteral("select orCost from orders where orId = :id"), id).at(0);
    }

    // Closes the window from its frame, as its title bar's button does, with the answer given.
    void closeAnswering(TfrmNewOrder* window, win::MsgButton answer) {
        QPointer<TfrmNewOrder> closing(window);
        environment->dialogs().answer(answer);
        frameOf(window)->close();
        flushEvents();
        EXPECT_TRUE(closing.isNull()) << environment->dialogs().texts().join(u'\n').toStdString();
    }
};

double number(const char* text) {
    return QString::fromUtf8(text).replace(u',', u'.').toDouble();
}

TEST_F(CellEditTest, AnEditCountsHoweverTheUserLeavesTheCell) {
    int id = 9800;
    for (const Edit& edit : Edits) {
        for (const auto& [leave, how] : Leaves) {
            SCOPED_TRACE(std::string(edit.name) + " left by " + how);
            storeRoller(++id);
            QPointer<TfrmNewOrder> window = open(QStringLiteral("edit"), id);
            ASSERT_TRUE(window);
            QLineEdit* editor = typeInto(window, edit.column, QString::fromUtf8(edit.typed));
            ASSERT_NE(editor, nullptr) << "the editor has the keyboard";

            long long printedFirst = -1;
            switch (leave) {
            case Leave::Enter:
            case Leave::Tab:
            case Leave::OtherCell:
                if (leave == Leave::OtherCell) {
                    QWidget* viewport = window->sgCurrentOrder->viewport();
                    const QRect name =
                        window->sgCurrentOrder->visualItemRect(window->sgCurrentOrder->item(0, colName));
                    QTest::mouseClick(viewport, Qt::LeftButton, {}, name.center());
                } else {
                    QTest::keyClick(editor, leave == Leave::Enter ? Qt::Key_Return : Qt::Key_Tab);
                }
                flushEvents();
                EXPECT_EQ(cell(window, 1, colSum), QString::fromUtf8(edit.t)) << "shown once left";
                [[fallthrough]];
            case Leave::ClickOk:
                environment->dialogs().answer(win::mbYes);
                QTest::mouseClick(window->btnOk, Qt::LeftButton);
                flushEvents();
                EXPECT_TRUE(window.isNull()) << environment->dialogs().texts().join(u'\n').toStdString();
                break;
            case Leave::ClickPrint:
                environment->dialogs().answer(win::mbYes);
                EXPECT_EQ(clickPrint(window), (QStringList{StoreBeforePrintQuestion, WorkbookSavedText}));
                EXPECT_EQ(printed(window).first, edit.quantity);
                printedFirst = printed(window).second;
                EXPECT_EQ(printedFirst, edit.printed);
                EXPECT_EQ(window->lblTotalCost->text(), QString::fromUtf8(edit.t));
                closeAnswering(window, win::mbNo);
                break;
            case Leave::CloseWindow:
                closeAnswering(window, win::mbYes);
                break;
            }

            // Stored as the edit gives the row, with its total.
            const std::vector<double> row = storedRow(id);
            EXPECT_NEAR(row[0], edit.quantity, 1e-9);
            EXPECT_NEAR(row[1], number(edit.m), 0.005);
            EXPECT_NEAR(row[2], number(edit.s), 0.005);
            EXPECT_NEAR(row[3], number(edit.d), 0.005);
            EXPECT_NEAR(row[4], number(edit.t), 0.005);
            EXPECT_NEAR(storedTotal(id), number(edit.t), 0.005);

            // Reopened as it was shown, and printed so.
            TfrmNewOrder* reopened = open(QStringLiteral("edit"), id);
            ASSERT_NE(reopened, nullptr);
            EXPECT_EQ(cell(reopened, 1, colQuantity), QString::fromUtf8(edit.q));
            EXPECT_EQ(cell(reopened, 1, colPriceWithMargin), QString::fromUtf8(edit.m));
            EXPECT_EQ(cell(reopened, 1, colSumBeforeDiscount), QString::fromUtf8(edit.s));
            EXPECT_EQ(cell(reopened, 1, colDiscount), QString::fromUtf8(edit.d));
            EXPECT_EQ(cell(reopened, 1, colSum), QString::fromUtf8(edit.t));
            EXPECT_EQ(reopened->lblTotalCost->text(), QString::fromUtf8(edit.t));
            EXPECT_EQ(clickPrint(reopened), QStringList{WorkbookSavedText}) << "nothing to store";
            EXPECT_EQ(printed(reopened), std::pair(edit.quantity, edit.printed));
            closeAnswering(reopened, win::mbNo);
        }
    }
}

// 77777,77 typed over 100000,00 at 22,22 % off, stored by a program that counted "Всього" as
// 77780,00 from the discount shown: no rounding explains 2,23 UAH, so the row stays as stored and
// the window's total is its sum.
TEST_F(CellEditTest, AnOlderOrderWhoseRowsCannotMeetItsTotalKeepsItsRowsAndTotalsThem) {
    storeOrder({9850, 2, "2025-06-03", 980, 0, 0, 0, 0, "11111111"},
               {{1, RollerText, 1, 100000, 22.22, 47.35, 77777.77}});
    // Written whole: the fixture's statement keeps six digits.
    exec(QStringLiteral("update orderDetail set odItemCost = 77777.77 where odOrder = 9850"));
    exec(QStringLiteral("update orders set orCost = 77780 where orId = 9850"));
    for (const char* mode : {"edit", "view"}) {
        SCOPED_TRACE(mode);
        TfrmNewOrder* window = open(QString::fromUtf8(mode), 9850);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(cell(window, 1, colSum), QStringLiteral("77777,77"));
        EXPECT_EQ(window->lblTotalCost->text(), QStringLiteral("77777,77"));
        EXPECT_FALSE(window->holdsUnstoredChanges());
        EXPECT_EQ(clickPrint(window), QStringList{WorkbookSavedText});
        EXPECT_EQ(printed(window).second, 77778);
        closeAnswering(window, mode == std::string("view") ? win::mbYes : win::mbNo);
    }
}

// Two rows at 3 % off, 100,15 and 100,10, showed 97,15 and 97,10 while "Всього" counted 194,2425:
// the row farther from its kopiyka gives one, in the window. That row is not stored so until the
// order is saved, so the print asks to store it first, and then the journal's export lists the
// rows printed. A window opened for viewing stores nothing and shows the rows as stored.
TEST_F(CellEditTest, RowsMovedToAnOlderOrdersTotalAreStoredBeforeTheyArePrinted) {
    storeOrder({9851, 2, "2025-06-03", 980, 0, 0, 0, 0, "11111111"},
               {{1, RollerText, 1, 100.15, 3, 47.35, 97.15}, {2, RollerText, 1, 100.1, 3, 47.35, 97.1}});
    exec(QStringLiteral("update orders set orCost = 194.24 where orId = 9851"));

    TfrmNewOrder* viewed = open(QStringLiteral("view"), 9851);
    ASSERT_NE(viewed, nullptr);
    EXPECT_EQ(cell(viewed, 1, colSum), QStringLiteral("97,15"));
    EXPECT_EQ(viewed->lblTotalCost->text(), QStringLiteral("194,25"));
    EXPECT_EQ(clickPrint(viewed), QStringList{WorkbookSavedText});
    closeAnswering(viewed, win::mbYes);

    TfrmNewOrder* window = open(QStringLiteral("edit"), 9851);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(cell(window, 1, colSum), QStringLiteral("97,14"));
    EXPECT_EQ(cell(window, 2, colSum), QStringLiteral("97,10"));
    EXPECT_EQ(window->lblTotalCost->text(), QStringLiteral("194,24"));
    EXPECT_TRUE(window->holdsUnstoredChanges());
    environment->dialogs().answer(win::mbNo);
    EXPECT_EQ(clickPrint(window), (QStringList{StoreBeforePrintQuestion, NotPrintedText}));
    environment->dialogs().answer(win::mbYes);
    EXPECT_EQ(clickPrint(window), (QStringList{StoreBeforePrintQuestion, WorkbookSavedText}));

    const std::optional<ExportOrder> exported = readExportOrder(dm->q4, 9851);
    ASSERT_TRUE(exported);
    ExportOrder order = *exported;
    readExportItems(dm->q4, order);
    ASSERT_EQ(order.items.size(), 2u);
    EXPECT_DOUBLE_EQ(order.items[0].cost.toDouble(), 97.14);
    EXPECT_DOUBLE_EQ(order.items[1].cost.toDouble(), 97.1);
    EXPECT_NEAR(storedTotal(9851), 194.24, 1e-9);
    closeAnswering(window, win::mbNo);
}

// The server drops the connection once the print's save has written the order, as it reads the
// order's stamp back: nothing of that save stays, the window is as it was, and its next save stores
// the order (no other computer changed it).
TEST_F(CellEditTest, APrintWhoseSaveLosesTheConnectionStoresNothingAndTheNextSaveGoesThrough) {
    storeRoller(9860);
    QPointer<TfrmNewOrder> window = open(QStringLiteral("edit"), 9860);
    ASSERT_TRUE(window);
    QLineEdit* editor = typeInto(window, colQuantity, QStringLiteral("3"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    flushEvents();

    OtherSeat other(*data);
    const qint64 mine = OtherSeat::attachmentId(data->module());
    bool written = false, killed = false;
    dm->db.statementObserver = [&](const QString& text, const std::vector<QVariant>&) {
        if (text.contains(QStringLiteral("insert into formDetail"), Qt::CaseInsensitive))
            written = true;
        else if (written && !killed &&
                 text.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive)) {
            killed = true;
            other.killAttachment(mine);
        }
    };
    environment->dialogs().answer(win::mbYes); // store it
    environment->dialogs().answer(win::mbYes); // connect again
    const QStringList shown = clickPrint(window);
    dm->db.statementObserver = nullptr;
    ASSERT_TRUE(killed);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), StoreBeforePrintQuestion);
    EXPECT_TRUE(shown.contains(ConnectionLostText)) << shown.join(u'\n').toStdString();
    EXPECT_EQ(shown.last(), NotPrintedText);
    EXPECT_FALSE(QFile::exists(printPath(window)));
    EXPECT_EQ(storedRow(9860)[0], 1.0) << "nothing of the save stayed";
    EXPECT_EQ(window->mode(), QStringLiteral("edit"));

    const qsizetype before = environment->dialogs().texts().size();
    closeAnswering(window, win::mbYes);
    EXPECT_FALSE(environment->dialogs().texts().mid(before).contains(RecordChangedText));
    EXPECT_EQ(storedRow(9860)[0], 3.0);
    EXPECT_NEAR(storedTotal(9860), 3518.52, 0.005);
}

} // namespace
