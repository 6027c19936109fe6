// How long the order journal takes to open over a dealer's years of orders: 100 000 orders over
// five years, the journal's default view (its default period, every state) followed by a client
// search (the filter "контрагент"), once through the journal window's own reloads (the statement on
// the data module, the rows into the grid, the count and the highest number, the first screen
// drawn) and once through the client library's own prepared selects of the same rows.
//
// Run in Release: orvenix_journal_bench [--benchmark_filter=...]. The last lines give our time as
// a multiple of the client library's.
#include "orders/OrderListRules.h"
#include "orders/window/OrderList.h"
#include "platform/win/CodePage.h"
#include "shell/window/auth.h"
#include "tests/bench/BenchSupport.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace bench;

constexpr int OrderCount = 100000;
constexpr int ClientCount = 400;
constexpr int Years = 5;

QString clientName(int index) {
    return QStringLiteral("Клієнт №%1").arg(index);
}
const int SearchedClient = 17;

// The fixture database with its demo rows, a few hundred clients and the orders of five years up
// to today, and the journal on the data module over it. Made once per run.
class JournalWorld {
public:
    static JournalWorld& instance() {
        if (!world())
            world().reset(new JournalWorld);
        return *world();
    }
    // Freed before the application object goes.
    static void release() { world().reset(); }
    QByteArray path() const { return QFile::encodeName(m_data->database().path()); }
    TfrmOrderList& journal() { return *m_journal; }
    orders::JournalPeriod period() const {
        return orders::journalPeriod(QString(), QString(), QDate::currentDate());
    }

private:
    static std::unique_ptr<JournalWorld>& world() {
        static std::unique_ptr<JournalWorld> made;
        return made;
    }

    JournalWorld() {
        m_environment = std::make_unique<TestEnvironment>();
        m_data = std::make_unique<DataModuleFixture>(FixtureRole::Supplier);
        fill();
        setCurrentUser(QStringLiteral("admin"));
        m_journal = std::make_unique<TfrmOrderList>();
        m_journal->resize(900, 600);
        m_journal->show();
        QCoreApplication::processEvents();
    }

    void fill() {
        RawConnection connection(path());
        {
            RawStatement insert(&connection.db, &connection.tr,
                                "insert into clients (cId, cName, cIsGroup, cGroup) values (?, ?, 0, 0)");
            for (int i = 0; i < ClientCount; ++i) {
                insert.setInt(0, 1000 + i);
                insert.setText(1, win::toCp1251(clientName(i)));
                insert.execute();
            }
        }
        {
            RawStatement insert(
                &connection.db, &connection.tr,
                "insert into orders (orId, orClient, orCost, orState, orDate, orAuthor,"
                " orCurrency, orUser, orCheckDel, orNeedSync) values (?, ?, ?, ?, ?, 11111111,"
                " 980, 1, ?, 0)");
            const QDate today = QDate::currentDate();
            const qint64 days = today.addYears(-Years).daysTo(today);
            for (int i = 0; i < OrderCount; ++i) {
                const QDate date = today.addDays(-(days - days * i / OrderCount));
                insert.setInt(0, 100 + i);
                insert.setInt(1, 1000 + (i * 7919) % ClientCount);
                insert.setDouble(2, 500.0 + (i * 37) % 90000 / 3.0);
                insert.setInt(3, 1 + i % 7);
                insert.setDate(4, date.year(), date.month(), date.day());
                insert.setInt(5, i % 50 == 0 ? 1 : 0);
                insert.execute();
            }
        }
        connection.commit();
    }

    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<DataModuleFixture> m_data;
    std::unique_ptr<TfrmOrderList> m_journal;
};

// The journal's reload with the filter "показати всі" or "контрагент" for the searched client.
int reloadJournal(bool search) {
    TfrmOrderList& journal = JournalWorld::instance().journal();
    journal.cbFilter->setCurrentText(
        orders::journalFilterText(search ? orders::JournalFilter::Client : orders::JournalFilter::All));
    journal.edtClientFilter->setText(search ? clientName(SearchedClient) : orders::NoClientChosenText);
    journal.FormActivate();
    journal.sgOrderList->viewport()->repaint(); // the first screen
    return journal.rowCount() - 1;
}

// The same statement as the journal's, with "?" for its parameters, prepared once.
class RawJournalSelect {
public:
    RawJournalSelect(RawConnection& connection, bool search) {
        orders::JournalView view;
        view.filter = search ? orders::JournalFilter::Client : orders::JournalFilter::All;
        view.clientFilter = clientName(SearchedClient);
        view.period = JournalWorld::instance().period();
        const orders::JournalStatement statement = orders::journalStatement(view);
        QString sql = statement.sql;
        for (const char* name : {":firstDate", ":lastDate", ":client"})
            sql.replace(QLatin1String(name), QStringLiteral("?"));
        m_select = std::make_unique<RawStatement>(&connection.db, &connection.tr, sql.toLatin1().constData());
        const QDate first = statement.firstDate, last = statement.lastDate;
        m_select->setDate(0, first.year(), first.month(), first.day());
        m_select->setDate(1, last.year(), last.month(), last.day());
        if (statement.client)
            m_select->setText(2, win::toCp1251(*statement.client));
    }

    // Every row fetched and each column read; the number of rows.
    int run() {
        RawStatement& select = *m_select;
        select.execute();
        int rows = 0;
        while (select.fetch()) {
            short length = 0;
            int id = select.intAt(0);
            ISC_DATE date = select.dateAt(1);
            const char* name = select.text(2, &length);
            double cost = select.doubleAt(3);
            int mark = select.isNull(4) ? 0 : select.intAt(4);
            benchmark::DoNotOptimize(id);
            benchmark::DoNotOptimize(date);
            benchmark::DoNotOptimize(name);
            benchmark::DoNotOptimize(cost);
            benchmark::DoNotOptimize(mark);
            ++rows;
        }
        select.closeCursor();
        return rows;
    }

private:
    std::unique_ptr<RawStatement> m_select;
};

// One opening: the default view, then the client search.
void JournalOpen_Ours(benchmark::State& state) {
    int listed = 0, found = 0;
    for (auto _ : state) {
        listed = reloadJournal(false);
        found = reloadJournal(true);
    }
    state.counters["listed"] = listed;
    state.counters["found"] = found;
}

void JournalOpen_ClientLibrary(benchmark::State& state) {
    RawConnection connection(JournalWorld::instance().path());
    RawJournalSelect all(connection, false), search(connection, true);
    int listed = 0, found = 0;
    for (auto _ : state) {
        listed = all.run();
        found = search.run();
    }
    state.counters["listed"] = listed;
    state.counters["found"] = found;
}

void settings(benchmark::internal::Benchmark* b) {
    repeatedRuns(b, benchmark::kMillisecond);
}

BENCHMARK(JournalOpen_Ours)->Apply(settings);
BENCHMARK(JournalOpen_ClientLibrary)->Apply(settings);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runWithRatios(
        argc, argv, [] { JournalWorld::instance(); }, {.pairs = {{"JournalOpen", 1.25, 2}}, .nameWidth = 13},
        [] { JournalWorld::release(); });
}
