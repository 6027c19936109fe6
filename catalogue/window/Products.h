#pragma once
// The products window: the sellable products with their currency and the rate entered for a
// chosen day, from which rates are entered in the rate window. An ordinary window; closing hides
// it (it lives until its owner goes).
#include <QWidget>

class QAction;
class QDateEdit;
class QMenu;
class QPushButton;
class TStringGrid;
class TfrmNewExchangeRate;

class TfrmProducts : public QWidget {
    Q_OBJECT
public:
    // Reads on `dm` when shown and whenever the day changes.
    explicit TfrmProducts(QWidget* parent = nullptr);

    QDateEdit* DateTimePicker = nullptr;
    TStringGrid* sgProducts = nullptr;
    QPushButton* btnGetER = nullptr;
    QPushButton* bbCancel = nullptr;
    QMenu* pmProducts = nullptr;
    QAction* paER = nullptr;

    // prId of the last selected row, 0 when none.
    int selectedCode() const { return m_selectedCode; }

    void FormActivate(); // reload
    // "Курс валюти": the rate window it opens for the selected product, or nullptr.
    TfrmNewExchangeRate* paERClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sgProductsSelectCell(int row);

    int m_selectedCode = 0;
    int m_mouseRow = -1;
};

// The products window for the main window's command: a new one each time, for every user.
QWidget* createProductsWindow(QWidget* parent = nullptr);
