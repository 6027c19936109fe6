#pragma once
// The rate window: a rate of one product's currency from a chosen day on, added when the window
// closes with Yes.
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmNewExchangeRate : public QWidget {
    Q_OBJECT
public:
    // An ordinary window owned by `owner` for the product `productId`; reads it on `dm` and
    // throws EDatabaseError. The product is kept: a later selection in the owner changes nothing.
    TfrmNewExchangeRate(QWidget* owner, int productId);

    QLabel* lblProduct = nullptr;
    QLabel* lblCurrency = nullptr;
    QDateEdit* DateTimePicker = nullptr;
    QLineEdit* edtER = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

    int productId() const { return m_productId; }

protected:
    // Asks "Зберегти курс валюти?": Cancel keeps the window, No closes and frees it, Yes checks and
    // stores (a refused rate or a failed write keeps it open with what was typed).
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Outcome { Refused, Stored, Failed };
    Outcome save();

    int m_productId = 0;
    int m_currencyId = 0;
};
