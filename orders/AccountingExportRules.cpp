#include "orders/AccountingExportRules.h"

#include "platform/win/Formats.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace orders {

QString ExportItem::slot(int slotNumber) const {
    const auto found = slots.find(slotNumber);
    return found == slots.end() ? QString() : found->second;
}

namespace {

const QString True = QStringLiteral("true");

// The slots of every detail row, in the order of its columns 1 to 14.
constexpr int detailSlots[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 47, 48, 49, 52};
// Columns 12 and 13 (leaf weight, spring turns) go in as numbers.
constexpr int firstNumberColumn = 12;
constexpr int lastNumberColumn = 13;

// A slot that holds a number as a number; an empty slot, or one that holds no number, as the
// stored text, so nothing is lost and nothing is made up.
QVariant numberOrText(const QString& text) {
    double value = 0;
    if (!text.trimmed().isEmpty() && win::tryParseFloat(text, value) && std::isfinite(value))
        return value;
    return text;
}

// Garage-door columns 15 to 43 beyond the description: a slot as stored, or a fixed text when a
// tick slot holds "true".
struct DoorColumn {
    int column;
    int slot;
    const char16_t* whenTicked; // null: the slot's own text
};

const DoorColumn doorColumns[] = {
    {16, 56, nullptr},
    {17, 67, nullptr},
    {18, 41, nullptr}, // HL: written only when not empty, which an empty cell is anyway
    {19, 78, nullptr},
    {20, 79, nullptr},
    {21, 80, nullptr},
    {22, 81, nullptr},
    {23, 112, u"не врізати ручку"},
    {24, 113, u"пакувати по 2 панелі"},
    {25, 114, u"подовжений вал"},
    {26, 116, nullptr},
    {27, 36, u"антикорпакет"},
    {28, 57, nullptr},
    {29, 58, nullptr},
    {30, 59, nullptr},
    {31, 60, nullptr},
    {32, 61, nullptr},
    {33, 62, nullptr},
    {34, 63, nullptr},
    {35, 64, nullptr},
    {36, 74, nullptr},
    {37, 82, nullptr},
    {38, 83, nullptr},
    {39, 84, nullptr},
    {40, 85, nullptr},
    {41, 86, nullptr},
    {42, 11, nullptr},
    {43, 73, nullptr},
};

// The rows of one block, written from row 1 without gaps.
class BlockWriter {
public:
    BlockWriter(int rows, int columns) : m_block(rows, columns) {}

    // Puts the values of one row in columns 1, 2, ... and moves on to the next row.
    void row(std::initializer_list<QVariant> values) {
        int column = 1;
        for (const QVariant& value : values)
            m_block(m_row, column++) = value;
        ++m_row;
    }
    QVariant& cell(int column) { return m_block(m_row, column); }
    void next() { ++m_row; }
    sheet::VariantArray take() { return std::move(m_block); }

private:
    sheet::VariantArray m_block;
    int m_row = 1;
};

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

void doorColumnsOf(BlockWriter& block, const ExportItem& item) {
    block.cell(15) = doorDescription(item);
    for (const DoorColumn& door : doorColumns) {
        const QString text = item.slot(door.slot);
        if (door.whenTicked == nullptr)
            block.cell(door.column) = text;
        else if (text == True)
            block.cell(door.column) = QString::fromUtf16(door.whenTicked);
    }
}

size_t lineCount(const ExportOrder& order) {
    size_t lines = 0;
    for (const ExportItem& item : order.items)
        lines += item.lines.size();
    return lines;
}

} // namespace

QString doorDescription(const ExportItem& item) {
    const auto s = [&item](int slot) { return item.slot(slot); };
    const bool automatic = s(10) == QStringLiteral("автоматика");
    QString text = QStringLiteral("П=") + s(3) + QStringLiteral(",ручка-") + s(11);
    if (automatic)
        text += QLatin1Char(' ') + s(12);
    if (automatic && s(14) == True)
        text += QStringLiteral(",авар.розбл.");
    if (s(15) == True)
        text += QStringLiteral(",замок");
    if (s(16) == True && item.name.left(22) == QStringLiteral("Гаражні ворота Brevask"))
        text += QStringLiteral(",засув");
    if (s(17) == True)
        text += QStringLiteral(",ручка");
    // The pass door with its type and hinge side, then the windows with their type and count;
    // each only when ticked, each part only when the calculator filled it in.
    if (s(19) == True) {
        if (!s(22).isEmpty())
            text += QStringLiteral("; ") + s(22);
        if (!s(50).isEmpty())
            text += QStringLiteral(";дверц-") + s(50);
    }
    if (s(20) == True) {
        if (!s(23).isEmpty())
            text += QStringLiteral("; ") + s(23);
        if (!s(24).isEmpty())
            text += QStringLiteral(",к-сть вікон-") + s(24) + QStringLiteral("шт.");
    }
    if (!s(44).isEmpty())
        text += QStringLiteral(";дод.пульт-") + s(44) + QStringLiteral("шт.");
    return text;
}

sheet::VariantArray orderExportBlock(const ExportOrder& order) {
    const int rows = int(lineCount(order) + 2 * order.items.size() + 1);
    BlockWriter block(rows, OrderExportColumns);
    block.row({QStringLiteral("Замовлення № ") + QString::number(order.id), order.clientName, order.date,
               order.cost, order.detail, order.installSum, order.exchangeRate});
    for (const ExportItem& item : order.items) {
        itemRow(block, item);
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

sheet::VariantArray batchExportBlock(const std::vector<ExportOrder>& orders, const ExportProgress& progress) {
    size_t rows = orders.size() + 1;
    for (const ExportOrder& order : orders)
        rows += lineCount(order) + 2 * order.items.size();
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
            detailColumns(block, item);
            block.next();
            for (const ExportLine& line : item.lines) {
                block.row({line.number, line.name, line.color, line.quantity, line.qunt, line.price});
                report(ExportStep::Line);
            }
        }
        report(ExportStep::Order);
    }
    report(ExportStep::Filled);
    return block.take();
}

QString programExportFolder(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QStringLiteral("/Export"));
}

QString orderExportFolder(const ExportOrder& order, const ExportFolders& folders) {
    QString own;
    if (!order.items.empty()) {
        const ItemKind kind = itemKind(order.items.back().name);
        if (kind == ItemKind::RollerShutter)
            own = folders.rollerShutters;
        else if (kind == ItemKind::GarageDoor)
            own = folders.garageDoors;
    }
    return own.trimmed().isEmpty() ? programExportFolder(folders.program) : QDir::cleanPath(own);
}

QString orderExportPath(const ExportOrder& order, const ExportFolders& folders) {
    return clientFileIn(orderExportFolder(order, folders),
                        QStringLiteral("_OrderTo1C_") + QString::number(order.id) + QLatin1Char(' '),
                        order.clientName);
}

QString batchExportPath(const QString& programFolder, int lastOrderId) {
    return programExportFolder(programFolder) + QStringLiteral("/_OrderTo1C_") +
           QString::number(lastOrderId) + QStringLiteral(".xlsx");
}

} // namespace orders
