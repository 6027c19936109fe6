#pragma once
// Door items of the demo catalogue as the door window stores them, for the tests that open them
// in the window, price them and print their order: a Quelmo garage door with tension springs and
// an industrial door of either brand.
#include "tests/garagedoors/StoredDoor.h"

// A Quelmo garage door of 3000 x 2250 with tension springs, a motor, two extra remotes and a lock,
// as the window stores it; the panel set is set by hand as the panel selection leaves it.
inline orders::ItemBuffers tensionDoor() {
    const SlotText texts[] = {
        {DoorSlot::Width, "3000"},
        {DoorSlot::Height, "2250"},
        {DoorSlot::Headroom, "450"},
        {DoorSlot::Quantity, "1"},
        {DoorSlot::Manufacturer, "Quelmo"},
        {DoorSlot::DoorType, "гаражні"},
        {DoorSlot::HeadroomType, "стандартний"},
        {DoorSlot::Panel, "S-Type: вузька вагонка"},
        {DoorSlot::PanelColor, "білий"},
        {DoorSlot::ControlType, "автоматика"},
        {DoorSlot::ControlSide, "справа"},
        {DoorSlot::Motor, "Nice SU 2000"},
        {DoorSlot::Pitch, "0"},
        {DoorSlot::PassDoorType, ""},
        {DoorSlot::WindowQuantity, ""},
        {DoorSlot::VentilationGrillQuantity, ""},
        {DoorSlot::TorsionSpringType, "15 тис. циклів"},
        {DoorSlot::PanelDiscount, "0"},
        {DoorSlot::MotorDiscount, "0"},
        {DoorSlot::LintelToTrack, "0"},
        {DoorSlot::RemoteQuantity, "2"},
        {DoorSlot::DiscountAdd, "0"},
        {DoorSlot::PanelStructure, "вудгрейн"},
        {DoorSlot::PassDoorSide, "праві"},
        {DoorSlot::SpringsQuantity, "2"},
        {DoorSlot::Drum, "FF05NL12"},
        {DoorSlot::TopProfile, "1038"},
        {DoorSlot::Panel1, "500"},
        {DoorSlot::Panel2, "610"},
        {DoorSlot::Panel3, "610"},
        {DoorSlot::Panel4, "500"},
        {DoorSlot::BottomProfile, "1031RES"},
        {DoorSlot::BottomSeal, "1035"},
        {DoorSlot::PanelCut, "20"},
        {DoorSlot::HiddenPart, "20"},
        {DoorSlot::BottomPanelCut, "0"},
        {DoorSlot::StrutQuantity, "0"},
        {DoorSlot::AngleBracketsQuantity, "0"},
        {DoorSlot::AlumSectionGlassType, "3-15-3"},
        {DoorSlot::SpringType, "розтяг"},
        {DoorSlot::Spring, ""},
    };
    orders::ItemBuffers item = storedDoorItem(texts, 4);
    for (const int ticked : {DoorSlot::Lock, DoorSlot::ManualOverride, DoorSlot::DefaultHiddenPart})
        item.setFormDetail(ticked, orders::SlotTrue);
    return item;
}

// The slots of an industrial door of 3000 x 3000 with five 610 panels, as the window stores it.
inline orders::ItemBuffers industrialDoor(const char* brand) {
    const SlotText texts[] = {
        {DoorSlot::Width, "3000"},
        {DoorSlot::Height, "3000"},
        {DoorSlot::Headroom, "500"},
        {DoorSlot::Quantity, "1"},
        {DoorSlot::Manufacturer, brand},
        {DoorSlot::DoorType, "промислові"},
        {DoorSlot::HeadroomType, "стандартний"},
        {DoorSlot::Panel, "S-Type: вузька вагонка"},
        {DoorSlot::PanelColor, "білий"},
        {DoorSlot::ControlType, "ручний"},
        {DoorSlot::ControlSide, "зліва"},
        {DoorSlot::Motor, ""},
        {DoorSlot::Pitch, "0"},
        {DoorSlot::TorsionSpringType, "20 тис. циклів"},
        {DoorSlot::PanelDiscount, "0"},
        {DoorSlot::MotorDiscount, "0"},
        {DoorSlot::LintelToTrack, "0"},
        {DoorSlot::DiscountAdd, "0"},
        {DoorSlot::PanelStructure, "вудгрейн"},
        {DoorSlot::PassDoorSide, "праві"},
        {DoorSlot::SpringsQuantity, "2"},
        {DoorSlot::Drum, "FFNL18"},
        {DoorSlot::TopProfile, "1038"},
        {DoorSlot::Panel1, "610"},
        {DoorSlot::Panel2, "610"},
        {DoorSlot::Panel3, "610"},
        {DoorSlot::Panel4, "610"},
        {DoorSlot::Panel5, "610"},
        {DoorSlot::BottomProfile, "1038"},
        {DoorSlot::BottomSeal, "1035"},
        {DoorSlot::PanelCut, "125"},
        {DoorSlot::BottomPanelCut, "0"},
        {DoorSlot::SpringType, "торсіон"},
    };
    orders::ItemBuffers item = storedDoorItem(texts, 5);
    return item;
}
