#include "garagedoors/GdCalculation.h"

#include "calculators/FormModel.h"
#include "garagedoors/GdBrevaskGarage.h"
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdIndustrial.h"
#include "garagedoors/GdKitSurvey.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdPanels.h"
#include "garagedoors/GdQuelmoGarage.h"

#include "platform/win/Formats.h"

#include <exception>
#include <iostream>

namespace gd {

namespace {

// The door's weight the build summed, into the slot the window shows it in.
void writeDoorWeight(const BuildContext& context, orders::ItemBuffers& item) {
    if (context.doorWeightKg != 0)
        item.setFormDetail(DoorSlot::DoorWeight, win::formatFloat(context.doorWeightKg, 1));
}

// The other values a builder shows (the industrial door's track values and drum).
void writeShownSlots(const BuildContext& context, orders::ItemBuffers& item) {
    for (const auto& [slot, text] : context.shownSlots)
        item.setFormDetail(slot, text);
}

struct BuilderRow {
    const char16_t* brand;
    const char16_t* doorType;
    DoorBuilder build;
};

const BuilderRow Builders[] = {
    {u"Brevask", u"гаражні", buildBrevaskGarageDoor},
    {u"Brevask", u"промислові", buildBrevaskIndustrialDoor},
    {u"Quelmo", u"гаражні", buildQuelmoGarageDoor},
    {u"Quelmo", u"промислові", buildQuelmoIndustrialDoor},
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

BuildRefusal::BuildRefusal(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {

// The build. quiet: a dry run, whose failures are nobody's concern.
Calculation buildItem(const GdFormState& s, const orders::ItemDraft& start, GdCatalogue& catalogue,
                      const PriceTerms& terms, double rate, bool quiet) {
    Calculation result;
    result.draft = start;
    orders::ItemDraft& draft = result.draft;
    try {
        // Every calculation starts from an empty list at line 1, so pressing OK again after a
        // refusal gives the same lines.
        draft.clearLines();
        GdLineWriter lines(draft, catalogue);
        BuildContext context{s, lines, draft, catalogue};
        // What the build found so far, for the window, whether or not the door is handed over.
        const auto keepFindings = [&] {
            result.warnings = lines.warnings() + context.warnings;
            result.faults = context.faults;
            result.leafWeightKg = context.leafWeightKg;
            result.doorWeightKg = context.doorWeightKg;
            result.springs = context.springs;
        };
        const DoorBuilder build = doorBuilder(s.brand(), s.doorType());
        PricingStatus priced = PricingStatus::Done;
        if (build) {
            try {
                build(context);
            } catch (const SpringError& error) {
                // A spring search the door's figures cannot carry: its reason, then the costing
                // fault.
                keepFindings();
                result.warnings << error.message();
                return result;
            } catch (const BuildRefusal& refusal) {
                // A door the builder does not list: its reason, then the costing fault.
                keepFindings();
                result.warnings << refusal.message();
                return result;
            } catch (const std::exception& error) {
                // The build's own warnings (a lift type it refuses, say) still reach the user.
                if (!quiet)
                    std::cerr << "garage-door calculation: " << error.what() << '\n';
                result.warnings = lines.warnings() + context.warnings;
                return result;
            }
            if (context.springs && context.springs->firstCode.isEmpty()) {
                // Without an accepted spring the door's lines and price lack its springs: nothing
                // is handed over, and the spring warning is shown once, as the refusal.
                keepFindings();
                result.warnings.removeAll(NoSpringWarning);
                result.status = Calculation::Status::SpringsRefused;
                result.message = NoSpringWarning;
                return result;
            }
            priced = calcGdPrice(s, terms, lines, draft, catalogue);
        }
        keepFindings();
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
        writeDoorWeight(context, draft);
        writeShownSlots(context, draft);
        result.status = Calculation::Status::Ready;
    } catch (const SpringError& error) {
        result.status = Calculation::Status::SpringsRefused;
        result.message = error.message();
    } catch (const PanelSetError&) {
        result.status = Calculation::Status::PanelSetRefused;
        result.message = PanelSetFault;
    } catch (const std::exception& error) {
        if (!quiet)
            std::cerr << "garage-door calculation: " << error.what() << '\n';
        result.status = Calculation::Status::Failed;
    }
    return result;
}

// The dry runs before a build on a catalogue that reads ahead: the first finds the codes of every
// kit it reaches knowing none of them, the second, with their weights, those of the components
// that follow from the leaf's weight (springs and what carries them). Each time the new codes are
// read in a statement per table, so that the build itself reads no kit of its own.
constexpr int DryRuns = 2;

} // namespace

Calculation calculateItem(const GdFormState& s, const orders::ItemDraft& start, GdCatalogue& catalogue,
                          const PriceTerms& terms, double rate) {
    if (catalogue.readsAhead()) {
        for (int run = 0; run < DryRuns; ++run) {
            GdKitSurvey survey(catalogue);
            buildItem(s, start, survey, terms, rate, true);
            if (survey.codes().isEmpty())
                break;
            catalogue.readAhead(survey.codes());
        }
    }
    return buildItem(s, start, catalogue, terms, rate, false);
}

} // namespace gd
