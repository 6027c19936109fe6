#pragma once
// The form-detail slots of a garage-door item: what the door calculator writes (each the text of
// its control, a tick "true" or "false") and the order's workbooks, exports and costing read. The
// order holds the item's contract, so the names live here; calculators reach them through
// calculators/DoorSlots.h.
#include "orders/SlotTexts.h"

namespace DoorSlot {

inline constexpr int Width = 1;        // edtWidth: door width in mm
inline constexpr int Height = 2;       // edtHeight: door height in mm
inline constexpr int Headroom = 3;     // edtHeadroom: headroom above the opening in mm
inline constexpr int Quantity = 4;     // edtQuantity: number of doors
inline constexpr int Manufacturer = 5; // cbManufacturer: brand, "Brevask" or "Quelmo"
inline constexpr int DoorType = 6; // cbGdType: door type of the brand, lower case ("гаражні", "промислові")
inline constexpr int HeadroomType = 7; // cbHeadroomType: lift type; sloped ones begin with "похилий"
inline constexpr int Panel = 8;        // cbPanel: panel design
inline constexpr int PanelColor =
    9; // cbPanelColor: panel colour name, or "RAL на вибір" (then PanelColorRal)
inline constexpr int ControlType = 10;      // cbControlType: DoorManual or "автоматика"
inline constexpr int ControlSide = 11;      // cbSideCT: side of the control, "справа" or "зліва"
inline constexpr int Motor = 12;            // cbMotor: motor code; empty for a manual door
inline constexpr int Pitch = 13;            // cbPitch: guide slope in degrees
inline constexpr int ManualOverride = 14;   // cbxManualOverride: emergency release
inline constexpr int Lock = 15;             // cbxLock: bolt lock
inline constexpr int InternalBolt = 16;     // cbxInternalBolt: extra inner bolt
inline constexpr int Handle = 17;           // cbxHandle: mortise handle
inline constexpr int Winch = 18;            // cbxWinch: chain winch
inline constexpr int PassDoor = 19;         // cbxPassdoor: pass door
inline constexpr int Window = 20;           // cbxWindow: windows
inline constexpr int VentilationGrill = 21; // cbxVentilationGrill: ventilation grills
inline constexpr int PassDoorType = 22;     // cbPassdoorType: pass-door type
inline constexpr int WindowType = 23;       // cbWindowType: window type
inline constexpr int WindowQuantity = 24;   // edtWindowQuantity: number of windows
inline constexpr int VentilationGrillQuantity =
    25;                                    // edtVentilationGrillQuantity: number of ventilation grills
inline constexpr int OneSizePanelSet = 26; // cbxOneSizePanelSet: all panels of one size
inline constexpr int LintelWithSeal =
    27; // cbxLintelWithSealForIndustrialDoor: lintel profile with seal (industrial doors)
inline constexpr int AngleNotBracket = 28; // cbxAngleNotBracket: one mounting angle instead of hangers
inline constexpr int TopBottomProfileOwnColor =
    29; // cbxTopBottomProfileColor: own colour of the top and bottom profiles (TopBottomProfileColor)
inline constexpr int PassDoorProfileOwnColor =
    30; // cbxPassdoorProfileColor: own colour of the pass-door profile (PassDoorProfileColor)
inline constexpr int AlumSectionOwnColor =
    31; // cbxAlumSectionColor: own colour of the panoramic sections (AlumSectionColor)
inline constexpr int SpringBumper = 32;             // cbxSpringBumper: spring bumpers
inline constexpr int Switch = 33;                   // cbxSwitch: switching set
inline constexpr int AntiJack = 34;                 // cbxAntiJack: protection against jacking
inline constexpr int ReinforcedTorsionSprings = 35; // cbxReinforcedTorsionSprings: changed spring life
inline constexpr int AntiRust = 36;                 // cbxAntiRust: anti-corrosion package
inline constexpr int AngleBrackets = 37;            // cbxAngleBrackets: extra mounting angles
inline constexpr int TorsionSpringType = 38;        // cbTorsionSpringType: spring life class as shown
inline constexpr int PanelDiscount = 39;            // edtPanelDiscount: panel discount in percent
inline constexpr int MotorDiscount = 40;            // edtMotorDiscount: motor discount in percent
inline constexpr int LintelToTrack =
    41; // edtHL: distance from the lintel to the horizontal track in mm; "0" while not used
inline constexpr int Packing = 42;        // cbxPacking: packing
inline constexpr int Delivery = 43;       // cbxDelivery: delivery
inline constexpr int RemoteQuantity = 44; // edtRemoteQuantity: number of extra remote controls
inline constexpr int PanelColorRal = 45; // cbPanelColorRal: RAL shade when PanelColor is "RAL на вибір"
inline constexpr int DiscountAdd = 46;   // edtDiscountAdd: additional discount in percent
inline constexpr int PanelStructure = 47;  // cbPanelStructure: panel surface structure
inline constexpr int PanelsWeight = 48;    // edtPanelsWeight: leaf weight in kg
inline constexpr int SpringTurns = 49;     // edtSpringTurns: number of spring turns
inline constexpr int PassDoorSide = 50;    // cbPassdoorSide: pass-door hinge side, "праві" or "ліві"
inline constexpr int SpringCycles = 51;    // edtSpringCycles: spring cycles
inline constexpr int SpringsQuantity = 52; // cbSpringsQuantity: number of springs
inline constexpr int Drum = 53;            // cbDrum: cable drum
inline constexpr int CProfile = 54;        // cbxCprofile: rear measuring strip
inline constexpr int TopProfile = 55;      // cbTopProfile: top profile designation
inline constexpr int Panel1 =
    56; // cbPanel1: designation of panel 1 from the top; empty when the set has fewer
inline constexpr int Panel2 =
    57; // cbPanel2: designation of panel 2 from the top; empty when the set has fewer
inline constexpr int Panel3 =
    58; // cbPanel3: designation of panel 3 from the top; empty when the set has fewer
inline constexpr int Panel4 =
    59; // cbPanel4: designation of panel 4 from the top; empty when the set has fewer
inline constexpr int Panel5 =
    60; // cbPanel5: designation of panel 5 from the top; empty when the set has fewer
inline constexpr int Panel6 =
    61; // cbPanel6: designation of panel 6 from the top; empty when the set has fewer
inline constexpr int Panel7 =
    62; // cbPanel7: designation of panel 7 from the top; empty when the set has fewer
inline constexpr int Panel8 =
    63; // cbPanel8: designation of panel 8 from the top; empty when the set has fewer
inline constexpr int Panel9 =
    64; // cbPanel9: designation of panel 9 from the top; empty when the set has fewer
inline constexpr int BottomProfile = 65;        // cbBottomProfile: bottom profile designation
inline constexpr int BottomSeal = 66;           // cbBottomSeal: bottom seal designation
inline constexpr int PanelCut = 67;             // edtPanelCut: cut of the top panel in mm
inline constexpr int DefaultHiddenPart = 68;    // cbxDefaultHiddenPart: hidden part as by default
inline constexpr int HiddenPart = 69;           // edtHiddenPart: hidden part in mm
inline constexpr int TandemRollers = 70;        // cbxTandemRollers: double rollers
inline constexpr int ManualSelection = 71;      // cbxManualSelection: panels picked by hand (restored first)
inline constexpr int BottomPanelCutTicked = 72; // cbxBottomPanelCut: the bottom panel is cut
inline constexpr int BottomPanelCut = 73;       // edtBottomPanelCut: cut of the bottom panel in mm
inline constexpr int Panel10 = 74;              // cbPanel10: designation of panel 10
inline constexpr int CableBreakDevice = 75;     // cbxCableBreakDevice: protection against a broken cable
inline constexpr int Struts = 76;               // cbxStruts: extra reinforcing profiles
inline constexpr int StrutQuantity = 77;        // cbStrutQuantity: number of reinforcing profiles
inline constexpr int Uws = 78;                  // edtUws: the value "uws:"
inline constexpr int Vws = 79;                  // edtVws: the value "vws:"
inline constexpr int Bws = 80;                  // edtBws: the value "bws:"
inline constexpr int DoorWeight = 81;           // edtGdWeight: door weight in kg
inline constexpr int Panel11 = 82;              // cbPanel11: designation of panel 11
inline constexpr int Panel12 = 83;              // cbPanel12: designation of panel 12
inline constexpr int Panel13 = 84;              // cbPanel13: designation of panel 13
inline constexpr int Panel14 = 85;              // cbPanel14: designation of panel 14
inline constexpr int Panel15 = 86;              // cbPanel15: designation of panel 15
inline constexpr int AlumSection = 87;          // cbxAlumSection: panoramic sections
inline constexpr int PanelType1 = 88;   // cbPanelType1: kind of panel 1; "алю" marks a panoramic section
inline constexpr int PanelType2 = 89;   // cbPanelType2: kind of panel 2; "алю" marks a panoramic section
inline constexpr int PanelType3 = 90;   // cbPanelType3: kind of panel 3; "алю" marks a panoramic section
inline constexpr int PanelType4 = 91;   // cbPanelType4: kind of panel 4; "алю" marks a panoramic section
inline constexpr int PanelType5 = 92;   // cbPanelType5: kind of panel 5; "алю" marks a panoramic section
inline constexpr int PanelType6 = 93;   // cbPanelType6: kind of panel 6; "алю" marks a panoramic section
inline constexpr int PanelType7 = 94;   // cbPanelType7: kind of panel 7; "алю" marks a panoramic section
inline constexpr int PanelType8 = 95;   // cbPanelType8: kind of panel 8; "алю" marks a panoramic section
inline constexpr int PanelType9 = 96;   // cbPanelType9: kind of panel 9; "алю" marks a panoramic section
inline constexpr int PanelType10 = 97;  // cbPanelType10: kind of panel 10; "алю" marks a panoramic section
inline constexpr int PanelType11 = 98;  // cbPanelType11: kind of panel 11; "алю" marks a panoramic section
inline constexpr int PanelType12 = 99;  // cbPanelType12: kind of panel 12; "алю" marks a panoramic section
inline constexpr int PanelType13 = 100; // cbPanelType13: kind of panel 13; "алю" marks a panoramic section
inline constexpr int PanelType14 = 101; // cbPanelType14: kind of panel 14; "алю" marks a panoramic section
inline constexpr int PanelType15 = 102; // cbPanelType15: kind of panel 15; "алю" marks a panoramic section
inline constexpr int OpenPassDoorSensor = 103; // cbxOpenPassdoorSensor: open pass-door sensor
inline constexpr int TopBottomProfileColor =
    104; // cbTopBottomProfileColor: own colour of the top and bottom profiles
inline constexpr int PassDoorProfileColor =
    105;                                     // cbPassdoorProfileColor: own colour of the pass-door profile
inline constexpr int AlumSectionColor = 106; // cbAlumSectionColor: own colour of the panoramic sections
inline constexpr int AngleBracketsQuantity = 107; // edtAngleBracketsQuantity: number of extra mounting angles
inline constexpr int VentilationGrillType = 108;  // cbVentilationGrillType: ventilation grill type
inline constexpr int AlumSectionWarning =
    109; // lblAlumSectionWarning: warning text of the panoramic sections
inline constexpr int AlumSectionGlassType =
    110;                           // cbAlumSectionWindowGlassType: glass type of the panoramic sections
inline constexpr int Spring = 111; // cbSpring: the chosen spring
inline constexpr int DoNotInstallHandle = 112; // cbxDoNotInstallHandle: handle packed, not fitted
inline constexpr int PackBy2Panels = 113;      // cbxPackBy2Panels: packed two panels together
inline constexpr int LengthenShaft = 114;      // cbxLengthenTheShaft: lengthened shaft
inline constexpr int OptimizePanelSet = 115;   // cbxOptimizePanelSet: optimised panel set
inline constexpr int SpringType = 116;         // cbSpringType: "торсіон" or "розтяг"
inline constexpr int Count = 116;

} // namespace DoorSlot
