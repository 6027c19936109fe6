#pragma once
// The item-choice dialog: the kind of product for a new item, then that kind's calculator for the
// order window that asked. One dialog serves the whole run (itemChoiceDialog()).
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QRadioButton;
class TfrmNewOrder;

class TfrmItemChoise : public QDialog {
    Q_OBJECT
public:
    explicit TfrmItemChoise(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QRadioButton* rbRoll = nullptr;
    QRadioButton* rbGd = nullptr;
    QRadioButton* rbBlinds = nullptr;
    QPushButton* bbOk = nullptr;

    // The order window the next OK opens a calculator for.
    void setTargetOrder(TfrmNewOrder* order);
    TfrmNewOrder* targetOrder() const { return m_order.data(); }
    // Shows the dialog modally for that order window ("Новий рядок").
    int showFor(TfrmNewOrder* order);
    // Disables the door and blinds choices on the installations that sell neither; for mode
    // "quickCalc" checks the product ("roller shutters" or "garage doors") and presses OK.
    void prepareChoice(const QString& product, const QString& mode, TfrmNewOrder* order);
    // Closes an open calculator of the checked kind and opens a new one for the target order's next
    // free item. Nothing opens when the order window is gone or the kind has no calculator yet.
    void bbOkClick();

private:
    QPointer<TfrmNewOrder> m_order;
};

// The program's one item-choice dialog, created on first use under the main window.
TfrmItemChoise* itemChoiceDialog();
