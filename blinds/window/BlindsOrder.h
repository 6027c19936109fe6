#pragma once
// The blinds calculator: one item of horizontal or vertical blinds or fabric rollers. The user
// types the size and picks kind, subtype, colour and colour code from the blinds tables; OK prices
// the item from the lowest matching price row and hands it over to the order its OrderItemLink
// names. The window restores an item's inputs from its 14 form-detail slots ("edit", "view",
// "copy"); in "view" nothing can be changed.
#include "blinds/BlindsRules.h"
#include "orders/OrderDocument.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmBlinds : public QWidget {
    Q_OBJECT
public:
    // The window reads the blinds tables on dm; it frees itself when it closes.
    TfrmBlinds(QWidget* owner, const orders::OrderItemLink& link);
    ~TfrmBlinds() override;

    // The slots 1 to 14 of the item from the window's inputs, and back.
    void saveFormDetails(orders::ItemBuffers& item) const;
    void loadFormDetails(const orders::ItemBuffers& item);

    const QString& mode() const { return m_mode; }
    blinds::BlindsInputs readInputs() const;

    QWidget* pnlBlinds = nullptr;
    QGroupBox* gbSize = nullptr;
    QLineEdit* edtWidth = nullptr;
    QLineEdit* edtHeight = nullptr;
    QLineEdit* edtQuantity = nullptr;
    QComboBox* cbBlindsType = nullptr;
    QComboBox* cbBlindsSubtype = nullptr;
    QComboBox* cbBlindsColor = nullptr;
    QComboBox* cbBlindsColorCode = nullptr;
    QComboBox* cbControlType = nullptr;
    QGroupBox* gbOptions = nullptr;
    QComboBox* cbHeadrailColor = nullptr;
    QComboBox* cbString = nullptr;
    QCheckBox* cbxBottomFix = nullptr;
    QCheckBox* cbxAluminiumRail = nullptr;
    QCheckBox* cbxFullDarkness = nullptr;
    QLineEdit* edtSquare = nullptr;
    QWidget* pnlImage = nullptr;
    QLabel* imgBlinds = nullptr;
    QPlainTextEdit* mmFaults = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void formShow();

    void refreshLists();
    void fillTypes();
    void fillSubtypes();
    void fillColors();
    void fillColorCodes();
    void showColorPicture();
    void fillControlTypes();
    void fillHeadrailColors();
    void fillStringOptions();
    void updateControlState();
    void showSquare();

    void edtWidthChange();
    void edtHeightChange();
    void cbBlindsTypeChange();
    void cbBlindsSubtypeChange();
    void cbBlindsColorChange();
    void cbBlindsColorCodeChange();
    // Prices the item and hands it over; closes the window when the order took it.
    void calcCost();
    void bbOkClick();
    void bbCloseClick();

    orders::OrderItemLink m_link;
    orders::ItemDraft m_draft;
    std::unique_ptr<blinds::BlindsCatalogue> m_catalogue;
    QString m_mode;
    bool m_shown = false;
};

// Registers the calculator with the item-choice dialog; the program calls it once at start-up.
void registerBlindsCalculator();
