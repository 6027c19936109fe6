/*
 * Builds the blinds calculator window and carries its inputs to the order. A change of size or
 * choice runs a chain of list fills, each reading the boxes filled before it, and
 * updateControlState then sets which options can be used. OK reads the controls into BlindsInputs,
 * checks and prices them through the blinds rules, and hands the finished draft over through
 * m_link. m_draft holds the item as last loaded or costed, and m_mode decides whether stored
 * values are loaded first. registerBlindsCalculator makes the window known to the orders code.
 */
#include "blinds/window/BlindsOrder.h"

#include "calculators/KitLines.h"

#include "blinds/BlindsCatalogueDb.h"
#include "calculators/BlindsSlots.h"
#include "calculators/window/CalculatorSteps.h"
#include "calculators/window/ComboBoxes.h"
#include "calculators/window/SlotTable.h"
#include "orders/CalculatorRegistry.h"
#include "orders/OrderLoad.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <exception>
#include <iostream>

using namespace blinds;

namespace {

const QSize PictureSize(189, 189);

// The item's form-detail slots by control.
const calculators::SlotControl FormDetailSlots[] = {
    {BlindsSlot::Width, "edtWidth"},
    {BlindsSlot::Height, "edtHeight"},
    {BlindsSlot::Quantity, "edtQuantity"},
    {BlindsSlot::Type, "cbBlindsType"},
    {BlindsSlot::Subtype, "cbBlindsSubtype"},
    {BlindsSlot::Color, "cbBlindsColor"},
    {BlindsSlot::ColorCode, "cbBlindsColorCode"},
    {BlindsSlot::ControlType, "cbControlType"},
    {BlindsSlot::HeadrailColor, "cbHeadrailColor"},
    {BlindsSlot::StringFix, "cbString"},
    {BlindsSlot::BottomFix, "cbxBottomFix"},
    {BlindsSlot::AluminiumRail, "cbxAluminiumRail"},
    {BlindsSlot::FullDarkness, "cbxFullDarkness"},
    {BlindsSlot::Square, "edtSquare"},
};

using calculators::refill;

void enableIf(QWidget* control, const std::optional<bool>& enabled) {
    if (enabled)
        control->setEnabled(*enabled);
}

template <typename Control> Control* control(const char* name, QWidget* parent, const QRect& place) {
    return calculators::placed(new Control(parent), name, place);
}

// A row of a group: the caption on the left, the control (180 wide unless given) on the right.
template <typename Control>
Control* captioned(const QString& text, const char* name, QWidget* group, int top, int width = 180) {
    calculators::caption(group, text, QRect(10, top, 115, 20));
    return control<Control>(name, group, QRect(130, top, width, 22));
}

} // namespace

// The handlers are connected last, so the texts and ticks set while the controls are created start
// no list fills or queries. The data module must exist already, because the catalogue takes its
// q1.
TfrmBlinds::TfrmBlinds(QWidget* owner, const orders::OrderItemLink& link)
    : QWidget(owner), m_link(link), m_draft(link.startDraft()),
      m_catalogue(std::make_unique<BlindsCatalogueDb>(dm->q1)), m_mode(link.mode()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmBlinds"));
    setWindowTitle(Caption);
    setFixedSize(550, 450);
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    createControls();
    calculators::fitCaptions(this);
    connectHandlers();
}

TfrmBlinds::~TfrmBlinds() = default;

void TfrmBlinds::createControls() {
    pnlBlinds = control<QWidget>("pnlBlinds", this, QRect(0, 0, 550, 450));

    gbSize = control<QGroupBox>("gbSize", pnlBlinds, QRect(8, 8, 320, 212));
    gbSize->setTitle(QStringLiteral("Введіть габарити та виберіть вид жалюзів/ролетів"));
    edtWidth = captioned<QLineEdit>(QStringLiteral("Ширина, мм"), "edtWidth", gbSize, 24);
    edtHeight = captioned<QLineEdit>(QStringLiteral("Висота, мм"), "edtHeight", gbSize, 50);
    edtQuantity = captioned<QLineEdit>(QStringLiteral("Кількість, шт."), "edtQuantity", gbSize, 76);
    cbBlindsType = captioned<QComboBox>(QStringLiteral("Вид жалюзів"), "cbBlindsType", gbSize, 102);
    cbBlindsSubtype = control<QComboBox>("cbBlindsSubtype", gbSize, QRect(130, 128, 180, 22));
    cbBlindsColor = captioned<QComboBox>(QStringLiteral("Колір тканини"), "cbBlindsColor", gbSize, 154, 110);
    cbBlindsColorCode = control<QComboBox>("cbBlindsColorCode", gbSize, QRect(245, 154, 65, 22));
    cbControlType = captioned<QComboBox>(QStringLiteral("Управління"), "cbControlType", gbSize, 180);

    gbOptions = control<QGroupBox>("gbOptions", pnlBlinds, QRect(8, 226, 320, 142));
    gbOptions->setTitle(QStringLiteral("Додаткові опції"));
    cbHeadrailColor = captioned<QComboBox>(QStringLiteral("Колір карніза"), "cbHeadrailColor", gbOptions, 24);
    cbString = captioned<QComboBox>(QStringLiteral("Фіксація на струні"), "cbString", gbOptions, 50);
    // refreshLists refills this box only for metal and Magnus, so it starts with the plain "no"
    // entry to have a choice before that.
    cbString->addItem(QStringLiteral("ні"));
    cbxBottomFix = control<QCheckBox>("cbxBottomFix", gbOptions, QRect(10, 76, 300, 20));
    cbxBottomFix->setText(QStringLiteral("Нижні фіксатори"));
    cbxBottomFix->setChecked(true);
    cbxAluminiumRail = control<QCheckBox>("cbxAluminiumRail", gbOptions, QRect(10, 96, 300, 20));
    cbxAluminiumRail->setText(QStringLiteral("Алюмінієвий карніз"));
    cbxAluminiumRail->setChecked(true);
    cbxAluminiumRail->setEnabled(false);
    cbxFullDarkness = control<QCheckBox>("cbxFullDarkness", gbOptions, QRect(10, 116, 300, 20));
    cbxFullDarkness->setText(QStringLiteral("Повне затемнення"));
    cbxFullDarkness->setEnabled(false);

    calculators::caption(pnlBlinds, QStringLiteral("Площа жалюзів, кв.м"), QRect(340, 12, 200, 20));
    edtSquare = control<QLineEdit>("edtSquare", pnlBlinds, QRect(340, 32, 100, 22));
    edtSquare->setReadOnly(true);
    edtSquare->setText(QStringLiteral("0"));
    pnlImage = control<QWidget>("pnlImage", pnlBlinds, QRect(340, 62, 200, 200));
    imgBlinds =
        control<QLabel>("imgBlinds", pnlImage, QRect(5, 5, PictureSize.width(), PictureSize.height()));
    imgBlinds->setFrameShape(QFrame::Box);

    mmFaults = control<QPlainTextEdit>("mmFaults", pnlBlinds, QRect(8, 374, 420, 68));
    // The box is read back too: readInputs turns its lines into faults, and requiredFilled refuses
    // while there are some.
    mmFaults->setReadOnly(true);
    mmFaults->setStyleSheet(QStringLiteral("color: red;"));
    bbOk = control<QPushButton>("bbOk", pnlBlinds, QRect(445, 378, 95, 28));
    bbOk->setText(QStringLiteral("OK"));
    bbClose = control<QPushButton>("bbClose", pnlBlinds, QRect(445, 412, 95, 28));
    bbClose->setText(QStringLiteral("Close"));
}

void TfrmBlinds::connectHandlers() {
    for (QLineEdit* edit : {edtWidth, edtHeight, edtQuantity})
        calculators::installSizeFilter(edit);
    connect(edtWidth, &QLineEdit::textChanged, this,
            [this] { runGuarded(this, [this] { edtWidthChange(); }); });
    connect(edtHeight, &QLineEdit::textChanged, this,
            [this] { runGuarded(this, [this] { edtHeightChange(); }); });
    // activated fires on the user's choice and not when a fill changes the box, so the handlers
    // can refill the boxes, their own included, without starting each other.
    const auto onChoice = [this](QComboBox* combo, void (TfrmBlinds::*handler)()) {
        connect(combo, &QComboBox::activated, this,
                [this, handler] { runGuarded(this, [this, handler] { (this->*handler)(); }); });
    };
    onChoice(cbBlindsType, &TfrmBlinds::cbBlindsTypeChange);
    onChoice(cbBlindsSubtype, &TfrmBlinds::cbBlindsSubtypeChange);
    onChoice(cbBlindsColor, &TfrmBlinds::cbBlindsColorChange);
    onChoice(cbBlindsColorCode, &TfrmBlinds::cbBlindsColorCodeChange);
    // toggled also fires when updateControlState ticks an unticked box, so the headrail list
    // follows the rail in both cases.
    connect(cbxAluminiumRail, &QCheckBox::toggled, this, &TfrmBlinds::fillHeadrailColors);
    connect(bbOk, &QPushButton::clicked, this, &TfrmBlinds::bbOkClick);
    connect(bbClose, &QPushButton::clicked, this, &TfrmBlinds::bbCloseClick);
}

// The draft is loaded on the first show only; showing the window again would otherwise overwrite
// what the user has changed since.
void TfrmBlinds::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    calculators::placeCalculator(this, size(), size()); // its size is fixed; only the place is set
    runGuarded(this, [this] { formShow(); });
}

// A mode other than edit, copy or view loads nothing, and the lists fill once both sizes have 3
// digits. The panel is disabled last; its children are disabled with it, whatever
// updateControlState enabled.
void TfrmBlinds::formShow() {
    edtWidth->setFocus();
    if (m_mode != u"edit" && m_mode != u"copy" && m_mode != u"view")
        return;
    const bool viewOnly = m_mode == u"view";
    loadFormDetails(m_draft);
    refreshLists();
    if (viewOnly)
        pnlBlinds->setEnabled(false);
}

BlindsInputs TfrmBlinds::readInputs() const {
    BlindsInputs in;
    in.width = edtWidth->text();
    in.height = edtHeight->text();
    in.quantity = edtQuantity->text();
    in.type = cbBlindsType->currentText();
    in.subtype = cbBlindsSubtype->currentText();
    in.color = cbBlindsColor->currentText();
    in.colorCode = cbBlindsColorCode->currentText();
    in.controlType = cbControlType->currentText();
    in.headrailColor = cbHeadrailColor->currentText();
    in.stringFix = cbString->currentText();
    in.bottomFix = cbxBottomFix->isChecked();
    in.aluminiumRail = cbxAluminiumRail->isChecked();
    in.fullDarkness = cbxFullDarkness->isChecked();
    // Empty parts are dropped because splitting an empty box would give one empty entry, and
    // requiredFilled would count it as a fault.
    in.faults = mmFaults->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return in;
}

void TfrmBlinds::saveFormDetails(orders::ItemBuffers& item) const {
    calculators::saveSlots(*this, FormDetailSlots, item);
}

void TfrmBlinds::loadFormDetails(const orders::ItemBuffers& item) {
    // Set quietly: the lists are refilled once everything is back.
    calculators::restoreSlots(*this, FormDetailSlots, item, calculators::UnlistedText::Added);
    // Edit and copy are forgotten after loading, so whatever depends on them has to look at m_mode
    // earlier, as formShow does.
    if (m_mode != u"view")
        m_mode.clear();
}

// Each fill uses the current text of the boxes above it, so the order is type, subtype, colour,
// code, and only then the picture. Sizes shorter than 3 digits stop it before the database is
// asked: with the other size in place, typing the height 1200 queries at 120 and again at 1200.
// The faults are cleared first, even when the sizes are too short.
void TfrmBlinds::refreshLists() {
    mmFaults->clear();
    if (edtWidth->text().size() <= 2 || edtHeight->text().size() <= 2)
        return;
    fillTypes();
    fillSubtypes();
    fillColors();
    fillColorCodes();
    showColorPicture();
    fillHeadrailColors();
    fillControlTypes();
    // Last, because it can tick the rail, which refills the headrail colours, and can refill the
    // string fixings.
    updateControlState();
}

void TfrmBlinds::fillTypes() {
    refill(cbBlindsType, m_catalogue->types());
}

void TfrmBlinds::fillSubtypes() {
    refill(cbBlindsSubtype, m_catalogue->subtypes(cbBlindsType->currentText()));
}

void TfrmBlinds::fillColors() {
    refill(cbBlindsColor, m_catalogue->colors(cbBlindsType->currentText(), cbBlindsSubtype->currentText()));
}

void TfrmBlinds::fillColorCodes() {
    refill(cbBlindsColorCode,
           m_catalogue->colorCodes(cbBlindsType->currentText(), cbBlindsSubtype->currentText(),
                                   cbBlindsColor->currentText()));
}

// An empty name and a sample that cannot be read both end with a null pixmap, and the label is
// then cleared so that the previous colour's sample does not stay.
void TfrmBlinds::showColorPicture() {
    const QString name = colorPictureName(cbBlindsType->currentText(), cbBlindsColorCode->currentText());
    QPixmap picture;
    try {
        // Only the program's own pictures: a name that is not a plain picture name finds none.
        if (!name.isEmpty())
            picture = pictureCanvas(name, PictureSize);
    } catch (const EPictureError&) {
        picture = QPixmap(); // a sample that cannot be read shows as no sample
    }
    if (picture.isNull())
        imgBlinds->clear();
    else
        imgBlinds->setPixmap(picture);
}

void TfrmBlinds::fillControlTypes() {
    refill(cbControlType, controlTypes(cbBlindsType->currentText(), cbBlindsSubtype->currentText()));
}

void TfrmBlinds::fillHeadrailColors() {
    refill(cbHeadrailColor, headrailColors(cbBlindsType->currentText(), cbBlindsSubtype->currentText(),
                                           cbxAluminiumRail->isChecked()));
}

void TfrmBlinds::fillStringOptions() {
    refill(cbString, stringOptions(cbBlindsSubtype->currentText()));
}

void TfrmBlinds::updateControlState() {
    const OptionState state = optionState(cbBlindsType->currentText(), cbBlindsSubtype->currentText());
    enableIf(cbHeadrailColor, state.headrailColor);
    enableIf(cbString, state.stringFix);
    enableIf(cbxAluminiumRail, state.aluminiumRail);
    enableIf(cbxFullDarkness, state.fullDarkness);
    enableIf(cbxBottomFix, state.bottomFix);
    enableIf(cbControlType, state.controlType);
    if (state.tickAluminiumRail)
        cbxAluminiumRail->setChecked(true);
    if (state.fillStringOptions)
        fillStringOptions();
}

// Without a result the box keeps its last area. That is for display; costing computes its own area
// from the sizes.
void TfrmBlinds::showSquare() {
    if (const std::optional<QString> square = squareText(edtWidth->text(), edtHeight->text()))
        edtSquare->setText(*square);
}

// Outside "new" a width change updates the area but leaves the lists, and so the stored choices,
// alone.
void TfrmBlinds::edtWidthChange() {
    if (m_mode == u"new")
        refreshLists();
    showSquare();
}

// The first height typed sets a quantity of 1 when none is given. Unlike the width, the height
// refreshes the lists whatever the mode.
void TfrmBlinds::edtHeightChange() {
    if (edtQuantity->text().isEmpty())
        edtQuantity->setText(QStringLiteral("1"));
    if (edtWidth->text().size() > 2 && edtHeight->text().size() > 2) {
        refreshLists();
        showSquare();
    }
}

void TfrmBlinds::cbBlindsTypeChange() {
    refreshLists();
}

// The types stay as they are. The string fixings are refilled here whatever the subtype, so one
// without them ends with an empty list; updateControlState alone would leave the old entries.
void TfrmBlinds::cbBlindsSubtypeChange() {
    fillColors();
    fillColorCodes();
    showColorPicture();
    fillControlTypes();
    fillHeadrailColors();
    fillStringOptions();
    updateControlState();
}

void TfrmBlinds::cbBlindsColorChange() {
    fillColors();
    fillColorCodes();
    showColorPicture();
}

void TfrmBlinds::cbBlindsColorCodeChange() {
    fillColors();
    showColorPicture();
}

void TfrmBlinds::bbOkClick() {
    if (requiredFilled(readInputs()))
        calcCost();
    else
        win::showWarning(calculators::RequiredFieldsWarning, this);
}

// Works on a local draft, and m_draft changes only when costing succeeds or ends in a height
// fault; a failed costing leaves the last one. Reading the price rows can throw, so the build sits
// inside the try.
void TfrmBlinds::calcCost() {
    const BlindsInputs in = readInputs();
    orders::ItemDraft draft;
    try {
        const BlindsBuild build = buildBillOfMaterials(in, *m_catalogue);
        if (build.failed) {
            win::showWarning(CostingFault, this);
            return;
        }
        for (const orders::TOrderCalcLine& line : build.lines)
            draft.addLine(line);
        if (!build.fault.isEmpty()) {
            // Nothing goes to the order; the user sees why beside the inputs.
            mmFaults->setPlainText((in.faults + QStringList{build.fault}).join(QLatin1Char('\n')));
            // The inputs and lines are kept in m_draft without a row. The fault now in the box
            // makes the next OK stop at requiredFilled until the lists are refreshed.
            saveFormDetails(draft);
            m_draft = draft;
            return;
        }
        const calculators::ProductTerms terms =
            calculators::readProductTerms(kindText(kindOf(in.type)), QString(), m_link.orderDate());
        const std::optional<orders::OrderGridRow> row =
            itemRow(in, build.itemCost, terms.marginPercent, terms.rate);
        if (!row) {
            win::showWarning(CostingFault, this);
            return;
        }
        draft.row = *row;
        draft.quote = terms.quote;
        saveFormDetails(draft);
    } catch (const std::exception& error) {
        std::cerr << "blinds costing: " << error.what() << '\n';
        win::showWarning(CostingFault, this);
        return;
    }
    // Kept before the hand-over, so the costed item is still here if the order does not take it.
    m_draft = draft;
    // Closes only once the hand-over has succeeded; otherwise the window stays open with its
    // inputs. WA_DeleteOnClose makes closing the last step, since the window is deleted after it.
    if (calculators::handOverItem(m_link, draft, orders::HandOverOptions::blinds(), CostingFault, this))
        calculators::closeCalculator(this);
}

// Passes the OK handler on, so that accepting the item from the question runs the same checks and
// costing as the button.
void TfrmBlinds::bbCloseClick() {
    calculators::askOnClose(this, [this] { bbOkClick(); });
}

void registerBlindsCalculator() {
    // A static initialiser runs once, so the text restorer is added a single time even if this
    // function is called again.
    static const bool linesNamed = [] {
        orders::addStoredLineTexts(&blinds::restoreLineTexts);
        return true;
    }();
    (void)linesNamed;
    // The factory's window has `owner` as its Qt parent and also deletes itself on close, so the
    // caller does not have to free it.
    orders::registerCalculator(orders::ProductKind::Blinds,
                               {QStringLiteral("frmBlinds"), Caption,
                                [](const orders::OrderItemLink& link, QWidget* owner) -> QWidget* {
                                    return new TfrmBlinds(owner, link);
                                }});
}
