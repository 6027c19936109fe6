// The door rules that need no catalogue: the item text and row, the sum of the priced lines, the
// checks before a calculation and the size limits of the brands.
#include "garagedoors/GdRules.h"
#include "tests/garagedoors/DoorState.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// Returns a fresh door by value, so a test can change one slot without affecting the next case.
// The base is a manual 3000x2500 garage door, as the item text below shows, and it has to pass
// both checkRequiredFields and okRefusal. If it lost a required slot, the cases that expect a
// refusal would pass for the wrong reason.
GdFormState completeDoor() {
    GdFormState s = doorState(Brevask, GarageDoor, "S-Type: вузька вагонка", "білий");
    // The panel set is part of a complete door: emptying Panel1 alone makes okRefusal answer with
    // the message about unfilled fields.
    for (const int slot : {DoorSlot::Panel1, DoorSlot::Panel2, DoorSlot::Panel3, DoorSlot::Panel4})
        s.setText(slot, u8("610"));
    return s;
}

TEST(GdRulesTest, ItemTextNamesBrandSizePanelControlAndPassDoor) {
    GdFormState garage = completeDoor();
    EXPECT_EQ(itemText(garage), u8("Гаражні ворота Brevask, 3000x2500/S-Type: вузька вагонка, ручний"));

    // The word Industrial comes in with the door type, size and panel are taken from their slots
    // as they stand, and a ticked pass door adds its side at the end. The garage door above has no
    // pass door, so its text stops after the control.
    GdFormState industrial = completeDoor();
    industrial.setText(DoorSlot::Manufacturer, Quelmo);
    industrial.setText(DoorSlot::DoorType, IndustrialDoor);
    industrial.setText(DoorSlot::Width, u8("4000"));
    industrial.setText(DoorSlot::Height, u8("3500"));
    industrial.setText(DoorSlot::Panel, u8("P"));
    industrial.setTicked(DoorSlot::PassDoor, true);
    industrial.setText(DoorSlot::PassDoorSide, u8("ліві"));
    EXPECT_EQ(itemText(industrial),
              u8("Гаражні ворота Quelmo Industrial, 4000x3500/P, ручний, дверцята ліві"));
    // Given the brand alone, the product name has neither the size nor the Industrial that
    // itemText shows for that door type.
    EXPECT_EQ(productName(Quelmo), u8("Гаражні ворота Quelmo"));
}

TEST(GdRulesTest, RowShowsThePricePerDoorAndTheTotalWithDecimalCommas) {
    GdFormState s = completeDoor();
    s.setText(DoorSlot::Quantity, u8("2"));
    // The total of 2000 covers both doors, so the row shows 2000 / 2 = 1000 per door in columns 4
    // and 5 and the whole sum in column 6. The third argument, 45.5, comes out in column 8 with
    // two decimals.
    const std::optional<orders::OrderGridRow> row = itemRow(s, 2000, 45.5);
    ASSERT_TRUE(row);
    // The texts stand in grid column order, counted from 0, and the number of decimals is part of
    // the expectation. The loop runs to GridColumnCount, so an added column needs a text here too,
    // or the loop reads past the end of the array.
    const char* expected[] = {"",        "Гаражні ворота Brevask, 3000x2500/S-Type: вузька вагонка, ручний",
                              "2,000",   "шт.",
                              "1000,00", "1000,00",
                              "2000,00", "0,00",
                              "45,50",   "2000,000"};
    for (int column = 0; column < orders::GridColumnCount; ++column)
        EXPECT_EQ((*row)[column], u8(expected[column])) << "column " << column;

    // The price per door is the total divided by the quantity, so zero, an empty text and a text
    // that is no number give an empty result instead of a row.
    for (const char* quantity : {"0", "", "x"}) {
        s.setText(DoorSlot::Quantity, u8(quantity));
        EXPECT_FALSE(itemRow(s, 2000, 45.5)) << quantity;
    }
}

TEST(GdRulesTest, TotalSumsThePricedLinesForTheWholeQuantity) {
    // A line contributes qunt x quantity x price, raised first by waste and then by margin, both
    // in percent. Lines of group 0 are summed; the lines of groups 1 and 5 in the cases below add
    // nothing.
    struct Line {
        double qunt;
        int quantity;
        double price, waste, margin;
        int group;
    };
    struct Case {
        const char* name;
        std::vector<Line> lines;
        int quantity;
        double total;
    };
    // Worked through: 2.5 x 2 x 10 = 50, with 10 % waste 55, with 20 % margin 66; a margin of
    // -14.5 turns 1000 into 855. The production lines would bring 3 x 4 x 50 = 600 and 7, but 1000
    // remains. The last case gives (999 + 1) x 3 = 3000, because the number of doors multiplies
    // the finished sum.
    const Case cases[] = {
        {"one door-set line", {{1, 1, 1000, 0, 0, 0}}, 2, 2000},
        {"waste and margin on the length", {{2.5, 2, 10, 10, 20, 0}}, 1, 2.5 * 2 * 10 * 1.1 * 1.2},
        {"a discount is a negative margin", {{1, 1, 1000, 0, -14.5, 0}}, 1, 855},
        {"production lines are not summed",
         {{1, 1, 1000, 0, 0, 0}, {3, 4, 50, 0, 0, 1}, {1, 1, 7, 0, 0, 5}},
         1,
         1000},
        {"an error line of the pricing counts", {{1, 1, 999, 0, 0, 0}, {1, 1, 1, 0, 0, 0}}, 3, 3000},
    };
    for (const Case& c : cases) {
        orders::ItemBuffers item;
        for (const Line& line : c.lines) {
            orders::TOrderCalcLine calc;
            // All lines share one code, so the case with 999 and 1 also shows that lines with
            // equal codes are added up and do not replace each other.
            calc.code = u8("K");
            calc.qunt = line.qunt;
            calc.quantity = line.quantity;
            calc.price = line.price;
            calc.waste = line.waste;
            calc.margin = line.margin;
            calc.group = line.group;
            // A refused line would make the sum too small and look like an error in itemTotal, so
            // the test stops here instead.
            ASSERT_TRUE(item.addLine(calc));
        }
        // Factors such as 1.1 and 1.2 have no exact binary form, and the order of multiplication
        // may shift the last digits, hence the tolerance.
        EXPECT_NEAR(itemTotal(item, c.quantity), c.total, 1e-9) << c.name;
    }
}

TEST(GdRulesTest, RequiredFieldsNeedEveryInputOfTheCalculation) {
    EXPECT_TRUE(checkRequiredFields(completeDoor()));
    // Each pass starts from a complete door and empties one slot, so a refusal can only come from
    // that slot. A field that becomes required belongs in this list and in completeDoor.
    for (const int slot : {DoorSlot::Width, DoorSlot::Height, DoorSlot::Quantity, DoorSlot::Headroom,
                           DoorSlot::Manufacturer, DoorSlot::DoorType, DoorSlot::Panel, DoorSlot::PanelColor,
                           DoorSlot::PanelStructure, DoorSlot::ControlType, DoorSlot::Drum}) {
        GdFormState s = completeDoor();
        s.setText(slot, QString());
        EXPECT_FALSE(checkRequiredFields(s)) << "slot " << slot;
    }

    struct Case {
        const char* name;
        const char* lift;
        const char* hl;
        bool outOfRange;
        bool complete;
    };
    // HL is demanded when the lift type is one of the plain high lifts, and "0" counts as not
    // given. The sloped high lift contains the same word further on in its text but passes with
    // "0", so a test for the word anywhere in the text would be too wide.
    const Case cases[] = {
        {"high lift without HL", "високий з верхнім розміщенням валу", "0", false, false},
        {"high lift with HL", "високий з верхнім розміщенням валу", "450", false, true},
        {"high lift with HL out of range", "високий з нижнім розміщенням валу", "450", true, false},
        {"sloped high lift is not asked for HL", "похилий високий з верхнім розміщенням валу", "0", false,
         true},
        {"a red HL counts only for a high lift", "стандартний", "0", true, true},
    };
    for (const Case& c : cases) {
        GdFormState s = completeDoor();
        s.setText(DoorSlot::HeadroomType, u8(c.lift));
        s.setText(DoorSlot::LintelToTrack, u8(c.hl));
        // The range verdict is a flag of the form state, separate from the slot text. That is why
        // a filled-in 450 can still be refused, and why the flag has no effect with the standard
        // lift.
        s.hlOutOfRange = c.outOfRange;
        EXPECT_EQ(checkRequiredFields(s), c.complete) << c.name;
    }

    // Ticking panoramic sections adds a condition across slots: some panel must be of the
    // panoramic type. One such panel is enough, here the third, while the other panel types stay
    // as they were.
    GdFormState panoramic = completeDoor();
    panoramic.setTicked(DoorSlot::AlumSection, true);
    EXPECT_FALSE(checkRequiredFields(panoramic)) << "panoramic sections without a panoramic panel";
    panoramic.setText(DoorSlot::PanelType3, AlumPanelType);
    EXPECT_TRUE(checkRequiredFields(panoramic));
}

TEST(GdRulesTest, SizeLimitsOfEachBrandAndDoorType) {
    // Brand and type are references. The texts made inside the table live as long as the array,
    // because a temporary bound to a reference within the braces of an aggregate gets the lifetime
    // of that aggregate. Moving the rows into a std::vector would end those texts before the loop
    // runs.
    struct Case {
        const char* name;
        const QString& brand;
        const QString& type;
        int width, height;
        double leafWeightKg;
        const char* lift;
        int option; // a ticked slot, 0 for none
        bool supplier;
        bool allowed;
    };
    const QString& B = Brevask;
    const QString& Q = Quelmo;
    const QString& G = GarageDoor;
    const QString& I = IndustrialDoor;
    const char* standard = "стандартний";
    // Many rows come in pairs on both sides of a limit: 6000 wide passes and 6001 does not, a
    // 4600x3200 door passes with a leaf of 159.9 kg and fails with 160. Limits also depend on each
    // other. A pass door raises the least height from 1750 to 1850, and the low lift stops at 3000
    // high for a Brevask garage door, while a Quelmo one passes at 3200. When changing a limit,
    // move both rows of its pair, or the exact edge is no longer tested.
    const Case cases[] = {
        {"Brevask at its largest", B, G, 6000, 3500, 0, standard, 0, true, true},
        {"Brevask one wider", B, G, 6001, 3500, 0, standard, 0, true, false},
        {"Brevask at its smallest", B, G, 1400, 1750, 0, standard, 0, true, true},
        {"Brevask one narrower", B, G, 1399, 1750, 0, standard, 0, true, false},
        {"Brevask one lower", B, G, 1400, 1749, 0, standard, 0, true, false},
        {"tandem rollers at their largest", B, G, 5000, 3000, 0, standard, DoorSlot::TandemRollers, true,
         true},
        {"tandem rollers one higher", B, G, 5000, 3001, 0, standard, DoorSlot::TandemRollers, true, false},
        {"wide and tall, leaf just light enough", B, G, 4600, 3200, 159.9, standard, 0, true, true},
        {"wide and tall, heavy leaf", B, G, 4600, 3200, 160, standard, 0, true, false},
        {"a pass door needs 1850", B, G, 3000, 1800, 0, standard, DoorSlot::PassDoor, true, false},
        {"without pass door 1800 is fine", B, G, 3000, 1800, 0, standard, 0, true, true},
        {"Brevask low lift up to 3000", B, G, 3000, 3001, 0, "низький", 0, true, false},
        {"Brevask lowered lift up to 3000", B, G, 3000, 3000, 0, "стандартний понижений", 0, true, true},
        {"a pass door, wide and tall, heavy leaf", B, G, 4600, 3200, 160, standard, DoorSlot::PassDoor, true,
         false},
        {"Quelmo wide and tall, heavy leaf", Q, G, 4600, 3200, 160, standard, 0, true, false},
        {"Quelmo with a pass door needs 1850", Q, G, 3000, 1849, 0, standard, DoorSlot::PassDoor, true,
         false},
        {"Quelmo one wider than 5000", Q, G, 5001, 2500, 0, standard, 0, true, false},
        {"Quelmo lowered lift one higher", Q, G, 3000, 3001, 0, "стандартний понижений", 0, true, false},
        {"Quelmo low lift has no height rule", Q, G, 3000, 3200, 0, "низький", 0, true, true},
        {"industrial at its largest", B, I, 9000, 9000, 0, standard, 0, true, true},
        {"industrial pass door at most 7000 wide", B, I, 9000, 9000, 0, standard, DoorSlot::PassDoor, true,
         false},
        {"industrial pass door needs 1850", B, I, 5000, 1849, 0, standard, DoorSlot::PassDoor, true, false},
        {"industrial without pass door from 1750", B, I, 5000, 1750, 0, standard, 0, true, true},
        {"industrial pass door, low lift 5001 wide", B, I, 5001, 3000, 0, "низький", DoorSlot::PassDoor, true,
         false},
        {"industrial low lift up to 5000", Q, I, 5000, 5000, 399, "низький", 0, true, true},
        {"industrial low lift, very heavy leaf", Q, I, 5000, 5000, 400, "низький", 0, true, false},
        {"industrial Quelmo for a dealer", Q, I, 3000, 3000, 0, standard, 0, false, false},
        {"industrial Brevask for a dealer", B, I, 3000, 3000, 0, standard, 0, false, true},
        {"another brand", u8("Інший"), G, 3000, 2500, 0, standard, 0, true, false},
        {"another door type", B, u8("відкатні"), 3000, 2500, 0, standard, 0, true, false},
    };
    for (const Case& c : cases) {
        GdFormState s = completeDoor();
        s.supplier = c.supplier;
        s.setText(DoorSlot::Manufacturer, c.brand);
        s.setText(DoorSlot::DoorType, c.type);
        s.setText(DoorSlot::Width, QString::number(c.width));
        s.setText(DoorSlot::Height, QString::number(c.height));
        s.setText(DoorSlot::HeadroomType, u8(c.lift));
        if (c.option != 0)
            s.setTicked(c.option, true);
        // The comparison is with a filled optional, so an empty answer does not pass for "not
        // allowed". An unknown brand or door type must therefore give a definite false.
        EXPECT_EQ(isDoorSizeAllowed(s, c.leafWeightKg), std::optional<bool>(c.allowed)) << c.name;
    }

    // The cassette panel has a narrower limit than the brand: 3620 wide passes and 3621 fails,
    // although Brevask garage doors go up to 6000 with the panel of the table above.
    GdFormState cassette = completeDoor();
    cassette.setText(DoorSlot::Panel, u8("Q-Type: касета (фільонка)"));
    cassette.setText(DoorSlot::Width, u8("3620"));
    EXPECT_EQ(isDoorSizeAllowed(cassette, 0), std::optional<bool>(true));
    cassette.setText(DoorSlot::Width, u8("3621"));
    EXPECT_EQ(isDoorSizeAllowed(cassette, 0), std::optional<bool>(false));

    // The same 6000x5001 door is checked twice. It is allowed with its ordinary panels and refused
    // once a single panel, the second, is of the panoramic type.
    GdFormState panoramic = completeDoor();
    panoramic.setText(DoorSlot::DoorType, IndustrialDoor);
    panoramic.setText(DoorSlot::Width, u8("6000"));
    panoramic.setText(DoorSlot::Height, u8("5001"));
    EXPECT_EQ(isDoorSizeAllowed(panoramic, 0), std::optional<bool>(true));
    panoramic.setText(DoorSlot::Panel2, u8("610"));
    panoramic.setText(DoorSlot::PanelType2, AlumPanelType);
    EXPECT_EQ(isDoorSizeAllowed(panoramic, 0), std::optional<bool>(false)) << "panoramic sections above 5000";

    // The space in "3 000" makes the width unreadable, and the answer is then empty. EXPECT_FALSE
    // looks at whether the optional holds a value, so a held false would fail this check.
    GdFormState stored = completeDoor();
    stored.setText(DoorSlot::Width, u8("3 000"));
    EXPECT_FALSE(isDoorSizeAllowed(stored, 0)) << "a width that is no number";
}

TEST(GdRulesTest, OkRefusesAnIncompleteItemNoDoorsAndDiscountsAboveAHundred) {
    struct Case {
        const char* name;
        int slot;
        const char* text;
        std::optional<const char*> warning;
    };
    // One slot is changed per row. A quantity of "0" is filled in and so gets its own message, not
    // the one about empty fields. Each discount has a message naming it; exactly 100 is accepted,
    // and so is -50, since only the upper end is limited. The last row is one millimetre over the
    // Brevask width.
    const Case cases[] = {
        {"complete", DoorSlot::PanelDiscount, "0", std::nullopt},
        {"no headroom", DoorSlot::Headroom, "", "Ви не заповнили всі необхідні поля!"},
        {"no panel set", DoorSlot::Panel1, "", "Ви не заповнили всі необхідні поля!"},
        {"no doors", DoorSlot::Quantity, "0", "Кількість воріт має бути не менше 1!"},
        {"a panel discount of 100", DoorSlot::PanelDiscount, "100", std::nullopt},
        {"a panel discount of 101", DoorSlot::PanelDiscount, "101",
         "Знижка Кпанель не може перевищувати 100 %!"},
        {"a motor discount of 150", DoorSlot::MotorDiscount, "150",
         "Знижка К.авт не може перевищувати 100 %!"},
        {"an additional discount of 999", DoorSlot::DiscountAdd, "999",
         "Знижка К.дод не може перевищувати 100 %!"},
        {"a negative discount", DoorSlot::DiscountAdd, "-50", std::nullopt},
        {"too wide", DoorSlot::Width, "6001",
         "Неможливо виготовити ворота таких розмірів у вибраній комплектації!"},
    };
    for (const Case& c : cases) {
        GdFormState s = completeDoor();
        s.setText(c.slot, u8(c.text));
        const std::optional<QString> refusal = okRefusal(s);
        if (c.warning) {
            EXPECT_EQ(refusal, std::optional<QString>(u8(*c.warning))) << c.name;
        } else {
            EXPECT_FALSE(refusal) << c.name << ": " << refusal.value_or(QString()).toStdString();
        }
    }
}

} // namespace
