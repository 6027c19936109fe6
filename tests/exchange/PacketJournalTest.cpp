/*
 * Checks how packets are numbered, named and filed. The numbering tests put rows straight into the
 * packets table through journalAt and then ask for the next number or name, with or without a list
 * of names on the server. The name and folder tests need no database: they compare fixed inputs
 * with the exact text expected.
 */
#include "exchange/PacketJournal.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace exchange;

namespace {

class PacketJournalTest : public DataModuleTest {
protected:
    // Writes a journal row with a time of the test's choosing, so the edges of a day can be tried
    // without waiting for the clock. The tests use direction 2 for packets that count towards the
    // number and 1 for a received one.
    void journalAt(const QDateTime& when, int direction, const QString& file) {
        TIBQuery& q = dm->q4;
        // The statement is collected line by line, so without Clear the new text would follow
        // whatever q4 ran last.
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral("INSERT INTO packets (ptDate,ptFile,ptAuthor,ptIO) VALUES (:d,:f,0,:io)"));
        q.ParamByName(QStringLiteral("d")).AsDateTime(when);
        q.ParamByName(QStringLiteral("f")).AsString(file);
        q.ParamByName(QStringLiteral("io")).AsInteger(direction);
        q.ExecSQL();
    }
    TestEnvironment env;
};

} // namespace

TEST_F(PacketJournalTest, NumbersRunOnAcrossKindsWithinTheDayOfTheName) {
    const QDate day(2026, 12, 14);
    EXPECT_EQ(packetNumber(day), 1);
    journalAt(QDateTime(day, QTime(0, 0)), 2, QStringLiteral("14.12.2026_msg_1.msg.arc"));
    // Midnight and 23:59:59 both belong to the day, and a msg and an er packet share one sequence.
    journalAt(QDateTime(day, QTime(23, 59, 59)), 2, QStringLiteral("14.12.2026_er_2.er.arc"));
    journalAt(QDateTime(day, QTime(12, 0)), 1, QStringLiteral("received.arc"));
    journalAt(QDateTime(day.addDays(-1), QTime(23, 59, 59)), 2, QStringLiteral("13.12.2026_er_1.er.arc"));
    // Two of the four rows count, so the next number is 3. The received packet and the one from a
    // second before midnight the day before are left out.
    EXPECT_EQ(packetNumber(day), 3);
    EXPECT_EQ(packetNumber(day.addDays(1)), 1);
    EXPECT_EQ(packetFileName(QStringLiteral("msg"), QStringLiteral(".msg"), day, 3),
              QStringLiteral("14.12.2026_msg_3.msg"));
}

TEST_F(PacketJournalTest, PackageBuildSeparatorNeverReachesTheExchange) {
    const QDate day(2026, 12, 14);
    // The separator is a setting outside this fixture, so the last line of the test puts the dot
    // back. The checks between are EXPECT, which does not return, so that line is reached even
    // when one fails.
    win::setDateSeparator(QLatin1Char('-'));
    EXPECT_EQ(packetFileName(QStringLiteral("er"), QStringLiteral(".er"), day, 2),
              QStringLiteral("14.12.2026_er_2.er"));
    EXPECT_TRUE(
        sentArchiveFolder(QStringLiteral("info"), day).endsWith(QStringLiteral("/archive/14.12.2026/")));
    EXPECT_EQ(exchangeDateText(day), QStringLiteral("14.12.2026"));
    win::setDateSeparator(QLatin1Char('.'));
}

TEST_F(PacketJournalTest, NextNameStepsPastWhatTheServerLists) {
    const QDate day(2026, 12, 14);
    journalAt(QDateTime(day, QTime(9, 0)), 2, QStringLiteral("14.12.2026_msg_1.msg.arc"));
    // An unconfirmed upload of number 2 stayed on the server.
    const QStringList server{QStringLiteral("14.12.2026_msg_1.msg.arc"),
                             QStringLiteral("14.12.2026_er_2.er.arc"),
                             QStringLiteral("14.12.2026_msg_2.msg.arc")};
    // The journal alone would give 2, but a packet with that number is still on the server, so the
    // name moves on to 3.
    EXPECT_EQ(nextPacketFileName(QStringLiteral("msg"), QStringLiteral(".msg"), day, server),
              QStringLiteral("14.12.2026_msg_3.msg"));
    EXPECT_EQ(nextPacketFileName(QStringLiteral("er"), QStringLiteral(".er"), day, server),
              QStringLiteral("14.12.2026_er_3.er"));
    // With an empty server list only the journal counts: its one msg packet makes the er packet
    // number 2.
    EXPECT_EQ(nextPacketFileName(QStringLiteral("er"), QStringLiteral(".er"), day, {}),
              QStringLiteral("14.12.2026_er_2.er"));
}

// The kind decides the ending: .msg.arc for info, .er.arc for currency and .upd for update.
// Slashes of either sort, a leading dot, two dots in a row and a further ending are refused, as is
// the empty name.
TEST(PacketNames, ServerNamesAreUsedOnlyWhenPlainAndOfTheKind) {
    struct Case {
        const char* name;
        const char* kind;
        bool accepted;
    } cases[] = {
        {"14.12.2026_msg_1.msg.arc", "info", true},
        {"14-12-2026_msg_12.msg.arc", "info", true},
        {"14.12.2026_er_1.er.arc", "info", false},
        {"14.12.2026_er_1.er.arc", "currency", true},
        {"../14.12.2026_er_1.er.arc", "currency", false},
        {"a/14.12.2026_er_1.er.arc", "currency", false},
        {"a\\14.12.2026_er_1.er.arc", "currency", false},
        {".14.12.2026_er_1.er.arc", "currency", false},
        {"14.12.2026_er_1.er.arc.tmp", "currency", false},
        {"app_1.0.0.2.upd", "update", true},
        {"app..upd", "update", false},
        {".upd", "update", false},
        {"", "update", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isAcceptableServerName(QString::fromLatin1(c.name), QString::fromLatin1(c.kind)),
                  c.accepted)
            << c.name << " " << c.kind;
}

TEST(PacketFolders, WorkingFoldersLieBelowTheProgramAndThePrivateTemp) {
    TestEnvironment env;
    const QDate day(2026, 12, 14);
    // The folders end in a slash, so a file name can be added directly.
    EXPECT_EQ(exportFolder(QStringLiteral("info")), win::appDir() + QStringLiteral("/Export/info/"));
    EXPECT_EQ(sentArchiveFolder(QStringLiteral("currency"), day),
              win::appDir() + QStringLiteral("/Export/currency/archive/14.12.2026/"));
    // For firmReg the archive folder has a capital A, unlike the other kinds, which matters on a
    // case-sensitive file system.
    EXPECT_EQ(sentArchiveFolder(QStringLiteral("firmReg"), day),
              win::appDir() + QStringLiteral("/Export/firmReg/Archive/14.12.2026/"));
    // Received packets go below the temporary folder, not the program folder where the sent ones
    // lie.
    EXPECT_EQ(importFolder(QStringLiteral("info")), env.tempDir() + QStringLiteral("/Orvenix/Import/info/"));
}
