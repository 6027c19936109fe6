// How much our query layer costs over the client library: the same primary-key lookup and the
// same bulk insert of order component lines, once through TIBQuery the way the windows use it
// (text set anew, named parameters, whole result fetched) and once through a statement of the
// client library prepared once. Embedded engine, a fresh database per run.
//
// Run in Release: orvenix_db_bench [--benchmark_filter=...]. The last lines give our time as a
// multiple of the client library's.
#include "platform/db/IBDatabase.h"

#include <ibase.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kitCount = 1000;
constexpr int linesPerOrder = 6500;

const char* const lookupSql = "select kName, kPrice from benchKits where kCode = :kCode";
const char* const rawLookupSql = "select kName, kPrice from benchKits where kCode = ?";

const char* const insertColumns = "orId, orNum, orCalcNumber, orCalcName, orCalcColor, orCalcQunt, "
                                  "orCalcQuantity, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, "
                                  "orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW";
const char* const insertParams = ":orId, :orNum, :orCalcNumber, :orCalcName, :orCalcColor, :orCalcQunt, "
                                 ":orCalcQuantity, :orCalcPrice, :orCalcWaste, :orCalcMargin, :orCalcWeight, "
                                 ":orCalcGroup, :orCalcCalc, :orCalcCalcPW, :orCalcCalcBPW";

QByteArray kitCode(int index) {
    return QByteArray("K") + QByteArray::number(100000 + index % kitCount);
}

[[noreturn]] void fail(const char* what, const ISC_STATUS* status) {
    std::string text = what;
    std::array<char, 512> buffer{};
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer.data(), unsigned(buffer.size()), &cursor) > 0)
        text += std::string(": ") + buffer.data();
    throw std::runtime_error(text);
}

void check(const char* what, const ISC_STATUS* status) {
    if (status[0] == 1 && status[1] != 0)
        fail(what, status);
}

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

void executeImmediate(isc_db_handle* db, isc_tr_handle* tr, const char* sql) {
    ISC_STATUS_ARRAY status{};
    isc_dsql_execute_immediate(status, db, tr, 0, sql, 3, nullptr);
    check(sql, status);
}

QByteArray connectBlock() {
    QByteArray block;
    block.append(char(isc_dpb_version1));
    const auto add = [&](char tag, const QByteArray& value) {
        block.append(tag);
        block.append(char(value.size()));
        block.append(value);
    };
    add(isc_dpb_user_name, "SYSDBA");
    add(isc_dpb_lc_ctype, "WIN1251");
    return block;
}

// The client library's side: its own attachment and transaction on the shared benchmark file.
struct RawConnection {
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;

    explicit RawConnection(const QByteArray& path) {
        const QByteArray block = connectBlock();
        ISC_STATUS_ARRAY status{};
        isc_attach_database(status, 0, path.constData(), &db, short(block.size()), block.constData());
        check("attach", status);
        start();
    }
    ~RawConnection() {
        ISC_STATUS_ARRAY status{};
        if (tr)
            isc_commit_transaction(status, &tr);
        isc_detach_database(status, &db);
    }
    void start() {
        static const char params[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                      isc_tpb_rec_version, isc_tpb_nowait};
        ISC_STATUS_ARRAY status{};
        isc_start_transaction(status, &tr, 1, &db, short(sizeof params), params);
        check("start transaction", status);
    }
    void commit() {
        ISC_STATUS_ARRAY status{};
        isc_commit_transaction(status, &tr);
        check("commit", status);
        tr = 0;
        start();
    }
};

// The benchmark database: made once per run in a temporary folder, with the catalogue table the
// lookups read and the empty table the inserts fill.
class BenchDatabase {
public:
    static BenchDatabase& instance() {
        static BenchDatabase database;
        return database;
    }
    QByteArray path() const { return m_path; }

private:
    BenchDatabase() {
        TIBDatabase::embeddedLockFolder();
        m_path = QFile::encodeName(m_folder.filePath(QStringLiteral("bench.fdb")));
        // Without forced writes a commit does not wait for the disk: the figures then show the
        // work of the two layers, not the disk's (the same for both, and noisy on a shared machine).
        QByteArray block = connectBlock();
        block.append(char(isc_dpb_force_write));
        block.append(char(1));
        block.append(char(0));
        ISC_STATUS_ARRAY status{};
        isc_db_handle db = 0;
        isc_create_database(status, 0, m_path.constData(), &db, short(block.size()), block.constData(), 0);
        check("create database", status);
        isc_tr_handle tr = 0;
        isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
        check("start", status);
        executeImmediate(&db, &tr,
                         "create table benchKits (kCode varchar(25) not null primary key, "
                         "kName varchar(100), kPrice double precision)");
        executeImmediate(&db, &tr,
                         "create table benchOrderCalc (orId integer not null, orNum integer, "
                         "orCalcNumber integer, orCalcName varchar(25), orCalcColor integer, "
                         "orCalcQunt double precision, orCalcQuantity double precision, "
                         "orCalcPrice double precision, orCalcWaste double precision, "
                         "orCalcMargin double precision, orCalcWeight double precision, "
                         "orCalcGroup integer, orCalcCalc integer, orCalcCalcPW integer, "
                         "orCalcCalcBPW integer)");
        isc_commit_transaction(status, &tr);
        check("commit", status);
        isc_start_transaction(status, &tr, 1, &db, 0, nullptr);
        check("start", status);
        {
            RawStatement insert(&db, &tr, "insert into benchKits (kCode, kName, kPrice) values (?, ?, ?)");
            for (int i = 0; i < kitCount; ++i) {
                insert.setText(0, kitCode(i));
                insert.setText(1, QByteArray("Profile component ") + QByteArray::number(i));
                insert.setDouble(2, 10.0 + i * 0.25);
                insert.execute();
            }
        }
        isc_commit_transaction(status, &tr);
        check("commit", status);
        isc_detach_database(status, &db);
    }

    QTemporaryDir m_folder{QDir::tempPath() + QStringLiteral("/orvenix-bench-XXXXXX")};
    QByteArray m_path;
};

// Our side: a connection and its one transaction, set up as the data module does.
struct OurConnection {
    TIBDatabase db;
    TIBTransaction transaction;

    OurConnection() {
        db.DatabaseName = QString::fromLocal8Bit(BenchDatabase::instance().path());
        db.Params = {QStringLiteral("user_name=sysdba"), QStringLiteral("lc_ctype=WIN1251")};
        db.DefaultTransaction = &transaction;
        transaction.DefaultDatabase = &db;
        db.Open();
    }
};

void deleteLines(RawConnection& connection, int orderId) {
    {
        RawStatement remove(&connection.db, &connection.tr, "delete from benchOrderCalc where orId = ?");
        remove.setInt(0, orderId);
        remove.execute();
    }
    connection.commit();
}

void PrimaryKeyLookup_TIBQuery(benchmark::State& state) {
    OurConnection connection;
    TIBQuery query(&connection.db, &connection.transaction);
    std::vector<QString> codes;
    for (int i = 0; i < kitCount; ++i)
        codes.push_back(QString::fromLatin1(kitCode(i * 7)));
    size_t next = 0;
    for (auto _ : state) {
        query.SQL.Clear();
        query.SQL.Add(QString::fromLatin1(lookupSql));
        query.ParamByName(QStringLiteral("kCode")).AsString(codes[next++ % codes.size()]);
        query.Open();
        QString name = query.FieldByName(QStringLiteral("kName")).AsString();
        double price = query.FieldByName(QStringLiteral("kPrice")).AsFloat();
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(price);
    }
}

void PrimaryKeyLookup_ClientLibrary(benchmark::State& state) {
    RawConnection connection(BenchDatabase::instance().path());
    RawStatement lookup(&connection.db, &connection.tr, rawLookupSql);
    std::vector<QByteArray> codes;
    for (int i = 0; i < kitCount; ++i)
        codes.push_back(kitCode(i * 7));
    size_t next = 0;
    for (auto _ : state) {
        lookup.setText(0, codes[next++ % codes.size()]);
        lookup.execute();
        while (lookup.fetch()) {
            short length = 0;
            const char* name = lookup.text(0, &length);
            double price = lookup.doubleAt(1);
            benchmark::DoNotOptimize(name);
            benchmark::DoNotOptimize(price);
        }
        lookup.closeCursor();
    }
}

void InsertOrderLines_TIBQuery(benchmark::State& state) {
    OurConnection connection;
    RawConnection cleaner(BenchDatabase::instance().path());
    const QString insertSql = QStringLiteral("insert into benchOrderCalc (%1) values (%2)")
                                  .arg(QLatin1String(insertColumns), QLatin1String(insertParams));
    TIBQuery query(&connection.db, &connection.transaction);
    constexpr int orderId = 1;
    for (auto _ : state) {
        for (int line = 1; line <= linesPerOrder; ++line) {
            query.SQL.Clear();
            query.SQL.Add(insertSql);
            query.ParamByName(QStringLiteral("orId")).AsInteger(orderId);
            query.ParamByName(QStringLiteral("orNum")).AsInteger(1 + line / 130);
            query.ParamByName(QStringLiteral("orCalcNumber")).AsInteger(line % 130);
            query.ParamByName(QStringLiteral("orCalcName"))
                .AsString(QStringLiteral("PA-%1").arg(line % kitCount));
            query.ParamByName(QStringLiteral("orCalcColor")).AsInteger(line % 40);
            query.ParamByName(QStringLiteral("orCalcQunt")).AsFloat(1.25 + line % 7);
            query.ParamByName(QStringLiteral("orCalcQuantity")).AsFloat(line % 5 + 1);
            query.ParamByName(QStringLiteral("orCalcPrice")).AsFloat(12.5 + line % 11);
            query.ParamByName(QStringLiteral("orCalcWaste")).AsFloat(3);
            query.ParamByName(QStringLiteral("orCalcMargin")).AsFloat(25);
            query.ParamByName(QStringLiteral("orCalcWeight")).AsFloat(0.8);
            query.ParamByName(QStringLiteral("orCalcGroup")).AsInteger(line % 6);
            query.ParamByName(QStringLiteral("orCalcCalc")).AsInteger(line % 2);
            query.ParamByName(QStringLiteral("orCalcCalcPW")).AsInteger(0);
            query.ParamByName(QStringLiteral("orCalcCalcBPW")).AsInteger(0);
            query.ExecSQL();
        }
        connection.transaction.Commit();
        state.PauseTiming();
        deleteLines(cleaner, orderId);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * linesPerOrder);
}

void InsertOrderLines_ClientLibrary(benchmark::State& state) {
    RawConnection connection(BenchDatabase::instance().path());
    const std::string insertSql = std::string("insert into benchOrderCalc (") + insertColumns +
                                  ") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    RawStatement insert(&connection.db, &connection.tr, insertSql.c_str());
    constexpr int orderId = 2;
    for (auto _ : state) {
        for (int line = 1; line <= linesPerOrder; ++line) {
            insert.setInt(0, orderId);
            insert.setInt(1, 1 + line / 130);
            insert.setInt(2, line % 130);
            insert.setText(3, QByteArray("PA-") + QByteArray::number(line % kitCount));
            insert.setInt(4, line % 40);
            insert.setDouble(5, 1.25 + line % 7);
            insert.setDouble(6, line % 5 + 1);
            insert.setDouble(7, 12.5 + line % 11);
            insert.setDouble(8, 3);
            insert.setDouble(9, 25);
            insert.setDouble(10, 0.8);
            insert.setInt(11, line % 6);
            insert.setInt(12, line % 2);
            insert.setInt(13, 0);
            insert.setInt(14, 0);
            insert.execute();
        }
        connection.commit();
        state.PauseTiming();
        deleteLines(connection, orderId);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * linesPerOrder);
}

// Other work on the machine only ever adds time, so the fastest of a few repetitions is the
// fairest figure of each side.
double fastest(const std::vector<double>& times) {
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

void lookupSettings(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", fastest);
}

void insertSettings(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", fastest);
}

BENCHMARK(PrimaryKeyLookup_TIBQuery)->Apply(lookupSettings);
BENCHMARK(PrimaryKeyLookup_ClientLibrary)->Apply(lookupSettings);
BENCHMARK(InsertOrderLines_TIBQuery)->Apply(insertSettings);
BENCHMARK(InsertOrderLines_ClientLibrary)->Apply(insertSettings);

// The console report, then each pair's ratio of fastest times, ours over the client library's.
// The embedded engine works in the calling thread, so its processor time is the cost of a layer,
// and unlike the wall clock it leaves out the time other programs took the processor away.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                m_times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
    }
    void printRatios() const {
        for (const char* pair : {"PrimaryKeyLookup", "InsertOrderLines"}) {
            const auto ours = m_times.find(std::string(pair) + "_TIBQuery");
            const auto theirs = m_times.find(std::string(pair) + "_ClientLibrary");
            if (ours != m_times.end() && theirs != m_times.end() && theirs->second > 0)
                std::printf("%-18s TIBQuery / client library (CPU): %.2f (goal: at most 1.50)\n", pair,
                            ours->second / theirs->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchDatabase::instance(); // made before any figure is taken
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
