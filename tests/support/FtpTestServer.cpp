/*
 * Runs a Python FTP server as a child process: the constructor turns the options into command-line
 * arguments, starts the script and blocks until the port is read from its first output line. The
 * file helpers do not speak FTP but work straight on the temporary root folder, so a test can
 * prepare or check files beside the connection it exercises. Failures to start or to write are
 * thrown as std::runtime_error.
 */
#include "tests/support/FtpTestServer.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QUuid>

#include <stdexcept>

FtpTestServer::FtpTestServer() : FtpTestServer(Options{}) {}

FtpTestServer::FtpTestServer(Options options)
    : m_password(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    if (!m_root.isValid())
        throw std::runtime_error("FTP test server: no temporary root");
    QStringList arguments{QStringLiteral(ORVENIX_SOURCE_DIR "/scripts/ftp-server.py"), m_root.path(),
                          QStringLiteral("--die-with-parent")};
    if (!options.knowsSize)
        arguments.append(QStringLiteral("--no-size"));
    for (const QString& name : options.shortDownloads)
        arguments << QStringLiteral("--short-download") << name;
    for (const QString& name : options.endlessDownloads)
        arguments << QStringLiteral("--endless-download") << name;
    if (options.trickleBytesPerSecond > 0)
        arguments << QStringLiteral("--trickle") << QString::number(options.trickleBytesPerSecond);
    if (options.extraListingLines > 0)
        arguments << QStringLiteral("--long-listing") << QString::number(options.extraListingLines);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Passed through the environment, so the password does not appear among the command-line
    // arguments.
    environment.insert(QStringLiteral("ORVENIX_FTP_PASSWORD"), m_password);
    m_process.setProcessEnvironment(environment);
    // Only standard error goes on to the test's own; standard output stays readable here for the
    // port line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!m_process.waitForStarted(10000))
        throw std::runtime_error("FTP test server: /usr/bin/python3 does not start");
    // The first line is "port N".
    while (!m_process.canReadLine()) {
        // The limit holds for each wait, not for the whole loop: part of a line starts another 15
        // seconds.
        if (!m_process.waitForReadyRead(15000))
            throw std::runtime_error("FTP test server: no port reported (is python3-pyftpdlib installed?)");
    }
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("port "))
        throw std::runtime_error("FTP test server: unexpected first line " + line.toStdString());
    // "port 2121" gives "2121" from position 5; text that is no number gives port 0.
    m_port = line.mid(5).toInt();
}

FtpTestServer::~FtpTestServer() {
    // A polite stop first, a kill after 5 seconds. The root folder is declared before the process,
    // so it is removed after it.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString FtpTestServer::address() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString FtpTestServer::localPath(const QString& serverPath) const {
    // Plain joining, so the path must start with a slash: root "/tmp/r" and "/a/x" give
    // "/tmp/r/a/x".
    return m_root.path() + serverPath;
}

void FtpTestServer::makeFolder(const QString& serverPath) const {
    if (!QDir().mkpath(localPath(serverPath)))
        throw std::runtime_error("FTP test server: cannot make a folder");
}

void FtpTestServer::putFile(const QString& serverPath, const QByteArray& content) const {
    QFile file(localPath(serverPath));
    // Replaces an existing file, but the folder must be there already.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("FTP test server: cannot write a file");
}

QByteArray FtpTestServer::fileContent(const QString& serverPath) const {
    QFile file(localPath(serverPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FtpTestServer::exists(const QString& serverPath) const {
    return QFile::exists(localPath(serverPath));
}

QStringList FtpTestServer::fileNames(const QString& serverFolder) const {
    return QDir(localPath(serverFolder)).entryList(QDir::Files, QDir::Name);
}
