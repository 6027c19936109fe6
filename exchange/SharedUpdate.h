#pragma once
// What an update or a rollback of a database that a Firebird server holds does so that the other
// computers sharing it keep out until it is whole again: the mark in the database (UpdateMark),
// written before anything changes and cleared, with the database online again, once it is whole.
// Nothing of it on a file the program opens itself.
#include "exchange/ProgramUpdate.h"
#include "shell/UpdateMark.h"

namespace exchange {

// Writes this seat's mark for an update to, or a rollback to, that version. Throws EDatabaseError.
void markSharedWork(UpdateMark::Work work, const QString& version);
// Once the database is whole (as before the work, or put back): brings it online when it is shut
// down, then clears the mark. Throws EExchangeError (DatabaseOnlineFailedText: the mark stays),
// EDatabaseError.
void finishSharedWork();
// Runs at the start once the login opened the database and the previous update or rollback is
// settled: a database this seat left shut down or marked is brought online and its mark cleared.
// The text tells a failure (the program goes on; the next start tries again).
Settlement settleSharedWork();

} // namespace exchange
