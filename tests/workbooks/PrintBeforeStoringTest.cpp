// Printing an order whose window holds what is not stored yet, on the demo database with a roller
// shutter and a Quelmo automatic door priced in their windows: a new order before OK, a door added
// to a stored order, a quantity typed over in one, a journal copy before its first save. Each
// print asks to store the order first; "Ні" writes nothing and says why, "Так" stores it through
// the window's own save and prints every item with its description, with totals that are the sums
// of what is printed. The window is the stored order's from then on: the other print asks nothing,
// and closing it stores the order once more under its number.
#include "orders/AccountingExport.h"
#include "orders/OrderLoad.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/OrderList.h"
#include "orders/window/OrderWindows.h"
#include "platform/db/IBDatabase.h"
#include "tests/garagedoors/DemoDoors.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/XlsxReader.h"
#include "tests/workbooks/DemoOrderFixture.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using orders::WorkbookKind;

const char* const StoreQuestion =
    "Друкується збережене замовлення, а у вікні є те, що ще не збережено.\nЗберегти замовлення?";
const char* const NotPrinted = "Замовлення не надруковано: у вікні є те, що ще не збережено.";
const char* const StoreBeforeExport =
    "Експортується збережене замовлення, а в його вікні є те, що ще не збережено.\nЗберегти замовлення?";
const char* const NotExported = "Замовлення не експортовано: у його вікні є те, що ще не збережено.";
const char* const QuelmoDoor = "Гаражні ворота Quelmo, 3000x2250/S-Type: вузька вагонка, автоматика";

// What the order window holds that its stored order lacks.
enum class Unstored { NewOrder, AddedDoor, TypedQuantity, JournalCopy };

// One item of the order confirmation: its title, how many description rows follow it, its amount
// in hryvnias (a door block's total) and, for a door, the sum of the amounts of its lines.
struct ConfirmedItem {
    QString title;
    int descriptionRows = 0;
    int subLines = 0; // a door's lines below its own ("1.1", "1.2", ...)
    long long amount = 0;
    long long linesSum = 0;
};

struct Confirmation {
    std::vector<ConfirmedItem> items;
    long long install = 0;
    long long total = 0;
};

Confirmation readConfirmation(const XlsxContent& file) {
    Confirmation read;
    for (int row = 8; row < 500; ++row) {
        const auto at = [&](char column) { return file.value(QStringLiteral("%1%2").arg(column).arg(row)); };
        const QString a = at('A').toString(), b = at('B').toString(), f = at('F').toString();
        const auto g = static_cast<long long>(std::llround(at('G').toDouble()));
        if (f == QStringLiteral("Монтаж:")) {
            read.install = g; // "без монтажу" reads as 0
            read.total = std::llround(file.value(QStringLiteral("G%1").arg(row + 2)).toDouble());
            break;
        }
        if (f == QStringLiteral("Всього:") && !read.items.empty()) {
            read.items.back().amount = g;
        } else if (!a.isEmpty() && !a.contains(QLatin1Char('.'))) {
            read.items.push_back({b, 0, 0, g, g});
        } else if (!a.isEmpty() && !read.items.empty()) {
            ++read.items.back().subLines;
            read.items.back().linesSum += g;
            EXPECT_FALSE(b.isEmpty()) << "line " << a.toStdString() << " has no name";
        } else if (!b.isEmpty() && !read.items.empty()) {
            ++read.items.back().descriptionRows;
        }
    }
    return read;
}

class PrintBeforeStoringTest : public DemoOrderTest {
protected:
    static QString path(TfrmNewOrder* window, WorkbookKind kind) {
        return orders::workbookPath(kind, orders::workbookFolders(), window->edtNumber->text(),
                                    window->edtClient->text());
    }

    // Presses the print button of the kind; the texts it showed.
    QStringList print(TfrmNewOrder* window, WorkbookKind kind) {
        QFile::remove(path(window, kind));
        const qsizetype before = environment.dialogs().texts().size();
        (kind == WorkbookKind::OrderConfirmation ? window->btnPrintOrderConfirmation
                                                 : window->btnPrintProduction)
            ->click();
        flushEvents();
        return environment.dialogs().texts().mid(before);
    }

    // The roller shutter and the door are printed whole: in the confirmation each with its title
    // and description, the door with its lines, each block adding up to its lines and "Всього" to
    // the amounts above it; in the production sheet each with its sizes and description.
    void expectWhole(TfrmNewOrder* window, WorkbookKind kind, const std::string& step) {
        const XlsxContent file = readXlsx(path(window, kind));
        if (kind == WorkbookKind::ProductionSheet) {
            EXPECT_EQ(file.value(u8("A8")).toString(), u8("1")) << step;
            EXPECT_EQ(file.value(u8("E8")).toString(), u8("2400")) << step;
            EXPECT_EQ(file.value(u8("F8")).toString(), u8("2000")) << step;
            EXPECT_FALSE(file.value(u8("J8")).toString().isEmpty()) << step;
            int door = 0;
            for (int row = 9; row < 60 && door == 0; ++row)
                door = file.value(QStringLiteral("A%1").arg(row)).toString() == u8("2") ? row : 0;
            ASSERT_NE(door, 0) << step << ": no door";
            const auto at = [&](char column) {
                return file.value(QStringLiteral("%1%2").arg(column).arg(door));
            };
            EXPECT_TRUE(at('B').toString().startsWith(u8("Гаражні ворота Quelmo"))) << step;
            EXPECT_EQ(at('E').toString(), u8("3000")) << step;
            EXPECT_EQ(at('F').toString(), u8("2250")) << step;
            EXPECT_FALSE(at('J').toString().isEmpty()) << step;
            return;
        }
        const Confirmation read = readConfirmation(file);
        ASSERT_EQ(read.items.size(), 2u) << step;
        const ConfirmedItem& roller = read.items[0];
        const ConfirmedItem& door = read.items[1];
        EXPECT_EQ(roller.title, u8("Ролета захисна 2400 x 2000 (ширина х висота)")) << step;
        EXPECT_GE(roller.descriptionRows, 3) << step << ": profile, box and control at least";
        EXPECT_TRUE(door.title.startsWith(u8("Гаражні ворота Quelmo 3000x2250")))
            << step << door.title.toStdString();
        EXPECT_GE(door.descriptionRows, 4) << step << ": lintel, lift, panel and kit at least";
        EXPECT_GE(door.subLines, 1) << step << ": the motor at least";
        EXPECT_EQ(door.linesSum, door.amount) << step;
        // Each item's amount is its sum in the window, in hryvnias (halves to the even neighbour).
        ASSERT_EQ(window->cbCurrency->currentText(), u8("UAH"));
        for (int number = 1; number <= 2; ++number) {
            const double sum = cell(number, orders::colSum).replace(u',', u'.').toDouble();
            EXPECT_EQ(read.items[size_t(number - 1)].amount, std::llrint(sum)) << step << ", item " << number;
        }
        EXPECT_EQ(read.total, roller.amount + door.amount + read.install) << step;
    }

    // The first value of the statement about the order, 0 when it gives no row.
    static double storedValue(const char* sql, int orderId) {
        TIBQuery& query = dm->q4;
        query.SQL.Clear();
        query.SQL.Add(u8(sql));
        query.ParamByName(u8("id")).AsInteger(orderId);
        query.Open();
        return query.Eof() ? 0 : query.Fields(0).AsFloat();
    }
    static int storedItems(int orderId) {
        return int(storedValue("select count(*) from orderDetail where odOrder = :id", orderId));
    }
    static int storedOrders(int orderId) {
        return int(storedValue("select count(*) from orders where orId = :id", orderId));
    }
    static double storedQuantity(int orderId) {
        return storedValue("select odQuantity from orderDetail where odOrder = :id and odItemNumber = 1",
                           orderId);
    }

    // Closes the window with OK and "Так" to "Зберегти замовлення?".
    void closeStoring(TfrmNewOrder* window) {
        QPointer<TfrmNewOrder> closing(window);
        const qsizetype before = environment.dialogs().texts().size();
        environment.dialogs().answer(win::mbYes);
        window->btnOk->click();
        flushEvents();
        ASSERT_TRUE(closing.isNull()) << environment.dialogs().texts().mid(before).join(u'\n').toStdString();
    }

    // The roller shutter and the door in the fixture's new order, stored; its number.
    int storeBoth() {
        order->setClient(2, u8("ТОВ \"Будмонтаж\""));
        addRoller();
        addDoor(tensionDoor(), QuelmoDoor);
        const int orderId = order->edtNumber->text().toInt();
        closeStoring(order);
        return orderId;
    }

    // The user types the quantity into the grid's cell and ends the edit with Enter.
    void typeQuantity(TfrmNewOrder* window, int row, const QString& text) {
        window->setSelectedCell(row, orders::colQuantity);
        QTableWidgetItem* item = window->sgCurrentOrder->item(row - 1, orders::colQuantity);
        window->sgCurrentOrder->editItem(item);
        auto* editor = window->sgCurrentOrder->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        for (const QChar key : text) {
            QKeyEvent press(QEvent::KeyPress, int(key.unicode()), Qt::NoModifier, QString(key));
            QApplication::sendEvent(editor, &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        flushEvents();
    }

    TfrmOrderList* journalAt(int orderId) {
        TfrmOrderList* journal = createOrderList();
        journal->FormActivate();
        for (int row = 1; row < journal->rowCount(); ++row) {
            if (journal->cell(0, row) == QString::number(orderId))
                journal->setCurrentCell(1, row);
        }
        return journal;
    }

    TfrmNewOrder* activeOrderWindow() const {
        QMdiSubWindow* active = area.activeSubWindow();
        return active ? qobject_cast<TfrmNewOrder*>(active->widget()) : nullptr;
    }

    // The window of the case, holding what is not stored; `stored` is the order stored before (0
    // for a new order).
    TfrmNewOrder* prepare(Unstored what, int& stored) {
        stored = 0;
        if (what == Unstored::NewOrder) {
            order->setClient(2, u8("ТОВ \"Будмонтаж\""));
            addRoller();
            addDoor(tensionDoor(), QuelmoDoor);
            return order;
        }
        if (what == Unstored::AddedDoor) {
            order->setClient(2, u8("ТОВ \"Будмонтаж\""));
            addRoller();
            stored = order->edtNumber->text().toInt();
            closeStoring(order);
            order = createNewOrderWindow(u8("edit"), stored);
            if (order)
                addDoor(tensionDoor(), QuelmoDoor);
            return order;
        }
        stored = storeBoth();
        if (what == Unstored::TypedQuantity) {
            order = createNewOrderWindow(u8("edit"), stored);
            if (order)
                typeQuantity(order, 1, u8("2"));
            return order;
        }
        journalAt(stored)->paCopyClick();
        order = activeOrderWindow();
        return order;
    }
};

TEST_F(PrintBeforeStoringTest, EachPrintOfWhatIsNotStoredAsksToStoreItFirst) {
    const struct Case {
        const char* name;
        Unstored what;
        WorkbookKind first; // the print pressed first; the other follows
    } cases[] = {
        {"a new order before OK", Unstored::NewOrder, WorkbookKind::OrderConfirmation},
        {"a door added to a stored order", Unstored::AddedDoor, WorkbookKind::ProductionSheet},
        {"a quantity typed over in a stored order", Unstored::TypedQuantity, WorkbookKind::OrderConfirmation},
        {"a journal copy before its first save", Unstored::JournalCopy, WorkbookKind::ProductionSheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int stored = 0;
        TfrmNewOrder* window = prepare(c.what, stored);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->document().itemCount(), 2);
        const int orderId = window->edtNumber->text().toInt();
        const int storedBefore = stored ? storedItems(stored) : 0;
        const double quantityBefore = stored ? storedQuantity(stored) : 0;
        const WorkbookKind second = c.first == WorkbookKind::OrderConfirmation
                                        ? WorkbookKind::ProductionSheet
                                        : WorkbookKind::OrderConfirmation;

        // "Ні": nothing written, nothing stored, and the window says why.
        environment.dialogs().answer(win::mbNo);
        EXPECT_EQ(print(window, c.first), (QStringList{u8(StoreQuestion), u8(NotPrinted)}));
        EXPECT_FALSE(QFileInfo::exists(path(window, c.first)));
        EXPECT_EQ(storedOrders(orderId), stored == orderId ? 1 : 0);
        if (stored) {
            EXPECT_EQ(storedItems(stored), storedBefore);
            EXPECT_EQ(storedQuantity(stored), quantityBefore);
        }

        // "Так": stored as the window shows it, then printed whole.
        environment.dialogs().answer(win::mbYes);
        EXPECT_EQ(print(window, c.first), (QStringList{u8(StoreQuestion), orders::WorkbookSavedText}));
        EXPECT_EQ(storedItems(orderId), 2);
        if (c.what == Unstored::TypedQuantity) {
            EXPECT_EQ(storedQuantity(orderId), 2.0);
        }
        expectWhole(window, c.first, "the first print");

        // The stored order's window now: the other print asks nothing.
        EXPECT_EQ(window->mode(), u8("edit"));
        EXPECT_EQ(window->windowTitle(), orders::storedOrderCaption(orderId).value_or(QString()));
        EXPECT_EQ(print(window, second), QStringList{orders::WorkbookSavedText});
        expectWhole(window, second, "the second print");

        closeStoring(window);
        EXPECT_EQ(storedOrders(orderId), 1);
        EXPECT_EQ(storedItems(orderId), 2);
        order = createNewOrderWindow(u8("new")); // the next case starts from a new order
        ASSERT_TRUE(order);
    }
}

// The journal's export reads the stored order too: an open window of the order holding a change
// asks to store it first, and "Ні" exports nothing.
TEST_F(PrintBeforeStoringTest, TheJournalsExportOfAnOrderWhoseWindowHoldsAChangeAsksToStoreItFirst) {
    const int orderId = storeBoth();
    order = createNewOrderWindow(u8("edit"), orderId);
    ASSERT_TRUE(order);
    typeQuantity(order, 1, u8("2"));
    const QString sum = cell(1, orders::colSum);
    orders::ExportOrder named; // what the file is named after: the order, its client, its last item
    named.id = orderId;
    named.clientName = order->edtClient->text();
    named.items.push_back({});
    named.items.back().name = cell(2, orders::colName);
    const QString exported = orders::orderExportPath(named, orders::exportFolders());
    TfrmOrderList* journal = journalAt(orderId);

    environment.dialogs().answer(win::mbNo);
    qsizetype before = environment.dialogs().texts().size();
    journal->paExportToExcelClick();
    EXPECT_EQ(environment.dialogs().texts().mid(before),
              (QStringList{u8(StoreBeforeExport), u8(NotExported)}));
    EXPECT_FALSE(QFileInfo::exists(exported));
    EXPECT_EQ(storedQuantity(orderId), 1.0);

    environment.dialogs().answer(win::mbYes); // store
    environment.dialogs().answer(win::mbYes); // export
    before = environment.dialogs().texts().size();
    journal->paExportToExcelClick();
    const QStringList shown = environment.dialogs().texts().mid(before);
    ASSERT_EQ(shown.size(), 3) << shown.join(u'\n').toStdString();
    EXPECT_EQ(shown[0], u8(StoreBeforeExport));
    EXPECT_TRUE(shown[1].startsWith(u8("Ви справді бажаєте експортувати замовлення № ")))
        << shown[1].toStdString();
    EXPECT_EQ(shown[2], orders::ExportDoneText);
    EXPECT_EQ(storedQuantity(orderId), 2.0);
    // The exported item is the window's: its sum with the quantity typed.
    const XlsxContent file = readXlsx(exported);
    bool found = false;
    for (int line = 2; line < 400 && !found; ++line)
        found = file.value(QStringLiteral("A%1").arg(line)).toDouble() == 1.0 &&
                file.value(QStringLiteral("B%1").arg(line)).toString().startsWith(u8("Ролета захисна")) &&
                file.value(QStringLiteral("D%1").arg(line)).toDouble() ==
                    QString(sum).replace(u',', u'.').toDouble();
    EXPECT_TRUE(found) << "no roller shutter exported at " << sum.toStdString();
}

} // namespace
