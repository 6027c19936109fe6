#pragma once
// The MD5 digest (RFC 1321) in which the users' passwords are stored.
#include <QByteArray>
#include <QString>

// The 16-byte digest of the text's Windows-1251 bytes (no terminator).
// Throws win::ECodePageError for a character that Windows-1251 cannot hold.
QByteArray md5String(const QString& text);
// The digest as 32 upper-case hexadecimal digits, first byte first.
QString md5Print(const QByteArray& digest);
