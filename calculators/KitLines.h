#pragma once
// The costing steps every calculator shares: a component line completed from the kit catalogue
// (an "ERROR" line for a kit it lacks), the warning for such a line, and the terms the item's row
// is priced on.
#include "calculators/KitReader.h"
#include "orders/OrderItem.h"

#include <QDate>

namespace calculators {

// What a line without a kit costs.
inline constexpr double WrongLinePrice = 99;

// One component line as a calculator's bill of materials asks for it.
struct KitLine {
    QString code;
    QString colorName; // empty for an uncoloured kit
    double lengthM = 1.0;
    int quantity = 1;
    bool wrongPrice = false; // priced WrongLinePrice whatever the catalogue says
};

// The line at a place completed from the catalogue: name, unit, price, colour, waste and margin;
// notFound (and an "ERROR" line priced WrongLinePrice) when the catalogue has no such kit.
orders::TOrderCalcLine completeLine(int place, const KitLine& line, KitReader& kits, bool* notFound);
// The warning for a line without a kit; the dealer's names the place only.
QString missingKitWarning(int place, const QString& code, bool supplier);

// The product's margin, the user's default discount (percent), its rate on the order date in the
// product's own currency (the row's rate column) and what the hand-over converts the item by.
struct ProductTerms {
    double marginPercent = 0;
    double discountPercent = 0;
    double rate = 0;
    orders::ProductQuote quote;
};
// The terms of the product by its name, read in one statement: the first product of the name
// gives the margin and the currency (0 and empty without one); the rate is the newest on or
// before the order date in the product's currency (0 without), the quote's rate the newest in any
// currency listed in the currency table. The discount is the user's setting discountSetting (a
// value of the settings' general key; none for an empty name). Throws EDatabaseError.
ProductTerms readProductTerms(const QString& productName, const QString& discountSetting,
                              const QDate& orderDate);

} // namespace calculators
