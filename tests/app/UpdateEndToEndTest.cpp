// A program update from end to end on loopback: the supplier publishes a package, a dealer's
// installation on the same FTP server is shown the update window at start-up and applies the
// package, the real updater puts the new program in place while the old one still runs and starts
// it, and a rollback brings back the previous program and database.
#include "app/Main.h"
#include "exchange/PackageBuild.h"
#include "exchange/ProgramUpdate.h"
#include "exchange/UpdatePackages.h"
#include "exchange/window/Rollback.h"
#include "exchange/window/UpdateApp.h"
#include "exchange/window/UploadAppUpdate.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/Shell.h"
#include "platform/win/UpdateHandOver.h"
#include "shell/ExchangeServer.h"
#include "shell/helpers.h"
#include "shell/window/auth.h"
#include "tests/exchange/PackageKeys.h"
#include "tests/exchange/UpdateHooks.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QueryValues.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

using namespace exchange;

namespace {

// An ASSERT here ends only this helper, not the calling test, so a caller that must stop on a
// failure wraps the call in ASSERT_NO_FATAL_FAILURE.
void writeFile(const QString& path, const QByteArray& content, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
    // Closing flushes QFile's buffer, so the whole content is on disk before the file is made
    // executable and started.
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// The marker text makes a comparison with a file that cannot be opened fail readably, and keeps
// such a file distinct from an empty one.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A stand-in main program: started with "wait" it keeps running; otherwise it leaves a mark.
QByteArray standIn(const char* version) {
    return QByteArray("#!/bin/sh\nif [ \"$1\" = wait ]; then exec sleep 30; fi\necho ") + version +
           " > \"$(dirname \"$0\")/started\"\n";
}

// The start-up check runs once the main window is shown: shows it and waits for the update
// window that check opens (frmUpdateApp stays null when it finds nothing).
void showAndWaitForTheUpdateWindow(TfrmMain& main) {
    EXPECT_EQ(frmUpdateApp, nullptr) << "no check before the window is shown";
    main.show();
    QElapsedTimer waited;
    waited.start();
    // The wait is bounded at 30 s. On a timeout frmUpdateApp is still null and the function
    // returns normally, so each caller checks the pointer itself.
    while (frmUpdateApp == nullptr && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Polls for a file that another process writes, for up to 15 s. It sleeps without processing
// events, so it cannot wait for anything that needs this process's event loop.
bool waitForFile(const QString& path) {
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(path) && timer.elapsed() < 15000)
        QThread::msleep(20);
    return QFileInfo::exists(path);
}

// Returns the first column of the first row. It shares dm->q4 with setOption, so a result must be
// taken before the next call of either.
qint64 countOf(const QString& sql) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(sql);
    q.Open();
    return q.Fields(0).AsInteger();
}

// The placeholders take the value first and the name second. An UPDATE changes only rows that
// exist: an option name with no row is left unset without an error.
void setOption(const QString& name, const QString& value) {
    execWithValues(dm->q4, QStringLiteral("UPDATE options SET optValue = :p0 WHERE optName = :p1"),
                   {value, name});
}

// One process plays both the supplier and the dealer, with one set of folders and settings and one
// FTP server. The hooks only record that the updater would start and the program would end, so a
// click on the update button returns to the test, which can look at the state in between and then
// run the real updater with the recorded arguments.
class ProgramUpdateEndToEnd : public ::testing::Test {
    // Declared first, so it is constructed before the constructor body replaces the hooks and
    // destroyed after every other member.
    SavedUpdateHooks m_hooks;

protected:
    ProgramUpdateEndToEnd() {
        for (const char* kind : {"info", "currency", "update", "test"})
            server.makeFolder(kindFolder(QString::fromLatin1(kind)));
        // Both halves of the pair go into the same settings, because this process publishes the
        // package as well as installing it: the private key as a file path, the public key as
        // text.
        keys = makeTestKeyPair(env.path(QStringLiteral("keys/supplier.pem")));
        win::writeRegistryString(PackagesKey, QStringLiteral("SigningKeyFile"), keys.privateKeyFile);
        win::writeRegistryString(PackagesKey, QStringLiteral("PublicKey"), keys.publicKeyText());
        // The real updater, which runUpdater starts as the program would.
        EXPECT_TRUE(QFile::copy(QStringLiteral(ORVENIX_UPDATER), env.appDir() + QStringLiteral("/updater")));
        stagePauseMs = 0;
        // Returning true reports a successful start although nothing runs yet. The lambda writes
        // into the fixture, so it must not be called once the fixture is gone.
        startUpdaterHook = [this](const QString& program, const QStringList& arguments) {
            updater = program;
            updaterArguments = arguments;
            return true;
        };
        // Counts instead of ending the test process: an installed update leaves 1, a refused one
        // 0.
        endProgramHook = [this] { ++ended; };
    }
    // The windows go while the database still exists. The global pointers are cleared because they
    // would otherwise dangle into the next test, where showAndWaitForTheUpdateWindow expects a
    // null frmUpdateApp.
    ~ProgramUpdateEndToEnd() override {
        main.reset();
        frmUpdateApp = nullptr;
        frmMain = nullptr;
        data.reset();
        setCurrentUser(QString());
    }
    void openDatabase(FixtureRole role) {
        // Without this reset, make_unique would build the new data module while the old one still
        // existed, since the assignment releases the old one only afterwards.
        data.reset();
        data = std::make_unique<DataModuleFixture>(role);
        setOption(QStringLiteral("FTP server"), server.address());
        setOption(QStringLiteral("FTP user"), server.user());
        setOption(QStringLiteral("FTP password"), server.password());
    }
    // Runs the real updater as the program starts it, in this test's settings and folders.
    void runUpdater() {
        const QString installed = env.appDir() + QStringLiteral("/updater");
        // The path is empty until the hook has recorded a start, so running the updater before any
        // update click fails here.
        ASSERT_EQ(updater, installed);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The updater is a separate process, so it gets the test's settings, data and runtime
        // folders through its environment; otherwise it would use those of the user running the
        // tests.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.registryUserDir());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), env.appDataDir());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.tempDir());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(installed, updaterArguments);
        // False after 60 s, and also when the process could not be started, so both cases stop
        // here before the exit code is read.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
    // The supplier publishes the running program (the new stand-in) as the package of its version;
    // then the dealer's installation, chosen with "...", runs the old stand-in.
    void publishAndInstallTheDealer() {
        openDatabase(FixtureRole::Supplier);
        writeFile(win::appFilePath(), standIn("new"), true);
        // The condition 1 = 0 is never true, so the package carries a valid script that changes no
        // row.
        writeFile(scriptFolder() + QStringLiteral("script.dat"),
                  "UPDATE firms SET fName = fName WHERE 1 = 0;");
        {
            // The block destroys the upload window before openDatabase replaces the data module.
            TfrmUploadAppUpdate upload;
            upload.btnOkClick();
        }
        ASSERT_EQ(server.fileNames(kindFolder(QStringLiteral("update"))),
                  QStringList{packageFileName(GetAppVersion())});
        // Supplier and dealer share these folders, so the supplier's backup and program file are
        // removed before the dealer's installation is set up.
        win::deleteTree(backupFolder());
        QFile::remove(win::appFilePath());

        openDatabase(FixtureRole::Dealer);
        win::writeRegistryString(GeneralKey, QStringLiteral("dbPath"), data->database().path());
        // The dealer's program is named by this setting, so the tests read program() to see what
        // the updater put in place.
        win::writeRegistryString(GeneralKey, QStringLiteral("appPath"), program());
        writeFile(program(), standIn("old"), true);
    }
    QString program() const { return env.appDir() + QStringLiteral("/orvenix"); }
    QString started() const { return env.appDir() + QStringLiteral("/started"); }

    // Members are destroyed in reverse order: the windows, the database, the server and last the
    // environment whose folders they use.
    TestEnvironment env;
    FtpTestServer server; // started before any database is open
    std::unique_ptr<DataModuleFixture> data;
    std::unique_ptr<TfrmMain> main;
    TestKeyPair keys;
    QString updater;
    QStringList updaterArguments;
    int ended = 0;
};

} // namespace

TEST_F(ProgramUpdateEndToEnd, PublishInstallAndRollBack) {
    const QString package = packageFileName(GetAppVersion());
    ASSERT_NO_FATAL_FAILURE(publishAndInstallTheDealer());
    // Unit 999 exists only in the dealer's database, so it traces the data: 1 row before the
    // update, 0 once the package's tables are loaded, and 1 again after the rollback.
    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {999, QStringLiteral("dealer's own")});
    setCurrentUser(QStringLiteral("admin"));
    main = std::make_unique<TfrmMain>();
    frmMain = main.get();
    showAndWaitForTheUpdateWindow(*main);
    ASSERT_NE(frmUpdateApp, nullptr) << "the start-up check found the package";
    EXPECT_TRUE(frmUpdateApp->isVisible());
    EXPECT_EQ(frmUpdateApp->lblHeader->text(),
              QStringLiteral("Доступне оновлення до версії ") + GetAppVersion());

    frmUpdateApp->btnUpdate->click();
    ASSERT_EQ(ended, 1) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_TRUE(env.dialogs().messages().isEmpty()) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(updaterArguments, QStringList{QStringLiteral("update")});
    dm->db.Open();
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM units WHERE unitId = 999")), 0)
        << "tables reloaded";
    EXPECT_EQ(
        countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp' AND updCode = '") +
                package + QLatin1Char('\'')),
        1);
    // The updater works on this installation from another process, so the test holds no open
    // connection while it runs.
    dm->db.Close();

    // The old program still runs while the updater replaces its file.
    QProcess running;
    // "wait" keeps this copy alive for 30 s; the check further down that it is still running shows
    // that replacing the file did not end it.
    running.start(program(), {QStringLiteral("wait")});
    ASSERT_TRUE(running.waitForStarted());
    runUpdater();
    EXPECT_EQ(contentOf(program()), standIn("new"));
    EXPECT_TRUE(QFileInfo(program()).isExecutable());
    ASSERT_TRUE(waitForFile(started()));
    EXPECT_EQ(contentOf(started()), "new\n");
    EXPECT_FALSE(QFileInfo::exists(lastAppFolder()));
    EXPECT_EQ(running.state(), QProcess::Running);
    running.kill();
    running.waitForFinished();
    // If the old mark stayed, waitForFile after the rollback would return at once and the test
    // would read "new\n" from the first start.
    QFile::remove(started());

    // The rollback brings back the program and the database as they were before the update.
    dm->db.Open();
    TfrmRollback rollback;
    // The answer is queued before the click, because the question is asked and answered inside it.
    env.dialogs().answer(win::mbYes);
    rollback.btnOk->click();
    EXPECT_EQ(updaterArguments, (QStringList{QStringLiteral("rollback"), GetAppVersion()}));
    // The click itself has to leave the database closed: runUpdater follows with no Close in
    // between.
    EXPECT_FALSE(dm->db.Connected());
    runUpdater();
    EXPECT_EQ(contentOf(program()), standIn("old"));
    EXPECT_TRUE(QFileInfo(program()).isExecutable());
    ASSERT_TRUE(waitForFile(started()));
    EXPECT_EQ(contentOf(started()), "old\n");
    dm->db.Open();
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM units WHERE unitId = 999")), 1);
    // The record of the update was written after the backup, so it disappears with the restored
    // database.
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp'")), 0);
}

TEST_F(ProgramUpdateEndToEnd, ADealerTwoVersionsBehindGetsTheNewestPackageWhoseScriptBringsItFromAnyVersion) {
    // The supplier publishes 1.0.0.2 and then 1.0.0.10, which replaces it on the server: the
    // script of 1.0.0.10 makes what 1.0.0.2's made as well, and then uses it.
    openDatabase(FixtureRole::Supplier);
    const struct {
        const char* version;
        const char* script;
        int unit;
    } versions[] = {
        {"1.0.0.2", "CREATE TABLE rollVerTwo (a INTEGER);", 502},
        {"1.0.0.10",
         "CREATE TABLE rollVerTwo (a INTEGER);\nCREATE TABLE rollVerTen (b INTEGER);\n"
         "INSERT INTO rollVerTwo VALUES (10);",
         510},
    };
    for (const auto& v : versions) {
        // The override comes before the upload, which names the package after the current version.
        win::setAppVersionOverride(QString::fromLatin1(v.version));
        writeFile(win::appFilePath(), standIn(v.version), true);
        writeFile(scriptFolder() + QStringLiteral("script.dat"), v.script);
        // Both rounds use the same supplier database, so the second package holds unit 502 as well
        // as 510, and the dealer gets both from it alone.
        execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                       {v.unit, QString::fromLatin1(v.version)});
        TfrmUploadAppUpdate upload;
        upload.btnOkClick();
    }
    ASSERT_EQ(server.fileNames(kindFolder(QStringLiteral("update"))),
              (QStringList{QStringLiteral("orvenix_1.0.0.10.upd")}));
    win::deleteTree(backupFolder());
    QFile::remove(win::appFilePath());

    // The dealer runs 1.0.0.1.
    win::setAppVersionOverride(QStringLiteral("1.0.0.1"));
    openDatabase(FixtureRole::Dealer);
    win::writeRegistryString(GeneralKey, QStringLiteral("dbPath"), data->database().path());
    win::writeRegistryString(GeneralKey, QStringLiteral("appPath"), program());
    writeFile(program(), standIn("1.0.0.1"), true);
    setCurrentUser(QStringLiteral("admin"));
    main = std::make_unique<TfrmMain>();
    frmMain = main.get();
    showAndWaitForTheUpdateWindow(*main);
    ASSERT_NE(frmUpdateApp, nullptr) << "the start-up check found the packages";
    EXPECT_EQ(frmUpdateApp->lblHeader->text(), QStringLiteral("Доступне оновлення до версії 1.0.0.10"));
    frmUpdateApp->btnUpdate->click();
    ASSERT_EQ(ended, 1) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_TRUE(env.dialogs().messages().isEmpty()) << env.dialogs().texts().join(u'|').toStdString();

    dm->db.Open();
    // The row with 10 shows that the script created rollVerTwo before inserting into it, on a
    // database that never had 1.0.0.2.
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM rollVerTwo WHERE a = 10")), 1);
    // A count of 0 still proves that the table exists, as selecting from a missing table is an
    // error.
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM rollVerTen")), 0);
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM units WHERE unitId IN (502, 510)")), 2)
        << "the newest package's tables";
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp'")), 1);
    dm->db.Close();

    runUpdater();
    EXPECT_EQ(contentOf(program()), standIn("1.0.0.10"));
    ASSERT_TRUE(waitForFile(started()));
    EXPECT_EQ(contentOf(started()), "1.0.0.10\n");
    EXPECT_EQ(win::readUpdateOutcome(env.appDataDir()).state, win::UpdateOutcome::State::None);

    // The next start, of 1.0.0.10, has nothing to say and nothing to offer.
    win::setAppVersionOverride(QStringLiteral("1.0.0.10"));
    dm->db.Open();
    const Settlement settled = settlePreviousUpdate();
    EXPECT_TRUE(settled.message.isEmpty()) << settled.message.toStdString();
    EXPECT_FALSE(settled.endProgram);
    // The package is still on the server, but its version now equals the running one, so it is not
    // offered again.
    EXPECT_FALSE(TfrmUpdateApp().appNeedToUpdate());
}

TEST_F(ProgramUpdateEndToEnd, AnOrderThatRefusesToBeSavedKeepsTheUpdateUninstalledAndTheWindowSaysSo) {
    ASSERT_NO_FATAL_FAILURE(publishAndInstallTheDealer());
    setCurrentUser(QStringLiteral("admin"));
    main = std::make_unique<TfrmMain>();
    frmMain = main.get();
    showAndWaitForTheUpdateWindow(*main);
    ASSERT_NE(frmUpdateApp, nullptr);
    main->runWindowCommand(main->mmNewOrder);
    const QMdiArea* area = main->findChild<QMdiArea*>();
    ASSERT_EQ(area->subWindowList().size(), 1);
    // The update may delete this window; a QPointer then becomes null, where a plain pointer would
    // dangle.
    const QPointer<QMdiSubWindow> order = area->subWindowList().front();

    // "Зберегти замовлення?" Yes: the order without items refuses, with its reason, and stays.
    env.dialogs().answer(win::mbYes);
    // The answers are used in the order given: Yes to the question about saving, then OK to the
    // message with the reason.
    env.dialogs().answer(win::mbOK);
    frmUpdateApp->btnUpdate->click();
    // (Texts compared as std::string: they show as text when they differ.)
    EXPECT_EQ(env.dialogs().texts().join(u'|').toStdString(), "Зберегти замовлення?|Ви не вибрали товар!");
    EXPECT_EQ(ended, 0);
    ASSERT_FALSE(order.isNull());
    EXPECT_TRUE(order->isVisible());
    EXPECT_EQ(frmUpdateApp->lblHeader->text().toStdString(),
              UpdateLeftOutText.arg(QStringLiteral("Нове замовлення")).toStdString());
    // The button has to be usable again, since the second attempt below clicks it in the same
    // window.
    EXPECT_TRUE(frmUpdateApp->btnUpdate->isEnabled());
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp'")), 0);

    // Not saved: the order goes, and the update is installed.
    env.dialogs().answer(win::mbNo);
    frmUpdateApp->btnUpdate->click();
    // The refused attempt added nothing, so the count is 1 and not 2.
    EXPECT_EQ(ended, 1) << env.dialogs().texts().join(u'|').toStdString();
    // Either outcome counts as closed: the window already deleted, or only hidden and awaiting
    // deletion.
    EXPECT_TRUE(order.isNull() || !order->isVisible());
}
