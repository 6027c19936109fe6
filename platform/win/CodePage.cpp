#include "platform/win/CodePage.h"

#include <QList>
#include <cerrno>
#include <iconv.h>

namespace win {

namespace {

// One iconv conversion, opened and closed around each call (the program converts short texts).
class Converter {
public:
    Converter(const char* to, const char* from) : m_handle(::iconv_open(to, from)) {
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
        static const QByteArray replacement = QString(QChar::ReplacementCharacter).toUtf8();
        output.clear();
        // Windows-1251 takes one byte per character, UTF-8 at most three for its characters.
        QByteArray buffer(input.size() * 3 + 4, Qt::Uninitialized);
        char* in = const_cast<char*>(input.constData());
        size_t inLeft = size_t(input.size());
        while (inLeft > 0) {
            char* out = buffer.data();
            size_t outLeft = size_t(buffer.size());
            const size_t result = ::iconv(m_handle, &in, &inLeft, &out, &outLeft);
            output.append(buffer.constData(), out - buffer.constData());
            if (result != size_t(-1) || errno == E2BIG)
                continue;
            if (!replaceInvalid) {
                offset = in - input.constData();
                return false;
            }
            output.append(replacement);
            ++in;
            --inLeft;
        }
        return true;
    }

private:
    iconv_t m_handle;
};

} // namespace

ECodePageError::ECodePageError(const QString& message) : std::runtime_error(message.toStdString()) {}

QByteArray toCp1251(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray result;
    qsizetype offset = 0;
    Converter converter("WINDOWS-1251", "UTF-8");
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
    QByteArray utf8;
    qsizetype offset = 0;
    // Only byte 0x98 has no character in Windows-1251; it becomes U+FFFD, keeping the rest.
    Converter("UTF-8", "WINDOWS-1251").convert(bytes, utf8, offset, true);
    return QString::fromUtf8(utf8);
}

} // namespace win
