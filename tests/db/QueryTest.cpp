// Queries on a fresh embedded database: parameters and their conversions, text in
// Windows-1251, blobs, fetching, navigation and the prepared-statement cache.
#include "tests/db/Connection.h"

#include "platform/db/StatementCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Google Test builds a new fixture object for each test, so every test starts with its own
// connection and an empty vals table, and ids can begin at 1 without clashing.
class QueryTest : public ::testing::Test {
protected:
    // One column for each kind of value the tests convert. The limits matter below: i is 32 bits
    // wide, n keeps two decimals and s holds 40 characters.
    void SetUp() override {
        c.ddl(u"create table vals (id integer, i integer, b bigint, d double precision, n numeric(15,2), "_s
              "dt date, ts timestamp, s varchar(40), bl blob sub_type text)");
    }

    // Replaces the text of the shared c.query, runs it and returns that same object, not a copy.
    // The returned reference therefore shows other rows as soon as c.query runs something else.
    // The text is opened at once, so it has to be complete, with no parameters left to set.
    TIBQuery& open(const QString& sql) {
        c.query.SQL.Clear();
        c.query.SQL.Add(sql);
        c.query.Open();
        return c.query;
    }

    // Declared before c because members are built in this order and destroyed in reverse: the
    // connection is made from the fixture and has to go before it.
    FixtureDatabase fixture;
    Connection c{fixture};
};

// One conversion: set writes the parameter, check reads the field back after the value has been
// through the named column. The two may use different kinds, such as text in and a number out.
struct RoundTrip {
    const char* name;
    const char* column;
    std::function<void(TParam&)> set;
    std::function<void(const TField&)> check;
};

// Day and month differ, so a text date read month first would give 3 May and fail the comparison.
const QDate March5(2026, 3, 5);

void expectDate(const TField& field) {
    EXPECT_EQ(field.AsDate(), March5);
}

// 17 characters repeated 4000 times make 68000, one byte each in Windows-1251. That is more than
// the 65535 bytes a single blob segment can hold, so writing and reading both have to work in
// pieces.
const QString LongCyrillic = QString(QStringLiteral("Ролети й ворота. ")).repeated(4000);

// Text input accepts a decimal comma or point, while text output uses the comma and puts the day
// first. The float 2.005001 lies just above the midpoint between 2.00 and 2.01, so rounding to two
// decimals has one clear answer, 2.01, whatever the binary form of the number.
const RoundTrip roundTrips[] = {
    {"integer", "i", [](TParam& p) { p.AsInteger(-42); },
     [](const TField& f) {
         EXPECT_EQ(f.AsInteger(), -42);
         EXPECT_EQ(f.AsString(), u"-42"_s);
     }},
    {"integer set as text", "i", [](TParam& p) { p.AsString(u" 17 "_s); },
     [](const TField& f) { EXPECT_EQ(f.AsInteger(), 17); }},
    {"integer at the edge of 32 bits", "i", [](TParam& p) { p.AsInteger(-2147483648LL); },
     [](const TField& f) { EXPECT_EQ(f.AsInteger(), -2147483648LL); }},
    {"bigint beyond 32 bits", "b", [](TParam& p) { p.AsInteger(9000000000123LL); },
     [](const TField& f) { EXPECT_EQ(f.AsInteger(), 9000000000123LL); }},
    {"double set as integer", "d", [](TParam& p) { p.AsInteger(-7); },
     [](const TField& f) { EXPECT_DOUBLE_EQ(f.AsFloat(), -7.0); }},
    {"double", "d", [](TParam& p) { p.AsFloat(5.25); },
     [](const TField& f) {
         EXPECT_DOUBLE_EQ(f.AsFloat(), 5.25);
         EXPECT_EQ(f.AsString(), u"5,25"_s);
     }},
    {"double set as text with a decimal comma", "d", [](TParam& p) { p.AsString(u"5,5"_s); },
     [](const TField& f) { EXPECT_DOUBLE_EQ(f.AsFloat(), 5.5); }},
    {"double set as text with a decimal point", "d", [](TParam& p) { p.AsString(u"5.5"_s); },
     [](const TField& f) { EXPECT_DOUBLE_EQ(f.AsFloat(), 5.5); }},
    {"numeric set as text with a decimal comma", "n", [](TParam& p) { p.AsString(u"12,34"_s); },
     [](const TField& f) {
         EXPECT_DOUBLE_EQ(f.AsFloat(), 12.34);
         EXPECT_EQ(f.AsString(), u"12,34"_s);
     }},
    {"numeric set as integer", "n", [](TParam& p) { p.AsInteger(3); },
     [](const TField& f) { EXPECT_DOUBLE_EQ(f.AsFloat(), 3.0); }},
    {"numeric set as float rounds to its scale", "n", [](TParam& p) { p.AsFloat(2.005001); },
     [](const TField& f) { EXPECT_DOUBLE_EQ(f.AsFloat(), 2.01); }},
    {"date", "dt", [](TParam& p) { p.AsDate(March5); }, expectDate},
    {"date set as date-time", "dt", [](TParam& p) { p.AsDateTime(QDateTime(March5, QTime(10, 0))); },
     expectDate},
    {"date set as text day first with dashes", "dt", [](TParam& p) { p.AsString(u"05-03-2026"_s); },
     expectDate},
    {"date set as text with dots", "dt", [](TParam& p) { p.AsString(u"05.03.2026"_s); }, expectDate},
    {"date set as text with slashes", "dt", [](TParam& p) { p.AsString(u"5/3/2026"_s); }, expectDate},
    {"timestamp", "ts", [](TParam& p) { p.AsDateTime(QDateTime(March5, QTime(14, 30, 15))); },
     [](const TField& f) {
         // The parameter was set from a QDateTime in local time, yet the field is expected in UTC
         // with the same clock reading. QDateTime compares instants, so a field returned in local
         // time would fail here on a machine whose zone is not UTC.
         EXPECT_EQ(f.AsDateTime(), QDateTime(March5, QTime(14, 30, 15), Qt::UTC));
         EXPECT_EQ(f.AsString(), u"05.03.2026 14:30:15"_s);
     }},
    {"timestamp set as text", "ts", [](TParam& p) { p.AsString(u"05-03-2026 08:05"_s); },
     [](const TField& f) { EXPECT_EQ(f.AsDateTime(), QDateTime(March5, QTime(8, 5), Qt::UTC)); }},
    {"timestamp at midnight reads as its date", "ts", [](TParam& p) { p.AsDate(March5); },
     [](const TField& f) { EXPECT_EQ(f.AsString(), u"05.03.2026"_s); }},
    {"text", "s", [](TParam& p) { p.AsString(QStringLiteral("Гаражні ворота «Кварц»")); },
     [](const TField& f) { EXPECT_EQ(f.AsString(), QStringLiteral("Гаражні ворота «Кварц»")); }},
    {"text as long as its column", "s", [](TParam& p) { p.AsString(QString(40, QChar(0x0416))); },
     [](const TField& f) { EXPECT_EQ(f.AsString(), QString(40, QChar(0x0416))); }},
    {"text set as integer", "s", [](TParam& p) { p.AsInteger(15); },
     [](const TField& f) { EXPECT_EQ(f.AsString(), u"15"_s); }},
    {"text set as float", "s", [](TParam& p) { p.AsFloat(5.5); },
     [](const TField& f) {
         // The number went into a varchar as "5,5", with the decimal comma, and AsFloat has to
         // parse that same form back.
         EXPECT_EQ(f.AsString(), u"5,5"_s);
         EXPECT_DOUBLE_EQ(f.AsFloat(), 5.5);
     }},
    {"text set as date", "s", [](TParam& p) { p.AsDate(March5); },
     [](const TField& f) { EXPECT_EQ(f.AsDate(), March5); }},
    {"text blob longer than a segment", "bl", [](TParam& p) { p.AsString(LongCyrillic); },
     [](const TField& f) { EXPECT_EQ(f.AsString(), LongCyrillic); }},
    {"empty text blob", "bl", [](TParam& p) { p.AsString(QString()); },
     [](const TField& f) {
         // A null QString given to AsString is stored as an empty blob, not as NULL; writing NULL
         // takes Clear.
         EXPECT_FALSE(f.IsNull());
         EXPECT_EQ(f.AsString(), QString());
     }},
};

// Each table row is inserted under its own id through one column and then selected back by that
// id, so earlier rows can stay in the table without disturbing later ones.
TEST_F(QueryTest, EveryParameterTypeRoundTrips) {
    int id = 0;
    for (const RoundTrip& r : roundTrips) {
        ++id;
        const QString column = QString::fromLatin1(r.column);
        c.query.SQL.Clear();
        // The column name is put into the text with arg because a parameter can stand for a value
        // but not for an identifier.
        c.query.SQL.Add(QStringLiteral("insert into vals (id, %1) values (:id, :value)").arg(column));
        c.query.ParamByName(u"id"_s).AsInteger(id);
        // Looked up as VALUE although the text says :value, so this also relies on parameter names
        // ignoring case.
        r.set(c.query.ParamByName(u"VALUE"_s));
        try {
            // Caught here so that a refused value is reported under its name and the loop goes on;
            // an exception leaving the test would skip all remaining conversions.
            c.query.ExecSQL();
        } catch (const EDatabaseError& error) {
            ADD_FAILURE() << r.name << ": " << error.what();
            continue;
        }
        c.query.SQL.Clear();
        c.query.SQL.Add(QStringLiteral("select %1 from vals where id = :id").arg(column));
        c.query.ParamByName(u"id"_s).AsInteger(id);
        c.query.Open();
        ASSERT_EQ(c.query.RecordCount(), 1) << r.name;
        // The expectations inside check do not say which conversion they belong to; the trace adds
        // its name to their failures.
        SCOPED_TRACE(r.name);
        // Tested before the value, because a NULL field also reads as 0 or as empty text and could
        // pass for a stored value.
        EXPECT_FALSE(c.query.Fields(0).IsNull());
        r.check(c.query.FieldByName(column));
    }
}

// Sets the time zone of this process for as long as it lives.
class TimeZone {
public:
    // The old value is read in the initializer, before qputenv replaces it. tzset makes the C
    // library take up the new zone at once.
    explicit TimeZone(const char* zone) : m_saved(qgetenv("TZ")) {
        qputenv("TZ", zone);
        ::tzset();
    }
    // An unset TZ was saved as an empty array, so it is removed here: a variable set to empty text
    // would mean UTC to the C library, not the system's own zone.
    ~TimeZone() {
        if (m_saved.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_saved);
        ::tzset();
    }
    // A copy would restore the environment a second time, when its own life ends.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    QByteArray m_saved;
};

// The database keeps wall times without a zone; a time that this computer's clock skips or
// passes twice on a daylight-saving change is still that time, read and written back.
TEST_F(QueryTest, WallTimesOfADaylightSavingChangeRoundTrip) {
    // In this zone the clock went from 03:00 to 04:00 on 31 March 2024, so 03:30 did not occur,
    // and from 04:00 back to 03:00 on 27 October, so 03:30 occurred twice. The object has to live
    // through all conversions below, hence a named variable and not a temporary.
    const TimeZone kyiv("Europe/Kyiv");
    // literal is the SQL form, read by the server itself; shown is the text the field is expected
    // to give.
    struct Case {
        const char* name;
        const char* literal;
        const char* shown;
    };
    const Case cases[] = {
        {"spring gap", "2024-03-31 03:30:00", "31.03.2024 03:30:00"},
        {"autumn overlap", "2024-10-27 03:30:00", "27.10.2024 03:30:00"},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.name);
        // The final count covers the whole table, so rows of the previous change must be gone.
        c.run(u"delete from vals"_s);
        c.run(QStringLiteral("insert into vals (id, ts) values (1, timestamp '%1')")
                  .arg(QString::fromUtf8(change.literal)));
        // Taken as a value of its own, since the writes below reuse c.query and replace the row it
        // came from.
        const QDateTime stored =
            open(u"select ts from vals where id = 1"_s).FieldByName(u"ts"_s).AsDateTime();
        ASSERT_TRUE(stored.isValid());
        // A conversion through local time would have to shift the missing 03:30 of the spring
        // change; the clock reading has to come back unshifted.
        EXPECT_EQ(stored.time(), QTime(3, 30));
        EXPECT_EQ(c.query.FieldByName(u"ts"_s).AsString(), QString::fromUtf8(change.shown));
        // The numeric form must lead back to the same moment too: a field built by hand from the
        // number has to equal the one read from the database.
        const double serial = c.query.FieldByName(u"ts"_s).AsFloat();
        EXPECT_EQ(TField(u"ts"_s, serial).AsDateTime(), stored) << "from the serial number";

        // Written back as it was read, and as the text it showed.
        const std::function<void(TParam&)> writes[] = {
            [&stored](TParam& p) { p.AsDateTime(stored); },
            [&change](TParam& p) { p.AsString(QString::fromLatin1(change.shown)); },
        };
        // Row 1 was written from the SQL literal; the two writes take ids 2 and 3.
        int id = 1;
        for (const auto& write : writes) {
            c.query.SQL.Clear();
            c.query.SQL.Add(u"insert into vals (id, ts) values (:id, :ts)"_s);
            c.query.ParamByName(u"id"_s).AsInteger(++id);
            write(c.query.ParamByName(u"ts"_s));
            EXPECT_NO_THROW(c.query.ExecSQL()) << "write " << id;
        }
        // The comparison runs inside the database, so a wrong write cannot be hidden by an equally
        // wrong read. Three rows match: the literal's own and the two written through parameters.
        EXPECT_EQ(open(QStringLiteral("select count(*) from vals where ts = timestamp '%1'")
                           .arg(QString::fromUtf8(change.literal)))
                      .Fields(0)
                      .AsInteger(),
                  3);
    }
}

TEST_F(QueryTest, NullRoundTripsInEveryType) {
    const QStringList columns{u"i"_s, u"b"_s, u"d"_s, u"n"_s, u"dt"_s, u"ts"_s, u"s"_s, u"bl"_s};
    c.query.SQL.Clear();
    // The first colon of the parameter list comes from the format and the rest from the separator,
    // giving "i, b, ..." beside ":i, :b, ...". Each parameter carries the name of its column.
    c.query.SQL.Add(QStringLiteral("insert into vals (id, %1) values (1, :%2)")
                        .arg(columns.join(u", "_s), columns.join(u", :"_s)));
    for (const QString& column : columns) {
        c.query.ParamByName(column).AsString(u"5"_s); // replaced by the NULL below
        c.query.ParamByName(column).Clear();
    }
    c.query.ExecSQL();
    const TIBQuery& q = open(QStringLiteral("select %1 from vals where id = 1").arg(columns.join(u", "_s)));
    ASSERT_EQ(q.RecordCount(), 1);
    // The select was built from the same list, so the field at an index belongs to the name at
    // that index in columns.
    for (int field = 0; field < q.FieldCount(); ++field) {
        SCOPED_TRACE(columns[field].toStdString());
        EXPECT_TRUE(q.Fields(field).IsNull());
        // Reading NULL raises nothing: it gives empty text, zero or an invalid date. A caller that
        // has to tell NULL from a real 0 must ask IsNull.
        EXPECT_EQ(q.Fields(field).AsString(), QString());
        EXPECT_EQ(q.Fields(field).AsInteger(), 0);
        EXPECT_EQ(q.Fields(field).AsFloat(), 0.0);
        EXPECT_FALSE(q.Fields(field).AsDateTime().isValid());
    }
}

// One comma is taken as a decimal sign, so "5,5" is a number, but "5,5,5" is not. The refusal has
// to carry the server's message and code, and the failed insert must leave no row.
TEST_F(QueryTest, TextThatIsNoNumberFailsWithTheServersConversionError) {
    c.query.SQL.Clear();
    c.query.SQL.Add(u"insert into vals (id, d) values (1, :value)"_s);
    c.query.ParamByName(u"value"_s).AsString(u"5,5,5"_s);
    try {
        c.query.ExecSQL();
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.message().contains(u"conversion error"_s, Qt::CaseInsensitive)) << error.what();
        EXPECT_NE(error.gdsCode(), 0);
    }
    EXPECT_EQ(c.count(u"vals"_s), 0);
}

// Each value is one step past its limit: 2147483648 is one more than a 32-bit integer holds, and
// 41 characters are one more than the column takes. The values just inside, -2147483648 and 40
// characters, are covered by the round trips.
TEST_F(QueryTest, ValueBeyondItsColumnFailsWithTheServersError) {
    const struct {
        const char* name;
        const char* column;
        std::function<void(TParam&)> set;
    } cases[] = {
        {"integer beyond 32 bits", "i", [](TParam& p) { p.AsInteger(2147483648LL); }},
        {"text longer than its column", "s", [](TParam& p) { p.AsString(QString(41, u'x')); }},
        {"Cyrillic text longer than its column", "s",
         [](TParam& p) { p.AsString(QString(41, QChar(0x0416))); }},
    };
    for (const auto& r : cases) {
        c.query.SQL.Clear();
        c.query.SQL.Add(
            QStringLiteral("insert into vals (id, %1) values (1, :value)").arg(QLatin1String(r.column)));
        r.set(c.query.ParamByName(u"value"_s));
        try {
            c.query.ExecSQL();
            // ADD_FAILURE lets the loop continue with the next value, where FAIL would return from
            // the test.
            ADD_FAILURE() << r.name << ": no error";
        } catch (const EDatabaseError& error) {
            // A nonzero code is expected along with the exception, so an error raised without any
            // server code would not pass.
            EXPECT_NE(error.gdsCode(), 0) << r.name;
        }
    }
    EXPECT_EQ(c.count(u"vals"_s), 0);
}

TEST_F(QueryTest, TextIsStoredInWindows1251) {
    c.query.SQL.Clear();
    // The one parameter :s fills both the varchar and the text blob, so both storage paths receive
    // the same six letters.
    c.query.SQL.Add(u"insert into vals (id, s, bl) values (1, :s, :s)"_s);
    c.query.ParamByName(u"s"_s).AsString(QStringLiteral("Жалюзі"));
    c.query.ExecSQL();
    // Casting to octets and to a binary blob stops the character set conversion on reading, so the
    // fields show the bytes as stored. octet_length gives 6 for one byte per letter; UTF-8 would
    // take 12.
    const TIBQuery& q =
        open(u"select octet_length(s) as bytes, cast(s as varchar(40) character set octets) as raw, "_s
             "cast(bl as blob sub_type binary) as rawblob from vals");
    const QByteArray cp1251("\xC6\xE0\xEB\xFE\xE7\xB3");
    EXPECT_EQ(q.FieldByName(u"bytes"_s).AsInteger(), 6);
    EXPECT_EQ(q.FieldByName(u"raw"_s).value().toByteArray(), cp1251);
    EXPECT_EQ(q.FieldByName(u"rawblob"_s).value().toByteArray(), cp1251);
}

TEST_F(QueryTest, RepeatedNamedParameterAndColonsInsideQuotesAndComments) {
    c.query.SQL.Clear();
    // The quoted ':id' is data and the comment's colon is skipped, which leaves id as the single
    // parameter; asking for comment below has to raise.
    c.query.SQL.Add(u"insert into vals (id, s) values (:id, ':id') -- :comment"_s);
    c.query.ParamByName(u"id"_s).AsInteger(4);
    c.query.ExecSQL();
    EXPECT_THROW(c.query.ParamByName(u"comment"_s), EDatabaseError);
    c.query.SQL.Clear();
    // :key, :Key and :KEY are one parameter with three places, filled by one assignment. With 4
    // the row passes: its id is 4, its s is the text ':id', and 4 > 0. Were the first or the last
    // place left NULL, its comparison would be unknown and no row would come back.
    c.query.SQL.Add(
        u"select id, s, 'a:b' as \"COL:X\" from vals /* :skipped */ where id = :key and i is null "_s
        "and (s = ':id' or id <> :Key) and :KEY > 0");
    c.query.ParamByName(u"key"_s).AsInteger(4);
    c.query.Open();
    ASSERT_EQ(c.query.RecordCount(), 1);
    EXPECT_EQ(c.query.FieldByName(u"s"_s).AsString(), u":id"_s);
    EXPECT_EQ(c.query.FieldByName(u"col:x"_s).AsString(), u"a:b"_s);
}

TEST_F(QueryTest, UnknownParameterAndFieldRaise) {
    // The table is empty, yet the result still has its one column. The checks concern the columns,
    // not the rows: the name is unknown, and index 1 is past the end because fields count from 0.
    open(u"select id from vals"_s);
    EXPECT_THROW(c.query.FieldByName(u"nothing"_s), EDatabaseError);
    EXPECT_THROW(c.query.Fields(1), EDatabaseError);
    c.query.SQL.Clear();
    c.query.SQL.Add(u"select id from vals where id = :id"_s);
    // The names are checked when a parameter is asked for, so a misspelt one is found before the
    // statement runs.
    EXPECT_THROW(c.query.ParamByName(u"other"_s), EDatabaseError);
}

TEST_F(QueryTest, NavigatesFirstNextLastAndCounts) {
    c.run(u"insert into vals (id) values (1)"_s);
    c.run(u"insert into vals (id) values (2)"_s);
    c.run(u"insert into vals (id) values (3)"_s);
    // Without the order by the server may return rows in any order, and the positions checked
    // below would mean nothing.
    TIBQuery& q = open(u"select id from vals order by id"_s);
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    std::vector<qint64> seen;
    // Standing on the last row is not Eof yet; that takes one more Next. This is why the loop
    // visits 3 as well and ends after exactly three passes.
    for (; !q.Eof(); q.Next())
        seen.push_back(q.FieldByName(u"id"_s).AsInteger());
    EXPECT_EQ(seen, (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(q.FieldByName(u"id"_s).AsInteger(), 3); // Eof stays on the last row
    q.First();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(u"id"_s).AsInteger(), 1);
    // Last sets Eof at once, unlike reaching the same row with Next. A loop on !Eof started after
    // Last would not run at all.
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldByName(u"id"_s).AsInteger(), 3);
    // Moving back from the last row clears Eof and lands on row 2, even though Eof was set while
    // the cursor stood on row 3.
    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(u"id"_s).AsInteger(), 2);
    q.First();
    EXPECT_EQ(q.RecordCount(), 3);
}

// Rows read with their hashes: a row whose hashed values all equal another's hashes alike, and
// one that differs from it in a single value, however little, does not.
TEST_F(QueryTest, RowHashesTellRowsApartByAnyValueAndMeetForEqualOnes) {
    // Values in the column order of the insert below, without the id. Every variant is compared
    // with this row.
    const QString base = u"1, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядок',"
                         " 'Текст'"_s;
    // Each variant changes one value, apart from the last, which moves a letter from s to bl:
    // 'Рядо' and 'кТекст' joined read the same as 'Рядок' and 'Текст', so the hash has to take in
    // where one column ends. 0.10000000000000002 is the next double after 0.1, and an empty text
    // has to differ from NULL.
    const struct {
        const char* name;
        const char* values; // i, b, d, n, dt, ts, s, bl
    } variants[] = {
        {"integer",
         "2, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядок', 'Текст'"},
        {"bigint",
         "1, 9000000000124, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядок', 'Текст'"},
        {"double's last bit",
         "1, 9000000000123, 0.10000000000000002, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядок',"
         " 'Текст'"},
        {"numeric",
         "1, 9000000000123, 0.1, 12.35, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядок', 'Текст'"},
        {"date", "1, 9000000000123, 0.1, 12.34, '2026-03-06', '2026-03-05 10:20:30.1234', 'Рядок', 'Текст'"},
        {"timestamp",
         "1, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1235', 'Рядок', 'Текст'"},
        {"text", "1, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядок!', 'Текст'"},
        {"text's trailing blank",
         "1, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядок ', 'Текст'"},
        {"empty text", "1, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', '', 'Текст'"},
        {"no text", "1, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', null, 'Текст'"},
        {"blob", "1, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядок', 'Текст '"},
        {"no blob", "1, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядок', null"},
        {"a zero for no number",
         "0, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядок', 'Текст'"},
        {"values moved to the next column",
         "1, 9000000000123, 0.1, 12.34, '2026-03-05', '2026-03-05 10:20:30.1234', 'Рядо', 'кТекст'"},
    };
    const QString insert = u"insert into vals (id, i, b, d, n, dt, ts, s, bl) values (%1, %2)"_s;
    c.run(insert.arg(1).arg(base));
    c.run(insert.arg(2).arg(base)); // the same values under another id, which is not hashed
    int id = 2;
    for (const auto& v : variants)
        c.run(insert.arg(++id).arg(QString::fromUtf8(v.values)));
    // These two rows hold NULL everywhere but in id and i, so 0 against NULL in i is all that
    // tells them apart.
    c.run(u"insert into vals (id, i) values (%1, 0)"_s.arg(++id));
    c.run(u"insert into vals (id, i) values (%1, null)"_s.arg(++id));

    c.query.SQL.Clear();
    // The id stands last because the hash covers the leading columns: eight of the nine leave it
    // out. Ordering by id puts the two equal rows at indexes 0 and 1 and the variants after them
    // in table order.
    c.query.SQL.Add(u"select i, b, d, n, dt, ts, s, bl, id from vals order by id"_s);
    c.query.OpenHashingRows(8);
    ASSERT_EQ(c.query.HashedColumns(), 8);
    // Kept as a copy, since the query is opened again below and its hashes are replaced.
    const std::vector<size_t> hashes = c.query.RowHashes();
    ASSERT_EQ(hashes.size(), size_t(c.query.RecordCount()));
    EXPECT_EQ(hashes[0], hashes[1]) << "equal values, another id";
    // Every other row differs from each of the rest, the two rows of a zero and of none included.
    const std::vector<const char*> names = [&] {
        // Built in the order of the inserts, so names[i] describes hashes[i]. A row added to the
        // inserts needs its name added at the same place here.
        std::vector<const char*> all{"base", "base again"};
        for (const auto& v : variants)
            all.push_back(v.name);
        all.insert(all.end(), {"a zero alone", "nothing alone"});
        return all;
    }();
    // Starts at 1 because row 0 is meant to equal row 1. With 14 variants there are 18 rows, and
    // the 17 from index 1 on form 136 pairs, none of which may match.
    for (size_t i = 1; i < hashes.size(); ++i)
        for (size_t j = i + 1; j < hashes.size(); ++j)
            EXPECT_NE(hashes[i], hashes[j]) << names[i] << " / " << names[j];

    c.query.OpenHashingRows(8); // the same rows read again hash as before
    EXPECT_EQ(c.query.RowHashes(), hashes);
    c.query.OpenHashingRows(); // with the id, no two rows meet
    // Without an argument all nine columns are hashed, the id included, so the two rows that met
    // before now differ.
    EXPECT_EQ(c.query.HashedColumns(), 9);
    EXPECT_NE(c.query.RowHashes()[0], c.query.RowHashes()[1]);
    // A plain Open computes no hashes and drops those of the previous run, so stale ones cannot be
    // taken for the new rows'.
    c.query.Open();
    EXPECT_EQ(c.query.HashedColumns(), 0);
    EXPECT_TRUE(c.query.RowHashes().empty());
}

TEST_F(QueryTest, EmptyResultIsAtEofWithNullFields) {
    TIBQuery& q = open(u"select id, s from vals"_s);
    // With no rows both ends hold at once. A loop on !Eof does not start, and code that reads a
    // field without looking gets NULL and no exception.
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.Bof());
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_TRUE(q.FieldByName(u"s"_s).IsNull());
    // Moving about in an empty result raises nothing and leaves it at Eof.
    q.Last();
    q.First();
    EXPECT_TRUE(q.Eof());
}

TEST_F(QueryTest, ExecSqlOfARowReturningStatementKeepsTheRow) {
    c.ddl(u"create sequence test_gen"_s);
    // The first step of the new sequence gives 1, and the step inside the insert below gives 2.
    // The differing values show that the second row read is the insert's own and not left over
    // from this select.
    c.run(u"select gen_id(test_gen, 1) from rdb$database"_s);
    ASSERT_EQ(c.query.RecordCount(), 1);
    EXPECT_EQ(c.query.FieldByName(u"GEN_ID"_s).AsInteger(), 1);
    c.run(u"insert into vals (id, s) values (gen_id(test_gen, 1), 'x') returning id"_s);
    ASSERT_EQ(c.query.RecordCount(), 1);
    EXPECT_EQ(c.query.FieldByName(u"id"_s).AsInteger(), 2);
    // Returning a row does not replace the count: both the returned id and the number of inserted
    // rows are available after one run.
    EXPECT_EQ(c.query.RowsAffected(), 1);
}

TEST_F(QueryTest, RowsAffectedCountsUpdatedRows) {
    c.run(u"insert into vals (id) values (1)"_s);
    c.run(u"insert into vals (id) values (2)"_s);
    c.run(u"update vals set i = 5"_s);
    EXPECT_EQ(c.query.RowsAffected(), 2);
    c.run(u"update vals set i = 6 where id = 1"_s);
    TIBQuery other(&c.db, &c.transaction);
    // The same text as the last run on c.query, so both queries use one prepared statement. The
    // count is read from that statement, not kept by the query, so it has to be read before the
    // text runs elsewhere.
    other.SQL.Add(u"update vals set i = 6 where id = 1"_s);
    other.ExecSQL();
    EXPECT_EQ(other.RowsAffected(), 1);
    EXPECT_EQ(c.query.RowsAffected(), -1); // the count of its run is gone with the next run
}

// The rows belong to the query that opened them. Here c.query stands on the second of three rows
// while another query runs the same text with another value and then deletes the whole table; its
// count, position and next row must not change.
TEST_F(QueryTest, ResultOnOneQueryStaysWhileAnotherRunsTheSameText) {
    for (int id = 1; id <= 3; ++id)
        c.run(QStringLiteral("insert into vals (id, i) values (%1, %1)").arg(id));
    const QString text = QStringLiteral("select id from vals where i >= :low order by id");
    TIBQuery other(&c.db, &c.transaction);
    c.query.SQL.Clear();
    c.query.SQL.Add(text);
    c.query.ParamByName(u"low"_s).AsInteger(1);
    c.query.Open();
    c.query.Next();
    other.SQL.Add(text);
    // A different value from the first query's, so the two results differ in size, 1 row against
    // 3, and a mix-up would show.
    other.ParamByName(u"low"_s).AsInteger(3);
    other.Open();
    EXPECT_EQ(other.RecordCount(), 1);
    other.SQL.Clear();
    other.SQL.Add(u"delete from vals"_s);
    other.ExecSQL();
    ASSERT_EQ(c.query.RecordCount(), 3);
    EXPECT_EQ(c.query.FieldByName(u"id"_s).AsInteger(), 2);
    c.query.Next();
    EXPECT_EQ(c.query.FieldByName(u"id"_s).AsInteger(), 3);
}

TEST_F(QueryTest, NewStatementReplacesTheResultAndItsParameters) {
    c.run(u"insert into vals (id, s) values (1, 'one')"_s);
    c.query.SQL.Clear();
    c.query.SQL.Add(u"select s from vals where id = :id"_s);
    c.query.ParamByName(u"id"_s).AsInteger(1);
    c.query.Open();
    ASSERT_EQ(c.query.RecordCount(), 1);
    // The same text written again is a new statement: its parameter starts out NULL.
    c.query.SQL.Clear();
    c.query.SQL.Add(u"select s from vals where id = :id"_s);
    c.query.Open();
    // "id = NULL" is true for no row, so nothing comes back. Had the earlier value 1 been kept,
    // the row 'one' would appear again.
    EXPECT_EQ(c.query.RecordCount(), 0);
    EXPECT_TRUE(c.query.Eof());
}

TEST_F(QueryTest, StatementRunManyTimesIsPreparedOnce) {
    c.run(u"select count(*) from vals"_s); // anything already prepared does not count below
    // Creating the table may already have prepared statements, so the tests compare against a
    // starting count and not against zero.
    const int before = c.db.prepareCount();
    for (int id = 1; id <= 50; ++id) {
        // The text is cleared and written anew on every pass, so reuse depends on finding the
        // prepared statement by its text, not on leaving the query untouched.
        c.query.SQL.Clear();
        c.query.SQL.Add(u"insert into vals (id, s) values (:id, :s)"_s);
        c.query.ParamByName(u"id"_s).AsInteger(id);
        c.query.ParamByName(u"s"_s).AsString(QString::number(id));
        c.query.ExecSQL();
    }
    EXPECT_EQ(c.db.prepareCount(), before + 1);
    EXPECT_EQ(c.count(u"vals"_s), 50);
    // Counting the rows prepared nothing further, as its select had been prepared before the
    // measurement began.
    EXPECT_EQ(c.db.prepareCount(), before + 1);
}

TEST_F(QueryTest, CountsTheRequestsAServerWouldAnswer) {
    c.run(u"select count(*) from vals"_s); // the transaction is running and this text prepared
    // Counts from its construction on, so it has to come after the warm-up run above.
    const db::StatementCounter counter;
    for (int id = 1; id <= 3; ++id) {
        c.query.SQL.Clear();
        c.query.SQL.Add(u"insert into vals (id, bl) values (:id, :text)"_s);
        c.query.ParamByName(u"id"_s).AsInteger(id);
        c.query.ParamByName(u"text"_s).AsString(u"блоб"_s);
        c.query.ExecSQL();
    }
    open(u"select bl from vals order by id"_s);
    c.run(u"select count(*) from vals"_s);
    db::StatementCounts counts = counter.counts();
    // Two texts are new, the insert and the select of blobs; the count was prepared before. The
    // five executions are three inserts, the select and the count.
    EXPECT_EQ(counts.prepared, 2);
    EXPECT_EQ(counts.executed, 5);
    EXPECT_EQ(counts.blobs, 6); // three written, three read
    // Three small rows arrive with the execution itself, so no separate fetch is counted.
    EXPECT_EQ(counts.fetchBatches, 0);
    EXPECT_EQ(counts.transactions, 0);
    // Each of the six blobs counts as two round trips, which gives the 12; with 2 prepares and 5
    // executions the total is 19.
    EXPECT_EQ(counts.roundTrips(), 2 + 5 + 12);

    // Rows of one integer come a thousand to a batch; the commit ends the transaction.
    const db::StatementCounter rows;
    // Joining the system table with itself yields more than the 2500 rows needed without inserting
    // any.
    open(u"select first 2500 a.rdb$relation_id from rdb$relations a, rdb$relations b"_s);
    ASSERT_EQ(c.query.RecordCount(), 2500);
    c.transaction.Commit();
    counts = rows.counts();
    // 2500 rows fill three batches of at most 1000. The first comes with the execution, which
    // leaves two fetches of their own.
    EXPECT_EQ(counts.fetchBatches, 2);
    EXPECT_EQ(counts.transactions, 1);
}

TEST_F(QueryTest, ReusedStatementTakesEachRunsValuesWhateverTheirKind) {
    // One prepared statement run again and again: nothing of a previous run's value (its kind,
    // length or NULL) may stay behind in the next one.
    const struct {
        // setNumber fills column d and setText column s. An empty expected text stands for NULL,
        // which works because no run stores an empty string.
        const char* name;
        std::function<void(TParam&)> setNumber;
        std::function<void(TParam&)> setText;
        QString number; // what the columns read back as text
        QString text;
    } runs[] = {
        {"both NULL", [](TParam& p) { p.Clear(); }, [](TParam& p) { p.Clear(); }, u""_s, u""_s},
        {"long Cyrillic text", [](TParam& p) { p.AsInteger(7); },
         [](TParam& p) { p.AsString(QStringLiteral("Гаражні ворота секційні")); }, u"7"_s,
         QStringLiteral("Гаражні ворота секційні")},
        {"shorter text after a longer one", [](TParam& p) { p.AsString(u"2,5"_s); },
         [](TParam& p) { p.AsString(u"ab"_s); }, u"2,5"_s, u"ab"_s},
        {"NULL after values", [](TParam& p) { p.Clear(); }, [](TParam& p) { p.Clear(); }, u""_s, u""_s},
        {"number and date in the text column", [](TParam& p) { p.AsFloat(0.25); },
         [](TParam& p) { p.AsDate(March5); }, u"0,25"_s, u"05.03.2026"_s},
        {"integer after text", [](TParam& p) { p.AsInteger(-3); }, [](TParam& p) { p.AsInteger(15); },
         u"-3"_s, u"15"_s},
    };
    const int before = c.db.prepareCount();
    int id = 0;
    for (const auto& r : runs) {
        c.query.SQL.Clear();
        c.query.SQL.Add(u"insert into vals (id, d, s) values (:id, :number, :text)"_s);
        c.query.ParamByName(u"id"_s).AsInteger(++id);
        r.setNumber(c.query.ParamByName(u"number"_s));
        r.setText(c.query.ParamByName(u"text"_s));
        c.query.ExecSQL();
    }
    // The six runs share one prepared statement. Without this check the test could pass with a new
    // statement for each run, where nothing could be left behind.
    EXPECT_EQ(c.db.prepareCount(), before + 1);
    // Ordered by id, the rows come in the order of runs, so the loop below can walk both side by
    // side.
    const TIBQuery& q = open(u"select d, s from vals order by id"_s);
    ASSERT_EQ(q.RecordCount(), int(std::size(runs)));
    for (const auto& r : runs) {
        EXPECT_EQ(q.FieldByName(u"d"_s).IsNull(), r.number.isEmpty()) << r.name;
        EXPECT_EQ(q.FieldByName(u"d"_s).AsString(), r.number) << r.name;
        EXPECT_EQ(q.FieldByName(u"s"_s).IsNull(), r.text.isEmpty()) << r.name;
        EXPECT_EQ(q.FieldByName(u"s"_s).AsString(), r.text) << r.name;
        // q is a const reference to c.query itself, so moving c.query moves q to the next row as
        // well.
        c.query.Next();
    }
}

// Both refusals happen on the same text without clearing it, so the parameters that are not set
// again keep their values: the id given once at the start is still used by the run that succeeds.
TEST_F(QueryTest, RejectedValueLeavesTheStatementUsable) {
    const QString insert = QStringLiteral("insert into vals (id, dt, s) values (:id, :day, :text)");
    c.query.SQL.Clear();
    c.query.SQL.Add(insert);
    c.query.ParamByName(u"id"_s).AsInteger(1);
    c.query.ParamByName(u"text"_s).AsString(QStringLiteral("ціна 中"));
    c.query.ParamByName(u"day"_s).AsDate(March5);
    EXPECT_THROW(c.query.ExecSQL(), EDatabaseError); // no Windows-1251 byte for the character
    c.query.ParamByName(u"text"_s).AsString(QStringLiteral("ціна"));
    // An invalid QDate is refused and not quietly stored as NULL.
    c.query.ParamByName(u"day"_s).AsDate(QDate());
    EXPECT_THROW(c.query.ExecSQL(), EDatabaseError); // an invalid date
    c.query.ParamByName(u"day"_s).AsDate(March5);
    c.query.ExecSQL();
    const TIBQuery& q = open(u"select dt, s from vals"_s);
    // A single row shows that neither refused run stored anything, and its values are those set
    // last.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(u"dt"_s).AsDate(), March5);
    EXPECT_EQ(q.FieldByName(u"s"_s).AsString(), QStringLiteral("ціна"));
}

TEST_F(QueryTest, ParameterAndFieldNamesMatchWithoutRegardToCase) {
    c.run(u"insert into vals (id, s) values (1, 'one')"_s);
    c.query.SQL.Clear();
    c.query.SQL.Add(u"select s as \"Назва\", id as \"Mixed_Case\", s from vals "_s
                    "where id = :Код and :second_ID = 1 and :third > 0");
    // Set out of the order of the text, in other cases, Cyrillic too.
    c.query.ParamByName(u"THIRD"_s).AsInteger(1);
    // Matching кОД to Код takes Unicode case rules; folding only the Latin letters would miss it.
    c.query.ParamByName(u"кОД"_s).AsInteger(1);
    c.query.ParamByName(u"Second_id"_s).AsInteger(1);
    // Names the parameter already set as THIRD; a second assignment replaces the first.
    c.query.ParamByName(u"third"_s).AsInteger(2);
    // Case is the only freedom: a name without its underscore and the first letters of a longer
    // name are both unknown. The same holds for fields below.
    EXPECT_THROW(c.query.ParamByName(u"secondid"_s), EDatabaseError);
    EXPECT_THROW(c.query.ParamByName(u"Ко"_s), EDatabaseError);
    c.query.Open();
    ASSERT_EQ(c.query.RecordCount(), 1);
    EXPECT_EQ(c.query.FieldByName(u"назва"_s).AsString(), u"one"_s);
    EXPECT_EQ(c.query.FieldByName(u"НАЗВА"_s).AsString(), u"one"_s);
    EXPECT_EQ(c.query.FieldByName(u"mixed_case"_s).AsInteger(), 1);
    EXPECT_EQ(c.query.FieldByName(u"S"_s).AsString(), u"one"_s);
    EXPECT_THROW(c.query.FieldByName(u"mixed case"_s), EDatabaseError);
    EXPECT_THROW(c.query.FieldByName(u"Назв"_s), EDatabaseError);
}

TEST_F(QueryTest, StructureChangeDropsPreparedStatementsSoItIsNotBlocked) {
    c.run(u"insert into vals (id) values (1)"_s);
    // Leaves a prepared select on vals behind, the kind of statement that could keep the table in
    // use when its structure is changed.
    c.run(u"select id from vals"_s);
    const int before = c.db.prepareCount();
    c.ddl(u"alter table vals add extra integer"_s);
    c.run(u"update vals set extra = 9"_s);
    // The same text as before the change, yet it is prepared again. Had the old statement been
    // kept, the difference below would be 2 and not 3.
    c.run(u"select id from vals"_s);
    EXPECT_EQ(c.db.prepareCount(), before + 3); // the alter, the update and the select again
    EXPECT_EQ(open(u"select extra from vals"_s).FieldByName(u"extra"_s).AsInteger(), 9);
    c.ddl(u"drop table vals"_s);
    // The select was prepared while the table existed. It has to fail now, not run from a kept
    // statement.
    EXPECT_THROW(c.run(u"select id from vals"_s), EDatabaseError);
}

TEST_F(QueryTest, SyntaxErrorCarriesTheServersTextAndCodes) {
    try {
        c.run(u"selec id from vals"_s);
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        // -104 is the server's SQL code for a syntax error such as an unknown token. The two flags
        // below must stay false, so that a mistake in the text is not handled as a lock conflict
        // or a lost connection.
        EXPECT_EQ(error.sqlCode(), -104);
        EXPECT_TRUE(error.message().contains(u"Token unknown"_s)) << error.what();
        EXPECT_FALSE(error.isLockConflict());
        EXPECT_FALSE(error.isNetworkError());
    }
    // The failed statement leaves the connection usable.
    EXPECT_EQ(c.count(u"vals"_s), 0);
}

} // namespace
