/*
 * Turns orders into a workbook for accounting. An order's header row is read first, then its
 * items, and each item's slots and calculation lines are attached by item number. The batch run
 * reads the waiting orders whole, writes them as one block of cells, and only then sets their
 * export mark, so a failed write leaves them to be picked up next time. The reading functions work
 * through the query they are handed and reopen it for each statement, so no earlier result set
 * survives a call.
 */
#include "orders/AccountingExport.h"

#include "orders/OrderStore.h"
#include "orders/WorkbookSheet.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "shell/RecordSave.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QDir>
#include <QFileInfo>
#include <iostream>

namespace orders {

namespace {

constexpr int StateInWork = 4;

// headerOf reads these columns by position, so a column added or moved here must change there too.
// The inner join leaves out an order whose client row is missing.
const QString HeaderColumns =
    QStringLiteral("select o.orID, c.cName, o.orDate, o.orCost, o.orDetail, o.orInstallSum,"
                   " o.orExchangeRate, o.orExport from orders o join clients c on c.cID = o.orClient");

// Closes the previous result and replaces its SQL, then returns the same query object, so the
// caller's reference and the result are one.
TIBQuery& prepare(TIBQuery& query, const QString& sql) {
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(sql);
    return query;
}

// Runs a statement of our own over the rows of one order (its :id).
void openForOrder(TIBQuery& query, const QString& sql, int orderId) {
    prepare(query, sql);
    query.ParamByName(QStringLiteral("id")).AsInteger(orderId);
    query.Open();
}

// Fields by position: the statements' columns are ours and fixed.
ExportOrder headerOf(const TIBQuery& query) {
    ExportOrder order;
    order.id = int(query.Fields(0).AsInteger());
    order.clientName = query.Fields(1).AsString();
    order.date = query.Fields(2).value();
    order.cost = query.Fields(3).value();
    order.detail = query.Fields(4).value();
    order.installSum = query.Fields(5).value();
    order.exchangeRate = query.Fields(6).value();
    order.exportMark = int(query.Fields(7).AsInteger());
    return order;
}

// Gives the first item with that number, or null when there is none. The pointer leads into
// order.items, so it must not be kept while items are being added.
ExportItem* itemNumbered(ExportOrder& order, int number) {
    for (ExportItem& item : order.items)
        if (item.number == number)
            return &item;
    return nullptr;
}

const QString FailedToMakeFolder = QStringLiteral("Не вдалося створити папку ");

// The folder of a file, made when missing: one level only, so a folder whose parent is gone
// (a moved or unplugged drive) is reported instead of being made up anew.
void ensureFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir())
        return;
    // A path that exists but is not a folder is a file holding the name, so mkdir is not tried.
    if (info.exists() || !QDir().mkdir(folder))
        throw EWorkbookError(FailedToMakeFolder + folder);
}

} // namespace

// Empty when no row has this id. The items stay unread: readExportItems fills them in a separate
// call.
std::optional<ExportOrder> readExportOrder(TIBQuery& query, int orderId) {
    openForOrder(query, HeaderColumns + QStringLiteral(" where o.orID = :id"), orderId);
    if (query.IsEmpty())
        return std::nullopt;
    ExportOrder order = headerOf(query);
    query.Close();
    return order;
}

// Items have to be complete before the other two statements run, as slots and lines find their
// owner through itemNumbered. Clearing first lets the same order be read again without doubling
// its items.
void readExportItems(TIBQuery& query, ExportOrder& order) {
    order.items.clear();
    openForOrder(query,
                 QStringLiteral("select odItemNumber, odItemName, odQuantity, odItemCost from orderDetail"
                                " where odOrder = :id order by odItemNumber"),
                 order.id);
    for (; !query.Eof(); query.Next()) {
        ExportItem item;
        item.number = int(query.Fields(0).AsInteger());
        item.name = query.Fields(1).AsString();
        item.quantity = query.Fields(2).value();
        item.cost = query.Fields(3).value();
        order.items.push_back(std::move(item));
    }

    openForOrder(query,
                 QStringLiteral("select fdItemNumber, fdNumber, fdValue from formDetail"
                                " where fdOrder = :id order by fdItemNumber, fdNumber"),
                 order.id);
    for (; !query.Eof(); query.Next()) {
        // A row without a matching item is skipped. If a slot number repeats within an item, the
        // value read last stays.
        if (ExportItem* item = itemNumbered(order, int(query.Fields(0).AsInteger())))
            item->slots[int(query.Fields(1).AsInteger())] = query.Fields(2).AsString();
    }

    openForOrder(query,
                 QStringLiteral("select orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor,"
                                " orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin,"
                                " orCalcGroup, orCalcCalc from orderCalc where orCalcOrder = :id"
                                " order by orCalcItemNumber, orCalcID"),
                 order.id);
    for (; !query.Eof(); query.Next()) {
        ExportItem* item = itemNumbered(order, int(query.Fields(0).AsInteger()));
        if (item == nullptr)
            continue; // lines of an item the order no longer has
        ExportLine line;
        // Same order as the select list from its second column on: column 0 is the item number
        // used above, so number takes column 1 and calc column 10.
        QVariant* const values[] = {&line.number, &line.name,  &line.color,  &line.quantity, &line.qunt,
                                    &line.price,  &line.waste, &line.margin, &line.group,    &line.calc};
        int column = 1;
        for (QVariant* value : values)
            *value = query.Fields(column++).value();
        item->lines.push_back(std::move(line));
    }
    query.Close();
}

std::vector<ExportOrder> readOrdersInWork(TIBQuery& query) {
    prepare(query, HeaderColumns + QStringLiteral(" where o.orState = :state and o.orExport = :exported"
                                                  " order by o.orID"));
    query.ParamByName(QStringLiteral("state")).AsInteger(StateInWork);
    // An order whose orExport is null does not equal 0 and is left out.
    query.ParamByName(QStringLiteral("exported")).AsInteger(0);
    query.Open();
    // The headers are collected to the end before any items are read, because readExportItems
    // reopens this same query and would cut the loop short.
    std::vector<ExportOrder> orders;
    for (; !query.Eof(); query.Next())
        orders.push_back(headerOf(query));
    // The orders read here are the ones written and marked, whatever other installations change
    // meanwhile; each is read whole before the block is filled.
    for (ExportOrder& order : orders)
        readExportItems(query, order);
    return orders;
}

ExportFolders exportFolders() {
    return {ReadRegString(GeneralKey, QStringLiteral("DefaultCatalogueRS")),
            ReadRegString(GeneralKey, QStringLiteral("DefaultCatalogueGD")), win::appDir()};
}

void writeExportWorkbook(const QString& path, const std::function<sheet::VariantArray()>& makeBlock) {
    workbook::saveWorkbook(
        path,
        [&](sheet::Application& X, sheet::Workbook& W) {
            // The block is built inside the callback, and its own size sets the range: 20 rows by
            // 8 columns fill A1 to H20.
            const sheet::VariantArray block = makeBlock();
            W.Worksheets(1).Range(X.Cells(1, 1), X.Cells(block.rows(), block.columns())).Value(block);
            // Wide enough for the order date in C1, which a narrower column shows as "###".
            X.Columns(3).ColumnWidth(11);
            ensureFolder(QFileInfo(path).absolutePath());
        },
        workbook::AppEnd::Release);
}

// One prepared statement is run again for each id inside a single runCommitted call. A database
// error is rethrown as EWorkbookError, the type a folder failure also throws.
void markExported(const std::vector<int>& orderIds) {
    try {
        runCommitted([&orderIds] {
            TIBQuery& query =
                prepare(dm->q1, QStringLiteral("update orders set orExport = 1 where orID = :id"));
            for (const int id : orderIds) {
                query.ParamByName(QStringLiteral("id")).AsInteger(id);
                query.ExecSQL();
            }
            return true;
        });
    } catch (const EDatabaseError& error) {
        throw EWorkbookError(error.message());
    }
}

std::vector<int> exportOrdersInWork(const QString& programFolder, const ExportProgress& progress) {
    const std::vector<ExportOrder> orders = readOrdersInWork(dm->q1);
    if (orders.empty())
        return {};
    // The rows come sorted by id, so back() is the highest: for orders 12, 15 and 20 the path is
    // built from 20.
    writeExportWorkbook(batchExportPath(programFolder, orders.back().id),
                        [&] { return batchExportBlock(orders, progress); });
    std::vector<int> written;
    written.reserve(orders.size());
    for (const ExportOrder& order : orders)
        written.push_back(order.id);
    // If marking fails, the exception leaves the workbook written and the caller gets no list of
    // ids.
    markExported(written);
    return written;
}

} // namespace orders
