#pragma once
// The form-detail slots of a roller-shutter item: what the roller-shutter calculator writes
// (each the text of its control, a tick "true" or "false") and the order's workbooks read. The
// order holds the item's contract, so the names live here; calculators reach them through
// calculators/RollerSlots.h.
#include "orders/SlotTexts.h"

namespace RollerSlot {

inline constexpr int Width = 1;       // edtWidth: curtain width in mm
inline constexpr int Height = 2;      // edtHeight: curtain height in mm
inline constexpr int Quantity = 3;    // edtQuantity: number of roller shutters
inline constexpr int Slat = 4;        // cbSlat: slat profile
inline constexpr int SlatColor = 5;   // cbSlatColor: slat colour
inline constexpr int BoxColor = 6;    // cbBoxColor: box colour
inline constexpr int Perforation = 7; // cbPerforation: perforation of the slats
inline constexpr int ControlType =
    8; // cbControlType: control type: RollerSpring, RollerManual or RollerMotor
inline constexpr int ControlSide = 9;         // cbSideCT: side of the control
inline constexpr int Lock = 10;               // cbLock: lock
inline constexpr int ManualControl = 11;      // cbManualControl: kind of manual control
inline constexpr int CardanTransmission = 12; // cbCardanTransmission: cardan transmission of a gear control
inline constexpr int Cassette = 13;           // cbCassette: cord guide of a cassette control
inline constexpr int Motor = 14;              // cbMotor: motor code
inline constexpr int Switch = 15;             // cbSwitch: switch of a motor
inline constexpr int RemoteQuantity = 16;     // edtRCQuantity: number of remote controls
inline constexpr int CardanSide = 17;         // cbCardanSide: side of the cardan transmission
inline constexpr int Reserve1 = 18;           // cbxRes1: reserved tick
inline constexpr int Reserve2 = 19;           // cbxRes2: reserved tick
inline constexpr int Corner = 20; // cbCorner: bottom corner: SlotYes (the roller's width), "заглушки" or "ні"
inline constexpr int GuideType = 21;      // cbGuideType: guide type
inline constexpr int Guide = 22;          // cbGuide: guide code
inline constexpr int Shaft = 23;          // cbShaft: shaft
inline constexpr int Box = 24;            // cbBox: box size in mm
inline constexpr int BottomSlat = 25;     // cbBottomSlat: bottom slat
inline constexpr int Moment = 26;         // edtMoment: torque in Nm as shown
inline constexpr int RollWeight = 27;     // edtRollWeight: curtain weight in kg as shown
inline constexpr int ManualOverride = 28; // cbxManualOverride: emergency release of a motor
inline constexpr int OpeningDimensions =
    29;                                  // lblOpeningDimentions: opening size the curtain was worked out from
inline constexpr int CassetteColor = 30; // cbCassetteColor: cassette colour
inline constexpr int LockSlatTicked = 31;          // cbxLockSlat: the lock sits on a slat of its own
inline constexpr int LockSlat = 32;                // cbLockSlat: slat the lock sits on (1: the bottom slat)
inline constexpr int ControlUnit = 33;             // cbControlUnit: radio control unit
inline constexpr int RemoteControl = 34;           // cbRemoteControl: remote control
inline constexpr int Handle = 35;                  // cbxHandle: handle for lifting a spring roller
inline constexpr int GuideWithSlide = 36;          // cbxGuideWithSlide: guide with slide
inline constexpr int RollDimensions = 37;          // rbRollDimentions: the size typed is the curtain's
inline constexpr int OpeningDimensionsChosen = 38; // rbOpeningDimentions: the size typed is the opening's
inline constexpr int AddBox = 39;                  // cbxAddbox: the opening size adds the box
inline constexpr int AddGuides = 40;               // cbxAddGuides: the opening size adds the guides
inline constexpr int AddBottomSlat = 41;           // cbxAddBottomSlat: the opening size adds the bottom slat
inline constexpr int Count = 41;

} // namespace RollerSlot
