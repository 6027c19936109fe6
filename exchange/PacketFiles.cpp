/*
 * Converts between rows of text and the fixed-size binary records of packet files, and packs those
 * files with zlib into ".arc" archives. A RecordLayout drives both directions: it gives the field
 * widths, the scrambled fields, the reserved tail, whether a count header leads, and the most
 * records accepted. Outgoing values go through PacketFileWriter and, once its bytes are saved,
 * PackPacketFile. Incoming archives are unpacked under a size limit taken from the layout, and
 * readPacketRecords then checks the structure before returning values. Writer and reader must use
 * the same layout and key, as the bytes name neither.
 */
#include "exchange/PacketFiles.h"

#include "platform/Assert.h"
#include "platform/win/CodePage.h"
#include "shell/ExchangeServer.h"
#include "shell/helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <zlib.h>

#include <algorithm>
#include <optional>

namespace exchange {

// The text is stored as UTF-8, so what() has to be read back as UTF-8 to keep its Cyrillic
// letters.
EExchangeError::EExchangeError(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace {

constexpr int BlockSize = 1024;
// The count header is a little-endian 32-bit integer.
constexpr int HeaderSize = 4;
const QString ArchiveSuffix = QStringLiteral(".arc");

QString damagedPacketText(const QString& fileName) {
    return QStringLiteral("Файл пакета %1 пошкоджено: його не імпортовано.").arg(fileName);
}

// How many records a packet of each kind may hold. What a server sends is held to these before
// anything of it is trusted: a packet's own header may claim any count.
//
// A message packet carries the messages marked for sending since the supplier's last run, a
// handful a day; a thousand (1.3 MB) is years of them.
constexpr int MaxMessagesAPacket = 1000;
// A rate packet holds one record per active product that has a rate, and product numbers travel
// as two digits, so at most a hundred differ; a thousand (38 KB) leaves ample room.
constexpr int MaxRatesAPacket = 1000;
// A registration request holds a record per row of table firms, which keeps one; a hundred is
// far above it.
constexpr int MaxFirmsARequest = 100;
// The supplier's confirmation answers one request with one record.
constexpr int RecordsAConfirmation = 1;

} // namespace

// XORs each byte with the key, repeated as needed: with a 3-byte key, byte 4 meets key byte 1.
// Applying it twice with the same key restores the input, so writing and reading share it. The key
// must not be empty, since its size is the divisor. The length does not change.
QByteArray ScrambleField(const QByteArray& bytes, const QByteArray& key) {
    Q_ASSERT(!key.isEmpty());
    QByteArray result(bytes.size(), '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        result[i] = char(bytes[i] ^ key[i % key.size()]);
    return result;
}

QByteArray ScrambleField(const QByteArray& bytes) {
    return ScrambleField(bytes, packetKey().toLatin1());
}

// Each field takes its full width plus one length byte, however short its value. The rate layout
// gives 11 + 11 + 4 + 3 + 9 = 38 bytes.
int RecordLayout::recordSize() const {
    int size = reservedBytes;
    for (const RecordField& field : fields)
        size += field.width + 1;
    return size;
}

// A record takes 2 × 11 + 5 × 256 = 1302 bytes. A width of 255 is the most a field can have,
// because its length is kept in a single byte.
const RecordLayout& InfoMessageLayout() {
    static const RecordLayout layout{
        {{10}, {10}, {255}, {255}, {255}, {255}, {255}}, 0, true, MaxMessagesAPacket};
    return layout;
}

const RecordLayout& ExchangeRateLayout() {
    static const RecordLayout layout{{{10}, {10}, {3}, {2}, {8}}, 0, true, MaxRatesAPacket};
    return layout;
}

// Both forms take 456 bytes of fields plus 101 reserved, 557 in all, and have no header. The bytes
// therefore do not tell a request from a confirmation: the caller must know which it holds, or the
// last field is read wrongly.
const RecordLayout& FirmRegLayout(bool statusScrambled) {
    static const RecordLayout request{
        {{10}, {100}, {200}, {100}, {20}, {20, true}}, 101, false, MaxFirmsARequest};
    static const RecordLayout confirmation{
        {{10}, {100}, {200}, {100}, {20}, {20, false}}, 101, false, RecordsAConfirmation};
    return statusScrambled ? request : confirmation;
}

const RecordLayout& packetLayoutOfKind(const QString& kind) {
    if (kind == QLatin1String("info"))
        return InfoMessageLayout();
    // A kind other than "info" and "currency" is a caller's mistake. The fallback named here is
    // the layout with the smallest limit, one record of 557 bytes.
    ORVENIX_ASSERT(kind == QLatin1String("currency"), return FirmRegLayout(false));
    return ExchangeRateLayout();
}

// Calculated in 64 bits. The rate layout allows 4 + 1000 × 38 = 38004 bytes.
qint64 maxPacketBytes(const RecordLayout& layout) {
    return (layout.countHeader ? HeaderSize : 0) + qint64(layout.maxRecords) * layout.recordSize();
}

// Uses zlib's upper bound for compressed output, which exceeds the input size because data that
// does not compress still gets framing.
qint64 maxArchiveBytes(const RecordLayout& layout) {
    return qint64(compressBound(uLong(maxPacketBytes(layout))));
}

// The first piece is one character shorter than the others. A text of 300 characters becomes 254,
// 46 and two empty pieces; the four hold 1019 characters, and what lies beyond is not carried.
QStringList splitMessageDetail(const QString& detail) {
    return {detail.mid(0, 254), detail.mid(254, 255), detail.mid(509, 255), detail.mid(764, 255)};
}

PacketFileWriter::PacketFileWriter(const RecordLayout& layout, QByteArray key)
    : m_layout(layout), m_key(std::move(key)), m_buffer(layout.recordSize(), '\0') {}

// Expects one value per field, in layout order. m_buffer is reused for every record: bytes behind
// a short value keep what was there before, and the length byte tells a reader where the value
// ends. The reserved tail is never written and stays zero.
void PacketFileWriter::add(const QStringList& values) {
    Q_ASSERT(values.size() == qsizetype(m_layout.fields.size()));
    int offset = 0;
    for (size_t i = 0; i < m_layout.fields.size(); ++i) {
        const RecordField& field = m_layout.fields[i];
        // Cut after the conversion, because the width counts bytes of code page 1251, not UTF-16
        // units.
        QByteArray bytes = win::toCp1251(values[qsizetype(i)]).left(field.width);
        if (field.scrambled)
            bytes = ScrambleField(bytes, m_key);
        m_buffer[offset] = char(bytes.size());
        std::copy(bytes.cbegin(), bytes.cend(), m_buffer.begin() + offset + 1);
        offset += field.width + 1;
    }
    m_records += m_buffer;
    ++m_count;
}

// The header is built on request from the current count, so more records may be added after a
// call. Without a header the count follows from the size alone.
QByteArray PacketFileWriter::bytes() const {
    if (!m_layout.countHeader)
        return m_records;
    QByteArray header(HeaderSize, '\0');
    qToLittleEndian<qint32>(m_count, header.data());
    return header + m_records;
}

// Accepts the content only if its size fits a whole number of records, then takes each field by
// its length byte. Any mismatch throws, so a caller never gets part of a packet. A packet with a
// header may hold zero records; one without must hold at least one.
std::vector<QStringList> readPacketRecords(const QByteArray& content, const RecordLayout& layout,
                                           const QByteArray& key, const QString& fileName) {
    const qsizetype recordSize = layout.recordSize();
    qsizetype start = 0;
    qsizetype count = 0;
    if (layout.countHeader) {
        if (content.size() < HeaderSize)
            throw EExchangeError(damagedPacketText(fileName));
        count = qFromLittleEndian<qint32>(content.constData());
        start = HeaderSize;
        // Divides instead of multiplying the claimed count, so a huge count cannot overflow. For
        // rates, 80 bytes with a count of 2 pass: 76 / 38 is 2 with no remainder.
        if (count < 0 || (content.size() - start) / recordSize != count ||
            (content.size() - start) % recordSize)
            throw EExchangeError(damagedPacketText(fileName));
    } else {
        if (content.isEmpty() || content.size() % recordSize)
            throw EExchangeError(damagedPacketText(fileName));
        count = content.size() / recordSize;
    }
    // Checked before reserve(), so the memory asked for stays within the layout's limit.
    if (count > layout.maxRecords)
        throw EExchangeError(damagedPacketText(fileName));

    std::vector<QStringList> records;
    records.reserve(size_t(count));
    for (qsizetype r = 0; r < count; ++r) {
        qsizetype offset = start + r * recordSize;
        QStringList values;
        for (const RecordField& field : layout.fields) {
            // Read as unsigned: as a signed char, a length above 127 would turn negative and pass
            // the width check below.
            const int length = quint8(content[offset]);
            if (length > field.width)
                throw EExchangeError(damagedPacketText(fileName));
            QByteArray bytes = content.mid(offset + 1, length);
            if (field.scrambled)
                bytes = ScrambleField(bytes, key);
            values.append(win::fromCp1251(bytes));
            offset += field.width + 1;
        }
        records.push_back(values);
    }
    return records;
}

// Writes the archive beside the input, replacing one of the same name, and returns its size in
// bytes. The input file is kept.
qint64 PackPacketFile(const QString& path) {
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        throw EExchangeError(QStringLiteral("Не вдається відкрити файл %1").arg(path));
    const QString archivePath = path + ArchiveSuffix;
    QFile output(archivePath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EExchangeError(QStringLiteral("Не вдається створити архів %1").arg(archivePath));

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        throw EExchangeError(QStringLiteral("Не вдається стиснути файл %1").arg(path));
    char in[BlockSize];
    char out[BlockSize];
    int status = Z_OK;
    bool failed = false;
    while (status != Z_STREAM_END && !failed) {
        const qint64 read = input.read(in, BlockSize);
        if (read < 0) {
            failed = true;
            break;
        }
        // The last block must carry Z_FINISH, or the stream gets no end mark. A file of 2500 bytes
        // is read as 1024, 1024 and 452, and the third read finishes it. An empty file finishes at
        // once and still gives a valid stream.
        const int flush = read == 0 || input.atEnd() ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(in);
        stream.avail_in = uInt(read);
        // A full output block may mean that more is waiting inside zlib, so deflate is called
        // again until it leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = BlockSize;
            status = deflate(&stream, flush);
            const qint64 produced = BlockSize - stream.avail_out;
            if (status == Z_STREAM_ERROR || output.write(out, produced) != produced) {
                failed = true;
                break;
            }
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH && status != Z_STREAM_END)
            failed = true;
    }
    // Releases zlib's state on the failed path too, hence before the throw.
    deflateEnd(&stream);
    // Closing flushes Qt's buffer, so a write error may show only now; the error is tested
    // afterwards.
    output.close();
    if (failed || output.error() != QFileDevice::NoError)
        throw EExchangeError(QStringLiteral("Не вдається записати архів %1").arg(archivePath));
    return QFileInfo(archivePath).size();
}

namespace {

// The output is held to what a packet of the layout may hold (maxPacketBytes, and the size its
// count header allows).
void unpackArchive(const QString& archivePath, const QString& packetPath, const RecordLayout& layout) {
    const QString name = QFileInfo(archivePath).fileName();
    QFile input(archivePath);
    if (!input.open(QIODevice::ReadOnly))
        throw EExchangeError(QStringLiteral("Не вдається відкрити архів %1").arg(archivePath));
    QFile output(packetPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EExchangeError(QStringLiteral("Не вдається створити файл %1").arg(packetPath));

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw EExchangeError(QStringLiteral("Не вдається розпакувати архів %1").arg(name));
    char in[BlockSize];
    char out[BlockSize];
    int status = Z_OK;
    bool damaged = false;
    bool writeFailed = false;
    bool tooLong = false;
    QByteArray header;             // the count header, once it has arrived
    std::optional<qint64> claimed; // a count the layout cannot hold
    qint64 allowed = maxPacketBytes(layout);
    qint64 written = 0;
    // Called with each block before it is written. It gathers the count header, which may be split
    // over blocks, and then lowers the limit to what that count needs: a rate packet claiming 2
    // records may have 4 + 76 = 80 bytes. Only excess is caught here; readPacketRecords rejects a
    // packet that is too short.
    const auto fits = [&](const char* data, qint64 produced) {
        if (layout.countHeader && header.size() < qsizetype(HeaderSize)) {
            header.append(data, qsizetype(std::min<qint64>(produced, qsizetype(HeaderSize) - header.size())));
            if (header.size() == qsizetype(HeaderSize)) {
                const qint32 count = qFromLittleEndian<qint32>(header.constData());
                if (count < 0 || count > layout.maxRecords) {
                    claimed = count;
                    return false;
                }
                allowed = std::min(allowed, qsizetype(HeaderSize) + qint64(count) * layout.recordSize());
            }
        }
        return written + produced <= allowed;
    };
    while (status != Z_STREAM_END && !damaged && !writeFailed && !tooLong) {
        const qint64 read = input.read(in, BlockSize);
        if (read <= 0) {
            damaged = true; // the stream ends before its end mark: a truncated archive
            break;
        }
        stream.next_in = reinterpret_cast<Bytef*>(in);
        stream.avail_in = uInt(read);
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out);
            stream.avail_out = BlockSize;
            status = inflate(&stream, Z_NO_FLUSH);
            // Occurs when the previous call filled the output exactly and used up the input. It is
            // no damage, so the status is reset and the outer loop reads on.
            if (status == Z_BUF_ERROR) { // no progress until more input arrives
                status = Z_OK;
                break;
            }
            if (status != Z_OK && status != Z_STREAM_END) {
                damaged = true;
                break;
            }
            const qint64 produced = BlockSize - stream.avail_out;
            // Tested before the write, so a small archive that expands enormously cannot fill the
            // disk.
            if (!fits(out, produced)) {
                tooLong = true;
                break;
            }
            if (output.write(out, produced) != produced) {
                writeFailed = true;
                break;
            }
            written += produced;
        } while ((stream.avail_in > 0 || stream.avail_out == 0) && status != Z_STREAM_END);
        // Nothing may follow the stream.
        if (status == Z_STREAM_END && (stream.avail_in > 0 || !input.atEnd()))
            damaged = true;
    }
    inflateEnd(&stream);
    output.close();
    if (writeFailed || output.error() != QFileDevice::NoError)
        throw EExchangeError(QStringLiteral("Не вдається записати файл %1").arg(packetPath));
    // Comes before the tooLong test because a bad count sets that flag as well; the other order
    // would hide this more exact message.
    if (claimed)
        throw EExchangeError(
            QStringLiteral(
                "Архів %1 пошкоджено: його заголовок називає %2, а пакет цього виду містить від 0 до %3.")
                .arg(name,
                     countWithNoun(*claimed, QStringLiteral("запис"), QStringLiteral("записи"),
                                   QStringLiteral("записів")),
                     QString::number(layout.maxRecords)));
    if (tooLong)
        throw EExchangeError(
            QStringLiteral("Архів %1 пошкоджено: він довший за %2 байт, які може містити його пакет.")
                .arg(name, QString::number(allowed)));
    if (damaged)
        throw EExchangeError(QStringLiteral("Архів %1 пошкоджено.").arg(name));
}

} // namespace

QString UnpackPacketArchive(const QString& archivePath, const RecordLayout& layout) {
    // A file named just ".arc" is refused, because removing the suffix would leave no packet name.
    if (!archivePath.endsWith(ArchiveSuffix) || QFileInfo(archivePath).fileName() == ArchiveSuffix)
        throw EExchangeError(QStringLiteral("%1 is not a packet archive").arg(archivePath));
    const QString packetPath = archivePath.chopped(ArchiveSuffix.size());
    unpackArchive(archivePath, packetPath, layout);
    return packetPath;
}

// Holds every archive of the folder to the one layout given. The first bad archive throws and ends
// the loop; packets unpacked before it stay in the folder.
void UnpackPacketArchives(const QString& folder, const RecordLayout& layout) {
    const QDir dir(folder);
    const QStringList archives = dir.entryList({QStringLiteral("*") + ArchiveSuffix},
                                               QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& archive : archives) {
        const QString packet = archive.chopped(ArchiveSuffix.size());
        // Skips a file named just ".arc", where UnpackPacketArchive would throw.
        if (packet.isEmpty())
            continue;
        unpackArchive(dir.filePath(archive), dir.filePath(packet), layout);
    }
}

} // namespace exchange
