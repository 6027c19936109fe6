#pragma once
// What the costing sheet of one order item shows: the scan of the item's lines into the main list
// and the five production-group lists, the line sums as displayed, the group totals and the
// summary rows. Plain rules; the costing window (orders/Calculation.h) only puts the texts on
// screen.
//
//     CostingSheet sheet = buildCostingSheet(CostingMode::Production, itemText, buffers);
//     sheet.main.rows[6][10]  // "СОБІВАРТІСТЬ" total of a door item, "1234,567"
#include "orders/OrderItem.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace orders::costing {

enum class CostingMode {
    None,        // the window was asked for a kind it does not know
    Calculation, // the lines that carry the item's price
    Production,  // the lines the item is built from, by production group for a door
};

// Kind 1 is "Калькуляція", kind 2 "Виробнича калькуляція"; any other kind gives None.
CostingMode costingModeForKind(int kind);

// A garage door of either make ("Гаражні ворота Brevask ...", "Гаражні ворота Quelmo ...",
// industrial ones included); every other item is costed line by line.
bool isDoorItem(const QString& itemText);

// Fixed-point text with a decimal comma, from the value rounded to 10 significant digits.
QString costingNumber(double value, int decimals);

// The production groups 1 to 5, each with its own tab.
inline constexpr int GroupCount = 5;
inline constexpr int MainColumnCount = 11;
inline constexpr int GroupColumnCount = 14;
// Rows a grid has (header included) while its content needs no more.
inline constexpr int DesignedRowCount = 30;

struct CostingColumn {
    const char16_t* header;
    double widthFraction; // of the grid's width
};
extern const std::array<CostingColumn, MainColumnCount> mainColumns;
extern const std::array<CostingColumn, GroupColumnCount> groupColumns;

struct CostingGroup {
    int group;                // 1..5
    const char16_t* tabName;  // objectName of the tab
    const char16_t* tabText;  // its caption
    const char16_t* gridName; // objectName of its grid
    const char16_t* summaryLabel;
};
extern const std::array<CostingGroup, GroupCount> costingGroups;

// The texts of one grid: rows[0] is the header row, rows[r][c] the cell of row r and column c.
struct CostingTable {
    std::vector<std::vector<QString>> rows;
    int rowCount() const { return int(rows.size()); }
    const QString& cell(int row, int column) const { return rows.at(size_t(row)).at(size_t(column)); }
};

struct CostingSheet {
    CostingMode mode = CostingMode::None;
    bool doorItem = false;
    bool groupTabsVisible = false; // a door item in mode "production"
    // One more than the number of the item's last line, where the scan stopped (1 for no lines).
    int endLine = 0;
    CostingTable main;                           // 11 columns
    std::array<CostingTable, GroupCount> groups; // 14 columns each, groups 1..5 at 0..4
    // Sums of the displayed line sums (each rounded to 3 decimals).
    double mainSum = 0;
    std::array<double, GroupCount> groupSums{};
    // The window's new height is (row height + grid line width) times this, plus 100; none keeps
    // the height it has.
    std::optional<int> heightInRows;
};

// Scans the item's line places 1.. up to two empty places in a row (a line is empty when its
// code is) and fills the lists as the mode and the kind of item ask.
CostingSheet buildCostingSheet(CostingMode mode, const QString& itemText, const ItemBuffers& lines);

} // namespace orders::costing
