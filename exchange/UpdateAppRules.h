#pragma once
// The rules of a dealer's program update that need no database or window: which server files are
// packages, their versions and order, and the statements of a package's script.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace exchange {

// "orvenix_" + a version of one to four whole numbers separated by "." + ".upd".
bool isPackageName(const QString& name);
// The version text of a package name: what follows the first "_", without the last four
// characters ("orvenix_4.20.11.0.upd" gives "4.20.11.0").
QString getAppLastVersion(const QString& fileName);
// Compares two version texts number by number, a missing part counting as 0: below 0 when a is
// older, 0 when the same, above 0 when newer.
int compareVersions(const QString& a, const QString& b);
// The order packages are applied in: by version number (orvenix_4.9.upd before orvenix_4.10.upd),
// names that are no package names before every package and among themselves by name.
int comparePackageNames(const QString& a, const QString& b);
// The newer of the running version and every installed package's version.
QString installedVersion(const QString& runningVersion, const QStringList& installedPackages);
// Of a server folder's file names, the packages that wait: named like packages, not installed,
// and no older than installed; oldest first (the order they are applied in).
QStringList waitingPackages(const QStringList& serverFiles, const QStringList& installedPackages,
                            const QString& installed);

// What the update window offers, from the server folder's file names, the installed packages and
// the running version: the packages that wait for the database (their update brings the database
// and the program up to the newest of them); else, when the program is older than the newest
// package the database has installed (its version), that package's program alone, if the server
// still holds the package.
struct UpdateOffer {
    QStringList packages;    // the waiting packages, oldest first
    QString programPackage;  // no package waits: the installed package whose program is offered
    QString databaseVersion; // the version of the newest package installed; empty: none
    // The program is older than the database's version (whether or not the server has it).
    bool programBehind = false;
};
UpdateOffer updateOffer(const QStringList& serverFiles, const QStringList& installedPackages,
                        const QString& runningVersion);

// The statements of a script: every statement ends at a ";", which stays part of it; what
// follows the last ";" is not a statement. Blank statements are dropped. The bytes are UTF-8,
// or Windows-1251 where they are not valid UTF-8.
QStringList scriptStatements(const QByteArray& script);
// The table a "CREATE TABLE name ..." statement makes (upper case unless quoted), else empty.
QString createdTable(const QString& statement);
// The index a "CREATE [UNIQUE] [ASC|DESC] INDEX name ..." statement makes (upper case unless
// quoted), else empty.
QString createdIndex(const QString& statement);
// The table and the column of an "ALTER TABLE table ADD column ..." statement that adds one
// column (upper case unless quoted), else both empty.
struct AddedColumn {
    QString table;
    QString column;
};
AddedColumn addedColumn(const QString& statement);
// The table whose columns a statement makes or changes ("CREATE", "RECREATE" or "ALTER TABLE
// name"; upper case unless quoted), else empty.
QString changedTable(const QString& statement);

} // namespace exchange
