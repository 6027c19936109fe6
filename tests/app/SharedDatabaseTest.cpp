// Two computers on one dealer's database that the real Firebird server on 127.0.0.1 holds, each
// with its own settings and folders. The first computer's update or rollback is killed at each of
// its stages; the second computer's login is then refused in Ukrainian, naming the first, until
// the first one's next start (the program's own start-up) has settled it; after that the second
// one works and keeps what it saved. A computer left behind by the other's update follows the
// database's version with the program alone, and an update settled on the server without its
// computer is never put back over the work done since.
#include "app/Startup.h"
#include "exchange/PackageBuild.h"
#include "exchange/ProgramUpdate.h"
#include "exchange/UpdatePackages.h"
#include "exchange/window/Rollback.h"
#include "exchange/window/UpdateApp.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/Shell.h"
#include "platform/win/UpdateHandOver.h"
#include "shell/UpdateMark.h"
#include "shell/helpers.h"
#include "shell/window/Login.h"
#include "shell/window/auth.h"
#include "tests/exchange/ServerDealer.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ProcessFiles.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/stat.h>

using namespace exchange;

namespace {

// Set for the child process: the parent's test folder, the database, what it does ("update" or
// "rollback"), the text of the statement at which it is killed, and of the one before which it
// waits, having said so in the file PausedFile of the test folder, until the file GoOnFile is there.
const char* const SeatVariable = "ORVENIX_SEAT_CHILD";
const char* const DatabaseVariable = "ORVENIX_SEAT_DATABASE";
const char* const WorkVariable = "ORVENIX_SEAT_WORK";
const char* const KillAtVariable = "ORVENIX_SEAT_KILL_AT";
const char* const PauseAtVariable = "ORVENIX_SEAT_PAUSE_AT";
// Set when the child reaches the database by a connection string of its own instead of the login.
const char* const ConnectionVariable = "ORVENIX_SEAT_CONNECTION";
const QString PausedFile = QStringLiteral("seat-paused");
const QString GoOnFile = QStringLiteral("seat-go-on");

const QString SecondComputer = QStringLiteral("office-2");
// The other computer's machine identifier, as its system keeps it.
const QString SecondMachine = QStringLiteral("7c2e9a4b1d3f4e5a8b6c0d9e8f7a6b5c");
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
        // The other computer's installation: the server's login, the supplier's key, its program
        // and the updater beside it.
        enterSecondSeat();
        win::writeRegistryString(ServerKey, QStringLiteral("AdminUser"), server::adminUser,
                                 win::RegistryScope::System);
        win::writeRegistryString(ServerKey, QStringLiteral("AdminPassword"), server::factoryPassword,
                                 win::RegistryScope::System);
        win::writeRegistryString(PackagesKey, QStringLiteral("PublicKey"), keys.publicKeyText());
        EXPECT_TRUE(placeStandInUpdater());
        leaveSecondSeat();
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

    // The other computer's settings, folders and program folder, laid out as this one's.
    QString secondSeat(const QString& relative = {}) const {
        return env.path(QStringLiteral("second-seat/") + relative);
    }
    // Runs as the other computer: its own machine, settings and folders, and its own host name
    // unless it was installed under this one's.
    void enterSecondSeat(const QString& hostName = SecondComputer) const {
        enterTestEnvironment(secondSeat());
        win::setComputerNameOverride(hostName);
        win::setMachineIdOverride(SecondMachine);
    }
    void leaveSecondSeat() const {
        enterTestEnvironment(env.root());
        win::setComputerNameOverride({});
        win::setMachineIdOverride({});
    }
    // The per-user settings file of a seat (root: its test folder).
    static QString settingsFile(const QString& root) {
        return QDir(root).filePath(QStringLiteral("registry/user/Orvenix/General.conf"));
    }

    // Enough rows that the server's backup and restore take a while.
    void makeDatabaseLarge() {
        exec(QStringLiteral("CREATE TABLE bulkRows (a INTEGER, b VARCHAR(200))"));
        exec(QStringLiteral("INSERT INTO bulkRows SELECT FIRST 150000 a.RDB$FIELD_LENGTH, LPAD('', 200, 'x') "
                            "FROM RDB$FIELDS a CROSS JOIN RDB$FIELDS b CROSS JOIN RDB$FIELDS c"));
    }

    // "Оновити програму" in this process; the headers the window showed, each time it let
    // messages through.
    static QStringList updateInTheWindow() {
        QStringList headers;
        TfrmUpdateApp update;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (headers.isEmpty() || headers.back() != update.lblHeader->text())
                headers.append(update.lblHeader->text());
        });
        watch.start(0);
        update.btnUpdateClick();
        return headers;
    }

    // This computer updates the database in the window, and the new program the updater put in
    // place starts on it (its version stays Version until the test sets it back).
    void updateAndStartTheNewProgram() {
        updateInTheWindow();
        ASSERT_EQ(started, QStringList{QStringLiteral("updater update")})
            << env.dialogs().texts().join(u'|').toStdString();
        started.clear();
        ended = 0;
        win::deleteTree(lastAppFolder());
        win::clearUpdateOutcome(GetLocalAppDataDir());
        win::setAppVersionOverride(Version);
        EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed)
            << env.dialogs().texts().join(u'|').toStdString();
    }

    // This computer's program in a process of its own, on this test's folders and database.
    void startFirstSeat(const QString& work, const QString& killAt = {}, const QString& pauseAt = {}) {
        dm->db.Close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(SeatVariable), env.root());
        environment.insert(QString::fromLatin1(DatabaseVariable), copy.path());
        environment.insert(QString::fromLatin1(WorkVariable), work);
        environment.insert(QString::fromLatin1(KillAtVariable), killAt);
        environment.insert(QString::fromLatin1(PauseAtVariable), pauseAt);
        environment.insert(QString::fromLatin1(ConnectionVariable), dm->db.DatabaseName);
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

    // The other computer's login.
    bool secondSeatLogsIn(const QString& hostName = SecondComputer) {
        enterSecondSeat(hostName);
        const bool in = logIn(copy.path());
        leaveSecondSeat();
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

    // The other computer's start, up to the user's password.
    StartupEnd secondSeatStarts() {
        enterSecondSeat();
        StartupSteps steps;
        steps.login = [this] { return logIn(copy.path()); };
        steps.auth = [] { return false; };
        steps.instanceFolder = secondSeat(QStringLiteral("instance"));
        StartupEnd end;
        {
            Startup startup(std::move(steps));
            end = startup.run().end;
        }
        dm = &module;
        leaveSecondSeat();
        return end;
    }

    // The other computer logs in, finds the database as the settlement left it and saves work of
    // its own.
    void secondSeatWorksOn(const QString& unit999) {
        ASSERT_TRUE(secondSeatLogsIn()) << env.dialogs().texts().join(u'|').toStdString();
        EXPECT_EQ(unitName(999), unit999);
        exec(QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (1000, 'second seat')"));
        dm->db.Close();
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

    // This computer's update, in a process of its own, killed while its script changes the database.
    void killFirstSeatsUpdateInItsScript() {
        publish(Version, "UPDATE units SET unitName = 'five' WHERE unitId = 999;\n"
                         "UPDATE units SET unitName = 'five-b' WHERE unitId = 999;\n");
        startFirstSeat(QStringLiteral("update"), QStringLiteral("'five-b'"));
        ASSERT_TRUE(first.waitForFinished(120000));
        ASSERT_EQ(first.exitStatus(), QProcess::CrashExit) << "not killed in the script";
        waitUntilTheServerLetsGo({point() + ServerBackupFile, copy.path()});
    }

    // This computer's rollback, in a process of its own, killed while the server reads the
    // point's backup back.
    void killFirstSeatsRollbackWhileTheServerRestores() {
        startFirstSeat(QStringLiteral("rollback"));
        const QString backup = point() + ServerBackupFile;
        ASSERT_TRUE(waitFor([&] { return someProcessHolds(backup) || first.state() == QProcess::NotRunning; },
                            60000));
        ASSERT_EQ(first.state(), QProcess::Running) << "the restore ended before the kill";
        killFirstSeat();
        waitUntilTheServerLetsGo({backup, copy.path()});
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
    if (const QString connection = qEnvironmentVariable(ConnectionVariable);
        connection.startsWith(QStringLiteral("localhost:"))) {
        ASSERT_TRUE(logIn(qEnvironmentVariable(DatabaseVariable)));
    } else {
        module.db.DatabaseName = connection;
        module.db.Params = connectionParams();
        module.db.Open();
    }
    stagePauseMs = 0;
    startUpdaterHook = [](const QString&, const QStringList&) { return true; };
    endProgramHook = [] {};
    const QString killAt = qEnvironmentVariable(KillAtVariable);
    const QString pauseAt = qEnvironmentVariable(PauseAtVariable);
    module.db.statementObserver = [killAt, pauseAt, root](const QString& text, const std::vector<QVariant>&) {
        if (!killAt.isEmpty() && text.contains(killAt))
            ::raise(SIGKILL);
        if (!pauseAt.isEmpty() && text.contains(pauseAt)) {
            QFile paused(QDir(root).filePath(PausedFile));
            EXPECT_TRUE(paused.open(QIODevice::WriteOnly));
            paused.close();
            while (!QFile::exists(QDir(root).filePath(GoOnFile)))
                QThread::msleep(20);
        }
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

TEST_F(SharedDatabase, AnotherComputersLoginWhileTheUpdateHoldsTheDatabaseIsToldToWaitAndLeavesTheUpdateBe) {
    publish(Version, "UPDATE units SET unitName = 'five' WHERE unitId = 999;\n"
                     "UPDATE units SET unitName = 'five-b' WHERE unitId = 999;\n");
    startFirstSeat(QStringLiteral("update"), {}, QStringLiteral("'five-b'"));
    ASSERT_TRUE(
        waitFor([&] { return QFile::exists(env.path(PausedFile)) || first.state() == QProcess::NotRunning; },
                120000));
    ASSERT_EQ(first.state(), QProcess::Running) << "the update ended before its script";

    // The first computer holds the database's one attachment: its mark cannot be read.
    EXPECT_FALSE(secondSeatLogsIn());
    ASSERT_EQ(env.dialogs().texts().size(), 1) << env.dialogs().texts().join(u'|').toStdString();
    const QStringList told = env.dialogs().texts().front().split(u'\n');
    EXPECT_EQ(told.front(), DatabaseHeldElsewhereText);
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told.back().startsWith(QStringLiteral("Причина: ")) &&
                told.back().contains(QStringLiteral("shutdown")))
        << told.back().toStdString();

    // The update goes on to its end, undisturbed, and hands the new program to the updater.
    QFile goOn(env.path(GoOnFile));
    ASSERT_TRUE(goOn.open(QIODevice::WriteOnly));
    goOn.close();
    ASSERT_TRUE(first.waitForFinished(120000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(win::readUpdateOutcome(GetLocalAppDataDir()).state, win::UpdateOutcome::State::Pending);
    // The updater put the new program in place and started it.
    win::deleteTree(lastAppFolder());
    win::clearUpdateOutcome(GetLocalAppDataDir());
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed) << env.dialogs().texts().join(u'|').toStdString();
    ASSERT_TRUE(secondSeatLogsIn()) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(unitName(999), QStringLiteral("five-b"));
}

TEST_F(SharedDatabase, ARollbackKilledWhileTheServerRestoresKeepsTheOtherComputerOutUntilItsNextStart) {
    makeDatabaseLarge();
    publish(Version, "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    // The window stays painted while the server backs the database up, and tells how far it is.
    const QStringList headers = updateInTheWindow();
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
    const QString backup = point() + ServerBackupFile;
    killFirstSeatsRollbackWhileTheServerRestores();

    // The database is kept whole meanwhile: the rollback's own mark names this computer.
    expectSecondSeatKeptOut(QStringLiteral("Відкат Orvenix до версії ") + GetAppVersion() +
                            QStringLiteral(", розпочатий"));
    // The next start finishes the rollback: the database, then the updater for the program file.
    // Meanwhile the database put back says that it is the rollback that is unfinished, not the
    // update whose mark its backup was made under.
    EXPECT_EQ(firstSeatStarts(), StartupEnd::Settling);
    EXPECT_EQ(started, QStringList{QStringLiteral("updater rollback ") + GetAppVersion()});
    expectSecondSeatKeptOut(QStringLiteral("Відкат Orvenix до версії ") + GetAppVersion() +
                            QStringLiteral(", розпочатий"));
    // The updater put the point's program back and started it.
    win::clearUpdateOutcome(GetLocalAppDataDir());
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed);
    expectSecondSeatWorksAndKeepsItsWork();
}

TEST_F(SharedDatabase, ARollbackOverTheDatabaseItselfKilledMidwayNamesTheComputerToTheOtherOne) {
    // The server reached by this computer's name, as one on another computer is: the program
    // renames nothing in its folder, so the restore goes over the database itself.
    const QString byName = QSysInfo::machineHostName() + QLatin1Char(':') + copy.path();
    if (!seatCanAttach(byName))
        GTEST_SKIP() << "the server is not reached by this computer's name";
    dm->db.Close();
    dm->db.DatabaseName = byName;
    dm->db.Open();
    // Enough rows for a restore that takes a while, in a table of the database's own schema.
    exec(QStringLiteral("INSERT INTO packets (ptFile, ptComp) SELECT FIRST 150000 LPAD('', 250, "
                        "UUID_TO_CHAR(GEN_UUID())), 'x' "
                        "FROM RDB$FIELDS a CROSS JOIN RDB$FIELDS b CROSS JOIN RDB$FIELDS c"));
    publish(Version, "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    updateInTheWindow();
    ASSERT_EQ(started, QStringList{QStringLiteral("updater update")})
        << env.dialogs().texts().join(u'|').toStdString();
    // The updater put the new program in place and started it.
    win::deleteTree(lastAppFolder());
    win::clearUpdateOutcome(GetLocalAppDataDir());
    started.clear();
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed);
    const qint64 whole = QFileInfo(copy.path()).size();

    // Killed once the server, having dropped the database, has written half of it anew.
    dm->db.DatabaseName = byName;
    startFirstSeat(QStringLiteral("rollback"));
    bool dropped = false;
    ASSERT_TRUE(waitFor(
        [&] {
            const qint64 size = QFileInfo(copy.path()).size();
            dropped = dropped || size < whole / 4;
            return (dropped && size > whole / 2) || first.state() == QProcess::NotRunning;
        },
        120000));
    ASSERT_EQ(first.state(), QProcess::Running) << "the restore ended before the kill";
    killFirstSeat();
    waitUntilTheServerLetsGo({point() + ServerBackupFile, copy.path()});

    // The half-restored database holds the mark that the backup was made under.
    expectSecondSeatKeptOut(QStringLiteral("Оновлення Orvenix до версії ") + Version +
                            QStringLiteral(", розпочате"));
    EXPECT_EQ(firstSeatStarts(), StartupEnd::Settling);
    EXPECT_EQ(started, QStringList{QStringLiteral("updater rollback ") + GetAppVersion()});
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

TEST_F(SharedDatabase, AnUpdateWhoseDatabaseTheServerCannotBringOnlineTellsWhyAndKeepsTheOthersOut) {
    publish(Version, "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    // The database file stops being writable to the server while the update records the
    // package, its last change before the database goes online again.
    const QByteArray file = QFile::encodeName(copy.path());
    struct stat given {};
    ASSERT_EQ(::stat(file.constData(), &given), 0);
    // Still readable to the server, whichever account owns the file, but no longer writable.
    const mode_t readOnly = given.st_mode & 07444;
    dm->db.statementObserver = [&](const QString& text, const std::vector<QVariant>&) {
        if (text.startsWith(QStringLiteral("INSERT INTO updates"))) {
            EXPECT_EQ(::chmod(file.constData(), readOnly), 0);
        }
    };
    const QStringList headers = updateInTheWindow();
    dm->db.statementObserver = nullptr;

    ASSERT_EQ(env.dialogs().texts().size(), 1) << env.dialogs().texts().join(u'|').toStdString();
    const QStringList told = env.dialogs().texts().front().split(u'\n');
    EXPECT_EQ(told.front(), DatabaseOnlineFailedText);
    // The server's reason may take more than one line.
    ASSERT_GE(told.size(), 2);
    const QString reason = told.mid(1).join(u'\n');
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Причина: ")) && reason.contains(copy.path()))
        << reason.toStdString();
    EXPECT_FALSE(headers.contains(QStringLiteral("Оновлення бази даних завершено!")))
        << headers.join(u'|').toStdString();
    // The database has its update, so the new program is put in place all the same.
    EXPECT_EQ(started, QStringList{QStringLiteral("updater update")});

    // The server's administrator gives the file back; until this computer starts again, the other
    // one is kept out by the update's mark.
    ASSERT_EQ(::chmod(file.constData(), given.st_mode & 07777), 0);
    expectSecondSeatKeptOut(QStringLiteral("Оновлення Orvenix до версії ") + Version +
                            QStringLiteral(", розпочате"));
    win::deleteTree(lastAppFolder());
    win::clearUpdateOutcome(GetLocalAppDataDir());
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_TRUE(online(copy.connectionString()));
    ASSERT_TRUE(secondSeatLogsIn()) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(unitName(999), QStringLiteral("five"));
}

TEST_F(SharedDatabase, ADatabaseShutDownWithoutAMarkIsOpenedByNoComputerButTheServersAdministrator) {
    // As an update of an older program, killed, or the server's administrator leaves it.
    dm->db.Close();
    TIBBackupService service;
    service.Params = connectionParams();
    service.Attach();
    service.ShutDownForOneAttachment(copy.path());
    service.Detach();
    EXPECT_FALSE(secondSeatLogsIn());
    EXPECT_EQ(env.dialogs().texts(), QStringList{DatabaseShutDownText});

    // This computer handed an update to the updater, which put the program in place; its next
    // start settles that, but the shutdown is nobody's of this computer: it ends and says so.
    ASSERT_TRUE(win::writeUpdateOutcome(GetLocalAppDataDir(), win::UpdateOutcome::State::Pending));
    EXPECT_EQ(firstSeatStarts(), StartupEnd::Settling);
    EXPECT_EQ(env.dialogs().texts().back(), DatabaseShutDownText);
    EXPECT_EQ(win::readUpdateOutcome(GetLocalAppDataDir()).state, win::UpdateOutcome::State::None);
    EXPECT_FALSE(online(copy.connectionString()));

    // The administrator brings it online.
    service.Attach();
    service.BringOnline(copy.path());
    service.Detach();
    EXPECT_TRUE(secondSeatLogsIn());
}

namespace {

// The real updater, as the other computer's program starts it, in that computer's settings and
// folders.
void runUpdaterOf(const QString& seatRoot) {
    const QString updater = QDir(seatRoot).filePath(QStringLiteral("app/updater"));
    QFile::remove(updater);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVENIX_UPDATER), updater));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QDir(seatRoot).filePath(QStringLiteral("registry/user")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QDir(seatRoot).filePath(QStringLiteral("appdata")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir(seatRoot).filePath(QStringLiteral("temp")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(updater, {QStringLiteral("update")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// What an administrator does on the server for a computer that is gone: the database put back
// from that computer's server backup, online, the row removed.
void settleAsTheAdministrator(const QString& backup, const QString& database) {
    TIBBackupService service;
    service.Params = connectionParams();
    service.Attach();
    QFile file(backup);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << backup.toStdString();
    service.RestoreFromLocalFile(file, database);
    try {
        service.BringOnline(database);
    } catch (const EDatabaseError&) {
        // Online already.
    }
    service.Detach();
    dm->db.Open();
    exec(QStringLiteral("DELETE FROM updateMark"));
    dm->db.Close();
}

void setAdministratorPassword(const QString& password) {
    TIBSecurityService service;
    service.Params = connectionParams();
    service.Attach();
    service.ModifyUserPassword(server::adminUser, password);
    service.Detach();
}

} // namespace

TEST_F(SharedDatabase, AComputerOnThePreviousVersionGetsTheProgramAloneWhileTheOtherWorks) {
    publish(Version, "UPDATE units SET unitName = unitName || '+' WHERE unitId = 999;",
            {{QStringLiteral("UNITS"), "UNITID;8-0:UNITNAME;37-0:#1;pcs;#999;packaged;#"}});
    // This computer updates; the updater puts the new program in place, which starts and works.
    ASSERT_NO_FATAL_FAILURE(updateAndStartTheNewProgram());
    dm->db.Open();
    exec(QStringLiteral("UPDATE units SET unitName = 'first at work' WHERE unitId = 999"));
    dm->db.Close();
    const std::unique_ptr<TIBDatabase> firstAtWork = attachSeat(copy.connectionString());

    // The other computer still runs the version before: its start offers it that version.
    win::setAppVersionOverride({});
    writeFile(secondSeat(QStringLiteral("app/orvenix")), "the previous program");
    enterSecondSeat();
    frmUpdateApp = nullptr;
    {
        StartupSteps steps;
        steps.login = [this] { return logIn(copy.path()); };
        steps.auth = [] {
            setCurrentUser(QStringLiteral("admin"));
            return true;
        };
        steps.instanceFolder = secondSeat(QStringLiteral("instance"));
        Startup startup(std::move(steps));
        ASSERT_EQ(startup.run().end, StartupEnd::Ready) << env.dialogs().texts().join(u'|').toStdString();
        EXPECT_TRUE(waitFor([] { return frmUpdateApp != nullptr && frmUpdateApp->isVisible(); }, 30000));
        ASSERT_NE(frmUpdateApp, nullptr) << "the start-up check offered nothing";
        EXPECT_EQ(frmUpdateApp->lblHeader->text(), QStringLiteral("Доступне оновлення до версії ") + Version);
        ASSERT_TRUE(frmUpdateApp->btnUpdate->isEnabled());
        frmUpdateApp->btnUpdate->click();
        EXPECT_EQ(started, QStringList{QStringLiteral("updater update")})
            << env.dialogs().texts().join(u'|').toStdString();
        EXPECT_EQ(ended, 1);
    }
    frmUpdateApp = nullptr;
    setCurrentUser({});
    dm = &module;
    leaveSecondSeat();
    // The program alone: staged for the updater, no rollback point, the database left online for
    // the computer at work, and neither the script nor the tables run a second time.
    EXPECT_EQ(contentOf(secondSeat(QStringLiteral("appdata/Orvenix/LastApp/orvenix"))),
              "program " + Version.toLatin1());
    EXPECT_FALSE(QFileInfo::exists(secondSeat(QStringLiteral("appdata/Orvenix/Backup"))));
    EXPECT_TRUE(online(copy.connectionString()));
    dm->db.Open();
    EXPECT_EQ(unitName(999), QStringLiteral("first at work"));
    dm->db.Close();

    // The updater puts it in place; the other computer's next start runs the new version, with
    // nothing to say and nothing more to offer.
    runUpdaterOf(secondSeat());
    EXPECT_EQ(contentOf(secondSeat(QStringLiteral("app/orvenix"))), "program " + Version.toLatin1());
    EXPECT_EQ(win::readUpdateOutcome(secondSeat(QStringLiteral("appdata"))).state,
              win::UpdateOutcome::State::None);
    win::setAppVersionOverride(Version);
    const qsizetype boxes = env.dialogs().texts().size();
    EXPECT_EQ(secondSeatStarts(), StartupEnd::AuthFailed);
    EXPECT_EQ(env.dialogs().texts().size(), boxes) << env.dialogs().texts().join(u'|').toStdString();
    enterSecondSeat();
    ASSERT_TRUE(logIn(copy.path()));
    EXPECT_FALSE(TfrmUpdateApp().appNeedToUpdate());
    leaveSecondSeat();
}

TEST_F(SharedDatabase, AComputerThatIsGoneIsSettledByTheAdministratorAndItsNextStartKeepsTheOthersWork) {
    killFirstSeatsUpdateInItsScript();
    settleAsTheAdministrator(point() + ServerBackupFile, copy.path());
    secondSeatWorksOn(QStringLiteral("dealer's own"));

    // The computer comes back: it is told, and puts nothing back.
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed);
    EXPECT_EQ(env.dialogs().texts(), QStringList{UpdateSettledElsewhereText});
    EXPECT_EQ(win::readUpdateOutcome(GetLocalAppDataDir()).state, win::UpdateOutcome::State::None);
    EXPECT_FALSE(QFileInfo::exists(point() + ServerBackupFile)) << "never to be put back later";
    dm->db.Open();
    EXPECT_EQ(unitName(1000), QStringLiteral("second seat"));
    EXPECT_TRUE(online(copy.connectionString()));
}

TEST_F(SharedDatabase,
       ARollbackOfAComputerThatIsGoneSettledByTheAdministratorIsNotFinishedOverTheOthersWork) {
    makeDatabaseLarge();
    publish(Version, "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    updateInTheWindow();
    ASSERT_EQ(started, QStringList{QStringLiteral("updater update")})
        << env.dialogs().texts().join(u'|').toStdString();
    started.clear();
    win::deleteTree(lastAppFolder());
    win::clearUpdateOutcome(GetLocalAppDataDir());
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed);
    // The rollback, killed while the server reads the backup back.
    const QString backup = point() + ServerBackupFile;
    killFirstSeatsRollbackWhileTheServerRestores();

    // The administrator brings the database (whole, as the update left it) online and removes the
    // row; the other computer works.
    TIBBackupService service;
    service.Params = connectionParams();
    service.Attach();
    service.BringOnline(copy.path());
    service.Detach();
    dm->db.Open();
    exec(QStringLiteral("DELETE FROM updateMark"));
    dm->db.Close();
    secondSeatWorksOn(QStringLiteral("five"));

    // The computer comes back: it is told, puts nothing back and hands nothing to the updater.
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed);
    EXPECT_EQ(env.dialogs().texts(), QStringList{RollbackSettledElsewhereText});
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(backup));
    dm->db.Open();
    EXPECT_EQ(unitName(1000), QStringLiteral("second seat"));
}

TEST_F(SharedDatabase, AUsedBackupWhoseReopenFailsEndsAtMostOneStartBeforeTheLogin) {
    killFirstSeatsUpdateInItsScript();
    // This computer's next start puts the backup back; then, before the database is online again,
    // the server's administrator changes the password, so that the server refuses the rest.
    serverRestoreStepHook = [](const QString& step) {
        if (step == QStringLiteral("online"))
            setAdministratorPassword(server::programPassword);
    };
    int endedBeforeTheLogin = firstSeatStarts() == StartupEnd::Settling ? 1 : 0;
    serverRestoreStepHook = nullptr;
    // The administrator puts the password back.
    ASSERT_TRUE(server::restoreFactoryPassword());
    for (int start = 0; start < 3; ++start) {
        if (firstSeatStarts() != StartupEnd::Settling)
            break;
        ++endedBeforeTheLogin;
    }
    EXPECT_LE(endedBeforeTheLogin, 1) << env.dialogs().texts().join(u'|').toStdString();
    ASSERT_TRUE(secondSeatLogsIn()) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own")) << "the database of before the update";
}

TEST_F(SharedDatabase, AComputerOfTheSameHostNameAndAccountIsRefusedWhileTheOthersUpdateIsUnfinished) {
    killFirstSeatsUpdateInItsScript();
    // Installed under the same host name and account, but an installation of its own.
    const QString host = QSysInfo::machineHostName();
    EXPECT_FALSE(secondSeatLogsIn(host));
    ASSERT_FALSE(env.dialogs().texts().isEmpty());
    const QString refusal = env.dialogs().texts().back();
    const QString firstInstallation = win::readRegistryString(GeneralKey, QStringLiteral("installationId"));
    EXPECT_FALSE(firstInstallation.isEmpty());
    // Named by the first characters of the installation identifier, which tell the two apart.
    EXPECT_TRUE(refusal.startsWith(
        QStringLiteral("Оновлення Orvenix до версії ") + Version +
        QStringLiteral(", розпочате на комп’ютері ") + host + QStringLiteral(" (користувач ") +
        win::userName() + QStringLiteral(", встановлення ") + firstInstallation.left(8) + QLatin1Char(')')))
        << refusal.toStdString();
    enterSecondSeat(host);
    EXPECT_NE(win::readRegistryString(GeneralKey, QStringLiteral("installationId")).left(8),
              firstInstallation.left(8));
    leaveSecondSeat();
    EXPECT_FALSE(dm->db.Connected());
    EXPECT_FALSE(online(copy.connectionString())) << "still shut down";

    // The computer that began it settles it at its next start; then the other one works.
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed) << env.dialogs().texts().join(u'|').toStdString();
    ASSERT_TRUE(secondSeatLogsIn(host)) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
}

namespace {

// What the database holds now, read on an attachment of its own: the mark and unit 999's name.
struct DatabaseNow {
    UpdateMark mark;
    QString unit999;
};

DatabaseNow databaseNow(const QString& connection) {
    const std::unique_ptr<TIBDatabase> seat = attachSeat(connection);
    TIBTransaction transaction;
    transaction.DefaultDatabase = seat.get();
    TIBQuery q(seat.get(), &transaction);
    DatabaseNow now;
    now.mark = readUpdateMark(q);
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT unitName FROM units WHERE unitId = 999"));
    q.Open();
    now.unit999 = q.Eof() ? QStringLiteral("<none>") : q.Fields(0).AsString();
    q.Close();
    transaction.Commit();
    return now;
}

// The server's administrator shuts the database down for maintenance (gfix -shut single), which
// the administrator's login every seat uses still passes; and brings it online again.
void shutDownForMaintenance(const QString& database) {
    TIBBackupService service;
    service.Params = connectionParams();
    service.Attach();
    service.ShutDownForOneAttachment(database);
}

void bringOnlineAfterMaintenance(const QString& database) {
    TIBBackupService service;
    service.Params = connectionParams();
    service.Attach();
    service.BringOnline(database);
}

// This computer's login finds no server on this computer (it came up after the program, or not at
// all): it opens the database file itself, through the embedded engine.
class NoLocalServer {
public:
    NoLocalServer() { win::writeRegistryString(GeneralKey, QStringLiteral("PortFB"), QStringLiteral("1")); }
    ~NoLocalServer() { win::writeRegistryString(GeneralKey, QStringLiteral("PortFB"), QString()); }
    NoLocalServer(const NoLocalServer&) = delete;
    NoLocalServer& operator=(const NoLocalServer&) = delete;
};

} // namespace

TEST_F(SharedDatabase, AComputerSetUpWithTheSettingsOfAnotherIsRefusedWhileThatOnesUpdateIsUnfinished) {
    killFirstSeatsUpdateInItsScript();
    // The administrator sets the other computer up by copying this one's settings.
    ASSERT_TRUE(QFileInfo::exists(settingsFile(env.root())));
    QDir().mkpath(QFileInfo(settingsFile(secondSeat())).path());
    QFile::remove(settingsFile(secondSeat()));
    ASSERT_TRUE(QFile::copy(settingsFile(env.root()), settingsFile(secondSeat())));

    EXPECT_EQ(secondSeatStarts(), StartupEnd::LoginFailed) << env.dialogs().texts().join(u'|').toStdString();
    ASSERT_FALSE(env.dialogs().texts().isEmpty());
    const QString refusal = env.dialogs().texts().back();
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Оновлення Orvenix до версії ") + Version +
                                   QStringLiteral(", розпочате на комп’ютері ") +
                                   QSysInfo::machineHostName()))
        << refusal.toStdString();
    // The database stays as the kill left it, shut down and marked by this computer.
    EXPECT_FALSE(online(copy.connectionString()));
    const DatabaseNow left = databaseNow(copy.connectionString());
    EXPECT_EQ(left.unit999, QStringLiteral("five"));
    EXPECT_EQ(left.mark.computer, QSysInfo::machineHostName());
    // The copy's identifier has been replaced by one of the other computer's own.
    enterSecondSeat();
    const QString secondInstallation = win::readRegistryString(GeneralKey, QStringLiteral("installationId"));
    leaveSecondSeat();
    EXPECT_NE(secondInstallation, win::readRegistryString(GeneralKey, QStringLiteral("installationId")));

    // This computer settles it at its next start; then the other one works.
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed) << env.dialogs().texts().join(u'|').toStdString();
    ASSERT_TRUE(secondSeatLogsIn()) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
}

TEST_F(SharedDatabase, AComputerWhoseSettingsWereLostWhileItsUpdateIsUnfinishedStillSettlesIt) {
    killFirstSeatsUpdateInItsScript();
    // The settings are gone; the user chooses the database again.
    ASSERT_TRUE(QFile::remove(settingsFile(env.root())));
    win::writeRegistryString(GeneralKey, QStringLiteral("dbPath"), copy.path());

    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed) << env.dialogs().texts().join(u'|').toStdString();
    ASSERT_FALSE(env.dialogs().texts().isEmpty());
    EXPECT_TRUE(env.dialogs().texts().back().endsWith(DatabaseRestoredText))
        << env.dialogs().texts().back().toStdString();
    expectSecondSeatWorksAndKeepsItsWork();
}

TEST_F(SharedDatabase, AMaintenanceShutdownAfterTheAdministratorSettledAnUpdateIsNotTakenForTheComputersOwn) {
    killFirstSeatsUpdateInItsScript();
    settleAsTheAdministrator(point() + ServerBackupFile, copy.path());
    secondSeatWorksOn(QStringLiteral("dealer's own"));
    shutDownForMaintenance(copy.path());

    // The computer that began the update starts meanwhile: it changes nothing and says why.
    const qsizetype boxes = env.dialogs().texts().size();
    EXPECT_EQ(firstSeatStarts(), StartupEnd::Settling);
    ASSERT_EQ(env.dialogs().texts().size(), boxes + 1);
    EXPECT_TRUE(env.dialogs().texts().back().endsWith(ShutDownMeanwhileText))
        << env.dialogs().texts().back().toStdString();
    EXPECT_EQ(win::readUpdateOutcome(GetLocalAppDataDir()).state, win::UpdateOutcome::State::Applying);
    EXPECT_FALSE(online(copy.connectionString()));

    // Once the database is online again, it sees that its update was settled elsewhere.
    bringOnlineAfterMaintenance(copy.path());
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed);
    EXPECT_EQ(env.dialogs().texts().back(), UpdateSettledElsewhereText);
    EXPECT_FALSE(QFileInfo::exists(point() + ServerBackupFile));
    dm->db.Open();
    EXPECT_EQ(unitName(1000), QStringLiteral("second seat")) << "the other computer's work is there";
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
}

namespace {

struct TwoNames {
    const char* name;
    bool killedThroughTheServer; // else on the file, opened by the embedded engine
};

void PrintTo(const TwoNames& names, std::ostream* out) {
    *out << names.name;
}

class OneFileUnderTwoNames : public SharedDatabase, public ::testing::WithParamInterface<TwoNames> {
protected:
    // This computer's start under the name the update was killed under, or under the other.
    StartupEnd startsUnderTheName(bool throughTheServer) {
        if (throughTheServer)
            return firstSeatStarts();
        const NoLocalServer noServer;
        return firstSeatStarts();
    }
};

} // namespace

TEST_P(OneFileUnderTwoNames, AnUpdateKilledUnderOneIsSettledUnderItAndNeverPutBackAgain) {
    const bool underTheServer = GetParam().killedThroughTheServer;
    publish(Version, "UPDATE units SET unitName = 'five' WHERE unitId = 999;\n"
                     "UPDATE units SET unitName = 'five-b' WHERE unitId = 999;\n");
    if (!underTheServer)
        dm->db.DatabaseName = copy.path(); // as the login names it when no server answers
    startFirstSeat(QStringLiteral("update"), QStringLiteral("'five-b'"));
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_EQ(first.exitStatus(), QProcess::CrashExit) << "not killed in the script";
    waitUntilTheServerLetsGo({point() + ServerBackupFile, copy.path()});

    // Under the other name: the same file, whose rollback point only the first way puts back. The
    // start ends, changing nothing; the other computer is kept out meanwhile.
    const qsizetype boxes = env.dialogs().texts().size();
    EXPECT_EQ(startsUnderTheName(!underTheServer), StartupEnd::Settling);
    ASSERT_EQ(env.dialogs().texts().size(), boxes + 1);
    EXPECT_TRUE(
        env.dialogs().texts().back().endsWith(underTheServer ? ServerPointOnFileText : FilePointOnServerText))
        << env.dialogs().texts().back().toStdString();
    EXPECT_EQ(databaseNow(copy.connectionString()).unit999, QStringLiteral("five"));
    expectSecondSeatKeptOut(QStringLiteral("Оновлення Orvenix до версії ") + Version +
                            QStringLiteral(", розпочате"));

    // Under its own name it is put back; the other computer works; a start under either name
    // afterwards keeps that work.
    EXPECT_EQ(startsUnderTheName(underTheServer), StartupEnd::AuthFailed)
        << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_TRUE(env.dialogs().texts().back().endsWith(DatabaseRestoredText))
        << env.dialogs().texts().back().toStdString();
    secondSeatWorksOn(QStringLiteral("dealer's own"));
    for (const bool throughTheServer : {!underTheServer, underTheServer}) {
        EXPECT_EQ(startsUnderTheName(throughTheServer), StartupEnd::AuthFailed)
            << env.dialogs().texts().join(u'|').toStdString();
        dm->db.Open();
        EXPECT_EQ(unitName(1000), QStringLiteral("second seat"));
        dm->db.Close();
    }
}

INSTANTIATE_TEST_SUITE_P(KilledUnderEither, OneFileUnderTwoNames,
                         ::testing::Values(TwoNames{"ThroughTheServer", true}, TwoNames{"OnTheFile", false}),
                         [](const ::testing::TestParamInfo<TwoNames>& names) {
                             return std::string(names.param.name);
                         });

TEST_F(SharedDatabase, AProgramAloneThatAnOlderUpdaterCouldNotPutInPlaceLeavesTheDatabaseAndEveryBackup) {
    publish(Version, "UPDATE units SET unitName = unitName || '+' WHERE unitId = 999;",
            {{QStringLiteral("UNITS"), "UNITID;8-0:UNITNAME;37-0:#1;pcs;#999;packaged;#"}});
    // This computer updates the database; its new program works on it.
    ASSERT_NO_FATAL_FAILURE(updateAndStartTheNewProgram());
    win::setAppVersionOverride({});
    dm->db.Open();
    exec(QStringLiteral("UPDATE units SET unitName = 'first at work' WHERE unitId = 999"));
    dm->db.Close();

    // The other computer, on the version before, keeps a rollback point of an update of its own
    // with the server's backup, and takes the program alone.
    const QString ownPoint = secondSeat(QStringLiteral("appdata/Orvenix/Backup/0.9.0.0/"));
    writeFile(ownPoint + QStringLiteral("orvenix"), "the program of that update");
    writeFile(ownPoint + ServerBackupFile, "the server's backup of that update");
    writeFile(
        ownPoint + ServerBackupEntry,
        (copy.connectionString() + QStringLiteral("\n") + ServerBackupFile + QStringLiteral("\n")).toUtf8());
    writeFile(secondSeat(QStringLiteral("app/orvenix")), "the previous program");
    enterSecondSeat();
    ASSERT_TRUE(logIn(copy.path()));
    {
        TfrmUpdateApp update;
        update.show();
        ASSERT_EQ(update.lblHeader->text(), QStringLiteral("Доступне оновлення до версії ") + Version);
        update.btnUpdateClick();
    }
    dm->db.Close();
    leaveSecondSeat();
    ASSERT_EQ(started, QStringList{QStringLiteral("updater update")})
        << env.dialogs().texts().join(u'|').toStdString();
    // Its updater, installed before programs alone were, cannot replace the program and writes
    // its plain "failed" over the record, as it always did.
    writeFile(secondSeat(QStringLiteral("appdata/Orvenix/UpdateOutcome")),
              "failed\nCannot replace orvenix\n");

    const qsizetype boxes = env.dialogs().texts().size();
    EXPECT_EQ(secondSeatStarts(), StartupEnd::AuthFailed);
    ASSERT_EQ(env.dialogs().texts().size(), boxes + 1) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(env.dialogs().texts().back(),
              UpdateFailedText + QLatin1Char('\n') +
                  UpdateNotInstalledText.arg(QStringLiteral("Cannot replace orvenix")));
    // Nothing is put back, nothing of the rollback point goes, and the program is offered again.
    EXPECT_EQ(contentOf(ownPoint + ServerBackupFile), "the server's backup of that update");
    EXPECT_TRUE(QFileInfo::exists(ownPoint + ServerBackupEntry));
    EXPECT_TRUE(online(copy.connectionString()));
    dm->db.Open();
    EXPECT_EQ(unitName(999), QStringLiteral("first at work"));
    dm->db.Close();
    enterSecondSeat();
    ASSERT_TRUE(logIn(copy.path()));
    EXPECT_TRUE(TfrmUpdateApp().appNeedToUpdate());
    dm->db.Close();
    leaveSecondSeat();
}

TEST_F(SharedDatabase, AComputerOnTheNewerProgramIsToldAtItsLoginThatAnotherRolledTheDatabaseBack) {
    // The database has the package of the version every computer runs.
    exec(QStringLiteral("INSERT INTO updates (updType, updCode) VALUES ('") + UpdateAppType +
         QStringLiteral("', '") + packageFileName(GetAppVersion()) + QStringLiteral("')"));
    publish(Version, "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    // This computer updates; its new program starts; the other computer takes the new program.
    ASSERT_NO_FATAL_FAILURE(updateAndStartTheNewProgram());
    const qsizetype beforeRollback = env.dialogs().texts().size();
    EXPECT_EQ(secondSeatStarts(), StartupEnd::AuthFailed);
    EXPECT_EQ(env.dialogs().texts().size(), beforeRollback) << "same version: nothing to tell";

    // This computer rolls back: the database and its program are of the version before again.
    dm->db.Open();
    env.dialogs().answer(win::mbYes);
    TfrmRollback().btnOkClick();
    ASSERT_EQ(started.size(), 1) << env.dialogs().texts().join(u'|').toStdString();
    win::setAppVersionOverride({});
    win::clearUpdateOutcome(GetLocalAppDataDir());
    EXPECT_EQ(firstSeatStarts(), StartupEnd::AuthFailed) << env.dialogs().texts().join(u'|').toStdString();

    // The other computer, still on the newer program, is told at its login and goes on.
    win::setAppVersionOverride(Version);
    const qsizetype boxes = env.dialogs().texts().size();
    EXPECT_EQ(secondSeatStarts(), StartupEnd::AuthFailed);
    win::setAppVersionOverride({});
    ASSERT_EQ(env.dialogs().texts().size(), boxes + 1) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(env.dialogs().texts().back(), ProgramAheadText.arg(Version, GetAppVersion()));
}
