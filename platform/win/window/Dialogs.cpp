#include "platform/win/window/Dialogs.h"

#include "platform/win/Prompts.h"

#include <QApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QTimer>

namespace win {

namespace {

QMessageBox::Icon toQtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonPair {
    MsgButton ours;
    QMessageBox::StandardButton qt;
};

// In the order the boxes show them.
const ButtonPair ButtonPairs[] = {
    {mbYes, QMessageBox::Yes},
    {mbNo, QMessageBox::No},
    {mbOK, QMessageBox::Ok},
    {mbCancel, QMessageBox::Cancel},
};

// A box asked while a window that stays on top is up (the update window) stands above it and
// takes the focus once it is on the screen. It belongs to that window then: a window manager keeps
// a box with the window it belongs to, so one of another window would stay behind it.
void standAboveStayingWindows(QMessageBox& box) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &box || !window->isVisible() ||
            !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            continue;
        if (box.parentWidget() == nullptr || box.parentWidget()->window() != window)
            box.setParent(window, box.windowFlags());
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        QTimer::singleShot(0, &box, [&box] {
            box.raise();
            box.activateWindow();
        });
        return;
    }
}

// The window manager draws the title in a bar beside its own buttons and cuts what does not fit
// ("Попе…ення" over a short text): the box is made wide enough for its title in a bold face with
// room for those buttons. A box sizes itself to its layout, so the width goes in as a spacer.
void makeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    QFont bold = box.font();
    bold.setBold(true);
    constexpr int WindowButtonsWidth = 120;
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + WindowButtonsWidth;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

// The window a box or dialog belongs to: the one asked for, or else the one the user works in, so
// that the box stays above it instead of going behind the program's windows.
QWidget* ownerOf(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}

// Real Qt boxes and file dialogs.
class QtDialogs : public DialogProvider {
public:
    MsgButton message(QWidget* given, const MessageRequest& request) override {
        QWidget* parent = ownerOf(given);
        const MsgButtons buttons = request.buttons == 0 ? MsgButtons(mbOK) : request.buttons;
        QMessageBox box(toQtIcon(request.icon), request.title, request.text, QMessageBox::NoButton, parent);
        for (const ButtonPair& pair : ButtonPairs) {
            if (buttons & pair.ours)
                box.addButton(pair.qt);
        }
        // Closing the box with Escape or the title bar gives the "no" answer of the set.
        if (buttons & mbCancel)
            box.setEscapeButton(QMessageBox::Cancel);
        else if (buttons & mbNo)
            box.setEscapeButton(QMessageBox::No);
        else if (buttons & mbOK)
            box.setEscapeButton(QMessageBox::Ok);
        standAboveStayingWindows(box);
        makeRoomForTitle(box);
        // The program keeps no log: what a box told the user goes to standard error beside the
        // technical detail written there, with the box's window, so that both can be read later.
        qInfo().noquote() << QStringLiteral("Box \"%1\" (window %2): %3")
                                 .arg(request.title, QString::number(box.winId()),
                                      QString(request.text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        const int pressed = box.exec();
        for (const ButtonPair& pair : ButtonPairs) {
            if (pressed == pair.qt)
                return pair.ours;
        }
        return (buttons & mbCancel) ? mbCancel : (buttons & mbNo) ? mbNo : mbOK;
    }

    QString fileDialog(QWidget* given, const FileDialogRequest& request) override {
        QWidget* parent = ownerOf(given);
        switch (request.kind) {
        case FileDialogKind::OpenFile:
            return QFileDialog::getOpenFileName(parent, request.title, request.folder, request.filter);
        case FileDialogKind::SaveFile:
            return QFileDialog::getSaveFileName(parent, request.title, request.folder, request.filter);
        case FileDialogKind::Folder:
            return QFileDialog::getExistingDirectory(parent, request.title, request.folder);
        }
        return QString();
    }
};

QtDialogs g_qtDialogs;
DialogProvider* g_provider = nullptr;

void errorPrompt(const QString& text) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return; // no windows in this process to show it in
    showError(text);
}

bool questionPrompt(const QString& title, const QString& text) {
    return showMessage(title, text, mbYes | mbNo, MsgIcon::Question) == mbYes;
}

// The layers below the windows tell and ask through these boxes from the start.
const bool g_promptsInstalled = [] {
    setPrompts({&errorPrompt, &questionPrompt});
    return true;
}();

} // namespace

DialogProvider& dialogs() {
    return g_provider != nullptr ? *g_provider : g_qtDialogs;
}

void setDialogProvider(DialogProvider* provider) {
    g_provider = provider;
}

DialogProvider* installedDialogProvider() {
    return g_provider;
}

MsgButton showMessage(const QString& title, const QString& text, MsgButtons buttons, MsgIcon icon,
                      QWidget* parent) {
    return dialogs().message(parent, MessageRequest{title, text, buttons, icon});
}

MsgButton showError(const QString& text, QWidget* parent) {
    return showMessage(QStringLiteral("Помилка"), text, mbOK, MsgIcon::Error, parent);
}

MsgButton showWarning(const QString& text, QWidget* parent) {
    return showMessage(QStringLiteral("Попередження"), text, mbOK, MsgIcon::Warning, parent);
}

MsgButton showInformation(const QString& text, QWidget* parent) {
    return showMessage(QStringLiteral("Інформація"), text, mbOK, MsgIcon::Information, parent);
}

QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent) {
    return dialogs().fileDialog(parent, FileDialogRequest{FileDialogKind::OpenFile, title, folder, filter});
}

QString chooseSaveFile(const QString& title, const QString& folder, const QString& filter, QWidget* parent) {
    return dialogs().fileDialog(parent, FileDialogRequest{FileDialogKind::SaveFile, title, folder, filter});
}

QString chooseFolder(const QString& title, QWidget* parent) {
    return dialogs().fileDialog(parent,
                                FileDialogRequest{FileDialogKind::Folder, title, QString(), QString()});
}

} // namespace win
