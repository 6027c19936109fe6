// The login window without a Firebird server: connection strings, the file choice and what it
// remembers, the server credentials' settings, and the paths that end without a connection or go
// through the embedded engine when no server answers.
#include "shell/window/Login.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One row pairs what the user typed with the PortFB setting. An empty port means the setting is
// not written at all, and the port after the server's name in the expected text shows which rule
// applied.
struct ConnectionCase {
    const char* name;
    const char* path;
    const char* port;
    const char* expected;
};

// A local path goes to localhost and carries a port only when one is set. A network path is split:
// \\srv\d\db\base.fdb gives server srv, then the share d as a drive, so with no port set it
// becomes srv/3050:d:\db\base.fdb. A share already written as d: gets no second colon. The empty
// path still yields "localhost:", so callers have to check for emptiness themselves.
const ConnectionCase ConnectionCases[] = {
    {"local file, no port", "/srv/db/base.fdb", "", "localhost:/srv/db/base.fdb"},
    {"local file with port", "/srv/db/base.fdb", "3051", "localhost/3051:/srv/db/base.fdb"},
    {"drive path with port", "C:\\db\\base.fdb", "3051", "localhost/3051:C:\\db\\base.fdb"},
    {"network path gets 3050", "\\\\srv\\d\\db\\base.fdb", "", "srv/3050:d:\\db\\base.fdb"},
    {"network path with port", "\\\\srv\\d\\db\\base.fdb", "3051", "srv/3051:d:\\db\\base.fdb"},
    {"share written as drive", "\\\\srv\\d:\\db\\base.fdb", "", "srv/3050:d:\\db\\base.fdb"},
    {"network path naming localhost", "\\\\localhost\\c\\base.fdb", "", "localhost/3050:c:\\base.fdb"},
    {"file in the share's root", "\\\\srv\\e\\base.gdb", "", "srv/3050:e:\\base.gdb"},
    {"empty path", "", "", "localhost:"},
};

TEST(BuildConnectionString, FollowsThePathAndThePortSetting) {
    for (const ConnectionCase& c : ConnectionCases) {
        // A new environment for each row: a row without a port that follows one with 3051 must not
        // find the earlier value.
        TestEnvironment env;
        // The empty port leaves the value out, so these rows cover an absent setting and not one
        // that is present but empty.
        if (*c.port)
            WriteRegString(GeneralKey, QStringLiteral("PortFB"), QString::fromUtf8(c.port));
        EXPECT_EQ(buildConnectionString(QString::fromUtf8(c.path)), QString::fromUtf8(c.expected)) << c.name;
    }
}

// Reads the credentials twice: first with nothing but a per-user value in place, which must be
// ignored, then with values written in the System scope, which must win over the defaults.
TEST(ServerCredentials, ComeFromTheInstallationWideSettingsWithTheShippedDefaults) {
    TestEnvironment env;
    // A per-user value must not change what the whole installation uses.
    win::writeRegistryString(ServerKey, QStringLiteral("AdminPassword"), QStringLiteral("mine"));
    ServerCredentials shipped = readServerCredentials();
    EXPECT_EQ(shipped.adminUser, u"sysdba"_s);
    EXPECT_EQ(shipped.adminPassword, u"morvik83"_s);
    EXPECT_EQ(shipped.factoryPassword, u"tundrafog"_s);
    EXPECT_EQ(shipped.userPassword, u"vostrail"_s);

    const auto system = win::RegistryScope::System;
    win::writeRegistryString(ServerKey, QStringLiteral("AdminUser"), QStringLiteral("orvadmin"), system);
    // The name is written in lower case on purpose: the value must be found under AdminPassword
    // whatever its case.
    win::writeRegistryString(ServerKey, QStringLiteral("adminpassword"), QStringLiteral("a-1"), system);
    win::writeRegistryString(ServerKey, QStringLiteral("FactoryPassword"), QStringLiteral("f-2"), system);
    // An empty value counts as not set, so a blank line in the settings cannot turn the password
    // into an empty one.
    win::writeRegistryString(ServerKey, QStringLiteral("UserPassword"), QStringLiteral(""), system);
    const ServerCredentials configured = readServerCredentials();
    EXPECT_EQ(configured.adminUser, u"orvadmin"_s);
    EXPECT_EQ(configured.adminPassword, u"a-1"_s);
    EXPECT_EQ(configured.factoryPassword, u"f-2"_s);
    EXPECT_EQ(configured.userPassword, u"vostrail"_s) << "an empty value keeps the shipped one";
}

// A malformed value must raise an error that names it. Falling back to the default would hide the
// mistake and show up later as a refused password.
TEST(ServerCredentials, AValueThatIsNotOneTextIsAnErrorNotTheShippedDefault) {
    TestEnvironment env;
    // QFile::open creates the file but not its folders, so the folder has to be there first.
    QDir().mkpath(env.registrySystemDir() + u"/Orvenix"_s);
    QFile conf(env.registrySystemDir() + u"/Orvenix/Server.conf"_s);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Text));
    conf.write("[General]\nAdminPassword=pass,word\n"); // unquoted: a list of two
    // Closing flushes the text to disk before the settings are read back from the same path.
    conf.close();
    try {
        readServerCredentials();
        // Reached when nothing was thrown. FAIL returns from the test, and an exception of another
        // type passes the catch below and fails the test too.
        FAIL() << "no error";
    } catch (const win::ERegistryError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(u"\"AdminPassword\""_s)) << error.what();
    }
}

// A port on 127.0.0.1 where nothing listens, so the preparation sees no server.
QString closedPort() {
    // Listening without a port number lets the system pick a free one.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost));
    // The number has to be read before close(), after which the server reports port 0. Closing
    // then frees the port, so a connection to it is refused at once.
    const quint16 port = probe.serverPort();
    probe.close();
    return QString::number(port);
}

QString closedServerAddress() {
    return QStringLiteral("127.0.0.1/") + closedPort();
}

// Something on a free port of 127.0.0.1 that hangs up on every caller and counts them.
class HangingUpListener {
public:
    // Sets up the socket in full before the thread starts, so the loop never sees an unfinished
    // one. A failure at any step throws, and the test ends there instead of counting calls on
    // nothing.
    HangingUpListener() {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zero-filled, so the port is 0 and bind picks a free one. getsockname then writes the
        // chosen port back into the same structure.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The order matters and the chain stops at the first failure: bind needs a socket, listen
        // needs the bound address, and getsockname can tell the port only after bind.
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_socket, 8) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no listening socket for the test");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd ready{m_socket, POLLIN, 0};
                // Waits at most 20 ms at a time. A plain accept would block until someone calls,
                // and the destructor's join would then hang when no caller comes.
                if (::poll(&ready, 1, 20) <= 0)
                    continue;
                const int caller = ::accept(m_socket, nullptr, nullptr);
                if (caller >= 0) {
                    // Counted before the hang-up, so a client that has noticed the closed
                    // connection is already in calls().
                    ++m_calls;
                    ::close(caller);
                }
            }
        });
    }
    // Stop, join, close, in that order. The thread uses the socket until join returns, and a
    // descriptor closed earlier could be reused for something else while the loop still polls it.
    ~HangingUpListener() {
        m_stop = true;
        m_thread.join();
        ::close(m_socket);
    }
    // The running thread holds this object's address and the destructor closes its socket, so
    // there must be just one owner.
    HangingUpListener(const HangingUpListener&) = delete;
    HangingUpListener& operator=(const HangingUpListener&) = delete;

    // In host byte order, ready to be written as text into PortFB.
    quint16 port() const { return m_port; }
    int calls() const { return m_calls; }

private:
    int m_socket = -1;
    quint16 m_port = 0;
    // Atomic, as is the counter, because the test's thread and the listener's thread use them at
    // the same time without a lock.
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_calls{0};
    std::thread m_thread;
};

// Lends the login code a data module of the test's own through the global dm, so the tests can
// look at the connection the window opened. Member order matters: env is built before module and
// destroyed after it, so the module lives wholly inside the test environment.
class LoginWindow : public ::testing::Test {
protected:
    void SetUp() override { dm = &module; }
    // Runs before the members are destroyed, so dm is never left pointing at a dead module.
    void TearDown() override { dm = nullptr; }

    // A login window whose preparation finds no server on this computer.
    std::unique_ptr<TfrmLogin> windowWithoutServer() {
        auto form = std::make_unique<TfrmLogin>();
        form->IBSecurityServiceFB.ServerName = closedServerAddress();
        return form;
    }

    TestEnvironment env;
    Tdm module;
};

TEST_F(LoginWindow, ShowsTheRememberedPathUnderTheGivenNames) {
    // Written before the window is built, because the constructor is what fills the path field.
    WriteRegString(GeneralKey, QStringLiteral("dbPath"), QStringLiteral("/data/orvenix.fdb"));
    TfrmLogin form;
    EXPECT_EQ(form.windowTitle(), u"Запуск Orvenix"_s);
    EXPECT_EQ(form.size(), QSize(420, 135));
    // Equal limits mean the window cannot be resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.findChild<QLabel*>(u"lblSource"_s)->text(), u"База даних:"_s);
    EXPECT_EQ(form.findChild<QLineEdit*>(u"mmSource"_s)->text(), u"/data/orvenix.fdb"_s);
    EXPECT_EQ(form.findChild<QPushButton*>(u"btnSource"_s)->text(), u"..."_s);
    EXPECT_NE(form.findChild<QPushButton*>(u"bbOK"_s), nullptr);
    EXPECT_EQ(form.IBSecurityServiceFB.ServerName, u"127.0.0.1"_s);
}

// Follows one window through three file dialogs and one OK. What is remembered may change only
// through an accepted choice: neither a cancelled dialog nor a typed path may touch dbPath.
TEST_F(LoginWindow, OnlyAChosenFileIsRememberedWithTheProgramsPath) {
    TfrmLogin form;
    env.dialogs().answerPath(QString()); // cancelled: nothing changes
    form.btnSourceClick();
    EXPECT_TRUE(form.mmSource->text().isEmpty());
    EXPECT_TRUE(ReadRegString(GeneralKey, u"dbPath"_s).isEmpty());

    const QString chosen = env.path(u"bases/first.fdb"_s);
    env.dialogs().answerPath(chosen);
    form.btnSourceClick();
    EXPECT_EQ(form.mmSource->text(), chosen);
    EXPECT_EQ(ReadRegString(GeneralKey, u"dbPath"_s), chosen);
    EXPECT_EQ(ReadRegString(GeneralKey, u"appPath"_s), win::appFilePath());

    // A typed path is used for this run only.
    form.mmSource->setText(QStringLiteral("/typed/other.fdb"));
    // The typed path leads to no database, so OK ends in an error box; this is the answer waiting
    // for it.
    env.dialogs().answer(win::mbOK);
    form.IBSecurityServiceFB.ServerName = closedServerAddress();
    form.bbOKClick();
    EXPECT_EQ(ReadRegString(GeneralKey, u"dbPath"_s), chosen);

    env.dialogs().answerPath(QString());
    form.btnSourceClick();
    // Cancelled, chosen, cancelled: three requests. An assertion and not an expectation, since
    // entries 0 and 2 are read below.
    ASSERT_EQ(env.dialogs().fileDialogs().size(), 3);
    const win::FileDialogRequest& firstDialog = env.dialogs().fileDialogs()[0];
    EXPECT_EQ(firstDialog.kind, win::FileDialogKind::OpenFile);
    EXPECT_EQ(firstDialog.filter, u"Interbase (*.gdb *.fdb)"_s);
    EXPECT_EQ(QDir(firstDialog.folder), QDir(win::appDir())) << "the program's folder at first";
    // The field was set to /typed/other.fdb in between, yet the dialog starts in bases, so the
    // folder comes from the remembered choice.
    EXPECT_EQ(QDir(env.dialogs().fileDialogs()[2].folder), QDir(env.path(u"bases"_s)))
        << "then the folder of the file chosen last";
}

// One way for OK to end without a connection. With an empty told the box must hold the message and
// nothing more; otherwise its second line must name the path exactly as given.
struct EndCase {
    const char* name;
    QString path;
    const char* message; // the box's first line
    QStringList told;    // what else it says, after a line naming the database
};

TEST_F(LoginWindow, EndsWithTheMessageWhenThereIsNoPathOrNoDatabase) {
    // Nothing answers on the connection's port either.
    const QString port = closedPort();
    // Keeps the network case away from a real server that might listen on the default port, and
    // makes the port in the expected text known.
    WriteRegString(GeneralKey, QStringLiteral("PortFB"), port);
    const QString notADatabase = env.path(u"notes.fdb"_s);
    QFile notes(notADatabase);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // 27 bytes 200 times, 5400 in all: the file can be read and is not empty, so it must be turned
    // down for its content.
    notes.write(QByteArray("not a database, only notes\n").repeated(200));
    // The login opens the file by its path, so the text has to be on disk by then.
    notes.close();
    const EndCase cases[] = {
        {"empty path", QString(), "Ви не вибрали шлях до бази даних!", {}},
        {"blanks only", QStringLiteral("   "), "Ви не вибрали шлях до бази даних!", {}},
        {"missing file",
         env.path(u"missing/none.fdb"_s),
         "Помилка 104. Немає доступу до бази даних!",
         {u"Файла за цим шляхом немає."_s, u"виберіть файл бази даних кнопкою «...»"_s}},
        {"a file that is no database",
         notADatabase,
         "Помилка 104. Немає доступу до бази даних!",
         {u"Цей файл не є базою даних Firebird"_s, u"виберіть файл бази даних кнопкою «...»"_s}},
        {"a server that does not answer",
         QStringLiteral("\\\\127.0.0.1\\d\\orvenix\\base.fdb"),
         "Помилка 104. Немає доступу до бази даних!",
         {u"Сервер бази даних 127.0.0.1 не відповідає на порту "_s + port + u"."_s,
          u"Перевірте, що на ньому запущено сервер Firebird"_s}},
    };
    for (const EndCase& c : cases) {
        // The list of boxes grows over all the cases, so each case compares with the count it
        // started from.
        const qsizetype shownBefore = env.dialogs().messages().size();
        auto form = windowWithoutServer();
        form->mmSource->setText(c.path);
        form->bbOKClick();
        EXPECT_EQ(form->result(), QDialog::Rejected) << c.name;
        EXPECT_FALSE(dm->db.Connected()) << c.name;
        // Stops here if no box came: last() would otherwise return the box of the case before and
        // could pass on it.
        ASSERT_EQ(env.dialogs().messages().size(), shownBefore + 1) << c.name;
        const QString told = env.dialogs().messages().last().text;
        EXPECT_EQ(told.section(u'\n', 0, 0), QString::fromUtf8(c.message)) << c.name;
        // The two forms of the box: for a path that is empty or all blanks there is no database to
        // name, so the whole text must equal the message.
        if (c.told.isEmpty())
            EXPECT_EQ(told, QString::fromUtf8(c.message)) << c.name;
        else
            EXPECT_EQ(told.section(u'\n', 1, 1), u"База даних: "_s + c.path) << c.name;
        for (const QString& part : c.told)
            EXPECT_TRUE(told.contains(part)) << c.name << ": " << part.toStdString() << "\n"
                                             << told.toStdString();
        EXPECT_EQ(env.dialogs().messages().last().icon, win::MsgIcon::Error) << c.name;
    }
}

// Spoils one settings file at a time between opening the window and pressing OK. The failure must
// come as one box that names the file and tells how to mend it, not as an exception out of the
// click handler.
TEST_F(LoginWindow, SettingsThatCannotBeReadOnOkAreShownAndEndWithoutAConnection) {
    // A database that does open, so that the unreadable settings are the sole reason for the
    // refusal.
    const FixtureDatabase fixture;
    const QString userFile = env.registryUserDir() + u"/Orvenix/General.conf"_s;
    const QString serverFile = env.registrySystemDir() + u"/Orvenix/Server.conf"_s;
    // Returns false when the file cannot be opened or is written short, so a case that was not
    // really spoilt stops at the assertion below instead of giving a misleading result.
    const auto writeServerFile = [&serverFile](const QByteArray& content) {
        QDir().mkpath(QFileInfo(serverFile).path());
        QFile file(serverFile);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    };
    const struct {
        const char* name;
        // Called after the window exists, and true when the damage was done.
        std::function<bool()> spoil;
        QString file;
        // Empty for the user's file, whose box starts straight with the reason. The server's file
        // is read while preparing the server, so that box starts with error 101 and the database's
        // path.
        QString firstLines; // what the box begins with
    } cases[] = {
        // The per-user file (where PortFB lives) turns into something no one can read as a file.
        {"the user's settings", [&userFile] { return QDir().mkpath(userFile); }, userFile, QString()},
        {"the installation's server settings",
         [&] { return writeServerFile("[General]\nAdminPassword=a,b\n"); }, serverFile,
         u"Помилка 101. Немає доступу до бази даних\nБаза даних: "_s + fixture.path() + u"\n\n"_s},
    };
    for (const auto& c : cases) {
        // Built while the settings are still readable, because the constructor reads the
        // remembered path from the user's file. Spoiling first would test the constructor and not
        // OK.
        auto form = windowWithoutServer();
        form->mmSource->setText(fixture.path());
        ASSERT_TRUE(c.spoil()) << c.name;
        const qsizetype shownBefore = env.dialogs().messages().size();
        EXPECT_NO_THROW(form->bbOKClick()) << c.name;
        // Takes away the folder that stands in for the user's file, or the next case would meet
        // that damage as well. For the second case there is no such folder and the result does not
        // matter.
        QDir().rmdir(userFile);
        EXPECT_EQ(form->result(), QDialog::Rejected) << c.name;
        EXPECT_FALSE(dm->db.Connected()) << c.name;
        ASSERT_EQ(env.dialogs().messages().size(), shownBefore + 1) << c.name;
        EXPECT_EQ(env.dialogs().messages().last().icon, win::MsgIcon::Error) << c.name;
        const QString told = env.dialogs().messages().last().text;
        EXPECT_TRUE(
            told.startsWith(c.firstLines + u"Orvenix не може прочитати файл налаштувань "_s + c.file +
                            u": це не файл, ваш обліковий запис не має права читати його або значення в "
                            "ньому записано з помилкою."_s))
            << c.name << "\n"
            << told.toStdString();
        EXPECT_TRUE(
            told.endsWith(u"\n\nВиправте файл (значення з «,» або «;» пишіть у подвійних лапках) або дайте "
                          "вашому обліковому запису право читати його і запустіть Orvenix знову."_s))
            << c.name << "\n"
            << told.toStdString();
    }
}

// Tells the two quiet outcomes apart with the same window, which reads the path anew at each call.
// A database on srv is no business of this computer's server, so it is skipped; a local path needs
// the server and finds none. Neither shows a box, since the preparation reports by its result.
TEST_F(LoginWindow, PreparationSkipsADatabaseOnAnotherServerAndNoticesAMissingLocalServer) {
    auto form = windowWithoutServer();
    form->mmSource->setText(QStringLiteral("\\\\srv\\d\\db\\base.fdb"));
    EXPECT_EQ(form->prepareLocalServer(), PrepareResult::Skipped);
    form->mmSource->setText(QStringLiteral("/srv/db/base.fdb"));
    EXPECT_EQ(form->prepareLocalServer(), PrepareResult::NoServer);
    EXPECT_TRUE(env.dialogs().messages().isEmpty());
}

// With PortFB set, the search for the local server must go to that port, as the connection itself
// will. The listener speaks no Firebird protocol, so the proof is that it was called, not that the
// preparation succeeded.
TEST_F(LoginWindow, PreparationLooksForTheServerOnThePortOfTheConnection) {
    const HangingUpListener server;
    WriteRegString(GeneralKey, QStringLiteral("PortFB"), QString::number(server.port()));
    // Built directly and not by windowWithoutServer(), whose server name already holds a port and
    // would hide the one from the setting.
    TfrmLogin form;
    form.mmSource->setText(QStringLiteral("/srv/db/base.fdb"));
    EXPECT_NE(form.prepareLocalServer(), PrepareResult::Ok) << "it hangs up at once";
    // At least one, because a client may try again after the hang-up.
    EXPECT_GE(server.calls(), 1) << "the probe went to another port";
    // The port serves the probe but must not stay behind in the service's server name.
    EXPECT_EQ(form.IBSecurityServiceFB.ServerName, u"127.0.0.1"_s);
}

// With no server answering, OK must fall back to the embedded engine, and the configured password
// must still reach the connection's parameters.
TEST_F(LoginWindow, OpensALocalFileThroughTheEmbeddedEngineWhenNoServerAnswers) {
    const FixtureDatabase fixture;
    win::writeRegistryString(ServerKey, QStringLiteral("AdminPassword"), QStringLiteral("set-here"),
                             win::RegistryScope::System);
    auto form = windowWithoutServer();
    form->mmSource->setText(fixture.path());
    form->bbOKClick();
    EXPECT_TRUE(env.dialogs().messages().isEmpty());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    ASSERT_TRUE(dm->db.Connected());
    EXPECT_EQ(dm->db.DatabaseName, fixture.path()) << "the plain path, not localhost:";
    // The user name is the shipped default and the password the one set above. The whole list is
    // compared, so an added, dropped or reordered parameter fails here.
    EXPECT_EQ(dm->db.Params,
              (QStringList{u"user_name=sysdba"_s, u"PASSWORD=set-here"_s, u"lc_ctype=WIN1251"_s}));
    dm->q1.SQL.Clear();
    dm->q1.SQL.Add(QStringLiteral("select count(*) from users"));
    // Reading a table shows that the attachment works, beyond the Connected flag.
    EXPECT_NO_THROW(dm->q1.Open());
}

// Drives the modal window that showLogin opens: no server, the given path, then OK or the
// window's close icon.
void answerNextLoginWindow(const QString& path, bool pressOk) {
    // Must be set up before showLogin, which does not return until the window closes. The zero
    // timer fires inside the window's own event loop, when it is already the active modal window.
    // The arguments are captured by value because this function has returned by then.
    QTimer::singleShot(0, [path, pressOk] {
        auto* form = qobject_cast<TfrmLogin*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        form->IBSecurityServiceFB.ServerName = closedServerAddress();
        form->mmSource->setText(path);
        if (pressOk)
            form->bbOK->click();
        else
            form->close();
    });
}

// The successful case comes last because it leaves the connection open, and the cases before it
// depend on a closed one.
TEST_F(LoginWindow, ShowLoginIsTrueOnlyForOkWithAnOpenConnection) {
    const FixtureDatabase fixture;
    // The path given here would open, so a false result can come only from the way the window was
    // closed.
    answerNextLoginWindow(fixture.path(), false);
    EXPECT_FALSE(showLogin()) << "closed with its close icon";
    EXPECT_FALSE(dm->db.Connected());

    answerNextLoginWindow(env.path(u"none.fdb"_s), true);
    EXPECT_FALSE(showLogin()) << "error 104";

    answerNextLoginWindow(fixture.path(), true);
    EXPECT_TRUE(showLogin());
    EXPECT_TRUE(dm->db.Connected());
}

// The client library reads the embedded engine's lock folder once, at its first call. The login
// is that first call in the program (its probe for a local server, then the embedded engine), so
// it runs here in a process of its own, with nothing set beforehand.
TEST(LoginFirstCall, EmbeddedEngineKeepsItsLockFilesInTheUsersFolderNotTheServers) {
    const FixtureDatabase fixture;
    QTemporaryDir temp;
    // Qt and the login take the temporary folder from TMPDIR, and it has to exist for them to
    // create anything in it.
    ASSERT_TRUE(QDir().mkpath(temp.filePath(u"tmp"_s)));
    const QString preset = temp.filePath(u"preset-lock"_s);
    ASSERT_TRUE(QDir().mkpath(preset));
    struct Case {
        const char* name;
        QString presetLock;
        QString expected;
    };
    // With nothing set, the folder is the user's own: for user id 1000 it ends in
    // tmp/orvenix-1000/firebird-lock. A folder given through FIREBIRD_LOCK must be left as it is.
    const Case cases[] = {
        {"nothing set beforehand", QString(),
         temp.filePath(QStringLiteral("tmp/orvenix-%1/firebird-lock").arg(::getuid()))},
        {"a folder set from outside is kept", preset, preset},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"TMPDIR"_s, temp.filePath(u"tmp"_s));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        // Anything inherited from the developer's shell would change what is tested: a lock
        // folder, default credentials or another Firebird root.
        for (const char* name : {"FIREBIRD_LOCK", "ISC_USER", "ISC_PASSWORD", "FIREBIRD"})
            environment.remove(QString::fromUtf8(name));
        if (!c.presetLock.isEmpty())
            environment.insert(u"FIREBIRD_LOCK"_s, c.presetLock);
        QProcess login;
        login.setProcessEnvironment(environment);
        // The arguments are the database, a port without a server, and a settings folder named
        // after the case, so the second run does not start with the settings of the first. They go
        // as a list without a shell, so blanks in the name do no harm.
        login.start(QStringLiteral(ORVENIX_FIRST_CALL_LOGIN),
                    {fixture.path(), closedPort(),
                     temp.filePath(QStringLiteral("settings-") + QString::fromUtf8(c.name))});
        ASSERT_TRUE(login.waitForFinished(60000)) << c.name;
        const QString output = QString::fromLocal8Bit(login.readAllStandardOutput());
        EXPECT_EQ(login.exitCode(), 0) << c.name << "\n"
                                       << output.toStdString() << login.readAllStandardError().toStdString();

        QString lockFolder;
        QStringList mapped;
        // The helper prints a key, a tab and a value per line. "mapped" may come many times, one
        // for each file, while "lock-folder" holds a single path.
        for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
            const QString value = line.section(u'\t', 1);
            if (line.startsWith(u"lock-folder\t"_s))
                lockFolder = value;
            else if (line.startsWith(u"mapped\t"_s))
                mapped.append(value);
        }
        EXPECT_EQ(lockFolder, c.expected) << c.name;
        // The slash is added before comparing, so a neighbour such as firebird-lock2 does not
        // count as inside firebird-lock.
        const auto inside = [&mapped](const QString& folder) {
            return std::any_of(mapped.begin(), mapped.end(),
                               [&folder](const QString& file) { return file.startsWith(folder + u'/'); });
        };
        // The files the process really has mapped must lie there: the reported folder alone would
        // not show that the engine used it.
        EXPECT_TRUE(inside(c.expected)) << c.name << ": " << mapped.join(u", "_s).toStdString();
        EXPECT_FALSE(inside(u"/tmp/firebird"_s)) << c.name << ": " << mapped.join(u", "_s).toStdString();
    }
}

// A file the user's account may not read and write, in a folder it may not enter or only to read:
// the box says so, names the account, and nothing opens. Run as another account where the test is
// root, whom no file's rights stop.
TEST(LoginFirstCall, AFileTheAccountMayNotOpenIsToldWithItsRights) {
    const passwd* self = ::getpwuid(::geteuid());
    ASSERT_NE(self, nullptr);
    // The name the box is expected to give; replaced by nobody when the test runs as root.
    QString account = QString::fromLocal8Bit(self->pw_name);
    // A copy the other account may run wherever the build lies (root's home lets no one in).
    QTemporaryDir programFolder;
    const QString helper = programFolder.filePath(u"orvenix_first_call_login"_s);
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVENIX_FIRST_CALL_LOGIN), helper));
    const QFileDevice::Permissions anyoneRuns = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther;
    // A QTemporaryDir is open to its owner alone, so another account could not reach the copy
    // without this.
    ASSERT_TRUE(QFile::setPermissions(programFolder.path(), anyoneRuns));
    ASSERT_TRUE(QFile::setPermissions(helper, anyoneRuns));
    // The sanitizers' suppressions too, which a sanitized helper reads at its start.
    QStringList sanitizerOptions;
    for (const auto& [variable, file] : {std::pair{"ASAN_OPTIONS", "AddressSuppressions.txt"},
                                         std::pair{"LSAN_OPTIONS", "LeakSuppressions.txt"}}) {
        const QString copy = programFolder.filePath(QString::fromLatin1(file));
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(ORVENIX_SOURCE_DIR "/tests/support/") + QString::fromLatin1(file), copy));
        ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        // Options already set are kept and the new one is added after a colon: detect_leaks=1
        // becomes detect_leaks=1:suppressions= and the path of the copy. With none set there is no
        // leading colon.
        QString options = qEnvironmentVariable(variable);
        sanitizerOptions << QString::fromLatin1(variable) + u'=' + options +
                                (options.isEmpty() ? u""_s : u":"_s) + u"suppressions="_s + copy;
    }
    QStringList command{helper};
    const bool root = ::getuid() == 0;
    if (root) {
        if (QStandardPaths::findExecutable(u"runuser"_s).isEmpty())
            GTEST_SKIP() << "no runuser to drop root's rights";
        account = u"nobody"_s;
        // Gives runuser -u nobody -- helper; the double dash ends runuser's own options.
        command = QStringList{u"runuser"_s, u"-u"_s, account, u"--"_s} + command;
    }
    // QProcess takes the program apart from its arguments. What stays in command is empty for a
    // plain user, and the rest of the runuser call for root.
    const QString program = command.takeFirst();
    using Mode = QFileDevice::Permissions;
    const Mode everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const Mode ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const Mode readable = QFileDevice::ReadOwner | QFileDevice::ReadOther;
    struct Case {
        const char* name;
        Mode folder; // for the test's own account, which the program runs as when it is no root
        Mode file;
    };
    // The rights depend on who runs the program. Under root the files belong to root and the
    // program is nobody, so the bits for others decide, and owner-only rights shut it out.
    // Otherwise the program is the owner itself, for whom the system looks at the owner's bits
    // alone: ExeOther without them leaves it no way in.
    const Case cases[] = {
        {"a folder it may not enter", root ? ownerOnly : Mode(QFileDevice::ExeOther),
         QFileDevice::ReadOwner | QFileDevice::WriteOwner},
        {"a file it may only read", ownerOnly | QFileDevice::ReadOther | QFileDevice::ExeOther,
         root ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther : readable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FixtureDatabase fixture;
        QTemporaryDir temp;
        // The helper, maybe as another account, writes its settings and lock files here.
        ASSERT_TRUE(QFile::setPermissions(temp.path(), everyone));
        // The file before its folder: once the folder is closed, its owner cannot reach the file
        // to change its rights either.
        ASSERT_TRUE(QFile::setPermissions(fixture.path(), c.file));
        ASSERT_TRUE(QFile::setPermissions(fixture.folder(), c.folder));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"TMPDIR"_s, temp.path());
        environment.insert(u"HOME"_s, temp.path());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.remove(u"FIREBIRD_LOCK"_s);
        // Splits at the first equals sign only. The value has more of them, as in
        // ASAN_OPTIONS=suppressions=/x, where the name is ASAN_OPTIONS and the rest stays whole.
        for (const QString& option : sanitizerOptions)
            environment.insert(option.section(u'=', 0, 0), option.section(u'=', 1));
        QProcess login;
        login.setProcessEnvironment(environment);
        // The test's own working folder may be closed to the other account.
        login.setWorkingDirectory(temp.path());
        login.start(program,
                    command + QStringList{fixture.path(), closedPort(), temp.filePath(u"settings"_s)});
        ASSERT_TRUE(login.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(login.readAllStandardOutput());
        // Undone in reverse order, the folder first so that the file can be reached, and ahead of
        // the checks, so that the fixture can be removed whatever they find.
        QFile::setPermissions(fixture.folder(), ownerOnly);
        QFile::setPermissions(fixture.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(login.exitCode(), 1) << output.toStdString() << login.readAllStandardError().toStdString();
        // An exit code of 1 could also come from a launch that failed; this first line shows that
        // the login itself ran.
        EXPECT_TRUE(output.startsWith(u"lock-folder\t"_s)) << "the login ran: " << output.toStdString();
        // Takes all that follows the key to the end of the output, since the box's text spans
        // several lines.
        const QString told = output.section(u"message\t"_s, 1);
        EXPECT_TRUE(told.startsWith(u"Помилка 104. Немає доступу до бази даних!\nБаза даних: "_s +
                                    fixture.path() + u'\n'))
            << output.toStdString();
        EXPECT_TRUE(
            told.contains(u"Ваш обліковий запис "_s + account +
                          u" не має права читати й змінювати цей файл або входити в теку, де він лежить."_s))
            << output.toStdString();
        EXPECT_TRUE(told.contains(u"Дайте йому ці права і запустіть Orvenix знову."_s))
            << output.toStdString();
    }
}

} // namespace
