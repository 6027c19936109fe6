#include "tests/support/bench/BenchSupport.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace bench {

[[noreturn]] void fail(const char* what, const ISC_STATUS* status) {
    std::string text = what;
    std::array<char, 512> buffer{};
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer.data(), unsigned(buffer.size()), &cursor) > 0)
        text += std::string(": ") + buffer.data();
    throw std::runtime_error(text);
}

void check(const char* what, const ISC_STATUS* status) {
    if (status[0] == 1 && status[1] != 0)
        fail(what, status);
}

void executeImmediate(isc_db_handle* db, isc_tr_handle* tr, const char* sql) {
    ISC_STATUS_ARRAY status{};
    isc_dsql_execute_immediate(status, db, tr, 0, sql, 3, nullptr);
    check(sql, status);
}

QByteArray connectBlock() {
    QByteArray block;
    block.append(char(isc_dpb_version1));
    const auto add = [&](char tag, const QByteArray& value) {
        block.append(tag);
        block.append(char(value.size()));
        block.append(value);
    };
    add(isc_dpb_user_name, "SYSDBA");
    add(isc_dpb_lc_ctype, "WIN1251");
    return block;
}

RawConnection::RawConnection(const QByteArray& path) {
    const QByteArray block = connectBlock();
    ISC_STATUS_ARRAY status{};
    isc_attach_database(status, 0, path.constData(), &db, short(block.size()), block.constData());
    check("attach", status);
    start();
}

RawConnection::~RawConnection() {
    ISC_STATUS_ARRAY status{};
    if (tr)
        isc_commit_transaction(status, &tr);
    isc_detach_database(status, &db);
}

void RawConnection::start() {
    static const char params[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                  isc_tpb_rec_version, isc_tpb_nowait};
    ISC_STATUS_ARRAY status{};
    isc_start_transaction(status, &tr, 1, &db, short(sizeof params), params);
    check("start transaction", status);
}

void RawConnection::commit() {
    ISC_STATUS_ARRAY status{};
    isc_commit_transaction(status, &tr);
    check("commit", status);
    tr = 0;
    start();
}

double fastest(const std::vector<double>& times) {
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

void repeatedRuns(benchmark::internal::Benchmark* b, benchmark::TimeUnit unit) {
    b->Unit(unit)->Repetitions(5)->ComputeStatistics("min", fastest);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
            m_times[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
}

void RatioReporter::printRatios() const {
    for (const Pair& pair : m_pairs) {
        const auto ours = m_times.find(pair.ours);
        const auto theirs = m_times.find(pair.theirs);
        if (ours != m_times.end() && theirs != m_times.end() && theirs->second > 0)
            std::printf("%s: %.2f (goal: at most 1.50)\n", pair.label.c_str(), ours->second / theirs->second);
    }
}

} // namespace bench
