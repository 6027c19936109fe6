/*
 * Tries the folder lookups, file deletion and program starting on the real file system and with
 * real processes. A TestEnvironment redirects the program's folders until it goes out of scope,
 * while the private temp folder is tested by pointing TMPDIR elsewhere. The umask, TMPDIR, signal
 * mask and signal handling outlive a test, so whatever is changed is put back before the test
 * ends. Started programs run detached, so their result is awaited by polling a file for at most
 * five seconds.
 */
#include "platform/win/Paths.h"
#include "platform/win/Shell.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Creates the missing parent folders first. A failed assertion here ends only this helper, not the
// calling test; the file is closed, and so flushed, on return.
void writeFile(const QString& path, const QByteArray& content = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(content);
}

} // namespace

TEST(Paths, OverridesRedirectTheFoldersAndRestore) {
    // Read before the environment redirects the folders, for comparison once it is gone.
    const QString realAppDir = win::appDir();
    const QString realAppData = win::localAppDataDir();
    {
        TestEnvironment env;
        EXPECT_EQ(win::appDir(), env.appDir());
        // Only the folder is redirected; the file name stays that of the running test program.
        EXPECT_EQ(win::appFilePath(),
                  QDir(env.appDir()).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        EXPECT_EQ(win::localAppDataDir(), env.appDataDir());
        EXPECT_EQ(win::tempDir(), env.tempDir());
        // Trailing separators are dropped.
        win::setFolderOverrides(env.path(u"data/"_s), env.path(u"tmp2/"_s));
        EXPECT_EQ(win::localAppDataDir(), env.path(u"data"_s));
        EXPECT_EQ(win::tempDir(), env.path(u"tmp2"_s));
        EXPECT_TRUE(QFileInfo(env.path(u"tmp2"_s)).isDir()); // created on demand
    }
    // Leaving the scope also undoes the overrides set by hand inside it.
    EXPECT_EQ(win::appDir(), realAppDir);
    EXPECT_EQ(win::localAppDataDir(), realAppData);
}

TEST(Paths, RealFoldersOfTheRunningProgram) {
    EXPECT_EQ(win::appDir(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(win::appFilePath(), QCoreApplication::applicationFilePath());
    EXPECT_FALSE(win::localAppDataDir().isEmpty());
    EXPECT_FALSE(win::localAppDataDir().endsWith(u'/'));

    const QString temp = win::tempDir();
    ASSERT_FALSE(temp.isEmpty());
    const QFileInfo info(temp);
    // absolutePath of the folder's QFileInfo is its parent, so the folder must lie directly in the
    // system's temp folder.
    EXPECT_EQ(info.absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.ownerId(), ::getuid());
    EXPECT_EQ(win::tempDir(), temp); // the same folder every time
}

namespace {

// Points the system temp folder (TMPDIR) at a folder of the test's own for as long as it lives,
// with no umask, so that a folder made open first and closed afterwards would show.
class PrivateSystemTemp {
public:
    // umask returns the mask it replaces, so one call both clears and saves it.
    PrivateSystemTemp() : m_saved(qgetenv("TMPDIR")), m_mask(::umask(0)) {
        qputenv("TMPDIR", path().toUtf8());
    }
    // The body runs before the members are destroyed, so TMPDIR no longer names the folder by the
    // time it is removed.
    ~PrivateSystemTemp() {
        ::umask(m_mask);
        // An unset variable reads as empty, so an empty saved value means removing it again.
        if (m_saved.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_saved);
    }
    QString path() const { return m_folder.path(); }

private:
    // Declared first and so created first: the folder is made under the old TMPDIR and has a path
    // before the constructor's body uses it.
    QTemporaryDir m_folder;
    QByteArray m_saved;
    mode_t m_mask;
};

// lstat describes a link itself and not its target. The mask drops the file type and keeps the
// permission bits; 0 stands for a path that cannot be read.
mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

TEST(Paths, PrivateTempFolderIsMadeClosedAndOneOthersMayEnterIsPassedOver) {
    struct Case {
        const char* name;
        // Puts something at the folder name the program would choose first; the second path is a
        // spare one for a link's target.
        std::function<void(const QString& folder, const QString& elsewhere)> occupy;
    };
    std::vector<Case> cases = {
        {"free name", [](const QString&, const QString&) {}},
        {"a folder open to others",
         [](const QString& folder, const QString&) {
             ASSERT_TRUE(QDir().mkdir(folder));
             ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
         }},
        {"a link to a closed folder",
         [](const QString& folder, const QString& elsewhere) {
             // The target is closed and belongs to this user, so a check that followed the link
             // would accept it.
             ASSERT_EQ(::mkdir(QFile::encodeName(elsewhere).constData(), 0700), 0);
             ASSERT_TRUE(QFile::link(elsewhere, folder));
         }},
    };
    if (::geteuid() == 0) { // only root can hand a folder to another account
        cases.push_back({"another account's folder", [](const QString& folder, const QString&) {
                             // The mode is the right one here, so only the owner gives the folder
                             // away.
                             ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
                             ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
                         }});
    }
    for (const Case& c : cases) {
        // Made anew for each case, so that no folder from an earlier one occupies a name.
        const PrivateSystemTemp system;
        const QString plain = QDir(system.path()).filePath(QStringLiteral("orvenix-%1").arg(::getuid()));
        c.occupy(plain, QDir(system.path()).filePath(u"elsewhere"_s));
        // Taken before the call, to show afterwards that an occupied name was passed over and not
        // altered.
        const mode_t before = modeOf(plain);
        const bool occupied = std::string(c.name) != "free name";

        const QString folder = win::privateTempDir();
        // For user 1000 the plain name is orvenix-1000, and the one taken when it is occupied is
        // orvenix-1000-1.
        EXPECT_EQ(folder, occupied ? plain + u"-1"_s : plain) << c.name;
        EXPECT_EQ(modeOf(folder), mode_t(0700)) << c.name;
        // A folder found at 0755 must stay at 0755: closing it and using it after all would be
        // wrong, since others may already have been inside.
        EXPECT_EQ(modeOf(plain), occupied ? before : mode_t(0700)) << c.name << ": left as it was";
        EXPECT_FALSE(QFileInfo(folder).isSymLink()) << c.name;
    }
}

TEST(Paths, WindowsStyleRelativeNamesGetSlashes) {
    TestEnvironment env;
    EXPECT_EQ(win::withSlashes(u"Orvenix\\Backup\\"_s), u"Orvenix/Backup/"_s);
    EXPECT_EQ(win::localAppDataDir() + u'/' + win::withSlashes(u"Orvenix\\LastApp\\orvenix"_s),
              env.appDataDir() + u"/Orvenix/LastApp/orvenix"_s);
}

TEST(Paths, NamesAndVersion) {
    EXPECT_FALSE(win::computerName().isEmpty());
    EXPECT_FALSE(win::userName().isEmpty());
    EXPECT_TRUE(QRegularExpression(u"^\\d+\\.\\d+\\.\\d+\\.\\d+$"_s).match(win::appVersion()).hasMatch())
        << qPrintable(win::appVersion());
    EXPECT_EQ(win::appVersion(), QStringLiteral(ORVENIX_VERSION));
}

// A system without the dbus package has systemd's file alone; an empty or missing file is passed
// over, so that the identifier is the machine's wherever the system keeps it.
TEST(Paths, TheMachinesIdentifierIsTheFirstFileThatHoldsOne) {
    // The files change step by step: a missing one is skipped, then an empty one, and once both
    // hold an identifier the order of the list decides. The newline at the end is not part of the
    // result.
    QTemporaryDir dir;
    const QString systemd = dir.filePath(u"etc/machine-id"_s);
    const QString dbus = dir.filePath(u"dbus/machine-id"_s);
    const QString missing = dir.filePath(u"none/machine-id"_s);
    writeFile(dbus, "0123456789abcdef0123456789abcdef\n");
    EXPECT_EQ(win::firstMachineId({missing, dbus}), u"0123456789abcdef0123456789abcdef"_s);
    writeFile(systemd, "");
    EXPECT_EQ(win::firstMachineId({systemd, dbus}), u"0123456789abcdef0123456789abcdef"_s);
    writeFile(systemd, "fedcba9876543210fedcba9876543210\n");
    EXPECT_EQ(win::firstMachineId({systemd, dbus}), u"fedcba9876543210fedcba9876543210"_s);
    EXPECT_TRUE(win::firstMachineId({missing}).isEmpty());
}

TEST(Shell, DeletesAFolderTreeWithReadOnlyEntries) {
    TestEnvironment env;
    const QString tree = env.path(u"tree"_s);
    writeFile(tree + u"/a.txt"_s);
    writeFile(tree + u"/sub/deeper/b.txt"_s);
    // A listing that leaves out hidden entries would miss this file, and the folder could not be
    // removed while it is there.
    writeFile(tree + u"/.hidden"_s);
    QFile::setPermissions(tree + u"/sub/deeper/b.txt"_s, QFileDevice::ReadOwner);
    EXPECT_TRUE(win::shellDelete(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));

    writeFile(env.path(u"single.txt"_s));
    EXPECT_TRUE(win::shellDelete(env.path(u"single.txt"_s)));
    EXPECT_FALSE(QFileInfo::exists(env.path(u"single.txt"_s)));
    // Nothing there counts as deleted; no name at all does not.
    EXPECT_TRUE(win::shellDelete(env.path(u"never-there"_s)));
    EXPECT_FALSE(win::shellDelete(QString()));
}

TEST(Shell, DeletingALinkLeavesItsTarget) {
    TestEnvironment env;
    writeFile(env.path(u"keep/precious.txt"_s));
    ASSERT_TRUE(QDir().mkpath(env.path(u"tree"_s)));
    // The link leads out of the tree to a folder with content, so a deletion that walked through
    // it would take precious.txt along.
    ASSERT_TRUE(QFile::link(env.path(u"keep"_s), env.path(u"tree/link"_s)));
    EXPECT_TRUE(win::shellDelete(env.path(u"tree"_s)));
    EXPECT_FALSE(QFileInfo::exists(env.path(u"tree"_s)));
    EXPECT_TRUE(QFileInfo::exists(env.path(u"keep/precious.txt"_s)));
}

TEST(Shell, StartsAProgramDetachedWithItsArguments) {
    TestEnvironment env;
    // In the command below, sh after the script becomes $0, the quoted text $1 and this path $2.
    const QString marker = env.path(u"started.txt"_s);
    // The argument with blanks and quotes reaches the program as one, untouched.
    ASSERT_TRUE(win::startProgram(
        u"/bin/sh"_s, {u"-c"_s, u"printf '%s' \"$1\" > \"$2\""_s, u"sh"_s, u"a 'b' \"c\""_s, marker}));
    QElapsedTimer waited;
    waited.start();
    // Waits for content and not just for the file, because the shell creates it before printf
    // writes. A new QFileInfo each time avoids a cached size.
    while (!QFileInfo(marker).size() && waited.elapsed() < 5000)
        QThread::msleep(10);
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a 'b' \"c\"");

    // A program that cannot be started is reported to the caller, although a started one is not
    // waited for.
    EXPECT_FALSE(win::startProgram(env.path(u"no-such-program"_s), {}));
    EXPECT_FALSE(win::startProgram(QString(), {}));
}

// The program takes its end signals on a thread of its own and keeps them blocked in every other;
// a program it starts (the updater) must not inherit that, nor a signal ignored here.
TEST(Shell, AStartedProgramHasEverySignalUnblockedAndAtItsDefault) {
    TestEnvironment env;
    sigset_t endSignals, before;
    sigemptyset(&endSignals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&endSignals, signal);
    // A new process inherits the mask of the thread that starts it, so blocking the signals in
    // this thread is enough.
    pthread_sigmask(SIG_BLOCK, &endSignals, &before);
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    // Handlers are reset when a new program is loaded, but an ignored signal stays ignored, so it
    // needs a check of its own.
    sigaction(SIGHUP, &ignore, &previous);

    // cp reads its own state: /proc/self is the program started.
    const QString status = env.path(u"status.txt"_s);
    const bool started = win::startProgram(u"/bin/cp"_s, {u"/proc/self/status"_s, status});
    // Restored before the result is asserted, since a failed assertion would leave the test with
    // the signals still changed.
    sigaction(SIGHUP, &previous, nullptr);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ASSERT_TRUE(started);

    QElapsedTimer waited;
    waited.start();
    QByteArray text;
    // The file may be read half written. The SigCgt line follows SigBlk and SigIgn, so once it is
    // there both of them are complete.
    while (!text.contains("SigCgt") && waited.elapsed() < 5000) {
        QThread::msleep(10);
        QFile file(status);
        if (file.open(QIODevice::ReadOnly))
            text = file.readAll();
    }
    // Returns the rest of the first line with that prefix. The word it gives for an absent line is
    // neither all zeros nor a hexadecimal number, so both checks below fail on it.
    const auto mask = [&text](const char* name) {
        for (const QByteArray& line : text.split('\n')) {
            if (line.startsWith(name))
                return line.mid(qsizetype(qstrlen(name))).trimmed();
        }
        return QByteArray("missing");
    };
    EXPECT_EQ(mask("SigBlk:"), "0000000000000000") << text.toStdString();
    // The C library keeps two real-time signals of its own (32 and 33) for itself.
    bool read = false;
    const quint64 ignored = mask("SigIgn:").toULongLong(&read, 16);
    ASSERT_TRUE(read) << text.toStdString();
    // Signal n has bit n - 1, so 32 and 33 make 0x80000000 + 0x100000000 = 0x180000000. SIGHUP is
    // signal 1, and had it stayed ignored, 1 would remain here.
    EXPECT_EQ(ignored & ~quint64(0x180000000), 0u) << text.toStdString();
}

TEST(Shell, OpeningAMissingDocumentFails) {
    TestEnvironment env;
    // Unlike in shellDelete, a file that is not there counts as a failure.
    EXPECT_FALSE(win::shellOpen(env.path(u"missing.pdf"_s)));
    EXPECT_FALSE(win::shellOpen(QString()));
}
