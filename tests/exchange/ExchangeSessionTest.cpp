/*
 * Tests how packets travel between local folders and an FTP server, in both directions, and what
 * the journal keeps of them. An upload test connects a session, packs a packet file, sends the
 * archive and then reads the server, the packets table and the local folders; a download test puts
 * files on the server first and reads the import folder afterwards. The fixture holds the server,
 * the database and the recorded dialogs, and a session takes its login from the options stored
 * there, so these are set before connectToServer. The last two tests drive UploadToServer, which
 * makes its own connection.
 */
#include "exchange/ExchangeSession.h"
#include "exchange/PackageTransfer.h"
#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/TransferFailure.h"
#include "exchange/window/PackageWindows.h"
#include "platform/net/FtpClient.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "shell/ExchangeServer.h"
#include "shell/SecretText.h"
#include "shell/helpers.h"
#include "shell/window/ServerUpload.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace exchange;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails the comparison
// with the expected content instead of stopping the test.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A packed packet file in Export/<kind>/: the archive's name and size.
std::pair<QString, qint64> packedPacket(const QString& kind, const QString& name) {
    // Writes 3000 bytes in a pattern that repeats every 97, then packs them. The archive keeps the
    // full packet name and adds ".arc", so X_msg_1.msg becomes X_msg_1.msg.arc. Both files then
    // lie in the kind's Export folder, from which the session sends.
    const QString path = exportFolder(kind) + name;
    QByteArray content;
    for (int i = 0; i < 3000; ++i)
        content.append(char(i % 97));
    writeFile(path, content);
    // PackPacketFile gives the archive's size, which the tests hand to sendPacket as the size the
    // server has to confirm.
    return {name + QStringLiteral(".arc"), PackPacketFile(path)};
}

// Dates the packet names of the upload tests. packetNumber and sentArchiveFolder are asked about
// the current day too, so the names and the checks agree.
QString today() {
    return win::formatDate(QDate::currentDate());
}

} // namespace

TEST(ExchangeUpload, ConfirmedBySizeIsJournalledAndArchived) {
    ExchangeFixture fixture;
    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer()) << session.connectError().toStdString();
    const QString name = today() + QStringLiteral("_msg_1.msg");
    const auto [archive, size] = packedPacket(QStringLiteral("info"), name);

    // sendPacket is the complete step: it uploads the archive, compares the size the server
    // reports with the one given here and, on a match, journals the packet and moves the archive
    // out of Export. The checks below follow that order.
    EXPECT_TRUE(session.sendPacket(archive, QStringLiteral("info"), size));
    EXPECT_EQ(fixture.server.fileContent(kindFolder(QStringLiteral("info")) + archive).size(), size);
    // The query belongs to dm and is shared, so the old statement has to be cleared before the new
    // one is added. The first row read is expected to be the packet just sent.
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM packets"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("ptFile")).AsString(), archive);
    // The author is the sender's own firm code; the supplier's is 11111111.
    EXPECT_EQ(q.FieldByName(QStringLiteral("ptAuthor")).AsInteger(), 11111111);
    // Direction 2 marks a sent packet and 1 a received one; journalCount takes the same numbers.
    EXPECT_EQ(q.FieldByName(QStringLiteral("ptIO")).AsInteger(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ptComp")).AsString(), GetComputerNameStr());
    EXPECT_EQ(q.FieldByName(QStringLiteral("ptDate")).AsDateTime().date(), QDate::currentDate());
    // The archive moves to a folder chosen by its kind and the day it was sent; the next check
    // shows that it no longer waits in Export.
    EXPECT_TRUE(QFile::exists(sentArchiveFolder(QStringLiteral("info"), QDate::currentDate()) + archive));
    EXPECT_FALSE(QFile::exists(exportFolder(QStringLiteral("info")) + archive));
    // The packet file stays where it was written.
    EXPECT_TRUE(QFile::exists(exportFolder(QStringLiteral("info")) + name));
    // The journal now numbers the next packet of the day 2.
    EXPECT_EQ(packetNumber(QDate::currentDate()), 2);
}

TEST(ExchangeUpload, ServerWithoutSizeNeverConfirms) {
    // The first option, false, starts a server that does not report file sizes. The uploaded file
    // still appears in the listing, but there is nothing to compare its size with.
    ExchangeFixture fixture(FixtureRole::Supplier, FtpTestServer::Options{false});
    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer());
    const auto [archive, size] =
        packedPacket(QStringLiteral("currency"), today() + QStringLiteral("_er_1.er"));

    // UploadPacket is the transfer alone and returns what the server told: whether the file is
    // listed and, if known, its size. Calling it first shows why the sendPacket below fails. The
    // upload can be repeated because the archive has not moved.
    const ExchangeSession::UploadResult result = session.UploadPacket(archive, QStringLiteral("currency"));
    EXPECT_TRUE(result.listed);
    EXPECT_FALSE(result.serverSize.has_value());
    EXPECT_FALSE(session.sendPacket(archive, QStringLiteral("currency"), size));
    // Without a confirmed size neither a journal row nor a sent folder may appear, or the packet
    // would count as delivered.
    EXPECT_EQ(fixture.journalCount(2), 0);
    EXPECT_FALSE(QDir(sentArchiveFolder(QStringLiteral("currency"), QDate::currentDate())).exists());
    // The unconfirmed archive and its packet file stay in the kind's Export folder.
    EXPECT_TRUE(QFile::exists(exportFolder(QStringLiteral("currency")) + archive));
    // Dropping the four characters of ".arc" gives the packet file's name back.
    EXPECT_TRUE(QFile::exists(exportFolder(QStringLiteral("currency")) + archive.chopped(4)));
}

TEST(ExchangeUpload, AStockServerThatRefusesListOptionsConfirmsByThePlainName) {
    // The tests' server is pyftpdlib's own handler: "LIST -la NAME" is answered 550.
    ExchangeFixture fixture;
    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer());
    const auto [archive, size] = packedPacket(QStringLiteral("info"), today() + QStringLiteral("_msg_3.msg"));
    const ExchangeSession::UploadResult result = session.UploadPacket(archive, QStringLiteral("info"));
    EXPECT_TRUE(result.listed);
    // serverSize is an optional, and an empty one is unequal to any number, so this also proves
    // that a size was received.
    EXPECT_EQ(result.serverSize, size);
}

TEST(ExchangeUpload, MissingKindFolderIsAFaultAndNotListed) {
    ExchangeFixture fixture;
    // Connecting does not need the kind folder, so with the folder gone the session still connects
    // and the failure comes from the transfer.
    QDir(fixture.server.localPath(kindFolder(QStringLiteral("info")))).removeRecursively();
    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer());
    QSignalSpy faults(&session, &ExchangeSession::fault);
    const auto [archive, size] = packedPacket(QStringLiteral("info"), today() + QStringLiteral("_msg_1.msg"));
    EXPECT_FALSE(session.sendPacket(archive, QStringLiteral("info"), size));
    // This has to be an ASSERT: the lines below index the first fault and would read past the end
    // of an empty list.
    ASSERT_EQ(faults.size(), 1);
    // What failed, what to do, and the server's own words.
    const QString fault = faults[0][0].toString();
    EXPECT_TRUE(fault.startsWith(UploadFailedText + QLatin1Char(' ') + TransferAdviceText + QLatin1Char(' ')))
        << fault.toStdString();
    // Filling the pattern with an empty string leaves its fixed words, so the check holds whatever
    // reason the server gives.
    EXPECT_TRUE(fault.contains(ReasonText.arg(QString()))) << fault.toStdString();
    EXPECT_TRUE(fault.contains(QStringLiteral("550"))) << fault.toStdString();
    EXPECT_EQ(fixture.journalCount(2), 0);
}

// Tries each stored form of the password with a fixture of its own. Clear and protected text both
// log in. A wrong password fails without a box, while a protected value that cannot be read fails
// and is the one case that shows UnreadableFtpPasswordText.
TEST(ExchangeConnection, LoginSettingsDecideTheConnection) {
    struct Case {
        const char* name;
        QString password; // as stored; "*" for the server's own, "enc" for it protected
        bool connects;
        bool unreadableShown;
    } cases[] = {
        {"clear password", QStringLiteral("*"), true, false},
        {"protected password", QStringLiteral("enc"), true, false},
        {"wrong password", QStringLiteral("wrong"), false, false},
        {"undecryptable password", QStringLiteral("enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"), false,
         true},
    };
    for (const Case& c : cases) {
        ExchangeFixture fixture;
        // The markers are replaced inside the loop because the password has to be that of the
        // server started for this very case.
        const QString stored = c.password == QLatin1String("*")     ? fixture.server.password()
                               : c.password == QLatin1String("enc") ? protectText(fixture.server.password())
                                                                    : c.password;
        fixture.setOption(QStringLiteral("FTP password"), stored);
        ExchangeSession session;
        showRefusals(&session); // as the synchronisation windows show the session's refusals
        EXPECT_EQ(session.connectToServer(), c.connects) << c.name;
        EXPECT_EQ(session.connected(), c.connects) << c.name;
        EXPECT_EQ(fixture.env.dialogs().texts().contains(UnreadableFtpPasswordText), c.unreadableShown)
            << c.name;
        // The error text is meant for display, so it must not repeat the server's password.
        EXPECT_FALSE(session.connectError().contains(fixture.server.password())) << c.name;
        if (!c.connects) {
            // Later steps find no connection: nothing is sent or fetched.
            EXPECT_FALSE(session.UploadPacket(QStringLiteral("x.arc"), QStringLiteral("info")).listed)
                << c.name;
            // Without a connection the download does nothing and does not raise the failed flag. A
            // caller has to look at connected() as well, since a false downloadFailed() does not
            // mean that the server was asked.
            session.downloadNewPackets(QStringLiteral("info"));
            EXPECT_FALSE(session.downloadFailed()) << c.name;
        }
    }
}

TEST(ExchangeConnection, AnUnreadablePasswordIsReportedToTheWindowNotShownByTheTransfers) {
    ExchangeFixture fixture;
    fixture.setOption(QStringLiteral("FTP password"),
                      QStringLiteral("enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"));
    ExchangeSession session;
    // Session and transfer both announce a refusal by a signal whose first argument is the text.
    // The spies are made before the connect, as a QSignalSpy records just what is emitted after
    // its creation.
    QSignalSpy sessionRefused(&session, &ExchangeSession::refused);
    EXPECT_FALSE(session.connectToServer());
    PackageTransfer transfer([](const QString&) {});
    QSignalSpy transferRefused(&transfer, &PackageTransfer::refused);
    EXPECT_FALSE(transfer.connect());
    ASSERT_EQ(sessionRefused.size(), 1);
    EXPECT_EQ(sessionRefused[0][0].toString(), UnreadableFtpPasswordText);
    ASSERT_EQ(transferRefused.size(), 1);
    EXPECT_EQ(transferRefused[0][0].toString(), UnreadableFtpPasswordText);
    // Neither shows a box of its own: that is the window's.
    EXPECT_TRUE(fixture.env.dialogs().texts().isEmpty());
    // The transfer is wired to the dialogs only now. After three refused connects the list
    // therefore holds one text, which proves that the first two showed nothing.
    showRefusals(&transfer);
    EXPECT_FALSE(transfer.connect());
    EXPECT_EQ(fixture.env.dialogs().texts(), QStringList{UnreadableFtpPasswordText});
}

TEST(ExchangeConnection, ServerSettingCarriesThePort) {
    ExchangeFixture fixture;
    // Points the setting at a port the server does not use: 1, or 2 if the server itself has port
    // 1. The host is still the loopback address, so the connect fails only if the port in the
    // setting is really used.
    fixture.setOption(QStringLiteral("FTP server"),
                      QStringLiteral("127.0.0.1:%1").arg(fixture.server.port() == 1 ? 2 : 1));
    ExchangeSession session;
    EXPECT_FALSE(session.connectToServer());
    // The same session connects once the option has changed, so the settings are read at each
    // connectToServer and not kept from the constructor.
    fixture.setOption(QStringLiteral("FTP server"), fixture.server.address());
    EXPECT_TRUE(session.connectToServer());
}

TEST(ExchangeDownload, NewFilesArriveOnceAndAreJournalled) {
    ExchangeFixture fixture(FixtureRole::Dealer);
    const QString folder = kindFolder(QStringLiteral("info"));
    const QString first = QStringLiteral("01.12.2026_msg_1.msg.arc");
    const QString second = QStringLiteral("02.12.2026_msg_1.msg.arc");
    fixture.server.putFile(folder + first, QByteArray(2500, 'a'));
    fixture.server.putFile(folder + second, QByteArray(10, 'b'));
    // Three entries must not be fetched. The folder is passed over silently, while the hidden file
    // and the one whose name does not fit the kind leave a note each: five entries give two files
    // and two notes.
    fixture.server.makeFolder(folder + QStringLiteral("old"));
    fixture.server.putFile(folder + QStringLiteral(".hidden.msg.arc"), "h");
    fixture.server.putFile(folder + QStringLiteral("notes.txt"), "n");

    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer());
    QSignalSpy notes(&session, &ExchangeSession::note);
    QStringList fetched = session.downloadNewPackets(QStringLiteral("info"));
    EXPECT_FALSE(session.downloadFailed());
    const QString local = importFolder(QStringLiteral("info"));
    // Received files lie under the temporary folder and may disappear, so the journal, not these
    // copies, decides what has been received.
    EXPECT_TRUE(local.startsWith(win::tempDir()));
    EXPECT_EQ(readFile(local + first), QByteArray(2500, 'a'));
    EXPECT_EQ(readFile(local + second), QByteArray(10, 'b'));
    // QDir::Hidden is needed here, or a wrongly fetched .hidden.msg.arc could go uncounted.
    EXPECT_EQ(QDir(local).entryList(QDir::Files | QDir::Hidden).size(), 2);
    EXPECT_EQ(notes.size(), 2); // the hidden name and the one of another kind
    // Sorting frees the comparison from the order in which the files were fetched.
    fetched.sort();
    EXPECT_EQ(fetched, (QStringList{first, second}));
    // Nothing is journalled before the importer has read the files: fetched again meanwhile.
    EXPECT_EQ(fixture.journalCount(1), 0);
    EXPECT_EQ(session.downloadNewPackets(QStringLiteral("info")).size(), 2);
    for (const QString& name : fetched)
        journalReceivedPacket(name);
    EXPECT_EQ(fixture.journalCount(1), 2);
    EXPECT_TRUE(isJournalledAsReceived(first));

    // Deleting the local copies does not make them new again, even when the server replaces one.
    QDir(local).removeRecursively();
    // The replacement has another size, 2600 against 2500, and other bytes, and is still not
    // fetched: the journal knows a packet by its name.
    fixture.server.putFile(folder + first, QByteArray(2600, 'c'));
    EXPECT_TRUE(session.downloadNewPackets(QStringLiteral("info")).isEmpty());
    EXPECT_FALSE(session.downloadFailed());
    // With nothing to fetch, the import folder is not created again.
    EXPECT_FALSE(QDir(local).exists());
    EXPECT_EQ(fixture.journalCount(1), 2);
}

TEST(ExchangeDownload, FileArrivingShorterThanListedStopsTheDownload) {
    const QString second = QStringLiteral("02.12.2026_er_1.er.arc");
    // The second option names files whose download the server cuts: this one is listed with 100
    // bytes and arrives with 50.
    ExchangeFixture fixture(FixtureRole::Dealer, FtpTestServer::Options{true, {second}});
    const QString folder = kindFolder(QStringLiteral("currency"));
    fixture.server.putFile(folder + QStringLiteral("01.12.2026_er_1.er.arc"), QByteArray(100, '1'));
    fixture.server.putFile(folder + second, QByteArray(100, '2'));
    fixture.server.putFile(folder + QStringLiteral("03.12.2026_er_1.er.arc"), QByteArray(100, '3'));
    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer());
    QSignalSpy faults(&session, &ExchangeSession::fault);
    // Two runs show that a failure changes nothing for the next one: the first file is fetched
    // again, the cut one fails again, and the fault count goes from 1 to 2.
    for (int run = 1; run <= 2; ++run) {
        const QStringList fetched = session.downloadNewPackets(QStringLiteral("currency"));
        EXPECT_TRUE(session.downloadFailed()) << run;
        EXPECT_EQ(faults.size(), run);
        EXPECT_EQ(
            faults.last()[0].toString(),
            transferFailureText(DownloadFailedText, cutDownloadReason(second, 50, 100), QStringLiteral(" ")));
        // The first arrived whole, the short one did not (the next run fetches it again), the
        // third is not fetched; nothing is journalled.
        EXPECT_EQ(fetched, QStringList{QStringLiteral("01.12.2026_er_1.er.arc")}) << run;
        EXPECT_EQ(fixture.journalCount(1), 0) << run;
        EXPECT_FALSE(QFile::exists(importFolder(QStringLiteral("currency")) +
                                   QStringLiteral("03.12.2026_er_1.er.arc")));
    }
}

TEST(ExchangeDownload, AFileLongerThanListedStopsAtItsListedSizeAndLeavesNothing) {
    const QString endless = QStringLiteral("01.12.2026_er_1.er.arc");
    FtpTestServer::Options server;
    // This file is listed with its 10 bytes, but the server does not stop sending there.
    server.endlessDownloads = QStringList{endless};
    ExchangeFixture fixture(FixtureRole::Dealer, server);
    fixture.server.putFile(kindFolder(QStringLiteral("currency")) + endless, QByteArray(10, 'e'));
    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer());
    // Too many bytes end in an exception, while too few are reported through the fault signal and
    // downloadFailed(). A caller has to handle both.
    EXPECT_THROW(session.downloadNewPackets(QStringLiteral("currency")), net::EFtpError);
    // The part already written must be gone, or an importer reading the folder would take it for a
    // received packet.
    EXPECT_FALSE(QFile::exists(importFolder(QStringLiteral("currency")) + endless));
    EXPECT_EQ(fixture.journalCount(1), 0);
}

TEST(ExchangeDownload, AFileListedLargerThanItsKindsArchivesIsNotFetched) {
    ExchangeFixture fixture(FixtureRole::Dealer);
    struct Case {
        const char* kind;
        const RecordLayout& layout;
    } cases[] = {{"info", InfoMessageLayout()}, {"currency", ExchangeRateLayout()}};
    for (const Case& c : cases) {
        const QString kind = QString::fromLatin1(c.kind);
        const QString extension =
            kind == QLatin1String("info") ? QStringLiteral("_msg_1.msg.arc") : QStringLiteral("_er_1.er.arc");
        // The limit is computed from the kind's record layout. A file of exactly that size is
        // fetched and one a single byte larger is not, which fixes the comparison at its edge.
        const qint64 bound = maxArchiveBytes(c.layout);
        const QString atBound = QStringLiteral("01.12.2026") + extension;
        const QString above = QStringLiteral("02.12.2026") + extension;
        fixture.server.putFile(kindFolder(kind) + atBound, QByteArray(bound, 'a'));
        fixture.server.putFile(kindFolder(kind) + above, QByteArray(bound + 1, 'b'));
        ExchangeSession session;
        ASSERT_TRUE(session.connectToServer()) << c.kind;
        QSignalSpy notes(&session, &ExchangeSession::note);
        // The oversized file is skipped with a note and the download does not count as failed, so
        // one such file cannot hold up the other packets of its kind.
        EXPECT_EQ(session.downloadNewPackets(kind), QStringList{atBound}) << c.kind;
        EXPECT_FALSE(session.downloadFailed()) << c.kind;
        ASSERT_EQ(notes.size(), 1) << c.kind;
        EXPECT_EQ(notes[0][0].toString(),
                  OversizedArchiveText.arg(above, QString::number(bound + 1), QString::number(bound)))
            << c.kind;
        EXPECT_FALSE(QFile::exists(importFolder(kind) + above)) << c.kind;
    }
}

TEST(ExchangeDownload, EmptyKindFolderFailsTheDownloadAndSubfoldersDoNot) {
    ExchangeFixture fixture(FixtureRole::Dealer);
    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer());
    // A listing without any entry counts as a failure, while one with just a subfolder is a
    // success with nothing to fetch. The second call on the same session clears the flag, so
    // downloadFailed() speaks for the latest download.
    session.downloadNewPackets(QStringLiteral("currency"));
    EXPECT_TRUE(session.downloadFailed());

    fixture.server.makeFolder(kindFolder(QStringLiteral("currency")) + QStringLiteral("sub"));
    session.downloadNewPackets(QStringLiteral("currency"));
    EXPECT_FALSE(session.downloadFailed());
    EXPECT_EQ(fixture.journalCount(1), 0);
}

TEST(ExchangePurge, KeepsOnlyTodaysFiles) {
    ExchangeFixture fixture;
    const QString folder = kindFolder(QStringLiteral("currency"));
    // A fixed day makes the test independent of the clock. The files are all created during the
    // test, so the date in the name is what separates them: 14.12.2026 stays, 13.12.2026 goes, and
    // readme, which has no date, goes too.
    const QDate day(2026, 12, 14);
    fixture.server.putFile(folder + QStringLiteral("14.12.2026_er_1.er.arc"), "1");
    fixture.server.putFile(folder + QStringLiteral("13.12.2026_er_4.er.arc"), "2");
    fixture.server.putFile(folder + QStringLiteral("readme"), "3");
    fixture.server.makeFolder(folder + QStringLiteral("13.12.2026"));
    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer());
    session.PurgeOldServerFiles(QStringLiteral("currency"), day);
    EXPECT_EQ(fixture.server.fileNames(folder), QStringList{QStringLiteral("14.12.2026_er_1.er.arc")});
    // A folder stays even when its name is an older date, because the purge deletes files.
    EXPECT_TRUE(fixture.server.exists(folder + QStringLiteral("13.12.2026")));
}

TEST(UploadToServerTest, ConnectsUploadsAndConfirmsBySize) {
    ExchangeFixture fixture;
    const QString localDir = fixture.env.path(QStringLiteral("backup"));
    writeFile(localDir + QStringLiteral("/base.upd"), QByteArray(5000, 'u'));
    EXPECT_TRUE(UploadToServer(QStringLiteral("base.upd"), localDir, QStringLiteral("test")));
    // UploadToServer connects by itself and shows a box once it has. The list is checked here,
    // before the later calls can add to it.
    EXPECT_EQ(fixture.env.dialogs().texts(), QStringList{QStringLiteral("upload : connected")});
    EXPECT_EQ(fixture.server.fileContent(kindFolder(QStringLiteral("test")) + QStringLiteral("base.upd")),
              QByteArray(5000, 'u'));

    // A missing local file, or a server without the kind folder, is a failure.
    EXPECT_FALSE(UploadToServer(QStringLiteral("missing.upd"), localDir, QStringLiteral("test")));
    EXPECT_FALSE(UploadToServer(QStringLiteral("base.upd"), localDir, QStringLiteral("nosuchkind")));
}

TEST(UploadToServerTest, WithoutAConnectionFailsSilentlyAndWithoutTheSizeFails) {
    {
        // The block ends this fixture, and its server with it, before another one is started with
        // different options.
        ExchangeFixture fixture;
        fixture.setOption(QStringLiteral("FTP password"), QStringLiteral("wrong"));
        const QString localDir = fixture.env.path(QStringLiteral("backup"));
        writeFile(localDir + QStringLiteral("/base.upd"), "x");
        EXPECT_FALSE(UploadToServer(QStringLiteral("base.upd"), localDir, QStringLiteral("test")));
        // A refused login shows no box, so the returned false is what a caller has to act on.
        EXPECT_TRUE(fixture.env.dialogs().texts().isEmpty());
    }
    // This server does not report sizes, so the upload cannot be confirmed and counts as failed.
    ExchangeFixture fixture(FixtureRole::Supplier, FtpTestServer::Options{false});
    const QString localDir = fixture.env.path(QStringLiteral("backup"));
    writeFile(localDir + QStringLiteral("/base.upd"), "x");
    EXPECT_FALSE(UploadToServer(QStringLiteral("base.upd"), localDir, QStringLiteral("test")));
}
