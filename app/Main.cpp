#include "app/Main.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/Shell.h"
#include "resources/Pictures.h"
#include "shell/About.h"
#include "shell/Options.h"
#include "shell/auth.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <iostream>
#include <span>

TfrmMain* frmMain = nullptr;

namespace {

using Handler = void (TfrmMain::*)();

struct MenuItem {
    QAction* TfrmMain::*action; // nullptr: a separator
    const char* name;
    const char* caption;
    const char* shortcut;
    Handler handler; // nullptr: the command does nothing
};

struct Menu {
    const char* name;
    const char* caption;
    std::span<const MenuItem> items;
};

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
    {&TfrmMain::mmFirm, "mmFirm", "Фірма", "F2", &TfrmMain::mmFirmClick},
    {&TfrmMain::mmClients, "mmClients", "Клієнти", "F3", &TfrmMain::mmClientsClick},
    {&TfrmMain::mmKits, "mmKits", "Комплектуючі", "F4", &TfrmMain::mmKitsClick},
    {&TfrmMain::mmProducts, "mmProducts", "Товари", "", &TfrmMain::mmProductsClick},
    Separator,
    {&TfrmMain::mmSlatWindings, "mmSlatWindings", "Параметри намотки профілів", "",
     &TfrmMain::mmSlatWindingsClick},
    {&TfrmMain::mmSlatColors, "mmSlatColors", "Кольори ролетних профілів", "", &TfrmMain::mmSlatColorsClick},
    {&TfrmMain::mmGdPanelColors, "mmGdPanelColors", "Кольори панелей воріт", "",
     &TfrmMain::mmGdPanelColorsClick},
};

const MenuItem OrdersItems[] = {
    {&TfrmMain::mmNewOrder, "mmNewOrder", "Нове замовлення", "F5", &TfrmMain::mmNewOrderClick},
    {&TfrmMain::mmOrderList, "mmOrderList", "Журнал замовлень", "F6", &TfrmMain::mmOrderListClick},
    Separator,
    {&TfrmMain::mmRollerShutterCalc, "mmRollerShutterCalc", "Прорахунок ролети", "",
     &TfrmMain::mmRollerShutterCalcClick},
    {&TfrmMain::mmGdCalc, "mmGdCalc", "Прорахунок воріт", "", &TfrmMain::mmGdCalcClick},
};

const MenuItem DataItems[] = {
    {&TfrmMain::mmSync, "mmSync", "Синхронізація", "F9", &TfrmMain::mmSyncClick},
    {&TfrmMain::mmRegValidation, "mmRegValidation", "Підтвердження попередньої реєстрації", "",
     &TfrmMain::mmRegValidationClick},
    Separator,
    {&TfrmMain::mmExportToExcel, "mmExportToExcel", "Експорт замовлень в Excel", "F10",
     &TfrmMain::mmExportToExcelClick},
    {&TfrmMain::mmInfoMessages, "mmInfoMessages", "Інформаційні повідомлення", "F11",
     &TfrmMain::mmInfoMessagesClick},
    Separator,
    {&TfrmMain::mmUpdateApp, "mmUpdateApp", "Перевірити наявність оновлень", "", &TfrmMain::mmUpdateAppClick},
    {&TfrmMain::mmRollback, "mmRollback", "Відкотитися до попередньої версії", "",
     &TfrmMain::mmRollbackClick},
    {&TfrmMain::mmUploadApp, "mmUploadApp", "Завантажити оновлення програми на Сервер", "",
     &TfrmMain::mmUploadAppClick},
    {&TfrmMain::mmBackupData, "mmBackupData", "Бекап бази", "", &TfrmMain::mmBackupDataClick},
};

const MenuItem SettingsItems[] = {
    {&TfrmMain::mmTileVertical, "mmTileVertical", "Вертикально", "", &TfrmMain::mmTileVerticalClick},
    {&TfrmMain::mmTileHorizontal, "mmTileHorizontal", "Горизонтально", "", &TfrmMain::mmTileHorizontalClick},
    {&TfrmMain::mmTileCascade, "mmTileCascade", "Каскадом", "", &TfrmMain::mmTileCascadeClick},
    {&TfrmMain::mmMinimizeAllWindows, "mmMinimizeAllWindows", "Мінімізувати всі вікна", "", nullptr},
    Separator,
    {&TfrmMain::mmParameters, "mmParameters", "Параметри", "", &TfrmMain::mmParametersClick},
};

const MenuItem HelpItems[] = {
    {&TfrmMain::mmHelp, "mmHelp", "Інструкція", "F1", &TfrmMain::mmHelpClick},
    {&TfrmMain::mmAbout, "mmAbout", "Про програму", "", &TfrmMain::mmAboutClick},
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
    return qstrcmp(name, "mmTileVertical") == 0 || qstrcmp(name, "mmTileHorizontal") == 0 ||
           qstrcmp(name, "mmTileCascade") == 0;
}

struct Gate {
    QAction* TfrmMain::*action;
    CommandGate gate;
};

const Gate Gates[] = {
    {&TfrmMain::mmUploadApp, CommandGate::SupplierAdmin},
    {&TfrmMain::mmBackupData, CommandGate::SupplierAdmin},
    {&TfrmMain::mmSlatWindings, CommandGate::SupplierAdminOrProductionManager},
    {&TfrmMain::mmSlatColors, CommandGate::SupplierAdminOrProductionManager},
    {&TfrmMain::mmGdPanelColors, CommandGate::SupplierAdminOrProductionManager},
    {&TfrmMain::mmKits, CommandGate::Supplier},
    {&TfrmMain::mmRegValidation, CommandGate::Supplier},
    {&TfrmMain::mmExportToExcel, CommandGate::Supplier},
    {&TfrmMain::mmUpdateApp, CommandGate::Dealer},
    {&TfrmMain::mmRollback, CommandGate::Dealer},
};

struct ToolItem {
    QToolButton* TfrmMain::*button; // nullptr: a divider
    const char* name;
    QAction* TfrmMain::*action;
    QStyle::StandardPixmap icon;
};

constexpr ToolItem Divider{nullptr, "", nullptr, QStyle::SP_CustomBase};

const ToolItem ToolItems[] = {
    {&TfrmMain::tbOpen, "tbOpen", &TfrmMain::mmOpen, QStyle::SP_DialogOpenButton},
    {&TfrmMain::tbPrint, "tbPrint", &TfrmMain::mmPrint, QStyle::SP_FileDialogContentsView},
    Divider,
    {&TfrmMain::tbCopy, "tbCopy", &TfrmMain::mmCopy, QStyle::SP_FileLinkIcon},
    {&TfrmMain::tbCut, "tbCut", &TfrmMain::mmCut, QStyle::SP_DialogDiscardButton},
    {&TfrmMain::tbPaste, "tbPaste", &TfrmMain::mmPaste, QStyle::SP_DialogApplyButton},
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
    StatusPanel(int width, QWidget* parent) : QLabel(parent), m_width(width) {
        setMinimumWidth(1);
        setFrameShape(QFrame::StyledPanel);
    }
    QSize sizeHint() const override { return {m_width, QLabel::sizeHint().height()}; }

private:
    int m_width;
};

const QString ExitTitle = QStringLiteral("Вихід");

} // namespace

bool commandAllowed(CommandGate gate, const QString& right, bool supplier) {
    const bool admin = right == QLatin1String("admin");
    const bool productionManager = right == QLatin1String("production_manager");
    switch (gate) {
    case CommandGate::Anyone:
        return true;
    case CommandGate::SupplierAdmin:
        return supplier && admin;
    case CommandGate::SupplierAdminOrProductionManager:
        return supplier && (admin || productionManager);
    case CommandGate::Supplier:
        return supplier;
    case CommandGate::Dealer:
        return !supplier;
    }
    return false;
}

QList<QRect> tileRects(const QSize& area, int count, TileMode mode) {
    QList<QRect> rects;
    if (count <= 0)
        return rects;
    const int total = mode == TileMode::SideBySide ? area.width() : area.height();
    const int step = total / count;
    for (int i = 0; i < count; ++i) {
        const int start = i * step;
        const int length = i == count - 1 ? total - start : step;
        if (mode == TileMode::SideBySide)
            rects.append(QRect(start, 0, length, area.height()));
        else
            rects.append(QRect(0, start, area.width(), length));
    }
    return rects;
}

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orvenix"));
    setWindowIcon(QIcon(resources::windowIconPath()));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    setMdiArea(m_mdiArea);

    buildMenu();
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
    if (frmMain == this)
        frmMain = nullptr;
}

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
            auto* action = new QAction(QString::fromUtf8(item.caption), this);
            action->setObjectName(QString::fromLatin1(item.name));
            if (*item.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            target->addAction(action);
            this->*item.action = action;
            if (item.handler)
                connect(action, &QAction::triggered, this, item.handler);
        }
    }
}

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
        action->setIcon(style()->standardIcon(item.icon));
        auto* button = new QToolButton(ToolBar);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setDefaultAction(action);
        button->setFixedSize(39, 38);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        QAction* place = ToolBar->addWidget(button);
        this->*item.button = button;
        if (button == tbExportToExcel)
            m_exportToolAction = place;
    }
}

void TfrmMain::buildStatusBar() {
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(StatusBar);
    const int widths[] = {600, 150, 300, 50};
    for (size_t i = 0; i < StatusPanels.size(); ++i) {
        auto* panel = new StatusPanel(widths[i], StatusBar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // The last panel takes the rest of the bar.
        StatusBar->addWidget(panel, i + 1 == StatusPanels.size() ? 1 : 0);
        StatusPanels[i] = panel;
    }
}

void TfrmMain::FormCreate() {
    if (const QScreen* screen = QApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);

    applyGates();

    // Import/ is the program's scratch folder and starts empty on every run; Export/ holds the
    // user's workbooks and drawings and is kept.
    ShellDelete(QDir(win::appDir()).filePath(QStringLiteral("Import")));

    // TODO: on a dealer's installation the program-update window asks the supplier's server
    // for a waiting update (appNeedToUpdate) and shows itself when there is one.

    const std::pair<const char*, const char*> defaults[] = {
        {"calcBSSealAL", "1"},          {"calcBSSealMotor", "1"},   {"calcGuideSeal", "1"},
        {"calcGuideWithoutSlide", "1"}, {"calcBrevaskOption", "0"},
    };
    for (const auto& [name, value] : defaults) {
        if (ReadRegString(GeneralKey, QString::fromLatin1(name)).isEmpty())
            WriteRegString(GeneralKey, QString::fromLatin1(name), QString::fromLatin1(value));
    }
}

void TfrmMain::applyGates() {
    const QString right = GetUserRights(currentUser());
    const bool supplier = IsSupplierFirm();
    for (const Gate& entry : Gates) {
        const bool allowed = commandAllowed(entry.gate, right, supplier);
        QAction* action = this->*entry.action;
        action->setVisible(allowed);
        action->setEnabled(allowed);
    }
    // The export button follows its menu item.
    const bool exportAllowed = commandAllowed(CommandGate::Supplier, right, supplier);
    m_exportToolAction->setVisible(exportAllowed);
    m_exportToolAction->setEnabled(exportAllowed);
}

bool TfrmMain::allowedNow(CommandGate gate) {
    try {
        return commandAllowed(gate, GetUserRights(currentUser()), IsSupplierFirm());
    } catch (const std::exception& e) {
        std::cerr << "Checking the user's right failed: " << e.what() << '\n';
        win::showError(QString::fromUtf8(e.what()), this);
        return false;
    }
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmMain::FormShow() {
    QString firmName;
    try {
        TIBQuery& q = dm->q1;
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral("SELECT fName FROM firms"));
        q.Open();
        q.First();
        if (!q.Eof())
            firmName = q.FieldByName(QStringLiteral("fName")).AsString();
    } catch (const EDatabaseError& e) {
        std::cerr << "Reading the firm failed: " << e.what() << '\n';
        win::showError(e.message(), this);
    }
    StatusPanels[0]->setText(QStringLiteral("Для виклику довідки натисніть F1"));
    StatusPanels[1]->setText(QStringLiteral("Сьогодні: ") + win::formatDate(QDate::currentDate()));
    StatusPanels[2]->setText(QStringLiteral("Версія програми: ") + GetAppVersion());
    StatusPanels[3]->setText(QStringLiteral("Компанія: ") + firmName + QStringLiteral(", користувач: ") +
                             currentUser());
}

void TfrmMain::TimerTimer() {
    Timer->stop();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    const win::MsgButton answer =
        win::showMessage(ExitTitle, QStringLiteral("Ви дійсно бажаєте вийти з Orvenix?"),
                         win::mbYes | win::mbNo, win::MsgIcon::Information, this);
    if (answer != win::mbYes) {
        event->ignore();
        return;
    }
    // Each open child asks its own question (unsaved settings, orders); one that stays open
    // keeps the program running.
    const QList<QMdiSubWindow*> children = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        QPointer<QMdiSubWindow> child = *it;
        if (!child || child->isHidden())
            continue;
        if (!child->close()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

QMdiSubWindow* TfrmMain::showMdiChild(QWidget* child) {
    const QSize size = child->size(); // the window's own outer size
    QMdiSubWindow* frame = m_mdiArea->addSubWindow(child);
    frame->setWindowIcon(child->windowIcon());
    frame->resize(size);
    frame->show();
    return frame;
}

void TfrmMain::mmCloseClick() {
    close();
}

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

void TfrmMain::mmFirmClick() {
    if (RestoreMdiChild(QStringLiteral("frmFirm"), QStringLiteral("Відомості про фірму")))
        return;
    // TODO: create the firm card TfrmFirm (an MDI child) when the exchange windows arrive.
}

void TfrmMain::mmClientsClick() {
    if (RestoreMdiChild(QStringLiteral("frmClients"), QStringLiteral("Контрагенти")))
        return;
    // TODO: create the client list TfrmClients (an MDI child) when the catalogue arrives.
}

void TfrmMain::mmKitsClick() {
    if (!allowedNow(CommandGate::Supplier))
        return;
    if (RestoreMdiChild(QStringLiteral("frmKits"), QStringLiteral("Комплектуючі")))
        return;
    // TODO: create the component list TfrmKits (an MDI child) when the catalogue arrives.
}

void TfrmMain::mmProductsClick() {
    // The products window is not an MDI child and its caption differs, so it is never found.
    if (RestoreMdiChild(QStringLiteral("frmProducts"), QStringLiteral("Товари")))
        return;
    // TODO: create the products window TfrmProducts when the catalogue arrives.
}

void TfrmMain::mmSlatWindingsClick() {
    if (!allowedNow(CommandGate::SupplierAdminOrProductionManager))
        return;
    if (RestoreMdiChild(QStringLiteral("frmSlatWindings"),
                        QStringLiteral("Параметри намотки ролетних профілів")))
        return;
    // TODO: create the slat-winding editor TfrmSlatWindings when the production editors arrive.
}

void TfrmMain::mmSlatColorsClick() {
    if (!allowedNow(CommandGate::SupplierAdminOrProductionManager))
        return;
    if (RestoreMdiChild(QStringLiteral("frmSlatColors"), QStringLiteral("Кольори ролетних профілів")))
        return;
    // TODO: create the slat-colour editor TfrmSlatColors when the production editors arrive.
}

void TfrmMain::mmGdPanelColorsClick() {
    if (!allowedNow(CommandGate::SupplierAdminOrProductionManager))
        return;
    if (RestoreMdiChild(QStringLiteral("frmGdPanelColors"), QStringLiteral("Кольори панелей воріт")))
        return;
    // TODO: create the door-panel colour editor TfrmGdPanelColors when the production editors arrive.
}

void TfrmMain::mmNewOrderClick() {
    if (RestoreMdiChild(QStringLiteral("frmNewOrder"), QStringLiteral("Нове замовлення")))
        return;
    // TODO: create TfrmNewOrder in mode "new" into frmNewOrder when the order window arrives.
}

void TfrmMain::mmOrderListClick() {
    if (RestoreMdiChild(QStringLiteral("frmOrderList"), QStringLiteral("Журнал замовлень")))
        return;
    // TODO: create the order journal TfrmOrderList (an MDI child) when it arrives.
}

void TfrmMain::mmRollerShutterCalcClick() {
    quickCalculation(QStringLiteral("roller shutters"));
}

void TfrmMain::mmGdCalcClick() {
    quickCalculation(QStringLiteral("garage doors"));
}

void TfrmMain::quickCalculation(const QString& product) {
    // An open new-order window is only brought forward; no calculator opens.
    if (RestoreMdiChild(QStringLiteral("frmNewOrder"), QStringLiteral("Нове замовлення")))
        return;
    // TODO: create TfrmNewOrder in mode "new" into frmNewOrder, set its col and row to 1 and run
    // frmItemChoise->prepareChoice(product, "quickCalc") when the orders and calculators arrive.
    Q_UNUSED(product);
}

void TfrmMain::mmSyncClick() {
    // TODO: create TfrmServerSync on the supplier's installation, TfrmClientSync on a dealer's
    // (always a new window, no lookup) when the exchange windows arrive.
}

void TfrmMain::mmRegValidationClick() {
    if (!allowedNow(CommandGate::Supplier))
        return;
    if (RestoreMdiChild(QStringLiteral("frmFirmRegList"),
                        QStringLiteral("Список дилерів для реєстрації на Сервері")))
        return;
    // TODO: create TfrmFirmRegList into frmFirmRegList when the exchange windows arrive.
}

void TfrmMain::mmExportToExcelClick() {
    if (!allowedNow(CommandGate::Supplier))
        return;
    // TODO: show the long-lived frmExportToExcel modally when the batch export arrives.
}

void TfrmMain::mmInfoMessagesClick() {
    if (RestoreMdiChild(QStringLiteral("frmMessages"), QStringLiteral("Інформаційні повідомлення")))
        return;
    // TODO: create the message list TfrmMessages when the exchange windows arrive.
}

void TfrmMain::mmUpdateAppClick() {
    if (!allowedNow(CommandGate::Dealer))
        return;
    if (RestoreMdiChild(QStringLiteral("frmUpdateApp"), QStringLiteral("Оновлення програми")))
        return;
    // TODO: create TfrmUpdateApp into frmUpdateApp when the program update arrives.
}

void TfrmMain::mmRollbackClick() {
    if (!allowedNow(CommandGate::Dealer))
        return;
    if (RestoreMdiChild(QStringLiteral("frmRollback"), QStringLiteral("Відкотитися до попередньої версії")))
        return;
    // TODO: create TfrmRollback when the program rollback arrives.
}

void TfrmMain::mmUploadAppClick() {
    if (!allowedNow(CommandGate::SupplierAdmin))
        return;
    if (RestoreMdiChild(QStringLiteral("frmUploadAppUpdate"),
                        QStringLiteral("Завантажити оновлення програми на сервер")))
        return;
    // TODO: create TfrmUploadAppUpdate when the update upload arrives.
}

void TfrmMain::mmBackupDataClick() {
    if (!allowedNow(CommandGate::SupplierAdmin))
        return;
    if (RestoreMdiChild(QStringLiteral("frmBackupData"), QStringLiteral("Бекап бази даних")))
        return;
    // TODO: create TfrmBackupData when the database backup arrives.
}

void TfrmMain::tileChildren(TileMode mode) {
    // The topmost window takes the first place; minimised windows stay where they are.
    QList<QMdiSubWindow*> windows;
    const QList<QMdiSubWindow*> stacking = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        if (!(*it)->isHidden() && !(*it)->isMinimized())
            windows.append(*it);
    }
    const QList<QRect> places = tileRects(m_mdiArea->viewport()->size(), int(windows.size()), mode);
    for (int i = 0; i < windows.size(); ++i) {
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
}

void TfrmMain::mmParametersClick() {
    if (RestoreMdiChild(QStringLiteral("frmOptions"), QStringLiteral("Параметри")))
        return;
    try {
        frmOptions = new TfrmOptions;
    } catch (const std::exception& e) {
        std::cerr << "Opening the settings failed: " << e.what() << '\n';
        win::showError(QString::fromUtf8(e.what()), this);
        return;
    }
    showMdiChild(frmOptions);
}

void TfrmMain::mmHelpClick() {
    // A missing help file is the desktop's to report; the program carries on either way.
    win::shellOpen(QDir(win::appDir()).filePath(QStringLiteral("Help/help.chm")));
}

void TfrmMain::mmAboutClick() {
    if (frmAbout)
        frmAbout->exec();
}
