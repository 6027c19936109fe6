#pragma once
// Secrets kept in the shared settings table (the FTP password) are stored encrypted, so that a
// copy of the database or a look at the table does not give them away. The key comes from the
// installation-wide settings (value "SettingsKey" under Software\Orvenix\Server), with a shipped
// default; installations that share a database or exchange settings must use the same key.
#include <QString>
#include <optional>

// "enc1:" followed by base64 of nonce, AES-256-GCM cipher text and tag. An empty text stays empty.
QString protectText(const QString& clearText);

// The clear text of a stored value. A value without the "enc1:" prefix was stored in the clear by
// an earlier version and is returned as it is. Nothing when the value cannot be decrypted (another
// key, a damaged value).
std::optional<QString> revealText(const QString& storedText);
