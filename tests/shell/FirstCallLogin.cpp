// A process of its own that starts with the login of "Запуск Orvenix", so that the login is the
// first user of the client library, as in the program: the probe for a local server on a port
// where nothing listens, then the file opened through the embedded engine.
//
//     orvenix_first_call_login <database file> <closed port> <settings folder>
//
// While the file is open it prints, one per line:
//     lock-folder <FIREBIRD_LOCK>
//     mapped <file>        every engine file it has mapped from a folder named like a lock folder
//     message <text>       every box the login showed
// and exits 0 when the login closed with OK and the connection is open.
#include "platform/win/Registry.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Login.h"
#include "tests/support/DialogRecorder.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTextStream>

namespace {

// Files of the engine mapped into this process: they live in the lock folder it uses.
QStringList mappedEngineFiles() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList files;
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash)).trimmed();
        if ((path.contains(QStringLiteral("firebird")) || path.contains(QStringLiteral("/fb_"))) &&
            !path.endsWith(QStringLiteral(".so")) && !path.contains(QStringLiteral(".so.")) &&
            !files.contains(path))
            files.append(path);
    }
    return files;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString database = QString::fromLocal8Bit(argv[1]);
    const QString port = QString::fromLocal8Bit(argv[2]);
    win::setRegistryRoot(QString::fromLocal8Bit(argv[3]));
    win::DialogRecorder dialogs;
    WriteRegString(GeneralKey, QStringLiteral("PortFB"), port);

    Tdm module;
    dm = &module;
    bool connected = false;
    QTextStream out(stdout);
    {
        TfrmLogin form;
        // The same closed port for the host, should the probe not take it from PortFB.
        form.IBSecurityServiceFB.ServerName = QStringLiteral("127.0.0.1/") + port;
        form.mmSource->setText(database);
        form.bbOKClick();
        connected = form.result() == QDialog::Accepted && dm->db.Connected();
    }
    out << "lock-folder\t" << qEnvironmentVariable("FIREBIRD_LOCK") << '\n';
    for (const QString& file : mappedEngineFiles())
        out << "mapped\t" << file << '\n';
    for (const QString& text : dialogs.texts())
        out << "message\t" << text << '\n';
    out.flush();
    dm->db.Close();
    dm = nullptr;
    return connected ? 0 : 1;
}
