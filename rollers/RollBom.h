#pragma once
// The roller-shutter bill of materials: from the calculator's choices, the component lines of the
// item in their fixed order, each with its kit code, colour name, length and pieces. Prices come
// later (RollCost), so a line here names a kit but holds nothing of the catalogue's row.
#include "calculators/KitLines.h"
#include "rollers/RollKits.h"
#include "rollers/RollRules.h"

#include <vector>

namespace roll {

// One component line as the build asks for it.
using BomLine = calculators::KitLine;

// Per-user switches of the build (each on only when its registry text is exactly "1").
struct BomSwitches {
    bool guidesCarrySeal = false;    // calcGuideSeal: no separate guide seal line
    bool autoLockBottomSeal = false; // calcBSSealAL: bottom-slat seal with the automatic lock
    bool motorBottomSeal = false;    // calcBSSealMotor: bottom-slat seal for motor control
};

// The figures the build reads once at its start.
struct BomValues {
    int widthMm = 0, heightMm = 0, boxMm = 0;
    double weightKg = 0;
    int slatLengthMm = 0, guideLengthMm = 0, slatCount = 0, guideWidthMm = 0;
};

inline const QString ShaftLengthWarning =
    QStringLiteral("Помилка при підборі комплектуючих! Ціна ролети невірна! Невірна довжина валу");
inline const QString CordWeightStop =
    QStringLiteral("Вага перевищує допустиму для кордового типу управління!");
inline const QString GearWeightStop =
    QStringLiteral("Вага перевищує допустиму для редукторного типу управління!");

struct BomResult {
    bool failed = false; // a figure could not be worked out (a text that is no number)
    std::vector<BomLine> lines;
    // The shaft got no length: the warning comes after this many lines (-1: no warning).
    int shaftWarningAfter = -1;
    // The weight is too much for the control: the build stopped with this fault line.
    QString weightStop;
};

// The spring for the shaft and the curtain weight (the load is 1.2 times it); empty when none
// carries it (shafts 102 and 125 take none at all).
QString springFor(const QString& shaft, double weightKg);

// W, H, box, weight, slat and guide lengths, slat count and guide width of the inputs; failed
// when one of them cannot be worked out. Throws when the catalogue does.
Outcome<BomValues> bomValues(const RollState& s, RollCatalogue& catalogue);

// The lines of the item, in order. The catalogue is asked for lock types, the kits for the
// motor's end cap and adapter. Throws when either does.
BomResult buildBillOfMaterials(const RollState& s, const BomValues& values, RollCatalogue& catalogue,
                               RollKits& kits, const BomSwitches& switches);

} // namespace roll
