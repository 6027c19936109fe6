// The order window's two print buttons: each writes its workbook of the order as the window shows
// it; a window that holds what is not stored stores it first (an item deleted then never lends its
// stored details to the row that takes its place), and one that cannot store it prints nothing.
#include "orders/window/NewOrder.h"
#include "platform/db/IBDatabase.h"
#include "shell/RecordSave.h"
#include "tests/orders/WorkbookFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

using namespace orders;

namespace {

const char* const StoreQuestion =
    "Друкується збережене замовлення, а у вікні є те, що ще не збережено.\nЗберегти замовлення?";
const char* const NotPrinted = "Замовлення не надруковано: у вікні є те, що ще не збережено.";

class OrderPrintTest : public FixtureOrderTest {
protected:
    // The grid rows of the fixture order: the roller shutter as stored item 1, the door as stored
    // item 3 and, when asked, the other door as stored item 2.
    void storeGridRows(bool withItemTwo) {
        struct Detail {
            int number;
            const char* name;
            double quantity, price, cost;
        };
        const Detail details[] = {
            {1, "Ролета захисна, 1200x1500, ПД-45, білий, двигун", 2, 250, 500},
            {2, "Гаражні ворота Quelmo, 9999x9999/гофра, ручний", 1, 9999, 9999},
            {3, "Гаражні ворота Brevask, 2500x2125/гофра, автоматика", 1, 1540, 1694},
        };
        for (const Detail& d : details) {
            if (d.number == 2 && !withItemTwo)
                continue;
            data.database().exec(
                QStringLiteral("insert into orderDetail (odOrder, odItemNumber, odItemName, odQuantity,"
                               " odItemPrice, odItemDiscount, odER, odItemCost)"
                               " values (500, %1, '%2', %3, %4, 0, 47.35, %5)")
                    .arg(d.number)
                    .arg(QString::fromUtf8(d.name))
                    .arg(d.quantity)
                    .arg(d.price)
                    .arg(d.cost));
        }
        data.database().exec(QStringLiteral("update orders set orInstallSum = 100, orDetail = 'Терміново'"
                                            " where orId = 500"));
    }

    TfrmNewOrder* open(const QString& mode) {
        window.reset(TfrmNewOrder::CreateWithMode(nullptr, mode, 500));
        return window.get();
    }

    static QString pathOf(WorkbookKind kind) {
        return workbookPath(kind, workbookFolders(), QStringLiteral("500"), u8("Світло/Тінь: Київ"));
    }

    // Presses the button and reads back what it wrote.
    XlsxContent press(QPushButton* button, WorkbookKind kind) {
        QFile::remove(pathOf(kind));
        button->click();
        EXPECT_EQ(env.dialogs().texts().value(env.dialogs().texts().size() - 1), WorkbookSavedText);
        EXPECT_TRUE(QFileInfo::exists(pathOf(kind)));
        return readXlsx(pathOf(kind));
    }

    // What the writer gives for the fixture order's input as the window should hand it over.
    XlsxContent reference(WorkbookKind kind) {
        const QString path = kind == WorkbookKind::OrderConfirmation
                                 ? writeOrderConfirmation(fixtureInput(), folders())
                                 : writeProductionSheet(fixtureInput(), folders());
        return readXlsx(path);
    }

    static int storedItems() {
        TIBQuery& query = dm->q4;
        query.SQL.Clear();
        query.SQL.Add(QStringLiteral("select count(*) from orderDetail where odOrder = 500"));
        query.Open();
        return int(query.Fields(0).AsInteger());
    }

    void TearDown() override { window.reset(); }

    std::unique_ptr<TfrmNewOrder> window;
};

QStringList without(QStringList values, std::initializer_list<const char*> cells) {
    for (const char* cell : cells)
        values.removeIf([&](const QString& value) {
            return value.startsWith(QString::fromLatin1(cell) + QLatin1Char('='));
        });
    return values;
}

TEST_F(OrderPrintTest, EachButtonWritesItsWorkbookOfTheOrderAsTheWindowShowsIt) {
    storeGridRows(false);
    // A viewed order prints too: only its header is closed to changes.
    TfrmNewOrder* order = open(QStringLiteral("view"));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->lblInstall->text(), QStringLiteral("100,00"));
    for (const WorkbookKind kind : {WorkbookKind::OrderConfirmation, WorkbookKind::ProductionSheet}) {
        const XlsxContent expected = reference(kind);
        QPushButton* button = kind == WorkbookKind::OrderConfirmation ? order->btnPrintOrderConfirmation
                                                                      : order->btnPrintProduction;
        EXPECT_TRUE(button->isEnabled());
        const XlsxContent printed = press(button, kind);
        EXPECT_EQ(allValues(printed), allValues(expected));
        EXPECT_EQ(printed.merges, expected.merges);
        EXPECT_EQ(printed.page.printArea, expected.page.printArea);
    }
}

TEST_F(OrderPrintTest, AnItemDeletedIsStoredBeforeThePrintAndEveryRowPrintsItsOwnDetails) {
    storeGridRows(true);
    // With the order margin the door's price with margin stays 1694 after the deletion's
    // recalculation, as in the fixture input; the roller shutter's becomes 275. The order is this
    // installation's, so the window edits it, and the door's lines follow each other from 1 as a
    // save stores them (a save stores an item's lines up to its first empty place).
    data.database().exec(
        QStringLiteral("update orders set orMargin = 10, orAuthor = 11111111 where orId = 500"));
    data.database().exec(
        QStringLiteral("update orderCalc set orCalcNumber = orCalcNumber - 7"
                       " where orCalcOrder = 500 and orCalcItemNumber = 3 and orCalcNumber >= 10"));
    // What the fixture input prints while the door is stored as item 3.
    const XlsxContent confirmationWanted = reference(WorkbookKind::OrderConfirmation);
    const XlsxContent productionWanted = reference(WorkbookKind::ProductionSheet);
    TfrmNewOrder* order = open(QStringLiteral("edit"));
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order->mode(), QStringLiteral("edit"));
    order->setSelectedCell(2, colName);
    env.dialogs().answer(win::mbYes);
    order->paDeleteItemClick();
    ASSERT_EQ(order->nextNum(), 3);
    ASSERT_EQ(order->document().row(2)[colName], u8("Гаражні ворота Brevask, 2500x2125/гофра, автоматика"));
    ASSERT_EQ(order->document().row(2)[colSum], QStringLiteral("1694,00"));

    // The door in row 2 prints its own stored description and priced lines under its own price:
    // everything but the roller shutter's amounts (and so the grand total) as for the fixture input.
    env.dialogs().answer(win::mbYes); // store the order first
    const XlsxContent confirmation = press(order->btnPrintOrderConfirmation, WorkbookKind::OrderConfirmation);
    EXPECT_TRUE(env.dialogs().texts().contains(u8(StoreQuestion)));
    EXPECT_EQ(storedItems(), 2);
    EXPECT_EQ(without(allValues(confirmation), {"D8", "F8", "G8", "G37"}),
              without(allValues(confirmationWanted), {"D8", "F8", "G8", "G37"}));
    expectValues(confirmation, {{"D8", 275.0}, {"F8", 550.0}, {"G8", 26042.0}, {"G37", 110988.0}});

    const XlsxContent production = press(order->btnPrintProduction, WorkbookKind::ProductionSheet);
    EXPECT_EQ(allValues(production), allValues(productionWanted));

    // Nothing of the deleted item: neither its grid row nor its stored details.
    for (const XlsxContent* file : {&confirmation, &production})
        for (const QString& value : allValues(*file))
            EXPECT_FALSE(value.contains(QStringLiteral("9999")) || value.contains(QStringLiteral("Quelmo")) ||
                         value.contains(QStringLiteral("DECOY")))
                << qPrintable(value);
}

// A window that cannot store what it holds prints nothing: one opened for viewing, one whose
// question is answered "Ні", one whose save the window refuses.
TEST_F(OrderPrintTest, AWindowThatDoesNotStoreWhatItHoldsPrintsNothing) {
    storeGridRows(true);
    const struct {
        const char* name;
        const char* mode;
        const char* meanwhile; // another seat's statement after the deletion
        std::vector<win::MsgButton> answers;
        QStringList shown;
    } cases[] = {
        {"viewed",
         "view",
         "",
         {},
         {u8("Замовлення не надруковано: воно відкрите лише для перегляду, і зміни у вікні не зберігаються. "
             "Щоб надрукувати збережене замовлення, закрийте вікно й відкрийте замовлення знову.")}},
        {"answered Ні", "edit", "", {win::mbNo}, {u8(StoreQuestion), u8(NotPrinted)}},
        {"its save refused",
         "edit",
         "update orders set orState = 4 where orId = 500",
         {win::mbYes},
         {u8(StoreQuestion), u8("Статус замовлення змінився, його вже не можна редагувати!"),
          u8(NotPrinted)}},
    };
    for (const auto& c : cases) {
        data.database().exec(
            QStringLiteral("update orders set orAuthor = 11111111, orState = 1 where orId = 500"));
        TfrmNewOrder* order = open(u8(c.mode));
        ASSERT_NE(order, nullptr) << c.name;
        order->setSelectedCell(2, colName);
        env.dialogs().answer(win::mbYes);
        order->paDeleteItemClick();
        ASSERT_EQ(order->nextNum(), 3) << c.name;
        if (*c.meanwhile)
            data.database().exec(u8(c.meanwhile));
        for (const WorkbookKind kind : {WorkbookKind::OrderConfirmation, WorkbookKind::ProductionSheet}) {
            QFile::remove(pathOf(kind));
            for (const win::MsgButton answer : c.answers)
                env.dialogs().answer(answer);
            const qsizetype before = env.dialogs().texts().size();
            (kind == WorkbookKind::OrderConfirmation ? order->btnPrintOrderConfirmation
                                                     : order->btnPrintProduction)
                ->click();
            EXPECT_EQ(env.dialogs().texts().mid(before), c.shown) << c.name;
            EXPECT_FALSE(QFileInfo::exists(pathOf(kind))) << c.name;
        }
        EXPECT_EQ(storedItems(), 3) << c.name;
        window.reset();
    }
}

// A print that stores the window first takes the stored order as it now is: the next print's
// save goes through, and one after another computer changed a slot of the order is refused.
TEST_F(OrderPrintTest, APrintThatStoresTheOrderFindsAnotherComputersChangeAtTheNextSave) {
    storeGridRows(false);
    data.database().exec(QStringLiteral("update orders set orAuthor = 11111111 where orId = 500"));
    TfrmNewOrder* order = open(QStringLiteral("edit"));
    ASSERT_NE(order, nullptr);
    for (const char* note : {"Перший друк", "Другий друк"}) {
        order->mmDetail->setPlainText(u8(note));
        env.dialogs().answer(win::mbYes); // store the order first
        press(order->btnPrintOrderConfirmation, WorkbookKind::OrderConfirmation);
        EXPECT_EQ(env.dialogs().texts().value(env.dialogs().texts().size() - 2), u8(StoreQuestion)) << note;
    }

    data.database().exec(QStringLiteral("update formDetail set fdValue = fdValue || ' ' where fdOrder = 500 "
                                        "and fdItemNumber = 1 and fdNumber = 1"));
    order->mmDetail->setPlainText(QStringLiteral("Третій друк"));
    env.dialogs().answer(win::mbYes);
    QFile::remove(pathOf(WorkbookKind::OrderConfirmation));
    const qsizetype before = env.dialogs().texts().size();
    order->btnPrintOrderConfirmation->click();
    EXPECT_EQ(env.dialogs().texts().mid(before),
              (QStringList{u8(StoreQuestion), RecordChangedText, u8(NotPrinted)}));
    EXPECT_FALSE(QFileInfo::exists(pathOf(WorkbookKind::OrderConfirmation)));
    TIBQuery stored(&dm->db, &dm->IBTransaction);
    stored.SQL.Add(QStringLiteral("select orDetail from orders where orId = 500"));
    stored.Open();
    EXPECT_EQ(stored.Fields(0).AsString(), u8("Другий друк"));
}

TEST_F(OrderPrintTest, AnOrderWithoutItemsOnlySaysSo) {
    TfrmNewOrder* order = open(QStringLiteral("new"));
    ASSERT_NE(order, nullptr);
    order->btnPrintOrderConfirmation->click();
    order->btnPrintProduction->click();
    EXPECT_EQ(env.dialogs().texts(), (QStringList{EmptyOrderText, EmptyOrderText}));
    EXPECT_FALSE(QFileInfo::exists(env.appDir() + QStringLiteral("/Export")));
}

} // namespace
