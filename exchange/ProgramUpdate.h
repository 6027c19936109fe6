#pragma once
// What a dealer's program update and rollback do outside their windows: the folders, the program
// folder the update writes into, the rollback point, the package's script, the record of
// installed packages and the start of the updater. The database is the data module's.
#include "exchange/TableDumps.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace exchange {

inline const QString UpdateFailedText = QStringLiteral("Помилка при оновленні Orvenix!");
inline const QString ServerDatabaseRollbackText =
    QStringLiteral("База даних відкрита через сервер Firebird: її файл не можна скопіювати чи замінити, "
                   "поки сервер його тримає. Точку відкату не створено, нічого не змінено.");
inline const QString ServerDatabaseRestoreText =
    QStringLiteral("База даних відкрита через сервер Firebird: її файл не можна замінити, поки сервер його "
                   "тримає. Відкат не виконано.");
// The type of the updates rows of installed packages.
inline const QString UpdateAppType = QStringLiteral("updateApp");

// L/Orvenix/LastApp/: the program file waiting for the updater.
QString lastAppFolder();
// The folder the update writes into and the updater lives in: the folder of the per-user
// appPath (written when the user chose a database with "..."), else the running program's own.
QString programFolder();
// The program file that the rollback point keeps: appPath, else the running program's file.
QString programFile();
// programFolder() + "/updater".
QString updaterProgram();

// Whether the data module's database is a file opened through the embedded engine (not through
// a server, which holds the file and locks it).
bool isEmbeddedDatabase();

// The names of the installed packages (updates rows of type "updateApp").
QStringList installedPackages();
// Records one installed package: now, "updateApp", its file name, 1.
void recordInstalledPackage(const QString& fileName);
// The running version and every installed package's version, the newer.
QString currentInstalledVersion();

// Makes the rollback point of the running version: deletes L/Orvenix/Backup/, then copies the
// database file (dbPath) and the program file into Backup/<version>/, the program under the
// fixed name "orvenix". The database connection is closed during the copy, so the file is whole,
// and opened again after it. Throws EExchangeError (also when the database goes through a
// server: ServerDatabaseRollbackText).
void makeRollbackPoint(const QString& version, const std::function<void(const QString&)>& log);

// Runs every statement of the script file on dm->q4, logging "script: " and each. A
// "CREATE TABLE" of a table that exists already is skipped (logged). Throws EDatabaseError.
void runUpdateScript(const QString& file, const std::function<void(const QString&)>& log);

// Closes the database connection (which commits), starts the updater with arguments and ends the
// program through the normal shutdown. The connection goes first, so that neither the updater nor
// the program it starts again inherits the engine's hold on the database file.
void startUpdaterAndEnd(const QStringList& arguments);
// How the updater is started and the program ended; tests replace both.
extern std::function<bool(const QString& program, const QStringList& arguments)> startUpdaterHook;
extern std::function<void()> endProgramHook;
// How long the windows pause between their stages (3000 ms; tests shorten it). The window keeps
// painting meanwhile.
extern int stagePauseMs;
void pauseBetweenStages();

} // namespace exchange
