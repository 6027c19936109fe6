/*
 * Finds the reason behind an empty field by walking the door's fields from sizes to options and
 * stopping at the first gap that the figures or the catalogue explain. For the panel set and the
 * drum it runs the selection again and reads the reason from its outcome. The text is only added
 * to the required-fields warning; other refusals pass through unchanged.
 */
#include "garagedoors/GdRefusals.h"

#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdDrums.h"
#include "garagedoors/GdLists.h"
#include "garagedoors/GdPanels.h"

namespace gd {

namespace {

// Why the automatic selection leaves the places empty: no set for the height, or the set it found
// cuts its panels beyond their limits (the check's lines say which).
QString noPanelsReason(const GdFormState& s, GdCatalogue& catalogue) {
    // The selection fills panels into the state it is given, so it works on a copy and the
    // caller's door stays as it was.
    GdFormState chosen = s;
    const PanelChoices choices{topProfiles(s.brand()), bottomProfiles(),
                               bottomSeals(s.brand(), s.text(DoorSlot::BottomProfile))};
    PanelSelectionState state;
    const PanelSelection selection = selectPanelSet(catalogue, chosen, choices, state);
    // An empty first place means that no set was found, and the selection's own message is
    // preferred. Otherwise a set exists and the panel check has to say which limit it breaks.
    if (chosen.text(DoorSlot::Panel1).isEmpty())
        return selection.message.value_or(noPanelSetFault(s));
    chosen.supplier = true; // the lines that say which limit the cut passes
    const PanelCheck check = checkPanelSet(chosen, selection.remainder);
    return check.ok ? noPanelSetFault(s) : check.faults.join(QLatin1Char('\n'));
}

} // namespace

// The order matters: each message quotes values that the earlier checks have shown to be filled,
// such as the panel and colour in the structure message.
std::optional<QString> emptyFieldReason(const GdFormState& s, GdCatalogue& catalogue) {
    for (const int slot : {DoorSlot::Width, DoorSlot::Height, DoorSlot::Headroom, DoorSlot::Quantity}) {
        if (s.text(slot).isEmpty())
            return std::nullopt; // the empty box says it
    }
    const QString& brand = s.brand();
    if (!isDoorBrand(brand))
        return std::nullopt;
    if (s.doorType().isEmpty())
        return QStringLiteral("Ворота %1 висотою %2 мм не виготовляються!")
            .arg(brand, s.text(DoorSlot::Height));
    if (s.text(DoorSlot::Panel).isEmpty())
        return QStringLiteral("Для воріт %1 типу \"%2\" немає панелей!").arg(brand, s.doorType());
    if (s.text(DoorSlot::PanelColor).isEmpty())
        return QStringLiteral("Для панелі \"%1\" немає кольорів!").arg(s.text(DoorSlot::Panel));
    if (s.text(DoorSlot::PanelStructure).isEmpty())
        return QStringLiteral("Для панелі \"%1\" кольору \"%2\" немає структури поверхні!")
            .arg(s.text(DoorSlot::Panel), s.text(DoorSlot::PanelColor));
    // With manual selection the automatic one isn't tried, since its faults would not explain
    // places the user fills.
    if (s.text(DoorSlot::Panel1).isEmpty())
        return s.ticked(DoorSlot::ManualSelection) ? noPanelSetFault(s) : noPanelsReason(s, catalogue);
    if (s.text(DoorSlot::Drum).isEmpty()) {
        // A reason is given only when the drum search had a result and it offers none. If drums
        // are on offer, the walk goes on to the later checks.
        const std::optional<DrumChoice> drums = fillDrums(catalogue, s, panelSetOf(s), 0);
        if (drums && !drums->offered())
            return noDrumFault(s, drums->leafWeightKg);
    }
    if (highLiftUnset(s)) {
        if (const std::optional<HlRange> range = hlRange(s))
            return range->comment;
    }
    if (s.ticked(DoorSlot::AlumSection) && !checkRequiredFields(s))
        return QStringLiteral("Для панорамних секцій виберіть вид \"%1\" хоча б для однієї панелі воріт!")
            .arg(AlumPanelType);
    return std::nullopt;
}

std::optional<QString> okRefusalText(const GdFormState& s, GdCatalogue& catalogue) {
    std::optional<QString> refusal = okRefusal(s);
    // The match is on the warning's text, so okRefusal must keep returning this same constant for
    // the reason to be added.
    if (refusal && *refusal == calculators::RequiredFieldsWarning) {
        if (const std::optional<QString> reason = emptyFieldReason(s, catalogue))
            *refusal += QLatin1Char('\n') + *reason;
    }
    return refusal;
}

} // namespace gd
