#pragma once
// The confirmation of one registration request: the supplier picks the client the dealer is
// known by, and the confirmation (the request's values under that client's code) goes to the
// server under the request's file name, where the dealer's firm card finds it. It stays on top,
// belongs to the list that opened it and is only hidden when closed.
#include "exchange/FirmRegistration.h"
#include "platform/net/FtpWork.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QCloseEvent;
class TfrmFirmRegList;

class TfrmFirmSync : public QWidget {
    Q_OBJECT
public:
    // Shows `request`, listed in row `row` of `list`.
    TfrmFirmSync(TfrmFirmRegList* list, const exchange::FirmRegRequest& request, int row);

    // "Дані клієнта:", the request
    QLineEdit* edtFirmCode1 = nullptr;
    QWidget* pnlClient = nullptr; // disabled
    QLineEdit* edtName1 = nullptr;
    QLineEdit* edtAdress1 = nullptr;
    QLineEdit* edtPhone1 = nullptr;
    QLineEdit* edtMobile1 = nullptr;
    // "Дані Сервера:", the client the supplier picks
    QLineEdit* edtFirmCode2 = nullptr;
    QLineEdit* edtName2 = nullptr;
    QLineEdit* edtAdress2 = nullptr;
    QLineEdit* edtPhone2 = nullptr;
    QLineEdit* edtMobile2 = nullptr;
    QPushButton* btnSelectClient = nullptr;
    QPushButton* bbGetOrders = nullptr;
    QPushButton* bbCancel = nullptr;
    QLabel* lblProgress = nullptr;
    QProgressBar* pbProgress = nullptr;
    QLineEdit* edtRow = nullptr; // hidden: the list's grid row of the request

    int requestId() const { return m_requestId; }

    // Opens the client list as a picker that fills "Дані Сервера:".
    void btnSelectClientClick();
    void bbGetOrdersClick();
    // Writes the confirmation, uploads it and, once the server confirms it, journals it and marks
    // the request as answered. Nothing changes when the upload is not confirmed.
    void SendRegistrationConfirmation();

    // Whether this window's confirmation runs now.
    bool sending() const { return m_work.running(); }

protected:
    // While the confirmation's transfer runs, offers to stop it, and only it, and stays open.
    void closeEvent(QCloseEvent* event) override;

private:
    bool UploadConfirmation(const QString& archiveName);
    void archiveSentFiles();
    // The buttons that pick and send: off while a registration transfer runs, this window's or
    // another's (they share the folder of the registration files).
    void updateControls();

    QPointer<TfrmFirmRegList> m_list;
    int m_requestId = 0;
    net::FtpWork m_work{exchange::FirmRegArea};
};
