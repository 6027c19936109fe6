/*
 * Opens order windows inside the main window's MDI area and finds those already open. Windows are
 * matched by caption, so createNewOrderWindow first works out the caption a stored order would
 * have, then tries restoreOrderWindow, and builds and shows a window when that finds none. Copies
 * share their source's caption and are therefore left out of the search.
 */
#include "orders/window/OrderWindows.h"

#include "orders/OrderLoad.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <iostream>

namespace {
const QString NewOrderCaption = QStringLiteral("Нове замовлення");
}

QMdiSubWindow* showOrderChild(QWidget* child) {
    QMdiArea* area = mdiArea();
    if (!area) {
        child->show();
        return nullptr;
    }
    // The frame keeps a window's own fixed size whatever the open-window lookup asks of it.
    if (child->minimumSize() == child->maximumSize())
        return ShowMdiChild(child);
    QMdiSubWindow* frame = area->addSubWindow(child);
    frame->setWindowIcon(child->windowIcon());
    // The frame takes the larger of its own hint and the child's size in each direction: a hint of
    // 400 by 300 and a child of 600 by 200 give 600 by 300.
    frame->resize(frame->sizeHint().expandedTo(child->size()));
    frame->show();
    keepInsideMdiArea(frame);
    return frame;
}

namespace {

// The frame of the most recently active order window with that caption (copies aside).
QMdiSubWindow* orderFrame(const QString& caption) {
    QMdiArea* area = mdiArea();
    if (!area)
        return nullptr;
    const QList<QMdiSubWindow*> children = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The activation history runs from oldest to newest, so walking it backwards meets the latest
    // used window first. Children that are not order windows fail the cast and are passed over.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* order = qobject_cast<TfrmNewOrder*>((*it)->widget());
        if (order && order->windowTitle() == caption && order->mode() != QLatin1String("copy"))
            return *it;
    }
    return nullptr;
}

} // namespace

TfrmNewOrder* findOrderWindow(const QString& caption) {
    QMdiSubWindow* frame = orderFrame(caption);
    return frame ? qobject_cast<TfrmNewOrder*>(frame->widget()) : nullptr;
}

TfrmNewOrder* restoreOrderWindow(const QString& caption) {
    QMdiSubWindow* frame = orderFrame(caption);
    if (!frame)
        return nullptr;
    // The area needs no null check here, since the frame was found in it.
    mdiArea()->setActiveSubWindow(frame);
    // A minimized or maximized frame has to return to its normal state before the move to the
    // corner applies to its normal geometry.
    frame->showNormal();
    frame->move(0, 0);
    frame->raise();
    frame->show();
    return qobject_cast<TfrmNewOrder*>(frame->widget());
}

TfrmNewOrder* createNewOrderWindow(const QString& mode, int orderId) {
    QString caption = NewOrderCaption;
    if (mode != QLatin1String("new")) {
        try {
            if (const std::optional<QString> stored = orders::storedOrderCaption(orderId))
                caption = *stored;
        } catch (const EDatabaseError& error) {
            std::cerr << "order " << orderId << ": " << error.message().toStdString() << '\n';
        }
    }
    // A copy is a new order under the source's caption: an open window of the source itself is
    // not the copy asked for.
    if (mode != QLatin1String("copy")) {
        if (TfrmNewOrder* open = restoreOrderWindow(caption))
            return open;
    }
    // Creation can yield null, which is passed on to the caller without showing anything.
    TfrmNewOrder* window = TfrmNewOrder::CreateWithMode(nullptr, mode, orderId);
    if (window)
        showOrderChild(window);
    return window;
}

TfrmNewOrder* createQuickCalculation(const QString& product) {
    // This lookup is repeated inside createNewOrderWindow, but that call does not tell an open
    // window from a fresh one. Returning here keeps the cell selection and the calculator below
    // away from an order already being edited.
    if (TfrmNewOrder* open = restoreOrderWindow(NewOrderCaption))
        return open;
    TfrmNewOrder* window = createNewOrderWindow(QStringLiteral("new"), 0);
    if (!window)
        return nullptr;
    window->setSelectedCell(1, 1);
    itemChoiceDialog()->prepareChoice(product, QStringLiteral("quickCalc"), window);
    return window;
}
