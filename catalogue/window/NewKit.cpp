/*
 * Edits one component on two tabs: its own fields, and the waste rows that belong to it.
 * CreateWithMode fills the fields and chooses the store behind m_waste, which is a list in memory
 * for a card that will insert and the database for a stored component. The grid, the waste entry
 * window and the Delete key all work through that store, and FormActivate redraws the grid from
 * it. Closing with Yes runs save, which checks and converts all the text before it writes, and
 * takes the listed waste rows along only for an insert.
 */
#include "catalogue/window/NewKit.h"

#include "catalogue/KitsRules.h"
#include "catalogue/NewKitStorage.h"
#include "catalogue/window/NewWaste.h"
#include "catalogue/window/StringGrid.h"
#include "catalogue/window/WindowHelpers.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/NumberBoxes.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cassert>
#include <iostream>

namespace {

// Holds only until the first FormActivate, which sets the row count from the waste rows it read.
constexpr int InitialWasteRows = 50;

QString numberText(double value) {
    return TField(QString(), value).AsString(); // as the database's numbers read everywhere else
}

QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QComboBox* comboBox(QWidget* parent, const char* name, bool editable) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    // Without this, pressing Enter would add the typed text to the list. save passes the list's
    // items on as the known colours, so the list must hold only what the database gave.
    if (editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// A text that is not in the list gives -1 from findText, so the box shows no selection rather than
// a wrong one. An empty text goes straight to -1 and cannot match an empty item.
void selectText(QComboBox* box, const QString& text) {
    box->setCurrentIndex(text.isEmpty() ? -1 : box->findText(text));
}

} // namespace

TfrmNewKit::TfrmNewKit(const QString& mode, int sourceKitId, QWidget* parent) : QWidget(parent) {
    const std::optional<CardMode> parsed = cardModeFromText(mode);
    assert(parsed.has_value());
    // Where assert is compiled out, an unknown mode text falls back to the view mode, which
    // disables the general page.
    m_mode = parsed.value_or(CardMode::View);

    setObjectName(QStringLiteral("frmNewKit"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    setAttribute(Qt::WA_DeleteOnClose);
    // Limits of the card with its frame (ShowMdiChild): the user may stretch it a little only.
    resize(540, 280);
    setMinimumSize(540, 280);
    setMaximumSize(548, 287);

    pcKits = new QTabWidget(this);
    pcKits->setObjectName(QStringLiteral("pcKits"));
    buildGeneralPage();
    buildWastePage();

    QBoxLayout* buttons = okCloseButtons(this, bbOK, bbClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pcKits);
    layout->addLayout(buttons);

    // The activated signal comes only from a choice by the user. When CreateWithMode selects the
    // group in code, this slot stays quiet and does not clear the sub-group being loaded.
    connect(cbKitGroup, &QComboBox::activated, this, &TfrmNewKit::cbKitGroupChange);
    connect(sgWaste, &QTableWidget::cellDoubleClicked, this, [this] { sgWasteDblClick(); });
    // Key presses go to the focused grid and not to the card, so the card has to watch them
    // through a filter to catch Delete.
    sgWaste->installEventFilter(this);
    connectActivation(this, [this] { FormActivate(); });

    // FormActivate uses m_waste, which CreateWithMode sets as its last step, so these two calls
    // cannot change places.
    CreateWithMode(sourceKitId);
    FormActivate();
}

TfrmNewKit::~TfrmNewKit() = default;

void TfrmNewKit::buildGeneralPage() {
    // The page is created without a parent because addTab hands it over to the tab widget.
    pnlGeneral = new QWidget;
    pnlGeneral->setObjectName(QStringLiteral("pnlGeneral"));
    pcKits->addTab(pnlGeneral, QStringLiteral("Загальні"));

    pnlKitID = new QWidget(pnlGeneral);
    pnlKitID->setObjectName(QStringLiteral("pnlKitID"));
    pnlKitID->setEnabled(false); // the code is never typed
    edtKitID = lineEdit(pnlKitID, "edtKitID");
    auto* idLayout = new QHBoxLayout(pnlKitID);
    idLayout->setContentsMargins(0, 0, 0, 0);
    idLayout->addWidget(edtKitID);

    edtCodeDrevix = lineEdit(pnlGeneral, "edtCodeDrevix");
    cbKitGroup = comboBox(pnlGeneral, "cbKitGroup", false);
    cbKitSubGroup = comboBox(pnlGeneral, "cbKitSubGroup", false);
    edtName = lineEdit(pnlGeneral, "edtName");
    edtCode = lineEdit(pnlGeneral, "edtCode");
    // The columns' lengths.
    edtName->setMaxLength(KitNameLength);
    edtCode->setMaxLength(KitCodeLength);
    edtCodeDrevix->setMaxLength(KitCodeLength);
    cbColor = comboBox(pnlGeneral, "cbColor", true);
    // The card's two columns leave the lists too little room for the longer names.
    for (QComboBox* list : {cbKitGroup, cbKitSubGroup, cbColor})
        showTextOnHover(list);
    cbUnit = comboBox(pnlGeneral, "cbUnit", false);
    edtWeight = lineEdit(pnlGeneral, "edtWeight");
    edtPrice = lineEdit(pnlGeneral, "edtPrice");
    installDecimalFilter(edtPrice, 6, 3, true);
    installDecimalFilter(edtWeight, 6, 3, true);

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Код:"), pnlKitID);
    left->addRow(QStringLiteral("Артикул Древікс:"), edtCodeDrevix);
    left->addRow(QStringLiteral("Група:"), cbKitGroup);
    left->addRow(QStringLiteral("Підрупа:"), cbKitSubGroup);
    left->addRow(QStringLiteral("Найменування:"), edtName);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Артикул:"), edtCode);
    right->addRow(QStringLiteral("Колір:"), cbColor);
    right->addRow(QStringLiteral("Одиниця виміру:"), cbUnit);
    right->addRow(QStringLiteral("Вага, кг:"), edtWeight);
    right->addRow(QStringLiteral("Ціна:"), edtPrice);
    auto* layout = new QHBoxLayout(pnlGeneral);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);
}

void TfrmNewKit::buildWastePage() {
    pnlWaste = new QWidget;
    pnlWaste->setObjectName(QStringLiteral("pnlWaste"));
    pcKits->addTab(pnlWaste, QStringLiteral("Виробничий відхід"));

    sgWaste = new TStringGrid(pnlWaste);
    sgWaste->setObjectName(QStringLiteral("sgWaste"));
    sgWaste->setColumns({
        {QStringLiteral("№"), 10, Qt::AlignHCenter, 0},
        {QStringLiteral("Гранична довжина"), 60, Qt::AlignLeft, 3},
        {QStringLiteral("Відхід, %"), 25, Qt::AlignRight, 10},
    });
    sgWaste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sgWaste->setRowCount(InitialWasteRows);
    edtMargin = lineEdit(pnlWaste, "edtMargin");
    installDecimalFilter(edtMargin, 6, 2);

    auto* margin = new QHBoxLayout;
    margin->addWidget(new QLabel(QStringLiteral("Націнка:"), pnlWaste));
    margin->addWidget(edtMargin);
    margin->addStretch();
    auto* layout = new QVBoxLayout(pnlWaste);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(new QLabel(QStringLiteral("Виробничий відхід:"), pnlWaste));
    layout->addWidget(sgWaste);
    layout->addLayout(margin);
}

void TfrmNewKit::CreateWithMode(int sourceKitId) {
    TIBQuery& q = dm->qKits2;
    cbKitGroup->addItems(kitProductNames(q));
    cbUnit->addItems(kitUnitNames(q));
    cbColor->addItems(kitColorNames(q));
    // A combo box selects its first item when an empty list is filled. Going back to -1 makes an
    // unset group, unit or colour look unset instead of showing the first name by chance.
    cbKitGroup->setCurrentIndex(-1);
    cbUnit->setCurrentIndex(-1);
    cbColor->setCurrentIndex(-1);
    cbColor->setEditText(QString());

    // Read in every mode, a new card included, because the waste entry window is given this name.
    m_sourceName = readKitName(q, sourceKitId);
    // A new or copied card leaves m_kitId at its initial value: the code it shows is only a
    // preview, and there is no row of its own yet.
    if (m_mode == CardMode::Edit || m_mode == CardMode::View)
        m_kitId = sourceKitId;

    // If another seat changes the row between the stamp and the card's data, the older stamp lets
    // the save notice it. The opposite order could pair old data with a fresh stamp and hide the
    // change.
    if (!insertsNewKit(m_mode))
        m_loadedStamp = readKitStamp(q, m_kitId); // before the rows it stands for
    if (m_mode == CardMode::New) {
        setWindowTitle(NewKitCaption);
    } else {
        // Reads by the source's id and not by m_kitId, which a copy does not have.
        const std::optional<KitCardData> kit = readKitCard(q, sourceKitId);
        setWindowTitle(insertsNewKit(m_mode) ? NewKitCaption
                                             : kitCardCaption(kit ? kit->name : m_sourceName));
        if (kit) {
            edtName->setText(kit->name);
            edtCode->setText(kit->code);
            edtCodeDrevix->setText(kit->codeAl);
            edtPrice->setText(kit->price);
            edtWeight->setText(win::formatFloat(kit->weight, 3));
            selectText(cbKitGroup, kit->productName);
            // The group has to be selected first, because fillSubGroups asks for the sub-groups of
            // the text that cbKitGroup shows at that moment.
            fillSubGroups(kit->subGroupName);
            selectText(cbUnit, kit->unitName);
            selectText(cbColor, kit->colorName);
            // Kept as they came from the row, since the fields may be edited later; save passes
            // them on beside the new values.
            m_oldCode = kit->code;
            m_oldColor = kit->color;
        }
        // A new or copied component has no margin of its own yet.
        if (!insertsNewKit(m_mode)) {
            // A stored component without a margin leaves the field empty, and save then turns it
            // into 0.
            if (const std::optional<double> margin = readKitMargin(q, m_kitId))
                edtMargin->setText(numberText(*margin));
        }
    }
    // The code shown for a new component is a preview: it is taken afresh when the card saves.
    edtKitID->setText(QString::number(insertsNewKit(m_mode) ? nextKitId(q) : m_kitId));
    if (m_mode == CardMode::View)
        pnlGeneral->setEnabled(false);

    // A card that will insert has no stored component to attach waste rows to. It starts with the
    // source's rows in memory, and save passes them on with the new component. A stored component
    // works on its own rows through the database store.
    if (insertsNewKit(m_mode))
        m_waste = std::make_shared<CardWasteList>(readKitWaste(q, sourceKitId));
    else
        m_waste = std::make_shared<DatabaseWasteStore>(q, m_kitId);
}

void TfrmNewKit::fillSubGroups(const QString& selected) {
    // addItems appends, so the former group's sub-groups have to go first.
    cbKitSubGroup->clear();
    cbKitSubGroup->addItems(kitSubGroupNames(dm->qKits2, cbKitGroup->currentText()));
    selectText(cbKitSubGroup, selected);
}

// The former sub-group belonged to another group, so nothing is selected after the change. The
// exception is caught here because it must not travel out of a slot through Qt's signal code.
void TfrmNewKit::cbKitGroupChange() {
    try {
        fillSubGroups(QString());
    } catch (const EDatabaseError& e) {
        win::showError(e.message(), this);
    }
}

void TfrmNewKit::FormActivate() {
    try {
        // The rows are read before the grid is touched. If the read throws, m_shownWaste and the
        // cells both keep their former content and still match each other.
        m_shownWaste = m_waste->rows();
    } catch (const EDatabaseError& e) {
        // Activation comes often; the grid keeps what it showed and the failure goes to stderr.
        std::cerr << "Reading the waste rows failed: " << e.what() << '\n';
        return;
    }
    // Rewriting the cells would otherwise send the grid's change signals for each of them.
    const QSignalBlocker quiet(sgWaste);
    sgWaste->clearCells();
    sgWaste->setRowCount(wasteGridRowCount(int(m_shownWaste.size())));
    // Row 0 is left out, so grid row n shows element n - 1: with two waste rows, rows 1 and 2 are
    // filled and the rest stay empty. wasteRowAt relies on the same shift.
    for (size_t i = 0; i < m_shownWaste.size(); ++i) {
        const int row = int(i) + 1;
        sgWaste->setCell(0, row, QString::number(row));
        sgWaste->setCell(1, row, numberText(m_shownWaste[i].lengthMm));
        sgWaste->setCell(2, row, numberText(m_shownWaste[i].wastePercent));
    }
}

// The numbers are taken from the grid's first column, not from m_shownWaste, so the empty cells of
// unused rows reach wasteNextNum as well.
int TfrmNewKit::nextNum() const {
    QStringList numbers;
    for (int row = 1; row < sgWaste->RowCount(); ++row)
        numbers.append(sgWaste->cell(0, row));
    return wasteNextNum(numbers);
}

// Turns a grid row back into its waste row. With two rows shown, 1 and 2 give elements 0 and 1,
// while 0 and 3 give nullptr. The lower bound is tested first because 0 - 1 would wrap around in
// size_t.
const WasteRow* TfrmNewKit::wasteRowAt(int row) const {
    if (row < 1 || size_t(row) > m_shownWaste.size())
        return nullptr;
    return &m_shownWaste[size_t(row) - 1];
}

TfrmNewWaste* TfrmNewKit::sgWasteDblClick() {
    const int row = sgWaste->currentRowNumber();
    const int column = sgWaste->currentColumn();
    // Only the length and percentage cells open the entry window; the number column does not.
    if (row < 1 || (column != 1 && column != 2))
        return nullptr;
    const WasteRow* shown = wasteRowAt(row);
    // An empty grid row has no waste row behind it and passes the id 0.
    auto* dialog = new TfrmNewWaste(this, m_waste, m_sourceName, shown ? shown->id : 0);
    // The window reports a stored row through this signal, and the refill brings it into the grid.
    connect(dialog, &TfrmNewWaste::stored, this, &TfrmNewKit::FormActivate);
    ShowOwnedWindow(dialog);
    return dialog;
}

// On a row without waste the key does nothing, and no question is asked.
void TfrmNewKit::sgWasteDeleteKey() {
    const WasteRow* shown = wasteRowAt(sgWaste->currentRowNumber());
    if (shown == nullptr)
        return;
    if (win::showMessage(QStringLiteral("Вихід"), QStringLiteral("Ви справді бажаєте видалити позицію?"),
                         win::mbYes | win::mbNo, win::MsgIcon::Warning, this) != win::mbYes)
        return;
    try {
        m_waste->remove(*shown);
    } catch (const EDatabaseError& e) {
        std::cerr << "Deleting a waste row failed: " << e.what() << '\n';
        win::showError(e.message(), this);
    }
    // Runs after a failed delete too, so the grid shows what the store holds now.
    FormActivate();
}

bool TfrmNewKit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sgWaste && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        sgWasteDeleteKey();
        // Returning true consumes the key, so the grid does not handle Delete a second time. Other
        // keys and events go on as usual.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmNewKit::closeEvent(QCloseEvent* event) {
    closeAfterStoreQuestion(event, this, QStringLiteral("Зберегти товар?"), [this] { return save(); });
}

// Returns true only once the component is stored. The checks run in the order content, text
// lengths, number conversion, and the first one that fails ends the save with the card still open.
bool TfrmNewKit::save() {
    // The zero goes into the field itself before the text is collected, so the check and the
    // conversion both see it. It stays visible if the save is then refused.
    if (edtMargin->text().isEmpty())
        edtMargin->setText(QStringLiteral("0"));
    QStringList colors;
    for (int i = 0; i < cbColor->count(); ++i)
        colors.append(cbColor->itemText(i));
    // The members are filled by position and nearly all are strings, so two swapped entries would
    // still compile and store values under the wrong names.
    const KitCardText card{
        edtName->text(),       edtCode->text(),           edtCodeDrevix->text(),  edtPrice->text(),
        cbUnit->currentText(), cbKitGroup->currentText(), cbColor->currentText(), colors,
        edtWeight->text(),     edtMargin->text()};
    if (const std::optional<QString> problem = kitCardProblem(card)) {
        win::showWarning(*problem, this);
        return false;
    }
    if (const std::optional<QString> refusal =
            textRefusal({{QStringLiteral("Найменування"), card.name, KitNameLength},
                         {QStringLiteral("Артикул"), card.code, KitCodeLength},
                         {QStringLiteral("Артикул Древікс"), card.codeDrevix, KitCodeLength}})) {
        win::showWarning(*refusal, this);
        return false;
    }
    // Every value is converted before the first statement, so a refusal leaves nothing half stored.
    const std::optional<KitNumbers> numbers = convertKitNumbers(card);
    if (!numbers)
        return saveFailed(KitSaveFailedText);

    KitSave kit;
    kit.mode = m_mode;
    kit.id = m_kitId;
    kit.oldCode = m_oldCode;
    kit.oldColor = m_oldColor;
    kit.name = card.name;
    kit.code = card.code;
    kit.codeDrevix = card.codeDrevix;
    kit.unitName = card.unit;
    kit.colorName = card.color;
    kit.productName = card.group;
    kit.subGroupName = cbKitSubGroup->currentText();
    kit.numbers = *numbers;
    kit.loaded = m_loadedStamp;
    // Set when saveKit returns no value, which means the row is no longer the one that was loaded.
    // The lambda then returns false, and the flag carries the reason out to choose the message
    // below.
    bool changed = false;
    try {
        // Reading the rows may throw as well, so it stands inside the try. For a stored component
        // the list is left empty, because its waste rows are handled through m_waste and not by
        // this save.
        if (insertsNewKit(m_mode))
            kit.waste = m_waste->rows();
        // Committed before the card closes: a connection lost on the way keeps the card open.
        runCommitted([&] {
            changed = !saveKit(dm->IBTransaction, dm->qKits2, kit).has_value();
            return !changed;
        });
    } catch (const EDatabaseError& e) {
        return saveFailed(
            saveFailureText(e, KitSaveFailedText, QStringLiteral("Storing the component failed")));
    }
    if (changed) {
        win::showWarning(RecordChangedText, this);
        return false;
    }
    return true;
}

// Used for failed conversions and database errors, but not for refused input, which leaves the
// card in front for correction. The warning comes before the card is minimized, and the constant
// false lets save return the call directly.
bool TfrmNewKit::saveFailed(const QString& text) {
    win::showWarning(text, this);
    minimizeWindowOrFrame(this);
    return false;
}
