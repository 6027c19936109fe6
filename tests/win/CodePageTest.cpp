#include "platform/win/CodePage.h"

#include <gtest/gtest.h>

namespace {

const QString UkrainianUpper = QStringLiteral("АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ");
const QString UkrainianLower = QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя");

struct ByteCase {
    const char* name;
    QString text;
    unsigned char byte;
};

} // namespace

TEST(CodePage, UkrainianAlphabetRoundTrips) {
    for (const QString& letters : {UkrainianUpper, UkrainianLower}) {
        ASSERT_EQ(letters.size(), 33);
        const QByteArray bytes = win::toCp1251(letters);
        EXPECT_EQ(bytes.size(), letters.size()) << qPrintable(letters);
        EXPECT_EQ(win::fromCp1251(bytes), letters);
    }
    const QString mixed = QStringLiteral("Замовлення № 15: ґрати, їжак, Єва, Іван, «sample» 12,5");
    EXPECT_EQ(win::fromCp1251(win::toCp1251(mixed)), mixed);
}

TEST(CodePage, LettersOutsideTheRussianRangeHaveTheirOwnBytes) {
    const ByteCase cases[] = {
        {"ґ", QStringLiteral("ґ"), 0xB4}, {"Ґ", QStringLiteral("Ґ"), 0xA5}, {"і", QStringLiteral("і"), 0xB3},
        {"І", QStringLiteral("І"), 0xB2}, {"ї", QStringLiteral("ї"), 0xBF}, {"Ї", QStringLiteral("Ї"), 0xAF},
        {"є", QStringLiteral("є"), 0xBA}, {"Є", QStringLiteral("Є"), 0xAA}, {"№", QStringLiteral("№"), 0xB9},
        {"А", QStringLiteral("А"), 0xC0}, {"я", QStringLiteral("я"), 0xFF}, {"A", QStringLiteral("A"), 0x41},
    };
    for (const ByteCase& c : cases) {
        const QByteArray bytes = win::toCp1251(c.text);
        ASSERT_EQ(bytes.size(), 1) << c.name;
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.byte) << c.name;
        EXPECT_EQ(win::fromCp1251(bytes), c.text) << c.name;
    }
}

TEST(CodePage, CharacterOutsideTheCodePageRaisesNamingIt) {
    const struct {
        const char* name;
        QString text;
        QString reported;
    } cases[] = {
        {"CJK", QStringLiteral("ціна 中"), QStringLiteral("U+4E2D")},
        {"Greek first", QStringLiteral("Ωмега"), QStringLiteral("U+03A9")},
        {"emoji", QStringLiteral("ok 😀"), QStringLiteral("U+1F600")},
    };
    for (const auto& c : cases) {
        try {
            win::toCp1251(c.text);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const win::ECodePageError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.reported)) << c.name << ": " << e.what();
        }
    }
}

TEST(CodePage, EmptyAndUndefinedBytes) {
    EXPECT_TRUE(win::toCp1251(QString()).isEmpty());
    EXPECT_TRUE(win::fromCp1251(QByteArray()).isEmpty());
    // 0x98 is the one byte without a character; the text around it survives.
    EXPECT_EQ(win::fromCp1251(QByteArray("\xC0\x98\xFF")), QStringLiteral("А\uFFFDя"));
}

TEST(CodePage, AsciiKeepsItsCodesAndAFailureSpoilsNoLaterConversion) {
    QString ascii;
    QByteArray codes;
    for (int code = 1; code < 0x80; ++code) {
        ascii.append(QChar(code));
        codes.append(char(code));
    }
    EXPECT_EQ(win::toCp1251(ascii), codes);
    EXPECT_EQ(win::fromCp1251(codes), ascii);
    // The converters stay open between calls: one that stopped on a character without a byte
    // converts the next text from its start.
    for (int round = 0; round < 3; ++round) {
        EXPECT_THROW(win::toCp1251(QStringLiteral("Ґ中")), win::ECodePageError);
        EXPECT_EQ(win::toCp1251(QStringLiteral("Ґа")), QByteArray("\xA5\xE0"));
        EXPECT_EQ(win::fromCp1251(QByteArray("\x98\xA5")), QStringLiteral("\uFFFDҐ"));
        EXPECT_EQ(win::fromCp1251(QByteArray("\xE0z")), QStringLiteral("аz"));
    }
}
