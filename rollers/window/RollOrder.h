#pragma once
// The roller-shutter calculator: one roller-shutter item of an order. The user types the size and
// picks profile, colours and control type; the selection chain (RollSelection) picks every
// component and the window shows weight, torque, faults and a sketch. The window works for the
// item its OrderItemLink names, in the link's mode ("new", "edit", "view", "copy"), and restores
// an item's inputs from its 41 form-detail slots.
#include "orders/OrderDocument.h"
#include "rollers/RollRules.h"
#include "rollers/RollSketch.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace roll {
class RollCatalogueCache;
}

class TfrmRoll : public QWidget {
    Q_OBJECT
public:
    // The window reads the catalogue on dm; it frees itself when it closes.
    TfrmRoll(QWidget* owner, const orders::OrderItemLink& link);
    ~TfrmRoll() override;

    // The slots 1 to 41 of the item from the window's inputs, and back.
    void saveFormDetails(orders::ItemBuffers& item) const;
    void loadFormDetails(const orders::ItemBuffers& item);

    const QString& mode() const { return m_mode; }
    // What the sketch shows now.
    const std::vector<roll::SketchShape>& sketch() const { return m_sketch; }

    QGroupBox* gb1 = nullptr;
    QLineEdit* edtWidth = nullptr;
    QLineEdit* edtHeight = nullptr;
    QLineEdit* edtQuantity = nullptr;
    QComboBox* cbSlat = nullptr;
    QComboBox* cbSlatColor = nullptr;
    QComboBox* cbBoxColor = nullptr;
    QLabel* mmBoxColor = nullptr; // the box colour's three-line caption
    QComboBox* cbPerforation = nullptr;
    QRadioButton* rbRollDimentions = nullptr;
    QRadioButton* rbOpeningDimentions = nullptr;
    QLabel* lblOpeningDimentions = nullptr;
    QGroupBox* gbChangeSize = nullptr;
    QLabel* lblWarning = nullptr;
    QCheckBox* cbxAddbox = nullptr;
    QCheckBox* cbxAddGuides = nullptr;
    QCheckBox* cbxAddBottomSlat = nullptr;
    QPushButton* bbCalcRollDimentions = nullptr;
    QLabel* imgRoll = nullptr;

    QGroupBox* gb2 = nullptr;
    QComboBox* cbControlType = nullptr;
    QComboBox* cbSideCT = nullptr;
    QLabel* lblManualControl = nullptr;
    QComboBox* cbManualControl = nullptr;
    QComboBox* cbLock = nullptr;
    QLabel* lblCardanTransmission = nullptr;
    QComboBox* cbCardanTransmission = nullptr;
    QLabel* lblCardanSide = nullptr;
    QComboBox* cbCardanSide = nullptr;
    QCheckBox* cbxGuideWithSlide = nullptr;
    QGroupBox* gbSpring = nullptr;
    QCheckBox* cbxHandle = nullptr;
    QGroupBox* gbCassette = nullptr;
    QComboBox* cbCassetteColor = nullptr;
    QComboBox* cbCassette = nullptr;
    QGroupBox* gbLockOptions = nullptr;
    QCheckBox* cbxLockSlat = nullptr;
    QLabel* lblLockSlat = nullptr;
    QComboBox* cbLockSlat = nullptr;
    QGroupBox* gbMotor = nullptr;
    QComboBox* cbMotor = nullptr;
    QLabel* lblControlUnit = nullptr;
    QComboBox* cbControlUnit = nullptr;
    QComboBox* cbSwitch = nullptr;
    QCheckBox* cbxManualOverride = nullptr;
    QGroupBox* gb3 = nullptr;
    QLabel* lblRemoteControl = nullptr;
    QComboBox* cbRemoteControl = nullptr;
    QLabel* lblRCQuantity = nullptr;
    QLineEdit* edtRCQuantity = nullptr;
    QCheckBox* cbxRes1 = nullptr;
    QCheckBox* cbxRes2 = nullptr;

    QGroupBox* gbTechnicsData = nullptr;
    QComboBox* cbCorner = nullptr;
    QComboBox* cbGuideType = nullptr;
    QComboBox* cbGuide = nullptr;
    QComboBox* cbShaft = nullptr;
    QComboBox* cbBox = nullptr;
    QComboBox* cbBottomSlat = nullptr;
    QLineEdit* edtMoment = nullptr;
    QLineEdit* edtRollWeight = nullptr;

    QPlainTextEdit* mmFaults = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    // Runs the handler when the user picks an entry or finishes typing a text of his own; a list
    // refilled or set by code runs nothing.
    void onUserChoice(QComboBox* combo, const std::function<void()>& handler);
    // The user's pick in the list, or his tick, is kept as his choice and the window recomputes.
    void keepsChoice(QComboBox* combo, QString roll::RollChoices::*choice);
    void keepsChoice(QCheckBox* box, std::optional<bool> roll::RollChoices::*choice);
    // The lists and boxes whose entry or tick is the user's choice, each with where it is kept.
    std::vector<std::pair<QComboBox*, QString roll::RollChoices::*>> choiceLists() const;
    std::vector<std::pair<QCheckBox*, std::optional<bool> roll::RollChoices::*>> choiceTicks() const;
    void formShow();

    // What the controls show, with the user's choices.
    roll::RollState readState() const;
    void applyState(const roll::RollState& s);

    // The selection chain from the inputs and choices, shown with its sketch: every change of an
    // input runs it.
    void selectComponents();
    void drawSketch();

    void edtHeightChange();
    void cbControlTypeChange();
    void cbManualControlChange();
    void edtRCQuantityChange();
    void bbCalcRollDimentionsClick();
    // OK's checks, each refusal shown; true when the item may be costed.
    bool okChecks();
    // Builds, prices and hands the item over; closes the window when the order took it. Reads the
    // catalogue as OK started it.
    void calcCost();
    void bbOkClick();
    void bbCloseClick();

    orders::OrderItemLink m_link;
    orders::ItemDraft m_draft;
    std::unique_ptr<roll::RollCatalogueCache> m_catalogue;
    bool m_supplier = true;
    QString m_mode;
    roll::RollChoices m_choices;
    roll::ControlFamilies m_families;
    std::vector<roll::SketchShape> m_sketch;
    bool m_shown = false;
};

// Registers the calculator with the item-choice dialog and the order window's item commands; the
// program calls it once at start-up.
void registerRollCalculator();
