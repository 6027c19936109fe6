/*
 * Replaces several files as one unit, with a JSON journal marking the point between preparing and
 * renaming. swapFiles stages each new file, keeps each old one, writes the journal, renames, then
 * deletes the journal and after it the kept files. After an interruption recoverFileSwaps reads
 * the journal and rolls the swap forward or back with the same helpers. Both work out the staged
 * and kept names from the target's absolute path, so the journal stores just that path and whether
 * a file was there. Files and folders are flushed along the way because recovery relies on the
 * order in which these steps reach the disk.
 */
#include "platform/win/FileSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win {

std::function<void(const QString&)> fileSwapStepHook;

namespace {

// These words are stored in the journal and readJournal rejects others, so after a change here a
// journal left by an earlier run could be neither finished nor undone.
const QString ForwardMode = QStringLiteral("forward");
const QString UndoMode = QStringLiteral("undo");

void step(const char* name) {
    if (fileSwapStepHook)
        fileSwapStepHook(QString::fromLatin1(name));
}

// Callers take constData() of the returned temporary inside the system call's own expression; a
// pointer kept longer would dangle.
QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// exists() follows links and is false for a dangling one, which still occupies the name, so links
// are tested separately.
bool present(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Flushes a folder's entries (a rename or a removal in it) to disk.
void flushFolder(const QString& path) {
    // It is the parent that gets synced: for /srv/base.db the folder /srv. This is best effort,
    // and callers are not told when the folder cannot be opened.
    const int folder =
        ::open(encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// Reads errno, so it has to run before another system call can change it.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Both names are in one folder in each use here, so rename swaps the name in a single step and
// flushing the folder of "to" covers both entries. The result reports the rename alone.
bool renameOver(const QString& from, const QString& to) {
    if (std::rename(encoded(from).constData(), encoded(to).constData()) != 0)
        return false;
    flushFolder(to);
    return true;
}

void removeFlushed(const QString& path) {
    if (present(path) && QFile::remove(path))
        flushFolder(path);
}

// Copies source into target (replacing it) and flushes the copy to disk. An error text, or empty.
QString copyFlushed(const QString& source, const QString& target, QFileDevice::Permissions permissions) {
    if (!QFileInfo(source).isFile())
        return QStringLiteral("%1 is not a file").arg(source);
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(source, input.errorString());
    // Truncating an existing name would write through a link left there into the file it shares;
    // removing it first gives the copy a file of its own.
    QFile::remove(target);
    QFile output(target);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write %1: %2").arg(target, output.errorString());
    char buffer[65536];
    for (;;) {
        const qint64 read = input.read(buffer, sizeof buffer);
        if (read < 0)
            return QStringLiteral("cannot read %1: %2").arg(source, input.errorString());
        if (read == 0)
            break;
        if (output.write(buffer, read) != read)
            return QStringLiteral("cannot write %1: %2").arg(target, output.errorString());
    }
    // fsync covers only what the system already holds, so Qt's buffer is flushed first. The size
    // comparison catches, for example, a source that grew after its last read.
    if (!output.flush() || ::fsync(output.handle()) != 0 || output.size() != input.size())
        return QStringLiteral("cannot write %1: %2").arg(target, output.errorString());
    output.close();
    if (!QFile::setPermissions(target, permissions))
        return QStringLiteral("cannot set the permissions of %1").arg(target);
    return {};
}

// The new file belongs to the old target's owner and group where this account may give it them
// (a database file that a server's account opens stays that account's); otherwise to this account.
void keepOwner(const QString& target, const QString& staged) {
    struct stat old {};
    if (::stat(encoded(target).constData(), &old) != 0 ||
        ::chown(encoded(staged).constData(), old.st_uid, old.st_gid) == 0)
        return;
    // Giving a file to another user usually needs privileges, but an owner may pass it to a group
    // it belongs to. uid_t(-1) leaves the user unchanged. A failure here is reported and the swap
    // goes on.
    if (::chown(encoded(staged).constData(), uid_t(-1), old.st_gid) != 0)
        std::fprintf(stderr, "%s stays this account's own: %s\n", encoded(staged).constData(),
                     std::strerror(errno));
}

QFileDevice::Permissions permissionsFor(const FileSwap& swap) {
    QFileDevice::Permissions permissions =
        present(swap.target) ? QFile::permissions(swap.target) : QFile::permissions(swap.source);
    // Execute goes to the owner, and to group and others only where they may read: rw-r-----
    // becomes rwxr-x---, and rw-r--r-- becomes rwxr-xr-x.
    if (swap.executable) {
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
        if (permissions & QFileDevice::ReadGroup)
            permissions |= QFileDevice::ExeGroup;
        if (permissions & QFileDevice::ReadOther)
            permissions |= QFileDevice::ExeOther;
    }
    return permissions;
}

struct JournalEntry {
    QString target;
    // Tells undo what to do: true puts the kept file back, false removes the target.
    bool hadTarget = false;
};

// Writes the journal under a temporary name, flushed, and renames it into place.
bool writeJournal(const QString& journal, const QString& mode, const std::vector<JournalEntry>& entries) {
    QJsonArray swaps;
    for (const JournalEntry& entry : entries)
        swaps.append(QJsonObject{{QStringLiteral("target"), entry.target},
                                 {QStringLiteral("hadTarget"), entry.hadTarget}});
    const QByteArray text =
        QJsonDocument(QJsonObject{{QStringLiteral("mode"), mode}, {QStringLiteral("swaps"), swaps}}).toJson();
    const QString written = journal + QStringLiteral(".new");
    QFile file(written);
    // The content must be on disk before the rename; otherwise a power cut could leave the
    // journal's name on an empty or partial file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() ||
        !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    file.close();
    return renameOver(written, journal);
}

// Appends to entries as it reads, so entries before a bad one stay in the list even when the
// result is false, and recovery clears the leftovers beside them.
bool readJournal(const QString& journal, QString& mode, std::vector<JournalEntry>& entries) {
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    mode = document.object().value(QStringLiteral("mode")).toString();
    if (mode != ForwardMode && mode != UndoMode)
        return false;
    for (const QJsonValue& value : document.object().value(QStringLiteral("swaps")).toArray()) {
        const QJsonObject swap = value.toObject();
        const QString target = swap.value(QStringLiteral("target")).toString();
        // A relative path would depend on the current folder, which may differ in the run that
        // recovers.
        if (target.isEmpty() || !QFileInfo(target).isAbsolute())
            return false;
        entries.push_back({target, swap.value(QStringLiteral("hadTarget")).toBool()});
    }
    return true;
}

// Puts the old targets back: the kept file over its target, or no target where there was none.
void undo(const std::vector<JournalEntry>& entries) {
    for (const JournalEntry& entry : entries) {
        if (entry.hadTarget) {
            // A missing kept file means this target is already back, so an undo that was cut short
            // can run again. If the target was never replaced, both names may still be hard links
            // to one file; rename then does nothing and reports success, and the caller removes
            // the kept name.
            if (present(keptSwapPath(entry.target)))
                renameOver(keptSwapPath(entry.target), entry.target);
        } else {
            removeFlushed(entry.target);
        }
        removeFlushed(stagedSwapPath(entry.target));
    }
}

// The staged and kept files beside target, and the temporary copies of older updaters.
void removeLeftovers(const QString& target) {
    removeFlushed(stagedSwapPath(target));
    removeFlushed(keptSwapPath(target));
    const QFileInfo info(target);
    // For base.db this matches .base.db.Ab12Cd but not .base.db.swap-new, whose ending is longer
    // and has a hyphen. The name is escaped so that its dot matches only a dot.
    const QRegularExpression temporary(
        QStringLiteral("^\\.%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
    const QDir folder(info.absolutePath());
    // The names start with a dot, so they are listed only with QDir::Hidden.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (temporary.match(name).hasMatch())
            removeFlushed(folder.filePath(name));
    }
}

} // namespace

// The staged file sits in the target's own folder because rename cannot cross file systems:
// /srv/base.db gives /srv/.base.db.swap-new.
QString stagedSwapPath(const QString& target) {
    const QFileInfo info(target);
    return QDir(info.absolutePath())
        .filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".swap-new"));
}

QString keptSwapPath(const QString& target) {
    const QFileInfo info(target);
    return QDir(info.absolutePath())
        .filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".swap-old"));
}

SwapResult swapFiles(const QString& journal, const std::vector<FileSwap>& swaps) {
    SwapResult result;
    std::vector<JournalEntry> entries;
    // Used only while no target is changed or after undo has run, so deleting the kept files loses
    // nothing that is still needed and the list of replaced targets is emptied.
    const auto fail = [&](const QString& error) {
        for (const JournalEntry& entry : entries) {
            removeFlushed(stagedSwapPath(entry.target));
            removeFlushed(keptSwapPath(entry.target));
        }
        result.ok = false;
        result.error = error;
        result.replaced.clear();
        return result;
    };
    // Nothing is renamed before every new file is whole on disk and the journal names them all.
    for (const FileSwap& swap : swaps) {
        const QString target = QFileInfo(swap.target).absoluteFilePath();
        // Listed before the copy starts, so that fail also removes a half-written staged file.
        entries.push_back({target, present(target)});
        step("stage");
        if (const QString error = copyFlushed(swap.source, stagedSwapPath(target), permissionsFor(swap));
            !error.isEmpty())
            return fail(error);
        if (entries.back().hadTarget) {
            keepOwner(target, stagedSwapPath(target));
            step("keep");
            const QString kept = keptSwapPath(target);
            // link() refuses a name that exists, so a kept file from an earlier run has to go
            // first.
            QFile::remove(kept);
            // A hard link keeps the old content without copying it, as the later rename only moves
            // the target's name to the new file. Where linking fails, a full copy takes its place.
            if (::link(encoded(target).constData(), encoded(kept).constData()) != 0) {
                if (const QString error = copyFlushed(target, kept, QFile::permissions(target));
                    !error.isEmpty())
                    return fail(QStringLiteral("cannot keep %1: %2").arg(target, error));
            }
            flushFolder(kept);
        }
    }
    step("journal");
    // The turning point: a run stopped before this leaves no journal and recovery only clears up,
    // while one stopped after it is carried forward.
    if (!writeJournal(journal, ForwardMode, entries))
        return fail(QStringLiteral("cannot write %1: %2").arg(journal, systemError()));
    for (const JournalEntry& entry : entries) {
        step("rename");
        if (!renameOver(stagedSwapPath(entry.target), entry.target)) {
            // The text is taken now because the journal write and the undo below can change errno.
            const QString error = QStringLiteral("cannot replace %1: %2").arg(entry.target, systemError());
            // Marked first, so that a kill while the old files go back is undone, not finished.
            writeJournal(journal, UndoMode, entries);
            undo(entries);
            // The journal goes only after the undo, since an interrupted undo needs it to be
            // repeated.
            removeFlushed(journal);
            return fail(error);
        }
        result.replaced.append(entry.target);
    }
    step("finish");
    // Removed before the kept files, so that while the journal still names this swap the files an
    // undo would need are there.
    removeFlushed(journal);
    step("drop");
    for (const JournalEntry& entry : entries)
        removeFlushed(keptSwapPath(entry.target));
    return result;
}

SwapRecovery recoverFileSwaps(const QString& journal, const QStringList& targets) {
    SwapRecovery recovery = SwapRecovery::Nothing;
    QString mode;
    std::vector<JournalEntry> entries;
    const bool haveJournal = present(journal);
    if (haveJournal && readJournal(journal, mode, entries)) {
        bool forward = mode == ForwardMode;
        if (forward) {
            for (const JournalEntry& entry : entries) {
                // A missing staged file means its rename was already done. With three targets and
                // a stop after the first rename, the first is skipped and the other two are
                // renamed now.
                if (present(stagedSwapPath(entry.target)) &&
                    !renameOver(stagedSwapPath(entry.target), entry.target)) {
                    std::fprintf(stderr, "Cannot finish replacing %s: %s\n",
                                 encoded(entry.target).constData(), std::strerror(errno));
                    // Recorded before undo starts, so that another interruption leads to undo
                    // again and not to a second try forward.
                    writeJournal(journal, UndoMode, entries);
                    forward = false;
                    break;
                }
            }
        }
        if (!forward)
            undo(entries);
        recovery = forward ? SwapRecovery::Finished : SwapRecovery::Undone;
    }
    // A journal that cannot be read was never complete: no rename had begun.
    if (haveJournal)
        removeFlushed(journal);
    removeFlushed(journal + QStringLiteral(".new"));
    for (const JournalEntry& entry : entries)
        removeLeftovers(entry.target);
    // The caller's targets cover a run stopped before its journal was written, when no journal
    // names the files left beside them.
    for (const QString& target : targets) {
        if (!target.isEmpty())
            removeLeftovers(QFileInfo(target).absoluteFilePath());
    }
    return recovery;
}

} // namespace win
