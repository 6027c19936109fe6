/*
 * Runs the dealer's synchronisation on the step and result rows of TSyncWindow. bbOKClick clears
 * the import folder and, inside runSync, connects, then imports messages and rates over the shared
 * m_session, ending both imports with finishStep. importMessages leaves m_newMessagesArrived
 * behind, and closeEvent uses it to decide whether a message card is opened.
 */
#include "exchange/window/ClientSync.h"

#include "exchange/ClientSyncRules.h"
#include "exchange/PacketJournal.h"
#include "exchange/window/NewMessage.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>

TfrmClientSync::TfrmClientSync(QWidget* owner) : TSyncWindow(owner) {
    setObjectName(QStringLiteral("frmClientSync"));

    addExchangeRateStep(QStringLiteral("Отримання курсів валют"), QStringLiteral("оновлення не потребує"));
    imgS5 = addStep(QStringLiteral("imgDBUpdate"), QStringLiteral("db_update"),
                    QStringLiteral("Оновлення бази даних"), QStringLiteral("imgS5"));
    imgS6 = addStep(QStringLiteral("imgAppUpdate"), QStringLiteral("app_update"),
                    QStringLiteral("Оновлення програми"), QStringLiteral("imgS6"));

    lblDbUpdateRes = addShownOnlyReport(QStringLiteral("База даних:"), QStringLiteral("lblDbUpdateRes"),
                                        QStringLiteral("база оновлення не потребує"));
    lblAppUpdateRes = addShownOnlyReport(QStringLiteral("Програма:"), QStringLiteral("lblAppUpdateRes"),
                                         QStringLiteral("встановлена остання версія ПЗ"));
}

void TfrmClientSync::bbOKClick() {
    // What an earlier run left behind (it may have ended early) goes first, unless another
    // window's run works in the folder now.
    const bool otherRun = net::FtpWork::areaRunning(exchange::SyncArea);
    if (!otherRun)
        DeleteFolder(exchange::importRoot());
    // Asked before otherRun is acted on, so a finished window still closes while another window's
    // run is going on.
    if (syncDone()) {
        close();
        return;
    }
    if (otherRun)
        return;
    runSync([this] {
        connectStep(imgS1, lblConnectRes);
        int faults = faultCount();
        // Lets the window repaint between steps; waiting clicks are delivered here too.
        QCoreApplication::processEvents();
        importMessages();
        finishStep(imgS3, lblMailRes, faults);
        QCoreApplication::processEvents();
        importExchangeRates();
        finishStep(imgS4, lblExchangeRateRes, faults);
    });
    DeleteFolder(exchange::importRoot());
}

void TfrmClientSync::importMessages() {
    // Cleared at the start, so an import that throws or brings nothing leaves no flag from an
    // earlier run.
    m_newMessagesArrived = false;
    const exchange::ImportResult result = exchange::importMessages(m_session, faultLog());
    if (result.inserted > 0) {
        showResult(lblMailRes, countWithNoun(result.inserted, QStringLiteral("лист"), QStringLiteral("листи"),
                                             QStringLiteral("листів")));
        m_newMessagesArrived = true;
    }
}

void TfrmClientSync::importExchangeRates() {
    const exchange::ImportResult result = exchange::importExchangeRates(m_session, faultLog());
    // Adds up over the window's runs, unlike the message flag: after 3 rates in one run and 0 in
    // the next, the result still reads as a success.
    m_ratesInserted += result.inserted;
    if (m_ratesInserted > 0)
        showResult(lblExchangeRateRes, QStringLiteral("успішно"));
}

void TfrmClientSync::closeEvent(QCloseEvent* event) {
    TSyncWindow::closeEvent(event);
    if (!event->isAccepted() || !m_newMessagesArrived)
        return;
    // Cleared before the card is made, so a further close event does not open a second one.
    m_newMessagesArrived = false;
    // The card outlives this window: it is owned by the window that owns this one.
    runGuarded(this, [this] {
        const std::optional<int> newest = exchange::newestMessageId();
        if (!newest)
            return;
        TfrmNewMessage* card =
            TfrmNewMessage::CreateWithMode(parentWidget(), *newest, QStringLiteral("view"));
        // Set before showing, since Qt does not apply a changed modality to a window already
        // visible.
        card->setWindowModality(Qt::ApplicationModal);
        ShowOwnedWindow(card);
    });
}
