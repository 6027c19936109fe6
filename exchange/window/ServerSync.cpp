/*
 * Adds the exchange rate and registration rows and a settings tab to the common synchronisation
 * window, and runs the server's side of the exchange. One OK click connects, sends the information
 * messages and then the rates, closing each step with finishStep; the shared session and fault log
 * link the steps. A result label changes only for what the server has confirmed.
 */
#include "exchange/window/ServerSync.h"

#include "exchange/ServerSyncRules.h"
#include "shell/helpers.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmServerSync::TfrmServerSync(QWidget* owner) : TSyncWindow(owner) {
    setObjectName(QStringLiteral("frmServerSync"));

    addExchangeRateStep(QStringLiteral("Надсилання курсів валют"), QStringLiteral("сьогодні вже здійснено"));
    imgS5 = addStep(QStringLiteral("imgPreReg"), QStringLiteral("pre_registration"),
                    QStringLiteral("Отримання запитів на попер. реєстрацію"), QStringLiteral("imgS5"));

    lblFirmRegRes = addReport(QStringLiteral("Запити на реєстрацію:"), QStringLiteral("lblFirmRegRes"),
                              QStringLiteral("0 запитів"));

    tsSettings = new QWidget;
    tsSettings->setObjectName(QStringLiteral("tsSettings"));
    cbSendERAgain = new QCheckBox(QStringLiteral("Надіслати курси валют повторно"), tsSettings);
    cbSendERAgain->setObjectName(QStringLiteral("cbSendERAgain"));
    auto* settings = new QVBoxLayout(tsSettings);
    settings->addWidget(cbSendERAgain);
    settings->addStretch();
    pcSync->addTab(tsSettings, QStringLiteral("Налаштування"));
}

void TfrmServerSync::bbOKClick() {
    // After a finished synchronisation the same button closes the window instead of running it
    // again.
    if (syncDone()) {
        close();
        return;
    }
    runSync([this] {
        connectStep(imgS1, lblConnectRes);
        // Taken after connecting, so faults counted up to then are already in the number the
        // letters step starts from.
        int faults = faultCount();
        SendInfoMessages();
        finishStep(imgS3, lblMailRes, faults);
        SendExchangeRates();
        finishStep(imgS4, lblExchangeRateRes, faults);
    });
}

void TfrmServerSync::SendInfoMessages() {
    const exchange::MessageSending sent =
        exchange::SendInfoMessages(m_session, QDate::currentDate(), faultLog());
    // Only what the server holds counts as sent.
    if (sent.confirmed && sent.packed > 0)
        showResult(lblMailRes, countWithNoun(sent.packed, QStringLiteral("лист"), QStringLiteral("листи"),
                                             QStringLiteral("листів")));
}

void TfrmServerSync::SendExchangeRates() {
    // The box is read when this step begins, so a tick set before then still counts for this run.
    const exchange::RateSending sent =
        exchange::SendExchangeRates(m_session, cbSendERAgain->isChecked(), QDate::currentDate(), faultLog());
    // A confirmed sending with no records is not reported as a success; the label stays as it was.
    if (sent.confirmed && sent.records > 0)
        showResult(lblExchangeRateRes, QStringLiteral("успішно"));
}
