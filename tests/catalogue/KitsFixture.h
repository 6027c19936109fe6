#pragma once
// Fixture rows of the component and product tests, and small readers of what got stored. Each
// test starts from its own copy of the template database; these replace whatever components,
// prices, colours and products the demo scripts put there with a small known set.
#include "platform/db/IBDatabase.h"
#include "tests/support/FixtureDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Lets failed comparisons of texts print readably.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Components (ids in brackets, all of product 1 unless said):
//   group "Профілі" [10], active, with "Профіль ПР-39" [20] (PR39 / D-300, "Білий", 12,5; margin
//   15; waste 1000 -> 5, 2000 -> 3, 3000 -> 2,5), "Профіль ПР-45" [21] (PR45 / D-100, "Коричневий",
//   inactive), "Заглушка" [22] (ZG / D-200, no colour, marked for deletion);
//   group "Мотори" [11], inactive, of product 13, empty;
//   top level: "Монтаж" [30] (MNT / A-1), and "Без одиниці" [31] whose unit does not exist.
// Colours: 0 "Без кольору", 901 "Білий", 902 "Коричневий". Units: the demo's 1 "шт", 2 "м".
void addKitRows(const FixtureDatabase& database);
// Removes every component with its prices, margins and waste rows.
void removeAllKits(const FixtureDatabase& database);

// Products: 1 "Ролета захисна" (EUR), 13 "Гаражні ворота Brevask" (EUR), 14 "Гаражні ворота Quelmo"
// (USD) listed; 15 "Архів" inactive and 16 "Послуги" not sellable. No rates.
void addProductRows(const FixtureDatabase& database);

// The first column of the first row of a statement on dm's q4 (fixture statements only, no values);
// empty without a row.
QString firstValue(const QString& sql);
int countRows(const QString& sql);
