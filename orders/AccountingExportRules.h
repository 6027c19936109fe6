#pragma once
// What the accounting exports write: the stored order as they read it, the block of plain values
// of one order (43 columns) and of every order in work (15 columns), the description of a garage
// door, and where the files go. No database, no boxes: the callers read and show.
//
//     sheet::VariantArray block = orders::orderExportBlock(order);
//     QString path = orders::orderExportPath(order, folders); // throws EWorkbookError
#include "orders/OrderWorkbooks.h"
#include "platform/sheet/SheetTypes.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

namespace orders {

inline const QString ExportDoneText = QStringLiteral("Експорт даних виконано успішно!");
inline const QString NothingToExportText = QStringLiteral("Немає даних для експорту!");

inline constexpr int OrderExportColumns = 43;
inline constexpr int BatchExportColumns = 15;

// One component line of a stored item. Every value is kept as the database gave it (a whole
// number, a number with fraction or a text; NULL stays empty), so the cells keep their types.
struct ExportLine {
    QVariant number; // orCalcNumber
    QVariant name;
    QVariant color;
    QVariant quantity;
    QVariant qunt;
    QVariant price;
    QVariant waste;
    QVariant margin;
    QVariant group;
    QVariant calc;
};

struct ExportItem {
    int number = 0; // odItemNumber
    QString name;
    QVariant quantity;
    QVariant cost;
    std::map<int, QString> slots;  // the stored form-detail slots by number
    std::vector<ExportLine> lines; // ascending orCalcID

    QString slot(int slotNumber) const; // empty when not stored
};

struct ExportOrder {
    int id = 0;
    QString clientName;
    QVariant date;
    QVariant cost;
    QVariant detail;
    QVariant installSum;
    QVariant exchangeRate;
    int exportMark = 0;            // orExport
    std::vector<ExportItem> items; // ascending odItemNumber
};

// The door's description: headroom, control side, motor, the options ticked, pass door, windows
// and extra remote controls, in slot order.
QString doorDescription(const ExportItem& item);

// One order: its row, then per item the item row, the detail row (roller shutters and garage
// doors only) and one row per line. Rows: lines + 2 x items + 1, so an item without a detail
// row leaves one row empty at the end.
sheet::VariantArray orderExportBlock(const ExportOrder& order);

// How far the batch block has come: after each line row, after each order, and once it is full.
enum class ExportStep { Line, Order, Filled };
using ExportProgress = std::function<void(ExportStep)>;
// Every order in turn, each item with the same 14 slots as its detail row. Rows: orders + lines +
// 2 x items + 1.
sheet::VariantArray batchExportBlock(const std::vector<ExportOrder>& orders,
                                     const ExportProgress& progress = {});

// The folders the exports go to: the users' own folders of roller-shutter and garage-door orders
// (DefaultCatalogueRS, DefaultCatalogueGD; empty when not set) and the program's folder.
struct ExportFolders {
    QString rollerShutters;
    QString garageDoors;
    QString program;
};
// The program folder's "Export" sub-folder.
QString programExportFolder(const QString& programFolder);
// One order's folder, chosen by the product of its last item: its product's own folder when that
// is set, the program's "Export" folder otherwise.
QString orderExportFolder(const ExportOrder& order, const ExportFolders& folders);
// "<folder>/_OrderTo1C_<id> <client>.xlsx", the client's name made fit for a file name; throws
// EWorkbookError when the name would not be a file right inside the folder.
QString orderExportPath(const ExportOrder& order, const ExportFolders& folders);
// "<program>/Export/_OrderTo1C_<id of the last order>.xlsx".
QString batchExportPath(const QString& programFolder, int lastOrderId);

} // namespace orders
