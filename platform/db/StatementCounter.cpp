#include "platform/db/StatementCounter.h"

#include <atomic>

namespace db {

namespace {

std::atomic<qint64> g_statements{0};
std::atomic<qint64> g_roundTrips{0};

} // namespace

StatementCounts statementCounts() {
    return {g_statements.load(std::memory_order_relaxed), g_roundTrips.load(std::memory_order_relaxed)};
}

void countStatement() {
    g_statements.fetch_add(1, std::memory_order_relaxed);
}

void countRoundTrips(qint64 count) {
    g_roundTrips.fetch_add(count, std::memory_order_relaxed);
}

} // namespace db
