// The database as the schema scripts and the demo data make it: its tables, keys and links as
// the server's own catalogue lists them, the ids the database assigns, the cascade from an
// order, the reference lookups on small fixture rows, and the demo rows every installation has.
#include "shell/ReferenceLookups.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/QueryValues.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// For statements that return no rows. Values are written into the text itself, so it suits
// constants of the test; insertRows binds its values instead.
void execute(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.ExecSQL();
}

// Leaves the query on its first row, so a caller expecting one row can read the fields without
// calling First().
void open(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.Open();
}

// Reads the first column of the first row, so the statement should return a row, as count(*) does.
// It reuses the query passed in, and an earlier result on that query is gone afterwards.
qint64 scalar(TIBQuery& query, const QString& sql) {
    open(query, sql);
    return query.Fields(0).AsInteger();
}

// Firebird stores unquoted names in upper case, so "orId" has to become "ORID" before it is
// compared with the catalogue.
QSet<QString> upperNames(const QString& spaceSeparated) {
    QSet<QString> names;
    for (const QString& name : spaceSeparated.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        names.insert(name.toUpper());
    return names;
}

// Inserts fixture rows through dm's own transaction, one statement per row, each row's values
// bound in order to the columns named.
void insertRows(const QString& table, const QStringList& columns, const std::vector<QVariantList>& rows) {
    QStringList params;
    // Names one parameter per column by position: two columns a and b give "(a, b) values (:p0,
    // :p1)". Each row therefore needs as many values as there are columns, in the same order.
    for (int i = 0; i < columns.size(); ++i)
        params << QStringLiteral(":p%1").arg(i);
    const QString sql =
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
    // Goes through q2, which leaves q1 free for the lookups under test.
    for (const QVariantList& row : rows)
        execWithValues(dm->q2, sql, row);
}

// Text in another form, for example with seconds, gives an invalid QDateTime and no error.
QDateTime at(const char* dateTime) {
    return QDateTime::fromString(QString::fromLatin1(dateTime), QStringLiteral("yyyy-MM-dd HH:mm"));
}

class SchemaTest : public DataModuleTest {};

// Every table the program reads or writes, with every column it binds.
struct ExpectedTable {
    // Written in the spelling the code uses; the test converts it to upper case before asking the
    // catalogue.
    const char* name;
    const char* columns;
};

// Columns are looked for one way: each column listed must exist, while extra ones in the database
// pass. A column the program starts to use has to be added here to be covered.
const ExpectedTable expectedTables[] = {
    {"orders", "orId orClient orCost orState orDate orMargin orDiscount orInstall orInstallSum "
               "orDetail orExport orIDImport orDateImport orDateInWork orDateToStorage orAuthor "
               "orCurrency orUser orCheckDel orNeedSync orExchangeRate"},
    {"orderState", "osId osname"},
    {"orderDetail", "odOrder odItemNumber odItemGroup odItemName odQuantity odItemPrice "
                    "odItemDiscount odER odItemCost odItemMarginPrice odItemFullCost"},
    {"orderCalc", "orCalcID orCalcOrder orCalcItemNumber orCalcNumber orCalcName orCalcColor "
                  "orCalcQuantity orCalcQunt orCalcPrice orCalcWaste orCalcMargin orCalcWeight "
                  "orCalcGroup orCalcCalc orCalcCalcPW orCalcCalcBPW"},
    {"formDetail", "fdOrder fdItemNumber fdNumber fdValue"},
    {"clients", "cId cName cAdress cPhone cMobile cEmail cDetail cIsGroup cGroup"},
    {"clientsDiscounts", "cdID cdDate cdCid cdPrId cdDiscount"},
    {"products", "prId prName prGroup prActive prMargin prCurrency prErType"},
    {"currency", "crcId crcName crcShortName"},
    {"exchangeRates", "erId erDate erCurrency erProduct erValue erAsk erBid erNbu"},
    {"kits", "kId kName kCode kCodeAl kUnit kColor kWeight kItemGroup kIsGroup kGroup kActive "
             "kCheckDel"},
    {"prices", "prCode prKitId prKitCode prColor prPrice"},
    {"kitMargins", "kmID kmKit kmMargin"},
    {"kitWaste", "kwId kwKit kwLength kwWaste"},
    {"units", "unitId unitName"},
    {"colors", "colId colName colR colG colB colRal colPriority"},
    {"firms", "fId fCid fName fAdress fPhone fMobile"},
    {"users", "usId usName usPassword usRights usActive"},
    {"userRights", "urid urName"},
    {"options", "optName optValue"},
    {"rollSlats", "rsID rsSlatCode rsSlatWidth rsWeight rsMaxWidth rsMaxSquare rsActive "
                  "rsActiveClient rsSort rsBottomSlat"},
    {"rollBottomSlat", "rbsID rbsCode rbsWidth"},
    {"rollGuide", "rgID rgCode rgWidth"},
    {"rollBox", "rbID rbCode rbActive"},
    {"rollShaft", "rshID rshCode"},
    {"rollScheme", "rsmID rsmDesc"},
    {"rollBoxQty", "rbqSlat rbqShaft rbqBox rbqScheme rbqSlatQty"},
    {"rollSlatColor", "rscID rscSlat rscColor rscActive"},
    {"rollGuideSlat", "rgsSlat rgsGuide rgsActive"},
    {"rollGuideBox", "rgbGuide rgbBox rgbActive"},
    {"rollSecublock", "rsbId rsbType rsbShaft rsbBox rsbMinDistance rsbMaxDistance"},
    {"motors", "mtID mtCode mtMoment mtShaft mtNHK mtActive mtTile mtAdapter"},
    {"blTypes", "bltId bltName bltActive"},
    {"blSubTypes", "blsId blsType blsName blsActive"},
    {"blColors", "blcID blcType blcSubType blcName blcActive"},
    {"blColorCodes", "blccColor blccName blccActive"},
    {"blPrices", "blpType blpSubType blpColor blpOption blpOption2 blpPrice blpActive"},
    {"blindsColors", "bcID bcName bcType"},
    {"blindsColorCodes", "bccID bccName bccCode"},
    {"gdManufacturers", "gdmId gdmName"},
    {"gdTypes", "gdtId gdtName gdtManufacturer gdtMaxHeight gdtActive gdtOrder"},
    {"gdPanels", "gdpId gdpName gdpManufacturer gdpActive"},
    {"gdTypePanel", "gdtpType gdtpPanel"},
    {"gdHeadroom", "gdhId gdhName gdhHeadroomMin gdhHeadroomMax gdhHeadroomAuto gdhManufacturer "
                   "gdhActive gdhPriority"},
    {"gdTypeHeadroom", "gdthType gdthHeadroom"},
    {"gdPanelColor", "gdpcPanel gdpcColor gdpcActive"},
    {"gdStructure", "gdsId gdsName"},
    {"gdPanelStructure", "gdpsPanel gdpsStructure gdpsColor gdpsActive"},
    {"gd", "gd_ID gd_Manufacturer gd_Type gd_Panel gd_Color gd_MaxWidth gd_MaxHeight gd_Cost"},
    {"gdDrums", "gdDrums_name gdDrums_flat_moment gdDrums_rise_per_wrap gdDrums_spiral_wraps "
                "gdDrums_hoh gdDrums_hoh_lhr gdDrums_hoh_150 gdDrums_high_moment "
                "gdDrums_add_cable"},
    {"gdHoh", "gdHoh_headroom gdHoh_hoh gdHoh_shaft_height"},
    {"gdSprings", "spr_ID spr_Wire_Diam spr_Inner_Diam spr_Stress spr_length spr_full_length "
                  "spr_Cycles_10 spr_Cycles_15 spr_Cycles_20 spr_Cycles_25 spr_Cycles_50 "
                  "spr_Cycles_100 spr_active"},
    {"gdTensionSprings", "gdtsId gdtsSpringCode gdtsMinHeight gdtsMaxHeight gdtsMinWeight "
                         "gdtsMaxWeight gdtsActive"},
    {"gdStrut", "gdsId gdsPanelQuantity gdsMinWidth gdsMaxWidth gdsStrutQuantity"},
    {"gdMotors", "gdMotors_Code gdMotors_MaxHeight gdMotors_Guide gdMotors_MaxSquare "
                 "gdMotors_Type gdMotors_Active gdMotors_priority gdmotors_Remote "
                 "gdMotors_remoteQuantity"},
    {"ral", "ralId ralName ralColorName ralR ralG ralB ralActive ralPriority"},
    {"packets", "ptId ptDate ptFile ptAuthor ptIO ptComp ptUser"},
    {"messages", "msgID msgDate msgTitle msgDetail msgState msgNeedToSend msgRecipient"},
    {"updates", "updId updDate updType updCode updDtl"},
    {"firmreg", "frID frCid frName frAdress frPhone frMobile frState frFilename"},
};

// Asks the catalogue for the columns of each listed table and subtracts what it finds from what is
// expected, so one failure names all the columns a table lacks.
TEST_F(SchemaTest, HasEveryTableWithEveryColumn) {
    TIBQuery& query = dm->q1;
    for (const ExpectedTable& table : expectedTables) {
        query.SQL.Clear();
        // The catalogue pads names with blanks to a fixed width; without trim none would equal the
        // expected names.
        query.SQL.Add(QStringLiteral("select trim(rdb$field_name) as fieldName"
                                     " from rdb$relation_fields where rdb$relation_name = :name"));
        query.ParamByName(QStringLiteral("name")).AsString(QString::fromLatin1(table.name).toUpper());
        query.Open();
        QSet<QString> found;
        for (query.First(); !query.Eof(); query.Next())
            found.insert(query.FieldByName(QStringLiteral("fieldName")).AsString());
        // An unknown table gives no rows and no error, so an empty set is the sign that it is
        // missing. The test stops there, because listing all its columns as missing would add
        // nothing.
        ASSERT_FALSE(found.isEmpty()) << "missing table " << table.name;
        const QSet<QString> missing = upperNames(QString::fromLatin1(table.columns)) - found;
        EXPECT_TRUE(missing.isEmpty())
            << table.name << " lacks " << QStringList(missing.values()).join(u' ').toStdString();
    }
}

// A dealer's update script creates this table itself, so the declaration must match it.
TEST_F(SchemaTest, DeclaresLockTableWithSmallIntegersAndKeyOnId) {
    TIBQuery& query = dm->q1;
    // The catalogue keeps a column's type in rdb$fields, reached through the field source, while
    // the null flag is read from the column's own row.
    open(query, QStringLiteral("select trim(rf.rdb$field_name) as fieldName, f.rdb$field_type as"
                               " fieldType, rf.rdb$null_flag as notNull"
                               " from rdb$relation_fields rf"
                               " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                               " where rf.rdb$relation_name = 'ROLLSECUBLOCK'"));
    int columns = 0;
    for (query.First(); !query.Eof(); query.Next(), ++columns) {
        const QString name = query.FieldByName(QStringLiteral("fieldName")).AsString();
        // In Firebird's catalogue 7 is the code for SMALLINT, and all columns of this table must
        // have it.
        EXPECT_EQ(query.FieldByName(QStringLiteral("fieldType")).AsInteger(), 7) << name.toStdString();
        // The null flag is checked for the key column alone; the catalogue holds null, not 0, for
        // a column that allows nulls.
        if (name == QLatin1String("RSBID")) {
            EXPECT_EQ(query.FieldByName(QStringLiteral("notNull")).AsInteger(), 1);
        }
    }
    EXPECT_EQ(columns, 6);

    // Finds the primary key through the index that carries it. That index has one segment per key
    // column, so a single row proves that the key is rsbID alone and not a combination.
    open(query, QStringLiteral("select trim(s.rdb$field_name) as fieldName"
                               " from rdb$relation_constraints c"
                               " join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name"
                               " where c.rdb$relation_name = 'ROLLSECUBLOCK'"
                               " and c.rdb$constraint_type = 'PRIMARY KEY'"));
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName(QStringLiteral("fieldName")).AsString(), QStringLiteral("RSBID"));
}

// The texts are in upper case already, because they are compared with the catalogue's names as
// they stand.
struct ExpectedForeignKey {
    const char* name;
    const char* table;
    const char* column;
    const char* referencedTable;
    const char* referencedColumn;
    bool cascades; // on delete and on update
};

// The three tables that hold parts of an order follow it when it changes or goes; the links to
// clients, states and currencies instead block the removal of a row still in use.
const ExpectedForeignKey expectedForeignKeys[] = {
    {"FK_ER_CURRENCY", "EXCHANGERATES", "ERCURRENCY", "CURRENCY", "CRCID", false},
    {"FK_FORMDETAIL_ORDER", "FORMDETAIL", "FDORDER", "ORDERS", "ORID", true},
    {"FK_ORDERCALC_ORDER", "ORDERCALC", "ORCALCORDER", "ORDERS", "ORID", true},
    {"FK_ORDERDETAIL_ORDER", "ORDERDETAIL", "ODORDER", "ORDERS", "ORID", true},
    {"FK_ORDERS_CLIENTS", "ORDERS", "ORCLIENT", "CLIENTS", "CID", false},
    {"FK_ORDERS_ORDERSTATE", "ORDERS", "ORSTATE", "ORDERSTATE", "OSID", false},
    {"FK_ORDERS_CURRENCY", "ORDERS", "ORCURRENCY", "CURRENCY", "CRCID", false},
};

// A dealer's reference reload drops every foreign key and re-creates only these seven, so any
// other one would silently vanish there.
TEST_F(SchemaTest, HasExactlyTheSevenForeignKeys) {
    TIBQuery& query = dm->q1;
    // Walks from each foreign key to the constraint it refers to, then from both to their indexes,
    // which name the columns. A key over several columns would give several rows here; the
    // expected ones have one column each.
    open(query,
         QStringLiteral("select trim(fk.rdb$constraint_name) as name, trim(fk.rdb$relation_name) as tbl,"
                        " trim(fs.rdb$field_name) as col, trim(pk.rdb$relation_name) as refTbl,"
                        " trim(ps.rdb$field_name) as refCol, trim(rc.rdb$update_rule) as onUpdate,"
                        " trim(rc.rdb$delete_rule) as onDelete"
                        " from rdb$relation_constraints fk"
                        " join rdb$ref_constraints rc on rc.rdb$constraint_name = fk.rdb$constraint_name"
                        " join rdb$relation_constraints pk on pk.rdb$constraint_name = rc.rdb$const_name_uq"
                        " join rdb$index_segments fs on fs.rdb$index_name = fk.rdb$index_name"
                        " join rdb$index_segments ps on ps.rdb$index_name = pk.rdb$index_name"
                        " where fk.rdb$constraint_type = 'FOREIGN KEY'"));
    QSet<QString> seen;
    for (query.First(); !query.Eof(); query.Next()) {
        const QString name = query.FieldByName(QStringLiteral("name")).AsString();
        seen.insert(name);
        const ExpectedForeignKey* expected = nullptr;
        for (const ExpectedForeignKey& key : expectedForeignKeys)
            if (name == QLatin1String(key.name))
                expected = &key;
        // Stops the test at a key that is not listed, since the checks below would otherwise go
        // through a null pointer.
        ASSERT_NE(expected, nullptr) << "unexpected foreign key " << name.toStdString();
        EXPECT_EQ(query.FieldByName(QStringLiteral("tbl")).AsString(), QLatin1String(expected->table))
            << expected->name;
        EXPECT_EQ(query.FieldByName(QStringLiteral("col")).AsString(), QLatin1String(expected->column))
            << expected->name;
        EXPECT_EQ(query.FieldByName(QStringLiteral("refTbl")).AsString(),
                  QLatin1String(expected->referencedTable))
            << expected->name;
        EXPECT_EQ(query.FieldByName(QStringLiteral("refCol")).AsString(),
                  QLatin1String(expected->referencedColumn))
            << expected->name;
        // RESTRICT is what Firebird's catalogue shows when no rule was declared. One flag covers
        // both update and delete, so a key that cascades in one direction alone would fail.
        const QString rule = expected->cascades ? QStringLiteral("CASCADE") : QStringLiteral("RESTRICT");
        EXPECT_EQ(query.FieldByName(QStringLiteral("onUpdate")).AsString(), rule) << expected->name;
        EXPECT_EQ(query.FieldByName(QStringLiteral("onDelete")).AsString(), rule) << expected->name;
    }
    // The loop rejects keys that should not exist, and this count notices those that are absent;
    // together they make the match exact.
    EXPECT_EQ(seen.size(), int(std::size(expectedForeignKeys)));
}

// gen_id(name, 1) advances the generator and returns the new number, and rdb$database has exactly
// one row, so each query draws one number. Two draws in a row must differ by one.
TEST_F(SchemaTest, GeneratorsGiveIncreasingNumbers) {
    for (const char* generator : {"ORDERS_ORID_GEN", "MESSAGES_MSGID_GEN"}) {
        const QString sql =
            QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(QLatin1String(generator));
        const qint64 first = scalar(dm->q1, sql);
        EXPECT_GT(first, 0) << generator;
        EXPECT_EQ(scalar(dm->q1, sql), first + 1) << generator;
    }
}

struct AssignedId {
    const char* table;
    const char* idColumn;
    // Carries the numbers 1 to 4 in the test below, which serve to put the rows in order of
    // insertion and to find a particular one again.
    const char* otherColumn; // a nullable integer column to insert through
};

const AssignedId assignedIds[] = {
    {"orderCalc", "orCalcID", "orCalcNumber"},
    {"clientsDiscounts", "cdID", "cdCid"},
    {"exchangeRates", "erId", "erProduct"},
    {"kitMargins", "kmID", "kmKit"},
    {"rollSlatColor", "rscID", "rscSlat"},
    {"packets", "ptId", "ptIO"},
    {"updates", "updId", "updDtl"},
    {"firmreg", "frID", "frState"},
};

// Rows copied whole (a dealer's reference reload) carry their ids; the next row inserted
// without one must still get a free id.
TEST_F(SchemaTest, DatabaseAssignsIdsAlsoAfterRowsWithExplicitIds) {
    TIBQuery& query = dm->q1;
    for (const AssignedId& c : assignedIds) {
        const QString table = QString::fromLatin1(c.table);
        const QString id = QString::fromLatin1(c.idColumn);
        const QString other = QString::fromLatin1(c.otherColumn);
        // Demo rows would spoil both the count of two and the search by marker value, so the table
        // is emptied first.
        execute(query, QStringLiteral("delete from %1").arg(table));
        execute(query, QStringLiteral("insert into %1 (%2) values (1)").arg(table, other));
        execute(query, QStringLiteral("insert into %1 (%2) values (2)").arg(table, other));
        // Sorted by the marker, not by the id, so the first row read is the first one inserted and
        // the comparison of ids means something.
        open(query, QStringLiteral("select %1 from %2 order by %3").arg(id, table, other));
        ASSERT_EQ(query.RecordCount(), 2) << c.table;
        const qint64 firstId = query.Fields(0).AsInteger();
        query.Next();
        EXPECT_FALSE(query.Fields(0).IsNull()) << c.table;
        EXPECT_GT(query.Fields(0).AsInteger(), firstId) << c.table;

        // The explicit 5000 lies far above the ids given so far. The row after it must get more
        // than 5000; numbering that simply went on from the first two would stay low and in time
        // run into the copied ids.
        execute(query, QStringLiteral("insert into %1 (%2, %3) values (5000, 3)").arg(table, id, other));
        execute(query, QStringLiteral("insert into %1 (%2) values (4)").arg(table, other));
        EXPECT_GT(scalar(query, QStringLiteral("select %1 from %2 where %3 = 4").arg(id, table, other)), 5000)
            << c.table;
    }
}

TEST_F(SchemaTest, ChangingOrDeletingAnOrderCarriesItsRowsAlong) {
    TIBQuery& query = dm->q1;
    // The client has to exist before the order because of the foreign key; state 1 and currency
    // 980 are taken from rows already in the database.
    execute(query, QStringLiteral("insert into clients (cId, cName, cIsGroup, cGroup)"
                                  " values (9101, 'Клієнт', 0, 0)"));
    execute(query, QStringLiteral("insert into orders (orId, orClient, orState, orCurrency, orDate)"
                                  " values (9107, 9101, 1, 980, '2025-03-01')"));
    // One row in each dependent table, so the counts below are 1 while the order exists and 0 once
    // it is gone.
    execute(query, QStringLiteral("insert into orderDetail (odOrder, odItemNumber) values (9107, 1)"));
    execute(query, QStringLiteral("insert into orderCalc (orCalcOrder, orCalcItemNumber,"
                                  " orCalcNumber) values (9107, 1, 1)"));
    execute(query, QStringLiteral("insert into formDetail (fdOrder, fdItemNumber, fdNumber, fdValue)"
                                  " values (9107, 1, 1, '1200')"));
    EXPECT_EQ(scalar(query, QStringLiteral("select orCheckDel from orders where orId = 9107")), 0)
        << "a new order starts unmarked";

    // Renumbering the order must take its rows along; without the update cascade the server would
    // refuse this statement, as rows still refer to 9107.
    execute(query, QStringLiteral("update orders set orId = 9108 where orId = 9107"));
    EXPECT_EQ(scalar(query, QStringLiteral("select count(*) from orderDetail where odOrder = 9108")), 1);
    EXPECT_EQ(scalar(query, QStringLiteral("select count(*) from orderCalc where orCalcOrder = 9108")), 1);
    EXPECT_EQ(scalar(query, QStringLiteral("select count(*) from formDetail where fdOrder = 9108")), 1);

    // The total taken before the deletion makes the later check precise: exactly one detail row
    // may disappear, which a delete reaching other orders would not satisfy.
    const auto allDetails = scalar(query, QStringLiteral("select count(*) from orderDetail"));
    execute(query, QStringLiteral("delete from orders where orId = 9108"));
    EXPECT_EQ(scalar(query, QStringLiteral("select count(*) from orderDetail where odOrder = 9108")), 0);
    EXPECT_EQ(scalar(query, QStringLiteral("select count(*) from orderDetail")), allDetails - 1)
        << "the other orders keep their rows";
    EXPECT_EQ(scalar(query, QStringLiteral("select count(*) from orderCalc where orCalcOrder = 9108")), 0);
    EXPECT_EQ(scalar(query, QStringLiteral("select count(*) from formDetail where fdOrder = 9108")), 0);
}

// --- reference lookups ---

struct DiscountRow {
    int clientId;
    int productId;
    const char* date;
    double discount;
};

struct DiscountCase {
    const char* name;
    std::vector<DiscountRow> rows; // inserted in this order
    int clientId;
    int productId;
    // nullopt means that no entry exists, which is kept apart from an entry with a discount of 0.
    std::optional<double> expected;
};

// The date, with its time, decides first and the order of insertion only breaks a tie. So 3 from
// June wins over 9 from May although the 9 was inserted later, while two entries of the same
// minute give the later insert, 7.
TEST_F(SchemaTest, ClientDiscountIsTheNewestEntry) {
    const DiscountCase cases[] = {
        {"none", {}, 5, 1, std::nullopt},
        {"only another product's", {{5, 13, "2025-01-01 10:00", 8}}, 5, 1, std::nullopt},
        {"only another client's", {{6, 1, "2025-01-01 10:00", 8}}, 5, 1, std::nullopt},
        {"same date: inserted last", {{5, 1, "2025-01-01 10:00", 5}, {5, 1, "2025-01-01 10:00", 7}}, 5, 1, 7},
        {"later date beats later insert",
         {{5, 1, "2025-06-01 09:00", 3}, {5, 1, "2025-05-01 09:00", 9}},
         5,
         1,
         3},
        {"later time on the same day",
         {{5, 1, "2025-01-01 18:00", 4}, {5, 1, "2025-01-01 08:00", 6}},
         5,
         1,
         4},
    };
    for (const DiscountCase& c : cases) {
        // Emptied for each case, so rows of the demo data or of the case before cannot be the
        // newest entry.
        execute(dm->q2, QStringLiteral("delete from clientsDiscounts"));
        for (const DiscountRow& row : c.rows)
            insertRows(QStringLiteral("clientsDiscounts"),
                       {u"cdDate"_s, u"cdCid"_s, u"cdPrId"_s, u"cdDiscount"_s},
                       {{at(row.date), row.clientId, row.productId, row.discount}});
        EXPECT_EQ(clientDiscount(dm->q1, c.clientId, c.productId), c.expected) << c.name;
    }
}

TEST_F(SchemaTest, KitWasteTakesTheShortestThresholdThatCoversTheLength) {
    // Inserted out of order: the rule orders by length, not by id.
    insertRows(QStringLiteral("kitWaste"), {u"kwId"_s, u"kwKit"_s, u"kwLength"_s, u"kwWaste"_s},
               {{1, 5, 3000.0, 6.0},
                {2, 5, 1100.0, 3.0},
                {3, 5, 2000.0, 4.0},
                {4, 6, 5000.0, 50.0},
                {5, 5, 4030.0, 8.0}});
    // A length takes the waste of the smallest threshold not below it: 1100 gives 3, while 1100.5
    // moves on to the 2000 row and gives 4. Past 4030 the answer is 0, although the other
    // component has a row up to 5000 that would cover the length if components were mixed.
    const struct {
        const char* name;
        int kit;
        double lengthMm;
        double expected;
    } cases[] = {
        {"short piece", 5, 500, 3},
        {"exactly at a threshold", 5, 1100, 3},
        {"just above a threshold", 5, 1100.5, 4},
        {"at the second threshold", 5, 2000, 4},
        {"at the third threshold", 5, 3000, 6},
        {"at the longest threshold", 5, 4030, 8},
        // 4.03 m times 1000 is 4030.0000000000005 in binary floating point.
        {"4.03 m converted to mm", 5, 4.03 * 1000, 8},
        {"longer than every threshold", 5, 4031, 0},
        {"component without rows", 7, 100, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kitWaste(dm->q1, c.kit, c.lengthMm), c.expected) << c.name;
}

TEST_F(SchemaTest, RollerMotorIsTheWeakestActiveFitThenTheSmallerId) {
    execute(dm->q2, QStringLiteral("delete from motors")); // the demo motors would fit too
    // Each tile is "T-" and the motor's id, so a tile taken from the wrong row is noticed. Motor 5
    // is inserted before motor 3 with the same torque, so the tie cannot be settled correctly by
    // order of insertion.
    insertRows(QStringLiteral("motors"),
               {u"mtID"_s, u"mtCode"_s, u"mtMoment"_s, u"mtShaft"_s, u"mtNHK"_s, u"mtActive"_s, u"mtTile"_s,
                u"mtAdapter"_s},
               {
                   {5, u"M20-B"_s, 20.0, u"60"_s, u"0"_s, 1, u"T-5"_s, u""_s},
                   {3, u"M20-A"_s, 20.0, u"60"_s, u"0"_s, 1, u"T-3"_s, u""_s},
                   {1, u"M10"_s, 10.0, u"60"_s, u"0"_s, 1, u"T-1"_s, u""_s},
                   {2, u"M15-OFF"_s, 15.0, u"60"_s, u"0"_s, 0, u"T-2"_s, u""_s},
                   {4, u"M15-70"_s, 15.0, u"70"_s, u"0"_s, 1, u"T-4"_s, u""_s},
                   {6, u"M15-NHK"_s, 15.0, u"60"_s, u"NHK"_s, 1, u"T-6"_s, u""_s},
                   {7, u"M40"_s, 40.0, u"60"_s, u"0"_s, 1, u"T-7"_s, u""_s},
               });
    // At 10.5 the M10 is too weak and the 15 Nm motors are inactive, for another shaft or for the
    // emergency crank, which leaves the two at 20 and the smaller id, M20-A.
    const struct {
        const char* name;
        double torqueNm;
        const char* shaft;
        const char* nhk;
        const char* expected; // empty: none
    } cases[] = {
        {"exactly the torque", 10, "60", "0", "M10"},
        {"inactive skipped, tie to smaller id", 10.5, "60", "0", "M20-A"},
        {"tie at the torque", 20, "60", "0", "M20-A"},
        {"just above the tie", 20.5, "60", "0", "M40"},
        {"stronger than every motor", 41, "60", "0", ""},
        {"emergency crank", 12, "60", "NHK", "M15-NHK"},
        {"other shaft", 12, "70", "0", "M15-70"},
        {"no motor for the shaft", 1, "85", "0", ""},
    };
    for (const auto& c : cases) {
        const std::vector<RollerMotor> motors =
            rollerMotorsFor(dm->q1, c.torqueNm, QString::fromLatin1(c.shaft), QString::fromLatin1(c.nhk));
        // An empty expected code means that no motor fits. The loop moves on here because front()
        // must not be called on an empty list.
        if (*c.expected == '\0') {
            EXPECT_TRUE(motors.empty()) << c.name;
            continue;
        }
        ASSERT_FALSE(motors.empty()) << c.name;
        const RollerMotor* motor = &motors.front();
        EXPECT_EQ(motor->code, QLatin1String(c.expected)) << c.name;
        EXPECT_EQ(motor->tile, QStringLiteral("T-%1").arg(motor->id)) << c.name;
    }

    QStringList offered;
    for (const RollerMotor& motor : rollerMotorsFor(dm->q1, 10.5, QStringLiteral("60"), QStringLiteral("0")))
        offered << motor.code;
    // The whole list is ordered, not just its head: equal torque by id, then the stronger motor.
    EXPECT_EQ(offered, (QStringList{u"M20-A"_s, u"M20-B"_s, u"M40"_s}));
}

TEST_F(SchemaTest, SecublockTypeIsTheFirstRangeThatHoldsTheDistance) {
    execute(dm->q2, QStringLiteral("delete from rollSecublock")); // the demo ranges would hold it too
    // Ranges 1 and 2 overlap between 50 and 60, and range 2 is inserted first, so a distance of 55
    // shows that the smaller id wins and not the earlier insert.
    insertRows(
        QStringLiteral("rollSecublock"),
        {u"rsbId"_s, u"rsbType"_s, u"rsbShaft"_s, u"rsbBox"_s, u"rsbMinDistance"_s, u"rsbMaxDistance"_s},
        {{2, 22, 60, 165, 40, 60},
         {1, 11, 60, 165, 50, 70},
         {3, 33, 70, 165, 40, 60},
         {4, 44, 60, 180, 0, 100}});
    // Both bounds belong to the range: 40 and 70 are found, 39.5 and 70.5 are not. The fractions
    // also show that the distance is not rounded to a whole millimetre before the comparison.
    const struct {
        const char* name;
        int shaft, box;
        double distanceMm;
        std::optional<int> expected;
    } cases[] = {
        {"at the lower bound", 60, 165, 40, 22},
        {"just below every range", 60, 165, 39.5, std::nullopt},
        {"fraction inside", 60, 165, 45.5, 22},
        {"two ranges: smaller id", 60, 165, 55, 11},
        {"at the upper bound", 60, 165, 70, 11},
        {"just above every range", 60, 165, 70.5, std::nullopt},
        {"other shaft", 70, 165, 50, 33},
        {"other box", 60, 180, 99, 44},
        {"no rows for the sizes", 85, 205, 50, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(secublockType(dm->q1, c.shaft, c.box, c.distanceMm), c.expected) << c.name;
}

// --- demo rows ---

TEST_F(SchemaTest, DemoUsersLogInWithTheirReadmePasswords) {
    const struct {
        const char* name;
        const char* password;
        const char* right; // empty: no right row, so the user counts as a trainee
    } users[] = {
        {"admin", "admin", "admin"},
        {"manager", "manager", "production_manager"},
        {"trainee", "trainee", ""},
    };
    TIBQuery& query = dm->q1;
    for (const auto& user : users) {
        query.SQL.Clear();
        // The left join keeps a user whose right has no matching row; an inner join would drop the
        // trainee and fail the count. The missing name then reads as empty text.
        query.SQL.Add(QStringLiteral("select usPassword, usActive, urName from users"
                                     " left join userRights on urid = usRights where usName = :name"));
        query.ParamByName(QStringLiteral("name")).AsString(QString::fromLatin1(user.name));
        query.Open();
        ASSERT_EQ(query.RecordCount(), 1) << user.name;
        // The column holds the MD5 digest as upper-case hexadecimal text. The comparison is
        // case-sensitive, so a digest in lower case would not match.
        const QByteArray digest =
            QCryptographicHash::hash(QByteArray(user.password), QCryptographicHash::Md5).toHex().toUpper();
        EXPECT_EQ(query.FieldByName(QStringLiteral("usPassword")).AsString(), QString::fromLatin1(digest))
            << user.name;
        EXPECT_EQ(query.FieldByName(QStringLiteral("usActive")).AsInteger(), 1) << user.name;
        EXPECT_EQ(query.FieldByName(QStringLiteral("urName")).AsString(), QLatin1String(user.right))
            << user.name;
    }
}

TEST_F(SchemaTest, DemoHasStatesOptionsAndTheProductsTheCalculatorsName) {
    TIBQuery& query = dm->q1;
    // The position in this list is the state's number: the first has id 1, the last id 7.
    const QStringList states{u"Прорахунок"_s, u"Підготовлений до відправки"_s,
                             u"Надісланий"_s, u"В роботі"_s,
                             u"На складі"_s,  u"Відвантажений"_s,
                             u"Відхилений"_s};
    open(query, QStringLiteral("select osId, osname from orderState order by osId"));
    QStringList found;
    for (query.First(); !query.Eof(); query.Next()) {
        // Checked before the name is appended, so the size plus one is the id due next; a gap or a
        // start at 0 fails at the row where it occurs.
        EXPECT_EQ(query.FieldByName(QStringLiteral("osId")).AsInteger(), found.size() + 1);
        found << query.FieldByName(QStringLiteral("osname")).AsString();
    }
    EXPECT_EQ(found, states);

    open(query, QStringLiteral("select optName from options"));
    QSet<QString> options;
    for (query.First(); !query.Eof(); query.Next())
        options.insert(query.Fields(0).AsString());
    // The set must match exactly. Saving the settings updates existing rows and adds none, so an
    // option missing from the demo data could not be stored later.
    EXPECT_EQ(options, (QSet<QString>{u"Base discount"_s, u"Base margin"_s, u"Base install"_s,
                                      u"Base currency"_s, u"Port firebird"_s, u"FTP server"_s, u"FTP user"_s,
                                      u"FTP password"_s, u"Check updates"_s}));
    // The base currency is stored as a short name. It has to meet exactly one row of the currency
    // table, or the settings window would have nothing to select.
    EXPECT_EQ(scalar(query, QStringLiteral("select count(*) from options join currency"
                                           " on crcShortName = optValue where optName = 'Base currency'")),
              1);

    // These ids are fixed, so both the id and the name it stands for are checked.
    const struct {
        int id;
        const char* name;
    } products[] = {{1, "Ролета захисна"}, {13, "Гаражні ворота Brevask"}, {14, "Гаражні ворота Quelmo"}};
    for (const auto& product : products) {
        query.SQL.Clear();
        // Counts the rates held for the product in the product's own currency; a rate in another
        // currency does not count, and at least one is required.
        query.SQL.Add(QStringLiteral("select prName, (select count(*) from exchangeRates"
                                     " where erProduct = prId and erCurrency = prCurrency) as rates"
                                     " from products where prId = :id"));
        query.ParamByName(QStringLiteral("id")).AsInteger(product.id);
        query.Open();
        ASSERT_EQ(query.RecordCount(), 1) << product.id;
        EXPECT_EQ(query.FieldByName(QStringLiteral("prName")).AsString(), QString::fromUtf8(product.name));
        EXPECT_GT(query.FieldByName(QStringLiteral("rates")).AsInteger(), 0) << product.id;
    }
    // Requires a colour row with the id 0, apart from the ids the other colours have.
    EXPECT_EQ(scalar(query, QStringLiteral("select count(*) from colors where colId = 0")), 1);
}

TEST_F(SchemaTest, SupplierFixtureIsTheSupplier) {
    TIBQuery& query = dm->q1;
    // Has no condition, so the count below also proves that the table holds a single firm, the
    // installation's own.
    open(query, QStringLiteral("select fCid, fName from firms"));
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName(QStringLiteral("fCid")).AsString(), QStringLiteral("11111111"));
    EXPECT_EQ(query.FieldByName(QStringLiteral("fName")).AsString(), QStringLiteral("ТОВ \"Меривейн\""));
    // Ties the stored code to the function the program asks, so the two cannot drift apart
    // unnoticed.
    EXPECT_TRUE(IsSupplierFirm());
}

// A suite of its own, because a gtest suite has one fixture class and this one sets up the
// dealer's data module.
class DealerSchemaTest : public DealerDataModuleTest {};

// The dealer variant of the demo firm makes the installation a dealer's.
TEST_F(DealerSchemaTest, DealerFixtureIsADealer) {
    TIBQuery& query = dm->q1;
    open(query, QStringLiteral("select fCid from firms"));
    ASSERT_EQ(query.RecordCount(), 1);
    // Checked as different from the supplier's code, not against a particular dealer's, so the
    // demo dealer can change without touching this test.
    EXPECT_NE(query.FieldByName(QStringLiteral("fCid")).AsString(), QStringLiteral("11111111"));
    EXPECT_FALSE(IsSupplierFirm());
}

} // namespace
