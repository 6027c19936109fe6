// One order, one sum: orders of every product, priced in their windows on the demo database, with
// and without discount, margin and installation, in hryvnias and in euros, some of their cells typed
// over. Each order keeps what its window showed before it was stored, to the kopiyka: stored,
// opened again from the journal, recalculated without a change, stored again, copied, listed in the
// journal, offered in the order confirmation, costed item by item and exported for accounting.
//
// What the window should show is worked out here with whole numbers from the order rules, from
// what each calculator handed over (its price, and a roller shutter's own price with margin and
// discount): a price with margin from the price and the order margin, the sum before discount from
// the price with margin as shown, the sum from that sum as shown, and "Всього" from the rows' sums
// as shown and the installation.
#include "orders/AccountingExport.h"
#include "orders/CalculationRules.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/Calculation.h"
#include "orders/window/OrderList.h"
#include "orders/window/OrderWindows.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/RegistryKeys.h"
#include "shell/helpers.h"
#include "tests/garagedoors/DemoDoors.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/XlsxReader.h"
#include "tests/workbooks/DemoOrderFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <variant>

namespace {

using orders::colDiscount;
using orders::colName;
using orders::colNumber;
using orders::colPrice;
using orders::colPriceWithMargin;
using orders::colQuantity;
using orders::colRate;
using orders::colSum;
using orders::colSumBeforeDiscount;
using orders::ItemKind;
using Whole = long long;

// numerator / denominator (> 0) to a whole number, halves away from zero as the window's texts
// round them.
Whole rounded(Whole numerator, Whole denominator) {
    const Whole quotient = numerator / denominator;
    const Whole rest = numerator % denominator;
    if (2 * (rest < 0 ? -rest : rest) >= denominator)
        return quotient + (numerator < 0 ? -1 : 1);
    return quotient;
}

// The same for a numerator of at least 0, halves to the even neighbour as the confirmation rounds
// its hryvnias.
Whole roundedEven(Whole numerator, Whole denominator) {
    Whole quotient = numerator / denominator;
    const Whole rest = numerator % denominator;
    if (2 * rest > denominator || (2 * rest == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// "1234,56" as 123456 for two decimals; the text must have at most that many.
Whole parsed(const QString& text, int decimals) {
    const QStringList parts = text.split(QLatin1Char(','));
    QString fraction = parts.size() > 1 ? parts[1] : QString();
    EXPECT_LE(fraction.size(), decimals) << text.toStdString();
    fraction = fraction.leftJustified(decimals, QLatin1Char('0'));
    Whole value = parts[0].toLongLong();
    for (const QChar digit : fraction)
        value = value * 10 + digit.digitValue();
    return value;
}

QString shown(Whole value, int decimals) {
    Whole scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const QString fraction = QString::number(value % scale).rightJustified(decimals, QLatin1Char('0'));
    return QString::number(value / scale) + (decimals > 0 ? QLatin1Char(',') + fraction : QString());
}

// One item row: amounts in kopiykas, the quantity in thousandths, the discount in hundredths of a
// percent, the rate in hundredths.
struct ExpectedRow {
    Whole q = 0, p = 0, m = 0, s = 0, d = 0, t = 0, rate = 0;
    ItemKind kind = ItemKind::Other;
    QString name;
    // Where Enter recalculates the row without changing it: the column last typed into.
    int stableColumn = colQuantity;

    // The sum before discount from the price with margin as shown, the sum from that.
    void sumsFromPrice() {
        s = rounded(q * m, 1000);
        t = rounded(s * (10000 - d), 10000);
    }
};

// What the window should show of an order. The header values in tenths of a percent, the
// installation sum in kopiykas.
struct ExpectedOrder {
    std::vector<ExpectedRow> rows;
    Whole margin = 0, discount = 0, installPercent = 0, installSum = 0;

    void applyOrderValues(ExpectedRow& row) const {
        row.d = discount * 10;
        row.m = rounded(row.p * (1000 + margin), 1000);
        row.sumsFromPrice();
    }
    // "Врахувати", and a blinds item's hand-over.
    void applyOrderValues() {
        for (ExpectedRow& row : rows)
            applyOrderValues(row);
    }
    // Totals: sum before discount, discount, installation and total, in kopiykas as shown.
    struct Totals {
        Whole costWithoutDiscount, discountSum, install, total;
    };
    Totals totals() const {
        Whole c = 0, sums = 0;
        for (const ExpectedRow& row : rows) {
            c += row.s;
            sums += row.t;
        }
        const Whole install = rounded(sums * installPercent, 1000) + installSum;
        return {c, c - sums, install, sums + install};
    }
};

// A cell typed over as the user types it: a text, or one worked out from the row as it stands.
struct Typed {
    int row;
    int column;
    std::variant<const char*, Whole (*)(const ExpectedRow&)> text;
};

// A round sum of some nine tenths of the sum before discount, in whole hundreds.
Whole roundSumBelow(const ExpectedRow& row) {
    return row.s * 9 / 10 / 10000 * 10000;
}
// The next whole hundred above the price with margin.
Whole roundPriceAbove(const ExpectedRow& row) {
    return (row.m / 10000 + 1) * 10000;
}
// A sum at a third off the sum before discount.
Whole thirdOff(const ExpectedRow& row) {
    return rounded(row.s * 2, 3);
}
// A sum before discount that the row's quantity does not divide: a kopiyka over a whole hundred.
Whole sumTheQuantityDoesNotDivide(const ExpectedRow& row) {
    Whole s = (row.s / 10000 + 1) * 10000 + 1;
    while (s * 1000 % row.q == 0)
        ++s;
    return s;
}

// Two more roller shutters, whose prices with the margin of 20 carry a third decimal the shown
// price drops: 19011,97 x 1,2 = 22814,364 and 10421,74 x 1,2 = 12506,088.
constexpr RollerPick WideMotorPick{"2000", "1500", "PD 45", "білий", "двигун"};
constexpr RollerPick WideSpringPick{"1500", "1400", "PD 45", "білий", "пружина"};

enum class Item {
    MotorRoller,
    SpringRoller,
    WideMotorRoller,
    WideSpringRoller,
    BrevaskGarage,
    QuelmoGarage,
    BrevaskIndustrial,
    QuelmoIndustrial,
    Blinds
};

struct RoadCase {
    const char* name;
    const char* currency; // of the new order
    int clientId;
    const char* clientName;
    const char* rollerDiscount; // the roller-shutter window's own discount ("" none)
    const char *discount, *margin, *install, *installSum;
    std::vector<Item> items;
    bool applyOrderValues; // "Врахувати" after the items
    std::vector<Typed> typed;
    const char* currencyAfter; // chosen once the items are in ("" none)
};

// Twenty items of every product, each kind more than once.
std::vector<Item> twentyItems() {
    const Item kinds[] = {
        Item::MotorRoller,      Item::BrevaskGarage,   Item::SpringRoller,      Item::QuelmoGarage,
        Item::Blinds,           Item::WideMotorRoller, Item::BrevaskIndustrial, Item::WideSpringRoller,
        Item::QuelmoIndustrial, Item::Blinds};
    std::vector<Item> items;
    for (int round = 0; round < 2; ++round)
        items.insert(items.end(), std::begin(kinds), std::end(kinds));
    return items;
}

// The same cell of rows 1 to count typed over.
std::vector<Typed> everyRow(int count, int column, Whole (*text)(const ExpectedRow&)) {
    std::vector<Typed> typed;
    for (int row = 1; row <= count; ++row)
        typed.push_back({row, column, text});
    return typed;
}

const RoadCase roadCases[] = {
    {"two roller shutters and three doors of both brands, 5 % off, margin 20, installation 500",
     "UAH",
     4,
     "Іваненко Петро Семенович",
     "",
     "5,0",
     "20,0",
     "0,0",
     "500,00",
     {Item::WideMotorRoller, Item::WideSpringRoller, Item::BrevaskGarage, Item::QuelmoGarage,
      Item::QuelmoIndustrial},
     true,
     {},
     ""},
    {"in euros with installation by percent, a discount and a sum typed over",
     "EUR",
     4,
     "Іваненко Петро Семенович",
     "",
     "0,0",
     "15,0",
     "10,0",
     "0,0",
     {Item::MotorRoller, Item::BrevaskIndustrial, Item::Blinds},
     true,
     {{1, colDiscount, "12,5"}, {2, colSum, &roundSumBelow}},
     ""},
    {"the calculators' own prices, a price with margin and a sum before discount typed over",
     "UAH",
     2,
     "ТОВ \"Будмонтаж\"",
     "7",
     "0,0",
     "0,0",
     "0,0",
     "0,0",
     {Item::Blinds, Item::MotorRoller, Item::BrevaskGarage},
     false,
     {{2, colPriceWithMargin, &roundPriceAbove},
      {3, colQuantity, "3"},
      {3, colSumBeforeDiscount, &sumTheQuantityDoesNotDivide}},
     ""},
    {"euros chosen after the items, with installation by percent and by sum",
     "UAH",
     4,
     "Іваненко Петро Семенович",
     "",
     "5,0",
     "10,0",
     "5,0",
     "100,00",
     {Item::SpringRoller, Item::QuelmoGarage, Item::BrevaskIndustrial, Item::Blinds},
     true,
     {},
     "EUR"},
    {"a price typed over and then the sum, a door's cells typed one after the other, 33,33 % typed",
     "UAH",
     4,
     "Іваненко Петро Семенович",
     "",
     "0,0",
     "20,0",
     "0,0",
     "0,00",
     {Item::MotorRoller, Item::QuelmoGarage, Item::BrevaskGarage, Item::Blinds},
     true,
     {{1, colPriceWithMargin, "1234,56"},
      {1, colSum, "1000,00"},
      {2, colPriceWithMargin, &roundPriceAbove},
      {2, colSumBeforeDiscount, &roundSumBelow},
      {2, colDiscount, "33,33"},
      {2, colSum, &thirdOff},
      {3, colDiscount, "33,33"},
      {4, colSumBeforeDiscount, "1000,01"}},
     ""},
    {"99 % off, prices typed over, in euros",
     "EUR",
     4,
     "Іваненко Петро Семенович",
     "",
     "99,0",
     "0,0",
     "0,0",
     "0,00",
     {Item::SpringRoller, Item::BrevaskIndustrial},
     true,
     {{1, colPriceWithMargin, "10,00"}, {2, colPriceWithMargin, "10,00"}},
     ""},
    {"one door, its sum before discount and then its sum typed over",
     "UAH",
     2,
     "ТОВ \"Будмонтаж\"",
     "",
     "5,0",
     "0,0",
     "0,0",
     "0,00",
     {Item::QuelmoGarage},
     false,
     {{1, colSumBeforeDiscount, &roundSumBelow}, {1, colSum, &thirdOff}},
     ""},
    {"twenty items of every product, each sum typed at a third off, installation by percent", "UAH", 4,
     "Іваненко Петро Семенович", "", "5,0", "20,0", "2,5", "0,00", twentyItems(), true,
     everyRow(20, colSum, &thirdOff), ""},
};

void press(QWidget* widget, int key, const QString& text = QString()) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
}

class OrderRoadTest : public DemoOrderTest {
protected:
    void setOption(const char* name, const char* value) {
        data.database().exec(QStringLiteral("update options set optValue = '%1' where optName = '%2'")
                                 .arg(u8(value), u8(name)));
    }

    QString gridCell(TfrmNewOrder* window, int row, int column) const {
        const QTableWidgetItem* item = window->sgCurrentOrder->item(row - 1, column);
        return item ? item->text() : QString();
    }

    // Selects the cell and, with Enter, opens its editor and ends it, having typed the text (none:
    // the cell as it is).
    void enterCell(TfrmNewOrder* window, int row, int column, const QString& text = QString()) {
        window->setSelectedCell(row, column);
        press(window->sgCurrentOrder, Qt::Key_Return);
        QLineEdit* editor = nullptr; // the one shown: an editor closed before may wait to be freed
        for (QLineEdit* each : window->sgCurrentOrder->findChildren<QLineEdit*>()) {
            if (each->isVisible())
                editor = each;
        }
        ASSERT_NE(editor, nullptr) << row << " " << column;
        if (!text.isNull()) {
            editor->selectAll();
            for (const QChar key : text)
                press(editor, int(key.unicode()), QString(key));
            ASSERT_EQ(editor->text(), text);
        }
        press(editor, Qt::Key_Return);
        flushEvents();
    }

    void addItem(Item item) {
        switch (item) {
        case Item::MotorRoller:
            addRoller(MotorRoller);
            break;
        case Item::SpringRoller:
            addRoller(SpringRoller);
            break;
        case Item::WideMotorRoller:
            addRoller(WideMotorPick);
            break;
        case Item::WideSpringRoller:
            addRoller(WideSpringPick);
            break;
        case Item::BrevaskGarage:
            addDoor(storedSlots(2, 1), "Гаражні ворота Brevask, 2500x2125/S-Type: вузька вагонка, ручний");
            break;
        case Item::QuelmoGarage:
            addDoor(tensionDoor(), "Гаражні ворота Quelmo, 3000x2250/S-Type: вузька вагонка, автоматика");
            break;
        case Item::BrevaskIndustrial:
            addDoor(industrialDoor("Brevask"), "Гаражні ворота Brevask Industrial, 3000x3000");
            break;
        case Item::QuelmoIndustrial:
            addDoor(industrialDoor("Quelmo"), "Гаражні ворота Quelmo Industrial, 3000x3000");
            break;
        case Item::Blinds:
            addBlinds();
            break;
        }
    }

    // The row a calculator has just handed over, with what the order's rules make of it.
    void takeHandedOver(ExpectedOrder& expected) {
        const int number = order->document().itemCount();
        ASSERT_EQ(number, int(expected.rows.size()) + 1);
        ExpectedRow row;
        row.q = parsed(gridCell(order, number, colQuantity), 3);
        row.p = parsed(gridCell(order, number, colPrice), 2);
        row.rate = parsed(gridCell(order, number, colRate), 2);
        row.name = gridCell(order, number, colName);
        row.kind = orders::itemKind(row.name);
        expected.rows.push_back(row);
        ExpectedRow& added = expected.rows.back();
        switch (added.kind) {
        case ItemKind::RollerShutter: // its own price with margin and discount
            added.m = parsed(gridCell(order, number, colPriceWithMargin), 2);
            added.d = parsed(gridCell(order, number, colDiscount), 2);
            added.sumsFromPrice();
            break;
        case ItemKind::GarageDoor:
            expected.applyOrderValues(added);
            break;
        case ItemKind::Other:
            expected.applyOrderValues();
            break;
        }
    }

    // The user types into the cell; the row follows the rule of that column.
    void type(ExpectedOrder& expected, const Typed& typed) {
        ExpectedRow& row = expected.rows[size_t(typed.row - 1)];
        const auto* text = std::get_if<const char*>(&typed.text);
        const int decimals = typed.column == colQuantity ? 3 : 2;
        const Whole value = text ? parsed(u8(*text), decimals) : std::get<1>(typed.text)(row);
        enterCell(order, typed.row, typed.column, text ? u8(*text) : shown(value, decimals));
        row.stableColumn = typed.column;
        switch (typed.column) {
        case colQuantity:
            row.q = value;
            row.sumsFromPrice();
            break;
        case colPriceWithMargin:
            row.m = value;
            row.sumsFromPrice();
            expected.margin = 0;
            break;
        case colSumBeforeDiscount:
            row.s = value;
            row.m = rounded(row.s * 1000, row.q);
            row.t = rounded(row.s * (10000 - row.d), 10000);
            break;
        case colDiscount:
            row.d = value;
            row.t = rounded(rounded(row.q * row.m, 1000) * (10000 - row.d), 10000);
            expected.discount = 0;
            break;
        case colSum:
            row.t = value;
            row.d = rounded(10000 * (row.s - row.t), row.s);
            expected.discount = 0;
            break;
        default:
            ADD_FAILURE() << "no rule for column " << typed.column;
        }
    }

    // Another currency for the items in: prices times the factor, rows from the prices shown.
    void chooseCurrency(ExpectedOrder& expected, const char* currency) {
        choose(order->cbCurrency, u8(currency));
        ASSERT_EQ(order->cbCurrency->currentText(), u8(currency));
        for (ExpectedRow& row : expected.rows) {
            // Out of hryvnias into the products' own euros: divided by the rate.
            row.p = rounded(row.p * 100, row.rate);
            row.m = rounded(row.m * 100, row.rate);
            row.sumsFromPrice();
        }
    }

    // Every row and total the window shows is the expected one.
    void expectShown(TfrmNewOrder* window, const ExpectedOrder& expected, const std::string& step) {
        ASSERT_EQ(window->document().itemCount(), int(expected.rows.size())) << step;
        for (size_t index = 0; index < expected.rows.size(); ++index) {
            const ExpectedRow& row = expected.rows[index];
            const int number = int(index) + 1;
            const std::string at = step + ", row " + std::to_string(number);
            EXPECT_EQ(gridCell(window, number, colNumber), QString::number(number)) << at;
            EXPECT_EQ(gridCell(window, number, colQuantity), shown(row.q, 3)) << at;
            EXPECT_EQ(gridCell(window, number, colPrice), shown(row.p, 2)) << at;
            EXPECT_EQ(gridCell(window, number, colPriceWithMargin), shown(row.m, 2)) << at;
            EXPECT_EQ(gridCell(window, number, colSumBeforeDiscount), shown(row.s, 2)) << at;
            EXPECT_EQ(gridCell(window, number, colDiscount), shown(row.d, 2)) << at;
            EXPECT_EQ(gridCell(window, number, colRate), shown(row.rate, 2)) << at;
            EXPECT_EQ(gridCell(window, number, colSum), shown(row.t, 2)) << at;
        }
        const ExpectedOrder::Totals totals = expected.totals();
        EXPECT_EQ(window->lblCostWD->text(), shown(totals.costWithoutDiscount, 2)) << step;
        EXPECT_EQ(window->lblDiscount->text(), shown(totals.discountSum, 2)) << step;
        EXPECT_EQ(window->lblInstall->text(), shown(totals.install, 2)) << step;
        EXPECT_EQ(window->lblTotalCost->text(), shown(totals.total, 2)) << step;
        EXPECT_EQ(window->edtDiscount->text(), shown(expected.discount, 1)) << step;
        EXPECT_EQ(window->edtMargin->text(), shown(expected.margin, 1)) << step;
    }

    // What is stored of the order: its total and one detail row per item.
    void expectStored(int orderId, const ExpectedOrder& expected, const std::string& step) {
        TIBQuery& query = dm->q4;
        query.SQL.Clear();
        query.SQL.Add(u8("select orCost from orders where orId = :id"));
        query.ParamByName(u8("id")).AsInteger(orderId);
        query.Open();
        ASSERT_FALSE(query.Eof()) << step;
        EXPECT_DOUBLE_EQ(query.Fields(0).AsFloat(), double(expected.totals().total) / 100) << step;
        query.SQL.Clear();
        query.SQL.Add(u8("select odItemNumber, odQuantity, odItemPrice, odItemDiscount, odER, odItemCost,"
                         " odItemMarginPrice, odItemFullCost from orderDetail where odOrder = :id"
                         " order by odItemNumber"));
        query.ParamByName(u8("id")).AsInteger(orderId);
        query.Open();
        size_t index = 0;
        for (; !query.Eof(); query.Next(), ++index) {
            ASSERT_LT(index, expected.rows.size()) << step;
            const ExpectedRow& row = expected.rows[index];
            const std::string at = step + ", item " + std::to_string(index + 1);
            EXPECT_EQ(query.Fields(0).AsInteger(), qint64(index) + 1) << at;
            EXPECT_DOUBLE_EQ(query.Fields(1).AsFloat(), double(row.q) / 1000) << at;
            EXPECT_DOUBLE_EQ(query.Fields(2).AsFloat(), double(row.p) / 100) << at;
            EXPECT_DOUBLE_EQ(query.Fields(3).AsFloat(), double(row.d) / 100) << at;
            EXPECT_DOUBLE_EQ(query.Fields(4).AsFloat(), double(row.rate) / 100) << at;
            EXPECT_DOUBLE_EQ(query.Fields(5).AsFloat(), double(row.t) / 100) << at;
            EXPECT_DOUBLE_EQ(query.Fields(6).AsFloat(), double(row.m) / 100) << at;
            EXPECT_DOUBLE_EQ(query.Fields(7).AsFloat(), double(row.s) / 100) << at;
        }
        EXPECT_EQ(index, expected.rows.size()) << step;
    }

    // The journal's row of the order: its sum; -1 when it is not listed.
    int journalRow(TfrmOrderList* journal, int orderId) const {
        journal->FormActivate();
        for (int row = 1; row < journal->rowCount(); ++row) {
            if (journal->cell(0, row) == QString::number(orderId))
                return row;
        }
        return -1;
    }

    TfrmNewOrder* activeOrderWindow() const {
        QMdiSubWindow* active = area.activeSubWindow();
        return active ? qobject_cast<TfrmNewOrder*>(active->widget()) : nullptr;
    }

    // Closes the window with OK and the given answer to "Зберегти замовлення?".
    void closeOrder(TfrmNewOrder* window, win::MsgButton answer) {
        QPointer<TfrmNewOrder> closing(window);
        const qsizetype shownBefore = environment.dialogs().texts().size();
        environment.dialogs().answer(answer);
        window->btnOk->click();
        flushEvents();
        EXPECT_TRUE(closing.isNull())
            << environment.dialogs().texts().mid(shownBefore).join(u'\n').toStdString();
    }

    // The cost the costing sheet of the item shows: "ВСЬОГО:" of a door's costing, "СОБІВАРТІСТЬ"
    // of a roller shutter's production costing.
    QString costingTotal(TfrmNewOrder* window, int number, const ExpectedRow& row) {
        window->setSelectedCell(number, row.stableColumn);
        window->prepareOrderMenu();
        const bool door = row.kind == ItemKind::GarageDoor;
        auto total = std::make_shared<QString>();
        QTimer::singleShot(0, [total, door] {
            auto* sheet = qobject_cast<TfrmCalculation*>(QApplication::activeModalWidget());
            if (sheet == nullptr)
                return;
            const QString label = door ? u8("ВСЬОГО:") : u8("СОБІВАРТІСТЬ");
            for (int line = 0; line < sheet->sgCalculation->rowCount(); ++line) {
                const QTableWidgetItem* caption = sheet->sgCalculation->item(line, 2);
                const QTableWidgetItem* sum = sheet->sgCalculation->item(line, 10);
                if (caption && sum && caption->text() == label)
                    *total = sum->text();
            }
            sheet->mmExit->trigger();
        });
        if (door)
            window->paCalculationClick();
        else
            window->paProductionClick();
        flushEvents();
        return *total;
    }

    // The costs of the items the costing sheet shows in the window (none for blinds, which have
    // no costing).
    std::vector<double> costingTotals(TfrmNewOrder* window, const ExpectedOrder& expected) {
        std::vector<double> totals;
        for (size_t index = 0; index < expected.rows.size(); ++index) {
            const ExpectedRow& row = expected.rows[index];
            totals.push_back(row.kind == ItemKind::Other
                                 ? 0
                                 : costingTotal(window, int(index) + 1, row).replace(u',', u'.').toDouble());
        }
        return totals;
    }

    // The same worked out from the items' lines as the window holds them, without selecting a
    // cell (leaving one recalculates its row).
    static std::vector<double> costsOfLines(TfrmNewOrder* window, const ExpectedOrder& expected) {
        std::vector<double> costs;
        for (size_t index = 0; index < expected.rows.size(); ++index) {
            const int number = int(index) + 1;
            const ItemKind kind = expected.rows[index].kind;
            const auto mode = kind == ItemKind::GarageDoor ? orders::costing::CostingMode::Calculation
                                                           : orders::costing::CostingMode::Production;
            costs.push_back(kind == ItemKind::Other ? 0
                                                    : orders::costing::buildCostingSheet(
                                                          mode, window->document().row(number)[colName],
                                                          window->document().buffers(number))
                                                          .mainSum);
        }
        return costs;
    }

    // The confirmation the window prints: each roller shutter's amount and each door block's
    // total, the installation and "Всього", in hryvnias; each door block adds up to its lines,
    // and "Всього" to the amounts above it.
    void expectConfirmation(TfrmNewOrder* window, const ExpectedOrder& expected, bool inHryvnias,
                            const std::string& step) {
        window->btnPrintOrderConfirmation->click();
        ASSERT_EQ(environment.dialogs().texts().last(), orders::WorkbookSavedText) << step;
        const XlsxContent file =
            readXlsx(orders::workbookPath(orders::WorkbookKind::OrderConfirmation, orders::workbookFolders(),
                                          window->edtNumber->text(), window->edtClient->text()));
        std::vector<Whole> amounts; // in sheet order
        Whole blockLines = 0;       // the door lines printed since the last block's total
        QVariant install, total;
        for (int line = 8; line < 1000; ++line) {
            const auto cell = [&](const char* column) {
                return file.value(QStringLiteral("%1%2").arg(QLatin1String(column)).arg(line));
            };
            const QString a = cell("A").toString();
            const QString f = cell("F").toString();
            const Whole g = Whole(cell("G").toDouble());
            if (f == u8("Монтаж:")) {
                install = cell("G");
                total = file.value(QStringLiteral("G%1").arg(line + 2));
                break;
            }
            if (!a.isEmpty() && cell("B").toString().startsWith(u8("Ролета захисна "))) {
                amounts.push_back(g);
            } else if (f == u8("Всього:")) {
                amounts.push_back(g);
                EXPECT_EQ(blockLines, g) << step << ", the door block of row " << line;
                blockLines = 0;
            } else if (!a.isEmpty()) {
                blockLines += g;
                // Every line is its sum at its rate, the door's own (the block's first) too, which
                // takes what the others' rounding leaves; and its sum is its price for its pieces.
                EXPECT_LE(std::abs(double(g) - cell("F").toDouble() * cell("E").toDouble()), 0.5)
                    << step << ", line " << a.toStdString();
                EXPECT_NEAR(cell("F").toDouble(), cell("D").toDouble() * cell("C").toDouble(), 1e-6)
                    << step << ", line " << a.toStdString();
            }
        }
        // Hryvnias of an amount in kopiykas of the order currency, at a rate in hundredths.
        const auto hryvnias = [inHryvnias](Whole kopiykas, Whole rate) {
            return inHryvnias ? roundedEven(kopiykas, 100) : roundedEven(kopiykas * rate, 10000);
        };
        std::vector<Whole> wanted;
        for (const ExpectedRow& row : expected.rows) {
            if (row.kind != ItemKind::Other)
                wanted.push_back(hryvnias(row.t, row.rate));
        }
        EXPECT_EQ(amounts, wanted) << step;
        const ExpectedOrder::Totals totals = expected.totals();
        const Whole printedInstall =
            totals.install == 0 ? 0 : hryvnias(totals.install, expected.rows.back().rate);
        if (totals.install == 0)
            EXPECT_EQ(install.toString(), u8("без монтажу")) << step;
        else
            EXPECT_EQ(install.toDouble(), double(printedInstall)) << step;
        // The items the sheet does not list (blinds) are not in its total.
        Whole listed = printedInstall;
        for (const Whole amount : wanted)
            listed += amount;
        EXPECT_EQ(total.toDouble(), double(listed)) << step;
    }

    // The journal's accounting export of the order: its total and each item's sum as stored.
    void expectExported(TfrmOrderList* journal, int orderId, const char* clientName,
                        const ExpectedOrder& expected, const std::string& step) {
        const int row = journalRow(journal, orderId);
        ASSERT_GE(row, 1) << step;
        journal->setCurrentCell(1, row);
        environment.dialogs().answer(win::mbYes);
        journal->paExportToExcelClick();
        ASSERT_EQ(environment.dialogs().texts().last(), orders::ExportDoneText) << step;
        orders::ExportOrder named; // what the file is named after: the order, its client, its last item
        named.id = orderId;
        named.clientName = u8(clientName);
        named.items.push_back({});
        named.items.back().name = expected.rows.back().name;
        const XlsxContent file = readXlsx(orders::orderExportPath(named, orders::exportFolders()));
        EXPECT_EQ(file.value(u8("D1")).toDouble(), double(expected.totals().total) / 100) << step;
        size_t found = 0;
        for (int line = 2; line < 3000 && found < expected.rows.size(); ++line) {
            const ExpectedRow& item = expected.rows[found];
            if (file.value(QStringLiteral("A%1").arg(line)).toDouble() != double(found + 1) ||
                file.value(QStringLiteral("B%1").arg(line)).toString() != item.name)
                continue;
            EXPECT_EQ(file.value(QStringLiteral("D%1").arg(line)).toDouble(), double(item.t) / 100)
                << step << ", item " << found + 1;
            ++found;
        }
        EXPECT_EQ(found, expected.rows.size()) << step;
    }
};

} // namespace

TEST_F(OrderRoadTest, EveryOrderKeepsTheSumItsWindowShowedFromStoringToTheConfirmation) {
    closeOrder(order, win::mbNo); // the journal's "Копіювати" would bring an open new order forward
    TfrmOrderList* journal = createOrderList();
    ASSERT_NE(journal, nullptr);
    for (const RoadCase& c : roadCases) {
        SCOPED_TRACE(c.name);
        setOption("Base currency", c.currency);
        WriteRegString(GeneralKey, u8("rollerShutterDiscount"), u8(c.rollerDiscount));
        order = createNewOrderWindow(u8("new"));
        ASSERT_TRUE(order);
        order->setClient(c.clientId, u8(c.clientName));
        ExpectedOrder expected;
        order->edtDiscount->setText(u8(c.discount));
        order->edtMargin->setText(u8(c.margin));
        order->edtInstall->setText(u8(c.install));
        order->edtInstallSum->setText(u8(c.installSum));
        expected.discount = parsed(u8(c.discount), 1);
        expected.margin = parsed(u8(c.margin), 1);
        expected.installPercent = parsed(u8(c.install), 1);
        expected.installSum = parsed(u8(c.installSum), 2);
        for (const Item item : c.items) {
            addItem(item);
            ASSERT_FALSE(HasFatalFailure());
            takeHandedOver(expected);
        }
        if (c.applyOrderValues) {
            order->btnCalcDiscount->click();
            expected.applyOrderValues();
        }
        for (const Typed& typed : c.typed)
            type(expected, typed);
        if (*c.currencyAfter)
            chooseCurrency(expected, c.currencyAfter);
        const bool inHryvnias = order->cbCurrency->currentText() == u8("UAH");
        expectShown(order, expected, "shown before saving");
        const std::vector<double> costs = costsOfLines(order, expected);
        for (size_t index = 0; index < expected.rows.size(); ++index) {
            const ExpectedRow& row = expected.rows[index];
            if (row.kind != ItemKind::GarageDoor)
                continue;
            // A door's costing is its price for one piece in its product's euros.
            const double price = double(row.p) / 100 / (inHryvnias ? double(row.rate) / 100 : 1);
            EXPECT_NEAR(costs[index], price, 0.01) << "item " << index + 1;
        }

        const int orderId = order->edtNumber->text().toInt();
        closeOrder(order, win::mbYes);
        expectStored(orderId, expected, "stored");
        int row = journalRow(journal, orderId);
        ASSERT_GE(row, 1);
        EXPECT_EQ(journal->cell(3, row), shown(expected.totals().total, 2)) << "the journal's sum";

        journal->setCurrentCell(1, row);
        journal->openSelectedOrder();
        TfrmNewOrder* reopened = activeOrderWindow();
        ASSERT_NE(reopened, nullptr);
        ASSERT_EQ(reopened->mode(), u8("edit"));
        expectShown(reopened, expected, "reopened");
        for (size_t index = 0; index < expected.rows.size(); ++index)
            enterCell(reopened, int(index) + 1, expected.rows[index].stableColumn);
        if (c.applyOrderValues && c.typed.empty() && !*c.currencyAfter)
            reopened->btnCalcDiscount->click();
        expectShown(reopened, expected, "recalculated without a change");
        expectConfirmation(reopened, expected, inHryvnias, "offered");
        const std::vector<double> costed = costingTotals(reopened, expected);
        for (size_t index = 0; index < costs.size(); ++index)
            EXPECT_NEAR(costed[index], costs[index], 1e-9) << "costed again, item " << index + 1;
        closeOrder(reopened, win::mbYes);
        expectStored(orderId, expected, "stored again");
        expectExported(journal, orderId, c.clientName, expected, "exported");

        row = journalRow(journal, orderId);
        ASSERT_GE(row, 1);
        journal->setCurrentCell(1, row);
        journal->paCopyClick();
        TfrmNewOrder* copy = activeOrderWindow();
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->mode(), u8("copy"));
        expectShown(copy, expected, "copied");
        const int copyId = copy->edtNumber->text().toInt();
        ASSERT_NE(copyId, orderId);
        closeOrder(copy, win::mbYes);
        expectStored(copyId, expected, "the copy stored");
        row = journalRow(journal, copyId);
        ASSERT_GE(row, 1);
        EXPECT_EQ(journal->cell(3, row), shown(expected.totals().total, 2))
            << "the copy's sum in the journal";

        // As an order stored before its rows' prices with margin and sums before discount were
        // kept: rows that follow the order's values read back from their prices.
        if (c.typed.empty() && !*c.currencyAfter) {
            data.database().exec(QStringLiteral("update orderDetail set odItemMarginPrice = null,"
                                                " odItemFullCost = null where odOrder = %1")
                                     .arg(copyId));
            journal->setCurrentCell(1, journalRow(journal, copyId));
            journal->openSelectedOrder();
            TfrmNewOrder* old = activeOrderWindow();
            ASSERT_NE(old, nullptr);
            expectShown(old, expected, "stored without the shown cells, reopened");
            closeOrder(old, win::mbNo);
        }
    }
    WriteRegString(GeneralKey, u8("rollerShutterDiscount"), QString());
}
