// The door window's option lists and the refresh chain as rule code on a hand-built catalogue:
// brands, lift types of industrial doors, motors, fixed lists and defaults, default discounts,
// the faults of the list steps, and a chain that changes nothing when it runs again.
#include "garagedoors/GdLists.h"
#include "FakeGdCatalogue.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// A small catalogue: both brands' garage and industrial types, a few lift types, panels, colours,
// surfaces and motors.
FakeGdCatalogue catalogueOfBothBrands() {
    FakeGdCatalogue c;
    // Both brands get the same door types with the same numbers, so a result that differs by brand
    // comes from the list code and not from this data.
    c.doorTypeRows = {{Brevask, GarageDoor, 3500},
                      {Brevask, IndustrialDoor, 9000},
                      {Quelmo, GarageDoor, 3500},
                      {Quelmo, IndustrialDoor, 9000}};
    for (const QString& brand : {Brevask, Quelmo}) {
        for (const QString& type : {GarageDoor, IndustrialDoor}) {
            // The first number is the least headroom under manual control, the last one the least
            // headroom under the automatic. At a headroom of 210 the standard lift is therefore
            // offered by hand (210) but not with the automatic (260), while the low lift fits both
            // (100 and 130). Garage and industrial doors share these rows, so the stricter
            // industrial limits are not part of the data.
            c.liftRows.push_back({type, brand, u8("стандартний"), 210, 10000, 260});
            c.liftRows.push_back({type, brand, u8("низький"), 100, 10000, 130});
            c.liftRows.push_back({type, brand, u8("високий з верхнім розміщенням валу"), 600, 10000, 650});
            c.panelRows.push_back({type, brand, u8("S-Type: вузька вагонка")});
            c.panelRows.push_back({type, brand, u8("L-Type: широка вагонка")});
        }
        for (const char* panel : {"S-Type: вузька вагонка", "L-Type: широка вагонка"}) {
            // White comes with two structures and the RAL colour with a single other one, so no
            // structure fits both colours. A state that changes the colour has to change the
            // structure with it to stay on a catalogue row.
            c.panelColorRows.push_back({u8(panel), brand, u8("білий")});
            c.panelColorRows.push_back({u8(panel), brand, RalOfChoice});
            c.structureRows.push_back({u8(panel), brand, u8("білий"), u8("вудгрейн")});
            c.structureRows.push_back({u8(panel), brand, u8("білий"), u8("штукко")});
            c.structureRows.push_back({u8(panel), brand, RalOfChoice, u8("гладка")});
        }
    }
    // The order matters: the chain test expects the first entry to be filled in when the colour is
    // RalOfChoice and no RAL shade has been chosen.
    c.ral = u8s({"RAL 9016 транспортний білий", "RAL 7016 антрацитово-сірий"});
    // The last number is the motor's type. The first motor has type 1 and the other two type 2, so
    // a rule that asks for type 2 drops exactly the Nice Spin 6031.
    c.motorRows = {{u8("Nice Spin 6031"), 10, 2500, 400, 1},
                   {u8("Nice SU 2000"), 14, 3500, 0, 2},
                   {u8("GM-D-100"), 30, 6000, 0, 2}};
    // Weights are looked up by panel code and colour joined with a bar, in kg per metre of panel.
    // Only white has entries here, so a test that relies on a weight must use the white colour.
    c.panelWeights.insert(u8("PNL SWG 500|білий"), 13);
    c.panelWeights.insert(u8("PNL SWG 610|білий"), 13);
    return c;
}

// A complete manual garage door of 3000 x 2440 with four 500 panels. Its headroom of 300 admits
// the standard and the low lift of the catalogue above but not the high one, which starts at 600.
// Panel, colour, structure, profiles and discounts stay unset, so that the list steps have
// something to select.
GdFormState garageDoor(const char* brand = "Brevask") {
    GdFormState s;
    const struct {
        int slot;
        const char* text;
    } texts[] = {
        {DoorSlot::Width, "3000"},
        {DoorSlot::Height, "2440"},
        {DoorSlot::Headroom, "300"},
        {DoorSlot::Quantity, "1"},
        {DoorSlot::DoorType, "гаражні"},
        {DoorSlot::HeadroomType, "стандартний"},
        {DoorSlot::ControlType, "ручний"},
        {DoorSlot::LintelToTrack, "0"},
        {DoorSlot::Pitch, "0"},
        {DoorSlot::Panel1, "500"},
        {DoorSlot::Panel2, "500"},
        {DoorSlot::Panel3, "500"},
        {DoorSlot::Panel4, "500"},
    };
    for (const auto& t : texts)
        s.setText(t.slot, u8(t.text));
    s.setText(DoorSlot::Manufacturer, u8(brand));
    return s;
}

// Sets the mode alone. A test that needs controls marked as chosen by the user adds their names to
// user.setByHand itself.
ControlInputs inputsOf(const char* mode) {
    ControlInputs inputs;
    inputs.mode = u8(mode);
    return inputs;
}

// The first argument of manufacturers tells a supplier from a dealer. A supplier gets both brands
// even at 9000, while a dealer loses Quelmo one millimetre above 3500. A height that is no number
// throws instead of counting as 0.
TEST(GdListsTest, DealersOfferQuelmoOnlyUpToAHeightOf3500) {
    EXPECT_EQ(manufacturers(true, u8("9000")), QStringList({Brevask, Quelmo}));
    EXPECT_EQ(manufacturers(false, u8("3500")), QStringList({Brevask, Quelmo}));
    EXPECT_EQ(manufacturers(false, u8("3501")), QStringList({Brevask}));
    EXPECT_THROW(manufacturers(false, u8("35x0")), std::exception) << "a damaged stored height";

    // The same limit seen through the form: the state starts with a brand that its own height of
    // 3501 rules out, so refilling the list must also replace the selection. The editor writes the
    // new value to the state and records the control's new items in the changes.
    GdFormState s = garageDoor("Quelmo");
    s.supplier = false;
    s.setText(DoorSlot::Height, u8("3501"));
    FormChanges changes;
    FormEditor form(s, changes);
    fillManufacturers(form);
    EXPECT_EQ(s.brand(), Brevask) << "the current brand falls back to the first";
    EXPECT_EQ(changes.controls[u8("cbManufacturer")].items, std::optional<QStringList>(QStringList{Brevask}));
}

// Most rows come in pairs on either side of a limit, so moving a limit by one millimetre or one
// degree fails a named case. Headroom limits are inclusive from below; height, width and pitch
// limits are inclusive from above.
TEST(GdListsTest, IndustrialLiftTypesFollowHeadroomHeightWidthAndAngle) {
    struct Case {
        const char* name;
        const char* lift;
        int headroom, height, width, pitch;
        bool offered;
    };
    // For a vertical lift with the shaft on top the needed headroom grows with the door: 3300 +
    // 554 = 3854, and above 3300 the addition becomes 604, so 3301 needs 3905. The inclined
    // standard lift steps at the same height once the pitch reaches 40, from 518 to 568. Below a
    // pitch of 40 it is checked like the standard one.
    const Case cases[] = {
        {"standard at 436", "стандартний", 436, 5570, 3000, 0, true},
        {"standard at 435", "стандартний", 435, 5570, 3000, 0, false},
        {"standard above 5570 needs 518", "стандартний", 518, 5571, 3000, 0, true},
        {"standard above 5570 at 517", "стандартний", 517, 5571, 3000, 0, false},
        {"standard above 10000", "стандартний", 5000, 10001, 3000, 0, false},
        {"lowered, 4500 wide", "стандартний понижений", 300, 5000, 4500, 0, true},
        {"lowered, 4501 wide", "стандартний понижений", 300, 5000, 4501, 0, false},
        {"inclined under 40 as standard", "похилий", 436, 5570, 3000, 39, true},
        {"inclined at 40 needs 518", "похилий", 517, 3300, 3000, 40, false},
        {"inclined at 40 above 3300 needs 568", "похилий", 568, 3301, 3000, 40, true},
        {"low up to 4002", "низький", 200, 4002, 3000, 0, true},
        {"low above 4002 at 224", "низький", 224, 4003, 3000, 0, false},
        {"inclined low at 35", "похилий низький", 200, 4000, 3000, 35, true},
        {"inclined low at 36", "похилий низький", 200, 4000, 3000, 36, false},
        {"high lift up to 6645", "високий з нижнім розміщенням валу", 600, 6645, 3000, 0, true},
        {"high lift at 599", "високий з верхнім розміщенням валу", 599, 3000, 3000, 0, false},
        {"inclined high lift at 40 above 6000", "похилий високий з верхнім розміщенням валу", 600, 6001, 3000,
         40, false},
        {"inclined high lift at 39 above 6000", "похилий високий з нижнім розміщенням валу", 600, 6001, 3000,
         39, true},
        {"vertical top shaft, 3300 high at 3854", "вертикальний з верхнім розміщенням валу", 3854, 3300, 3000,
         0, true},
        {"vertical top shaft, 3300 high at 3853", "вертикальний з верхнім розміщенням валу", 3853, 3300, 3000,
         0, false},
        {"vertical top shaft, 3301 high at 3904", "вертикальний з верхнім розміщенням валу", 3904, 3301, 3000,
         0, false},
        {"vertical top shaft, 3301 high at 3905", "вертикальний з верхнім розміщенням валу", 3905, 3301, 3000,
         0, true},
        {"vertical top shaft above 6000", "вертикальний з верхнім розміщенням валу", 6701, 6001, 3000, 0,
         true},
        {"vertical bottom shaft", "вертикальний з нижнім розміщенням валу", 7300, 7000, 3000, 0, true},
        {"vertical bottom shaft above 7000", "вертикальний з нижнім розміщенням валу", 9000, 7001, 3000, 0,
         false},
        {"a name outside the table", "спіральний", 5000, 3000, 3000, 0, false},
    };
    // A lift name the rules do not know gives false and no exception, even with a generous
    // headroom of 5000, so an unknown catalogue row is left out of the list.
    for (const Case& c : cases)
        EXPECT_EQ(industrialLiftAllowed(u8(c.lift), c.headroom, c.height, c.width, c.pitch), c.offered)
            << c.name;
}

// Two filters act together here. The catalogue's headroom bound is picked by the control type, and
// industrial doors must pass their own limits as well.
TEST(GdListsTest, LiftTypesTakeTheBoundOfTheControlTypeAndTheRulesOfIndustrialDoors) {
    FakeGdCatalogue catalogue = catalogueOfBothBrands();
    struct Case {
        const char* name;
        const char* doorType;
        const char* control;
        const char* headroom;
        QStringList lifts;
    };
    // At 300 an industrial door meets the catalogue's 210 for the standard lift but not the 436 of
    // the industrial rule, so the low lift alone remains. The high lift is missing at 436 because
    // its catalogue bound is 600. With no control type even 120 offers the three types, as no
    // lower bound is applied.
    const Case cases[] = {
        {"manual at 210", "гаражні", "ручний", "210", u8s({"стандартний", "низький"})},
        {"automatic at 210", "гаражні", "автоматика", "210", u8s({"низький"})},
        {"another control type takes no lower bound", "гаражні", "", "120",
         u8s({"стандартний", "низький", "високий з верхнім розміщенням валу"})},
        {"an empty headroom counts as 0", "гаражні", "ручний", "", {}},
        {"industrial at 436", "промислові", "ручний", "436", u8s({"стандартний", "низький"})},
        {"industrial at 300", "промислові", "ручний", "300", u8s({"низький"})},
    };
    for (const Case& c : cases) {
        GdFormState s = garageDoor();
        s.setText(DoorSlot::DoorType, u8(c.doorType));
        s.setText(DoorSlot::ControlType, u8(c.control));
        s.setText(DoorSlot::Headroom, u8(c.headroom));
        // A height of 2500 stays far below 5570, where the standard industrial lift starts to need
        // 518, so the limit in force for it is 436.
        s.setText(DoorSlot::Height, u8("2500"));
        FormChanges changes;
        FormEditor form(s, changes);
        fillHeadroomTypes(form, catalogue);
        EXPECT_EQ(changes.controls[u8("cbHeadroomType")].items, std::optional<QStringList>(c.lifts))
            << c.name;
        // An empty headroom gives an empty list without a fault. A headroom that is text but no
        // number does add one, as the failing steps further down show.
        EXPECT_TRUE(changes.faults.isEmpty()) << c.name;
    }

    // For an unknown brand the box is refilled with an empty list, which differs from an unset
    // optional: unset items mean that the step left the control alone.
    GdFormState other = garageDoor("Інший");
    FormChanges changes;
    FormEditor form(other, changes);
    fillHeadroomTypes(form, catalogue);
    EXPECT_EQ(changes.controls[u8("cbHeadroomType")].items, std::optional<QStringList>(QStringList()))
        << "another brand gets no lift types";
}

// Two steps fail for different reasons, the door types because the catalogue is told to fail and
// the lift types because the headroom is no number. Neither exception leaves its step, so the
// steps after it still run.
TEST(GdListsTest, AFailingListStepAddsItsFaultAndTheOthersCarryOn) {
    FakeGdCatalogue catalogue = catalogueOfBothBrands();
    catalogue.failDoorTypes = true;
    GdFormState s = garageDoor();
    s.setText(DoorSlot::Headroom, u8("3x0"));
    FormChanges changes;
    FormEditor form(s, changes);
    fillGdTypes(form, catalogue);
    fillHeadroomTypes(form, catalogue);
    fillPanels(form, catalogue);
    // Faults are kept in the order of the steps. The panel step comes last and adds none, although
    // the door type has been emptied by then.
    EXPECT_EQ(changes.faults, QStringList({DoorTypesFault, LiftTypesFault}));
    // The state started with a door type and a lift type, so these checks show that a failed step
    // clears the old selection and does not leave a value that no list offers.
    EXPECT_TRUE(s.doorType().isEmpty()) << "an empty list selects nothing";
    EXPECT_TRUE(s.text(DoorSlot::HeadroomType).isEmpty());
}

// The list is narrowed by the size of the door and by the lift type, and the same step writes the
// area in square metres with a decimal comma and three digits: 3000 x 2950 gives 8,850.
TEST(GdListsTest, MotorsFollowTheAreaHeightAndLiftType) {
    FakeGdCatalogue catalogue = catalogueOfBothBrands();
    struct Case {
        const char* name;
        const char* width;
        const char* height;
        const char* lift;
        const char* headroom;
        // An unset value means that the box must not be refilled at all, which an empty list could
        // not express.
        std::optional<QStringList> motors;
        const char* area;
    };
    // At 3000 x 2950 the area of 8,85 is still below the first motor's 10, so it is the height
    // that rules this motor out. At a headroom of 1001 the high lift drops it by its type, yet the
    // low lift keeps it even at 1500. A width of two characters counts as still being typed, while
    // a height of three is used.
    const Case cases[] = {
        {"3000 x 2500", "3000", "2500", "стандартний", "300",
         u8s({"Nice Spin 6031", "Nice SU 2000", "GM-D-100"}), "7,500"},
        {"above the first motor's reach", "3000", "2950", "стандартний", "300",
         u8s({"Nice SU 2000", "GM-D-100"}), "8,850"},
        {"a high lift in a high headroom takes type 2", "3000", "2500", "високий з верхнім розміщенням валу",
         "1001", u8s({"Nice SU 2000", "GM-D-100"}), "7,500"},
        {"a low lift in a high headroom takes any", "3000", "2500", "низький", "1500",
         u8s({"Nice Spin 6031", "Nice SU 2000", "GM-D-100"}), "7,500"},
        {"a width of two characters refills nothing", "30", "2500", "стандартний", "300", std::nullopt,
         nullptr},
        {"a height of three characters is enough", "4000", "999", "стандартний", "300",
         u8s({"Nice Spin 6031", "Nice SU 2000", "GM-D-100"}), "3,996"},
    };
    for (const Case& c : cases) {
        GdFormState s = garageDoor();
        s.setText(DoorSlot::Width, u8(c.width));
        s.setText(DoorSlot::Height, u8(c.height));
        s.setText(DoorSlot::HeadroomType, u8(c.lift));
        s.setText(DoorSlot::Headroom, u8(c.headroom));
        FormChanges changes;
        FormEditor form(s, changes);
        fillMotors(form, catalogue);
        EXPECT_EQ(changes.controls[u8("cbMotor")].items, c.motors) << c.name;
        // The row that refills nothing has no expected area, and its null pointer must not reach
        // u8.
        if (c.area) {
            EXPECT_EQ(changes.controls[u8("edtGdSquare")].text, std::optional<QString>(u8(c.area))) << c.name;
        }
    }
}

TEST(GdListsTest, FixedListsFollowTheBrand) {
    // The second argument is the bottom profile. The comparison covers the order of the entries
    // too, which is the order the user sees in the box.
    EXPECT_EQ(bottomSeals(Brevask, u8("1031RES")), u8s({"1035", "1035F", "1035SR", "1035RES", "1039-52"}));
    EXPECT_EQ(bottomSeals(Quelmo, u8("1038BL")),
              u8s({"1035RES", "1035SR", "1035", "1035F", "1039-52", "1039", "3103"}));
    EXPECT_TRUE(bottomSeals(u8("Інший"), u8("1038")).isEmpty());
    // Tension springs where the door's cable sets reach: above 1750 mm up to 2500 mm.
    EXPECT_EQ(springTypes(Quelmo, GarageDoor, u8("1750")), u8s({"торсіон"}));
    EXPECT_EQ(springTypes(Quelmo, GarageDoor, u8("1751")), u8s({"торсіон", "розтяг"}));
    EXPECT_EQ(springTypes(Quelmo, GarageDoor, u8("2500")), u8s({"торсіон", "розтяг"}));
    EXPECT_EQ(springTypes(Quelmo, GarageDoor, u8("2501")), u8s({"торсіон"}));
    EXPECT_EQ(springTypes(Quelmo, GarageDoor, u8("2600")), u8s({"торсіон"}));
    // The height would allow tension springs here, so this check and the next one show that the
    // door type and the brand can each rule them out.
    EXPECT_EQ(springTypes(Quelmo, IndustrialDoor, u8("2500")), u8s({"торсіон"}));
    EXPECT_EQ(springTypes(u8("Інший"), GarageDoor, u8("2500")), u8s({"торсіон"}));
    // An unknown brand still gets the torsion spring as a spring type, but no cycle ratings and no
    // top profiles to go with it.
    EXPECT_TRUE(torsionSpringTypes(u8("Інший")).isEmpty());
    EXPECT_TRUE(topProfiles(u8("Інший")).isEmpty());
}

// In the mode "new" the chain picks profiles and seal by itself. The lighter-looking special case
// is the top profile 1038, which needs a Brevask garage door of at most 3000 without a low lift;
// the other rows change one of these conditions and get 1038BL.
TEST(GdListsTest, ANewItemTakesTheDefaultsOfItsBrand) {
    FakeGdCatalogue catalogue = catalogueOfBothBrands();
    struct Case {
        const char* name;
        const char* brand;
        const char* doorType;
        const char* height;
        const char* lift;
        const char* topProfile;
        const char* seal;
        const char* cycles;
    };
    const Case cases[] = {
        {"Brevask garage door", "Brevask", "гаражні", "2440", "стандартний", "1038", "1035",
         "20 тис. циклів"},
        {"Brevask garage door above 3000", "Brevask", "гаражні", "3001", "стандартний", "1038BL", "1035",
         "20 тис. циклів"},
        {"Brevask garage door with a low lift", "Brevask", "гаражні", "2440", "низький", "1038BL", "1035",
         "20 тис. циклів"},
        {"Brevask industrial door", "Brevask", "промислові", "2440", "низький", "1038BL", "1035",
         "20 тис. циклів"},
        {"Quelmo garage door", "Quelmo", "гаражні", "2440", "стандартний", "1038BL", "1035F",
         "15 тис. циклів"},
    };
    for (const Case& c : cases) {
        GdFormState s = garageDoor(c.brand);
        s.setText(DoorSlot::DoorType, u8(c.doorType));
        s.setText(DoorSlot::Height, u8(c.height));
        s.setText(DoorSlot::HeadroomType, u8(c.lift));
        // 700 lies above the three manual bounds of the catalogue (100, 210 and 600), so the lift
        // type named by a case is one that the door may have.
        s.setText(DoorSlot::Headroom, u8("700"));
        FormChanges changes;
        FormEditor form(s, changes);
        refreshLists(form, catalogue, inputsOf("new"), {});
        EXPECT_EQ(s.text(DoorSlot::TopProfile), u8(c.topProfile)) << c.name;
        EXPECT_EQ(s.text(DoorSlot::BottomSeal), u8(c.seal)) << c.name;
        EXPECT_EQ(s.text(DoorSlot::TorsionSpringType), u8(c.cycles)) << c.name;
        EXPECT_EQ(s.text(DoorSlot::BottomProfile), u8("1031RES")) << c.name;
    }

    // An edited item keeps what it stored.
    GdFormState stored = garageDoor("Quelmo");
    // These stored values differ from the Quelmo defaults checked above (1038BL, 1031RES and
    // 1035F), so a default written over one of them would show.
    stored.setText(DoorSlot::TopProfile, u8("1030L"));
    stored.setText(DoorSlot::BottomProfile, u8("1038"));
    stored.setText(DoorSlot::BottomSeal, u8("3103"));
    FormChanges changes;
    FormEditor form(stored, changes);
    ControlInputs edit = inputsOf("edit");
    edit.user.setByHand << u8("cbBottomProfile"); // as the window keeps a stored bottom profile
    refreshLists(form, catalogue, edit, {});
    EXPECT_EQ(stored.text(DoorSlot::TopProfile), u8("1030L"));
    EXPECT_EQ(stored.text(DoorSlot::BottomSeal), u8("3103"));
    // Asking with count leaves the map as it is, whereas the index operator would add an entry for
    // the missing control.
    EXPECT_FALSE(changes.controls.count(u8("cbBottomSeal")))
        << "the bottom lists are refilled for new items only";
}

// Brand and door type decide which stored text becomes the panel discount. The texts may use a
// comma or a point, and the result is a whole percent: 7,6 becomes 8 and 9.4 becomes 9.
TEST(GdListsTest, DefaultDiscountsOfTheBrandAndDoorTypeRoundedToWholePercent) {
    struct Case {
        const char* name;
        const char* brand;
        const char* doorType;
        // The order of the five texts is Brevask garage doors, Quelmo, Brevask industrial doors,
        // the additional discount and the motor discount. In the first case 2 therefore lands in
        // DiscountAdd and 4 in MotorDiscount.
        DefaultDiscounts stored;
        const char* panel;
        const char* motor;
        const char* add;
    };
    // Halves are rounded to the even neighbour, so 2,5 gives 2 and 3,5 gives 4. Rounding halves up
    // would fail the first of these and still pass the second.
    const Case cases[] = {
        {"Brevask garage door",
         "Brevask",
         "гаражні",
         {u8("7,6"), u8("3"), u8("9"), u8("2"), u8("4")},
         "8",
         "4",
         "2"},
        {"a missing Brevask value empties the box",
         "Brevask",
         "гаражні",
         {QString(), u8("3"), u8("9"), {}, {}},
         "",
         "",
         ""},
        {"Brevask industrial door",
         "Brevask",
         "промислові",
         {u8("7"), u8("3"), u8("9.4"), {}, {}},
         "9",
         "",
         ""},
        {"Quelmo of any door type",
         "Quelmo",
         "промислові",
         {u8("7"), u8("2,5"), u8("9"), {}, {}},
         "2",
         "",
         ""},
        {"an exact half goes to the even neighbour",
         "Quelmo",
         "гаражні",
         {{}, u8("3,5"), {}, {}, {}},
         "4",
         "",
         ""},
        {"another brand keeps the panel discount",
         "Інший",
         "гаражні",
         {u8("7"), u8("3"), u8("9"), {}, {}},
         "15",
         "",
         ""},
    };
    for (const Case& c : cases) {
        GdFormState s = garageDoor(c.brand);
        s.setText(DoorSlot::DoorType, u8(c.doorType));
        // The old discount of 15 tells two outcomes apart: a known brand with a missing value
        // empties the box, while an unknown brand leaves the 15 standing.
        s.setText(DoorSlot::PanelDiscount, u8("15"));
        FormChanges changes;
        FormEditor form(s, changes);
        loadDefaultDiscounts(form, c.stored);
        EXPECT_EQ(s.text(DoorSlot::PanelDiscount), u8(c.panel)) << c.name;
        EXPECT_EQ(s.text(DoorSlot::MotorDiscount), u8(c.motor)) << c.name;
        EXPECT_EQ(s.text(DoorSlot::DiscountAdd), u8(c.add)) << c.name;
    }
    GdFormState s = garageDoor();
    FormChanges changes;
    FormEditor form(s, changes);
    // Called directly, a text that is no number throws and is not turned into a fault in the
    // changes, so the caller has to be ready for the exception.
    EXPECT_THROW(loadDefaultDiscounts(form, {u8("seven"), {}, {}, {}, {}}), std::exception);
}

TEST(GdListsTest, TheChainRunsOnlyOnceTheSizesAreThere) {
    GdFormState s = garageDoor();
    EXPECT_TRUE(chainMayRun(s));
    s.setText(DoorSlot::Width, u8("123"));
    EXPECT_FALSE(chainMayRun(s));
    // Starting again from the full door leaves the headroom as the one unfinished value. Otherwise
    // the short width would still stop the chain and hide the result.
    s = garageDoor();
    s.setText(DoorSlot::Headroom, u8("3"));
    EXPECT_FALSE(chainMayRun(s));
}

// Three passes over one state: the first fills the defaults, the second runs after the user's
// choices and settles what depends on them, and the third must leave the state exactly as the
// second did.
TEST(GdListsTest, RunningTheChainAgainChangesNothingTheUserChose) {
    FakeGdCatalogue catalogue = catalogueOfBothBrands();
    GdFormState s = garageDoor("Quelmo");
    ControlInputs inputs = inputsOf("new");
    FormChanges first;
    {
        // Each pass has its own editor and its own record of changes, and the block ends the
        // editor before the state is altered directly.
        FormEditor form(s, first);
        refreshLists(form, catalogue, inputs, {u8("5"), u8("6"), u8("7"), u8("1"), u8("2")});
        fillDrumList(form, catalogue);
    }
    EXPECT_EQ(s.doorType(), GarageDoor);
    // Nothing was selected before, so the first catalogue row wins, and the structure is the first
    // one listed for white.
    EXPECT_EQ(s.text(DoorSlot::Panel), u8("S-Type: вузька вагонка"));
    EXPECT_EQ(s.text(DoorSlot::PanelStructure), u8("вудгрейн"));
    EXPECT_EQ(s.text(DoorSlot::PanelDiscount), u8("6"));

    // The user's own choices.
    s.setText(DoorSlot::Panel, u8("L-Type: широка вагонка"));
    // The smooth structure set next is the one the catalogue lists for this colour, so the pair is
    // valid and refilling the lists has no reason to replace it.
    s.setText(DoorSlot::PanelColor, RalOfChoice);
    s.setText(DoorSlot::PanelStructure, u8("гладка"));
    s.setText(DoorSlot::HeadroomType, u8("низький"));
    s.setText(DoorSlot::TopProfile, u8("1030L"));
    s.setText(DoorSlot::PanelDiscount, u8("12"));
    // This choice and the low lift are not marked as set by hand. They survive because they are
    // still offered: a Quelmo garage door of 2440 lies between 1750 and 2500, and the headroom of
    // 300 exceeds the low lift's 100.
    s.setText(DoorSlot::SpringType, u8("розтяг"));
    // The mode is still "new", where the chain supplies defaults. The marks let the user's 1030L
    // and 12 stand against the brand's 1038BL and the stored discount of 6.
    inputs.user.setByHand = u8s({"cbTopProfile", "edtPanelDiscount"});
    FormChanges second;
    {
        FormEditor form(s, second);
        refreshLists(form, catalogue, inputs, {u8("5"), u8("6"), u8("7"), u8("1"), u8("2")});
        fillDrumList(form, catalogue);
    }
    // The copy is taken after the second pass because that pass may still fill in dependent
    // values, such as the RAL shade that the user never picked.
    const GdFormState chosen = s;
    FormChanges third;
    {
        FormEditor form(s, third);
        refreshLists(form, catalogue, inputs, {u8("5"), u8("6"), u8("7"), u8("1"), u8("2")});
        fillDrumList(form, catalogue);
    }
    // Slots are numbered from 1 up to and including Count. Comparing them one by one names the
    // slot that changed; the checks after the loop make sure that the settled values are also the
    // chosen ones.
    for (int slot = 1; slot <= DoorSlot::Count; ++slot)
        EXPECT_EQ(s.text(slot), chosen.text(slot)) << "slot " << slot;
    EXPECT_EQ(s.text(DoorSlot::Panel), u8("L-Type: широка вагонка"));
    EXPECT_EQ(s.text(DoorSlot::PanelColorRal), u8("RAL 9016 транспортний білий"));
    EXPECT_EQ(s.text(DoorSlot::TopProfile), u8("1030L"));
    EXPECT_EQ(s.text(DoorSlot::PanelDiscount), u8("12"));
    EXPECT_EQ(s.text(DoorSlot::SpringType), u8("розтяг"));
}

TEST(GdListsTest, AHeavierPanelSetGivesUpADrumItsWeightExceeds) {
    FakeGdCatalogue catalogue = catalogueOfBothBrands();
    GdFormState s = garageDoor();
    // The panel weight depends on panel type and colour, which garageDoor leaves unset, so they
    // have to be there before the drum list can be worked out.
    s.setText(DoorSlot::Panel, u8("S-Type: вузька вагонка"));
    s.setText(DoorSlot::PanelColor, u8("білий"));
    s.setText(DoorSlot::PanelStructure, u8("вудгрейн"));
    s.setText(DoorSlot::Drum, u8("FF05NL8"));
    FormChanges changes;
    FormEditor form(s, changes);
    fillDrumList(form, catalogue); // 3028 mm x 4 panels x 13 kg/m = 157.5 kg
    EXPECT_EQ(s.text(DoorSlot::Drum), u8("FF05NL8"));
    EXPECT_EQ(changes.controls[u8("cbDrum")].items,
              std::optional<QStringList>(u8s({"FF05NL8", "FF05NL12", "FFNL10"})));

    s.setText(DoorSlot::Panel1, u8("610")); // 3028 x 4 x 13 kg/m again, plus the taller panel's kit
    // This replaces the weight of 13 set by the catalogue helper. The 172.6 kg exceed the 163 kg
    // of the selected drum, so the selection moves to the next one in the list.
    catalogue.panelWeights.insert(u8("PNL SWG 610|білий"), 18); // 3028 x (3 x 13 + 18) = 172.6 kg
    fillDrumList(form, catalogue);
    EXPECT_EQ(s.text(DoorSlot::Drum), u8("FF05NL12")) << "FF05NL8 carries 163 kg at most";

    s.setText(DoorSlot::Width, u8("30"));
    // A new record is needed here, since the earlier one already holds an entry for the drum box
    // from the two runs before.
    FormChanges none;
    FormEditor shortForm(s, none);
    fillDrumList(shortForm, catalogue);
    EXPECT_FALSE(none.controls.count(u8("cbDrum"))) << "a width of two characters leaves the list";
}

} // namespace
