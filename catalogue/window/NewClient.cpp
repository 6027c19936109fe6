/*
 * Shows one client on a card for viewing, editing or adding, with a discount page on the
 * supplier's installation. The constructor builds the pages, CreateWithMode() fills them according
 * to m_mode, FormActivate() fills the discount grid, and a snapshot of the fields then serves to
 * detect edits. save() checks the texts and hands them to storeClientCard(), which commits them
 * and reports failures. A newly added client is announced by the inserted signal, which
 * installClientCards() ties to the list that opened the card.
 */
#include "catalogue/window/NewClient.h"

#include "catalogue/NewClientRules.h"
#include "catalogue/window/ClientDiscounts.h"
#include "catalogue/window/Clients.h"
#include "catalogue/window/NewClientGroup.h"
#include "catalogue/window/NewDiscount.h"
#include "catalogue/window/StringGrid.h"
#include "catalogue/window/WindowHelpers.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/RecordSave.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cassert>
#include <iostream>

namespace {

QLineEdit* lineEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// A tab page holding one panel that fills it.
QWidget* tabPanel(QTabWidget* tabs, const QString& caption, const char* tabName, const char* panelName,
                  QWidget*& panel) {
    // The page starts without a parent; addTab() below hands it to the tab widget, which then owns
    // it and the panel inside.
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(tabName));
    panel = new QWidget(page);
    panel->setObjectName(QString::fromLatin1(panelName));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    tabs->addTab(page, caption);
    return page;
}

} // namespace

TfrmNewClient::TfrmNewClient(const QString& mode, int sourceCode, QWidget* parent) : QWidget(parent) {
    // An unknown mode stops a build with assertions on. In a build without them the card falls
    // back to View, where the panels are disabled and nothing can be typed.
    const std::optional<CardMode> parsed = cardModeFromText(mode);
    assert(parsed.has_value());
    m_mode = parsed.value_or(CardMode::View);

    setObjectName(QStringLiteral("frmNewClient"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(540, 360);
    setMaximumSize(548, 365);
    resize(540, 360);
    setWindowIcon(style()->standardIcon(insertsNewRecord(m_mode) ? QStyle::SP_FileIcon
                                                                 : QStyle::SP_FileDialogContentsView));

    pcClients = new QTabWidget(this);
    pcClients->setObjectName(QStringLiteral("pcClients"));
    // The pages have to be built before the connections and CreateWithMode() below, which use
    // sgClientsDiscount and the edit fields.
    buildGeneralPage();
    buildDiscountPage();
    tsDataSync =
        tabPanel(pcClients, QStringLiteral("Обмін даними"), "tsDataSync", "pnlDataSync", pnlDataSync);

    QBoxLayout* buttons = okCloseButtons(this, bbOK, bbClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pcClients);
    layout->addLayout(buttons);

    connect(sgClientsDiscount, &QTableWidget::cellDoubleClicked, this,
            [this] { sgClientsDiscountDblClick(); });
    connectActivation(this, [this] { FormActivate(); });

    CreateWithMode(sourceCode);
    // Needs m_supplier and m_code, both set by CreateWithMode().
    FormActivate();
    // Taken last, so that texts filled in while loading do not count as edits of the user.
    m_openedFields = fields();
}

TfrmNewClient::~TfrmNewClient() = default;

void TfrmNewClient::buildGeneralPage() {
    tsGeneral = tabPanel(pcClients, QStringLiteral("Загальні"), "tsGeneral", "pnlGeneral", pnlGeneral);

    pnlClientID = new QWidget(pnlGeneral);
    pnlClientID->setObjectName(QStringLiteral("pnlClientID"));
    pnlClientID->setEnabled(false); // the code is never typed
    edtClientID = lineEdit(pnlClientID, "edtClientID");
    auto* idLayout = new QHBoxLayout(pnlClientID);
    idLayout->setContentsMargins(0, 0, 0, 0);
    idLayout->addWidget(edtClientID);

    cbClientGroup = new QComboBox(pnlGeneral);
    cbClientGroup->setObjectName(QStringLiteral("cbClientGroup"));
    // A group can be typed as well as picked. With NoInsert the typed name stays in the edit field
    // and does not become an item of the list.
    cbClientGroup->setEditable(true);
    cbClientGroup->setInsertPolicy(QComboBox::NoInsert);
    edtName = lineEdit(pnlGeneral, "edtName");
    edtAdress = lineEdit(pnlGeneral, "edtAdress");
    edtPhone = lineEdit(pnlGeneral, "edtPhone");
    edtMobile = lineEdit(pnlGeneral, "edtMobile");
    edtEmail = lineEdit(pnlGeneral, "edtEmail");
    // The columns' lengths; the note's is checked when the card saves.
    edtName->setMaxLength(ClientNameLength);
    edtAdress->setMaxLength(ClientAddressLength);
    edtPhone->setMaxLength(ClientPhoneLength);
    edtMobile->setMaxLength(ClientMobileLength);
    edtEmail->setMaxLength(ClientEmailLength);
    mmDetail = new QPlainTextEdit(pnlGeneral);
    mmDetail->setObjectName(QStringLiteral("mmDetail"));

    auto* form = new QFormLayout(pnlGeneral);
    form->setContentsMargins(6, 4, 6, 4);
    form->addRow(QStringLiteral("Код контрагента:"), pnlClientID);
    form->addRow(QStringLiteral("Група"), cbClientGroup);
    form->addRow(QStringLiteral("Найменування:"), edtName);
    form->addRow(QStringLiteral("Адреса:"), edtAdress);
    form->addRow(QStringLiteral("Телефон:"), edtPhone);
    form->addRow(QStringLiteral("Мобільний телефон:"), edtMobile);
    form->addRow(QStringLiteral("E-mail:"), edtEmail);
    form->addRow(QStringLiteral("Примітки:"), mmDetail);
}

void TfrmNewClient::buildDiscountPage() {
    tsDiscounts = tabPanel(pcClients, QStringLiteral("Знижки"), "tsDiscounts", "pnlDiscounts", pnlDiscounts);
    sgClientsDiscount = new TStringGrid(pnlDiscounts);
    sgClientsDiscount->setObjectName(QStringLiteral("sgClientsDiscount"));
    setupDiscountGrid(sgClientsDiscount, 29);
    auto* layout = new QVBoxLayout(pnlDiscounts);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(sgClientsDiscount);
}

void TfrmNewClient::CreateWithMode(int sourceCode) {
    TIBQuery& q = dm->qClients;
    // Asked first because FormActivate() depends on it: on other installations the two pages are
    // hidden and no discounts are read.
    m_supplier = IsSupplierFirm();
    if (!m_supplier) {
        pcClients->setTabVisible(pcClients->indexOf(tsDiscounts), false);
        pcClients->setTabVisible(pcClients->indexOf(tsDataSync), false);
    }
    // Discounts go to a stored client only: a card that has not stored its row yet could leave
    // them behind for whichever client later gets its code.
    tsDiscounts->setEnabled(!insertsNewRecord(m_mode));

    // Each item carries its group code as data, so the client's group can be selected by code
    // while the user sees names.
    const std::vector<std::pair<int, QString>> groups = readClientGroups(q);
    for (const auto& [groupCode, groupName] : groups)
        cbClientGroup->addItem(groupName, groupCode);
    // A combo box selects the first item added to it. This undoes that, so a card does not start
    // with a group nobody chose.
    cbClientGroup->setCurrentIndex(-1);

    QString name;
    if (!insertsNewRecord(m_mode)) {
        // Read before the row it stands for: a save made meanwhile then shows as a change.
        m_loadedStamp = readClientStamp(q, sourceCode);
    }
    if (m_mode != CardMode::New) {
        // A mode that adds a record but is not New also comes here: it takes over the fields of
        // the source, though it has no stamp and gets a code of its own below. If the source is
        // not found, the fields stay empty.
        if (const std::optional<ClientRow> client = readClient(q, sourceCode)) {
            name = client->name;
            edtName->setText(client->name);
            edtAdress->setText(client->address);
            edtPhone->setText(client->phone);
            edtMobile->setText(client->mobile);
            edtEmail->setText(client->email);
            mmDetail->setPlainText(client->detail);
            // findData() gives -1 for a group code that is not in the list, which leaves the group
            // unselected.
            cbClientGroup->setCurrentIndex(cbClientGroup->findData(client->group));
        }
    }
    // The code shown for a new row is a preview: it is taken afresh when the card saves.
    m_code = insertsNewRecord(m_mode) ? nextClientCode(q) : sourceCode;
    edtClientID->setText(QString::number(m_code));
    setWindowTitle(clientCardCaption(m_mode, name));
    // The panels are disabled rather than the tab widget, so the user can still switch between the
    // pages.
    if (m_mode == CardMode::View) {
        for (QWidget* panel : {pnlGeneral, pnlDiscounts, pnlDataSync})
            panel->setEnabled(false);
    }
}

// Both the snapshot and the later comparison come from here, so the order of the texts has to be
// the same just within this method. A field added to the card must be added here too, or its edits
// would go unnoticed.
QStringList TfrmNewClient::fields() const {
    return {cbClientGroup->currentText(),
            edtName->text(),
            edtAdress->text(),
            edtPhone->text(),
            edtMobile->text(),
            edtEmail->text(),
            mmDetail->toPlainText()};
}

bool TfrmNewClient::hasUnsavedEdits() const {
    // The leading :: is needed: without it the name would mean this method itself, which takes no
    // arguments.
    return ::hasUnsavedEdits(m_mode, m_openedFields, fields());
}

void TfrmNewClient::FormActivate() {
    if (!m_supplier)
        return;
    std::vector<DiscountLine> lines;
    try {
        lines = readClientDiscountLines(dm->qClients, m_code);
    } catch (const EDatabaseError& e) {
        // Activation comes often; the grid keeps what it showed and the failure goes to stderr.
        std::cerr << "Reading the client's discounts failed: " << e.what() << '\n';
        return;
    }
    // m_products runs parallel to the grid: the product at index 0 stands on grid row 1. Both are
    // refilled together, after the reading has succeeded, so that a double click finds the right
    // product.
    m_products.clear();
    for (const DiscountLine& line : lines)
        m_products.push_back(line.product);
    fillDiscountGrid(sgClientsDiscount, lines, !insertsNewRecord(m_mode));
}

TfrmNewDiscount* TfrmNewClient::sgClientsDiscountDblClick() {
    // The page is disabled on a card whose client is not stored yet, the panel on a card opened
    // for viewing. The method is public to callers other than the mouse signal only if both tests
    // hold.
    if (!tsDiscounts->isEnabled() || !pnlDiscounts->isEnabled())
        return nullptr;
    const int row = sgClientsDiscount->currentRowNumber();
    // Discounts are opened from column 2 alone. With 3 products, rows 1 to 3 pass and row 4 does
    // not. The test for row < 1 has to come before the cast to size_t, which would turn a negative
    // row into a huge number.
    if (sgClientsDiscount->currentColumn() != 2 || row < 1 || size_t(row) > m_products.size() ||
        sgClientsDiscount->cell(0, row).isEmpty())
        return nullptr;
    TfrmNewDiscount* entry = nullptr;
    try {
        entry = TfrmNewDiscount::CreateForClientProduct(this, m_code, m_products[size_t(row) - 1].id);
    } catch (const EDatabaseError& e) {
        std::cerr << "Opening the discount entry failed: " << e.what() << '\n';
        win::showError(e.message(), this);
        return nullptr;
    }
    // Once the entry has stored a discount, the grid is read again to show it.
    connect(entry, &TfrmNewDiscount::stored, this, &TfrmNewClient::FormActivate);
    ShowOwnedWindow(entry);
    return entry;
}

void TfrmNewClient::closeEvent(QCloseEvent* event) {
    closeAfterStoreQuestion(event, this, QStringLiteral("Зберегти нового контрагента?"),
                            [this] { return save(); });
}

// Runs `store` inside a commit and tells the user what went wrong. An empty result covers two
// cases: a database error, and a record that was changed since the card loaded it. `failedText`
// gives the wording for the first.
std::optional<StoredClient> storeClientCard(QWidget& card, const std::function<StoredClient()>& store,
                                            const QString& failedText) {
    // Declared outside the lambda because the lambda's own result is just a yes or no, while the
    // code and the flags are needed after the commit.
    StoredClient stored;
    try {
        // Committed before the card closes: a connection lost on the way keeps the card open.
        runCommitted([&] {
            stored = store();
            return !stored.changed;
        });
    } catch (const EDatabaseError& e) {
        win::showWarning(saveFailureText(e, failedText, QStringLiteral("Storing the client card failed")),
                         &card);
        // The card is minimized after the message has been answered, and only for a database
        // error; a changed record leaves it as it is.
        minimizeWindowOrFrame(&card);
        return std::nullopt;
    }
    if (stored.changed) {
        win::showWarning(RecordChangedText, &card);
        return std::nullopt;
    }
    return stored;
}

bool TfrmNewClient::save() {
    // A name of blanks names nobody.
    if (edtName->text().trimmed().isEmpty()) {
        win::showWarning(ClientNameMissingText, this);
        return false;
    }
    // The limits set on the line edits cover five of these texts already. The note is a
    // QPlainTextEdit, which has no length limit of its own, so for it this is the check that
    // counts.
    const std::optional<QString> refusal =
        textRefusal({{QStringLiteral("Найменування"), edtName->text(), ClientNameLength},
                     {QStringLiteral("Адреса"), edtAdress->text(), ClientAddressLength},
                     {QStringLiteral("Телефон"), edtPhone->text(), ClientPhoneLength},
                     {QStringLiteral("Мобільний телефон"), edtMobile->text(), ClientMobileLength},
                     {QStringLiteral("E-mail"), edtEmail->text(), ClientEmailLength},
                     {QStringLiteral("Примітки"), mmDetail->toPlainText(), ClientDetailLength}});
    if (refusal) {
        win::showWarning(*refusal, this);
        return false;
    }
    ClientCardSave card;
    card.mode = m_mode;
    // On a card that adds a client this is still the previewed code; the code really stored comes
    // back in the result.
    card.code = m_code;
    // The name goes in as typed: the trimming above served the test for blanks and changes nothing
    // here.
    card.row.name = edtName->text();
    card.row.address = edtAdress->text();
    card.row.phone = edtPhone->text();
    card.row.mobile = edtMobile->text();
    card.row.email = edtEmail->text();
    card.row.detail = mmDetail->toPlainText();
    // The group is passed by name and not by the item's code, since the user may have typed a name
    // that is not in the list.
    card.groupName = cbClientGroup->currentText();
    // Lets the save detect that the record was changed after this card read it. It keeps its
    // initial value on a card that adds a client.
    card.loaded = m_loadedStamp;
    const std::optional<StoredClient> stored = storeClientCard(
        *this, [&card] { return saveClientCard(dm->qClients, dm->IBTransaction, card); },
        ClientSaveFailedText);
    if (!stored)
        return false;
    // Announces the stored code and not m_code, which may differ if another client took the
    // previewed code in the meantime.
    if (stored->inserted)
        Q_EMIT inserted(stored->code);
    return true;
}

// Gives the client list its way of opening cards. It has to run before a list uses openClientCard.
void installClientCards() {
    TfrmClients::openClientCard = [](TfrmClients& list, ClientCardKind kind, const QString& mode) {
        // A code that is empty or not a number becomes 0.
        const int source = list.selectedCode().toInt();
        QWidget* card = nullptr;
        std::function<bool()> unsaved;
        try {
            if (kind == ClientCardKind::Client) {
                auto* client = new TfrmNewClient(mode, source);
                // The list is the context object of the connection, so Qt drops it when the list
                // is destroyed and the captured reference is not used after that.
                QObject::connect(client, &TfrmNewClient::inserted, &list,
                                 [&list](int code) { list.noteStoredCard(code); });
                // Captures the bare pointer, so it may be called only while the card exists. Each
                // branch sets it because the two card classes share no base with
                // hasUnsavedEdits().
                unsaved = [client] { return client->hasUnsavedEdits(); };
                card = client;
            } else {
                auto* group = new TfrmNewClientGroup(mode, source);
                QObject::connect(group, &TfrmNewClientGroup::inserted, &list,
                                 [&list](int code) { list.noteStoredCard(code); });
                unsaved = [group] { return group->hasUnsavedEdits(); };
                card = group;
            }
        } catch (const EDatabaseError& e) {
            std::cerr << "Opening the client card failed: " << e.what() << '\n';
            win::showError(e.message(), &list);
            return;
        }
        // The list takes over the card and its question about unsaved edits before the card is
        // shown. A card whose constructor threw does not get this far.
        list.adoptCard(card, std::move(unsaved));
        ShowMdiChild(card);
    };
}
