/*
 * Keeps, reads and judges the row by which one seat tells the others that it is changing the
 * shared database. sharedUseRefusal shows the whole path: it reads the mark, compares it with the
 * identity from thisComputer and turns another seat's mark into the text a login shows. Reading
 * first asks the system tables which columns exist, as a table made by an older program may lack
 * some. On the data module, reads run on q1 and changes on q4, so a call replaces whatever result
 * those queries held.
 */
#include "shell/UpdateMark.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/UpdateHandOver.h"
#include "shell/SchemaUpgrade.h"
#include "shell/ThisComputer.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QStringList>

#include <iostream>

namespace {

// Stored in umWork; any word but the rollback one reads back as an update.
const QString UpdateWork = QStringLiteral("update");
const QString RollbackWork = QStringLiteral("rollback");

// What the database has of the mark's table. Reading needs only exists; writing needs isWhole,
// because replaceMark fills both newer columns.
struct MarkTable {
    bool exists = false;
    bool hasInstallation = false; // made before the installation column: a mark of an older program
    bool hasMachine = false;      // made before the machine column
    bool isWhole() const { return exists && hasInstallation && hasMachine; }
};

MarkTable markTable(TIBQuery& q) {
    q.SQL.Clear();
    // RDB$DATABASE has exactly one row, so the three counts come back as one row even when the
    // table is missing. The names are in capitals because Firebird stores unquoted names so.
    q.SQL.Add(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'UPDATEMARK'), "
                       "(SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'UPDATEMARK' "
                       "AND RDB$FIELD_NAME = 'UMINSTALLATION'), "
                       "(SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'UPDATEMARK' "
                       "AND RDB$FIELD_NAME = 'UMMACHINE') FROM RDB$DATABASE"));
    q.Open();
    // The order is that of the SELECT and of MarkTable's fields.
    return {q.Fields(0).AsInteger() > 0, q.Fields(1).AsInteger() > 0, q.Fields(2).AsInteger() > 0};
}

void exec(TIBQuery& q, const QString& statement) {
    q.SQL.Clear();
    q.SQL.Add(statement);
    q.ExecSQL();
}

// This seat's mark in place of any other, on q; the caller commits.
void replaceMark(TIBQuery& q, UpdateMark::Work work, const QString& version) {
    // Deletion and insertion share one transaction, so other seats see the old mark until the
    // commit and then the new one, with no gap between them.
    exec(q, QStringLiteral("DELETE FROM updateMark"));
    const ComputerIdentity me = thisComputer();
    q.SQL.Clear();
    q.SQL.Add(
        QStringLiteral("INSERT INTO updateMark (umId, umWork, umComputer, umAccount, umInstallation, "
                       "umMachine, umVersion, umTime) "
                       "VALUES (1, :work, :computer, :account, :installation, :machine, :version, :time)"));
    q.ParamByName(QStringLiteral("work"))
        .AsString(work == UpdateMark::Work::Rollback ? RollbackWork : UpdateWork);
    q.ParamByName(QStringLiteral("computer")).AsString(win::computerName());
    q.ParamByName(QStringLiteral("account")).AsString(me.account);
    q.ParamByName(QStringLiteral("installation")).AsString(me.installation);
    q.ParamByName(QStringLiteral("machine")).AsString(me.machine);
    q.ParamByName(QStringLiteral("version")).AsString(version);
    q.ParamByName(QStringLiteral("time")).AsDateTime(QDateTime::currentDateTime());
    q.ExecSQL();
}

} // namespace

UpdateMark readUpdateMark() {
    return readUpdateMark(dm->q1);
}

UpdateMark readUpdateMark(TIBQuery& q) {
    UpdateMark mark;
    const MarkTable table = markTable(q);
    if (!table.exists)
        return mark;
    // The newer columns join this list only when the table has them: naming a missing column would
    // make the whole SELECT fail.
    QStringList columns{QStringLiteral("umWork"), QStringLiteral("umComputer"), QStringLiteral("umAccount"),
                        QStringLiteral("umVersion"), QStringLiteral("umTime")};
    if (table.hasInstallation)
        columns << QStringLiteral("umInstallation");
    if (table.hasMachine)
        columns << QStringLiteral("umMachine");
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
              QStringLiteral(" FROM updateMark"));
    q.Open();
    if (q.Eof())
        return mark;
    mark.work = q.FieldByName(QStringLiteral("umWork")).AsString() == RollbackWork
                    ? UpdateMark::Work::Rollback
                    : UpdateMark::Work::Update;
    mark.computer = q.FieldByName(QStringLiteral("umComputer")).AsString();
    mark.account = q.FieldByName(QStringLiteral("umAccount")).AsString();
    if (table.hasInstallation)
        mark.installation = q.FieldByName(QStringLiteral("umInstallation")).AsString();
    if (table.hasMachine)
        mark.machine = q.FieldByName(QStringLiteral("umMachine")).AsString();
    mark.version = q.FieldByName(QStringLiteral("umVersion")).AsString();
    mark.time = q.FieldByName(QStringLiteral("umTime")).AsDateTime();
    // A row whose seat is unknown still marks an unfinished update.
    if (!mark.isSet())
        mark.computer = QStringLiteral("?");
    return mark;
}

void writeUpdateMark(UpdateMark::Work work, const QString& version) {
    // Checked before the old mark is touched: when the schema cannot be completed, the throw
    // leaves the row as it was.
    if (!markTable(dm->q1).isWhole()) {
        // The start-up gives every database its table; one put in place since then gets it here.
        const SchemaGaps gaps = bringSchemaUpToDate();
        if (!gaps.isEmpty())
            throw EDatabaseError(schemaGapsText(gaps) + QLatin1Char('\n') + gaps.detail);
    }
    replaceMark(dm->q4, work, version);
    // The shared queries have one transaction, so this commits their pending changes too.
    dm->IBTransaction.Commit();
}

void writeUpdateMark(TIBDatabase& database, UpdateMark::Work work, const QString& version) {
    TIBTransaction transaction;
    transaction.DefaultDatabase = &database;
    TIBQuery q(&database, &transaction);
    // bringSchemaUpToDate is given no database to work on, so on this separate connection an
    // incomplete table is an error and not something to mend.
    if (!markTable(q).isWhole())
        throw EDatabaseError(QStringLiteral("The database has no whole table updateMark"));
    replaceMark(q, work, version);
    q.Close();
    transaction.Commit();
}

void clearUpdateMark() {
    if (!markTable(dm->q1).exists)
        return;
    // Takes out the row whichever seat wrote it; whose mark it is remains for the caller to check.
    exec(dm->q4, QStringLiteral("DELETE FROM updateMark"));
    dm->IBTransaction.Commit();
}

bool isOwnUpdateMark(const UpdateMark& mark) {
    if (!mark.isSet())
        return false;
    const ComputerIdentity me = thisComputer();
    // With neither identifier in the mark, host name and account are all there is to compare.
    if (mark.installation.isEmpty() && mark.machine.isEmpty())
        return mark.computer == win::computerName() && mark.account == me.account;
    // Two empty installations count as equal: a seat that can keep no identifier still knows its
    // mark by machine and account.
    if (mark.account != me.account || mark.installation != me.installation)
        return false;
    // A mark without a machine was made before machines were kept: its host name stands in.
    return mark.machine.isEmpty() ? mark.computer == win::computerName() : mark.machine == me.machine;
}

bool isDatabaseShutDown() {
    return isDatabaseShutDown(dm->q1);
}

bool isDatabaseShutDown(TIBQuery& q) {
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT MON$SHUTDOWN_MODE FROM MON$DATABASE"));
    q.Open();
    // Zero means the database is online; the other modes restrict attachments.
    return q.Fields(0).AsInteger() != 0;
}

QString computerText(const UpdateMark& mark) {
    // Two of one host name and account are told apart by their installations.
    return mark.installation.isEmpty()
               ? QStringLiteral("%1 (користувач %2)").arg(mark.computer, mark.account)
               : QStringLiteral("%1 (користувач %2, встановлення %3)")
                     .arg(mark.computer, mark.account, installationStart(mark.installation));
}

QString otherSeatWorkText(const UpdateMark& mark) {
    const QString when = win::formatDateTime(mark.time);
    const QString computer = computerText(mark);
    const QString begun =
        mark.work == UpdateMark::Work::Rollback
            ? QStringLiteral("Відкат Orvenix до версії %1, розпочатий на комп’ютері %2 %3, не завершено.")
            : QStringLiteral("Оновлення Orvenix до версії %1, розпочате на комп’ютері %2 %3, не завершено.");
    // The first text's three places are filled in one call, so a "%1" inside a host name is not
    // taken for a place. The last arg belongs to the second text alone, whose %1 is again the
    // computer.
    return begun.arg(mark.version, computer, when) +
           QStringLiteral(" Поки його не завершено, з цією базою даних працювати не можна. Зачекайте або "
                          "запустіть Orvenix на комп’ютері %1, щоб завершити його.")
               .arg(computer);
}

bool hasUnsettledUpdate() {
    return win::readUpdateOutcome(GetLocalAppDataDir()).concernsDatabase();
}

QString sharedUseRefusal() {
    const UpdateMark mark = readUpdateMark();
    // A set mark settles the question, and the shutdown state is then not asked. A shutdown
    // without a mark refuses the login only when this seat has no unsettled update of its own,
    // which could be its cause.
    if (mark.isSet())
        return isOwnUpdateMark(mark) ? QString() : otherSeatWorkText(mark);
    if (!hasUnsettledUpdate() && isDatabaseShutDown())
        return DatabaseShutDownText;
    return {};
}

QString shutDownRefusal(const EDatabaseError& error) {
    if (!error.isShutDown())
        return {};
    return DatabaseHeldElsewhereText + QLatin1Char('\n') + QStringLiteral("Причина: %1").arg(error.message());
}
