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
#include "tests/exchange/PackageKeys.h"
#include "tests/exchange/UpdateHooks.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/ProcessFiles.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnvironment.h"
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

QStringList connectionParams() {
    return {QStringLiteral("user_name=") + server::adminUser,
            QStringLiteral("PASSWORD=") + server::factoryPassword, QStringLiteral("lc_ctype=WIN1251")};
}

// Another computer's seat on the same database.
std::unique_ptr<TIBDatabase> attachSeat(const QString& connection) {
    auto seat = std::make_unique<TIBDatabase>();
    seat->DatabaseName = connection;
    seat->Params = connectionParams();
    seat->Open();
    return seat;
}

bool seatCanAttach(const QString& connection) {
    try {
        attachSeat(connection);
        return true;
    } catch (const EDatabaseError&) {
        return false;
    }
}

// Online: two seats at once (a database shut down for one attachment lets in only the first).
bool online(const QString& connection) {
    try {
        const std::unique_ptr<TIBDatabase> first = attachSeat(connection);
        attachSeat(connection);
        return true;
    } catch (const EDatabaseError&) {
        return false;
    }
}

QString unitName(int id) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT unitName FROM units WHERE unitId = :id"));
    q.ParamByName(QStringLiteral("id")).AsInteger(id);
    q.Open();
    return q.Eof() ? QStringLiteral("<none>") : q.Fields(0).AsString();
}

void exec(const QString& statement) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(statement);
    q.ExecSQL();
    dm->IBTransaction.Commit();
}

// A dealer's installation whose database the server holds (a copy of the dealer's fixture),
// the supplier's key, the FTP server, and the hooks that would start the updater and end the
// program, recorded instead. With ORVENIX_ROLLBACK_CHILD set the folders are the parent's.
class ServerDealer : public ::testing::Test {
    SavedUpdateHooks m_hooks;

protected:
    void SetUp() override {
        REQUIRE_FIREBIRD_SERVER();
        ASSERT_TRUE(server::restoreFactoryPassword());
        ASSERT_TRUE(copy.ok()) << copy.error().toStdString();
        // The installation's administrator login, which a start before the login uses.
        win::writeRegistryString(ServerKey, QStringLiteral("AdminUser"), server::adminUser,
                                 win::RegistryScope::System);
        win::writeRegistryString(ServerKey, QStringLiteral("AdminPassword"), server::factoryPassword,
                                 win::RegistryScope::System);
        keys = makeTestKeyPair(env.path(QStringLiteral("keys/supplier.pem")));
        win::writeRegistryString(PackagesKey, QStringLiteral("PublicKey"), keys.publicKeyText());
        win::writeRegistryString(GeneralKey, QStringLiteral("dbPath"), copy.path());
        writeFile(win::appFilePath(), "the running program");
        dm = &module;
        module.db.DatabaseName = copy.connectionString();
        module.db.Params = connectionParams();
        module.db.Open();
        for (const char* kind : {"info", "currency", "update", "test"})
            ftp.makeFolder(kindFolder(QString::fromLatin1(kind)));
        for (const auto& [name, value] : {std::pair{"FTP server", ftp.address()},
                                          {"FTP user", ftp.user()},
                                          {"FTP password", ftp.password()}})
            exec(QStringLiteral("UPDATE options SET optValue = '%1' WHERE optName = '%2'")
                     .arg(value, QString::fromLatin1(name)));
        exec(QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (999, 'dealer''s own')"));
        EXPECT_TRUE(placeStandInUpdater());
        stagePauseMs = 0;
        startUpdaterHook = [this](const QString& program, const QStringList& arguments) {
            started.append(QFileInfo(program).fileName() + QLatin1Char(' ') +
                           arguments.join(QLatin1Char(' ')));
            return true;
        };
        endProgramHook = [this] { ++ended; };
    }
    void TearDown() override {
        module.db.Close();
        dm = nullptr;
    }

    // A signed package of the version on the server, holding a program file and the script.
    void publish(const QString& version, const QByteArray& script) {
        const QString name = packageFileName(version);
        const QString work = env.path(QStringLiteral("build/") + version + QLatin1Char('/'));
        writeFile(work + QStringLiteral("orvenix"), "program " + version.toLatin1());
        writeFile(work + QStringLiteral("script.dat"), script);
        writeSignedPackage(work + name,
                           {{QStringLiteral("orvenix"), work + QStringLiteral("orvenix")},
                            {QStringLiteral("script.dat"), work + QStringLiteral("script.dat")}},
                           keys.privateKeyFile);
        ftp.putFile(kindFolder(QStringLiteral("update")) + name, contentOf(work + name));
    }
    QString point() const { return backupFolder() + GetAppVersion() + QLatin1Char('/'); }

    TestEnvironment env;
    FtpTestServer ftp;
    server::DatabaseCopy copy{FixtureDatabase::templatePath(FixtureRole::Dealer)};
    Tdm module;
    TestKeyPair keys;
    QStringList started;
    int ended = 0;
};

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
    const QDir folder(root);
    win::setRegistryRoot(folder.filePath(QStringLiteral("registry/user")),
                         folder.filePath(QStringLiteral("registry/system")));
    win::setFolderOverrides(folder.filePath(QStringLiteral("appdata")),
                            folder.filePath(QStringLiteral("temp")));
    win::setAppDirOverride(folder.filePath(QStringLiteral("app")));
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
