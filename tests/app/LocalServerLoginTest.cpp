// The shipped program as a user starts it on a computer where a Firebird server runs on 127.0.0.1
// as its own account: the server the test command starts, from the installed package, whose
// SYSDBA password is not one of those in this installation's settings and whose account may not
// enter the user's folders. On an X display of the test's own, driven with xdotool through the
// real start-up and login: the demo in the user's folder opens to the authorisation, and a file
// that server holds ends the program with a box that says so and what to do.
#include "platform/db/IBDatabase.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "tests/support/Desktop.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <iostream>

using namespace Qt::StringLiterals;

namespace {

const QString LoginTitle = QStringLiteral("Запуск Orvenix");
const QString AuthTitle = QStringLiteral("Авторизація доступу");
const QString ErrorTitle = QStringLiteral("Помилка");

class ProgramBesideALocalServer : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_FIREBIRD_SERVER();
        ASSERT_TRUE(server::restoreFactoryPassword());
        ASSERT_TRUE(desktop.error().isEmpty()) << desktop.error().toStdString();
        desktop.programOutput = env.path(u"program-output.txt"_s);
        // The installation's settings know other passwords than the server's.
        for (const char* name : {"AdminPassword", "FactoryPassword"})
            win::writeRegistryString(ServerKey, QString::fromLatin1(name),
                                     u"not-the-servers-"_s + QLatin1String(name), win::RegistryScope::System);
        ASSERT_TRUE(QDir().mkpath(env.path(u"runtime"_s)));
        QFile::setPermissions(env.path(u"runtime"_s),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override {
        if (HasFailure())
            std::cout << desktop.failureReport().toStdString() << std::flush;
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    }

    // Starts the program as the desktop's menu would, with the database preselected, and presses
    // OK in its login window.
    bool startAndPressOk(const QString& database) {
        win::writeRegistryString(GeneralKey, u"dbPath"_s, database);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"FIREBIRD", "FIREBIRD_LOCK", "ISC_USER", "ISC_PASSWORD"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(u"DISPLAY"_s, desktop.display);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"XDG_CONFIG_HOME"_s, env.registryUserDir());
        environment.insert(u"XDG_CONFIG_DIRS"_s, env.registrySystemDir());
        environment.insert(u"XDG_DATA_HOME"_s, env.appDataDir());
        environment.insert(u"XDG_RUNTIME_DIR"_s, env.path(u"runtime"_s));
        environment.insert(u"TMPDIR"_s, env.tempDir());
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setStandardOutputFile(desktop.programOutput, QIODevice::Append);
        program.start(QStringLiteral(ORVENIX_SHIPPED_PROGRAM), {});
        if (!program.waitForStarted())
            return false;
        const QString login = desktop.waitForWindow(LoginTitle);
        if (login.isEmpty())
            return false;
        desktop.keys(login, {u"Return"_s});
        return true;
    }

    QString programOutput() const {
        QFile output(desktop.programOutput);
        return output.open(QIODevice::ReadOnly) ? QString::fromUtf8(output.readAll()) : QString();
    }

    TestEnvironment env;
    Desktop desktop;
    QProcess program;
};

TEST_F(ProgramBesideALocalServer, TheDemoInTheUsersFolderOpensToTheAuthorisation) {
    const FixtureDatabase demo;
    ASSERT_TRUE(startAndPressOk(demo.path())) << desktop.titles();
    EXPECT_FALSE(desktop.waitForWindow(AuthTitle, 30000).isEmpty()) << desktop.titles();
    EXPECT_FALSE(desktop.windowShown(ErrorTitle)) << desktop.titles();
    // The server's own words stay on standard error.
    EXPECT_TRUE(programOutput().contains(u"Your user name and password are not defined"_s))
        << programOutput().toStdString();
}

TEST_F(ProgramBesideALocalServer, AFileTheServerHoldsEndsWithABoxThatSaysSoAndWhatToDo) {
    const server::DatabaseCopy shared(FixtureDatabase::templatePath(FixtureRole::Supplier));
    ASSERT_TRUE(shared.ok()) << shared.error().toStdString();
    // Another user works on it through the server.
    TIBDatabase other;
    TIBTransaction otherTransaction;
    other.DefaultTransaction = &otherTransaction;
    otherTransaction.DefaultDatabase = &other;
    other.DatabaseName = shared.connectionString();
    other.Params = QStringList{u"user_name="_s + server::adminUser, u"password="_s + server::factoryPassword};
    ASSERT_NO_THROW(other.Open());

    ASSERT_TRUE(startAndPressOk(shared.path())) << desktop.titles();
    const QString box = desktop.waitForWindow(ErrorTitle, 30000);
    ASSERT_FALSE(box.isEmpty()) << desktop.titles();
    const QString shown = desktop.windows().join(u'\n');
    for (const QString& part :
         {u"Помилка 101. Немає доступу до бази даних База даних: "_s + shared.path(),
          u"Файл бази даних зараз тримає інша програма: сервер Firebird на цьому комп’ютері"_s,
          u"Впишіть в AdminPassword пароль SYSDBA цього сервера"_s,
          env.registrySystemDir() + u"/Orvenix/Server.conf"_s, u"або закрийте програму, яка тримає файл"_s})
        EXPECT_TRUE(shown.contains(part)) << part.toStdString() << desktop.titles();
    EXPECT_TRUE(programOutput().contains(u"Database already opened with engine instance"_s))
        << programOutput().toStdString();

    desktop.keys(box, {u"Return"_s});
    EXPECT_TRUE(program.waitForFinished(30000)) << desktop.titles();
    EXPECT_FALSE(desktop.windowShown(AuthTitle));
}

} // namespace
