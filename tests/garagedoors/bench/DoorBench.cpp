// What one recompute of a Brevask garage door costs over the client library: OK's whole work (the
// bill of materials with a pass door, windows and a motor, the spring search, the pricing with
// its surcharges and automation lines, the item's row and slots) and the hand-over, on the demo
// catalogue; and side by side the very lookups that recompute ran, with the same values, through
// statements of the client library prepared once. Embedded engine, a fresh demo database per run.
//
// Run in Release: orvenix_garagedoors_bench [--benchmark_filter=...]. The last line gives our
// time as a multiple of the client library's.
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdCatalogueDb.h"
#include "orders/OrderDocument.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/bench/BenchSupport.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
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
    QString orderDate = win::formatDate(QDate::currentDate());

    Program() {
        WriteRegString(GeneralKey, QStringLiteral("calcBrevaskOption"), QStringLiteral("1"));
        const Calculation first = calculate();
        if (first.status != Calculation::Status::Ready || !first.warnings.isEmpty())
            throw std::runtime_error("the demo catalogue does not price the bench door");
    }

    Calculation calculate() {
        // The terms as the window reads them on OK.
        const QString product = productName(door.brand());
        PriceTerms terms;
        terms.productMarginPercent = GetProductMargin(product);
        terms.costByComponents = ReadRegString(GeneralKey, QStringLiteral("calcBrevaskOption")) != u"0";
        const double rate = GetExchangeRate(product, orderDate);
        return calculateItem(door, orders::ItemDraft{}, catalogue, terms, rate);
    }

    // One recompute: OK's calculation, then the hand-over to an order.
    void recompute() {
        Calculation item = calculate();
        if (item.status != Calculation::Status::Ready)
            throw std::runtime_error("the door was not costed");
        orders::OrderDocument order;
        orders::OrderItemLink link = order.linkFor(QStringLiteral("new"), 0);
        if (link.handOver(item.draft, orders::HandOverOptions::garageDoors()) != orders::HandOverStatus::Done)
            throw std::runtime_error("the door was not handed over");
        benchmark::DoNotOptimize(order.itemCount());
    }
};

Program& program() {
    static Program instance;
    return instance;
}

void DoorRecompute_Ours(benchmark::State& state) {
    Program& p = program();
    for (auto _ : state)
        p.recompute();
}

void DoorRecompute_ClientLibrary(benchmark::State& state) {
    bench::timeReplayOf(state, dm->db, program().data.database().path(), [] { program().recompute(); });
}

void settings(benchmark::internal::Benchmark* b) {
    bench::repeatedRuns(b, benchmark::kMicrosecond);
}

BENCHMARK(DoorRecompute_Ours)->Apply(settings);
BENCHMARK(DoorRecompute_ClientLibrary)->Apply(settings);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runWithRatios(argc, argv, [] { program(); },
                                {.pairs = {{"DoorRecompute", 2.00, 3}}, .goal = 2.00, .nameWidth = 15});
}
