#include "shell/SchemaUpgrade.h"

#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <iostream>
#include <optional>

namespace {

// As shell/schema/*.sql define them; a database made before a row was added lacks it.
const RequiredColumn RequiredColumns[] = {
    // The price with margin and the sum before discount each order row showed.
    {"orderDetail", "odItemMarginPrice", "DOUBLE PRECISION"},
    {"orderDetail", "odItemFullCost", "DOUBLE PRECISION"},
    // The mark of an update or a rollback under way on a database several computers share.
    {"updateMark", "umId", "INTEGER NOT NULL CONSTRAINT pk_updateMark PRIMARY KEY"},
    {"updateMark", "umWork", "VARCHAR(20)"},
    {"updateMark", "umComputer", "VARCHAR(255)"},
    {"updateMark", "umAccount", "VARCHAR(255)"},
    // The installation that began it, which no other computer shares (an older program's mark has none).
    {"updateMark", "umInstallation", "VARCHAR(40)"},
    {"updateMark", "umVersion", "VARCHAR(50)"},
    {"updateMark", "umTime", "TIMESTAMP"},
    // The machine it began on, which a copy of the settings does not carry (an older program's has none).
    {"updateMark", "umMachine", "VARCHAR(64)"},
    // The identifier that tells this database from any other, whatever name opened it.
    {"databaseIdentity", "diId", "VARCHAR(40) NOT NULL CONSTRAINT pk_databaseIdentity PRIMARY KEY"},
};

// The tables this program makes whole where they are missing. Every other table is part of the
// database itself: one that lacks it is not this program's database (another program's, picked by
// mistake), and a table made of the few columns above would only hide that.
const char* const WholeTables[] = {"updateMark", "databaseIdentity"};

bool isWholeTable(const QString& table) {
    return std::any_of(std::begin(WholeTables), std::end(WholeTables),
                       [&](const char* whole) { return table == QString::fromLatin1(whole); });
}

QString nameOf(const char* name) {
    return QString::fromLatin1(name);
}

// The tables of RequiredColumns in their order, once each.
QStringList requiredTables() {
    QStringList tables;
    for (const RequiredColumn& required : RequiredColumns) {
        if (!tables.contains(nameOf(required.table)))
            tables.append(nameOf(required.table));
    }
    return tables;
}

// The columns each required table has, by the table's and the column's upper-case names (the
// statements name them unquoted); a table the database lacks has no entry.
QMap<QString, QSet<QString>> presentColumns(const QStringList& tables) {
    QStringList params;
    for (qsizetype index = 0; index < tables.size(); ++index)
        params << QStringLiteral(":t%1").arg(index);
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS"
                             " WHERE RDB$RELATION_NAME IN (") +
              params.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (qsizetype index = 0; index < tables.size(); ++index)
        q.ParamByName(QStringLiteral("t%1").arg(index)).AsString(tables[index].toUpper());
    q.Open();
    QMap<QString, QSet<QString>> present;
    for (; !q.Eof(); q.Next())
        present[q.Fields(0).AsString()].insert(q.Fields(1).AsString());
    return present;
}

SchemaGaps gapsIn(const QMap<QString, QSet<QString>>& present) {
    SchemaGaps gaps;
    for (const RequiredColumn& required : RequiredColumns) {
        const QString table = nameOf(required.table);
        const auto columns = present.constFind(table.toUpper());
        if (columns == present.constEnd()) {
            if (!gaps.tables.contains(table))
                gaps.tables.append(table);
        } else if (!columns->contains(nameOf(required.column).toUpper())) {
            gaps.columns.append(table + QLatin1Char('.') + nameOf(required.column));
        }
    }
    return gaps;
}

// The statement that gives table what it lacks: all of it, or its missing columns.
QString statementFor(const QString& table, bool created, const QStringList& missingColumns) {
    QStringList definitions;
    for (const RequiredColumn& required : RequiredColumns) {
        const QString column = nameOf(required.column);
        if (nameOf(required.table) == table && (created || missingColumns.contains(column)))
            definitions << column + QLatin1Char(' ') + nameOf(required.type);
    }
    if (created)
        return QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (") +
               definitions.join(QStringLiteral(", ")) + QLatin1Char(')');
    return QStringLiteral("ALTER TABLE ") + table + QLatin1Char(' ') + QStringLiteral("ADD ") +
           definitions.join(QStringLiteral(", ADD "));
}

// Another attachment holds what the change would change, or is making the same change and has not
// committed it yet (its rows in the database's catalogue are there, uncommitted).
bool changedElsewhere(const EDatabaseError& error) {
    return error.isObjectInUse() || error.isLockConflict() || error.isDuplicateKey();
}

// Why a change of the database's structure was refused, and what the user can do about it.
QString refusalText(const EDatabaseError& error) {
    const QString restart = QStringLiteral("запустіть Orvenix знову");
    const QString administrator =
        QStringLiteral("Зверніться до адміністратора сервера бази даних: нехай він ");
    if (error.isReadOnlyDatabase())
        return QStringLiteral("базу даних відкрито лише для читання.\n") + administrator +
               QStringLiteral("відкриє базу даних для запису, а тоді ") + restart + QLatin1Char('.');
    if (error.isNoPermission())
        return QStringLiteral("обліковий запис, під яким Orvenix підключається до бази даних, не має права "
                              "змінювати її структуру.\n") +
               administrator +
               QStringLiteral(
                   "додасть це (як описано в інструкції до Orvenix) або дасть Orvenix право змінювати "
                   "структуру бази даних, а тоді ") +
               restart + QLatin1Char('.');
    if (changedElsewhere(error))
        return QStringLiteral("з цією базою даних зараз працює інша програма (можливо, Orvenix на іншому "
                              "комп’ютері).\nЗакрийте Orvenix на інших комп’ютерах, що працюють з цією базою "
                              "даних, і ") +
               restart + QStringLiteral(": він додасть це сам.");
    if (error.isConnectionLost())
        return QStringLiteral(
            "зв’язок із базою даних втрачено.\nЗапустіть Orvenix знову: він додасть це сам.");
    return QStringLiteral("сервер бази даних відмовив: ") + error.message() + QStringLiteral(".\n") +
           administrator + QStringLiteral("додасть це (як описано в інструкції до Orvenix), а тоді ") +
           restart + QLatin1Char('.');
}

} // namespace

SchemaGaps bringSchemaUpToDate() {
    const QStringList tables = requiredTables();
    const SchemaGaps before = gapsIn(presentColumns(tables));
    if (before.isEmpty())
        return before;

    // Not this program's database: nothing of it is changed.
    if (std::any_of(before.tables.begin(), before.tables.end(),
                    [](const QString& table) { return !isWholeTable(table); })) {
        SchemaGaps foreign = before;
        foreign.reason = NotThisProgramsDatabaseText;
        foreign.detail = QStringLiteral("missing tables: ") + before.tables.join(QStringLiteral(", "));
        return foreign;
    }

    std::optional<EDatabaseError> refused;
    for (const QString& table : tables) {
        const bool created = before.tables.contains(table);
        QStringList missing;
        for (const QString& column : before.columns) {
            if (column.section(QLatin1Char('.'), 0, 0) == table)
                missing << column.section(QLatin1Char('.'), 1);
        }
        if (!created && missing.isEmpty())
            continue;
        const QString statement = statementFor(table, created, missing);
        try {
            TIBQuery& q = dm->q4;
            q.SQL.Clear();
            q.SQL.Add(statement);
            q.ExecSQL();
            // A table's change is made at the commit; the next statement then sees it.
            dm->IBTransaction.Commit();
        } catch (const EDatabaseError& error) {
            std::cerr << "Bringing the database up to date: " << statement.toStdString() << ": "
                      << error.what() << std::endl;
            try {
                dm->IBTransaction.Rollback();
            } catch (const EDatabaseError& rollback) {
                // Gone with the connection, say; what is still missing is read below all the same.
                std::cerr << "Rolling the change back: " << rollback.what() << std::endl;
            }
            if (!refused)
                refused = error;
        }
    }

    // Another computer may have added the same meanwhile, which is what a refusal then meant.
    SchemaGaps after = gapsIn(presentColumns(tables));
    if (!after.isEmpty() && refused) {
        after.reason = refusalText(*refused);
        after.detail = refused->message();
    }
    return after;
}

QString schemaGapsText(const SchemaGaps& gaps) {
    if (gaps.isEmpty())
        return {};
    QStringList missing;
    for (const QString& table : gaps.tables)
        missing << QStringLiteral("таблиці %1").arg(table);
    for (const QString& column : gaps.columns)
        missing << QStringLiteral("стовпця %1 таблиці %2")
                       .arg(column.section(QLatin1Char('.'), 1), column.section(QLatin1Char('.'), 0, 0));
    QString text = QStringLiteral("У базі даних немає того, що потрібно цій версії Orvenix: ") +
                   missing.join(QStringLiteral(", ")) +
                   QStringLiteral(". Без цього з базою даних працювати не можна, а додати це не вдалося");
    text += gaps.reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + gaps.reason;
    return text;
}
