#pragma once
// A passive FTP session over libcurl: connect and log in, change folder, list names and sizes,
// get, put, size, delete and quit, as the exchange and the update windows use them. Blocking: run
// it on a thread of its own (net::FtpThread), never on the GUI thread. The password goes to the
// library as an option of its own, never into a URL, a log line or an error text.
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace net {

// A failure of the connection or of a command: the library's text, never the password.
class EFtpError : public std::runtime_error {
public:
    explicit EFtpError(const QString& message);
};

struct FtpLogin {
    QString host; // a host name or address, optionally followed by ":port"
    QString user;
    QString password;
};

struct FtpTimeouts {
    int connectSeconds = 20;
    // A transfer or a command that moves no byte for this long is given up.
    int stallSeconds = 60;
};

// One entry of a detailed listing.
struct FtpEntry {
    QString name;
    qint64 size = 0;
    bool isFolder = false;
};

// "host" or "host:port" (default port 21). Nothing for an empty host, a port that is not a
// number from 1 to 65535, or a host with characters that do not belong in one.
struct FtpAddress {
    QString host;
    int port = 21;
};
std::optional<FtpAddress> parseFtpAddress(const QString& server);

// The entries of a Unix-style detailed listing ("-rw-r--r-- 1 owner group 1234 Dec 16 06:49
// name"); lines of another shape are skipped, and "." and ".." too.
std::vector<FtpEntry> parseUnixListing(const QByteArray& listing);

class FtpClient {
public:
    // (bytes done, bytes expected or 0 when not known)
    using Progress = std::function<void(qint64, qint64)>;

    FtpClient(FtpLogin login, FtpTimeouts timeouts = {});
    ~FtpClient(); // sends QUIT when connected
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Reported during get and put; set before them.
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // When the flag turns true the running command stops with EFtpError.
    void setCancelFlag(const std::atomic<bool>* cancelled) { m_cancelled = cancelled; }

    // Connects and logs in. Throws EFtpError.
    void connect();
    bool connected() const { return m_handle != nullptr; }
    // Ends the session (QUIT); nothing when not connected.
    void quit();

    // An absolute server folder ("/a/b/") or one relative to the current folder. The folder must
    // exist: throws EFtpError otherwise.
    void changeDir(const QString& folder);
    QString currentDir() const { return m_dir; }

    // The detailed listing of the current folder, or the answer to "LIST <argument>" in it.
    std::vector<FtpEntry> list(const QString& argument = QString());
    // changeDir(folder), then list(), in one command to the library. Throws EFtpError (the
    // current folder stays when the folder does not exist).
    std::vector<FtpEntry> listFolder(const QString& folder);
    // Downloads a file of the current folder into localPath (replaced). A transfer the server
    // ends early leaves the part that arrived: the caller compares its size with the listing.
    // Throws EFtpError.
    void get(const QString& name, const QString& localPath);
    // Stores localPath in the current folder under name (a file of that name is replaced).
    void put(const QString& localPath, const QString& name);
    // The server's SIZE of a file of the current folder; nothing when it cannot tell.
    std::optional<qint64> size(const QString& name);
    // Deletes a file of the current folder. Throws EFtpError.
    void remove(const QString& name);

private:
    void prepare(const QString& url);
    // acceptPartial: a transfer that ended before the size the server announced is no error.
    void perform(const char* what, bool acceptPartial = false);
    // Runs the prepared command to its end; the library's result (int: CURLcode).
    int transfer();
    QString urlOf(const QString& folder, const QString& name = QString()) const;
    std::vector<FtpEntry> listIn(const QString& folder, const QString& argument);

    FtpLogin m_login;
    FtpAddress m_address;
    FtpTimeouts m_timeouts;
    void* m_handle = nullptr; // CURL*
    void* m_multi = nullptr;  // CURLM*: runs the transfers of m_handle and keeps their connection
    QString m_dir = QStringLiteral("/");
    Progress m_progress;
    const std::atomic<bool>* m_cancelled = nullptr;
    char m_errorText[256] = {};
};

} // namespace net
