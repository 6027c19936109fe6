/*
 * Chooses, arranges and checks the stack of panels that covers a door's height. The height to
 * cover comes from the door height, the hidden part and the profile allowances; catalogue kits are
 * combined into candidate stacks, and the cheapest one whose excess can be cut off wins.
 * Everything works in place on the form state, where place 1 is the top panel. Limits are a
 * snapshot of that state, so they are calculated anew after a profile or a place changes. The
 * remainder is need minus panel sum: negative means excess to cut, positive means a gap.
 */
#include "garagedoors/GdPanels.h"

#include "calculators/FormModel.h"
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdLines.h"
#include "shell/helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gd {

namespace {

using calculators::isOneOf;
using calculators::toInt;

// The model names have six characters, the length panelModel cuts from the panel text, so they can
// be compared with its result directly.
const QString MType = QStringLiteral("M-Type");
const QString SType = QStringLiteral("S-Type");
const QString LType = QStringLiteral("L-Type");
const QString VType = QStringLiteral("V-Type");
const QString QType = QStringLiteral("Q-Type");
const QString Anthracite = QStringLiteral("антрацит");
const QString SplitBottomProfile = QStringLiteral("1038BL");
const QString BlackColor = QStringLiteral("чорний");

// A row of the lookup tables below, in millimetres. A code without a row gives 0 through valueOf.
struct CodeValue {
    const char16_t* code;
    int value;
};
constexpr CodeValue TopProfileHeights[] = {
    {u"1038", 10}, {u"1038H", 10}, {u"1030L", 10}, {u"1038ABS", 10}, {u"1038BL", 10}};
constexpr CodeValue BottomProfileHeights[] = {{u"1031RES", 0}, {u"1030L", 5}, {u"1038", 5}, {u"1038BL", 5}};
constexpr CodeValue BottomSealHeights[] = {{u"1035", 30},    {u"1035F", 30},   {u"1035SR", 30}, {u"1039", 15},
                                           {u"1035RES", 20}, {u"1039-52", 40}, {u"3103", 20}};
constexpr CodeValue DefaultHiddenParts[] = {
    {u"1038", 20}, {u"1038H", 10}, {u"1030L", 10}, {u"1038ABS", 10}, {u"1038BL", 10}};
constexpr CodeValue MTypeMinTopCuts[] = {
    {u"1038", 35}, {u"1038ABS", 35}, {u"1038BL", 35}, {u"1038H", 15}, {u"1030L", 50}};
// Used for models other than M-Type. A profile without a row, such as 1038H, has a minimum cut of
// 0 here.
constexpr CodeValue OtherMinTopCuts[] = {{u"1038", 15}, {u"1038ABS", 15}, {u"1038BL", 15}, {u"1030L", 35}};

// The forbidden cut band of an M-Type top panel by its height and the top profile.
struct CutBand {
    int topHeight;
    const char16_t* profile;
    int low, high;
};
// Both ends are themselves allowed: for a 500 panel with profile 1038, cuts of 250 and 285 pass
// and 251 to 284 are refused.
constexpr CutBand MTypeCutBands[] = {
    {500, u"1038", 250, 285},    {500, u"1038ABS", 250, 285}, {500, u"1038BL", 250, 285},
    {500, u"1038H", 230, 260},   {500, u"1030L", 270, 300},   {610, u"1038", 300, 335},
    {610, u"1038ABS", 300, 335}, {610, u"1038BL", 300, 335},  {610, u"1038H", 280, 310},
    {610, u"1030L", 320, 335},
};

// The optimiser's kit code of a top profile.
constexpr std::pair<const char16_t*, const char16_t*> TopProfileKits[] = {
    {u"1038", u"1038-6090"},    {u"1038ABS", u"1038ABS-6100"}, {u"1038H", u"1038H6090"},
    {u"1030L", u"1030L-S6090"}, {u"1038BL", u"1038BL-6100"},
};

// Returns the value of the first matching row. An empty or unknown code gives 0, so a missing
// profile adds no allowance and sets no minimum.
template <size_t N> int valueOf(const CodeValue (&table)[N], const QString& code) {
    for (const CodeValue& row : table) {
        if (code == QStringView(row.code))
            return row.value;
    }
    return 0;
}

// A whole number of a slot; empty counts as 0.
int slotNumber(const GdFormState& s, int slot) {
    const QString& text = s.text(slot);
    if (text.trimmed().isEmpty())
        return 0;
    // Text that is not a whole number throws PanelSetError and is not taken as 0, so a mistyped
    // size cannot pass as an empty one. Methods that read numbers through here can therefore
    // throw.
    const std::optional<int> value = toInt(text.trimmed());
    if (!value)
        throw PanelSetError(text);
    return *value;
}

// Places count from 1 and the slot array from 0. There is no range check, so the caller must stay
// within 1 to PanelPlaces.
int placeHeight(const GdFormState& s, int place) {
    return slotNumber(s, PanelPlaceSlots[place - 1]);
}
// A place outside the range counts as empty, so loops may ask about place + 1 at the last place.
bool placeFilled(const GdFormState& s, int place) {
    return place >= 1 && place <= PanelPlaces && !s.text(PanelPlaceSlots[place - 1]).isEmpty();
}

bool isGarage(const GdFormState& s) {
    return s.doorType() == GarageDoor;
}
// This combination opens the two-block search for any model and closes the M-Type search in
// selectMixedSet.
bool quelmoAnthracite(const GdFormState& s) {
    return s.brand() == Quelmo && s.text(DoorSlot::PanelColor) == Anthracite;
}

void clearPlaces(GdFormState& s) {
    for (const int slot : PanelPlaceSlots)
        s.setText(slot, QString());
}

// The first item of the list equal to text, else the first item (empty for an empty list).
QString listChoice(const QStringList& items, const QString& text) {
    if (items.contains(text))
        return text;
    return items.isEmpty() ? QString() : items.first();
}

// The figures of the current places and cuts the limits are compared with.
struct CutFigures {
    int topHeight = 0, bottomHeight = 0, cut = 0, bottomCut = 0;
    // What is left of the top panel after its cut, plus 30: a 610 panel cut by 85 gives 555. The
    // limits for the top panel are compared with this figure.
    int topRemainder() const { return topHeight - cut + 30; }
    // Unlike the top figure, this one has no 30 added: a 500 panel cut by 30 gives 470.
    int bottomRemainder() const { return bottomHeight - bottomCut; }
};

// Reads the heights and both cuts from the slots, so the cuts must be written before a check.
// Places 500, 610, 610 and then empty give a top of 500 and a bottom of 610.
CutFigures cutFigures(const GdFormState& s) {
    CutFigures f;
    f.topHeight = placeHeight(s, 1);
    // The last filled place that an empty place follows.
    for (int place = 1; place < PanelPlaces; ++place) {
        if (placeFilled(s, place) && !placeFilled(s, place + 1))
            f.bottomHeight = placeHeight(s, place);
    }
    f.cut = slotNumber(s, DoorSlot::PanelCut);
    f.bottomCut = slotNumber(s, DoorSlot::BottomPanelCut);
    return f;
}

// The single Q-Type limits, the bottom ones only with a bottom cut.
bool keepsQTypeLimits(const CutFigures& f, const PanelLimits& l) {
    // Limits exist for heights 500 and 610; another height passes. With a minimum of 440, a 500
    // top panel may lose 90 (500 - 90 + 30 = 440) but not 91.
    if ((f.topHeight == 500 && f.topRemainder() < l.qMinTop500) ||
        (f.topHeight == 610 && f.topRemainder() < l.qMinTop610))
        return false;
    if (f.bottomCut != 0 && ((f.bottomHeight == 500 && f.bottomRemainder() < l.qMinBottom500) ||
                             (f.bottomHeight == 610 && f.bottomRemainder() < l.qMinBottom610)))
        return false;
    return true;
}

// The bounds are exclusive, and equal bounds contain no cut, which is how a door without a
// forbidden band passes.
bool inCutBand(int cut, const PanelLimits& l) {
    return cut > l.cutBandLow && cut < l.cutBandHigh;
}

// The minimum cut also applies to a stack that fits exactly: with a minimum of 35, a cut of 0 is
// refused.
bool keepsOtherLimits(const CutFigures& f, const PanelLimits& l) {
    return f.topRemainder() >= l.minTopRemainder && f.cut >= l.minTopCut && !inCutBand(f.cut, l);
}

// The top cut the remainder gives with the bottom cut (negative when the set is too short).
int topCutOf(int remainder, int bottomCut) {
    // Both branches give the remainder with its sign turned. Remainder -85 with a bottom cut of 30
    // gives 55; remainder 40 with no bottom cut gives -40.
    return (remainder <= 0 ? std::abs(remainder) : -remainder) - bottomCut;
}

// Half the total cut for the bottom panel, a half rounded to the even neighbour.
int halfToEven(int total) {
    // Relies on the default floating-point rounding mode: 85 gives 42.5 and becomes 42, 87 gives
    // 43.5 and becomes 44. The caller gives the rest to the top panel, so no millimetre is lost.
    return int(std::nearbyint(total / 2.0));
}

// A panel height on sale and the price of one such panel.
struct Kit {
    int height = 0;
    double price = 0;
};

// Lists the heights that can be bought for the chosen model, colour and structure. An unknown
// brand gives an empty list, and then the searches find no set.
std::vector<Kit> panelKits(GdCatalogue& catalogue, const GdFormState& s) {
    std::vector<Kit> kits;
    if (!isDoorBrand(s.brand()))
        return kits;
    const QString color = s.text(DoorSlot::PanelColor);
    // The closing % leaves the end of the name open, because the height stands there and is read
    // from it below.
    const QString name = QStringLiteral("Панель воріт ") + panelModel(s) + QStringLiteral(", ") + color +
                         QStringLiteral(", ") + s.text(DoorSlot::PanelStructure) + QLatin1Char('%');
    for (const PanelKitRow& row : catalogue.panelKits(name, color)) {
        // The height is the last four characters of the name, trimmed: a name ending in " 610"
        // gives 610. A name that does not end in a number throws.
        const std::optional<int> height = toInt(row.name.right(4).trimmed());
        if (!height)
            throw PanelSetError(row.name);
        if (*height <= 0)
            continue; // no panel: it would never fill a stack
        kits.push_back({*height, row.price});
    }
    return kits;
}

// The best candidate so far; one of equal cost never replaces an earlier one.
struct Best {
    // Tells "nothing found yet" apart from a candidate that costs 0.
    bool taken = false;
    double cost = 0;
    std::vector<int> set;
    // Returns true when the candidate was taken, so a caller can store the cuts that belong to it.
    // With equal costs the first one offered stays, so the order of the searches decides ties.
    bool offer(double candidateCost, const std::vector<int>& candidate) {
        if (taken && candidateCost >= cost)
            return false;
        taken = true;
        cost = candidateCost;
        set = candidate;
        return true;
    }
};

int sum(const std::vector<int>& set) {
    int total = 0;
    for (const int height : set)
        total += height;
    return total;
}

// Stage 2: m panels of b at the top and n - m of a below, for every pair.
void twoBlocks(const std::vector<Kit>& kits, int need, const PanelLimits& l, Best& best) {
    for (const Kit& a : kits) {
        for (const Kit& b : kits) {
            if (a.height == b.height)
                continue;
            // The number of panels is what height a alone would need, and the mixes keep that
            // number. Since m runs from 1 to n - 1, both heights occur in a mix, and a door that
            // one panel covers gets none.
            const int n = CeilToInt(double(need) / a.height);
            for (int m = 1; m <= n - 1; ++m) {
                // With need 2400, a = 500 and b = 610, n is 5. One 610 panel over four 500 panels
                // gives 2400 - 610 - 2000 = -210, an excess of 210 to cut.
                const int d = need - m * b.height - (n - m) * a.height;
                // A gap, an exact fit and an excess below the minimum cut are all passed over. The
                // largest allowed cut is not tested here.
                if (d < 0 && std::abs(d) >= l.minTopCut) {
                    std::vector<int> set(size_t(m), b.height);
                    set.insert(set.end(), size_t(n - m), a.height);
                    best.offer(m * b.price + (n - m) * a.price, set);
                }
            }
        }
    }
}

// A stack built from the bottom: next(height still to cover, panels so far) gives each panel
// until the stack reaches need. Returned top panel first, with its cost.
template <typename Next> std::vector<int> buildFromBottom(int need, Next next, double& cost) {
    std::vector<int> fromBottom;
    int total = 0;
    cost = 0;
    // At least one panel is placed. The loop ends because panelKits drops heights of 0 or less, so
    // each panel raises the total.
    do {
        const Kit kit = next(need - total, int(fromBottom.size()));
        fromBottom.push_back(kit.height);
        total += kit.height;
        cost += kit.price;
    } while (total < need);
    // The set is reversed because elsewhere entry 0 is the top panel.
    return {fromBottom.rbegin(), fromBottom.rend()};
}

} // namespace

// Carries the offending text in the message, converted to UTF-8 for std::runtime_error.
PanelSetError::PanelSetError(const QString& text)
    : std::runtime_error((QStringLiteral("not a whole number: ") + text).toStdString()) {}

// Both texts go in with one arg call, so a % marker inside the panel name is not replaced by the
// height.
QString noPanelSetFault(const GdFormState& s) {
    return QStringLiteral("Неможливо підібрати набір панелей \"%1\" для висоти воріт %2 мм!")
        .arg(s.text(DoorSlot::Panel), s.text(DoorSlot::Height));
}

// Gives other code the slot of a place counted from 1. The caller must keep the place between 1
// and PanelPlaces.
int panelPlaceSlot(int place) {
    return PanelPlaceSlots[place - 1];
}

// The model is the first six characters of the panel text; a shorter text comes back whole and
// matches no model.
QString panelModel(const GdFormState& s) {
    return s.text(DoorSlot::Panel).left(6);
}

int topProfileHeight(const QString& code) {
    return valueOf(TopProfileHeights, code);
}
int bottomProfileHeight(const QString& code) {
    return valueOf(BottomProfileHeights, code);
}
int bottomSealHeight(const QString& code) {
    return valueOf(BottomSealHeights, code);
}
int defaultHiddenPart(const QString& topProfile) {
    return valueOf(DefaultHiddenParts, topProfile);
}

// Derives every limit from the current state. It also writes the hidden part back into its slot,
// so it needs a state it may change; callers with a const state pass a copy.
PanelLimits calcPanelSetLimits(GdFormState& s) {
    PanelLimits l;
    const QString model = panelModel(s);
    const QString& top = s.text(DoorSlot::TopProfile);
    // Q-Type has its own minimum for each top and bottom height, while the other models share one
    // minimum for the top panel.
    if (model == QType) {
        l.qMinTop500 = 440;
        l.qMinTop610 = 495;
        l.qMinBottom500 = 470;
        l.qMinBottom610 = 525;
    } else {
        l.minTopRemainder = 240;
    }
    l.passdoorMinTop = 450;
    l.topProfileAllowance = topProfileHeight(top);
    l.bottomProfileAllowance = bottomProfileHeight(s.text(DoorSlot::BottomProfile));
    l.bottomSealAllowance = bottomSealHeight(s.text(DoorSlot::BottomSeal));
    // With the default ticked, the hidden part follows the top profile and a typed number is
    // ignored. Otherwise the typed number counts, and an empty box becomes 0.
    l.hiddenPart =
        s.ticked(DoorSlot::DefaultHiddenPart) ? defaultHiddenPart(top) : slotNumber(s, DoorSlot::HiddenPart);
    s.setText(DoorSlot::HiddenPart, QString::number(l.hiddenPart));
    const QString& lift = s.text(DoorSlot::HeadroomType);
    // The low headroom adds 10 for garage doors. The second condition holds for Quelmo with any
    // door type.
    if ((isGarage(s) && lift == QStringLiteral("низький")) ||
        (s.brand() == Quelmo && lift == QStringLiteral("стандартний понижений")))
        l.extraAllowance = 10;
    // Top profile 1038, bottom profile 1038 and seal 1035 give 10 + 5 + 30 + 30 = 75, or 85 with
    // the extra allowance.
    l.heightAllowance =
        l.topProfileAllowance + l.bottomProfileAllowance + l.bottomSealAllowance + l.extraAllowance + 30;
    for (int place = 1; place <= PanelPlaces; ++place)
        l.panelSum += placeHeight(s, place);
    l.minTopCut = model == MType ? valueOf(MTypeMinTopCuts, top) : valueOf(OtherMinTopCuts, top);
    // The forbidden band depends on the panel at place 1, so limits taken while the places are
    // empty contain no band. Take them again once the set is written.
    if (model == MType) {
        const int topHeight = placeHeight(s, 1);
        for (const CutBand& band : MTypeCutBands) {
            if (band.topHeight == topHeight && top == QStringView(band.profile)) {
                l.cutBandLow = band.low;
                l.cutBandHigh = band.high;
            }
        }
    }
    // These two bounds serve the search for sets of one height: the first for a cut on the top
    // panel alone, the second for each part of a split cut.
    l.maxUniformCut = 100;
    l.maxSplitCut = 200;
    return l;
}

// The height the panels must cover: door 2500, hidden part 20 and allowance 75 give 2445. The
// limits must come from the same state, or the figures do not belong together.
int panelNeed(const GdFormState& s, const PanelLimits& limits) {
    return slotNumber(s, DoorSlot::Height) + limits.hiddenPart - limits.heightAllowance;
}

// Empty places are skipped, so the result has no gaps even when the places do.
std::vector<int> panelSetOf(const GdFormState& s) {
    std::vector<int> set;
    for (int place = 1; place <= PanelPlaces; ++place) {
        if (placeFilled(s, place))
            set.push_back(placeHeight(s, place));
    }
    return set;
}

int panelSetRemainder(const GdFormState& s) {
    // calcPanelSetLimits writes the hidden part, so it works on a copy and the caller's state
    // stays unchanged.
    GdFormState copy = s;
    const PanelLimits limits = calcPanelSetLimits(copy);
    // For need 2445, four 610 panels leave 5 uncovered, and five 500 panels give -55, an excess to
    // cut.
    return panelNeed(copy, limits) - limits.panelSum;
}

// Counts from the top down and stops at the first filled place with nothing below it, which is the
// bottom panel. A single panel is top and bottom at once.
PanelCounts countPanels(const GdFormState& s) {
    PanelCounts c;
    for (int place = 1; place <= PanelPlaces; ++place) {
        if (!placeFilled(s, place))
            continue;
        const int height = placeHeight(s, place);
        const bool last = place == PanelPlaces || !placeFilled(s, place + 1);
        // A panel whose type is not the aluminium one counts as steel, including one with no type
        // chosen.
        if (s.text(PanelTypeSlots[place - 1]) != AlumPanelType) {
            // A true comparison adds 1 and a false one 0, so heights other than 500 and 610 do not
            // enter the counts.
            c.steelPanels500 += height == 500;
            c.steelPanels610 += height == 610;
            if (place == 1)
                c.topPanelHeight = height;
            if (last) {
                c.bottomPanelHeight = height;
                break;
            }
        } else {
            c.alumPanels500 += height == 500;
            c.alumPanels610 += height == 610;
            if (place == 1) {
                c.topPanelIsAlum = true;
                c.topAlumPanelHeight = height;
            }
            if (last) {
                c.bottomPanelIsAlum = true;
                c.bottomAlumPanelHeight = height;
                break;
            }
        }
    }
    static const std::pair<const char16_t*, const char*> Surfaces[] = {{u"вудгрейн", "WG"},
                                                                       {u"штукко", "ST"},
                                                                       {u"гладка", "SM"},
                                                                       {u"сендгрейн", "SG"},
                                                                       {u"полігрейн", "PG"}};
    for (const auto& [name, code] : Surfaces) {
        if (s.text(DoorSlot::PanelStructure) == QStringView(name))
            c.panelSurfaceCode = QString::fromLatin1(code);
    }
    return c;
}

// Hinges sit on the joints between panels, one fewer than the panels. The pass door and the
// panoramic section change how many each joint gets, so each combination has its own formula.
int calcHingeQuantity(const GdFormState& s, int panelCount, int widthMm) {
    const int joints = panelCount - 1;
    const bool passDoor = s.ticked(DoorSlot::PassDoor);
    const bool panoramic = s.ticked(DoorSlot::AlumSection);
    int hinges = 0;
    if (passDoor && panoramic) {
        // For 5 panels and width 3000: 4 joints times the rounded-up 1.5, which is 2, minus 6
        // gives 2.
        hinges = joints * CeilToInt(widthMm / 1200.0 - 1) - 6;
    } else if (passDoor) {
        // For 5 panels and width 3000: (3000 - 900) / 2000 - 1 is 0.05 and rounds up to 1, so 2 *
        // 4 * 1 + 2 * (5 - 4) = 10.
        hinges = 2 * joints * CeilToInt((widthMm - 900) / 2000.0 - 1) + 2 * (panelCount - 4);
    } else if (panoramic) {
        hinges = joints * CeilToInt(widthMm / 1200.0 - 1);
    } else {
        // Hinges per joint by width band.
        static constexpr struct {
            int maxWidth, perJoint;
        } Bands[] = {{2749, 1}, {3999, 2}, {4999, 3}, {5999, 4}, {6999, 5}, {7999, 6}, {8999, 7}};
        // Takes the first band that reaches the width, so the bands must stay in rising order. A
        // width of 3000 falls into the 3999 band: 2 per joint, 8 for 5 panels.
        const auto band = std::find_if(std::begin(Bands), std::end(Bands),
                                       [widthMm](const auto& row) { return widthMm <= row.maxWidth; });
        // Above the last band the number grows by one per full metre: 9500 / 1000 - 1 = 8 in whole
        // numbers.
        const int perJoint = band != std::end(Bands) ? band->perJoint : widthMm / 1000 - 1;
        hinges = perJoint * joints;
    }
    // The formulas can go below zero for small doors: pass door and panoramic with 4 panels at
    // width 1200 give 3 * 0 - 6 = -6, which becomes 0.
    return std::max(hinges, 0);
}

// Tells whether the cuts now in the slots suit the set. The top cut for this remainder must be
// written first, because cutFigures reads it from the slot.
bool isPanelCutAllowed(const GdFormState& s, const PanelLimits& limits, int remainder, int panelSetCount) {
    // Without an excess there is nothing to cut, so a gap and an exact fit are both refused.
    if (remainder >= 0)
        return false;
    const CutFigures f = cutFigures(s);
    const bool allowed = panelModel(s) == QType ? keepsQTypeLimits(f, limits) : keepsOtherLimits(f, limits);
    if (!allowed)
        return false;
    // A pass door in a stack of up to 4 panels needs a top remainder of at least 450: a 500 panel
    // may lose 80 at most.
    return !(s.ticked(DoorSlot::PassDoor) && panelSetCount <= 4 && f.topRemainder() < limits.passdoorMinTop);
}

// Judges the current places and cuts and collects the fault lines. An empty top place means there
// is no set, and the result goes back unchecked.
PanelCheck checkPanelSet(GdFormState& s, int remainder) {
    PanelCheck check;
    if (!placeFilled(s, 1))
        return check;
    check.checked = true;
    // Walking up from the last place leaves firstEmpty at the topmost empty place. A value up to 5
    // means at most 4 panels stand above it.
    int firstEmpty = PanelPlaces;
    for (int place = PanelPlaces; place >= 1; --place) {
        if (!placeFilled(s, place))
            firstEmpty = place;
    }
    const PanelLimits l = calcPanelSetLimits(s);
    const CutFigures f = cutFigures(s);
    const QString model = panelModel(s);
    const bool fewPanels = firstEmpty <= 5;
    if (model == QType) {
        // Q-Type also limits what top and bottom keep together. Two 500 panels with cuts of 90 and
        // 30 keep 500 + 500 + 30 - 120 = 910, enough for 2 * 440 = 880. A mixed pair needs 440 +
        // 495 = 935.
        const int pair = f.bottomHeight + f.topHeight + 30 - f.cut - f.bottomCut;
        if (f.topHeight == 500 && f.bottomHeight == 500)
            check.ok = pair >= 2 * l.qMinTop500;
        else if (f.topHeight == 610 && f.bottomHeight == 610)
            check.ok = pair >= 2 * l.qMinTop610;
        else
            check.ok = pair >= l.qMinTop500 + l.qMinTop610;
        // The pair can be high enough while one of its panels is too low, so the single limits
        // must hold as well.
        check.ok = check.ok && keepsQTypeLimits(f, l);
    } else {
        check.ok = keepsOtherLimits(f, l);
    }
    if (s.ticked(DoorSlot::PassDoor) && fewPanels && f.topRemainder() < l.passdoorMinTop)
        check.ok = false;
    // A refused set is removed unless it was chosen by hand, in which case it stays for the user
    // to correct. The figures f and l were taken before, so messages built from them still
    // describe the refused set.
    if (!check.ok && !s.ticked(DoorSlot::ManualSelection)) {
        clearPlaces(s);
        check.placesCleared = true;
    }

    // The detailed reasons go to supplier firms; others get the general line at the end.
    if (s.supplier) {
        check.clearFaults = true;
        QStringList& lines = check.faults;
        const QString top = s.text(DoorSlot::TopProfile);
        const auto mm = [](int value) { return QString::number(value) + QStringLiteral(" мм"); };
        // While the stack leaves a gap, the cut limits mean nothing, so the gap is the one detail
        // given.
        if (remainder > 0) {
            lines << QStringLiteral("Вибір панелей не дозволяє перекрити висоту воріт");
        } else {
            if (f.topRemainder() < l.minTopRemainder)
                lines << QStringLiteral("Мінімальний залишок для панелі ") + model + QStringLiteral(" = ") +
                             mm(l.minTopRemainder);
            if (f.cut < l.minTopCut)
                lines << QStringLiteral("Мінімальний відріз для панелі ") + model +
                             QStringLiteral(" з профілем ") + top + QStringLiteral(" = ") + mm(l.minTopCut);
            if (inCutBand(f.cut, l))
                lines << QStringLiteral("Не можна підрізати панель ") + model +
                             QStringLiteral(" з профілем ") + top + QStringLiteral(" в межах = ") +
                             QString::number(l.cutBandLow) + QStringLiteral(" - ") + mm(l.cutBandHigh);
            if (model == QType) {
                const auto topLine = [&](int limit) {
                    return QStringLiteral("Верхня панель ") + model + QStringLiteral(" не може бути менша ") +
                           mm(limit);
                };
                const auto bottomLine = [&](int limit) {
                    return QStringLiteral("Нижня панель ") + model + QStringLiteral(" не може бути менша ") +
                           mm(limit);
                };
                if (f.topHeight == 500 && f.topRemainder() < l.qMinTop500)
                    lines << topLine(l.qMinTop500);
                if (f.topHeight == 610 && f.topRemainder() < l.qMinTop610)
                    lines << topLine(l.qMinTop610);
                if (f.bottomHeight == 500 && f.bottomRemainder() < l.qMinBottom500)
                    lines << bottomLine(l.qMinBottom500);
                if (f.bottomHeight == 610 && f.bottomRemainder() < l.qMinBottom610)
                    lines << bottomLine(l.qMinBottom610);
            }
            if (s.ticked(DoorSlot::PassDoor) && fewPanels && f.topRemainder() < l.passdoorMinTop)
                lines << QStringLiteral("Остання панель у воротах з дверцятами не може бути менша ") +
                             mm(l.passdoorMinTop);
            // This is a recommendation and leaves check.ok alone. Two 500 panels with three 610
            // panels bring the line up, one 500 panel with three 610 panels does not.
            if (model == MType && isGarage(s)) {
                const PanelCounts c = countPanels(s);
                if (c.steelPanels500 < c.steelPanels610 && c.steelPanels500 != 0 && c.steelPanels500 != 1)
                    lines << QStringLiteral("Набір панелей не підходить для M-Type: рекомендовано тільки 1 "
                                            "панель 500мм для базового набору панелей 610мм!");
                if (c.steelPanels610 < c.steelPanels500 && c.steelPanels610 != 0 && c.steelPanels610 != 1)
                    lines << QStringLiteral("Набір панелей не підходить для M-Type: рекомендовано тільки 1 "
                                            "панель 610мм для базового набору панелей 500мм!");
            }
        }
    }
    // Added for every user, after any detailed lines.
    if (!check.ok)
        check.faults << ImpossibleCutFault;
    return check;
}

namespace {

// Writes the set into the places: place k + 1 holds entry k, the others are empty.
void writePlaces(GdFormState& s, PanelSelection& selection) {
    clearPlaces(s);
    for (size_t k = 0; k < selection.panelSet.size() && k < size_t(PanelPlaces); ++k)
        s.setText(PanelPlaceSlots[k], QString::number(selection.panelSet[k]));
    // Tells the caller that the places in the state have changed, even when the set is empty and
    // they were just cleared.
    selection.placesWritten = true;
    // The place directly below the set stays open so that a panel can be added: 4 panels give 6,
    // which leaves place 5 free.
    selection.disableFrom = int(selection.panelSet.size()) + 2;
}

// Subtracts the bottom cut found in its slot, so that slot must hold its final value before this
// call. A positive remainder is written as a negative cut.
void writeTopCut(GdFormState& s, int remainder) {
    s.setText(DoorSlot::PanelCut,
              QString::number(topCutOf(remainder, slotNumber(s, DoorSlot::BottomPanelCut))));
}

// All panels of one height: the cheapest whose cut fits the top panel, or else split between
// the top and the bottom panel on the bottom profile "1038BL".
void selectUniformSet(const std::vector<Kit>& kits, GdFormState& s, const PanelChoices& choices,
                      PanelSelection& selection) {
    // The door's own profile and bottom cut are kept because a split set replaces both, and an
    // ordinary set must end with the door's own.
    const QString ownBottomProfile = s.text(DoorSlot::BottomProfile);
    const int ownBottomCut = slotNumber(s, DoorSlot::BottomPanelCut);
    const PanelLimits own = calcPanelSetLimits(s);
    const int need = panelNeed(s, own);
    // The split is worked out on a copy with the other bottom profile, since the limits are read
    // from the state. If that profile is not on offer, the first one in the list stands in.
    GdFormState split = s;
    split.setText(DoorSlot::BottomProfile, listChoice(choices.bottomProfiles, SplitBottomProfile));
    const PanelLimits splitLimits = calcPanelSetLimits(split);
    const int splitNeed = panelNeed(split, splitLimits);

    Best best;
    bool keptSplit = false;
    int topCut = 0, bottomCut = ownBottomCut;
    for (const Kit& kit : kits) {
        // The fewest panels that cover the need. A need of 0 or less gives no panels, and the kit
        // is skipped.
        const int n = CeilToInt(double(need) / kit.height);
        if (n < 1)
            continue;
        const int d = need - n * kit.height;
        // First attempt: one cut between the profile's minimum and 100. For need 2445, five 500
        // panels give -55, which fits a minimum of 35.
        if (d < 0 && std::abs(d) >= own.minTopCut && std::abs(d) <= own.maxUniformCut) {
            // The cuts are stored together with the set that won, so they cannot belong to a
            // dearer candidate tried later.
            if (best.offer(n * kit.price, std::vector<int>(size_t(n), kit.height))) {
                selection.remainder = d;
                keptSplit = false;
                bottomCut = ownBottomCut;
                topCut = std::abs(d) - ownBottomCut;
            }
            // A height that works with a single cut is not tried as a split, even if another set
            // was cheaper.
            continue;
        }
        // Second attempt: the excess is shared by two panels. For a need of 2350 under both
        // profiles, five 500 panels leave 150, too much for one cut but fine as 75 and 75.
        const int d2 = splitNeed - n * kit.height;
        const int bottomPart = halfToEven(std::abs(d2));
        const int topPart = std::abs(d2) - bottomPart;
        // The panel count comes from the door's own need, so the split need may still not be
        // covered; d2 < 0 rules that out.
        if (d2 < 0 && topPart >= splitLimits.minTopCut && topPart <= splitLimits.maxSplitCut &&
            bottomPart <= splitLimits.maxSplitCut) {
            if (best.offer(n * kit.price, std::vector<int>(size_t(n), kit.height))) {
                selection.remainder = d2;
                keptSplit = true;
                bottomCut = bottomPart;
                topCut = topPart;
            }
        }
    }
    // The split's profile stays only with the split set; otherwise the door keeps its own.
    s.setText(DoorSlot::BottomProfile, keptSplit ? split.text(DoorSlot::BottomProfile) : ownBottomProfile);
    if (!best.taken) {
        clearPlaces(s);
        selection.placesWritten = true;
        // The caller gets a message here instead of an exception, and the places are left empty.
        selection.message = NoUniformSetMessage;
        writeTopCut(s, 0); // no panels, no cut: nothing of an earlier set stays shown
        return;
    }
    selection.panelSet = best.set;
    // Both cuts come from the winning candidate and together make up its whole excess.
    s.setText(DoorSlot::BottomPanelCut, QString::number(bottomCut));
    s.setText(DoorSlot::PanelCut, QString::number(topCut));
    writePlaces(s, selection);
}

// Looks for the cheapest stack in stages that share one Best: one height first, then mixes allowed
// for the model and door type. On equal cost the earlier stage wins.
void selectMixedSet(const std::vector<Kit>& kits, GdFormState& s, PanelSelection& selection) {
    const PanelLimits l = calcPanelSetLimits(s);
    const int need = panelNeed(s, l);
    const QString model = panelModel(s);
    const bool garage = isGarage(s);
    Best best;
    if (need > 0) {
        for (const Kit& kit : kits) {
            const int n = CeilToInt(double(need) / kit.height);
            // What the top panel must still cover after the full ones below it. For need 2445 and
            // height 500: n = 5, t = 445 and the cut is 55; Q-Type accepts it because 445 is at
            // least 440.
            const int t = need - kit.height * (n - 1);
            const bool keeps = model == QType ? (kit.height == 500 && t >= l.qMinTop500) ||
                                                    (kit.height == 610 && t >= l.qMinTop610)
                                              : t >= l.minTopRemainder;
            if (kit.height - t >= l.minTopCut && keeps)
                best.offer(n * kit.price, std::vector<int>(size_t(n), kit.height));
        }
        // Blocks of two heights are tried for S-Type, industrial doors and Quelmo in anthracite.
        if (model == SType || s.isIndustrial() || quelmoAnthracite(s))
            twoBlocks(kits, need, l, best);
        for (const Kit& a : kits) {
            for (const Kit& b : kits) {
                if (a.height == b.height)
                    continue;
                double cost = 0;
                if (model == QType && garage) {
                    // b, a, b, ... from the bottom.
                    const std::vector<int> set = buildFromBottom(
                        need, [&](int, int count) { return count % 2 == 0 ? b : a; }, cost);
                    const int c = sum(set) - need;
                    // The heights alternate, so an odd count has the same height at top and
                    // bottom, and an even count has one of each.
                    const bool odd = set.size() % 2 == 1;
                    const int topHeight = set.front();
                    // An odd stack may lose 500 - 440 = 60 or 610 - 495 = 115, by its top height.
                    // An even one may lose half of 1110 - 440 - 495, which is 87.5.
                    if (((topHeight == 500 && c <= 500 - l.qMinTop500 && odd) ||
                         (topHeight == 610 && c <= 610 - l.qMinTop610 && odd) ||
                         (c <= (1110 - l.qMinTop500 - l.qMinTop610) / 2.0 && !odd)) &&
                        c >= l.minTopCut)
                        best.offer(cost, set);
                }
                // L-Type and V-Type begin at the bottom with b and go on with a until one panel
                // can cover the rest and its minimum cut.
                if ((model == LType || model == VType) && garage) {
                    const auto next = [&](int rest, int count) {
                        if (count == 0)
                            return b;
                        const bool fitsB = rest + l.minTopCut <= b.height;
                        const bool fitsA = rest + l.minTopCut <= a.height;
                        // When both heights can finish the stack, the lower one does, which wastes
                        // less: a rest of 450 with a minimum cut of 15 needs 465, so 500 is taken
                        // over 610.
                        if (fitsA && fitsB)
                            return a.height < b.height ? a : b;
                        return fitsB ? b : a;
                    };
                    const std::vector<int> set = buildFromBottom(need, next, cost);
                    const int c = sum(set) - need;
                    if (c <= set.front() - l.minTopRemainder && c >= l.minTopCut)
                        best.offer(cost, set);
                }
                // M-Type builds with a from the bottom and takes b as soon as b covers the rest,
                // so b appears at most once, at the top. Trying the pairs both ways lets either
                // height be the base.
                if (model == MType && garage && !quelmoAnthracite(s)) {
                    const auto next = [&](int rest, int count) {
                        return count > 0 && rest <= b.height ? b : a;
                    };
                    const std::vector<int> set = buildFromBottom(need, next, cost);
                    const int c = sum(set) - need;
                    if (c <= set.front() - l.minTopRemainder && c >= l.minTopCut)
                        best.offer(cost, set);
                }
            }
        }
    }
    selection.panelSet = best.set;
    // Reordering keeps the sum of the heights, so the remainder is valid for the arranged set too.
    // Without a set it is 0.
    selection.remainder = best.taken ? need - sum(best.set) : 0;
    getPanelArrangement(s, selection);
    if (selection.remainder <= 0)
        writeTopCut(s, selection.remainder);
}

// The cheapest two-block set over all pairs of kits, arranged into the places.
void proposeManualSet(const std::vector<Kit>& kits, GdFormState& s, PanelSelection& selection) {
    // Unlike the automatic search, this one has no condition on model or door type, and it leaves
    // the top cut to selectManualSet.
    const PanelLimits l = calcPanelSetLimits(s);
    Best best;
    const int need = panelNeed(s, l);
    if (need > 0)
        twoBlocks(kits, need, l, best);
    selection.panelSet = best.set;
    selection.remainder = best.taken ? need - sum(best.set) : 0;
    getPanelArrangement(s, selection);
}

void selectAutomaticSet(const std::vector<Kit>& kits, GdFormState& s, const PanelChoices& choices,
                        PanelSelection& selection) {
    // Cleared first so that the top panel of an earlier set does not enter the limits of the new
    // search.
    clearPlaces(s);
    selection.placesWritten = true;
    if (s.ticked(DoorSlot::OneSizePanelSet))
        selectUniformSet(kits, s, choices, selection);
    else
        selectMixedSet(kits, s, selection);
}

// The user's picks over the places, from the top: a pick counts on a panel of the set or on the
// place just below it, as the window offers them.
void overlayPicks(GdFormState& s, const std::map<int, QString>& picks, PanelSelection& selection) {
    // The map runs in order of place, so each pick sees those above it already written. On a set
    // of 4, picks at 5 and 6 both count, while a pick at 7 without one at 6 is dropped.
    for (const auto& [place, text] : picks) {
        if (place < 1 || place > PanelPlaces || (place > 1 && !placeFilled(s, place - 1)))
            continue;
        s.setText(PanelPlaceSlots[place - 1], text);
    }
    // Read again from the places, since a pick can change, add or empty a panel.
    selection.panelSet = panelSetOf(s);
    selection.placesWritten = true;
    selection.disableFrom = int(selection.panelSet.size()) + 2;
}

// The set comes from one of three sources: the user's picks laid over a fresh set, a proposal
// still to be made, or the places as they stand. The last one also keeps a loaded manual set as it
// was stored.
void selectManualSet(GdCatalogue& catalogue, const std::vector<Kit>& kits, GdFormState& s,
                     const PanelChoices& choices, PanelSelectionState& state, PanelSelection& selection) {
    if (state.placesPicked && !state.loadedManualSelection) {
        // The set the hand starts from is the one the door gets now, not one of an earlier size.
        if (state.manualProposalPending)
            proposeManualSet(kits, s, selection);
        else
            selectAutomaticSet(kits, s, choices, selection);
        // A message from the automatic search speaks of the set before the picks, so it is
        // dropped.
        selection.message.reset();
        overlayPicks(s, *state.placesPicked, selection);
    } else if (state.manualProposalPending) {
        proposeManualSet(kits, s, selection);
        // The proposal is made once; the next run without picks then works from the places it
        // filled.
        state.manualProposalPending = false;
    } else {
        selection.panelSet = panelSetOf(s);
    }
    // Taken from the final places, because picks change the sum that the search worked with. The
    // top cut follows from it, and the optimiser reads that cut, so this order matters.
    selection.remainder = panelSetRemainder(s);
    writeTopCut(s, selection.remainder);
    if (s.ticked(DoorSlot::OptimizePanelSet))
        optimizePanelCodes(catalogue, s, choices, selection);
}

} // namespace

// Entry point for choosing a set. It changes the state in place and returns what the caller must
// show: the set, the remainder, the places to disable and a possible message.
PanelSelection selectPanelSet(GdCatalogue& catalogue, GdFormState& s, const PanelChoices& choices,
                              PanelSelectionState& state) {
    const std::vector<Kit> kits = panelKits(catalogue, s);
    PanelSelection selection;
    // Called for its effect on the state, the updated hidden part; the searches take their own
    // limits.
    calcPanelSetLimits(s);
    if (!s.ticked(DoorSlot::ManualSelection) && !state.loadedManualSelection)
        selectAutomaticSet(kits, s, choices, selection);
    else
        selectManualSet(catalogue, kits, s, choices, state, selection);
    return selection;
}

// Reorders the set by model and door, then writes it into the places. Heights are moved, not
// exchanged for others, so cost and remainder stay valid.
void getPanelArrangement(GdFormState& s, PanelSelection& selection) {
    std::vector<int>& set = selection.panelSet;
    // Here i counts the 500 panels and j the 610 panels. Both stay 0 for fewer than two panels, so
    // no rule applies to those.
    int i = 0, j = 0;
    if (set.size() >= 2) {
        for (const int height : set) {
            i += height == 500;
            j += height == 610;
        }
    }
    const bool passDoor = s.ticked(DoorSlot::PassDoor);
    const QString model = panelModel(s);
    enum class Rule { None, Single610ToTheBottom, SingleOnTheTop, PairsOnTheEdges, All610ToTheBottom };
    Rule rule = Rule::None;
    // The tests run in sequence and a later match replaces an earlier one, so the pass door rule
    // at the end has the last word.
    if (i == 1 || (j == 1 && !passDoor)) {
        if (model == MType)
            rule = Rule::Single610ToTheBottom;
        else if (model == SType || model == LType || model == VType)
            rule = Rule::SingleOnTheTop;
    }
    if ((i == 2 || (j == 2 && !passDoor)) &&
        ((model == SType && isGarage(s)) || (model == MType && s.brand() == Quelmo) ||
         (model == MType && s.ticked(DoorSlot::ManualSelection))))
        rule = Rule::PairsOnTheEdges;
    if (i > 0 && j > 0 && passDoor)
        rule = Rule::All610ToTheBottom;

    if (set.size() >= 2) {
        const size_t last = set.size() - 1;
        switch (rule) {
        case Rule::None:
            break;
        case Rule::Single610ToTheBottom:
            // Puts a lone 610 panel at the bottom: 610, 500, 500 becomes 500, 500, 610.
            if (j == 1 && set.front() == 610)
                std::swap(set.front(), set.back());
            break;
        case Rule::SingleOnTheTop: {
            // The odd panel moves from bottom to top only if the top cut is at least 60. Excess 85
            // with bottom cut 0 swaps; with bottom cut 30 the top cut is 55 and the order stays.
            const bool singleAtBottom = (i == 1 && set.back() == 500) || (j == 1 && set.back() == 610);
            if (singleAtBottom &&
                std::abs(selection.remainder) - slotNumber(s, DoorSlot::BottomPanelCut) >= 60)
                std::swap(set.front(), set.back());
            break;
        }
        case Rule::PairsOnTheEdges: {
            int edge = 0;
            // Edges of 610 need two 610 panels and two to four 500 panels; edges of 500 need two
            // 500 panels and three or four 610 panels. Other mixes keep their order.
            if (j == 2 && i >= 2 && i <= 4)
                edge = 610;
            else if (i == 2 && (j == 3 || j == 4))
                edge = 500;
            if (edge != 0) {
                // An edge place gets the edge height and an inner place the other one. For two 610
                // and three 500 panels this gives 610, 500, 500, 500, 610.
                for (size_t k = 0; k <= last; ++k)
                    set[k] = (k == 0 || k == last) == (edge == 610) ? 610 : 500;
            }
            break;
        }
        case Rule::All610ToTheBottom:
            for (size_t k = 0; k < last; ++k) {
                if (set[k] > set[k + 1])
                    std::swap(set[k], set[k + 1]);
            }
            break;
        }
    }
    // Runs for an empty set too, which clears the places.
    writePlaces(s, selection);
}

// Tries to save material by making one 610 panel a 500 panel and finding the cheapest top profile
// and bottom seal with which the cut is still allowed. If no pair works, panel, profile and seal
// return to what they were.
void optimizePanelCodes(GdCatalogue& catalogue, GdFormState& s, const PanelChoices& choices,
                        PanelSelection& selection) {
    if (s.ticked(DoorSlot::OneSizePanelSet))
        return;
    // Every exit after this point goes through here, so the remainder and the top cut match the
    // profiles and places finally left in the state.
    const auto recompute = [&] {
        calcPanelSetLimits(s);
        selection.remainder = panelSetRemainder(s);
        writeTopCut(s, selection.remainder);
    };
    const QString ownTop = s.text(DoorSlot::TopProfile);
    const QString ownSeal = s.text(DoorSlot::BottomSeal);
    const int cut = slotNumber(s, DoorSlot::PanelCut);
    const int bottomCut = slotNumber(s, DoorSlot::BottomPanelCut);
    // Exchanging 610 for 500 takes 110 off the stack, so the total cut must be at least that: 120
    // leaves 10. The chosen profiles must then bring the cut back above its minimum.
    if (!(cut + bottomCut >= 110 && cut + bottomCut <= 140 && cut >= 1))
        return recompute();
    int changedPlace = 0;
    // Finds the topmost 610 panel. Without one, the profiles and seals are still tried on the
    // unchanged set.
    for (int place = 1; place <= PanelPlaces && changedPlace == 0; ++place) {
        if (s.text(PanelPlaceSlots[place - 1]) == QStringLiteral("610"))
            changedPlace = place;
    }
    if (changedPlace != 0)
        s.setText(PanelPlaceSlots[changedPlace - 1], QStringLiteral("500"));
    bool found = false;
    double bestPrice = 0;
    QString bestTop, bestSeal;
    for (const QString& top : choices.topProfiles) {
        QString kitCode = top;
        for (const auto& [profile, code] : TopProfileKits) {
            if (top == QStringView(profile))
                kitCode = QString::fromUtf16(code);
        }
        // Kits with BL in their code are priced in black, the others without a colour.
        const double topPrice =
            getKitPrice(catalogue, kitCode, kitCode.contains(QStringLiteral("BL")) ? BlackColor : QString());
        for (const QString& seal : choices.bottomSeals) {
            const double price = topPrice + getKitPrice(catalogue, seal, BlackColor);
            // The trial is written into the state itself, since limits, remainder and cut are read
            // from there. The cut must be written before isPanelCutAllowed looks at it.
            s.setText(DoorSlot::TopProfile, top);
            s.setText(DoorSlot::BottomSeal, seal);
            const PanelLimits l = calcPanelSetLimits(s);
            selection.remainder = panelSetRemainder(s);
            writeTopCut(s, selection.remainder);
            // Swapping one panel for another leaves the count as it was, so the size of the
            // earlier set still serves. At equal price the first pair found stays.
            if (isPanelCutAllowed(s, l, selection.remainder, int(selection.panelSet.size())) &&
                (!found || price < bestPrice)) {
                found = true;
                bestPrice = price;
                bestTop = top;
                bestSeal = seal;
            }
        }
    }
    if (found) {
        s.setText(DoorSlot::TopProfile, bestTop);
        s.setText(DoorSlot::BottomSeal, bestSeal);
    } else {
        if (changedPlace != 0)
            s.setText(PanelPlaceSlots[changedPlace - 1], QStringLiteral("610"));
        s.setText(DoorSlot::TopProfile, ownTop);
        s.setText(DoorSlot::BottomSeal, ownSeal);
    }
    // The place may now hold 500 in place of 610, so the set is read again. The last trial also
    // left its own remainder and cut behind, which the call below replaces.
    selection.panelSet = panelSetOf(s);
    recompute();
}

// Divides the cut between the top and bottom panel when the bottom cut is switched on, and joins
// it again when it is switched off. The total stays the same either way.
void moveBottomPanelCut(GdFormState& s, bool ticked) {
    const int cut = slotNumber(s, DoorSlot::PanelCut);
    const int bottomCut = slotNumber(s, DoorSlot::BottomPanelCut);
    if (!ticked) {
        // A set of one height keeps its bottom cut, because selectUniformSet decides on that split
        // itself.
        if (!s.ticked(DoorSlot::OneSizePanelSet)) {
            s.setText(DoorSlot::PanelCut, QString::number(cut + bottomCut));
            s.setText(DoorSlot::BottomPanelCut, QStringLiteral("0"));
        }
        return;
    }
    if (bottomCut != 0)
        return; // a bottom cut of the user's own stays
    const PanelLimits l = calcPanelSetLimits(s);
    const int topHeight = placeHeight(s, 1);
    std::optional<int> leastRemainder = l.minTopRemainder;
    // Q-Type limits depend on the top height. For a height other than 500 or 610 there is no limit
    // to work from, and the cuts stay as they are.
    if (panelModel(s) == QType) {
        leastRemainder = topHeight == 500   ? std::optional<int>(l.qMinTop500)
                         : topHeight == 610 ? std::optional<int>(l.qMinTop610)
                                            : std::nullopt;
    }
    if (!leastRemainder)
        return;
    // The most the top panel may lose. For a Q-Type 500 panel it is 500 + 30 - 440 = 90, so a cut
    // of 120 becomes 90 at the top and 30 at the bottom.
    const int mostLoss = topHeight + 30 - *leastRemainder;
    if (cut > mostLoss) {
        s.setText(DoorSlot::BottomPanelCut, QString::number(cut - mostLoss));
        s.setText(DoorSlot::PanelCut, QString::number(mostLoss));
    } else {
        s.setText(DoorSlot::BottomPanelCut, QStringLiteral("0"));
    }
}

} // namespace gd
