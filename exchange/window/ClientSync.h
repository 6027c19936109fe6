#pragma once
// The dealer's synchronisation window: one run fetches and imports the supplier's new information
// messages and exchange rates; closing the window after a run that brought messages shows the
// newest one.
#include "exchange/window/SyncWindow.h"

class TfrmClientSync : public TSyncWindow {
    Q_OBJECT
public:
    // Owned by owner; asks every open MDI child to close. Freed when it closes.
    explicit TfrmClientSync(QWidget* owner = nullptr);

    QLabel* imgS5 = nullptr; // database update (shown only)
    QLabel* imgS6 = nullptr; // program update (shown only: the update window does it)
    QLabel* lblDbUpdateRes = nullptr;
    QLabel* lblAppUpdateRes = nullptr;

    bool newMessagesArrived() const { return m_newMessagesArrived; }
    void bbOKClick() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void importMessages();
    void importExchangeRates();

    bool m_newMessagesArrived = false;
    int m_ratesInserted = 0;
};
