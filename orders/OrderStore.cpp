#include "orders/OrderStore.h"

#include "orders/OrderDocument.h"
#include "orders/OrderLoad.h"
#include "orders/RowBlocks.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "shell/KeyListLookups.h"
#include "shell/RecordSave.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QHash>
#include <initializer_list>

namespace orders {

namespace {

// A statement set once on its query and run row after row: its parameters are looked up once and
// only their values change between executions, so the prepared statement is reused as it is.
class Statement {
public:
    Statement(TIBQuery& query, const QString& sql, std::initializer_list<const char*> names)
        : m_query(query) {
        m_query.SQL.Clear();
        m_query.SQL.Add(sql);
        for (const char* name : names)
            m_params.push_back(&m_query.ParamByName(QString::fromLatin1(name)));
    }
    TParam& operator[](size_t index) { return *m_params.at(index); }
    void exec() { m_query.ExecSQL(); }
    TIBQuery& query() { return m_query; }

private:
    TIBQuery& m_query;
    std::vector<TParam*> m_params;
};

// A grid cell as a number; a cell that is not one fails the save like a database error.
double cellNumber(const OrderGridRow& row, int column) {
    double value = 0;
    if (!win::tryParseFloat(row[column], value))
        throw EDatabaseError(
            QStringLiteral("Item %1: \"%2\" is not a number").arg(row[colNumber], row[column]));
    return value;
}

// One row of each item table as the save writes it.
struct DetailRow {
    int orderId, number, productId;
    const OrderGridRow& row;
    const ItemBuffers& buffers;
};
struct LineRow {
    int orderId, item;
    const TOrderCalcLine& line;
};
struct SlotRow {
    int orderId, item, place;
    const QString& text;
};

// Many rows to a statement on a server, one row to a statement on the embedded engine.
bool batched() {
    return connectsToServer(dm->db.DatabaseName);
}

// A stored column and where the row's value comes from.
template <typename Row> struct StoredColumn {
    BlockColumn column;
    QVariant (*value)(const Row&);
};

constexpr auto Integer = ColumnType::Integer;
constexpr auto Double = ColumnType::Double;
constexpr auto Text = ColumnType::Text;

const StoredColumn<DetailRow> DetailColumns[] = {
    {{QStringLiteral("odOrder"), Integer}, [](const DetailRow& r) -> QVariant { return r.orderId; }},
    {{QStringLiteral("odItemNumber"), Integer}, [](const DetailRow& r) -> QVariant { return r.number; }},
    {{QStringLiteral("odItemGroup"), Integer}, [](const DetailRow& r) -> QVariant { return r.productId; }},
    {{QStringLiteral("odItemName"), Text, 500},
     [](const DetailRow& r) -> QVariant { return r.row[colName]; }},
    {{QStringLiteral("odQuantity"), Double},
     [](const DetailRow& r) -> QVariant { return cellNumber(r.row, colQuantity); }},
    {{QStringLiteral("odItemPrice"), Double},
     [](const DetailRow& r) -> QVariant { return cellNumber(r.row, colPrice); }},
    {{QStringLiteral("odItemDiscount"), Double},
     [](const DetailRow& r) -> QVariant { return cellNumber(r.row, colDiscount); }},
    {{QStringLiteral("odER"), Double},
     [](const DetailRow& r) -> QVariant { return cellNumber(r.row, colRate); }},
    {{QStringLiteral("odItemCost"), Double},
     [](const DetailRow& r) -> QVariant { return cellNumber(r.row, colSum); }},
    {{QStringLiteral("odItemMarginPrice"), Double},
     [](const DetailRow& r) -> QVariant { return cellNumber(r.row, colPriceWithMargin); }},
    {{QStringLiteral("odItemFullCost"), Double},
     [](const DetailRow& r) -> QVariant { return cellNumber(r.row, colSumBeforeDiscount); }},
};

const StoredColumn<LineRow> LineColumns[] = {
    {{QStringLiteral("orCalcOrder"), Integer}, [](const LineRow& r) -> QVariant { return r.orderId; }},
    {{QStringLiteral("orCalcItemNumber"), Integer}, [](const LineRow& r) -> QVariant { return r.item; }},
    {{QStringLiteral("orCalcNumber"), Integer}, [](const LineRow& r) -> QVariant { return r.line.number; }},
    {{QStringLiteral("orCalcName"), Text, 50}, [](const LineRow& r) -> QVariant { return r.line.code; }},
    {{QStringLiteral("orCalcColor"), Integer}, [](const LineRow& r) -> QVariant { return r.line.colorId; }},
    {{QStringLiteral("orCalcQuantity"), Double},
     [](const LineRow& r) -> QVariant { return double(r.line.quantity); }},
    {{QStringLiteral("orCalcQunt"), Double}, [](const LineRow& r) -> QVariant { return r.line.qunt; }},
    {{QStringLiteral("orCalcPrice"), Double}, [](const LineRow& r) -> QVariant { return r.line.price; }},
    {{QStringLiteral("orCalcWaste"), Double}, [](const LineRow& r) -> QVariant { return r.line.waste; }},
    {{QStringLiteral("orCalcMargin"), Double}, [](const LineRow& r) -> QVariant { return r.line.margin; }},
    {{QStringLiteral("orCalcWeight"), Double}, [](const LineRow& r) -> QVariant { return r.line.weight; }},
    {{QStringLiteral("orCalcGroup"), Integer}, [](const LineRow& r) -> QVariant { return r.line.group; }},
    {{QStringLiteral("orCalcCalc"), Integer}, [](const LineRow& r) -> QVariant { return r.line.calc; }},
    {{QStringLiteral("orCalcCalcPW"), Integer}, [](const LineRow& r) -> QVariant { return r.line.calcPW; }},
    {{QStringLiteral("orCalcCalcBPW"), Integer}, [](const LineRow& r) -> QVariant { return r.line.calcBPW; }},
};

const StoredColumn<SlotRow> SlotColumns[] = {
    {{QStringLiteral("fdOrder"), Integer}, [](const SlotRow& r) -> QVariant { return r.orderId; }},
    {{QStringLiteral("fdItemNumber"), Integer}, [](const SlotRow& r) -> QVariant { return r.item; }},
    {{QStringLiteral("fdNumber"), Integer}, [](const SlotRow& r) -> QVariant { return r.place; }},
    {{QStringLiteral("fdValue"), Text, 500}, [](const SlotRow& r) -> QVariant { return r.text; }},
};

// The rows of one item table, written in blocks: plain inserts for a new order, inserts that
// update a stored row with the same key for an edit.
template <typename Row> class TableWriter {
public:
    template <size_t N>
    TableWriter(TIBQuery& query, const QString& table, const StoredColumn<Row> (&columns)[N], bool upsert,
                const QStringList& key)
        : m_columns(std::begin(columns), std::end(columns)),
          m_blocks(query, batched(), table, blockColumns(m_columns), upsert ? key : QStringList()) {}
    void add(const Row& row) {
        std::vector<QVariant> values;
        values.reserve(m_columns.size());
        for (const StoredColumn<Row>& column : m_columns)
            values.push_back(column.value(row));
        m_blocks.add(std::move(values));
    }
    void flush() { m_blocks.flush(); }

private:
    static std::vector<BlockColumn> blockColumns(const std::vector<StoredColumn<Row>>& columns) {
        std::vector<BlockColumn> result;
        for (const StoredColumn<Row>& column : columns)
            result.push_back(column.column);
        return result;
    }
    std::vector<StoredColumn<Row>> m_columns;
    RowBlocks m_blocks;
};

// The product ids of the items' names (GetProductId), read in one statement for the products the
// order's items name: a lookup of each item would cost a round trip each on a server, and the whole
// products table grows with the catalogue.
class ProductIds {
public:
    explicit ProductIds(const OrderDocument& items) {
        QList<QVariant> names;
        for (int number = 1; number <= items.itemCount(); ++number)
            names << productNameOf(items.row(number)[colName]);
        selectByKeys(dm->q1, QStringLiteral("select prName, prId from products where prName in (%1)"), names,
                     [this](const TIBQuery& product) {
                         const QString name = comparedText(product.Fields(0).AsString()).toString();
                         if (!m_ids.contains(name)) // the first of a name, as a lookup finds it
                             m_ids.insert(name, int(product.Fields(1).AsInteger()));
                     });
    }
    int of(const QString& itemName) const {
        return m_ids.value(comparedText(productNameOf(itemName)).toString(), 0);
    }

private:
    QHash<QString, int> m_ids;
};

// The three item tables.
struct ItemWriters {
    TableWriter<DetailRow> detail;
    TableWriter<LineRow> line;
    TableWriter<SlotRow> slot;
    ProductIds productIds;

    ItemWriters(bool upsert, const OrderDocument& items)
        : detail(dm->q2, QStringLiteral("orderDetail"), DetailColumns, upsert,
                 {QStringLiteral("odOrder"), QStringLiteral("odItemNumber")}),
          // Lines and slots are inserted anew: an edit removes the order's lines and slots first (see
          // updateHeaderAndRemoveStoredItems). No index holds a line's item and place, so a write
          // matching them would read every line of the order for each line; and a plain insert
          // fits more rows to a block.
          line(dm->q3, QStringLiteral("orderCalc"), LineColumns, false, {}),
          slot(dm->q4, QStringLiteral("formDetail"), SlotColumns, false, {}), productIds(items) {}

    // Adds item `number` of the order with its lines and all its slots.
    void add(int orderId, int number, const OrderGridRow& row, const ItemBuffers& buffers) {
        detail.add({orderId, number, productIds.of(row[colName]), row, buffers});
        for (const TOrderCalcLine& each : storedLines(buffers))
            line.add({orderId, number, each});
        for (int place = 1; place < MaxFormDetails; ++place)
            slot.add({orderId, number, place, buffers.formDetail(place)});
    }
    void flush() {
        detail.flush();
        line.flush();
        slot.flush();
    }
};

void bindHeader(Statement& statement, const OrderHeaderToSave& header) {
    TIBQuery& query = statement.query();
    query.ParamByName(QStringLiteral("id")).AsInteger(header.id);
    query.ParamByName(QStringLiteral("client")).AsInteger(header.clientId);
    query.ParamByName(QStringLiteral("cost")).AsFloat(header.cost);
    query.ParamByName(QStringLiteral("date")).AsDate(header.date);
    query.ParamByName(QStringLiteral("margin")).AsFloat(header.margin);
    query.ParamByName(QStringLiteral("discount")).AsFloat(header.discount);
    query.ParamByName(QStringLiteral("install")).AsFloat(header.install);
    query.ParamByName(QStringLiteral("installSum")).AsFloat(header.installSum);
    query.ParamByName(QStringLiteral("detail")).AsString(header.detail);
    query.ParamByName(QStringLiteral("currency")).AsInteger(header.currencyId);
    query.ParamByName(QStringLiteral("user")).AsInteger(header.userId);
}

void insertOrder(const OrderHeaderToSave& header, const OrderDocument& items) {
    Statement order(dm->q1,
                    QStringLiteral("insert into orders (orId, orClient, orCost, orState, orDate, orMargin,"
                                   " orDiscount, orInstall, orInstallSum, orDetail, orExport, orIDImport,"
                                   " orDateImport, orAuthor, orCurrency, orUser) values (:id, :client, :cost,"
                                   " :state, :date, :margin, :discount, :install, :installSum, :detail,"
                                   " :export, :idImport, :dateImport, :author, :currency, :user)"),
                    {});
    bindHeader(order, header);
    TIBQuery& query = order.query();
    query.ParamByName(QStringLiteral("state")).AsInteger(1);
    query.ParamByName(QStringLiteral("export")).AsInteger(0);
    query.ParamByName(QStringLiteral("idImport")).Clear();
    query.ParamByName(QStringLiteral("dateImport")).Clear();
    query.ParamByName(QStringLiteral("author")).AsInteger(GetFirmId());
    order.exec();

    ItemWriters writers(false, items);
    for (int number = 1; number <= items.itemCount(); ++number)
        writers.add(header.id, number, items.row(number), items.buffers(number));
    writers.flush();
}

// The edit's header, and before its rows are written the order's lines and slots and its items
// beyond `count` items, in one statement. The body names the block's variables quoted, so
// that only the declared ones are parameters.
void updateHeaderAndRemoveStoredItems(const OrderHeaderToSave& header, int count) {
    Statement update(
        dm->q1,
        QStringLiteral(
            "execute block (id integer = :id, client integer = :client, cost double precision = :cost,"
            " orderDate date = :date, margin double precision = :margin,"
            " discount double precision = :discount, install double precision = :install,"
            " installSum double precision = :installSum, detail blob sub_type text = :detail,"
            " currency integer = :currency, userId integer = :user, itemCount integer = :count)"
            " as begin"
            " update orders set orClient = :\"CLIENT\", orCost = :\"COST\", orDate = :\"ORDERDATE\","
            " orMargin = :\"MARGIN\", orDiscount = :\"DISCOUNT\", orInstall = :\"INSTALL\","
            " orInstallSum = :\"INSTALLSUM\", orDetail = :\"DETAIL\", orCurrency = :\"CURRENCY\","
            " orUser = :\"USERID\" where orId = :\"ID\";"
            " delete from formDetail where fdOrder = :\"ID\";"
            " delete from orderCalc where orCalcOrder = :\"ID\";"
            " delete from orderDetail where odOrder = :\"ID\""
            " and odItemNumber not between 1 and :\"ITEMCOUNT\"; end"),
        {});
    bindHeader(update, header);
    update.query().ParamByName(QStringLiteral("count")).AsInteger(count);
    update.exec();
}

// itemsWritten: whether the document's items replaced the stored ones.
SaveOutcome updateOrder(const OrderHeaderToSave& header, const OrderDocument& items, bool& itemsWritten) {
    std::optional<LockedOrder> stored = lockOrderForSave(header.id);
    if (!stored)
        return SaveOutcome::NotStored;
    // Another installation's order keeps what that installation stored, header and items alike:
    // a header rewritten here would no longer agree with its items.
    if (!stored->madeHere)
        return SaveOutcome::OtherInstallation;
    if (!isEditableState(stored->state, stored->supplierInstallation))
        return SaveOutcome::NotEditable;
    if (header.loaded) {
        stored->addItemsStamp(header.id);
        if (*header.loaded != stored->stamp)
            return SaveOutcome::Changed;
    }

    updateHeaderAndRemoveStoredItems(header, items.itemCount());

    ItemWriters writers(true, items);
    for (int number = 1; number <= items.itemCount(); ++number)
        writers.add(header.id, number, items.row(number), items.buffers(number));
    writers.flush();
    itemsWritten = true;
    return SaveOutcome::Saved;
}

} // namespace

std::vector<TOrderCalcLine> storedLines(const ItemBuffers& buffers) {
    std::vector<TOrderCalcLine> lines;
    for (int place = 1; place < MaxCalcLines; ++place) {
        const TOrderCalcLine& line = buffers.line(place);
        if (line.code.isEmpty())
            break;
        lines.push_back(line);
        lines.back().number = place;
    }
    return lines;
}

bool isEditableState(int state, bool supplier) {
    return state >= 1 && state <= (supplier ? 3 : 2);
}

int userRightId(const QString& userName) {
    TIBQuery& query = dm->q1;
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("select usRights from users where usName = :name"));
    query.ParamByName(QStringLiteral("name")).AsString(userName);
    query.Open();
    return query.Eof() ? 0 : int(query.Fields(0).AsInteger());
}

SaveOutcome saveOrder(const OrderHeaderToSave& header, OrderDocument& items, bool asNew,
                      RecordStamp* storedStamp) {
    SaveOutcome outcome = SaveOutcome::Saved;
    bool itemsWritten = asNew;
    const bool saved = runCommitted([&] {
        outcome = asNew ? (insertOrder(header, items), SaveOutcome::Saved)
                        : updateOrder(header, items, itemsWritten);
        if (outcome == SaveOutcome::Saved && storedStamp != nullptr)
            *storedStamp = readOrderStamp(header.id);
        return outcome == SaveOutcome::Saved; // otherwise a lock at most, no write
    });
    if (saved && itemsWritten)
        items.markItemsStored();
    return outcome;
}

} // namespace orders
