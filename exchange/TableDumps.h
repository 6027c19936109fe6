#pragma once
// Table dumps: the reference tables of an update package as text files (one per table, named
// TABLE.bcp, Windows-1251, no line breaks) scrambled in blocks of eight bytes with the dump key,
// and their load, which replaces the content of every reference table that has a dump. Every
// installation reads what another wrote, so the format is fixed to the byte:
//     header  per column "NAME;TYPE-SUBTYPE:"   (RDB$FIELD_TYPE, RDB$FIELD_SUB_TYPE; NULL as "")
//     rows    per row "#" then per column "VALUE;"  (the data layer's text; NULL as "")
//     end     "#"
// e.g. A;8-0:B;37-0:#1;abc;#2;;#
// Statements run on dm->q1 and dm->q2.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace exchange {

// Where the dump routines report to: the window's log memo, its current-table memo and, after
// every row, its progress (the window refreshes its gauge and labels and lets messages through).
// Any of them may be empty.
struct DumpReport {
    std::function<void(const QString&)> log;
    std::function<void(const QString&)> currentTable;
    std::function<void(qint64 done, qint64 total)> progress;
};

// Names the foreign keys that could not be re-created.
inline const QString KeysNotRestoredText = QStringLiteral("Не вдалося відновити зовнішні ключі: %1");

// The foreign keys a load re-creates: the only ones the schema declares.
struct ForeignKey {
    const char* name;
    const char* table;
    const char* column;
    const char* references;
    const char* referencedColumn;
    const char* rules; // "" or the ON DELETE / ON UPDATE clauses
};
const std::vector<ForeignKey>& schemaForeignKeys();

// Each byte exclusive-or its mask (position 0 unchanged, positions 1 to 7 the key's letters 1 to
// 7), cut before the first zero byte of the outcome. block holds 8 bytes.
QByteArray scrambleBlock(const QByteArray& block, const QByteArray& key);
// The block transform of a whole file into target (created or replaced); the same call
// scrambles and unscrambles. Throws EExchangeError.
void scrambleDumpFile(const QString& source, const QString& target, const QByteArray& key);
void scrambleDumpFile(const QString& source, const QString& target); // with dumpKey()

// Names of a type text "8-0": by the type code before the first "-", and by the sub-type after it
// (0 "NULL", 1 "NUMERIC", 2 "DECIMAL"; an empty sub-type reads as 0). Unknown codes give "".
QString fieldTypeName(const QString& typeText);
QString fieldSubTypeName(const QString& typeText);

// Whether a table (upper case, as the catalogue lists it) travels in update packages: names
// beginning with "GD", "ROLL" or "KIT", and ORDERSTATE, COLORS, MOTORS, PRICES, PRODUCTS, RAL,
// UNITS and CURRENCY.
bool isPackageTable(const QString& tableName);
// The user tables of the database, trimmed, in name order (on dm->q1).
QStringList userTables();
// The number of rows of a table the catalogue named (on dm->q2).
qint64 tableRowCount(const QString& tableName);

// "[h]:nn:ss:zzz" of a time span: hours without leading zero, then minutes, seconds, milliseconds.
QString elapsedText(qint64 milliseconds);

// Writes the plain dump of a package table into folder (created when missing) as TABLE.bcp,
// advancing rowCounter once per row and reporting (rowCounter, totalRows). A value holding ";",
// "#" or a zero byte, or a column name holding ";", ":" or "#", would corrupt the dump: the
// table is refused with EExchangeError naming it and the column. The final "#" is written
// and the file closed also when a step fails. Throws EExchangeError, EDatabaseError.
void writeTableDump(const QString& tableName, const QString& folder, qint64& rowCounter, qint64 totalRows,
                    const DumpReport& report);

// Replaces the content of every table that has a scrambled "*.bcp" dump in folder (unscrambled
// into folder + "/import/"). Every dump is checked first: a dump for a table outside the package,
// one the database lacks, or with a column its table lacks, is refused before anything changes.
// Then the foreign keys are dropped and committed, every table is emptied and filled in one
// transaction (rolled back whole on any error), and the schema's foreign keys are re-created in
// every case; a key that cannot be re-created is named in the error. Commits run outside any
// savepoint: the caller must have none open. Throws EExchangeError, EDatabaseError.
void loadTableDumps(const QString& folder, const DumpReport& report);
// The checks of loadTableDumps alone, changing nothing in the database: every dump unscrambles
// and names a package table, and its columns are the table's. A table named in changedLater
// (upper case; one that a script is still to create or alter) is checked by its name only.
// Throws EExchangeError, EDatabaseError.
void checkTableDumps(const QString& folder, const QStringList& changedLater, const DumpReport& report);

// Drops every foreign key of the database (on dm->q1 and dm->q2; the caller commits). Returns
// how many there were.
int deleteDbConstraints(const DumpReport& report);
// Creates the schema's foreign keys, each committed on its own; returns the names of those that
// could not be created (their statement rolled back), in order.
QStringList insertDbConstraints(const DumpReport& report);
// The foreign keys of the database, as "TABLE.CONSTRAINT" pairs (referencing table, name).
QStringList foreignKeyNames();

} // namespace exchange
