// The journal's export of one order: the block's rows and columns for roller shutters, garage
// doors and other products, the door description, the folder the order's last item chooses, the
// questions, the mark, and failures that leave the mark as it was.
#include "orders/AccountingExport.h"
#include "orders/window/OrderList.h"
#include "orders/window/WorkbookCommands.h"
#include "platform/win/Registry.h"
#include "shell/helpers.h"
#include "tests/orders/ExportFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace orders;

namespace {

// A product that is neither roller shutter nor door: in the single-order export it gets no detail
// row, and as the last item it sends the workbook to the program's own Export folder.
const QString Other = QStringLiteral("Москітна сітка 600x800");
// The slash and the colon are deliberate: they must appear unchanged in the question and in cell
// B1, but as underscores in the file name.
const QString Client = QStringLiteral("Світло/Тінь: Київ");

ExportItem itemOf(int number, const QString& name, int lines, const FormDetails& slots = {}) {
    ExportItem item;
    item.number = number;
    item.name = name;
    item.quantity = 1.0;
    item.cost = 100.0;
    item.slots = slots;
    // emplace() leaves a slot 2 that the caller has already given as it is; 1500 goes in only
    // where there is none.
    item.slots.emplace(2, QStringLiteral("1500")); // every detail row shows something in column 2
    for (int n = 1; n <= lines; ++n) {
        ExportLine line;
        line.number = n;
        // The name carries the item and line numbers, so the first line of item 2 is L-2-1.
        line.name = QStringLiteral("L-%1-%2").arg(number).arg(n);
        item.lines.push_back(line);
    }
    return item;
}

ExportOrder orderOf(int id, std::vector<ExportItem> items) {
    ExportOrder order;
    order.id = id;
    order.clientName = QStringLiteral("Клієнт");
    order.items = std::move(items);
    return order;
}

class AccountingExportTest : public ExportTest {
protected:
    // Stores the folders for roller shutters and for doors in the registry, where the export looks
    // them up. Tests that do not call this expect their workbook under programExport().
    void setFolders(const QString& rollerShutters, const QString& garageDoors) {
        WriteRegString(GeneralKey, QStringLiteral("DefaultCatalogueRS"), rollerShutters);
        WriteRegString(GeneralKey, QStringLiteral("DefaultCatalogueGD"), garageDoors);
    }
    // An order of the given items (1 line each) in the given state.
    void storeOrderOf(int orderId, std::initializer_list<QString> items, int exported = 0) {
        storeExportOrder(orderId, Client, 4, exported);
        int number = 0;
        for (const QString& name : items) {
            // Item numbers start at 1 and follow the order of the list, so the last name given is
            // the item that decides the folder.
            storeItem(orderId, ++number, name, 1, 100);
            storeGeneratedLines(orderId, number, 1);
        }
    }
    // Gives the expected path with the client's name already altered: "Світло/Тінь: Київ" turns
    // into "Світло_Тінь_ Київ", where the space after the colon stays.
    static QString fileIn(const QString& folder, int orderId) {
        return folder + QStringLiteral("/_OrderTo1C_%1 Світло_Тінь_ Київ.xlsx").arg(orderId);
    }
    // Builds the whole text of the first question for an exact comparison. The date is that of the
    // fixture's order, the same 3 June 2025 that the workbook test expects in C1.
    QString question(int orderId) const {
        return QStringLiteral("Ви справді бажаєте експортувати замовлення № %1 від 03.06.2025 ")
                   .arg(orderId) +
               Client + QStringLiteral(" в excel?");
    }
};

TEST(AccountingExportBlocks, RowsFollowTheItemsAndLinesRead) {
    struct Case {
        const char* name;
        bool batch;
        std::vector<ExportOrder> orders;
        // The batch case fills 13 rows with its first order (3 + 10) and 25 with its second (1 + 2
        // + 12 + 2 + 8). With the empty row at the end that makes 39.
        int rows;
        const char* picture;
    };
    const Case cases[] = {
        {"two roller shutters of 20 and 25 lines",
         false,
         {orderOf(1, {itemOf(1, Roller, 20), itemOf(2, Roller, 25)})},
         50,
         "O I D Lx20 I D Lx25"},
        {"another product has no detail row and leaves one row empty",
         false,
         {orderOf(1, {itemOf(1, Other, 3), itemOf(2, Door, 2)})},
         10,
         "O I Lx3 I D Lx2 -"},
        {"an order without items is its row", false, {orderOf(1, {})}, 1, "O"},
        {"every batch item has its detail row, and one row stays empty",
         true,
         {orderOf(1, {itemOf(1, Roller, 10)}), orderOf(2, {itemOf(1, Other, 12), itemOf(2, Door, 8)})},
         39,
         "O I D Lx10 O I D Lx12 I D Lx8 -"},
    };
    for (const Case& c : cases) {
        const sheet::VariantArray block =
            c.batch ? batchExportBlock(c.orders) : orderExportBlock(c.orders.front());
        EXPECT_EQ(block.rows(), c.rows) << c.name;
        // The two exports differ in width, so the expected column count depends on which function
        // built the block.
        EXPECT_EQ(block.columns(), c.batch ? BatchExportColumns : OrderExportColumns) << c.name;
        EXPECT_EQ(rowPicture(block), QString::fromUtf8(c.picture)) << c.name;
    }
}

// Lines report as they are written, an order reports after its last line, and Filled comes once at
// the very end. Two lines and then one therefore give six steps; item and detail rows give none.
TEST(AccountingExportBlocks, BatchProgressMovesPerLineAndPerOrder) {
    std::vector<ExportStep> steps;
    batchExportBlock({orderOf(1, {itemOf(1, Roller, 2)}), orderOf(2, {itemOf(1, Door, 1)})},
                     [&steps](ExportStep step) { steps.push_back(step); });
    const std::vector<ExportStep> expected = {ExportStep::Line, ExportStep::Line,  ExportStep::Order,
                                              ExportStep::Line, ExportStep::Order, ExportStep::Filled};
    EXPECT_EQ(steps, expected);
}

TEST(AccountingExportBlocks, SpringWeightAndTurnsAreNumbersWhenTheyHoldOne) {
    struct Case {
        const char* name;
        const char* stored;
        QVariant cell;
    };
    const Case cases[] = {
        {"decimal comma", "312,5", 312.5},
        {"whole number", "17", 17.0},
        {"empty stays empty text", "", QString()},
        {"no number keeps its text", "n/a", QStringLiteral("n/a")},
    };
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        // Both slots get the same text, so one loop can check both columns: slot 48 lands in
        // column 12 and slot 49 in column 13. The door has no lines, which leaves three rows of
        // content: order, item, detail.
        const ExportItem door = itemOf(1, Door, 0, {{48, stored}, {49, stored}});
        for (const sheet::VariantArray& block :
             {orderExportBlock(orderOf(1, {door})), batchExportBlock({orderOf(1, {door})})}) {
            for (const int column : {12, 13}) {
                // Rows and columns of the block count from 1, so row 3 is the detail row, in the
                // single export as well as in the batch.
                EXPECT_EQ(block.at(3, column), c.cell) << c.name << ", column " << column;
                // QVariant compares numbers across types, so an int 17 would equal 17.0; the type
                // check insists on a double for numbers and a string for the rest.
                EXPECT_EQ(block.at(3, column).typeId(), c.cell.typeId()) << c.name << ", column " << column;
            }
        }
    }
}

TEST(AccountingExportBlocks, DoorDescription) {
    struct Case {
        const char* name;
        const char* itemName;
        // What the cases show of the slots: 3 follows "П=", 11 follows "ручка-", and 12 and 14
        // count only when 10 is not manual control. 16 adds the bolt only for the make named in
        // its case. 19 must be ticked for 22 and 50 to appear, and 20 for 23 and 24. 44 is the
        // number of extra remotes.
        FormDetails slots;
        // The punctuation is part of the expected text: commas join the parts of one group, while
        // a semicolon opens the pass door, the windows and the remotes.
        const char* description;
    };
    const Case cases[] = {
        {"automation with release, lock, handle and remotes",
         "Гаражні ворота Brevask, 2500x2125/гофра",
         {{3, u8("350")},
          {10, u8("автоматика")},
          {11, u8("справа")},
          {12, u8("M1")},
          {14, u8("true")},
          {15, u8("true")},
          {17, u8("true")},
          {44, u8("2")}},
         "П=350,ручка-справа M1,авар.розбл.,замок,ручка;дод.пульт-2шт."},
        {"manual control names no motor and no release",
         "Гаражні ворота Brevask, 2500x2125/гофра",
         {{3, u8("300")}, {10, u8("ручний")}, {11, u8("зліва")}, {12, u8("M1")}, {14, u8("true")}},
         "П=300,ручка-зліва"},
        {"the bolt belongs to Brevask doors only",
         "Гаражні ворота Quelmo, 2500x2125/гофра",
         {{3, u8("300")}, {10, u8("ручний")}, {11, u8("справа")}, {16, u8("true")}},
         "П=300,ручка-справа"},
        {"Brevask bolt",
         "Гаражні ворота Brevask, 2500x2125/гофра",
         {{3, u8("300")}, {10, u8("ручний")}, {11, u8("справа")}, {16, u8("true")}},
         "П=300,ручка-справа,засув"},
        {"pass door with its side, windows with their count",
         "Гаражні ворота Brevask, 2500x2125/гофра",
         {{3, u8("300")},
          {10, u8("ручний")},
          {11, u8("справа")},
          {19, u8("true")},
          {22, u8("Дверцята 1")},
          {50, u8("ліві")},
          {20, u8("true")},
          {23, u8("Вікно 1")},
          {24, u8("2")}},
         "П=300,ручка-справа; Дверцята 1;дверц-ліві; Вікно 1,к-сть вікон-2шт."},
        {"unticked pass door and windows say nothing of their types",
         "Гаражні ворота Brevask, 2500x2125/гофра",
         {{3, u8("300")},
          {10, u8("ручний")},
          {11, u8("справа")},
          {19, u8("false")},
          {22, u8("Дверцята 1")},
          {50, u8("ліві")},
          {20, u8("false")},
          {23, u8("Вікно 1")},
          {24, u8("2")}},
         "П=300,ручка-справа"},
    };
    for (const Case& c : cases) {
        // itemOf() also adds slot 2 with 1500; the expected texts do not contain it, so that slot
        // must stay out of the description.
        ExportItem item = itemOf(1, QString::fromUtf8(c.itemName), 0, c.slots);
        EXPECT_EQ(doorDescription(item), QString::fromUtf8(c.description)) << c.name;
    }
}

TEST(AccountingExportBlocks, FolderFollowsTheLastItem) {
    const ExportFolders folders{QStringLiteral("/exports/rs"), QStringLiteral("/exports/gd"),
                                QStringLiteral("/opt/orvenix")};
    // One product folder is null and the other holds only spaces; both have to count as not set,
    // which sends the workbook to Export under the program's folder.
    const ExportFolders unset{QString(), QStringLiteral("  "), QStringLiteral("/opt/orvenix")};
    struct Case {
        const char* name;
        std::vector<QString> items;
        // A reference to one of the two sets above, which are declared before the cases and so
        // outlive them.
        const ExportFolders& folders;
        const char* folder;
    };
    const Case cases[] = {
        {"roller shutter then door", {Roller, Door}, folders, "/exports/gd"},
        {"door then roller shutter", {Door, Roller}, folders, "/exports/rs"},
        {"another product last", {Door, Other}, folders, "/opt/orvenix/Export"},
        {"no items", {}, folders, "/opt/orvenix/Export"},
        {"product folders not set", {Roller}, unset, "/opt/orvenix/Export"},
        {"door folder blank", {Door}, unset, "/opt/orvenix/Export"},
    };
    for (const Case& c : cases) {
        std::vector<ExportItem> items;
        for (const QString& name : c.items)
            items.push_back(itemOf(int(items.size()) + 1, name, 0));
        EXPECT_EQ(orderExportFolder(orderOf(7, items), c.folders), QString::fromUtf8(c.folder)) << c.name;
    }
    ExportOrder named = orderOf(7, {itemOf(1, Roller, 0)});
    // Characters that a Windows file name cannot hold turn into one underscore apiece: the closing
    // >|*? becomes four. Dots and spaces stay. With the slash replaced, the leading ".." is just
    // part of the name and does not lead out of the folder.
    named.clientName = QStringLiteral("../ТОВ \"Дім\" <Київ>|*?");
    EXPECT_EQ(orderExportPath(named, folders),
              QStringLiteral("/exports/rs/_OrderTo1C_7 .._ТОВ _Дім_ _Київ____.xlsx"));
    // A batch workbook goes by its number alone, without a client, and lies under the program's
    // Export folder whatever the products are.
    EXPECT_EQ(batchExportPath(QStringLiteral("/opt/orvenix"), 12),
              QStringLiteral("/opt/orvenix/Export/_OrderTo1C_12.xlsx"));
}

// Stores one item of each sort, so that a single workbook shows all the row layouts: row 1 the
// order, 2 to 5 the roller shutter, 6 to 9 the door, 10 and 11 the other product, 12 empty.
TEST_F(AccountingExportTest, WorkbookHoldsTheOrderItsItemsDetailsAndLines) {
    storeExportOrder(700, Client, 4, 0);
    storeRollerItem(700, 1, 2, 500, 2);
    storeDoorItem(700, 2, 1100, 2);
    storeItem(700, 3, Other, 1, 40);
    storeGeneratedLines(700, 3, 1);
    // The answer is queued before the export starts, because the question comes up inside the call
    // and nobody is there to click.
    env.dialogs().answer(win::mbYes);

    ASSERT_TRUE(exportOrderForAccounting(700));

    const XlsxContent file = readXlsx(fileIn(programExport(), 700));
    // The twelve rows are 1 for the order, 2 for each of three items and 5 lines; the third item
    // has no detail row, so the last row is left over.
    EXPECT_EQ(rowPicture(file, 12), QStringLiteral("O I D Lx2 I D Lx2 I L -"));
    // "dd.mm.yyyy" needs 10 characters of the standard font.
    EXPECT_GE(file.columnWidth(3).value_or(0), 10.0) << "the date in C1 shows whole";
    // An empty QVariant stands for a cell without a value. The type matters too: 312.5 and 17.0
    // are numbers in the door's row, while sizes such as 2500 remain text.
    expectValues(file,
                 {
                     // The order: its client, date, cost, notes, installation sum; no rate.
                     {"A1", text("Замовлення № 700")},
                     {"B1", Client},
                     {"C1", serialOf(QDate(2025, 6, 3))},
                     {"D1", 1234.5},
                     {"E1", text("Монтаж 700")},
                     {"F1", 150.0},
                     {"G1", QVariant()},
                     // The roller shutter, its slots 1 to 10 and its empty 47 to 52.
                     {"A2", 1.0},
                     {"B2", Roller},
                     {"C2", 2.0},
                     {"D2", 500.0},
                     {"A3", text("1200")},
                     {"D3", text("ПД-45")},
                     {"J3", text("ригельний")},
                     {"K3", QVariant()},
                     {"L3", QVariant()},
                     {"N3", QVariant()},
                     {"O3", QVariant()},
                     // Its lines, ten columns each.
                     {"A4", 1.0},
                     {"B4", text("L-1-1")},
                     {"C4", 0.0},
                     {"D4", 1.0},
                     {"E4", 1.5},
                     {"F4", 2.25},
                     {"G4", 3.0},
                     {"H4", 10.0},
                     {"I4", 1.0},
                     {"J4", 1.0},
                     {"K4", QVariant()},
                     {"D5", 2.0},
                     // The door: slots 1 to 10, 47, 48 and 49 as numbers, 52, the description
                     // and the production columns up to AQ.
                     {"A6", 2.0},
                     {"B6", Door},
                     {"A7", text("2500")},
                     {"J7", text("автоматика")},
                     {"K7", text("woodgrain")},
                     {"L7", 312.5},
                     {"M7", 17.0},
                     {"N7", text("2")},
                     {"O7", text("П=350,ручка-справа M-600,авар.розбл.,замок,засув; Дверцята 1;дверц-ліві; "
                                 "Вікно 1,к-сть вікон-2шт.;дод.пульт-1шт.")},
                     {"P7", text("P1")},
                     {"Q7", text("12")},
                     {"R7", text("0")},
                     {"S7", text("1,1")},
                     {"V7", text("95")},
                     {"W7", text("не врізати ручку")},
                     {"X7", QVariant()},
                     {"Y7", text("подовжений вал")},
                     {"Z7", text("торсіон")},
                     {"AA7", text("антикорпакет")},
                     {"AB7", text("P2")},
                     {"AI7", text("P9")},
                     {"AJ7", text("P10")},
                     {"AK7", text("P11")},
                     {"AO7", text("P15")},
                     {"AP7", text("справа")},
                     {"AQ7", text("20")},
                     {"AR7", QVariant()},
                     {"B8", text("L-2-1")},
                     // The other product: its row, then its line at once.
                     {"B10", Other},
                     {"B11", text("L-3-1")},
                     {"A12", QVariant()},
                 });
    EXPECT_EQ(exportMark(700), 1);
    // The list is compared whole, so a second question would fail the test; the order was stored
    // with mark 0 and must not be asked about as a repeat.
    EXPECT_EQ(env.dialogs().texts(), (QStringList{question(700), ExportDoneText}));
}

TEST_F(AccountingExportTest, QuestionsDecideWhetherTheOrderIsWritten) {
    struct Case {
        const char* name;
        int exported;
        std::vector<win::MsgButton> answers;
        int questions;
        bool written;
    };
    const Case cases[] = {
        {"No to the first question", 0, {win::mbNo}, 1, false},
        {"Yes exports", 0, {win::mbYes}, 1, true},
        {"exported before: No to the second question", 1, {win::mbYes, win::mbNo}, 2, false},
        {"exported before: Yes twice exports again", 1, {win::mbYes, win::mbYes}, 2, true},
    };
    // The number is raised before each use, so the cases have orders 711 to 714 and no case can
    // find the file or mark of another.
    int orderId = 710;
    for (const Case& c : cases) {
        storeOrderOf(++orderId, {Roller}, c.exported);
        // The dialog record keeps growing through the loop; remembering its length lets the checks
        // below look at this case's messages alone.
        const qsizetype shown = env.dialogs().messages().size();
        for (const win::MsgButton answer : c.answers)
            env.dialogs().answer(answer);

        EXPECT_EQ(exportOrderForAccounting(orderId), c.written) << c.name;

        QStringList expected{question(orderId)};
        // The repeat question depends on the stored mark and follows a Yes to the first question,
        // so it stands second, before the message that the export is done.
        if (c.questions == 2)
            expected << QStringLiteral(
                "Експорт цього замовлення вже виконувався! Виконати повторний експорт?");
        if (c.written)
            expected << ExportDoneText;
        EXPECT_EQ(env.dialogs().texts().mid(shown), expected) << c.name;
        const win::MessageRequest& first = env.dialogs().messages().at(shown);
        EXPECT_EQ(first.title, QStringLiteral("Вихід")) << c.name;
        EXPECT_EQ(first.buttons, win::mbYes | win::mbNo) << c.name;
        EXPECT_EQ(first.icon, win::MsgIcon::Warning) << c.name;
        EXPECT_EQ(QFile::exists(fileIn(programExport(), orderId)), c.written) << c.name;
        // A refusal leaves the mark as it was: 0 stays 0 and an order exported before keeps its 1.
        EXPECT_EQ(exportMark(orderId), c.written ? 1 : c.exported) << c.name;
    }
}

TEST_F(AccountingExportTest, WorkbookGoesToTheFolderOfTheLastItemsProduct) {
    const QString rs = env.path(QStringLiteral("rs"));
    const QString gd = env.path(QStringLiteral("gd"));
    // Just the door folder exists beforehand; the first case can write there at once, while the
    // second finds its folder missing.
    ASSERT_TRUE(QDir().mkpath(gd));
    setFolders(rs, gd); // the roller-shutter folder is made on the first export into it
    struct Case {
        const char* name;
        // The arrays behind these lists live as long as the cases array, because the aggregate is
        // initialised from them directly. A Case copied out of it would not keep them alive.
        std::initializer_list<QString> items;
        QString folder;
    };
    const Case cases[] = {
        {"roller shutter then door", {Roller, Door}, gd},
        {"door then roller shutter: its missing folder is made", {Door, Roller}, rs},
        {"another product last", {Roller, Other}, programExport()},
    };
    int orderId = 720;
    for (const Case& c : cases) {
        storeOrderOf(++orderId, c.items);
        env.dialogs().answer(win::mbYes);
        EXPECT_TRUE(exportOrderForAccounting(orderId))
            << c.name << ": " << env.dialogs().texts().join(u'|').toStdString();
        EXPECT_TRUE(QFile::exists(fileIn(c.folder, orderId))) << c.name;
    }
}

TEST_F(AccountingExportTest, AFolderThatCannotBeMadeOrWrittenLeavesTheOrderUnmarked) {
    QFile blocker(env.path(QStringLiteral("blocker")));
    // Opening for writing creates the file; left empty, it occupies the path that the second case
    // gives as a folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct Case {
        const char* name;
        QString folder;
    };
    const Case cases[] = {
        {"parent folder missing", env.path(QStringLiteral("gone/rs"))},
        {"a file in the folder's place", blocker.fileName()},
    };
    int orderId = 730;
    for (const Case& c : cases) {
        // The orders here hold a single roller shutter, so the first folder is the one that
        // decides and the door folder plays no part.
        setFolders(c.folder, QString());
        storeOrderOf(++orderId, {Roller});
        // The question is answered Yes, so the false result below comes from the folder and not
        // from a refusal.
        env.dialogs().answer(win::mbYes);

        EXPECT_FALSE(exportOrderForAccounting(orderId)) << c.name;

        // last() needs a list that is not empty, hence a check that ends the test where the others
        // only record a failure.
        ASSERT_FALSE(env.dialogs().messages().isEmpty());
        const win::MessageRequest& last = env.dialogs().messages().last();
        // Only the beginning is compared, which leaves room for details of the failure after the
        // fixed text.
        EXPECT_TRUE(last.text.startsWith(WorkbookFailedText)) << c.name << ": " << last.text.toStdString();
        EXPECT_EQ(last.icon, win::MsgIcon::Error) << c.name;
        EXPECT_EQ(exportMark(orderId), 0) << c.name;
    }
    // The export makes the last level of a folder but not its parents: with "gone" missing,
    // neither it nor "gone/rs" may appear.
    EXPECT_FALSE(QFileInfo::exists(env.path(QStringLiteral("gone"))));
}

} // namespace
