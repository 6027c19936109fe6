#pragma once
// A test's private world: create one TestEnvironment at the start of a test (or as a fixture
// member) and everything the program keeps outside itself goes to a fresh temporary folder:
// - the registry's user and system scopes: <root>/registry/user and <root>/registry/system;
// - the local application-data folder: <root>/appdata (win::localAppDataDir());
// - the temp folder: <root>/temp (win::tempDir());
// - the program folder: <root>/app (win::appDir(), win::appFilePath());
// - message boxes and file dialogs: a win::DialogRecorder, reached through dialogs(), which
//   answers OK / an empty path unless answers are queued.
// - the date separator of win::formatDate: '.' (a test may switch it).
// The folders exist when the constructor returns. The destructor restores the real settings,
// folders, dialogs and date separator and removes the temporary folder. Only one should be alive at a time.
#include "tests/support/DialogRecorder.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    // The temporary folder that holds everything below.
    QString root() const { return m_root.path(); }
    // A path below root(), e.g. path("app/Import").
    QString path(const QString& relative) const;

    QString registryUserDir() const { return path(QStringLiteral("registry/user")); }
    QString registrySystemDir() const { return path(QStringLiteral("registry/system")); }
    QString appDataDir() const { return path(QStringLiteral("appdata")); }
    QString tempDir() const { return path(QStringLiteral("temp")); }
    QString appDir() const { return path(QStringLiteral("app")); }

    win::DialogRecorder& dialogs() { return *m_dialogs; }

private:
    QTemporaryDir m_root;
    std::unique_ptr<win::DialogRecorder> m_dialogs;
};

// Makes a file and its folder read-only for as long as it lives, as a run under sudo leaves the
// settings. Modes do not stop root, so for root both are made immutable (chattr) as well; where
// that cannot be done, inForce() is false and the test should skip.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& file);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool inForce() const;

private:
    QString m_file;
    QString m_folder;
    bool m_immutable = false;
};
