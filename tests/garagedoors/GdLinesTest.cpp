// The door item's line writer, line finder and clearer, and the single-value kit lookups.
#include "garagedoors/GdLines.h"
#include "tests/garagedoors/FakeGdCatalogue.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// Drives GdLineWriter against a fake catalogue and reads the result back from the order item it
// writes to. A build step sets amounts on the current line, addCalcLine fills in the kit's data or
// turns the line into an error line, the step may then set the group, and next() stores the line
// and moves on. Failures do not throw: they leave an error line, a warning or a full writer. The
// line finder, the range clearer and the price lookup are checked on the same small catalogue,
// which is built anew for each test.
class GdLinesTest : public ::testing::Test {
protected:
    GdLinesTest() {
        const int frame = catalogue.add(u8("BVK 1038"), QString(), 4.2, 1.1, 12);
        // The bounds are in millimetres and stand out of order: taking the first row that is long
        // enough would give waste 3 for a piece of 2.5 m, because 3000 comes before 2500. The
        // shortest row that covers the piece has to win, here 2500 with waste 2.
        catalogue.wastes = {{frame, 2000, 1}, {frame, 3000, 3}, {frame, 2500, 2}};
        catalogue.add(u8("PNL SWG 500"), u8("білий"), 18.5, 5.2);
        catalogue.addUnpriced(u8("BVK NOPRICE"), QString());
    }

    FakeGdCatalogue catalogue;
    orders::ItemDraft item;
};

// The waste is replaced only when a length is given. Length 0 keeps the 7 set before, while 3.2 m,
// longer than the longest row, resets the 9 to 0 instead of keeping it.
TEST_F(GdLinesTest, FillsALineFromTheCatalogueAndKeepsWhatTheStepSet) {
    struct Case {
        const char* name;
        const char* code;
        const char* color;
        double lengthM;
        double wasteBefore;
        double waste;
        int colorId;
    };
    const Case cases[] = {
        {"length 0 leaves the waste as it was", "BVK 1038", "", 0, 7, 7, 0},
        {"a length at a waste row's bound takes that row", "BVK 1038", "", 2.5, 0, 2, 0},
        {"just above a bound takes the next longer row", "BVK 1038", "", 2.501, 0, 3, 0},
        {"the shortest row covers a short piece", "BVK 1038", "", 0.4, 0, 1, 0},
        {"longer than every row: no waste", "BVK 1038", "", 3.2, 9, 0, 0},
        {"a coloured kit takes its colour", "PNL SWG 500", "білий", 0, 0, 0, 7},
    };
    for (const Case& c : cases) {
        orders::ItemDraft draft;
        GdLineWriter lines(draft, catalogue);
        // Amounts are set before addCalcLine, which must leave them alone when the kit is found;
        // the quantity of 3 is checked again on the stored line.
        lines.line().qunt = c.lengthM != 0 ? c.lengthM : 1.0;
        lines.line().quantity = 3;
        lines.line().waste = c.wasteBefore;
        lines.addCalcLine(u8(c.code), u8(c.color), c.lengthM);
        // The group is set after the lookup and before next(), so it must still reach the stored
        // line.
        lines.line().group = 2;
        lines.next();
        // Places in the item count from 1, so the first next() fills place 1 and leaves the writer
        // at 2.
        const orders::TOrderCalcLine line = draft.line(1);
        EXPECT_EQ(line.number, 1) << c.name;
        EXPECT_EQ(line.code, u8(c.code)) << c.name;
        EXPECT_EQ(line.kitName, u8("Комплектуюча ") + u8(c.code)) << c.name;
        EXPECT_EQ(line.unitName, u8("шт")) << c.name;
        EXPECT_EQ(line.quantity, 3) << c.name;
        EXPECT_EQ(line.group, 2) << c.name;
        EXPECT_EQ(line.colorId, c.colorId) << c.name;
        EXPECT_DOUBLE_EQ(line.waste, c.waste) << c.name;
        EXPECT_TRUE(lines.warnings().isEmpty()) << c.name;
        EXPECT_EQ(lines.lineIndex(), 2) << c.name;
    }
    GdLineWriter lines(item, catalogue);
    lines.addCalcLine(u8("BVK 1038"), QString(), 0);
    EXPECT_DOUBLE_EQ(lines.line().price, 4.2);
    EXPECT_DOUBLE_EQ(lines.line().margin, 12);
    EXPECT_DOUBLE_EQ(lines.line().weight, 1.1);
}

// The failing line stands between two good ones, which shows that it takes place 2 and does not
// shift or swallow its neighbour. The two exact spring codes get their own warning, without
// position or code; VLX falls under the general one, so the spring check compares whole codes.
TEST_F(GdLinesTest, AMissingKitGivesAnErrorLineThatKeepsItsPlace) {
    struct Case {
        const char* name;
        const char* code;
        const char* color;
        const char* warning;
    };
    const Case cases[] = {
        {"unknown code", "BVK 9999", "",
         "Помилка при підборі комплектуючих! Ціна воріт невірна! Невірна позиція 2; код - BVK 9999"},
        {"a kit without a price row", "BVK NOPRICE", "",
         "Помилка при підборі комплектуючих! Ціна воріт невірна! Невірна позиція 2; код - BVK NOPRICE"},
        {"a colour the kit does not come in", "PNL SWG 500", "чорний",
         "Помилка при підборі комплектуючих! Ціна воріт невірна! Невірна позиція 2; код - PNL SWG 500"},
        {"the left spring", "VL", "", "Помилка при підборі пружин для воріт! Змініть кількість пружин!"},
        {"the right spring", "VR", "", "Помилка при підборі пружин для воріт! Змініть кількість пружин!"},
        {"a code only beginning like a spring", "VLX", "",
         "Помилка при підборі комплектуючих! Ціна воріт невірна! Невірна позиція 2; код - VLX"},
    };
    for (const Case& c : cases) {
        orders::ItemDraft draft;
        GdLineWriter lines(draft, catalogue);
        lines.line().qunt = 1;
        lines.line().quantity = 1;
        lines.addCalcLine(u8("BVK 1038"), QString(), 1);
        lines.next();
        // Amounts other than 1, so the checks below can tell that the error line overwrites both
        // with 1.
        lines.line().qunt = 2.5;
        lines.line().quantity = 4;
        lines.addCalcLine(u8(c.code), u8(c.color), 2.5);
        lines.line().group = 3;
        lines.next();
        lines.line().qunt = 1;
        lines.line().quantity = 1;
        lines.addCalcLine(u8("BVK 1038"), QString(), 1);
        lines.next();

        const orders::TOrderCalcLine error = draft.line(2);
        EXPECT_EQ(error.number, 2) << c.name;
        EXPECT_EQ(error.code, u8("ERROR")) << c.name;
        EXPECT_EQ(error.kitName, u8("Помилкова позиція")) << c.name;
        EXPECT_DOUBLE_EQ(error.price, 999) << c.name;
        EXPECT_DOUBLE_EQ(error.qunt, 1) << c.name;
        EXPECT_EQ(error.quantity, 1) << c.name;
        EXPECT_EQ(error.group, 3) << c.name << ": the step's own group counts";
        // Comparing the whole list also proves that the two good lines added no warning.
        EXPECT_EQ(lines.warnings(), QStringList{u8(c.warning)}) << c.name;
        EXPECT_EQ(draft.lineCount(), 3) << c.name << ": the line after the error is not lost";
    }
}

// Without a group from the step, the error line falls back to group 1. The catalogue's texts stay
// empty because no kit was found.
TEST_F(GdLinesTest, AnErrorLineLeftAloneBelongsToProductionGroupOne) {
    GdLineWriter lines(item, catalogue);
    lines.addCalcLine(u8("BVK 9999"), QString(), 0);
    EXPECT_EQ(lines.line().group, 1);
    EXPECT_TRUE(lines.line().codeAl.isEmpty());
    EXPECT_TRUE(lines.line().unitName.isEmpty());
}

// Filling the last place is still allowed; only a line beyond it makes the writer full.
TEST_F(GdLinesTest, ABuildPastTheLastPlaceStopsWithTheSelectionWarning) {
    GdLineWriter lines(item, catalogue);
    for (int i = 0; i < LastLinePlace; ++i) {
        lines.line().qunt = 1;
        lines.line().quantity = 1;
        lines.addCalcLine(u8("BVK 1038"), QString(), 1);
        lines.next();
    }
    EXPECT_FALSE(lines.isFull());
    EXPECT_EQ(item.lineCount(), 129);
    lines.addCalcLine(u8("BVK 1038"), QString(), 1);
    lines.next();
    // Adding again after the overflow must not repeat the warning: the list still holds one entry,
    // for position 130, and the item keeps its 129 lines.
    lines.addCalcLine(u8("BVK 1038"), QString(), 1);
    EXPECT_TRUE(lines.isFull());
    EXPECT_EQ(
        lines.warnings(),
        QStringList{u8(
            "Помилка при підборі комплектуючих! Ціна воріт невірна! Невірна позиція 130; код - BVK 1038")});
    EXPECT_EQ(item.lineCount(), 129);

    // A line written without the catalogue stops the same way.
    orders::ItemDraft other;
    GdLineWriter direct(other, catalogue);
    // The bound is inclusive, so this loop makes one line more than there are places, and next()
    // alone has to notice it since addCalcLine is not called.
    for (int i = 0; i <= LastLinePlace; ++i) {
        direct.line().code = u8("BVK PANEL");
        direct.next();
    }
    EXPECT_TRUE(direct.isFull());
    EXPECT_EQ(direct.warnings().size(), 1);
}

TEST_F(GdLinesTest, FindsTheFirstLineOfACodeAndClearsARange) {
    GdLineWriter lines(item, catalogue);
    for (const char* code : {"BVK 1038", "PNL SWG 500", "BVK 1038"}) {
        // The panel kit exists only in white. Without its colour the lookup would fail and the
        // line would be stored as ERROR, so the search for its code would find nothing.
        lines.addCalcLine(u8(code), QString::fromUtf8(code).startsWith(u8("PNL")) ? u8("білий") : QString(),
                          0);
        lines.next();
    }
    EXPECT_EQ(findCalcLine(item, u8("BVK 1038")), 1);
    EXPECT_EQ(findCalcLine(item, u8("PNL SWG 500")), 2);
    // 999 means not found, so a caller has to compare with it before using the result as a place.
    EXPECT_EQ(findCalcLine(item, u8("BVK 9999")), 999);

    clearCalcLines(item, 3, 2);
    EXPECT_EQ(item.lineCount(), 3) << "a range that ends before it starts clears nothing";
    // An end far beyond the last line is accepted, and a cleared place reads back as a blank line.
    clearCalcLines(item, 2, 99);
    EXPECT_EQ(item.lineCount(), 1);
    EXPECT_TRUE(item.line(2).code.isEmpty());
    EXPECT_DOUBLE_EQ(item.line(2).price, 0);
    // A start of 0, below the first place, is accepted too and empties the item.
    clearCalcLines(item, 0, 99);
    EXPECT_EQ(item.lineCount(), 0);
}

// The default of 999 equals the price of an error line. A kit that exists without a price row
// gives it as well, so the result does not tell the two cases apart.
TEST_F(GdLinesTest, KitPriceGivesItsDefaultForAMissingKitOrPrice) {
    EXPECT_DOUBLE_EQ(getKitPrice(catalogue, u8("PNL SWG 500"), u8("білий")), 18.5);
    EXPECT_DOUBLE_EQ(getKitPrice(catalogue, u8("BVK 9999"), QString()), 999);
    EXPECT_DOUBLE_EQ(getKitPrice(catalogue, u8("BVK NOPRICE"), QString()), 999);
    EXPECT_DOUBLE_EQ(getKitPrice(catalogue, u8("PNL SWG 500"), QString()), 999) << "no uncoloured kit";
}

} // namespace
