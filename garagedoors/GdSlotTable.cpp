/*
 * Ties the numbered form-detail slots of a door item to the object names of the window's controls,
 * so saved texts and ticks can be matched to widgets by name. One constant table holds the pairs,
 * and both functions only read it: one hands out the whole table for walking slot by slot, the
 * other goes from a control's name back to its slot. The names are plain strings that the compiler
 * can't check against the window. After a control is renamed there, its row must follow, or the
 * lookup by name reports that the control has no slot.
 */
#include "garagedoors/GdSlotTable.h"

#include "calculators/DoorSlots.h"

#include <cstring>

namespace gd {

namespace {

// The item's form-detail slots by control, in slot order.
const calculators::SlotControl FormDetailSlots[] = {
    {DoorSlot::Width, "edtWidth"},
    {DoorSlot::Height, "edtHeight"},
    {DoorSlot::Headroom, "edtHeadroom"},
    {DoorSlot::Quantity, "edtQuantity"},
    {DoorSlot::Manufacturer, "cbManufacturer"},
    {DoorSlot::DoorType, "cbGdType"},
    {DoorSlot::HeadroomType, "cbHeadroomType"},
    {DoorSlot::Panel, "cbPanel"},
    {DoorSlot::PanelColor, "cbPanelColor"},
    {DoorSlot::ControlType, "cbControlType"},
    {DoorSlot::ControlSide, "cbSideCT"},
    {DoorSlot::Motor, "cbMotor"},
    {DoorSlot::Pitch, "cbPitch"},
    {DoorSlot::ManualOverride, "cbxManualOverride"},
    {DoorSlot::Lock, "cbxLock"},
    {DoorSlot::InternalBolt, "cbxInternalBolt"},
    {DoorSlot::Handle, "cbxHandle"},
    {DoorSlot::Winch, "cbxWinch"},
    {DoorSlot::PassDoor, "cbxPassdoor"},
    {DoorSlot::Window, "cbxWindow"},
    {DoorSlot::VentilationGrill, "cbxVentilationGrill"},
    {DoorSlot::PassDoorType, "cbPassdoorType"},
    {DoorSlot::WindowType, "cbWindowType"},
    {DoorSlot::WindowQuantity, "edtWindowQuantity"},
    {DoorSlot::VentilationGrillQuantity, "edtVentilationGrillQuantity"},
    {DoorSlot::OneSizePanelSet, "cbxOneSizePanelSet"},
    {DoorSlot::LintelWithSeal, "cbxLintelWithSealForIndustrialDoor"},
    {DoorSlot::AngleNotBracket, "cbxAngleNotBracket"},
    {DoorSlot::TopBottomProfileOwnColor, "cbxTopBottomProfileColor"},
    {DoorSlot::PassDoorProfileOwnColor, "cbxPassdoorProfileColor"},
    {DoorSlot::AlumSectionOwnColor, "cbxAlumSectionColor"},
    {DoorSlot::SpringBumper, "cbxSpringBumper"},
    {DoorSlot::Switch, "cbxSwitch"},
    {DoorSlot::AntiJack, "cbxAntiJack"},
    {DoorSlot::ReinforcedTorsionSprings, "cbxReinforcedTorsionSprings"},
    {DoorSlot::AntiRust, "cbxAntiRust"},
    {DoorSlot::AngleBrackets, "cbxAngleBrackets"},
    {DoorSlot::TorsionSpringType, "cbTorsionSpringType"},
    {DoorSlot::PanelDiscount, "edtPanelDiscount"},
    {DoorSlot::MotorDiscount, "edtMotorDiscount"},
    {DoorSlot::LintelToTrack, "edtHL"},
    {DoorSlot::Packing, "cbxPacking"},
    {DoorSlot::Delivery, "cbxDelivery"},
    {DoorSlot::RemoteQuantity, "edtRemoteQuantity"},
    {DoorSlot::PanelColorRal, "cbPanelColorRal"},
    {DoorSlot::DiscountAdd, "edtDiscountAdd"},
    {DoorSlot::PanelStructure, "cbPanelStructure"},
    {DoorSlot::PanelsWeight, "edtPanelsWeight"},
    {DoorSlot::SpringTurns, "edtSpringTurns"},
    {DoorSlot::PassDoorSide, "cbPassdoorSide"},
    {DoorSlot::SpringCycles, "edtSpringCycles"},
    {DoorSlot::SpringsQuantity, "cbSpringsQuantity"},
    {DoorSlot::Drum, "cbDrum"},
    {DoorSlot::CProfile, "cbxCprofile"},
    {DoorSlot::TopProfile, "cbTopProfile"},
    {DoorSlot::Panel1, "cbPanel1"},
    {DoorSlot::Panel2, "cbPanel2"},
    {DoorSlot::Panel3, "cbPanel3"},
    {DoorSlot::Panel4, "cbPanel4"},
    {DoorSlot::Panel5, "cbPanel5"},
    {DoorSlot::Panel6, "cbPanel6"},
    {DoorSlot::Panel7, "cbPanel7"},
    {DoorSlot::Panel8, "cbPanel8"},
    {DoorSlot::Panel9, "cbPanel9"},
    {DoorSlot::BottomProfile, "cbBottomProfile"},
    {DoorSlot::BottomSeal, "cbBottomSeal"},
    {DoorSlot::PanelCut, "edtPanelCut"},
    {DoorSlot::DefaultHiddenPart, "cbxDefaultHiddenPart"},
    {DoorSlot::HiddenPart, "edtHiddenPart"},
    {DoorSlot::TandemRollers, "cbxTandemRollers"},
    {DoorSlot::ManualSelection, "cbxManualSelection"},
    {DoorSlot::BottomPanelCutTicked, "cbxBottomPanelCut"},
    {DoorSlot::BottomPanelCut, "edtBottomPanelCut"},
    {DoorSlot::Panel10, "cbPanel10"},
    {DoorSlot::CableBreakDevice, "cbxCableBreakDevice"},
    {DoorSlot::Struts, "cbxStruts"},
    {DoorSlot::StrutQuantity, "cbStrutQuantity"},
    {DoorSlot::Uws, "edtUws"},
    {DoorSlot::Vws, "edtVws"},
    {DoorSlot::Bws, "edtBws"},
    {DoorSlot::DoorWeight, "edtGdWeight"},
    {DoorSlot::Panel11, "cbPanel11"},
    {DoorSlot::Panel12, "cbPanel12"},
    {DoorSlot::Panel13, "cbPanel13"},
    {DoorSlot::Panel14, "cbPanel14"},
    {DoorSlot::Panel15, "cbPanel15"},
    {DoorSlot::AlumSection, "cbxAlumSection"},
    {DoorSlot::PanelType1, "cbPanelType1"},
    {DoorSlot::PanelType2, "cbPanelType2"},
    {DoorSlot::PanelType3, "cbPanelType3"},
    {DoorSlot::PanelType4, "cbPanelType4"},
    {DoorSlot::PanelType5, "cbPanelType5"},
    {DoorSlot::PanelType6, "cbPanelType6"},
    {DoorSlot::PanelType7, "cbPanelType7"},
    {DoorSlot::PanelType8, "cbPanelType8"},
    {DoorSlot::PanelType9, "cbPanelType9"},
    {DoorSlot::PanelType10, "cbPanelType10"},
    {DoorSlot::PanelType11, "cbPanelType11"},
    {DoorSlot::PanelType12, "cbPanelType12"},
    {DoorSlot::PanelType13, "cbPanelType13"},
    {DoorSlot::PanelType14, "cbPanelType14"},
    {DoorSlot::PanelType15, "cbPanelType15"},
    {DoorSlot::OpenPassDoorSensor, "cbxOpenPassdoorSensor"},
    {DoorSlot::TopBottomProfileColor, "cbTopBottomProfileColor"},
    {DoorSlot::PassDoorProfileColor, "cbPassdoorProfileColor"},
    {DoorSlot::AlumSectionColor, "cbAlumSectionColor"},
    {DoorSlot::AngleBracketsQuantity, "edtAngleBracketsQuantity"},
    {DoorSlot::VentilationGrillType, "cbVentilationGrillType"},
    {DoorSlot::AlumSectionWarning, "lblAlumSectionWarning"},
    {DoorSlot::AlumSectionGlassType, "cbAlumSectionWindowGlassType"},
    {DoorSlot::Spring, "cbSpring"},
    {DoorSlot::DoNotInstallHandle, "cbxDoNotInstallHandle"},
    {DoorSlot::PackBy2Panels, "cbxPackBy2Panels"},
    {DoorSlot::LengthenShaft, "cbxLengthenTheShaft"},
    {DoorSlot::OptimizePanelSet, "cbxOptimizePanelSet"},
    {DoorSlot::SpringType, "cbSpringType"},
};

} // namespace

// The span refers to the constant array itself, not to a copy, so it costs nothing to take and
// stays valid while the program runs. Its length comes from the array, so an added row reaches the
// callers without a count to update here. The array is local to this file, which leaves this
// function as the way to walk it from outside.
std::span<const calculators::SlotControl> formDetailSlots() {
    return FormDetailSlots;
}

// Scans the table from the top and stops at the first match, so if two rows ever named the same
// control, the earlier slot would win and the later one could not be reached by name. For example,
// "edtHL" gives DoorSlot::LintelToTrack. The name must not be null, because strcmp reads it at
// once.
int slotOfControl(const char* name) {
    for (const calculators::SlotControl& row : FormDetailSlots) {
        // Compares the text and not the pointers, since the caller's name is a different string in
        // memory. The whole name must match, case included, so "cbPanel1" does not stop at the row
        // of "cbPanel10".
        if (std::strcmp(row.control, name) == 0)
            return row.slot;
    }
    // Slot 0 is unused in GdFormState, so it can't be mistaken for a real slot. Callers should
    // test for it before indexing: GdFormState::text(0) does not throw, it just reads the unused
    // entry.
    return 0;
}

} // namespace gd
