#pragma once
// The door window's dependent controls as rule code: what every option's state (enabled, ticked,
// shown, its list and text) becomes for the brand, door type, lift type, control type and the
// other choices. The rules work on the form state, which they keep up to date as they go, and
// record each change by the control's objectName for the window to show.
#include "garagedoors/GdRules.h"

#include <QStringList>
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
};

// What the user chose in the door window himself, and what an edited item stored, by objectName:
// the one store of the window's choices, which the rules read.
struct UserChoices {
    // The lists and boxes the user set himself since the item became new: the defaults of a new
    // item leave them as the user set them.
    QStringList setByHand;
    // The entry the user picked last in each list, and the entries an edited item stored: refills
    // keep these, not what a fall-back picked before.
    std::map<QString, QString> picked;
    std::map<QString, QString> stored;
    // The boxes the user ticked or unticked himself (an edited item's stored ticks too): where a
    // rule stops forcing a tick, the box shows the user's own again.
    std::map<QString, bool> ticks;

    void choseByHand(const QString& control);
    // The control is the user's no longer: defaults and refills set it again.
    void forget(const QString& control);
    // The entry the user picked in the list, else the stored one; empty for none.
    QString listChoice(const QString& list) const;
    std::optional<bool> tick(const QString& box) const;
};

// The form state with the record of changes: every setter changes both.
class FormEditor {
public:
    FormEditor(GdFormState& state, FormChanges& changes) : m_state(state), m_changes(changes) {}

    // The entries the user picked in lists himself, and those an edited item stored. Once given,
    // a refill keeps only these (the user's pick while the list offers it, else the stored entry)
    // and what this run set: an entry a fall-back picked in an earlier run lasts no longer than
    // that run.
    void keepUserChoices(const UserChoices& choices) { m_choices = &choices; }
    // With keepUserChoices: whether the list shows the entry the user picked or the item stored.
    // Without: whether the user set the control himself since the item became new
    // (user.setByHand).
    bool showsUserChoice(const char* control, const UserChoices& user) const;
    // With keepUserChoices: the entry the user picked in the list, else the stored one; empty
    // without.
    QString userChoice(const char* control) const;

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
    // A rule stops forcing the box: it is enabled and shows the user's own tick again. Without one
    // it keeps what it shows, or is unticked when the rule had forced a tick (forcedOn).
    void release(const char* control, const UserChoices& user, bool forcedOn = false);
    void setText(const char* control, const QString& text);
    void mark(const char* control, bool red);
    // Refills a list: the text to keep stays selected when the list offers it, otherwise the entry
    // at fallback (the first when there is none); an empty list selects nothing. The text to keep
    // is the current one, or with keepUserChoices the user's entry, else what this run set.
    void refill(const char* control, const QStringList& items, int fallback = 0);
    void addFault(const QString& line);

private:
    ControlChange& change(const char* control);

    GdFormState& m_state;
    FormChanges& m_changes;
    const UserChoices* m_choices = nullptr;
    // The user's pick of the list, else the stored entry, that the items offer.
    std::optional<QString> chosenAmong(const QString& control, const QStringList& items) const;
};

// What the dependent rules read beyond the form state.
struct ControlInputs {
    QString mode = QStringLiteral("new");
    bool motorNeedsLongShaft = false; // the chosen motor is of type 2
    UserChoices user;
};

inline const QString PassDoorWarrantyWarning =
    QStringLiteral("На ворота з дверцятами шириною понад 5000 мм гарантія не розповсюджується!");

// The bottom profile the rules give a door: "1038BL" with a pass door or a bottom-panel cut, else
// the profile picked (or stored with the item) when there is one, else "1031RES".
QString ruleBottomProfile(const GdFormState& s, const QString& picked);

// Applies every dependent-control rule in its order (a later rule wins). Reads the RAL colours
// from the catalogue; throws when a number the rules need is no number or the catalogue fails.
void updateControls(FormEditor& form, GdCatalogue& catalogue, const ControlInputs& inputs);

// The panoramic sections' rule alone: the kind lists of the set's panels, the glass types and the
// warning with the sections' heights, for the panel places as they are now.
void showPanoramicSections(FormEditor& form, const UserChoices& user);

// The cycle class list: open for reinforced springs, with the class the user picked for them;
// standard springs are of the brand's standard class.
void showTorsionClass(FormEditor& form);

// The choice of a spring entry: whether the springs are reinforced and which cycle class the
// list shows. entryIndex is the chosen entry of cbSpring (-1 for none).
void springChosen(FormEditor& form, const QString& entry, int entryIndex);

// "0" for an empty high-lift value, and the high-lift range shown again where it applies.
void hlChanged(FormEditor& form);

// The high-lift range on lblHlcomment and edtHL, when the door has one.
void showHlRange(FormEditor& form);

} // namespace gd
