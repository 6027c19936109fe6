#include "exchange/ProgramUpdate.h"

#include "exchange/PackageBuild.h"
#include "exchange/PacketFiles.h"
#include "exchange/UpdateAppRules.h"
#include "platform/win/FileSwap.h"
#include "platform/win/Paths.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/Shell.h"
#include "platform/win/UpdateHandOver.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <iostream>

namespace exchange {

std::function<bool(const QString&, const QStringList&)> startUpdaterHook = [](const QString& program,
                                                                              const QStringList& arguments) {
    return win::startProgram(program, arguments);
};
std::function<void()> endProgramHook = [] { QCoreApplication::quit(); };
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

bool isEmbeddedDatabase() {
    // A server's connection string starts with its host ("localhost:", "server/3050:").
    return dm->db.DatabaseName.startsWith(QLatin1Char('/'));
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

namespace {

// A server's connection string, "host:path" or "host/port:path": the service's server name and
// the database as the server names it.
struct ServerDatabase {
    QString host;
    QString path;
};

ServerDatabase serverDatabase() {
    const QString name = dm->db.DatabaseName;
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return {name.left(colon), name.mid(colon + 1)};
}

// Attaches to the server's service manager with the connection's own login.
void attach(TIBBackupService& service, const ServerDatabase& server) {
    service.ServerName = server.host;
    service.Params = dm->db.Params;
    service.Attach();
}

void backUpThroughTheServer(const QString& version, const QString& point,
                            const std::function<void(const QString&)>& log) {
    const ServerDatabase server = serverDatabase();
    // One file per version, so that a backup that fails never spoils the last point's.
    const QString backupFile = server.path + QStringLiteral(".rollback-") + version + QStringLiteral(".fbk");
    TIBBackupService service;
    attach(service, server);
    service.Backup(server.path, backupFile);
    service.Detach();
    QFile entry(point + ServerBackupEntry);
    if (!entry.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        entry.write((dm->db.DatabaseName + QLatin1Char('\n') + backupFile + QLatin1Char('\n')).toUtf8()) < 0)
        throw EExchangeError(QStringLiteral("Не вдається записати %1").arg(entry.fileName()));
    log(QStringLiteral("Резервна копія бази даних на сервері: ") + backupFile);
}

} // namespace

bool hasServerBackup(const QString& point) {
    return QFileInfo(QDir(point).filePath(ServerBackupEntry)).isFile();
}

void restoreServerBackup(const QString& point) {
    QFile entry(QDir(point).filePath(ServerBackupEntry));
    if (!entry.open(QIODevice::ReadOnly))
        throw EExchangeError(QStringLiteral("Не вдається прочитати %1").arg(entry.fileName()));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    if (lines.size() < 2 || lines.at(0) != dm->db.DatabaseName || lines.at(1).isEmpty())
        throw EExchangeError(OtherDatabaseRestoreText);
    const ServerDatabase server = serverDatabase();
    TIBBackupService service;
    attach(service, server);
    dm->db.Close();
    try {
        service.Restore(lines.at(1), server.path);
    } catch (...) {
        dm->db.Open();
        throw;
    }
}

void makeRollbackPoint(const QString& version, const std::function<void(const QString&)>& log) {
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
        backUpThroughTheServer(version, point, log);
    }
    if (!win::deleteTree(backup) || !QDir().rename(made, backup))
        throw EExchangeError(QStringLiteral("Не вдається створити теку %1").arg(backup));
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
        dm->db.Open();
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
        throw EExchangeError(result.error);
}

void finishInterruptedSwaps() {
    win::recoverFileSwaps(win::swapJournalFile(programFolder()),
                          {installedProgramFile(), ReadRegString(GeneralKey, QStringLiteral("dbPath"))});
}

void recordUpdateApplying() {
    if (!win::writeUpdateOutcome(GetLocalAppDataDir(), win::UpdateOutcome::State::Applying))
        throw EExchangeError(
            QStringLiteral("Не вдається записати %1").arg(win::updateOutcomeFile(GetLocalAppDataDir())));
}

void clearUpdateRecord() {
    win::clearUpdateOutcome(GetLocalAppDataDir());
}

void recordUpdateHandedOver() {
    if (!win::writeUpdateOutcome(GetLocalAppDataDir(), win::UpdateOutcome::State::Pending))
        std::cerr << "Cannot write " << win::updateOutcomeFile(GetLocalAppDataDir()).toStdString()
                  << std::endl;
}

QString settlePreviousUpdate() {
    const QString data = GetLocalAppDataDir();
    const win::UpdateOutcome outcome = win::readUpdateOutcome(data);
    if (outcome.state == win::UpdateOutcome::State::None)
        return {};
    QString reason = outcome.reason;
    if (outcome.state == win::UpdateOutcome::State::Pending) {
        // The updater never said how it ended: the program file in place tells.
        const QString staged = lastAppFolder() + PackageProgramEntry;
        if (!QFileInfo::exists(staged) || sameContent(staged, installedProgramFile())) {
            win::deleteTree(lastAppFolder());
            win::clearUpdateOutcome(data);
            return {};
        }
        reason = QStringLiteral("програму оновлення не завершено");
    } else if (outcome.state == win::UpdateOutcome::State::Applying) {
        reason = QStringLiteral("оновлення бази даних перервано");
    }
    QString message =
        UpdateFailedText + QLatin1Char('\n') + UpdateNotInstalledText.arg(reason) + QLatin1Char('\n');
    const QString point = rollbackPointName();
    try {
        if (point.isEmpty())
            throw EExchangeError(NoRollbackPointText);
        putRollbackPointBack(backupFolder() + point + QLatin1Char('/'));
        message += DatabaseRestoredText;
        win::deleteTree(lastAppFolder());
        win::clearUpdateOutcome(data);
    } catch (const EExchangeError& error) {
        message += DatabaseNotRestoredText.arg(QString::fromUtf8(error.what()));
    } catch (const EDatabaseError& error) {
        message += DatabaseNotRestoredText.arg(error.message());
    }
    return message;
}

void runUpdateScript(const QString& file, const std::function<void(const QString&)>& log) {
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly))
        throw EExchangeError(QStringLiteral("Не вдається прочитати %1").arg(file));
    for (const QString& statement : scriptStatements(script.readAll())) {
        const QString table = createdTable(statement);
        if (!table.isEmpty()) {
            TIBQuery& q = dm->q1;
            q.SQL.Clear();
            q.SQL.Add(
                QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = :name"));
            q.ParamByName(QStringLiteral("name")).AsString(table);
            q.Open();
            if (q.Fields(0).AsInteger() > 0) {
                log(QStringLiteral("script: таблиця %1 вже є, створення пропущено").arg(table));
                continue;
            }
        }
        log(QStringLiteral("script: ") + statement);
        TIBQuery& q = dm->q4;
        q.SQL.Clear();
        q.SQL.Add(statement.chopped(1));
        q.ExecSQL();
    }
}

void startUpdaterAndEnd(const QStringList& arguments) {
    dm->db.Close();
    if (!startUpdaterHook(updaterProgram(), arguments))
        std::cerr << "Cannot start " << updaterProgram().toStdString() << std::endl;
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
