// The one transaction: idle commit, commit on close, savepoints, nowait lock conflicts.
#include "tests/db/Connection.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.exec({u"create table notes (id integer not null primary key, s varchar(20))"_s,
                      u"insert into notes (id, s) values (1, 'first')"_s});
    }

    void insert(Connection& connection, int id) {
        connection.query.SQL.Clear();
        connection.query.SQL.Add(u"insert into notes (id) values (:id)"_s);
        connection.query.ParamByName(u"id"_s).AsInteger(id);
        connection.query.ExecSQL();
    }

    // What another installation sees: rows committed so far.
    qint64 committedRows() { return other.count(u"notes"_s); }

    FixtureDatabase fixture;
    Connection mine{fixture};
    Connection other{fixture};
};

TEST_F(TransactionTest, IdleCommitShowsAChangeOneToTwoSecondsAfterTheLastStatement) {
    insert(mine, 2);
    QElapsedTimer sinceStatement;
    sinceStatement.start();
    EXPECT_EQ(committedRows(), 1);
    spinEventLoop(900); // the first tick only clears the mark the statement left
    EXPECT_EQ(committedRows(), 1);
    EXPECT_TRUE(mine.transaction.InTransaction());
    const qint64 waited = spinUntil([this] { return committedRows() == 2; }, 2500);
    ASSERT_GE(waited, 0) << "not committed within two seconds";
    EXPECT_GE(sinceStatement.elapsed(), 1000);
    EXPECT_FALSE(mine.transaction.InTransaction());
}

TEST_F(TransactionTest, StatementBetweenTicksPutsTheCommitOff) {
    insert(mine, 2);
    spinEventLoop(1500);
    insert(mine, 3);
    QElapsedTimer sinceLast;
    sinceLast.start();
    spinEventLoop(700);
    EXPECT_EQ(committedRows(), 1);
    ASSERT_GE(spinUntil([this] { return committedRows() == 3; }, 2500), 0);
    EXPECT_GE(sinceLast.elapsed(), 1000);
}

TEST_F(TransactionTest, ChangeJustBeforeClosingIsCommitted) {
    insert(mine, 2);
    mine.db.Close();
    EXPECT_FALSE(mine.transaction.InTransaction());
    EXPECT_EQ(committedRows(), 2);
}

TEST_F(TransactionTest, ResultStaysReadableAcrossTheIdleCommit) {
    insert(mine, 2);
    mine.run(u"select id, s from notes order by id"_s);
    ASSERT_GE(spinUntil([this] { return !mine.transaction.InTransaction(); }, 2500), 0);
    TIBQuery& q = mine.query;
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(u"s"_s).AsString(), u"first"_s);
    q.Next();
    EXPECT_EQ(q.FieldByName(u"id"_s).AsInteger(), 2);
    // The next statement starts a new transaction of its own accord.
    insert(mine, 3);
    EXPECT_TRUE(mine.transaction.InTransaction());
}

TEST_F(TransactionTest, RolledBackSavepointUndoesOnlyItsOwnStatements) {
    insert(mine, 2);
    {
        SavepointGuard savepoint(mine.transaction);
        insert(mine, 3);
        insert(mine, 4);
    }
    {
        SavepointGuard savepoint(mine.transaction);
        insert(mine, 5);
        savepoint.release();
    }
    insert(mine, 6);
    EXPECT_EQ(mine.transaction.openSavepoints(), 0);
    mine.transaction.Commit();
    other.run(u"select id from notes order by id"_s);
    std::vector<qint64> ids;
    for (; !other.query.Eof(); other.query.Next())
        ids.push_back(other.query.FieldByName(u"id"_s).AsInteger());
    EXPECT_EQ(ids, (std::vector<qint64>{1, 2, 5, 6}));
}

TEST_F(TransactionTest, FailedStatementInsideASavepointRollsBackWhatTheGuardCovers) {
    try {
        SavepointGuard savepoint(mine.transaction);
        insert(mine, 2);
        insert(mine, 1); // the key is taken
        savepoint.release();
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_FALSE(error.isLockConflict()) << error.what();
    }
    mine.transaction.Commit();
    EXPECT_EQ(committedRows(), 1);
}

TEST_F(TransactionTest, NoIdleCommitWhileASavepointIsOpen) {
    auto savepoint = std::make_unique<SavepointGuard>(mine.transaction);
    insert(mine, 2);
    spinEventLoop(2500);
    EXPECT_EQ(committedRows(), 1);
    EXPECT_TRUE(mine.transaction.InTransaction());
    savepoint->release();
    savepoint.reset();
    EXPECT_GE(spinUntil([this] { return committedRows() == 2; }, 2500), 0);
}

TEST_F(TransactionTest, RowHeldByAnotherAttachmentFailsAtOnceAsALockConflict) {
    mine.run(u"update notes set s = 'mine' where id = 1"_s);
    QElapsedTimer clock;
    clock.start();
    try {
        other.run(u"update notes set s = 'other' where id = 1"_s);
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.isLockConflict()) << error.what();
        EXPECT_FALSE(error.isNetworkError());
    }
    EXPECT_LT(clock.elapsed(), 1000);
    // A reader is not blocked: it sees the committed version.
    EXPECT_EQ(other.run(u"select s from notes where id = 1"_s).FieldByName(u"s"_s).AsString(), u"first"_s);
}

TEST_F(TransactionTest, ClosingTheDatabaseOfTheDataModuleCommitsAndForgetsStatements) {
    insert(mine, 2);
    EXPECT_GT(mine.db.prepareCount(), 0);
    mine.db.Close();
    EXPECT_FALSE(mine.db.Connected());
    fixture.connect(mine.db);
    const int before = mine.db.prepareCount();
    insert(mine, 3);
    EXPECT_EQ(mine.db.prepareCount(), before + 1); // prepared anew on the new attachment
}

} // namespace
