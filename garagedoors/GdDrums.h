#pragma once
// The cable drums a door's figures allow, the tension-spring kit of a small garage door, and the
// admissible range of the high-lift track height (HL).
#include "garagedoors/GdRules.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace gd {

class GdCatalogue;

// The drum list and the drum to select.
struct DrumChoice {
    QStringList drums;
    QString selected;        // the current drum when still offered, else the first; empty without drums
    double leafWeightKg = 0; // the weight the drums were chosen for
    bool offered() const { return !drums.isEmpty(); }
};

// The fault line of a door that no drum carries: its height and the leaf's weight in kg with one
// decimal.
QString noDrumFault(const GdFormState& s, double leafWeightKg);
bool isNoDrumFault(const QString& line);

// The drums for the door of s with leaf weight G (kg), in the order of the rules.
QStringList allowedDrums(const GdFormState& s, double leafWeightKg);
// The drum list for the window: none while the width or height has fewer than three characters or
// the headroom is empty (the list stays as it is). A leaf weight of 0 or less is computed from the
// panel set.
std::optional<DrumChoice> fillDrums(GdCatalogue& catalogue, const GdFormState& s,
                                    const std::vector<int>& panelSet, double leafWeightKg);

// The tension-spring kit for a door height and leaf weight; empty when none fits.
struct TensionSpring {
    QString code;
    QString panelsWeightText; // the weight with one decimal
};
TensionSpring tensionSpring(GdCatalogue& catalogue, int heightMm, double weightKg);

// The admissible HL of a high-lift door and whether the typed HL lies outside it.
struct HlRange {
    int minimum = 0;
    int maximum = 0;
    QString comment; // "Допустимі розміри HL: 300-3142 мм"
    bool outOfRange = false;
};
// None for a door without a high-lift range, or before its headroom is typed (the label and
// colour stay as they are). An empty HL counts as 0.
std::optional<HlRange> hlRange(const GdFormState& s);

} // namespace gd
