#include "garagedoors/GdCalculation.h"

#include "calculators/FormModel.h"
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdLines.h"

#include <exception>
#include <iostream>

namespace gd {

namespace {

// TODO: the bills of materials of the four doors take these rows' places; until they are built a
// door lists no components, so it is priced from the price list or at its product margin alone.
void listsNoComponentsYet(BuildContext&) {}

struct BuilderRow {
    const char16_t* brand;
    const char16_t* doorType;
    DoorBuilder build;
};

const BuilderRow Builders[] = {
    {u"Brevask", u"гаражні", listsNoComponentsYet},
    {u"Brevask", u"промислові", listsNoComponentsYet},
    {u"Quelmo", u"гаражні", listsNoComponentsYet},
    {u"Quelmo", u"промислові", listsNoComponentsYet},
};

// The item keeps what the spring search showed: the turns, the leaf weight, the chosen entry and
// its cycles (those only when a spring was accepted).
GdFormState withSprings(const GdFormState& s, const std::optional<TorsionSprings>& springs) {
    GdFormState shown = s;
    if (!springs)
        return shown;
    shown.setText(DoorSlot::SpringTurns, springs->turnsText);
    shown.setText(DoorSlot::PanelsWeight, springs->panelsWeightText);
    shown.setText(DoorSlot::Spring, springs->selected);
    if (!springs->firstCycles.isEmpty())
        shown.setText(DoorSlot::SpringCycles, springs->firstCycles);
    return shown;
}

} // namespace

DoorBuilder doorBuilder(const QString& brand, const QString& doorType) {
    for (const BuilderRow& row : Builders) {
        if (brand == QStringView(row.brand) && doorType == QStringView(row.doorType))
            return row.build;
    }
    return nullptr;
}

Calculation calculateItem(const GdFormState& s, const orders::ItemDraft& start, GdCatalogue& catalogue,
                          const PriceTerms& terms, double rate) {
    Calculation result;
    result.draft = start;
    orders::ItemDraft& draft = result.draft;
    try {
        // Every calculation starts from an empty list at line 1, so pressing OK again after a
        // refusal gives the same lines.
        draft.clearLines();
        GdLineWriter lines(draft, catalogue);
        BuildContext context{s, lines, draft, catalogue, 0, std::nullopt};
        const DoorBuilder build = doorBuilder(s.brand(), s.doorType());
        PricingStatus priced = PricingStatus::Done;
        if (build) {
            build(context);
            priced = calcGdPrice(s, terms, lines, draft, catalogue);
        }
        result.warnings = lines.warnings();
        result.leafWeightKg = context.leafWeightKg;
        result.springs = context.springs;
        if (priced == PricingStatus::Failed || lines.isFull())
            return result;
        const std::optional<bool> allowed = isDoorSizeAllowed(s, context.leafWeightKg);
        if (!allowed)
            return result;
        if (!*allowed) {
            result.status = Calculation::Status::LeafWeightRefused;
            return result;
        }
        const std::optional<int> quantity = calculators::toInt(s.text(DoorSlot::Quantity));
        if (!quantity)
            return result;
        result.total = itemTotal(draft, *quantity);
        const std::optional<orders::OrderGridRow> row = itemRow(s, result.total, rate);
        if (!row)
            return result;
        draft.row = *row;
        withSprings(s, context.springs).writeTo(draft);
        result.status = Calculation::Status::Ready;
    } catch (const SpringError& error) {
        result.status = Calculation::Status::SpringsRefused;
        result.message = error.message();
    } catch (const std::exception& error) {
        std::cerr << "garage-door calculation: " << error.what() << '\n';
        result.status = Calculation::Status::Failed;
    }
    return result;
}

} // namespace gd
