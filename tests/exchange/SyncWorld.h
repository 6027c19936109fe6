#pragma once
// The supplier and a dealer meeting on one real FTP server on loopback: a private environment,
// the server with the kind folders, and the data module on the supplier's or the dealer's fresh
// database (one at a time, as on two computers), whose options rows hold the server's login.
#include "exchange/PacketFiles.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/TestEnvironment.h"

#include <QString>
#include <memory>
#include <vector>

class SyncWorld {
public:
    explicit SyncWorld(FixtureRole role = FixtureRole::Supplier, FtpTestServer::Options server = {});

    // Closes the open database and opens a fresh one of that role.
    void become(FixtureRole role);
    void setOption(const QString& name, const QString& value);
    // Runs a statement of the test's own on the open database.
    void exec(const QString& sql);
    int count(const QString& sql);
    QString text(const QString& sql);

    // The bytes of a packed packet file of these records.
    QByteArray archiveOf(const exchange::RecordLayout& layout, const std::vector<QStringList>& records);
    // The records of an archive the server holds, unscrambled.
    std::vector<QStringList> serverRecords(const QString& kind, const QString& name,
                                           const exchange::RecordLayout& layout);
    // The names the kind folder holds, sorted.
    QStringList serverFiles(const QString& kind) const;
    void putServerFile(const QString& kind, const QString& name, const QByteArray& content);

    TestEnvironment env;
    FtpTestServer server;
    std::unique_ptr<DataModuleFixture> data;
};

// Today in the exchange's form, "16.12.2026".
QString todayText();
