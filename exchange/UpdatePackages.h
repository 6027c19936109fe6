#pragma once
// Update packages, signed and checked: the supplier's build writes the package's files into one
// zip archive together with "package.sig", a manifest of the package's own file name and of every
// other entry's name, size and SHA-256, signed with the supplier's Ed25519 key. A dealer's update
// verifies that signature and every entry against the manifest before anything of the package is
// unpacked or run, and unpacks only plain root-level files, never outside its folder.
//
// Dealer side, in order:
//     const QByteArray key = packagePublicKey();                 // empty: refuse, NoPublicKeyText
//     unpackVerifiedPackage(restoreFolder + name, restoreFolder, key);  // throws EPackageError
//
// Keys: the signing key is a PEM file of the supplier's own (openssl genpkey -algorithm ed25519),
// named by the per-user setting SigningKeyFile under PackagesKey and never part of a package; the
// public key is the base64 text of the raw 32-byte Ed25519 key, the installation-wide setting
// "PackagePublicKey" under ServerKey (or, where the installation sets none, PublicKey under
// PackagesKey of the user).
#include "platform/zip/ZipArchive.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <stdexcept>
#include <vector>

namespace exchange {

// The per-user settings of the packages: SigningKeyFile (supplier) and PublicKey.
inline const QString PackagesKey = QStringLiteral("Software\\Orvenix\\Packages");
// The entry that carries the signed manifest; no unpacking mask ("*.upd", "*.dat", "*.exe",
// "*.bcp", "*.tmp") picks it up.
inline const QString PackageSignatureEntry = QStringLiteral("package.sig");

inline const QString NoPublicKeyText =
    QStringLiteral("Не задано ключ перевірки пакетів оновлень: пакет не буде встановлено.");
inline const QString UnsignedPackageText =
    QStringLiteral("Пакет оновлення %1 не підписано: його не буде встановлено.");
inline const QString AlteredPackageText =
    QStringLiteral("Пакет оновлення %1 пошкоджено або змінено: його не буде встановлено.");
inline const QString NoSigningKeyText =
    QStringLiteral("Не вдається прочитати ключ підпису пакетів оновлень. Перевірте налаштування "
                   "SigningKeyFile.");

// A package that cannot be built, or one that is refused. userText() is the message for the
// user (one of the texts above, with the package's name); what() adds the technical detail.
class EPackageError : public std::runtime_error {
public:
    EPackageError(const QString& userText, const QString& detail);
    QString userText() const { return m_userText; }

private:
    QString m_userText;
};

struct PackageEntry {
    QString name;
    qint64 size = 0;
    QByteArray sha256; // 32 bytes
};

// The signed part of the signature entry: the package's file name, then the entries.
QByteArray packageManifest(const QString& packageName, const std::vector<PackageEntry>& entries);

// The signing key file the settings name (empty when none is set).
QString packageSigningKeyFile();
// The raw 32-byte public key in force; empty when none is set or the setting is not a key.
QByteArray packagePublicKey();
// The raw public key of a PEM Ed25519 private key file; throws EPackageError.
QByteArray publicKeyOfSigningKey(const QString& signingKeyFile);

// Writes the package packagePath (replacing it): every file under its entry name at the root,
// and the signature entry, signed with the key of signingKeyFile. The manifest names the
// package by packagePath's file name, so a renamed package is refused. Throws EPackageError
// (NoSigningKeyText for a missing or unreadable key) or zipfile::EZipError.
void writeSignedPackage(const QString& packagePath, const std::vector<zipfile::ZipSource>& files,
                        const QString& signingKeyFile);

// Checks the package against publicKey: a valid signature over a manifest that names this very
// file, and entries that are exactly the manifest's (plain root-level files, same sizes and
// SHA-256). Returns the entries. Throws EPackageError: NoPublicKeyText, UnsignedPackageText or
// AlteredPackageText (a damaged archive too).
std::vector<PackageEntry> verifyPackage(const QString& packagePath, const QByteArray& publicKey);

// verifyPackage, then writes every entry except the signature into folder (created when
// missing), replacing files of the same names, checking each written file's bytes against the
// manifest again; on any failure the files it wrote are removed. Returns the names written.
// Throws EPackageError.
QStringList unpackVerifiedPackage(const QString& packagePath, const QString& folder,
                                  const QByteArray& publicKey);

} // namespace exchange
