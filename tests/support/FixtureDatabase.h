#pragma once
// A fresh database for one test: a copy of a template built from shell/schema/*.sql and the
// demo/*.sql rows, with the firm row of the chosen role. The template is built once per build
// folder (and again when a script changes) and every fixture copies it into its own temporary
// folder, removed with the fixture. The copy opens through the embedded engine.
//
//     FixtureDatabase fixture;                  // supplier's installation
//     TIBDatabase db;
//     fixture.connect(db);                      // DatabaseName, Params, Open
//     fixture.exec("insert into clients ...");  // extra rows, committed at once
//
// Building the template throws std::runtime_error naming the script that failed and isql's
// output; in a test that shows as a failure of the test that made the fixture.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TIBDatabase;

enum class FixtureRole { Supplier, Dealer };

class FixtureDatabase {
public:
    explicit FixtureDatabase(FixtureRole role = FixtureRole::Supplier);
    ~FixtureDatabase();
    FixtureDatabase(const FixtureDatabase&) = delete;
    FixtureDatabase& operator=(const FixtureDatabase&) = delete;

    // The database file (a plain path, so it opens through the embedded engine).
    QString path() const { return m_path; }
    // The temporary folder that holds it.
    QString folder() const { return m_folder.path(); }
    FixtureRole role() const { return m_role; }

    // "user_name=sysdba", "PASSWORD=...", "lc_ctype=WIN1251": what the program connects with.
    static QStringList connectionParams();
    // Sets db's DatabaseName and Params to this database and opens it, the old row versions
    // collected by the statement that meets them (not by a thread of the engine's own); throws
    // EDatabaseError.
    void connect(TIBDatabase& db) const;

    // Runs statements on a connection of its own, each committed at once (so tables made by one
    // are there for the next). Values go in as text in the statements: fixture rows only.
    // Throws EDatabaseError.
    void exec(const QString& statement) const;
    void exec(const QStringList& statements) const;

    // The template for role, built first when missing or out of date.
    static QString templatePath(FixtureRole role);
    // The scripts the template for role is built from (relative to the source folder), in the
    // order they run.
    static QStringList scripts(FixtureRole role);
    // Creates a database file at target and runs the scripts (UTF-8, full paths) on it in turn,
    // stopping at the first error: std::runtime_error names the script and carries isql's output.
    static void buildDatabase(const QString& target, const QStringList& scriptFiles);

private:
    FixtureRole m_role;
    QTemporaryDir m_folder;
    QString m_path;
};
