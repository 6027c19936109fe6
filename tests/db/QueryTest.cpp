// Queries on a fresh embedded database: parameters, conversions, fetching and navigation.
#include "platform/db/IBDatabase.h"
#include "tests/support/FixtureDatabase.h"

#include <gtest/gtest.h>

namespace {

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        transaction.DefaultDatabase = &db;
        db.DefaultTransaction = &transaction;
        fixture.connect(db);
    }

    void run(const QString& sql) {
        query.SQL.Clear();
        query.SQL.Add(sql);
        query.ExecSQL();
    }

    FixtureDatabase fixture;
    TIBDatabase db;
    TIBTransaction transaction;
    TIBQuery query{&db, &transaction};
};

TEST_F(QueryTest, ReadsBackWhatItWrote) {
    run("create table t (id integer, name varchar(20))");
    transaction.Commit();
    query.SQL.Clear();
    query.SQL.Add("insert into t (id, name) values (:id, :name)");
    query.ParamByName("id").AsInteger(7);
    query.ParamByName("name").AsString(QStringLiteral("Ролета"));
    query.ExecSQL();
    EXPECT_EQ(query.RowsAffected(), 1);
    query.SQL.Clear();
    query.SQL.Add("select id, name from t");
    query.Open();
    ASSERT_FALSE(query.Eof());
    EXPECT_EQ(query.FieldByName("ID").AsInteger(), 7);
    EXPECT_EQ(query.FieldByName("name").AsString(), QStringLiteral("Ролета"));
}

} // namespace
