#include "exchange/SharedUpdate.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/Shell.h"
#include "shell/DatabaseIdentity.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <iostream>

namespace exchange {

void markSharedWork(UpdateMark::Work work, const QString& version) {
    // On a file too: the same file may be opened through a server by others before this computer
    // has settled it.
    makeDatabaseIdentifier();
    writeUpdateMark(work, version);
}

void finishSharedWork() {
    if (!isEmbeddedDatabase() && isDatabaseShutDown())
        bringDatabaseOnline();
    clearUpdateMark();
}

Settlement settleSharedWork() {
    if (!dm->db.Connected() || hasUnsettledUpdate())
        return {};
    try {
        if (const UpdateMark mark = readUpdateMark(); mark.isSet()) {
            // Another seat's mark has kept the login out already.
            if (isOwnUpdateMark(mark))
                finishSharedWork();
            return {};
        }
        // Nobody's work of Orvenix: the server's administrator's, which is not ours to end.
        if (!isEmbeddedDatabase() && isDatabaseShutDown())
            return {DatabaseShutDownText, true};
    } catch (const std::exception& error) {
        std::cerr << "Settling the shared database: " << error.what() << std::endl;
        return {failureText(error), false};
    }
    return {};
}

SharedDatabaseState readSharedDatabaseState(TIBQuery& q) {
    SharedDatabaseState state;
    const UpdateMark mark = readUpdateMark(q);
    state.marked = mark.isSet();
    state.markedByThisSeat = isOwnUpdateMark(mark);
    state.shutDown = isDatabaseShutDown(q);
    return state;
}

Settling settlingOf(const SharedDatabaseState& database, const win::UpdateOutcome& record) {
    if (database.marked)
        return database.markedByThisSeat ? Settling::Act : Settling::Wait;
    if (!database.shutDown)
        return Settling::SettledElsewhere;
    // A rollback's record is written right before its restore begins.
    const bool restoring = record.restoring || record.state == win::UpdateOutcome::State::RollingBack ||
                           record.state == win::UpdateOutcome::State::RollbackResumed;
    return restoring ? Settling::Act : Settling::Wait;
}

QString dropSettledElsewhere(const QString& point, const win::UpdateOutcome& record) {
    if (!point.isEmpty())
        removeServerBackup(point);
    win::deleteTree(lastAppFolder());
    clearUpdateRecord();
    return record.state == win::UpdateOutcome::State::RollingBack ||
                   record.state == win::UpdateOutcome::State::RollbackResumed
               ? RollbackSettledElsewhereText
               : UpdateSettledElsewhereText;
}

} // namespace exchange
