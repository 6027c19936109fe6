/*
 * Turns a text into a storable string and back with AES-256-GCM. protectText packs a new nonce,
 * the cipher text and the tag behind a prefix; revealText cuts the packed bytes at the same sizes
 * and returns the text only when the tag matches. Both derive the key anew on every call, so a
 * stored value opens only while the key setting is what it was at encryption.
 */
#include "shell/SecretText.h"

#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace {

const QString Prefix = QStringLiteral("enc1:");
// Both sizes are part of the stored format. Twelve bytes is also the default nonce length of GCM
// in OpenSSL, so the contexts need no call to set it.
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

QByteArray settingsKey() {
    QString key =
        win::readRegistryString(ServerKey, QStringLiteral("SettingsKey"), win::RegistryScope::System);
    if (key.isEmpty())
        key = QStringLiteral("Orvenix settings key 1");
    // Hashing yields exactly the 32 bytes AES-256 takes, whatever the length of the setting.
    return QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw std::runtime_error("cannot create a cipher context");
    return context;
}

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

} // namespace

QString protectText(const QString& clearText) {
    if (clearText.isEmpty())
        return QString();
    const QByteArray key = settingsKey();
    const QByteArray plain = clearText.toUtf8();
    // GCM must not reuse a nonce under one key, so each call draws its own; the same text
    // therefore gives a different stored value every time.
    QByteArray nonce(NonceSize, '\0');
    if (RAND_bytes(bytes(nonce), NonceSize) != 1)
        throw std::runtime_error("no random bytes for the settings encryption");

    CipherContext context = newContext();
    // GCM adds no padding, so the cipher text is as long as the UTF-8 text: "abc" packs into 12 +
    // 3 + 16 = 31 bytes, 44 characters of base64.
    QByteArray cipher(plain.size(), '\0');
    QByteArray tag(TagSize, '\0');
    int length = 0;
    int finalLength = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), bytes(cipher), &length, bytes(plain), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), bytes(cipher) + length, &finalLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) != 1)
        throw std::runtime_error("settings encryption failed");
    return Prefix + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

std::optional<QString> revealText(const QString& storedText) {
    if (!storedText.startsWith(Prefix))
        return storedText;
    const QByteArray packed = QByteArray::fromBase64(storedText.mid(Prefix.size()).toLatin1());
    // Anything under 28 bytes cannot hold a nonce and a tag, and would make the cipher length
    // below negative.
    if (packed.size() < NonceSize + TagSize)
        return std::nullopt;
    const QByteArray key = settingsKey();
    const QByteArray nonce = packed.left(NonceSize);
    const QByteArray cipher = packed.mid(NonceSize, packed.size() - NonceSize - TagSize);
    QByteArray tag = packed.right(TagSize);

    CipherContext context = newContext();
    QByteArray plain(cipher.size(), '\0');
    int length = 0;
    int finalLength = 0;
    // The tag has to be set before the final step, which checks it. Until that succeeds the bytes
    // in plain are unverified, so a failure returns none of them.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), bytes(plain), &length, bytes(cipher), int(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), bytes(plain) + length, &finalLength) != 1)
        return std::nullopt;
    plain.truncate(length + finalLength);
    return QString::fromUtf8(plain);
}
