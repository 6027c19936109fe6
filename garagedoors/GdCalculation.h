#pragma once
// OK's work short of the window: the door item built into a draft (its component lines by the
// builder of its brand and door type, its priced lines, its total and grid row, its slots), and
// the leaf-weight check on the built door. The window hands the draft over only when it is Ready.
#include "garagedoors/GdPricing.h"
#include "garagedoors/GdRules.h"
#include "garagedoors/GdSprings.h"

#include <QStringList>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gd {

class GdCatalogue;
class GdLineWriter;

// The message with which OK refuses a door whose spring search accepted no spring.
inline const QString NoSpringWarning =
    QStringLiteral("Помилка при підборі пружин для воріт! Змініть кількість пружин!");

// A door its builder refuses to list; message() is the reason the user is shown before the
// costing fault.
class BuildRefusal : public std::runtime_error {
public:
    explicit BuildRefusal(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// What a builder works with while it lists a door's components.
struct BuildContext {
    const GdFormState& state;
    GdLineWriter& lines;
    orders::ItemBuffers& item;
    GdCatalogue& catalogue;
    double leafWeightKg = 0; // the leaf's weight summed over the lines that make it
    double doorWeightKg = 0; // the whole door's weight over every line (0 until a builder sums it)
    double bottomPanelWeightKg = 0;
    QStringList faults{};   // lines for the window's fault list (mmFaults)
    QStringList warnings{}; // messages for the user beyond the line writer's
    // What the torsion-spring search found, when the builder ran it (searchTorsionSprings puts
    // the entries into item's spring choices); a SpringError it throws refuses the calculation.
    std::optional<TorsionSprings> springs{};
    // Slots the builder sets for the window (the values it shows), stored with the item in place
    // of the window's texts.
    std::vector<std::pair<int, QString>> shownSlots{};
};
using DoorBuilder = void (*)(BuildContext& context);

// The builder of the brand and door type; nullptr for any other combination.
DoorBuilder doorBuilder(const QString& brand, const QString& doorType);

struct Calculation {
    enum class Status {
        Ready,
        LeafWeightRefused, // the built leaf is too heavy for the size: LeafWeightWarning
        Failed,            // CostingFault: a lookup or a figure failed, or the lines ran out of places
        SpringsRefused,    // the spring search accepted no spring: message (NoSpringWarning)
        PanelSetRefused,   // the panel places cannot be built into a leaf: message (PanelSetFault)
    };
    Status status = Status::Failed;
    orders::ItemDraft draft; // the item as built: lines, row (column 0 is the order's), slots
    QStringList warnings;    // the line writer's and the builder's, in the order they came up
    QStringList faults;      // lines for the window's fault list
    double total = 0;        // the item's cost for its whole quantity
    double leafWeightKg = 0;
    double doorWeightKg = 0;
    std::optional<TorsionSprings> springs; // the springs the builder found
    QString message;                       // why the springs or the panel set were refused
};

// Builds the item from the window's state into a copy of start (which keeps the item's spring
// choices). rate: the product's exchange rate on the order date. Never throws: a failing
// statement gives Failed.
Calculation calculateItem(const GdFormState& s, const orders::ItemDraft& start, GdCatalogue& catalogue,
                          const PriceTerms& terms, double rate);

} // namespace gd
