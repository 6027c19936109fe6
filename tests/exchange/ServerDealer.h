#pragma once
// A dealer's installation whose database the real Firebird server on 127.0.0.1 holds (a copy of
// the dealer's fixture), the supplier's key, the FTP server, and the hooks that would start the
// updater and end the program, recorded instead; with the helpers of the tests that use it.
#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"
#include "tests/exchange/PackageKeys.h"
#include "tests/exchange/UpdateHooks.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <memory>

// The administrator login every seat connects with.
QStringList connectionParams();
// Another computer's seat on the same database.
std::unique_ptr<TIBDatabase> attachSeat(const QString& connection);
bool seatCanAttach(const QString& connection);
// Online: two seats at once (a database shut down for one attachment lets in only the first).
bool online(const QString& connection);
// The name of the units row, read on dm->q4 ("<none>" without one).
QString unitName(int id);
// Runs a statement on dm->q4 and commits.
void exec(const QString& statement);

// In a child process of a test: the registry and folders of the test environment at root, whose
// installation the child then is.
void enterTestEnvironment(const QString& root);

class ServerDealer : public ::testing::Test {
    SavedUpdateHooks m_hooks;

protected:
    void SetUp() override;
    void TearDown() override;

    // A signed package of the version on the server, holding a program file and the script, and
    // plain table dumps by table name, scrambled into it.
    void publish(const QString& version, const QByteArray& script,
                 const std::map<QString, QByteArray>& dumps = {});
    // The rollback point of the running version.
    QString point() const;

    TestEnvironment env;
    FtpTestServer ftp;
    server::DatabaseCopy copy{FixtureDatabase::templatePath(FixtureRole::Dealer)};
    Tdm module;
    TestKeyPair keys;
    QStringList started;
    int ended = 0;
};
