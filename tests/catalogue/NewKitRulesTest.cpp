// The component card's rules: its seven checks in order, the numbers converted before anything
// is written, where the price goes, the waste grid's size and the waste dialog's checks.
#include "catalogue/NewKitRules.h"

#include "tests/catalogue/KitsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The base card passes the checks as it stands, and a case then spoils it. The colour and margin
// are left unset: an empty colour is accepted although the list has no empty entry, and an empty
// margin converts to 0.
KitCardText filledCard() {
    KitCardText card;
    card.name = u"Кронштейн"_s;
    card.code = u"KR-1"_s;
    card.codeDrevix = u"D-7"_s;
    card.price = u"4,5"_s;
    card.unit = u"шт"_s;
    card.group = u"Ролета захисна"_s;
    card.colorItems = {u"Без кольору"_s, u"Білий"_s};
    card.weight = u"0,250"_s;
    return card;
}

TEST(NewKitRulesTest, ChecksRunInOrderWithTheirTexts) {
    // A card with several faults reports just the first one, so the cases with two faults pin the
    // order: price comes before unit, and unit before colour. Moving a check inside kitCardProblem
    // changes the text those cases expect.
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain function pointer, so a case can work on
        // nothing but the card it is handed.
        void (*change)(KitCardText&);
        const char* warning; // nullptr: the card passes
    };
    const Case cases[] = {
        {"filled", [](KitCardText&) {}, nullptr},
        {"everything empty", [](KitCardText& c) { c = KitCardText{}; }, "Ви не ввели найменування товару!"},
        {"no name", [](KitCardText& c) { c.name.clear(); }, "Ви не ввели найменування товару!"},
        {"no article", [](KitCardText& c) { c.code.clear(); }, "Ви не ввели артикул товару!"},
        {"no outside article", [](KitCardText& c) { c.codeDrevix.clear(); },
         "Ви не ввели артикул Древікс товару!"},
        {"no price", [](KitCardText& c) { c.price.clear(); }, "Ви не ввели ціну товару!"},
        {"no unit", [](KitCardText& c) { c.unit.clear(); }, "Ви не вибрали одиницю виміру товару!"},
        {"no group", [](KitCardText& c) { c.group.clear(); }, "Ви не вибрали групу товару!"},
        {"colour not listed", [](KitCardText& c) { c.color = u"Синій"_s; },
         "Виберіть колір з наявних в списку!"},
        {"colour listed", [](KitCardText& c) { c.color = u"Білий"_s; }, nullptr},
        {"price and unit missing",
         [](KitCardText& c) {
             c.price.clear();
             c.unit.clear();
         },
         "Ви не ввели ціну товару!"},
        {"unit and colour wrong",
         [](KitCardText& c) {
             c.unit.clear();
             c.color = u"Синій"_s;
         },
         "Ви не вибрали одиницю виміру товару!"},
        // Weight and margin are no check of their own: they fail as numbers.
        {"no weight", [](KitCardText& c) { c.weight.clear(); }, nullptr},
    };
    for (const Case& c : cases) {
        KitCardText card = filledCard();
        c.change(card);
        const std::optional<QString> problem = kitCardProblem(card);
        // A passing card must give no value at all. An optional holding an empty text would not
        // equal nullopt, so the two outcomes are compared separately.
        if (c.warning == nullptr)
            EXPECT_EQ(problem, std::nullopt) << c.name;
        else
            EXPECT_EQ(problem, QString::fromUtf8(c.warning)) << c.name;
    }
}

TEST(NewKitRulesTest, NumbersAreConvertedBeforeAnythingIsWritten) {
    // The three numbers succeed or fail together: one unreadable field leaves no result, even when
    // the other two are good. Both comma and point are read as the decimal separator. An empty
    // margin counts as 0, while an empty weight fails. The value columns are not read when
    // converts is false.
    struct Case {
        const char* name;
        const char* weight;
        const char* price;
        const char* margin;
        bool converts;
        double weightValue, priceValue, marginValue;
    };
    const Case cases[] = {
        {"typed", "1,5", "2.25", "12,5", true, 1.5, 2.25, 12.5},
        {"empty margin is 0", "0,250", "4", "", true, 0.25, 4, 0},
        {"empty weight", "", "4", "", false, 0, 0, 0},
        {"lone separator", "1", ",", "", false, 0, 0, 0},
        {"pasted text", "1", "4", "п'ять", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        KitCardText card = filledCard();
        card.weight = QString::fromUtf8(c.weight);
        card.price = QString::fromUtf8(c.price);
        card.margin = QString::fromUtf8(c.margin);
        const std::optional<KitNumbers> numbers = convertKitNumbers(card);
        // The assertion ends the test at a wrong outcome, so the value comparisons below run just
        // for the cases that should convert.
        ASSERT_EQ(numbers.has_value(), c.converts) << c.name;
        if (numbers) {
            EXPECT_DOUBLE_EQ(numbers->weight, c.weightValue) << c.name;
            EXPECT_DOUBLE_EQ(numbers->price, c.priceValue) << c.name;
            EXPECT_DOUBLE_EQ(numbers->margin, c.marginValue) << c.name;
        }
    }
}

TEST(NewKitRulesTest, PriceGoesWhereTheCalculatorsLookItUp) {
    // A row under the new key decides first: it is updated whatever the other flags say. Without
    // one, the old row moves only when editing, when the old key has a row and when no other
    // component shares that key. Otherwise a row is inserted, because moving a shared row would
    // take the price away from the other component.
    struct Case {
        const char* name;
        bool newKeyHasRow, editing, oldKeyHasRow, oldKeyShared;
        PriceWrite write;
    };
    const Case cases[] = {
        {"new, key priced", true, false, false, false, PriceWrite::UpdateKeyRows},
        {"new, key unpriced", false, false, false, false, PriceWrite::Insert},
        {"edit, same key", true, true, false, false, PriceWrite::UpdateKeyRows},
        {"edit, moved to an unpriced key", false, true, true, false, PriceWrite::MoveOldRows},
        {"edit, old key still used by another", false, true, true, true, PriceWrite::Insert},
        {"edit, never priced", false, true, false, false, PriceWrite::Insert},
        {"edit, moved to a priced key", true, true, true, false, PriceWrite::UpdateKeyRows},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choosePriceWrite(c.newKeyHasRow, c.editing, c.oldKeyHasRow, c.oldKeyShared), c.write)
            << c.name;
}

TEST(NewKitRulesTest, WasteGridKeepsFourRowsAndOneEmptyBelowTheLast) {
    // Each pair holds the waste rows and the grid rows they need. Row 0 of the grid holds no
    // waste, so 3 rows give 1 + 4 = 5, while 4 rows give 1 + 4 + 1 = 6 to keep an empty row for a
    // new entry.
    const int rowsFor[][2] = {{0, 5}, {3, 5}, {4, 6}, {10, 12}, {60, 62}};
    for (const auto& [rows, gridRows] : rowsFor)
        EXPECT_EQ(wasteGridRowCount(rows), gridRows) << rows << " rows";

    // The argument is the texts of the number cells. Empty cells do not count, so an empty list
    // and a list of blanks both start at 1.
    EXPECT_EQ(wasteNextNum({}), 1);
    EXPECT_EQ(wasteNextNum({QString(), QString()}), 1);
    EXPECT_EQ(wasteNextNum({u"1"_s, u"2"_s, QString(), u"4"_s}), 3); // up to the first gap
}

TEST(NewKitRulesTest, WasteEntryIsCheckedBeforeItIsStored) {
    // The waste is checked for emptiness before the length, so two empty boxes report the waste.
    // Conversion comes last: a lone comma is not empty and therefore gets the general write error.
    // The length must be a whole number, but a leading blank is tolerated.
    struct Case {
        const char* name;
        const char* length;
        const char* waste;
        const char* problem; // nullptr: stored
    };
    const Case cases[] = {
        {"both empty", "", "", "Ви не ввели відхід!"},
        {"no length", "", "2,5", "Ви не ввели граничну довжину!"},
        {"no waste", "1500", "", "Ви не ввели відхід!"},
        {"length with a fraction", "1500,5", "2", "Помилка при записі нового відходу в базу даних!"},
        {"length not a number", "півтора", "2", "Помилка при записі нового відходу в базу даних!"},
        {"lone separator", "1500", ",", "Помилка при записі нового відходу в базу даних!"},
        {"whole length", " 1500", "2,5", nullptr},
    };
    for (const Case& c : cases) {
        const WasteEntry entry = checkWasteEntry(QString::fromUtf8(c.length), QString::fromUtf8(c.waste));
        if (c.problem) {
            EXPECT_EQ(entry.problem, QString::fromUtf8(c.problem)) << c.name;
            continue;
        }
        // Just one case gets this far, which is why the expected 1500 and 2.5 are written here and
        // not in the table.
        EXPECT_EQ(entry.problem, std::nullopt) << c.name;
        EXPECT_EQ(entry.lengthMm, 1500) << c.name;
        EXPECT_DOUBLE_EQ(entry.wastePercent, 2.5) << c.name;
    }
}

TEST(NewKitRulesTest, CardListChangesOnlyItsOwnRows) {
    // The fields are id, length and percent. The rows go in with the longest first and come out
    // sorted by length.
    CardWasteList list({{7, 3000, 2}, {8, 1000, 5}, {9, 1000, 5}});
    std::vector<WasteRow> rows = list.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].lengthMm, 1000);
    EXPECT_EQ(rows[2].lengthMm, 3000);
    EXPECT_NE(rows[0].id, 8); // the list numbers its rows itself

    // The copy keeps the id the list gave it, so storing it replaces that row. Id 0 in the next
    // call stands for a row not yet in the list and adds one.
    WasteRow changed = rows[2];
    changed.wastePercent = 4;
    list.store(changed);
    list.store({0, 500, 1});
    // Removal matches length and percent and not the id, so 3 rows plus 1 added minus 2 removed
    // leaves 2.
    list.remove(rows[0]); // both rows of 1000 mm and 5 %
    rows = list.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].lengthMm, 500);
    EXPECT_EQ(rows[1].wastePercent, 4);
    EXPECT_EQ(list.row(changed.id)->wastePercent, 4);
    EXPECT_FALSE(list.row(999).has_value());
}

} // namespace
