/*
 * Shows the settings window, fills it from two stores and writes both back when the user agrees on
 * closing. The constructor builds four tab pages, and only then does FormCreate load them: rows of
 * the `options` table and the currency list through the shared query dm->q1, the rest through
 * ReadRegString. Two tables of member pointers, DecimalBoxes and FlagBoxes, drive the load, check
 * and save loops, so one entry serves a box in each of them. OK, Close and Escape lead to
 * closeEvent, which asks first and calls save() on Yes; a refused or failed save keeps the window
 * open.
 */
#include "shell/window/Options.h"

#include "platform/Assert.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "platform/win/window/Dialogs.h"
#include "shell/SecretText.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/NumberBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <iostream>
#include <optional>
#include <vector>

// A plain pointer that the constructor does not set; the destructor resets it when it points at
// the window being destroyed.
TfrmOptions* frmOptions = nullptr;
// A static hook that works on the window passed to it. It may be left empty, so the button handler
// tests it first: calling an empty std::function would throw.
std::function<void(TfrmOptions&)> TfrmOptions::pickDefaultClient;

namespace {

const QString SaveFailedText = QStringLiteral("Помилка при записі валюти в базу даних!");
// Has to pass isPortNumber: save() puts it into an empty port box just before checkNumbers runs.
const QString DefaultPort = QStringLiteral("3050");
// The promise in this text is kept by saveOptionRows, which writes the password only when the box
// differs from m_shownPassword.
const QString UnreadablePasswordText =
    QStringLiteral("Збережений пароль FTP не вдається прочитати: його зашифровано іншим ключем "
                   "налаштувань або пошкоджено. Поле пароля порожнє; збережений пароль залишиться "
                   "без змін, доки не буде введено новий.");

// Tight margins: the pages are laid out for the window's fixed 400 by 350.
const QMargins PageMargins(6, 6, 6, 6);
const QMargins GroupMargins(6, 4, 6, 4);

// The journal period is kept in one spelling whatever date separator is in force, so that
// the journal and this window read it back the same way.
const QString StoredDateFormat = QStringLiteral("dd.MM.yyyy");

// A decimal box: its place in the window, the registry value it keeps (empty for the rows of
// `options`) and the caption that names it in a refusal.
struct DecimalBox {
    // A pointer to a member, not to a widget: the table is shared and constant, and
    // this->*entry.box gives the box of one window. It is usable only after the page that creates
    // the box has been built.
    QLineEdit* TfrmOptions::*box;
    // Tested by its first character, so a row without a registry value needs "" here; a null
    // pointer would crash the loops.
    const char* registryValue;
    // UTF-8 text, so it is converted with fromUtf8, while the registry names are plain ASCII and
    // go through fromLatin1.
    const char* caption;
};

// The size has to match the rows: with fewer rows than 9 the rest would be filled with null member
// pointers, which the loops would then follow. The order is also the order of checking, so the
// first bad number from the top is the one reported.
const std::array<DecimalBox, 9> DecimalBoxes{{
    {&TfrmOptions::edtBaseDiscount, "", "Знижка, %"},
    {&TfrmOptions::edtBaseInstall, "", "Монтаж, %"},
    {&TfrmOptions::edtBaseMargin, "", "Націнка, %"},
    {&TfrmOptions::edtBrevaskDiscount, "brevaskDiscount", "Ворота Brevask"},
    {&TfrmOptions::edtQuelmoDiscount, "quelmoDiscount", "Ворота Quelmo"},
    {&TfrmOptions::edtBrevaskIndDiscount, "brevaskIndustrialDiscount", "Ворота Brevask Industrial"},
    {&TfrmOptions::edtGdAddDiscount, "gdAddDiscount", "Ворота додаткова"},
    {&TfrmOptions::edtRollerShutterDiscount, "rollerShutterDiscount", "Ролети захисні"},
    {&TfrmOptions::edtMotorDiscount, "motorDiscount", "Автоматика для воріт"},
}};

// Registry values of the check boxes, in the order they are saved.
struct FlagBox {
    QCheckBox* TfrmOptions::*box;
    const char* registryValue;
};

// cbxCheckUpdates is not here because it is kept as a row of `options`, not in the registry. As
// above, the size has to match the number of rows.
const std::array<FlagBox, 5> FlagBoxes{{
    {&TfrmOptions::cbxBrevaskCalcOption, "calcBrevaskOption"},
    {&TfrmOptions::cbxBottomSlatWithSealAL, "calcBSSealAL"},
    {&TfrmOptions::cbxBottomSlatWithSealMotor, "calcBSSealMotor"},
    {&TfrmOptions::cbxGuideWithSeal, "calcGuideSeal"},
    {&TfrmOptions::cbxGuideWithoutSlide, "calcGuideWithoutSlide"},
}};

// The loaders compare with exactly "1" (and "0" for the updates row), so the two spellings here
// and there have to change together.
QString flagText(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// Numbers are shown with two decimals; a stored text that is not a number is shown as it is,
// so that the window still opens and the save asks for a correction.
QString numberForDisplay(const QString& stored) {
    // The same win::tryParseFloat decides in checkNumbers, so a text shown unchanged here, such as
    // "abc", is the one refused there. The text comes back reformatted only if it parses; a stored
    // "5" is therefore shown with two decimals.
    double value = 0;
    return win::tryParseFloat(stored, value) ? win::formatFloat(value, 2) : stored;
}

// Falls back both when the text does not parse and when it parses to an invalid date, so the date
// pickers are not handed an invalid QDate.
QDate storedDateOr(const QString& valueName, const QDate& fallback) {
    QDate date;
    const QString stored = ReadRegString(GeneralKey, valueName);
    return win::tryParseDate(stored, date) && date.isValid() ? date : fallback;
}

bool isPortNumber(const QString& text) {
    // Compiled once and kept. The limit of five digits bounds the value at 99999, so toInt below
    // cannot overflow; signs, spaces and an empty text fail here as well.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(text).hasMatch())
        return false;
    const int port = text.toInt();
    // "0" and "65536" match the pattern but fall out here; "00080" passes as 80, and its text is
    // stored with the zeros as typed.
    return port >= 1 && port <= 65535;
}

QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QPushButton* smallButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedWidth(26);
    return button;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QDateEdit* datePicker(QWidget* parent, const char* name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setCalendarPopup(true);
    // The same format that saveUserValues writes, so the user sees the date as it will be stored.
    picker->setDisplayFormat(StoredDateFormat);
    return picker;
}

// Only labels that need to be found or hidden later get an object name; without one the name stays
// empty.
QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* lbl = new QLabel(text, parent);
    if (name)
        lbl->setObjectName(QString::fromLatin1(name));
    return lbl;
}

} // namespace

TfrmOptions::TfrmOptions(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Параметри"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // A close that closeEvent accepts deletes the window, so nothing may use it afterwards; an
    // ignored close leaves it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(430, 350); // wide enough for the decimal boxes and the currency beside them

    pcOptions = new QTabWidget(this);
    pcOptions->setObjectName(QStringLiteral("pcOptions"));
    // The tab widget has to exist first, since each builder adds its page to it. The order of the
    // calls is the order of the tabs.
    buildGeneralPage();
    buildFinancialPage();
    buildProductionPage();
    buildConnectionsPage();

    bbOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setDefault(true);
    bbClose =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Закрити"), this);
    bbClose->setObjectName(QStringLiteral("bbClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbOK);
    buttons->addWidget(bbClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pcOptions);
    layout->addLayout(buttons);

    // OK saves nothing by itself: both buttons only start the close, and the answer given in
    // closeEvent decides whether save() runs.
    connect(bbOK, &QPushButton::clicked, this, &TfrmOptions::closeWindow);
    connect(bbClose, &QPushButton::clicked, this, &TfrmOptions::closeWindow);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits Escape to the time when the focus is in this window or its children. With the default
    // context, the shortcut would also fire while another sub-window of the same main window is in
    // use.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, bbClose, &QPushButton::click);

    // Has to follow the page builders, which create the boxes the table points to. The digits, 6
    // before the comma and 2 after, are the same as those given to fitDecimalBox in
    // buildFinancialPage, and the two calls have to agree or an accepted number could show cut.
    for (const DecimalBox& entry : DecimalBoxes)
        installDecimalFilter(this->*entry.box, 6, 2);

    // Comes last because the loaders write straight into the widgets built above.
    FormCreate();
}

TfrmOptions::~TfrmOptions() {
    // The test matters when the pointer already names another window: destroying this one must not
    // clear it.
    if (frmOptions == this)
        frmOptions = nullptr;
}

void TfrmOptions::buildGeneralPage() {
    // Created without a parent: addTab takes the page over, and the tab widget deletes it with
    // itself.
    tsGeneral = new QWidget;
    tsGeneral->setObjectName(QStringLiteral("tsGeneral"));
    pcOptions->addTab(tsGeneral, QStringLiteral("Загальні"));

    gbOrderListPeriod = new QGroupBox(QStringLiteral("Інтервал журналу замовлень"), tsGeneral);
    gbOrderListPeriod->setObjectName(QStringLiteral("gbOrderListPeriod"));
    dtpFirstDate = datePicker(gbOrderListPeriod, "dtpFirstDate");
    dtpLastDate = datePicker(gbOrderListPeriod, "dtpLastDate");
    auto* period = new QFormLayout(gbOrderListPeriod);
    period->setContentsMargins(GroupMargins);
    period->addRow(QStringLiteral("Початок інтервалу:"), dtpFirstDate);
    period->addRow(QStringLiteral("Кінець інтервалу:"), dtpLastDate);

    edtDefaultClient = lineEdit(tsGeneral, "edtDefaultClient");
    // Typing is blocked, but setText and clear still work from code, so the value changes only
    // through the picker, the X button and loading. The confirmation path below is left editable,
    // so a folder can be typed there by hand.
    edtDefaultClient->setReadOnly(true);
    btnDefaultClient = smallButton(tsGeneral, "btnDefaultClient", QStringLiteral("..."));
    btnClearDefaultClient = smallButton(tsGeneral, "btnClearDefaultClient", QStringLiteral("X"));
    edtOrderConfirmationPath = lineEdit(tsGeneral, "edtOrderConfirmationPath");
    btnPathOrderConfirmation = smallButton(tsGeneral, "btnPathOrderConfirmation", QStringLiteral("..."));
    btnClearPathOrderConfirmation =
        smallButton(tsGeneral, "btnClearPathOrderConfirmation", QStringLiteral("X"));
    lblCatalogueRS = label(tsGeneral, QStringLiteral("Каталог для експорту ролет:"), "lblCatalogueRS");
    edtCatalogueRS = lineEdit(tsGeneral, "edtCatalogueRS");
    edtCatalogueRS->setReadOnly(true);
    btnCatalogueRS = smallButton(tsGeneral, "btnCatalogueRS", QStringLiteral("..."));
    btnClearCatalogueRS = smallButton(tsGeneral, "btnClearCatalogueRS", QStringLiteral("X"));
    lblCatalogueGD = label(tsGeneral, QStringLiteral("Каталог для експорту воріт:"), "lblCatalogueGD");
    edtCatalogueGD = lineEdit(tsGeneral, "edtCatalogueGD");
    edtCatalogueGD->setReadOnly(true);
    btnCatalogueGD = smallButton(tsGeneral, "btnCatalogueGD", QStringLiteral("..."));
    btnClearCatalogueGD = smallButton(tsGeneral, "btnClearCatalogueGD", QStringLiteral("X"));

    // Has no parent yet; page->addLayout below hands it to the page. Column 1, the edits, takes
    // the spare width, so captions and buttons keep their own size.
    auto* rows = new QGridLayout;
    rows->setColumnStretch(1, 1);
    const auto addRow = [rows](int row, QLabel* caption, QLineEdit* edit, QPushButton* pick,
                               QPushButton* clear) {
        rows->addWidget(caption, row, 0);
        rows->addWidget(edit, row, 1);
        rows->addWidget(pick, row, 2);
        rows->addWidget(clear, row, 3);
    };
    addRow(0, label(tsGeneral, QStringLiteral("Клієнт за замовчуванням:")), edtDefaultClient,
           btnDefaultClient, btnClearDefaultClient);
    addRow(1, label(tsGeneral, QStringLiteral("Каталог для друку замовл.:")), edtOrderConfirmationPath,
           btnPathOrderConfirmation, btnClearPathOrderConfirmation);
    addRow(2, lblCatalogueRS, edtCatalogueRS, btnCatalogueRS, btnClearCatalogueRS);
    addRow(3, lblCatalogueGD, edtCatalogueGD, btnCatalogueGD, btnClearCatalogueGD);

    auto* page = new QVBoxLayout(tsGeneral);
    page->setContentsMargins(PageMargins);
    page->addWidget(gbOrderListPeriod);
    page->addLayout(rows);
    page->addStretch();

    connect(btnDefaultClient, &QPushButton::clicked, this, [this] {
        if (!pickDefaultClient)
            return;
        // An exception must not travel out of a handler into Qt's event loop, so a failure of the
        // hook ends here as a message and the window stays open.
        try {
            pickDefaultClient(*this);
        } catch (const std::exception& e) {
            win::showError(QString::fromUtf8(e.what()), this);
        }
    });
    connect(btnClearDefaultClient, &QPushButton::clicked, edtDefaultClient, &QLineEdit::clear);
    connect(btnPathOrderConfirmation, &QPushButton::clicked, this, [this] {
        chooseFolderInto(edtOrderConfirmationPath,
                         QStringLiteral("Виберіть каталог збереження підтвердження замовлення"));
    });
    connect(btnClearPathOrderConfirmation, &QPushButton::clicked, edtOrderConfirmationPath,
            &QLineEdit::clear);
    connect(btnCatalogueRS, &QPushButton::clicked, this, [this] {
        chooseFolderInto(edtCatalogueRS, QStringLiteral("Виберіть каталог збереження експорту ролет"));
    });
    connect(btnClearCatalogueRS, &QPushButton::clicked, edtCatalogueRS, &QLineEdit::clear);
    connect(btnCatalogueGD, &QPushButton::clicked, this, [this] {
        chooseFolderInto(edtCatalogueGD, QStringLiteral("Виберіть каталог збереження експорту воріт"));
    });
    connect(btnClearCatalogueGD, &QPushButton::clicked, edtCatalogueGD, &QLineEdit::clear);
}

// Builds the boxes named in DecimalBoxes, all nine of them, which is why the loop over the table
// can run at the end of this method but not earlier.
void TfrmOptions::buildFinancialPage() {
    tsFinancial = new QWidget;
    tsFinancial->setObjectName(QStringLiteral("tsFinancial"));
    pcOptions->addTab(tsFinancial, QStringLiteral("Фінансові"));

    auto* orderGroup = new QGroupBox(QStringLiteral("Параметри замовлення за замовчування"), tsFinancial);
    orderGroup->setObjectName(QStringLiteral("gbOrderDefaults"));
    edtBaseDiscount = lineEdit(orderGroup, "edtBaseDiscount");
    edtBaseInstall = lineEdit(orderGroup, "edtBaseInstall");
    edtBaseMargin = lineEdit(orderGroup, "edtBaseMargin");
    cbBaseCurrency = new QComboBox(orderGroup);
    cbBaseCurrency->setObjectName(QStringLiteral("cbBaseCurrency"));
    auto* orderRows = new QGridLayout(orderGroup);
    orderRows->setContentsMargins(GroupMargins);
    orderRows->setVerticalSpacing(3);
    orderRows->addWidget(label(orderGroup, QStringLiteral("Знижка, %:")), 0, 0);
    orderRows->addWidget(edtBaseDiscount, 0, 1);
    orderRows->addWidget(label(orderGroup, QStringLiteral("Монтаж, %:")), 1, 0);
    orderRows->addWidget(edtBaseInstall, 1, 1);
    orderRows->addWidget(label(orderGroup, QStringLiteral("Націнка, %:")), 0, 2);
    orderRows->addWidget(edtBaseMargin, 0, 3);
    orderRows->addWidget(label(orderGroup, QStringLiteral("Базова валюта:")), 1, 2);
    orderRows->addWidget(cbBaseCurrency, 1, 3);

    auto* discountGroup = new QGroupBox(QStringLiteral("Знижки на товари за замовчуванням"), tsFinancial);
    discountGroup->setObjectName(QStringLiteral("gbProductDiscounts"));
    edtBrevaskDiscount = lineEdit(discountGroup, "edtBrevaskDiscount");
    edtQuelmoDiscount = lineEdit(discountGroup, "edtQuelmoDiscount");
    edtBrevaskIndDiscount = lineEdit(discountGroup, "edtBrevaskIndDiscount");
    edtGdAddDiscount = lineEdit(discountGroup, "edtGdAddDiscount");
    edtRollerShutterDiscount = lineEdit(discountGroup, "edtRollerShutterDiscount");
    edtMotorDiscount = lineEdit(discountGroup, "edtMotorDiscount");
    auto* discountRows = new QFormLayout(discountGroup);
    discountRows->setContentsMargins(GroupMargins);
    discountRows->setVerticalSpacing(3);
    discountRows->addRow(QStringLiteral("Ворота Brevask:"), edtBrevaskDiscount);
    discountRows->addRow(QStringLiteral("Ворота Quelmo:"), edtQuelmoDiscount);
    discountRows->addRow(QStringLiteral("Ворота Brevask Industrial:"), edtBrevaskIndDiscount);
    discountRows->addRow(QStringLiteral("Ворота додаткова:"), edtGdAddDiscount);
    discountRows->addRow(QStringLiteral("Ролети захисні:"), edtRollerShutterDiscount);
    discountRows->addRow(QStringLiteral("Автоматика для воріт:"), edtMotorDiscount);

    for (const DecimalBox& entry : DecimalBoxes) {
        (this->*entry.box)->setMaximumWidth(90);
        fitDecimalBox(this->*entry.box, 6, 2); // whatever its filter takes (see the constructor)
    }

    auto* page = new QVBoxLayout(tsFinancial);
    page->setContentsMargins(PageMargins);
    page->addWidget(orderGroup);
    page->addWidget(discountGroup);
    page->addStretch();
}

// The check boxes made here are the ones in FlagBoxes. A new one also needs a row there, or it
// would be shown but neither loaded nor saved.
void TfrmOptions::buildProductionPage() {
    tsProduction = new QWidget;
    tsProduction->setObjectName(QStringLiteral("tsProduction"));
    pcOptions->addTab(tsProduction, QStringLiteral("Виробничі"));

    auto* rollerGroup = new QGroupBox(QStringLiteral("Параметри для ролет"), tsProduction);
    rollerGroup->setObjectName(QStringLiteral("gbRollerShutters"));
    cbxBottomSlatWithSealAL = checkBox(rollerGroup, "cbxBottomSlatWithSealAL",
                                       QStringLiteral("Нижня планка з ущільнювачем (автозамок)"));
    cbxBottomSlatWithSealMotor = checkBox(rollerGroup, "cbxBottomSlatWithSealMotor",
                                          QStringLiteral("Нижня планка з ущільнювачем (автоматика)"));
    cbxGuideWithSeal =
        checkBox(rollerGroup, "cbxGuideWithSeal", QStringLiteral("Направляюча з ущільнювачем"));
    cbxGuideWithoutSlide =
        checkBox(rollerGroup, "cbxGuideWithoutSlide", QStringLiteral("Направляюча під загин"));
    auto* rollerRows = new QVBoxLayout(rollerGroup);
    rollerRows->setContentsMargins(GroupMargins);
    rollerRows->addWidget(cbxBottomSlatWithSealAL);
    rollerRows->addWidget(cbxBottomSlatWithSealMotor);
    rollerRows->addWidget(cbxGuideWithSeal);
    rollerRows->addWidget(cbxGuideWithoutSlide);

    auto* doorGroup = new QGroupBox(QStringLiteral("Параметри для воріт"), tsProduction);
    doorGroup->setObjectName(QStringLiteral("gbGarageDoors"));
    cbxBrevaskCalcOption = checkBox(doorGroup, "cbxBrevaskCalcOption",
                                    QStringLiteral("прорахунок Brevask по калькуляції (не по прайсу)"));
    auto* doorRows = new QVBoxLayout(doorGroup);
    doorRows->setContentsMargins(GroupMargins);
    doorRows->addWidget(cbxBrevaskCalcOption);

    auto* page = new QVBoxLayout(tsProduction);
    page->setContentsMargins(PageMargins);
    page->addWidget(rollerGroup);
    page->addWidget(doorGroup);
    page->addStretch();
}

void TfrmOptions::buildConnectionsPage() {
    tsConnections = new QWidget;
    tsConnections->setObjectName(QStringLiteral("tsConnections"));
    pcOptions->addTab(tsConnections, QStringLiteral("Зв'язок"));

    edtPortFB = lineEdit(tsConnections, "edtPortFB");
    // Stands until loadOptionRows finds a "Port firebird" row; with no such row the default is
    // what the user sees and saves.
    edtPortFB->setText(DefaultPort);
    edtPortFB->setMaximumWidth(90);
    edtServerFTP = lineEdit(tsConnections, "edtServerFTP");
    edtUsernameFTP = lineEdit(tsConnections, "edtUsernameFTP");
    edtPasswordFTP = lineEdit(tsConnections, "edtPasswordFTP");
    // The server and the user name are masked like the password. Echo mode changes only the
    // display: text() still returns the real characters, which saving relies on.
    for (QLineEdit* hidden : {edtServerFTP, edtUsernameFTP, edtPasswordFTP})
        hidden->setEchoMode(QLineEdit::Password);
    cbxCheckUpdates = checkBox(tsConnections, "cbxCheckUpdates",
                               QStringLiteral("Автоматично перевіряти наявність оновлень"));

    auto* rows = new QFormLayout(tsConnections);
    rows->setContentsMargins(PageMargins);
    rows->addRow(QStringLiteral("Порт Firebird:"), edtPortFB);
    rows->addRow(QStringLiteral("Сервер:"), edtServerFTP);
    rows->addRow(QStringLiteral("Користувач:"), edtUsernameFTP);
    rows->addRow(QStringLiteral("Пароль:"), edtPasswordFTP);
    rows->addRow(cbxCheckUpdates);
}

// Without the data module nothing is loaded, since the loaders go straight to dm->q1. The order
// counts: loadOptionRows sets m_baseCurrency, which loadCurrencies then looks for, and
// m_passwordUnreadable, which is reported at the end.
void TfrmOptions::FormCreate() {
    ORVENIX_ASSERT(dm != nullptr, return );
    loadOptionRows();
    loadUserValues();
    // Hiding and disabling affect input only: these boxes are still loaded, and save() writes
    // their texts back with the others.
    if (!IsSupplierFirm()) {
        // Dealers export to the program's own folders and take the exchange server from the supplier.
        for (QWidget* w : std::initializer_list<QWidget*>{lblCatalogueRS, edtCatalogueRS, btnCatalogueRS,
                                                          btnClearCatalogueRS, lblCatalogueGD, edtCatalogueGD,
                                                          btnCatalogueGD, btnClearCatalogueGD})
            w->hide();
        for (QLineEdit* box : {edtServerFTP, edtUsernameFTP, edtPasswordFTP})
            box->setEnabled(false);
    }
    loadCurrencies();
    if (m_passwordUnreadable)
        win::showWarning(UnreadablePasswordText, this);
}

void TfrmOptions::loadOptionRows() {
    // The query object is shared with loadCurrencies and saveOptionRows. Each of them clears its
    // SQL and opens it anew, so a result has to be read to the end before the next one runs.
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT optName, optValue FROM options"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString name = q.FieldByName(QStringLiteral("optName")).AsString();
        const QString value = q.FieldByName(QStringLiteral("optValue")).AsString();
        // Names are compared exactly, case included, and have to match those in saveOptionRows. A
        // name not listed is passed over; an option without a row leaves its box as the builder
        // made it; if a name occurs twice, the later row wins.
        if (name == QLatin1String("Base discount"))
            edtBaseDiscount->setText(numberForDisplay(value));
        else if (name == QLatin1String("Base margin"))
            edtBaseMargin->setText(numberForDisplay(value));
        else if (name == QLatin1String("Base install"))
            edtBaseInstall->setText(numberForDisplay(value));
        else if (name == QLatin1String("Base currency"))
            m_baseCurrency = value;
        else if (name == QLatin1String("Port firebird"))
            edtPortFB->setText(value);
        else if (name == QLatin1String("FTP server"))
            edtServerFTP->setText(value);
        else if (name == QLatin1String("FTP user"))
            edtUsernameFTP->setText(value);
        else if (name == QLatin1String("FTP password")) {
            // An empty result means the stored text could not be read, which is not the same as a
            // stored empty password: only the former sets the flag and brings up the warning.
            const std::optional<QString> password = revealText(value);
            m_passwordUnreadable = !password.has_value();
            edtPasswordFTP->setText(password.value_or(QString()));
            // Read back from the box rather than taken from the decrypted value, so the later
            // comparison sets the box's text against its own earlier text. After a failed read
            // both are empty, so an untouched box counts as unchanged.
            m_shownPassword = edtPasswordFTP->text();
        } else if (name == QLatin1String("Check updates")) {
            // Any other value leaves the check box as it was, unlike the registry flags, where
            // whatever is not "1" means off.
            if (value == QLatin1String("1"))
                cbxCheckUpdates->setChecked(true);
            else if (value == QLatin1String("0"))
                cbxCheckUpdates->setChecked(false);
        }
    }
}

void TfrmOptions::loadUserValues() {
    // Without usable stored dates the journal period is the whole current year, 1 January to 31
    // December.
    const int year = QDate::currentDate().year();
    dtpFirstDate->setDate(storedDateOr(QStringLiteral("OrderListFirstDate"), QDate(year, 1, 1)));
    dtpLastDate->setDate(storedDateOr(QStringLiteral("OrderListLastDate"), QDate(year, 12, 31)));
    edtDefaultClient->setText(ReadRegString(GeneralKey, QStringLiteral("NewOrderDefaultClient")));
    edtOrderConfirmationPath->setText(ReadRegString(GeneralKey, QStringLiteral("DefaultCatalogueOC")));
    edtCatalogueRS->setText(ReadRegString(GeneralKey, QStringLiteral("DefaultCatalogueRS")));
    edtCatalogueGD->setText(ReadRegString(GeneralKey, QStringLiteral("DefaultCatalogueGD")));
    for (const FlagBox& entry : FlagBoxes) {
        const QString stored = ReadRegString(GeneralKey, QString::fromLatin1(entry.registryValue));
        (this->*entry.box)->setChecked(stored == QLatin1String("1"));
    }
    for (const DecimalBox& entry : DecimalBoxes) {
        // These boxes were already filled from `options`; reading the registry under an empty name
        // would overwrite them.
        if (*entry.registryValue == '\0')
            continue;
        const QString stored = ReadRegString(GeneralKey, QString::fromLatin1(entry.registryValue));
        (this->*entry.box)->setText(stored.isEmpty() ? QStringLiteral("0,00") : numberForDisplay(stored));
    }
}

// The list shows full names while the setting holds the short one, so both columns are read and
// matched row by row. With rows whose short names are UAH, EUR and a base currency EUR, the second
// pass sets `selected` to 1.
void TfrmOptions::loadCurrencies() {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT crcName, crcShortName FROM currency"));
    q.Open();
    int selected = -1;
    for (q.First(); !q.Eof(); q.Next()) {
        cbBaseCurrency->addItem(q.FieldByName(QStringLiteral("crcName")).AsString());
        // count() - 1 is the index of the item just added. The test on `selected` makes the first
        // match win if a short name occurs twice.
        if (selected < 0 && q.FieldByName(QStringLiteral("crcShortName")).AsString() == m_baseCurrency)
            selected = cbBaseCurrency->count() - 1;
    }
    // Needed even when nothing matched: adding the first item to an empty combo box makes it
    // current, so without the -1 an unknown base currency would look like the first one in the
    // list.
    cbBaseCurrency->setCurrentIndex(selected);
}

void TfrmOptions::chooseFolderInto(QLineEdit* box, const QString& title) {
    const QString folder = win::chooseFolder(title, this);
    // An empty result keeps the folder already in the box; emptying it is left to the X button.
    if (!folder.isEmpty())
        box->setText(folder);
}

void TfrmOptions::closeWindow() {
    // Inside the main window the sub-window is what closes; it asks this window first.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

// No closes and drops the changes; Yes closes only if save() succeeds. Cancel and a save that
// returned false both reach ignore(), so the window stays with what was typed.
void TfrmOptions::closeEvent(QCloseEvent* event) {
    const win::MsgButton answer =
        win::showMessage(QStringLiteral("Вихід"), QStringLiteral("Зберегти зміни?"),
                         win::mbYes | win::mbNo | win::mbCancel, win::MsgIcon::Question, this);
    if (answer == win::mbNo) {
        event->accept();
        return;
    }
    if (answer == win::mbYes && save()) {
        event->accept();
        return;
    }
    event->ignore();
}

// Empty boxes are filled in before the check, because an empty port would be refused: an empty
// discount becomes "0", an empty port the default. The replacements stay visible in the boxes even
// if the check then fails.
bool TfrmOptions::save() {
    for (const DecimalBox& entry : DecimalBoxes) {
        if ((this->*entry.box)->text().isEmpty())
            (this->*entry.box)->setText(QStringLiteral("0"));
    }
    if (edtPortFB->text().isEmpty())
        edtPortFB->setText(DefaultPort);
    if (!checkNumbers())
        return false;

    // The database goes first: if saveOptionRows throws, the registry is not touched. The details
    // go to the error stream, the user gets the general message, and false keeps the window open
    // for another try.
    try {
        saveOptionRows();
        saveUserValues();
    } catch (const std::exception& e) {
        std::cerr << "Saving the settings failed: " << e.what() << '\n';
        win::showWarning(SaveFailedText, this);
        return false;
    }
    return true;
}

// Stops at the first bad value, decimal boxes before the port, and writes nothing, so save() can
// call it before either store is changed.
bool TfrmOptions::checkNumbers() {
    const auto refuse = [this](QLineEdit* box, const char* caption) {
        // Climbs from the box to the tab page that holds it: for edtBrevaskDiscount the group box
        // gives -1 from indexOf, and its parent tsFinancial is the page. The page is brought
        // forward before setFocus, so that the user sees the box the warning is about.
        for (QWidget* page = box->parentWidget(); page; page = page->parentWidget()) {
            if (pcOptions->indexOf(page) >= 0) {
                pcOptions->setCurrentWidget(page);
                break;
            }
        }
        box->setFocus();
        win::showWarning(
            QStringLiteral("Невірне числове значення в полі «%1»").arg(QString::fromUtf8(caption)), this);
        return false;
    };
    for (const DecimalBox& entry : DecimalBoxes) {
        double value = 0;
        if (!win::tryParseFloat((this->*entry.box)->text(), value))
            return refuse(this->*entry.box, entry.caption);
    }
    if (!isPortNumber(edtPortFB->text()))
        return refuse(edtPortFB, "Порт Firebird");
    return true;
}

void TfrmOptions::saveOptionRows() {
    TIBQuery& q = dm->q1;
    // All nine rows land together or not at all.
    SavepointGuard savepoint(dm->IBTransaction);

    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT crcShortName FROM currency WHERE crcName = :name"));
    q.ParamByName(QStringLiteral("name")).AsString(cbBaseCurrency->currentText());
    q.Open();
    q.First();
    // Turns the full name in the list back into the short one that loadCurrencies compares with.
    // It is taken out of the query now, because the updates below reuse the same object.
    const QString currency = q.Eof() ? QString() : q.FieldByName(QStringLiteral("crcShortName")).AsString();

    std::vector<std::pair<const char*, QString>> rows = {
        {"Base discount", edtBaseDiscount->text()}, {"Base margin", edtBaseMargin->text()},
        {"Base install", edtBaseInstall->text()},   {"Base currency", currency},
        {"Port firebird", edtPortFB->text()},       {"FTP server", edtServerFTP->text()},
        {"FTP user", edtUsernameFTP->text()},
    };
    // Only a password typed anew is written: the box cannot show one it could not decrypt, and an
    // empty box must not replace it.
    if (edtPasswordFTP->text() != m_shownPassword)
        rows.emplace_back("FTP password", protectText(edtPasswordFTP->text()));
    // Added after the password so that this row is written whether or not the password is.
    rows.emplace_back("Check updates", flagText(cbxCheckUpdates));
    for (const auto& [name, value] : rows) {
        q.SQL.Clear();
        // An UPDATE changes existing rows only, so a new option needs its row in `options` before
        // it can be saved here. Values go in as parameters, so quotes in a typed text cannot break
        // the statement.
        q.SQL.Add(QStringLiteral("UPDATE options SET optValue = :value WHERE optName = :name"));
        q.ParamByName(QStringLiteral("value")).AsString(value);
        q.ParamByName(QStringLiteral("name")).AsString(QString::fromLatin1(name));
        q.ExecSQL();
    }
    // Reached only when every update went through; an exception on the way leaves the guard
    // unreleased, and save() reports the failure.
    savepoint.release();
}

void TfrmOptions::saveUserValues() {
    const auto write = [](const char* valueName, const QString& value) {
        WriteRegString(GeneralKey, QString::fromLatin1(valueName), value);
    };
    // The port is kept twice, here and in `options`; this window reads it back only from
    // `options`.
    write("PortFB", edtPortFB->text());
    // Uses the fixed format rather than the system's, for example 01.01 followed by the year for
    // the first day of a year.
    write("OrderListFirstDate", dtpFirstDate->date().toString(StoredDateFormat));
    write("OrderListLastDate", dtpLastDate->date().toString(StoredDateFormat));
    write("NewOrderDefaultClient", edtDefaultClient->text());
    write("DefaultCatalogueRS", edtCatalogueRS->text());
    write("DefaultCatalogueGD", edtCatalogueGD->text());
    write("DefaultCatalogueOC", edtOrderConfirmationPath->text());
    for (const FlagBox& entry : FlagBoxes)
        write(entry.registryValue, flagText(this->*entry.box));
    for (const DecimalBox& entry : DecimalBoxes) {
        // The test mirrors the one in loadUserValues: the three base percentages already went to
        // `options`. The text is stored as typed, so "5" stays "5" and gets its two decimals only
        // when shown again.
        if (*entry.registryValue != '\0')
            write(entry.registryValue, (this->*entry.box)->text());
    }
}
