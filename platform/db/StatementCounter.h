#pragma once
// What the program has asked of its databases since it started: the statements it ran and the
// round trips those calls take to a Firebird server (prepare, execute, each batch of fetched rows,
// blob calls, transaction starts, commits and rollbacks), counted the same on the embedded engine.
// A measurement takes the counts before and after its work.
#include <QtGlobal>

namespace db {

struct StatementCounts {
    qint64 statements = 0;
    qint64 roundTrips = 0;
};
StatementCounts statementCounts();

// Called by the connection code as it calls the client library.
void countStatement();
void countRoundTrips(qint64 count = 1);

} // namespace db
