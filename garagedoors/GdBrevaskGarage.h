#pragma once
// The bill of materials of a Brevask garage door: leaf panels, leaf profiles and hardware, locks
// and options, tracks and suspension, shaft, drums, cables and springs, fasteners, labels and
// packing, in that order, with the leaf, bottom-section and door weights and the torsion-spring
// choice.
#include "garagedoors/GdCalculation.h"

namespace gd {

void buildBrevaskGarageDoor(BuildContext& context);

// The drum diameter in mm the spring search takes for a drum code; 0 for a drum it does not know.
double brevaskDrumDiameter(const QString& drum);

} // namespace gd
