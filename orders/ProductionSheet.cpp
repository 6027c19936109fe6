/*
 * Builds the order's production sheet through a spreadsheet application object and returns the
 * path it was saved under. The builder formats cells directly but collects their texts and numbers
 * in one value block, which is written in a single step at the end. A row cursor starts under the
 * captions and moves down by the height of each printed item; where it stops fixes the place of
 * the notes, the panel table and the print area. The items must therefore be laid out before those
 * parts, and the door items also leave behind the panel sets that the table prints.
 */
#include "orders/ProductionSheet.h"

#include "orders/DoorSlots.h"
#include "orders/RollerSlots.h"
#include "orders/WorkbookSheet.h"
#include "platform/win/Formats.h"

namespace orders {

using namespace workbook;

namespace {

using production::ItemDescription;
using production::PanelSet;

constexpr int lastColumn = 10; // J
constexpr int firstItemRow = 8;
// 0xC0C0C0: the three colour channels are equal (192 each), so their byte order does not matter.
constexpr int grey = 12632256;

using Widths = std::array<double, lastColumn>;
const Widths everyOrderWidths = {5, 10, 15, 7, 8, 8, 12, 20, 12, 50};
const Widths rollerWidths = {5, 10, 15, 7, 8, 8, 12, 12, 20, 70};
const Widths doorWidths = {5, 10, 15, 7, 12, 12, 12, 20, 20, 50};

// Captions and column widths for one kind of item. A sheet has a single caption row, so only one
// of these heads is applied, chosen by the first item of the order.
struct TableHead {
    ItemKind kind;
    const Widths* widths;
    std::array<const char16_t*, lastColumn> captions; // B7 is merged with C7, which has none
};
const TableHead tableHeads[] = {
    {ItemKind::RollerShutter,
     &rollerWidths,
     {u"№", u"Товар", u"", u"К-сть", u"Ширина, мм", u"Висота, мм", u"Профіль", u"Колір профіля",
      u"Система управління", u"Детальний опис"}},
    {ItemKind::GarageDoor,
     &doorWidths,
     {u"№", u"Товар", u"", u"К-сть", u"Ширина, мм", u"Висота, мм", u"Перемичка, мм",
      u"Виробник воріт/тип воріт/тип підйому", u"Панель", u"Детальний опис"}},
};

QString column(int number) {
    return sheet::columnLetters(number);
}

// Takes row before column for both corners, while rowsAddress wants the column letters first. (8,
// 2, 8, 3) covers B8 to C8.
QString cellsAddress(int row1, int column1, int row2, int column2) {
    return rowsAddress(column(column1), row1, column(column2), row2);
}

// Lays out one sheet and is meant for a single build() call, because the row cursor, the values
// and the panel sets are not reset. It keeps references to its arguments, which must outlive it.
class ProductionSheetBuilder {
public:
    ProductionSheetBuilder(sheet::Application& app, const OrderWorkbookInput& input,
                           const StoredOrderDetails& stored)
        : m_app(app), m_input(input), m_stored(stored) {}

    void build(sheet::Workbook& workbook) {
        head();
        for (size_t index = 0; index < m_input.items.size(); ++index)
            item(int(index) + 1, m_input.items[index]);
        // The first row below the items. If no item was printed it is still firstItemRow.
        const int itemsEnd = m_row;
        notes(itemsEnd);
        const int panelRows = m_doorPrinted ? panelTable(itemsEnd) : 0;
        alignment(itemsEnd);
        // panelTable counts its rows from itemsEnd, so the sum is an absolute row number: with
        // itemsEnd 20 and 6 panel rows the last row is 27.
        page(m_doorPrinted ? itemsEnd + panelRows + 1 : itemsEnd);
        // Comes last so that the merges are already in place. Values meant for a merged range are
        // set at its top left cell.
        m_values.writeTo(m_app, workbook, lastColumn);
    }

private:
    void setWidths(const Widths& widths) {
        for (int index = 0; index < lastColumn; ++index)
            m_app.Columns(index + 1).ColumnWidth(widths[size_t(index)]);
    }

    void head() {
        for (const char* range : {"A1:J1", "A2:J2", "A3:J3"})
            m_app.Range(QString::fromLatin1(range)).Merge();
        m_app.Range(QStringLiteral("A2:J3")).Select();
        m_app.Selection().Font().Bold(true);
        m_app.Selection().Font().Size(14);
        m_app.Selection().HorizontalAlignment(3);
        m_app.Selection().VerticalAlignment(2);
        m_app.Rows(5).Font().Bold(true);
        m_app.Rows(5).Font().Size(12);
        m_app.Range(QStringLiteral("G5")).HorizontalAlignment(4);
        m_app.Range(QStringLiteral("H5")).HorizontalAlignment(2);
        m_app.Range(QStringLiteral("A7:J7")).Select();
        sheet::Range captions = m_app.Selection();
        captions.Font().Bold(true);
        captions.RowHeight(50);
        captions.HorizontalAlignment(3);
        captions.VerticalAlignment(2);
        captions.Borders().LineStyle(1);
        captions.Interior().Color(grey);
        captions.WrapText(true);
        m_values.set(2, 1, QStringLiteral("Замовлення № ") + m_input.orderNumber);
        m_values.set(3, 1, QStringLiteral("від ") + win::formatDate(m_input.orderDate));
        m_values.set(5, 7, QStringLiteral("Замовник:"));
        m_values.set(5, 8, m_input.clientName);
        // These widths remain only if the first item is neither a roller shutter nor a door;
        // otherwise the loop below replaces them.
        setWidths(everyOrderWidths);

        // front() needs at least one item; writeProductionSheet throws for an empty order before
        // the builder is created. In a mixed order the later items are printed under the first
        // item's captions.
        const ItemKind first = itemKind(m_input.items.front().row[colName]);
        for (const TableHead& head : tableHeads) {
            if (head.kind != first)
                continue;
            for (int index = 0; index < lastColumn; ++index)
                if (index != 2)
                    m_values.set(7, index + 1, QString::fromUtf16(head.captions[size_t(index)]));
            setWidths(*head.widths);
            m_app.Range(QStringLiteral("B7:C7")).Merge();
        }
    }

    // Prints one item at the cursor. An item of another kind takes no row but keeps its number, so
    // a roller shutter, another item and a door come out numbered 1 and 3.
    void item(int number, const WorkbookItemRow& row) {
        const ItemKind kind = itemKind(row.row[colName]);
        if (kind == ItemKind::Other)
            return;
        const double quantity = itemNumber(row.row[colQuantity], number, QStringLiteral("кількість"));
        const StoredItemDetails& stored = m_stored.item(row);
        auto slot = [&stored](int field) { return stored.slot(field); };
        ItemDescription description;
        m_values.set(m_row, 1, QString::number(number));
        m_values.set(m_row, 4, quantity);
        if (kind == ItemKind::RollerShutter) {
            m_values.set(m_row, 2, row.row[colName]);
            m_values.set(m_row, 5, slot(RollerSlot::Width));
            m_values.set(m_row, 6, slot(RollerSlot::Height));
            QString profile = slot(RollerSlot::Slat);
            if (slot(RollerSlot::Perforation) == QStringLiteral("перфорований"))
                profile += QStringLiteral(", ") + slot(RollerSlot::Perforation);
            m_values.set(m_row, 7, profile);
            m_values.set(m_row, 8, slot(RollerSlot::SlatColor));
            m_values.set(m_row, 9, slot(RollerSlot::ControlType));
            description = production::rollerDescription(stored, rollerControlType(row.row[colName]), number);
        } else {
            // Must be tested before the flag is set below: assigning again at a later door would
            // wipe the sets of the earlier ones. The extra element lets item numbers, which start
            // at 1, serve as indexes, so 3 items give 4 elements.
            if (!m_doorPrinted)
                m_panels.assign(m_input.items.size() + 1, PanelSet{});
            m_doorPrinted = true;
            m_values.set(m_row, 2, production::doorTitle(stored));
            if (!stored.formDetails.empty())
                doorColumns(number, stored);
            description = production::doorDescription(stored, number);
            m_panels[size_t(number)] = description.panels;
        }
        // Must follow the values set above, since it moves m_row past this item.
        descriptionRows(description.lines);
    }

    void doorColumns(int number, const StoredItemDetails& stored) {
        auto slot = [&stored](int field) { return stored.slot(field); };
        auto slotNumber = [&](int field) {
            return itemNumber(slot(field), number, QStringLiteral("поле %1").arg(field));
        };
        m_values.set(m_row, 5, slot(DoorSlot::Width));
        m_values.set(m_row, 6, slot(DoorSlot::Height));
        QString headroom = slot(DoorSlot::Headroom);
        // The lintel slot is parsed as a number only when the headroom type has this prefix. A
        // headroom of 200 with a lintel value of 350 gives "200, HL - 350 мм"; zero or less adds
        // nothing.
        if (slot(DoorSlot::HeadroomType).startsWith(QStringLiteral("похилий")) &&
            slotNumber(DoorSlot::LintelToTrack) > 0)
            headroom += QStringLiteral(", HL - ") + slot(DoorSlot::LintelToTrack) + QStringLiteral(" мм");
        m_values.set(m_row, 7, headroom);
        QString make = slot(DoorSlot::Manufacturer) + QStringLiteral(" / ") + slot(DoorSlot::DoorType) +
                       QStringLiteral(" / ") + slot(DoorSlot::HeadroomType);
        // A zero pitch is left out; 15 appends ", кут нахилу - 15 градусів" after the headroom
        // type.
        if (slotNumber(DoorSlot::Pitch) != 0)
            make += QStringLiteral(", кут нахилу - ") + slot(DoorSlot::Pitch) + QStringLiteral(" градусів");
        m_values.set(m_row, 8, make);
        QString panel = slot(DoorSlot::Panel);
        // A listed colour is printed with the RAL text looked up for it. The "RAL на вибір" choice
        // is not itself a colour, so the value from its own slot is printed instead.
        if (slot(DoorSlot::PanelColor) != QStringLiteral("RAL на вибір"))
            panel += QStringLiteral(", ") + slot(DoorSlot::PanelColor) + QLatin1Char(' ') +
                     m_stored.colorRal(slot(DoorSlot::PanelColor));
        else
            panel += QStringLiteral(", ") + slot(DoorSlot::PanelColorRal);
        m_values.set(m_row, 9, panel + QStringLiteral(", ") + slot(DoorSlot::PanelStructure));
    }

    // Gives each description line its own row in column J and merges the other columns down the
    // block. Three lines at m_row 8 fill J8 to J10, merge A8 to A10 and leave m_row at 11. At
    // least one line is required: with none, the last row would work out as m_row - 1, above the
    // block.
    void descriptionRows(const QStringList& lines) {
        const int lineCount = int(lines.size());
        for (int index = 0; index < lineCount; ++index) {
            const int row = m_row + index;
            m_values.set(row, 10, lines[index]);
            m_app.Range(cellsAddress(row, 2, row, 3)).Merge();
            // Selection() refers to whatever was selected last, so each Select() must stay
            // directly ahead of the formatting that depends on it.
            m_app.Range(cellsAddress(row, 1, row, 9)).Select();
            m_app.Selection().Borders().LineStyle(1);
            m_app.Selection().WrapText(true);
            m_app.Cells(row, 10).Select();
            for (int edge : {1, 2}) {
                m_app.Selection().Borders(edge).LineStyle(1);
                m_app.Selection().Borders(edge).Weight(2);
            }
            m_app.Selection().WrapText(true);
        }
        for (int columnNumber = 1; columnNumber <= 9; ++columnNumber)
            m_app.Range(cellsAddress(m_row, columnNumber, m_row + lineCount - 1, columnNumber)).Merge();
        // Edge 4 is drawn on the last row only, so the lines of one description are not separated
        // by it.
        m_app.Cells(m_row + lineCount - 1, 10).Borders(4).LineStyle(1);
        m_app.Cells(m_row + lineCount - 1, 10).Borders(4).Weight(2);
        m_row += lineCount;
    }

    // Row itemsEnd stays empty as a gap. With itemsEnd 11 the box is J12 to J15, and the text goes
    // into J12, the top left cell of the merge.
    void notes(int itemsEnd) {
        m_app.Range(cellsAddress(itemsEnd + 1, 10, itemsEnd + 4, 10)).Select();
        sheet::Range box = m_app.Selection();
        box.Merge();
        box.HorizontalAlignment(2);
        box.VerticalAlignment(1);
        box.Font().Underline(true);
        box.Font().Bold(true);
        box.WrapText(true);
        m_values.set(itemsEnd + 1, 10, m_input.notes);
    }

    // Door blocks side by side in B, E and H, three to a band; returns the lowest row used,
    // counted from itemsEnd.
    int panelTable(int itemsEnd) {
        // bandOffset is the distance from itemsEnd to the row just above the current band. The
        // blocks use at most columns B to I, cuts included, so they can share rows with the notes
        // in J.
        int blockColumn = 2, row = itemsEnd + 1, bandOffset = 0, rowsUsed = 0;
        // Starts at 1 because element 0 belongs to no item; the index is also the number printed
        // in the heading.
        for (size_t door = 1; door < m_panels.size(); ++door) {
            m_values.set(row, blockColumn, QStringLiteral("Ворота №") + QString::number(door));
            m_app.Cells(row, blockColumn).Select();
            m_app.Selection().HorizontalAlignment(3);
            m_app.Selection().Font().Underline(true);
            m_app.Selection().Font().Bold(true);
            ++row;
            for (const production::PanelEntry& entry : m_panels[door]) {
                // An unused entry takes no row, so the remaining entries close up.
                if (entry.designation.isEmpty())
                    continue;
                QString text = entry.designation;
                if (entry.kind == QStringLiteral("alum"))
                    text += QLatin1Char(' ') + entry.kind;
                m_values.set(row, blockColumn, text);
                if (entry.cut >= 1)
                    m_values.set(row, blockColumn + 1,
                                 QStringLiteral("Підрізати = ") + QString::number(entry.cut));
                m_app.Cells(row, blockColumn).Select();
                m_app.Selection().HorizontalAlignment(3);
                m_app.Selection().Borders().LineStyle(1);
                ++row;
            }
            // Steps back from the next free row to the last one used, which is what rowsUsed
            // measures.
            --row;
            blockColumn += 3;
            rowsUsed = std::max(rowsUsed, row - itemsEnd);
            // rowsUsed grows over all bands. With itemsEnd 20 and a tallest block of a heading and
            // 5 entries, it is 6 after the third door; bandOffset becomes 7 and the next band
            // starts at row 28, leaving row 27 blank.
            if (door % 3 == 0) {
                blockColumn = 2;
                bandOffset = rowsUsed + 1;
            }
            row = itemsEnd + bandOffset + 1;
        }
        return rowsUsed;
    }

    void alignment(int itemsEnd) {
        m_app.Range(cellsAddress(firstItemRow, 1, itemsEnd, 10)).Select();
        m_app.Selection().VerticalAlignment(2);
        // With no item printed itemsEnd is 8, and the range below would run from row 8 back to row
        // 7.
        if (!hasRows(firstItemRow, itemsEnd - 1))
            return;
        const struct { int first, last, code; } columns[] = {{1, 1, 3}, {2, 3, 2}, {4, 9, 3}, {10, 10, 2}};
        for (const auto& part : columns) {
            m_app.Range(cellsAddress(firstItemRow, part.first, itemsEnd - 1, part.last)).Select();
            m_app.Selection().HorizontalAlignment(part.code);
        }
    }

    void page(int lastRow) {
        sheet::SheetPageSetup& setup = m_app.Worksheets(1).PageSetup();
        setup.Orientation(2);
        setup.PaperSize(9);
        setup.LeftMargin(15);
        setup.RightMargin(15);
        setup.TopMargin(30);
        setup.BottomMargin(30);
        setup.PrintArea(QStringLiteral("A1:J") + QString::number(lastRow));
        m_app.ActiveWindow().View(2);
        m_app.ActiveWindow().Zoom(100);
        m_app.ActiveSheet().ResetAllPageBreaks();
        sheet::SheetPageSetup& fit = m_app.ActiveWorkbook().ActiveSheet().PageSetup();
        // In the Excel object model the fit-to-pages settings take effect only while Zoom is
        // false, so this goes with the two lines below: one page wide, at most ten tall.
        fit.Zoom(false);
        fit.FitToPagesWide(1);
        fit.FitToPagesTall(10);
    }

    sheet::Application& m_app;
    const OrderWorkbookInput& m_input;
    const StoredOrderDetails& m_stored;
    ValueBlock m_values;
    // Next free row; only descriptionRows moves it.
    int m_row = firstItemRow;
    // Also decides whether the panel table is printed and how far the print area reaches.
    bool m_doorPrinted = false;
    std::vector<PanelSet> m_panels; // by item number, row 0 empty; sized at the first door
};

} // namespace

// Checks for an empty order before reading the stored details, so that case fails without the
// read.
QString writeProductionSheet(const OrderWorkbookInput& input, const WorkbookFolders& folders) {
    if (input.items.empty())
        throw EWorkbookError(EmptyOrderText);
    return writeProductionSheet(input, readStored(input), folders);
}

// Repeats the check because callers can come here directly with details they already hold, and
// head() relies on a first item.
QString writeProductionSheet(const OrderWorkbookInput& input, const StoredOrderDetails& stored,
                             const WorkbookFolders& folders) {
    if (input.items.empty())
        throw EWorkbookError(EmptyOrderText);
    const QString path =
        workbookPath(WorkbookKind::ProductionSheet, folders, input.orderNumber, input.clientName);
    saveWorkbook(path, [&](sheet::Application& app, sheet::Workbook& workbook) {
        ProductionSheetBuilder(app, input, stored).build(workbook);
    });
    return path;
}

} // namespace orders
