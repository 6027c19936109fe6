#include "tests/support/TestEnvironment.h"

#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"

#include <QDir>
#include <stdexcept>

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
    win::setFolderOverrides(QString(), QString());
    win::setRegistryRoot(QString(), QString());
}

QString TestEnvironment::path(const QString& relative) const {
    return QDir(m_root.path()).filePath(relative);
}
