// Every window of the main window's commands, and every calculator in each mode it opens in,
// shows its captions whole on the demo database at the size it opens with; and the check that
// says so finds a cut text where there is one.
#include "app/Commands.h"
#include "app/Main.h"
#include "catalogue/Clients.h"
#include "orders/CalculatorRegistry.h"
#include "orders/ItemChoise.h"
#include "orders/NewOrder.h"
#include "orders/OrderWindows.h"
#include "shell/About.h"
#include "shell/auth.h"
#include "shell/helpers.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TextFit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void flushEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The program's commands, except that a modal dialog is shown without waiting for its answer.
std::vector<WindowCommand> commandsWithoutWaiting() {
    std::vector<WindowCommand> commands = windowCommands();
    for (WindowCommand& command : commands) {
        if (command.place != WindowPlace::Modal)
            continue;
        command.make = [make = command.make](TfrmMain& main) -> QWidget* {
            if (QWidget* window = make(main))
                window->show();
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
    // What is cut in every open window, each named by what opened it.
    QStringList cutInOpenWindows(const QString& openedBy) {
        flushEvents();
        QStringList cut;
        for (QWidget* window : openWindows()) {
            for (const QString& text : cutTextsOnEveryPage(window))
                cut << openedBy + u" → "_s + text;
        }
        return cut;
    }

    TestEnvironment env;
    std::unique_ptr<DataModuleFixture> data;
    std::unique_ptr<TfrmAbout> about;
    std::unique_ptr<TfrmMain> main;
};

TEST_F(WindowTextTest, EveryWindowOfTheCommandsShowsItsWholeText) {
    for (const FixtureRole role : {FixtureRole::Supplier, FixtureRole::Dealer}) {
        open(role);
        const QString installation = role == FixtureRole::Supplier ? u"supplier"_s : u"dealer"_s;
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
            cut << cutInOpenWindows(openedBy);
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
        const std::string installation = role == FixtureRole::Supplier ? "supplier " : "dealer ";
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
            for (const QString& text : cutTextsOnEveryPage(window))
                cut << QString::fromStdString(installation) + QString::fromUtf8(c.name) + u" → "_s + text;
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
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

} // namespace
