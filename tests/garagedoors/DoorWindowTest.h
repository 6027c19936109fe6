#pragma once
// What the tests of the door window on the demo catalogue share: a new door window with its sizes
// typed, a door of the order opened again by an item command, the slots it would store and the
// items of one of its lists.
#include "garagedoors/window/GdOrder.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/TestText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>

inline QStringList itemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

class DoorWindowTest : public CalculatorWindowTest {
protected:
    void registerCalculator() override { registerGdCalculator(); }

    // A new door window with its sizes typed.
    QPointer<TfrmGd> newDoor(const char* width, const char* height, const char* headroom) {
        QPointer<TfrmGd> w = addItem<TfrmGd>(&TfrmItemChoise::rbGd);
        if (w) {
            w->edtWidth->setText(u8(width));
            w->edtHeight->setText(u8(height));
            w->edtHeadroom->setText(u8(headroom));
        }
        return w;
    }

    // The item command on a row of the order ("Редагувати рядок", "Копіювати рядок", ...); the
    // calculator it opened, or null.
    QPointer<TfrmGd> reopen(int row, void (TfrmNewOrder::*command)()) {
        order->setSelectedCell(row, orders::colName);
        (order.data()->*command)();
        for (QMdiSubWindow* frame : area.subWindowList()) {
            if (auto* calculator = qobject_cast<TfrmGd*>(frame->widget()))
                return calculator;
        }
        return nullptr;
    }

    static orders::ItemBuffers slotsOf(const TfrmGd& w) {
        orders::ItemBuffers item;
        w.saveFormDetails(item);
        return item;
    }
};
