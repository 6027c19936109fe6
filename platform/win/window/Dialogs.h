#pragma once
// Message boxes, questions and file or folder dialogs go through one replaceable provider,
// so that tests can answer them in order and see what was shown. The prompts of the layers below
// the windows (Prompts.h) are its error box and its Yes/No question.
#include <QString>
#include <QStringList>

class QWidget;

namespace win {

enum class MsgIcon { None, Information, Warning, Error, Question };

// Buttons of a message box, combined with |. The answer is one of them.
enum MsgButton : int { mbOK = 1, mbCancel = 2, mbYes = 4, mbNo = 8 };
using MsgButtons = int;

struct MessageRequest {
    QString title;
    QString text;
    MsgButtons buttons = mbOK;
    MsgIcon icon = MsgIcon::None;
};

enum class FileDialogKind { OpenFile, SaveFile, Folder };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::OpenFile;
    QString title;
    QString folder; // initial folder
    QString filter; // Qt filter text, e.g. "Interbase (*.gdb *.fdb)"
};

class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    // Returns the button pressed.
    virtual MsgButton message(QWidget* parent, const MessageRequest& request) = 0;
    // Returns the chosen path, or an empty string when cancelled.
    virtual QString fileDialog(QWidget* parent, const FileDialogRequest& request) = 0;
};

// The provider in force: real Qt dialogs unless a test installed another one.
DialogProvider& dialogs();
// Installs a provider (not owned); nullptr restores the Qt dialogs.
void setDialogProvider(DialogProvider* provider);
// The provider installed by setDialogProvider; nullptr while the Qt dialogs are in force.
DialogProvider* installedDialogProvider();

// Shorthands for the common boxes; they return the button pressed.
MsgButton showMessage(const QString& title, const QString& text, MsgButtons buttons = mbOK,
                      MsgIcon icon = MsgIcon::None, QWidget* parent = nullptr);
// Error, warning and information boxes with an OK button, titled "Помилка", "Попередження"
// and "Інформація".
MsgButton showError(const QString& text, QWidget* parent = nullptr);
MsgButton showWarning(const QString& text, QWidget* parent = nullptr);
MsgButton showInformation(const QString& text, QWidget* parent = nullptr);
QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter,
                       QWidget* parent = nullptr);
QString chooseSaveFile(const QString& title, const QString& folder, const QString& filter,
                       QWidget* parent = nullptr);
QString chooseFolder(const QString& title, QWidget* parent = nullptr);

} // namespace win
