#pragma once
// What the program asks of its database, counted in the client layer: statements prepared and
// run, the rows and blobs they moved and the transactions around them. A statement costs the same
// on the embedded engine whatever the count; over a server each request is a round trip, so the
// counts show what an action will cost on a slow link. For benchmarks and tests that hold an
// action to its cost.
#include <QtGlobal>

namespace db {

struct StatementCounts {
    qint64 prepared = 0;     // statement texts prepared (a prepared text is reused)
    qint64 executed = 0;     // statements run: Open, ExecSQL and statements run once (DDL)
    qint64 fetchBatches = 0; // result batches beyond the first of each select
    qint64 blobs = 0;        // blobs read or written
    qint64 transactions = 0; // transactions started, committed or rolled back
    qint64 rows = 0;         // rows the selects returned

    // The requests a server answers for this work: one per prepare, per statement (a select's
    // first batch of rows comes with it), per further batch of rows, two per blob (open or
    // create, then its segments; the close goes with the next request) and one per transaction
    // start and end.
    qint64 roundTrips() const { return prepared + executed + fetchBatches + 2 * blobs + transactions; }

    StatementCounts operator-(const StatementCounts& earlier) const;
};

// The counts of every connection since the program started (the database is used from the GUI
// thread only).
StatementCounts statementCounts();

// The counts since it was made: `StatementCounter counter; work(); counter.counts().executed`.
class StatementCounter {
public:
    StatementCounter() : m_start(statementCounts()) {}
    StatementCounts counts() const { return statementCounts() - m_start; }
    void restart() { m_start = statementCounts(); }

private:
    StatementCounts m_start;
};

// Called by the connection, transaction and query code of this layer.
namespace counting {
void prepared();
void executed();
// A select that returned `rows` of rowBytes each, in batches of the server's packet size.
void fetched(qint64 rows, qint64 rowBytes);
void blob();
void transaction();
} // namespace counting

} // namespace db
