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

// The whole chain from the inputs and the choices of s alone: every list, shown text, tick and
// result starts as the window opens (what s showed before is dropped), so the same inputs give
// the same item whatever was entered before. While width or height has fewer than 3 characters
// only the lists that need no size are filled. The chain runs again until its choices stop
// changing (at most maxChainPasses runs), so that running it once more on the same inputs changes
// nothing. The fault list holds the inputs' faults, then the lines of the steps that failed in
// the last run.
inline constexpr int maxChainPasses = 8;
void selectComponents(RollState& s, RollCatalogue& catalogue, bool supplier);
// The lock list for the control type with the chosen lock; force (or no choice) selects the
// default entry. Adds its own fault line.
void selectLock(RollState& s, RollCatalogue& catalogue, bool force, QStringList& faults);
// Shows, hides, enables and fills the control families by control type and motor, and shows
// each choice where its control counts (the start value elsewhere). On a new item without the
// user's tick the handle follows the box.
void updateControlState(RollState& s);

enum class OpeningResult { Done, RequiredMissing, Failed };
// Turns the typed opening size into the curtain size by adding the box, the bottom slat and the
// guides as ticked, running the chain until guide, bottom slat and box stay the same (at most
// maxPasses passes). Failed adds OpeningFault to the fault list.
OpeningResult openingToCurtain(RollState& s, RollCatalogue& catalogue, bool supplier, int maxPasses = 10);

} // namespace roll
