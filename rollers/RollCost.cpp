/*
 * Prices one roller item and turns it into an order draft, or says why that cannot be done.
 * confirmItem drives the work: costItem builds and completes the lines, itemRow makes the grid
 * cells from their total, and the lines then move into the draft. okRefusal is a separate check on
 * the same state, to be asked beforehand, since confirmItem does not call it. Exceptions from the
 * catalogue pass through costItem and okRefusal, while confirmItem turns standard ones into a
 * Failed result.
 */
#include "rollers/RollCost.h"

#include "rollers/RollSelection.h"

#include "calculators/FormModel.h"
#include "platform/win/Formats.h"

#include <exception>

namespace roll {

// Ends in one of three ways: failed, stopped by weight with the reason and no lines, or priced.
// The caller must look at failed and weightStop before using itemCost, which stays 0 in the first
// two.
CostedItem costItem(const RollState& s, RollCatalogue& catalogue, RollKits& kits, const BomSwitches& switches,
                    bool supplier) {
    CostedItem item;
    const std::optional<int> quantity = toInt(s.quantity);
    const Outcome<BomValues> values = bomValues(s, catalogue);
    if (!quantity || values.failed) {
        item.failed = true;
        return item;
    }
    const BomResult bom = buildBillOfMaterials(s, values.value, catalogue, kits, switches);
    if (bom.failed) {
        item.failed = true;
        return item;
    }
    if (!bom.weightStop.isEmpty()) {
        item.weightStop = bom.weightStop;
        return item;
    }
    std::vector<calculators::KitKey> keys;
    for (const calculators::KitLine& line : bom.lines)
        keys.push_back({line.code, line.colorName});
    // Must come before the loop, so that completeLine can draw on kits read together instead of
    // asking for them one by one.
    kits.readAhead(keys);
    double sum = 0;
    for (size_t i = 0; i < bom.lines.size(); ++i) {
        // shaftWarningAfter counts the lines that precede the warning. With 2, it follows any
        // warnings of places 1 and 2 and comes before that of place 3, whose index is 2.
        if (int(i) == bom.shaftWarningAfter)
            item.warnings << ShaftLengthWarning;
        const int place = int(i) + 1;
        bool notFound = false;
        item.lines.push_back(completeLine(place, bom.lines[i], kits, &notFound));
        // A missing kit does not stop the costing: its line stays in the item, keeps its place
        // number and goes into the sum like the rest.
        if (notFound)
            item.warnings << missingKitWarning(place, bom.lines[i].code, supplier);
        sum += orders::lineValue(item.lines.back());
    }
    // The loop ends at index size - 1, so a warning due after the last line is added here. This
    // also covers a bill without lines and a position of 0.
    if (bom.shaftWarningAfter == int(bom.lines.size()))
        item.warnings << ShaftLengthWarning;
    // The lines are for one piece: a sum of 300 and a quantity of 3 give 900.
    item.itemCost = *quantity * sum;
    return item;
}

QString itemText(const RollState& s) {
    return ProductName + QStringLiteral(", ") + s.width + QLatin1Char('x') + s.height + QStringLiteral(", ") +
           s.slat.text + QStringLiteral(", ") + s.slatColor.text + QLatin1Char('/') + s.boxColor.text +
           QStringLiteral(", ") + s.controlType;
}

std::optional<orders::OrderGridRow> itemRow(const RollState& s, double itemCost, const ProductTerms& terms) {
    const std::optional<int> quantity = toInt(s.quantity);
    // The share of the price left after the discount: 10 % gives 0.9, so a cost of 900 shows as
    // 1000 before the discount.
    const double undiscounted = 1 - terms.discountPercent / 100;
    if (!quantity || *quantity == 0 || undiscounted == 0)
        return std::nullopt;
    // A margin of 20 % on a cost of 900 gives 1080, and with a quantity of 3 the price cells show
    // 360. The rounding is done only in the formatted cells, so the sum is not built from a
    // rounded price.
    const double withMargin = (1 + terms.marginPercent / 100) * itemCost;
    orders::OrderGridRow row;
    row[orders::colName] = itemText(s);
    row[orders::colQuantity] = win::formatFloat(*quantity, 3);
    row[orders::colUnit] = QStringLiteral("шт.");
    row[orders::colPrice] = win::formatFloat(withMargin / *quantity, 2);
    row[orders::colPriceWithMargin] = win::formatFloat(withMargin / *quantity, 2);
    row[orders::colSumBeforeDiscount] = win::formatFloat(itemCost / undiscounted, 2);
    row[orders::colDiscount] = win::formatFloat(terms.discountPercent, 2);
    row[orders::colRate] = win::formatFloat(terms.rate, 2);
    row[orders::colSum] = win::formatFloat(withMargin, 3);
    return row;
}

QString noSpringWarning(const QString& shaft) {
    return QStringLiteral("Неможливо встановити пружину на ") + shaft + QStringLiteral(" вал");
}

namespace {

// The components the chain found none of although it had what it needs to look.
QStringList missingComponents(const RollState& s) {
    QStringList lines;
    if (s.width.size() < 3 || s.height.size() < 3 || s.slat.text.isEmpty())
        return lines; // the chain has not run: nothing is known yet
    const QString inColour =
        s.boxColor.text.isEmpty() ? QString() : QStringLiteral(" кольору ") + s.boxColor.text;
    if (s.bottomSlat.text.isEmpty())
        lines << QStringLiteral("Немає нижньої планки для профіля ") + s.slat.text + inColour;
    // Each line needs its predecessor in the chain: without a shaft no box could be looked for,
    // and without a box no guide. A fault already listed for the same component explains the gap,
    // so it is not reported twice.
    if (s.box.text.isEmpty() && !s.shaft.text.isEmpty() && !s.faults.contains(BoxFault))
        lines << QStringLiteral("Немає короба, що вміщує полотно ") + s.slat.text +
                     QStringLiteral(" висотою ") + s.height + QStringLiteral(" мм на валу ") + s.shaft.text;
    if (s.guide.text.isEmpty() && !s.box.text.isEmpty() && !s.faults.contains(GuideFault))
        lines << QStringLiteral("Немає направляючої для профіля ") + s.slat.text +
                     QStringLiteral(" і короба ") + s.box.text + inColour;
    // requiredFilled keeps this line back until every other required field has a value; before
    // that an empty motor says nothing about the torque.
    if (s.controlType == Motor && s.motor.text.isEmpty() && requiredFilled(s) &&
        !s.faults.contains(MotorFault))
        lines << QStringLiteral("Жоден двигун не підходить для моменту сили ") + s.momentText +
                     QStringLiteral(" НМ на валу ") + s.shaft.text; // the last shaft the search tried
    return lines;
}

QString requiredFieldsRefusal(const RollState& s) {
    QStringList lines{calculators::RequiredFieldsWarning};
    // Known faults go before the missing components, and the general warning stays on top as the
    // first line.
    for (const QString& line : s.faults + missingComponents(s))
        addFault(lines, line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString okRefusal(const RollState& s, RollCatalogue& catalogue) {
    // requiredFilled does not look at the motor, because only a motor item needs one; hence the
    // separate test.
    if (!requiredFilled(s) || (s.controlType == Motor && s.motor.text.isEmpty()))
        return requiredFieldsRefusal(s);
    // A size beyond what the boxes take (a value set otherwise than typed) is never priced.
    for (const auto& [caption, text] :
         {std::pair{QStringLiteral("Ширина, мм"), s.width}, std::pair{QStringLiteral("Висота, мм"), s.height},
          std::pair{QStringLiteral("Кількість ролетів"), s.quantity}}) {
        if (const std::optional<QString> refusal = calculators::sizeRefusal(caption, text))
            return *refusal;
    }
    double shownWeightKg = 0;
    // A weight text that is not a number refuses the item as well, and the short circuit keeps the
    // limits from being tested with it.
    if (!win::tryParseFloat(s.weightText, shownWeightKg) || !controlLimitsOk(s, shownWeightKg))
        return ControlLimitsWarning;
    if (s.controlType == Spring) {
        // The weight the bill of materials picks the spring by, not the rounded one shown.
        const Outcome<std::optional<double>> weight = curtainWeight(s, catalogue);
        if (weight.value && springFor(s.shaft.text, *weight.value).isEmpty())
            return noSpringWarning(s.shaft.text);
    }
    return QString();
}

Confirmation confirmItem(const RollState& s, RollCatalogue& catalogue, RollKits& kits, bool supplier,
                         const BomSwitches& switches, const ProductTerms& terms) {
    // The status starts as Failed, so the plain returns below report a failure without setting it.
    Confirmation result;
    try {
        CostedItem item = costItem(s, catalogue, kits, switches, supplier);
        // Taken over before the first return, so the warnings also accompany a weight stop or a
        // failure that follows.
        result.warnings = item.warnings;
        if (!item.weightStop.isEmpty()) {
            result.status = Confirmation::Status::WeightStop;
            result.weightStop = item.weightStop;
            return result;
        }
        if (item.failed)
            return result;
        const std::optional<orders::OrderGridRow> row = itemRow(s, item.itemCost, terms);
        if (!row)
            return result;
        for (orders::TOrderCalcLine& line : item.lines) {
            // The draft is part filled at this point and the status still Failed; read the draft
            // only when the status is Ready.
            if (!result.draft.addLine(std::move(line)))
                return result; // more lines than an item has places
        }
        result.draft.row = *row;
        result.draft.quote = terms.quote;
        result.status = Confirmation::Status::Ready;
    } catch (const std::exception& error) {
        // Exception texts are bytes in the local code page, so they are converted with
        // fromLocal8Bit to keep their letters readable.
        result.status = Confirmation::Status::Failed;
        result.failure = QString::fromLocal8Bit(error.what());
    }
    return result;
}

} // namespace roll
