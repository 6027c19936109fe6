#pragma once
// One row of a calculator's table of form-detail slots: the slot and the objectName of the
// control that holds it (calculators/window/SlotTable.h saves and restores the controls by it).

namespace calculators {

struct SlotControl {
    int slot;
    const char* control; // the control's objectName
};

} // namespace calculators
