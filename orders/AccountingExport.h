#pragma once
// The accounting exports: the journal's export of one order and the batch export of every order
// in work that was not exported yet. Each reads the stored order, writes its workbook completely
// and only then marks exactly the orders written (orExport = 1), all in one committed write; a
// failure anywhere leaves every mark as it was.
#include "orders/AccountingExportRules.h"

#include <optional>
#include <vector>

class TIBQuery;

namespace orders {

// The order with its client, without its items; none when it is not stored. Throws EDatabaseError.
std::optional<ExportOrder> readExportOrder(TIBQuery& query, int orderId);
// Adds the order's items, their slots and their lines. Throws EDatabaseError.
void readExportItems(TIBQuery& query, ExportOrder& order);
// Every order in work (state 4) not exported yet, ascending, each with its items. Throws
// EDatabaseError.
std::vector<ExportOrder> readOrdersInWork(TIBQuery& query);

// DefaultCatalogueRS and DefaultCatalogueGD of the user, and the program's folder.
ExportFolders exportFolders();

// Writes the block made by makeBlock into the first sheet of a new workbook saved as path. The
// folder of path is made when it is missing, one level only. Throws EWorkbookError (also for a
// folder that cannot be made or written); no file is left then. The spreadsheet application is
// let go at the end, not asked to quit.
void writeExportWorkbook(const QString& path, const std::function<sheet::VariantArray()>& makeBlock);
// Sets orExport = 1 for exactly these orders, all or none, committed at once. Throws
// EWorkbookError.
void markExported(const std::vector<int>& orderIds);

// The batch export into the program's "Export" folder, named after the last order written.
// Returns the orders written and marked (none when no order waits). Throws EDatabaseError when
// reading fails (nothing written or marked) and EWorkbookError when saving or marking fails
// (nothing marked).
std::vector<int> exportOrdersInWork(const QString& programFolder, const ExportProgress& progress = {});

} // namespace orders
