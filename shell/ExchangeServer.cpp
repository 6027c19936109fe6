#include "shell/ExchangeServer.h"

#include "platform/net/FtpThread.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/window/Dialogs.h"
#include "shell/SecretText.h"
#include "shell/dmProg.h"

#include <QFileInfo>

#include <iostream>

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
    if (!password)
        return std::nullopt;
    rows.password = *password;
    return rows;
}

bool UploadToServer(const QString& fileName, const QString& localDir, const QString& kind) {
    std::optional<FtpLoginRows> login;
    try {
        login = readFtpLoginRows();
    } catch (const std::exception& error) {
        std::cerr << "UploadToServer: " << error.what() << std::endl;
        return false;
    }
    if (!login) {
        win::showError(UnreadableFtpPasswordText);
        return false;
    }
    QString folder = win::withSlashes(localDir);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString localPath = folder + fileName;

    net::FtpThread ftp({login->server, login->user, login->password});
    try {
        ftp.run([](net::FtpClient& client) { client.connect(); });
    } catch (const net::EFtpError& error) {
        std::cerr << "UploadToServer: " << error.what() << std::endl;
        return false;
    }
    win::showInformation(QStringLiteral("upload : connected"));
    try {
        const qint64 localSize = QFileInfo(localPath).size();
        return ftp.call<bool>([&](net::FtpClient& client) {
            client.changeDir(kindFolder(kind));
            client.put(localPath, fileName);
            const net::FtpConfirmation confirmation = client.confirmStored(fileName);
            client.quit();
            return confirmation.listed && confirmation.size == localSize;
        });
    } catch (const net::EFtpError& error) {
        std::cerr << "UploadToServer: " << error.what() << std::endl;
        return false;
    }
}
