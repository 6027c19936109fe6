/*
 * Decides whether a door may be calculated and turns the form state into the item's texts, total
 * and grid row. okRefusal chains the checks and reports the first failure: filled fields,
 * quantity, discounts, then size, where the limits depend on brand, door type, lift and options.
 * Form values are kept as text and parsed where a rule needs a number, so the functions differ in
 * how they answer text that is no number.
 */
#include "garagedoors/GdRules.h"

#include "calculators/FormModel.h"
#include "platform/win/Formats.h"

#include <stdexcept>

namespace gd {

namespace {

using calculators::toInt;

const QString DoorProductPrefix = QStringLiteral("Гаражні ворота ");
const QString LoweredLift = QStringLiteral("стандартний понижений");
const QString LowLift = QStringLiteral("низький");
const QString HighLiftPrefix = QStringLiteral("високий");

// The discount boxes OK checks, with their captions for the warning.
struct DiscountBox {
    int slot;
    const char16_t* caption;
};
constexpr DiscountBox DiscountBoxes[] = {
    {DoorSlot::PanelDiscount, u"Кпанель"},
    {DoorSlot::MotorDiscount, u"К.авт"},
    {DoorSlot::DiscountAdd, u"К.дод"},
};

// Panoramic sections in the panel set: filled places of the aluminium kind.
int alumPanelCount(const GdFormState& s) {
    int count = 0;
    for (int i = 0; i < PanelPlaces; ++i) {
        if (!s.text(PanelPlaceSlots[i]).isEmpty() && s.text(PanelTypeSlots[i]) == AlumPanelType)
            ++count;
    }
    return count;
}

// Limits are in mm and inclusive at both ends: a minimum width of 1400 accepts 1400 and rejects
// 1399.
struct SizeRange {
    int minWidth, maxWidth, minHeight, maxHeight;
    bool holds(int w, int h) const {
        return w >= minWidth && w <= maxWidth && h >= minHeight && h <= maxHeight;
    }
};

// Wide and tall garage doors with a heavy leaf are not made.
bool heavyWideAndTall(int w, int h, double leafWeightKg) {
    return w > 4500 && h > 3000 && h <= 3500 && leafWeightKg >= 160;
}

// One range is chosen first, and the later rules can only turn the answer to false, so their order
// among themselves doesn't matter.
bool garageDoorAllowed(const GdFormState& s, int w, int h, double leafWeightKg) {
    const QString& lift = s.text(DoorSlot::HeadroomType);
    const bool brevask = s.brand() == Brevask;
    const int maxWidth = brevask ? 6000 : 5000;
    SizeRange range{1400, maxWidth, 1750, 3500};
    // Tandem rollers take precedence over a pass door: with both ticked the minimum height stays
    // 1750. The heavy-leaf rule is skipped for them, and their 3000 mm height limit already
    // excludes the heights it covers.
    if (brevask && s.ticked(DoorSlot::TandemRollers))
        range = {1400, 5000, 1750, 3000};
    else if (s.ticked(DoorSlot::PassDoor))
        range.minHeight = 1850;
    bool allowed = range.holds(w, h);
    if (!(brevask && s.ticked(DoorSlot::TandemRollers)) && heavyWideAndTall(w, h, leafWeightKg))
        allowed = false;
    if (lift == LoweredLift && h > 3000)
        allowed = false;
    if (brevask && lift == LowLift && h > 3000)
        allowed = false;
    if (brevask && s.text(DoorSlot::Panel).startsWith(QLatin1String("Q-Type")) && w > 3620)
        allowed = false;
    return allowed;
}

// Quelmo industrial doors are open to the supplier only; everyone else is turned down before any
// size is compared.
bool industrialDoorAllowed(const GdFormState& s, int w, int h, double leafWeightKg) {
    if (!s.supplier && s.brand() == Quelmo)
        return false;
    const bool low = s.text(DoorSlot::HeadroomType) == LowLift;
    const bool veryHeavy = leafWeightKg >= 400;
    const SizeRange lowRange{1400, 5000, 1850, 5000};
    bool allowed = true;
    if (low)
        allowed = lowRange.holds(w, h) && !veryHeavy;
    else if (s.ticked(DoorSlot::PassDoor))
        allowed = SizeRange{1400, 7000, 1850, 9000}.holds(w, h);
    else
        allowed = SizeRange{1400, 9000, 1750, 9000}.holds(w, h);
    // Panoramic sections narrow the result already reached and never widen it. An 8000 mm wide
    // door passes without them and fails with them, and a pass door's 1850 mm minimum height still
    // holds.
    if (alumPanelCount(s) > 0) {
        if (low)
            allowed = allowed && lowRange.holds(w, h) && !veryHeavy;
        else
            allowed = allowed && SizeRange{1400, 7000, 1750, 5000}.holds(w, h);
    }
    if (s.text(DoorSlot::Panel).startsWith(QLatin1String("Q-Type")) && w > 3620)
        allowed = false;
    return allowed;
}

} // namespace

GdFormState GdFormState::fromItem(const orders::ItemBuffers& item) {
    GdFormState s;
    // Slots are numbered from 1, so the element at index 0 is not filled here; writeTo uses the
    // same numbering.
    for (int slot = 1; slot <= DoorSlot::Count; ++slot)
        s.slots.at(size_t(slot)) = item.formDetail(slot);
    return s;
}

void GdFormState::writeTo(orders::ItemBuffers& item) const {
    for (int slot = 1; slot <= DoorSlot::Count; ++slot)
        item.setFormDetail(slot, slots.at(size_t(slot)));
}

QString productName(const QString& brand) {
    return DoorProductPrefix + brand;
}

QString itemText(const GdFormState& s) {
    QString text = productName(s.brand());
    if (s.isIndustrial())
        text += QStringLiteral(" Industrial");
    text += QStringLiteral(", ") + s.text(DoorSlot::Width) + QLatin1Char('x') + s.text(DoorSlot::Height) +
            QLatin1Char('/') + s.text(DoorSlot::Panel) + QStringLiteral(", ") + s.text(DoorSlot::ControlType);
    if (s.ticked(DoorSlot::PassDoor))
        text += QStringLiteral(", дверцята ") + s.text(DoorSlot::PassDoorSide);
    return text;
}

// An empty box and a typed 0 give the same result, so a caller that must tell them apart has to
// look at the text itself.
int sizeOrZero(const QString& text) {
    if (text.isEmpty())
        return 0;
    const std::optional<int> value = toInt(text);
    if (!value)
        throw std::invalid_argument("not a whole number: " + text.toStdString());
    return *value;
}

// The first panel is not among these fields. okRefusal tests it separately, so a true result here
// does not mean that the door has panels.
bool checkRequiredFields(const GdFormState& s) {
    for (const int slot : {DoorSlot::Width, DoorSlot::Height, DoorSlot::Quantity, DoorSlot::Headroom,
                           DoorSlot::Manufacturer, DoorSlot::DoorType, DoorSlot::Panel, DoorSlot::PanelColor,
                           DoorSlot::PanelStructure, DoorSlot::ControlType, DoorSlot::Drum}) {
        if (s.text(slot).isEmpty())
            return false;
    }
    if (highLiftUnset(s))
        return false;
    // The kind counts only on a panel of the set: a kind the places below it keep is no section.
    if (s.ticked(DoorSlot::AlumSection) && alumPanelCount(s) == 0)
        return false;
    return true;
}

// The prefix match covers every lift whose name begins with it, whatever follows.
bool highLiftUnset(const GdFormState& s) {
    return s.text(DoorSlot::HeadroomType).startsWith(HighLiftPrefix) &&
           (s.hlOutOfRange || s.text(DoorSlot::LintelToTrack) == u"0");
}

// No value means that width or height is no whole number, which is different from a size that is
// refused; okRefusal gives the two cases different messages.
std::optional<bool> isDoorSizeAllowed(const GdFormState& s, double leafWeightKg) {
    const std::optional<int> w = toInt(s.text(DoorSlot::Width));
    const std::optional<int> h = toInt(s.text(DoorSlot::Height));
    if (!w || !h)
        return std::nullopt;
    if (!isDoorBrand(s.brand()))
        return false;
    if (s.doorType() == GarageDoor)
        return garageDoorAllowed(s, *w, *h, leafWeightKg);
    if (s.doorType() == IndustrialDoor)
        return industrialDoorAllowed(s, *w, *h, leafWeightKg);
    return false;
}

std::optional<QString> okRefusal(const GdFormState& s) {
    if (!checkRequiredFields(s))
        return calculators::RequiredFieldsWarning;
    // A door is never built without its panels.
    if (s.text(DoorSlot::Panel1).isEmpty())
        return calculators::RequiredFieldsWarning;
    const std::optional<int> quantity = toInt(s.text(DoorSlot::Quantity));
    if (!quantity || *quantity < 1)
        return QStringLiteral("Кількість воріт має бути не менше 1!");
    for (const DiscountBox& box : DiscountBoxes) {
        // 100 passes and 101 is refused. A text that is no number passes this loop, and the
        // pricing has its own failed status for it.
        const std::optional<int> discount = toInt(s.text(box.slot));
        if (discount && *discount > 100)
            return QStringLiteral("Знижка %1 не може перевищувати 100 %!")
                .arg(QString::fromUtf16(box.caption));
    }
    // No leaf weight is known at this point, so 0 is passed and the limits at 160 and 400 kg can't
    // take effect. They apply only to a caller that supplies the weight.
    const std::optional<bool> allowed = isDoorSizeAllowed(s, 0);
    if (!allowed)
        return CostingFault;
    if (!*allowed)
        return SizeNotAllowedWarning;
    return std::nullopt;
}

// Only the priced lines in group 0 count; component lines of other groups add nothing. Lines worth
// 120 and 80 with a quantity of 2 give 400.
double itemTotal(const orders::ItemBuffers& item, int quantity) {
    double sum = 0;
    for (const orders::TOrderCalcLine& line : item.lines()) {
        if (line.group == 0)
            sum += orders::lineValue(line);
    }
    return quantity * sum;
}

// The total is for all the doors, so the unit price is divided back out: 1000 for 4 doors shows
// 250. The quantity check also keeps that division from meeting a zero.
std::optional<orders::OrderGridRow> itemRow(const GdFormState& s, double total, double rate) {
    const std::optional<int> quantity = toInt(s.text(DoorSlot::Quantity));
    if (!quantity || *quantity < 1)
        return std::nullopt;
    orders::OrderGridRow row;
    row[orders::colName] = itemText(s);
    row[orders::colQuantity] = win::formatFloat(*quantity, 3);
    row[orders::colUnit] = QStringLiteral("шт.");
    row[orders::colPrice] = win::formatFloat(total / *quantity, 2);
    row[orders::colPriceWithMargin] = win::formatFloat(total / *quantity, 2);
    row[orders::colSumBeforeDiscount] = win::formatFloat(total, 2);
    row[orders::colDiscount] = QStringLiteral("0,00");
    row[orders::colRate] = win::formatFloat(rate, 2);
    row[orders::colSum] = win::formatFloat(total, 3);
    return row;
}

} // namespace gd
