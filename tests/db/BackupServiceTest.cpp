// The server's own backup and restore through the services interface, against the real server on
// 127.0.0.1 (started by test.sh).
#include "platform/db/IBDatabase.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/ServerFixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Takes a backup while a client is attached, changes the data, and restores the backup over the
// same database. A restore is refused as long as the client holds its attachment, and afterwards
// the data must be that of the moment of the backup. The client and the service log in with the
// same parameters.
QStringList credentials() {
    return {QStringLiteral("user_name=sysdba"), QStringLiteral("password=") + server::factoryPassword,
            QStringLiteral("lc_ctype=WIN1251")};
}

struct Connection {
    TIBDatabase db;
    TIBTransaction transaction;
    // Built from the addresses of the two members above, so it must stay declared after them; it
    // is then also destroyed before them.
    TIBQuery query{&db, &transaction};

    explicit Connection(const QString& connectionString) {
        db.DatabaseName = connectionString;
        db.Params = credentials();
        db.DefaultTransaction = &transaction;
        transaction.DefaultDatabase = &db;
        db.Open();
    }
    // Commits at once, so the row is really in the database and its absence after the restore
    // cannot come from a rollback.
    void exec(const QString& sql) {
        query.SQL.Clear();
        query.SQL.Add(sql);
        query.ExecSQL();
        transaction.Commit();
    }
    qint64 count(const QString& sql) {
        query.SQL.Clear();
        query.SQL.Add(sql);
        query.Open();
        return query.Fields(0).AsInteger();
    }
};

} // namespace

TEST(BackupServiceTest, BacksUpInUseAndRestoresOnlyOnceNothingIsAttached) {
    REQUIRE_FIREBIRD_SERVER();
    ASSERT_TRUE(server::restoreFactoryPassword());
    server::DatabaseCopy copy(FixtureDatabase::templatePath(FixtureRole::Dealer));
    ASSERT_TRUE(copy.ok()) << copy.error().toStdString();
    const QString backup = copy.path() + QStringLiteral(".rollback.fbk");

    // Held by pointer so that the test can end the attachment halfway through with reset().
    auto connection = std::make_unique<Connection>(copy.connectionString());
    const qint64 units = connection->count(QStringLiteral("SELECT COUNT(*) FROM units"));
    TIBBackupService service;
    service.Params = credentials();
    service.Attach();
    service.Backup(copy.path(), backup);
    // The server writes the file and the test reads its size directly, so both must see the same
    // file system.
    EXPECT_GT(QFileInfo(backup).size(), 0);

    connection->exec(QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (999, 'after')"));
    EXPECT_THROW(service.Restore(backup, copy.path()), EDatabaseError) << "the database is in use";
    // The refused restore must leave the database as it was, with the row added after the backup,
    // and the client still able to work.
    EXPECT_EQ(connection->count(QStringLiteral("SELECT COUNT(*) FROM units WHERE unitId = 999")), 1);

    connection.reset();
    service.Restore(backup, copy.path());
    service.Detach();
    Connection restored(copy.connectionString());
    // Unit 999 was added after the backup, so the old count and the missing row together show that
    // the restore replaced the contents.
    EXPECT_EQ(restored.count(QStringLiteral("SELECT COUNT(*) FROM units")), units);
    EXPECT_EQ(restored.count(QStringLiteral("SELECT COUNT(*) FROM units WHERE unitId = 999")), 0);
}
