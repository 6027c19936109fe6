// A stop of the work with the server as a dealer meets it in the real windows of the program: the
// main window's close during a download, answered as the user would, and a card closed while
// another window downloads.
#include "app/Main.h"
#include "exchange/ExchangeSession.h"
#include "exchange/PacketJournal.h"
#include "exchange/TransferFailure.h"
#include "exchange/window/ClientSync.h"
#include "exchange/window/Firm.h"
#include "exchange/window/SyncWindow.h"
#include "exchange/window/UpdateApp.h"
#include "shell/ExchangeServer.h"
#include "shell/window/auth.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/exchange/UpdateHooks.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace exchange;

namespace {

// 40 KB at 200 bytes a second: a download that would take 200 s.
const QByteArray SlowFile(40000, 'p');

FtpTestServer::Options trickling() {
    FtpTestServer::Options options;
    options.trickleBytesPerSecond = 200;
    return options;
}

void waitFor(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A dealer's installation with its main window, on a server that trickles.
class DealerStop : public ::testing::Test {
protected:
    DealerStop() : fixture(FixtureRole::Dealer, trickling()) {
        EXPECT_TRUE(placeStandInUpdater());
        setCurrentUser(QStringLiteral("admin"));
        main = std::make_unique<TfrmMain>(windowCommands());
        frmMain = main.get();
    }
    ~DealerStop() override {
        main.reset();
        frmUpdateApp = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setCurrentUser(QString());
    }
    // Shows the main window and lets its start-up check run; with a package waiting, the update
    // window it shows.
    TfrmUpdateApp* start(bool packageWaits) {
        main->show();
        if (!packageWaits) {
            QCoreApplication::processEvents(); // the check finds nothing
            return nullptr;
        }
        waitFor([] { return frmUpdateApp && frmUpdateApp->isVisible(); });
        return frmUpdateApp;
    }

    ExchangeFixture fixture;
    std::unique_ptr<TfrmMain> main;
};

} // namespace

TEST_F(DealerStop, TheMainWindowsCloseStopsTheDownloadWhichSaysSoAndClosesOnceItHasReturned) {
    struct Case {
        const char* name;
        std::function<void()> arrange;     // what waits on the server
        std::function<QWidget*()> open;    // the window, shown
        std::function<void(QWidget&)> run; // the click that starts the download
        std::function<void(QWidget&)> saysStopped;
    };
    const Case cases[] = {
        {"update",
         [&] {
             fixture.server.putFile(
                 kindFolder(QStringLiteral("update")) + QStringLiteral("orvenix_99.0.0.0.upd"), SlowFile);
         },
         [&]() -> QWidget* { return start(true); },
         [](QWidget& window) { static_cast<TfrmUpdateApp&>(window).btnUpdate->click(); },
         [](QWidget& window) {
             EXPECT_EQ(static_cast<TfrmUpdateApp&>(window).lblHeader->text(), TransferStoppedText);
         }},
        {"synchronisation",
         [&] {
             fixture.server.putFile(kindFolder(QStringLiteral("info")) +
                                        exchangeDateText(QDate::currentDate()) +
                                        QStringLiteral("_msg_1.msg.arc"),
                                    SlowFile);
         },
         [&]() -> QWidget* {
             start(false);
             main->mmSync->trigger();
             return main->findChild<TfrmClientSync*>();
         },
         [](QWidget& window) { static_cast<TfrmClientSync&>(window).bbOK->click(); },
         [&](QWidget& window) {
             auto& sync = static_cast<TfrmClientSync&>(window);
             EXPECT_EQ(sync.lblTitle->text(), QStringLiteral("Синхронізацію зупинено"));
             EXPECT_TRUE(sync.mm->toPlainText().contains(SyncStoppedText))
                 << sync.mm->toPlainText().toStdString();
             EXPECT_FALSE(sync.mm->toPlainText().contains(DownloadFailedText)) << "a stop is no failure";
             EXPECT_EQ(fixture.journalCount(1), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype shown = fixture.env.dialogs().texts().size();
        c.arrange();
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr);
        fixture.env.dialogs().answer(win::mbYes); // stop and leave Orvenix?
        QElapsedTimer sinceClose;
        QTimer::singleShot(1500, main.get(), [&] {
            sinceClose.start();
            main->close();
        });
        c.run(*window);
        ASSERT_TRUE(sinceClose.isValid()) << "the download ended before the close";
        EXPECT_LT(sinceClose.elapsed(), 1000);
        EXPECT_EQ(fixture.env.dialogs().texts().mid(shown), QStringList{StopTransfersQuestion});
        c.saysStopped(*window);
        EXPECT_TRUE(main->isVisible()) << "the main window waits for the click's handler";
        waitFor([&] { return !main->isVisible(); }, 3000);
        EXPECT_FALSE(main->isVisible());

        // The next case on a fresh main window and an empty server folder.
        main = std::make_unique<TfrmMain>(windowCommands());
        frmMain = main.get();
        frmUpdateApp = nullptr;
        QFile::remove(fixture.server.localPath(kindFolder(QStringLiteral("update")) +
                                               QStringLiteral("orvenix_99.0.0.0.upd")));
    }
}

TEST_F(DealerStop, ClosingTheFirmCardLeavesTheUpdateWindowsDownloadRunning) {
    fixture.server.putFile(kindFolder(QStringLiteral("update")) + QStringLiteral("orvenix_99.0.0.0.upd"),
                           SlowFile);
    TfrmUpdateApp* update = start(true);
    ASSERT_NE(update, nullptr);
    fixture.env.dialogs().answer(win::mbYes); // the update window's own question: stop its download
    // The card open before the update stays open during its download (it is asked to close once
    // the package is there); no command opens another window meanwhile.
    main->mmFirm->trigger();
    const QPointer<TfrmFirm> card = main->findChild<TfrmFirm*>();
    ASSERT_FALSE(card.isNull());
    bool commandsHeld = false;
    bool stoppedByTheCard = true;
    QTimer::singleShot(1500, update, [&] {
        commandsHeld = !main->mmFirm->isEnabled() && !main->mmNewOrder->isEnabled();
        ASSERT_FALSE(card.isNull());
        card->bbClose->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        stoppedByTheCard = update->lblHeader->text() == TransferStoppedText;
        update->close();
    });
    update->btnUpdate->click();
    EXPECT_TRUE(card.isNull()) << "the card closed at once";
    EXPECT_TRUE(commandsHeld);
    EXPECT_TRUE(main->mmFirm->isEnabled()) << "the commands are back once the update has stopped";
    EXPECT_FALSE(stoppedByTheCard);
    EXPECT_EQ(fixture.env.dialogs().texts(),
              QStringList{StopTransfersText}); // nothing changed on the card, nothing to ask
    EXPECT_EQ(update->lblHeader->text(), TransferStoppedText) << "stopped by its own close";
}
