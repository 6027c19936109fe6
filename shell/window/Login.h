#pragma once
// The first window of a run: the user chooses the database file; on OK the program makes sure a
// Firebird server on this computer has the program's administrator password and the database user
// "USER", then opens the data module's connection.
#include "platform/db/IBDatabase.h"
#include "platform/win/RegistryKeys.h"
#include "shell/LoginRefusals.h"
#include "shell/ServerCredentials.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The connection string for a database file path: "localhost:path" (or "localhost/port:path") for
// a local file, "server/port:d:\folder\base.fdb" for "\\server\d\folder\base.fdb". The port is the
// per-user setting PortFB; a network path without one gets 3050.
QString buildConnectionString(const QString& path);

// How the local server preparation ended.
enum class PrepareResult {
    Ok,       // the server has the administrator password and the user "USER"
    Skipped,  // the database is not on this computer's server
    NoServer, // no server answers on this computer: the file opens through the embedded engine
    Error101, // no administrator access with either password (a file on this computer then opens
              // through the embedded engine)
    Error102, // the administrator password could not be set
    Error103, // the user list could not be read or "USER" could not be added
};

class TfrmLogin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogin(QWidget* parent = nullptr);

    QLabel* lblSource = nullptr;
    QLineEdit* mmSource = nullptr;
    QPushButton* btnSource = nullptr;
    QPushButton* bbOK = nullptr;
    // User management on this computer's server. Its ServerName ("127.0.0.1") is the host where
    // the preparation looks for the server.
    TIBSecurityService IBSecurityServiceFB;

    void FormCreate();
    // Lets the user pick the database file; a picked file is remembered with the program's path.
    void btnSourceClick();
    // Prepares a local server, then opens the connection; closes with OK only when it is open. A
    // file on this computer (a path that names no server) opens through the embedded engine when
    // this computer's server does not answer or cannot open it; every refusal names the database,
    // what stands in the way and what to do.
    void bbOKClick();
    // Runs only when the path in mmSource leads to this computer's server, which it looks for on
    // 127.0.0.1 at the port of PortFB (the connection's port); it never ends the program itself
    // (the caller shows the message for an error). Throws win::ERegistryError when the settings
    // cannot be read.
    PrepareResult prepareLocalServer();

private:
    void connectToDatabase(); // bbOKClick's steps; throws on a settings error
    PrepareResult prepareWith(const ServerCredentials& credentials);
    // Opens the database through the server the connection string names, or (after this
    // computer's server failed, or with none) a file on this computer through the embedded
    // engine; false when it refused, its message shown.
    bool openDatabase(PrepareResult prepared, const QString& connectionString, bool fileHere,
                      const ServerCredentials& credentials, const login::RefusalContext& context);
    // Opens the data module's connection; throws EDatabaseError (written to standard error).
    void openConnection(const QString& databaseName, const ServerCredentials& credentials);
    // Shows the refusal and closes the window without a connection.
    void refuse(const QString& text);

    QString m_lastChosenFile; // the file dialog starts in its folder
};

// Shows the login window modally and frees it; true exactly when it closed with OK and the data
// module's connection is open.
bool showLogin();

// The second login window of the run, created at start-up and never shown.
extern TfrmLogin* frmLogin;
