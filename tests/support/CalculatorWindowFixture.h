#pragma once
// Calculator-window tests: the user's picks and keys, and an order window in an MDI area whose
// items are added through the item-choice dialog, as the order's "Новий рядок" adds them.
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

class QComboBox;
class QLineEdit;
class QRadioButton;

// The user picks an entry of the list.
void choose(QComboBox* combo, const QString& text);
// A key typed into the edit; QChar(8) is Backspace.
void type(QLineEdit* edit, QChar key);
// Deletes the windows closed meanwhile and runs what else was posted.
void flushEvents();

class CalculatorWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Puts the calculator under test into the registry the item choice opens it from.
    virtual void registerCalculator() = 0;

    // The calculator the item choice opens for the order with the given choice checked by code
    // (a hidden one too); null when none opened.
    template <class Calculator> QPointer<Calculator> addItem(QRadioButton* TfrmItemChoise::*choice) {
        confirmItemChoice(choice);
        for (QMdiSubWindow* frame : area.subWindowList()) {
            if (auto* calculator = qobject_cast<Calculator*>(frame->widget()))
                return calculator;
        }
        return nullptr;
    }

    // The text of a cell of the order's grid (row 1.. as the order numbers it).
    QString cell(int row, int column) const;
    // The frames of the MDI area with that caption, shown or not (a frame left empty counts).
    int framesTitled(const QString& caption) const;

    TestEnvironment environment;
    DataModuleFixture data;
    QMdiArea area;
    QPointer<TfrmNewOrder> order;

private:
    void confirmItemChoice(QRadioButton* TfrmItemChoise::*choice);
};
