#pragma once
// The roller-shutter selection chain: from the inputs of a RollState it rebuilds every component
// list, keeps each choice while it is still offered, lays out the control families and
// recomputes weight, torque and the fault list. Also the turn of an opening size into a curtain
// size, which runs the chain until the components settle.
#include "rollers/RollRules.h"

namespace roll {

// Fault lines of the chain's steps.
inline const QString ChainFault = QStringLiteral("Помилка при підборі комплектації ролети!");
inline const QString SlatColorFault = QStringLiteral("Помилка при підборі кольору профіля!");
inline const QString ShaftFault = QStringLiteral("Помилка при підборі октогонального вала!");
inline const QString BottomSlatFault = QStringLiteral("Помилка при підборі нижньої планки!");
inline const QString BoxFault = QStringLiteral("Помилка при підборі короба!");
inline const QString BoxColorFault = QStringLiteral("Помилка при підборі кольору короба");
inline const QString GuideFault = QStringLiteral("Помилка при підборі направляючої!");
inline const QString ManualControlFault = QStringLiteral("Помилка при підборі типу ручного управління!");
inline const QString LockFault = QStringLiteral("Помилка при підборі замка!");
inline const QString CardanFault = QStringLiteral("Помилка при підборі типу редукторного управління!");
inline const QString GuideTypeFault = QStringLiteral("Помилка при підборі типу напрямної!");
inline const QString MotorFault = QStringLiteral("Помилка при підборі двигуна!");
// The torque table has no factor for the shaft and profile: the motor is chosen with the assumed
// one (assumedTorqueFactor), and the fault list says so.
QString assumedTorqueFault(const QString& shaft, const QString& profile);

// The base shaft of a profile for the width and weight: 40, 60, 70 or 102; none for a profile
// outside the shaft groups or a width of 60 mm or less.
std::optional<int> baseShaft(const QString& profile, int widthMm, double weightKg);
// The parameter moment of the motor search: 1.3 times the torque, to the nearest whole number,
// halves to the even neighbour.
double motorSearchMoment(double torqueNm);

// The whole chain (nothing while width or height has fewer than 3 characters), run again until
// its choices stop changing (at most maxChainPasses runs), so that running it once more on the
// same inputs changes nothing. The fault list holds the inputs' faults, then the lines of the
// steps that failed in the last run.
inline constexpr int maxChainPasses = 8;
void selectComponents(RollState& s, RollCatalogue& catalogue, bool supplier);
// The lock list for the control type; force selects the default entry even when the current
// one is listed. Adds its own fault line.
void selectLock(RollState& s, RollCatalogue& catalogue, bool force, QStringList& faults);
// The motor list for the current torque (run alone when the emergency release is ticked);
// when no motor fits the shaft, moves to the next listed shaft and runs the whole chain.
void selectMotor(RollState& s, RollCatalogue& catalogue, bool supplier);
// Shows, hides, enables and fills the control families by control type and motor. On a new item
// the handle takes the box's default when the box is not the one it last took it for, so a tick
// of the user's own stays while the box does.
void updateControlState(RollState& s);

enum class OpeningResult { Done, RequiredMissing, Failed };
// Turns the typed opening size into the curtain size by adding the box, the bottom slat and the
// guides as ticked, running the chain until guide, bottom slat and box stay the same (at most
// maxPasses passes). Failed adds OpeningFault to the fault list.
OpeningResult openingToCurtain(RollState& s, RollCatalogue& catalogue, bool supplier, int maxPasses = 10);

} // namespace roll
