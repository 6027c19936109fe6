/*
 * Runs SQL through the raw Firebird API so that benchmarks can measure an application database
 * layer against the bare client library. Statements the layer issues are recorded through an
 * observer, converted once to native parameter types, then replayed on a separate connection with
 * prepared handles and reused buffers. A reporter keeps the fastest repetition of each benchmark,
 * and the runner prints the ratio of each pair whose two times are known. Statements and
 * connections share handles by address, so a connection has to outlive the statements made on it.
 * API failures become exceptions, except in destructors and date encoding.
 */
#include "tests/bench/BenchSupport.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/CodePage.h"
#include "platform/win/Formats.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Instrumentation starts with every thread collecting (valgrind runs with --collect-atstart=yes):
// the work a benchmark hands to threads of its own (an FTP session's) counts wherever it runs. The
// calling thread then stops collecting, so that it counts only inside the benchmark's function,
// whose entry and exit toggle it (--toggle-collect).
#define ORVENIX_START_INSTRUMENTATION()                                                                      \
    do {                                                                                                     \
        CALLGRIND_START_INSTRUMENTATION;                                                                     \
        CALLGRIND_TOGGLE_COLLECT;                                                                            \
    } while (false)
#else
// Expands to a harmless expression, so the call still needs its semicolon and the program builds
// without the valgrind headers.
#define ORVENIX_START_INSTRUMENTATION() ((void)0)
#endif

namespace bench {

// Always throws. Each fb_interpret call writes one message and moves the cursor on, returning 0 at
// the end of the vector, so a chain of two messages gives "prepare: first: second".
void fail(const char* what, const ISC_STATUS* status) {
    std::string text = what;
    std::array<char, 512> buffer{};
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer.data(), unsigned(buffer.size()), &cursor) > 0)
        text += std::string(": ") + buffer.data();
    throw std::runtime_error(text);
}

// An error vector starts with 1 followed by a nonzero code. A vector that carries only warnings
// has 0 in the second place and passes without an exception.
void check(const char* what, const ISC_STATUS* status) {
    if (status[0] == 1 && status[1] != 0)
        fail(what, status);
}

// Keeps the addresses of the two handles, not their values, so a transaction restarted in the same
// variable is picked up by the next execute. Both variables must outlive the statement.
RawStatement::RawStatement(isc_db_handle* db, isc_tr_handle* tr, const char* sql) : m_db(db), m_tr(tr) {
    ISC_STATUS_ARRAY status{};
    isc_dsql_allocate_statement(status, db, &m_handle);
    check("allocate", status);
    m_out = newArea(20);
    isc_dsql_prepare(status, tr, &m_handle, 0, sql, 3, m_out);
    check("prepare", status);
    // Preparing describes the output columns only; parameters need the separate bind call below.
    // Both areas must reach their final size before allocate stores buffer addresses in them.
    describeWhole(m_out, false);
    m_in = newArea(20);
    isc_dsql_describe_bind(status, &m_handle, 1, m_in);
    check("describe", status);
    describeWhole(m_in, true);
    allocate(m_in, m_inData, m_inNulls);
    allocate(m_out, m_outData, m_outNulls);
}

// Needs the database still attached, because dropping releases the prepared statement on the
// server. The status is ignored, as a destructor must not throw; std::free matches the calloc in
// newArea.
RawStatement::~RawStatement() {
    ISC_STATUS_ARRAY status{};
    isc_dsql_free_statement(status, &m_handle, DSQL_drop);
    std::free(m_in);
    std::free(m_out);
}

// The indicator is reset because buffers survive between executions, and an earlier setNull would
// otherwise still apply. The four bytes also fit a SMALLINT parameter, whose buffer is 2 + 2
// bytes; on a little-endian machine its value is in the first two.
void RawStatement::setInt(int index, int value) {
    *m_in->sqlvar[index].sqlind = 0;
    std::memcpy(m_in->sqlvar[index].sqldata, &value, sizeof value);
}

void RawStatement::setInt64(int index, qint64 value) {
    *m_in->sqlvar[index].sqlind = 0;
    const ISC_INT64 raw = value;
    std::memcpy(m_in->sqlvar[index].sqldata, &raw, sizeof raw);
}

void RawStatement::setDouble(int index, double value) {
    *m_in->sqlvar[index].sqlind = 0;
    std::memcpy(m_in->sqlvar[index].sqldata, &value, sizeof value);
}

void RawStatement::setFloat(int index, float value) {
    *m_in->sqlvar[index].sqlind = 0;
    std::memcpy(m_in->sqlvar[index].sqldata, &value, sizeof value);
}

void RawStatement::setDate(int index, const QDate& date) {
    setDate(index, date.year(), date.month(), date.day());
}

// The encoder supplies only the day part; the time is then set directly in units of 1/10000
// second. One in the morning is 3,600,000 ms and becomes 36,000,000, and the largest time of day
// still fits 32 bits.
void RawStatement::setTimestamp(int index, const QDate& date, int msecsOfDay) {
    *m_in->sqlvar[index].sqlind = 0;
    std::tm time{};
    time.tm_year = date.year() - 1900;
    time.tm_mon = date.month() - 1;
    time.tm_mday = date.day();
    ISC_TIMESTAMP raw{};
    isc_encode_timestamp(&time, &raw);
    raw.timestamp_time = ISC_TIME(msecsOfDay * 10);
    std::memcpy(m_in->sqlvar[index].sqldata, &raw, sizeof raw);
}

// std::tm counts years from 1900 and months from 0, so 5 March 2024 is passed as 124, 2, 5.
void RawStatement::setDate(int index, int year, int month, int day) {
    *m_in->sqlvar[index].sqlind = 0;
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    ISC_DATE raw = 0;
    isc_encode_sql_date(&time, &raw);
    std::memcpy(m_in->sqlvar[index].sqldata, &raw, sizeof raw);
}

// Binds only the identifier: the blob must already have been created and closed in the transaction
// that executes the statement.
void RawStatement::setBlobId(int index, const ISC_QUAD& id) {
    *m_in->sqlvar[index].sqlind = 0;
    std::memcpy(m_in->sqlvar[index].sqldata, &id, sizeof id);
}

// Text longer than the parameter is cut to sqllen. For "abc", a CHAR of 5 bytes receives "abc" and
// two blanks, while a VARCHAR receives the two-byte length 3 and then the three bytes.
void RawStatement::setText(int index, const QByteArray& value) {
    *m_in->sqlvar[index].sqlind = 0;
    XSQLVAR& var = m_in->sqlvar[index];
    const short length = short(std::min<qsizetype>(value.size(), var.sqllen));
    // The low bit of sqltype only says whether null is allowed, so it is masked off before the
    // type is compared.
    if ((var.sqltype & ~1) == SQL_TEXT) {
        std::memset(var.sqldata, ' ', size_t(var.sqllen));
        std::memcpy(var.sqldata, value.constData(), size_t(length));
        return;
    }
    std::memcpy(var.sqldata, &length, sizeof length);
    std::memcpy(var.sqldata + sizeof length, value.constData(), size_t(length));
}

void RawStatement::setNull(int index) {
    *m_in->sqlvar[index].sqlind = -1;
}

// The indicator is consulted only when the type's low bit marks the column as nullable; otherwise
// the column counts as not null.
bool RawStatement::isNull(int index) const {
    const XSQLVAR& var = m_out->sqlvar[index];
    return (var.sqltype & 1) != 0 && *var.sqlind < 0;
}

// For VARCHAR columns only, since it reads the two-byte length in front of the characters. The
// pointer leads into the row buffer: the text has no terminating zero and is overwritten by the
// next fetch.
const char* RawStatement::text(int index, short* length) const {
    const XSQLVAR& var = m_out->sqlvar[index];
    std::memcpy(length, var.sqldata, sizeof *length);
    return var.sqldata + sizeof(short);
}

// Copies eight bytes without conversion, so the column must be DOUBLE PRECISION. Null is not
// detected here; isNull has to be asked first.
double RawStatement::doubleAt(int index) const {
    double value = 0;
    std::memcpy(&value, m_out->sqlvar[index].sqldata, sizeof value);
    return value;
}

// Reads four bytes as they are, so the column must be a 32-bit integer, and a scaled NUMERIC comes
// back unscaled: 12.50 with scale -2 is 1250.
int RawStatement::intAt(int index) const {
    int value = 0;
    std::memcpy(&value, m_out->sqlvar[index].sqldata, sizeof value);
    return value;
}

ISC_DATE RawStatement::dateAt(int index) const {
    ISC_DATE value = 0;
    std::memcpy(&value, m_out->sqlvar[index].sqldata, sizeof value);
    return value;
}

// Reads the blob through the statement's current transaction, so the row's identifier must still
// be valid there.
QByteArray RawStatement::blobAt(int index) const {
    ISC_QUAD id{};
    std::memcpy(&id, m_out->sqlvar[index].sqldata, sizeof id);
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    isc_open_blob2(status, m_db, m_tr, &blob, &id, 0, nullptr);
    check("open blob", status);
    QByteArray bytes;
    std::array<char, 32768> segment{};
    for (;;) {
        unsigned short length = 0;
        const ISC_STATUS result =
            isc_get_segment(status, &blob, &length, ushort(segment.size()), segment.data());
        if (result == isc_segstr_eof)
            break;
        // isc_segment is no failure: it means the segment is larger than the buffer and more of it
        // follows. A segment of 70,000 bytes arrives as 32,768, 32,768 and 4,464.
        if (result != 0 && status[1] != isc_segment)
            check("get segment", status);
        bytes.append(segment.data(), length);
    }
    isc_close_blob(status, &blob);
    check("close blob", status);
    return bytes;
}

// Hashes the fetched row in column order, leaving out the column numbered without; a negative
// number leaves out none. A blob column contributes its identifier, not its contents, so equal
// blobs stored separately can hash differently.
size_t RawStatement::rowHash(int without) const {
    size_t hash = 0x51ed270b;
    for (int i = 0; i < m_out->sqld; ++i) {
        if (i == without)
            continue;
        const XSQLVAR& var = m_out->sqlvar[i];
        // The flag is 0 for null and 1 for a value. Hashing it keeps a null distinct from an empty
        // value, and the stale bytes in a null column's buffer are then skipped.
        const char null = isNull(i) ? 0 : 1;
        hash = qHashBits(&null, 1, hash);
        if (null == 0)
            continue;
        size_t size = size_t(var.sqllen);
        // Only the length prefix and the bytes in use are hashed, as the rest of a VARCHAR buffer
        // may still hold characters of an earlier, longer row.
        if ((var.sqltype & ~1) == SQL_VARYING) {
            short length = 0;
            std::memcpy(&length, var.sqldata, sizeof length);
            size = sizeof length + size_t(length);
        }
        hash = qHashBits(var.sqldata, size, hash);
    }
    return hash;
}

// Sends whatever the input buffers hold now, so parameters that were not set again keep their
// values from the previous execution.
void RawStatement::execute() {
    ISC_STATUS_ARRAY status{};
    isc_dsql_execute(status, m_tr, &m_handle, 1, m_in);
    check("execute", status);
}

bool RawStatement::fetch() {
    ISC_STATUS_ARRAY status{};
    const ISC_STATUS result = isc_dsql_fetch(status, &m_handle, 1, m_out);
    // 100 is the end of the cursor, not an error, so it is handled before check. A successful
    // fetch overwrites the previous row in the shared output buffers.
    if (result == 100)
        return false;
    check("fetch", status);
    return true;
}

// Closes the cursor but keeps the statement prepared. A query has to be closed before it can be
// executed again, even when all its rows have been read.
void RawStatement::closeCursor() {
    ISC_STATUS_ARRAY status{};
    isc_dsql_free_statement(status, &m_handle, DSQL_close);
    check("close", status);
}

// An area that holds fewer columns or parameters than the statement has (a key list of many
// keys) is made again to hold them all and described anew.
void RawStatement::describeWhole(XSQLDA*& area, bool parameters) {
    // sqld is the number the statement really has and sqln the room in the area. With 35
    // parameters and room for 20, only the count is usable, so a new area of 35 is described.
    if (area->sqld <= area->sqln)
        return;
    const int count = area->sqld;
    std::free(area);
    area = newArea(count);
    ISC_STATUS_ARRAY status{};
    if (parameters)
        isc_dsql_describe_bind(status, &m_handle, 1, area);
    else
        isc_dsql_describe(status, &m_handle, 1, area);
    check("describe", status);
}

// The structure ends in an array of variable length, hence the computed size and calloc; it must
// be released with std::free. The capacity and version must be set before the area is passed to a
// describe call.
XSQLDA* RawStatement::newArea(int capacity) {
    auto* area = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(capacity)));
    area->version = SQLDA_VERSION1;
    area->sqln = short(capacity);
    return area;
}

// Gives every column its own buffer and indicator. The area points into both vectors, so they must
// not be resized afterwards.
void RawStatement::allocate(XSQLDA* area, std::vector<std::vector<char>>& data, std::vector<short>& nulls) {
    data.resize(size_t(area->sqld));
    nulls.assign(size_t(area->sqld), 0);
    for (int i = 0; i < area->sqld; ++i) {
        XSQLVAR& var = area->sqlvar[i];
        // sqllen leaves out the length prefix of a VARCHAR, so a column of 10 bytes needs 12. The
        // two extra bytes are given to every type.
        data[size_t(i)].assign(size_t(var.sqllen) + sizeof(short), 0);
        var.sqldata = data[size_t(i)].data();
        var.sqlind = &nulls[size_t(i)];
    }
}

void executeImmediate(isc_db_handle* db, isc_tr_handle* tr, const char* sql) {
    ISC_STATUS_ARRAY status{};
    isc_dsql_execute_immediate(status, db, tr, 0, sql, 3, nullptr);
    // The SQL itself serves as the label, so the exception names the statement that failed.
    check(sql, status);
}

// Builds the attach parameters as a version byte followed by entries of tag, one-byte length and
// value, so a value can have at most 255 bytes. The user name is stored as its tag, 6 and the six
// letters.
QByteArray connectBlock() {
    QByteArray block;
    block.append(char(isc_dpb_version1));
    const auto add = [&](char tag, const QByteArray& value) {
        block.append(tag);
        block.append(char(value.size()));
        block.append(value);
    };
    add(isc_dpb_user_name, "SYSDBA");
    // Must agree with the win::toCp1251 conversion used for replayed SQL and text.
    add(isc_dpb_lc_ctype, "WIN1251");
    // With cooperative collection, old record versions are removed by the statements that come
    // across them instead of by a background thread, so that work falls within the calls being
    // measured.
    add(isc_dpb_config, "GCPolicy=cooperative");
    return block;
}

// The path length 0 tells the library that the path ends in a zero byte. A transaction is started
// at once, so statements can be prepared as soon as the object exists.
RawConnection::RawConnection(const QByteArray& path) {
    const QByteArray block = connectBlock();
    ISC_STATUS_ARRAY status{};
    isc_attach_database(status, 0, path.constData(), &db, short(block.size()), block.constData());
    check("attach", status);
    start();
}

// The transaction has to end before the detach, which is refused while one is active. It is
// committed, so work done since the last commit is kept.
RawConnection::~RawConnection() {
    ISC_STATUS_ARRAY status{};
    if (tr)
        isc_commit_transaction(status, &tr);
    isc_detach_database(status, &db);
}

void RawConnection::start() {
    // Read committed with record versions lets reads see the latest committed data without
    // stopping at uncommitted changes; nowait turns a lock conflict into an immediate error
    // instead of a delay in the timings.
    static const char params[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                  isc_tpb_rec_version, isc_tpb_nowait};
    ISC_STATUS_ARRAY status{};
    isc_start_transaction(status, &tr, 1, &db, short(sizeof params), params);
    check("start transaction", status);
}

// Opens a new transaction in the same variable, so existing RawStatements go on working through
// their stored address. Cursors left open do not survive the commit.
void RawConnection::commit() {
    ISC_STATUS_ARRAY status{};
    isc_commit_transaction(status, &tr);
    check("commit", status);
    tr = 0;
    start();
}

std::vector<ObservedStatement> recordStatements(TIBDatabase& database, const std::function<void()>& work) {
    std::vector<ObservedStatement> seen;
    // The observer refers to a local vector, so it must be removed on both ways out, normal or by
    // exception, before this function ends.
    database.statementObserver = [&seen](const QString& text, const std::vector<QVariant>& values) {
        seen.push_back({text, values});
    };
    try {
        work();
    } catch (...) {
        database.statementObserver = nullptr;
        throw;
    }
    database.statementObserver = nullptr;
    return seen;
}

// Prepares each distinct text once and converts all values here, so that run spends its time on
// binding and executing. A text recorded five times gives one prepared statement and five calls,
// in recorded order.
StatementReplay::StatementReplay(RawConnection& connection, const std::vector<ObservedStatement>& statements)
    : m_connection(&connection) {
    for (const ObservedStatement& seen : statements) {
        std::unique_ptr<RawStatement>& statement = m_statements[seen.text];
        if (!statement)
            statement = std::make_unique<RawStatement>(&connection.db, &connection.tr,
                                                       win::toCp1251(seen.text).constData());
        if (size_t(statement->paramCount()) != seen.values.size())
            throw std::runtime_error("a recorded statement with another number of values than parameters");
        // The call borrows the statement; m_statements owns it. The heap object stays in place
        // even if the map moves its entries.
        Call call{statement.get(), {}};
        for (int i = 0; i < statement->paramCount(); ++i) {
            const QVariant& value = seen.values[size_t(i)];
            Value converted{statement->paramType(i), {}, 0, 0, {}};
            switch (converted.type) {
            case SQL_VARYING:
            case SQL_TEXT:
                converted.text = win::toCp1251(value.toString());
                break;
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64:
                converted.integer = value.toLongLong();
                // A NUMERIC is sent as an integer with a negative scale: the value 7 for scale -2
                // is multiplied by 10 twice and sent as 700.
                for (int scale = statement->paramScale(i); scale < 0; ++scale)
                    converted.integer *= 10;
                break;
            case SQL_DOUBLE:
            case SQL_FLOAT:
                converted.number = value.typeId() == QMetaType::QString ? win::parseFloat(value.toString())
                                                                        : value.toDouble();
                break;
            case SQL_TYPE_DATE:
                converted.date =
                    value.typeId() == QMetaType::QString ? win::parseDate(value.toString()) : value.toDate();
                break;
            case SQL_BLOB: // a text blob, made anew at each run as our layer does
                converted.text = win::toCp1251(value.toString());
                break;
            case SQL_TIMESTAMP:
                converted.date = value.toDateTime().date();
                // The time of day travels in the integer field, as milliseconds since midnight,
                // and setTimestamp puts it together with the date.
                converted.integer = value.toDateTime().time().msecsSinceStartOfDay();
                break;
            default:
                throw std::runtime_error("a parameter type the replay does not bind");
            }
            call.values.push_back(converted);
        }
        m_calls.push_back(std::move(call));
    }
}

// Repeats the calls in recorded order within the connection's current transaction. Nothing is
// committed here, so changes from one run are visible to the next.
void StatementReplay::run() {
    for (const Call& call : m_calls) {
        RawStatement& statement = *call.statement;
        for (int i = 0; i < int(call.values.size()); ++i) {
            const Value& value = call.values[size_t(i)];
            switch (value.type) {
            case SQL_VARYING:
            case SQL_TEXT:
                statement.setText(i, value.text);
                break;
            case SQL_SHORT:
            case SQL_LONG:
                statement.setInt(i, int(value.integer));
                break;
            case SQL_INT64:
                statement.setInt64(i, value.integer);
                break;
            case SQL_DOUBLE:
                statement.setDouble(i, value.number);
                break;
            case SQL_FLOAT:
                statement.setFloat(i, float(value.number));
                break;
            // The blob must be written and closed before its identifier is bound, as the statement
            // stores a finished blob.
            case SQL_BLOB: {
                ISC_STATUS_ARRAY status{};
                isc_blob_handle blob = 0;
                ISC_QUAD id{};
                isc_create_blob2(status, &m_connection->db, &m_connection->tr, &blob, &id, 0, nullptr);
                check("create blob", status);
                isc_put_segment(status, &blob, ushort(value.text.size()), value.text.constData());
                check("put segment", status);
                isc_close_blob(status, &blob);
                check("close blob", status);
                statement.setBlobId(i, id);
                break;
            }
            case SQL_TIMESTAMP:
                statement.setTimestamp(i, value.date, int(value.integer));
                break;
            // Only SQL_TYPE_DATE gets here, because the constructor throws on types it does not
            // convert.
            default:
                statement.setDate(i, value.date);
                break;
            }
        }
        statement.execute();
        // Rows are read to the end so that fetching is measured too. The cursor is closed only for
        // statements that return rows; closing one that was never opened is an error.
        if (statement.returnsRows()) {
            while (statement.fetch())
                benchmark::ClobberMemory();
            statement.closeCursor();
        }
    }
}

double fastest(const std::vector<double>& times) {
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

// Returns 0 when no count is fixed, which covers an unset, non-numeric, zero or negative variable.
// The environment is read on the first call only.
int fixedIterations() {
    static const int iterations = [] {
        bool ok = false;
        const int given = qEnvironmentVariableIntValue("ORVENIX_BENCH_ITERATIONS", &ok);
        return ok && given > 0 ? given : 0;
    }();
    return iterations;
}

// With a fixed count there are no requested repetitions and no "min" statistic, so RatioReporter
// collects no times and prints no ratios. Otherwise the fastest of five repetitions is used, which
// is least disturbed by other load.
void repeatedRuns(benchmark::internal::Benchmark* b, benchmark::TimeUnit unit) {
    b->Unit(unit);
    if (fixedIterations() > 0)
        b->Iterations(fixedIterations());
    else
        b->Repetitions(5)->ComputeStatistics("min", fastest);
}

// Kept out of line so that it remains a function of its own, which a profiler can tell apart from
// the benchmark around it.
[[gnu::noinline]] void untimed(benchmark::State& state, const std::function<void()>& work) {
    state.PauseTiming();
    work();
    state.ResumeTiming();
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // The time is expressed in the benchmark's own unit, so both halves of a pair must use the
        // same one. The key has no arguments: of several argument sets, the last one reported is
        // kept.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
            m_times[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
}

// Prints nothing unless both times were collected and the divisor is above zero, as when a filter
// selects only half of a pair. Times of 12 and 10 print as 1.20.
void RatioReporter::printRatio(const std::string& pair, const std::string& oursSuffix,
                               const std::string& theirsSuffix, const char* label, double goal) const {
    const auto ours = m_times.find(pair + oursSuffix);
    const auto theirs = m_times.find(pair + theirsSuffix);
    if (ours != m_times.end() && theirs != m_times.end() && theirs->second > 0)
        std::printf("%-*s %s: %.2f (goal: at most %.2f)\n", m_nameWidth, pair.c_str(), label,
                    ours->second / theirs->second, goal);
}

// The work runs once through the layer to be recorded, before timing starts. The connection is
// declared first so that it is destroyed after the replay's statements.
void timeReplayOf(benchmark::State& state, TIBDatabase& database, const QString& path,
                  const std::function<void()>& work) {
    RawConnection connection(QFile::encodeName(path));
    StatementReplay replay(connection, recordStatements(database, work));
    state.counters["statements"] = double(replay.size());
    for (auto _ : state)
        replay.run();
}

// Compares one benchmark at two catalogue sizes: the tenfold size may cost at most 3 times as
// much, for instance 30 ms against 10 ms.
RatioPair tenfoldPair(const std::string& name, int instructionIterations) {
    return {name, 3.00, instructionIterations, "_x10", "_x1", "x10 / x1 catalogue (CPU)", 3.00};
}

// A budget above zero is what marks the pair as having no counterpart: it is listed with its
// instruction limit and left out of the printed ratios.
RatioPair budgetPair(const std::string& name, long long budget, int instructionIterations) {
    RatioPair pair{name, 0, instructionIterations};
    pair.instructionBudget = budget;
    return pair;
}

namespace {

// Returns a reference into one of its arguments, so both must outlive the result. An empty suffix
// in the pair means the common one applies.
const std::string& oursOf(const RatioPair& pair, const RatioLines& lines) {
    return pair.oursSuffix.empty() ? lines.oursSuffix : pair.oursSuffix;
}

const std::string& theirsOf(const RatioPair& pair, const RatioLines& lines) {
    return pair.theirsSuffix.empty() ? lines.theirsSuffix : pair.theirsSuffix;
}

} // namespace

int runWithRatios(int& argc, char** argv, const std::function<void()>& prepare, const RatioLines& lines,
                  const std::function<void()>& finish) {
    // Handled before the benchmark library sees the arguments, which would reject the option, and
    // before prepare, so listing needs no set-up.
    if (argc == 2 && std::strcmp(argv[1], "--list_pairs") == 0) {
        for (const RatioPair& pair : lines.pairs) {
            if (pair.instructionBudget > 0) {
                // The dash takes the place of the second benchmark's name. A pair "Load" with
                // suffix "_a", 10 iterations and a budget of 5000 prints "Load Load_a - 10 5000".
                std::printf("%s %s%s - %d %lld\n", pair.name.c_str(), pair.name.c_str(),
                            oursOf(pair, lines).c_str(), pair.instructionIterations, pair.instructionBudget);
                continue;
            }
            std::printf("%s %s%s %s%s %d %.2f", pair.name.c_str(), pair.name.c_str(),
                        oursOf(pair, lines).c_str(), pair.name.c_str(), theirsOf(pair, lines).c_str(),
                        pair.instructionIterations, pair.instructionGoal);
            // The label without its "(CPU)": the script counts instructions.
            if (!pair.label.empty())
                std::printf(" %s", pair.label.substr(0, pair.label.find(" (")).c_str());
            std::printf("\n");
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Runs once the arguments are accepted and before instrumentation starts, so the cost of
    // set-up is not counted.
    prepare();
    ORVENIX_START_INSTRUMENTATION();
    RatioReporter reporter(lines.nameWidth);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const RatioPair& pair : lines.pairs) {
        if (pair.instructionBudget > 0)
            continue; // no ratio to print
        reporter.printRatio(pair.name, oursOf(pair, lines), theirsOf(pair, lines),
                            pair.label.empty() ? lines.label : pair.label.c_str(),
                            pair.goal > 0 ? pair.goal : lines.goal);
    }
    // Runs after the ratios are printed; an empty function is allowed and skipped.
    if (finish)
        finish();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
