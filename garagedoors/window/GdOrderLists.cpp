// The door window's option lists, refresh chain and dependent controls: the handlers read the
// window into the form state, run the rules of GdLists and GdControls on it and show what they
// changed. Lists react to the user's choice only (activated), so refilling or setting them by
// code never runs the chain again.
#include "garagedoors/window/GdOrder.h"

#include "calculators/window/CalculatorSteps.h"
#include "calculators/window/ComboBoxes.h"
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdDrums.h"
#include "garagedoors/GdLists.h"
#include "platform/win/RegistryKeys.h"
#include "shell/helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <exception>
#include <iostream>

namespace {

// Shows one change on one control. An absent field leaves that property alone, so a rule that sets
// only the text does not touch whether the control is enabled. Enabling and visibility suit every
// widget; the rest depends on its kind, and fields with no meaning for that kind are passed over.
void showChange(QWidget* control, const gd::ControlChange& change) {
    if (change.enabled)
        control->setEnabled(*change.enabled);
    if (change.visible)
        control->setVisible(*change.visible);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // New entries without a new text keep the present text, which is read before the list is
        // refilled.
        if (change.items)
            calculators::setCombo(combo, {*change.items, change.text.value_or(combo->currentText())});
        else if (change.text)
            calculators::setComboText(combo, *change.text);
    } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
        if (change.checked)
            calculators::setTickedQuietly(box, *change.checked);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // The width, headroom and edtHL boxes react to textChanged, which code sets off as well,
        // so without the block showing a result would start their handlers again.
        const QSignalBlocker block(edit);
        // Setting the same text again would still move the cursor to the end and drop the
        // selection while the user is typing.
        if (change.text && edit->text() != *change.text)
            edit->setText(*change.text);
        // A mark of false takes the red away by clearing the style; no mark at all leaves it as it
        // is.
        if (change.marked)
            edit->setStyleSheet(*change.marked ? QStringLiteral("background-color: red") : QString());
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        if (change.text)
            label->setText(*change.text);
    }
}

QString general(const char* name) {
    return ReadRegString(GeneralKey, QString::fromLatin1(name));
}

} // namespace

// Connects the controls once createControls has made them. Ticks use clicked and typed figures
// mostly textEdited, signals that changes by code do not send; the boxes on textChanged depend on
// blocked signals instead. Slots of one signal run in the order they were connected, which matters
// for controls that recordUserChoices connects too.
void TfrmGd::connectListHandlers() {
    connect(edtWidth, &QLineEdit::textChanged, this, [this] {
        // Asked for before getGdParams because that may return early, and the picture has to
        // follow the width even then.
        chainRedrawsPreview();
        getGdParams();
    });
    connect(edtHeadroom, &QLineEdit::textChanged, this, [this] {
        updateControls();
        chainRedrawsPreview();
        getGdParams();
    });
    // The remembered index goes along by reference, so one function serves both lists and updates
    // the right one.
    connect(cbManufacturer, &QComboBox::activated, this,
            [this] { brandOrTypeChosen(cbManufacturer, m_prevManufacturerIndex); });
    connect(cbGdType, &QComboBox::activated, this,
            [this] { brandOrTypeChosen(cbGdType, m_prevGdTypeIndex); });
    connect(cbHeadroomType, &QComboBox::activated, this, [this] {
        updateControls();
        // Motors and drums are refilled here directly because getGdParams does nothing while the
        // form is not ready for the chain.
        runRules([this](gd::FormEditor& form) { gd::fillMotors(form, *m_catalogue); }, gd::ChainFault);
        fillDrumList();
        getGdParams();
    });
    connect(cbPanel, &QComboBox::activated, this, [this] {
        updateControls();
        runRules(
            [this](gd::FormEditor& form) {
                // Both rules share one editor, colours first, so the structures are chosen on the
                // form as the colours left it.
                gd::fillPanelColors(form, *m_catalogue);
                gd::fillPanelStructures(form, *m_catalogue);
            },
            gd::ChainFault);
        getGdParams();
    });
    connect(cbPanelColor, &QComboBox::activated, this, [this] {
        updateControls();
        runRules([this](gd::FormEditor& form) { gd::fillPanelStructures(form, *m_catalogue); },
                 gd::ChainFault);
        getGdParams();
    });
    connect(cbPanelStructure, &QComboBox::activated, this, &TfrmGd::getGdParams);
    for (QComboBox* box : {cbControlType, cbSpringType}) {
        connect(box, &QComboBox::activated, this, [this] {
            updateControls();
            runRules([this](gd::FormEditor& form) { gd::fillHeadroomTypes(form, *m_catalogue); },
                     gd::ChainFault);
            chainRedrawsPreview();
        });
    }
    const auto pitchChanged = [this] {
        // A box emptied in the middle of typing is no angle yet; the lists wait for the next key.
        if (cbPitch->currentText().isEmpty())
            return;
        updateControls();
        runRules([this](gd::FormEditor& form) { gd::fillHeadroomTypes(form, *m_catalogue); }, gd::ChainFault);
        fillDrumList();
    };
    // An editable list needs both signals: activated for a picked entry and textEdited for a typed
    // angle.
    connect(cbPitch, &QComboBox::activated, this, pitchChanged);
    connect(cbPitch->lineEdit(), &QLineEdit::textEdited, this, pitchChanged);
    connect(edtHL, &QLineEdit::textChanged, this, [this] {
        // Read before the rule runs, because the rule fills the box again and the fact would be
        // lost.
        const bool emptied = edtHL->text().isEmpty();
        runRules([](gd::FormEditor& form) { gd::hlChanged(form); }, gd::ChainFault);
        // The 0 put back into an emptied box is selected: the next key replaces it.
        if (emptied)
            edtHL->selectAll();
        updateControls();
        fillDrumList();
    });
    connect(cbSpring, &QComboBox::activated, this, &TfrmGd::springEntryChosen);
    for (QComboBox* box : {cbTorsionSpringType, cbSpringsQuantity}) {
        connect(box, &QComboBox::activated, this, [this, box] {
            // The spring in cbSpring was chosen for the old class or number, so it is dropped as a
            // choice and cleared from the list, while the new value is marked as set by hand.
            userChose(box);
            forgetChoice(cbSpring);
            const QSignalBlocker block(cbSpring);
            cbSpring->clear();
            cbSpring->setEditText(QString());
        });
    }
    connect(cbMotor, &QComboBox::activated, this, &TfrmGd::motorChosen);
    for (QComboBox* box : {cbTopProfile, cbBottomProfile, cbBottomSeal})
        connect(box, &QComboBox::activated, this, [this, box] { userChose(box); });
    // A new Quelmo door's C-profile is ticked by default until the user sets it himself.
    connect(cbxCprofile, &QCheckBox::clicked, this, [this] { userChose(cbxCprofile); });
    for (QLineEdit* box : {edtPanelDiscount, edtMotorDiscount, edtDiscountAdd})
        connect(box, &QLineEdit::textEdited, this, [this, box] { userChose(box); });

    connect(cbxPassdoor, &QCheckBox::clicked, this, [this] {
        // The pass door's bottom profile, while it lasts.
        m_choices.setByHand.removeAll(cbBottomProfile->objectName());
        updateControls();
        // Runs after updateControls, which may have just given these lists their entries; a list
        // that is still empty stays blank.
        for (QComboBox* box : {cbPassdoorType, cbPassdoorSide}) {
            if (box->currentText().isEmpty() && box->count() > 0)
                calculators::setComboText(box, box->itemText(0));
        }
        runRules([this](gd::FormEditor& form) { gd::fillHeadroomTypes(form, *m_catalogue); }, gd::ChainFault);
        // The pass door rearranges the panels; its bottom profile changes the height they cover,
        // so the set and its cut are chosen and checked again at once, as the chain would.
        runPanelStep([this] { getPanelArrangement(); });
        chainSelectsPanelSet();
        updateControls(); // on the new places, and the pass door's lines after the check's
        fillDrumList();
        chainRedrawsPreview();
    });
    const auto oneIfEmpty = [](QLineEdit* box) {
        // A quantity already entered is kept, so ticking the box off and on again does not reset
        // it to 1.
        if (box->text().isEmpty()) {
            const QSignalBlocker block(box);
            box->setText(QStringLiteral("1"));
        }
    };
    // A ticked window or grill box starts with one of them; unticked it offers none.
    connect(cbxWindow, &QCheckBox::clicked, this, [this, oneIfEmpty] {
        updateControls();
        if (!cbxWindow->isChecked())
            return;
        if (cbWindowType->currentText().isEmpty() && cbWindowType->count() > 0)
            calculators::setComboText(cbWindowType, cbWindowType->itemText(0));
        oneIfEmpty(edtWindowQuantity);
    });
    connect(cbWindowType, &QComboBox::activated, this, [this, oneIfEmpty] { oneIfEmpty(edtWindowQuantity); });
    connect(cbxVentilationGrill, &QCheckBox::clicked, this, [this, oneIfEmpty] {
        updateControls();
        if (cbxVentilationGrill->isChecked())
            oneIfEmpty(edtVentilationGrillQuantity);
    });
    connect(cbxAlumSection, &QCheckBox::clicked, this, [this] {
        // Without the sections their heights are no longer worth a warning.
        if (!cbxAlumSection->isChecked())
            lblAlumSectionWarning->clear();
        updateControls();
        chainRedrawsPreview();
    });
    // A panel's kind changes the panoramic sections' warning at once.
    for (QComboBox* kind : cbPanelTypes)
        connect(kind, &QComboBox::activated, this, &TfrmGd::updateControls);
    // These ticks change only what depends on them, so they run the control rules and not the
    // whole chain.
    for (QCheckBox* box :
         {cbxStruts, cbxWinch, cbxLock, cbxSpringBumper, cbxReinforcedTorsionSprings, cbxAngleBrackets,
          cbxTopBottomProfileColor, cbxPassdoorProfileColor, cbxAlumSectionColor})
        connect(box, &QCheckBox::clicked, this, &TfrmGd::updateControls);
}

// Collected afresh for each run, so the rules see the mode, motor flag and choices as they stand
// at that moment.
gd::ControlInputs TfrmGd::controlInputs() const {
    gd::ControlInputs inputs;
    inputs.mode = m_mode;
    inputs.motorNeedsLongShaft = m_motorNeedsLongShaft;
    inputs.user = m_choices;
    return inputs;
}

// The single way from the window to the rules and back: the form is read, the rules work on that
// state and note their changes, and these are then shown together. Returns false when a rule
// throws a standard exception; exceptions of other types pass through to the caller.
bool TfrmGd::runRules(const std::function<void(gd::FormEditor&)>& rules, const QString& fault) {
    gd::GdFormState state = readState();
    gd::FormChanges changes;
    gd::FormEditor form(state, changes);
    // Has to come before the rules run, as they are to respect what the user chose.
    form.keepUserChoices(m_choices);
    bool done = true;
    try {
        rules(form);
    } catch (const std::exception& error) {
        // The technical message goes to the error stream; the user sees the general fault line
        // passed in by the caller.
        std::cerr << "garage-door window: " << error.what() << '\n';
        done = false;
    }
    // What the rules set before a failure stays shown.
    applyChanges(changes);
    // Added after the changes, so it follows any faults the rules reported themselves.
    if (!done)
        addFaults({fault});
    return done;
}

// Controls are found by object name; a name without a control in the window is skipped without an
// error. Some changes are also remembered in fields, since later steps need them.
void TfrmGd::applyChanges(const gd::FormChanges& changes) {
    for (const auto& [name, change] : changes.controls) {
        if (QWidget* control = findChild<QWidget*>(name))
            showChange(control, change);
        if (name == u"edtHL" && change.marked)
            m_hlOutOfRange = *change.marked;
        // A refill can move the chosen entry. If it went from index 2 to 0 and 2 were kept,
        // brandOrTypeChosen would compare with the wrong entry and take the same manufacturer for
        // a new one. The line for the door type below does the same.
        if (name == u"cbManufacturer" && change.items)
            m_prevManufacturerIndex = cbManufacturer->currentIndex();
        if (name == u"cbGdType" && change.items)
            m_prevGdTypeIndex = cbGdType->currentIndex();
    }
    addFaults(changes.faults);
}

// A line already on show is not added again, so repeated runs of the chain do not pile up the same
// fault. The comparison is with the lines present on entry.
void TfrmGd::addFaults(const QStringList& lines) {
    const QStringList shown = mmFaults->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!shown.contains(line))
            mmFaults->appendPlainText(line);
    }
}

void TfrmGd::updateControls() {
    runRules([this](gd::FormEditor& form) { gd::updateControls(form, *m_catalogue, controlInputs()); },
             gd::ChainFault);
}

// The full refresh, in a fixed order: lists, panel set, drums, picture. It does nothing while the
// form is not ready, and it stops after a failed list rule, so no panels are chosen from
// half-filled lists.
void TfrmGd::getGdParams() {
    if (!gd::chainMayRun(readState()))
        return;
    // Read from the registry on each run, so changed settings count from the next refresh on.
    const gd::DefaultDiscounts discounts{general("brevaskDiscount"), general("quelmoDiscount"),
                                         general("brevaskIndustrialDiscount"), general("gdAddDiscount"),
                                         general("motorDiscount")};
    if (!runRules(
            [&](gd::FormEditor& form) { gd::refreshLists(form, *m_catalogue, controlInputs(), discounts); },
            gd::ChainFault))
        return;
    chainSelectsPanelSet();
    // After the panel set: a heavier set must not keep a drum whose weight limit it exceeds.
    fillDrumList();
    chainRedrawsPreview();
}

void TfrmGd::fillDrumList() {
    // A drum found again takes back the line that said there was none.
    QStringList shown = mmFaults->toPlainText().split(QLatin1Char('\n'));
    // The text is written back only if a line was removed. Taking lines out can leave empty ones,
    // which are dropped first. The rule below may then report the fault anew.
    if (shown.removeIf(gd::isNoDrumFault) > 0) {
        shown.removeAll(QString());
        mmFaults->setPlainText(shown.join(QLatin1Char('\n')));
    }
    runRules([this](gd::FormEditor& form) { gd::fillDrumList(form, *m_catalogue); }, gd::ChainFault);
}

// The check works on the set just selected, so the two stay in this order within one panel step.
void TfrmGd::chainSelectsPanelSet() {
    runPanelStep([this] {
        selectPanelSet();
        checkPanelSet();
    });
}

void TfrmGd::chainRedrawsPreview() {
    // One repaint for all the chain changed, after it.
    if (m_previewTimer)
        m_previewTimer->start();
}

void TfrmGd::userChose(QWidget* control) {
    m_choices.choseByHand(control->objectName());
}

void TfrmGd::forgetChoice(QWidget* control) {
    m_choices.forget(control->objectName());
}

QString TfrmGd::listChoice(const QComboBox* list) const {
    return m_choices.listChoice(list->objectName());
}

// Finds the lists and ticks at whatever depth they sit, so it must run after they are all created;
// later ones would not be recorded. Texts are kept and not indexes, as a refilled list may hold
// the same entry elsewhere.
void TfrmGd::recordUserChoices() {
    for (QComboBox* list : findChildren<QComboBox*>()) {
        connect(list, &QComboBox::activated, this,
                [this, list] { m_choices.picked[list->objectName()] = list->currentText(); });
    }
    connect(cbPitch->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_choices.picked[cbPitch->objectName()] = text; });
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, this,
                [this, box] { m_choices.ticks[box->objectName()] = box->isChecked(); });
    for (QLineEdit* count : {edtWindowQuantity, edtVentilationGrillQuantity})
        connect(count, &QLineEdit::textEdited, this, [this, count] { userChose(count); });
}

void TfrmGd::brandOrTypeChosen(QComboBox* box, int& previousIndex) {
    // Texts are compared, not indexes. With -1 as the previous index the text is empty, so a first
    // choice counts as a change. Picking the same entry again keeps the user's choices but still
    // refreshes the window.
    if (box->currentText() != box->itemText(previousIndex)) {
        // Another brand or door type is a new door: its defaults apply again.
        m_mode = QStringLiteral("new");
        // A copy, because forget works on m_choices while the names are being walked through.
        QStringList defaulted = m_choices.setByHand;
        defaulted << cbTopProfile->objectName() << cbBottomSeal->objectName()
                  << cbTorsionSpringType->objectName();
        for (const QString& name : std::as_const(defaulted))
            m_choices.forget(name);
    }
    // Updated after the comparison above, which needs the old index, and before the chain.
    previousIndex = box->currentIndex();
    updateControls();
    getGdParams();
}

void TfrmGd::motorChosen() {
    const QString code = cbMotor->currentText();
    if (code.isEmpty())
        return;
    // The lookup changes nothing on the form; it runs here so that a catalogue error becomes a
    // fault line. In that case the flag keeps its former value.
    runRules(
        [&](gd::FormEditor&) {
            const std::optional<int> type = m_catalogue->motorType(code);
            // A motor without a known type gives an empty result, which does not equal 2, so the
            // flag becomes false.
            m_motorNeedsLongShaft = type == 2;
        },
        gd::ChainFault);
    // After the lookup, because controlInputs hands the new flag to the rules.
    updateControls();
}

void TfrmGd::springEntryChosen() {
    runRules(
        [this](gd::FormEditor& form) {
            gd::springChosen(form, cbSpring->currentText(), cbSpring->currentIndex());
        },
        gd::ChainFault);
    // The cycle class follows from the spring the user picked: it is his choice as well.
    userChose(cbTorsionSpringType);
    // Code has set this list, so no activated signal recorded the pick; it is noted by hand, with
    // the text that runRules has just shown.
    m_choices.picked[cbTorsionSpringType->objectName()] = cbTorsionSpringType->currentText();
    updateControls();
}

// Without calculated springs the former list and figures stay on show.
void TfrmGd::showSprings(const orders::ItemBuffers& item, const std::optional<gd::TorsionSprings>& springs) {
    if (!springs)
        return;
    // The draft gets the same choices as the list, so what is shown and what is kept agree.
    m_draft.springChoices = item.springChoices;
    calculators::setCombo(cbSpring, {item.springChoices, springs->selected});
    for (const auto& [box, text] : {std::pair{edtSpringTurns, springs->turnsText},
                                    std::pair{edtPanelsWeight, springs->panelsWeightText},
                                    std::pair{edtSpringCycles, springs->firstCycles}}) {
        // An empty result leaves the box's earlier figure in place.
        if (!text.isEmpty()) {
            const QSignalBlocker block(box);
            box->setText(text);
        }
    }
}
