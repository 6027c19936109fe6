#pragma once
// An exchange test's world: a private environment, the program's data module on a fresh supplier's
// or dealer's database, and a real FTP server on loopback whose login the options rows hold, with
// the four kind folders made.
#include "tests/support/DataModuleFixture.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/TestEnvironment.h"

#include <QString>
#include <memory>

class ExchangeFixture {
public:
    explicit ExchangeFixture(FixtureRole role = FixtureRole::Supplier,
                             FtpTestServer::Options server = FtpTestServer::Options{});

    // Replaces the value of one options row.
    void setOption(const QString& name, const QString& value);
    // The number of journal rows of that direction (1 received, 2 sent).
    int journalCount(int direction);

    TestEnvironment env;
    // Started before the database is opened, so that the server's process holds none of the
    // engine's files (the program closes and opens its connection again while it runs).
    FtpTestServer server;
    DataModuleFixture data;
};
