#pragma once
// The door leaf's panel set: the allowances of the profiles and the seal, the limits that keep a
// cut panel strong enough, the check of the panel places with its fault lines, the panel counts
// and hinges the builders use, and the choice of the cheapest fitting set (automatic, one-size or
// by hand), its arrangement and the profile-and-seal optimiser.
//
// Everything works on the door's slots: the panel places are DoorSlot::Panel1 .. Panel15 (top
// panel first, "500", "610" or empty) with their kinds PanelType1 .. PanelType15, the profiles
// TopProfile and BottomProfile, the seal BottomSeal and the cuts PanelCut and BottomPanelCut. The
// selection writes the chosen set there; builders and pictures read it back with panelSetOf,
// countPanels and panelSetRemainder.
#include "garagedoors/GdRules.h"

#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace gd {

class GdCatalogue;

// The slot of panel place 1 .. 15 and of its kind.
int panelPlaceSlot(int place);

inline const QString ImpossibleCutFault =
    QStringLiteral("Неможливо підрізати панелі згідно вказаних обрізів! Змініть набір панелей вручну!");
inline const QString NoUniformSetMessage =
    QStringLiteral("Неможливо автоматично підібрати одинаковий набір панелей! Спробуйте ручний підбір!");
inline const QString PanelSetFault = QStringLiteral("Помилка при підборі комплектації воріт!");

// The fault line of a door for which the automatic selection found no panel set: the panel and
// the door's height.
QString noPanelSetFault(const GdFormState& s);

// A panel height or cut that is no number; the window reports PanelSetFault.
class PanelSetError : public std::runtime_error {
public:
    explicit PanelSetError(const QString& text);
};

// The panel model: the first six characters of the panel design ("M-Type").
QString panelModel(const GdFormState& s);

// The allowances (mm) by code; 0 for a code the tables do not list.
int topProfileHeight(const QString& code);
int bottomProfileHeight(const QString& code);
int bottomSealHeight(const QString& code);
// The hidden part a top profile has by default; 0 for an unlisted profile.
int defaultHiddenPart(const QString& topProfile);

// The limits of the current model, profiles and seal (mm). A limit the rules do not give is 0,
// which means no limit.
struct PanelLimits {
    int topProfileAllowance = 0;
    int bottomProfileAllowance = 0;
    int bottomSealAllowance = 0;
    int hiddenPart = 0;
    int extraAllowance = 0;
    int heightAllowance = 0;
    int panelSum = 0;
    int minTopRemainder = 0;
    int qMinTop500 = 0, qMinTop610 = 0, qMinBottom500 = 0, qMinBottom610 = 0;
    int passdoorMinTop = 0;
    int minTopCut = 0;
    int cutBandLow = 0, cutBandHigh = 0;
    int maxUniformCut = 0, maxSplitCut = 0;
};
// The limits, with the hidden part written back into the HiddenPart slot. Throws PanelSetError
// for a panel place or hidden part that is no number, or an empty or non-numeric door height.
PanelLimits calcPanelSetLimits(GdFormState& s);
// The height the panels must cover: door height + hidden part - height allowance.
int panelNeed(const GdFormState& s, const PanelLimits& limits);

// The panel set as the places hold it: the numbers of the filled places from place 1 on,
// skipping empty places.
std::vector<int> panelSetOf(const GdFormState& s);
// Need minus the sum of the places: 0 or less when the set is tall enough (then its size is the
// total cut), positive when it is too short.
int panelSetRemainder(const GdFormState& s);

// What the builders count of the places, from place 1 down to the first place whose successor
// is empty (panels below a gap are not counted).
struct PanelCounts {
    int steelPanels500 = 0, steelPanels610 = 0, alumPanels500 = 0, alumPanels610 = 0;
    int topPanelHeight = 0, bottomPanelHeight = 0; // of a steel top or bottom panel, else 0
    int topAlumPanelHeight = 0, bottomAlumPanelHeight = 0;
    bool topPanelIsAlum = false, bottomPanelIsAlum = false;
    QString panelSurfaceCode; // "WG", "ST", "SM", "SG", "PG"; empty for another structure
    int panelCount() const { return steelPanels500 + steelPanels610 + alumPanels500 + alumPanels610; }
};
PanelCounts countPanels(const GdFormState& s);

// The intermediate hinges of a leaf of panelCount panels and the door's width, never below zero.
// From 4000 mm each further thousand adds one hinge per joint, also from 9000 mm on, where the
// table of bands ends although the size check admits a leaf that wide.
int calcHingeQuantity(const GdFormState& s, int panelCount, int widthMm);

// True when the current cuts keep every remainder limit; panelSetCount is the size of the chosen
// set (the pass-door rule applies to sets of at most four panels).
bool isPanelCutAllowed(const GdFormState& s, const PanelLimits& limits, int remainder, int panelSetCount);

// The check of the panel places: the verdict and the lines for the fault list.
struct PanelCheck {
    bool checked = false;       // false when place 1 is empty: nothing was checked
    bool ok = true;             // the cuts keep the limits
    bool placesCleared = false; // an automatic set that failed was removed from the places
    bool clearFaults = false;   // the fault list is emptied first (the supplier's installation)
    QStringList faults;         // the lines to add, in order
};
// Checks the places of s against the limits; clears the places of s when an automatic set fails.
// remainder is the selection's panelSetRemainder. Throws PanelSetError for a non-numeric cut.
PanelCheck checkPanelSet(GdFormState& s, int remainder);

// The lists of the profile and seal boxes as the window offers them.
struct PanelChoices {
    QStringList topProfiles, bottomProfiles, bottomSeals;
};

// The window's part of the selection that outlives one run.
struct PanelSelectionState {
    bool manualProposalPending = false; // by hand, the set starts from the cheapest two-block set
    bool loadedManualSelection = false; // the loaded item's panels were picked by hand: keep them
    // By hand: the places the user picked (place 1 .. 15), over the set the selection starts from
    // for the door as it is now (the two-block proposal, or else the automatic set). Without them
    // the places are kept as they are and the proposal is made once.
    std::optional<std::map<int, QString>> placesPicked;
};

struct PanelSelection {
    std::vector<int> panelSet;         // heights from the top panel
    int remainder = 0;                 // panelSetRemainder
    bool placesWritten = false;        // the places were refilled (every place offers "500" and "610")
    int disableFrom = PanelPlaces + 1; // places from this one to 15 are disabled
    std::optional<QString> message;    // a box to show (no uniform set)
};

// Rebuilds the kit list of the door's model, colour and structure, chooses the panel set and
// writes it, the cuts and (for a split uniform set or the optimiser) the profiles and seal into
// s. Throws PanelSetError for a non-numeric figure and whatever the catalogue throws.
PanelSelection selectPanelSet(GdCatalogue& catalogue, GdFormState& s, const PanelChoices& choices,
                              PanelSelectionState& state);

// Reorders the set by the model's arrangement rule and writes it into the places of s.
void getPanelArrangement(GdFormState& s, PanelSelection& selection);

// With OptimizePanelSet ticked (and OneSizePanelSet not): may change one 610 place to 500 and
// chooses the cheapest top profile and bottom seal that keep the cuts within the limits.
void optimizePanelCodes(GdCatalogue& catalogue, GdFormState& s, const PanelChoices& choices,
                        PanelSelection& selection);

// The cuts when the bottom-panel cut is ticked or unticked: moves what the top panel may not lose
// to the bottom panel, or the bottom cut back to the top. Writes both cut slots of s.
void moveBottomPanelCut(GdFormState& s, bool ticked);

} // namespace gd
