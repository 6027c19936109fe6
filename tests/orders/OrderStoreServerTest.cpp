// The order storage on the real Firebird server, where the rows go many to a statement: an order
// far larger than one statement's rows, every text as long as its column takes, is stored whole
// as a new order and again as a smaller edit, and reloads as it was saved; so is one whose slots
// are mostly short, with long ones among them; and an edit finds another computer's change of any
// row it read.
#include "orders/OrderDocument.h"
#include "orders/OrderLoad.h"
#include "orders/OrderStore.h"
#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"
#include "shell/window/auth.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>

using namespace orders;

namespace {

// A text of exactly `length` characters that differs for each item and place.
QString fullText(const QString& head, int length) {
    QString text = head + QLatin1Char(' ');
    while (text.size() < length)
        text += QStringLiteral("Ґєїщ");
    return text.left(length);
}

// Every slot as long as its column takes.
int fullSlot(int, int) {
    return 500;
}

void fill(OrderDocument& document, int items, int lines, const QString& tag,
          int (*slotLength)(int item, int slot) = fullSlot) {
    document.clear();
    for (int number = 1; number <= items; ++number) {
        OrderGridRow row;
        const QStringList cells{QString::number(number),
                                fullText(QStringLiteral("Ролета захисна, %1%2,").arg(tag).arg(number), 500),
                                QStringLiteral("2,000"),
                                QStringLiteral("шт."),
                                QStringLiteral("100,00"),
                                QStringLiteral("110,00"),
                                QStringLiteral("220,00"),
                                QStringLiteral("5,00"),
                                QStringLiteral("47,35"),
                                QStringLiteral("209,00")};
        for (int column = 0; column < GridColumnCount; ++column)
            row[column] = cells[column];
        ItemBuffers buffers;
        for (int place = 1; place <= lines; ++place) {
            TOrderCalcLine line;
            line.code = fullText(QStringLiteral("%1%2-%3").arg(tag).arg(number).arg(place), 50);
            line.colorId = place % 4;
            line.qunt = 1.0 / 3 + place;
            line.quantity = place;
            line.price = 10.1 * number + place;
            line.waste = 3;
            line.margin = 20.5;
            line.weight = 0.25 * number;
            line.group = place % 6;
            line.calc = place % 2;
            line.calcPW = number % 2;
            line.calcBPW = 1;
            buffers.addLine(line);
        }
        for (int slot = 1; slot < MaxFormDetails; ++slot)
            buffers.setFormDetail(slot, fullText(QStringLiteral("%1%2/%3").arg(tag).arg(number).arg(slot),
                                                 slotLength(number, slot)));
        ASSERT_TRUE(document.appendItem(row, buffers)) << number;
    }
}

class OrderStoreServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_FIREBIRD_SERVER();
        ASSERT_TRUE(server::restoreFactoryPassword());
        ASSERT_TRUE(copy.ok()) << copy.error().toStdString();
        dm = &module;
        module.db.DatabaseName = copy.connectionString();
        module.db.Params = {QStringLiteral("user_name=") + server::adminUser,
                            QStringLiteral("PASSWORD=") + server::factoryPassword,
                            QStringLiteral("lc_ctype=WIN1251")};
        module.db.Open();
        setCurrentUser(QStringLiteral("manager"));
    }
    void TearDown() override {
        setCurrentUser(QString());
        module.db.Close();
        dm = nullptr;
    }

    static OrderHeaderToSave header(int id) {
        OrderHeaderToSave h;
        h.id = id;
        h.clientId = 2;
        h.cost = 418;
        h.date = QDate(2025, 6, 3);
        h.currencyId = 980;
        h.userId = 2;
        return h;
    }

    int rows(const char* table, const char* orderColumn, int orderId) {
        TIBQuery& query = dm->q1;
        query.SQL.Clear();
        query.SQL.Add(QStringLiteral("select count(*) from %1 where %2 = :id")
                          .arg(QLatin1String(table), QLatin1String(orderColumn)));
        query.ParamByName(QStringLiteral("id")).AsInteger(orderId);
        query.Open();
        return int(query.Fields(0).AsInteger());
    }

    // The order read back holds exactly the document's rows, lines and slots.
    void expectStoredAs(int orderId, const OrderDocument& saved) {
        EXPECT_EQ(rows("orderDetail", "odOrder", orderId), saved.itemCount());
        EXPECT_EQ(rows("formDetail", "fdOrder", orderId), saved.itemCount() * (MaxFormDetails - 1));
        size_t lineCount = 0;
        for (int number = 1; number <= saved.itemCount(); ++number)
            lineCount += storedLines(saved.buffers(number)).size();
        EXPECT_EQ(rows("orderCalc", "orCalcOrder", orderId), int(lineCount));

        OrderDocument loaded;
        loadOrderItems(orderId, {10}, loaded);
        ASSERT_EQ(loaded.itemCount(), saved.itemCount());
        for (int number = 1; number <= saved.itemCount(); ++number) {
            for (int column : {colName, colQuantity, colPrice, colDiscount, colRate, colSum})
                EXPECT_EQ(loaded.row(number)[column], saved.row(number)[column]) << number << '/' << column;
            for (int slot = 1; slot < MaxFormDetails; ++slot)
                ASSERT_EQ(loaded.buffers(number).formDetail(slot), saved.buffers(number).formDetail(slot))
                    << number << '/' << slot;
            const std::vector<TOrderCalcLine> want = storedLines(saved.buffers(number));
            const std::vector<TOrderCalcLine> got = storedLines(loaded.buffers(number));
            ASSERT_EQ(got.size(), want.size()) << number;
            for (size_t i = 0; i < want.size(); ++i) {
                const TOrderCalcLine &g = got[i], &w = want[i];
                ASSERT_EQ(
                    std::tie(g.number, g.code, g.colorId, g.quantity, g.group, g.calc, g.calcPW, g.calcBPW),
                    std::tie(w.number, w.code, w.colorId, w.quantity, w.group, w.calc, w.calcPW, w.calcBPW))
                    << number << '/' << i;
                ASSERT_EQ(std::tie(g.qunt, g.price, g.waste, g.margin, g.weight),
                          std::tie(w.qunt, w.price, w.waste, w.margin, w.weight))
                    << number << '/' << i;
            }
        }
    }

    // Runs a statement on a connection of its own, as another computer would, and commits it.
    void onAnotherComputer(const QString& statement) {
        TIBDatabase db;
        TIBTransaction transaction;
        transaction.DefaultDatabase = &db;
        db.DefaultTransaction = &transaction;
        db.DatabaseName = module.db.DatabaseName;
        db.Params = module.db.Params;
        db.Open();
        TIBQuery query(&db, &transaction);
        query.SQL.Add(statement);
        query.ExecSQL();
        transaction.Commit();
        db.Close();
    }

    TestEnvironment environment;
    server::DatabaseCopy copy{FixtureDatabase::templatePath(FixtureRole::Supplier)};
    Tdm module;
};

TEST_F(OrderStoreServerTest, ALargeOrderIsStoredWholeAsNewAndAsASmallerEdit) {
    OrderDocument document;
    fill(document, 12, MaxCalcLines - 1, QStringLiteral("A"));
    ASSERT_EQ(saveOrder(header(9700), document, true), SaveOutcome::Saved);
    expectStoredAs(9700, document);

    fill(document, 7, 40, QStringLiteral("B"));
    ASSERT_EQ(saveOrder(header(9700), document, false), SaveOutcome::Saved);
    expectStoredAs(9700, document);
}

// Short slots go many to a statement, long ones fewer: runs of each, and single long ones
// among short ones, around the length where one becomes the other.
TEST_F(OrderStoreServerTest, MostlyShortSlotsWithLongOnesAmongThemAreStoredWhole) {
    const auto mixed = [](int item, int slot) {
        if (item == 2)
            return slot < 60 ? 100 : 101; // a run of short slots, then a run of long ones
        switch (slot % 37) {
        case 5:
            return 500;
        case 6:
            return 101;
        case 7:
            return 0;
        default:
            return slot % 3 == 0 ? 100 : 12;
        }
    };
    OrderDocument document;
    fill(document, 6, 30, QStringLiteral("C"), mixed);
    ASSERT_EQ(saveOrder(header(9701), document, true), SaveOutcome::Saved);
    expectStoredAs(9701, document);

    fill(document, 5, 20, QStringLiteral("D"), mixed);
    ASSERT_EQ(saveOrder(header(9701), document, false), SaveOutcome::Saved);
    expectStoredAs(9701, document);
}

// An edit read with its stamp on the server, where the slots come as one text: another
// computer's change of any stored row, however little, refuses the save; a rewrite of the same
// values does not.
TEST_F(OrderStoreServerTest, AnEditFindsAnotherComputersChangeOfAnyStoredRow) {
    const struct {
        const char* change; // %1: the order
        SaveOutcome outcome;
    } cases[] = {
        {"update orders set orCost = 418.00000000000006 where orId = %1", SaveOutcome::Changed},
        {"update orderDetail set odItemName = substring(odItemName from 1 for 499) || ' ' where odOrder = %1"
         " and odItemNumber = 2",
         SaveOutcome::Changed},
        {"update orderCalc set orCalcWeight = null where orCalcOrder = %1 and orCalcNumber = 3",
         SaveOutcome::Changed},
        {"update formDetail set fdValue = fdValue || ' ' where fdOrder = %1 and fdItemNumber = 1 and "
         "fdNumber = 9",
         SaveOutcome::Changed},
        {"update formDetail set fdValue = '' where fdOrder = %1 and fdItemNumber = 2 and fdNumber = 7",
         SaveOutcome::Changed},
        {"update formDetail set fdValue = iif(fdItemNumber = 1, 'two', 'one') where fdOrder = %1 and "
         "fdNumber = 4"
         " and fdItemNumber in (1, 2)",
         SaveOutcome::Changed},
        {"delete from formDetail where fdOrder = %1 and fdItemNumber = 3 and fdNumber = 116",
         SaveOutcome::Changed},
        {"update formDetail set fdValue = fdValue where fdOrder = %1", SaveOutcome::Saved},
    };
    const auto shortSlots = [](int, int slot) { return slot % 5 == 2 ? 0 : 12; };
    int id = 9710;
    for (const auto& c : cases) {
        ++id;
        const QString change = QString::fromUtf8(c.change).arg(id);
        OrderDocument document;
        fill(document, 3, 10, QStringLiteral("E"), shortSlots);
        ASSERT_EQ(saveOrder(header(id), document, true), SaveOutcome::Saved);
        // A slot without a value, and two slots the exchange below swaps.
        for (const char* before :
             {"update formDetail set fdValue = null where fdOrder = %1 and fdItemNumber = 2 and fdNumber = 7",
              "update formDetail set fdValue = iif(fdItemNumber = 1, 'one', 'two') where fdOrder = %1"
              " and fdNumber = 4 and fdItemNumber in (1, 2)"})
            onAnotherComputer(QString::fromUtf8(before).arg(id));

        OrderHeaderToSave edit = header(id);
        edit.loaded.emplace();
        ASSERT_TRUE(loadOrderHeader(id, &*edit.loaded));
        OrderDocument read;
        loadOrderItems(id, {10}, read, &*edit.loaded);
        ASSERT_EQ(read.buffers(2).formDetail(7), QString());
        onAnotherComputer(change);

        edit.cost = 500;
        EXPECT_EQ(saveOrder(edit, read, false), c.outcome) << change.toStdString();
        TIBQuery& query = dm->q1;
        query.SQL.Clear();
        query.SQL.Add(QStringLiteral("select orCost from orders where orId = :id"));
        query.ParamByName(QStringLiteral("id")).AsInteger(id);
        query.Open();
        EXPECT_EQ(query.Fields(0).AsFloat() == 500, c.outcome == SaveOutcome::Saved) << change.toStdString();
    }
}

} // namespace
