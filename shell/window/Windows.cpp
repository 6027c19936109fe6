#include "shell/window/Windows.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <iostream>

namespace {

QPointer<QMdiArea> g_mdiArea;

} // namespace

void setMdiArea(QMdiArea* area) {
    g_mdiArea = area;
}

QMdiArea* mdiArea() {
    return g_mdiArea.data();
}

QSize mdiChildSize(const QString& formName) {
    if (formName == QLatin1String("frmNewOrder"))
        return {730, 450};
    if (formName == QLatin1String("frmNewKit"))
        return {540, 260};
    return {750, 450};
}

namespace {

// The sub-window's limits are those of the window inside it plus the title bar and borders, so
// a window of fixed size keeps its size instead of being cut off or padded.
QSize boundedFrameSize(const QMdiSubWindow* frame, const QSize& wanted) {
    const QWidget* inner = frame->widget();
    if (inner == nullptr)
        return wanted;
    const QMargins margins = frame->contentsMargins();
    const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize maximum = (inner->maximumSize() + border).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    return wanted.boundedTo(maximum).expandedTo(inner->minimumSize() + border);
}

} // namespace

bool RestoreMdiChild(const QString& formName, const QString& caption) {
    if (g_mdiArea.isNull())
        return false;
    // The activation history lists the most recently active child last.
    const QList<QMdiSubWindow*> children = g_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    const auto found = std::find_if(children.rbegin(), children.rend(), [&](const QMdiSubWindow* child) {
        return child->windowTitle() == caption;
    });
    if (found == children.rend())
        return false;
    QMdiSubWindow* child = *found;

    // Activating first: the area maximises a newly activated child while the previous one is
    // maximised, and the restore below has to win.
    g_mdiArea->setActiveSubWindow(child);
    child->showNormal();
    child->setGeometry(QRect(QPoint(0, 0), boundedFrameSize(child, mdiChildSize(formName))));
    child->raise();
    child->show();
    return true;
}

QMdiSubWindow* ShowMdiChild(QWidget* child) {
    if (g_mdiArea.isNull()) {
        child->show();
        return nullptr;
    }
    const QSize size = child->size(); // the window's own outer size
    const QSize minimum = child->minimumSize();
    const QSize maximum = child->maximumSize();
    // A window of fixed size has nothing to maximise: maximised, it would only sit in a corner of
    // an empty area. Its frame offers the other buttons.
    QMdiSubWindow* frame =
        minimum == maximum
            ? g_mdiArea->addSubWindow(child, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                                 Qt::WindowCloseButtonHint)
            : g_mdiArea->addSubWindow(child);
    frame->setWindowIcon(child->windowIcon());
    const QMargins margins = frame->contentsMargins();
    const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (minimum != maximum) {
        // A resizable window's limits are outer sizes too: the frame takes them and the window
        // inside gets what is left, so that its content never reaches beyond the frame's edge.
        const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        child->setMinimumSize((minimum - border).expandedTo(QSize(0, 0)));
        child->setMaximumSize((maximum - border).expandedTo(QSize(0, 0)).boundedTo(unlimited));
        frame->setMinimumSize(minimum);
        frame->setMaximumSize(maximum);
        frame->resize(size);
    } else {
        // A window of fixed size cannot give way: the frame fits round it, fixed as well. The area
        // maximises a child activated after a maximised one: this one goes back to its place.
        frame->setFixedSize(size + border);
        QObject::connect(
            frame, &QMdiSubWindow::windowStateChanged, frame,
            [frame](Qt::WindowStates, Qt::WindowStates now) {
                if (now & Qt::WindowMaximized)
                    frame->showNormal();
            },
            Qt::QueuedConnection);
    }
    frame->show();
    keepInsideMdiArea(frame);
    return frame;
}

void keepInsideMdiArea(QMdiSubWindow* frame) {
    const QMdiArea* area = frame->mdiArea();
    if (area == nullptr || frame->isMaximized() || frame->isMinimized())
        return;
    // The area places a new child by the size it had before the child was sized; one that then
    // reaches beyond the area's edge moves back in, or to the edge it starts from when it is
    // larger than the area.
    const QSize room = area->viewport()->size();
    const QRect place = frame->geometry();
    frame->move(std::clamp(place.x(), 0, std::max(0, room.width() - place.width())),
                std::clamp(place.y(), 0, std::max(0, room.height() - place.height())));
}

namespace {

// The desktop keeps a window above its owner only when it is marked as belonging to it, which
// the platform does for dialogs and tool windows, not for plain windows: an owned plain window
// becomes a dialog that keeps the buttons it had.
Qt::WindowFlags ownedWindowFlags(Qt::WindowFlags flags) {
    if ((flags & Qt::WindowType_Mask) != Qt::Window)
        return flags;
    Qt::WindowFlags owned = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
    if (flags & Qt::CustomizeWindowHint)
        return owned;
    // A window that names its buttons keeps those; one that names none, a plain window's.
    const Qt::WindowFlags buttons =
        flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    return owned | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           (buttons ? buttons
                    : Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

} // namespace

void ownByMainWindow(QWidget* window) {
    if (!window->isWindow() || g_mdiArea.isNull() || window == g_mdiArea->window())
        return;
    const Qt::WindowFlags flags = ownedWindowFlags(window->windowFlags());
    if (flags != window->windowFlags()) {
        // A new kind of window starts over: it keeps the place it was given and its size.
        const QRect place = window->geometry();
        const bool placed = window->testAttribute(Qt::WA_Moved);
        window->setWindowFlags(flags);
        if (placed)
            window->setGeometry(place);
        else
            window->resize(place.size());
    }
    if (window->parentWidget() != nullptr)
        return;
    // Whoever made it frees it: the main window only stands above it on the desktop.
    QWidget* main = g_mdiArea->window();
    window->winId();
    main->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(main->windowHandle());
}

void ShowOwnedWindow(QWidget* window) {
    if (!g_mdiArea.isNull() && window->parentWidget() == nullptr)
        window->setParent(g_mdiArea->window(), window->windowFlags() | Qt::Window);
    ownByMainWindow(window);
    // A window that has no place of its own opens in the middle of the main window.
    if (!window->testAttribute(Qt::WA_Moved))
        centerOnMainWindow(window);
    window->show();
}

namespace {

// The first visible MDI child, the topmost first, that stays open when asked to close.
QMdiSubWindow* closeMdiChildrenOrStay() {
    if (g_mdiArea.isNull())
        return nullptr;
    const QList<QMdiSubWindow*> children = g_mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const QPointer<QMdiSubWindow> child = *it; // an earlier close may have freed it
        if (!child || child->isHidden())
            continue;
        if (!child->close())
            return child;
    }
    return nullptr;
}

// How many widgets own this one, up to the window that owns no other.
int ownerDepth(const QWidget* window) {
    int depth = 0;
    for (const QWidget* owner = window->parentWidget(); owner != nullptr; owner = owner->parentWidget())
        ++depth;
    return depth;
}

bool ownedBy(const QWidget* window, const QWidget* owner) {
    for (const QWidget* w = window; w != nullptr; w = w->parentWidget()) {
        if (w == owner)
            return true;
    }
    return false;
}

// The visible windows of their own that the program's end would take unasked: no menu, tip or
// other popup, not the main window, not `keep` nor a window it owns.
QList<QWidget*> windowsToAsk(const QWidget* keep) {
    const QWidget* main = g_mdiArea.isNull() ? nullptr : g_mdiArea->window();
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || (type != Qt::Window && type != Qt::Dialog) || window == main ||
            (keep != nullptr && ownedBy(window, keep)))
            continue;
        windows.append(window);
    }
    // The deepest owned first: a window is asked before any window that owns it.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const QWidget* a, const QWidget* b) { return ownerDepth(a) > ownerDepth(b); });
    return windows;
}

} // namespace

bool CloseMdiChildren() {
    return closeMdiChildrenOrStay() == nullptr;
}

QWidget* CloseOpenWindows(const QWidget* keep) {
    for (const QPointer<QWidget> window : windowsToAsk(keep)) {
        // An owner asked before may have freed or hidden it.
        if (window.isNull() || !window->isVisible())
            continue;
        window->close();
        // Some windows only hide and refuse the close: hidden is gone for the user.
        if (!window.isNull() && window->isVisible())
            return window;
    }
    if (QWidget* child = closeMdiChildrenOrStay())
        return child;
    // What a closing step opened (the newest message after a synchronisation) waits to be read.
    const QList<QWidget*> opened = windowsToAsk(keep);
    if (!opened.isEmpty())
        return opened.front();
    if (!g_mdiArea.isNull()) {
        for (QMdiSubWindow* child : g_mdiArea->subWindowList()) {
            if (!child->isHidden())
                return child;
        }
    }
    return nullptr;
}

bool runGuarded(QWidget* parent, const std::function<void()>& work) {
    QString message;
    try {
        work();
        return true;
    } catch (const EDatabaseError& e) {
        message = e.message();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Невідома помилка");
    }
    std::cerr << message.toStdString() << '\n';
    win::showError(message, parent);
    return false;
}

namespace {

// The window's outer rectangle with the frame the window system puts round it. A window not shown
// yet has no frame: it is given the frame of a window on the screen that has one (as a dialog
// centred by the toolkit is), none when it is frameless.
QRect outerGeometry(const QWidget* window) {
    if (window->frameGeometry() != window->geometry() || (window->windowFlags() & Qt::FramelessWindowHint))
        return window->frameGeometry();
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown != window && shown->isVisible() && shown->frameGeometry() != shown->geometry()) {
            const QRect frame = shown->frameGeometry();
            const QRect inside = shown->geometry();
            return window->geometry().marginsAdded(
                QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                         frame.right() - inside.right(), frame.bottom() - inside.bottom()));
        }
    }
    return window->frameGeometry();
}

// Moves the window, frame included, to the middle of `area`, but never beyond the area's top or
// left edge: a window larger than the area shows its title bar.
void centerIn(QWidget* window, const QRect& area) {
    const QRect outer = outerGeometry(window);
    QRect moved = outer;
    moved.moveCenter(area.center());
    moved.moveTopLeft(QPoint(std::max(moved.left(), area.left()), std::max(moved.top(), area.top())));
    window->move(window->pos() + moved.topLeft() - outer.topLeft());
}

} // namespace

void centerOnDesktop(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centerIn(window, screen->availableGeometry());
}

void centerOnMainWindow(QWidget* window) {
    const QWidget* main = g_mdiArea.isNull() ? nullptr : g_mdiArea->window();
    if (main == nullptr || !main->isVisible()) {
        centerOnDesktop(window);
        return;
    }
    const QScreen* screen = main->screen();
    const QRect screenArea = screen ? screen->availableGeometry() : main->frameGeometry();
    // The main window's middle, with the whole window on its screen where it fits.
    centerIn(window, main->frameGeometry().intersected(screenArea));
    const QRect outer = outerGeometry(window);
    if (!screenArea.contains(outer)) {
        QRect inside = outer;
        inside.moveRight(std::min(inside.right(), screenArea.right()));
        inside.moveBottom(std::min(inside.bottom(), screenArea.bottom()));
        inside.moveTopLeft(
            QPoint(std::max(inside.left(), screenArea.left()), std::max(inside.top(), screenArea.top())));
        window->move(window->pos() + inside.topLeft() - outer.topLeft());
    }
}
