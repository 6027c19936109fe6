// What one pricing of a blinds item costs over the client library: the lists the calculator fills
// for the item (kinds, subtypes, colours, colour codes and the fixed lists), then OK (the price
// rows, the item's lines and cost, the product's margin and rate, the item's row, the hand-over)
// for coloured metal blinds with a headrail in their colour, on the demo catalogue; and side by
// side the very statements that pricing ran, with the same values, through statements of the
// client library prepared once. Embedded engine, a fresh demo database per run.
//
// Run in Release: orvenix_blinds_bench [--benchmark_filter=...]. The last line gives our time as
// a multiple of the client library's.
#include "blinds/BlindsCatalogueDb.h"
#include "blinds/BlindsRules.h"
#include "calculators/KitLines.h"
#include "orders/OrderDocument.h"
#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/bench/BenchSupport.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <stdexcept>

namespace {

using namespace blinds;

// The program's side: the data module on a demo database and the calculator's catalogue on the
// query the window uses.
struct Program {
    TestEnvironment environment;
    DataModuleFixture data;
    BlindsCatalogueDb catalogue{dm->q1};
    BlindsInputs item;

    Program() {
        item.width = QStringLiteral("1200");
        item.height = QStringLiteral("1400");
        item.quantity = QStringLiteral("2");
        item.type = QStringLiteral("жалюзі горизонтальні");
        item.subtype = Metal;
        item.color = QStringLiteral("кольоровий");
        item.colorCode = QStringLiteral("2020");
        item.controlType = QStringLiteral("праве управління");
        item.headrailColor = QStringLiteral("під колір (15 кольорів)");
        item.stringFix = QStringLiteral("ні");
        if (!requiredFilled(item))
            throw std::runtime_error("the blinds item lacks an input");
    }

    // One pricing: the lists for the item, then OK up to the hand-over.
    void price() {
        const BlindsInputs in = item;
        benchmark::DoNotOptimize(catalogue.types());
        benchmark::DoNotOptimize(catalogue.subtypes(in.type));
        benchmark::DoNotOptimize(catalogue.colors(in.type, in.subtype));
        benchmark::DoNotOptimize(catalogue.colorCodes(in.type, in.subtype, in.color));
        benchmark::DoNotOptimize(headrailColors(in.type, in.subtype, in.aluminiumRail));
        benchmark::DoNotOptimize(controlTypes(in.type, in.subtype));
        benchmark::DoNotOptimize(optionState(in.type, in.subtype));
        benchmark::DoNotOptimize(stringOptions(in.subtype));

        orders::OrderDocument order;
        orders::OrderItemLink link = order.linkFor(QStringLiteral("new"), 0);
        const BlindsBuild build = buildBillOfMaterials(in, catalogue);
        if (build.failed || !build.fault.isEmpty())
            throw std::runtime_error("the blinds item was not costed");
        orders::ItemDraft draft;
        for (const orders::TOrderCalcLine& line : build.lines)
            draft.addLine(line);
        const calculators::ProductTerms terms =
            calculators::readProductTerms(kindText(kindOf(in.type)), QString(), link.orderDate());
        const std::optional<orders::OrderGridRow> row =
            itemRow(in, build.itemCost, terms.marginPercent, terms.rate);
        if (!row)
            throw std::runtime_error("the blinds item has no row");
        draft.row = *row;
        draft.quote = terms.quote;
        if (link.handOver(draft, orders::HandOverOptions::blinds()) != orders::HandOverStatus::Done)
            throw std::runtime_error("the blinds item was not handed over");
        benchmark::DoNotOptimize(order.itemCount());
    }
};

Program& program() {
    static Program instance;
    return instance;
}

void BlindsPricing_Ours(benchmark::State& state) {
    Program& p = program();
    for (auto _ : state)
        p.price();
}

void BlindsPricing_ClientLibrary(benchmark::State& state) {
    bench::timeReplayOf(state, dm->db, program().data.database().path(), [] { program().price(); });
}

void settings(benchmark::internal::Benchmark* b) {
    bench::repeatedRuns(b, benchmark::kMicrosecond);
}

BENCHMARK(BlindsPricing_Ours)->Apply(settings);
BENCHMARK(BlindsPricing_ClientLibrary)->Apply(settings);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runWithRatios(argc, argv, [] { program(); },
                                {.pairs = {{"BlindsPricing", 1.50, 20}}, .goal = 2.00});
}
