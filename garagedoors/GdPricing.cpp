/*
 * Prices a door order by writing its priced lines behind those already in the item. calcGdPrice
 * first reads the form's numbers, then finds the cost of one door, either from the price list or
 * by summing the component lines already written, and puts it on a door-set line. The option
 * surcharges follow, some at a kit's own price and some as a percentage of that door cost, then
 * the automation lines, and whatever is left behind them is cleared. The line writer's index runs
 * through all these steps, so their order decides where each line lands. restoreLineTexts works
 * apart from this and refills the texts of lines whose names come from here and not from a kit.
 */
#include "garagedoors/GdPricing.h"

#include "calculators/FormModel.h"
#include "garagedoors/GdAutomation.h"
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdToolkit.h"
#include "shell/helpers.h"

namespace gd {

namespace {

using calculators::toInt;

// A discount box: 0 when empty, none when it holds no number.
std::optional<int> discountOf(const QString& text) {
    // An empty box means no discount, while text that is no number stays without a value, which
    // makes calcGdPrice fail instead of pricing without the discount.
    if (text.isEmpty())
        return 0;
    return toInt(text);
}

// The price list knows the three ribbed panels under the micro-wave panel's name.
QString priceListPanel(const QString& panel) {
    // The match is on the whole text, and any other panel passes through unchanged. Only the
    // price-list lookup uses the result, so the form keeps its own panel name.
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
    // An empty string is a valid answer here and differs from no value: the first looks up a price
    // without a colour, the second makes calcGdPrice return Failed. A RAL colour also reads the
    // colourless price, as its extra cost is a surcharge line of its own.
    if (panel != u"Q-Type: касета (фільонка)" || color == RalOfChoice)
        return QString();
    if (color == u"білий" || color == u"коричневий")
        return QStringLiteral("білий");
    if (color == u"золотий дуб" || color == u"темний дуб")
        return QStringLiteral("золотий дуб");
    return std::nullopt;
}

// The priced lines the pricing names itself: no kit of the catalogue stands behind them.
const QString DoorSetName = QStringLiteral("Панель воріт");
// Written by addLiftSurcharge and matched again by restoreLineTexts, so lines stored under one
// code are no longer recognised once this changes.
const QString LiftSurchargeCode = QStringLiteral("BVK HDR");
const QString LiftSurchargeName = QStringLiteral("Доплата за тип підйому воріт");
const QString PieceUnit = QStringLiteral("шт.");

void writeDoorSetLine(GdLineWriter& lines, const QString& code, double price, double margin) {
    orders::TOrderCalcLine& line = lines.line();
    // The line is reset first, so that nothing an earlier calculation left in this place survives
    // in fields not set below.
    line = orders::TOrderCalcLine{};
    line.code = code;
    line.codeAl = code;
    line.kitName = DoorSetName;
    line.unitName = PieceUnit;
    line.qunt = 1.0;
    line.quantity = 1;
    line.price = price;
    line.margin = margin;
    line.group = 0;
    line.waste = 0;
    // Unlike the surcharges, which carry 0 here, the door set is marked with 1, the same mark by
    // which calcGdPrice picks the component lines it sums.
    line.calc = 1;
    line.calcPW = 0;
    // The writer moves on here, so a caller that needs the door set's place has to read
    // lineIndex() before the call.
    lines.next();
}

// What the surcharges are figured from.
struct Surcharges {
    double panelMargin; // minus the panel discount
    // The cost of one door before any discount; percentage surcharges take a hundredth of it as
    // their amount.
    double doorSetCost; // S
    // Lets the hanger step go back to the door-set line after the writer has moved on.
    int doorSetPlace;
    bool priceList;
    int width;
    int height;
};

// The surcharge line of an option, priced by its kit, with the panel discount.
void addSurcharge(GdLineWriter& lines, const QString& code, const Surcharges& terms, double qunt = 1.0,
                  int quantity = 1, bool keepKitMargin = false) {
    // With no line left the option is skipped and the writer stays where it is.
    if (lines.isFull())
        return;
    orders::TOrderCalcLine& line = lines.line();
    line.qunt = qunt;
    line.quantity = quantity;
    lines.addCalcLine(code, QString(), qunt);
    // Set after addCalcLine, so that the panel discount replaces whatever margin the line holds by
    // then. keepKitMargin leaves that margin alone.
    if (!keepKitMargin)
        line.margin = terms.panelMargin;
    line.group = 0;
    line.calc = 0;
    lines.next();
}

// The lift surcharge, a percentage of the door set.
void addLiftSurcharge(GdLineWriter& lines, double percent, const Surcharges& terms) {
    orders::TOrderCalcLine& line = lines.line();
    line = orders::TOrderCalcLine{};
    line.code = LiftSurchargeCode;
    line.codeAl = line.code;
    line.kitName = LiftSurchargeName;
    line.unitName = PieceUnit;
    // The amount is a hundredth of the door cost and the price is the percentage, so their product
    // is the surcharge: a door of 20000 at 5 percent gives 200 x 5 = 1000 before the margin.
    line.qunt = terms.doorSetCost / 100;
    line.quantity = 1;
    line.price = percent;
    line.margin = terms.panelMargin;
    line.group = 0;
    line.calc = 0;
    lines.next();
}

// A text of a list and the surcharge kit it is priced under.
struct KindCode {
    // Has to equal the form's list text character for character; a reworded list entry no longer
    // finds its code.
    const char16_t* text;
    const char16_t* code;
};
constexpr KindCode PassdoorSurcharges[] = {{u"Дверцята з порогом 120мм", u"BVK PDH"},
                                           {u"Дверцята з низьким порогом 30мм", u"BVK PDL"}};
constexpr KindCode WindowSurcharges[] = {
    {u"Вікно прямокутне із заокругленими кутами 610х203, чорне", u"BVK 2375"},
    {u"Вікно прямокутне із заокругленими кутами 663х343, чорне", u"BVK 2397 SN"},
    {u"Вікно прямокутне 633х334, чорне", u"BVK 2415 NA"},
    {u"Вікно кругле діаметр 330, срібний металік", u"BVK 2430"},
    {u"Вікно квадратне 310х310, срібний металік", u"BVK 2435 R2"}};
constexpr KindCode GrillSurcharges[] = {{u"Решітка регульована 344x138, біла", u"BVK 717FN"},
                                        {u"Решітка регульована 344x138, чорна", u"BVK 717FN-BLACK"}};
constexpr KindCode SpringSurcharges[] = {{u"25 тис. циклів", u"BRV TRS 25"},
                                         {u"35 тис. циклів", u"BRV TRS 35"},
                                         {u"50 тис. циклів", u"BRV TRS 50"},
                                         {u"100 тис. циклів", u"BRV TRS 100"}};
// Keyed by door width in millimetres, in ascending order; pickBand chooses the code.
constexpr Band StrutSurcharges[] = {{5020, u"BVK 68SC5020"},
                                    {6020, u"BVK 68SC6020"},
                                    {6520, u"BVK 68SC6520"},
                                    {8020, u"BVK 120SC8020"},
                                    {10020, u"BVK 120SC10020"}};

// Returns the code of the first entry whose text matches exactly, or otherwise when none does.
// Callers use otherwise to decide whether an unknown text still gets a line (an error code) or
// none (an empty string).
QString kindCode(const QString& text, std::span<const KindCode> kinds, const QString& otherwise) {
    for (const KindCode& kind : kinds) {
        if (text == QStringView(kind.text))
            return QString::fromUtf16(kind.code);
    }
    return otherwise;
}

// The option surcharges behind the door-set line, in their fixed order.
void addSurcharges(const GdFormState& s, GdLineWriter& lines, orders::ItemBuffers& item,
                   GdCatalogue& catalogue, const Surcharges& terms) {
    const bool brevask = s.brand() == Brevask;
    const bool garage = s.doorType() == GarageDoor;
    const bool industrial = s.doorType() == IndustrialDoor;
    const LiftType lift(s.text(DoorSlot::HeadroomType));
    const int w = terms.width;
    const int h = terms.height;
    const int headroom = slotInt(s, DoorSlot::Headroom);
    // Shorthand for the usual case, where the line takes the panel discount. A surcharge that
    // keeps its kit's margin calls addSurcharge directly.
    const auto add = [&](const QString& code, double qunt = 1.0, int quantity = 1) {
        addSurcharge(lines, code, terms, qunt, quantity);
    };

    // Charged by the door's area in square metres. The conversion to double keeps the fraction:
    // 2500 x 2100 mm gives 5.25, where whole-number division would give 5.
    if (s.text(DoorSlot::PanelColor) == RalOfChoice)
        add(QStringLiteral("BVK RAL"), double(w) * h / 1000000);
    // Applies only in price-list mode; a garage door costed by components gets no lift line. The
    // low lift is tested before the lowered one, and any other non-standard lift takes 99.
    if (brevask && terms.priceList && garage && !lift.standard())
        addLiftSurcharge(lines, lift.low() ? 5 : lift.lowered() ? 3 : 99, terms);
    if (brevask && industrial && lift.lowered())
        addLiftSurcharge(lines, 3, terms);
    if (s.ticked(DoorSlot::Lock))
        add(industrial           ? QStringLiteral("BVK ZR6")
            : brevask && garage  ? QStringLiteral("BVK ZR5")
            : !brevask && garage ? QStringLiteral("BVK ZR5T")
                                 : QString());
    if (s.ticked(DoorSlot::InternalBolt))
        add(QStringLiteral("BVK RG200"));
    if (s.ticked(DoorSlot::Handle))
        add(QStringLiteral("BVK 641-B"));
    if (s.ticked(DoorSlot::Winch))
        add(QStringLiteral("BVK CH-5013"));
    // Metres of profile: the width plus 180 mm for a low lift or 130 mm for the others, so 2500 mm
    // with a low lift gives 2.68.
    if (s.ticked(DoorSlot::CProfile) && s.brand() == Quelmo)
        add(QStringLiteral("BVK 215C"), (w + (lift.low() ? 180 : 130)) / 1000.0);
    if (s.ticked(DoorSlot::Winch)) {
        // The chain runs up and down, hence twice the height, with the headroom added when the
        // shaft sits at the top of a high or vertical lift.
        const int chain = lift.highOrVerticalTopShaft() ? 2 * (h + headroom) : 2 * h;
        // Only chain beyond 10 m is charged, by the started metre: a height of 5400 mm needs 10800
        // mm, which leaves 0.8 and is charged as 1. Exactly 10000 mm adds no line.
        if (chain > 10000)
            add(QStringLiteral("BVK 723A25"), CeilToInt(chain / 1000.0 - 10));
    }
    // Twice the width, for the top and the bottom profile, in whole metres. Halves go to the even
    // number: 2250 mm gives 4.5 and so 4, 2750 mm gives 5.5 and so 6.
    if (s.ticked(DoorSlot::TopBottomProfileOwnColor))
        add(QStringLiteral("BVK TBPR BL"), 1.0, roundHalfEven(2.0 * w / 1000));
    // An unknown pass door or window type is still written, under an error code, whereas an
    // unknown grill type below adds no line.
    if (s.ticked(DoorSlot::PassDoor))
        add(kindCode(s.text(DoorSlot::PassDoorType), PassdoorSurcharges, QStringLiteral("BVK ERROR")));
    if (s.ticked(DoorSlot::Window))
        add(kindCode(s.text(DoorSlot::WindowType), WindowSurcharges, QStringLiteral("BVK ERROR")), 1.0,
            slotInt(s, DoorSlot::WindowQuantity));
    if (s.ticked(DoorSlot::VentilationGrill)) {
        const QString code = kindCode(s.text(DoorSlot::VentilationGrillType), GrillSurcharges, QString());
        if (!code.isEmpty())
            add(code, 1.0, slotInt(s, DoorSlot::VentilationGrillQuantity));
    }
    // The amount is a hundredth of the door cost, so the kit's price acts as a percentage. The
    // torsion springs below are charged the same way.
    if (s.ticked(DoorSlot::TandemRollers))
        add(QStringLiteral("BVK TANDEM ROL"), terms.doorSetCost / 100);
    // Raises the price of the door-set line already written instead of adding a line.
    // terms.doorSetCost stays as it was, so percentage surcharges are not taken of the hangers.
    // The bounds are inclusive: 700 mm gives 2 hangers, 701 gives 3, and below 381 or above 1500
    // none are added.
    if (brevask && garage && terms.priceList && !s.ticked(DoorSlot::AngleNotBracket)) {
        // The extra hangers of a high headroom are in the price-list door set's price.
        const int hangers = headroom >= 381 && headroom <= 700     ? 2
                            : headroom >= 701 && headroom <= 1000  ? 3
                            : headroom >= 1001 && headroom <= 1500 ? 4
                                                                   : 0;
        if (hangers > 0) {
            orders::TOrderCalcLine doorSet = item.line(terms.doorSetPlace);
            doorSet.price += hangers * getKitPrice(catalogue, QStringLiteral("BVK 30B20"), QString());
            item.setLine(terms.doorSetPlace, doorSet);
        }
    }
    if (s.ticked(DoorSlot::AngleBrackets)) {
        const int angles = slotInt(s, DoorSlot::AngleBracketsQuantity, true);
        if (angles != 0)
            add(QStringLiteral("BVK 30B20"), 1.0, angles);
    }
    // The only surcharge that keeps its kit's margin, so the panel discount does not reach it.
    if (s.ticked(DoorSlot::PassDoorProfileOwnColor) && s.ticked(DoorSlot::PassDoor))
        addSurcharge(lines, QStringLiteral("BRV WKT RAL"), terms, 1.0, 1, true);
    const QString springs = kindCode(s.text(DoorSlot::TorsionSpringType), SpringSurcharges, QString());
    if (!springs.isEmpty())
        add(springs, terms.doorSetCost / 100);
    if (s.ticked(DoorSlot::Struts)) {
        const int struts = slotInt(s, DoorSlot::StrutQuantity, true);
        if (struts != 0)
            add(pickBand(w, StrutSurcharges), 1.0, struts);
    }
    // A height of exactly 3000 mm still takes the smaller kit. Every door type other than the
    // garage door takes the industrial codes.
    if (s.ticked(DoorSlot::AntiRust))
        add(garage ? (h <= 3000 ? QStringLiteral("BVK ANTRS-1") : QStringLiteral("BVK ANTRS-2"))
                   : (h <= 3000 ? QStringLiteral("BVK ANTRS-1-IND") : QStringLiteral("BVK ANTRS-2-IND")));
    if (s.ticked(DoorSlot::AntiJack))
        add(QStringLiteral("BVK ANTJK"));
    if (s.ticked(DoorSlot::AlumSection)) {
        double area = 0;
        int sections = 0;
        // Only places with a numeric height and a chosen kind count as sections; the others add
        // neither area nor number.
        for (const PanelPlace& place : panelPlaces(s)) {
            const std::optional<int> height = toInt(place.height);
            if (height && !place.kind.isEmpty()) {
                area += double(w) * *height / 1000000;
                ++sections;
            }
        }
        if (area > 0 && sections > 0) {
            // Written as the average area times the number of sections, which gives back the
            // total: at 3000 mm width, heights of 500 and 600 give 1.5 + 1.8 = 3.3 square metres,
            // written as 1.65 x 2. The test above also keeps this from dividing by zero.
            add(QStringLiteral("BVK PNRM"), area / sections, sections);
            if (s.ticked(DoorSlot::AlumSectionOwnColor))
                add(QStringLiteral("BVK PNRM RAL"), area / sections, sections);
        } else {
            lines.addWarning(PanoramicCostWarning);
        }
    }
    if (s.ticked(DoorSlot::Switch))
        add(QStringLiteral("BVK OSE-KIT-BS"));
    // The sensor belongs to the pass door: a door without one is not charged for it.
    if (s.ticked(DoorSlot::OpenPassDoorSensor) && s.ticked(DoorSlot::PassDoor))
        add(QStringLiteral("BVK OSE-MPDS"));
    // The fullness test matters because add writes nothing when no line is left, and place would
    // then not point at a bumper line.
    if (s.ticked(DoorSlot::SpringBumper) && !lines.isFull()) {
        // Read before add, which moves the writer past the new line.
        const int place = lines.lineIndex();
        add(QStringLiteral("BVK 719C"));
        orders::TOrderCalcLine bumper = item.line(place);
        // addSurcharge has set 0, so the mark is changed afterwards. The component sum was taken
        // before this line existed and does not include it.
        bumper.calc = 1;
        item.setLine(place, bumper);
    }
}

} // namespace

// Gives the margin as a negative percentage. The two discounts are applied one after the other,
// not added: 10 and 5 give 0.95 x 0.90 = 0.855, a margin of -14.5 and not -15. Without an
// additional discount the result is simply -10.
double doorSetMargin(int panelDiscount, std::optional<int> additionalDiscount) {
    double margin = -panelDiscount;
    if (additionalDiscount)
        margin = ((1 - *additionalDiscount / 100.0) * (1 + margin / 100) - 1) * 100;
    return margin;
}

// In component mode the component lines must already stand in the item below the writer's current
// index, since the door cost is their sum. Each Failed return comes before the first line is
// written or cleared, so a failed call leaves the item's lines as they were.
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
    // An empty box is passed on as no discount at all, not as 0, so the margin then stays the
    // exact whole number and skips the floating-point step.
    const double margin = doorSetMargin(
        *panelDiscount, additionalText.isEmpty() ? std::nullopt : std::optional<int>(*additional));

    const bool brevask = s.brand() == Brevask;
    const bool garage = s.doorType() == GarageDoor;
    // The list serves widths up to and including 6000 mm; wider garage doors, other door types and
    // the other brand are costed by components.
    const bool priceList = brevask && garage && *width <= 6000 && !terms.costByComponents;
    // S: the door set's cost of one door, which the percentage surcharges are taken of.
    double doorSetCost = 0;
    int doorSetPlace = 0;
    if (priceList) {
        const QString panel = s.text(DoorSlot::Panel);
        const std::optional<QString> color = priceListColor(panel, s.text(DoorSlot::PanelColor));
        if (!color)
            return PricingStatus::Failed;
        const std::optional<double> cost =
            catalogue.doorListCost(s.brand(), s.doorType(), priceListPanel(panel), *color, *width, *height);
        if (!cost)
            return PricingStatus::Failed;
        // Taken before the line is written, as writing it moves the index on.
        doorSetPlace = lines.lineIndex();
        writeDoorSetLine(lines, DoorSetCodes[0], *cost, margin);
        doorSetCost = *cost;
    } else {
        double costed = 0;
        // Lines at or behind the writer's index may be left from an earlier calculation, so only
        // those before it count, and of these only the ones marked for costing.
        for (const orders::TOrderCalcLine& line : item.lines()) {
            if (line.number < lines.lineIndex() && line.calc == 1)
                costed += orders::lineValue(line);
        }
        costed *= *quantity;
        doorSetPlace = lines.lineIndex();
        // The product margin is added on top of the components: 12000 at 25 percent gives 15000.
        // The multiplication by the quantity above and the division here cancel out, so the price
        // is that of one door.
        writeDoorSetLine(lines, brevask ? DoorSetCodes[0] : DoorSetCodes[1],
                         (1 + terms.productMarginPercent / 100) * costed / *quantity, margin);
        // Per door, as in price-list mode: the surcharges are priced per door and the item's
        // total multiplies them by the quantity.
        doorSetCost = (1 + terms.productMarginPercent / 100) * costed / *quantity;
    }
    // Surcharges get the panel discount alone; the additional discount is only in the door set's
    // margin.
    addSurcharges(s, lines, item, catalogue,
                  Surcharges{double(-*panelDiscount), doorSetCost, doorSetPlace, priceList, *width, *height});
    addAutomation(s, lines, catalogue);
    // Comes last, when the index stands behind the final automation line, so that lines of a
    // longer earlier calculation do not remain in the item.
    clearCalcLines(item, lines.lineIndex(), 99);
    return PricingStatus::Done;
}

// Handles only group 0 lines that have a code but no name, so lines with texts stay untouched and
// a second call changes nothing.
void restoreLineTexts(orders::ItemBuffers& item) {
    for (int place = 1; place < orders::MaxCalcLines; ++place) {
        const orders::TOrderCalcLine& stored = item.line(place);
        if (stored.code.isEmpty() || stored.group != 0 || !stored.kitName.isEmpty())
            continue;
        // Both door-set codes count, since calcGdPrice writes one or the other depending on the
        // brand.
        const bool doorSet = stored.code == DoorSetCodes[0] || stored.code == DoorSetCodes[1];
        if (!doorSet && stored.code != LiftSurchargeCode)
            continue;
        // A copy is changed and put back, so price, margin, amounts and marks stay as stored and
        // only the texts are filled in.
        orders::TOrderCalcLine line = stored;
        line.codeAl = line.code;
        line.kitName = doorSet ? DoorSetName : LiftSurchargeName;
        line.unitName = PieceUnit;
        item.setLine(place, std::move(line));
    }
}

} // namespace gd
