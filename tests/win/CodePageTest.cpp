/*
 * Checks conversion between QString text and Windows-1251 bytes in both directions, first against
 * bytes written out by hand and then against the system's iconv as an independent reference. The
 * small tables pin down the Ukrainian letters and the error for a character that has no byte. The
 * converters are shared between calls, so one test mixes failing and good conversions to show that
 * a failure leaves nothing behind. The final sweep goes through single bytes and single UTF-16
 * units, and is skipped where iconv does not know the code page.
 */
#include "platform/win/CodePage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>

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
        // Guards the test data itself: a letter lost from the literal would still round-trip, so
        // the count has to be checked separately.
        ASSERT_EQ(letters.size(), 33);
        const QByteArray bytes = win::toCp1251(letters);
        EXPECT_EQ(bytes.size(), letters.size()) << qPrintable(letters);
        EXPECT_EQ(win::fromCp1251(bytes), letters);
    }
    const QString mixed = QStringLiteral("Замовлення № 15: ґрати, їжак, Єва, Іван, «sample» 12,5");
    EXPECT_EQ(win::fromCp1251(win::toCp1251(mixed)), mixed);
}

TEST(CodePage, LettersOutsideTheRussianRangeHaveTheirOwnBytes) {
    // 0xC0 and 0xFF are the two ends of the unbroken run from А to я. The Latin A at 0x41 stands
    // beside the Cyrillic А at 0xC0 because the two look alike and must not be mixed up.
    const ByteCase cases[] = {
        {"ґ", QStringLiteral("ґ"), 0xB4}, {"Ґ", QStringLiteral("Ґ"), 0xA5}, {"і", QStringLiteral("і"), 0xB3},
        {"І", QStringLiteral("І"), 0xB2}, {"ї", QStringLiteral("ї"), 0xBF}, {"Ї", QStringLiteral("Ї"), 0xAF},
        {"є", QStringLiteral("є"), 0xBA}, {"Є", QStringLiteral("Є"), 0xAA}, {"№", QStringLiteral("№"), 0xB9},
        {"А", QStringLiteral("А"), 0xC0}, {"я", QStringLiteral("я"), 0xFF}, {"A", QStringLiteral("A"), 0x41},
    };
    for (const ByteCase& c : cases) {
        const QByteArray bytes = win::toCp1251(c.text);
        ASSERT_EQ(bytes.size(), 1) << c.name;
        // Plain char may be signed, and 0xB4 would then compare as -76 instead of 180.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), c.byte) << c.name;
        EXPECT_EQ(win::fromCp1251(bytes), c.text) << c.name;
    }
}

TEST(CodePage, CharacterOutsideTheCodePageRaisesNamingIt) {
    // The emoji is two UTF-16 units, D83D and DE00, yet must be reported as the one code point
    // they form: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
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
        // Caught by hand, since EXPECT_THROW alone would not look at the message.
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
        // The letter before the failing character has a byte of its own, so leftover output would
        // show up in the next result.
        EXPECT_THROW(win::toCp1251(QStringLiteral("Ґ中")), win::ECodePageError);
        EXPECT_EQ(win::toCp1251(QStringLiteral("Ґа")), QByteArray("\xA5\xE0"));
        EXPECT_EQ(win::fromCp1251(QByteArray("\x98\xA5")), QStringLiteral("\uFFFDҐ"));
        EXPECT_EQ(win::fromCp1251(QByteArray("\xE0z")), QStringLiteral("аz"));
    }
}

namespace {

// The system's own converter, as the reference: one text through it, or nothing when it stops.
std::optional<QByteArray> systemConversion(const char* to, const char* from, const QByteArray& input) {
    // iconv_open takes the target first and reports failure as -1, not as a null handle.
    const iconv_t handle = ::iconv_open(to, from);
    if (handle == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // A Windows-1251 byte takes at most three bytes in UTF-8, so the output cannot run out of room
    // and an error means the input itself did not convert.
    QByteArray output(input.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = size_t(input.size());
    char* out = output.data();
    size_t outLeft = size_t(output.size());
    const size_t result = ::iconv(handle, &in, &inLeft, &out, &outLeft);
    ::iconv_close(handle);
    if (result == size_t(-1))
        return std::nullopt;
    // iconv moves the out pointer past the last byte written, so its distance from the start is
    // the length.
    output.truncate(out - output.data());
    return output;
}

} // namespace

TEST(CodePage, EveryByteAndEveryCharacterAsTheSystemConverterHasThem) {
    if (!systemConversion("UTF-8", "WINDOWS-1251", QByteArray("a")))
        GTEST_SKIP() << "the system has no Windows-1251 converter";
    for (int byte = 1; byte < 256; ++byte) {
        const QByteArray one(1, char(byte));
        const std::optional<QByteArray> utf8 = systemConversion("UTF-8", "WINDOWS-1251", one);
        // A byte the reference refuses is expected as the replacement character.
        const QString expected = utf8 ? QString::fromUtf8(*utf8) : QStringLiteral("\uFFFD");
        EXPECT_EQ(win::fromCp1251(one), expected) << "byte " << byte;
    }
    // Every character of the basic plane, a surrogate alone among them: the text goes to the
    // code page as its UTF-8 form would.
    for (int code = 1; code <= 0xFFFF; ++code) {
        const QString text{QChar(char16_t(code))};
        // toUtf8 writes a question mark for a lone surrogate, so the reference yields 0x3F there
        // rather than an error.
        const std::optional<QByteArray> expected = systemConversion("WINDOWS-1251", "UTF-8", text.toUtf8());
        if (expected) {
            EXPECT_EQ(win::toCp1251(text), *expected) << "U+" << std::hex << code;
        } else {
            EXPECT_THROW(win::toCp1251(text), win::ECodePageError) << "U+" << std::hex << code;
        }
    }
    // Beside other text, a lone surrogate of either half.
    EXPECT_EQ(win::toCp1251(QStringLiteral("а") + QChar(0xD800) + QStringLiteral("б")),
              QByteArray("\xE0?\xE1"));
    EXPECT_EQ(win::toCp1251(QChar(0xDC00) + QStringLiteral("я")), QByteArray("?\xFF"));
}
