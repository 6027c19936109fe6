#pragma once
// The shipped program and the real updater on an X display of the test's own (Xvfb with openbox),
// driven with xdotool through their real windows: the dealer's installation, its server and
// package, and the steps a user takes (log in, update, roll back), for the tests of the update on a
// desktop.
#include "exchange/PackageBuild.h"
#include "exchange/UpdatePackages.h"
#include "exchange/window/UploadAppUpdate.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/Shell.h"
#include "shell/ExchangeServer.h"
#include "shell/helpers.h"
#include "tests/exchange/PackageKeys.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/Desktop.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/ProcessFiles.h"
#include "tests/support/QueryValues.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <memory>

using namespace exchange;

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// A port nothing listens on, so that the login finds no Firebird server and opens the file.
int freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The ids of the running processes whose program file is one of files.
QList<qint64> processesOf(const QStringList& files) {
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
        exe.remove(QStringLiteral(" (deleted)"));
        if (files.contains(exe))
            found.append(pid);
    }
    return found;
}

// Ended, its files let go: no such process, or only its exit status is left.
bool processGone(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    const char state = close >= 0 && close + 2 < text.size() ? text.at(close + 2) : 'X';
    return state == 'Z' || state == 'X';
}

const QString LoginTitle = QStringLiteral("Запуск Orvenix");
const QString AuthTitle = QStringLiteral("Авторизація доступу");
const QString UpdateTitle = QStringLiteral("Оновлення програми");
const QString RollbackTitle = QStringLiteral("Відкотитися до попередньої версії");
const QString BoxTitle = QStringLiteral("Вихід");
// The tool button "Нове замовлення" in the main window.
const QPoint NewOrderButton(236, 43);
const QString WarningTitle = QStringLiteral("Попередження");
const QString ErrorTitle = QStringLiteral("Помилка");

// The supplier's package on the loopback server, the dealer's installation of the shipped program
// with the real updater beside it, and the desktop the dealer works on. The package's program is
// the shipped one told apart by its last bytes, so it has the shipped program's version, and so
// has the package: a newer package would leave the new program older than its database.
QString packageName() {
    return packageFileName(GetAppVersion());
}

class ProgramUpdateOnADesktop : public ::testing::Test {
protected:
    explicit ProgramUpdateOnADesktop(FtpTestServer::Options options = {}) : server(std::move(options)) {
        for (const char* kind : {"info", "currency", "update", "test"})
            server.makeFolder(kindFolder(QString::fromLatin1(kind)));
        keys = makeTestKeyPair(env.path(QStringLiteral("keys/supplier.pem")));
        win::writeRegistryString(PackagesKey, QStringLiteral("SigningKeyFile"), keys.privateKeyFile);
        win::writeRegistryString(PackagesKey, QStringLiteral("PublicKey"), keys.publicKeyText());
        oldProgram = contentOf(QStringLiteral(ORVENIX_SHIPPED_PROGRAM));
        // The new version's program: the shipped one, told apart by what follows its end.
        newProgram = oldProgram + QByteArray("\n1.0.0.2\n");
    }
    ~ProgramUpdateOnADesktop() override {
        // Whatever of the dealer's programs still runs (the updater starts them detached).
        for (const qint64 pid : processesOf({program(), updater()}))
            ::kill(pid_t(pid), SIGKILL);
        if (first.state() != QProcess::NotRunning)
            first.kill();
        first.waitForFinished(10000);
        win::setAppVersionOverride(QString());
    }

    void SetUp() override { desktop.programOutput = programOutput(); }
    // A test that failed says what the desktop shows now and what the programs wrote, and keeps a
    // picture of the screen and that output beside the test's output.
    void TearDown() override {
        if (HasFailure())
            std::cout << desktop.failureReport().toStdString() << std::flush;
    }

    // What the dealer's programs wrote to standard output and standard error, start after start.
    QString programOutput() const { return env.path(QStringLiteral("program-output.txt")); }

    QString dealerFolder() const { return env.path(QStringLiteral("dealer")); }
    QString program() const { return dealerFolder() + QStringLiteral("/orvenix"); }
    QString updater() const { return dealerFolder() + QStringLiteral("/updater"); }

    void publish() {
        DataModuleFixture supplier(FixtureRole::Supplier);
        for (const auto& [name, value] : {std::pair{"FTP server", server.address()},
                                          {"FTP user", server.user()},
                                          {"FTP password", server.password()}})
            execWithValues(dm->q4, QStringLiteral("UPDATE options SET optValue = :p0 WHERE optName = :p1"),
                           {value, QString::fromLatin1(name)});
        ASSERT_TRUE(writeFile(win::appFilePath(), newProgram));
        // The package ships the updater beside the supplier's program: the real one.
        ASSERT_TRUE(writeFile(QDir(win::appDir()).filePath(QStringLiteral("updater")),
                              contentOf(QStringLiteral(ORVENIX_UPDATER))));
        ASSERT_TRUE(writeFile(scriptFolder() + QStringLiteral("script.dat"),
                              "CREATE TABLE rollDesktop (a INTEGER);\nINSERT INTO rollDesktop VALUES (2);"));
        TfrmUploadAppUpdate upload;
        upload.btnOkClick();
        ASSERT_EQ(server.fileNames(kindFolder(QStringLiteral("update"))), QStringList{packageName()});
        win::deleteTree(backupFolder());
    }

    void installDealer() {
        dealer.exec({QStringLiteral("UPDATE options SET optValue = '%1' WHERE optName = 'FTP server'")
                         .arg(server.address()),
                     QStringLiteral("UPDATE options SET optValue = '%1' WHERE optName = 'FTP user'")
                         .arg(server.user()),
                     QStringLiteral("UPDATE options SET optValue = '%1' WHERE optName = 'FTP password'")
                         .arg(server.password()),
                     QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (999, 'dealer''s own')")});
        ASSERT_TRUE(QDir().mkpath(dealerFolder()));
        ASSERT_TRUE(writeFile(program(), oldProgram));
        ASSERT_TRUE(writeFile(updater(), contentOf(QStringLiteral(ORVENIX_UPDATER))));
        win::writeRegistryString(GeneralKey, QStringLiteral("dbPath"), dealer.path());
        win::writeRegistryString(GeneralKey, QStringLiteral("appPath"), program());
        win::writeRegistryString(GeneralKey, QStringLiteral("PortFB"), QString::number(freePort()));
        ASSERT_TRUE(QDir().mkpath(env.path(QStringLiteral("runtime"))));
        QFile::setPermissions(env.path(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Starts the dealer's program as the desktop's menu would, in the locale of this test's own
    // account or in the one named ("POSIX" for an account that has none).
    void startProgram(const QString& locale = QString()) {
        first.waitForFinished(5000); // a start before, ended by its kill
        startProgramAs(first, locale);
    }
    // The same start in a process of the caller's, a copy beside the one started first.
    void startProgramAs(QProcess& process, const QString& locale = QString()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!locale.isEmpty()) {
            for (const QString& name : environment.keys()) {
                if (name == QLatin1String("LANG") || name.startsWith(QLatin1String("LC_")))
                    environment.remove(name);
            }
            environment.insert(QStringLiteral("LC_ALL"), locale);
        }
        environment.insert(QStringLiteral("DISPLAY"), desktop.display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.registryUserDir());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), env.appDataDir());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.path(QStringLiteral("runtime")));
        process.setProcessEnvironment(environment);
        // Every program of the run writes into one file: the updater and the programs it starts
        // inherit it, and they outlive this process object.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(programOutput(), QIODevice::Append);
        process.start(program(), {});
        ASSERT_TRUE(process.waitForStarted());
    }

    // The login and the authorisation as the dealer's admin; returns the main window, shown.
    QString logIn() {
        const QString login = desktop.waitForWindow(LoginTitle);
        if (login.isEmpty())
            return {};
        desktop.keys(login, {QStringLiteral("Return")});
        const QString auth = desktop.waitForWindow(AuthTitle);
        if (auth.isEmpty())
            return {};
        desktop.click(auth, 200, 69); // the password box
        desktop.type(QStringLiteral("admin"));
        desktop.keys(auth, {QStringLiteral("Return")});
        const QString main = desktop.waitForWindow(QStringLiteral("Orvenix.*"));
        return main;
    }

    // The one process that runs the program file now, and that file's content.
    qint64 runningProgram() const {
        QElapsedTimer waited;
        waited.start();
        QList<qint64> running;
        while ((running = processesOf({program()})).size() != 1 && waited.elapsed() < 10000)
            QThread::msleep(100);
        return running.size() == 1 ? running.front() : -1;
    }

    qint64 countOf(const QString& sql) const {
        TIBDatabase db;
        TIBTransaction transaction;
        transaction.DefaultDatabase = &db;
        db.DefaultTransaction = &transaction;
        // The engine of a program just killed may still hold the file for a moment.
        for (int attempt = 0;; ++attempt) {
            try {
                dealer.connect(db);
                break;
            } catch (const EDatabaseError&) {
                if (attempt == 40)
                    throw;
                QThread::msleep(250);
            }
        }
        TIBQuery q(&db, &transaction);
        q.SQL.Add(sql);
        q.Open();
        const qint64 count = q.Fields(0).AsInteger();
        q.Close();
        return count;
    }
    qint64 tablesNamed(const QString& name) const {
        return countOf(
            QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = '%1'")
                .arg(name));
    }
    // Waits until the process has ended; false when it still runs after ms.
    static bool ends(qint64 pid, int ms) {
        QElapsedTimer waited;
        waited.start();
        while (!processGone(pid) && waited.elapsed() < ms)
            QThread::msleep(100);
        return processGone(pid);
    }
    // The dealer's program with the package waiting, logged in: its main window and the update
    // window the start-up check showed.
    void startWithThePackageWaiting(QString& main, QString& update) {
        publish();
        installDealer();
        startProgram();
        main = logIn();
        ASSERT_FALSE(main.isEmpty()) << desktop.titles();
        update = desktop.waitForWindow(UpdateTitle);
        ASSERT_FALSE(update.isEmpty()) << desktop.titles();
    }
    // The program starts again and comes up to its main window with nothing to say.
    void startsAgainQuietly() {
        startProgram();
        ASSERT_FALSE(logIn().isEmpty()) << "the next start reached the main window" << desktop.titles();
        QThread::msleep(2000);
        for (const QString& box : {BoxTitle, WarningTitle, ErrorTitle})
            EXPECT_FALSE(desktop.windowShown(box)) << desktop.titles();
    }
    // The rollback from the menu "Обробка даних" (the fifth), its window's OK, Yes to its question.
    void rollBack(const QString& main) {
        desktop.click(main, 20, 10); // "Файл"
        desktop.keys(main, {QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"),
                            QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Return")});
        const QString rollback = desktop.waitForWindow(RollbackTitle, 10000);
        ASSERT_FALSE(rollback.isEmpty()) << "the menu opened the rollback window" << desktop.titles();
        desktop.keys(rollback, {QStringLiteral("space")});
        const QString question = desktop.waitForWindow(BoxTitle, 10000);
        ASSERT_FALSE(question.isEmpty()) << desktop.titles();
        desktop.keys(question, {QStringLiteral("Return")});
    }
    // The rollback point an update run by 1.0.0.1 kept, and the new version that runs since.
    void makeRollbackPoint() {
        const QString point = backupFolder() + QStringLiteral("1.0.0.1/");
        ASSERT_TRUE(writeFile(point + QStringLiteral("orvenix"), oldProgram));
        ASSERT_TRUE(QFile::copy(dealer.path(), point + QFileInfo(dealer.path()).fileName()));
        ASSERT_TRUE(writeFile(program(), newProgram));
    }

    // Ends the running program as a kill would, and waits until it is gone.
    void endRunningProgram(qint64 pid) const {
        ::kill(pid_t(pid), SIGKILL);
        QElapsedTimer waited;
        waited.start();
        while (!processGone(pid) && waited.elapsed() < 10000)
            QThread::msleep(100);
        // The engine's hold on the file goes last.
        while (someProcessHolds(dealer.path()) && waited.elapsed() < 20000)
            QThread::msleep(100);
    }

    TestEnvironment env;
    FtpTestServer server;
    FixtureDatabase dealer{FixtureRole::Dealer};
    TestKeyPair keys;
    Desktop desktop;
    QProcess first; // the program as the dealer started it
    QByteArray oldProgram;
    QByteArray newProgram;
};

} // namespace
