// The garage-door window's panel set: choosing it (automatic, one-size or by hand), checking it
// and the handlers of the technical tab. The rules are in GdPanels; this part reads the window
// into a form state, runs them and puts the result back. The boxes react to the user's choice
// only (activated), never to being filled or set by code.
#include "garagedoors/window/GdOrder.h"

#include "calculators/ComboBoxes.h"
#include "garagedoors/GdLists.h"
#include "platform/win/Dialogs.h"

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
    for (QComboBox* place : cbPanels)
        connect(place, &QComboBox::activated, this, handler(&TfrmGd::panelPlaceChange));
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
            if (place >= selection.disableFrom)
                box->setEnabled(false);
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
}

void TfrmGd::showPanelCutColour() {
    // A negative cut: the panels do not reach the door's height.
    const bool negative = edtPanelCut->text().trimmed().startsWith(QLatin1Char('-'));
    edtPanelCut->setStyleSheet(negative ? QStringLiteral("background-color: red; color: white") : QString());
}

void TfrmGd::selectPanelSet() {
    gd::GdFormState s = readState();
    m_panelSelection.loadedManualSelection = m_loadedManualSelection;
    const gd::PanelSelection selection =
        gd::selectPanelSet(*m_catalogue, s, panelChoices(), m_panelSelection);
    showPanelSet(s, selection);
    if (selection.message)
        win::showWarning(*selection.message, this);
}

void TfrmGd::getPanelArrangement() {
    gd::GdFormState s = readState();
    gd::PanelSelection selection;
    selection.panelSet = m_panelSet;
    selection.remainder = m_panelSetRemainder;
    gd::getPanelArrangement(s, selection);
    showPanelSet(s, selection);
}

void TfrmGd::optimizePanelCodes() {
    gd::GdFormState s = readState();
    gd::PanelSelection selection;
    selection.panelSet = m_panelSet;
    selection.remainder = m_panelSetRemainder;
    gd::optimizePanelCodes(*m_catalogue, s, panelChoices(), selection);
    showPanelSet(s, selection);
}

void TfrmGd::checkPanelSet() {
    int firstEmpty = 0;
    for (int place = 1; place <= gd::PanelPlaces; ++place) {
        QComboBox* box = cbPanels.at(size_t(place - 1));
        if (!box->currentText().isEmpty())
            box->setEnabled(true);
        else if (firstEmpty == 0)
            firstEmpty = place;
    }
    if (cbPanels.front()->currentText().isEmpty()) {
        reportNoPanelSet();
        return;
    }
    if (cbxAlumSection->isChecked()) {
        for (int place = 2; place <= gd::PanelPlaces; ++place) {
            QComboBox* kind = cbPanelTypes.at(size_t(place - 2));
            const bool shown = cbPanels.at(size_t(place - 1))->isEnabled();
            kind->setVisible(shown);
            kind->setEnabled(shown);
        }
    }
    gd::GdFormState s = readState();
    const gd::PanelCheck check = gd::checkPanelSet(s, m_panelSetRemainder);
    if (check.placesCleared) {
        for (QComboBox* box : cbPanels) {
            const QSignalBlocker block(box);
            box->clear();
        }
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
    calculators::refill(cbBottomSeal,
                        gd::bottomSeals(cbManufacturer->currentText(), cbBottomProfile->currentText()));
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
    if (m_mode == u"new")
        m_panelSelection.manualProposalPending = ticked;
    else if (m_lastManualSelection && !ticked)
        m_mode = QStringLiteral("new");
    m_lastManualSelection = ticked;
    updateControls();
    selectPanelSet();
    drawPreview();
    checkPanelSet();
    if (cbxOneSizePanelSet->isChecked())
        cbxOneSizePanelSet->setChecked(false);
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
    const QString split = QStringLiteral("1038BL");
    {
        const QSignalBlocker block(cbBottomProfile);
        const int at = cbBottomProfile->findText(split, Qt::MatchExactly);
        cbBottomProfile->setCurrentIndex(at >= 0 ? at : 0);
    }
    // The profile the cut asked for is the user's choice: the pass-door rule leaves it.
    userChose(cbBottomProfile);
    calculators::refill(cbBottomSeal,
                        gd::bottomSeals(cbManufacturer->currentText(), cbBottomProfile->currentText()));
    selectPanelSet();
    drawPreview();
    checkPanelSet();
    const bool ticked = cbxBottomPanelCut->isChecked();
    edtBottomPanelCut->setEnabled(ticked);
    gd::GdFormState s = readState();
    gd::moveBottomPanelCut(s, ticked);
    setQuietly(edtBottomPanelCut, s.text(DoorSlot::BottomPanelCut));
    setQuietly(edtPanelCut, s.text(DoorSlot::PanelCut));
    showPanelCutColour();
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
    optimizePanelCodes();
}
