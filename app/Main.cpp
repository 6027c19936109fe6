/*
 * Runs the program's main window: it lays out the menus, tool bar and status bar from constant
 * tables, gates and runs the commands that open windows, arranges the MDI children and decides
 * whether the program may close. Pointers to members in the tables let one loop create the actions
 * and store them in their fields; the command rows and tool buttons then find them through the
 * same fields. The menus must therefore be built first, and the gates applied once the tool bar
 * exists. The right and role read with the gates also decide later whether a command runs and
 * whether an update is looked for.
 */
#include "app/Main.h"

#include "exchange/ProgramUpdate.h"
#include "exchange/window/UpdateApp.h"
#include "platform/db/IBDatabase.h"
#include "platform/net/FtpWork.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/Shell.h"
#include "platform/win/window/Dialogs.h"
#include "resources/Pictures.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <span>

// The constructor does not set this pointer; the destructor clears it if it still points to the
// window being destroyed.
TfrmMain* frmMain = nullptr;

namespace {

using Handler = void (TfrmMain::*)();

// One line of a menu. The name becomes the action's object name. The shortcut is "" for none and
// must not be nullptr, because buildMenu() reads its first character.
struct MenuItem {
    QAction* TfrmMain::*action; // nullptr: a separator
    const char* name;
    const char* caption;
    const char* shortcut;
    // nullptr: a command that opens a window (its row in the command table runs it) or one that
    // does nothing: the "Файл" commands but "Вихід", and "Мінімізувати всі вікна".
    Handler handler;
};

// The span only points at a table and copies nothing, so the items must have static storage, as
// the arrays below do.
struct Menu {
    const char* name;
    const char* caption;
    std::span<const MenuItem> items;
};

// buildMenu() tests the action before it reads any other field, so the empty strings are never
// used.
constexpr MenuItem Separator{nullptr, "", "", "", nullptr};

const MenuItem FileItems[] = {
    {&TfrmMain::mmNew, "mmNew", "Новий", "", nullptr},
    {&TfrmMain::mmOpen, "mmOpen", "Відкрити", "", nullptr},
    {&TfrmMain::mmSave, "mmSave", "Зберегти", "", nullptr},
    Separator,
    {&TfrmMain::mmPreview, "mmPreview", "Попередній перегляд", "", nullptr},
    {&TfrmMain::mmPrint, "mmPrint", "Друк", "", nullptr},
    Separator,
    {&TfrmMain::mmClose, "mmClose", "Вихід", "", &TfrmMain::mmCloseClick},
};

const MenuItem EditItems[] = {
    {&TfrmMain::mmCopy, "mmCopy", "Копіювати", "Ctrl+C", &TfrmMain::mmCopyClick},
    {&TfrmMain::mmCut, "mmCut", "Вирізати", "Ctrl+X", &TfrmMain::mmCutClick},
    {&TfrmMain::mmPaste, "mmPaste", "Вставити", "Ctrl+V", &TfrmMain::mmPasteClick},
};

const MenuItem CataloguesItems[] = {
    {&TfrmMain::mmFirm, "mmFirm", "Фірма", "F2", nullptr},
    {&TfrmMain::mmClients, "mmClients", "Клієнти", "F3", nullptr},
    {&TfrmMain::mmKits, "mmKits", "Комплектуючі", "F4", nullptr},
    {&TfrmMain::mmProducts, "mmProducts", "Товари", "", nullptr},
    Separator,
    {&TfrmMain::mmSlatWindings, "mmSlatWindings", "Параметри намотки профілів", "", nullptr},
    {&TfrmMain::mmSlatColors, "mmSlatColors", "Кольори ролетних профілів", "", nullptr},
    {&TfrmMain::mmGdPanelColors, "mmGdPanelColors", "Кольори панелей воріт", "", nullptr},
};

const MenuItem OrdersItems[] = {
    {&TfrmMain::mmNewOrder, "mmNewOrder", "Нове замовлення", "F5", nullptr},
    {&TfrmMain::mmOrderList, "mmOrderList", "Журнал замовлень", "F6", nullptr},
    Separator,
    {&TfrmMain::mmRollerShutterCalc, "mmRollerShutterCalc", "Прорахунок ролети", "", nullptr},
    {&TfrmMain::mmGdCalc, "mmGdCalc", "Прорахунок воріт", "", nullptr},
};

const MenuItem DataItems[] = {
    {&TfrmMain::mmSync, "mmSync", "Синхронізація", "F9", nullptr},
    {&TfrmMain::mmRegValidation, "mmRegValidation", "Підтвердження попередньої реєстрації", "", nullptr},
    Separator,
    {&TfrmMain::mmExportToExcel, "mmExportToExcel", "Експорт замовлень в Excel", "F10", nullptr},
    {&TfrmMain::mmInfoMessages, "mmInfoMessages", "Інформаційні повідомлення", "F11", nullptr},
    Separator,
    {&TfrmMain::mmUpdateApp, "mmUpdateApp", "Перевірити наявність оновлень", "", nullptr},
    {&TfrmMain::mmRollback, "mmRollback", "Відкотитися до попередньої версії", "", nullptr},
    {&TfrmMain::mmUploadApp, "mmUploadApp", "Завантажити оновлення програми на Сервер", "", nullptr},
    {&TfrmMain::mmBackupData, "mmBackupData", "Бекап бази", "", nullptr},
};

const MenuItem SettingsItems[] = {
    {&TfrmMain::mmTileVertical, "mmTileVertical", "Вертикально", "", &TfrmMain::mmTileVerticalClick},
    {&TfrmMain::mmTileHorizontal, "mmTileHorizontal", "Горизонтально", "", &TfrmMain::mmTileHorizontalClick},
    {&TfrmMain::mmTileCascade, "mmTileCascade", "Каскадом", "", &TfrmMain::mmTileCascadeClick},
    {&TfrmMain::mmMinimizeAllWindows, "mmMinimizeAllWindows", "Мінімізувати всі вікна", "", nullptr},
    Separator,
    {&TfrmMain::mmParameters, "mmParameters", "Параметри", "", nullptr},
};

const MenuItem HelpItems[] = {
    {&TfrmMain::mmHelp, "mmHelp", "Інструкція", "F1", &TfrmMain::mmHelpClick},
    {&TfrmMain::mmAbout, "mmAbout", "Про програму", "", nullptr},
};

const Menu MainMenu[] = {
    {"menuFile", "Файл", FileItems},
    {"menuEdit", "Редагування", EditItems},
    {"menuCatalogues", "Довідники", CataloguesItems},
    {"menuOrders", "Замовлення", OrdersItems},
    {"menuData", "Обробка даних", DataItems},
    {"menuSettings", "Налаштування", SettingsItems},
    {"menuHelp", "Допомога", HelpItems},
};

// The three window-arranging commands sit in their own submenu of "Налаштування".
bool isArrangeCommand(const char* name) {
    // Compares the text, since equal literals need not share an address. The match is by object
    // name: a row renamed in SettingsItems but not here would land directly in the menu instead of
    // the submenu.
    return qstrcmp(name, "mmTileVertical") == 0 || qstrcmp(name, "mmTileHorizontal") == 0 ||
           qstrcmp(name, "mmTileCascade") == 0;
}

// One button of the tool bar. It has no caption or handler of its own: both come from the menu
// action it stands for.
struct ToolItem {
    QToolButton* TfrmMain::*button; // nullptr: a divider
    const char* name;
    QAction* TfrmMain::*action;
    // Used only when ownIcon is nullptr; in rows with their own picture SP_CustomBase merely fills
    // the place.
    QStyle::StandardPixmap icon;
    // The program's own picture of the command (resources::commandIconPaths) instead of the style's.
    const char* ownIcon = nullptr;
};

constexpr ToolItem Divider{nullptr, "", nullptr, QStyle::SP_CustomBase};

// When, after the window's state changed, the window manager may have said what its new frame is.
constexpr int FrameSettleMs[] = {300, 1000};

const ToolItem ToolItems[] = {
    {&TfrmMain::tbOpen, "tbOpen", &TfrmMain::mmOpen, QStyle::SP_DialogOpenButton},
    {&TfrmMain::tbPrint, "tbPrint", &TfrmMain::mmPrint, QStyle::SP_FileDialogContentsView},
    Divider,
    {&TfrmMain::tbCopy, "tbCopy", &TfrmMain::mmCopy, QStyle::SP_CustomBase, "copy"},
    {&TfrmMain::tbCut, "tbCut", &TfrmMain::mmCut, QStyle::SP_CustomBase, "cut"},
    {&TfrmMain::tbPaste, "tbPaste", &TfrmMain::mmPaste, QStyle::SP_CustomBase, "paste"},
    Divider,
    {&TfrmMain::tbNewOrder, "tbNewOrder", &TfrmMain::mmNewOrder, QStyle::SP_FileIcon},
    {&TfrmMain::tbOrderList, "tbOrderList", &TfrmMain::mmOrderList, QStyle::SP_FileDialogDetailedView},
    {&TfrmMain::tbClients, "tbClients", &TfrmMain::mmClients, QStyle::SP_DirHomeIcon},
    Divider,
    {&TfrmMain::tbRollerShutterCalc, "tbRollerShutterCalc", &TfrmMain::mmRollerShutterCalc,
     QStyle::SP_TitleBarShadeButton},
    {&TfrmMain::tbGdCalc, "tbGdCalc", &TfrmMain::mmGdCalc, QStyle::SP_TitleBarUnshadeButton},
    Divider,
    {&TfrmMain::tbSync, "tbSync", &TfrmMain::mmSync, QStyle::SP_BrowserReload},
    {&TfrmMain::tbExportToExcel, "tbExportToExcel", &TfrmMain::mmExportToExcel, QStyle::SP_DialogSaveButton},
    Divider,
    {&TfrmMain::tbAbout, "tbAbout", &TfrmMain::mmAbout, QStyle::SP_MessageBoxInformation},
};

// A status bar panel that asks for its given width but may shrink on a narrow screen.
class StatusPanel : public QLabel {
public:
    // A label's smallest width normally follows its text, so a long firm name could keep the
    // window from getting narrower. An explicit minimum of 1 overrides that.
    StatusPanel(int width, QWidget* parent) : QLabel(parent), m_width(width) {
        setMinimumWidth(1);
        setFrameShape(QFrame::StyledPanel);
    }
    // The width asked for does not depend on the text, so the panels keep their places when a text
    // changes; the height still follows the font.
    QSize sizeHint() const override { return {m_width, QLabel::sizeHint().height()}; }

private:
    int m_width;
};

const QString ExitTitle = QStringLiteral("Вихід");

} // namespace

// The order of the steps matters: the menus create the actions, the command rows connect to them,
// the tool bar borrows them, and FormCreate() gates both menu items and tool buttons at the end.
TfrmMain::TfrmMain(std::vector<WindowCommand> commands, QWidget* parent)
    : QMainWindow(parent), m_commands(std::move(commands)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orvenix"));
    setWindowIcon(QIcon(resources::windowIconPath()));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // A child that closes hands over to the one the user worked in before it (a calculator to
    // its order), as desktop MDI windows do, not to the child created first.
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdiArea);
    setMdiArea(m_mdiArea);

    buildMenu();
    // The lambda keeps a reference to the row inside m_commands, so the vector must not grow,
    // shrink or be reassigned after this loop. Every row's action also has to appear in one of the
    // menu tables, or there is nothing here to connect to.
    for (const WindowCommand& command : m_commands)
        connect(this->*command.action, &QAction::triggered, this, [this, &command] { runCommand(command); });
    buildToolBar();
    buildStatusBar();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(750);
    connect(Timer, &QTimer::timeout, this, &TfrmMain::TimerTimer);

    FormCreate();
    Timer->start();
}

TfrmMain::~TfrmMain() {
    // Another main window may have taken over the global by now; its pointer must then stay.
    if (frmMain == this)
        frmMain = nullptr;
}

// Walks the menu tables once, creating an action per row and storing it in the field the row
// names. The submenu for arranging windows is made when its first row comes up, so it stands where
// that row would: at the top of "Налаштування", with the rows after it back in the menu itself.
void TfrmMain::buildMenu() {
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    for (const Menu& menu : MainMenu) {
        QMenu* group = menuBar()->addMenu(QString::fromUtf8(menu.caption));
        group->setObjectName(QString::fromLatin1(menu.name));
        QMenu* arrange = nullptr;
        for (const MenuItem& item : menu.items) {
            if (!item.action) {
                group->addSeparator();
                continue;
            }
            QMenu* target = group;
            if (isArrangeCommand(item.name)) {
                if (!arrange) {
                    arrange = group->addMenu(QStringLiteral("Впорядкувати вікна"));
                    arrange->setObjectName(QStringLiteral("menuArrange"));
                }
                target = arrange;
            }
            // The main window owns the action, not the menu, because the tool bar and the command
            // rows use the same object.
            auto* action = new QAction(QString::fromUtf8(item.caption), this);
            action->setObjectName(QString::fromLatin1(item.name));
            if (*item.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            target->addAction(action);
            this->*item.action = action;
            // Rows without a handler are not connected here; the constructor connects those that
            // have a command row.
            if (item.handler)
                connect(action, &QAction::triggered, this, item.handler);
        }
    }
}

// Needs the actions made by buildMenu(). Each button takes its text, picture and click from its
// action, so a command behaves the same from either place.
void TfrmMain::buildToolBar() {
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setIconSize(QSize(32, 32));
    addToolBar(Qt::TopToolBarArea, ToolBar);
    for (const ToolItem& item : ToolItems) {
        if (!item.button) {
            ToolBar->addSeparator();
            continue;
        }
        QAction* action = this->*item.action;
        if (item.ownIcon) {
            QIcon icon;
            // All the files go into one icon, from which Qt picks the picture that suits the size
            // being drawn.
            for (const QString& path : resources::commandIconPaths(QString::fromLatin1(item.ownIcon)))
                icon.addFile(path);
            // The picture is set on the action, so the menu item gets it too, and the button
            // receives it through setDefaultAction().
            action->setIcon(icon);
        } else {
            action->setIcon(style()->standardIcon(item.icon));
        }
        auto* button = new QToolButton(ToolBar);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setDefaultAction(action);
        button->setFixedSize(39, 38);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // addWidget() returns a second action that stands for the button's place in the bar. A
        // widget in a tool bar is shown and hidden through that action, not by its own
        // setVisible(), so applyGates() needs the pair.
        m_toolPlaces.emplace_back(action, ToolBar->addWidget(button));
        this->*item.button = button;
    }
}

void TfrmMain::buildStatusBar() {
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(StatusBar);
    // Matched to the panels by index: a fifth panel needs a fifth width, or the loop reads past
    // the array.
    const int widths[] = {600, 150, 300, 50};
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        auto* panel = new StatusPanel(widths[i], StatusBar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // The last panel takes the rest of the bar.
        StatusBar->addWidget(panel, i + 1 == StatusPanels.size() ? 1 : 0);
        StatusPanels[i] = panel;
    }
}

// Called by the constructor, before the window is shown. It sets the size the window returns to,
// gates the commands, empties the scratch folder and fills in settings that have no value yet.
void TfrmMain::FormCreate() {
    // Maximised over the screen's free area; un-maximised, the window fills that area with its
    // frame, the title bar on the screen (fitFrameIntoScreen).
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        move(room.topLeft()); // where the frame's corner goes
        // resize() sets the inside of the window, without its frame. Un-maximised, the whole would
        // be larger than the free area by the width of the frame, which fitFrameIntoScreen() then
        // takes off.
        resize(room.size());
    }
    setWindowState(windowState() | Qt::WindowMaximized);

    applyGates();

    // Import/ is the program's scratch folder and starts empty on every run; Export/ holds the
    // user's workbooks and drawings and is kept.
    ShellDelete(QDir(win::appDir()).filePath(QStringLiteral("Import")));

    const std::pair<const char*, const char*> defaults[] = {
        {"calcBSSealAL", "1"},          {"calcBSSealMotor", "1"},   {"calcGuideSeal", "1"},
        {"calcGuideWithoutSlide", "1"}, {"calcBrevaskOption", "0"},
    };
    // Writes only where nothing is stored: a "0" the user chose is not empty and stays. A value
    // that was emptied gets its default back at the next start.
    for (const auto& [name, value] : defaults) {
        if (ReadRegString(GeneralKey, QString::fromLatin1(name)).isEmpty())
            WriteRegString(GeneralKey, QString::fromLatin1(name), QString::fromLatin1(value));
    }
}

// Reads the user's right and the firm's role once and keeps them for runCommand() and
// checkForUpdate(). A right changed later has no effect until this runs again. Actions without a
// command row, such as "Вихід" or the editing commands, are left as they are.
void TfrmMain::applyGates() {
    m_right = GetUserRights(currentUser());
    m_supplier = IsSupplierFirm();
    for (const WindowCommand& command : m_commands) {
        const bool allowed = commandAllowed(command.gate, m_right, m_supplier);
        QAction* action = this->*command.action;
        // A row that is not allowed is both hidden and disabled; a disabled action does not answer
        // its shortcut either.
        action->setVisible(allowed);
        action->setEnabled(allowed);
    }
    // A tool button follows its menu item.
    for (const auto& [action, place] : m_toolPlaces) {
        // isVisible() of an action is its own flag, not whether it can be seen on the screen, so
        // this works before the window is shown.
        place->setVisible(action->isVisible());
        place->setEnabled(action->isEnabled());
    }
}

// For callers that have the action and not the row. The first row with that action runs; an action
// without a row does nothing. The call passes the same gate as a click in the menu.
void TfrmMain::runWindowCommand(QAction* action) {
    for (const WindowCommand& command : m_commands) {
        if (this->*command.action == action) {
            runCommand(command);
            return;
        }
    }
}

// Takes a row through its steps: gate, lookup of an open child, factory, showing, and the hook.
// Each of the first three can end the command early without a message.
void TfrmMain::runCommand(const WindowCommand& command) {
    // Checked again here: a hidden item's shortcut or a call from elsewhere must not get past
    // the menu. The right and role are those of the menus, read at creation.
    if (!commandAllowed(command.gate, m_right, m_supplier))
        return;
    // Asked before the factory, so a second press brings back the open child instead of making
    // another. The shown hook does not run for a restored window. A row with an empty form name
    // skips the lookup.
    if (!command.formName.isEmpty() && RestoreMdiChild(command.formName, command.caption))
        return;
    if (!command.make)
        return;
    runGuarded(this, [&] {
        QWidget* window = command.make(*this);
        // The factory has shown its window itself or has nothing to show; there is nothing to
        // place.
        if (window == nullptr)
            return;
        switch (command.place) {
        case WindowPlace::MdiChild:
            ShowMdiChild(window);
            break;
        case WindowPlace::OwnedWindow:
            ShowOwnedWindow(window);
            break;
        case WindowPlace::Modal:
            // The window is not deleted here: exec() returns when the dialog closes, and the
            // factory hands out the same one next time.
            ownByMainWindow(window);
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->exec();
            else
                window->show();
            break;
        }
        // For an MDI child or an owned window this runs as soon as it is shown. For a modal dialog
        // it runs only after the user has closed it, so the dialog must still exist then.
        if (command.shown)
            command.shown(*this, *window);
    });
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Only a show made by the program fills the status bar again.
    if (!event->spontaneous())
        runGuarded(this, [this] { FormShow(); });
    // The flag is set before the check is queued, so another show event cannot queue a second one.
    if (!m_updateChecked) {
        // After the window is on screen: a silent server then keeps nobody from working.
        m_updateChecked = true;
        QTimer::singleShot(0, this, [this] { runGuarded(this, [this] { checkForUpdate(); }); });
    }
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The window manager gives the window its normal size back when it is un-maximised.
    fitFrameIntoScreen();
}

void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The window manager may say how wide the frame of the normal state is a moment after it has
    // given that state back: the window is fitted again then.
    if (event->type() != QEvent::WindowStateChange ||
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // Both calls are made whatever the first one finds. fitFrameIntoScreen() looks at the state
    // afresh, so a window maximised again in the meantime is left alone.
    for (const int ms : FrameSettleMs)
        QTimer::singleShot(ms, this, &TfrmMain::fitFrameIntoScreen);
}

// Shrinks the un-maximised window until its frame, not just its inside, fits the screen's free
// area. It is called on every resize and its own setGeometry() causes another; that ends because a
// frame that fits returns early. A window the user made smaller is not touched, wherever it
// stands.
void TfrmMain::fitFrameIntoScreen() {
    const QScreen* screen = this->screen();
    if (screen == nullptr || !isVisible() ||
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.width() <= room.width() && frame.height() <= room.height())
        return;
    const QRect inside = geometry();
    // The frame's thickness on each side, as left, top, right and bottom. With a free area of
    // 1920x1040 at 0,0 and a frame of 8, 31, 8 and 8, an inside of 1920x1040 makes a frame of
    // 1936x1079, which is too large. The inside becomes 1904x1001 at 8,31, and the frame fills the
    // area exactly.
    const QMargins border(inside.left() - frame.left(), inside.top() - frame.top(),
                          frame.right() - inside.right(), frame.bottom() - inside.bottom());
    setGeometry(room.marginsRemoved(border));
}

// Only a dealer's installation looks for updates. The window is made first because it does the
// asking; when there is nothing new, the unique_ptr deletes it without its having been shown.
void TfrmMain::checkForUpdate() {
    if (m_supplier)
        return;
    // The server's work runs on its session's thread meanwhile; a window not shown is not kept.
    auto window = std::make_unique<TfrmUpdateApp>(this);
    if (window->appNeedToUpdate()) {
        // release() is needed because the window stays open after this function returns; otherwise
        // the unique_ptr would delete it then. The global is set only for a window that is shown.
        frmUpdateApp = window.release();
        ShowOwnedWindow(frmUpdateApp);
    }
}

// Fills the four status panels. If the table has no firm, the name stays empty and the rest of the
// text is still shown.
void TfrmMain::FormShow() {
    QString firmName;
    {
        // The data module's query is shared, so the old statement is cleared first and the name is
        // copied out before other code uses the query again.
        TIBQuery& q = dm->q1;
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral("SELECT fName FROM firms"));
        q.Open();
        q.First();
        if (!q.Eof())
            firmName = q.FieldByName(QStringLiteral("fName")).AsString();
    }
    StatusPanels[0]->setText(QStringLiteral("Для виклику довідки натисніть F1"));
    // The date is the one at the time of showing; it does not change at midnight while the window
    // stays open.
    StatusPanels[1]->setText(QStringLiteral("Сьогодні: ") + win::formatDate(QDate::currentDate()));
    StatusPanels[2]->setText(QStringLiteral("Версія програми: ") + GetAppVersion());
    StatusPanels[3]->setText(QStringLiteral("Компанія: ") + firmName + QStringLiteral(", користувач: ") +
                             currentUser());
}

void TfrmMain::TimerTimer() {
    Timer->stop();
}

// Refuses the event first and accepts it only where every open window has closed, so each early
// return keeps the program running. With transfers running, the first close asks and starts
// stopping them, and a timer closes again once they have ended. That second pass skips the
// question about leaving. Without transfers, the user is asked once and then the windows are
// closed.
void TfrmMain::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (net::FtpWork::anyRunning()) {
        // The work's window waits below this call: the program ends once its caller has returned.
        if (m_closingAfterStop || win::showMessage(ExitTitle, StopTransfersQuestion, win::mbYes | win::mbNo,
                                                   win::MsgIcon::Question, this) != win::mbYes)
            return;
        // Set before the transfers are told to stop: a further attempt to close during the wait is
        // then dropped by the condition above, without a second question.
        m_closingAfterStop = true;
        net::FtpWork::stopAll();
        auto* wait = new QTimer(this);
        wait->setInterval(50);
        // Checks every 50 ms whether the transfers have ended, so the event loop keeps running and
        // they can finish. close() then enters closeEvent() again with the flag still set.
        connect(wait, &QTimer::timeout, this, [this, wait] {
            if (net::FtpWork::anyRunning())
                return;
            wait->deleteLater();
            close();
        });
        wait->start();
        return;
    }
    // The user has already agreed to end the program, but an open window can still refuse. The
    // flag is cleared either way, so a later close starts again with the usual question.
    if (m_closingAfterStop) {
        if (CloseOpenWindows(nullptr) == nullptr)
            event->accept();
        m_closingAfterStop = false;
        return;
    }
    runGuarded(this, [this, event] {
        const win::MsgButton answer =
            win::showMessage(ExitTitle, QStringLiteral("Ви дійсно бажаєте вийти з Orvenix?"),
                             win::mbYes | win::mbNo, win::MsgIcon::Information, this);
        // Each open window asks its own question (unsaved settings, orders, a rate typed); one
        // that stays open keeps the program running.
        if (answer == win::mbYes && CloseOpenWindows(nullptr) == nullptr)
            event->accept();
    });
}

// Goes through closeEvent(), so the menu command asks the same questions as the window's close
// button.
void TfrmMain::mmCloseClick() {
    close();
}

// Acts on whichever widget has the focus. The three text classes share no copy() in a common base,
// so each is tried in turn; with no focus, or another kind of widget, all the casts give nullptr
// and nothing happens.
void TfrmMain::mmCopyClick() {
    QWidget* focused = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        if (line->echoMode() == QLineEdit::Normal) // never out of a password box
            line->copy();
    } else if (auto* memo = qobject_cast<QTextEdit*>(focused)) {
        memo->copy();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        plain->copy();
    }
}

void TfrmMain::mmCutClick() {
    QWidget* focused = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        // Cutting both copies and removes, so it needs both conditions: no hidden text reaches the
        // clipboard and a read-only field keeps its content.
        if (line->echoMode() == QLineEdit::Normal && !line->isReadOnly())
            line->cut();
    } else if (auto* memo = qobject_cast<QTextEdit*>(focused)) {
        if (!memo->isReadOnly())
            memo->cut();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        if (!plain->isReadOnly())
            plain->cut();
    }
}

void TfrmMain::mmPasteClick() {
    QWidget* focused = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        // The echo mode is not checked here: pasting into a password box takes nothing out of it.
        if (!line->isReadOnly())
            line->paste();
    } else if (auto* memo = qobject_cast<QTextEdit*>(focused)) {
        if (!memo->isReadOnly())
            memo->paste();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        if (!plain->isReadOnly())
            plain->paste();
    }
}

namespace {

// What a sub-window can be sized to: the limits its window gave it (ShowMdiChild) and no less
// than its title bar and the window's layout need.
TileLimits frameLimits(const QMdiSubWindow* frame) {
    // expandedTo() takes the larger value in each direction: a minimum of 200x100 and a hint of
    // 160x140 give 200x140.
    return {frame->minimumSize().expandedTo(frame->minimumSizeHint()), frame->maximumSize()};
}

} // namespace

// Collects the visible windows with their size limits, has tileRects() divide the area, and
// applies the result. The two lists are filled together, and each place belongs to the window of
// the same index.
void TfrmMain::tileChildren(TileMode mode) {
    // The topmost window takes the first place; minimised windows stay where they are.
    QList<QMdiSubWindow*> windows;
    QList<TileLimits> limits;
    const QList<QMdiSubWindow*> stacking = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
    // Qt lists the stacking order from the bottom up, so it is read backwards to begin with the
    // topmost window.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        if (!(*it)->isHidden() && !(*it)->isMinimized()) {
            windows.append(*it);
            limits.append(frameLimits(*it));
        }
    }
    const QList<QRect> places = tileRects(m_mdiArea->viewport()->size(), limits, mode);
    for (int i = 0; i < windows.size(); ++i) {
        // A maximised child has to leave that state first, so that the rectangle applies to its
        // normal state.
        windows[i]->showNormal();
        windows[i]->setGeometry(places[i]);
    }
}

void TfrmMain::mmTileVerticalClick() {
    tileChildren(TileMode::SideBySide);
}

void TfrmMain::mmTileHorizontalClick() {
    tileChildren(TileMode::Stacked);
}

void TfrmMain::mmTileCascadeClick() {
    m_mdiArea->cascadeSubWindows();
    // The cascade sizes windows by the area alone: a window it could not shrink, or one of fixed
    // size, comes back inside the area where it fits there.
    for (QMdiSubWindow* frame : m_mdiArea->subWindowList()) {
        if (frame->isHidden() || frame->isMinimized())
            continue;
        // The order of the two calls lets the minimum win over the area. In an area of 800x600, a
        // window of 1000x500 with a minimum of 900x300 is first cut to 800x500 and then widened to
        // 900x500.
        frame->resize(
            frame->size().boundedTo(m_mdiArea->viewport()->size()).expandedTo(frameLimits(frame).minimum));
        keepInsideMdiArea(frame);
    }
}

// Opens the manual from the program's own folder with whatever program the system has for such
// files. A missing file and a missing program get different messages.
void TfrmMain::mmHelpClick() {
    const QString file = QDir(win::appDir()).filePath(QStringLiteral("Help/help.chm"));
    // The native separators are for the messages only; the checks and the opening use the path as
    // Qt writes it.
    const QString shown = QDir::toNativeSeparators(file);
    if (!QFileInfo::exists(file)) {
        win::showError(
            QStringLiteral("Не вдається знайти \"%1\". Переконайтеся, що ім'я введено правильно, і "
                           "повторіть спробу.")
                .arg(shown),
            this);
    } else if (!win::shellOpen(file)) {
        win::showError(
            QStringLiteral("Не вдається відкрити \"%1\": немає програми, яка відкриває такі файли.")
                .arg(shown),
            this);
    }
}
