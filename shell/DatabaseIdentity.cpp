/*
 * Reads which database is open, gives it a generated identifier once, and compares two such
 * identities. File name and identifier are read through one query object, one after the other. The
 * identifier is written on another query and committed at once.
 */
#include "shell/DatabaseIdentity.h"

#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"

#include <QUuid>

DatabaseIdentity readDatabaseIdentity() {
    return readDatabaseIdentity(dm->q1);
}

DatabaseIdentity readDatabaseIdentity(TIBQuery& q) {
    DatabaseIdentity identity;
    q.SQL.Clear();
    // The table is counted in the system catalogue first, because selecting from a missing table
    // would raise an error; without it the file name is returned with an empty id.
    q.SQL.Add(
        QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM', 'DB_NAME'), "
                       "(SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'DATABASEIDENTITY') "
                       "FROM RDB$DATABASE"));
    q.Open();
    identity.file = q.Fields(0).AsString();
    if (q.Fields(1).AsInteger() == 0)
        return identity;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT FIRST 1 diId FROM databaseIdentity"));
    q.Open();
    if (!q.Eof())
        identity.id = q.Fields(0).AsString();
    return identity;
}

void makeDatabaseIdentifier() {
    // An existing identifier is never replaced, so repeated calls change nothing.
    if (!readDatabaseIdentity().id.isEmpty())
        return;
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("INSERT INTO databaseIdentity (diId) VALUES (:id)"));
    q.ParamByName(QStringLiteral("id")).AsString(QUuid::createUuid().toString(QUuid::WithoutBraces));
    q.ExecSQL();
    dm->IBTransaction.Commit();
}

SameDatabase sameDatabase(const DatabaseIdentity& recorded, const DatabaseIdentity& opened) {
    if (recorded.file.isEmpty())
        return SameDatabase::CannotTell;
    const bool sameFile = recorded.file == opened.file;
    if (recorded.id.isEmpty() || opened.id.isEmpty()) {
        // One of them kept no identifier: only both without one at the same place are the same.
        if (!sameFile)
            return SameDatabase::No;
        // At least one id is empty here, so they are equal only when both are.
        return recorded.id == opened.id ? SameDatabase::Yes : SameDatabase::CannotTell;
    }
    if (recorded.id != opened.id)
        return SameDatabase::No;
    // A copy, or the database moved: which of them the record speaks of, nothing says.
    return sameFile ? SameDatabase::Yes : SameDatabase::CannotTell;
}
