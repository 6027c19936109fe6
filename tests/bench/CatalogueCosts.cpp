#include "tests/bench/CatalogueCosts.h"

#include "platform/db/IBDatabase.h"
#include "platform/db/StatementCounter.h"
#include "tests/bench/BenchSupport.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

namespace {

void exec(TIBQuery& query, const QString& sql, qint64 offset, const QString& suffix, qint64 last) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.ParamByName(QStringLiteral("offset")).AsInteger(offset);
    if (!suffix.isEmpty())
        query.ParamByName(QStringLiteral("suffix")).AsString(suffix);
    query.ParamByName(QStringLiteral("last")).AsInteger(last);
    query.ExecSQL();
}

// Ids of the copies start above every id of the demo.
constexpr qint64 CopyIdStep = 10000000;

bool missedGoal = false;
// One line per benchmark of countedPasses, in the order they first ran.
std::vector<std::string> costLines;

// A copied code: the first 44 characters of the code (codes hold 50) and " #n".
const QString CopiedCode = QStringLiteral("substring(%1 from 1 for 44) || cast(:suffix as varchar(6))");

} // namespace

void multiplyCatalogue(TIBQuery& query, int times) {
    static bool done = false;
    if (done)
        return;
    done = true;
    for (int copy = 1; copy < times; ++copy) {
        const qint64 offset = copy * CopyIdStep;
        const QString suffix = QStringLiteral(" #") + QString::number(copy);
        exec(
            query,
            QStringLiteral("insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup,"
                           " kIsGroup, kGroup, kActive, kCheckDel) select kId + :offset, kName, ") +
                CopiedCode.arg(QStringLiteral("kCode")) +
                QStringLiteral(", kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive,"
                               " kCheckDel from kits where kId < :last and coalesce(kIsGroup, 0) = 0"),
            offset, suffix, CopyIdStep);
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
    }
    query.Transaction->Commit();
}

void countedPasses(benchmark::State& state, const std::string& name, long goalStatements,
                   const std::function<void()>& before, const std::function<void()>& pass,
                   long goalRoundTrips) {
    static std::map<std::string, db::StatementCounts> atOnce;
    db::StatementCounts perPass;
    for (auto _ : state) {
        if (before)
            untimed(state, before);
        const db::StatementCounter counter;
        pass();
        perPass = counter.counts();
    }
    state.counters["statements"] = double(perPass.executed);
    state.counters["roundTrips"] = double(perPass.roundTrips());
    const long long statements = perPass.executed;
    bool held = statements <= goalStatements;
    std::string goal = "at most " + std::to_string(goalStatements) + " statements";
    if (goalRoundTrips > 0) {
        goal += ", " + std::to_string(goalRoundTrips) + " round trips";
        held = held && perPass.roundTrips() <= goalRoundTrips;
    }
    const std::string tenfold = "_x10";
    if (name.size() > tenfold.size() &&
        name.compare(name.size() - tenfold.size(), tenfold.size(), tenfold) == 0) {
        const std::string once = name.substr(0, name.size() - tenfold.size()) + "_x1";
        const auto demo = atOnce.find(once);
        if (demo != atOnce.end()) {
            goal += ", as many as " + once + "'s " + std::to_string(demo->second.executed);
            held = held && demo->second.executed == perPass.executed;
        }
    } else {
        atOnce[name] = perPass;
    }
    // The benchmark library runs a benchmark more than once: the line of its last run is printed
    // at the end, when the statements are prepared.
    static std::map<std::string, size_t> lineOf;
    const auto [at, first] = lineOf.try_emplace(name, costLines.size());
    if (first)
        costLines.emplace_back();
    costLines[at->second] = name + ": " + std::to_string(statements) + " statements, " +
                            std::to_string(perPass.roundTrips()) + " round trips (goal: " + goal + ")" +
                            (held ? "" : " MISSED");
    if (!held)
        missedGoal = true;
}

int costGoalsStatus() {
    for (const std::string& line : costLines)
        std::printf("%s\n", line.c_str());
    return missedGoal ? 1 : 0;
}

} // namespace bench
