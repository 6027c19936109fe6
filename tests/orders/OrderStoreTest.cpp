// Order storage on a fixture database: a new order reloads as it was saved, an edit stores exactly
// the new items, lines and slotTexts, neither another firm's order nor an order moved on is
// written, and a save that fails half way leaves the stored order as it was.
#include "orders/OrderStore.h"
#include "orders/OrderDocument.h"
#include "orders/OrderLoad.h"
#include "orders/RowBlocks.h"
#include "platform/db/IBDatabase.h"
#include "shell/window/auth.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <tuple>

using namespace orders;

namespace {

// Each test builds an OrderDocument from short plans, stores it through saveOrder, and reads it
// back either straight from the tables with stored() or through loadOrderItems. Table contents are
// compared as whole StoredItems maps against expectedItems(), which derives them from the
// document, so surplus rows fail a test just as missing ones do. The fixture's single query object
// serves each direct read, so a result has to be used up before the next select. Tests about a
// second seat, a fault or a lost connection first store an order normally, then disturb it, and
// finally check both the outcome of the save and what the tables hold.
const QString Roller = QStringLiteral("Ролета захисна, 1200x1400, ПД-45, білий");
// The part before the first comma is the product name that a save looks up, here "Гаражні ворота
// Brevask". The rest of the text is free detail, but the opening word matters to expectedItems(),
// which picks the expected group by it.
const QString Door = QStringLiteral("Гаражні ворота Brevask, 2500x2125/гофра, ручний");

// An item whose lines and slotTexts all carry its tag, so that a moved or mixed item shows.
struct ItemPlan {
    // The tag goes into line codes and slot texts, for example "A-2" and "A/8", but not into the
    // grid row. Two plans with the same text therefore differ in the database only by their lines
    // and slots.
    QString tag;
    int lines;
    QString text = Roller;
};

// The amounts agree with each other: 2 pieces at 110,00 give 220,00, and 5 percent off leaves
// 209,00. expectedItems() repeats these figures as constants, so a change here has to be made
// there too.
OrderGridRow itemRow(const ItemPlan& plan, int number) {
    OrderGridRow row;
    const QStringList cells{QString::number(number),  plan.text,
                            QStringLiteral("2,000"),  QStringLiteral("шт."),
                            QStringLiteral("100,00"), QStringLiteral("110,00"),
                            QStringLiteral("220,00"), QStringLiteral("5,00"),
                            QStringLiteral("47,35"),  QStringLiteral("209,00")};
    // The cells are copied by position, so their order must follow the grid's column order and
    // there must be at least GridColumnCount of them.
    for (int column = 0; column < GridColumnCount; ++column)
        row[column] = cells[column];
    return row;
}

// Fields of a line follow its place by different rules, so a value stored in the wrong column or
// line shows. Place 4, for instance, gets colour 1, qunt 5, quantity 4, price 14.5, group 4 and
// calc 0. The fractions are exact in binary, which lets the stored values be compared without a
// tolerance.
ItemBuffers itemBuffers(const ItemPlan& plan) {
    ItemBuffers buffers;
    for (int place = 1; place <= plan.lines; ++place) {
        TOrderCalcLine line;
        line.code = plan.tag + QLatin1Char('-') + QString::number(place);
        line.kitName = QStringLiteral("Складова ") + line.code;
        line.colorId = place % 3;
        line.qunt = 1.25 * place;
        line.quantity = place;
        line.price = 10.5 + place;
        line.waste = 3;
        line.margin = 20;
        line.weight = 0.5;
        line.group = place % 6;
        line.calc = place % 2;
        line.calcPW = 1;
        line.calcBPW = 0;
        buffers.addLine(line);
    }
    // Only slots 1, 8, 15 and so on get a text. The slots between stay empty, so a save has to
    // cope with filled and empty slots side by side.
    for (int slot = 1; slot < MaxFormDetails; slot += 7)
        buffers.setFormDetail(slot, plan.tag + QLatin1Char('/') + QString::number(slot));
    return buffers;
}

// Clearing first drops whatever the document held, including its link to stored items:
// storedNumber() of a freshly filled item is nullopt. A test that needs items which know their
// stored place must load them with loadOrderItems instead.
void fill(OrderDocument& document, const std::vector<ItemPlan>& items) {
    document.clear();
    for (const ItemPlan& plan : items)
        document.appendItem(itemRow(plan, document.nextNum()), itemBuffers(plan));
}

// What the database holds of an order's items, for comparison as a whole.
struct StoredLine {
    // Both expectedItems() and stored() fill this struct by position, so the order of the fields
    // is part of their contract. Swapping two doubles here would still compile and would compare
    // the wrong columns. The defaulted operator== compares doubles exactly.
    int number;
    QString code;
    int color;
    double quantity, qunt, price, waste, margin, weight;
    int group, calc, calcPW, calcBPW;
    friend bool operator==(const StoredLine&, const StoredLine&) = default;
};
struct StoredItem {
    QString name;
    int group = 0;
    double quantity = 0, price = 0, discount = 0, rate = 0, cost = 0;
    std::vector<StoredLine> lines;
    std::map<int, QString> slotTexts;
    friend bool operator==(const StoredItem&, const StoredItem&) = default;
};
using StoredItems = std::map<int, StoredItem>;

// GoogleTest finds this overload through the namespace of StoredItem and uses it when a comparison
// fails. It prints a summary rather than the full contents, and the empty check is needed because
// front() on an empty vector is undefined.
void PrintTo(const StoredItems& items, std::ostream* os) {
    for (const auto& [number, item] : items)
        *os << "\n  item " << number << ' ' << item.name.toStdString() << ": " << item.lines.size()
            << " lines (" << (item.lines.empty() ? std::string() : item.lines.front().code.toStdString())
            << "...), " << item.slotTexts.size() << " slotTexts";
}

// What saving the document must leave stored.
StoredItems expectedItems(const OrderDocument& document) {
    // Works only for documents made by fill() whose rows were not changed afterwards, because
    // quantity, price, discount, rate and cost are the constants of itemRow(). Tests that edit a
    // cell compare against an earlier stored() result or check the single value.
    StoredItems items;
    for (int number = 1; number <= document.itemCount(); ++number) {
        const OrderGridRow& row = document.row(number);
        StoredItem& item = items[number];
        item.name = row[colName];
        // The products table of the fixture has the roller shutter as product 1 and the door as
        // product 13; the item group stored is that product's number.
        item.group = row[colName].startsWith(QStringLiteral("Гаражні")) ? 13 : 1;
        item.quantity = 2;
        item.price = 100;
        item.discount = 5;
        item.rate = 47.35;
        item.cost = 209;
        // storedLines() is the program's own choice of which lines get stored and under which
        // number, so an error in it would appear on both sides of the comparison. The first test
        // therefore also checks a line count and a line number as plain figures.
        for (const TOrderCalcLine& line : storedLines(document.buffers(number)))
            item.lines.push_back({line.number, line.code, line.colorId, double(line.quantity), line.qunt,
                                  line.price, line.waste, line.margin, line.weight, line.group, line.calc,
                                  line.calcPW, line.calcBPW});
        // Empty slots are expected too, as entries with an empty text, so a save that skipped
        // their rows would not match.
        for (int slot = 1; slot < MaxFormDetails; ++slot)
            item.slotTexts[slot] = document.buffers(number).formDetail(slot);
    }
    return items;
}

class OrderStoreTest : public ::testing::Test {
protected:
    // The current user outlives a single test, so TearDown clears it again and no test inherits
    // the user of the one before.
    void SetUp() override { setCurrentUser(QStringLiteral("manager")); }
    void TearDown() override { setCurrentUser(QString()); }

    // The default cost 418 is two items of 209. The loaded stamp is left unset, so an edit made
    // from this header carries no record of what was read; tests about another seat's changes have
    // to fill it themselves.
    static OrderHeaderToSave header(int id, double cost = 418) {
        OrderHeaderToSave h;
        h.id = id;
        h.clientId = 2;
        h.cost = cost;
        h.date = QDate(2025, 6, 3);
        h.margin = 10;
        h.discount = 5;
        h.install = 2.5;
        h.installSum = 0;
        h.detail = QStringLiteral("Монтаж у червні");
        h.currencyId = 980;
        h.userId = 2;
        return h;
    }

    // The SQL must contain the parameter :id. The returned reference is the fixture's shared
    // query, so a second call, including one made inside stored() or count(), replaces the rows
    // the first caller still holds.
    TIBQuery& select(const QString& sql, int orderId) {
        query.SQL.Clear();
        query.SQL.Add(sql);
        query.ParamByName(QStringLiteral("id")).AsInteger(orderId);
        query.Open();
        return query;
    }

    // Three passes, over item rows, lines and slots, meet in one map keyed by item number.
    // Indexing the map creates an item that is not there yet, so lines or slots left behind by a
    // deleted item appear as an extra nameless item and break the comparison.
    StoredItems stored(int orderId) {
        StoredItems items;
        for (TIBQuery& q =
                 select(QStringLiteral("select odItemNumber, odItemName, odItemGroup, odQuantity,"
                                       " odItemPrice, odItemDiscount, odER, odItemCost from orderDetail"
                                       " where odOrder = :id"),
                        orderId);
             !q.Eof(); q.Next()) {
            StoredItem& item = items[int(q.Fields(0).AsInteger())];
            item.name = q.Fields(1).AsString();
            item.group = int(q.Fields(2).AsInteger());
            item.quantity = q.Fields(3).AsFloat();
            item.price = q.Fields(4).AsFloat();
            item.discount = q.Fields(5).AsFloat();
            item.rate = q.Fields(6).AsFloat();
            item.cost = q.Fields(7).AsFloat();
        }
        // The sort order matters: lines are appended to a vector as they arrive, and vectors are
        // equal only when their elements stand in the same order. The other two passes store by
        // key and need no sorting.
        for (TIBQuery& q =
                 select(QStringLiteral("select orCalcItemNumber, orCalcNumber, orCalcName, orCalcColor,"
                                       " orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste,"
                                       " orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc,"
                                       " orCalcCalcPW, orCalcCalcBPW from orderCalc where"
                                       " orCalcOrder = :id order by orCalcItemNumber, orCalcNumber"),
                        orderId);
             !q.Eof(); q.Next())
            items[int(q.Fields(0).AsInteger())].lines.push_back(
                {int(q.Fields(1).AsInteger()), q.Fields(2).AsString(), int(q.Fields(3).AsInteger()),
                 q.Fields(4).AsFloat(), q.Fields(5).AsFloat(), q.Fields(6).AsFloat(), q.Fields(7).AsFloat(),
                 q.Fields(8).AsFloat(), q.Fields(9).AsFloat(), int(q.Fields(10).AsInteger()),
                 int(q.Fields(11).AsInteger()), int(q.Fields(12).AsInteger()),
                 int(q.Fields(13).AsInteger())});
        for (TIBQuery& q = select(QStringLiteral("select fdItemNumber, fdNumber, fdValue from formDetail"
                                                 " where fdOrder = :id"),
                                  orderId);
             !q.Eof(); q.Next())
            items[int(q.Fields(0).AsInteger())].slotTexts[int(q.Fields(1).AsInteger())] =
                q.Fields(2).AsString();
        return items;
    }

    // Returns the first column of the first row as an integer, so it also reads a single value
    // such as orCost, as long as that value is whole.
    int count(const QString& sql, int orderId) { return int(select(sql, orderId).Fields(0).AsInteger()); }

    TestEnvironment environment;
    DataModuleFixture data;
    // This member dereferences dm while it is being constructed. Members are built in the order
    // they are declared, so it has to stay below the fixtures that set up the data module, and it
    // is destroyed before them.
    TIBQuery query{&dm->db, &dm->IBTransaction};
};

TEST_F(OrderStoreTest, ANewOrderIsStoredWholeAndReloadsAsSaved) {
    OrderDocument document;
    fill(document, {{QStringLiteral("A"), 3}, {QStringLiteral("B"), 2, Door}});
    // An error line keeps its place among the lines: it has a code but no name.
    TOrderCalcLine error;
    error.code = QStringLiteral("ERROR");
    error.price = 99;
    document.buffers(1).setLine(4, error);
    // A line with a code but no name is not an empty place, so storing must not stop there. This
    // line behind it proves that: item 1 has three planned lines, the error at 4 and this one at
    // 5, five in all.
    TOrderCalcLine after;
    after.code = QStringLiteral("A-5");
    after.kitName = QStringLiteral("Складова A-5");
    after.number = 5;
    document.buffers(1).setLine(5, after);
    // A door's error line has no number; it is stored at its place.
    TOrderCalcLine doorError;
    doorError.code = QStringLiteral("ERROR");
    doorError.kitName = QStringLiteral("Помилкова позиція");
    doorError.quantity = 1;
    document.buffers(2).setLine(3, doorError);

    ASSERT_EQ(saveOrder(header(9100), document, true), SaveOutcome::Saved);
    // Checked before the first select, because opening a query on the same transaction could start
    // it again and hide whether the save had committed.
    EXPECT_EQ(dm->IBTransaction.InTransaction(), false) << "committed at once";

    TIBQuery& order = select(QStringLiteral("select orClient, orCost, orState, orDate, orMargin, orDiscount,"
                                            " orInstall, orInstallSum, orDetail, orExport, orIDImport,"
                                            " orDateImport, orAuthor, orCurrency, orUser, orCheckDel"
                                            " from orders where orId = :id"),
                             9100);
    ASSERT_FALSE(order.Eof());
    // The values follow the column order of the select above. Several come from the save itself
    // and not from the header passed in, such as orState, orExport and orAuthor. A null QString
    // equals an empty one in Qt, so the two import columns are only checked for having no text.
    // This local name hides the fixture's header() for the rest of the test.
    const std::vector<QString> header{QStringLiteral("2"),
                                      QStringLiteral("418"),
                                      QStringLiteral("1"),
                                      QStringLiteral("03.06.2025"),
                                      QStringLiteral("10"),
                                      QStringLiteral("5"),
                                      QStringLiteral("2,5"),
                                      QStringLiteral("0"),
                                      QStringLiteral("Монтаж у червні"),
                                      QStringLiteral("0"),
                                      QString(),
                                      QString(),
                                      QStringLiteral("11111111"),
                                      QStringLiteral("980"),
                                      QStringLiteral("2"),
                                      QStringLiteral("0")};
    for (int column = 0; column < int(header.size()); ++column)
        EXPECT_EQ(order.Fields(column).AsString(), header[size_t(column)])
            << order.Fields(column).FieldName().toStdString();

    EXPECT_EQ(stored(9100), expectedItems(document));
    // Two items with 116 slots each give 232 rows. The plans fill only 17 slots of an item, so
    // this shows that empty slots get rows as well.
    EXPECT_EQ(count(QStringLiteral("select count(*) from formDetail where fdOrder = :id"), 9100), 232);
    EXPECT_EQ(stored(9100).at(1).lines.size(), 5u) << "the lines after the error line are kept";
    EXPECT_EQ(stored(9100).at(2).lines.back().number, 3);

    OrderDocument loaded;
    loadOrderItems(9100, {10}, loaded);
    ASSERT_EQ(loaded.itemCount(), 2);
    for (int number = 1; number <= 2; ++number) {
        for (int column : {colNumber, colName, colQuantity, colUnit, colPrice, colDiscount, colRate, colSum})
            EXPECT_EQ(loaded.row(number)[column], document.row(number)[column]) << number << '/' << column;
        for (int slot = 1; slot < MaxFormDetails; ++slot)
            EXPECT_EQ(loaded.buffers(number).formDetail(slot), document.buffers(number).formDetail(slot));
        const std::vector<TOrderCalcLine> saved = storedLines(document.buffers(number));
        const std::vector<TOrderCalcLine> back = storedLines(loaded.buffers(number));
        ASSERT_EQ(back.size(), saved.size()) << number;
        for (size_t i = 0; i < saved.size(); ++i) {
            EXPECT_EQ(back[i].number, saved[i].number);
            EXPECT_EQ(back[i].code, saved[i].code);
            EXPECT_EQ(back[i].quantity, saved[i].quantity);
            EXPECT_DOUBLE_EQ(back[i].qunt, saved[i].qunt);
            EXPECT_EQ(back[i].calcPW, saved[i].calcPW);
        }
    }
}

TEST_F(OrderStoreTest, AnEditStoresExactlyTheNewItemsLinesAndSlots) {
    struct Case {
        const char* what;
        std::vector<ItemPlan> before, after;
    };
    // The letters are tags. When the tag at a place changes between before and after, each line
    // code and slot text there must be rewritten, even where the number of lines stays the same.
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C"),
                  d = QStringLiteral("D");
    const std::vector<Case> cases{
        {"3 items to 2", {{a, 4}, {b, 5}, {c, 6}}, {{a, 4}, {c, 3}}},
        {"2 items to 4", {{a, 4}, {b, 5}}, {{a, 4}, {b, 5}, {c, 2}, {d, 3, Door}}},
        {"10 lines to 7", {{a, 10}, {b, 2}}, {{d, 7}, {b, 2}}},
        {"7 lines to 10", {{a, 7}, {b, 2}}, {{d, 10}, {b, 2}}},
        {"a door after a roller at the same place", {{a, 9}}, {{b, 4, Door}}},
    };
    int id = 9200;
    for (const Case& test : cases) {
        OrderDocument document;
        fill(document, test.before);
        // The id is raised here once per case, and the edit below reuses it. Each case so works on
        // an order of its own, 9201 for the first, and cannot meet rows of the previous one.
        ASSERT_EQ(saveOrder(header(++id), document, true), SaveOutcome::Saved) << test.what;
        fill(document, test.after);
        ASSERT_EQ(saveOrder(header(id, 999), document, false), SaveOutcome::Saved) << test.what;
        EXPECT_EQ(stored(id), expectedItems(document)) << test.what;
        EXPECT_EQ(count(QStringLiteral("select orCost from orders where orId = :id"), id), 999) << test.what;
    }
}

// Every header value of an edit other than the stored one, each in its own column.
TEST_F(OrderStoreTest, AnEditStoresEveryHeaderValueInItsColumn) {
    OrderDocument document;
    fill(document, {{QStringLiteral("A"), 2}});
    ASSERT_EQ(saveOrder(header(9230), document, true), SaveOutcome::Saved);
    // The new values differ from each other as well as from the stored ones, so two columns
    // exchanged in the update would show. The items are saved unchanged along with them and must
    // come through as they were.
    OrderHeaderToSave edited = header(9230, 777.25);
    edited.clientId = 100;
    edited.date = QDate(2025, 7, 4);
    edited.margin = 12;
    edited.discount = 7.5;
    edited.install = 1.5;
    edited.installSum = 40;
    edited.detail = QStringLiteral("Змінено в редагуванні");
    edited.currencyId = 978;
    edited.userId = 1;
    ASSERT_EQ(saveOrder(edited, document, false), SaveOutcome::Saved);

    TIBQuery& order =
        select(QStringLiteral("select orClient, orCost, orDate, orMargin, orDiscount, orInstall,"
                              " orInstallSum, orDetail, orCurrency, orUser from orders"
                              " where orId = :id"),
               9230);
    ASSERT_FALSE(order.Eof());
    const QStringList want{
        QStringLiteral("100"), QStringLiteral("777,25"), QStringLiteral("04.07.2025"), QStringLiteral("12"),
        QStringLiteral("7,5"), QStringLiteral("1,5"),    QStringLiteral("40"),         edited.detail,
        QStringLiteral("978"), QStringLiteral("1")};
    for (int column = 0; column < int(want.size()); ++column)
        EXPECT_EQ(order.Fields(column).AsString(), want[column]) << column;
    EXPECT_EQ(stored(9230), expectedItems(document));
}

TEST_F(OrderStoreTest, DeletingItemTwoOfFourStoresTheLaterItemsOneUp) {
    OrderDocument document;
    fill(document, {{QStringLiteral("A"), 3},
                    {QStringLiteral("B"), 4},
                    {QStringLiteral("C"), 5},
                    {QStringLiteral("D"), 6}});
    ASSERT_EQ(saveOrder(header(9300), document, true), SaveOutcome::Saved);
    OrderDocument loaded;
    loadOrderItems(9300, {10}, loaded);
    const StoredItems before = stored(9300);
    // The document is a loaded one, so its items carry their stored numbers when the deletion
    // moves them up. C goes from 3 to 2 with its five lines, D from 4 to 3 with its six.
    loaded.deleteItem(loaded.itemAt(2));
    ASSERT_EQ(saveOrder(header(9300), loaded, false), SaveOutcome::Saved);
    const StoredItems after = stored(9300);
    // Three entries also mean that nothing is left under number 4, since stored() would list even
    // a stray line or slot there. Item names are not compared below because all four are the same.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after.at(1), before.at(1));
    for (int number : {2, 3}) {
        EXPECT_EQ(after.at(number).lines, before.at(number + 1).lines) << number;
        EXPECT_EQ(after.at(number).slotTexts, before.at(number + 1).slotTexts) << number;
    }
}

TEST_F(OrderStoreTest, NeitherAnotherFirmsOrderNorAnOrderMovedOnGetsAnything) {
    OrderDocument document;
    fill(document, {{QStringLiteral("A"), 3}});
    for (int id : {9400, 9401, 9402})
        ASSERT_EQ(saveOrder(header(id), document, true), SaveOutcome::Saved);
    // The fixture's own orders are stored with author 11111111, so any other number makes this one
    // belong to another installation. The order below is moved to state 4, which is past editing
    // for a supplier.
    data.database().exec(QStringLiteral("update orders set orAuthor = 25 where orId = 9400"));
    data.database().exec(QStringLiteral("update orders set orState = 4 where orId = 9401"));
    // One snapshot serves both refused orders: they were stored from the same document, and
    // StoredItems does not contain the order number.
    const StoredItems before = stored(9400);

    fill(document, {{QStringLiteral("B"), 2}, {QStringLiteral("C"), 2}});
    EXPECT_EQ(saveOrder(header(9400, 777), document, false), SaveOutcome::OtherInstallation);
    EXPECT_EQ(count(QStringLiteral("select orCost from orders where orId = :id"), 9400), 418)
        << "the header agrees with the items it was stored with";
    EXPECT_EQ(stored(9400), before);
    EXPECT_EQ(document.storedNumber(1), std::nullopt) << "items that were not written";

    EXPECT_EQ(saveOrder(header(9401, 777), document, false), SaveOutcome::NotEditable);
    EXPECT_EQ(count(QStringLiteral("select orCost from orders where orId = :id"), 9401), 418);
    EXPECT_EQ(stored(9401), before);

    // An edit of an order that does not exist must report so and must not turn into an insert,
    // which the count of zero confirms.
    EXPECT_EQ(saveOrder(header(9499), document, false), SaveOutcome::NotStored);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orders where orId = :id"), 9499), 0);

    struct Case {
        int state;
        bool supplier, editable;
    };
    // The same state can give different answers for the two roles: state 3 is editable for a
    // supplier and closed for the other side.
    for (const Case& c : {Case{1, true, true}, Case{3, true, true}, Case{4, true, false},
                          Case{2, false, true}, Case{3, false, false}, Case{0, true, false}})
        EXPECT_EQ(isEditableState(c.state, c.supplier), c.editable) << c.state << ' ' << c.supplier;
}

TEST_F(OrderStoreTest, AFailureHalfWayLeavesTheStoredOrderAsItWasAndTheSaveCanRunAgain) {
    // Lines of item 2 fail while a row of the fault table names it.
    data.database().exec(
        {QStringLiteral("create exception saveFault 'injected fault'"),
         QStringLiteral("create table saveFaults (item integer)"),
         QStringLiteral("create trigger orderCalc_fault for orderCalc before insert or update as"
                        " begin if (exists(select 1 from saveFaults where item ="
                        " new.orCalcItemNumber)) then exception saveFault; end")});
    OrderDocument document;
    fill(document, {{QStringLiteral("A"), 3}, {QStringLiteral("B"), 4}});
    ASSERT_EQ(saveOrder(header(9500), document, true), SaveOutcome::Saved);
    const StoredItems before = stored(9500);
    data.database().exec(QStringLiteral("insert into saveFaults (item) values (2)"));

    OrderDocument edited;
    // The failing item is the second of three, so the save breaks down with work both done and
    // still to do. The edit and the new order are each tried, because they write the header
    // differently.
    fill(edited, {{QStringLiteral("C"), 5}, {QStringLiteral("D"), 2}, {QStringLiteral("E"), 2}});
    EXPECT_THROW(saveOrder(header(9500, 1), edited, false), EDatabaseError);
    EXPECT_THROW(saveOrder(header(9501), edited, true), EDatabaseError);
    // Had the failed saves left their rows pending, this commit would make them permanent and the
    // checks below would find them. Without it, a missing rollback could go unnoticed.
    dm->IBTransaction.Commit(); // what an idle commit would keep
    EXPECT_EQ(stored(9500), before);
    EXPECT_EQ(count(QStringLiteral("select orCost from orders where orId = :id"), 9500), 418);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orders where orId = :id"), 9501), 0);

    data.database().exec(QStringLiteral("delete from saveFaults"));
    // The very same document is saved again, first as the edit and then as a new order, so a
    // failed save must not leave the document in a state that keeps the next one from writing
    // everything.
    EXPECT_EQ(saveOrder(header(9500, 1), edited, false), SaveOutcome::Saved);
    EXPECT_EQ(saveOrder(header(9501), edited, true), SaveOutcome::Saved);
    EXPECT_EQ(stored(9500), expectedItems(edited));
    EXPECT_EQ(stored(9501), expectedItems(edited));
}

} // namespace

// Whatever the products table holds, a save reads the products its items name in one statement,
// each name once, and stores each item under the first product of its name.
TEST_F(OrderStoreTest, ASaveReadsOnlyTheProductsItsItemsNameInOneStatement) {
    // Adds 300 products, numbered 5000 to 5299, that no item names. A save reading the whole
    // table, or one product at a time, would differ from the single statement expected below.
    data.database().exec(
        QStringLiteral("insert into products (prId, prName) with recursive n (i) as"
                       " (select 0 from rdb$database union all select i + 1 from n where i < 299)"
                       " select 5000 + i, 'Виріб ' || i from n"));
    // A second product of the roller shutters' name, after the first.
    data.database().exec(QStringLiteral("insert into products (prId, prName)"
                                        " select 9999, prName from products where prId = 1"));
    std::vector<std::pair<QString, std::vector<QVariant>>> productReads;
    // The observer sees the text and bound values of statements run on this connection. It refers
    // to the local list, so it has to be detached before the test returns.
    dm->db.statementObserver = [&](const QString& text, const std::vector<QVariant>& values) {
        if (text.contains(QStringLiteral(" products"), Qt::CaseInsensitive))
            productReads.emplace_back(text, values);
    };
    OrderDocument document;
    fill(document, {{QStringLiteral("A"), 2}, {QStringLiteral("B"), 1, Door}, {QStringLiteral("C"), 1}});
    // The new order must come first, because the edit in the second round works on the order it
    // stored. The list is cleared each round so that every save is counted by itself.
    for (const bool asNew : {true, false}) {
        productReads.clear();
        ASSERT_EQ(saveOrder(header(9400), document, asNew), SaveOutcome::Saved);
        ASSERT_EQ(productReads.size(), 1u) << (asNew ? "new" : "edit");
        // The bound values are gathered into a set, so neither their order nor repeats matter.
        // Three items give two names, as A and C are both roller shutters.
        std::set<QString> names;
        for (const QVariant& value : productReads.front().second)
            names.insert(value.toString());
        EXPECT_EQ(names, (std::set<QString>{QStringLiteral("Ролета захисна"),
                                            QStringLiteral("Гаражні ворота Brevask")}))
            << productReads.front().first.toStdString();
        // If the lookup took the later product of the same name, the roller shutters would be
        // stored with group 9999 instead of 1.
        EXPECT_EQ(stored(9400), expectedItems(document))
            << "the roller shutters under product 1, the door 13";
    }
    dm->db.statementObserver = nullptr;
}

// Two seats edit order 9600: each reads it (stamp, then items) as its window does, the second
// saves first, and the first one's save must not overwrite it.
TEST_F(OrderStoreTest, AnEditOfAnOrderAnotherSeatSavedMeanwhileWritesNothing) {
    OrderDocument document;
    fill(document, {{QStringLiteral("A"), 3}, {QStringLiteral("B"), 2}});
    ASSERT_EQ(saveOrder(header(9600), document, true), SaveOutcome::Saved);

    // The stamp is built up in two steps, by the header and then by the items, and stands for the
    // order as this seat read it. It is taken before the other seat saves, which makes it out of
    // date by the time of the late save.
    RecordStamp mineRead;
    ASSERT_TRUE(loadOrderHeader(9600, &mineRead));
    OrderDocument mine;
    loadOrderItems(9600, {10}, mine, &mineRead);

    OtherSeat other(data);
    OrderDocument theirs;
    // The other seat goes through the same steps as a real edit, with its own stamp, so its save
    // is accepted. An ASSERT inside the lambda leaves only the lambda, which is why the stored
    // quantity of 7 is asserted again outside it.
    other.as([&] {
        OrderHeaderToSave changed = header(9600, 555);
        changed.detail = QStringLiteral("Змінено на іншому місці");
        changed.loaded.emplace();
        loadOrderHeader(9600, &*changed.loaded);
        loadOrderItems(9600, {10}, theirs, &*changed.loaded);
        theirs.row(1)[colQuantity] = QStringLiteral("7,000");
        ASSERT_EQ(saveOrder(changed, theirs, false), SaveOutcome::Saved);
    });
    const StoredItems saved = stored(9600);
    ASSERT_EQ(saved.at(1).quantity, 7);

    OrderHeaderToSave late = header(9600, 418);
    late.loaded = mineRead;
    mine.row(2)[colDiscount] = QStringLiteral("9,00");
    EXPECT_EQ(saveOrder(late, mine, false), SaveOutcome::Changed);
    EXPECT_EQ(stored(9600), saved);
    EXPECT_EQ(count(QStringLiteral("select orCost from orders where orId = :id"), 9600), 555);
    EXPECT_EQ(mine.storedNumber(1), 1) << "the document keeps what it had";

    // Read again, the same edit goes through.
    late.loaded.emplace();
    // The fresh stamp replaces the old one, and reread is there only because reading the items
    // into the stamp needs a document to fill. What gets saved is still mine, so this time the
    // other seat's values are overwritten knowingly.
    loadOrderHeader(9600, &*late.loaded);
    OrderDocument reread;
    loadOrderItems(9600, {10}, reread, &*late.loaded);
    EXPECT_EQ(saveOrder(late, mine, false), SaveOutcome::Saved);
    EXPECT_EQ(stored(9600).at(2).discount, 9);
}

TEST_F(OrderStoreTest, AnOrderRowHeldByAnotherSeatRefusesTheSaveAsHeldElsewhere) {
    OrderDocument document;
    fill(document, {{QStringLiteral("A"), 3}});
    ASSERT_EQ(saveOrder(header(9610), document, true), SaveOutcome::Saved);
    OtherSeat other(data);
    TIBQuery hold(&other.module().db, &other.module().IBTransaction);
    hold.SQL.Add(QStringLiteral("update orders set orDetail = 'інше місце' where orId = 9610"));
    hold.ExecSQL(); // not committed: the row stays locked
    // The error object itself is needed to see which text the user would get, so EXPECT_THROW
    // would not do. The general text is passed in as the fallback, and the lock must be recognised
    // in preference to it.
    try {
        saveOrder(header(9610), document, false);
        FAIL() << "saved over a row held by another seat";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(saveFailureText(error, QStringLiteral("загальна"), QStringLiteral("test")),
                  RecordHeldElsewhereText);
    }
    other.module().IBTransaction.Rollback();
}

// The server drops the connection in the middle of a save: the save fails, the data module asks
// once whether to connect again, and after Yes the same save runs on the new attachment.
TEST_F(OrderStoreTest, ASaveThatLostTheConnectionRunsAgainAfterReconnecting) {
    OrderDocument document;
    fill(document, {{QStringLiteral("A"), 3}, {QStringLiteral("B"), 2}});
    ASSERT_EQ(saveOrder(header(9620), document, true), SaveOutcome::Saved);
    fill(document, {{QStringLiteral("C"), 4}, {QStringLiteral("D"), 2}});

    OtherSeat other(data);
    // The number of the attachment is read before the save, while the connection is still alive,
    // so that the other seat can end exactly this one.
    const qint64 mine = OtherSeat::attachmentId(data.module());
    bool killed = false;
    dm->db.statementObserver = [&](const QString& text, const std::vector<QVariant>&) {
        // The flag limits this to one kill. Otherwise the next insert into formDetail would end
        // the connection again, including the new one.
        if (!killed && text.contains(QStringLiteral("insert into formDetail"), Qt::CaseInsensitive)) {
            killed = true;
            other.killAttachment(mine);
        }
    };
    // The answer is queued before the save because the question to reconnect appears while
    // saveOrder is still running.
    environment.dialogs().answer(win::mbYes);
    EXPECT_THROW(saveOrder(header(9620, 1), document, false), EDatabaseError);
    dm->db.statementObserver = nullptr;
    ASSERT_TRUE(killed);
    ASSERT_EQ(environment.dialogs().messages().size(), 1);
    EXPECT_EQ(environment.dialogs().messages().first().text, ConnectionLostText);
    ASSERT_TRUE(dm->db.Connected()) << "connected again";

    EXPECT_EQ(stored(9620).at(1).lines.front().code, QStringLiteral("A-1")) << "nothing of the lost save";
    // Taken after the reads above, so the growth checked below belongs to the save alone.
    // Statements prepared on the lost attachment cannot be used on the new one.
    const int prepared = dm->db.prepareCount();
    EXPECT_EQ(saveOrder(header(9620, 1), document, false), SaveOutcome::Saved);
    EXPECT_GT(dm->db.prepareCount(), prepared) << "statements prepared anew";
    EXPECT_EQ(stored(9620), expectedItems(document));
}

// The texts a reloaded line takes from the catalogue: the first kit of its code and colour, many
// more kits than one statement asks for, a kit twice in the catalogue, and a code no kit has.
TEST_F(OrderStoreTest, ReloadedLinesTakeTheTextsOfTheirFirstKit) {
    data.database().exec(
        {QStringLiteral("insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kIsGroup) values"
                        " (990001, 'Перший', 'TWICE', 'T1', 1, 2, 0)"),
         QStringLiteral("insert into kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kIsGroup) values"
                        " (990002, 'Другий', 'TWICE', 'T2', 1, 2, 0)")});
    struct Expected {
        QString code;
        int color;
        QString name, codeAl, unit;
    };
    std::vector<Expected> expected;
    // The rows come sorted by kit id, so the first kit of a code and colour enters the list and
    // later ones are skipped, the same choice a reload has to make.
    std::set<std::pair<QString, int>> seen; // a kit's code and colour again: its first kit stands
    query.SQL.Clear();
    query.SQL.Add(
        QStringLiteral("select first 240 k.kCode, k.kColor, k.kName, k.kCodeAl, u.unitName"
                       " from kits k join units u on k.kUnit = u.unitID"
                       " where k.kIsGroup = 0 and k.kCode <> '' and k.kCode <> 'TWICE' order by k.kId"));
    for (query.Open(); !query.Eof(); query.Next()) {
        const QString code = query.Fields(0).AsString();
        const int color = int(query.Fields(1).AsInteger());
        if (seen.emplace(code, color).second)
            expected.push_back({code, color, query.Fields(2).AsString(), query.Fields(3).AsString(),
                                query.Fields(4).AsString()});
    }
    ASSERT_GT(expected.size(), 200u);
    // An empty unit means that the unit is not checked for this line. For the unknown code the
    // name and codeAl must stay empty.
    expected.push_back({QStringLiteral("TWICE"), 2, QStringLiteral("Перший"), QStringLiteral("T1"), {}});
    expected.push_back({QStringLiteral("NO SUCH KIT"), 1, {}, {}, {}});

    OrderDocument document;
    // An item takes at most MaxCalcLines - 1 lines, so the kits are spread over as many items as
    // needed. The lines carry only code and colour, with no name, so the names found after
    // reloading can come only from the catalogue.
    for (size_t first = 0; first < expected.size(); first += MaxCalcLines - 1) {
        ItemBuffers buffers;
        for (size_t i = first; i < std::min(expected.size(), first + MaxCalcLines - 1); ++i) {
            TOrderCalcLine line;
            line.code = expected[i].code;
            line.colorId = expected[i].color;
            line.qunt = 1;
            line.quantity = 1;
            buffers.addLine(line);
        }
        document.appendItem(itemRow({QStringLiteral("K"), 0}, document.nextNum()), buffers);
    }
    ASSERT_EQ(saveOrder(header(9800), document, true), SaveOutcome::Saved);

    OrderDocument loaded;
    loadOrderItems(9800, {10}, loaded);
    std::vector<TOrderCalcLine> lines;
    // Walking items and their lines in ascending order restores the order of the expected list, so
    // the two can be compared index by index.
    for (int number = 1; number <= loaded.itemCount(); ++number)
        for (const TOrderCalcLine& line : storedLines(loaded.buffers(number)))
            lines.push_back(line);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].kitName, expected[i].name) << expected[i].code.toStdString();
        EXPECT_EQ(lines[i].codeAl, expected[i].codeAl) << expected[i].code.toStdString();
        if (!expected[i].unit.isEmpty()) {
            EXPECT_EQ(lines[i].unitName, expected[i].unit) << expected[i].code.toStdString();
        }
    }
}

// Slot texts that look like the lengths and separators the slots are read back in, and a slot
// stored without a value.
TEST_F(OrderStoreTest, ReloadedSlotsKeepTheirTextsExactly) {
    // Digits and spaces at the start of a text could be taken for a length, and spaces at the ends
    // could be trimmed. The 500 letters of slot 4 take two bytes each in UTF-8, so counting bytes
    // instead of characters would shift all that follows. The last slot has nothing after it to
    // end it.
    const std::map<int, QString> texts = {{1, QStringLiteral("12 34 5 x")},
                                          {2, QStringLiteral("3 4 ключ")},
                                          {3, QStringLiteral("  ведучі та кінцеві  ")},
                                          {4, QString(500, QChar(u'Щ'))},
                                          {5, QStringLiteral("1 2 3 ")},
                                          {6, QStringLiteral("без значення")},
                                          {MaxFormDetails - 1, QStringLiteral("останній")}};
    OrderDocument document;
    fill(document, {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 1, Door}});
    for (const auto& [slot, text] : texts)
        document.buffers(1).setFormDetail(slot, text);
    ASSERT_EQ(saveOrder(header(9900), document, true), SaveOutcome::Saved);
    data.database().exec(QStringLiteral(
        "update formDetail set fdValue = null where fdOrder = 9900 and fdItemNumber = 1 and fdNumber = 6"));
    // Changed only after the save, so slot 6 was stored with a text and then emptied in the
    // database. The comparison expects an empty text there, with the slots after it still in their
    // places.
    document.buffers(1).setFormDetail(6, QString());

    OrderDocument loaded;
    loadOrderItems(9900, {10}, loaded);
    ASSERT_EQ(loaded.itemCount(), 2);
    // Item 2 is compared as well, so a slot of item 1 read with the wrong length would also show
    // if it spilled into the next item.
    for (int number = 1; number <= 2; ++number)
        for (int slot = 1; slot < MaxFormDetails; ++slot)
            EXPECT_EQ(loaded.buffers(number).formDetail(slot), document.buffers(number).formDetail(slot))
                << number << '/' << slot;
}
