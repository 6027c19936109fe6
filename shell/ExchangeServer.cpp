/*
 * Builds the server folder paths, reads the scrambling keys from the registry and the FTP login
 * from the options table. The keys are read anew at each call, so a changed setting takes effect
 * without a restart. The login is gathered in one pass and its password revealed last.
 */
#include "shell/ExchangeServer.h"

#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "shell/SecretText.h"
#include "shell/dmProg.h"

QString kindFolder(const QString& kind) {
    return ExchangeBaseFolder + QStringLiteral("orvenix/") + kind + QStringLiteral("/server2client/");
}

QString packetKey() {
    const QString key =
        win::readRegistryString(ServerKey, QStringLiteral("PacketKey"), win::RegistryScope::System);
    return key.isEmpty() ? DefaultPacketKey : key;
}

QString dumpKey() {
    const QString key =
        win::readRegistryString(ServerKey, QStringLiteral("DumpKey"), win::RegistryScope::System);
    return key.isEmpty() ? DefaultDumpKey : key;
}

std::optional<FtpLoginRows> readFtpLoginRows() {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT * FROM options"));
    q.Open();
    FtpLoginRows rows;
    QString storedPassword;
    // Rows are matched by exact name in whatever order they come; if a name occurs twice, the last
    // one read wins.
    for (q.First(); !q.Eof(); q.Next()) {
        const QString name = q.FieldByName(QStringLiteral("optName")).AsString();
        const QString value = q.FieldByName(QStringLiteral("optValue")).AsString();
        if (name == QLatin1String("FTP server"))
            rows.server = value;
        else if (name == QLatin1String("FTP user"))
            rows.user = value;
        else if (name == QLatin1String("FTP password"))
            storedPassword = value;
    }
    const std::optional<QString> password = revealText(storedPassword);
    // One unreadable password drops the whole login, server and user included.
    if (!password)
        return std::nullopt;
    rows.password = *password;
    return rows;
}
