/*
 * Runs the upload as a chain in which a failed step ends the rest: login, connection, then folder
 * change, transfer, confirmation and sign-off in one call on the FTP object. Exceptions caught
 * here go to standard error, while an unreadable password is shown in a box.
 */
#include "shell/window/ServerUpload.h"

#include "platform/net/FtpThread.h"
#include "platform/win/Paths.h"
#include "platform/win/window/Dialogs.h"
#include "shell/ExchangeServer.h"

#include <QFileInfo>

#include <iostream>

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
    // For example, "out" with "a.txt" gives "out/a.txt"; an empty folder gets no slash, which
    // would make the path start at the root.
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
        // Read before the transfer; 1200 bytes here against 1100 reported by the server gives
        // false.
        const qint64 localSize = QFileInfo(localPath).size();
        return ftp.call<bool>([&](net::FtpClient& client) {
            // The folder change comes first because the file is stored and confirmed by its bare
            // name.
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
