// The door window's refresh chain on the demo catalogue: typing the sizes fills every list, a
// second run changes nothing the user chose, a heavier panel set gives up a drum it is too heavy
// for, and the brand's lists and dependent controls follow the user's choices.
#include "garagedoors/GdPanels.h"
#include "garagedoors/GdSlotTable.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/window/ItemChoise.h"
#include "platform/win/RegistryKeys.h"
#include "shell/helpers.h"
#include "tests/garagedoors/DoorWindowTest.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/TestText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

class GdOrderListsTest : public DoorWindowTest {
protected:
    win::DialogRecorder dialogs;
};

// Chooses by hand, runs the chain again and compares every slot from 1 to Count, so a rule that
// quietly resets a value shows up by its slot number. The last part overloads the drum and allows
// only the slots tied to the panels and the drum to differ.
TEST_F(GdOrderListsTest, TypingTheSizesFillsEveryListAndASecondRunChangesNothing) {
    // Written before the window opens, because the new door takes its panel discount from it. The
    // stored 7,6 appears in the box as the whole number 8, checked below.
    WriteRegString(GeneralKey, u8("brevaskDiscount"), u8("7,6"));
    QPointer<TfrmGd> w = newDoor("3000", "2440", "300");
    ASSERT_TRUE(w);
    EXPECT_EQ(itemsOf(w->cbManufacturer), u8s({"Brevask", "Quelmo"}));
    EXPECT_EQ(itemsOf(w->cbGdType), u8s({"гаражні", "промислові"}));
    EXPECT_EQ(w->cbGdType->currentText(), u8("гаражні"));
    EXPECT_EQ(w->cbHeadroomType->currentText(), u8("стандартний"));
    EXPECT_EQ(w->cbPanel->currentText(), u8("S-Type: вузька вагонка"));
    EXPECT_FALSE(w->cbPanelColor->currentText().isEmpty());
    EXPECT_FALSE(w->cbPanelStructure->currentText().isEmpty());
    EXPECT_EQ(w->cbMotor->currentText(), u8("Nice Spin 6031"));
    // 3000 mm x 2440 mm is 3 m x 2,44 m = 7,32 square metres, shown with three decimals and a
    // decimal comma.
    EXPECT_EQ(w->edtGdSquare->text(), u8("7,320"));
    EXPECT_EQ(itemsOf(w->cbDrum), u8s({"FF05NL8", "FF05NL12", "FFNL10"}));
    EXPECT_EQ(w->cbTopProfile->currentText(), u8("1038"));
    EXPECT_EQ(w->cbBottomSeal->currentText(), u8("1035"));
    EXPECT_EQ(w->cbTorsionSpringType->currentText(), u8("20 тис. циклів"));
    EXPECT_EQ(w->edtPanelDiscount->text(), u8("8"));
    EXPECT_FALSE(w->cbxPacking->isEnabled()) << "the dependent rules ran after the panels";
    EXPECT_TRUE(w->mmFaults->toPlainText().isEmpty()) << w->mmFaults->toPlainText().toStdString();

    // The user's own choices, then the chain again.
    choose(w->cbPanel, u8("L-Type: широка вагонка"));
    // The colours on offer go with the panel chosen just before, so the last one is taken by its
    // position and not by a fixed name.
    choose(w->cbPanelColor, w->cbPanelColor->itemText(w->cbPanelColor->count() - 1));
    choose(w->cbHeadroomType, u8("низький"));
    choose(w->cbTopProfile, u8("1030L"));
    choose(w->cbDrum, u8("FFNL10"));
    w->cbxLock->click();
    w->edtPanelDiscount->setText(u8("12"));
    // QLineEdit::setText emits textChanged but not textEdited, so the signal that marks a user's
    // own typing is sent by hand. Without it the 12 would not count as typed.
    Q_EMIT w->edtPanelDiscount->textEdited(w->edtPanelDiscount->text());
    // Taken after the user's last choice and before the chain runs again, so whatever differs
    // later was changed by the chain.
    const orders::ItemBuffers chosen = slotsOf(*w);
    // Picking the structure already shown changes no input; it serves only to start the chain once
    // more.
    choose(w->cbPanelStructure, w->cbPanelStructure->currentText());
    const orders::ItemBuffers again = slotsOf(*w);
    for (int slot = 1; slot <= DoorSlot::Count; ++slot)
        EXPECT_EQ(again.formDetail(slot), chosen.formDetail(slot)) << "slot " << slot;
    EXPECT_EQ(w->cbTopProfile->currentText(), u8("1030L"));
    EXPECT_EQ(w->edtPanelDiscount->text(), u8("12"));

    // The automatic panel set is chosen again by the same rules: the same set.
    for (int place = 1; place <= gd::PanelPlaces; ++place)
        EXPECT_EQ(again.formDetail(gd::panelPlaceSlot(place)), chosen.formDetail(gd::panelPlaceSlot(place)));

    // A panel set picked by hand that is heavier than the chosen drum carries: 11 panels of 610
    // weigh 3028 mm x 11 x 6.3 kg/m = 209.8 kg, above FFNL10's 192 kg.
    w->cbxManualSelection->click();
    // cbPanels counts its places from 0, while gd::panelPlaceSlot counts from 1. Manual selection
    // is ticked first, so that the chain takes these eleven as the user's set.
    for (int n = 0; n < 11; ++n)
        choose(w->cbPanels.at(size_t(n)), u8("610"));
    // The weight limit takes effect in the lists only when the chain runs, so it is started again
    // with the heavy set in place.
    choose(w->cbPanelStructure, w->cbPanelStructure->currentText());
    for (int n = 0; n < 11; ++n)
        EXPECT_EQ(w->cbPanels.at(size_t(n))->currentText(), u8("610"))
            << "the chain keeps a set picked by hand";
    // 209.8 kg is more than the 192 kg limit, so the drum leaves the list even though the user
    // chose it, and the selection falls to the first drum still offered.
    EXPECT_FALSE(itemsOf(w->cbDrum).contains(u8("FFNL10")));
    EXPECT_EQ(w->cbDrum->currentText(), w->cbDrum->itemText(0));
    const orders::ItemBuffers heavier = slotsOf(*w);
    // The slots a new panel set may change: the drum, the manual tick, the two cuts and every
    // panel place. Everything outside this set must still equal the user's earlier choices.
    const std::set<int> panelSlots = [] {
        std::set<int> slots{DoorSlot::Drum, DoorSlot::ManualSelection, DoorSlot::PanelCut,
                            DoorSlot::BottomPanelCut};
        for (int place = 1; place <= gd::PanelPlaces; ++place)
            slots.insert(gd::panelPlaceSlot(place));
        return slots;
    }();
    for (int slot = 1; slot <= DoorSlot::Count; ++slot) {
        // Slots in the set are skipped, not checked for a change, so a cut that happens to stay
        // the same does not fail the test.
        if (!panelSlots.contains(slot)) {
            EXPECT_EQ(heavier.formDetail(slot), chosen.formDetail(slot)) << "slot " << slot;
        }
    }
}

// Height and headroom are complete here, so the short width alone keeps the lists empty.
TEST_F(GdOrderListsTest, ThreeCharactersOfWidthRunNoChain) {
    QPointer<TfrmGd> w = newDoor("300", "2440", "300");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cbGdType->count(), 0);
    EXPECT_EQ(w->cbMotor->count(), 0);
}

TEST_F(GdOrderListsTest, ChangingTheBrandMakesANewDoorWithItsOwnDefaults) {
    QPointer<TfrmGd> w = newDoor("3000", "2440", "300");
    ASSERT_TRUE(w);
    // A choice that differs from the default of either brand, so the 1038BL expected below proves
    // that the new brand's default replaced it.
    choose(w->cbTopProfile, u8("1030L"));
    choose(w->cbManufacturer, u8("Quelmo"));
    EXPECT_EQ(w->mode(), u8("new"));
    EXPECT_EQ(w->cbTopProfile->currentText(), u8("1038BL")) << "Quelmo's default";
    EXPECT_EQ(w->cbBottomSeal->currentText(), u8("1035F"));
    EXPECT_EQ(w->cbTorsionSpringType->currentText(), u8("15 тис. циклів"));
    EXPECT_FALSE(w->cbxTandemRollers->isEnabled());
    EXPECT_TRUE(w->cbxCprofile->isChecked()) << "a new Quelmo garage door gets the C profile";
    EXPECT_EQ(itemsOf(w->cbSpringType), u8s({"торсіон", "розтяг"}));

    // Still on Quelmo with 300 of headroom: the door type alone now removes the standard headroom
    // that the garage door started with.
    choose(w->cbGdType, u8("промислові"));
    EXPECT_EQ(w->cbGdType->currentText(), u8("промислові"));
    EXPECT_FALSE(itemsOf(w->cbHeadroomType).contains(u8("стандартний"))) << "300 is too low for it";
}

TEST_F(GdOrderListsTest, ChainHoistAndMotorLockTheLengthenedShaft) {
    QPointer<TfrmGd> w = newDoor("3000", "2440", "300");
    ASSERT_TRUE(w);
    w->cbxWinch->click();
    EXPECT_TRUE(w->cbxLengthenTheShaft->isChecked());
    EXPECT_FALSE(w->cbxLengthenTheShaft->isEnabled());
    // The user never ticked the shaft box, so releasing it leaves it clear. The next test covers a
    // box that the user did tick.
    w->cbxWinch->click();
    EXPECT_FALSE(w->cbxLengthenTheShaft->isChecked());
    EXPECT_TRUE(w->cbxLengthenTheShaft->isEnabled());

    // The hoist is off again by now, so the motor alone accounts for the lock checked below.
    choose(w->cbControlType, u8("автоматика"));
    EXPECT_TRUE(w->cbMotor->isEnabled());
    choose(w->cbMotor, u8("Nice SU 2000")); // of type 2
    EXPECT_TRUE(w->cbxLengthenTheShaft->isChecked());
    EXPECT_FALSE(w->cbxLengthenTheShaft->isEnabled());
}

// Each case gets a door of its own and goes through before, the user's tick, force and release.
// While forced, the box must be disabled; its state at that moment is not compared, since some
// rules tick it and others clear it. After the release both the enabling and the tick must be
// back.
TEST_F(GdOrderListsTest, ABoxARuleForcedAndReleasedShowsTheUsersOwnTickAgain) {
    using Step = std::function<void(TfrmGd&)>;
    // Boxes and lists are named by pointers to members because every case opens a new window. The
    // returned lambdas copy what they capture, as they are called after the helper has returned.
    const auto click = [](QCheckBox* TfrmGd::*box) { return [box](TfrmGd& w) { (w.*box)->click(); }; };
    const auto pick = [](QComboBox* TfrmGd::*list, const char* text) {
        return [list, text](TfrmGd& w) { choose(w.*list, u8(text)); };
    };
    const auto automatic = pick(&TfrmGd::cbControlType, "автоматика");
    const auto both = [](Step a, Step b) {
        return [a, b](TfrmGd& w) {
            a(w);
            b(w);
        };
    };
    struct Case {
        const char* name;
        QCheckBox* TfrmGd::*box;
        Step before, force, release; // before the user's own tick of the box
    };
    const Step nothing = [](TfrmGd&) {};
    // Where a click forces the box, the same click releases it, because it toggles the ruling
    // tick. For the pass door's sensor the first click ticks the door and enables the sensor, the
    // second clears the door and locks it, and the third brings both back.
    const Case cases[] = {
        {"the shaft after the chain hoist", &TfrmGd::cbxLengthenTheShaft, nothing, click(&TfrmGd::cbxWinch),
         click(&TfrmGd::cbxWinch)},
        {"the shaft after a motor of type 2", &TfrmGd::cbxLengthenTheShaft, automatic,
         pick(&TfrmGd::cbMotor, "Nice SU 2000"), pick(&TfrmGd::cbMotor, "Nice Spin 6031")},
        {"the manual override", &TfrmGd::cbxManualOverride, automatic, pick(&TfrmGd::cbControlType, "ручний"),
         automatic},
        {"the open pass door's sensor", &TfrmGd::cbxOpenPassdoorSensor, click(&TfrmGd::cbxPassdoor),
         click(&TfrmGd::cbxPassdoor), click(&TfrmGd::cbxPassdoor)},
        {"the pass door's profile colour", &TfrmGd::cbxPassdoorProfileColor, click(&TfrmGd::cbxPassdoor),
         click(&TfrmGd::cbxPassdoor), click(&TfrmGd::cbxPassdoor)},
        {"the panoramic sections' colour", &TfrmGd::cbxAlumSectionColor, click(&TfrmGd::cbxAlumSection),
         click(&TfrmGd::cbxAlumSection), click(&TfrmGd::cbxAlumSection)},
        {"the optimised panel set", &TfrmGd::cbxOptimizePanelSet, click(&TfrmGd::cbxManualSelection),
         click(&TfrmGd::cbxManualSelection), click(&TfrmGd::cbxManualSelection)},
        {"the lintel with seal", &TfrmGd::cbxLintelWithSealForIndustrialDoor,
         both(pick(&TfrmGd::cbGdType, "промислові"),
              pick(&TfrmGd::cbHeadroomType, "високий з верхнім розміщенням валу")),
         click(&TfrmGd::cbxPassdoor), click(&TfrmGd::cbxPassdoor)},
        {"the chain hoist on a low lift", &TfrmGd::cbxWinch, nothing,
         pick(&TfrmGd::cbHeadroomType, "низький"), pick(&TfrmGd::cbHeadroomType, "стандартний")},
    };
    for (const Case& c : cases) {
        // Headroom is 3500 here and not 300, which leaves room for the high lift that the lintel
        // case picks.
        QPointer<TfrmGd> w = newDoor("3000", "2440", "3500");
        ASSERT_TRUE(w) << c.name;
        QCheckBox* box = w.data()->*c.box;
        c.before(*w);
        // QAbstractButton::click does nothing on a disabled box, so the case would prove nothing
        // unless its before step had enabled it.
        ASSERT_TRUE(box->isEnabled()) << c.name;
        box->click();
        // A box that was already ticked would be cleared by the click, so this also checks that it
        // started clear.
        ASSERT_TRUE(box->isChecked()) << c.name;
        c.force(*w);
        EXPECT_FALSE(box->isEnabled()) << c.name << ": the rule holds the box";
        c.release(*w);
        EXPECT_TRUE(box->isEnabled()) << c.name;
        EXPECT_TRUE(box->isChecked()) << c.name << ": the user's own tick is back";
        w->close();
    }
}

TEST_F(GdOrderListsTest, HighLiftRangeAndPassDoorWarningShowInTheWindow) {
    // 5001 is one millimetre over the 5000 limit of the pass door warning checked at the end.
    QPointer<TfrmGd> w = newDoor("5001", "4000", "3500");
    ASSERT_TRUE(w);
    choose(w->cbGdType, u8("промислові"));
    choose(w->cbHeadroomType, u8("високий з верхнім розміщенням валу"));
    EXPECT_TRUE(w->edtHL->isEnabled());
    // 1500 lies below the 1700 lower bound and turns the box red; 2000 lies within 1700-3142 and
    // clears the colour again.
    w->edtHL->setText(u8("1500"));
    EXPECT_EQ(w->lblHlcomment->text(), u8("Допустимі розміри HL: 1700-3142 мм"));
    EXPECT_TRUE(w->edtHL->styleSheet().contains(u8("red")));
    w->edtHL->setText(u8("2000"));
    EXPECT_FALSE(w->edtHL->styleSheet().contains(u8("red")));

    w->cbxPassdoor->click();
    EXPECT_EQ(w->cbPassdoorType->currentText(), u8("Дверцята з порогом 120мм"));
    EXPECT_TRUE(w->mmFaults->toPlainText().contains(
        u8("На ворота з дверцятами шириною понад 5000 мм гарантія не розповсюджується!")));
}

TEST_F(GdOrderListsTest, TheTechnicalTabFollowsTheUsersPanelChoices) {
    QPointer<TfrmGd> w = newDoor("3000", "2440", "300");
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->cbPanels.front()->currentText().isEmpty()) << "the chain chose a panel set";

    // A bottom profile of its own list of seals: 1031RES offers no 1039 and 3103.
    choose(w->cbBottomProfile, u8("1031RES"));
    EXPECT_EQ(itemsOf(w->cbBottomSeal), u8s({"1035", "1035F", "1035SR", "1035RES", "1039-52"}));
    EXPECT_EQ(w->cbBottomSeal->currentText(), u8("1035")) << "the seal shown is still offered";
    choose(w->cbBottomProfile, u8("1038"));
    // mid(5) skips the five seals that 1031RES also offers, leaving just the two that come back
    // with 1038.
    EXPECT_EQ(itemsOf(w->cbBottomSeal).mid(5), u8s({"1039", "3103"}));

    // The pass door rearranges the chosen panels; it does not choose another set, and its
    // warning stays in the fault list.
    w->edtWidth->setText(u8("5001"));
    QStringList heights;
    for (QComboBox* place : w->cbPanels)
        heights << place->currentText();
    // Both lists are sorted, so the same panels in another order compare equal, while a different
    // height or a different number of them does not.
    heights.sort();
    w->cbxPassdoor->click();
    QStringList arranged;
    for (QComboBox* place : w->cbPanels)
        arranged << place->currentText();
    arranged.sort();
    EXPECT_EQ(arranged, heights);
    EXPECT_TRUE(w->mmFaults->toPlainText().contains(
        u8("На ворота з дверцятами шириною понад 5000 мм гарантія не розповсюджується!")));
}

} // namespace
