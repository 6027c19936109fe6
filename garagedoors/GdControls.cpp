/*
 * Applies the rules that decide which controls of the door form are open, shown, ticked or filled,
 * given the form's state and what the user chose himself. updateControls runs the rule functions
 * in a set order, because later ones read or override what earlier ones wrote. The rules act
 * through FormEditor, which writes a text or tick both to the state and to the list of changes, so
 * the next rule already sees it. UserChoices keeps the user's own ticks and picks apart from that,
 * so a value a rule forced can later give way to them. showHlRange, hlChanged and springChosen
 * make narrower updates for the high-lift size and a chosen spring.
 */
#include "garagedoors/GdControls.h"

#include "calculators/FormModel.h"
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdDrums.h"
#include "garagedoors/GdLists.h"
#include "garagedoors/GdSlotTable.h"

#include <stdexcept>
#include <string_view>

namespace gd {

namespace {

using calculators::texts;

// Compared with the form's text as a whole, so it must match the list entry letter for letter.
const QString StandardLift = QStringLiteral("стандартний");
const QString Manual = QStringLiteral("ручний");

// The sloped high lift needs its own prefix because its name starts with another word; a sloped
// lift that is not high does not count.
bool isHighLift(const QString& lift) {
    return lift.startsWith(QStringLiteral("високий")) || lift.startsWith(QStringLiteral("похилий високий"));
}

// What the brand and door type do to an option.
enum class Effect { Keep, On, Off, OffUnticked, OnTickedWhenNew };

// brandRules picks the column by door type first, and by brand for garage doors alone.
struct OptionRow {
    const char* control;
    Effect brevaskGarage, quelmoGarage, industrial;
};

// Both brands' industrial doors are built alike and offer the same options, but for the
// C-profile that the Quelmo door's fasteners count: a new Quelmo door of either type has it.
constexpr Effect K = Effect::Keep, On = Effect::On, Off = Effect::Off, Out = Effect::OffUnticked;
// Off closes a box but leaves its tick, while Out also clears it. K leaves the control to other
// rules: industrialRule settles the lintel seal, and updateControls opens cbxAngleNotBracket for
// garage doors.
constexpr OptionRow OptionRows[] = {
    {"cbxLock", On, On, On},
    {"cbxInternalBolt", Out, On, Out},
    {"cbxHandle", On, On, Out},
    {"cbxTandemRollers", On, Out, Out},
    {"cbxAntiRust", On, Out, On},
    {"cbxCableBreakDevice", Out, Out, On},
    {"cbxCprofile", Out, Effect::OnTickedWhenNew, Out},
    {"cbxAntiJack", Out, Out, On},
    {"cbxAlumSection", On, On, On},
    {"cbxPassdoor", On, On, On},
    {"cbxWindow", On, On, On},
    {"cbxVentilationGrill", On, On, On},
    {"cbxReinforcedTorsionSprings", On, On, On},
    {"cbxStruts", On, On, On},
    {"lblSpringsQuantity", On, On, On},
    {"cbSpringsQuantity", On, On, On},
    {"cbxTopBottomProfileColor", Out, Out, On},
    {"cbxSpringBumper", On, On, Out},
    {"cbxLintelWithSealForIndustrialDoor", Off, Off, K},
    {"cbxAngleNotBracket", K, K, Out},
};

// isNew: the new item's default applies (a new item whose control the user has not set himself).
void apply(FormEditor& form, const char* control, Effect effect, bool isNew) {
    // On opens a box without touching its tick, so it does not bring back a tick that lockOff
    // cleared; FormEditor::release does that.
    switch (effect) {
    case Effect::Keep:
        return;
    case Effect::On:
        form.enable(control, true);
        return;
    case Effect::Off:
        form.enable(control, false);
        return;
    case Effect::OffUnticked:
        form.lockOff(control);
        return;
    case Effect::OnTickedWhenNew:
        form.enable(control, true);
        if (isNew)
            form.tick(control, true);
        return;
    }
}

// Runs first in updateControls, as it lays down defaults that later rules narrow or override. For
// a brand that is not a door brand it changes nothing.
void brandRules(FormEditor& form, const ControlInputs& inputs) {
    const GdFormState& s = form.state();
    if (!isDoorBrand(s.brand()))
        return;
    form.lockOff("cbxPacking");
    form.lockOff("cbxDelivery");
    for (const char* on :
         {"cbDrum", "cbSpringsQuantity", "cbxAngleBrackets", "cbxDoNotInstallHandle", "cbxPackBy2Panels"})
        form.enable(on, true);
    // Both start closed here. showTorsionClass and updateControls open them again when their own
    // conditions hold, so those must come later.
    form.enable("cbTorsionSpringType", false);
    form.enable("cbxOptimizePanelSet", false);
    for (const char* shown : {"edtPanelsWeightLbl", "edtPanelsWeight", "edtTurnsLbl", "edtSpringTurns"})
        form.show(shown, true);

    const bool garage = s.doorType() == GarageDoor;
    const bool industrial = s.doorType() == IndustrialDoor;
    const bool brevask = s.brand() == Brevask;
    // A door type that is neither garage nor industrial gets the common settings above but no
    // option row.
    if (!garage && !industrial)
        return;
    for (const OptionRow& row : OptionRows) {
        Effect effect = !garage ? row.industrial : brevask ? row.brevaskGarage : row.quelmoGarage;
        // The industrial column suits Brevask, so the other brand's C-profile is corrected here.
        // The string_view makes this a comparison of characters; two plain char pointers would
        // compare addresses.
        if (industrial && !brevask && row.control == std::string_view("cbxCprofile"))
            effect = Effect::OnTickedWhenNew;
        // A default ticks a new item's box once: what the user set afterwards stays.
        const bool isNew =
            inputs.mode == u"new" && !inputs.user.setByHand.contains(QString::fromLatin1(row.control));
        apply(form, row.control, effect, isNew);
    }
    // industrialRule, which opens the pitch for sloped lifts, returns early for garage doors, so
    // this zero stands.
    if (garage) {
        form.enable("cbPitch", false);
        form.setText("cbPitch", QStringLiteral("0"));
    }
}

// Leaving a high lift resets the size, its red mark and the out-of-range flag together; otherwise
// a size refused for the old lift would go on counting as out of range.
void highLiftRule(FormEditor& form) {
    const bool high = isHighLift(form.text("cbHeadroomType"));
    for (const char* control : {"lblHL", "edtHL", "lblHlcomment"})
        form.enable(control, high);
    if (high) {
        showHlRange(form);
        return;
    }
    form.setText("lblHlcomment", QString());
    form.setText("edtHL", QStringLiteral("0"));
    form.mark("edtHL", false);
    form.state().hlOutOfRange = false;
}

// A control type that is neither manual nor automatic leaves these controls as they are.
void controlTypeRule(FormEditor& form, const UserChoices& user) {
    const QString control = form.text("cbControlType");
    if (control == Manual) {
        form.enable("cbMotor", false);
        form.lockOff("cbxManualOverride");
        form.enable("cbSideCT", true);
        form.enable("lblRemoteQuantity", false);
        form.enable("edtRemoteQuantity", false);
    } else if (control == Automatic) {
        for (const char* on : {"cbMotor", "lblRemoteQuantity", "edtRemoteQuantity"})
            form.enable(on, true);
        // Gives back the user's own tick, which the manual branch cleared in the state but not in
        // UserChoices.
        form.release("cbxManualOverride", user);
        // With a motor the side can be picked only while the lock is ticked; manual control offers
        // it either way.
        form.enable("cbSideCT", form.ticked("cbxLock"));
    }
}

void optionListRules(FormEditor& form, const ControlInputs& inputs) {
    const GdFormState& s = form.state();
    if (form.ticked("cbxWindow")) {
        form.enable("cbWindowType", true);
        form.enable("edtWindowQuantity", true);
        form.refill("cbWindowType", texts({u"Вікно прямокутне 633х334, чорне",
                                           u"Вікно прямокутне із заокругленими кутами 610х203, чорне",
                                           u"Вікно прямокутне із заокругленими кутами 663х343, чорне",
                                           u"Вікно кругле діаметр 330, срібний металік",
                                           u"Вікно квадратне 310х310, срібний металік"}));
    } else {
        form.refill("cbWindowType", {});
        form.enable("cbWindowType", false);
        form.enable("edtWindowQuantity", false);
    }

    // The pass door and the bottom-panel cut set the bottom profile unless one was picked by hand
    // since either was last ticked or unticked; without them the profile picked before (or
    // stored with the item) comes back. With one-size panels the selection sets it: a split set
    // stands on the split profile.
    const auto setBottomProfile = [&] {
        // Both branches below go through this check, so neither the pass door nor its absence
        // changes the profile of a one-size set.
        if (form.ticked("cbxOneSizePanelSet"))
            return;
        // Empty when the user has no known choice; ruleBottomProfile then falls back to the first
        // profile.
        const QString picked = form.userChoice("cbBottomProfile");
        // Without a hand-set profile the rule decides. If the user had picked the second profile
        // and then ticks the pass door, the fourth is shown; when he unticks it, the second
        // returns. With a hand-set profile his pick is shown, and if no pick is known the text
        // stays.
        if (!inputs.user.setByHand.contains(QStringLiteral("cbBottomProfile")))
            form.setText("cbBottomProfile", ruleBottomProfile(s, picked));
        else if (!picked.isEmpty())
            form.setText("cbBottomProfile", picked);
    };
    if (form.ticked("cbxPassdoor")) {
        for (const char* on : {"cbPassdoorType", "cbPassdoorSide"})
            form.enable(on, true);
        // The profile colour's tick has to be settled here, because ralRules reads it at the end
        // of updateControls to open the colour list.
        for (const char* box : {"cbxOpenPassdoorSensor", "cbxPassdoorProfileColor"})
            form.release(box, inputs.user);
        setBottomProfile();
        form.refill("cbPassdoorType",
                    texts({u"Дверцята з порогом 120мм", u"Дверцята з низьким порогом 30мм"}));
        // The limit itself passes: a width of 5000 gives no warning, 5001 does.
        if (sizeOrZero(s.text(DoorSlot::Width)) > 5000)
            form.addFault(PassDoorWarrantyWarning);
    } else {
        form.refill("cbPassdoorType", {});
        form.enable("cbPassdoorType", false);
        form.enable("cbPassdoorSide", false);
        form.lockOff("cbxPassdoorProfileColor");
        // No pass door, no sensor of an open pass door.
        form.lockOff("cbxOpenPassdoorSensor");
        if (s.doorType() == IndustrialDoor || s.doorType() == GarageDoor)
            setBottomProfile();
    }

    const bool grill = form.ticked("cbxVentilationGrill");
    form.enable("edtVentilationGrillQuantity", grill);
    form.enable("cbVentilationGrillType", grill);
    // Unlike the window and pass door lists, this one keeps its entries when the box is unticked,
    // and a type that is the user's own choice stays shown.
    if (grill) {
        form.refill("cbVentilationGrillType",
                    texts({u"Решітка регульована 344x138, біла", u"Решітка регульована 344x138, чорна"}));
    } else if (!form.showsUserChoice("cbVentilationGrillType", inputs.user)) {
        form.setText("cbVentilationGrillType", QString()); // the first type was offered, not chosen
    }
    // The one window or grill a ticked box starts with is not the user's count.
    for (const auto& [box, count] : {std::pair{"cbxWindow", "edtWindowQuantity"},
                                     std::pair{"cbxVentilationGrill", "edtVentilationGrillQuantity"}}) {
        if (!form.ticked(box) && !inputs.user.setByHand.contains(QString::fromLatin1(count)))
            form.setText(count, QString());
    }

    // An unticked box sets the strut count, and likewise the bracket count below, to "0", whereas
    // the window and grill counts are emptied.
    const bool struts = form.ticked("cbxStruts");
    form.enable("lblStrutQuantity", struts);
    form.enable("cbStrutQuantity", struts);
    if (!struts)
        form.setText("cbStrutQuantity", QStringLiteral("0"));

    const bool brackets = form.ticked("cbxAngleBrackets");
    form.enable("lblAngleBracketsQuantity", brackets);
    form.enable("edtAngleBracketsQuantity", brackets);
    if (!brackets)
        form.setText("edtAngleBracketsQuantity", QStringLiteral("0"));
}

// Place n stands at index n - 1, here and in KindControls. The two tables are read in parallel, so
// they must keep the same order and length.
const char* const PlaceControls[15] = {"cbPanel1",  "cbPanel2",  "cbPanel3",  "cbPanel4",  "cbPanel5",
                                       "cbPanel6",  "cbPanel7",  "cbPanel8",  "cbPanel9",  "cbPanel10",
                                       "cbPanel11", "cbPanel12", "cbPanel13", "cbPanel14", "cbPanel15"};
const char* const KindControls[15] = {"cbPanelType1",  "cbPanelType2",  "cbPanelType3",  "cbPanelType4",
                                      "cbPanelType5",  "cbPanelType6",  "cbPanelType7",  "cbPanelType8",
                                      "cbPanelType9",  "cbPanelType10", "cbPanelType11", "cbPanelType12",
                                      "cbPanelType13", "cbPanelType14", "cbPanelType15"};

// The height of a panoramic section at panel place n (1 to 15); 0 when that place holds none.
int alumHeight(const FormEditor& form, int n) {
    // An empty set makes showPanoramicSections ask for place 0, which must give 0 and not read
    // before the table.
    if (n < 1 || n > 15 || form.text(KindControls[n - 1]) != AlumPanelType)
        return 0;
    return sizeOrZero(form.text(PlaceControls[n - 1]));
}

} // namespace

// Runs before ralRules, which reads the section colour's tick that is cleared or released here.
void showPanoramicSections(FormEditor& form, const UserChoices& user) {
    if (!form.ticked("cbxAlumSection")) {
        // No sections, no surcharge for their colour.
        form.lockOff("cbxAlumSectionColor");
        form.enable("cbAlumSectionWindowGlassType", false);
        form.setText("cbAlumSectionWindowGlassType", QString());
        form.enable("lblAlumSectionWindowGlassType", false);
        // The kinds are emptied as well as hidden, so that no place goes on holding a panoramic
        // section in the state. A kind the user picked can come back through refill once the box
        // is ticked again.
        for (const char* kind : KindControls) {
            form.show(kind, false);
            form.enable(kind, false);
            form.setText(kind, QString());
        }
        return;
    }
    for (const char* on : {"cbAlumSectionWindowGlassType", "lblAlumSectionWindowGlassType"})
        form.enable(on, true);
    form.release("cbxAlumSectionColor", user);
    // The kinds are offered for the panels of the set; the place below the bottom panel is open
    // too, so the first closed place is two below it (beyond the fifteen for a full set).
    int firstDisabled = 2;
    // The last filled place decides, so a gap higher up does not cut the set short.
    for (int n = 1; n <= 15; ++n) {
        if (!form.text(PlaceControls[n - 1]).isEmpty())
            firstDisabled = n + 2;
    }
    for (int n = 1; n <= 15; ++n) {
        const char* kind = KindControls[n - 1];
        // The refill also writes the kind into the state, where alumHeight reads it below, so it
        // has to come before the heights are taken.
        form.refill(kind, {QString(), AlumPanelType});
        // With panels at places 1 to 5 firstDisabled is 7, so kinds 1 to 5 are offered. With no
        // panels it stays 2 and none is; with all fifteen it is 17 and all are.
        const bool offered = n < firstDisabled - 1;
        form.show(kind, offered);
        form.enable(kind, offered);
    }
    form.refill("cbAlumSectionWindowGlassType", texts({u"3-15-3", u"2-17-2"}));
    // firstDisabled - 2 is the last filled place, the bottom panel; place 1 is the top one.
    const int bottom = alumHeight(form, firstDisabled - 2);
    const int top = alumHeight(form, 1);
    QString warning;
    // A bottom section of 500 is reported as 524 mm and a top one of 500 as 476 mm. The top is
    // named only along with a bottom section; without one the label is emptied.
    if (bottom >= 1) {
        warning = QStringLiteral("Висота нижньої панорамної секції без зуба - %1 мм").arg(bottom + 24);
        if (top > 0)
            warning += QStringLiteral(", \rвисота верхньої панорамної секції без зуба - %1 мм").arg(top - 24);
    }
    form.setText("lblAlumSectionWarning", warning);
}

void showTorsionClass(FormEditor& form) {
    const bool reinforced = form.ticked("cbxReinforcedTorsionSprings");
    form.enable("cbTorsionSpringType", reinforced);
    const QString& brand = form.state().brand();
    const QStringList classes = torsionSpringTypes(brand);
    if (classes.isEmpty())
        return;
    // The standard class is the second entry for Brevask and the first otherwise; springChosen
    // uses the same indices, so change both together. For reinforced springs the user's pick is
    // shown if the brand has it, and otherwise the text stays.
    if (!reinforced)
        form.setText("cbTorsionSpringType", classes.value(brand == Brevask ? 1 : 0));
    else if (const QString picked = form.userChoice("cbTorsionSpringType"); classes.contains(picked))
        form.setText("cbTorsionSpringType", picked);
}

namespace {

// Reads the winch's tick, so it must follow the part of updateControls that locks or releases the
// winch. Once neither reason holds, the forced tick goes unless the user has a tick of his own.
void shaftRule(FormEditor& form, const ControlInputs& inputs) {
    if (form.ticked("cbxWinch") || inputs.motorNeedsLongShaft) {
        form.enable("cbxLengthenTheShaft", false);
        form.tick("cbxLengthenTheShaft", true);
        return;
    }
    form.release("cbxLengthenTheShaft", inputs.user, true);
}

void industrialRule(FormEditor& form, const ControlInputs& inputs) {
    const GdFormState& s = form.state();
    if (!isDoorBrand(s.brand()) || s.doorType() != IndustrialDoor)
        return;
    form.lockOff("cbxHandle");
    // Millimetres to square metres. The conversion to double comes before the multiplication, so
    // large sizes cannot overflow an int.
    const double areaM2 =
        double(sizeOrZero(s.text(DoorSlot::Width))) * sizeOrZero(s.text(DoorSlot::Height)) / 1e6;
    // A door of 4000 by 3000 is exactly 12 and has the device forced on; 4000 by 2990 is 11.96 and
    // leaves it to the user.
    if (areaM2 >= 12) {
        form.enable("cbxCableBreakDevice", false);
        form.tick("cbxCableBreakDevice", true);
    } else {
        form.release("cbxCableBreakDevice", inputs.user, true);
    }
    const QString lift = s.text(DoorSlot::HeadroomType);
    // This shorter prefix takes in the sloped high lift as well, so its pitch is open too.
    const bool sloped = lift.startsWith(QStringLiteral("похилий"));
    form.enable("lblPitch", sloped);
    form.enable("cbPitch", sloped);
    if (!sloped)
        form.setText("cbPitch", QStringLiteral("0"));
    // The option table leaves the lintel box alone for industrial doors, so this is where it is
    // locked or released.
    const bool lintelNotMade =
        form.ticked("cbxPassdoor") && (isHighLift(lift) || lift.startsWith(QStringLiteral("вертикальний")));
    if (lintelNotMade)
        form.lockOff("cbxLintelWithSealForIndustrialDoor");
    else
        form.release("cbxLintelWithSealForIndustrialDoor", inputs.user);
}

void ralRules(FormEditor& form, GdCatalogue& catalogue) {
    // Filled on first need, so the catalogue is asked at most once per run, and not at all when
    // the four lists are closed.
    std::optional<QStringList> ral;
    const auto fill = [&](const char* list, bool on) {
        form.enable(list, on);
        if (!on) {
            form.refill(list, {});
            return;
        }
        if (!ral)
            ral = catalogue.ralColors();
        form.refill(list, *ral);
    };
    // This list opens on the chosen colour's text, the other three on a tick.
    fill("cbPanelColorRal", form.text("cbPanelColor") == RalOfChoice);
    fill("cbTopBottomProfileColor", form.ticked("cbxTopBottomProfileColor"));
    fill("cbPassdoorProfileColor", form.ticked("cbxPassdoorProfileColor"));
    fill("cbAlumSectionColor", form.ticked("cbxAlumSectionColor"));
}

} // namespace

// Needs at least four entries in bottomProfiles(). A pick that is not among them, an empty one
// included, gives the first profile.
QString ruleBottomProfile(const GdFormState& s, const QString& picked) {
    // The pass door stands on the split profile; the bottom-panel cut shares the leaf's spare
    // height with the bottom panel on it.
    if (s.ticked(DoorSlot::PassDoor) || s.ticked(DoorSlot::BottomPanelCutTicked))
        return bottomProfiles().at(3);
    return bottomProfiles().contains(picked) ? picked : bottomProfiles().at(0);
}

// A control without a slot in the state reads as empty, even if setText has just recorded a text
// for it; ticked likewise gives false.
QString FormEditor::text(const char* control) const {
    const int slot = slotOfControl(control);
    return slot ? m_state.text(slot) : QString();
}

bool FormEditor::ticked(const char* control) const {
    const int slot = slotOfControl(control);
    return slot && m_state.ticked(slot);
}

// Makes the record on first use. Later writes to the same control go into the same record, so the
// last value of a field wins and the other fields stay.
ControlChange& FormEditor::change(const char* control) {
    return m_changes.controls[QString::fromLatin1(control)];
}

// Recorded as a change only, not in the state, so a rule cannot ask afterwards whether a control
// is open.
void FormEditor::enable(const char* control, bool on) {
    change(control).enabled = on;
}

void FormEditor::show(const char* control, bool visible) {
    change(control).visible = visible;
}

void FormEditor::tick(const char* control, bool ticked) {
    if (const int slot = slotOfControl(control))
        m_state.setTicked(slot, ticked);
    change(control).checked = ticked;
}

// Clears the tick in the state but not in UserChoices, which is what lets release restore it.
void FormEditor::lockOff(const char* control) {
    enable(control, false);
    tick(control, false);
}

// The user's own tick wins, whether on or off. Without one the box keeps its present tick, unless
// forcedOn says a rule may have set it; then it is cleared.
void FormEditor::release(const char* control, const UserChoices& user, bool forcedOn) {
    enable(control, true);
    if (const std::optional<bool> own = user.tick(QString::fromLatin1(control)))
        tick(control, *own);
    else if (forcedOn)
        tick(control, false); // the forced tick was not the user's
}

void FormEditor::setText(const char* control, const QString& text) {
    if (const int slot = slotOfControl(control))
        m_state.setText(slot, text);
    change(control).text = text;
}

void FormEditor::mark(const char* control, bool red) {
    change(control).marked = red;
}

// A pick outranks the value stored with the item, but a pick that has dropped out of the items
// gives way to a stored value still among them.
std::optional<QString> FormEditor::chosenAmong(const QString& control, const QStringList& items) const {
    if (!m_choices)
        return std::nullopt;
    for (const std::map<QString, QString>* choices : {&m_choices->picked, &m_choices->stored}) {
        const auto chosen = choices->find(control);
        if (chosen != choices->end() && items.contains(chosen->second))
            return chosen->second;
    }
    return std::nullopt;
}

// The text to keep is the user's choice if the new items have it, else one set earlier in this
// run. A text left from before the run is dropped, since it may be a mere default. Without user
// choices the present text is kept.
void FormEditor::refill(const char* control, const QStringList& items, int fallback) {
    QString kept = text(control);
    if (m_choices) {
        const QString name = QString::fromLatin1(control);
        const auto changed = m_changes.controls.find(name);
        const bool setThisRun = changed != m_changes.controls.end() && changed->second.text;
        if (const std::optional<QString> chosen = chosenAmong(name, items))
            kept = *chosen;
        else if (!setThisRun)
            kept.clear();
    }
    calculators::Combo combo;
    calculators::keepChoice(combo, items, kept, fallback);
    change(control).items = items;
    setText(control, combo.text);
}

// Not checked against the list's items, unlike chosenAmong, so a caller that needs a valid entry
// must check it, as ruleBottomProfile and showTorsionClass do.
QString FormEditor::userChoice(const char* control) const {
    return m_choices ? m_choices->listChoice(QString::fromLatin1(control)) : QString();
}

// With choices at hand, the shown text must equal the picked or the stored one; having been
// touched by hand is not enough.
bool FormEditor::showsUserChoice(const char* control, const UserChoices& user) const {
    if (!m_choices)
        return user.setByHand.contains(QString::fromLatin1(control));
    return chosenAmong(QString::fromLatin1(control), {text(control)}).has_value();
}

void UserChoices::choseByHand(const QString& control) {
    if (!setByHand.contains(control))
        setByHand << control;
}

// Drops the hand-set mark and both list choices; an own tick of the control stays in ticks.
void UserChoices::forget(const QString& control) {
    setByHand.removeAll(control);
    picked.erase(control);
    stored.erase(control);
}

QString UserChoices::listChoice(const QString& list) const {
    for (const std::map<QString, QString>* choices : {&picked, &stored}) {
        if (const auto chosen = choices->find(list); chosen != choices->end())
            return chosen->second;
    }
    return QString();
}

// No value means the user has no tick of his own, which release treats differently from a box he
// unticked.
std::optional<bool> UserChoices::tick(const QString& box) const {
    const auto own = ticks.find(box);
    return own == ticks.end() ? std::nullopt : std::optional<bool>(own->second);
}

void FormEditor::addFault(const QString& line) {
    calculators::addFault(m_changes.faults, line);
}

void updateControls(FormEditor& form, GdCatalogue& catalogue, const ControlInputs& inputs) {
    brandRules(form, inputs);
    // Overrides the opening that brandRules gave this box, so it must come after it.
    form.enable("cbxAlumSection", form.state().supplier);
    highLiftRule(form);

    // A reference, so the checks below see what the rules have written to the state in the
    // meantime.
    const GdFormState& s = form.state();
    if (s.doorType() == GarageDoor && s.text(DoorSlot::HeadroomType) != StandardLift)
        form.lockOff("cbxWinch"); // a chain hoist needs the standard lift
    else if (s.doorType() == GarageDoor || s.doorType() == IndustrialDoor)
        form.release("cbxWinch", inputs.user);
    controlTypeRule(form, inputs.user);
    // Remembered before the option rules run, so that the seals are refilled only when those rules
    // really changed the profile.
    const QString bottomProfile = form.text("cbBottomProfile");
    optionListRules(form, inputs);
    // The seals follow the bottom profile the rules set.
    if (isDoorBrand(s.brand()) && form.text("cbBottomProfile") != bottomProfile)
        fillBottomSeals(form, inputs);
    showPanoramicSections(form, inputs.user);
    showTorsionClass(form);
    shaftRule(form, inputs);
    // Opens for garage doors what the option table leaves alone, and closes it for other door
    // types.
    form.enable("cbxAngleNotBracket", s.doorType() == GarageDoor);
    if (form.ticked("cbxManualSelection") && s.doorType() == GarageDoor) {
        form.release("cbxOptimizePanelSet", inputs.user);
    } else {
        form.lockOff("cbxOptimizePanelSet");
    }
    industrialRule(form, inputs);
    ralRules(form, catalogue);
}

// When hlRange gives no range, the comment, the mark and the flag stay as they were.
void showHlRange(FormEditor& form) {
    const std::optional<HlRange> range = hlRange(form.state());
    if (!range)
        return;
    form.setText("lblHlcomment", range->comment);
    form.mark("edtHL", range->outOfRange);
    form.state().hlOutOfRange = range->outOfRange;
}

// An emptied size becomes "0" before the range is worked out. For a sloped high lift the range is
// shown at a pitch of 39 but not at 40.
void hlChanged(FormEditor& form) {
    if (form.text("edtHL").isEmpty())
        form.setText("edtHL", QStringLiteral("0"));
    const GdFormState& s = form.state();
    if (!isDoorBrand(s.brand()))
        return;
    const QString lift = s.text(DoorSlot::HeadroomType);
    if (lift.startsWith(QStringLiteral("високий з")) ||
        (lift.startsWith(QStringLiteral("похилий високий")) && sizeOrZero(s.text(DoorSlot::Pitch)) < 40))
        showHlRange(form);
}

// An index of 0 or below stands for no particular spring and returns the door to the standard
// class.
void springChosen(FormEditor& form, const QString& entry, int entryIndex) {
    const QStringList classes = torsionSpringTypes(form.state().brand());
    if (entryIndex <= 0) {
        form.tick("cbxReinforcedTorsionSprings", false);
        const int standard = form.state().brand() == Brevask ? 1 : 0;
        form.setText("cbTorsionSpringType", classes.value(standard));
        return;
    }
    form.tick("cbxReinforcedTorsionSprings", true);
    // "6,0 x 67 x 1180  ( 23,4K )": the cycles in thousands stand between "( " and "K".
    const qsizetype open = entry.indexOf(QLatin1Char('('));
    const qsizetype k = entry.indexOf(QLatin1Char('K'));
    bool ok = false;
    const double cycles = open < 0 || k < open + 2 ? 0
                                                   : entry.mid(open + 2, k - open - 2)
                                                         .trimmed()
                                                         .replace(QLatin1Char(','), QLatin1Char('.'))
                                                         .toDouble(&ok);
    // The box stays ticked, but without a readable cycle count the class is left as it was.
    if (!ok)
        return;
    // Goes straight to the last class; the loop below would show the one before the first bound
    // that reaches 100.
    if (cycles == 100) {
        form.setText("cbTorsionSpringType", classes.value(classes.size() - 1));
        return;
    }
    // Shows the class below the first bound that reaches the cycles, which needs the classes in
    // rising order. With bounds of, say, 15, 20 and 25, a spring of 23.4 stops at 25 and shows 20,
    // and one of exactly 20 shows 15. Above the last bound the text stays.
    for (qsizetype i = 0; i < classes.size(); ++i) {
        const double bound = classes.at(i).section(QStringLiteral("тис"), 0, 0).trimmed().toDouble();
        if (cycles <= bound) {
            if (i > 0)
                form.setText("cbTorsionSpringType", classes.at(i - 1));
            else if (cycles < bound)
                form.setText("cbTorsionSpringType", QString()); // below every class
            // A spring of exactly the lowest class keeps the class shown: none lies below it.
            return;
        }
    }
}

} // namespace gd
