#include "app/Startup.h"

#include "app/Commands.h"
#include "app/EndSignals.h"
#include "app/Main.h"
#include "exchange/ProgramUpdate.h"
#include "exchange/SharedUpdate.h"
#include "orders/window/ChangeState.h"
#include "orders/window/ExportToExcel.h"
#include "platform/win/window/Dialogs.h"
#include "shell/SchemaUpgrade.h"
#include "shell/SingleInstance.h"
#include "shell/ThisComputer.h"
#include "shell/dmProg.h"
#include "shell/window/About.h"
#include "shell/window/Login.h"
#include "shell/window/ScreenSaver.h"
#include "shell/window/auth.h"

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace {

// The message loop runs until the main window closes, whatever other windows are still open.
class QuitOnClose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};

// Says what a start put right of an update or a rollback (or could not), and whether it goes on.
bool goesOnAfter(const exchange::Settlement& settled) {
    if (!settled.message.isEmpty())
        win::showWarning(settled.message);
    return !settled.endProgram;
}

// False when the database lacks what the program needs and cannot be given it: the user has been
// told what is missing and what to do.
bool bringDatabaseUpToDate() {
    if (!dm->db.Connected())
        return true;
    const SchemaGaps gaps = bringSchemaUpToDate();
    if (gaps.isEmpty())
        return true;
    qWarning().noquote() << "The database lacks" << (gaps.tables + gaps.columns).join(QStringLiteral(", "))
                         << gaps.detail;
    win::showError(schemaGapsText(gaps));
    return false;
}

QWidget* createTfrmMain() {
    installSubsystemHooks();
    frmMain = new TfrmMain;
    changeStateDialog();   // long-lived, under the main window
    exportToExcelDialog(); // the same
    return frmMain;
}

} // namespace

std::unique_ptr<QTranslator> installQtTranslations() {
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Ukrainian, QLocale::Ukraine), QStringLiteral("qtbase"),
                          QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get())) {
        qWarning().noquote() << "Qt's Ukrainian texts are not installed in" << folder;
        return nullptr;
    }
    return translator;
}

Startup::Startup(StartupSteps steps) : m_steps(std::move(steps)), m_started(QDate::currentDate()) {
    if (!m_steps.login)
        m_steps.login = showLogin;
    if (!m_steps.auth)
        m_steps.auth = showAuth;
    if (!m_steps.createMainWindow)
        m_steps.createMainWindow = createTfrmMain;
}

Startup::~Startup() {
    freeAll();
}

StartupReport Startup::run() {
    StartupReport report;
    // Before anything can call the client library: it reads the embedded engine's lock folder once.
    TIBDatabase::prepareClientLibrary();
    // Before the first box, so that even "Orvenix вже запущений!" has its OK in Ukrainian.
    if (!m_qtTexts)
        m_qtTexts = installQtTranslations();
    // Hiding the login window must not end the run: the loop ends with the main window only.
    QApplication::setQuitOnLastWindowClosed(false);

    m_instance = std::make_unique<SingleInstance>(m_steps.instanceFolder);
    if (!m_instance->claim()) {
        m_instance.reset();
        win::showMessage(QStringLiteral("Вихід"), QStringLiteral("Orvenix вже запущений!"), win::mbOK);
        SingleInstance(m_steps.instanceFolder).askRunningCopyToRaise();
        report.end = StartupEnd::AlreadyRunning;
        return report;
    }
    QObject::connect(m_instance.get(), &SingleInstance::raiseRequested, [this] { raiseMainWindow(); });
    note(QStringLiteral("running"));
    // Who this computer is is settled before any mark is read: an identifier made on another
    // machine or account (settings copied from another computer) is replaced, a lost one restored.
    thisComputer();
    // A swap of the program or database file that the updater left unfinished is finished before
    // the database is opened.
    exchange::finishInterruptedSwaps();

    m_dm = std::make_unique<Tdm>();
    dm = m_dm.get();
    // A rollback that a kill cut short is finished before its database is opened (the server may
    // have left it half restored): the updater is started again and this run ends, once.
    if (!goesOnAfter(exchange::finishInterruptedRollback())) {
        freeAll();
        report.end = StartupEnd::Settling;
        return report;
    }

    if (!m_steps.login()) {
        freeAll();
        report.end = StartupEnd::LoginFailed;
        return report;
    }
    // What an update left unfinished is put right before anyone works on the database; when it
    // cannot be, the program ends and tries again at the next start.
    if (!goesOnAfter(exchange::settlePreviousUpdate())) {
        freeAll();
        report.end = StartupEnd::Settling;
        return report;
    }
    // The database is whole again: the other computers may work on it once more.
    if (!goesOnAfter(exchange::settleSharedWork())) {
        freeAll();
        report.end = StartupEnd::Settling;
        return report;
    }
    // The database as it now is gets what this program reads and writes before anyone works on it.
    if (!bringDatabaseUpToDate()) {
        freeAll();
        report.end = StartupEnd::LoginFailed;
        return report;
    }
    // A database another computer has rolled back behind this program is told of, and what to do.
    if (const QString ahead = exchange::programAheadText(); !ahead.isEmpty())
        win::showWarning(ahead);

    showSplash(report);
    if (!m_steps.auth()) {
        freeAll();
        report.end = StartupEnd::AuthFailed;
        return report;
    }

    m_mainWindow.reset(m_steps.createMainWindow());
    createLongLivedWindows();
    freeSplash();

    m_quitOnMainClose = std::make_unique<QuitOnClose>();
    m_mainWindow->installEventFilter(m_quitOnMainClose.get());
    m_mainWindow->show();
    report.mainWindowShown = m_mainWindow->isVisible();
    report.end = StartupEnd::Ready;
    return report;
}

int Startup::exec() {
    int code = 0;
    try {
        // A signal that came during the start ends the program before the loop.
        if (run().end == StartupEnd::Ready && !EndSignals::received())
            code = QApplication::exec();
    } catch (const std::exception& e) {
        // A window that cannot be made (the database went away, the settings cannot be read)
        // ends the program with its reason, before anything half made is used.
        qCritical().noquote() << "Start-up failed:" << e.what();
        win::showError(QString::fromUtf8(e.what()));
        code = 1;
    }
    freeAll();
    return code;
}

void Startup::note(const QString& what) const {
    if (m_steps.note)
        m_steps.note(what);
}

void Startup::showSplash(StartupReport& report) {
    m_splash = std::make_unique<TfrmScreenSaver>();
    m_splash->show();
    m_splash->repaint();
    QCoreApplication::processEvents();
    report.splashShown = m_splash->isVisible();

    // Counted from the moment the splash is on screen, and precisely, so it stays the full half second.
    QElapsedTimer shown;
    shown.start();
    m_splash->Timer->setTimerType(Qt::PreciseTimer);
    m_splash->Timer->start();
    while (m_splash->Timer->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    report.splashMsBeforeAuth = shown.elapsed();
}

void Startup::freeSplash() {
    if (!m_splash)
        return;
    m_splash->hide();
    m_splash.reset();
}

void Startup::createLongLivedWindows() {
    m_secondLogin = std::make_unique<TfrmLogin>();
    frmLogin = m_secondLogin.get();
    // The item-choice dialog (frmItemChoise) and the state-change dialog (frmChangeState) are
    // created here, between the second login window and the About box, once the orders exist.
    m_about = std::make_unique<TfrmAbout>(nullptr, m_started);
    frmAbout = m_about.get();
    // Each costing sheet is made by its order window's command, so none is made here; the batch
    // export dialog (frmExportToExcel) is made with the main window, like the state-change dialog.
}

void Startup::raiseMainWindow() {
    note(QStringLiteral("raise"));
    if (!m_mainWindow)
        return;
    // Back in the state it was minimised from, maximised as it started or not.
    if (m_mainWindow->isMinimized())
        m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void Startup::freeAll() {
    freeSplash();
    m_about.reset();
    frmAbout = nullptr;
    m_secondLogin.reset();
    frmLogin = nullptr;
    if (frmMain == m_mainWindow.get())
        frmMain = nullptr;
    m_mainWindow.reset();
    m_quitOnMainClose.reset();
    // The data module goes last: the windows above may still use it while they close.
    m_dm.reset();
    dm = nullptr;
    m_instance.reset();
}
