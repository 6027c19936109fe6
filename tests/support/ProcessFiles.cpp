/*
 * Walks the descriptor links under /proc and compares their targets with the given path as text,
 * stopping at the first match.
 */
#include "tests/support/ProcessFiles.h"

#include <QDir>
#include <QFileInfo>

bool someProcessHolds(const QString& file) {
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QDir fds(QStringLiteral("/proc/") + pid + QStringLiteral("/fd"));
        for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
            if (QFileInfo(fds.filePath(fd)).symLinkTarget() == file)
                return true;
        }
    }
    return false;
}
