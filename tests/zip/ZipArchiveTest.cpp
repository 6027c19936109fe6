/*
 * Exercises ZipReader, createArchive and extractArchive on real files in temporary folders. The
 * first test makes a round trip through the writer and back, the second feeds in archives built
 * directly with libzip, because they need names and attributes of a hostile kind, and the third
 * covers input that cannot be opened or packed. Failures are expected as EZipError, and the
 * folders are looked at afterwards for files that should not be there.
 */
#include "platform/zip/ZipArchive.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

using namespace zipfile;

namespace {

// Gives an empty array for a file that cannot be opened, so a missing file fails a comparison with
// non-empty content.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct RawEntry {
    const char* name;
    QByteArray content;
    mode_t unixMode = 0; // 0: no Unix attributes
};

// An archive made the way another zip tool could make it, names and attributes as given.
void writeRawArchive(const QString& path, const std::vector<RawEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // A fatal assertion leaves only this helper: the calling test goes on and meets an incomplete
    // archive.
    ASSERT_NE(archive, nullptr);
    for (const RawEntry& entry : entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
        // zip_close, so entries must outlive that call.
        zip_source_t* source =
            zip_source_buffer(archive, entry.content.constData(), zip_uint64_t(entry.content.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name, source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        // Unix modes sit in the upper 16 bits of the attributes: S_IFLNK | 0777 is 0xA1FF and is
        // stored as 0xA1FF0000.
        if (entry.unixMode != 0)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(entry.unixMode) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

} // namespace

TEST(ZipArchive, WritesReadsAndUnpacksPlainFiles) {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.bcp")), QByteArray("A;8-0:#1;#"));
    QByteArray big;
    // A period of 251 shares no factor with power-of-two block sizes, so a lost or repeated block
    // shifts the pattern and shows up.
    for (int i = 0; i < 200000; ++i)
        big.append(char(i % 251));
    writeFile(dir.filePath(QStringLiteral("orvenix")), big);
    const QString archive = dir.filePath(QStringLiteral("p.upd"));
    createArchive(archive, {{QStringLiteral("a.bcp"), dir.filePath(QStringLiteral("a.bcp"))},
                            {QStringLiteral("orvenix"), dir.filePath(QStringLiteral("orvenix"))}});

    const ZipReader reader(archive);
    ASSERT_EQ(reader.entries().size(), 2u);
    EXPECT_EQ(reader.entries()[1].name, QStringLiteral("orvenix"));
    EXPECT_EQ(reader.entries()[1].size, big.size());
    EXPECT_EQ(reader.readEntry(reader.indexOf(QStringLiteral("orvenix")), big.size()), big);
    // The limit is inclusive: 200000 bytes pass above, while 199999 must throw instead of
    // returning shortened data.
    EXPECT_THROW(reader.readEntry(1, big.size() - 1), EZipError);

    const QString out = dir.filePath(QStringLiteral("out"));
    writeFile(dir.filePath(QStringLiteral("victim")), "keep");
    QDir().mkpath(out);
    // A link of an entry's name in the target folder is replaced, never written through.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("victim")), out + QStringLiteral("/a.bcp")));
    extractArchive(archive, out);
    EXPECT_EQ(readFile(out + QStringLiteral("/a.bcp")), QByteArray("A;8-0:#1;#"));
    EXPECT_FALSE(QFileInfo(out + QStringLiteral("/a.bcp")).isSymLink());
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("victim"))), QByteArray("keep"));
    EXPECT_EQ(readFile(out + QStringLiteral("/orvenix")), big);
}

TEST(ZipArchive, RefusesArchivesWithEntriesThatAreNotPlainFiles) {
    struct Case {
        const char* name;
        RawEntry bad;
    };
    const Case cases[] = {
        {"parent folder", {"../evil.dat", "x"}},
        {"subfolder", {"sub/evil.dat", "x"}},
        {"backslash", {"..\\evil.dat", "x"}},
        {"absolute", {"/tmp/evil.dat", "x"}},
        {"dot dot", {"..", "x"}},
        {"folder", {"folder/", ""}},
        {"link", {"link.dat", "/etc/passwd", S_IFLNK | 0777}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString archive = dir.filePath(QStringLiteral("bad.upd"));
        writeRawArchive(archive, {{"good.bcp", "ok"}, c.bad});
        // One level deeper than the temporary folder, so "../evil.dat" would land in out/evil.dat,
        // where the check below looks.
        const QString out = dir.filePath(QStringLiteral("out/inner"));
        EXPECT_THROW(extractArchive(archive, out), EZipError) << c.name;
        // The good entry comes first, yet it must not be left behind: one bad entry refuses the
        // whole archive.
        EXPECT_FALSE(QFileInfo::exists(out + QStringLiteral("/good.bcp"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out/evil.dat")))) << c.name;
        // Opening must still succeed here; the refusal is expected from extracting entry 1, the
        // bad one, by itself.
        const ZipReader reader(archive);
        EXPECT_THROW(reader.extractEntry(1, out, 100), EZipError) << c.name;
    }
}

TEST(ZipArchive, ReportsDamagedAndMissingArchives) {
    QTemporaryDir dir;
    EXPECT_THROW(ZipReader(dir.filePath(QStringLiteral("none.upd"))), EZipError);
    writeFile(dir.filePath(QStringLiteral("junk.upd")), QByteArray(300, 'j'));
    EXPECT_THROW(ZipReader(dir.filePath(QStringLiteral("junk.upd"))), EZipError);
    // The source file exists, so the entry name "../x" is what has to be refused.
    EXPECT_THROW(createArchive(dir.filePath(QStringLiteral("x.upd")),
                               {{QStringLiteral("../x"), dir.filePath(QStringLiteral("junk.upd"))}}),
                 EZipError);
}
