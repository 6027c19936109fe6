/*
 * Measures what a benchmarked action costs in statements, round trips and rows, judges it against
 * a goal and keeps the verdicts until the program ends. multiplyCatalogue enlarges the demo
 * catalogue with shifted copies, so that a "_x10" benchmark can be compared with its "_x1" twin.
 * countedSteps does the measuring, while a RepeatWatch listens for statements run again with the
 * same values, and leaves its results under the benchmark's name in state shared by the whole
 * file. costGoalsStatus reads that state, so it has to be called after the benchmarks. Nothing
 * locks the state, so benchmarks must run one at a time.
 */
#include "tests/bench/CatalogueCosts.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/StatementCounter.h"
#include "tests/bench/BenchSupport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bench {

namespace {

void exec(TIBQuery& query, const QString& sql, qint64 offset, const QString& suffix, qint64 last) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.ParamByName(QStringLiteral("offset")).AsInteger(offset);
    // An empty suffix means that the statement has no :suffix parameter, as with the two tables
    // below that copy no code or name.
    if (!suffix.isEmpty())
        query.ParamByName(QStringLiteral("suffix")).AsString(suffix);
    query.ParamByName(QStringLiteral("last")).AsInteger(last);
    query.ExecSQL();
}

// Ids of the copies start above every id of the demo.
constexpr qint64 CopyIdStep = 10000000;

// One line per benchmark of countedSteps, in the order they first ran, whether its last run held
// its goal, and the statements each benchmark's last action ran twice, with their values.
std::vector<std::string> costLines;
std::map<std::string, bool> heldOf;
std::map<std::string, std::vector<std::string>> repeatedOf;

// A copied code: the first 44 characters of the code (codes hold 50) and " #n".
const QString CopiedCode = QStringLiteral("substring(%1 from 1 for 44) || cast(:suffix as varchar(6))");

} // namespace

// Copies are numbered from 1 because the demo itself counts as the first: times = 10 adds nine
// copies, and 1 adds none. The flag makes later calls do nothing, whatever their `times`, since a
// second pass would insert the same ids again.
void multiplyCatalogue(TIBQuery& query, int times) {
    static bool done = false;
    if (done)
        return;
    done = true;
    for (int copy = 1; copy < times; ++copy) {
        // The third copy of id 25 becomes 30000025. Passing CopyIdStep as :last keeps each pass to
        // the demo's own rows, so copies are not copied in turn and the catalogue grows linearly
        // instead of doubling.
        const qint64 offset = copy * CopyIdStep;
        const QString suffix = QStringLiteral(" #") + QString::number(copy);
        // Group rows are left out, and kGroup is copied without the offset, so the copies join the
        // demo's existing groups.
        exec(
            query,
            QStringLiteral("insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup,"
                           " kIsGroup, kGroup, kActive, kCheckDel) select kId + :offset, kName, ") +
                CopiedCode.arg(QStringLiteral("kCode")) +
                QStringLiteral(", kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive,"
                               " kCheckDel from kits where kId < :last and coalesce(kIsGroup, 0) = 0"),
            offset, suffix, CopyIdStep);
        // prKitId moves by the same offset as kId, and prKitCode is built by the same expression
        // as kCode, so a copied price matches its copied kit by id and by code.
        exec(query,
             QStringLiteral("insert into prices (prCode, prKitId, prKitCode, prColor, prPrice)"
                            " select prCode + :offset, prKitId + :offset, ") +
                 CopiedCode.arg(QStringLiteral("prKitCode")) +
                 QStringLiteral(", prColor, prPrice from prices where prCode < :last"),
             offset, suffix, CopyIdStep);
        exec(query,
             QStringLiteral("insert into kitMargins (kmID, kmKit, kmMargin) select kmID + :offset,"
                            " kmKit + :offset, kmMargin from kitMargins where kmID < :last"),
             offset, QString(), CopyIdStep);
        exec(query,
             QStringLiteral("insert into kitWaste (kwId, kwKit, kwLength, kwWaste) select kwId + :offset,"
                            " kwKit + :offset, kwLength, kwWaste from kitWaste where kwId < :last"),
             offset, QString(), CopyIdStep);
        exec(query,
             QStringLiteral(
                 "insert into products (prId, prName, prGroup, prActive, prMargin, prCurrency,"
                 " prErType) select prId + :offset, substring(prName from 1 for 248)"
                 " || cast(:suffix as varchar(6)), prGroup, prActive, prMargin, prCurrency, prErType"
                 " from products where prId < :last"),
             offset, suffix, CopyIdStep);
    }
    // One commit for all the copies: other transactions see none of them before this point.
    query.Transaction->Commit();
}

namespace {

// The statements run on a database, each with its values, while it lives; the texts of those run
// more than once with the same values.
class RepeatWatch {
public:
    // With a null database nothing is watched and repeated() stays empty.
    explicit RepeatWatch(TIBDatabase* database) : m_database(database) {
        if (!m_database)
            return;
        // The key is the text followed by its values, such as "<text> | 5 | null", so the same
        // text with other values is no repeat. A third run of a key is pushed again: three runs
        // give two entries.
        m_database->statementObserver = [this](const QString& text, const std::vector<QVariant>& values) {
            QString key = text;
            for (const QVariant& value : values)
                key += QStringLiteral(" | ") + (value.isNull() ? QStringLiteral("null") : value.toString());
            if (!m_seen.insert(key).second)
                m_repeated.push_back(key);
            if (qEnvironmentVariableIsSet("ORVENIX_BENCH_TRACE"))
                std::fprintf(stderr, "  step %d: %s\n", step, key.toUtf8().constData());
        };
    }
    // The observer holds `this`, so it must be gone before the watch is; copying is deleted for
    // the same reason. Setting a new observer replaces the former one, so two watches on one
    // database must not overlap.
    ~RepeatWatch() {
        if (m_database)
            m_database->statementObserver = nullptr;
    }
    RepeatWatch(const RepeatWatch&) = delete;
    RepeatWatch& operator=(const RepeatWatch&) = delete;
    const std::vector<QString>& repeated() const { return m_repeated; }
    int step = 0;

private:
    TIBDatabase* m_database;
    std::set<QString> m_seen;
    std::vector<QString> m_repeated;
};

} // namespace

void countedSteps(benchmark::State& state, const std::string& name, const CostGoal& goal,
                  const std::function<void()>& before, const std::vector<std::function<void()>>& steps) {
    static std::map<std::string, qint64> executedAtOnce, rowsAtOnce;
    std::vector<db::StatementCounts> perStep(steps.size());
    std::vector<QString> repeated;
    for (auto _ : state) {
        if (before)
            untimed(state, before);
        // Made after `before`, so the preparation's statements are not taken for repeats, and made
        // anew in each iteration, so only repeats within one action count. It spans the steps: a
        // statement run in step 1 and again in step 3 is a repeat.
        RepeatWatch watch(goal.once);
        for (size_t i = 0; i < steps.size(); ++i) {
            watch.step = int(i) + 1;
            const db::StatementCounter counter;
            steps[i]();
            // Assigned, not added: after the loop perStep holds the last iteration alone, and the
            // totals below are those of a single action.
            perStep[i] = counter.counts();
        }
        repeated = watch.repeated();
    }
    db::StatementCounts total;
    qint64 mostStatements = 0, mostRoundTrips = 0;
    for (const db::StatementCounts& step : perStep) {
        total.prepared += step.prepared;
        total.executed += step.executed;
        total.fetchBatches += step.fetchBatches;
        total.blobs += step.blobs;
        total.transactions += step.transactions;
        total.rows += step.rows;
        // The two maxima are taken separately and may come from different steps.
        mostStatements = std::max(mostStatements, step.executed);
        mostRoundTrips = std::max(mostRoundTrips, step.roundTrips());
    }
    state.counters["statements"] = double(total.executed);
    state.counters["roundTrips"] = double(total.roundTrips());

    // An action of several steps (keys) is held to its goal for each step on average: what a
    // user waits for while he types the whole size.
    const bool ofSteps = steps.size() > 1;
    // With a goal of 2 and five steps, 10 statements are allowed in all, so one step may take 4 if
    // the others make up for it.
    const long long allowed = goal.statements * qint64(steps.size());
    bool held = total.executed <= allowed;
    std::string goalText = "at most " + std::to_string(goal.statements) + " statements";
    // Zero or less means no goal for round trips.
    if (goal.roundTrips > 0) {
        goalText += ", " + std::to_string(goal.roundTrips) + " round trips";
        held = held && total.roundTrips() <= goal.roundTrips * qint64(steps.size());
    }
    if (ofSteps)
        goalText += std::string(" a ") + goal.step;
    if (goal.once) {
        goalText += ", none run twice";
        held = held && repeated.empty();
        std::vector<std::string>& shown = repeatedOf[name];
        shown.clear();
        for (const QString& statement : repeated)
            shown.push_back(statement.toStdString());
    }
    const std::string tenfold = "_x10";
    if (name.size() > tenfold.size() &&
        name.compare(name.size() - tenfold.size(), tenfold.size(), tenfold) == 0) {
        // "kits_x10" looks up "kits_x1". The smaller benchmark must have run before, or there is
        // nothing to compare with and the comparison is left out of both goal and verdict.
        const std::string once = name.substr(0, name.size() - tenfold.size()) + "_x1";
        const auto demo = executedAtOnce.find(once);
        if (demo != executedAtOnce.end()) {
            goalText += ", as many as " + once + "'s " + std::to_string(demo->second);
            // Equality, not a limit: fewer statements than on the small catalogue miss the goal
            // too.
            held = held && demo->second == total.executed;
        }
        const auto demoRows = rowsAtOnce.find(once);
        if (goal.sameRows && demoRows != rowsAtOnce.end()) {
            goalText += ", reading as many rows as its " + std::to_string(demoRows->second);
            held = held && demoRows->second == total.rows;
        }
    } else {
        executedAtOnce[name] = total.executed;
        rowsAtOnce[name] = total.rows;
    }
    std::string line = name + ": " + std::to_string(total.executed) + " statements, " +
                       std::to_string(total.roundTrips()) + " round trips";
    if (goal.sameRows)
        line += ", " + std::to_string(total.rows) + " rows read";
    if (ofSteps)
        line += " in " + std::to_string(steps.size()) + " " + goal.step + "s (at most " +
                std::to_string(mostStatements) + " statements, " + std::to_string(mostRoundTrips) +
                " round trips in one)";
    if (goal.once && !repeated.empty())
        line += ", " + std::to_string(repeated.size()) + " run twice";
    // The benchmark library runs a benchmark more than once: the line of its last run is printed
    // at the end, when the statements are prepared.
    static std::map<std::string, size_t> lineOf;
    // A first run takes the next free index and the list grows by one to match; a later run finds
    // its old index and overwrites that line, which keeps the order of first runs.
    const auto [at, first] = lineOf.try_emplace(name, costLines.size());
    if (first)
        costLines.emplace_back();
    costLines[at->second] = line + " (goal: " + goalText + ")" + (held ? "" : " MISSED");
    heldOf[name] = held;
}

void countedPasses(benchmark::State& state, const std::string& name, long goalStatements,
                   const std::function<void()>& before, const std::function<void()>& pass,
                   long goalRoundTrips) {
    // A single step makes the average the total itself and leaves the per-step wording out of the
    // line.
    countedSteps(state, name, {goalStatements, goalRoundTrips}, before, {pass});
}

// Returns 1 when the last run of some benchmark missed its goal, otherwise 0. With fixed
// iterations misses are still printed, but the result stays 0.
int costGoalsStatus() {
    for (const std::string& line : costLines)
        std::printf("%s\n", line.c_str());
    for (const auto& [name, statements] : repeatedOf) {
        for (const std::string& statement : statements)
            std::fprintf(stderr, "%s: run twice with the same values: %s\n", name.c_str(), statement.c_str());
    }
    std::fflush(stdout);
    // A fixed number of iterations is the instruction count's (scripts/bench-instructions.sh), whose
    // single pass may be the first, before any statement is prepared: the goals hold the last pass
    // of a benchmark run.
    const bool missed =
        std::any_of(heldOf.begin(), heldOf.end(), [](const auto& each) { return !each.second; });
    return missed && fixedIterations() == 0 ? 1 : 0;
}

} // namespace bench
