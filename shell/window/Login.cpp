/*
 * Turns the chosen database path into an open connection on dm->db, or into a refusal message and
 * a closed window. OK reads the credentials, builds the connection string, prepares this
 * computer's server through the security service, and then opens the database through a server or
 * straight from the file. The PrepareResult decides which of these ways is tried first, and a
 * caught error selects the refusal text. The steps share dm->db, IBSecurityServiceFB and the
 * per-user setting PortFB, which both the preparation and the connection string read.
 */
#include "shell/window/Login.h"

#include "platform/Assert.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/window/Dialogs.h"
#include "shell/LoginRefusals.h"
#include "shell/UpdateMark.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmLogin* frmLogin = nullptr;

namespace {

// Doubles as the test for a local database: buildConnectionString puts it in front of a path
// without a network mark, and prepareWith and connectToDatabase check for that prefix.
const QString LocalServer = QStringLiteral("localhost");
const QString DatabaseUser = QStringLiteral("USER");
// The account whose password the preparation sets on a server that still has its factory one.
const QString ServerAdministrator = QStringLiteral("SYSDBA");

// The message number of a failed preparation, 0 when it did not fail.
int errorNumber(PrepareResult result) {
    switch (result) {
    case PrepareResult::Error101:
        return 101;
    case PrepareResult::Error102:
        return 102;
    case PrepareResult::Error103:
        return 103;
    case PrepareResult::Ok:
    case PrepareResult::Skipped:
    case PrepareResult::NoServer:
        break;
    }
    return 0;
}

// An empty value counts as not set, so a setting cannot be used to choose an empty name or
// password.
QString settingOr(const QString& valueName, const QString& shipped) {
    const QString value = win::readRegistryString(ServerKey, valueName, win::RegistryScope::System);
    return value.isEmpty() ? shipped : value;
}

// The file path inside a connection string to this computer's server ("localhost:path" or
// "localhost/port:path"), which is what the embedded engine opens.
QString localFilePart(const QString& connectionString) {
    // The search starts behind the host name and stops at the first colon, so a drive's colon
    // stays in the path: "localhost/3051:d:\base.fdb" gives "d:\base.fdb".
    const qsizetype colon = connectionString.indexOf(QLatin1Char(':'), LocalServer.size());
    return colon < 0 ? QString() : connectionString.mid(colon + 1);
}

// The server and its port in a connection string "host:path" or "host/port:path" (the client's
// default port 3050 when it names none).
QString serverHost(const QString& connectionString) {
    // The part before the first colon is cut at the slash: "server/3051:d:\base.fdb" gives
    // "server/3051" and then "server".
    return connectionString.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('/'), 0, 0);
}

// For "server/3051:d:\base.fdb" the second part is "3051"; "localhost:/data/base.fdb" has none and
// gives "3050". The result is used for the refusal text only.
QString serverPort(const QString& connectionString) {
    const QString port = connectionString.section(QLatin1Char(':'), 0, 0).section(QLatin1Char('/'), 1, 1);
    return port.isEmpty() ? QStringLiteral("3050") : port;
}

// Points the security service at the server's port for as long as it lives: "127.0.0.1/3051" for
// ServerName "127.0.0.1" and port "3051"; no port keeps ServerName (the client's default port).
class ServiceAddress {
public:
    ServiceAddress(TIBSecurityService& service, const QString& port)
        : m_service(service), m_serverName(service.ServerName) {
        // An earlier port in ServerName is cut off before the new one is added, so the name never
        // carries two.
        if (!port.isEmpty())
            service.ServerName = m_serverName.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/') + port;
    }
    // Runs on every way out of prepareWith, including its early returns, so the next preparation
    // starts from the plain host name again.
    ~ServiceAddress() { m_service.ServerName = m_serverName; }
    // A copy would restore ServerName a second time, at the end of its own life.
    ServiceAddress(const ServiceAddress&) = delete;
    ServiceAddress& operator=(const ServiceAddress&) = delete;

private:
    TIBSecurityService& m_service;
    QString m_serverName;
};

// A drive mapped to a network share would be replaced by the share's name here; Linux has no
// mapped drives, so the name stays as it is.
QString universalFileName(const QString& fileName) {
    return fileName;
}

} // namespace

// An ERegistryError met while reading goes up to the caller: connectToDatabase turns it into
// refusal 101, prepareLocalServer passes it on.
ServerCredentials readServerCredentials() {
    ServerCredentials credentials;
    credentials.adminUser = settingOr(QStringLiteral("AdminUser"), QStringLiteral("sysdba"));
    credentials.adminPassword = settingOr(QStringLiteral("AdminPassword"), QStringLiteral("morvik83"));
    credentials.factoryPassword = settingOr(QStringLiteral("FactoryPassword"), QStringLiteral("tundrafog"));
    credentials.userPassword = settingOr(QStringLiteral("UserPassword"), QStringLiteral("vostrail"));
    return credentials;
}

QString buildConnectionString(const QString& path) {
    const QString port = ReadRegString(GeneralKey, QStringLiteral("PortFB"));
    const QString networkMark = QStringLiteral("\\\\");
    const qsizetype mark = path.indexOf(networkMark);
    // Without "\\" the path is taken as a file of this computer, and the port is added only when
    // PortFB names one: "/data/base.fdb" with port 3051 gives "localhost/3051:/data/base.fdb".
    if (mark < 0)
        return port.isEmpty() ? LocalServer + QLatin1Char(':') + path
                              : LocalServer + QLatin1Char('/') + port + QLatin1Char(':') + path;

    // "\\server\d\folder\base.fdb": the first folder is the server's drive letter.
    const QString rest = path.mid(mark + networkMark.size());
    // For "\\server\d\folder\base.fdb" rest is "server\d\folder\base.fdb", so slash is 6, server
    // is "server", drive is "d" and tail is "\folder\base.fdb".
    const qsizetype slash = rest.indexOf(QLatin1Char('\\'));
    const QString server = slash < 0 ? rest : rest.left(slash);
    QString drive = slash < 0 ? QString() : rest.mid(slash + 1, 1);
    // A path written as "\\server\d:\folder" already has its colon, which then arrives as the
    // first character of tail; adding another would give "d::\folder".
    if (!rest.contains(QLatin1Char(':')))
        drive += QLatin1Char(':');
    const QString tail = slash < 0 ? QString() : rest.mid(slash + 2);
    const QString local = universalFileName(drive + tail);
    return server + QLatin1Char('/') + (port.isEmpty() ? QStringLiteral("3050") : port) + QLatin1Char(':') +
           local;
}

// FormCreate comes last because it writes into mmSource, which must exist by then.
TfrmLogin::TfrmLogin(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Запуск Orvenix"));
    setFixedSize(420, 135);

    lblSource = new QLabel(QStringLiteral("База даних:"), this);
    lblSource->setObjectName(QStringLiteral("lblSource"));
    lblSource->setGeometry(12, 12, 396, 20);

    mmSource = new QLineEdit(this);
    mmSource->setObjectName(QStringLiteral("mmSource"));
    mmSource->setGeometry(12, 36, 356, 26);

    btnSource = new QPushButton(QStringLiteral("..."), this);
    btnSource->setObjectName(QStringLiteral("btnSource"));
    btnSource->setGeometry(374, 36, 34, 26);
    // Buttons in a QDialog are auto-default, so with the focus on this one Enter would open the
    // file dialog instead of pressing OK.
    btnSource->setAutoDefault(false);

    bbOK = new QPushButton(QStringLiteral("OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setGeometry(170, 90, 80, 30);
    bbOK->setDefault(true);

    // The host without a port; prepareWith adds the port of PortFB for the length of one
    // preparation.
    IBSecurityServiceFB.ServerName = QStringLiteral("127.0.0.1");
    IBSecurityServiceFB.Protocol = QStringLiteral("TCP");
    IBSecurityServiceFB.LoginPrompt = false;

    connect(btnSource, &QPushButton::clicked, this, &TfrmLogin::btnSourceClick);
    connect(bbOK, &QPushButton::clicked, this, &TfrmLogin::bbOKClick);

    centerOnDesktop(this);
    FormCreate();
}

void TfrmLogin::FormCreate() {
    try {
        // Offers the file picked last time. If the settings cannot be read, the message is shown
        // and the window still opens with an empty path.
        mmSource->setText(ReadRegString(GeneralKey, QStringLiteral("dbPath")));
    } catch (const win::ERegistryError& e) {
        win::showError(QString::fromUtf8(e.what()), this);
    }
}

void TfrmLogin::btnSourceClick() {
    // The first time the dialog opens in the program's folder, afterwards in the folder of the
    // last file picked in this window.
    const QString folder =
        m_lastChosenFile.isEmpty() ? win::appDir() : QFileInfo(m_lastChosenFile).absolutePath();
    const QString file =
        win::chooseOpenFile(QString(), folder, QStringLiteral("Interbase (*.gdb *.fdb)"), this);
    // An empty name means the dialog was cancelled; the path and the settings stay as they were.
    if (file.isEmpty())
        return;
    m_lastChosenFile = file;
    mmSource->clear();
    mmSource->setText(file);
    // Drops the parameters set for the former database; openConnection fills them anew before it
    // opens.
    if (dm)
        dm->db.Params.clear();
    try {
        // A failed write is only reported: the picked path is already in mmSource and serves this
        // run, but may not be offered next time.
        WriteRegString(GeneralKey, QStringLiteral("dbPath"), file);
        WriteRegString(GeneralKey, QStringLiteral("appPath"), win::appFilePath());
    } catch (const win::ERegistryError& e) {
        win::showError(QString::fromUtf8(e.what()), this);
    }
}

PrepareResult TfrmLogin::prepareLocalServer() {
    return prepareWith(readServerCredentials());
}

// Tries the administrator password first and the factory password only if that is refused. A login
// with the factory password is used once, to set the administrator password; then a fresh login
// makes sure that USER exists. Failures come back as a PrepareResult, while errors of the settings
// are thrown.
PrepareResult TfrmLogin::prepareWith(const ServerCredentials& credentials) {
    // A database on another server is left to that server, so no security service is contacted for
    // it.
    if (!buildConnectionString(mmSource->text()).startsWith(LocalServer))
        return PrepareResult::Skipped;

    TIBSecurityService& service = IBSecurityServiceFB;
    // The server is looked for on the port the connection will use; ServerName stays as it is.
    const ServiceAddress address(service, ReadRegString(GeneralKey, QStringLiteral("PortFB")));
    const auto attachWith = [&](const QString& password) {
        service.Params = QStringList{QStringLiteral("user_name=") + credentials.adminUser,
                                     QStringLiteral("password=") + password};
        service.LoginPrompt = false;
        service.Attach();
    };
    // Ends the service session before the result is returned, and logs the server's own words,
    // since the caller receives only the result.
    const auto fail = [&](PrepareResult result, const EDatabaseError& e) {
        service.Detach();
        qWarning().noquote() << "Local server preparation:" << e.message();
        return result;
    };

    try {
        attachWith(credentials.adminPassword);
    } catch (const EDatabaseError& first) {
        // With no server answering, a second password could not help, so the factory login is
        // skipped.
        if (first.isNetworkError())
            return PrepareResult::NoServer;
        try {
            attachWith(credentials.factoryPassword);
        } catch (const EDatabaseError& e) {
            return fail(e.isNetworkError() ? PrepareResult::NoServer : PrepareResult::Error101, e);
        }
        try {
            // Needs the session opened with the factory password just above. The server may accept
            // the new password only from the next login on, which is why the session ends here.
            service.ModifyUserPassword(ServerAdministrator, credentials.adminPassword);
            service.Detach();
        } catch (const EDatabaseError& e) {
            return fail(PrepareResult::Error102, e);
        }
    }

    try {
        // The session may still be open from the first login or already closed after the password
        // change; either way a new login follows, which also proves that a newly set password
        // works.
        service.Detach();
        attachWith(credentials.adminPassword);
        // An existing USER is left alone, password included, so repeated starts do not change the
        // account.
        if (!service.DisplayUsers().contains(DatabaseUser))
            service.AddUser(DatabaseUser, credentials.userPassword);
        service.Detach();
    } catch (const EDatabaseError& e) {
        return fail(PrepareResult::Error103, e);
    }
    return PrepareResult::Ok;
}

// Always starts from a closed connection and a full set of parameters, because openDatabase may
// call it a second time with the bare file path after the server has failed.
void TfrmLogin::openConnection(const QString& databaseName, const ServerCredentials& credentials) {
    ORVENIX_ASSERT(dm != nullptr, throw EDatabaseError(QStringLiteral("No data module")));
    TIBDatabase& db = dm->db;
    db.Close();
    db.Params.clear();
    db.DatabaseName = databaseName;
    // lc_ctype sets the connection's character set, so text passes between client and server as
    // Windows-1251.
    db.Params = QStringList{QStringLiteral("user_name=") + credentials.adminUser,
                            QStringLiteral("PASSWORD=") + credentials.adminPassword,
                            QStringLiteral("lc_ctype=WIN1251")};
    db.LoginPrompt = false;
    try {
        db.Open();
    } catch (const EDatabaseError& e) {
        qWarning().noquote() << "Database connection" << databaseName << "failed:" << e.message();
        // The error goes on to openDatabase, which decides between trying the embedded engine and
        // refusing.
        throw;
    }
}

void TfrmLogin::bbOKClick() {
    try {
        connectToDatabase();
    } catch (const win::ERegistryError& e) {
        // The user's own settings file cannot be read (where PortFB lives): say so and end
        // without a connection, as every other failure of this window does.
        qWarning().noquote() << "Login:" << e.what();
        refuse(login::settingsRefusal(0, e.fileName(), {}));
    } catch (const std::exception& e) {
        // Qt does not support exceptions leaving a slot, so whatever else is thrown ends here as a
        // refusal.
        qWarning().noquote() << "Login:" << e.what();
        refuse(QString::fromUtf8(e.what()));
    }
}

// The connection is closed before the message appears, so none stays open while the user reads it.
// reject() then makes exec() in showLogin return without acceptance.
void TfrmLogin::refuse(const QString& text) {
    if (dm)
        dm->db.Close();
    win::showError(text, this);
    reject();
}

// Each failing step calls refuse, which closes the window, and must return at once; going on could
// reach accept() after the refusal.
void TfrmLogin::connectToDatabase() {
    ServerCredentials credentials;
    try {
        credentials = readServerCredentials();
    } catch (const win::ERegistryError& e) {
        // Without the installation's credentials there is no administrator access at all.
        qWarning().noquote() << "Server settings:" << e.what();
        refuse(login::settingsRefusal(101, e.fileName(), {mmSource->text(), {}, {}}));
        return;
    }

    // Read once, so the connection string, the checks and the refusal texts all speak of the same
    // path.
    const QString path = mmSource->text();
    const login::RefusalContext context{path, credentials.adminUser,
                                        win::registryFileName(ServerKey, win::RegistryScope::System)};
    const QString connectionString = buildConnectionString(path);
    // A file on this computer, named without a server: it opens through the embedded engine
    // whenever this computer's server cannot open it.
    const bool fileHere = connectionString.startsWith(LocalServer) &&
                          !path.contains(QStringLiteral("\\\\")) &&
                          !connectsToServer(localFilePart(connectionString));

    // Runs before the check for an empty path: an empty path gives "localhost:", which still
    // counts as local, so a server problem is reported ahead of the missing path.
    const PrepareResult prepared = prepareWith(credentials);
    // Refused passwords do not stop a file on this computer, as the embedded engine can still try
    // it. Errors 102 and 103 always end the login, and Error101 does so for any other path.
    if (const int code = errorNumber(prepared);
        code != 0 && !(fileHere && prepared == PrepareResult::Error101)) {
        refuse(login::preparationRefusal(code, context));
        return;
    }

    // A path of blanks names no file either.
    if (path.trimmed().isEmpty()) {
        refuse(QStringLiteral("Ви не вибрали шлях до бази даних!"));
        return;
    }

    if (!openDatabase(prepared, connectionString, fileHere, credentials, context))
        return;
    // Before anyone works on it: an update or a rollback of another computer's that has not
    // finished keeps this seat out; this seat's own is settled by the start-up.
    const QString refusal = sharedUseRefusal();
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    // Reached only with the connection open and no objection to shared use.
    accept();
}

// Tries the server when the preparation ended with Ok or Skipped, and otherwise goes straight to
// the file. A false result means that refuse has already run, so the caller has nothing to show.
bool TfrmLogin::openDatabase(PrepareResult prepared, const QString& connectionString, bool fileHere,
                             const ServerCredentials& credentials, const login::RefusalContext& context) {
    // Remembers why the server was not used, so that a failure of the file as well can be
    // explained with both causes.
    login::LocalServer localServer = prepared == PrepareResult::Error101
                                         ? login::LocalServer::PasswordsRefused
                                         : login::LocalServer::Absent;
    if (prepared == PrepareResult::Ok || prepared == PrepareResult::Skipped) {
        try {
            openConnection(connectionString, credentials);
            return true;
        } catch (const EDatabaseError& e) {
            // The second try needs both a file on this computer and an error that embeddedMayOpen
            // lets through; otherwise the server's answer is final.
            if (!fileHere || !login::embeddedMayOpen(e)) {
                // A text from shutDownRefusal takes precedence over the general one, here and for
                // the file below.
                const QString shutDown = shutDownRefusal(e);
                refuse(shutDown.isEmpty() ? login::serverRefusal(e, serverHost(connectionString),
                                                                 serverPort(connectionString), context)
                                          : shutDown);
                return false;
            }
            // The network test comes first: a server that did not answer is Absent, one that
            // refused the login is PasswordsRefused, and any other error means the server was
            // reached but did not open the file.
            localServer = e.isNetworkError()   ? login::LocalServer::Absent
                          : e.isLoginRefused() ? login::LocalServer::PasswordsRefused
                                               : login::LocalServer::FileNotOpened;
        }
    }
    if (localServer != login::LocalServer::Absent)
        qWarning().noquote() << "Login: this computer's Firebird server cannot open" << context.database
                             << "(above); opening it without the server";
    // Without "localhost:" in front, the name is a plain path, which the client opens itself
    // instead of asking a server.
    try {
        openConnection(localFilePart(connectionString), credentials);
    } catch (const EDatabaseError& e) {
        const QString shutDown = shutDownRefusal(e);
        refuse(shutDown.isEmpty() ? login::fileRefusal(e, localServer, context) : shutDown);
        return false;
    }
    return true;
}

// Uses a window of its own rather than frmLogin. Acceptance alone is not enough: the connection is
// checked again after the window has closed.
bool showLogin() {
    TfrmLogin form;
    const bool accepted = form.exec() == QDialog::Accepted;
    return accepted && dm != nullptr && dm->db.Connected();
}
