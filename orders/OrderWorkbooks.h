#pragma once
// What the order's two workbooks (the order confirmation and the production sheet) share: the
// order as the window shows it, the stored details of its items and where the files go; the
// window's command that writes one and tells the user how it went is in
// orders/window/WorkbookCommands.h.
//
//     orders::OrderWorkbookInput input = ...;          // header texts and grid rows of the window
//     QString path = orders::writeProductionSheet(input, orders::workbookFolders()); // or throws
//
// A grid row carries the number its item is stored under (none for an item added since the
// order was stored), and every stored detail is read by that number, so a row never gets the
// details of another item.
#include "orders/OrderItem.h"

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace orders {

inline const QString EmptyOrderText = QStringLiteral("Таблична частина замовлення порожня!");
inline const QString WorkbookSavedText = QStringLiteral("Підтвердження замовлення успішно збережено!");
inline const QString WorkbookFailedText = QStringLiteral("Експорт не виконано! Спробуйте ще раз");

// A workbook that could not be written. detail() says what went wrong (and names the item it
// concerns); message() is what the user is shown: the failure text, then the detail on a line of
// its own.
class EWorkbookError : public std::runtime_error {
public:
    explicit EWorkbookError(const QString& detail);
    QString detail() const { return m_detail; }
    QString message() const { return WorkbookFailedText + QLatin1Char('\n') + m_detail; }

private:
    QString m_detail;
};

struct WorkbookItemRow {
    OrderGridRow row;                // the ten cells as the grid shows them
    std::optional<int> storedNumber; // the item's number in the stored order; none for a new item
};

// The order window's part: its texts as shown, read the way the window reads them.
struct OrderWorkbookInput {
    QString orderNumber; // edtNumber; also the key of the stored order
    QDate orderDate;
    QString clientName;
    QString currency;                   // short name of the order currency
    QString installText;                // the installation amount as its label shows it
    QString notes;                      // the order notes
    std::vector<WorkbookItemRow> items; // grid rows 1, 2, ...
};

// One priced line (group 0) of a stored item.
struct StoredPricedLine {
    QString code;
    double price = 0;
    double margin = 0; // percent
    double qunt = 0;
    double quantity = 0;
};

struct StoredItemDetails {
    std::map<int, QString> formDetails; // the stored form-detail slots by number
    std::vector<StoredPricedLine> pricedLines;
    int mountingAngles = 0;      // pieces of the kit's mounting-angle line
    int reinforcingProfiles = 0; // pieces of the kit's reinforcing-profile line

    bool hasSlot(int slot) const { return formDetails.count(slot) != 0; }
    QString slot(int slot) const; // empty when not stored
};

// What the workbooks read of the stored order, read in one go.
struct StoredOrderDetails {
    std::map<int, StoredItemDetails> items; // by stored item number
    QString clientEmail;
    std::map<QString, QString> colorRals; // colour name -> RAL designation (door panel colours)
    std::map<QString, QString> kitNames;  // kit code -> component name (codes of priced lines)
    std::map<QString, int> motorRemotes;  // motor code -> remote controls that come with it

    // The stored item a grid row names; an empty item for a new one or one not stored.
    const StoredItemDetails& item(const WorkbookItemRow& row) const;
    QString colorRal(const QString& colorName) const;
    QString kitName(const QString& code) const;
    int motorRemoteCount(const QString& motorCode) const;
};

// Reads the stored details of the input's items and the lookups their descriptions need,
// through the data module. Throws EDatabaseError.
StoredOrderDetails readStoredOrder(const OrderWorkbookInput& input);

enum class ItemKind { RollerShutter, GarageDoor, Other };
// By the first 14 characters of the item text (productOfItemText).
ItemKind itemKind(const QString& itemText);
// The control type at the end of a roller shutter's item text: "пружина", "ручний", "двигун"
// or empty.
QString rollerControlType(const QString& itemText);

// The folders the workbooks go below: the user's own folder for the clients' files
// (DefaultCatalogueOC; empty when not set) and the program's folder.
struct WorkbookFolders {
    QString catalogue;
    QString program;
};
WorkbookFolders workbookFolders();

// A client name or an order number made fit to be one folder or file name: trimmed, every
// character a Windows file name cannot hold (and every control character) an underscore, a
// name of dots only all underscores, an empty name "_".
QString fileNameComponent(const QString& text);

// folder + "/" + head + the client's name made fit (fileNameComponent, cut so that the whole name
// fits a file system's limit) + ".xlsx"; always a file right inside folder. Throws EWorkbookError.
QString clientFileIn(const QString& folder, const QString& head, const QString& clientName);

enum class WorkbookKind { OrderConfirmation, ProductionSheet };
// The full file name of an order's workbook; it always lies below folders.catalogue (when set)
// or folders.program, and its name fits a file system's limit. Throws EWorkbookError.
QString workbookPath(WorkbookKind kind, const WorkbookFolders& folders, const QString& orderNumber,
                     const QString& clientName);

// The costing workbook of an order below the program's folder: "Export/Calculation_<number>.xlsx",
// or "Export/ProductCalculation_<number>.xlsx" for the production costing; the number made fit as
// above. Throws EWorkbookError.
QString costingWorkbookPath(bool production, const QString& programFolder, const QString& orderNumber);

// Write the workbook into its folder (made when missing) and return its full file name. An
// existing file of that name is replaced only by a complete new one. Throws EWorkbookError, also
// for an order without items.
QString writeOrderConfirmation(const OrderWorkbookInput& input, const WorkbookFolders& folders);
QString writeProductionSheet(const OrderWorkbookInput& input, const WorkbookFolders& folders);
// The same from stored details already read.
QString writeOrderConfirmation(const OrderWorkbookInput& input, const StoredOrderDetails& stored,
                               const WorkbookFolders& folders);
QString writeProductionSheet(const OrderWorkbookInput& input, const StoredOrderDetails& stored,
                             const WorkbookFolders& folders);

} // namespace orders
