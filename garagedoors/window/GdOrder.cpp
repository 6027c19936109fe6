/*
 * Carries one door item from its stored draft to a finished order line. The constructor builds and
 * wires the controls, and the first show event restores the item's inputs, runs the refresh chain
 * and paints the previews. From then on readState turns the controls into the value the rules work
 * on, and the rules' results come back as a list of changes to apply. OK runs the refusal check
 * first, then the calculation, and only a ready item is handed over and closes the window. m_draft
 * holds the stored item and m_choices what counts as the user's own pick, so refills can respect
 * both.
 */
#include "garagedoors/window/GdOrder.h"

#include "calculators/KitLines.h"
#include "calculators/window/CalculatorSteps.h"
#include "calculators/window/ComboBoxes.h"
#include "calculators/window/SlotTable.h"
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdCatalogueCache.h"
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/GdLists.h"
#include "garagedoors/GdPricing.h"
#include "garagedoors/GdRefusals.h"
#include "garagedoors/GdSlotTable.h"
#include "orders/CalculatorRegistry.h"
#include "orders/OrderLoad.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/NumberBoxes.h"
#include "shell/window/Windows.h"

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

const QString Caption = QStringLiteral("Прорахунок секційних гаражних воріт");
const QString LoadFault = QStringLiteral("Помилка при завантаженні даних на форму!");

// The discount boxes: three digits, and one minus sign anywhere.
NumberBoxRule discountRule() {
    NumberBoxRule rule;
    // A minus passes wherever the cursor stands as long as the text has none yet, so "5" may
    // become "-5" or "5-", while a second minus is refused. Other keys go to the integer check
    // with its limit of three.
    rule.accepts = [](QChar typed, const QString& text, int cursor) {
        if (typed == QLatin1Char('-'))
            return !text.contains(QLatin1Char('-'));
        return CheckIntegerKey(typed, text, 3, cursor, true);
    };
    rule.overSelection = NumberBoxRule::OverSelection::Pass; // judged by the text it leaves
    rule.pointAsComma = false;
    return rule;
}

} // namespace

// The catalogue is a cache wrapped around the database reader, and the window owns both through
// m_catalogue. The rules and the RAL delegate only borrow it.
TfrmGd::TfrmGd(QWidget* owner, const orders::OrderItemLink& link)
    : QWidget(owner), m_link(link), m_draft(link.startDraft()),
      m_catalogue(std::make_unique<gd::GdCatalogueCache>(std::make_unique<gd::GdCatalogueDb>(dm->q1))),
      m_mode(link.mode()) {
    // Qt deletes the window when it closes, so it has to be created with new, as
    // registerGdCalculator does.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmGd"));
    setWindowTitle(Caption);
    setFixedSize(700, 600);
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    // The order matters: connectHandlers dereferences the controls createControls makes. An
    // exception ends here in a log line and a warning and does not leave the constructor.
    try {
        m_supplier = IsSupplierFirm();
        createControls();
        calculators::fitCaptions(this);
        connectHandlers();
        pcGd->setCurrentIndex(0);
    } catch (const std::exception& error) {
        std::cerr << "garage-door window: " << error.what() << '\n';
        win::showWarning(QStringLiteral("Помилка при відкритті замовлення!"), this);
    }
}

// Defined here because the header only forward-declares gd::GdCatalogue, and the unique_ptr needs
// the full type to delete it.
TfrmGd::~TfrmGd() = default;

void TfrmGd::connectHandlers() {
    for (QLineEdit* box :
         {edtWidth, edtHeight, edtQuantity, edtHeadroom, edtHL, edtRemoteQuantity, edtAngleBracketsQuantity})
        calculators::installSizeFilter(box);
    // cbPitch has to be editable: lineEdit() is null for a combo box that is not.
    installIntegerFilter(cbPitch->lineEdit(), 2, true);
    for (QLineEdit* box : {edtPanelDiscount, edtMotorDiscount, edtDiscountAdd})
        installNumberFilter(box, discountRule());

    // Connected first because Qt calls slots in the order of connection: the user's pick must be
    // noted before a handler below refills lists on the strength of it.
    recordUserChoices();
    connect(edtHeight, &QLineEdit::textChanged, this, &TfrmGd::edtHeightChange);
    connectPreviewHandlers();
    connectListHandlers();
    connect(bbOk, &QPushButton::clicked, this, &TfrmGd::bbOkClick);
    connect(bbClose, &QPushButton::clicked, this, &TfrmGd::bbCloseClick);
    connectPanelHandlers();
}

void TfrmGd::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events also come when a minimised window is restored. Running formShow again would
    // write the stored item over what the user has typed since.
    if (m_shown)
        return;
    // Set before formShow, which can open a message box and so let further events in.
    m_shown = true;
    calculators::placeCalculator(this, size(), size()); // its size is fixed; only the place is set
    formShow();
}

// The stored values go in before getGdParams, so that the refresh chain works on the item's inputs
// and not on the empty form. Mode "new" skips the loading.
void TfrmGd::formShow() {
    edtWidth->setFocus();
    restoreSpringList();
    if (m_mode == u"edit" || m_mode == u"copy" || m_mode == u"view") {
        loadFormDetails(m_draft);
    }
    getGdParams();
    drawPreview();
    // Disabling a panel disables the controls inside it, and they stay so even if a rule later
    // enables one of them.
    if (m_mode == u"view") {
        for (QWidget* panel : {pnlMain, pnlAdditional, pnlTechnical})
            panel->setEnabled(false);
    }
    if (!m_supplier) {
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{edtSpringCyclesLbl, edtSpringCycles, lblSpring, cbSpring})
            hidden->hide();
        // A hidden tab keeps its page and its index, so the controls on it still exist and are
        // still read by readState.
        pcGd->setTabVisible(pcGd->indexOf(tsTech), false);
        pcGd->setTabVisible(pcGd->indexOf(tsDrawing), false);
    }
}

void TfrmGd::restoreSpringList() {
    const std::optional<QString> chosen = gd::restoredSpring(
        m_draft.springChoices, m_draft.formDetail(DoorSlot::Spring), cbSpring->currentText());
    if (chosen)
        calculators::setCombo(cbSpring, {m_draft.springChoices, *chosen});
}

void TfrmGd::saveFormDetails(orders::ItemBuffers& item) const {
    calculators::saveSlots(*this, gd::formDetailSlots(), item);
}

void TfrmGd::loadFormDetails(const orders::ItemBuffers& item) {
    // A panel set chosen by hand stays as it was stored while the other values come back.
    m_loadedManualSelection = item.formDetail(DoorSlot::ManualSelection) == orders::SlotTrue;
    calculators::restoreSlots(*this, gd::formDetailSlots(), item, calculators::UnlistedText::Added);
    // The seals the stored bottom profile takes (the stored seal stays among them in any case).
    QStringList seals = gd::bottomSeals(cbManufacturer->currentText(), cbBottomProfile->currentText());
    if (!cbBottomSeal->currentText().isEmpty() && !seals.contains(cbBottomSeal->currentText()))
        seals << cbBottomSeal->currentText();
    calculators::setCombo(cbBottomSeal, {seals, cbBottomSeal->currentText()});
    userChose(cbBottomProfile); // the stored bottom profile stays, and so do its cuts
    // A cut or hidden part counts as typed by the user only where its tick box says that it
    // departs from the default.
    if (cbxBottomPanelCut->isChecked())
        userChose(edtBottomPanelCut);
    if (!cbxDefaultHiddenPart->isChecked())
        userChose(edtHiddenPart);
    // The stored entries are the item's choices: refills keep them while the lists offer them.
    for (const calculators::SlotControl& row : gd::formDetailSlots()) {
        // Slot rows name their control by object name. findChild gives null for another type, so a
        // row for a text box passes both tests without being noted.
        const QString name = QString::fromLatin1(row.control);
        if (auto* list = findChild<QComboBox*>(name); list && !list->currentText().isEmpty())
            m_choices.stored[name] = list->currentText();
        if (auto* box = findChild<QCheckBox*>(name))
            m_choices.ticks[name] = box->isChecked();
    }
    for (QLineEdit* count : {edtWindowQuantity, edtVentilationGrillQuantity}) {
        if (!count->text().isEmpty())
            userChose(count);
    }
    // The restored ticks and texts take effect as the user's would: the dependent rules run on
    // them. What they set before a failure stays shown.
    gd::GdFormState state = readState();
    // The rules write to the state copy and to this list, not to the controls. That is why the
    // catch below can still show what was set before the exception.
    gd::FormChanges changes;
    gd::FormEditor form(state, changes);
    form.keepUserChoices(m_choices);
    try {
        gd::updateControls(form, *m_catalogue, controlInputs());
        applyChanges(changes);
    } catch (const std::exception& error) {
        std::cerr << "garage-door window, restoring the item: " << error.what() << '\n';
        applyChanges(changes);
        win::showWarning(LoadFault, this);
    }
}

// Reads through the same slots that are saved, so the rules judge what would be stored. The two
// flags set afterwards have no slot and come from the window.
gd::GdFormState TfrmGd::readState() const {
    orders::ItemBuffers slots;
    saveFormDetails(slots);
    gd::GdFormState s = gd::GdFormState::fromItem(slots);
    s.supplier = m_supplier;
    s.hlOutOfRange = m_hlOutOfRange;
    return s;
}

void TfrmGd::edtHeightChange() {
    if (edtQuantity->text().isEmpty()) {
        // Blocked so that filling in the quantity does not set off that box's own handlers in the
        // middle of a height change.
        const QSignalBlocker block(edtQuantity);
        edtQuantity->setText(QStringLiteral("1"));
    }
    chainRedrawsPreview();
    getGdParams();
}

void TfrmGd::bbOkClick() {
    std::optional<QString> refusal;
    // A check that could not run stops the save just as a refusal does.
    if (!runGuarded(this, [&] { refusal = gd::okRefusalText(readState(), *m_catalogue); }))
        return;
    if (refusal) {
        win::showWarning(*refusal, this);
        return;
    }
    saveOrderItem();
}

void TfrmGd::saveOrderItem() {
    gd::GdFormState s = readState();
    // Only a spring the user picked is kept; the entry an earlier search selected is not his.
    if (listChoice(cbSpring).isEmpty())
        s.setText(DoorSlot::Spring, QString());
    gd::PriceTerms terms;
    calculators::ProductTerms product;
    const bool read = runGuarded(this, [&] {
        product = calculators::readProductTerms(gd::productName(s.brand()), QString(), m_link.orderDate());
        terms.productMarginPercent = product.marginPercent;
        // Any text other than "0", an empty one included, turns costing by components on.
        terms.costByComponents = ReadRegString(GeneralKey, QStringLiteral("calcBrevaskOption")) != u"0";
    });
    if (!read)
        return;
    gd::Calculation item = gd::calculateItem(s, m_draft, *m_catalogue, terms, product.rate);
    item.draft.quote = product.quote;
    for (const QString& warning : item.warnings)
        win::showWarning(warning, this);
    // Springs and faults are shown before the status is looked at, so the user also sees them for
    // an item that is then refused.
    showSprings(item.draft, item.springs);
    for (const QString& fault : item.faults)
        mmFaults->appendPlainText(fault);
    // Every status but Ready leaves the function here with the window open and the inputs intact.
    // Two of the refusals bring their own text in item.message, the others use fixed ones.
    switch (item.status) {
    case gd::Calculation::Status::SpringsRefused:
    case gd::Calculation::Status::PanelSetRefused:
        win::showWarning(item.message, this);
        return;
    case gd::Calculation::Status::LeafWeightRefused:
        win::showWarning(gd::LeafWeightWarning, this);
        return;
    case gd::Calculation::Status::Failed:
        win::showWarning(gd::CostingFault, this);
        return;
    case gd::Calculation::Status::Ready:
        break;
    }
    // Closes only after a successful hand-over; otherwise the inputs stay for another try.
    if (calculators::handOverItem(m_link, item.draft, orders::HandOverOptions::garageDoors(),
                                  gd::CostingFault, this))
        calculators::closeCalculator(this);
}

void TfrmGd::bbCloseClick() {
    // Saving from the close question takes the same path as the OK button, refusal check included.
    calculators::askOnClose(this, [this] { bbOkClick(); });
}

void registerGdCalculator() {
    // A static local is initialised once, so the line-text restorer is added a single time even if
    // this function is called again.
    static const bool linesNamed = [] {
        orders::addStoredLineTexts(&gd::restoreLineTexts);
        return true;
    }();
    (void)linesNamed;
    orders::registerCalculator(
        orders::ProductKind::GarageDoors,
        {QStringLiteral("frmGd"), Caption, [](const orders::OrderItemLink& link, QWidget* owner) -> QWidget* {
             return new TfrmGd(owner, link);
         }});
}
