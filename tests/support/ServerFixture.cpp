// Speaks to the server through the client library directly rather than through our own layer,
// so that a fault in the layer under test cannot keep a test from putting the server back.
#include "tests/support/ServerFixture.h"

#include "platform/db/IBDatabase.h"

#include <ibase.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <array>
#include <cstdio>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace server {

namespace {

bool failed(const ISC_STATUS* status) {
    return status[0] == 1 && status[1] != 0;
}

QString statusText(const ISC_STATUS* status) {
    QString text;
    std::array<char, 1024> buffer{};
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer.data(), unsigned(buffer.size()), &cursor) > 0)
        text += QString::fromLocal8Bit(buffer.data()) + QLatin1Char(' ');
    return text.trimmed();
}

void appendShort(QByteArray& block, char tag, const QByteArray& value) {
    block.append(tag);
    block.append(char(value.size()));
    block.append(value);
}

void appendLong(QByteArray& block, char tag, const QByteArray& value) {
    block.append(tag);
    block.append(char(value.size() & 0xFF));
    block.append(char((value.size() >> 8) & 0xFF));
    block.append(value);
}

const QString knownPasswords[] = {factoryPassword, programPassword};

// A service-manager attachment as the administrator with the given password.
class ServiceAttachment {
public:
    explicit ServiceAttachment(const QString& password) {
        // The client library settles its lock folder at its first call in the process; a test's
        // first call is often this one, and the embedded engine it opens later needs the
        // account's own folder, not the server's.
        TIBDatabase::prepareClientLibrary();
        const QByteArray name = (host + QStringLiteral(":service_mgr")).toLatin1();
        QByteArray block;
        block.append(char(isc_spb_version));
        block.append(char(isc_spb_current_version));
        appendShort(block, isc_spb_user_name, adminUser.toUtf8());
        appendShort(block, isc_spb_password, password.toUtf8());
        ISC_STATUS_ARRAY status{};
        isc_service_attach(status, static_cast<unsigned short>(name.size()), name.constData(), &m_handle,
                           static_cast<unsigned short>(block.size()), block.constData());
        if (failed(status))
            close();
    }
    ~ServiceAttachment() { close(); }
    ServiceAttachment(const ServiceAttachment&) = delete;
    ServiceAttachment& operator=(const ServiceAttachment&) = delete;

    bool attached() const { return m_handle != 0; }

    // Runs a user action and waits for its end; false (with the server's text on standard
    // error) when it fails.
    bool run(const QByteArray& request) {
        ISC_STATUS_ARRAY status{};
        isc_service_start(status, &m_handle, nullptr, static_cast<unsigned short>(request.size()),
                          request.constData());
        for (int round = 0; round < 1000 && !failed(status); ++round) {
            const char item[] = {isc_info_svc_line};
            std::array<char, 1024> buffer{};
            isc_service_query(status, &m_handle, nullptr, 0, nullptr, sizeof item, item,
                              static_cast<unsigned short>(buffer.size()), buffer.data());
            const bool emptyLine = buffer[0] == isc_info_svc_line && buffer[1] == 0 && buffer[2] == 0;
            if (!failed(status) && emptyLine)
                return true;
        }
        if (failed(status))
            fprintf(stderr, "server user action failed: %s\n", qPrintable(statusText(status)));
        return false;
    }

private:
    void close() {
        if (m_handle) {
            ISC_STATUS_ARRAY status{};
            isc_service_detach(status, &m_handle);
        }
        m_handle = 0;
    }
    isc_svc_handle m_handle = 0;
};

QByteArray userRequest(char action, const QString& userName, const QString& password = {}) {
    QByteArray request;
    request.append(action);
    appendLong(request, isc_spb_sec_username, userName.toUtf8());
    if (!password.isEmpty())
        appendLong(request, isc_spb_sec_password, password.toUtf8());
    return request;
}

// Hands a file or folder to the server's account; where we may not (not root), opens it to
// everyone instead, which is enough for a throw-away test folder.
bool shareWithServer(const QString& path, bool isFolder) {
    const QByteArray native = QFile::encodeName(path);
    const passwd* account = getpwnam("firebird");
    if (account && chown(native.constData(), account->pw_uid, account->pw_gid) == 0)
        return chmod(native.constData(), isFolder ? 0770 : 0660) == 0;
    return chmod(native.constData(), isFolder ? 0777 : 0666) == 0;
}

} // namespace

bool available() {
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr);
    // A loopback connect is answered at once, accepted or refused.
    const bool connected =
        ::connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socketFd);
    return connected;
}

bool required() {
    return qgetenv("ORVENIX_REQUIRE_FB_SERVER") == "1";
}

bool restoreFactoryPassword() {
    for (const QString& password : knownPasswords) {
        ServiceAttachment service(password);
        if (service.attached())
            return service.run(userRequest(isc_action_svc_modify_user, adminUser, factoryPassword));
    }
    return false;
}

bool deleteUser(const QString& userName) {
    for (const QString& password : knownPasswords) {
        ServiceAttachment service(password);
        if (service.attached())
            return service.run(userRequest(isc_action_svc_delete_user, userName));
    }
    return false;
}

DatabaseCopy::DatabaseCopy(const QString& sourceFile)
    : m_folder(QDir::tempPath() + QStringLiteral("/orvenix-server-XXXXXX")) {
    if (!m_folder.isValid() || !shareWithServer(m_folder.path(), true)) {
        m_error = QStringLiteral("cannot make a folder for the server");
        return;
    }
    m_path = m_folder.filePath(QStringLiteral("server.fdb"));
    if (!sourceFile.isEmpty()) {
        if (!QFile::copy(sourceFile, m_path) || !shareWithServer(m_path, false))
            m_error = QStringLiteral("cannot copy ") + sourceFile;
        return;
    }
    // No template: the server creates the file itself, so it owns it.
    const QByteArray name = connectionString().toUtf8();
    for (const QString& password : knownPasswords) {
        QByteArray block;
        block.append(char(isc_dpb_version1));
        appendShort(block, isc_dpb_user_name, adminUser.toUtf8());
        appendShort(block, isc_dpb_password, password.toUtf8());
        appendShort(block, isc_dpb_lc_ctype, QByteArrayLiteral("WIN1251"));
        ISC_STATUS_ARRAY status{};
        isc_db_handle database = 0;
        isc_create_database(status, 0, name.constData(), &database, static_cast<short>(block.size()),
                            block.constData(), 0);
        if (!failed(status)) {
            isc_detach_database(status, &database);
            return;
        }
        m_error = statusText(status);
        if (status[1] != isc_login)
            return;
    }
}

DatabaseCopy::~DatabaseCopy() = default;

QString DatabaseCopy::connectionString() const {
    return host + QLatin1Char(':') + m_path;
}

} // namespace server
