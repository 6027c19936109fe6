#pragma once
// A real FTP server for one test: Debian's pyftpdlib (scripts/ftp-server.py), its own handler
// unchanged unless a fault is asked for, on 127.0.0.1 on a free port, over a temporary root folder, started
// by the constructor and stopped by the destructor. The login is "orvenix" with a fresh password; paths are
// server paths ("/a/b/").
//
//     FtpTestServer server;
//     server.makeFolder(kindFolder("info"));
//     server.putFile(kindFolder("info") + "x.arc", bytes);
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FtpTestServer {
public:
    struct Options {
        bool knowsSize = true; // false: the server answers SIZE as an unknown command
        // Downloads of files of these names send only the first half of the file.
        QStringList shortDownloads{};
        // Downloads of files of these names never end (the listing shows the file's own size).
        QStringList endlessDownloads{};
        // Every data connection sends at most this many bytes a second (0: no limit).
        int trickleBytesPerSecond = 0;
        // Every folder listing ends with this many lines of files that do not exist.
        int extraListingLines = 0;

        // A server whose every listing takes about two seconds, the listing that confirms an
        // upload too, while a file of a few hundred bytes comes at once: it sends 500 bytes a
        // second after a first burst, and each listing ends with 20 lines of files that do not exist.
        static Options slowListings() {
            Options options;
            options.trickleBytesPerSecond = 500;
            options.extraListingLines = 20;
            return options;
        }
    };
    // Throws std::runtime_error when the server does not start.
    FtpTestServer();
    explicit FtpTestServer(Options options);
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    int port() const { return m_port; }
    // "127.0.0.1:PORT", as the "FTP server" setting holds it.
    QString address() const;
    QString user() const { return QStringLiteral("orvenix"); }
    QString password() const { return m_password; }

    // The local path of a server path.
    QString localPath(const QString& serverPath) const;
    void makeFolder(const QString& serverPath) const;
    void putFile(const QString& serverPath, const QByteArray& content) const;
    // Empty when there is no such file.
    QByteArray fileContent(const QString& serverPath) const;
    bool exists(const QString& serverPath) const;
    // The file names of a server folder, sorted.
    QStringList fileNames(const QString& serverFolder) const;

private:
    QTemporaryDir m_root;
    QProcess m_process;
    QString m_password;
    int m_port = 0;
};
