#pragma once
// What the main program and the updater leave each other beyond the command line: the journal of
// the file swaps (in the program folder, beside the program file it replaces) and the record of
// an update handed to the updater, which the program reads at its next start.
#include <QDateTime>
#include <QString>

namespace win {

// programFolder + "/.orvenix-swap".
QString swapJournalFile(const QString& programFolder);

// dataFolder (the local application-data folder) + "/Orvenix/UpdateOutcome".
QString updateOutcomeFile(const QString& dataFolder);
// dataFolder + "/Orvenix/ProgramHandOver": that the record's update is a new program alone. It lies
// beside the record because an updater of before such updates, when it cannot put the program in
// place, writes its plain "failed" over the whole record; read with this file, that says the
// program could not be replaced, not that the database is to be put back.
QString programHandOverFile(const QString& dataFolder);
// dataFolder + "/Orvenix/Computer": this computer's identity, kept beside its update record as
// well as in its settings, so that either restores the other.
QString computerIdentityFile(const QString& dataFolder);

// Writes the file whole or not at all: flushed to disk, in place of the old one in one rename.
bool writeFileWhole(const QString& path, const QByteArray& content);

struct UpdateOutcome {
    enum class State {
        None,            // no update is waiting for its end
        Applying,        // the program is changing the database for an update (left so by a kill)
        Pending,         // the program handed an update to the updater, which has not finished it
        Failed,          // the updater could not put the new program in place
        RollingBack,     // a rollback began (the database may be put back already); reason: the point
        RollbackResumed, // a start handed the cut-short rollback to the updater again; reason: the point
        RollbackFailed,  // the updater could not put the rollback point's files back
        ProgramPending,  // the program handed a new program alone (the database as it is) to the updater
        ProgramFailed,   // the updater could not put that program in place
    };
    State state = State::None;
    QString reason;   // Failed, RollbackFailed, ProgramFailed: what went wrong; RollingBack: the point's name
    QString database; // the connection string of the database the work began on; empty: not known
    // What that database is whatever names it: the file the engine reported it opened, and the
    // identifier kept inside it; empty: not known (an older record, or a database without one).
    QString databaseFile;
    QString databaseId;
    QDateTime began; // when the work began (this computer's clock, never compared with another's)
    // This computer has begun to put the rollback point's database back (written before the
    // restore starts): a database shut down without a mark is then its own to finish.
    bool restoring = false;
    // The database of the rollback point has been put back (the server's backup is used up).
    bool databaseBack = false;

    // Whether the record speaks of the database: every state but None and the program-only ones.
    bool concernsDatabase() const;
};

// Records written before the database, the time and the put-back were kept read with those left
// empty (the reason is what follows the state). A plain Failed (no database) beside the hand-over
// of a program alone reads as ProgramFailed.
UpdateOutcome readUpdateOutcome(const QString& dataFolder);
// Writes the record (writeFileWhole); false when it cannot. State None removes it. ProgramPending
// writes the hand-over of a program alone first; every other state removes it.
bool writeUpdateOutcome(const QString& dataFolder, const UpdateOutcome& outcome);
bool writeUpdateOutcome(const QString& dataFolder, UpdateOutcome::State state, const QString& reason = {});
// Moves the record to another state and reason, keeping the database and the time it names.
bool moveUpdateOutcome(const QString& dataFolder, UpdateOutcome::State state, const QString& reason = {});
// Removes the record and the hand-over of a program alone.
void clearUpdateOutcome(const QString& dataFolder);

} // namespace win
