#pragma once
// What a user clicking around a window during its long work does: presses every button of the
// window that is shown and enabled now, in the order the window holds them, and names them.
#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

inline QStringList pressEveryEnabledButton(QWidget& window) {
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->window() == &window) // not those of the windows it owns
            buttons.append(button);
    }
    QStringList pressed;
    for (const QPointer<QAbstractButton>& button : buttons) {
        // A press may close the window, or hide what an earlier one showed.
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        pressed.append(button->objectName());
        button->click();
    }
    return pressed;
}
