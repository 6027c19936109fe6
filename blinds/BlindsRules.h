#pragma once
// The blinds calculator's rules: which lists and options each kind and subtype offers, the colour
// sample's picture name, the required inputs, the price row that wins, the billed area, the
// item's component lines and its order-grid row. Plain code on the window's inputs; the price
// rows come from a BlindsCatalogue, so a test can hand in rows of its own.
#include "calculators/FormModel.h"
#include "orders/OrderItem.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace blinds {

inline const QString Caption = QStringLiteral("Прорахунок жалюзів");
inline const QString CostingFault = QStringLiteral("Помилка при підрахунку вартості жалюзів!");
inline const QString HeightFault = QStringLiteral("Висота тканинної ролети не може бути більше 2500 мм!");

// The kinds as the blinds types name them in the database.
enum class Kind { Horizontal, Vertical, FabricRoller, DayNight, Other };
Kind kindOf(const QString& typeText);
// "Жалюзі горизонтальні" ... : the start of the item text and of the main line's name, and the
// product whose margin and rate the item takes. Empty for Kind::Other.
QString kindText(Kind kind);

// The subtype names the rules look at.
inline const QString Metal = QStringLiteral("металеві");
inline const QString Venus = QStringLiteral("Venus");
inline const QString Magnus = QStringLiteral("Magnus");
inline const QString Wooden = QStringLiteral("дерев’яні");
inline const QString StandardMini = QStringLiteral("стандарт/міні");
inline const QString ColouredBox = QStringLiteral("кольоровий");

// What the user typed and chose, as the controls show it.
struct BlindsInputs {
    QString width, height, quantity; // mm, mm, pieces
    QString type, subtype, color, colorCode;
    QString controlType, headrailColor, stringFix;
    bool bottomFix = true;
    bool aluminiumRail = true;
    bool fullDarkness = false;
    QStringList faults;
};

// The fixed lists: control types, headrail colours and string fixings.
QStringList controlTypes(const QString& type, const QString& subtype);
QStringList headrailColors(const QString& type, const QString& subtype, bool aluminiumRail);
QStringList stringOptions(const QString& subtype);

// Which option controls a kind and subtype enable; an empty optional leaves the control as it is.
struct OptionState {
    std::optional<bool> headrailColor, stringFix, aluminiumRail, fullDarkness, bottomFix, controlType;
    bool tickAluminiumRail = false; // vertical blinds always have the aluminium rail
    bool fillStringOptions = false; // the string fixings are refilled afterwards
};
OptionState optionState(const QString& type, const QString& subtype);

// The name of the colour sample among the program's pictures; empty when the kind has none.
QString colorPictureName(const QString& type, const QString& colorCode);

// Every required input is there (a quantity of at least 1) and no fault is listed.
bool requiredFilled(const BlindsInputs& in);

// width × height / 1 000 000 in m² with 3 decimals, for the area box; none unless both are
// numbers with more than 2 digits.
std::optional<QString> squareText(const QString& width, const QString& height);

// One price row of the kind, subtype and colour (active rows only). A price that is not a number
// (NULL in the table) is empty.
struct PriceRow {
    QString option;
    QString option2;
    std::optional<double> price;
};

// The database side of the calculator: the lists and the price rows (throws EDatabaseError).
class BlindsCatalogue {
public:
    virtual ~BlindsCatalogue() = default;
    virtual QStringList types() = 0;
    virtual QStringList subtypes(const QString& type) = 0;
    virtual QStringList colors(const QString& type, const QString& subtype) = 0;
    virtual QStringList colorCodes(const QString& type, const QString& subtype, const QString& color) = 0;
    virtual std::vector<PriceRow> priceRows(const QString& type, const QString& subtype,
                                            const QString& color) = 0;
};

// Which price rows count. Metal, Venus and Magnus blinds match on both options (no second
// option: nothing matches); fabric rollers take every width class at or above their width in
// whole centimetres (width div 10), compared as numbers; the other kinds take every row.
struct PriceFilter {
    enum class By { Nothing, Options, WidthClass };
    By by = By::Nothing;
    QString option;
    std::optional<QString> option2;
    int widthCm = 0;
};
PriceFilter priceFilter(const BlindsInputs& in);
// The lowest price of the rows the filter takes; rows with an empty price are left out. None when
// no taken row has a price, or when a row the filter looks at holds a width class that is not a
// number.
std::optional<double> lowestPrice(const PriceFilter& filter, const std::vector<PriceRow>& rows);

// The billed area in m² of the two blinds kinds: the small-area minimums of metal and wooden
// (0.5) and Venus and Magnus (0.75) blinds, vertical blinds billed at least 1.5 m high. The
// minimums are checked on the exact area of the size being priced, not on the area box: the box
// shows 3 decimals and keeps its last value while a size has fewer than 3 digits, so checking it
// could bill a small item below its minimum.
double billedArea(Kind kind, const QString& subtype, int widthMm, int heightMm);

// The item's lines and cost; `fault` is set (and the main line has no price) for a fabric roller
// of either kind higher than 2500 mm.
struct BlindsBuild {
    bool failed = false; // no price, an input that is not a number, a kind the rules do not know
    QString fault;
    std::vector<orders::TOrderCalcLine> lines;
    double itemCost = 0; // item quantity × the sum of the line values
};
// Reads the price rows through the catalogue (its exceptions pass through).
BlindsBuild buildBillOfMaterials(const BlindsInputs& in, BlindsCatalogue& catalogue);

// Names the stored lines of a blinds item, which no kit of the catalogue names, as the build named
// them, from the item's slots; an item of another kind is left as it is.
void restoreLineTexts(orders::ItemBuffers& item);

// "Жалюзі горизонтальні, Venus, 600x1000, білий / 900".
QString itemText(const BlindsInputs& in);
// The row's ten cells in the product's currency, before the order's own discount and margin are
// applied; none when the quantity is not a number of at least 1.
std::optional<orders::OrderGridRow> itemRow(const BlindsInputs& in, double itemCost, double marginPercent,
                                            double rate);

} // namespace blinds
