#pragma once
// What the tests of the door window on the demo catalogue share: a new door window with its sizes
// typed, the slots it would store and the items of one of its lists.
#include "garagedoors/window/GdOrder.h"
#include "orders/ItemChoise.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/TestText.h"

#include <QComboBox>
#include <QLineEdit>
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

    static orders::ItemBuffers slotsOf(const TfrmGd& w) {
        orders::ItemBuffers item;
        w.saveFormDetails(item);
        return item;
    }
};
