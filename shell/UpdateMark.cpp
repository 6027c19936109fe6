#include "shell/UpdateMark.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/UpdateHandOver.h"
#include "shell/SchemaUpgrade.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QUuid>

#include <iostream>

namespace {

const QString UpdateWork = QStringLiteral("update");
const QString RollbackWork = QStringLiteral("rollback");
const QString InstallationValue = QStringLiteral("installationId");

struct MarkTable {
    bool exists = false;
    bool hasInstallation = false; // made before the installation column: a mark of an older program
};

MarkTable markTable(TIBQuery& q) {
    q.SQL.Clear();
    q.SQL.Add(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'UPDATEMARK'), "
                       "(SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'UPDATEMARK' "
                       "AND RDB$FIELD_NAME = 'UMINSTALLATION') FROM RDB$DATABASE"));
    q.Open();
    return {q.Fields(0).AsInteger() > 0, q.Fields(1).AsInteger() > 0};
}

void exec(const QString& statement) {
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(statement);
    q.ExecSQL();
}

} // namespace

QString installationId() {
    try {
        if (const QString id = win::readRegistryString(GeneralKey, InstallationValue); !id.isEmpty())
            return id;
        const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
        win::writeRegistryString(GeneralKey, InstallationValue, made);
        return made;
    } catch (const win::ERegistryError& error) {
        std::cerr << "The installation identifier: " << error.what() << std::endl;
        return {};
    }
}

UpdateMark readUpdateMark() {
    return readUpdateMark(dm->q1);
}

UpdateMark readUpdateMark(TIBQuery& q) {
    UpdateMark mark;
    const MarkTable table = markTable(q);
    if (!table.exists)
        return mark;
    q.SQL.Clear();
    q.SQL.Add(
        table.hasInstallation
            ? QStringLiteral("SELECT umWork, umComputer, umAccount, umInstallation, umVersion, umTime "
                             "FROM updateMark")
            : QStringLiteral("SELECT umWork, umComputer, umAccount, umVersion, umTime FROM updateMark"));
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
    mark.version = q.FieldByName(QStringLiteral("umVersion")).AsString();
    mark.time = q.FieldByName(QStringLiteral("umTime")).AsDateTime();
    // A row whose seat is unknown still marks an unfinished update.
    if (!mark.isSet())
        mark.computer = QStringLiteral("?");
    return mark;
}

void writeUpdateMark(UpdateMark::Work work, const QString& version) {
    const MarkTable table = markTable(dm->q1);
    if (!table.exists || !table.hasInstallation) {
        // The start-up gives every database its table; one put in place since then gets it here.
        const SchemaGaps gaps = bringSchemaUpToDate();
        if (!gaps.isEmpty())
            throw EDatabaseError(schemaGapsText(gaps) + QLatin1Char('\n') + gaps.detail);
    }
    exec(QStringLiteral("DELETE FROM updateMark"));
    TIBQuery& q = dm->q4;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral(
        "INSERT INTO updateMark (umId, umWork, umComputer, umAccount, umInstallation, umVersion, umTime) "
        "VALUES (1, :work, :computer, :account, :installation, :version, :time)"));
    q.ParamByName(QStringLiteral("work"))
        .AsString(work == UpdateMark::Work::Rollback ? RollbackWork : UpdateWork);
    q.ParamByName(QStringLiteral("computer")).AsString(win::computerName());
    q.ParamByName(QStringLiteral("account")).AsString(win::userName());
    q.ParamByName(QStringLiteral("installation")).AsString(installationId());
    q.ParamByName(QStringLiteral("version")).AsString(version);
    q.ParamByName(QStringLiteral("time")).AsDateTime(QDateTime::currentDateTime());
    q.ExecSQL();
    dm->IBTransaction.Commit();
}

void clearUpdateMark() {
    if (!markTable(dm->q1).exists)
        return;
    exec(QStringLiteral("DELETE FROM updateMark"));
    dm->IBTransaction.Commit();
}

bool isOwnUpdateMark(const UpdateMark& mark) {
    if (!mark.isSet())
        return false;
    if (!mark.installation.isEmpty())
        return mark.installation == installationId();
    return mark.computer == win::computerName() && mark.account == win::userName();
}

bool isDatabaseShutDown() {
    return isDatabaseShutDown(dm->q1);
}

bool isDatabaseShutDown(TIBQuery& q) {
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT MON$SHUTDOWN_MODE FROM MON$DATABASE"));
    q.Open();
    return q.Fields(0).AsInteger() != 0;
}

QString otherSeatWorkText(const UpdateMark& mark) {
    const QString when = win::formatDateTime(mark.time);
    // The computer as its user knows it, and the installation, which tells apart two of one name.
    const QString computer = mark.installation.isEmpty()
                                 ? QStringLiteral("%1 (користувач %2)").arg(mark.computer, mark.account)
                                 : QStringLiteral("%1 (користувач %2, встановлення %3)")
                                       .arg(mark.computer, mark.account, mark.installation);
    const QString begun =
        mark.work == UpdateMark::Work::Rollback
            ? QStringLiteral("Відкат Orvenix до версії %1, розпочатий на комп’ютері %2 %3, не завершено.")
            : QStringLiteral("Оновлення Orvenix до версії %1, розпочате на комп’ютері %2 %3, не завершено.");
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
