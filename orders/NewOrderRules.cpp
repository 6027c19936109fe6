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

// Column 5, taking the unrounded value a stored row was rebuilt from while the cell still shows it.
bool readPriceWithMargin(const OrderGridRow& row, double& value) {
    if (row.exactPriceWithMargin && fixedText(*row.exactPriceWithMargin, 2) == row[colPriceWithMargin]) {
        value = *row.exactPriceWithMargin;
        return true;
    }
    return readCell(row, colPriceWithMargin, value);
}

} // namespace

RowRecalc recalcRow(OrderGridRow& row, int col, bool applyOrderDiscount, OrderHeaderValues& header) {
    if (row.isEmpty())
        return RowRecalc::EmptyRow;
    double q = 0, p = 0, m = 0, s = 0, d = 0, t = 0;
    bool ok = readCell(row, colQuantity, q);
    bool priceKept = false; // M as read, so its unrounded value may stay
    switch (col) {
    case 1:
    case 3:
    case 8:
        ok = ok && readCell(row, colPrice, p) && readCell(row, colDiscount, d);
        m = p * (1 + header.margin / 100);
        s = q * m;
        t = s * (1 - d / 100);
        break;
    case 2:
    case 4:
    case 5:
        ok = ok && readPriceWithMargin(row, m) && readCell(row, colDiscount, d);
        priceKept = true;
        s = q * m;
        t = s * (1 - d / 100);
        break;
    case 6:
        ok = ok && readCell(row, colSumBeforeDiscount, s) && readCell(row, colDiscount, d) && q != 0;
        if (ok)
            m = s / q;
        t = q * m * (1 - d / 100);
        break;
    case 7:
        ok = ok && readPriceWithMargin(row, m) && readCell(row, colSumBeforeDiscount, s) &&
             readCell(row, colDiscount, d);
        priceKept = true;
        t = q * m * (1 - d / 100);
        break;
    case 9:
        ok = ok && readPriceWithMargin(row, m) && readCell(row, colSumBeforeDiscount, s) &&
             readCell(row, colSum, t) && s != 0;
        priceKept = true;
        if (ok)
            d = 100 - t * 100 / s;
        break;
    default:
        if (applyOrderDiscount) {
            ok = ok && readCell(row, colPrice, p);
            d = header.discount;
            m = p * (1 + header.margin / 100);
        } else {
            ok = ok && readCell(row, colDiscount, d) && readPriceWithMargin(row, m);
            priceKept = true;
        }
        s = q * m;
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
    const QString priceText = fixedText(m, 2);
    if (!priceKept || priceText != row[colPriceWithMargin])
        row.exactPriceWithMargin.reset();
    row[colPriceWithMargin] = priceText;
    row[colSumBeforeDiscount] = fixedText(s, 2);
    row[colDiscount] = fixedText(d, 2);
    row[colSum] = fixedText(t, 2);
    return RowRecalc::Done;
}

OrderTotals orderTotals(const std::vector<OrderGridRow>& rows, const OrderHeaderValues& header) {
    OrderTotals totals;
    for (const OrderGridRow& row : rows) {
        if (row.isEmpty())
            continue;
        double s = 0, d = 0;
        readCell(row, colSumBeforeDiscount, s);
        readCell(row, colDiscount, d);
        totals.sumBeforeDiscount += s;
        totals.discount += s * d / 100;
    }
    const double net = totals.sumBeforeDiscount - totals.discount;
    totals.install = net * header.installPercent / 100 + header.installSum;
    totals.total = net + totals.install;
    return totals;
}

OrderGridRow storedItemRow(const StoredItem& item, double orderMargin) {
    OrderGridRow row;
    const double q = item.quantity;
    double m = item.price * (1 + orderMargin / 100);
    if (q != 0 && item.discount != 100) {
        m = item.cost / q / (1 - item.discount / 100);
        row.exactPriceWithMargin = m;
    }
    row[colNumber] = QString::number(item.number);
    row[colName] = item.name;
    row[colQuantity] = fixedText(q, 3);
    row[colUnit] = QStringLiteral("шт.");
    row[colPrice] = fixedText(item.price, 2);
    row[colPriceWithMargin] = fixedText(m, 2);
    row[colSumBeforeDiscount] = fixedText(q * m, 2);
    row[colDiscount] = fixedText(item.discount, 2);
    row[colRate] = fixedText(item.rate, 2);
    row[colSum] = fixedText(item.cost, 2);
    return row;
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
    if (!readCell(row, colPrice, p) || !readPriceWithMargin(row, m))
        return false;
    row[colPrice] = fixedText(p * factor, 2);
    row[colPriceWithMargin] = fixedText(m * factor, 2);
    row.exactPriceWithMargin.reset();
    return true;
}

} // namespace orders
