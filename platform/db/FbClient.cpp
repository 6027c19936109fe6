/*
 * Turns the client library's status vectors into EDatabaseError, owns the memory behind descriptor
 * areas, and finds prepared statements again by their text. A caller sizes a descriptor with
 * fit(), describes the statement again if that grew it, and only then calls allocateBuffers().
 * Cached statements are shared, so a handle is freed when its last holder lets go.
 */
#include "platform/db/FbClient.h"

#include "platform/db/FbValues.h"

#include <array>
#include <cstdlib>

namespace fb {

namespace {

// Every isc_ code of a status vector: the first, then those of the clusters that follow; and the
// first operating-system error number among them.
std::vector<long> statusCodes(const ISC_STATUS* status, int& osError) {
    std::vector<long> codes;
    osError = 0;
    const ISC_STATUS* item = status;
    // The vector is a run of kind and value pairs, but a counted string takes three items:
    // skipping its pointer keeps the next kind from being read out of step.
    while (*item != isc_arg_end) {
        const ISC_STATUS kind = *item++;
        const ISC_STATUS value = *item++;
        if (kind == isc_arg_warning)
            break; // warnings follow the error itself
        if (kind == isc_arg_gds)
            codes.push_back(long(value));
        else if (kind == isc_arg_unix && osError == 0)
            osError = int(value);
        else if (kind == isc_arg_cstring)
            ++item; // a length, then the pointer
    }
    return codes;
}

} // namespace

void check(const ISC_STATUS* status) {
    if (status[0] == 1 && status[1] != 0)
        raise(status);
}

void raise(const ISC_STATUS* status) {
    QStringList lines;
    std::array<char, 1024> buffer{};
    // fb_interpret moves the cursor on with each message, so a copy is walked and status still
    // points at the start for the codes below.
    const ISC_STATUS* cursor = status;
    while (fb_interpret(buffer.data(), unsigned(buffer.size()), &cursor) > 0)
        lines.append(QString::fromLocal8Bit(buffer.data()));
    int osError = 0;
    std::vector<long> codes = statusCodes(status, osError);
    throw EDatabaseError(lines.join(QLatin1Char('\n')), int(isc_sqlcode(status)), std::move(codes), osError);
}

PreparedStatement::~PreparedStatement() {
    if (handle == 0)
        return;
    ISC_STATUS_ARRAY status{};
    // Fails harmlessly when the connection has gone already.
    isc_dsql_free_statement(status, &handle, DSQL_drop);
}

Sqlda::Sqlda(int capacity) {
    reset(capacity);
}

Sqlda::~Sqlda() {
    std::free(m_area);
}

// calloc leaves sqld at zero, so count() is 0 until the statement is described again.
void Sqlda::reset(int capacity) {
    std::free(m_area);
    m_area = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(std::max(capacity, 1))));
    if (m_area == nullptr)
        throw std::bad_alloc();
    m_area->version = SQLDA_VERSION1;
    m_area->sqln = short(capacity);
    m_buffer.clear();
    m_indicators.clear();
}

bool Sqlda::fit() {
    if (m_area->sqld <= m_area->sqln)
        return false;
    reset(m_area->sqld);
    return true;
}

void Sqlda::allocateBuffers() {
    const int n = count();
    std::vector<size_t> offsets(static_cast<size_t>(n));
    size_t size = 0;
    for (int i = 0; i < n; ++i) {
        const XSQLVAR& v = m_area->sqlvar[i];
        size_t length = size_t(v.sqllen);
        if ((v.sqltype & ~1) == SQL_VARYING)
            length += sizeof(short);
        offsets[size_t(i)] = size;
        // For example, a VARCHAR with sqllen 10 needs 12 bytes and takes 16, so the next value
        // starts at offset 16.
        size += (length + 7) / 8 * 8; // keep every value 8-byte aligned
    }
    m_buffer.assign(std::max<size_t>(size, 8), 0);
    m_indicators.assign(size_t(std::max(n, 1)), 0);
    // Pointers are taken only now that both vectors have their final size; resizing either later
    // would leave them dangling.
    for (int i = 0; i < n; ++i) {
        m_area->sqlvar[i].sqldata = m_buffer.data() + offsets[size_t(i)];
        m_area->sqlvar[i].sqlind = &m_indicators[size_t(i)];
    }
}

} // namespace fb

std::shared_ptr<fb::PreparedStatement> DatabaseHandles::findStatement(const QString& text) {
    for (const RecentStatement& entry : recent) {
        if (entry.statement && entry.text.constData() == text.constData() && entry.text.size() == text.size())
            return entry.statement;
    }
    std::shared_ptr<fb::PreparedStatement> statement = statements.value(text);
    if (statement)
        keepStatement(text, statement);
    return statement;
}

void DatabaseHandles::keepStatement(const QString& text, std::shared_ptr<fb::PreparedStatement> statement) {
    RecentStatement& entry = recent[nextRecent];
    // Slots are reused in turn: the ninth text kept replaces the first, and the hash is left as it
    // is.
    nextRecent = (nextRecent + 1) % recent.size();
    entry.text = text;
    entry.statement = std::move(statement);
}

void DatabaseHandles::dropStatements() {
    // Both caches hold references, so both are emptied; a statement held elsewhere keeps its
    // handle until that holder releases it.
    recent.fill({});
    statements.clear(); // each statement frees its handle
}
