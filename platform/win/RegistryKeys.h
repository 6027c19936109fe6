#pragma once
// The program's registry keys, declared once for orvenix and updater alike (this header needs
// nothing but Qt Core). Per-user keys live under the current user's root; ServerKey is
// installation-wide (win::RegistryScope::System).
#include <QString>

// Every per-user value of the program that has no key of its own (dbPath, appPath, user, ...).
inline const QString GeneralKey = QStringLiteral("Software\\Orvenix\\General");
// The server account and passwords, and the settings key.
inline const QString ServerKey = QStringLiteral("Software\\Orvenix\\Server");
// The order journal's values.
inline const QString OrdersKey = QStringLiteral("Software\\Orvenix\\Orders");
// The client list's sort order.
inline const QString ClientsKey = QStringLiteral("Software\\Orvenix\\Clients");
// The component list's sort order and filter.
inline const QString KitsKey = QStringLiteral("Software\\Orvenix\\Kits");
