#pragma once
// User authorisation at start-up: an active user's name is picked and the password typed; its
// MD5 digest must equal the digest stored for that user. The authorised user is kept for the
// rest of the run.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

class TfrmAuth : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAuth(QWidget* parent = nullptr);

    QLabel* lblSource = nullptr;
    QComboBox* cbUser = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* edtPassword = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbCancel = nullptr;

    // Lists the active users and preselects the one remembered in the settings.
    void FormCreate();
    // Remembers the chosen name in the settings where it can (also for a refused attempt), then
    // compares the password's digest with the one stored for that active user. Throws on
    // database errors.
    bool passwordAccepted();
    // Closes with OK when the password fits; otherwise warns and closes with cancel.
    void bbOKClick();
    void bbCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the authorisation window modally; true exactly when it closed with OK.
bool showAuth();

// The user authorised in this run; empty before. Tests may set it.
QString currentUser();
void setCurrentUser(const QString& userName);
