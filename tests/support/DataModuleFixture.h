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

#include <functional>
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

// A second copy of the program on the fixture's database file: a data module of its own,
// connected with the same parameters. The global dm stays the fixture's except inside as().
//
//     OtherSeat other(data);
//     other.as([] { saveOrder(...); });      // dm is the other seat's module meanwhile
//     other.killAttachmentOf(data.module()); // the server drops the first seat's connection
class OtherSeat {
public:
    explicit OtherSeat(DataModuleFixture& first);
    ~OtherSeat();
    OtherSeat(const OtherSeat&) = delete;
    OtherSeat& operator=(const OtherSeat&) = delete;

    Tdm& module() { return *m_module; }
    // Runs work with dm set to this seat's module, and puts the previous one back.
    void as(const std::function<void()>& work);
    // Ends victim's attachment from this seat's, as an administrator or a server restart would.
    void killAttachmentOf(Tdm& victim) { killAttachment(attachmentId(victim)); }
    // The same in two steps, so that the end can come in the middle of one of victim's statements
    // (from its statementObserver) without a statement of victim's own.
    static qint64 attachmentId(Tdm& module);
    void killAttachment(qint64 attachmentId);

private:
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
