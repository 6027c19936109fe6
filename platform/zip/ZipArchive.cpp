/*
 * Wraps libzip so that failures come out as EZipError. Writing checks the whole source list, then
 * lets libzip build the archive when it is closed. Reading takes a snapshot of the entries as the
 * archive is opened, and an index into that snapshot is also libzip's own index for the entry.
 * Bytes flow through one chunked loop, the callback form of readEntry, which the in-memory form
 * and extractEntry both use, so the size limit is enforced in one place. extractArchive checks the
 * entire snapshot before it calls extractEntry for the first file.
 */
#include "platform/zip/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zipfile {

namespace {

// The most that one read takes into memory, and so the most that can be read past a size limit
// before it is noticed.
constexpr qint64 ChunkBytes = 64 * 1024;

zip_t* handle(void* archive) {
    return static_cast<zip_t*>(archive);
}

// The text belongs to the archive, so it must be copied out before zip_discard frees it.
QString archiveErrorText(zip_t* archive) {
    return QString::fromUtf8(zip_strerror(archive));
}

// When zip_open fails there is no archive to ask for a text, only the code; the text is copied
// before zip_error_fini releases the error.
QString openErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// An open libzip entry, closed on every way out.
class EntryStream {
public:
    EntryStream(zip_t* archive, int index, const QString& name)
        : m_file(zip_fopen_index(archive, zip_uint64_t(index), 0)) {
        // Throwing here means the destructor does not run, so zip_fclose never gets a null entry.
        if (!m_file)
            throw EZipError(
                QStringLiteral("Cannot read %1 from the archive: %2").arg(name, archiveErrorText(archive)));
    }
    ~EntryStream() { zip_fclose(m_file); }
    EntryStream(const EntryStream&) = delete;
    EntryStream& operator=(const EntryStream&) = delete;
    zip_file_t* file() const { return m_file; }

private:
    zip_file_t* m_file;
};

void requireIndex(const std::vector<ZipEntry>& entries, int index) {
    if (index < 0 || index >= int(entries.size()))
        throw EZipError(QStringLiteral("No archive entry %1").arg(index));
}

} // namespace

EZipError::EZipError(const QString& message) : std::runtime_error(message.toStdString()) {}

bool isPlainEntryName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Both separators are refused on every platform: "a/b" and "a\b" fail, while "a.txt" and "..a"
    // pass.
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

bool isPlainFileEntry(const ZipEntry& entry) {
    return !entry.isFolder && !entry.isLink && isPlainEntryName(entry.name);
}

// The first loop checks every source before the old archive is touched, so a bad name, a duplicate
// or a missing file leaves an existing archive as it was.
void createArchive(const QString& archivePath, const std::vector<ZipSource>& sources) {
    QSet<QString> names;
    for (const ZipSource& source : sources) {
        if (!isPlainEntryName(source.entryName))
            throw EZipError(QStringLiteral("Not a plain archive entry name: \"%1\"").arg(source.entryName));
        if (names.contains(source.entryName))
            throw EZipError(QStringLiteral("Archive entry %1 given twice").arg(source.entryName));
        names.insert(source.entryName);
        if (!QFileInfo(source.localPath).isFile())
            throw EZipError(QStringLiteral("Cannot read %1").arg(source.localPath));
    }
    QFile::remove(archivePath);
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw EZipError(QStringLiteral("Cannot create %1: %2").arg(archivePath, openErrorText(code)));
    for (const ZipSource& source : sources) {
        // The length of -1 takes the file to its end. libzip reads the contents only in zip_close,
        // so the local files must stay in place until then.
        zip_source_t* data = zip_source_file(archive, QFile::encodeName(source.localPath).constData(), 0, -1);
        const QByteArray name = source.entryName.toUtf8();
        // On success the archive owns data; on failure it is still ours to free. The error text is
        // taken before the archive is discarded.
        if (!data || zip_file_add(archive, name.constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            const QString text = archiveErrorText(archive);
            if (data)
                zip_source_free(data);
            zip_discard(archive);
            QFile::remove(archivePath);
            throw EZipError(
                QStringLiteral("Cannot add %1 to %2: %3").arg(source.localPath, archivePath, text));
        }
    }
    // The compressing and writing happen here. A failed zip_close leaves the archive open, so it
    // still has to be discarded.
    if (zip_close(archive) != 0) {
        const QString text = archiveErrorText(archive);
        zip_discard(archive);
        QFile::remove(archivePath);
        throw EZipError(QStringLiteral("Cannot write %1: %2").arg(archivePath, text));
    }
}

// A constructor that throws does not get its destructor run, so the failure path inside the loop
// discards the archive itself.
ZipReader::ZipReader(const QString& archivePath) : m_path(archivePath) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive)
        throw EZipError(
            QStringLiteral("Cannot open the archive %1: %2").arg(archivePath, openErrorText(code)));
    m_archive = archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The guess flag makes libzip return names as UTF-8, whichever encoding the archive used,
        // which is what fromUtf8 below expects.
        if (zip_stat_index(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME)) {
            const QString text = archiveErrorText(archive);
            zip_discard(archive);
            m_archive = nullptr;
            throw EZipError(QStringLiteral("Damaged archive %1: %2").arg(archivePath, text));
        }
        ZipEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        // An unknown size counts as 0; extractArchive uses it as the limit, so such an entry is
        // refused as soon as it yields a byte.
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : 0;
        entry.isFolder = entry.name.endsWith(QLatin1Char('/'));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX) {
            // Unix tools keep the file mode in the upper 16 bits: 0xA1FF0000 shifted gives 0xA1FF,
            // octal 120777, a symbolic link.
            const mode_t mode = mode_t(attributes >> 16);
            entry.isLink = S_ISLNK(mode);
            entry.isFolder = entry.isFolder || S_ISDIR(mode);
        }
        // Exactly one element per libzip index, with none skipped, or the indexes would no longer
        // match.
        m_entries.push_back(entry);
    }
}

ZipReader::~ZipReader() {
    if (m_archive)
        zip_discard(handle(m_archive));
}

// Exact, case-sensitive comparison; of entries with the same name the first is found.
int ZipReader::indexOf(const QString& name) const {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].name == name)
            return int(i);
    }
    return -1;
}

// Counts the bytes that really come out instead of relying on the recorded size. Damage may show
// only after earlier pieces were handed on, so a caller that stores them must drop them when this
// throws.
void ZipReader::readEntry(int index, const Chunk& chunk, qint64 maxBytes) const {
    requireIndex(m_entries, index);
    const ZipEntry& entry = m_entries[size_t(index)];
    if (entry.isFolder || entry.isLink)
        throw EZipError(QStringLiteral("Archive entry %1 is not a file").arg(entry.name));
    EntryStream stream(handle(m_archive), index, entry.name);
    QByteArray buffer(ChunkBytes, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(stream.file(), buffer.data(), zip_uint64_t(buffer.size()));
        if (got < 0)
            throw EZipError(QStringLiteral("Damaged archive entry %1: %2")
                                .arg(entry.name, QString::fromUtf8(zip_file_strerror(stream.file()))));
        if (got == 0)
            return;
        total += got;
        // Checked before the piece is handed on, so chunk never receives more than maxBytes in
        // total. With a limit of 100000 and full reads, 65536 bytes pass and the next piece,
        // making 131072, throws.
        if (total > maxBytes)
            throw EZipError(QStringLiteral("Archive entry %1 is larger than it may be").arg(entry.name));
        chunk(buffer.constData(), got);
    }
}

QByteArray ZipReader::readEntry(int index, qint64 maxBytes) const {
    QByteArray content;
    readEntry(
        index, [&](const char* data, qint64 size) { content.append(data, size); }, maxBytes);
    return content;
}

void ZipReader::extractEntry(int index, const QString& folder, qint64 maxBytes, const Chunk& observer) const {
    requireIndex(m_entries, index);
    const ZipEntry& entry = m_entries[size_t(index)];
    if (!isPlainFileEntry(entry))
        throw EZipError(
            QStringLiteral("Archive entry \"%1\" is not a plain file and is not unpacked").arg(entry.name));
    const QString target = QDir(folder).filePath(entry.name);
    // A link of that name is removed itself; O_EXCL and O_NOFOLLOW keep the new file from
    // going anywhere else should one appear meanwhile.
    if (QFileInfo(target).isSymLink() || QFileInfo::exists(target)) {
        // isDir follows links, so a link to a folder needs the second test: the link is removed, a
        // real folder is refused.
        if (QFileInfo(target).isDir() && !QFileInfo(target).isSymLink())
            throw EZipError(QStringLiteral("Cannot replace the folder %1").arg(target));
        if (!QFile::remove(target))
            throw EZipError(QStringLiteral("Cannot replace %1").arg(target));
    }
    const int fd = ::open(QFile::encodeName(target).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throw EZipError(
            QStringLiteral("Cannot create %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno))));
    try {
        readEntry(
            index,
            [&](const char* data, qint64 size) {
                qint64 done = 0;
                // write may take less than asked: if 4096 of 65536 bytes go out, the next turn
                // starts at data + 4096 with 61440 left. An interrupted call is simply repeated.
                while (done < size) {
                    const ssize_t written = ::write(fd, data + done, size_t(size - done));
                    if (written < 0) {
                        if (errno == EINTR)
                            continue;
                        throw EZipError(QStringLiteral("Cannot write %1: %2")
                                            .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
                    }
                    done += written;
                }
                if (observer)
                    observer(data, size);
            },
            maxBytes);
    } catch (...) {
        ::close(fd);
        // Reached for a damaged or oversized entry, a failed write and an exception from observer
        // alike.
        QFile::remove(target);
        throw;
    }
    // A delayed write error may be reported only on closing, so the file counts as written only
    // after this succeeds.
    if (::close(fd) != 0) {
        QFile::remove(target);
        throw EZipError(QStringLiteral("Cannot write %1").arg(target));
    }
}

void extractArchive(const QString& archivePath, const QString& folder) {
    const ZipReader reader(archivePath);
    for (const ZipEntry& entry : reader.entries()) {
        if (!isPlainFileEntry(entry))
            throw EZipError(
                QStringLiteral("The archive %1 holds \"%2\", which is not a plain file: nothing unpacked")
                    .arg(archivePath, entry.name));
    }
    if (!QDir().mkpath(folder))
        throw EZipError(QStringLiteral("Cannot create the folder %1").arg(folder));
    // Each entry's recorded size is its limit. A failure here leaves the files unpacked before it
    // in place.
    for (int i = 0; i < int(reader.entries().size()); ++i)
        reader.extractEntry(i, folder, reader.entries()[size_t(i)].size);
}

} // namespace zipfile
