#pragma once
// What a dealer's program update and rollback do outside their windows: the folders, the program
// folder the update writes into, the rollback point, the package's script, the record of
// installed packages and the start of the updater. The database is the data module's.
#include "exchange/PacketFiles.h"
#include "exchange/TransferFailure.h"

#include <QString>
#include <QStringList>

#include <exception>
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
inline const QString RestoreAtNextStartText =
    QStringLiteral("Базу даних буде повернено до стану перед оновленням під час наступного запуску Orvenix, "
                   "тому програму зараз буде закрито. Не працюйте з цією базою даних на інших комп’ютерах.");
inline const QString UnsettledUpdateText =
    QStringLiteral("Попереднє оновлення не завершено, і базу даних ще не повернено до стану перед ним: нове "
                   "оновлення не розпочато. Запустіть Orvenix знову, щоб повернути базу даних.");
inline const QString OtherSeatsText =
    QStringLiteral("З базою даних зараз працюють інші комп’ютери (під’єднань: %1). Закрийте Orvenix на інших "
                   "комп’ютерах і повторіть спробу.");
inline const QString SoleUseFailedText =
    QStringLiteral("Не вдалося закрити базу даних для інших комп’ютерів на час роботи. Закрийте Orvenix на "
                   "інших комп’ютерах і повторіть спробу.");
inline const QString ServerRestoreFailedText =
    QStringLiteral("Не вдалося відновити базу даних з резервної копії на сервері.");
inline const QString RollbackUnfinishedText =
    QStringLiteral("Відкат до попередньої версії не було завершено. Його буде завершено зараз, після чого "
                   "програма запуститься знову.");
inline const QString UpdaterNotStartedText = QStringLiteral("Не вдалося запустити програму оновлення %1.");
inline const QString UpdaterMissingText = QStringLiteral("такого файлу немає");
inline const QString UpdaterNotExecutableText = QStringLiteral("файл не можна запустити як програму");
inline const QString UpdaterRefusedText = QStringLiteral("система не запустила її");
inline const QString RollbackAtNextStartText = QStringLiteral(
    "Відкат буде завершено під час наступного запуску Orvenix, тому програму зараз буде закрито.");
inline const QString RollbackPointGoneText = QStringLiteral(
    "Відкат до попередньої версії не було завершено, а точки відкату %1 вже немає: програма та "
    "база даних лишилися такими, якими їх залишив перерваний відкат. Зверніться до постачальника.");
inline const QString RollbackFilesNotBackText =
    QStringLiteral("Програму не повернено до попередньої версії. Повторіть відкат командою «Відкотитися до "
                   "попередньої версії».");
inline const QString ServerRollbackFilesNotBackText =
    QStringLiteral("Базу даних на сервері вже повернено до стану точки відкату, а програму — ні. Повторіть "
                   "відкат командою «Відкотитися до попередньої версії».");
inline const QString DatabaseOnlineFailedText =
    QStringLiteral("Не вдалося знову відкрити базу даних на сервері для роботи: вона лишилася закритою для "
                   "інших комп’ютерів. Orvenix спробує відкрити її під час наступного запуску; якщо не "
                   "вийде, зверніться до адміністратора сервера бази даних.");
inline const QString DatabaseReopenFailedText = QStringLiteral(
    "Базу даних на сервері повернено до стану перед оновленням, але знову відкрити її не вдалося.");
inline const QString DatabaseActionFailedText = QStringLiteral("Сервер бази даних не виконав дію.");
inline const QString ServerDatabaseRestoreText =
    QStringLiteral("База даних відкрита через сервер Firebird, а в точці відкату немає її резервної копії, "
                   "зробленої сервером: відкат не виконано.");
inline const QString DatabaseSwapFailedText = QStringLiteral(
    "Не вдалося замінити файл бази даних копією з точки відкату. Перевірте, чи є місце на диску "
    "і чи можна писати в теку програми.");
inline const QString OtherDatabaseRestoreText =
    QStringLiteral("Точку відкату збережено для іншої бази даних: відкат не виконано.");
inline const QString UpdateSettledElsewhereText = QStringLiteral(
    "Оновлення Orvenix, перерване на цьому комп’ютері, тим часом уже врегульовано на сервері бази даних "
    "(іншим комп’ютером або адміністратором): базу даних не змінено, а її резервну копію з точки відкату "
    "цього оновлення вилучено.");
inline const QString RollbackSettledElsewhereText = QStringLiteral(
    "Відкат Orvenix, перерваний на цьому комп’ютері, тим часом уже врегульовано на сервері бази даних "
    "(іншим комп’ютером або адміністратором): базу даних і програму не змінено, а резервну копію бази "
    "даних з точки відкату вилучено.");
inline const QString OtherDatabaseUnsettledText = QStringLiteral(
    "Оновлення Orvenix, розпочате на цьому комп’ютері для бази даних %1, не завершено. Її буде повернено до "
    "стану перед оновленням, коли Orvenix знову відкриє цю базу даних; до того нове оновлення не "
    "розпочнеться.");
inline const QString UnknownDatabaseText = QStringLiteral(
    "Оновлення розпочато для бази даних %1, а чи та сама це база даних, що відкрита зараз (%2), визначити "
    "не вдалося: її ідентифікатор є в іншому файлі або зник з цього. Базу даних не змінено, і програму "
    "зараз буде закрито. Відкрийте базу даних, для якої розпочато оновлення, щоб повернути її до стану "
    "перед ним, або зверніться до адміністратора.");
inline const QString ServerPointOnFileText = QStringLiteral(
    "Оновлення розпочато, коли базу даних було відкрито через сервер Firebird, і її резервну копію в точці "
    "відкату зробив сервер, а зараз ту саму базу даних відкрито без сервера: повернути її так не можна. "
    "Базу даних не змінено, і програму зараз буде закрито. Запустіть Orvenix знову, коли сервер Firebird "
    "на цьому комп’ютері працюватиме: тоді базу даних буде повернено до стану перед оновленням.");
inline const QString FilePointOnServerText = QStringLiteral(
    "Оновлення розпочато, коли базу даних було відкрито без сервера Firebird, і точка відкату зберігає "
    "копію її файлу, а зараз ту саму базу даних відкрито через сервер, який тримає цей файл: повернути "
    "копію не можна. Базу даних не змінено, і програму зараз буде закрито. Попросіть адміністратора "
    "зупинити сервер Firebird на цьому комп’ютері й запустіть Orvenix знову: тоді базу даних буде "
    "повернено до стану перед оновленням.");
inline const QString ShutDownMeanwhileText = QStringLiteral(
    "Базу даних на сервері зараз закрито, але не для цього оновлення (можливо, адміністратор сервера "
    "закрив її на час обслуговування). Базу даних не змінено, і програму зараз буде закрито. Запустіть "
    "Orvenix знову, коли базу даних знову відкриють для роботи.");
inline const QString FinishAtNextStartText = QStringLiteral(
    "Решту буде завершено під час наступного запуску Orvenix, тому програму зараз буде закрито.");
inline const QString RollbackBackupGoneText = QStringLiteral(
    "Відкат до попередньої версії не було завершено, а резервної копії бази даних у точці відкату %1 вже "
    "немає: програма та база даних лишилися такими, якими їх залишив перерваний відкат. Зверніться до "
    "постачальника.");
// In a rollback point of a database that a server holds: the connection string and the server's
// backup file (its name in the point), one a line.
inline const QString ServerBackupEntry = QStringLiteral("server-backup");
// The server's backup of the database in such a point.
inline const QString ServerBackupFile = QStringLiteral("database.fbk");
// The type of the updates rows of installed packages.
inline const QString UpdateAppType = QStringLiteral("updateApp");

// A failure after the database began to change, whose rest is put right at the next start.
class EDatabaseChanged : public EExchangeError {
public:
    using EExchangeError::EExchangeError;
};

// What a failure says to the user: ours as it stands, a database server's or library's own text
// after a line that says in Ukrainian what failed.
QString failureText(const std::exception& error);

// L/Orvenix/LastApp/: the program file waiting for the updater.
QString lastAppFolder();
// The folder the update writes into and the updater lives in: the folder of the per-user
// appPath (written when the user chose a database with "..."), else the running program's own.
QString programFolder();
// The program file that the rollback point keeps: appPath, else the running program's file.
QString programFile();
// programFolder() + "/updater".
QString updaterProgram();
// Refuses (EExchangeError, UpdaterNotStartedText with the reason) when the updater is not there
// or cannot be run, so that an update or a rollback fails before it changes anything.
void requireUpdater();

// Whether the data module's database is a file opened through the embedded engine (not through
// a server, which holds the file and locks it): connectsToServer of its connection string.
bool isEmbeddedDatabase();
// The same of a connection string.
bool isEmbeddedDatabase(const QString& connection);

// The names of the installed packages (updates rows of type "updateApp").
QStringList installedPackages();
// Records one installed package: now, "updateApp", its file name, 1.
void recordInstalledPackage(const QString& fileName);

// Refuses (EExchangeError, UnsettledUpdateText) while an update or a rollback waits to be put
// right: the database is then not in a state to build on.
void requireSettled();
// On a database a server holds: refuses (EExchangeError, OtherSeatsText) while another
// attachment than this program's is there. Nothing on a file the program opens itself.
void requireSoleUse();
// Ends the single-user shutdown that makeRollbackPoint put a server's database in (nothing on a
// file or when it is online already). Throws EExchangeError (DatabaseOnlineFailedText and the
// server's reason) when the database stays shut down.
void bringDatabaseOnline();

// Makes the rollback point of the running version, L/Orvenix/Backup/<version>/, in place of the
// Backup folder: the program file under the fixed name "orvenix" and the database file (dbPath)
// under its own name. The database connection is closed during the copy, so the file is whole,
// and opened again after it. A database that a server holds is first closed to every other
// attachment (single-user shutdown, which fails while another seat is attached) and backed up by
// the server into the point (ServerBackupFile, named by ServerBackupEntry); it stays so until
// bringDatabaseOnline or a put-back. The point is made beside the old Backup folder, which is
// replaced only once the new point is complete; a failure keeps the old one and the database
// online. Refuses while an update waits to be put right (requireSettled). Throws EExchangeError,
// EDatabaseError.
// The server's backup runs aside (the window stays painted); progress is told the bytes it has
// written so far, a few times a second.
void makeRollbackPoint(const QString& version, const std::function<void(const QString&)>& log,
                       const std::function<void(qint64)>& progress = {});

// Whether the rollback point folder holds a server's backup of the database.
bool hasServerBackup(const QString& point);
// Removes that backup (its entry and its file) from the point.
void removeServerBackup(const QString& point);
// Puts the server's backup of the rollback point back over the database: refuses a backup of
// another database (known by what it is, not by its name) and while another seat is attached,
// records that it begins to restore (the record's restoring), closes the connection, shuts the
// database down for this program, restores, records that the database is back (the record's
// databaseBack) before it removes the used backup, brings the database online and leaves the
// connection closed. rollbackTo: a rollback's to that version, whose mark the restored database
// carries. Throws EExchangeError (OtherDatabaseRestoreText, OtherSeatsText, SoleUseFailedText:
// nothing changed, the connection open again) or EDatabaseChanged (the restore itself failed: the
// database is left shut down for this program; or a step after it: the database is back, and the
// record says so).
void restoreServerBackup(const QString& point, const QString& rollbackTo = {});
// Called with the name of each step of a server's restore once the backup is back ("used": before
// the record says so and the backup is removed; "online": before the database is brought online),
// so that a test can end the process or break the server there. Unset in the program.
extern std::function<void(const QString& step)> serverRestoreStepHook;

// The name of the rollback point the last update kept: the only folder of the Backup folder (of
// several, the newest); empty when there is none.
QString rollbackPointName();
// Puts the database of a rollback point back (the folder path, with its "/"): the copy of the
// database file in place of dbPath, swapped with the connection closed, or the server's backup
// for a database a server holds. The open transaction is rolled back first; the connection is
// open again afterwards. Throws EExchangeError, EDatabaseError, EDatabaseChanged (the server's
// backup is back, a later step failed).
void putRollbackPointBack(const QString& point);

// Finishes (or undoes) a swap of the program or database file that a killed run of the updater
// or of this program left, and removes the staged files it left. Runs before the database is
// opened.
void finishInterruptedSwaps();

// What an update or a rollback left to put right at a start: the text for the user (empty:
// nothing to say) and whether the program ends then instead of going on.
struct Settlement {
    QString message;
    bool endProgram = false;
};
// Runs before the login: a rollback that began (RollingBack) and did not end is finished: the
// server's backup of its point, unless the record says the database is back already, is put back
// with the installation's administrator login, and the updater is started to put the point's
// files back (the program then ends). A server's database that another computer holds is left
// for the login to refuse; one that no longer carries this computer's mark (settlingOf) is not
// put back: the record and the backup go, and the text says so. Once only: when the updater
// cannot be started, or a start has started it for this rollback before, the record is cleared
// and the text says that the program is not back, and the start goes on to the login; without
// its point, or without the server's backup that the database needed, it says so and goes on as
// well.
Settlement finishInterruptedRollback();
// Runs once the login opened the database, before anyone works on it. When the last update did
// not end (the new program could not be put in place, the updater never did it, or the program
// was killed while it changed the database) the database of the rollback point is put back and
// the text for the user returned; the package is then no longer recorded and is offered again.
// Only on the database the update began on, known by what it is whatever name opened it (on
// another the record waits, and the text says so; when it cannot be told, the program ends
// saying why), the way the update began (through a server, or on the file itself; otherwise the
// program ends saying what to do), and on a server's database only while the record still
// applies there (settlingOf; otherwise the record and the point's backup go and the text says
// so, or the program ends while someone else holds the database). A database the record says is
// back already is only finished. When it cannot be put back, the text says so and the program
// ends, to try again at the next start. A rollback whose files the updater could not put back is
// told, and so is a new program alone that the updater did not put in place (also after an
// updater of before such updates wrote its plain "failed"): its database, points and backups
// stay as they are. Nothing happens after an update that ended well.
Settlement settlePreviousUpdate();
// When this program is newer than the newest package the database has installed (another computer
// rolled the database back, or a newer program was installed by hand): what the user is told at
// the login, with what they can do; empty otherwise (also when the database cannot say).
QString programAheadText();
inline const QString ProgramAheadText = QStringLiteral(
    "Програма на цьому комп’ютері має версію %1, а база даних — старішу версію %2: можливо, на іншому "
    "комп’ютері оновлення до версії %1 відкотили.\nOrvenix працюватиме з цією базою даних, але "
    "змін, які приносить оновлення до версії %1, у ній немає. Що можна зробити:\n— якщо оновлення "
    "відкотили навмисно, попросіть постачальника встановити на цьому комп’ютері програму версії %2;\n— "
    "якщо відкат був помилкою, знову встановіть оновлення до версії %1 командою «Перевірити наявність "
    "оновлень»: воно оновить базу даних для всіх комп’ютерів.");

// Records that an update begins to change the database (a kill from here on is undone by
// settlePreviousUpdate), that it is handed to the updater, or that it ended before that.
void recordUpdateApplying();
void recordUpdateHandedOver();
// Records that a new program alone (the database stays as it is) is handed to the updater.
// Throws EExchangeError.
void recordProgramHandedOver();
void clearUpdateRecord();
// Records that a rollback to the point of that name begins (finishInterruptedRollback finishes it
// after a kill); the updater clears it once the point's files are back.
void recordRollbackStarting(const QString& point);

// Runs every statement of the script file on dm->q4, logging "script: " and each, and commits
// each, so that a statement may use what the one before made. A "CREATE TABLE" of a table that
// exists already is skipped (logged), and so is a "CREATE INDEX" of an index that exists. Throws
// EDatabaseError.
void runUpdateScript(const QString& file, const std::function<void(const QString&)>& log);

// Ends the program at once and asks nothing: every running event loop returns, so the start-up
// frees the windows, the data module and the single-instance lock, and the process exits.
void endProgramNow();
// Puts the updater that the package shipped (staged in LastApp) in place of the one in the program
// folder, closes the database connection (which commits), starts the updater with arguments and
// ends the program (endProgramNow). The connection goes first, so that neither the updater nor the program
// it starts again inherits the engine's hold on the database file. An updater that does not
// start throws EExchangeError (UpdaterNotStartedText) with the connection open again.
void startUpdaterAndEnd(const QStringList& arguments);
// Ends the program after a failure that left the database to be put right at the next start:
// the connection is closed and the program ends as above, without starting the updater.
void endProgramToSettle();
// How the updater is started and the program ended; tests replace both.
extern std::function<bool(const QString& program, const QStringList& arguments)> startUpdaterHook;
extern std::function<void()> endProgramHook;
// How long the windows pause between their stages (3000 ms; tests shorten it). The window keeps
// painting meanwhile.
extern int stagePauseMs;
void pauseBetweenStages();

} // namespace exchange
