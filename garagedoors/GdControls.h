#pragma once
// The door window's dependent controls as rule code: what every option's state (enabled, ticked,
// shown, its list and text) becomes for the brand, door type, lift type, control type and the
// other choices. The rules work on the form state, which they keep up to date as they go, and
// record each change by the control's objectName for the window to show.
#include "garagedoors/GdRules.h"

#include <QStringList>
#include <array>
#include <map>
#include <optional>

namespace gd {

class GdCatalogue;

// What a rule sets on one control; what it leaves alone stays empty.
struct ControlChange {
    std::optional<bool> enabled;
    std::optional<bool> checked;
    std::optional<bool> visible;
    std::optional<QStringList> items; // the list's new entries (text selects among them)
    std::optional<QString> text;
    std::optional<bool> marked; // shown in red (the high-lift value out of range)
};

struct FormChanges {
    std::map<QString, ControlChange> controls; // by objectName
    QStringList faults;                        // lines for mmFaults, each once
    std::optional<bool> longShaftChosen;       // the user's shaft choice, when a rule cleared it
};

// The form state with the record of changes: every setter changes both.
class FormEditor {
public:
    FormEditor(GdFormState& state, FormChanges& changes) : m_state(state), m_changes(changes) {}

    GdFormState& state() { return m_state; }
    FormChanges& changes() { return m_changes; }

    // The text of a control that has a slot (empty for any other).
    QString text(const char* control) const;
    bool ticked(const char* control) const;

    void enable(const char* control, bool on);
    void show(const char* control, bool visible);
    void tick(const char* control, bool ticked);
    // Disables and unticks.
    void lockOff(const char* control);
    void setText(const char* control, const QString& text);
    void mark(const char* control, bool red);
    // Refills a list: the current text stays selected when the list offers it, otherwise the entry
    // at fallback (the first when there is none); an empty list selects nothing.
    void refill(const char* control, const QStringList& items, int fallback = 0);
    void addFault(const QString& line);

private:
    ControlChange& change(const char* control);

    GdFormState& m_state;
    FormChanges& m_changes;
};

// What the dependent rules read beyond the form state.
struct ControlInputs {
    QString mode = QStringLiteral("new");
    bool motorNeedsLongShaft = false; // the chosen motor is of type 2
    bool longShaftChosen = false;     // the user asked for the lengthened shaft
    // Which of cbPanel1 .. cbPanel15 are enabled (the panel set's places).
    std::array<bool, 15> panelPlaceEnabled{};
    // The lists and boxes the user set himself since the item became new (objectNames): the
    // defaults of a new item leave them as the user set them.
    QStringList chosenByUser;
};

inline const QString PassDoorWarrantyWarning =
    QStringLiteral("На ворота з дверцятами шириною понад 5000 мм гарантія не розповсюджується!");

// Applies every dependent-control rule in its order (a later rule wins). Reads the RAL colours
// from the catalogue; throws when a number the rules need is no number or the catalogue fails.
void updateControls(FormEditor& form, GdCatalogue& catalogue, const ControlInputs& inputs);

// The choice of a spring entry: whether the springs are reinforced and which cycle class the
// list shows. entryIndex is the chosen entry of cbSpring (-1 for none).
void springChosen(FormEditor& form, const QString& entry, int entryIndex);

// "0" for an empty high-lift value, and the high-lift range shown again where it applies.
void hlChanged(FormEditor& form);

// The high-lift range on lblHlcomment and edtHL, when the door has one.
void showHlRange(FormEditor& form);

} // namespace gd
