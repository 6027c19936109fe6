#pragma once
// The transfers of update packages between an installation and the server's kind folders: connect
// with the FTP login of the settings, upload one file and ask the server to confirm it, download
// the new files of a kind folder, empty a kind folder, and unpack the packages that arrived (each
// checked against its signature first). One object per window; every routine writes its lines to
// the window's log. The FTP work runs on the session's own thread, so the window keeps painting.
#include "platform/net/FtpClient.h"
#include "platform/net/FtpWork.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace net {
class FtpThread;
}

namespace exchange {

inline const QString NoConnectionText = QStringLiteral("Помилка при з’єднанні з Сервером");
inline const QString PackageUploadFailedText = QStringLiteral("Помилка при завантаженні даних на Сервер");
inline const QString PackageDownloadFailedText = QStringLiteral("Помилка при завантаженні даних із Сервера!");
inline const QString UploadNotConfirmedText =
    QStringLiteral("Сервер не підтвердив завантаження: файл на Сервері відсутній або має інший розмір");
inline const QString ClearFolderFailedText = QStringLiteral("Помилка при вилученні файлів на Сервері");
inline const QString ListingFailedText = QStringLiteral("Помилка при читанні списку файлів на Сервері");

// The area of the package work: the backup, publishing, update and rollback windows work in the
// same folders below the local application-data folder, so one of them runs at a time.
inline const QString PackagesArea = QStringLiteral("packages");

// What an upload came to: the transfer ran without error, and the server then listed the file
// with the expected size.
struct PackageUploadOutcome {
    bool transferred = false;
    bool confirmed = false;
};

// What a download brought: how many new files arrived whole, and the last of them.
struct DownloadOutcome {
    int newFiles = 0;
    QString lastFile;
    QStringList files;      // every file that arrived whole, in listing order
    QString cutFile;        // the file that arrived shorter than listed and ended the walk, if any
    QString cutFailure;     // then: what failed, what to do and the reason, for the user
    QString connectFailure; // the same when the server could not be reached (nothing was listed)
};

// A file of a server folder's listing.
struct ServerFile {
    QString name;
    qint64 size = 0;
};

// Every routine below throws net::EFtpError (kind Stopped) once the work is stopped, also where
// it would otherwise report a failure: a stop is reported as a stop.
class PackageTransfer : public QObject {
    Q_OBJECT
public:
    using Log = std::function<void(const QString&)>;
    explicit PackageTransfer(Log log, QObject* parent = nullptr);
    ~PackageTransfer() override;

    // The window's work: its stop, and its run (held by the window while a command runs).
    net::FtpWork& work() { return m_work; }

    // Connects with the options rows "FTP server", "FTP user", "FTP password"; false on any
    // failure (failure() says why, with the reason; never the password). A stored password that
    // cannot be decrypted emits refused(UnreadableFtpPasswordText).
    bool connect();
    bool connected() const;
    void disconnect();
    // Stops the running transfer and refuses every later one of the window's command, a new
    // connection too: the user has stopped the window's work.
    void stop() { m_work.stop(); }
    bool stopped() const { return m_work.stopped(); }
    bool busy() const;
    // The user's text of the last step that failed (connect, upload, listing, deletion): what
    // failed, what to do and the library's or the server's reason, joined by separator.
    QString failure(const QString& separator = QStringLiteral(" ")) const;

    // Uploads localFolder + fileName into the kind folder and asks for its listing and size, then
    // ends the session. Without a connection logs failure(). confirmed needs the server to list
    // the file with expectedSize bytes (with expectedSize < 0: with the local file's size).
    PackageUploadOutcome upload(const QString& fileName, const QString& localFolder, const QString& kind,
                                qint64 expectedSize = -1);

    // Fetches into localFolder every file of the kind folder for which isNew holds, in listing
    // order; a file whose size differs from the listing ends the walk (logged, it stays
    // uncounted; cutFailure says so). Names that are not plain file names are skipped. Connects
    // unless connected. Throws net::EFtpError when a transfer fails.
    DownloadOutcome download(const QString& localFolder, const QString& kind,
                             const std::function<bool(const QString&)>& isNew);

    // Connects unless connected and lists the files (not the folders) of the kind folder, each
    // into the log as "name = size byte". Without a connection logs failure() and returns
    // nothing. Throws net::EFtpError when the listing fails.
    std::optional<std::vector<ServerFile>> listFiles(const QString& kind);

    // Connects, lists the kind folder into the log and disconnects, uploading nothing. False
    // without a connection (logged) or when the listing fails.
    bool testConnection(const QString& kind);

    // Deletes every file of the kind folder except keep, logging each. False without a
    // connection (logged) or when the server refuses (failure() says so); the session stays open.
    bool clearFolder(const QString& kind, const QString& keep = QString());

Q_SIGNALS:
    // Bytes done and expected (0 when not known) of the running get or put.
    void progress(qint64 done, qint64 total);
    // A text for the window's error box: the transfer cannot go on (the stored password cannot
    // be read).
    void refused(const QString& text);

private:
    // Throws when the work is stopped, and when the error is the stop's.
    void throwIfStopped() const;
    void rethrowIfStopped(const net::EFtpError& error) const;

    // what: the step's text; error: why, when a transfer failed (else the text says it all).
    void setFailure(const QString& what, const std::optional<net::EFtpError>& error = std::nullopt);

    Log m_log;
    net::FtpWork m_work{PackagesArea}; // before the session, which holds it
    std::unique_ptr<net::FtpThread> m_ftp;
    QString m_failedStep;
    std::optional<net::EFtpError> m_failure;
};

// Whether the journal holds the package as published (sent). On dm->q2.
bool isAppUpdateUploaded(const QString& fileName);

// Unpacks every package of folder matching mask ("*.upd") into folder once every one of them has
// passed verifyPackage against publicKey (and each again as unpackVerifiedPackage does), oldest
// version first, so that a newer package's files replace an older one's (4.10 after 4.9). Throws
// EPackageError.
void unpackPackages(const QString& folder, const QString& mask, const QByteArray& publicKey);

} // namespace exchange
