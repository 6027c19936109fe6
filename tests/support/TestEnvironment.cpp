/*
 * Redirects the process-wide settings of the win layer to folders under one temporary root, and
 * puts them back in the destructor. Since those settings are shared by the whole process, a second
 * live environment would replace the first one's. ReadOnlyFile stands apart: it changes modes on
 * the real file system and undoes that when it goes.
 */
#include "tests/support/TestEnvironment.h"

#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <stdexcept>
#include <unistd.h>

TestEnvironment::TestEnvironment() {
    if (!m_root.isValid())
        throw std::runtime_error("Cannot create a temporary folder for the test");
    for (const QString& folder :
         {registryUserDir(), registrySystemDir(), appDataDir(), tempDir(), appDir()}) {
        if (!QDir().mkpath(folder))
            throw std::runtime_error("Cannot create the test folder " + folder.toStdString());
    }
    win::setRegistryRoot(registryUserDir(), registrySystemDir());
    win::setFolderOverrides(appDataDir(), tempDir());
    win::setAppDirOverride(appDir());
    win::setDateSeparator(QLatin1Char('.'));
    m_dialogs = std::make_unique<win::DialogRecorder>();
}

TestEnvironment::~TestEnvironment() {
    m_dialogs.reset();
    win::setDateSeparator(QLatin1Char('.'));
    win::setAppDirOverride(QString());
    // The constructor does not set this override or the computer name; both are cleared so that a
    // test's own values do not reach the next test.
    win::setAppVersionOverride(QString());
    win::setComputerNameOverride(QString());
    win::setFolderOverrides(QString(), QString());
    win::setRegistryRoot(QString(), QString());
}

QString TestEnvironment::path(const QString& relative) const {
    return QDir(m_root.path()).filePath(relative);
}

ReadOnlyFile::ReadOnlyFile(const QString& file) : m_file(file), m_folder(QFileInfo(file).absolutePath()) {
    QFile::setPermissions(m_file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Without write permission on the folder, the file cannot be replaced by renaming or deleting
    // either.
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
    if (::geteuid() == 0)
        m_immutable =
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_file, m_folder}) == 0;
}

ReadOnlyFile::~ReadOnlyFile() {
    // Has to come first: modes of an immutable file cannot be changed, even by root.
    if (m_immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_file, m_folder});
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
}

bool ReadOnlyFile::inForce() const {
    return ::geteuid() != 0 || m_immutable;
}
