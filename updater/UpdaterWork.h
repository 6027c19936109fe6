#pragma once
// What the updater does with files: an update installs the staged program file over the program,
// a rollback puts the program file and the database file of a rollback point back. The files are
// swapped through a journal beside the program (win::swapFiles): each is written beside its target
// and flushed, then renamed over it, so a program that still runs keeps its old file until it
// ends, a target is never left half written, and a kill at any point is finished at the next
// start (finishInterruptedSwaps). The program file keeps (or gets) its execute bits. A rollback
// stages both files before it replaces either; on any failure the old files stay as they were.
#include <QString>
#include <QStringList>

namespace updater {

// The main program's fixed file name in the program folder; update packages carry it under the
// same name.
inline const QString ProgramFileName = QStringLiteral("orvenix");
// Below the local application-data folder: the staged program file and the rollback points.
inline const QString StagingFolderName = QStringLiteral("Orvenix/LastApp");
inline const QString RollbackFolderName = QStringLiteral("Orvenix/Backup");

enum class Command { None, Update, Rollback };

struct CommandLine {
    Command command = Command::None;
    // A rollback's point: one plain folder name, or empty (nothing to restore).
    QString point;
};

// The arguments after the program's own name. "update" and "rollback" are compared exactly;
// a rollback's point name is accepted only as one plain folder name (no separators, not "." or
// ".."); anything else is Command::None.
CommandLine parseCommandLine(const QStringList& arguments);

struct Places {
    QString programFolder; // the folder of the updater's own file, which holds the program
    QString dataFolder;    // the local application-data folder
    QString databaseFile;  // the per-user dbPath
    QString programFile() const;
    QString updaterFile() const; // the updater's own file, which the program may have replaced
    QString swapJournal() const;
    QString stagingFolder() const;
    QString rollbackPoint(const QString& name) const;
};

struct Outcome {
    bool ok = true;
    QStringList replaced; // the targets written, in order
    QString error;        // what failed (for standard error), when !ok
};

// Finishes (or undoes) a swap that a killed run left, and removes its staged files; the first
// thing every run does.
void finishInterruptedSwaps(const Places& places);

// Installs the staged program file, then deletes the staging folder. Nothing staged: nothing to
// do (ok). A failure keeps the old program and the staging folder.
Outcome installStagedProgram(const Places& places);

// Restores the program file and the database file of the rollback point. No point of that name
// (or an empty name): nothing to do (ok). A file the point lacks is left as it is (a point made
// for a database of another name restores only the program).
Outcome restoreRollbackPoint(const Places& places, const QString& point);

} // namespace updater
