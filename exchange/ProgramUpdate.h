#pragma once
// What a dealer's program update and rollback do outside their windows: the folders, the program
// folder the update writes into, the rollback point, the package's script, the record of
// installed packages and the start of the updater. The database is the data module's.
#include <QString>
#include <QStringList>

#include <functional>

namespace exchange {

inline const QString UpdateFailedText = QStringLiteral("Помилка при оновленні Orvenix!");
inline const QString RollbackFailedText =
    QStringLiteral("Помилка при відкаті до попередньої версії Orvenix!");
inline const QString NoRollbackPointText =
    QStringLiteral("Точки відкату немає: відкотитися до попередньої версії неможливо.");
inline const QString UpdateNotInstalledText = QStringLiteral("Нову версію програми не встановлено: %1");
inline const QString DatabaseRestoredText = QStringLiteral("Базу даних повернено до стану перед оновленням.");
inline const QString DatabaseNotRestoredText =
    QStringLiteral("Не вдалося повернути базу даних до стану перед оновленням: %1");
inline const QString ServerDatabaseRestoreText =
    QStringLiteral("База даних відкрита через сервер Firebird, а точку відкату для неї не збережено на "
                   "сервері: відкат не виконано.");
inline const QString OtherDatabaseRestoreText =
    QStringLiteral("Точку відкату збережено для іншої бази даних: відкат не виконано.");
// In a rollback point of a database that a server holds: the connection string and the server's
// backup file, one a line.
inline const QString ServerBackupEntry = QStringLiteral("server-backup");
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

// Makes the rollback point of the running version, L/Orvenix/Backup/<version>/, in place of the
// Backup folder: the program file under the fixed name "orvenix" and the database file (dbPath)
// under its own name. The database connection is closed during the copy, so the file is whole,
// and opened again after it. A database that a server holds is backed up by the server instead,
// into "<its file>.rollback-<version>.fbk" beside it, and the point names that backup
// (ServerBackupEntry). The point is made beside the old Backup folder, which is replaced only once
// the new point is complete; a failure keeps the old one. Throws EExchangeError, EDatabaseError.
void makeRollbackPoint(const QString& version, const std::function<void(const QString&)>& log);

// Whether the rollback point folder holds a server's backup of the database.
bool hasServerBackup(const QString& point);
// Puts the server's backup of the rollback point back over the database: closes the connection
// (the server restores only a database nobody is attached to) and leaves it closed on success;
// on failure it is opened again and the database stays as it was. Throws EExchangeError
// (OtherDatabaseRestoreText when the point is of another database), EDatabaseError.
void restoreServerBackup(const QString& point);

// The name of the rollback point the last update kept: the only folder of the Backup folder (of
// several, the newest); empty when there is none.
QString rollbackPointName();
// Puts the database of a rollback point back (the folder path, with its "/"): the copy of the
// database file in place of dbPath, swapped with the connection closed, or the server's backup
// for a database a server holds. The open transaction is rolled back first; the connection is
// open again afterwards. Throws EExchangeError, EDatabaseError.
void putRollbackPointBack(const QString& point);

// Finishes (or undoes) a swap of the program or database file that a killed run of the updater
// or of this program left, and removes the staged files it left. Runs before the database is
// opened.
void finishInterruptedSwaps();
// What the last update handed to the updater came to, read once at the start of a dealer's
// installation: when the new program could not be put in place (or the updater never put it
// there) the database of the rollback point is put back and the text for the user returned; the
// package is then no longer recorded and is offered again. Nothing happens after an update that
// ended well (empty then). The window's settlePreviousUpdate(QWidget*) shows the text.
QString settlePreviousUpdate();
// Records that an update begins to change the database (a kill from here on is undone by
// settlePreviousUpdate), that it is handed to the updater, or that it ended before that.
void recordUpdateApplying();
void recordUpdateHandedOver();
void clearUpdateRecord();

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
