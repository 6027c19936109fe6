#pragma once
// The order windows' workbook commands: each writes its workbook through the writers below and
// tells the user in a box how it went.
#include "orders/CostingWorkbook.h"
#include "orders/OrderWorkbooks.h"

#include <QString>

class QWidget;

namespace orders {

// The workbooks of an order read its items' details from the stored order: an order window that
// holds what is not stored asks to store it first, and says why nothing was written when it is not.
inline const QString StoreBeforePrintQuestion =
    QStringLiteral("Друкується збережене замовлення, а у вікні є те, що ще не збережено.\n"
                   "Зберегти замовлення?");
inline const QString StoreBeforeExportQuestion =
    QStringLiteral("Експортується збережене замовлення, а в його вікні є те, що ще не збережено.\n"
                   "Зберегти замовлення?");
inline const QString NotPrintedText =
    QStringLiteral("Замовлення не надруковано: у вікні є те, що ще не збережено.");
inline const QString NotExportedText =
    QStringLiteral("Замовлення не експортовано: у його вікні є те, що ще не збережено.");
inline const QString ViewChangesNotPrintedText =
    QStringLiteral("Замовлення не надруковано: воно відкрите лише для перегляду, і зміни у вікні не "
                   "зберігаються. Щоб надрукувати збережене замовлення, закрийте вікно й відкрийте "
                   "замовлення знову.");

// The journal's "Експорт замовлення" for the order: asks whether to export it (and again when
// it was exported before), writes its workbook into its product's folder, marks it and says how
// it went. True when the order was written and marked.
bool exportOrderForAccounting(int orderId, QWidget* parent = nullptr);

// The window's command: "Немає даних для експорту!" without data, otherwise the workbook below
// the program's folder and the success box, or the failure box (what went wrong goes to standard
// error). Returns the file name, empty when none was written.
QString exportCostingWorkbook(const CostingWorkbookInput& input, QWidget* parent = nullptr);

// The order window's commands: an order without items gets its information box and nothing
// else; otherwise the workbook is written into workbookFolders() and the success box or the
// error box (with what went wrong) is shown. Returns the file name, empty when none was written.
QString printOrderConfirmation(const OrderWorkbookInput& input);
QString printProductionSheet(const OrderWorkbookInput& input);

} // namespace orders
