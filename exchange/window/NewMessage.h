#pragma once
// The message card: one information message's date, number, title and text. The supplier
// creates and edits messages here and is asked whether to save when the card closes; on a
// dealer's installation the card only shows the message and closing it marks the message read.
#include <QWidget>

class QCloseEvent;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmNewMessage : public QWidget {
    Q_OBJECT
public:
    // Mode "new" (number ignored: a fresh one is drawn), "edit" or "view" (fields read only).
    // Owned by owner but a window of its own, freed when it closes. Throws EDatabaseError.
    static TfrmNewMessage* CreateWithMode(QWidget* owner, int messageId, const QString& mode);

    QWidget* pnlGeneral = nullptr;
    QDateEdit* DateTimePicker = nullptr;
    QLineEdit* edtId = nullptr;
    QLineEdit* edtTitle = nullptr;
    QPlainTextEdit* mmDetail = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit TfrmNewMessage(QWidget* owner);
    // The supplier's closing: true when the card may close.
    bool askAndSave();
};
