#include "platform/win/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace win {

namespace {

bool isPresent(const QFileInfo& info) {
    // A dangling link does not "exist" but still occupies the name.
    return info.exists() || info.isSymLink();
}

} // namespace

bool shellDelete(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!isPresent(info))
        return true;
    // A link is removed itself; what it points to is not ours to delete.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    return !isPresent(QFileInfo(path));
}

bool shellOpen(const QString& path) {
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool startProgram(const QString& program, const QStringList& arguments) {
    if (program.isEmpty())
        return false;
    // No shell in between: the arguments reach the program exactly as given.
    return QProcess::startDetached(program, arguments);
}

} // namespace win
