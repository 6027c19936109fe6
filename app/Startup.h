#pragma once
// The program's start sequence: refuse a second copy, create the data module, open the database,
// show the splash window, authorise the user, create the windows that live for the whole run and
// enter the message loop. A step that fails ends the program and frees what was created.
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QObject;
class QTranslator;
class QWidget;
class SingleInstance;
class TfrmAbout;
class TfrmLogin;
class TfrmScreenSaver;
class Tdm;

// The steps a test replaces; an empty one runs the program's own.
struct StartupSteps {
    std::function<bool()> login;                // showLogin()
    std::function<bool()> auth;                 // showAuth()
    std::function<QWidget*()> createMainWindow; // frmMain = new TfrmMain; owned by the start-up
    QString instanceFolder;                     // lock file and socket; empty: the user's runtime folder
    // Told what the start-up did ("running" once this copy holds the marker, "raise" when another
    // copy asked it forward); the tests' traced program writes it down. Empty: nobody listens.
    std::function<void(const QString&)> note;
};

// Installs Qt's own Ukrainian texts (the standard buttons of boxes, the file dialogs), which stay
// in force while the returned translator lives; nullptr when they are not installed on this
// machine (the program then shows Qt's English texts).
std::unique_ptr<QTranslator> installQtTranslations();

// Settling: an update or a rollback that did not end was put right (or could not be), or the
// database is held by work that is not this computer's to end, and the program ends.
enum class StartupEnd { AlreadyRunning, Settling, LoginFailed, AuthFailed, Ready };

struct StartupReport {
    StartupEnd end = StartupEnd::LoginFailed;
    bool splashShown = false;
    qint64 splashMsBeforeAuth = 0; // time the splash was on screen before authorisation began
    bool mainWindowShown = false;
};

class Startup {
public:
    explicit Startup(StartupSteps steps = {});
    ~Startup(); // frees the long-lived windows, then the data module last
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // Runs the sequence up to the message loop. When it ends Ready, the main window is shown and
    // the long-lived windows exist until this object is destroyed.
    StartupReport run();
    // run() and, when the program is ready, the message loop until the main window closes.
    int exec();

private:
    void showSplash(StartupReport& report);
    void freeSplash();
    void createLongLivedWindows();
    void raiseMainWindow();
    void freeAll();

    void note(const QString& what) const;

    StartupSteps m_steps;
    QDate m_started; // the About box shows the year of this day
    std::unique_ptr<QTranslator> m_qtTexts;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<Tdm> m_dm;
    std::unique_ptr<TfrmScreenSaver> m_splash;
    std::unique_ptr<QWidget> m_mainWindow;
    std::unique_ptr<TfrmLogin> m_secondLogin;
    std::unique_ptr<TfrmAbout> m_about;
    std::unique_ptr<QObject> m_quitOnMainClose;
};
