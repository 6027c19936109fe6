// The door window's dependent controls as rule code: what brand, door type, lift type, control
// type and the options do to the other controls, the shaft that a chain hoist or a motor forces,
// the pass-door, panoramic-section, high-lift and RAL rules, and the choice of a spring entry.
#include "garagedoors/GdControls.h"
#include "FakeGdCatalogue.h"
#include "garagedoors/GdLists.h"
#include "garagedoors/GdPanels.h"
#include "garagedoors/GdSlotTable.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>
#include <map>

using namespace gd;

namespace {

// Builds a form with five panels and all options off. The order of the steps matters, as later
// writes replace what the first loop put into a slot.
GdFormState door(const char* brand, const char* doorType, const char* lift = "стандартний") {
    GdFormState s;
    // Slots count from 1. A slot that nothing below writes keeps the text "false", even when it
    // holds a text or a list choice, so a test that needs such a slot empty must clear it.
    for (int slot = 1; slot <= DoorSlot::Count; ++slot)
        s.setText(slot, orders::SlotFalse);
    // Several texts are chosen so that a rule's work shows. The pitch of 15, 3 struts and 4 angle
    // brackets are not zero though their options are off, and the bottom profile 1038 is neither
    // the 1031RES nor the 1038BL that the rules put in.
    const struct {
        int slot;
        const char* text;
    } texts[] = {
        {DoorSlot::Width, "3000"},
        {DoorSlot::Height, "2500"},
        {DoorSlot::Headroom, "400"},
        {DoorSlot::ControlType, "ручний"},
        {DoorSlot::LintelToTrack, "0"},
        {DoorSlot::Pitch, "15"},
        {DoorSlot::PanelColor, "білий"},
        {DoorSlot::BottomProfile, "1038"},
        {DoorSlot::Panel1, "500"},
        {DoorSlot::Panel2, "610"},
        {DoorSlot::Panel3, "610"},
        {DoorSlot::Panel4, "610"},
        {DoorSlot::Panel5, "610"},
        {DoorSlot::StrutQuantity, "3"},
        {DoorSlot::AngleBracketsQuantity, "4"},
    };
    // The table holds UTF-8 literals; u8 turns them into the strings the slots take.
    for (const auto& t : texts)
        s.setText(t.slot, u8(t.text));
    // The panel type slots must be consecutive for this loop. Without it each would hold "false",
    // a text that is neither empty nor a panel type.
    for (int slot = DoorSlot::PanelType1; slot <= DoorSlot::PanelType15; ++slot)
        s.setText(slot, QString());
    // Places count from 1 and the array from 0, so place 6 is element 5. Clearing these slots is
    // what leaves the door with panels 1 to 5; a leftover "false" would stand where a height
    // belongs.
    for (int place = 6; place <= PanelPlaces; ++place)
        s.setText(PanelPlaceSlots[place - 1], QString()); // five panels

    // The three arguments are not in the table above, so these writes are what replaces the
    // "false" in their slots.
    s.setText(DoorSlot::Manufacturer, u8(brand));
    s.setText(DoorSlot::DoorType, u8(doorType));
    s.setText(DoorSlot::HeadroomType, u8(lift));
    return s;
}

// The mode decides whether rules for a fresh door apply: "new" ticks the C profile of a Quelmo
// door, "edit" leaves it as it is. The user's own choices start empty, so whatever appears in the
// form comes from the rules or from the test's setup.
ControlInputs inputs(const char* mode = "edit") {
    ControlInputs in;
    in.mode = u8(mode);
    return in;
}

// The rules run on s; the changes they recorded.
FormChanges rulesOn(GdFormState& s, const ControlInputs& in = inputs()) {
    // The form s is changed in place while the record of changes starts afresh. A second call on
    // the same s therefore sees the results of the first, but its returned changes tell of the
    // second run alone.
    FakeGdCatalogue catalogue;
    // The order counts: white comes first and is the entry a RAL list falls back to when its slot
    // holds no colour from the list.
    catalogue.ral = u8s({"RAL 9016 транспортний білий", "RAL 9005 чорний"});
    FormChanges changes;
    FormEditor form(s, changes);
    updateControls(form, catalogue, in);
    return changes;
}

std::optional<bool> enabled(FormChanges& c, const char* control) {
    // The optional is returned whole. Comparing it with optional(false) fails when the rules
    // recorded nothing for the control, so a control they passed over does not count as disabled.
    return c.controls[u8(control)].enabled;
}

// Runs the rules on the four pairs of brand and door type with all eight options ticked
// beforehand, so that an option found unticked was unticked by the rules.
TEST(GdControlsTest, BrandAndDoorTypeSetTheOptions) {
    enum Tri { Keep, On, OffUnticked };
    // One row is one option. Both brands' industrial doors share the third expectation, which is
    // why four columns are checked against three values.
    struct Row {
        const char* control;
        Tri brevaskGarage, quelmoGarage, industrial; // either brand's industrial door
    };
    const Row rows[] = {
        {"cbxInternalBolt", OffUnticked, On, OffUnticked},
        {"cbxTandemRollers", On, OffUnticked, OffUnticked},
        {"cbxAntiRust", On, OffUnticked, On},
        {"cbxAntiJack", OffUnticked, OffUnticked, On},
        {"cbxSpringBumper", On, On, OffUnticked},
        {"cbxTopBottomProfileColor", OffUnticked, OffUnticked, On},
        {"cbxHandle", On, On, OffUnticked},
        {"cbxPacking", OffUnticked, OffUnticked, OffUnticked},
    };
    const struct {
        const char* brand;
        const char* type;
    } columns[] = {
        {"Brevask", "гаражні"}, {"Quelmo", "гаражні"}, {"Brevask", "промислові"}, {"Quelmo", "промислові"}};
    for (int column = 0; column < 4; ++column) {
        GdFormState s = door(columns[column].brand, columns[column].type);
        // Packing is ticked through its slot, the other seven by control name. Together they cover
        // the eight rows of the table.
        s.setTicked(DoorSlot::Packing, true);
        for (const char* ticked : {"cbxInternalBolt", "cbxTandemRollers", "cbxAntiRust", "cbxAntiJack",
                                   "cbxSpringBumper", "cbxTopBottomProfileColor", "cbxHandle"}) {
            // Ticking records changes too. They go to a throwaway record so that c below holds
            // just what the rules did.
            FormChanges scratch;
            FormEditor(s, scratch).tick(ticked, true);
        }
        FormChanges c = rulesOn(s);
        for (const Row& row : rows) {
            // Column 0 is the Brevask garage door, 1 the Quelmo one, and 2 and 3 both read the
            // industrial value. The order of the columns table must stay in step with this choice.
            const Tri want = column == 0   ? row.brevaskGarage
                             : column == 1 ? row.quelmoGarage
                                           : row.industrial;
            const std::string where =
                std::string(row.control) + " of " + columns[column].brand + " " + columns[column].type;
            // On asks for an enabled control. OffUnticked asks for a disabled one and, below, for
            // a recorded untick as well: a disabled box that stayed ticked would still count in
            // the order.
            EXPECT_EQ(enabled(c, row.control), std::optional<bool>(want == On)) << where;
            if (want == OffUnticked) {
                EXPECT_EQ(c.controls[u8(row.control)].checked, std::optional<bool>(false)) << where;
            }
        }
    }
    // The door comes with a pitch of 15, so the 0 read back was written by the rules.
    GdFormState garage = door("Brevask", "гаражні");
    FormChanges c = rulesOn(garage);
    EXPECT_EQ(garage.text(DoorSlot::Pitch), u8("0")) << "garage doors have no guide angle";
    EXPECT_EQ(enabled(c, "cbPitch"), std::optional<bool>(false));

    GdFormState quelmo = door("Quelmo", "гаражні");
    // Checked before the run, so that the tick found afterwards is known to come from the rules in
    // "new" mode.
    EXPECT_FALSE(quelmo.ticked(DoorSlot::CProfile));
    rulesOn(quelmo, inputs("new"));
    EXPECT_TRUE(quelmo.ticked(DoorSlot::CProfile)) << "a new Quelmo garage door gets the C profile";
    GdFormState edited = door("Quelmo", "гаражні");
    rulesOn(edited);
    EXPECT_FALSE(edited.ticked(DoorSlot::CProfile)) << "an edited one keeps its choice";
}

TEST(GdControlsTest, AQuelmoIndustrialDoorOffersWhatItsBuilderReadsWhateverDoorCameBefore) {
    // The options a Quelmo garage door left ticked: the industrial door's own rules decide.
    GdFormState s = door("Quelmo", "промислові");
    // These are set straight in the slots, as if left over from a garage door. The rules must
    // clear three of them and leave the C profile alone.
    for (const int slot :
         {DoorSlot::InternalBolt, DoorSlot::TandemRollers, DoorSlot::SpringBumper, DoorSlot::CProfile})
        s.setTicked(slot, true);
    FormChanges c = rulesOn(s);
    for (const char* off : {"cbxInternalBolt", "cbxTandemRollers", "cbxSpringBumper", "cbxHandle"}) {
        EXPECT_EQ(enabled(c, off), std::optional<bool>(false)) << off;
        // The loop names controls; slotOfControl finds the slot behind each, so the stored tick is
        // checked along with the control's state.
        EXPECT_FALSE(s.ticked(slotOfControl(off))) << off;
    }
    EXPECT_EQ(enabled(c, "cbxCprofile"), std::optional<bool>(true)) << "its fasteners count the C-profile";
    EXPECT_TRUE(s.ticked(DoorSlot::CProfile)) << "as the user set it";
    // In "edit" mode the tick above was left as found. Here it is removed and the mode is "new",
    // so the rules themselves must set it again.
    s.setTicked(DoorSlot::CProfile, false);
    rulesOn(s, inputs("new"));
    EXPECT_TRUE(s.ticked(DoorSlot::CProfile)) << "a new Quelmo door of either type gets the C-profile";
    EXPECT_EQ(enabled(c, "cbDrum"), std::optional<bool>(true)) << "the brand's own rules still apply";
    EXPECT_EQ(enabled(c, "cbxWinch"), std::optional<bool>(true));
}

// A tick the rules force is kept apart from one the user made. The same form passes the size
// limit, drops below it and is then run with a tick of the user's own.
TEST(GdControlsTest, ATickALargeIndustrialDoorForcedGivesWayToTheUsersOwn) {
    for (const char* brand : {"Brevask", "Quelmo"}) {
        GdFormState s = door(brand, "промислові");
        s.setText(DoorSlot::Width, u8("4000")); // 4000 x 3000 = 12 m2
        s.setText(DoorSlot::Height, u8("3000"));
        FormChanges c = rulesOn(s);
        EXPECT_TRUE(s.ticked(DoorSlot::CableBreakDevice)) << brand;
        EXPECT_EQ(enabled(c, "cbxCableBreakDevice"), std::optional<bool>(false)) << brand;
        // 3999 x 3000 is 11.997 m2, just under the limit. The slot still holds the forced tick
        // from the run before, and since the inputs name no tick by the user, the rules must take
        // it back.
        s.setText(DoorSlot::Width, u8("3999"));
        c = rulesOn(s);
        EXPECT_FALSE(s.ticked(DoorSlot::CableBreakDevice)) << brand << ": the user never ticked it";
        EXPECT_EQ(enabled(c, "cbxCableBreakDevice"), std::optional<bool>(true)) << brand;
        // The user's ticks are keyed by control name. With this entry the same door, still under
        // 12 m2, ends up ticked, which shows that the result depends on the inputs and not on the
        // last run.
        ControlInputs ticked = inputs();
        ticked.user.ticks[u8("cbxCableBreakDevice")] = true;
        rulesOn(s, ticked);
        EXPECT_TRUE(s.ticked(DoorSlot::CableBreakDevice)) << brand << ": the user's own tick";
    }
}

// Either cause, the hoist or the motor, ticks the shaft option and locks its box. Each is tried
// with the other absent.
TEST(GdControlsTest, AChainHoistOrAType2MotorForcesTheLengthenedShaft) {
    GdFormState s = door("Brevask", "гаражні");
    ControlInputs in = inputs();
    s.setTicked(DoorSlot::Winch, true);
    FormChanges c = rulesOn(s, in);
    EXPECT_EQ(enabled(c, "cbxLengthenTheShaft"), std::optional<bool>(false));
    EXPECT_TRUE(s.ticked(DoorSlot::LengthenShaft));

    // Unticking the hoist frees the box: the forced tick was not the user's.
    s.setTicked(DoorSlot::Winch, false);
    c = rulesOn(s, in);
    EXPECT_EQ(enabled(c, "cbxLengthenTheShaft"), std::optional<bool>(true));
    EXPECT_FALSE(s.ticked(DoorSlot::LengthenShaft));

    // Nothing forces the shaft here, as the hoist is off. The tick can come from the user's entry
    // alone.
    in.user.ticks[u8("cbxLengthenTheShaft")] = true;
    rulesOn(s, in);
    EXPECT_TRUE(s.ticked(DoorSlot::LengthenShaft)) << "the user's own choice";

    // The user's tick is cleared first, and the hoist is still off, so the shaft ticked below is
    // the motor's doing.
    in.user.ticks.clear();
    in.motorNeedsLongShaft = true;
    c = rulesOn(s, in);
    EXPECT_EQ(enabled(c, "cbxLengthenTheShaft"), std::optional<bool>(false));
    EXPECT_TRUE(s.ticked(DoorSlot::LengthenShaft));

    // The low lift is tested with the hoist already ticked: the rules must both lock the box and
    // remove the tick, so a door changed from the standard lift does not keep its hoist.
    GdFormState low = door("Brevask", "гаражні", "низький");
    low.setTicked(DoorSlot::Winch, true);
    c = rulesOn(low);
    EXPECT_EQ(enabled(c, "cbxWinch"), std::optional<bool>(false)) << "a chain hoist needs the standard lift";
    EXPECT_FALSE(low.ticked(DoorSlot::Winch));
}

TEST(GdControlsTest, ControlTypeEnablesTheMotorAndTheRemotes) {
    GdFormState s = door("Brevask", "гаражні");
    // A manual door starts with the override ticked, so the check below proves that the rules
    // clear it and do not merely disable it.
    s.setTicked(DoorSlot::ManualOverride, true);
    FormChanges c = rulesOn(s);
    EXPECT_EQ(enabled(c, "cbMotor"), std::optional<bool>(false));
    EXPECT_FALSE(s.ticked(DoorSlot::ManualOverride));
    EXPECT_EQ(enabled(c, "cbSideCT"), std::optional<bool>(true));
    EXPECT_EQ(enabled(c, "edtRemoteQuantity"), std::optional<bool>(false));

    // The control side stays open on a manual door. On an automatic one it depends on the lock, so
    // the same form is run without and then with the lock.
    s.setText(DoorSlot::ControlType, Automatic);
    c = rulesOn(s);
    EXPECT_EQ(enabled(c, "cbMotor"), std::optional<bool>(true));
    EXPECT_EQ(enabled(c, "lblRemoteQuantity"), std::optional<bool>(true));
    EXPECT_EQ(enabled(c, "cbSideCT"), std::optional<bool>(false)) << "without a lock";
    s.setTicked(DoorSlot::Lock, true);
    c = rulesOn(s);
    EXPECT_EQ(enabled(c, "cbSideCT"), std::optional<bool>(true));
}

// Follows one door through a pass door, a width beyond the warranty limit and the removal of the
// pass door. The first width, 3000, gives no fault; 5001 gives one.
TEST(GdControlsTest, APassDoorTakesTheTallBottomProfileAndWarnsAbove5000) {
    GdFormState s = door("Brevask", "гаражні");
    s.setTicked(DoorSlot::PassDoor, true);
    FormChanges c = rulesOn(s);
    EXPECT_EQ(s.text(DoorSlot::BottomProfile), u8("1038BL"));
    // The list is compared as a whole, so the order of the two kinds counts as well as their
    // texts.
    EXPECT_EQ(
        c.controls[u8("cbPassdoorType")].items,
        std::optional<QStringList>(u8s({"Дверцята з порогом 120мм", "Дверцята з низьким порогом 30мм"})));
    EXPECT_TRUE(c.faults.isEmpty());
    s.setText(DoorSlot::Width, u8("5001"));
    c = rulesOn(s);
    EXPECT_EQ(c.faults, QStringList{PassDoorWarrantyWarning});
    // The form is unchanged, yet the warning must come again. Each run has its own record, so the
    // list holds one warning and not two.
    c = rulesOn(s);
    EXPECT_EQ(c.faults, QStringList{PassDoorWarrantyWarning}) << "each time the rules run";

    s.setTicked(DoorSlot::PassDoor, false);
    // A colour for the pass door's profile means nothing without a pass door. It is ticked here so
    // that the rules have something to clear.
    s.setTicked(DoorSlot::PassDoorProfileOwnColor, true);
    c = rulesOn(s);
    // The profile does not return to the 1038 the door was built with, because no pick by the user
    // was handed in. The fall-back is 1031RES.
    EXPECT_EQ(s.text(DoorSlot::BottomProfile), u8("1031RES"));
    EXPECT_FALSE(s.ticked(DoorSlot::PassDoorProfileOwnColor));
    EXPECT_EQ(c.controls[u8("cbPassdoorType")].items, std::optional<QStringList>(QStringList()));
}

TEST(GdControlsTest, OptionListsKeepTheirChoiceAndQuantitiesResetWhenUnticked) {
    GdFormState s = door("Brevask", "гаражні");
    // The grill has a type chosen before the run. The window has none, its slot holding the
    // "false" from door(), so one option tests keeping a choice and the other the fall-back to the
    // first entry.
    s.setTicked(DoorSlot::VentilationGrill, true);
    s.setText(DoorSlot::VentilationGrillType, u8("Решітка регульована 344x138, чорна"));
    s.setTicked(DoorSlot::Window, true);
    FormChanges c = rulesOn(s);
    // An unrelated tick makes the rules fill the lists again. The grill type must survive that
    // second filling.
    s.setTicked(DoorSlot::AntiRust, true); // another option
    c = rulesOn(s);
    EXPECT_EQ(s.text(DoorSlot::VentilationGrillType), u8("Решітка регульована 344x138, чорна"));
    EXPECT_EQ(s.text(DoorSlot::WindowType), u8("Вікно прямокутне 633х334, чорне")) << "the first window";
    // door() gave 3 struts and 4 angle brackets with both options unticked, so these zeros come
    // from the rules.
    EXPECT_EQ(s.text(DoorSlot::StrutQuantity), u8("0")) << "no struts";
    EXPECT_EQ(s.text(DoorSlot::AngleBracketsQuantity), u8("0")) << "no angle brackets";

    s.setTicked(DoorSlot::VentilationGrill, false);
    s.setTicked(DoorSlot::Window, false);
    s.setText(DoorSlot::WindowQuantity, u8("1"));
    s.setText(DoorSlot::VentilationGrillQuantity, u8("1"));
    ControlInputs picked = inputs();
    // Names the controls the user filled in himself. The window's type and quantity are left out
    // on purpose, to be cleared while the grill's values stay.
    picked.user.setByHand << u8("cbVentilationGrillType") << u8("edtVentilationGrillQuantity");
    // A copy, because the same starting form is run twice: here with the user's entries named, and
    // at the end of the test without them.
    GdFormState unticked = s;
    c = rulesOn(unticked, picked);
    EXPECT_EQ(enabled(c, "cbVentilationGrillType"), std::optional<bool>(false));
    EXPECT_EQ(unticked.text(DoorSlot::VentilationGrillType), u8("Решітка регульована 344x138, чорна"))
        << "the grill type the user picked stays";
    EXPECT_EQ(unticked.text(DoorSlot::VentilationGrillQuantity), u8("1")) << "so does his count";
    EXPECT_TRUE(unticked.text(DoorSlot::WindowType).isEmpty()) << "the window list is emptied";
    EXPECT_TRUE(unticked.text(DoorSlot::WindowQuantity).isEmpty()) << "one window was offered, not typed";
    // The same form without those names: the grill type and count are now treated like the
    // window's and emptied.
    rulesOn(s);
    EXPECT_TRUE(s.text(DoorSlot::VentilationGrillType).isEmpty()) << "a grill type offered, not picked";
    EXPECT_TRUE(s.text(DoorSlot::VentilationGrillQuantity).isEmpty());
}

// Walks one door through its warnings, from both end panels being panoramic down to none, then
// switches the option off, turns the user into a dealer and ends with a door of the largest panel
// count.
TEST(GdControlsTest, PanoramicSectionsOfferKindsAboveTheBottomPanelAndWarnOfTheirHeights) {
    GdFormState s = door("Brevask", "гаражні");
    s.setTicked(DoorSlot::AlumSection, true);
    s.setText(DoorSlot::Panel5, u8("610"));
    // With five panels the fifth is the bottom one and the first the top one. Both being panoramic
    // calls for both halves of the warning.
    s.setText(DoorSlot::PanelType5, AlumPanelType);
    s.setText(DoorSlot::PanelType1, AlumPanelType);
    ControlInputs in = inputs(); // panels 1 to 5: places 1 to 6 open, 7 the first closed
    FormChanges c = rulesOn(s, in);
    for (int n = 1; n <= 15; ++n) {
        // All fifteen lists are checked, so both sides of the limit are covered: 1 to 5 must be
        // shown, 6 to 15 recorded as hidden.
        const QString kind = QStringLiteral("cbPanelType%1").arg(n);
        EXPECT_EQ(c.controls[kind].visible, std::optional<bool>(n <= 5)) << n;
    }
    // The bottom height comes first, 634 mm, then the top one, 476 mm, parted by a comma, a space
    // and a carriage return. The text is stored in a slot, so it must match to the character.
    EXPECT_EQ(
        s.text(DoorSlot::AlumSectionWarning),
        u8("Висота нижньої панорамної секції без зуба - 634 мм, \rвисота верхньої панорамної секції без "
           "зуба - 476 мм"));
    EXPECT_EQ(c.controls[u8("cbAlumSectionWindowGlassType")].items,
              std::optional<QStringList>(u8s({"3-15-3", "2-17-2"})));

    // Taking the kinds away one at a time shows that each half of the warning depends on its own
    // panel.
    s.setText(DoorSlot::PanelType1, QString());
    rulesOn(s, in);
    EXPECT_EQ(s.text(DoorSlot::AlumSectionWarning), u8("Висота нижньої панорамної секції без зуба - 634 мм"));
    s.setText(DoorSlot::PanelType5, QString());
    rulesOn(s, in);
    EXPECT_TRUE(s.text(DoorSlot::AlumSectionWarning).isEmpty());

    s.setTicked(DoorSlot::AlumSection, false);
    // A kind is set while the option is off. The rules must empty it and hide its list, or a panel
    // would stay panoramic in a door without such sections.
    s.setText(DoorSlot::PanelType3, AlumPanelType);
    c = rulesOn(s, in);
    EXPECT_TRUE(s.text(DoorSlot::PanelType3).isEmpty());
    EXPECT_EQ(c.controls[u8("cbPanelType3")].visible, std::optional<bool>(false));
    EXPECT_TRUE(s.text(DoorSlot::AlumSectionGlassType).isEmpty());

    // supplier belongs to the form and not to the inputs, so it is switched on the form itself and
    // holds for later runs on it.
    s.supplier = false;
    c = rulesOn(s, in);
    EXPECT_EQ(enabled(c, "cbxAlumSection"), std::optional<bool>(false))
        << "dealers order no panoramic sections";

    // Fifteen panels: every one may be a section, the fifteenth is the bottom one.
    GdFormState full = door("Brevask", "промислові");
    full.setTicked(DoorSlot::AlumSection, true);
    // door() filled five places; this fills all fifteen, so no list may be hidden. The bottom
    // panel moves from place 5 to 15.
    for (int place = 1; place <= 15; ++place)
        full.setText(panelPlaceSlot(place), u8("610"));
    full.setText(DoorSlot::PanelType15, AlumPanelType);
    c = rulesOn(full, in);
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(c.controls[QStringLiteral("cbPanelType%1").arg(n)].visible, std::optional<bool>(true)) << n;
    // The warning must follow the last filled panel. A rule tied to panel 5 would miss this
    // section.
    EXPECT_EQ(full.text(DoorSlot::AlumSectionWarning),
              u8("Висота нижньої панорамної секції без зуба - 634 мм"));
}

TEST(GdControlsTest, BrevaskIndustrialDoorsOf12SquareMetresGetTheCableBreakDevice) {
    struct Case {
        const char* name;
        const char* width;
        bool locked;
    };
    // The two widths lie on either side of the limit: 4000 x 3000 is exactly 12 m2 and counts as
    // large, 3999 x 3000 is 11.997 m2 and does not.
    for (const Case& c : {Case{"4000 x 3000", "4000", true}, Case{"3999 x 3000", "3999", false}}) {
        GdFormState s = door("Brevask", "промислові");
        s.setText(DoorSlot::Width, u8(c.width));
        s.setText(DoorSlot::Height, u8("3000"));
        FormChanges changes = rulesOn(s);
        // One flag gives both expectations: a locked box is disabled and ticked, a free one
        // enabled and unticked.
        EXPECT_EQ(enabled(changes, "cbxCableBreakDevice"), std::optional<bool>(!c.locked)) << c.name;
        EXPECT_EQ(s.ticked(DoorSlot::CableBreakDevice), c.locked) << c.name;
    }
    // Both doors start with a pitch of 15. The sloped lift keeps it and leaves the control open,
    // the standard lift sets it to 0.
    GdFormState sloped = door("Brevask", "промислові", "похилий");
    FormChanges c = rulesOn(sloped);
    EXPECT_EQ(enabled(c, "cbPitch"), std::optional<bool>(true));
    EXPECT_EQ(sloped.text(DoorSlot::Pitch), u8("15"));
    GdFormState straight = door("Brevask", "промислові");
    rulesOn(straight);
    EXPECT_EQ(straight.text(DoorSlot::Pitch), u8("0"));

    GdFormState vertical = door("Brevask", "промислові", "вертикальний з нижнім розміщенням валу");
    vertical.setTicked(DoorSlot::PassDoor, true);
    // The seal is ticked beforehand along with the pass door, so its absence after the run is the
    // work of the rule for this vertical lift.
    vertical.setTicked(DoorSlot::LintelWithSeal, true);
    c = rulesOn(vertical);
    EXPECT_EQ(enabled(c, "cbxLintelWithSealForIndustrialDoor"), std::optional<bool>(false));
    EXPECT_FALSE(vertical.ticked(DoorSlot::LintelWithSeal));
}

TEST(GdControlsTest, AHighLiftShowsItsRangeAndOtherLiftsResetTheValue) {
    GdFormState s = door("Brevask", "промислові", "високий з верхнім розміщенням валу");
    s.setText(DoorSlot::Headroom, u8("3500"));
    // The range for this headroom is 1700 to 3142 mm. 1500 lies below it, so the field is marked
    // and the form remembers the fault in hlOutOfRange, which checkRequiredFields then refuses.
    s.setText(DoorSlot::LintelToTrack, u8("1500"));
    FormChanges c = rulesOn(s);
    EXPECT_EQ(enabled(c, "edtHL"), std::optional<bool>(true));
    EXPECT_EQ(c.controls[u8("lblHlcomment")].text,
              std::optional<QString>(u8("Допустимі розміри HL: 1700-3142 мм")));
    EXPECT_EQ(c.controls[u8("edtHL")].marked, std::optional<bool>(true));
    EXPECT_TRUE(s.hlOutOfRange);
    EXPECT_FALSE(checkRequiredFields(s)) << "a red HL is not a complete door";

    s.setText(DoorSlot::LintelToTrack, QString());
    {
        // hlChanged is called alone, as after typing, with a record of its own. It turns the empty
        // text into 0 without a run of all the rules.
        FormChanges typed;
        FormEditor form(s, typed);
        hlChanged(form);
    }
    EXPECT_EQ(s.text(DoorSlot::LintelToTrack), u8("0")) << "an empty HL becomes 0";

    s.setText(DoorSlot::HeadroomType, u8("стандартний"));
    // 2000 would lie inside the range shown before, so it is the change of lift and not the value
    // that resets it to 0.
    s.setText(DoorSlot::LintelToTrack, u8("2000"));
    c = rulesOn(s);
    EXPECT_EQ(s.text(DoorSlot::LintelToTrack), u8("0"));
    EXPECT_EQ(c.controls[u8("lblHlcomment")].text, std::optional<QString>(QString()));
    // The mark must be recorded as false and not just left out, since the earlier run set it and
    // the field would stay marked.
    EXPECT_EQ(c.controls[u8("edtHL")].marked, std::optional<bool>(false));
    EXPECT_FALSE(s.hlOutOfRange);
}

TEST(GdControlsTest, RalListsAreFilledOnlyWhenARalColourIsAskedFor) {
    GdFormState s = door("Brevask", "гаражні");
    // The panel colour is still white, so a RAL colour in the slot is a leftover that the rules
    // must clear.
    s.setText(DoorSlot::PanelColorRal, u8("RAL 9005 чорний"));
    FormChanges c = rulesOn(s);
    EXPECT_EQ(enabled(c, "cbPanelColorRal"), std::optional<bool>(false));
    EXPECT_TRUE(s.text(DoorSlot::PanelColorRal).isEmpty());

    s.setText(DoorSlot::PanelColor, RalOfChoice);
    // The black is the second entry of the list. Finding it again shows that a valid choice is
    // kept, while the section colour, which has no valid choice, gets the first entry, white.
    s.setText(DoorSlot::PanelColorRal, u8("RAL 9005 чорний"));
    s.setTicked(DoorSlot::AlumSection, true);
    s.setTicked(DoorSlot::AlumSectionOwnColor, true);
    c = rulesOn(s);
    EXPECT_EQ(enabled(c, "cbPanelColorRal"), std::optional<bool>(true));
    EXPECT_EQ(s.text(DoorSlot::PanelColorRal), u8("RAL 9005 чорний"));
    EXPECT_EQ(s.text(DoorSlot::AlumSectionColor), u8("RAL 9016 транспортний білий"));
    // Its own colour option is not ticked, so this list is emptied although the two others are
    // filled in the same run.
    EXPECT_EQ(c.controls[u8("cbTopBottomProfileColor")].items, std::optional<QStringList>(QStringList()));

    // No panoramic sections, no surcharge for their colour.
    s.setTicked(DoorSlot::AlumSection, false);
    c = rulesOn(s);
    EXPECT_FALSE(s.ticked(DoorSlot::AlumSectionOwnColor));
    EXPECT_TRUE(s.text(DoorSlot::AlumSectionColor).isEmpty());
}

// Feeds springChosen directly with an entry's text and its place in the list. The place decides
// whether the springs are reinforced, the number before K which cycle class is shown.
TEST(GdControlsTest, ASpringEntrySelectsTheCycleClassBelowIt) {
    struct Case {
        const char* name;
        const char* brand;
        const char* entry;
        int index;
        bool reinforced;
        const char* cycles;
    };
    // From index 1 on the springs are reinforced and the class is the one at or below the entry:
    // 23,4K gives 20 thousand, 60K gives 50 and 100K+ gives 100. 10K finds none and empties the
    // text. Index 0 gives the brand's standard class whatever the entry says, 20 thousand for
    // Brevask and 15 for Quelmo. Index -1 is no entry.
    const Case cases[] = {
        {"25 thousand", "Brevask", "6,0 x 67 x 1180  ( 25K )", 1, true, "20 тис. циклів"},
        {"23,4 thousand", "Brevask", "6,0 x 67 x 1180  ( 23,4K )", 2, true, "20 тис. циклів"},
        {"100 thousand", "Quelmo", "6,0 x 67 x 1180  ( 100K+ )", 1, true, "100 тис. циклів"},
        {"60 thousand", "Quelmo", "6,0 x 67 x 1180  ( 60K )", 1, true, "50 тис. циклів"},
        {"10 thousand has no class", "Brevask", "6,0 x 67 x 1180  ( 10K )", 1, true, ""},
        {"15 thousand keeps the class shown", "Brevask", "5,5 x 67 x 1000  ( 15,0K )", 2, true,
         "35 тис. циклів"},
        {"the first entry, Brevask", "Brevask", "6,0 x 67 x 1180  ( 25K )", 0, false, "20 тис. циклів"},
        {"the first entry, Quelmo", "Quelmo", "6,0 x 67 x 1180  ( 25K )", 0, false, "15 тис. циклів"},
        {"none", "Brevask", "", -1, false, "20 тис. циклів"},
    };
    for (const Case& c : cases) {
        GdFormState s = door(c.brand, "гаражні");
        // A class that differs from the other expected results, so the case that keeps it can be
        // told from those that write a new one.
        s.setText(DoorSlot::TorsionSpringType, u8("35 тис. циклів"));
        FormChanges changes;
        FormEditor form(s, changes);
        springChosen(form, u8(c.entry), c.index);
        EXPECT_EQ(s.ticked(DoorSlot::ReinforcedTorsionSprings), c.reinforced) << c.name;
        EXPECT_EQ(s.text(DoorSlot::TorsionSpringType), u8(c.cycles)) << c.name;
    }
    GdFormState s = door("Brevask", "гаражні");
    // The option is ticked by hand here and then the full rules run, to check the state of the
    // class list itself.
    s.setTicked(DoorSlot::ReinforcedTorsionSprings, true);
    FormChanges c = rulesOn(s);
    EXPECT_EQ(enabled(c, "cbTorsionSpringType"), std::optional<bool>(true))
        << "reinforced springs choose a class";
}

TEST(GdControlsTest, TheOptimisedPanelSetNeedsAManualGarageSelection) {
    GdFormState s = door("Brevask", "гаражні");
    // Ticked without manual selection first, so the rules have a tick to remove; then the
    // selection is made manual and the box opens.
    s.setTicked(DoorSlot::OptimizePanelSet, true);
    FormChanges c = rulesOn(s);
    EXPECT_EQ(enabled(c, "cbxOptimizePanelSet"), std::optional<bool>(false));
    EXPECT_FALSE(s.ticked(DoorSlot::OptimizePanelSet));
    s.setTicked(DoorSlot::ManualSelection, true);
    c = rulesOn(s);
    EXPECT_EQ(enabled(c, "cbxOptimizePanelSet"), std::optional<bool>(true));
    EXPECT_EQ(enabled(c, "cbxAngleNotBracket"), std::optional<bool>(true));
    // Manual selection alone is not enough. An industrial door keeps both boxes closed.
    GdFormState industrial = door("Brevask", "промислові");
    industrial.setTicked(DoorSlot::ManualSelection, true);
    c = rulesOn(industrial);
    EXPECT_EQ(enabled(c, "cbxOptimizePanelSet"), std::optional<bool>(false));
    EXPECT_EQ(enabled(c, "cbxAngleNotBracket"), std::optional<bool>(false));
}

TEST(GdControlsTest, ADamagedStoredSizeStopsTheRules) {
    GdFormState s = door("Brevask", "промислові");
    // The area rule needs the width as a number. A text that is not one must end the run with an
    // exception and not pass for some other size.
    s.setText(DoorSlot::Width, u8("40x0"));
    EXPECT_THROW(rulesOn(s), std::exception);
}

// The rules with the user's own picks given, as the window gives them.
FormChanges rulesWithPicks(GdFormState& s, const std::map<QString, QString>& picks) {
    FakeGdCatalogue catalogue;
    FormChanges changes;
    FormEditor form(s, changes);
    UserChoices user;
    user.picked = picks;
    // The picks must reach the form before the rules run, because the lists are refilled during
    // the run and look for a pick then.
    form.keepUserChoices(user);
    updateControls(form, catalogue, inputs("new"));
    return changes;
}

// Each block makes a new FormEditor on the same s and so stands for one run of the rules. The slot
// carries over between them, while what a run has set itself does not.
TEST(GdControlsTest, ARefilledListKeepsTheUsersPickNotWhatAFallBackPickedBefore) {
    const QStringList first = u8s({"A", "B", "C"});
    GdFormState s = door("Brevask", "гаражні");
    const UserChoices none;
    FormChanges changes;
    {
        FormEditor form(s, changes);
        form.keepUserChoices(none);
        // The slot holds the "false" from door(), which is not in the list, so the first entry is
        // taken.
        form.refill("cbMotor", u8s({"B", "C"})); // a size that offers no A: B is the fall-back
        EXPECT_EQ(form.text("cbMotor"), u8("B"));
    }
    {
        FormChanges next;
        FormEditor form(s, next);
        form.keepUserChoices(none);
        // The slot still holds B, and B is offered. It is not kept, because neither the user nor
        // this run chose it; the first entry wins.
        form.refill("cbMotor", first);
        EXPECT_EQ(form.text("cbMotor"), u8("A")) << "the fall-back of the last run lasts no longer";
    }
    {
        FormChanges next;
        FormEditor form(s, next);
        form.keepUserChoices(none);
        // Unlike the B left by the run before, a value set in the same run counts as chosen, so
        // refilling keeps C though it is last in the list.
        form.setText("cbMotor", u8("C")); // a rule of this run
        form.refill("cbMotor", first);
        EXPECT_EQ(form.text("cbMotor"), u8("C")) << "what this run set stays";
    }
    UserChoices picked;
    picked.picked = {{u8("cbMotor"), u8("C")}};
    FormChanges later;
    FormEditor form(s, later);
    form.keepUserChoices(picked);
    form.refill("cbMotor", u8s({"A", "B"}));
    EXPECT_EQ(form.text("cbMotor"), u8("A")) << "the pick is not offered";
    // The refill just before put A in the slot during this same run. That was a fall-back and not
    // a choice, so it does not stand in the way of the user's C.
    form.refill("cbMotor", first);
    EXPECT_EQ(form.text("cbMotor"), u8("C")) << "the user's pick comes back once it is offered";
}

TEST(GdControlsTest, ThePassDoorAndTheCutLendTheBottomProfileWhileTicked) {
    GdFormState s = door("Brevask", "гаражні");
    // The same pick is handed to several runs. While the pass door or the cut is ticked the rules
    // override it with 1038BL, but the pick itself is untouched and serves again afterwards.
    const std::map<QString, QString> picked{{u8("cbBottomProfile"), u8("1038")}};
    s.setTicked(DoorSlot::PassDoor, true);
    rulesWithPicks(s, picked);
    EXPECT_EQ(s.text(DoorSlot::BottomProfile), u8("1038BL"));
    s.setTicked(DoorSlot::PassDoor, false);
    rulesWithPicks(s, picked);
    EXPECT_EQ(s.text(DoorSlot::BottomProfile), u8("1038")) << "the profile picked before comes back";
    s.setTicked(DoorSlot::BottomPanelCutTicked, true);
    rulesWithPicks(s, picked);
    EXPECT_EQ(s.text(DoorSlot::BottomProfile), u8("1038BL")) << "the cut shares the spare height on it";
    s.setTicked(DoorSlot::BottomPanelCutTicked, false);
    // Without a pick there is nothing to go back to, so the profile becomes 1031RES although 1038
    // was in the slot earlier.
    rulesWithPicks(s, {});
    EXPECT_EQ(s.text(DoorSlot::BottomProfile), u8("1031RES")) << "nothing picked";
}

TEST(GdControlsTest, StandardSpringsHaveTheBrandsStandardCycleClass) {
    // The two brands differ just in the class that standard springs fall back to.
    for (const auto& [brand, standard] :
         {std::pair{"Brevask", "20 тис. циклів"}, std::pair{"Quelmo", "15 тис. циклів"}}) {
        GdFormState s = door(brand, "гаражні");
        // The pick of 50 thousand stays in the inputs through all three runs, also while the
        // springs are standard and the list is closed.
        const std::map<QString, QString> picked{{u8("cbTorsionSpringType"), u8("50 тис. циклів")}};
        s.setTicked(DoorSlot::ReinforcedTorsionSprings, true);
        FormChanges c = rulesWithPicks(s, picked);
        EXPECT_EQ(s.text(DoorSlot::TorsionSpringType), u8("50 тис. циклів")) << brand;
        EXPECT_EQ(enabled(c, "cbTorsionSpringType"), std::optional<bool>(true)) << brand;
        s.setTicked(DoorSlot::ReinforcedTorsionSprings, false);
        c = rulesWithPicks(s, picked);
        EXPECT_EQ(s.text(DoorSlot::TorsionSpringType), u8(standard)) << brand << ": no surcharge for a class";
        EXPECT_EQ(enabled(c, "cbTorsionSpringType"), std::optional<bool>(false)) << brand;
        // The slot now holds the standard class, so the 50 thousand expected below can come from
        // the pick alone.
        s.setTicked(DoorSlot::ReinforcedTorsionSprings, true);
        rulesWithPicks(s, picked);
        EXPECT_EQ(s.text(DoorSlot::TorsionSpringType), u8("50 тис. циклів"))
            << brand << ": the pick comes back";
    }
}

} // namespace
