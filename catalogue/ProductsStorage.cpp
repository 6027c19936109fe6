/*
 * Lists products with their rate for one day, looks up one product with its currency, and stores
 * and checks rates. The typed text goes through checkRateEntry first, because insertExchangeRate
 * does no range check of its own and stores the number it is given. A stored rate then shows in
 * loadProducts, but only when the list is loaded for that same day.
 */
#include "catalogue/ProductsStorage.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"

// The join to currency is an inner one, so a product whose prCurrency matches no currency row is
// missing from the list rather than shown without a currency.
std::vector<ProductRow> loadProducts(TIBQuery& query, const QDate& day) {
    query.SQL.Clear();
    // The rate of exactly that day; the newest row wins when a day has several.
    query.SQL.Add(QStringLiteral("select p.prId, p.prName, c.crcShortName,"
                                 " (select first 1 er.erValue from exchangeRates er"
                                 " where er.erProduct = p.prId and er.erDate = :date"
                                 " order by er.erDate desc, er.erId desc) as rate"
                                 " from products p join currency c on p.prCurrency = c.crcId"
                                 " where p.prGroup <> 0 and p.prActive = 1 order by p.prId"));
    query.ParamByName(QStringLiteral("date")).AsDate(day);
    query.Open();
    std::vector<ProductRow> rows;
    for (query.First(); !query.Eof(); query.Next()) {
        ProductRow row;
        row.id = int(query.FieldByName(QStringLiteral("prId")).AsInteger());
        row.name = query.FieldByName(QStringLiteral("prName")).AsString();
        row.currencyShortName = query.FieldByName(QStringLiteral("crcShortName")).AsString();
        const TField& rate = query.FieldByName(QStringLiteral("rate"));
        // The subselect yields null when the day has no rate. The text then stays empty, so the
        // list can tell a missing rate from a number.
        if (!rate.IsNull())
            row.rate = win::formatFloat(rate.AsFloat(), 3);
        rows.push_back(row);
    }
    return rows;
}

// Unlike loadProducts this does not filter on prGroup or prActive, so it also finds products the
// list leaves out. The result is empty when the id is unknown or its currency has no row.
std::optional<RateProduct> readRateProduct(TIBQuery& query, int productId) {
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("select p.prId, p.prName, c.crcId, c.crcName from products p"
                                 " join currency c on p.prCurrency = c.crcId where p.prId = :id"));
    query.ParamByName(QStringLiteral("id")).AsInteger(productId);
    query.Open();
    if (query.Eof())
        return std::nullopt;
    return RateProduct{int(query.FieldByName(QStringLiteral("prId")).AsInteger()),
                       query.FieldByName(QStringLiteral("prName")).AsString(),
                       int(query.FieldByName(QStringLiteral("crcId")).AsInteger()),
                       query.FieldByName(QStringLiteral("crcName")).AsString()};
}

// Adds a row and leaves earlier ones alone. When a day ends up with two rates for a product,
// loadProducts shows the one with the higher erId.
void insertExchangeRate(TIBQuery& query, const QDate& day, int currencyId, int productId, double rate) {
    query.SQL.Clear();
    query.SQL.Add(
        QStringLiteral("insert into exchangeRates (erDate, erCurrency, erProduct, erValue, erAsk, erBid,"
                       " erNbu) values (:date, :currency, :product, :ER, :erAsk, :erBid, :erNbu)"));
    query.ParamByName(QStringLiteral("date")).AsDate(day);
    query.ParamByName(QStringLiteral("currency")).AsInteger(currencyId);
    query.ParamByName(QStringLiteral("product")).AsInteger(productId);
    query.ParamByName(QStringLiteral("ER")).AsFloat(rate);
    query.ParamByName(QStringLiteral("erAsk")).AsFloat(1);
    query.ParamByName(QStringLiteral("erBid")).AsFloat(1);
    query.ParamByName(QStringLiteral("erNbu")).AsInteger(1);
    query.ExecSQL();
}

// Zero counts as missing, while a negative or too small number is out of range: "-5" parses and
// fails the lower bound. The value stays filled in that case, so callers must look at problem
// before using it.
RateEntry checkRateEntry(const QString& text) {
    RateEntry entry;
    // A lone separator or a rate of 0 is no rate: an order converted with it would cost nothing.
    if (text.isEmpty() || !win::tryParseFloat(text, entry.value) || entry.value == 0)
        entry.problem = RateMissingText;
    // What the box takes: four decimals, eight digits before them; a rate outside turns the
    // conversion factor to nothing or to infinity.
    else if (!(entry.value >= 0.0001 && entry.value < 100000000))
        entry.problem = RateOutOfRangeText;
    return entry;
}
