// The security service against the real server on 127.0.0.1 (started by test.sh).
#include "platform/db/IBDatabase.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port on 127.0.0.1 that nothing listens on: one the system just handed out and took back.
int closedPort() {
    // The address is zero-filled, so its port is 0, which asks the system for any free one.
    // getsockname then tells which port was given, and it has to be asked before the socket is
    // closed.
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // getsockname reads the size of the buffer from this variable and writes the used length back,
    // so it cannot be a constant.
    socklen_t length = sizeof address;
    getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
    close(socketFd);
    return ntohs(address.sin_port);
}

// Params takes one "name=value" entry per string. The list is built whole, so assigning it leaves
// nothing of an earlier login behind.
QStringList credentials(const QString& password) {
    return {QStringLiteral("user_name=sysdba"), QStringLiteral("password=") + password};
}

// A user name of this test process, so that runs on the same machine never meet.
QString testUserName() {
    return QStringLiteral("ORVENIX_T%1").arg(QCoreApplication::applicationPid());
}

class SecurityServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_FIREBIRD_SERVER();
        // The tests attach with the factory password and one of them changes it. Restoring it
        // first keeps a run that was cut short from failing the next one.
        ASSERT_TRUE(server::restoreFactoryPassword()) << "the server refuses every known password";
    }
    void TearDown() override {
        // TearDown runs even when SetUp ended early, so without a server it has to stop before the
        // calls that need one.
        if (!server::available())
            return;
        // A test may have ended in the middle through an assertion, so the attachment is closed
        // here whatever state it was left in.
        service.Detach();
        if (addedUser) {
            EXPECT_TRUE(server::deleteUser(testUserName()));
        }
        EXPECT_TRUE(server::restoreFactoryPassword());
    }

    // Sets only the login; ServerName keeps its default, unlike in the network test at the end.
    void attachWith(const QString& password) {
        service.Params = credentials(password);
        service.Attach();
    }

    TIBSecurityService service;
    // Set by a test once AddUser has returned. It keeps TearDown from deleting a user that was not
    // created, which would count as a failure.
    bool addedUser = false;
};

TEST_F(SecurityServiceTest, AttachesWithFactoryPasswordAndListsAdministrator) {
    attachWith(server::factoryPassword);
    EXPECT_TRUE(service.Active());
    EXPECT_TRUE(service.DisplayUsers().contains(server::adminUser));
    service.Detach();
    EXPECT_FALSE(service.Active());
}

TEST_F(SecurityServiceTest, AddedUserIsListedByItsName) {
    attachWith(server::factoryPassword);
    const QString name = testUserName();
    // Without this, a user left from elsewhere could make the later check pass though AddUser had
    // done nothing.
    ASSERT_FALSE(service.DisplayUsers().contains(name));
    service.AddUser(name, QStringLiteral("vostrail"));
    // Set before any further expectation, so the user is removed even if one of them fails.
    addedUser = true;
    EXPECT_TRUE(service.DisplayUsers().contains(name));
    // The list can still be fetched again on the same attachment after another action.
    EXPECT_TRUE(service.DisplayUsers().contains(server::adminUser));
}

TEST_F(SecurityServiceTest, ChangedPasswordAttachesAndOldOneIsRefused) {
    attachWith(server::factoryPassword);
    // This changes the login of the very user that is attached. The password is checked on
    // attaching, so the test has to detach and attach again to see the effect.
    service.ModifyUserPassword(server::adminUser, server::programPassword);
    service.Detach();

    attachWith(server::programPassword);
    EXPECT_TRUE(service.Active());
    service.Detach();

    try {
        attachWith(server::factoryPassword);
        FAIL() << "the old password was accepted";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.isLoginRefused()) << error.message().toStdString();
    }
}

// A refused login has to be told apart from an unreachable server, must bring a message that does
// not repeat the password, and has to leave the service inactive.
TEST_F(SecurityServiceTest, WrongPasswordIsRefusedAsLogin) {
    try {
        attachWith(QStringLiteral("not-the-password"));
        FAIL() << "a wrong password was accepted";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.isLoginRefused()) << error.message().toStdString();
        EXPECT_FALSE(error.isNetworkError());
        EXPECT_FALSE(error.message().isEmpty());
        EXPECT_FALSE(error.message().contains(QStringLiteral("not-the-password")));
    }
    EXPECT_FALSE(service.Active());
}

// What the server refuses must reach the caller, not pass for success.
TEST_F(SecurityServiceTest, RefusedActionsRaiseDatabaseErrors) {
    // attach tells whether the action runs on an open attachment; the detached cases check that
    // the call raises instead of doing nothing.
    struct Case {
        const char* name;
        bool attach;
        std::function<void(TIBSecurityService&)> action;
    };
    // The first action captures this by reference, so it has to outlive the loop that calls it.
    const QString existing = server::adminUser;
    const Case cases[] = {
        {"add an existing user", true,
         [&](TIBSecurityService& s) { s.AddUser(existing, QStringLiteral("x")); }},
        {"new password for a missing user", true,
         [](TIBSecurityService& s) {
             s.ModifyUserPassword(QStringLiteral("ORVENIX_NO_SUCH_USER"), QStringLiteral("x"));
         }},
        {"list users while detached", false, [](TIBSecurityService& s) { s.DisplayUsers(); }},
        {"add a user while detached", false,
         [](TIBSecurityService& s) { s.AddUser(QStringLiteral("ORVENIX_NEVER"), QStringLiteral("x")); }},
    };
    for (const Case& c : cases) {
        if (c.attach)
            attachWith(server::factoryPassword);
        EXPECT_THROW(c.action(service), EDatabaseError) << c.name;
        // Runs after the detached cases too, so Detach must accept a service that is not attached.
        // Each case thus starts detached.
        service.Detach();
    }
    // The administrator's password stayed as it was.
    attachWith(server::factoryPassword);
    EXPECT_TRUE(service.Active());
}

// Needs no server, but shares the others' executable: nothing listens on the port.
TEST(SecurityServiceNetworkTest, ClosedPortIsNetworkError) {
    TIBSecurityService service;
    // The port follows the host after a slash. The password is the right one, so the closed port
    // is what makes the attempt fail.
    service.ServerName = QStringLiteral("127.0.0.1/%1").arg(closedPort());
    service.Params = credentials(server::factoryPassword);
    try {
        service.Attach();
        FAIL() << "attached to a closed port";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.isNetworkError()) << error.message().toStdString();
        EXPECT_FALSE(error.isLoginRefused());
    }
    EXPECT_FALSE(service.Active());
}

} // namespace
