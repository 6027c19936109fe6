#pragma once
// The firm card: the installation's own firm record, shown and edited, saved on closing. On an
// unregistered dealer's installation it also carries the pre-registration, which sends the firm's
// data to the supplier as a request and reads the supplier's confirmation back; its button is
// disabled as shipped, so only the program's own code starts it.
#include "exchange/FirmRegistration.h"
#include "platform/net/FtpWork.h"
#include "shell/RecordSave.h"

#include <QStringList>
#include <QWidget>

class QCloseEvent;
class QLineEdit;
class QPushButton;

class TfrmFirm : public QWidget {
    Q_OBJECT
public:
    // Reads the firm on `dm`; the card frees itself when it closes.
    explicit TfrmFirm(QWidget* parent = nullptr);

    QWidget* pnlFirmCode = nullptr; // disabled: the code is never edited here
    QLineEdit* edtFirmCode = nullptr;
    QLineEdit* edtName = nullptr;
    QLineEdit* edtAdress = nullptr;
    QLineEdit* edtPhone = nullptr;
    QLineEdit* edtMobile = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;
    QPushButton* bbFirmReg = nullptr;

    // Fills the fields from the firm record (on every activation while nothing has been edited,
    // and after an accepted confirmation); hides the request button unless the installation is an
    // unregistered dealer's.
    void FormActivate();
    // The save of the closing step, without its question and without closing. False when nothing
    // was saved (the user has been told why).
    bool SaveFirm();
    // Saves the firm, then sends the firm's request to the supplier (asking first when one has
    // been sent already and no confirmation has come).
    void SendPreRegistration();
    // Fetches the supplier's replies and takes the firm code of the one that answers this
    // installation's newest request.
    void CheckRegistrationReply();

    bool replyAccepted() const { return m_replyAccepted; }
    bool noReplyFound() const { return m_noReplyFound; }

protected:
    // Asks "Зберегти відомості про фірму?": Cancel keeps the card, No closes it, Yes saves and closes.
    // While the card's own transfer runs it offers to stop that transfer instead, and stays.
    void closeEvent(QCloseEvent* event) override;

private:
    void fill();
    bool edited() const;
    void DownloadFirmRegReplies();
    // True when the server confirmed the archive.
    bool UploadFirmRegFile(const QString& archiveName);

    RecordStamp m_loaded;
    QStringList m_shown; // the values fill() put into the four editable fields
    bool m_replyAccepted = false;
    bool m_noReplyFound = false;
    QString m_replyFailure; // the failed transfer of the replies, said after NoReplyText
    // The request and the reading of the replies; OK, which saves the record the request
    // carries, waits while it runs.
    net::FtpWork m_work{exchange::FirmRegArea};
};

// The main window's firm command: a new card (the caller first looks for an open one captioned
// "Відомості про фірму").
QWidget* createFirmWindow();
