#pragma once
// One order item as the calculators build it: its component lines, its form-detail slots and
// its grid row of ten text cells. An ItemDraft is the calculator's scratch copy of an item; it
// reaches the order only through OrderItemLink::handOver (OrderDocument.h), all at once.
#include "shell/ItemSizes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace orders {

// Line places per item; place 0 stays empty, so an item has at most 129 lines.
inline constexpr int MaxCalcLines = ItemLinePlaces;
// Form-detail slots per item; slot 0 stays empty, slots 1 to 116 are used.
inline constexpr int MaxFormDetails = ItemFormDetailSlots;
// The order grid: a header row and rows 1 to 99 for items.
inline constexpr int GridRowCount = 100;
inline constexpr int MaxItems = GridRowCount - 1;
inline constexpr int GridColumnCount = 10;

// One component line of an item's bill of materials.
struct TOrderCalcLine {
    int number = 0; // its line place; 0 marks an empty place
    QString code;   // kit code, "ERROR" for a code the catalogue does not know
    QString codeAl; // outside manufacturer's article number
    int colorId = 0;
    QString kitName;
    QString unitName;
    double qunt = 0; // length in metres, 1.0 for piece goods
    int quantity = 0;
    double price = 0;
    double waste = 0;  // percent
    double margin = 0; // percent
    double weight = 0; // per unit of qunt
    int group = 0;     // 0 a priced line, 1 to 5 the production group
    int calc = 0;
    int calcPW = 0;
    int calcBPW = 0;

    static constexpr int CodeCapacity = 25;
    static constexpr int CodeAlCapacity = 20;
    static constexpr int KitNameCapacity = 100;
    static constexpr int UnitNameCapacity = 3;

    // Cuts every text to its field's capacity.
    void fitTexts();
    bool isEmpty() const { return number == 0; }
    bool operator==(const TOrderCalcLine&) const = default;
};

// qunt × quantity × price × (1 + waste / 100) × (1 + margin / 100).
double lineValue(const TOrderCalcLine& line);

// The columns of the order grid.
enum OrderColumn : int {
    colNumber = 0,
    colName = 1,
    colQuantity = 2,
    colUnit = 3,
    colPrice = 4,
    colPriceWithMargin = 5,
    colSumBeforeDiscount = 6,
    colDiscount = 7,
    colRate = 8,
    colSum = 9,
};

// The header texts of the grid's fixed row, by column.
const std::array<QString, GridColumnCount>& orderGridHeaders();

// One grid row: ten text cells, numbers with a decimal comma ("1,000", "12,50").
struct OrderGridRow {
    std::array<QString, GridColumnCount> cells;
    QString& operator[](int column) { return cells.at(size_t(column)); }
    const QString& operator[](int column) const { return cells.at(size_t(column)); }
    bool isEmpty() const { return cells[colNumber].isEmpty(); }
    bool operator==(const OrderGridRow&) const = default;
};

// An item's buffers: line places 0..129 and slots 0..116, place and slot 0 always empty.
class ItemBuffers {
public:
    ItemBuffers();

    // The line at a place (0 to MaxCalcLines - 1); an empty line for a place outside them.
    const TOrderCalcLine& line(int place) const;
    // Puts a line at a place 1..129 (texts cut to capacity); false for a place outside them.
    bool setLine(int place, TOrderCalcLine line);
    // Puts the line at the first free place with number := that place; false when all 129 are
    // taken (the line is then dropped).
    bool addLine(TOrderCalcLine line);
    // The lines from place 1 up to the first empty place.
    std::vector<TOrderCalcLine> lines() const;
    int lineCount() const;
    void clearLines();

    // Slot text, empty for slot 0 or a slot outside 1..116.
    QString formDetail(int slot) const;
    // false for a slot outside 1..116 (nothing is written).
    bool setFormDetail(int slot, const QString& text);
    void clearFormDetails();

    // Garage doors: the spring choices computed for the item (kept in memory only).
    QStringList springChoices;

private:
    std::vector<TOrderCalcLine> m_lines;
    std::vector<QString> m_formDetails;
};

// The newest rate of a product on the order date: the value of one unit of `currency` in UAH.
struct ProductRate {
    double value = 0;
    QString currency;
};

// What a calculator read of its item's product on the order date, in the statement that read the
// product's margin and rate: the product's currency (crcShortName, empty without one) and the
// newest rate of the product in any currency, which the hand-over converts the prices by.
struct ProductQuote {
    QString currency;
    std::optional<ProductRate> rate;
};

// The calculator's scratch copy of one item: the buffers it fills and the row it writes.
// Nothing of it is in the order until the hand-over succeeds.
struct ItemDraft : ItemBuffers {
    OrderGridRow row;
    // What the calculator read of the item's product; with it the hand-over reads neither the
    // product's currency nor its rate again.
    std::optional<ProductQuote> quote;
};

} // namespace orders
