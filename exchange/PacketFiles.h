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
    int recordSize() const;
};

// Information messages (.msg): id 10, date 10, title 255, then the text in four parts of 255
// (1302 bytes a record).
const RecordLayout& InfoMessageLayout();
// Exchange rates (.er): id 10, date 10, currency 3, product 2, value 8 (38 bytes a record).
const RecordLayout& ExchangeRateLayout();
// Firm registrations (.frg), no count header: code 10, name 100, address 200, phone 100,
// mobile 20, status 20 (a confirmation stores it in the clear), 101 reserved bytes (557 bytes).
const RecordLayout& FirmRegLayout(bool statusScrambled);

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
// size is not what its count header (or, without one, whole records) makes it, or a field whose
// length byte exceeds its width, is refused whole: EExchangeError naming fileName.
std::vector<QStringList> readPacketRecords(const QByteArray& content, const RecordLayout& layout,
                                           const QByteArray& key, const QString& fileName);

// Compresses the closed packet file at path into path + ".arc" (one zlib stream, level 9),
// replacing it, and returns the archive's size. Throws EExchangeError.
qint64 PackPacketFile(const QString& path);
// Writes the packet file of one archive next to it (its path less ".arc") and returns that path.
// A damaged or truncated archive throws EExchangeError; the partly written file stays.
QString UnpackPacketArchive(const QString& archivePath);
// The same for a packet of a layout with a count header: the output stops, with EExchangeError,
// as soon as it passes the size the header allows (4 bytes and count whole records), so an
// archive cannot inflate past what its packet can hold.
QString UnpackPacketArchive(const QString& archivePath, const RecordLayout& layout);
// Writes the packet file of every "*.arc" file of folder next to it (the name less ".arc"),
// leaving the archives in place. A damaged archive stops it with EExchangeError.
void UnpackPacketArchives(const QString& folder);

} // namespace exchange
