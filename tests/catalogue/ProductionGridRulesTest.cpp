// The production editors' grids: how stored rows are laid out, and which writes a save makes or
// which cell it refuses.
#include "catalogue/GdPanelColorsRules.h"
#include "catalogue/SlatColorsRules.h"
#include "catalogue/SlatWindingsRules.h"

#include "tests/catalogue/TestText.h"

#include <gtest/gtest.h>

namespace {

// ---- slat windings

TEST(SlatWindingsLayout, OneRowPerShaftAndSchemeWithCountsUnderTheirBox) {
    const std::vector<StoredWinding> stored = {
        {1, 1, s("40"), s("Схема А"), s("137"), s("10")},
        {1, 1, s("40"), s("Схема А"), s("150"), s("8")},
        {1, 2, s("40"), s("Схема Б"), s("137"), s("12")},
        // the next shaft starts with the scheme the previous one ended with: still a row of its own
        {2, 2, s("60"), s("Схема Б"), s("137"), s("20")},
        {2, 2, s("60"), s("Схема Б"), s("999"), s("5")}, // a box size the grid has no column for
        {2, 2, s("60"), s("Схема Б"), s("405"), s("")},  // no count stored
    };
    const GridText grid = layoutWindings(stored);
    ASSERT_EQ(grid.headers, windingsHeaders());
    ASSERT_EQ(grid.rows.size(), WindingsRowLimit);
    EXPECT_EQ(grid.rows[0], row({"40", "Схема А", "10", "8", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid.rows[1], row({"", "Схема Б", "12", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid.rows[2], row({"60", "Схема Б", "20", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid.rows[3], row({"", "", "", "", "", "", "", "", "", "", ""}));
}

TEST(SlatWindingsLayout, ShowsNoMoreThanItsRows) {
    std::vector<StoredWinding> stored;
    for (int scheme = 1; scheme <= WindingsRowLimit + 2; ++scheme)
        stored.push_back({1, scheme, s("40"), QString::number(scheme), s("137"), QString::number(scheme)});
    const GridText grid = layoutWindings(stored);
    ASSERT_EQ(grid.rows.size(), WindingsRowLimit);
    EXPECT_EQ(grid.cell(WindingsRowLimit - 1, 1), QString::number(WindingsRowLimit));
}

WindingKeys windingKeys() {
    WindingKeys keys;
    keys.slatId = 7;
    keys.shafts = {{s("40"), 1}, {s("60"), 2}};
    keys.schemes = {{s("Схема А"), 11}, {s("Схема Б"), 12}};
    keys.boxes = {{s("137"), 21}, {s("150"), 22}};
    keys.rows = {{1, 11, 21}, {1, 11, 22}, {2, 12, 21}};
    return keys;
}

GridText windingsGrid() {
    GridText grid = GridText::empty(windingsHeaders(), 3);
    grid.rows[0] = row({"40", "Схема А", "10", "", "", "", "", "", "", "", ""});
    grid.rows[1] = row({"", "", "", "", "", "", "", "", "", "", ""});
    grid.rows[2] = row({"60", "Схема Б", "20", "", "", "", "", "", "", "", ""});
    return grid;
}

TEST(SlatWindingsSave, WritesEveryCountAndLeavesEmptyCells) {
    GridText grid = windingsGrid();
    grid.setCell(0, 3, s(" 0 ")); // zero slats is a count, blanks around it do not matter
    const WindingsPlan plan = planWindingsSave(grid, s("PA39"), windingKeys());
    ASSERT_FALSE(plan.refusal.has_value()) << plan.refusal->message.toStdString();
    const std::vector<WindingWrite> expected = {{7, 1, 11, 21, 10}, {7, 1, 11, 22, 0}, {7, 2, 12, 21, 20}};
    EXPECT_EQ(plan.writes, expected);
}

struct WindingRefusalCase {
    const char* name;
    int row;
    int column;
    const char* text;
    const char* messagePart;
};

TEST(SlatWindingsSave, RefusesTheFirstBadCellAndWritesNothing) {
    const WindingRefusalCase cases[] = {
        {"letters", 2, 2, "два", "«два» (вал 60, Схема Б, короб 137) має бути цілим числом від 0"},
        {"negative", 2, 2, "-1", "«-1»"},
        {"fraction", 2, 2, "1,5", "«1,5»"},
        {"too large for the column", 2, 2, "12345678901", "«12345678901»"},
        {"no stored row for shaft, scheme and box", 2, 3, "4",
         "Для профілю PA39 немає намотки на вал «60», схему «Схема Б» і короб 150"},
        {"a row without a scheme", 1, 2, "4", "схему «» і короб 137"},
    };
    for (const WindingRefusalCase& c : cases) {
        GridText grid = windingsGrid();
        grid.setCell(c.row, c.column, s(c.text));
        const WindingsPlan plan = planWindingsSave(grid, s("PA39"), windingKeys());
        ASSERT_TRUE(plan.refusal.has_value()) << c.name;
        EXPECT_EQ(plan.refusal->row, c.row) << c.name;
        EXPECT_EQ(plan.refusal->column, c.column) << c.name;
        EXPECT_TRUE(plan.refusal->message.contains(s(c.messagePart)))
            << c.name << ": " << plan.refusal->message.toStdString();
        EXPECT_TRUE(plan.writes.empty()) << c.name;
    }
}

TEST(SlatWindingsSave, RefusesCountsOfAProfileThatIsGone) {
    WindingKeys keys = windingKeys();
    keys.slatId.reset();
    EXPECT_TRUE(planWindingsSave(windingsGrid(), s("PA39"), keys).refusal.has_value());
}

// ---- slat colours

SlatColorKeys slatColorKeys() {
    SlatColorKeys keys;
    keys.profiles = {{2, s("PA45")}, {1, s("PA39")}};
    keys.colours = {{1, s("Білий")}, {2, s("Коричневий")}};
    keys.rows = {{{1, 1}, true}, {{1, 2}, false}, {{2, 1}, false}}; // PA45 has no brown row
    return keys;
}

TEST(SlatColorsLayout, MarksOfferedProfilesPerColour) {
    const GridText grid = layoutSlatColors(slatColorKeys());
    EXPECT_EQ(grid.headers, row({"Колір", "PA45", "PA39"}));
    ASSERT_EQ(grid.rows.size(), 2);
    EXPECT_EQ(grid.rows[0], row({"Білий", "", "+"}));
    EXPECT_EQ(grid.rows[1], row({"Коричневий", "", ""}));
}

TEST(SlatColorsSave, WritesEveryCellWithARow) {
    GridText grid = layoutSlatColors(slatColorKeys());
    grid.setCell(0, 1, s("+"));
    grid.setCell(0, 2, s(""));
    const SlatColorsPlan plan = planSlatColorsSave(grid, slatColorKeys());
    ASSERT_FALSE(plan.refusal.has_value());
    // PA45 brown has no row and stays empty: nothing to write there
    const std::vector<SlatColorWrite> expected = {{2, 1, true}, {1, 1, false}, {1, 2, false}};
    EXPECT_EQ(plan.writes, expected);
}

struct MarkRefusalCase {
    const char* name;
    int row;
    int column;
    const char* text;
    const char* message;
};

TEST(SlatColorsSave, RefusesWhatIsNotAStorableMark) {
    const MarkRefusalCase cases[] = {
        {"double mark", 1, 2, "++",
         "Невірна позначка «++» (колір Коричневий, профіль PA39): допускається лише «+» або порожня "
         "клітинка!"},
        {"mark without a row", 1, 1, "+", "Неможливо вибрати для профілю PA45 колір Коричневий!"},
    };
    for (const MarkRefusalCase& c : cases) {
        GridText grid = layoutSlatColors(slatColorKeys());
        grid.setCell(c.row, c.column, s(c.text));
        const SlatColorsPlan plan = planSlatColorsSave(grid, slatColorKeys());
        ASSERT_TRUE(plan.refusal.has_value()) << c.name;
        EXPECT_EQ(plan.refusal->row, c.row) << c.name;
        EXPECT_EQ(plan.refusal->column, c.column) << c.name;
        EXPECT_EQ(plan.refusal->message, s(c.message)) << c.name;
        EXPECT_TRUE(plan.writes.empty()) << c.name;
    }
}

// ---- door panels

StoredDoorMark mark(const char* manufacturer, int panelId, const char* panel, int colourId,
                    const char* colour, const char* structure, bool offered) {
    return {s(manufacturer), panelId, s(panel), colourId, s(colour), s(structure), offered};
}

TEST(DoorLayout, ColoursOneRowPerBrandAndColour) {
    const std::vector<StoredDoorMark> marks = {
        mark("Brevask", 1, "S-Type 40", 1, "Білий", "", true),
        mark("Brevask", 2, "M-Type 40", 1, "Білий", "", false),
        mark("Brevask", 6, "X-Type 1", 1, "Білий", "", true), // a type the grid has no column for
        mark("Brevask", 1, "S-Type 40", 2, "Коричневий", "", false),
        mark("Quelmo", 3, "S-Type 42", 1, "Білий", "", true),
        mark("Quelmo", 4, "L-Type 40", 2, "Коричневий", "", true),
    };
    const GridText grid = layoutDoorMarks(DoorDataType::Colours, marks);
    EXPECT_EQ(grid.headers, row({"Виробник", "Колір", "S-Type", "M-Type", "L-Type", "Q-Type", "V-Type"}));
    ASSERT_EQ(grid.rows.size(), 4);
    EXPECT_EQ(grid.rows[0], row({"Brevask", "Білий", "+", "", "", "", ""}));
    EXPECT_EQ(grid.rows[1], row({"", "Коричневий", "", "", "", "", ""}));
    EXPECT_EQ(grid.rows[2], row({"Quelmo", "Білий", "+", "", "", "", ""}));
    EXPECT_EQ(grid.rows[3], row({"", "Коричневий", "", "", "+", "", ""}));
}

TEST(DoorLayout, StructuresOneRowPerBrandPanelTypeAndColour) {
    const std::vector<StoredDoorMark> marks = {
        mark("Brevask", 1, "S-Type 40", 1, "Білий", "вудгрейн", true),
        mark("Brevask", 1, "S-Type 40", 1, "Білий", "гладка", false),
        mark("Brevask", 1, "S-Type 40", 2, "Коричневий", "вудгрейн", false),
        mark("Brevask", 2, "M-Type 40", 2, "Коричневий", "сендгрейн", true),
        mark("Quelmo", 3, "S-Type 42", 1, "Білий", "штукко", true),
    };
    const GridText grid = layoutDoorMarks(DoorDataType::Structures, marks);
    EXPECT_EQ(grid.headers,
              row({"Виробник", "Панель", "Колір", "вудгрейн", "штукко", "гладка", "сендгрейн"}));
    ASSERT_EQ(grid.rows.size(), 4);
    EXPECT_EQ(grid.rows[0], row({"Brevask", "S-Type", "Білий", "+", "", "", ""}));
    EXPECT_EQ(grid.rows[1], row({"", "", "Коричневий", "", "", "", ""}));
    EXPECT_EQ(grid.rows[2], row({"", "M-Type", "Коричневий", "", "", "", "+"}));
    EXPECT_EQ(grid.rows[3], row({"Quelmo", "S-Type", "Білий", "", "+", "", ""}));
}

DoorKeys doorKeys() {
    DoorKeys keys;
    keys.panels = {{1, s("S-Type 40"), s("Brevask")},
                   {2, s("M-Type 40"), s("Brevask")},
                   {3, s("S-Type 42"), s("Quelmo")},
                   {4, s("S-Type 45"), s("Quelmo")}}; // Quelmo has two panels of one type
    keys.colours = {{s("Білий"), 1}, {s("Коричневий"), 2}};
    keys.structures = {{s("вудгрейн"), 11}, {s("штукко"), 12}, {s("гладка"), 13}, {s("сендгрейн"), 14}};
    keys.colourRows = {{1, 1}, {2, 1}, {1, 2}, {3, 1}, {4, 1}};
    keys.structureRows = {{1, 11, 1}, {1, 13, 1}, {1, 11, 2}, {3, 12, 1}};
    return keys;
}

GridText doorColoursGrid() {
    GridText grid = GridText::empty(doorHeaders(DoorDataType::Colours), 3);
    grid.rows[0] = row({"Brevask", "Білий", "+", "", "", "", ""});
    grid.rows[1] = row({"", "Коричневий", "", "", "", "", ""});
    grid.rows[2] = row({"Quelmo", "Білий", "+", "", "", "", ""});
    return grid;
}

GridText doorStructuresGrid() {
    GridText grid = GridText::empty(doorHeaders(DoorDataType::Structures), 2);
    grid.rows[0] = row({"Brevask", "S-Type", "Білий", "+", "", "", ""});
    grid.rows[1] = row({"", "", "Коричневий", "", "", "", ""});
    return grid;
}

TEST(DoorSave, ColoursWriteEveryCellOfAPanelWithARow) {
    const GridText loaded = doorColoursGrid();
    GridText grid = loaded;
    grid.setCell(0, 3, s("+")); // Brevask M-Type white
    grid.setCell(0, 2, s(""));  // Brevask S-Type white
    const DoorPlan plan = planDoorSave(DoorDataType::Colours, grid, loaded, doorKeys());
    ASSERT_FALSE(plan.refusal.has_value()) << plan.refusal->message.toStdString();
    // Brevask has no L-, Q- or V-Type panel and M-Type no brown row: those cells are not written;
    // Quelmo's S-Type names two panels and is left as loaded.
    const std::vector<DoorWrite> expected = {{1, 1, 0, false}, {2, 1, 0, true}, {1, 2, 0, false}};
    EXPECT_EQ(plan.writes, expected);
}

TEST(DoorSave, StructuresWriteByThePanelTypeOfTheRowAbove) {
    const GridText loaded = doorStructuresGrid();
    GridText grid = loaded;
    grid.setCell(1, 3, s("+")); // S-Type brown woodgrain, panel type from the row above
    const DoorPlan plan = planDoorSave(DoorDataType::Structures, grid, loaded, doorKeys());
    ASSERT_FALSE(plan.refusal.has_value()) << plan.refusal->message.toStdString();
    const std::vector<DoorWrite> expected = {{1, 1, 11, true}, {1, 1, 13, false}, {1, 2, 11, true}};
    EXPECT_EQ(plan.writes, expected);
}

struct DoorRefusalCase {
    const char* name;
    DoorDataType type;
    int row;
    int column;
    const char* text;
    const char* message;
};

TEST(DoorSave, RefusesTheCellAndWritesNothing) {
    const DoorRefusalCase cases[] = {
        {"colour without a row", DoorDataType::Colours, 1, 3, "+",
         "Неможливо вибрати для воріт Brevask панель M-Type в кольорі Коричневий!"},
        {"colour of a type the brand lacks", DoorDataType::Colours, 0, 6, "+",
         "Неможливо вибрати для воріт Brevask панель V-Type в кольорі Білий!"},
        {"structure without a row", DoorDataType::Structures, 1, 5, "+",
         "Неможливо вибрати для воріт Brevask панель S-Type/Коричневий в структурі гладка!"},
        {"double mark", DoorDataType::Colours, 0, 3, "++",
         "Невірна позначка «++» (ворота Brevask, колір Білий, тип M-Type): допускається лише «+» або порожня "
         "клітинка!"},
        {"double mark in structures", DoorDataType::Structures, 0, 4, "++",
         "Невірна позначка «++» (ворота Brevask, панель S-Type, колір Білий, структура штукко): допускається "
         "лише «+» або порожня клітинка!"},
        {"changed mark of a type with two panels", DoorDataType::Colours, 2, 2, "",
         "Тип панелі S-Type воріт Quelmo охоплює кілька панелей (S-Type 42, S-Type 45): змінити позначку "
         "(ворота Quelmo, колір Білий, тип S-Type) неможливо!"},
    };
    for (const DoorRefusalCase& c : cases) {
        const GridText loaded = c.type == DoorDataType::Colours ? doorColoursGrid() : doorStructuresGrid();
        GridText grid = loaded;
        grid.setCell(c.row, c.column, s(c.text));
        const DoorPlan plan = planDoorSave(c.type, grid, loaded, doorKeys());
        ASSERT_TRUE(plan.refusal.has_value()) << c.name;
        EXPECT_EQ(plan.refusal->row, c.row) << c.name;
        EXPECT_EQ(plan.refusal->column, c.column) << c.name;
        EXPECT_EQ(plan.refusal->message, s(c.message)) << c.name;
        EXPECT_TRUE(plan.writes.empty()) << c.name;
    }
}

TEST(DoorStructureKeyCheck, NamesAMarkWithoutARowOnly) {
    GridText grid = doorStructuresGrid();
    grid.setCell(1, 5, s("+"));
    EXPECT_EQ(structureMarkMissing(grid, 1, 5, doorKeys()),
              s("Неможливо вибрати для воріт Brevask панель S-Type/Коричневий в структурі гладка!"));
    EXPECT_FALSE(structureMarkMissing(grid, 0, 3, doorKeys()).has_value()) << "stored combination";
    EXPECT_FALSE(structureMarkMissing(grid, 1, 4, doorKeys()).has_value()) << "an empty cell is not checked";
}

} // namespace
