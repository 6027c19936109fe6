// The login's local server preparation against the real Firebird server on 127.0.0.1, whose
// administrator starts with the factory password. Every test puts the server back as it found it:
// the factory password, and no "USER" or test account that was not there before.
#include "platform/win/Registry.h"
#include "shell/dmProg.h"
#include "shell/window/Login.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <gtest/gtest.h>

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
    const char* adminUser; // empty: the shipped "sysdba"
    const char* adminPassword;
    const char* factoryPassword;
    const char* message;
};

// Test accounts that are no administrators: with one of them as the configured account the
// server refuses to set the administrator's password (102) or to add a user (103).
const QString Plain102 = QStringLiteral("ORVLOGIN102");
const QString Plain102Password = QStringLiteral("plain-102");
const QString Plain103 = QStringLiteral("ORVLOGIN103");

TEST_F(LocalServerPreparation, RefusalsEndWithTheirErrorNumberAndChangeNothing) {
    addUser(Plain102, Plain102Password);
    addUser(Plain103, server::programPassword);
    const FailureCase cases[] = {
        {"both passwords refused", "", "wrong-1", "wrong-2", "Помилка 101. Немає доступу до бази даних"},
        {"password cannot be set", "orvlogin102", "", "plain-102",
         "Помилка 102. Немає доступу до бази даних"},
        {"user cannot be added", "orvlogin103", "", "", "Помилка 103. Немає доступу до бази даних"},
    };
    for (const FailureCase& c : cases) {
        setServerSetting(QStringLiteral("AdminUser"), QString::fromUtf8(c.adminUser));
        setServerSetting(QStringLiteral("AdminPassword"), QString::fromUtf8(c.adminPassword));
        setServerSetting(QStringLiteral("FactoryPassword"), QString::fromUtf8(c.factoryPassword));
        const qsizetype shownBefore = env.dialogs().messages().size();
        TfrmLogin window;
        window.mmSource->setText(QStringLiteral("/srv/orvenix/base.fdb"));
        window.bbOKClick();
        EXPECT_EQ(window.result(), QDialog::Rejected) << c.name;
        EXPECT_FALSE(dm->db.Connected()) << c.name << ": no embedded fallback on a running server";
        ASSERT_EQ(env.dialogs().messages().size(), shownBefore + 1) << c.name;
        EXPECT_EQ(env.dialogs().messages().last().text, QString::fromUtf8(c.message)) << c.name;

        EXPECT_TRUE(canAttach(server::adminUser, server::factoryPassword)) << c.name;
    }
    EXPECT_TRUE(canAttach(Plain102, Plain102Password));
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
