// The FTP layer against servers that misbehave: one that trickles, one whose file never ends, one
// whose listing never ends, one that says nothing at all; a stop and an application that quits
// while a transfer runs.
#include "platform/net/FtpThread.h"
#include "tests/support/FtpTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace net;

namespace {

// The braces fill FtpLogin in the order address, user, password, the order the refused-login case
// at the end also relies on to put in a wrong password.
FtpLogin loginOf(const FtpTestServer& server) {
    return {server.address(), server.user(), server.password()};
}

// Limits that leave a test only the one under test: none of the others is reached in a minute.
FtpTimeouts roomy() {
    FtpTimeouts limits;
    // One byte a second lies under the 4 a trickling server sends, so the rate limit stays quiet
    // until a test raises it.
    limits.minimumRate = 1;
    limits.slowSeconds = 600;
    limits.baseSeconds = 600;
    return limits;
}

// A file of 400 bytes, which a server sending 4 bytes a second needs 100 s for.
constexpr int SlowFileBytes = 400;

FtpTestServer::Options trickling() {
    FtpTestServer::Options options;
    // The rate sits between the floor of 1 in roomy() and the 1024 that the minimum-rate case asks
    // for, so that case trips and the others do not.
    options.trickleBytesPerSecond = 4;
    return options;
}

} // namespace

// Both cases start from roomy() and tighten one limit to 2 seconds, so the failure can be put down
// to that limit. The file would need 400 / 4 = 100 s to arrive whole.
TEST(FtpLimits, ATricklingTransferEndsAtTheMinimumRateOrTheWholeTime) {
    FtpTestServer server(trickling());
    server.putFile(QStringLiteral("/slow.arc"), QByteArray(SlowFileBytes, 's'));
    QTemporaryDir local;
    struct Case {
        const char* name;
        FtpTimeouts limits;
    };
    FtpTimeouts minimumRate = roomy();
    minimumRate.minimumRate = 1024;
    minimumRate.slowSeconds = 2;
    FtpTimeouts wholeTime = roomy();
    wholeTime.baseSeconds = 2;
    // The time allowed is the base plus the size divided by this rate; 400 bytes over 2^40 come to
    // nothing, which leaves the 2 seconds. The cast comes before the shift because a 32-bit int
    // cannot hold 1 << 40.
    wholeTime.wholeRate = qint64(1) << 40; // the size adds nothing
    const Case cases[] = {{"under the minimum rate", minimumRate}, {"past the whole time", wholeTime}};
    for (const Case& c : cases) {
        FtpThread ftp(loginOf(server), c.limits);
        // Connecting is a job of its own, finished before the clock starts, so the time measured
        // is the transfer's alone.
        ftp.run([](FtpClient& client) { client.connect(); });
        QElapsedTimer clock;
        clock.start();
        // An EFtpError thrown inside the job comes out of run() in the calling test. Capturing
        // locals by reference works because run() returns after the job has ended.
        EXPECT_THROW(ftp.run([&](FtpClient& client) {
            client.get(QStringLiteral("slow.arc"), local.filePath(QStringLiteral("slow.arc")), SlowFileBytes);
        }),
                     EFtpError)
            << c.name;
        // The bound is loose above the 2 second limit but far under the 100 s of a full transfer,
        // so a limit that never acts still fails here.
        EXPECT_LT(clock.elapsed(), 15000) << c.name;
    }
}

TEST(FtpLimits, TheWholeTimeGrowsWithTheListedSize) {
    // 20 bytes at 4 a second take some 5 s: two seconds alone are not enough, two and one for
    // every 2 bytes listed (12 s) are.
    FtpTestServer server(trickling());
    server.putFile(QStringLiteral("/slow.arc"), QByteArray(20, 's'));
    QTemporaryDir local;
    FtpTimeouts limits = roomy();
    limits.baseSeconds = 2;
    limits.wholeRate = 2;
    FtpThread ftp(loginOf(server), limits);
    ftp.run([](FtpClient& client) { client.connect(); });
    EXPECT_NO_THROW(ftp.run([&](FtpClient& client) {
        // The last argument is the listed size from which the allowance is worked out: 2 + 20 / 2
        // = 12 s against the 5 s needed.
        client.get(QStringLiteral("slow.arc"), local.filePath(QStringLiteral("slow.arc")), 20);
    }));
    // That nothing was thrown does not show that all the bytes arrived; the size on disk does.
    EXPECT_EQ(QFileInfo(local.filePath(QStringLiteral("slow.arc"))).size(), 20);
}

TEST(FtpLimits, ADownloadStopsAsSoonAsItPassesItsListedSize) {
    FtpTestServer::Options options;
    // The listing still gives 10 bytes for this file while its download goes on past them, so the
    // client has to compare the two itself.
    options.endlessDownloads = QStringList{QStringLiteral("ten.arc")};
    FtpTestServer server(options);
    server.putFile(QStringLiteral("/ten.arc"), QByteArray(10, 't'));
    QTemporaryDir local;
    FtpThread ftp(loginOf(server));
    QElapsedTimer clock;
    clock.start();
    try {
        ftp.run([&](FtpClient& client) {
            client.connect();
            const std::vector<FtpEntry> entries = client.list();
            // An ASSERT inside a lambda returns from the lambda alone. The job would then end
            // normally and the test would go on to the FAIL() after run().
            ASSERT_EQ(entries.size(), 1u);
            ASSERT_EQ(entries[0].size, 10);
            client.get(QStringLiteral("ten.arc"), local.filePath(QStringLiteral("ten.arc")), entries[0].size);
        });
        FAIL() << "an endless download ended";
    } catch (const EFtpError& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("ten.arc")), -1) << error.what();
    }
    // QFileInfo gives size 0 for a file that does not exist, so this holds whether the partial
    // download is kept or removed; what it forbids is an eleventh byte on disk.
    EXPECT_LE(QFileInfo(local.filePath(QStringLiteral("ten.arc"))).size(), 10);
    EXPECT_LT(clock.elapsed(), 10000);
}

// In each case one bound is far out of reach and the other does the cutting: 64 MiB exceeds the 2
// MB listing, and 1000000 entries exceed its 30001 lines. The entry bound is exact, 500. The byte
// bound gives a range, since 65536 / 71 = 923 is the most that can fit.
TEST(FtpLimits, AListingStopsAtItsBoundsWithANotice) {
    FtpTestServer::Options options;
    options.extraListingLines = 30000; // some 2 MB
    FtpTestServer server(options);
    server.putFile(QStringLiteral("/real.arc"), QByteArray(3, 'r'));
    struct Case {
        const char* name;
        qsizetype entries;
        qsizetype bytes;
        size_t minimum; // entries read at least
        size_t maximum; // and at most
    };
    // Listing lines are 71 bytes and more ("extra_00000000.arc" and the rest); 64 KiB hold at most
    // 923 of them.
    const Case cases[] = {
        {"entries", 500, qsizetype(64) << 20, 500, 500},
        {"bytes", 1000000, 64 * 1024, 1, 923},
    };
    for (const Case& c : cases) {
        FtpTimeouts limits;
        limits.listingEntries = c.entries;
        limits.listingBytes = c.bytes;
        FtpThread ftp(loginOf(server), limits);
        // The spy is attached before the listing runs; a notice sent earlier than that would go
        // uncounted.
        QSignalSpy notices(&ftp, &FtpThread::notice);
        const auto entries = ftp.call<std::vector<FtpEntry>>([](FtpClient& client) {
            client.connect();
            return client.list();
        });
        EXPECT_GE(entries.size(), c.minimum) << c.name;
        EXPECT_LE(entries.size(), c.maximum) << c.name;
        // The real file comes first in the listing, so a cut that drops the tail must leave it in
        // place.
        EXPECT_EQ(entries.front().name, QStringLiteral("real.arc")) << c.name;
        // A notice still queued for this thread is delivered here, before the count.
        QCoreApplication::processEvents();
        ASSERT_EQ(notices.size(), 1) << c.name;
        // The first argument of the signal is its text, and the Ukrainian word looked for says
        // that the listing was cut off.
        EXPECT_NE(notices[0][0].toString().indexOf(QStringLiteral("обрізано")), -1) << c.name;
        // The session goes on.
        EXPECT_EQ(ftp.call<std::optional<qint64>>(
                      [](FtpClient& client) { return client.size(QStringLiteral("real.arc")); }),
                  3)
            << c.name;
    }
}

TEST(FtpStop, AStopEndsTheTransferWithinASecondAndRefusesLaterJobs) {
    FtpTestServer server(trickling());
    server.putFile(QStringLiteral("/slow.arc"), QByteArray(SlowFileBytes, 's'));
    QTemporaryDir local;
    // A server that takes the connection and never says a word.
    QTcpServer silent;
    // No port is given, so the system picks a free one, which the second case reads back with
    // serverPort().
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    struct Case {
        const char* name;
        FtpLogin login;
        bool download; // else the connection itself
    };
    const Case cases[] = {
        {"download from a trickling server", loginOf(server), true},
        {"connection to a silent server",
         {QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()), QStringLiteral("u"), QStringLiteral("p")},
         false},
    };
    for (const Case& c : cases) {
        FtpThread ftp(c.login);
        // The download case connects beforehand, so the stop meets a running transfer; in the
        // other case the connection attempt is itself the job to be stopped.
        if (c.download)
            ftp.run([](FtpClient& client) { client.connect(); });
        QElapsedTimer sinceStop;
        // run() lets this thread's events through while it waits, which is how the timer can fire
        // in the middle of the job. With ftp as its context the timer is dropped if ftp is
        // destroyed first.
        QTimer::singleShot(500, &ftp, [&] {
            EXPECT_TRUE(FtpWork::anyRunning()) << c.name;
            // The clock starts before stopAll(), so the time the stop itself takes counts towards
            // the second allowed.
            sinceStop.start();
            FtpWork::stopAll();
        });
        EXPECT_THROW(ftp.run([&](FtpClient& client) {
            if (c.download)
                client.get(QStringLiteral("slow.arc"), local.filePath(QStringLiteral("slow.arc")),
                           SlowFileBytes);
            else
                client.connect();
        }),
                     EFtpError)
            << c.name;
        // The clock is valid only if the timer fired, which shows that the job was still going
        // after 500 ms and did not fail by itself earlier.
        ASSERT_TRUE(sinceStop.isValid()) << c.name;
        EXPECT_LT(sinceStop.elapsed(), 1000) << c.name;
        EXPECT_FALSE(FtpWork::anyRunning()) << c.name;
        QElapsedTimer later;
        later.start();
        EXPECT_THROW(ftp.run([](FtpClient& client) { client.connect(); }), EFtpError) << c.name;
        // A refusal has to be immediate: the silent server would keep a real connection attempt
        // waiting far beyond 100 ms.
        EXPECT_LT(later.elapsed(), 100) << c.name;
    }
}

TEST(FtpStop, RunWaitsForItsJobWhenTheApplicationQuits) {
    FtpTestServer server(trickling());
    server.putFile(QStringLiteral("/slow.arc"), QByteArray(SlowFileBytes, 's'));
    QTemporaryDir local;
    {
        // The block destroys the session before the application's loop is run below.
        FtpThread ftp(loginOf(server));
        ftp.run([](FtpClient& client) { client.connect(); });
        // The job's own variables: run() must not return while the job may still use them.
        bool jobEnded = false;
        QElapsedTimer sinceQuit;
        QTimer::singleShot(500, [&] {
            sinceQuit.start();
            QCoreApplication::exit(0); // what quitting the running application comes to
        });
        EXPECT_THROW(ftp.run([&](FtpClient& client) {
            try {
                client.get(QStringLiteral("slow.arc"), local.filePath(QStringLiteral("slow.arc")),
                           SlowFileBytes);
            } catch (...) {
                // The flag is set on both ways out of the job, and the exception is thrown on so
                // that run() still reports it.
                jobEnded = true;
                throw;
            }
            jobEnded = true;
        }),
                     EFtpError);
        // Had run() returned as soon as the quit ended its wait, the job would still be in its
        // transfer and the flag false.
        EXPECT_TRUE(jobEnded);
        ASSERT_TRUE(sinceQuit.isValid());
        EXPECT_LT(sinceQuit.elapsed(), 1000);
    }
    // The application's loop runs once, so that the later tests' loops run again.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST(FtpStop, ASecondJobWhileOneWaitsIsRefusedAndTheFirstGoesOn) {
    FtpTestServer server(trickling());
    server.putFile(QStringLiteral("/slow.arc"), QByteArray(8, 's'));
    QTemporaryDir local;
    FtpThread ftp(loginOf(server));
    ftp.run([](FtpClient& client) { client.connect(); });
    // A window's click let in by the wait of the first job starts a second one on the session.
    std::optional<EFtpError> refused;
    // The 8 bytes take about 2 s, so 300 ms falls well inside the first transfer. The second run()
    // is then called from within the first one's wait, on the same thread.
    QTimer::singleShot(300, &ftp, [&] {
        try {
            ftp.run([](FtpClient& client) { client.list(); });
        } catch (const EFtpError& error) {
            // The error is caught and kept inside the handler, because an exception must not pass
            // through Qt's event loop; the checks follow once the first job is done.
            refused = error;
        }
    });
    ftp.run([&](FtpClient& client) {
        client.get(QStringLiteral("slow.arc"), local.filePath(QStringLiteral("slow.arc")), 8);
    });
    ASSERT_TRUE(refused.has_value()) << "the second job ran";
    EXPECT_EQ(refused->kind(), EFtpError::Kind::Busy);
    EXPECT_EQ(QString::fromUtf8(refused->what()), FtpBusyText);
    EXPECT_EQ(QFileInfo(local.filePath(QStringLiteral("slow.arc"))).size(), 8) << "the first job ended well";
}

TEST(FtpStop, AStopOfOneWorkLeavesAnotherWorksTransferAndANewRunMayGoOn) {
    FtpTestServer server(trickling());
    server.putFile(QStringLiteral("/slow.arc"), QByteArray(8, 's'));
    QTemporaryDir local;
    // The sessions are given pointers to the works, so the works are declared first and are
    // destroyed last.
    FtpWork stoppedWork;
    FtpWork otherWork;
    FtpThread stopped(loginOf(server), {}, &stoppedWork);
    FtpThread other(loginOf(server), {}, &otherWork);
    other.run([](FtpClient& client) { client.connect(); });
    {
        // The Run marks the work as running for as long as it exists; stop() does not end that, as
        // the next checks show, and leaving the block does.
        const FtpWork::Run run(stoppedWork);
        stoppedWork.stop();
        EXPECT_TRUE(stoppedWork.running());
        try {
            stopped.run([](FtpClient& client) { client.connect(); });
            // ADD_FAILURE lets the test go on to the other work's download, where FAIL would
            // return.
            ADD_FAILURE() << "a stopped work's session connected";
        } catch (const EFtpError& error) {
            EXPECT_EQ(error.kind(), EFtpError::Kind::Stopped);
        }
        // The other work's download goes on to its end meanwhile.
        other.run([&](FtpClient& client) {
            client.get(QStringLiteral("slow.arc"), local.filePath(QStringLiteral("slow.arc")), 8);
        });
        EXPECT_EQ(QFileInfo(local.filePath(QStringLiteral("slow.arc"))).size(), 8);
        EXPECT_TRUE(stoppedWork.stopped());
    }
    EXPECT_FALSE(stoppedWork.running());
    const FtpWork::Run again(stoppedWork);
    EXPECT_FALSE(stoppedWork.stopped()) << "the next run begins afresh";
    // The session refused above serves again without being rebuilt: the new Run has cleared the
    // stop on the work it points to.
    EXPECT_NO_THROW(stopped.run([](FtpClient& client) { client.connect(); }));
}

TEST(FtpErrors, AFailureSaysWhatKindItIsAndGivesTheLibrarysOrServersWords) {
    FtpTestServer server;
    QTemporaryDir local;
    QTcpServer nobody; // a port nobody answers on once closed
    ASSERT_TRUE(nobody.listen(QHostAddress::LocalHost));
    // The port is read before close(), since a closed QTcpServer reports 0.
    const quint16 closedPort = nobody.serverPort();
    nobody.close();
    struct Case {
        const char* name;
        FtpLogin login;
        std::function<void(FtpClient&)> job;
        EFtpError::Kind kind;
        // A fragment that the reason must contain: the server's reply code, 530 for a refused
        // login and 550 for an unavailable file, or "onnect", which matches with a capital or a
        // small c.
        const char* reasonHolds;
    } cases[] = {
        {"refused login",
         {server.address(), server.user(), QStringLiteral("not-the-password")},
         [](FtpClient& client) { client.connect(); },
         EFtpError::Kind::Connection,
         "530"},
        {"no server",
         {QStringLiteral("127.0.0.1:%1").arg(closedPort), server.user(), server.password()},
         [](FtpClient& client) { client.connect(); },
         EFtpError::Kind::Connection,
         "onnect"},
        {"missing file", loginOf(server),
         [&local](FtpClient& client) {
             client.connect();
             client.get(QStringLiteral("missing.arc"), local.filePath(QStringLiteral("missing.arc")));
         },
         EFtpError::Kind::Transfer, "550"},
    };
    for (const Case& c : cases) {
        FtpThread ftp(c.login);
        try {
            ftp.run(c.job);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const EFtpError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.name;
            EXPECT_TRUE(error.reason().contains(QLatin1String(c.reasonHolds)))
                << c.name << ": " << error.reason().toStdString();
            EXPECT_FALSE(error.reason().startsWith(QStringLiteral("FTP ")))
                << c.name << ": the command is for stderr";
            // The password checked is the one used in the case, so the refused-login case also
            // covers a mistyped one.
            EXPECT_FALSE(error.reason().contains(c.login.password)) << c.name;
        }
    }
}
