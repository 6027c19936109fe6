// What one recompute of a Brevask garage door costs over the client library: OK's whole work (the
// bill of materials with a pass door, windows and a motor, the spring search, the pricing with
// its surcharges and automation lines, the item's row and slots) and the hand-over, on the demo
// catalogue; and side by side the very lookups that recompute ran, with the same values, through
// statements of the client library prepared once. Embedded engine, a fresh demo database per run.
// Beside them, what the user's OK and keys cost through the windows (a door added to a stored order
// through the item choice and handed over into it, the headroom typed key by key after the width
// and height, whichever came first), with the statements and round trips each takes, on the demo
// catalogue and on one ten times its size.
//
// Run in Release: orvenix_garagedoors_bench [--benchmark_filter=...]. The last line gives OK's
// time on the ten-times catalogue as a multiple of the demo's.
#include "calculators/KitLines.h"
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdCatalogueCache.h"
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/OrderDocument.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/bench/BenchSupport.h"
#include "tests/bench/CatalogueCosts.h"
#include "tests/bench/WindowActions.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <memory>
#include <stdexcept>

namespace {

using namespace gd;

// A Brevask garage door of 3500 x 2500 with a pass door, two windows, a motor with two extra
// remotes and the emergency release, as the window hands it to the calculation.
GdFormState benchDoor() {
    GdFormState s;
    for (int slot = 1; slot <= DoorSlot::Count; ++slot)
        s.setText(slot, orders::SlotFalse);
    const struct {
        int slot;
        const char* text;
    } texts[] = {
        {DoorSlot::Width, "3500"},
        {DoorSlot::Height, "2500"},
        {DoorSlot::Headroom, "300"},
        {DoorSlot::Quantity, "1"},
        {DoorSlot::Manufacturer, "Brevask"},
        {DoorSlot::DoorType, "гаражні"},
        {DoorSlot::HeadroomType, "стандартний"},
        {DoorSlot::Panel, "S-Type: вузька вагонка"},
        {DoorSlot::PanelColor, "білий"},
        {DoorSlot::ControlType, "автоматика"},
        {DoorSlot::ControlSide, "справа"},
        {DoorSlot::Motor, "Nice SU 2000"},
        {DoorSlot::Pitch, "0"},
        {DoorSlot::PassDoorType, "Дверцята з порогом 120мм"},
        {DoorSlot::WindowType, "Вікно прямокутне 633х334, чорне"},
        {DoorSlot::WindowQuantity, "2"},
        {DoorSlot::VentilationGrillQuantity, ""},
        {DoorSlot::TorsionSpringType, "15 тис. циклів"},
        {DoorSlot::PanelDiscount, "5"},
        {DoorSlot::MotorDiscount, "3"},
        {DoorSlot::LintelToTrack, "0"},
        {DoorSlot::RemoteQuantity, "2"},
        {DoorSlot::DiscountAdd, "0"},
        {DoorSlot::PanelStructure, "вудгрейн"},
        {DoorSlot::PassDoorSide, "праві"},
        {DoorSlot::SpringsQuantity, "2"},
        {DoorSlot::Drum, "FF05NL8"},
        {DoorSlot::TopProfile, "1038"},
        {DoorSlot::Panel1, "500"},
        {DoorSlot::Panel2, "610"},
        {DoorSlot::Panel3, "610"},
        {DoorSlot::Panel4, "500"},
        {DoorSlot::Panel5, "500"},
        {DoorSlot::BottomProfile, "1031RES"},
        {DoorSlot::BottomSeal, "1035"},
        {DoorSlot::PanelCut, "60"},
        {DoorSlot::BottomPanelCut, "0"},
        {DoorSlot::StrutQuantity, "0"},
        {DoorSlot::AngleBracketsQuantity, "0"},
        {DoorSlot::SpringType, "торсіон"},
        {DoorSlot::Spring, ""},
    };
    for (const auto& t : texts)
        s.setText(t.slot, QString::fromUtf8(t.text));
    for (const int ticked : {DoorSlot::PassDoor, DoorSlot::Window, DoorSlot::ManualOverride,
                             DoorSlot::LengthenShaft, DoorSlot::OpenPassDoorSensor})
        s.setTicked(ticked, true);
    for (int place = 6; place <= PanelPlaces; ++place)
        s.setText(PanelPlaceSlots[place - 1], QString()); // the empty places below the set
    return s;
}

struct Program {
    TestEnvironment environment;
    DataModuleFixture data;
    GdCatalogueDb catalogue{dm->q1};
    GdFormState door = benchDoor();
    bench::OrderDesk desk{environment.dialogs()};

    Program() {
        WriteRegString(GeneralKey, QStringLiteral("calcBrevaskOption"), QStringLiteral("1"));
        const Calculation first = calculate();
        if (first.status != Calculation::Status::Ready || !first.warnings.isEmpty())
            throw std::runtime_error("the demo catalogue does not price the bench door");
        bench::prepareStoredOrder(desk, environment.dialogs());
    }

    Calculation calculate() { return calculate(catalogue); }
    Calculation calculate(GdCatalogue& reader) {
        // The terms as the window reads them on OK.
        const calculators::ProductTerms product =
            calculators::readProductTerms(productName(door.brand()), QString(), QDate::currentDate());
        PriceTerms terms;
        terms.productMarginPercent = product.marginPercent;
        terms.costByComponents = ReadRegString(GeneralKey, QStringLiteral("calcBrevaskOption")) != u"0";
        Calculation item = calculateItem(door, orders::ItemDraft{}, reader, terms, product.rate);
        item.draft.quote = product.quote;
        return item;
    }

    // One recompute: OK's calculation, then the hand-over to an order.
    void recompute() { recompute(catalogue); }
    void recompute(GdCatalogue& reader) {
        Calculation item = calculate(reader);
        if (item.status != Calculation::Status::Ready)
            throw std::runtime_error("the door was not costed");
        orders::OrderDocument order;
        orders::OrderItemLink link = order.linkFor(QStringLiteral("new"), 0);
        if (link.handOver(item.draft, orders::HandOverOptions::garageDoors()) != orders::HandOverStatus::Done)
            throw std::runtime_error("the door was not handed over");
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

void DoorRecompute_Ours(benchmark::State& state) {
    Program& p = program();
    for (auto _ : state)
        p.recompute();
}

void DoorRecompute_ClientLibrary(benchmark::State& state) {
    bench::timeReplayOf(state, dm->db, program().data.database().path(), [] { program().recompute(); });
}

// OK on a door typed into a new door window of the stored order (which holds two roller shutters
// and a door), from the click to the door's row in the order, converted into the order's currency,
// with the order's totals recomputed.
void doorOk(benchmark::State& state, const char* name) {
    Program& p = program();
    TfrmGd* window = nullptr;
    bench::countedSteps(state, name, {.statements = 12, .roundTrips = 12, .once = &dm->db},
                        [&] {
                            p.desk.openOrder(bench::StoredOrderId);
                            window = &p.desk.addDoor();
                            bench::typeDoorSizes(*window, bench::DoorWidth, bench::DoorHeight,
                                                 bench::DoorHeadroom);
                            bench::chooseDoorOptions(*window);
                        },
                        {[&] { bench::confirm(*window, p.environment.dialogs()); }});
}

// How the width and height come into a new door window before its headroom is typed.
enum class SizesBefore {
    WidthThenHeight, // each typed
    HeightThenWidth, // each typed
    WidthSet,        // the width set as a whole, then the height typed
};

// The headroom typed key by key into a new door window, after its width and height: the key that
// completes the sizes runs the refresh chain for the first time, and each key after it again.
// Whichever size came first, the three keys read each list of the window once.
void doorTyping(benchmark::State& state, const char* name, SizesBefore before) {
    Program& p = program();
    TfrmGd* window = nullptr;
    const auto key = [&](char typed) {
        return [&window, typed] {
            type(window->edtHeadroom, QLatin1Char(typed));
            flushEvents();
        };
    };
    bench::countedSteps(state, name, {.statements = 2, .once = &dm->db, .step = "key"},
                        [&] {
                            p.desk.openOrder(bench::StoredOrderId);
                            window = &p.desk.addDoor();
                            switch (before) {
                            case SizesBefore::WidthThenHeight:
                                bench::typeOver(window->edtWidth, bench::DoorWidth);
                                bench::typeOver(window->edtHeight, bench::DoorHeight);
                                break;
                            case SizesBefore::HeightThenWidth:
                                bench::typeOver(window->edtHeight, bench::DoorHeight);
                                bench::typeOver(window->edtWidth, bench::DoorWidth);
                                break;
                            case SizesBefore::WidthSet:
                                window->edtWidth->setText(bench::DoorWidth);
                                bench::typeOver(window->edtHeight, bench::DoorHeight);
                                break;
                            }
                            window->edtHeadroom->setFocus();
                        },
                        {key('3'), key('0'), key('0')});
}

void DoorTyping_x1(benchmark::State& state) {
    doorTyping(state, __func__, SizesBefore::WidthThenHeight);
}

void DoorTyping_x10(benchmark::State& state) {
    bench::multiplyCatalogue(dm->q2, 10); // before the timed loop
    doorTyping(state, __func__, SizesBefore::WidthThenHeight);
}

void DoorTypingAfterHeight_x1(benchmark::State& state) {
    doorTyping(state, __func__, SizesBefore::HeightThenWidth);
}

void DoorTypingAfterHeight_x10(benchmark::State& state) {
    bench::multiplyCatalogue(dm->q2, 10);
    doorTyping(state, __func__, SizesBefore::HeightThenWidth);
}

void DoorTypingWidthSet_x1(benchmark::State& state) {
    doorTyping(state, __func__, SizesBefore::WidthSet);
}

void DoorTypingWidthSet_x10(benchmark::State& state) {
    bench::multiplyCatalogue(dm->q2, 10);
    doorTyping(state, __func__, SizesBefore::WidthSet);
}

void DoorOk_x1(benchmark::State& state) {
    doorOk(state, __func__);
}

void DoorOk_x10(benchmark::State& state) {
    bench::multiplyCatalogue(dm->q2, 10); // before the timed loop
    doorOk(state, __func__);
}

void settings(benchmark::internal::Benchmark* b) {
    bench::repeatedRuns(b, benchmark::kMicrosecond);
}

BENCHMARK(DoorRecompute_Ours)->Apply(settings);
BENCHMARK(DoorRecompute_ClientLibrary)->Apply(settings);
BENCHMARK(DoorOk_x1)->Apply(settings);
BENCHMARK(DoorTyping_x1)->Apply(settings);
BENCHMARK(DoorTypingAfterHeight_x1)->Apply(settings);
BENCHMARK(DoorTypingWidthSet_x1)->Apply(settings);
BENCHMARK(DoorOk_x10)->Apply(settings);
BENCHMARK(DoorTyping_x10)->Apply(settings);
BENCHMARK(DoorTypingAfterHeight_x10)->Apply(settings);
BENCHMARK(DoorTypingWidthSet_x10)->Apply(settings);

} // namespace

// A recompute reads its rows from the window's cache and runs a statement or two at most, so the
// client library's side of it is next to nothing: the recompute is held to instructions of its own
// (some 2.8 million a run now).
constexpr long long RecomputeBudget = 4'000'000;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = bench::runWithRatios(
        argc, argv, [] { program(); },
        {.pairs = {bench::budgetPair("DoorRecompute", RecomputeBudget, 3), bench::tenfoldPair("DoorOk", 3)},
         .goal = 2.00,
         .nameWidth = 15});
    const int costs = bench::costGoalsStatus();
    programSlot().reset();
    return status | costs;
}
