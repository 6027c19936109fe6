#pragma once
// Exchange packets: files of fixed-width records whose text fields are scrambled one by one with
// the packet key, each travelling compressed whole as NAME.arc. The same code writes and reads the
// records of both installations, so the bytes on either side are the same.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <stdexcept>
#include <vector>

namespace exchange {

// A packet file or archive that cannot be read, made or written.
class EExchangeError : public std::runtime_error {
public:
    explicit EExchangeError(const QString& message);
};

// Each byte exclusive-or the key's byte at the same position, the key repeating from its first
// letter; the same call scrambles and unscrambles. The key position starts anew on every call.
QByteArray ScrambleField(const QByteArray& bytes, const QByteArray& key);
// The same with the installation's packet key.
QByteArray ScrambleField(const QByteArray& bytes);

// One field of a record: a record string of `width` characters (width + 1 bytes: the length, then
// the Windows-1251 characters).
struct RecordField {
    int width = 0;
    bool scrambled = true;
};

struct RecordLayout {
    std::vector<RecordField> fields;
    int reservedBytes = 0;   // zero bytes after the last field
    bool countHeader = true; // a 32-bit little-endian record count before the records
    // The most records a packet of this kind holds: what comes from a server is bounded by it
    // before it is trusted, whatever the packet's own header claims.
    int maxRecords = 1;
    int recordSize() const;
};

// Information messages (.msg): id 10, date 10, title 255, then the text in four parts of 255
// (1302 bytes a record).
const RecordLayout& InfoMessageLayout();
// Exchange rates (.er): id 10, date 10, currency 3, product 2, value 8 (38 bytes a record).
const RecordLayout& ExchangeRateLayout();
// Firm registrations (.frg), no count header: code 10, name 100, address 200, phone 100,
// mobile 20, status 20 (a confirmation stores it in the clear), 101 reserved bytes (557 bytes).
// A request (statusScrambled) holds a record per firm row, a confirmation exactly one.
const RecordLayout& FirmRegLayout(bool statusScrambled);
// The layout of the packets of a kind folder: "info" messages, "currency" rates.
const RecordLayout& packetLayoutOfKind(const QString& kind);

// The most bytes a packet file of the layout can hold (the count header and maxRecords records),
// and the most an archive of it can take (zlib's bound for that many bytes): a server file listed
// larger is not fetched.
qint64 maxPacketBytes(const RecordLayout& layout);
qint64 maxArchiveBytes(const RecordLayout& layout);
// The note for a server file listed larger than its kind's archives can be: name, listed size,
// bound.
inline const QString OversizedArchiveText =
    QStringLiteral("Файл %1 на Сервері завеликий для пакета свого виду (%2 байт, не більше %3): його не "
                   "завантажено.");

// The four text parts of a message: characters 1 to 254, 255 to 509, 510 to 764, 765 to 1019;
// characters beyond the 1019th are not sent.
QStringList splitMessageDetail(const QString& detail);

// Builds a packet file record by record. Every record is written into one buffer that starts
// zero-filled and is reused, so the bytes after a field's characters keep an earlier record's.
class PacketFileWriter {
public:
    PacketFileWriter(const RecordLayout& layout, QByteArray key);
    // One value per field, in the layout's order; a longer value keeps its first `width`
    // characters. Throws win::ECodePageError for a character Windows-1251 cannot hold.
    void add(const QStringList& values);
    QByteArray bytes() const;
    int count() const { return m_count; }

private:
    const RecordLayout& m_layout;
    QByteArray m_key;
    QByteArray m_buffer;
    QByteArray m_records;
    int m_count = 0;
};

// The records of a packet file, each field unscrambled where the layout says so. A file whose
// size is not what its count header (or, without one, whole records) makes it, one of more
// records than the layout's maxRecords, or a field whose length byte exceeds its width, is
// refused whole: EExchangeError naming fileName.
std::vector<QStringList> readPacketRecords(const QByteArray& content, const RecordLayout& layout,
                                           const QByteArray& key, const QString& fileName);

// Compresses the closed packet file at path into path + ".arc" (one zlib stream, level 9),
// replacing it, and returns the archive's size. Throws EExchangeError.
qint64 PackPacketFile(const QString& path);
// Writes the packet file of one archive of a packet of that layout next to it (its path less
// ".arc") and returns that path. A damaged or truncated archive throws EExchangeError; the partly
// written file stays. The output stops, with EExchangeError, as soon as it passes what the packet
// may hold: maxPacketBytes, and with a count header also the size the header allows (4 bytes and
// count whole records); a header claiming more than maxRecords records is refused as it arrives.
QString UnpackPacketArchive(const QString& archivePath, const RecordLayout& layout);
// Writes the packet file of every "*.arc" file of folder, each a packet of that layout, next to
// it (the name less ".arc"), leaving the archives in place. A damaged archive stops it with
// EExchangeError.
void UnpackPacketArchives(const QString& folder, const RecordLayout& layout);

} // namespace exchange
