// The fixture database: scripts in order, UTF-8 scripts landing as Windows-1251, failures named.
#include "tests/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the list of scripts chosen for each role, then builds small databases from scripts
// written on the spot and looks at what has landed in them. The temporary folder is declared
// before the attachment in each of these tests, so the attachment is closed before its file is
// removed. The last test shows that two fixtures share no data.
QString writeScript(const QTemporaryDir& folder, const QString& name, const QByteArray& text) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// A connection to a database file that is no fixture.
struct Attachment {
    explicit Attachment(const QString& path) {
        transaction.DefaultDatabase = &db;
        db.DefaultTransaction = &transaction;
        db.DatabaseName = path;
        db.Params = FixtureDatabase::connectionParams();
        db.Open();
    }
    // The text is added without clearing the query, so this works once per Attachment, and only if
    // its query was not used before. System tables are filtered out, and names are trimmed because
    // the catalogue pads them with blanks. Unquoted names come back in capitals: a table created
    // as "a" is listed as "A".
    QStringList tables() {
        query.SQL.Add(
            u"select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0 order by 1"_s);
        query.Open();
        QStringList names;
        for (; !query.Eof(); query.Next())
            names.append(query.Fields(0).AsString());
        return names;
    }
    TIBDatabase db;
    TIBTransaction transaction;
    TIBQuery query{&db, &transaction};
};

TEST(FixtureDatabase, RoleDecidesTheFirmScriptThatRunsLast) {
    const QStringList supplier = FixtureDatabase::scripts(FixtureRole::Supplier);
    const QStringList dealer = FixtureDatabase::scripts(FixtureRole::Dealer);
    for (const QStringList& scripts : {supplier, dealer}) {
        // Compares neighbours up to the last script but one, as the last is the firm script and
        // stands outside the order. Names have to rise only within one folder; section() cuts off
        // the file name, so "demo/firm-dealer.sql" gives "demo", and a change of folder is
        // accepted.
        for (qsizetype i = 1; i < scripts.size() - 1; ++i) {
            const bool inOrder = scripts[i - 1].section(u'/', 0, -2) != scripts[i].section(u'/', 0, -2) ||
                                 scripts[i - 1] < scripts[i];
            EXPECT_TRUE(inOrder) << scripts[i - 1].toStdString() << " before " << scripts[i].toStdString();
            EXPECT_FALSE(scripts[i].contains(u"/firm-"_s)) << scripts[i].toStdString();
        }
    }
    // The firm scripts are checked by name only if the source tree contains them.
    if (QFile::exists(QStringLiteral(ORVENIX_SOURCE_DIR "/demo/firm-supplier.sql"))) {
        EXPECT_EQ(supplier.last(), u"demo/firm-supplier.sql"_s);
        EXPECT_EQ(dealer.last(), u"demo/firm-dealer.sql"_s);
    }
}

TEST(FixtureDatabase, BuildsFromUtf8ScriptsIntoWindows1251) {
    const QTemporaryDir folder;
    // The second script fills the table that the first one creates, so the build also depends on
    // the scripts running in list order.
    const QStringList scripts{
        writeScript(folder, u"1.sql"_s, "create table names (s varchar(20));\ncommit;\n"),
        writeScript(folder, u"2.sql"_s,
                    QStringLiteral("insert into names values ('Ворота');\ncommit;\n").toUtf8())};
    const QString path = folder.filePath(u"built.fdb"_s);
    FixtureDatabase::buildDatabase(path, scripts);
    Attachment built(path);
    TIBQuery& query = built.query;
    query.SQL.Add(u"select s, octet_length(s) as bytes from names"_s);
    query.Open();
    EXPECT_EQ(query.FieldByName(u"s"_s).AsString(), QStringLiteral("Ворота"));
    // The word has six letters, one byte each in Windows-1251. Had the UTF-8 bytes been stored
    // unchanged, there would be twelve.
    EXPECT_EQ(query.FieldByName(u"bytes"_s).AsInteger(), 6);
}

TEST(FixtureDatabase, StopsAtTheFirstFailingScriptAndNamesIt) {
    const QTemporaryDir folder;
    // The second script fails at its first statement, so table b shows whether the rest of the
    // same script is skipped, and table c whether the following script is.
    const QStringList scripts{
        writeScript(folder, u"1-good.sql"_s, "create table a (n integer);\ncommit;\n"),
        writeScript(folder, u"2-bad.sql"_s,
                    "insert into missing values (1);\ncreate table b (n integer);\ncommit;\n"),
        writeScript(folder, u"3-never.sql"_s, "create table c (n integer);\ncommit;\n")};
    const QString path = folder.filePath(u"built.fdb"_s);
    try {
        FixtureDatabase::buildDatabase(path, scripts);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.contains(u"2-bad.sql"_s)) << error.what();
        // The message must also carry the engine's own text, which names the unknown table in
        // capitals.
        EXPECT_TRUE(message.contains(u"MISSING"_s)) << error.what();
    }
    // Nothing after the failing statement ran.
    Attachment built(path);
    // Table a was committed by the first script before the failure, so it stays; the failed build
    // leaves its file behind, and it can be opened.
    EXPECT_EQ(built.tables(), QStringList{u"A"_s});
}

TEST(FixtureDatabase, EveryFixtureIsAFreshCopy) {
    FixtureDatabase first;
    first.exec({u"create table scratch (n integer)"_s, u"insert into scratch values (1)"_s});
    FixtureDatabase second;
    EXPECT_NE(first.path(), second.path());
    // Finding the table in the first copy proves that it was really created, so its absence from
    // the second means something. Each Attachment is a temporary that closes at the end of its
    // statement.
    EXPECT_TRUE(Attachment(first.path()).tables().contains(u"SCRATCH"_s));
    EXPECT_FALSE(Attachment(second.path()).tables().contains(u"SCRATCH"_s));
}

} // namespace
