#pragma once
// What the four door builders and the option kits share beyond the line writer: the lift-type
// classifier, the band and class pickers, the spring split, the panel places, the door's working values
// (sizes, panel counts, weights, strut bookkeeping), the one-line rule writer and the closing door weight.
//
//     DoorWork work(context, 28);                  // L = W + 28
//     addPanelLines(work);                         // the steel and panoramic panel lines
//     work.writeLine(u"417", {}, 1.0, 2, {1, 1, 1, 0});
//     const QString shaft = pickBand(work.width, ShaftBands);
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdPanels.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace gd {

class GdLineWriter;
struct TorsionSprings;

// --- Lift types ----------------------------------------------------------------------------
inline const QString StandardLift = QStringLiteral("стандартний");
inline const QString LoweredLift = QStringLiteral("стандартний понижений");
inline const QString LowLift = QStringLiteral("низький");
inline const QString InclinedLift = QStringLiteral("похилий");
inline const QString InclinedLowLift = QStringLiteral("похилий низький");
inline const QString HighTopShaftLift = QStringLiteral("високий з верхнім розміщенням валу");
inline const QString HighBottomShaftLift = QStringLiteral("високий з нижнім розміщенням валу");
inline const QString InclinedHighTopShaftLift = QStringLiteral("похилий високий з верхнім розміщенням валу");
inline const QString InclinedHighBottomShaftLift =
    QStringLiteral("похилий високий з нижнім розміщенням валу");
inline const QString VerticalTopShaftLift = QStringLiteral("вертикальний з верхнім розміщенням валу");
inline const QString VerticalBottomShaftLift = QStringLiteral("вертикальний з нижнім розміщенням валу");

// A lift type as the rules test it: by its exact name, or by a fixed number of leading or
// trailing characters.
class LiftType {
public:
    explicit LiftType(QString name) : m_name(std::move(name)) {}
    const QString& name() const { return m_name; }

    bool standard() const { return m_name == StandardLift; } // exactly "стандартний"
    bool lowered() const { return m_name == LoweredLift; } // exactly "стандартний понижений"
    bool low() const { return m_name == LowLift; }         // exactly "низький"
    bool inclined() const { return m_name == InclinedLift; }       // exactly "похилий"
    bool inclinedLow() const { return m_name == InclinedLowLift; } // exactly "похилий низький"
    bool lowHeadroom() const { return low() || lowered(); }
    // The first 11 characters are "стандартний" (standard and lowered).
    bool standardFamily() const { return m_name.startsWith(StandardLift); }
    // The first 7 characters are "низький".
    bool lowFamily() const { return m_name.startsWith(LowLift); }
    // The first 7 characters are "похилий": inclined, inclined-low and both inclined-high types.
    bool inclinedFamily() const { return m_name.startsWith(InclinedLift); }
    // The first 15 characters are "похилий високий".
    bool inclinedHigh() const { return m_name.startsWith(QStringLiteral("похилий високий")); }
    // The first 7 characters are "високий".
    bool high() const { return m_name.startsWith(QStringLiteral("високий")); }
    // The first 12 characters are "вертикальний".
    bool vertical() const { return m_name.startsWith(QStringLiteral("вертикальний")); }
    // The last 25 characters are "з нижнім розміщенням валу".
    bool bottomShaft() const { return m_name.endsWith(QStringLiteral("з нижнім розміщенням валу")); }
    // Exactly the high or the vertical lift with the shaft on top (the chain rules).
    bool highOrVerticalTopShaft() const {
        return m_name == HighTopShaftLift || m_name == VerticalTopShaftLift;
    }

private:
    QString m_name;
};

// --- Band and class pickers ------------------------------------------------------------------
// One band of a table "code by value": it covers the values above the previous band's bound and
// up to its own (the bound included).
struct Band {
    double upTo;
    const char16_t* code;
};
// The code of the band that holds the value; empty above the last bound. The first band also
// covers every value below it.
QString pickBand(double value, std::span<const Band> bands);
// The smallest class that is not below the value; none for a value below 1 or above the last
// class. Classes ascend.
std::optional<int> pickClass(double value, std::span<const int> classes);

// --- Numbers --------------------------------------------------------------------------------
// The whole number in a slot; throws std::invalid_argument for a text that is no whole number
// (an empty one too, unless emptyAsZero), which the calculation reports as a costing fault.
int slotInt(const GdFormState& s, int slot, bool emptyAsZero = false);
// The nearest whole number, an exact half going to the even neighbour.
int roundHalfEven(double value);
// The spring split of n torsion springs: left 1, 1, 2, 2, 3, 3 for n = 1 to 6 (0 otherwise),
// right the rest.
struct SpringSplit {
    int left = 0;
    int right = 0;
};
SpringSplit springSplit(int springs);
// The spring cone of a spring's inner-diameter code: "1" FF200, "2" FF263, "3" FF375, "6" FF600N;
// empty for any other code.
QString springConeCode(const QString& diameterCode);

// --- Garage-door parts -------------------------------------------------------------------------
// The kit of a bottom profile ("1038" 1038-6090, "1038ABS", "1038H", "1030L", "1031RES", "1038BL")
// and of a top profile (the same but "1031RES"); empty for a profile the tables do not list.
QString bottomProfileKit(const QString& profile);
QString topProfileKit(const QString& profile);
// The colour a profile kit is listed in: black for the "BL" kits, else none (the uncoloured kit).
QString profileKitColor(const QString& code);
// The suspension of a garage door: the hanger or mounting-angle code and its count, by headroom,
// lift type and the one-angle box. No line is due when the code is empty or the count is 0.
struct Suspension {
    QString code;
    int count = 0;
};
Suspension garageSuspension(int headroom, const LiftType& lift, bool oneAngle);

// --- Panels ---------------------------------------------------------------------------------
// One panel place of the item (cbPanel1..15 from the top, with its kind cbPanelType1..15).
struct PanelPlace {
    QString height; // "500", "610" or empty
    QString kind;   // AlumPanelType for a panoramic section
};
std::array<PanelPlace, 15> panelPlaces(const GdFormState& s);

// --- The door's working values ---------------------------------------------------------------
// The line's production group and flags, as the rule tables give them (group / calc / calcPW /
// calcBPW).
struct LineFlags {
    int group = 0;
    int calc = 0;
    int calcPW = 0;
    int calcBPW = 0;
};

// The colour of the black kits.
inline const QString Black = QStringLiteral("чорний");
// The line groups of the garage doors' rules: the leaf, the tracks, the shaft and the fasteners.
inline constexpr LineFlags Leaf{1, 1, 1, 0};
inline constexpr LineFlags Track{2, 1, 0, 0};
inline constexpr LineFlags Shaft{3, 1, 0, 0};
inline constexpr LineFlags Fastener{5, 1, 0, 0};

// What addStruts leaves for the builder's screw rule.
struct StrutBook {
    int line = 0; // the place of the first strut line written; 0 for none
    QString code; // the standard struts' code (the pass-door struts' when only those were written)
    QString passdoorCode;
    int count = 0;
};

// The door's working sizes and sums during one build, set at the builder's start.
struct DoorWork {
    // Reads the sizes (throws std::invalid_argument for a size that is no whole number), counts
    // the panels and sets L = W + lengthAllowance.
    DoorWork(BuildContext& context, int lengthAllowance);

    BuildContext& context;
    const GdFormState& s;
    int width = 0;          // W
    int height = 0;         // H
    int headroom = 0;       // HR
    int hl = 0;             // edtHL (empty counts 0)
    int topPanelCut = 0;    // edtPanelCut (empty counts 0)
    int bottomPanelCut = 0; // edtBottomPanelCut (empty counts 0)
    double area = 0;        // W x H in m2
    int panelLength = 0;    // L
    PanelCounts panels;
    int sectionCount = 0; // N
    int remainder = 0;    // minus the top and bottom cuts the panel selection wrote
    LiftType lift;
    double leafWeight = 0;
    double bottomPanelWeight = 0;
    double doorWeight = 0;
    StrutBook struts;

    // L in metres.
    double lengthM() const { return panelLength / 1000.0; }
    bool ticked(int slot) const { return s.ticked(slot); }
    const QString& text(int slot) const { return s.text(slot); }
    GdLineWriter& lines() { return context.lines; }
    orders::ItemBuffers& item() { return context.item; }
    GdCatalogue& catalogue() { return context.catalogue; }

    // Writes one line: qunt and quantity, the catalogue lookup by code and colour (empty: the
    // uncoloured kit) with qunt as the length, then the flags. Nothing is written for an empty
    // code, a quantity of 0 or less, or once the item is full. The line as written (number is its
    // place) or none.
    std::optional<orders::TOrderCalcLine> writeLine(QStringView code, QStringView color, double qunt,
                                                    int quantity, LineFlags flags);
    // The same for a line that is due even when its code comes out empty: the catalogue has no
    // kit for it, so it becomes an error line with its warning.
    std::optional<orders::TOrderCalcLine> writeRequiredLine(QStringView code, QStringView color, double qunt,
                                                            int quantity, LineFlags flags);
    // Adds to the quantity of the line at a place; its new quantity.
    int addToLine(int place, int quantity);
    // quantity x qunt x kit weight of a written line into the leaf weight.
    void addLeaf(const orders::TOrderCalcLine& line) {
        leafWeight += line.quantity * line.qunt * line.weight;
    }
    // qunt x kit weight (one piece) into the bottom section's weight.
    void addBottom(const orders::TOrderCalcLine& line) { bottomPanelWeight += line.qunt * line.weight; }
};

// The quantity a line was written with; 0 when none was written.
inline int quantityOf(const std::optional<orders::TOrderCalcLine>& line) {
    return line ? line->quantity : 0;
}

// The panel code: "PNL " + the panel's first character + the surface code + " 500" or " 610".
QString panelCode(const DoorWork& work, int height);
// Lines of the steel panels (LW with the cut-off remainder taken off the top panel's height, BP
// set by the bottom panel's height) and the panoramic surcharge lines "ALU 500 COST" and
// "ALU 610 COST" (priced as the steel panel, weight 0).
void addPanelLines(DoorWork& work);
// The four end-cap lines of 500 and 610: "40TL…" when large, else "40TM…"; BP and calcBPW by the
// bottom panel's height, LW when countInLeaf.
void addEndCaps(DoorWork& work, bool large, bool countInLeaf);

// --- What the two garage builders write alike ----------------------------------------------
// The diameter of a torsion drum by its code in a brand's table; 0 for a drum it does not list.
struct DrumDiameter {
    const char* code;
    double diameter;
};
double pickDrumDiameter(const QString& drum, std::span<const DrumDiameter> drums);
// The track set of the door's height (trackSets) and, for a low lift that has one, the left and
// right "RSC560" pieces.
void addTrackSet(DoorWork& work, std::span<const Band> trackSets, LineFlags flags);
// The suspension (garageSuspension) with trackFlags, the ordered angle brackets "30B20-3000-S"
// with bracketFlags, and the "3021S" angles of a headroom of 380 mm and less (5 for a low lift,
// else 4) unless one angle replaces the bracket.
void addGarageSuspension(DoorWork& work, LineFlags trackFlags, LineFlags bracketFlags);
// The length in metres of a garage door's cable: (H + 845) / 1000, and for a low lift
// (H + B + 600 + 695) / 1000 with the allowance B of the height (lowLiftAllowance); 0 above its
// last class.
double garageCableLength(const DoorWork& work, std::span<const Band> lowLiftAllowance);
// The torsion spring search (searchTorsionSprings) with the drum's and the cable's diameters and
// the door's weights; the springs found go to the build too. A search that cannot work with the
// door's figures throws SpringError, which refuses the whole calculation with its message.
TorsionSprings searchGarageSprings(DoorWork& work, double drumDiameter, int cableDiameter);
// The left ("VL") and right ("VR") lines of the selected spring, of its length, split as given.
void addTorsionSpringLines(DoorWork& work, const TorsionSprings& found, SpringSplit split, LineFlags flags);
// The shaft parts of a low lift's torsion door: "2060B27", "570-60" (2 each), "RX60L", "RX60R".
void addLowLiftShaftParts(DoorWork& work, LineFlags flags);
// The screws the struts take on a door wider than 4500 mm or with a pass door
// ((L / 500 x 2 + 4) for each strut), and the pass door's own 52.
int strutScrews(const DoorWork& work, bool passdoor);

// The weight of the item's lines 1 to endPlace - 1: quantity x qunt x weight, the panel lines of
// the top panel's height counting the cut-off remainder off.
double doorWeight(const orders::ItemBuffers& item, int endPlace, const PanelCounts& panels, int remainder);

// The labels, manuals and box of a garage door, by the brand's label prefix ("BRV", "QEV") and
// the colour code of its first label ("9030", "7035"); a door wider than 4500 mm also gets the
// reinforced fittings' manual, which is the same for both brands.
void addGarageLabels(DoorWork& work, const QString& brand, const QString& labelColour);
// The end of a garage door's build: the item ends at the last line written, and the leaf, bottom
// section and door weights go to the build.
void closeGarageDoor(DoorWork& work);

} // namespace gd
