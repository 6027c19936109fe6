#pragma once
// Order-window tests: a data module on a fresh database, a private settings scope, an MDI area for
// the windows, stored orders made for the test, and a calculator double that hands its item over
// through the calculator registry as the real calculators do.
#include "orders/CalculatorRegistry.h"
#include "orders/window/NewOrder.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QMdiArea>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// A calculator that prices one item of a fixed text and hands it over when confirmed.
class FakeCalculator : public QWidget {
public:
    FakeCalculator(const orders::OrderItemLink& link, const QString& formName, const QString& caption,
                   QString itemText);
    ~FakeCalculator() override;

    // Builds the item (price and price with margin in the product's currency) and hands it over;
    // closes on success, stays open otherwise.
    orders::HandOverStatus confirm(const QString& price = QStringLiteral("100,00"),
                                   const QString& priceWithMargin = QStringLiteral("110,00"));
    orders::OrderItemLink link;
    QString itemText;

    static std::vector<QPointer<FakeCalculator>>& opened(); // every one created, in order
};

struct StoredOrderRow {
    int id;
    int client;
    const char* date; // ISO
    int currency;
    double margin, discount, install, installSum;
    const char* author; // orAuthor
};
struct StoredItemRow {
    int number;
    const char* name;
    double quantity, price, discount, rate, cost;
};

class OrderWindowTest : public ::testing::Test {
protected:
    explicit OrderWindowTest(FixtureRole role = FixtureRole::Supplier);
    void SetUp() override;
    void TearDown() override;

    void storeOrder(const StoredOrderRow& order, const std::vector<StoredItemRow>& items);
    void exec(const QString& statement) { data->database().exec(statement); }
    TfrmNewOrder* openOrder(const QString& mode, int orderId = 0);
    // The text of a grid cell (row 1.. as the order numbers it).
    static QString cell(TfrmNewOrder* window, int row, int column);
    static void flushEvents();

    FixtureRole role;
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<DataModuleFixture> data;
    std::unique_ptr<QMdiArea> area;
};
