// What the order storage costs over the client library: an order of 50 items, each with 129
// component lines and its 116 form-detail slots, saved as a new order and loaded back, once through
// the order storage and loader on the data module and once through statements of the client
// library prepared once. Both sides start from and end with the same document (texts converted
// to and from Windows-1251) and ask the database the same: the save reads the product ids in one
// statement and writes every column the storage writes; the load reads the same columns, the
// component texts of a hundred codes and colours a statement and the slots as one text. On one
// fixture database through the embedded engine.
//
// Run in Release: orvenix_orders_bench [--benchmark_filter=...]. The last lines give our time as
// a multiple of the client library's.
#include "orders/NewOrderRules.h"
#include "orders/OrderDocument.h"
#include "orders/OrderLoad.h"
#include "orders/OrderStore.h"
#include "platform/win/CodePage.h"
#include "shell/dmProg.h"
#include "shell/window/auth.h"
#include "tests/bench/BenchSupport.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace bench;
using namespace orders;

namespace {

constexpr int itemCount = 50;
constexpr int linesPerItem = MaxCalcLines - 1;
constexpr int slotsPerItem = MaxFormDetails - 1;
constexpr int savedId = 880001;  // saved and removed again in every round
constexpr int loadedId = 880002; // stored once, loaded in every round

const QString ItemText = QStringLiteral("Ролета захисна, 1200x1400, ПД-45, білий");

struct Kit {
    QString code;
    int color;
};

// The fixture database with the data module on it, and the order both sides save and load.
class BenchOrder {
public:
    static BenchOrder& instance() {
        static BenchOrder order;
        return order;
    }
    QByteArray path() const { return QFile::encodeName(m_data->database().path()); }
    OrderDocument& document() { return m_document; } // a save marks its items stored
    static OrderHeaderToSave header(int id) {
        OrderHeaderToSave h;
        h.id = id;
        h.clientId = 2;
        h.cost = 12345.5;
        h.date = QDate(2025, 6, 3);
        h.margin = 10;
        h.discount = 5;
        h.install = 2;
        h.detail = QStringLiteral("Замовлення для вимірювання");
        h.currencyId = 980;
        h.userId = 1;
        return h;
    }

private:
    BenchOrder() {
        m_environment = std::make_unique<TestEnvironment>();
        m_data = std::make_unique<DataModuleFixture>();
        setCurrentUser(QStringLiteral("admin"));
        std::vector<Kit> kits;
        dm->q1.SQL.Add(QStringLiteral("select first 40 kCode, kColor from kits where kIsGroup = 0"));
        for (dm->q1.Open(); !dm->q1.Eof(); dm->q1.Next())
            kits.push_back({dm->q1.Fields(0).AsString(), int(dm->q1.Fields(1).AsInteger())});
        for (int number = 1; number <= itemCount; ++number) {
            OrderGridRow row;
            const QStringList cells{QString::number(number),    ItemText,
                                    QStringLiteral("2,000"),    QStringLiteral("шт."),
                                    QStringLiteral("5460,00"),  QStringLiteral("6006,00"),
                                    QStringLiteral("12012,00"), QStringLiteral("5,00"),
                                    QStringLiteral("47,35"),    QStringLiteral("11411,40")};
            for (int column = 0; column < GridColumnCount; ++column)
                row[column] = cells[column];
            ItemBuffers buffers;
            for (int place = 1; place <= linesPerItem; ++place) {
                const Kit& kit = kits[size_t(place) % kits.size()];
                TOrderCalcLine line;
                line.code = kit.code;
                line.colorId = kit.color;
                line.kitName = QStringLiteral("Складова");
                line.qunt = 1.25 + place % 7;
                line.quantity = place % 5 + 1;
                line.price = 12.5 + place % 11;
                line.waste = 3;
                line.margin = 25;
                line.group = place % 6;
                line.calc = place % 2;
                buffers.addLine(line);
            }
            for (int slot = 1; slot <= slotsPerItem; ++slot)
                buffers.setFormDetail(slot,
                                      slot % 3 == 0 ? QString() : QStringLiteral("Значення %1").arg(slot));
            m_document.appendItem(row, buffers);
        }
        saveOrder(header(loadedId), m_document, true);
    }

    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<DataModuleFixture> m_data;
    OrderDocument m_document;
};

// The text as the engine compares it: without its trailing blanks.
QString withoutTrailingBlanks(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// A text blob holding bytes, for a blob parameter.
ISC_QUAD textBlob(RawConnection& connection, const QByteArray& bytes) {
    ISC_STATUS_ARRAY status{};
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    isc_create_blob2(status, &connection.db, &connection.tr, &blob, &id, 0, nullptr);
    check("create blob", status);
    isc_put_segment(status, &blob, ushort(bytes.size()), bytes.constData());
    check("put segment", status);
    isc_close_blob(status, &blob);
    check("close blob", status);
    return id;
}

void removeOrder(RawConnection& connection, int orderId) {
    {
        RawStatement remove(&connection.db, &connection.tr, "delete from orders where orId = ?");
        remove.setInt(0, orderId);
        remove.execute();
    }
    connection.commit();
    // Reading the tables through collects the deleted rows here and now, so every pass saves into
    // the same state whatever the engine's background collector did meanwhile.
    for (const char* sql : {"select count(*) from orders", "select count(*) from orderDetail",
                            "select count(*) from orderCalc", "select count(*) from formDetail"}) {
        RawStatement sweep(&connection.db, &connection.tr, sql);
        sweep.execute();
        while (sweep.fetch())
            benchmark::ClobberMemory();
        sweep.closeCursor();
    }
    connection.commit();
}

void OrderSave_Ours(benchmark::State& state) {
    OrderDocument& document = BenchOrder::instance().document();
    RawConnection cleaner(BenchOrder::instance().path());
    for (auto _ : state) {
        saveOrder(BenchOrder::header(savedId), document, true);
        untimed(state, [&] { removeOrder(cleaner, savedId); });
    }
}

void OrderSave_ClientLibrary(benchmark::State& state) {
    const OrderDocument& document = BenchOrder::instance().document();
    RawConnection connection(BenchOrder::instance().path());
    RawStatement firm(&connection.db, &connection.tr, "select fCid from firms");
    RawStatement products(&connection.db, &connection.tr,
                          "select prName, prId from products where prName is not null");
    RawStatement order(&connection.db, &connection.tr,
                       "insert into orders (orId, orClient, orCost, orState, orDate, orMargin, orDiscount,"
                       " orInstall, orInstallSum, orDetail, orExport, orIDImport, orDateImport, orAuthor,"
                       " orCurrency, orUser) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    RawStatement detail(&connection.db, &connection.tr,
                        "insert into orderDetail (odOrder, odItemNumber, odItemGroup, odItemName, odQuantity,"
                        " odItemPrice, odItemDiscount, odER, odItemCost, odItemMarginPrice, odItemFullCost)"
                        " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    RawStatement line(&connection.db, &connection.tr,
                      "insert into orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName,"
                      " orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin,"
                      " orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)"
                      " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    RawStatement slot(
        &connection.db, &connection.tr,
        "insert into formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) values (?, ?, ?, ?)");
    const OrderHeaderToSave header = BenchOrder::header(savedId);
    for (auto _ : state) {
        firm.execute();
        firm.fetch();
        short length = 0;
        const char* code = firm.text(0, &length);
        const int author = QByteArray(code, length).trimmed().toInt();
        firm.closeCursor();
        order.setInt(0, header.id);
        order.setInt(1, header.clientId);
        order.setDouble(2, header.cost);
        order.setInt(3, 1);
        order.setDate(4, header.date);
        order.setDouble(5, header.margin);
        order.setDouble(6, header.discount);
        order.setDouble(7, header.install);
        order.setDouble(8, header.installSum);
        order.setBlobId(9, textBlob(connection, win::toCp1251(header.detail)));
        order.setInt(10, 0);
        order.setNull(11);
        order.setNull(12);
        order.setInt(13, author);
        order.setInt(14, header.currencyId);
        order.setInt(15, header.userId);
        order.execute();
        // Every product's id by its name without trailing blanks, the first of a name.
        QHash<QString, int> productIds;
        products.execute();
        while (products.fetch()) {
            short nameLength = 0;
            const char* name = products.text(0, &nameLength);
            const QString key = withoutTrailingBlanks(win::fromCp1251(QByteArray(name, nameLength)));
            if (!productIds.contains(key))
                productIds.insert(key, products.intAt(1));
        }
        products.closeCursor();
        for (int number = 1; number <= document.itemCount(); ++number) {
            const OrderGridRow& row = document.row(number);
            detail.setInt(0, header.id);
            detail.setInt(1, number);
            detail.setInt(2, productIds.value(withoutTrailingBlanks(productNameOfItem(row[colName])), 0));
            detail.setText(3, win::toCp1251(row[colName]));
            detail.setDouble(4, headerNumber(row[colQuantity]));
            detail.setDouble(5, headerNumber(row[colPrice]));
            detail.setDouble(6, headerNumber(row[colDiscount]));
            detail.setDouble(7, headerNumber(row[colRate]));
            detail.setDouble(8, headerNumber(row[colSum]));
            detail.setDouble(9, headerNumber(row[colPriceWithMargin]));
            detail.setDouble(10, headerNumber(row[colSumBeforeDiscount]));
            detail.execute();
            const ItemBuffers& buffers = document.buffers(number);
            for (int place = 1; place < MaxCalcLines && !buffers.line(place).code.isEmpty(); ++place) {
                const TOrderCalcLine& each = buffers.line(place);
                line.setInt(0, header.id);
                line.setInt(1, number);
                line.setInt(2, place);
                line.setText(3, win::toCp1251(each.code));
                line.setInt(4, each.colorId);
                line.setDouble(5, each.quantity);
                line.setDouble(6, each.qunt);
                line.setDouble(7, each.price);
                line.setDouble(8, each.waste);
                line.setDouble(9, each.margin);
                line.setDouble(10, each.weight);
                line.setInt(11, each.group);
                line.setInt(12, each.calc);
                line.setInt(13, each.calcPW);
                line.setInt(14, each.calcBPW);
                line.execute();
            }
            for (int place = 1; place < MaxFormDetails; ++place) {
                slot.setInt(0, header.id);
                slot.setInt(1, number);
                slot.setInt(2, place);
                slot.setText(3, win::toCp1251(buffers.formDetail(place)));
                slot.execute();
            }
        }
        connection.commit();
        untimed(state, [&] { removeOrder(connection, savedId); });
    }
}

void OrderLoad_Ours(benchmark::State& state) {
    BenchOrder::instance();
    for (auto _ : state) {
        OrderDocument document;
        loadOrderItems(loadedId, {10}, document);
        benchmark::DoNotOptimize(document.itemCount());
    }
}

QString textAt(const RawStatement& statement, int index) {
    if (statement.isNull(index))
        return QString();
    short length = 0;
    const char* text = statement.text(index, &length);
    return win::fromCp1251(QByteArray(text, length));
}

// The component texts of a hundred codes and colours a statement, those it has no component for
// NULL, as the loader reads them.
constexpr int KitPairsPerStatement = 100;

std::string kitTextsSql() {
    std::string sql = "select k.kCode, k.kColor, k.kName, k.kCodeAl, u.unitName from kits k"
                      " join units u on k.kUnit = u.unitID where ";
    for (int i = 0; i < KitPairsPerStatement; ++i)
        sql += std::string(i == 0 ? "" : " or ") + "(k.kCode = ? and k.kColor = ?)";
    return sql;
}

void OrderLoad_ClientLibrary(benchmark::State& state) {
    RawConnection connection(BenchOrder::instance().path());
    RawStatement details(&connection.db, &connection.tr,
                         "select odItemNumber, odItemName, odQuantity, odItemPrice, odItemDiscount, odER,"
                         " odItemCost, odItemGroup, odItemMarginPrice, odItemFullCost from orderDetail"
                         " where odOrder = ? order by odItemNumber");
    RawStatement lines(&connection.db, &connection.tr,
                       "select orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQunt,"
                       " orCalcQuantity, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup,"
                       " orCalcCalc, orCalcCalcPW, orCalcCalcBPW from orderCalc where orCalcOrder = ?"
                       " order by orCalcID");
    RawStatement kits(&connection.db, &connection.tr, kitTextsSql().c_str());
    RawStatement slotText(&connection.db, &connection.tr,
                          "select list(fdItemNumber || ' ' || fdNumber || ' ' ||"
                          " coalesce(char_length(fdValue), -1) || ' ' || coalesce(fdValue, ''), ' ')"
                          " from (select fdItemNumber, fdNumber, fdValue from formDetail where fdOrder = ?"
                          " order by fdItemNumber, fdNumber)");
    for (auto _ : state) {
        struct Loaded {
            OrderGridRow row;
            ItemBuffers buffers;
        };
        std::map<int, Loaded> items;
        details.setInt(0, loadedId);
        details.execute();
        while (details.fetch()) {
            StoredItem item;
            item.number = details.intAt(0);
            item.name = textAt(details, 1);
            item.quantity = details.doubleAt(2);
            item.price = details.doubleAt(3);
            item.discount = details.doubleAt(4);
            item.rate = details.doubleAt(5);
            item.cost = details.doubleAt(6);
            if (!details.isNull(8))
                item.priceWithMargin = details.doubleAt(8);
            if (!details.isNull(9))
                item.sumBeforeDiscount = details.doubleAt(9);
            items[item.number].row = loadedItemRow(item, 10);
        }
        details.closeCursor();

        std::vector<std::pair<ItemBuffers*, TOrderCalcLine>> read;
        std::set<std::pair<QString, int>> keys;
        lines.setInt(0, loadedId);
        lines.execute();
        while (lines.fetch()) {
            const auto item = items.find(lines.intAt(0));
            if (item == items.end())
                continue;
            TOrderCalcLine line;
            line.number = lines.intAt(1);
            line.code = textAt(lines, 2);
            line.colorId = lines.intAt(3);
            line.qunt = lines.doubleAt(4);
            line.quantity = int(std::lround(lines.doubleAt(5)));
            line.price = lines.doubleAt(6);
            line.waste = lines.doubleAt(7);
            line.margin = lines.doubleAt(8);
            line.weight = lines.doubleAt(9);
            line.group = lines.intAt(10);
            line.calc = lines.intAt(11);
            line.calcPW = lines.intAt(12);
            line.calcBPW = lines.intAt(13);
            keys.emplace(withoutTrailingBlanks(line.code), line.colorId);
            read.emplace_back(&item->second.buffers, std::move(line));
        }
        lines.closeCursor();

        struct Texts {
            QString kitName, codeAl, unitName;
        };
        std::map<std::pair<QString, int>, Texts> known;
        for (auto next = keys.begin(); next != keys.end();) {
            for (int i = 0; i < KitPairsPerStatement; ++i) {
                if (next == keys.end()) {
                    kits.setNull(2 * i);
                    kits.setNull(2 * i + 1);
                    continue;
                }
                kits.setText(2 * i, win::toCp1251(next->first));
                kits.setInt(2 * i + 1, next->second);
                ++next;
            }
            kits.execute();
            while (kits.fetch())
                known.emplace(std::pair(withoutTrailingBlanks(textAt(kits, 0)), kits.intAt(1)),
                              Texts{textAt(kits, 2), textAt(kits, 3), textAt(kits, 4)});
            kits.closeCursor();
        }
        for (auto& [buffers, line] : read) {
            const auto texts = known.find(std::pair(withoutTrailingBlanks(line.code), line.colorId));
            if (texts != known.end()) {
                line.kitName = texts->second.kitName;
                line.codeAl = texts->second.codeAl;
                line.unitName = texts->second.unitName;
            }
            const int place = line.number;
            buffers->setLine(place, std::move(line));
        }

        slotText.setInt(0, loadedId);
        slotText.execute();
        if (slotText.fetch() && !slotText.isNull(0)) {
            for (const StoredSlot& slot : storedSlotsOf(win::fromCp1251(slotText.blobAt(0)))) {
                const auto item = items.find(slot.item);
                if (item != items.end() && !slot.null)
                    item->second.buffers.setFormDetail(slot.slot, slot.value);
            }
        }
        slotText.closeCursor();

        OrderDocument document;
        int number = 0;
        for (auto& [stored, item] : items) {
            item.row[colNumber] = QString::number(++number);
            document.appendItem(item.row, item.buffers);
        }
        benchmark::DoNotOptimize(document.itemCount());
        connection.commit();
    }
}

void orderSettings(benchmark::internal::Benchmark* b) {
    repeatedRuns(b, benchmark::kMillisecond);
}

BENCHMARK(OrderSave_Ours)->Apply(orderSettings);
BENCHMARK(OrderSave_ClientLibrary)->Apply(orderSettings);
BENCHMARK(OrderLoad_Ours)->Apply(orderSettings);
BENCHMARK(OrderLoad_ClientLibrary)->Apply(orderSettings);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runWithRatios(argc, argv, [] { BenchOrder::instance(); },
                                {.pairs = {{"OrderSave", 1.25, 2}, {"OrderLoad", 1.25, 2}}, .nameWidth = 11});
}
