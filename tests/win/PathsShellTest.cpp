#include "platform/win/Paths.h"
#include "platform/win/Shell.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString& path, const QByteArray& content = "x") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(content);
}

} // namespace

TEST(Paths, OverridesRedirectTheFoldersAndRestore) {
    const QString realAppDir = win::appDir();
    const QString realAppData = win::localAppDataDir();
    {
        TestEnvironment env;
        EXPECT_EQ(win::appDir(), env.appDir());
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
    EXPECT_EQ(info.absolutePath(), QDir(QDir::tempPath()).absolutePath());
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.ownerId(), ::getuid());
    EXPECT_EQ(win::tempDir(), temp); // the same folder every time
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

TEST(Shell, DeletesAFolderTreeWithReadOnlyEntries) {
    TestEnvironment env;
    const QString tree = env.path(u"tree"_s);
    writeFile(tree + u"/a.txt"_s);
    writeFile(tree + u"/sub/deeper/b.txt"_s);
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
    ASSERT_TRUE(QFile::link(env.path(u"keep"_s), env.path(u"tree/link"_s)));
    EXPECT_TRUE(win::shellDelete(env.path(u"tree"_s)));
    EXPECT_FALSE(QFileInfo::exists(env.path(u"tree"_s)));
    EXPECT_TRUE(QFileInfo::exists(env.path(u"keep/precious.txt"_s)));
}

TEST(Shell, StartsAProgramDetachedWithItsArguments) {
    TestEnvironment env;
    const QString marker = env.path(u"started.txt"_s);
    // The argument with blanks and quotes reaches the program as one, untouched.
    ASSERT_TRUE(win::startProgram(
        u"/bin/sh"_s, {u"-c"_s, u"printf '%s' \"$1\" > \"$2\""_s, u"sh"_s, u"a 'b' \"c\""_s, marker}));
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo(marker).size() && waited.elapsed() < 5000)
        QThread::msleep(10);
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a 'b' \"c\"");

    EXPECT_FALSE(win::startProgram(env.path(u"no-such-program"_s), {}));
    EXPECT_FALSE(win::startProgram(QString(), {}));
}

TEST(Shell, OpeningAMissingDocumentFails) {
    TestEnvironment env;
    EXPECT_FALSE(win::shellOpen(env.path(u"missing.pdf"_s)));
    EXPECT_FALSE(win::shellOpen(QString()));
}
