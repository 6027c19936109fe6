/*
 * Converts values in both directions between QVariant and the client library's descriptor
 * variables. For parameters, bind() first tries the described type of the position, then handles
 * NULL, blobs, bytes and text, and finally sends what remains in a type of its own. The descriptor
 * points into buffers owned by the binding, so these must stay in place and unchanged until the
 * statement has run. For results, readColumn() decodes the fetch buffer by column type and reads a
 * blob through its id, which needs the connection and a running transaction.
 */
#include "platform/db/FbValues.h"

#include "platform/Assert.h"
#include "platform/db/StatementCounter.h"
#include "platform/win/CodePage.h"
#include "platform/win/Formats.h"

#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace fb {

namespace {

// ISC_DATE counts days from 17 November 1858.
constexpr qint64 IscDateEpochJulianDay = 2400001;
constexpr short OctetsCharset = 1;
// Used for reading and writing alike; a segment's length travels as an unsigned short, so this
// must not exceed 65535.
constexpr int BlobSegmentBytes = 32768;

// A value of the client library's buffers, which need not be aligned for T.
template <typename T> T load(const char* data) {
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

template <typename T> void storeAt(char* data, const T& value) {
    std::memcpy(data, &value, sizeof value);
}

bool isTextType(short sqltype) {
    return sqltype == SQL_TEXT || sqltype == SQL_VARYING;
}

bool isNumericType(short sqltype) {
    switch (sqltype) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return true;
    default:
        return false;
    }
}

// The epoch day itself gives 0 and 18 November 1858 gives 1; earlier dates come out negative.
ISC_DATE iscDate(const QDate& date) {
    return ISC_DATE(date.toJulianDay() - IscDateEpochJulianDay);
}

// Noon is 43,200,000 ms and so becomes 432,000,000 units.
ISC_TIME iscTime(const QTime& time) {
    return ISC_TIME(time.msecsSinceStartOfDay()) * 10; // units of 1/10000 s
}

QDate qDate(ISC_DATE date) {
    return QDate::fromJulianDay(qint64(date) + IscDateEpochJulianDay);
}

// The tenth of a millisecond is cut off, not rounded: 12345 units give 1234 ms.
QTime qTime(ISC_TIME time) {
    return QTime::fromMSecsSinceStartOfDay(int(time / 10));
}

bool isTextValue(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

// A character that cannot be encoded is reported as EDatabaseError, so callers of bind() meet the
// same error type as for a server failure.
QByteArray cp1251(const QString& text) {
    try {
        return win::toCp1251(text);
    } catch (const win::ECodePageError& error) {
        throw EDatabaseError(QString::fromStdString(error.what()));
    }
}

// The number in text given for a numeric parameter: whole numbers stay exact.
std::optional<QVariant> numberFromText(const QString& text) {
    // Eighteen digits always fit a qint64, whose largest value has nineteen. Longer numbers and
    // those with a fraction go on to the floating-point parser.
    static const QRegularExpression whole(QStringLiteral(R"(^\s*[+-]?\d{1,18}\s*$)"));
    if (whole.match(text).hasMatch())
        return QVariant(text.trimmed().toLongLong());
    double value = 0;
    if (win::tryParseFloat(text, value))
        return QVariant(value);
    return std::nullopt;
}

// Text given for a date, timestamp or time parameter, read day-month-year.
std::optional<QVariant> dateFromText(short sqltype, const QString& text) {
    if (sqltype == SQL_TYPE_TIME) {
        const QString trimmed = text.trimmed();
        // Seconds may be left out, so "9:05" gives 09:05:00. Text that matches none of the formats
        // is left for the server to judge.
        for (const char* format : {"hh:mm:ss", "h:mm:ss", "hh:mm", "h:mm"}) {
            const QTime time = QTime::fromString(trimmed, QLatin1String(format));
            if (time.isValid())
                return QVariant(time);
        }
        return std::nullopt;
    }
    QDateTime dateTime;
    try {
        dateTime = win::parseDateTime(text);
    } catch (const win::EConvertError&) {
        return std::nullopt;
    }
    // A date position takes only the day; a time given with it is dropped here.
    if (sqltype == SQL_TYPE_DATE)
        return QVariant(dateTime.date());
    return QVariant(dateTime);
}

// Text given for a parameter whose statement expects type, converted where our formats differ
// from the server's; nothing when the text goes as it is.
std::optional<QVariant> convertedText(const ParamType& type, const QString& text) {
    if (isNumericType(type.sqltype))
        return numberFromText(text);
    if (type.sqltype == SQL_TYPE_DATE || type.sqltype == SQL_TIMESTAMP || type.sqltype == SQL_TYPE_TIME)
        return dateFromText(type.sqltype, text);
    return std::nullopt;
}

// Reads the blob segment by segment until the library reports its end. The id is valid only with
// the connection and transaction passed in.
QByteArray readBlob(ISC_QUAD id, isc_db_handle* db, isc_tr_handle* transaction) {
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    isc_open_blob2(status, db, transaction, &blob, &id, 0, nullptr);
    check(status);
    db::counting::blob();
    QByteArray bytes;
    // Not cleared first: the library writes what it returns, and most blobs are far shorter.
    const std::unique_ptr<char[]> segment(new char[BlobSegmentBytes]);
    for (;;) {
        unsigned short length = 0;
        const ISC_STATUS result = isc_get_segment(
            status, &blob, &length, static_cast<unsigned short>(BlobSegmentBytes), segment.get());
        // isc_segment is no failure: the segment was longer than the buffer and its rest comes
        // with the next call. A segment of 40000 bytes arrives as 32768 and then 7232.
        if (result != 0 && status[1] != isc_segment) {
            if (status[1] == isc_segstr_eof)
                break;
            // The blob is closed with a status vector of its own, so that the error in status
            // survives for raise().
            ISC_STATUS_ARRAY ignored{};
            isc_close_blob(ignored, &blob);
            raise(status);
        }
        bytes.append(segment.get(), length);
    }
    isc_close_blob(status, &blob);
    check(status);
    return bytes;
}

// Creates a blob in the given transaction and returns its id. Empty input writes no segment and
// yields an empty blob, not NULL.
ISC_QUAD writeBlob(const QByteArray& bytes, isc_db_handle* db, isc_tr_handle* transaction) {
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    isc_create_blob2(status, db, transaction, &blob, &id, 0, nullptr);
    check(status);
    db::counting::blob();
    // The last segment carries the remainder: 70000 bytes go as 32768, 32768 and 4464.
    for (qsizetype offset = 0; offset < bytes.size(); offset += BlobSegmentBytes) {
        const auto length =
            static_cast<unsigned short>(std::min<qsizetype>(BlobSegmentBytes, bytes.size() - offset));
        isc_put_segment(status, &blob, length, bytes.constData() + offset);
        if (status[0] == 1 && status[1] != 0) {
            ISC_STATUS_ARRAY ignored{};
            // Cancelling discards the half-written blob, where closing would keep it; the separate
            // vector preserves the error to be raised.
            isc_cancel_blob(ignored, &blob);
            raise(status);
        }
    }
    isc_close_blob(status, &blob);
    check(status);
    return id;
}

} // namespace

// Fifteen digits hide binary rounding: 0.1 + 0.2 reads as "0,3". From 1e15 upwards the text takes
// exponent form, "1e+15".
QString floatText(double value) {
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString textOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::Double:
    case QMetaType::Float:
        return floatText(value.toDouble());
    case QMetaType::QDate:
        return win::formatDate(value.toDate());
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: {
        // A moment at midnight reads as its date alone.
        const QDateTime dateTime = value.toDateTime();
        return dateTime.time() == QTime(0, 0) ? win::formatDate(dateTime.date())
                                              : win::formatDateTime(dateTime);
    }
    case QMetaType::QByteArray:
        return win::fromCp1251(value.toByteArray());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Integers and strings end here. Floating-point values are handled above because toString()
    // would write them with a point.
    default:
        return value.toString();
    }
}

// Sizes every buffer once, since the descriptor keeps raw pointers into them. m_types is declared
// first and therefore already filled when the other members take their size from it. A position of
// length 20 gets 22 bytes; one of length 4 would need 6 and gets the minimum of 8.
InputBinding::InputBinding(std::vector<ParamType> types)
    : m_types(std::move(types)), m_area(int(m_types.size())), m_texts(m_types.size()),
      m_described(m_types.size()), m_values(m_types.size()), m_indicators(m_types.size(), 0) {
    // The count is set by hand because the types come from m_types, not from describing a
    // statement into this area.
    m_area.get()->sqld = short(m_types.size());
    for (size_t i = 0; i < m_types.size(); ++i) {
        m_area.var(int(i)).sqlind = &m_indicators[i];
        // A VARCHAR keeps its length in front; eight bytes at least for any number.
        m_described[i].assign(
            std::max<size_t>(size_t(std::max<short>(m_types[i].length, 0)) + sizeof(short), 8), '\0');
    }
}

// Restores all fields of the variable, because an earlier execution may have sent this position in
// another type. The bytes already in the buffer stay: the caller must write the value, unless it
// sends NULL.
inline char* InputBinding::describe(XSQLVAR& var, size_t index) {
    const ParamType& type = m_types[index];
    // The low bit marks the type as nullable, which makes the library look at the indicator.
    var.sqltype = short(type.sqltype | 1);
    var.sqllen = type.length;
    var.sqlscale = type.scale;
    var.sqlsubtype = type.subtype;
    var.sqldata = m_described[index].data();
    return var.sqldata;
}

// Sends a value in its own type, leaving any conversion to the server. Scale and subtype are
// reset, so a caller that needs a subtype must set it afterwards.
template <typename T> void InputBinding::put(XSQLVAR& var, size_t index, short sqltype, const T& value) {
    static_assert(sizeof(T) <= 8, "every slot holds eight bytes");
    var.sqltype = short(sqltype | 1);
    var.sqllen = short(sizeof(T));
    var.sqlscale = 0;
    var.sqlsubtype = 0;
    var.sqldata = m_values[index].data();
    std::memcpy(var.sqldata, &value, sizeof value);
}

// Sends bytes as fixed-length text of exactly their own size, whatever the position describes.
void InputBinding::bindText(XSQLVAR& var, size_t index, const QByteArray& bytes, short charset) {
    // sqllen is a short, so a longer size would not fit it.
    if (bytes.size() > 32767)
        throw EDatabaseError(QStringLiteral("A text parameter is longer than 32767 bytes"));
    // The descriptor only points at the bytes; this copy keeps them alive until the statement has
    // run, even when the caller's array is a temporary.
    m_texts[index] = bytes;
    var.sqltype = SQL_TEXT | 1;
    var.sqllen = short(bytes.size());
    var.sqlscale = 0;
    var.sqlsubtype = charset;
    var.sqldata = const_cast<char*>(m_texts[index].constData());
}

void InputBinding::bindBytes(XSQLVAR& var, size_t index, const QByteArray& bytes, short charset) {
    const ParamType& type = m_types[index];
    // The described buffer serves only a VARCHAR of the same character set with enough room. With
    // a length of 10, twelve bytes would overrun the space reserved for the position, so they go
    // through bindText().
    if (type.sqltype != SQL_VARYING || charset != type.subtype || bytes.size() > type.length) {
        bindText(var, index, bytes, charset);
        return;
    }
    char* data = describe(var, index);
    const auto length = short(bytes.size());
    std::memcpy(data, &length, sizeof length);
    std::memcpy(data + sizeof length, bytes.constData(), size_t(length));
}

void InputBinding::bindTextValue(XSQLVAR& var, size_t index, const QString& text) {
    const ParamType& type = m_types[index];
    // Text in ASCII is its own Windows-1251 bytes: written straight into the described VARCHAR.
    if (type.sqltype == SQL_VARYING && text.size() <= type.length) {
        const QChar* chars = text.constData();
        const qsizetype size = text.size();
        qsizetype ascii = 0;
        // The whole text is checked before anything is written: one character beyond ASCII sends
        // all of it through the code page conversion below.
        while (ascii < size && chars[ascii].unicode() < 0x80)
            ++ascii;
        if (ascii == size) {
            char* data = describe(var, index);
            const auto length = short(size);
            std::memcpy(data, &length, sizeof length);
            for (qsizetype i = 0; i < size; ++i)
                data[sizeof length + size_t(i)] = char(chars[i].unicode());
            return;
        }
    }
    bindBytes(var, index, cp1251(text), type.subtype);
}

// Returns false, with the variable untouched, when the described type cannot hold the number
// exactly; bind() then sends it as a 64-bit integer.
bool InputBinding::bindDescribedInteger(XSQLVAR& var, size_t index, qint64 value) {
    const ParamType& type = m_types[index];
    // A scaled column stores a multiple: with scale -2, a raw 5 would be read as 0.05 instead of
    // 5.
    if (type.scale != 0)
        return false; // the server scales it, rounding as it does for every other value
    // Up to 2^53 every whole number has an exact double; 2^53 + 1 is the first that has none.
    constexpr qint64 exactDoubleLimit = qint64(1) << 53;
    switch (type.sqltype) {
    case SQL_SHORT:
        // For example, 40000 does not fit a SMALLINT and would change its value if cut to a short.
        if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
            return false;
        storeAt(describe(var, index), short(value));
        return true;
    case SQL_LONG:
        if (value < std::numeric_limits<ISC_LONG>::min() || value > std::numeric_limits<ISC_LONG>::max())
            return false;
        storeAt(describe(var, index), ISC_LONG(value));
        return true;
    case SQL_INT64:
        storeAt(describe(var, index), ISC_INT64(value));
        return true;
    case SQL_DOUBLE:
        if (value < -exactDoubleLimit || value > exactDoubleLimit)
            return false;
        storeAt(describe(var, index), double(value));
        return true;
    default:
        return false;
    }
}

// Fills one position for the next execution. The order of the tests matters: NULL must be caught
// before any conversion, and blobs before bytes and text, because a blob position takes an id
// instead of the data.
void InputBinding::bind(int index, const QVariant& given, isc_db_handle* db, isc_tr_handle* transaction) {
    ORVENIX_ASSERT(index >= 0 && index < count(),
                   throw EDatabaseError(QStringLiteral("A parameter beyond the statement's own is given")));
    const auto slot = size_t(index);
    const ParamType& type = m_types[slot];
    XSQLVAR& var = m_area.var(index);
    if (!m_texts[slot].isNull())
        m_texts[slot].clear(); // a text of the previous execution is not kept alive longer
    *var.sqlind = 0;
    // The values of a statement run row after row, where the statement describes their type (a
    // variant of these kinds is never null).
    switch (given.typeId()) {
    case QMetaType::LongLong:
        // The type id has just been checked, so the value is read in place without a conversion. A
        // number that does not fit falls through to the general path below.
        if (bindDescribedInteger(var, slot, *static_cast<const qlonglong*>(given.constData())))
            return;
        break;
    case QMetaType::Double:
        if (type.sqltype == SQL_DOUBLE) {
            storeAt(describe(var, slot), *static_cast<const double*>(given.constData()));
            return;
        }
        break;
    case QMetaType::QString:
        // An empty QString is sent to a text position as empty text, not as NULL.
        if (isTextType(type.sqltype)) {
            bindTextValue(var, slot, *static_cast<const QString*>(given.constData()));
            return;
        }
        break;
    default:
        break;
    }
    if (!given.isValid() || given.isNull()) {
        // NULL goes in the type the statement expects, with room for the described length.
        describe(var, slot);
        *var.sqlind = -1;
        return;
    }
    if (type.sqltype == SQL_BLOB) {
        const QByteArray bytes =
            given.typeId() == QMetaType::QByteArray ? given.toByteArray() : cp1251(textOf(given));
        // The blob is stored at once and only its 8-byte id is bound, so the statement must run in
        // this same transaction.
        put(var, slot, SQL_BLOB, writeBlob(bytes, db, transaction));
        // Must follow put(), which clears the subtype.
        var.sqlsubtype = type.subtype;
        return;
    }
    if (given.typeId() == QMetaType::QByteArray) {
        // For a text position the bytes take on its own character set and so are not converted;
        // elsewhere they are marked as plain octets.
        bindBytes(var, slot, given.toByteArray(), isTextType(type.sqltype) ? type.subtype : OctetsCharset);
        return;
    }
    if (isTextType(type.sqltype)) {
        bindTextValue(var, slot, isTextValue(given) ? given.toString() : textOf(given));
        return;
    }
    // Only text needs converting; every other value is sent as it is, without a copy.
    const std::optional<QVariant> converted =
        isTextValue(given) ? convertedText(type, given.toString()) : std::nullopt;
    // Refers either to the converted value or to the caller's; both live until the function
    // returns, so the reference holds.
    const QVariant& value = converted ? *converted : given;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: {
        const qint64 number = value.toLongLong();
        // A plain int for an INTEGER position goes in the described type; for a NUMERIC with a
        // scale it goes as a 64-bit integer and the server scales it.
        if (!bindDescribedInteger(var, slot, number))
            put(var, slot, SQL_INT64, ISC_INT64(number));
        break;
    }
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        if (type.sqltype == SQL_DOUBLE)
            storeAt(describe(var, slot), value.toDouble());
        else
            put(var, slot, SQL_DOUBLE, value.toDouble());
        break;
    case QMetaType::Bool:
        put(var, slot, SQL_BOOLEAN, FB_BOOLEAN(value.toBool() ? FB_TRUE : FB_FALSE));
        break;
    case QMetaType::QDate:
        // An invalid date has no Julian day, so converting it would store a meaningless number.
        if (!value.toDate().isValid())
            throw EDatabaseError(QStringLiteral("An invalid date is given for a parameter"));
        put(var, slot, SQL_TYPE_DATE, iscDate(value.toDate()));
        break;
    case QMetaType::QTime:
        put(var, slot, SQL_TYPE_TIME, iscTime(value.toTime()));
        break;
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        if (!dateTime.isValid())
            throw EDatabaseError(QStringLiteral("An invalid date is given for a parameter"));
        // Date and time go as the value shows them, with no shift between time zones.
        put(var, slot, SQL_TIMESTAMP, ISC_TIMESTAMP{iscDate(dateTime.date()), iscTime(dateTime.time())});
        break;
    }
    default:
        // Text the program's formats could not read: the server names the conversion error.
        bindText(var, slot, cp1251(textOf(value)), 0);
        break;
    }
}

// NULL is tested first, because the data buffer then holds no value for this row. The indicator
// counts only when the type's low bit says that the column is nullable.
QVariant readColumn(const XSQLVAR& var, isc_db_handle* db, isc_tr_handle* transaction) {
    if ((var.sqltype & 1) != 0 && *var.sqlind == -1)
        return {};
    const char* data = var.sqldata;
    const auto scaled = [&var](qint64 number) -> QVariant {
        if (var.sqlscale == 0)
            return QVariant(number);
        // The scale is negative for decimals: 12345 with scale -2 is divided by 100 and gives
        // 123.45. Unscaled numbers stay whole and keep all their digits.
        return QVariant(double(number) / std::pow(10.0, -var.sqlscale));
    };
    switch (var.sqltype & ~1) {
    case SQL_TEXT:
    case SQL_VARYING: {
        const bool fixed = (var.sqltype & ~1) == SQL_TEXT;
        const char* text = fixed ? data : data + sizeof(short);
        // A VARCHAR carries its actual length in front of the text. A CHAR fills its full sqllen,
        // and its padding spaces are kept.
        const qsizetype size = fixed ? var.sqllen : load<short>(data);
        // The low byte of the subtype is the character set and the rest the collation, so the mask
        // keeps a collation from hiding octets.
        if ((var.sqlsubtype & 0xFF) == OctetsCharset)
            return QVariant(QByteArray(text, size));
        // Decoded straight from the fetch buffer: the row's text is read once, not copied first.
        return QVariant(win::fromCp1251(QByteArray::fromRawData(text, size)));
    }
    case SQL_SHORT:
        return scaled(load<short>(data));
    case SQL_LONG:
        return scaled(load<ISC_LONG>(data));
    case SQL_INT64:
        return scaled(load<ISC_INT64>(data));
    case SQL_FLOAT:
        return QVariant(double(load<float>(data)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QVariant(load<double>(data));
    case SQL_TYPE_DATE:
        return QVariant(qDate(load<ISC_DATE>(data)));
    case SQL_TYPE_TIME:
        return QVariant(qTime(load<ISC_TIME>(data)));
    case SQL_TIMESTAMP: {
        const auto stamp = load<ISC_TIMESTAMP>(data);
        // The database keeps wall times without a zone, and so does the value.
        return QVariant(QDateTime(qDate(stamp.timestamp_date), qTime(stamp.timestamp_time), Qt::UTC));
    }
    case SQL_BOOLEAN:
        return QVariant(*reinterpret_cast<const FB_BOOLEAN*>(data) != FB_FALSE);
    case SQL_BLOB: {
        // The row holds only the blob's id; the content takes further calls to the server, made
        // while the transaction is still running.
        const QByteArray bytes = readBlob(load<ISC_QUAD>(data), db, transaction);
        // Only text blobs are decoded; every other subtype is returned as raw bytes.
        if (var.sqlsubtype == isc_blob_text)
            return QVariant(win::fromCp1251(bytes));
        return QVariant(bytes);
    }
    case SQL_NULL:
        return {};
    default:
        // Types without a case above, such as arrays, stop with the column's name instead of
        // yielding a wrong value.
        throw EDatabaseError(QStringLiteral("Column %1 has a type the program does not read")
                                 .arg(QString::fromUtf8(var.aliasname, var.aliasname_length)));
    }
}

} // namespace fb
