#pragma once
// Per-user (and installation-wide) string values stored under registry-style key paths,
// such as "Software\Orvenix\General". On Linux each key is one QSettings file of
// organisation "Orvenix"; value names are matched without regard to letter case.
#include <QString>
#include <stdexcept>

namespace win {

class ERegistryError : public std::runtime_error {
public:
    explicit ERegistryError(const QString& message);
};

enum class RegistryScope { User, System };

// Reads a string value; empty when the value or the key is absent.
// Throws ERegistryError when the store cannot be read.
QString readRegistryString(const QString& key, const QString& valueName,
                           RegistryScope scope = RegistryScope::User);

// Writes a string value, creating the key when missing.
// Throws ERegistryError when the store cannot be written.
void writeRegistryString(const QString& key, const QString& valueName, const QString& value,
                         RegistryScope scope = RegistryScope::User);

// Points both scopes at private folders (tests and the demo run use this so that
// nothing touches the user's real settings). An empty folder restores the defaults.
void setRegistryRoot(const QString& userFolder, const QString& systemFolder = QString());

} // namespace win
