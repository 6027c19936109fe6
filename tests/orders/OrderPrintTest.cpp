// The order window's two print buttons: each writes its workbook of the order as the window shows
// it, and an item deleted in the window without saving never lends its stored details to the row
// that takes its place.
#include "orders/window/NewOrder.h"
#include "tests/orders/WorkbookFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <memory>

using namespace orders;

namespace {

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

TEST_F(OrderPrintTest, AnItemDeletedWithoutSavingLeavesEachRowItsOwnDetails) {
    storeGridRows(true);
    // With the order margin the door's price with margin stays 1694 after the deletion's
    // recalculation, as in the fixture input; the roller shutter's becomes 275.
    data.database().exec(QStringLiteral("update orders set orMargin = 10 where orId = 500"));
    TfrmNewOrder* order = open(QStringLiteral("edit"));
    ASSERT_NE(order, nullptr);
    order->setSelectedCell(2, colName);
    env.dialogs().answer(win::mbYes);
    order->paDeleteItemClick();
    ASSERT_EQ(order->nextNum(), 3);
    ASSERT_EQ(order->document().row(2)[colName], u8("Гаражні ворота Brevask, 2500x2125/гофра, автоматика"));
    ASSERT_EQ(order->document().row(2)[colSum], QStringLiteral("1694,00"));

    // The door in row 2 prints its own stored description and priced lines under its own price:
    // everything but the roller shutter's amounts (and so the grand total) as for the fixture input.
    const XlsxContent confirmation = press(order->btnPrintOrderConfirmation, WorkbookKind::OrderConfirmation);
    EXPECT_EQ(without(allValues(confirmation), {"D8", "F8", "G8", "G37"}),
              without(allValues(reference(WorkbookKind::OrderConfirmation)), {"D8", "F8", "G8", "G37"}));
    expectValues(confirmation, {{"D8", 275.0}, {"F8", 550.0}, {"G8", 26042.0}, {"G37", 110988.0}});

    const XlsxContent production = press(order->btnPrintProduction, WorkbookKind::ProductionSheet);
    EXPECT_EQ(allValues(production), allValues(reference(WorkbookKind::ProductionSheet)));

    // Nothing of the deleted item: neither its grid row nor its stored details.
    for (const XlsxContent* file : {&confirmation, &production})
        for (const QString& value : allValues(*file))
            EXPECT_FALSE(value.contains(QStringLiteral("9999")) || value.contains(QStringLiteral("Quelmo")) ||
                         value.contains(QStringLiteral("DECOY")))
                << qPrintable(value);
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
