#pragma once
// The roller-shutter calculator's geometry, weight, torque and limits. The window copies its
// controls into a RollState, the rules read it (and the catalogue they are handed) and the window
// shows what they return. Texts are those of the controls; numbers in them are converted
// strictly, and a text that is not a number makes the step that needs it fail (a value, never an
// exception out of these functions).
#include "calculators/FormModel.h"
#include "orders/SlotTexts.h"
#include "rollers/RollCatalogue.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace roll {

using calculators::addFault;
using calculators::Combo;
using calculators::keepChoice;
using calculators::Outcome;
using calculators::toInt;

// Control texts the rules compare with.
inline const QString& Spring = orders::RollerSpring;
inline const QString& Manual = orders::RollerManual;
inline const QString& Motor = orders::RollerMotor;
inline const QString Cassette = QStringLiteral("касета");
inline const QString CassetteMignon = QStringLiteral("касета Mignon");
inline const QString Gear = QStringLiteral("редукторний");
inline const QString Cord = QStringLiteral("кордовий (під стальний тросик)");
inline const QString AutoLock = QStringLiteral("автозамок");
inline const QString NoLock = QStringLiteral("без замка");
inline const QString HangerLock = QStringLiteral("вішалки-блокади");
inline const QString KeyLockYellow = QStringLiteral("замок на ключ жовтий");
inline const QString NoRadio = QStringLiteral("без радіоуправління");
inline const QString BuiltInRadio = QStringLiteral("вбудоване");
inline const QString CardanLoop90 = QStringLiteral("передача з петлею 90 градусів");
// The start texts of the lists and edits that no chain rebuilds.
inline const QString RightSide = QStringLiteral("справа");
inline const QString FirstLockSlat = QStringLiteral("1");
inline const QString WhiteCassette = QStringLiteral("білий");
inline const QString LongCordGuide = QStringLiteral("направляюча для шнура 500 мм");
inline const QString OneRemote = QStringLiteral("1");

// Fault lines of the rules.
inline const QString WeightFault = QStringLiteral("Помилка при підрахунку ваги ролети!");
inline const QString OpeningFault = QStringLiteral("Помилка при перерахунку габаритів ролети!");

// Which control families are shown and enabled (the calculator's layout by control type).
// Starts as the window is laid out.
struct ControlFamilies {
    bool springGroup = true;           // gbSpring
    bool motorGroup = false;           // gbMotor
    bool cassetteGroup = true;         // gbCassette
    bool radioGroup = false;           // gb3
    bool lockOptionsGroup = true;      // gbLockOptions
    bool handleEnabled = true;         // cbxHandle
    bool manualControlEnabled = false; // lblManualControl, cbManualControl
    bool cardanEnabled = false;        // the cardan transmission and side with their labels
    bool sideEnabled = true;           // cbSideCT
    bool manualOverrideEnabled = true; // cbxManualOverride
    bool lockSlatCheckEnabled = true;  // cbxLockSlat
    bool lockSlatEnabled = true;       // lblLockSlat, cbLockSlat
    bool controlUnitEnabled = true;    // lblControlUnit, cbControlUnit
    bool remoteEnabled = true;         // lblRemoteControl, lblRCQuantity, cbRemoteControl, edtRCQuantity
    bool guideWithSlideEnabled = true; // cbxGuideWithSlide
    bool openingEnabled = false;       // cbxAdd..., bbCalcRollDimentions, lblWarning
    bool warningShown = true;          // lblWarning: until the user has chosen profile and control type
};

// What the user chose in the calculator (or what an edited item stored): every run of the chain
// starts from these and the other inputs alone, never from what an earlier run showed. A list
// selects its choice whenever it offers it, otherwise its default; a control that the inputs
// disable or hide shows its start value meanwhile and its choice again when it comes back. An
// empty text or an unset tick is no choice; the other texts are the form's start texts.
struct RollChoices {
    QString slat, slatColor, shaft, box, boxColor, guide, manualControl, lock, cardanTransmission;
    QString corner = QStringLiteral("заглушки");
    QString guideType;
    QString motor, controlUnit, switches, remoteControl;
    QString sideCT = RightSide, cardanSide, lockSlat = FirstLockSlat;
    QString cassetteColor = WhiteCassette, cassette = LongCordGuide, rcQuantity = OneRemote;
    std::optional<bool> guideWithSlide, handle, lockSlatTicked, manualOverride;
    std::optional<bool> addBox, addGuides, addBottomSlat;
    bool controlTypeChosen = false;
};

// Everything of the calculator the rules read or change.
struct RollState {
    QString width, height, quantity;

    // Lists the selection chain rebuilds, as the window starts.
    Combo slat, slatColor, shaft, bottomSlat, box, boxColor, guide;
    Combo manualControl{{Cassette, CassetteMignon}, Cassette};
    Combo lock{{KeyLockYellow, NoLock}, KeyLockYellow};
    Combo cardanTransmission{{CardanLoop90}, QString()};
    Combo corner{{orders::SlotYes, QStringLiteral("ні"), QStringLiteral("заглушки")},
                 QStringLiteral("заглушки")};
    Combo guideType{{QStringLiteral("проста")}, QStringLiteral("проста")};
    Combo motor;
    // Lists the control families rebuild.
    Combo controlUnit, switches, remoteControl;
    // Combos with fixed lists: only their texts. The control type is an input of its own.
    QString controlType = Spring;
    QString sideCT = RightSide, cardanSide, lockSlat = FirstLockSlat;
    QString cassetteColor = WhiteCassette, cassette = LongCordGuide, rcQuantity = OneRemote;

    bool guideWithSlide = false; // cbxGuideWithSlide
    bool handle = false;         // cbxHandle
    bool lockSlatTicked = false; // cbxLockSlat
    bool manualOverride = false; // cbxManualOverride
    bool rollDimensions = true;  // rbRollDimentions (else rbOpeningDimentions), an input
    bool addBox = false, addGuides = false, addBottomSlat = false;
    QString openingDimensions; // lblOpeningDimentions, an input (the opening-size command sets it)

    // The shown texts and ticks above are what the last run made of these.
    RollChoices choices;
    // A new item: without the user's own tick the handle follows the box, ticked for a box of
    // 250 mm or more.
    bool newItem = false;
    // The shaft the motor moved to in this run because none fitted the one before (no choice).
    QString fallbackShaft;

    ControlFamilies families;

    // Shown results: edtMoment, edtRollWeight and the fault list.
    QString momentText = QStringLiteral("0");
    QString weightText = QStringLiteral("0");
    QStringList faults;
};

// Reference widths in mm, 0 when the code is not in its table. Throw when the database fails.
int slatWidth(const RollState& s, RollCatalogue& catalogue);
int bottomSlatWidth(const RollState& s, RollCatalogue& catalogue);
int guideWidth(const RollState& s, RollCatalogue& catalogue);

// Number of slats with the given box height (0: the chosen box); 0 while height, profile or
// bottom slat is empty.
Outcome<int> slatCount(const RollState& s, RollCatalogue& catalogue, int boxMm = 0);
Outcome<int> slatLength(const RollState& s);
Outcome<int> guideLength(const RollState& s);

// The curtain weight in kg: failed, or no value while the required inputs are incomplete or the
// profile is not in the table.
Outcome<std::optional<double>> curtainWeight(const RollState& s, RollCatalogue& catalogue);
// The shaft and profile factor of the torque; none where the table has no value.
std::optional<double> torqueFactor(const QString& shaft, const QString& profile);
// The factor taken where the table has none for the pair: the largest it gives the shaft (the
// heaviest curtain it knows on that shaft), or for a shaft it gives nothing the largest of the
// whole table, so that a motor is still chosen, for no less torque than the table's worst case.
double assumedTorqueFactor(const QString& shaft);
// The torque in Nm for a weight: failed (height no number), or no value without a weight. A pair
// without a factor takes assumedTorqueFactor.
Outcome<std::optional<double>> torque(const RollState& s, std::optional<double> weightKg);

// The lock type for n slats, 0 when none (failed: box or shaft no number).
Outcome<int> secublockType(const RollState& s, RollCatalogue& catalogue, int slats);
// End pieces of the second kind for n slats.
int endPieceCount(const RollState& s, int slats);

bool requiredFilled(const RollState& s);
// Weight (as shown) and size within what the control type can move; false for a width that is
// no number.
bool controlLimitsOk(const RollState& s, double weightKg);
// The informative fault lines of the inputs (rebuilt on every change); failed when the width or
// the height is no number.
Outcome<QStringList> listFaults(const RollState& s, RollCatalogue& catalogue, std::optional<double> weightKg);

// The shown text of a weight or torque: 3 decimals with a decimal comma, "0" without a value.
QString shownValue(std::optional<double> value);
// A number as the program writes it in a sentence: shortest form with a decimal comma.
QString numberText(double value);

} // namespace roll
