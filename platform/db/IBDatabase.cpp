#include "platform/db/IBDatabase.h"

#include "platform/db/FbClient.h"
#include "platform/db/StatementCounter.h"
#include "platform/win/Paths.h"
#include "platform/win/Prompts.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Errors

EDatabaseError::EDatabaseError(const QString& message, int sqlCode, long gdsCode)
    : EDatabaseError(message, sqlCode, gdsCode == 0 ? std::vector<long>{} : std::vector<long>{gdsCode}) {}

EDatabaseError::EDatabaseError(const QString& message, int sqlCode, std::vector<long> gdsCodes, int osError)
    : std::runtime_error(message.toStdString()), m_message(message), m_sqlCode(sqlCode),
      m_gdsCodes(std::move(gdsCodes)), m_osError(osError) {}

bool EDatabaseError::hasGdsCode(long code) const {
    return std::find(m_gdsCodes.begin(), m_gdsCodes.end(), code) != m_gdsCodes.end();
}

bool EDatabaseError::isLockConflict() const {
    return hasGdsCode(isc_lock_conflict) || hasGdsCode(isc_update_conflict) || hasGdsCode(isc_deadlock) ||
           hasGdsCode(isc_concurrent_transaction);
}

bool EDatabaseError::isNetworkError() const {
    static const long networkCodes[] = {
        isc_network_error,
        isc_net_connect_err,
        isc_net_connect_listen_err,
        isc_net_event_connect_err,
        isc_net_event_listen_err,
        isc_net_read_err,
        isc_net_write_err,
        isc_net_lookup_err,
        isc_net_init_error,
        isc_net_server_shutdown,
        isc_net_event_connect_timeout,
        isc_conn_lost,
        isc_lost_db_connection,
        isc_att_shutdown,
    };
    return std::any_of(std::begin(networkCodes), std::end(networkCodes),
                       [this](long code) { return hasGdsCode(code); });
}

bool EDatabaseError::isConnectionLost() const {
    return isNetworkError() || hasGdsCode(isc_shutdown);
}

bool EDatabaseError::isShutDown() const {
    return hasGdsCode(isc_shutdown) || hasGdsCode(isc_shutinprog);
}

bool EDatabaseError::isNoPermission() const {
    return hasGdsCode(isc_no_priv) || hasGdsCode(isc_dyn_no_priv);
}

bool EDatabaseError::isReadOnlyDatabase() const {
    return hasGdsCode(isc_read_only_database);
}

bool EDatabaseError::isObjectInUse() const {
    return hasGdsCode(isc_obj_in_use);
}

bool EDatabaseError::isDuplicateKey() const {
    return hasGdsCode(isc_unique_key_violation) || hasGdsCode(isc_no_dup);
}

bool EDatabaseError::isFileNotOpened() const {
    return hasGdsCode(isc_io_error) && (hasGdsCode(isc_io_open_err) || hasGdsCode(isc_io_access_err));
}

bool EDatabaseError::isFileHeldElsewhere() const {
    return hasGdsCode(isc_already_opened);
}

bool EDatabaseError::isNotADatabase() const {
    return hasGdsCode(isc_bad_db_format) || hasGdsCode(isc_wrong_ods);
}

bool EDatabaseError::isPathRefused() const {
    return hasGdsCode(isc_conf_access_denied);
}

bool EDatabaseError::isUnavailable() const {
    return hasGdsCode(isc_unavailable);
}

bool EDatabaseError::isLoginRefused() const {
    return hasGdsCode(isc_login) || hasGdsCode(isc_login_error);
}

bool connectsToServer(const QString& databaseName) {
    const QString name = databaseName.trimmed();
    if (name.startsWith(QLatin1String("\\\\")) || name.contains(QLatin1String("://")))
        return true;
    // A path from the root is a file of this computer, whatever colon its folders' names hold.
    if (name.startsWith(QLatin1Char('/')))
        return false;
    // A colon after one letter is a drive; after a host name, the path on that host follows.
    return name.indexOf(QLatin1Char(':')) > 1;
}

// ---------------------------------------------------------------------------------------------
// Connection

namespace {

// A commit nobody waits for failed (the idle one, the one on closing): the user was told the
// changes were made, so say plainly that they are lost, and why.
void reportUnsavedChanges(const EDatabaseError& error) {
    std::fprintf(stderr, "The last changes were not saved: %s\n", error.what());
    win::promptError(QStringLiteral("Останні зміни не збережено в базі даних!\n\n%1").arg(error.message()));
}

// Database parameter block items the program passes in Params; "config" carries per-database
// settings, which the engine takes from the first attachment in the process.
struct DpbItem {
    const char* name;
    char tag;
};
const DpbItem dpbItems[] = {
    {"user_name", isc_dpb_user_name},         {"password", isc_dpb_password}, {"lc_ctype", isc_dpb_lc_ctype},
    {"sql_role_name", isc_dpb_sql_role_name}, {"config", isc_dpb_config},
};

QByteArray buildDpb(const QStringList& params) {
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    for (const QString& param : params) {
        const qsizetype equals = param.indexOf(QLatin1Char('='));
        const QString name = (equals < 0 ? param : param.left(equals)).trimmed();
        const QByteArray value = equals < 0 ? QByteArray() : param.mid(equals + 1).toUtf8();
        const auto item =
            std::find_if(std::begin(dpbItems), std::end(dpbItems), [&name](const DpbItem& entry) {
                return name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0;
            });
        if (item == std::end(dpbItems))
            throw EDatabaseError(QStringLiteral("Unknown database parameter \"%1\"").arg(name));
        if (value.size() > 255)
            throw EDatabaseError(QStringLiteral("Database parameter \"%1\" is too long").arg(name));
        dpb.append(item->tag);
        dpb.append(char(value.size()));
        dpb.append(value);
    }
    return dpb;
}

} // namespace

TIBDatabase::TIBDatabase(QObject* parent) : QObject(parent), m_handles(std::make_unique<DatabaseHandles>()) {}

TIBDatabase::~TIBDatabase() {
    Close();
}

QString TIBDatabase::embeddedLockFolder() {
    const QByteArray current = qgetenv("FIREBIRD_LOCK");
    if (!current.isEmpty())
        return QString::fromLocal8Bit(current);
    // The default lock folder belongs to the server's account and refuses everyone else.
    const QString base = win::privateTempDir();
    if (base.isEmpty())
        throw EDatabaseError(QStringLiteral("No private temp folder for the database engine's lock files"));
    const QString folder = base + QStringLiteral("/firebird-lock");
    if (!win::makePrivateFolder(folder))
        throw EDatabaseError(QStringLiteral("The folder %1 is not the user's own").arg(folder));
    qputenv("FIREBIRD_LOCK", QFile::encodeName(folder));
    return folder;
}

void TIBDatabase::prepareClientLibrary() {
    static bool reported = false;
    try {
        embeddedLockFolder();
    } catch (const EDatabaseError& error) {
        if (!reported)
            std::fprintf(stderr, "%s\n", error.what());
        reported = true;
    }
}

void TIBDatabase::Open() {
    if (Connected())
        return;
    if (DatabaseName.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("No database name is set"));
    prepareClientLibrary();
    const QByteArray dpb = buildDpb(Params);
    const QByteArray name = QFile::encodeName(DatabaseName);
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_attach_database(status, short(name.size()), name.constData(), &db, short(dpb.size()),
                        dpb.constData());
    fb::check(status);
    m_handles->db = db;
}

void TIBDatabase::Close() {
    if (!Connected())
        return;
    // A connection found lost while closing is not offered again.
    struct Silence {
        std::function<void()>& hook;
        std::function<void()> kept = std::exchange(hook, nullptr);
        ~Silence() { hook = std::move(kept); }
    } silence{onConnectionLost};
    // Closing keeps the work: every transaction still running on the connection commits.
    const std::vector<TIBTransaction*> running = m_handles->transactions;
    for (TIBTransaction* transaction : running) {
        if (!Connected())
            break; // lost on the way: what is left went with it
        try {
            transaction->commitOnClose();
        } catch (const EDatabaseError& error) {
            try {
                transaction->Rollback();
            } catch (const EDatabaseError&) {
                // The connection is going; the server drops what is left.
            }
            reportUnsavedChanges(error);
        }
    }
    if (!Connected())
        return;
    m_handles->transactions.clear();
    dropPreparedStatements();
    ISC_STATUS_ARRAY status{};
    isc_detach_database(status, &m_handles->db);
    if (status[0] == 1 && status[1] != 0)
        std::fprintf(stderr, "Detaching the database failed (status %ld)\n", long(status[1]));
    m_handles->db = 0;
}

void TIBDatabase::connectionLost() {
    if (!Connected())
        return;
    const std::vector<TIBTransaction*> running = m_handles->transactions;
    for (TIBTransaction* transaction : running)
        transaction->forget();
    m_handles->transactions.clear();
    dropPreparedStatements(); // their handles died with the attachment; freeing them fails harmlessly
    ISC_STATUS_ARRAY status{};
    isc_detach_database(status, &m_handles->db); // frees our side; the server has let go already
    m_handles->db = 0;
    if (onConnectionLost)
        onConnectionLost();
}

bool TIBDatabase::Connected() const {
    return m_handles->db != 0;
}

void TIBDatabase::dropPreparedStatements() {
    m_handles->dropStatements();
}

int TIBDatabase::prepareCount() const {
    return m_handles->prepareCount;
}

DatabaseHandles& TIBDatabase::handles() {
    return *m_handles;
}

// ---------------------------------------------------------------------------------------------
// Transaction

struct TIBTransaction::Impl {
    isc_tr_handle handle = 0;
    TIBDatabase* database = nullptr; // the connection it runs on while active
};

namespace {

QByteArray buildTpb(const QStringList& params) {
    struct TpbItem {
        const char* name;
        char tag;
    };
    static const TpbItem items[] = {
        {"read_committed", isc_tpb_read_committed},
        {"rec_version", isc_tpb_rec_version},
        {"no_rec_version", isc_tpb_no_rec_version},
        {"nowait", isc_tpb_nowait},
        {"wait", isc_tpb_wait},
        {"concurrency", isc_tpb_concurrency},
        {"consistency", isc_tpb_consistency},
        {"read", isc_tpb_read},
        {"write", isc_tpb_write},
    };
    QByteArray tpb;
    tpb.append(char(isc_tpb_version3));
    for (const QString& param : params) {
        const QString name = param.trimmed();
        const auto item = std::find_if(std::begin(items), std::end(items), [&name](const TpbItem& entry) {
            return name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0;
        });
        if (item == std::end(items))
            throw EDatabaseError(QStringLiteral("Unknown transaction parameter \"%1\"").arg(name));
        tpb.append(item->tag);
    }
    return tpb;
}

void executeImmediate(TIBTransaction& transaction, const QString& sql) {
    TIBDatabase* database = transaction.DefaultDatabase;
    const QByteArray text = sql.toUtf8();
    fb::watchConnection(database, [&] {
        ISC_STATUS_ARRAY status{};
        isc_dsql_execute_immediate(status, &database->handles().db,
                                   static_cast<isc_tr_handle*>(transaction.handle()), 0, text.constData(), 3,
                                   nullptr);
        fb::check(status);
    });
    db::counting::executed();
}

void checkSavepointName(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,30}$"));
    if (!identifier.match(name).hasMatch())
        throw EDatabaseError(QStringLiteral("\"%1\" is not a savepoint name").arg(name));
}

} // namespace

TIBTransaction::TIBTransaction(QObject* parent) : QObject(parent), m_impl(std::make_unique<Impl>()) {}

TIBTransaction::~TIBTransaction() {
    if (!InTransaction())
        return;
    try {
        commitOnClose();
    } catch (const EDatabaseError& error) {
        std::fprintf(stderr, "Commit of a transaction being destroyed failed: %s\n", error.what());
        try {
            Rollback(); // forgets the transaction in any case, so its connection does not see it
        } catch (const EDatabaseError&) {
            // Nothing more to do for a transaction the server does not answer for.
        }
    }
}

bool TIBTransaction::InTransaction() const {
    return m_impl->handle != 0;
}

void TIBTransaction::StartTransaction() {
    if (InTransaction())
        return;
    if (DefaultDatabase == nullptr || !DefaultDatabase->Connected())
        throw EDatabaseError(QStringLiteral("The transaction's database is not open"));
    const QByteArray tpb = buildTpb(Params);
    isc_tr_handle handle = 0;
    fb::watchConnection(DefaultDatabase, [&] {
        ISC_STATUS_ARRAY status{};
        isc_start_transaction(status, &handle, 1, &DefaultDatabase->handles().db, unsigned(tpb.size()),
                              tpb.constData());
        fb::check(status);
    });
    db::counting::transaction();
    m_impl->handle = handle;
    m_impl->database = DefaultDatabase;
    DefaultDatabase->handles().transactions.push_back(this);
    m_busy = true;
    m_savepoints.clear();
    if (m_timer == nullptr) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &TIBTransaction::idleTick);
    }
    m_timer->start(IdleTimer);
}

void TIBTransaction::Commit() {
    if (!InTransaction())
        return;
    // Committing now would end the savepoint too, and the guard could no longer undo its block.
    if (!m_savepoints.isEmpty())
        throw EDatabaseError(QStringLiteral("The transaction cannot commit while savepoint %1 is open")
                                 .arg(m_savepoints.last()));
    fb::watchConnection(m_impl->database, [this] {
        ISC_STATUS_ARRAY status{};
        isc_commit_transaction(status, &m_impl->handle);
        fb::check(status);
    });
    db::counting::transaction();
    finished();
}

void TIBTransaction::Rollback() {
    if (!InTransaction())
        return;
    TIBDatabase* database = m_impl->database;
    ISC_STATUS_ARRAY status{};
    isc_rollback_transaction(status, &m_impl->handle);
    db::counting::transaction();
    // A transaction the server could not roll back is gone with its connection: forget it.
    finished();
    fb::watchConnection(database, [&status] { fb::check(status); });
}

void TIBTransaction::commitOnClose() {
    if (!InTransaction())
        return;
    if (!m_savepoints.isEmpty())
        rollbackToSavepoint(m_savepoints.first());
    Commit();
}

void TIBTransaction::forget() {
    if (InTransaction()) {
        ISC_STATUS_ARRAY status{};
        isc_rollback_transaction(status, &m_impl->handle); // frees our side of it; fails harmlessly
    }
    finished();
}

void TIBTransaction::finished() {
    m_impl->handle = 0;
    if (m_impl->database != nullptr) {
        auto& running = m_impl->database->handles().transactions;
        running.erase(std::remove(running.begin(), running.end(), this), running.end());
        m_impl->database = nullptr;
    }
    m_savepoints.clear();
    m_busy = false;
    if (m_timer != nullptr)
        m_timer->stop();
}

void TIBTransaction::markBusy() {
    m_busy = true;
}

void TIBTransaction::idleTick() {
    if (m_busy) {
        m_busy = false;
        return;
    }
    if (!m_savepoints.isEmpty() || !InTransaction())
        return;
    try {
        Commit();
    } catch (const EDatabaseError& error) {
        // Nobody waits for this commit: undo, so the rows it holds are freed, and tell the user.
        try {
            Rollback();
        } catch (const EDatabaseError& rollbackError) {
            std::fprintf(stderr, "Rolling back after the idle commit failed: %s\n", rollbackError.what());
        }
        reportUnsavedChanges(error);
    }
}

void TIBTransaction::openSavepoint(const QString& name) {
    checkSavepointName(name);
    StartTransaction();
    markBusy();
    executeImmediate(*this, QStringLiteral("SAVEPOINT ") + name);
    m_savepoints.append(name);
}

void TIBTransaction::releaseSavepoint(const QString& name) {
    checkSavepointName(name);
    // A savepoint of a transaction that has ended since is gone with it.
    if (!m_savepoints.contains(name))
        return;
    markBusy();
    executeImmediate(*this, QStringLiteral("RELEASE SAVEPOINT ") + name + QStringLiteral(" ONLY"));
    // Only now: while the release may still fail, the guard must be able to roll back to it.
    m_savepoints.removeOne(name);
}

void TIBTransaction::rollbackToSavepoint(const QString& name) {
    checkSavepointName(name);
    const qsizetype index = m_savepoints.indexOf(name);
    if (index < 0)
        return;
    markBusy();
    try {
        executeImmediate(*this, QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
    } catch (const EDatabaseError&) {
        // The guarded writes must not be committed half done: give up the whole transaction.
        try {
            Rollback();
        } catch (const EDatabaseError&) {
            // Rollback forgets the transaction even when the server does not answer.
        }
        throw;
    }
    // The server dropped the savepoints made after this one; this one has nothing left to undo,
    // so a failed release below leaves nothing that could be committed half done.
    m_savepoints.resize(index);
    executeImmediate(*this, QStringLiteral("RELEASE SAVEPOINT ") + name + QStringLiteral(" ONLY"));
}

void* TIBTransaction::handle() {
    return &m_impl->handle;
}

// ---------------------------------------------------------------------------------------------
// Savepoint guard

SavepointGuard::SavepointGuard(TIBTransaction& transaction) : m_transaction(transaction) {
    static int counter = 0;
    m_name = QStringLiteral("SP_GUARD_%1").arg(++counter);
    m_transaction.openSavepoint(m_name);
}

SavepointGuard::~SavepointGuard() {
    if (!m_open)
        return;
    try {
        m_transaction.rollbackToSavepoint(m_name);
    } catch (const EDatabaseError& error) {
        // A destructor must not throw; the transaction has been rolled back as a whole.
        std::fprintf(stderr, "Rolling back to savepoint %s failed: %s\n", qPrintable(m_name), error.what());
    }
}

void SavepointGuard::release() {
    if (!m_open)
        return;
    m_transaction.releaseSavepoint(m_name);
    m_open = false;
}
