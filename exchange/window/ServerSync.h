#pragma once
// The supplier's synchronisation window: one run publishes the information messages marked for
// sending and, once a day unless a second sending is asked for, the newest exchange rate of every
// active product.
#include "exchange/window/SyncWindow.h"

class QCheckBox;

class TfrmServerSync : public TSyncWindow {
    Q_OBJECT
public:
    // Owned by owner; asks every open MDI child to close. Freed when it closes.
    explicit TfrmServerSync(QWidget* owner = nullptr);

    QWidget* tsSettings = nullptr;
    QCheckBox* cbSendERAgain = nullptr;
    QLabel* imgS5 = nullptr; // pre-registration requests (shown only)
    QLabel* lblFirmRegRes = nullptr;

    void bbOKClick() override;

private:
    void SendInfoMessages();
    void SendExchangeRates();
};
