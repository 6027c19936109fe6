// The start's step that brings a database made by an older program up to what this one reads and
// writes: what it adds to a database that lacks columns or tables (as the schema scripts define
// them, with the rows kept), that it changes nothing on a database of this version, that a change
// another computer made meanwhile counts, and what it says when the database cannot be changed.
#include "shell/SchemaUpgrade.h"
#include "shell/dmProg.h"
#include "tests/support/DataModuleFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The definitions of the columns the step looks after, as the database's catalogue holds them
// (type, length, scale, NOT NULL), and the keys of updateMark and databaseIdentity: one line each,
// sorted.
QStringList definitions(TIBDatabase& db) {
    TIBTransaction transaction;
    transaction.DefaultDatabase = &db;
    TIBQuery q(&db, &transaction);
    q.SQL.Add(
        u"SELECT TRIM(rf.RDB$RELATION_NAME) || '.' || TRIM(rf.RDB$FIELD_NAME) || ' ' || f.RDB$FIELD_TYPE"
        " || ' ' || f.RDB$FIELD_LENGTH || ' ' || COALESCE(f.RDB$FIELD_SCALE, 0) || ' ' ||"
        " COALESCE(rf.RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f"
        " ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE WHERE rf.RDB$RELATION_NAME IN ('UPDATEMARK', "
        "'DATABASEIDENTITY') OR rf.RDB$FIELD_NAME IN ('ODITEMMARGINPRICE', 'ODITEMFULLCOST')"
        " UNION ALL SELECT 'key ' || TRIM(c.RDB$RELATION_NAME) || ' ' || TRIM(s.RDB$FIELD_NAME)"
        " FROM RDB$RELATION_CONSTRAINTS c JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME"
        " WHERE c.RDB$RELATION_NAME IN ('UPDATEMARK', 'DATABASEIDENTITY') AND"
        " c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s);
    q.Open();
    QStringList lines;
    for (; !q.Eof(); q.Next())
        lines << q.Fields(0).AsString();
    q.Close();
    transaction.Commit();
    lines.sort();
    return lines;
}

qint64 scalar(const QString& sql) {
    dm->q1.SQL.Clear();
    dm->q1.SQL.Add(sql);
    dm->q1.Open();
    return dm->q1.Fields(0).AsInteger();
}

// The statements the data module runs meanwhile.
class StatementLog {
public:
    StatementLog() {
        dm->db.statementObserver = [this](const QString& text, const std::vector<QVariant>&) {
            texts << text;
        };
    }
    ~StatementLog() { dm->db.statementObserver = nullptr; }
    QStringList changes() const { return texts.filter(QRegularExpression(u"^(CREATE|ALTER) "_s)); }
    QStringList texts;
};

const QStringList DroppedColumns{u"ALTER TABLE orderDetail DROP odItemMarginPrice"_s,
                                 u"ALTER TABLE orderDetail DROP odItemFullCost"_s};
const QString DroppedMark = u"DROP TABLE updateMark"_s;

TEST(SchemaUpgrade, ADatabaseOfThisVersionNeedsNothingAndIsNotChanged) {
    DataModuleFixture data;
    const StatementLog log;
    const SchemaGaps gaps = bringSchemaUpToDate();
    EXPECT_TRUE(gaps.isEmpty()) << (gaps.tables + gaps.columns).join(u", "_s).toStdString();
    EXPECT_EQ(log.texts.size(), 1) << log.texts.join(u"\n"_s).toStdString();
    EXPECT_TRUE(schemaGapsText(gaps).isEmpty());
}

TEST(SchemaUpgrade, AnOlderDatabaseGetsWhatItLacksAsTheSchemaScriptsDefineItAndKeepsItsRows) {
    QStringList made;
    {
        DataModuleFixture fresh;
        made = definitions(dm->db);
    }
    ASSERT_EQ(made.size(), 13) << made.join(u"\n"_s).toStdString();
    const struct {
        const char* name;
        QStringList dropped;
    } cases[] = {
        {"both order row columns", DroppedColumns},
        {"one of them", {DroppedColumns[1]}},
        {"the mark's table", {DroppedMark}},
        // A mark table an older program made, before computers were told apart by installation.
        {"the mark's installation column", {u"ALTER TABLE updateMark DROP umInstallation"_s}},
        // And before they were told apart by machine.
        {"the mark's machine column", {u"ALTER TABLE updateMark DROP umMachine"_s}},
        {"the database's identity table", {u"DROP TABLE databaseIdentity"_s}},
        {"all of it", DroppedColumns + QStringList{DroppedMark}},
    };
    for (const auto& c : cases) {
        DataModuleFixture data;
        data.database().exec(c.dropped);
        const qint64 rows = scalar(u"SELECT COUNT(*) FROM orderDetail"_s);
        ASSERT_GT(rows, 0);
        {
            const StatementLog log;
            const SchemaGaps gaps = bringSchemaUpToDate();
            EXPECT_TRUE(gaps.isEmpty()) << c.name << ": " << gaps.detail.toStdString();
            // Each table changed in one statement.
            EXPECT_EQ(log.changes().size(), c.dropped.contains(DroppedMark) && c.dropped.size() > 1 ? 2 : 1)
                << c.name << ": " << log.changes().join(u"\n"_s).toStdString();
        }
        EXPECT_EQ(definitions(dm->db), made) << c.name;
        // The demo's rows were stored without them: they stay, with the columns empty.
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM orderDetail WHERE odItemFullCost IS NULL"_s), rows) << c.name;

        const StatementLog again;
        EXPECT_TRUE(bringSchemaUpToDate().isEmpty()) << c.name;
        EXPECT_TRUE(again.changes().isEmpty()) << c.name << ": the second start changes nothing";
    }
}

TEST(SchemaUpgrade, ADatabaseWithoutTheOrderRowsTableIsNotThisProgramsAndIsLeftAsItIs) {
    // Another program's database picked by mistake: no orders and no mark of ours.
    DataModuleFixture data;
    data.database().exec({u"DROP TABLE orderDetail"_s, DroppedMark});
    const StatementLog log;
    const SchemaGaps gaps = bringSchemaUpToDate();
    EXPECT_TRUE(log.changes().isEmpty()) << log.changes().join(u"\n"_s).toStdString();
    EXPECT_EQ(gaps.tables, QStringList({u"orderDetail"_s, u"updateMark"_s}));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'ORDERDETAIL'"_s), 0);
    const QString text = schemaGapsText(gaps);
    EXPECT_TRUE(
        text.startsWith(u"У базі даних немає того, що потрібно цій версії Orvenix: таблиці orderDetail, "
                        "таблиці updateMark."_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"це не база даних Orvenix"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Виберіть у вікні «Запуск Orvenix» файл бази даних Orvenix."_s))
        << text.toStdString();
}

TEST(SchemaUpgrade, WhatAnotherComputerAddedMeanwhileCountsAsAdded) {
    DataModuleFixture data;
    data.database().exec(DroppedColumns);
    // The other computer's start adds the columns just before this one's does.
    bool overtaken = false;
    dm->db.statementObserver = [&](const QString& text, const std::vector<QVariant>&) {
        if (!overtaken && text.startsWith(u"ALTER TABLE orderDetail"_s)) {
            overtaken = true;
            data.database().exec({u"ALTER TABLE orderDetail ADD odItemMarginPrice DOUBLE PRECISION"_s,
                                  u"ALTER TABLE orderDetail ADD odItemFullCost DOUBLE PRECISION"_s});
        }
    };
    const SchemaGaps gaps = bringSchemaUpToDate();
    dm->db.statementObserver = nullptr;
    ASSERT_TRUE(overtaken);
    EXPECT_TRUE(gaps.isEmpty()) << gaps.detail.toStdString();
    EXPECT_TRUE(schemaGapsText(gaps).isEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM orderDetail WHERE odItemMarginPrice IS NULL"_s),
              scalar(u"SELECT COUNT(*) FROM orderDetail"_s));
}

// The fixture's database opened again under another account or after the file was made read-only.
void reopen(const QString& user) {
    dm->db.Close();
    dm->db.Params = {u"user_name="_s + user, u"PASSWORD=anything"_s, u"lc_ctype=WIN1251"_s};
    dm->db.Open();
}

TEST(SchemaUpgrade, WhatCannotBeAddedIsNamedWithWhyAndWhatToDo) {
    const struct {
        const char* name;
        std::function<void(DataModuleFixture&)> lock;
        QString reason;
        QString advice;
    } cases[] = {
        {"an account that may not change the tables", [](DataModuleFixture&) { reopen(u"CLERK"_s); },
         u"не має права змінювати її структуру"_s, u"Зверніться до адміністратора сервера бази даних"_s},
        {"a read-only database",
         [](DataModuleFixture& data) {
             dm->db.Close();
             QProcess gfix;
             gfix.start(u"gfix"_s,
                        {u"-user"_s, u"SYSDBA"_s, u"-mode"_s, u"read_only"_s, data.database().path()});
             ASSERT_TRUE(gfix.waitForFinished(30000));
             ASSERT_EQ(gfix.exitCode(), 0) << gfix.readAllStandardError().toStdString();
             dm->db.Open();
         },
         u"базу даних відкрито лише для читання"_s, u"Зверніться до адміністратора сервера бази даних"_s},
    };
    for (const auto& c : cases) {
        DataModuleFixture data;
        data.database().exec(DroppedColumns);
        c.lock(data);
        if (testing::Test::HasFatalFailure())
            return;
        const SchemaGaps gaps = bringSchemaUpToDate();
        EXPECT_EQ(gaps.columns,
                  QStringList({u"orderDetail.odItemMarginPrice"_s, u"orderDetail.odItemFullCost"_s}))
            << c.name;
        EXPECT_TRUE(gaps.tables.isEmpty()) << c.name;
        EXPECT_FALSE(gaps.detail.isEmpty()) << c.name;
        const QString text = schemaGapsText(gaps);
        EXPECT_TRUE(text.startsWith(u"У базі даних немає того, що потрібно цій версії Orvenix: стовпця "
                                    "odItemMarginPrice таблиці orderDetail, стовпця odItemFullCost таблиці "
                                    "orderDetail."_s))
            << c.name << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << c.name << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(c.advice)) << c.name << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(gaps.detail)) << c.name << ": the server's words go to standard error";
    }
}

// Another computer's start adds the same at this moment and has not committed yet.
TEST(SchemaUpgrade, WhatAnotherComputerIsAddingAtTheSameMomentIsToldAsTheDatabaseInUse) {
    DataModuleFixture data;
    data.database().exec(DroppedColumns);
    OtherSeat other(data);
    TIBQuery& adding = other.module().q4;
    adding.SQL.Add(
        u"ALTER TABLE orderDetail ADD odItemMarginPrice DOUBLE PRECISION, ADD odItemFullCost DOUBLE PRECISION"_s);
    adding.ExecSQL();

    const SchemaGaps gaps = bringSchemaUpToDate();
    EXPECT_EQ(gaps.columns.size(), 2) << gaps.detail.toStdString();
    const QString text = schemaGapsText(gaps);
    EXPECT_TRUE(text.contains(u"з цією базою даних зараз працює інша програма"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Закрийте Orvenix на інших комп’ютерах"_s)) << text.toStdString();

    other.module().IBTransaction.Rollback();
    EXPECT_TRUE(bringSchemaUpToDate().isEmpty()) << "the next start adds them";
}

} // namespace
