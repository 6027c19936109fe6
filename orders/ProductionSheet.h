#pragma once
// The production sheet workbook: for the supplier's production, one block of rows per roller
// shutter or garage door of the order (its main choices in columns A to I, a detailed description
// line by line in column J), the order notes, and for an order with doors a table of each door's
// top profile, panels, bottom profile and bottom seal with the panel cuts. Written by
// writeProductionSheet (OrderWorkbooks.h).
#include "orders/OrderWorkbooks.h"

#include <QStringList>
#include <array>

namespace orders::production {

// One entry of a door's panel set.
struct PanelEntry {
    QString designation;
    QString kind; // "tp" top profile, "panel", "alum" aluminium panel, "bp" bottom profile, "bs" bottom seal
    int cut = 0;  // millimetres, 0 for none
};
inline constexpr int PanelEntryCount = 19;
using PanelSet = std::array<PanelEntry, PanelEntryCount>;

struct ItemDescription {
    QStringList lines; // line 0 first; at least one line
    PanelSet panels;   // doors: top profile, panels top to bottom, bottom profile, bottom seal
};

// The descriptions, composed by walking the item's stored slots in increasing order. Both throw
// EWorkbookError, naming the item, for a slot that must be a number and is not.
ItemDescription rollerDescription(const StoredItemDetails& item, const QString& controlType, int itemNumber);
ItemDescription doorDescription(const StoredItemDetails& item, int itemNumber);
// "Промислові ворота Brevask 3000x2500"; empty for a door without stored inputs.
QString doorTitle(const StoredItemDetails& item);

} // namespace orders::production
