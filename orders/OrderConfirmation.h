#pragma once
// The order confirmation workbook: the order's roller shutters and garage doors for the client,
// each with a description built from its calculator's inputs, their prices and sums in the
// product currency and in hryvnias, the totals, the buyer's signature line, the terms of the
// offer and the warnings that apply. Written by writeOrderConfirmation (OrderWorkbooks.h).
#include "orders/OrderWorkbooks.h"

#include <QStringList>

namespace orders::confirmation {

struct ItemDescription {
    QString title;
    QStringList lines;              // one sheet row each
    bool lightManualRoller = false; // a manual roller shutter whose curtain weighs 6 kg or less
    bool blackPanel = false;        // a door in the colour "чорний"
};

// A roller shutter of the given control type ("пружина", "ручний", "двигун" or empty): its title
// and lines; an item without stored inputs has an empty title and three empty lines.
ItemDescription rollerDescription(const StoredItemDetails& item, const QString& controlType);
// A garage door of the brand its panel line names ("Brevask", "Quelmo"); the lines end with one
// spare empty entry. Throws EWorkbookError for a slot that must be a number and is not.
ItemDescription doorDescription(const StoredItemDetails& item, const QString& brand,
                                const StoredOrderDetails& stored, int itemNumber);

} // namespace orders::confirmation
