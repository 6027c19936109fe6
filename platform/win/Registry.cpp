#include "platform/win/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <cerrno>
#include <memory>
#include <optional>
#include <unistd.h>

namespace win {

namespace {

const QString Organisation = QStringLiteral("Orvenix");
// The file that holds keys outside "Software\Orvenix\<name>".
const QString OtherKeysFile = QStringLiteral("Other");

QString g_userRoot;
QString g_systemRoot;

struct KeyLocation {
    QString application; // the file's name below the organisation folder
    QString group;       // the group inside that file, "" for the file's top level
};

KeyLocation locate(const QString& key) {
    const QStringList parts =
        QString(key).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const bool ours = parts.size() >= 3 &&
                      parts[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0 &&
                      parts[1].compare(Organisation, Qt::CaseInsensitive) == 0;
    if (ours)
        return {parts[2], parts.mid(3).join(QLatin1Char('/'))};
    return {OtherKeysFile, parts.join(QLatin1Char('/'))};
}

void checkValueName(const QString& valueName) {
    // QSettings treats both slashes as group separators, so such a name would land elsewhere.
    if (valueName.isEmpty() || valueName.contains(QLatin1Char('/')) || valueName.contains(QLatin1Char('\\')))
        throw ERegistryError(QStringLiteral("Invalid registry value name \"%1\"").arg(valueName));
}

std::unique_ptr<QSettings> openKey(const KeyLocation& location, RegistryScope scope) {
    const QString& root = scope == RegistryScope::User ? g_userRoot : g_systemRoot;
    std::unique_ptr<QSettings> settings;
    if (root.isEmpty()) {
        settings = std::make_unique<QSettings>(QSettings::NativeFormat,
                                               scope == RegistryScope::User ? QSettings::UserScope
                                                                            : QSettings::SystemScope,
                                               Organisation, location.application);
    } else {
        // The same file layout as the native user scope, below the private folder.
        settings =
            std::make_unique<QSettings>(QDir(root).filePath(Organisation + QLatin1Char('/') +
                                                            location.application + QStringLiteral(".conf")),
                                        QSettings::IniFormat);
    }
    // A per-user value never comes from the installation-wide file.
    settings->setFallbacksEnabled(false);
    if (!location.group.isEmpty())
        settings->beginGroup(location.group);
    return settings;
}

QString describe(const QSettings& settings) {
    return QDir::toNativeSeparators(settings.fileName());
}

// The stored spelling of a value name, matched without regard to case; empty when absent.
QString findValueName(const QSettings& settings, const QString& valueName) {
    const QStringList names = settings.childKeys();
    for (const QString& name : names) {
        if (name.compare(valueName, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

// QSettings reads a file it cannot open as an empty one; that is an error here, not "absent".
void checkReadable(const QSettings& settings) {
    const QFileInfo file(settings.fileName());
    if ((file.exists() && (!file.isFile() || !file.isReadable())) || settings.status() != QSettings::NoError)
        throw ERegistryError(QStringLiteral("Cannot read the settings file %1").arg(describe(settings)),
                             describe(settings));
}

// Whether the file could be saved: QSettings saves a new file beside the old one and renames it,
// so the folder must let us in, and so must the file. A failed save would stay queued in Qt's
// cache of the file and fail every later read of it in this process, so it is never tried.
bool canSave(const QString& fileName) {
    const auto allowed = [](const QString& path) {
        return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0 || errno == ENOENT;
    };
    QFileInfo file(fileName);
    if (file.exists() && ::access(QFile::encodeName(fileName).constData(), W_OK) != 0)
        return false;
    // The nearest folder that exists decides whether the rest can be made.
    QDir folder = file.absoluteDir();
    while (!folder.exists() && !folder.isRoot())
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    return allowed(folder.absolutePath());
}

// The text after "name=" in the top level ([General]) of an INI file, as written; nothing when
// the file has no such line.
std::optional<QString> rawTopLevelValue(const QString& fileName, const QString& name) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QString section;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || (!section.isEmpty() && section != QLatin1String("General")))
            continue;
        if (line.left(equals).trimmed() == name)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

// An installation-wide value is typed by hand. Unquoted, a "," makes it a list and a ";" cuts
// it short; read as empty or shortened it would silently give another password, so such a value
// is an error rather than absent.
void checkSingleText(const QSettings& settings, const KeyLocation& location, const QString& name,
                     const QVariant& value) {
    const auto refuse = [&] {
        throw ERegistryError(QStringLiteral("The setting \"%1\" in %2 is not one text: write its value in "
                                            "double quotes")
                                 .arg(name, describe(settings)),
                             describe(settings));
    };
    if (value.typeId() != QMetaType::QString)
        refuse();
    if (!location.group.isEmpty())
        return;
    const std::optional<QString> raw = rawTopLevelValue(settings.fileName(), name);
    if (raw && !raw->startsWith(QLatin1Char('"')) && raw->contains(QLatin1Char(';')))
        refuse();
}

} // namespace

ERegistryError::ERegistryError(const QString& message, const QString& fileName)
    : std::runtime_error(message.toStdString()), m_fileName(fileName) {}

QString readRegistryString(const QString& key, const QString& valueName, RegistryScope scope) {
    checkValueName(valueName);
    const std::unique_ptr<QSettings> settings = openKey(locate(key), scope);
    checkReadable(*settings);
    const QString stored = findValueName(*settings, valueName);
    if (stored.isEmpty())
        return QString();
    const QVariant value = settings->value(stored);
    if (scope == RegistryScope::System)
        checkSingleText(*settings, locate(key), stored, value);
    return value.toString();
}

void writeRegistryString(const QString& key, const QString& valueName, const QString& value,
                         RegistryScope scope) {
    checkValueName(valueName);
    const std::unique_ptr<QSettings> settings = openKey(locate(key), scope);
    // Saving over a file that could not be read would drop every other value in it.
    checkReadable(*settings);
    if (!canSave(settings->fileName()))
        throw ERegistryError(QStringLiteral("Cannot write the settings file %1").arg(describe(*settings)),
                             describe(*settings));
    const QString stored = findValueName(*settings, valueName);
    settings->setValue(stored.isEmpty() ? valueName : stored, value);
    settings->sync();
    if (settings->status() != QSettings::NoError)
        throw ERegistryError(QStringLiteral("Cannot write the settings file %1").arg(describe(*settings)),
                             describe(*settings));
}

QString registryFileName(const QString& key, RegistryScope scope) {
    return describe(*openKey(locate(key), scope));
}

void setRegistryRoot(const QString& userFolder, const QString& systemFolder) {
    g_userRoot = userFolder;
    g_systemRoot = systemFolder.isEmpty() && !userFolder.isEmpty()
                       ? QDir(userFolder).filePath(QStringLiteral("System"))
                       : systemFolder;
}

} // namespace win
