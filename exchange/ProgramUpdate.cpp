#include "exchange/ProgramUpdate.h"

#include "exchange/PackageBuild.h"
#include "exchange/PacketFiles.h"
#include "exchange/UpdateAppRules.h"
#include "platform/win/Paths.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/Shell.h"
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

QString currentInstalledVersion() {
    return installedVersion(GetAppVersion(), installedPackages());
}

namespace {

void copyInto(const QString& source, const QString& target) {
    QFile::remove(target);
    if (!QFileInfo(source).isFile() || !QFile::copy(source, target))
        throw EExchangeError(QStringLiteral("Не вдається скопіювати %1 до %2").arg(source, target));
}

} // namespace

void makeRollbackPoint(const QString& version, const std::function<void(const QString&)>& log) {
    if (!isEmbeddedDatabase())
        throw EExchangeError(ServerDatabaseRollbackText);
    QString database = ReadRegString(GeneralKey, QStringLiteral("dbPath"));
    if (database.isEmpty())
        database = dm->db.DatabaseName;
    const QString point = backupFolder() + version + QLatin1Char('/');
    if (!win::deleteTree(backupFolder()) || !QDir().mkpath(point))
        throw EExchangeError(QStringLiteral("Не вдається створити теку %1").arg(point));
    copyInto(programFile(), point + PackageProgramEntry);
    log(QStringLiteral("Точка відкату: ") + point);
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
