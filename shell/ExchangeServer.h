#pragma once
// Where the installations meet on the supplier's FTP server, and with what: the exchange base
// folder and its kind folders, the packet scrambling key and the FTP login of the settings table.
// The exchange windows and the update windows read them from here alone.
#include <QString>

#include <optional>

// The folder below which the kind folders lie on every installation's server.
inline const QString ExchangeBaseFolder = QStringLiteral("/exchange/");
// The packet key every installation scrambles exchange packets with, unless the installation-wide
// setting "PacketKey" under ServerKey holds another (installations that exchange packets must
// share it).
inline const QString DefaultPacketKey = QStringLiteral("kvorimet");
// The key the table dumps of update packages are scrambled with in blocks of eight bytes, unless
// the installation-wide setting "DumpKey" under ServerKey holds another (eight letters; the
// supplier and every dealer must share it).
inline const QString DefaultDumpKey = QStringLiteral("dorimval");

// "info", "currency", "update", "test": the server folder of that kind,
// ExchangeBaseFolder + "orvenix/" + kind + "/server2client/".
QString kindFolder(const QString& kind);

// The packet key in force: the setting, or DefaultPacketKey when it is empty.
QString packetKey();
// The dump key in force: the setting, or DefaultDumpKey when it is empty.
QString dumpKey();

// The FTP login of the options rows "FTP server", "FTP user" and "FTP password" (read on dm->q1),
// with the password in the clear. A missing row leaves its value empty.
struct FtpLoginRows {
    QString server;
    QString user;
    QString password;
};
// Nothing when the stored password cannot be decrypted (another settings key, a damaged value):
// the caller shows UnreadableFtpPasswordText and goes no further, never sending an empty password.
std::optional<FtpLoginRows> readFtpLoginRows();
inline const QString UnreadableFtpPasswordText =
    QStringLiteral("Збережений пароль FTP не вдається прочитати: його зашифровано іншим ключем "
                   "налаштувань або пошкоджено. Введіть пароль FTP у налаштуваннях програми.");
