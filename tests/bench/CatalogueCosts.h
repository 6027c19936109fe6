#pragma once
// What a user action costs the database, beside its time: the statements and the round trips to a
// server of each pass, against the action's goal, on the demo catalogue and on one ten times its
// size.
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

class TIBQuery;

namespace bench {

// Copies every kit that is not a group, with its prices, margins and waste rows, under codes of
// its own (the code and " #n"), until there are `times` kits for each of the demo's. Runs once per
// program; the copies stay for the rest of it.
void multiplyCatalogue(TIBQuery& query, int times);

// Runs `pass` once per iteration, after `before` (untimed, e.g. a window opening), and reports the
// statements and round trips of one pass in the counters and in a line with its goal
// (costGoalsStatus prints them). A pass of more than goalStatements statements (or, with a
// goalRoundTrips, more round trips than that), or a pass of the benchmark `name` "..._x10" that
// runs another number of statements than its "..._x1" did in the same program, misses its goal
// ("MISSED" on its line) and fails the program.
void countedPasses(benchmark::State& state, const std::string& name, long goalStatements,
                   const std::function<void()>& before, const std::function<void()>& pass,
                   long goalRoundTrips = 0);
// Prints the line of each benchmark's last run and returns 0 when every pass kept to its goal, 1
// otherwise: what a benchmark program returns on top.
int costGoalsStatus();

} // namespace bench
