// Geometry, weight, torque, lock type, end pieces and limits of the roller-shutter calculator,
// on a hand-built catalogue.
#include "rollers/RollRules.h"
#include "tests/rollers/FakeRollCatalogue.h"
#include "tests/rollers/RollTestStates.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace roll;

namespace {

// A slat row holds the slat width in mm, the weight in kg per square metre, the largest curtain
// width in m and the largest area in square metres. "PZ 0" has slat width 0 so that tests can
// reach the division by it, and "PX 00" is left out on purpose: tests use it as the unknown
// profile.
FakeRollCatalogue geometryCatalogue() {
    FakeRollCatalogue c;
    c.slats.insert(u8("PA 37"), {37, 3.2, 3.0, 7.0});
    c.slats.insert(u8("PA 39"), {39, 3.5, 2.5, 6.25});
    c.slats.insert(u8("PA 77"), {77, 6.0, 6.0, 20});
    c.slats.insert(u8("PZ 0"), {0, 3.0, 3.0, 7.0});
    c.bottomSlatWidths.insert(u8("ES 40"), 40);
    c.bottomSlatWidths.insert(u8("ES 77"), 50);
    c.guideWidths.insert(u8("PP 53+"), 53);
    return c;
}

} // namespace

// The count is the height less box and bottom slat, divided by the slat width, rounded up, plus 2.
// For PA 39 at 2000 mm: 2000 - 165 - 40 = 1795, 1795 / 39 = 46.03, so 47 + 2 = 49. An exact
// multiple is not rounded up: 595 - 165 - 40 = 390 gives 10 + 2 = 12, and one millimetre more
// gives 13.
TEST(RollGeometry, SlatCountWindsTheHeightBelowTheBox) {
    FakeRollCatalogue catalogue = geometryCatalogue();
    const struct {
        const char* name;
        const char* profile;
        const char* height;
        const char* box;
        const char* bottomSlat;
        // 0 means that the box chosen in the state is used. With 205 instead, 2000 - 205 - 40 =
        // 1755 is exactly 45 slats, plus 2 makes 47.
        int boxArgument;
        // An empty height, profile or bottom slat is an unfinished form: the count is 0 without a
        // failure. A missing box, a height that is no number, or a profile that is unknown or has
        // slat width 0 is a failure, and the value is then 0 too.
        bool failed;
        int expected;
    } cases[] = {
        {"PA 37: 1795 / 37 rounds up to 49, plus 2", "PA 37", "2000", "165", "ES 40", 0, false, 51},
        {"PA 39", "PA 39", "2000", "165", "ES 40", 0, false, 49},
        {"exact multiple of the slat width", "PA 39", "595", "165", "ES 40", 0, false, 12},
        {"one millimetre above it", "PA 39", "596", "165", "ES 40", 0, false, 13},
        {"the box argument wins over the chosen box", "PA 39", "2000", "165", "ES 40", 205, false, 47},
        {"no height", "PA 39", "", "165", "ES 40", 0, false, 0},
        {"no profile", "", "2000", "165", "ES 40", 0, false, 0},
        {"no bottom slat", "PA 39", "2000", "165", "", 0, false, 0},
        {"height no number", "PA 39", "2k00", "165", "ES 40", 0, true, 0},
        {"no box chosen", "PA 39", "2000", "", "ES 40", 0, true, 0},
        {"profile not in the table", "PX 00", "2000", "165", "ES 40", 0, true, 0},
        {"profile with slat width 0", "PZ 0", "2000", "165", "ES 40", 0, true, 0},
    };
    for (const auto& c : cases) {
        RollState s = filledSpringItem();
        s.slat.text = u8(c.profile);
        s.height = u8(c.height);
        s.box.text = u8(c.box);
        s.bottomSlat.text = u8(c.bottomSlat);
        const Outcome<int> count = slatCount(s, catalogue, c.boxArgument);
        EXPECT_EQ(count.failed, c.failed) << c.name;
        EXPECT_EQ(count.value, c.expected) << c.name;
    }
}

// The length is the width less a deduction picked by guide, profile, lock and box, where a later
// match replaces an earlier one and deductions are not added up. At 1000 mm wide the plain case
// takes off 70 and PP 70+ with AEG 56 takes off 94, but box 360 takes off 122 whatever the guide
// asks for.
TEST(RollGeometry, SlatLengthTakesTheLastMatchingRow) {
    const struct {
        const char* name;
        const char* guide;
        const char* profile;
        // The automatic lock raises the deduction from 70 to 75 in guides PP 53+ and PK 53+. In PP
        // 75+ the guide's own 102 stands, with or without that lock.
        const char* lock;
        const char* box;
        int expected;
    } cases[] = {
        {"plain", "PP 53+", "PA 39", "замок на ключ жовтий", "165", 930},
        {"automatic lock, PP 53+", "PP 53+", "PA 39", "автозамок", "165", 925},
        {"automatic lock, PK 53+", "PK 53+", "PA 39", "автозамок", "165", 925},
        {"automatic lock, other guide", "PP 75+", "PA 39", "автозамок", "165", 898},
        {"PP 66+ with PA 52", "PP 66+", "PA 52", "без замка", "165", 927},
        {"PP 66+ with PA 55", "PP 66+", "PA 55", "без замка", "165", 918},
        {"PP 66+ with PE 63", "PP 66+", "PE 63", "без замка", "165", 918},
        {"PP 66+ with another profile", "PP 66+", "PA 39", "без замка", "165", 930},
        {"GRM 66x27+", "GRM 66x27+", "AEG 56", "без замка", "165", 920},
        {"PP 70+", "PP 70+", "PA 55", "без замка", "165", 908},
        {"PP 70+ with AEG 56", "PP 70+", "AEG 56", "без замка", "165", 906},
        {"PP 75+", "PP 75+", "PA 77", "без замка", "165", 898},
        {"PP 250+", "PP 250+", "PA 77", "без замка", "165", 902},
        {"PP 100+", "PP 100+", "PA 77", "без замка", "165", 896},
        {"box 360 wins over every guide", "PP 70+", "AEG 56", "без замка", "360", 878},
    };
    for (const auto& c : cases) {
        RollState s = filledSpringItem();
        s.width = u8("1000");
        s.guide.text = u8(c.guide);
        s.slat.text = u8(c.profile);
        s.lock.text = u8(c.lock);
        s.box.text = u8(c.box);
        const Outcome<int> length = slatLength(s);
        EXPECT_FALSE(length.failed) << c.name;
        EXPECT_EQ(length.value, c.expected) << c.name;
    }
    RollState s = filledSpringItem();
    // The letter "o" in place of a zero makes the width unreadable, which must be reported as a
    // failure and not as a length.
    s.width = u8("1o00");
    EXPECT_TRUE(slatLength(s).failed);
}

// The base is height less box, 2000 - 165 = 1835, and 20 is added to make 1855. A sliding element
// drops the 20, except in guide PP 75+. PA 77 and PD 77 go without it as well, PD 77 even with a
// sliding element in PP 75+, while PH 77 is treated like the other profiles despite its 77.
TEST(RollGeometry, GuideLengthAddsTwentyUnlessTheCurtainSlides) {
    const struct {
        const char* name;
        const char* profile;
        const char* guide;
        bool sliding;
        int expected;
    } cases[] = {
        {"plain", "PA 39", "PP 53+", false, 1855},
        {"sliding element", "PA 39", "PP 53+", true, 1835},
        {"sliding element in PP 75+", "PA 39", "PP 75+", true, 1855},
        {"PA 77 without sliding element", "PA 77", "PP 75+", false, 1835},
        {"PD 77 with sliding element in PP 75+", "PD 77", "PP 75+", true, 1835},
        {"PH 77 is no exception", "PH 77", "PP 75+", false, 1855},
    };
    for (const auto& c : cases) {
        RollState s = filledSpringItem();
        s.slat.text = u8(c.profile);
        s.guide.text = u8(c.guide);
        s.guideWithSlide = c.sliding;
        EXPECT_EQ(guideLength(s).value, c.expected) << c.name;
    }
}

// The weight needs slatLength(), slatCount() and the profile's weight together, so a change in
// either of the first two shows here as well.
TEST(RollGeometry, CurtainWeightIsAreaTimesProfileWeight) {
    FakeRollCatalogue catalogue = geometryCatalogue();
    const struct {
        const char* name;
        const char* profile;
        const char* guide;
        bool failed;
        // No value and a failure are different results. A missing guide or an unknown profile
        // gives no weight and no failure, although slatCount() does fail on the same unknown
        // profile; slat width 0 gives no weight and a failure.
        std::optional<double> expected;
    } cases[] = {
        // 1000 mm slats x 39 mm x 49 slats = 1.911 m2 at 3.5 kg/m2
        {"complete inputs", "PA 39", "PP 53+", false, 6.6885},
        {"a required input missing", "PA 39", "", false, std::nullopt},
        {"profile not in the table", "PX 00", "PP 53+", false, std::nullopt},
        {"profile with slat width 0", "PZ 0", "PP 53+", true, std::nullopt},
    };
    for (const auto& c : cases) {
        RollState s = filledSpringItem();
        s.slat.text = u8(c.profile);
        s.guide.text = u8(c.guide);
        const Outcome<std::optional<double>> weight = curtainWeight(s, catalogue);
        EXPECT_EQ(weight.failed, c.failed) << c.name;
        // This has to be an ASSERT, because the value is dereferenced just below.
        ASSERT_EQ(weight.value.has_value(), c.expected.has_value()) << c.name;
        if (c.expected) {
            EXPECT_NEAR(*weight.value, *c.expected, 1e-9) << c.name;
        }
    }
}

// The bare table look-up: a pair of shaft and profile without an entry gives no factor, and
// nothing is assumed in its place. The substitute for such gaps belongs to torque(), tested next.
TEST(RollGeometry, TorqueFactorByShaftAndProfile) {
    const struct {
        const char* shaft;
        const char* profile;
        std::optional<double> k;
    } cases[] = {
        {"40", "PA 39", 2.3},           {"40", "PA 45", 2.9},           {"40", "PA 52", std::nullopt},
        {"40", "PE 45", std::nullopt},  {"60", "PA 39", 2.9},           {"60", "PA 42", 3.7},
        {"60", "PH 77", 4.8},           {"60", "PE 45", 4.9},           {"70", "PA 42", 3.8},
        {"70", "PE 63", 4.9},           {"102", "PA 77", 4.9},          {"102", "PE 63", 5},
        {"102", "PH 77", std::nullopt}, {"102", "PE 45", std::nullopt}, {"125", "PA 77", std::nullopt},
        {"125", "PA 39", std::nullopt}, {"60", "PX 00", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(torqueFactor(u8(c.shaft), u8(c.profile)), c.k) << c.shaft << " " << c.profile;
}

// The factor is looked for in three steps: the table's entry for shaft and profile, then the
// largest factor of that shaft, then the largest of the whole table. Shaft 60 with the unknown PX
// 00 shows the order, since it gives 4.9, the shaft's largest, and not the table's 5. An empty
// shaft goes straight to the last step.
TEST(RollGeometry, TorqueTakesTheAssumedFactorWhereTheTableHasNone) {
    const struct {
        const char* shaft;
        const char* profile;
        double k;
    } cases[] = {
        {"60", "PA 39", 2.9}, // the table's own
        {"40", "PA 40", 2.9}, // a profile the table leaves out: the shaft's largest
        {"40", "PE 44", 2.9}, // on shaft 40 the table has no PE profile
        {"40", "PE 45", 2.9}, //
        {"102", "PA 39", 5},  // shaft 102 gives most profiles nothing
        {"102", "PH 77", 5},  //
        {"125", "PA 77", 5},  // shaft 125 has no row at all: the whole table's largest
        {"60", "PX 00", 4.9}, //
        {"", "PA 39", 5},     //
    };
    for (const auto& c : cases) {
        RollState s = filledSpringItem(); // 2000 mm high
        s.shaft.text = u8(c.shaft);
        s.slat.text = u8(c.profile);
        const Outcome<std::optional<double>> t = torque(s, 10.0);
        EXPECT_FALSE(t.failed) << c.shaft << " " << c.profile;
        ASSERT_TRUE(t.value.has_value()) << c.shaft << " " << c.profile;
        // Torque is the height in metres plus the factor, times the weight, divided by 10. For
        // shaft 60 and PA 39 that is (2.0 + 2.9) * 10 / 10 = 4.9.
        EXPECT_NEAR(*t.value, (2.0 + c.k) * 10 / 10, 1e-12) << c.shaft << " " << c.profile;
    }
}

// A missing weight gives no torque but is not a failure, because the form may still be incomplete.
// A height that is no number is one.
TEST(RollGeometry, TorqueNeedsWeightAndAHeight) {
    RollState s = filledSpringItem();
    EXPECT_FALSE(torque(s, std::nullopt).value.has_value()) << "no weight";
    EXPECT_FALSE(torque(s, std::nullopt).failed);
    s.height = u8("x");
    EXPECT_TRUE(torque(s, 10.0).failed);
}

TEST(RollGeometry, SecublockDistanceFromThePartAboveTheGuides) {
    FakeRollCatalogue catalogue = geometryCatalogue();
    // Each row ends with a range of distances and the type it stands for: 64.5 lies between 40 and
    // 70 and gives 3, 72.5 gives 4 and 33.5 gives 2.
    catalogue.secublockRows = {{60, 165, 0, 40, 2}, {60, 165, 40, 70, 3}, {60, 165, 70, 90, 4}};
    // PA 39 (39 mm), bottom slat 40 mm, box 165, guides PP 53+: guide length H - 145.
    const struct {
        const char* name;
        const char* profile;
        const char* bottomSlat;
        const char* height;
        // The part above the guides is bottom slat plus slats less guide length, moved by one slat
        // if it falls outside 10 to slat width + 10. With 46 slats it is 40 + 1794 - 1855 = -21,
        // and one slat more makes 18; with 48 it is 57, and one slat less makes 18 again. The
        // distance is half the box less that part: 82.5 - 18 = 64.5.
        int slats;
        double distance;
        // For PA 77 the part is 15 + 24 x 77 - 1835 = 28, so the distance is 82.5 - 28 = 54.5. The
        // 50 mm the catalogue gives for ES 77 plays no part here.
        int type;
    } cases[] = {
        {"part above the guides in range: 40 + 47 x 39 - 1855 = 18", "PA 39", "ES 40", "2000", 47, 64.5, 3},
        {"below 10: one slat more", "PA 39", "ES 40", "2000", 46, 64.5, 3},
        {"above slat width + 10: one slat less", "PA 39", "ES 40", "2000", 48, 64.5, 3},
        {"exactly 10 stays", "PA 39", "ES 40", "2008", 47, 72.5, 4},
        {"exactly slat width + 10 stays", "PA 39", "ES 40", "1969", 47, 33.5, 2},
        {"one above slat width + 10", "PA 39", "ES 40", "1968", 47, 71.5, 4},
        // 77 mm slats count the bottom slat as 15 mm; PA 77 guides are H - box.
        {"77 mm slats", "PA 77", "ES 77", "2000", 24, 54.5, 3},
    };
    for (const auto& c : cases) {
        RollState s = filledSpringItem();
        s.slat.text = u8(c.profile);
        s.bottomSlat.text = u8(c.bottomSlat);
        s.height = u8(c.height);
        const Outcome<int> type = secublockType(s, catalogue, c.slats);
        EXPECT_FALSE(type.failed) << c.name;
        // The fake catalogue keeps the distance it was last asked for. Checking it as well as the
        // type catches a wrong distance that happens to fall into the right range.
        EXPECT_DOUBLE_EQ(catalogue.lastSecublockDistance, c.distance) << c.name;
        EXPECT_EQ(type.value, c.type) << c.name;
    }
    RollState s = filledSpringItem();
    s.shaft.text = u8("60");
    // With no rows the look-up finds nothing, and type 0 is the answer. An empty box is different:
    // the distance itself can't be worked out, so the call fails.
    catalogue.secublockRows.clear();
    EXPECT_EQ(secublockType(s, catalogue, 47).value, 0) << "no range holds the distance";
    s.box.text.clear();
    EXPECT_TRUE(secublockType(s, catalogue, 47).failed);
}

// The count is the number of slats rounded up to an even number, so 15 gives 16 and 14 stays 14.
// With the automatic lock some slats are taken off first: 16 for PA 37 and PA 39, 14 for PA 45 and
// PH 45, never going below 0. So 17 slats of PA 39 leave 1, rounded up to 2, and 20 slats of PA 45
// leave 6. PA 52 loses none. AEG 56 takes twice the even number, 2 x 16 = 32, with either lock.
TEST(RollGeometry, EndPiecesOfTheSecondKind) {
    const struct {
        const char* profile;
        const char* lock;
        int slats;
        int expected;
    } cases[] = {
        {"PA 39", "замок на ключ жовтий", 15, 16},
        {"PA 39", "без замка", 14, 14},
        {"PA 39", "автозамок", 15, 0},
        {"PA 39", "автозамок", 16, 0},
        {"PA 39", "автозамок", 17, 2},
        {"PA 39", "автозамок", 20, 4},
        {"PA 37", "автозамок", 20, 4},
        {"PA 45", "автозамок", 20, 6},
        {"PH 45", "автозамок", 14, 0},
        {"PA 52", "автозамок", 15, 16},
        {"AEG 56", "без замка", 15, 32},
        {"AEG 56", "автозамок", 15, 32},
    };
    for (const auto& c : cases) {
        RollState s = filledSpringItem();
        s.slat.text = u8(c.profile);
        s.lock.text = u8(c.lock);
        EXPECT_EQ(endPieceCount(s, c.slats), c.expected) << c.profile << " " << c.lock << " " << c.slats;
    }
}

TEST(RollGeometry, RequiredInputsLeaveTheColoursOut) {
    EXPECT_TRUE(requiredFilled(filledSpringItem()));
    RollState noColours = filledSpringItem();
    noColours.slatColor.text.clear();
    noColours.boxColor.text.clear();
    EXPECT_TRUE(requiredFilled(noColours));
    // Each pass starts from a complete item and empties a single field through a pointer to
    // member, so a false result can be blamed on that field alone. A new required input has to be
    // added to one of the two lists to be covered.
    for (QString RollState::*field :
         {&RollState::width, &RollState::height, &RollState::quantity, &RollState::controlType}) {
        RollState s = filledSpringItem();
        s.*field = QString();
        EXPECT_FALSE(requiredFilled(s));
    }
    for (Combo RollState::*combo : {&RollState::slat, &RollState::guide, &RollState::shaft, &RollState::box,
                                    &RollState::bottomSlat, &RollState::lock}) {
        RollState s = filledSpringItem();
        (s.*combo).text.clear();
        EXPECT_FALSE(requiredFilled(s));
    }
}

// Limits are inclusive, so the cases come in pairs at the limit and just past it. By weight:
// cassette 15 kg, Mignon 20, gear 35, cord 80. By width: manual 250 mm, spring 580, motor 600. The
// cassette alone among the manual controls tested also has a height limit, 2500 mm.
TEST(RollLimits, WeightAndSizeByControlType) {
    const struct {
        const char* name;
        const char* control;
        // The manual control stays filled in for springs and motors but must not count there: the
        // spring case passes at 500 kg although it names a cassette, which ends at 15.
        const char* manual;
        // The release raises the motor's smallest width from 600 to 750 mm, so 700 and 749 fail
        // with it although both would pass without it.
        bool release;
        const char* width;
        const char* height;
        double weightKg;
        // An unknown control type has no limits and passes, even at 100 mm wide and 500 kg. A
        // width that can't be read, such as "1 000" with its space, is refused.
        bool ok;
    } cases[] = {
        {"cassette at 15 kg", "ручний", "касета", false, "1000", "2000", 15.0, true},
        {"cassette above 15 kg", "ручний", "касета", false, "1000", "2000", 15.001, false},
        {"cassette at 2500 mm", "ручний", "касета", false, "1000", "2500", 10, true},
        {"cassette above 2500 mm", "ручний", "касета", false, "1000", "2501", 10, false},
        {"Mignon at 20 kg", "ручний", "касета Mignon", false, "1000", "2000", 20, true},
        {"Mignon above 20 kg", "ручний", "касета Mignon", false, "1000", "2000", 20.001, false},
        {"Mignon has no height limit", "ручний", "касета Mignon", false, "1000", "3000", 10, true},
        {"gear at 35 kg", "ручний", "редукторний", false, "1000", "2000", 35, true},
        {"gear above 35 kg", "ручний", "редукторний", false, "1000", "2000", 35.001, false},
        {"cord at 80 kg", "ручний", "кордовий (під стальний тросик)", false, "1000", "2000", 80, true},
        {"cord above 80 kg", "ручний", "кордовий (під стальний тросик)", false, "1000", "2000", 80.001,
         false},
        {"manual at 250 mm", "ручний", "касета", false, "250", "1000", 5, true},
        {"manual below 250 mm", "ручний", "касета", false, "249", "1000", 5, false},
        {"spring at 580 mm", "пружина", "касета", false, "580", "1000", 5, true},
        {"spring below 580 mm", "пружина", "касета", false, "579", "1000", 5, false},
        {"spring has no weight limit", "пружина", "касета", false, "1000", "3000", 500, true},
        {"motor at 600 mm", "двигун", "касета", false, "600", "1000", 5, true},
        {"motor below 600 mm", "двигун", "касета", false, "599", "1000", 5, false},
        {"motor, release, 700 mm", "двигун", "касета", true, "700", "1000", 5, false},
        {"motor, release, 749 mm", "двигун", "касета", true, "749", "1000", 5, false},
        {"motor, release, 750 mm", "двигун", "касета", true, "750", "1000", 5, true},
        {"unknown control type", "ланцюг", "касета", false, "100", "5000", 500, true},
        {"width no number", "пружина", "касета", false, "1 000", "1000", 5, false},
    };
    for (const auto& c : cases) {
        RollState s = filledSpringItem();
        s.controlType = u8(c.control);
        s.manualControl.text = u8(c.manual);
        s.manualOverride = c.release;
        s.width = u8(c.width);
        s.height = u8(c.height);
        EXPECT_EQ(controlLimitsOk(s, c.weightKg), c.ok) << c.name;
    }
}

// The lines are notices for the user, and some describe an item that controlLimitsOk() accepts: a
// spring shutter 3000 mm high passes that check but still gets the height line here.
TEST(RollLimits, FaultListTexts) {
    FakeRollCatalogue catalogue = geometryCatalogue(); // PA 39: 2.5 m wide, 6.25 m2 at most
    const QString narrowManual = u8("Мінімальна ширина ролети для ручного типу управління - 250 мм");
    const QString lightManual = u8("Для ролети з вагою полотна < 6 кг з ручним управлінням можуть виникнути "
                                   "проблеми при підйомі-опусканні полотна");
    const QString tall = u8("Зверніть увагу, що при висоті ролети понад 3000 мм процес відкриття-закриття "
                            "може бути ускладненим");
    const struct {
        const char* name;
        const char* profile;
        const char* control;
        const char* manual;
        const char* shaft;
        const char* width;
        const char* height;
        // Without a weight the weight lines are left out, so a missing weight is not taken for a
        // light curtain. With one, 5.9 kg gives the line for light manual shutters and 6 kg does
        // not.
        std::optional<double> weightKg;
        // The lists are compared in order, so the line about width comes before the one about
        // weight or shaft. A curtain that is too wide gets no area line: 2600 x 3000 is 7.8 square
        // metres, over the 6.25 of PA 39, yet just the width is reported. At 2500 x 2501 the width
        // still fits and 6.2525 is over, so the area line appears. An unknown profile counts as 0
        // m wide at most, while an empty one gives no line.
        QStringList expected;
    } cases[] = {
        {"within every limit", "PA 39", "пружина", "касета", "60", "2000", "2000", 10, {}},
        {"too wide",
         "PA 39",
         "двигун",
         "касета",
         "60",
         "2501",
         "1000",
         10,
         {u8("Для PA 39 максимальна ширина ролети - 2,5 м")}},
        {"at the width and area limits", "PA 39", "двигун", "касета", "60", "2500", "2500", 10, {}},
        {"too large",
         "PA 39",
         "двигун",
         "касета",
         "60",
         "2500",
         "2501",
         10,
         {u8("Для PA 39 максимальна площа - 6,25 кв.м")}},
        {"too wide shows no area line",
         "PA 39",
         "двигун",
         "касета",
         "60",
         "2600",
         "3000",
         10,
         {u8("Для PA 39 максимальна ширина ролети - 2,5 м")}},
        {"spring at 3000 mm", "PA 37", "пружина", "касета", "60", "1000", "3000", 10, {tall}},
        {"spring below 3000 mm", "PA 37", "пружина", "касета", "60", "1000", "2999", 10, {}},
        {"motor at 3000 mm", "PA 37", "двигун", "касета", "60", "1000", "3000", 10, {}},
        {"manual, narrow and light",
         "PA 39",
         "ручний",
         "касета",
         "60",
         "249",
         "1000",
         5.9,
         {narrowManual, lightManual}},
        {"manual at 6 kg", "PA 39", "ручний", "касета", "60", "1000", "1000", 6, {}},
        {"manual without a weight", "PA 39", "ручний", "касета", "60", "1000", "1000", std::nullopt, {}},
        {"cassette too heavy",
         "PA 39",
         "ручний",
         "касета",
         "60",
         "1000",
         "2000",
         15.001,
         {u8("Завелика вага для касети!")}},
        {"Mignon too heavy",
         "PA 39",
         "ручний",
         "касета Mignon",
         "60",
         "1000",
         "2000",
         20.5,
         {u8("Завелика вага для касети Mignon!")}},
        {"gear too heavy",
         "PA 39",
         "ручний",
         "редукторний",
         "60",
         "1000",
         "2000",
         36,
         {u8("Завелика вага для редуктора!")}},
        {"cord too heavy",
         "PA 39",
         "ручний",
         "кордовий (під стальний тросик)",
         "60",
         "1000",
         "2000",
         81,
         {u8("Завелика вага для корда!")}},
        {"motor too narrow",
         "PA 39",
         "двигун",
         "касета",
         "60",
         "599",
         "1000",
         10,
         {u8("Мінімальна ширина ролети для управління на двигуні - 600 мм")}},
        {"spring too narrow on shaft 102",
         "PA 39",
         "пружина",
         "касета",
         "102",
         "579",
         "1000",
         10,
         {u8("Мінімальна ширина ролети для управління на пружині - 580 мм"),
          u8("Неможливо встановити пружину на 102 вал")}},
        {"profile not in the table",
         "PX 00",
         "двигун",
         "касета",
         "60",
         "1000",
         "1000",
         10,
         {u8("Для PX 00 максимальна ширина ролети - 0 м")}},
        {"no profile", "", "двигун", "касета", "60", "1000", "1000", 10, {}},
    };
    for (const auto& c : cases) {
        RollState s = filledSpringItem();
        s.slat.text = u8(c.profile);
        s.controlType = u8(c.control);
        s.manualControl.text = u8(c.manual);
        s.shaft.text = u8(c.shaft);
        s.width = u8(c.width);
        s.height = u8(c.height);
        const Outcome<QStringList> faults = listFaults(s, catalogue, c.weightKg);
        EXPECT_FALSE(faults.failed) << c.name;
        EXPECT_EQ(faults.value, c.expected) << c.name;
    }
    RollState s = filledSpringItem();
    // An empty height is a failure here, whereas slatCount() answers it with 0 and no failure.
    s.height.clear();
    EXPECT_TRUE(listFaults(s, catalogue, 10).failed);
}

// shownValue() writes three decimals with a comma, and a missing value is a bare "0", so it can be
// told from a real zero, "0,000". numberText() is for sentences such as the fault lines and writes
// just the decimals the number has: 2.5 becomes "2,5" and 3 stays "3".
TEST(RollLimits, ShownValuesAndNumbersInSentences) {
    EXPECT_EQ(shownValue(6.6885), u8("6,689"));
    EXPECT_EQ(shownValue(0.0), u8("0,000"));
    EXPECT_EQ(shownValue(std::nullopt), u8("0"));
    EXPECT_EQ(numberText(2.5), u8("2,5"));
    EXPECT_EQ(numberText(3), u8("3"));
    EXPECT_EQ(numberText(6.25), u8("6,25"));
}
