#include "platform/net/FtpClient.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace net {

EFtpError::EFtpError(const QString& message, Kind kind, const QString& reason)
    : std::runtime_error(message.toStdString()), m_kind(kind), m_reason(reason.isEmpty() ? message : reason) {
}

namespace {

CURL* handleOf(void* handle) {
    return static_cast<CURL*>(handle);
}

void initialiseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A listing being read, up to its bound.
struct ListingSink {
    QByteArray bytes;
    qsizetype limit = 0;
    bool cut = false;
};

size_t appendToListing(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<ListingSink*>(target);
    const qsizetype length = qsizetype(size * count);
    if (sink->bytes.size() + length > sink->limit) {
        sink->bytes.append(data, sink->limit - sink->bytes.size());
        sink->cut = true;
        return 0; // the library ends the transfer
    }
    sink->bytes.append(data, length);
    return size * count;
}

size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

// The library hands each answer line of the server here; the last refusal (4xx, 5xx) is kept as
// the server's own reason for a command that fails.
size_t keepRefusal(char* data, size_t size, size_t count, void* target) {
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.size() >= 3 && (line[0] == '4' || line[0] == '5') && std::isdigit(uchar(line[1])) &&
        std::isdigit(uchar(line[2])))
        *static_cast<QByteArray*>(target) = line.left(200);
    return size * count;
}

// Codes of a server that cannot be reached or refuses the login, whatever the command.
bool isConnectionFailure(CURLcode code) {
    return code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_CONNECT ||
           code == CURLE_LOGIN_DENIED || code == CURLE_FTP_ACCEPT_TIMEOUT ||
           code == CURLE_FTP_WEIRD_SERVER_REPLY;
}

// A download being written, up to the size the listing gave.
struct FileSink {
    QFile* file = nullptr;
    qint64 limit = -1; // none when negative
    qint64 written = 0;
    bool over = false;
};

size_t writeToFile(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<FileSink*>(target);
    const qint64 length = qint64(size * count);
    if (sink->limit >= 0 && sink->written + length > sink->limit) {
        sink->over = true;
        return 0; // more than listed: the transfer ends before the disk fills
    }
    const qint64 written = sink->file->write(data, length);
    if (written > 0)
        sink->written += written;
    return written < 0 ? 0 : size_t(written); // a short count makes the library fail the transfer
}

size_t readFromFile(char* buffer, size_t size, size_t count, void* source) {
    const qint64 read = static_cast<QFile*>(source)->read(buffer, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// A command argument goes into the control connection as it is: a line break would start a
// command of its own.
void refuseLineBreaks(const QString& text) {
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0)))
        throw EFtpError(QStringLiteral("Недопустиме ім'я на FTP-сервері"));
}

QString joinFolder(const QString& current, const QString& folder) {
    QString path = folder.startsWith(QLatin1Char('/')) ? folder : current + folder;
    QStringList parts;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return parts.isEmpty() ? QStringLiteral("/")
                           : QLatin1Char('/') + parts.join(QLatin1Char('/')) + QLatin1Char('/');
}

} // namespace

std::optional<FtpAddress> parseFtpAddress(const QString& server) {
    static const QRegularExpression shape(QStringLiteral("^([A-Za-z0-9._-]+)(?::([0-9]{1,5}))?$"));
    const QRegularExpressionMatch match = shape.match(server.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    FtpAddress address{match.captured(1), 21};
    if (match.hasCaptured(2)) {
        address.port = match.captured(2).toInt();
        if (address.port < 1 || address.port > 65535)
            return std::nullopt;
    }
    return address;
}

std::vector<FtpEntry> parseUnixListing(const QByteArray& listing) {
    // type+rights, links, owner, group, size, month, day, time or year, then the name (which may
    // hold spaces).
    static const QRegularExpression line(QStringLiteral(
        "^([-dlcbps])\\S*\\s+\\S+\\s+\\S+\\s+\\S+\\s+([0-9]+)\\s+\\S+\\s+\\S+\\s+\\S+\\s(.+)$"));
    std::vector<FtpEntry> entries;
    for (const QByteArray& raw : listing.split('\n')) {
        const QString text = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        FtpEntry entry;
        const QChar type = match.captured(1).at(0);
        entry.isFolder = type == QLatin1Char('d');
        entry.size = match.captured(2).toLongLong();
        entry.name = match.captured(3);
        if (type == QLatin1Char('l')) {
            const qsizetype arrow = entry.name.indexOf(QLatin1String(" -> "));
            if (arrow >= 0)
                entry.name.truncate(arrow);
        }
        // A link line whose name part starts with " -> " names nothing: an empty name would make
        // a command on the folder itself.
        if (entry.name.isEmpty() || entry.name == QLatin1String(".") || entry.name == QLatin1String(".."))
            continue;
        entries.push_back(entry);
    }
    return entries;
}

FtpClient::FtpClient(FtpLogin login, FtpTimeouts timeouts) : m_login(std::move(login)), m_timeouts(timeouts) {
    initialiseLibrary();
}

FtpClient::~FtpClient() {
    quit();
}

QString FtpClient::urlOf(const QString& folder, const QString& name) const {
    // "%2F" makes the path absolute on the server rather than relative to the login folder; the
    // library changes to the whole folder with one CWD (the parts need no command each).
    QString url =
        QStringLiteral("ftp://%1:%2/").arg(m_address.host).arg(m_address.port) + QStringLiteral("%2F");
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        url += QString::fromLatin1(QUrl::toPercentEncoding(part)) + QLatin1Char('/');
    if (!name.isEmpty())
        url += QString::fromLatin1(QUrl::toPercentEncoding(name));
    return url;
}

void FtpClient::prepare(const QString& url, qint64 expectedBytes) {
    CURL* curl = handleOf(m_handle);
    curl_easy_reset(curl); // options only; the open connection stays
    m_errorText[0] = '\0';
    const QByteArray urlBytes = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData()); // the library copies it
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, m_login.user.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, m_login.password.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PROXY, ""); // never a proxy from the environment
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_errorText);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(m_timeouts.connectSeconds));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_timeouts.stallSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, long(m_timeouts.minimumRate));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(m_timeouts.slowSeconds));
    const qint64 wholeSeconds = m_timeouts.baseSeconds + std::max<qint64>(expectedBytes, 0) /
                                                             std::max<qint64>(m_timeouts.wholeRate, 1);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(std::min<qint64>(wholeSeconds, 30L * 24 * 3600)));
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L); // passive: EPSV, then PASV
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);        // image mode
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard); // never the library's own stdout
    m_lastReply.clear();
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &keepRefusal);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &m_lastReply);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(
        curl, CURLOPT_XFERINFOFUNCTION,
        +[](void* self, curl_off_t downTotal, curl_off_t downDone, curl_off_t upTotal,
            curl_off_t upDone) -> int {
            auto* client = static_cast<FtpClient*>(self);
            if (client->m_cancelled && client->m_cancelled->load())
                return 1;
            if (client->m_progress) {
                if (upTotal > 0 || upDone > 0)
                    client->m_progress(qint64(upDone), qint64(upTotal));
                else if (downTotal > 0 || downDone > 0)
                    client->m_progress(qint64(downDone), qint64(downTotal));
            }
            return 0;
        });
}

int FtpClient::transfer() {
    CURL* curl = handleOf(m_handle);
    CURLM* multi = static_cast<CURLM*>(m_multi);
    if (curl_multi_add_handle(multi, curl) != CURLM_OK)
        return CURLE_FAILED_INIT;
    // The library's own loop (curl_easy_perform) may sleep a whole second with a server's answer
    // already read, before it opens a data connection. Here the library is asked again after a
    // short wait (longer than a server on the same network takes to answer), which grows while
    // nothing arrives and starts short again once something does.
    constexpr int FirstWaitMs = 10;
    constexpr int LongestWaitMs = 160;
    int wait = FirstWaitMs;
    int running = 0;
    CURLMcode status = curl_multi_perform(multi, &running);
    bool abandoned = false;
    while (status == CURLM_OK && running > 0) {
        // Asked here too: the library calls back only while it moves data or waits on a socket.
        if (cancelled()) {
            abandoned = true;
            break;
        }
        int ready = 0;
        status = curl_multi_poll(multi, nullptr, 0, wait, &ready);
        if (status != CURLM_OK)
            break;
        wait = ready > 0 ? FirstWaitMs : std::min(2 * wait, LongestWaitMs);
        status = curl_multi_perform(multi, &running);
    }
    CURLcode result = abandoned            ? CURLE_ABORTED_BY_CALLBACK
                      : status == CURLM_OK ? CURLE_OK
                                           : CURLE_RECV_ERROR;
    if (status != CURLM_OK && m_errorText[0] == '\0')
        std::snprintf(m_errorText, sizeof m_errorText, "%s", curl_multi_strerror(status));
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl && !abandoned)
            result = message->data.result;
    }
    curl_multi_remove_handle(multi, curl); // the connection stays open for the next command
    return int(result);
}

EFtpError FtpClient::failure(const QString& what, int result, EFtpError::Kind kind) const {
    const auto code = CURLcode(result);
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return EFtpError(QStringLiteral("FTP: перервано користувачем"), EFtpError::Kind::Stopped);
    QString reason =
        m_errorText[0] ? QString::fromUtf8(m_errorText) : QString::fromUtf8(curl_easy_strerror(code));
    const QString reply = QString::fromUtf8(m_lastReply);
    if (!reply.isEmpty() && !reason.contains(reply))
        reason += QStringLiteral(" (") + reply + QLatin1Char(')');
    if (isConnectionFailure(code))
        kind = EFtpError::Kind::Connection;
    return EFtpError(QStringLiteral("FTP %1: %2").arg(what, reason), kind, reason);
}

void FtpClient::perform(const char* what, bool acceptPartial, EFtpError::Kind kind) {
    const auto code = CURLcode(transfer());
    if (code == CURLE_OK || (acceptPartial && code == CURLE_PARTIAL_FILE))
        return;
    throw failure(QString::fromLatin1(what), code, kind);
}

void FtpClient::connect() {
    quit();
    const std::optional<FtpAddress> address = parseFtpAddress(m_login.host);
    if (!address)
        throw EFtpError(QStringLiteral("FTP: недопустима адреса сервера"), EFtpError::Kind::Connection);
    m_address = *address;
    m_handle = curl_easy_init();
    m_multi = curl_multi_init();
    if (!m_handle || !m_multi) {
        curl_easy_cleanup(handleOf(m_handle));
        curl_multi_cleanup(static_cast<CURLM*>(m_multi));
        m_handle = nullptr;
        m_multi = nullptr;
        throw EFtpError(QStringLiteral("FTP: бібліотеку не вдалося запустити"), EFtpError::Kind::Connection);
    }
    m_dir = QStringLiteral("/");
    try {
        prepare(urlOf(m_dir));
        curl_easy_setopt(handleOf(m_handle), CURLOPT_NOBODY, 1L); // log in and stop
        perform("connect", false, EFtpError::Kind::Connection);
    } catch (...) {
        curl_easy_cleanup(handleOf(m_handle));
        curl_multi_cleanup(static_cast<CURLM*>(m_multi));
        m_handle = nullptr;
        m_multi = nullptr;
        throw;
    }
}

void FtpClient::quit() {
    if (!m_handle)
        return;
    // Cleaning up sends QUIT on the open connection (the transfers' handle keeps it); a cancel
    // must not stop that.
    const std::atomic<bool>* cancelled = m_cancelled;
    m_cancelled = nullptr;
    curl_easy_cleanup(handleOf(m_handle));
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
    m_cancelled = cancelled;
    m_handle = nullptr;
    m_multi = nullptr;
}

void FtpClient::requireConnection() const {
    if (!m_handle)
        throw EFtpError(QStringLiteral("FTP: немає з'єднання"), EFtpError::Kind::Connection);
}

void FtpClient::changeDir(const QString& folder) {
    requireConnection();
    refuseLineBreaks(folder);
    const QString target = joinFolder(m_dir, folder);
    // The session's folder is known to exist (the login or the last change found it): the next
    // command's own path takes the session there, and no command asks again here.
    if (target == m_dir)
        return;
    prepare(urlOf(target));
    curl_easy_setopt(handleOf(m_handle), CURLOPT_NOBODY, 1L);
    perform("CWD");
    m_dir = target;
}

std::vector<FtpEntry> FtpClient::listFolder(const QString& folder) {
    requireConnection();
    refuseLineBreaks(folder);
    const QString target = joinFolder(m_dir, folder);
    // The listing's own path changes to the folder, or fails when it is missing.
    std::vector<FtpEntry> entries = listIn(target, QString());
    m_dir = target;
    return entries;
}

std::vector<FtpEntry> FtpClient::list(const QString& argument) {
    requireConnection();
    return listIn(m_dir, argument);
}

std::vector<FtpEntry> FtpClient::listIn(const QString& folder, const QString& argument) {
    refuseLineBreaks(argument);
    ListingSink listing;
    listing.limit = std::max<qsizetype>(m_timeouts.listingBytes, 0);
    prepare(urlOf(folder));
    const QByteArray command = argument.isEmpty() ? QByteArray("LIST") : "LIST " + argument.toUtf8();
    curl_easy_setopt(handleOf(m_handle), CURLOPT_CUSTOMREQUEST, command.constData());
    curl_easy_setopt(handleOf(m_handle), CURLOPT_WRITEFUNCTION, &appendToListing);
    curl_easy_setopt(handleOf(m_handle), CURLOPT_WRITEDATA, &listing);
    const auto code = CURLcode(transfer());
    if (!(listing.cut && code == CURLE_WRITE_ERROR) && code != CURLE_OK)
        throw failure(QStringLiteral("LIST"), code, EFtpError::Kind::Transfer);
    if (listing.cut) {
        const qsizetype lastLine = listing.bytes.lastIndexOf('\n');
        listing.bytes.truncate(lastLine < 0 ? 0 : lastLine + 1); // whole lines only
    }
    std::vector<FtpEntry> entries = parseUnixListing(listing.bytes);
    if (qsizetype(entries.size()) > m_timeouts.listingEntries) {
        entries.resize(size_t(std::max<qsizetype>(m_timeouts.listingEntries, 0)));
        listing.cut = true;
    }
    if (listing.cut && m_notice)
        m_notice(QStringLiteral("Список теки %1 на Сервері обрізано: прочитано перші %2 записів "
                                "(не більше %3 записів і %4 байт)")
                     .arg(folder, QString::number(entries.size()), QString::number(m_timeouts.listingEntries),
                          QString::number(m_timeouts.listingBytes)));
    return entries;
}

void FtpClient::get(const QString& name, const QString& localPath, qint64 listedSize) {
    requireConnection();
    refuseLineBreaks(name);
    QFile file(localPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFtpError(QStringLiteral("Не вдається створити файл %1").arg(localPath),
                        EFtpError::Kind::LocalFile);
    FileSink sink{&file, listedSize};
    prepare(urlOf(m_dir, name), std::max<qint64>(listedSize, 0));
    curl_easy_setopt(handleOf(m_handle), CURLOPT_WRITEFUNCTION, &writeToFile);
    curl_easy_setopt(handleOf(m_handle), CURLOPT_WRITEDATA, &sink);
    try {
        perform("RETR", true);
    } catch (const EFtpError&) {
        if (sink.over) {
            const QString reason = QStringLiteral("сервер надсилає файл %1 довший за %2 байт зі списку")
                                       .arg(name, QString::number(listedSize));
            throw EFtpError(QStringLiteral("FTP RETR: ") + reason, EFtpError::Kind::Transfer, reason);
        }
        throw;
    }
    if (!file.flush())
        throw EFtpError(QStringLiteral("Не вдається записати файл %1").arg(localPath),
                        EFtpError::Kind::LocalFile);
}

void FtpClient::put(const QString& localPath, const QString& name) {
    requireConnection();
    refuseLineBreaks(name);
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw EFtpError(QStringLiteral("Не вдається відкрити файл %1").arg(localPath),
                        EFtpError::Kind::LocalFile);
    prepare(urlOf(m_dir, name), file.size());
    curl_easy_setopt(handleOf(m_handle), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handleOf(m_handle), CURLOPT_READFUNCTION, &readFromFile);
    curl_easy_setopt(handleOf(m_handle), CURLOPT_READDATA, &file);
    curl_easy_setopt(handleOf(m_handle), CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    perform("STOR");
}

FtpConfirmation FtpClient::confirmStored(const QString& name) {
    FtpConfirmation confirmation;
    const auto listed = [&](const QString& argument) {
        try {
            return !list(argument).empty();
        } catch (const EFtpError&) {
            if (cancelled())
                throw;
            return false; // refused: a server that knows no options, or no such file
        }
    };
    confirmation.listed = listed(QStringLiteral("-la ") + name) || listed(name);
    confirmation.size = size(name);
    return confirmation;
}

std::optional<qint64> FtpClient::size(const QString& name) {
    requireConnection();
    refuseLineBreaks(name);
    prepare(urlOf(m_dir, name));
    // Without a body the library asks SIZE and reports the answer as the content length.
    curl_easy_setopt(handleOf(m_handle), CURLOPT_NOBODY, 1L);
    try {
        perform("SIZE");
    } catch (const EFtpError&) {
        if (m_cancelled && m_cancelled->load())
            throw;
        return std::nullopt; // no such file, or a server that cannot answer: a size of no file
    }
    curl_off_t length = -1;
    if (curl_easy_getinfo(handleOf(m_handle), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK ||
        length < 0)
        return std::nullopt;
    return qint64(length);
}

void FtpClient::remove(const QString& name) {
    requireConnection();
    refuseLineBreaks(name);
    if (name.contains(QLatin1Char('/')))
        throw EFtpError(QStringLiteral("Недопустиме ім'я на FTP-сервері"));
    prepare(urlOf(m_dir));
    const QByteArray command = (QStringLiteral("DELE ") + m_dir + name).toUtf8();
    curl_slist* commands = curl_slist_append(nullptr, command.constData());
    curl_easy_setopt(handleOf(m_handle), CURLOPT_QUOTE, commands);
    curl_easy_setopt(handleOf(m_handle), CURLOPT_NOBODY, 1L);
    try {
        perform("DELE");
    } catch (...) {
        curl_slist_free_all(commands);
        throw;
    }
    curl_slist_free_all(commands);
}

} // namespace net
