#pragma once
// The costing sheet's workbook: the lines of one order item as the costing window lists them,
// with full-precision sums, written below the program's folder. The window's part is the input;
// its command (orders/window/WorkbookCommands.h) shows how it went.
//
//     orders::CostingWorkbookInput input{mode, sheet.endLine, itemText, number, date, client, buffers};
//     QString path = orders::writeCostingWorkbook(input, folder); // or throws EWorkbookError
#include "orders/CalculationRules.h"
#include "orders/OrderItem.h"

#include <QDate>
#include <QString>

namespace orders {

inline const QString NoCostingDataText = QStringLiteral("Немає даних для експорту!");
inline const QString CostingSavedText = QStringLiteral("Експорт даних виконано успішно!");

struct CostingWorkbookInput {
    costing::CostingMode mode = costing::CostingMode::None;
    int endLine = 0; // the item's lines are the places 1 to endLine - 1
    QString itemText;
    QString orderNumber;
    QDate orderDate;
    QString clientName;
    ItemBuffers lines;
};

// "Калькуляція" (the priced lines, numbered 1, 2, ...) or "Виробнича калькуляція" (the lines the
// item is built from, each in the row of its own place), saved as the file costingWorkbookPath
// names, replacing an earlier one only with a complete new file. Throws EWorkbookError, also when
// the input has no data (hasCostingData).
QString writeCostingWorkbook(const CostingWorkbookInput& input, const QString& programFolder);
// Whether the input has lines to write: a mode, and endLine above 0.
bool hasCostingData(const CostingWorkbookInput& input);

} // namespace orders
