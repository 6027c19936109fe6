#pragma once
// Stand-in for the IBX components over the Firebird client library: a connection, its one
// transaction, queries with named parameters and the user-management service.
// Names follow the components the program was written against (Open, ExecSQL, FieldByName...).
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;
class QTimer;

// Any failure of the database: carries the server's text and codes.
class EDatabaseError : public std::runtime_error {
public:
    EDatabaseError(const QString& message, int sqlCode = 0, long gdsCode = 0);
    // gdsCodes: every isc_ code of the server's status, in order; osError: the operating system's
    // error number the engine met (errno: a file it could not open), 0 when none.
    EDatabaseError(const QString& message, int sqlCode, std::vector<long> gdsCodes, int osError = 0);
    QString message() const { return m_message; }
    int sqlCode() const { return m_sqlCode; }
    long gdsCode() const { return m_gdsCodes.empty() ? 0 : m_gdsCodes.front(); } // the first isc_ code
    const std::vector<long>& gdsCodes() const { return m_gdsCodes; }
    bool hasGdsCode(long code) const;
    int osError() const { return m_osError; }
    bool isLockConflict() const; // another attachment holds the row ("nowait")
    bool isNetworkError() const; // no server answers, connection lost
    // The attachment is gone: the network failed, the server or the database shut down, or an
    // administrator ended the attachment.
    bool isConnectionLost() const;
    bool isLoginRefused() const;     // user name or password refused
    bool isShutDown() const;         // the server keeps the database shut down (or is shutting it down)
    bool isNoPermission() const;     // the user lacks the right the statement needs
    bool isReadOnlyDatabase() const; // the database is set read-only
    bool isObjectInUse() const;      // another attachment uses what a change of structure would change
    bool isDuplicateKey() const;     // a row of the same key is there, committed or not
    // The engine could not open the database file (its operating system's error in osError).
    bool isFileNotOpened() const;
    // Another engine holds the file: a server, or a program that opened it without one.
    bool isFileHeldElsewhere() const;
    bool isNotADatabase() const; // the file is no database this engine reads
    bool isPathRefused() const;  // the server's configuration lets it open no file there
    bool isUnavailable() const;  // the server serves no database by that name
private:
    QString m_message;
    int m_sqlCode;
    std::vector<long> m_gdsCodes;
    int m_osError = 0;
};

class TIBTransaction;
struct DatabaseHandles; // client-library handles, defined in the implementation
namespace fb {
struct PreparedStatement;
}

// A connection. DatabaseName is the connection string ("localhost:/path/base.fdb",
// "server/3050:d:\db\base.fdb" or a plain path, which opens through the embedded engine).
// Params: "user_name=sysdba", "PASSWORD=...", "lc_ctype=WIN1251" (names case-insensitive).
class TIBDatabase : public QObject {
    Q_OBJECT
public:
    explicit TIBDatabase(QObject* parent = nullptr);
    ~TIBDatabase() override; // closes (and so commits)

    QString DatabaseName;
    QStringList Params;
    bool LoginPrompt = false;
    int SQLDialect = 3;
    TIBTransaction* DefaultTransaction = nullptr;

    // Throws EDatabaseError. Sets FIREBIRD_LOCK to a folder of the user's own first when it is
    // not set (prepareClientLibrary).
    void Open();
    // Commits an open transaction (an unfinished savepoint block rolled back first), drops
    // prepared statements and detaches. Never throws; a commit that fails is shown to the user.
    void Close();
    bool Connected() const;
    // What a statement calls when it met a lost connection: the prepared statements and the
    // transactions on it are forgotten and the connection counts as closed, so Connected() says
    // so and the next Open attaches anew.
    void connectionLost();
    // Called at the end of connectionLost (not while closing), once the connection counts as
    // closed: the program's chance to attach again. It may call Open.
    std::function<void()> onConnectionLost;

    // Statement texts prepared once and reused; dropped before DDL and on Close.
    void dropPreparedStatements();
    // How many statements this connection has prepared since it was created (for tests).
    int prepareCount() const;
    // Sees every statement of the connection just before it runs: its text with "?" for the
    // parameters, and their values in order. For tests and measurements; unset it costs nothing.
    std::function<void(const QString& text, const std::vector<QVariant>& values)> statementObserver;

    // The embedded engine's lock folder: FIREBIRD_LOCK when set, otherwise a folder of the
    // user's own below the temp folder, created (mode 0700) and put into FIREBIRD_LOCK.
    // Throws EDatabaseError when the folder cannot be made private.
    static QString embeddedLockFolder();
    // The client library reads the lock folder once, at its first call in the process, so this
    // runs before any first call (start-up, Open, the security service's Attach). Keeps a folder
    // set already; never throws (a folder that cannot be made private is reported on standard
    // error once; only the embedded engine needs it, and it then reports its own error).
    static void prepareClientLibrary();

    DatabaseHandles& handles(); // for the query and transaction implementation
private:
    std::unique_ptr<DatabaseHandles> m_handles;
};

// Whether a connection string names a database on a server ("host:path", "host/port:path",
// "inet://host/path", "\\host\path") rather than a file the embedded engine opens ("/path",
// "C:\path", "base.fdb"). The one answer to that question for every part of the program.
bool connectsToServer(const QString& databaseName);

// The one transaction: read committed, rec_version, nowait. It starts with the first statement
// and commits once an idle tick (IdleTimer ms) finds no statement since the previous tick,
// never while a savepoint is open; closing the connection commits it too. An idle commit that
// fails is shown to the user ("the last changes were not saved") and rolled back.
class TIBTransaction : public QObject {
    Q_OBJECT
public:
    explicit TIBTransaction(QObject* parent = nullptr);
    ~TIBTransaction() override;

    TIBDatabase* DefaultDatabase = nullptr;
    QStringList Params{QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                       QStringLiteral("nowait")};
    int IdleTimer = 1000;

    bool InTransaction() const;
    void StartTransaction(); // used by the queries; starting twice is no error
    // Throws EDatabaseError, also while a savepoint is open: the guarded block is not finished.
    void Commit();
    void Rollback(); // throws EDatabaseError
    // What closing keeps: an unfinished guarded block (from the oldest open savepoint on) is
    // rolled back, the rest committed. Throws EDatabaseError.
    void commitOnClose();
    void markBusy(); // every statement calls this

    // Savepoints (used through SavepointGuard).
    void openSavepoint(const QString& name);
    void releaseSavepoint(const QString& name);
    void rollbackToSavepoint(const QString& name);
    int openSavepoints() const { return int(m_savepoints.size()); }

    void* handle(); // isc_tr_handle*, for the queries
    // Drops the transaction without a word to the server, whose connection is gone.
    void forget();

private:
    void idleTick();
    void finished();
    QTimer* m_timer = nullptr;
    bool m_busy = false;
    QStringList m_savepoints; // open savepoints, oldest first
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Writes that belong together: a savepoint of the shared transaction that is rolled back
// when the guard is destroyed without release().
class SavepointGuard {
public:
    explicit SavepointGuard(TIBTransaction& transaction);
    ~SavepointGuard();
    void release();
    SavepointGuard(const SavepointGuard&) = delete;
    SavepointGuard& operator=(const SavepointGuard&) = delete;

private:
    TIBTransaction& m_transaction;
    QString m_name;
    bool m_open = true;
};

// The statement text of a query. Every change counts, so the query knows to read its
// parameters anew.
class TSQLText {
public:
    void Clear() {
        m_lines.clear();
        ++m_changes;
    }
    void Add(const QString& line) {
        m_lines.append(line);
        ++m_changes;
    }
    void setText(const QString& text) {
        m_lines = QStringList{text};
        ++m_changes;
    }
    // A one-line text (the usual case) is handed out as it is, without joining a copy.
    QString Text() const { return m_lines.size() == 1 ? m_lines.front() : m_lines.join(QLatin1Char('\n')); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    int changeCount() const { return m_changes; }

private:
    QStringList m_lines;
    int m_changes = 0;
};

// A named parameter. Text set on a date or numeric parameter is converted on our side with the
// program's formats (day-month-year with ".", "-" or "/"; "," or "." as decimal separator).
class TParam {
public:
    TParam() = default;
    // A parameter of a query: it reads as NULL until it is set after the query's statement text
    // was last written (the query counts those writes in `generation`).
    explicit TParam(const quint64* generation) : m_generation(generation) {}

    void AsString(const QString& value) { set(value); }
    void AsInteger(qint64 value) { set(value); }
    void AsFloat(double value) { set(value); }
    void AsDateTime(const QDateTime& value) { set(value); }
    void AsDate(const QDate& value) { set(value); }
    void Clear() { set(QVariant()); } // NULL
    const QVariant& value() const { return isCurrent() ? m_value : nullValue(); }

private:
    bool isCurrent() const { return m_generation == nullptr || m_setIn == *m_generation; }
    static const QVariant& nullValue();
    // A statement run row after row sets each parameter to a value of the type it had: setValue
    // then writes it in place instead of building and destroying a variant.
    template <typename T> void set(const T& value) {
        m_value.setValue(value);
        if (m_generation != nullptr)
            m_setIn = *m_generation;
    }

    QVariant m_value;
    const quint64* m_generation = nullptr;
    quint64 m_setIn = 0;
};

// A column of the current row. Conversions follow the program's formats; a NULL reads as
// empty text, 0 or an invalid date. Dates and timestamps read as wall times without a zone
// (Qt::UTC); a parameter takes the date and time of whatever QDateTime it is given.
class TField {
public:
    TField() = default;
    TField(QString name, const QVariant& value) : m_name(std::move(name)), m_value(value) {}
    TField(QString name, QVariant&& value) : m_name(std::move(name)), m_value(std::move(value)) {}
    QString FieldName() const { return m_name; }
    QString AsString() const;
    qint64 AsInteger() const; // throws EDatabaseError for text that is not a whole number
    double AsFloat() const;   // throws EDatabaseError for text that is not a number
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    bool IsNull() const { return m_value.isNull(); }
    const QVariant& value() const { return m_value; }

private:
    QString m_name;
    QVariant m_value;
};

// A query: SQL text with ":name" parameters. Open fetches the whole result at once, so the rows
// stay readable after any commit. A new Open or ExecSQL replaces the previous result.
class TIBQuery {
public:
    TIBQuery(TIBDatabase* database = nullptr, TIBTransaction* transaction = nullptr);
    ~TIBQuery();
    TIBQuery(const TIBQuery&) = delete;
    TIBQuery& operator=(const TIBQuery&) = delete;

    TIBDatabase* Database = nullptr;
    TIBTransaction* Transaction = nullptr;
    TSQLText SQL;

    TParam& ParamByName(const QString& name); // names case-insensitive
    void Open();                              // throws EDatabaseError
    // Open, keeping besides the rows a hash of each row's first `columns` columns (all of them
    // with -1) as the client library hands them over: each value's null flag, then the value bit
    // for bit (a text as long as it is, a blob by its content). Rows of equal values hash alike;
    // for a stamp of what was read, at little more than the fetch.
    void OpenHashingRows(int columns = -1);
    // Those hashes, one a row in the result's order, and how many columns they cover; none (0)
    // after any other Open, ExecSQL or Close.
    const std::vector<size_t>& RowHashes() const { return m_rowHashes; }
    int HashedColumns() const { return m_hashedColumns; }
    void ExecSQL(); // throws EDatabaseError; a statement that returns rows keeps them readable
    void Close();   // drops the result and the parameters
    bool Active() const { return m_active; }

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const { return m_rowCount == 0; }
    int RecordCount() const { return m_rowCount; }
    // Rows the last statement inserted, updated or deleted, asked of the server on the first call;
    // -1 when the same statement text has run again since (the server keeps the last count only).
    int RowsAffected() const;

    const TField& FieldByName(const QString& name) const; // throws EDatabaseError when unknown
    const TField& Fields(int index) const;
    int FieldCount() const { return int(m_columns.size()); }

private:
    void run(bool wantRows);
    void parseText();
    void clearResult();
    TIBTransaction& transaction() const;
    int m_parsedChange = -1;       // the change of SQL the parameters below belong to
    QString m_parsedText;          // the text of SQL at that change
    QString m_translatedText;      // the same with "?" in place of each ":name"
    std::vector<int> m_paramSlots; // for each "?" in order, its index in m_params
    std::vector<std::pair<QString, TParam>> m_params;
    quint64 m_paramGeneration = 0; // counts the statement writes; a parameter set before reads NULL
    size_t m_nextParam = 0;        // where ParamByName starts looking
    std::vector<QString> m_columns;
    std::vector<TField> m_nullRow; // what the fields read when there is no current row
    std::vector<TField> m_fields;  // the rows' fields, row after row
    int m_hashRequest = 0;         // the columns OpenHashingRows asks run to hash
    std::vector<size_t> m_rowHashes;
    int m_hashedColumns = 0;
    int m_rowCount = 0;
    int m_current = 0;
    bool m_eof = true;
    bool m_bof = true;
    bool m_active = false;
    // What ran last, for RowsAffected; not kept alive here, so dropping the cache frees it.
    std::weak_ptr<fb::PreparedStatement> m_statement;
    quint64 m_execution = 0;         // and which of its runs
    mutable int m_rowsAffected = -1; // counted once asked
};

// User management on a server through the services interface.
// Params: "user_name=sysdba", "password=...".
class TIBSecurityService {
public:
    TIBSecurityService();
    ~TIBSecurityService();
    QString ServerName = QStringLiteral("127.0.0.1");
    QString Protocol = QStringLiteral("TCP");
    QStringList Params;
    bool LoginPrompt = false;

    void Attach(); // throws EDatabaseError
    void Detach(); // never throws
    bool Active() const;
    QStringList DisplayUsers(); // user names as the server keeps them
    void AddUser(const QString& userName, const QString& password);
    void ModifyUserPassword(const QString& userName, const QString& password);

private:
    friend class TIBBackupService;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// A server's own backup and restore of a database through the services interface: the files
// are the server's (paths as the server names them), read and written by the server's account.
// ServerName: "host" or "host/port". Params: "user_name=sysdba", "password=...".
class TIBBackupService {
public:
    QString ServerName = QStringLiteral("127.0.0.1");
    QStringList Params;

    void Attach(); // throws EDatabaseError
    void Detach(); // never throws
    // Writes a backup of databaseFile into backupFile (replacing it), a consistent copy even while
    // the database is in use; returns once the server has finished. Throws EDatabaseError.
    void Backup(const QString& databaseFile, const QString& backupFile);
    // Restores backupFile into databaseFile, replacing the database there; the server refuses while
    // anything is attached to it. Throws EDatabaseError.
    void Restore(const QString& backupFile, const QString& databaseFile);
    // The same through this program: the backup comes to target and the restore reads source, so
    // the file lies where the program keeps it, not in a folder of the server's account.
    void BackupToLocalFile(const QString& databaseFile, QIODevice& target);
    void RestoreFromLocalFile(QIODevice& source, const QString& databaseFile);
    // Single-user shutdown: from then on the server lets one attachment (of the administrator or
    // the owner) in. Fails, changing nothing, while anything is attached. Throws EDatabaseError.
    void ShutDownForOneAttachment(const QString& databaseFile);
    // Back to normal use after a shutdown; throws EDatabaseError (also when it was not shut down).
    void BringOnline(const QString& databaseFile);

private:
    TIBSecurityService m_service; // the attachment to the service manager
};
