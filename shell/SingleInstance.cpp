#include "shell/SingleInstance.h"

#include "platform/win/Paths.h"

#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

const QByteArray RaiseRequest = QByteArrayLiteral("raise\n");
constexpr int SocketTimeoutMs = 1000;

QString defaultFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? win::tempDir() : runtime;
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder.isEmpty() ? defaultFolder() : folder) {}

SingleInstance::~SingleInstance() {
    if (m_server)
        m_server->close();
}

QString SingleInstance::lockFileName() const {
    return QDir(m_folder).filePath(QStringLiteral("orvenix.lock"));
}

QString SingleInstance::socketName() const {
    return QDir(m_folder).filePath(QStringLiteral("orvenix.socket"));
}

bool SingleInstance::claim() {
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(lockFileName());
    // The lock is held for the whole run, so its age says nothing; a lock is stale only when the
    // copy that wrote it no longer runs, which QLockFile finds out from the process id.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        listen();
        return true;
    }
    const bool heldByAnother = m_lock->error() == QLockFile::LockFailedError;
    m_lock.reset();
    // A folder we cannot write to says nothing about another copy; run without the marker then.
    if (!heldByAnother)
        qWarning().noquote() << "Cannot create the lock file" << lockFileName();
    return !heldByAnother;
}

void SingleInstance::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket left on disk belongs to a copy that crashed.
    QLocalServer::removeServer(socketName());
    if (!m_server->listen(socketName())) {
        qWarning().noquote() << "Cannot listen for other copies:" << m_server->errorString();
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptRequests);
}

void SingleInstance::acceptRequests() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        const auto readRequests = [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() == RaiseRequest)
                    Q_EMIT raiseRequested();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequests);
        // A request that arrived together with the hang-up is still answered.
        connect(socket, &QLocalSocket::disconnected, this, [socket, readRequests] {
            readRequests();
            socket->deleteLater();
        });
        readRequests();
    }
}

bool SingleInstance::askRunningCopyToRaise() {
    QLocalSocket socket;
    socket.connectToServer(socketName());
    if (!socket.waitForConnected(SocketTimeoutMs))
        return false;
    socket.write(RaiseRequest);
    const bool sent = socket.waitForBytesWritten(SocketTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(SocketTimeoutMs);
    return sent;
}
