/*
 * Builds, checks and unpacks signed update packages, which are zip archives with one extra entry
 * holding a manifest and its Ed25519 signature. The manifest names the package and gives each
 * file's size and SHA-256, so one signature covers the package name and all listed contents.
 * Writing hashes the files, signs the manifest and adds the entry; verifying goes the other way,
 * signature first, then the entry list, then each file's bytes. Unpacking verifies again and
 * hashes what it extracts. Refusals are thrown as EPackageError with separate texts for the user
 * and the log.
 */
#include "exchange/UpdatePackages.h"

#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <optional>

namespace exchange {

namespace {

// First line of each manifest, written by packageManifest and demanded by parseManifest; changing
// it makes packages already written unreadable to this code.
const QByteArray ManifestHeader = QByteArrayLiteral("Orvenix update package 1\n");
const QByteArray SignatureLine = QByteArrayLiteral("signature ");
// Limit handed to the reader for the signature entry, whose size no manifest states.
constexpr qint64 MaxSignatureEntryBytes = 1024 * 1024;
constexpr int PublicKeyBytes = 32;
constexpr int SignatureBytes = 64;

// The deleters let unique_ptr release the OpenSSL objects on every path, including when an
// exception is thrown.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using ContextPtr = std::unique_ptr<EVP_MD_CTX, ContextFree>;

// Takes the earliest queued error and empties the queue, so that a later message does not report a
// leftover of this failure.
QString openSslError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return QStringLiteral("unknown OpenSSL error");
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

// Loads the private key from a PEM file and accepts only Ed25519. Each failure throws the same
// user text, with the exact cause in the detail.
KeyPtr readSigningKey(const QString& signingKeyFile) {
    if (signingKeyFile.isEmpty())
        throw EPackageError(NoSigningKeyText, QStringLiteral("no signing key file is set"));
    QFile file(signingKeyFile);
    if (!file.open(QIODevice::ReadOnly))
        throw EPackageError(NoSigningKeyText, QStringLiteral("cannot read %1").arg(signingKeyFile));
    const QByteArray pem = file.readAll();
    // The BIO reads directly from pem without copying it, so pem must outlive it; the order of
    // declaration ensures that.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())),
                                                  &BIO_free);
    KeyPtr key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        throw EPackageError(
            NoSigningKeyText,
            QStringLiteral("%1 holds no Ed25519 private key: %2").arg(signingKeyFile, openSslError()));
    return key;
}

QByteArray sign(EVP_PKEY* key, const QByteArray& message) {
    ContextPtr context(EVP_MD_CTX_new());
    QByteArray signature(SignatureBytes, '\0');
    // Passed in as the buffer's capacity and set by OpenSSL to the number of bytes written.
    size_t length = size_t(signature.size());
    // The digest argument is null because Ed25519 does its own hashing; it also needs the one-shot
    // EVP_DigestSign, which takes the whole message at once.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       size_t(message.size())) != 1)
        throw EPackageError(NoSigningKeyText, QStringLiteral("signing failed: %1").arg(openSslError()));
    signature.resize(qsizetype(length));
    return signature;
}

// Returns false for a wrong signature and equally for a key or context that cannot be made, so
// callers need no separate error path.
bool signatureHolds(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature) {
    KeyPtr key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                           reinterpret_cast<const unsigned char*>(publicKey.constData()),
                                           size_t(publicKey.size())));
    ContextPtr context(EVP_MD_CTX_new());
    const bool holds =
        key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                         size_t(signature.size()),
                         reinterpret_cast<const unsigned char*>(message.constData()),
                         size_t(message.size())) == 1;
    // A failed check leaves errors in OpenSSL's queue; they are dropped here so that openSslError
    // does not report them for some later call.
    ERR_clear_error();
    return holds;
}

// The manifest's entries, in order; nothing when its text is not a manifest of packageName.
std::optional<std::vector<PackageEntry>> parseManifest(const QByteArray& manifest,
                                                       const QString& packageName) {
    if (!manifest.startsWith(ManifestHeader) || !manifest.endsWith('\n'))
        return std::nullopt;
    // The final newline is cut before splitting, as it would otherwise give an empty last line
    // that fails the field check.
    const QList<QByteArray> lines = manifest.mid(ManifestHeader.size()).chopped(1).split('\n');
    // The name inside the signed text must equal the file's name, so a package renamed after
    // signing is refused.
    if (lines.isEmpty() || lines.front() != QByteArrayLiteral("package ") + packageName.toUtf8())
        return std::nullopt;
    std::vector<PackageEntry> entries;
    QSet<QString> names;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        // "file SIZE SHA256HEX NAME": the name is the rest of the line, blanks included.
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 4 || parts[0] != "file")
            return std::nullopt;
        PackageEntry entry;
        bool ok = false;
        entry.size = parts[1].toLongLong(&ok);
        entry.sha256 = QByteArray::fromHex(parts[2]);
        // Three blanks separate the four fields. For "file 12", a 64-digit hash and a name, the
        // name starts at 4 + 2 + 64 + 3 = 73.
        const qsizetype nameStart = parts[0].size() + parts[1].size() + parts[2].size() + 3;
        entry.name = QString::fromUtf8(line.mid(nameStart));
        // Both lengths are tested because fromHex skips characters that are not hex digits: 64
        // characters with two wrong ones give 31 bytes. The signature entry may not list itself,
        // and a repeated name would make the entry count ambiguous.
        if (!ok || entry.size < 0 || parts[2].size() != 64 || entry.sha256.size() != 32 ||
            !zipfile::isPlainEntryName(entry.name) || entry.name == PackageSignatureEntry ||
            names.contains(entry.name))
            return std::nullopt;
        names.insert(entry.name);
        entries.push_back(entry);
    }
    return entries;
}

// Puts the package name into the user text and throws. Being noreturn, it can end verifyPackage's
// handler without a return value.
[[noreturn]] void refuse(const QString& text, const QString& packageName, const QString& detail) {
    throw EPackageError(text.arg(packageName), QStringLiteral("%1: %2").arg(packageName, detail));
}

} // namespace

// what() carries the user text and the detail for the log, while the user text is also kept alone
// for message windows.
EPackageError::EPackageError(const QString& userText, const QString& detail)
    : std::runtime_error((userText + QStringLiteral(" (") + detail + QStringLiteral(")")).toStdString()),
      m_userText(userText) {}

// Writes the exact text that gets signed and that parseManifest reads back, so the two must change
// together. Entries keep the caller's order, and a name may contain blanks because it comes last
// on its line.
QByteArray packageManifest(const QString& packageName, const std::vector<PackageEntry>& entries) {
    QByteArray manifest = ManifestHeader;
    manifest += QByteArrayLiteral("package ") + packageName.toUtf8() + '\n';
    for (const PackageEntry& entry : entries)
        manifest += QByteArrayLiteral("file ") + QByteArray::number(entry.size) + ' ' + entry.sha256.toHex() +
                    ' ' + entry.name.toUtf8() + '\n';
    return manifest;
}

// The path is returned as read; readSigningKey refuses an empty one.
QString packageSigningKeyFile() {
    return win::readRegistryString(PackagesKey, QStringLiteral("SigningKeyFile"));
}

// The system-wide value wins, and the second is read only when the first is blank; a malformed
// first value is not replaced by it. Anything that does not decode to 32 bytes gives an empty
// array, which verifyPackage refuses.
QByteArray packagePublicKey() {
    QString text =
        win::readRegistryString(ServerKey, QStringLiteral("PackagePublicKey"), win::RegistryScope::System)
            .trimmed();
    if (text.isEmpty())
        text = win::readRegistryString(PackagesKey, QStringLiteral("PublicKey")).trimmed();
    // Without the abort flag Qt skips invalid characters, and a damaged text could still decode to
    // some key.
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != PublicKeyBytes)
        return QByteArray();
    return decoded.decoded;
}

// Derives the raw 32 bytes that signatureHolds expects; their Base64 form is what packagePublicKey
// decodes.
QByteArray publicKeyOfSigningKey(const QString& signingKeyFile) {
    const KeyPtr key = readSigningKey(signingKeyFile);
    QByteArray raw(PublicKeyBytes, '\0');
    size_t length = size_t(raw.size());
    if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(raw.data()), &length) != 1 ||
        length != size_t(PublicKeyBytes))
        throw EPackageError(NoSigningKeyText, QStringLiteral("no public key: %1").arg(openSslError()));
    return raw;
}

void writeSignedPackage(const QString& packagePath, const std::vector<zipfile::ZipSource>& files,
                        const QString& signingKeyFile) {
    // Read before anything else, so a missing or wrong key fails before a file is written.
    const KeyPtr key = readSigningKey(signingKeyFile);
    // The final file name goes into the signed manifest, so the package has to keep it to pass
    // verifyPackage.
    const QString packageName = QFileInfo(packagePath).fileName();
    std::vector<PackageEntry> entries;
    for (const zipfile::ZipSource& source : files) {
        // This name is reserved for the entry added below; parseManifest would refuse a manifest
        // that lists it.
        if (source.entryName == PackageSignatureEntry)
            throw EPackageError(AlteredPackageText.arg(packageName),
                                QStringLiteral("a file may not be named %1").arg(PackageSignatureEntry));
        PackageEntry entry;
        entry.name = source.entryName;
        QFile file(source.localPath);
        if (!file.open(QIODevice::ReadOnly))
            throw zipfile::EZipError(QStringLiteral("Cannot read %1").arg(source.localPath));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        // Size and hash describe the file as read now, while createArchive is handed only its path
        // later. A source changed in between gives a package that fails verification.
        entry.size = file.size();
        entry.sha256 = hash.result();
        entries.push_back(entry);
    }
    const QByteArray manifest = packageManifest(packageName, entries);
    // The manifest ends with a newline, so the signature starts a line of its own, which is how
    // verifyPackage finds it. Only the text before that line is signed.
    const QByteArray signatureEntry = manifest + SignatureLine + sign(key.get(), manifest).toBase64() + '\n';

    // The signature travels inside the package, written next to it only for the archive's sake.
    const QString signaturePath = packagePath + QStringLiteral(".sig.tmp");
    QFile signatureFile(signaturePath);
    if (!signatureFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        signatureFile.write(signatureEntry) != signatureEntry.size() || !signatureFile.flush())
        throw zipfile::EZipError(QStringLiteral("Cannot write %1").arg(signaturePath));
    // Closed before createArchive is given the path to read.
    signatureFile.close();
    std::vector<zipfile::ZipSource> sources = files;
    sources.push_back({PackageSignatureEntry, signaturePath});
    try {
        zipfile::createArchive(packagePath, sources);
    } catch (...) {
        // The temporary file is removed on failure as well as on success, and the archive's own
        // error goes on to the caller.
        QFile::remove(signaturePath);
        throw;
    }
    QFile::remove(signaturePath);
}

// Returns the manifest's entries once all checks have passed and throws otherwise. The order
// matters: the manifest is parsed only after its signature holds, and file contents are compared
// only with a manifest accepted that way.
std::vector<PackageEntry> verifyPackage(const QString& packagePath, const QByteArray& publicKey) {
    const QString packageName = QFileInfo(packagePath).fileName();
    if (publicKey.size() != PublicKeyBytes)
        throw EPackageError(NoPublicKeyText, QStringLiteral("no public key for %1").arg(packageName));
    try {
        const zipfile::ZipReader reader(packagePath);
        const int signatureIndex = reader.indexOf(PackageSignatureEntry);
        if (signatureIndex < 0)
            refuse(UnsignedPackageText, packageName, QStringLiteral("no signature entry"));
        const QByteArray content = reader.readEntry(signatureIndex, MaxSignatureEntryBytes);
        // Finds the last line that starts with the signature word; the position is that of the
        // newline before it. The manifest therefore runs to at + 1, newline included, exactly as
        // it was signed, and the Base64 text starts after the ten characters of "signature ".
        const qsizetype at = content.lastIndexOf(QByteArray('\n' + SignatureLine));
        if (at < 0 || !content.endsWith('\n'))
            refuse(UnsignedPackageText, packageName, QStringLiteral("no signature line"));
        const QByteArray manifest = content.left(at + 1);
        const auto signature = QByteArray::fromBase64Encoding(
            content.mid(at + 1 + SignatureLine.size()).chopped(1), QByteArray::AbortOnBase64DecodingErrors);
        // The length is checked first, so that only a 64-byte signature is given to OpenSSL.
        if (!signature || signature.decoded.size() != SignatureBytes ||
            !signatureHolds(publicKey, manifest, signature.decoded))
            refuse(AlteredPackageText, packageName, QStringLiteral("the signature does not hold"));
        const std::optional<std::vector<PackageEntry>> entries = parseManifest(manifest, packageName);
        if (!entries)
            refuse(AlteredPackageText, packageName,
                   QStringLiteral("the manifest does not name this package"));

        QSet<QString> listed;
        for (const PackageEntry& entry : *entries)
            listed.insert(entry.name);
        // Counts the archive's entries apart from the signature. An unlisted one is refused in the
        // loop, and a missing one shows in the total: three files in the manifest but two in the
        // archive leave seen at 2.
        int seen = 0;
        for (int i = 0; i < int(reader.entries().size()); ++i) {
            const zipfile::ZipEntry& zipEntry = reader.entries()[size_t(i)];
            if (i == signatureIndex)
                continue;
            if (!zipfile::isPlainFileEntry(zipEntry) || !listed.contains(zipEntry.name))
                refuse(AlteredPackageText, packageName,
                       QStringLiteral("entry \"%1\" is not in the manifest").arg(zipEntry.name));
            ++seen;
        }
        if (seen != int(entries->size()) ||
            !zipfile::isPlainFileEntry(reader.entries()[size_t(signatureIndex)]))
            refuse(AlteredPackageText, packageName, QStringLiteral("the entries differ from the manifest"));
        for (const PackageEntry& entry : *entries) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            qint64 size = 0;
            // The content goes to the hash piece by piece, so a large file need not be held in
            // memory; the listed size is passed along as the limit.
            reader.readEntry(
                reader.indexOf(entry.name),
                [&](const char* data, qint64 length) {
                    hash.addData(QByteArrayView(data, length));
                    size += length;
                },
                entry.size);
            if (size != entry.size || hash.result() != entry.sha256)
                refuse(AlteredPackageText, packageName,
                       QStringLiteral("%1 differs from the manifest").arg(entry.name));
        }
        return *entries;
    } catch (const zipfile::EZipError& error) {
        // An archive that cannot be read counts as altered. Refusals thrown above are
        // EPackageError and pass this handler untouched.
        refuse(AlteredPackageText, packageName, QString::fromUtf8(error.what()));
    }
}

// Extracts the listed files and returns their names in manifest order. It verifies by itself, so
// callers need not have done so, and then opens the archive a second time.
QStringList unpackVerifiedPackage(const QString& packagePath, const QString& folder,
                                  const QByteArray& publicKey) {
    const std::vector<PackageEntry> entries = verifyPackage(packagePath, publicKey);
    const QString packageName = QFileInfo(packagePath).fileName();
    QStringList written;
    try {
        if (!QDir().mkpath(folder))
            throw zipfile::EZipError(QStringLiteral("Cannot create the folder %1").arg(folder));
        const zipfile::ZipReader reader(packagePath);
        for (const PackageEntry& entry : entries) {
            const int index = reader.indexOf(entry.name);
            // The archive was opened anew after verification, so an entry found then is looked up
            // again and not assumed.
            if (index < 0)
                refuse(AlteredPackageText, packageName, QStringLiteral("%1 is gone").arg(entry.name));
            QCryptographicHash hash(QCryptographicHash::Sha256);
            qint64 size = 0;
            // Noted before extraction starts, so that a file left half written by a failure is
            // removed too.
            written.append(entry.name);
            // The same bytes feed the hash as they are extracted, which ties the result to the
            // manifest even if the archive changed after verification.
            reader.extractEntry(index, folder, entry.size, [&](const char* data, qint64 length) {
                hash.addData(QByteArrayView(data, length));
                size += length;
            });
            if (size != entry.size || hash.result() != entry.sha256)
                refuse(AlteredPackageText, packageName,
                       QStringLiteral("%1 changed while unpacking").arg(entry.name));
        }
    } catch (const std::exception& error) {
        // A failure removes each file this call had begun to extract, so no part of a refused
        // package stays behind under those names.
        for (const QString& name : written)
            QFile::remove(QDir(folder).filePath(name));
        // A refusal keeps its own user text; any other exception, such as a folder that cannot be
        // created, is reported as an altered package with its message as the detail.
        if (const auto* refused = dynamic_cast<const EPackageError*>(&error))
            throw *refused;
        refuse(AlteredPackageText, packageName, QString::fromUtf8(error.what()));
    }
    return written;
}

} // namespace exchange
