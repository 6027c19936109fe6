/*
 * Checks the dump format of package tables at three levels: the block scrambling, the type names
 * of the header, and whole dumps written from and loaded into a real database. A plain dump is a
 * header of name;type-subtype: entries, then a # before each row and one closing #, with ; after
 * each value. Loading takes scrambled files, so tests either write and scramble a table or
 * hand-write a dump through putScrambledDump. The database helpers work on the global dm: execute
 * uses q1 and tableRows uses q3, and structure changes are committed at once.
 */
#include "exchange/TableDumps.h"
#include "exchange/PacketFiles.h"
#include "platform/win/Formats.h"
#include "shell/ExchangeServer.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QueryValues.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace exchange;

namespace {

const QByteArray Key("abcdefgh");

// A file that cannot be opened reads as empty, so a missing dump shows up as a failed comparison.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void execute(const QString& sql) {
    dm->q1.SQL.Clear();
    dm->q1.SQL.Add(sql);
    dm->q1.ExecSQL();
}

// The engine lets rows go into a new table only after the transaction that created it has
// committed, hence the commit right after the statement.
void executeDdl(const QString& sql) {
    execute(sql);
    dm->IBTransaction.Commit();
}

// Every row of a table as text, sorted, so a reload in any order compares equal.
QStringList tableRows(const QString& table) {
    TIBQuery& q = dm->q3;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM ") + table);
    q.Open();
    QStringList rows;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList values;
        // NULL gets a visible text so that it differs from an empty string: a NULL VARCHAR gives
        // <null>, an empty one gives nothing between the bars.
        for (int i = 0; i < q.FieldCount(); ++i)
            values.append(q.Fields(i).IsNull() ? QStringLiteral("<null>") : q.Fields(i).AsString());
        rows.append(values.join(QLatin1Char('|')));
    }
    rows.sort();
    return rows;
}

// Sorted because a load drops and re-creates the keys, and the order in which they are then listed
// is not what the tests compare.
QStringList sortedForeignKeys() {
    QStringList keys = foreignKeyNames();
    keys.sort();
    return keys;
}

// Writes a plain dump into folder as the scrambled TABLE.bcp a package carries.
void putScrambledDump(const QString& folder, const QString& table, const QByteArray& plain) {
    // The plain file lies in a subfolder under the same name, so the folder handed to
    // loadTableDumps has the scrambled file alone at its top level.
    const QString plainPath = folder + QStringLiteral("/plain/") + table + QStringLiteral(".bcp");
    writeFile(plainPath, plain);
    scrambleDumpFile(plainPath, folder + QLatin1Char('/') + table + QStringLiteral(".bcp"));
}

} // namespace

TEST(DumpScrambling, BlocksKeepByteZeroAndStopAtTheFirstZeroOutcome) {
    struct Case {
        const char* name;
        QByteArray block;
        QByteArray expected;
    };
    // Worked out by hand from the ASCII table: byte 0 passes, byte i takes key letter i (from
    // one), with the key "abcdefgh": 'B'^'a' = 0x23, 'C'^'b' = 0x21, 'D'^'c' = 0x27, 'E'^'d' =
    // 0x21, 'F'^'e' = 0x23, 'G'^'f' = 0x21, 'H'^'g' = 0x2F; the key's eighth letter is never used.
    const Case cases[] = {
        {"every byte", "ABCDEFGH", QByteArray("\x41\x23\x21\x27\x21\x23\x21\x2f")},
        {"byte 3 equals key letter 3", QByteArray("ABCcEFGH"), QByteArray("\x41\x23\x21")},
        {"zero padding turns into key letters 1 to 7", QByteArray("#", 1) + QByteArray(7, '\0'),
         QByteArray("#abcdefg")},
        {"byte 0 is never scrambled", QByteArray("a") + QByteArray(7, 'x'),
         QByteArray("\x61\x19\x1a\x1b\x1c\x1d\x1e\x1f")},
        {"a dump's first block", QByteArray("A;8-0:B;"), QByteArray("AZZNT_$\\")},
    };
    // A shorter result is part of the contract: in ABCcEFGH the byte at position 3 equals its key
    // letter, 'c'^'c' is 0, and three bytes come back.
    for (const Case& c : cases)
        EXPECT_EQ(scrambleBlock(c.block, Key), c.expected) << c.name;
}

TEST(DumpScrambling, FilesRoundTripWithPaddingAfterTheFinalMark) {
    TestEnvironment env;
    struct Case {
        const char* name;
        QByteArray plain;
        QByteArray scrambled; // empty: only the round trip is checked
    };
    const Case cases[] = {
        {"short last block", "A;8-0:B;37-0:#1;abc;#2;;#", {}},
        {"multiple of eight", "A;8-0:#1;#2;#3;#", {}},
        {"key letter 3 at position 3", "ABCcEFGH",
         QByteArray("\x41\x23\x21"
                    "cEFGH")},
        {"one mark", "#", QByteArray("#abcdefg")},
    };
    for (const Case& c : cases) {
        const QString plain = env.path(QStringLiteral("plain"));
        writeFile(plain, c.plain);
        scrambleDumpFile(plain, env.path(QStringLiteral("scrambled")), Key);
        const QByteArray scrambled = readFile(env.path(QStringLiteral("scrambled")));
        EXPECT_EQ(scrambled.size() % 8, 0) << c.name;
        // The size is rounded up to whole blocks of eight: the 25 bytes of the first case become
        // 32, while the 16 bytes of the second stay 16 and get no extra block.
        EXPECT_EQ(scrambled.size(), (c.plain.size() + 7) / 8 * 8) << c.name;
        if (!c.scrambled.isEmpty()) {
            EXPECT_EQ(scrambled, c.scrambled) << c.name;
        }
        // Scrambling is its own inverse, because XOR with the same key letter twice gives the byte
        // back and a block stops at the same position both times.
        scrambleDumpFile(env.path(QStringLiteral("scrambled")), env.path(QStringLiteral("back")), Key);
        const QByteArray back = readFile(env.path(QStringLiteral("back")));
        // Only the plain length is compared. For "#" the scrambled block is "#abcdefg"; on the way
        // back its byte 1 turns into zero and stops the block, so the padding need not return as
        // zeros.
        EXPECT_EQ(back.left(c.plain.size()), c.plain) << c.name;
        EXPECT_EQ(back.size(), scrambled.size()) << c.name;
    }
}

TEST(DumpTypes, NamesOfTypeAndSubType) {
    EXPECT_EQ(fieldTypeName(QStringLiteral("8-0")), QStringLiteral("INTEGER"));
    EXPECT_EQ(fieldTypeName(QStringLiteral("27-")), QStringLiteral("DOUBLE PRECISION"));
    EXPECT_EQ(fieldTypeName(QStringLiteral("261-1")), QStringLiteral("BLOB"));
    EXPECT_EQ(fieldTypeName(QStringLiteral("99-0")), QString());
    EXPECT_EQ(fieldSubTypeName(QStringLiteral("8-1")), QStringLiteral("NUMERIC"));
    EXPECT_EQ(fieldSubTypeName(QStringLiteral("16-2")), QStringLiteral("DECIMAL"));
    EXPECT_EQ(fieldSubTypeName(QStringLiteral("27-")), QStringLiteral("NULL"));
    EXPECT_EQ(fieldSubTypeName(QStringLiteral("8-5")), QString());
    EXPECT_TRUE(isPackageTable(QStringLiteral("GDSPRINGS")));
    EXPECT_TRUE(isPackageTable(QStringLiteral("CURRENCY")));
    EXPECT_FALSE(isPackageTable(QStringLiteral("ORDERS")));
    EXPECT_FALSE(isPackageTable(QStringLiteral("OPTIONS")));
    // The parts are hours, minutes, seconds and milliseconds: 3907042 ms is 1 hour, 5 minutes, 7
    // seconds and 42 ms.
    EXPECT_EQ(elapsedText(3600000 + 5 * 60000 + 7000 + 42), QStringLiteral("[1]:05:07:042"));
}

class TableDumps : public DataModuleTest {
protected:
    TestEnvironment env;
    DumpReport quiet;
    // The initialiser calls env.path, so env has to stay declared above folder.
    QString folder = env.path(QStringLiteral("dumps"));
};

TEST_F(TableDumps, WritesTheHeaderAndRowsByteForByte) {
    executeDdl(
        QStringLiteral("CREATE TABLE KITDUMPA (A INTEGER, B VARCHAR(10), C DOUBLE PRECISION, D DATE)"));
    execWithValues(dm->q1, QStringLiteral("INSERT INTO KITDUMPA VALUES (:p0, :p1, :p2, :p3)"),
                   {1, QStringLiteral("abc"), 12.5, QDate(2026, 12, 14)});
    execWithValues(dm->q1, QStringLiteral("INSERT INTO KITDUMPA (A) VALUES (:p0)"), {2});
    // A separator other than the usual dot shows that the dump takes its dates from the current
    // format. The dot is put back after the write because other tests compare dates as 14.12.2026.
    win::setDateSeparator(QLatin1Char('-'));
    qint64 counter = 0;
    std::vector<std::pair<qint64, qint64>> steps;
    DumpReport report;
    report.progress = [&](qint64 done, qint64 total) { steps.push_back({done, total}); };
    writeTableDump(QStringLiteral("KITDUMPA"), folder, counter, 10, report);
    win::setDateSeparator(QLatin1Char('.'));
    // Row 2 has a value for A alone, so its three NULLs are written as nothing before their
    // semicolons. The closing # tells a complete dump from one that was cut off between rows.
    EXPECT_EQ(readFile(folder + QStringLiteral("/KITDUMPA.bcp")),
              QByteArray("A;8-0:B;37-0:C;27-:D;12-:#1;abc;12,5;14-12-2026;#2;;;;#"));
    EXPECT_EQ(counter, 2);
    // The counter moves by one per row, while the total is passed on as given: two rows with a
    // total of 10 report 1 of 10 and 2 of 10.
    EXPECT_EQ(steps, (std::vector<std::pair<qint64, qint64>>{{1, 10}, {2, 10}}));

    executeDdl(QStringLiteral("CREATE TABLE KITDUMPB (A INTEGER)"));
    counter = 0;
    writeTableDump(QStringLiteral("KITDUMPB"), folder, counter, 10, quiet);
    EXPECT_EQ(readFile(folder + QStringLiteral("/KITDUMPB.bcp")), QByteArray("A;8-0:#"));
}

TEST_F(TableDumps, RefusesATableWhoseValueHoldsAMarkOfTheFormat) {
    executeDdl(QStringLiteral("CREATE TABLE KITDUMPC (A INTEGER, B VARCHAR(10))"));
    // Values are not escaped in the format. Written out, a;b would read as two values and #1 as
    // the start of a row, so the write has to fail and name both table and column.
    for (const char* value : {"a;b", "#1"}) {
        execute(QStringLiteral("DELETE FROM KITDUMPC"));
        execWithValues(dm->q1, QStringLiteral("INSERT INTO KITDUMPC VALUES (1, :p0)"),
                       {QString::fromLatin1(value)});
        qint64 counter = 0;
        try {
            writeTableDump(QStringLiteral("KITDUMPC"), folder, counter, 1, quiet);
            ADD_FAILURE() << value << ": written";
        } catch (const EExchangeError& error) {
            EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("KITDUMPC")), -1) << value;
            EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("B ")), -1) << error.what();
        }
    }
}

TEST_F(TableDumps, EveryReferenceTableOfTheDemoRoundTrips) {
    QStringList tables;
    for (const QString& table : userTables()) {
        if (isPackageTable(table))
            tables.append(table);
    }
    // Guards the loops below, which would pass without comparing anything if the list of tables
    // came out empty.
    ASSERT_GT(tables.size(), 20);
    std::map<QString, QStringList> before;
    qint64 counter = 0;
    for (const QString& table : tables) {
        before[table] = tableRows(table);
        writeTableDump(table, folder + QStringLiteral("/plain"), counter, 1, quiet);
        scrambleDumpFile(folder + QStringLiteral("/plain/") + table + QStringLiteral(".bcp"),
                         folder + QLatin1Char('/') + table + QStringLiteral(".bcp"));
    }
    const QStringList keysBefore = sortedForeignKeys();
    ASSERT_EQ(keysBefore.size(), 7);
    // The load replaces whatever the tables hold meanwhile.
    execute(QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (999, 'zz')"));
    // Units gains a row and gdSprings loses its rows after the dumps were taken, so a load that
    // did nothing, or that added rows without deleting first, would fail the comparison.
    execute(QStringLiteral("DELETE FROM gdSprings"));
    dm->IBTransaction.Commit();

    qint64 lastDone = 0;
    qint64 lastTotal = 0;
    DumpReport report;
    report.progress = [&](qint64 done, qint64 total) {
        lastDone = done;
        lastTotal = total;
    };
    loadTableDumps(folder, report);
    for (const QString& table : tables)
        EXPECT_EQ(tableRows(table), before[table]) << table.toStdString();
    EXPECT_EQ(sortedForeignKeys(), keysBefore);
    EXPECT_EQ(lastTotal, counter + tables.size()); // one mark more per table than it has rows
    // The total counts # marks and the progress counts rows. With 20 tables and 300 rows the total
    // is 320 and the last report says 300, so the two do not meet at the end.
    EXPECT_EQ(lastDone, counter);
}

TEST_F(TableDumps, BindsValuesByTheirColumnType) {
    executeDdl(QStringLiteral("CREATE TABLE KITDUMPD (I INTEGER, N NUMERIC(9,2), V VARCHAR(10), B BIGINT, "
                              "D DATE, T TIMESTAMP, C CHAR(3))"));
    // Three kinds of row: one with each value given, one with each value empty, and one that stops
    // after two of its seven values.
    putScrambledDump(folder, QStringLiteral("KITDUMPD"),
                     "I;8-0:N;8-1:V;37-0:B;16-0:D;12-:T;35-:C;14-0:"
                     "#7;12,5;abc;9000000000;14-12-2026;14-12-2026 09:05:35;xy;"
                     "#;;;;;;;"
                     "#8;1,25;#");
    loadTableDumps(folder, quiet);
    // Empty text becomes an empty string in V and three blanks in the CHAR(3) column, but NULL in
    // the number and date columns. Values missing from a short row are NULL even for text. Rows
    // are sorted as text and '<' comes after the digits, so the empty row is last.
    EXPECT_EQ(tableRows(QStringLiteral("KITDUMPD")),
              (QStringList{QStringLiteral("7|12,5|abc|9000000000|14.12.2026|14.12.2026 09:05:35|xy "),
                           QStringLiteral("8|1,25|<null>|<null>|<null>|<null>|<null>"),
                           QStringLiteral("<null>|<null>||<null>|<null>|<null>|   ")}));
}

TEST_F(TableDumps, RefusesDumpsOutsideThePackageOrWithUnknownColumnsBeforeChangingAnything) {
    struct Case {
        const char* name;
        const char* table;
        QByteArray plain;
    };
    const Case cases[] = {
        {"table outside the package", "ORDERS", "ORID;8-0:#1;#"},
        {"package name the database lacks", "KITNOSUCHTABLE", "A;8-0:#1;#"},
        {"column the table lacks", "UNITS", "UNITID;8-0:UNITNAME;37-0:DROPME;37-0:#1;a;b;#"},
    };
    const QStringList unitsBefore = tableRows(QStringLiteral("UNITS"));
    for (const Case& c : cases) {
        // Starts from an empty folder; a refused dump left from the case before would make this
        // load throw for the wrong reason.
        QDir(folder).removeRecursively();
        putScrambledDump(folder, QStringLiteral("CURRENCY"), "CRCID;8-0:#1;#");
        putScrambledDump(folder, QString::fromLatin1(c.table), c.plain);
        EXPECT_THROW(loadTableDumps(folder, quiet), EExchangeError) << c.name;
        EXPECT_EQ(tableRows(QStringLiteral("UNITS")), unitsBefore) << c.name;
        // CURRENCY has a valid one-row dump beside the bad one. More than one row here shows that
        // the valid dump was not loaded before the bad one was found.
        EXPECT_GT(tableRows(QStringLiteral("CURRENCY")).size(), 1) << c.name;
        EXPECT_EQ(sortedForeignKeys().size(), 7) << c.name;
    }
}

TEST_F(TableDumps, AFailedLoadLeavesTablesAndKeysAsTheyWere) {
    const QStringList keysBefore = sortedForeignKeys();
    const QStringList unitsBefore = tableRows(QStringLiteral("UNITS"));
    const QStringList currencyBefore = tableRows(QStringLiteral("CURRENCY"));
    putScrambledDump(folder, QStringLiteral("CURRENCY"), "CRCID;8-0:#1;#");
    // The first row is valid and the second has x for an integer column, so the failure comes once
    // loading is under way and there is work to undo.
    putScrambledDump(folder, QStringLiteral("UNITS"), "UNITID;8-0:UNITNAME;37-0:#1;a;#x;b;#");
    try {
        loadTableDumps(folder, quiet);
        ADD_FAILURE() << "a value that is no number loaded";
    } catch (const EExchangeError& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("UNITID")), -1) << error.what();
    }
    EXPECT_EQ(tableRows(QStringLiteral("UNITS")), unitsBefore);
    EXPECT_EQ(tableRows(QStringLiteral("CURRENCY")), currencyBefore);
    EXPECT_EQ(sortedForeignKeys(), keysBefore);
    // A savepoint still open would leave the transaction nested for whatever the program does
    // next.
    EXPECT_EQ(dm->IBTransaction.openSavepoints(), 0);
}

TEST_F(TableDumps, NamesAKeyTheLoadedDataBreak) {
    // The demo orders use the currencies; a currency table without them cannot take the keys.
    ASSERT_FALSE(tableRows(QStringLiteral("ORDERS")).isEmpty());
    // The dump itself is valid, so the rows go in; what fails is re-creating the key from ORDERS
    // to a CURRENCY table that holds nothing but 999.
    putScrambledDump(folder, QStringLiteral("CURRENCY"), "CRCID;8-0:#999;#");
    try {
        loadTableDumps(folder, quiet);
        ADD_FAILURE() << "keys reported as re-created";
    } catch (const EExchangeError& error) {
        EXPECT_NE(QString::fromUtf8(error.what()).indexOf(QStringLiteral("FK_ORDERS_CURRENCY")), -1)
            << error.what();
    }
    const QStringList keys = foreignKeyNames();
    // One key that cannot be made does not cost the others: the broken one is missing, and another
    // key of the same table is back.
    EXPECT_FALSE(keys.contains(QStringLiteral("ORDERS.FK_ORDERS_CURRENCY")));
    EXPECT_TRUE(keys.contains(QStringLiteral("ORDERS.FK_ORDERS_CLIENTS")));
}
