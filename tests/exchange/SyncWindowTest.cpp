// The two synchronisation windows end to end against a real FTP server on loopback: what a user
// sees after a run, the newest message shown on the dealer's side, and a run that cannot connect.
#include "exchange/window/SyncWindow.h"
#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/window/ClientSync.h"
#include "exchange/window/NewMessage.h"
#include "exchange/window/ServerSync.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"
#include "tests/exchange/SyncWorld.h"
#include "tests/support/PressButtons.h"
#include "tests/support/TestText.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace exchange;
using namespace Qt::StringLiterals;

namespace {

// Drives the supplier's and the dealer's synchronisation windows the way a user does: prepare a
// SyncWorld, press bbOK, then read the step pictures, result labels and log. The click returns
// when the run is over, because the run processes events inside it; timers set beforehand are how
// a test acts during a run. A second press closes the window, which then deletes itself, so tests
// hold it in a QPointer and send the deferred deletions by hand. The interrupted runs share a
// helper that acts while a slow server is still sending.
QString picture(const TSyncWindow& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? TSyncWindow::pictureOf(label) : u"(no such label)"_s;
}

// A missing label gives a marker text instead of a null access, so a wrong name fails the
// comparison and shows itself in the test's output.
QString label(const TSyncWindow& window, const char* name) {
    const auto* found = window.findChild<QLabel*>(QString::fromLatin1(name));
    return found ? found->text() : u"(no such label)"_s;
}

// Message cards are top-level windows and outlive the synchronisation window that opened them, so
// they are looked up in the application. A card left open by one test would be counted by the
// next.
QList<TfrmNewMessage*> openCards() {
    QList<TfrmNewMessage*> cards;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* card = qobject_cast<TfrmNewMessage*>(widget); card && card->isVisible())
            cards.append(card);
    }
    return cards;
}

// A valid record with today's date. Tests vary the id, which decides what is new and what is
// newest, and the title, by which they recognise the message.
QStringList messageRecord(int id, const QString& title) {
    return QStringList{QString::number(id), todayText(), title} + splitMessageDetail(u"Текст"_s);
}

} // namespace

// Three windows in a row on one world: the first sends messages and rates, the second finds
// nothing left to send, the third is told to send the rates again.
TEST(ServerSyncWindow, RunPublishesAndReportsThenASecondWindowSendsNoRates) {
    SyncWorld world;
    auto* window = new TfrmServerSync;
    QPointer<TfrmServerSync> guard(window);
    window->show();
    EXPECT_EQ(picture(*window, "imgTitle"), u"sync"_s);
    EXPECT_EQ(picture(*window, "imgMail"), u"mail"_s);
    EXPECT_EQ(picture(*window, "imgPreReg"), u"pre_registration"_s);
    EXPECT_TRUE(picture(*window, "imgS3").isEmpty());
    // The close button does nothing while the run is going on.
    QTimer::singleShot(0, window, [window] { window->close(); });
    window->bbOK->click();
    // Stops the test here if the window is gone, since the lines below all go through the plain
    // pointer.
    ASSERT_FALSE(guard.isNull());
    EXPECT_TRUE(window->syncDone());
    EXPECT_EQ(window->lblTitle->text(), u"Синхронізація завершена"_s);
    EXPECT_EQ(window->pcSync->currentWidget(), window->tsReport);
    EXPECT_TRUE(window->bbOK->isEnabled());
    EXPECT_EQ(picture(*window, "imgS1"), u"ok"_s);
    EXPECT_EQ(picture(*window, "imgS3"), u"ok"_s);
    EXPECT_EQ(picture(*window, "imgS4"), u"ok"_s);
    EXPECT_TRUE(picture(*window, "imgS2").isEmpty());
    EXPECT_EQ(label(*window, "lblConnectRes"), u"успішно"_s);
    // The one message the fixture marks. The noun follows the Ukrainian plural rules: 1 лист, 2
    // листи, 0 листів, all three of which are checked in this file.
    EXPECT_EQ(label(*window, "lblMailRes"), u"1 лист"_s);
    EXPECT_EQ(label(*window, "lblExchangeRateRes"), u"успішно"_s);
    EXPECT_EQ(label(*window, "lblFirmRegRes"), u"0 запитів"_s);
    EXPECT_TRUE(window->mm->toPlainText().isEmpty());
    window->bbOK->click(); // OK after a run closes the window
    // No event loop runs between the lines of a test, so the deletion requested by closing has to
    // be delivered by hand before the guard can become null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    auto* second = new TfrmServerSync;
    second->bbOK->click();
    // The first run cleared the mark, so there is nothing to send; that counts as a result and not
    // as a failure.
    EXPECT_EQ(label(*second, "lblMailRes"), u"0 листів"_s);
    EXPECT_EQ(label(*second, "lblExchangeRateRes"), u"сьогодні вже здійснено"_s);
    // Rates already sent today are a success too, with a text that says why nothing went out.
    EXPECT_EQ(picture(*second, "imgS4"), u"ok"_s);
    delete second;
    EXPECT_EQ(world.serverFiles(u"currency"_s).size(), 1);

    auto* third = new TfrmServerSync;
    // The box lifts the once-a-day rule for this run, and a second archive of the day appears on
    // the server.
    third->cbSendERAgain->setChecked(true);
    third->bbOK->click();
    EXPECT_EQ(label(*third, "lblExchangeRateRes"), u"успішно"_s);
    delete third;
    EXPECT_EQ(world.serverFiles(u"currency"_s).size(), 2);
}

// A failed connection has to show in the step, in the title picture and in the lines of the steps
// that depended on it, and must leave the message marked for the next run.
TEST(ServerSyncWindow, ConnectionFailureIsShownAndKeepsTheMessageMarked) {
    SyncWorld world;
    world.setOption(u"FTP password"_s, u"wrong"_s);
    TfrmServerSync window;
    window.bbOK->click();
    EXPECT_EQ(picture(window, "imgS1"), u"cancel"_s);
    EXPECT_EQ(picture(window, "imgTitle"), u"cancel"_s);
    EXPECT_EQ(label(window, "lblConnectRes"), u"помилка при підключенні"_s);
    // Steps that could not start say so themselves; an empty line or the text they begin with
    // could be taken for a result.
    EXPECT_EQ(label(window, "lblMailRes"), StepNotConnectedText);
    EXPECT_EQ(label(window, "lblExchangeRateRes"), StepNotConnectedText);
    EXPECT_EQ(world.count(u"SELECT COUNT(*) FROM messages WHERE msgNeedToSend=1"_s), 1);
}

// This server cannot tell a file's size, so neither upload can be confirmed. The rates are still
// tried after the messages have failed, and both steps show it.
TEST(ServerSyncWindow, UnconfirmedUploadShowsItsLogAndTheStepFailed) {
    SyncWorld world(FixtureRole::Supplier, FtpTestServer::Options{false});
    TfrmServerSync window;
    window.bbOK->click();
    EXPECT_EQ(picture(window, "imgS3"), u"cancel"_s);
    EXPECT_EQ(picture(window, "imgS4"), u"cancel"_s);
    EXPECT_EQ(picture(window, "imgTitle"), u"cancel"_s);
    EXPECT_TRUE(window.pcSync->isTabVisible(window.pcSync->indexOf(window.tsFaults)));
    // One log line for each of the two unconfirmed archives.
    EXPECT_EQ(window.mm->document()->blockCount(), 2);
    EXPECT_EQ(label(window, "lblMailRes"), StepFailedText);
    EXPECT_EQ(label(window, "lblExchangeRateRes"), StepFailedText);
}

// Constructing the window is enough to ask the open children to close; it is neither shown nor run
// here.
TEST(ServerSyncWindow, OpeningAsksEveryOpenChildToClose) {
    SyncWorld world;
    QMdiArea area;
    setMdiArea(&area);
    auto* child = new QWidget;
    // Without this attribute, closing would merely hide the child. The check below accepts both
    // outcomes, deleted or no longer visible.
    child->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> guard(child);
    area.addSubWindow(child)->show();
    area.show();
    {
        TfrmServerSync window;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    }
    // The program-wide pointer leads to a local object, so it is reset before the area goes out of
    // scope; later tests would otherwise reach a destroyed one.
    setMdiArea(nullptr);
}

// The cards wait for the window to close: after the run none is open, after closing there is one,
// for the message with the highest id among those that arrived.
TEST(ClientSyncWindow, RunImportsAndClosingShowsTheNewestMessage) {
    SyncWorld world(FixtureRole::Dealer);
    // Two messages in one archive, ids 4 and 9. Both are counted in the report, but the card shown
    // later has to be that of 9.
    world.putServerFile(
        u"info"_s, todayText() + u"_msg_1.msg.arc"_s,
        world.archiveOf(InfoMessageLayout(), {messageRecord(4, u"Старе"_s), messageRecord(9, u"Новітнє"_s)}));
    world.putServerFile(
        u"currency"_s, todayText() + u"_er_2.er.arc"_s,
        world.archiveOf(ExchangeRateLayout(), {{u"5"_s, todayText(), u"978"_s, u"1"_s, u"47,25"_s}}));

    auto* window = new TfrmClientSync;
    QPointer<TfrmClientSync> guard(window);
    window->bbOK->click();
    EXPECT_EQ(picture(*window, "imgS1"), u"ok"_s);
    EXPECT_EQ(picture(*window, "imgS3"), u"ok"_s);
    EXPECT_EQ(picture(*window, "imgS4"), u"ok"_s);
    EXPECT_EQ(picture(*window, "imgAppUpdate"), u"app_update"_s);
    EXPECT_TRUE(picture(*window, "imgS6").isEmpty());
    EXPECT_EQ(label(*window, "lblMailRes"), u"2 листи"_s);
    EXPECT_EQ(label(*window, "lblExchangeRateRes"), u"успішно"_s);
    // Shown only, after a run whose every step went well.
    EXPECT_EQ(label(*window, "lblDbUpdateRes"), u"база оновлення не потребує"_s);
    EXPECT_EQ(label(*window, "lblAppUpdateRes"), u"встановлена остання версія ПЗ"_s);
    EXPECT_TRUE(window->newMessagesArrived());
    // The value travelled as 47,25 and is compared as a number, which shows that the decimal comma
    // was understood.
    EXPECT_EQ(world.count(u"SELECT COUNT(*) FROM exchangeRates WHERE erProduct=1 AND erValue=47.25"_s), 1);
    EXPECT_TRUE(openCards().isEmpty());

    // After a run the same button closes the window, and closing is what opens the card.
    window->bbOK->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    const QList<TfrmNewMessage*> cards = openCards();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards[0]->edtTitle->text(), u"Новітнє"_s);
    // The dealer can read the message but not edit it.
    EXPECT_FALSE(cards[0]->pnlGeneral->isEnabled());
    // Closing the card writes msgState 1, which the next line reads back; it also leaves no card
    // open for the checks that follow.
    cards[0]->close(); // reading it marks it read
    EXPECT_EQ(world.count(u"SELECT msgState FROM messages WHERE msgID=9"_s), 1);

    // A window closed without a run shows nothing.
    auto* idle = new TfrmClientSync;
    idle->bbClose->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openCards().isEmpty());
}

// The server ends the rates' download half-way: the messages' line tells what came, the rates'
// line that the step failed, not the text it starts with, and the steps after it claim nothing.
TEST(ClientSyncWindow, ADownloadCutShortSaysSoOnItsReportLine) {
    const QString rates = todayText() + u"_er_2.er.arc"_s;
    FtpTestServer::Options options;
    // The server cuts off just the file named here, so the message archive still comes through
    // complete and the run fails in its rates step.
    options.shortDownloads = {rates};
    SyncWorld world(FixtureRole::Dealer, options);
    world.putServerFile(u"info"_s, todayText() + u"_msg_1.msg.arc"_s,
                        world.archiveOf(InfoMessageLayout(), {messageRecord(4, u"Лист"_s)}));
    world.putServerFile(
        u"currency"_s, rates,
        world.archiveOf(ExchangeRateLayout(), {{u"5"_s, todayText(), u"978"_s, u"1"_s, u"47,25"_s}}));
    auto* window = new TfrmClientSync;
    QPointer<TfrmClientSync> guard(window);
    window->bbOK->click();
    EXPECT_EQ(label(*window, "lblConnectRes"), u"успішно"_s);
    EXPECT_EQ(label(*window, "lblMailRes"), u"1 лист"_s);
    EXPECT_EQ(picture(*window, "imgS4"), u"cancel"_s);
    EXPECT_EQ(label(*window, "lblExchangeRateRes"), StepFailedText);
    // The update steps come after the failed one. They must not say that the database and program
    // are up to date, as they do after a run that went well.
    EXPECT_EQ(label(*window, "lblDbUpdateRes"), StepFailedText);
    EXPECT_EQ(label(*window, "lblAppUpdateRes"), StepFailedText);
    // The guard gives null if the window has already gone, and deleting null does nothing.
    delete guard.data();
}

// The dealer's side of the same rule: without a connection all four dependent lines say so,
// including both update steps, which do not read from an exchange folder here.
TEST(ClientSyncWindow, ARunWithoutAConnectionClaimsNoStep) {
    SyncWorld world(FixtureRole::Dealer);
    world.setOption(u"FTP password"_s, u"wrong"_s);
    TfrmClientSync window;
    window.bbOK->click();
    EXPECT_EQ(label(window, "lblConnectRes"), u"помилка при підключенні"_s);
    for (const char* report : {"lblMailRes", "lblExchangeRateRes", "lblDbUpdateRes", "lblAppUpdateRes"})
        EXPECT_EQ(label(window, report), StepNotConnectedText) << report;
}

// A file whose name is not that of a packet is mentioned in the log and passed over. The step
// stays ok, the title picture stays as before the run, and the real archive beside it is imported.
TEST(ClientSyncWindow, AForeignFileInAKindFolderIsLoggedAndNoFault) {
    SyncWorld world(FixtureRole::Dealer);
    world.putServerFile(u"info"_s, todayText() + u"_msg_1.msg.arc"_s,
                        world.archiveOf(InfoMessageLayout(), {messageRecord(4, u"Лист"_s)}));
    world.putServerFile(u"info"_s, u"readme.txt"_s, "not a packet");
    auto* window = new TfrmClientSync;
    window->bbOK->click();
    EXPECT_EQ(picture(*window, "imgS3"), u"ok"_s);
    EXPECT_EQ(picture(*window, "imgTitle"), u"sync"_s);
    EXPECT_EQ(label(*window, "lblMailRes"), u"1 лист"_s);
    EXPECT_TRUE(window->mm->toPlainText().contains(u"readme.txt"_s));
    window->close();
    // Closing shows the new message's card; it goes with this test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cards are found across the whole application, so this one is closed here, or a later test
    // that expects none would fail.
    for (TfrmNewMessage* card : openCards())
        card->close();
}

namespace {

// A dealer's run against a server that sends 200 bytes a second, with a message archive of
// 40 KB (200 s) waiting; `interrupt` is called half a second into its download.
struct InterruptedRun {
    QString archive = todayText() + u"_msg_1.msg.arc"_s;
    // Stays at -1 when the download never got far enough to be interrupted; the tests check for
    // that before they look at the time.
    qint64 msSinceInterrupt = -1;
    QString log;
    QString title;
    QString mailReport;
    QString rateReport;
    QString dbReport;
    QString appReport;
};

// Starts a run and calls interrupt once while the message archive is being received. The click
// blocks until the run has ended, so a timer polls the window from within it: it waits for the
// file count to show, lets 500 ms pass, then interrupts. The time is taken from that moment until
// the click returns.
InterruptedRun interruptDownload(SyncWorld& world, const std::function<void(TfrmClientSync&)>& interrupt) {
    InterruptedRun run;
    // Filler that is no archive: the bytes run through 0 to 250 in a fixed pattern. The content
    // does not matter because the download is meant to stop long before its end.
    QByteArray content;
    for (int i = 0; i < 40000; ++i)
        content.append(char((i * 7919) % 251));
    world.putServerFile(u"info"_s, run.archive, content);
    auto* window = new TfrmClientSync;
    QElapsedTimer sinceInterrupt;
    QTimer watch;
    watch.setInterval(20);
    QElapsedTimer sinceFilesShown; // the download's file count shows just before its first file
    QObject::connect(&watch, &QTimer::timeout, window, [&] {
        // Asks isHidden and not isVisible: the window itself may not be shown, and a child of an
        // unshown window does not count as visible even when it has been switched on.
        if (!sinceFilesShown.isValid() && !window->lblFiles->isHidden())
            sinceFilesShown.start();
        // The last condition keeps the interruption to a single call; the timer goes on ticking
        // while a dialog or the rest of the run processes events.
        if (!sinceFilesShown.isValid() || sinceFilesShown.elapsed() < 500 || sinceInterrupt.isValid())
            return;
        // Started before the call, both to count the time interrupt itself takes and to block a
        // further tick that arrives while it is still running.
        sinceInterrupt.start();
        interrupt(*window);
    });
    watch.start();
    window->bbOK->click();
    watch.stop();
    run.msSinceInterrupt = sinceInterrupt.isValid() ? sinceInterrupt.elapsed() : -1;
    // The texts are copied out while the window still exists; it is deleted before the result is
    // returned.
    run.log = window->mm->toPlainText();
    run.title = window->lblTitle->text();
    run.mailReport = window->lblMailRes->text();
    run.rateReport = window->lblExchangeRateRes->text();
    run.dbReport = window->lblDbUpdateRes->text();
    run.appReport = window->lblAppUpdateRes->text();
    window->deleteLater();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

// At 200 bytes a second about 100 of the 40000 bytes have come when the interruption strikes, so a
// run that ends quickly must have been stopped and cannot have finished its download.
FtpTestServer::Options tricklingServer() {
    FtpTestServer::Options options;
    options.trickleBytesPerSecond = 200;
    return options;
}

} // namespace

// Closing during a run asks first. On yes, the transfer is broken off instead of waited for, and
// nothing of it is left behind: no journal row and no partial file.
TEST(ClientSyncWindow, ClosingDuringADownloadAsksAndAStopEndsTheRunWithinASecond) {
    SyncWorld world(FixtureRole::Dealer, tricklingServer());
    win::DialogRecorder& dialogs = world.env.dialogs();
    // The answer is set before the run, because the question comes up inside the click, where the
    // test has no other chance to reply.
    dialogs.answer(win::mbYes);
    const InterruptedRun run = interruptDownload(world, [](TfrmClientSync& window) { window.close(); });
    // Comes first because -1, the value for a download that never began, would also pass the limit
    // below.
    ASSERT_GE(run.msSinceInterrupt, 0) << "the download never began";
    EXPECT_LT(run.msSinceInterrupt, 1000);
    EXPECT_EQ(dialogs.texts(), QStringList{StopSyncQuestion});
    EXPECT_TRUE(run.log.contains(SyncStoppedText)) << run.log.toStdString();
    EXPECT_EQ(run.title, u"Синхронізацію зупинено"_s);
    // Neither the step that was cut nor the one it kept from running reports a result.
    EXPECT_EQ(run.mailReport, StepStoppedText);
    EXPECT_EQ(run.rateReport, StepStoppedText);
    EXPECT_EQ(run.dbReport, StepStoppedText);
    EXPECT_EQ(run.appReport, StepStoppedText);
    // With no journal row the archive still counts as new, so a later run fetches it again.
    EXPECT_EQ(world.count(u"SELECT COUNT(*) FROM packets"_s), 0);
    EXPECT_FALSE(QFile::exists(importFolder(u"info"_s) + run.archive));
}

// Here no question is asked: the event loops end beneath the run. It must still wind up in order,
// within a second and a half, without journalling the archive or inserting a message from it.
TEST(ClientSyncWindow, TheProgramEndingDuringADownloadWaitsForItAndJournalsNothing) {
    SyncWorld world(FixtureRole::Dealer, tricklingServer());
    const int messages = world.count(u"SELECT COUNT(*) FROM messages"_s);
    // What hiding the main window does: the application quits, which ends every event loop.
    const InterruptedRun run = interruptDownload(world, [](TfrmClientSync&) { QCoreApplication::exit(0); });
    ASSERT_GE(run.msSinceInterrupt, 0) << "the download never began";
    EXPECT_LT(run.msSinceInterrupt, 1500);
    EXPECT_EQ(world.count(u"SELECT COUNT(*) FROM packets"_s), 0);
    EXPECT_EQ(world.count(u"SELECT COUNT(*) FROM messages"_s), messages);
    // The application's loop runs once, so that the later tests' loops run again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // Returns almost at once, since the timer queued just before calls exit on the loop's first
    // pass.
    QCoreApplication::exec();
}

// The archive is new to the journal, but its one message is already in the table. The count is of
// messages inserted, not of archives fetched, so the report says none and closing opens no card.
TEST(ClientSyncWindow, KnownMessagesOnlyShowNothingOnClosing) {
    SyncWorld world(FixtureRole::Dealer);
    world.exec(
        u"INSERT INTO messages (msgID, msgDate, msgTitle, msgDetail, msgState, msgNeedToSend, msgRecipient) "
        "VALUES (4, '2026-12-01', 'Відоме', 'Текст', 1, 0, 0)"_s);
    world.putServerFile(u"info"_s, todayText() + u"_msg_1.msg.arc"_s,
                        world.archiveOf(InfoMessageLayout(), {messageRecord(4, u"Відоме"_s)}));
    auto* window = new TfrmClientSync;
    window->bbOK->click();
    EXPECT_EQ(label(*window, "lblMailRes"), u"0 листів"_s);
    // The empty rate folder is no fault.
    EXPECT_EQ(picture(*window, "imgS4"), u"ok"_s);
    // An empty folder has a text of its own, apart from the success text of rates that were
    // imported.
    EXPECT_EQ(label(*window, "lblExchangeRateRes"), u"оновлення не потребує"_s);
    window->bbOK->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openCards().isEmpty());
}

// While one window downloads, no window may start a second run. All enabled buttons of both are
// pressed, and in each the close button turns out to be the only one.
TEST(ClientSyncWindow, NoButtonOfThisOrAnotherSynchronisationWindowStartsARunDuringADownload) {
    SyncWorld world(FixtureRole::Dealer, tricklingServer());
    win::DialogRecorder& dialogs = world.env.dialogs();
    auto* other = new TfrmClientSync;
    other->show();
    QStringList pressedHere;
    QStringList pressedThere;
    // The recorder does not say yes to the stop question of the first press; the second close,
    // answered yes, ends the run.
    const InterruptedRun run = interruptDownload(world, [&](TfrmClientSync& window) {
        window.show();
        // Pressing the close button here raises the stop question for the first time; without a
        // yes the run goes on, so the other window can be tried too.
        pressedHere = pressEveryEnabledButton(window);
        pressedThere = pressEveryEnabledButton(*other);
        // Set after the presses on purpose: a yes given earlier would answer the first question
        // and end the run before the other window was tried.
        dialogs.answer(win::mbYes);
        window.close();
    });
    ASSERT_GE(run.msSinceInterrupt, 0) << "the download never began";
    EXPECT_EQ(pressedHere, QStringList{u"bbClose"_s});
    EXPECT_EQ(pressedThere, QStringList{u"bbClose"_s}) << "its OK waits for the other run";
    // Both questions come from the running window, one from its pressed button and one from the
    // close call. The idle window closes without asking.
    EXPECT_EQ(dialogs.texts(), (QStringList{StopSyncQuestion, StopSyncQuestion}));
    EXPECT_EQ(run.title, u"Синхронізацію зупинено"_s);
    EXPECT_EQ(world.count(u"SELECT COUNT(*) FROM packets"_s), 0);
    // The idle window was closed by its own button during the run; this delivers its deletion if
    // that is still waiting.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
