// What one recompute of the roller-shutter calculator costs over the client library: the
// selection chain and OK (bill of materials, component lookups, costing, the item's row) for a
// motor-driven item with a key lock and seals, on the demo catalogue; and side by side the very
// statements that recompute ran, with the same values, through statements of the client library
// prepared once. Embedded engine, a fresh demo database per run. Beside them, OK in a window just
// opened and the height typed key by key, with the statements and round trips each takes, on the
// demo catalogue and on one ten times its size.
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
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/bench/BenchSupport.h"
#include "tests/bench/CatalogueCosts.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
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
    QString orderDate = win::formatDate(QDate::currentDate());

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

Program& program() {
    static Program instance;
    return instance;
}

void RollerRecompute_Ours(benchmark::State& state) {
    Program& p = program();
    for (auto _ : state)
        p.recompute();
}

void RollerRecompute_ClientLibrary(benchmark::State& state) {
    bench::timeReplayOf(state, dm->db, program().data.database().path(), [] { program().recompute(); });
}

// A roller-shutter window just opened on the item: its chain has run once.
std::unique_ptr<RollCatalogueCache> openedWindow(RollState& s) {
    auto window = std::make_unique<RollCatalogueCache>(std::make_unique<RollCatalogueDb>(dm->q1, dm->q4),
                                                       std::make_unique<RollKitsDb>(dm->q1));
    s = program().item;
    selectComponents(s, *window, true);
    return window;
}

void rollerOk(benchmark::State& state, const char* name) {
    std::unique_ptr<RollCatalogueCache> window;
    RollState s;
    bench::countedPasses(
        state, name, 12, [&] { window = openedWindow(s); }, [&] { program().confirm(s, *window); });
}

// The height typed anew, key by key: the chain runs after each.
void rollerTyping(benchmark::State& state, const char* name) {
    std::unique_ptr<RollCatalogueCache> window;
    RollState s;
    bench::countedPasses(
        state, name, 2 * 4, [&] { window = openedWindow(s); },
        [&] {
            for (const char* typed : {"1", "17", "170", "1700"}) {
                s.height = QString::fromLatin1(typed);
                selectComponents(s, *window, true);
            }
        });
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

void settings(benchmark::internal::Benchmark* b) {
    bench::repeatedRuns(b, benchmark::kMicrosecond);
}

BENCHMARK(RollerRecompute_Ours)->Apply(settings);
BENCHMARK(RollerRecompute_ClientLibrary)->Apply(settings);
BENCHMARK(RollerOk_x1)->Apply(settings);
BENCHMARK(RollerTyping_x1)->Apply(settings);
BENCHMARK(RollerOk_x10)->Apply(settings);
BENCHMARK(RollerTyping_x10)->Apply(settings);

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
    return status | bench::costGoalsStatus();
}
