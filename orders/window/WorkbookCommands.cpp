/*
 * Runs the workbook commands from the user's side: asks, calls the writer, reports the result and
 * turns workbook errors into a log line or a message box. The accounting export reads its order
 * from the database and marks it afterwards, while the costing, confirmation and production sheets
 * work from input handed in by the caller. Those three return the written file's path, or an empty
 * string when nothing was written.
 */
#include "orders/window/WorkbookCommands.h"

#include "orders/AccountingExport.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"

#include <iostream>
#include <optional>

namespace orders {

// Returns true after the file is written and the order marked; a refusal, an order not found or a
// caught error gives false.
bool exportOrderForAccounting(int orderId, QWidget* parent) {
    std::optional<ExportOrder> order;
    try {
        order = readExportOrder(dm->q1, orderId);
    } catch (const EDatabaseError& error) {
        std::cerr << "Reading the order to export failed: " << error.what() << '\n';
        win::showError(error.message(), parent);
        return false;
    }
    // No row for that id ends the command without a message.
    if (!order)
        return false;
    // Any answer other than Yes counts as a refusal, including closing the box if that reports
    // another button.
    const auto ask = [parent](const QString& question) {
        return win::showMessage(QStringLiteral("Вихід"), question, win::mbYes | win::mbNo,
                                win::MsgIcon::Warning, parent) == win::mbYes;
    };
    if (!ask(QStringLiteral("Ви справді бажаєте експортувати замовлення № ") + QString::number(order->id) +
             QStringLiteral(" від ") + win::formatDate(order->date.toDate()) + QLatin1Char(' ') +
             order->clientName + QStringLiteral(" в excel?")))
        return false;
    // The second question appears just for a mark of 1, after the first was accepted, so repeating
    // an export takes two confirmations.
    if (order->exportMark == 1 &&
        !ask(QStringLiteral("Експорт цього замовлення вже виконувався! Виконати повторний експорт?")))
        return false;

    try {
        // The items are read into the same order once the user has agreed, so a refused export
        // costs no item query.
        readExportItems(dm->q1, *order);
    } catch (const EDatabaseError& error) {
        std::cerr << "Reading the order to export failed: " << error.what() << '\n';
        win::showError(error.message(), parent);
        return false;
    }
    try {
        const QString path = orderExportPath(*order, exportFolders());
        writeExportWorkbook(path, [&order] { return orderExportBlock(*order); });
        // Marking follows writing: when the writer throws, control jumps to the handler and the
        // order keeps its old mark.
        markExported({order->id});
    } catch (const EWorkbookError& error) {
        std::cerr << "Exporting order " << order->id << " failed: " << error.what() << '\n';
        win::showError(error.message(), parent);
        return false;
    }
    win::showInformation(ExportDoneText, parent);
    return true;
}

QString exportCostingWorkbook(const CostingWorkbookInput& input, QWidget* parent) {
    if (!hasCostingData(input)) {
        win::showInformation(NoCostingDataText, parent);
        return QString();
    }
    try {
        const QString path = writeCostingWorkbook(input, win::appDir());
        win::showInformation(CostingSavedText, parent);
        return path;
    } catch (const EWorkbookError& error) {
        // The detailed reason goes to the log, and the user sees a fixed text.
        std::cerr << "costing workbook " << input.orderNumber.toStdString() << ": "
                  << error.detail().toStdString() << '\n';
        win::showError(WorkbookFailedText, parent);
    }
    return QString();
}

namespace {

// Both printed documents share this path and differ in the writer chosen by kind. An order without
// items is refused before any folder is looked up or file written.
QString commandFor(WorkbookKind kind, const OrderWorkbookInput& input) {
    if (input.items.empty()) {
        win::showInformation(EmptyOrderText);
        return QString();
    }
    try {
        const QString path = kind == WorkbookKind::OrderConfirmation
                                 ? writeOrderConfirmation(input, workbookFolders())
                                 : writeProductionSheet(input, workbookFolders());
        win::showInformation(WorkbookSavedText);
        return path;
    } catch (const EWorkbookError& error) {
        // After the message the function falls through to the empty result, so callers can test
        // the path alone.
        win::showError(error.message());
    }
    return QString();
}

} // namespace

QString printOrderConfirmation(const OrderWorkbookInput& input) {
    return commandFor(WorkbookKind::OrderConfirmation, input);
}

QString printProductionSheet(const OrderWorkbookInput& input) {
    return commandFor(WorkbookKind::ProductionSheet, input);
}

} // namespace orders
