// The demo orders' roller shutters hold what the calculator stores for their inputs on the demo
// catalogue: every slot and every component line. When the catalogue or the rules move on, the
// test fails and prints the statements that bring demo/60-orders.sql back in step.
#include "orders/OrderDocument.h"
#include "platform/db/IBDatabase.h"
#include "rollers/window/RollOrder.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/TestText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// One shutter of the demo script: the order and item number its rows are stored under, and the
// texts typed into the calculator window for it.
struct DemoItem {
    int order, item;
    const char *width, *height, *quantity, *slat, *slatColor, *control;
};

// The inputs are repeated from the script by hand, so a shutter changed or added there needs its
// row here as well. A row missing here leaves that shutter unchecked.
const DemoItem DemoItems[] = {
    {1, 1, "1200", "1500", "2", "PD 45", "білий", "двигун"},
    {1, 2, "800", "1000", "1", "PD 45", "коричневий", "пружина"},
    {3, 1, "600", "600", "3", "PD 45", "білий", "пружина"},
    {4, 1, "2000", "2200", "1", "PA 55", "антрацит", "двигун"},
};

// Twelve significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3, and 1.0 as 1. Two
// figures that differ only beyond the twelfth digit therefore count as equal.
QString number(double value) {
    return QString::number(value, 'g', 12);
}

// SQL text literal with inner apostrophes doubled, so a'b becomes 'a''b'. The copy is needed
// because replace works in place.
QString quoted(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// One stored component line or slot as a statement of the demo script, so that the stored and
// the calculated ones compare as texts and a difference shows what to write.
QString lineStatement(int order, int item, const orders::TOrderCalcLine& line) {
    // Fifteen values follow the fifteen columns one for one, so a new column has to be put at the
    // same place in both lists. Fractional figures go through number(), which makes the stored and
    // the calculated side round alike.
    return QStringLiteral(
               "INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, "
               "orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, "
               "orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)\n    VALUES (") +
           QStringList{QString::number(order),
                       QString::number(item),
                       QString::number(line.number),
                       quoted(line.code),
                       QString::number(line.colorId),
                       QString::number(line.quantity),
                       number(line.qunt),
                       number(line.price),
                       number(line.waste),
                       number(line.margin),
                       number(line.weight),
                       QString::number(line.group),
                       QString::number(line.calc),
                       QString::number(line.calcPW),
                       QString::number(line.calcBPW)}
               .join(QStringLiteral(", ")) +
           QStringLiteral(");");
}

// The value is filled in last, so a percent sign with a digit inside it is not taken for a
// placeholder by a later arg.
QString slotStatement(int order, int item, int slot, const QString& value) {
    return QStringLiteral(
               "INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (%1, %2, %3, %4);")
        .arg(order)
        .arg(item)
        .arg(slot)
        .arg(quoted(value));
}

class DemoOrdersTest : public CalculatorWindowTest {
protected:
    void registerCalculator() override { registerRollCalculator(); }

    // Reads an item's rows back as statements, component lines first and then slots, each by
    // ascending number. The test builds its wanted list in that same sequence, and the two are
    // compared position by position.
    QStringList storedStatements(int orderId, int item) {
        QStringList statements;
        TIBQuery& lines = dm->q1;
        lines.SQL.Clear();
        lines.SQL.Add(
            QStringLiteral("select orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt,"
                           " orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup,"
                           " orCalcCalc, orCalcCalcPW, orCalcCalcBPW from orderCalc"
                           " where orCalcOrder = :o and orCalcItemNumber = :i order by orCalcNumber"));
        lines.ParamByName(QStringLiteral("o")).AsInteger(orderId);
        lines.ParamByName(QStringLiteral("i")).AsInteger(item);
        lines.Open();
        for (; !lines.Eof(); lines.Next()) {
            orders::TOrderCalcLine line;
            // Field numbers follow the select list above, from 0 to 12, so a column inserted there
            // shifts the ones after it.
            line.number = int(lines.Fields(0).AsInteger());
            line.code = lines.Fields(1).AsString();
            line.colorId = int(lines.Fields(2).AsInteger());
            line.quantity = int(lines.Fields(3).AsFloat());
            line.qunt = lines.Fields(4).AsFloat();
            line.price = lines.Fields(5).AsFloat();
            line.waste = lines.Fields(6).AsFloat();
            line.margin = lines.Fields(7).AsFloat();
            line.weight = lines.Fields(8).AsFloat();
            line.group = int(lines.Fields(9).AsInteger());
            line.calc = int(lines.Fields(10).AsInteger());
            line.calcPW = int(lines.Fields(11).AsInteger());
            line.calcBPW = int(lines.Fields(12).AsInteger());
            statements << lineStatement(orderId, item, line);
        }
        // This is the same query object as lines under a second name. Its first result has to be
        // read to the end before the text is replaced here.
        TIBQuery& slots = dm->q1;
        slots.SQL.Clear();
        // Empty values are left out, just as the test skips empty slots of the calculated item.
        // Dropping the condition on one side alone would make the lists differ.
        slots.SQL.Add(QStringLiteral("select fdNumber, fdValue from formDetail where fdOrder = :o and"
                                     " fdItemNumber = :i and fdValue <> '' order by fdNumber"));
        slots.ParamByName(QStringLiteral("o")).AsInteger(orderId);
        slots.ParamByName(QStringLiteral("i")).AsInteger(item);
        slots.Open();
        for (; !slots.Eof(); slots.Next())
            statements << slotStatement(orderId, item, int(slots.Fields(0).AsInteger()),
                                        slots.Fields(1).AsString());
        return statements;
    }
};

} // namespace

TEST_F(DemoOrdersTest, StoredRollerShuttersAreWhatTheCalculatorStoresForTheirInputs) {
    QStringList wanted, stored;
    for (const DemoItem& demo : DemoItems) {
        // A QPointer turns null when the window is destroyed, which is how the test later sees
        // that the window has closed.
        QPointer<TfrmRoll> w = addItem<TfrmRoll>(&TfrmItemChoise::rbRoll);
        ASSERT_TRUE(w);
        w->edtWidth->setText(u8(demo.width));
        w->edtHeight->setText(u8(demo.height));
        w->edtQuantity->setText(u8(demo.quantity));
        choose(w->cbSlat, u8(demo.slat));
        choose(w->cbSlatColor, u8(demo.slatColor));
        choose(w->cbControlType, u8(demo.control));
        w->bbOk->click();
        // Lets pending events run, so that a deletion left to the event loop has happened before
        // the pointer is checked. If the window is still there, the texts of the dialogs go into
        // the failure message.
        flushEvents();
        ASSERT_TRUE(w.isNull()) << demo.order << '/' << demo.item << ": "
                                << environment.dialogs().texts().join(QLatin1Char('\n')).toStdString();
        // The item just added is the last one, and items count from 1, so the count is its number.
        // The shutters all land in the one test order, which is why the statements take their
        // order and item from the table and not from the document.
        const orders::ItemBuffers& item = order->document().buffers(order->document().itemCount());
        for (const orders::TOrderCalcLine& line : item.lines())
            wanted << lineStatement(demo.order, demo.item, line);
        // Slots start at 1, and the upper bound itself is not a slot.
        for (int slot = 1; slot < MaxFormDetails(); ++slot) {
            if (!item.formDetail(slot).isEmpty())
                wanted << slotStatement(demo.order, demo.item, slot, item.formDetail(slot));
        }
        stored << storedStatements(demo.order, demo.item);
    }
    // Compared once, after the whole table, so a failure prints the statements for all the
    // shutters together and not just for the first that differs.
    EXPECT_EQ(stored, wanted) << "demo/60-orders.sql should hold:\n"
                              << wanted.join(QLatin1Char('\n')).toStdString();
}
