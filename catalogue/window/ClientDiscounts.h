#pragma once
// The discount overview: the current discount of one client on every sellable product, read when
// the window opens. The order window opens it for the order's client; the client card shows the
// same grid on its discount tab.
#include "catalogue/NewClientStorage.h"

#include <QWidget>
#include <vector>

class QPushButton;
class TStringGrid;

// Lays out a discount grid: "№", "Товар", "Знижка, %" over 10 %, 60 % and discountWidthPercent of
// the width; the number centred, the product 3 px from the left, the discount 10 px from the right.
void setupDiscountGrid(TStringGrid* grid, int discountWidthPercent);
// One row per line from row 1; with showDiscounts false the discount column stays empty.
void fillDiscountGrid(TStringGrid* grid, const std::vector<DiscountLine>& lines, bool showDiscounts);

class TfrmClientDiscounts : public QWidget {
    Q_OBJECT
public:
    // The discounts of the client `clientCode` (a code that names no client shows every product
    // with 0). Reads on `dm`; throws EDatabaseError. The window frees itself when it closes.
    explicit TfrmClientDiscounts(int clientCode, QWidget* parent = nullptr);

    TStringGrid* sgClientsDiscount = nullptr;
    QPushButton* bbOK = nullptr;
    QPushButton* bbClose = nullptr;

    int clientCode() const { return m_clientCode; }
    // Reads the discounts again.
    void FormCreate();

private:
    int m_clientCode;
};

// The discount overview of the client `clientCode` for `opener` (the order window), freed with
// it. An overview of the same client that the opener already has open is read again and brought
// forward instead of a second one. Shows a failed read to the user and returns nullptr.
TfrmClientDiscounts* openClientDiscounts(QWidget* opener, int clientCode);
