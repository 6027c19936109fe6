#pragma once
// The form-detail slots of a blinds item: what the blinds calculator writes (each the text of its
// control, a tick "true" or "false"). The order holds the item's contract, so the names live here;
// calculators reach them through calculators/BlindsSlots.h.
#include "orders/SlotTexts.h"

namespace BlindsSlot {

inline constexpr int Width = 1;          // edtWidth: width in mm
inline constexpr int Height = 2;         // edtHeight: height in mm
inline constexpr int Quantity = 3;       // edtQuantity: number of blinds
inline constexpr int Type = 4;           // cbBlindsType: kind of blinds
inline constexpr int Subtype = 5;        // cbBlindsSubtype: subtype
inline constexpr int Color = 6;          // cbBlindsColor: fabric colour
inline constexpr int ColorCode = 7;      // cbBlindsColorCode: colour code
inline constexpr int ControlType = 8;    // cbControlType: control
inline constexpr int HeadrailColor = 9;  // cbHeadrailColor: headrail colour
inline constexpr int StringFix = 10;     // cbString: fixing on a string
inline constexpr int BottomFix = 11;     // cbxBottomFix: bottom fixings
inline constexpr int AluminiumRail = 12; // cbxAluminiumRail: aluminium headrail
inline constexpr int FullDarkness = 13;  // cbxFullDarkness: full darkness
inline constexpr int Square = 14;        // edtSquare: area in m² as shown
inline constexpr int Count = 14;

} // namespace BlindsSlot
