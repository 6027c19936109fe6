/*
 * Carries a ticked radio button into one guarded database write. prepareFor() has to run before
 * each use: it stores the order's id and the state the caller saw, and sets the buttons.
 * bbOKClick() later turns the ticked button back into a StateMove and compares the stored state
 * with a fresh read before it writes. The index in m_choices links these steps, being at once the
 * button's id in the group and the number of its StateMove. The dialog object is shared, so the
 * values of the last order stay in it until the next prepareFor().
 */
#include "orders/window/ChangeState.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iostream>

using namespace orders;

TfrmChangeState::TfrmChangeState(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChangeState"));
    setWindowTitle(QStringLiteral("Зміна статусу замовлення"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Wide enough for the whole caption in the title bar beside its icon and close button.
    setFixedSize(330, 250);

    auto* layout = new QVBoxLayout(this);
    lblCaption = new QLabel(QStringLiteral("Змінити статус замовлення "), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    layout->addWidget(lblCaption);

    m_group = new QButtonGroup(this);
    // Each row ties a public button member to its object name and caption, so that one loop fills
    // both the named pointers and m_choices. The rows must stand in the order of StateMove,
    // because the index is cast to that type later: the row of rbOrderInWork is at index 2, so
    // ticking it is read back as StateMove(2).
    const std::pair<QRadioButton * TfrmChangeState::*, std::pair<const char*, const char*>> buttons[] = {
        {&TfrmChangeState::rbPrepareToSendOrder, {"rbPrepareToSendOrder", "Підготувати до відправки"}},
        {&TfrmChangeState::rbRejectOrder, {"rbRejectOrder", "Відхилити замовлення"}},
        {&TfrmChangeState::rbOrderInWork, {"rbOrderInWork", "Передати в роботу"}},
        {&TfrmChangeState::rbOrderToStorage, {"rbOrderToStorage", "Перемістити на склад"}},
        {&TfrmChangeState::rbShipOrder, {"rbShipOrder", "Відвантажити зі складу"}},
    };
    for (size_t i = 0; i < m_choices.size(); ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(buttons[i].second.second), this);
        button->setObjectName(QString::fromLatin1(buttons[i].second.first));
        this->*buttons[i].first = button;
        m_choices[i] = button;
        m_group->addButton(button, int(i));
        layout->addWidget(button);
    }
    layout->addStretch();

    auto* row = new QHBoxLayout;
    bbOK = new QPushButton(QStringLiteral("OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setDefault(true);
    bbcancel = new QPushButton(QStringLiteral("Відміна"), this);
    bbcancel->setObjectName(QStringLiteral("bbcancel"));
    row->addStretch();
    row->addWidget(bbOK);
    row->addWidget(bbcancel);
    layout->addLayout(row);
    connect(bbOK, &QPushButton::clicked, this, &TfrmChangeState::bbOKClick);
    connect(bbcancel, &QPushButton::clicked, this, &TfrmChangeState::bbcancelClick);
}

QRadioButton* TfrmChangeState::choice(StateMove move) const {
    return m_choices[size_t(move)];
}

void TfrmChangeState::prepareFor(const JournalOrder& order, bool supplier) {
    m_orderId = order.id;
    m_expectedState = order.state;
    const std::optional<StateChoices> choices = stateChoices(order.stateName, supplier);
    if (!choices)
        return;
    // An exclusive group keeps one button ticked; "off" needs every one cleared first.
    m_group->setExclusive(false);
    for (size_t i = 0; i < m_choices.size(); ++i) {
        m_choices[i]->setEnabled((*choices)[i].enabled);
        m_choices[i]->setChecked((*choices)[i].checked);
    }
    m_group->setExclusive(true);
}

void TfrmChangeState::bbOKClick() {
    accept(); // OK ends the dialog whatever the write does
    std::optional<StateMove> move;
    // The scan stops at the first ticked button, and its index becomes the move without any
    // lookup.
    for (size_t i = 0; i < m_choices.size() && !move; ++i) {
        if (m_choices[i]->isChecked())
            move = StateMove(i);
    }
    if (!move)
        return;
    try {
        const bool supplier = IsSupplierFirm();
        // The order is read again because the caller's copy may be old by now. If it was prepared
        // in state 2 and somebody has since moved it to 3, the comparison fails and the user gets
        // the warning instead of a write. An order that is no longer found takes the same path.
        const std::optional<JournalOrder> current = readJournalOrder(dm->q1, m_orderId);
        if (!current || current->state != m_expectedState ||
            !moveAllowed(*move, current->stateName, supplier)) {
            win::showWarning(StateChangedMeanwhileText, this);
            return;
        }
        StateChangeWrite change;
        change.orderId = m_orderId;
        // The expected state travels with the write as well, so a change that slips in between the
        // read above and the write is still noticed: writeStateChange() then returns false and the
        // same warning appears.
        change.expectedState = m_expectedState;
        change.move = *move;
        change.needSync = needSync(*move, supplier, orderAuthorIsSupplier(dm->q1, m_orderId));
        change.now = QDateTime::currentDateTime();
        if (!writeStateChange(dm->q1, change))
            win::showWarning(StateChangedMeanwhileText, this);
    } catch (const EDatabaseError& e) {
        std::cerr << "Changing the order state failed: " << e.what() << '\n';
        win::showError(e.message(), this);
    }
}

void TfrmChangeState::bbcancelClick() {
    reject();
}

TfrmChangeState* changeStateDialog() {
    // The guarded pointer turns null when a parent window deletes the dialog, so the next call
    // builds a new one instead of returning a dangling pointer.
    static QPointer<TfrmChangeState> dialog;
    if (dialog.isNull())
        dialog = new TfrmChangeState(mdiArea() ? mdiArea()->window() : nullptr);
    ownByMainWindow(dialog); // made before the main window, it gets it once there is one
    return dialog.data();
}
