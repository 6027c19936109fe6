// A dealer's program update and rollback windows on a loopback FTP server, with small signed
// packages, and the rules behind them.
#include "exchange/window/UpdateApp.h"
#include "catalogue/window/NewDiscount.h"
#include "catalogue/window/NewExchangeRate.h"
#include "catalogue/window/Products.h"
#include "exchange/ExchangeSession.h"
#include "exchange/PackageBuild.h"
#include "exchange/PackageTransfer.h"
#include "exchange/ProgramUpdate.h"
#include "exchange/TableDumps.h"
#include "exchange/TransferFailure.h"
#include "exchange/UpdateAppRules.h"
#include "exchange/UpdatePackages.h"
#include "exchange/window/ClientSync.h"
#include "exchange/window/NewMessage.h"
#include "exchange/window/Rollback.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Shell.h"
#include "platform/win/UpdateHandOver.h"
#include "shell/ExchangeServer.h"
#include "shell/helpers.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/exchange/PackageKeys.h"
#include "tests/exchange/UpdateHooks.h"
#include "tests/support/PressButtons.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QueryValues.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TextFit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace exchange;

TEST(UpdateAppRules, PackageNamesVersionsAndTheirOrder) {
    struct NameCase {
        const char* name;
        bool package;
    };
    // A package name is the lower-case prefix, one to four numbers joined by single dots, and .upd
    // at the very end. So one number passes, five do not, and a name with .tmp after it, such as a
    // partly written file might have, is refused.
    const NameCase names[] = {
        {"orvenix_1.0.0.1.upd", true},    {"orvenix_4.20.11.0.upd", true},
        {"orvenix_5.upd", true},          {"readme.txt", false},
        {"orvenix_1.0.0.1.zip", false},   {"orvenix_.upd", false},
        {"orvenix_1.0.0.0.1.upd", false}, {"Orvenix_1.0.upd", false},
        {"orvenix_1.0.upd.tmp", false},   {"orvenix_1..0.upd", false},
    };
    for (const NameCase& c : names)
        EXPECT_EQ(isPackageName(QString::fromLatin1(c.name)), c.package) << c.name;
    EXPECT_EQ(getAppLastVersion(QStringLiteral("orvenix_4.20.11.0.upd")), QStringLiteral("4.20.11.0"));
    // Parts are compared as numbers, so 1.9 is older than 1.10, which a text comparison would
    // reverse. Parts that are missing count as zero: 1.2 equals 1.2.0.0.
    EXPECT_LT(compareVersions(QStringLiteral("1.9.0.0"), QStringLiteral("1.10.0.0")), 0);
    EXPECT_EQ(compareVersions(QStringLiteral("1.2"), QStringLiteral("1.2.0.0")), 0);
    EXPECT_GT(compareVersions(QStringLiteral("2.0.0.0"), QStringLiteral("1.99.99.99")), 0);
    EXPECT_EQ(installedVersion(QStringLiteral("1.0.0.1"), {QStringLiteral("orvenix_1.2.0.0.upd")}),
              QStringLiteral("1.2.0.0"));
    EXPECT_LT(comparePackageNames(QStringLiteral("orvenix_4.9.upd"), QStringLiteral("orvenix_4.10.upd")), 0);
    EXPECT_GT(
        comparePackageNames(QStringLiteral("orvenix_4.10.0.0.upd"), QStringLiteral("orvenix_4.9.9.9.upd")),
        0);
    // A name that is no package of this program sorts before one that is, whatever its letters.
    EXPECT_LT(comparePackageNames(QStringLiteral("zzz.upd"), QStringLiteral("orvenix_0.1.upd")), 0);

    const QStringList server{QStringLiteral("orvenix_1.10.0.0.upd"), QStringLiteral("notes.txt"),
                             QStringLiteral("orvenix_1.9.0.0.upd"),  QStringLiteral("orvenix_1.2.0.0.upd"),
                             QStringLiteral("orvenix_0.9.0.0.upd"),  QStringLiteral("orvenix_1.3.0.0.upd")};
    EXPECT_EQ(waitingPackages(server, {QStringLiteral("orvenix_1.3.0.0.upd")}, QStringLiteral("1.2.0.0")),
              (QStringList{QStringLiteral("orvenix_1.2.0.0.upd"), QStringLiteral("orvenix_1.9.0.0.upd"),
                           QStringLiteral("orvenix_1.10.0.0.upd")}));
}

// updateOffer gives three answers: the packages still to be applied to the database, the one
// package from which just the program is to be taken, and whether the program is older than the
// database. In these cases programPackage is filled when nothing waits, the program is behind and
// the server still has the package of the database's version. If something waits, a normal update
// brings the program forward as well, and programPackage stays empty.
TEST(UpdateAppRules, AProgramOlderThanItsDatabaseIsOfferedTheDatabasesVersionAlone) {
    struct OfferCase {
        const char* name;
        QStringList server;
        QStringList installed;
        const char* running;
        QStringList packages;
        const char* programPackage;
        bool behind;
    };
    // The last numbers 5, 7 and 10 are chosen for their order: as text .10 would come before .5
    // and .7, so picking v10 as the newest needs a comparison by number.
    const QString v5 = QStringLiteral("orvenix_1.0.0.5.upd");
    const QString v7 = QStringLiteral("orvenix_1.0.0.7.upd");
    const QString v10 = QStringLiteral("orvenix_1.0.0.10.upd");
    const OfferCase cases[] = {
        {"nothing installed, nothing waits", {}, {}, "1.0.0.1", {}, "", false},
        {"a package waits", {v5}, {}, "1.0.0.1", {v5}, "", false},
        {"the database has the server's package, the program is older",
         {v5},
         {v5},
         "1.0.0.1",
         {},
         "orvenix_1.0.0.5.upd",
         true},
        {"the newest installed one counts",
         {v5, v10},
         {v5, v10},
         "1.0.0.7",
         {},
         "orvenix_1.0.0.10.upd",
         true},
        {"the program is as new as the database", {v5}, {v5}, "1.0.0.5", {}, "", false},
        {"the program is newer than the database", {v5}, {v5}, "1.0.0.7", {}, "", false},
        {"a package waits beyond the database's version: the whole update",
         {v5, v7},
         {v5},
         "1.0.0.1",
         {v7},
         "",
         true},
        {"the server no longer holds the database's package", {}, {v5}, "1.0.0.1", {}, "", true},
        {"not a package name",
         {QStringLiteral("notes.txt")},
         {QStringLiteral("notes.txt")},
         "1.0.0.1",
         {},
         "",
         false},
    };
    for (const OfferCase& c : cases) {
        const UpdateOffer offer = updateOffer(c.server, c.installed, QString::fromLatin1(c.running));
        EXPECT_EQ(offer.packages, c.packages) << c.name;
        EXPECT_EQ(offer.programPackage, QString::fromLatin1(c.programPackage)) << c.name;
        EXPECT_EQ(offer.programBehind, c.behind) << c.name;
    }
}

// A statement is cut after its semicolon and keeps the line break in front of it. The piece that
// holds nothing but blanks and a semicolon is dropped, and so is the DELETE at the end, which has
// no semicolon: a script that was cut off must not run its last, incomplete statement.
TEST(UpdateAppRules, ScriptStatementsEndAtTheirSemicolon) {
    EXPECT_EQ(
        scriptStatements("UPDATE a SET b = 1;\r\n  ;\nINSERT INTO c VALUES (2);\nDELETE FROM d"),
        (QStringList{QStringLiteral("UPDATE a SET b = 1;"), QStringLiteral("\nINSERT INTO c VALUES (2);")}));
    EXPECT_EQ(scriptStatements("UPDATE t SET n = '\xd0\x94';"),
              QStringList{QStringLiteral("UPDATE t SET n = 'Д';")});
    // The byte C4 opens a two-byte UTF-8 sequence, but a quote follows it, so the text is not
    // valid UTF-8 and is read as Windows-1251, where C4 is the same letter Д.
    EXPECT_EQ(scriptStatements("UPDATE t SET n = '\xc4';"),
              QStringList{QStringLiteral("UPDATE t SET n = 'Д';")})
        << "Windows-1251 where the bytes are not UTF-8";
    // Names follow the SQL rule: without quotes they are folded to upper case, as the system
    // tables store them, and in quotes they keep their case. The results can therefore be looked
    // up in the database directly.
    EXPECT_EQ(createdTable(QStringLiteral("\n create table rollSecublock (a INTEGER);")),
              QStringLiteral("ROLLSECUBLOCK"));
    EXPECT_EQ(createdTable(QStringLiteral("CREATE TABLE \"Mixed\" (a INTEGER);")), QStringLiteral("Mixed"));
    EXPECT_TRUE(createdTable(QStringLiteral("CREATE INDEX x ON t (a);")).isEmpty());
    EXPECT_EQ(changedTable(QStringLiteral("\n alter table units add extra INTEGER;")),
              QStringLiteral("UNITS"));
    EXPECT_EQ(changedTable(QStringLiteral("RECREATE TABLE rollNew (a INTEGER);")), QStringLiteral("ROLLNEW"));
    // The words "alter table" stand inside a string value here. What counts is how the statement
    // begins, not whether the words occur in it.
    EXPECT_TRUE(changedTable(QStringLiteral("UPDATE units SET unitName = 'alter table x';")).isEmpty());
}

// An empty result means that the statement creates no index. The words between CREATE and INDEX
// (UNIQUE, ASC, DESCENDING) are skipped, and a table called index_x is not mistaken for an index.
TEST(UpdateAppRules, CreatedIndexNamesTheIndexOfACreateIndexStatement) {
    const struct {
        const char* statement;
        const char* index;
    } cases[] = {
        {"\n create index idx_kits_code on kits (kCode);", "IDX_KITS_CODE"},
        {"CREATE UNIQUE DESCENDING INDEX \"Mixed\" ON t (a);", "Mixed"},
        {"CREATE ASC INDEX i2 ON t (a);", "I2"},
        {"CREATE TABLE index_x (a INTEGER);", ""},
        {"DROP INDEX i2;", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(createdIndex(QString::fromUtf8(c.statement)), QString::fromUtf8(c.index)) << c.statement;
}

// Both names are empty unless the statement adds exactly one column. A statement with two ADDs
// cannot be skipped because one of its columns exists, since the other would then be lost, and a
// constraint is not a column at all.
TEST(UpdateAppRules, AddedColumnNamesTheTableAndColumnOfASingleAdd) {
    const struct {
        const char* statement;
        const char* table;
        const char* column;
    } cases[] = {
        {"\n alter table orderDetail add odItemFullCost DOUBLE PRECISION;", "ORDERDETAIL", "ODITEMFULLCOST"},
        {"ALTER TABLE \"Mixed\" ADD \"Col\" INTEGER;", "Mixed", "Col"},
        {"ALTER TABLE t ADD a INTEGER, ADD b INTEGER;", "", ""},
        {"ALTER TABLE t ADD CONSTRAINT fk FOREIGN KEY (a) REFERENCES u;", "", ""},
        {"ALTER TABLE t DROP a;", "", ""},
        {"CREATE TABLE t (a INTEGER);", "", ""},
    };
    for (const auto& c : cases) {
        const AddedColumn added = addedColumn(QString::fromUtf8(c.statement));
        EXPECT_EQ(added.table, QString::fromUtf8(c.table)) << c.statement;
        EXPECT_EQ(added.column, QString::fromUtf8(c.column)) << c.statement;
    }
}

namespace {

// Runs on q4 and reads the first row unchecked, so it is meant for SELECT COUNT(*) and ends any
// result that is still being read from q4.
qint64 countOf(const QString& sql) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(sql);
    q.Open();
    return q.Fields(0).AsInteger();
}

// A dealer's installation, the supplier's key, and the hooks that would start the updater and
// end the program, recorded instead.
class DealerUpdate : public ::testing::Test {
    // Being the first member, it is built before the constructor body replaces the hooks and is
    // destroyed after the other members of this class. The hooks set below capture this and must
    // not be called once the object is gone.
    SavedUpdateHooks m_hooks;

protected:
    explicit DealerUpdate(FtpTestServer::Options server = {}) : fixture(FixtureRole::Dealer, server) {
        keys = makeTestKeyPair(fixture.env.path(QStringLiteral("keys/supplier.pem")));
        // The program checks packages with the public key in the registry, and publish signs with
        // the private key of the same pair, so a package made here passes the check unless a test
        // changes it afterwards.
        win::writeRegistryString(PackagesKey, QStringLiteral("PublicKey"), keys.publicKeyText());
        win::writeRegistryString(GeneralKey, QStringLiteral("dbPath"), fixture.data.database().path());
        // The text stands in for the program file. Tests find it again in the rollback point,
        // which shows that the running program was copied there.
        writeFile(win::appFilePath(), "the running program");
        EXPECT_TRUE(placeStandInUpdater());
        stagePauseMs = 0;
        // Records the program and its arguments as one line, such as ".../updater update", and
        // reports a successful start. A test that needs a failed start installs a hook of its own
        // that returns false.
        startUpdaterHook = [this](const QString& program, const QStringList& arguments) {
            started.append(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
            return true;
        };
        // The program would end here; the test goes on with the database.
        endProgramHook = [this] {
            ++ended;
            // The updater replaces or restores files while the program ends, so the database file
            // has to be closed by now. It is opened again because the assertions that follow still
            // query it.
            EXPECT_FALSE(dm->db.Connected()) << "closed before the updater starts";
            dm->db.Open();
        };
    }
    QString updateFolder() const { return kindFolder(QStringLiteral("update")); }
    // A signed package of the given version on the server, holding a program file and a script.
    // dumps: plain table dumps by table name, scrambled into the package.
    void publish(const QString& version, const QByteArray& script, const QString& serverName = QString(),
                 const std::map<QString, QByteArray>& dumps = {}) {
        // The package is built and signed under the name of its version; serverName changes
        // nothing but the name on the server. That is how a test gets a package whose name does
        // not match what was signed.
        const QString name = packageFileName(version);
        const QString work = fixture.env.path(QStringLiteral("build/") + version + QLatin1Char('/'));
        // The content carries the version, so a test can tell from the staged file which package
        // it came from.
        writeFile(work + QStringLiteral("orvenix"), "program " + version.toLatin1());
        std::vector<zipfile::ZipSource> files{{QStringLiteral("orvenix"), work + QStringLiteral("orvenix")}};
        if (shipUpdater) {
            writeFile(work + QStringLiteral("updater"), "updater " + version.toLatin1());
            files.push_back({QStringLiteral("updater"), work + QStringLiteral("updater")});
        }
        for (const auto& [table, plain] : dumps) {
            writeFile(work + QStringLiteral("plain/") + table, plain);
            scrambleDumpFile(work + QStringLiteral("plain/") + table, work + table + QStringLiteral(".bcp"));
            files.push_back({table + QStringLiteral(".bcp"), work + table + QStringLiteral(".bcp")});
        }
        // A package without a script gets no script.dat at all, which is a different case from an
        // empty script file.
        if (!script.isEmpty()) {
            writeFile(work + QStringLiteral("script.dat"), script);
            files.push_back({QStringLiteral("script.dat"), work + QStringLiteral("script.dat")});
        }
        writeSignedPackage(work + name, files, keys.privateKeyFile);
        fixture.server.putFile(updateFolder() + (serverName.isEmpty() ? name : serverName),
                               contentOf(work + name));
    }
    // The rollback point is named after the version that is running, not the one being installed,
    // because it is the version to go back to. The path ends with a slash, so file names can be
    // appended directly.
    QString point() const { return backupFolder() + GetAppVersion() + QLatin1Char('/'); }

    ExchangeFixture fixture;
    TestKeyPair keys;
    QStringList started;
    int ended = 0;
    bool shipUpdater = false; // the packages published hold an updater, as this program's builds do
};

} // namespace

TEST_F(DealerUpdate, TheCheckOffersOnlyWaitingPackagesAndTheWindowSaysWhenThereIsNone) {
    fixture.server.putFile(updateFolder() + QStringLiteral("notes.txt"), "not a package");
    fixture.server.putFile(updateFolder() + QStringLiteral("orvenix_0.9.0.0.upd"), "older");
    // This is a folder, not a file, though its name is a valid package name of a much higher
    // version. If the check went by names alone, it would be offered.
    fixture.server.makeFolder(updateFolder() + QStringLiteral("orvenix_9.0.0.0.upd"));
    {
        TfrmUpdateApp window;
        EXPECT_FALSE(window.appNeedToUpdate());
        window.show();
        EXPECT_EQ(window.lblHeader->text(), QStringLiteral("У Вас встановлена остання версія програми"));
        EXPECT_FALSE(window.btnUpdate->isEnabled());
        EXPECT_EQ(window.btnCancel->text(), QStringLiteral("Закрити"));
        EXPECT_TRUE(window.processGauge->isHidden());
        // The log lists what the server holds, packages or not, with the size: the text "not a
        // package" is 13 bytes long.
        EXPECT_TRUE(window.mm->toPlainText().contains(QStringLiteral("notes.txt = 13 byte")));
    }
    publish(QStringLiteral("1.0.0.7"), {});
    publish(QStringLiteral("1.0.0.8"), {});
    {
        TfrmUpdateApp window;
        EXPECT_TRUE(window.appNeedToUpdate());
        EXPECT_EQ(window.lblHeader->text(), QStringLiteral("Доступне оновлення до версії 1.0.0.8"));
        window.show();
        EXPECT_TRUE(window.btnUpdate->isEnabled());
        EXPECT_EQ(window.btnCancel->text(), QStringLiteral("Відміна"));
    }
    recordInstalledPackage(QStringLiteral("orvenix_1.0.0.8.upd"));
    {
        // Another computer's update has brought the database to 1.0.0.8: this older program is
        // offered that version, and 1.0.0.7, older than what is installed, is not.
        TfrmUpdateApp window;
        EXPECT_TRUE(window.appNeedToUpdate());
        EXPECT_EQ(window.lblHeader->text(), QStringLiteral("Доступне оновлення до версії 1.0.0.8"));
    }
    win::setAppVersionOverride(QStringLiteral("1.0.0.8"));
    EXPECT_FALSE(TfrmUpdateApp().appNeedToUpdate()) << "1.0.0.7 is older than what is installed";
    {
        // A database newer than the program whose package the server no longer holds: the program
        // is not said to be the latest.
        recordInstalledPackage(QStringLiteral("orvenix_1.0.0.9.upd"));
        TfrmUpdateApp window;
        window.show();
        EXPECT_EQ(window.lblHeader->text(), ProgramBehindText.arg(QStringLiteral("1.0.0.9")));
        EXPECT_FALSE(window.btnUpdate->isEnabled());
        EXPECT_EQ(cutTexts(&window), QStringList{});
    }

    // Nothing listens on port 1 of the loopback address, so the connection is refused at once and
    // the test does not have to wait for a timeout.
    fixture.setOption(QStringLiteral("FTP server"), QStringLiteral("127.0.0.1:1"));
    // A check by the method alone answers false and shows no message when the server is out of
    // reach. The message box belongs to a window that is actually shown, as the lines below check.
    EXPECT_FALSE(TfrmUpdateApp().appNeedToUpdate());
    EXPECT_TRUE(fixture.env.dialogs().messages().isEmpty())
        << fixture.env.dialogs().texts().join(u'|').toStdString();
    // An opened window whose check cannot reach the server does not say the program is up to
    // date: it says the check failed, what to do and why.
    TfrmUpdateApp unreachable;
    unreachable.show();
    QCoreApplication::processEvents(); // the box comes once the window is on screen
    EXPECT_EQ(unreachable.lblHeader->text(), CheckFailedText);
    EXPECT_FALSE(unreachable.btnUpdate->isEnabled());
    ASSERT_EQ(fixture.env.dialogs().texts().size(), 1);
    EXPECT_TRUE(fixture.env.dialogs().texts().front().startsWith(
        NoConnectionText + QLatin1Char('\n') + ConnectionAdviceText + QStringLiteral("\nПричина: ")))
        << fixture.env.dialogs().texts().front().toStdString();
}

TEST_F(DealerUpdate, AnUpdateAppliesEveryWaitingPackageInVersionOrderAndStartsTheUpdater) {
    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {999, QStringLiteral("zz")});
    // Listed newest first; applied oldest first, so the newer program file is the one staged.
    publish(QStringLiteral("1.0.0.9"), "UPDATE units SET unitName = 'nine' WHERE unitId = 999;");
    publish(QStringLiteral("1.0.0.3"), "CREATE TABLE rollSecublock (rsbId INTEGER);\nUPDATE units SET "
                                       "unitName = 'three' WHERE unitId = 999;\n"
                                       "DELETE FROM units WHERE unitId = 999");
    // Leftovers of two kinds: a stale file in the folder of the running version and a folder of an
    // older version. Both have to be gone afterwards, because the new rollback point replaces the
    // whole backup folder and not single files in it.
    writeFile(point() + QStringLiteral("stale"), "an older rollback point");
    writeFile(backupFolder() + QStringLiteral("0.1.0.0/orvenix"), "older");

    TfrmUpdateApp window;
    QStringList gaugeTexts;
    // valueChanged is sent only when the number really changes, so the list holds the texts at
    // those moments and not one for each block received.
    QObject::connect(window.processGauge, &QProgressBar::valueChanged, &window,
                     [&] { gaugeTexts << window.processGauge->text(); });
    window.show();
    window.btnUpdate->click();

    EXPECT_TRUE(fixture.env.dialogs().messages().isEmpty())
        << fixture.env.dialogs().texts().join(u'|').toStdString();
    // The download showed what it had received of how many bytes (the gauge's value moves for the
    // first package only; the second ends where the first did).
    QStringList whole;
    // One call of arg replaces both places, since they carry the same number: for a package of
    // 2000 bytes the text reads "2000 з 2000 байт", which is the state at the end of its download.
    for (const char* version : {"1.0.0.3", "1.0.0.9"})
        whole << QStringLiteral("%1 з %1 байт")
                     .arg(fixture.server
                              .fileContent(updateFolder() + packageFileName(QString::fromLatin1(version)))
                              .size());
    EXPECT_TRUE(gaugeTexts.contains(whole[0]) || gaugeTexts.contains(whole[1]))
        << gaugeTexts.join(u'|').toStdString();
    EXPECT_EQ(started, QStringList{win::appDir() + QStringLiteral("/updater update")});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(window.lblHeader->text(), QStringLiteral("Виконується перезавантаження програми!"));
    EXPECT_EQ(contentOf(lastAppFolder() + QStringLiteral("orvenix")), "program 1.0.0.9");
    EXPECT_FALSE(QFileInfo::exists(restoreFolder()));
    // The scripts ran in order, the last statement without its ";" did not.
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT unitName FROM units WHERE unitId = 999"));
    q.Open();
    // "nine" proves two things: in the opposite order "three" would be left, and had the
    // unfinished DELETE run there would be no row at all.
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("nine"));
    EXPECT_EQ(
        countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp' AND updDtl = 1 "
                               "AND updCode IN ('orvenix_1.0.0.3.upd', 'orvenix_1.0.0.9.upd')")),
        2);
    // The rollback point: only this version's, the program and a whole copy of the database.
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{GetAppVersion()});
    EXPECT_EQ(contentOf(point() + QStringLiteral("orvenix")), "the running program");
    const QString copy = point() + QFileInfo(fixture.data.database().path()).fileName();
    EXPECT_GT(QFileInfo(copy).size(), 0);
    EXPECT_TRUE(dm->db.Connected());

    // The updater put 1.0.0.9 in place, which runs now.
    win::setAppVersionOverride(QStringLiteral("1.0.0.9"));
    TfrmUpdateApp again;
    EXPECT_FALSE(again.appNeedToUpdate()) << "both packages are recorded";
}

// A path typed into the login window without its folders opens the file in the program's working
// folder through the embedded engine, as the order storage knows: the update copies that file as
// its rollback point, as for any other file, instead of asking a server for a backup.
TEST_F(DealerUpdate, AnUpdateOfAFileOpenedByItsNameAloneCopiesTheFileIntoTheRollbackPoint) {
    const QFileInfo database(fixture.data.database().path());
    const QString workingFolder = QDir::currentPath();
    // A bare file name is resolved against the working folder, which is why that folder moves to
    // where the database lies before the connection is opened by name.
    ASSERT_TRUE(QDir::setCurrent(database.absolutePath()));
    dm->db.Close();
    dm->db.DatabaseName = database.fileName();
    dm->db.Open();
    publish(QStringLiteral("1.0.0.9"), "UPDATE units SET unitName = unitName;");
    TfrmUpdateApp window;
    window.show();
    window.btnUpdate->click();
    // The working folder belongs to the whole process, so it is put back before the checks and
    // later tests do not start in this test's folder.
    QDir::setCurrent(workingFolder);

    EXPECT_TRUE(fixture.env.dialogs().messages().isEmpty())
        << fixture.env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(ended, 1);
    // The copy has the bare name in the point's folder. That it exists with some content shows
    // that the file was found through the working folder.
    EXPECT_GT(QFileInfo(point() + database.fileName()).size(), 0);
}

TEST_F(DealerUpdate, AScriptCreatesOnlyTheIndexesTheDatabaseLacks) {
    // The newest package's script runs on a database of any older version, which may have some of
    // the indexes already (the demo database has every one of the schema).
    publish(QStringLiteral("1.0.0.9"), "CREATE INDEX idx_kits_code ON kits (kCode);\n"
                                       "CREATE INDEX idx_units_name ON units (unitName);");
    TfrmUpdateApp window;
    window.show();
    window.btnUpdate->click();

    EXPECT_TRUE(fixture.env.dialogs().messages().isEmpty())
        << fixture.env.dialogs().texts().join(u'|').toStdString();
    // kits already has its index, and creating a name that exists is an error in the engine. The
    // update ending without a message therefore shows that this statement was left out and the one
    // for units still ran.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME IN "
                                     "('IDX_KITS_CODE', 'IDX_UNITS_NAME')")),
              2);
}

TEST_F(DealerUpdate, AScriptAddsOnlyTheColumnsTheDatabaseLacks) {
    // The columns an order row keeps are there on a database of this version, not yet the third.
    publish(QStringLiteral("1.0.0.9"), "ALTER TABLE orderDetail ADD odItemMarginPrice DOUBLE PRECISION;\n"
                                       "ALTER TABLE orderDetail ADD odItemFullCost DOUBLE PRECISION;\n"
                                       "ALTER TABLE units ADD unitNote VARCHAR(20);");
    TfrmUpdateApp window;
    window.show();
    window.btnUpdate->click();

    EXPECT_TRUE(fixture.env.dialogs().messages().isEmpty())
        << fixture.env.dialogs().texts().join(u'|').toStdString();
    // The two columns orderDetail already has are covered by the missing error message: adding an
    // existing column would fail the script. The query below looks for the third, which had to be
    // added.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(
        countOf(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'UNITS'"
                               " AND RDB$FIELD_NAME = 'UNITNOTE'")),
        1);
}

TEST_F(DealerUpdate, ATamperedOrRenamedPackageIsRefusedAndNothingChanges) {
    writeFile(point() + QStringLiteral("orvenix"), "the rollback point of the last update");
    publish(QStringLiteral("1.0.0.5"), "DELETE FROM units;");
    QByteArray tampered = fixture.server.fileContent(updateFolder() + QStringLiteral("orvenix_1.0.0.5.upd"));
    // Both texts are 15 characters long, so the sizes and offsets inside the archive stay valid.
    // The package still opens as an archive, and what no longer fits is the signed content.
    tampered.replace("program 1.0.0.5", "program 6.6.6.6");
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"tampered",
         [&] { fixture.server.putFile(updateFolder() + QStringLiteral("orvenix_1.0.0.5.upd"), tampered); }},
        {"renamed",
         [&] {
             fixture.server.putFile(updateFolder() + QStringLiteral("orvenix_1.0.0.5.upd"), QByteArray());
             QFile::remove(fixture.server.localPath(updateFolder() + QStringLiteral("orvenix_1.0.0.5.upd")));
             publish(QStringLiteral("1.0.0.5"), "DELETE FROM units;", QStringLiteral("orvenix_1.0.0.6.upd"));
         }},
    };
    const qint64 units = countOf(QStringLiteral("SELECT COUNT(*) FROM units"));
    for (const auto& c : cases) {
        c.arrange();
        // The recorder keeps the messages of the earlier case, so the new one is found by
        // comparing with the number before.
        const qsizetype shown = fixture.env.dialogs().messages().size();
        TfrmUpdateApp window;
        window.show();
        window.btnUpdate->click();
        ASSERT_EQ(fixture.env.dialogs().messages().size(), shown + 1) << c.what;
        EXPECT_TRUE(fixture.env.dialogs().texts().back().startsWith(UpdateFailedText)) << c.what;
        EXPECT_TRUE(started.isEmpty()) << c.what;
        EXPECT_EQ(ended, 0) << c.what;
        EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM units")), units) << c.what;
        EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp'")), 0)
            << c.what;
        // A package is checked before the rollback point is renewed. If a refused package cost the
        // old point, the user would lose the way back without having received an update.
        EXPECT_EQ(contentOf(point() + QStringLiteral("orvenix")), "the rollback point of the last update")
            << c.what;
        EXPECT_FALSE(QFileInfo::exists(lastAppFolder())) << c.what;
        EXPECT_FALSE(QFileInfo::exists(restoreFolder())) << c.what;
    }
}

TEST_F(DealerUpdate, NoWaitingPackageAtTheRunKeepsEverything) {
    writeFile(point() + QStringLiteral("orvenix"), "kept");
    TfrmUpdateApp window;
    // The handler is called without showing the window first, so the check that finds nothing is
    // the one made by the update itself. It must stop before the backup folder is touched.
    window.btnUpdateClick();
    EXPECT_EQ(window.lblHeader->text(), QStringLiteral("Програма оновлена до останньої версії"));
    EXPECT_FALSE(window.btnUpdate->isEnabled());
    EXPECT_EQ(contentOf(point() + QStringLiteral("orvenix")), "kept");
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(DealerUpdate, RollbackNamesTheRollbackPointAndStartsTheUpdaterOnYes) {
    writeFile(point() + QStringLiteral("orvenix"), "previous");
    // Read before the window opens, because the question names this time as the state of the
    // database: the user decides by it how much work would be lost.
    const QString time = win::formatDateTime(QFileInfo(point()).lastModified());
    TfrmRollback window;
    window.show();
    // One question, with OK: the window itself only says what the rollback does.
    EXPECT_FALSE(window.lblHeader->text().contains(QLatin1Char('?')))
        << window.lblHeader->text().toStdString();
    // Answers are queued before the click, since the question is asked and answered inside the
    // call to click. With No the window closes and no updater starts.
    fixture.env.dialogs().answer(win::mbNo);
    window.btnOk->click();
    ASSERT_EQ(fixture.env.dialogs().messages().size(), 1);
    const win::MessageRequest question = fixture.env.dialogs().messages().front();
    EXPECT_EQ(question.title, QStringLiteral("Вихід"));
    EXPECT_EQ(
        question.text,
        QStringLiteral("Відкотитися до версії %1 (база даних станом на: %2)?\nБазу даних буде повернено до "
                       "того часу: усе, що збережено або отримано синхронізацією після нього (замовлення, "
                       "клієнти, знижки, повідомлення, курси валют), буде втрачено.")
            .arg(GetAppVersion(), time));
    EXPECT_EQ(question.buttons, win::mbYes | win::mbNo);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(window.isVisible());

    fixture.env.dialogs().answer(win::mbYes);
    // The window was closed by the first answer, but clicking a hidden button that is enabled
    // still runs its handler, so the same window can be used for the Yes.
    window.btnOk->click();
    EXPECT_EQ(started, QStringList{win::appDir() + QStringLiteral("/updater rollback ") + GetAppVersion()});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(window.lblHeader->text(), QStringLiteral("Виконується перезавантаження програми!"));

    // With no rollback point the window says so and starts nothing.
    win::deleteTree(backupFolder());
    window.btnOk->click();
    EXPECT_EQ(fixture.env.dialogs().texts().back(), NoRollbackPointText);
    // Still the one start from the Yes above: the third click added nothing to it.
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(dm->db.Connected());
}

TEST_F(DealerUpdate, ARollbackPointThatCannotBeMadeKeepsTheOldOneAndAppliesNothing) {
    writeFile(point() + QStringLiteral("orvenix"), "the rollback point of the last update");
    publish(QStringLiteral("1.0.0.5"), "DELETE FROM units;");
    const qint64 units = countOf(QStringLiteral("SELECT COUNT(*) FROM units"));
    // As the program names a database on a server that does not answer: its backup fails.
    const QString embedded = dm->db.DatabaseName;
    // Only the name is changed; the open connection goes on with the embedded file. The backup
    // goes by the name, tries port 1 of the loopback address and fails, which is the failure this
    // test needs.
    dm->db.DatabaseName = QStringLiteral("127.0.0.1/1:") + embedded;
    TfrmUpdateApp window;
    window.btnUpdateClick();
    // The real name is put back before the checks, so anything that connects by name afterwards
    // finds the embedded file again.
    dm->db.DatabaseName = embedded;

    ASSERT_EQ(fixture.env.dialogs().texts().size(), 1);
    EXPECT_TRUE(fixture.env.dialogs().texts().front().startsWith(UpdateFailedText + QLatin1Char('\n')))
        << "with the reason";
    EXPECT_EQ(contentOf(point() + QStringLiteral("orvenix")), "the rollback point of the last update");
    EXPECT_FALSE(QFileInfo::exists(lastAppFolder()));
    // Looks beside the backup folder for other entries whose names begin with Backup, as a
    // half-made point would leave. cleanPath removes the slash at the end first; with it, path()
    // would return the backup folder itself instead of its parent.
    EXPECT_EQ(QDir(QFileInfo(QDir::cleanPath(backupFolder())).path())
                  .entryList({QStringLiteral("Backup*")}, QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("Backup")}))
        << "nothing of the unfinished point is left";
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM units")), units);
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(DealerUpdate, RollbackOfADatabaseOnAServerNeedsTheServersBackup) {
    // The point has a program but no entry that names a backup made by the server. A file copy
    // cannot bring back a database that lives on a server, so the rollback is refused with its own
    // text.
    writeFile(point() + QStringLiteral("orvenix"), "previous");
    const QString embedded = dm->db.DatabaseName;
    dm->db.DatabaseName = QStringLiteral("127.0.0.1/1:") + embedded;
    TfrmRollback window;
    fixture.env.dialogs().answer(win::mbYes);
    window.btnOkClick();
    EXPECT_EQ(fixture.env.dialogs().texts().back(), ServerDatabaseRestoreText);

    // A point of another database is refused before anything is closed.
    writeFile(point() + ServerBackupEntry,
              "127.0.0.1:/elsewhere/other.fdb\n/elsewhere/other.fdb.rollback.fbk\n");
    fixture.env.dialogs().answer(win::mbYes);
    // The entry holds two lines, the database and its backup file. The database named there is
    // other.fdb and not the one in use, and restoring it would put foreign data in place, so the
    // reason is added to the failure text.
    window.btnOkClick();
    EXPECT_EQ(fixture.env.dialogs().texts().back(),
              RollbackFailedText + QLatin1Char('\n') + OtherDatabaseRestoreText);
    EXPECT_TRUE(dm->db.Connected());
    dm->db.DatabaseName = embedded;
    EXPECT_TRUE(started.isEmpty());
    EXPECT_EQ(ended, 0);
}

namespace {

qint64 tablesNamed(const QString& name) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    // The system tables keep names in blank-padded CHAR columns; TRIM leaves the bare name to
    // compare with the parameter. Names created without quotes are stored in upper case and have
    // to be passed that way.
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = :name"));
    q.ParamByName(QStringLiteral("name")).AsString(name);
    q.Open();
    return q.Fields(0).AsInteger();
}

QString unitName(int id) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT unitName FROM units WHERE unitId = :id"));
    q.ParamByName(QStringLiteral("id")).AsInteger(id);
    q.Open();
    // A missing row gets a text of its own, so a failed comparison tells a deleted unit from one
    // with an empty name.
    return q.Eof() ? QStringLiteral("<none>") : q.Fields(0).AsString();
}

qint64 installedCount() {
    return countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp'"));
}

} // namespace

TEST_F(DealerUpdate, EveryWaitingPackageRunsItsOwnScriptOnce) {
    publish(QStringLiteral("1.0.0.10"),
            "CREATE TABLE rollTen (b INTEGER);\nINSERT INTO rollNine VALUES (10);");
    publish(QStringLiteral("1.0.0.9"), "CREATE TABLE rollNine (a INTEGER);");
    TfrmUpdateApp window;
    window.btnUpdateClick();

    EXPECT_TRUE(fixture.env.dialogs().messages().isEmpty())
        << fixture.env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(tablesNamed(QStringLiteral("ROLLNINE")), 1);
    EXPECT_EQ(tablesNamed(QStringLiteral("ROLLTEN")), 1);
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM rollNine")), 1) << "1.0.0.9's script ran first";
    EXPECT_EQ(installedCount(), 2);
    EXPECT_EQ(contentOf(lastAppFolder() + QStringLiteral("orvenix")), "program 1.0.0.10");
    EXPECT_EQ(started.size(), 1);
}

TEST_F(DealerUpdate, AFailureAfterTheScriptsRanPutsTheRollbackPointBack) {
    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {999, QStringLiteral("dealer's own")});
    // The dump names a column its table (which the script makes) lacks: refused at the load, after
    // both scripts changed the database.
    publish(QStringLiteral("1.0.0.4"), "UPDATE units SET unitName = 'four' WHERE unitId = 999;");
    publish(QStringLiteral("1.0.0.5"), "CREATE TABLE rollNew (a INTEGER);", QString(),
            {{QStringLiteral("ROLLNEW"), "A;8-0:B;8-0:#1;2;#"}});
    TfrmUpdateApp window;
    window.btnUpdateClick();

    ASSERT_EQ(fixture.env.dialogs().texts().size(), 1);
    const QString shown = fixture.env.dialogs().texts().front();
    EXPECT_TRUE(shown.startsWith(UpdateFailedText + QLatin1Char('\n'))) << shown.toStdString();
    // The message has to name the table and the column, so that whoever built the package can find
    // the faulty dump.
    EXPECT_TRUE(shown.contains(QStringLiteral("ROLLNEW")) && shown.contains(QStringLiteral("B")))
        << shown.toStdString();
    EXPECT_TRUE(dm->db.Connected());
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
    EXPECT_EQ(tablesNamed(QStringLiteral("ROLLNEW")), 0);
    EXPECT_EQ(installedCount(), 0);
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(lastAppFolder()));
    EXPECT_TRUE(TfrmUpdateApp().appNeedToUpdate()) << "offered again";
    EXPECT_EQ(win::readUpdateOutcome(GetLocalAppDataDir()).state, win::UpdateOutcome::State::None)
        << "nothing for the next start to undo";

    // A dump of a table outside the package is refused before anything changes.
    const qsizetype before = fixture.env.dialogs().texts().size();
    QFile::remove(fixture.server.localPath(updateFolder() + packageFileName(QStringLiteral("1.0.0.5"))));
    publish(QStringLiteral("1.0.0.6"), {}, QString(), {{QStringLiteral("ORDERS"), "ORDID;8-0:#1;#"}});
    // Removing the backup folder makes its absence at the end meaningful: had the update come as
    // far as making a rollback point, the folder would exist again.
    win::deleteTree(backupFolder());
    TfrmUpdateApp second;
    second.btnUpdateClick();
    ASSERT_EQ(fixture.env.dialogs().texts().size(), before + 1);
    EXPECT_TRUE(fixture.env.dialogs().texts().back().contains(QStringLiteral("ORDERS")));
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
    EXPECT_FALSE(QFileInfo::exists(backupFolder())) << "no rollback point was needed";
}

namespace {

// Hands the server the name of the package whose download it breaks off. The options are needed
// while the base class is being constructed, so a test body would be too late to set them, and
// this takes a class of its own.
class DealerUpdateCutShort : public DealerUpdate {
protected:
    DealerUpdateCutShort()
        : DealerUpdate(FtpTestServer::Options{true, {QStringLiteral("orvenix_1.0.0.5.upd")}}) {}
};

} // namespace

TEST_F(DealerUpdateCutShort, ADownloadCutShortIsReportedAsAFailure) {
    publish(QStringLiteral("1.0.0.5"), "DELETE FROM units;");
    const qint64 units = countOf(QStringLiteral("SELECT COUNT(*) FROM units"));
    TfrmUpdateApp window;
    window.btnUpdateClick();
    // The server sends half of it: what failed, what to do and why.
    const qint64 listed =
        fixture.server.fileContent(updateFolder() + QStringLiteral("orvenix_1.0.0.5.upd")).size();
    // The expected text is built from the same pieces the program uses, with the bytes received
    // and the bytes listed: a package of 3000 bytes would be reported as 1500 of 3000.
    const QString expected =
        UpdateFailedText + QLatin1Char('\n') +
        transferFailureText(PackageDownloadFailedText,
                            cutDownloadReason(QStringLiteral("orvenix_1.0.0.5.upd"), listed / 2, listed));
    EXPECT_EQ(fixture.env.dialogs().texts(), QStringList{expected});
    // An update that failed must not end with the words for a program that is up to date.
    EXPECT_NE(window.lblHeader->text(), QStringLiteral("Програма оновлена до останньої версії"));
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM units")), units);
    EXPECT_EQ(installedCount(), 0);
    EXPECT_TRUE(started.isEmpty());

    // Tried again with the server out of reach: the bar shows nothing of the download before.
    const QString cut = window.processGauge->text();
    // Makes sure the bar does show a byte count from the broken download. Without that, the check
    // after the second try would pass even if the bar had not been reset.
    EXPECT_TRUE(cut.endsWith(QStringLiteral(" байт"))) << cut.toStdString();
    fixture.setOption(QStringLiteral("FTP server"), QStringLiteral("127.0.0.1:1"));
    window.btnUpdateClick();
    EXPECT_EQ(fixture.env.dialogs().texts().size(), 2);
    // The second try fails before a byte arrives, so a count still on show could only be the old
    // one.
    EXPECT_FALSE(window.processGauge->text().endsWith(QStringLiteral(" байт")))
        << window.processGauge->text().toStdString();
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(DealerUpdate, AnUpdateTheUpdaterCouldNotInstallIsUndoneAtTheNextStart) {
    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {999, QStringLiteral("dealer's own")});
    publish(QStringLiteral("1.0.0.5"), "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    // Each case plays what is left behind when the updater ends or dies: a record, a program file,
    // or nothing. The flag says whether the next start has to put the database back.
    const struct {
        const char* what;
        std::function<void()> updaterEnd; // what the updater left
        bool undone;
    } cases[] = {
        {"the updater could not replace the program",
         [] {
             win::writeUpdateOutcome(GetLocalAppDataDir(), win::UpdateOutcome::State::Failed,
                                     QStringLiteral("cannot replace orvenix"));
         },
         true},
        {"the updater never ended its work", [] {}, true},
        {"the program was killed while it changed the database",
         [] { win::writeUpdateOutcome(GetLocalAppDataDir(), win::UpdateOutcome::State::Applying); }, true},
        {"the updater was killed after the new program was in place",
         [] {
             // The staged program is now in the program's folder as well. This is how the next
             // start can see that the update did succeed although its record was not finished, so
             // the database has to stay updated.
             QFile::copy(lastAppFolder() + QStringLiteral("orvenix"),
                         win::appDir() + QStringLiteral("/orvenix"));
         },
         false},
    };
    // While the scripts change the database, a kill would leave the record that undoes them.
    std::optional<win::UpdateOutcome::State> duringScript;
    // The observer sees the script's own UPDATE and reads the record at that moment. The record
    // must be on disk before the first change, or a program killed right then would leave no trace
    // of the half-done work.
    dm->db.statementObserver = [&](const QString& text, const std::vector<QVariant>&) {
        if (text.contains(QStringLiteral("'five'")))
            duringScript = win::readUpdateOutcome(GetLocalAppDataDir()).state;
    };
    for (const auto& c : cases) {
        // Resets what an earlier case may have left: the installed program, the rows that record
        // the package, and the unit's name. With its row gone from updates, the package waits
        // again.
        QFile::remove(win::appDir() + QStringLiteral("/orvenix"));
        execWithValues(dm->q2, QStringLiteral("DELETE FROM updates"), {});
        execWithValues(dm->q2, QStringLiteral("UPDATE units SET unitName = :p0 WHERE unitId = 999"),
                       {QStringLiteral("dealer's own")});
        dm->IBTransaction.Commit();
        TfrmUpdateApp window;
        window.btnUpdateClick();
        ASSERT_EQ(started.size(), 1) << c.what;
        started.clear();
        // The optional is empty until the observer has run, and an empty one differs from the
        // state expected here. So this also fails if the statement was not seen.
        EXPECT_EQ(duringScript, win::UpdateOutcome::State::Applying) << c.what;
        duringScript.reset();
        // The update itself must have worked; otherwise the value found after the undo would prove
        // nothing.
        ASSERT_EQ(unitName(999), QStringLiteral("five")) << c.what;
        c.updaterEnd();

        // Plays the next start of the program. The returned message is what the user would be
        // told, and endProgram says whether the start must stop there.
        const Settlement settled = settlePreviousUpdate();
        EXPECT_FALSE(settled.endProgram) << c.what;
        if (c.undone) {
            const QString shown = settled.message;
            EXPECT_TRUE(shown.startsWith(UpdateFailedText + QLatin1Char('\n'))) << c.what;
            EXPECT_TRUE(shown.endsWith(DatabaseRestoredText)) << c.what;
            EXPECT_EQ(unitName(999), QStringLiteral("dealer's own")) << c.what;
            EXPECT_EQ(installedCount(), 0) << c.what;
            // The undo also takes back the row in updates, since that row is in the restored
            // database. That is why the package is offered a second time.
            EXPECT_TRUE(TfrmUpdateApp().appNeedToUpdate()) << c.what << ": offered again";
        } else {
            EXPECT_TRUE(settled.message.isEmpty()) << c.what;
            EXPECT_EQ(unitName(999), QStringLiteral("five")) << c.what;
            EXPECT_EQ(installedCount(), 1) << c.what;
        }
        // The staged files are removed in both outcomes. Left there, they could be taken for an
        // update that still waits for the updater.
        EXPECT_FALSE(QFileInfo::exists(lastAppFolder())) << c.what;
        // Said once.
        EXPECT_TRUE(settlePreviousUpdate().message.isEmpty()) << c.what;
    }
    // The observer writes to a local variable of this test, so it is taken off before that
    // variable goes out of scope.
    dm->db.statementObserver = nullptr;
}

TEST_F(DealerUpdate, AProgramOlderThanItsDatabaseGetsThePackagesProgramAloneAndAFailureLeavesTheDatabase) {
    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {999, QStringLiteral("at an older update")});
    dm->IBTransaction.Commit();
    // A rollback point of an older update of this computer's, which nothing here may put back.
    dm->db.Close();
    const QString database = fixture.data.database().path();
    // The copy is taken while the database is closed, so the file is complete. It holds the older
    // unit name, and if this point were put back by mistake, that name would show it.
    writeFile(point() + QFileInfo(database).fileName(), contentOf(database));
    writeFile(point() + QStringLiteral("orvenix"), "the program of that update");
    dm->db.Open();
    execWithValues(dm->q2, QStringLiteral("UPDATE units SET unitName = :p0 WHERE unitId = 999"),
                   {QStringLiteral("dealer's own")});
    // Another computer's update has installed 1.0.0.5: its script and tables are in the database.
    publish(QStringLiteral("1.0.0.5"), "UPDATE units SET unitName = unitName || '+' WHERE unitId = 999;", {},
            {{QStringLiteral("UNITS"), "UNITID;8-0:UNITNAME;37-0:#1;pcs;#"}});
    // Only the record is written, without running the package. To the program, this looks like a
    // database that was updated from another computer while its own program file is still old.
    recordInstalledPackage(packageFileName(QStringLiteral("1.0.0.5")));
    dm->IBTransaction.Commit();

    TfrmUpdateApp window;
    window.show();
    EXPECT_EQ(window.lblHeader->text(), QStringLiteral("Доступне оновлення до версії 1.0.0.5"));
    ASSERT_TRUE(window.btnUpdate->isEnabled());
    window.btnUpdate->click();
    EXPECT_TRUE(fixture.env.dialogs().messages().isEmpty())
        << fixture.env.dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(started, QStringList{win::appDir() + QStringLiteral("/updater update")});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(contentOf(lastAppFolder() + QStringLiteral("orvenix")), "program 1.0.0.5");
    // Neither the script nor the tables a second time, and no new rollback point.
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
    EXPECT_EQ(countOf(QStringLiteral("SELECT COUNT(*) FROM updates WHERE updType = 'updateApp'")), 1);
    // The point still belongs to the earlier update. Making a new one here would pair the old
    // program with a database that is already at the newer version.
    EXPECT_EQ(contentOf(point() + QStringLiteral("orvenix")), "the program of that update");
    EXPECT_FALSE(QFileInfo::exists(restoreFolder()));

    // The updater could not put it in place: the next start says so, offers it again and leaves
    // the database as it is.
    ASSERT_TRUE(win::moveUpdateOutcome(GetLocalAppDataDir(), win::UpdateOutcome::State::ProgramFailed,
                                       QStringLiteral("cannot replace orvenix")));
    // ProgramFailed is a different record from Failed: the update brought no change to the
    // database, so there is none to undo, and the start reports the reason and carries on. Undoing
    // here would put back the old point and lose the dealer's own data.
    const Settlement settled = settlePreviousUpdate();
    EXPECT_EQ(settled.message, UpdateFailedText + QLatin1Char('\n') +
                                   UpdateNotInstalledText.arg(QStringLiteral("cannot replace orvenix")));
    EXPECT_FALSE(settled.endProgram);
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
    EXPECT_FALSE(QFileInfo::exists(lastAppFolder()));
    EXPECT_TRUE(TfrmUpdateApp().appNeedToUpdate()) << "offered again";
    EXPECT_TRUE(settlePreviousUpdate().message.isEmpty()) << "said once";
}

namespace {

// Slow listings keep the check and the update running long enough for a timer to press buttons in
// the middle of them. As with the other special servers, the option has to be there when the base
// class is built.
class DealerUpdateSlowServer : public DealerUpdate {
protected:
    DealerUpdateSlowServer() : DealerUpdate(FtpTestServer::Options::slowListings()) {}
};

} // namespace

TEST_F(DealerUpdateSlowServer, NoButtonStartsAnythingWhileTheWindowChecksOrUpdates) {
    publish(QStringLiteral("1.0.0.5"), "UPDATE units SET unitName = unitName WHERE unitId = 0;");
    TfrmUpdateApp window;
    // Clicked during the check that showing the window runs, and during the update's download;
    // "Відміна" asks whether to stop, and the recorder does not say yes.
    QStringList duringCheck;
    // The timer can fire only because the check handles events while it waits for the server.
    // After 400 ms the listing is still on its way, and the helper presses whatever is enabled at
    // that moment.
    QTimer::singleShot(400, &window, [&] { duringCheck = pressEveryEnabledButton(window); });
    window.show();
    // show() returns once the check is over, so the list is already filled here. The update button
    // was off during the check; pressing it then would have started a second transfer over the
    // first.
    EXPECT_EQ(duringCheck, QStringList{QStringLiteral("btnCancel")});
    EXPECT_EQ(window.lblHeader->text(), QStringLiteral("Доступне оновлення до версії 1.0.0.5"));
    ASSERT_TRUE(window.btnUpdate->isEnabled()) << "offered once the check has returned";

    QStringList duringUpdate;
    QTimer::singleShot(400, &window, [&] { duringUpdate = pressEveryEnabledButton(window); });
    window.btnUpdate->click();
    EXPECT_EQ(duringUpdate, QStringList{QStringLiteral("btnCancel")});
    // One question for each press of the cancel button, once during the check and once during the
    // update. Neither was answered with yes, so both operations went on to their end.
    EXPECT_EQ(fixture.env.dialogs().texts(), (QStringList{StopTransfersText, StopTransfersText}));
    EXPECT_EQ(started, QStringList{win::appDir() + QStringLiteral("/updater update")});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(installedCount(), 1);
}

TEST_F(DealerUpdate, ARollbackPointThatCannotBePutBackEndsTheProgramAndTheNextStartPutsItBackFirst) {
    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {999, QStringLiteral("dealer's own")});
    dm->IBTransaction.Commit();
    // The script changes the database, then the load fails on a dump of a column its table lacks.
    publish(QStringLiteral("1.0.0.5"),
            "UPDATE units SET unitName = 'five' WHERE unitId = 999;\nCREATE TABLE rollNew (a INTEGER);",
            QString(), {{QStringLiteral("ROLLNEW"), "A;8-0:B;8-0:#1;2;#"}});
    // The swap journal cannot be written: the rollback point's database cannot be swapped back.
    const QString journal = win::swapJournalFile(win::appDir());
    // A folder now stands where the journal file should be, so opening that path for writing
    // fails. Removing the folder later clears the obstacle without touching anything else.
    ASSERT_TRUE(QDir().mkpath(journal));
    const QString copy = point() + QFileInfo(fixture.data.database().path()).fileName();

    TfrmUpdateApp window;
    window.btnUpdateClick();
    ASSERT_EQ(fixture.env.dialogs().texts().size(), 1);
    const QString shown = fixture.env.dialogs().texts().front();
    EXPECT_TRUE(shown.startsWith(UpdateFailedText + QLatin1Char('\n'))) << shown.toStdString();
    // The empty argument leaves the reason out, so the search is for the fixed words alone and
    // does not depend on the system's own error text.
    EXPECT_TRUE(shown.contains(DatabaseNotRestoredText.arg(QString()))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(RestoreAtNextStartText)) << shown.toStdString();
    // This differs from a failure that could be undone: there the program goes on, here it must
    // end, because people would be entering data that the next start throws away when it puts the
    // point back.
    EXPECT_EQ(ended, 1) << "nobody works on the half-updated database";
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(unitName(999), QStringLiteral("five")) << "the database is half updated";
    // Kept for comparison, since this copy is now the one complete state of the database from
    // before the update.
    const QByteArray pointBefore = contentOf(copy);

    // A retry makes no rollback point of the half-updated database and changes nothing.
    TfrmUpdateApp retry;
    // If the retry made its own rollback point, it would copy the half-updated database over the
    // good copy. It is refused because the record of the first update is still open.
    retry.btnUpdateClick();
    EXPECT_EQ(fixture.env.dialogs().texts().back(),
              UpdateFailedText + QLatin1Char('\n') + UnsettledUpdateText);
    EXPECT_EQ(contentOf(copy), pointBefore) << "the point made before the update stays";
    EXPECT_EQ(installedCount(), 0);

    // A start while the journal still cannot be written says so and ends again.
    const Settlement again = settlePreviousUpdate();
    // The record must survive a failed attempt. The start ends the program again and leaves the
    // work to the start after it, however often that happens.
    EXPECT_TRUE(again.endProgram);
    EXPECT_TRUE(again.message.endsWith(RestoreAtNextStartText)) << again.message.toStdString();
    EXPECT_EQ(unitName(999), QStringLiteral("five"));

    // The next start puts the point back before the login completes: the database is as it was.
    ASSERT_TRUE(QDir(journal).removeRecursively());
    // The journal can be written now, so the same call succeeds and the program may go on. Name,
    // table and record are all back to the state before the update.
    const Settlement restored = settlePreviousUpdate();
    EXPECT_FALSE(restored.endProgram);
    EXPECT_TRUE(restored.message.endsWith(DatabaseRestoredText)) << restored.message.toStdString();
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
    EXPECT_EQ(tablesNamed(QStringLiteral("ROLLNEW")), 0);
    EXPECT_EQ(installedCount(), 0);
    // The record is cleared after the restore has worked; left in place, it would make the
    // following start undo a database that is in order.
    EXPECT_EQ(win::readUpdateOutcome(GetLocalAppDataDir()).state, win::UpdateOutcome::State::None);
    EXPECT_TRUE(TfrmUpdateApp().appNeedToUpdate()) << "offered again";
}

TEST_F(DealerUpdate, ARollbackCutShortEndsAStartForTheUpdaterOnceAndOnlyWhenItCanBeStarted) {
    writeFile(point() + QStringLiteral("orvenix"), "previous");
    const QString name = GetAppVersion();
    const QString updater = win::appDir() + QStringLiteral("/updater");

    // The first start hands it to the updater and ends; the updater died as well, so the second
    // says the program is not back and goes on to the login; the third has nothing to say.
    recordRollbackStarting(name);
    // The record alone drives this. The first call passes the work to the updater and marks that
    // it did so, which lets the second call recognise that the updater did not finish instead of
    // starting it again and again.
    const Settlement handedOver = finishInterruptedRollback();
    EXPECT_TRUE(handedOver.endProgram);
    EXPECT_EQ(handedOver.message, RollbackUnfinishedText);
    EXPECT_EQ(started, QStringList{updater + QStringLiteral(" rollback ") + name});
    const Settlement notBack = finishInterruptedRollback();
    // A program that ended at each start would lock the user out for good. After one attempt it
    // reports the problem and lets the login go on.
    EXPECT_FALSE(notBack.endProgram);
    EXPECT_EQ(notBack.message, RollbackFailedText + QLatin1Char('\n') + RollbackFilesNotBackText);
    EXPECT_EQ(started.size(), 1);
    EXPECT_TRUE(finishInterruptedRollback().message.isEmpty());

    // Without an updater the first start says so and goes on.
    started.clear();
    // The updater's file is missing, so there is nothing to hand the work to. Ending the program
    // would then leave the user with neither a rollback nor a running program.
    ASSERT_TRUE(QFile::remove(updater));
    recordRollbackStarting(name);
    const Settlement missing = finishInterruptedRollback();
    EXPECT_FALSE(missing.endProgram);
    EXPECT_TRUE(missing.message.contains(UpdaterNotStartedText.arg(updater) + QLatin1Char('\n') +
                                         ReasonText.arg(UpdaterMissingText)))
        << missing.message.toStdString();
    EXPECT_TRUE(started.isEmpty());
    // The record is cleared although the rollback was not finished, so the user reads the message
    // once and not at each start.
    EXPECT_EQ(win::readUpdateOutcome(GetLocalAppDataDir()).state, win::UpdateOutcome::State::None);
}

TEST_F(DealerUpdate, AnUpdaterThatDoesNotStartFailsTheUpdateWithTheDatabasePutBack) {
    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {999, QStringLiteral("dealer's own")});
    dm->IBTransaction.Commit();
    publish(QStringLiteral("1.0.0.5"), "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    // Replaces the fixture's hook with one that reports a failed start. By this time the script
    // has run and the program is staged, so both have to be taken back.
    startUpdaterHook = [](const QString&, const QStringList&) { return false; };
    TfrmUpdateApp window;
    window.show();
    ASSERT_TRUE(window.btnUpdate->isEnabled());
    window.btnUpdate->click();
    ASSERT_EQ(fixture.env.dialogs().texts().size(), 1);
    const QString shown = fixture.env.dialogs().texts().front();
    EXPECT_TRUE(shown.startsWith(UpdateFailedText + QLatin1Char('\n') +
                                 UpdaterNotStartedText.arg(win::appDir() + QStringLiteral("/updater"))))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(DatabaseRestoredText)) << shown.toStdString();
    // The end hook must not run before the updater is known to have started: with no updater,
    // nothing would bring the program up again.
    EXPECT_EQ(ended, 0) << "the program goes on";
    EXPECT_TRUE(dm->db.Connected());
    EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
    EXPECT_EQ(installedCount(), 0);
    EXPECT_EQ(win::readUpdateOutcome(GetLocalAppDataDir()).state, win::UpdateOutcome::State::None);
    EXPECT_FALSE(QFileInfo::exists(lastAppFolder()));
    EXPECT_TRUE(window.btnUpdate->isEnabled()) << "ready to try again";
}

namespace {

// A window with what the user typed, open when the update or the rollback reaches the point from
// which the program ends: how the user opened it, the answers to its closing questions with which
// it stays open (none: it never stays) and those with which it goes, and a count that is 1 once
// it has gone as answered (nullptr: nothing to count).
struct OpenWindowCase {
    const char* name;
    std::function<QWidget*()> open;
    QList<win::MsgButton> staysWith;
    QList<win::MsgButton> goesWith;
    const char* countOnceGone;
};

// GoogleTest finds this function by its name and uses it to print the parameter. Without it, a
// failure would show the raw bytes of the struct.
void PrintTo(const OpenWindowCase& c, std::ostream* os) {
    *os << c.name;
}

void answerAll(win::DialogRecorder& dialogs, const QList<win::MsgButton>& answers) {
    // The recorder hands out answers in the order they were queued, so a list must match the order
    // in which the window asks its questions.
    for (const win::MsgButton answer : answers)
        dialogs.answer(answer);
}

// The products window with the rate entry of the roller shutters open over it.
QWidget* rateEntry(const QString& typed) {
    auto* products = createProductsWindow(nullptr);
    // Closing the products window deletes it, and the rate entry is its child and goes with it.
    // The test therefore watches the entry through a pointer that notices this.
    products->setAttribute(Qt::WA_DeleteOnClose);
    products->show();
    auto* entry = new TfrmNewExchangeRate(products, 1);
    entry->edtER->setText(typed);
    entry->show();
    return entry;
}

// The windows are opened through functions because this array is built before main runs, when no
// QApplication exists and no widget may be created. Where a case has a count, its query returns 1
// once the window has done what was answered: the rate 47,5 is stored as 47.5, or, for the rate
// that cannot be stored, today has no rate at all.
const OpenWindowCase OpenWindowCases[] = {
    {"ARateTyped",
     [] { return rateEntry(QStringLiteral("47,5")); },
     {win::mbCancel},
     {win::mbYes},
     "SELECT COUNT(*) FROM exchangeRates WHERE erProduct = 1 AND erValue = 47.5"},
    // Its own refusal: no rate to store keeps it open, as an order without items does.
    {"ARateItCannotStore",
     [] { return rateEntry(QString()); },
     {win::mbYes, win::mbOK},
     {win::mbNo},
     "SELECT COUNT(*) FROM rdb$database WHERE NOT EXISTS (SELECT 1 FROM exchangeRates WHERE erDate = "
     "CURRENT_DATE)"},
    {"AClientsDiscount",
     [] {
         // The client card that owns it would free it unasked.
         auto* card = new QWidget(nullptr, Qt::Window);
         // A plain window takes the place of the owner, so the discount entry is asked by its own
         // closing question. The 5 typed here and the ids 1 and 1 are what the case's count looks
         // for.
         card->setAttribute(Qt::WA_DeleteOnClose);
         card->show();
         TfrmNewDiscount* entry = TfrmNewDiscount::CreateForClientProduct(card, 1, 1);
         entry->edtDiscount->setText(QStringLiteral("5"));
         entry->show();
         return static_cast<QWidget*>(entry);
     },
     {win::mbCancel},
     {win::mbYes},
     "SELECT COUNT(*) FROM clientsDiscounts WHERE cdCid = 1 AND cdPrId = 1 AND cdDiscount = 5"},
    // A dealer's message card only shows the message: closing marks it read.
    {"AMessageCard",
     [] {
         // Message 77 starts with msgState 0. The case's count looks for state 1, so it shows that
         // the card was closed in the regular way and not merely destroyed.
         execWithValues(
             dm->q2,
             QStringLiteral("INSERT INTO messages (msgID, msgDate, msgTitle, msgDetail, msgState, "
                            "msgNeedToSend, msgRecipient) VALUES (77, :p0, 'Нове', 'Текст', 0, 0, 0)"),
             {QDate::currentDate()});
         TfrmNewMessage* card = TfrmNewMessage::CreateWithMode(nullptr, 77, QStringLiteral("view"));
         card->show();
         return static_cast<QWidget*>(card);
     },
     {},
     {},
     "SELECT COUNT(*) FROM messages WHERE msgID = 77 AND msgState = 1"},
    // Left open, it would start a synchronisation in the middle of the database's update.
    {"ASynchronisationWindow",
     [] {
         // Created without a parent and without deletion on close, so the test has to delete it at
         // the end. It asks nothing, hence the empty answer lists.
         auto* sync = new TfrmClientSync;
         sync->show();
         return static_cast<QWidget*>(sync);
     },
     {},
     {},
     nullptr},
};

class UpdateOverAnOpenWindow : public DealerUpdate, public ::testing::WithParamInterface<OpenWindowCase> {};

} // namespace

// The same open window meets three attempts in turn. With the answers that keep it open, first a
// rollback and then an update must give way and leave everything as it was; with the answers that
// let it go, the update runs to its end. Cases without staying answers go straight to the last
// step.
TEST_P(UpdateOverAnOpenWindow, IsAskedFirstAndOneThatStaysOpenKeepsTheUpdateAndTheRollbackOff) {
    const OpenWindowCase& c = GetParam();
    win::DialogRecorder& dialogs = fixture.env.dialogs();
    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {999, QStringLiteral("dealer's own")});
    publish(QStringLiteral("1.0.0.5"), "UPDATE units SET unitName = 'five' WHERE unitId = 999;");
    writeFile(point() + QStringLiteral("orvenix"), "the rollback point of the last update");
    TfrmUpdateApp update;
    update.show();
    ASSERT_TRUE(update.btnUpdate->isEnabled());
    // The QPointer turns null when the window deletes itself, so later lines can ask whether it
    // still exists. A plain pointer would be left dangling.
    const QPointer<QWidget> window = c.open();
    const QString title = window->windowTitle();

    if (!c.staysWith.isEmpty()) {
        // Yes to the rollback's question; the window's own question then keeps it open.
        TfrmRollback rollback;
        rollback.show();
        dialogs.answer(win::mbYes);
        // Queued after the Yes, because the rollback's own question comes first and the open
        // window asks its questions afterwards.
        answerAll(dialogs, c.staysWith);
        rollback.btnOk->click();
        EXPECT_TRUE(started.isEmpty());
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        // The header names the window that stayed open by its title, so the user knows which one
        // to finish before trying again.
        EXPECT_EQ(rollback.lblHeader->text(), RollbackLeftOutText.arg(title));
        EXPECT_TRUE(dm->db.Connected());

        // The update, downloaded and checked, asks the window again, and is not installed.
        const qsizetype asked = dialogs.messages().size();
        answerAll(dialogs, c.staysWith);
        update.btnUpdate->click();
        // The number of new messages equals the number of answers queued, so the update put no
        // question or error box of its own on top. It reports through its header instead.
        EXPECT_EQ(dialogs.messages().size(), asked + c.staysWith.size()) << "only the window asked";
        EXPECT_TRUE(started.isEmpty());
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(update.lblHeader->text(), UpdateLeftOutText.arg(title));
        EXPECT_TRUE(update.btnUpdate->isEnabled()) << "it can be tried again";
        EXPECT_EQ(unitName(999), QStringLiteral("dealer's own"));
        EXPECT_EQ(installedCount(), 0);
        // The windows are asked before the rollback point is renewed. An update that is called off
        // at this stage must not cost the user the older point.
        EXPECT_EQ(contentOf(point() + QStringLiteral("orvenix")), "the rollback point of the last update");
        EXPECT_FALSE(QFileInfo::exists(lastAppFolder()));
    }

    // Answered so that it goes: the update is installed, and the window went as answered.
    answerAll(dialogs, c.goesWith);
    update.btnUpdate->click();
    EXPECT_EQ(started, QStringList{win::appDir() + QStringLiteral("/updater update")})
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // Both outcomes are right: a window that deletes itself on closing leaves a null pointer, and
    // the others are merely hidden.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_EQ(unitName(999), QStringLiteral("five"));
    if (c.countOnceGone != nullptr) {
        EXPECT_EQ(countOf(QString::fromLatin1(c.countOnceGone)), 1);
    }
    // Widgets that delete themselves on closing do so through a posted event, and no event loop
    // runs here to deliver it. After this call the pointer is null for those, and deleting null
    // does nothing; a window that was just hidden is deleted by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete window.data();
}

INSTANTIATE_TEST_SUITE_P(Windows, UpdateOverAnOpenWindow, ::testing::ValuesIn(OpenWindowCases),
                         [](const ::testing::TestParamInfo<OpenWindowCase>& window) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // letters, digits and underscores. That is why the case names are
                             // written without spaces.
                             return std::string(window.param.name);
                         });

TEST_F(DealerUpdate, TheUpdaterAPackageShipsIsInPlaceWhenItIsStarted) {
    shipUpdater = true;
    publish(QStringLiteral("1.0.0.5"), "UPDATE units SET unitName = unitName WHERE unitId = 0;");
    QByteArray startedUpdater;
    startUpdaterHook = [&](const QString& program, const QStringList& arguments) {
        started.append(program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
        // The file is read at the moment of the start, since that is when it matters: reading it
        // after the update could not tell whether the new updater was in place before or after the
        // call.
        startedUpdater = contentOf(program);
        EXPECT_TRUE(QFileInfo(program).isExecutable());
        return true;
    };
    // The update of the database, then (the database at 1.0.0.5, this program older) the program alone.
    for (const char* update : {"the database's", "the program alone"}) {
        ASSERT_TRUE(placeStandInUpdater());
        started.clear();
        TfrmUpdateApp window;
        window.show();
        ASSERT_TRUE(window.btnUpdate->isEnabled()) << update;
        window.btnUpdate->click();
        EXPECT_EQ(started, QStringList{win::appDir() + QStringLiteral("/updater update")})
            << update << ": " << fixture.env.dialogs().texts().join(u'|').toStdString();
        EXPECT_EQ(startedUpdater, "updater 1.0.0.5") << update;
        EXPECT_EQ(contentOf(lastAppFolder() + QStringLiteral("orvenix")), "program 1.0.0.5") << update;
        // The shipped updater goes into the program's folder and is not staged beside the program,
        // because an updater that is already running should not have to replace itself.
        EXPECT_FALSE(QFileInfo::exists(lastAppFolder() + QStringLiteral("updater"))) << update;
        // What the updater does with the program.
        win::deleteTree(lastAppFolder());
        win::clearUpdateOutcome(GetLocalAppDataDir());
    }
}
