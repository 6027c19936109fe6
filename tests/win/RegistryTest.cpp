#include "platform/win/Registry.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using win::RegistryScope;

namespace {

const QString GeneralKey = QStringLiteral("Software\\Orvenix\\General");

// The settings file that a key of ours lands in, below a scope's folder.
QString settingsFile(const QString& scopeFolder, const QString& application) {
    return QDir(scopeFolder).filePath(QStringLiteral("Orvenix/%1.conf").arg(application));
}

} // namespace

TEST(Registry, AbsentValueReadsEmpty) {
    TestEnvironment env;
    EXPECT_TRUE(win::readRegistryString(GeneralKey, u"nothing"_s).isEmpty());
    // Reading creates no file.
    EXPECT_FALSE(QFile::exists(settingsFile(env.registryUserDir(), u"General"_s)));
}

TEST(Registry, ValueNamesMatchWithoutRegardToCase) {
    TestEnvironment env;
    win::writeRegistryString(GeneralKey, u"dbPath"_s, u"/data/orvenix.fdb"_s);
    EXPECT_EQ(win::readRegistryString(GeneralKey, u"DBPATH"_s), u"/data/orvenix.fdb"_s);
    EXPECT_EQ(win::readRegistryString(GeneralKey, u"dbpath"_s), u"/data/orvenix.fdb"_s);

    // Writing under another spelling replaces the value instead of adding a second one.
    win::writeRegistryString(GeneralKey, u"DbPath"_s, u"/other.fdb"_s);
    EXPECT_EQ(win::readRegistryString(GeneralKey, u"dbPath"_s), u"/other.fdb"_s);
    QSettings file(settingsFile(env.registryUserDir(), u"General"_s), QSettings::IniFormat);
    EXPECT_EQ(file.childKeys(), QStringList{u"dbPath"_s});
}

TEST(Registry, LeadingBackslashNamesTheSameKey) {
    TestEnvironment env;
    win::writeRegistryString(u"\\Software\\Orvenix\\General"_s, u"user"_s, u"Петренко"_s);
    EXPECT_EQ(win::readRegistryString(GeneralKey, u"user"_s), u"Петренко"_s);
    win::writeRegistryString(GeneralKey, u"appPath"_s, u"/opt/orvenix/orvenix"_s);
    EXPECT_EQ(win::readRegistryString(u"\\Software\\Orvenix\\General"_s, u"appPath"_s),
              u"/opt/orvenix/orvenix"_s);
}

TEST(Registry, KeysMapToOneFilePerKeyOfTheOrganisation) {
    TestEnvironment env;
    win::writeRegistryString(GeneralKey, u"user"_s, u"admin"_s);
    win::writeRegistryString(u"Software\\Orvenix\\Server"_s, u"port"_s, u"3050"_s);
    win::writeRegistryString(u"Software\\Orvenix\\Server\\Exchange\\Ftp"_s, u"host"_s, u"127.0.0.1"_s);
    win::writeRegistryString(u"Software\\Acme\\Tools"_s, u"mode"_s, u"x"_s);

    EXPECT_EQ(
        QSettings(settingsFile(env.registryUserDir(), u"General"_s), QSettings::IniFormat).value(u"user"_s),
        u"admin"_s);
    QSettings server(settingsFile(env.registryUserDir(), u"Server"_s), QSettings::IniFormat);
    EXPECT_EQ(server.value(u"port"_s), u"3050"_s);
    EXPECT_EQ(server.value(u"Exchange/Ftp/host"_s), u"127.0.0.1"_s);
    EXPECT_EQ(QSettings(settingsFile(env.registryUserDir(), u"Other"_s), QSettings::IniFormat)
                  .value(u"Software/Acme/Tools/mode"_s),
              u"x"_s);
    // A value of one key is not visible under another.
    EXPECT_TRUE(win::readRegistryString(u"Software\\Orvenix\\Server"_s, u"user"_s).isEmpty());
    EXPECT_TRUE(win::readRegistryString(u"Software\\Orvenix\\Server"_s, u"host"_s).isEmpty());
}

TEST(Registry, UserAndSystemScopesAreSeparate) {
    TestEnvironment env;
    win::writeRegistryString(u"Software\\Orvenix\\Server"_s, u"password"_s, u"system-value"_s,
                             RegistryScope::System);
    EXPECT_TRUE(QFile::exists(settingsFile(env.registrySystemDir(), u"Server"_s)));
    // The user scope does not fall back to the installation-wide value.
    EXPECT_TRUE(win::readRegistryString(u"Software\\Orvenix\\Server"_s, u"password"_s).isEmpty());
    EXPECT_EQ(win::readRegistryString(u"Software\\Orvenix\\Server"_s, u"PASSWORD"_s, RegistryScope::System),
              u"system-value"_s);
}

TEST(Registry, UserRootAloneKeepsTheSystemScopePrivate) {
    TestEnvironment env;
    const QString userFolder = env.path(u"only-user"_s);
    win::setRegistryRoot(userFolder);
    win::writeRegistryString(GeneralKey, u"x"_s, u"1"_s, RegistryScope::System);
    EXPECT_TRUE(QFile::exists(settingsFile(QDir(userFolder).filePath(u"System"_s), u"General"_s)));
}

// Tests run as root, for whom file permissions never refuse anything; a settings folder whose
// parent is a plain file cannot be made by anyone.
TEST(Registry, WriteToAStoreThatCannotBeWrittenRaises) {
    TestEnvironment env;
    QFile blocker(env.path(u"blocker"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    win::setRegistryRoot(env.path(u"blocker/user"_s), env.path(u"blocker/system"_s));
    EXPECT_THROW(win::writeRegistryString(GeneralKey, u"user"_s, u"admin"_s), win::ERegistryError);
    EXPECT_THROW(win::writeRegistryString(GeneralKey, u"user"_s, u"admin"_s, RegistryScope::System),
                 win::ERegistryError);
    // What was not saved is not read back either.
    EXPECT_TRUE(win::readRegistryString(GeneralKey, u"user"_s).isEmpty());
}

TEST(Registry, ReadOnlyFileRefusesTheWriteAndStillReads) {
    TestEnvironment env;
    win::writeRegistryString(GeneralKey, u"user"_s, u"admin"_s);
    const ReadOnlyFile readOnly(settingsFile(env.registryUserDir(), u"General"_s));
    if (!readOnly.inForce())
        GTEST_SKIP() << "no way to make a file read-only for root here";
    EXPECT_THROW(win::writeRegistryString(GeneralKey, u"user"_s, u"manager"_s), win::ERegistryError);
    EXPECT_THROW(win::writeRegistryString(GeneralKey, u"other"_s, u"x"_s), win::ERegistryError);
    // The refused writes leave nothing behind that would spoil the next read.
    EXPECT_EQ(win::readRegistryString(GeneralKey, u"user"_s), u"admin"_s);
    EXPECT_TRUE(win::readRegistryString(GeneralKey, u"other"_s).isEmpty());
}

TEST(Registry, ReadFromAStoreThatCannotBeReadRaises) {
    TestEnvironment env;
    // A folder where the key's file should be cannot be read as one, even by root.
    ASSERT_TRUE(QDir().mkpath(settingsFile(env.registryUserDir(), u"General"_s)));
    EXPECT_THROW(win::readRegistryString(GeneralKey, u"user"_s), win::ERegistryError);
    EXPECT_THROW(win::writeRegistryString(GeneralKey, u"user"_s, u"admin"_s), win::ERegistryError);
}

TEST(Registry, ValueNamesWithSlashesAreRefused) {
    TestEnvironment env;
    EXPECT_THROW(win::writeRegistryString(GeneralKey, u"a/b"_s, u"x"_s), win::ERegistryError);
    EXPECT_THROW(win::readRegistryString(GeneralKey, u"a\\b"_s), win::ERegistryError);
    EXPECT_THROW(win::readRegistryString(GeneralKey, u""_s), win::ERegistryError);
}

// Installation-wide values are typed by hand into the file; one that the file does not hold as a
// single text must not read as empty (and so as the program's default) or shortened.
TEST(Registry, InstallationWideValueThatIsNotOneTextIsAnErrorNamingIt) {
    TestEnvironment env;
    const QString serverKey = QStringLiteral("Software\\Orvenix\\Server");
    const QString file = settingsFile(env.registrySystemDir(), u"Server"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile conf(file);
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Text));
    conf.write("[General]\n"
               "Listed=pass,word\n"
               "CutOff=;word\n"
               "CutShort=pass;word\n"
               "Quoted=\"pa,ss;word\"\n"
               "QuotedWithNote=\"password\" ; the server's\n"
               "Plain=password\n"
               "Empty=\n");
    conf.close();
    struct Case {
        const char* name;
        const char* value; // nullptr: an error
    };
    const Case cases[] = {
        {"Listed", nullptr},
        {"CutOff", nullptr},
        {"CutShort", nullptr},
        {"Quoted", "pa,ss;word"},
        {"QuotedWithNote", "password"},
        {"Plain", "password"},
        {"Empty", ""},
        {"Absent", ""},
    };
    for (const Case& c : cases) {
        if (c.value != nullptr) {
            EXPECT_EQ(win::readRegistryString(serverKey, QString::fromLatin1(c.name), RegistryScope::System),
                      QString::fromUtf8(c.value))
                << c.name;
            continue;
        }
        try {
            win::readRegistryString(serverKey, QString::fromLatin1(c.name), RegistryScope::System);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const win::ERegistryError& error) {
            EXPECT_TRUE(
                QString::fromUtf8(error.what()).contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.name))))
                << error.what();
        }
    }
}
