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

// A failure of the connection or of a command, never naming the password. what() says which
// command failed, for standard error; reason() is the library's or the server's own words, for
// the user after the program's own text of what failed.
class EFtpError : public std::runtime_error {
public:
    enum class Kind {
        Connection, // the server cannot be reached, or refuses the login
        Transfer,   // a command or transfer on an open connection failed
        LocalFile,  // a file of this computer cannot be made or read
        Stopped,    // the user stopped the work
        Busy,       // the session still runs another job
    };
    explicit EFtpError(const QString& message, Kind kind = Kind::Transfer, const QString& reason = QString());
    Kind kind() const { return m_kind; }
    QString reason() const { return m_reason; }

private:
    Kind m_kind;
    QString m_reason;
};

struct FtpLogin {
    QString host; // a host name or address, optionally followed by ":port"
    QString user;
    QString password;
};

// Every limit a session holds a server to, in one place. A server that breaks one ends the command
// with EFtpError (a listing is cut instead, with a notice).
struct FtpTimeouts {
    // A server that has not accepted the connection by then is taken as not there.
    int connectSeconds = 20;
    // A command whose answer has not come by then is given up.
    int stallSeconds = 60;
    // A transfer that stays under minimumRate bytes a second for slowSeconds on end is given up:
    // 1 KiB/s is below any line the exchange runs on, and half a minute rides out a short stall,
    // while a server that trickles (a few bytes a second) cannot hold a window for long.
    qint64 minimumRate = 1024;
    int slowSeconds = 30;
    // A command that has not ended baseSeconds plus its size at wholeRate bytes a second after it
    // began is given up, however steadily the bytes come: two minutes for the commands and the
    // packets of a few kilobytes, and a package of 20 MB at 16 KiB/s may take twenty minutes more.
    int baseSeconds = 120;
    qint64 wholeRate = 16 * 1024;
    // A listing is read up to this many entries and bytes; the rest is dropped with a notice. A
    // kind folder holds the day's few packets (a few thousand at the very most, 80 bytes a line),
    // so the bounds stay far above a real folder and keep a hostile listing off the disk and out
    // of memory.
    qsizetype listingEntries = 20000;
    qsizetype listingBytes = 4 * 1024 * 1024;
};

// What the server says of a file that has just been stored: whether a listing names it, and its
// size by SIZE (nothing when it cannot tell).
struct FtpConfirmation {
    bool listed = false;
    std::optional<qint64> size;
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
// name"); lines of another shape are skipped, and "." and ".." too, and lines naming nothing.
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
    // When the flag turns true the running command stops with EFtpError (within a fraction of a
    // second, also while the server is silent).
    void setCancelFlag(const std::atomic<bool>* cancelled) { m_cancelled = cancelled; }
    // A line for the user's log, such as a listing cut at its bound; called on the session's thread.
    void setNotice(std::function<void(const QString&)> notice) { m_notice = std::move(notice); }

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
    // With listedSize >= 0 the transfer stops with EFtpError as soon as more than that arrives,
    // and its time limit grows with that size. Throws EFtpError.
    void get(const QString& name, const QString& localPath, qint64 listedSize = -1);
    // Stores localPath in the current folder under name (a file of that name is replaced).
    void put(const QString& localPath, const QString& name);
    // The server's SIZE of a file of the current folder; nothing when it cannot tell.
    std::optional<qint64> size(const QString& name);
    // Deletes a file of the current folder. Throws EFtpError.
    void remove(const QString& name);
    // Asks the server after a put whether it holds the file name of the current folder: the
    // listing of "LIST -la NAME", and where a server refuses the options (or lists nothing) a
    // plain "LIST NAME"; then SIZE. Throws EFtpError only when cancelled.
    FtpConfirmation confirmStored(const QString& name);

private:
    // Throws a connection error when no session is open.
    void requireConnection() const;
    // expectedBytes: the size the command moves, for its time limit (0 for a command alone).
    void prepare(const QString& url, qint64 expectedBytes = 0);
    // acceptPartial: a transfer that ended before the size the server announced is no error.
    void perform(const char* what, bool acceptPartial = false,
                 EFtpError::Kind kind = EFtpError::Kind::Transfer);
    // The error of a failed command: the library's text, and the server's answer when it refused.
    EFtpError failure(const QString& what, int code, EFtpError::Kind kind) const;
    // Runs the prepared command to its end; the library's result (int: CURLcode).
    int transfer();
    QString urlOf(const QString& folder, const QString& name = QString()) const;
    std::vector<FtpEntry> listIn(const QString& folder, const QString& argument);
    bool cancelled() const { return m_cancelled && m_cancelled->load(); }

    FtpLogin m_login;
    FtpAddress m_address;
    FtpTimeouts m_timeouts;
    void* m_handle = nullptr; // CURL*
    void* m_multi = nullptr;  // CURLM*: runs the transfers of m_handle and keeps their connection
    QString m_dir = QStringLiteral("/");
    Progress m_progress;
    const std::atomic<bool>* m_cancelled = nullptr;
    std::function<void(const QString&)> m_notice;
    char m_errorText[256] = {};
    QByteArray m_lastReply; // the server's last answer line of the running command
};

} // namespace net
