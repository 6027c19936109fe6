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

double shownMoney(double value) {
    double shown = 0;
    win::tryParseFloat(fixedText(value, 2), shown);
    return shown;
}

double headerNumber(const QString& text) {
    double value = 0;
    return win::tryParseFloat(text, value) ? value : 0;
}

namespace {

bool readCell(const OrderGridRow& row, int column, double& value) {
    return win::tryParseFloat(row[column], value);
}

bool sameMoney(double a, double b) {
    return shownMoney(a) == shownMoney(b);
}

} // namespace

RowRecalc recalcRow(OrderGridRow& row, int col, bool applyOrderDiscount, OrderHeaderValues& header) {
    if (row.isEmpty())
        return RowRecalc::EmptyRow;
    double q = 0, p = 0, m = 0, s = 0, d = 0, t = 0;
    bool ok = readCell(row, colQuantity, q);
    switch (col) {
    case 1:
    case 3:
    case 8:
        ok = ok && readCell(row, colPrice, p) && readCell(row, colDiscount, d);
        m = shownMoney(p * (1 + header.margin / 100));
        s = shownMoney(q * m);
        t = s * (1 - d / 100);
        break;
    case 2:
    case 4:
    case 5:
        ok = ok && readCell(row, colPriceWithMargin, m) && readCell(row, colDiscount, d);
        s = shownMoney(q * m);
        t = s * (1 - d / 100);
        break;
    case 6:
        ok = ok && readCell(row, colSumBeforeDiscount, s) && readCell(row, colDiscount, d) && q != 0;
        if (ok)
            m = s / q;
        t = s * (1 - d / 100); // q x (s / q): the typed sum, not the rounded price, carries the row
        break;
    case 7:
        ok = ok && readCell(row, colPriceWithMargin, m) && readCell(row, colSumBeforeDiscount, s) &&
             readCell(row, colDiscount, d);
        t = shownMoney(q * m) * (1 - d / 100);
        break;
    case 9:
        ok = ok && readCell(row, colPriceWithMargin, m) && readCell(row, colSumBeforeDiscount, s) &&
             readCell(row, colSum, t) && s != 0;
        if (ok)
            d = 100 - t * 100 / s;
        break;
    default:
        if (applyOrderDiscount) {
            ok = ok && readCell(row, colPrice, p);
            d = header.discount;
            m = shownMoney(p * (1 + header.margin / 100));
        } else {
            ok = ok && readCell(row, colDiscount, d) && readCell(row, colPriceWithMargin, m);
        }
        s = shownMoney(q * m);
        t = s * (1 - d / 100);
        break;
    }
    if (!ok)
        return RowRecalc::Unchanged;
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

// The sum before discount and the discount (percent) of each row, in grid order.
using RowSums = std::vector<std::pair<double, double>>;

OrderTotals totalsOf(const RowSums& rows, const OrderHeaderValues& header) {
    OrderTotals totals;
    for (const auto& [s, d] : rows) {
        totals.sumBeforeDiscount += s;
        totals.discount += s * d / 100;
    }
    const double net = totals.sumBeforeDiscount - totals.discount;
    totals.install = net * header.installPercent / 100 + header.installSum;
    totals.total = net + totals.install;
    return totals;
}

std::pair<double, double> rowSums(const OrderGridRow& row) {
    double s = 0, d = 0;
    readCell(row, colSumBeforeDiscount, s);
    readCell(row, colDiscount, d);
    return {s, d};
}

} // namespace

OrderTotals orderTotals(const std::vector<OrderGridRow>& rows, const OrderHeaderValues& header) {
    RowSums sums;
    for (const OrderGridRow& row : rows) {
        if (!row.isEmpty())
            sums.push_back(rowSums(row));
    }
    return totalsOf(sums, header);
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

std::vector<OrderGridRow> storedItemRows(const StoredItem& item, double orderMargin) {
    const double q = item.quantity;
    const double kept = 1 - item.discount / 100;
    std::vector<OrderGridRow> ways;
    const auto add = [&](double m, double s) {
        const OrderGridRow row = shownItemRow(item, m, s);
        const bool known = std::any_of(ways.begin(), ways.end(), [&row](const OrderGridRow& way) {
            return way[colPriceWithMargin] == row[colPriceWithMargin] &&
                   way[colSumBeforeDiscount] == row[colSumBeforeDiscount];
        });
        if (!known)
            ways.push_back(row);
    };
    // A sum before discount the stored sum follows from, as every recalculation computes it.
    const auto givesStoredSum = [&](double s) { return sameMoney(s * kept, item.cost); };
    const double withOrderMargin = shownMoney(item.price * (1 + orderMargin / 100));
    const double orderMarginSum = shownMoney(q * withOrderMargin);
    // The price with the order margin, as "Врахувати" and a door's hand-over leave it.
    if (givesStoredSum(orderMarginSum))
        add(withOrderMargin, orderMarginSum);
    if (q != 0 && kept != 0) {
        // The stored sum's own price: a price with margin typed over or brought by a calculator.
        // Under a discount two prices a kopiyka apart can give one stored sum.
        const double own = shownMoney(item.cost / q / kept);
        for (const double m : {own, own - 0.01, own + 0.01}) {
            const double s = shownMoney(q * shownMoney(m));
            if (givesStoredSum(s))
                add(shownMoney(m), s);
        }
        // A sum before discount typed over, which the price with margin only approximates.
        const double typed = shownMoney(item.cost / kept);
        for (const double s : {typed, typed - 0.01, typed + 0.01}) {
            if (givesStoredSum(shownMoney(s)))
                add(shownMoney(s) / q, shownMoney(s));
        }
    }
    // A sum typed over at the price with the order margin: the discount follows from that sum.
    if (orderMarginSum != 0 && sameMoney(100 - item.cost * 100 / orderMarginSum, item.discount))
        add(withOrderMargin, orderMarginSum);
    if (ways.empty()) {
        const double m = q != 0 && kept != 0 ? shownMoney(item.cost / q / kept) : withOrderMargin;
        add(m, shownMoney(q * m));
    }
    return ways;
}

OrderGridRow storedItemRow(const StoredItem& item, double orderMargin) {
    return storedItemRows(item, orderMargin).front();
}

std::vector<OrderGridRow> storedOrderRows(const std::vector<StoredItem>& items,
                                          const OrderHeaderValues& header,
                                          std::optional<double> storedTotal) {
    std::vector<std::vector<OrderGridRow>> ways;
    std::vector<RowSums> waySums; // each way's sum before discount and discount, read once
    for (const StoredItem& item : items) {
        ways.push_back(storedItemRows(item, header.margin));
        waySums.emplace_back();
        for (const OrderGridRow& way : ways.back())
            waySums.back().push_back(rowSums(way));
    }
    std::vector<size_t> pick(items.size(), 0);
    const auto rows = [&] {
        std::vector<OrderGridRow> chosen;
        for (size_t index = 0; index < items.size(); ++index)
            chosen.push_back(ways[index][pick[index]]);
        return chosen;
    };
    RowSums sums(items.size());
    const auto givesStoredTotal = [&] {
        for (size_t index = 0; index < items.size(); ++index)
            sums[index] = waySums[index][pick[index]];
        return sameMoney(totalsOf(sums, header).total, *storedTotal);
    };
    if (!storedTotal || givesStoredTotal())
        return rows();
    // Where the first ways miss the stored total, the items that could have stood otherwise are
    // tried in every combination, as long as there are few of them.
    constexpr size_t MaxCombinations = 4096;
    std::vector<size_t> open;
    size_t combinations = 1;
    for (size_t index = 0; index < items.size() && combinations <= MaxCombinations; ++index) {
        if (ways[index].size() > 1) {
            open.push_back(index);
            combinations *= ways[index].size();
        }
    }
    if (combinations <= MaxCombinations) {
        for (size_t combination = 1; combination < combinations; ++combination) {
            size_t rest = combination;
            for (const size_t index : open) {
                pick[index] = rest % ways[index].size();
                rest /= ways[index].size();
            }
            if (givesStoredTotal())
                return rows();
        }
    }
    std::fill(pick.begin(), pick.end(), 0);
    return rows();
}

std::optional<QString> itemValueRefusal(int number, int column, const QString& text) {
    double value = 0;
    if ((column != colQuantity && column != colDiscount) || !win::tryParseFloat(text, value))
        return std::nullopt;
    if (column == colQuantity && !(value >= 0 && value < ItemQuantityLimit))
        return QStringLiteral("Позиція %1: кількість має бути не менше 0 і менше %2.")
            .arg(number)
            .arg(ItemQuantityLimit, 0, 'f', 0);
    if (column == colDiscount && !(value >= 0 && value <= 100))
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
