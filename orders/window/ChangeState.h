#pragma once
// The state-change dialog: moves one order on to its next state. The journal offers the choices
// for the order's state; OK checks the move again against the order's state in the database and
// the installation's role, and writes it only from the state the journal saw. One dialog serves
// the whole run (changeStateDialog()).
#include "orders/OrderListStorage.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

inline const QString StateChangedMeanwhileText =
    QStringLiteral("Статус замовлення вже змінено з іншого місця. Зміну не записано.");

class TfrmChangeState : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChangeState(QWidget* parent = nullptr);

    QLabel* lblCaption = nullptr;
    QRadioButton* rbPrepareToSendOrder = nullptr;
    QRadioButton* rbRejectOrder = nullptr;
    QRadioButton* rbOrderInWork = nullptr;
    QRadioButton* rbOrderToStorage = nullptr;
    QRadioButton* rbShipOrder = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbcancel = nullptr;

    // Sets the choices for the order's state (a state name the journal does not know leaves them
    // as the last use left them) and remembers the order and the state the move starts from.
    void prepareFor(const orders::JournalOrder& order, bool supplier);
    // The radio button of a move, in the dialog's order.
    QRadioButton* choice(orders::StateMove move) const;

    // Writes the first ticked move for the prepared order and closes the dialog. Nothing is
    // written when nothing is ticked, when the order has left the state it was prepared in, or
    // when the move is not allowed from its state here (the user is told of the last two).
    void bbOKClick();
    void bbcancelClick();

private:
    std::array<QRadioButton*, orders::StateMoveCount> m_choices{};
    QButtonGroup* m_group = nullptr;
    int m_orderId = 0;
    int m_expectedState = 0;
};

// The program's one state-change dialog, created on first use under the main window. The
// start-up calls it once so that the dialog exists for the whole run.
TfrmChangeState* changeStateDialog();
