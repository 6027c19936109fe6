/*
 * Turns the stored lines of one order item into the texts of the costing grids. buildCostingSheet
 * makes tables with headers, scans the lines once into the main list and the group lists, and then
 * cuts and completes the main list in one of three ways, by mode and kind of item. The sums build
 * up during the scan from the displayed texts, so the total rows can only be written after it. The
 * row helpers write cells by fixed index and rely on the column tables having the same order.
 */
#include "orders/CalculationRules.h"

#include "platform/win/Formats.h"
#include "shell/helpers.h"

namespace orders::costing {

// The order is that of the cell indexes in mainLineRow and mainTotalRow. The fractions add up to
// 0.96, so a small part of the grid's width stays unassigned.
const std::array<CostingColumn, MainColumnCount> mainColumns{{
    {u"№", 0.04},
    {u"Код", 0.14},
    {u"Назва", 0.35},
    {u"Од.вим.", 0.05},
    {u"К од.", 0.05},
    {u"К шт.", 0.05},
    {u"Всього", 0.05},
    {u"Ціна", 0.05},
    {u"Націнка", 0.05},
    {u"Відхід", 0.05},
    {u"Сума", 0.08},
}};

// The order is that of the cell indexes in groupLineRow. The two columns without a header hold the
// "+" marks.
const std::array<CostingColumn, GroupColumnCount> groupColumns{{
    {u"№", 0.04},
    {u"Код", 0.1},
    {u"Назва", 0.31},
    {u"Вага", 0.04},
    {u"", 0.02},
    {u"", 0.02},
    {u"Од.вим.", 0.05},
    {u"К од.", 0.05},
    {u"К шт.", 0.05},
    {u"Всього", 0.05},
    {u"Ціна", 0.05},
    {u"Націнка", 0.05},
    {u"Відхід", 0.05},
    {u"Сума", 0.08},
}};

// Entry g belongs to groups[g] and groupSums[g], and a line of group n is filed at n - 1, so the
// entries must stay in the order 1 to 5.
const std::array<CostingGroup, GroupCount> costingGroups{{
    {1, u"tsPanels", u"Панелі", u"sgCalcPanels", u"Панелі"},
    {2, u"tsTracks", u"Направляючі", u"sgCalcTracks", u"Направляючі"},
    {3, u"tsSprings", u"Пружина та вал", u"sgCalcSprings", u"Пружина та вал"},
    {4, u"tsLocks", u"Автоматика, замок та додаткові опції", u"sgCalcLocks", u"Замки"},
    {5, u"tsOther", u"Інше", u"sgCalcOther", u"Інше"},
}};

CostingMode costingModeForKind(int kind) {
    switch (kind) {
    case 1:
        return CostingMode::Calculation;
    case 2:
        return CostingMode::Production;
    default:
        return CostingMode::None;
    }
}

bool isDoorItem(const QString& itemText) {
    // Industrial doors go on with " Industrial" after the make, so the make's prefix covers them.
    return itemText.startsWith(QStringLiteral("Гаражні ворота Brevask")) ||
           itemText.startsWith(QStringLiteral("Гаражні ворота Quelmo"));
}

// The round trip through 10 significant digits drops binary noise before the decimals are cut. It
// also limits large values: 12345678.126 becomes 12345678.13 first, whatever number of decimals is
// asked for.
QString costingNumber(double value, int decimals) {
    const double rounded = QString::number(value, 'g', 10).toDouble();
    return win::formatFloat(rounded, decimals);
}

namespace {

template <size_t Columns>
CostingTable tableWithHeaders(const std::array<CostingColumn, Columns>& columns, int rowCount) {
    // Needs a rowCount of at least 1, because row 0 takes the headers.
    CostingTable table;
    table.rows.assign(size_t(rowCount), std::vector<QString>(Columns));
    for (size_t column = 0; column < Columns; ++column)
        table.rows[0][column] = QString::fromUtf16(columns[column].header);
    return table;
}

// Rows up to row (inclusive) exist, emptied ones included.
void ensureRow(CostingTable& table, int row, size_t columns) {
    // Only grows the table. Growing can move the rows, so a reference to a row must be taken after
    // this call.
    if (table.rowCount() <= row)
        table.rows.resize(size_t(row) + 1, std::vector<QString>(columns));
}

void resizeTable(CostingTable& table, int rowCount, size_t columns) {
    // Unlike ensureRow this also cuts rows off at the end; rows it adds come with empty cells.
    table.rows.resize(size_t(rowCount), std::vector<QString>(columns));
}

void emptyRow(CostingTable& table, int row) {
    for (QString& text : table.rows.at(size_t(row)))
        text.clear();
}

// The line sum as displayed; sum gets the value read back from that text, so every total is the
// sum of what the rows show.
QString lineSumText(const TOrderCalcLine& line, double& sum) {
    // Three lines worth 0.3333 each show "0,333" and add up to 0.999, where the exact values would
    // show a total of "1,000".
    const QString text = costingNumber(lineValue(line), 3);
    sum += win::parseFloat(text);
    return text;
}

// The number comes in as text because a door's list counts its rows while other items show the
// line's own number. The line sum is added to sum as a side effect, so call this once per line.
void mainLineRow(std::vector<QString>& cells, const QString& number, const TOrderCalcLine& line,
                 double& sum) {
    cells[0] = number;
    cells[1] = line.codeAl;
    cells[2] = line.kitName;
    cells[3] = line.unitName;
    cells[4] = costingNumber(line.qunt, 3);
    cells[5] = QString::number(line.quantity);
    cells[6] = costingNumber(line.quantity * line.qunt, 3);
    cells[7] = costingNumber(line.price, 3);
    cells[8] = costingNumber(line.margin, 1);
    cells[9] = costingNumber(line.waste, 1);
    cells[10] = lineSumText(line, sum);
}

void groupLineRow(std::vector<QString>& cells, int number, const TOrderCalcLine& line, double& sum) {
    const QString plus = QStringLiteral("+");
    cells[0] = QString::number(number);
    cells[1] = line.codeAl;
    cells[2] = line.kitName;
    cells[3] = costingNumber(line.weight, 3);
    // Only the value 1 shows the mark; any other value leaves the cell empty.
    cells[4] = line.calcPW == 1 ? plus : QString();
    cells[5] = line.calcBPW == 1 ? plus : QString();
    cells[6] = line.unitName;
    cells[7] = costingNumber(line.qunt, 3);
    cells[8] = QString::number(line.quantity);
    cells[9] = costingNumber(line.quantity * line.qunt, 3);
    cells[10] = costingNumber(line.price, 3);
    cells[11] = costingNumber(line.margin, 1);
    cells[12] = costingNumber(line.waste, 1);
    cells[13] = lineSumText(line, sum);
}

// The total row of the main list: only the label in column 2 and the sum in column 10.
void mainTotalRow(CostingTable& table, int row, const QString& label, double sum) {
    // The row may still hold a line or older texts, so it is cleared first; at() throws when the
    // row does not exist.
    emptyRow(table, row);
    table.rows[size_t(row)][2] = label;
    table.rows[size_t(row)][10] = costingNumber(sum, 3);
}

} // namespace

// The scan is the same in every mode; the mode only decides what becomes of the main list
// afterwards. In a door's production costing mainSum still holds the sum of the lines without a
// group, not the total shown in row 6.
CostingSheet buildCostingSheet(CostingMode mode, const QString& itemText, const ItemBuffers& lines) {
    CostingSheet sheet;
    sheet.mode = mode;
    sheet.doorItem = isDoorItem(itemText);
    sheet.groupTabsVisible = sheet.doorItem && mode == CostingMode::Production;
    // A non-door item lists each line in the row of its own place, so the list may reach row 129.
    sheet.main = tableWithHeaders(mainColumns, MaxCalcLines + 1);
    for (CostingTable& group : sheet.groups)
        group = tableWithHeaders(groupColumns, DesignedRowCount);

    // The next free row of the main list, used for doors only; groupRows holds the same for each
    // group. Both start at 1, below the headers.
    int mainRow = 1;
    std::array<int, GroupCount> groupRows;
    groupRows.fill(1);
    // Places from MaxCalcLines on count as empty. That keeps the look at i + 1 within range and
    // guarantees that the scan ends even when every place is filled.
    const auto isEmptyPlace = [&lines](int place) {
        return place >= MaxCalcLines || lines.line(place).code.isEmpty();
    };
    for (int i = 1;; ++i) {
        if (isEmptyPlace(i)) {
            // A single empty place does not end the list; two in a row do.
            if (isEmptyPlace(i + 1)) {
                sheet.endLine = i;
                break;
            }
            continue;
        }
        const TOrderCalcLine& line = lines.line(i);
        if (line.group == 0) {
            // A door's rows are packed and renumbered. For other items the row is the place: with
            // place 4 empty, the line at place 5 goes to row 5 and row 4 stays blank, as it does
            // for a line that belongs to a group.
            if (sheet.doorItem) {
                mainLineRow(sheet.main.rows[size_t(mainRow)], QString::number(mainRow), line, sheet.mainSum);
                ++mainRow;
            } else {
                mainLineRow(sheet.main.rows[size_t(i)], QString::number(line.number), line, sheet.mainSum);
            }
        }
        // A line with a group number outside 0 to 5 appears in no list and in no sum.
        if (line.group >= 1 && line.group <= GroupCount) {
            const size_t g = size_t(line.group - 1);
            ensureRow(sheet.groups[g], groupRows[g], GroupColumnCount);
            groupLineRow(sheet.groups[g].rows[size_t(groupRows[g])], groupRows[g], line, sheet.groupSums[g]);
            ++groupRows[g];
        }
    }
    // Every group list holds its lines and the row after them, where a door's production costing
    // shows the group's total.
    for (size_t g = 0; g < GroupCount; ++g)
        ensureRow(sheet.groups[g], groupRows[g], GroupColumnCount);

    if (sheet.groupTabsVisible) {
        // The summary needs at least 7 rows: the header, five groups and the total. Nine lines in
        // the longest group make its next free row 10, so the main list gets 10 rows, with 7 to 9
        // left empty.
        const int rowCount =
            std::max(MaxOfFive(groupRows[0], groupRows[1], groupRows[2], groupRows[3], groupRows[4]), 7);
        resizeTable(sheet.main, rowCount, MainColumnCount);
        double total = 0;
        // The scan may have put lines without a group here; they give way to the group summary.
        for (int row = 1; row < rowCount; ++row)
            emptyRow(sheet.main, row);
        for (size_t g = 0; g < GroupCount; ++g) {
            std::vector<QString>& cells = sheet.main.rows[g + 1];
            cells[0] = QString::number(g + 1);
            cells[2] = QString::fromUtf16(costingGroups[g].summaryLabel);
            cells[10] = costingNumber(sheet.groupSums[g], 3);
            total += sheet.groupSums[g];
            // This row exists because every group list was extended to its next free row above.
            std::vector<QString>& groupTotal = sheet.groups[g].rows[size_t(groupRows[g])];
            groupTotal[2] = QStringLiteral("ВСЬОГО");
            groupTotal[13] = costingNumber(sheet.groupSums[g], 3);
        }
        mainTotalRow(sheet.main, 6, QStringLiteral("СОБІВАРТІСТЬ"), total);
        sheet.heightInRows = rowCount + 1;
    } else if (sheet.doorItem && mode == CostingMode::Calculation) {
        // mainRow is the row after the last packed line, so the total follows directly. No height
        // is set here, and the window keeps its own.
        resizeTable(sheet.main, mainRow + 1, MainColumnCount);
        mainTotalRow(sheet.main, mainRow, QStringLiteral("ВСЬОГО:"), sheet.mainSum);
    } else {
        // The total stands in the row where the scan stopped. With the last line at place 8,
        // endLine is 9, the list has 10 rows and the height is 10; from 30 rows on no height is
        // set.
        resizeTable(sheet.main, sheet.endLine + 1, MainColumnCount);
        mainTotalRow(sheet.main, sheet.endLine, QStringLiteral("СОБІВАРТІСТЬ"), sheet.mainSum);
        if (sheet.main.rowCount() < DesignedRowCount)
            sheet.heightInRows = sheet.main.rowCount();
    }
    return sheet;
}

} // namespace orders::costing
