#pragma once
// The program's data module on a fresh fixture database, for tests of code that runs on dm:
// it creates a Tdm, connects its db through the embedded engine with the program's own
// parameters, and sets the global dm; the destructor closes the connection (committing),
// frees the module and resets dm.
//
//     DataModuleFixture data;                  // supplier's installation
//     dm->q1.SQL.Add("select ...");
//
// Or derive a test fixture from DataModuleTest (supplier) or DealerDataModuleTest.
#include "shell/dmProg.h"
#include "tests/support/FixtureDatabase.h"

#include <gtest/gtest.h>
#include <memory>

class DataModuleFixture {
public:
    explicit DataModuleFixture(FixtureRole role = FixtureRole::Supplier);
    ~DataModuleFixture();
    DataModuleFixture(const DataModuleFixture&) = delete;
    DataModuleFixture& operator=(const DataModuleFixture&) = delete;

    Tdm& module() { return *m_module; }
    FixtureDatabase& database() { return m_database; }

private:
    FixtureDatabase m_database;
    std::unique_ptr<Tdm> m_module;
};

// One fresh data module per test; dm is set while the test runs.
class DataModuleTest : public ::testing::Test {
protected:
    explicit DataModuleTest(FixtureRole role = FixtureRole::Supplier) : data(role) {}
    DataModuleFixture data;
};

class DealerDataModuleTest : public DataModuleTest {
protected:
    DealerDataModuleTest() : DataModuleTest(FixtureRole::Dealer) {}
};
