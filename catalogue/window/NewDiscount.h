#pragma once
// The discount entry: one dated discount of a client on a product, added when the window closes
// with Yes. Discounts are never changed; a newer entry supersedes the older ones.
#include <QWidget>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmNewDiscount : public QWidget {
    Q_OBJECT
public:
    // A window of its own, owned by `owner` (the client card), for the client `clientId` and the
    // product `productId`. Reads their names on `dm`; throws EDatabaseError. It frees itself when
    // it closes.
    static TfrmNewDiscount* CreateForClientProduct(QWidget* owner, int clientId, int productId);

    QLabel* lblTitle = nullptr;
    QDateTimeEdit* dtpDate = nullptr;
    QLineEdit* edtDiscount = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

    int clientId() const { return m_clientId; }
    int productId() const { return m_productId; }

Q_SIGNALS:
    // The discount went into the database.
    void stored();

protected:
    // Asks "Зберегти нову знижку?": Cancel keeps the window, No closes it, Yes checks and stores
    // (a missing or wrong discount keeps it open; a failed write is told and the window closes).
    void closeEvent(QCloseEvent* event) override;

private:
    TfrmNewDiscount(QWidget* owner, int clientId, int productId);
    bool save();

    int m_clientId;
    int m_productId;
};
