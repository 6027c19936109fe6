#include "orders/OrderStore.h"

#include "orders/OrderDocument.h"
#include "orders/OrderLoad.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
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

const QString DetailColumns = QStringLiteral("odOrder, odItemNumber, odItemGroup, odItemName, odQuantity,"
                                             " odItemPrice, odItemDiscount, odER, odItemCost,"
                                             " odItemMarginPrice, odItemFullCost");
const QString DetailValues = QStringLiteral(":orderId, :number, :group, :name, :quantity, :price, :discount,"
                                            " :er, :cost, :marginPrice, :fullCost");
const QString LineColumns = QStringLiteral("orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName,"
                                           " orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice,"
                                           " orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup,"
                                           " orCalcCalc, orCalcCalcPW, orCalcCalcBPW");
const QString LineValues = QStringLiteral(":orderId, :itemID, :number, :name, :color, :quantity, :qunt,"
                                          " :price, :waste, :margin, :weight, :group, :calc, :calcPW,"
                                          " :calcBPW");
const QString SlotColumns = QStringLiteral("fdOrder, fdItemNumber, fdNumber, fdValue");
const QString SlotValues = QStringLiteral(":orderId, :numberID, :number, :value");

// The three item statements: plain inserts for a new order, inserts that update a stored row with
// the same key for an edit.
struct ItemWriters {
    Statement detail;
    Statement line;
    Statement slot;

    static QString text(bool upsert, const QString& table, const QString& columns, const QString& values,
                        const QString& key) {
        if (!upsert)
            return QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns, values);
        return QStringLiteral("update or insert into %1 (%2) values (%3) matching (%4)")
            .arg(table, columns, values, key);
    }

    explicit ItemWriters(bool upsert)
        : detail(dm->q2,
                 text(upsert, QStringLiteral("orderDetail"), DetailColumns, DetailValues,
                      QStringLiteral("odOrder, odItemNumber")),
                 {"orderId", "number", "group", "name", "quantity", "price", "discount", "er", "cost",
                  "marginPrice", "fullCost"}),
          line(dm->q3,
               text(upsert, QStringLiteral("orderCalc"), LineColumns, LineValues,
                    QStringLiteral("orCalcOrder, orCalcItemNumber, orCalcNumber")),
               {"orderId", "itemID", "number", "name", "color", "quantity", "qunt", "price", "waste",
                "margin", "weight", "group", "calc", "calcPW", "calcBPW"}),
          slot(dm->q4,
               text(upsert, QStringLiteral("formDetail"), SlotColumns, SlotValues,
                    QStringLiteral("fdOrder, fdItemNumber, fdNumber")),
               {"orderId", "numberID", "number", "value"}) {}

    // Writes item `number` of the order with its lines and all its slots; returns its line count.
    int write(int orderId, int number, const OrderGridRow& row, const ItemBuffers& buffers,
              QHash<QString, int>& productIds) {
        const QString& name = row[colName];
        auto product = productIds.constFind(name);
        if (product == productIds.cend())
            product = productIds.insert(name, GetProductId(name));
        detail[0].AsInteger(orderId);
        detail[1].AsInteger(number);
        detail[2].AsInteger(*product);
        detail[3].AsString(name);
        detail[4].AsFloat(cellNumber(row, colQuantity));
        detail[5].AsFloat(cellNumber(row, colPrice));
        detail[6].AsFloat(cellNumber(row, colDiscount));
        detail[7].AsFloat(cellNumber(row, colRate));
        detail[8].AsFloat(cellNumber(row, colSum));
        detail[9].AsFloat(cellNumber(row, colPriceWithMargin));
        detail[10].AsFloat(cellNumber(row, colSumBeforeDiscount));
        detail.exec();

        const std::vector<TOrderCalcLine> lines = storedLines(buffers);
        line[0].AsInteger(orderId);
        line[1].AsInteger(number);
        for (const TOrderCalcLine& each : lines) {
            line[2].AsInteger(each.number);
            line[3].AsString(each.code);
            line[4].AsInteger(each.colorId);
            line[5].AsFloat(each.quantity);
            line[6].AsFloat(each.qunt);
            line[7].AsFloat(each.price);
            line[8].AsFloat(each.waste);
            line[9].AsFloat(each.margin);
            line[10].AsFloat(each.weight);
            line[11].AsInteger(each.group);
            line[12].AsInteger(each.calc);
            line[13].AsInteger(each.calcPW);
            line[14].AsInteger(each.calcBPW);
            line.exec();
        }

        slot[0].AsInteger(orderId);
        slot[1].AsInteger(number);
        for (int place = 1; place < MaxFormDetails; ++place) {
            slot[2].AsInteger(place);
            slot[3].AsString(buffers.formDetail(place));
            slot.exec();
        }
        return int(lines.size());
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

    ItemWriters writers(false);
    QHash<QString, int> productIds;
    for (int number = 1; number <= items.itemCount(); ++number)
        writers.write(header.id, number, items.row(number), items.buffers(number), productIds);
}

// Everything stored for the order beyond `count` items, or beyond `count` lines of one item.
void deleteBeyond(int orderId, int count) {
    struct Table {
        const char *table, *order, *item;
    };
    for (const Table& t :
         {Table{"orderDetail", "odOrder", "odItemNumber"}, Table{"formDetail", "fdOrder", "fdItemNumber"},
          Table{"orderCalc", "orCalcOrder", "orCalcItemNumber"}}) {
        Statement remove(dm->q1,
                         QStringLiteral("delete from %1 where %2 = :orderId and %3 not between 1 and :count")
                             .arg(QLatin1String(t.table), QLatin1String(t.order), QLatin1String(t.item)),
                         {"orderId", "count"});
        remove[0].AsInteger(orderId);
        remove[1].AsInteger(count);
        remove.exec();
    }
}

void deleteLinesBeyond(Statement& remove, int orderId, int item, int count) {
    remove[0].AsInteger(orderId);
    remove[1].AsInteger(item);
    remove[2].AsInteger(count);
    remove.exec();
}

// itemsWritten: whether the document's items replaced the stored ones.
SaveOutcome updateOrder(const OrderHeaderToSave& header, const OrderDocument& items, bool& itemsWritten) {
    // The row is locked until the commit, so nobody moves the order on while it is written.
    Statement stored(
        dm->q1, QStringLiteral("select orState, orAuthor from orders where orId = :id with lock"), {"id"});
    stored[0].AsInteger(header.id);
    stored.query().Open();
    if (stored.query().Eof())
        return SaveOutcome::NotStored;
    const int state = int(stored.query().Fields(0).AsInteger());
    const TField& author = stored.query().Fields(1);
    // Another installation's order keeps what that installation stored, header and items alike:
    // a header rewritten here would no longer agree with its items.
    if (author.IsNull() || author.AsInteger() != GetFirmId())
        return SaveOutcome::OtherInstallation;
    if (!isEditableState(state, IsSupplierFirm()))
        return SaveOutcome::NotEditable;
    if (header.loaded && *header.loaded != readOrderStamp(header.id))
        return SaveOutcome::Changed;

    Statement order(dm->q1,
                    QStringLiteral("update orders set orClient = :client, orCost = :cost, orDate = :date,"
                                   " orMargin = :margin, orDiscount = :discount, orInstall = :install,"
                                   " orInstallSum = :installSum, orDetail = :detail, orCurrency = :currency,"
                                   " orUser = :user where orId = :id"),
                    {});
    bindHeader(order, header);
    order.exec();

    ItemWriters writers(true);
    QHash<QString, int> productIds;
    Statement removeLines(
        dm->q1,
        QStringLiteral("delete from orderCalc where orCalcOrder = :orderId and"
                       " orCalcItemNumber = :itemID and orCalcNumber not between 1 and :count"),
        {"orderId", "itemID", "count"});
    for (int number = 1; number <= items.itemCount(); ++number) {
        const int lines =
            writers.write(header.id, number, items.row(number), items.buffers(number), productIds);
        deleteLinesBeyond(removeLines, header.id, number, lines);
    }
    deleteBeyond(header.id, items.itemCount());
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

SaveOutcome saveOrder(const OrderHeaderToSave& header, OrderDocument& items, bool asNew) {
    SaveOutcome outcome = SaveOutcome::Saved;
    bool itemsWritten = asNew;
    const bool saved = runCommitted([&] {
        outcome = asNew ? (insertOrder(header, items), SaveOutcome::Saved)
                        : updateOrder(header, items, itemsWritten);
        return outcome == SaveOutcome::Saved; // otherwise a lock at most, no write
    });
    if (saved && itemsWritten)
        items.markItemsStored();
    return outcome;
}

} // namespace orders
