#pragma once
// The tests' dialog provider: it answers message boxes with the queued buttons and file dialogs
// with the queued paths, in order (OK / an empty path once the queues run dry), and keeps every
// request. Creating one installs it; destroying it puts the previous provider back.
#include "platform/win/window/Dialogs.h"

#include <QList>
#include <QStringList>

namespace win {

class DialogRecorder : public DialogProvider {
public:
    DialogRecorder();
    ~DialogRecorder() override;
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    void answer(MsgButton button) { m_answers.append(button); }
    void answerPath(const QString& path) { m_paths.append(path); }

    MsgButton message(QWidget* parent, const MessageRequest& request) override;
    QString fileDialog(QWidget* parent, const FileDialogRequest& request) override;

    const QList<MessageRequest>& messages() const { return m_messages; }
    const QList<FileDialogRequest>& fileDialogs() const { return m_fileDialogs; }
    QStringList texts() const;

private:
    QList<MsgButton> m_answers;
    QStringList m_paths;
    QList<MessageRequest> m_messages;
    QList<FileDialogRequest> m_fileDialogs;
    DialogProvider* m_previous = nullptr;
};

} // namespace win
