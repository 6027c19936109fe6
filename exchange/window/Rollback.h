#pragma once
// A dealer's return to the version that ran before the last update: the window says what it does,
// and its OK asks once, naming the rollback point that update kept and what goes back with it; then
// it starts the updater with "rollback" and the point's folder name, the program ends and the
// updater puts the program file and the database file back. Closing hides the window; it lives
// until the program ends.
#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

class TfrmRollback : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRollback(QWidget* owner = nullptr);

    QLabel* lblHeader = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOkClick();
    void btnCancelClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Asks the open windows to close and hands the rollback point to the updater; the program
    // then ends; says why when it cannot.
    void rollBack(const QString& name);

    // From the user's "Так" to the program's end: no command of the main window runs meanwhile,
    // so no other work (another package window's among them) can start, and it cannot be closed.
    bool m_running = false;
};

// What the window says before its OK asks.
inline const QString RollbackHeaderText =
    QStringLiteral("Програму та базу даних буде повернено до стану перед останнім оновленням.");
// The one question, with the rollback point's version and time: whatever was stored since goes.
inline const QString RollbackQuestionText = QStringLiteral(
    "Відкотитися до версії %1 (база даних станом на: %2)?\nБазу даних буде повернено до того часу: усе, "
    "що збережено або отримано синхронізацією після нього (замовлення, клієнти, знижки, повідомлення, "
    "курси валют), буде втрачено.");
// The header when an open window kept the rollback from starting.
inline const QString RollbackLeftOutText =
    QStringLiteral("Відкат не виконано: вікно «%1» лишилося відкритим. Закрийте його та повторіть відкат.");

// The main window's command: a new window, owned by the main window.
QWidget* createRollbackWindow(QWidget* owner);
