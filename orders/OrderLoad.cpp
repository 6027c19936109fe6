#include "orders/OrderLoad.h"

#include "orders/OrderDocument.h"
#include "platform/win/Formats.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <cmath>

#include <map>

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

int drawOrderNumber() {
    TIBQuery& query =
        run(dm->q1, QStringLiteral("SELECT GEN_ID(ORDERS_ORID_GEN, 1) AS orId FROM RDB$DATABASE"));
    query.Open();
    return int(query.FieldByName(QStringLiteral("orId")).AsInteger());
}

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

QString authorText(const TIBQuery& header) {
    QString author;
    const TField& user = header.FieldByName(QStringLiteral("orUser"));
    if (!user.IsNull()) {
        TIBQuery& query = run(dm->q2, QStringLiteral("select usName from users where usID = :id"));
        query.ParamByName(QStringLiteral("id")).AsInteger(user.AsInteger());
        query.Open();
        author = QStringLiteral("Автор: ") + query.FieldByName(QStringLiteral("usName")).AsString();
    }
    // On the supplier's installation a dealer's order names the dealer instead of the user. A
    // dealer's own orders carry the dealer's firm code, which is no client of its own table.
    const QString authorCode = header.FieldByName(QStringLiteral("orAuthor")).AsString();
    if (authorCode != SupplierFirmCode && IsSupplierFirm()) {
        TIBQuery& query = run(dm->q2, QStringLiteral("select cName from clients where cId = :id"));
        bool known = false;
        qint64 id = authorCode.toLongLong(&known);
        if (!known)
            id = -1; // matches no client
        query.ParamByName(QStringLiteral("id")).AsInteger(id);
        query.Open();
        author = QStringLiteral("Автор: ") + query.FieldByName(QStringLiteral("cName")).AsString();
    }
    return author;
}

} // namespace

std::optional<StoredOrderHeader> loadOrderHeader(int orderId) {
    TIBQuery& query = run(dm->qOrders, QStringLiteral("select o.*, c.cName from orders o"
                                                      " left join clients c on c.cId = o.orClient"
                                                      " where o.orId = :id"));
    query.ParamByName(QStringLiteral("id")).AsString(QString::number(orderId));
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
    header.detail = query.FieldByName(QStringLiteral("orDetail")).AsString();
    header.idImport = query.FieldByName(QStringLiteral("orIDImport")).AsString();
    header.dateImport = query.FieldByName(QStringLiteral("orDateImport")).AsDateTime();
    header.dateInWork = query.FieldByName(QStringLiteral("orDateInWork")).AsDateTime();
    header.dateToStorage = query.FieldByName(QStringLiteral("orDateToStorage")).AsDateTime();
    const TField& authorCode = query.FieldByName(QStringLiteral("orAuthor"));
    const bool hasAuthor = !authorCode.IsNull();
    const qint64 author = hasAuthor ? authorCode.AsInteger() : 0;
    header.author = authorText(query);
    header.madeHere = hasAuthor && author == GetFirmId();
    return header;
}

QString storedOrderCaption(const StoredOrderHeader& header) {
    return QStringLiteral("Замовлення № ") + QString::number(header.id) + QStringLiteral(" від ") +
           win::formatDate(header.date) + QLatin1Char(' ') + header.client.name;
}

namespace {

std::vector<StoredLineTexts>& storedLineTexts() {
    static std::vector<StoredLineTexts> restorers;
    return restorers;
}

} // namespace

void addStoredLineTexts(StoredLineTexts restore) {
    storedLineTexts().push_back(std::move(restore));
}

namespace {

struct KitTexts {
    QString kitName, codeAl, unitName;
};

// The catalogue texts of a component by code and colour: the first matching kit, empty when gone.
// "first 1": kits has no index on its code, so the engine stops scanning at the first match
// rather than reading the whole table for rows nobody uses.
KitTexts kitTexts(const QString& code, int colorId) {
    TIBQuery& query =
        run(dm->qKits, QStringLiteral("select first 1 k.kName, k.kCodeAl, u.unitName from kits k"
                                      " join units u on k.kUnit = u.unitID"
                                      " where k.kCode = :code and k.kColor = :color"));
    query.ParamByName(QStringLiteral("code")).AsString(code);
    query.ParamByName(QStringLiteral("color")).AsInteger(colorId);
    query.Open();
    if (query.Eof())
        return {};
    return {query.FieldByName(QStringLiteral("kName")).AsString(),
            query.FieldByName(QStringLiteral("kCodeAl")).AsString(),
            query.FieldByName(QStringLiteral("unitName")).AsString()};
}

} // namespace

namespace {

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
const QString ItemSlotsSql =
    QStringLiteral("select fdItemNumber, fdNumber, fdValue from formDetail where fdOrder = :id");

TIBQuery& openItemRows(const QString& sql, int orderId, RecordStamp* stamp) {
    TIBQuery& query = run(dm->q1, sql);
    query.ParamByName(QStringLiteral("id")).AsInteger(orderId);
    query.Open();
    if (stamp != nullptr)
        stamp->add(query);
    return query;
}

} // namespace

RecordStamp readOrderHeaderStamp(int orderId) {
    return readRecordStamp(dm->q1,
                           QStringLiteral("select orClient, orCost, orDate, orMargin, orDiscount, orInstall,"
                                          " orInstallSum, orDetail, orCurrency, orUser from orders"
                                          " where orId = :id"),
                           orderId);
}

RecordStamp readOrderStamp(int orderId) {
    RecordStamp stamp = readOrderHeaderStamp(orderId);
    for (const QString& sql : {ItemDetailsSql, ItemLinesSql, ItemSlotsSql})
        openItemRows(sql, orderId, &stamp);
    return stamp;
}

void loadOrderItems(int orderId, const OrderHeaderValues& shown, OrderDocument& document,
                    RecordStamp* stamp) {
    struct Loaded {
        OrderGridRow row;
        ItemBuffers buffers;
    };
    std::map<int, Loaded> items; // by stored item number

    // Columns by position: the loops below read some twelve thousand rows of a large order.
    TIBQuery& details = openItemRows(ItemDetailsSql, orderId, stamp);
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
        items.emplace(item.number, Loaded{loadedItemRow(item, shown.margin), {}});
    }

    TIBQuery& lines = openItemRows(ItemLinesSql, orderId, stamp);
    std::map<std::pair<QString, int>, KitTexts> texts;
    for (; !lines.Eof(); lines.Next()) {
        const auto item = items.find(int(lines.Fields(0).AsInteger()));
        if (item == items.end())
            continue;
        TOrderCalcLine line;
        line.number = int(lines.Fields(1).AsInteger());
        line.code = lines.Fields(2).AsString();
        line.colorId = int(lines.Fields(3).AsInteger());
        line.qunt = lines.Fields(4).AsFloat();
        line.quantity = int(std::lround(lines.Fields(5).AsFloat()));
        line.price = lines.Fields(6).AsFloat();
        line.waste = lines.Fields(7).AsFloat();
        line.margin = lines.Fields(8).AsFloat();
        line.weight = lines.Fields(9).AsFloat();
        line.group = int(lines.Fields(10).AsInteger());
        line.calc = int(lines.Fields(11).AsInteger());
        line.calcPW = int(lines.Fields(12).AsInteger());
        line.calcBPW = int(lines.Fields(13).AsInteger());
        const auto key = std::make_pair(line.code, line.colorId);
        auto known = texts.find(key);
        if (known == texts.end())
            known = texts.emplace(key, kitTexts(line.code, line.colorId)).first;
        line.kitName = known->second.kitName;
        line.codeAl = known->second.codeAl;
        line.unitName = known->second.unitName;
        const int place = line.number;
        item->second.buffers.setLine(place, std::move(line));
    }

    TIBQuery& slots = openItemRows(ItemSlotsSql, orderId, stamp);
    for (; !slots.Eof(); slots.Next()) {
        const auto item = items.find(int(slots.Fields(0).AsInteger()));
        if (item != items.end())
            item->second.buffers.setFormDetail(int(slots.Fields(1).AsInteger()), slots.Fields(2).AsString());
    }

    for (auto& [stored, item] : items) {
        for (const StoredLineTexts& restore : storedLineTexts())
            restore(item.buffers);
    }

    // Items take consecutive rows from 1 in item-number order.
    document.clear();
    int number = 0;
    for (auto& [stored, item] : items) {
        item.row[colNumber] = QString::number(++number);
        if (!document.appendItem(item.row, item.buffers, stored))
            break;
    }
}

} // namespace orders

namespace orders {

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

} // namespace orders
