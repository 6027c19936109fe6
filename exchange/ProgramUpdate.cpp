#include "exchange/ProgramUpdate.h"

#include "exchange/PackageBuild.h"
#include "exchange/PacketFiles.h"
#include "exchange/SharedUpdate.h"
#include "exchange/UpdateAppRules.h"
#include "exchange/UpdatePackages.h"
#include "platform/win/FileSwap.h"
#include "platform/win/Paths.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/Shell.h"
#include "platform/win/UpdateHandOver.h"
#include "platform/win/WorkAside.h"
#include "shell/DatabaseIdentity.h"
#include "shell/ServerCredentials.h"
#include "shell/UpdateMark.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

namespace exchange {

std::function<bool(const QString&, const QStringList&)> startUpdaterHook = [](const QString& program,
                                                                              const QStringList& arguments) {
    return win::startProgram(program, arguments);
};
std::function<void()> endProgramHook = [] { endProgramNow(); };
std::function<void(const QString&)> serverRestoreStepHook;
int stagePauseMs = 3000;

QString lastAppFolder() {
    return GetLocalAppDataDir() + QStringLiteral("/Orvenix/LastApp/");
}

QString programFile() {
    const QString appPath = ReadRegString(GeneralKey, QStringLiteral("appPath"));
    return appPath.isEmpty() ? win::appFilePath() : appPath;
}

QString programFolder() {
    const QString appPath = ReadRegString(GeneralKey, QStringLiteral("appPath"));
    return appPath.isEmpty() ? win::appDir() : QFileInfo(appPath).absolutePath();
}

QString updaterProgram() {
    return QDir(programFolder()).filePath(QStringLiteral("updater"));
}

namespace {

// Why the updater cannot be run; empty when it can be started.
QString updaterProblem() {
    const QFileInfo updater(updaterProgram());
    if (!updater.isFile())
        return UpdaterMissingText;
    if (!updater.isExecutable())
        return UpdaterNotExecutableText;
    return {};
}

QString updaterNotStarted(const QString& reason) {
    return UpdaterNotStartedText.arg(QDir::toNativeSeparators(updaterProgram())) + QLatin1Char('\n') +
           ReasonText.arg(reason);
}

} // namespace

void requireUpdater() {
    if (const QString problem = updaterProblem(); !problem.isEmpty())
        throw EExchangeError(updaterNotStarted(problem));
}

bool isEmbeddedDatabase() {
    return isEmbeddedDatabase(dm->db.DatabaseName);
}

bool isEmbeddedDatabase(const QString& connection) {
    return !connectsToServer(connection);
}

QStringList installedPackages() {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT updCode FROM updates WHERE updType = :type"));
    q.ParamByName(QStringLiteral("type")).AsString(UpdateAppType);
    q.Open();
    QStringList names;
    for (q.First(); !q.Eof(); q.Next())
        names.append(q.Fields(0).AsString());
    return names;
}

void recordInstalledPackage(const QString& fileName) {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("INSERT INTO updates (updDate, updType, updCode, updDtl) "
                             "VALUES (:date, :type, :code, :detail)"));
    q.ParamByName(QStringLiteral("date")).AsDateTime(QDateTime::currentDateTime());
    q.ParamByName(QStringLiteral("type")).AsString(UpdateAppType);
    q.ParamByName(QStringLiteral("code")).AsString(fileName);
    q.ParamByName(QStringLiteral("detail")).AsInteger(1);
    q.ExecSQL();
}

namespace {

void copyInto(const QString& source, const QString& target) {
    QFile::remove(target);
    if (!QFileInfo(source).isFile() || !QFile::copy(source, target))
        throw EExchangeError(QStringLiteral("Не вдається скопіювати %1 до %2").arg(source, target));
}

} // namespace

QString failureText(const std::exception& error) {
    if (const auto* refused = dynamic_cast<const EPackageError*>(&error))
        return refused->userText();
    if (const auto* database = dynamic_cast<const EDatabaseError*>(&error))
        return DatabaseActionFailedText + QLatin1Char('\n') + ReasonText.arg(database->message());
    return QString::fromUtf8(error.what());
}

namespace {

// A server's connection string, "host:path" or "host/port:path": the service's server name and
// the database as the server names it.
struct ServerDatabase {
    QString host;
    QString path;
};

ServerDatabase serverDatabase(const QString& name) {
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return {name.left(colon), name.mid(colon + 1)};
}

ServerDatabase serverDatabase() {
    return serverDatabase(dm->db.DatabaseName);
}

// Attaches to the server's service manager with the given login (the connection's own).
void attach(TIBBackupService& service, const ServerDatabase& server, const QStringList& login) {
    service.ServerName = server.host;
    service.Params = login;
    service.Attach();
}

void attach(TIBBackupService& service, const ServerDatabase& server) {
    attach(service, server, dm->db.Params);
}

// Online again; a database that is online already is no failure.
void bringOnline(TIBBackupService& service, const QString& path) {
    try {
        service.BringOnline(path);
    } catch (const EDatabaseError& error) {
        std::cerr << "Bringing the database online: " << error.message().toStdString() << std::endl;
    }
}

void backUpThroughTheServer(const QString& point, const std::function<void(const QString&)>& log,
                            const std::function<void(qint64)>& progress) {
    const ServerDatabase server = serverDatabase();
    TIBBackupService service;
    attach(service, server);
    // From here on no other seat attaches until the update has ended: the shutdown fails while
    // one is attached, and lets in only the one attachment of this program.
    dm->db.Close();
    try {
        service.ShutDownForOneAttachment(server.path);
    } catch (const EDatabaseError& error) {
        dm->db.Open();
        throw EExchangeError(SoleUseFailedText + QLatin1Char('\n') + ReasonText.arg(error.message()));
    }
    try {
        QFile backup(point + ServerBackupFile);
        // Inside the user's own rollback point, readable by this account only.
        if (!backup.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !backup.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw EExchangeError(QStringLiteral("Не вдається записати %1").arg(backup.fileName()));
        // Aside, so that the window stays painted and tells how far the backup has come.
        const QString written = backup.fileName();
        win::runAside([&] { service.BackupToLocalFile(server.path, backup); },
                      [&] {
                          if (progress)
                              progress(QFileInfo(written).size());
                      });
        if (!backup.flush())
            throw EExchangeError(QStringLiteral("Не вдається записати %1").arg(backup.fileName()));
        dm->db.Open();
        // The database as its backup knows it, whatever name a later start opens it by.
        const DatabaseIdentity identity = readDatabaseIdentity();
        QFile entry(point + ServerBackupEntry);
        if (!entry.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            entry.write(QStringList{dm->db.DatabaseName, ServerBackupFile, identity.file, identity.id}
                            .join(QLatin1Char('\n'))
                            .append(QLatin1Char('\n'))
                            .toUtf8()) < 0)
            throw EExchangeError(QStringLiteral("Не вдається записати %1").arg(entry.fileName()));
    } catch (...) {
        bringOnline(service, server.path);
        dm->db.Open();
        throw;
    }
    log(QStringLiteral("Резервна копія бази даних на сервері: ") + point + ServerBackupFile);
}

// What a point's entry names: the connection string, the backup file and the database's identity
// (empty in an entry of an older program).
struct BackupEntry {
    QString connection;
    QString backup;
    DatabaseIdentity database;
    bool isEmpty() const { return connection.isEmpty(); }
};

// The entry of a point; empty when unreadable.
BackupEntry serverBackupEntry(const QString& point) {
    QFile file(QDir(point).filePath(ServerBackupEntry));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.size() < 2 || lines.at(0).isEmpty() || lines.at(1).isEmpty())
        return {};
    BackupEntry entry{lines.at(0), lines.at(1), {lines.value(2), lines.value(3)}};
    // A file name is the backup in the point; a full path one the server keeps.
    if (QFileInfo(entry.backup).isRelative())
        entry.backup = QDir(point).filePath(entry.backup);
    return entry;
}

const QString RestoringSuffix = QStringLiteral(".restoring-");

// The restored database, still shut down for this program, gets the rollback's mark. A failure
// leaves the update's mark, which keeps the others out as well (told on standard error).
void markRestoredRollback(const QString& connection, const QStringList& login, const QString& version) {
    TIBDatabase restored;
    restored.DatabaseName = connection;
    restored.Params = login.filter(QRegularExpression(QStringLiteral("^(user_name|password)="),
                                                      QRegularExpression::CaseInsensitiveOption)) +
                      QStringList{QStringLiteral("lc_ctype=WIN1251")};
    try {
        restored.Open();
        writeUpdateMark(restored, UpdateMark::Work::Rollback, version);
        restored.Close();
    } catch (const EDatabaseError& error) {
        std::cerr << "The rollback's mark on the restored database: " << error.message().toStdString()
                  << std::endl;
    }
}

// Records (when there is a record) that this computer begins to put the database back, or that it
// did not. Throws EExchangeError when the record cannot say so.
void recordRestoring(bool restoring) {
    const QString data = GetLocalAppDataDir();
    win::UpdateOutcome record = win::readUpdateOutcome(data);
    if (record.state == win::UpdateOutcome::State::None || record.restoring == restoring)
        return;
    record.restoring = restoring;
    if (!win::writeUpdateOutcome(data, record))
        throw EExchangeError(QStringLiteral("Не вдається записати %1").arg(win::updateOutcomeFile(data)));
}

void restoreStep(const QString& step) {
    if (serverRestoreStepHook)
        serverRestoreStepHook(step);
}

// Marks this computer's record (when there is one) as having its database back. False when the
// record cannot say so: the backup is then kept, and a start that finds the record unchanged puts
// the same backup back once more.
bool recordDatabaseBack() {
    const QString data = GetLocalAppDataDir();
    win::UpdateOutcome record = win::readUpdateOutcome(data);
    if (record.state == win::UpdateOutcome::State::None)
        return true;
    record.databaseBack = true;
    if (win::writeUpdateOutcome(data, record))
        return true;
    std::cerr << "Cannot write " << win::updateOutcomeFile(data).toStdString() << std::endl;
    return false;
}

// Where the server restores a database: beside it, under a name no seat opens, when this computer
// can then put the whole file in its place (the server runs here and the folder is writable to
// this account); else over the database itself, which the server drops first.
QString restoreTarget(const ServerDatabase& server) {
    const QString host = server.host.section(QLatin1Char('/'), 0, 0);
    const QFileInfo database(server.path);
    if ((host != QStringLiteral("localhost") && host != QStringLiteral("127.0.0.1")) || !database.isFile() ||
        !QFileInfo(database.absolutePath()).isWritable())
        return server.path;
    // A name of its own for each restore: a restore a kill cut short may go on in the server for a
    // while, and keeps its file in use until it ends.
    return server.path + RestoringSuffix + QString::number(QDateTime::currentMSecsSinceEpoch());
}

// Removes what restores cut short left beside the database.
void removeUnfinishedRestores(const QString& database) {
    const QFileInfo info(database);
    for (const QFileInfo& left :
         QDir(info.absolutePath())
             .entryInfoList({info.fileName() + RestoringSuffix + QLatin1Char('*')}, QDir::Files))
        QFile::remove(left.absoluteFilePath());
}

// Restores the backup over the database the connection string names: shut down for this program,
// restored, the used backup removed, online again. Throws EExchangeError when nothing changed,
// EDatabaseChanged when the restore failed.
// whole: the database opens (so a shutdown that fails means another seat is there); a rollback
// cut short may have left none, and is restored all the same. rollbackTo: the restore is a
// rollback's to that version, whose mark the restored database then carries in place of the
// update's it was backed up under, so that the others are told what is unfinished.
void restoreFromBackup(const QString& connection, const QString& backupFile, const QStringList& login,
                       const QString& point, bool whole, const QString& rollbackTo = {}) {
    const ServerDatabase server = serverDatabase(connection);
    // A service attachment of its own for each step: a failed step may leave its attachment unusable.
    const auto service = [&] {
        auto attached = std::make_unique<TIBBackupService>();
        attach(*attached, server, login);
        return attached;
    };
    try {
        service()->ShutDownForOneAttachment(server.path);
    } catch (const EDatabaseError& first) {
        // Shut down already (by the update this puts right, or a restore cut short) counts once it
        // shuts down anew; a seat still attached keeps it from that, and nothing has changed.
        std::cerr << "Shutdown before the restore: " << first.message().toStdString() << std::endl;
        try {
            bringOnline(*service(), server.path);
            service()->ShutDownForOneAttachment(server.path);
        } catch (const EDatabaseError& error) {
            if (whole)
                throw EExchangeError(SoleUseFailedText + QLatin1Char('\n') + ReasonText.arg(error.message()));
            std::cerr << "Shutdown before the restore: " << error.message().toStdString() << std::endl;
        }
    }
    const QString target = restoreTarget(server);
    try {
        if (target != server.path)
            removeUnfinishedRestores(server.path);
        if (QFileInfo(backupFile).isAbsolute() && !backupFile.startsWith(QDir(point).absolutePath())) {
            service()->Restore(backupFile, target);
        } else {
            QFile backup(backupFile);
            if (!backup.open(QIODevice::ReadOnly))
                throw EDatabaseError(QStringLiteral("Cannot read ") + backupFile);
            service()->RestoreFromLocalFile(backup, target);
        }
        // Whole: in place of the database in one step.
        if (target != server.path && std::rename(QFile::encodeName(target).constData(),
                                                 QFile::encodeName(server.path).constData()) != 0)
            throw EDatabaseError(QStringLiteral("Cannot rename %1 to %2: %3")
                                     .arg(target, server.path, QString::fromLocal8Bit(std::strerror(errno))));
    } catch (const EDatabaseError& error) {
        throw EDatabaseChanged(ServerRestoreFailedText + QLatin1Char(' ') + SoleUseFailedText +
                               QLatin1Char('\n') + ReasonText.arg(error.message()));
    }
    if (!rollbackTo.isEmpty())
        markRestoredRollback(connection, login, rollbackTo);
    restoreStep(QStringLiteral("used"));
    // Used: it is not put back a second time over later work. The record says so first, so that
    // a start after a failure from here on finishes what is left instead of looking for it.
    if (recordDatabaseBack())
        removeServerBackup(point);
    restoreStep(QStringLiteral("online"));
    try {
        bringOnline(*service(), server.path);
    } catch (const EDatabaseError& error) {
        throw EDatabaseChanged(DatabaseOnlineFailedText + QLatin1Char('\n') +
                               ReasonText.arg(error.message()));
    }
}

// Counts the attachments to the connection's database other than its own, on a transaction of
// its own (the monitoring tables hold still for as long as a transaction runs).
qint64 otherAttachments() {
    TIBTransaction transaction;
    transaction.DefaultDatabase = &dm->db;
    TIBQuery q(&dm->db, &transaction);
    q.SQL.Add(
        QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                       "AND MON$SYSTEM_FLAG = 0"));
    q.Open();
    const qint64 count = q.Fields(0).AsInteger();
    q.Close();
    transaction.Commit();
    return count;
}

} // namespace

void requireSettled() {
    if (hasUnsettledUpdate())
        throw EExchangeError(UnsettledUpdateText);
}

void requireSoleUse() {
    if (isEmbeddedDatabase())
        return;
    if (const qint64 others = otherAttachments(); others > 0)
        throw EExchangeError(OtherSeatsText.arg(others));
}

void bringDatabaseOnline() {
    if (isEmbeddedDatabase())
        return;
    const ServerDatabase server = serverDatabase();
    TIBBackupService service;
    try {
        attach(service, server);
    } catch (const EDatabaseError& error) {
        throw EExchangeError(DatabaseOnlineFailedText + QLatin1Char('\n') + ReasonText.arg(error.message()));
    }
    // The service is let in once the connection, the one attachment allowed, is gone.
    dm->db.Close();
    try {
        service.BringOnline(server.path);
    } catch (const EDatabaseError& error) {
        // The server refuses too when it is online already; only one still shut down failed. What
        // keeps it from going online (a file it cannot write) may keep the connection out as well.
        const auto stillShutDown = [] {
            try {
                dm->db.Open();
                return isDatabaseShutDown();
            } catch (const EDatabaseError& reopen) {
                std::cerr << "Reopening the database: " << reopen.message().toStdString() << std::endl;
                return true;
            }
        };
        if (stillShutDown())
            throw EExchangeError(DatabaseOnlineFailedText + QLatin1Char('\n') +
                                 ReasonText.arg(error.message()));
        return;
    }
    dm->db.Open();
}

bool hasServerBackup(const QString& point) {
    return QFileInfo(QDir(point).filePath(ServerBackupEntry)).isFile();
}

void removeServerBackup(const QString& point) {
    QFile::remove(QDir(point).filePath(ServerBackupEntry));
    QFile::remove(QDir(point).filePath(ServerBackupFile));
}

void restoreServerBackup(const QString& point, const QString& rollbackTo) {
    const BackupEntry entry = serverBackupEntry(point);
    if (entry.isEmpty())
        throw EExchangeError(
            QStringLiteral("Не вдається прочитати %1").arg(QDir(point).filePath(ServerBackupEntry)));
    // The database the backup is of, by what it is; an older entry knows it by its name alone.
    const bool same = entry.database.file.isEmpty()
                          ? entry.connection == dm->db.DatabaseName
                          : sameDatabase(entry.database, readDatabaseIdentity()) == SameDatabase::Yes;
    if (!same)
        throw EExchangeError(OtherDatabaseRestoreText);
    requireSoleUse();
    // Before the restore starts: a database a restore cut short leaves shut down with no mark is
    // then this computer's to finish, and nobody else's shutdown ever is.
    recordRestoring(true);
    dm->db.Close();
    try {
        restoreFromBackup(dm->db.DatabaseName, entry.backup, dm->db.Params, point, true, rollbackTo);
    } catch (const EDatabaseChanged&) {
        throw;
    } catch (...) {
        // Nothing has changed.
        recordRestoring(false);
        dm->db.Open();
        throw;
    }
}

void makeRollbackPoint(const QString& version, const std::function<void(const QString&)>& log,
                       const std::function<void(qint64)>& progress) {
    requireSettled();
    QString database = ReadRegString(GeneralKey, QStringLiteral("dbPath"));
    if (database.isEmpty())
        database = dm->db.DatabaseName;
    // The new point is made beside the old one, which goes only once the new one is complete.
    const QString backup = QDir::cleanPath(backupFolder());
    const QString made = backup + QStringLiteral(".new");
    const QString point = made + QLatin1Char('/') + version + QLatin1Char('/');
    if (!win::deleteTree(made) || !QDir().mkpath(point))
        throw EExchangeError(QStringLiteral("Не вдається створити теку %1").arg(point));
    struct RemoveUnfinished {
        QString folder;
        ~RemoveUnfinished() { win::deleteTree(folder); }
    } unfinished{made};
    copyInto(programFile(), point + PackageProgramEntry);
    if (isEmbeddedDatabase()) {
        // The engine writes the file while it is attached: the copy is made with the connection
        // closed (which commits), and the connection opened again whatever happens.
        dm->db.Close();
        try {
            copyInto(database, point + QFileInfo(database).fileName());
        } catch (...) {
            dm->db.Open();
            throw;
        }
        dm->db.Open();
    } else {
        requireSoleUse();
        backUpThroughTheServer(point, log, progress);
    }
    if (!win::deleteTree(backup) || !QDir().rename(made, backup)) {
        bringDatabaseOnline();
        throw EExchangeError(QStringLiteral("Не вдається створити теку %1").arg(backup));
    }
    log(QStringLiteral("Точка відкату: ") + backupFolder() + version + QLatin1Char('/'));
}

QString rollbackPointName() {
    const QFileInfoList points =
        QDir(backupFolder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    return points.isEmpty() ? QString() : points.front().fileName();
}

namespace {

QString databaseFile() {
    const QString database = ReadRegString(GeneralKey, QStringLiteral("dbPath"));
    return database.isEmpty() ? dm->db.DatabaseName : database;
}

QString installedProgramFile() {
    return QDir(programFolder()).filePath(PackageProgramEntry);
}

bool sameContent(const QString& a, const QString& b) {
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) ||
        first.size() != second.size())
        return false;
    while (!first.atEnd()) {
        if (first.read(65536) != second.read(65536))
            return false;
    }
    return true;
}

} // namespace

void putRollbackPointBack(const QString& point) {
    if (dm->IBTransaction.InTransaction()) {
        try {
            dm->IBTransaction.Rollback();
        } catch (const EDatabaseError& error) {
            std::cerr << "Rollback before the rollback point: " << error.message().toStdString() << std::endl;
        }
    }
    if (!isEmbeddedDatabase()) {
        if (!hasServerBackup(point))
            throw EExchangeError(ServerDatabaseRestoreText);
        restoreServerBackup(point);
        try {
            dm->db.Open();
        } catch (const EDatabaseError& error) {
            throw EDatabaseChanged(DatabaseReopenFailedText + QLatin1Char('\n') +
                                   ReasonText.arg(error.message()));
        }
        return;
    }
    const QString database = databaseFile();
    const QString copy = QDir(point).filePath(QFileInfo(database).fileName());
    if (!QFileInfo(copy).isFile())
        throw EExchangeError(QStringLiteral("У точці відкату немає копії бази даних %1").arg(copy));
    dm->db.Close();
    const win::SwapResult result = win::swapFiles(win::swapJournalFile(programFolder()), {{copy, database}});
    dm->db.Open();
    if (!result.ok)
        throw EExchangeError(DatabaseSwapFailedText + QLatin1Char('\n') + ReasonText.arg(result.error));
}

void finishInterruptedSwaps() {
    win::recoverFileSwaps(
        win::swapJournalFile(programFolder()),
        {installedProgramFile(), ReadRegString(GeneralKey, QStringLiteral("dbPath")), updaterProgram()});
}

namespace {

// A record of work that begins now on the open database, which it names by what it is as well.
void recordBeginning(win::UpdateOutcome::State state, const QString& reason = {}) {
    win::UpdateOutcome record;
    record.state = state;
    record.reason = reason;
    record.database = dm->db.DatabaseName;
    const DatabaseIdentity identity = readDatabaseIdentity();
    record.databaseFile = identity.file;
    record.databaseId = identity.id;
    record.began = QDateTime::currentDateTime();
    if (!win::writeUpdateOutcome(GetLocalAppDataDir(), record))
        throw EExchangeError(
            QStringLiteral("Не вдається записати %1").arg(win::updateOutcomeFile(GetLocalAppDataDir())));
}

} // namespace

QString programAheadText() {
    try {
        const QString running = GetAppVersion();
        const QString database = updateOffer({}, installedPackages(), running).databaseVersion;
        if (database.isEmpty() || compareVersions(running, database) <= 0)
            return {};
        return ProgramAheadText.arg(running, database);
    } catch (const EDatabaseError& error) {
        std::cerr << "The database's version: " << error.message().toStdString() << std::endl;
        return {};
    }
}

void recordUpdateApplying() {
    recordBeginning(win::UpdateOutcome::State::Applying);
}

void recordProgramHandedOver() {
    recordBeginning(win::UpdateOutcome::State::ProgramPending);
}

void clearUpdateRecord() {
    win::clearUpdateOutcome(GetLocalAppDataDir());
}

void recordUpdateHandedOver() {
    if (!win::moveUpdateOutcome(GetLocalAppDataDir(), win::UpdateOutcome::State::Pending))
        std::cerr << "Cannot write " << win::updateOutcomeFile(GetLocalAppDataDir()).toStdString()
                  << std::endl;
}

void recordRollbackStarting(const QString& point) {
    recordBeginning(win::UpdateOutcome::State::RollingBack, point);
}

namespace {

// Whether a rollback's record still applies to the server's database it began on, asked before the
// login with the installation's administrator login.
Settling rollbackSettling(const QString& connection, const QStringList& login,
                          const win::UpdateOutcome& record) {
    TIBDatabase database;
    database.DatabaseName = connection;
    database.Params = login + QStringList{QStringLiteral("lc_ctype=WIN1251")};
    try {
        database.Open();
    } catch (const EDatabaseError& error) {
        // Another computer holds its one attachment: its work goes on, and the login refuses
        // meanwhile. Otherwise a restore cut short may have left no database to ask: it is put back.
        std::cerr << "Before the rollback's restore: " << error.message().toStdString() << std::endl;
        return error.isShutDown() ? Settling::Wait : Settling::Act;
    }
    try {
        TIBTransaction transaction;
        transaction.DefaultDatabase = &database;
        TIBQuery q(&database, &transaction);
        const SharedDatabaseState state = readSharedDatabaseState(q);
        q.Close();
        transaction.Commit();
        database.Close();
        return settlingOf(state, record);
    } catch (const EDatabaseError& error) {
        // A database half restored may lack what is asked: it is put back.
        std::cerr << "Before the rollback's restore: " << error.message().toStdString() << std::endl;
        database.Close();
        return Settling::Act;
    }
}

// Whether the open database is the one the record's work began on. A record that names none is of
// the database open; one of an older program names it by its connection string alone.
SameDatabase recordedDatabase(const win::UpdateOutcome& record) {
    if (record.database.isEmpty() && record.databaseFile.isEmpty())
        return SameDatabase::Yes;
    if (record.databaseFile.isEmpty())
        return record.database == dm->db.DatabaseName ? SameDatabase::Yes : SameDatabase::CannotTell;
    return sameDatabase({record.databaseFile, record.databaseId}, readDatabaseIdentity());
}

// A new program alone was handed to the updater: the database is as it was, and only the program
// file in place tells how the updater did.
Settlement settleProgramAlone(const win::UpdateOutcome& outcome) {
    QString reason = outcome.reason;
    if (outcome.state == win::UpdateOutcome::State::ProgramPending) {
        const QString staged = lastAppFolder() + PackageProgramEntry;
        reason = !QFileInfo::exists(staged) || sameContent(staged, installedProgramFile())
                     ? QString()
                     : QStringLiteral("програму оновлення не завершено");
    }
    win::deleteTree(lastAppFolder());
    clearUpdateRecord();
    if (reason.isEmpty())
        return {};
    // Offered again by the check at the start.
    return {UpdateFailedText + QLatin1Char('\n') + UpdateNotInstalledText.arg(reason), false};
}

} // namespace

Settlement finishInterruptedRollback() {
    const QString data = GetLocalAppDataDir();
    const win::UpdateOutcome outcome = win::readUpdateOutcome(data);
    if (outcome.state == win::UpdateOutcome::State::RollbackResumed) {
        // A start has handed it to the updater once already: it is not ended twice for it.
        win::clearUpdateOutcome(data);
        return {RollbackFailedText + QLatin1Char('\n') + RollbackFilesNotBackText, false};
    }
    if (outcome.state != win::UpdateOutcome::State::RollingBack)
        return {};
    const QString point = backupFolder() + outcome.reason + QLatin1Char('/');
    if (outcome.reason.isEmpty() || !QFileInfo(point).isDir()) {
        win::clearUpdateOutcome(data);
        return {RollbackFailedText + QLatin1Char('\n') + RollbackPointGoneText.arg(outcome.reason), false};
    }
    // Whether the server's backup is back is the record's to say: a backup is removed only once
    // the record says so.
    if (const BackupEntry entry = serverBackupEntry(point); !outcome.databaseBack && !entry.isEmpty()) {
        try {
            const ServerCredentials credentials = readServerCredentials();
            const QStringList login{QStringLiteral("user_name=") + credentials.adminUser,
                                    QStringLiteral("password=") + credentials.adminPassword};
            switch (rollbackSettling(entry.connection, login, outcome)) {
            case Settling::Wait:
                return {};
            case Settling::SettledElsewhere:
                return {dropSettledElsewhere(point, outcome), false};
            case Settling::Act:
                break;
            }
            restoreFromBackup(entry.connection, entry.backup, login, point, false, outcome.reason);
        } catch (const std::exception& error) {
            return {RollbackFailedText + QLatin1Char('\n') + failureText(error) + QLatin1Char('\n') +
                        RollbackAtNextStartText,
                    true};
        }
    } else if (!outcome.databaseBack && !outcome.database.isEmpty() &&
               !isEmbeddedDatabase(outcome.database)) {
        // Begun on a server's database, which only the server's backup puts back.
        win::clearUpdateOutcome(data);
        return {RollbackFailedText + QLatin1Char('\n') + RollbackBackupGoneText.arg(outcome.reason), false};
    }
    QString problem = updaterProblem();
    if (problem.isEmpty() &&
        !win::moveUpdateOutcome(data, win::UpdateOutcome::State::RollbackResumed, outcome.reason))
        problem = QStringLiteral("не вдається записати %1").arg(win::updateOutcomeFile(data));
    if (problem.isEmpty() &&
        !startUpdaterHook(updaterProgram(), {QStringLiteral("rollback"), outcome.reason}))
        problem = UpdaterRefusedText;
    if (!problem.isEmpty()) {
        win::clearUpdateOutcome(data);
        return {RollbackFailedText + QLatin1Char('\n') + updaterNotStarted(problem) + QLatin1Char('\n') +
                    RollbackFilesNotBackText,
                false};
    }
    return {RollbackUnfinishedText, true};
}

Settlement settlePreviousUpdate() {
    using State = win::UpdateOutcome::State;
    const QString data = GetLocalAppDataDir();
    const win::UpdateOutcome outcome = win::readUpdateOutcome(data);
    if (outcome.state == State::None || outcome.state == State::RollingBack ||
        outcome.state == State::RollbackResumed)
        return {};
    if (outcome.state == State::RollbackFailed) {
        win::clearUpdateOutcome(data);
        return {RollbackFailedText + QLatin1Char('\n') +
                    (isEmbeddedDatabase() ? RollbackFilesNotBackText : ServerRollbackFilesNotBackText) +
                    QLatin1Char('\n') + ReasonText.arg(outcome.reason),
                false};
    }
    if (outcome.state == State::ProgramPending || outcome.state == State::ProgramFailed)
        return settleProgramAlone(outcome);
    QString reason = outcome.reason;
    if (outcome.state == State::Pending) {
        // The updater never said how it ended: the program file in place tells.
        const QString staged = lastAppFolder() + PackageProgramEntry;
        if (!QFileInfo::exists(staged) || sameContent(staged, installedProgramFile())) {
            win::deleteTree(lastAppFolder());
            win::clearUpdateOutcome(data);
            return {};
        }
        reason = QStringLiteral("програму оновлення не завершено");
    } else if (outcome.state == State::Applying) {
        reason = QStringLiteral("оновлення бази даних перервано");
    }
    QString message =
        UpdateFailedText + QLatin1Char('\n') + UpdateNotInstalledText.arg(reason) + QLatin1Char('\n');
    const QString point = rollbackPointName();
    const QString pointFolder = point.isEmpty() ? QString() : backupFolder() + point + QLatin1Char('/');
    try {
        // Settled on the database it began on only, known by what it is rather than by its name.
        switch (recordedDatabase(outcome)) {
        case SameDatabase::No:
            return {OtherDatabaseUnsettledText.arg(outcome.database), false};
        case SameDatabase::CannotTell:
            return {message + UnknownDatabaseText.arg(QDir::toNativeSeparators(outcome.database),
                                                      QDir::toNativeSeparators(dm->db.DatabaseName)),
                    true};
        case SameDatabase::Yes:
            break;
        }
        // Its rollback point is put back the way the work began: a server's backup through the
        // server, a copy of the file with the file to itself.
        const bool beganOnServer =
            outcome.database.isEmpty() ? hasServerBackup(pointFolder) : !isEmbeddedDatabase(outcome.database);
        if (!outcome.databaseBack && beganOnServer == isEmbeddedDatabase())
            return {message + (beganOnServer ? ServerPointOnFileText : FilePointOnServerText), true};
        if (!isEmbeddedDatabase()) {
            const SharedDatabaseState state = readSharedDatabaseState(dm->q1);
            switch (settlingOf(state, outcome)) {
            case Settling::Wait:
                // Nothing of it is this computer's to change meanwhile.
                return {message +
                            (state.marked ? otherSeatWorkText(readUpdateMark()) : ShutDownMeanwhileText),
                        true};
            case Settling::SettledElsewhere:
                return {dropSettledElsewhere(pointFolder, outcome), false};
            case Settling::Act:
                break;
            }
        }
    } catch (const EDatabaseError& error) {
        return {UpdateFailedText + QLatin1Char('\n') + failureText(error) + QLatin1Char('\n') +
                    RestoreAtNextStartText,
                true};
    }
    if (outcome.databaseBack) {
        // Put back by a start before, which failed after that: the rest (online, the mark) is
        // settleSharedWork's.
        if (!pointFolder.isEmpty())
            removeServerBackup(pointFolder);
        win::deleteTree(lastAppFolder());
        win::clearUpdateOutcome(data);
        return {message + DatabaseRestoredText, false};
    }
    try {
        if (point.isEmpty())
            throw EExchangeError(NoRollbackPointText);
        putRollbackPointBack(pointFolder);
        message += DatabaseRestoredText;
        win::deleteTree(lastAppFolder());
        win::clearUpdateOutcome(data);
        return {message, false};
    } catch (const std::exception& error) {
        if (win::readUpdateOutcome(data).databaseBack) {
            // Back, but not open again: the next start finishes it without putting it back twice.
            return {message + DatabaseRestoredText + QLatin1Char('\n') + failureText(error) +
                        QLatin1Char('\n') + FinishAtNextStartText,
                    true};
        }
        // Nobody works on the half-updated database: the program ends and tries again next time.
        message +=
            DatabaseNotRestoredText.arg(failureText(error)) + QLatin1Char('\n') + RestoreAtNextStartText;
        return {message, true};
    }
}

namespace {

// True when the count statement finds the name (and the field, where it names one).
bool exists(const QString& countSql, const QString& name, const QString& field = {}) {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(countSql);
    q.ParamByName(QStringLiteral("name")).AsString(name);
    if (!field.isEmpty())
        q.ParamByName(QStringLiteral("field")).AsString(field);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

bool columnExists(const QString& table, const QString& column) {
    return exists(
        QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = :name"
                       " AND TRIM(RDB$FIELD_NAME) = :field"),
        table, column);
}

} // namespace

void runUpdateScript(const QString& file, const std::function<void(const QString&)>& log) {
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly))
        throw EExchangeError(QStringLiteral("Не вдається прочитати %1").arg(file));
    for (const QString& statement : scriptStatements(script.readAll())) {
        const QString table = createdTable(statement);
        if (!table.isEmpty() &&
            exists(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = :name"),
                   table)) {
            log(QStringLiteral("script: таблиця %1 вже є, створення пропущено").arg(table));
            continue;
        }
        const QString index = createdIndex(statement);
        if (!index.isEmpty() &&
            exists(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) = :name"),
                   index)) {
            log(QStringLiteral("script: індекс %1 вже є, створення пропущено").arg(index));
            continue;
        }
        if (const AddedColumn added = addedColumn(statement);
            !added.column.isEmpty() && columnExists(added.table, added.column)) {
            log(QStringLiteral("script: стовпець %1 таблиці %2 вже є, додавання пропущено")
                    .arg(added.column, added.table));
            continue;
        }
        log(QStringLiteral("script: ") + statement);
        TIBQuery& q = dm->q4;
        q.SQL.Clear();
        q.SQL.Add(statement.chopped(1));
        q.ExecSQL();
        // What a statement makes is there for the next one (a table is known only once its
        // creation is committed); a later failure puts the rollback point back all the same.
        dm->IBTransaction.Commit();
    }
}

void endProgramNow() {
    // Not quit(): that first asks every window to close, and the main window's question would
    // keep the program (and its single-instance lock) alive while the updater waits for it.
    QCoreApplication::exit(0);
}

void endProgramToSettle() {
    dm->db.Close();
    endProgramHook();
}

namespace {

// The updater the package shipped, staged beside its program, in place of the one there, so that
// the updater that finishes this update (and every later one) knows what this program hands it.
// One that cannot be put in place leaves the one there to do it (told on standard error).
void installStagedUpdater() {
    const QString staged = lastAppFolder() + PackageUpdaterEntry;
    if (!QFileInfo::exists(staged))
        return;
    const win::SwapResult result =
        win::swapFiles(win::swapJournalFile(programFolder()), {{staged, updaterProgram(), true}});
    if (!result.ok)
        std::cerr << "The package's updater is not put in place: " << result.error.toStdString() << std::endl;
    QFile::remove(staged);
}

} // namespace

void startUpdaterAndEnd(const QStringList& arguments) {
    installStagedUpdater();
    requireUpdater();
    dm->db.Close();
    if (!startUpdaterHook(updaterProgram(), arguments)) {
        std::cerr << "Cannot start " << updaterProgram().toStdString() << std::endl;
        dm->db.Open();
        throw EExchangeError(updaterNotStarted(UpdaterRefusedText));
    }
    endProgramHook();
}

void pauseBetweenStages() {
    if (stagePauseMs <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(stagePauseMs, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace exchange
