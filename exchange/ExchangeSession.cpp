/*
 * Keeps one FTP connection and carries out the uploads, downloads and purges of the exchange
 * folders over it. The work is handed as lambdas to an FtpThread, whose results and exceptions
 * come back to the calling method. m_ftp doubles as the connection state: connectToServer sets it,
 * and the public transfers return an empty result while it is null. m_work is shared with the
 * thread, so one stop reaches the connecting as well as later transfers. Sent archives are
 * journalled here, received ones by whoever imports them.
 */
#include "exchange/ExchangeSession.h"

#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/TransferFailure.h"
#include "platform/net/FtpThread.h"
#include "shell/ExchangeServer.h"
#include "shell/helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace exchange {

namespace {

// The journal takes the author as a number; toInt would give 0 for a code that is not numeric.
int supplierAuthor() {
    return SupplierFirmCode.toInt();
}

} // namespace

ExchangeSession::ExchangeSession(QObject* parent) : QObject(parent) {}

// Defined here because the header only declares FtpThread, and the unique_ptr needs the complete
// type to delete it.
ExchangeSession::~ExchangeSession() = default;

// Drops an earlier connection and its error text first, so a second call starts afresh. The login
// is read anew on each call, so changed settings take effect with the next connection.
bool ExchangeSession::connectToServer() {
    disconnectFromServer();
    m_connectError.clear();
    const std::optional<FtpLoginRows> login = readFtpLoginRows();
    if (!login) {
        m_connectError = UnreadableFtpPasswordText;
        Q_EMIT refused(UnreadableFtpPasswordText);
        return false;
    }
    // Tested before the thread is created, so a run that is stopped already opens no connection.
    if (stopped()) {
        m_connectError = TransferStoppedText;
        return false;
    }
    // Held already while it connects, so that a stop reaches the connection too.
    m_ftp = std::make_unique<net::FtpThread>(net::FtpLogin{login->server, login->user, login->password},
                                             net::FtpTimeouts{}, &m_work);
    connect(m_ftp.get(), &net::FtpThread::progress, this, &ExchangeSession::progress);
    connect(m_ftp.get(), &net::FtpThread::notice, this, &ExchangeSession::note);
    try {
        m_ftp->run([](net::FtpClient& client) { client.connect(); });
    } catch (const net::EFtpError& error) {
        m_connectError = transferFailureText(ConnectFailedText, error, QStringLiteral(" "));
        std::cerr << "FTP connection: " << error.what() << std::endl;
        // A failed connection must not leave m_ftp set: connected() and the transfers would take
        // it for a usable one.
        m_ftp.reset();
        return false;
    }
    return true;
}

// Tells only whether the thread object exists: true already while connectToServer is connecting,
// and still true after a transfer has failed.
bool ExchangeSession::connected() const {
    return m_ftp != nullptr;
}

void ExchangeSession::disconnectFromServer() {
    m_ftp.reset();
}

// Changing folder, storing and confirming run as one piece of work on the thread. A failure
// becomes a fault line and an empty result, whereas a stop is rethrown so that the run ends
// instead of trying the next packet.
ExchangeSession::UploadResult ExchangeSession::UploadPacket(const QString& fileName, const QString& kind) {
    if (!m_ftp)
        return {};
    const QString localPath = exportFolder(kind) + fileName;
    try {
        return m_ftp->call<UploadResult>([&](net::FtpClient& client) {
            client.changeDir(kindFolder(kind));
            client.put(localPath, fileName);
            const net::FtpConfirmation confirmation = client.confirmStored(fileName);
            return UploadResult{confirmation.listed, confirmation.size};
        });
    } catch (const net::EFtpError& error) {
        std::cerr << "FTP upload of " << fileName.toStdString() << ": " << error.what() << std::endl;
        if (stopped())
            throw;
        Q_EMIT fault(transferFailureText(UploadFailedText, error, QStringLiteral(" ")));
        return {};
    }
}

bool ExchangeSession::sendPacket(const QString& archiveName, const QString& kind, qint64 archiveSize) {
    const UploadResult result = UploadPacket(archiveName, kind);
    // An unknown server size is an empty optional and never equals archiveSize. An archive of 2048
    // bytes listed with 2040 is unconfirmed too, so it is neither journalled nor moved.
    const bool confirmed = result.listed && result.serverSize == archiveSize;
    const QString folder = exportFolder(kind);
    // The packet file stays where it was written; so does an archive the server did not confirm.
    if (!confirmed)
        return false;
    // Journalled before the move, because the archive is on the server whatever happens to the
    // local file; a failed move is only written to the error stream and the result stays true.
    journalPacket(
        {archiveName, supplierAuthor(), PacketDirection::Sent, GetComputerNameStr(), GetWindowsUserName()});
    const QString archiveFolder = sentArchiveFolder(kind, QDate::currentDate());
    QDir().mkpath(archiveFolder);
    // QFile::rename does not overwrite, so an archive of the same name in the day's folder would
    // block the move.
    QFile::remove(archiveFolder + archiveName);
    if (!QFile::rename(folder + archiveName, archiveFolder + archiveName))
        std::cerr << "Cannot move " << archiveName.toStdString() << " to the sent archives" << std::endl;
    return true;
}

// Uses m_ftp without a test; callers must have checked it.
std::vector<net::FtpEntry> ExchangeSession::listKindFolder(const QString& kind) {
    return m_ftp->call<std::vector<net::FtpEntry>>(
        [&](net::FtpClient& client) { return client.listFolder(kindFolder(kind)); });
}

QStringList ExchangeSession::serverFileNames(const QString& kind) {
    QStringList names;
    if (!m_ftp)
        return names;
    const std::vector<net::FtpEntry> entries = listKindFolder(kind);
    for (const net::FtpEntry& entry : entries) {
        if (!entry.isFolder)
            names.append(entry.name);
    }
    return names;
}

// Filters the listing first and fetches afterwards, so the total given to files() covers only what
// will really be transferred.
QStringList ExchangeSession::downloadNewPackets(const QString& kind) {
    m_downloadFailed = false;
    QStringList fetched;
    if (!m_ftp)
        return fetched;
    const std::vector<net::FtpEntry> entries = listKindFolder(kind);
    // An empty folder counts as a failed download, while a folder whose files are all skipped or
    // received already gives an empty list without the flag.
    if (entries.empty()) {
        m_downloadFailed = true;
        return fetched;
    }
    std::vector<net::FtpEntry> fresh;
    for (const net::FtpEntry& entry : entries) {
        if (entry.isFolder)
            continue;
        // The name is checked before anything else uses it, since it is later appended to the
        // import folder to form a local path.
        if (!isAcceptableServerName(entry.name, kind)) {
            Q_EMIT note(QStringLiteral("Пропущено файл із недопустимим ім'ям: %1").arg(entry.name));
            continue;
        }
        if (isJournalledAsReceived(entry.name))
            continue;
        // The limit itself is still allowed. The listed size is also what the arrived file is
        // compared with below.
        if (const qint64 limit = maxArchiveBytes(packetLayoutOfKind(kind)); entry.size > limit) {
            Q_EMIT note(
                OversizedArchiveText.arg(entry.name, QString::number(entry.size), QString::number(limit)));
            continue;
        }
        fresh.push_back(entry);
    }
    if (fresh.empty())
        return fetched;
    const QString folder = importFolder(kind);
    if (!QDir().mkpath(folder))
        throw net::EFtpError(QStringLiteral("Не вдається створити теку %1").arg(folder));
    int arrived = 0;
    // With three fresh files the signal gives (0,3), then (1,3), (2,3) and (3,3) as each one
    // arrives whole.
    Q_EMIT files(arrived, int(fresh.size()));
    for (const net::FtpEntry& entry : fresh) {
        const QString localPath = folder + entry.name;
        try {
            m_ftp->run([&](net::FtpClient& client) { client.get(entry.name, localPath, entry.size); });
        } catch (const net::EFtpError&) {
            QFile::remove(localPath); // a part that arrived is never read
            throw;
        }
        // A transfer can end without an exception and still be short. The file's name is not
        // returned, the later ones are not tried, and the names already in `fetched` go back to a
        // caller who must look at downloadFailed().
        if (const qint64 size = QFileInfo(localPath).size(); size != entry.size) {
            Q_EMIT fault(transferFailureText(
                DownloadFailedText, cutDownloadReason(entry.name, size, entry.size), QStringLiteral(" ")));
            m_downloadFailed = true;
            return fetched;
        }
        fetched.append(entry.name);
        Q_EMIT files(++arrived, int(fresh.size()));
    }
    return fetched;
}

QStringList ExchangeSession::PurgeOldServerFiles(const QString& kind, const QDate& today) {
    QStringList kept;
    if (!m_ftp)
        return kept;
    // The test below compares ten characters, so exchangeDateText has to give exactly ten; with
    // another length today's own archives would look old and be deleted.
    const QString prefix = exchangeDateText(today);
    // Listing and deleting run as one piece of work. When it fails midway the files removed so far
    // stay removed, and the exception replaces the list of kept names.
    m_ftp->run([&](net::FtpClient& client) {
        for (const net::FtpEntry& entry : client.listFolder(kindFolder(kind))) {
            if (entry.isFolder)
                continue;
            if (entry.name.left(10) != prefix)
                client.remove(entry.name);
            else
                kept.append(entry.name);
        }
    });
    return kept;
}

} // namespace exchange
