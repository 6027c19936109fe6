#pragma once
// What the door window tests do with the order a door was handed to: save it as the order
// window's Save does and read back the order confirmation and the production sheet it writes.
#include "orders/OrderStore.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/NewOrder.h"
#include "tests/support/XlsxReader.h"

#include <QDate>
#include <QLineEdit>
#include <QTemporaryDir>
#include <optional>

struct DoorOrderSheets {
    int orderId = 0;
    XlsxContent confirmation;
    XlsxContent production;
};

// Saves the order for client 2 in the currency, by user 1, today; none when it is not saved.
inline std::optional<DoorOrderSheets> saveAndPrintOrder(TfrmNewOrder& order, int currencyId) {
    orders::OrderHeaderToSave header;
    header.id = order.edtNumber->text().toInt();
    header.clientId = 2;
    header.date = QDate::currentDate();
    header.currencyId = currencyId;
    header.userId = 1;
    if (orders::saveOrder(header, order.document(), true) != orders::SaveOutcome::Saved)
        return std::nullopt;
    QTemporaryDir folder;
    const orders::WorkbookFolders folders{folder.path(), folder.path()};
    orders::OrderWorkbookInput input = order.workbookInput();
    input.orderNumber = QString::number(header.id);
    return DoorOrderSheets{header.id, readXlsx(orders::writeOrderConfirmation(input, folders)),
                           readXlsx(orders::writeProductionSheet(input, folders))};
}

inline bool holdsText(const XlsxContent& sheet, const QString& text) {
    for (const auto& [address, cell] : sheet.cells) {
        if (cell.value.toString().contains(text))
            return true;
    }
    return false;
}
