#pragma once
// The last stage of the roller-shutter calculator: each line of the bill of materials completed
// from the component catalogue (an "ERROR" line for a kit it lacks), the item's cost and its
// order-grid row. The window hands the result over to the order (RollOrder).
#include "calculators/FormModel.h"
#include "calculators/KitLines.h"
#include "orders/OrderItem.h"
#include "rollers/RollBom.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace roll {

using calculators::completeLine;
using calculators::missingKitWarning;
using calculators::ProductTerms;
using calculators::WrongLinePrice;

inline const QString ProductName = QStringLiteral("Ролета захисна");
inline const QString CostingFault = QStringLiteral("Помилка при підрахунку вартості ролети!");

struct CostedItem {
    bool failed = false;
    QString weightStop; // the build stopped: the fault line to show, nothing is priced
    std::vector<orders::TOrderCalcLine> lines;
    QStringList warnings; // in the order they came up
    double itemCost = 0;  // item quantity × the sum of the line values
};

// Builds the lines and prices them. Throws when the catalogue does.
CostedItem costItem(const RollState& s, RollCatalogue& catalogue, RollKits& kits, const BomSwitches& switches,
                    bool supplier);

// "Ролета захисна, 1200x1500, PA 45, білий/білий, двигун".
QString itemText(const RollState& s);
// The ten cells of the item's row in the product's currency; none when the quantity is 0 (or no
// number) or the discount is 100 %, which would divide by zero.
std::optional<orders::OrderGridRow> itemRow(const RollState& s, double itemCost, const ProductTerms& terms);

inline const QString ControlLimitsWarning =
    QStringLiteral("Вага/габарити ролети не відповідають типу управління!");
// "Неможливо встановити пружину на 102 вал".
QString noSpringWarning(const QString& shaft);

// Why OK refuses the item, in the order OK checks; empty when it may be costed. A required input
// is missing, or a motor item has no motor (none carries its torque on the listed shafts): then
// "Ви не заповнили всі необхідні поля!" is followed by what is known to keep it empty, the lines
// of the fault list as shown and each component none of which fits; a size is not a whole number
// of one to four digits; the weight as shown or the size is outside what the control type moves;
// or no spring carries a spring item on its shaft (so no item is handed over without its drive).
// Throws when the catalogue does.
QString okRefusal(const RollState& s, RollCatalogue& catalogue);

// OK's work short of the window: the item's lines, row and the terms' quote in a draft (no form
// details yet).
struct Confirmation {
    enum class Status { Ready, WeightStop, Failed };
    Status status = Status::Failed;
    orders::ItemDraft draft;
    QStringList warnings;
    QString weightStop;
    QString failure; // Failed by an exception: what it said
};
// The switches and the terms are the user's and the product's as the window read them. Never
// throws: a failing statement or a figure that cannot be worked out gives Failed.
Confirmation confirmItem(const RollState& s, RollCatalogue& catalogue, RollKits& kits, bool supplier,
                         const BomSwitches& switches, const ProductTerms& terms);

} // namespace roll
