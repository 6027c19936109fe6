/*
 * Fixes how numbers and dates look as text and which text is read back. Writing has one form, a
 * decimal comma and day-month-year order, while reading accepts several, and malformed text raises
 * EConvertError. Numbers and dates are read both through the throwing function and through its try
 * counterpart; the two must agree, and the latter must leave its output alone on failure. The date
 * separator is shared state that outlives a test, so the fixture sets it back to the dot; the one
 * test that changes the default locale restores it itself.
 */
#include "platform/win/Formats.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Restores the date separator whatever a test switched it to.
class Formats : public ::testing::Test {
protected:
    // Runs even when a test stops early, so a dash cannot leak into the next one.
    void TearDown() override { win::setDateSeparator(QLatin1Char('.')); }
};

} // namespace

TEST_F(Formats, FloatsShowADecimalCommaWhateverTheLocale) {
    // A default-constructed QLocale copies the current default, so it has to be taken before the
    // default is replaced.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // 2.5 and 0.125 are exact in binary and show that halves round away from zero: rounding to
    // even would give 2 and 0,12. A value that rounds to nothing loses its minus sign, and
    // 1234567,89 shows that digits are not grouped.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {5.5, 2, "5,50"},    {0, 2, "0,00"},       {-12.345, 1, "-12,3"}, {1234567.891, 2, "1234567,89"},
        {2.5, 0, "3"},       {-0.001, 2, "0,00"},  {0.125, 2, "0,13"},    {100, 3, "100,000"},
        {-7.25, 2, "-7,25"}, {19.999, 2, "20,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(win::formatFloat(c.value, c.decimals), QString::fromUtf8(c.text))
            << c.value << " " << c.decimals;
    QLocale::setDefault(previous);
}

TEST_F(Formats, FloatsParseWithEitherSeparator) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"5,5", 5.5}, {"5.5", 5.5}, {"  12,25 ", 12.25}, {"-3,5", -3.5}, {"+2", 2},
        {"7", 7},     {",5", 0.5},  {"8,", 8},           {"1e3", 1000},  {"0,000", 0},
        {"+,5", 0.5}, {"007", 7},   {"-0", 0},           {"1,5e1", 15},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(win::parseFloat(QString::fromUtf8(c.text)), c.value) << c.text;
        // No case expects -1, so a success that stored nothing would be noticed.
        double value = -1;
        EXPECT_TRUE(win::tryParseFloat(QString::fromUtf8(c.text), value)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST_F(Formats, TextThatIsNotANumberIsRefused) {
    // Besides plain garbage, this covers a second separator, a blank between digits, the words for
    // special values and an exponent too large for a double.
    for (const char* text : {"", "  ", "abc", "1,2,3", "1.2,3", "1 000", "12a", "--1", ",", "nan", "inf",
                             "1e999", "+", "5-", "+-1"}) {
        EXPECT_THROW(win::parseFloat(QString::fromUtf8(text)), win::EConvertError) << text;
        double value = 42;
        EXPECT_FALSE(win::tryParseFloat(QString::fromUtf8(text), value)) << text;
        EXPECT_EQ(value, 42) << text; // left alone on failure
    }
}

TEST_F(Formats, DatesShowDayMonthYearWithTheCurrentSeparator) {
    // Day and month differ and both have one digit, so a swap or a missing leading zero would
    // show.
    const QDate date(2024, 3, 7);
    EXPECT_EQ(win::formatDate(date), u"07.03.2024"_s);
    EXPECT_EQ(win::formatDateTime(QDateTime(date, QTime(9, 5, 3))), u"07.03.2024 09:05:03"_s);
    win::setDateSeparator(QLatin1Char('-'));
    EXPECT_EQ(win::dateSeparator(), QLatin1Char('-'));
    EXPECT_EQ(win::formatDate(date), u"07-03-2024"_s);
    EXPECT_EQ(win::formatDateTime(QDateTime(date, QTime(23, 59, 0))), u"07-03-2024 23:59:00"_s);
    EXPECT_TRUE(win::formatDate(QDate()).isEmpty());
}

TEST_F(Formats, DatesParseWithAnyOfTheSeparators) {
    // 09/10/2031 is 9 October: the day comes first even with slashes. A time after the date is
    // accepted and left out of the result.
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"07.03.2024", QDate(2024, 3, 7)},         {"07-03-2024", QDate(2024, 3, 7)},
        {"7/3/2024", QDate(2024, 3, 7)},           {" 29.02.2024 ", QDate(2024, 2, 29)},
        {"31.12.1999 13:45", QDate(1999, 12, 31)}, {"01.01.2000 00:00:01", QDate(2000, 1, 1)},
        {"1.2.2026", QDate(2026, 2, 1)},           {"09/10/2031", QDate(2031, 10, 9)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(win::parseDate(QString::fromUtf8(c.text)), c.date) << c.text;
        QDate date;
        EXPECT_TRUE(win::tryParseDate(QString::fromUtf8(c.text), date)) << c.text;
        EXPECT_EQ(date, c.date) << c.text;
    }
    // The switched separator reads back what it wrote, and the dot still reads.
    win::setDateSeparator(QLatin1Char('-'));
    EXPECT_EQ(win::parseDate(win::formatDate(QDate(2023, 11, 30))), QDate(2023, 11, 30));
    EXPECT_EQ(win::parseDate(u"30.11.2023"_s), QDate(2023, 11, 30));
    // QDateTime compares moments, so the result has to be in UTC; the same clock time in another
    // zone would not match.
    EXPECT_EQ(win::parseDateTime(u"30-11-2023 08:15:30"_s),
              QDateTime(QDate(2023, 11, 30), QTime(8, 15, 30), Qt::UTC));
    EXPECT_EQ(win::parseDateTime(u"30-11-2023"_s), QDateTime(QDate(2023, 11, 30), QTime(0, 0), Qt::UTC));
}

TEST_F(Formats, TwoDigitYearsFallWithinFiftyYearsOfToday) {
    const int thisYear = QDate::currentDate().year();
    EXPECT_EQ(win::parseDate(QStringLiteral("01.06.%1").arg(thisYear % 100, 2, 10, QLatin1Char('0'))).year(),
              thisYear);
    // In 2026 this is 1977, written as 77: it must come back as 1977, 49 years ago, and not as
    // 2077, 51 years ahead.
    const int earlier = thisYear - 49;
    EXPECT_EQ(win::parseDate(QStringLiteral("01.06.%1").arg(earlier % 100, 2, 10, QLatin1Char('0'))).year(),
              earlier);
}

TEST_F(Formats, TextThatIsNotADateIsRefused) {
    // Separators may not be mixed within one date, a year has two or four digits, and a bad time
    // spoils the text even for parseDate, which drops the time.
    for (const char* text : {"", "31.02.2024", "2024-03-07", "07.03", "07.03-2024", "7.3.24.1", "aa.bb.cccc",
                             "07.13.2024", "07.03.2024 25:00", "07.03.2024 10", "1.2.026", "123.1.2026",
                             "1.2.20266", "01..2026", "01.02/2026", "00.01.2026", "1.2.", ".1.2026"}) {
        EXPECT_THROW(win::parseDate(QString::fromUtf8(text)), win::EConvertError) << text;
        EXPECT_THROW(win::parseDateTime(QString::fromUtf8(text)), win::EConvertError) << text;
        QDate date(2001, 1, 1);
        EXPECT_FALSE(win::tryParseDate(QString::fromUtf8(text), date)) << text;
        EXPECT_EQ(date, QDate(2001, 1, 1)) << text;
    }
}
