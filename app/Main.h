#pragma once
// The main window: the MDI parent of the order windows, lists, cards and the settings window,
// with the main menu, the tool bar and the four-panel status bar. Which commands the user gets
// depends on the user's right and on the installation's role.
#include "app/Commands.h"
#include "app/Tiling.h"

#include <QMainWindow>
#include <QWidget>
#include <array>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Runs the window's creation step: menus gated by the current user's right and the
    // installation's role, the working-folder clean-up and the registry defaults. Needs a
    // connected `dm`; throws EDatabaseError when the right or the firm cannot be read.
    // `commands` are the rows of the commands that open windows (tests pass their own factories).
    explicit TfrmMain(std::vector<WindowCommand> commands = windowCommands(), QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The user's right and the installation's role, read once at creation.
    const QString& right() const { return m_right; }
    bool supplier() const { return m_supplier; }

    // Runs the row of `action` as its menu item does: when the right and role read at creation
    // allow it, restores the open child it looks for or makes and shows its window. A command the
    // user may not run does nothing, however it is reached.
    void runWindowCommand(QAction* action);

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
    // The commands that open no window; the others run through runWindowCommand.
    void mmCloseClick();
    void mmCopyClick();
    void mmCutClick();
    void mmPasteClick();
    void mmTileVerticalClick();
    void mmTileHorizontalClick();
    void mmTileCascadeClick();
    // Asks the desktop to open "Help/help.chm" below the program's folder; says so in an error
    // box naming the file when it is missing or the desktop cannot open it.
    void mmHelpClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Un-maximised, the window keeps its whole frame on the screen (fitFrameIntoScreen).
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Asks "Ви дійсно бажаєте вийти з Orvenix?"; on Yes every open child window runs its own
    // closing step first, and one that stays open keeps the program running. While a window's work
    // with the server runs it asks instead whether to stop it, and on Yes stops every such work
    // and closes once their callers have returned (each window then says the work was stopped).
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildToolBar();
    void buildStatusBar();
    void FormCreate();
    void applyGates();
    void FormShow();
    // A window in its normal state whose frame is larger than the screen's free area is fitted
    // into that area, frame and all, so that its title bar can move and maximise it again.
    void fitFrameIntoScreen();
    // A dealer's installation asks the supplier's server for a waiting update, once the window
    // is shown, and shows the update window when there is one.
    void checkForUpdate();
    void TimerTimer();
    void runCommand(const WindowCommand& command);
    void tileChildren(TileMode mode);

    std::vector<WindowCommand> m_commands;
    QString m_right;
    bool m_supplier = false;
    bool m_updateChecked = false;
    bool m_closingAfterStop = false; // the user stopped the transfers to leave
    QMdiArea* m_mdiArea = nullptr;
    std::vector<std::pair<QAction*, QAction*>> m_toolPlaces; // menu action, its tool bar place
};

inline const QString StopTransfersQuestion =
    QStringLiteral("Передача даних із Сервером ще триває. Зупинити її та вийти з Orvenix?");

// The one main window, created by the start-up.
extern TfrmMain* frmMain;
