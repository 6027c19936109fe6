#pragma once
// One window's connection to the exchange server and the transfers of the exchange folders:
// the confirmed upload of a packet archive, the download of the server files the journal does
// not hold as received, and the purge of old rate archives. The FTP work runs on the session's own
// thread (the window keeps repainting and can cancel); the journal is written here, on the GUI
// thread, after each transfer.
#include "platform/net/FtpWork.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace net {
class FtpThread;
struct FtpEntry;
} // namespace net

namespace exchange {

inline const QString ConnectFailedText = QStringLiteral("Помилка при підключенні до Сервера");
inline const QString UploadFailedText = QStringLiteral("Помилка при завантаженні даних на Сервер!");
inline const QString DownloadFailedText = QStringLiteral("Помилка при завантаженні даних із Сервера!");

inline const QString StopTransfersText = QStringLiteral("Передача даних із Сервером ще триває. Зупинити її?");

// The area of the synchronisation runs: they share the exchange folders, the journal and the
// packet numbers.
inline const QString SyncArea = QStringLiteral("sync");

class ExchangeSession : public QObject {
    Q_OBJECT
public:
    explicit ExchangeSession(QObject* parent = nullptr);
    ~ExchangeSession() override;

    // The window's work: its stop, and its run (held by the window while a run is on).
    net::FtpWork& work() { return m_work; }

    // Reads the FTP login of the settings and connects. False when it cannot: connectError()
    // says why (the text for the user, with the library's reason; it never holds the password).
    // A stored password that cannot be decrypted emits refused(UnreadableFtpPasswordText) and
    // connects nothing. After a stop it connects nothing either (connectError() is then
    // TransferStoppedText).
    bool connectToServer();
    bool connected() const;
    QString connectError() const { return m_connectError; }
    void disconnectFromServer();
    // Stops the running transfer and every later one of this run (each fails with
    // net::EFtpError at once, a new connection too): the user has stopped the run.
    void stop() { m_work.stop(); }
    bool stopped() const { return m_work.stopped(); }

    struct UploadResult {
        bool listed = false;
        std::optional<qint64> serverSize;
    };
    // Stores Export/<kind>/<fileName> in the kind folder and asks for its listing and size.
    // Without a connection nothing is sent (not listed); an FTP failure adds UploadFailedText,
    // with what to do and the reason, to the faults and gives not listed. A stop throws
    // net::EFtpError.
    UploadResult UploadPacket(const QString& fileName, const QString& kind);
    // The confirmed upload of a packet archive of archiveSize bytes (PackPacketFile): when the
    // server lists it with that size it is journalled as sent by the supplier (with the computer
    // and user names) and moved to the day's archive folder; true then. An unconfirmed archive
    // stays in the kind's Export folder; the packet file it came from stays there in both cases.
    bool sendPacket(const QString& archiveName, const QString& kind, qint64 archiveSize);

    // Fetches into importFolder(kind) every file of the kind folder that the journal does not
    // hold as received and returns the names whose size matched the listing, in listing order.
    // They are not journalled here: the importer journals each (journalReceivedPacket) once its
    // records are in, so a file that fails to import is fetched again by the next run. An empty
    // kind folder, or a file of another size (a fault line then, and nothing after it is
    // fetched), sets downloadFailed(). Names a listing offers that are not the kind's plain packet
    // names, and files listed larger than the kind's packets can be (maxArchiveBytes), are
    // skipped with a note. Throws net::EFtpError when a transfer fails.
    QStringList downloadNewPackets(const QString& kind);
    bool downloadFailed() const { return m_downloadFailed; }

    // Deletes from the kind folder every file whose name does not begin with today's date in its
    // exchange form (exchangeDateText), and returns the names of the files it keeps (as
    // serverFileNames would list them now); empty without a connection.
    // Throws net::EFtpError.
    QStringList PurgeOldServerFiles(const QString& kind, const QDate& today = QDate::currentDate());

    // The names the kind folder lists (files only); empty without a connection. Throws
    // net::EFtpError.
    QStringList serverFileNames(const QString& kind);

Q_SIGNALS:
    // A text for the window's error box: the session cannot go on (the stored password cannot
    // be read).
    void refused(const QString& text);
    // A line for the window's fault list.
    void fault(const QString& line);
    // A line for the window's log: what was skipped and why.
    void note(const QString& line);
    void progress(qint64 done, qint64 total);
    // The files of the running download: `done` have arrived of `total`.
    void files(int done, int total);

private:
    // The detailed listing of the kind folder, on an open connection.
    std::vector<net::FtpEntry> listKindFolder(const QString& kind);

    net::FtpWork m_work{SyncArea}; // before the session, which holds it
    std::unique_ptr<net::FtpThread> m_ftp;
    QString m_connectError;
    bool m_downloadFailed = false;
};

} // namespace exchange
