// The main window: gating by right and role, the open-window lookup, the closing question,
// the status bar, the start-up clean-up and defaults, tiling and the clipboard commands.
#include "shell/Main.h"

#include "platform/win/Formats.h"
#include "platform/win/Registry.h"
#include "shell/Options.h"
#include "shell/auth.h"
#include "shell/helpers.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// deleteLater only posts an event, and processEvents alone does not deliver deferred deletes while
// no event loop is running, as in these tests. They are sent by hand first, then the remaining
// events run. Call this before checking that a closed window is gone.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A main window on a fresh database and settings scope, for the named user.
class MainWindowTest : public ::testing::Test {
protected:
    // The order matters: the fixture's data and the current user must be in place before the
    // window is built, because the constructor already sets up the menus from them. Assigning a
    // new fixture builds it before the old one is destroyed, so a test that calls this more than
    // once must reset main and data in between.
    void open(FixtureRole role, const QString& user) {
        data = std::make_unique<DataModuleFixture>(role);
        setCurrentUser(user);
        main = std::make_unique<TfrmMain>();
        frmMain = main.get();
    }
    // Takes down in the reverse order of open: the window goes while its data still exists, and
    // pending deletes are flushed before the fixture is dropped. The user name is blanked so that
    // the next test does not inherit it.
    void TearDown() override {
        main.reset();
        flushDeletes();
        data.reset();
        setCurrentUser(QString());
    }
    // A supplier's administrator with the settings window open from the menu.
    void openWithSettings() {
        open(FixtureRole::Supplier, QStringLiteral("admin"));
        main->show();
        main->mmParameters->trigger();
    }
    QMdiArea* area() const { return mdiArea(); }

    // Members are destroyed in reverse order of declaration, so the environment is built before
    // the fixture and the window and outlives both.
    TestEnvironment env;
    std::unique_ptr<DataModuleFixture> data;
    std::unique_ptr<TfrmMain> main;
};

// One login and what it should see. The four flags each stand for a group of commands that appear
// and disappear together; true means both visible and enabled, false means neither.
struct GateCase {
    const char* name;
    FixtureRole role;
    const char* user;
    bool uploadAndBackup;
    bool editors;
    bool supplierCommands;
    bool dealerCommands;
};

// Walks the table with a new window for each row. The gate depends on both inputs: admin at the
// supplier gets upload and backup, while the same name at a dealer gets neither and sees only the
// dealer commands.
TEST_F(MainWindowTest, GatesCommandsByRightAndRole) {
    const GateCase cases[] = {
        {"supplier admin", FixtureRole::Supplier, "admin", true, true, true, false},
        {"supplier production manager", FixtureRole::Supplier, "manager", false, true, true, false},
        {"supplier other", FixtureRole::Supplier, "trainee", false, false, true, false},
        {"dealer admin", FixtureRole::Dealer, "admin", false, false, false, true},
        {"dealer other", FixtureRole::Dealer, "trainee", false, false, false, true},
    };
    for (const GateCase& c : cases) {
        open(c.role, QString::fromLatin1(c.user));
        // A gated command must be both hidden and disabled, since hiding it in the menu and
        // refusing to run it are separate properties. The row name and the action name go into the
        // message because one loop covers many pairs.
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
        // A widget placed on a toolbar is shown or hidden through the action that holds its place,
        // not through the widget itself. The window is not shown here either, so the button's own
        // isVisible would be false in every row. The search finds that action; if the button has
        // no place at all, the result is false.
        const bool exportButtonShown = [&] {
            for (QAction* place : main->ToolBar->actions()) {
                if (main->ToolBar->widgetForAction(place) == main->tbExportToExcel)
                    return place->isVisible() && place->isEnabled();
            }
            return false;
        }();
        EXPECT_EQ(exportButtonShown, c.supplierCommands) << c.name;
        // The settings command is not gated: it is expected in every row, whatever the role or
        // user.
        EXPECT_TRUE(main->mmParameters->isVisible() && main->mmParameters->isEnabled()) << c.name;

        // The window must go before the fixture it works on, and both before the next row's open
        // replaces them.
        main.reset();
        data.reset();
    }
}

TEST_F(MainWindowTest, HiddenCommandsDoNothingFromTheirShortcutsOrDirectCalls) {
    open(FixtureRole::Dealer, QStringLiteral("admin"));
    // The shortcuts stay assigned even for a dealer, who may not use these commands, so hiding the
    // menu entry is not enough by itself.
    EXPECT_EQ(main->mmKits->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(main->mmExportToExcel->shortcut(), QKeySequence(Qt::Key_F10));
    main->show();

    main->mmKits->trigger();
    main->mmExportToExcel->trigger();
    // The handlers themselves check again, so a call that gets past the menu is refused too.
    main->mmKitsClick();
    main->mmExportToExcelClick();
    main->mmUploadAppClick();
    main->mmBackupDataClick();
    main->mmSlatWindingsClick();
    // Lets anything the handlers may have queued happen now, so that a late window or message
    // would be caught by the checks below.
    QCoreApplication::processEvents();

    // The refusal is silent: no child window opens and no message is shown.
    EXPECT_TRUE(area()->subWindowList().isEmpty());
    EXPECT_TRUE(env.dialogs().messages().isEmpty()) << env.dialogs().texts().join(u'|').toStdString();
}

TEST_F(MainWindowTest, ReopeningTheSettingsRestoresTheOpenWindow) {
    openWithSettings();
    ASSERT_EQ(area()->subWindowList().size(), 1);
    QMdiSubWindow* first = area()->subWindowList().first();
    EXPECT_EQ(first->windowTitle(), u"Параметри"_s);
    EXPECT_EQ(first->size(), QSize(400, 350));
    // Moves and minimises the window so that its state differs from the expected result in
    // position, size and window state.
    first->move(120, 80);
    first->showMinimized();

    main->mmParameters->trigger();

    ASSERT_EQ(area()->subWindowList().size(), 1);
    // The same pointer proves that the open window was found and reused, not closed and built
    // again.
    EXPECT_EQ(area()->subWindowList().first(), first);
    EXPECT_FALSE(first->isMinimized());
    // Reopening does not bring back the earlier place or size. The window goes to the top left
    // corner at 750 by 450, although it was first opened at 400 by 350 and then moved to (120,
    // 80).
    EXPECT_EQ(first->geometry(), QRect(0, 0, 750, 450));
    EXPECT_EQ(frmOptions, first->widget());
}

TEST_F(MainWindowTest, NoToTheClosingQuestionKeepsEveryWindow) {
    openWithSettings();
    // Answers are queued before the action that raises the question, because close does not return
    // until the question has been dealt with.
    env.dialogs().answer(win::mbNo);

    // close returns false when the close event is refused, so the No has to reach the event and
    // not just leave the window on screen.
    EXPECT_FALSE(main->close());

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

// Two questions stand between the user and the exit, and either can stop it. Queued answers are
// used in order, so the first goes to the main window's question and the second to the settings
// window's.
TEST_F(MainWindowTest, ClosingAsksTheOpenSettingsWindowAndItsCancelKeepsTheProgram) {
    openWithSettings();
    ASSERT_NE(frmOptions, nullptr);
    env.dialogs().answer(win::mbYes);    // leave Orvenix
    env.dialogs().answer(win::mbCancel); // but not the unsaved settings

    EXPECT_FALSE(main->close());

    // The order of the texts is part of the check: the main window asks first, and the settings
    // window is asked only after a Yes.
    EXPECT_EQ(env.dialogs().texts(),
              QStringList({u"Ви дійсно бажаєте вийти з Orvenix?"_s, u"Зберегти зміни"_s}));
    EXPECT_TRUE(main->isVisible());
    ASSERT_NE(frmOptions, nullptr);
    EXPECT_TRUE(frmOptions->isVisible());

    // Asked again, No to saving lets the program end.
    env.dialogs().answer(win::mbYes);
    env.dialogs().answer(win::mbNo);
    EXPECT_TRUE(main->close());
    // The settings form is deleted later, not inside close, so frmOptions is checked for null only
    // after the flush.
    flushDeletes();
    EXPECT_EQ(frmOptions, nullptr);
}

TEST_F(MainWindowTest, SettingsButtonsCloseTheirSubWindow) {
    openWithSettings();
    ASSERT_NE(frmOptions, nullptr);
    env.dialogs().answer(win::mbNo);

    frmOptions->bbClose->click();
    flushDeletes();

    EXPECT_EQ(frmOptions, nullptr);
    // The frame around the form has to go as well; closing only the inner widget could leave an
    // empty child window in the area.
    EXPECT_TRUE(area()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, StatusBarShowsHelpDateVersionFirmAndUser) {
    open(FixtureRole::Supplier, QStringLiteral("manager"));
    main->show();

    ASSERT_EQ(main->StatusBar->objectName(), u"StatusBar"_s);
    EXPECT_EQ(main->StatusPanels[0]->text(), u"Для виклику довідки натисніть F1"_s);
    EXPECT_EQ(main->StatusPanels[1]->text(), u"Сьогодні: "_s + win::formatDate(QDate::currentDate()));
    EXPECT_EQ(main->StatusPanels[2]->text(), u"Версія програми: "_s + GetAppVersion());
    // Without this check an empty version on both sides would let the comparison above pass.
    EXPECT_FALSE(GetAppVersion().isEmpty());
    EXPECT_EQ(main->StatusPanels[3]->text(), u"Компанія: ТОВ \"Меривейн\", користувач: manager"_s);
    // The widths are checked as size hints, because the real widths depend on how the status bar
    // shares out its space.
    const int widths[] = {600, 150, 300, 50};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(main->StatusPanels[i]->sizeHint().width(), widths[i]) << i;
}

TEST_F(MainWindowTest, StatusBarNamesTheAuthorisedUserNotTheRememberedOne) {
    // Written before open so that the remembered name is already there when the window is built.
    // It differs from the authorised user, so the panel text shows which of the two was used.
    win::writeRegistryString(GeneralKey, QStringLiteral("user"), QStringLiteral("admin"));
    open(FixtureRole::Dealer, QStringLiteral("trainee"));
    main->show();
    EXPECT_EQ(main->StatusPanels[3]->text(), u"Компанія: ФОП \"Демо-дилер\", користувач: trainee"_s);
    // The remembered name would make this user an administrator: the menus follow the real one.
    EXPECT_FALSE(main->mmUploadApp->isVisible());
}

TEST_F(MainWindowTest, WritesRegistryDefaultsOnlyWhereEmpty) {
    // An absent value and an empty one are separate cases here, and both must receive the default.
    struct DefaultCase {
        const char* value;
        const char* before; // nullptr: absent
        const char* after;
    };
    // The "0" row shows that a zero counts as a value and is kept, while "" is replaced by "1".
    // The last row has "0" as its default, so the defaults are not all alike.
    const DefaultCase cases[] = {
        {"calcBSSealAL", nullptr, "1"},      {"calcBSSealMotor", "", "1"},
        {"calcGuideSeal", "0", "0"},         {"calcGuideWithoutSlide", nullptr, "1"},
        {"calcBrevaskOption", nullptr, "0"},
    };
    // Rows with nullptr are skipped, which leaves the value truly absent instead of writing an
    // empty string.
    for (const DefaultCase& c : cases) {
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
    // The defaults are written by the constructor, so building another window acts as a second
    // start. The stored "1" differs from the default "0", so an overwrite would show.
    main = std::make_unique<TfrmMain>();
    EXPECT_EQ(win::readRegistryString(GeneralKey, QStringLiteral("calcBrevaskOption")), u"1"_s);
}

TEST_F(MainWindowTest, StartDeletesTheImportFolderAndKeepsExport) {
    const QDir app(env.appDir());
    ASSERT_TRUE(app.mkpath(QStringLiteral("Import/currency/old")));
    ASSERT_TRUE(app.mkpath(QStringLiteral("Export/Production/Drawing")));
    // Each file lies several levels down, so the clean-up must delete recursively: a plain
    // directory removal fails on a folder that is not empty.
    for (const char* name : {"Import/currency/old/rates.er", "Export/Production/Drawing/door.jpg"}) {
        QFile file(app.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }

    open(FixtureRole::Supplier, QStringLiteral("admin"));

    EXPECT_FALSE(app.exists(QStringLiteral("Import")));
    EXPECT_TRUE(QFile::exists(app.filePath(QStringLiteral("Export/Production/Drawing/door.jpg"))));
}

// A missing import folder is a normal start: it is neither reported to the user nor created.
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
    // The active child was added second, so finding it in first place proves that tiling starts
    // from the active window and not from the order of adding.
    area()->setActiveSubWindow(children[1]); // the active window takes the first place
    // Tiles fill the viewport, the part of the area that shows the children, so the expected sizes
    // are taken from it and not from the main window.
    const QSize size = area()->viewport()->size();
    ASSERT_GT(size.width(), 300);
    // Integer division drops the remainder. With a width of 800, for example, a third is 266, and
    // the last tile gets 800 - 532 = 268.
    const int third = size.width() / 3;
    const int thirdHeight = size.height() / 3;

    main->mmTileVertical->trigger();
    EXPECT_EQ(children[1]->geometry(), QRect(0, 0, third, size.height()));
    QList<QRect> sideBySide;
    for (QMdiSubWindow* child : children)
        sideBySide.append(child->geometry());
    // Only the first place is tied to a certain child. The other two are sorted by position, so
    // the test checks the places without fixing which window takes which.
    std::sort(sideBySide.begin(), sideBySide.end(),
              [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    EXPECT_EQ(sideBySide[1], QRect(third, 0, third, size.height()));
    EXPECT_EQ(sideBySide[2], QRect(2 * third, 0, size.width() - 2 * third, size.height()));

    // The same children are tiled again without being reset, so the new layout must replace both
    // position and size. Here the remainder goes to the height of the lowest tile.
    main->mmTileHorizontal->trigger();
    EXPECT_EQ(children[1]->geometry(), QRect(0, 0, size.width(), thirdHeight));
    QList<QRect> stacked;
    for (QMdiSubWindow* child : children)
        stacked.append(child->geometry());
    std::sort(stacked.begin(), stacked.end(), [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
    EXPECT_EQ(stacked[1], QRect(0, thirdHeight, size.width(), thirdHeight));
    EXPECT_EQ(stacked[2], QRect(0, 2 * thirdHeight, size.width(), size.height() - 2 * thirdHeight));
}

// Checks the arithmetic without a window. No children give an empty list, and a single child gets
// the whole area. For three in a width of 100, each step is 33, so the tiles start at 0, 33 and
// 66, and the last is 34 wide to reach the right edge.
TEST(TileRects, LastPlaceTakesTheRemainder) {
    EXPECT_TRUE(tileRects(QSize(100, 50), 0, TileMode::SideBySide).isEmpty());
    EXPECT_EQ(tileRects(QSize(100, 50), 1, TileMode::Stacked), QList<QRect>({QRect(0, 0, 100, 50)}));
    EXPECT_EQ(tileRects(QSize(100, 50), 3, TileMode::SideBySide),
              QList<QRect>({QRect(0, 0, 33, 50), QRect(33, 0, 33, 50), QRect(66, 0, 34, 50)}));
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
    // Keyboard focus needs an active window, and the clipboard commands act on the focused box;
    // the assertion on focusWidget below confirms that this worked.
    QApplication::setActiveWindow(main.get());
    QClipboard* clipboard = QApplication::clipboard();

    secret->setFocus();
    secret->selectAll();
    ASSERT_EQ(QApplication::focusWidget(), secret);
    // A known text goes on the clipboard first. If it is still there after copy and cut, neither
    // command took anything from the password box.
    clipboard->setText(QStringLiteral("до"));
    main->mmCopy->trigger();
    main->mmCut->trigger();
    EXPECT_EQ(clipboard->text(), u"до"_s);
    EXPECT_EQ(secret->text(), u"таємниця"_s);

    // The same command on an ordinary box is the counter-check: cut does work, so the unchanged
    // clipboard above came from the password box and not from a dead command.
    plain->setFocus();
    plain->selectAll();
    main->mmCut->trigger();
    EXPECT_EQ(clipboard->text(), u"відкритий"_s);
    EXPECT_TRUE(plain->text().isEmpty());
    main->mmPaste->trigger();
    EXPECT_EQ(plain->text(), u"відкритий"_s);

    secret->setFocus();
    // Emptied first so that the box ends up holding exactly the clipboard text, with nothing left
    // of the old password.
    secret->clear();
    main->mmPaste->trigger(); // pasting into a password box is allowed
    EXPECT_EQ(secret->text(), u"відкритий"_s);
}

TEST_F(MainWindowTest, ToolButtonsRunTheirMenuCommands) {
    open(FixtureRole::Supplier, QStringLiteral("admin"));
    EXPECT_EQ(main->windowTitle(), u"Orvenix"_s);
    // Each button takes a menu action as its default action, so a click runs that action and the
    // button follows its enabled state. A new button needs only a pair here, not a handler of its
    // own.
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
        // Comparing the action pointers proves the link without clicking, which would open windows
        // or dialogs.
        EXPECT_EQ(button->defaultAction(), action) << button->objectName().toStdString();
        EXPECT_EQ(button->size(), QSize(39, 38)) << button->objectName().toStdString();
    }
}

} // namespace
