#pragma once
// Per-user (and installation-wide) string values stored under registry-style key paths,
// such as "Software\Orvenix\General". On Linux each key is one QSettings file of
// organisation "Orvenix"; value names are matched without regard to letter case.
//
// How key paths map (a leading backslash is ignored; "/" separates like "\"):
// - "Software\Orvenix\X" is QSettings(NativeFormat, <scope>, "Orvenix", "X"), i.e. the file
//   Orvenix/X.conf of the scope's settings folder (~/.config, or /etc/xdg for System).
// - "Software\Orvenix\X\A\B" is the group "A/B" inside that same file.
// - Any other key (outside "Software\Orvenix\<name>") is the group of its whole path, such as
//   "Software/Acme/Tools", inside the one file Orvenix/Other.conf.
// The "Software\Orvenix" part is matched without regard to case; the rest is kept as written.
// Reading never falls back from the user scope to the system one, as with the registry.
#include <QString>
#include <stdexcept>

namespace win {

class ERegistryError : public std::runtime_error {
public:
    // fileName: the settings file that could not be read or written, when there is one.
    explicit ERegistryError(const QString& message, const QString& fileName = QString());
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
};

enum class RegistryScope { User, System };

// Reads a string value; empty when the value or the key is absent.
// Throws ERegistryError when the store cannot be read, and for an installation-wide value that
// is present but not one text (an unquoted value with "," reads as a list, a ";" cuts it short).
QString readRegistryString(const QString& key, const QString& valueName,
                           RegistryScope scope = RegistryScope::User);

// Writes a string value, creating the key when missing.
// Throws ERegistryError when the store cannot be written.
void writeRegistryString(const QString& key, const QString& valueName, const QString& value,
                         RegistryScope scope = RegistryScope::User);

// The file that holds the key's values (for telling a user where a setting is kept).
QString registryFileName(const QString& key, RegistryScope scope = RegistryScope::User);

// Points both scopes at private folders (tests and the demo run use this so that
// nothing touches the user's real settings). Empty folders restore the defaults; a user folder
// given without a system folder puts the system scope in its subfolder "System", so that a test
// never writes the machine's real installation-wide settings.
void setRegistryRoot(const QString& userFolder, const QString& systemFolder = QString());

} // namespace win
