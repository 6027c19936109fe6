/*
 * Adds one dated percentage for a client and product pair that is fixed when the window is
 * created. Closing with Yes runs save, which checks the percentage, then the date, and only then
 * inserts. A refused entry returns false and keeps the window, while a failed insert returns true
 * and lets it go, so true does not by itself mean that a row was written; the stored signal does.
 */
#include "catalogue/window/NewDiscount.h"

#include "catalogue/ClientsStorage.h"
#include "catalogue/NewClientRules.h"
#include "catalogue/NewClientStorage.h"
#include "catalogue/window/WindowHelpers.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/window/NumberBoxes.h"

#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <iostream>

TfrmNewDiscount::TfrmNewDiscount(QWidget* owner, int clientId, int productId)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_clientId(clientId), m_productId(productId) {
    setObjectName(QStringLiteral("frmNewDiscount"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(380, 160);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setWordWrap(true);
    lblTitle->setFixedSize(350, 30);
    // The time of day belongs to the entry and is editable down to the second, so two discounts of
    // one day can be told apart.
    dtpDate = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    edtDiscount = new QLineEdit(this);
    edtDiscount->setObjectName(QStringLiteral("edtDiscount"));
    installIntegerFilter(edtDiscount, 2, true);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Дата:"), dtpDate);
    fields->addRow(QStringLiteral("Знижка, %:"), edtDiscount);
    layOutEntryCard(this, lblTitle, fields, bbOK, bbClose);

    // The names serve the title only; the insert works with the two ids. A client that is not
    // found gives an empty name.
    const QString product = readProductName(dm->qClients, productId);
    const std::optional<ClientRow> client = readClient(dm->qClients, clientId);
    const QString title = discountEntryTitle(product, client ? client->name : QString());
    setWindowTitle(title);
    lblTitle->setText(title);
}

TfrmNewDiscount* TfrmNewDiscount::CreateForClientProduct(QWidget* owner, int clientId, int productId) {
    // The window comes back hidden, so the caller has to show it. It deletes itself on closing, so
    // the pointer must not be used after that.
    return new TfrmNewDiscount(owner, clientId, productId);
}

void TfrmNewDiscount::closeEvent(QCloseEvent* event) {
    closeAfterStoreQuestion(event, this, QStringLiteral("Зберегти нову знижку?"), [this] { return save(); });
}

bool TfrmNewDiscount::save() {
    // One call both checks and converts the text; entry.percent is used only when there is no
    // problem.
    const DiscountEntry entry = checkDiscountEntry(edtDiscount->text());
    if (entry.problem) {
        win::showWarning(*entry.problem, this);
        return false;
    }
    if (!dtpDate->dateTime().isValid()) {
        win::showWarning(DiscountDateMissingText, this);
        return false;
    }
    try {
        insertClientDiscount(dm->qClients, dtpDate->dateTime(), m_clientId, m_productId, entry.percent);
    } catch (const EDatabaseError& e) {
        // The entry is lost, as the warning says; the window closes all the same.
        std::cerr << "Storing a client discount failed: " << e.what() << '\n';
        win::showWarning(DiscountSaveFailedText, this);
        return true;
    }
    // A failed insert has already returned above, so a listener can take this signal as a reason
    // to reread the discounts.
    Q_EMIT stored();
    return true;
}
