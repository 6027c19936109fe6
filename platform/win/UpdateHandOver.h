#pragma once
// What the main program and the updater leave each other beyond the command line: the journal of
// the file swaps (in the program folder, beside the program file it replaces) and the record of
// an update handed to the updater, which the program reads at its next start.
#include <QString>

namespace win {

// programFolder + "/.orvenix-swap".
QString swapJournalFile(const QString& programFolder);

// dataFolder (the local application-data folder) + "/Orvenix/UpdateOutcome".
QString updateOutcomeFile(const QString& dataFolder);

struct UpdateOutcome {
    enum class State {
        None,            // no update is waiting for its end
        Applying,        // the program is changing the database for an update (left so by a kill)
        Pending,         // the program handed an update to the updater, which has not finished it
        Failed,          // the updater could not put the new program in place
        RollingBack,     // a rollback began (the database may be put back already); reason: the point
        RollbackResumed, // a start handed the cut-short rollback to the updater again; reason: the point
        RollbackFailed,  // the updater could not put the rollback point's files back
    };
    State state = State::None;
    QString reason; // Failed, RollbackFailed: what went wrong; RollingBack: the point's name
};

UpdateOutcome readUpdateOutcome(const QString& dataFolder);
// Writes the record (flushed to disk); false when it cannot.
bool writeUpdateOutcome(const QString& dataFolder, UpdateOutcome::State state, const QString& reason = {});
void clearUpdateOutcome(const QString& dataFolder);

} // namespace win
