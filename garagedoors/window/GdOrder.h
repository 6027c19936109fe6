#pragma once
// The sectional garage-door calculator: one door item of an order. The user types the opening's
// size and picks brand, door type, lift, panel, colours, springs, options and automation; OK builds
// the item's component lines, prices them and hands the item over to the order. The window works
// for the item its OrderItemLink names, in the link's mode ("new", "edit", "view", "copy"), and
// restores an item's inputs from its 116 form-detail slots.
#include "garagedoors/GdControls.h"
#include "garagedoors/GdPanels.h"
#include "garagedoors/GdPictures.h"
#include "garagedoors/GdRules.h"
#include "garagedoors/GdSprings.h"
#include "orders/OrderDocument.h"

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;

namespace gd {
class GdCatalogue;
}

class TfrmGd : public QWidget {
    Q_OBJECT
public:
    // The window reads the catalogue on dm; it frees itself when it closes.
    TfrmGd(QWidget* owner, const orders::OrderItemLink& link);
    ~TfrmGd() override;

    // Slots 1 to 116 of the item from the window's inputs, and back (slot 71 first).
    void saveFormDetails(orders::ItemBuffers& item) const;
    void loadFormDetails(const orders::ItemBuffers& item);
    // The window's inputs as the rules read them.
    gd::GdFormState readState() const;

    const QString& mode() const { return m_mode; }
    // The order row this window writes (for a new item the row it will take).
    int itemRow() const { return m_link.itemNumber(); }

    QTabWidget* pcGd = nullptr;
    QWidget* tsMain = nullptr;
    QWidget* tsAdditional = nullptr;
    QWidget* tsTech = nullptr;
    QWidget* tsAdditional2 = nullptr;
    QWidget* tsDrawing = nullptr;
    QWidget* pnlMain = nullptr;
    QWidget* pnlAdditional = nullptr;
    QWidget* pnlTechnical = nullptr;

    // Tab "Основна".
    QGroupBox* gbMain = nullptr;
    QLineEdit* edtWidth = nullptr;
    QLineEdit* edtHeight = nullptr;
    QLineEdit* edtHeadroom = nullptr;
    QLineEdit* edtQuantity = nullptr;
    QWidget* pnlManufacturer = nullptr;
    QComboBox* cbManufacturer = nullptr;
    QComboBox* cbGdType = nullptr;
    QComboBox* cbHeadroomType = nullptr;
    QComboBox* cbPanel = nullptr;
    QComboBox* cbPanelColor = nullptr;
    QComboBox* cbPanelStructure = nullptr;
    QComboBox* cbPanelColorRal = nullptr;
    QComboBox* cbSpringType = nullptr;
    QComboBox* cbControlType = nullptr;
    QComboBox* cbSideCT = nullptr;
    QComboBox* cbMotor = nullptr;
    QLabel* lblHL = nullptr;
    QLineEdit* edtHL = nullptr;
    QLabel* lblPitch = nullptr;
    QComboBox* cbPitch = nullptr;
    QLabel* lblHlcomment = nullptr;
    QLabel* imgGd = nullptr;

    // Tab "Додаткові параметри".
    QGroupBox* gbOptions = nullptr;
    QCheckBox* cbxManualOverride = nullptr;
    QCheckBox* cbxLock = nullptr;
    QCheckBox* cbxInternalBolt = nullptr;
    QCheckBox* cbxHandle = nullptr;
    QCheckBox* cbxWinch = nullptr;
    QCheckBox* cbxTandemRollers = nullptr;
    QCheckBox* cbxAntiRust = nullptr;
    QCheckBox* cbxCableBreakDevice = nullptr;
    QCheckBox* cbxCprofile = nullptr;
    QCheckBox* cbxAntiJack = nullptr;
    QCheckBox* cbxAlumSection = nullptr;
    QCheckBox* cbxPassdoor = nullptr;
    QCheckBox* cbxWindow = nullptr;
    QCheckBox* cbxVentilationGrill = nullptr;
    QCheckBox* cbxSpringBumper = nullptr;
    QCheckBox* cbxReinforcedTorsionSprings = nullptr;
    QCheckBox* cbxStruts = nullptr;
    QCheckBox* cbxAngleBrackets = nullptr;
    QCheckBox* cbxSwitch = nullptr;
    QCheckBox* cbxOpenPassdoorSensor = nullptr;
    QCheckBox* cbxPacking = nullptr;
    QCheckBox* cbxDelivery = nullptr;
    QComboBox* cbPassdoorType = nullptr;
    QComboBox* cbPassdoorSide = nullptr;
    QComboBox* cbWindowType = nullptr;
    QLineEdit* edtWindowQuantity = nullptr;
    QComboBox* cbVentilationGrillType = nullptr;
    QLineEdit* edtVentilationGrillQuantity = nullptr;
    QComboBox* cbTorsionSpringType = nullptr;
    QComboBox* cbSpringsQuantity = nullptr;
    QComboBox* cbDrum = nullptr;
    QComboBox* cbStrutQuantity = nullptr;
    QLineEdit* edtAngleBracketsQuantity = nullptr;
    QComboBox* cbAlumSectionWindowGlassType = nullptr;
    QLineEdit* edtRemoteQuantity = nullptr;
    QLineEdit* edtPanelDiscount = nullptr;
    QLineEdit* edtMotorDiscount = nullptr;
    QLineEdit* edtDiscountAdd = nullptr;
    QGroupBox* gbColorSurcharges = nullptr;
    QCheckBox* cbxTopBottomProfileColor = nullptr;
    QCheckBox* cbxPassdoorProfileColor = nullptr;
    QCheckBox* cbxAlumSectionColor = nullptr;
    QComboBox* cbTopBottomProfileColor = nullptr;
    QComboBox* cbPassdoorProfileColor = nullptr;
    QComboBox* cbAlumSectionColor = nullptr;

    // Tab "Технічні характеристики".
    QComboBox* cbTopProfile = nullptr;
    std::array<QComboBox*, 15> cbPanels{};     // cbPanel1 .. cbPanel15, top panel first
    std::array<QComboBox*, 15> cbPanelTypes{}; // cbPanelType1 .. cbPanelType15
    QComboBox* cbBottomProfile = nullptr;
    QComboBox* cbBottomSeal = nullptr;
    QLineEdit* edtPanelCut = nullptr;
    QLineEdit* edtBottomPanelCut = nullptr;
    QCheckBox* cbxDefaultHiddenPart = nullptr;
    QLineEdit* edtHiddenPart = nullptr;
    QCheckBox* cbxManualSelection = nullptr;
    QCheckBox* cbxOptimizePanelSet = nullptr;
    QCheckBox* cbxOneSizePanelSet = nullptr;
    QCheckBox* cbxBottomPanelCut = nullptr;
    QLabel* imgSelectPanels = nullptr;
    QLabel* lblAlumSectionWarning = nullptr;

    // Tab "Додатково".
    QGroupBox* gbIndustrial = nullptr;
    QLineEdit* edtUws = nullptr;
    QLineEdit* edtVws = nullptr;
    QLineEdit* edtBws = nullptr;
    QLabel* lblSpring = nullptr;
    QComboBox* cbSpring = nullptr;
    QGroupBox* gbSpecificOptions = nullptr;
    QCheckBox* cbxDoNotInstallHandle = nullptr;
    QCheckBox* cbxPackBy2Panels = nullptr;
    QCheckBox* cbxLengthenTheShaft = nullptr;
    QCheckBox* cbxAngleNotBracket = nullptr;
    QCheckBox* cbxLintelWithSealForIndustrialDoor = nullptr;

    // Tab "Креслення".
    QLabel* imgDrawing = nullptr;
    QToolButton* sbArrow = nullptr;
    QToolButton* sbAddDoor = nullptr;
    QToolButton* sbAddWindow = nullptr;
    QToolButton* sbSaveDrawing = nullptr;
    QToolButton* sbCenterAlignment = nullptr;
    QToolButton* sbDelete = nullptr;
    QToolButton* sbChangeHingeSide = nullptr;
    QToolButton* sbDoorHandleHeight = nullptr;
    QToolButton* sbTechDrawing = nullptr;
    QLineEdit* edtSize1 = nullptr; // pass-door distance from the left leaf edge (mm), shown on demand
    QLineEdit* edtSize2 = nullptr; // pass-door width (mm), never shown
    QLineEdit* edtSize3 = nullptr; // pass-door distance from the right leaf edge (mm), shown on demand

    // Below the tabs.
    QPushButton* bbOk = nullptr;
    QPushButton* bbClose = nullptr;
    QLineEdit* edtGdSquare = nullptr;
    QLineEdit* edtPanelsWeight = nullptr;
    QLineEdit* edtSpringTurns = nullptr;
    QLabel* edtSpringCyclesLbl = nullptr;
    QLineEdit* edtSpringCycles = nullptr;
    QLineEdit* edtGdWeight = nullptr;
    QPlainTextEdit* mmFaults = nullptr;

    // Repaints the inside view, the panel picture (tidying the panel places first) and, on the
    // supplier's installation with the sizes filled in, the sketch.
    void drawPreview();
    // Repaints the sketch of the drawing tab.
    void drawSketch();
    // What the sketch holds: the pass door, the panels and their windows.
    const gd::SketchState& sketchState() const { return m_sketch; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createMainTab();
    void createAdditionalTab();
    void createTechnicalTab();
    void createAdditional2Tab();
    void createBottom();
    void connectHandlers();
    void formShow();
    // Refills the spring list from the item's stored choices, keeping the chosen spring.
    void restoreSpringList();
    void edtHeightChange();

    // The pictures and the drawing tab (GdOrderDrawing.cpp).
    void createDrawingTab();
    void connectPreviewHandlers();
    void applyPanelPlacesTidy();
    void paintSketch(bool clicked);
    gd::SketchTools sketchTools() const;
    QColor leafFill() const;
    void chooseTool(QToolButton* chosen);
    void imgDrawingClick(const QPoint& at);
    void toggleDistanceField(QLineEdit* field, const QPoint& place);
    void confirmDistance(QLineEdit* typed, QLineEdit* other);
    void sbSaveDrawingClick();
    void sbCenterAlignmentClick();
    void sbDeleteClick();
    void sbChangeHingeSideClick();
    void installRalSwatches();

    // --- Option lists, refresh chain and dependent controls (GdOrderLists.cpp) -----------------
    void connectListHandlers();
    gd::ControlInputs controlInputs() const;
    // Runs rule code on the window's state and shows what it changed; a failure adds fault to
    // mmFaults and leaves the controls as far as the rules got.
    bool runRules(const std::function<void(gd::FormEditor&)>& rules, const QString& fault);
    void applyChanges(const gd::FormChanges& changes);
    void addFaults(const QStringList& lines);
    void updateControls();
    // The refresh chain: every list, the panel set, the drum list and the preview.
    void getGdParams();
    void fillDrumList();
    // The chain's panel step: the set chosen (automatically, one-size or as the places hold it by
    // hand) and checked.
    void chainSelectsPanelSet();
    void chainRedrawsPreview();
    void userChose(QWidget* control);
    // The user's choice of a list no longer stands (and no default is held back for it).
    void forgetChoice(QWidget* control);
    // The entry the user picked in the list, else the stored item's; empty when there is none.
    QString listChoice(const QComboBox* list) const;
    // Notes the user's picks, ticks and counts before the controls' own handlers run.
    void recordUserChoices();
    void brandOrTypeChosen(QComboBox* box, int& previousIndex);
    void motorChosen();
    void springEntryChosen();
    void showSprings(const orders::ItemBuffers& item, const std::optional<gd::TorsionSprings>& springs);
    // ------------------------------------------------------------------------------------------

    void bbOkClick();
    void bbCloseClick();
    // Calculates the item, hands it over and closes; stays open with the reason when it cannot.
    void saveOrderItem();

    // Panel sets (GdOrderPanels.cpp). selectPanelSet and checkPanelSet throw what the rules and
    // the catalogue throw; the handlers of the technical tab catch it.
    void connectPanelHandlers();
    void selectPanelSet();
    gd::GdFormState panelSelectionInputs() const;
    void checkPanelSet();
    void getPanelArrangement();
    gd::PanelChoices panelChoices() const;
    void showPanelSet(const gd::GdFormState& s, const gd::PanelSelection& selection);
    void showPanelCutColour();
    // Opens the places of the set and the one below it, and shows the panoramic sections' kinds
    // and warning for them.
    void panelPlacesChanged();
    // Runs a step of the panel handlers; a failure adds the panel-set fault line.
    void runPanelStep(const std::function<void()>& step);
    // With the automatic selection, the fault line that no panel set was found.
    void reportNoPanelSet();
    void panelPlaceChange();
    void cbTopProfileChange();
    void cbBottomProfileChange();
    void cbBottomSealChange();
    void cbxDefaultHiddenPartClick();
    void edtHiddenPartChange();
    void cbxManualSelectionClick();
    void cbxOneSizePanelSetClick();
    void cbxBottomPanelCutClick();
    void edtBottomPanelCutChange();
    void cbxOptimizePanelSetClick();

    std::vector<int> m_panelSet; // the chosen panel heights from the top
    int m_panelSetRemainder = 0; // need minus the set's height (0 or less: the total cut)
    gd::PanelSelectionState m_panelSelection;
    bool m_lastManualSelection = false; // cbxManualSelection at its last click

    orders::OrderItemLink m_link;
    orders::ItemDraft m_draft;
    std::unique_ptr<gd::GdCatalogue> m_catalogue;
    bool m_supplier = true;
    QString m_mode;
    bool m_loadedManualSelection = false; // the restored item's panels were picked by hand
    bool m_hlOutOfRange = false;          // edtHL holds a value outside the high-lift range
    bool m_shown = false;
    bool m_motorNeedsLongShaft = false; // the chosen motor is of type 2
    int m_prevManufacturerIndex = -1;   // cbManufacturer's index after its last refill or change
    int m_prevGdTypeIndex = -1;         // cbGdType's index after its last refill or change
    gd::UserChoices m_choices;          // the user's own picks and ticks, and the stored item's
    gd::SketchState m_sketch;
    QImage m_sketchPicture;           // the sketch as last drawn, what a save writes
    QTimer* m_previewTimer = nullptr; // gathers the changes of one step into one repaint
};

// Registers the calculator with the item-choice dialog and the order window's item commands; the
// program calls it once at start-up.
void registerGdCalculator();
