#pragma once
// A door item as the door window stores it, for the tests that reopen or price a stored door.
#include "garagedoors/GdRules.h"
#include "orders/OrderItem.h"
#include "orders/SlotTexts.h"
#include "tests/support/TestText.h"

#include <span>

struct SlotText {
    int slot;
    const char* text;
};

// Every slot "false", then the texts given, and the panel places below a set of panelsInSet
// panels empty.
inline orders::ItemBuffers storedDoorItem(std::span<const SlotText> texts, int panelsInSet) {
    orders::ItemBuffers item;
    for (int slot = 1; slot <= DoorSlot::Count; ++slot)
        item.setFormDetail(slot, orders::SlotFalse);
    for (const SlotText& t : texts)
        item.setFormDetail(t.slot, u8(t.text));
    for (int place = panelsInSet + 1; place <= gd::PanelPlaces; ++place)
        item.setFormDetail(gd::PanelPlaceSlots[place - 1], QString());
    return item;
}
