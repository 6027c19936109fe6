// The order workbooks' edge cases, file names and failures: what the file shows for orders of
// blinds, items not stored, rounding and notices; where the files go; what a failure leaves.
#include "orders/window/WorkbookCommands.h"
#include "platform/db/StatementCounter.h"
#include "tests/orders/WorkbookFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace orders;

namespace {

const GridRowTexts blinds{"Жалюзі, 600x900, білий", "1,000", "10,00", "10,00", "47,35", "10,00"};
const GridRowTexts motorRoller{
    "Ролета захисна, 1000x1000, ПД-45, білий, двигун", "1,000", "100,00", "100,00", "47,35", "100,00"};
const GridRowTexts manualRoller{
    "Ролета захисна, 1000x1000, ПД-45, білий, ручний", "1,000", "100,00", "100,00", "47,35", "100,00"};
const GridRowTexts door{
    "Гаражні ворота Brevask, 2500x2125/гофра, ручний", "1,000", "1000,00", "1000,00", "47,35", "1000,00"};

QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        if (entry.isDir())
            files << filesBelow(entry.absoluteFilePath());
        else
            files << entry.absoluteFilePath();
    }
    return files;
}

using Writer = QString (*)(const OrderWorkbookInput&, const WorkbookFolders&);
Writer confirmationWriter = [](const OrderWorkbookInput& in, const WorkbookFolders& f) {
    return writeOrderConfirmation(in, f);
};
Writer productionWriter = [](const OrderWorkbookInput& in, const WorkbookFolders& f) {
    return writeProductionSheet(in, f);
};

// The text a failed write raised, empty when it wrote a file.
QString failureOf(Writer write, const OrderWorkbookInput& in, const WorkbookFolders& folders) {
    try {
        write(in, folders);
    } catch (const EWorkbookError& error) {
        return error.message();
    }
    return QString();
}

} // namespace

TEST_F(WorkbookTest, CommandsShowTheirBoxes) {
    // An order without items: the box and nothing else.
    for (auto print : {&printOrderConfirmation, &printProductionSheet})
        EXPECT_TRUE(print(input(600, u8("Клієнт"), {})).isEmpty());
    EXPECT_EQ(env.dialogs().texts(), (QStringList{EmptyOrderText, EmptyOrderText}));
    EXPECT_FALSE(QFileInfo::exists(env.appDir() + QStringLiteral("/Export")));

    storeOrder(600, u8("Клієнт"), QString());
    const QString written =
        printOrderConfirmation(input(600, u8("Клієнт"), {row(motorRoller, std::nullopt)}));
    EXPECT_TRUE(QFileInfo::exists(written));
    OrderWorkbookInput broken = input(600, u8("Клієнт"), {row(motorRoller, std::nullopt)});
    broken.items[0].row[colQuantity] = QStringLiteral("0,000");
    EXPECT_FALSE(printProductionSheet(broken).isEmpty()); // the production sheet divides by nothing
    EXPECT_TRUE(printOrderConfirmation(broken).isEmpty());
    ASSERT_EQ(env.dialogs().messages().size(), 5);
    EXPECT_EQ(env.dialogs().messages()[2].text, WorkbookSavedText);
    EXPECT_EQ(env.dialogs().messages()[3].text, WorkbookSavedText);
    EXPECT_EQ(env.dialogs().messages()[4].text,
              WorkbookFailedText + QLatin1Char('\n') + u8("Товар № 1: кількість дорівнює нулю"));
    EXPECT_EQ(env.dialogs().messages()[4].icon, win::MsgIcon::Error);
}

TEST_F(WorkbookTest, AmountsThatWouldDivideByZeroOrAreNoNumbersNameTheItem) {
    storeOrder(601, u8("Клієнт"), QString());
    storeLines(601, 2, {{1, "BVK PANEL", 100, 0, 1, 1}});
    struct Case {
        Writer write;
        int column;
        const char* cellText;
        const char* currency;
        const char* detail;
    };
    const Case cases[] = {
        {confirmationWriter, colQuantity, "0,000", "EUR", "Товар № 1: кількість дорівнює нулю"},
        {confirmationWriter, colQuantity, "0,000", "UAH", "Товар № 1: кількість дорівнює нулю"},
        {confirmationWriter, colRate, "0,00", "UAH", "Товар № 1: курс дорівнює нулю"},
        {confirmationWriter, colQuantity, "два", "EUR", "Товар № 1: кількість \"два\" не є числом"},
        {productionWriter, colQuantity, "два", "EUR", "Товар № 1: кількість \"два\" не є числом"},
    };
    for (const Case& c : cases) {
        OrderWorkbookInput in = input(601, u8("Клієнт"), {row(motorRoller, 1), row(door, 2)});
        in.currency = u8(c.currency);
        in.items[0].row[c.column] = u8(c.cellText);
        EXPECT_EQ(failureOf(c.write, in, folders()), WorkbookFailedText + QLatin1Char('\n') + u8(c.detail))
            << c.detail;
    }
    // A door's margin factor divides by its price.
    OrderWorkbookInput in = input(601, u8("Клієнт"), {row(door, 2)});
    in.items[0].row[colPrice] = QStringLiteral("0,00");
    EXPECT_EQ(failureOf(confirmationWriter, in, folders()),
              WorkbookFailedText + QLatin1Char('\n') + u8("Товар № 1: ціна дорівнює нулю"));
    EXPECT_EQ(filesBelow(env.appDir()), QStringList());
}

TEST_F(WorkbookTest, ConfirmationEdgeCases) {
    storeOrder(602, u8("Клієнт"), QString());
    storeSlots(602, 1, {{8, u8("ручний")}, {11, u8("карданний")}, {27, u8("6")}}, 41);
    storeSlots(602, 2, {{8, u8("ручний")}, {11, u8("карданний")}, {27, u8("6,5")}}, 41);
    storeSlots(602, 3, {{8, u8("двигун")}, {27, u8("3")}}, 41);

    // Blinds only: the head and the totals, which start at row 8 with nothing in them.
    XlsxContent file =
        readXlsx(writeOrderConfirmation(input(602, u8("Клієнт"), {row(blinds, 1)}), folders()));
    expectValues(file, {{"A8", QVariant()},
                        {"C8", text("Всього по замовленню    № 602")},
                        {"G8", text("без монтажу")},
                        {"G10", 0.0},
                        {"A13", QVariant()},
                        {"B13", text("Покупець")}});
    EXPECT_TRUE(file.merges.contains(QStringLiteral("C8:E10")));
    EXPECT_EQ(file.page.printArea, QStringLiteral("A1:G18"));
    EXPECT_EQ(describe(file.format(QStringLiteral("A7"))).toStdString(),
              "Calibri 11, bold, fill C0C0C0, h center, v center, wrap, borders thin/thin/thin/thin");

    // Items not stored: the roller's row with an empty name and three empty framed rows; the door
    // only its total row, with its grid sum in hryvnias as the roller's row has its own.
    file = readXlsx(writeOrderConfirmation(
        input(602, u8("Клієнт"), {row(motorRoller, std::nullopt), row(door, std::nullopt)}), folders()));
    expectValues(file, {{"A8", text("1")},
                        {"B8", text("")},
                        {"B9", text("")},
                        {"B11", text("")},
                        {"A12", QVariant()},
                        {"F12", text("Всього:")},
                        {"G12", 47350.0},
                        {"C14", text("Всього по замовленню    № 602")}});
    EXPECT_EQ(describe(file.format(QStringLiteral("G11"))).toStdString(),
              "Calibri 11, format #,##0.00, borders -/thin/-/thin");

    // Halves go to the even neighbour in hryvnias; the light-roller notice for 6 kg, not 6,5 kg,
    // never for a motor.
    OrderWorkbookInput uah =
        input(602, u8("Клієнт"),
              {row({"Ролета захисна, ручний", "1,000", "12,50", "12,50", "1,00", "12,50"}, 1),
               row({"Ролета захисна, ручний", "1,000", "13,50", "13,50", "1,00", "13,50"}, 2),
               row({"Ролета захисна, двигун", "1,000", "1,00", "1,00", "1,00", "1,00"}, 3)});
    uah.currency = QStringLiteral("UAH");
    file = readXlsx(writeOrderConfirmation(uah, folders()));
    // A manual item: its row, three fixed lines, lock, manual and cardan lines and the guides line;
    // the motor item: its row, three fixed lines, lock, motor, radio and remote lines and guides.
    const int rowsOfManual = 8;
    const int rowsOfMotor = 9;
    const int second = 8 + rowsOfManual;
    expectValues(file, {{"G8", 12.0}, {"D8", 12.0}, {"F8", 12.0}});
    EXPECT_EQ(file.value(QStringLiteral("G%1").arg(second)), QVariant(14.0));
    const int T = 8 + 2 * rowsOfManual + rowsOfMotor;
    EXPECT_EQ(file.value(QStringLiteral("C%1").arg(T)).toString(), u8("Всього по замовленню    № 602"));
    EXPECT_EQ(file.value(QStringLiteral("G%1").arg(T + 2)), QVariant(27.0));
    EXPECT_EQ(file.value(QStringLiteral("A%1").arg(T + 11)).toString(), u8("Застереження"));
    EXPECT_EQ(describe(file.format(QStringLiteral("A%1").arg(T + 11))).toStdString(), "Calibri 11, bold");
    EXPECT_EQ(file.page.printArea, QStringLiteral("A1:G%1").arg(T + 12));

    uah.items.erase(uah.items.begin());
    file = readXlsx(writeOrderConfirmation(uah, folders()));
    const int T2 = 8 + rowsOfManual + rowsOfMotor;
    EXPECT_EQ(file.value(QStringLiteral("C%1").arg(T2)).toString(), u8("Всього по замовленню    № 602"));
    EXPECT_EQ(file.page.printArea, QStringLiteral("A1:G%1").arg(T2 + 10));
}

TEST_F(WorkbookTest, ProductionSheetEdgeCases) {
    storeOrder(603, u8("Клієнт"), QString());
    storeSlots(603, 1,
               {{1, u8("3000")},
                {2, u8("2500")},
                {5, u8("Quelmo")},
                {6, u8("промислові")},
                {7, u8("похилий 1")},
                {13, u8("15")},
                {41, u8("250")},
                {9, u8("димчастий")},
                {55, u8("TP")},
                {56, u8("P1")},
                {65, u8("BP")},
                {66, u8("BS")},
                {67, u8("0")},
                {72, u8("true")},
                {73, u8("0")},
                {87, u8("false")}});
    storeSlots(603, 2, {{8, u8("двигун")}, {33, u8("RTS")}, {16, QString()}, {34, QString()}}, 41);

    // A door first: the door head; a Quelmo industrial door has an empty first description row;
    // a colour without RAL keeps its space; a bottom cut of 0 is not shown; a motor roller with
    // a radio unit and neither remote nor count gets an empty line after the radio line.
    XlsxContent file = readXlsx(writeProductionSheet(
        input(603, u8("Клієнт"),
              {row(door, 1), row(motorRoller, 2), row(blinds, std::nullopt), row(door, std::nullopt)}),
        folders()));
    const double doorWidths[] = {5, 10, 15, 7, 12, 12, 12, 20, 20, 50};
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(file.columnWidth(column), doorWidths[column - 1]) << column;
    expectValues(file, {{"G7", text("Перемичка, мм")},
                        {"H7", text("Виробник воріт/тип воріт/тип підйому")},
                        {"I7", text("Панель")},
                        {"B8", text("Промислові ворота Quelmo 3000x2500")},
                        {"G8", text(", HL - 250 мм")},
                        {"H8", text("Quelmo / промислові / похилий 1, кут нахилу - 15 градусів")},
                        {"I8", text(", димчастий , ")},
                        {"J8", text("")},
                        {"J9", text("Колір верхнього профілю воріт - чорний RAL 9005")},
                        {"J10", text("Тип управління: ")},
                        // The roller under the door head: its profile in the headroom column.
                        {"A11", text("2")},
                        {"G11", text("")},
                        {"J11", text("Короб:  мм, колір - ")},
                        {"J12", text("Двигун: , розміщення - зсередини ")},
                        {"J13", text("Замок: ")},
                        {"J14", text("Радіокерування: RTS")},
                        {"J15", text("")},
                        // Blinds print nothing; a door not stored one row with an empty title.
                        {"A16", text("4")},
                        {"B16", text("")},
                        {"D16", 1.0},
                        {"E16", QVariant()},
                        {"J16", text("")},
                        // Four items: the second band starts two rows below the first band's lowest row.
                        {"B18", text("Ворота №1")},
                        {"B19", text("TP")},
                        {"B20", text("P1")},
                        {"C20", QVariant()},
                        {"B21", text("BP")},
                        {"B22", text("BS")},
                        {"E18", text("Ворота №2")},
                        {"H18", text("Ворота №3")},
                        {"B24", text("Ворота №4")}});
    EXPECT_EQ(file.page.printArea, QStringLiteral("A1:J25")); // m = 17, t = 7

    // No doors: no panel table, the print area ends with the notes; blinds first: no captions, first widths.
    file = readXlsx(writeProductionSheet(
        input(603, u8("Клієнт"), {row(blinds, std::nullopt), row(motorRoller, 2)}), folders()));
    const double firstWidths[] = {5, 10, 15, 7, 8, 8, 12, 20, 12, 50};
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(file.columnWidth(column), firstWidths[column - 1]) << column;
    EXPECT_EQ(file.value(QStringLiteral("A7")), QVariant());
    EXPECT_FALSE(file.merges.contains(QStringLiteral("B7:C7")));
    EXPECT_EQ(describe(file.format(QStringLiteral("A7"))).toStdString(),
              "Calibri 11, bold, fill C0C0C0, h center, v center, wrap, borders thin/thin/thin/thin");
    EXPECT_EQ(file.page.printArea, QStringLiteral("A1:J17")) << "the notes J14:J17 print too";
    for (const QString& value : allValues(file))
        EXPECT_FALSE(value.contains(u8("Ворота №"))) << qPrintable(value);

    // A roller not stored is a short block: its rows are high enough for the item text, which
    // wraps in B:C (25 characters) onto two lines; a block of short texts keeps the default height.
    file =
        readXlsx(writeProductionSheet(input(603, u8("Клієнт"), {row(motorRoller, std::nullopt)}), folders()));
    int bottom = 0;
    for (const QString& merge : file.merges) {
        if (merge.startsWith(u8("B8:C")))
            bottom = merge.mid(4).toInt();
    }
    ASSERT_GE(bottom, 8);
    double height = 0;
    for (int rowNumber = 8; rowNumber <= bottom; ++rowNumber)
        height += file.rowHeight(rowNumber).value_or(15);
    EXPECT_GE(height, 2 * 15.0) << "rows 8 to " << bottom;
    EXPECT_EQ(file.rowHeight(7), 50.0);
}

TEST_F(WorkbookTest, FileNamesStayOneNameBelowTheirBaseFolder) {
    const QString own = env.path(QStringLiteral("clients"));
    const WorkbookFolders program{QString(), env.appDir()};
    const WorkbookFolders catalogue{own, env.appDir()};
    const QString longName = QString(200, QChar(u'Ж'));
    struct Case {
        WorkbookKind kind;
        const WorkbookFolders* folders;
        QString number;
        QString client;
        QString expected; // below the base folder
    };
    const Case cases[] = {
        {WorkbookKind::OrderConfirmation, &program, u8("12"), u8("ТОВ \"Дах\""),
         u8("Export/Order Confirmations/КП_12 ТОВ _Дах_.xlsx")},
        {WorkbookKind::ProductionSheet, &program, u8(" 12 "), u8(" a/b:c "),
         u8("Export/Order Production/ЗВ_12 a_b_c.xlsx")},
        {WorkbookKind::OrderConfirmation, &catalogue, u8("12"), u8("../.."),
         u8(".._../Специфікації/КП_12 .._...xlsx")},
        {WorkbookKind::ProductionSheet, &catalogue, u8("12"), u8(".."), u8("__/Production/ЗВ_12 __.xlsx")},
        {WorkbookKind::ProductionSheet, &catalogue, u8("1/2"), u8("a\tb*c?<d>|e\\"),
         u8("a_b_c__d__e_/Production/ЗВ_1_2 a_b_c__d__e_.xlsx")},
        {WorkbookKind::OrderConfirmation, &catalogue, u8("12"), QString(), u8("_/Специфікації/КП_12 _.xlsx")},
    };
    for (const Case& c : cases) {
        const QString base = c.folders->catalogue.isEmpty() ? c.folders->program : c.folders->catalogue;
        EXPECT_EQ(workbookPath(c.kind, *c.folders, c.number, c.client), base + QLatin1Char('/') + c.expected)
            << qPrintable(c.client);
    }
    // A client name too long for a file name is cut so that folder and file names fit.
    const QString path = workbookPath(WorkbookKind::OrderConfirmation, catalogue, u8("604"), longName);
    EXPECT_TRUE(
        path.startsWith(own + QLatin1Char('/') + QString(127, QChar(u'Ж')) + u8("/Специфікації/КП_604 ")));
    EXPECT_LE(QFileInfo(path).fileName().toUtf8().size(), 255);
    EXPECT_TRUE(path.endsWith(QStringLiteral(".xlsx")));

    // Such a file is written where the name says.
    storeOrder(604, longName, QString());
    const QString written =
        writeOrderConfirmation(input(604, longName, {row(blinds, std::nullopt)}), catalogue);
    EXPECT_EQ(written, path);
    EXPECT_TRUE(QFileInfo(written).isFile());
}

TEST_F(WorkbookTest, FailedWriteLeavesTheExistingWorkbookAndNoPartialFile) {
    storeOrder(605, u8("Клієнт"), QString());
    OrderWorkbookInput in = input(605, u8("Клієнт"), {row(blinds, std::nullopt)});
    const QString path = writeProductionSheet(in, folders());
    in.orderDate = QDate(2025, 7, 1);
    {
        const FileSizeLimit limit(1024);
        EXPECT_TRUE(
            failureOf(productionWriter, in, folders()).startsWith(WorkbookFailedText + QLatin1Char('\n')));
    }
    EXPECT_EQ(readXlsx(path).value(QStringLiteral("A3")).toString(), u8("від 03.06.2025"));
    EXPECT_EQ(filesBelow(env.appDir()), QStringList{path});
    // Written again once the disk takes it, the complete new one replaces it.
    writeProductionSheet(in, folders());
    EXPECT_EQ(readXlsx(path).value(QStringLiteral("A3")).toString(), u8("від 01.07.2025"));
    EXPECT_EQ(filesBelow(env.appDir()), QStringList{path});

    // A folder that cannot be made or written: the failure text, and no file anywhere.
    QFile blocker(env.path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const WorkbookFolders& folders : {WorkbookFolders{blocker.fileName(), env.appDir()},
                                           WorkbookFolders{QString(), blocker.fileName()}}) {
        for (Writer write : {confirmationWriter, productionWriter})
            EXPECT_TRUE(failureOf(write, in, folders).startsWith(WorkbookFailedText + QLatin1Char('\n')));
    }
    EXPECT_EQ(filesBelow(env.root()).filter(QStringLiteral(".xlsx")), QStringList{path});
    EXPECT_EQ(filesBelow(env.root()).filter(QStringLiteral(".tmp")), QStringList());
}

TEST_F(WorkbookTest, StoredSlotsAreReadAsStoredInAFewRoundTrips) {
    // Texts that look like the separators and lengths the slots are read back in.
    const FormDetails tricky = {{1, u8("12 34 5 x")},           {2, u8("  ведучі пробіли")},
                                {3, u8("кінцеві  ")},           {4, u8("ключ: 7 символів")},
                                {5, QString(500, QChar(u'Щ'))}, {6, u8(" ")},
                                {116, u8("останній")}};
    constexpr int items = 40; // some hundred fetches a row at a time
    storeOrder(606, u8("Клієнт"), QString());
    std::vector<WorkbookItemRow> rows;
    for (int item = 1; item <= items + 1; ++item) {
        storeSlots(606, item, item == 1 ? tricky : FormDetails{{100, QString::number(item)}});
        if (item <= items)
            rows.push_back(row(door, item));
    }
    data.database().exec(QStringLiteral(
        "update formDetail set fdValue = null where fdOrder = 606 and fdItemNumber = 2 and fdNumber = 7"));

    const db::StatementCounter counter;
    const StoredOrderDetails stored = readStoredOrder(input(606, u8("Клієнт"), rows));
    EXPECT_LE(counter.counts().roundTrips(), 15);

    ASSERT_EQ(stored.items.size(), size_t(items)) << "an item no row names is not read";
    for (const auto& [slot, text] : tricky)
        EXPECT_EQ(stored.items.at(1).slot(slot), text) << slot;
    EXPECT_TRUE(stored.items.at(2).hasSlot(7)) << "a slot stored without a value is still stored";
    EXPECT_EQ(stored.items.at(2).slot(7), QString());
    for (int item = 1; item <= items; ++item) {
        EXPECT_EQ(stored.items.at(item).formDetails.size(), 116u) << item;
        if (item > 1) {
            EXPECT_EQ(stored.items.at(item).slot(100), QString::number(item));
        }
    }
}
