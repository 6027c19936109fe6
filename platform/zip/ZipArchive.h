#pragma once
// Zip archives of plain files, all at the archive's root: written from a list of local files,
// read entry by entry, and unpacked into one folder. Unpacking takes only plain root-level files
// (no folder separator, no "..", no folders, no links) and never writes outside its folder, nor
// through a link that already lies in it.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <stdexcept>
#include <vector>

namespace zipfile {

// An archive that cannot be read or written, or an entry that may not be unpacked.
class EZipError : public std::runtime_error {
public:
    explicit EZipError(const QString& message);
};

struct ZipSource {
    QString entryName; // a plain file name (isPlainEntryName)
    QString localPath;
};

struct ZipEntry {
    QString name;
    qint64 size = 0; // uncompressed bytes
    bool isFolder = false;
    bool isLink = false; // a symbolic link recorded by a Unix zip tool
};

// Not empty, no "/" or "\", not "." or "..", no control characters.
bool isPlainEntryName(const QString& name);
// A plain root-level regular file: what unpacking accepts.
bool isPlainFileEntry(const ZipEntry& entry);

// Writes archivePath (replacing it) with every source, compressed, under its entry name.
// Throws EZipError (a source that cannot be read, a name that is not plain, a name twice).
void createArchive(const QString& archivePath, const std::vector<ZipSource>& sources);

// An open archive, read only.
class ZipReader {
public:
    explicit ZipReader(const QString& archivePath); // throws EZipError
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    QString path() const { return m_path; }
    const std::vector<ZipEntry>& entries() const { return m_entries; }
    // The index of the entry of that name; -1 when there is none.
    int indexOf(const QString& name) const;

    using Chunk = std::function<void(const char* data, qint64 size)>;
    // Hands the entry's bytes to chunk in order. Throws EZipError when the entry is damaged or
    // holds more than maxBytes bytes (reading stops there).
    void readEntry(int index, const Chunk& chunk, qint64 maxBytes) const;
    QByteArray readEntry(int index, qint64 maxBytes) const;
    // Writes the entry into folder under its name, replacing a file of that name (a link of that
    // name is removed, never followed), and hands each written chunk to observer. Only a plain
    // file entry; throws EZipError otherwise, or when the entry holds more than maxBytes bytes
    // (the partly written file is removed then).
    void extractEntry(int index, const QString& folder, qint64 maxBytes, const Chunk& observer = {}) const;

private:
    QString m_path;
    void* m_archive = nullptr; // zip_t*
    std::vector<ZipEntry> m_entries;
};

// Unpacks every entry of the archive into folder (created when missing), replacing files of the
// same names. An archive with any entry that is not a plain file is refused whole, before
// anything is written. Throws EZipError.
void extractArchive(const QString& archivePath, const QString& folder);

} // namespace zipfile
