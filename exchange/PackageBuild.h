#pragma once
// The supplier's update package: every reference table as a scrambled dump, the program's own
// executable under the fixed name "orvenix", the updater beside it under "updater", and the
// prepared "script.dat" when there is one, packed and signed as "orvenix_" + version + ".upd" in
// the local Orvenix/Backup/ folder.
#include "exchange/TableDumps.h"

#include <QString>

namespace exchange {

// The entry the program's executable travels under; the dealer's updater installs this name.
inline const QString PackageProgramEntry = QStringLiteral("orvenix");
// The entry the updater travels under, so that an installation's updater is as new as its program:
// the dealer's program puts it in place before it starts it.
inline const QString PackageUpdaterEntry = QStringLiteral("updater");

// "orvenix_" + version + ".upd".
QString packageFileName(const QString& version);
// The local folders of a build: L/Orvenix/Backup/, L/Orvenix/Script/, L/Orvenix/Restore/.
QString backupFolder();
QString scriptFolder();
QString restoreFolder();

// Builds the package of the running version and returns its file name. Deletes the Backup
// folder first; dumps go to a stamped work folder below it, which is deleted at the end. The date
// separator is "-" during the build only (the program's own is back afterwards, also after a
// failure). The signing key is checked before any table is dumped. report.currentTable gets the
// table-by-table lines (the backup window's second memo). Throws EPackageError (no signing key),
// EExchangeError (also without an updater beside the program), EDatabaseError, zipfile::EZipError.
QString buildUpdatePackage(const DumpReport& report);

} // namespace exchange
