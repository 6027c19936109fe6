/*
 * The roller-shutter calculator window, built around one round trip: readState copies the controls
 * into a RollState, the selection chain or the opening calculation works on that copy, and
 * applyState writes it back. The user's own picks are kept apart in m_choices, which handlers
 * update before they start the chain, because the controls also show values the chain filled in.
 * Writing back must not look like user input, or each run would start another. Loading a stored
 * item happens at the first show, not in the constructor. OK checks the state, costs it, saves the
 * controls into the resulting draft and hands that over.
 */
#include "rollers/window/RollOrder.h"

#include "calculators/RollerSlots.h"
#include "calculators/window/CalculatorSteps.h"
#include "calculators/window/ComboBoxes.h"
#include "calculators/window/SlotTable.h"
#include "orders/CalculatorRegistry.h"
#include "platform/win/Formats.h"
#include "platform/win/window/Dialogs.h"
#include "rollers/RollCatalogueCache.h"
#include "rollers/RollCatalogueDb.h"
#include "rollers/RollCost.h"
#include "rollers/RollSelection.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <exception>
#include <iostream>

using namespace roll;

namespace {

const QString Caption = QStringLiteral("Прорахунок захисних ролетів");
// Dynamic property on a combo box: true while it holds typed text that its handler has not yet
// seen.
const char* const TypedProperty = "typedByUser";

// The item's form-detail slots by control.
const calculators::SlotControl FormDetailSlots[] = {
    {RollerSlot::Width, "edtWidth"},
    {RollerSlot::Height, "edtHeight"},
    {RollerSlot::Quantity, "edtQuantity"},
    {RollerSlot::Slat, "cbSlat"},
    {RollerSlot::SlatColor, "cbSlatColor"},
    {RollerSlot::BoxColor, "cbBoxColor"},
    {RollerSlot::Perforation, "cbPerforation"},
    {RollerSlot::ControlType, "cbControlType"},
    {RollerSlot::ControlSide, "cbSideCT"},
    {RollerSlot::Lock, "cbLock"},
    {RollerSlot::ManualControl, "cbManualControl"},
    {RollerSlot::CardanTransmission, "cbCardanTransmission"},
    {RollerSlot::Cassette, "cbCassette"},
    {RollerSlot::Motor, "cbMotor"},
    {RollerSlot::Switch, "cbSwitch"},
    {RollerSlot::RemoteQuantity, "edtRCQuantity"},
    {RollerSlot::CardanSide, "cbCardanSide"},
    {RollerSlot::Reserve1, "cbxRes1"},
    {RollerSlot::Reserve2, "cbxRes2"},
    {RollerSlot::Corner, "cbCorner"},
    {RollerSlot::GuideType, "cbGuideType"},
    {RollerSlot::Guide, "cbGuide"},
    {RollerSlot::Shaft, "cbShaft"},
    {RollerSlot::Box, "cbBox"},
    {RollerSlot::BottomSlat, "cbBottomSlat"},
    {RollerSlot::Moment, "edtMoment"},
    {RollerSlot::RollWeight, "edtRollWeight"},
    {RollerSlot::ManualOverride, "cbxManualOverride"},
    {RollerSlot::OpeningDimensions, "lblOpeningDimentions"},
    {RollerSlot::CassetteColor, "cbCassetteColor"},
    {RollerSlot::LockSlatTicked, "cbxLockSlat"},
    {RollerSlot::LockSlat, "cbLockSlat"},
    {RollerSlot::ControlUnit, "cbControlUnit"},
    {RollerSlot::RemoteControl, "cbRemoteControl"},
    {RollerSlot::Handle, "cbxHandle"},
    {RollerSlot::GuideWithSlide, "cbxGuideWithSlide"},
    {RollerSlot::RollDimensions, "rbRollDimentions"},
    {RollerSlot::OpeningDimensionsChosen, "rbOpeningDimentions"},
    {RollerSlot::AddBox, "cbxAddbox"},
    {RollerSlot::AddGuides, "cbxAddGuides"},
    {RollerSlot::AddBottomSlat, "cbxAddBottomSlat"},
};

// The switches of the bill of materials from the user's settings.
BomSwitches readBomSwitches() {
    // Only the exact text "1" switches an option on; an empty or different value counts as off.
    const auto on = [](const char* name) {
        return ReadRegString(GeneralKey, QString::fromLatin1(name)) == u"1";
    };
    return {on("calcGuideSeal"), on("calcBSSealAL"), on("calcBSSealMotor")};
}

using calculators::comboState;
using calculators::setCombo;
using calculators::setComboText;

// Signals are blocked because textChanged of the width and height starts the chain, which would
// write back and start it again. Equal text is left alone, since setText would move the cursor to
// the end while the user is typing.
void setEditText(QLineEdit* edit, const QString& text) {
    const QSignalBlocker block(edit);
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

// The order matters: the controls must exist before captions are fitted and handlers connected,
// and the default state gives them their starting look. The chain does not run here; it waits for
// formShow, which knows whether an item has to be loaded first.
TfrmRoll::TfrmRoll(QWidget* owner, const orders::OrderItemLink& link)
    : QWidget(owner), m_link(link), m_draft(link.startDraft()),
      m_catalogue(std::make_unique<RollCatalogueCache>(std::make_unique<RollCatalogueDb>(dm->q1, dm->q4),
                                                       std::make_unique<RollKitsDb>(dm->q1))),
      m_supplier(IsSupplierFirm()), m_mode(link.mode()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmRoll"));
    setWindowTitle(Caption);
    resize(834, 561);
    setMinimumSize(834, 561);
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    createControls();
    calculators::fitCaptions(this);
    connectHandlers();
    applyState(RollState{});
}

TfrmRoll::~TfrmRoll() = default;

// Calls the handler for a pick from the list, or for typed text once editing ends. Both activated
// and textEdited come from the user only, so values set by applyState never reach the handler. The
// combo must already be editable, as lineEdit() is null otherwise.
void TfrmRoll::onUserChoice(QComboBox* combo, const std::function<void()>& handler) {
    connect(combo, &QComboBox::activated, this, [combo, handler] {
        // A pick replaces whatever was typed before it. Without this reset, leaving the field
        // afterwards would run the handler a second time for the same choice.
        combo->setProperty(TypedProperty, false);
        handler();
    });
    connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
            [combo] { combo->setProperty(TypedProperty, true); });
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [combo, handler] {
        // editingFinished also comes when the user merely leaves the field; without typed text
        // that is no choice, and a value filled in by the chain must not become one.
        if (!combo->property(TypedProperty).toBool())
            return;
        // Reset before the handler runs, so that a further editingFinished, such as Enter followed
        // by leaving the field, finds nothing left to do.
        combo->setProperty(TypedProperty, false);
        handler();
    });
}

// The choice is stored first, because selectComponents copies m_choices into the state it hands to
// the chain.
void TfrmRoll::keepsChoice(QComboBox* combo, QString RollChoices::*choice) {
    onUserChoice(combo, [this, combo, choice] {
        m_choices.*choice = combo->currentText();
        selectComponents();
    });
}

// The optional stays empty until the user ticks or unticks the box, so the chain can tell
// "unticked by the user" from "never touched"; the handle of a new item relies on that difference.
void TfrmRoll::keepsChoice(QCheckBox* box, std::optional<bool> RollChoices::*choice) {
    // Ticks set by the window itself are set quietly: only the user's (or a restore's) reach here.
    connect(box, &QCheckBox::toggled, this, [this, choice](bool ticked) {
        m_choices.*choice = ticked;
        selectComponents();
    });
}

// Pairs each list with the field that keeps its choice. connectHandlers and loadFormDetails both
// walk this table, so a list entered here is remembered when picked and counted as chosen when an
// item is loaded. Lists with a handler of their own are connected separately.
std::vector<std::pair<QComboBox*, QString RollChoices::*>> TfrmRoll::choiceLists() const {
    return {
        {cbSlat, &RollChoices::slat},         {cbSlatColor, &RollChoices::slatColor},
        {cbShaft, &RollChoices::shaft},       {cbBox, &RollChoices::box},
        {cbBoxColor, &RollChoices::boxColor}, {cbGuide, &RollChoices::guide},
        {cbLock, &RollChoices::lock},         {cbCardanTransmission, &RollChoices::cardanTransmission},
        {cbCorner, &RollChoices::corner},     {cbGuideType, &RollChoices::guideType},
        {cbMotor, &RollChoices::motor},       {cbControlUnit, &RollChoices::controlUnit},
        {cbSwitch, &RollChoices::switches},   {cbRemoteControl, &RollChoices::remoteControl},
        {cbSideCT, &RollChoices::sideCT},     {cbCardanSide, &RollChoices::cardanSide},
        {cbLockSlat, &RollChoices::lockSlat}, {cbCassetteColor, &RollChoices::cassetteColor},
        {cbCassette, &RollChoices::cassette},
    };
}

// The same pairing for the tick boxes, used in the same two places.
std::vector<std::pair<QCheckBox*, std::optional<bool> RollChoices::*>> TfrmRoll::choiceTicks() const {
    return {
        {cbxGuideWithSlide, &RollChoices::guideWithSlide},
        {cbxHandle, &RollChoices::handle},
        {cbxLockSlat, &RollChoices::lockSlatTicked},
        {cbxManualOverride, &RollChoices::manualOverride},
        {cbxAddbox, &RollChoices::addBox},
        {cbxAddGuides, &RollChoices::addGuides},
        {cbxAddBottomSlat, &RollChoices::addBottomSlat},
    };
}

void TfrmRoll::connectHandlers() {
    // textChanged runs the chain at every keystroke in the width or height. The quantity has no
    // handler here: changing it alone starts nothing, and it is read with the next readState.
    connect(edtWidth, &QLineEdit::textChanged, this, &TfrmRoll::selectComponents);
    connect(edtHeight, &QLineEdit::textChanged, this, &TfrmRoll::edtHeightChange);
    connect(edtRCQuantity, &QLineEdit::textChanged, this, &TfrmRoll::edtRCQuantityChange);
    for (QLineEdit* edit : {edtWidth, edtHeight, edtQuantity})
        calculators::installSizeFilter(edit);

    onUserChoice(cbControlType, [this] { cbControlTypeChange(); });
    onUserChoice(cbManualControl, [this] { cbManualControlChange(); });
    onUserChoice(cbBottomSlat, [this] { selectComponents(); }); // its only entry: redraws the sketch
    for (const auto& [combo, choice] : choiceLists())
        keepsChoice(combo, choice);
    for (const auto& [box, choice] : choiceTicks())
        keepsChoice(box, choice);
    // Switching between the two radio buttons toggles both, one off and one on. Reacting only to
    // the one that is switched on runs the chain once per switch.
    connect(rbRollDimentions, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            selectComponents();
    });
    connect(rbOpeningDimentions, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            selectComponents();
    });
    connect(bbCalcRollDimentions, &QPushButton::clicked, this, &TfrmRoll::bbCalcRollDimentionsClick);
    connect(bbOk, &QPushButton::clicked, this, &TfrmRoll::bbOkClick);
    connect(bbClose, &QPushButton::clicked, this, &TfrmRoll::bbCloseClick);
}

void TfrmRoll::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show event can come again, for instance after the window was hidden. Placing and loading a
    // second time would overwrite what the user has entered since.
    if (m_shown)
        return;
    m_shown = true;
    // Resizable, but never lower than 600 or higher than 608 with its frame, nor narrower than 850.
    calculators::placeCalculator(this, QSize(850, 600), QSize(QWIDGETSIZE_MAX, 608));
    formShow();
}

// A new item runs the chain on the starting inputs; a stored one is loaded first, so the chain
// sees all its inputs together. The mode has to be tested before loading, because loadFormDetails
// empties it except for "view". With a mode outside these four nothing is loaded or run.
void TfrmRoll::formShow() {
    edtWidth->setFocus();
    if (m_mode == u"new") {
        selectComponents();
    } else if (m_mode == u"edit" || m_mode == u"view") {
        loadFormDetails(m_draft);
        selectComponents();
    } else if (m_mode == u"copy") {
        loadFormDetails(m_draft);
        // A copy chooses its shaft and box afresh.
        m_choices.shaft.clear();
        // Clearing the choices is enough although both lists still show the stored texts: the
        // chain drops what was shown and works from the inputs and choices.
        m_choices.box.clear();
        selectComponents();
    }
}

// Takes a snapshot of the window; changing it has no effect on the controls until applyState. What
// no control can tell, such as the user's choices, the mode and the control families, comes from
// the members.
RollState TfrmRoll::readState() const {
    RollState s;
    s.width = edtWidth->text();
    s.height = edtHeight->text();
    s.quantity = edtQuantity->text();
    s.slat = comboState(cbSlat);
    s.slatColor = comboState(cbSlatColor);
    s.shaft = comboState(cbShaft);
    s.bottomSlat = comboState(cbBottomSlat);
    s.box = comboState(cbBox);
    s.boxColor = comboState(cbBoxColor);
    s.guide = comboState(cbGuide);
    s.manualControl = comboState(cbManualControl);
    s.lock = comboState(cbLock);
    s.cardanTransmission = comboState(cbCardanTransmission);
    s.corner = comboState(cbCorner);
    s.guideType = comboState(cbGuideType);
    s.motor = comboState(cbMotor);
    s.controlUnit = comboState(cbControlUnit);
    s.switches = comboState(cbSwitch);
    s.remoteControl = comboState(cbRemoteControl);
    s.controlType = cbControlType->currentText();
    s.sideCT = cbSideCT->currentText();
    s.cardanSide = cbCardanSide->currentText();
    s.lockSlat = cbLockSlat->currentText();
    s.cassetteColor = cbCassetteColor->currentText();
    s.cassette = cbCassette->currentText();
    s.rcQuantity = edtRCQuantity->text();
    s.guideWithSlide = cbxGuideWithSlide->isChecked();
    s.handle = cbxHandle->isChecked();
    s.lockSlatTicked = cbxLockSlat->isChecked();
    s.manualOverride = cbxManualOverride->isChecked();
    s.rollDimensions = rbRollDimentions->isChecked();
    s.addBox = cbxAddbox->isChecked();
    s.addGuides = cbxAddGuides->isChecked();
    s.addBottomSlat = cbxAddBottomSlat->isChecked();
    s.openingDimensions = lblOpeningDimentions->text();
    s.choices = m_choices;
    // False for a loaded item whatever its mode was, since loading leaves either "view" or an
    // empty mode.
    s.newItem = m_mode == u"new";
    s.families = m_families;
    s.momentText = edtMoment->text();
    s.weightText = edtRollWeight->text();
    // Skipping empty parts turns an empty memo into an empty list instead of a list with one blank
    // fault.
    s.faults = mmFaults->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return s;
}

// The counterpart of readState: a field added to one usually needs its line in the other, or the
// next round trip loses it. Edits and ticks are written with their signals held back, and the
// combo handlers listen to user signals only, so no chain run starts while the window is half
// updated.
void TfrmRoll::applyState(const RollState& s) {
    setEditText(edtWidth, s.width);
    setEditText(edtHeight, s.height);
    setEditText(edtQuantity, s.quantity);
    setCombo(cbSlat, s.slat);
    setCombo(cbSlatColor, s.slatColor);
    setCombo(cbShaft, s.shaft);
    setCombo(cbBottomSlat, s.bottomSlat);
    setCombo(cbBox, s.box);
    setCombo(cbBoxColor, s.boxColor);
    setCombo(cbGuide, s.guide);
    setCombo(cbManualControl, s.manualControl);
    setCombo(cbLock, s.lock);
    setCombo(cbCardanTransmission, s.cardanTransmission);
    setCombo(cbCorner, s.corner);
    setCombo(cbGuideType, s.guideType);
    setCombo(cbMotor, s.motor);
    setCombo(cbControlUnit, s.controlUnit);
    setCombo(cbSwitch, s.switches);
    setCombo(cbRemoteControl, s.remoteControl);
    setComboText(cbControlType, s.controlType);
    setComboText(cbSideCT, s.sideCT);
    setComboText(cbCardanSide, s.cardanSide);
    setComboText(cbLockSlat, s.lockSlat);
    setComboText(cbCassetteColor, s.cassetteColor);
    setComboText(cbCassette, s.cassette);
    setEditText(edtRCQuantity, s.rcQuantity);
    calculators::setTickedQuietly(cbxGuideWithSlide, s.guideWithSlide);
    calculators::setTickedQuietly(cbxHandle, s.handle);
    calculators::setTickedQuietly(cbxLockSlat, s.lockSlatTicked);
    calculators::setTickedQuietly(cbxManualOverride, s.manualOverride);
    // Only the chosen button is set; as radio buttons exclude each other, the other one goes off
    // by itself, and its handler ignores being switched off.
    calculators::setTickedQuietly(
        s.rollDimensions ? static_cast<QAbstractButton*>(rbRollDimentions) : rbOpeningDimentions, true);
    calculators::setTickedQuietly(cbxAddbox, s.addBox);
    calculators::setTickedQuietly(cbxAddGuides, s.addGuides);
    calculators::setTickedQuietly(cbxAddBottomSlat, s.addBottomSlat);
    lblOpeningDimentions->setText(s.openingDimensions);
    setEditText(edtMoment, s.momentText);
    setEditText(edtRollWeight, s.weightText);
    // Rewritten only when the lines differ, because setPlainText resets the memo's cursor and
    // scroll position.
    if (mmFaults->toPlainText() != s.faults.join(QLatin1Char('\n')))
        mmFaults->setPlainText(s.faults.join(QLatin1Char('\n')));

    // Kept as a member because readState passes the families on from here and does not derive them
    // from which controls are visible or enabled.
    m_families = s.families;
    const ControlFamilies& f = m_families;
    gbSpring->setVisible(f.springGroup);
    gbMotor->setVisible(f.motorGroup);
    gbCassette->setVisible(f.cassetteGroup);
    gb3->setVisible(f.radioGroup);
    gbLockOptions->setVisible(f.lockOptionsGroup);
    cbxHandle->setEnabled(f.handleEnabled);
    lblManualControl->setEnabled(f.manualControlEnabled);
    cbManualControl->setEnabled(f.manualControlEnabled);
    // The casts give the braced list one element type, as labels and combo boxes have different
    // classes.
    for (QWidget* cardan :
         {static_cast<QWidget*>(lblCardanTransmission), static_cast<QWidget*>(cbCardanTransmission),
          static_cast<QWidget*>(lblCardanSide), static_cast<QWidget*>(cbCardanSide)})
        cardan->setEnabled(f.cardanEnabled);
    cbSideCT->setEnabled(f.sideEnabled);
    cbxManualOverride->setEnabled(f.manualOverrideEnabled);
    cbxLockSlat->setEnabled(f.lockSlatCheckEnabled);
    lblLockSlat->setEnabled(f.lockSlatEnabled);
    cbLockSlat->setEnabled(f.lockSlatEnabled);
    lblControlUnit->setEnabled(f.controlUnitEnabled);
    cbControlUnit->setEnabled(f.controlUnitEnabled);
    for (QWidget* remote : {static_cast<QWidget*>(lblRemoteControl), static_cast<QWidget*>(lblRCQuantity),
                            static_cast<QWidget*>(cbRemoteControl), static_cast<QWidget*>(edtRCQuantity)})
        remote->setEnabled(f.remoteEnabled);
    cbxGuideWithSlide->setEnabled(f.guideWithSlideEnabled);
    for (QWidget* opening : {static_cast<QWidget*>(cbxAddbox), static_cast<QWidget*>(cbxAddGuides),
                             static_cast<QWidget*>(cbxAddBottomSlat),
                             static_cast<QWidget*>(bbCalcRollDimentions), static_cast<QWidget*>(lblWarning)})
        opening->setEnabled(f.openingEnabled);
    lblWarning->setVisible(f.warningShown);
}

// Stores what the controls show at this moment, through the same table that loadFormDetails
// restores from, so a new slot is entered once for both directions.
void TfrmRoll::saveFormDetails(orders::ItemBuffers& item) const {
    calculators::saveSlots(*this, FormDetailSlots, item);
}

void TfrmRoll::loadFormDetails(const orders::ItemBuffers& item) {
    // Set quietly: the chain runs once when every input is back (FormShow).
    calculators::restoreSlots(*this, FormDetailSlots, item, calculators::UnlistedText::Shown);
    // The item's stored choices stay: everything it shows counts as chosen, as the user keeps it.
    m_choices = RollChoices();
    // Must follow restoreSlots, since it reads the restored texts back from the controls. A list
    // left empty by the item gives an empty choice.
    for (const auto& [combo, choice] : choiceLists())
        m_choices.*choice = combo->currentText();
    for (const auto& [box, choice] : choiceTicks())
        m_choices.*choice = box->isChecked();
    m_choices.rcQuantity = edtRCQuantity->text();
    // The stored control type counts as the user's own, just as after a pick in
    // cbControlTypeChange.
    m_choices.controlTypeChosen = true;
    if (m_mode != u"view")
        m_mode.clear();
}

// The path that nearly every input handler ends in. A handler must have updated m_choices before
// calling it, because readState copies them. The sketch comes last, since it reads the sizes,
// control type, side and corner from the updated controls.
void TfrmRoll::selectComponents() {
    RollState s = readState();
    // The namespace is needed: inside the class the plain name means this method, not the chain.
    roll::selectComponents(s, *m_catalogue, m_supplier);
    applyState(s);
    drawSketch();
}

void TfrmRoll::drawSketch() {
    // Nothing is drawn before the sizes are typed, as when the window opens.
    if (edtWidth->text().size() < 3 || edtHeight->text().size() < 3) {
        // The stored shapes are dropped together with the picture so that the two agree. The limit
        // counts characters, not millimetres: "95" clears the sketch, "100" in both fields draws
        // it.
        m_sketch.clear();
        imgRoll->clear();
        return;
    }
    const SketchInputs inputs{edtWidth->text(), edtHeight->text(), cbControlType->currentText(),
                              cbSideCT->currentText(), cbCorner->currentText()};
    // Holds the same list that roll::drawSketch builds again from these inputs, so the drawn
    // content can be examined without the pixels.
    m_sketch = sketchShapes(inputs);
    imgRoll->setPixmap(QPixmap::fromImage(roll::drawSketch(inputs)));
}

void TfrmRoll::edtHeightChange() {
    // Typing a height fills in a missing quantity before the chain reads the inputs; a quantity
    // that is already there is kept.
    if (edtQuantity->text().isEmpty())
        setEditText(edtQuantity, QStringLiteral("1"));
    selectComponents();
}

void TfrmRoll::cbControlTypeChange() {
    // Only the fact of choosing is recorded; the type itself travels in the state's controlType,
    // read from the combo.
    m_choices.controlTypeChosen = true;
    m_choices.lock.clear(); // the new control type's default lock
    selectComponents();
}

void TfrmRoll::cbManualControlChange() {
    m_choices.manualControl = cbManualControl->currentText();
    // The chain keeps a chosen lock while it is still offered, so the old one has to be cleared
    // for the default to be selected again.
    m_choices.lock.clear();
    selectComponents();
}

void TfrmRoll::edtRCQuantityChange() {
    // An emptied field turns into "0" at once, so the stored quantity is never empty. The text is
    // set quietly, which keeps this handler from calling itself. The chain is not run for a new
    // quantity.
    if (edtRCQuantity->text().isEmpty())
        setEditText(edtRCQuantity, QStringLiteral("0"));
    m_choices.rcQuantity = edtRCQuantity->text(); // the box is open only while it counts
}

void TfrmRoll::bbCalcRollDimentionsClick() {
    RollState s = readState();
    const OpeningResult result = openingToCurtain(s, *m_catalogue, m_supplier);
    // Applied whatever the result: after Failed the fault line added to the state is what tells
    // the user, so only RequiredMissing opens a message. The new sizes are written quietly and
    // start no further chain run.
    applyState(s);
    drawSketch();
    if (result == OpeningResult::RequiredMissing)
        win::showWarning(QStringLiteral("Габарити ролети перевищують допустимі!"), this);
}

// An empty refusal means the item may go on to costing. An exception from the checks counts as a
// refusal too: its details go to the error stream and the user sees the general costing fault.
bool TfrmRoll::okChecks() {
    QString refusal;
    try {
        refusal = okRefusal(readState(), *m_catalogue);
    } catch (const std::exception& error) {
        std::cerr << "roller-shutter checks: " << error.what() << '\n';
        refusal = CostingFault;
    }
    if (!refusal.isEmpty())
        win::showWarning(refusal, this);
    return refusal.isEmpty();
}

void TfrmRoll::bbOkClick() {
    if (okChecks())
        calcCost();
}

// Runs after okChecks has passed. It reads the price terms, lets confirmItem work out the item,
// and hands the draft over only in the Ready state. The other ways out leave the window open with
// its inputs unchanged.
void TfrmRoll::calcCost() {
    const RollState s = readState();
    ProductTerms terms;
    try {
        terms = calculators::readProductTerms(ProductName, QStringLiteral("rollerShutterDiscount"),
                                              m_link.orderDate());
    } catch (const std::exception& error) {
        std::cerr << "roller-shutter costing: " << error.what() << '\n';
        win::showWarning(CostingFault, this);
        return;
    }
    Confirmation item = confirmItem(s, *m_catalogue, *m_catalogue, m_supplier, readBomSwitches(), terms);
    // Shown before the status is looked at, so the user gets the warnings even when the item is
    // then stopped or fails.
    for (const QString& warning : item.warnings)
        win::showWarning(warning, this);
    switch (item.status) {
    case Confirmation::Status::WeightStop: {
        // Nothing is handed over; the user sees why beside the inputs.
        QStringList faults = s.faults;
        addFault(faults, item.weightStop);
        // The line goes only into the memo and stays until the next applyState, whose fault list
        // from the chain starts afresh.
        mmFaults->setPlainText(faults.join(QLatin1Char('\n')));
        return;
    }
    case Confirmation::Status::Failed:
        // The reason, if there is one, is for the error stream; the user gets the general message
        // either way.
        if (!item.failure.isEmpty())
            std::cerr << "roller-shutter costing: " << item.failure.toStdString() << '\n';
        win::showWarning(CostingFault, this);
        return;
    case Confirmation::Status::Ready:
        break;
    }
    // The controls go into the draft made by confirmItem, not into m_draft, and must be saved
    // before the hand-over takes it. The window closes only when the hand-over succeeds; otherwise
    // the entries stay for another try.
    saveFormDetails(item.draft);
    if (calculators::handOverItem(m_link, item.draft, orders::HandOverOptions::rollerShutters(), CostingFault,
                                  this))
        calculators::closeCalculator(this);
}

void TfrmRoll::bbCloseClick() {
    // The callback is the OK handler itself, so an item confirmed while closing passes the same
    // checks and costing as with the button.
    calculators::askOnClose(this, [this] { bbOkClick(); });
}

void registerRollCalculator() {
    // The factory returns the window without showing it; the item is loaded at its first show. The
    // window deletes itself when closed, so the caller must not keep the pointer beyond that.
    orders::registerCalculator(orders::ProductKind::RollerShutters,
                               {QStringLiteral("frmRoll"), Caption,
                                [](const orders::OrderItemLink& link, QWidget* owner) -> QWidget* {
                                    return new TfrmRoll(owner, link);
                                }});
}
