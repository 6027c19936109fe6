/*
 * Runs the order window for a sectional garage door, from the stored draft to a priced order item.
 * One table ties the controls to the form slots and serves restoring, saving and reading the state
 * for the calculation. The constructor builds and connects the controls, and the first show
 * restores the draft and hides what the user's firm does not get. OK checks the state, reads the
 * price terms, has the item calculated and hands it to the order. The window closes after a
 * successful hand-over; a refusal or failure on the way leaves it open with its entries.
 */
#include "garagedoors/GdOrder.h"

#include "calculators/CalculatorSteps.h"
#include "calculators/SlotTable.h"
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdCatalogueDb.h"
#include "orders/CalculatorRegistry.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Dialogs.h"
#include "shell/NumberBoxes.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <iostream>

namespace {

// Shared by the window title and the calculator's registration, so both show the same text.
const QString Caption = QStringLiteral("Прорахунок секційних гаражних воріт");

// The item's form-detail slots by control, in slot order.
const calculators::SlotControl FormDetailSlots[] = {
    {DoorSlot::Width, "edtWidth"},
    {DoorSlot::Height, "edtHeight"},
    {DoorSlot::Headroom, "edtHeadroom"},
    {DoorSlot::Quantity, "edtQuantity"},
    {DoorSlot::Manufacturer, "cbManufacturer"},
    {DoorSlot::DoorType, "cbGdType"},
    {DoorSlot::HeadroomType, "cbHeadroomType"},
    {DoorSlot::Panel, "cbPanel"},
    {DoorSlot::PanelColor, "cbPanelColor"},
    {DoorSlot::ControlType, "cbControlType"},
    {DoorSlot::ControlSide, "cbSideCT"},
    {DoorSlot::Motor, "cbMotor"},
    {DoorSlot::Pitch, "cbPitch"},
    {DoorSlot::ManualOverride, "cbxManualOverride"},
    {DoorSlot::Lock, "cbxLock"},
    {DoorSlot::InternalBolt, "cbxInternalBolt"},
    {DoorSlot::Handle, "cbxHandle"},
    {DoorSlot::Winch, "cbxWinch"},
    {DoorSlot::PassDoor, "cbxPassdoor"},
    {DoorSlot::Window, "cbxWindow"},
    {DoorSlot::VentilationGrill, "cbxVentilationGrill"},
    {DoorSlot::PassDoorType, "cbPassdoorType"},
    {DoorSlot::WindowType, "cbWindowType"},
    {DoorSlot::WindowQuantity, "edtWindowQuantity"},
    {DoorSlot::VentilationGrillQuantity, "edtVentilationGrillQuantity"},
    {DoorSlot::OneSizePanelSet, "cbxOneSizePanelSet"},
    {DoorSlot::LintelWithSeal, "cbxLintelWithSealForIndustrialDoor"},
    {DoorSlot::AngleNotBracket, "cbxAngleNotBracket"},
    {DoorSlot::TopBottomProfileOwnColor, "cbxTopBottomProfileColor"},
    {DoorSlot::PassDoorProfileOwnColor, "cbxPassdoorProfileColor"},
    {DoorSlot::AlumSectionOwnColor, "cbxAlumSectionColor"},
    {DoorSlot::SpringBumper, "cbxSpringBumper"},
    {DoorSlot::Switch, "cbxSwitch"},
    {DoorSlot::AntiJack, "cbxAntiJack"},
    {DoorSlot::ReinforcedTorsionSprings, "cbxReinforcedTorsionSprings"},
    {DoorSlot::AntiRust, "cbxAntiRust"},
    {DoorSlot::AngleBrackets, "cbxAngleBrackets"},
    {DoorSlot::TorsionSpringType, "cbTorsionSpringType"},
    {DoorSlot::PanelDiscount, "edtPanelDiscount"},
    {DoorSlot::MotorDiscount, "edtMotorDiscount"},
    {DoorSlot::LintelToTrack, "edtHL"},
    {DoorSlot::Packing, "cbxPacking"},
    {DoorSlot::Delivery, "cbxDelivery"},
    {DoorSlot::RemoteQuantity, "edtRemoteQuantity"},
    {DoorSlot::PanelColorRal, "cbPanelColorRal"},
    {DoorSlot::DiscountAdd, "edtDiscountAdd"},
    {DoorSlot::PanelStructure, "cbPanelStructure"},
    {DoorSlot::PanelsWeight, "edtPanelsWeight"},
    {DoorSlot::SpringTurns, "edtSpringTurns"},
    {DoorSlot::PassDoorSide, "cbPassdoorSide"},
    {DoorSlot::SpringCycles, "edtSpringCycles"},
    {DoorSlot::SpringsQuantity, "cbSpringsQuantity"},
    {DoorSlot::Drum, "cbDrum"},
    {DoorSlot::CProfile, "cbxCprofile"},
    {DoorSlot::TopProfile, "cbTopProfile"},
    {DoorSlot::Panel1, "cbPanel1"},
    {DoorSlot::Panel2, "cbPanel2"},
    {DoorSlot::Panel3, "cbPanel3"},
    {DoorSlot::Panel4, "cbPanel4"},
    {DoorSlot::Panel5, "cbPanel5"},
    {DoorSlot::Panel6, "cbPanel6"},
    {DoorSlot::Panel7, "cbPanel7"},
    {DoorSlot::Panel8, "cbPanel8"},
    {DoorSlot::Panel9, "cbPanel9"},
    {DoorSlot::BottomProfile, "cbBottomProfile"},
    {DoorSlot::BottomSeal, "cbBottomSeal"},
    {DoorSlot::PanelCut, "edtPanelCut"},
    {DoorSlot::DefaultHiddenPart, "cbxDefaultHiddenPart"},
    {DoorSlot::HiddenPart, "edtHiddenPart"},
    {DoorSlot::TandemRollers, "cbxTandemRollers"},
    {DoorSlot::ManualSelection, "cbxManualSelection"},
    {DoorSlot::BottomPanelCutTicked, "cbxBottomPanelCut"},
    {DoorSlot::BottomPanelCut, "edtBottomPanelCut"},
    {DoorSlot::Panel10, "cbPanel10"},
    {DoorSlot::CableBreakDevice, "cbxCableBreakDevice"},
    {DoorSlot::Struts, "cbxStruts"},
    {DoorSlot::StrutQuantity, "cbStrutQuantity"},
    {DoorSlot::Uws, "edtUws"},
    {DoorSlot::Vws, "edtVws"},
    {DoorSlot::Bws, "edtBws"},
    {DoorSlot::DoorWeight, "edtGdWeight"},
    {DoorSlot::Panel11, "cbPanel11"},
    {DoorSlot::Panel12, "cbPanel12"},
    {DoorSlot::Panel13, "cbPanel13"},
    {DoorSlot::Panel14, "cbPanel14"},
    {DoorSlot::Panel15, "cbPanel15"},
    {DoorSlot::AlumSection, "cbxAlumSection"},
    {DoorSlot::PanelType1, "cbPanelType1"},
    {DoorSlot::PanelType2, "cbPanelType2"},
    {DoorSlot::PanelType3, "cbPanelType3"},
    {DoorSlot::PanelType4, "cbPanelType4"},
    {DoorSlot::PanelType5, "cbPanelType5"},
    {DoorSlot::PanelType6, "cbPanelType6"},
    {DoorSlot::PanelType7, "cbPanelType7"},
    {DoorSlot::PanelType8, "cbPanelType8"},
    {DoorSlot::PanelType9, "cbPanelType9"},
    {DoorSlot::PanelType10, "cbPanelType10"},
    {DoorSlot::PanelType11, "cbPanelType11"},
    {DoorSlot::PanelType12, "cbPanelType12"},
    {DoorSlot::PanelType13, "cbPanelType13"},
    {DoorSlot::PanelType14, "cbPanelType14"},
    {DoorSlot::PanelType15, "cbPanelType15"},
    {DoorSlot::OpenPassDoorSensor, "cbxOpenPassdoorSensor"},
    {DoorSlot::TopBottomProfileColor, "cbTopBottomProfileColor"},
    {DoorSlot::PassDoorProfileColor, "cbPassdoorProfileColor"},
    {DoorSlot::AlumSectionColor, "cbAlumSectionColor"},
    {DoorSlot::AngleBracketsQuantity, "edtAngleBracketsQuantity"},
    {DoorSlot::VentilationGrillType, "cbVentilationGrillType"},
    {DoorSlot::AlumSectionWarning, "lblAlumSectionWarning"},
    {DoorSlot::AlumSectionGlassType, "cbAlumSectionWindowGlassType"},
    {DoorSlot::Spring, "cbSpring"},
    {DoorSlot::DoNotInstallHandle, "cbxDoNotInstallHandle"},
    {DoorSlot::PackBy2Panels, "cbxPackBy2Panels"},
    {DoorSlot::LengthenShaft, "cbxLengthenTheShaft"},
    {DoorSlot::OptimizePanelSet, "cbxOptimizePanelSet"},
    {DoorSlot::SpringType, "cbSpringType"},
};

// The discount boxes: three digits, and one minus sign anywhere.
NumberBoxRule discountRule() {
    NumberBoxRule rule;
    rule.accepts = [](QChar typed, const QString& text, int cursor) {
        // The minus is decided here, before the digit check: "5" accepts one, "-5" refuses a
        // second. Other keys go to CheckIntegerKey with the limit of three digits.
        if (typed == QLatin1Char('-'))
            return !text.contains(QLatin1Char('-'));
        return CheckIntegerKey(typed, text, 3, cursor, true);
    };
    rule.overSelection = NumberBoxRule::OverSelection::Pass; // judged by the text it leaves
    rule.pointAsComma = false;
    return rule;
}

} // namespace

// The draft, the catalogue and the mode are set in the initialiser list, so they exist before a
// control is built. The catalogue works through the query dm->q1, which must outlive this window.
TfrmGd::TfrmGd(QWidget* owner, const orders::OrderItemLink& link)
    : QWidget(owner), m_link(link), m_draft(link.startDraft()),
      m_catalogue(std::make_unique<gd::GdCatalogueDb>(dm->q1)), m_mode(link.mode()) {
    // Qt deletes the window once it closes, so it must be created with new, as the registered
    // factory does.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmGd"));
    setWindowTitle(Caption);
    setFixedSize(700, 600);
    // An exception while building is logged and shown as a warning but does not leave the
    // constructor, so the caller still receives a window object.
    try {
        // Kept for the window's lifetime: formShow hides controls by it and readState passes it to
        // the calculation.
        m_supplier = IsSupplierFirm();
        createControls();
        connectHandlers();
        pcGd->setCurrentIndex(0);
    } catch (const std::exception& error) {
        std::cerr << "garage-door window: " << error.what() << '\n';
        win::showWarning(QStringLiteral("Помилка при відритті замовлення!"), this);
    }
}

// Defined here because destroying the unique_ptr needs the complete GdCatalogueDb type, which this
// file includes.
TfrmGd::~TfrmGd() = default;

// Must follow createControls, since it uses the finished boxes and buttons.
void TfrmGd::connectHandlers() {
    for (QLineEdit* box :
         {edtWidth, edtHeight, edtQuantity, edtHeadroom, edtHL, edtRemoteQuantity, edtAngleBracketsQuantity})
        calculators::installSizeFilter(box);
    // QComboBox::lineEdit() is null for a combo box that is not editable, so cbPitch has to be
    // editable by now.
    installIntegerFilter(cbPitch->lineEdit(), 2, true);
    for (QLineEdit* box : {edtPanelDiscount, edtMotorDiscount, edtDiscountAdd})
        installNumberFilter(box, discountRule());

    connect(edtHeight, &QLineEdit::textChanged, this, &TfrmGd::edtHeightChange);
    connectPreviewHandlers();
    connect(bbOk, &QPushButton::clicked, this, &TfrmGd::bbOkClick);
    connect(bbClose, &QPushButton::clicked, this, &TfrmGd::bbCloseClick);
}

// Qt sends a show event each time the window appears. The m_shown flag lets formShow run once, so
// a later show does not put the stored draft over the user's entries.
void TfrmGd::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    formShow();
}

void TfrmGd::formShow() {
    edtWidth->setFocus();
    // The stored spring choices go into the list before the slots are restored, so the stored
    // spring text can meet its own entry.
    restoreSpringList();
    // In other modes the controls keep the values they were built with.
    if (m_mode == u"edit" || m_mode == u"copy" || m_mode == u"view")
        loadFormDetails(m_draft);
    drawPreview();
    // TODO: the dependent-control rules and the refresh chain run here once they are built; until
    // then the lists hold their start entries and what the item stored.
    if (m_mode == u"view") {
        // Disabled after loading: a viewed item shows its values but takes no input in these
        // panels.
        for (QWidget* panel : {pnlMain, pnlAdditional, pnlTechnical})
            panel->setEnabled(false);
    }
    // Hidden controls still exist and keep their rows in the slot table, so hiding does not take
    // them out of saving and reading.
    if (!m_supplier) {
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{edtSpringCyclesLbl, edtSpringCycles, lblSpring, cbSpring})
            hidden->hide();
        // A hidden tab keeps its index, so hiding the first does not shift the second.
        pcGd->setTabVisible(pcGd->indexOf(tsTech), false);
        pcGd->setTabVisible(pcGd->indexOf(tsDrawing), false);
    }
}

// Replaces the entries of the spring list with those of the draft. A draft without choices leaves
// the list as it was built.
void TfrmGd::restoreSpringList() {
    if (m_draft.springChoices.isEmpty())
        return;
    // Clearing and filling change the current index, and the blocker keeps handlers from reacting
    // to these passing states.
    const QSignalBlocker block(cbSpring);
    const QString chosen = cbSpring->currentText();
    cbSpring->clear();
    cbSpring->addItems(m_draft.springChoices);
    // Filling an empty combo box selects its first entry, so the earlier choice is set again here.
    // If it is not among the new entries, findText gives -1 and nothing is selected.
    cbSpring->setCurrentIndex(cbSpring->findText(chosen, Qt::MatchExactly));
}

// Reads the controls into the given buffers through the slot table and leaves the window's own
// draft alone.
void TfrmGd::saveFormDetails(orders::ItemBuffers& item) const {
    calculators::saveSlots(*this, FormDetailSlots, item);
}

void TfrmGd::loadFormDetails(const orders::ItemBuffers& item) {
    // A panel set chosen by hand stays as it was stored while the other values come back.
    m_loadedManualSelection = item.formDetail(DoorSlot::ManualSelection) == orders::SlotTrue;
    calculators::restoreSlots(*this, FormDetailSlots, item, calculators::UnlistedText::Added);
    // Read from the check box after the restore, so it reflects the stored choice and not the
    // start state.
    m_longShaftChosen = cbxLengthenTheShaft->isChecked();
}

// Takes the controls through a temporary set of slots, the same form in which an item is stored,
// so the calculation reads values as they would come back from an order. The supplier flag and
// m_hlOutOfRange are added afterwards, as they come from the window's members.
gd::GdFormState TfrmGd::readState() const {
    orders::ItemBuffers slots;
    saveFormDetails(slots);
    gd::GdFormState s = gd::GdFormState::fromItem(slots);
    s.supplier = m_supplier;
    s.hlOutOfRange = m_hlOutOfRange;
    return s;
}

void TfrmGd::edtHeightChange() {
    // Typing a height fills an empty quantity with 1; a quantity already entered stays. The
    // blocker keeps this write from starting the quantity box's own handlers.
    if (edtQuantity->text().isEmpty()) {
        const QSignalBlocker block(edtQuantity);
        edtQuantity->setText(QStringLiteral("1"));
    }
}

// The refusal check comes first, so a state it turns down reaches neither the price reads nor the
// calculation.
void TfrmGd::bbOkClick() {
    if (const std::optional<QString> refusal = gd::okRefusal(readState())) {
        win::showWarning(*refusal, this);
        return;
    }
    saveOrderItem();
}

// Prices the current state and passes the result to the order. Each early return leaves the window
// open, so the user can change the entries and press OK again.
void TfrmGd::saveOrderItem() {
    const gd::GdFormState s = readState();
    gd::PriceTerms terms;
    double rate = 0;
    const QString product = gd::productName(s.brand());
    // The reads fill terms and rate by reference. When runGuarded reports failure the method ends,
    // so no price is worked out from half-read terms.
    const bool read = runGuarded(this, [&] {
        terms.productMarginPercent = GetProductMargin(product);
        // Only the text "0" turns costing by components off; an empty text counts as on.
        terms.costByComponents = ReadRegString(GeneralKey, QStringLiteral("calcBrevaskOption")) != u"0";
        // The rate belongs to the order's date, not to the day of the calculation.
        rate = GetExchangeRate(product, m_link.orderDateText());
    });
    if (!read)
        return;
    gd::Calculation item = gd::calculateItem(s, m_draft, *m_catalogue, terms, rate);
    // Warnings and fault lines are shown before the status is examined, so the user also sees them
    // for an item that is then refused.
    for (const QString& warning : item.warnings)
        win::showWarning(warning, this);
    for (const QString& fault : item.faults)
        mmFaults->appendPlainText(fault);
    switch (item.status) {
    case gd::Calculation::Status::LeafWeightRefused:
        win::showWarning(gd::LeafWeightWarning, this);
        return;
    case gd::Calculation::Status::Failed:
        win::showWarning(gd::CostingFault, this);
        return;
    case gd::Calculation::Status::Ready:
        break;
    }
    // The window closes only when the hand-over returns true.
    if (calculators::handOverItem(m_link, item.draft, orders::HandOverOptions::garageDoors(),
                                  gd::CostingFault, this))
        calculators::closeCalculator(this);
}

// The question gets the OK handler as its action, so saving from there passes the same refusal
// check as the button.
void TfrmGd::bbCloseClick() {
    calculators::askOnClose(this, [this] { bbOkClick(); });
}

// Registers the window under the name it also sets as its object name. The factory gives the new
// window its owner as parent, so it is deleted with the owner if it was not closed earlier.
void registerGdCalculator() {
    orders::registerCalculator(
        orders::ProductKind::GarageDoors,
        {QStringLiteral("frmGd"), Caption, [](const orders::OrderItemLink& link, QWidget* owner) -> QWidget* {
             return new TfrmGd(owner, link);
         }});
}
