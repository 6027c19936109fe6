#pragma once
// What the connection, transaction and query code share over the Firebird client library:
// status checks, descriptor areas and the per-connection cache of prepared statements.
// Internal to platform/db.
#include "platform/db/IBDatabase.h"

#include <ibase.h>

#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace fb {

// Throws EDatabaseError with the server's text and codes when status holds an error.
void check(const ISC_STATUS* status);
[[noreturn]] void raise(const ISC_STATUS* status);

// Runs work, which calls the client library on database; a lost connection that it meets closes
// the connection (TIBDatabase::connectionLost) before the error goes on to the caller.
template <typename Work> void watchConnection(TIBDatabase* database, Work&& work) {
    try {
        work();
    } catch (const EDatabaseError& error) {
        if (database != nullptr && error.isConnectionLost())
            database->connectionLost();
        throw;
    }
}

// A descriptor area (XSQLDA) with room for its variables.
class Sqlda {
public:
    explicit Sqlda(int capacity = 0);
    ~Sqlda();
    Sqlda(const Sqlda&) = delete;
    Sqlda& operator=(const Sqlda&) = delete;

    XSQLDA* get() { return m_area; }
    int capacity() const { return m_area->sqln; }
    int count() const { return m_area->sqld; } // variables the statement described
    XSQLVAR& var(int index) { return m_area->sqlvar[index]; }
    // Makes room for the described count, keeping nothing; returns true when it had to grow.
    bool fit();
    // Gives every described variable a data buffer and a null indicator.
    void allocateBuffers();

private:
    void reset(int capacity);
    XSQLDA* m_area = nullptr;
    std::vector<char> m_buffer;
    std::vector<short> m_indicators;
};

// What a parameter of a prepared statement expects.
struct ParamType {
    short sqltype = 0; // without the nullable bit
    short scale = 0;
    short subtype = 0;
    short length = 0;
};

class InputBinding;

// A statement prepared on the connection, with its result columns described. Freed with
// the last reference to it.
struct PreparedStatement {
    PreparedStatement() = default;
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;
    isc_stmt_handle handle = 0;
    int type = 0;                        // isc_info_sql_stmt_...
    quint64 executions = 0;              // how often it has run
    std::unique_ptr<InputBinding> input; // its parameters, one per "?"
    Sqlda output;
    std::vector<QString> columns;
};

} // namespace fb

struct DatabaseHandles {
    isc_db_handle db = 0;
    // Keyed by the statement text as sent to the server.
    QHash<QString, std::shared_ptr<fb::PreparedStatement>> statements;
    // The statements found last, each with the text it was found by. A query that runs its
    // statement again holds that very string, so its statement is found by the string's storage,
    // without hashing and comparing the text: the storage is held here and a string that changes
    // gets storage of its own, so the same storage means the same text.
    struct RecentStatement {
        QString text;
        std::shared_ptr<fb::PreparedStatement> statement;
    };
    std::array<RecentStatement, 8> recent;
    size_t nextRecent = 0;
    // The prepared statement of text, or nothing.
    std::shared_ptr<fb::PreparedStatement> findStatement(const QString& text);
    void keepStatement(const QString& text, std::shared_ptr<fb::PreparedStatement> statement);
    void dropStatements();
    int prepareCount = 0;
    // Transactions running on this connection; closing it commits them.
    std::vector<TIBTransaction*> transactions;
};
