/*
 * Supplies key filters for number boxes and the closing, minimising, freeing and activation
 * handling of windows that may sit inside an MDI frame. A key press reaches NumberKeyFilter before
 * the box does, and the filter either swallows it or lets the box carry it out. The window
 * functions look at the direct parent: if it is a QMdiSubWindow they act on that frame, otherwise
 * on the window itself. Filters and activation watches are children of the widget they serve and
 * are freed with it.
 */
#include "catalogue/WindowHelpers.h"

#include "platform/win/Dialogs.h"
#include "shell/helpers.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>

namespace {

// Filters the typed keys of a number box through the given check: the selection is deleted
// first, a refused key is swallowed, an accepted "." becomes ",".
class NumberKeyFilter : public QObject {
public:
    using Check = std::function<bool(QChar typed, const QString& text, int cursor)>;
    NumberKeyFilter(QLineEdit* box, Check check, bool ignoreDeleteKey)
        : QObject(box), m_check(std::move(check)), m_ignoreDeleteKey(ignoreDeleteKey) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (event->type() != QEvent::KeyPress || box == nullptr)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Decided before the modifiers are looked at, so with the flag set Delete combined with
        // Shift or Ctrl is swallowed as well.
        if (key->key() == Qt::Key_Delete)
            return m_ignoreDeleteKey;

        // Only typed characters pass the filter; navigation and the clipboard shortcuts keep
        // their usual meaning (a pasted text is checked when the window saves).
        const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        // Stands for the key in the check: 8 for a plain Backspace, 0x7f for one with Ctrl, Alt or
        // Meta, otherwise the printable character. Keys that fit none of these go to the box
        // unchecked.
        QChar typed;
        if (key->key() == Qt::Key_Backspace)
            typed = (key->modifiers() & commandKeys) ? QChar(0x7f) : QChar(8);
        else if (key->text().size() == 1 && key->text().at(0).isPrint() && !(key->modifiers() & commandKeys))
            typed = key->text().at(0);
        else
            return false;

        // The selection goes before the check so that the check sees the text the key would really
        // be added to. With "123" fully selected, typing "4" is checked against an empty text. The
        // selection stays deleted even when the key is then refused.
        if (box->hasSelectedText()) {
            box->del();
            if (typed == QChar(8))
                return true; // removing the selection was the backspace's whole effect
        }
        if (!m_check(typed, box->text(), box->cursorPosition()))
            return true;
        // The comma is inserted by hand and the event swallowed, otherwise the box would add the
        // "." as well.
        if (typed == QLatin1Char('.')) {
            box->insert(QStringLiteral(","));
            return true;
        }
        // The accepted key has not been applied yet; returning false lets the box insert or delete
        // it.
        return false;
    }

private:
    Check m_check;
    bool m_ignoreDeleteKey;
};

} // namespace

void installDecimalFilter(QLineEdit* box, int maxIntDigits, int maxFracDigits, bool ignoreDeleteKey) {
    // The limits are captured by value because the filter keeps the check long after this call
    // returns.
    const auto check = [maxIntDigits, maxFracDigits](QChar typed, const QString& text, int cursor) {
        return CheckDecimalKey(typed, text, maxIntDigits, maxFracDigits, cursor, false);
    };
    box->installEventFilter(new NumberKeyFilter(box, check, ignoreDeleteKey));
}

void installIntegerFilter(QLineEdit* box, int maxLength, bool noLeadingZero) {
    const auto check = [maxLength, noLeadingZero](QChar typed, const QString& text, int cursor) {
        return CheckIntegerKey(typed, text, maxLength, cursor, noLeadingZero);
    };
    box->installEventFilter(new NumberKeyFilter(box, check, false));
}

// The buttons belong to the window, but the row is not installed anywhere: the caller has to add
// it to a layout. OK stores nothing by itself.
QBoxLayout* okCloseButtons(QWidget* window, QPushButton*& bbOK, QPushButton*& bbClose) {
    bbOK = new QPushButton(window->style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"),
                           window);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbClose = new QPushButton(window->style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("Закрити"), window);
    bbClose->setObjectName(QStringLiteral("bbClose"));
    QObject::connect(bbOK, &QPushButton::clicked, window, [window] { closeWindowOrFrame(window); });
    QObject::connect(bbClose, &QPushButton::clicked, window, [window] { closeWindowOrFrame(window); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(bbOK);
    row->addWidget(bbClose);
    return row;
}

void closeAfterStoreQuestion(QCloseEvent* event, QWidget* window, const QString& question,
                             const std::function<bool()>& store) {
    const win::MsgButton answer =
        win::showMessage(QStringLiteral("Вихід"), question, win::mbYes | win::mbNo | win::mbCancel,
                         win::MsgIcon::Question, window);
    // store runs only after Yes, and its failure keeps the window open so the input is not lost.
    // An answer other than Yes or No also keeps it open.
    if (answer == win::mbNo || (answer == win::mbYes && store()))
        event->accept();
    else
        event->ignore();
}

void closeWindowOrFrame(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

void minimizeWindowOrFrame(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->showMinimized();
    else
        window->showMinimized();
}

// Deletes at once instead of calling close(), so no close event asks about storing. The frame
// takes the window with it as its child, and the pointer must not be used afterwards.
void freeWindowNow(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        delete frame;
    else
        delete window;
}

namespace {

class ActivationWatch : public QObject {
public:
    ActivationWatch(QWidget* window, std::function<void()> handler)
        : QObject(window), m_window(window), m_handler(std::move(handler)) {
        // Covers a window that is already in a frame; one that is placed later is caught through
        // ParentChange.
        watchFrame();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window) {
            if (event->type() == QEvent::ParentChange)
                watchFrame();
            else if (event->type() == QEvent::WindowActivate && m_window->isWindow())
                m_handler();
        }
        return false;
    }

private:
    void watchFrame() {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget()))
            connect(frame, &QMdiSubWindow::aboutToActivate, this, &ActivationWatch::activated,
                    Qt::UniqueConnection);
    }
    void activated() { m_handler(); }

    QWidget* m_window;
    std::function<void()> m_handler;
};

} // namespace

// Each call adds another watch, so a second handler runs in addition to the first instead of
// replacing it.
void connectActivation(QWidget* window, std::function<void()> handler) {
    window->installEventFilter(new ActivationWatch(window, std::move(handler)));
}
