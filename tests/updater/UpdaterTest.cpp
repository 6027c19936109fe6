#include "platform/win/FileSwap.h"
#include "platform/win/UpdateHandOver.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestEnvironment.h"
#include "updater/UpdaterWindow.h"
#include "updater/UpdaterWork.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace updater;

namespace {

void writeFile(const QString& path, const QByteArray& content,
               QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

constexpr QFileDevice::Permissions Executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser | QFileDevice::ExeUser;

// A stand-in main program that leaves a mark beside itself when it is started.
QByteArray standIn(const char* version) {
    return QByteArray("#!/bin/sh\necho ") + version + " > \"$(dirname \"$0\")/started\"\n";
}

bool waitForFile(const QString& path, int ms = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(path) && timer.elapsed() < ms)
        QThread::msleep(20);
    return QFileInfo::exists(path);
}

class Updater : public ::testing::Test {
protected:
    Updater() {
        places.programFolder = env.appDir();
        places.dataFolder = env.appDataDir();
        places.databaseFile = env.path(QStringLiteral("db/base.fdb"));
        writeFile(places.programFile(), standIn("old"), Executable);
        writeFile(places.databaseFile, "database now");
    }
    QString staged() const { return places.stagingFolder() + QStringLiteral("/orvenix"); }
    QString point(const QString& name = QStringLiteral("1.0.0.1")) const {
        return places.rollbackPoint(name);
    }
    void makePoint(const QString& name = QStringLiteral("1.0.0.1")) {
        writeFile(point(name) + QStringLiteral("/orvenix"), standIn("previous"));
        writeFile(point(name) + QStringLiteral("/base.fdb"), "database then");
    }

    TestEnvironment env;
    Places places;
};

} // namespace

TEST(UpdaterCommandLine, AcceptsUpdateAndRollbackToOnePlainFolderOnly) {
    struct Case {
        QStringList arguments;
        Command command;
        QString point;
    };
    const Case cases[] = {
        {{QStringLiteral("update")}, Command::Update, {}},
        {{QStringLiteral("rollback"), QStringLiteral("4.19.0.0")},
         Command::Rollback,
         QStringLiteral("4.19.0.0")},
        {{QStringLiteral("rollback")}, Command::Rollback, {}},
        {{}, Command::None, {}},
        {{QStringLiteral("Update")}, Command::None, {}},
        {{QStringLiteral("/update")}, Command::None, {}},
        {{QStringLiteral("rollback"), QStringLiteral("..")}, Command::None, {}},
        {{QStringLiteral("rollback"), QStringLiteral(".")}, Command::None, {}},
        {{QStringLiteral("rollback"), QStringLiteral("../../etc")}, Command::None, {}},
        {{QStringLiteral("rollback"), QStringLiteral("/tmp/x")}, Command::None, {}},
        {{QStringLiteral("rollback"), QStringLiteral("a\\b")}, Command::None, {}},
        {{QStringLiteral("rollback"), QStringLiteral("4.19"), QStringLiteral("x")}, Command::None, {}},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.command, c.command) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(line.point, c.point) << c.arguments.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(Updater, UpdateReplacesARunningProgramKeepsItExecutableAndDeletesTheStaging) {
    // The old program runs: a real executable, which cannot be written while it runs.
    QFile::remove(places.programFile());
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), places.programFile()));
    QProcess running;
    running.start(places.programFile(), {QStringLiteral("30")});
    ASSERT_TRUE(running.waitForStarted());
    // Unpacked from a package: not executable.
    writeFile(staged(), standIn("new"));

    const Outcome outcome = installStagedProgram(places);
    EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(contentOf(places.programFile()), standIn("new"));
    EXPECT_TRUE(QFileInfo(places.programFile()).isExecutable());
    EXPECT_FALSE(QFileInfo::exists(places.stagingFolder()));
    EXPECT_EQ(running.state(), QProcess::Running) << "the old process goes on with its own file";
    EXPECT_EQ(QDir(env.appDir()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("orvenix")})
        << "no temporary file is left";
    running.kill();
    running.waitForFinished();

    // A second update finds nothing staged and changes nothing.
    const Outcome again = installStagedProgram(places);
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.replaced.isEmpty());
    EXPECT_EQ(contentOf(places.programFile()), standIn("new"));
}

TEST_F(Updater, AFailedUpdateKeepsTheOldProgramAndTheStaging) {
    // A staged "file" that cannot be read as one.
    QDir().mkpath(staged());
    const Outcome outcome = installStagedProgram(places);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(contentOf(places.programFile()), standIn("old"));
    EXPECT_TRUE(QFileInfo(places.programFile()).isExecutable());
    EXPECT_TRUE(QFileInfo::exists(places.stagingFolder()));
}

TEST_F(Updater, RollbackRestoresTheProgramAndTheDatabase) {
    makePoint();
    QFile::setPermissions(places.databaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    const QFileDevice::Permissions databasePermissions = QFile::permissions(places.databaseFile);

    const Outcome outcome = restoreRollbackPoint(places, QStringLiteral("1.0.0.1"));
    EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
    EXPECT_EQ(outcome.replaced, (QStringList{places.programFile(), places.databaseFile}));
    EXPECT_EQ(contentOf(places.programFile()), standIn("previous"));
    EXPECT_TRUE(QFileInfo(places.programFile()).isExecutable());
    EXPECT_EQ(contentOf(places.databaseFile), "database then");
    EXPECT_EQ(QFile::permissions(places.databaseFile), databasePermissions);
    EXPECT_TRUE(QFileInfo::exists(point() + QStringLiteral("/base.fdb"))) << "the rollback point stays";
    EXPECT_EQ(QDir(QFileInfo(places.databaseFile).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("base.fdb")});
}

TEST_F(Updater, RollbackWithoutAPointOrWithOneOfAnotherDatabaseChangesOnlyWhatItHas) {
    for (const QString& name : {QString(), QStringLiteral("9.9.9.9")}) {
        const Outcome outcome = restoreRollbackPoint(places, name);
        EXPECT_TRUE(outcome.ok);
        EXPECT_TRUE(outcome.replaced.isEmpty());
    }
    makePoint();
    places.databaseFile = env.path(QStringLiteral("db/other.fdb"));
    writeFile(places.databaseFile, "other now");
    const Outcome outcome = restoreRollbackPoint(places, QStringLiteral("1.0.0.1"));
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.replaced, QStringList{places.programFile()});
    EXPECT_EQ(contentOf(places.databaseFile), "other now");
}

TEST_F(Updater, AFailedRollbackKeepsBothOldFiles) {
    // The database copy cannot be staged: nothing is replaced.
    writeFile(point() + QStringLiteral("/orvenix"), standIn("previous"));
    QDir().mkpath(point() + QStringLiteral("/base.fdb"));
    Outcome outcome = restoreRollbackPoint(places, QStringLiteral("1.0.0.1"));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(contentOf(places.programFile()), standIn("old"));
    EXPECT_EQ(contentOf(places.databaseFile), "database now");

    // The database cannot be replaced after the program was: the program is put back.
    QDir(point() + QStringLiteral("/base.fdb")).removeRecursively();
    writeFile(point() + QStringLiteral("/base.fdb"), "database then");
    QFile::remove(places.databaseFile);
    QDir().mkpath(places.databaseFile + QStringLiteral("/held"));
    outcome = restoreRollbackPoint(places, QStringLiteral("1.0.0.1"));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(contentOf(places.programFile()), standIn("old"));
    EXPECT_TRUE(QFileInfo(places.programFile()).isExecutable());
    EXPECT_EQ(QDir(env.appDir()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("orvenix")});
}

TEST_F(Updater, WindowUpdatesAndStartsTheProgram) {
    writeFile(staged(), standIn("new"));
    TfrmMain window({QStringLiteral("update")}, places);
    EXPECT_TRUE(window.finished());
    EXPECT_EQ(window.lblHeader->text(), QStringLiteral("Виконується оновлення програми ..."));
    EXPECT_TRUE(waitForFile(env.appDir() + QStringLiteral("/started")));
    EXPECT_EQ(contentOf(env.appDir() + QStringLiteral("/started")), "new\n");
    EXPECT_TRUE(env.dialogs().messages().isEmpty());
}

// The program still holds its lock when the updater starts: the updater's window is painted
// before it waits, and stays responsive while it waits, so that the lock let go ends the wait at
// once and the update goes on.
TEST_F(Updater, WindowIsPaintedBeforeItWaitsForTheProgramToEnd) {
    writeFile(staged(), standIn("new"));
    const QString lockFile = env.path(QStringLiteral("run/orvenix.lock"));
    QDir().mkpath(QFileInfo(lockFile).path());
    QLockFile program(lockFile);
    ASSERT_TRUE(program.lock());

    // When the window's caption was first painted, and when the program let its lock go.
    QElapsedTimer clock;
    qint64 paintedAt = -1;
    qint64 releasedAt = -1;
    struct PaintWatch : QObject {
        std::function<void()> painted;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && watched->objectName() == QStringLiteral("lblHeader"))
                painted();
            return false;
        }
    } watch;
    watch.painted = [&] {
        if (paintedAt < 0)
            paintedAt = clock.elapsed();
    };
    QApplication::instance()->installEventFilter(&watch);
    QTimer::singleShot(600, [&] {
        releasedAt = clock.elapsed();
        program.unlock();
    });
    clock.start();
    TfrmMain window({QStringLiteral("update")}, places, lockFile, 10000);
    const qint64 finishedAt = clock.elapsed();
    QApplication::instance()->removeEventFilter(&watch);

    EXPECT_TRUE(window.finished());
    ASSERT_GE(releasedAt, 0);
    EXPECT_LT(releasedAt, 3000) << "the event loop stood still while the updater waited";
    EXPECT_GE(paintedAt, 0) << "the window was never painted";
    EXPECT_LT(paintedAt, releasedAt) << "painted only after the wait";
    EXPECT_LT(finishedAt, releasedAt + 2000) << "the wait went on after the program had ended";
    EXPECT_TRUE(waitForFile(env.appDir() + QStringLiteral("/started")));
    EXPECT_EQ(contentOf(env.appDir() + QStringLiteral("/started")), "new\n");
}

TEST_F(Updater, WindowWithAnotherCommandLineDoesNothingAndStaysOpen) {
    writeFile(staged(), standIn("new"));
    for (const QString& argument : {QStringLiteral("Update"), QStringLiteral("/update")}) {
        TfrmMain window({argument}, places);
        EXPECT_FALSE(window.finished());
        EXPECT_EQ(window.lblHeader->text(), QStringLiteral("Оновлення програми ..."));
    }
    EXPECT_EQ(contentOf(places.programFile()), standIn("old"));
    EXPECT_TRUE(QFileInfo::exists(staged()));
}

TEST_F(Updater, WindowSaysSoWhenARollbackFailsAndStartsNothing) {
    writeFile(point() + QStringLiteral("/orvenix"), standIn("previous"));
    QDir().mkpath(point() + QStringLiteral("/base.fdb"));
    TfrmMain window({QStringLiteral("rollback"), QStringLiteral("1.0.0.1")}, places);
    EXPECT_FALSE(window.finished());
    ASSERT_EQ(env.dialogs().texts().size(), 1);
    EXPECT_TRUE(env.dialogs().texts().front().startsWith(RollbackFailedText + QLatin1Char('\n') +
                                                         RollbackNotFinishedText + QLatin1Char('\n')))
        << "what failed, what to do and the reason";
    EXPECT_EQ(win::readUpdateOutcome(env.appDataDir()).state, win::UpdateOutcome::State::RollbackFailed)
        << "for the program's next start";
    EXPECT_EQ(window.lblHeader->text(),
              QStringLiteral("Виконується відкат програми до попередньої версії ..."));
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(env.appDir() + QStringLiteral("/started")));
}

namespace {

// Runs work in a child process that ends at once, as if killed, just before its k-th step of
// replacing files. True when the child was ended so, false when the work was done before.
bool killedBeforeStep(int k, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        int seen = 0;
        win::fileSwapStepHook = [&](const QString&) {
            if (++seen == k)
                ::_exit(9);
        };
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 9;
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

TEST_F(Updater, AnUpdateKilledAtAnyStepIsFinishedOrUndoneAtTheNextStart) {
    int steps = 0;
    for (int k = 1;; ++k) {
        writeFile(places.programFile(), standIn("old"), Executable);
        writeFile(staged(), standIn("new"));
        const bool killed = killedBeforeStep(k, [&] { installStagedProgram(places); });
        finishInterruptedSwaps(places);
        const QByteArray program = contentOf(places.programFile());
        EXPECT_TRUE(program == standIn("old") || program == standIn("new")) << "killed before step " << k;
        EXPECT_TRUE(QFileInfo(places.programFile()).isExecutable()) << k;
        EXPECT_EQ(filesIn(env.appDir()), QStringList{QStringLiteral("orvenix")})
            << "killed before step " << k;
        if (!killed)
            break;
        steps = k;
    }
    EXPECT_GE(steps, 4) << "stage, keep, journal, rename at least";
}

TEST_F(Updater, ARollbackKilledAtAnyStepLeavesProgramAndDatabaseOfOneVersion) {
    int steps = 0;
    for (int k = 1;; ++k) {
        writeFile(places.programFile(), standIn("old"), Executable);
        writeFile(places.databaseFile, "database now");
        makePoint();
        const bool killed =
            killedBeforeStep(k, [&] { restoreRollbackPoint(places, QStringLiteral("1.0.0.1")); });
        finishInterruptedSwaps(places);
        const QByteArray program = contentOf(places.programFile());
        const QByteArray database = contentOf(places.databaseFile);
        EXPECT_TRUE((program == standIn("old") && database == "database now") ||
                    (program == standIn("previous") && database == "database then"))
            << "killed before step " << k << ": " << program.toStdString() << " / " << database.toStdString();
        EXPECT_EQ(filesIn(env.appDir()), QStringList{QStringLiteral("orvenix")})
            << "killed before step " << k;
        EXPECT_EQ(filesIn(QFileInfo(places.databaseFile).path()), QStringList{QStringLiteral("base.fdb")})
            << "killed before step " << k;
        if (!killed)
            break;
        steps = k;
    }
    EXPECT_GE(steps, 6) << "two files staged and kept, the journal, two renames";
}

TEST_F(Updater, StagedCopiesThatAKillLeftAreRemovedAtTheNextStart) {
    // A copy cut off midway, and the temporary copies an older updater left.
    writeFile(win::stagedSwapPath(places.programFile()), "half a progr");
    writeFile(env.appDir() + QStringLiteral("/.orvenix.Ab12Cd"), standIn("new"));
    writeFile(QFileInfo(places.databaseFile).path() + QStringLiteral("/.base.fdb.x9Y8z7"), "database then");
    TfrmMain window({QStringLiteral("update")}, places);
    ASSERT_TRUE(waitForFile(env.appDir() + QStringLiteral("/started")));
    EXPECT_EQ(filesIn(env.appDir()), (QStringList{QStringLiteral("orvenix"), QStringLiteral("started")}));
    EXPECT_EQ(filesIn(QFileInfo(places.databaseFile).path()), QStringList{QStringLiteral("base.fdb")});
    EXPECT_EQ(contentOf(places.programFile()), standIn("old"));
}

TEST_F(Updater, WindowRecordsAFailedUpdateForTheProgramAndStartsTheOldOne) {
    // What the program handed over decides what its next start does of a failure: after an update
    // of the database it puts the database back, after a program alone it leaves the database be.
    struct HandOver {
        const char* name;
        win::UpdateOutcome::State handedOver;
        win::UpdateOutcome::State failed;
    };
    const HandOver cases[] = {
        {"update", win::UpdateOutcome::State::Pending, win::UpdateOutcome::State::Failed},
        {"program alone", win::UpdateOutcome::State::ProgramPending,
         win::UpdateOutcome::State::ProgramFailed},
    };
    const QDateTime began(QDate(2024, 3, 5), QTime(10, 20, 30, 400));
    for (const HandOver& c : cases) {
        win::UpdateOutcome record;
        record.state = c.handedOver;
        record.database = QStringLiteral("localhost:/srv/dealer.fdb");
        record.began = began;
        ASSERT_TRUE(win::writeUpdateOutcome(places.dataFolder, record));
        QDir(staged()).removeRecursively();
        QDir().mkpath(staged()); // cannot be read as a file
        QFile::remove(env.appDir() + QStringLiteral("/started"));
        TfrmMain window({QStringLiteral("update")}, places);
        EXPECT_TRUE(window.finished()) << c.name;
        ASSERT_TRUE(waitForFile(env.appDir() + QStringLiteral("/started"))) << c.name;
        EXPECT_EQ(contentOf(env.appDir() + QStringLiteral("/started")), "old\n") << c.name;
        const win::UpdateOutcome outcome = win::readUpdateOutcome(places.dataFolder);
        EXPECT_EQ(outcome.state, c.failed) << c.name;
        EXPECT_TRUE(outcome.reason.contains(staged())) << c.name << ": " << outcome.reason.toStdString();
        EXPECT_FALSE(outcome.reason.contains(record.database))
            << c.name << ": " << outcome.reason.toStdString();
        // The database and the time it was handed over on stay for the program's next start.
        EXPECT_EQ(outcome.database, record.database) << c.name;
        EXPECT_EQ(outcome.began, began) << c.name;
        EXPECT_TRUE(env.dialogs().messages().isEmpty()) << c.name << ": the program says so at its start";
    }

    // An update that ends well leaves no record.
    QDir(staged()).removeRecursively();
    writeFile(staged(), standIn("new"));
    QFile::remove(env.appDir() + QStringLiteral("/started"));
    TfrmMain again({QStringLiteral("update")}, places);
    ASSERT_TRUE(waitForFile(env.appDir() + QStringLiteral("/started")));
    EXPECT_EQ(win::readUpdateOutcome(places.dataFolder).state, win::UpdateOutcome::State::None);
}

TEST_F(Updater, AnOlderUpdatersPlainFailureAfterAProgramAloneReadsAsTheProgramNotPutInPlace) {
    // An updater of before the program alone writes its "failed" over the whole record.
    const auto olderUpdaterFails = [&] {
        writeFile(win::updateOutcomeFile(places.dataFolder), "failed\nCannot replace the program\n");
    };
    struct HandOver {
        const char* name;
        std::vector<win::UpdateOutcome::State> records; // written by the program, in order
        win::UpdateOutcome::State read;
    };
    const HandOver cases[] = {
        {"a program alone",
         {win::UpdateOutcome::State::ProgramPending},
         win::UpdateOutcome::State::ProgramFailed},
        {"an update of the database",
         {win::UpdateOutcome::State::Pending},
         win::UpdateOutcome::State::Failed},
        {"an update of the database after a program alone",
         {win::UpdateOutcome::State::ProgramPending, win::UpdateOutcome::State::Applying,
          win::UpdateOutcome::State::Pending},
         win::UpdateOutcome::State::Failed},
    };
    for (const HandOver& c : cases) {
        win::clearUpdateOutcome(places.dataFolder);
        for (const win::UpdateOutcome::State state : c.records) {
            win::UpdateOutcome record;
            record.state = state;
            record.database = QStringLiteral("localhost:/srv/dealer.fdb");
            ASSERT_TRUE(win::writeUpdateOutcome(places.dataFolder, record)) << c.name;
        }
        olderUpdaterFails();
        const win::UpdateOutcome outcome = win::readUpdateOutcome(places.dataFolder);
        EXPECT_EQ(outcome.state, c.read) << c.name;
        EXPECT_EQ(outcome.reason, QStringLiteral("Cannot replace the program")) << c.name;
    }
    // Once read and cleared, nothing of it is left to mislead a later record.
    win::clearUpdateOutcome(places.dataFolder);
    olderUpdaterFails();
    EXPECT_EQ(win::readUpdateOutcome(places.dataFolder).state, win::UpdateOutcome::State::Failed);
}
