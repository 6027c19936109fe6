#pragma once
// Helpers for tests that use the real Firebird server that test.sh starts on 127.0.0.1:3050.
// The server is shared by everything on the machine: a test that uses it runs under the CTest
// resource lock "firebird_server" and puts back what it changed (administrator password, users).
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace server {

inline const QString host = QStringLiteral("127.0.0.1");
inline constexpr int port = 3050;
inline const QString adminUser = QStringLiteral("SYSDBA");
// The administrator password the server has when the tests start (set by scripts/services.sh).
inline const QString factoryPassword = QStringLiteral("tundrafog");
// The administrator password the program's login step sets on a local server.
inline const QString programPassword = QStringLiteral("morvik83");

// True when something accepts TCP connections on host:port.
bool available();
// True when the test run promises a server (ORVENIX_REQUIRE_FB_SERVER=1), so its absence is a
// failure rather than a reason to skip.
bool required();

// Sets the administrator's password back to factoryPassword, whichever of the known passwords
// it has now. False when the server refuses both (or is not there).
bool restoreFactoryPassword();
// Removes a user from the server's security database; false when that fails (e.g. no such user).
bool deleteUser(const QString& userName);

// A private copy of a database file in a folder that the server's account can read and write
// (the server opens files as "firebird"); the folder goes when the copy goes.
class DatabaseCopy {
public:
    // Copies sourceFile; with an empty sourceFile an empty database is created through the
    // server. Check ok() (and error()) before use.
    explicit DatabaseCopy(const QString& sourceFile = {});
    ~DatabaseCopy();
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QString path() const { return m_path; }
    // "127.0.0.1:/path/to/copy.fdb"
    QString connectionString() const;

private:
    QTemporaryDir m_folder;
    QString m_path;
    QString m_error;
};

} // namespace server

// Put at the start of a test (or its fixture's SetUp): skips the test when no server is
// listening, or fails it when the run requires one.
#define REQUIRE_FIREBIRD_SERVER()                                                                            \
    do {                                                                                                     \
        if (!::server::available()) {                                                                        \
            if (::server::required())                                                                        \
                FAIL() << "no Firebird server on 127.0.0.1:3050";                                            \
            else                                                                                             \
                GTEST_SKIP() << "no Firebird server on 127.0.0.1:3050";                                      \
        }                                                                                                    \
    } while (false)
