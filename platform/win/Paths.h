#pragma once
// Folders, names and the program version that the original platform gave the program.
#include <QString>
#include <QStringList>

namespace win {

// The folder of the running executable, without a trailing separator.
QString appDir();
// The full file name of the running executable.
QString appFilePath();
// The user's local application-data folder (the data folder of the desktop), no trailing separator.
QString localAppDataDir();
// A private temp folder of this user below the system temp folder; created when missing,
// empty when none can be made.
QString tempDir();
// Makes folder (mode 0700, in the one call that creates it) unless it exists. True when folder is
// then a real folder (not a link) of this user's own that nobody else may enter; an existing one
// owned by another account or open to others is refused, never changed.
bool makePrivateFolder(const QString& folder);
// The same folder without the test overrides, for what must outlive a test (the database
// engine's lock files).
QString privateTempDir();
// The computer's host name; empty on failure.
QString computerName();
// The signed-in operating-system user's name; empty on failure.
QString userName();
// This machine's own identifier as its system keeps it (/etc/machine-id), which copying a user's
// settings or folders to another machine does not carry; empty when the system keeps none.
QString machineId();
// The first identifier that one of files holds (blanks around it dropped), or empty.
QString firstMachineId(const QStringList& files);
// The program version "major.minor.release.build".
QString appVersion();

// A relative folder or file name written the Windows way ("Orvenix\Backup\") with "/" instead
// of each backslash, ready to append to one of the folders above.
QString withSlashes(const QString& path);

// Test hooks: override localAppDataDir and tempDir, and appDir. Empty strings restore the defaults.
void setFolderOverrides(const QString& localAppData, const QString& temp);
void setAppDirOverride(const QString& folder);
// Test hook: appVersion gives version instead of the program's own; empty restores it.
void setAppVersionOverride(const QString& version);
// Test hook: computerName gives name instead of the host's (another computer's seat); empty
// restores it.
void setComputerNameOverride(const QString& name);
// Test hook: machineId gives id instead of this machine's (another computer's seat); empty restores it.
void setMachineIdOverride(const QString& id);

} // namespace win
