/*
 * Walks the rule table once, top to bottom, and turns each rule whose condition holds into at most
 * one component line or a special action. bomValues first works out the measurements;
 * buildBillOfMaterials then puts them into a Bom, the working state that conditions, code
 * functions and quantities read and partly change. Later rules use what earlier ones left there,
 * such as the shaft line or the block count, so rules cannot be reordered freely. A weight stop
 * ends the walk with the lines so far, a failed figure with none.
 */
#include "rollers/RollBom.h"

#include "rollers/RollBomTable.h"

#include <cmath>

namespace roll {

using namespace bom;

namespace {

bool isWood(const QString& colour) {
    return calculators::isOneOf(colour, {u"золотий дуб", u"вишня", u"горіх"});
}

QString colourOf(const Bom& b, Colour colour) {
    const QString& box = b.s.boxColor.text;
    switch (colour) {
    case Colour::None:
        return QString();
    case Colour::Box:
        return box;
    case Colour::BoxWood:
        return isWood(box) ? Brown : box;
    case Colour::Corner:
        return isWood(box) ? Brown : box == u"срібний" ? QStringLiteral("сірий") : box;
    case Colour::Profile:
        return b.s.slatColor.text;
    case Colour::Black:
        return BlackColour;
    case Colour::Cassette:
        return b.s.cassetteColor;
    case Colour::CassetteBrown:
        return b.s.cassetteColor == Brown ? Brown : QString();
    }
    return QString();
}

double lengthOf(const Bom& b, Length length) {
    const BomValues& v = b.v;
    switch (length) {
    case Length::One:
        return 1.0;
    case Length::BoxWidth:
        return (v.widthMm - 10) / 1000.0;
    case Length::Slat:
        return v.slatLengthMm / 1000.0;
    case Length::Guide:
        return v.guideLengthMm / 1000.0;
    case Length::GuideSeal:
        return (b.profile77() ? v.guideLengthMm : v.guideLengthMm - 20) / 1000.0;
    // Half of what the width leaves after the deduction: at 1500 mm a PA 77 gives (1500 - 200) / 2
    // = 650 mm, so 0.65, and a PA 45 gives 0.64.
    case Length::LockBar:
        return (v.widthMm - (calculators::isOneOf(b.profile(), {u"PA 77", u"PD 77"}) ? 200 : 220)) / 2.0 /
               1000.0;
    case Length::Width:
        return v.widthMm / 1000.0;
    case Length::GuideWidth:
        return v.guideWidthMm / 1000.0;
    case Length::Cord:
        return v.heightMm * 2.5 / 1000.0;
    // Reads the length that the ShaftLength action wrote into the shaft line, so a rule using it
    // must come after that action.
    case Length::ShaftLine:
        return b.shaftLine >= 0 ? b.lines[size_t(b.shaftLine)].lengthM : 0.0;
    }
    return 1.0;
}

int quantityOf(Bom& b, Qty qty) {
    switch (qty) {
    case Qty::One:
        return 1;
    case Qty::Two:
        return 2;
    case Qty::Four:
        return 4;
    case Qty::Slats:
        return b.v.slatCount;
    case Qty::BottomSlats:
        return b.lockSlatRaised() ? 2 : 1;
    // The count is kept in the state because EndPieces1 subtracts it from the slats; this case has
    // to run first.
    case Qty::EndPieces2:
        b.endPieces = endPieceCount(b.s, b.slats());
        return b.endPieces;
    case Qty::EndPieces1:
        return b.slats() - b.endPieces;
    // A 2.3 m guide gives trunc(5.6) = 5 clips, times 2 guides = 10. A guide of 1 m or less, or no
    // guide line, gives 4 in all.
    case Qty::Clips: {
        if (b.guideLine < 0)
            return 4;
        const BomLine& guide = b.lines[size_t(b.guideLine)];
        return guide.lengthM > 1 ? int(std::trunc(guide.lengthM / 0.5 + 1)) * guide.quantity : 4;
    }
    case Qty::Bearings1:
        return bearingCount(b);
    case Qty::Bearings2: {
        int count = 0;
        bearing2(b, &count);
        return count;
    }
    case Qty::Windings:
        // Integer division drops the remainder: a 2400 mm shaft gets 4 windings, and 5 bolts by
        // the case below.
        return b.shaftLengthMm <= 1500 ? 2 : b.shaftLengthMm / 500;
    case Qty::Bolts:
        return b.shaftLengthMm <= 1000 ? 2 : b.shaftLengthMm / 500 + 1;
    case Qty::Remotes: {
        const std::optional<int> count = toInt(b.s.rcQuantity);
        b.failed = b.failed || !count;
        return count.value_or(0);
    }
    case Qty::Blocks:
        return b.blockCount;
    case Qty::BlockPins:
        return 2 * b.blockCount;
    }
    return 1;
}

} // namespace

Outcome<BomValues> bomValues(const RollState& s, RollCatalogue& catalogue) {
    const std::optional<int> width = toInt(s.width);
    const std::optional<int> height = toInt(s.height);
    const std::optional<int> box = toInt(s.box.text);
    const Outcome<std::optional<double>> weight = curtainWeight(s, catalogue);
    const Outcome<int> slatLengthMm = slatLength(s);
    const Outcome<int> guideLengthMm = guideLength(s);
    const Outcome<int> count = slatCount(s, catalogue);
    // The weight can be absent without having failed, so both are checked before its value is
    // read.
    if (!width || !height || !box || weight.failed || !weight.value || slatLengthMm.failed ||
        guideLengthMm.failed || count.failed)
        return {true, {}};
    BomValues v;
    v.widthMm = *width;
    v.heightMm = *height;
    v.boxMm = *box;
    v.weightKg = *weight.value;
    v.slatLengthMm = slatLengthMm.value;
    v.guideLengthMm = guideLengthMm.value;
    v.slatCount = count.value;
    v.guideWidthMm = guideWidth(s, catalogue);
    return {false, v};
}

BomResult buildBillOfMaterials(const RollState& s, const BomValues& values, RollCatalogue& catalogue,
                               RollKits& kits, const BomSwitches& switches) {
    Bom b(s, values, catalogue, kits, switches);
    BomResult result;
    for (std::size_t i = 0; i < RuleCount; ++i) {
        const Rule& rule = Rules[i];
        if (!rule.when(b))
            continue;
        switch (rule.act) {
        case Act::Line:
            break;
        case Act::ShaftLength:
            b.shaftLengthMm = shaftLength(b);
            // The shaft line was written earlier with a length of 1 m, because the real one
            // depends on the second bearings. It is replaced here; with no length found, the line
            // keeps its 1 m and is marked as wrongly priced.
            if (b.shaftLengthMm != 0 && b.shaftLine >= 0) {
                b.lines[size_t(b.shaftLine)].lengthM = b.shaftLengthMm / 1000.0;
            } else if (b.shaftLengthMm == 0) {
                result.shaftWarningAfter = int(b.lines.size());
                if (b.shaftLine >= 0)
                    b.lines[size_t(b.shaftLine)].wrongPrice = true;
            }
            continue;
        case Act::EndPieceCount:
            // Slats may have been added or taken away since this line was written, so its quantity
            // is worked out again.
            if (b.endPieceLine >= 0)
                b.lines[size_t(b.endPieceLine)].quantity = endPieceCount(s, b.slats());
            continue;
        case Act::CordStop:
        case Act::GearStop:
            result.weightStop = rule.act == Act::CordStop ? CordWeightStop : GearWeightStop;
            result.lines = std::move(b.lines);
            return result;
        }
        // The code comes first because its function may change what the next two calls read:
        // blockCode sets the count that Qty::Blocks returns. It may also set failed, which is why
        // the check follows all three.
        const QString code = rule.codeOf ? rule.codeOf(b) : rule.code.toString();
        const double length = lengthOf(b, rule.length);
        const int quantity = quantityOf(b, rule.qty);
        if (b.failed) {
            result.failed = true;
            return result;
        }
        if (code.isEmpty() || (rule.skipZeroQty && quantity == 0) || (rule.skipZeroLength && length == 0))
            continue;
        b.lines.push_back(BomLine{code, colourOf(b, rule.colour), length, quantity, false});
        const int place = int(b.lines.size()) - 1;
        switch (rule.mark) {
        case Mark::None:
            break;
        case Mark::Profile:
            b.profileLine = place;
            break;
        case Mark::Shaft:
            b.shaftLine = place;
            break;
        case Mark::Guide:
            b.guideLine = place;
            break;
        case Mark::EndPieces:
            b.endPieceLine = place;
            break;
        case Mark::SecondBearing:
            // Kept for the shaft length, which shrinks by 5 mm per second bearing on some guides.
            b.secondBearings = quantity;
            break;
        case Mark::Block:
            b.blockWritten = true;
            break;
        }
    }
    result.lines = std::move(b.lines);
    return result;
}

} // namespace roll
