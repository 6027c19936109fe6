// Two installations on one database through the real server on 127.0.0.1: each connection has
// its own transaction, as two running copies of the program would.
#include "platform/db/IBDatabase.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/ServerFixture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One running copy of the program: a connection and its one transaction.
struct Installation {
    TIBDatabase db;
    TIBTransaction transaction;
    TIBQuery query{&db, &transaction};

    explicit Installation(const QString& connectionString) {
        db.DatabaseName = connectionString;
        db.Params = {QStringLiteral("user_name=sysdba"),
                     QStringLiteral("password=") + server::factoryPassword,
                     QStringLiteral("lc_ctype=WIN1251")};
        db.DefaultTransaction = &transaction;
        transaction.DefaultDatabase = &db;
        db.Open();
    }

    QString baseMargin() {
        query.SQL.Clear();
        query.SQL.Add(QStringLiteral("SELECT optValue FROM options WHERE optName = :name"));
        query.ParamByName(QStringLiteral("name")).AsString(QStringLiteral("Base margin"));
        query.Open();
        return query.FieldByName(QStringLiteral("optValue")).AsString();
    }

    void setBaseMargin(const QString& value) {
        query.SQL.Clear();
        query.SQL.Add(QStringLiteral("UPDATE options SET optValue = :value WHERE optName = :name"));
        query.ParamByName(QStringLiteral("value")).AsString(value);
        query.ParamByName(QStringLiteral("name")).AsString(QStringLiteral("Base margin"));
        query.ExecSQL();
    }
};

class ServerQueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_FIREBIRD_SERVER();
        ASSERT_TRUE(server::restoreFactoryPassword());
        copy = std::make_unique<server::DatabaseCopy>(FixtureDatabase::templatePath(FixtureRole::Supplier));
        ASSERT_TRUE(copy->ok()) << copy->error().toStdString();
        first = std::make_unique<Installation>(copy->connectionString());
        second = std::make_unique<Installation>(copy->connectionString());
        original = first->baseMargin();
        ASSERT_FALSE(original.isEmpty());
    }
    void TearDown() override {
        // Connections first: the server keeps the file open while they last.
        second.reset();
        first.reset();
        copy.reset();
    }

    std::unique_ptr<server::DatabaseCopy> copy;
    std::unique_ptr<Installation> first;
    std::unique_ptr<Installation> second;
    QString original;
};

TEST_F(ServerQueryTest, RowChangedByAnotherInstallationIsLockConflict) {
    first->setBaseMargin(QStringLiteral("31"));
    try {
        second->setBaseMargin(QStringLiteral("32"));
        FAIL() << "the second installation changed a row the first holds";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.isLockConflict()) << error.message().toStdString();
        EXPECT_FALSE(error.isNetworkError());
    }
    // Once the first installation commits, the row is free again.
    first->transaction.Commit();
    EXPECT_NO_THROW(second->setBaseMargin(QStringLiteral("32")));
}

TEST_F(ServerQueryTest, ChangeReachesOtherInstallationAfterIdleCommit) {
    first->setBaseMargin(QStringLiteral("27"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(second->baseMargin(), original) << "seen before the first installation committed";

    // Only the event loop runs the idle timer: spin it until the change shows, 5 s at most.
    QString seen;
    while (clock.elapsed() < 5000) {
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
        seen = second->baseMargin();
        if (seen != original)
            break;
    }
    EXPECT_EQ(seen, QStringLiteral("27"));
    // The commit waits for a tick with no statement since the one before.
    EXPECT_GE(clock.elapsed(), 900);
}

} // namespace
