// The FTP layer against the real loopback server: addresses, listings, transfers, cancelling,
// and a password that never shows in an error.
#include "platform/net/FtpThread.h"
#include "tests/support/FtpTestServer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace net;

// A server with no port gets 21, the FTP default, and blanks around the text are dropped. Ports
// run from 1 to 65535, so 0 and 65536 are refused, as is a colon with nothing after it. A user
// name or a path in the text refuses it as a whole instead of being cut off.
TEST(FtpAddress, HostMayCarryAPort) {
    struct Case {
        const char* server;
        bool valid;
        const char* host;
        int port;
    } cases[] = {
        {"ftp.example.net", true, "ftp.example.net", 21},
        {" 127.0.0.1:2121 ", true, "127.0.0.1", 2121},
        {"host:65535", true, "host", 65535},
        {"host:0", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:", false, "", 0},
        {"", false, "", 0},
        {"user@host", false, "", 0},
        {"host/path", false, "", 0},
    };
    for (const Case& c : cases) {
        const std::optional<FtpAddress> address = parseFtpAddress(QString::fromLatin1(c.server));
        ASSERT_EQ(address.has_value(), c.valid) << c.server;
        // A refused row has no address to compare; its host and port columns are fillers.
        if (address) {
            EXPECT_EQ(address->host, QString::fromLatin1(c.host)) << c.server;
            EXPECT_EQ(address->port, c.port) << c.server;
        }
    }
}

// Six lines give four entries: the "." folder and the "total 12" line are dropped without an
// error. A name runs to the end of its line, so its spaces survive, except that a link ends before
// " -> ".
TEST(FtpListing, UnixLinesGiveNamesSizesAndFolders) {
    const QByteArray listing =
        "-rw-r--r--   1 owner    group        1234 Dec 16 06:49 14.12.2026_er_1.er.arc\r\n"
        "drwxr-xr-x   2 owner    group        4096 Jan  2  2025 archive\r\n"
        "-rw-r--r--   1 owner    group           7 Dec 16 06:49 name with spaces\r\n"
        "lrwxrwxrwx   1 owner    group          11 Dec 16 06:49 link -> target\r\n"
        "drwxr-xr-x   2 owner    group        4096 Dec 16 06:49 .\r\n"
        "total 12\r\n";
    const std::vector<FtpEntry> entries = parseUnixListing(listing);
    // The count must hold before the entries are indexed below, hence ASSERT.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, QStringLiteral("14.12.2026_er_1.er.arc"));
    EXPECT_EQ(entries[0].size, 1234);
    EXPECT_FALSE(entries[0].isFolder);
    EXPECT_TRUE(entries[1].isFolder);
    EXPECT_EQ(entries[2].name, QStringLiteral("name with spaces"));
    EXPECT_EQ(entries[3].name, QStringLiteral("link"));
}

TEST(FtpListing, LinesNamingNothingAreSkipped) {
    // A link whose name part starts with " -> " would give an empty name, and a command on it
    // would name the folder itself.
    const QByteArray listing = "lrwxrwxrwx   1 owner    group          11 Dec 16 06:49  -> target\r\n"
                               "-rw-r--r--   1 owner    group           3 Dec 16 06:49 kept.arc\r\n";
    const std::vector<FtpEntry> entries = parseUnixListing(listing);
    // Skipping the nameless link must not end the parsing: the line after it is still read.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, QStringLiteral("kept.arc"));
}

// googletest builds a new fixture for each test, so no files or folders carry over from one to the
// next. An FtpThread made in a test body is destroyed before the server and the temporary folder
// it uses.
class FtpClientTest : public ::testing::Test {
protected:
    FtpLogin login() const { return {server.address(), server.user(), server.password()}; }
    QString local(const QString& name) const { return folder.filePath(name); }
    // Returns void because the ASSERT macros need it; a failed one leaves this helper, not the
    // test that called it.
    void writeLocal(const QString& name, const QByteArray& content) const {
        QFile file(local(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    FtpTestServer server;
    QTemporaryDir folder;
};

TEST_F(FtpClientTest, PutListSizeGetAndDeleteInAFolder) {
    server.makeFolder(QStringLiteral("/a/b/"));
    server.makeFolder(QStringLiteral("/a/b/sub/"));
    QByteArray content;
    // The bytes repeat every 251, a prime, so a block lost or sent twice shows up in the
    // comparison: 4096 bytes, for example, shift the pattern by 80. The values include 10 and 13,
    // so a transfer that converted line ends would show too.
    for (int i = 0; i < 300000; ++i)
        content.append(char(i % 251));
    writeLocal(QStringLiteral("up.bin"), content);

    FtpThread ftp(login());
    QSignalSpy progress(&ftp, &FtpThread::progress);
    ftp.run([&](FtpClient& client) {
        client.connect();
        client.changeDir(QStringLiteral("/a/b/"));
        client.put(local(QStringLiteral("up.bin")), QStringLiteral("up.bin"));
    });
    EXPECT_EQ(server.fileContent(QStringLiteral("/a/b/up.bin")), content);
    // Lets progress reports still queued for this thread arrive before they are counted. How many
    // come depends on how the transfer is split, so one is enough.
    QCoreApplication::processEvents();
    EXPECT_GE(progress.size(), 1);

    const auto entries = ftp.call<std::vector<FtpEntry>>([](FtpClient& client) { return client.list(); });
    // The uploaded file and the folder "sub".
    ASSERT_EQ(entries.size(), 2u);
    // A stock server refuses "LIST -la NAME" (pyftpdlib takes "-la up.bin" for a path): the
    // confirmation then lists the plain name.
    EXPECT_THROW(ftp.run([](FtpClient& client) { client.list(QStringLiteral("-la up.bin")); }), EFtpError);
    // Runs on the same session right after the refused command, so an error reply must not end the
    // connection.
    const auto one = ftp.call<std::vector<FtpEntry>>(
        [](FtpClient& client) { return client.list(QStringLiteral("up.bin")); });
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].size, content.size());
    const FtpConfirmation confirmation = ftp.call<FtpConfirmation>(
        [](FtpClient& client) { return client.confirmStored(QStringLiteral("up.bin")); });
    EXPECT_TRUE(confirmation.listed);
    EXPECT_EQ(confirmation.size, content.size());
    // A missing name is an answer here, not an error: not listed, and no size. The same holds for
    // size() below, while changing to a missing folder throws.
    const FtpConfirmation none = ftp.call<FtpConfirmation>(
        [](FtpClient& client) { return client.confirmStored(QStringLiteral("none")); });
    EXPECT_FALSE(none.listed);
    EXPECT_EQ(none.size, std::nullopt);
    EXPECT_EQ(ftp.call<std::optional<qint64>>(
                  [](FtpClient& client) { return client.size(QStringLiteral("up.bin")); }),
              content.size());
    EXPECT_EQ(ftp.call<std::optional<qint64>>(
                  [](FtpClient& client) { return client.size(QStringLiteral("none")); }),
              std::nullopt);

    ftp.run([&](FtpClient& client) {
        // Going into "sub" and back must leave the plain path "/a/b/", and the relative names of
        // the next two commands depend on it.
        client.changeDir(QStringLiteral("sub/../"));
        EXPECT_EQ(client.currentDir(), QStringLiteral("/a/b/"));
        client.get(QStringLiteral("up.bin"), local(QStringLiteral("down.bin")));
        client.remove(QStringLiteral("up.bin"));
    });
    QFile down(local(QStringLiteral("down.bin")));
    ASSERT_TRUE(down.open(QIODevice::ReadOnly));
    EXPECT_EQ(down.readAll(), content);
    EXPECT_FALSE(server.exists(QStringLiteral("/a/b/up.bin")));
    EXPECT_THROW(ftp.run([](FtpClient& client) { client.changeDir(QStringLiteral("/missing/")); }),
                 EFtpError);
}

TEST_F(FtpClientTest, ListingAFolderChangesToItAndAMissingOneKeepsTheFolder) {
    server.makeFolder(QStringLiteral("/x/y/"));
    server.putFile(QStringLiteral("/x/y/one.arc"), QByteArray("12345"));
    FtpThread ftp(login());
    ftp.run([](FtpClient& client) {
        client.connect();
        const std::vector<FtpEntry> entries = client.listFolder(QStringLiteral("/x/y/"));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, QStringLiteral("one.arc"));
        EXPECT_EQ(entries[0].size, 5);
        EXPECT_EQ(client.currentDir(), QStringLiteral("/x/y/"));
        // The failed listing must leave the client in "/x/y/", or the relative size request below
        // would look in the wrong place.
        EXPECT_THROW(client.listFolder(QStringLiteral("/x/missing/")), EFtpError);
        EXPECT_EQ(client.currentDir(), QStringLiteral("/x/y/"));
        // The session goes on in its folder, also after a change to the same folder.
        client.changeDir(QStringLiteral("/x/y/"));
        EXPECT_EQ(client.size(QStringLiteral("one.arc")), 5);
        EXPECT_TRUE(client.listFolder(QStringLiteral("/x/")).size() == 1u);
        // The listing of "/x/" moved the client there, and one.arc lies a level deeper, so the
        // name that gave 5 before now gives no size.
        EXPECT_EQ(client.size(QStringLiteral("one.arc")), std::nullopt);
    });
}

TEST_F(FtpClientTest, CancelStopsTheTransferAndTheSessionGoesOn) {
    // Large enough that the upload is still under way when the first progress report cancels it.
    writeLocal(QStringLiteral("big.bin"), QByteArray(20 * 1024 * 1024, 'x'));
    FtpThread ftp(login());
    // Logs in before the cancelling handler is attached, so that the cancel can hit nothing but
    // the upload.
    ftp.run([](FtpClient& client) { client.connect(); });
    QObject::connect(&ftp, &FtpThread::progress, &ftp, [&ftp] { ftp.cancel(); });
    EXPECT_THROW(ftp.run([&](FtpClient& client) {
        client.put(local(QStringLiteral("big.bin")), QStringLiteral("big.bin"));
    }),
                 EFtpError);
    // A cancelled job leaves run() as an EFtpError, and by then the thread no longer counts as
    // busy.
    EXPECT_FALSE(ftp.busy());
}

TEST_F(FtpClientTest, RefusedLoginNamesNoPassword) {
    FtpThread ftp({server.address(), server.user(), QStringLiteral("secret-not-this-one")});
    // Caught by hand instead of with EXPECT_THROW, because the text of the error is what is
    // checked.
    try {
        ftp.run([](FtpClient& client) { client.connect(); });
        FAIL() << "connected with a wrong password";
    } catch (const EFtpError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()).indexOf(QStringLiteral("secret-not-this-one")), -1);
    }
    // The refused login leaves the thread usable but without a session, so a command fails with
    // the same error type.
    EXPECT_THROW(ftp.run([](FtpClient& client) { client.list(); }), EFtpError); // not connected
}
