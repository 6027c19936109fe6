#pragma once
// The list of information messages, newest first, refreshed every 3 seconds while it exists.
// The supplier opens, edits and creates messages from it; a dealer only opens them, and the
// status column shows which it has read. Closing hides the list; it lives until the program ends.
#include <QWidget>

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QTimer;
class TStringGrid;

class TfrmMessages : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMessages(QWidget* owner = nullptr);

    TStringGrid* sgMessages = nullptr;
    QMenu* pmMessages = nullptr;
    QAction* paNew = nullptr;
    QAction* paView = nullptr;
    QAction* paEdit = nullptr;
    QLabel* imgState = nullptr;
    QTimer* Timer = nullptr;

    // Refills the list from the database (on every activation and every 3 seconds).
    void FormActivate();
    void paNewClick();
    void paEditClick();
    void paViewClick();
    // One more than the number in column 0 of the last filled row; 1 for an empty list.
    int nextNum() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sgMessagesSelectCell(int column, int row);
    void sgMessagesContextPopup(const QPoint& position);
    void sgMessagesDblClick();
    void openEnter();
    void openCard(const QString& mode);
    bool supplier();

    int m_selectedColumn = -1;
    int m_selectedRow = -1;
    QString m_selectedNumber; // empty until a cell has been selected
    int m_rowUnderMouse = -1;
};

// The main window's command: a new list, owned by the main window.
QWidget* createMessagesWindow();
