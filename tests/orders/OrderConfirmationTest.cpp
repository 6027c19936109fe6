// The order confirmation workbook, read back from the written file.
#include "orders/OrderConfirmation.h"
#include "tests/orders/WorkbookFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFileInfo>

using namespace orders;

TEST_F(FixtureOrderTest, ConfirmationOfRollerAndDoorHasTheLayoutOfTheSheet) {
    const QString path = writeOrderConfirmation(fixtureInput(), folders());
    EXPECT_EQ(path, env.appDir() + u8("/Export/Order Confirmations/КП_500 Світло_Тінь_ Київ.xlsx"));
    const XlsxContent file = readXlsx(path);

    EXPECT_EQ(file.sheetNames, QStringList{QStringLiteral("Order")});
    QStringList merges = file.merges;
    merges.sort();
    EXPECT_EQ(merges, (QStringList{u8("A1:G1"), u8("A2:G2"), u8("A3:G3"), u8("C35:E37")}));
    const double widths[] = {5, 70, 7, 9, 7, 10, 12};
    for (int column = 1; column <= 7; ++column)
        EXPECT_EQ(file.columnWidth(column), widths[column - 1]) << column;
    EXPECT_EQ(file.rowHeight(7), 50.0);

    const XlsxPageSetup& page = file.page;
    EXPECT_EQ(page.orientation, QStringLiteral("portrait"));
    EXPECT_EQ(page.paperSize, 9);
    EXPECT_NEAR(page.leftMargin, 15.0 / 72, 1e-9);
    EXPECT_NEAR(page.rightMargin, 15.0 / 72, 1e-9);
    EXPECT_NEAR(page.topMargin, 30.0 / 72, 1e-9);
    EXPECT_NEAR(page.bottomMargin, 30.0 / 72, 1e-9);
    EXPECT_TRUE(page.fitToPage);
    EXPECT_EQ(page.fitToWidth, 1);
    EXPECT_EQ(page.fitToHeight, 10);
    // Both notices of a black door: the last one ends at S + 16 with S = T + 5 = 40.
    EXPECT_EQ(page.printArea, QStringLiteral("A1:G56"));

    expectValues(
        file,
        {
            {"A1", QVariant()},
            {"A2", text("Замовлення № 500")},
            {"A3", text("від 03.06.2025")},
            {"B5", text("Замовник: Світло/Тінь: Київ")},
            {"D5", text("svitlo@example.com")},
            {"A7", text("№")},
            {"B7", text("Товар")},
            {"C7", text("К-сть")},
            {"D7", text("Ціна, EUR")},
            {"E7", text("Курс")},
            {"F7", text("Сума, EUR")},
            {"G7", text("Сума, грн.")},
            // The roller shutter in euros: its grid sum, the price per piece, hryvnias.
            {"A8", text("1")},
            {"B8", text("Ролета захисна 1200 x 1500 (ширина х висота)")},
            {"C8", 2.0},
            {"D8", 250.0},
            {"E8", 47.35},
            {"F8", 500.0},
            {"G8", 23675.0},
            // The door block: its number, then its priced lines at the item's margin factor 1.1.
            {"A20", 1.0},
            {"B20", text("Гаражні ворота Brevask 2500x2125 (ширина х висота)")},
            {"C20", 1.0},
            {"D20", 968.0},
            {"F20", 968.0},
            {"G20", 45835.0},
            {"A30", text("1.1")},
            {"B30", text("Доплата за тип підйому")},
            {"G30", 2604.0},
            {"A31", text("1.2")},
            {"B31", text("Панорамна секція, 2 шт., площа - 2,500 кв.м")},
            {"C31", 2.0},
            {"D31", 137.5},
            {"F31", 275.0},
            {"G31", 13021.0},
            {"A32", text("1.3")},
            {"B32", text("Двигун Brevask 600, к-сть пультів - 2 шт.")},
            {"D32", 396.0},
            {"G32", 18751.0},
            {"F33", text("Всього:")},
            {"G33", 80211.0},
            {"A34", QVariant()},
            {"C35", text("Всього по замовленню    № 500")},
            {"F35", text("Монтаж:")},
            {"G35", 4735.0},
            {"F36", text("Доставка:")},
            {"G36", QVariant()},
            {"F37", text("Всього:")},
            {"G37", 108621.0},
            {"B40", text("Покупець")},
            {"C40", QVariant(QString(32, QLatin1Char('_')))},
            {"D42", text("підпис покупця")},
            {"A43", text("Комерційна пропозиція дійсна протягом 1 дня.")},
            {"A44", text("Перед відвантаженням товару замовлення повинно бути оплачене в розмірі 100%.")},
            {"A46", text("Рекомендовано замовити комплект посилених профілів для воріт встановлених:")},
            {"A49", text("3. якщо різниця температур зовнішньої та внутрішньої поверхонь полотна "
                         "перевищує 40°С")},
            {"A51", text("Застереження для воріт в кольорі RAL9005 (чорний)")},
            {"A56", text("експлуатації воріт, анулюють стандартну 5-річну гарантію на ворота Brevask.")},
        });

    EXPECT_EQ(columnTexts(file, QStringLiteral("B"), 9, 19),
              (QStringList{u8("Профіль: ПД-45, колір - білий"), u8("Короб: 165 мм, колір - білий"),
                           u8("Управління: двигун"), u8("Замок: ригельний"),
                           u8("Двигун: SOMFY 10, аварійний розблоковувач, розміщення - зсередини справа"),
                           u8("Розміри отвору: 1250x1600"), u8("Радіокерування: RTS"), u8("Пульт: Telis 1"),
                           u8("Вимикач: Вимикач Х"), u8("Нижній кутик: на ширину ролети"),
                           u8("Елементи ковзаючі")}));
    EXPECT_EQ(columnTexts(file, QStringLiteral("B"), 21, 29),
              (QStringList{u8("Перемичка: 300 мм"), u8("Тип підйому: стандартний"),
                           u8("Панель: гофра, чорний RAL 9005, woodgrain"),
                           u8("Комплектація: ручка двостороння (справа з середини), засув"),
                           u8("Кількість монтажних кутиків в комплекті - 4 шт."),
                           u8("Кількість підсилюючих профілів в комплекті - 2 шт."),
                           u8("Дверцята - ліві (завіси зліва), розміщені по центру (вигляд з вулиці). Колір "
                              "профілю дверцят - сірий"),
                           u8("Колір нижнього профілю - чорний RAL 9005"), u8("Пакувати по 2 панелі")}));
    // The stored item that no grid row names any more leaves no trace.
    for (const QString& value : allValues(file))
        EXPECT_FALSE(value.contains(QStringLiteral("9999")) || value.contains(QStringLiteral("Quelmo")))
            << qPrintable(value);

    expectFormats(
        file,
        {
            {"A2", "Calibri 14, bold, h center, v center"},
            {"B5", "Calibri 12, bold"},
            {"D5", "Calibri 12, bold, h left"},
            {"A7", "Calibri 11, bold, fill C0C0C0, h center, v center, wrap, borders thin/thin/thin/thin"},
            {"A8", "Calibri 11, bold, h center, borders thin/thin/thin/thin"},
            {"B8", "Calibri 11, bold, h left, borders thin/thin/thin/thin"},
            {"C8", "Calibri 11, format #,##0.00, borders thin/thin/thin/thin"},
            {"A9", "Calibri 11, h center, borders thin/-/-/-"},
            {"B9", "Calibri 11, h left, wrap"},
            {"G19", "Calibri 11, format #,##0.00, borders -/thin/-/thin"},
            {"A30", "Calibri 11, format @, h center, borders thin/-/-/dotted"},
            {"G33", "Calibri 11, bold, format #,##0.00, borders thin/thin/thin/thin"},
            {"A33", "Calibri 11, h center, borders -/-/thin/-"},
            {"C35", "Calibri 11, bold, fill C0C0C0, h left, v center, wrap, borders thin/thin/thin/thin"},
            {"G35", "Calibri 11, bold, format #,##0.00, h right, borders thin/thin/thin/thin"},
            {"B40", "Calibri 12, bold, h right"},
            {"A46", "Calibri 10"},
            {"A51", "Calibri 10, bold"},
        });
}

// With 5 % off both items, the door's lines carry the discount as the roller's amounts do, its
// block comes to its grid sum in hryvnias at 47,35, and "Всього" to the amounts printed above it.
TEST_F(FixtureOrderTest, ConfirmationOffersTheOrderAfterItsDiscount) {
    OrderWorkbookInput in = fixtureInput();
    in.items[0].row[colDiscount] = QStringLiteral("5,00");
    in.items[0].row[colSum] = QStringLiteral("475,00"); // 500,00 x 0,95
    in.items[1].row[colDiscount] = QStringLiteral("5,00");
    in.items[1].row[colSum] = QStringLiteral("1609,30"); // 1694,00 x 0,95
    in.installText = QStringLiteral("100,00");
    const XlsxContent file = readXlsx(writeOrderConfirmation(in, folders()));
    expectValues(file,
                 {
                     // The roller: 475 / 2 a piece, 475 x 47,35 = 22491,25.
                     {"D8", 237.5},
                     {"F8", 475.0},
                     {"G8", 22491.0},
                     // The door at its margin factor 1694 / 1540 = 1,1 less 5 %: 1,045.
                     // 800 x 1,1 x 1,045 = 919,6, in hryvnias 43543,06.
                     {"D20", 919.6},
                     {"F20", 919.6},
                     {"G20", 43543.0},
                     {"G30", 2474.0}, // 50 x 1,045 x 47,35 = 2474,0375
                                      // 100 x 1,25 x 1,045 = 130,625 a piece; 261,25 x 47,35 = 12370,1875.
                     {"D31", 130.625},
                     {"F31", 261.25},
                     {"G31", 12370.0},
                     {"D32", 376.2}, // 300 x 1,2 x 1,045
                     {"G32", 17813.0},
                     // 1609,30 x 47,35 = 76200,355.
                     {"F33", text("Всього:")},
                     {"G33", 76200.0},
                     {"G35", 4735.0},
                     // 22491 + 76200 + 4735, though the order's 2184,30 x 47,35 is 103426,605.
                     {"F37", text("Всього:")},
                     {"G37", 103426.0},
                 });
}

// A door's sum typed over leaves its row the discount that sum gives, rounded to the hundredth, so
// the door's lines come to a few hryvnias beside its sum. The door's own line takes them, and its
// price and sum are what its amount gives at the rate.
TEST_F(FixtureOrderTest, ADoorWhoseSumWasTypedOverPrintsThePriceItsAmountGives) {
    OrderWorkbookInput in = fixtureInput();
    in.items[1].row[colDiscount] = QStringLiteral("9,48"); // 100 - 1533,33 x 100 / 1694 = 9,4846
    in.items[1].row[colSum] = QStringLiteral("1533,33");
    const XlsxContent file = readXlsx(writeOrderConfirmation(in, folders()));
    // The lines at 1,1 x (1 - 0,0948) = 0,99572: 880 a piece is 876,2336, 41489,66 at 47,35; 50 is
    // 2357,24; 250 is 11786,77; 360 is 16972,94. They come to 41490 + 2357 + 11787 + 16973 = 72607,
    // the block to 1533,33 x 47,35 = 72603,18: the door's own line takes 41486.
    const double doorSum = 41486 / 47.35;
    expectValues(file, {{"C20", 1.0},
                        {"D20", doorSum},
                        {"E20", 47.35},
                        {"F20", doorSum},
                        {"G20", 41486.0},
                        {"G30", 2357.0},
                        {"G31", 11787.0},
                        {"G32", 16973.0},
                        {"G33", 72603.0}});
}
