#pragma once
// The arithmetic of the order window: a row's price with margin, sums and discount, the order
// totals, the currency check and the conversion factor, and the rows of a stored order. Every
// value lives as text in the grid, so each pass reads the cells as last shown and writes them back
// rounded (quantities 3 decimals, money and percentages 2, decimal comma); within a pass each
// amount is worked out from the kopiykas of the one before it, so that a row computes to what it
// shows. The order stores every cell a row shows, so a stored row reads back as it was shown.
#include "orders/OrderItem.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orders {

// Fixed-point text with a decimal comma, halves rounded away from zero as the decimal text shows
// them (1,005 -> "1,01"), no thousands separator.
QString fixedText(double value, int decimals);
// The amount fixedText(value, 2) shows, as a number: what the order stores of a total it shows.
double shownMoney(double value);
// A header edit as a number: empty or unreadable text counts as 0.
double headerNumber(const QString& text);

// The header values a recalculation reads and may change: margin m, discount d (percent),
// installation percent i and installation sum k.
struct OrderHeaderValues {
    double margin = 0;
    double discount = 0;
    double installPercent = 0;
    double installSum = 0;
    bool operator==(const OrderHeaderValues&) const = default;
};

enum class RowRecalc {
    Done,
    EmptyRow,  // column 0 empty: not an item
    Unchanged, // a cell is not a number, or the edit would divide by zero: the row stays as it was
};

// Recalculates a row as after an edit of column col (0: no edit). Each cell counts as the row shows
// it (a quantity typed as 1,2345 as 1,235). Col 0 with applyOrderDiscount
// gives the row the order's discount and margin; an edit of column 5 sets the order margin to 0,
// one of column 7 or 9 the order discount. A sum typed over stays as typed through any pass that
// leaves the row's sum before discount and discount as they were, and so does a sum within a
// kopiyka of what they give.
RowRecalc recalcRow(OrderGridRow& row, int col, bool applyOrderDiscount, OrderHeaderValues& header);

struct OrderTotals {
    double sumBeforeDiscount = 0; // C = sum of column 6
    double discount = 0;          // C less the sum of column 9
    double install = 0;           // the sum of column 9 x i / 100 + k, to the kopiyka
    double total = 0;             // the sum of column 9 + install
};
// Totals over the rows whose column 0 is filled, from the cells as shown (unreadable ones count as
// 0): "Всього" is the rows' sums plus the installation, so a typed sum is what the total counts,
// and the discount is whatever makes up the difference to the sum before discount.
OrderTotals orderTotals(const std::vector<OrderGridRow>& rows, const OrderHeaderValues& header);

// A stored item (one orderDetail row).
struct StoredItem {
    int number = 0;
    QString name;
    double quantity = 0;
    double price = 0;
    double discount = 0;
    double rate = 0;
    double cost = 0;
    // The price with margin and the sum before discount the row showed; none for an order stored
    // before they were kept.
    std::optional<double> priceWithMargin;
    std::optional<double> sumBeforeDiscount;
};
// Whether an item's stored price with margin and sum before discount still fit the rest of its
// row, each within a kopiyka: the quantity times the price with margin is the sum before discount
// (or the price is that sum's share, as a sum typed over leaves it), and the discount lies
// between the sum before discount and the sum (the sum follows from them, or is a sum typed over
// that gives the discount). A program that does not know the two columns (an older one on another
// computer) rewrites the rest of the row and leaves them as they were. False without them.
bool storedCellsFit(const StoredItem& item);
// The row a stored item shows: its stored cells while they fit (storedCellsFit). An item stored
// without its price with margin and sum before discount, or with ones that no longer fit, takes
// the first reading that fits its stored sum: the price with the order margin (its sum, or a sum
// typed over at it), the stored sum's own price (a price typed over or a calculator's), a sum
// before discount typed over; the sum's own price when none does. The quantity is shown as stored
// (3 decimals).
OrderGridRow loadedItemRow(const StoredItem& item, double orderMargin);
// The rows of a stored order in the items' order, each as loadedItemRow reads it. A program that
// did not store the two columns counted "Всього" from the rows' sums before they were rounded to
// the kopiykas each row showed, so the rows it left can add up a kopiyka or two off the total it
// stored (storedTotal, what the journal shows). The sums of such rows (never of rows read as
// stored) then move by what that rounding explains: each row a kopiyka at most, toward the
// unrounded sum of its sum before discount and discount, and all of them together at most half a
// kopiyka for each such row (first a row whose moved sum still gives its discount as shown, then
// the one farthest from that value), until "Всього" is the stored total. When that does not reach
// it, the rows stay as read and "Всього" is what they add up to. A moved sum still fits its row
// (sumFitsDiscount), so the row's recalculations keep it as they keep a sum typed over.
std::vector<OrderGridRow> loadedOrderRows(const std::vector<StoredItem>& items,
                                          const OrderHeaderValues& header, std::optional<double> storedTotal);

// An item's quantity is above 0 and below this.
constexpr double ItemQuantityLimit = 100000;
// Why the text of a grid cell cannot stand in item `number`'s column, naming the item and the
// field, judging a number as the row shows it: a quantity that is no number above 0 and below
// ItemQuantityLimit (an emptied cell included, which the order could not store), a discount
// outside 0 to 100 %. None for every other column and for a discount that is no number (the
// recalculation leaves such a row).
std::optional<QString> itemValueRefusal(int number, int column, const QString& text);
// The same for the quantity and discount of a whole row.
std::optional<QString> itemRowRefusal(int number, const OrderGridRow& row);

// The product an item text names: the text before the first comma, without " Industrial".
QString productNameOfItem(const QString& itemText);

enum class CurrencyCheck {
    Accepted,
    NoItemCurrency, // no item's product currency was found (also an empty order); no message
    Refused,        // an item's product is in another currency: show currencyRefusedText
};
// May the order take currency `chosen`? itemCurrencies: the product currency of each item, empty
// where none was found. "UAH" fits every item; another currency only items in that currency.
CurrencyCheck checkCurrency(const QString& chosen, const QStringList& itemCurrencies);
QString currencyRefusedText(const QString& chosen);
QString missingRateText();

// The factor that turns an item's prices into `currency`: the rate for a currency other than the
// rate's own, its reciprocal for the rate's own currency; nullopt with no rate or a rate of 0.
std::optional<double> rateFactor(const QString& currency, const std::optional<ProductRate>& rate);

// Columns 4 and 5 multiplied by factor, 2 decimals; false (row unchanged) for unreadable cells.
bool convertRowPrices(OrderGridRow& row, double factor);

} // namespace orders
