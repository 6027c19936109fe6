#pragma once
// What the benchmarks share: statements and a connection of the Firebird client library used
// directly (the yardstick our layers are measured against), and a console report that ends with
// the ratio of each pair's fastest CPU times. Built only with ORVENIX_BENCHMARKS.
#include <ibase.h>

#include <QByteArray>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Throws std::runtime_error with the server's text when status holds an error.
[[noreturn]] void fail(const char* what, const ISC_STATUS* status);
void check(const char* what, const ISC_STATUS* status);

// A statement of the client library, prepared once, with buffers for its parameters and columns.
class RawStatement {
public:
    RawStatement(isc_db_handle* db, isc_tr_handle* tr, const char* sql) : m_tr(tr) {
        ISC_STATUS_ARRAY status{};
        isc_dsql_allocate_statement(status, db, &m_handle);
        check("allocate", status);
        m_out = newArea(20);
        isc_dsql_prepare(status, tr, &m_handle, 0, sql, 3, m_out);
        check("prepare", status);
        m_in = newArea(20);
        isc_dsql_describe_bind(status, &m_handle, 1, m_in);
        check("describe", status);
        allocate(m_in, m_inData, m_inNulls);
        allocate(m_out, m_outData, m_outNulls);
    }
    ~RawStatement() {
        ISC_STATUS_ARRAY status{};
        isc_dsql_free_statement(status, &m_handle, DSQL_drop);
        std::free(m_in);
        std::free(m_out);
    }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    void setInt(int index, int value) { std::memcpy(m_in->sqlvar[index].sqldata, &value, sizeof value); }
    void setDouble(int index, double value) {
        std::memcpy(m_in->sqlvar[index].sqldata, &value, sizeof value);
    }
    void setBlobId(int index, const ISC_QUAD& id) {
        std::memcpy(m_in->sqlvar[index].sqldata, &id, sizeof id);
    }
    void setText(int index, const QByteArray& value) {
        XSQLVAR& var = m_in->sqlvar[index];
        const short length = short(std::min<qsizetype>(value.size(), var.sqllen));
        std::memcpy(var.sqldata, &length, sizeof length);
        std::memcpy(var.sqldata + sizeof length, value.constData(), size_t(length));
    }
    const char* text(int index, short* length) const {
        const XSQLVAR& var = m_out->sqlvar[index];
        std::memcpy(length, var.sqldata, sizeof *length);
        return var.sqldata + sizeof(short);
    }
    int intAt(int index) const {
        int value = 0;
        std::memcpy(&value, m_out->sqlvar[index].sqldata, sizeof value);
        return value;
    }
    bool isNull(int index) const {
        const XSQLVAR& var = m_out->sqlvar[index];
        return (var.sqltype & 1) != 0 && *var.sqlind < 0;
    }
    double doubleAt(int index) const {
        double value = 0;
        std::memcpy(&value, m_out->sqlvar[index].sqldata, sizeof value);
        return value;
    }

    void execute() {
        ISC_STATUS_ARRAY status{};
        isc_dsql_execute(status, m_tr, &m_handle, 1, m_in);
        check("execute", status);
    }
    bool fetch() {
        ISC_STATUS_ARRAY status{};
        const ISC_STATUS result = isc_dsql_fetch(status, &m_handle, 1, m_out);
        if (result == 100)
            return false;
        check("fetch", status);
        return true;
    }
    void closeCursor() {
        ISC_STATUS_ARRAY status{};
        isc_dsql_free_statement(status, &m_handle, DSQL_close);
        check("close", status);
    }

private:
    static XSQLDA* newArea(int capacity) {
        auto* area = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(capacity)));
        area->version = SQLDA_VERSION1;
        area->sqln = short(capacity);
        return area;
    }
    static void allocate(XSQLDA* area, std::vector<std::vector<char>>& data, std::vector<short>& nulls) {
        data.resize(size_t(area->sqld));
        nulls.assign(size_t(area->sqld), 0);
        for (int i = 0; i < area->sqld; ++i) {
            XSQLVAR& var = area->sqlvar[i];
            data[size_t(i)].assign(size_t(var.sqllen) + sizeof(short), 0);
            var.sqldata = data[size_t(i)].data();
            var.sqlind = &nulls[size_t(i)];
        }
    }

    isc_tr_handle* m_tr;
    isc_stmt_handle m_handle = 0;
    XSQLDA* m_in = nullptr;
    XSQLDA* m_out = nullptr;
    std::vector<std::vector<char>> m_inData, m_outData;
    std::vector<short> m_inNulls, m_outNulls;
};

void executeImmediate(isc_db_handle* db, isc_tr_handle* tr, const char* sql);

// The database parameter block both sides connect with: SYSDBA, WIN1251.
QByteArray connectBlock();

// The client library's side: its own attachment and one transaction (read committed,
// rec_version, nowait, as the program's).
struct RawConnection {
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;

    explicit RawConnection(const QByteArray& path);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    void start();
    void commit();
};

// Other work on the machine only ever adds time, so the fastest of a few repetitions is the
// fairest figure of each side.
double fastest(const std::vector<double>& times);
// Five repetitions, reported with their fastest, in the given unit.
void repeatedRuns(benchmark::internal::Benchmark* b, benchmark::TimeUnit unit);

// The console report, then for each pair a line "<label>: R (goal: at most 1.50)" with R the
// fastest CPU time of `ours` over that of `theirs`. The embedded engine works in the calling
// thread, so its processor time is the cost of a layer, and unlike the wall clock it leaves out
// the time other programs took the processor away.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string label, ours, theirs;
    };
    explicit RatioReporter(std::vector<Pair> pairs) : m_pairs(std::move(pairs)) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void printRatios() const;

private:
    std::vector<Pair> m_pairs;
    std::map<std::string, double> m_times;
};

} // namespace bench
