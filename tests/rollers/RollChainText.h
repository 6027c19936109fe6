#pragma once
// The roller-shutter chain's choices as one text, for comparing two runs in a test.
#include "rollers/RollRules.h"

#include "tests/support/TestText.h"

// Every list and choice of the item, the shown weight and torque, the fault list and the handle.
inline QString chainText(const roll::RollState& s) {
    QStringList all;
    for (const roll::Combo* combo : {&s.slat, &s.slatColor, &s.shaft, &s.bottomSlat, &s.box, &s.boxColor,
                                     &s.guide, &s.manualControl, &s.lock, &s.cardanTransmission, &s.corner,
                                     &s.guideType, &s.motor, &s.controlUnit, &s.switches, &s.remoteControl})
        all << combo->items.join(u8("|")) + u8(" -> ") + combo->text;
    all << s.lastShaft << s.weightText << s.momentText << s.faults.join(u8("; "))
        << (s.handle ? u8("handle") : u8("no handle"));
    return all.join(u8("\n"));
}
