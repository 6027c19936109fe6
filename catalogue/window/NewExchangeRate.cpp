/*
 * Adds one dated rate for the currency of a single product. The constructor looks the product up
 * once and keeps its id and its currency's id, which save later writes with the typed date and
 * value. closeEvent asks the question itself and turns the answer, or the result of save, into an
 * Outcome; only Stored lets the window go. Nothing frees the window automatically on closing, so
 * closeEvent also schedules its deletion.
 */
#include "catalogue/window/NewExchangeRate.h"

#include "catalogue/ProductsStorage.h"
#include "catalogue/window/WindowHelpers.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/RecordSave.h"
#include "shell/dmProg.h"
#include "shell/window/NumberBoxes.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmNewExchangeRate::TfrmNewExchangeRate(QWidget* owner, int productId)
    : QWidget(owner, Qt::Window), m_productId(productId) {
    setObjectName(QStringLiteral("frmNewExchangeRate"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    setFixedSize(350, 200);

    lblProduct = new QLabel(QStringLiteral("Товар"), this);
    lblProduct->setObjectName(QStringLiteral("lblProduct"));
    lblCurrency = new QLabel(QStringLiteral("Валюта"), this);
    lblCurrency->setObjectName(QStringLiteral("lblCurrency"));
    // A label takes a changed font only through setFont, so its font is copied, made bold and set
    // again.
    for (QLabel* label : {lblProduct, lblCurrency}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    DateTimePicker = new QDateEdit(QDate::currentDate(), this);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edtER = new QLineEdit(this);
    edtER->setObjectName(QStringLiteral("edtER"));
    installDecimalFilter(edtER, 8, 4);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Дата:"), DateTimePicker);
    fields->addRow(QStringLiteral("Курс валюти:"), edtER);
    QBoxLayout* buttons = okCloseButtons(this, bbOK, bbClose);
    bbOK->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProduct);
    layout->addWidget(lblCurrency);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // FormCreate: the product and its currency are read once and kept.
    setWindowTitle(QStringLiteral("Курс валюти"));
    // If the product is not found, the plain labels and caption set above stay.
    if (const std::optional<RateProduct> product = readRateProduct(dm->qProducts2, productId)) {
        m_productId = product->productId;
        m_currencyId = product->currencyId;
        lblProduct->setText(QStringLiteral("Товар: ") + product->productName);
        lblCurrency->setText(QStringLiteral("Валюта: ") + product->currencyName);
        setWindowTitle(QStringLiteral("Курс валюти: ") + product->currencyName);
    }
}

void TfrmNewExchangeRate::closeEvent(QCloseEvent* event) {
    const win::MsgButton answer =
        win::showMessage(QStringLiteral("Вихід"), QStringLiteral("Зберегти курс валюти?"),
                         win::mbYes | win::mbNo | win::mbCancel, win::MsgIcon::Question, this);
    // Refused is the starting value, so Cancel, or an answer that is neither Yes nor No, keeps the
    // window open.
    Outcome outcome = Outcome::Refused;
    if (answer == win::mbNo)
        outcome = Outcome::Stored; // nothing to store: the window goes
    else if (answer == win::mbYes)
        outcome = save();

    // Refused and Failed end alike here, because save has already told the user what went wrong.
    if (outcome != Outcome::Stored) {
        event->ignore(); // the typed rate stays for another try
        return;
    }
    event->accept();
    // The object is still handling its own close event, so deletion waits until control is back in
    // the event loop.
    deleteLater();
}

TfrmNewExchangeRate::Outcome TfrmNewExchangeRate::save() {
    // The text is checked and converted before the database is touched; entry.value counts only
    // without a problem.
    const RateEntry entry = checkRateEntry(edtER->text());
    if (entry.problem) {
        win::showWarning(*entry.problem, this);
        return Outcome::Refused;
    }
    try {
        // An insert has no earlier row that another seat could have changed, so this step has no
        // refusal to report and returns true. Only an exception leads to Failed.
        runCommitted([&] {
            insertExchangeRate(dm->qProducts2, DateTimePicker->date(), m_currencyId, m_productId,
                               entry.value);
            return true;
        });
    } catch (const EDatabaseError& e) {
        win::showWarning(saveFailureText(e, RateSaveFailedText, QStringLiteral("Storing the rate failed")),
                         this);
        return Outcome::Failed;
    }
    return Outcome::Stored;
}
