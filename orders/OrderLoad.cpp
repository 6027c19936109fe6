/*
 * Reads stored orders back for the order window and fingerprints them for saving. Opening goes
 * through loadOrderHeader and then loadOrderItems, which reads item rows, component lines,
 * catalogue texts and form-detail slots and hands finished items to the OrderDocument. Both can
 * feed one RecordStamp; lockOrderForSave with addItemsStamp, and readOrderStamp, go over the same
 * columns in the same sequence, so the stamps can be compared to find a change made meanwhile. The
 * queries are shared members of dm, so one result must be used up before the next statement on the
 * same query.
 */
#include "orders/OrderLoad.h"

#include "orders/OrderDocument.h"
#include "platform/win/Formats.h"
#include "shell/KeyListLookups.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <algorithm>
#include <cmath>

#include <map>
#include <set>

namespace orders {

namespace {

TIBQuery& run(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    return query;
}

} // namespace

QMap<QString, QString> readOptions() {
    TIBQuery& query = run(dm->q1, QStringLiteral("SELECT * FROM options"));
    query.Open();
    QMap<QString, QString> options;
    for (; !query.Eof(); query.Next())
        options.insert(query.FieldByName(QStringLiteral("optName")).AsString(),
                       query.FieldByName(QStringLiteral("optValue")).AsString());
    return options;
}

std::vector<CurrencyEntry> readCurrencies() {
    TIBQuery& query = run(dm->qCurrency, QStringLiteral("select crcId, crcShortName from currency"));
    query.Open();
    std::vector<CurrencyEntry> currencies;
    for (; !query.Eof(); query.Next())
        currencies.push_back({int(query.FieldByName(QStringLiteral("crcId")).AsInteger()),
                              query.FieldByName(QStringLiteral("crcShortName")).AsString()});
    return currencies;
}

// GEN_ID moves the generator on by one and returns the new value; RDB$DATABASE serves as a table
// with exactly one row. Generators stand outside transactions, so a number drawn for an order that
// is then given up is not handed out again and leaves a gap.
int drawOrderNumber() {
    TIBQuery& query =
        run(dm->q1, QStringLiteral("SELECT GEN_ID(ORDERS_ORID_GEN, 1) AS orId FROM RDB$DATABASE"));
    query.Open();
    return int(query.FieldByName(QStringLiteral("orId")).AsInteger());
}

// The supplier's default is looked up by the client name kept in the registry, a dealer's is the
// client with number 1. Without such a row the result is none, and the caller has to cope without
// a preset client.
std::optional<ClientChoice> defaultClient(bool supplier) {
    TIBQuery& query = dm->qClients;
    if (supplier) {
        const QString name = ReadRegString(GeneralKey, QStringLiteral("NewOrderDefaultClient"));
        run(query, QStringLiteral("select cId, cName from clients where cName = :name"));
        query.ParamByName(QStringLiteral("name")).AsString(name);
    } else {
        run(query, QStringLiteral("select cId, cName from clients where cId = :id"));
        query.ParamByName(QStringLiteral("id")).AsInteger(1);
    }
    query.Open();
    if (query.Eof())
        return std::nullopt;
    return ClientChoice{int(query.FieldByName(QStringLiteral("cId")).AsInteger()),
                        query.FieldByName(QStringLiteral("cName")).AsString()};
}

namespace {

// This installation's firm beside an order's row: its code and name as firmCode and firmName.
const QString FirmColumns = QStringLiteral("(select first 1 f.fCid from firms f) as firmCode,"
                                           " (select first 1 f.fName from firms f) as firmName");

// IsSupplierFirm() of the firm read with the header.
bool supplierFirm(const TIBQuery& header) {
    return header.FieldByName(QStringLiteral("firmCode")).AsString() == SupplierFirmCode &&
           header.FieldByName(QStringLiteral("firmName")).AsString() == SupplierFirmName;
}

// Whether this installation's firm made the order of the row (its orAuthor beside FirmColumns).
bool madeHere(const TIBQuery& row) {
    const TField& author = row.FieldByName(QStringLiteral("orAuthor"));
    const TField& firmCode = row.FieldByName(QStringLiteral("firmCode"));
    // Without a row in firms the subselect gives null, taken as 0, so an order with orAuthor 0
    // then counts as made here. A null author matches no firm.
    const qint64 firmId = firmCode.IsNull() ? 0 : firmCode.AsInteger();
    return !author.IsNull() && author.AsInteger() == firmId;
}

QString authorText(const TIBQuery& header) {
    QString author;
    if (!header.FieldByName(QStringLiteral("orUser")).IsNull())
        author = QStringLiteral("Автор: ") + header.FieldByName(QStringLiteral("usName")).AsString();
    // On the supplier's installation a dealer's order names the dealer instead of the user. A
    // dealer's own orders carry the dealer's firm code, which is no client of its own table.
    const QString authorCode = header.FieldByName(QStringLiteral("orAuthor")).AsString();
    if (authorCode != SupplierFirmCode && supplierFirm(header))
        author = QStringLiteral("Автор: ") + header.FieldByName(QStringLiteral("authorName")).AsString();
    return author;
}

} // namespace

// The header values an edit may overwrite, in the order the stamp takes them.
const QString HeaderStampColumns = QStringLiteral("orClient, orCost, orDate, orMargin, orDiscount, orInstall,"
                                                  " orInstallSum, orDetail, orCurrency, orUser");
// Must equal the number of names in HeaderStampColumns. It limits the hash to the leading columns
// of a wider select; were a column added above without raising it, a change to the last one would
// go unnoticed.
constexpr int HeaderStampColumnCount = 10;

// Left joins keep an order readable when its client, user or dealer is gone from the tables; none
// is returned only when the order itself is missing. A stamp passed here goes on to loadOrderItems
// afterwards, header first and rows after, as in readOrderStamp.
std::optional<StoredOrderHeader> loadOrderHeader(int orderId, RecordStamp* stamp) {
    // The stamped values first; the client, the user, the dealer who made it and this
    // installation's firm come with the row.
    TIBQuery& query = run(
        dm->qOrders, QStringLiteral("select ") + HeaderStampColumns +
                         QStringLiteral(", o.*, c.cName, u.usName, a.cName as authorName, ") + FirmColumns +
                         QStringLiteral(" from orders o"
                                        " left join clients c on c.cId = o.orClient"
                                        " left join users u on u.usID = o.orUser"
                                        " left join clients a on a.cId = o.orAuthor"
                                        " where o.orId = :id"));
    query.ParamByName(QStringLiteral("id")).AsString(QString::number(orderId));
    if (stamp != nullptr)
        query.OpenHashingRows(HeaderStampColumnCount);
    else
        query.Open();
    if (query.Eof())
        return std::nullopt;
    StoredOrderHeader header;
    header.id = int(query.FieldByName(QStringLiteral("orId")).AsInteger());
    header.date = query.FieldByName(QStringLiteral("orDate")).AsDate();
    header.client = {int(query.FieldByName(QStringLiteral("orClient")).AsInteger()),
                     query.FieldByName(QStringLiteral("cName")).AsString()};
    header.currencyId = int(query.FieldByName(QStringLiteral("orCurrency")).AsInteger());
    header.margin = query.FieldByName(QStringLiteral("orMargin")).AsFloat();
    header.discount = query.FieldByName(QStringLiteral("orDiscount")).AsFloat();
    header.install = query.FieldByName(QStringLiteral("orInstall")).AsFloat();
    header.installSum = query.FieldByName(QStringLiteral("orInstallSum")).AsFloat();
    if (const TField& cost = query.FieldByName(QStringLiteral("orCost")); !cost.IsNull())
        header.cost = cost.AsFloat();
    header.detail = query.FieldByName(QStringLiteral("orDetail")).AsString();
    header.idImport = query.FieldByName(QStringLiteral("orIDImport")).AsString();
    header.dateImport = query.FieldByName(QStringLiteral("orDateImport")).AsDateTime();
    header.dateInWork = query.FieldByName(QStringLiteral("orDateInWork")).AsDateTime();
    header.dateToStorage = query.FieldByName(QStringLiteral("orDateToStorage")).AsDateTime();
    header.author = authorText(query);
    header.madeHere = madeHere(query);
    header.supplierInstallation = supplierFirm(query);
    if (stamp != nullptr)
        stamp->add(query);
    return header;
}

std::optional<QString> storedOrderCaption(int orderId) {
    TIBQuery& query = run(dm->qOrders, QStringLiteral("select o.orId, o.orDate, c.cName from orders o"
                                                      " left join clients c on c.cId = o.orClient"
                                                      " where o.orId = :id"));
    query.ParamByName(QStringLiteral("id")).AsInteger(orderId);
    query.Open();
    if (query.Eof())
        return std::nullopt;
    StoredOrderHeader header;
    header.id = int(query.Fields(0).AsInteger());
    header.date = query.Fields(1).AsDate();
    header.client.name = query.Fields(2).AsString();
    return storedOrderCaption(header);
}

QString storedOrderCaption(const StoredOrderHeader& header) {
    return QStringLiteral("Замовлення № ") + QString::number(header.id) + QStringLiteral(" від ") +
           win::formatDate(header.date) + QLatin1Char(' ') + header.client.name;
}

namespace {

// A local static exists from its first use on, so addStoredLineTexts works even when called while
// other static objects are still being set up.
std::vector<StoredLineTexts>& storedLineTexts() {
    static std::vector<StoredLineTexts> restorers;
    return restorers;
}

} // namespace

// Registered functions stay for the life of the program, and loadOrderItems calls them for each
// item in the order they were added. An item loaded before a registration is not revisited.
void addStoredLineTexts(StoredLineTexts restore) {
    storedLineTexts().push_back(std::move(restore));
}

namespace {

struct KitTexts {
    QString kitName, codeAl, unitName;
};
using KitKey = std::pair<QString, int>; // code, colour

// The engine compares texts as if padded with blanks, so a code matches its kit however many
// blanks either ends with: both are looked up without them.
KitKey kitKey(QString code, int color) {
    while (code.endsWith(QLatin1Char(' ')))
        code.chop(1);
    return {std::move(code), color};
}

// The catalogue texts of components by code and colour: for each the first matching kit, none
// when gone. A statement asks for a fixed number of pairs (those it has no component for NULL,
// which match nothing), so that its text is prepared once.
std::map<KitKey, KitTexts> readKitTexts(const std::set<KitKey>& keys) {
    // With 250 components three statements run, holding 100, 100 and 50 real pairs, the last one
    // filled up with NULLs; an empty set runs none.
    constexpr int PairsPerStatement = 100;
    // Built once and kept. Both markers in a pair take the same number, since arg replaces each
    // occurrence of %1, giving :code0 with :color0 up to :code99 with :color99.
    static const QString sql = [] {
        QStringList pairs;
        for (int i = 0; i < PairsPerStatement; ++i)
            pairs << QStringLiteral("(k.kCode = :code%1 and k.kColor = :color%1)").arg(i);
        return QStringLiteral("select k.kCode, k.kColor, k.kName, k.kCodeAl, u.unitName from kits k"
                              " join units u on k.kUnit = u.unitID where ") +
               pairs.join(QStringLiteral(" or "));
    }();
    std::map<KitKey, KitTexts> texts;
    for (auto next = keys.begin(); next != keys.end();) {
        TIBQuery& query = run(dm->qKits, sql);
        for (int i = 0; i < PairsPerStatement; ++i) {
            TParam& code = query.ParamByName(QStringLiteral("code%1").arg(i));
            TParam& color = query.ParamByName(QStringLiteral("color%1").arg(i));
            if (next == keys.end()) {
                code.Clear();
                color.Clear();
                continue;
            }
            code.AsString(next->first);
            color.AsInteger(next->second);
            ++next;
        }
        query.Open();
        for (; !query.Eof(); query.Next())
            texts.emplace(
                kitKey(query.Fields(0).AsString(), int(query.Fields(1).AsInteger())),
                KitTexts{query.Fields(2).AsString(), query.Fields(3).AsString(), query.Fields(4).AsString()});
    }
    return texts;
}

} // namespace

namespace {

// loadOrderItems reads these columns by position, 0 to 9, so a column added or moved here means
// changing that loop too. The order by also keeps the stamp of unchanged rows the same.
const QString ItemDetailsSql =
    QStringLiteral("select odItemNumber, odItemName, odQuantity, odItemPrice,"
                   " odItemDiscount, odER, odItemCost, odItemGroup, odItemMarginPrice,"
                   " odItemFullCost from orderDetail"
                   " where odOrder = :id order by odItemNumber");
const QString ItemLinesSql =
    QStringLiteral("select orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor, orCalcQunt,"
                   " orCalcQuantity, orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight,"
                   " orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW from orderCalc"
                   " where orCalcOrder = :id order by orCalcID");
// All slots of the order in one text, as "item slot length value" for each, a blank between, in
// item and slot order (so that the stamp of the same slots stays the same); a slot without a
// value has the length -1 and an empty text.
const QString ItemSlotsTextSql = QStringLiteral(
    "select list(fdItemNumber || ' ' || fdNumber || ' ' || coalesce(char_length(fdValue), -1) || ' '"
    " || coalesce(fdValue, ''), ' ')"
    " from (select fdItemNumber, fdNumber, fdValue from formDetail where fdOrder = :id"
    " order by fdItemNumber, fdNumber)");
const QString ItemSlotRowsSql =
    QStringLiteral("select fdItemNumber, fdNumber, fdValue from formDetail where fdOrder = :id");

// How the order window reads all slots of an order, and a save reads them again for the stamp: on
// a server as ItemSlotsTextSql's text (some hundred slots an item would otherwise come in many
// fetches, each a round trip); the embedded engine hands rows over for nothing, and building the
// text would cost more than reading them.
bool loadsSlotsAsText() {
    // Decides both which statement loadedSlotsSql returns and how loadSlots decodes the result, so
    // the two must go on asking this same function.
    return connectsToServer(dm->db.DatabaseName);
}

const QString& loadedSlotsSql() {
    return loadsSlotsAsText() ? ItemSlotsTextSql : ItemSlotRowsSql;
}

} // namespace

// Walks the text of ItemSlotsTextSql record by record. Each value is cut out by its length, so it
// may contain blanks itself. In "1 3 5 white 1 4 -1 " the first record gives item 1, slot 3 and
// "white" from position 6; reading goes on at 12, where the length -1 makes slot 4 null. An empty
// value has the length 0 and so stays distinct from null.
std::vector<StoredSlot> storedSlotsOf(const QString& text) {
    std::vector<StoredSlot> slots;
    qsizetype at = 0;
    const auto number = [&](int& value) {
        const qsizetype end = text.indexOf(QLatin1Char(' '), at);
        if (end < 0)
            return false;
        bool ok = false;
        value = QStringView(text).sliced(at, end - at).toInt(&ok);
        at = end + 1;
        return ok;
    };
    while (at < text.size()) {
        StoredSlot slot;
        int length = 0;
        // The order of the calls matters, since each one moves at forward. A record that does not
        // parse, or whose length runs past the end, stops the reading, and the slots before it are
        // kept.
        if (!number(slot.item) || !number(slot.slot) || !number(length) || length < -1 ||
            at + length > text.size())
            break;
        slot.null = length < 0;
        slot.value = text.mid(at, std::max(length, 0));
        // One more for the blank between records; after the last record this lands past the end
        // and stops the loop.
        at += slot.value.size() + 1;
        slots.push_back(std::move(slot));
    }
    return slots;
}

namespace {

// Each call runs on dm's q1, so the returned rows must be read before the next call. Calls with a
// stamp have a fixed sequence: item rows, lines, slots.
TIBQuery& openItemRows(const QString& sql, int orderId, RecordStamp* stamp) {
    TIBQuery& query = run(dm->q1, sql);
    query.ParamByName(QStringLiteral("id")).AsInteger(orderId);
    if (stamp != nullptr) {
        query.OpenHashingRows();
        stamp->add(query);
    } else {
        query.Open();
    }
    return query;
}

std::vector<StoredSlot> loadSlots(int orderId, RecordStamp* stamp) {
    TIBQuery& query = openItemRows(loadedSlotsSql(), orderId, stamp);
    // An aggregate without grouping returns one row even for an order with no slots, so Fields(0)
    // is read without testing for the end.
    if (loadsSlotsAsText())
        return storedSlotsOf(query.Fields(0).AsString());
    std::vector<StoredSlot> slots;
    slots.reserve(size_t(query.RecordCount()));
    for (; !query.Eof(); query.Next()) {
        const TField& value = query.Fields(2);
        // The null flag travels beside the text because loadOrderItems skips null slots but stores
        // empty ones.
        slots.push_back({int(query.Fields(0).AsInteger()), int(query.Fields(1).AsInteger()), value.AsString(),
                         value.IsNull()});
    }
    return slots;
}

} // namespace

std::vector<StoredSlot> readStoredSlots(int orderId) {
    return storedSlotsOf(openItemRows(ItemSlotsTextSql, orderId, nullptr).Fields(0).AsString());
}

// Takes no lock: LockedOrder serves here only to hold the stamp and to reach addItemsStamp.
RecordStamp readOrderStamp(int orderId) {
    // The stamped header values as loadOrderHeader and the save's lock read them, then the rows.
    LockedOrder order;
    order.stamp = readRecordStamp(dm->q1,
                                  QStringLiteral("select ") + HeaderStampColumns +
                                      QStringLiteral(" from orders where orId = :id"),
                                  orderId);
    order.addItemsStamp(orderId);
    return order.stamp;
}

// Opening is enough, as the rows are wanted for their hash and not decoded. The three statements
// must stay those of loadOrderItems and in its order, or an unchanged order would look changed.
// Catalogue texts are left out because they are not stored with the order.
void LockedOrder::addItemsStamp(int orderId) {
    for (const QString& sql : {ItemDetailsSql, ItemLinesSql, loadedSlotsSql()})
        openItemRows(sql, orderId, &stamp);
}

// The lock holds the row until the transaction ends, so nobody else can alter the header between
// comparing stamps and saving. The stamp returned covers the header alone; addItemsStamp adds the
// rows. None means the order no longer exists.
std::optional<LockedOrder> lockOrderForSave(int orderId) {
    // The stamped values first, as loadOrderHeader reads them.
    TIBQuery& query =
        run(dm->q1, QStringLiteral("select ") + HeaderStampColumns + QStringLiteral(", orState, orAuthor, ") +
                        FirmColumns + QStringLiteral(" from orders where orId = :id with lock"));
    query.ParamByName(QStringLiteral("id")).AsInteger(orderId);
    query.OpenHashingRows(HeaderStampColumnCount);
    if (query.Eof())
        return std::nullopt;
    LockedOrder order;
    order.state = int(query.FieldByName(QStringLiteral("orState")).AsInteger());
    order.madeHere = madeHere(query);
    order.supplierInstallation = supplierFirm(query);
    order.stamp.add(query);
    return order;
}

// Gathers the order in a map by stored item number and touches the document only at the end, so a
// failure while reading leaves the document as it was. Item rows come first because they create
// the entries that lines and slots are attached to.
void loadOrderItems(int orderId, const OrderHeaderValues& shown, OrderDocument& document, RecordStamp* stamp,
                    std::optional<double> storedTotal, std::vector<OrderGridRow>* storedRows) {
    struct Loaded {
        OrderGridRow row;
        OrderGridRow asRead; // before any row moved to the stored total
        ItemBuffers buffers;
    };
    std::map<int, Loaded> items; // by stored item number

    // Columns by position: the loops below read some twelve thousand rows of a large order.
    TIBQuery& details = openItemRows(ItemDetailsSql, orderId, stamp);
    std::vector<StoredItem> storedItems; // in item-number order, as the grid shows them
    for (; !details.Eof(); details.Next()) {
        StoredItem item;
        item.number = int(details.Fields(0).AsInteger());
        item.name = details.Fields(1).AsString();
        item.quantity = details.Fields(2).AsFloat();
        item.price = details.Fields(3).AsFloat();
        item.discount = details.Fields(4).AsFloat();
        item.rate = details.Fields(5).AsFloat();
        item.cost = details.Fields(6).AsFloat();
        for (auto [field, cell] : {std::pair{8, &item.priceWithMargin}, {9, &item.sumBeforeDiscount}}) {
            if (!details.Fields(field).IsNull())
                *cell = details.Fields(field).AsFloat();
        }
        // A second row with the same item number is dropped, which keeps storedItems and the map
        // at one entry per number.
        if (items.emplace(item.number, Loaded{}).second)
            storedItems.push_back(std::move(item));
    }
    const std::vector<OrderGridRow> rows = loadedOrderRows(storedItems, shown, storedTotal);
    // The second set is worked out only when the caller wants it and a stored total could have
    // moved a row; otherwise it is a copy of rows.
    const std::vector<OrderGridRow> asRead =
        storedRows && storedTotal ? loadedOrderRows(storedItems, shown, std::nullopt) : rows;
    for (size_t index = 0; index < storedItems.size(); ++index) {
        Loaded& item = items[storedItems[index].number];
        item.row = rows[index];
        item.asRead = asRead[index];
    }

    TIBQuery& lines = openItemRows(ItemLinesSql, orderId, stamp);
    // The pointers into the map stay good because std::map does not move its elements and none is
    // added or removed from here on.
    std::vector<std::pair<ItemBuffers*, TOrderCalcLine>> read;
    std::set<KitKey> kits;
    for (; !lines.Eof(); lines.Next()) {
        const auto item = items.find(int(lines.Fields(0).AsInteger()));
        if (item == items.end())
            continue;
        TOrderCalcLine line;
        line.number = int(lines.Fields(1).AsInteger());
        line.code = lines.Fields(2).AsString();
        line.colorId = int(lines.Fields(3).AsInteger());
        line.qunt = lines.Fields(4).AsFloat();
        // The count is read as a floating number; rounding turns 2.9999 into 3, where a plain cast
        // would give 2.
        line.quantity = int(std::lround(lines.Fields(5).AsFloat()));
        line.price = lines.Fields(6).AsFloat();
        line.waste = lines.Fields(7).AsFloat();
        line.margin = lines.Fields(8).AsFloat();
        line.weight = lines.Fields(9).AsFloat();
        line.group = int(lines.Fields(10).AsInteger());
        line.calc = int(lines.Fields(11).AsInteger());
        line.calcPW = int(lines.Fields(12).AsInteger());
        line.calcBPW = int(lines.Fields(13).AsInteger());
        // Copies the code, so it has to come before the line is moved away below. The set holds
        // each pair once, however many lines use it.
        kits.emplace(line.code, line.colorId);
        read.emplace_back(&item->second.buffers, std::move(line));
    }
    const std::map<KitKey, KitTexts> texts = readKitTexts(kits);
    for (auto& [buffers, line] : read) {
        const auto known = texts.find(kitKey(line.code, line.colorId));
        if (known != texts.end()) {
            line.kitName = known->second.kitName;
            line.codeAl = known->second.codeAl;
            line.unitName = known->second.unitName;
        }
        const int place = line.number;
        // setLine cuts the texts to capacity, which is why they are filled in first. A stored
        // place outside 1 to 129 is refused and its line left out; of two lines with the same
        // place the later one stays.
        buffers->setLine(place, std::move(line));
    }

    for (const StoredSlot& slot : loadSlots(orderId, stamp)) {
        const auto item = items.find(slot.item);
        if (item != items.end() && !slot.null)
            item->second.buffers.setFormDetail(slot.slot, slot.value);
    }

    // Runs once lines and slots are both in the buffers, so a restorer sees the item complete.
    for (auto& [stored, item] : items) {
        for (const StoredLineTexts& restore : storedLineTexts())
            restore(item.buffers);
    }

    // Items take consecutive rows from 1 in item-number order.
    document.clear();
    int number = 0;
    if (storedRows != nullptr)
        storedRows->clear();
    for (auto& [stored, item] : items) {
        // Stored numbers 2, 5 and 9 become rows 1, 2 and 3; the stored number still goes to
        // appendItem beside the new one.
        item.row[colNumber] = QString::number(++number);
        if (!document.appendItem(item.row, item.buffers, stored))
            break;
        // Only items the document accepted get here, and the first refusal ends the loop, so
        // storedRows matches the loaded items one for one.
        if (storedRows != nullptr) {
            item.asRead[colNumber] = item.row[colNumber];
            storedRows->push_back(item.asRead);
        }
    }
}

} // namespace orders

namespace orders {

// Sorted by newest date and, within a date, by highest erId, so the first row is the answer. With
// rates of 1 and 10 March and an order of 5 March it is the one of 1 March. None means no rate on
// or before the day.
std::optional<ProductRate> readProductRate(const QString& productName, const QDate& onDate) {
    TIBQuery& query =
        run(dm->qCurrency2, QStringLiteral("select er.erValue, c.crcShortName from exchangeRates er"
                                           " join currency c on er.erCurrency = c.crcId"
                                           " join products p on er.erProduct = p.prId"
                                           " where er.erDate <= :onDate and p.prName = :name"
                                           " order by er.erDate desc, er.erId desc"));
    query.ParamByName(QStringLiteral("onDate")).AsDate(onDate);
    query.ParamByName(QStringLiteral("name")).AsString(productName);
    query.Open();
    if (query.Eof())
        return std::nullopt;
    return ProductRate{query.FieldByName(QStringLiteral("erValue")).AsFloat(),
                       query.FieldByName(QStringLiteral("crcShortName")).AsString()};
}

// The keys of the result are names in the form comparedText gives, so a lookup has to put its name
// through the same function. A name without a product is absent, while the left join keeps a
// product that has no currency.
QHash<QString, QString> readProductCurrencies(const QStringList& productNames) {
    QList<QVariant> names;
    for (const QString& name : productNames)
        names << name;
    QHash<QString, QString> currencies;
    selectByKeys(dm->qCurrency2,
                 QStringLiteral("select p.prName, c.crcShortName from products p"
                                " left join currency c on c.crcId = p.prCurrency where p.prName in (%1)"),
                 names, [&currencies](const TIBQuery& product) {
                     // The first product of a name, as a lookup by name finds it.
                     const QString name = comparedText(product.Fields(0).AsString()).toString();
                     if (!currencies.contains(name))
                         currencies.insert(name, product.Fields(1).AsString());
                 });
    return currencies;
}

} // namespace orders
