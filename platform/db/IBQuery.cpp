#include "platform/db/IBDatabase.h"

#include "platform/db/FbClient.h"
#include "platform/db/FbValues.h"
#include "platform/db/NamedParams.h"
#include "platform/db/StatementCounter.h"
#include "platform/win/CodePage.h"
#include "platform/win/Formats.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Day 0 of the program's serial date numbers.
const QDate SerialDateZero(1899, 12, 30);

int statementType(isc_stmt_handle& handle) {
    const char item = isc_info_sql_stmt_type;
    std::array<char, 16> buffer{};
    ISC_STATUS_ARRAY status{};
    isc_dsql_sql_info(status, &handle, 1, &item, short(buffer.size()), buffer.data());
    fb::check(status);
    if (buffer[0] != isc_info_sql_stmt_type)
        throw EDatabaseError(QStringLiteral("The server did not tell the statement type"));
    const short length = short(isc_vax_integer(buffer.data() + 1, 2));
    return int(isc_vax_integer(buffer.data() + 3, length));
}

// Rows inserted, updated or deleted by the last execution.
int rowsAffected(isc_stmt_handle& handle) {
    const char item = isc_info_sql_records;
    std::array<char, 64> buffer{};
    ISC_STATUS_ARRAY status{};
    isc_dsql_sql_info(status, &handle, 1, &item, short(buffer.size()), buffer.data());
    if ((status[0] == 1 && status[1] != 0) || buffer[0] != isc_info_sql_records)
        return 0;
    int count = 0;
    const char* p = buffer.data() + 3;
    const char* end = buffer.data() + buffer.size();
    while (p + 3 <= end && *p != isc_info_end) {
        const char kind = *p;
        const short length = short(isc_vax_integer(p + 1, 2));
        if (p + 3 + length > end)
            break;
        const int value = int(isc_vax_integer(p + 3, length));
        if (kind == isc_info_req_insert_count || kind == isc_info_req_update_count ||
            kind == isc_info_req_delete_count)
            count += value;
        p += 3 + length;
    }
    return count;
}

std::shared_ptr<fb::PreparedStatement> prepare(DatabaseHandles& handles, isc_tr_handle* transaction,
                                               const QString& text, int dialect) {
    auto statement = std::make_shared<fb::PreparedStatement>();
    ISC_STATUS_ARRAY status{};
    isc_dsql_allocate_statement(status, &handles.db, &statement->handle);
    fb::check(status);
    QByteArray sql;
    try {
        sql = win::toCp1251(text);
    } catch (const win::ECodePageError& error) {
        throw EDatabaseError(QString::fromStdString(error.what()));
    }
    isc_dsql_prepare(status, transaction, &statement->handle, 0, sql.constData(), ushort(dialect),
                     statement->output.get());
    fb::check(status);
    ++handles.prepareCount;
    db::counting::prepared();
    if (statement->output.fit()) {
        isc_dsql_describe(status, &statement->handle, 1, statement->output.get());
        fb::check(status);
    }
    statement->output.allocateBuffers();
    for (int i = 0; i < statement->output.count(); ++i) {
        const XSQLVAR& var = statement->output.var(i);
        statement->columns.push_back(win::fromCp1251(QByteArray(var.aliasname, var.aliasname_length)));
    }
    fb::Sqlda input;
    isc_dsql_describe_bind(status, &statement->handle, 1, input.get());
    fb::check(status);
    if (input.fit()) {
        isc_dsql_describe_bind(status, &statement->handle, 1, input.get());
        fb::check(status);
    }
    std::vector<fb::ParamType> types;
    for (int i = 0; i < input.count(); ++i) {
        const XSQLVAR& var = input.var(i);
        types.push_back({short(var.sqltype & ~1), var.sqlscale, var.sqlsubtype, var.sqllen});
    }
    statement->input = std::make_unique<fb::InputBinding>(std::move(types));
    statement->type = statementType(statement->handle);
    return statement;
}

// The bytes of one row of the statement's result, as a server sends it.
qint64 rowBytes(fb::Sqlda& output) {
    qint64 bytes = 0;
    for (int i = 0; i < output.count(); ++i)
        bytes += output.var(i).sqllen;
    return bytes;
}

// What a row's hash is made of: a byte for each value's null flag, then the value as the client
// library hands it over (a text with its length, a number bit for bit), a blob by the hash of its
// content.
class RowHasher {
public:
    explicit RowHasher(int columns) : m_columns(columns) {}
    bool wanted() const { return m_columns > 0; }
    int columns() const { return m_columns; }
    // Hashes the first columns of the row just read, whose fields end `fields`.
    size_t hash(fb::Sqlda& output, const std::vector<TField>& fields) {
        const int count = std::min(m_columns, output.count());
        if (m_bytes.empty()) { // room for the longest row of the statement
            size_t room = 0;
            for (int i = 0; i < count; ++i)
                room += 1 + sizeof(short) + std::max(size_t(output.var(i).sqllen), sizeof(size_t));
            m_bytes.resize(room);
        }
        char* out = m_bytes.data();
        const size_t first = fields.size() - size_t(output.count());
        for (int i = 0; i < count; ++i) {
            const XSQLVAR& var = output.var(i);
            const bool null = (var.sqltype & 1) != 0 && *var.sqlind == -1;
            *out++ = null ? 0 : 1;
            if (null)
                continue;
            switch (var.sqltype & ~1) {
            case SQL_VARYING: {
                short length = 0;
                std::memcpy(&length, var.sqldata, sizeof length);
                const size_t size = sizeof length + size_t(std::clamp<short>(length, 0, var.sqllen));
                std::memcpy(out, var.sqldata, size);
                out += size;
                break;
            }
            case SQL_LONG:
                std::memcpy(out, var.sqldata, 4);
                out += 4;
                break;
            case SQL_DOUBLE:
            case SQL_INT64:
                std::memcpy(out, var.sqldata, 8);
                out += 8;
                break;
            case SQL_BLOB: {
                const QVariant& value = fields[first + size_t(i)].value();
                const size_t content = value.typeId() == QMetaType::QString
                                           ? qHash(value.toString(), RowHashSeed)
                                           : qHash(value.toByteArray(), RowHashSeed);
                std::memcpy(out, &content, sizeof content);
                out += sizeof content;
                break;
            }
            default:
                std::memcpy(out, var.sqldata, size_t(var.sqllen));
                out += var.sqllen;
                break;
            }
        }
        return qHashBits(m_bytes.data(), size_t(out - m_bytes.data()), RowHashSeed);
    }

private:
    static constexpr size_t RowHashSeed = 0x51ed270b; // any fixed one: hashes meet only each other
    int m_columns;
    std::vector<char> m_bytes;
};

// Appends the fetched row to the fields of the rows before it, and its hash to theirs when asked.
void readRow(const fb::PreparedStatement& statement, fb::Sqlda& output, isc_db_handle* db,
             isc_tr_handle* transaction, std::vector<TField>& fields, RowHasher& hasher,
             std::vector<size_t>& hashes) {
    for (int i = 0; i < output.count(); ++i)
        fields.emplace_back(statement.columns[size_t(i)], fb::readColumn(output.var(i), db, transaction));
    if (hasher.wanted())
        hashes.push_back(hasher.hash(output, fields));
}

// Closes an open cursor however the fetch ends, so the statement can run again.
class CursorCloser {
public:
    explicit CursorCloser(isc_stmt_handle& handle) : m_handle(handle) {}
    ~CursorCloser() {
        ISC_STATUS_ARRAY status{};
        isc_dsql_free_statement(status, &m_handle, DSQL_close);
    }
    CursorCloser(const CursorCloser&) = delete;
    CursorCloser& operator=(const CursorCloser&) = delete;

private:
    isc_stmt_handle& m_handle;
};

// Parameter and field names match without regard to case. The program's names are ASCII and
// are compared here directly; Qt's full Unicode case folding (slow) takes over at the first
// other character. Both names have the same length.
bool sameNameOfSameLength(QStringView a, QStringView b) {
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        // Everything before i is ASCII in both, so the rest folds as it would from the start.
        if (x >= 0x80 || y >= 0x80)
            return a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive) == 0;
        if (x == y)
            continue;
        const auto lower = [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

inline bool sameName(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false; // case folding keeps the length
    // Callers mostly spell a name as the statement does: then one comparison of the bytes says so.
    return std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0 ||
           sameNameOfSameLength(a, b);
}

// True when the text holds nothing but spaces, tabs and line breaks, or nothing: what
// trimming would leave empty, found without a copy.
bool isBlank(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

EDatabaseError conversionError(const QVariant& value, const char* type) {
    return EDatabaseError(
        QStringLiteral("\"%1\" is not a valid %2 value").arg(value.toString(), QLatin1String(type)));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Fields

QString TField::AsString() const {
    return fb::textOf(m_value);
}

qint64 TField::AsInteger() const {
    switch (m_value.typeId()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::LongLong:
    case QMetaType::Bool:
        return m_value.toLongLong();
    case QMetaType::Double:
        return qint64(std::llrint(m_value.toDouble())); // to the nearest, halves to even
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const qint64 value = AsString().trimmed().toLongLong(&ok);
        if (!ok)
            throw conversionError(AsString(), "integer");
        return value;
    }
    default:
        throw conversionError(AsString(), "integer");
    }
}

double TField::AsFloat() const {
    switch (m_value.typeId()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return m_value.toDouble();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        double value = 0;
        if (!win::tryParseFloat(AsString(), value))
            throw conversionError(AsString(), "floating point");
        return value;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime: {
        const QDateTime dateTime = AsDateTime();
        return double(SerialDateZero.daysTo(dateTime.date())) +
               dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    }
    default:
        throw conversionError(AsString(), "floating point");
    }
}

// Dates and times of the database have no zone: they are wall times, held as Qt::UTC so that no
// daylight-saving change of this computer makes one invalid or moves it.
QDateTime TField::AsDateTime() const {
    switch (m_value.typeId()) {
    case QMetaType::UnknownType:
        return QDateTime();
    case QMetaType::QDate:
        return QDateTime(m_value.toDate(), QTime(0, 0), Qt::UTC);
    case QMetaType::QDateTime:
        return m_value.toDateTime();
    case QMetaType::QTime:
        return QDateTime(SerialDateZero, m_value.toTime(), Qt::UTC);
    case QMetaType::QString:
    case QMetaType::QByteArray:
        try {
            return win::parseDateTime(AsString());
        } catch (const win::EConvertError&) {
            throw conversionError(AsString(), "date");
        }
    case QMetaType::LongLong:
    case QMetaType::Double: {
        const double serial = m_value.toDouble();
        const double days = std::floor(serial);
        return QDateTime(SerialDateZero.addDays(qint64(days)), QTime(0, 0), Qt::UTC)
            .addMSecs(qint64(std::llround((serial - days) * 86400000.0)));
    }
    default:
        throw conversionError(AsString(), "date");
    }
}

QDate TField::AsDate() const {
    return AsDateTime().date();
}

// ---------------------------------------------------------------------------------------------
// Query

TIBQuery::TIBQuery(TIBDatabase* database, TIBTransaction* transaction)
    : Database(database), Transaction(transaction) {}

TIBQuery::~TIBQuery() = default;

TIBTransaction& TIBQuery::transaction() const {
    TIBTransaction* transaction = Transaction;
    if (transaction == nullptr && Database != nullptr)
        transaction = Database->DefaultTransaction;
    if (transaction == nullptr)
        throw EDatabaseError(QStringLiteral("The query has no transaction"));
    if (transaction->DefaultDatabase == nullptr)
        transaction->DefaultDatabase = Database;
    if (transaction->DefaultDatabase == nullptr)
        throw EDatabaseError(QStringLiteral("The query has no database"));
    if (Database != nullptr && transaction->DefaultDatabase != Database)
        throw EDatabaseError(QStringLiteral("The query's transaction runs on another database"));
    return *transaction;
}

void TIBQuery::parseText() {
    if (m_parsedChange == SQL.changeCount())
        return;
    m_parsedChange = SQL.changeCount();
    // A statement written anew starts with NULL parameters, even when its text is the same.
    ++m_paramGeneration;
    QString text = SQL.Text();
    if (text.size() == m_parsedText.size() &&
        (text.constData() == m_parsedText.constData() ||
         std::memcmp(text.constData(), m_parsedText.constData(), size_t(text.size()) * sizeof(QChar)) == 0))
        return; // the usual case of one statement run in a loop: the translation still holds
    const fb::TranslatedSql translated = fb::translateNamedParams(text);
    m_parsedText = std::move(text);
    m_translatedText = translated.text;
    m_params.clear();
    m_paramSlots.clear();
    m_nextParam = 0;
    for (const QString& name : translated.names) {
        const auto found = std::find_if(m_params.begin(), m_params.end(),
                                        [&name](const auto& param) { return sameName(param.first, name); });
        if (found == m_params.end()) {
            m_paramSlots.push_back(int(m_params.size()));
            m_params.emplace_back(name, TParam(&m_paramGeneration));
        } else {
            m_paramSlots.push_back(int(found - m_params.begin()));
        }
    }
}

const QVariant& TParam::nullValue() {
    static const QVariant null;
    return null;
}

TParam& TIBQuery::ParamByName(const QString& name) {
    if (m_parsedChange != SQL.changeCount())
        parseText();
    // Callers mostly set the parameters in the order the text names them, so the search starts
    // after the one found last; names are unique, so where it starts does not change the answer.
    const size_t count = m_params.size();
    for (size_t step = 0; step < count; ++step) {
        const size_t index = (m_nextParam + step) % count;
        if (sameName(m_params[index].first, name)) {
            m_nextParam = index + 1;
            return m_params[index].second;
        }
    }
    throw EDatabaseError(QStringLiteral("Parameter \"%1\" not found").arg(name));
}

void TIBQuery::clearResult() {
    m_columns.clear();
    m_nullRow.clear();
    m_fields.clear();
    m_rowHashes.clear();
    m_hashedColumns = 0;
    m_rowCount = 0;
    m_current = 0;
    m_eof = true;
    m_bof = true;
    m_active = false;
    m_statement.reset();
    m_execution = 0;
    m_rowsAffected = -1;
}

void TIBQuery::Open() {
    run(true);
}

void TIBQuery::OpenHashingRows(int columns) {
    m_hashRequest = columns < 0 ? std::numeric_limits<int>::max() : std::max(columns, 1);
    run(true);
}

void TIBQuery::ExecSQL() {
    run(false);
}

void TIBQuery::run(bool wantRows) {
    Q_UNUSED(wantRows); // every statement keeps the rows it returns
    RowHasher hasher(std::exchange(m_hashRequest, 0));
    clearResult();
    parseText();
    if (isBlank(m_translatedText))
        throw EDatabaseError(QStringLiteral("The query has no statement text"));
    TIBTransaction& transaction = this->transaction();
    TIBDatabase& database = *transaction.DefaultDatabase;
    if (!database.Connected())
        throw EDatabaseError(QStringLiteral("The database is not open"));
    // The rows go into one array, whose room stays from one statement to the next.
    std::vector<TField> rows = std::move(m_fields);
    rows.clear();
    std::vector<size_t> hashes = std::move(m_rowHashes);
    hashes.clear();
    int rowCount = 0;
    // A lost connection closes the database here, so Connected() tells the program so from now on.
    fb::watchConnection(&database, [&] {
        DatabaseHandles& handles = database.handles();
        transaction.StartTransaction();
        transaction.markBusy();
        auto* transactionHandle = static_cast<isc_tr_handle*>(transaction.handle());

        std::shared_ptr<fb::PreparedStatement> statement = handles.findStatement(m_translatedText);
        if (!statement) {
            statement = prepare(handles, transactionHandle, m_translatedText, database.SQLDialect);
            // A statement prepared on a table would keep a change of its structure waiting.
            if (statement->type == isc_info_sql_stmt_ddl) {
                database.dropPreparedStatements();
            } else {
                handles.statements.insert(m_translatedText, statement);
                handles.keepStatement(m_translatedText, statement);
            }
        }
        fb::InputBinding& input = *statement->input;
        if (size_t(input.count()) != m_paramSlots.size())
            throw EDatabaseError(QStringLiteral("The statement expects %1 parameters, its text names %2")
                                     .arg(input.count())
                                     .arg(m_paramSlots.size()));
        for (int i = 0; i < input.count(); ++i)
            input.bind(i, m_params[size_t(m_paramSlots[size_t(i)])].second.value(), &handles.db,
                       transactionHandle);
        if (database.statementObserver) {
            std::vector<QVariant> values;
            for (int slot : m_paramSlots)
                values.push_back(m_params[size_t(slot)].second.value());
            database.statementObserver(m_translatedText, values);
        }

        ISC_STATUS_ARRAY status{};
        fb::Sqlda& output = statement->output;
        if (statement->type == isc_info_sql_stmt_select ||
            statement->type == isc_info_sql_stmt_select_for_upd) {
            isc_dsql_execute(status, transactionHandle, &statement->handle, 1, input.get());
            fb::check(status);
            CursorCloser closer(statement->handle);
            for (;;) {
                const ISC_STATUS result = isc_dsql_fetch(status, &statement->handle, 1, output.get());
                if (result == 100)
                    break;
                fb::check(status);
                readRow(*statement, output, &handles.db, transactionHandle, rows, hasher, hashes);
                ++rowCount;
            }
            db::counting::fetched(rowCount, rowBytes(output));
        } else if (output.count() > 0) {
            isc_dsql_execute2(status, transactionHandle, &statement->handle, 1, input.get(), output.get());
            fb::check(status);
            readRow(*statement, output, &handles.db, transactionHandle, rows, hasher, hashes);
            rowCount = 1;
        } else {
            isc_dsql_execute(status, transactionHandle, &statement->handle, 1, input.get());
            fb::check(status);
        }
        db::counting::executed();
        m_statement = statement;
        m_execution = ++statement->executions;
        m_columns = statement->columns;
        transaction.markBusy();
    });
    for (const QString& column : m_columns)
        m_nullRow.emplace_back(column, QVariant());
    m_fields = std::move(rows);
    m_rowHashes = std::move(hashes);
    m_hashedColumns = hasher.wanted() ? std::min(hasher.columns(), FieldCount()) : 0;
    m_rowCount = rowCount;
    m_active = true;
    First();
}

int TIBQuery::RowsAffected() const {
    if (m_rowsAffected >= 0)
        return m_rowsAffected;
    const std::shared_ptr<fb::PreparedStatement> statement = m_statement.lock();
    if (!statement || statement->executions != m_execution || statement->handle == 0)
        return -1;
    m_rowsAffected = rowsAffected(statement->handle);
    return m_rowsAffected;
}

void TIBQuery::Close() {
    clearResult();
    ++m_paramGeneration; // every parameter reads NULL again
}

void TIBQuery::First() {
    m_current = 0;
    m_bof = true;
    m_eof = m_rowCount == 0;
}

void TIBQuery::Next() {
    if (m_current + 1 < RecordCount()) {
        ++m_current;
        m_bof = false;
    } else {
        m_eof = true;
    }
}

void TIBQuery::Prior() {
    if (m_current > 0) {
        --m_current;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void TIBQuery::Last() {
    m_current = m_rowCount == 0 ? 0 : m_rowCount - 1;
    m_eof = true;
    m_bof = m_rowCount == 0;
}

bool TIBQuery::Eof() const {
    return m_eof;
}

bool TIBQuery::Bof() const {
    return m_bof;
}

const TField& TIBQuery::Fields(int index) const {
    if (index < 0 || index >= FieldCount())
        throw EDatabaseError(QStringLiteral("Field index %1 out of range").arg(index));
    if (m_rowCount == 0)
        return m_nullRow[size_t(index)];
    return m_fields[size_t(m_current) * m_columns.size() + size_t(index)];
}

const TField& TIBQuery::FieldByName(const QString& name) const {
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (sameName(m_columns[i], name))
            return Fields(int(i));
    }
    throw EDatabaseError(QStringLiteral("Field \"%1\" not found").arg(name));
}
