#pragma once
// The door leaf's weight and the torsion-spring search: the turns and the torque per turn a door
// needs, every spring of the catalogue that delivers them for the required cycles and fits on the
// shaft, and the article code, length and diameter code of the chosen spring entry.
//
// A spring entry reads "6,0 x 67 x 1180  ( 23,4K )": wire x inner diameter x length (mm), and the
// cycles in thousands ("K+" at 100).
#include "garagedoors/GdRules.h"

#include <QStringList>
#include <stdexcept>
#include <vector>

namespace gd {

class GdCatalogue;

// A calculation the door's figures cannot carry (a zero divisor, a lift type without springs);
// what() holds the message for the user.
class SpringError : public std::runtime_error {
public:
    explicit SpringError(const QString& message);
    QString message() const { return QString::fromStdString(what()); }
};

// The panel kits' weight of the leaf in kg. panelSet holds the panel heights from the top.
double leafWeight(GdCatalogue& catalogue, const GdFormState& s, const std::vector<int>& panelSet);

// What a builder passes to the search.
struct SpringLoad {
    double drumDiameter = 0;  // used when the drum is not in the catalogue
    double cableDiameter = 0; // 0 where no cable class applies
    double bottomPanelWeight = 0;
    double leafWeight = 0;
    double bottomPanelHeight = 0;
    double reductionPercent = 0; // lowers the torque per turn
};

// What the search found. The item's spring choices hold the entries (a single empty entry when no
// spring was accepted).
struct TorsionSprings {
    double turns = 0;         // cut to one decimal
    double torquePerTurn = 0; // after the reduction
    QString firstCode;        // "60-2-1250PS"; empty when no spring was accepted
    int firstLength = 0;      // 0 when no spring was accepted
    QString firstCycles;      // "23,4K"; empty when no spring was accepted (the field keeps its text)
    QString selected;         // the entry to select: the remembered one when still offered
    QString panelsWeightText; // the leaf weight with one decimal
    QString turnsText;        // the turns with one decimal
};

// Searches the springs for the door of s (cbSpring's remembered text is s's Spring slot) and puts
// the entries into the item's own spring choices. Throws SpringError for a zero divisor.
TorsionSprings searchTorsionSprings(GdCatalogue& catalogue, const GdFormState& s, const SpringLoad& load,
                                    orders::ItemBuffers& item);

// The article code of a spring entry with the prefix ("VL", "VR") in front, looked up for the
// entry's own length; prefix + the first spring's code when the entry is empty or names no spring.
QString springCode(GdCatalogue& catalogue, const QString& entry, const QString& prefix,
                   const TorsionSprings& found);
// The length in mm of a spring entry; the first spring's length when it has none.
int springLength(const QString& entry, const TorsionSprings& found);
// The inner-diameter code ("1", "2", "3", "6") of a spring entry; the first spring's when it has
// none; empty for a diameter outside the table.
QString springDiameterCode(const QString& entry, const TorsionSprings& found);

// The entry to select among the item's choices: the one equal to text (cbSpring's current text
// when empty), else the first; none when the item has no choices (the combo stays as it is).
std::optional<QString> restoredSpring(const QStringList& choices, const QString& text,
                                      const QString& current);

} // namespace gd
