#pragma once
// The component list: the components and component groups of table `kits`, one level of the
// group tree at a time, filtered and sorted, with the cards that create, edit, view and copy
// them, the deletion mark and the active state. The supplier's installation only.
#include <QList>
#include <QPointer>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class TStringGrid;

// The group the component lists show (0 the top level): one value for the whole run.
extern int currentKitGroup;

class TfrmKits : public QWidget {
    Q_OBJECT
public:
    // Reads the list on `dm`; the window frees itself when closed and frees the cards it opened.
    explicit TfrmKits(QWidget* parent = nullptr);
    ~TfrmKits() override;

    TStringGrid* sgKits = nullptr;
    QWidget* pnlFilter = nullptr;
    QComboBox* cbFilter = nullptr;
    QLineEdit* edtSearch = nullptr;
    QTimer* Timer = nullptr;
    QMenu* pmKits = nullptr;
    QAction* pmNew = nullptr;
    QAction* pmEdit = nullptr;
    QAction* pmView = nullptr;
    QAction* pmCopy = nullptr;
    QAction* pmDelete = nullptr;
    QMenu* pmSort = nullptr;
    QAction* pmSortByIndex = nullptr;
    QAction* pmSortByName = nullptr;
    QAction* pmSortByCode = nullptr;
    QAction* pmByColor = nullptr;
    QAction* pmActive = nullptr;

    // kId of the last selected row (column 1), 0 when none.
    int selectedCode() const { return m_selectedCode; }
    // The cards this list opened that are still open.
    QList<QWidget*> cards() const;

    void FormActivate(); // reload
    void pmNewClick();
    void pmEditClick();
    void pmViewClick();
    void pmCopyClick();
    void pmDeleteClick();
    void pmActiveClick();
    void pmSortByIndexClick();
    void pmSortByNameClick();
    void pmSortByCodeClick();
    void pmByColorClick();
    // A right click at a point of the grid's viewport: false (no popup) on the header or below
    // the last row; otherwise the cell there becomes current and the delete item is captioned.
    bool FormContextPopup(const QPoint& viewportPos);
    void sgKitsDblClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void FormCreate();
    void sgKitsSelectCell(int column, int row);
    void sgKitsHeaderDblClick(int column);
    void sgKitsKeyPress(QChar key);
    void sortBy(int sort);
    // The component of the current row, remembered as selectedCode; 0 on an empty row.
    int takeCurrentCode();
    void toggle(bool deletionMark);
    void openCard(const QString& mode, const QString& lookupCaption);

    QList<QPointer<QWidget>> m_cards;
    int m_selectedCode = 0;
    int m_selectedColumn = 1;
    int m_selectedRow = 1;
    int m_mouseColumn = -1;
    int m_mouseRow = -1;
};

// The component list for the main window's command, or nullptr on a dealer's installation
// (the list is the supplier's, asked afresh here). Throws EDatabaseError when the installation's
// firm cannot be read; a list that cannot be read opens empty and says so on standard error.
QWidget* createKitsWindow(QWidget* parent = nullptr);
