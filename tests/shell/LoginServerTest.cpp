// The login's local server preparation against the real Firebird server on 127.0.0.1, whose
// administrator starts with the factory password. Every test puts the server back as it found it:
// the factory password, and no "USER" or test account that was not there before.
#include "platform/win/Registry.h"
#include "shell/dmProg.h"
#include "shell/window/Login.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString DatabaseUser = QStringLiteral("USER");

void setServerSetting(const QString& valueName, const QString& value) {
    win::writeRegistryString(ServerKey, valueName, value, win::RegistryScope::System);
}

bool canAttach(const QString& userName, const QString& password) {
    TIBSecurityService service;
    service.Params = QStringList{u"user_name="_s + userName, u"password="_s + password};
    try {
        service.Attach();
    } catch (const EDatabaseError&) {
        return false;
    }
    service.Detach();
    return true;
}

class LocalServerPreparation : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_FIREBIRD_SERVER();
        ASSERT_TRUE(server::restoreFactoryPassword());
        m_userExisted = users().contains(DatabaseUser);
        m_ready = true;
        dm = &module;
        form = std::make_unique<TfrmLogin>();
        form->mmSource->setText(QStringLiteral("/srv/orvenix/base.fdb"));
    }

    void TearDown() override {
        form.reset();
        dm = nullptr;
        module.db.Close();
        if (!m_ready)
            return;
        EXPECT_TRUE(server::restoreFactoryPassword());
        if (!m_userExisted && users().contains(DatabaseUser)) {
            EXPECT_TRUE(server::deleteUser(DatabaseUser));
        }
        for (const QString& user : m_addedUsers) {
            EXPECT_TRUE(server::deleteUser(user));
        }
    }

    // An administrator's attachment with whichever of the two known passwords the server has.
    static void attachAsAdministrator(TIBSecurityService& service) {
        try {
            service.Params =
                QStringList{u"user_name="_s + server::adminUser, u"password="_s + server::factoryPassword};
            service.Attach();
        } catch (const EDatabaseError&) {
            service.Params =
                QStringList{u"user_name="_s + server::adminUser, u"password="_s + server::programPassword};
            service.Attach();
        }
    }

    static QStringList users() {
        TIBSecurityService service;
        attachAsAdministrator(service);
        QStringList names = service.DisplayUsers();
        service.Detach();
        return names;
    }

    void addUser(const QString& userName, const QString& password) {
        TIBSecurityService service;
        attachAsAdministrator(service);
        service.AddUser(userName, password);
        service.Detach();
        if (userName != DatabaseUser)
            m_addedUsers.append(userName);
    }

    TestEnvironment env;
    Tdm module;
    std::unique_ptr<TfrmLogin> form;

private:
    bool m_ready = false;
    bool m_userExisted = false;
    QStringList m_addedUsers;
};

TEST_F(LocalServerPreparation, FirstRunSetsTheAdministratorPasswordAndAddsUserLaterRunsLeaveThem) {
    EXPECT_EQ(form->prepareLocalServer(), PrepareResult::Ok);
    EXPECT_TRUE(canAttach(server::adminUser, server::programPassword));
    EXPECT_FALSE(canAttach(server::adminUser, server::factoryPassword));
    EXPECT_TRUE(users().contains(DatabaseUser));
    EXPECT_TRUE(canAttach(DatabaseUser, QStringLiteral("vostrail")));

    // A later run attaches at the first try: the factory password is no longer needed.
    setServerSetting(QStringLiteral("FactoryPassword"), QStringLiteral("not-the-factory-one"));
    EXPECT_EQ(form->prepareLocalServer(), PrepareResult::Ok);
    EXPECT_TRUE(canAttach(server::adminUser, server::programPassword));
}

TEST_F(LocalServerPreparation, AnExistingUserKeepsItsPassword) {
    if (users().contains(DatabaseUser))
        GTEST_SKIP() << "\"USER\" is already on the server with a password this test does not know";
    addUser(DatabaseUser, QStringLiteral("kept-1"));
    EXPECT_EQ(form->prepareLocalServer(), PrepareResult::Ok);
    EXPECT_TRUE(canAttach(DatabaseUser, QStringLiteral("kept-1")));
    EXPECT_FALSE(canAttach(DatabaseUser, QStringLiteral("vostrail")));
}

struct FailureCase {
    const char* name;
    const char* path;
    const char* adminUser; // empty: the shipped "sysdba"
    const char* adminPassword;
    const char* factoryPassword;
    const char* message;
    const char* told; // what the box says of the reason
};

// Test accounts that are no administrators: with one of them as the configured account the
// server refuses to set the administrator's password (102) or to add a user (103).
const QString Plain102 = QStringLiteral("ORVLOGIN102");
const QString Plain102Password = QStringLiteral("plain-102");
const QString Plain103 = QStringLiteral("ORVLOGIN103");

// A database named with this computer as its server (a network path) goes to the server only;
// every refusal names the database and says why.
TEST_F(LocalServerPreparation, RefusalsEndWithTheirErrorNumberAndChangeNothing) {
    addUser(Plain102, Plain102Password);
    addUser(Plain103, server::programPassword);
    const FailureCase cases[] = {
        {"both passwords refused", "\\\\localhost\\c\\orvenix\\base.fdb", "", "wrong-1", "wrong-2",
         "Помилка 101. Немає доступу до бази даних",
         "не прийняв жодного з паролів, з якими Orvenix входить до нього як SYSDBA (AdminPassword і "
         "FactoryPassword у файлі "},
        {"password cannot be set", "/srv/orvenix/base.fdb", "orvlogin102", "", "plain-102",
         "Помилка 102. Немає доступу до бази даних",
         "прийняв пароль FactoryPassword, але не дав змінити пароль ORVLOGIN102 на AdminPassword"},
        {"user cannot be added", "/srv/orvenix/base.fdb", "orvlogin103", "", "",
         "Помилка 103. Немає доступу до бази даних",
         "не дав обліковому запису ORVLOGIN103 (AdminUser у файлі "},
    };
    for (const FailureCase& c : cases) {
        setServerSetting(QStringLiteral("AdminUser"), QString::fromUtf8(c.adminUser));
        setServerSetting(QStringLiteral("AdminPassword"), QString::fromUtf8(c.adminPassword));
        setServerSetting(QStringLiteral("FactoryPassword"), QString::fromUtf8(c.factoryPassword));
        const qsizetype shownBefore = env.dialogs().messages().size();
        TfrmLogin window;
        window.mmSource->setText(QString::fromUtf8(c.path));
        window.bbOKClick();
        EXPECT_EQ(window.result(), QDialog::Rejected) << c.name;
        EXPECT_FALSE(dm->db.Connected()) << c.name << ": no embedded fallback";
        ASSERT_EQ(env.dialogs().messages().size(), shownBefore + 1) << c.name;
        const QString told = env.dialogs().messages().last().text;
        EXPECT_EQ(told.section(u'\n', 0, 0), QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(told.section(u'\n', 1, 1), u"База даних: "_s + QString::fromUtf8(c.path)) << c.name;
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << c.name << "\n" << told.toStdString();

        EXPECT_TRUE(canAttach(server::adminUser, server::factoryPassword)) << c.name;
    }
    EXPECT_TRUE(canAttach(Plain102, Plain102Password));
}

// Where the database file lies, seen from the server that runs as its own account.
enum class FilePlace {
    OutOfReach,   // in a folder of the test's own, where the server's account may not enter
    ReadOnly,     // in a folder the server's account may enter, the file only readable for it
    HeldByServer, // in a folder the server may use, and the server has it open for another user
    Missing,      // no such file
};

struct LocalFileCase {
    const char* name;
    bool passwordKnown; // the program's settings hold the server's administrator password
    FilePlace place;
    const char* connection;        // what the connection opened: "file" (the plain path), "server" or ""
    const char* firstLine;         // of the box when nothing opened
    std::vector<const char*> told; // what else the box says
};

// A file on this computer named by its path opens whatever this computer's server can do with
// it; where the file does not open without the server either, the box names it and says why.
TEST_F(LocalServerPreparation, AFileOnThisComputerOpensWithoutTheServerThatCannotOpenIt) {
    const LocalFileCase cases[] = {
        {"password unknown, file out of the server's reach", false, FilePlace::OutOfReach, "file", "", {}},
        {"password known, file out of the server's reach", true, FilePlace::OutOfReach, "file", "", {}},
        {"password known, file the server may only read", true, FilePlace::ReadOnly, "file", "", {}},
        {"password known, file held by the server", true, FilePlace::HeldByServer, "server", "", {}},
        {"password unknown, file held by the server",
         false,
         FilePlace::HeldByServer,
         "",
         "Помилка 101. Немає доступу до бази даних",
         {"Файл бази даних зараз тримає інша програма: сервер Firebird на цьому комп’ютері",
          "Orvenix може відкрити його лише через сервер",
          "не прийняв жодного з паролів, з якими Orvenix входить до нього як SYSDBA",
          "Впишіть в AdminPassword пароль SYSDBA цього сервера", "/etc/firebird/3.0/SYSDBA.password",
          "або закрийте програму, яка тримає файл"}},
        {"password unknown, no such file",
         false,
         FilePlace::Missing,
         "",
         "Помилка 104. Немає доступу до бази даних!",
         {"Файла за цим шляхом немає.", "виберіть файл бази даних кнопкою «...»"}},
    };
    for (const LocalFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server::restoreFactoryPassword());
        setServerSetting(QStringLiteral("AdminPassword"),
                         c.passwordKnown ? server::factoryPassword : QStringLiteral("not-the-servers-1"));
        setServerSetting(QStringLiteral("FactoryPassword"), QStringLiteral("not-the-servers-2"));
        const FixtureDatabase own;
        const server::DatabaseCopy shared(FixtureDatabase::templatePath(FixtureRole::Supplier));
        ASSERT_TRUE(shared.ok()) << shared.error().toStdString();
        QString file = own.path();
        TIBDatabase holder;
        TIBTransaction holderTransaction;
        holder.DefaultTransaction = &holderTransaction;
        holderTransaction.DefaultDatabase = &holder;
        if (c.place == FilePlace::HeldByServer) {
            file = shared.path();
            holder.DatabaseName = shared.connectionString();
            holder.Params =
                QStringList{u"user_name="_s + server::adminUser, u"password="_s + server::factoryPassword};
            ASSERT_NO_THROW(holder.Open());
        } else if (c.place == FilePlace::ReadOnly) {
            ASSERT_TRUE(QFile::setPermissions(
                own.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
            ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ReadOther));
        } else if (c.place == FilePlace::Missing) {
            file = own.folder() + u"/none.fdb"_s;
        }

        const qsizetype shownBefore = env.dialogs().messages().size();
        TfrmLogin window;
        window.mmSource->setText(file);
        window.bbOKClick();
        const QString connection = QString::fromUtf8(c.connection);
        if (!connection.isEmpty()) {
            EXPECT_EQ(env.dialogs().messages().size(), shownBefore)
                << env.dialogs().texts().join(u'\n').toStdString();
            EXPECT_EQ(window.result(), QDialog::Accepted);
            EXPECT_TRUE(dm->db.Connected());
            if (!dm->db.Connected())
                continue;
            EXPECT_EQ(dm->db.DatabaseName, connection == u"file"_s ? file : u"localhost:"_s + file);
            dm->q1.SQL.Clear();
            dm->q1.SQL.Add(QStringLiteral("select count(*) from users"));
            EXPECT_NO_THROW(dm->q1.Open());
            dm->db.Close();
            continue;
        }
        EXPECT_EQ(window.result(), QDialog::Rejected);
        EXPECT_FALSE(dm->db.Connected());
        EXPECT_EQ(env.dialogs().messages().size(), shownBefore + 1);
        if (env.dialogs().messages().size() != shownBefore + 1)
            continue;
        const QString told = env.dialogs().messages().last().text;
        EXPECT_EQ(told.section(u'\n', 0, 0), QString::fromUtf8(c.firstLine)) << told.toStdString();
        EXPECT_EQ(told.section(u'\n', 1, 1), u"База даних: "_s + file) << told.toStdString();
        for (const char* part : c.told)
            EXPECT_TRUE(told.contains(QString::fromUtf8(part))) << part << "\n" << told.toStdString();
        if (!c.passwordKnown && c.place == FilePlace::HeldByServer) {
            EXPECT_TRUE(told.contains(env.registrySystemDir() + u"/Orvenix/Server.conf"_s))
                << told.toStdString();
        }
    }
}

TEST_F(LocalServerPreparation, OkConnectsThroughTheServerWithTheAdministratorPassword) {
    const server::DatabaseCopy database;
    ASSERT_TRUE(database.ok()) << database.error().toStdString();
    form->mmSource->setText(database.path());
    form->bbOKClick();
    EXPECT_TRUE(env.dialogs().messages().isEmpty());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    ASSERT_TRUE(dm->db.Connected());
    EXPECT_EQ(dm->db.DatabaseName, u"localhost:"_s + database.path());
    EXPECT_TRUE(canAttach(server::adminUser, server::programPassword));
    dm->db.Close();
}

} // namespace
