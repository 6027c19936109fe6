/*
 * Builds the grids of plain values that the accounting workbooks are filled from, and works out
 * the folder and name of each file. Both block builders count their rows first, then fill a
 * BlockWriter from top to bottom through the same helpers, so the count and the writing order have
 * to agree. The single-order block adds a detail row by the kind of item and widens it for garage
 * doors, while the batch block gives every item the same narrow one. The path functions share one
 * default folder and only compose text.
 */
#include "orders/AccountingExportRules.h"

#include "orders/DoorSlots.h"
#include "orders/SlotTexts.h"
#include "platform/win/Formats.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace orders {

// Looks the slot up with find, so a missing number gives an empty text and the map stays as it was
// read.
QString ExportItem::slot(int slotNumber) const {
    const auto found = slots.find(slotNumber);
    return found == slots.end() ? QString() : found->second;
}

namespace {

const QString& True = SlotTrue;

// The slots of every detail row, in the order of its columns 1 to 14.
constexpr int detailSlots[] = {DoorSlot::Width,        DoorSlot::Height,         DoorSlot::Headroom,
                               DoorSlot::Quantity,     DoorSlot::Manufacturer,   DoorSlot::DoorType,
                               DoorSlot::HeadroomType, DoorSlot::Panel,          DoorSlot::PanelColor,
                               DoorSlot::ControlType,  DoorSlot::PanelStructure, DoorSlot::PanelsWeight,
                               DoorSlot::SpringTurns,  DoorSlot::SpringsQuantity};
// Columns 12 and 13 (leaf weight, spring turns) go in as numbers.
constexpr int firstNumberColumn = 12;
// A column is the position in detailSlots plus one: PanelsWeight stands twelfth and SpringTurns
// thirteenth. A slot inserted before them moves both, so these bounds must move too.
constexpr int lastNumberColumn = 13;

// A slot that holds a number as a number; an empty slot, or one that holds no number, as the
// stored text, so nothing is lost and nothing is made up.
QVariant numberOrText(const QString& text) {
    // The finite check keeps a text that parses to infinity or not-a-number out of the cell as a
    // number; it goes in as text like any other non-number.
    double value = 0;
    if (!text.trimmed().isEmpty() && win::tryParseFloat(text, value) && std::isfinite(value))
        return value;
    return text;
}

// Garage-door columns 15 to 43 beyond the description: a slot as stored, or a fixed text when a
// tick slot holds "true".
struct DoorColumn {
    // Counted from 1, like the cells of the block.
    int column;
    int slot;
    const char16_t* whenTicked; // null: the slot's own text
};

// Column 15 is missing here because doorColumnsOf composes it from many slots. The last entry is
// column 43, the full width of the single-order block, so this table does not fit the 15-column
// batch block.
const DoorColumn doorColumns[] = {
    {16, DoorSlot::Panel1, nullptr},
    {17, DoorSlot::PanelCut, nullptr},
    {18, DoorSlot::LintelToTrack, nullptr}, // HL: written only when not empty, which an empty cell is anyway
    {19, DoorSlot::Uws, nullptr},
    {20, DoorSlot::Vws, nullptr},
    {21, DoorSlot::Bws, nullptr},
    {22, DoorSlot::DoorWeight, nullptr},
    {23, DoorSlot::DoNotInstallHandle, u"не врізати ручку"},
    {24, DoorSlot::PackBy2Panels, u"пакувати по 2 панелі"},
    {25, DoorSlot::LengthenShaft, u"подовжений вал"},
    {26, DoorSlot::SpringType, nullptr},
    {27, DoorSlot::AntiRust, u"антикорпакет"},
    {28, DoorSlot::Panel2, nullptr},
    {29, DoorSlot::Panel3, nullptr},
    {30, DoorSlot::Panel4, nullptr},
    {31, DoorSlot::Panel5, nullptr},
    {32, DoorSlot::Panel6, nullptr},
    {33, DoorSlot::Panel7, nullptr},
    {34, DoorSlot::Panel8, nullptr},
    {35, DoorSlot::Panel9, nullptr},
    {36, DoorSlot::Panel10, nullptr},
    {37, DoorSlot::Panel11, nullptr},
    {38, DoorSlot::Panel12, nullptr},
    {39, DoorSlot::Panel13, nullptr},
    {40, DoorSlot::Panel14, nullptr},
    {41, DoorSlot::Panel15, nullptr},
    {42, DoorSlot::ControlSide, nullptr},
    {43, DoorSlot::BottomPanelCut, nullptr},
};

// The rows of one block, written from row 1 without gaps.
class BlockWriter {
public:
    // The size is fixed here, so the caller must count the rows beforehand; a cell that is not
    // written later keeps its initial value.
    BlockWriter(int rows, int columns) : m_block(rows, columns) {}

    // Puts the values of one row in columns 1, 2, ... and moves on to the next row.
    void row(std::initializer_list<QVariant> values) {
        // A short list leaves the rest of the row untouched; the list must not be longer than the
        // block is wide.
        int column = 1;
        for (const QVariant& value : values)
            m_block(m_row, column++) = value;
        ++m_row;
    }
    QVariant& cell(int column) { return m_block(m_row, column); }
    void next() { ++m_row; }
    // Moves the block out, so this is the last call on a writer.
    sheet::VariantArray take() { return std::move(m_block); }

private:
    sheet::VariantArray m_block;
    int m_row = 1;
};

// Fills columns 1 to 4 and moves on, unlike detailColumns, which stays on its row so that more
// columns can follow.
void itemRow(BlockWriter& block, const ExportItem& item) {
    block.row({item.number, item.name, item.quantity, item.cost});
}

// Columns 1 to 14 of a detail row; the caller moves on to the next row.
void detailColumns(BlockWriter& block, const ExportItem& item) {
    int column = 1;
    for (const int slot : detailSlots) {
        const QString text = item.slot(slot);
        block.cell(column) =
            column >= firstNumberColumn && column <= lastNumberColumn ? numberOrText(text) : QVariant(text);
        ++column;
    }
}

// Works on the row detailColumns has just filled, so it has to run before next(). It needs the
// 43-column block.
void doorColumnsOf(BlockWriter& block, const ExportItem& item) {
    block.cell(15) = doorDescription(item);
    for (const DoorColumn& door : doorColumns) {
        const QString text = item.slot(door.slot);
        // A tick slot that holds anything but "true" writes nothing, so the word "false" does not
        // reach the sheet.
        if (door.whenTicked == nullptr)
            block.cell(door.column) = text;
        else if (text == True)
            block.cell(door.column) = QString::fromUtf16(door.whenTicked);
    }
}

// Both builders size their blocks with this, so it must count exactly the lines they write, one
// row each.
size_t lineCount(const ExportOrder& order) {
    size_t lines = 0;
    for (const ExportItem& item : order.items)
        lines += item.lines.size();
    return lines;
}

} // namespace

// Appends the parts in a fixed order, each bringing its own separator. Headroom "200", control
// side "R" and a ticked lock give "П=200,ручка-R,замок". The first two parts are written even when
// their slots are empty, which gives "П=,ручка-".
QString doorDescription(const ExportItem& item) {
    const auto s = [&item](int slot) { return item.slot(slot); };
    // An exact comparison with the stored text. It decides both the motor and the emergency
    // release, so a ticked release is left out for any other control type.
    const bool automatic = s(DoorSlot::ControlType) == QStringLiteral("автоматика");
    QString text =
        QStringLiteral("П=") + s(DoorSlot::Headroom) + QStringLiteral(",ручка-") + s(DoorSlot::ControlSide);
    if (automatic)
        text += QLatin1Char(' ') + s(DoorSlot::Motor);
    if (automatic && s(DoorSlot::ManualOverride) == True)
        text += QStringLiteral(",авар.розбл.");
    if (s(DoorSlot::Lock) == True)
        text += QStringLiteral(",замок");
    // The make's prefix is exactly 22 characters long; the number has to change with the text, or
    // the comparison can no longer match.
    if (s(DoorSlot::InternalBolt) == True && item.name.left(22) == QStringLiteral("Гаражні ворота Brevask"))
        text += QStringLiteral(",засув");
    if (s(DoorSlot::Handle) == True)
        text += QStringLiteral(",ручка");
    // The pass door with its type and hinge side, then the windows with their type and count;
    // each only when ticked, each part only when the calculator filled it in.
    if (s(DoorSlot::PassDoor) == True) {
        if (!s(DoorSlot::PassDoorType).isEmpty())
            text += QStringLiteral("; ") + s(DoorSlot::PassDoorType);
        if (!s(DoorSlot::PassDoorSide).isEmpty())
            text += QStringLiteral(";дверц-") + s(DoorSlot::PassDoorSide);
    }
    if (s(DoorSlot::Window) == True) {
        if (!s(DoorSlot::WindowType).isEmpty())
            text += QStringLiteral("; ") + s(DoorSlot::WindowType);
        if (!s(DoorSlot::WindowQuantity).isEmpty())
            text += QStringLiteral(",к-сть вікон-") + s(DoorSlot::WindowQuantity) + QStringLiteral("шт.");
    }
    // No tick slot guards this part: a filled quantity is enough, whatever the control type. "2"
    // gives ";дод.пульт-2шт.".
    if (!s(DoorSlot::RemoteQuantity).isEmpty())
        text += QStringLiteral(";дод.пульт-") + s(DoorSlot::RemoteQuantity) + QStringLiteral("шт.");
    return text;
}

// Two items with 3 and 4 lines need 7 + 4 + 1 = 12 rows. If one of them is neither a roller
// shutter nor a garage door, its detail row is not written and row 12 stays empty.
sheet::VariantArray orderExportBlock(const ExportOrder& order) {
    const int rows = int(lineCount(order) + 2 * order.items.size() + 1);
    BlockWriter block(rows, OrderExportColumns);
    block.row({QStringLiteral("Замовлення № ") + QString::number(order.id), order.clientName, order.date,
               order.cost, order.detail, order.installSum, order.exchangeRate});
    for (const ExportItem& item : order.items) {
        itemRow(block, item);
        // Roller shutters get the 14 common columns, read by the same slot numbers as a door's;
        // only garage doors go on to columns 15 to 43. next() stays inside the branch so that
        // other items leave no gap before their lines.
        const ItemKind kind = itemKind(item.name);
        if (kind != ItemKind::Other) {
            detailColumns(block, item);
            if (kind == ItemKind::GarageDoor)
                doorColumnsOf(block, item);
            block.next();
        }
        for (const ExportLine& line : item.lines)
            block.row({line.number, line.name, line.color, line.quantity, line.qunt, line.price, line.waste,
                       line.margin, line.group, line.calc});
    }
    return block.take();
}

// Two orders with 3 items and 10 lines together take 2 + 10 + 6 + 1 = 19 rows, the last one empty.
// With no orders the block is a single empty row.
sheet::VariantArray batchExportBlock(const std::vector<ExportOrder>& orders, const ExportProgress& progress) {
    size_t rows = orders.size() + 1;
    for (const ExportOrder& order : orders)
        rows += lineCount(order) + 2 * order.items.size();
    // Calling an empty std::function throws, and the callback is optional, so each report goes
    // through this check.
    const auto report = [&progress](ExportStep step) {
        if (progress)
            progress(step);
    };
    BlockWriter block(int(rows), BatchExportColumns);
    for (const ExportOrder& order : orders) {
        block.row({QStringLiteral("Замовлення № ") + QString::number(order.id), order.clientName, order.date,
                   order.cost, order.detail, order.installSum});
        for (const ExportItem& item : order.items) {
            itemRow(block, item);
            // Written without asking for the kind of item, so here every item takes two rows
            // besides its lines.
            detailColumns(block, item);
            block.next();
            for (const ExportLine& line : item.lines) {
                block.row({line.number, line.name, line.color, line.quantity, line.qunt, line.price});
                report(ExportStep::Line);
            }
        }
        report(ExportStep::Order);
    }
    // Reported exactly once, also when there was no order to write.
    report(ExportStep::Filled);
    return block.take();
}

// cleanPath folds the doubled slash of a folder that already ends in one: "C:/App/" gives
// "C:/App/Export". It works on the text only and creates nothing.
QString programExportFolder(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/Export"));
}

// The items are in ascending order, so back() is the one with the highest number. An order without
// items, or one whose last item is of another kind, leaves own empty and falls back to the
// program's folder.
QString orderExportFolder(const ExportOrder& order, const ExportFolders& folders) {
    QString own;
    if (!order.items.empty()) {
        const ItemKind kind = itemKind(order.items.back().name);
        if (kind == ItemKind::RollerShutter)
            own = folders.rollerShutters;
        else if (kind == ItemKind::GarageDoor)
            own = folders.garageDoors;
    }
    // A folder setting of nothing but spaces counts as not set.
    return own.trimmed().isEmpty() ? programExportFolder(folders.program) : QDir::cleanPath(own);
}

QString orderExportPath(const ExportOrder& order, const ExportFolders& folders) {
    return clientFileIn(orderExportFolder(order, folders),
                        QStringLiteral("_OrderTo1C_") + QString::number(order.id) + QLatin1Char(' '),
                        order.clientName);
}

// Only a number goes into the name, so it needs none of the cleaning a client's name gets. The
// slash is added here because the cleaned folder ends without one.
QString batchExportPath(const QString& programFolder, int lastOrderId) {
    return programExportFolder(programFolder) + QStringLiteral("/_OrderTo1C_") +
           QString::number(lastOrderId) + QStringLiteral(".xlsx");
}

} // namespace orders
