#pragma once
// What the login window says when it cannot open the database: the error's number, the database,
// what stands in the way and what to do, in Ukrainian. The engine's own words are not in it; the
// login writes them to standard error beside the box.
#include <QString>

class EDatabaseError;

namespace login {

// How this computer's Firebird server did with a file on this computer before the login opened
// the file without it (through the embedded engine).
enum class LocalServer {
    Absent,           // no server answers on this computer
    PasswordsRefused, // it refused both administrator passwords of the settings
    FileNotOpened,    // it took the password but could not open the file (its rights, not its file)
};

// What every text names: the database as the user wrote it, the server account the program logs
// in as and the file where the installation keeps that account's passwords.
struct RefusalContext {
    QString database;
    QString adminUser;
    QString settingsFile;
};

// The first line of a refusal, the text the window has always shown: "Помилка 104. Немає доступу
// до бази даних!" (only 104 ends with "!").
QString accessMessage(int number);

// The preparation of this computer's server failed: 101 both passwords refused, 102 the
// administrator password could not be set, 103 the users could not be read or "USER" added.
QString preparationRefusal(int number, const RefusalContext& context);

// The settings the login needs could not be read from settingsFile: with number 101 the
// installation's server settings (a refusal of the database), with 0 the user's own.
QString settingsRefusal(int number, const QString& settingsFile, const RefusalContext& context);

// The file on this computer did not open through the embedded engine, after the server did as
// `server` says.
QString fileRefusal(const EDatabaseError& error, LocalServer server, const RefusalContext& context);

// The database did not open through the server on host ("localhost": this computer's) at port.
QString serverRefusal(const EDatabaseError& error, const QString& host, const QString& port,
                      const RefusalContext& context);

// Whether the file on this computer may still open through the embedded engine after this
// computer's server failed to open it so: it did not answer, refused the login, could not open the
// file or only read it, may not open files there, or another program holds the file.
bool embeddedMayOpen(const EDatabaseError& serverError);

} // namespace login
