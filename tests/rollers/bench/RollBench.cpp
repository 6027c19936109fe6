// What one recompute of the roller-shutter calculator costs over the client library: the
// selection chain and OK (bill of materials, component lookups, costing, the item's row) for a
// motor-driven item with a key lock and seals, on the demo catalogue; and side by side the very
// statements that recompute ran, with the same values, through statements of the client library
// prepared once. Embedded engine, a fresh demo database per run.
//
// Run in Release: orvenix_rollers_bench [--benchmark_filter=...]. The last line gives our time as
// a multiple of the client library's.
#include "orders/OrderDocument.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/CodePage.h"
#include "platform/win/Formats.h"
#include "rollers/RollCatalogueCache.h"
#include "rollers/RollCatalogueDb.h"
#include "rollers/RollCost.h"
#include "rollers/RollSelection.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/bench/BenchSupport.h"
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
        item.slat.text = QStringLiteral("PA 45");
        item.slatColor.text = QString::fromUtf8("білий");
        item.controlType = Motor;
        updateControlState(item);
        selectLock(item, catalogue, true, item.faults);
        settle();
        item.lock.text = KeyLockYellow;
        settle();
        if (item.motor.text.isEmpty() || !requiredFilled(item))
            throw std::runtime_error("the demo catalogue gives no motor item");
    }
    void settle() {
        catalogue.startRecompute();
        selectComponents(item, catalogue, true);
    }

    // One recompute: the chain after an input change, then OK up to the hand-over.
    void recompute() {
        RollState s = item;
        catalogue.startRecompute();
        selectComponents(s, catalogue, true);
        catalogue.startRecompute();
        Confirmation confirmed = confirmItem(s, catalogue, catalogue, true, orderDate);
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

// A statement the recompute ran, with its values converted for the client library beforehand.
struct Call {
    bench::RawStatement* statement;
    struct Value {
        int type;
        QByteArray text;
        qint64 integer;
        double number;
        QDate date;
    };
    std::vector<Value> values;
};

std::vector<Call> recordedCalls(bench::RawConnection& connection,
                                std::map<QString, std::unique_ptr<bench::RawStatement>>& statements) {
    std::vector<std::pair<QString, std::vector<QVariant>>> seen;
    dm->db.statementObserver = [&seen](const QString& text, const std::vector<QVariant>& values) {
        seen.emplace_back(text, values);
    };
    program().recompute();
    dm->db.statementObserver = nullptr;

    std::vector<Call> calls;
    for (const auto& [text, values] : seen) {
        std::unique_ptr<bench::RawStatement>& statement = statements[text];
        if (!statement)
            statement = std::make_unique<bench::RawStatement>(&connection.db, &connection.tr,
                                                              win::toCp1251(text).constData());
        Call call{statement.get(), {}};
        for (int i = 0; i < statement->paramCount(); ++i) {
            const QVariant& value = values[size_t(i)];
            Call::Value converted{statement->paramType(i), {}, 0, 0, {}};
            switch (converted.type) {
            case SQL_VARYING:
            case SQL_TEXT:
                converted.text = win::toCp1251(value.toString());
                break;
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64:
                converted.integer = value.toLongLong();
                for (int scale = statement->paramScale(i); scale < 0; ++scale)
                    converted.integer *= 10;
                break;
            case SQL_DOUBLE:
            case SQL_FLOAT:
                converted.number = value.typeId() == QMetaType::QString ? win::parseFloat(value.toString())
                                                                        : value.toDouble();
                break;
            case SQL_TYPE_DATE:
                converted.date =
                    value.typeId() == QMetaType::QString ? win::parseDate(value.toString()) : value.toDate();
                break;
            default:
                throw std::runtime_error("a parameter type the benchmark does not bind");
            }
            call.values.push_back(converted);
        }
        calls.push_back(std::move(call));
    }
    return calls;
}

void RollerRecompute_Ours(benchmark::State& state) {
    Program& p = program();
    for (auto _ : state)
        p.recompute();
}

void RollerRecompute_ClientLibrary(benchmark::State& state) {
    bench::RawConnection connection(QFile::encodeName(program().data.database().path()));
    std::map<QString, std::unique_ptr<bench::RawStatement>> statements;
    const std::vector<Call> calls = recordedCalls(connection, statements);
    state.counters["statements"] = double(calls.size());
    for (auto _ : state) {
        for (const Call& call : calls) {
            bench::RawStatement& statement = *call.statement;
            for (int i = 0; i < int(call.values.size()); ++i) {
                const Call::Value& value = call.values[size_t(i)];
                switch (value.type) {
                case SQL_VARYING:
                case SQL_TEXT:
                    statement.setText(i, value.text);
                    break;
                case SQL_SHORT:
                case SQL_LONG:
                    statement.setInt(i, int(value.integer));
                    break;
                case SQL_INT64:
                    statement.setInt64(i, value.integer);
                    break;
                case SQL_DOUBLE:
                    statement.setDouble(i, value.number);
                    break;
                case SQL_FLOAT:
                    statement.setFloat(i, float(value.number));
                    break;
                default:
                    statement.setDate(i, value.date);
                    break;
                }
            }
            statement.execute();
            if (statement.returnsRows()) {
                while (statement.fetch())
                    benchmark::ClobberMemory();
                statement.closeCursor();
            }
        }
    }
}

void settings(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", bench::fastest);
}

BENCHMARK(RollerRecompute_Ours)->Apply(settings);
BENCHMARK(RollerRecompute_ClientLibrary)->Apply(settings);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    program(); // the demo database and the item are made before any figure is taken
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("RollerRecompute", "_Ours", "_ClientLibrary", "ours / client library (CPU)", 2.00);
    benchmark::Shutdown();
    return 0;
}
