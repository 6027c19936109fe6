// How much our query layer costs over the client library: the same primary-key lookup and the
// same bulk insert of order component lines, once through TIBQuery the way the windows use it
// (text set anew, named parameters, whole result fetched) and once through a statement of the
// client library prepared once. Embedded engine, a fresh database per run.
//
// Run in Release: orvenix_db_bench [--benchmark_filter=...]. The last lines give our time as a
// multiple of the client library's.
#include "platform/db/IBDatabase.h"
#include "tests/bench/BenchSupport.h"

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

using namespace bench;

constexpr int kitCount = 1000;
constexpr int linesPerOrder = 6500;
constexpr int orderId = 1;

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

// The component code of an inserted line; made before the timing on both sides, as the lookups'
// codes are, so that the figures hold the layers' work and not the making of the values.
QByteArray lineName(int line) {
    return QByteArray("PA-") + QByteArray::number(line % kitCount);
}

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
        // As connectBlock's: the old row versions collected by the statement that meets them.
        db.Params = {QStringLiteral("user_name=sysdba"), QStringLiteral("lc_ctype=WIN1251"),
                     QStringLiteral("config=GCPolicy=cooperative")};
        db.DefaultTransaction = &transaction;
        transaction.DefaultDatabase = &db;
        db.Open();
    }
};

// Empties the table the inserts fill, before every pass of either side: the deleted rows are
// committed and then read past once, so that the engine collects them, and every pass finds the
// same empty table rather than the garbage of whichever pass ran before it.
void clearLines(RawConnection& connection) {
    executeImmediate(&connection.db, &connection.tr, "delete from benchOrderCalc");
    connection.commit();
    {
        RawStatement sweep(&connection.db, &connection.tr, "select count(*) from benchOrderCalc");
        sweep.execute();
        while (sweep.fetch())
            benchmark::ClobberMemory();
        sweep.closeCursor();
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
    std::vector<QString> names;
    for (int line = 1; line <= linesPerOrder; ++line)
        names.push_back(QString::fromLatin1(lineName(line)));
    for (auto _ : state) {
        untimed(state, [&] { clearLines(cleaner); });
        for (int line = 1; line <= linesPerOrder; ++line) {
            query.SQL.Clear();
            query.SQL.Add(insertSql);
            query.ParamByName(QStringLiteral("orId")).AsInteger(orderId);
            query.ParamByName(QStringLiteral("orNum")).AsInteger(1 + line / 130);
            query.ParamByName(QStringLiteral("orCalcNumber")).AsInteger(line % 130);
            query.ParamByName(QStringLiteral("orCalcName")).AsString(names[size_t(line - 1)]);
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
    }
    state.SetItemsProcessed(state.iterations() * linesPerOrder);
}

void InsertOrderLines_ClientLibrary(benchmark::State& state) {
    RawConnection connection(BenchDatabase::instance().path());
    const std::string insertSql = std::string("insert into benchOrderCalc (") + insertColumns +
                                  ") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    RawStatement insert(&connection.db, &connection.tr, insertSql.c_str());
    std::vector<QByteArray> names;
    for (int line = 1; line <= linesPerOrder; ++line)
        names.push_back(lineName(line));
    for (auto _ : state) {
        untimed(state, [&] { clearLines(connection); });
        for (int line = 1; line <= linesPerOrder; ++line) {
            insert.setInt(0, orderId);
            insert.setInt(1, 1 + line / 130);
            insert.setInt(2, line % 130);
            insert.setText(3, names[size_t(line - 1)]);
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
    }
    state.SetItemsProcessed(state.iterations() * linesPerOrder);
}

void lookupSettings(benchmark::internal::Benchmark* b) {
    repeatedRuns(b, benchmark::kMicrosecond);
}

void insertSettings(benchmark::internal::Benchmark* b) {
    repeatedRuns(b, benchmark::kMillisecond);
}

BENCHMARK(PrimaryKeyLookup_TIBQuery)->Apply(lookupSettings);
BENCHMARK(PrimaryKeyLookup_ClientLibrary)->Apply(lookupSettings);
BENCHMARK(InsertOrderLines_TIBQuery)->Apply(insertSettings);
BENCHMARK(InsertOrderLines_ClientLibrary)->Apply(insertSettings);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runWithRatios(argc, argv, [] { BenchDatabase::instance(); },
                                {.pairs = {{"PrimaryKeyLookup", 1.10, 200}, {"InsertOrderLines", 1.15, 2}},
                                 .label = "TIBQuery / client library (CPU)",
                                 .oursSuffix = "_TIBQuery"});
}
