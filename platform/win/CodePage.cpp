#include "platform/win/CodePage.h"

#include <QList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace win {

namespace {

// One iconv conversion, kept open for the life of its thread: every text column and text
// parameter passes here, and opening a converter costs far more than a short conversion.
class Converter {
public:
    // maxBytesPerByte: the most output bytes one input byte can give.
    Converter(const char* to, const char* from, int maxBytesPerByte)
        : m_handle(::iconv_open(to, from)), m_maxBytesPerByte(maxBytesPerByte) {
        if (m_handle == reinterpret_cast<iconv_t>(-1))
            throw ECodePageError(QStringLiteral("The code page conversion %1 to %2 is not available")
                                     .arg(QLatin1String(from), QLatin1String(to)));
    }
    ~Converter() { ::iconv_close(m_handle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of input. A sequence that cannot be converted either becomes U+FFFD
    // (replaceInvalid, when decoding) or stops the conversion: then it returns false with offset
    // telling where that sequence starts.
    bool convert(const QByteArray& input, QByteArray& output, qsizetype& offset, bool replaceInvalid) {
        static const char replacement[] = "\xEF\xBF\xBD"; // U+FFFD in UTF-8
        constexpr size_t replacementSize = sizeof replacement - 1;
        // A call that stopped on a bad sequence may have left the converter mid-way.
        ::iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        output.resize(input.size() * m_maxBytesPerByte + 4);
        char* in = const_cast<char*>(input.constData());
        size_t inLeft = size_t(input.size());
        qsizetype used = 0;
        while (inLeft > 0) {
            char* out = output.data() + used;
            size_t outLeft = size_t(output.size() - used);
            const size_t result = ::iconv(m_handle, &in, &inLeft, &out, &outLeft);
            const int error = errno;
            used = out - output.data();
            if (result != size_t(-1))
                continue;
            if (error == E2BIG) {
                output.resize(output.size() * 2);
                continue;
            }
            if (!replaceInvalid) {
                offset = in - input.constData();
                output.truncate(used);
                return false;
            }
            if (size_t(output.size() - used) < replacementSize)
                output.resize(output.size() * 2);
            std::memcpy(output.data() + used, replacement, replacementSize);
            used += qsizetype(replacementSize);
            ++in;
            --inLeft;
        }
        output.truncate(used);
        return true;
    }

private:
    iconv_t m_handle;
    int m_maxBytesPerByte;
};

// Windows-1251 holds the ASCII characters at their own codes, so such text needs no converter.
bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

ECodePageError::ECodePageError(const QString& message) : std::runtime_error(message.toStdString()) {}

QByteArray toCp1251(const QString& text) {
    if (text.isEmpty())
        return QByteArray();
    if (isAscii(text))
        return text.toLatin1();
    const QByteArray utf8 = text.toUtf8();
    QByteArray result;
    qsizetype offset = 0;
    // Windows-1251 takes one byte for each character, which takes one to three in UTF-8.
    thread_local Converter converter("WINDOWS-1251", "UTF-8", 1);
    if (!converter.convert(utf8, result, offset, false)) {
        const QString rest = QString::fromUtf8(utf8.mid(offset));
        const char32_t code = rest.isEmpty() ? 0 : rest.toUcs4().value(0);
        throw ECodePageError(
            QStringLiteral("The character \"%1\" (U+%2) cannot be written in Windows-1251")
                .arg(rest.left(QChar::requiresSurrogates(code) ? 2 : 1))
                .arg(QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    }
    return result;
}

QString fromCp1251(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return QString();
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QByteArray utf8;
    qsizetype offset = 0;
    thread_local Converter converter("UTF-8", "WINDOWS-1251", 3);
    // Only byte 0x98 has no character in Windows-1251; it becomes U+FFFD, keeping the rest.
    converter.convert(bytes, utf8, offset, true);
    return QString::fromUtf8(utf8);
}

} // namespace win
