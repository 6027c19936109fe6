#pragma once
// What the benchmarks share: statements of the Firebird client library prepared once, a
// connection of its own, the replay of the statements a run of our code executed, and the report
// that ends each run with the ratio of our fastest time to the client library's.
#include <ibase.h>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TIBDatabase;

namespace bench {

// Throws std::runtime_error with the client library's text when the status holds an error.
[[noreturn]] void fail(const char* what, const ISC_STATUS* status);
void check(const char* what, const ISC_STATUS* status);

// A statement of the client library, prepared once, with buffers for its parameters and columns.
class RawStatement {
public:
    RawStatement(isc_db_handle* db, isc_tr_handle* tr, const char* sql);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    int paramCount() const { return m_in->sqld; }
    // The parameter's SQL type without the null flag (SQL_VARYING, SQL_LONG, ...) and its scale.
    int paramType(int index) const { return m_in->sqlvar[index].sqltype & ~1; }
    int paramScale(int index) const { return m_in->sqlvar[index].sqlscale; }

    void setInt(int index, int value);
    void setInt64(int index, qint64 value);
    void setDouble(int index, double value);
    void setFloat(int index, float value);
    void setDate(int index, const QDate& date);
    void setDate(int index, int year, int month, int day);
    void setTimestamp(int index, const QDate& date, int msecsOfDay);
    void setBlobId(int index, const ISC_QUAD& id);
    // A VARCHAR parameter, or a CHAR one padded with spaces.
    void setText(int index, const QByteArray& value);
    // NULL, until the parameter is set again.
    void setNull(int index);

    int columnCount() const { return m_out->sqld; }
    bool isNull(int index) const;
    const char* text(int index, short* length) const; // a VARCHAR column
    double doubleAt(int index) const;
    int intAt(int index) const;
    ISC_DATE dateAt(int index) const;
    // The bytes of a blob column.
    QByteArray blobAt(int index) const;
    // A hash of the fetched row as the client library hands it over: each column's null flag and
    // its bytes (a VARCHAR's as long as its text), all but the column `without` (a blob, say,
    // whose id changes with every write of it).
    size_t rowHash(int without = -1) const;

    void execute();
    bool fetch();
    void closeCursor();
    // True when the statement returns rows (a select).
    bool returnsRows() const { return m_out->sqld > 0; }

private:
    static XSQLDA* newArea(int capacity);
    void describeWhole(XSQLDA*& area, bool parameters);
    static void allocate(XSQLDA* area, std::vector<std::vector<char>>& data, std::vector<short>& nulls);

    isc_db_handle* m_db;
    isc_tr_handle* m_tr;
    isc_stmt_handle m_handle = 0;
    XSQLDA* m_in = nullptr;
    XSQLDA* m_out = nullptr;
    std::vector<std::vector<char>> m_inData, m_outData;
    std::vector<short> m_inNulls, m_outNulls;
};

void executeImmediate(isc_db_handle* db, isc_tr_handle* tr, const char* sql);
// The attachment parameters both sides use: SYSDBA, WIN1251, and the old row versions collected
// by the statement that meets them (not by a thread of the engine's own, at times of its own,
// whose work a count would take in or not).
QByteArray connectBlock();

// The client library's side: its own attachment and transaction (read committed, rec_version,
// nowait, as ours).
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

// A statement our code executed: its text as the engine got it, and the values bound to it.
struct ObservedStatement {
    QString text;
    std::vector<QVariant> values;
};
// Runs `work` and returns every statement it executed on `database`, in their order.
std::vector<ObservedStatement> recordStatements(TIBDatabase& database, const std::function<void()>& work);

// Recorded statements through statements of the client library: each text prepared once, the
// values converted for the client library beforehand, so that a run only binds, executes and
// fetches every row. Throws std::runtime_error for a parameter type it does not bind.
class StatementReplay {
public:
    StatementReplay(RawConnection& connection, const std::vector<ObservedStatement>& statements);
    size_t size() const { return m_calls.size(); }
    void run();

private:
    struct Value {
        int type;
        QByteArray text;
        qint64 integer;
        double number;
        QDate date;
    };
    struct Call {
        RawStatement* statement;
        std::vector<Value> values;
    };
    std::map<QString, std::unique_ptr<RawStatement>> m_statements;
    RawConnection* m_connection;
    std::vector<Call> m_calls;
};

// Other work on the machine only ever adds time, so the fastest of a few repetitions is the
// fairest figure of each side.
double fastest(const std::vector<double>& times);
// The iterations every benchmark runs, in one repetition, when ORVENIX_BENCH_ITERATIONS holds a
// positive number (as the instruction counts of scripts/bench-instructions.sh want); 0 otherwise.
int fixedIterations();
// Five repetitions, reported with their fastest, in the given unit; fixedIterations() in one
// repetition when it is set.
void repeatedRuns(benchmark::internal::Benchmark* b, benchmark::TimeUnit unit);
// Runs work with the timing paused: what a pass needs before it that neither side is measured
// on. Kept out of line, so that the instruction counts can leave out this function by its name.
void untimed(benchmark::State& state, const std::function<void()>& work);

// The console report, then each pair's ratio of fastest processor times, ours over the client
// library's. The embedded engine works in the calling thread, so its processor time is the cost of
// a layer, and unlike the wall clock it leaves out the time other programs took the processor away.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Pair names are padded to `nameWidth` in the ratio lines.
    explicit RatioReporter(int nameWidth = 18) : m_nameWidth(nameWidth) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    // "<pair><oursSuffix>" over "<pair><theirsSuffix>", as "<pair padded> <label>: R (goal: at most G)".
    void printRatio(const std::string& pair, const std::string& oursSuffix, const std::string& theirsSuffix,
                    const char* label, double goal) const;

private:
    int m_nameWidth;
    std::map<std::string, double> m_times;
};

// Runs the whole of `work` once while recording the statements it ran on `database`, then times
// those statements replayed with the same values through the client library on `path`.
void timeReplayOf(benchmark::State& state, TIBDatabase& database, const QString& path,
                  const std::function<void()>& work);

// A pair of benchmarks, "<name><oursSuffix>" and "<name><theirsSuffix>": the most our side may
// execute in instructions for each of the client library's, and the iterations its instruction
// count runs (few enough for a run under callgrind to take seconds, not minutes).
// A pair may name sides of its own instead of the program's (with their label and processor-time
// goal), such as the same action on a catalogue ten times the demo's over it on the demo's.
// A pair may instead hold our side to a number of instructions for each run (instructionBudget):
// where our side runs so few statements that the client library's side is next to nothing, their
// ratio says nothing of our code, and a budget still catches a run that does more than it did.
struct RatioPair {
    std::string name;
    double instructionGoal = 1.50;
    int instructionIterations = 10;
    std::string oursSuffix{};
    std::string theirsSuffix{};
    std::string label{};
    double goal = 0;
    long long instructionBudget = 0;
};
// "<name>_Ours" held to at most `budget` instructions a run, with no ratio.
RatioPair budgetPair(const std::string& name, long long budget, int instructionIterations);
// "<name>_x10" over "<name>_x1": at most three times the work on the larger catalogue.
RatioPair tenfoldPair(const std::string& name, int instructionIterations);

// The ratio lines a benchmark program ends with: "<pair><oursSuffix>" over "<pair><theirsSuffix>".
struct RatioLines {
    std::vector<RatioPair> pairs;
    const char* label = "ours / client library (CPU)";
    double goal = 1.50;
    int nameWidth = 18;
    std::string oursSuffix = "_Ours";
    std::string theirsSuffix = "_ClientLibrary";
};

// The body of a benchmark program, after its application object: takes the benchmark arguments,
// calls prepare() so that the fixture is made before any figure is taken, runs every registered
// benchmark and prints the ratio lines; finish() runs before the benchmark library shuts down.
// Under callgrind, instrumentation starts after prepare() (run valgrind with --instr-atstart=no
// --collect-atstart=yes): from then on every other thread counts whole, the calling thread only
// where a --toggle-collect function turns it on.
// With the sole argument --list_pairs it makes nothing and prints one line per pair instead:
// "NAME OURS THEIRS ITERATIONS GOAL" (the benchmark names of both sides, the instruction count's
// iterations and goal), with "-" for THEIRS and the budget for GOAL for a pair held to a budget.
// Returns the program's exit code.
int runWithRatios(int& argc, char** argv, const std::function<void()>& prepare, const RatioLines& lines,
                  const std::function<void()>& finish = {});

} // namespace bench
