#include "platform/db/StatementCounter.h"

#include <algorithm>

namespace db {

namespace {

StatementCounts totals;

// The rows a server sends in one batch: as many as fit its packet buffer, within the remote
// protocol's bounds.
constexpr qint64 PacketBytes = 32 * 1024;
constexpr qint64 MinBatchRows = 10;
constexpr qint64 MaxBatchRows = 1000;

} // namespace

StatementCounts StatementCounts::operator-(const StatementCounts& earlier) const {
    return {prepared - earlier.prepared,         executed - earlier.executed,
            fetchBatches - earlier.fetchBatches, blobs - earlier.blobs,
            transactions - earlier.transactions, rows - earlier.rows};
}

StatementCounts statementCounts() {
    return totals;
}

namespace counting {

void prepared() {
    ++totals.prepared;
}

void executed() {
    ++totals.executed;
}

void fetched(qint64 rows, qint64 rowBytes) {
    totals.rows += rows;
    const qint64 batchRows =
        std::clamp(PacketBytes / std::max<qint64>(rowBytes, 1), MinBatchRows, MaxBatchRows);
    if (rows > batchRows)
        totals.fetchBatches += (rows - 1) / batchRows;
}

void blob() {
    ++totals.blobs;
}

void transaction() {
    ++totals.transactions;
}

} // namespace counting

} // namespace db
