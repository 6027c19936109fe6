#pragma once
// Whole orders on the demo database, as a user puts them together: a new order window whose items
// are priced in the roller-shutter, garage-door and blinds windows and handed over to it.
#include "blinds/window/BlindsOrder.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "rollers/window/RollOrder.h"
#include "shell/dmProg.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/TestText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

// A roller shutter as the user picks it in its window.
struct RollerPick {
    const char *width, *height, *slat, *slatColor, *control;
};
inline constexpr RollerPick MotorRoller{"2400", "2000", "PA 55", "антрацит", "двигун"};
inline constexpr RollerPick SpringRoller{"800", "1000", "PD 45", "коричневий", "пружина"};

class DemoOrderTest : public CalculatorWindowTest {
protected:
    void registerCalculator() override {
        registerRollCalculator();
        registerGdCalculator();
        registerBlindsCalculator();
    }

    // The door put into the order with its slots, then priced in its window as an edit of it.
    void addDoor(orders::ItemBuffers item, const char* name) {
        orders::TOrderCalcLine placeholder; // priced anew by the window
        placeholder.code = u8("BVK PANEL");
        placeholder.qunt = 1;
        placeholder.quantity = 1;
        placeholder.price = 1;
        ASSERT_TRUE(item.addLine(placeholder));
        orders::OrderGridRow row;
        const QString cells[] = {u8("1"),    u8(name),   u8("1,000"), u8("шт."),   u8("1,00"),
                                 u8("1,00"), u8("1,00"), u8("0,00"),  u8("47,35"), u8("1,000")};
        for (int column = 0; column < orders::GridColumnCount; ++column)
            row[column] = cells[column];
        ASSERT_TRUE(order->document().appendItem(row, item));
        order->documentChanged();
        order->setSelectedCell(order->document().itemCount(), orders::colNumber);
        order->paEditItemClick();
        QPointer<TfrmGd> w;
        for (QMdiSubWindow* frame : area.subWindowList()) {
            if (auto* calculator = qobject_cast<TfrmGd*>(frame->widget()))
                w = calculator;
        }
        ASSERT_TRUE(w) << name;
        w->bbOk->click();
        flushEvents();
        ASSERT_FALSE(w) << name << ": " << environment.dialogs().texts().join(u'\n').toStdString();
    }

    void addRoller(const RollerPick& pick = MotorRoller) {
        QPointer<TfrmRoll> w = addItem<TfrmRoll>(&TfrmItemChoise::rbRoll);
        ASSERT_TRUE(w);
        w->edtWidth->setText(u8(pick.width));
        w->edtHeight->setText(u8(pick.height));
        choose(w->cbSlat, u8(pick.slat));
        choose(w->cbSlatColor, u8(pick.slatColor));
        choose(w->cbControlType, u8(pick.control));
        w->bbOk->click();
        flushEvents();
        ASSERT_FALSE(w) << environment.dialogs().texts().join(u'\n').toStdString();
    }

    void addBlinds() {
        QPointer<TfrmBlinds> w = addItem<TfrmBlinds>(&TfrmItemChoise::rbBlinds);
        ASSERT_TRUE(w);
        w->edtWidth->setText(u8("1200"));
        w->edtHeight->setText(u8("1500"));
        w->bbOk->click();
        flushEvents();
        ASSERT_FALSE(w) << environment.dialogs().texts().join(u'\n').toStdString();
    }

    // The slots a stored item of the demo orders keeps (the Brevask garage door of order 2).
    static orders::ItemBuffers storedSlots(int orderId, int itemNumber) {
        TIBQuery& query = dm->q4;
        query.SQL.Clear();
        query.SQL.Add(
            u8("select fdNumber, fdValue from formDetail where fdOrder = :o and fdItemNumber = :i"));
        query.ParamByName(u8("o")).AsInteger(orderId);
        query.ParamByName(u8("i")).AsInteger(itemNumber);
        query.Open();
        orders::ItemBuffers item;
        for (; !query.Eof(); query.Next())
            item.setFormDetail(int(query.Fields(0).AsInteger()), query.Fields(1).AsString());
        return item;
    }
};
