// What opening and saving a large order costs in the order window over the client library: an
// order of 50 items, each with 129 component lines and its 116 form-detail slots. Our side is the
// window itself: the order opened for edit as the journal opens it (the caption looked up, the
// window built, the header, items, lines with their catalogue texts, slots and the stamp of what
// was read, the grid filled, the window shown in the MDI area), and the window's own save of it
// (the currency and user looked up, the stored order locked and found as the window read it, the
// header and every row rewritten). The client library's side is the leanest way its own prepared
// statements do the same work: the same rows read with plain fetches into the same document; for
// the save the same lookups and lock, the rows read again and compared with those read when the
// order was opened, and the same rows written. Texts converted to and from Windows-1251 on both
// sides. On one fixture database through the embedded engine.
//
// Run in Release: orvenix_orders_bench [--benchmark_filter=...]. The last lines give our time as
// a multiple of the client library's.
#include "orders/NewOrderRules.h"
#include "orders/OrderDocument.h"
#include "orders/OrderStore.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderWindows.h"
#include "platform/win/CodePage.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"
#include "tests/bench/BenchSupport.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QMdiArea>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace bench;
using namespace orders;

namespace {

constexpr int itemCount = 50;
constexpr int linesPerItem = orders::MaxCalcLines - 1;
constexpr int slotsPerItem = orders::MaxFormDetails - 1;
constexpr int loadedId = 880002;     // opened in every round
constexpr int savedId = 880001;      // opened once in the window, saved in every round
constexpr int plainSavedId = 880003; // read once through the client library, saved in every round

const QString ItemText = QStringLiteral("Ролета захисна, 1200x1400, ПД-45, білий");

struct Kit {
    QString code;
    int color;
};

// An item's row: two pieces at a price of its own, the order's margin and a discount of 5 %.
OrderGridRow itemRow(int number) {
    const double price = 5460 + 12.5 * number;
    const double withMargin = shownMoney(price * 1.1);
    const double beforeDiscount = shownMoney(2 * withMargin);
    const auto money = [](double value) { return fixedText(value, 2); };
    const QString cells[] = {QString::number(number),
                             ItemText,
                             QStringLiteral("2,000"),
                             QStringLiteral("шт."),
                             money(price),
                             money(withMargin),
                             money(beforeDiscount),
                             QStringLiteral("5,00"),
                             QStringLiteral("47,35"),
                             money(shownMoney(beforeDiscount * 0.95))};
    OrderGridRow row;
    for (int column = 0; column < GridColumnCount; ++column)
        row[column] = cells[column];
    return row;
}

// The fixture database with the data module on it, the MDI area the order windows open in, and
// the order both sides open and save.
class BenchOrder {
public:
    static std::unique_ptr<BenchOrder>& slot() {
        static std::unique_ptr<BenchOrder> order;
        return order;
    }
    static BenchOrder& instance() {
        if (!slot())
            slot().reset(new BenchOrder);
        return *slot();
    }
    ~BenchOrder() { setMdiArea(nullptr); }

    QByteArray path() const { return QFile::encodeName(m_data->database().path()); }
    win::DialogRecorder& dialogs() { return m_environment->dialogs(); }
    // The header as the window shows and saves it.
    const OrderHeaderToSave& header(int id) {
        m_header.id = id;
        return m_header;
    }
    // The stored order opened for edit, as the journal opens it.
    TfrmNewOrder* open(int orderId) { return createNewOrderWindow(QStringLiteral("edit"), orderId); }
    // Closes the window without a question (there is nothing to save).
    static void close(TfrmNewOrder* window) {
        delete window->parentWidget();
        QCoreApplication::processEvents();
    }

private:
    BenchOrder() {
        m_environment = std::make_unique<TestEnvironment>();
        m_data = std::make_unique<DataModuleFixture>();
        setCurrentUser(QStringLiteral("admin"));
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(1400, 900);
        m_area->show();
        setMdiArea(m_area.get());
        std::vector<Kit> kits;
        dm->q1.SQL.Add(QStringLiteral("select first 40 kCode, kColor from kits where kIsGroup = 0"));
        for (dm->q1.Open(); !dm->q1.Eof(); dm->q1.Next())
            kits.push_back({dm->q1.Fields(0).AsString(), int(dm->q1.Fields(1).AsInteger())});
        for (int number = 1; number <= itemCount; ++number) {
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
            m_document.appendItem(itemRow(number), buffers);
        }
        m_header.clientId = 2;
        m_header.date = QDate(2025, 6, 3);
        m_header.margin = 10;
        m_header.discount = 5;
        m_header.install = 2;
        m_header.detail = QStringLiteral("Замовлення для вимірювання");
        m_header.currencyId = 980;
        m_header.userId = GetUserId(currentUser());
        m_header.cost = shownMoney(orderTotals(m_document.rows(), {10, 5, 2, 0}).total);
        for (int id : {loadedId, savedId, plainSavedId})
            saveOrder(header(id), m_document, true);
    }

    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<DataModuleFixture> m_data;
    std::unique_ptr<QMdiArea> m_area;
    OrderDocument m_document;
    OrderHeaderToSave m_header;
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

QString textAt(const RawStatement& statement, int index) {
    if (statement.isNull(index))
        return QString();
    short length = 0;
    const char* text = statement.text(index, &length);
    return win::fromCp1251(QByteArray(text, length));
}

void OrderLoad_Ours(benchmark::State& state) {
    BenchOrder& order = BenchOrder::instance();
    for (auto _ : state) {
        TfrmNewOrder* window = order.open(loadedId);
        if (!window) {
            state.SkipWithError("the order did not open");
            break;
        }
        untimed(state, [&] { BenchOrder::close(window); });
    }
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

// The order's item rows as the window reads them, each table by its own statement.
const char* const DetailsSql =
    "select odItemNumber, odItemName, odQuantity, odItemPrice, odItemDiscount, odER,"
    " odItemCost, odItemGroup, odItemMarginPrice, odItemFullCost from orderDetail"
    " where odOrder = ? order by odItemNumber";
const char* const LinesSql =
    "select orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQunt,"
    " orCalcQuantity, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup,"
    " orCalcCalc, orCalcCalcPW, orCalcCalcBPW from orderCalc where orCalcOrder = ?"
    " order by orCalcID";
const char* const SlotsSql = "select fdItemNumber, fdNumber, fdValue from formDetail where fdOrder = ?";
const char* const HeaderValuesSql = "orClient, orCost, orDate, orMargin, orDiscount, orInstall, orInstallSum,"
                                    " orDetail, orCurrency, orUser";

QDate dateOf(ISC_DATE date) {
    std::tm time{};
    isc_decode_sql_date(&date, &time);
    return QDate(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday);
}

// What the window reads of a stored order, through statements of the client library.
class PlainLoader {
public:
    explicit PlainLoader(RawConnection& connection)
        : m_caption(&connection.db, &connection.tr,
                    "select o.orId, o.orDate, c.cName from orders o left join clients c on c.cId = o.orClient"
                    " where o.orId = ?"),
          m_baseCurrency(&connection.db, &connection.tr,
                         "select optValue from options where optName = 'Base currency'"),
          m_currencies(&connection.db, &connection.tr, "select crcId, crcShortName from currency"),
          m_header(&connection.db, &connection.tr,
                   (std::string("select ") + HeaderValuesSql +
                    ", o.orIDImport, o.orDateImport, o.orDateInWork, o.orDateToStorage, o.orAuthor, c.cName,"
                    " u.usName, a.cName, (select first 1 f.fCid from firms f),"
                    " (select first 1 f.fName from firms f) from orders o"
                    " left join clients c on c.cId = o.orClient left join users u on u.usID = o.orUser"
                    " left join clients a on a.cId = o.orAuthor where o.orId = ?")
                       .c_str()),
          m_details(&connection.db, &connection.tr, DetailsSql),
          m_lines(&connection.db, &connection.tr, LinesSql),
          m_kits(&connection.db, &connection.tr, kitTextsSql().c_str()),
          m_slots(&connection.db, &connection.tr, SlotsSql) {}

    // The order's document, and its header values as a save writes them back.
    void load(int orderId, OrderDocument& document, OrderHeaderToSave& header) {
        m_caption.setInt(0, orderId);
        m_caption.execute();
        m_caption.fetch();
        benchmark::DoNotOptimize(textAt(m_caption, 2));
        m_caption.closeCursor();
        m_header.setInt(0, orderId);
        m_header.execute();
        m_header.fetch();
        header.id = orderId;
        header.clientId = m_header.intAt(0);
        header.cost = m_header.doubleAt(1);
        header.date = dateOf(m_header.dateAt(2));
        header.margin = m_header.doubleAt(3);
        header.discount = m_header.doubleAt(4);
        header.install = m_header.doubleAt(5);
        header.installSum = m_header.doubleAt(6);
        header.detail = win::fromCp1251(m_header.blobAt(7));
        header.currencyId = m_header.intAt(8);
        header.userId = m_header.intAt(9);
        for (int text = 15; text < 18; ++text)
            benchmark::DoNotOptimize(textAt(m_header, text));
        m_header.closeCursor();
        for (RawStatement* list : {&m_baseCurrency, &m_currencies}) {
            list->execute();
            while (list->fetch())
                benchmark::DoNotOptimize(textAt(*list, list->columnCount() - 1));
            list->closeCursor();
        }
        struct Loaded {
            OrderGridRow row;
            ItemBuffers buffers;
        };
        std::map<int, Loaded> items;
        m_details.setInt(0, orderId);
        m_details.execute();
        while (m_details.fetch()) {
            StoredItem item;
            item.number = m_details.intAt(0);
            item.name = textAt(m_details, 1);
            item.quantity = m_details.doubleAt(2);
            item.price = m_details.doubleAt(3);
            item.discount = m_details.doubleAt(4);
            item.rate = m_details.doubleAt(5);
            item.cost = m_details.doubleAt(6);
            if (!m_details.isNull(8))
                item.priceWithMargin = m_details.doubleAt(8);
            if (!m_details.isNull(9))
                item.sumBeforeDiscount = m_details.doubleAt(9);
            items[item.number].row = loadedItemRow(item, 10);
        }
        m_details.closeCursor();

        std::vector<std::pair<ItemBuffers*, TOrderCalcLine>> read;
        std::set<std::pair<QString, int>> keys;
        m_lines.setInt(0, orderId);
        m_lines.execute();
        while (m_lines.fetch()) {
            const auto item = items.find(m_lines.intAt(0));
            if (item == items.end())
                continue;
            TOrderCalcLine line;
            line.number = m_lines.intAt(1);
            line.code = textAt(m_lines, 2);
            line.colorId = m_lines.intAt(3);
            line.qunt = m_lines.doubleAt(4);
            line.quantity = int(std::lround(m_lines.doubleAt(5)));
            line.price = m_lines.doubleAt(6);
            line.waste = m_lines.doubleAt(7);
            line.margin = m_lines.doubleAt(8);
            line.weight = m_lines.doubleAt(9);
            line.group = m_lines.intAt(10);
            line.calc = m_lines.intAt(11);
            line.calcPW = m_lines.intAt(12);
            line.calcBPW = m_lines.intAt(13);
            keys.emplace(withoutTrailingBlanks(line.code), line.colorId);
            read.emplace_back(&item->second.buffers, std::move(line));
        }
        m_lines.closeCursor();

        struct Texts {
            QString kitName, codeAl, unitName;
        };
        std::map<std::pair<QString, int>, Texts> known;
        for (auto next = keys.begin(); next != keys.end();) {
            for (int i = 0; i < KitPairsPerStatement; ++i) {
                if (next == keys.end()) {
                    m_kits.setNull(2 * i);
                    m_kits.setNull(2 * i + 1);
                    continue;
                }
                m_kits.setText(2 * i, win::toCp1251(next->first));
                m_kits.setInt(2 * i + 1, next->second);
                ++next;
            }
            m_kits.execute();
            while (m_kits.fetch())
                known.emplace(std::pair(withoutTrailingBlanks(textAt(m_kits, 0)), m_kits.intAt(1)),
                              Texts{textAt(m_kits, 2), textAt(m_kits, 3), textAt(m_kits, 4)});
            m_kits.closeCursor();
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

        m_slots.setInt(0, orderId);
        m_slots.execute();
        while (m_slots.fetch()) {
            const auto item = items.find(m_slots.intAt(0));
            if (item != items.end() && !m_slots.isNull(2))
                item->second.buffers.setFormDetail(m_slots.intAt(1), textAt(m_slots, 2));
        }
        m_slots.closeCursor();

        document.clear();
        int number = 0;
        for (auto& [stored, item] : items) {
            item.row[colNumber] = QString::number(++number);
            document.appendItem(item.row, item.buffers);
        }
    }

private:
    RawStatement m_caption, m_baseCurrency, m_currencies, m_header, m_details, m_lines, m_kits, m_slots;
};

void OrderLoad_ClientLibrary(benchmark::State& state) {
    BenchOrder::instance();
    RawConnection connection(BenchOrder::instance().path());
    PlainLoader loader(connection);
    for (auto _ : state) {
        OrderDocument document;
        OrderHeaderToSave header;
        loader.load(loadedId, document, header);
        benchmark::DoNotOptimize(document.itemCount());
        connection.commit();
    }
}

void OrderSave_Ours(benchmark::State& state) {
    BenchOrder& order = BenchOrder::instance();
    TfrmNewOrder* window = order.open(savedId);
    if (!window) {
        state.SkipWithError("the order did not open");
        return;
    }
    for (auto _ : state) {
        order.dialogs().answer(win::mbYes); // "Зберегти замовлення?"
        if (!window->closeQuery()) {
            state.SkipWithError("the window did not save the order");
            break;
        }
    }
    BenchOrder::close(window);
}

// The sorted hashes of the rows a statement returns: what the save compares with what was read
// when the order was opened, in whatever order the rows come.
std::vector<size_t> rowHashes(RawStatement& statement, int orderId) {
    std::vector<size_t> hashes;
    statement.setInt(0, orderId);
    statement.execute();
    while (statement.fetch())
        hashes.push_back(statement.rowHash());
    statement.closeCursor();
    std::sort(hashes.begin(), hashes.end());
    return hashes;
}

// The window's save through statements of the client library: the order read once as the window
// reads it, then at each save the lookups the window makes, the stored order locked and found as
// it was read, and what was read written back as the order storage writes it on the embedded
// engine: the header and the items in place, the lines and slots anew.
class PlainSaver {
public:
    explicit PlainSaver(RawConnection& connection)
        : m_connection(connection), m_loader(connection),
          m_currency(&connection.db, &connection.tr, "select crcId from currency where crcShortName = ?"),
          m_user(&connection.db, &connection.tr, "select usId from users where usName = ?"),
          m_lock(&connection.db, &connection.tr,
                 (std::string("select ") + HeaderValuesSql +
                  ", orState, orAuthor, (select first 1 f.fCid from firms f),"
                  " (select first 1 f.fName from firms f) from orders where orId = ? with lock")
                     .c_str()),
          m_details(&connection.db, &connection.tr, DetailsSql),
          m_lines(&connection.db, &connection.tr, LinesSql),
          m_slots(&connection.db, &connection.tr, SlotsSql),
          m_header(
              &connection.db, &connection.tr,
              "update orders set orClient = ?, orCost = ?, orDate = ?, orMargin = ?, orDiscount = ?,"
              " orInstall = ?, orInstallSum = ?, orDetail = ?, orCurrency = ?, orUser = ? where orId = ?"),
          m_removeSlots(&connection.db, &connection.tr, "delete from formDetail where fdOrder = ?"),
          m_removeLines(&connection.db, &connection.tr, "delete from orderCalc where orCalcOrder = ?"),
          m_removeItems(&connection.db, &connection.tr,
                        "delete from orderDetail where odOrder = ? and odItemNumber not between 1 and ?"),
          m_products(&connection.db, &connection.tr, "select prId from products where prName = ?"),
          m_detail(
              &connection.db, &connection.tr,
              "update or insert into orderDetail (odOrder, odItemNumber, odItemGroup, odItemName,"
              " odQuantity, odItemPrice, odItemDiscount, odER, odItemCost, odItemMarginPrice,"
              " odItemFullCost) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) matching (odOrder, odItemNumber)"),
          m_line(&connection.db, &connection.tr,
                 "insert into orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName,"
                 " orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin,"
                 " orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)"
                 " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          m_slot(&connection.db, &connection.tr,
                 "insert into formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) values (?, ?, ?, ?)") {}

    // The order as the window opens it, and what the save must find stored again.
    void read(int orderId) {
        m_loader.load(orderId, m_document, m_order);
        m_read = stored(orderId);
        m_connection.commit();
    }

    // Throws std::runtime_error when the stored order is no longer as it was read.
    void save() {
        const OrderHeaderToSave& header = m_order;
        m_currency.setText(0, "UAH");
        m_user.setText(0, win::toCp1251(currentUser()));
        for (RawStatement* lookup : {&m_currency, &m_user}) {
            lookup->execute();
            lookup->fetch();
            benchmark::DoNotOptimize(lookup->intAt(0));
            lookup->closeCursor();
        }
        if (stored(header.id) != m_read)
            throw std::runtime_error("the stored order is not as it was read");

        m_header.setInt(0, header.clientId);
        m_header.setDouble(1, header.cost);
        m_header.setDate(2, header.date);
        m_header.setDouble(3, header.margin);
        m_header.setDouble(4, header.discount);
        m_header.setDouble(5, header.install);
        m_header.setDouble(6, header.installSum);
        m_header.setBlobId(7, textBlob(m_connection, win::toCp1251(header.detail)));
        m_header.setInt(8, header.currencyId);
        m_header.setInt(9, header.userId);
        m_header.setInt(10, header.id);
        m_header.execute();
        for (RawStatement* remove : {&m_removeSlots, &m_removeLines, &m_removeItems}) {
            remove->setInt(0, header.id);
            if (remove == &m_removeItems)
                remove->setInt(1, m_document.itemCount());
            remove->execute();
        }

        // The product of every item's name, looked up once a name.
        QHash<QString, int> productIds;
        for (int number = 1; number <= m_document.itemCount(); ++number) {
            const QString name = withoutTrailingBlanks(productNameOfItem(m_document.row(number)[colName]));
            if (productIds.contains(name))
                continue;
            m_products.setText(0, win::toCp1251(name));
            m_products.execute();
            productIds.insert(name, m_products.fetch() ? m_products.intAt(0) : 0);
            m_products.closeCursor();
        }
        for (int number = 1; number <= m_document.itemCount(); ++number) {
            const OrderGridRow& row = m_document.row(number);
            m_detail.setInt(0, header.id);
            m_detail.setInt(1, number);
            m_detail.setInt(2, productIds.value(withoutTrailingBlanks(productNameOfItem(row[colName]))));
            m_detail.setText(3, win::toCp1251(row[colName]));
            m_detail.setDouble(4, headerNumber(row[colQuantity]));
            m_detail.setDouble(5, headerNumber(row[colPrice]));
            m_detail.setDouble(6, headerNumber(row[colDiscount]));
            m_detail.setDouble(7, headerNumber(row[colRate]));
            m_detail.setDouble(8, headerNumber(row[colSum]));
            m_detail.setDouble(9, headerNumber(row[colPriceWithMargin]));
            m_detail.setDouble(10, headerNumber(row[colSumBeforeDiscount]));
            m_detail.execute();
        }
        for (int number = 1; number <= m_document.itemCount(); ++number) {
            const ItemBuffers& buffers = m_document.buffers(number);
            for (int place = 1; place < orders::MaxCalcLines && !buffers.line(place).code.isEmpty();
                 ++place) {
                const TOrderCalcLine& each = buffers.line(place);
                m_line.setInt(0, header.id);
                m_line.setInt(1, number);
                m_line.setInt(2, place);
                m_line.setText(3, win::toCp1251(each.code));
                m_line.setInt(4, each.colorId);
                m_line.setDouble(5, each.quantity);
                m_line.setDouble(6, each.qunt);
                m_line.setDouble(7, each.price);
                m_line.setDouble(8, each.waste);
                m_line.setDouble(9, each.margin);
                m_line.setDouble(10, each.weight);
                m_line.setInt(11, each.group);
                m_line.setInt(12, each.calc);
                m_line.setInt(13, each.calcPW);
                m_line.setInt(14, each.calcBPW);
                m_line.execute();
            }
            for (int place = 1; place < orders::MaxFormDetails; ++place) {
                m_slot.setInt(0, header.id);
                m_slot.setInt(1, number);
                m_slot.setInt(2, place);
                m_slot.setText(3, win::toCp1251(buffers.formDetail(place)));
                m_slot.execute();
            }
        }
        m_connection.commit();
    }

private:
    // The order's row locked, then the hashes of its header values (the note's text by its bytes)
    // and of every item, line and slot row.
    std::vector<std::vector<size_t>> stored(int orderId) {
        constexpr int Note = 7; // orDetail, a blob
        m_lock.setInt(0, orderId);
        m_lock.execute();
        if (!m_lock.fetch())
            throw std::runtime_error("the order is not stored");
        const QByteArray note = m_lock.blobAt(Note);
        const std::vector<size_t> header{m_lock.rowHash(Note),
                                         qHashBits(note.constData(), size_t(note.size()))};
        m_lock.closeCursor();
        return {header, rowHashes(m_details, orderId), rowHashes(m_lines, orderId),
                rowHashes(m_slots, orderId)};
    }

    RawConnection& m_connection;
    PlainLoader m_loader;
    RawStatement m_currency, m_user, m_lock, m_details, m_lines, m_slots, m_header, m_removeSlots,
        m_removeLines, m_removeItems, m_products, m_detail, m_line, m_slot;
    OrderDocument m_document;
    OrderHeaderToSave m_order;
    std::vector<std::vector<size_t>> m_read;
};

void OrderSave_ClientLibrary(benchmark::State& state) {
    BenchOrder& order = BenchOrder::instance();
    RawConnection connection(order.path());
    PlainSaver saver(connection);
    saver.read(plainSavedId);
    for (auto _ : state)
        saver.save();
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status =
        bench::runWithRatios(argc, argv, [] { BenchOrder::instance(); },
                             {.pairs = {{"OrderSave", 1.25, 2}, {"OrderLoad", 1.25, 2}}, .nameWidth = 11});
    BenchOrder::slot().reset(); // its windows go before the application object
    return status;
}
