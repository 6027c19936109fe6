#include "updater/UpdaterWork.h"

#include "platform/win/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace updater {

namespace {

bool isPlainFolderName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

// One file written beside its target under a temporary name, waiting to be renamed over it.
// Removed again unless committed.
class StagedFile {
public:
    StagedFile(QString source, QString target, bool executable)
        : m_source(std::move(source)), m_target(std::move(target)), m_executable(executable) {}
    ~StagedFile() {
        if (!m_staged.isEmpty())
            QFile::remove(m_staged);
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const QString& target() const { return m_target; }

    // Copies the source beside the target. An error text, or empty.
    QString stage() {
        const QFileInfo source(m_source);
        if (!source.isFile())
            return QStringLiteral("%1 is not a file").arg(m_source);
        QFile input(m_source);
        if (!input.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read %1: %2").arg(m_source, input.errorString());
        const QFileInfo target(m_target);
        QTemporaryFile output(target.absolutePath() + QLatin1Char('/') + QLatin1Char('.') +
                              target.fileName() + QStringLiteral(".XXXXXX"));
        output.setAutoRemove(true);
        if (!output.open())
            return QStringLiteral("cannot write beside %1: %2").arg(m_target, output.errorString());
        char buffer[65536];
        for (;;) {
            const qint64 read = input.read(buffer, sizeof buffer);
            if (read < 0)
                return QStringLiteral("cannot read %1: %2").arg(m_source, input.errorString());
            if (read == 0)
                break;
            if (output.write(buffer, read) != read)
                return QStringLiteral("cannot write beside %1: %2").arg(m_target, output.errorString());
        }
        if (!output.flush() || input.size() != output.size())
            return QStringLiteral("cannot write beside %1: %2").arg(m_target, output.errorString());
        // The file takes the old target's permissions; a program file is executable in any case.
        QFileDevice::Permissions permissions =
            target.exists() ? QFile::permissions(m_target) : QFile::permissions(m_source);
        if (m_executable) {
            permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
            if (permissions & QFileDevice::ReadGroup)
                permissions |= QFileDevice::ExeGroup;
            if (permissions & QFileDevice::ReadOther)
                permissions |= QFileDevice::ExeOther;
        }
        if (!output.setPermissions(permissions))
            return QStringLiteral("cannot set the permissions of %1").arg(output.fileName());
        output.setAutoRemove(false);
        m_staged = output.fileName();
        return {};
    }

    // Keeps the old target under a second name beside it (a hard link, or a copy where the file
    // system has none), so that it can be put back.
    QString keepOld() {
        if (!QFileInfo::exists(m_target))
            return {};
        const QString old = m_target + QStringLiteral(".old");
        QFile::remove(old);
        if (::link(QFile::encodeName(m_target).constData(), QFile::encodeName(old).constData()) != 0 &&
            !QFile::copy(m_target, old))
            return QStringLiteral("cannot keep %1").arg(m_target);
        m_old = old;
        return {};
    }

    // Renames the staged copy over the target. An error text, or empty.
    QString commit() {
        if (std::rename(QFile::encodeName(m_staged).constData(), QFile::encodeName(m_target).constData()) !=
            0)
            return QStringLiteral("cannot replace %1: %2")
                .arg(m_target, QString::fromLocal8Bit(std::strerror(errno)));
        m_staged.clear();
        m_committed = true;
        return {};
    }

    // Puts the kept old target back (after a later file of the same run failed); a target that
    // did not exist before goes again.
    void restoreOld() {
        if (m_old.isEmpty()) {
            if (m_committed)
                QFile::remove(m_target);
            m_committed = false;
            return;
        }
        std::rename(QFile::encodeName(m_old).constData(), QFile::encodeName(m_target).constData());
        m_old.clear();
    }

    void dropOld() {
        if (!m_old.isEmpty())
            QFile::remove(m_old);
        m_old.clear();
    }

private:
    QString m_source;
    QString m_target;
    bool m_executable;
    QString m_staged;
    QString m_old;
    bool m_committed = false;
};

// Stages every file, then renames them in order; when one rename fails, the ones before it are
// put back. All or nothing.
Outcome replaceAll(std::vector<std::unique_ptr<StagedFile>>& files) {
    Outcome outcome;
    const auto fail = [&](const QString& error) {
        outcome.ok = false;
        outcome.error = error;
        outcome.replaced.clear();
        return outcome;
    };
    for (const auto& file : files) {
        if (const QString error = file->stage(); !error.isEmpty())
            return fail(error);
    }
    const bool several = files.size() > 1;
    for (size_t i = 0; i < files.size(); ++i) {
        if (several) {
            if (const QString error = files[i]->keepOld(); !error.isEmpty()) {
                for (size_t j = 0; j < i; ++j)
                    files[j]->restoreOld();
                return fail(error);
            }
        }
        if (const QString error = files[i]->commit(); !error.isEmpty()) {
            for (size_t j = 0; j <= i; ++j)
                files[j]->restoreOld();
            return fail(error);
        }
        outcome.replaced.append(files[i]->target());
    }
    for (const auto& file : files)
        file->dropOld();
    return outcome;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty())
        return {};
    if (arguments.front() == QLatin1String("update"))
        return {Command::Update, QString()};
    if (arguments.front() != QLatin1String("rollback") || arguments.size() > 2)
        return {};
    const QString point = arguments.size() == 2 ? arguments.at(1) : QString();
    if (!point.isEmpty() && !isPlainFolderName(point))
        return {};
    return {Command::Rollback, point};
}

QString Places::programFile() const {
    return QDir(programFolder).filePath(ProgramFileName);
}

QString Places::stagingFolder() const {
    return QDir(dataFolder).filePath(StagingFolderName);
}

QString Places::rollbackPoint(const QString& name) const {
    return QDir(QDir(dataFolder).filePath(RollbackFolderName)).filePath(name);
}

Outcome installStagedProgram(const Places& places) {
    const QString staged = QDir(places.stagingFolder()).filePath(ProgramFileName);
    Outcome outcome;
    if (QFileInfo::exists(staged) || QFileInfo(staged).isSymLink()) {
        std::vector<std::unique_ptr<StagedFile>> files;
        files.push_back(std::make_unique<StagedFile>(staged, places.programFile(), true));
        outcome = replaceAll(files);
        if (!outcome.ok)
            return outcome;
    }
    win::deleteTree(places.stagingFolder());
    return outcome;
}

Outcome restoreRollbackPoint(const Places& places, const QString& point) {
    if (!isPlainFolderName(point) || !QFileInfo(places.rollbackPoint(point)).isDir())
        return {};
    const QDir folder(places.rollbackPoint(point));
    std::vector<std::unique_ptr<StagedFile>> files;
    if (QFileInfo::exists(folder.filePath(ProgramFileName)))
        files.push_back(
            std::make_unique<StagedFile>(folder.filePath(ProgramFileName), places.programFile(), true));
    if (!places.databaseFile.isEmpty()) {
        const QString name = QFileInfo(places.databaseFile).fileName();
        if (QFileInfo::exists(folder.filePath(name)))
            files.push_back(std::make_unique<StagedFile>(folder.filePath(name), places.databaseFile, false));
    }
    return replaceAll(files);
}

} // namespace updater
