#pragma once
// Saving a calculator window's controls into the item's form-detail slots and restoring them,
// driven by a table of (slot, control) rows; the control is found by its objectName.
//
//     const calculators::SlotControl Slots[] = {{RollerSlot::Width, "edtWidth"}, ...};
//     calculators::saveSlots(*this, Slots, item);
//     calculators::restoreSlots(*this, Slots, item, calculators::UnlistedText::Shown);
//
// A line edit holds its text, a combo box its current text, a tick or radio button "true" or
// "false" (slotFlag), a label its text.
#include "calculators/SlotControl.h"
#include "orders/OrderItem.h"

#include <span>

class QWidget;

namespace calculators {

// What restoring does with a combo text its list does not hold.
enum class UnlistedText {
    Shown, // shown as the box's text, no entry selected
    Added, // added to the list and selected (an empty text selects nothing)
};

// Writes every control of the table into its slot.
void saveSlots(const QWidget& window, std::span<const SlotControl> table, orders::ItemBuffers& item);
// Puts every slot back into its control without running the control's handlers.
void restoreSlots(QWidget& window, std::span<const SlotControl> table, const orders::ItemBuffers& item,
                  UnlistedText unlisted);

} // namespace calculators
