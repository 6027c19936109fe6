/*
 * Generates a key with OpenSSL, passes its private half through a memory buffer into a PEM file
 * without a passphrase, and returns that path with the raw public half.
 */
#include "tests/exchange/PackageKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <stdexcept>

TestKeyPair makeTestKeyPair(const QString& path) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (!key)
        throw std::runtime_error("cannot make an Ed25519 key");
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // data points into the BIO's own buffer, so the BIO is freed only after the write; a short
    // write counts as failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data, length) != length)
        throw std::runtime_error("cannot write the key file");
    BIO_free(bio);
    TestKeyPair pair;
    pair.privateKeyFile = path;
    pair.publicKey.resize(32);
    size_t size = 32;
    EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(pair.publicKey.data()), &size);
    EVP_PKEY_free(key);
    return pair;
}
