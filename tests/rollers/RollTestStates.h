#pragma once
// Roller-shutter states the rule tests start from, and the chain's choices as one text for
// comparing two runs.
#include "rollers/RollRules.h"

#include "tests/support/TestText.h"

// Every required input of a PA 39 curtain 1070 x 2000 on a spring: shaft 60, box 165, bottom slat
// ES 40, guide PP 53+, the yellow key lock.
inline roll::RollState filledSpringItem() {
    roll::RollState s;
    s.width = u8("1070");
    s.height = u8("2000");
    s.quantity = u8("1");
    s.slat.text = u8("PA 39");
    s.guide.text = u8("PP 53+");
    s.shaft.text = u8("60");
    s.box.text = u8("165");
    s.bottomSlat.text = u8("ES 40");
    return s;
}
// Every list and choice of the item, the fall-back shaft, the shown weight and torque, the fault
// list and the handle.
inline QString chainText(const roll::RollState& s) {
    QStringList all;
    for (const roll::Combo* combo : {&s.slat, &s.slatColor, &s.shaft, &s.bottomSlat, &s.box, &s.boxColor,
                                     &s.guide, &s.manualControl, &s.lock, &s.cardanTransmission, &s.corner,
                                     &s.guideType, &s.motor, &s.controlUnit, &s.switches, &s.remoteControl})
        all << combo->items.join(u8("|")) + u8(" -> ") + combo->text;
    all << s.fallbackShaft << s.weightText << s.momentText << s.faults.join(u8("; "))
        << (s.handle ? u8("handle") : u8("no handle"));
    return all.join(u8("\n"));
}
