#pragma once
// The calculators write an item's slots through these names. The names are the order's item
// contract, which the order's workbooks read below this layer, so they are defined in orders/.
#include "orders/DoorSlots.h"
