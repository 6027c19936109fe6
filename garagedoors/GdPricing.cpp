#include "garagedoors/GdPricing.h"

#include "calculators/FormModel.h"
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdLines.h"

namespace gd {

namespace {

using calculators::toInt;

// A discount box: 0 when empty, none when it holds no number.
std::optional<int> discountOf(const QString& text) {
    if (text.isEmpty())
        return 0;
    return toInt(text);
}

// The price list knows the three ribbed panels under the micro-wave panel's name.
QString priceListPanel(const QString& panel) {
    for (const char16_t* ribbed :
         {u"S-Type: вузька вагонка", u"M-Type: середня вагонка", u"L-Type: широка вагонка"}) {
        if (panel == QStringView(ribbed))
            return QStringLiteral("V-Type: мікрохвиля");
    }
    return panel;
}

// The colour the price list is read in: empty (any colour) for every panel but the cassette
// panel, whose colours fall into two classes; none for a cassette colour without a class.
std::optional<QString> priceListColor(const QString& panel, const QString& color) {
    if (panel != u"Q-Type: касета (фільонка)" || color == RalOfChoice)
        return QString();
    if (color == u"білий" || color == u"коричневий")
        return QStringLiteral("білий");
    if (color == u"золотий дуб" || color == u"темний дуб")
        return QStringLiteral("золотий дуб");
    return std::nullopt;
}

void writeDoorSetLine(GdLineWriter& lines, const QString& code, double price, double margin) {
    orders::TOrderCalcLine& line = lines.line();
    line = orders::TOrderCalcLine{};
    line.code = code;
    line.codeAl = code;
    line.kitName = QStringLiteral("Панель воріт");
    line.unitName = QStringLiteral("шт.");
    line.qunt = 1.0;
    line.quantity = 1;
    line.price = price;
    line.margin = margin;
    line.group = 0;
    line.waste = 0;
    line.calc = 1;
    line.calcPW = 0;
    lines.next();
}

} // namespace

double doorSetMargin(int panelDiscount, std::optional<int> additionalDiscount) {
    double margin = -panelDiscount;
    if (additionalDiscount)
        margin = ((1 - *additionalDiscount / 100.0) * (1 + margin / 100) - 1) * 100;
    return margin;
}

PricingStatus calcGdPrice(const GdFormState& s, const PriceTerms& terms, GdLineWriter& lines,
                          orders::ItemBuffers& item, GdCatalogue& catalogue) {
    const std::optional<int> quantity = toInt(s.text(DoorSlot::Quantity));
    const std::optional<int> width = toInt(s.text(DoorSlot::Width));
    const std::optional<int> height = toInt(s.text(DoorSlot::Height));
    const std::optional<int> panelDiscount = discountOf(s.text(DoorSlot::PanelDiscount));
    const QString& additionalText = s.text(DoorSlot::DiscountAdd);
    const std::optional<int> additional =
        additionalText.isEmpty() ? std::optional<int>(0) : toInt(additionalText);
    if (!quantity || *quantity < 1 || !width || !height || !panelDiscount || !additional)
        return PricingStatus::Failed;
    const double margin = doorSetMargin(
        *panelDiscount, additionalText.isEmpty() ? std::nullopt : std::optional<int>(*additional));

    const bool brevask = s.brand() == Brevask;
    const bool priceList = brevask && s.doorType() == GarageDoor && *width <= 6000 && !terms.costByComponents;
    if (priceList) {
        const QString panel = s.text(DoorSlot::Panel);
        const std::optional<QString> color = priceListColor(panel, s.text(DoorSlot::PanelColor));
        if (!color)
            return PricingStatus::Failed;
        const std::optional<double> cost =
            catalogue.doorListCost(s.brand(), s.doorType(), priceListPanel(panel), *color, *width, *height);
        if (!cost)
            return PricingStatus::Failed;
        writeDoorSetLine(lines, QStringLiteral("BVK PANEL"), *cost, margin);
    } else {
        double costed = 0;
        for (const orders::TOrderCalcLine& line : item.lines()) {
            if (line.number < lines.lineIndex() && line.calc == 1)
                costed += orders::lineValue(line);
        }
        costed *= *quantity;
        writeDoorSetLine(lines, brevask ? QStringLiteral("BVK PANEL") : QStringLiteral("QEV PANEL"),
                         (1 + terms.productMarginPercent / 100) * costed / *quantity, margin);
    }
    // TODO: the option surcharges and the automation lines follow the door-set line here; until
    // they are listed, a door's price is its door set alone.
    clearCalcLines(item, lines.lineIndex(), 99);
    return PricingStatus::Done;
}

} // namespace gd
