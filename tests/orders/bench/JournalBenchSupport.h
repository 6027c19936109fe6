#pragma once
// What the benchmarks share: the client library's own side (an attachment with its transaction and
// statements prepared once, with buffers for their parameters and columns), and the report that
// prints each pair's ratio of fastest processor times, ours over the client library's.
#include <ibase.h>

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Throws std::runtime_error with the client library's text when the status holds an error.
void check(const char* what, const ISC_STATUS* status);

// "SYSDBA", WIN1251: the attachment parameters both sides use.
QByteArray connectBlock();

void executeImmediate(isc_db_handle* db, isc_tr_handle* tr, const char* sql);

// A statement of the client library, prepared once (up to 20 parameters and columns).
class RawStatement {
public:
    RawStatement(isc_db_handle* db, isc_tr_handle* tr, const char* sql);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    void setInt(int index, int value);
    void setDouble(int index, double value);
    void setText(int index, const QByteArray& value);
    void setDate(int index, int year, int month, int day);

    int columnCount() const { return m_out->sqld; }
    bool isNull(int index) const;
    const char* text(int index, short* length) const; // a VARCHAR column
    double doubleAt(int index) const;
    int intAt(int index) const;
    ISC_DATE dateAt(int index) const;

    void execute();
    bool fetch();
    void closeCursor();

private:
    isc_tr_handle* m_tr;
    isc_stmt_handle m_handle = 0;
    XSQLDA* m_in = nullptr;
    XSQLDA* m_out = nullptr;
    std::vector<std::vector<char>> m_inData, m_outData;
    std::vector<short> m_inNulls, m_outNulls;
};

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

// Other work on the machine only ever adds time, so the fastest of a few repetitions is the
// fairest figure of each side.
double fastest(const std::vector<double>& times);

// The console report, then for each pair "NAME" the ratio of the fastest CPU times of
// NAME_<ours> and NAME_ClientLibrary, as "NAME  <label> / client library (CPU): R (goal: at most
// 1.50)" with the name padded to `nameWidth`. The embedded engine works in the calling thread, so its
// processor time is the cost of a layer, and unlike the wall clock it leaves out the time other
// programs took the processor away.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::vector<std::string> pairs, std::string ours, std::string label, int nameWidth);
    void ReportRuns(const std::vector<Run>& runs) override;
    void printRatios() const;

private:
    std::vector<std::string> m_pairs;
    std::string m_ours;
    std::string m_label;
    int m_nameWidth;
    std::map<std::string, double> m_times;
};

} // namespace bench
