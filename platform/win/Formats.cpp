#include "platform/win/Formats.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <utility>

namespace win {

namespace {

QChar g_dateSeparator = QLatin1Char('.');

// Two-digit years fall within the 50 years before and after the current one.
constexpr int TwoDigitYearWindow = 50;

int expandYear(int year, qsizetype digits) {
    if (digits > 2)
        return year;
    const int windowStart = QDate::currentDate().year() - TwoDigitYearWindow;
    int result = year + windowStart / 100 * 100;
    if (result < windowStart)
        result += 100;
    return result;
}

struct DateParts {
    QDate date;
    QTime time;
};

// Day, month and year with one of the separators ".", "-" or "/" used twice, optionally
// followed by hh:mm or hh:mm:ss. False for anything else, or a day that does not exist.
// The usual plain date ("14.12.2026", no spaces, no time), read without the pattern below; false
// when the text has another shape (the pattern then decides).
bool splitPlainDate(const QString& text, DateParts& parts) {
    const qsizetype size = text.size();
    const auto digit = [&text](qsizetype i) { return text.at(i) >= u'0' && text.at(i) <= u'9'; };
    const auto number = [&text, size, &digit](qsizetype& at, qsizetype most) {
        int value = 0;
        qsizetype digits = 0;
        while (at < size && digits < most && digit(at)) {
            value = value * 10 + (text.at(at).unicode() - u'0');
            ++at;
            ++digits;
        }
        return std::pair{value, digits};
    };
    qsizetype at = 0;
    const auto [day, dayDigits] = number(at, 2);
    if (dayDigits == 0 || at >= size)
        return false;
    const QChar separator = text.at(at++);
    if (separator != u'.' && separator != u'-' && separator != u'/')
        return false;
    const auto [month, monthDigits] = number(at, 2);
    if (monthDigits == 0 || at >= size || text.at(at++) != separator)
        return false;
    const auto [year, yearDigits] = number(at, 4);
    if (at != size || (yearDigits != 4 && yearDigits != 2))
        return false;
    parts.date = QDate(expandYear(year, yearDigits), month, day);
    parts.time = QTime(0, 0);
    return true;
}

bool splitDateTime(const QString& text, DateParts& parts) {
    if (splitPlainDate(text, parts))
        return parts.date.isValid();
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{1,2})([./-])(\d{1,2})\2(\d{4}|\d{2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    parts.date = QDate(expandYear(match.captured(4).toInt(), match.capturedLength(4)),
                       match.captured(3).toInt(), match.captured(1).toInt());
    parts.time = match.hasCaptured(5)
                     ? QTime(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(7).toInt())
                     : QTime(0, 0);
    return parts.date.isValid() && parts.time.isValid();
}

EConvertError notADate(const QString& text) {
    return EConvertError(QStringLiteral("\"%1\" is not a valid date").arg(text));
}

} // namespace

EConvertError::EConvertError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString formatFloat(double value, int decimals) {
    QString text = QString::number(value, 'f', std::max(decimals, 0));
    // A negative value that rounds to zero is shown as plain zero.
    if (text.startsWith(QLatin1Char('-')) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.remove(0, 1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

bool tryParseFloat(const QString& text, double& value) {
    // The usual plain number (optional sign, digits with at most one separator of either kind)
    // is read without the pattern below.
    {
        qsizetype at = !text.isEmpty() && (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
        int digits = 0;
        int separators = 0;
        for (; at < text.size(); ++at) {
            const QChar c = text.at(at);
            if (c >= u'0' && c <= u'9')
                ++digits;
            else if ((c == u'.' || c == u',') && separators == 0)
                ++separators;
            else
                break;
        }
        if (at == text.size() && digits > 0) {
            bool ok = false;
            const double parsed = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok || !std::isfinite(parsed))
                return false;
            value = parsed;
            return true;
        }
    }
    // Optional sign, digits with at most one decimal separator (either kind), optional exponent.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([+-]?(?:\d+[.,]?\d*|[.,]\d+)(?:[eE][+-]?\d+)?)\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const double parsed = match.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

double parseFloat(const QString& text) {
    double value = 0;
    if (!tryParseFloat(text, value))
        throw EConvertError(QStringLiteral("\"%1\" is not a valid floating point value").arg(text));
    return value;
}

QChar dateSeparator() {
    return g_dateSeparator;
}

void setDateSeparator(QChar separator) {
    g_dateSeparator = separator;
}

QString formatDate(const QDate& date) {
    if (!date.isValid())
        return QString();
    const auto twoDigits = [](int number) {
        return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    };
    return twoDigits(date.day()) + g_dateSeparator + twoDigits(date.month()) + g_dateSeparator +
           QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString formatDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return QString();
    return formatDate(dateTime.date()) + QLatin1Char(' ') +
           dateTime.time().toString(QStringLiteral("hh:mm:ss"));
}

bool tryParseDate(const QString& text, QDate& date) {
    DateParts parts;
    if (!splitDateTime(text, parts))
        return false;
    date = parts.date;
    return true;
}

QDate parseDate(const QString& text) {
    DateParts parts;
    if (!splitDateTime(text, parts))
        throw notADate(text);
    return parts.date;
}

QDateTime parseDateTime(const QString& text) {
    DateParts parts;
    if (!splitDateTime(text, parts))
        throw notADate(text);
    return QDateTime(parts.date, parts.time, Qt::UTC); // no zone: every wall time exists
}

} // namespace win
