#pragma once
// What this program reads and writes that a database made by an older program may lack, and the
// step of every start that adds it: nullable columns, and whole tables, as the schema scripts in
// shell/schema define them for a new database. A database of any age (the supplier's, which never
// receives an update package, and a dealer's alike) is brought up to what the program needs
// before anyone works on it. Runs on the data module's connection.
#include <QString>
#include <QStringList>

// One column that the program needs. The rows of one table stand together, in the order a
// created table takes them; a table the database lacks is created with all of its rows, a
// column missing from a table that exists is added (so every row but a new table's key is
// nullable).
struct RequiredColumn {
    const char* table;
    const char* column;
    const char* type; // its definition as CREATE TABLE or ALTER TABLE ... ADD takes it
};

// What the database still lacks after an attempt to add it, and why it could not be added.
struct SchemaGaps {
    QStringList tables;  // tables missing altogether
    QStringList columns; // "table.column" of tables that exist
    QString reason;      // why, and what the user can do (empty when nothing was refused)
    QString detail;      // the server's words, for standard error
    bool isEmpty() const { return tables.isEmpty() && columns.isEmpty(); }
};

// Adds whatever of the required columns and tables the database lacks, each table's change
// committed on its own; a change another computer made meanwhile counts as made. A table the
// program does not make whole is never created (the reason says why). Returns what is
// still missing (nothing on a database that is whole, which costs one statement). Throws
// EDatabaseError only when the database's own catalogue cannot be read.
SchemaGaps bringSchemaUpToDate();

// Why a database that lacks a table of its own (not one of those the program makes whole) was
// left as it is.
inline const QString NotThisProgramsDatabaseText = QStringLiteral(
    "це не база даних Orvenix (можливо, вибрано базу даних іншої програми), тому Orvenix нічого в ній не "
    "змінював.\nВиберіть у вікні «Запуск Orvenix» файл бази даних Orvenix.");

// What the start-up tells the user when the database still lacks something: what is missing,
// why it could not be added and what to do. Empty for no gaps.
QString schemaGapsText(const SchemaGaps& gaps);
