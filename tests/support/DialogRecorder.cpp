#include "tests/support/DialogRecorder.h"

namespace win {

DialogRecorder::DialogRecorder() : m_previous(installedDialogProvider()) {
    setDialogProvider(this);
}

DialogRecorder::~DialogRecorder() {
    // Only put the previous provider back while this one is still in force.
    if (installedDialogProvider() == this)
        setDialogProvider(m_previous);
}

MsgButton DialogRecorder::message(QWidget* /*parent*/, const MessageRequest& request) {
    m_messages.append(request);
    return m_answers.isEmpty() ? mbOK : m_answers.takeFirst();
}

QString DialogRecorder::fileDialog(QWidget* /*parent*/, const FileDialogRequest& request) {
    m_fileDialogs.append(request);
    return m_paths.isEmpty() ? QString() : m_paths.takeFirst();
}

QStringList DialogRecorder::texts() const {
    QStringList result;
    for (const MessageRequest& request : m_messages)
        result.append(request.text);
    return result;
}

} // namespace win
