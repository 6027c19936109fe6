#include "exchange/SharedUpdate.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/Shell.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <iostream>

namespace exchange {

void markSharedWork(UpdateMark::Work work, const QString& version) {
    if (!isEmbeddedDatabase())
        writeUpdateMark(work, version);
}

void finishSharedWork() {
    if (isEmbeddedDatabase())
        return;
    if (isDatabaseShutDown())
        bringDatabaseOnline();
    clearUpdateMark();
}

Settlement settleSharedWork() {
    if (!dm->db.Connected() || isEmbeddedDatabase() || hasUnsettledUpdate())
        return {};
    try {
        const UpdateMark mark = readUpdateMark();
        // Another seat's mark has kept the login out already.
        if (mark.isSet() ? !isOwnUpdateMark(mark) : !isDatabaseShutDown())
            return {};
        finishSharedWork();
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
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT MAX(updDate) FROM updates WHERE updType = :type"));
    q.ParamByName(QStringLiteral("type")).AsString(UpdateAppType);
    q.Open();
    if (!q.Fields(0).IsNull())
        state.newestPackage = q.Fields(0).AsDateTime();
    return state;
}

Settling settlingOf(const SharedDatabaseState& database, const win::UpdateOutcome& record) {
    if (database.marked)
        return database.markedByThisSeat ? Settling::Act : Settling::Wait;
    if (!database.shutDown)
        return Settling::SettledElsewhere;
    if (record.databaseBack || !record.began.isValid() || !database.newestPackage.isValid())
        return Settling::Act;
    // The database keeps its times as the clock showed them, without a zone.
    const QDateTime began(record.began.date(), record.began.time(), Qt::UTC);
    const QDateTime installed(database.newestPackage.date(), database.newestPackage.time(), Qt::UTC);
    return installed > began ? Settling::SettledElsewhere : Settling::Act;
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
