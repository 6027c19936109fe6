// The start sequence: which windows appear in which order, what a failed step leaves behind, and
// the refusal of a second running copy (in this process and with the real program twice).
#include "app/Startup.h"
#include "app/Main.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderList.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "shell/SingleInstance.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/About.h"
#include "shell/window/Login.h"
#include "shell/window/ScreenSaver.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Top-level widgets include hidden ones, so a false result after a run means the splash was freed,
// not just hidden.
bool splashExists() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](QWidget* window) { return qobject_cast<TfrmScreenSaver*>(window) != nullptr; });
}

// The stricter test, used from inside the authorisation step: a splash that exists but is hidden
// does not count.
bool splashVisible() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* window) {
        return qobject_cast<TfrmScreenSaver*>(window) != nullptr && window->isVisible();
    });
}

// Records what each step saw; the steps answer as the test says.
class StartupTest : public ::testing::Test {
protected:
    // Each step notes its call before it answers, so a refusing step is recorded too. The lambdas
    // hold `this`, so a Startup built from them must not outlive the fixture. The folder is a
    // fresh temporary one, which keeps the single-copy marker apart from other tests and from a
    // program running on the same computer.
    StartupSteps steps(bool loginOk, bool authOk) {
        StartupSteps result;
        result.instanceFolder = m_instanceFolder.path();
        result.login = [this, loginOk] {
            loginCalled = true;
            // Read here because dm is null again once a failed run has been cleaned up; a check
            // afterwards could not tell whether it had existed.
            dataModuleAtLogin = dm != nullptr;
            return loginOk;
        };
        result.auth = [this, authOk] {
            authCalled = true;
            splashVisibleAtAuth = splashVisible();
            return authOk;
        };
        result.createMainWindow = [this] {
            mainWindowCreated = true;
            auto* window = new QMainWindow;
            // NormalStart finds the window again by this title together with its class.
            window->setWindowTitle(QStringLiteral("Orvenix"));
            return window;
        };
        return result;
    }

    // Declared first, so it is set up before the other members and goes after them.
    TestEnvironment env;
    QTemporaryDir m_instanceFolder;
    // googletest builds a new fixture for each test, so a flag still false at the end means that
    // its step was not called in that test.
    bool loginCalled = false;
    bool dataModuleAtLogin = false;
    bool authCalled = false;
    bool splashVisibleAtAuth = false;
    bool mainWindowCreated = false;
};

// The standard buttons of Qt's boxes, as a box built now would show them.
QStringList standardButtonTexts() {
    // The box is never shown. Qt looks up the button texts when the buttons are added, so the
    // result reflects the translators installed at the moment of the call.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList texts;
    // The fixed order Yes, No, Cancel lets callers compare whole lists. The mnemonic mark is
    // removed, so "&Yes" is compared as "Yes".
    for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        texts << box.button(button)->text().remove(QLatin1Char('&'));
    return texts;
}

TEST_F(StartupTest, QtsOwnTextsAreUkrainianFromTheFirstWindowOnAndEnglishAfterwards) {
    // The starting point: without English texts here, finding them again at the end would not show
    // that anything was undone.
    ASSERT_EQ(standardButtonTexts(), QStringList({u"Yes"_s, u"No"_s, u"Cancel"_s}));
    QStringList atLogin;
    StartupSteps cancelled = steps(false, true);
    // Replaces the fixture's login step, so loginCalled stays false here. The texts are sampled
    // inside the step because the run is the time in which they are Ukrainian; the refusal then
    // ends the run early.
    cancelled.login = [&atLogin] {
        atLogin = standardButtonTexts();
        return false;
    };
    {
        // The block destroys the Startup before the last check, which expects English texts again.
        Startup startup(cancelled);
        startup.run();
    }
    EXPECT_EQ(atLogin, QStringList({u"Так"_s, u"Ні"_s, u"Скасувати"_s}));
    EXPECT_EQ(standardButtonTexts(), QStringList({u"Yes"_s, u"No"_s, u"Cancel"_s}))
        << "the texts go with the start-up";
}

TEST_F(StartupTest, AStepThatFailsEndsTheProgramWithItsReasonAndFreesEverything) {
    // Returns nothing, so each broken step below names its return type and has a return statement
    // after the call that is not reached.
    const auto fails = [] { throw EDatabaseError(QStringLiteral("Зв'язок з базою даних втрачено")); };
    const struct {
        const char* name;
        // Replaces one step in an otherwise willing set, so the run passes the steps before it and
        // stops at the broken one.
        std::function<void(StartupSteps&)> breakStep;
    } cases[] = {
        {"login",
         [&](StartupSteps& s) {
             s.login = [&]() -> bool {
                 fails();
                 return true;
             };
         }},
        {"authorisation",
         [&](StartupSteps& s) {
             s.auth = [&]() -> bool {
                 fails();
                 return true;
             };
         }},
        {"main window",
         [&](StartupSteps& s) {
             s.createMainWindow = [&]() -> QWidget* {
                 fails();
                 return nullptr;
             };
         }},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so the count of exactly one box starts from zero each
        // time.
        win::DialogRecorder boxes;
        StartupSteps broken = steps(true, true);
        c.breakStep(broken);
        Startup startup(broken);

        // The exception must not leave exec(): it becomes exit code 1 and one error box with the
        // exception's own text. The Startup is still alive during the checks below, so they show
        // what exec() itself cleaned up, without help from the destructor.
        EXPECT_EQ(startup.exec(), 1) << c.name;

        EXPECT_EQ(boxes.texts(), QStringList{u"Зв'язок з базою даних втрачено"_s}) << c.name;
        ASSERT_EQ(boxes.messages().size(), 1) << c.name;
        EXPECT_EQ(boxes.messages()[0].icon, win::MsgIcon::Error) << c.name;
        EXPECT_EQ(dm, nullptr) << c.name;
        EXPECT_EQ(frmAbout, nullptr) << c.name;
        EXPECT_EQ(frmLogin, nullptr) << c.name;
        EXPECT_FALSE(splashExists()) << c.name;
        // In the main window case the replaced step throws and never sets this flag, so there it
        // holds by construction; for the other two cases it shows that the start stopped earlier.
        EXPECT_FALSE(mainWindowCreated) << c.name;
        // The temporary object gives the marker back at the end of this statement, so the next
        // case can claim it again.
        EXPECT_TRUE(SingleInstance(m_instanceFolder.path()).claim()) << c.name << ": the marker is freed";
    }
}

TEST_F(StartupTest, CancelledLoginShowsNoSplashAndFreesTheDataModule) {
    {
        // Authorisation would say yes here, so authCalled staying false shows that it was not
        // asked, rather than that it refused.
        Startup startup(steps(false, true));
        const StartupReport report = startup.run();
        EXPECT_EQ(report.end, StartupEnd::LoginFailed);
        EXPECT_FALSE(report.splashShown);
    }
    EXPECT_TRUE(loginCalled);
    EXPECT_TRUE(dataModuleAtLogin) << "the data module exists before the login window";
    EXPECT_FALSE(authCalled);
    EXPECT_FALSE(mainWindowCreated);
    EXPECT_FALSE(splashExists());
    // Checked after the block, so this covers run() and the destructor together.
    EXPECT_EQ(dm, nullptr);
}

TEST_F(StartupTest, CancelledAuthorisationRemovesTheSplashAndShowsNoMainWindow) {
    Startup startup(steps(true, false));
    const StartupReport report = startup.run();
    EXPECT_EQ(report.end, StartupEnd::AuthFailed);
    EXPECT_TRUE(report.splashShown);
    EXPECT_TRUE(splashVisibleAtAuth);
    EXPECT_FALSE(report.mainWindowShown);
    EXPECT_FALSE(mainWindowCreated);
    // The Startup is still in scope here, so the splash, the data module and the about window must
    // already be gone when run() returns.
    EXPECT_FALSE(splashExists());
    EXPECT_EQ(dm, nullptr);
    EXPECT_EQ(frmAbout, nullptr);
}

TEST_F(StartupTest, NormalStartShowsTheSplashHalfASecondThenTheMainWindowUntilItCloses) {
    Startup startup(steps(true, true));
    const StartupReport report = startup.run();
    ASSERT_EQ(report.end, StartupEnd::Ready);
    EXPECT_TRUE(splashVisibleAtAuth) << "the splash stays up while the user authorises";
    // The lower bound is the half second the splash must stay up before authorisation. The upper
    // one catches a start that hangs there, with plenty of room for a slow computer.
    EXPECT_GE(report.splashMsBeforeAuth, 500);
    EXPECT_LT(report.splashMsBeforeAuth, 3000);
    EXPECT_TRUE(report.mainWindowShown);
    EXPECT_FALSE(splashExists()) << "the splash is freed once the long-lived windows exist";
    // Qt would add " — <display name>" to the title of every box and window shown from now on.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // After a successful run these objects must stay alive: the main window is about to work with
    // them. The login and about windows exist but are hidden.
    ASSERT_NE(dm, nullptr);
    ASSERT_NE(frmAbout, nullptr);
    ASSERT_NE(frmLogin, nullptr);
    EXPECT_FALSE(frmLogin->isVisible());
    EXPECT_FALSE(frmAbout->isVisible());

    // The loop ends when the main window closes, even with another window still open.
    QWidget other;
    // With this window open, Qt's own rule of quitting after the last window closes does not
    // apply, so the loop can end in time only if closing the main window ends it.
    other.show();
    QWidget* mainWindow = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == u"Orvenix"_s && qobject_cast<QMainWindow*>(window))
            mainWindow = window;
    }
    ASSERT_NE(mainWindow, nullptr);
    // Delayed so that the close happens inside the loop started below. With the window as context,
    // the timer is dropped if the window goes first.
    QTimer::singleShot(20, mainWindow, [mainWindow] { mainWindow->close(); });
    // The guard timer ends the loop as well, so this flag is what tells its quit from the one
    // being tested.
    bool timedOut = false;
    // Tied to a window of this test, so that it never fires in a later one.
    QTimer::singleShot(5000, &other, [&timedOut] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(timedOut);
}

TEST_F(StartupTest, CreatesTheProgramsOwnMainWindowAndFreesItBeforeTheDataModule) {
    // Declared before the Startup, so the database outlives the data module connected to it.
    const FixtureDatabase database;
    // createMainWindow is left unset, and the run then makes the program's own window, as frmMain
    // below shows.
    StartupSteps ownWindows;
    ownWindows.instanceFolder = m_instanceFolder.path();
    ownWindows.login = [&database] {
        // Uses dm without a check: this relies on the data module being created before the login
        // step.
        database.connect(dm->db);
        return true;
    };
    ownWindows.auth = [] {
        setCurrentUser(QStringLiteral("admin"));
        return true;
    };
    {
        Startup startup(ownWindows);
        ASSERT_EQ(startup.run().end, StartupEnd::Ready);
        ASSERT_NE(frmMain, nullptr);
        EXPECT_TRUE(frmMain->isVisible());
        EXPECT_EQ(frmMain->windowTitle(), u"Orvenix"_s);
    }
    EXPECT_EQ(frmMain, nullptr);
    EXPECT_EQ(frmAbout, nullptr);
    EXPECT_EQ(frmLogin, nullptr);
    EXPECT_EQ(dm, nullptr);
    // The current user is global state and would otherwise carry over into the next test.
    setCurrentUser(QString());
}

TEST_F(StartupTest, SecondCopyShowsTheMessageAsksTheFirstForwardAndCreatesNothing) {
    // Holds the marker in this same process, so the refusal must work between two objects and not
    // just between two processes.
    SingleInstance running(m_instanceFolder.path());
    ASSERT_TRUE(running.claim());
    int raiseRequests = 0;
    QObject::connect(&running, &SingleInstance::raiseRequested, [&raiseRequests] { ++raiseRequests; });

    Startup startup(steps(true, true));
    EXPECT_EQ(startup.run().end, StartupEnd::AlreadyRunning);
    EXPECT_FALSE(loginCalled);
    EXPECT_EQ(dm, nullptr);
    ASSERT_EQ(env.dialogs().messages().size(), 1);
    EXPECT_EQ(env.dialogs().messages()[0].title, u"Вихід"_s);
    EXPECT_EQ(env.dialogs().messages()[0].text, u"Orvenix вже запущений!"_s);
    EXPECT_EQ(env.dialogs().messages()[0].buttons, win::mbOK);

    // The request arrives through the event loop, so events are handled until it comes, for three
    // seconds at most.
    QElapsedTimer waited;
    waited.start();
    while (raiseRequests == 0 && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(raiseRequests, 1);
}

// The user at the start: OK in the login window with the database it shows, then the admin's
// password in the authorisation; it notes which of the two it saw.
class UserAtTheStart {
public:
    // Startup::run() blocks inside modal dialogs, but their own event loops still fire this timer,
    // which is how the answers get in. The object must therefore exist before run() is called.
    UserAtTheStart() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* login = qobject_cast<TfrmLogin*>(modal); login && !m_logins.contains(login)) {
                // Noted before the click: handling the click may run an event loop in which the
                // timer fires again, and the same dialog would be clicked twice.
                m_logins.append(login);
                login->bbOK->click();
            } else if (auto* auth = qobject_cast<TfrmAuth*>(modal); auth && !m_auths.contains(auth)) {
                // Noted before the answer for the same reason as the login window.
                m_auths.append(auth);
                auth->cbUser->setCurrentText(u"admin"_s);
                auth->edtPassword->setText(u"admin"_s);
                auth->bbOK->click();
            } else if (auto* again = qobject_cast<QDialog*>(modal); again && ++m_waits > 250) {
                again->reject(); // still open five seconds after its answer: the test ends, not hangs
                m_waits = 0;
            }
        });
        m_timer.start(20);
    }
    bool sawLogin() const { return !m_logins.isEmpty(); }
    bool sawAuthorisation() const { return !m_auths.isEmpty(); }

private:
    QTimer m_timer;
    // A freed dialog turns its entry null but leaves the list non-empty, so the saw... methods
    // stay true. A later dialog at the same address is not taken for one already answered.
    QList<QPointer<QWidget>> m_logins, m_auths;
    // Ticks during which an already answered or unknown dialog was open: 250 ticks of 20 ms make
    // five seconds. The count runs on across dialogs until a rejection resets it.
    int m_waits = 0;
};

// A database the demo scripts made, as a program from before the order rows kept their shown
// cells and before the update mark left it, chosen in the login window; no server on this
// computer, so it opens through the embedded engine.
class OlderDatabaseStart : public StartupTest {
protected:
    OlderDatabaseStart() {
        // Takes away two columns and one table, the same three things the refusal message in the
        // last test of this fixture has to list.
        database.exec({u"ALTER TABLE orderDetail DROP odItemMarginPrice"_s,
                       u"ALTER TABLE orderDetail DROP odItemFullCost"_s, u"DROP TABLE updateMark"_s});
        WriteRegString(GeneralKey, u"dbPath"_s, database.path());
        // Listening without a port number gets a free one from the system. The probe closes when
        // the constructor ends, so the stored port is one where no server should answer.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        WriteRegString(GeneralKey, u"PortFB"_s, QString::number(probe.serverPort()));
    }
    // Done in the destructor so that the user is reset even when a failed ASSERT leaves the test
    // early.
    ~OlderDatabaseStart() override { setCurrentUser(QString()); }

    // Sets just the folder, so login, authorisation and main window are the program's real ones,
    // answered by UserAtTheStart.
    StartupSteps ownSteps() const {
        StartupSteps own;
        own.instanceFolder = m_instanceFolder.path();
        return own;
    }
    // Returns the first column of the first row as a number. It borrows the shared query dm->q1,
    // replacing its text, and needs a live Startup because dm is null without one.
    qint64 count(const QString& sql) const {
        dm->q1.SQL.Clear();
        dm->q1.SQL.Add(sql);
        dm->q1.Open();
        return dm->q1.Fields(0).AsInteger();
    }

    // A member of the derived class: ready before the constructor body changes it, and gone before
    // the environment and folder of the base.
    FixtureDatabase database;
};

TEST_F(OlderDatabaseStart, TheLoginBringsItUpToDateAndItsOrdersOpenAndSave) {
    const UserAtTheStart user;
    Startup startup(ownSteps());
    ASSERT_EQ(startup.run().end, StartupEnd::Ready) << env.dialogs().texts().join(u'\n').toStdString();
    ASSERT_TRUE(user.sawAuthorisation());
    ASSERT_NE(frmMain, nullptr);

    frmMain->mmOrderList->trigger();
    // Lets the events posted by the menu action run before the list window is looked for.
    QCoreApplication::processEvents();
    TfrmOrderList* journal = nullptr;
    for (QMdiSubWindow* child : mdiArea()->subWindowList()) {
        if (auto* found = qobject_cast<TfrmOrderList*>(child->widget()))
            journal = found;
    }
    ASSERT_NE(journal, nullptr);
    // The first pass opens an order stored without the dropped columns and saves it; the second
    // opens what that save wrote and must see the same figures.
    for (const char* step : {"opened", "opened after its save"}) {
        // Searches from row 1 for the order whose column 0 reads "1". Without a match, row ends
        // equal to rowCount() and the ASSERT below stops the test. The search is repeated in each
        // pass, so no row index is carried over a save.
        int row = 1;
        while (row < journal->rowCount() && journal->cell(0, row) != u"1"_s)
            ++row;
        ASSERT_LT(row, journal->rowCount()) << step;
        journal->setCurrentCell(1, row);
        journal->openSelectedOrder();
        QMdiSubWindow* active = mdiArea()->activeSubWindow();
        // Null both when no window is active and when another kind is; the recorded box texts in
        // the failure message then tell why. It also turns null when the window is deleted, which
        // the check after the save depends on.
        QPointer<TfrmNewOrder> order(active ? qobject_cast<TfrmNewOrder*>(active->widget()) : nullptr);
        ASSERT_FALSE(order.isNull()) << step << ": " << env.dialogs().texts().join(u'\n').toStdString();
        EXPECT_EQ(order->mode(), u"edit"_s) << step;
        EXPECT_EQ(order->nextNum(), 3) << step;
        EXPECT_EQ(order->lblTotalCost->text(), u"13970,70"_s) << step;
        // Prepared before the click, because the question is asked while the click is being
        // handled.
        env.dialogs().answer(win::mbYes);
        order->btnOk->click();
        // processEvents() leaves deferred deletions alone, so they are sent explicitly; otherwise
        // a window closed through deleteLater() would still exist at the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ASSERT_TRUE(order.isNull()) << step << ": " << env.dialogs().texts().join(u'\n').toStdString();
        journal->FormActivate();
    }
    // The fixture had dropped this column, so the query working at all shows that it was added
    // back, and the count shows that both rows of order 1 received a value.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM orderDetail WHERE odOrder = 1 AND odItemFullCost IS NOT NULL"_s),
              2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM updateMark"_s), 0) << "the mark's table is there, empty";
    // One question for each save and nothing else: bringing the database up to date must not show
    // a box of its own.
    EXPECT_EQ(env.dialogs().texts(), QStringList({u"Зберегти замовлення?"_s, u"Зберегти замовлення?"_s}));
}

TEST_F(OlderDatabaseStart, WhatTheLoginCannotAddIsToldAndTheProgramEndsBeforeAnyWork) {
    // The installation's account may not change the tables the database administrator made.
    win::writeRegistryString(ServerKey, u"AdminUser"_s, u"CLERK"_s, win::RegistryScope::System);
    const UserAtTheStart user;
    {
        Startup startup(ownSteps());
        const StartupReport report = startup.run();
        // The missing parts are found within the login step, so the run ends as a failed login,
        // before splash and authorisation.
        EXPECT_EQ(report.end, StartupEnd::LoginFailed);
        EXPECT_FALSE(report.splashShown);
    }
    EXPECT_TRUE(user.sawLogin());
    EXPECT_FALSE(user.sawAuthorisation());
    EXPECT_EQ(dm, nullptr);
    ASSERT_EQ(env.dialogs().messages().size(), 1) << env.dialogs().texts().join(u'\n').toStdString();
    const QString told = env.dialogs().messages()[0].text;
    EXPECT_EQ(env.dialogs().messages()[0].icon, win::MsgIcon::Error);
    // Pins the opening, which names the missing table and then the two columns; a later check pins
    // the reason. The wording between them is free to change.
    EXPECT_TRUE(
        told.startsWith(u"У базі даних немає того, що потрібно цій версії Orvenix: таблиці updateMark, "
                        "стовпця odItemMarginPrice таблиці orderDetail, стовпця odItemFullCost таблиці "
                        "orderDetail."_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"не має права змінювати її структуру"_s)) << told.toStdString();
    EXPECT_FALSE(told.contains(u"Помилка при відкритті замовлення"_s));
}

TEST(SingleInstance, FreesTheMarkerWithTheRunningCopy) {
    QTemporaryDir folder;
    {
        SingleInstance first(folder.path());
        ASSERT_TRUE(first.claim());
        // Refused although both objects live in one process; the temporary one must not disturb
        // the marker that the first holds.
        EXPECT_FALSE(SingleInstance(folder.path()).claim());
    }
    EXPECT_FALSE(SingleInstance(folder.path()).askRunningCopyToRaise()) << "nobody listens any more";
    SingleInstance next(folder.path());
    EXPECT_TRUE(next.claim());
}

// A lock that QLockFile cannot prove stale while no running copy answers on the socket: a crash
// between creating the file and writing it, a host renamed since.
TEST(SingleInstance, StaleLockThatNoRunningCopyAnswersForIsRemovedOnce) {
    struct Case {
        const char* name;
        // Written to the lock file as it stands. QLockFile keeps process id, program name and host
        // name on separate lines, which the third case imitates: a process id from another host
        // cannot be checked here.
        QByteArray content;
    };
    const Case cases[] = {
        {"left empty", QByteArray()},
        {"unreadable content", QByteArray("\x01\x02garbage")},
        {"written on a host of another name", QByteArray("1\norvenix\nno-such-host-anymore\n")},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        // Serves to give the lock file's name and claims nothing itself.
        SingleInstance probe(folder.path());
        QFile lock(probe.lockFileName());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly)) << c.name;
        lock.write(c.content);
        lock.close();
        // Makes sure the case is the intended one: if QLockFile could remove the file by itself,
        // claim() would succeed without its own handling. A timeout of 0 makes it try without
        // waiting.
        ASSERT_FALSE(QLockFile(probe.lockFileName()).tryLock(0)) << c.name << ": QLockFile sees it held";

        SingleInstance starting(folder.path());
        EXPECT_TRUE(starting.claim()) << c.name;
        // The lock taken over must be a working one, so another claim is refused while `starting`
        // lives.
        EXPECT_FALSE(SingleInstance(folder.path()).claim()) << c.name << ": and now holds it itself";
    }
}

// The real program, started with a private home, settings and runtime folder. Every box it
// shows answers itself and lands in its trace file with what the start-up did.
class ProgramCopy {
public:
    // Copies given the same root share the runtime folder and so compete for one marker, while the
    // name keeps their trace files apart. Starting does not wait for the program; use
    // waitForTrace() to know how far it has come.
    ProgramCopy(const QString& root, const QString& name) : m_trace(QDir(root).filePath(name + u".trace"_s)) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, QDir(root).filePath(u"home"_s));
        environment.insert(u"XDG_RUNTIME_DIR"_s, QDir(root).filePath(u"runtime"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, QDir(root).filePath(u"config"_s));
        environment.insert(u"XDG_CONFIG_DIRS"_s, QDir(root).filePath(u"etc"_s));
        environment.insert(u"XDG_DATA_HOME"_s, QDir(root).filePath(u"data"_s));
        environment.insert(u"TMPDIR"_s, QDir(root).filePath(u"tmp"_s));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"ORVENIX_TEST_TRACE"_s, m_trace);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(ORVENIX_PROGRAM), {});
    }
    // Ends a program that is still running, so that a failed test leaves no process behind using
    // the temporary folders.
    ~ProgramCopy() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // A file not yet written gives an empty list, so this can be polled from the moment the
    // program is started.
    QStringList trace() const {
        QFile file(m_trace);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Waits, handling this process's events, until the trace holds the line.
    bool waitForTrace(const QString& line, int timeoutMs = 10000) const {
        QElapsedTimer waited;
        waited.start();
        // Compares whole lines, so a line that is only partly written does not match and is read
        // again in the next round.
        while (!trace().contains(line)) {
            if (waited.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    QProcess& process() { return m_process; }

private:
    QString m_trace;
    QProcess m_process;
};

TEST(StartupProgram, TheShippedProgramHasNoHookThatAnswersItsBoxes) {
    QFile program(QStringLiteral(ORVENIX_SHIPPED_PROGRAM));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    // Must be the same name that ProgramCopy puts into the environment; if the two drift apart,
    // this check passes without showing anything.
    EXPECT_FALSE(program.readAll().contains("ORVENIX_TEST_TRACE"));
}

TEST(StartupProgram, SecondCopyEndsWithTheMessageAndTheFirstIsAskedForward) {
    QTemporaryDir root;
    for (const char* folder : {"home", "runtime", "config", "etc", "data", "tmp"})
        ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(folder)));
    // The runtime folder is meant to be accessible to its owner alone, and Qt checks its
    // permissions.
    QFile::setPermissions(QDir(root.path()).filePath(u"runtime"_s),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    auto first = std::make_unique<ProgramCopy>(root.path(), u"first"_s);
    // The second copy must not start before this line appears, or it could claim the marker first
    // and the roles would be swapped.
    ASSERT_TRUE(first->waitForTrace(u"running"_s)) << "the first copy stays at its login window";

    {
        ProgramCopy second(root.path(), u"second"_s);
        ASSERT_TRUE(second.process().waitForFinished(60000));
        EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.process().exitCode(), 0);
        // Compares the whole trace: one box, with kind, title and text separated by tabs, and no
        // "running" line.
        EXPECT_EQ(second.trace(), QStringList{u"message\tВихід\tOrvenix вже запущений!"_s})
            << "the second copy creates nothing before it ends";
    }
    EXPECT_TRUE(first->waitForTrace(u"raise"_s));
    EXPECT_EQ(first->process().state(), QProcess::Running);

    // A copy that crashed leaves its lock behind; the next start takes it over.
    first->process().kill();
    // kill() just sends the signal. The next copy may start once the process is really gone, since
    // a lock of a living process is not stale.
    ASSERT_TRUE(first->process().waitForFinished(60000));
    first.reset();
    ProgramCopy next(root.path(), u"next"_s);
    EXPECT_TRUE(next.waitForTrace(u"running"_s));
}

} // namespace
