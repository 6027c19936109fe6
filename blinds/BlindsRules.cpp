/*
 * Turns the window's inputs into lists, option states, a price and an order row, keeping no state
 * between calls. kindOf maps the type text to a Kind, and the rules branch on that or on the
 * subtype. Costing runs through buildBillOfMaterials: it checks the numbers, lets priceFilter say
 * which catalogue rows count, takes lowestPrice of them and adds up the lines. itemRow then
 * formats that cost for the order, and restoreLineTexts rebuilds the line names from stored slots.
 * Many of the Ukrainian texts are compared as well as shown, so rewording one can change a price.
 */
#include "blinds/BlindsRules.h"

#include "calculators/BlindsSlots.h"
#include "platform/win/Formats.h"

#include <algorithm>

namespace blinds {

namespace {

struct KindName {
    Kind kind;
    const char16_t* type;     // as blTypes names it
    const char16_t* itemText; // as the order shows it
    // The main line: code, outside article number and unit.
    const char16_t* code;
    const char16_t* codeAl;
    const char16_t* unitName;
};

// kindOf compares the type column exactly, case included. Kind::Other has no row, which is how
// unknown types drop out of costing.
const KindName KindNames[] = {
    {Kind::Horizontal, u"жалюзі горизонтальні", u"Жалюзі горизонтальні", u"BLH", u"BLH", u"кв."},
    {Kind::Vertical, u"жалюзі вертикальні", u"Жалюзі вертикальні", u"BLH", u"BLV", u"кв."},
    {Kind::FabricRoller, u"тканинні ролети", u"Тканинні ролети", u"BLH", u"BLR", u"шт."},
    {Kind::DayNight, u"тканинні ролети день-ніч", u"Тканинні ролети день-ніч", u"BLRDN", u"BLRDN", u"кв."},
};

const KindName* kindName(Kind kind) {
    for (const KindName& name : KindNames) {
        if (name.kind == kind)
            return &name;
    }
    return nullptr;
}

QString text(const char16_t* value) {
    return QString::fromUtf16(value);
}

QStringList texts(std::initializer_list<const char16_t*> values) {
    QStringList list;
    for (const char16_t* value : values)
        list << text(value);
    return list;
}

// The option controls of horizontal blinds by subtype; another subtype changes nothing.
struct HorizontalOptions {
    const QString* subtype;
    OptionState state;
};

// Values follow OptionState's order: headrail colour, string, aluminium rail, full darkness,
// bottom fix, control type, then the tick and refill flags. Wooden leaves the string box as it
// was.
const HorizontalOptions HorizontalRows[] = {
    {&Metal, {true, true, false, true, true, true, false, true}},
    {&Venus, {true, false, true, true, false, true, false, false}},
    {&Magnus, {true, true, false, false, false, true, false, true}},
    {&Wooden, {false, std::nullopt, false, false, false, true, false, false}},
};

// The colour codes that have their own price option, and the option they name; any other code
// is "кольорові". All of them are priced with a white headrail.
struct CodeOption {
    const char16_t* code;
    const char16_t* option;
};

const CodeOption CodeOptions[] = {
    {u"900", u"білий"},        {u"6603", u"перламутрові"}, {u"205", u"перламутрові"},
    {u"475", u"перламутрові"}, {u"165", u"перламутрові"},  {u"175", u"перламутрові"},
    {u"4020", u"мармурові"},   {u"99", u"перфоровані"},
};

const CodeOption* codeOption(const QString& code) {
    for (const CodeOption& option : CodeOptions) {
        if (code == text(option.code))
            return &option;
    }
    return nullptr;
}

// A width or height of the inputs: digits only.
std::optional<int> dimension(const QString& value) {
    // toInt alone would accept a sign or surrounding spaces, so the characters are checked first:
    // "-5" and " 5" give none.
    if (value.isEmpty() || !std::all_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<int> itemQuantity(const QString& value) {
    const std::optional<int> number = dimension(value);
    return number && *number >= 1 ? number : std::nullopt;
}

// The price rises with a fabric roller's height; none above 2500 mm.
std::optional<double> heightFactor(int heightMm) {
    // Each bound belongs to the lower step: 1650 mm keeps 1.0, 1651 takes 1.25, 2500 takes 1.3 and
    // 2501 has no factor.
    if (heightMm <= 1650)
        return 1.0;
    if (heightMm <= 2000)
        return 1.25;
    if (heightMm <= 2500)
        return 1.3;
    return std::nullopt;
}

orders::TOrderCalcLine pricedLine(int place, const QString& code, const QString& codeAl,
                                  const QString& unitName, double qunt, const QString& name, double price) {
    orders::TOrderCalcLine line;
    line.number = place;
    line.code = code;
    line.codeAl = codeAl;
    line.unitName = unitName;
    line.qunt = qunt;
    // A line describes one piece; buildBillOfMaterials multiplies the sum of the lines by the
    // item's quantity afterwards.
    line.quantity = 1;
    line.kitName = name;
    line.price = price;
    line.fitTexts();
    return line;
}

const QString BoxCode = QStringLiteral("BOX");
const QString BoxName = QStringLiteral("Доплата за колір короба під дерево");
const QString BoxUnit = QStringLiteral("шт.");

// "Жалюзі вертикальні, 2000x1200, Лайн/0225": the main line's name before it is cut to capacity.
QString mainLineName(const KindName& name, const BlindsInputs& in) {
    return text(name.itemText) + QStringLiteral(", ") + in.width + QLatin1Char('x') + in.height +
           QStringLiteral(", ") + in.color + QLatin1Char('/') + in.colorCode;
}

// The subtype as the item text shows it.
QString subtypeText(Kind kind, const QString& subtype) {
    if (kind != Kind::FabricRoller)
        return subtype;
    if (subtype == StandardMini)
        return subtype;
    if (subtype == u"касетні з плоскими напр.")
        return QStringLiteral("касетні/плоскі");
    if (subtype == u"касетні з П-подібними напр.")
        return QStringLiteral("касетні/П-подіб.");
    return QString();
}

} // namespace

Kind kindOf(const QString& typeText) {
    for (const KindName& name : KindNames) {
        if (typeText == text(name.type))
            return name.kind;
    }
    return Kind::Other;
}

QString kindText(Kind kind) {
    const KindName* name = kindName(kind);
    return name ? text(name->itemText) : QString();
}

QStringList controlTypes(const QString& type, const QString& subtype) {
    const Kind kind = kindOf(type);
    if (kind == Kind::Vertical)
        return texts({u"T1: від управління", u"T2: до управління", u"T3: в сторони", u"T4: до центру"});
    // A standard/mini roller gets no control types, which is why requiredFilled accepts an empty
    // control type for that subtype.
    if (kind == Kind::Horizontal || (kind == Kind::FabricRoller && subtype != StandardMini))
        return texts({u"праве управління", u"ліве управління"});
    return {};
}

// priceFilter reads the chosen text back, looking for the white entry or one starting with "під
// колір", so rewording these entries affects pricing. The Venus list depends on the aluminium rail
// and has to be refilled when that box changes.
QStringList headrailColors(const QString& type, const QString& subtype, bool aluminiumRail) {
    if (kindOf(type) != Kind::Horizontal)
        return {};
    if (subtype == Metal)
        return texts({u"білий", u"під колір (15 кольорів)"});
    if (subtype == Venus)
        return aluminiumRail ? texts({u"білий", u"коричневий"}) : texts({u"білий"});
    return {};
}

// Metal and Magnus are also the subtypes whose row in HorizontalRows sets fillStringOptions; a
// subtype added here needs that flag too.
QStringList stringOptions(const QString& subtype) {
    if (subtype == Metal)
        return texts({u"ні", u"струна пластикова", u"струна металева"});
    if (subtype == Magnus)
        return texts({u"ні", u"струна пластикова"});
    return {};
}

OptionState optionState(const QString& type, const QString& subtype) {
    switch (kindOf(type)) {
    case Kind::Horizontal:
        for (const HorizontalOptions& row : HorizontalRows) {
            if (subtype == *row.subtype)
                return row.state;
        }
        // All optionals are empty and both flags false, so the controls keep the state the
        // previous subtype gave them.
        return OptionState{};
    case Kind::Vertical:
        return {false, false, false, false, false, true, true, false};
    default:
        return {false, false, false, false, false, false, false, false};
    }
}

// The prefix keeps horizontal and vertical samples apart where both use the same code, as BM205
// and BV205. Fabric rollers use the bare code.
QString colorPictureName(const QString& type, const QString& colorCode) {
    switch (kindOf(type)) {
    case Kind::Horizontal:
        return QStringLiteral("BM") + colorCode;
    case Kind::Vertical:
        return QStringLiteral("BV") + colorCode;
    case Kind::FabricRoller:
        return colorCode;
    default:
        return QString();
    }
}

bool requiredFilled(const BlindsInputs& in) {
    for (const QString* value :
         {&in.width, &in.height, &in.quantity, &in.type, &in.subtype, &in.color, &in.colorCode}) {
        if (value->isEmpty())
            return false;
    }
    // A quantity of 0 would divide the item's price by zero.
    if (!itemQuantity(in.quantity))
        return false;
    if (in.controlType.isEmpty() && in.subtype != StandardMini)
        return false;
    // The faults come from the window's fault box, so a height fault from an earlier OK blocks the
    // next one until refreshLists clears the box.
    return in.faults.isEmpty();
}

std::optional<QString> squareText(const QString& width, const QString& height) {
    if (width.size() <= 2 || height.size() <= 2)
        return std::nullopt;
    const std::optional<int> w = dimension(width);
    const std::optional<int> h = dimension(height);
    if (!w || !h)
        return std::nullopt;
    // Widened to double before multiplying, since 50000 x 50000 would overflow an int. 600 x 1000
    // gives 0.6.
    return win::formatFloat(double(*w) * *h / 1000000, 3);
}

// The subtype is looked at before the kind. A code with its own option wins over the headrail: 900
// gives "білий" with "0" even when the headrail is coloured, while 0225 gives "кольорові" and
// takes "0" or "1" from the headrail text.
PriceFilter priceFilter(const BlindsInputs& in) {
    PriceFilter filter;
    if (in.subtype == Metal || in.subtype == Venus || in.subtype == Magnus) {
        filter.by = PriceFilter::By::Options;
        const CodeOption* own = codeOption(in.colorCode);
        filter.option = own ? text(own->option) : QStringLiteral("кольорові");
        if (own || in.headrailColor == u"білий")
            filter.option2 = QStringLiteral("0");
        else if (in.headrailColor.startsWith(u"під колір"))
            filter.option2 = QStringLiteral("1");
    } else if (kindOf(in.type) == Kind::FabricRoller) {
        filter.by = PriceFilter::By::WidthClass;
        filter.widthCm = dimension(in.width).value_or(0) / 10; // whole centimetres: 1205 mm is class 120
    }
    return filter;
}

// Keeps a running minimum over the rows that pass the filter. For a roller 1205 mm wide, widthCm
// is 120: of the classes 100 at 10, 120 at 14 and 150 at 18 the first is skipped and 14 wins.
std::optional<double> lowestPrice(const PriceFilter& filter, const std::vector<PriceRow>& rows) {
    if (filter.by == PriceFilter::By::Options && !filter.option2)
        return std::nullopt;
    std::optional<double> lowest;
    for (const PriceRow& row : rows) {
        if (filter.by == PriceFilter::By::Options &&
            (row.option != filter.option || row.option2 != *filter.option2))
            continue;
        // The class is read before the price, so an unreadable class ends the search even on a row
        // without a price.
        if (filter.by == PriceFilter::By::WidthClass) {
            double widthClassCm = 0;
            if (!win::tryParseFloat(row.option2, widthClassCm))
                return std::nullopt;
            if (widthClassCm < filter.widthCm)
                continue;
        }
        if (!row.price)
            continue; // an empty price counts for nothing, as MIN leaves out NULL
        if (!lowest || *row.price < *lowest)
            lowest = row.price;
    }
    return lowest;
}

// Metal of 600 x 700 mm is 0.42 m² and is billed as 0.5; exactly 0.5 stays as it is. A vertical
// blind 2000 wide and 1200 high is billed as 2000 * 1.5 / 1000 = 3 m² instead of 2.4.
double billedArea(Kind kind, const QString& subtype, int widthMm, int heightMm) {
    const double area = double(widthMm) * heightMm / 1000000;
    if (kind == Kind::Horizontal) {
        if ((subtype == Metal || subtype == Wooden) && area < 0.5)
            return 0.5;
        if ((subtype == Venus || subtype == Magnus) && area < 0.75)
            return 0.75;
        return area;
    }
    if (kind == Kind::Vertical && heightMm < 1500)
        return widthMm * 1.5 / 1000;
    return area;
}

// Stops at the first thing that prevents a price: unreadable or zero inputs, then no matching row.
// `failed` means there are no lines to use, while `fault` comes with lines that the caller must
// not put in the order.
BlindsBuild buildBillOfMaterials(const BlindsInputs& in, BlindsCatalogue& catalogue) {
    BlindsBuild build;
    const Kind kind = kindOf(in.type);
    const KindName* name = kindName(kind);
    const std::optional<int> width = dimension(in.width);
    const std::optional<int> height = dimension(in.height);
    const std::optional<int> quantity = itemQuantity(in.quantity);
    if (!name || !width || !height || *width == 0 || *height == 0 || !quantity) {
        build.failed = true;
        return build;
    }
    const std::optional<double> price =
        lowestPrice(priceFilter(in), catalogue.priceRows(in.type, in.subtype, in.color));
    if (!price) {
        build.failed = true;
        return build;
    }

    double mainPrice = *price;
    // Both fabric-roller kinds are priced by height, the day-night roller too.
    if (kind == Kind::FabricRoller || kind == Kind::DayNight) {
        const std::optional<double> factor = heightFactor(*height);
        // Too high a roller still gets its line, at price 0, so that the fault and not a failed
        // costing reaches the user.
        mainPrice = factor ? *price * *factor : 0;
        if (!factor)
            build.fault = HeightFault;
    }
    const bool billedByArea = kind == Kind::Horizontal || kind == Kind::Vertical;
    build.lines.push_back(pricedLine(1, text(name->code), text(name->codeAl), text(name->unitName),
                                     billedByArea ? billedArea(kind, in.subtype, *width, *height) : 1.0,
                                     mainLineName(*name, in), mainPrice));
    if (kind == Kind::FabricRoller && in.subtype != StandardMini && in.headrailColor == ColouredBox)
        build.lines.push_back(
            pricedLine(2, BoxCode, QString(), BoxUnit, 1.0, BoxName, 0.3 * build.lines.front().price));

    double sum = 0;
    for (const orders::TOrderCalcLine& line : build.lines)
        sum += orders::lineValue(line);
    build.itemCost = *quantity * sum;
    return build;
}

// Fills in only lines whose name is empty, so named lines stay untouched and a second run changes
// nothing.
void restoreLineTexts(orders::ItemBuffers& item) {
    const KindName* name = kindName(kindOf(item.formDetail(BlindsSlot::Type)));
    if (!name)
        return; // not a blinds item
    BlindsInputs in;
    in.width = item.formDetail(BlindsSlot::Width);
    in.height = item.formDetail(BlindsSlot::Height);
    in.color = item.formDetail(BlindsSlot::Color);
    in.colorCode = item.formDetail(BlindsSlot::ColorCode);
    const std::vector<orders::TOrderCalcLine> lines = item.lines();
    for (size_t index = 0; index < lines.size(); ++index) {
        orders::TOrderCalcLine line = lines[index];
        if (!line.kitName.isEmpty())
            continue;
        // Both place and code have to match: a line in first place with another code is not taken
        // for the main line.
        if (index == 0 && line.code == text(name->code)) {
            line.kitName = mainLineName(*name, in);
            line.codeAl = text(name->codeAl);
            line.unitName = text(name->unitName);
        } else if (line.code == BoxCode) {
            line.kitName = BoxName;
            line.codeAl.clear();
            line.unitName = BoxUnit;
        } else {
            continue;
        }
        item.setLine(int(index) + 1, std::move(line));
    }
}

QString itemText(const BlindsInputs& in) {
    const Kind kind = kindOf(in.type);
    return kindText(kind) + QStringLiteral(", ") + subtypeText(kind, in.subtype) + QStringLiteral(", ") +
           in.width + QLatin1Char('x') + in.height + QStringLiteral(", ") + in.color + QStringLiteral(" / ") +
           in.colorCode;
}

// itemCost covers the whole quantity, so the sum cells take it as it is and the per-piece cells
// divide by q: 300 for 3 pieces is 100 a piece before margin.
std::optional<orders::OrderGridRow> itemRow(const BlindsInputs& in, double itemCost, double marginPercent,
                                            double rate) {
    const std::optional<int> quantity = itemQuantity(in.quantity);
    if (!quantity)
        return std::nullopt;
    const double q = *quantity;
    orders::OrderGridRow row;
    row[orders::colName] = itemText(in);
    row[orders::colQuantity] = win::formatFloat(q, 3);
    row[orders::colUnit] = QStringLiteral("шт.");
    row[orders::colPrice] = win::formatFloat((1 + marginPercent / 100) * itemCost / q, 2);
    row[orders::colPriceWithMargin] = win::formatFloat(itemCost / q, 2);
    row[orders::colSumBeforeDiscount] = win::formatFloat(itemCost, 2);
    row[orders::colDiscount] = QStringLiteral("0,00");
    row[orders::colRate] = win::formatFloat(rate, 2);
    row[orders::colSum] = win::formatFloat(itemCost, 2);
    return row;
}

} // namespace blinds
