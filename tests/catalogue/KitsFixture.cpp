/*
 * Replaces the component and product tables of a test database with small known sets and reads
 * single values back. The row functions write through the FixtureDatabase they are given, while
 * the readers go through the global data module's query q4, so that module must exist before they
 * are called. Adding components first removes all existing ones, which makes the fixed ids free to
 * use. Tests then change the data through the windows or storage functions and check what was
 * stored with firstValue or countRows.
 */
#include "tests/catalogue/KitsFixture.h"

#include "shell/dmProg.h"

// Waste, margins and prices refer to components by id and are deleted before them, so no step
// leaves rows pointing at a component that is gone.
void removeAllKits(const FixtureDatabase& database) {
    database.exec({QStringLiteral("delete from kitWaste"), QStringLiteral("delete from kitMargins"),
                   QStringLiteral("delete from prices"), QStringLiteral("delete from kits")});
}

void addKitRows(const FixtureDatabase& database) {
    // Clearing first lets the function be called on any starting content: the inserts use fixed
    // ids, which could otherwise meet rows that are already there.
    removeAllKits(database);
    // Colour 0 is kept because the groups and components 22, 30 and 31 use it. Component 31 names
    // unit 99 to test rows whose unit cannot be found, and neither it nor the groups get a price.
    // The waste rows of component 20 are entered with lengths 1000, 3000, 2000, so reading them in
    // order of id does not give them in order of length.
    database.exec({
        QStringLiteral("delete from colors where colId <> 0"),
        QStringLiteral("insert into colors (colId, colName, colPriority) values (901, 'Білий', 1)"),
        QStringLiteral("insert into colors (colId, colName, colPriority) values (902, 'Коричневий', 2)"),
        QStringLiteral(
            "insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup,"
            " kGroup, kActive, kCheckDel) values (10, 'Профілі', 'GR-P', 'G-1', 1, 0, 0, 1, 1, 0, 1, 0)"),
        QStringLiteral(
            "insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup,"
            " kGroup, kActive, kCheckDel) values (11, 'Мотори', 'GR-M', 'G-2', 1, 0, 0, 13, 1, 0, 0, 0)"),
        QStringLiteral(
            "insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup,"
            " kGroup, kActive, kCheckDel) values (20, 'Профіль ПР-39', 'PR39', 'D-300', 2, 901, 0.5, 1,"
            " 0, 10, 1, 0)"),
        QStringLiteral(
            "insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup,"
            " kGroup, kActive, kCheckDel) values (21, 'Профіль ПР-45', 'PR45', 'D-100', 2, 902, 0.7, 1,"
            " 0, 10, 0, 0)"),
        QStringLiteral(
            "insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup,"
            " kGroup, kActive, kCheckDel) values (22, 'Заглушка', 'ZG', 'D-200', 1, 0, 0.01, 1, 0, 10,"
            " 1, 1)"),
        QStringLiteral(
            "insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup,"
            " kGroup, kActive, kCheckDel) values (30, 'Монтаж', 'MNT', 'A-1', 1, 0, 0, 1, 0, 0, 1, 0)"),
        QStringLiteral(
            "insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup,"
            " kGroup, kActive, kCheckDel) values (31, 'Без одиниці', 'NU', 'A-2', 99, 0, 0, 1, 0, 0, 1,"
            " 0)"),
        QStringLiteral(
            "insert into prices (prCode, prKitId, prKitCode, prColor, prPrice) values (1, 20, 'PR39', 901,"
            " 12.5)"),
        QStringLiteral(
            "insert into prices (prCode, prKitId, prKitCode, prColor, prPrice) values (2, 21, 'PR45', 902,"
            " 14)"),
        QStringLiteral(
            "insert into prices (prCode, prKitId, prKitCode, prColor, prPrice) values (3, 22, 'ZG', 0,"
            " 1.2)"),
        QStringLiteral(
            "insert into prices (prCode, prKitId, prKitCode, prColor, prPrice) values (4, 30, 'MNT', 0,"
            " 100)"),
        QStringLiteral("insert into kitMargins (kmKit, kmMargin) values (20, 15)"),
        QStringLiteral("insert into kitWaste (kwId, kwKit, kwLength, kwWaste) values (1, 20, 1000, 5)"),
        QStringLiteral("insert into kitWaste (kwId, kwKit, kwLength, kwWaste) values (2, 20, 3000, 2.5)"),
        QStringLiteral("insert into kitWaste (kwId, kwKit, kwLength, kwWaste) values (3, 20, 2000, 3)"),
    });
}

// Touches neither components nor prices, so it can be combined with addKitRows in either order.
// The component groups refer to products 1 and 13, and both are among the rows inserted. Product
// 15 differs from the listed ones by prActive 0, and product 16 by prGroup 0.
void addProductRows(const FixtureDatabase& database) {
    database.exec({
        QStringLiteral("delete from exchangeRates"),
        QStringLiteral("delete from products"),
        QStringLiteral(
            "insert into products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)"
            " values (1, 'Ролета захисна', 1, 1, 10, 978, 'ASK')"),
        QStringLiteral(
            "insert into products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)"
            " values (13, 'Гаражні ворота Brevask', 1, 1, 10, 978, 'ASK')"),
        QStringLiteral(
            "insert into products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)"
            " values (14, 'Гаражні ворота Quelmo', 1, 1, 10, 840, 'NBU')"),
        QStringLiteral(
            "insert into products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)"
            " values (15, 'Архів', 1, 0, 10, 978, 'ASK')"),
        QStringLiteral(
            "insert into products (prId, prName, prGroup, prActive, prMargin, prCurrency, prErType)"
            " values (16, 'Послуги', 0, 1, 10, 978, 'ASK')"),
    });
}

QString firstValue(const QString& sql) {
    // Every call reuses q4 and leaves it open on the new result, so code that is still reading
    // from q4 would lose its place. A missing row and an empty stored text both come back as an
    // empty string.
    TIBQuery& query = dm->q4;
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.Open();
    return query.Eof() ? QString() : query.Fields(0).AsString();
}

int countRows(const QString& sql) {
    // The statement becomes a subquery, so it must be a single select without a closing semicolon.
    // A result that is not a number turns into 0.
    return firstValue(QStringLiteral("select count(*) from (") + sql + QStringLiteral(")")).toInt();
}
