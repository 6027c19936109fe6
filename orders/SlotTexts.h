#pragma once
// The texts the calculators write into an item's slots and the order's readers compare with: one
// definition of each.
#include <QString>

namespace orders {

// A tick as a slot holds it.
inline const QString SlotTrue = QStringLiteral("true");
inline const QString SlotFalse = QStringLiteral("false");
// A yes in a list (the roller's bottom corner on the roller's width, a door option).
inline const QString SlotYes = QStringLiteral("так");
// The roller shutter's control types, also the end of its item text.
inline const QString RollerSpring = QStringLiteral("пружина");
inline const QString RollerManual = QStringLiteral("ручний");
inline const QString RollerMotor = QStringLiteral("двигун");
// The manual control type of a door.
inline const QString DoorManual = RollerManual;

} // namespace orders
