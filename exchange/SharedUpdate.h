#pragma once
// What an update or a rollback of a database does so that the other computers sharing it keep
// out until it is whole again: the mark in the database (UpdateMark), written before anything
// changes and cleared once it is whole, on a server's database with the database online again.
// And whether the work this computer left unfinished on such a database is still its own to
// settle there.
#include "exchange/ProgramUpdate.h"
#include "platform/win/UpdateHandOver.h"
#include "shell/UpdateMark.h"

class TIBQuery;

namespace exchange {

// Gives the database its identifier when it has none and writes this seat's mark for an update
// to, or a rollback to, that version. Throws EDatabaseError.
void markSharedWork(UpdateMark::Work work, const QString& version);
// Once the database is whole (as before the work, or put back): brings a server's database online
// when it is shut down, then clears the mark. Throws EExchangeError (DatabaseOnlineFailedText: the
// mark stays), EDatabaseError.
void finishSharedWork();
// Runs at the start once the login opened the database and the previous update or rollback is
// settled: a database this seat left marked is brought online and its mark cleared. One a server
// keeps shut down with nobody's mark is not this seat's to open: the start ends, saying so. The
// text tells a failure (the program goes on; the next start tries again).
Settlement settleSharedWork();

// What a database a server holds says of the work under way on it.
struct SharedDatabaseState {
    bool marked = false; // it carries a mark
    bool markedByThisSeat = false;
    bool shutDown = false;
};
// Reads it on q (its own connection's query). Throws EDatabaseError.
SharedDatabaseState readSharedDatabaseState(TIBQuery& q);

enum class Settling {
    Act,              // the work is this computer's to settle: it puts the database back or finishes
    SettledElsewhere, // the database has been settled without it: its record no longer applies
    Wait,             // another computer's work, or the server's administrator, holds it meanwhile
};
// Whether this computer's record of an unfinished update or rollback still applies to the
// database: while the database carries this computer's mark, or is shut down with no mark while
// the record says that this computer began to put the database back (a restore cut short leaves
// no mark). Online with no mark, it has been settled without this computer. No clock is compared.
Settling settlingOf(const SharedDatabaseState& database, const win::UpdateOutcome& record);

// When the record does not apply any more: clears it, the staged program and the server's
// backup of the rollback point (so it is never put back over the work done since), and says so.
QString dropSettledElsewhere(const QString& point, const win::UpdateOutcome& record);

} // namespace exchange
