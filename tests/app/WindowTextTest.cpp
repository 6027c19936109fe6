// Every window of the main window's commands, every window those open, and every calculator in
// each mode it opens in, opens whole on the demo database on a 1600 × 1000 screen: at the size and
// place it opens with, alone and among other windows, its captions, lists and grids show whole and
// nothing of it lies beyond its window, its MDI frame, the MDI area or the screen; and the check
// that says so finds each kind of fault where there is one.
#include "app/Commands.h"
#include "app/Main.h"
#include "catalogue/window/Clients.h"
#include "catalogue/window/Kits.h"
#include "catalogue/window/NewKit.h"
#include "catalogue/window/Products.h"
#include "catalogue/window/StringGrid.h"
#include "catalogue/window/WindowHelpers.h"
#include "exchange/window/InfoMessages.h"
#include "orders/CalculatorRegistry.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderList.h"
#include "orders/window/OrderWindows.h"
#include "shell/helpers.h"
#include "shell/window/About.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TextFit.h"
#include "tests/support/WindowFit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void flushEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString installationOf(FixtureRole role) {
    return role == FixtureRole::Supplier ? u"supplier"_s : u"dealer"_s;
}

// The program's commands, except that a modal dialog is shown without waiting for its answer.
std::vector<WindowCommand> commandsWithoutWaiting() {
    std::vector<WindowCommand> commands = windowCommands();
    for (WindowCommand& command : commands) {
        if (command.place != WindowPlace::Modal)
            continue;
        command.make = [make = command.make](TfrmMain& main) -> QWidget* {
            if (QWidget* window = make(main)) {
                ownByMainWindow(window); // as the command does before it waits
                window->show();
            }
            return nullptr;
        };
    }
    return commands;
}

// The main window of an administrator of the installation, on the demo database.
class WindowTextTest : public ::testing::Test {
protected:
    void open(FixtureRole role) {
        closeEverything();
        main.reset();
        about.reset();
        data.reset();
        data = std::make_unique<DataModuleFixture>(role);
        setCurrentUser(u"admin"_s);
        installSubsystemHooks();
        about = std::make_unique<TfrmAbout>(nullptr, QDate::currentDate());
        frmAbout = about.get();
        main = std::make_unique<TfrmMain>(commandsWithoutWaiting());
        frmMain = main.get();
        main->show();
        flushEvents();
    }
    void TearDown() override {
        closeEverything();
        main.reset();
        frmMain = nullptr;
        frmAbout = nullptr;
        about.reset();
        data.reset();
        setCurrentUser(QString());
    }

    // The windows open now: the children of the main window's area and the windows of their own.
    QList<QWidget*> openWindows() const {
        QList<QWidget*> windows;
        if (mdiArea()) {
            for (QMdiSubWindow* frame : mdiArea()->subWindowList()) {
                if (frame->widget() && frame->isVisible())
                    windows << frame->widget();
            }
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != main.get() && window->isVisible() && !qobject_cast<QMenu*>(window) &&
                window->objectName() != u"qt_scrollarea_viewport"_s)
                windows << window;
        }
        return windows;
    }
    // Frees every window but the main window, without their closing questions.
    void closeEverything() {
        QList<QPointer<QWidget>> windows;
        if (mdiArea()) {
            for (QMdiSubWindow* frame : mdiArea()->subWindowList())
                windows << frame;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != main.get() && window != about.get() && window != itemChoiceDialog() &&
                window->isVisible() && !qobject_cast<QMenu*>(window))
                windows << window;
        }
        for (const QPointer<QWidget>& window : windows)
            delete window.data(); // one may have taken others with it
        if (about)
            about->hide();
        itemChoiceDialog()->hide();
        flushEvents();
    }
    // What is wrong with every open window but those of `before`, each named by what opened it.
    QStringList faultsInNewWindows(const QString& openedBy, const QList<QWidget*>& before = {}) {
        flushEvents();
        QStringList faults;
        for (QWidget* window : openWindows()) {
            if (before.contains(window))
                continue;
            for (const QString& fault : windowFaultsOnEveryPage(window))
                faults << openedBy + u" → "_s + fault;
        }
        return faults;
    }
    // Runs `open`, which shows a dialog modally and waits for it: what is wrong with the dialog is
    // taken while it is shown, then it is closed as the user closes it.
    QStringList faultsInModal(const QString& openedBy, const std::function<void()>& open) {
        QStringList faults;
        bool shown = false;
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr)
                return;
            look.stop();
            shown = true;
            QCoreApplication::processEvents();
            for (const QString& fault : windowFaultsOnEveryPage(dialog))
                faults << openedBy + u" → "_s + fault;
            dialog->close();
        });
        look.start();
        open();
        look.stop();
        if (!shown)
            faults << openedBy + u" showed no dialog"_s;
        return faults;
    }
    // The open window of that class opened last.
    template <typename Window> Window* openWindow() const {
        Window* found = nullptr;
        for (QWidget* window : openWindows()) {
            if (auto* each = qobject_cast<Window*>(window))
                found = each;
        }
        return found;
    }

    TestEnvironment env;
    std::unique_ptr<DataModuleFixture> data;
    std::unique_ptr<TfrmAbout> about;
    std::unique_ptr<TfrmMain> main;
};

TEST_F(WindowTextTest, EveryWindowOfTheCommandsShowsItsWholeText) {
    for (const FixtureRole role : {FixtureRole::Supplier, FixtureRole::Dealer}) {
        open(role);
        // A request confirmed once stays listed with the longer of the two states.
        if (role == FixtureRole::Supplier)
            data->database().exec(u"UPDATE firmreg SET frState = 1 WHERE frID = 2"_s);
        const QString installation = installationOf(role);
        int opened = 0;
        QStringList cut;
        for (const WindowCommand& command : windowCommands()) {
            QAction* action = main.get()->*command.action;
            if (!action->isVisible())
                continue;
            closeEverything();
            action->trigger();
            const QString openedBy = installation + u" "_s + action->objectName();
            const QList<QWidget*> windows = openWindows();
            EXPECT_FALSE(windows.isEmpty()) << openedBy.toStdString() << " opened no window";
            opened += int(windows.size());
            cut << faultsInNewWindows(openedBy);
        }
        EXPECT_GE(opened, 15) << installation.toStdString();
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }
}

struct CalculatorCase {
    const char* name;
    orders::ProductKind kind;
    const char* mode;
    int order; // the demo order whose first item is reopened; 0 for a new item
};

TEST_F(WindowTextTest, EveryCalculatorShowsItsWholeTextInEachMode) {
    // The demo orders: 1 holds roller shutters, 2 a Brevask garage door. Only the roller and door
    // calculators reopen an item; the blinds' calculator opens for new items.
    const CalculatorCase cases[] = {
        {"roller shutters, new", orders::ProductKind::RollerShutters, "new", 0},
        {"roller shutters, edit", orders::ProductKind::RollerShutters, "edit", 1},
        {"roller shutters, view", orders::ProductKind::RollerShutters, "view", 1},
        {"roller shutters, copy", orders::ProductKind::RollerShutters, "copy", 1},
        {"garage door, new", orders::ProductKind::GarageDoors, "new", 0},
        {"garage door, edit", orders::ProductKind::GarageDoors, "edit", 2},
        {"garage door, view", orders::ProductKind::GarageDoors, "view", 2},
        {"garage door, copy", orders::ProductKind::GarageDoors, "copy", 2},
        {"blinds, new", orders::ProductKind::Blinds, "new", 0},
    };
    QStringList cut;
    for (const FixtureRole role : {FixtureRole::Supplier, FixtureRole::Dealer}) {
        open(role);
        const std::string installation = installationOf(role).toStdString() + " ";
        for (const CalculatorCase& c : cases) {
            closeEverything();
            const orders::CalculatorKind* calculator = orders::registeredCalculator(c.kind);
            ASSERT_NE(calculator, nullptr) << installation << c.name;
            const QString mode = QString::fromLatin1(c.mode);
            QPointer<TfrmNewOrder> order = createNewOrderWindow(c.order == 0 ? u"new"_s : u"edit"_s, c.order);
            ASSERT_TRUE(order) << installation << c.name;
            if (c.order == 0) {
                TfrmItemChoise* choice = itemChoiceDialog();
                choice->setTargetOrder(order);
                QRadioButton* button = c.kind == orders::ProductKind::RollerShutters ? choice->rbRoll
                                       : c.kind == orders::ProductKind::GarageDoors  ? choice->rbGd
                                                                                     : choice->rbBlinds;
                button->setChecked(true);
                choice->bbOkClick();
                choice->rbRoll->setChecked(true);
            } else {
                order->setSelectedCell(1, 1);
                if (mode == u"edit")
                    order->paEditItemClick();
                else if (mode == u"view")
                    order->paViewItemClick();
                else
                    order->paCopyItemClick();
            }
            flushEvents();
            QWidget* window = nullptr;
            for (QMdiSubWindow* frame : mdiArea()->subWindowList()) {
                if (frame->widget() && frame->widget()->objectName() == calculator->formName)
                    window = frame->widget();
            }
            ASSERT_NE(window, nullptr) << installation << c.name << ": no calculator opened";
            for (const QString& text : windowFaultsOnEveryPage(window))
                cut << QString::fromStdString(installation) + QString::fromUtf8(c.name) + u" → "_s + text;
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

// Windows open where the user can see them whatever is open already: every command run with the
// windows of the commands before it still open (but synchronisation, which closes them all), and
// every MDI child brought back by its command's lookup.
TEST_F(WindowTextTest, EveryWindowOfTheCommandsOpensWholeBesideTheOthers) {
    for (const FixtureRole role : {FixtureRole::Supplier, FixtureRole::Dealer}) {
        open(role);
        const QString installation = installationOf(role) + u" "_s;
        QStringList faults;
        for (const WindowCommand& command : windowCommands()) {
            QAction* action = main.get()->*command.action;
            if (!action->isVisible() || action == main->mmSync)
                continue;
            const QList<QWidget*> before = openWindows();
            action->trigger();
            faults << faultsInNewWindows(installation + u"among others "_s + action->objectName(), before);
        }
        // Each command again: the open-child lookup brings its window back to the top-left corner
        // at the lookup's size, and the window's content fits that too.
        for (const WindowCommand& command : windowCommands()) {
            QAction* action = main.get()->*command.action;
            if (!action->isVisible() || command.place != WindowPlace::MdiChild ||
                !RestoreMdiChild(command.formName, command.caption))
                continue;
            flushEvents();
            QWidget* restored = mdiArea()->activeSubWindow()->widget();
            for (const QString& fault : windowFaultsOnEveryPage(restored))
                faults << installation + u"restored "_s + action->objectName() + u" → "_s + fault;
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

// Each arrangement command over the lists and the firm card leaves every window whole inside the
// MDI area, a window of fixed size at its size, and tiles side by side (or one above the other)
// with no window over another.
TEST_F(WindowTextTest, EveryArrangementLeavesEveryWindowWholeInsideTheArea) {
    open(FixtureRole::Supplier);
    main->resize(1600, 1000); // a screen where the four fit without overlap, as on a desktop
    flushEvents();
    for (QAction* command : {main->mmOrderList, main->mmKits, main->mmClients, main->mmFirm})
        command->trigger();
    flushEvents();
    const QList<QMdiSubWindow*> frames = mdiArea()->subWindowList();
    ASSERT_EQ(frames.size(), 4);
    std::map<QMdiSubWindow*, QSize> fixedSizes;
    for (QMdiSubWindow* frame : frames) {
        if (frame->minimumSize() == frame->maximumSize())
            fixedSizes[frame] = frame->size();
    }
    QStringList faults;
    for (QAction* arrange : {main->mmTileVertical, main->mmTileHorizontal, main->mmTileCascade}) {
        arrange->trigger();
        flushEvents();
        const QString by = arrange->objectName() + u" → "_s;
        for (QMdiSubWindow* frame : frames) {
            for (const QString& fault : windowFaults(frame->widget()))
                faults << by + fault;
            if (fixedSizes.count(frame) && frame->size() != fixedSizes[frame])
                faults << by + frame->widget()->objectName() + u" lost its fixed size"_s;
        }
        if (arrange == main->mmTileCascade)
            continue;
        for (QMdiSubWindow* frame : frames) {
            for (QMdiSubWindow* other : frames) {
                if (frame != other && frame->geometry().intersects(other->geometry()))
                    faults << by + frame->widget()->objectName() + u" overlaps "_s +
                                  other->widget()->objectName();
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The windows that windows open: every order of the journal reopened beside it and the orders
// before it, with the client picker, the client's discounts, the item choice and the costing
// sheets of its items; the state change; the cards of the catalogue lists.
TEST_F(WindowTextTest, EveryWindowOpenedFromAnotherWindowOpensWhole) {
    for (const FixtureRole role : {FixtureRole::Supplier, FixtureRole::Dealer}) {
        open(role);
        const QString installation = installationOf(role) + u" "_s;
        QStringList faults;

        TfrmOrderList* journal = createOrderList();
        ASSERT_NE(journal, nullptr);
        flushEvents();
        const QAbstractItemModel* orders = journal->sgOrderList->model();
        journal->sgOrderList->setCurrentIndex(orders->index(0, 0));
        faults << faultsInModal(installation + u"journal paChangeState"_s,
                                [journal] { journal->paChangeStateClick(); });
        for (int row = 0; row < orders->rowCount() && !orders->index(row, 0).data().toString().isEmpty();
             ++row) {
            journal->sgOrderList->setCurrentIndex(orders->index(row, 0));
            const QString by = installation + u"order "_s + orders->index(row, 0).data().toString();
            QList<QWidget*> before = openWindows();
            journal->paEditClick();
            faults << faultsInNewWindows(by, before);
            TfrmNewOrder* order = openWindow<TfrmNewOrder>();
            ASSERT_NE(order, nullptr) << by.toStdString();
            for (int item = 1; item < order->nextNum(); ++item) {
                order->setSelectedCell(item, 1);
                order->prepareOrderMenu();
                const QString itemBy = by + u" item "_s + QString::number(item);
                if (order->paCalculation->isEnabled())
                    faults << faultsInModal(itemBy + u" paCalculation"_s,
                                            [order] { order->paCalculationClick(); });
                if (order->paProduction->isEnabled())
                    faults << faultsInModal(itemBy + u" paProduction"_s,
                                            [order] { order->paProductionClick(); });
            }
            faults << faultsInModal(by + u" paNewItem"_s, [order] { order->openItemChoice(); });
            for (const auto& [name, command] :
                 {std::pair<const char*, void (TfrmNewOrder::*)()>{"btnClient",
                                                                   &TfrmNewOrder::btnClientClick},
                  {"btnClientDiscounts", &TfrmNewOrder::btnClientDiscountsClick}}) {
                before = openWindows();
                (order->*command)();
                faults << faultsInNewWindows(by + u" "_s + QString::fromLatin1(name), before);
            }
            // Each order stays open as the next one opens beside it, as a user leaves them.
        }
        closeEverything();

        TfrmClients* clients = createClientList();
        ASSERT_NE(clients, nullptr);
        flushEvents();
        const std::pair<const char*, void (TfrmClients::*)()> clientCommands[] = {
            {"paNew", &TfrmClients::paNewClick}, {"paNewGroup", &TfrmClients::paNewGroupClick}};
        for (const auto& [name, command] : clientCommands) {
            const QList<QWidget*> before = openWindows();
            (clients->*command)();
            faults << faultsInNewWindows(installation + u"clients "_s + QString::fromLatin1(name), before);
        }
        for (int row = 0; row < clients->sgClients->rowCount(); ++row) {
            // The first client that is no group.
            if (clients->sgClients->item(row, 0) &&
                clients->sgClients->item(row, 0)->data(Qt::UserRole) == u"0"_s) {
                clients->sgClients->setCurrentCell(row, 2);
                const QList<QWidget*> before = openWindows();
                clients->paEditClick();
                faults << faultsInNewWindows(installation + u"clients paEdit"_s, before);
                break;
            }
        }
        closeEverything();

        if (role == FixtureRole::Supplier) {
            auto* kits = qobject_cast<TfrmKits*>(createKitsWindow());
            ASSERT_NE(kits, nullptr);
            ShowMdiChild(kits);
            flushEvents();
            QList<QWidget*> before = openWindows();
            kits->pmNewClick();
            faults << faultsInNewWindows(installation + u"kits pmNew"_s, before);
            for (int row = 1; row < kits->sgKits->RowCount(); ++row) {
                if (kits->sgKits->cell(0, row) != u"1" && !kits->sgKits->cell(1, row).isEmpty()) {
                    kits->sgKits->setCurrentCell(2, row);
                    before = openWindows();
                    kits->pmEditClick();
                    faults << faultsInNewWindows(installation + u"kits pmEdit"_s, before);
                    break;
                }
            }
            if (TfrmNewKit* card = openWindow<TfrmNewKit>()) {
                card->sgWaste->setCurrentCell(1, 1);
                before = openWindows();
                card->sgWasteDblClick();
                faults << faultsInNewWindows(installation + u"kit card sgWaste"_s, before);
            }
            closeEverything();
        }

        auto* products = qobject_cast<TfrmProducts*>(createProductsWindow());
        ASSERT_NE(products, nullptr);
        ShowOwnedWindow(products);
        products->sgProducts->setCurrentCell(1, 1);
        QList<QWidget*> before = openWindows();
        products->paERClick();
        faults << faultsInNewWindows(installation + u"products paER"_s, before);
        closeEverything();

        auto* messages = qobject_cast<TfrmMessages*>(createMessagesWindow());
        ASSERT_NE(messages, nullptr);
        ShowOwnedWindow(messages);
        before = openWindows();
        messages->paNewClick();
        faults << faultsInNewWindows(installation + u"messages paNew"_s, before);
        closeEverything();

        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
}

// The check itself: captions that fit pass; each kind of widget too small for its text, and the
// client list with every column as narrow as a resize before the layout left it, are named.
TEST_F(WindowTextTest, TheCheckNamesEachTextThatIsCut) {
    {
        QWidget window;
        window.setObjectName(u"frmSample"_s);
        window.resize(600, 400);
        const auto place = [&window](QWidget* widget, const char* name, const QRect& rect) {
            widget->setParent(&window);
            widget->setObjectName(QString::fromLatin1(name));
            widget->setGeometry(rect);
            return widget;
        };
        const QString longText = u"Кількість додаткових пультів"_s;
        place(new QLabel(u"Ширина"_s), "lblFits", QRect(10, 10, 200, 20));
        place(new QLabel(longText), "lblNarrow", QRect(10, 40, 60, 20));
        place(new QLabel(u"Кількість…"_s), "lblElided", QRect(10, 70, 200, 20));
        place(new QCheckBox(longText), "cbxNarrow", QRect(10, 100, 60, 20));
        place(new QPushButton(longText), "btnNarrow", QRect(10, 130, 60, 24));
        place(new QGroupBox(longText), "gbNarrow", QRect(10, 160, 60, 40));
        place(new QLabel(u"Тип решітки"_s), "lblCovered", QRect(300, 10, 150, 20));
        place(new QPushButton(u"OK"_s), "btnAbove", QRect(320, 10, 60, 20));
        place(new QLabel(u"Тип вікна"_s), "lblBeyond", QRect(560, 200, 150, 20));
        auto* tabs = static_cast<QTabWidget*>(place(new QTabWidget, "pcSample", QRect(200, 60, 120, 100)));
        tabs->setElideMode(Qt::ElideRight);
        tabs->setUsesScrollButtons(false);
        tabs->addTab(new QWidget, u"Основна"_s);
        auto* page = new QWidget;
        tabs->addTab(page, longText);
        (new QLabel(longText, page))->setObjectName(u"lblOnSecondPage"_s);
        page->findChild<QLabel*>()->setGeometry(0, 0, 40, 20);
        auto* grid =
            static_cast<QTableWidget*>(place(new QTableWidget(1, 2), "sgSample", QRect(330, 60, 260, 100)));
        grid->setHorizontalHeaderLabels({u"Код"_s, longText});
        grid->setColumnWidth(0, 60);
        grid->setColumnWidth(1, 40);
        window.show();
        flushEvents();

        const QStringList cut = cutTextsOnEveryPage(&window);

        const char* expected[] = {
            "lblNarrow",         "lblElided",      "cbxNarrow", "btnNarrow",
            "gbNarrow",          "lblCovered",     "lblBeyond", "pcSample/QTabBar tab 1",
            "sgSample column 1", "lblOnSecondPage"};
        for (const char* name : expected) {
            const QString prefix = u"frmSample: "_s + QString::fromLatin1(name) + u" «"_s;
            EXPECT_TRUE(
                std::any_of(cut.begin(), cut.end(), [&](const QString& e) { return e.startsWith(prefix); }))
                << name << " not named in:\n"
                << cut.join(u'\n').toStdString();
        }
        for (const char* fits : {"lblFits", "sgSample column 0", "btnAbove"})
            EXPECT_FALSE(std::any_of(cut.begin(), cut.end(),
                                     [&](const QString& e) {
                                         return e.startsWith(u"frmSample: "_s + QString::fromLatin1(fits) +
                                                             u" «"_s);
                                     }))
                << fits << " fits:\n"
                << cut.join(u'\n').toStdString();
    }

    // The client list, first as it opens, then with the widths it had when they were taken from a
    // grid not laid out yet.
    open(FixtureRole::Supplier);
    main->mmClients->trigger();
    flushEvents();
    ASSERT_EQ(mdiArea()->subWindowList().size(), 1);
    auto* clients = qobject_cast<TfrmClients*>(mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(clients, nullptr);
    EXPECT_TRUE(cutTexts(clients).isEmpty()) << cutTexts(clients).join(u'\n').toStdString();
    for (int column = 0; column < 7; ++column)
        clients->sgClients->setColumnWidth(column, 22);
    const QStringList narrow = cutTexts(clients);
    for (const char* header : {"Код", "Найменування", "Телефон", "Мобільний телефон", "Адреса", "Примітки"}) {
        const QString text = u"«"_s + QString::fromUtf8(header) + u"»"_s;
        EXPECT_TRUE(std::any_of(narrow.begin(), narrow.end(), [&](const QString& e) {
            return e.startsWith(u"frmClients: sgClients column"_s) && e.contains(text);
        })) << header;
    }
}

// Paints a cell's text from its left edge on, unclipped, as a hand-made grid might.
class UnclippedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->drawText(option.rect.topLeft() + QPoint(3, option.fontMetrics.ascent()),
                          index.data().toString());
    }
};

bool named(const QStringList& found, const QString& window, const char* widget) {
    const QString prefix = window + u": "_s + QString::fromLatin1(widget) + u" "_s;
    return std::any_of(found.begin(), found.end(), [&](const QString& e) { return e.startsWith(prefix); });
}

// The check of widgets, places, lists and grids: each kind of fault is named with its window and
// widget, and what is whole passes.
TEST_F(WindowTextTest, TheCheckNamesEachWidgetPlaceListAndCellThatIsCut) {
    open(FixtureRole::Supplier);
    const QString longText = u"передача з петлею 90 градусів"_s;

    QWidget window;
    window.setObjectName(u"frmSample"_s);
    window.setGeometry(100, 100, 600, 400);
    const auto place = [&window](QWidget* widget, const char* name, const QRect& rect) {
        widget->setParent(&window);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(rect);
        return widget;
    };
    place(new QPushButton(u"OK"_s), "btnInside", QRect(10, 360, 80, 30));
    place(new QPushButton(u"Закрити"_s), "btnBeyond", QRect(540, 380, 100, 30));
    auto* narrowList = static_cast<QComboBox*>(place(new QComboBox, "cbNarrow", QRect(10, 10, 90, 24)));
    narrowList->addItems({u"так"_s, longText});
    auto* hoverList = static_cast<QComboBox*>(place(new QComboBox, "cbHover", QRect(10, 40, 90, 24)));
    hoverList->addItems({u"так"_s, longText});
    showTextOnHover(hoverList);
    auto* wideList = static_cast<QComboBox*>(place(new QComboBox, "cbWide", QRect(10, 70, 300, 24)));
    wideList->addItems({u"так"_s, longText});
    const int captionWidth = window.fontMetrics().horizontalAdvance(u"Тип решітки"_s);
    place(new QLabel(u"Тип решітки"_s), "lblCrowded", QRect(330, 10, captionWidth + 2, 20));
    place(new QComboBox, "cbCrowding", QRect(330 + captionWidth + 2, 8, 100, 24));
    place(new QLabel(u"Тип вікна"_s), "lblSpaced", QRect(330, 40, captionWidth + 2, 20));
    place(new QComboBox, "cbSpaced", QRect(330 + captionWidth + 12, 38, 100, 24));

    auto* grid =
        static_cast<QTableWidget*>(place(new QTableWidget(2, 3), "sgSample", QRect(10, 110, 580, 120)));
    grid->setHorizontalHeaderLabels({u"Код"_s, u"Найменування"_s, u"Сума"_s});
    grid->horizontalHeader()->setHighlightSections(true);
    grid->setItem(0, 0, new QTableWidgetItem(u"31000"_s));
    grid->setItem(0, 1, new QTableWidgetItem(longText));
    auto* readable = new QTableWidgetItem(longText);
    readable->setToolTip(longText);
    grid->setItem(1, 1, readable);
    grid->setItemDelegateForColumn(0, new UnclippedCells(grid));
    grid->setColumnWidth(0, window.fontMetrics().horizontalAdvance(u"31000"_s) - 4);
    grid->setColumnWidth(1, 120);
    // Room for the header's plain text, not for the bold one of a selected column.
    const int headerMargins =
        2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
    grid->setColumnWidth(2, grid->horizontalHeader()->fontMetrics().horizontalAdvance(u"Сума"_s) +
                                headerMargins);
    auto* wideGrid =
        static_cast<QTableWidget*>(place(new QTableWidget(1, 2), "sgBeyond", QRect(10, 240, 300, 100)));
    wideGrid->setHorizontalHeaderLabels({u"Код"_s, u"Колір"_s});
    wideGrid->horizontalHeader()->setHighlightSections(false);
    wideGrid->setColumnWidth(0, 200);
    wideGrid->setColumnWidth(1, 200);
    auto* list = static_cast<QTreeWidget*>(place(new QTreeWidget, "lstNarrow", QRect(400, 240, 80, 60)));
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->addTopLevelItems({new QTreeWidgetItem({u"так"_s}), new QTreeWidgetItem({longText})});
    window.setParent(main.get(), Qt::Dialog);
    window.show();
    flushEvents();

    // A fixed window in an MDI frame that does not fit round it, and a frame beyond the area.
    auto* card = new QWidget;
    card->setObjectName(u"frmCard"_s);
    card->setFixedSize(300, 200);
    QMdiSubWindow* frame = mdiArea()->addSubWindow(card);
    frame->resize(300, 200);
    frame->show();
    auto* moved = new QWidget;
    moved->setObjectName(u"frmMoved"_s);
    moved->resize(300, 200);
    QMdiSubWindow* movedFrame = mdiArea()->addSubWindow(moved);
    movedFrame->show();
    movedFrame->move(mdiArea()->viewport()->width() - 100, 0);
    // A window of its own partly off the screen, and one on it.
    // Windows of their own: owned and off the screen, owned and on it, on it without an owner, a
    // plain window of the main window (which the desktop lets go behind it), and one too narrow for
    // its title beside its close button.
    QWidget offScreen(main.get(), Qt::Dialog);
    offScreen.setObjectName(u"frmOffScreen"_s);
    offScreen.setGeometry(1450, 850, 300, 200);
    offScreen.show();
    QWidget onScreen(main.get(), Qt::Dialog);
    onScreen.setObjectName(u"frmOnScreen"_s);
    onScreen.setWindowTitle(u"Стан"_s);
    onScreen.setGeometry(400, 300, 300, 200);
    onScreen.show();
    QWidget unowned;
    unowned.setObjectName(u"frmUnowned"_s);
    unowned.setGeometry(400, 300, 300, 200);
    unowned.show();
    QWidget plain(main.get(), Qt::Window);
    plain.setObjectName(u"frmPlain"_s);
    plain.setGeometry(400, 300, 300, 200);
    plain.show();
    QDialog narrowTitle(main.get(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    narrowTitle.setObjectName(u"frmNarrowTitle"_s);
    narrowTitle.setWindowTitle(u"Зміна статусу замовлення"_s);
    narrowTitle.setGeometry(400, 300, 120, 200);
    narrowTitle.show();
    flushEvents();

    const QStringList found = windowFaultsOnEveryPage(&window) + windowFaults(card) + windowFaults(moved) +
                              windowFaults(&offScreen) + windowFaults(&onScreen) + windowFaults(&unowned) +
                              windowFaults(&plain) + windowFaults(&narrowTitle);
    const struct {
        const char* window;
        const char* widget;
        bool faulty;
    } cases[] = {
        {"frmSample", "btnBeyond", true},
        {"frmSample", "btnInside", false},
        {"frmSample", "cbNarrow", true},
        {"frmSample", "cbHover", false},
        {"frmSample", "cbWide", false},
        {"frmSample", "lblCrowded", true},
        {"frmSample", "lblSpaced", false},
        {"frmSample", "sgSample row 1 column 0", true},
        {"frmSample", "sgSample row 1 column 1", true},
        {"frmSample", "sgSample row 2 column 1", false},
        {"frmSample", "sgSample column 2", true},
        {"frmSample", "sgBeyond column 1", true},
        {"frmSample", "sgBeyond column 0", false},
        {"frmCard", "frmCard", true},
        {"frmMoved", "frmMoved", true},
        {"frmOffScreen", "frmOffScreen", true},
        {"frmOnScreen", "frmOnScreen", false},
        {"frmOnScreen", "title", false},
        {"frmUnowned", "frmUnowned", true},
        {"frmPlain", "frmPlain", true},
        {"frmNarrowTitle", "title", true},
        {"frmSample", "lstNarrow row 2 column 0", true},
        {"frmSample", "lstNarrow row 1 column 0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(named(found, QString::fromLatin1(c.window), c.widget), c.faulty)
            << c.window << " " << c.widget << " in:\n"
            << found.join(u'\n').toStdString();
    delete frame;
    delete movedFrame;
}

} // namespace
