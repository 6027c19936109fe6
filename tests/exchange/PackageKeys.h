#pragma once
// Ed25519 key pairs for the package tests, made afresh: the private key as a PEM file, the
// public key raw and as the base64 text the settings hold.
#include <QByteArray>
#include <QString>

struct TestKeyPair {
    QString privateKeyFile;
    QByteArray publicKey; // raw, 32 bytes
    QString publicKeyText() const { return QString::fromLatin1(publicKey.toBase64()); }
};

// Writes the private key to path (replacing it).
TestKeyPair makeTestKeyPair(const QString& path);
