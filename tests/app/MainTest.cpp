// The main window: gating by right and role, the open-window lookup, the closing question,
// the status bar, the start-up clean-up and defaults, tiling and the clipboard commands.
#include "app/Main.h"
#include "app/Commands.h"
#include "catalogue/window/NewExchangeRate.h"
#include "catalogue/window/Products.h"

#include "exchange/window/ClientSync.h"
#include "exchange/window/ServerSync.h"
#include "orders/window/ExportToExcel.h"
#include "platform/db/IBDatabase.h"
#include "platform/net/FtpThread.h"
#include "platform/win/Formats.h"
#include "platform/win/Registry.h"
#include "shell/helpers.h"
#include "shell/window/Options.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/QueryValues.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QStatusBar>
#include <QStyle>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace Qt::StringLiterals;

// A failed expectation on places shows them as rectangles.
void PrintTo(const QRect& rect, std::ostream* os) {
    *os << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
}

namespace {

// With no event loop running, processEvents() leaves deferred deletions queued, so they are sent
// by name first; the second call then handles whatever the destructors posted. A check for a
// closed window's disappearance needs this call before it.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The program's command rows with factories that count what they make: an MDI child or an owned
// window carrying the row's caption; nothing for a modal dialog (a test cannot answer exec()).
std::vector<WindowCommand> countingCommands(int& made) {
    // The rows start as the program's own, so actions, captions, places and form names are the
    // real ones and the factory alone is replaced. `made` is captured by reference and has to
    // outlive the main window that holds these commands; caption and place are copied into the
    // factory.
    std::vector<WindowCommand> commands = windowCommands();
    for (WindowCommand& command : commands) {
        const QString caption = command.caption;
        command.make = [&made, caption, place = command.place](TfrmMain&) -> QWidget* {
            // Counted before the place is looked at, so a modal row raises the count although it
            // returns no window.
            ++made;
            if (place == WindowPlace::Modal)
                return nullptr;
            auto* window = new QWidget;
            // Closing the window also deletes it, by a deferred delete that flushDeletes() carries
            // out. The caption set next is what lets a second run of the same row find this
            // window.
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->setWindowTitle(caption);
            return window;
        };
    }
    return commands;
}

// The role chooses the installation's data and the user chooses the right; `name` serves the
// failure messages.
struct UserCase {
    const char* name;
    FixtureRole role;
    const char* user;
};

// The order counts: tests that need a user with full rights take Users[0] and Users[2], the
// administrators of the two roles. The trainee adds a supplier's user whose menus are cut down.
const UserCase Users[] = {
    {"supplier admin", FixtureRole::Supplier, "admin"},
    {"supplier trainee", FixtureRole::Supplier, "trainee"},
    {"dealer admin", FixtureRole::Dealer, "admin"},
};

// A main window on a fresh database and settings scope, for the named user.
class MainWindowTest : public ::testing::Test {
protected:
    // May be called again within one test to start over. The old window goes first, its deferred
    // deletes run while its data module still exists, and the user is set before the new window is
    // built because the constructor reads right and role.
    void open(FixtureRole role, const QString& user, std::vector<WindowCommand> commands = windowCommands()) {
        main.reset();
        flushDeletes();
        // Assigning the new fixture without this reset would build it before the old one is
        // destroyed, and the old one would then clear the dm the new one had just set.
        data.reset(); // one data module at a time: each sets and clears dm
        data = std::make_unique<DataModuleFixture>(role);
        setCurrentUser(user);
        main = std::make_unique<TfrmMain>(std::move(commands));
        // A plain pointer for code that reaches the main window through the global; `main` stays
        // the owner.
        frmMain = main.get();
    }
    void TearDown() override {
        // The same order as in open(): window, pending deletes, data module. The empty user keeps
        // a name from carrying over into the next test.
        main.reset();
        flushDeletes();
        data.reset();
        setCurrentUser(QString());
    }
    // A supplier's administrator with the settings window open from the menu.
    void openWithSettings() {
        open(FixtureRole::Supplier, QStringLiteral("admin"));
        main->show();
        // The menu command is used rather than a constructor, so the settings window ends up in
        // the MDI area and in frmOptions as it does for a user.
        main->mmParameters->trigger();
    }
    QMdiArea* area() const { return mdiArea(); }
    // An open child with that caption away from the corner, minimised if asked.
    QMdiSubWindow* addChild(const QString& caption, bool minimised) {
        // The caption goes on the inner widget and the sub-window takes its title from there,
        // which makes the child visible to a lookup by caption.
        auto* inner = new QWidget;
        inner->setWindowTitle(caption);
        QMdiSubWindow* child = area()->addSubWindow(inner);
        // Placed before it is minimised, so that a restore has a normal place to return to and a
        // move to the corner by the lookup can be told from it.
        child->setGeometry(OffCorner);
        child->show();
        if (minimised)
            child->showMinimized();
        return child;
    }
    // The lookup puts a child at (0, 0). A child still at (120, 80) has therefore not been brought
    // forward by it.
    static constexpr QRect OffCorner{120, 80, 300, 200};
    // The windows the main window owns besides its own parts (menus, tool bar, ...).
    QList<QWidget*> ownedWindows() const {
        // Only direct children are looked at, which leaves out the MDI children lying deeper under
        // the area. Menus are windows to Qt as well and have to be filtered out by type.
        QList<QWidget*> windows;
        for (QWidget* child : main->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() && qobject_cast<QMenu*>(child) == nullptr)
                windows.append(child);
        }
        return windows;
    }
    // Opens the main window for `user` with factories counting into `made`, and runs `body` on each
    // row that `take` accepts, with the row's name for the failure messages.
    template <class Take, class Body> void forEachRow(const UserCase& user, int& made, Take take, Body body) {
        // Every call builds a new main window, so `made` must live in the caller for as long as
        // that window does.
        open(user.role, QString::fromLatin1(user.user), countingCommands(made));
        main->show();
        // A second copy of the table is walked, since the first was moved into the window. A row's
        // action is a pointer to a member of TfrmMain and is resolved against the window now open,
        // so both copies lead to the same QAction.
        for (const WindowCommand& command : windowCommands()) {
            QAction* action = main.get()->*command.action;
            // `take` is asked when the row's turn comes, not beforehand, so it sees the action as
            // earlier rows have left it.
            if (take(*action, command))
                body(action, command, std::string(user.name) + ": " + action->objectName().toStdString());
        }
    }
    void pressShortcut(QAction* action) {
        if (action->shortcut().isEmpty())
            return;
        // Qt matches a shortcut against the active window, so the key press would go unanswered
        // without this. The first key combination of the shortcut is the one pressed.
        QApplication::setActiveWindow(main.get());
        QTest::keyClick(main.get(), action->shortcut()[0].key(), action->shortcut()[0].keyboardModifiers());
    }

    // Members are destroyed from the bottom up: the window before the data module it reads, and
    // both before the environment.
    TestEnvironment env;
    std::unique_ptr<DataModuleFixture> data;
    std::unique_ptr<TfrmMain> main;
};

// The four flags stand for groups of commands that share a gate; true means both visible and
// enabled.
struct GateCase {
    const char* name;
    FixtureRole role;
    const char* user;
    bool uploadAndBackup;
    bool editors;
    bool supplierCommands;
    bool dealerCommands;
};

TEST_F(MainWindowTest, GatesCommandsByRightAndRole) {
    // The first three rows take rights away one step at a time: the manager loses upload and
    // backup, the trainee loses the editors too, and the supplier's commands stay for all three.
    // The two dealer rows are alike, so being an administrator opens nothing further there.
    const GateCase cases[] = {
        {"supplier admin", FixtureRole::Supplier, "admin", true, true, true, false},
        {"supplier production manager", FixtureRole::Supplier, "manager", false, true, true, false},
        {"supplier other", FixtureRole::Supplier, "trainee", false, false, true, false},
        {"dealer admin", FixtureRole::Dealer, "admin", false, false, false, true},
        {"dealer other", FixtureRole::Dealer, "trainee", false, false, false, true},
    };
    for (const GateCase& c : cases) {
        open(c.role, QString::fromLatin1(c.user));
        // Both states are compared, so a command that is greyed but still listed fails the check
        // just as one that is hidden but still enabled does.
        const auto expectGate = [&](QAction* action, bool shown) {
            EXPECT_EQ(action->isVisible(), shown) << c.name << ": " << action->objectName().toStdString();
            EXPECT_EQ(action->isEnabled(), shown) << c.name << ": " << action->objectName().toStdString();
        };
        for (QAction* action : {main->mmUploadApp, main->mmBackupData})
            expectGate(action, c.uploadAndBackup);
        for (QAction* action : {main->mmSlatWindings, main->mmSlatColors, main->mmGdPanelColors})
            expectGate(action, c.editors);
        for (QAction* action : {main->mmKits, main->mmRegValidation, main->mmExportToExcel})
            expectGate(action, c.supplierCommands);
        for (QAction* action : {main->mmUpdateApp, main->mmRollback})
            expectGate(action, c.dealerCommands);
        // The window is not shown here, so asking the button itself would give false for everyone.
        // The tool bar keeps an action of its own for a widget placed on it, and that action holds
        // the state; it is found by its widget. A button missing from the bar counts as not shown.
        const bool exportButtonShown = [&] {
            for (QAction* place : main->ToolBar->actions()) {
                if (main->ToolBar->widgetForAction(place) == main->tbExportToExcel)
                    return place->isVisible() && place->isEnabled();
            }
            return false;
        }();
        EXPECT_EQ(exportButtonShown, c.supplierCommands) << c.name;
        // The settings command has no gate and serves as the counterpart: it stays available in
        // all five cases.
        EXPECT_TRUE(main->mmParameters->isVisible() && main->mmParameters->isEnabled()) << c.name;

        main.reset();
        data.reset();
    }
}

TEST_F(MainWindowTest, HiddenCommandsDoNothingFromTheirShortcutsOrDirectCalls) {
    for (const UserCase& user : Users) {
        int made = 0;
        int hidden = 0;
        // The gates already tested decide which rows are taken, so this test needs no list of its
        // own of who may run what.
        const auto isHidden = [](const QAction& action, const WindowCommand&) { return !action.isVisible(); };
        forEachRow(user, made, isHidden,
                   [&](QAction* action, const WindowCommand& command, const std::string& name) {
                       ++hidden;
                       // The lookup of a command that got through would bring this child forward.
                       QMdiSubWindow* child =
                           command.caption.isEmpty() ? nullptr : addChild(command.caption, false);

                       // Three ways in: the key, the action, and a call that passes by the QAction
                       // altogether. The last one needs the refusal to sit in runWindowCommand()
                       // itself, not just in the state of the menu item.
                       pressShortcut(action);
                       action->trigger();
                       main->runWindowCommand(action); // as another window or a stray signal would
                       // Lets queued work run, so that a window opened with a delay would still be
                       // counted below.
                       QCoreApplication::processEvents();

                       // The count is not reset between rows, so one window made by an earlier row
                       // fails the later ones as well.
                       EXPECT_EQ(made, 0) << name;
                       if (child) {
                           EXPECT_EQ(child->geometry(), OffCorner) << name;
                           // Removed so that the area is empty again when the next row adds its
                           // own child.
                           delete child;
                       }
                   });
        // Without this the test would pass for a user with no hidden command at all, having
        // checked nothing.
        EXPECT_GT(hidden, 0) << user.name;
        EXPECT_TRUE(ownedWindows().isEmpty()) << user.name;
        // A refusal is silent: no message tells the user that the command is closed to them.
        EXPECT_TRUE(env.dialogs().messages().isEmpty()) << env.dialogs().texts().join(u'|').toStdString();
    }
}

TEST_F(MainWindowTest, ShortcutsOfTheCommandsAUserMayRunOpenTheirWindows) {
    for (const UserCase& user : Users) {
        int made = 0;
        int expected = 0;
        const auto hasShortcut = [](const QAction& action, const WindowCommand&) {
            return action.isVisible() && !action.shortcut().isEmpty();
        };
        forEachRow(user, made, hasShortcut,
                   [&](QAction* action, const WindowCommand&, const std::string& name) {
                       pressShortcut(action);
                       // The expected count rises by one per row, so a key that opens nothing and
                       // a key that opens two windows both fail. Modal rows count too, because
                       // their factory is still called.
                       EXPECT_EQ(made, ++expected) << name;
                   });
        // A lower bound, so that lost shortcuts or an empty table cannot pass unnoticed.
        EXPECT_GE(expected, 6) << user.name;
    }
}

TEST_F(MainWindowTest, F10ShowsTheOneBatchExportDialogModally) {
    open(FixtureRole::Supplier, u"admin"_s);
    main->show();
    ASSERT_EQ(main->mmExportToExcel->shortcut(), QKeySequence(Qt::Key_F10));
    // A QPointer turns null if the dialog is deleted, so the comparison after the key press fails
    // both for a destroyed dialog and for a new one.
    const QPointer<TfrmExportToExcel> dialog = exportToExcelDialog();
    bool shownModally = false;
    // Queued before the key press because that call does not return until the dialog has closed.
    // The timer fires inside the dialog's own event loop, notes its state and presses Cancel to
    // end it.
    QTimer::singleShot(0, dialog.data(), [&] {
        shownModally = dialog->isVisible() && dialog->isModal();
        dialog->bbCancel->click();
    });

    pressShortcut(main->mmExportToExcel);

    EXPECT_TRUE(shownModally);
    EXPECT_EQ(exportToExcelDialog(), dialog.data()) << "one dialog for the whole run";
    EXPECT_TRUE(env.dialogs().messages().isEmpty()) << "Cancel exports nothing";
}

// Every row of the table, run by a user who may: an MDI child is made once and then found and
// restored at the lookup's size; a window that is no MDI child, or a command that does not ask,
// makes another window each time.
TEST_F(MainWindowTest, EachCommandFindsOrMakesItsWindowAsItsRowSays) {
    // Between them the two administrators see the supplier's and the dealer's commands, so no gate
    // stands in the way of either set.
    for (const UserCase& user : {Users[0], Users[2]}) {
        int made = 0;
        const auto isShown = [](const QAction& action, const WindowCommand&) { return action.isVisible(); };
        forEachRow(
            user, made, isShown, [&](QAction* action, const WindowCommand& command, const std::string& name) {
                // Every row starts from nothing: MDI children closed, owned windows deleted,
                // pending deletes carried out and the count back at zero. Otherwise windows of the
                // row before would be counted in the checks below.
                area()->closeAllSubWindows();
                qDeleteAll(ownedWindows());
                flushDeletes();
                made = 0;

                // The first run has to make a window; the second shows whether the row finds that
                // one or makes another.
                action->trigger();
                action->trigger();

                switch (command.place) {
                case WindowPlace::MdiChild: {
                    EXPECT_EQ(made, 1) << name;
                    ASSERT_EQ(area()->subWindowList().size(), 1) << name;
                    QMdiSubWindow* child = area()->subWindowList().first();
                    EXPECT_EQ(child->windowTitle(), command.caption) << name;
                    // The size comes from the second run. Finding the child moves it to (0, 0) and
                    // gives it the size that mdiChildSize() holds for the row's form name,
                    // whatever size it was made with.
                    EXPECT_EQ(child->geometry(), QRect(QPoint(0, 0), mdiChildSize(command.formName))) << name;
                    break;
                }
                case WindowPlace::OwnedWindow:
                    EXPECT_EQ(made, 2) << name;
                    EXPECT_EQ(ownedWindows().size(), 2) << name;
                    EXPECT_TRUE(area()->subWindowList().isEmpty()) << name;
                    break;
                case WindowPlace::Modal:
                    // An empty form name marks a row that does not look for an open window first.
                    // The factory returned nullptr both times, and the count of two shows that it
                    // was called on both runs all the same.
                    EXPECT_TRUE(command.formName.isEmpty()) << name;
                    EXPECT_EQ(made, 2) << name;
                    break;
                }
            });
    }
}

TEST_F(MainWindowTest, AnOpenChildOfTheCaptionIsRestoredInsteadOfANewWindow) {
    for (const UserCase& user : {Users[0], Users[2]}) {
        int made = 0;
        const auto asksFirst = [](const QAction& action, const WindowCommand& command) {
            // A form name means the row asks the lookup before it makes anything; rows without one
            // have no open child to find.
            return action.isVisible() && !command.formName.isEmpty();
        };
        forEachRow(user, made, asksFirst,
                   [&](QAction* action, const WindowCommand& command, const std::string& name) {
                       // The child comes from the test and not from the row's factory, so the
                       // caption is all the lookup has to recognise it by. Minimised and off the
                       // corner, it needs both a restore and a move.
                       QMdiSubWindow* child = addChild(command.caption, true);

                       action->trigger();

                       EXPECT_EQ(made, 0) << name;
                       EXPECT_FALSE(child->isMinimized()) << name;
                       EXPECT_EQ(child->geometry(), QRect(QPoint(0, 0), mdiChildSize(command.formName)))
                           << name;
                       // Deleted at once rather than closed, so the next row finds no child left
                       // over.
                       delete child;
                   });
    }
}

TEST_F(MainWindowTest, GatesHoldTheRightAndRoleReadAtCreationWithoutAskingTheDatabase) {
    int made = 0;
    open(FixtureRole::Supplier, QStringLiteral("admin"), countingCommands(made));
    // This installation stops being the supplier's, and the shared query holds a caller's rows.
    execWithValues(dm->q2, QStringLiteral("delete from firms"), {});
    TIBQuery& q1 = dm->q1;
    q1.SQL.Clear();
    q1.SQL.Add(QStringLiteral("select usName from users order by usId"));
    q1.Open();
    // Steps to the second user, so the query stands on a row that running it again from the start
    // would lose.
    q1.Next();
    const QString heldRow = q1.FieldByName(QStringLiteral("usName")).AsString();

    // Called directly, so the stored gate answers and not the menu item. The first two are open to
    // a supplier's administrator; the update command belongs to dealers and must not add a third
    // window.
    main->runWindowCommand(main->mmBackupData);
    main->runWindowCommand(main->mmKits);
    main->runWindowCommand(main->mmUpdateApp);

    EXPECT_EQ(made, 2) << "backup and components, as the menus showed; no update window";
    EXPECT_EQ(q1.SQL.Text(), QStringLiteral("select usName from users order by usId"));
    EXPECT_EQ(q1.FieldByName(QStringLiteral("usName")).AsString(), heldRow);
}

TEST_F(MainWindowTest, AFailingWindowIsReportedAndTheMainWindowCarriesOn) {
    std::vector<WindowCommand> commands = windowCommands();
    for (WindowCommand& command : commands) {
        // Each factory fails in the same way, so the commands chosen below stand for any row.
        command.make = [](TfrmMain&) -> QWidget* {
            throw EDatabaseError(QStringLiteral("Зв'язок з базою даних втрачено"));
        };
    }
    open(FixtureRole::Supplier, QStringLiteral("admin"), std::move(commands));
    main->show();

    main->mmClients->trigger();
    // A second command after the failure: it is reported in its turn, which shows that the first
    // error left the window able to run commands. The list expected below is the exception's text
    // twice, with nothing added to it.
    main->mmParameters->trigger();

    EXPECT_EQ(env.dialogs().texts(), QStringList(2, QStringLiteral("Зв'язок з базою даних втрачено")));
    EXPECT_TRUE(area()->subWindowList().isEmpty());
    EXPECT_TRUE(main->isVisible());
}

TEST_F(MainWindowTest, HelpWithoutAFileTheDesktopOpensNamesTheFile) {
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    const QString file = QDir(env.appDir()).filePath(QStringLiteral("Help/help.chm"));
    // The order matters: the second case creates the file and leaves it there, so the case without
    // a file has to run first.
    const struct {
        const char* name;
        bool present;
        const char* says;
    } cases[] = {
        {"no help file", false, "Не вдається знайти"},
        // The offscreen desktop opens no documents at all.
        {"a file the desktop cannot open", true, "Не вдається відкрити"},
    };
    for (const auto& c : cases) {
        if (c.present) {
            // The file is created empty; its presence is what separates the two messages.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
            QFile help(file);
            ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        }
        // Messages pile up over the cases, so the count is compared with the one before and the
        // newest is read.
        const qsizetype before = env.dialogs().messages().size();

        main->mmHelp->trigger();

        ASSERT_EQ(env.dialogs().messages().size(), before + 1) << c.name;
        const win::MessageRequest& box = env.dialogs().messages().last();
        EXPECT_EQ(box.title, u"Помилка"_s) << c.name;
        EXPECT_EQ(box.icon, win::MsgIcon::Error) << c.name;
        EXPECT_TRUE(box.text.startsWith(QString::fromUtf8(c.says)))
            << c.name << ": " << box.text.toStdString();
        // The path is shown with the platform's own separators, so the expected text is converted
        // in the same way.
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(file)))
            << c.name << ": " << box.text.toStdString();
    }
    EXPECT_EQ(main->mmHelp->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MainWindowTest, ReopeningTheSettingsRestoresTheOpenWindow) {
    openWithSettings();
    ASSERT_EQ(area()->subWindowList().size(), 1);
    QMdiSubWindow* first = area()->subWindowList().first();
    EXPECT_EQ(first->windowTitle(), u"Параметри"_s);
    EXPECT_EQ(first->size(), QSize(430, 350));
    // Off the corner and minimised, so that the second command has something to undo.
    first->move(120, 80);
    first->showMinimized();

    main->mmParameters->trigger();

    ASSERT_EQ(area()->subWindowList().size(), 1);
    EXPECT_EQ(area()->subWindowList().first(), first);
    EXPECT_FALSE(first->isMinimized());
    // A new settings window is 430 by 350, while one found again gets the lookup's 750 by 450 at
    // the corner. The different size shows that the second command went through the lookup.
    EXPECT_EQ(first->geometry(), QRect(0, 0, 750, 450));
    // The global still points at the form inside the first sub-window, so no second form was made
    // behind it.
    EXPECT_EQ(frmOptions, first->widget());
}

TEST_F(MainWindowTest, NoToTheClosingQuestionKeepsEveryWindow) {
    openWithSettings();
    env.dialogs().answer(win::mbNo);

    EXPECT_FALSE(main->close());

    // One message and no more: after No here the open settings window is not asked about its own
    // changes.
    ASSERT_EQ(env.dialogs().messages().size(), 1);
    const win::MessageRequest& question = env.dialogs().messages().first();
    EXPECT_EQ(question.title, u"Вихід"_s);
    EXPECT_EQ(question.text, u"Ви дійсно бажаєте вийти з Orvenix?"_s);
    EXPECT_EQ(question.buttons, win::mbYes | win::mbNo);
    EXPECT_EQ(question.icon, win::MsgIcon::Information);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(area()->subWindowList().size(), 1);
    EXPECT_NE(frmOptions, nullptr);
}

TEST_F(MainWindowTest, ClosingAsksTheOpenSettingsWindowAndItsCancelKeepsTheProgram) {
    openWithSettings();
    ASSERT_NE(frmOptions, nullptr);
    // Answers are taken in the order they are queued: the main window's question comes first, then
    // the one of the settings window.
    env.dialogs().answer(win::mbYes);    // leave Orvenix
    env.dialogs().answer(win::mbCancel); // but not the unsaved settings

    EXPECT_FALSE(main->close());

    // Both questions in this order. The Cancel to the second takes back the Yes to the first, and
    // both windows stay open.
    EXPECT_EQ(env.dialogs().texts(),
              QStringList({u"Ви дійсно бажаєте вийти з Orvenix?"_s, u"Зберегти зміни?"_s}));
    EXPECT_TRUE(main->isVisible());
    ASSERT_NE(frmOptions, nullptr);
    EXPECT_TRUE(frmOptions->isVisible());

    // Asked again, No to saving lets the program end.
    env.dialogs().answer(win::mbYes);
    env.dialogs().answer(win::mbNo);
    EXPECT_TRUE(main->close());
    // The settings form is deleted later than close() returns, so its global pointer is read after
    // the pending deletes have run.
    flushDeletes();
    EXPECT_EQ(frmOptions, nullptr);
}

// A window of its own with what the user typed (a rate entry over the products window) is asked
// before the program ends, as the MDI children are.
TEST_F(MainWindowTest, ClosingAsksAnOpenRateEntryAndItsCancelKeepsTheProgram) {
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    main->show();
    // The entry's owner is the products window, which in turn belongs to the main window, so
    // closing has to reach a window two steps down.
    QWidget* products = createProductsWindow(main.get());
    products->show();
    const QPointer<TfrmNewExchangeRate> entry = new TfrmNewExchangeRate(products, 1);
    // Typed with a decimal comma; the query at the end looks for it as 47.5.
    entry->edtER->setText(QStringLiteral("47,5"));
    entry->show();
    env.dialogs().answer(win::mbYes);    // leave Orvenix
    env.dialogs().answer(win::mbCancel); // but not the rate typed

    EXPECT_FALSE(main->close());
    EXPECT_EQ(env.dialogs().messages().size(), 2) << env.dialogs().texts().join(u'|').toStdString();
    EXPECT_TRUE(main->isVisible());
    // The QPointer would be null had the entry been deleted; that it is also visible shows it was
    // not merely hidden.
    ASSERT_FALSE(entry.isNull());
    EXPECT_TRUE(entry->isVisible());

    // Asked again, Yes stores the rate and lets the program end.
    env.dialogs().answer(win::mbYes);
    env.dialogs().answer(win::mbYes);
    EXPECT_TRUE(main->close());
    // The windows are closed by now, so the stored row is the proof. A count of exactly one also
    // shows that the first, cancelled attempt stored nothing.
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM exchangeRates WHERE erProduct = 1 AND erValue = 47.5"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);
}

TEST_F(MainWindowTest, SettingsButtonsCloseTheirSubWindow) {
    openWithSettings();
    ASSERT_NE(frmOptions, nullptr);
    // Queued before the click, because closing the settings asks whether to save and the answer
    // must be waiting.
    env.dialogs().answer(win::mbNo);

    frmOptions->bbClose->click();
    flushDeletes();

    EXPECT_EQ(frmOptions, nullptr);
    // The button sits on the inner form, yet the sub-window around it has to go too; an empty
    // frame left behind would fail here.
    EXPECT_TRUE(area()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, StatusBarShowsHelpDateVersionFirmAndUser) {
    open(FixtureRole::Supplier, QStringLiteral("manager"));
    main->show();

    ASSERT_EQ(main->StatusBar->objectName(), u"StatusBar"_s);
    EXPECT_EQ(main->StatusPanels[0]->text(), u"Для виклику довідки натисніть F1"_s);
    EXPECT_EQ(main->StatusPanels[1]->text(), u"Сьогодні: "_s + win::formatDate(QDate::currentDate()));
    EXPECT_EQ(main->StatusPanels[2]->text(), u"Версія програми: "_s + GetAppVersion());
    // The line above compares the panel with this same function, so an empty version would pass
    // there.
    EXPECT_FALSE(GetAppVersion().isEmpty());
    EXPECT_EQ(main->StatusPanels[3]->text(), u"Компанія: ТОВ \"Меривейн\", користувач: manager"_s);
    // The size hint is compared and not the width, since the width a panel gets also depends on
    // how wide the window is.
    const int widths[] = {600, 150, 300, 50};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(main->StatusPanels[i]->sizeHint().width(), widths[i]) << i;
}

TEST_F(MainWindowTest, StatusBarNamesTheAuthorisedUserNotTheRememberedOne) {
    // Written before the window is built, with a name other than the authorised one, so the panel
    // can show which of the two it took.
    win::writeRegistryString(GeneralKey, QStringLiteral("user"), QStringLiteral("admin"));
    open(FixtureRole::Dealer, QStringLiteral("trainee"));
    main->show();
    EXPECT_EQ(main->StatusPanels[3]->text(), u"Компанія: ФОП \"Демо-дилер\", користувач: trainee"_s);
    // The remembered name would make this user an administrator: the menus follow the real one.
    EXPECT_FALSE(main->mmUploadApp->isVisible());
}

TEST_F(MainWindowTest, WritesRegistryDefaultsOnlyWhereEmpty) {
    struct DefaultCase {
        const char* value;
        const char* before; // nullptr: absent
        const char* after;
    };
    // The cases cover an absent value, an empty one and one already set. Absent and empty both
    // receive the default, while "0" counts as set: calcGuideSeal keeps it.
    const DefaultCase cases[] = {
        {"calcBSSealAL", nullptr, "1"},      {"calcBSSealMotor", "", "1"},
        {"calcGuideSeal", "0", "0"},         {"calcGuideWithoutSlide", nullptr, "1"},
        {"calcBrevaskOption", nullptr, "0"},
    };
    for (const DefaultCase& c : cases) {
        // A null `before` writes nothing, so the value is truly absent from the settings and not
        // just empty.
        if (c.before)
            win::writeRegistryString(GeneralKey, QString::fromLatin1(c.value), QString::fromLatin1(c.before));
    }
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    for (const DefaultCase& c : cases)
        EXPECT_EQ(win::readRegistryString(GeneralKey, QString::fromLatin1(c.value)),
                  QString::fromUtf8(c.after))
            << c.value;

    // A second start keeps a value the user has set since.
    win::writeRegistryString(GeneralKey, QStringLiteral("calcBrevaskOption"), QStringLiteral("1"));
    main = std::make_unique<TfrmMain>();
    EXPECT_EQ(win::readRegistryString(GeneralKey, QStringLiteral("calcBrevaskOption")), u"1"_s);
}

TEST_F(MainWindowTest, StartDeletesTheImportFolderAndKeepsExport) {
    const QDir app(env.appDir());
    // A folder inside a folder, with a file put in it below: removing Import has to go all the way
    // down, as a plain rmdir fails on a folder with contents.
    ASSERT_TRUE(app.mkpath(QStringLiteral("Import/currency/old")));
    ASSERT_TRUE(app.mkpath(QStringLiteral("Export/Production/Drawing")));
    for (const char* name : {"Import/currency/old/rates.er", "Export/Production/Drawing/door.jpg"}) {
        QFile file(app.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }

    // Building the window is enough to start the clean-up; the window is not even shown.
    open(FixtureRole::Supplier, QStringLiteral("admin"));

    EXPECT_FALSE(app.exists(QStringLiteral("Import")));
    EXPECT_TRUE(QFile::exists(app.filePath(QStringLiteral("Export/Production/Drawing/door.jpg"))));
}

TEST_F(MainWindowTest, StartWithoutWorkingFoldersIsNoError) {
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    EXPECT_FALSE(QDir(env.appDir()).exists(QStringLiteral("Import")));
    EXPECT_TRUE(env.dialogs().messages().isEmpty());
}

TEST_F(MainWindowTest, TilesChildrenSideBySideAndOneAboveTheOther) {
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    main->show();
    QList<QMdiSubWindow*> children;
    for (const char* title : {"Перше", "Друге", "Третє"}) {
        auto* child = new QWidget;
        child->setWindowTitle(QString::fromUtf8(title));
        children.append(area()->addSubWindow(child));
        children.last()->resize(200, 150);
        children.last()->show();
    }
    // Made active on purpose as the second one added, so the first place can only come from being
    // active and not from the order of adding.
    area()->setActiveSubWindow(children[1]); // the active window takes the first place
    const QSize size = area()->viewport()->size();
    ASSERT_GT(size.width(), 300);
    // Whole-number thirds: a width of 1000 gives 333, 333 and 334. The last place takes what is
    // left, so no strip of the area stays uncovered.
    const int third = size.width() / 3;
    const int thirdHeight = size.height() / 3;

    main->mmTileVertical->trigger();
    EXPECT_EQ(children[1]->geometry(), QRect(0, 0, third, size.height()));
    QList<QRect> sideBySide;
    for (QMdiSubWindow* child : children)
        sideBySide.append(child->geometry());
    // Which of the two inactive windows comes second is left open; sorting by position checks the
    // places alone.
    std::sort(sideBySide.begin(), sideBySide.end(),
              [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    EXPECT_EQ(sideBySide[1], QRect(third, 0, third, size.height()));
    EXPECT_EQ(sideBySide[2], QRect(2 * third, 0, size.width() - 2 * third, size.height()));

    // The same rule turned on its side, started from windows already tiled: each takes the full
    // width and the last one takes the rest of the height.
    main->mmTileHorizontal->trigger();
    EXPECT_EQ(children[1]->geometry(), QRect(0, 0, size.width(), thirdHeight));
    QList<QRect> stacked;
    for (QMdiSubWindow* child : children)
        stacked.append(child->geometry());
    std::sort(stacked.begin(), stacked.end(), [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
    EXPECT_EQ(stacked[1], QRect(0, thirdHeight, size.width(), thirdHeight));
    EXPECT_EQ(stacked[2], QRect(0, 2 * thirdHeight, size.width(), size.height() - 2 * thirdHeight));
}

// Four windows too wide to stand side by side in one row (and too tall for one column) are tiled
// in two rows (columns) of two, each whole inside the area and none over another.
TEST_F(MainWindowTest, TilesFourWindowsThatDoNotFitOneRowInTwoRowsOfTwo) {
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    main->show();
    const QSize size = area()->viewport()->size();
    ASSERT_GT(size.width(), 400);
    ASSERT_GT(size.height(), 300);
    QList<QMdiSubWindow*> children;
    for (const char* title : {"Перше", "Друге", "Третє", "Четверте"}) {
        auto* child = new QWidget;
        child->setWindowTitle(QString::fromUtf8(title));
        children.append(area()->addSubWindow(child));
        // Two fifths in both directions: four in a row would need eight fifths of the area and do
        // not fit, while two need four fifths and do. The same limits therefore force a grid in
        // either mode.
        children.last()->setMinimumSize(size.width() * 2 / 5, size.height() * 2 / 5);
        children.last()->show();
    }
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    // The second half takes the odd pixel: a width of 801 is shared as 400 and 401.
    const int restWidth = size.width() - halfWidth;
    const int restHeight = size.height() - halfHeight;
    // Sorted by row and then from left to right, so the check covers the grid and not which window
    // landed where.
    const auto places = [&children] {
        QList<QRect> rects;
        for (QMdiSubWindow* child : children)
            rects.append(child->geometry());
        std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        });
        return rects;
    };

    const QList<QRect> twoByTwo{
        QRect(0, 0, halfWidth, halfHeight), QRect(halfWidth, 0, restWidth, halfHeight),
        QRect(0, halfHeight, halfWidth, restHeight), QRect(halfWidth, halfHeight, restWidth, restHeight)};
    // Four windows give the same grid from either command, although one builds it from rows and
    // the other from columns. The second command starts from the grid the first has made.
    for (QAction* arrange : {main->mmTileVertical, main->mmTileHorizontal}) {
        arrange->trigger();
        EXPECT_EQ(places(), twoByTwo) << arrange->objectName().toStdString();
    }
}

TEST(TileRects, SharesTheAreaWithinEachWindowsLimits) {
    // No limits set: such a window takes whatever share it is given.
    const TileLimits any;
    // The least and the greatest size are equal, so the place cannot stretch the window. With
    // atLeast() below the greatest size is left at its default.
    const auto fixed = [](int width, int height) {
        return TileLimits{QSize(width, height), QSize(width, height)};
    };
    const auto atLeast = [](int width, int height) { return TileLimits{QSize(width, height)}; };
    // Free windows share what the limited ones leave. A fixed width of 20 in 100 leaves 80, so two
    // free windows get 40 each; a least width of 60 leaves 40, so they get 20 each. Three windows
    // of at least 50 need 150, more than 100, so they go into two rows of 25, and the one alone in
    // its row gets the full width.
    const struct {
        const char* name;
        QList<TileLimits> windows;
        TileMode mode;
        QList<QRect> places;
        // Comes last so that a row may leave it out. One row gives its own area, 160 by 89: its
        // second row holds a window fixed at 44 high, and the first row gets the remaining 45.
        QSize area{100, 50};
    } cases[] = {
        {"no window", {}, TileMode::SideBySide, {}},
        {"one window", {any}, TileMode::Stacked, {QRect(0, 0, 100, 50)}},
        {"the last takes the remainder",
         {any, any, any},
         TileMode::SideBySide,
         {QRect(0, 0, 33, 50), QRect(33, 0, 33, 50), QRect(66, 0, 34, 50)}},
        {"a fixed window keeps its size, the others share the rest",
         {any, fixed(20, 30), any},
         TileMode::SideBySide,
         {QRect(0, 0, 40, 50), QRect(40, 0, 20, 30), QRect(60, 0, 40, 50)}},
        {"a wide window takes its least width",
         {atLeast(60, 0), any, any},
         TileMode::SideBySide,
         {QRect(0, 0, 60, 50), QRect(60, 0, 20, 50), QRect(80, 0, 20, 50)}},
        {"too wide for one row: two rows, the first window alone in the first",
         {atLeast(50, 0), atLeast(50, 0), atLeast(50, 0)},
         TileMode::SideBySide,
         {QRect(0, 0, 100, 25), QRect(0, 25, 50, 25), QRect(50, 25, 50, 25)}},
        {"four too wide for one row: two rows of two",
         {atLeast(40, 0), atLeast(40, 0), atLeast(40, 0), atLeast(40, 0)},
         TileMode::SideBySide,
         {QRect(0, 0, 50, 25), QRect(50, 0, 50, 25), QRect(0, 25, 50, 25), QRect(50, 25, 50, 25)}},
        {"four too tall for one column: two columns of two",
         {atLeast(0, 20), atLeast(0, 20), atLeast(0, 20), atLeast(0, 20)},
         TileMode::Stacked,
         {QRect(0, 0, 50, 25), QRect(0, 25, 50, 25), QRect(50, 0, 50, 25), QRect(50, 25, 50, 25)}},
        {"a window of fixed size keeps it in its row",
         {atLeast(60, 0), fixed(60, 10), any},
         TileMode::SideBySide,
         {QRect(0, 0, 100, 25), QRect(0, 25, 60, 10), QRect(60, 25, 40, 25)}},
        {"a tall window's row takes the height it needs",
         {atLeast(60, 40), atLeast(60, 0)},
         TileMode::SideBySide,
         {QRect(0, 0, 100, 40), QRect(0, 40, 100, 10)}},
        {"in their order no rows fit: packed widest beside narrowest",
         {atLeast(70, 20), atLeast(70, 20), atLeast(30, 20), atLeast(30, 20)},
         TileMode::SideBySide,
         {QRect(0, 0, 70, 25), QRect(0, 25, 70, 25), QRect(70, 0, 30, 25), QRect(70, 25, 30, 25)}},
        {"one above the other where no columns fit: two rows",
         {atLeast(70, 42), atLeast(80, 41), fixed(101, 44), fixed(54, 24)},
         TileMode::Stacked,
         {QRect(0, 0, 80, 45), QRect(80, 0, 80, 45), QRect(0, 45, 101, 44), QRect(101, 45, 54, 24)},
         QSize(160, 89)},
        {"no number of rows fits: the one that runs least past the area, each inside",
         {fixed(60, 40), fixed(60, 40)},
         TileMode::SideBySide,
         {QRect(0, 0, 60, 40), QRect(40, 0, 60, 40)}},
        {"one above the other, a tall one among them",
         {any, atLeast(0, 40)},
         TileMode::Stacked,
         {QRect(0, 0, 100, 10), QRect(0, 10, 100, 40)}},
        {"wider than the area: at its left edge",
         {atLeast(150, 0)},
         TileMode::SideBySide,
         {QRect(0, 0, 150, 50)}},
    };
    // Where nothing fits, the overshoot decides. Two fixed windows of 60 by 40 need a width of 120
    // in one row, 20 too many, or a height of 80 in two rows, 30 too many. One row wins, and the
    // second window is pushed back to x = 40 to stay inside, over part of the first.
    for (const auto& c : cases)
        EXPECT_EQ(tileRects(c.area, c.windows, c.mode), c.places) << c.name;
}

TEST_F(MainWindowTest, CopyAndCutNeverTakeTextOutOfAPasswordBox) {
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    auto* form = new QWidget;
    form->setWindowTitle(QStringLiteral("Форма"));
    auto* plain = new QLineEdit(QStringLiteral("відкритий"), form);
    auto* secret = new QLineEdit(QStringLiteral("таємниця"), form);
    secret->move(0, 40);
    secret->setEchoMode(QLineEdit::Password);
    area()->addSubWindow(form)->show();
    main->show();
    // The editing commands work on the widget with the focus, and Qt reports one only inside an
    // active window. The check on focusWidget() below makes sure of that before anything is
    // copied.
    QApplication::setActiveWindow(main.get());
    QClipboard* clipboard = QApplication::clipboard();

    secret->setFocus();
    secret->selectAll();
    ASSERT_EQ(QApplication::focusWidget(), secret);
    // A known text put there first: finding it again shows that neither command wrote to the
    // clipboard, which an empty clipboard could not show as clearly.
    clipboard->setText(QStringLiteral("до"));
    main->mmCopy->trigger();
    main->mmCut->trigger();
    EXPECT_EQ(clipboard->text(), u"до"_s);
    // Cut has two halves, copying and deleting. The box keeps its text, so the refused command
    // does not delete either.
    EXPECT_EQ(secret->text(), u"таємниця"_s);

    // The counterpart: the same commands on an ordinary box do move the text, so the result above
    // comes from the password mode and not from commands that do nothing.
    plain->setFocus();
    plain->selectAll();
    main->mmCut->trigger();
    EXPECT_EQ(clipboard->text(), u"відкритий"_s);
    EXPECT_TRUE(plain->text().isEmpty());
    main->mmPaste->trigger();
    EXPECT_EQ(plain->text(), u"відкритий"_s);

    secret->setFocus();
    // Emptied first, so the text found afterwards can be nothing but what was pasted.
    secret->clear();
    main->mmPaste->trigger(); // pasting into a password box is allowed
    EXPECT_EQ(secret->text(), u"відкритий"_s);
}

TEST_F(MainWindowTest, ToolButtonsRunTheirMenuCommands) {
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    EXPECT_EQ(main->windowTitle(), u"Orvenix"_s);
    const std::pair<QToolButton*, QAction*> bound[] = {
        {main->tbOpen, main->mmOpen},
        {main->tbPrint, main->mmPrint},
        {main->tbCopy, main->mmCopy},
        {main->tbCut, main->mmCut},
        {main->tbPaste, main->mmPaste},
        {main->tbNewOrder, main->mmNewOrder},
        {main->tbOrderList, main->mmOrderList},
        {main->tbClients, main->mmClients},
        {main->tbRollerShutterCalc, main->mmRollerShutterCalc},
        {main->tbGdCalc, main->mmGdCalc},
        {main->tbSync, main->mmSync},
        {main->tbExportToExcel, main->mmExportToExcel},
        {main->tbAbout, main->mmAbout},
    };
    for (const auto& [button, action] : bound) {
        // With a default action a button takes its picture, its enabled state and its click from
        // the menu command, so the two cannot drift apart. Visibility is not taken over; the
        // button's place on the tool bar holds that.
        EXPECT_EQ(button->defaultAction(), action) << button->objectName().toStdString();
        EXPECT_EQ(button->size(), QSize(39, 38)) << button->objectName().toStdString();
    }
}

// The editing commands show the program's own pictures of what they do, large on the tool bar
// and small in the menu; none of them is a style's picture of something else (a waste bin for
// cutting, a tick for pasting).
TEST_F(MainWindowTest, EditCommandsShowPicturesOfWhatTheyDo) {
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    const struct {
        const char* picture;
        QAction* action;
    } commands[] = {{"copy", main->mmCopy}, {"cut", main->mmCut}, {"paste", main->mmPaste}};
    const QStyle::StandardPixmap others[] = {QStyle::SP_DialogDiscardButton, QStyle::SP_DialogApplyButton,
                                             QStyle::SP_FileLinkIcon, QStyle::SP_TrashIcon};
    for (const auto& c : commands) {
        for (const int size : {32, 16}) {
            // Read from the program's resources and checked for null, since a missing picture
            // would give an empty image and a misleading comparison.
            const QImage own(
                QStringLiteral(":/icons/%1/%2.png").arg(size).arg(QString::fromLatin1(c.picture)));
            ASSERT_FALSE(own.isNull()) << c.picture << " " << size;
            // Images of different pixel formats do not compare as equal even when they look alike,
            // so the icon's picture is converted to the format of the file first.
            const QImage shown = c.action->icon().pixmap(size, size).toImage().convertToFormat(own.format());
            EXPECT_EQ(shown, own) << c.picture << " at " << size << " px";
            for (const QStyle::StandardPixmap other : others)
                EXPECT_NE(shown, main->style()
                                     ->standardIcon(other)
                                     .pixmap(size, size)
                                     .toImage()
                                     .convertToFormat(own.format()))
                    << c.picture << " at " << size << " px";
        }
    }
}

// Closing a window hands the user back to the window they came from, as on a desktop: a
// calculator opened from its order returns to that order, not to the journal opened before it.
TEST_F(MainWindowTest, ClosingAChildActivatesTheOneActiveBeforeIt) {
    installSubsystemHooks();
    // Held as pointers to members because open() replaces the main window in each round; a QAction
    // taken before the loop would belong to a window already gone.
    for (QAction* TfrmMain::*command : {&TfrmMain::mmRollerShutterCalc, &TfrmMain::mmGdCalc}) {
        open(FixtureRole::Supplier, QStringLiteral("admin"));
        main->show();
        QAction* calculator = main.get()->*command;
        // The journal is opened first and the calculator second, so two windows are candidates
        // once the calculator closes: the journal and the order that the calculator command
        // brought with it.
        main->mmOrderList->trigger();
        calculator->trigger();
        QMdiSubWindow* calculation = area()->activeSubWindow();
        ASSERT_NE(calculation, nullptr) << calculator->objectName().toStdString();
        // Makes sure that the calculator is in front, not the order; otherwise closing the active
        // window would test something else.
        ASSERT_NE(calculation->widget()->windowTitle().toStdString(), "Нове замовлення")
            << calculator->objectName().toStdString();

        calculation->close();
        // Gives activation that is handed on by posted events the chance to happen before the
        // check.
        QCoreApplication::processEvents();

        ASSERT_NE(area()->activeSubWindow(), nullptr) << calculator->objectName().toStdString();
        EXPECT_EQ(area()->activeSubWindow()->widget()->windowTitle().toStdString(), "Нове замовлення")
            << calculator->objectName().toStdString();
    }
}

} // namespace

TEST_F(MainWindowTest, SyncCommandOpensTheWindowOfTheInstallationsRole) {
    for (const FixtureRole role : {FixtureRole::Supplier, FixtureRole::Dealer}) {
        open(role, QStringLiteral("admin"));
        main->show();
        main->mmSync->trigger();
        // The synchronisation window is a window of its own, so it is looked for among the owned
        // windows and not in the MDI area.
        const QList<QWidget*> windows = ownedWindows();
        ASSERT_EQ(windows.size(), 1);
        // Each line compares a cast with the role, so the two together require the window of the
        // right kind and rule out the other one.
        EXPECT_EQ(qobject_cast<TfrmServerSync*>(windows[0]) != nullptr, role == FixtureRole::Supplier);
        EXPECT_EQ(qobject_cast<TfrmClientSync*>(windows[0]) != nullptr, role == FixtureRole::Dealer);
        EXPECT_TRUE(windows[0]->isVisible());
    }
}

TEST_F(MainWindowTest, ClosingDuringATransferAsksToStopItAndClosesOnceItHasEnded) {
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    main->show();
    // A server that takes the connection and never says a word: the transfer runs until stopped.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // The port is whichever one the system gave the server, so the test does not depend on a fixed
    // port being free.
    net::FtpThread ftp(
        {QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()), QStringLiteral("u"), QStringLiteral("p")});
    env.dialogs().answer(win::mbYes);
    QElapsedTimer sinceClose;
    // run() blocks this call until the transfer ends but goes on handling events, so the close has
    // to come from a timer. After 300 ms the client is waiting for a greeting that does not come.
    QTimer::singleShot(300, main.get(), [&] {
        sinceClose.start();
        main->close();
    });
    EXPECT_THROW(ftp.run([](net::FtpClient& client) { client.connect(); }), net::EFtpError);
    // Shows that the close took place before the transfer ended. A connection that failed at once
    // would throw the same type of error but leave this timer unstarted.
    ASSERT_TRUE(sinceClose.isValid());
    // The end comes within a second of the close, so the transfer was stopped by it.
    EXPECT_LT(sinceClose.elapsed(), 1000);
    EXPECT_EQ(env.dialogs().texts(), QStringList{StopTransfersQuestion});
    EXPECT_TRUE(main->isVisible()) << "the window waits until the transfer's caller has returned";

    QElapsedTimer waited;
    waited.start();
    // close() is not called again: the window has to close by itself once events run. The five
    // seconds are a limit, so a window that stays open fails the check below instead of hanging
    // the test.
    while (main->isVisible() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(main->isVisible());
    // The list still holds the one question about transfers, so the usual question about leaving
    // the program was not asked on top of it.
    EXPECT_EQ(env.dialogs().texts(), QStringList{StopTransfersQuestion}) << "no second question";
}
