/*
 * Gives a test the global dm on a fresh database, and further seats on the same file. The fixture
 * connects its module before publishing it as dm, and refuses to start while another is set. A
 * seat's module becomes dm only while OtherSeat::as runs.
 */
#include "tests/support/DataModuleFixture.h"

#include "platform/Assert.h"

#include <stdexcept>

DataModuleFixture::DataModuleFixture(FixtureRole role) : m_database(role), m_module(std::make_unique<Tdm>()) {
    ORVENIX_ASSERT(dm == nullptr, throw std::logic_error("only one data module at a time"));
    m_database.connect(m_module->db);
    dm = m_module.get();
}

DataModuleFixture::~DataModuleFixture() {
    m_module.reset(); // closes and commits; resets dm
    dm = nullptr;
}

OtherSeat::OtherSeat(DataModuleFixture& first) : m_module(std::make_unique<Tdm>()) {
    first.database().connect(m_module->db);
}

OtherSeat::~OtherSeat() = default;

void OtherSeat::as(const std::function<void()>& work) {
    Tdm* const previous = dm;
    dm = m_module.get();
    // Work may throw, and dm must not stay on this seat's module then; the exception goes on to
    // the caller.
    try {
        work();
    } catch (...) {
        dm = previous;
        throw;
    }
    dm = previous;
}

qint64 OtherSeat::attachmentId(Tdm& module) {
    // Asked over the module's own connection, so current_connection is that module's.
    TIBQuery ask(&module.db, &module.IBTransaction);
    ask.SQL.Add(QStringLiteral("select current_connection from rdb$database"));
    ask.Open();
    return ask.Fields(0).AsInteger();
}

void OtherSeat::killAttachment(qint64 id) {
    TIBQuery kill(&m_module->db, &m_module->IBTransaction);
    kill.SQL.Add(QStringLiteral("delete from mon$attachments where mon$attachment_id = :id"));
    kill.ParamByName(QStringLiteral("id")).AsInteger(id);
    kill.ExecSQL();
    m_module->IBTransaction.Commit();
}
