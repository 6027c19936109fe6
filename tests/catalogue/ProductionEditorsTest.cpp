// The production reference editors on a fixture database: the grids they show, what a save
// writes (updates only), refusals and failures that keep the window open, and who may open them.
#include "catalogue/window/GdPanelColors.h"
#include "catalogue/window/SlatColors.h"
#include "catalogue/window/SlatWindings.h"
#include "shell/RecordSave.h"
#include "shell/window/auth.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include "tests/catalogue/TestText.h"
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList gridRow(const QTableWidget* grid, int r) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c)
        cells.append(grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return cells;
}

void setCell(QTableWidget* grid, int r, int c, const char* text) {
    grid->item(r, c)->setText(s(text));
}

// The production tables hold only these rows, whatever the demo catalogue brings.
void seedProductionTables(const FixtureDatabase& database) {
    database.exec(QStringList{
        s("DELETE FROM rollBoxQty"),
        s("DELETE FROM rollSlatColor"),
        s("DELETE FROM rollSlats"),
        s("DELETE FROM rollShaft"),
        s("DELETE FROM rollScheme"),
        s("DELETE FROM rollBox"),
        s("DELETE FROM gdPanelColor"),
        s("DELETE FROM gdPanelStructure"),
        s("DELETE FROM gdPanels"),
        s("DELETE FROM gdManufacturers"),
        s("DELETE FROM gdStructure"),
        s("DELETE FROM colors WHERE colId <> 0"),
        s("INSERT INTO colors (colId, colName) VALUES (1, 'Білий')"),
        s("INSERT INTO colors (colId, colName) VALUES (2, 'Коричневий')"),
        s("INSERT INTO colors (colId, colName) VALUES (21, 'Службовий')"),
        s("INSERT INTO rollSlats (rsID, rsSlatCode, rsActive, rsSort) VALUES (1, 'PA39', 1, 2)"),
        s("INSERT INTO rollSlats (rsID, rsSlatCode, rsActive, rsSort) VALUES (2, 'PA45', 1, 1)"),
        s("INSERT INTO rollSlats (rsID, rsSlatCode, rsActive, rsSort) VALUES (3, 'PX77', 0, 3)"),
        s("INSERT INTO rollShaft (rshID, rshCode) VALUES (1, '40')"),
        s("INSERT INTO rollShaft (rshID, rshCode) VALUES (2, '60')"),
        s("INSERT INTO rollScheme (rsmID, rsmDesc) VALUES (1, 'Схема А')"),
        s("INSERT INTO rollScheme (rsmID, rsmDesc) VALUES (2, 'Схема Б')"),
        s("INSERT INTO rollBox (rbID, rbCode) VALUES (1, '137')"),
        s("INSERT INTO rollBox (rbID, rbCode) VALUES (2, '150')"),
        s("INSERT INTO rollBox (rbID, rbCode) VALUES (3, '999')"),
        s("INSERT INTO rollBoxQty VALUES (1, 1, 1, 1, 10)"), // slat, shaft, box, scheme, count
        s("INSERT INTO rollBoxQty VALUES (1, 1, 2, 1, 8)"),
        s("INSERT INTO rollBoxQty VALUES (1, 1, 1, 2, 12)"),
        s("INSERT INTO rollBoxQty VALUES (1, 2, 1, 2, 20)"),
        s("INSERT INTO rollBoxQty VALUES (1, 2, 3, 2, 5)"),
        s("INSERT INTO rollBoxQty VALUES (1, 2, 2, 2, NULL)"),
        s("INSERT INTO rollBoxQty VALUES (2, 1, 1, 1, 30)"),
        s("INSERT INTO rollSlatColor VALUES (1, 1, 1, 1)"), // id, slat, colour, offered
        s("INSERT INTO rollSlatColor VALUES (2, 1, 2, 0)"),
        s("INSERT INTO rollSlatColor VALUES (3, 2, 1, 0)"),
        s("INSERT INTO rollSlatColor VALUES (4, 1, 21, 1)"),
        s("INSERT INTO gdManufacturers VALUES (3, 'Старий')"),
        s("INSERT INTO gdManufacturers VALUES (4, 'Brevask')"),
        s("INSERT INTO gdManufacturers VALUES (5, 'Quelmo')"),
        s("INSERT INTO gdPanels (gdpId, gdpName, gdpManufacturer) VALUES (1, 'S-Type 40', 'Brevask')"),
        s("INSERT INTO gdPanels (gdpId, gdpName, gdpManufacturer) VALUES (2, 'M-Type 40', 'Brevask')"),
        s("INSERT INTO gdPanels (gdpId, gdpName, gdpManufacturer) VALUES (3, 'S-Type 42', 'Quelmo')"),
        s("INSERT INTO gdPanels (gdpId, gdpName, gdpManufacturer) VALUES (4, 'L-Type 40', 'Quelmo')"),
        s("INSERT INTO gdPanels (gdpId, gdpName, gdpManufacturer) VALUES (5, 'S-Type X', 'Старий')"),
        s("INSERT INTO gdStructure VALUES (1, 'вудгрейн')"),
        s("INSERT INTO gdStructure VALUES (2, 'штукко')"),
        s("INSERT INTO gdStructure VALUES (3, 'гладка')"),
        s("INSERT INTO gdStructure VALUES (4, 'сендгрейн')"),
        s("INSERT INTO gdPanelColor VALUES (1, 1, 1)"), // panel, colour, offered
        s("INSERT INTO gdPanelColor VALUES (2, 1, 0)"),
        s("INSERT INTO gdPanelColor VALUES (1, 2, 0)"),
        s("INSERT INTO gdPanelColor VALUES (3, 1, 1)"),
        s("INSERT INTO gdPanelColor VALUES (4, 2, 1)"),
        s("INSERT INTO gdPanelColor VALUES (5, 1, 1)"),
        s("INSERT INTO gdPanelColor VALUES (1, 21, 1)"),
        s("INSERT INTO gdPanelStructure VALUES (1, 1, 1, 1)"), // panel, structure, colour, offered
        s("INSERT INTO gdPanelStructure VALUES (1, 3, 1, 0)"),
        s("INSERT INTO gdPanelStructure VALUES (1, 1, 2, 0)"),
        s("INSERT INTO gdPanelStructure VALUES (3, 2, 1, 1)"),
    });
}

// One integer of the database, read on the program's own connection.
qint64 number(const QString& statement) {
    TIBQuery& q = dm->q2;
    q.SQL.Clear();
    q.SQL.Add(statement);
    q.Open();
    q.First();
    return q.Eof() || q.Fields(0).IsNull() ? -1 : q.Fields(0).AsInteger();
}

qint64 windingCount(int slat, int shaft, int box, int scheme) {
    return number(QStringLiteral("SELECT rbqSlatQty FROM rollBoxQty WHERE rbqSlat = %1 AND rbqShaft = %2"
                                 " AND rbqBox = %3 AND rbqScheme = %4")
                      .arg(slat)
                      .arg(shaft)
                      .arg(box)
                      .arg(scheme));
}

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ProductionEditorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        seedProductionTables(data.database());
        setCurrentUser(s("manager"));
    }
    void TearDown() override {
        delete window.data();
        flushDeletes();
        setCurrentUser(QString());
    }
    // Closes the window with the given answers; true when it closed.
    bool closeWith(std::initializer_list<win::MsgButton> answers) {
        for (win::MsgButton answer : answers)
            env.dialogs().answer(answer);
        const bool closed = window->close();
        flushDeletes();
        return closed;
    }

    TestEnvironment env;
    DataModuleFixture data;
    QPointer<QWidget> window;
};

TEST_F(ProductionEditorsTest, WindingsGridShowsTheChosenProfile) {
    auto* editor = new TfrmSlatWindings;
    window = editor;
    EXPECT_EQ(editor->windowTitle(), s("Параметри намотки ролетних профілів"));
    EXPECT_TRUE(editor->isWindow());
    ASSERT_EQ(editor->cbSlat->count(), 2); // the active profiles by their sort
    EXPECT_EQ(editor->cbSlat->itemText(0), s("PA45"));
    EXPECT_EQ(editor->cbSlat->itemText(1), s("PA39"));
    EXPECT_EQ(editor->sgTechData->rowCount(), 14);
    EXPECT_EQ(editor->sgTechData->columnCount(), 11);

    editor->cbSlat->setCurrentIndex(1);
    EXPECT_EQ(gridRow(editor->sgTechData, 0), row({"40", "Схема А", "10", "8", "", "", "", "", "", "", ""}));
    EXPECT_EQ(gridRow(editor->sgTechData, 1), row({"", "Схема Б", "12", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(gridRow(editor->sgTechData, 2), row({"60", "Схема Б", "20", "", "", "", "", "", "", "", ""}));
    EXPECT_FALSE(editor->sgTechData->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(editor->sgTechData->item(0, 2)->flags() & Qt::ItemIsEditable);
}

TEST_F(ProductionEditorsTest, WindingsSaveUpdatesTheTypedCountsOnlyAndHides) {
    auto* editor = new TfrmSlatWindings;
    window = editor;
    editor->show();
    editor->cbSlat->setCurrentIndex(1);
    const qint64 rows = number(s("SELECT COUNT(*) FROM rollBoxQty"));
    setCell(editor->sgTechData, 0, 2, "11"); // shaft 40, scheme А, box 137
    setCell(editor->sgTechData, 0, 3, "");   // cleared: the stored 8 stays
    setCell(editor->sgTechData, 2, 3, "3");  // shaft 60, scheme Б, box 150: was empty

    ASSERT_TRUE(closeWith({win::mbYes}));
    EXPECT_EQ(env.dialogs().messages().size(), 1);
    EXPECT_EQ(env.dialogs().messages().front().text, s("Зберегти показники намотки?"));
    EXPECT_EQ(env.dialogs().messages().front().title, s("Вихід"));
    ASSERT_FALSE(window.isNull()) << "Yes hides the window until the program ends";
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(windingCount(1, 1, 1, 1), 11);
    EXPECT_EQ(windingCount(1, 1, 2, 1), 8);
    EXPECT_EQ(windingCount(1, 2, 2, 2), 3);
    EXPECT_EQ(windingCount(1, 1, 1, 2), 12);
    EXPECT_EQ(windingCount(2, 1, 1, 1), 30) << "another profile";
    EXPECT_EQ(number(s("SELECT COUNT(*) FROM rollBoxQty")), rows) << "updates only";
}

TEST_F(ProductionEditorsTest, WindingsRefusalKeepsTheWindowAndWritesNothing) {
    auto* editor = new TfrmSlatWindings;
    window = editor;
    editor->show();
    editor->cbSlat->setCurrentIndex(1);
    setCell(editor->sgTechData, 0, 2, "11");
    setCell(editor->sgTechData, 2, 2, "1,5");

    EXPECT_FALSE(closeWith({win::mbYes}));
    ASSERT_EQ(env.dialogs().messages().size(), 2);
    EXPECT_EQ(env.dialogs().messages()[1].text,
              s("Кількість ламелей «1,5» (вал 60, Схема Б, короб 137) має бути цілим числом від 0!"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->sgTechData->currentRow(), 2);
    EXPECT_EQ(editor->sgTechData->currentColumn(), 2);
    EXPECT_EQ(editor->sgTechData->item(0, 2)->text(), s("11")) << "the edits stay";
    EXPECT_EQ(windingCount(1, 1, 1, 1), 10);
}

TEST_F(ProductionEditorsTest, WindingsFailedWriteRollsBackAndKeepsTheWindow) {
    data.database().exec(QStringList{
        s("CREATE EXCEPTION refused_count 'refused'"),
        s("CREATE TRIGGER refuse_99 FOR rollBoxQty BEFORE UPDATE AS BEGIN IF (NEW.rbqSlatQty = 99) THEN "
          "EXCEPTION refused_count; END"),
    });
    auto* editor = new TfrmSlatWindings;
    window = editor;
    editor->show();
    editor->cbSlat->setCurrentIndex(1);
    setCell(editor->sgTechData, 0, 2, "11"); // written first, then undone
    setCell(editor->sgTechData, 2, 2, "99");

    EXPECT_FALSE(closeWith({win::mbYes}));
    ASSERT_EQ(env.dialogs().messages().size(), 2);
    EXPECT_EQ(env.dialogs().messages()[1].text, s("Помилка при записі намотки в базу даних!"));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->sgTechData->item(2, 2)->text(), s("99"));
    EXPECT_EQ(windingCount(1, 1, 1, 1), 10);
    EXPECT_EQ(dm->IBTransaction.openSavepoints(), 0);
}

TEST_F(ProductionEditorsTest, ClosingAnswersNoAndCancel) {
    auto* editor = new TfrmSlatWindings;
    window = editor;
    editor->show();
    editor->cbSlat->setCurrentIndex(1);
    setCell(editor->sgTechData, 0, 2, "11");
    EXPECT_FALSE(closeWith({win::mbCancel}));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(closeWith({win::mbNo}));
    EXPECT_TRUE(window.isNull()) << "No frees the window";
    EXPECT_EQ(windingCount(1, 1, 1, 1), 10);
}

TEST_F(ProductionEditorsTest, SlatColoursGridAndSave) {
    auto* editor = new TfrmSlatColors;
    window = editor;
    editor->show();
    QTableWidget* grid = editor->sgSlatColors;
    EXPECT_EQ(editor->size(), QSize(650, 550));
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), s("PA45"));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), s("PA39"));
    ASSERT_EQ(grid->rowCount(), 2) << "neither colour 0 nor 21";
    EXPECT_EQ(gridRow(grid, 0), row({"Білий", "", "+"}));
    EXPECT_EQ(gridRow(grid, 1), row({"Коричневий", "", ""}));

    setCell(grid, 0, 1, "+"); // PA45 white
    setCell(grid, 0, 2, "");  // PA39 white
    ASSERT_TRUE(closeWith({win::mbYes}));
    EXPECT_EQ(env.dialogs().messages().front().text, s("Зберегти кольори ролетних профілів?"));
    EXPECT_EQ(number(s("SELECT rscActive FROM rollSlatColor WHERE rscID = 3")), 1);
    EXPECT_EQ(number(s("SELECT rscActive FROM rollSlatColor WHERE rscID = 1")), 0);
    EXPECT_EQ(number(s("SELECT rscActive FROM rollSlatColor WHERE rscID = 4")), 1) << "colour 21 untouched";
    EXPECT_EQ(number(s("SELECT COUNT(*) FROM rollSlatColor")), 4) << "updates only";
}

TEST_F(ProductionEditorsTest, AnEditorSaveOverAnotherSeatsSaveWritesNothingAndKeepsTheWindow) {
    auto* editor = new TfrmSlatColors;
    window = editor;
    editor->show();
    OtherSeat other(data);
    other.as([this] {
        auto* theirs = new TfrmSlatColors;
        theirs->show();
        setCell(theirs->sgSlatColors, 1, 2, "+"); // PA39 brown
        env.dialogs().answer(win::mbYes);
        ASSERT_TRUE(theirs->close());
        delete theirs;
    });
    setCell(editor->sgSlatColors, 0, 1, "+"); // PA45 white
    EXPECT_FALSE(closeWith({win::mbYes}));
    EXPECT_EQ(env.dialogs().texts().last(), RecordChangedText);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(number(s("SELECT rscActive FROM rollSlatColor WHERE rscID = 2")), 1) << "theirs stays";
    EXPECT_EQ(number(s("SELECT rscActive FROM rollSlatColor WHERE rscID = 3")), 0) << "mine not written";
}

TEST_F(ProductionEditorsTest, SlatColoursDoubleMarkIsRefusedWithNothingWritten) {
    auto* editor = new TfrmSlatColors;
    window = editor;
    editor->show();
    setCell(editor->sgSlatColors, 0, 1, "+");
    setCell(editor->sgSlatColors, 1, 2, "++");
    EXPECT_FALSE(closeWith({win::mbYes}));
    EXPECT_EQ(env.dialogs().messages().back().text,
              s("Невірна позначка «++» (колір Коричневий, профіль PA39): допускається лише «+» або порожня "
                "клітинка!"));
    EXPECT_EQ(number(s("SELECT rscActive FROM rollSlatColor WHERE rscID = 3")), 0);
}

TEST_F(ProductionEditorsTest, SlatColourCellsTakeOnlyMarks) {
    auto* editor = new TfrmSlatColors;
    window = editor;
    editor->show();
    QTableWidget* grid = editor->sgSlatColors;
    grid->setCurrentCell(1, 1);
    grid->editItem(grid->item(1, 1));
    auto* cellEditor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(cellEditor, nullptr);
    for (const char* key : {"a", "+", "1", "+"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, s(key));
        QApplication::sendEvent(cellEditor, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cellEditor, &enter);
    QCoreApplication::processEvents(); // the view takes the editor's text in a queued call
    EXPECT_EQ(grid->item(1, 1)->text(), s("++"));
}

TEST_F(ProductionEditorsTest, DoorColoursAndStructuresGridsAndSaves) {
    auto* editor = new TfrmGdPanelColors;
    window = editor;
    editor->show();
    QTableWidget* grid = editor->sgTechData;
    EXPECT_EQ(editor->cbDataType->currentText(), s("кольори"));
    ASSERT_EQ(grid->rowCount(), 4) << "brands from 4 on, no colour 21";
    EXPECT_EQ(gridRow(grid, 0), row({"Brevask", "Білий", "+", "", "", "", ""}));
    EXPECT_EQ(gridRow(grid, 1), row({"", "Коричневий", "", "", "", "", ""}));
    EXPECT_EQ(gridRow(grid, 2), row({"Quelmo", "Білий", "+", "", "", "", ""}));
    EXPECT_EQ(gridRow(grid, 3), row({"", "Коричневий", "", "", "+", "", ""}));

    setCell(grid, 1, 2, "+"); // Brevask S-Type brown
    setCell(grid, 2, 2, "");  // Quelmo S-Type white
    ASSERT_TRUE(closeWith({win::mbYes}));
    EXPECT_EQ(env.dialogs().messages().front().text, s("Зберегти кольори панелей?"));
    EXPECT_EQ(number(s("SELECT gdpcActive FROM gdPanelColor WHERE gdpcPanel = 1 AND gdpcColor = 2")), 1);
    EXPECT_EQ(number(s("SELECT gdpcActive FROM gdPanelColor WHERE gdpcPanel = 3 AND gdpcColor = 1")), 0);
    EXPECT_EQ(number(s("SELECT gdpcActive FROM gdPanelColor WHERE gdpcPanel = 1 AND gdpcColor = 1")), 1);
    EXPECT_EQ(number(s("SELECT gdpcActive FROM gdPanelColor WHERE gdpcPanel = 5")), 1) << "brand 3 untouched";
    EXPECT_EQ(number(s("SELECT COUNT(*) FROM gdPanelColor")), 7) << "updates only";

    editor->show();
    editor->cbDataType->setCurrentIndex(1);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(gridRow(grid, 0), row({"Brevask", "S-Type", "Білий", "+", "", "", ""}));
    EXPECT_EQ(gridRow(grid, 1), row({"", "", "Коричневий", "", "", "", ""}));
    EXPECT_EQ(gridRow(grid, 2), row({"Quelmo", "S-Type", "Білий", "", "+", "", ""}));
    setCell(grid, 1, 3, "+"); // Brevask S-Type brown woodgrain
    setCell(grid, 0, 3, "");
    ASSERT_TRUE(closeWith({win::mbYes}));
    EXPECT_EQ(env.dialogs().messages().back().text, s("Зберегти структури панелей?"));
    EXPECT_EQ(number(s("SELECT gdpsActive FROM gdPanelStructure WHERE gdpsPanel = 1 AND gdpsStructure = 1"
                       " AND gdpsColor = 2")),
              1);
    EXPECT_EQ(number(s("SELECT gdpsActive FROM gdPanelStructure WHERE gdpsPanel = 1 AND gdpsStructure = 1"
                       " AND gdpsColor = 1")),
              0);
    EXPECT_EQ(number(s("SELECT COUNT(*) FROM gdPanelStructure")), 4) << "updates only";
}

TEST_F(ProductionEditorsTest, DoorStructureKeyOnAMarkWithoutARowEmptiesTheCell) {
    auto* editor = new TfrmGdPanelColors;
    window = editor;
    editor->show();
    editor->cbDataType->setCurrentIndex(1);
    QTableWidget* grid = editor->sgTechData;
    setCell(grid, 1, 5, "+"); // Brevask S-Type brown smooth: no such row
    grid->setCurrentCell(1, 5);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, s("+"));
    QApplication::sendEvent(grid, &press);
    ASSERT_EQ(env.dialogs().messages().size(), 1);
    EXPECT_EQ(env.dialogs().messages().front().text,
              s("Неможливо вибрати для воріт Brevask панель S-Type/Коричневий в структурі гладка!"));
    EXPECT_EQ(grid->item(1, 5)->text(), QString());
}

// A "+" where the table has no row is refused with the editor's text and, on the line after it,
// what the catalogue lacks for it in that colour: the component, its price, or only the row.
TEST_F(ProductionEditorsTest, AColourMarkWithoutARowIsRefusedWithItsReason) {
    const QString noRowReason =
        s("Причина: у базі даних немає рядка цього поєднання, а редактор змінює лише наявні рядки.");
    const struct {
        const char* name;
        bool door;
        QStringList catalogue;
        QString message;
    } cases[] = {
        {"profile without a kit in the colour",
         false,
         {},
         s("Неможливо вибрати для профілю PA45 колір Коричневий!\n"
           "Причина: у довіднику комплектуючих немає профілю PA45 у кольорі Коричневий.")},
        {"profile kit without a price",
         false,
         {s("INSERT INTO kits (kId, kCode, kColor, kActive) VALUES (90001, 'PA45', 2, 1)")},
         s("Неможливо вибрати для профілю PA45 колір Коричневий!\n"
           "Причина: для комплектуючих PA45 у кольорі Коричневий немає ціни.")},
        {"profile kit with its price",
         false,
         {s("INSERT INTO kits (kId, kCode, kColor, kActive) VALUES (90001, 'PA45', 2, 1)"),
          s("INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (90001, 90001, 'PA45', "
            "2, 3)")},
         s("Неможливо вибрати для профілю PA45 колір Коричневий!\n") + noRowReason},
        {"door panels without a kit in the colour",
         true,
         {s("INSERT INTO kits (kId, kCode, kColor, kActive) VALUES (90002, 'PNL MWG 500', 1, 1)")},
         s("Неможливо вибрати для воріт Brevask панель M-Type в кольорі Коричневий!\n"
           "Причина: у довіднику комплектуючих немає панелей M-Type у кольорі Коричневий.")},
        {"door panel kits without a price",
         true,
         {s("INSERT INTO kits (kId, kCode, kColor, kActive) VALUES (90002, 'PNL MWG 500', 2, 1)"),
          s("INSERT INTO kits (kId, kCode, kColor, kActive) VALUES (90003, 'PNL MST 610', 2, 1)")},
         s("Неможливо вибрати для воріт Brevask панель M-Type в кольорі Коричневий!\n"
           "Причина: для комплектуючих PNL MST 610, PNL MWG 500 у кольорі Коричневий немає ціни.")},
    };
    for (const auto& c : cases) {
        data.database().exec(
            QStringList{s("DELETE FROM prices WHERE prKitCode = 'PA45' OR prKitCode STARTING "
                          "WITH 'PNL M'"),
                        s("DELETE FROM kits WHERE kCode = 'PA45' OR kCode STARTING WITH 'PNL M'")} +
            c.catalogue);
        const qsizetype shown = env.dialogs().messages().size();
        QTableWidget* grid = nullptr;
        if (c.door) {
            auto* editor = new TfrmGdPanelColors;
            window = editor;
            grid = editor->sgTechData;
            setCell(grid, 1, 3, "+"); // Brevask M-Type brown: no row
        } else {
            auto* editor = new TfrmSlatColors;
            window = editor;
            grid = editor->sgSlatColors;
            setCell(grid, 1, 1, "+"); // PA45 brown: no row
        }
        window->show();
        EXPECT_FALSE(closeWith({win::mbYes})) << c.name;
        ASSERT_EQ(env.dialogs().messages().size(), shown + 2) << c.name; // the question, the refusal
        EXPECT_EQ(env.dialogs().messages().back().text, c.message) << c.name;
        EXPECT_EQ(grid->currentRow(), 1) << c.name;
        delete window.data();
        flushDeletes();
    }
}

struct AccessCase {
    const char* name;
    FixtureRole role;
    const char* user;
    bool allowed;
};

TEST(ProductionEditorsAccess, OpenOnlyForTheSuppliersAdminsAndProductionManagers) {
    const AccessCase cases[] = {
        {"supplier admin", FixtureRole::Supplier, "admin", true},
        {"supplier production manager", FixtureRole::Supplier, "manager", true},
        {"supplier trainee", FixtureRole::Supplier, "trainee", false},
        {"unknown user", FixtureRole::Supplier, "nobody", false},
        {"dealer admin", FixtureRole::Dealer, "admin", false},
    };
    for (const AccessCase& c : cases) {
        TestEnvironment env;
        DataModuleFixture data(c.role);
        setCurrentUser(s(c.user));
        std::unique_ptr<QWidget> windings(openSlatWindings(nullptr));
        std::unique_ptr<QWidget> colours(openSlatColors(nullptr));
        std::unique_ptr<QWidget> panels(openGdPanelColors(nullptr));
        EXPECT_EQ(windings != nullptr, c.allowed) << c.name;
        EXPECT_EQ(colours != nullptr, c.allowed) << c.name;
        EXPECT_EQ(panels != nullptr, c.allowed) << c.name;
        if (c.allowed) {
            EXPECT_TRUE(windings->isVisible()) << c.name;
        }
        setCurrentUser(QString());
    }
}

TEST(ProductionEditorsAccess, EachCommandOpensAnotherWindow) {
    TestEnvironment env;
    DataModuleFixture data;
    setCurrentUser(s("admin"));
    QWidget owner;
    QWidget* first = openSlatWindings(&owner);
    QWidget* second = openSlatWindings(&owner);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), &owner) << "freed with its owner";
    EXPECT_TRUE(first->isWindow());
    setCurrentUser(QString());
}

} // namespace
