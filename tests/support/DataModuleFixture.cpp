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
