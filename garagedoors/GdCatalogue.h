#pragma once
// What the door calculator reads of the catalogue. The program hands the database reader
// (GdCatalogueDb); tests hand a small fixture. Every call may throw when the database fails;
// "nothing found" is a value. The door's builders name every kit code themselves: the catalogue
// only supplies names, units, prices, weights, waste allowances and margins.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace gd {

// A kits row. A kit is named by its code and its colour: colorName empty means the uncoloured
// kit (kColor 0), otherwise the kit whose kColor is the colour of that name.
struct KitRow {
    int kitId = 0;
    QString code;
    QString codeAl;
    QString name;
    double weightKg = 0; // per unit of the line's length (per piece for piece goods)
    int colorId = 0;
};

// A kit with its unit and its price in the kit's own colour.
struct PricedKit : KitRow {
    QString unitName;
    double price = 0;
};

// --- Springs and drums -------------------------------------------------------------------
// A gdDrums row: the radius of the cylinder and the rise per wrap of the spiral (mm), the wraps.
struct DrumRow {
    double flatMoment = 0;
    double risePerWrap = 0;
    double spiralWraps = 0;
};

// A gdSprings row. cycles holds the most turns at which the spring lasts 10, 15, 20, 25, 50 and
// 100 thousand cycles, in that order.
struct SpringRow {
    int id = 0;
    double wireDiam = 0;
    int innerDiam = 0;
    double stress = 0;
    double length = 0;
    double fullLength = 0;
    std::array<double, 6> cycles{};
};
// ------------------------------------------------------------------------------------------

// --- Option kits and automation ----------------------------------------------------------
// What gdMotors says of a motor's remote controls: how many come with it (the last row; 0 without
// one) and the kit code of its remote (the last row; empty without one).
struct MotorRemote {
    int remoteQuantity = 0;
    QString remoteCode;
};
// ------------------------------------------------------------------------------------------

// --- Industrial doors --------------------------------------------------------------------
// What an industrial door reads of its drum: the shaft centre heights (mm) for the standard,
// the low and the 150 mm case, the drum's high moment and the cable it adds (mm).
struct DrumFigures {
    int hoh = 0;
    int hohLowHeadroom = 0;
    int hoh150 = 0;
    double highMoment = 0;
    int addedCableMm = 0;
};
// ------------------------------------------------------------------------------------------

// --- Preview and drawing -------------------------------------------------------------------
// A colour as the colors and ral rows hold it: red, green and blue from 0 to 255.
struct Rgb {
    int red = 0, green = 0, blue = 0;
};
// ------------------------------------------------------------------------------------------

// --- Panel sets --------------------------------------------------------------------------
// A panel kit with its price in the kit's colour; the name ends in the panel height (" 500").
struct PanelKitRow {
    int kitId = 0;
    QString name;
    double price = 0;
    double weightKg = 0;
};
// ------------------------------------------------------------------------------------------

class GdCatalogue {
public:
    virtual ~GdCatalogue() = default;

    // The kit with a unit and a price row in its colour; none when the code, the colour or the
    // price is missing. Inactive kits count too: a stored door keeps its components.
    virtual std::optional<PricedKit> pricedKit(const QString& code, const QString& colorName) = 0;
    // The kits row alone (no unit or price needed); none when there is none.
    virtual std::optional<KitRow> kit(const QString& code, const QString& colorName) = 0;
    // The price of the kit's code in the kit's colour; none without a price row.
    virtual std::optional<double> price(const QString& code, int colorId) = 0;
    // The waste allowance in percent of a piece cut to lengthMm: the kit's row with the smallest
    // length at or above it; 0 when none covers it (also for kit id 0).
    virtual double waste(int kitId, double lengthMm) = 0;
    // The kit's margin in percent; 0 without a margin row (also for kit id 0).
    virtual double margin(int kitId) = 0;

    // The price-list cost of a door: the first gd row by gd_ID of the brand, door type and panel
    // (and of the colour, when one is named) whose size class holds the width and height; none
    // when no size class does.
    virtual std::optional<double> doorListCost(const QString& manufacturer, const QString& doorType,
                                               const QString& panel, const QString& colorName, int widthMm,
                                               int heightMm) = 0;

    // --- Springs and drums ---------------------------------------------------------------
    // The weight in kg per metre of a panel kit in a colour: the last row found, 0 without one.
    virtual double panelWeightPerMetre(const QString& panelCode, const QString& colorName) = 0;
    // The drum of that name; none when gdDrums lacks it (the last row counts).
    virtual std::optional<DrumRow> drum(const QString& name) = 0;
    // The active springs that last at least `turns` turns for 10 thousand cycles and carry at
    // least `moment` per turn, by spr_ID; only inner diameters up to 67 when upTo67.
    virtual std::vector<SpringRow> springCandidates(double turns, double moment, bool upTo67) = 0;
    // The first active spring (by spr_ID) of the wire and inner diameter at least minLength long.
    virtual std::optional<SpringRow> springOfLength(double wireDiam, int innerDiam, double minLength) = 0;
    // The full length of the first spring (by spr_ID) of the wire, inner diameter and length.
    virtual std::optional<double> springFullLength(double wireDiam, int innerDiam, double length) = 0;
    // The code of the first active tension spring (by gdtsId) whose height and weight ranges
    // hold both; empty when none does.
    virtual QString tensionSpring(int heightMm, double weightKg) = 0;

    // --- Option kits and automation --------------------------------------------------------
    // The standard struts of a leaf of panelQuantity steel sections: gdsStrutQuantity of the first
    // gdStrut row (by gdsId) whose width range (above the minimum, up to the maximum) holds the
    // width; 0 without one.
    virtual int strutQuantity(int panelQuantity, int widthMm) = 0;
    // The remote controls of a motor code.
    virtual MotorRemote motorRemote(const QString& motor) = 0;

    // --- Industrial doors ----------------------------------------------------------------
    // The drum's figures; all 0 for a drum gdDrums lacks.
    virtual DrumFigures drumFigures(const QString& drumName) = 0;
    // The shaft height (mm) of a lift type for a drum centre; 0 when gdHoh has none.
    virtual int shaftHeight(const QString& liftType, int drumCentreMm) = 0;

    // --- Preview and drawing -------------------------------------------------------------
    // The colour of the colors row of that name (the last row read); none without one.
    virtual std::optional<Rgb> colorRgb(const QString& colorName) = 0;
    // The shade of the first active ral row of that name; none without one.
    virtual std::optional<Rgb> ralRgb(const QString& ralName) = 0;

    // --- Panel sets ----------------------------------------------------------------------
    // The active kits whose name matches the LIKE pattern, in the colour of that name, each with
    // a price row in its colour, by kit code.
    virtual std::vector<PanelKitRow> panelKits(const QString& namePattern, const QString& colorName) = 0;

    // --- Option lists ----------------------------------------------------------------------
    // The names of the brand's active door types in their order; only those up to heightMm
    // when one is given.
    virtual QStringList doorTypes(const QString& manufacturer, std::optional<int> heightMm) = 0;
    // The active panels of the door type (database order).
    virtual QStringList panels(const QString& doorType, const QString& manufacturer) = 0;
    // The lift types of the door type whose headroom range holds headroomMm, by priority. The
    // lower bound is the manual one for ManualMinimum, the automatic one for AutomaticMinimum.
    enum class HeadroomBound { None, ManualMinimum, AutomaticMinimum };
    virtual QStringList liftTypes(const QString& doorType, const QString& manufacturer, int headroomMm,
                                  HeadroomBound bound) = 0;
    // The active colours of the panel, by colour id.
    virtual QStringList panelColors(const QString& panel, const QString& manufacturer) = 0;
    // The active surfaces of the panel in the colour, by structure id.
    virtual QStringList panelStructures(const QString& panel, const QString& manufacturer,
                                        const QString& colorName) = 0;
    // The active RAL colours by priority: "RAL 9016 транспортний білий".
    virtual QStringList ralColors() = 0;
    // The priced active motors for the area and height, by priority and price; only motors of
    // type 2 when typeTwoOnly.
    virtual QStringList motors(double squareM2, int heightMm, bool typeTwoOnly) = 0;
    // The gdMotors_Type of the motor; none when it is not listed.
    virtual std::optional<int> motorType(const QString& code) = 0;

    // --- Reading ahead -------------------------------------------------------------------
    // A reader over the database that keeps what it reads says so, reads the kits of the codes
    // (their prices, margins and waste rows too) in a statement per table, and then answers their
    // lookups without one; the lookups give what they gave before. The others take no notice.
    virtual bool readsAhead() const { return false; }
    virtual void readAhead(const QStringList& codes) { (void)codes; }
    // True when the kit lookups of the code cost no statement.
    virtual bool holdsKits(const QString& code) const {
        (void)code;
        return false;
    }
};

} // namespace gd
