#pragma once
// The products window's and the rate window's statements and the check of a typed rate. The
// statements run on the query they are given (replacing its result) and throw EDatabaseError.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class TIBQuery;

inline const QString RateMissingText = QStringLiteral("Ви не ввели курс!");
inline const QString RateOutOfRangeText =
    QStringLiteral("Поле «Курс валюти» має містити число від 0,0001 до 99999999,9999.");
inline const QString RateSaveFailedText = QStringLiteral("Помилка при записі курсу валюти в базу даних!");

// One listed product: a sellable, active one with its currency and the rate entered for the day.
struct ProductRow {
    int id = 0;
    QString name;
    QString currencyShortName;
    QString rate; // 3 decimals; empty without a rate on exactly that day
};
std::vector<ProductRow> loadProducts(TIBQuery& query, const QDate& day);

// The product a rate window is for, with its currency.
struct RateProduct {
    int productId = 0;
    QString productName;
    int currencyId = 0;
    QString currencyName;
};
std::optional<RateProduct> readRateProduct(TIBQuery& query, int productId);

// Adds a rate of the product from `day` on (ask, bid and the bank flag 1, as every rate entered here).
void insertExchangeRate(TIBQuery& query, const QDate& day, int currencyId, int productId, double rate);

// A typed rate: the warning that keeps the window open (empty, a lone separator, 0), or the value.
struct RateEntry {
    std::optional<QString> problem;
    double value = 0;
};
RateEntry checkRateEntry(const QString& text);
