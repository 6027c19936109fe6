/*
 * Drives order windows in tests with a fake calculator in place of the real ones. SetUp builds the
 * environment, the data module and an MDI area, then registers a factory for roller shutters and
 * one for garage doors. A calculator made by such a factory records itself in a static list,
 * through which a test can reach it and call confirm to hand a fixed draft back over its link.
 * Tests insert rows with storeOrder, open the window with openOrder and read the grid with cell.
 * TearDown undoes the setup, flushing events so that deferred deletions finish while the objects
 * they rely on still exist.
 */
#include "tests/orders/OrderWindowSupport.h"

#include "orders/window/ItemChoise.h"
#include "platform/win/Formats.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTableWidget>

using namespace orders;

FakeCalculator::FakeCalculator(const OrderItemLink& itemLink, const QString& formName, const QString& caption,
                               QString text)
    : link(itemLink), itemText(std::move(text)) {
    setObjectName(formName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(300, 200);
    // QPointer turns null when the window is destroyed, so a closed calculator leaves a null entry
    // here; check an entry before using it.
    opened().emplace_back(this);
}

FakeCalculator::~FakeCalculator() = default;

std::vector<QPointer<FakeCalculator>>& FakeCalculator::opened() {
    static std::vector<QPointer<FakeCalculator>> calculators;
    return calculators;
}

// Only the prices vary between calls. With quantity 1,000 and discount 0,00, a priceWithMargin of
// 120,00 is also the sum before discount and the final sum, so it is written to three columns
// unchanged.
HandOverStatus FakeCalculator::confirm(const QString& price, const QString& priceWithMargin) {
    ItemDraft draft = link.startDraft();
    draft.clearLines();
    TOrderCalcLine profile;
    profile.code = QStringLiteral("PD45");
    profile.kitName = QStringLiteral("Профіль ПД-45");
    profile.qunt = 1.2;
    profile.quantity = 11;
    profile.price = 4.1;
    draft.addLine(profile);
    draft.setFormDetail(1, QStringLiteral("1200"));
    draft.setFormDetail(2, QStringLiteral("1400"));
    draft.setFormDetail(3, QStringLiteral("1"));
    draft.row[colNumber] = QString::number(link.itemNumber());
    draft.row[colName] = itemText;
    draft.row[colQuantity] = QStringLiteral("1,000");
    draft.row[colUnit] = QStringLiteral("шт.");
    draft.row[colPrice] = price;
    draft.row[colPriceWithMargin] = priceWithMargin;
    draft.row[colSumBeforeDiscount] = priceWithMargin;
    draft.row[colDiscount] = QStringLiteral("0,00");
    draft.row[colRate] = QStringLiteral("45,50");
    draft.row[colSum] = priceWithMargin;
    const HandOverStatus status = link.handOver(draft, HandOverOptions::rollerShutters());
    // Any other status leaves the window open, so a test can inspect it or confirm again.
    // WA_DeleteOnClose deletes through the event loop, so the object outlives this call.
    if (status == HandOverStatus::Done)
        close();
    return status;
}

OrderWindowTest::OrderWindowTest(FixtureRole fixtureRole) : role(fixtureRole) {}

void OrderWindowTest::SetUp() {
    environment = std::make_unique<TestEnvironment>();
    data = std::make_unique<DataModuleFixture>(role);
    setCurrentUser(QStringLiteral("admin"));
    area = std::make_unique<QMdiArea>();
    area->resize(1400, 900);
    area->show();
    setMdiArea(area.get());
    // The list is static and outlives each fixture, so entries from an earlier test are dropped
    // here.
    FakeCalculator::opened().clear();
    struct Kind {
        ProductKind kind;
        const char *formName, *caption, *itemText;
    };
    for (const Kind& kind : {Kind{ProductKind::RollerShutters, "frmRoll", "Прорахунок захисних ролетів",
                                  "Ролета захисна, 1200x1400, ПД-45, білий"},
                             Kind{ProductKind::GarageDoors, "frmGd", "Прорахунок секційних гаражних воріт",
                                  "Гаражні ворота Brevask, 2500x2125/гофра, ручний"}}) {
        const QString formName = QString::fromUtf8(kind.formName), caption = QString::fromUtf8(kind.caption),
                      itemText = QString::fromUtf8(kind.itemText);
        // Capturing by value matters: the factory runs after this loop iteration's strings are
        // gone.
        registerCalculator(kind.kind,
                           {formName, caption, [=](const OrderItemLink& link, QWidget*) -> QWidget* {
                                return new FakeCalculator(link, formName, caption, itemText);
                            }});
    }
}

void OrderWindowTest::TearDown() {
    unregisterCalculator(ProductKind::RollerShutters);
    unregisterCalculator(ProductKind::GarageDoors);
    // Windows are closed and flushed while the area is still registered and the data module alive;
    // the area is unregistered before it is destroyed, so no dangling pointer stays behind.
    area->closeAllSubWindows();
    flushEvents();
    setMdiArea(nullptr);
    area.reset(); // the item-choice dialog lives under it
    flushEvents();
    data.reset();
    environment.reset();
    setCurrentUser(QString());
}

// Inserts the order first, then its items, linked through odOrder. Each arg call fills the lowest
// remaining placeholder, so the calls must follow the numbering. State and user are fixed at 1.
void OrderWindowTest::storeOrder(const StoredOrderRow& order, const std::vector<StoredItemRow>& items) {
    exec(QStringLiteral(
             "insert into orders (orId, orClient, orState, orDate, orMargin, orDiscount, orInstall,"
             " orInstallSum, orDetail, orAuthor, orCurrency, orUser) values (%1, %2, 1, '%3', %4, %5,"
             " %6, %7, 'Примітка', %8, %9, 1)")
             .arg(order.id)
             .arg(order.client)
             .arg(QString::fromUtf8(order.date))
             .arg(order.margin)
             .arg(order.discount)
             .arg(order.install)
             .arg(order.installSum)
             .arg(QString::fromUtf8(order.author))
             .arg(order.currency));
    for (const StoredItemRow& item : items)
        exec(QStringLiteral(
                 "insert into orderDetail (odOrder, odItemNumber, odItemName, odQuantity, odItemPrice,"
                 " odItemDiscount, odER, odItemCost) values (%1, %2, '%3', %4, %5, %6, %7, %8)")
                 .arg(order.id)
                 .arg(item.number)
                 .arg(QString::fromUtf8(item.name))
                 .arg(item.quantity)
                 .arg(item.price)
                 .arg(item.discount)
                 .arg(item.rate)
                 .arg(item.cost));
}

// Returns null if no window was created. Otherwise the MDI area owns the window through its
// subwindow, so callers must not delete it.
TfrmNewOrder* OrderWindowTest::openOrder(const QString& mode, int orderId) {
    TfrmNewOrder* window = TfrmNewOrder::CreateWithMode(nullptr, mode, orderId);
    if (window)
        area->addSubWindow(window)->show();
    return window;
}

// Rows count from 1 as table items but columns from 0: row 1 reads item row 0. A missing item
// gives an empty string, just like a blank cell.
QString OrderWindowTest::cell(TfrmNewOrder* window, int row, int column) {
    const QTableWidgetItem* item = window->sgCurrentOrder->item(row - 1, column);
    return item ? item->text() : QString();
}

void OrderWindowTest::flushEvents() {
    // processEvents alone does not deliver deferred deletes when no event loop is running, so they
    // are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
