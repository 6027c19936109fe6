/*
 * Checks the packet format from a single field up to the archive: the XOR scrambling of text,
 * fixed-width records, and zlib packing beside the packet file. The record tests build bytes in
 * memory with PacketFileWriter and hand them to readPacketRecords with the same layout and key.
 * The archive tests work on real files below a TestEnvironment folder: they pack a packet, then
 * unpack it or expect EExchangeError. Offsets and sizes are written out as plain numbers, so a
 * changed layout has to be matched here by hand.
 */
#include "exchange/PacketFiles.h"
#include "platform/win/CodePage.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace exchange;

namespace {

// Eight different letters, so a key that starts at the wrong place or repeats too early gives
// other bytes. The expected bytes below are worked out from it, for example 'A' 0x41 ^ 'a' 0x61 =
// 0x20.
const QByteArray Key("abcdefgh");

// A file that cannot be opened reads as empty, so a missing file fails a comparison only where the
// expected content is not empty.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Packets of bytes of no layout, up to 8 KB: records of one byte, no header.
const RecordLayout AnyBytes{{{0, false}}, 0, false, 8192};

// Takes int so that values above 0x7f, such as 0xd6, can stand in the braces without a narrowing
// error; append keeps the low eight bits.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

} // namespace

// Fixes the scrambled form byte by byte, because a round trip alone would also pass with a wrong
// key position.
TEST(ScrambleField, XorsWithTheRepeatingKeyFromItsFirstLetter) {
    struct Case {
        const char* name;
        QByteArray text;
        QByteArray scrambled;
    } cases[] = {
        {"empty", "", ""},
        // Nine characters: key letters 1 to 8, then letter 1 again.
        {"nine characters", "ABCDEFGHI", bytes({0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x28})},
        // A character equal to its key letter becomes byte 0.
        {"key letter", "xbz", bytes({0x19, 0x00, 0x19})},
        {"cyrillic", win::toCp1251(u8("Ця")), bytes({0xd6 ^ 'a', 0xff ^ 'b'})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScrambleField(c.text, Key), c.scrambled) << c.name;
        // XOR with the same key undoes itself, so one function serves both ways. In the "key
        // letter" case the input holds a zero byte in the middle, which must count as data and not
        // end the text.
        EXPECT_EQ(ScrambleField(c.scrambled, Key), c.text) << c.name;
    }
}

TEST(ScrambleField, UsesTheInstallationKeyOrTheShippedOne) {
    TestEnvironment env;
    // Without a key argument the function finds the key itself. The test therefore checks no exact
    // bytes, only that the text changes and that a second pass restores it.
    const QByteArray shipped = ScrambleField("abc");
    EXPECT_NE(shipped, QByteArray("abc"));
    EXPECT_EQ(ScrambleField(shipped), QByteArray("abc"));
}

TEST(PacketRecords, LayoutsHaveTheirRecordSizes) {
    // Each field takes its width plus one length byte: two fields of 10 and five of 255 give 2 ×
    // 11 + 5 × 256 = 1302.
    EXPECT_EQ(InfoMessageLayout().recordSize(), 1302);
    // Widths 10, 10, 3, 2 and 8 give 11 + 11 + 4 + 3 + 9 = 38.
    EXPECT_EQ(ExchangeRateLayout().recordSize(), 38);
    EXPECT_EQ(FirmRegLayout(true).recordSize(), 557);
    EXPECT_EQ(FirmRegLayout(false).recordSize(), 557);
}

TEST(PacketRecords, RateFileIsWrittenByteForByte) {
    PacketFileWriter writer(ExchangeRateLayout(), Key);
    // The rate has 12 characters for a field of 8 and is cut, not rounded: "41,12345" is stored,
    // where rounding would end in 6.
    writer.add({u8("17"), u8("14.12.2026"), u8("USD"), u8("3"), u8("41,123456789")});
    const QByteArray file = writer.bytes();
    ASSERT_EQ(file.size(), 4 + 38);
    // The packet opens with its record count as a 32-bit little-endian integer, read here
    // independently of the host's byte order.
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData()), 1);
    const char* record = file.constData() + 4;
    // An offset points at the field's length byte; the characters begin one byte later.
    struct Field {
        int offset;
        QByteArray clear;
    } fields[] = {{0, "17"}, {11, "14.12.2026"}, {22, "USD"}, {26, "3"}, {29, "41,12345"}};
    for (const Field& f : fields) {
        // The length byte is stored unscrambled. It goes through quint8 because char may be signed
        // and would turn lengths above 127 negative.
        EXPECT_EQ(int(quint8(record[f.offset])), f.clear.size()) << f.offset;
        // Comparing each field with its own ScrambleField call shows that the key starts again at
        // its first letter for every field.
        EXPECT_EQ(QByteArray(record + f.offset + 1, f.clear.size()), ScrambleField(f.clear, Key)) << f.offset;
    }
    // The bytes after a field's characters are zero in the first record.
    EXPECT_EQ(record[0 + 1 + 2], '\0');
    // "3" fills one of two places, so with the length at 26 and the digit at 27, byte 28 is the
    // unused one.
    EXPECT_EQ(record[26 + 1 + 1], '\0');
}

TEST(PacketRecords, MessageRecordSplitsItsTextIntoFourParts) {
    QString detail;
    // The text runs through the 32 letters а to я, each a single byte in code page 1251, so
    // character counts equal stored lengths. Neither 254 nor 255 is a multiple of 32, so parts
    // that are swapped or shifted do not join up to the same text.
    for (int i = 0; i < 1100; ++i)
        detail += QChar(u'а' + i % 32);
    const QStringList parts = splitMessageDetail(detail);
    ASSERT_EQ(parts.size(), 4);
    // The first part is one character shorter than the others: 254 + 3 × 255 = 1019. The last 81
    // of the 1100 characters are dropped without an error.
    EXPECT_EQ(parts[0].size(), 254);
    EXPECT_EQ(parts[1].size(), 255);
    EXPECT_EQ(parts[3].size(), 255);
    EXPECT_EQ(parts.join(QString()), detail.left(1019));

    PacketFileWriter writer(InfoMessageLayout(), Key);
    // Number, date and title come first, then the four parts, which makes the seven fields of the
    // layout.
    writer.add(QStringList{u8("5"), u8("01.12.2026"), u8("Новини")} + parts);
    const QByteArray file = writer.bytes();
    ASSERT_EQ(file.size(), 4 + 1302);
    // From the title on, each field takes 256 bytes: 22 + 256 = 278, 278 + 256 = 534, and so on to
    // 1046.
    const int offsets[] = {0, 11, 22, 278, 534, 790, 1046};
    const int lengths[] = {1, 10, 6, 254, 255, 255, 255};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(int(quint8(file[4 + offsets[i]])), lengths[i]) << i;
    const std::vector<QStringList> back = readPacketRecords(file, InfoMessageLayout(), Key, u8("a.msg"));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0][2], u8("Новини"));
    // Joining the parts in field order gives back the text up to the cut, so a reader of messages
    // needs no separator between them.
    EXPECT_EQ(back[0].mid(3).join(QString()), detail.left(1019));
}

TEST(PacketRecords, WidthsCutValuesAndTheBufferKeepsEarlierBytes) {
    PacketFileWriter writer(ExchangeRateLayout(), Key);
    // The first value fills its width of 10 exactly, while "ABCD" is one character too long for a
    // width of 3.
    writer.add({u8("1234567890"), u8("x"), u8("ABCD"), u8("12"), u8("1")});
    writer.add({u8("1"), u8("y"), u8("E"), u8("3"), u8("2")});
    const QByteArray file = writer.bytes();
    ASSERT_EQ(file.size(), 4 + 2 * 38);
    const char* first = file.constData() + 4;
    const char* second = first + 38;
    // Exactly the width fills the field; one more keeps the first N characters.
    EXPECT_EQ(QByteArray(first + 1, 10), ScrambleField("1234567890", Key));
    EXPECT_EQ(int(first[22]), 3);
    EXPECT_EQ(QByteArray(first + 23, 3), ScrambleField("ABC", Key));
    // The second record reuses the buffer: after its one character the first record's stay.
    EXPECT_EQ(int(second[0]), 1);
    // Byte 0 is the length and byte 1 the new character, so bytes 2 to 10 are the nine left over
    // from "1234567890".
    EXPECT_EQ(QByteArray(second + 2, 9), QByteArray(first + 2, 9));

    // The reader goes by the length bytes, so the leftovers do not show: the second record's first
    // field reads as "1".
    const std::vector<QStringList> back = readPacketRecords(file, ExchangeRateLayout(), Key, u8("a.er"));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], u8s({"1234567890", "x", "ABC", "12", "1"}));
    EXPECT_EQ(back[1], u8s({"1", "y", "E", "3", "2"}));
}

TEST(PacketRecords, ZeroByteFieldsAndClearStatusReadBack) {
    // "abc" against the key "abcdefgh" scrambles to three zero bytes.
    PacketFileWriter writer(FirmRegLayout(false), Key);
    writer.add(u8s({"abc", "ФОП", "", "", "", "зареєстровано"}));
    const QByteArray file = writer.bytes();
    // This layout has no count header, so a single record is the whole file and its first length
    // byte lies at offset 0.
    ASSERT_EQ(file.size(), 557);
    // Only the length byte tells these three zeros from an empty field, so the reader must not
    // take a zero as the end of the text.
    EXPECT_EQ(file.mid(1, 3), QByteArray(3, '\0'));
    EXPECT_EQ(file.mid(436, 13), win::toCp1251(u8("зареєстровано"))); // stored in the clear
    EXPECT_EQ(file.mid(456), QByteArray(101, '\0'));
    const std::vector<QStringList> back = readPacketRecords(file, FirmRegLayout(false), Key, u8("a.frg"));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], u8s({"abc", "ФОП", "", "", "", "зареєстровано"}));
}

TEST(PacketRecords, DamagedFilesAreRefusedWhole) {
    PacketFileWriter writer(ExchangeRateLayout(), Key);
    writer.add({u8("1"), u8("01.12.2026"), u8("USD"), u8("1"), u8("41,5")});
    writer.add({u8("2"), u8("01.12.2026"), u8("EUR"), u8("1"), u8("45,5")});
    const QByteArray good = writer.bytes();

    // The damaged variants start as copies of the good bytes. QByteArray shares data until a
    // write, so changing a copy leaves the good one as it was.
    QByteArray longLength = good;
    // Skips the header and the first record, 4 + 38, to reach the second record's currency length
    // at 22. The first record stays intact, yet the whole file has to be refused.
    longLength[4 + 38 + 22] = char(4); // currency is 3 wide
    QByteArray wrongCount = good;
    // Claims three records where the bytes hold two.
    qToLittleEndian<qint32>(3, wrongCount.data());
    QByteArray negativeCount = good;
    qToLittleEndian<qint32>(-1, negativeCount.data());
    struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"no header", QByteArray("\x01\x00", 2)}, {"short", good.chopped(1)},
        {"long", good + QByteArray(1, 'x')},      {"count above the records", wrongCount},
        {"negative count", negativeCount},        {"length byte beyond the width", longLength},
    };
    for (const Case& c : cases)
        EXPECT_THROW(readPacketRecords(c.content, ExchangeRateLayout(), Key, u8("a.er")), EExchangeError)
            << c.name;
    // One byte short of a record of 557. With no count to compare against, the size itself has to
    // give the damage away.
    EXPECT_THROW(readPacketRecords(QByteArray(556, '\0'), FirmRegLayout(true), Key, u8("a.frg")),
                 EExchangeError);
    // The untouched bytes still read as two records, so the refusals above come from the damage
    // and not from the layout or key.
    EXPECT_EQ(readPacketRecords(good, ExchangeRateLayout(), Key, u8("a.er")).size(), 2u);
}

TEST(PacketArchive, PacksAsOneBestCompressionZlibStreamAndUnpacksByteForByte) {
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("packets"));
    QDir().mkpath(folder);
    // Several 1024-byte blocks, the last one short.
    QByteArray content;
    // 5000 bytes make four blocks of 1024 and one of 904. The values run through 0 to 250, so zero
    // bytes occur in the content too.
    for (int i = 0; i < 5000; ++i)
        content.append(char((i * 7919) % 251));
    writeFile(folder + QStringLiteral("/14.12.2026_msg_1.msg"), content);

    // Writes the archive beside the packet, with ".arc" added to the full name, and returns the
    // archive's size.
    const qint64 size = PackPacketFile(folder + QStringLiteral("/14.12.2026_msg_1.msg"));
    const QByteArray archive = readFile(folder + QStringLiteral("/14.12.2026_msg_1.msg.arc"));
    EXPECT_EQ(size, archive.size());
    ASSERT_GE(archive.size(), 2);
    EXPECT_EQ(quint8(archive[0]), 0x78); // zlib header, level 9
    EXPECT_EQ(quint8(archive[1]), 0xDA);
    // uncompress reads this as the room in the buffer and sets it to the length it produced.
    uLongf unpackedSize = uLongf(content.size());
    QByteArray unpacked(content.size(), '\0');
    // Unpacks with zlib itself, so an error shared by the program's own packing and unpacking
    // cannot hide.
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &unpackedSize,
                         reinterpret_cast<const Bytef*>(archive.constData()), uLong(archive.size())),
              Z_OK);
    EXPECT_EQ(unpacked, content);

    // With the packet gone, the file read below can only have come out of the archive.
    QFile::remove(folder + QStringLiteral("/14.12.2026_msg_1.msg"));
    UnpackPacketArchives(folder, AnyBytes);
    EXPECT_EQ(readFile(folder + QStringLiteral("/14.12.2026_msg_1.msg")), content);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/14.12.2026_msg_1.msg.arc"))); // left in place
}

TEST(PacketArchive, DamagedArchivesStopTheUnpacking) {
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("packets"));
    QDir().mkpath(folder);
    // 3000 bytes stay under the 8192 that AnyBytes allows, so the size limit cannot be the cause
    // of a refusal.
    writeFile(folder + QStringLiteral("/a.msg"), QByteArray(3000, 'm'));
    PackPacketFile(folder + QStringLiteral("/a.msg"));
    const QByteArray archive = readFile(folder + QStringLiteral("/a.msg.arc"));
    QByteArray flipped = archive;
    // A zlib stream ends in a checksum of the unpacked data. With only its last byte changed the
    // data still inflates in full, so only comparing the checksum finds the damage.
    flipped[archive.size() - 1] = char(flipped[archive.size() - 1] ^ 0xff); // checksum trailer
    struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"truncated", archive.left(archive.size() / 2)},
        {"wrong checksum", flipped},
        {"something after the stream", archive + QByteArray("x")},
        {"not zlib", QByteArray(40, 'z')},
    };
    for (const Case& c : cases) {
        const QString damaged = env.path(QStringLiteral("damaged"));
        // Every case starts from an empty folder, so neither the archive before it nor anything
        // that one unpacked can affect the result.
        QDir(damaged).removeRecursively();
        QDir().mkpath(damaged);
        writeFile(damaged + QStringLiteral("/b.msg.arc"), c.content);
        EXPECT_THROW(UnpackPacketArchives(damaged, AnyBytes), EExchangeError) << c.name;
    }
}

TEST(PacketArchive, AnArchiveStopsInflatingAtTheSizeItsCountHeaderAllows) {
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("packets"));
    QDir().mkpath(folder);
    // A rate packet of 2 records is 4 + 2 × 38 = 80 bytes; this one says 2 and holds 8 MB.
    QByteArray header(4, '\0');
    qToLittleEndian<qint32>(2, header.data());
    struct Case {
        const char* name;
        QByteArray packet;
        bool refused;
    } cases[] = {
        {"as its header says", header + QByteArray(2 * 38, 'r'), false},
        {"one byte more", header + QByteArray(2 * 38 + 1, 'r'), true},
        {"megabytes more", header + QByteArray(8 << 20, '\0'), true},
        {"a count below zero", QByteArray("\xff\xff\xff\xff", 4) + QByteArray(4096, 'r'), true},
    };
    // All cases use one file name, so the packet is removed after packing; what lies there after
    // the call is the unpacker's own output.
    for (const Case& c : cases) {
        const QString packet = folder + QStringLiteral("/14.12.2026_er_1.er");
        writeFile(packet, c.packet);
        PackPacketFile(packet);
        QFile::remove(packet);
        if (c.refused) {
            EXPECT_THROW(UnpackPacketArchive(packet + QStringLiteral(".arc"), ExchangeRateLayout()),
                         EExchangeError)
                << c.name;
            // QFileInfo gives size 0 for a missing file, so both no output and a partial file of
            // up to 80 bytes pass. An unpacker that wrote all 8 MB before checking would fail
            // here.
            EXPECT_LE(QFileInfo(packet).size(), 80) << c.name;
        } else {
            // The returned path is the archive's name without ".arc".
            EXPECT_EQ(UnpackPacketArchive(packet + QStringLiteral(".arc"), ExchangeRateLayout()), packet)
                << c.name;
            EXPECT_EQ(readFile(packet), c.packet) << c.name;
        }
    }
}

// The noun follows the Ukrainian plural rules: 1001 takes the singular, 1002 the form for two to
// four, and 1011 the form for many, although it also ends in 1.
TEST(PacketArchive, TheRefusalOfACountAboveTheKindsNamesTheCountWithItsNoun) {
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("packets"));
    QDir().mkpath(folder);
    const struct {
        qint32 count;
        const char* named;
    } cases[] = {
        {1001, "називає 1001 запис,"},
        {1002, "називає 1002 записи,"},
        {1011, "називає 1011 записів,"},
    };
    for (const auto& c : cases) {
        QByteArray header(4, '\0');
        qToLittleEndian<qint32>(c.count, header.data());
        const QString packet = folder + QStringLiteral("/14.12.2026_er_1.er");
        writeFile(packet, header + QByteArray(38, 'r'));
        PackPacketFile(packet);
        QFile::remove(packet);
        try {
            UnpackPacketArchive(packet + QStringLiteral(".arc"), ExchangeRateLayout());
            // Reached only when nothing was thrown, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.count << " records accepted";
        } catch (const EExchangeError& error) {
            // The comma in the expected text matters: without it "запис" would also match "записи"
            // and "записів".
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(c.named)))
                << c.count << ": " << error.what();
        }
    }
}

TEST(PacketArchive, FolderWithoutArchivesGivesNothing) {
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("empty"));
    // A directory whose name ends in ".arc" must not be opened as an archive.
    QDir().mkpath(folder + QStringLiteral("/sub.arc"));
    writeFile(folder + QStringLiteral("/note.txt"), "x");
    EXPECT_NO_THROW(UnpackPacketArchives(folder, AnyBytes));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("note.txt")});
}

TEST(PacketArchive, APacketThatClaimsMoreRecordsThanItsKindHoldsIsRefusedAsItInflates) {
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("packets"));
    QDir().mkpath(folder);
    QByteArray everyRecord(4, '\0');
    // The largest count the header can hold. Times 38 it is far beyond 32 bits, so the limit
    // cannot rest on a 32-bit product of count and record size.
    qToLittleEndian<qint32>(2147483647, everyRecord.data());
    // Each kind's packet, claiming every record and holding a little more than that kind may hold,
    // or (the registration files, which have no header) one record more.
    struct Case {
        const char* name;
        const RecordLayout& layout;
        int records; // records a packet of the kind may hold
    } cases[] = {
        {"messages", InfoMessageLayout(), 1000},
        {"exchange rates", ExchangeRateLayout(), 1000},
        {"registration request", FirmRegLayout(true), 100},
        {"registration reply", FirmRegLayout(false), 1},
    };
    for (const Case& c : cases) {
        const QByteArray header = c.layout.countHeader ? everyRecord : QByteArray();
        // For rates this is 4 + 1000 × 38 = 38004 bytes; for a registration request, without a
        // header, 100 × 557 = 55700.
        const qint64 mayHold = header.size() + qint64(c.records) * c.layout.recordSize();
        const QString packet = folder + QStringLiteral("/p");
        // A million zero bytes past what the kind may hold pack into a few kilobytes; the first
        // case of this kind, a 65 KB rate archive inflating to 64 MB, was accepted once.
        writeFile(packet, header + QByteArray(qsizetype(mayHold - header.size()) + c.layout.recordSize() +
                                                  (c.layout.countHeader ? (1 << 20) : 0),
                                              '\0'));
        PackPacketFile(packet);
        QFile::remove(packet);
        EXPECT_THROW(UnpackPacketArchive(packet + QStringLiteral(".arc"), c.layout), EExchangeError)
            << c.name;
        // Inflating has to stop at the limit of the kind, whatever the header claims, so a refused
        // packet leaves no more than that on disk.
        EXPECT_LE(QFileInfo(packet).size(), mayHold) << c.name;
    }
    // One record a reply, whole: accepted.
    PacketFileWriter reply(FirmRegLayout(false), Key);
    // Sits exactly on the limit of one record, where an off-by-one in the check would refuse it.
    reply.add(u8s({"25", "ФОП", "", "", "", "зареєстровано"}));
    writeFile(folder + QStringLiteral("/r.frg"), reply.bytes());
    PackPacketFile(folder + QStringLiteral("/r.frg"));
    EXPECT_NO_THROW(UnpackPacketArchive(folder + QStringLiteral("/r.frg.arc"), FirmRegLayout(false)));
}
