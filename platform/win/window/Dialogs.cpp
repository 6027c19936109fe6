#include "platform/win/window/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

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

// Real Qt boxes and file dialogs.
class QtDialogs : public DialogProvider {
public:
    MsgButton message(QWidget* parent, const MessageRequest& request) override {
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
        const int pressed = box.exec();
        for (const ButtonPair& pair : ButtonPairs) {
            if (pressed == pair.qt)
                return pair.ours;
        }
        return (buttons & mbCancel) ? mbCancel : (buttons & mbNo) ? mbNo : mbOK;
    }

    QString fileDialog(QWidget* parent, const FileDialogRequest& request) override {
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
