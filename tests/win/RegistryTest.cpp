#include "platform/win/Registry.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

using win::RegistryScope;

using namespace Qt::StringLiterals;

namespace {

const QString GeneralKey = QStringLiteral("Software\\Orvenix\\General");

// The settings file that a key of ours lands in, below a scope's folder.
QString settingsFile(const QString& scopeFolder, const QString& application) {
    return QDir(scopeFolder).filePath(QStringLiteral("Orvenix/%1.conf").arg(application));
}

} // namespace

TEST(Registry, AbsentValueReadsEmpty) {
    TestEnvironment env;
    EXPECT_TRUE(win::readRegistryString(GeneralKey, "nothing").isEmpty());
    // Reading creates no file.
    EXPECT_FALSE(QFile::exists(settingsFile(env.registryUserDir(), "General")));
}

TEST(Registry, ValueNamesMatchWithoutRegardToCase) {
    TestEnvironment env;
    win::writeRegistryString(GeneralKey, "dbPath", "/data/orvenix.fdb");
    EXPECT_EQ(win::readRegistryString(GeneralKey, "DBPATH"), "/data/orvenix.fdb");
    EXPECT_EQ(win::readRegistryString(GeneralKey, "dbpath"), "/data/orvenix.fdb");

    // Writing under another spelling replaces the value instead of adding a second one.
    win::writeRegistryString(GeneralKey, "DbPath", "/other.fdb");
    EXPECT_EQ(win::readRegistryString(GeneralKey, "dbPath"), "/other.fdb");
    QSettings file(settingsFile(env.registryUserDir(), "General"), QSettings::IniFormat);
    EXPECT_EQ(file.childKeys(), QStringList{"dbPath"});
}

TEST(Registry, LeadingBackslashNamesTheSameKey) {
    TestEnvironment env;
    win::writeRegistryString("\\Software\\Orvenix\\General", "user", "Петренко");
    EXPECT_EQ(win::readRegistryString(GeneralKey, "user"), "Петренко");
    win::writeRegistryString(GeneralKey, "appPath", "/opt/orvenix/orvenix");
    EXPECT_EQ(win::readRegistryString("\\Software\\Orvenix\\General", "appPath"), "/opt/orvenix/orvenix");
}

TEST(Registry, KeysMapToOneFilePerKeyOfTheOrganisation) {
    TestEnvironment env;
    win::writeRegistryString(GeneralKey, "user", "admin");
    win::writeRegistryString("Software\\Orvenix\\Server", "port", "3050");
    win::writeRegistryString("Software\\Orvenix\\Server\\Exchange\\Ftp", "host", "127.0.0.1");
    win::writeRegistryString("Software\\Acme\\Tools", "mode", "x");

    EXPECT_EQ(QSettings(settingsFile(env.registryUserDir(), "General"), QSettings::IniFormat).value("user"),
              "admin");
    QSettings server(settingsFile(env.registryUserDir(), "Server"), QSettings::IniFormat);
    EXPECT_EQ(server.value("port"), "3050");
    EXPECT_EQ(server.value("Exchange/Ftp/host"), "127.0.0.1");
    EXPECT_EQ(QSettings(settingsFile(env.registryUserDir(), "Other"), QSettings::IniFormat)
                  .value("Software/Acme/Tools/mode"),
              "x");
    // A value of one key is not visible under another.
    EXPECT_TRUE(win::readRegistryString("Software\\Orvenix\\Server", "user").isEmpty());
    EXPECT_TRUE(win::readRegistryString("Software\\Orvenix\\Server", "host").isEmpty());
}

TEST(Registry, UserAndSystemScopesAreSeparate) {
    TestEnvironment env;
    win::writeRegistryString("Software\\Orvenix\\Server", "password", "system-value", RegistryScope::System);
    EXPECT_TRUE(QFile::exists(settingsFile(env.registrySystemDir(), "Server")));
    // The user scope does not fall back to the installation-wide value.
    EXPECT_TRUE(win::readRegistryString("Software\\Orvenix\\Server", "password").isEmpty());
    EXPECT_EQ(win::readRegistryString("Software\\Orvenix\\Server", "PASSWORD", RegistryScope::System),
              "system-value");
}

TEST(Registry, UserRootAloneKeepsTheSystemScopePrivate) {
    TestEnvironment env;
    const QString userFolder = env.path("only-user");
    win::setRegistryRoot(userFolder);
    win::writeRegistryString(GeneralKey, "x", "1", RegistryScope::System);
    EXPECT_TRUE(QFile::exists(settingsFile(QDir(userFolder).filePath("System"), "General")));
}

// Tests run as root, for whom file permissions never refuse anything; a settings folder whose
// parent is a plain file cannot be made by anyone.
TEST(Registry, WriteToAStoreThatCannotBeWrittenRaises) {
    TestEnvironment env;
    QFile blocker(env.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    win::setRegistryRoot(env.path("blocker/user"), env.path("blocker/system"));
    EXPECT_THROW(win::writeRegistryString(GeneralKey, "user", "admin"), win::ERegistryError);
    EXPECT_THROW(win::writeRegistryString(GeneralKey, "user", "admin", RegistryScope::System),
                 win::ERegistryError);
    // What was not saved is not read back either.
    EXPECT_TRUE(win::readRegistryString(GeneralKey, "user").isEmpty());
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
    ASSERT_TRUE(QDir().mkpath(settingsFile(env.registryUserDir(), "General")));
    EXPECT_THROW(win::readRegistryString(GeneralKey, "user"), win::ERegistryError);
    EXPECT_THROW(win::writeRegistryString(GeneralKey, "user", "admin"), win::ERegistryError);
}

TEST(Registry, ValueNamesWithSlashesAreRefused) {
    TestEnvironment env;
    EXPECT_THROW(win::writeRegistryString(GeneralKey, "a/b", "x"), win::ERegistryError);
    EXPECT_THROW(win::readRegistryString(GeneralKey, "a\\b"), win::ERegistryError);
    EXPECT_THROW(win::readRegistryString(GeneralKey, ""), win::ERegistryError);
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
