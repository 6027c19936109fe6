// Saving and reopening an order on the Firebird server on 127.0.0.1, on a copy of the demo
// database: the demo's three roller shutters and its door twice, five items in all. Each benchmark
// reports beside its time the statements and the round trips to the server one run takes (the
// second run of each, once the connection has prepared its statements; the first run's figures
// are "cold ..."), and fails when they pass their goals: a save of a new order or of an edit at most
// 20 statements and 25 round trips, a reopen at most 15 statements and 20 round trips. The round
// trips are those the client library's calls take (platform/db/StatementCounter.h).
//
// Run in Release: orvenix_order_server_bench [--benchmark_filter=...]. Needs the server that
// test.sh starts (SYSDBA password as the tests expect).
#include "orders/OrderDocument.h"
#include "orders/OrderLoad.h"
#include "orders/OrderStore.h"
#include "orders/window/NewOrder.h"
#include "platform/db/StatementCounter.h"
#include "shell/dmProg.h"
#include "shell/window/auth.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace orders;

namespace {

constexpr int savedId = 880101;    // saved in every run (new, then as an edit)
constexpr int reopenedId = 880102; // stored once, reopened in every run

struct Goal {
    const char* action;
    qint64 statements, roundTrips;
};
constexpr Goal NewSaveGoal{"save of a new order", 20, 25};
// An edit also reads what is stored to find another seat's save, and rewrites rows in place.
constexpr Goal EditSaveGoal{"save of an edited order", 20, 25};
constexpr Goal ReopenGoal{"reopen", 15, 20};

bool g_goalMissed = false;

// The server's copy of the demo database with the data module on it, and the five-item order.
class ServerOrder {
public:
    static ServerOrder& instance() {
        static ServerOrder order;
        return order;
    }
    OrderDocument& document() { return m_document; }
    static OrderHeaderToSave header(int id) {
        OrderHeaderToSave h;
        h.id = id;
        h.clientId = 2;
        h.cost = 31250.5;
        h.date = QDate(2025, 6, 3);
        h.margin = 10;
        h.discount = 5;
        h.detail = QStringLiteral("Замовлення для вимірювання");
        h.currencyId = 980;
        h.userId = 1;
        return h;
    }

private:
    ServerOrder() : m_copy(FixtureDatabase::templatePath(FixtureRole::Supplier)) {
        if (!server::available() || !server::restoreFactoryPassword())
            throw std::runtime_error("no Firebird server on 127.0.0.1:3050");
        if (!m_copy.ok())
            throw std::runtime_error(m_copy.error().toStdString());
        m_module = std::make_unique<Tdm>();
        dm = m_module.get();
        dm->db.DatabaseName = m_copy.connectionString();
        dm->db.Params = {QStringLiteral("user_name=") + server::adminUser,
                         QStringLiteral("PASSWORD=") + server::factoryPassword,
                         QStringLiteral("lc_ctype=WIN1251")};
        dm->db.Open();
        setCurrentUser(QStringLiteral("admin"));
        // The demo's roller shutters (orders 1 and 4) and its Brevask door (order 2) twice.
        for (const auto& [order, item] : {std::pair{1, 1}, {1, 2}, {4, 1}, {2, 1}, {2, 1}}) {
            OrderDocument stored;
            loadOrderItems(order, {10}, stored);
            m_document.appendItem(stored.row(item), stored.buffers(item));
        }
        saveOrder(header(reopenedId), m_document, true);
    }

    TestEnvironment m_environment;
    server::DatabaseCopy m_copy;
    std::unique_ptr<Tdm> m_module;
    OrderDocument m_document;
};

// Runs work and reports what it asked of the server; misses of the goal fail the program.
void countRun(benchmark::State& state, const Goal& goal, const char* prefix,
              const std::function<void()>& work) {
    const db::StatementCounts before = db::statementCounts();
    work();
    const db::StatementCounts after = db::statementCounts();
    const qint64 statements = after.executed - before.executed;
    const qint64 roundTrips = after.roundTrips() - before.roundTrips();
    state.counters[std::string(prefix) + "statements"] = double(statements);
    state.counters[std::string(prefix) + "round trips"] = double(roundTrips);
    if (*prefix != '\0')
        return; // the goals hold once the statements are prepared
    std::printf("%s: %lld statements, %lld round trips", goal.action, static_cast<long long>(statements),
                static_cast<long long>(roundTrips));
    std::printf(" (goal: at most %lld statements, %lld round trips)\n",
                static_cast<long long>(goal.statements), static_cast<long long>(goal.roundTrips));
    if (statements > goal.statements || roundTrips > goal.roundTrips) {
        g_goalMissed = true;
        state.SkipWithError("goal missed");
    }
}

void removeOrder(int id) {
    dm->q1.SQL.Clear();
    dm->q1.SQL.Add(QStringLiteral("delete from orders where orId = :id"));
    dm->q1.ParamByName(QStringLiteral("id")).AsInteger(id);
    dm->q1.ExecSQL();
    for (const char* table :
         {"orderDetail where odOrder", "orderCalc where orCalcOrder", "formDetail where fdOrder"}) {
        dm->q1.SQL.Clear();
        dm->q1.SQL.Add(QStringLiteral("delete from %1 = :id").arg(QLatin1String(table)));
        dm->q1.ParamByName(QStringLiteral("id")).AsInteger(id);
        dm->q1.ExecSQL();
    }
    dm->IBTransaction.Commit();
}

void OrderSave_New(benchmark::State& state) {
    OrderDocument& document = ServerOrder::instance().document();
    const auto save = [&] { saveOrder(ServerOrder::header(savedId), document, true); };
    countRun(state, NewSaveGoal, "cold ", save);
    removeOrder(savedId);
    countRun(state, NewSaveGoal, "", save);
    removeOrder(savedId);
    for (auto _ : state) {
        save();
        state.PauseTiming();
        removeOrder(savedId);
        state.ResumeTiming();
    }
}

// The edit of an unchanged document, with the stamp its window read before.
void OrderSave_Edit(benchmark::State& state) {
    OrderDocument& document = ServerOrder::instance().document();
    saveOrder(ServerOrder::header(savedId), document, true);
    OrderHeaderToSave header = ServerOrder::header(savedId);
    header.loaded.emplace();
    loadOrderHeader(savedId, &*header.loaded);
    OrderDocument read;
    loadOrderItems(savedId, {}, read, &*header.loaded);
    const auto save = [&] {
        if (saveOrder(header, document, false) != SaveOutcome::Saved)
            state.SkipWithError("the edit was refused");
    };
    countRun(state, EditSaveGoal, "cold ", save);
    countRun(state, EditSaveGoal, "", save);
    for (auto _ : state)
        save();
    removeOrder(savedId);
}

// As the journal opens an order: its caption first, then the window that reads the whole of it.
void OrderReopen(benchmark::State& state) {
    ServerOrder::instance();
    const auto reopen = [] {
        benchmark::DoNotOptimize(storedOrderCaption(reopenedId));
        std::unique_ptr<TfrmNewOrder> window(
            TfrmNewOrder::CreateWithMode(nullptr, QStringLiteral("edit"), reopenedId));
        benchmark::DoNotOptimize(window.get());
    };
    countRun(state, ReopenGoal, "cold ", reopen);
    countRun(state, ReopenGoal, "", reopen);
    for (auto _ : state)
        reopen();
}

BENCHMARK(OrderSave_New)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OrderSave_Edit)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OrderReopen)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_goalMissed ? 1 : 0;
}
