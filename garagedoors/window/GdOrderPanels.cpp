// The garage-door window's panel set: choosing it (automatic, one-size or by hand), checking it
// and the handlers of the technical tab. The rules are in GdPanels; this part reads the window
// into a form state, runs them and puts the result back. The boxes react to the user's choice
// only (activated), never to being filled or set by code.
#include "garagedoors/window/GdOrder.h"

#include "calculators/window/ComboBoxes.h"
#include "garagedoors/GdLists.h"
#include "platform/win/window/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <iostream>

namespace {

QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Selects the entry equal to text without running the box's handlers; none for an empty text.
void selectText(QComboBox* box, const QString& text) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
}

void setQuietly(QLineEdit* edit, const QString& text) {
    const QSignalBlocker block(edit);
    edit->setText(text);
}

const QStringList PanelHeights{QStringLiteral("500"), QStringLiteral("610")};

} // namespace

void TfrmGd::connectPanelHandlers() {
    // Every handler may change the panel set, and with it the leaf's weight: the drum list
    // follows, as it does after the lift type, the high lift and the pitch.
    const auto handler = [this](void (TfrmGd::*step)()) {
        return [this, step] {
            runPanelStep([this, step] { (this->*step)(); });
            fillDrumList();
        };
    };
    for (size_t n = 0; n < cbPanels.size(); ++n) {
        QComboBox* place = cbPanels.at(n);
        // By hand the pick stays over whatever set the door's size gives.
        connect(place, &QComboBox::activated, this, [this, n, place] {
            if (m_panelSelection.placesPicked)
                (*m_panelSelection.placesPicked)[int(n) + 1] = place->currentText();
        });
        connect(place, &QComboBox::activated, this, handler(&TfrmGd::panelPlaceChange));
    }
    connect(cbTopProfile, &QComboBox::activated, this, handler(&TfrmGd::cbTopProfileChange));
    connect(cbBottomProfile, &QComboBox::activated, this, handler(&TfrmGd::cbBottomProfileChange));
    connect(cbBottomSeal, &QComboBox::activated, this, handler(&TfrmGd::cbBottomSealChange));
    connect(cbxDefaultHiddenPart, &QCheckBox::clicked, this, handler(&TfrmGd::cbxDefaultHiddenPartClick));
    connect(edtHiddenPart, &QLineEdit::textChanged, this, handler(&TfrmGd::edtHiddenPartChange));
    connect(cbxManualSelection, &QCheckBox::clicked, this, handler(&TfrmGd::cbxManualSelectionClick));
    connect(cbxOneSizePanelSet, &QCheckBox::clicked, this, handler(&TfrmGd::cbxOneSizePanelSetClick));
    connect(cbxBottomPanelCut, &QCheckBox::clicked, this, handler(&TfrmGd::cbxBottomPanelCutClick));
    connect(edtBottomPanelCut, &QLineEdit::textChanged, this, handler(&TfrmGd::edtBottomPanelCutChange));
    connect(edtPanelCut, &QLineEdit::textChanged, this, &TfrmGd::showPanelCutColour);
    for (QLineEdit* box : {edtHiddenPart, edtBottomPanelCut})
        connect(box, &QLineEdit::textEdited, this, [this, box] { userChose(box); });
    connect(cbxOptimizePanelSet, &QCheckBox::clicked, this, handler(&TfrmGd::cbxOptimizePanelSetClick));
}

void TfrmGd::runPanelStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        std::cerr << "garage-door panel set: " << error.what() << '\n';
        mmFaults->appendPlainText(gd::PanelSetFault);
    }
}

gd::PanelChoices TfrmGd::panelChoices() const {
    return {itemsOf(cbTopProfile), itemsOf(cbBottomProfile), itemsOf(cbBottomSeal)};
}

void TfrmGd::showPanelSet(const gd::GdFormState& s, const gd::PanelSelection& selection) {
    m_panelSet = selection.panelSet;
    m_panelSetRemainder = selection.remainder;
    for (int place = 1; place <= gd::PanelPlaces; ++place) {
        QComboBox* box = cbPanels.at(size_t(place - 1));
        if (selection.placesWritten) {
            const QSignalBlocker block(box);
            box->clear();
            box->addItems(PanelHeights);
        }
        selectText(box, s.text(gd::panelPlaceSlot(place)));
    }
    selectText(cbTopProfile, s.text(DoorSlot::TopProfile));
    selectText(cbBottomProfile, s.text(DoorSlot::BottomProfile));
    selectText(cbBottomSeal, s.text(DoorSlot::BottomSeal));
    setQuietly(edtHiddenPart, s.text(DoorSlot::HiddenPart));
    setQuietly(edtBottomPanelCut, s.text(DoorSlot::BottomPanelCut));
    setQuietly(edtPanelCut, s.text(DoorSlot::PanelCut));
    showPanelCutColour();
    panelPlacesChanged();
}

void TfrmGd::panelPlacesChanged() {
    // The places of the set and the one below it are open, whatever set they held before.
    int lastFilled = 0;
    for (int place = 1; place <= gd::PanelPlaces; ++place) {
        if (!cbPanels.at(size_t(place - 1))->currentText().isEmpty())
            lastFilled = place;
    }
    for (int place = 1; place <= gd::PanelPlaces; ++place)
        cbPanels.at(size_t(place - 1))->setEnabled(place <= lastFilled + 1);
    runRules([this](gd::FormEditor& form) { gd::showPanoramicSections(form, m_choices); }, gd::PanelSetFault);
}

void TfrmGd::showPanelCutColour() {
    // A negative cut: the panels do not reach the door's height.
    const bool negative = edtPanelCut->text().trimmed().startsWith(QLatin1Char('-'));
    edtPanelCut->setStyleSheet(negative ? QStringLiteral("background-color: red; color: white") : QString());
}

gd::GdFormState TfrmGd::panelSelectionInputs() const {
    // What the last selection wrote for itself (a split set's profile and bottom cut, a cut
    // moved to the bottom panel, a default hidden part) is no input of the next one: only what
    // the user typed or picked, or the rules give for the door, is.
    gd::GdFormState s = readState();
    const auto typed = [this](const QWidget* box) { return m_choices.setByHand.contains(box->objectName()); };
    const QString pickedProfile = listChoice(cbBottomProfile);
    if (!typed(cbBottomProfile) && (s.doorType() == gd::GarageDoor || s.isIndustrial()))
        s.setText(DoorSlot::BottomProfile, gd::ruleBottomProfile(s, pickedProfile));
    else if (typed(cbBottomProfile) && !pickedProfile.isEmpty())
        s.setText(DoorSlot::BottomProfile, pickedProfile);
    if (!s.ticked(DoorSlot::BottomPanelCutTicked) || !typed(edtBottomPanelCut))
        s.setText(DoorSlot::BottomPanelCut, QStringLiteral("0"));
    // The optimiser picks the top profile and seal each time from the door's own.
    if (s.ticked(DoorSlot::OptimizePanelSet) && m_mode == u"new") {
        if (listChoice(cbTopProfile).isEmpty())
            s.setText(DoorSlot::TopProfile, gd::newItemTopProfile(s));
        if (listChoice(cbBottomSeal).isEmpty())
            s.setText(DoorSlot::BottomSeal, gd::newItemBottomSeal(s.brand()));
    }
    if (!typed(edtHiddenPart))
        s.setText(DoorSlot::HiddenPart, QString::number(gd::defaultHiddenPart(s.text(DoorSlot::TopProfile))));
    return s;
}

void TfrmGd::selectPanelSet() {
    // The seals follow a bottom profile the selection changed (a split set's); a seal the user
    // picked that the profile offers again takes part in one more selection.
    for (int round = 0; round < 2; ++round) {
        const QString profile = cbBottomProfile->currentText();
        gd::GdFormState s = panelSelectionInputs();
        m_panelSelection.loadedManualSelection = m_loadedManualSelection;
        // By hand a new door starts from the proposal, another from its automatic set.
        if (m_panelSelection.placesPicked)
            m_panelSelection.manualProposalPending = m_mode == u"new";
        const gd::PanelSelection selection =
            gd::selectPanelSet(*m_catalogue, s, panelChoices(), m_panelSelection);
        // A ticked bottom-panel cut takes what the top panel may not lose, unless the user typed it.
        if (s.ticked(DoorSlot::BottomPanelCutTicked) && !s.text(DoorSlot::Panel1).isEmpty())
            gd::moveBottomPanelCut(s, true);
        showPanelSet(s, selection);
        if (selection.message)
            win::showWarning(*selection.message, this);
        if (cbBottomProfile->currentText() == profile)
            return;
        const QString seal = cbBottomSeal->currentText();
        runRules([this](gd::FormEditor& form) { gd::fillBottomSeals(form, controlInputs()); },
                 gd::PanelSetFault);
        if (cbBottomSeal->currentText() == seal)
            return;
    }
}

void TfrmGd::getPanelArrangement() {
    gd::GdFormState s = readState();
    gd::PanelSelection selection;
    selection.panelSet = m_panelSet;
    selection.remainder = m_panelSetRemainder;
    gd::getPanelArrangement(s, selection);
    showPanelSet(s, selection);
}

void TfrmGd::checkPanelSet() {
    panelPlacesChanged();
    if (cbPanels.front()->currentText().isEmpty()) {
        reportNoPanelSet();
        return;
    }
    gd::GdFormState s = readState();
    const gd::PanelCheck check = gd::checkPanelSet(s, m_panelSetRemainder);
    if (check.placesCleared) {
        for (QComboBox* box : cbPanels) {
            const QSignalBlocker block(box);
            box->clear();
        }
        panelPlacesChanged();
    }
    if (check.clearFaults)
        mmFaults->clear();
    for (const QString& line : check.faults) {
        // A dealer's list is not emptied first: the summary line is shown once.
        if (check.clearFaults || !mmFaults->toPlainText().split(QLatin1Char('\n')).contains(line))
            mmFaults->appendPlainText(line);
    }
}

void TfrmGd::reportNoPanelSet() {
    // Only the automatic selection leaves the places empty; by hand the user empties them.
    if (cbxManualSelection->isChecked() || m_loadedManualSelection)
        return;
    const gd::GdFormState s = readState();
    if (!gd::chainMayRun(s) || s.text(DoorSlot::Panel).isEmpty())
        return;
    if (m_supplier)
        mmFaults->clear();
    addFaults({gd::noPanelSetFault(s)});
}

void TfrmGd::panelPlaceChange() {
    updateControls();
    // Places are the user's only with manual selection: otherwise the automatic set comes back.
    selectPanelSet();
    drawPreview();
    checkPanelSet();
}

void TfrmGd::cbTopProfileChange() {
    if (cbxDefaultHiddenPart->isChecked())
        setQuietly(edtHiddenPart, QString::number(gd::defaultHiddenPart(cbTopProfile->currentText())));
    selectPanelSet();
    drawPreview();
    checkPanelSet();
}

void TfrmGd::cbBottomProfileChange() {
    runRules([this](gd::FormEditor& form) { gd::fillBottomSeals(form, controlInputs()); }, gd::PanelSetFault);
    selectPanelSet();
    drawPreview();
    checkPanelSet();
}

void TfrmGd::cbBottomSealChange() {
    selectPanelSet();
    drawPreview();
    checkPanelSet();
}

void TfrmGd::cbxDefaultHiddenPartClick() {
    forgetChoice(edtHiddenPart); // the box starts from the top profile's default
    edtHiddenPart->setEnabled(!cbxDefaultHiddenPart->isChecked());
    selectPanelSet();
    drawPreview();
}

void TfrmGd::edtHiddenPartChange() {
    if (edtHiddenPart->text().isEmpty() || m_mode == u"copy")
        return;
    if (!m_loadedManualSelection)
        selectPanelSet();
    drawPreview();
    checkPanelSet();
}

void TfrmGd::cbxManualSelectionClick() {
    const bool ticked = cbxManualSelection->isChecked();
    if (m_mode != u"new" && m_lastManualSelection && !ticked)
        m_mode = QStringLiteral("new");
    m_lastManualSelection = ticked;
    // Picking by hand starts afresh from the set the door gets now.
    m_panelSelection.placesPicked.emplace();
    // Before the selection, which must not start from a one-size set the box no longer asks for.
    if (cbxOneSizePanelSet->isChecked())
        cbxOneSizePanelSet->setChecked(false);
    updateControls();
    selectPanelSet();
    drawPreview();
    checkPanelSet();
}

void TfrmGd::cbxOneSizePanelSetClick() {
    if (!cbxOneSizePanelSet->isChecked() && !cbxBottomPanelCut->isChecked()) {
        setQuietly(edtPanelCut, QStringLiteral("0"));
        setQuietly(edtBottomPanelCut, QStringLiteral("0"));
    }
    selectPanelSet();
    drawPreview();
    checkPanelSet();
}

void TfrmGd::cbxBottomPanelCutClick() {
    // The cut takes the split bottom profile, and leaves it again: the dependent rules set the
    // profile for the cut as they do for the pass door.
    m_choices.setByHand.removeAll(cbBottomProfile->objectName());
    updateControls();
    runRules([this](gd::FormEditor& form) { gd::fillBottomSeals(form, controlInputs()); }, gd::PanelSetFault);
    // The selection moves the cut to the bottom panel while the box is ticked, and back when not.
    forgetChoice(edtBottomPanelCut);
    edtBottomPanelCut->setEnabled(cbxBottomPanelCut->isChecked());
    selectPanelSet();
    drawPreview();
    checkPanelSet();
}

void TfrmGd::edtBottomPanelCutChange() {
    const QString text = edtBottomPanelCut->text();
    if (text.isEmpty())
        setQuietly(edtBottomPanelCut, QStringLiteral("0"));
    else if (text.startsWith(QLatin1Char('-')))
        setQuietly(edtBottomPanelCut, text.mid(1));
    if (cbxBottomPanelCut->isChecked() && edtBottomPanelCut->isEnabled()) {
        selectPanelSet();
        checkPanelSet();
    }
    drawPreview();
}

void TfrmGd::cbxOptimizePanelSetClick() {
    // The selection by hand optimises while the box is ticked: unticked, the door's own profile,
    // seal and panels come back.
    selectPanelSet();
    drawPreview();
    checkPanelSet();
}
