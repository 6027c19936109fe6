#include "garagedoors/GdToolkit.h"

#include "calculators/FormModel.h"
#include "garagedoors/GdLines.h"
#include "shell/helpers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gd {

namespace {

constexpr int PanelPlaces = 15;
constexpr int PanelPlaceSlots[PanelPlaces] = {
    DoorSlot::Panel1,  DoorSlot::Panel2,  DoorSlot::Panel3,  DoorSlot::Panel4,  DoorSlot::Panel5,
    DoorSlot::Panel6,  DoorSlot::Panel7,  DoorSlot::Panel8,  DoorSlot::Panel9,  DoorSlot::Panel10,
    DoorSlot::Panel11, DoorSlot::Panel12, DoorSlot::Panel13, DoorSlot::Panel14, DoorSlot::Panel15,
};
constexpr int PanelTypeSlots[PanelPlaces] = {
    DoorSlot::PanelType1,  DoorSlot::PanelType2,  DoorSlot::PanelType3,  DoorSlot::PanelType4,
    DoorSlot::PanelType5,  DoorSlot::PanelType6,  DoorSlot::PanelType7,  DoorSlot::PanelType8,
    DoorSlot::PanelType9,  DoorSlot::PanelType10, DoorSlot::PanelType11, DoorSlot::PanelType12,
    DoorSlot::PanelType13, DoorSlot::PanelType14, DoorSlot::PanelType15,
};

QString surfaceCodeOf(const QString& structure) {
    static const std::pair<const char16_t*, const char*> Surfaces[] = {{u"вудгрейн", "WG"},
                                                                       {u"штукко", "ST"},
                                                                       {u"гладка", "SM"},
                                                                       {u"сендгрейн", "SG"},
                                                                       {u"полігрейн", "PG"}};
    for (const auto& [name, code] : Surfaces) {
        if (structure == QStringView(name))
            return QString::fromLatin1(code);
    }
    return QString();
}

} // namespace

QString pickBand(double value, std::span<const Band> bands) {
    for (const Band& band : bands) {
        if (value <= band.upTo)
            return QString::fromUtf16(band.code);
    }
    return QString();
}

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
    if (emptyAsZero && text.trimmed().isEmpty())
        return 0;
    const std::optional<int> value = calculators::toInt(text);
    if (!value)
        throw std::invalid_argument("'" + text.toStdString() + "' is not a whole number (slot " +
                                    std::to_string(slot) + ")");
    return *value;
}

int roundHalfEven(double value) {
    return int(std::nearbyint(value)); // the default rounding mode takes halves to the even neighbour
}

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

PanelCounts countPanels(const GdFormState& s) {
    PanelCounts counts;
    for (int n = 0; n < PanelPlaces; ++n) {
        const QString& place = s.text(PanelPlaceSlots[n]);
        const std::optional<int> height = calculators::toInt(place);
        if (place.isEmpty() || !height)
            continue;
        const bool last = n == PanelPlaces - 1 || s.text(PanelPlaceSlots[n + 1]).isEmpty();
        if (s.text(PanelTypeSlots[n]) != AlumPanelType) {
            counts.steel500 += *height == 500;
            counts.steel610 += *height == 610;
            if (n == 0)
                counts.topHeight = *height;
            if (last)
                counts.bottomHeight = *height;
        } else {
            counts.alum500 += *height == 500;
            counts.alum610 += *height == 610;
            if (n == 0) {
                counts.topIsAlum = true;
                counts.topAlumHeight = *height;
            }
            if (last) {
                counts.bottomIsAlum = true;
                counts.bottomAlumHeight = *height;
            }
        }
        if (last)
            break;
    }
    counts.surfaceCode = surfaceCodeOf(s.text(DoorSlot::PanelStructure));
    return counts;
}

std::vector<int> panelSetOf(const GdFormState& s) {
    std::vector<int> heights;
    for (const int slot : PanelPlaceSlots) {
        const std::optional<int> height = calculators::toInt(s.text(slot));
        if (s.text(slot).isEmpty() || !height)
            break;
        heights.push_back(*height);
    }
    return heights;
}

int panelSetRemainder(const GdFormState& s) {
    // The selection writes the top cut as |remainder| - bottom cut (minus the remainder less the
    // bottom cut while the set is too short), so the two cuts give the remainder back.
    return -(slotInt(s, DoorSlot::PanelCut, true) + slotInt(s, DoorSlot::BottomPanelCut, true));
}

int calcHingeQuantity(const GdFormState& s, int panelCount, int width) {
    const int joints = panelCount - 1;
    const bool passdoor = s.ticked(DoorSlot::PassDoor);
    const bool alum = s.ticked(DoorSlot::AlumSection);
    int hinges = 0;
    if (passdoor && alum)
        hinges = joints * CeilToInt(width / 1200.0 - 1) - 6;
    else if (passdoor)
        hinges = 2 * joints * CeilToInt((width - 900) / 2000.0 - 1) + 2 * (panelCount - 4);
    else if (alum)
        hinges = joints * CeilToInt(width / 1200.0 - 1);
    else if (width <= 2749)
        hinges = joints;
    else if (width <= 3999)
        hinges = 2 * joints;
    else
        // One more hinge per joint for every further thousand millimetres, 9000 and above too.
        hinges = (width / 1000 - 1) * joints;
    return std::max(hinges, 0);
}

DoorWork::DoorWork(BuildContext& context, int lengthAllowance)
    : context(context), s(context.state), lift(context.state.text(DoorSlot::HeadroomType)) {
    width = slotInt(s, DoorSlot::Width);
    height = slotInt(s, DoorSlot::Height);
    headroom = slotInt(s, DoorSlot::Headroom);
    hl = slotInt(s, DoorSlot::LintelToTrack, true);
    topPanelCut = slotInt(s, DoorSlot::PanelCut, true);
    bottomPanelCut = slotInt(s, DoorSlot::BottomPanelCut, true);
    area = double(width) * height / 1000000;
    panelLength = width + lengthAllowance;
    panels = countPanels(s);
    sectionCount = panels.sections();
    remainder = -(topPanelCut + bottomPanelCut);
}

std::optional<orders::TOrderCalcLine> DoorWork::writeLine(QStringView code, QStringView color, double qunt,
                                                          int quantity, LineFlags flags) {
    GdLineWriter& writer = lines();
    if (code.isEmpty() || quantity <= 0 || writer.isFull())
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
    const orders::TOrderCalcLine written = line;
    writer.next();
    if (writer.isFull())
        return std::nullopt;
    return written;
}

int DoorWork::addToLine(int place, int quantity) {
    orders::TOrderCalcLine line = item().line(place);
    line.quantity += quantity;
    item().setLine(place, line);
    return line.quantity;
}

QString panelCode(const DoorWork& work, int height) {
    return QStringLiteral("PNL ") + work.text(DoorSlot::Panel).left(1) + work.panels.surfaceCode +
           QLatin1Char(' ') + QString::number(height);
}

void addPanelLines(DoorWork& work) {
    const QString& color = work.text(DoorSlot::PanelColor);
    const PanelCounts& p = work.panels;
    for (const auto& [height, count] : {std::pair{500, p.steel500}, std::pair{610, p.steel610}}) {
        const std::optional<orders::TOrderCalcLine> line =
            work.writeLine(panelCode(work, height), color, work.lengthM(), count,
                           {1, 1, 1, p.bottomHeight == height ? 1 : 0});
        if (!line)
            continue;
        const double pieces =
            p.topHeight == height ? line->quantity + double(work.remainder) / height : line->quantity;
        work.leafWeight += pieces * line->qunt * line->weight;
        if (p.bottomHeight == height)
            work.bottomPanelWeight = line->qunt * line->weight;
    }
    for (const auto& [height, count] : {std::pair{500, p.alum500}, std::pair{610, p.alum610}}) {
        const std::optional<orders::TOrderCalcLine> line =
            work.writeLine(panelCode(work, height), color, work.lengthM(), count, {1, 1, 0, 0});
        if (!line)
            continue;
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
    for (const auto& [height, count] :
         {std::pair{500, p.steel500 + p.alum500}, std::pair{610, p.steel610 + p.alum610}}) {
        for (const char side : {'L', 'R'}) {
            const bool bottom = p.bottomHeight == height;
            const std::optional<orders::TOrderCalcLine> line =
                work.writeLine(size + QString::number(height) + QLatin1Char(side), {}, 1.0, count,
                               {1, 1, 1, bottom ? 1 : 0});
            if (!line)
                continue;
            if (countInLeaf)
                work.addLeaf(*line);
            if (bottom)
                work.addBottom(*line);
        }
    }
}

double doorWeight(const orders::ItemBuffers& item, int endPlace, const PanelCounts& panels, int remainder) {
    double weight = 0;
    for (int place = 1; place < std::min(endPlace, orders::MaxCalcLines); ++place) {
        const orders::TOrderCalcLine& line = item.line(place);
        double pieces = line.quantity;
        for (const int height : {500, 610}) {
            if (panels.topHeight == height && line.code.startsWith(QStringLiteral("PNL")) &&
                line.code.endsWith(QString::number(height)))
                pieces = line.quantity + double(remainder) / height;
        }
        weight += pieces * line.qunt * line.weight;
    }
    return weight;
}

} // namespace gd
