#include "orders/NewOrderRules.h"

#include "platform/win/Formats.h"

#include <algorithm>
#include <cmath>

namespace orders {

QString fixedText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double magnitude = std::fabs(value * scale);
    // A product like 1,005 x 100 lands a hair below the half it shows; the small allowance lets it
    // round up as the decimal text reads. It stays far below one unit, so a large value rounds to
    // itself and never drifts from save to save.
    const double allowance = std::min(1e-12 * std::max(1.0, magnitude), 1e-6);
    double rounded = std::floor(magnitude + 0.5 + allowance);
    if (value < 0)
        rounded = -rounded;
    return win::formatFloat(rounded / scale, decimals);
}

namespace {

// The number fixedText shows of a value.
double shownValue(double value, int decimals) {
    double shown = 0;
    win::tryParseFloat(fixedText(value, decimals), shown);
    return shown;
}

} // namespace

double shownMoney(double value) {
    return shownValue(value, 2);
}

double headerNumber(const QString& text) {
    double value = 0;
    return win::tryParseFloat(text, value) ? value : 0;
}

namespace {

bool readCell(const OrderGridRow& row, int column, double& value) {
    return win::tryParseFloat(row[column], value);
}

// A cell as the grid shows it: a quantity with three decimals, money and percentages with two. A
// value typed with more decimals counts as it shows, so that the row computes to what it shows and
// reads back as it was stored.
bool readShown(const OrderGridRow& row, int column, double& value) {
    if (!readCell(row, column, value))
        return false;
    value = shownValue(value, column == colQuantity ? 3 : 2);
    return true;
}

bool sameMoney(double a, double b) {
    return shownMoney(a) == shownMoney(b);
}

// A kopiyka, and what the products of two-decimal amounts carry in their last bits.
constexpr double Kopiyka = 0.01 + 1e-7;

// Whether a row's sum t stands between its sum before discount s and its discount d (percent):
// it gives that discount as shown (a sum typed over leaves the discount it gives, rounded to two
// decimals), or lies within a kopiyka of what they give (the sum worked out from them, or the
// kopiyka of the total an older program counted, see loadedOrderRows).
bool sumFitsDiscount(double s, double d, double t) {
    return std::fabs(s * (1 - d / 100) - t) <= Kopiyka ||
           (s != 0 && fixedText(100 - t * 100 / s, 2) == fixedText(d, 2));
}

// The row's sum when it still stands between the sum before discount s and the discount d, the sum
// before discount as shown: working the sum out again from them would lose the kopiykas typed.
std::optional<double> sumGivingDiscount(const OrderGridRow& row, double s, double d) {
    double shownSum = 0, t = 0;
    if (s == 0 || !readShown(row, colSumBeforeDiscount, shownSum) || !sameMoney(shownSum, s) ||
        !readShown(row, colSum, t) || !sumFitsDiscount(s, d, t))
        return std::nullopt;
    return t;
}

} // namespace

RowRecalc recalcRow(OrderGridRow& row, int col, bool applyOrderDiscount, OrderHeaderValues& header) {
    if (row.isEmpty())
        return RowRecalc::EmptyRow;
    double q = 0, p = 0, m = 0, s = 0, d = 0, t = 0;
    bool ok = readShown(row, colQuantity, q);
    switch (col) {
    case 1:
    case 3:
    case 8:
        ok = ok && readShown(row, colPrice, p) && readShown(row, colDiscount, d);
        m = shownMoney(p * (1 + header.margin / 100));
        s = shownMoney(q * m);
        t = s * (1 - d / 100);
        break;
    case 2:
    case 4:
    case 5:
        ok = ok && readShown(row, colPriceWithMargin, m) && readShown(row, colDiscount, d);
        s = shownMoney(q * m);
        t = s * (1 - d / 100);
        break;
    case 6:
        ok = ok && readShown(row, colSumBeforeDiscount, s) && readShown(row, colDiscount, d) && q != 0;
        if (ok)
            m = s / q;
        t = s * (1 - d / 100); // q x (s / q): the typed sum, not the rounded price, carries the row
        break;
    case 7:
        ok = ok && readShown(row, colPriceWithMargin, m) && readShown(row, colSumBeforeDiscount, s) &&
             readShown(row, colDiscount, d);
        t = shownMoney(q * m) * (1 - d / 100);
        break;
    case 9:
        ok = ok && readShown(row, colPriceWithMargin, m) && readShown(row, colSumBeforeDiscount, s) &&
             readShown(row, colSum, t) && s != 0;
        if (ok)
            d = 100 - t * 100 / s;
        break;
    default:
        if (applyOrderDiscount) {
            ok = ok && readShown(row, colPrice, p);
            d = header.discount;
            m = shownMoney(p * (1 + header.margin / 100));
        } else {
            ok = ok && readShown(row, colDiscount, d) && readShown(row, colPriceWithMargin, m);
        }
        s = shownMoney(q * m);
        t = s * (1 - d / 100);
        break;
    }
    if (!ok)
        return RowRecalc::Unchanged;
    // A pass that keeps the sum before discount and the discount keeps a sum typed over; one of
    // those typed in, or the order's values applied, work the sum out afresh.
    const bool applied = applyOrderDiscount && (col < 1 || col > 9); // as the switch reads it
    const bool typedOrApplied = col == 6 || col == 7 || col == 9 || applied;
    if (!typedOrApplied)
        t = sumGivingDiscount(row, s, d).value_or(t);
    if (col == 5)
        header.margin = 0;
    if (col == 7 || col == 9)
        header.discount = 0;
    row[colQuantity] = fixedText(q, 3);
    row[colPriceWithMargin] = fixedText(m, 2);
    row[colSumBeforeDiscount] = fixedText(s, 2);
    row[colDiscount] = fixedText(d, 2);
    row[colSum] = fixedText(t, 2);
    return RowRecalc::Done;
}

namespace {

// A money cell in kopiykas; the cells hold two decimals, so the sums below are exact.
long long cellKopiykas(const OrderGridRow& row, int column) {
    double value = 0;
    readCell(row, column, value);
    return std::llround(value * 100);
}

} // namespace

OrderTotals orderTotals(const std::vector<OrderGridRow>& rows, const OrderHeaderValues& header) {
    long long beforeDiscount = 0, sums = 0;
    for (const OrderGridRow& row : rows) {
        if (row.isEmpty())
            continue;
        beforeDiscount += cellKopiykas(row, colSumBeforeDiscount);
        sums += cellKopiykas(row, colSum);
    }
    OrderTotals totals;
    totals.sumBeforeDiscount = double(beforeDiscount) / 100;
    totals.discount = double(beforeDiscount - sums) / 100;
    totals.install = shownMoney(double(sums) / 100 * header.installPercent / 100 + header.installSum);
    totals.total = shownMoney(double(sums) / 100 + totals.install);
    return totals;
}

namespace {

OrderGridRow shownItemRow(const StoredItem& item, double priceWithMargin, double sumBeforeDiscount) {
    OrderGridRow row;
    row[colNumber] = QString::number(item.number);
    row[colName] = item.name;
    row[colQuantity] = fixedText(item.quantity, 3);
    row[colUnit] = QStringLiteral("шт.");
    row[colPrice] = fixedText(item.price, 2);
    row[colPriceWithMargin] = fixedText(priceWithMargin, 2);
    row[colSumBeforeDiscount] = fixedText(sumBeforeDiscount, 2);
    row[colDiscount] = fixedText(item.discount, 2);
    row[colRate] = fixedText(item.rate, 2);
    row[colSum] = fixedText(item.cost, 2);
    return row;
}

} // namespace

bool storedCellsFit(const StoredItem& item) {
    if (!item.priceWithMargin || !item.sumBeforeDiscount)
        return false;
    const double q = item.quantity, m = *item.priceWithMargin, s = *item.sumBeforeDiscount;
    const bool priceGivesSum = std::fabs(q * m - s) <= Kopiyka || (q != 0 && sameMoney(s / q, m));
    return priceGivesSum && sumFitsDiscount(s, item.discount, item.cost);
}

OrderGridRow loadedItemRow(const StoredItem& item, double orderMargin) {
    if (storedCellsFit(item))
        return shownItemRow(item, *item.priceWithMargin, *item.sumBeforeDiscount);
    const double q = item.quantity;
    const double kept = 1 - item.discount / 100;
    const auto givesStoredSum = [&](double s) { return sameMoney(s * kept, item.cost); };
    const double withOrderMargin = shownMoney(item.price * (1 + orderMargin / 100));
    const double orderMarginSum = shownMoney(q * withOrderMargin);
    // A sum typed over at that price left the discount that sum gives.
    const bool sumTypedAtOrderMargin =
        orderMarginSum != 0 && sameMoney(100 - item.cost * 100 / orderMarginSum, item.discount);
    if (givesStoredSum(orderMarginSum) || sumTypedAtOrderMargin || q == 0 || kept == 0)
        return shownItemRow(item, withOrderMargin, orderMarginSum);
    const double own = shownMoney(item.cost / q / kept);
    const double typed = shownMoney(item.cost / kept);
    if (!givesStoredSum(shownMoney(q * own)) && givesStoredSum(typed))
        return shownItemRow(item, typed / q, typed);
    return shownItemRow(item, own, shownMoney(q * own));
}

namespace {

// How far (in kopiykas) the unrounded sum of a row's sum before discount and discount lies beyond
// its shown sum in direction step (+1 or -1); none when it does not, or when the sum a kopiyka
// that way would no longer fit the row (sumFitsDiscount): the row's recalculations keep only a sum
// that does.
std::optional<double> roomToward(const OrderGridRow& row, int step) {
    double s = 0, d = 0, t = 0;
    if (!readCell(row, colSumBeforeDiscount, s) || !readCell(row, colDiscount, d) ||
        !readCell(row, colSum, t))
        return std::nullopt;
    const double shown = double(std::llround(t * 100));
    const double room = (s * (1 - d / 100) * 100 - shown) * step;
    if (room <= 1e-6 || shown + step < 0 || !sumFitsDiscount(s, d, (shown + step) / 100))
        return std::nullopt;
    return room;
}

bool movedSumGivesDiscount(const OrderGridRow& row, int step) {
    double s = 0, d = 0, t = 0;
    readCell(row, colSumBeforeDiscount, s);
    readCell(row, colDiscount, d);
    readCell(row, colSum, t);
    const double moved = double(std::llround(t * 100) + step) / 100;
    return s != 0 && fixedText(100 - moved * 100 / s, 2) == fixedText(d, 2);
}

long long totalKopiykas(const std::vector<OrderGridRow>& rows, const OrderHeaderValues& header) {
    return std::llround(orderTotals(rows, header).total * 100);
}

} // namespace

std::vector<OrderGridRow> loadedOrderRows(const std::vector<StoredItem>& items,
                                          const OrderHeaderValues& header,
                                          std::optional<double> storedTotal) {
    std::vector<OrderGridRow> rows;
    std::vector<size_t> readAsOld; // rows read from their price and sum, not from their stored cells
    for (const StoredItem& item : items) {
        if (!storedCellsFit(item))
            readAsOld.push_back(rows.size());
        rows.push_back(loadedItemRow(item, header.margin));
    }
    if (!storedTotal || readAsOld.empty())
        return rows;
    const long long target = std::llround(shownMoney(*storedTotal) * 100);
    long long total = totalKopiykas(rows, header);
    if (total == target)
        return rows;
    const int step = target > total ? 1 : -1;
    // Each row read as old was rounded to its kopiyka from a sum the total counted unrounded, so
    // it lies at most half a kopiyka off that: the rows together explain no more than that, and
    // each gives a kopiyka at most. A stored total further off is no rounding's (an older program's
    // discount shown rounded beside a sum typed over, say), and the rows stay as read.
    const size_t mostMoves = readAsOld.size() / 2;
    std::vector<OrderGridRow> moved = rows;
    std::vector<size_t> unmoved = readAsOld;
    while ((target - total) * step > 0) {
        if (readAsOld.size() - unmoved.size() == mostMoves)
            return rows;
        // A row whose moved sum still gives its discount as shown first (a pass over its sum then
        // leaves the discount as it is), then the one farthest from its value.
        std::optional<size_t> chosen;
        std::pair<bool, double> best{false, 0};
        for (const size_t index : unmoved) {
            const std::optional<double> room = roomToward(moved[index], step);
            if (!room)
                continue;
            const std::pair<bool, double> rank{movedSumGivesDiscount(moved[index], step), *room};
            if (!chosen || rank > best) {
                chosen = index;
                best = rank;
            }
        }
        if (!chosen)
            return rows;
        std::erase(unmoved, *chosen);
        OrderGridRow& row = moved[*chosen];
        double t = 0;
        readCell(row, colSum, t);
        row[colSum] = fixedText(double(std::llround(t * 100) + step) / 100, 2);
        total = totalKopiykas(moved, header);
    }
    // Past it (the installation rounds along with the rows): the rows stay as read.
    return total == target ? moved : rows;
}

std::optional<QString> itemValueRefusal(int number, int column, const QString& text) {
    double value = 0;
    const bool readable = win::tryParseFloat(text, value);
    // Judged as the row shows it.
    if (readable)
        value = shownValue(value, column == colQuantity ? 3 : 2);
    if (column == colQuantity && !(readable && value > 0 && value < ItemQuantityLimit))
        return QStringLiteral("Позиція %1: кількість має бути більше 0 і менше %2.")
            .arg(number)
            .arg(ItemQuantityLimit, 0, 'f', 0);
    if (column == colDiscount && readable && !(value >= 0 && value <= 100))
        return QStringLiteral("Позиція %1: знижка має бути від 0 до 100 %.").arg(number);
    return std::nullopt;
}

std::optional<QString> itemRowRefusal(int number, const OrderGridRow& row) {
    for (int column : {colQuantity, colDiscount}) {
        if (std::optional<QString> refusal = itemValueRefusal(number, column, row[column]))
            return refusal;
    }
    return std::nullopt;
}

QString productNameOfItem(const QString& itemText) {
    const qsizetype comma = itemText.indexOf(QLatin1Char(','));
    QString name = comma < 0 ? QString() : itemText.left(comma);
    name.remove(QStringLiteral(" Industrial"));
    return name;
}

CurrencyCheck checkCurrency(const QString& chosen, const QStringList& itemCurrencies) {
    CurrencyCheck result = CurrencyCheck::NoItemCurrency;
    for (const QString& currency : itemCurrencies) {
        if (currency.isEmpty())
            continue;
        if (currency != chosen && chosen != QLatin1String("UAH"))
            return CurrencyCheck::Refused;
        result = CurrencyCheck::Accepted;
    }
    return result;
}

QString currencyRefusedText(const QString& chosen) {
    return QStringLiteral("Ви не можете вибрати валюту ") + chosen +
           QStringLiteral("!\rВ замовленні є товари з іншою базовою валютою.");
}

QString missingRateText() {
    return QStringLiteral("Помилка! В базі даних немає курсу валюти.");
}

std::optional<double> rateFactor(const QString& currency, const std::optional<ProductRate>& rate) {
    if (!rate || rate->value == 0)
        return std::nullopt;
    return currency == rate->currency ? 1 / rate->value : rate->value;
}

bool convertRowPrices(OrderGridRow& row, double factor) {
    double p = 0, m = 0;
    if (!readCell(row, colPrice, p) || !readCell(row, colPriceWithMargin, m))
        return false;
    row[colPrice] = fixedText(p * factor, 2);
    row[colPriceWithMargin] = fixedText(m * factor, 2);
    return true;
}

} // namespace orders
