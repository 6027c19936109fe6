// The production sheet workbook, read back from the written file.
#include "orders/ProductionSheet.h"
#include "tests/orders/WorkbookFixture.h"
#include "tests/support/QStringPrinter.h"

using namespace orders;

namespace {

// Merged ranges are compared without regard to their order in the file, so both sides pass through
// here first. Sorting keeps duplicates, so a range listed twice still fails the comparison.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// The merges of one item's block. The title spans B and C, the other columns are merged downwards
// only, and J is left out because each of its rows holds a description line of its own.
// blockMerges(8, 15) gives B8:C15, then A8:A15, D8:D15 and so on to I8:I15.
QStringList blockMerges(int top, int bottom) {
    QStringList merges{QStringLiteral("B%1:C%2").arg(top).arg(bottom)};
    // The column stands twice in the pattern, and a single arg call fills both places.
    for (const char* column : {"A", "D", "E", "F", "G", "H", "I"})
        merges << QStringLiteral("%1%2:%1%3").arg(QLatin1String(column)).arg(top).arg(bottom);
    return merges;
}

} // namespace

// The row numbers below depend on the description lengths: eight lines put the roller on rows 8 to
// 15, seven put the door on rows 16 to 22, and the note and panel table start at row 24. A line
// more or less in the fixture's items moves everything under it.
TEST_F(FixtureOrderTest, ProductionSheetOfRollerAndDoorHasTheLayoutOfTheSheet) {
    const QString path = writeProductionSheet(fixtureInput(), folders());
    // The slash and the colon in the client's name become underscores in the file name, while cell
    // H5 keeps the name as it was entered.
    EXPECT_EQ(path, env.appDir() + u8("/Export/Order Production/ЗВ_500 Світло_Тінь_ Київ.xlsx"));
    const XlsxContent file = readXlsx(path);

    EXPECT_EQ(file.sheetNames, QStringList{QStringLiteral("Sheet1")}); // the name a new workbook gives it
    EXPECT_EQ(sorted(file.merges),
              sorted(QStringList{u8("A1:J1"), u8("A2:J2"), u8("A3:J3"), u8("B7:C7"), u8("J24:J27")} +
                     blockMerges(8, 15) + blockMerges(16, 22)));
    // The roller-shutter head, chosen by the first item.
    const double widths[] = {5, 10, 15, 7, 8, 8, 12, 12, 20, 70};
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(file.columnWidth(column), widths[column - 1]) << column;
    EXPECT_EQ(file.rowHeight(7), 50.0);
    const XlsxPageSetup& page = file.page;
    EXPECT_EQ(page.orientation, QStringLiteral("landscape"));
    EXPECT_EQ(page.paperSize, 9);
    // Margins are given in points and read back in inches, 72 points to the inch. 15 / 72 is
    // 0.2083..., which has no exact decimal form, hence the tolerance.
    EXPECT_NEAR(page.leftMargin, 15.0 / 72, 1e-9);
    EXPECT_NEAR(page.rightMargin, 15.0 / 72, 1e-9);
    EXPECT_NEAR(page.topMargin, 30.0 / 72, 1e-9);
    EXPECT_NEAR(page.bottomMargin, 30.0 / 72, 1e-9);
    // Excel heeds the two page counts only while this flag is set, so all three are checked
    // together.
    EXPECT_TRUE(page.fitToPage);
    EXPECT_EQ(page.fitToWidth, 1);
    EXPECT_EQ(page.fitToHeight, 10);
    // The items end at m = 23; the door's panel block reaches 7 rows below: m + t + 1.
    EXPECT_EQ(page.printArea, QStringLiteral("A1:J31"));

    // An empty QVariant demands a cell without a value, as C7 under the merge B7:C7. Quantities
    // must be numbers but widths and heights texts, so 2.0 and "1200" are not interchangeable
    // here. In the panel table the cuts stand beside their panels: F26 next to the first P500, F28
    // next to P610, and nothing at F27 for the panel between.
    expectValues(file, {
                           {"A2", text("Замовлення № 500")},
                           {"A3", text("від 03.06.2025")},
                           {"G5", text("Замовник:")},
                           {"H5", text("Світло/Тінь: Київ")},
                           {"A7", text("№")},
                           {"B7", text("Товар")},
                           {"C7", QVariant()},
                           {"D7", text("К-сть")},
                           {"E7", text("Ширина, мм")},
                           {"F7", text("Висота, мм")},
                           {"G7", text("Профіль")},
                           {"H7", text("Колір профіля")},
                           {"I7", text("Система управління")},
                           {"J7", text("Детальний опис")},
                           {"A8", text("1")},
                           {"B8", text("Ролета захисна, 1200x1500, ПД-45, білий, двигун")},
                           {"D8", 2.0},
                           {"E8", text("1200")},
                           {"F8", text("1500")},
                           {"G8", text("ПД-45")},
                           {"H8", text("білий")},
                           {"I8", text("двигун")},
                           {"A16", text("2")},
                           {"B16", text("Гаражні ворота Brevask 2500x2125")},
                           {"D16", 1.0},
                           {"E16", text("2500")},
                           {"F16", text("2125")},
                           {"G16", text("300")},
                           {"H16", text("Brevask / гаражні / стандартний")},
                           {"I16", text("гофра, чорний RAL 9005, woodgrain")},
                           {"J24", text("Терміново")},
                           // The panel table: the roller shutter's block holds only its title.
                           {"B24", text("Ворота №1")},
                           {"B25", QVariant()},
                           {"E24", text("Ворота №2")},
                           {"F25", QVariant()},
                           {"F26", text("Підрізати = 12")},
                           {"F27", QVariant()},
                           {"F28", text("Підрізати = 20")},
                       });
    // One line to a row, filling the block exactly, so this also confirms where the block ends.
    EXPECT_EQ(
        columnTexts(file, QStringLiteral("J"), 8, 15),
        (QStringList{u8("Короб: 165 мм, колір - білий"),
                     u8("Двигун: SOMFY 10, аварійний розблоковувач, розміщення - зсередини справа"),
                     u8("Замок: ригельний"), u8("Розміри отвору: 1250x1600"), u8("Радіокерування: RTS"),
                     u8("Пульт: Telis 1"), u8("Вимикач: Вимикач Х"), u8("Нижній кутик: на ширину ролети")}));
    EXPECT_EQ(columnTexts(file, QStringLiteral("J"), 16, 22),
              (QStringList{u8("Комплектація: ручка двостороння (справа з середини), засув"),
                           u8("Тип управління: автоматика"), u8("Замок"), u8("Вікно 1, к-сть вікон - 2 шт."),
                           u8("Антикорозійний пакет"),
                           u8("Дверцята - ліві (завіси зліва), розміщені по центру (вигляд з вулиці). Колір "
                              "профілю дверцят - сірий"),
                           u8("Пакувати по 2 панелі")}));
    // Row 24 holds the door's title, so its panels start at 25. Equal panels are not summed up:
    // P500 takes two rows. Row 31 is empty but still inside the print area.
    EXPECT_EQ(
        columnTexts(file, QStringLiteral("E"), 25, 31),
        (QStringList{u8("TP-1"), u8("P500"), u8("P500"), u8("P610"), u8("BP-1"), u8("BS-1"), QString()}));
    // Every value is searched, so a marker is caught even in a cell that none of the checks above
    // names.
    for (const QString& value : allValues(file))
        EXPECT_FALSE(value.contains(QStringLiteral("9999")) || value.contains(QStringLiteral("DECOY")))
            << qPrintable(value);

    // J8 and J15 differ in their last border alone: the block's first description row leaves it
    // open and the last one closes the frame. J23, just below the items, has no frame at all.
    expectFormats(
        file,
        {
            {"A2", "Calibri 14, bold, h center, v center"},
            {"G5", "Calibri 12, bold, h right"},
            {"H5", "Calibri 12, bold, h left"},
            {"A7", "Calibri 11, bold, fill C0C0C0, h center, v center, wrap, borders thin/thin/thin/thin"},
            {"A8", "Calibri 11, h center, v center, wrap, borders thin/thin/thin/thin"},
            {"B8", "Calibri 11, h left, v center, wrap, borders thin/thin/thin/thin"},
            {"D8", "Calibri 11, h center, v center, wrap, borders thin/thin/thin/thin"},
            {"J8", "Calibri 11, h left, v center, wrap, borders thin/thin/-/-"},
            {"J15", "Calibri 11, h left, v center, wrap, borders thin/thin/-/thin"},
            {"J23", "Calibri 11, v center"},
            {"J24", "Calibri 11, bold, underline, h left, v top, wrap"},
            {"E24", "Calibri 11, bold, underline, h center"},
            {"E25", "Calibri 11, h center, borders thin/thin/thin/thin"},
            {"F26", "Calibri 11"},
        });
}
