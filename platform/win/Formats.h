#pragma once
// The program's own number and date formats, independent of the machine's locale:
// numbers with a decimal comma, dates "dd.mm.yyyy" with a switchable separator.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace win {

// Raised when a text is not a number or a date in the program's format.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message);
};

// Fixed-point text with a decimal comma: formatFloat(5.5, 2) == "5,50".
QString formatFloat(double value, int decimals);
// Accepts "," or "." as decimal separator and surrounding blanks; throws EConvertError.
double parseFloat(const QString& text);
// Like parseFloat, but returns false instead of throwing.
bool tryParseFloat(const QString& text, double& value);

// The current date separator, '.' unless switched (building an update package switches to '-').
QChar dateSeparator();
void setDateSeparator(QChar separator);

// "dd.mm.yyyy" with the current separator.
QString formatDate(const QDate& date);
// "dd.mm.yyyy hh:mm:ss" with the current separator.
QString formatDateTime(const QDateTime& dateTime);
// Day-month-year with ".", "-" or "/" (time part optional); throws EConvertError.
QDate parseDate(const QString& text);
// The same with its time, as a wall time without a zone (Qt::UTC, so that no daylight-saving
// change of this computer moves or loses it).
QDateTime parseDateTime(const QString& text);
bool tryParseDate(const QString& text, QDate& date);

} // namespace win
