// A dealer's update and rollback on a database that the real Firebird server on 127.0.0.1 holds:
// another seat attached keeps both from changing anything, no other seat attaches while they run,
// and a rollback killed while the server restores is finished at the next start.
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
#include "platform/zip/ZipArchive.h"
#include "shell/ExchangeServer.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/exchange/ServerDealer.h"
#include "tests/support/ProcessFiles.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>

using namespace exchange;

namespace {

const char* const ChildVariable = "ORVENIX_ROLLBACK_CHILD";

} // namespace

TEST_F(ServerDealer, AnotherSeatKeepsTheUpdateAndTheRollbackFromChangingAnything) {
    publish(QStringLiteral("1.0.0.5"), "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    std::unique_ptr<TIBDatabase> seat = attachSeat(copy.connectionString());
    const QString refused = OtherSeatsText.arg(1);

    TfrmUpdateApp update;
    update.btnUpdateClick();
    EXPECT_EQ(env.dialogs().texts(), QStringList{UpdateFailedText + QLatin1Char('\n') + refused});
    EXPECT_FALSE(QFileInfo::exists(backupFolder())) << "no rollback point";
    EXPECT_FALSE(QFileInfo::exists(restoreFolder())) << "nothing downloaded";
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
    EXPECT_TRUE(online(copy.connectionString())) << "still online";

    writeFile(point() + QStringLiteral("orvenix"), "previous");
    writeFile(point() + ServerBackupEntry,
              (copy.connectionString() + QStringLiteral("\n") + ServerBackupFile).toUtf8());
    TfrmRollback rollback;
    env.dialogs().answer(win::mbYes);
    rollback.btnOkClick();
    EXPECT_EQ(env.dialogs().texts().back(), RollbackFailedText + QLatin1Char('\n') + refused);
    EXPECT_EQ(win::readUpdateOutcome(GetLocalAppDataDir()).state, win::UpdateOutcome::State::None);
    EXPECT_TRUE(dm->db.Connected());
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(ended, 0);
    win::deleteTree(backupFolder());

    // Once the other seat is gone the update runs, and while it changes the database no seat
    // can attach; it is online again at its end.
    seat.reset();
    std::optional<bool> attachedDuringTheScript;
    dm->db.statementObserver = [&](const QString& text, const std::vector<QVariant>&) {
        if (text.contains(QStringLiteral("'five'")) && !attachedDuringTheScript)
            attachedDuringTheScript = seatCanAttach(copy.connectionString());
    };
    update.btnUpdateClick();
    dm->db.statementObserver = nullptr;
    EXPECT_EQ(started, QStringList{QStringLiteral("updater update")})
        << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(attachedDuringTheScript, false);
    EXPECT_TRUE(online(copy.connectionString())) << "online again";
    dm->db.Open();
    EXPECT_EQ(unitName(999), QStringLiteral("five"));
    const QFile::Permissions backup = QFileInfo(point() + ServerBackupFile).permissions();
    EXPECT_EQ(backup & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions())
        << "the server's backup is the dealer's own";
}

// The program's part of the next test, run in a process of its own on the parent's folders and
// database: the rollback, answered Yes. The parent kills it while the server restores.
TEST(ServerRollbackChild, RollsBack) {
    const QString root = qEnvironmentVariable(ChildVariable);
    if (root.isEmpty())
        GTEST_SKIP() << "run by ServerDealer.ARollbackKilledWhileTheServerRestoresIsFinishedAtTheNextStart";
    enterTestEnvironment(root);
    win::DialogRecorder dialogs;
    dialogs.answer(win::mbYes);
    Tdm module;
    dm = &module;
    module.db.DatabaseName = qEnvironmentVariable("ORVENIX_ROLLBACK_DATABASE");
    module.db.Params = connectionParams();
    module.db.Open();
    stagePauseMs = 0;
    startUpdaterHook = [](const QString&, const QStringList&) { return true; };
    endProgramHook = [] {};
    TfrmRollback rollback;
    rollback.btnOkClick();
    dm = nullptr;
}

TEST_F(ServerDealer, ARollbackKilledWhileTheServerRestoresIsFinishedAtTheNextStart) {
    // A database large enough that its restore takes a while.
    exec(QStringLiteral("CREATE TABLE rollBulk (a INTEGER, b VARCHAR(200))"));
    exec(QStringLiteral("INSERT INTO rollBulk SELECT FIRST 150000 a.RDB$FIELD_LENGTH, LPAD('', 200, 'x') "
                        "FROM RDB$FIELDS a CROSS JOIN RDB$FIELDS b CROSS JOIN RDB$FIELDS c"));
    publish(QStringLiteral("1.0.0.10"), "UPDATE units SET unitName = 'ten' WHERE unitId = 999;");
    TfrmUpdateApp update;
    update.btnUpdateClick();
    ASSERT_EQ(started, QStringList{QStringLiteral("updater update")})
        << env.dialogs().texts().join(u'|').toStdString();
    started.clear();
    dm->db.Open();
    ASSERT_EQ(unitName(999), QStringLiteral("ten"));
    dm->db.Close();
    ASSERT_TRUE(online(copy.connectionString()));
    win::clearUpdateOutcome(GetLocalAppDataDir()); // the updater put 1.0.0.10 in place

    // The dealer rolls back; the program is killed while the server restores.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), env.root());
    environment.insert(QStringLiteral("ORVENIX_ROLLBACK_DATABASE"), copy.connectionString());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ServerRollbackChild.RollsBack")});
    ASSERT_TRUE(child.waitForStarted());
    // The restore reads the backup from the rollback point (or, kept by the server, beside the
    // database): the kill comes while something reads it.
    const QStringList backups{point() + ServerBackupFile, copy.path() + QStringLiteral(".rollback-") +
                                                              GetAppVersion() + QStringLiteral(".fbk")};
    QElapsedTimer waited;
    waited.start();
    bool restoring = false;
    while (!restoring && child.state() != QProcess::NotRunning && waited.elapsed() < 60000) {
        restoring = someProcessHolds(backups.at(0)) || someProcessHolds(backups.at(1));
        if (!restoring)
            QThread::msleep(5);
    }
    ASSERT_TRUE(restoring) << "the rollback did not start the restore";
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished();
    // What the server still does for the killed program, it ends by itself: it lets the backup
    // and the database go.
    waited.restart();
    while ((someProcessHolds(backups.at(0)) || someProcessHolds(backups.at(1)) ||
            someProcessHolds(copy.path())) &&
           waited.elapsed() < 60000)
        QThread::msleep(50);

    // The next start finishes the rollback before the login: the database of the point, then the
    // updater for the program file.
    const Settlement settled = finishInterruptedRollback();
    EXPECT_TRUE(settled.endProgram) << "the program ends for the updater";
    EXPECT_EQ(settled.message, RollbackUnfinishedText) << settled.message.toStdString();
    EXPECT_EQ(started, QStringList{QStringLiteral("updater rollback ") + GetAppVersion()});
    dm->db.Open();
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own")) << "the database of before the update";
    EXPECT_TRUE(online(copy.connectionString())) << "online again";
    EXPECT_FALSE(QFileInfo::exists(point() + ServerBackupFile)) << "a used backup goes";
}
