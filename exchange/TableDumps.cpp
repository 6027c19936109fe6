/*
 * Moves table contents between the database and dump files, and takes the foreign keys down and up
 * around a load. A dump is cp1251 text such as "OSID;8-0:OSNAME;37-0:#1;New;#2;Done;#": name and
 * type pairs, then rows that start with "#" and values that end with ";". Loading unscrambles
 * copies into an import folder, checks them against the catalogue and only then changes the
 * database: keys dropped and committed, rows replaced in one transaction, keys created again
 * whether or not that worked. The queries dm->q1 and dm->q2 are shared, so their results are
 * copied out before reuse.
 */
#include "exchange/TableDumps.h"

#include "exchange/PacketFiles.h"
#include "platform/win/CodePage.h"
#include "platform/win/Formats.h"
#include "shell/ExchangeServer.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace exchange {

namespace {

constexpr int BlockBytes = 8;
const QString Dashes = QStringLiteral("------------------------------");

void say(const std::function<void(const QString&)>& sink, const QString& line) {
    if (sink)
        sink(line);
}

// A name the catalogue gave, as a quoted identifier.
QString quoted(const QString& identifier) {
    // Quoted identifiers are case-sensitive, so the caller must pass the catalogue's spelling. A
    // quote inside the name is doubled: a"b gives "a""b".
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

struct CatalogueColumn {
    QString name;
    QString typeText; // "8-0"; "8-" for a sub-type the database keeps as NULL
};

// The table's user columns in position order, on q.
std::vector<CatalogueColumn> catalogueColumns(TIBQuery& q, const QString& tableName) {
    // Type and sub-type belong to the domain in RDB$FIELDS, reached through RDB$FIELD_SOURCE. The
    // order by position matters: writeTableDump pairs these columns by index with those of SELECT
    // *. An unknown table gives an empty list.
    q.SQL.Clear();
    q.SQL.Add(
        QStringLiteral("SELECT rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION, rf.RDB$FIELD_NAME, "
                       "f.RDB$FIELD_LENGTH, f.RDB$FIELD_TYPE, f.RDB$FIELD_SCALE, f.RDB$FIELD_SUB_TYPE"));
    q.SQL.Add(QStringLiteral(
        "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE"));
    q.SQL.Add(QStringLiteral("WHERE rf.RDB$SYSTEM_FLAG = 0 AND rf.RDB$RELATION_NAME = :tableName"));
    q.SQL.Add(QStringLiteral("ORDER BY rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION"));
    q.ParamByName(QStringLiteral("tableName")).AsString(tableName);
    q.Open();
    std::vector<CatalogueColumn> columns;
    for (q.First(); !q.Eof(); q.Next()) {
        const TField& subType = q.FieldByName(QStringLiteral("RDB$FIELD_SUB_TYPE"));
        columns.push_back({q.FieldByName(QStringLiteral("RDB$FIELD_NAME")).AsString().trimmed(),
                           QString::number(q.FieldByName(QStringLiteral("RDB$FIELD_TYPE")).AsInteger()) +
                               QLatin1Char('-') +
                               (subType.IsNull() ? QString() : QString::number(subType.AsInteger()))});
    }
    return columns;
}

// Every foreign key of the database: its table and name, and the table and unique key it refers to.
struct DbForeignKey {
    QString table, name, referenced, referencedKey;
};
std::vector<DbForeignKey> listForeignKeys() {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT rc.RDB$RELATION_NAME, rc.RDB$CONSTRAINT_NAME, uc.RDB$RELATION_NAME, "
                             "uc.RDB$CONSTRAINT_NAME"));
    // A row of RDB$REF_CONSTRAINTS links two constraints: rc is the foreign key itself, uc the
    // primary or unique key it points to.
    q.SQL.Add(QStringLiteral("FROM RDB$REF_CONSTRAINTS r"));
    q.SQL.Add(
        QStringLiteral("JOIN RDB$RELATION_CONSTRAINTS rc ON rc.RDB$CONSTRAINT_NAME = r.RDB$CONSTRAINT_NAME"));
    q.SQL.Add(
        QStringLiteral("JOIN RDB$RELATION_CONSTRAINTS uc ON uc.RDB$CONSTRAINT_NAME = r.RDB$CONST_NAME_UQ"));
    q.SQL.Add(QStringLiteral("ORDER BY rc.RDB$RELATION_NAME, uc.RDB$RELATION_NAME"));
    q.Open();
    std::vector<DbForeignKey> keys;
    for (q.First(); !q.Eof(); q.Next())
        keys.push_back({q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed(),
                        q.Fields(2).AsString().trimmed(), q.Fields(3).AsString().trimmed()});
    return keys;
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EExchangeError(QStringLiteral("Не вдається прочитати файл %1").arg(path));
    return file.readAll();
}

// ";" ends a value and "#" starts a row, so neither can occur inside one. A zero byte would not
// survive the scrambling, which stops in a block where a byte turns zero.
bool holdsDumpMark(const QByteArray& bytes) {
    return bytes.contains(';') || bytes.contains('#') || bytes.contains('\0');
}

// One dump as read back: its table and columns by the catalogue, and its rows' texts.
struct LoadedColumn {
    QString name; // the catalogue's
    QString typeName;
    QString subTypeName;
};
struct LoadedDump {
    QString table; // the catalogue's
    qint64 fileSize = 0;
    std::vector<LoadedColumn> columns;
    std::vector<QByteArray> rows;
};

const QString RefusedTableText = QStringLiteral(
    "Таблиця %1 не входить до пакета оновлення або її немає в базі даних: дамп не завантажено.");
const QString RefusedColumnText = QStringLiteral("У таблиці %1 немає стовпця %2: дамп не завантажено.");
const QString DamagedDumpText = QStringLiteral("Дамп таблиці %1 пошкоджено: %2");
const QString BadValueText = QStringLiteral("Значення \"%3\" стовпця %2 таблиці %1 не є числом.");

// Reads an unscrambled dump and checks it against the catalogue, before anything is changed.
LoadedDump readDump(const QString& path, const QString& nameInFile, const QStringList& tables,
                    const DumpReport& report) {
    // The file name is matched without regard to case, but the catalogue's spelling is kept,
    // because the statements quote it. A table outside the package ends here like an unknown one.
    QString table;
    for (const QString& candidate : tables) {
        if (candidate.compare(nameInFile, Qt::CaseInsensitive) == 0 && isPackageTable(candidate))
            table = candidate;
    }
    if (table.isEmpty())
        throw EExchangeError(RefusedTableText.arg(nameInFile));
    const QByteArray content = readWholeFile(path);
    const qsizetype headerEnd = content.indexOf('#');
    if (headerEnd < 0)
        throw EExchangeError(DamagedDumpText.arg(table, QStringLiteral("немає жодного \"#\"")));
    // What follows the last "#" is ignored; unscrambling can leave filler bytes of the last block
    // there.
    const qsizetype lastMark = content.lastIndexOf('#');

    LoadedDump dump;
    dump.table = table;
    dump.fileSize = content.size();
    const std::vector<CatalogueColumn> known = catalogueColumns(dm->q2, table);
    // "NAME;TYPE:" pairs; a pair without its ":" (the last before "#") still names a column.
    QByteArray gathered;
    QString pendingName;
    bool haveName = false;
    // Closes one pair: the name must exist in the catalogue, while the type is taken as the dump
    // states it and later decides how bindValue passes the values.
    const auto addColumn = [&](const QString& typeText) {
        const auto found = std::find_if(known.begin(), known.end(), [&](const CatalogueColumn& column) {
            return column.name.compare(pendingName, Qt::CaseInsensitive) == 0;
        });
        if (found == known.end())
            throw EExchangeError(RefusedColumnText.arg(table, pendingName));
        dump.columns.push_back({found->name, fieldTypeName(typeText), fieldSubTypeName(typeText)});
        haveName = false;
    };
    // Traced on "OSID;8-0:": the letters gather up to ";" and become pendingName, then "8-0"
    // gathers up to ":" and goes to addColumn. A ";" after a name, or a ":" before one, counts as
    // ordinary text.
    for (qsizetype i = 0; i < headerEnd; ++i) {
        const char c = content[i];
        if (c == ';' && !haveName) {
            pendingName = win::fromCp1251(gathered).trimmed();
            haveName = true;
            gathered.clear();
        } else if (c == ':' && haveName) {
            addColumn(QString::fromLatin1(gathered));
            gathered.clear();
        } else {
            gathered.append(c);
        }
    }
    if (haveName)
        addColumn(QString::fromLatin1(gathered));
    if (dump.columns.empty())
        throw EExchangeError(DamagedDumpText.arg(table, QStringLiteral("немає жодного стовпця")));
    say(report.log, QStringLiteral("tableName: ") + table);
    qsizetype rowStart = headerEnd + 1;
    // With H for the header, "H#1;A;#2;B;#" has headerEnd 1 and lastMark 11, so the rows are
    // "1;A;" from 2 and "2;B;" from 7, and 12 ends the loop. With a single "#" there are no rows,
    // and loading then merely empties the table.
    while (rowStart <= lastMark) {
        const qsizetype next = content.indexOf('#', rowStart);
        dump.rows.push_back(content.mid(rowStart, next - rowStart));
        rowStart = next + 1;
    }
    return dump;
}

// Passes one text as the kind of value the dump's column type asks for. An empty text is stored as
// an empty string in text columns and as NULL elsewhere, since no number or date can be made of
// it.
void bindValue(TParam& param, const LoadedColumn& column, const QString& value, const QString& table) {
    const bool textColumn = column.typeName == QLatin1String("VARCHAR") ||
                            column.typeName == QLatin1String("CHAR") ||
                            column.typeName == QLatin1String("BLOB");
    if (value.isEmpty()) {
        if (textColumn)
            param.AsString(value);
        else
            param.Clear();
        return;
    }
    const bool integerType = column.typeName == QLatin1String("SMALLINT") ||
                             column.typeName == QLatin1String("INTEGER") ||
                             column.typeName == QLatin1String("BIGINT");
    // Sub-type 0 or none means a plain integer. With sub-type 1 the same storage types hold scaled
    // decimals, so a text such as "12.50" must go on to the floating-point branch.
    if (integerType && column.subTypeName == QLatin1String("NULL")) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        if (!ok)
            throw EExchangeError(BadValueText.arg(table, column.name, value));
        param.AsInteger(number);
        return;
    }
    if (column.typeName == QLatin1String("FLOAT") || column.typeName == QLatin1String("DOUBLE PRECISION") ||
        column.subTypeName == QLatin1String("NUMERIC")) {
        try {
            param.AsFloat(StrToFloatClean(value));
        } catch (const win::EConvertError&) {
            throw EExchangeError(BadValueText.arg(table, column.name, value));
        }
        return;
    }
    // Text, and what the data layer converts from the program's own formats: dates, times,
    // decimals, text blobs.
    param.AsString(value);
}

// Replaces the table's rows by those of the dump. The foreign keys must be down by now, or the
// DELETE could be refused for rows other tables refer to; commit and rollback are left to
// loadTableDumps.
void loadDump(const LoadedDump& dump, qint64& rowsDone, qint64 totalMarks, const DumpReport& report) {
    say(report.log, Dashes);
    say(report.log, QStringLiteral("tableName: ") + dump.table);
    say(report.log, QStringLiteral("size:%1 bytes").arg(dump.fileSize));
    say(report.log, Dashes);
    say(report.currentTable, QStringLiteral("Аналіз таблиці: ") + dump.table);
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("DELETE FROM %1").arg(quoted(dump.table)));
    q.ExecSQL();
    for (const QByteArray& row : dump.rows)
        say(report.log, win::fromCp1251(row));
    say(report.log, Dashes);
    say(report.currentTable, QStringLiteral("Оновлення даних таблиці: ") + dump.table);

    QStringList names;
    QStringList params;
    // Parameter k belongs to the k-th column of the dump. A table column the dump does not name is
    // missing from the INSERT and gets the database's default.
    for (size_t k = 0; k < dump.columns.size(); ++k) {
        names.append(quoted(dump.columns[k].name));
        params.append(QStringLiteral(":param%1").arg(k));
    }
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(dump.table), names.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
    for (const QByteArray& row : dump.rows) {
        q.SQL.Clear();
        q.SQL.Add(insert);
        say(report.log, insert);
        say(report.log, Dashes);
        // Start from NULL, so a row with fewer values than columns leaves the rest NULL.
        for (size_t k = 0; k < dump.columns.size(); ++k)
            q.ParamByName(QStringLiteral("param%1").arg(k)).Clear();
        const QString text = win::fromCp1251(row);
        size_t k = 0;
        qsizetype start = 0;
        // "1;;3;" yields "1", an empty value and "3"; the final ";" puts start at the end of the
        // text and adds no fourth value. A last value without its ";" runs to the end of the row.
        while (start < text.size()) {
            qsizetype end = text.indexOf(QLatin1Char(';'), start);
            if (end < 0)
                end = text.size();
            const QString value = text.mid(start, end - start);
            if (k >= dump.columns.size())
                throw EExchangeError(DamagedDumpText.arg(
                    dump.table, QStringLiteral("рядок має більше значень, ніж стовпців")));
            const LoadedColumn& column = dump.columns[k];
            // The three texts go into one arg call, so a "%3" inside a value is not taken for a
            // place to fill.
            say(report.log, QStringLiteral("cell %1:%2; type: %3 - %4")
                                .arg(k)
                                .arg(value, column.typeName, column.subTypeName));
            bindValue(q.ParamByName(QStringLiteral("param%1").arg(k)), column, value, dump.table);
            ++k;
            start = end + 1;
        }
        q.ExecSQL();
        ++rowsDone;
        if (report.progress)
            report.progress(rowsDone, totalMarks);
    }
}

} // namespace

const std::vector<ForeignKey>& schemaForeignKeys() {
    // insertDbConstraints builds the keys from this list, while deleteDbConstraints drops whatever
    // the database has. A key added to the schema therefore belongs here too, or a table load
    // would not bring it back. The last text is tested by its first character, so a key without
    // rules takes an empty string and not a null pointer.
    static const std::vector<ForeignKey> keys = {
        {"FK_ER_CURRENCY", "EXCHANGERATES", "ERCURRENCY", "CURRENCY", "CRCID", ""},
        {"FK_FORMDETAIL_ORDER", "FORMDETAIL", "FDORDER", "ORDERS", "ORID",
         "ON DELETE CASCADE ON UPDATE CASCADE"},
        {"FK_ORDERCALC_ORDER", "ORDERCALC", "ORCALCORDER", "ORDERS", "ORID",
         "ON DELETE CASCADE ON UPDATE CASCADE"},
        {"FK_ORDERDETAIL_ORDER", "ORDERDETAIL", "ODORDER", "ORDERS", "ORID",
         "ON DELETE CASCADE ON UPDATE CASCADE"},
        {"FK_ORDERS_CLIENTS", "ORDERS", "ORCLIENT", "CLIENTS", "CID", ""},
        {"FK_ORDERS_ORDERSTATE", "ORDERS", "ORSTATE", "ORDERSTATE", "OSID", ""},
        {"FK_ORDERS_CURRENCY", "ORDERS", "ORCURRENCY", "CURRENCY", "CRCID", ""},
    };
    return keys;
}

// Gives the scrambled bytes up to the first that turned zero, possibly fewer than went in. With
// the key "AB" the block "xAyz" turns zero at byte 1, because its "A" meets the same letter, and
// the outcome is "x" alone.
QByteArray scrambleBlock(const QByteArray& block, const QByteArray& key) {
    // Byte 0 passes unchanged; byte i (1 to 7) takes the key's i-th letter, counted from one.
    QByteArray outcome(block.left(BlockBytes));
    for (qsizetype i = 1; i < outcome.size(); ++i)
        outcome[i] = char(outcome[i] ^ (i - 1 < key.size() ? key[i - 1] : '\0'));
    const qsizetype zero = outcome.indexOf('\0');
    return zero < 0 ? outcome : outcome.left(zero);
}

// Scrambles and unscrambles alike. Source and target must be different files, since the target is
// truncated before the source is read.
void scrambleDumpFile(const QString& source, const QString& target, const QByteArray& key) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw EExchangeError(QStringLiteral("Не вдається прочитати файл %1").arg(source));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EExchangeError(QStringLiteral("Не вдається записати файл %1").arg(target));
    const QByteArray content = in.readAll();
    QByteArray result;
    result.reserve(content.size() + BlockBytes);
    for (qsizetype at = 0; at < content.size(); at += BlockBytes) {
        // A short last block is filled up with zero bytes; from where the outcome turned zero the
        // block keeps the bytes it had, so the same call undoes it.
        QByteArray buffer = content.mid(at, BlockBytes);
        buffer.append(QByteArray(BlockBytes - buffer.size(), '\0'));
        const QByteArray outcome = scrambleBlock(buffer, key);
        buffer.replace(0, outcome.size(), outcome);
        result.append(buffer);
    }
    // Without the flush a buffered write that fails on disk would show only in the destructor,
    // where nobody learns of it.
    if (out.write(result) != result.size() || !out.flush())
        throw EExchangeError(QStringLiteral("Не вдається записати файл %1").arg(target));
}

void scrambleDumpFile(const QString& source, const QString& target) {
    scrambleDumpFile(source, target, dumpKey().toLatin1());
}

// Takes the part before the dash: "37-0" gives VARCHAR. An unknown or unreadable code gives an
// empty name instead of an error.
QString fieldTypeName(const QString& typeText) {
    static const std::pair<int, const char*> names[] = {
        {7, "SMALLINT"},   {8, "INTEGER"},  {10, "FLOAT"},
        {12, "DATE"},      {13, "TIME"},    {14, "CHAR"},
        {16, "BIGINT"},    {23, "BOOLEAN"}, {27, "DOUBLE PRECISION"},
        {35, "TIMESTAMP"}, {37, "VARCHAR"}, {261, "BLOB"},
    };
    bool ok = false;
    const int code = typeText.section(QLatin1Char('-'), 0, 0).toInt(&ok);
    for (const auto& [known, name] : names) {
        if (ok && code == known)
            return QString::fromLatin1(name);
    }
    return QString();
}

QString fieldSubTypeName(const QString& typeText) {
    // Everything after the first dash, so a negative sub-type keeps its sign: "261--1" gives "-1",
    // which has no name here.
    const QString text = typeText.section(QLatin1Char('-'), 1);
    bool ok = false;
    // An empty text, as in "8-", counts as 0, so a missing sub-type and sub-type 0 both read as
    // "NULL".
    const int code = text.isEmpty() ? 0 : text.toInt(&ok);
    if (!text.isEmpty() && !ok)
        return QString();
    switch (code) {
    case 0:
        return QStringLiteral("NULL");
    case 1:
        return QStringLiteral("NUMERIC");
    case 2:
        return QStringLiteral("DECIMAL");
    default:
        return QString();
    }
}

// The gate for dumps: one for a table outside it, such as ORDERS or CLIENTS, is refused. The
// comparison is case-sensitive, so the name has to be in capitals.
bool isPackageTable(const QString& tableName) {
    static const QStringList named = {QStringLiteral("ORDERSTATE"), QStringLiteral("COLORS"),
                                      QStringLiteral("MOTORS"),     QStringLiteral("PRICES"),
                                      QStringLiteral("PRODUCTS"),   QStringLiteral("RAL"),
                                      QStringLiteral("UNITS"),      QStringLiteral("CURRENCY")};
    return tableName.startsWith(QLatin1String("GD")) || tableName.startsWith(QLatin1String("ROLL")) ||
           tableName.startsWith(QLatin1String("KIT")) || named.contains(tableName);
}

QStringList userTables() {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral(
        "Select DISTINCT(RDB$RELATION_NAME) from RDB$RELATION_FIELDS where RDB$SYSTEM_FLAG = 0 "
        "order by RDB$RELATION_NAME"));
    q.Open();
    QStringList tables;
    for (q.First(); !q.Eof(); q.Next())
        tables.append(q.Fields(0).AsString().trimmed());
    return tables;
}

qint64 tableRowCount(const QString& tableName) {
    TIBQuery& q = dm->q2;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoted(tableName)));
    q.Open();
    return q.Fields(0).AsInteger();
}

// 3725042 ms gives "[1]:02:05:042". The hours are not wrapped into days, so 100 hours give
// "[100]:00:00:000".
QString elapsedText(qint64 milliseconds) {
    const qint64 hours = milliseconds / 3600000;
    return QStringLiteral("[%1]:%2:%3:%4")
        .arg(hours)
        .arg(milliseconds / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(milliseconds / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'));
}

// Writes the plain form of a dump; scrambling is a separate step. rowCounter is only increased
// here, so it can run on across several tables. A value that would break the format ends the dump
// with an exception and leaves the rows written so far in the file.
void writeTableDump(const QString& tableName, const QString& folder, qint64& rowCounter, qint64 totalRows,
                    const DumpReport& report) {
    const std::vector<CatalogueColumn> columns = catalogueColumns(dm->q2, tableName);
    if (!QDir().mkpath(folder))
        throw EExchangeError(QStringLiteral("Не вдається створити теку %1").arg(folder));
    const QString path = QDir(folder).filePath(tableName + QStringLiteral(".bcp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EExchangeError(QStringLiteral("Не вдається записати файл %1").arg(path));
    // The final "#" closes the dump whatever happens below.
    struct Closer {
        QFile& file;
        ~Closer() {
            file.write("#");
            file.close();
        }
    } closer{file};

    QByteArray header;
    for (const CatalogueColumn& column : columns) {
        const QByteArray name = win::toCp1251(column.name);
        // ":" is refused in names alone, because it separates the header's pairs and has no
        // meaning within rows.
        if (holdsDumpMark(name) || name.contains(':'))
            throw EExchangeError(
                QStringLiteral(
                    "Назва стовпця %2 таблиці %1 містить \";\", \":\" або \"#\": таблицю не вивантажено.")
                    .arg(tableName, column.name));
        header += name + ';' + column.typeText.toLatin1() + ':';
    }
    // No "#" follows the header here: the first row brings its own, and for an empty table the
    // Closer's ends the header.
    file.write(header);
    say(report.log, QStringLiteral("Table cols: %1").arg(columns.size()));
    say(report.log, QStringLiteral("Data array length: %1").arg(columns.size()));

    TIBQuery& q = dm->q2;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM %1").arg(quoted(tableName)));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        QByteArray row;
        for (int i = 0; i < q.FieldCount() && i < int(columns.size()); ++i) {
            const QString text = q.Fields(i).AsString();
            const QByteArray bytes = win::toCp1251(text);
            if (holdsDumpMark(bytes))
                throw EExchangeError(
                    QStringLiteral("Значення стовпця %2 таблиці %1 містить \";\", \"#\" або нульовий "
                                   "байт: таблицю не вивантажено.")
                        .arg(tableName, columns[size_t(i)].name));
            const QByteArray cell = (i == 0 ? QByteArray("#") : QByteArray()) + bytes + ';';
            say(report.log, QStringLiteral("data_array[%1] = %2").arg(i).arg(win::fromCp1251(cell)));
            row += cell;
        }
        if (file.write(row) != row.size())
            throw EExchangeError(QStringLiteral("Не вдається записати файл %1").arg(path));
        ++rowCounter;
        if (report.progress)
            report.progress(rowCounter, totalRows);
    }
}

QStringList foreignKeyNames() {
    QStringList names;
    for (const DbForeignKey& key : listForeignKeys())
        names.append(key.table + QLatin1Char('.') + key.name);
    return names;
}

int deleteDbConstraints(const DumpReport& report) {
    say(report.log, QStringLiteral("Обробка залежностей (FK_CONSTRAINTS): ..."));
    // Fetched whole before anything is dropped.
    const std::vector<DbForeignKey> found = listForeignKeys();
    for (const DbForeignKey& key : found) {
        say(report.log, QStringLiteral("table: %1; constraint name: %2").arg(key.table, key.name));
        say(report.log,
            QStringLiteral("refference table: %1; else: %2").arg(key.referenced, key.referencedKey));
        const QString statement =
            QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(quoted(key.table), quoted(key.name));
        dm->q2.SQL.Clear();
        dm->q2.SQL.Add(statement);
        dm->q2.ExecSQL();
        say(report.log, statement);
    }
    // The database carries out such changes at commit, so without it the load would still run
    // under the keys. It also makes the drop final: a later rollback does not bring a key back.
    dm->IBTransaction.Commit();
    say(report.log, QStringLiteral("Обробка залежностей: завершено"));
    return int(found.size());
}

// Returns the names of keys that could not be created, empty when the whole list stands. Expects
// the keys to be down: one that still exists is refused by the database and counts as failed.
QStringList insertDbConstraints(const DumpReport& report) {
    say(report.log, QStringLiteral("Створення залежностей ..."));
    QStringList failed;
    for (const ForeignKey& key : schemaForeignKeys()) {
        const QString statement =
            QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4 (%5)%6")
                .arg(QLatin1String(key.table), QLatin1String(key.name), QLatin1String(key.column),
                     QLatin1String(key.references), QLatin1String(key.referencedColumn),
                     *key.rules ? QStringLiteral(" ") + QLatin1String(key.rules) : QString());
        try {
            dm->q2.SQL.Clear();
            dm->q2.SQL.Add(statement);
            dm->q2.ExecSQL();
            // A key the data break is refused at commit.
            dm->IBTransaction.Commit();
        } catch (const EDatabaseError& error) {
            std::fprintf(stderr, "%s: %s\n", key.name, error.what());
            // Clears the refused statement away before the next key. A rollback that fails is only
            // printed, so the remaining keys still get their turn.
            try {
                dm->IBTransaction.Rollback();
            } catch (const EDatabaseError& ignored) {
                std::fprintf(stderr, "Rollback: %s\n", ignored.what());
            }
            failed.append(QLatin1String(key.name));
        }
    }
    say(report.log, QStringLiteral("Створення залежностей завершено"));
    return failed;
}

namespace {

// Unscrambles every dump of folder into folder + "/import/" as TABLE.tmp; returns the plain files.
QFileInfoList unscrambleDumps(const QString& folder, const DumpReport& report) {
    const QString importFolder = QDir(folder).filePath(QStringLiteral("import"));
    // Dumps of an earlier run that stopped midway must not come along.
    QDir(importFolder).removeRecursively();
    if (!QDir().mkpath(importFolder))
        throw EExchangeError(QStringLiteral("Не вдається створити теку %1").arg(importFolder));
    const QFileInfoList dumps =
        QDir(folder).entryInfoList({QStringLiteral("*.bcp")}, QDir::Files, QDir::Name);
    if (!dumps.isEmpty())
        say(report.log, QStringLiteral("Обробляється файл: ") + dumps.first().absoluteFilePath());
    for (const QFileInfo& dump : dumps) {
        const QString table = dump.fileName().chopped(4);
        say(report.log, QStringLiteral("tableName: ") + table);
        scrambleDumpFile(dump.absoluteFilePath(),
                         QDir(importFolder).filePath(table + QStringLiteral(".tmp")));
    }
    return QDir(importFolder).entryInfoList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name);
}

} // namespace

// A trial run: readDump's results are dropped and no table is touched. It covers table names,
// columns and the dump's form, but not the values, which bindValue meets during the load.
// changedLater must hold names in capitals; for those tables the header is not compared with the
// present catalogue.
void checkTableDumps(const QString& folder, const QStringList& changedLater, const DumpReport& report) {
    const QFileInfoList plain = unscrambleDumps(folder, report);
    const QStringList tables = userTables();
    for (const QFileInfo& file : plain) {
        const QString table = file.fileName().chopped(4);
        if (changedLater.contains(table.toUpper())) {
            if (!isPackageTable(table.toUpper()))
                throw EExchangeError(RefusedTableText.arg(table));
            continue;
        }
        readDump(file.absoluteFilePath(), table, tables, report);
    }
}

void loadTableDumps(const QString& folder, const DumpReport& report) {
    const QFileInfoList plain = unscrambleDumps(folder, report);
    const QStringList tables = userTables();
    std::vector<LoadedDump> loaded;
    qint64 totalMarks = 0;
    // Every dump is read before the first change, so a damaged or refused one ends the load with
    // the database as it was.
    for (const QFileInfo& file : plain) {
        loaded.push_back(readDump(file.absoluteFilePath(), file.fileName().chopped(4), tables, report));
        // Counts the "#" marks: a dump of 3 rows has 4, the closing one included.
        totalMarks += qint64(loaded.back().rows.size()) + 1;
        say(report.log, QStringLiteral("rows:%1").arg(totalMarks));
    }

    // deleteDbConstraints commits, which would end a savepoint the caller still relies on; checked
    // while nothing has changed.
    if (dm->IBTransaction.openSavepoints() > 0)
        throw EExchangeError(QStringLiteral("The table load cannot commit inside a savepoint"));
    deleteDbConstraints(report);
    // Held back and not thrown at once, because the keys are down and have to be created first.
    std::exception_ptr failure;
    try {
        SavepointGuard guard(dm->IBTransaction);
        qint64 rowsDone = 0;
        for (const LoadedDump& dump : loaded)
            loadDump(dump, rowsDone, totalMarks, report);
        guard.release();
        // The one commit for the rows of all dumps: either every table gets its new rows or none
        // does.
        dm->IBTransaction.Commit();
    } catch (const std::exception&) {
        failure = std::current_exception();
        try {
            dm->IBTransaction.Rollback();
        } catch (const EDatabaseError& error) {
            std::fprintf(stderr, "Rollback of the table load: %s\n", error.what());
        }
    }
    // Runs on both ways: after a success the new rows are checked against the keys, after a
    // rollback the old rows are.
    const QStringList missing = insertDbConstraints(report);
    if (failure && missing.isEmpty())
        std::rethrow_exception(failure);
    // Both went wrong: the exception carries the load's message followed by the missing keys, as
    // the caller gets one error.
    if (failure) {
        QString first;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            first = QString::fromUtf8(error.what());
        }
        throw EExchangeError(first + QLatin1Char(' ') +
                             KeysNotRestoredText.arg(missing.join(QStringLiteral(", "))));
    }
    // Here the new rows are committed and stay; only the keys named are missing.
    if (!missing.isEmpty())
        throw EExchangeError(KeysNotRestoredText.arg(missing.join(QStringLiteral(", "))));
}

} // namespace exchange
