#pragma once
// What a database is, whatever name opened it ("/path/base.fdb" through the embedded engine and
// "localhost:/path/base.fdb" through the server are one file): the file the engine reports it
// opened, and the identifier the program keeps inside the database (table databaseIdentity), which
// tells apart two databases of one path on two servers. An unfinished update is settled only on
// the database its record names by these.
#include <QString>

class TIBQuery;

struct DatabaseIdentity {
    QString file; // the engine's full name of the file (links resolved), on the server's machine
    QString id;   // empty: the database keeps none yet
};

// The data module's database (dm->q1), or q's. Throws EDatabaseError.
DatabaseIdentity readDatabaseIdentity();
DatabaseIdentity readDatabaseIdentity(TIBQuery& q);

// Gives the data module's database its identifier when it has none (the start's schema step made
// the table), and commits; the first mark of an update or a rollback asks for it, so that the
// record and the backups made after it know the database by it. Throws EDatabaseError.
void makeDatabaseIdentifier();

enum class SameDatabase {
    Yes,
    No,        // another database: the record's is somewhere else
    CannotTell // the same identifier at another place, or the identifier gone from the recorded file
};
// Whether the database opened is the one recorded (an empty recorded identity cannot tell).
SameDatabase sameDatabase(const DatabaseIdentity& recorded, const DatabaseIdentity& opened);
