/*
 * Holds the working values and shared rules of a door build and writes its parts as lines of the
 * item. A DoorWork first reads the sizes and counts the panels; the add functions then write lines
 * through its GdLineWriter, turning a size into a part code with the band tables. The panel and
 * end-cap functions also sum the leaf and bottom-section weights, which the spring search reads,
 * so those lines must be written before the search. closeGarageDoor comes last, because it clears
 * the places after the last line and weighs the finished item.
 */
#include "garagedoors/GdToolkit.h"

#include "calculators/FormModel.h"
#include "catalogue/DoorPanelKits.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdSprings.h"
#include "shell/helpers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gd {

namespace {} // namespace

// The first band whose bound reaches the value wins, so the bands must be listed in ascending
// order. With bounds 2000 and 2500, a value of 2000 takes the first code and 2001 the second. The
// empty result above the last bound is what lets writeLine drop the line.
QString pickBand(double value, std::span<const Band> bands) {
    for (const Band& band : bands) {
        if (value <= band.upTo)
            return QString::fromUtf16(band.code);
    }
    return QString();
}

// With classes 3, 4 and 5, a value of 3.2 gives 4 and a value of 5.1 gives none.
std::optional<int> pickClass(double value, std::span<const int> classes) {
    if (value < 1)
        return std::nullopt;
    for (const int bound : classes) {
        if (value <= bound)
            return bound;
    }
    return std::nullopt;
}

int slotInt(const GdFormState& s, int slot, bool emptyAsZero) {
    const QString& text = s.text(slot);
    // Text of blanks alone counts as empty here; other text that is no whole number still throws,
    // even with emptyAsZero.
    if (emptyAsZero && text.trimmed().isEmpty())
        return 0;
    const std::optional<int> value = calculators::toInt(text);
    if (!value)
        throw std::invalid_argument("'" + text.toStdString() + "' is not a whole number (slot " +
                                    std::to_string(slot) + ")");
    return *value;
}

// 2.5 gives 2 and 3.5 gives 4, unlike std::round, which takes halves away from zero.
int roundHalfEven(double value) {
    return int(std::nearbyint(value)); // the default rounding mode takes halves to the even neighbour
}

// The odd spring goes to the left: 5 springs split into 3 left and 2 right, and a single spring
// leaves 0 right, for which writeLine writes no line. Outside 1 to 6 the whole number lands on the
// right, so 8 gives 0 and 8.
SpringSplit springSplit(int springs) {
    static constexpr int Left[] = {1, 1, 2, 2, 3, 3};
    if (springs < 1 || springs > 6)
        return {0, springs};
    const int left = Left[springs - 1];
    return {left, springs - left};
}

QString springConeCode(const QString& diameterCode) {
    static const std::pair<const char*, const char*> Cones[] = {
        {"1", "FF200"}, {"2", "FF263"}, {"3", "FF375"}, {"6", "FF600N"}};
    for (const auto& [code, cone] : Cones) {
        if (diameterCode == QLatin1String(code))
            return QString::fromLatin1(cone);
    }
    return QString();
}

namespace {

// A profile designation and its kit.
struct ProfileKit {
    const char16_t* profile;
    const char16_t* code;
};
constexpr ProfileKit BottomProfiles[] = {{u"1038", u"1038-6090"},       {u"1038ABS", u"1038ABS-6100"},
                                         {u"1038H", u"1038H6090"},      {u"1030L", u"1030L-S6090"},
                                         {u"1031RES", u"1031RES-6090"}, {u"1038BL", u"1038BL-6100"}};
constexpr ProfileKit TopProfiles[] = {{u"1038", u"1038-6090"},
                                      {u"1038ABS", u"1038ABS-6100"},
                                      {u"1038H", u"1038H6090"},
                                      {u"1030L", u"1030L-S6090"},
                                      {u"1038BL", u"1038BL-6100"}};

// The whole designation must match, so "1038ABS" never falls into the "1038" entry and the order
// of the table does not matter.
QString profileKit(const QString& profile, std::span<const ProfileKit> kits) {
    for (const ProfileKit& kit : kits) {
        if (profile == QStringView(kit.profile))
            return QString::fromUtf16(kit.code);
    }
    return QString();
}

} // namespace

QString bottomProfileKit(const QString& profile) {
    return profileKit(profile, BottomProfiles);
}

QString topProfileKit(const QString& profile) {
    return profileKit(profile, TopProfiles);
}

// Takes the kit code, not the profile; "1038BL-6100" is the black one among the kits in the tables
// above.
QString profileKitColor(const QString& code) {
    return code.contains(QStringLiteral("BL")) ? QStringLiteral("чорний") : QString();
}

// Works in two passes: headroom and the one-angle box choose the code, then the lift type and the
// box settle the count. A headroom above 1500 mm leaves the code empty, so no line follows
// whatever the count is.
Suspension garageSuspension(int headroom, const LiftType& lift, bool oneAngle) {
    const int hr = headroom;
    const QString angle = QStringLiteral("30B20-3000-S");
    Suspension result;
    if (hr <= 170 && !oneAngle)
        result.code = QStringLiteral("3021H");
    else if (hr <= 380 && !oneAngle)
        result.code = QStringLiteral("3021HL");
    else if (hr <= 380)
        result.code = angle;
    else if (hr <= 700)
        result = {angle, 2};
    else if (hr <= 1000)
        result = {angle, 3};
    else if (hr <= 1500)
        result = {angle, 4};
    // Overrides the count set with the code. At a headroom of 300 mm without the one-angle box, a
    // low lift gets 5 hangers and a standard or lowered one 4, while other lifts keep 0 and so get
    // no line. With the box ticked, a headroom of 900 mm drops from 3 angles to 1.
    if (lift.low() && hr <= 380)
        result.count = 5;
    else if (lift.standardFamily() && hr <= 380 && !oneAngle)
        result.count = 4;
    else if (oneAngle)
        result.count = 1;
    return result;
}

std::array<PanelPlace, 15> panelPlaces(const GdFormState& s) {
    std::array<PanelPlace, 15> places;
    for (int n = 0; n < PanelPlaces; ++n)
        places[size_t(n)] = {s.text(PanelPlaceSlots[n]), s.text(PanelTypeSlots[n])};
    return places;
}

// Width, height and headroom must be filled in, as an empty one throws; the track height and the
// cuts may stay empty. The object keeps references to the build and its form state, so both must
// outlive it.
DoorWork::DoorWork(BuildContext& build, int lengthAllowance)
    : context(build), s(build.state), lift(build.state.text(DoorSlot::HeadroomType)) {
    width = slotInt(s, DoorSlot::Width);
    height = slotInt(s, DoorSlot::Height);
    headroom = slotInt(s, DoorSlot::Headroom);
    hl = slotInt(s, DoorSlot::LintelToTrack, true);
    topPanelCut = slotInt(s, DoorSlot::PanelCut, true);
    bottomPanelCut = slotInt(s, DoorSlot::BottomPanelCut, true);
    // The cast makes the product a double, so large sizes in mm cannot overflow an int.
    area = double(width) * height / 1000000;
    panelLength = width + lengthAllowance;
    panels = countPanels(s);
    sectionCount = panels.panelCount();
    // Zero or negative for cuts that are not negative: cuts of 100 and 50 mm give -150, which is
    // why the weight sums add the remainder instead of subtracting it.
    remainder = -(topPanelCut + bottomPanelCut);
}

std::optional<orders::TOrderCalcLine> DoorWork::writeLine(QStringView code, QStringView color, double qunt,
                                                          int quantity, LineFlags flags) {
    if (code.isEmpty())
        return std::nullopt;
    return writeRequiredLine(code, color, qunt, quantity, flags);
}

// The quantities go in before the catalogue lookup, the flags and the place number after it. The
// writer can become full at several steps, so it is asked again after each one.
std::optional<orders::TOrderCalcLine>
DoorWork::writeRequiredLine(QStringView code, QStringView color, double qunt, int quantity, LineFlags flags) {
    GdLineWriter& writer = lines();
    if (quantity <= 0 || writer.isFull())
        return std::nullopt;
    orders::TOrderCalcLine& line = writer.line();
    line.qunt = qunt;
    line.quantity = quantity;
    writer.addCalcLine(code.toString(), color.toString(), qunt);
    if (writer.isFull())
        return std::nullopt;
    line.group = flags.group;
    line.calc = flags.calc;
    line.calcPW = flags.calcPW;
    line.calcBPW = flags.calcBPW;
    line.number = writer.lineIndex();
    // Copied before the writer moves on, so the caller keeps this line's values and its place
    // number. Changing the copy does not change the item; that takes setLine, as in addPanelLines.
    const orders::TOrderCalcLine written = line;
    writer.next();
    if (writer.isFull())
        return std::nullopt;
    return written;
}

// Only the item changes: a leaf or bottom weight already summed from this line stays as it was,
// while doorWeight reads the item at the end and counts the new quantity.
int DoorWork::addToLine(int place, int quantity) {
    orders::TOrderCalcLine line = item().line(place);
    line.quantity += quantity;
    item().setLine(place, line);
    return line.quantity;
}

QString panelCode(const DoorWork& work, int height) {
    return panelKitStem(work.text(DoorSlot::Panel)) + work.panels.panelSurfaceCode + QLatin1Char(' ') +
           QString::number(height);
}

// Call it before addEndCaps: the bottom-section weight is assigned here, not added to, so anything
// summed earlier would be lost.
void addPanelLines(DoorWork& work) {
    const QString& color = work.text(DoorSlot::PanelColor);
    const PanelCounts& p = work.panels;
    for (const auto& [height, count] : {std::pair{500, p.steelPanels500}, std::pair{610, p.steelPanels610}}) {
        const std::optional<orders::TOrderCalcLine> line =
            work.writeLine(panelCode(work, height), color, work.lengthM(), count,
                           {1, 1, 1, p.bottomPanelHeight == height ? 1 : 0});
        if (!line)
            continue;
        // The cut comes off as a fraction of one panel. Four panels of 500 with a remainder of
        // -100 count as 4 - 0.2 = 3.8 pieces.
        const double pieces =
            p.topPanelHeight == height ? line->quantity + double(work.remainder) / height : line->quantity;
        work.leafWeight += pieces * line->qunt * line->weight;
        if (p.bottomPanelHeight == height)
            work.bottomPanelWeight = line->qunt * line->weight;
    }
    for (const auto& [height, count] : {std::pair{500, p.alumPanels500}, std::pair{610, p.alumPanels610}}) {
        const std::optional<orders::TOrderCalcLine> line =
            work.writeLine(panelCode(work, height), color, work.lengthM(), count, {1, 1, 0, 0});
        if (!line)
            continue;
        // The panoramic line was first written under the steel panel's code, so it carries that
        // kit's catalogue data. Replacing the code and name at the same place turns it into the
        // surcharge, and the zero weight keeps it out of the door weight.
        orders::TOrderCalcLine surcharge = *line;
        surcharge.code = QStringLiteral("ALU %1 COST").arg(height);
        surcharge.kitName = QStringLiteral("Доплата за панораму %1").arg(height);
        surcharge.weight = 0;
        work.item().setLine(line->number, surcharge);
    }
}

void addEndCaps(DoorWork& work, bool large, bool countInLeaf) {
    const PanelCounts& p = work.panels;
    const QString size = large ? QStringLiteral("40TL") : QStringLiteral("40TM");
    // Steel and panoramic panels take the same caps, so their counts are summed for each height. A
    // left medium cap for 500 reads "40TM500L".
    for (const auto& [height, count] : {std::pair{500, p.steelPanels500 + p.alumPanels500},
                                        std::pair{610, p.steelPanels610 + p.alumPanels610}}) {
        for (const char side : {'L', 'R'}) {
            const bool bottom = p.bottomPanelHeight == height;
            const std::optional<orders::TOrderCalcLine> line =
                work.writeLine(size + QString::number(height) + QLatin1Char(side), {}, 1.0, count,
                               {1, 1, 1, bottom ? 1 : 0});
            if (!line)
                continue;
            if (countInLeaf)
                work.addLeaf(*line);
            // Adds one cap for each side, so the bottom section gains one left and one right cap,
            // however many panels share its height.
            if (bottom)
                work.addBottom(*line);
        }
    }
}

// endPlace itself is not counted, which suits the writer's index of the next free place.
double doorWeight(const orders::ItemBuffers& item, int endPlace, const PanelCounts& panels, int remainder) {
    double weight = 0;
    for (int place = 1; place < std::min(endPlace, orders::MaxCalcLines); ++place) {
        const orders::TOrderCalcLine& line = item.line(place);
        double pieces = line.quantity;
        // Only panel lines of the top panel's height lose the cut: 3 panels of 610 with a
        // remainder of -122 weigh as 2.8.
        for (const int height : {500, 610}) {
            if (panels.topPanelHeight == height && line.code.startsWith(QStringLiteral("PNL")) &&
                line.code.endsWith(QString::number(height)))
                pieces = line.quantity + double(remainder) / height;
        }
        weight += pieces * line.qunt * line.weight;
    }
    return weight;
}

// With brand "BRV" and colour "9030" the first label is "LBL BRV 9030". Lifts other than standard,
// lowered and low get the general manual but none for the lift type.
void addGarageLabels(DoorWork& work, const QString& brand, const QString& labelColour) {
    const auto code = [&brand](const char* rest) { return brand + QString::fromLatin1(rest); };
    for (const QString& label : {code(" ") + labelColour, code(" TECH"), code(" ATNT")})
        work.writeLine(QStringLiteral("LBL ") + label, {}, 1.0, 1, Fastener);
    work.writeLine(u"LBL DOOR LBR", {}, 1.0, 1, Fastener);
    if (work.lift.standard() || work.lift.lowered())
        work.writeLine(code(" MNL NL"), {}, 1.0, 1, Fastener);
    else if (work.lift.low())
        work.writeLine(code(" MNL LHR"), {}, 1.0, 1, Fastener);
    work.writeLine(code(" MNL"), {}, 1.0, 1, Fastener);
    if (work.width > 4500)
        work.writeLine(u"BRV MNL RFP", {}, 1.0, 1, Fastener);
    work.writeLine(u"BOX 372519", {}, 1.0, 1, Fastener);
}

void closeGarageDoor(DoorWork& work) {
    // Clears from the writer's next place to the end, so no line beyond the last one written
    // remains in the item.
    clearCalcLines(work.item(), work.lines().lineIndex(), LastLinePlace);
    work.context.leafWeightKg = work.leafWeight;
    work.context.bottomPanelWeightKg = work.bottomPanelWeight;
    work.context.doorWeightKg =
        doorWeight(work.item(), work.lines().lineIndex(), work.panels, work.remainder);
}

double pickDrumDiameter(const QString& drum, std::span<const DrumDiameter> drums) {
    for (const auto& [code, diameter] : drums) {
        if (drum == QLatin1String(code))
            return diameter;
    }
    return 0;
}

void addTrackSet(DoorWork& work, std::span<const Band> trackSets, LineFlags flags) {
    // A height above the last band gives an empty code and no track line, and then the low lift's
    // side pieces are left out too.
    const bool trackSet = work.writeLine(pickBand(work.height, trackSets), {}, 1.0, 1, flags).has_value();
    if (work.lift.low() && trackSet) {
        work.writeLine(u"RSC560L", {}, 1.0, 1, flags);
        work.writeLine(u"RSC560R", {}, 1.0, 1, flags);
    }
}

// An empty bracket quantity counts as 0 and writes no line, but text that is no whole number
// throws.
void addGarageSuspension(DoorWork& work, LineFlags trackFlags, LineFlags bracketFlags) {
    const int hr = work.headroom;
    const Suspension hangers = garageSuspension(hr, work.lift, work.ticked(DoorSlot::AngleNotBracket));
    work.writeLine(hangers.code, {}, 1.0, hangers.count, trackFlags);
    if (work.ticked(DoorSlot::AngleBrackets))
        work.writeLine(u"30B20-3000-S", {}, 1.0, slotInt(work.s, DoorSlot::AngleBracketsQuantity, true),
                       bracketFlags);
    if (hr <= 380 && !work.ticked(DoorSlot::AngleNotBracket))
        work.writeLine(u"3021S", {}, 1.0, work.lift.low() ? 5 : 4, trackFlags);
}

// A height of 2500 gives (2500 + 845) / 1000 = 3.345 m. For a low lift the band's code is itself a
// number in mm: an allowance of 300 gives (2500 + 300 + 600 + 695) / 1000 = 4.095 m.
double garageCableLength(const DoorWork& work, std::span<const Band> lowLiftAllowance) {
    const int h = work.height;
    if (!work.lift.low())
        return (h + 845) / 1000.0;
    // Above the last class the cable has no length.
    const QString allowance = pickBand(h, lowLiftAllowance);
    return allowance.isEmpty() ? 0 : (h + allowance.toInt() + 600 + 695) / 1000.0;
}

// Takes the weights as summed so far, so every leaf and bottom part must be written first. The
// reduction percentage stays 0, and the result is also stored in the build.
TorsionSprings searchGarageSprings(DoorWork& work, double drumDiameter, int cableDiameter) {
    SpringLoad load;
    load.drumDiameter = drumDiameter;
    load.cableDiameter = cableDiameter;
    load.bottomPanelWeight = work.bottomPanelWeight;
    load.leafWeight = work.leafWeight;
    load.bottomPanelHeight = work.panels.bottomPanelHeight;
    const TorsionSprings found = searchTorsionSprings(work.catalogue(), work.s, load, work.item());
    work.context.springs = found;
    return found;
}

// The line's length is in metres, so a 1180 mm spring is written as 1.18. A side with 0 springs
// gets no line.
void addTorsionSpringLines(DoorWork& work, const TorsionSprings& found, SpringSplit split, LineFlags flags) {
    const QString& entry = found.selected;
    const double length = springLength(entry, found) / 1000.0;
    work.writeLine(springCode(work.catalogue(), entry, QStringLiteral("VL"), found), {}, length, split.left,
                   flags);
    work.writeLine(springCode(work.catalogue(), entry, QStringLiteral("VR"), found), {}, length, split.right,
                   flags);
}

void addLowLiftShaftParts(DoorWork& work, LineFlags flags) {
    work.writeLine(u"2060B27", {}, 1.0, 2, flags);
    work.writeLine(u"570-60", {}, 1.0, 2, flags);
    work.writeLine(u"RX60L", {}, 1.0, 1, flags);
    work.writeLine(u"RX60R", {}, 1.0, 1, flags);
}

// Needs the strut count filled in beforehand. The division is whole and comes before the doubling:
// L = 5028 gives 10 x 2 + 4 = 24 screws a strut, so 3 struts take 72, or 124 with a pass door.
int strutScrews(const DoorWork& work, bool passdoor) {
    int screws = 0;
    if (work.width > 4500 || passdoor)
        screws += (work.panelLength / 500 * 2 + 4) * work.struts.count;
    if (passdoor)
        screws += 52;
    return screws;
}

} // namespace gd
