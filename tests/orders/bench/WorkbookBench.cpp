// The production sheet of a 50-item order (25 roller shutters, 25 garage doors with their panel
// sets), written to a file; beside it, reading the order's stored rows that the sheet is built
// from. Embedded engine, a fresh fixture database per run. Beside them, the order confirmation and
// the production sheet with the statements and round trips each takes, on the demo catalogue and
// on one ten times its size, held to at most 12 statements and 20 round trips each (a first
// print also prepares its statements, a round trip each; a later one reuses them).
//
// Run in Release: orvenix_workbook_bench [--benchmark_filter=...].
#include "orders/OrderWorkbooks.h"
#include "shell/dmProg.h"
#include "tests/bench/BenchSupport.h"
#include "tests/bench/CatalogueCosts.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

using namespace orders;

namespace {

// The two hand-written inserts in makeWorld spell 700 out, for the client as well as for the
// order, so a change here has to be made there too. The detail rows and the input's order number
// take the value from this constant.
constexpr int orderId = 700;
// Even item numbers become doors and odd ones shutters, so an even count keeps the order split
// half and half.
constexpr int itemCount = 50;

// Members are built from top to bottom and destroyed in reverse, so the environment is up before
// the data module's fixture and outlives it.
struct World {
    TestEnvironment env;
    DataModuleFixture data;
    OrderWorkbookInput input;
};

// Text stored for one form slot. Doors and shutters number their slots independently, so the door
// switch returns before the shutter one is reached. The text is pasted between quotes into an
// insert without escaping, so a new value must not contain an apostrophe.
QString slotValue(bool door, int slot, int item) {
    if (door) {
        switch (slot) {
        case 1:
            return QStringLiteral("2500");
        case 2:
            return QStringLiteral("2125");
        case 3:
            return QStringLiteral("300");
        case 5:
            return QStringLiteral("Brevask");
        case 6:
            return QStringLiteral("гаражні");
        case 7:
            return QStringLiteral("стандартний");
        case 9:
            return QStringLiteral("білий");
        case 13:
        case 41:
        case 73:
            return QStringLiteral("0");
        case 67:
            return QStringLiteral("12");
        case 55:
            return QStringLiteral("TP-1");
        case 56:
        case 57:
        case 58:
        case 59:
            // These four door slots are the ones that vary by item: item 2 gets P500-2, item 50
            // gets P500-50, so each door names its own panel.
            return QStringLiteral("P500-%1").arg(item);
        case 65:
            return QStringLiteral("BP-1");
        case 66:
            return QStringLiteral("BS-1");
        case 15:
        case 19:
        case 36:
        case 113:
            return QStringLiteral("true");
        case 50:
            return QStringLiteral("праві");
        default:
            // Slots 15, 19 and 36 were answered above; the rest of 14 to 37 that has no case of
            // its own holds "false", and a slot beyond stays empty. Slot 16 gives "false", slot 38
            // an empty text.
            return slot >= 14 && slot <= 37 ? QStringLiteral("false") : QString();
        }
    }
    switch (slot) {
    case 1:
        return QStringLiteral("1200");
    case 2:
        return QStringLiteral("1500");
    case 4:
        return QStringLiteral("ПД-45");
    case 5:
    case 6:
        return QStringLiteral("білий");
    case 8:
        return QStringLiteral("двигун");
    case 10:
        return QStringLiteral("ригельний");
    case 14:
        return QStringLiteral("SOMFY 10");
    case 15:
        return QStringLiteral("Вимикач");
    case 20:
        return QStringLiteral("так");
    case 24:
        return QStringLiteral("165");
    case 29:
        return QStringLiteral("1250x1600");
    case 33:
        return QStringLiteral("RTS");
    case 34:
        return QStringLiteral("Telis 1");
    default:
        return slot <= 41 ? QString() : QString();
    }
}

// Builds the order twice over, as rows in the database and as the input a workbook is written
// from. Both halves have to describe the same fifty items under the same numbers.
std::unique_ptr<World> makeWorld() {
    auto world = std::make_unique<World>();
    FixtureDatabase& db = world->data.database();
    db.exec(QStringLiteral(
        "insert into clients (cId, cName, cEmail, cIsGroup, cGroup) values (700, 'Бенч', '', 0, 0)"));
    db.exec(QStringLiteral("insert into orders (orId, orClient, orDate, orCurrency, orState) "
                           "values (700, 700, '2025-06-03', 978, 1)"));
    world->input.orderNumber = QString::number(orderId);
    world->input.orderDate = QDate(2025, 6, 3);
    world->input.clientName = QStringLiteral("Бенч");
    world->input.currency = QStringLiteral("EUR");
    world->input.notes = QStringLiteral("Замітки");
    for (int item = 1; item <= itemCount; ++item) {
        const bool door = item % 2 == 0;
        QStringList inserts;
        // Each slot gets a row even when its value is empty. With 116 slots for a door and 41 for
        // a shutter the order holds 25 × 116 + 25 × 41 = 3925 slot rows.
        for (int slot = 1; slot <= (door ? 116 : 41); ++slot)
            inserts << QStringLiteral("insert into formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) "
                                      "values (%1, %2, %3, '%4')")
                           .arg(orderId)
                           .arg(item)
                           .arg(slot)
                           .arg(slotValue(door, slot, item));
        // Six component lines per item make 300 for the order. The first carries the panel or slat
        // code, the others are named K2 to K6.
        for (int line = 1; line <= 6; ++line)
            inserts << QStringLiteral("insert into orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, "
                                      "orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, "
                                      "orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, "
                                      "orCalcCalcPW, orCalcCalcBPW) values (%1, %2, %3, '%4', 0, 1, 1, 100, "
                                      "0, 10, 0, 0, 0, 0, 0)")
                           .arg(orderId)
                           .arg(item)
                           .arg(line)
                           .arg(line == 1 ? (door ? QStringLiteral("BVK PANEL") : QStringLiteral("ПД-45"))
                                          : QStringLiteral("K%1").arg(line));
        // An item's inserts, 122 for a door and 47 for a shutter, go to the engine as one block
        // instead of one call each. The join puts semicolons only between statements, so the last
        // one gets its own from the closing text.
        db.exec(QStringLiteral("execute block as begin ") + inserts.join(QStringLiteral("; ")) +
                QStringLiteral("; end"));
        WorkbookItemRow row;
        row.row[colNumber] = QString::number(item);
        row.row[colName] = door ? QStringLiteral("Гаражні ворота Brevask, 2500x2125/гофра, ручний")
                                : QStringLiteral("Ролета захисна, 1200x1500, ПД-45, білий, двигун");
        row.row[colQuantity] = QStringLiteral("1,000");
        row.row[colPrice] = row.row[colPriceWithMargin] = QStringLiteral("1000,00");
        row.row[colRate] = QStringLiteral("47,35");
        row.row[colSum] = QStringLiteral("1000,00");
        row.row[colSumBeforeDiscount] = QStringLiteral("1000,00"); // the confirmation's columns
        row.row[colDiscount] = QStringLiteral("0,00");
        // The same number that the item's slot and component rows were stored under, which ties
        // this input row to them.
        row.storedNumber = item;
        world->input.items.push_back(row);
    }
    return world;
}

// Built on the first call and then shared by the benchmarks, so the fixture is paid for once and
// outside their timed loops. What one benchmark changes in the database stays there for the next.
World& world() {
    static std::unique_ptr<World> instance = makeWorld();
    return *instance;
}

void BM_ReadOrderRows(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(readStoredOrder(w.input));
}
BENCHMARK(BM_ReadOrderRows)->Unit(benchmark::kMillisecond);

void BM_WriteProductionSheet(benchmark::State& state) {
    World& w = world();
    // Read once ahead of the loop, so the time measured is the writing alone.
    const StoredOrderDetails stored = readStoredOrder(w.input);
    const WorkbookFolders folders{QString(), w.env.appDir()};
    for (auto _ : state)
        benchmark::DoNotOptimize(writeProductionSheet(w.input, stored, folders));
}
BENCHMARK(BM_WriteProductionSheet)->Unit(benchmark::kMillisecond);

// Uses the overload that is given no stored rows, so the reading falls inside the timed loop as
// well.
void BM_ReadAndWriteProductionSheet(benchmark::State& state) {
    World& w = world();
    const WorkbookFolders folders{QString(), w.env.appDir()};
    for (auto _ : state)
        benchmark::DoNotOptimize(writeProductionSheet(w.input, folders));
}
BENCHMARK(BM_ReadAndWriteProductionSheet)->Unit(benchmark::kMillisecond);

// Each workbook of the order, its reads included, with what it asks of the database.
using Workbook = QString (*)(const OrderWorkbookInput&, const WorkbookFolders&);

// Common body of the four counted benchmarks. The 12 and the 20 are the limits on statements and
// round trips, so raising a limit here raises it for both workbooks and both catalogue sizes.
void workbook(benchmark::State& state, const char* name, Workbook write) {
    World& w = world();
    const WorkbookFolders folders{QString(), w.env.appDir()};
    bench::countedPasses(
        state, name, 12, {}, [&] { benchmark::DoNotOptimize(write(w.input, folders)); }, 20);
}

void Confirmation_x1(benchmark::State& state) {
    workbook(state, __func__, writeOrderConfirmation);
}

void ProductionSheet_x1(benchmark::State& state) {
    // The function has two overloads; the Workbook parameter type picks the one that takes just
    // the input and the folders.
    workbook(state, __func__, writeProductionSheet);
}

void Confirmation_x10(benchmark::State& state) {
    bench::multiplyCatalogue(dm->q2, 10); // before the timed loop
    workbook(state, __func__, writeOrderConfirmation);
}

void ProductionSheet_x10(benchmark::State& state) {
    bench::multiplyCatalogue(dm->q2, 10); // before the timed loop
    workbook(state, __func__, writeProductionSheet);
}

// Benchmarks run in the order they are registered. The x10 ones enlarge the catalogue in the
// shared database and nothing here shrinks it again, so the x1 ones have to stay ahead of them.
BENCHMARK(Confirmation_x1)->Unit(benchmark::kMillisecond);
BENCHMARK(ProductionSheet_x1)->Unit(benchmark::kMillisecond);
BENCHMARK(Confirmation_x10)->Unit(benchmark::kMillisecond);
BENCHMARK(ProductionSheet_x10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the library's own flags, such as the filter, out of the argument list.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Asked for after the runs, so that the exit code reports whether the counted workbooks kept
    // to their limits.
    return bench::costGoalsStatus();
}
