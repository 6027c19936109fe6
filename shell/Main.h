#pragma once
// The main window: the MDI parent of the order windows, lists, cards and the settings window,
// with the main menu, the tool bar and the four-panel status bar. Which commands the user gets
// depends on the user's right and on the installation's role.
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <array>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;

// Who may run a command.
enum class CommandGate {
    Anyone,
    SupplierAdmin,                    // the supplier's administrators
    SupplierAdminOrProductionManager, // ... and its production managers
    Supplier,                         // any user of the supplier's installation
    Dealer,                           // any user of a dealer's installation
};

// Whether a user with `right` ("admin", "production_manager", anything else) may run a command
// of `gate` on a supplier's (`supplier`) or a dealer's installation.
bool commandAllowed(CommandGate gate, const QString& right, bool supplier);

enum class TileMode { SideBySide, Stacked };

// The places of `count` windows tiled over an area of `area`: side by side in one row or one
// above the other in one column; the last window takes what the division leaves over.
QList<QRect> tileRects(const QSize& area, int count, TileMode mode);

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Runs the window's creation step: menus gated by the current user's right and the
    // installation's role, the working-folder clean-up and the registry defaults. Needs a
    // connected `dm`; throws EDatabaseError when the right or the firm cannot be read.
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // "Файл"
    QAction* mmNew = nullptr;
    QAction* mmOpen = nullptr;
    QAction* mmSave = nullptr;
    QAction* mmPreview = nullptr;
    QAction* mmPrint = nullptr;
    QAction* mmClose = nullptr;
    // "Редагування"
    QAction* mmCopy = nullptr;
    QAction* mmCut = nullptr;
    QAction* mmPaste = nullptr;
    // "Довідники"
    QAction* mmFirm = nullptr;
    QAction* mmClients = nullptr;
    QAction* mmKits = nullptr;
    QAction* mmProducts = nullptr;
    QAction* mmSlatWindings = nullptr;
    QAction* mmSlatColors = nullptr;
    QAction* mmGdPanelColors = nullptr;
    // "Замовлення"
    QAction* mmNewOrder = nullptr;
    QAction* mmOrderList = nullptr;
    QAction* mmRollerShutterCalc = nullptr;
    QAction* mmGdCalc = nullptr;
    // "Обробка даних"
    QAction* mmSync = nullptr;
    QAction* mmRegValidation = nullptr;
    QAction* mmExportToExcel = nullptr;
    QAction* mmInfoMessages = nullptr;
    QAction* mmUpdateApp = nullptr;
    QAction* mmRollback = nullptr;
    QAction* mmUploadApp = nullptr;
    QAction* mmBackupData = nullptr;
    // "Налаштування"
    QAction* mmTileVertical = nullptr;
    QAction* mmTileHorizontal = nullptr;
    QAction* mmTileCascade = nullptr;
    QAction* mmMinimizeAllWindows = nullptr;
    QAction* mmParameters = nullptr;
    // "Допомога"
    QAction* mmHelp = nullptr;
    QAction* mmAbout = nullptr;

    QToolBar* ToolBar = nullptr;
    QToolButton* tbOpen = nullptr;
    QToolButton* tbPrint = nullptr;
    QToolButton* tbCopy = nullptr;
    QToolButton* tbCut = nullptr;
    QToolButton* tbPaste = nullptr;
    QToolButton* tbNewOrder = nullptr;
    QToolButton* tbOrderList = nullptr;
    QToolButton* tbClients = nullptr;
    QToolButton* tbRollerShutterCalc = nullptr;
    QToolButton* tbGdCalc = nullptr;
    QToolButton* tbSync = nullptr;
    QToolButton* tbExportToExcel = nullptr;
    QToolButton* tbAbout = nullptr;

    QStatusBar* StatusBar = nullptr;
    std::array<QLabel*, 4> StatusPanels{};
    QTimer* Timer = nullptr;

public Q_SLOTS:
    // One handler per command; the commands whose windows do not exist yet only look for an
    // open window of theirs.
    void mmCloseClick();
    void mmCopyClick();
    void mmCutClick();
    void mmPasteClick();
    void mmFirmClick();
    void mmClientsClick();
    void mmKitsClick();
    void mmProductsClick();
    void mmSlatWindingsClick();
    void mmSlatColorsClick();
    void mmGdPanelColorsClick();
    void mmNewOrderClick();
    void mmOrderListClick();
    void mmRollerShutterCalcClick();
    void mmGdCalcClick();
    void mmSyncClick();
    void mmRegValidationClick();
    void mmExportToExcelClick();
    void mmInfoMessagesClick();
    void mmUpdateAppClick();
    void mmRollbackClick();
    void mmUploadAppClick();
    void mmBackupDataClick();
    void mmTileVerticalClick();
    void mmTileHorizontalClick();
    void mmTileCascadeClick();
    void mmParametersClick();
    void mmHelpClick();
    void mmAboutClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Asks "Ви дійсно бажаєте вийти з Orvenix?"; on Yes every open child window runs its own
    // closing step first, and one that stays open keeps the program running.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildToolBar();
    void buildStatusBar();
    void FormCreate();
    void applyGates();
    void FormShow();
    void TimerTimer();
    // Asks afresh whether the current user may run a gated command (menus are set once, but a
    // shortcut or a direct call must not get past a hidden item).
    bool allowedNow(CommandGate gate);
    void quickCalculation(const QString& product);
    void tileChildren(TileMode mode);
    QMdiSubWindow* showMdiChild(QWidget* child);

    QMdiArea* m_mdiArea = nullptr;
    QAction* m_exportToolAction = nullptr; // the tool bar's place of tbExportToExcel
};

// The one main window, created by the start-up.
extern TfrmMain* frmMain;
