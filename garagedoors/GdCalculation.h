#pragma once
// OK's work short of the window: the door item built into a draft (its component lines by the
// builder of its brand and door type, its priced lines, its total and grid row, its slots), and
// the leaf-weight check on the built door. The window hands the draft over only when it is Ready.
#include "garagedoors/GdPricing.h"
#include "garagedoors/GdRules.h"
#include "garagedoors/GdSprings.h"

#include <QStringList>

namespace gd {

class GdCatalogue;
class GdLineWriter;

// What a builder works with while it lists a door's components.
struct BuildContext {
    const GdFormState& state;
    GdLineWriter& lines;
    orders::ItemBuffers& item;
    GdCatalogue& catalogue;
    double leafWeightKg = 0; // the leaf's weight summed over the lines that make it
    // What the torsion-spring search found, when the builder ran it (searchTorsionSprings puts
    // the entries into item's spring choices); a SpringError it throws refuses the calculation.
    std::optional<TorsionSprings> springs;
};
using DoorBuilder = void (*)(BuildContext& context);

// The builder of the brand and door type; nullptr for any other combination.
DoorBuilder doorBuilder(const QString& brand, const QString& doorType);

struct Calculation {
    enum class Status {
        Ready,
        LeafWeightRefused, // the built leaf is too heavy for the size: LeafWeightWarning
        Failed,            // CostingFault: a lookup or a figure failed, or the lines ran out of places
        SpringsRefused,    // the spring search cannot work with the door's figures: message
    };
    Status status = Status::Failed;
    orders::ItemDraft draft; // the item as built: lines, row (column 0 is the order's), slots
    QStringList warnings;    // the line writer's, in the order they came up
    double total = 0;        // the item's cost for its whole quantity
    double leafWeightKg = 0;
    std::optional<TorsionSprings> springs; // the springs the builder found
    QString message;                       // why the springs were refused
};

// Builds the item from the window's state into a copy of start (which keeps the item's spring
// choices). rate: the product's exchange rate on the order date. Never throws: a failing
// statement gives Failed.
Calculation calculateItem(const GdFormState& s, const orders::ItemDraft& start, GdCatalogue& catalogue,
                          const PriceTerms& terms, double rate);

} // namespace gd
