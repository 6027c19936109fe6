/*
 * Lays the stored door marks out as a grid of text and turns the edited grid back into database
 * writes. layoutDoorMarks leaves out a manufacturer or panel type repeated from the row above, and
 * resolve fills it in again with cellOrAbove before looking up panels and ids. planDoorSave goes
 * through every mark cell and returns either all the writes or one refusal with none. The column
 * constants, doorHeaders and panelType have to agree, since marks find their column by header
 * text.
 */
#include "catalogue/GdPanelColorsRules.h"

#include "catalogue/DoorPanelKits.h"

namespace {

// The columns of the two grids.
constexpr int ColourColumn = 1;       // colours: the colour
constexpr int ColourFirstMark = 2;    // colours: the first panel type
constexpr int TypeColumn = 1;         // structures: the panel type
constexpr int StructureColour = 2;    // structures: the colour
constexpr int StructureFirstMark = 3; // structures: the first structure

int firstMarkColumn(DoorDataType type) {
    return type == DoorDataType::Colours ? ColourFirstMark : StructureFirstMark;
}

// A mark cell with what its row and column name, looked up.
struct DoorCell {
    QString manufacturer;
    QString type;
    QString colour;
    QString structure;
    std::vector<DoorPanel> panels;
    std::optional<int> colourId;
    std::optional<int> structureId;

    QString place(DoorDataType dataType) const {
        return dataType == DoorDataType::Colours
                   ? QStringLiteral("ворота %1, колір %2, тип %3").arg(manufacturer, colour, type)
                   : QStringLiteral("ворота %1, панель %2, колір %3, структура %4")
                         .arg(manufacturer, type, colour, structure);
    }
    QString missingRowMessage(DoorDataType dataType) const {
        if (dataType == DoorDataType::Colours)
            return QStringLiteral("Неможливо вибрати для воріт %1 панель %2 в кольорі %3!")
                .arg(manufacturer, type, colour);
        return QStringLiteral("Неможливо вибрати для воріт ") + manufacturer + QStringLiteral(" панель ") +
               type + QStringLiteral("/") + colour + QStringLiteral(" в структурі ") + structure +
               QStringLiteral("!");
    }
    // The kits of the panel type in the cell's colour, whatever their surface and height.
    MarkComponents panelComponents() const {
        // A colour without an id goes in as 0, next to its name.
        return {QStringLiteral("панелей ") + type, panelKitStem(type), true, colourId.value_or(0), colour};
    }
    // An unknown colour, or for structures an unknown structure, counts as no row. planDoorSave
    // relies on this when it later reads the ids without testing them.
    bool hasRow(DoorDataType dataType, const DoorKeys& keys, const DoorPanel& panel) const {
        if (!colourId)
            return false;
        if (dataType == DoorDataType::Colours)
            return keys.colourRows.count({panel.id, *colourId}) > 0;
        return structureId && keys.structureRows.count({panel.id, *structureId, *colourId}) > 0;
    }
};

template <typename Map> std::optional<int> find(const Map& map, const QString& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional<int>(found->second);
}

// The header over the cell names the panel type in the colours grid but the structure in the
// structures grid; the other names come from the row's own cells.
DoorCell resolve(DoorDataType dataType, const GridText& grid, int row, int column, const DoorKeys& keys) {
    DoorCell cell;
    cell.manufacturer = cellOrAbove(grid, row, 0);
    if (dataType == DoorDataType::Colours) {
        cell.colour = grid.cell(row, ColourColumn);
        cell.type = grid.headers.value(column);
    } else {
        cell.type = cellOrAbove(grid, row, TypeColumn);
        cell.colour = grid.cell(row, StructureColour);
        cell.structure = grid.headers.value(column);
        cell.structureId = find(keys.structures, cell.structure);
    }
    cell.colourId = find(keys.colours, cell.colour);
    cell.panels = panelsOfType(keys, cell.manufacturer, cell.type);
    return cell;
}

QString panelNames(const std::vector<DoorPanel>& panels) {
    QStringList names;
    for (const DoorPanel& panel : panels)
        names.append(panel.name);
    return names.join(QStringLiteral(", "));
}

} // namespace

// Six characters are the length of a header such as "S-Type", so a panel named "S-Type 500" falls
// into that column.
QString panelType(const QString& panelName) {
    return panelName.left(6);
}

QStringList doorHeaders(DoorDataType type) {
    if (type == DoorDataType::Colours)
        return {QStringLiteral("Виробник"), QStringLiteral("Колір"),  QStringLiteral("S-Type"),
                QStringLiteral("M-Type"),   QStringLiteral("L-Type"), QStringLiteral("Q-Type"),
                QStringLiteral("V-Type")};
    return {QStringLiteral("Виробник"), QStringLiteral("Панель"), QStringLiteral("Колір"),
            QStringLiteral("вудгрейн"), QStringLiteral("штукко"), QStringLiteral("гладка"),
            QStringLiteral("сендгрейн")};
}

// Each mark is compared only with the one before it, so marks of one grid row have to come one
// after another; a mark out of order would start a second row for the same colour.
GridText layoutDoorMarks(DoorDataType type, const std::vector<StoredDoorMark>& marks) {
    GridText grid = GridText::empty(doorHeaders(type), 0);
    QStringList blank;
    for (qsizetype i = 0; i < grid.headers.size(); ++i)
        blank.append(QString());
    const StoredDoorMark* previous = nullptr;
    int lastPanelShown = -1;
    for (const StoredDoorMark& mark : marks) {
        const bool newManufacturer = !previous || previous->manufacturer != mark.manufacturer;
        const bool newRow =
            newManufacturer || previous->colourId != mark.colourId ||
            (type == DoorDataType::Structures && panelType(previous->panel) != panelType(mark.panel));
        if (newRow) {
            grid.rows.append(blank);
            const int row = int(grid.rows.size()) - 1;
            if (newManufacturer)
                grid.setCell(row, 0, mark.manufacturer);
            if (type == DoorDataType::Colours) {
                grid.setCell(row, ColourColumn, mark.colour);
            } else {
                // The type is written only when the panel differs from the last one shown, so
                // further colours of the same panel leave the cell blank.
                if (newManufacturer || mark.panelId != lastPanelShown) {
                    grid.setCell(row, TypeColumn, panelType(mark.panel));
                    lastPanelShown = mark.panelId;
                }
                grid.setCell(row, StructureColour, mark.colour);
            }
        }
        // Set before the offered test, so that a mark not offered still opens its row and counts
        // in the next comparison.
        previous = &mark;
        if (!mark.offered)
            continue;
        const QString& columnName = type == DoorDataType::Colours ? panelType(mark.panel) : mark.structure;
        // The search starts at the first mark column, so a name can't match a descriptive header;
        // a name without a column gives -1 and its mark is not shown.
        const qsizetype column = grid.headers.indexOf(columnName, firstMarkColumn(type));
        if (column >= firstMarkColumn(type))
            grid.setCell(int(grid.rows.size()) - 1, int(column), OfferedMark);
    }
    return grid;
}

std::vector<DoorPanel> panelsOfType(const DoorKeys& keys, const QString& manufacturer, const QString& type) {
    std::vector<DoorPanel> panels;
    // Every name starts with an empty text, so without this test an empty type would match all the
    // manufacturer's panels.
    if (type.isEmpty())
        return panels;
    for (const DoorPanel& panel : keys.panels) {
        if (panel.manufacturer == manufacturer && panel.name.startsWith(type))
            panels.push_back(panel);
    }
    return panels;
}

// Walks the cells row by row and stops at the first one that can't be saved. Outside the case of
// several panels, a mark is planned whether it changed or not, so the writes cover each cell with
// a stored row.
DoorPlan planDoorSave(DoorDataType type, const GridText& grid, const GridText& loaded, const DoorKeys& keys) {
    DoorPlan plan;
    // Drops the writes gathered so far, so a refused plan never carries part of a save. The lambda
    // changes plan itself and returns a copy of it.
    const auto refuse = [&plan](int row, int column, const QString& message) {
        plan.refusal = CellRefusal{row, column, message};
        plan.writes.clear();
        return plan;
    };
    for (int row = 0; row < grid.rows.size(); ++row) {
        for (int column = firstMarkColumn(type); column < grid.headers.size(); ++column) {
            const QString text = grid.cell(row, column);
            const DoorCell cell = resolve(type, grid, row, column, keys);
            if (!isMark(text))
                return refuse(row, column, markRefusal(row, column, text, cell.place(type)).message);
            // One cell can't say which of several panels it means. With "S-Type 40" and "S-Type
            // 42" both under "S-Type", an untouched mark is passed over and a changed one refused.
            if (cell.panels.size() > 1) {
                if (text == loaded.cell(row, column))
                    continue;
                return refuse(
                    row, column,
                    QStringLiteral("Тип панелі %1 воріт %2 охоплює кілька панелей (%3): змінити "
                                   "позначку (%4) неможливо!")
                        .arg(cell.type, cell.manufacturer, panelNames(cell.panels), cell.place(type)));
            }
            if (cell.panels.empty() || !cell.hasRow(type, keys, cell.panels.front())) {
                if (text == OfferedMark) {
                    // The returned copy is not used here: plan already holds the refusal, and the
                    // colours grid still adds the missing kits to it.
                    refuse(row, column, cell.missingRowMessage(type));
                    if (type == DoorDataType::Colours)
                        plan.refusal->missingRow = cell.panelComponents();
                    return plan;
                }
                continue; // nothing stored, nothing asked for
            }
            // hasRow was true, so the colour id is set, and in the structures grid the structure
            // id too; the colours grid passes 0 for the structure.
            plan.writes.push_back({cell.panels.front().id, *cell.colourId,
                                   type == DoorDataType::Structures ? *cell.structureId : 0,
                                   text == OfferedMark});
        }
    }
    return plan;
}

// Makes the same row test as planDoorSave for a single cell, so a mark can be questioned before
// the whole grid is saved. Cells left of the structures and cells not marked as offered give no
// message.
std::optional<QString> structureMarkMissing(const GridText& grid, int row, int column, const DoorKeys& keys) {
    if (column < StructureFirstMark || grid.cell(row, column) != OfferedMark)
        return std::nullopt;
    const DoorCell cell = resolve(DoorDataType::Structures, grid, row, column, keys);
    // Only the first panel of the type is tested, even when the type covers several.
    if (!cell.panels.empty() && cell.hasRow(DoorDataType::Structures, keys, cell.panels.front()))
        return std::nullopt;
    return cell.missingRowMessage(DoorDataType::Structures);
}
