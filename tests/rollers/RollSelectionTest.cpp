// The roller-shutter selection chain, the control families and the opening-size turn, on a
// hand-built catalogue.
#include "rollers/RollSelection.h"
#include "tests/rollers/FakeRollCatalogue.h"
#include "tests/rollers/RollTestStates.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace roll;

namespace {

// PA 39 and PA 45 on shafts 40, 60 and 70 in boxes 137 to 205, PE 45 on 40, white and brown.
FakeRollCatalogue chainCatalogue() {
    // Each test takes its own copy and edits it, so rows added, cleared or replaced in one case do
    // not reach another. The expected sizes, weights and torques further down are worked out from
    // these rows, so a changed number here has to be traced through them.
    FakeRollCatalogue c;
    c.supplierProfiles = u8s({"PA 39", "PA 45", "PE 45"});
    // One profile, so that a dealer's list differs from the supplier's three and a test can tell
    // which of the two was read.
    c.dealerProfiles = u8s({"PA 45"});
    // The first number is the slat height in mm and the second the kg/m2 that the expected weights
    // use. PA 39 at 1000 x 1500 gives 0.93 m x 0.039 m x 36 x 3.5 = 4.570 kg.
    c.slats.insert(u8("PA 39"), {39, 3.5, 4.0, 12.0});
    c.slats.insert(u8("PA 45"), {45, 4.0, 4.0, 12.0});
    c.slats.insert(u8("PE 45"), {45, 4.0, 4.0, 12.0});
    c.slatColorLists.insert(u8("PA 39"), u8s({"білий", "коричневий"}));
    c.slatColorLists.insert(u8("PA 45"), u8s({"білий"}));
    for (const char* profile : {"PA 39", "PA 45", "PE 45"})
        c.bottomSlatKits.insert(u8(profile), u8("ES 40"));
    c.bottomSlatColors = {u8("білий"), u8("коричневий")};
    // These 40 mm come off the height before slats are counted, and go onto the height when an
    // opening is turned into a curtain with the bottom slat ticked.
    c.bottomSlatWidths.insert(u8("ES 40"), 40);
    // Counted once per side: an opening of 1000 mm with the guides added becomes 1000 + 2 x 53 =
    // 1106 mm.
    c.guideWidths.insert(u8("PP 53+"), 53);
    for (const char* profile : {"PA 39", "PA 45", "PE 45"}) {
        for (const char* shaft : {"40", "60", "70"}) {
            for (bool motor : {false, true}) {
                // A row reads profile, shaft, motor or not, box, and the number of slats the box
                // holds. The three capacities 30, 60 and 100 are what lets the height alone decide
                // which boxes are offered.
                c.boxRows.push_back({u8(profile), u8(shaft), motor, u8("137"), 30});
                c.boxRows.push_back({u8(profile), u8(shaft), motor, u8("165"), 60});
                c.boxRows.push_back({u8(profile), u8(shaft), motor, u8("205"), 100});
            }
        }
        for (const char* box : {"137", "165", "205"}) {
            // A guide is found by profile, box and colour together, so a box added by a test needs
            // its own guide row as well as a colour list.
            c.guideRows.push_back({u8(profile), u8(box), u8("білий"), u8("PP 53+")});
            c.guideRows.push_back({u8(profile), u8(box), u8("коричневий"), u8("PP 53+")});
        }
    }
    c.boxColorLists.insert(u8("137"), u8s({"білий"}));
    // The one box with two colours. It is the first that fits 1000 x 1500, which lets the first
    // test see a colour list longer than one entry.
    c.boxColorLists.insert(u8("165"), u8s({"білий", "коричневий"}));
    c.boxColorLists.insert(u8("205"), u8s({"білий"}));
    return c;
}

// A new item as it stands once the sizes are typed: no profile, control type or other choice is
// set. The quantity is filled in because without it the chain gets no weight, and so no torque and
// no motor search.
RollState typed(const char* width, const char* height) {
    RollState s;
    s.newItem = true;
    s.width = u8(width);
    s.height = u8(height);
    s.quantity = u8("1");
    return s;
}

} // namespace

TEST(RollChain, FillsEveryListOfANewItem) {
    FakeRollCatalogue catalogue = chainCatalogue();
    RollState s = typed("1000", "1500");
    // The last argument picks the profile list: true reads the supplier's, false the dealer's.
    selectComponents(s, catalogue, true);
    EXPECT_EQ(s.slat.items, u8s({"PA 39", "PA 45", "PE 45"}));
    EXPECT_EQ(s.slat.text, u8("PA 39"));
    EXPECT_EQ(s.slatColor.text, u8("білий"));
    // The list is the base shaft and the next one up. 1000 - 75 = 925 mm is well under the 3000 mm
    // limit of shaft 40, so it starts at 40 and ends at 60, leaving 70 out although the catalogue
    // has boxes for it.
    EXPECT_EQ(s.shaft.items, u8s({"40", "60"}));
    EXPECT_EQ(s.shaft.text, u8("40"));
    EXPECT_EQ(s.bottomSlat.items, u8s({"ES 40"}));
    // 1500 mm need 36 slats: box 137 holds 30 of them
    EXPECT_EQ(s.box.items, u8s({"165", "205"}));
    EXPECT_EQ(s.box.text, u8("165"));
    EXPECT_EQ(s.boxColor.items, u8s({"білий", "коричневий"}));
    EXPECT_EQ(s.guide.text, u8("PP 53+"));
    // With no control type set, the list is the one for a spring: the yellow key lock first, then
    // no lock.
    EXPECT_EQ(s.lock.items, u8s({"замок на ключ жовтий", "без замка"}));
    EXPECT_EQ(s.corner.text, u8("заглушки"));
    EXPECT_EQ(s.guideType.text, u8("проста"));
    // 930 mm x 39 mm x 36 slats at 3.5 kg/m2; torque (1.5 + 2.3) x weight / 10 on shaft 40
    EXPECT_EQ(s.weightText, u8("4,570"));
    // The 1.5 in the torque is the curtain height in metres: (1.5 + 2.3) x 4.570 / 10 = 1.737. At
    // 2500 mm the same sum starts from 2.5, so the torque grows with height both through it and
    // through the weight.
    EXPECT_EQ(s.momentText, u8("1,737"));
    EXPECT_TRUE(s.faults.isEmpty()) << s.faults.join(u8("; ")).toStdString();
    EXPECT_TRUE(requiredFilled(s));
}

// A later step can overturn an earlier one, since the weight and the motor are known after the
// shaft was first chosen. If a single run stopped short, the item would change on the next run
// without any input from the user, so the two results are compared as text.
TEST(RollChain, OneRunGivesWhatTwoRunsGive) {
    // The first pass has no weight yet, the motor may move the shaft on, a ticked handle is the
    // user's own.
    const struct {
        const char* name;
        const char* width;
        const char* height;
        QString control;
        bool userTicksHandle;
        const char* shaft;
    } cases[] = {
        {"light curtain on the first shaft", "1000", "1500", Spring, false, "40"},
        // 24 kg over a 2.94 m span: more than shaft 40 carries, which the first pass cannot know
        {"heavy curtain moves to shaft 60", "3000", "2500", Spring, false, "60"},
        {"motor on the next shaft", "3200", "1500", Motor, false, "70"},
        {"the user's handle tick stays", "1000", "1500", Spring, true, "40"},
    };
    for (const auto& c : cases) {
        FakeRollCatalogue catalogue = chainCatalogue();
        // The single motor sits on shaft 70. For the 3200 mm case, 3200 - 75 = 3125 is above 3000,
        // the base shaft is 60, nothing fits there and the chain has to go on to 70. The spring
        // cases do not depend on this row.
        catalogue.motorRows = {{u8("Mosel 12"), 12, u8("70"), false}};
        RollState s = typed(c.width, c.height);
        s.controlType = c.control;
        if (c.userTicksHandle)
            s.choices.handle = true; // the fake's boxes are all below 250 mm: unticked by default
        selectComponents(s, catalogue, true);
        EXPECT_EQ(s.shaft.text, u8(c.shaft)) << c.name;
        // A text picture of the whole result, so that a difference in any field it covers fails
        // the test, not just one in the shaft.
        const QString once = chainText(s);
        selectComponents(s, catalogue, true);
        EXPECT_EQ(chainText(s).toStdString(), once.toStdString()) << c.name;
        EXPECT_EQ(s.handle, c.userTicksHandle) << c.name;
    }
}

// The test is on the length of the text, so 99 stops the chain and 100 lets it run. It keeps lists
// from being built from a size that is still being typed. One short field is enough to stop it.
TEST(RollChain, RunsOnlyWithThreeCharactersOfWidthAndHeight) {
    const struct {
        const char* width;
        const char* height;
        bool runs;
    } cases[] = {{"99", "1500", false}, {"100", "1500", true}, {"1000", "99", false}, {"", "", false}};
    for (const auto& c : cases) {
        FakeRollCatalogue catalogue = chainCatalogue();
        RollState s = typed(c.width, c.height);
        selectComponents(s, catalogue, true);
        // A filled profile list is taken as the sign that the chain ran, as it is the first list
        // the chain needs.
        EXPECT_EQ(!s.slat.items.isEmpty(), c.runs) << c.width << " x " << c.height;
    }
}

TEST(RollChain, DealerIsOfferedTheDealerProfiles) {
    FakeRollCatalogue catalogue = chainCatalogue();
    RollState s = typed("1000", "1500");
    selectComponents(s, catalogue, false);
    EXPECT_EQ(s.slat.items, u8s({"PA 45"}));
}

// The profile group and W - 75 set one limit, the weight over the span W - 60 the other, and the
// larger shaft wins. The pairs on either side of each limit fix that a value equal to the limit
// still belongs to the smaller shaft: 3075 - 75 = 3000 stays on 40, 3100 - 75 = 3025 goes to 60.
TEST(RollChain, BaseShaftByProfileGroupWidthAndWeight) {
    // At 1060 mm the span is 1 m: shaft 40 carries 36 kg, 60 carries 110 kg, 70 carries 220 kg.
    const struct {
        const char* name;
        const char* profile;
        int width;
        double weightKg;
        std::optional<int> shaft;
    } cases[] = {
        {"group A, at the 40 capacity", "PA 39", 1060, 36, 40},
        {"group A, above the 40 capacity", "PA 39", 1060, 36.01, 60},
        {"group A, above the 60 capacity", "PA 39", 1060, 111, 70},
        {"group A, W - 75 at 3000", "PA 37", 3075, 1, 40},
        {"group A, W - 75 above 3000", "PA 37", 3100, 1, 60},
        {"group A, 60 at any width", "PA 41", 4000, 10, 60},
        {"group B, W - 75 above 3500", "PA 45", 4000, 10, 70},
        {"group B, W - 75 at 3500", "PA 45", 3575, 10, 60},
        {"group C never takes 40", "PA 52", 1060, 1, 60},
        {"group D, at the 60 capacity", "PA 77", 1060, 110, 60},
        {"group D, between 60 and 70", "PA 77", 1060, 150, 70},
        {"group D, at the 70 capacity", "PA 77", 1060, 220, 70},
        {"group D, above the 70 capacity", "PA 77", 1060, 221, 102},
        {"profile outside the groups", "PX 00", 1060, 1, std::nullopt},
        {"no span", "PA 39", 60, 1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(baseShaft(u8(c.profile), c.width, c.weightKg), c.shaft) << c.name;
}

// The wish in choices.shaft and the result in shaft.text are separate. A run reads the wish, and
// when the list lacks it shows the first entry but leaves the wish as it was, so a change of width
// and back restores the user's shaft.
TEST(RollChain, ShaftListSelectsTheUsersShaftWheneverItIsListed) {
    FakeRollCatalogue catalogue = chainCatalogue();
    RollState s = typed("1000", "1500");
    selectComponents(s, catalogue, true);
    s.choices.shaft = u8("60"); // the user's choice
    selectComponents(s, catalogue, true);
    EXPECT_EQ(s.shaft.text, u8("60"));
    // 3200 - 75 = 3125 mm rules shaft 40 out and moves the list up by one. Shaft 60 is in the old
    // list and the new one, so the user's choice survives.
    s.width = u8("3200"); // W - 75 above 3000: the list is 60, 70
    selectComponents(s, catalogue, true);
    EXPECT_EQ(s.shaft.items, u8s({"60", "70"}));
    EXPECT_EQ(s.shaft.text, u8("60"));
    // Shaft 40 is not in the list 60, 70, so the run shows 60. The choice is not overwritten,
    // which the step back to 1000 mm proves.
    s.choices.shaft = u8("40");
    selectComponents(s, catalogue, true);
    EXPECT_EQ(s.shaft.text, u8("60")) << "a shaft not listed gives way to the first";
    s.width = u8("1000");
    selectComponents(s, catalogue, true);
    EXPECT_EQ(s.shaft.text, u8("40")) << "and comes back when it is listed again";
}

TEST(RollChain, WhatARunShowedIsNoChoiceOfTheNext) {
    // 1000 x 1500 of PA 39 on a motor: torque 1.737 Nm, so motors of 2 Nm or more on shaft 40. At
    // 2500 mm it is 3.65 Nm (5 Nm or more: only Nero 8); at 4000 mm 7.92 Nm (10 Nm or more: none
    // on 40, so that run moves to 60); at 5000 mm no box holds the curtain.
    FakeRollCatalogue catalogue = chainCatalogue();
    // The two motors on shaft 40 are picked so that a leftover would show. After the detour to
    // 2500 mm, Nero 8 is still strong enough for the 2 Nm of 1500 mm, so it would stay selected if
    // the run had stored it as a choice. In the same way shaft 60 would still be listed after 4000
    // mm.
    catalogue.motorRows = {{u8("Nero 4"), 4, u8("40"), false},
                           {u8("Nero 8"), 8, u8("40"), false},
                           {u8("Mosel 50"), 50, u8("60"), false},
                           {u8("Mosel 50"), 50, u8("70"), false}};
    RollState fresh = typed("1000", "1500");
    fresh.controlType = Motor;
    selectComponents(fresh, catalogue, true);
    // The starting point is asserted, not expected, because the detours below have no meaning if
    // the first run ended on another shaft or motor.
    ASSERT_EQ(fresh.shaft.text, u8("40"));
    ASSERT_EQ(fresh.motor.text, u8("Nero 4"));
    const struct {
        const char* height;
        const char* shaft;
        const char* motor;
    } detours[] = {{"2500", "40", "Nero 8"}, {"4000", "60", "Mosel 50"}, {"5000", "40", ""}};
    // Each detour starts from the same fresh state, so one height cannot colour the next. The
    // search moments follow from torque x 1.3, rounded: 1.737 gives 2, 3.65 gives 5 and 7.92 gives
    // 10.
    for (const auto& c : detours) {
        RollState s = fresh;
        s.height = u8(c.height);
        selectComponents(s, catalogue, true);
        EXPECT_EQ(s.shaft.text, u8(c.shaft)) << c.height;
        EXPECT_EQ(s.motor.text, u8(c.motor)) << c.height;
        // Both choices must still be empty after the detour: what a run picked by itself goes to
        // the text fields and never to the choices.
        EXPECT_TRUE(s.choices.shaft.isEmpty() && s.choices.motor.isEmpty()) << c.height;
        s.height = u8("1500");
        selectComponents(s, catalogue, true);
        // The full state is compared, so a leftover box, weight or fault line from the detour
        // would fail here too.
        EXPECT_EQ(chainText(s).toStdString(), chainText(fresh).toStdString()) << "back from " << c.height;
    }
}

TEST(RollChain, ProfileOutsideTheShaftGroupsGetsNoShaft) {
    FakeRollCatalogue catalogue = chainCatalogue();
    // The profile is offered by the catalogue but belongs to no shaft group, so baseShaft gives no
    // value. The chain answers with an empty list and a fault line and does not guess a shaft.
    catalogue.supplierProfiles = u8s({"PX 00"});
    RollState s = typed("1000", "1500");
    selectComponents(s, catalogue, true);
    EXPECT_TRUE(s.shaft.items.isEmpty());
    EXPECT_TRUE(s.faults.contains(ShaftFault));
}

// The slat count is rounded up. For box 137 a height of 1269 gives 1092 / 39 + 2 = 30, which just
// fits, while 1270 gives 30.03, which counts as 31 and drops the box. Each box is tried with its
// own height taken off: at 5000 even box 205 needs 124 slats and holds 100.
TEST(RollChain, BoxEntersWhenItHoldsTheWholeCurtain) {
    const struct {
        const char* name;
        const char* height;
        QStringList boxes;
    } cases[] = {
        // box 137: 30 slats; (H - 137 - 40) / 39 + 2
        {"exactly 30 slats", "1269", u8s({"137", "165", "205"})},
        {"31 slats", "1270", u8s({"165", "205"})},
        {"no box holds it", "5000", {}},
    };
    for (const auto& c : cases) {
        FakeRollCatalogue catalogue = chainCatalogue();
        RollState s = typed("1000", c.height);
        selectComponents(s, catalogue, true);
        EXPECT_EQ(s.box.items, c.boxes) << c.name;
        // Guides are looked up by box, so without a box their list has to be empty as well and
        // must not keep entries of an earlier one.
        if (c.boxes.isEmpty()) {
            EXPECT_TRUE(s.box.text.isEmpty()) << c.name;
            EXPECT_TRUE(s.guide.items.isEmpty()) << c.name;
        }
    }
}

TEST(RollChain, UnknownControlTypeGivesAFaultLineNotAnException) {
    FakeRollCatalogue catalogue = chainCatalogue();
    RollState s = typed("1000", "1500");
    // A good run comes first, so the lists are full when the control type turns bad. The next run
    // then has to empty the box list, not leave the old boxes standing.
    selectComponents(s, catalogue, true);
    s.controlType = u8("ланцюг"); // typed into the editable list
    EXPECT_NO_THROW(selectComponents(s, catalogue, true));
    EXPECT_TRUE(s.box.items.isEmpty());
    EXPECT_TRUE(s.faults.contains(BoxFault));
    // With the box gone the item must no longer count as complete, even though the sizes and
    // quantity are still there.
    EXPECT_FALSE(requiredFilled(s));
}

// A failure in one lookup is caught at its own step and becomes that step's line, so the user
// still gets the other lists. The profiles are the exception: every later step needs one, so their
// failure ends the chain with the general line.
TEST(RollChain, FailedStepReportsItsLineAndTheChainGoesOn) {
    const struct {
        const char* failing;
        QString line;
        bool chainGoesOn;
    } cases[] = {
        {"slatColors", SlatColorFault, true}, {"bottomSlatKit", BottomSlatFault, true},
        {"boxCapacities", BoxFault, true},    {"boxColors", BoxColorFault, true},
        {"guides", GuideFault, true},         {"profiles", ChainFault, false},
    };
    for (const auto& c : cases) {
        FakeRollCatalogue catalogue = chainCatalogue();
        RollState s = typed("1000", "1500");
        // Names the catalogue call that the fake makes fail.
        catalogue.failing.insert(u8(c.failing));
        selectComponents(s, catalogue, true);
        EXPECT_TRUE(s.faults.contains(c.line)) << c.failing << ": " << s.faults.join(u8("; ")).toStdString();
        // The chain can go through its steps more than once in a run, and the same failure must
        // still be reported a single time.
        EXPECT_EQ(s.faults.count(c.line), 1) << c.failing;
        // The general line appears just when the chain was cut short. Finding it beside a step's
        // own line would mean that the failure had escaped its step.
        EXPECT_EQ(s.faults.contains(ChainFault), !c.chainGoesOn) << c.failing;
    }
}

// The control type sets the list, and for manual control the cassette or gear and the slat size
// narrow it. Without force a listed choice is kept and an unlisted one gives the first entry. With
// force the control type's own default is taken whatever the choice, and for a motor that is the
// second entry, not the first.
TEST(RollChain, LockListByControlType) {
    const struct {
        const char* name;
        const char* control;
        const char* manual;
        const char* profile;
        const char* current;
        bool force;
        QStringList items;
        const char* chosen;
    } cases[] = {
        {"spring", "пружина", "касета", "PA 39", "", false, u8s({"замок на ключ жовтий", "без замка"}),
         "замок на ключ жовтий"},
        {"manual, narrow slats", "ручний", "касета", "PA 39", "автозамок", false,
         u8s({"без замка", "автозамок", "замок на ключ жовтий"}), "автозамок"},
        {"manual, 45 mm slats", "ручний", "касета", "PA 45", "", false,
         u8s({"без замка", "автозамок", "замок на ключ жовтий"}), "без замка"},
        {"manual, wide slats", "ручний", "касета", "PA 77", "автозамок", false,
         u8s({"без замка", "замок на ключ жовтий"}), "без замка"},
        {"manual gear", "ручний", "редукторний", "PA 39", "", false,
         u8s({"без замка", "замок на ключ жовтий", "вішалки-блокади"}), "без замка"},
        {"motor keeps a listed lock", "двигун", "касета", "PA 39", "без замка", false,
         u8s({"замок на ключ жовтий", "вішалки-блокади", "без замка"}), "без замка"},
        {"motor forced to its default", "двигун", "касета", "PA 39", "без замка", true,
         u8s({"замок на ключ жовтий", "вішалки-блокади", "без замка"}), "вішалки-блокади"},
        {"spring forced back", "пружина", "касета", "PA 39", "вішалки-блокади", true,
         u8s({"замок на ключ жовтий", "без замка"}), "замок на ключ жовтий"},
        {"unknown control type", "ланцюг", "касета", "PA 39", "без замка", false, {}, ""},
    };
    FakeRollCatalogue catalogue = chainCatalogue();
    // The shared catalogue has no profile this tall. The 77 mm slat is what makes the automatic
    // lock drop out of the manual list, so the choice of it falls back to no lock.
    catalogue.slats.insert(u8("PA 77"), {77, 6.0, 6.0, 20});
    for (const auto& c : cases) {
        RollState s;
        s.controlType = u8(c.control);
        s.manualControl.text = u8(c.manual);
        s.slat.text = u8(c.profile);
        s.choices.lock = u8(c.current);
        // This step writes to the list it is handed, not to the state. An unknown control type
        // must leave that list empty too: no locks on offer is not a fault of this step.
        QStringList faults;
        selectLock(s, catalogue, c.force, faults);
        EXPECT_EQ(s.lock.items, c.items) << c.name;
        EXPECT_EQ(s.lock.text, u8(c.chosen)) << c.name;
        EXPECT_TRUE(faults.isEmpty()) << c.name;
    }
}

// The two ties show the rounding: 5 x 1.3 = 6.5 goes down to 6 and 15 x 1.3 = 19.5 goes up to 20,
// each to the even neighbour. A very small torque gives 0.3 x 1.3 = 0.39 and so a moment of 0.
TEST(RollMotor, SearchMomentIsThirtyPercentAboveTheTorqueRoundedHalfToEven) {
    const struct {
        double torque;
        double moment;
    } cases[] = {{10.5, 14}, {5, 6}, {15, 20}, {0.3, 0}, {7.7, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(motorSearchMoment(c.torque), c.moment) << c.torque;
}

// If the first shaft has no motor, the chain takes the second of the list and stays there even
// when that one has none either. A motor with the emergency release does not count while the user
// has not ticked the release, so it cannot hold the item on shaft 60.
TEST(RollMotor, FallsBackToTheNextShaftWhenNoMotorFits) {
    // 3200 mm of PA 39: shafts 60 and 70, 15.4 kg, torque 6.8 Nm, so motors of 9 Nm or more.
    const struct {
        const char* name;
        std::vector<FakeMotorRow> motors;
        const char* shaft;
        QStringList offered;
    } cases[] = {
        {"motor on the first shaft",
         {{u8("Nero 10"), 10, u8("60"), false}, {u8("Nero 8"), 8, u8("60"), false}},
         "60",
         u8s({"Nero 10"})},
        {"motor only on the next shaft", {{u8("Mosel 12"), 12, u8("70"), false}}, "70", u8s({"Mosel 12"})},
        {"only with the emergency release", {{u8("Nero 10 NHK"), 10, u8("60"), true}}, "70", {}},
        {"no motor at all", {}, "70", {}},
    };
    for (const auto& c : cases) {
        FakeRollCatalogue catalogue = chainCatalogue();
        catalogue.motorRows = c.motors;
        RollState s = typed("3200", "1500");
        s.controlType = Motor;
        selectComponents(s, catalogue, true);
        // 6.8 x 1.3 = 8.8 rounds to 9, which is why Nero 8 is missing from the offer and Nero 10
        // is in it.
        EXPECT_EQ(catalogue.lastMotorMoment, 9) << c.name;
        EXPECT_EQ(s.shaft.text, u8(c.shaft)) << c.name;
        // The move is recorded apart from the user's choice. It is empty when the first shaft had
        // a motor, and choices.shaft stays empty in both cases, so the next run starts from the
        // base shaft again.
        EXPECT_EQ(s.fallbackShaft, s.shaft.text == u8("70") ? u8("70") : QString()) << c.name;
        EXPECT_TRUE(s.choices.shaft.isEmpty()) << c.name;
        EXPECT_EQ(s.motor.items, c.offered) << c.name;
        EXPECT_EQ(s.motor.text, c.offered.isEmpty() ? QString() : c.offered.first()) << c.name;
    }
}

// PA 45 on shaft 40 has a factor of 2.9 of its own, equal to the assumed one. Both profiles
// therefore give (1.5 + 2.9) x 5.189 / 10 = 2.283 Nm and the same motor, and the fault line is the
// one difference between them.
TEST(RollMotor, PairWithoutATorqueFactorGetsAMotorForTheAssumedOneAndSaysSo) {
    // 1000 x 1500 in box 165: 31 slats of 930 mm, 45 mm at 4 kg/m2 = 5.189 kg; with k = 2.9 the
    // torque is 2.283 Nm, so motors of 3 Nm or more.
    const struct {
        const char* profile;
        bool assumed;
    } cases[] = {{"PA 45", false}, {"PE 45", true}};
    for (const auto& c : cases) {
        FakeRollCatalogue catalogue = chainCatalogue();
        catalogue.motorRows = {{u8("Nero 2"), 2, u8("40"), false}, {u8("Nero 6"), 6, u8("40"), false}};
        catalogue.supplierProfiles = u8s({c.profile});
        RollState s = typed("1000", "1500");
        s.controlType = Motor;
        selectComponents(s, catalogue, true);
        EXPECT_EQ(s.shaft.text, u8("40")) << c.profile;
        EXPECT_EQ(s.momentText, u8("2,283")) << c.profile;
        // 2.283 x 1.3 = 2.97 rounds to 3, so Nero 2 is too weak and Nero 6 is taken.
        EXPECT_EQ(catalogue.lastMotorMoment, 3) << c.profile;
        EXPECT_EQ(s.motor.text, u8("Nero 6")) << c.profile;
        EXPECT_EQ(s.faults.contains(assumedTorqueFault(u8("40"), s.slat.text)), c.assumed)
            << c.profile << ": " << s.faults.join(u8("; ")).toStdString();
    }
    // The wording is pinned in full because the user reads it: it names the shaft, the profile and
    // the factor used.
    EXPECT_EQ(assumedTorqueFault(u8("40"), u8("PE 45")),
              u8("Для вала 40 і профіля PE 45 немає коефіцієнта моменту сили: двигун підібрано з "
                 "коефіцієнтом 2,9"));
}

// A missing weight means that the input is unfinished, not that no motor fits. Searching with a
// torque of zero would offer motors too weak for the curtain, so the search is not made at all and
// no fault is shown.
TEST(RollMotor, NoWeightYetSearchesNoMotor) {
    FakeRollCatalogue catalogue = chainCatalogue();
    catalogue.motorRows = {{u8("Nero 6"), 6, u8("40"), false}};
    RollState s = typed("1000", "1500");
    s.controlType = Motor;
    s.quantity.clear(); // a required input is missing: no weight
    selectComponents(s, catalogue, true);
    EXPECT_EQ(catalogue.motorSearches, 0);
    EXPECT_TRUE(s.motor.items.isEmpty());
    EXPECT_TRUE(s.faults.isEmpty()) << s.faults.join(u8("; ")).toStdString();
    s.quantity = u8("1");
    selectComponents(s, catalogue, true);
    EXPECT_EQ(s.motor.text, u8("Nero 6"));
}

// The motor's name decides which radio units are listed, the unit decides the switches and whether
// there is a remote, and the motor's family decides which remotes. Each list depends on the one
// before it, so they have to be settled in that order.
TEST(RollControlState, MotorFamilies) {
    const struct {
        const char* name;
        const char* motor;
        const char* unit;
        const char* switchText;
        QStringList units;
        const char* unitChosen;
        QStringList switches;
        const char* switchChosen;
        bool radio;
        QStringList remotes;
    } cases[] = {
        {"built-in radio",
         "Nero 10 Radio",
         "RR07",
         "",
         u8s({"вбудоване"}),
         "вбудоване",
         {QString()},
         "",
         true,
         u8s({"RADIO 8101-2", "RADIO 8101-4", "RADIO 8101-15"})},
        {"no radio, switch kept",
         "Nero 10",
         "без радіоуправління",
         "на ключ настінний",
         u8s({"без радіоуправління", "RR07", "RR01D"}),
         "без радіоуправління",
         {QString(), u8("клавішний настінний"), u8("клавішний внутрішньостінний"), u8("на ключ настінний"),
          u8("на ключ внутрішньостіний")},
         "на ключ настінний",
         false,
         {}},
        {"RR01D: unlisted switch gives the second entry",
         "FT 20",
         "RR01D",
         "на ключ настінний",
         u8s({"без радіоуправління", "RR07", "RR01D"}),
         "RR01D",
         {QString(), u8("клавішний настінний")},
         "клавішний настінний",
         true,
         u8s({"GE02-1", "GE02-4", "RE01-1", "RE01-5", "RE01-15", "RE14-5T", "RE18-15"})},
        {"unlisted unit gives the first",
         "Mosel 30",
         "вбудоване",
         "",
         u8s({"без радіоуправління", "RR07", "RR01D"}),
         "без радіоуправління",
         {QString(), u8("клавішний настінний"), u8("клавішний внутрішньостінний"), u8("на ключ настінний"),
          u8("на ключ внутрішньостіний")},
         "",
         false,
         {}},
        {"other motor has no remotes",
         "Somfy 20",
         "RR07",
         "",
         u8s({"без радіоуправління", "RR07", "RR01D"}),
         "RR07",
         {QString()},
         "",
         true,
         {}},
    };
    for (const auto& c : cases) {
        RollState s;
        s.controlType = Motor;
        s.motor.text = u8(c.motor);
        s.choices.controlUnit = u8(c.unit);
        s.choices.switches = u8(c.switchText);
        // Both ticks belong to a spring item. They are set here to show that a motor item hides
        // them even when the user once ticked them.
        s.choices.handle = s.choices.lockSlatTicked = true;
        updateControlState(s);
        EXPECT_EQ(s.controlUnit.items, c.units) << c.name;
        EXPECT_EQ(s.controlUnit.text, u8(c.unitChosen)) << c.name;
        EXPECT_EQ(s.switches.items, c.switches) << c.name;
        EXPECT_EQ(s.switches.text, u8(c.switchChosen)) << c.name;
        EXPECT_EQ(s.families.radioGroup, c.radio) << c.name;
        EXPECT_EQ(s.families.remoteEnabled, c.radio) << c.name;
        // The remotes are compared just for the cases with radio. Without it the remote is
        // disabled, and the empty list in the table is no claim about what the state holds.
        if (c.radio) {
            EXPECT_EQ(s.remoteControl.items, c.remotes) << c.name;
        }
        EXPECT_TRUE(s.families.motorGroup && !s.families.springGroup && !s.families.cassetteGroup) << c.name;
        EXPECT_FALSE(s.handle || s.lockSlatTicked) << c.name;
    }
}

// The side has a default that depends on the drive: on the box cover for a motor with the
// emergency release, on the rear wall of the box for a manual gear. A side chosen by the user goes
// before either.
TEST(RollControlState, CardanDefaultsBySide) {
    RollState motor;
    motor.controlType = Motor;
    motor.choices.manualOverride = true;
    updateControlState(motor);
    EXPECT_TRUE(motor.manualOverride);
    EXPECT_TRUE(motor.families.cardanEnabled);
    EXPECT_EQ(motor.cardanTransmission.text, CardanLoop90);
    EXPECT_EQ(motor.cardanSide, u8("на кришці короба"));

    RollState gear;
    gear.controlType = Manual;
    gear.manualControl.text = Gear;
    gear.choices.manualOverride = true;
    updateControlState(gear);
    EXPECT_TRUE(gear.families.cardanEnabled);
    // The release belongs to a motor. The gear has a cardan without it, so the tick is not shown
    // although the choice is set.
    EXPECT_FALSE(gear.manualOverride);
    EXPECT_EQ(gear.cardanSide, u8("на задній стінці короба"));

    // Copied before the release is unticked below, so this state still has its cardan and the test
    // sees just the effect of the chosen side.
    RollState kept = motor;
    kept.choices.cardanSide = u8("на задній стінці короба");
    updateControlState(kept);
    EXPECT_EQ(kept.cardanSide, u8("на задній стінці короба")) << "the user's side stays";

    motor.choices.manualOverride = false;
    updateControlState(motor);
    EXPECT_FALSE(motor.families.cardanEnabled);
    EXPECT_TRUE(motor.cardanSide.isEmpty()) << "a default side goes with the emergency release";
}

TEST(RollControlState, SpringLockOptionsHandleAndSlidingElement) {
    // An empty optional means that the user never touched the handle, which is different from an
    // untick. Only then may the box set a default, and only for a new item: 250 ticks it, 165 does
    // not, and a box text that is no number leaves it unticked.
    const std::optional<bool> none;
    const struct {
        const char* name;
        const char* profile;
        const char* lock;
        const char* box;
        bool newItem;
        std::optional<bool> handleChoice; // the user's tick, or the edited item's
        bool lockOptions;
        bool handle;
        bool slideEnabled;
    } cases[] = {
        {"key lock on PA 39", "PA 39", "замок на ключ жовтий", "165", true, none, true, false, true},
        {"no lock on PA 39", "PA 39", "без замка", "165", true, none, false, false, true},
        {"a new item's box of 250 ticks the handle", "PA 42", "замок на ключ жовтий", "250", true, none,
         false, true, true},
        {"the user's untick stays whatever the box", "PA 39", "без замка", "250", true, false, false, false,
         true},
        {"the user's tick stays whatever the box", "PA 39", "без замка", "165", true, true, false, true,
         true},
        {"edited item keeps its handle", "PA 39", "без замка", "250", false, false, false, false, true},
        {"edited item keeps its handle ticked", "PA 39", "без замка", "165", false, true, false, true, true},
        {"box no number sets no default", "PA 39", "без замка", "x", true, none, false, false, true},
        {"77 profiles slide no more", "PA 77", "без замка", "300", true, none, false, true, false},
    };
    for (const auto& c : cases) {
        RollState s;
        s.slat.text = u8(c.profile);
        s.lock.text = u8(c.lock);
        s.box.text = u8(c.box);
        s.newItem = c.newItem;
        s.choices.handle = c.handleChoice;
        // The lock slat is ticked with the value 4 in each case. Where the profile and lock allow
        // the options, both come through. Otherwise the tick goes and the number shows its start
        // value 1.
        s.choices.lockSlatTicked = true;
        s.choices.lockSlat = u8("4");
        s.choices.guideWithSlide = true;
        updateControlState(s);
        EXPECT_EQ(s.families.lockOptionsGroup, c.lockOptions) << c.name;
        EXPECT_EQ(s.lockSlatTicked, c.lockOptions) << c.name;
        EXPECT_EQ(s.lockSlat, c.lockOptions ? u8("4") : u8("1")) << c.name;
        EXPECT_EQ(s.handle, c.handle) << c.name;
        EXPECT_EQ(s.guideWithSlide, c.slideEnabled) << c.name;
        EXPECT_EQ(s.families.guideWithSlideEnabled, c.slideEnabled) << c.name;
        EXPECT_FALSE(s.families.openingEnabled) << c.name;
    }
    // The ticks for adding the box, bottom slat and guides make sense only for an opening size, so
    // they are enabled when the sizes are not those of the curtain.
    RollState opening;
    opening.rollDimensions = false;
    updateControlState(opening);
    EXPECT_TRUE(opening.families.openingEnabled);
}

// One set of choices is run through three control types, and each shows just the part that applies
// to it. The rest show start values such as side "справа", quantity 1 and colour "білий", while
// the choices behind them are kept for a return to the earlier type.
TEST(RollControlState, AControlTheInputsSwitchOffShowsItsStartValueAndItsChoiceComesBack) {
    // The user's choices of a motor item with an emergency release and a radio unit, a cassette,
    // a spring handle and the opening-size ticks, all at once.
    RollChoices chosen;
    chosen.sideCT = u8("зліва");
    chosen.manualOverride = true;
    chosen.cardanSide = u8("на задній стінці короба");
    chosen.controlUnit = u8("RR07");
    chosen.rcQuantity = u8("3");
    chosen.cassetteColor = u8("коричневий");
    chosen.handle = true;
    chosen.addBox = true;
    const struct {
        const char* name;
        QString control;
        bool openingSize;
        const char* side;
        bool manualOverride;
        const char* cardanSide;
        const char* rcQuantity;
        const char* cassetteColor;
        bool handle;
        bool addBox;
    } cases[] = {
        {"motor", Motor, false, "зліва", true, "на задній стінці короба", "3", "білий", false, false},
        {"spring", Spring, false, "справа", false, "", "1", "білий", true, false},
        {"manual cassette", Manual, true, "зліва", false, "", "1", "коричневий", false, true},
    };
    for (const auto& c : cases) {
        RollState s;
        s.controlType = c.control;
        // The added box is shown only in the manual case because that is the one case with an
        // opening size. The control type has no part in it.
        s.rollDimensions = !c.openingSize;
        s.motor.text = u8("Nero 10");
        s.manualControl.text = Cassette;
        s.cardanTransmission.text = CardanLoop90; // as the chain chooses it
        s.choices = chosen;
        updateControlState(s);
        EXPECT_EQ(s.sideCT, u8(c.side)) << c.name;
        EXPECT_EQ(s.manualOverride, c.manualOverride) << c.name;
        EXPECT_EQ(s.cardanSide, u8(c.cardanSide)) << c.name;
        EXPECT_EQ(s.rcQuantity, u8(c.rcQuantity)) << c.name;
        EXPECT_EQ(s.cassetteColor, u8(c.cassetteColor)) << c.name;
        EXPECT_EQ(s.handle, c.handle) << c.name;
        EXPECT_EQ(s.addBox, c.addBox) << c.name;
        // updateControlState may change what is shown but not what was chosen. If it wrote the
        // start value back, the user's side would be lost after a moment on a spring.
        EXPECT_EQ(s.choices.sideCT, u8("зліва")) << c.name << ": the choice itself stays";
    }
}

TEST(RollControlState, WarningGoesOnceProfileAndControlTypeAreChosen) {
    const struct {
        const char* profile;
        bool controlTypeChosen;
        bool shown;
    } cases[] = {{"", false, true}, {"PA 39", false, true}, {"", true, true}, {"PA 39", true, false}};
    for (const auto& c : cases) {
        RollState s;
        // The chain always shows some profile, so the warning cannot go by the shown text. It
        // looks at choices.slat and needs both the profile and the control type to have been
        // chosen by the user.
        s.slat.text = u8("PA 39"); // what the chain picked
        s.choices.slat = u8(c.profile);
        s.choices.controlTypeChosen = c.controlTypeChosen;
        updateControlState(s);
        EXPECT_EQ(s.families.warningShown, c.shown) << c.profile << " " << c.controlTypeChosen;
    }
}

TEST(RollOpening, AddsBoxAndBottomSlatUntilTheBoxStays) {
    FakeRollCatalogue catalogue = chainCatalogue();
    // 1500 mm fit box 165; 1705 mm (41 slats) need box 180.
    catalogue.boxRows = {{u8("PA 39"), u8("40"), false, u8("165"), 40},
                         {u8("PA 39"), u8("40"), false, u8("180"), 45}};
    catalogue.boxColorLists.insert(u8("180"), u8s({"білий"}));
    catalogue.guideRows.push_back({u8("PA 39"), u8("180"), u8("білий"), u8("PP 53+")});
    RollState s = typed("1000", "1500");
    selectComponents(s, catalogue, true);
    ASSERT_EQ(s.box.text, u8("165"));
    s.rollDimensions = false;
    s.choices.addBox = s.choices.addBottomSlat = true;
    // The chain has to run after the ticks are set: it carries them from the choices to the shown
    // fields that the turn works with.
    selectComponents(s, catalogue, true); // the user's ticks
    EXPECT_EQ(openingToCurtain(s, catalogue, true), OpeningResult::Done);
    EXPECT_EQ(s.openingDimensions, u8("1000x1500"));
    EXPECT_EQ(s.box.text, u8("180"));
    // Each pass adds to the typed 1500, not to the result of the pass before. Adding onto 1705
    // would count the first box as well.
    EXPECT_EQ(s.height, u8("1720"));
    EXPECT_EQ(s.width, u8("1000"));
    EXPECT_FALSE(s.faults.contains(OpeningFault));
}

TEST(RollOpening, AddsTheGuidesToTheWidthAndKeepsTheFirstOpeningSize) {
    FakeRollCatalogue catalogue = chainCatalogue();
    RollState s = typed("1000", "1500");
    selectComponents(s, catalogue, true);
    // An opening size from an earlier turn. It must not be replaced by the present 1000x1500, nor
    // is it used for the sum: the width comes from 1000 + 2 x 53 = 1106, not from 900.
    s.openingDimensions = u8("900x1400");
    s.rollDimensions = false;
    s.choices.addGuides = true;
    selectComponents(s, catalogue, true);
    EXPECT_EQ(openingToCurtain(s, catalogue, true), OpeningResult::Done);
    EXPECT_EQ(s.width, u8("1106"));
    EXPECT_EQ(s.height, u8("1500"));
    EXPECT_EQ(s.openingDimensions, u8("900x1400"));
}

// The chain was not run, so the required components are empty and the turn stops before adding
// anything. The opening size is noted all the same, while the height stays as typed although the
// box is ticked.
TEST(RollOpening, RequiredInputMissingChangesNoSize) {
    FakeRollCatalogue catalogue = chainCatalogue();
    RollState s = typed("1000", "1500");
    s.addBox = true;
    EXPECT_EQ(openingToCurtain(s, catalogue, true), OpeningResult::RequiredMissing);
    EXPECT_EQ(s.openingDimensions, u8("1000x1500"));
    EXPECT_EQ(s.height, u8("1500"));
}

// 3040 - 75 = 2965 gives shaft 40 and guides of 20 mm. 3040 + 40 - 75 = 3005 then gives shaft 60
// and guides of 10 mm, and 3040 + 20 - 75 = 2985 leads back to shaft 40. No width satisfies
// itself, so without a limit on the passes the turn would not end.
TEST(RollOpening, StopsAfterItsPassesWhenTheComponentsAlternate) {
    // The guides move the width across the 3000 mm limit of shaft 40: shaft 40 takes box 165 and
    // a 20 mm guide, shaft 60 box 180 and a 10 mm guide, and back.
    FakeRollCatalogue catalogue = chainCatalogue();
    catalogue.boxRows = {{u8("PA 39"), u8("40"), false, u8("165"), 60},
                         {u8("PA 39"), u8("60"), false, u8("180"), 60}};
    catalogue.boxColorLists.insert(u8("180"), u8s({"білий"}));
    catalogue.guideRows = {{u8("PA 39"), u8("165"), u8("білий"), u8("PP 53+")},
                           {u8("PA 39"), u8("180"), u8("білий"), u8("PP 66+")}};
    catalogue.guideWidths = {{u8("PP 53+"), 20}, {u8("PP 66+"), 10}};
    RollState s = typed("3040", "1000");
    selectComponents(s, catalogue, true);
    ASSERT_EQ(s.box.text, u8("165"));
    s.rollDimensions = false;
    s.choices.addGuides = true;
    selectComponents(s, catalogue, true);
    // The last argument is the number of passes allowed. Running out of them is a failure with a
    // single fault line, not a result taken from whichever pass came last.
    EXPECT_EQ(openingToCurtain(s, catalogue, true, 6), OpeningResult::Failed);
    EXPECT_EQ(s.faults.count(OpeningFault), 1);
}

// The first run finds a box, so the required input is complete and the turn does start. The box is
// lost in the chain that the turn runs itself, which must end it as failed, because there is no
// box height left to add.
TEST(RollOpening, EmptyBoxListEndsTheTurn) {
    FakeRollCatalogue catalogue = chainCatalogue();
    RollState s = typed("1000", "1500");
    selectComponents(s, catalogue, true);
    catalogue.boxRows.clear(); // the next chain finds no box
    s.rollDimensions = false;
    s.choices.addBox = true;
    // Set by hand because no chain runs between the tick and the turn to carry the choice over to
    // the shown field.
    s.addBox = true; // as the window shows the tick
    EXPECT_EQ(openingToCurtain(s, catalogue, true), OpeningResult::Failed);
    EXPECT_TRUE(s.faults.contains(OpeningFault));
}
