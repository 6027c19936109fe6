/*
 * Builds the SQL statements that replace the content of the five blinds tables with a small fixed
 * catalogue. Ids tie the rows together: 11 to 15 are kinds, 21 to 27 subtypes and 31 to 37
 * colours; a colour code names its colour, and a price row names a kind, a subtype and a colour
 * before its two options and its price. The last value of each row is 1 for active and 0 for
 * inactive. The tests expect these exact names and prices, so a changed row can change their
 * results.
 */
#include "tests/blinds/BlindsFixture.h"

// The statements are meant to run in the order of the list: the deletes go from the prices up to
// the kinds and the inserts from the kinds down to the prices, so that no row stands without the
// rows it refers to. A new row belongs after those whose ids it uses.
QStringList blindsFixtureRows() {
    // The inserts name no columns, so each gives a value for every column in the table's own
    // order, and a column added to a table has to be added here too.
    const char* const rows[] = {
        "delete from blPrices",
        "delete from blColorCodes",
        "delete from blColors",
        "delete from blSubTypes",
        "delete from blTypes",
        // Kinds: an inactive fifth one is never offered.
        "insert into blTypes values (11, 'жалюзі горизонтальні', 1)",
        "insert into blTypes values (12, 'жалюзі вертикальні', 1)",
        "insert into blTypes values (13, 'тканинні ролети', 1)",
        "insert into blTypes values (14, 'тканинні ролети день-ніч', 1)",
        "insert into blTypes values (15, 'архівні', 0)",
        "insert into blSubTypes values (21, 11, 'Venus', 1)",
        "insert into blSubTypes values (22, 11, 'металеві', 1)",
        "insert into blSubTypes values (23, 11, 'старі', 0)",
        "insert into blSubTypes values (24, 12, 'тканинні', 1)",
        "insert into blSubTypes values (25, 13, 'стандарт/міні', 1)",
        "insert into blSubTypes values (26, 13, 'касетні з плоскими напр.', 1)",
        "insert into blSubTypes values (27, 14, 'стандарт/міні', 1)",
        "insert into blColors values (31, 11, 21, 'білий', 1)",
        "insert into blColors values (32, 11, 21, 'сірий', 0)",
        "insert into blColors values (33, 11, 22, 'кольоровий', 1)",
        "insert into blColors values (34, 12, 24, 'Лайн', 1)",
        "insert into blColors values (35, 13, 25, 'Льон', 1)",
        "insert into blColors values (36, 13, 26, 'Льон', 1)",
        "insert into blColors values (37, 14, 27, 'Зебра', 1)",
        "insert into blColorCodes values (31, '900', 1)",
        "insert into blColorCodes values (31, '901', 0)",
        "insert into blColorCodes values (33, '1001', 1)",
        "insert into blColorCodes values (33, '7777', 1)",
        "insert into blColorCodes values (34, '0225', 1)",
        "insert into blColorCodes values (35, '1000', 1)",
        "insert into blColorCodes values (36, '1000', 1)",
        "insert into blColorCodes values (37, 'Z01', 1)",
        // Venus white: two rows of the option, the cheaper one wins, an inactive cheaper one not; a row
        // of another option without a price.
        "insert into blPrices values (11, 21, 31, 'білий', '0', 40, 1)",
        "insert into blPrices values (11, 21, 31, 'білий', '0', 44, 1)",
        "insert into blPrices values (11, 21, 31, 'білий', '0', 10, 0)",
        "insert into blPrices values (11, 21, 31, 'кольорові', '0', null, 1)",
        "insert into blPrices values (11, 22, 33, 'кольорові', '0', 20, 1)",
        "insert into blPrices values (11, 22, 33, 'кольорові', '1', 25, 1)",
        "insert into blPrices values (12, 24, 34, '', '', 15, 1)",
        // Fabric rollers by width class, the classes not in their numeric order.
        "insert into blPrices values (13, 25, 35, '', '150', 60, 1)",
        "insert into blPrices values (13, 25, 35, '', '60', 30, 1)",
        "insert into blPrices values (13, 25, 35, '', '100', 40, 1)",
        "insert into blPrices values (13, 25, 35, '', '120', 50, 1)",
        "insert into blPrices values (13, 26, 36, '', '200', 80, 1)",
        "insert into blPrices values (14, 27, 37, '', '', 46, 1)",
    };
    // The literals hold Ukrainian text as UTF-8 bytes, so they are converted as such; read as
    // Latin-1, the names would match nothing the tests look for.
    QStringList statements;
    for (const char* row : rows)
        statements << QString::fromUtf8(row);
    return statements;
}
