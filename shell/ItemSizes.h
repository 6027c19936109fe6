#pragma once
// The size of one order item's buffers, in one place for the order item (orders/OrderItem.h) and
// the helpers that report it (MaxCalcLines, MaxFormDetails). Place and slot 0 stay empty, so an
// item holds at most 129 lines and uses slots 1 to 116.
inline constexpr int ItemLinePlaces = 130;
inline constexpr int ItemFormDetailSlots = 117;
