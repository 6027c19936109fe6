#include "platform/win/CodePage.h"

#include <array>
#include <cstdint>

namespace win {

namespace {

// The characters of the bytes 0x80 to 0xFF; 0x98 has none (0).
constexpr std::array<char16_t, 128> UpperHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 80
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F', // 88
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 90
    0,         u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F', // 98
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7', // A0
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407', // A8
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7', // B0
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457', // B8
    u'\u0410', u'\u0411', u'\u0412', u'\u0413', u'\u0414', u'\u0415', u'\u0416', u'\u0417', // C0
    u'\u0418', u'\u0419', u'\u041A', u'\u041B', u'\u041C', u'\u041D', u'\u041E', u'\u041F', // C8
    u'\u0420', u'\u0421', u'\u0422', u'\u0423', u'\u0424', u'\u0425', u'\u0426', u'\u0427', // D0
    u'\u0428', u'\u0429', u'\u042A', u'\u042B', u'\u042C', u'\u042D', u'\u042E', u'\u042F', // D8
    u'\u0430', u'\u0431', u'\u0432', u'\u0433', u'\u0434', u'\u0435', u'\u0436', u'\u0437', // E0
    u'\u0438', u'\u0439', u'\u043A', u'\u043B', u'\u043C', u'\u043D', u'\u043E', u'\u043F', // E8
    u'\u0440', u'\u0441', u'\u0442', u'\u0443', u'\u0444', u'\u0445', u'\u0446', u'\u0447', // F0
    u'\u0448', u'\u0449', u'\u044A', u'\u044B', u'\u044C', u'\u044D', u'\u044E', u'\u044F', // F8
};

// The highest character the code page holds (the trade mark sign).
constexpr char16_t HighestCharacter = u'\u2122';

// The byte of each character up to HighestCharacter; 0 where the code page has none (and for
// U+0000 itself, which is never looked up).
struct ByteTable {
    std::array<std::uint8_t, HighestCharacter + 1> bytes{};
    constexpr ByteTable() {
        for (int code = 1; code < 0x80; ++code)
            bytes[size_t(code)] = std::uint8_t(code);
        for (size_t i = 0; i < UpperHalf.size(); ++i) {
            if (UpperHalf[i] != 0)
                bytes[UpperHalf[i]] = std::uint8_t(0x80 + i);
        }
    }
};
constexpr ByteTable Bytes;

[[noreturn]] void refuse(const QString& text, qsizetype at) {
    char32_t code = text.at(at).unicode();
    qsizetype length = 1;
    if (QChar::isHighSurrogate(code) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
        length = 2;
    }
    throw ECodePageError(
        QStringLiteral("The character \"%1\" (U+%2) cannot be written in Windows-1251")
            .arg(text.mid(at, length))
            .arg(QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
}

} // namespace

ECodePageError::ECodePageError(const QString& message) : std::runtime_error(message.toStdString()) {}

QByteArray toCp1251(const QString& text) {
    if (text.isEmpty())
        return QByteArray();
    QByteArray result(text.size(), Qt::Uninitialized);
    char* out = result.data();
    const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[i] = char(c);
            continue;
        }
        if (c <= HighestCharacter && Bytes.bytes[c] != 0) {
            out[i] = char(Bytes.bytes[c]);
            continue;
        }
        // A surrogate without its partner is no character at all: it is written as "?", as the
        // program's text in UTF-8 has it. (A pair is a character beyond the code page.)
        const bool pair =
            QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(in[i + 1]);
        if (QChar::isSurrogate(c) && !pair) {
            out[i] = '?';
            continue;
        }
        refuse(text, i);
    }
    return result;
}

QString fromCp1251(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return QString();
    QString result(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = in[i];
        // Only byte 0x98 has no character in Windows-1251; it becomes U+FFFD, keeping the rest.
        out[i] = b < 0x80 ? char16_t(b) : (UpperHalf[b - 0x80] != 0 ? UpperHalf[b - 0x80] : u'\uFFFD');
    }
    return result;
}

} // namespace win
