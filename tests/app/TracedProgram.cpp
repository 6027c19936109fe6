// The program as the start-up tests run it, twice at once: every box answers itself and is
// written, with what the start-up did, into the file that ORVENIX_TEST_TRACE names, so no box
// waits for a click that never comes. The shipped program has no such hook.
#include "app/Startup.h"
#include "platform/win/window/Dialogs.h"

#include <QApplication>
#include <QFile>

namespace {

void appendLine(const QString& fileName, const QString& line) {
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write((line + QLatin1Char('\n')).toUtf8());
}

class TraceDialogs : public win::DialogProvider {
public:
    explicit TraceDialogs(QString fileName) : m_fileName(std::move(fileName)) {}

    win::MsgButton message(QWidget*, const win::MessageRequest& request) override {
        appendLine(m_fileName, QStringLiteral("message\t%1\t%2").arg(request.title, request.text));
        if (request.buttons & win::mbOK)
            return win::mbOK;
        return (request.buttons & win::mbCancel) ? win::mbCancel : win::mbNo;
    }
    QString fileDialog(QWidget*, const win::FileDialogRequest&) override { return QString(); }

private:
    QString m_fileName;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString traceFile = qEnvironmentVariable("ORVENIX_TEST_TRACE");
    TraceDialogs dialogs(traceFile);
    win::setDialogProvider(&dialogs);
    StartupSteps steps;
    steps.note = [traceFile](const QString& what) { appendLine(traceFile, what); };
    int code = 0;
    {
        Startup startup(std::move(steps));
        code = startup.exec();
    }
    win::setDialogProvider(nullptr);
    return code;
}
