// Opening and closing the connection, and telling failures apart.
#include "tests/db/Connection.h"
#include "platform/win/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how a database name is told apart as local or on a server, how opening fails and which
// kind of error results, and which lock folder the embedded engine is given. The failures are
// provoked with real connection attempts. The lock folder depends on environment variables, which
// belong to the whole process, so those tests save them and put them back for the tests that
// follow.
TEST(ConnectionStringTest, OnlyAServersDatabaseCountsAsOnAServer) {
    struct Case {
        const char* name;
        bool server;
    };
    // A colon alone does not make a server name. In "/srv/db:2024/base.fdb" it is part of a path
    // and in "d:/data.fdb" it follows a drive letter, whereas in "localhost:/srv/db:2024/base.fdb"
    // the first colon ends a host name.
    for (const Case& c :
         {Case{"/var/db/orvenix.fdb", false}, Case{"/srv/db:2024/base.fdb", false},
          Case{"C:\\Orvenix\\data.fdb", false}, Case{"d:/data.fdb", false}, Case{"data.fdb", false},
          Case{"127.0.0.1:/var/db/orvenix.fdb", true}, Case{"localhost:/srv/db:2024/base.fdb", true},
          Case{"server/3051:d:\\db\\base.fdb", true}, Case{"localhost:employee", true},
          Case{"inet://server/base", true}, Case{"\\\\server\\d:\\db\\base.fdb", true}})
        EXPECT_EQ(connectsToServer(QString::fromUtf8(c.name)), c.server) << c.name;
}

TEST(Connection, RefusedConnectionIsANetworkError) {
    TIBDatabase db;
    db.DatabaseName = QStringLiteral("127.0.0.1/1:/nowhere/base.fdb"); // nothing listens on port 1
    db.Params = FixtureDatabase::connectionParams();
    try {
        db.Open();
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.isNetworkError()) << error.what();
        EXPECT_FALSE(error.isLockConflict());
        EXPECT_FALSE(error.message().isEmpty());
    }
    // A failed Open() must not leave the object looking connected.
    EXPECT_FALSE(db.Connected());
}

TEST(Connection, MissingFileFailsWithTheServersText) {
    const QTemporaryDir folder;
    TIBDatabase db;
    db.DatabaseName = folder.path() + QStringLiteral("/missing.fdb");
    db.Params = FixtureDatabase::connectionParams();
    try {
        db.Open();
        FAIL() << "no error";
    } catch (const EDatabaseError& error) {
        // The failure carries the engine's own code, and it must not be mistaken for a lost
        // network, since no server is involved in opening a plain path.
        EXPECT_NE(error.gdsCode(), 0);
        EXPECT_FALSE(error.isNetworkError()) << error.what();
    }
}

TEST(Connection, UnknownParameterIsRefusedBeforeConnecting) {
    FixtureDatabase fixture;
    TIBDatabase db;
    db.DatabaseName = fixture.path();
    db.Params = QStringList{u"user_name=sysdba"_s, u"colour=blue"_s};
    EXPECT_THROW(db.Open(), EDatabaseError);
    // The same object is used again, so a refused parameter must not spoil it for the next Open().
    // Parameter names count in either case. The password can be anything here, because the
    // embedded engine does not check it for a local file.
    db.Params = QStringList{u"USER_NAME=sysdba"_s, u"password=x"_s, u"LC_CTYPE=WIN1251"_s};
    db.Open();
    EXPECT_TRUE(db.Connected());
}

TEST(Connection, EmbeddedLockFolderIsTheUsersOwn) {
    const QByteArray saved = qgetenv("FIREBIRD_LOCK");
    qunsetenv("FIREBIRD_LOCK");
    const QString folder = TIBDatabase::embeddedLockFolder();
    EXPECT_EQ(folder, win::privateTempDir() + QStringLiteral("/firebird-lock"));
    EXPECT_TRUE(folder.startsWith(QDir::tempPath()));
    // The folder is not only returned but also put into the environment, which is where the
    // Firebird library looks for it.
    EXPECT_EQ(qgetenv("FIREBIRD_LOCK"), QFile::encodeName(folder));
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.ownerId(), ::getuid());
    // The mask covers each right of group and others; an empty result means that only the owner
    // may enter.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    // A folder set from outside is used as it is.
    qputenv("FIREBIRD_LOCK", "/somewhere/else");
    EXPECT_EQ(TIBDatabase::embeddedLockFolder(), u"/somewhere/else"_s);
    // qgetenv() gives an empty value for a variable that is not set, so empty is put back as
    // unset.
    if (saved.isEmpty())
        qunsetenv("FIREBIRD_LOCK");
    else
        qputenv("FIREBIRD_LOCK", saved);
}

TEST(Connection, EmbeddedLockFolderThatOthersMayEnterIsRefused) {
    const QByteArray savedLock = qgetenv("FIREBIRD_LOCK");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const QTemporaryDir system;
    // Set before privateTempDir() is asked, so that the folder spoiled below lies in a throwaway
    // directory and not in the user's real temporary one.
    qputenv("TMPDIR", QFile::encodeName(system.path()));
    qunsetenv("FIREBIRD_LOCK");
    const QString folder = win::privateTempDir() + QStringLiteral("/firebird-lock");
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    // A separate chmod is needed because mkdir() takes the umask off the mode: with a umask of
    // 022, asking for 0777 would give 0755, which others cannot write to.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);

    EXPECT_THROW(TIBDatabase::embeddedLockFolder(), EDatabaseError);
    // A refused folder must not reach the environment, where the library would pick it up in spite
    // of the error.
    EXPECT_TRUE(qgetenv("FIREBIRD_LOCK").isEmpty());
    EXPECT_EQ(QFileInfo(folder).permissions() & QFile::WriteOther, QFile::WriteOther) << "left as it was";

    qputenv("TMPDIR", savedTemp);
    if (savedTemp.isEmpty())
        qunsetenv("TMPDIR");
    qputenv("FIREBIRD_LOCK", savedLock);
    if (savedLock.isEmpty())
        qunsetenv("FIREBIRD_LOCK");
}

} // namespace
