#include "platform/win/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace win {

namespace {

bool isPresent(const QFileInfo& info) {
    // A dangling link does not "exist" but still occupies the name.
    return info.exists() || info.isSymLink();
}

// A real folder (never a link) below parent, opened for listing with the owner's full rights on
// it; -1 when it cannot be.
int openOwnFolder(int parent, const char* name) {
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int folder = ::openat(parent, name, flags);
    if (folder < 0 && errno == EACCES) {
        // Not even listable: give the owner its rights through a handle that cannot be a link.
        const int handle = ::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (handle < 0)
            return -1;
        struct stat info {};
        if (::fstat(handle, &info) == 0) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
            ::chmod(self.constData(), (info.st_mode & 07777) | S_IRWXU);
        }
        ::close(handle);
        folder = ::openat(parent, name, flags);
    }
    if (folder < 0)
        return -1;
    struct stat info {};
    if (::fstat(folder, &info) == 0 && (info.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(folder, (info.st_mode & 07777) | S_IRWXU);
    return folder;
}

bool removeEntry(int parent, const char* name);

bool emptyFolder(int parent, const char* name) {
    const int folder = openOwnFolder(parent, name);
    if (folder < 0)
        return false;
    DIR* listing = ::fdopendir(folder);
    if (listing == nullptr) {
        ::close(folder);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string entryName = entry->d_name;
        if (entryName != "." && entryName != "..")
            names.push_back(entryName);
    }
    bool emptied = true;
    for (const std::string& entryName : names)
        emptied = removeEntry(::dirfd(listing), entryName.c_str()) && emptied;
    ::closedir(listing);
    return emptied;
}

bool removeEntry(int parent, const char* name) {
    struct stat info {};
    if (::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlinkat(parent, name, 0) == 0 || errno == ENOENT;
    const bool emptied = emptyFolder(parent, name);
    return (::unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT) && emptied;
}

} // namespace

bool deleteTree(const QString& path) {
    if (path.isEmpty())
        return false;
    return removeEntry(AT_FDCWD, QFile::encodeName(path).constData());
}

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
    std::vector<QByteArray> texts{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    // The calling thread may keep signals blocked (the program's end signals are taken by a
    // thread of their own) or ignored, and a started program would inherit both: it starts with
    // every signal unblocked and at its default, in a session of its own, so that a kill, a
    // log-out or a closed terminal of ours is not what ends it.
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;
#endif
    pid_t child = 0;
    const bool started = posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
                         posix_spawnattr_setsigdefault(&attributes, &all) == 0 &&
                         posix_spawnattr_setflags(&attributes, flags) == 0 &&
                         posix_spawnp(&child, argv.front(), nullptr, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    if (!started)
        return false;
    // Nobody waits for it, so that it never lingers as a zombie while we run on.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace win
