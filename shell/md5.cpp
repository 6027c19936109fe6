/*
 * Encodes text as Windows-1251 before hashing, so Cyrillic letters give another digest than their
 * UTF-8 bytes would.
 */
#include "shell/md5.h"

#include "platform/win/CodePage.h"

#include <QCryptographicHash>

QByteArray md5String(const QString& text) {
    return QCryptographicHash::hash(win::toCp1251(text), QCryptographicHash::Md5);
}

QString md5Print(const QByteArray& digest) {
    return QString::fromLatin1(digest.toHex()).toUpper();
}
