/*
 * Shows one order, new, stored or copied, and keeps its header boxes, item grid, totals and
 * currency in step. CreateWithMode() builds the widgets and then fills them through openNew() or
 * openStored(). The rows live in m_document; the header numbers live in the edit boxes and are
 * read through headerValues() when a calculation needs them. m_gridCurrency records the currency
 * the row prices are in, so a new choice in the combo box is either followed by a conversion of
 * the rows or put back. m_mode decides what may be edited and which stored values are shown.
 */
#include "orders/window/NewOrder.h"

#include "catalogue/window/Clients.h"
#include "orders/NewOrderRules.h"
#include "orders/OrderLoad.h"
#include "orders/window/ItemChoise.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "platform/win/window/Dialogs.h"
#include "shell/KeyListLookups.h"
#include "shell/helpers.h"
#include "shell/window/NumberBoxes.h"
#include "shell/window/auth.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iostream>

using namespace orders;

namespace {

const QString OpenFailedText = QStringLiteral("Помилка при відкритті замовлення!");
const QString OtherInstallationText =
    QStringLiteral("Замовлення зроблене іншою установкою: його можна лише переглянути.");

// An import-box picker shows nothing until it gets a date.
void showDateOrNothing(QDateEdit* picker, const QDateTime& value) {
    // An invalid date becomes the picker's minimum, which blankableDate() has set up to display as
    // blank.
    picker->setDate(value.isValid() ? value.date() : picker->minimumDate());
}

// A QDateEdit cannot be empty, so its minimum date plays that part: Qt shows the special value
// text whenever the picker stands at the minimum. The text is one space because an empty string
// would switch the feature off and the minimum date itself would appear.
QDateEdit* blankableDate(QWidget* parent, const QString& name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setMinimumDate(QDate(1899, 12, 30));
    picker->setSpecialValueText(QStringLiteral(" "));
    picker->setDate(picker->minimumDate());
    return picker;
}

// Returns the widget it was given, with its type kept, so creating, naming and assigning fit into
// one expression.
template <typename T> T* named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A header number with one decimal, empty for a setting that is missing or not a number.
QString settingText(const QMap<QString, QString>& options, const QString& key) {
    double value = 0;
    if (!options.contains(key) || !win::tryParseFloat(options.value(key), value))
        return QString();
    return fixedText(value, 1);
}

// The order windows in the order they were opened; the client list preselects the client of the
// most recent one still open.
void rememberOpenedOrder(TfrmNewOrder* window) {
    static std::vector<QPointer<TfrmNewOrder>> opened;
    // Closed windows leave null entries behind; dropping them here keeps the list from growing for
    // the whole run.
    std::erase_if(opened, [](const QPointer<TfrmNewOrder>& each) { return each.isNull(); });
    opened.emplace_back(window);
    // The function needs no capture because the list is static. It walks from the newest entry
    // back and tests each for null again, since windows can close between two calls: with A, B and
    // C opened and C closed since, it returns the client of B.
    TfrmClients::openOrderClientName = [] {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it) {
            if (!it->isNull())
                return (*it)->edtClient->text();
        }
        return QString();
    };
}

} // namespace

// Gives the caller either a fully loaded window or null after a warning, so a half-filled window
// is not handed out.
TfrmNewOrder* TfrmNewOrder::CreateWithMode(QWidget* parent, const QString& mode, int orderId) {
    auto* window = new TfrmNewOrder(parent, mode);
    try {
        // openNew() returns nothing, so the comma expression supplies true for it and a new order
        // can fail here only by an exception. Any mode other than "new" goes to openStored(),
        // which returns false when the order's header is not found.
        if (mode == QLatin1String("new") ? (window->openNew(), true) : window->openStored(orderId)) {
            rememberOpenedOrder(window);
            return window;
        }
    } catch (const EDatabaseError& error) {
        std::cerr << "order " << orderId << ": " << error.message().toStdString() << '\n';
    }
    delete window;
    win::showWarning(OpenFailedText);
    return nullptr;
}

TfrmNewOrder::TfrmNewOrder(QWidget* parent, const QString& mode) : QWidget(parent), m_mode(mode) {
    m_document = new OrderDocument(this, this);
    buildWindow();
}

TfrmNewOrder::~TfrmNewOrder() = default;

void TfrmNewOrder::buildWindow() {
    setObjectName(QStringLiteral("frmNewOrder"));
    // Closing the window destroys it, so a pointer kept beyond that has to be guarded, as the list
    // of opened orders does with QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileIcon));
    setFixedSize(900, 490);

    pnTop = named(new QWidget(this), QStringLiteral("pnTop"));
    pnNumber = named(new QWidget(pnTop), QStringLiteral("pnNumber"));
    edtNumber = named(new QLineEdit(pnNumber), QStringLiteral("edtNumber"));
    pnNumber->setEnabled(false);
    edtNumber->setEnabled(false);
    (new QHBoxLayout(pnNumber))->addWidget(edtNumber);
    pnNumber->layout()->setContentsMargins(0, 0, 0, 0);
    DateTimePicker = named(new QDateEdit(pnTop), QStringLiteral("DateTimePicker"));
    DateTimePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePicker->setCalendarPopup(true);
    pnClient = named(new QWidget(pnTop), QStringLiteral("pnClient"));
    edtClient = named(new QLineEdit(pnClient), QStringLiteral("edtClient"));
    edtClient->setReadOnly(true);
    pnClient->setEnabled(false);
    (new QHBoxLayout(pnClient))->addWidget(edtClient);
    pnClient->layout()->setContentsMargins(0, 0, 0, 0);
    btnClient = named(new QPushButton(QStringLiteral("..."), pnTop), QStringLiteral("btnClient"));
    btnClientDiscounts =
        named(new QPushButton(QStringLiteral("?"), pnTop), QStringLiteral("btnClientDiscounts"));
    for (QPushButton* small : {btnClient, btnClientDiscounts})
        small->setFixedWidth(28);
    cbCurrency = named(new QComboBox(pnTop), QStringLiteral("cbCurrency"));
    cbCurrency->setEditable(false);
    mmDetail = named(new QPlainTextEdit(pnTop), QStringLiteral("mmDetail"));

    gbDiscount = named(new QGroupBox(QStringLiteral("Знижки"), pnTop), QStringLiteral("gbDiscount"));
    edtDiscount = named(new QLineEdit(gbDiscount), QStringLiteral("edtDiscount"));
    edtMargin = named(new QLineEdit(gbDiscount), QStringLiteral("edtMargin"));
    edtInstall = named(new QLineEdit(gbDiscount), QStringLiteral("edtInstall"));
    edtInstallSum = named(new QLineEdit(gbDiscount), QStringLiteral("edtInstallSum"));
    lblInstallText = named(new QLabel(gbDiscount), QStringLiteral("lblInstallText"));
    btnCalcDiscount =
        named(new QPushButton(QStringLiteral("Врахувати"), gbDiscount), QStringLiteral("btnCalcDiscount"));
    auto* discounts = new QGridLayout(gbDiscount);
    // The order of the entries is the order of the grid rows. The loop leaves line at 3, which
    // places the install sum in the fourth row, below the three percentages.
    const std::pair<const char*, QLineEdit*> percentEdits[] = {
        {"Знижка", edtDiscount}, {"Націнка", edtMargin}, {"Монтаж", edtInstall}};
    int line = 0;
    for (const auto& [caption, edit] : percentEdits) {
        edit->setFixedWidth(60);
        discounts->addWidget(new QLabel(QString::fromUtf8(caption), gbDiscount), line, 0);
        discounts->addWidget(edit, line, 1);
        discounts->addWidget(new QLabel(QStringLiteral("%"), gbDiscount), line, 2);
        ++line;
    }
    edtInstallSum->setFixedWidth(60);
    fitDecimalBox(edtInstallSum, 6, 2); // wider when a six-digit sum needs it (see its filter)
    discounts->addWidget(new QLabel(QStringLiteral("Монтаж сумою:"), gbDiscount), line, 0);
    discounts->addWidget(edtInstallSum, line, 1);
    discounts->addWidget(lblInstallText, line, 2);
    discounts->addWidget(btnCalcDiscount, 0, 3, 2, 1);

    gbImport = named(new QGroupBox(QStringLiteral("Імпорт"), pnTop), QStringLiteral("gbImport"));
    gbImport->setEnabled(false);
    edtIdImport = named(new QLineEdit(gbImport), QStringLiteral("edtIdImport"));
    dtpImport = blankableDate(gbImport, QStringLiteral("dtpImport"));
    dtpInWork = blankableDate(gbImport, QStringLiteral("dtpInWork"));
    dtpInStorage = blankableDate(gbImport, QStringLiteral("dtpInStorage"));
    auto* imports = new QGridLayout(gbImport);
    const std::pair<const char*, QWidget*> importFields[] = {{"Замовл. №", edtIdImport},
                                                             {"Отримано:", dtpImport},
                                                             {"В роботу:", dtpInWork},
                                                             {"На склад:", dtpInStorage}};
    line = 0;
    for (const auto& [caption, field] : importFields) {
        imports->addWidget(new QLabel(QString::fromUtf8(caption), gbImport), line, 0);
        imports->addWidget(field, line, 1);
        ++line;
    }

    auto* header = new QGridLayout();
    header->addWidget(new QLabel(QStringLiteral("Замовлення №"), pnTop), 0, 0);
    header->addWidget(pnNumber, 0, 1);
    header->addWidget(new QLabel(QStringLiteral("від"), pnTop), 0, 2);
    header->addWidget(DateTimePicker, 0, 3);
    header->addWidget(new QLabel(QStringLiteral("Клієнт:"), pnTop), 1, 0);
    header->addWidget(pnClient, 1, 1, 1, 3);
    auto* clientButtons = new QHBoxLayout();
    clientButtons->addWidget(btnClient);
    clientButtons->addWidget(btnClientDiscounts);
    header->addLayout(clientButtons, 1, 4);
    header->addWidget(new QLabel(QStringLiteral("Валюта:"), pnTop), 2, 0);
    header->addWidget(cbCurrency, 2, 1);
    header->addWidget(new QLabel(QStringLiteral("Примітки:"), pnTop), 3, 0, Qt::AlignTop);
    header->addWidget(mmDetail, 3, 1, 1, 4);
    auto* top = new QHBoxLayout(pnTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(header, 1);
    top->addWidget(gbDiscount);
    top->addWidget(gbImport);
    pnTop->setFixedHeight(145);

    sgCurrentOrder =
        named(new QTableWidget(MaxItems, GridColumnCount, this), QStringLiteral("sgCurrentOrder"));
    QStringList headers;
    for (const QString& text : orderGridHeaders())
        headers << text;
    sgCurrentOrder->setHorizontalHeaderLabels(headers);
    sgCurrentOrder->verticalHeader()->setVisible(false);
    sgCurrentOrder->horizontalHeader()->setHighlightSections(false);
    sgCurrentOrder->verticalHeader()->setDefaultSectionSize(20);
    sgCurrentOrder->setColumnWidth(colNumber, 30);
    sgCurrentOrder->setColumnWidth(colName, 290);
    for (int column = colQuantity; column < GridColumnCount; ++column)
        sgCurrentOrder->setColumnWidth(column, 68);

    btnOk = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("btnOk"));
    btnClose = named(new QPushButton(QStringLiteral("Закрити"), this), QStringLiteral("btnClose"));
    btnPrintOrderConfirmation = named(new QPushButton(QStringLiteral("Друк замовлення"), this),
                                      QStringLiteral("btnPrintOrderConfirmation"));
    btnPrintProduction =
        named(new QPushButton(QStringLiteral("Друк виробничий"), this), QStringLiteral("btnPrintProduction"));
    lblAuthor = named(new QLabel(this), QStringLiteral("lblAuthor"));
    lblViewOnly = named(new QLabel(this), QStringLiteral("lblViewOnly"));
    lblViewOnly->hide();
    auto* bottom = new QGridLayout();
    bottom->addWidget(btnOk, 0, 0);
    bottom->addWidget(btnClose, 0, 1);
    bottom->addWidget(btnPrintOrderConfirmation, 0, 2);
    bottom->addWidget(btnPrintProduction, 0, 3);
    bottom->addWidget(lblAuthor, 1, 0, 1, 4);
    bottom->addWidget(lblViewOnly, 2, 0, 1, 4);
    bottom->setColumnStretch(4, 1);
    // The labels do not exist yet, so the table holds the addresses of the member pointers and the
    // loop stores each new label through them. totalNames is read with the same index and must
    // keep the same order.
    const std::pair<const char*, QLabel**> totals[] = {{"Сума без знижки:", &lblCostWD},
                                                       {"Знижка:", &lblDiscount},
                                                       {"Монтаж:", &lblInstall},
                                                       {"Всього:", &lblTotalCost}};
    const char* totalNames[] = {"lblCostWD", "lblDiscount", "lblInstall", "lblTotalCost"};
    int index = 0;
    for (const auto& [caption, label] : totals) {
        *label = named(new QLabel(QStringLiteral("0,00"), this), QString::fromUtf8(totalNames[index]));
        (*label)->setMinimumWidth(90);
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The four totals fill two rows column by column. Index 1 gives row 1 with caption column
        // 5 and value column 6; index 2 gives row 0 with columns 7 and 8. The columns start at 5
        // to leave the stretching column 4 between the buttons and the totals.
        bottom->addWidget(new QLabel(QString::fromUtf8(caption), this), index % 2, 5 + index / 2 * 2,
                          Qt::AlignRight);
        bottom->addWidget(*label, index % 2, 6 + index / 2 * 2);
        ++index;
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pnTop);
    layout->addWidget(sgCurrentOrder, 1);
    layout->addLayout(bottom);

    connect(btnCalcDiscount, &QPushButton::clicked, this, [this] { btnCalcDiscountClick(); });
    connect(cbCurrency, &QComboBox::currentIndexChanged, this, [this] { cbCurrencyChange(); });
    buildCommands();
}

// Selects by id when one is given and by short name when the id is 0: openStored() passes the
// stored id, openNew() the name of the base currency. The flag is up throughout because clearing
// and filling the combo box emits index changes, which cbCurrencyChange() would otherwise take for
// a choice by the user.
void TfrmNewOrder::fillCurrencies(int selectedId, const QString& selectedName) {
    m_settingCurrency = true;
    cbCurrency->clear();
    // Without a match the index stays at -1, so the box shows no choice and currentCurrency()
    // returns an empty string. The first match wins if several entries fit.
    int selected = -1;
    for (const CurrencyEntry& currency : readCurrencies()) {
        cbCurrency->addItem(currency.shortName);
        const bool match = selectedId != 0 ? currency.id == selectedId : currency.shortName == selectedName;
        if (match && selected < 0)
            selected = cbCurrency->count() - 1;
    }
    cbCurrency->setCurrentIndex(selected);
    m_settingCurrency = false;
    // The prices in the rows count as being in the currency just selected, so filling the list
    // causes no conversion.
    m_gridCurrency = currentCurrency();
    lblInstallText->setText(m_gridCurrency);
}

void TfrmNewOrder::openNew() {
    const QMap<QString, QString> options = readOptions();
    m_baseCurrency = options.value(QStringLiteral("Base currency"));
    setWindowTitle(QStringLiteral("Нове замовлення"));
    DateTimePicker->setDate(QDate::currentDate());
    edtNumber->setText(QString::number(drawOrderNumber()));
    if (const std::optional<ClientChoice> client = defaultClient(IsSupplierFirm()))
        setClient(client->id, client->name);
    // With no settings at all the percentages start at zero; when settings exist but one of them
    // is missing or unreadable, settingText() leaves just that box empty.
    if (options.isEmpty()) {
        for (QLineEdit* edit : {edtDiscount, edtMargin, edtInstall})
            edit->setText(QStringLiteral("0,0"));
    } else {
        edtDiscount->setText(settingText(options, QStringLiteral("Base discount")));
        edtMargin->setText(settingText(options, QStringLiteral("Base margin")));
        edtInstall->setText(settingText(options, QStringLiteral("Base install")));
    }
    edtInstallSum->setText(QStringLiteral("0,0"));
    fillCurrencies(0, m_baseCurrency);
    lblAuthor->setText(QStringLiteral("Автор: ") + currentUser());
    btnPrintProduction->setVisible(IsSupplierFirm());
}

bool TfrmNewOrder::openStored(int orderId) {
    m_baseCurrency = readOptions().value(QStringLiteral("Base currency"));
    // Read with the header, before the rows it stands for: a save made meanwhile then shows as a change.
    m_loadedStamp = RecordStamp();
    const std::optional<StoredOrderHeader> header = loadOrderHeader(orderId, &m_loadedStamp);
    if (!header)
        return false;
    m_sourceOrderId = orderId;
    // Another installation's order is stored as that installation made it: saving it here would
    // rewrite its header beside items that stay as they were.
    if (m_mode == QLatin1String("edit") && !header->madeHere) {
        // The later tests of m_mode then treat the order as one opened for viewing: the header
        // panel is disabled and the rows are loaded without fitting them to the stored total.
        m_mode = QStringLiteral("view");
        lblViewOnly->setText(OtherInstallationText);
        lblViewOnly->show();
    }
    setWindowTitle(storedOrderCaption(*header));
    // Done before the rows are loaded, so m_gridCurrency already names the currency of the stored
    // prices.
    fillCurrencies(header->currencyId, QString());
    // A copy takes today's date and a newly drawn number, and its import box stays blank because
    // those details belong to the source order.
    if (m_mode == QLatin1String("copy")) {
        DateTimePicker->setDate(QDate::currentDate());
        edtNumber->setText(QString::number(drawOrderNumber()));
    } else {
        edtNumber->setText(QString::number(header->id));
        DateTimePicker->setDate(header->date);
        if (!header->idImport.isEmpty())
            edtIdImport->setText(header->idImport);
        showDateOrNothing(dtpImport, header->dateImport);
        showDateOrNothing(dtpInWork, header->dateInWork);
        showDateOrNothing(dtpInStorage, header->dateToStorage);
    }
    setClient(header->client.id, header->client.name);
    // The boxes must be filled before loadOrderItems() below, because headerValues() reads the
    // percentages back from their text.
    edtDiscount->setText(fixedText(header->discount, 1));
    edtMargin->setText(fixedText(header->margin, 1));
    edtInstall->setText(fixedText(header->install, 1));
    edtInstallSum->setText(fixedText(header->installSum, 2));
    mmDetail->setPlainText(header->detail);
    lblAuthor->setText(header->author);
    if (m_mode == QLatin1String("view"))
        pnTop->setEnabled(false);

    // An order opened for viewing stores nothing, so it shows its rows as stored: what it prints
    // is then what the journal's export of it lists.
    const bool viewing = m_mode == QLatin1String("view");
    std::vector<OrderGridRow> storedRows;
    loadOrderItems(orderId, headerValues(), *m_document, &m_loadedStamp,
                   viewing ? std::nullopt : header->cost, &storedRows);
    if (m_mode == QLatin1String("copy"))
        m_document->forgetStoredNumbers(); // the copy is stored under its own new number
    refreshGrid();
    showTotals(headerValues());
    btnPrintProduction->setVisible(header->supplierInstallation);
    // What is stored is the rows as read: one moved to meet the stored total is not stored yet, so
    // a print asks to store it first and lists the rows the journal's export of the order lists.
    if (m_mode != QLatin1String("copy")) {
        // Taken after the boxes and rows are in place, then given the rows as read, so it
        // describes the stored order rather than the adjusted one on screen. A copy gets no such
        // record, since nothing is stored under its new number yet.
        m_stored = storedView();
        m_stored->items = m_stored->items.withRows(storedRows);
    }
    return true;
}

// A window can be shown more than once, for example after being hidden, and m_shown limits the
// focus change to the first time so that later the user's place is kept.
void TfrmNewOrder::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_shown && m_mode != QLatin1String("view"))
        sgCurrentOrder->setFocus();
    m_shown = true;
}

int TfrmNewOrder::nextNum() const {
    return m_document->nextNum();
}

// The id and the displayed name are set together here; the box is read-only, so typing cannot make
// them differ.
void TfrmNewOrder::setClient(int clientId, const QString& name) {
    m_clientId = clientId;
    edtClient->setText(name);
}

QString TfrmNewOrder::currentCurrency() const {
    return cbCurrency->currentIndex() < 0 ? QString() : cbCurrency->currentText();
}

QDate TfrmNewOrder::orderDate() const {
    return DateTimePicker->date();
}

OrderHeaderValues TfrmNewOrder::headerValues() const {
    // The values are listed by position and are all plain numbers, so the compiler would not
    // notice margin and discount being exchanged. The order has to follow the fields of
    // OrderHeaderValues.
    return {headerNumber(edtMargin->text()), headerNumber(edtDiscount->text()),
            headerNumber(edtInstall->text()), headerNumber(edtInstallSum->text())};
}

// Takes the header as an argument instead of reading the boxes, so that recalcRows() can show
// totals for the values it worked with before it writes them back.
void TfrmNewOrder::showTotals(const OrderHeaderValues& header) {
    const OrderTotals totals = orderTotals(m_document->rows(), header);
    lblCostWD->setText(fixedText(totals.sumBeforeDiscount, 2));
    lblDiscount->setText(fixedText(totals.discount, 2));
    lblInstall->setText(fixedText(totals.install, 2));
    lblTotalCost->setText(fixedText(totals.total, 2));
}

// A row of 0 means the whole order and a positive row means that item alone. A row beyond the last
// item does no row work: with 3 items and row 5, the loop would run from 5 to 3 and is skipped,
// while totals and grid are still refreshed.
void TfrmNewOrder::recalcRows(int col, int row, bool applyOrderDiscount) {
    m_editRecalculated.reset();
    OrderHeaderValues header = headerValues();
    const int first = row > 0 ? row : 1;
    const int last = row > 0 ? std::min(row, m_document->itemCount()) : m_document->itemCount();
    for (int number = first; number <= last; ++number)
        recalcRow(m_document->row(number), col, applyOrderDiscount, header);
    showTotals(header);
    // Discount and margin are written back from the same header object the rows were calculated
    // with, rounded to one decimal in the box; the two install boxes are left as they are.
    edtDiscount->setText(fixedText(header.discount, 1));
    edtMargin->setText(fixedText(header.margin, 1));
    refreshGrid();
}

void TfrmNewOrder::btnCalcDiscountClick() {
    // Text still in an open cell editor has to reach the document first, or the recalculation
    // would use the old cell value.
    commitGridEdit();
    recalcRows(0, 0, true);
}

// Returns one currency per item, in item order, as if the draft were already in the order. With 3
// items, a draft for item 2 stands in for the second entry and the result has 3; a draft for item
// 4 is appended and the result has 4. A null draft gives the rows as they are.
QStringList TfrmNewOrder::itemCurrencies(const ItemDraft* item, int itemNumber) const {
    QStringList products;
    for (int number = 1; number <= m_document->itemCount(); ++number)
        products << productNameOf(item && number == itemNumber ? item->row[colName]
                                                               : m_document->row(number)[colName]);
    if (item && itemNumber > m_document->itemCount())
        products << productNameOf(item->row[colName]);
    // The item's own product as its calculator read it; the others in one statement.
    QHash<QString, QString> currencies;
    QString quoted;
    // The draft's quote already carries the currency, so that product is kept out of the database
    // read. Keys go through comparedText() both here and in the lookups below, so names are
    // matched in one form.
    if (item && item->quote) {
        quoted = comparedText(productNameOf(item->row[colName])).toString();
        currencies.insert(quoted, item->quote->currency);
    }
    QStringList unread;
    // Collects each remaining product once: for rows A, B, A and a quoted draft of A, only B is
    // read.
    for (const QString& product : std::as_const(products)) {
        const QString key = comparedText(product).toString();
        if (key != quoted && !unread.contains(key))
            unread << key;
    }
    currencies.insert(readProductCurrencies(unread));
    QStringList result;
    // A product without an entry yields an empty string, which keeps the list as long as the items
    // and its indexes valid.
    for (const QString& product : std::as_const(products))
        result << currencies.value(comparedText(product).toString());
    return result;
}

bool TfrmNewOrder::checkCurrency() {
    const QString chosen = currentCurrency();
    // The qualified name is needed, because inside this member an unqualified checkCurrency would
    // find the member itself. Only a refusal is announced here; the caller gets true for
    // acceptance alone.
    const CurrencyCheck check = orders::checkCurrency(chosen, itemCurrencies(nullptr, 0));
    if (check == CurrencyCheck::Refused)
        win::showWarning(currencyRefusedText(chosen), this);
    return check == CurrencyCheck::Accepted;
}

// Works in two passes. The first collects a factor for each item and the second changes prices, so
// if items 1 and 2 have rates and item 3 has none, the function leaves before any price is
// touched. It returns true when the rows are in the chosen currency.
bool TfrmNewOrder::convertPrices() {
    const QString chosen = currentCurrency();
    if (chosen == m_gridCurrency)
        return true;
    // Every factor first, each product's rate read once: one missing rate converts nothing.
    QHash<QString, std::optional<double>> factorOf;
    std::vector<std::pair<int, double>> factors;
    for (int number = 1; number <= m_document->itemCount(); ++number) {
        const QString product = productNameOfItem(m_document->row(number)[colName]);
        auto factor = factorOf.constFind(product);
        if (factor == factorOf.cend())
            factor = factorOf.insert(product, rateFactor(chosen, readProductRate(product, orderDate())));
        // The outer value is the iterator and the inner one the optional: a missing rate is cached
        // as an empty optional, and the second dereference below takes the number.
        if (!*factor) {
            win::showWarning(missingRateText(), this);
            return false;
        }
        factors.emplace_back(number, **factor);
    }
    for (const auto& [number, factor] : factors)
        convertRowPrices(m_document->row(number), factor);
    // Changed together with the rows, since a repeated call would otherwise multiply the same
    // prices again. The recalculation that follows covers all rows, without applying the order
    // discount.
    m_gridCurrency = chosen;
    recalcRows(4, 0, false);
    return true;
}

void TfrmNewOrder::cbCurrencyChange() {
    if (m_settingCurrency)
        return;
    commitGridEdit(); // converted with the rest
    const QString chosen = currentCurrency();
    if (chosen == m_gridCurrency)
        return;
    bool converted = false;
    // Both steps read the database before prices change, so a failed read leaves the rows in the
    // old currency and converted false. The box is then set back to match them.
    try {
        converted = checkCurrency() && convertPrices();
    } catch (const EDatabaseError& error) {
        std::cerr << "currency change: " << error.message().toStdString() << '\n';
        win::showError(error.message(), this);
    }
    if (converted) {
        lblInstallText->setText(chosen);
        return;
    }
    selectCurrency(m_gridCurrency);
}

void TfrmNewOrder::selectCurrency(const QString& shortName) {
    // Raised around the change so that putting the old currency back is not handled as a new
    // choice, which would start the check again.
    m_settingCurrency = true;
    const int index = cbCurrency->findText(shortName);
    cbCurrency->setCurrentIndex(index >= 0 ? index : 0);
    m_settingCurrency = false;
}

// Gives the number that takes a calculator's prices into the order's currency: 1.0 when they
// already agree, a rate factor otherwise. An empty result means the item cannot be taken over, and
// the user has been told why.
std::optional<double> TfrmNewOrder::handOverFactor(const ItemDraft& item, int itemNumber) {
    const QString chosen = currentCurrency();
    try {
        const QStringList currencies = itemCurrencies(&item, itemNumber);
        if (chosen.isEmpty() || orders::checkCurrency(chosen, currencies) == CurrencyCheck::Refused) {
            win::showWarning(currencyRefusedText(chosen), this);
            return std::nullopt;
        }
        // Item numbers start at 1 and the list at 0, so item 3 is looked up at index 2. An empty
        // choice was turned away above, so a product without a known currency cannot match by both
        // being empty.
        if (currencies.value(itemNumber - 1) == chosen)
            return 1.0;
        // The rate the calculator quoted is preferred, which keeps the conversion in line with the
        // prices it produced; the database rate for the order's date is read only when there is no
        // quote.
        const std::optional<double> factor = rateFactor(
            chosen, item.quote ? item.quote->rate
                               : readProductRate(productNameOfItem(item.row[colName]), orderDate()));
        if (!factor)
            win::showWarning(missingRateText(), this);
        return factor;
    } catch (const EDatabaseError& error) {
        std::cerr << "hand-over: " << error.message().toStdString() << '\n';
        win::showError(error.message(), this);
        return std::nullopt;
    }
}

// Redraws the rows only; the total labels change through showTotals().
void TfrmNewOrder::documentChanged() {
    refreshGrid();
}

void TfrmNewOrder::openItemChoice() {
    // Blocks until the modal dialog closes. The result is not needed, because the dialog opens the
    // calculator itself and keeps this window as its target.
    itemChoiceDialog()->showFor(this);
}
