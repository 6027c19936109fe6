#pragma once
// The priced lines of a door item (group 0), written behind the builder's component lines: the
// door-set line that carries the door's own price, priced from the price list or from the
// builder's costed lines.
#include "garagedoors/GdRules.h"

namespace gd {

class GdCatalogue;
class GdLineWriter;

// What pricing reads beyond the window: the product margin (percent) and whether the Brevask
// garage door is costed by its components ("calcBrevaskOption" other than "0").
struct PriceTerms {
    double productMarginPercent = 0;
    bool costByComponents = true;
};

inline const QString PanoramicCostWarning = QStringLiteral(
    "Помилка при прорахунку вартості панорамних секцій! Не вибрано кількість панорамних секцій!");

enum class PricingStatus {
    Done,
    Failed, // no price-list row for the door, or a discount or quantity text that is no number
};

// The door-set line ("BVK PANEL" or "QEV PANEL"), the option surcharges and the automation
// lines, then clears the places the pricing left behind up to line 99. Throws
// std::invalid_argument for a size or count that is no whole number.
PricingStatus calcGdPrice(const GdFormState& s, const PriceTerms& terms, GdLineWriter& lines,
                          orders::ItemBuffers& item, GdCatalogue& catalogue);

// The door-set line's code for Brevask and for Quelmo.
inline const QString DoorSetCodes[] = {QStringLiteral("BVK PANEL"), QStringLiteral("QEV PANEL")};

// Names the priced lines of a loaded item that the pricing wrote without a kit (the door-set
// line and the lift surcharge), as the pricing names them; lines with a name are left alone.
void restoreLineTexts(orders::ItemBuffers& item);

// The door-set line's margin: the panel discount as a negative margin, the additional discount
// on top of it (an empty box counts as no discount).
double doorSetMargin(int panelDiscount, std::optional<int> additionalDiscount);

} // namespace gd
