#pragma once
// The bill of materials of a Quelmo garage door with torsion or tension springs: leaf panels,
// leaf profiles and hardware, locks and options, tracks and suspension, shaft, drums, cables and
// springs, fasteners, labels and packing, in that order, with the leaf, bottom-section and door
// weights, the torsion-spring choice or the tension-spring kit.
#include "garagedoors/GdCalculation.h"

namespace gd {

inline const QString TorsionSpringsType = QStringLiteral("торсіон");
inline const QString TensionSpringsType = QStringLiteral("розтяг");

// Lists the door's lines. Throws BuildRefusal, with the reason for the user, for a spring type
// other than torsion or tension and for a tension door whose height has no cable set (1751 to
// 2500 mm), before any line is written.
void buildQuelmoGarageDoor(BuildContext& context);

// The drum diameter in mm the spring search takes for a drum code; 0 for a drum it does not know.
double quelmoDrumDiameter(const QString& drum);

} // namespace gd
