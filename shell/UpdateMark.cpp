#include "shell/UpdateMark.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/UpdateHandOver.h"
#include "shell/SchemaUpgrade.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

namespace {

const QString UpdateWork = QStringLiteral("update");
const QString RollbackWork = QStringLiteral("rollback");

bool hasMarkTable() {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'UPDATEMARK'"));
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

void exec(const QString& statement) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(statement);
    q.ExecSQL();
}

} // namespace

UpdateMark readUpdateMark() {
    UpdateMark mark;
    if (!hasMarkTable())
        return mark;
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT umWork, umComputer, umAccount, umVersion, umTime FROM updateMark"));
    q.Open();
    if (q.Eof())
        return mark;
    mark.work = q.FieldByName(QStringLiteral("umWork")).AsString() == RollbackWork
                    ? UpdateMark::Work::Rollback
                    : UpdateMark::Work::Update;
    mark.computer = q.FieldByName(QStringLiteral("umComputer")).AsString();
    mark.account = q.FieldByName(QStringLiteral("umAccount")).AsString();
    mark.version = q.FieldByName(QStringLiteral("umVersion")).AsString();
    mark.time = q.FieldByName(QStringLiteral("umTime")).AsDateTime();
    // A row whose seat is unknown still marks an unfinished update.
    if (!mark.isSet())
        mark.computer = QStringLiteral("?");
    return mark;
}

void writeUpdateMark(UpdateMark::Work work, const QString& version) {
    if (!hasMarkTable()) {
        // The start-up gives every database its table; one put in place since then gets it here.
        const SchemaGaps gaps = bringSchemaUpToDate();
        if (gaps.tables.contains(QStringLiteral("updateMark")))
            throw EDatabaseError(schemaGapsText(gaps) + QLatin1Char('\n') + gaps.detail);
    }
    exec(QStringLiteral("DELETE FROM updateMark"));
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(
        QStringLiteral("INSERT INTO updateMark (umId, umWork, umComputer, umAccount, umVersion, umTime) "
                       "VALUES (1, :work, :computer, :account, :version, :time)"));
    q.ParamByName(QStringLiteral("work"))
        .AsString(work == UpdateMark::Work::Rollback ? RollbackWork : UpdateWork);
    q.ParamByName(QStringLiteral("computer")).AsString(win::computerName());
    q.ParamByName(QStringLiteral("account")).AsString(win::userName());
    q.ParamByName(QStringLiteral("version")).AsString(version);
    q.ParamByName(QStringLiteral("time")).AsDateTime(QDateTime::currentDateTime());
    q.ExecSQL();
    dm->IBTransaction.Commit();
}

void clearUpdateMark() {
    if (!hasMarkTable())
        return;
    exec(QStringLiteral("DELETE FROM updateMark"));
    dm->IBTransaction.Commit();
}

bool isOwnUpdateMark(const UpdateMark& mark) {
    return mark.isSet() && mark.computer == win::computerName() && mark.account == win::userName();
}

bool isDatabaseShutDown() {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT MON$SHUTDOWN_MODE FROM MON$DATABASE"));
    q.Open();
    return q.Fields(0).AsInteger() != 0;
}

QString otherSeatWorkText(const UpdateMark& mark) {
    const QString when = win::formatDateTime(mark.time);
    const QString begun =
        mark.work == UpdateMark::Work::Rollback
            ? QStringLiteral("Відкат Orvenix до версії %1, розпочатий на комп’ютері %2 (користувач %3) %4, "
                             "не завершено.")
            : QStringLiteral("Оновлення Orvenix до версії %1, розпочате на комп’ютері %2 (користувач %3) %4, "
                             "не завершено.");
    return begun.arg(mark.version, mark.computer, mark.account, when) +
           QStringLiteral(" Поки його не завершено, з цією базою даних працювати не можна. Зачекайте або "
                          "запустіть Orvenix на комп’ютері %1, щоб завершити його.")
               .arg(mark.computer);
}

bool hasUnsettledUpdate() {
    return win::readUpdateOutcome(GetLocalAppDataDir()).state != win::UpdateOutcome::State::None;
}

QString sharedUseRefusal() {
    const UpdateMark mark = readUpdateMark();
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
