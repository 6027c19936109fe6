/*
 * Runs the FTP side of the package windows over one session that PackageTransfer owns, and unpacks
 * what was fetched. connect() reads the stored login and opens the session; the transfer routines
 * hand it jobs as lambdas and wait for their results. download(), listFiles() and clearFolder()
 * reuse an open session and leave it open, while upload() and testConnection() start their own and
 * end it. A failed step is stored by setFailure() and read through failure(), whereas a stop
 * surfaces as an exception of kind Stopped. The log callback is called on this object's side, not
 * from inside a job.
 */
#include "exchange/PackageTransfer.h"

#include "exchange/PacketJournal.h"
#include "exchange/TransferFailure.h"
#include "exchange/UpdateAppRules.h"
#include "exchange/UpdatePackages.h"
#include "platform/net/FtpThread.h"
#include "shell/ExchangeServer.h"
#include "shell/dmProg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <iostream>

namespace exchange {

PackageTransfer::PackageTransfer(Log log, QObject* parent) : QObject(parent), m_log(std::move(log)) {}

// Defined here, where FtpThread.h is included: the header only forward-declares FtpThread, and the
// unique_ptr needs the complete type to delete it.
PackageTransfer::~PackageTransfer() = default;

void PackageTransfer::throwIfStopped() const {
    if (stopped())
        throw net::EFtpError(net::FtpStoppedText, net::EFtpError::Kind::Stopped);
}

// Returns normally for an ordinary error, so the calling catch block goes on to record it. The
// stop flag is tested as well as the kind, because an error caught after a stop may carry another
// kind.
void PackageTransfer::rethrowIfStopped(const net::EFtpError& error) const {
    if (stopped() || error.kind() == net::EFtpError::Kind::Stopped)
        throw net::EFtpError(net::FtpStoppedText, net::EFtpError::Kind::Stopped);
}

// Replaces both parts together. Leaving out the error clears the previous reason, so failure()
// cannot join a new step to an old cause. A later success does not reset either part.
void PackageTransfer::setFailure(const QString& what, const std::optional<net::EFtpError>& error) {
    m_failedStep = what;
    m_failure = error;
}

QString PackageTransfer::failure(const QString& separator) const {
    return m_failure ? transferFailureText(m_failedStep, *m_failure, separator) : m_failedStep;
}

// Drops any earlier session first, so connected() is false after every failure and also when a
// stop throws. The login is read before a session exists, so an error there leaves only the
// general connection text, with its details on stderr.
bool PackageTransfer::connect() {
    m_ftp.reset();
    throwIfStopped();
    std::optional<FtpLoginRows> login;
    try {
        login = readFtpLoginRows();
    } catch (const std::exception& error) {
        std::cerr << "FTP login rows: " << error.what() << std::endl;
        setFailure(NoConnectionText);
        return false;
    }
    // The rows were read but gave no usable login. The window gets its own text through refused(),
    // in addition to the failure stored for the log.
    if (!login) {
        setFailure(NoConnectionText);
        Q_EMIT refused(UnreadableFtpPasswordText);
        return false;
    }
    // Held already while it connects, so that a stop reaches the connection too.
    m_ftp = std::make_unique<net::FtpThread>(net::FtpLogin{login->server, login->user, login->password},
                                             net::FtpTimeouts{}, &m_work);
    // Qualified because this class's own connect() hides QObject's.
    QObject::connect(m_ftp.get(), &net::FtpThread::progress, this, &PackageTransfer::progress);
    // With this as the context object the lambda runs in this object's thread, even when the line
    // is raised on the session's, so m_log needs no locking.
    QObject::connect(m_ftp.get(), &net::FtpThread::notice, this,
                     [this](const QString& line) { m_log(line); });
    try {
        m_ftp->run([](net::FtpClient& client) { client.connect(); });
    } catch (const net::EFtpError& error) {
        std::cerr << "FTP connection: " << error.what() << std::endl;
        // The session goes before rethrowIfStopped() can throw; otherwise a stopped connection
        // attempt would still count as connected.
        m_ftp.reset();
        rethrowIfStopped(error);
        setFailure(NoConnectionText, error);
        return false;
    }
    return true;
}

bool PackageTransfer::busy() const {
    return m_ftp && m_ftp->busy();
}

// Tells only that a session object is held. That is already so while connect() is waiting for the
// server, so it does not prove a finished login.
bool PackageTransfer::connected() const {
    return m_ftp != nullptr;
}

void PackageTransfer::disconnect() {
    m_ftp.reset();
}

PackageUploadOutcome PackageTransfer::upload(const QString& fileName, const QString& localFolder,
                                             const QString& kind, qint64 expectedSize) {
    // Opens a new session even if one is held, since connect() discards the old one.
    if (!connect()) {
        m_log(failure());
        setFailure(PackageUploadFailedText); // the line above says why
        return {};
    }
    const QString localPath = QDir(localFolder).filePath(fileName);
    // Fixed before the transfer starts. With expectedSize -1 and a local file of 5000 bytes, the
    // upload is confirmed only if the server lists exactly 5000.
    const qint64 size = expectedSize >= 0 ? expectedSize : QFileInfo(localPath).size();
    PackageUploadOutcome outcome;
    try {
        // Both flags are set after the whole job has returned, quit() included, so an FTP error at
        // any point leaves them false. Transferred without confirmed means the server's listing
        // did not match; failure() is not updated in that case.
        outcome.confirmed = m_ftp->call<bool>([&](net::FtpClient& client) {
            client.changeDir(kindFolder(kind));
            client.put(localPath, fileName);
            const net::FtpConfirmation confirmation = client.confirmStored(fileName);
            client.quit();
            return confirmation.listed && confirmation.size == size;
        });
        outcome.transferred = true;
    } catch (const net::EFtpError& error) {
        std::cerr << "FTP upload of " << fileName.toStdString() << ": " << error.what() << std::endl;
        disconnect();
        rethrowIfStopped(error);
        setFailure(PackageUploadFailedText, error);
    }
    disconnect();
    return outcome;
}

// An unreachable server is reported in connectFailure and a short file in cutFailure, both by
// returning. Errors from listing or fetching leave as exceptions with the session still held.
DownloadOutcome PackageTransfer::download(const QString& localFolder, const QString& kind,
                                          const std::function<bool(const QString&)>& isNew) {
    DownloadOutcome outcome;
    if (!m_ftp && !connect()) {
        m_log(failure());
        m_log(QStringLiteral("Кількість нових файлів: 0"));
        outcome.connectFailure = failure(QStringLiteral("\n"));
        return outcome;
    }
    m_log(QStringLiteral("Перевірка наявності оновлень на Сервері..."));
    const std::vector<net::FtpEntry> entries =
        m_ftp->call<std::vector<net::FtpEntry>>([&](net::FtpClient& client) {
            client.changeDir(kindFolder(kind));
            return client.list();
        });
    if (!QDir().mkpath(localFolder))
        throw net::EFtpError(QStringLiteral("Не вдається створити теку %1").arg(localFolder),
                             net::EFtpError::Kind::LocalFile);
    for (const net::FtpEntry& entry : entries) {
        if (entry.isFolder)
            continue;
        m_log(QStringLiteral("%1 = %2 byte").arg(entry.name, QString::number(entry.size)));
        // Must come before localPath is built, because the name is chosen by the server and
        // becomes part of a local path. isNew is therefore asked only about accepted names.
        if (!isAcceptableServerName(entry.name, kind)) {
            m_log(QStringLiteral("Пропущено файл із недопустимим ім'ям: %1").arg(entry.name));
            continue;
        }
        if (!isNew(entry.name))
            continue;
        const QString localPath = QDir(localFolder).filePath(entry.name);
        try {
            m_ftp->run([&](net::FtpClient& client) { client.get(entry.name, localPath, entry.size); });
        } catch (const net::EFtpError&) {
            QFile::remove(localPath); // a part that arrived is never unpacked
            throw;
        }
        // A get without an error is not taken as proof of a whole file. If 5000 bytes are listed
        // and 4096 arrive, cutFile is set and the walk ends; files fetched earlier stay counted,
        // and the closing count line is not logged.
        if (const qint64 arrived = QFileInfo(localPath).size(); arrived != entry.size) {
            outcome.cutFailure = transferFailureText(PackageDownloadFailedText,
                                                     cutDownloadReason(entry.name, arrived, entry.size));
            m_log(transferFailureText(PackageDownloadFailedText,
                                      cutDownloadReason(entry.name, arrived, entry.size),
                                      QStringLiteral(" ")));
            outcome.cutFile = entry.name;
            return outcome;
        }
        ++outcome.newFiles;
        outcome.lastFile = entry.name;
        outcome.files.append(entry.name);
    }
    m_log(QStringLiteral("Кількість нових файлів: %1").arg(outcome.newFiles));
    return outcome;
}

// An empty vector means the folder was read and holds no files; nullopt means there was no
// connection.
std::optional<std::vector<ServerFile>> PackageTransfer::listFiles(const QString& kind) {
    if (!m_ftp && !connect()) {
        m_log(failure());
        return std::nullopt;
    }
    const std::vector<net::FtpEntry> entries =
        m_ftp->call<std::vector<net::FtpEntry>>([&](net::FtpClient& client) {
            client.changeDir(kindFolder(kind));
            return client.list();
        });
    std::vector<ServerFile> files;
    for (const net::FtpEntry& entry : entries) {
        if (entry.isFolder)
            continue;
        m_log(QStringLiteral("%1 = %2 byte").arg(entry.name, QString::number(entry.size)));
        files.push_back({entry.name, entry.size});
    }
    return files;
}

bool PackageTransfer::testConnection(const QString& kind) {
    if (!connect()) {
        m_log(failure());
        return false;
    }
    m_log(QStringLiteral("З’єднання з Сервером встановлено"));
    bool listed = true;
    try {
        const std::vector<net::FtpEntry> entries =
            m_ftp->call<std::vector<net::FtpEntry>>([&](net::FtpClient& client) {
                client.changeDir(kindFolder(kind));
                return client.list();
            });
        for (const net::FtpEntry& entry : entries) {
            if (!entry.isFolder)
                m_log(QStringLiteral("%1 = %2 byte").arg(entry.name, QString::number(entry.size)));
        }
    } catch (const net::EFtpError& error) {
        std::cerr << "FTP listing of " << kind.toStdString() << ": " << error.what() << std::endl;
        // Disconnecting precedes rethrowIfStopped(), so a stop during the listing does not leave
        // the session open.
        disconnect();
        rethrowIfStopped(error);
        setFailure(ListingFailedText, error);
        m_log(failure());
        listed = false;
    }
    disconnect();
    return listed;
}

// With the default empty keep no listed file is spared.
bool PackageTransfer::clearFolder(const QString& kind, const QString& keep) {
    if (!m_ftp && !connect()) {
        m_log(failure());
        setFailure(ClearFolderFailedText); // the line above says why
        return false;
    }
    m_log(QStringLiteral("Список файлів в папці на Сервері..."));
    // The job runs on the session's thread: it only collects, the log is written here.
    std::vector<net::FtpEntry> removed;
    const auto logRemoved = [&] {
        for (const net::FtpEntry& entry : removed)
            m_log(QStringLiteral("Вилучено файл: %1 = %2 byte").arg(entry.name, QString::number(entry.size)));
    };
    try {
        m_ftp->run([&](net::FtpClient& client) {
            client.changeDir(kindFolder(kind));
            // The listing is fetched whole before the first deletion, so removing entries does not
            // disturb the walk.
            for (const net::FtpEntry& entry : client.list()) {
                if (entry.isFolder || entry.name == keep)
                    continue;
                client.remove(entry.name);
                removed.push_back(entry);
            }
        });
    } catch (const net::EFtpError& error) {
        std::cerr << "FTP folder " << kind.toStdString() << ": " << error.what() << std::endl;
        // A failure midway has still deleted files. They are logged before the stop check may
        // throw, so the log shows what is already gone.
        logRemoved();
        rethrowIfStopped(error);
        setFailure(ClearFolderFailedText, error);
        return false;
    }
    logRemoved();
    return true;
}

bool isAppUpdateUploaded(const QString& fileName) {
    // Shares the query dm->q2 and replaces its SQL, so a caller must not be reading its own result
    // from q2. COUNT(*) yields one row even without a match, so the field can be read without
    // testing for the end.
    TIBQuery& q = dm->q2;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM packets WHERE ptFile = :file AND ptIO = :io"));
    q.ParamByName(QStringLiteral("file")).AsString(fileName);
    q.ParamByName(QStringLiteral("io")).AsInteger(int(PacketDirection::Sent));
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

void unpackPackages(const QString& folder, const QString& mask, const QByteArray& publicKey) {
    QFileInfoList packages = QDir(folder).entryInfoList({mask}, QDir::Files, QDir::Name);
    // Text order would put 4.10 before 4.9. The stable sort keeps the name order for packages that
    // compare equal, so the result does not depend on the file system.
    std::stable_sort(packages.begin(), packages.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return comparePackageNames(a.fileName(), b.fileName()) < 0;
    });
    // Every package is checked before any of them is unpacked.
    for (const QFileInfo& package : packages)
        verifyPackage(package.absoluteFilePath(), publicKey);
    // A separate pass, so that a package failing its check leaves the folder without files from
    // the others.
    for (const QFileInfo& package : packages)
        unpackVerifiedPackage(package.absoluteFilePath(), folder, publicKey);
}

} // namespace exchange
