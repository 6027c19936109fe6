// The supplier's publication and the dealer's import against a real FTP server on loopback: what
// travels, what is journalled, what a failed upload or a damaged archive leaves behind.
#include "exchange/ClientSyncRules.h"
#include "exchange/ExchangeSession.h"
#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/ServerSyncRules.h"
#include "platform/win/Formats.h"
#include "shell/ExchangeServer.h"
#include "tests/exchange/SyncWorld.h"
#include "tests/support/TestText.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>

using namespace exchange;
using namespace Qt::StringLiterals;

namespace {

// Plays the supplier's sending and the dealer's import against a server run by SyncWorld, which
// also supplies the database of the role under test. A test marks messages or places archives on
// the server, connects an ExchangeSession, calls the send or import functions, then compares their
// result with the server's folders, the message and rate tables and the packets journal. The
// session has to be connected before anything can travel. The first test carries one world through
// both roles, so what the supplier published is what the dealer reads. The conversion of rate
// values is tested by itself, without a world.
const QString Info = QStringLiteral("info");
const QString Rates = QStringLiteral("currency");

// Collects the lines a run reports. The sink holds a pointer to this object, so a Log has to
// outlive the session and the calls that use it; the tests declare it before the session for that
// reason.
struct Log {
    QStringList lines;
    SyncLog sink() {
        return [this](const QString& line) { lines.append(line); };
    }
};

// The number runs over the packets sent that day, shared by both kinds: after message archive 1
// the rates go out as number 2, see rateName.
QString msgName(int number) {
    return todayText() + QStringLiteral("_msg_%1.msg.arc").arg(number);
}

// Same daily numbering as msgName. When no messages were sent before, the first rates of the day
// get number 1.
QString rateName(int number) {
    return todayText() + QStringLiteral("_er_%1.er.arc").arg(number);
}

// The id and date are taken as text so that a test can build records with a bad number or a bad
// date. The detail fills several fields of the record, hence the appended list.
QStringList messageRecord(const QString& id, const QString& date, const QString& title,
                          const QString& detail) {
    return QStringList{id, date, title} + splitMessageDetail(detail);
}

} // namespace

// The whole journey: the supplier marks, packs and uploads, then the same world becomes a dealer
// and imports from the same server. Exact counts on both sides show that nothing is lost or
// doubled.
TEST(SupplierToDealer, PublishedMessagesAndRatesArriveOnTheDealersDatabase) {
    SyncWorld world;
    world.exec(QStringLiteral("UPDATE messages SET msgNeedToSend=1 WHERE msgID IN (2,3)"));
    // A package built earlier in this program run switched the date separator.
    win::setDateSeparator(QLatin1Char('-'));
    const QDate today = QDate::currentDate();
    Log log;
    {
        // The inner block ends this session before the world changes its role, so that the
        // dealer's import starts with a connection of its own.
        ExchangeSession session;
        ASSERT_TRUE(session.connectToServer());
        const MessageSending messages = SendInfoMessages(session, today, log.sink());
        EXPECT_EQ(messages.packed, 2);
        EXPECT_TRUE(messages.confirmed);
        // The marks are cleared once the upload is confirmed; a message still marked would be sent
        // again by the next run.
        EXPECT_EQ(world.count(QStringLiteral("SELECT COUNT(*) FROM messages WHERE msgNeedToSend=1")), 0);

        const RateSending rates = SendExchangeRates(session, false, today, log.sink());
        EXPECT_TRUE(rates.confirmed);
        EXPECT_EQ(rates.records, 7); // the seven active products, each with its newest rate
        EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u'\n').toStdString();
    }
    // The messages went first and took number 1, so the rates carry number 2 although they lie in
    // another folder.
    EXPECT_EQ(world.serverFiles(Info), QStringList{msgName(1)});
    EXPECT_EQ(world.serverFiles(Rates), QStringList{rateName(2)});
    const std::vector<QStringList> sent = world.serverRecords(Rates, rateName(2), ExchangeRateLayout());
    ASSERT_EQ(sent.size(), 7u);
    // mid(1) leaves out the record's own id. What remains is date, currency, product and value;
    // the date has dots although the separator was switched to a dash above, and the value has a
    // decimal comma.
    EXPECT_EQ(sent[0].mid(1), (QStringList{u"03.06.2025"_s, u"978"_s, u"1"_s, u"47,35"_s}));
    EXPECT_EQ(sent[2][3], u"14"_s);

    world.become(FixtureRole::Dealer);
    win::setDateSeparator(QLatin1Char('.'));
    // The dealer's database has rates of its own, so the import is measured as a difference: seven
    // more than before.
    const int ratesBefore = world.count(QStringLiteral("SELECT COUNT(*) FROM exchangeRates"));
    {
        ExchangeSession session;
        ASSERT_TRUE(session.connectToServer());
        const ImportResult messages = importMessages(session, log.sink());
        EXPECT_EQ(messages.inserted, 2);
        const ImportResult rates = importExchangeRates(session, log.sink());
        EXPECT_EQ(rates.inserted, 7);
        EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(u'\n').toStdString();
        EXPECT_EQ(newestMessageId(), 3);
        EXPECT_EQ(world.text(QStringLiteral("SELECT msgTitle FROM messages WHERE msgID=2")),
                  u"Нові кольори ламелей"_s);
        // An imported message arrives unread and unmarked: the mark that made the supplier send it
        // must not travel, or the dealer's copy would look like one waiting to be sent.
        EXPECT_EQ(world.count(QStringLiteral("SELECT COUNT(*) FROM messages WHERE msgState=0 AND "
                                             "msgNeedToSend=0 AND msgDate='2026-12-10' AND msgID=3")),
                  1);
        EXPECT_EQ(world.count(QStringLiteral("SELECT COUNT(*) FROM exchangeRates")), ratesBefore + 7);
        // One journal row for each of the two archives. These rows are what makes the second run
        // below find no archives.
        EXPECT_EQ(
            world.count(QStringLiteral("SELECT COUNT(*) FROM packets WHERE ptIO=1 AND ptAuthor=11111111")),
            2);

        // A second run finds nothing new.
        EXPECT_EQ(importMessages(session, log.sink()).archives, 0);
        EXPECT_EQ(importExchangeRates(session, log.sink()).archives, 0);
    }
    // The local folder the archives were fetched into is gone after the import.
    EXPECT_FALSE(QDir(importFolder(Info)).exists());
}

// The sending is called three times on one day: the first uploads, the second is turned away, the
// third is forced by the flag.
TEST(SupplierToDealer, RatesGoOutOnceADayUnlessAskedAgainAndOldOnesArePurged) {
    SyncWorld world;
    const QDate today = QDate::currentDate();
    // Yesterday's archive has number 4. The first sending removes it, and today's numbering still
    // starts at 1.
    world.putServerFile(Rates, today.addDays(-1).toString(u"dd.MM.yyyy"_s) + u"_er_4.er.arc"_s, "old");
    Log log;
    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer());
    EXPECT_FALSE(ratesSentOn(today));
    EXPECT_TRUE(SendExchangeRates(session, false, today, log.sink()).confirmed);
    EXPECT_TRUE(ratesSentOn(today));
    EXPECT_EQ(world.serverFiles(Rates), QStringList{rateName(1)});

    const RateSending second = SendExchangeRates(session, false, today, log.sink());
    EXPECT_TRUE(second.alreadySent);
    // The refusal comes before any work: no archive is written, so the second call does not use up
    // a number and the forced one below gets number 2.
    EXPECT_FALSE(second.written);
    EXPECT_EQ(world.serverFiles(Rates), QStringList{rateName(1)});

    EXPECT_TRUE(SendExchangeRates(session, true, today, log.sink()).confirmed);
    // Purging goes by day: the archive sent earlier today stays beside the new one.
    EXPECT_EQ(world.serverFiles(Rates), (QStringList{rateName(1), rateName(2)}));
    EXPECT_TRUE(log.lines.isEmpty());
}

// A message may lose its mark only when the server has confirmed the file. Both ways to miss that
// confirmation must leave the marks and the journal as they were, so that the next run sends the
// messages again.
TEST(SupplierToDealer, FailedUploadKeepsEveryMessageMarked) {
    struct Case {
        const char* name;
        bool knowsSize;
        bool folderMissing;
        QString line;
    } cases[] = {
        {"server cannot confirm the size", false, false,
         u"Сервер не підтвердив файл %1: його буде надіслано наступного разу."_s.arg(msgName(1))},
        {"upload fails", true, true, UploadFailedText},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so that neither the marks nor the server's files carry
        // over. In the second case the server does know sizes, which leaves the missing folder as
        // the reason of the failure.
        SyncWorld world(FixtureRole::Supplier, FtpTestServer::Options{c.knowsSize});
        if (c.folderMissing)
            QDir(world.server.localPath(kindFolder(Info))).removeRecursively();
        world.exec(QStringLiteral("UPDATE messages SET msgNeedToSend=1 WHERE msgID IN (2,3)"));
        Log log;
        ExchangeSession session;
        // A fault can reach the user through this signal or through the sink. Both end in one
        // list, so the size check below also catches a failure that is told twice.
        QObject::connect(&session, &ExchangeSession::fault,
                         [&log](const QString& line) { log.lines.append(line); });
        ASSERT_TRUE(session.connectToServer()) << c.name;
        const MessageSending sent = SendInfoMessages(session, QDate::currentDate(), log.sink());
        EXPECT_EQ(sent.packed, 2) << c.name;
        EXPECT_FALSE(sent.confirmed) << c.name;
        // A failed upload goes on with what to do and the server's reason.
        ASSERT_EQ(log.lines.size(), 1) << c.name;
        EXPECT_TRUE(log.lines[0].startsWith(c.line)) << c.name;
        EXPECT_EQ(world.count(QStringLiteral("SELECT COUNT(*) FROM messages WHERE msgNeedToSend=1")), 2)
            << c.name;
        EXPECT_EQ(world.count(QStringLiteral("SELECT COUNT(*) FROM packets")), 0) << c.name;
    }
}

// Calling the send functions on a session that failed to connect is allowed: they return
// unconfirmed, add no line of their own and leave the marks alone.
TEST(SupplierToDealer, WithoutAConnectionNothingIsSentAndNothingIsLost) {
    SyncWorld world;
    world.setOption(QStringLiteral("FTP password"), QStringLiteral("wrong"));
    Log log;
    ExchangeSession session;
    EXPECT_FALSE(session.connectToServer());
    EXPECT_FALSE(SendInfoMessages(session, QDate::currentDate(), log.sink()).confirmed);
    EXPECT_FALSE(SendExchangeRates(session, false, QDate::currentDate(), log.sink()).confirmed);
    EXPECT_TRUE(log.lines.isEmpty()); // the connection step has said it
    // The fixture itself holds one marked message, so one is the untouched state here.
    EXPECT_EQ(world.count(QStringLiteral("SELECT COUNT(*) FROM messages WHERE msgNeedToSend=1")), 1);
    EXPECT_FALSE(ratesSentOn(QDate::currentDate()));
}

// Three of four active products get a rate too wide for one field of the record. Each of them is
// refused with its own line, and the remaining one still goes out.
TEST(SupplierToDealer, RatesThatDoNotFitTheirRecordAreRefusedAndTheOthersSent) {
    SyncWorld world;
    // Leaves products 1, 13 and 14 with a rate to send; product 150, inserted below, is the
    // fourth. The new rates are dated 2026-01-01, later than the fixture's, so they are the ones
    // chosen as newest.
    world.exec(QStringLiteral("UPDATE products SET prActive=0 WHERE prId>14"));
    world.exec(
        QStringLiteral("INSERT INTO currency (crcId, crcName, crcShortName) VALUES (1000, 'Wide', 'WID')"));
    world.exec(QStringLiteral("INSERT INTO products (prId, prName, prGroup, prActive, prMargin, prCurrency) "
                              "VALUES (150, 'Wide', 1, 1, 0, 978)"));
    // Currency and value are ordinary here; it is the three-digit product number that does not
    // fit.
    world.exec(QStringLiteral("INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue) "
                              "VALUES ('2026-01-01', 978, 150, 40)"));
    // Product 13 fails by its currency: 1000 has four digits, where the other rates use the three
    // digits of 978.
    world.exec(QStringLiteral("INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue) "
                              "VALUES ('2026-01-01', 1000, 13, 40)"));
    // Nine digits before the comma cannot be put into eight characters without changing the
    // amount, so product 14 is refused.
    world.exec(QStringLiteral("INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue) "
                              "VALUES ('2026-01-01', 978, 14, 123456789)"));
    // Too many decimals are no reason to refuse: the value is cut to eight characters, 1234,567,
    // and sent.
    world.exec(QStringLiteral("INSERT INTO exchangeRates (erDate, erCurrency, erProduct, erValue) "
                              "VALUES ('2026-01-01', 978, 1, 1234.56789)"));
    Log log;
    ExchangeSession session;
    ASSERT_TRUE(session.connectToServer());
    const RateSending sent = SendExchangeRates(session, false, QDate::currentDate(), log.sink());
    EXPECT_TRUE(sent.confirmed);
    EXPECT_EQ(sent.records, 1);
    ASSERT_EQ(log.lines.size(), 3);
    // The refusals come in order of product number, 13, 14, 150, not in the order the rows were
    // inserted.
    EXPECT_TRUE(log.lines[0].startsWith(u"Курс продукту 13 не надіслано"_s)) << log.lines[0].toStdString();
    EXPECT_TRUE(log.lines[1].startsWith(u"Курс продукту 14 не надіслано"_s));
    EXPECT_TRUE(log.lines[2].startsWith(u"Курс продукту 150 не надіслано"_s));
    const std::vector<QStringList> records = world.serverRecords(Rates, rateName(1), ExchangeRateLayout());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].mid(1), (QStringList{u"01.01.2026"_s, u"978"_s, u"1"_s, u"1234,567"_s}));
}

// Decimals beyond the eighth character are cut, not rounded: 1234.56789 gives 1234,567. If the cut
// would end on the comma, the comma goes too, so 1234567.5 gives 1234567. Eight whole digits still
// fit; nine give no text at all, because dropping a digit would change the amount.
TEST(RateValues, TravelAsEightCharactersWithADecimalComma) {
    struct Case {
        double value;
        std::optional<QString> text;
    } cases[] = {
        {1234.56789, u"1234,567"_s}, {45.5, u"45,5"_s},         {42, u"42"_s},
        {0.125, u"0,125"_s},         {1234567.5, u"1234567"_s}, {12345678.9, u"12345678"_s},
        {123456789, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rateValueText(c.value), c.text) << c.value;
}

// An archive is imported whole or not at all. A damaged one is reported, left out of the journal
// and therefore fetched again by the next run, while good archives beside it are imported once.
TEST(DealerImport, DamagedArchiveIsReportedSkippedAndFetchedAgain) {
    SyncWorld world(FixtureRole::Dealer);
    const QString good = todayText();
    // Four kinds of damage: bytes that do not unpack, an archive cut off after 40 bytes, a date
    // written year first, and an id that is no number following a good record, which must not land
    // either.
    const QByteArray damagedMessages[] = {
        QByteArray("this is not zlib data"),
        world.archiveOf(InfoMessageLayout(), {messageRecord(u"7"_s, good, u"x"_s, QString(3000, u'a'))})
            .left(40),
        world.archiveOf(InfoMessageLayout(), {messageRecord(u"8"_s, u"2026-12-14"_s, u"x"_s, u"y"_s)}),
        world.archiveOf(InfoMessageLayout(), {messageRecord(u"9"_s, good, u"x"_s, u"y"_s),
                                              messageRecord(u"nine"_s, good, u"x"_s, u"y"_s)}),
    };
    int number = 0;
    // The damaged archives take numbers 1 to 4 and the good one follows as 5, so the import has to
    // get past all four to reach it.
    for (const QByteArray& content : damagedMessages)
        world.putServerFile(Info, msgName(++number), content);
    world.putServerFile(
        Info, msgName(++number),
        world.archiveOf(InfoMessageLayout(), {messageRecord(u"10"_s, good, u"Добре"_s, u"y"_s)}));
    // A value that is no number spoils its whole archive, also the good record before it.
    world.putServerFile(Rates, rateName(1),
                        world.archiveOf(ExchangeRateLayout(), {{u"1"_s, good, u"978"_s, u"13"_s, u"44,5"_s},
                                                               {u"2"_s, good, u"978"_s, u"1"_s, u"4x,5"_s}}));
    world.putServerFile(
        Rates, rateName(2),
        world.archiveOf(ExchangeRateLayout(), {{u"3"_s, good, u"978"_s, u"14"_s, u"46.25"_s}}));

    const int ratesBefore = world.count(QStringLiteral("SELECT COUNT(*) FROM exchangeRates"));
    // The second run meets the same server: the damaged archives count again, while the good ones
    // are known from the journal and insert nothing.
    for (int run = 1; run <= 2; ++run) {
        Log log;
        ExchangeSession session;
        ASSERT_TRUE(session.connectToServer());
        const ImportResult messages = importMessages(session, log.sink());
        EXPECT_EQ(messages.damaged, 4) << run;
        EXPECT_EQ(messages.inserted, run == 1 ? 1 : 0) << run;
        const ImportResult rates = importExchangeRates(session, log.sink());
        EXPECT_EQ(rates.damaged, 1) << run;
        EXPECT_EQ(rates.inserted, run == 1 ? 1 : 0) << run;
        // Four lines for the messages, then one for the rates, so the last index belongs to the
        // damaged rate archive.
        ASSERT_EQ(log.lines.size(), 5) << run;
        EXPECT_EQ(log.lines[4], u"Архів %1 пошкоджено: його не імпортовано."_s.arg(rateName(1)));
        // Nothing of a damaged archive landed, and only the good ones are journalled.
        EXPECT_EQ(world.count(QStringLiteral("SELECT COUNT(*) FROM messages")), 1) << run;
        EXPECT_EQ(world.count(QStringLiteral("SELECT COUNT(*) FROM exchangeRates")), ratesBefore + 1) << run;
        // The good archive wrote its value with a point, 46.25, so the import takes that as well
        // as the comma. The record has no ask, bid or NBU rate; those columns are filled with 1.
        EXPECT_EQ(world.count(QStringLiteral("SELECT COUNT(*) FROM exchangeRates WHERE erProduct=14 AND "
                                             "erValue=46.25 AND erAsk=1 AND erBid=1 AND erNbu=1")),
                  1)
            << run;
        // One message archive and one rate archive; the count stays at two after the second run.
        EXPECT_EQ(world.count(QStringLiteral("SELECT COUNT(*) FROM packets WHERE ptIO=1")), 2) << run;
        EXPECT_FALSE(isJournalledAsReceived(rateName(1)));
    }
}
