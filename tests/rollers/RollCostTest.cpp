// OK's checks, completing the bill-of-materials lines from a hand-built component catalogue, the
// item's cost and its grid row with their guards.
#include "rollers/RollCost.h"
#include "tests/rollers/FakeRollCatalogue.h"
#include "tests/rollers/FakeRollKits.h"
#include "tests/rollers/RollTestStates.h"
#include "tests/support/TestText.h"

#include <functional>
#include <gtest/gtest.h>

using namespace roll;

namespace {

// Runs the steps behind OK one at a time, with plain states and fake catalogues in place of a
// window and a database. A RollState goes through okRefusal, a bill-of-materials line through
// completeLine, and a finished cost through itemRow, which gives the grid row or nothing. Each
// test builds its own state and fakes, so the tests can run in any order. The helper below fills a
// line whose flag is off, and a test that needs a wrong price sets it afterwards.
BomLine piece(const char* code, const char* color, double lengthM, int quantity) {
    return BomLine{u8(code), u8(color), lengthM, quantity, false};
}

} // namespace

// An empty refusal means the item may be handed over. The other texts are compared whole, so the
// order of the reasons inside a message counts too.
TEST(RollCost, OkRefusesWhatCannotBeBuilt) {
    FakeRollCatalogue catalogue;
    // These figures match the weight used in the loop below: 49 slats x 0.039 m x 1 m x 3.5 kg per
    // square metre = 6.6885, shown as 6,689.
    catalogue.slats.insert(u8("PA 39"), {39, 3.5, 4.0, 12.0});
    catalogue.slats.insert(u8("PE 63"), {63, 9.0, 5.0, 15.0}); // 1570 x 2000: 31 slats, 26.4 kg
    catalogue.bottomSlatWidths.insert(u8("ES 40"), 40);
    const struct {
        const char* name;
        std::function<void(RollState&)> change;
        QString refusal;
    } cases[] = {
        {"complete spring item", [](RollState&) {}, QString()},
        // A required input left empty: the box says what is known to keep it empty.
        {"no guide", [](RollState& s) { s.guide.text.clear(); },
         u8("Ви не заповнили всі необхідні поля!\nНемає направляючої для профіля PA 39 і короба 165")},
        {"no guide in the box colour",
         [](RollState& s) {
             // With a box colour set, the message for the same empty guide also names that colour.
             s.guide.text.clear();
             s.boxColor.text = u8("білий");
         },
         u8("Ви не заповнили всі необхідні поля!\nНемає направляючої для профіля PA 39 і короба 165 кольору "
            "білий")},
        {"no box holds the curtain, wider than the profile allows",
         [](RollState& s) {
             // A fault the chain has already noted comes first, and the reason for the empty box
             // follows it.
             s.box.text.clear();
             s.faults = QStringList{u8("Для PA 39 максимальна ширина ролети - 4 м")};
         },
         u8("Ви не заповнили всі необхідні поля!\nДля PA 39 максимальна ширина ролети - 4 м\nНемає короба, "
            "що "
            "вміщує полотно PA 39 висотою 2000 мм на валу 60")},
        {"no bottom slat in the box colour",
         [](RollState& s) {
             s.bottomSlat.text.clear();
             s.boxColor.text = u8("золотий дуб");
         },
         u8("Ви не заповнили всі необхідні поля!\nНемає нижньої планки для профіля PA 39 кольору золотий "
            "дуб")},
        {"a step that failed names itself",
         [](RollState& s) {
             // The failed step's fault stands alone here: no "no box holds the curtain" reason is
             // added, since the search never reached an answer.
             s.box.text.clear();
             s.faults = QStringList{u8("Помилка при підборі короба!")};
         },
         u8("Ви не заповнили всі необхідні поля!\nПомилка при підборі короба!")},
        {"nothing is known before the sizes are typed",
         [](RollState& s) {
             // With a width of 12 the empty guide gets the general warning without a reason.
             s.width = u8("12");
             s.guide.text.clear();
         },
         calculators::RequiredFieldsWarning},
        {"motor item with its motor",
         [](RollState& s) {
             s.controlType = Motor;
             s.motor.text = u8("Nero 45/10");
         },
         QString()},
        {"motor item without a motor",
         [](RollState& s) {
             // The torque is quoted as the text the state holds, comma included, so the user reads
             // the same figure as in the window.
             s.controlType = Motor;
             s.momentText = u8("5,913");
         },
         u8("Ви не заповнили всі необхідні поля!\nЖоден двигун не підходить для моменту сили 5,913 НМ на "
            "валу 60")},
        {"too heavy for the cassette",
         [](RollState& s) {
             s.controlType = Manual;
             s.weightText = u8("15,001");
         },
         ControlLimitsWarning},
        {"weight shown is no number", [](RollState& s) { s.weightText = u8("0,0,1"); }, ControlLimitsWarning},
        {"spring on shaft 102", [](RollState& s) { s.shaft.text = u8("102"); }, noSpringWarning(u8("102"))},
        {"spring on shaft 125", [](RollState& s) { s.shaft.text = u8("125"); }, noSpringWarning(u8("125"))},
        {"too heavy for every spring of shaft 40",
         [](RollState& s) {
             // The shown weight stays at 6,689 here, so the load that rules out shaft 40 has to
             // come from the slat and the sizes. The next case keeps the same curtain and passes
             // on shaft 60.
             s.slat.text = u8("PE 63");
             s.width = u8("1570");
             s.shaft.text = u8("40");
         },
         noSpringWarning(u8("40"))},
        {"the same on shaft 60",
         [](RollState& s) {
             s.slat.text = u8("PE 63");
             s.width = u8("1570");
         },
         QString()},
    };
    for (const auto& c : cases) {
        // A fresh item for each case keeps one case's change out of the next.
        RollState s = filledSpringItem(); // 49 slats of 1000 mm, 6.689 kg
        // Set before the change runs, so that a case can put its own weight in its place.
        s.weightText = u8("6,689");
        c.change(s);
        EXPECT_EQ(okRefusal(s, catalogue), c.refusal) << c.name;
    }
    // The table compares refusals with this function's own result, so its wording is pinned here
    // once.
    EXPECT_EQ(noSpringWarning(u8("102")), u8("Неможливо встановити пружину на 102 вал"));
}

TEST(RollCost, LineTakesKitPriceMarginAndTheWasteOfTheShortestCoveringLength) {
    FakeRollKits kits;
    kits.add(u8("PA 45"), u8("білий"), 10, 10, 5);
    // Each row holds the waste group, the length in millimetres and the waste. The kit above
    // belongs to group 5.
    kits.wastes = {{5, 1000, 5}, {5, 1500, 3}, {5, 2000, 2}};
    const struct {
        double lengthM;
        double waste;
    } cases[] = {{1.2, 3}, {1.0, 5}, {1.5, 3}, {2.0, 2}, {2.001, 0}, {0, 0}};
    // 1.2 m is 1200 mm, which the 1500 row is the first to cover, so the waste is 3. A length
    // equal to a row's still belongs to it: 1.0 m gives 5. Past the longest row, as with 2.001 m,
    // the waste is 0, and so it is for a piece without a length.
    for (const auto& c : cases) {
        // Starts as true to prove that completeLine clears the flag for a kit it finds.
        bool notFound = true;
        const orders::TOrderCalcLine line =
            completeLine(4, piece("PA 45", "білий", c.lengthM, 2), kits, &notFound);
        EXPECT_FALSE(notFound);
        EXPECT_EQ(line.number, 4);
        EXPECT_EQ(line.code, u8("PA 45"));
        EXPECT_EQ(line.kitName, u8("Комплектуюча PA 45"));
        EXPECT_EQ(line.colorId, 7);
        EXPECT_DOUBLE_EQ(line.price, 10);
        EXPECT_DOUBLE_EQ(line.margin, 10);
        EXPECT_DOUBLE_EQ(line.waste, c.waste) << c.lengthM;
        EXPECT_DOUBLE_EQ(line.qunt, c.lengthM);
        EXPECT_EQ(line.quantity, 2);
    }
}

TEST(RollCost, KitTheCatalogueLacksGivesAnErrorLinePricedNinetyNine) {
    FakeRollKits kits;
    kits.add(u8("BF 40"), u8("білий"), 3);
    for (const char* color : {"коричневий", ""}) { // the colour or the uncoloured kit is missing
        // Starts as false, the opposite of the expected result, so a flag left untouched fails the
        // test.
        bool notFound = false;
        const orders::TOrderCalcLine line = completeLine(9, piece("BF 40", color, 1.0, 2), kits, &notFound);
        EXPECT_TRUE(notFound) << color;
        EXPECT_EQ(line.number, 9);
        EXPECT_EQ(line.code, u8("ERROR"));
        EXPECT_TRUE(line.kitName.isEmpty());
        EXPECT_DOUBLE_EQ(line.price, 99);
        EXPECT_EQ(line.quantity, 2);
        // The error line still counts in the cost: 2 pieces at 99 make 198.
        EXPECT_DOUBLE_EQ(orders::lineValue(line), 198);
    }
    // The last argument decides whether the kit code follows the line number.
    EXPECT_EQ(missingKitWarning(9, u8("BF 40"), true),
              u8("Помилка при підборі комплектуючих! Ціна ролети невірна! Невірна позиція 9, код: BF 40"));
    EXPECT_EQ(missingKitWarning(9, u8("BF 40"), false),
              u8("Помилка при підборі комплектуючих! Ціна ролети невірна! Невірна позиція 9"));
}

TEST(RollCost, ShaftWithoutALengthIsPricedNinetyNine) {
    FakeRollKits kits;
    kits.add(u8("SW 10206"), QString(), 12);
    BomLine shaft = piece("SW 10206", "", 1.0, 1);
    // The kit exists at a price of 12, but the flag puts 99 in its place. The kit itself was
    // found, so notFound must come back false.
    shaft.wrongPrice = true;
    bool notFound = true;
    EXPECT_DOUBLE_EQ(completeLine(3, shaft, kits, &notFound).price, 99);
    EXPECT_FALSE(notFound);
}

TEST(RollCost, GridRowFromCostMarginDiscountAndRate) {
    RollState s;
    s.width = u8("1200");
    s.height = u8("1500");
    s.quantity = u8("3");
    s.slat.text = u8("PA 45");
    s.slatColor.text = u8("білий");
    s.boxColor.text = u8("коричневий");
    s.controlType = Motor;
    // The margin of 20 % turns the cost of 900 into 1080, the last column. Divided by the quantity
    // of 3 that gives the unit price of 360.
    const std::optional<orders::OrderGridRow> row = itemRow(s, 900, {20, 10, 41.5, {}});
    ASSERT_TRUE(row);
    const char* expected[] = {"",        "Ролета захисна, 1200x1500, PA 45, білий/коричневий, двигун",
                              "3,000",   "шт.",
                              "360,00",  "360,00",
                              "1000,00", "10,00",
                              "41,50",   "1080,000"};
    // A column added to the grid needs its text in the array above, as the loop reads one entry
    // for each column.
    for (int column = 0; column < orders::GridColumnCount; ++column)
        EXPECT_EQ((*row)[column], u8(expected[column])) << column;

    // Dividing by the quantity or by what the discount leaves would give "inf" or a free item.
    EXPECT_FALSE(itemRow(s, 900, {20, 100, 41.5, {}}));
    s.quantity = u8("0");
    EXPECT_FALSE(itemRow(s, 900, {20, 10, 41.5, {}}));
    s.quantity = u8("x");
    EXPECT_FALSE(itemRow(s, 900, {20, 10, 41.5, {}}));
}
