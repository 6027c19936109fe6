// The one transaction: idle commit, commit on close, savepoints, nowait lock conflicts.
#include "tests/db/Connection.h"
#include "tests/support/TestEnvironment.h"

#include <QElapsedTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Two attachments to one database: mine does the work under test, while other reads and so sees
// just what mine has committed.
class TransactionTest : public ::testing::Test {
protected:
    // The table starts with one row, id 1, visible to both connections, so a committed count of 1
    // below means that nothing of mine's has arrived yet.
    void SetUp() override {
        fixture.exec({u"create table notes (id integer not null primary key, s varchar(20))"_s,
                      u"insert into notes (id, s) values (1, 'first')"_s});
    }

    // Leaves the change uncommitted in the connection's transaction. The text is the same on each
    // call, which is what lets the prepareCount checks tell a reused statement from one prepared
    // anew.
    void insert(Connection& connection, int id) {
        connection.query.SQL.Clear();
        connection.query.SQL.Add(u"insert into notes (id) values (:id)"_s);
        connection.query.ParamByName(u"id"_s).AsInteger(id);
        connection.query.ExecSQL();
    }

    // What another installation sees: rows committed so far.
    qint64 committedRows() { return other.count(u"notes"_s); }
    std::vector<qint64> committedIds() {
        other.run(u"select id from notes order by id"_s);
        std::vector<qint64> ids;
        for (; !other.query.Eof(); other.query.Next())
            ids.push_back(other.query.FieldByName(u"id"_s).AsInteger());
        return ids;
    }

    // Ends mine's attachment from the other one, as an administrator or a server shutdown would.
    void killMine() {
        // Asked through mine, because current_connection names the attachment that runs the query.
        const qint64 id = mine.run(u"select current_connection from rdb$database"_s).Fields(0).AsInteger();
        other.query.SQL.Clear();
        other.query.SQL.Add(u"delete from mon$attachments where mon$attachment_id = :id"_s);
        other.query.ParamByName(u"id"_s).AsInteger(id);
        other.query.ExecSQL();
        // Committed explicitly: the idle commit would need the event loop, which need not run
        // before the next step.
        other.transaction.Commit();
    }

    // Declared before the connections, so it is destroyed after both of them.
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
    // Polling goes through other, so it does not count as a statement of mine's and cannot put off
    // the commit being waited for.
    const qint64 waited = spinUntil([this] { return committedRows() == 2; }, 2500);
    ASSERT_GE(waited, 0) << "not committed within two seconds";
    EXPECT_GE(sinceStatement.elapsed(), 1000);
    EXPECT_FALSE(mine.transaction.InTransaction());
}

// The first insert alone would be committed by 2000 ms. The second comes at 1500 ms, and the check
// at about 2200 ms still finds one row, so the later statement has restarted the wait. Both rows
// then arrive in the same commit, taking the count from 1 to 3.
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
    // The event loop has not run since the insert, so no idle tick can have committed it: the
    // commit must come from Close itself.
    mine.db.Close();
    EXPECT_FALSE(mine.transaction.InTransaction());
    EXPECT_EQ(committedRows(), 2);
}

TEST_F(TransactionTest, ResultStaysReadableAcrossTheIdleCommit) {
    insert(mine, 2);
    // The select sees mine's own uncommitted row 2 as well, hence two records. They are read only
    // after the transaction has ended, so they must not depend on an open cursor.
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
        // Leaving the scope without release() rolls back to the savepoint: rows 3 and 4 go, row 2
        // from before it stays. The released block below keeps row 5, so 1, 2, 5 and 6 are left.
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
    EXPECT_EQ(committedIds(), (std::vector<qint64>{1, 2, 5, 6}));
}

TEST_F(TransactionTest, CommitInsideASavepointIsRefusedSoTheGuardStillUndoesItsBlock) {
    insert(mine, 2);
    {
        SavepointGuard savepoint(mine.transaction);
        insert(mine, 3);
        // A commit here would end the savepoint with the transaction and make row 3 permanent. The
        // refusal must also leave the transaction open, or the guard would have nothing to roll
        // back to.
        EXPECT_THROW(mine.transaction.Commit(), EDatabaseError);
        EXPECT_TRUE(mine.transaction.InTransaction());
    } // the block fails: not released
    mine.transaction.Commit();
    EXPECT_EQ(committedIds(), (std::vector<qint64>{1, 2}));
}

TEST_F(TransactionTest, ClosingInsideASavepointRollsTheUnfinishedBlockBackAndCommitsTheRest) {
    insert(mine, 2);
    // Held by pointer so that both guards outlive Close and can then be destroyed in a chosen
    // order, inner first. Closing goes back to the outermost savepoint, which drops rows 3 and 4
    // and commits row 2.
    auto outer = std::make_unique<SavepointGuard>(mine.transaction);
    insert(mine, 3);
    auto inner = std::make_unique<SavepointGuard>(mine.transaction);
    insert(mine, 4);
    mine.db.Close();
    EXPECT_EQ(committedIds(), (std::vector<qint64>{1, 2}));
    inner.reset(); // nothing left to undo, and no harm done
    outer.reset();
    EXPECT_EQ(committedIds(), (std::vector<qint64>{1, 2}));
}

TEST_F(TransactionTest, SavepointWhoseReleaseFailedIsStillThereToRollBackTo) {
    insert(mine, 2);
    // Opened by name without a guard, so that each failing call can be checked on its own.
    mine.transaction.openSavepoint(u"SP_TEST"_s);
    insert(mine, 3);
    mine.run(u"release savepoint SP_TEST only"_s); // behind our back: the server knows it no more
    EXPECT_THROW(mine.transaction.releaseSavepoint(u"SP_TEST"_s), EDatabaseError);
    EXPECT_EQ(mine.transaction.openSavepoints(), 1);
    EXPECT_THROW(mine.transaction.Commit(), EDatabaseError) << "no commit while it is open";
    // Rolling back to it cannot be done now, so nothing of the block may stay: all is undone.
    EXPECT_THROW(mine.transaction.rollbackToSavepoint(u"SP_TEST"_s), EDatabaseError);
    // The whole transaction is gone, including row 2, which was inserted before the savepoint;
    // only row 1 remains.
    EXPECT_FALSE(mine.transaction.InTransaction());
    EXPECT_EQ(committedIds(), (std::vector<qint64>{1}));
}

TEST_F(TransactionTest, FailedStatementInsideASavepointRollsBackWhatTheGuardCovers) {
    try {
        SavepointGuard savepoint(mine.transaction);
        insert(mine, 2);
        // The exception destroys the guard before the handler runs, so row 2 is already undone and
        // no savepoint is open to make the Commit below refuse.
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
    // Longer than the two seconds within which an idle transaction is otherwise committed.
    spinEventLoop(2500);
    EXPECT_EQ(committedRows(), 1);
    EXPECT_TRUE(mine.transaction.InTransaction());
    savepoint->release();
    savepoint.reset();
    EXPECT_GE(spinUntil([this] { return committedRows() == 2; }, 2500), 0);
}

TEST_F(TransactionTest, KilledAttachmentClosesTheConnectionAndForgetsItsStatements) {
    insert(mine, 2);
    killMine();
    try {
        insert(mine, 3);
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.isConnectionLost()) << error.what();
    }
    EXPECT_FALSE(mine.db.Connected());
    EXPECT_FALSE(mine.transaction.InTransaction());
    // The connection is not reopened on its own: statements keep failing until connect is called.
    // Row 2 was lost when the server ended the attachment.
    EXPECT_THROW(insert(mine, 4), EDatabaseError);
    EXPECT_EQ(committedIds(), (std::vector<qint64>{1}));

    fixture.connect(mine.db);
    const int before = mine.db.prepareCount();
    insert(mine, 5);
    EXPECT_EQ(mine.db.prepareCount(), before + 1) << "prepared anew on the new attachment";
    mine.transaction.Commit();
    EXPECT_EQ(committedIds(), (std::vector<qint64>{1, 5}));
}

TEST_F(TransactionTest, ChangesLostWithTheConnectionAreShownToTheUser) {
    struct Case {
        const char* name;
        std::function<void(Connection&)> commit;
    };
    // In both cases the loss is met by a commit rather than by a statement, and it is reported in
    // a dialog instead of an exception reaching the test.
    const Case cases[] = {
        {"idle commit", [](Connection&) { spinEventLoop(2500); }},
        {"commit on closing", [](Connection& connection) { connection.db.Close(); }},
    };
    int id = 10;
    for (const Case& c : cases) {
        // A new environment for each case, so that the single message expected belongs to this
        // case alone.
        TestEnvironment env;
        if (!mine.db.Connected())
            fixture.connect(mine.db);
        insert(mine, ++id);
        killMine();
        c.commit(mine);
        ASSERT_EQ(env.dialogs().messages().size(), 1) << c.name;
        const win::MessageRequest& shown = env.dialogs().messages().first();
        EXPECT_TRUE(shown.text.startsWith(u"Останні зміни не збережено в базі даних!\n\n"_s)) << c.name;
        EXPECT_TRUE(shown.text.contains(u"shutdown"_s))
            << c.name << ": the server's reason in " << shown.text.toStdString();
        EXPECT_EQ(shown.icon, win::MsgIcon::Error) << c.name;
        EXPECT_FALSE(mine.db.Connected()) << c.name;
        EXPECT_EQ(committedRows(), 1) << c.name;
    }
}

TEST_F(TransactionTest, RowHeldByAnotherAttachmentFailsAtOnceAsALockConflict) {
    mine.run(u"update notes set s = 'mine' where id = 1"_s);
    QElapsedTimer clock;
    clock.start();
    try {
        // Both connections run on this thread, so if this update waited for mine to finish, the
        // test would never get as far as ending mine's transaction.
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
    // Read after reconnecting, so that the difference of one comes from the insert alone. Its text
    // was already prepared before the close; a statement kept from then would leave the count
    // unchanged.
    const int before = mine.db.prepareCount();
    insert(mine, 3);
    EXPECT_EQ(mine.db.prepareCount(), before + 1); // prepared anew on the new attachment
}

} // namespace
