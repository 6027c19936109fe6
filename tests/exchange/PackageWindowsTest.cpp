/*
 * Runs the backup, publishing and update windows against a test FTP server and a test database. A
 * test puts files into the server's update folder, queues the answers to expected questions, calls
 * a button handler, and then compares the server's files, the journal, the window's log and the
 * tables. Packages are signed and verified with one key pair made by the fixture. The tests that
 * interrupt a transfer slow the server down and set a timer before the click, because the click
 * does not return until the transfer has ended.
 */
#include "exchange/window/PackageWindows.h"
#include "exchange/ExchangeSession.h"
#include "exchange/PackageBuild.h"
#include "exchange/PackageTransfer.h"
#include "exchange/TableDumps.h"
#include "exchange/UpdatePackages.h"
#include "exchange/window/BackupData.h"
#include "exchange/window/Rollback.h"
#include "exchange/window/UpdateApp.h"
#include "exchange/window/UploadAppUpdate.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "shell/ExchangeServer.h"
#include "shell/helpers.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/exchange/PackageKeys.h"
#include "tests/exchange/UpdateHooks.h"
#include "tests/support/PressButtons.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QueryValues.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace exchange;

namespace {

// Keeps the order of the package's entries and repeats a name if the package does.
QStringList entryNames(const std::vector<PackageEntry>& entries) {
    QStringList names;
    for (const PackageEntry& entry : entries)
        names.append(entry.name);
    return names;
}

// Counts rather than fetches, so a missing unit gives 0 and not an empty result. It reuses the
// shared q4, closing off whatever a test was reading there.
int unitsWithId(int id) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM units WHERE unitId = :id"));
    q.ParamByName(QStringLiteral("id")).AsInteger(id);
    q.Open();
    return int(q.Fields(0).AsInteger());
}

// A supplier's installation with its signing key, the dealers' public key, a program file and the
// prepared script, and the server's update folder.
class PackageWindows : public ::testing::Test {
protected:
    // Both halves of the pair go into the registry, so the windows sign with the key that the
    // tests verify with. The fixture is declared before keys and is therefore ready when the key
    // file's path is asked for.
    explicit PackageWindows(FtpTestServer::Options options = {}) : fixture(FixtureRole::Supplier, options) {
        keys = makeTestKeyPair(fixture.env.path(QStringLiteral("keys/supplier.pem")));
        win::writeRegistryString(PackagesKey, QStringLiteral("SigningKeyFile"), keys.privateKeyFile);
        win::writeRegistryString(PackagesKey, QStringLiteral("PublicKey"), keys.publicKeyText());
        writeFile(win::appFilePath(), "the program");
        writeFile(QDir(win::appDir()).filePath(QStringLiteral("updater")), "the updater");
        writeFile(scriptFolder() + QStringLiteral("script.dat"), "select 1 from rdb$database;");
    }
    QString packageName() const { return packageFileName(GetAppVersion()); }
    // Turns a name in the update folder into the path of the server's file on disk, so that tests
    // can open an uploaded package directly.
    QString onServer(const QString& name) const {
        return fixture.server.localPath(kindFolder(QStringLiteral("update")) + name);
    }
    QStringList serverPackages() const {
        return fixture.server.fileNames(kindFolder(QStringLiteral("update")));
    }

    ExchangeFixture fixture;
    TestKeyPair keys;
};

// The same installation, but with the server's first option switched off; an upload to it is then
// reported as not confirmed.
class UnconfirmingServer : public PackageWindows {
protected:
    UnconfirmingServer() : PackageWindows(FtpTestServer::Options{false, {}}) {}
};

} // namespace

TEST_F(PackageWindows, BackupBuildsASignedPackageUploadsItAndTestLoadsIt) {
    TfrmBackupData window;
    window.btnBackupClick();

    ASSERT_EQ(serverPackages(), QStringList{packageName()});
    // Verifying the file as it lies on the server covers both the signature and the upload. Tables
    // appear as entries named after them, and ORDERS and OPTIONS must not be among them.
    const QStringList entries = entryNames(verifyPackage(onServer(packageName()), keys.publicKey));
    for (const char* expected :
         {"orvenix", "updater", "script.dat", "CURRENCY.bcp", "RAL.bcp", "UNITS.bcp", "GDSPRINGS.bcp"})
        EXPECT_TRUE(entries.contains(QLatin1String(expected))) << expected;
    // The updater beside the program travels with it.
    const QString unpacked = fixture.env.path(QStringLiteral("unpacked/"));
    unpackVerifiedPackage(onServer(packageName()), unpacked, keys.publicKey);
    EXPECT_EQ(contentOf(unpacked + QStringLiteral("updater")), "the updater");
    EXPECT_FALSE(entries.contains(QStringLiteral("ORDERS.bcp")));
    EXPECT_FALSE(entries.contains(QStringLiteral("OPTIONS.bcp")));
    EXPECT_EQ(fixture.journalCount(2), 0) << "the backup window journals nothing";
    // The date separator is shared by the whole process, so its value has to be the usual one
    // again once the run is over.
    EXPECT_EQ(win::dateSeparator(), QLatin1Char('.'));
    // The package alone may remain in the backup folder: dumps and other work files have to be
    // cleared away.
    EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{packageName()});
    EXPECT_TRUE(window.mm->toPlainText().endsWith(QStringLiteral("Експорт закінчено!")));

    // Unit 999 is added after the package was built and so is not in it. It disappears only if the
    // restore replaces the table's rows instead of merging them.
    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {999, QStringLiteral("zz")});
    window.btnRestoreClick();
    EXPECT_EQ(unitsWithId(999), 0) << "the package's units replaced the table";
    // All seven foreign keys must exist after the load; one that was dropped and not put back
    // would show here.
    EXPECT_EQ(foreignKeyNames().size(), 7);
    EXPECT_FALSE(QFileInfo::exists(restoreFolder()));
    EXPECT_TRUE(window.mm->toPlainText().endsWith(QStringLiteral("Імпорт закінчено!")));
    EXPECT_EQ(fixture.env.dialogs().messages().size(), 0)
        << fixture.env.dialogs().texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PackageWindows, BackupLeavesOlderPackagesAndARestoreRefusesATamperedOne) {
    // The name is that of a package but the content is not, so the restore has to fail on checking
    // it.
    fixture.server.putFile(kindFolder(QStringLiteral("update")) + QStringLiteral("orvenix_4.17.1.0.upd"),
                           "not a zip");
    TfrmBackupData window;
    window.btnBackup->click();
    EXPECT_EQ(serverPackages().size(), 2);

    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {999, QStringLiteral("zz")});
    window.btnRestore->click();
    EXPECT_EQ(fixture.env.dialogs().texts(),
              QStringList{AlteredPackageText.arg(QStringLiteral("orvenix_4.17.1.0.upd"))});
    // The valid package beside the bad one would have removed unit 999. That the row is still
    // there shows that one refused package stops the whole restore.
    EXPECT_EQ(unitsWithId(999), 1) << "nothing was loaded";
    EXPECT_TRUE(window.btnRestore->isEnabled());
}

TEST_F(PackageWindows, BackupWithoutTheUpdaterBesideTheProgramBuildsNothing) {
    const QString updater = QDir(win::appDir()).filePath(QStringLiteral("updater"));
    ASSERT_TRUE(QFile::remove(updater));
    TfrmBackupData window;
    window.btnBackup->click();
    ASSERT_EQ(fixture.env.dialogs().texts().size(), 1);
    // The message has to name the full path of the missing updater, so the user knows which file
    // to put back.
    EXPECT_TRUE(fixture.env.dialogs().texts().front().contains(updater))
        << fixture.env.dialogs().texts().front().toStdString();
    EXPECT_TRUE(serverPackages().isEmpty());
}

TEST_F(PackageWindows, BackupWithoutASigningKeyBuildsNothing) {
    // Overrides the setting made by the fixture with a path where no key file exists.
    win::writeRegistryString(PackagesKey, QStringLiteral("SigningKeyFile"),
                             fixture.env.path(QStringLiteral("none.pem")));
    TfrmBackupData window;
    window.btnBackup->click();
    EXPECT_EQ(fixture.env.dialogs().texts(), QStringList{NoSigningKeyText});
    EXPECT_TRUE(serverPackages().isEmpty());
    EXPECT_EQ(win::dateSeparator(), QLatin1Char('.'));
}

TEST_F(PackageWindows, ConnectionTestUploadsNothing) {
    fixture.server.putFile(kindFolder(QStringLiteral("update")) + QStringLiteral("orvenix_4.17.1.0.upd"),
                           "x");
    TfrmBackupData window;
    window.btnConnectClick();
    EXPECT_EQ(serverPackages(), QStringList{QStringLiteral("orvenix_4.17.1.0.upd")});
    EXPECT_TRUE(window.mm->toPlainText().contains(QStringLiteral("orvenix_4.17.1.0.upd = 1 byte")));

    // Nothing is expected to listen on port 1, so the connection fails at once instead of waiting
    // for a timeout.
    fixture.setOption(QStringLiteral("FTP server"), QStringLiteral("127.0.0.1:1"));
    window.btnConnectClick();
    const QString last = window.mm->toPlainText().split(QLatin1Char('\n')).last();
    // Only the beginning is compared, because the cause that follows comes from the system and can
    // differ.
    EXPECT_TRUE(last.startsWith(NoConnectionText + QStringLiteral(". ") + ConnectionAdviceText +
                                QStringLiteral(" Причина: ")))
        << last.toStdString();
}

TEST_F(PackageWindows, PublishingReplacesTheOlderPackagesAndAsksBeforeSendingAVersionAgain) {
    // This older package must be gone after publishing, whereas the backup window leaves such a
    // package in place.
    fixture.server.putFile(kindFolder(QStringLiteral("update")) + QStringLiteral("orvenix_4.17.1.0.upd"),
                           "old");
    TfrmUploadAppUpdate window;
    window.show();
    window.btnOkClick();
    EXPECT_EQ(serverPackages(), QStringList{packageName()});
    EXPECT_EQ(fixture.journalCount(2), 1);
    // The rows counted end at the total: the rows of every table the package holds.
    qint64 rows = 0;
    for (const QString& entry : entryNames(verifyPackage(onServer(packageName()), keys.publicKey))) {
        if (!entry.endsWith(QStringLiteral(".bcp")))
            continue;
        dm->q4.SQL.Clear();
        // The entry's name without its last four characters is the table's name: "UNITS.bcp" gives
        // "UNITS". The tables have not changed since the upload, so counting them now gives the
        // number of rows exported.
        dm->q4.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM ") + entry.chopped(4));
        dm->q4.Open();
        rows += dm->q4.Fields(0).AsInteger();
    }
    // arg() fills both place marks with the same number, so 120 rows read "Processing: 120 / 120":
    // the counter must have reached the total.
    EXPECT_EQ(window.lblRow->text(), QStringLiteral("Processing: %1 / %1").arg(rows));

    // Its work done, OK closes the window and sends nothing more.
    window.btnOkClick();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(fixture.env.dialogs().messages().isEmpty());
    EXPECT_EQ(fixture.journalCount(2), 1);

    // The next upload window asks before it sends the same version again.
    TfrmUploadAppUpdate again;
    again.show();
    fixture.env.dialogs().answer(win::mbNo);
    again.btnOkClick();
    ASSERT_EQ(fixture.env.dialogs().messages().size(), 1);
    const win::MessageRequest asked = fixture.env.dialogs().messages().front();
    EXPECT_EQ(asked.title, QStringLiteral("Вихід"));
    EXPECT_EQ(
        asked.text,
        QStringLiteral("Оновлення %1 вже завантажено на Сервер. Виконати повторно?").arg(GetAppVersion()));
    EXPECT_EQ(asked.buttons, win::mbYes | win::mbNo);
    // No closes the window and leaves the journal at one entry.
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(fixture.journalCount(2), 1);

    fixture.env.dialogs().answer(win::mbYes);
    // The handler is called on the hidden window, this time with yes. A second journal entry shows
    // that the package was sent again, while the server still has one file because the name is the
    // same.
    again.btnOkClick();
    EXPECT_EQ(fixture.journalCount(2), 2);
    EXPECT_EQ(serverPackages(), QStringList{packageName()});
}

TEST_F(UnconfirmingServer, AnUnconfirmedPublicationIsSaidAndRemovesNothing) {
    fixture.server.putFile(kindFolder(QStringLiteral("update")) + QStringLiteral("orvenix_4.17.1.0.upd"),
                           "old");
    TfrmUploadAppUpdate window;
    window.btnOkClick();
    EXPECT_EQ(fixture.journalCount(2), 0);
    // The old package stays although a new one was sent: older files may be removed only after the
    // server has confirmed the new one.
    EXPECT_EQ(serverPackages().size(), 2);
    EXPECT_TRUE(window.mm->toPlainText().contains(UploadNotConfirmedText));
    EXPECT_TRUE(window.mm->toPlainText().endsWith(QStringLiteral("Експорт закінчено!")));
    // Not on the server yet: OK tries again.
    window.btnOkClick();
    EXPECT_EQ(window.mm->toPlainText().count(UploadNotConfirmedText), 2);
}

TEST(PackageTransferStop, ClosingTheUpdateWindowDuringItsDownloadAsksAndStopsItWithinASecond) {
    FtpTestServer::Options trickling;
    trickling.trickleBytesPerSecond = 200;
    ExchangeFixture fixture(FixtureRole::Dealer, trickling);
    // 40 KB at 200 bytes a second: the download would take 200 s.
    const QString package = QStringLiteral("orvenix_99.0.0.0.upd");
    fixture.server.putFile(kindFolder(QStringLiteral("update")) + package, QByteArray(40000, 'p'));
    ASSERT_TRUE(placeStandInUpdater());
    // Queued for the question that closing raises during the download; yes means stop.
    fixture.env.dialogs().answer(win::mbYes);
    TfrmUpdateApp window;
    window.show();
    ASSERT_TRUE(window.btnUpdate->isEnabled()) << "the package waits";

    QElapsedTimer sinceClose;
    // The timer fires inside the click below, whose download keeps handling events. If the click
    // returned earlier, sinceClose would never start, and isValid() reports that.
    QTimer::singleShot(2000, &window, [&] {
        sinceClose.start();
        window.close();
    });
    window.btnUpdate->click();
    ASSERT_TRUE(sinceClose.isValid()) << "the update ended before the window was closed";
    // Measures from the close request to the return of the click. About 198 s of the download
    // would still be left, so a short time proves that it was cut off.
    EXPECT_LT(sinceClose.elapsed(), 1000);
    EXPECT_EQ(fixture.env.dialogs().texts(), QStringList{StopTransfersText});
    EXPECT_TRUE(window.mm->toPlainText().contains(package + QStringLiteral(" = 40000 byte")));
    EXPECT_TRUE(window.mm->toPlainText().contains(TransferStoppedText));
    EXPECT_EQ(window.lblHeader->text(), TransferStoppedText);
    // The part already received must not stay behind, where it could be taken for a whole package.
    EXPECT_FALSE(QFile::exists(restoreFolder() + package));
    EXPECT_TRUE(window.isVisible()) << "the window stays, saying so";
}

// Filling the line with chained arg() calls would damage such a name: with "%1 = %2 byte", the
// name goes in first and the size 3 then replaces the %1 inside it, giving "x%2y3.txt = %2 byte".
TEST(PackageTransferLog, ANameHoldingAPlaceMarkIsLoggedAsItIs) {
    ExchangeFixture fixture(FixtureRole::Dealer);
    fixture.server.putFile(kindFolder(QStringLiteral("update")) + QStringLiteral("x%2y%1.txt"), "abc");
    QStringList lines;
    // The callback writes into lines by reference, so lines is declared first and outlives the
    // transfer.
    PackageTransfer transfer([&lines](const QString& line) { lines.append(line); });
    ASSERT_TRUE(transfer.listFiles(QStringLiteral("update")).has_value());
    EXPECT_TRUE(lines.contains(QStringLiteral("x%2y%1.txt = 3 byte"))) << lines.join(u'|').toStdString();
}

TEST_F(PackageWindows, TheTestRestoreLoadsPackagesInVersionOrder) {
    // Two packages of the units table: 4.10 is the newer, though "4.10" sorts before "4.9" by name.
    execWithValues(dm->q2, QStringLiteral("INSERT INTO units (unitId, unitName) VALUES (:p0, :p1)"),
                   {777, QStringLiteral("from 4.9")});
    // Each pass dumps the units table as it stands, so the first package carries "from 4.9" and
    // the second, after the update, "from 4.10".
    for (const QString& version : {QStringLiteral("4.9.0.0"), QStringLiteral("4.10.0.0")}) {
        if (version == QStringLiteral("4.10.0.0"))
            execWithValues(dm->q2, QStringLiteral("UPDATE units SET unitName = :p0 WHERE unitId = 777"),
                           {QStringLiteral("from 4.10")});
        const QString work = fixture.env.path(QStringLiteral("build/") + version + QLatin1Char('/'));
        qint64 rows = 0;
        writeTableDump(QStringLiteral("UNITS"), work + QStringLiteral("plain"), rows, 0, DumpReport{});
        // The dump is written to a subfolder first, so that its scrambled copy can have the same
        // file name one level up, where the package takes it from.
        scrambleDumpFile(work + QStringLiteral("plain/UNITS.bcp"), work + QStringLiteral("UNITS.bcp"));
        const QString package = work + packageFileName(version);
        writeSignedPackage(package, {{QStringLiteral("UNITS.bcp"), work + QStringLiteral("UNITS.bcp")}},
                           keys.privateKeyFile);
        QFile file(package);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        fixture.server.putFile(kindFolder(QStringLiteral("update")) + packageFileName(version),
                               file.readAll());
    }
    // A third value, found in neither package, tells a restore that loaded nothing from one that
    // loaded in the wrong order.
    execWithValues(dm->q2, QStringLiteral("UPDATE units SET unitName = :p0 WHERE unitId = 777"),
                   {QStringLiteral("local")});

    TfrmBackupData window;
    window.btnRestoreClick();
    EXPECT_TRUE(fixture.env.dialogs().messages().isEmpty())
        << fixture.env.dialogs().texts().join(QLatin1Char('\n')).toStdString();
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT unitName FROM units WHERE unitId = 777"));
    q.Open();
    // Each load replaces the table, so the last package wins. "from 4.9" here would mean that the
    // versions were compared as text.
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("from 4.10"));
    EXPECT_TRUE(dm->db.Connected());
}

TEST(PackageWindowsDuringATransfer, NoButtonOfAPackageWindowStartsAnythingWhileOneDownloads) {
    FtpTestServer::Options trickling;
    trickling.trickleBytesPerSecond = 200;
    ExchangeFixture fixture(FixtureRole::Supplier, trickling);
    // 40 KB at 200 bytes a second: the test restore's download would take 200 s.
    fixture.server.putFile(kindFolder(QStringLiteral("update")) + QStringLiteral("orvenix_4.17.1.0.upd"),
                           QByteArray(40000, 'p'));
    TfrmBackupData backup;
    TfrmUploadAppUpdate upload;
    TfrmRollback rollback;
    backup.show();
    upload.show();
    rollback.show();
    QStringList pressed;
    // Set before the click, because this has to run while the restore is downloading inside it.
    QTimer::singleShot(1500, &backup, [&] {
        pressed = pressEveryEnabledButton(backup) + pressEveryEnabledButton(upload) +
                  pressEveryEnabledButton(rollback);
        // Closing the window that runs asks; yes stops its download.
        fixture.env.dialogs().answer(win::mbYes);
        backup.close();
    });
    QElapsedTimer running;
    running.start();
    backup.btnRestore->click();
    // The click can return only after the timer at 1.5 s has closed the window; the limit leaves
    // some room but is far below the 200 s of a full download.
    EXPECT_LT(running.elapsed(), 5000);
    // Two names in all: the publishing and the rollback window give one each, and the busy backup
    // window has no enabled button to press.
    EXPECT_EQ(pressed, (QStringList{QStringLiteral("btnCancel"), QStringLiteral("btnCancel")}))
        << "the publishing and the rollback window only closed";
    EXPECT_EQ(fixture.env.dialogs().texts(), QStringList{StopTransfersText});
    EXPECT_TRUE(backup.mm->toPlainText().endsWith(TransferStoppedText))
        << backup.mm->toPlainText().toStdString();
    EXPECT_TRUE(upload.mm->toPlainText().isEmpty()) << "the publishing window built nothing";
    // Once the transfer has stopped, the buttons that were blocked in the three windows must be
    // usable again.
    EXPECT_TRUE(backup.btnRestore->isEnabled());
    EXPECT_TRUE(upload.btnOk->isEnabled());
    EXPECT_TRUE(rollback.btnOk->isEnabled());
}
