/*
 * Builds a form state from a fixed table of slot texts plus the four values the caller passes,
 * returned by value so each test can alter its own copy.
 */
#pragma once
// A door of 3000 x 2500 mm with every input the calculation needs, for the rule tests.
#include "garagedoors/GdRules.h"
#include "tests/support/TestText.h"

inline gd::GdFormState doorState(const QString& brand, const QString& type, const char* panel,
                                 const char* color) {
    gd::GdFormState s;
    // Sizes and counts are texts too, like "3000" for the width; a slot set neither here nor
    // below, such as Motor, stays as GdFormState constructs it.
    const struct {
        int slot;
        const char* text;
    } texts[] = {
        {DoorSlot::Width, "3000"},
        {DoorSlot::Height, "2500"},
        {DoorSlot::Headroom, "300"},
        {DoorSlot::Quantity, "1"},
        {DoorSlot::HeadroomType, "стандартний"},
        {DoorSlot::PanelStructure, "вудгрейн"},
        {DoorSlot::ControlType, "ручний"},
        {DoorSlot::Drum, "D 102"},
        {DoorSlot::LintelToTrack, "0"},
        {DoorSlot::PassDoorSide, "праві"},
        {DoorSlot::PanelDiscount, "0"},
        {DoorSlot::MotorDiscount, "0"},
        {DoorSlot::DiscountAdd, "0"},
    };
    for (const auto& t : texts)
        s.setText(t.slot, u8(t.text));
    // These four slots are not in the table, so nothing set above is overwritten; brand and type
    // arrive as QString and need no u8.
    s.setText(DoorSlot::Manufacturer, brand);
    s.setText(DoorSlot::DoorType, type);
    s.setText(DoorSlot::Panel, u8(panel));
    s.setText(DoorSlot::PanelColor, u8(color));
    return s;
}
