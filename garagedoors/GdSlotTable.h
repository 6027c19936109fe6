#pragma once
// Which control of the door window each of the item's form-detail slots holds.
#include "calculators/SlotControl.h"

#include <span>

namespace gd {

// The 116 slots by control, in slot order.
std::span<const calculators::SlotControl> formDetailSlots();
// The slot of the control of that objectName; 0 for a control without one.
int slotOfControl(const char* name);

} // namespace gd
