// Two computers on one dealer's database that the real Firebird server on 127.0.0.1 holds. The
// first computer's update or rollback is killed at each of its stages; the second computer's login
// is then refused in Ukrainian, naming the first, until the first one's next start (the program's
// own start-up) has settled it; after that the second one works and keeps what it saved.
#include "app/Startup.h"
#include "exchange/PackageBuild.h"
#include "exchange/ProgramUpdate.h"
#include "exchange/window/Rollback.h"
#include "exchange/window/UpdateApp.h"
#include "platform/win/Paths.h"
#include "platform/win/Shell.h"
#include "platform/win/UpdateHandOver.h"
#include "shell/UpdateMark.h"
#include "shell/helpers.h"
#include "shell/window/Login.h"
#include "tests/exchange/ServerDealer.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ProcessFiles.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>

using namespace exchange;

namespace {

// Set for the child process: the parent's test folder, the database, what it does ("update" or
// "rollback") and the text of the statement at which it is killed.
const char* const SeatVariable = "ORVENIX_SEAT_CHILD";
const char* const DatabaseVariable = "ORVENIX_SEAT_DATABASE";
const char* const WorkVariable = "ORVENIX_SEAT_WORK";
const char* const KillAtVariable = "ORVENIX_SEAT_KILL_AT";

const QString SecondComputer = QStringLiteral("office-2");
const QString Version = QStringLiteral("1.0.0.5");

// The program's login window, OK pressed with the database file typed in.
bool logIn(const QString& databaseFile) {
    TfrmLogin login;
    login.mmSource->setText(databaseFile);
    login.bbOKClick();
    return login.result() == QDialog::Accepted && dm->db.Connected();
}

bool waitFor(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > milliseconds)
            return false;
        // A child process that ended is seen to have ended.
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}

class SharedDatabase : public ServerDealer {
protected:
    void SetUp() override {
        ServerDealer::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(QDir().mkpath(secondSeatData()));
        // Connected as every seat is, through the login (the rollback point names the database so).
        dm->db.Close();
        ASSERT_TRUE(logIn(copy.path()));
    }
    void TearDown() override {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished();
        }
        ServerDealer::TearDown();
    }

    QString secondSeatData() const { return env.path(QStringLiteral("second-seat")); }

    // Enough rows that the server's backup and restore take a while.
    void makeDatabaseLarge() {
        exec(QStringLiteral("CREATE TABLE bulkRows (a INTEGER, b VARCHAR(200))"));
        exec(QStringLiteral("INSERT INTO bulkRows SELECT FIRST 150000 a.RDB$FIELD_LENGTH, LPAD('', 200, 'x') "
                            "FROM RDB$FIELDS a CROSS JOIN RDB$FIELDS b CROSS JOIN RDB$FIELDS c"));
    }

    // This computer's program in a process of its own, on this test's folders and database.
    void startFirstSeat(const QString& work, const QString& killAt = {}) {
        dm->db.Close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(SeatVariable), env.root());
        environment.insert(QString::fromLatin1(DatabaseVariable), copy.path());
        environment.insert(QString::fromLatin1(WorkVariable), work);
        environment.insert(QString::fromLatin1(KillAtVariable), killAt);
        first.setProcessEnvironment(environment);
        first.setProcessChannelMode(QProcess::ForwardedChannels);
        first.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SeatChild.Works")});
        ASSERT_TRUE(first.waitForStarted());
    }
    void killFirstSeat() {
        ::kill(pid_t(first.processId()), SIGKILL);
        first.waitForFinished();
    }
    // What the server still does for a killed program it ends by itself.
    void waitUntilTheServerLetsGo(const QStringList& files) {
        EXPECT_TRUE(waitFor(
            [&] {
                for (const QString& file : files) {
                    if (someProcessHolds(file))
                        return false;
                }
                return seatCanAttach(copy.connectionString());
            },
            60000));
    }

    // The other computer's login, with its own computer name and application data.
    bool secondSeatLogsIn() {
        win::setComputerNameOverride(SecondComputer);
        win::setFolderOverrides(secondSeatData(), env.tempDir());
        const bool in = logIn(copy.path());
        win::setComputerNameOverride({});
        win::setFolderOverrides(env.appDataDir(), env.tempDir());
        return in;
    }
    void expectSecondSeatKeptOut(const QString& work) {
        SCOPED_TRACE(work.toStdString());
        const qsizetype boxes = env.dialogs().texts().size();
        EXPECT_FALSE(secondSeatLogsIn());
        ASSERT_EQ(env.dialogs().texts().size(), boxes + 1);
        const QString refusal = env.dialogs().texts().back();
        EXPECT_TRUE(
            refusal.startsWith(work + QStringLiteral(" на комп’ютері ") + QSysInfo::machineHostName()))
            << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("не завершено"))) << refusal.toStdString();
        EXPECT_FALSE(dm->db.Connected());
    }

    // This computer's next start, the program's own start-up up to the user's password.
    StartupEnd firstSeatStarts() {
        StartupSteps steps;
        steps.login = [this] { return logIn(copy.path()); };
        steps.auth = [] { return false; };
        steps.instanceFolder = env.path(QStringLiteral("instance"));
        StartupEnd end;
        {
            Startup startup(std::move(steps));
            end = startup.run().end;
        }
        dm = &module;
        return end;
    }

    // The other computer works again, and what it saves stays through this computer's next start.
    void expectSecondSeatWorksAndKeepsItsWork() {
        ASSERT_TRUE(secondSeatLogsIn()) << env.dialogs().texts().join(u'|').toStdString();
        EXPECT_EQ(unitName(999), QStringLiteral("dealer's own")) << "the database of before the update";
        exec(QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (1000, 'second seat')"));
        dm->db.Close();
        EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed);
        dm->db.Open();
        EXPECT_EQ(unitName(1000), QStringLiteral("second seat"));
        EXPECT_TRUE(online(copy.connectionString()));
    }

    QProcess first;
};

struct KilledStage {
    const char* name;
    const char* killAt; // empty: while the server's backup streams in
};

void PrintTo(const KilledStage& stage, std::ostream* out) {
    *out << stage.name;
}

class KilledUpdate : public SharedDatabase, public ::testing::WithParamInterface<KilledStage> {};

} // namespace

// The first computer's program, run by the tests below in a process of its own: the update, or
// the rollback answered Yes, killed at the statement given.
TEST(SeatChild, Works) {
    const QString root = qEnvironmentVariable(SeatVariable);
    if (root.isEmpty())
        GTEST_SKIP() << "run by the SharedDatabase tests";
    enterTestEnvironment(root);
    win::DialogRecorder dialogs;
    dialogs.answer(win::mbYes);
    Tdm module;
    dm = &module;
    ASSERT_TRUE(logIn(qEnvironmentVariable(DatabaseVariable)));
    stagePauseMs = 0;
    startUpdaterHook = [](const QString&, const QStringList&) { return true; };
    endProgramHook = [] {};
    if (const QString killAt = qEnvironmentVariable(KillAtVariable); !killAt.isEmpty())
        module.db.statementObserver = [killAt](const QString& text, const std::vector<QVariant>&) {
            if (text.contains(killAt))
                ::raise(SIGKILL);
        };
    if (qEnvironmentVariable(WorkVariable) == QStringLiteral("rollback")) {
        TfrmRollback rollback;
        rollback.btnOkClick();
    } else {
        TfrmUpdateApp update;
        update.btnUpdateClick();
    }
    dm = nullptr;
}

TEST_P(KilledUpdate, KeepsTheOtherComputerOutUntilItsNextStartHasPutTheDatabaseBack) {
    const KilledStage stage = GetParam();
    const bool duringTheBackup = QByteArray(stage.killAt).isEmpty();
    if (duringTheBackup)
        makeDatabaseLarge();
    publish(Version,
            "UPDATE units SET unitName = 'five' WHERE unitId = 999;\n"
            "UPDATE units SET unitName = 'five-b' WHERE unitId = 999;\n",
            {{QStringLiteral("UNITS"), "UNITID;8-0:UNITNAME;37-0:#1;pcs;#999;packaged;#"}});
    startFirstSeat(QStringLiteral("update"), QString::fromLatin1(stage.killAt));
    const QString backup = QDir::cleanPath(backupFolder()) + QStringLiteral(".new/") + GetAppVersion() +
                           QLatin1Char('/') + ServerBackupFile;
    if (duringTheBackup) {
        ASSERT_TRUE(waitFor(
            [&] { return QFileInfo(backup).size() > 0 || first.state() == QProcess::NotRunning; }, 120000));
        ASSERT_EQ(first.state(), QProcess::Running) << "the backup ended before the kill";
        killFirstSeat();
    } else {
        ASSERT_TRUE(first.waitForFinished(120000));
        ASSERT_EQ(first.exitStatus(), QProcess::CrashExit) << "not killed at " << stage.killAt;
    }
    waitUntilTheServerLetsGo({backup, copy.path()});

    expectSecondSeatKeptOut(QStringLiteral("Оновлення Orvenix до версії ") + Version +
                            QStringLiteral(", розпочате"));
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed) << env.dialogs().texts().join(u'|').toStdString();
    expectSecondSeatWorksAndKeepsItsWork();
    for (const QString& text : env.dialogs().texts())
        EXPECT_FALSE(text.contains(QStringLiteral("shutdown"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AtEachStage, KilledUpdate,
                         ::testing::Values(KilledStage{"Backup", ""}, KilledStage{"Scripts", "'five-b'"},
                                           KilledStage{"TableLoad", "INSERT INTO \"UNITS\""}),
                         [](const ::testing::TestParamInfo<KilledStage>& stage) {
                             return std::string(stage.param.name);
                         });

TEST_F(SharedDatabase, ARollbackKilledWhileTheServerRestoresKeepsTheOtherComputerOutUntilItsNextStart) {
    makeDatabaseLarge();
    publish(Version, "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    // The window stays painted while the server backs the database up, and tells how far it is.
    QStringList headers;
    TfrmUpdateApp update;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (headers.isEmpty() || headers.back() != update.lblHeader->text())
            headers.append(update.lblHeader->text());
    });
    watch.start(20);
    update.btnUpdateClick();
    watch.stop();
    ASSERT_EQ(started, QStringList{QStringLiteral("updater update")})
        << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_TRUE(std::any_of(headers.begin(), headers.end(), [](const QString& header) {
        return header.startsWith(QStringLiteral("Резервне копіювання бази даних ... ")) &&
               !header.startsWith(QStringLiteral("Резервне копіювання бази даних ... 0 "));
    })) << headers.join(u'|').toStdString();
    // The updater put the new program in place and started it.
    win::deleteTree(lastAppFolder());
    win::clearUpdateOutcome(GetLocalAppDataDir());
    started.clear();
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed);
    ASSERT_TRUE(secondSeatLogsIn()) << "the update is over";
    EXPECT_EQ(unitName(999), QStringLiteral("five"));

    // The rollback, killed while the server reads the backup back.
    startFirstSeat(QStringLiteral("rollback"));
    const QString backup = point() + ServerBackupFile;
    ASSERT_TRUE(
        waitFor([&] { return someProcessHolds(backup) || first.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(first.state(), QProcess::Running) << "the restore ended before the kill";
    killFirstSeat();
    waitUntilTheServerLetsGo({backup, copy.path()});

    // The database is kept whole meanwhile: the rollback's own mark names this computer.
    expectSecondSeatKeptOut(QStringLiteral("Відкат Orvenix до версії ") + GetAppVersion() +
                            QStringLiteral(", розпочатий"));
    // The next start finishes the rollback: the database, then the updater for the program file.
    EXPECT_EQ(firstSeatStarts(), StartupEnd::Settling);
    EXPECT_EQ(started, QStringList{QStringLiteral("updater rollback ") + GetAppVersion()});
    expectSecondSeatKeptOut(QStringLiteral("Оновлення Orvenix до версії ") + Version +
                            QStringLiteral(", розпочате"));
    // The updater put the point's program back and started it.
    win::clearUpdateOutcome(GetLocalAppDataDir());
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed);
    expectSecondSeatWorksAndKeepsItsWork();
}

TEST_F(SharedDatabase, AnUpdateWhoseRecordCannotBeWrittenAfterTheBackupLeavesTheDatabaseAsItWas) {
    // A database made before the mark's table, which the update makes.
    exec(QStringLiteral("DROP TABLE updateMark"));
    publish(Version, "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    // A folder where the record's new file goes: the record cannot be written.
    const QString record = win::updateOutcomeFile(GetLocalAppDataDir());
    ASSERT_TRUE(QDir().mkpath(record + QStringLiteral(".new")));
    TfrmUpdateApp update;
    update.btnUpdateClick();
    EXPECT_EQ(env.dialogs().texts(),
              QStringList{UpdateFailedText + QStringLiteral("\nНе вдається записати ") + record});
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(online(copy.connectionString())) << "online again";
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
    dm->db.Close();
    ASSERT_TRUE(secondSeatLogsIn()) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
}

TEST_F(SharedDatabase, ADatabaseShutDownWithoutAMarkIsRefusedUnlessThisComputerHasAnUpdateToSettle) {
    // As an update of an older program, killed, leaves it.
    dm->db.Close();
    TIBBackupService service;
    service.Params = connectionParams();
    service.Attach();
    service.ShutDownForOneAttachment(copy.path());
    service.Detach();
    EXPECT_FALSE(secondSeatLogsIn());
    EXPECT_EQ(env.dialogs().texts(), QStringList{DatabaseShutDownText});

    // This computer handed an update to the updater, which put the program in place; its next
    // start settles that and brings the database online.
    ASSERT_TRUE(win::writeUpdateOutcome(GetLocalAppDataDir(), win::UpdateOutcome::State::Pending));
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_TRUE(online(copy.connectionString()));
    EXPECT_TRUE(secondSeatLogsIn());
}
