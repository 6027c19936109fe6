// User management on a Firebird server through the client library's services interface.
#include "platform/db/IBDatabase.h"

#include "platform/db/FbClient.h"

#include <QByteArray>
#include <QIODevice>
#include <QThread>
#include <algorithm>
#include <array>
#include <functional>

namespace {

// Lengths in the client library's service calls are two bytes at most.
constexpr int maxItemLength = 0xFFFF;

// Service output comes in pieces; far more rounds than any real answer needs means the server
// is not finishing, and we stop rather than hang.
constexpr int maxQueryRounds = 10000;

// Service parameter blocks: a tag byte, then the value. Attach blocks use one-byte lengths,
// action blocks two-byte lengths (little-endian).
class ParameterBlock {
public:
    void addByte(char tag) { m_bytes.append(tag); }
    // A tag and a 32-bit value, least significant byte first.
    void addInteger(char tag, quint32 value) {
        m_bytes.append(tag);
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.append(char((value >> shift) & 0xFF));
    }
    void addShortString(char tag, const QByteArray& value) {
        if (value.size() > 255)
            throw EDatabaseError(QStringLiteral("Service parameter too long"));
        m_bytes.append(tag);
        m_bytes.append(char(value.size()));
        m_bytes.append(value);
    }
    void addString(char tag, const QByteArray& value) {
        if (value.size() > maxItemLength)
            throw EDatabaseError(QStringLiteral("Service parameter too long"));
        m_bytes.append(tag);
        m_bytes.append(char(value.size() & 0xFF));
        m_bytes.append(char((value.size() >> 8) & 0xFF));
        m_bytes.append(value);
    }
    const char* data() const { return m_bytes.constData(); }
    unsigned short size() const { return static_cast<unsigned short>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

// "user_name=sysdba" style entries, names compared without regard to case.
QString paramValue(const QStringList& params, const QString& name) {
    for (const QString& entry : params) {
        const int equals = entry.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        if (entry.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return entry.mid(equals + 1);
    }
    return {};
}

int readLittleEndian(const char* bytes, int length) {
    int value = 0;
    for (int i = length - 1; i >= 0; --i)
        value = (value << 8) | int(static_cast<unsigned char>(bytes[i]));
    return value;
}

// The user names out of the clusters of a user list: each user starts with its name, followed
// by its other details (strings with two-byte lengths, numbers of four bytes).
QStringList parseUserNames(const QByteArray& data) {
    QStringList names;
    int pos = 0;
    while (pos < data.size()) {
        const char tag = data.at(pos++);
        switch (tag) {
        case isc_spb_sec_username:
        case isc_spb_sec_firstname:
        case isc_spb_sec_middlename:
        case isc_spb_sec_lastname:
        case isc_spb_sec_groupname:
        case isc_spb_sec_password: {
            if (pos + 2 > data.size())
                throw EDatabaseError(QStringLiteral("Malformed user list from the server"));
            const int length = readLittleEndian(data.constData() + pos, 2);
            pos += 2;
            if (pos + length > data.size())
                throw EDatabaseError(QStringLiteral("Malformed user list from the server"));
            if (tag == isc_spb_sec_username)
                names.append(QString::fromUtf8(data.constData() + pos, length));
            pos += length;
            break;
        }
        case isc_spb_sec_userid:
        case isc_spb_sec_groupid:
        case isc_spb_sec_admin:
            pos += 4;
            break;
        default:
            throw EDatabaseError(QStringLiteral("Malformed user list from the server"));
        }
    }
    return names;
}

} // namespace

struct TIBSecurityService::Impl {
    isc_svc_handle handle = 0;

    void requireAttached() const {
        if (!handle)
            throw EDatabaseError(QStringLiteral("Security service is not attached"));
    }

    void start(const ParameterBlock& request) {
        requireAttached();
        ISC_STATUS_ARRAY status{};
        isc_service_start(status, &handle, nullptr, request.size(), request.data());
        fb::check(status);
    }

    // One piece of service output for one item. A failure of the action running on the
    // server is reported here.
    struct Output {
        QByteArray bytes;
        bool more = false; // the server has more to send, or had nothing ready yet
    };

    Output queryItem(char item) {
        requireAttached();
        const char request[] = {item};
        std::array<char, 16384> buffer{};
        ISC_STATUS_ARRAY status{};
        isc_service_query(status, &handle, nullptr, 0, nullptr, sizeof request, request,
                          static_cast<unsigned short>(buffer.size()), buffer.data());
        fb::check(status);
        Output out;
        int pos = 0;
        while (pos < int(buffer.size()) && buffer[pos] != isc_info_end) {
            const char tag = buffer[pos++];
            if (tag == isc_info_truncated || tag == isc_info_data_not_ready) {
                out.more = true;
                continue;
            }
            if (tag != item || pos + 2 > int(buffer.size()))
                throw EDatabaseError(QStringLiteral("Malformed service answer from the server"));
            const int length = readLittleEndian(buffer.data() + pos, 2);
            pos += 2;
            if (pos + length > int(buffer.size()))
                throw EDatabaseError(QStringLiteral("Malformed service answer from the server"));
            out.bytes.append(buffer.data() + pos, length);
            pos += length;
        }
        return out;
    }

    // All output of the action started last, so that its failure reaches the caller.
    QByteArray readAll(char item) {
        QByteArray data;
        for (int round = 0; round < maxQueryRounds; ++round) {
            const Output piece = queryItem(item);
            if (piece.bytes.isEmpty() && !piece.more)
                return data;
            data.append(piece.bytes);
        }
        throw EDatabaseError(QStringLiteral("The server did not finish the service request"));
    }

    // Waits for a long action (a backup, a restore) to end, handing its output to sink (or
    // reading it away); the server may answer "not ready yet" for as long as the action runs.
    void waitForEnd(const std::function<void(const QByteArray&)>& sink = {}) {
        for (;;) {
            const Output piece = queryItem(isc_info_svc_to_eof);
            if (piece.bytes.isEmpty() && !piece.more)
                return;
            if (piece.bytes.isEmpty())
                QThread::msleep(20);
            else if (sink)
                sink(piece.bytes);
        }
    }

    // Feeds an action that reads its standard input (a restore from "stdin") from source until
    // the server asks for no more and has said everything.
    void feedUntilEnd(QIODevice& source) {
        requireAttached();
        const char receive[] = {isc_info_svc_stdin, isc_info_svc_line};
        qint64 wanted = 0;
        for (;;) {
            QByteArray send;
            if (wanted > 0) {
                // An empty line tells the server the input has ended.
                const QByteArray data = source.read(std::min<qint64>(wanted, maxItemLength - 8));
                send.append(char(isc_info_svc_line));
                send.append(char(data.size() & 0xFF));
                send.append(char((data.size() >> 8) & 0xFF));
                send.append(data);
                send.append(char(isc_info_end));
            }
            std::array<char, 16384> buffer{};
            ISC_STATUS_ARRAY status{};
            isc_service_query(status, &handle, nullptr, static_cast<unsigned short>(send.size()),
                              send.isEmpty() ? nullptr : send.constData(), sizeof receive, receive,
                              static_cast<unsigned short>(buffer.size()), buffer.data());
            fb::check(status);
            wanted = 0;
            bool said = false;
            bool notReady = false;
            int pos = 0;
            while (pos < int(buffer.size()) && buffer[pos] != isc_info_end) {
                const char tag = buffer[pos++];
                if (tag == isc_info_data_not_ready || tag == isc_info_truncated) {
                    notReady = true;
                } else if (tag == isc_info_svc_stdin && pos + 4 <= int(buffer.size())) {
                    wanted = readLittleEndian(buffer.data() + pos, 4);
                    pos += 4;
                } else if (tag == isc_info_svc_line && pos + 2 <= int(buffer.size())) {
                    const int length = readLittleEndian(buffer.data() + pos, 2);
                    pos += 2 + length;
                    said = said || length > 0;
                } else {
                    throw EDatabaseError(QStringLiteral("Malformed service answer from the server"));
                }
            }
            if (wanted == 0 && !said && !notReady)
                return;
            if (wanted == 0 && !said)
                QThread::msleep(20);
        }
    }

    // Adds a user or changes one, waiting for the server's verdict.
    void runUserAction(char action, const QString& userName, const QString& password) {
        ParameterBlock request;
        request.addByte(action);
        request.addString(isc_spb_sec_username, userName.toUtf8());
        request.addString(isc_spb_sec_password, password.toUtf8());
        start(request);
        readAll(isc_info_svc_line);
    }
};

TIBSecurityService::TIBSecurityService() : m_impl(std::make_unique<Impl>()) {}

TIBSecurityService::~TIBSecurityService() {
    Detach();
}

void TIBSecurityService::Attach() {
    Detach();
    // The login's probe for a local server may be the process's first call of the client library.
    TIBDatabase::prepareClientLibrary();
    if (Protocol.compare(QLatin1String("TCP"), Qt::CaseInsensitive) != 0)
        throw EDatabaseError(QStringLiteral("Unsupported service protocol: ") + Protocol);
    const QByteArray serviceName = (ServerName + QStringLiteral(":service_mgr")).toLocal8Bit();
    if (serviceName.size() > maxItemLength)
        throw EDatabaseError(QStringLiteral("Server name too long"));

    ParameterBlock attach;
    attach.addByte(isc_spb_version);
    attach.addByte(isc_spb_current_version);
    attach.addShortString(isc_spb_user_name, paramValue(Params, QStringLiteral("user_name")).toUtf8());
    attach.addShortString(isc_spb_password, paramValue(Params, QStringLiteral("password")).toUtf8());

    ISC_STATUS_ARRAY status{};
    isc_svc_handle handle = 0;
    isc_service_attach(status, static_cast<unsigned short>(serviceName.size()), serviceName.constData(),
                       &handle, attach.size(), attach.data());
    if (status[0] == 1 && status[1] != 0) {
        if (handle) {
            ISC_STATUS_ARRAY ignored{};
            isc_service_detach(ignored, &handle);
        }
        fb::raise(status);
    }
    m_impl->handle = handle;
}

void TIBSecurityService::Detach() {
    if (!m_impl || !m_impl->handle)
        return;
    ISC_STATUS_ARRAY status{};
    // A lost connection still ends the attachment on our side; nothing to report.
    isc_service_detach(status, &m_impl->handle);
    m_impl->handle = 0;
}

bool TIBSecurityService::Active() const {
    return m_impl->handle != 0;
}

QStringList TIBSecurityService::DisplayUsers() {
    ParameterBlock request;
    request.addByte(isc_action_svc_display_user);
    m_impl->start(request);

    return parseUserNames(m_impl->readAll(isc_info_svc_get_users));
}

void TIBSecurityService::AddUser(const QString& userName, const QString& password) {
    m_impl->runUserAction(isc_action_svc_add_user, userName, password);
}

void TIBSecurityService::ModifyUserPassword(const QString& userName, const QString& password) {
    m_impl->runUserAction(isc_action_svc_modify_user, userName, password);
}

void TIBBackupService::Attach() {
    m_service.ServerName = ServerName;
    m_service.Params = Params;
    m_service.Attach();
}

void TIBBackupService::Detach() {
    m_service.Detach();
}

void TIBBackupService::Backup(const QString& databaseFile, const QString& backupFile) {
    ParameterBlock request;
    request.addByte(isc_action_svc_backup);
    request.addString(isc_spb_dbname, databaseFile.toLocal8Bit());
    request.addString(isc_spb_bkp_file, backupFile.toLocal8Bit());
    m_service.m_impl->start(request);
    // The output comes to its end when the backup is done; a failure is reported on the way.
    m_service.m_impl->waitForEnd();
}

void TIBBackupService::BackupToLocalFile(const QString& databaseFile, QIODevice& target) {
    ParameterBlock request;
    request.addByte(isc_action_svc_backup);
    request.addString(isc_spb_dbname, databaseFile.toLocal8Bit());
    request.addString(isc_spb_bkp_file, QByteArrayLiteral("stdout"));
    m_service.m_impl->start(request);
    bool written = true;
    m_service.m_impl->waitForEnd(
        [&](const QByteArray& bytes) { written = written && target.write(bytes) == bytes.size(); });
    if (!written)
        throw EDatabaseError(QStringLiteral("Cannot write the backup: ") + target.errorString());
}

namespace {

// A restore over databaseFile from backupName (a file of the server's, or "stdin").
ParameterBlock restoreRequest(const QByteArray& backupName, const QString& databaseFile) {
    ParameterBlock request;
    request.addByte(isc_action_svc_restore);
    request.addString(isc_spb_bkp_file, backupName);
    request.addString(isc_spb_dbname, databaseFile.toLocal8Bit());
    request.addInteger(isc_spb_options, isc_spb_res_replace);
    return request;
}

} // namespace

void TIBBackupService::RestoreFromLocalFile(QIODevice& source, const QString& databaseFile) {
    m_service.m_impl->start(restoreRequest(QByteArrayLiteral("stdin"), databaseFile));
    m_service.m_impl->feedUntilEnd(source);
}

void TIBBackupService::ShutDownForOneAttachment(const QString& databaseFile) {
    ParameterBlock request;
    request.addByte(isc_action_svc_properties);
    request.addString(isc_spb_dbname, databaseFile.toLocal8Bit());
    request.addByte(isc_spb_prp_shutdown_mode);
    request.addByte(isc_spb_prp_sm_single);
    // Waits for no attachment to end: any one still there makes the shutdown fail.
    request.addInteger(isc_spb_prp_attachments_shutdown, 0);
    m_service.m_impl->start(request);
    m_service.m_impl->waitForEnd();
}

void TIBBackupService::BringOnline(const QString& databaseFile) {
    ParameterBlock request;
    request.addByte(isc_action_svc_properties);
    request.addString(isc_spb_dbname, databaseFile.toLocal8Bit());
    request.addByte(isc_spb_prp_online_mode);
    request.addByte(isc_spb_prp_sm_normal);
    m_service.m_impl->start(request);
    m_service.m_impl->waitForEnd();
}

void TIBBackupService::Restore(const QString& backupFile, const QString& databaseFile) {
    m_service.m_impl->start(restoreRequest(backupFile.toLocal8Bit(), databaseFile));
    m_service.m_impl->waitForEnd();
}
