#include "platform/win/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

#ifndef ORVENIX_VERSION
#error "ORVENIX_VERSION must be defined by the build"
#endif

namespace win {

namespace {

QString g_localAppDataOverride;
QString g_tempOverride;
QString g_appDirOverride;

QString withoutTrailingSeparator(const QString& folder) {
    QString result = QDir::cleanPath(folder);
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

QString runningExecutable() {
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace

QString appDir() {
    if (!g_appDirOverride.isEmpty())
        return withoutTrailingSeparator(g_appDirOverride);
    return QFileInfo(runningExecutable()).absolutePath();
}

QString appFilePath() {
    const QString executable = runningExecutable();
    if (!g_appDirOverride.isEmpty())
        return QDir(appDir()).filePath(QFileInfo(executable).fileName());
    return executable;
}

QString localAppDataDir() {
    if (!g_localAppDataOverride.isEmpty())
        return withoutTrailingSeparator(g_localAppDataOverride);
    return withoutTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

// A folder below the shared system temp folder that only this user owns. Another account may
// have taken the plain name first (or left a link there), so the next free name is used then.
QString privateTempDir() {
    const QDir systemTemp(QDir::tempPath());
    const uint uid = ::getuid();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = attempt == 0 ? QStringLiteral("orvenix-%1").arg(uid)
                                          : QStringLiteral("orvenix-%1-%2").arg(uid).arg(attempt);
        const QString folder = systemTemp.filePath(name);
        QFileInfo info(folder);
        if (!info.exists() && !info.isSymLink()) {
            if (!systemTemp.mkdir(name))
                continue;
            QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            info.refresh();
        }
        if (info.isDir() && !info.isSymLink() && info.ownerId() == uid)
            return folder;
    }
    return QString();
}

QString tempDir() {
    if (g_tempOverride.isEmpty())
        return privateTempDir();
    const QString folder = withoutTrailingSeparator(g_tempOverride);
    QDir().mkpath(folder);
    return folder;
}

QString computerName() {
    return QSysInfo::machineHostName();
}

QString userName() {
    if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_name != nullptr)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

QString appVersion() {
    return QStringLiteral(ORVENIX_VERSION);
}

QString withSlashes(const QString& path) {
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void setFolderOverrides(const QString& localAppData, const QString& temp) {
    g_localAppDataOverride = localAppData;
    g_tempOverride = temp;
}

void setAppDirOverride(const QString& folder) {
    g_appDirOverride = folder;
}

} // namespace win
