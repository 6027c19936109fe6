// What one recompute of the roller-shutter calculator costs over the client library: the
// selection chain and OK (bill of materials, component lookups, costing, the item's row) for a
// motor-driven item with a key lock and seals, on the demo catalogue; and side by side the very
// statements that recompute ran, with the same values, through statements of the client library
// prepared once. Embedded engine, a fresh demo database per run. Beside them, what the user's OK
// and keys cost through the windows (an item added to a stored order through the item choice and
// handed over into it, the height typed key by key), with the statements and round trips each
// takes, on the demo catalogue and on one ten times its size.
//
// Run in Release: orvenix_rollers_bench [--benchmark_filter=...]. The last line gives OK's time on
// the ten-times catalogue as a multiple of the demo's.
#include "orders/OrderDocument.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "rollers/RollCatalogueCache.h"
#include "rollers/RollCatalogueDb.h"
#include "rollers/RollCost.h"
#include "rollers/RollSelection.h"
#include "rollers/window/RollOrder.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/bench/BenchSupport.h"
#include "tests/bench/CatalogueCosts.h"
#include "tests/bench/WindowActions.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <memory>
#include <stdexcept>

namespace {

using namespace roll;

// The program's side: the data module on a demo database, the settings of a user who counts
// the guide seal separately and seals the bottom slat of motor shutters too.
struct Program {
    TestEnvironment environment;
    DataModuleFixture data;
    RollCatalogueCache catalogue{std::make_unique<RollCatalogueDb>(dm->q1, dm->q4),
                                 std::make_unique<RollKitsDb>(dm->q1)};
    RollState item;
    QDate orderDate = QDate::currentDate();
    bench::OrderDesk desk{environment.dialogs()};

    Program() {
        WriteRegString(GeneralKey, QStringLiteral("calcGuideSeal"), QStringLiteral("0"));
        WriteRegString(GeneralKey, QStringLiteral("calcBSSealMotor"), QStringLiteral("1"));
        // The user's way to the item: size, profile and colour, motor, then the key lock.
        item.width = QStringLiteral("1500");
        item.height = QStringLiteral("1600");
        item.quantity = QStringLiteral("1");
        settle();
        item.choices.slat = QStringLiteral("PA 45");
        item.choices.slatColor = QString::fromUtf8("білий");
        settle();
        item.controlType = Motor; // the control type's default lock
        settle();
        item.choices.lock = KeyLockYellow;
        settle();
        if (item.motor.text.isEmpty() || !requiredFilled(item))
            throw std::runtime_error("the demo catalogue gives no motor item");
        bench::prepareStoredOrder(desk, environment.dialogs());
    }
    void settle() { selectComponents(item, catalogue, true); }

    // One recompute: the chain after an input change, then OK up to the hand-over.
    void recompute() {
        RollState s = item;
        selectComponents(s, catalogue, true);
        confirm(s, catalogue);
    }

    // OK up to the hand-over.
    void confirm(const RollState& s, RollCatalogueCache& reader) {
        // The terms as the window reads them on OK; the bench's user has no switches set.
        const ProductTerms terms =
            calculators::readProductTerms(ProductName, QStringLiteral("rollerShutterDiscount"), orderDate);
        Confirmation confirmed = confirmItem(s, reader, reader, true, BomSwitches{}, terms);
        if (confirmed.status != Confirmation::Status::Ready)
            throw std::runtime_error("the item was not costed");
        orders::OrderDocument order;
        orders::OrderItemLink link = order.linkFor(QStringLiteral("new"), 0);
        if (link.handOver(confirmed.draft, orders::HandOverOptions::rollerShutters()) !=
            orders::HandOverStatus::Done)
            throw std::runtime_error("the item was not handed over");
        benchmark::DoNotOptimize(order.itemCount());
    }
};

// The program's side lives until main ends it, while the application object still lives: its
// windows must go before that.
std::unique_ptr<Program>& programSlot() {
    static std::unique_ptr<Program> instance;
    return instance;
}

Program& program() {
    std::unique_ptr<Program>& instance = programSlot();
    if (!instance)
        instance = std::make_unique<Program>();
    return *instance;
}

void RollerRecompute_Ours(benchmark::State& state) {
    Program& p = program();
    for (auto _ : state)
        p.recompute();
}

void RollerRecompute_ClientLibrary(benchmark::State& state) {
    bench::timeReplayOf(state, dm->db, program().data.database().path(), [] { program().recompute(); });
}

// A new roller-shutter window of the stored order (which holds two roller shutters and a door),
// the item typed and picked in it.
TfrmRoll& openedWindow(Program& p) {
    p.desk.openOrder(bench::StoredOrderId);
    TfrmRoll& window = p.desk.addRoller();
    bench::typeRollerSizes(window, bench::RollerWidth, bench::RollerHeight);
    bench::chooseRollerOptions(window);
    return window;
}

// OK from the click to the item's row in the order, converted into the order's currency, with the
// order's totals recomputed.
void rollerOk(benchmark::State& state, const char* name) {
    Program& p = program();
    TfrmRoll* window = nullptr;
    bench::countedSteps(state, name, {.statements = 12, .roundTrips = 12, .once = &dm->db},
                        [&] { window = &openedWindow(p); },
                        {[&] { bench::confirm(*window, p.environment.dialogs()); }});
}

// The height typed key by key into a new roller-shutter window, after its width: the key that
// gives the height its third digit runs the selection chain for the first time, and each key after
// it again.
void rollerTyping(benchmark::State& state, const char* name) {
    Program& p = program();
    TfrmRoll* window = nullptr;
    const auto key = [&](char typed) {
        return [&window, typed] {
            type(window->edtHeight, QLatin1Char(typed));
            flushEvents();
        };
    };
    bench::countedSteps(state, name, {.statements = 2, .once = &dm->db, .step = "key"},
                        [&] {
                            p.desk.openOrder(bench::StoredOrderId);
                            window = &p.desk.addRoller();
                            bench::typeOver(window->edtWidth, bench::RollerWidth);
                            window->edtHeight->setFocus();
                        },
                        {key('1'), key('6'), key('0'), key('0')});
}

// The stored order saved as its window saves it on closing ("Зберегти замовлення?" answered
// "Так"): the stored order found as the window read it, then its header and every item, line and
// slot written. On the embedded engine a row a statement; whatever the catalogue holds, the save
// reads only what the order names.
void orderSave(benchmark::State& state, const char* name) {
    Program& p = program();
    bench::countedSteps(state, name, {.statements = 500, .once = &dm->db, .sameRows = true},
                        [&] { p.desk.openOrder(bench::StoredOrderId); }, {[&] { p.desk.closeOrder(true); }});
}

void RollerOk_x1(benchmark::State& state) {
    rollerOk(state, __func__);
}

void RollerOk_x10(benchmark::State& state) {
    bench::multiplyCatalogue(dm->q2, 10); // before the timed loop
    rollerOk(state, __func__);
}

void RollerTyping_x1(benchmark::State& state) {
    rollerTyping(state, __func__);
}

void RollerTyping_x10(benchmark::State& state) {
    bench::multiplyCatalogue(dm->q2, 10); // before the timed loop
    rollerTyping(state, __func__);
}

void OrderWindowSave_x1(benchmark::State& state) {
    orderSave(state, __func__);
}

void OrderWindowSave_x10(benchmark::State& state) {
    bench::multiplyCatalogue(dm->q2, 10); // before the timed loop
    orderSave(state, __func__);
}

void settings(benchmark::internal::Benchmark* b) {
    bench::repeatedRuns(b, benchmark::kMicrosecond);
}

BENCHMARK(RollerRecompute_Ours)->Apply(settings);
BENCHMARK(RollerRecompute_ClientLibrary)->Apply(settings);
BENCHMARK(RollerOk_x1)->Apply(settings);
BENCHMARK(RollerTyping_x1)->Apply(settings);
BENCHMARK(OrderWindowSave_x1)->Apply(settings);
BENCHMARK(RollerOk_x10)->Apply(settings);
BENCHMARK(RollerTyping_x10)->Apply(settings);
BENCHMARK(OrderWindowSave_x10)->Apply(settings);

} // namespace

// A recompute reads its rows from the calculator's cache and runs a statement or two at most, so
// the client library's side of it is next to nothing: the recompute is held to instructions of its
// own (some half a million a run now).
constexpr long long RecomputeBudget = 750'000;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status =
        bench::runWithRatios(argc, argv, [] { program(); },
                             {.pairs = {bench::budgetPair("RollerRecompute", RecomputeBudget, 3),
                                        bench::tenfoldPair("RollerOk", 3)},
                              .goal = 2.00});
    const int costs = bench::costGoalsStatus();
    programSlot().reset();
    return status | costs;
}
