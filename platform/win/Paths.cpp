/*
 * Tells the program where it runs, which folders it may use, and which computer, user and version
 * it is dealing with. Most lookups return an override if one is set and otherwise ask Qt or the
 * system; userName has no override. The overrides are plain globals without a lock, so they have
 * to be set before other threads read them. Setting an empty text brings the normal answer back.
 */
#include "platform/win/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef ORVENIX_VERSION
#error "ORVENIX_VERSION must be defined by the build"
#endif

namespace win {

namespace {

QString g_localAppDataOverride;
QString g_tempOverride;
QString g_appDirOverride;
QString g_appVersionOverride;
QString g_computerNameOverride;
QString g_machineIdOverride;

QString withoutTrailingSeparator(const QString& folder) {
    QString result = QDir::cleanPath(folder);
    // The size test leaves the root folder "/" whole.
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

QString runningExecutable() {
    // Qt knows the program's path only once the application object exists; before that the link in
    // /proc is resolved instead.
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

// An override changes the folder but keeps the real file name: with /tmp/x set, /opt/app/prog
// gives /tmp/x/prog.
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

// A folder that already exists is accepted, so what is there gets checked after mkdir: it must be
// a folder of this user with no rights for group or others. Mode 0700 passes, 0750 does not.
bool makePrivateFolder(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat looks at a link itself, so a link to a suitable folder is refused as well.
    if (::lstat(name.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// A folder below the shared system temp folder that only this user owns. Another account may
// have taken the plain name first (or left a link there), so the next free name is used then.
QString privateTempDir() {
    const QDir systemTemp(QDir::tempPath());
    const uint uid = ::getuid();
    // For user 1000 the names run from orvenix-1000 through orvenix-1000-1 to orvenix-1000-99. A
    // folder made by an earlier call passes the check again and is reused.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = attempt == 0 ? QStringLiteral("orvenix-%1").arg(uid)
                                          : QStringLiteral("orvenix-%1-%2").arg(uid).arg(attempt);
        const QString folder = systemTemp.filePath(name);
        if (makePrivateFolder(folder))
            return folder;
    }
    // Empty when no name would do; tempDir passes this on, so its callers must expect it.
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
    return g_computerNameOverride.isEmpty() ? QSysInfo::machineHostName() : g_computerNameOverride;
}

QString userName() {
    // The account database is asked first, as USER may be unset or still name another account
    // after a switch of user.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry != nullptr && entry->pw_name != nullptr)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

// A file that cannot be opened or holds only blanks is passed over, so the order of the list sets
// the preference.
QString firstMachineId(const QStringList& files) {
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString id = QString::fromLatin1(file.read(256)).trimmed();
        if (!id.isEmpty())
            return id;
    }
    return {};
}

QString machineId() {
    if (!g_machineIdOverride.isEmpty())
        return g_machineIdOverride;
    // Qt reads only D-Bus's copy, which a system without the dbus package lacks; systemd's own file
    // is there on every Debian machine.
    const QString id =
        firstMachineId({QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")});
    return id.isEmpty() ? QString::fromLatin1(QSysInfo::machineUniqueId()) : id;
}

QString appVersion() {
    if (!g_appVersionOverride.isEmpty())
        return g_appVersionOverride;
    return QStringLiteral(ORVENIX_VERSION);
}

QString withSlashes(const QString& path) {
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void setAppVersionOverride(const QString& version) {
    g_appVersionOverride = version;
}

void setComputerNameOverride(const QString& name) {
    g_computerNameOverride = name;
}

void setMachineIdOverride(const QString& id) {
    g_machineIdOverride = id;
}

// Sets both folders at once, so a caller changing one must pass the other again.
void setFolderOverrides(const QString& localAppData, const QString& temp) {
    g_localAppDataOverride = localAppData;
    g_tempOverride = temp;
}

void setAppDirOverride(const QString& folder) {
    g_appDirOverride = folder;
}

} // namespace win
