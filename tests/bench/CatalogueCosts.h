#pragma once
// What a user action costs the database, beside its time: the statements and the round trips to a
// server of each pass, against the action's goal, on the demo catalogue and on one ten times its
// size.
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

class TIBDatabase;
class TIBQuery;

namespace bench {

// Copies every kit that is not a group, with its prices, margins and waste rows, under codes of
// its own (the code and " #n"), and every product under a name of its own (the same way), until
// there are `times` of each for each of the demo's. Runs once per program; the copies stay for the
// rest of it.
void multiplyCatalogue(TIBQuery& query, int times);

// What a user action may cost the database: statements and round trips for each of its steps on
// average (a key of a size typed; an action of one step, such as OK, in the whole of it), and,
// with the database to watch, no statement run twice with the same values within the action.
struct CostGoal {
    long statements = 0;
    long roundTrips = 0;         // none held when 0
    TIBDatabase* once = nullptr; // no repeated statement on this database when given
    const char* step = "step";   // what a step is called in the printed line ("key")
    // For an action "..._x10", also as many rows read as its "..._x1": it reads nothing that
    // grows with the catalogue.
    bool sameRows = false;
};

// Runs the steps of an action once per iteration, after `before` (untimed, e.g. the windows the
// user opens first), and reports what one action cost in the counters and in a line with its goal
// (costGoalsStatus prints them), with the most a single step cost. An action over its goal, a
// statement run twice with the same values, or an action of the benchmark `name` "..._x10" that
// runs another number of statements than its "..._x1" did in the same program misses its goal
// ("MISSED" on its line, each repeated statement on standard error) and fails the program.
void countedSteps(benchmark::State& state, const std::string& name, const CostGoal& goal,
                  const std::function<void()>& before, const std::vector<std::function<void()>>& steps);

// Runs `pass` once per iteration, after `before` (untimed, e.g. a window opening), and reports the
// statements and round trips of one pass in the counters and in a line with its goal
// (costGoalsStatus prints them). A pass of more than goalStatements statements (or, with a
// goalRoundTrips, more round trips than that), or a pass of the benchmark `name` "..._x10" that
// runs another number of statements than its "..._x1" did in the same program, misses its goal
// ("MISSED" on its line) and fails the program.
void countedPasses(benchmark::State& state, const std::string& name, long goalStatements,
                   const std::function<void()>& before, const std::function<void()>& pass,
                   long goalRoundTrips = 0);
// Prints the line of each benchmark's last run and returns 0 when every benchmark's last run kept
// to its goal, 1 otherwise: what a benchmark program returns on top. Under a fixed number of
// iterations (fixedIterations, the instruction count's) it returns 0.
int costGoalsStatus();

} // namespace bench
