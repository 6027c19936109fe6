/*
 * Tests signed update packages: a package built from three files and a fresh key pair must verify
 * and unpack, while altered copies must be refused with the right message and leave no file
 * behind. The fixture writes the input files and signs one good package before every test. The
 * refusal test reads that package into plain entries, changes them and writes them back with
 * libzip directly, so the result keeps its old signature. The last test covers where the public
 * key is read from and what signing does when the private key file is missing.
 */
#include "exchange/UpdatePackages.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "tests/exchange/PackageKeys.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

using namespace exchange;

namespace {

// A file that can't be opened reads as empty, so a comparison with non-empty content also fails
// when the file is missing.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One archive entry held in memory; a unixMode of 0 means that no file attributes are written for
// it.
struct RawEntry {
    QByteArray name;
    QByteArray content;
    mode_t unixMode = 0;
};

// Keeps the archive's order, which the refusal cases rely on when they pick entries by index. The
// mode is not read back and stays 0.
std::vector<RawEntry> entriesOf(const QString& archive) {
    const zipfile::ZipReader reader(archive);
    std::vector<RawEntry> entries;
    for (int i = 0; i < int(reader.entries().size()); ++i)
        entries.push_back({reader.entries()[size_t(i)].name.toUtf8(), reader.readEntry(i, 1 << 24)});
    return entries;
}

// Returns void because the ASSERT macros leave the function with a plain return; a failure here
// does not stop the calling test by itself.
void writeRawArchive(const QString& path, const std::vector<RawEntry>& entries) {
    QFile::remove(path);
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const RawEntry& entry : entries) {
        // The final 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so
        // the entries must live until then.
        zip_source_t* source =
            zip_source_buffer(archive, entry.content.constData(), zip_uint64_t(entry.content.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0);
        // For Unix entries the mode sits in the upper 16 bits of the attributes: S_IFLNK | 0777 is
        // 0xA1FF and is stored as 0xA1FF0000.
        if (entry.unixMode != 0)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(entry.unixMode) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

class UpdatePackages : public ::testing::Test {
protected:
    UpdatePackages() {
        keys = makeTestKeyPair(env.path(QStringLiteral("supplier.pem")));
        work = env.path(QStringLiteral("work"));
        writeFile(work + QStringLiteral("/CURRENCY.bcp"), "CRCID;8-0:#1;#");
        writeFile(work + QStringLiteral("/orvenix"), QByteArray(5000, 'x'));
        writeFile(work + QStringLiteral("/script.dat"), "select 1 from rdb$database;");
        package = env.path(QStringLiteral("out/orvenix_4.20.11.0.upd"));
        QDir().mkpath(QFileInfo(package).path());
        writeSignedPackage(package, files(), keys.privateKeyFile);
    }
    // The order here becomes the entry order: index 0 is CURRENCY.bcp, 1 is orvenix, 2 is
    // script.dat, and the signature follows as the last entry. The refusal cases depend on these
    // positions.
    std::vector<zipfile::ZipSource> files() const {
        return {{QStringLiteral("CURRENCY.bcp"), work + QStringLiteral("/CURRENCY.bcp")},
                {QStringLiteral("orvenix"), work + QStringLiteral("/orvenix")},
                {QStringLiteral("script.dat"), work + QStringLiteral("/script.dat")}};
    }

    TestEnvironment env;
    TestKeyPair keys;
    QString work;
    QString package;
};

} // namespace

TEST_F(UpdatePackages, SignedPackageIsVerifiedAndUnpacked) {
    const std::vector<PackageEntry> entries = verifyPackage(package, keys.publicKey);
    // The archive holds four entries, but the signature is not reported among the verified ones.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].name, QStringLiteral("orvenix"));
    EXPECT_EQ(entries[1].size, 5000);

    const QString restore = env.path(QStringLiteral("restore"));
    const QStringList written = unpackVerifiedPackage(package, restore, keys.publicKey);
    EXPECT_EQ(written, (QStringList{QStringLiteral("CURRENCY.bcp"), QStringLiteral("orvenix"),
                                    QStringLiteral("script.dat")}));
    EXPECT_EQ(readFile(restore + QStringLiteral("/CURRENCY.bcp")), QByteArray("CRCID;8-0:#1;#"));
    EXPECT_EQ(readFile(restore + QStringLiteral("/orvenix")), QByteArray(5000, 'x'));
    // The signature stays inside the package.
    EXPECT_FALSE(QFileInfo::exists(restore + QLatin1Char('/') + PackageSignatureEntry));
    // Neither checking nor unpacking may leave a temporary file beside the package.
    EXPECT_EQ(QDir(QFileInfo(package).path()).entryList(QDir::Files),
              QStringList{QFileInfo(package).fileName()});
}

TEST_F(UpdatePackages, RefusesUnsignedAndAlteredPackagesBeforeUnpackingAnything) {
    // The second package has the same files and the same file name, so its signature entry differs
    // only because of the key.
    const TestKeyPair other = makeTestKeyPair(env.path(QStringLiteral("other.pem")));
    const QString otherSigned = env.path(QStringLiteral("other/orvenix_4.20.11.0.upd"));
    QDir().mkpath(QFileInfo(otherSigned).path());
    writeSignedPackage(otherSigned, files(), other.privateKeyFile);
    const std::vector<RawEntry> good = entriesOf(package);

    struct Case {
        const char* name;
        std::function<void(std::vector<RawEntry>&)> change;
        QString expected;
    };
    const QString unsignedText = UnsignedPackageText.arg(QFileInfo(package).fileName());
    const QString alteredText = AlteredPackageText.arg(QFileInfo(package).fileName());
    const Case cases[] = {
        {"no signature", [](auto& e) { e.pop_back(); }, unsignedText},
        {"changed script", [](auto& e) { e[2].content = "drop table currency;"; }, alteredText},
        {"same size, other bytes", [](auto& e) { e[1].content = QByteArray(5000, 'y'); }, alteredText},
        {"entry left out", [](auto& e) { e.erase(e.begin()); }, alteredText},
        {"entry added",
         [](auto& e) {
             // The new entry lands after the signature, and the expected text is still the one for
             // an altered package, not for an unsigned one.
             e.push_back({"extra.dat", "delete from kits;"});
         },
         alteredText},
        {"entry leaving the folder",
         [](auto& e) {
             e.push_back({"../evil.dat", "x"});
         },
         alteredText},
        {"link entry", [](auto& e) { e[0].unixMode = S_IFLNK | 0777; }, alteredText},
        {"manifest edited", [](auto& e) { e.back().content.replace("script.dat", "script.daX"); },
         alteredText},
        {"signed with another key",
         [&](auto& e) { e.back().content = entriesOf(otherSigned).back().content; }, alteredText},
    };
    for (const Case& c : cases) {
        // Each case changes its own copy, so the changes do not add up.
        std::vector<RawEntry> entries = good;
        c.change(entries);
        // Written over the fixture's package, so the file name stays the signed one and only the
        // content can cause the refusal.
        writeRawArchive(package, entries);
        // A folder for each case keeps files left by one from failing the next.
        const QString restore = env.path(QStringLiteral("restore-") + QString::fromLatin1(c.name));
        try {
            unpackVerifiedPackage(package, restore, keys.publicKey);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const EPackageError& error) {
            EXPECT_EQ(error.userText(), c.expected) << c.name;
        }
        // A folder that was never created also lists as empty, so both outcomes pass.
        EXPECT_TRUE(QDir(restore).entryList(QDir::Files).isEmpty()) << c.name;
        // The parent of the restore folder is where "../evil.dat" would end up if its path were
        // followed.
        EXPECT_FALSE(QFileInfo::exists(env.root() + QStringLiteral("/evil.dat"))) << c.name;
    }
}

TEST_F(UpdatePackages, RefusesARenamedPackageAndOneWithoutAKey) {
    const QString renamed = env.path(QStringLiteral("out/orvenix_9.0.0.0.upd"));
    ASSERT_TRUE(QFile::copy(package, renamed));
    try {
        verifyPackage(renamed, keys.publicKey);
        ADD_FAILURE() << "renamed package accepted";
    } catch (const EPackageError& error) {
        EXPECT_EQ(error.userText(), AlteredPackageText.arg(QStringLiteral("orvenix_9.0.0.0.upd")));
    }
    try {
        // Without a key even an intact package is refused, and with a message of its own instead
        // of the one for altered packages.
        verifyPackage(package, QByteArray());
        ADD_FAILURE() << "package accepted without a key";
    } catch (const EPackageError& error) {
        EXPECT_EQ(error.userText(), NoPublicKeyText);
    }
    // A damaged archive is refused, too.
    writeFile(package, QByteArray(400, 'z'));
    EXPECT_THROW(verifyPackage(package, keys.publicKey), EPackageError);
}

TEST_F(UpdatePackages, KeysComeFromTheSettings) {
    EXPECT_TRUE(packagePublicKey().isEmpty());
    win::writeRegistryString(PackagesKey, QStringLiteral("PublicKey"), keys.publicKeyText());
    EXPECT_EQ(packagePublicKey(), keys.publicKey);
    // The installation's key wins over the user's.
    const TestKeyPair other = makeTestKeyPair(env.path(QStringLiteral("other.pem")));
    win::writeRegistryString(ServerKey, QStringLiteral("PackagePublicKey"), other.publicKeyText(),
                             win::RegistryScope::System);
    EXPECT_EQ(packagePublicKey(), other.publicKey);
    // The user's valid key is still stored at this point, yet an unreadable installation key must
    // give an empty result and not fall back to it.
    win::writeRegistryString(ServerKey, QStringLiteral("PackagePublicKey"), QStringLiteral("not a key"),
                             win::RegistryScope::System);
    EXPECT_TRUE(packagePublicKey().isEmpty());

    // The public half can be derived from the private key file alone, and it must equal the key
    // used for verifying.
    EXPECT_EQ(publicKeyOfSigningKey(keys.privateKeyFile), keys.publicKey);
    try {
        writeSignedPackage(env.path(QStringLiteral("x.upd")), files(),
                           env.path(QStringLiteral("missing.pem")));
        ADD_FAILURE() << "built without a key";
    } catch (const EPackageError& error) {
        EXPECT_EQ(error.userText(), NoSigningKeyText);
    }
}
