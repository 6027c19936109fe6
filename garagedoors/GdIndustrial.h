#pragma once
// The bill of materials of an industrial sectional door, one builder for both brands: the brands
// differ in a handful of rules, kept as one row per brand (IndustrialBrand).
#include "garagedoors/GdCalculation.h"

namespace gd {

// The rules in which the Quelmo industrial door differs from the Brevask one.
struct IndustrialBrand {
    const char16_t* brand;
    const char16_t* firstHinge;    // the outer hinge of the top and bottom joints
    bool plainWideRollerPair;      // a wide door's own bottom roller pair ignores the anti-rust package
    bool raisesShortHighRun;       // a high-lift door's second horizontal run below 300 mm becomes 500
    bool verticalLintelSides;      // vertical doors take "718EPS", vertical and low doors "2101S"
    bool smallPlateTakesFourBolts; // the "3086S" bearing plate takes 4 "1027N7B" as the flange plates do
    int cableSleevesPerSpring;     // "700A-75" / "711A-75" pieces per spring
    bool screwsPerHingeJoint;      // "1062BF12" and "1062M" counted per hinge (else "1062B" and friends)
};
const IndustrialBrand& brevaskIndustrial();
const IndustrialBrand& quelmoIndustrial();

// The message for a lift type that the industrial rules do not build.
QString liftTypeNotBuiltWarning(const QString& liftType);

// Builds the industrial door of the context's state (the builders of the door-builder table).
void buildBrevaskIndustrialDoor(BuildContext& context);
void buildQuelmoIndustrialDoor(BuildContext& context);
void buildIndustrialDoor(BuildContext& context, const IndustrialBrand& brand);

} // namespace gd
