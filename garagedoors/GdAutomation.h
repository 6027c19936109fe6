#pragma once
// The priced lines of a motor-driven door (control type "автоматика"): the motor with the remote
// controls it comes with, guide-rail extensions, mounting kits and rails, remote controls, the
// emergency-release and lock kits and the extension chain of a high-lift door. Each line carries
// the motor discount (the release and lock kits as their rules say) and calc 1.
#include "garagedoors/GdRules.h"

namespace gd {

class GdCatalogue;
class GdLineWriter;

// Appends the automation lines at the writer's place; nothing for a manually operated door.
// Throws std::invalid_argument for a size, discount or remote count that is no whole number.
void addAutomation(const GdFormState& s, GdLineWriter& lines, GdCatalogue& catalogue);

} // namespace gd
