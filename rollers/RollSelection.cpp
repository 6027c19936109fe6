#include "rollers/RollSelection.h"

#include <array>
#include <cmath>
#include <exception>

namespace roll {

namespace {

// A step whose input is no number: the step fails with its own line.
struct StepFailed : std::exception {};

int intOrFail(const QString& text) {
    const std::optional<int> value = toInt(text);
    if (!value)
        throw StepFailed();
    return *value;
}

// Runs one step of the chain: a failure (of the database or of an input) empties the step's list
// and adds the step's line, and the chain goes on.
template <typename Fill>
void runStep(Combo& target, const QString& faultLine, QStringList& faults, Fill&& fill) {
    try {
        fill();
    } catch (const std::exception&) {
        target = Combo{};
        addFault(faults, faultLine);
    }
}

// Shaft groups: the first rule whose capacity and span hold picks the shaft, else the last shaft.
struct ShaftRule {
    int shaft;
    int maxSpanMm; // W - 75 at most; 0: any width
};

struct ShaftGroup {
    std::array<QStringView, 6> profiles;
    std::array<ShaftRule, 2> rules; // a rule with shaft 0 is unused
    int otherwise;
};

const ShaftGroup ShaftGroups[] = {
    {{u"PA 37", u"PA 375", u"PA 39", u"PA 40", u"PA 41"}, {{{40, 3000}, {60, 0}}}, 70},
    {{u"PA 42", u"PA 45", u"PE 44", u"PD 45", u"PH 45", u"PE 45"}, {{{40, 3000}, {60, 3500}}}, 70},
    {{u"PA 52", u"PA 55", u"PH 55"}, {{{60, 3500}, {0, 0}}}, 70},
    {{u"PA 77", u"PE 63", u"AEG 56", u"PD 77", u"PH 77"}, {{{60, 3500}, {70, 0}}}, 102},
};

// Load capacity of a shaft in kg over the span L (m): perMetre + fixed / L.
struct ShaftCapacity {
    int shaft;
    double perMetre;
    double fixed;
};

const ShaftCapacity ShaftCapacities[] = {{40, 3, 33}, {60, 8, 102}, {70, 20, 200}};

double capacityKg(int shaft, double spanM) {
    for (const ShaftCapacity& c : ShaftCapacities) {
        if (c.shaft == shaft)
            return (c.perMetre * spanM + c.fixed) / spanM;
    }
    return 0;
}

const std::pair<int, int> LargerShaft[] = {{40, 60}, {60, 70}, {70, 102}, {102, 125}};

struct LockList {
    QStringView controlType;
    int manual; // 0 any, 1 gear, 2 other with slat width at most 45, 3 other wider
    std::array<QStringView, 3> entries;
    int defaultEntry;
};

const LockList LockLists[] = {
    {u"пружина", 0, {u"замок на ключ жовтий", u"без замка"}, 0},
    {u"ручний", 2, {u"без замка", u"автозамок", u"замок на ключ жовтий"}, 0},
    {u"ручний", 3, {u"без замка", u"замок на ключ жовтий"}, 0},
    {u"ручний", 1, {u"без замка", u"замок на ключ жовтий", u"вішалки-блокади"}, 0},
    {u"двигун", 0, {u"замок на ключ жовтий", u"вішалки-блокади", u"без замка"}, 1},
};

QStringList texts(std::initializer_list<QStringView> entries) {
    QStringList list;
    for (QStringView entry : entries) {
        if (!entry.isNull())
            list << entry.toString();
    }
    return list;
}

enum class MotorOutcome { Done, NextShaft };

// Chooses the motor for the torque; asks for the next shaft when none fits this one.
MotorOutcome motorStep(RollState& s, RollCatalogue& catalogue, QStringList& faults) {
    const QString remembered = s.motor.text;
    s.motor = Combo{};
    const Outcome<std::optional<double>> weight = curtainWeight(s, catalogue);
    if (weight.failed)
        addFault(faults, WeightFault);
    const Outcome<std::optional<double>> moment = torque(s, weight.value);
    if (moment.failed)
        throw StepFailed();
    s.weightText = shownValue(weight.value);
    s.momentText = shownValue(moment.value);
    if (!moment.value)
        return MotorOutcome::Done; // no weight yet: a torque of 0 would pick the weakest motor
    if (!torqueFactor(s.shaft.text, s.slat.text))
        addFault(faults, assumedTorqueFault(s.shaft.text, s.slat.text));
    const QStringList motors =
        catalogue.motors(motorSearchMoment(*moment.value), s.shaft.text, s.manualOverride);
    if (!motors.isEmpty()) {
        keepChoice(s.motor, motors, remembered);
        return MotorOutcome::Done;
    }
    const qsizetype at = s.shaft.items.indexOf(s.shaft.text);
    if (at + 1 < s.shaft.items.size()) {
        s.shaft.text = s.shaft.items[at + 1];
        s.lastShaft = s.shaft.text;
        return MotorOutcome::NextShaft;
    }
    return MotorOutcome::Done;
}

// What one run of the chain chooses; runs until this stays the same.
QStringList chainChoices(const RollState& s) {
    QStringList choices;
    for (const Combo* combo : {&s.slat, &s.slatColor, &s.shaft, &s.bottomSlat, &s.box, &s.boxColor, &s.guide,
                               &s.manualControl, &s.lock, &s.cardanTransmission, &s.corner, &s.guideType,
                               &s.motor, &s.controlUnit, &s.switches, &s.remoteControl}) {
        choices << QString::number(combo->items.size()) << combo->items << combo->text;
    }
    choices << s.lastShaft << s.cardanSide << s.lockSlat << s.handleBox;
    for (bool ticked : {s.guideWithSlide, s.handle, s.lockSlatTicked, s.manualOverride})
        choices << QString::number(int(ticked));
    return choices;
}

// Steps 1 to 13. The motor's move to the next shaft shows in the shaft's choice.
void selectionSteps(RollState& s, RollCatalogue& catalogue, bool supplier, QStringList& faults) {
    keepChoice(s.slat, catalogue.profiles(supplier), s.slat.text); // a failure ends the chain

    runStep(s.slatColor, SlatColorFault, faults,
            [&] { keepChoice(s.slatColor, catalogue.slatColors(s.slat.text), s.slatColor.text); });

    runStep(s.shaft, ShaftFault, faults, [&] {
        const int width = intOrFail(s.width);
        const Outcome<std::optional<double>> weight = curtainWeight(s, catalogue);
        if (weight.failed)
            addFault(faults, WeightFault);
        // Before the first complete set of inputs there is no weight yet: the lightest curtain.
        const std::optional<int> base = baseShaft(s.slat.text, width, weight.value.value_or(0));
        if (!base)
            throw StepFailed();
        int next = 0;
        for (const auto& [shaft, larger] : LargerShaft) {
            if (shaft == *base)
                next = larger;
        }
        keepChoice(s.shaft, {QString::number(*base), QString::number(next)}, s.lastShaft);
    });

    runStep(s.bottomSlat, BottomSlatFault, faults, [&] {
        s.bottomSlat = Combo{};
        const QString code = catalogue.bottomSlatKit(s.slat.text, s.boxColor.text);
        if (!code.isEmpty())
            s.bottomSlat = Combo{{code}, code};
    });

    runStep(s.box, BoxFault, faults, [&] {
        if (s.controlType != Spring && s.controlType != Manual && s.controlType != Motor)
            throw StepFailed(); // no boxes for an unknown control type
        QStringList boxes;
        for (const BoxCapacity& row :
             catalogue.boxCapacities(s.slat.text, s.shaft.text, s.controlType == Motor)) {
            const int boxMm = intOrFail(row.boxCode);
            const Outcome<int> needed = slatCount(s, catalogue, boxMm);
            if (needed.failed)
                throw StepFailed();
            if (row.slatQty >= needed.value)
                boxes << QString::number(boxMm);
        }
        keepChoice(s.box, boxes, s.lastBox);
    });

    runStep(s.boxColor, BoxColorFault, faults,
            [&] { keepChoice(s.boxColor, catalogue.boxColors(s.box.text), s.boxColor.text); });

    runStep(s.guide, GuideFault, faults, [&] {
        const bool corner = s.guideType.text == u"кутова";
        keepChoice(s.guide, catalogue.guides(s.slat.text, s.box.text, s.boxColor.text, corner), s.guide.text);
    });

    runStep(s.manualControl, ManualControlFault, faults, [&] {
        keepChoice(s.manualControl, {Cassette, CassetteMignon}, s.manualControl.text);
    });

    selectLock(s, catalogue, false, faults);

    runStep(s.cardanTransmission, CardanFault, faults,
            [&] { keepChoice(s.cardanTransmission, {CardanLoop90}, s.cardanTransmission.text); });
    runStep(s.corner, CardanFault, faults, [&] {
        keepChoice(s.corner, {orders::SlotYes, QStringLiteral("ні"), QStringLiteral("заглушки")},
                   s.corner.text);
    });
    runStep(s.guideType, GuideTypeFault, faults,
            [&] { keepChoice(s.guideType, {QStringLiteral("проста")}, s.guideType.text); });

    if (s.controlType == Motor)
        runStep(s.motor, MotorFault, faults, [&] { motorStep(s, catalogue, faults); });
}

void setRadioLists(RollState& s) {
    const QString unit = s.controlUnit.text;
    if (s.motor.text.contains(u"Radio"))
        keepChoice(s.controlUnit, {BuiltInRadio}, unit);
    else
        keepChoice(s.controlUnit, {NoRadio, QStringLiteral("RR07"), QStringLiteral("RR01D")}, unit);

    QStringList switches{QString()};
    if (s.controlUnit.text == NoRadio)
        switches << QStringLiteral("клавішний настінний") << QStringLiteral("клавішний внутрішньостінний")
                 << QStringLiteral("на ключ настінний") << QStringLiteral("на ключ внутрішньостіний");
    else if (s.controlUnit.text == u"RR01D")
        switches << QStringLiteral("клавішний настінний");
    const QString rememberedSwitch = s.switches.text;
    s.switches.items = switches;
    if (switches.contains(rememberedSwitch))
        s.switches.text = rememberedSwitch;
    else
        s.switches.text = switches.size() > 1 ? switches[1] : QString();

    ControlFamilies& f = s.families;
    if (s.controlUnit.text != NoRadio) {
        f.radioGroup = true;
        f.remoteEnabled = true;
        QStringList remotes;
        if (s.motor.text.startsWith(u"Nero"))
            remotes = texts({u"RADIO 8101-2", u"RADIO 8101-4", u"RADIO 8101-15"});
        else if (s.motor.text.startsWith(u"FT") || s.motor.text.startsWith(u"Mosel"))
            remotes = texts({u"GE02-1", u"GE02-4", u"RE01-1", u"RE01-5", u"RE01-15", u"RE14-5T", u"RE18-15"});
        keepChoice(s.remoteControl, remotes, s.remoteControl.text);
    } else {
        f.radioGroup = false;
        f.remoteEnabled = false;
    }
}

void setCardanDefaults(RollState& s, const QString& side) {
    if (s.cardanTransmission.text.isEmpty() || s.cardanSide.isEmpty()) {
        s.cardanTransmission.text =
            s.cardanTransmission.items.isEmpty() ? CardanLoop90 : s.cardanTransmission.items.first();
        s.cardanSide = side;
    }
}

} // namespace

QString assumedTorqueFault(const QString& shaft, const QString& profile) {
    return QStringLiteral("Для вала ") + shaft + QStringLiteral(" і профіля ") + profile +
           QStringLiteral(" немає коефіцієнта моменту сили: двигун підібрано з коефіцієнтом ") +
           numberText(assumedTorqueFactor(shaft));
}

std::optional<int> baseShaft(const QString& profile, int widthMm, double weightKg) {
    const double spanM = (widthMm - 60) / 1000.0;
    if (spanM <= 0)
        return std::nullopt;
    for (const ShaftGroup& group : ShaftGroups) {
        if (std::find(group.profiles.begin(), group.profiles.end(), QStringView(profile)) ==
            group.profiles.end())
            continue;
        for (const ShaftRule& rule : group.rules) {
            if (rule.shaft == 0)
                continue;
            const bool spanFits = rule.maxSpanMm == 0 || widthMm - 75 <= rule.maxSpanMm;
            if (weightKg <= capacityKg(rule.shaft, spanM) && spanFits)
                return rule.shaft;
        }
        return group.otherwise;
    }
    return std::nullopt;
}

double motorSearchMoment(double torqueNm) {
    return std::nearbyint(torqueNm * 1.3); // the default rounding mode: halves to even
}

void selectComponents(RollState& s, RollCatalogue& catalogue, bool supplier) {
    if (s.width.size() < 3 || s.height.size() < 3)
        return;
    QStringList stepFaults;
    try {
        // Earlier steps read the previous run's choices of later ones (the shaft needs the weight,
        // which needs the box and the guide; the motor may move the shaft on; the layout may
        // untick the sliding element, which changes the guide length): run again until nothing
        // changes.
        for (int pass = 0; pass < maxChainPasses; ++pass) {
            const QStringList before = chainChoices(s);
            stepFaults.clear();
            selectionSteps(s, catalogue, supplier, stepFaults);
            updateControlState(s);
            if (chainChoices(s) == before)
                break;
        }
        const Outcome<std::optional<double>> weight = curtainWeight(s, catalogue);
        if (weight.failed)
            addFault(stepFaults, WeightFault);
        const Outcome<QStringList> inputFaults = listFaults(s, catalogue, weight.value);
        const Outcome<std::optional<double>> moment = torque(s, weight.value);
        if (inputFaults.failed || moment.failed)
            throw StepFailed();
        s.weightText = shownValue(weight.value);
        s.momentText = shownValue(moment.value);
        s.faults = inputFaults.value;
        for (const QString& line : stepFaults)
            addFault(s.faults, line);
    } catch (const std::exception&) {
        for (const QString& line : stepFaults)
            addFault(s.faults, line);
        addFault(s.faults, ChainFault);
    }
}

void selectLock(RollState& s, RollCatalogue& catalogue, bool force, QStringList& faults) {
    runStep(s.lock, LockFault, faults, [&] {
        int manual = 0;
        if (s.controlType == Manual)
            manual = s.manualControl.text == Gear ? 1 : (slatWidth(s, catalogue) <= 45 ? 2 : 3);
        const QString remembered = s.lock.text;
        s.lock = Combo{};
        for (const LockList& list : LockLists) {
            if (list.controlType != s.controlType || list.manual != manual)
                continue;
            s.lock.items = texts({list.entries[0], list.entries[1], list.entries[2]});
            s.lock.text =
                !force && s.lock.items.contains(remembered) ? remembered : s.lock.items[list.defaultEntry];
        }
    });
}

void selectMotor(RollState& s, RollCatalogue& catalogue, bool supplier) {
    bool nextShaft = false;
    runStep(s.motor, MotorFault, s.faults,
            [&] { nextShaft = motorStep(s, catalogue, s.faults) == MotorOutcome::NextShaft; });
    if (nextShaft)
        selectComponents(s, catalogue, supplier);
}

void updateControlState(RollState& s) {
    ControlFamilies& f = s.families;
    const auto resetLockSlat = [&] {
        f.lockSlatEnabled = s.lockSlatTicked;
        if (!s.lockSlatTicked)
            s.lockSlat = QStringLiteral("1");
    };
    if (s.controlType == Spring) {
        f.springGroup = true;
        f.handleEnabled = true;
        f.motorGroup = f.cassetteGroup = f.radioGroup = false;
        f.manualControlEnabled = f.cardanEnabled = f.sideEnabled = f.manualOverrideEnabled = false;
        s.manualOverride = false;
        const bool lockOptions =
            s.lock.text.left(5) == u"замок" &&
            (s.slat.text == u"PA 39" || s.slat.text == u"PA 45" || s.slat.text == u"PA 55");
        f.lockOptionsGroup = lockOptions;
        f.lockSlatCheckEnabled = lockOptions;
        if (!lockOptions)
            s.lockSlatTicked = false;
        resetLockSlat();
        // A box that is no number is replaced by the chain's next run; it sets no default.
        if (const std::optional<int> box = toInt(s.box.text); s.newItem && box && s.box.text != s.handleBox) {
            s.handle = *box >= 250;
            s.handleBox = s.box.text;
        }
    } else if (s.controlType == Manual) {
        f.manualControlEnabled = f.sideEnabled = true;
        f.springGroup = f.motorGroup = f.radioGroup = f.lockOptionsGroup = false;
        f.manualOverrideEnabled = f.lockSlatEnabled = f.handleEnabled = f.lockSlatCheckEnabled = false;
        s.manualOverride = s.lockSlatTicked = false;
        const QString& manual = s.manualControl.text;
        if (manual == Cassette || manual == CassetteMignon) {
            f.cassetteGroup = true;
            f.cardanEnabled = false;
        } else if (manual == Gear) {
            f.cassetteGroup = false;
            f.cardanEnabled = true;
            setCardanDefaults(s, QStringLiteral("на задній стінці короба"));
        } else {
            f.cassetteGroup = f.cardanEnabled = false;
        }
    } else if (s.controlType == Motor) {
        f.motorGroup = true;
        f.sideEnabled = f.manualOverrideEnabled = f.controlUnitEnabled = true;
        f.springGroup = f.cassetteGroup = f.lockOptionsGroup = false;
        f.manualControlEnabled = f.cardanEnabled = f.lockSlatEnabled = f.lockSlatCheckEnabled = false;
        f.handleEnabled = false;
        s.lockSlatTicked = s.handle = false;
        setRadioLists(s);
        f.cardanEnabled = s.manualOverride;
        if (s.manualOverride)
            setCardanDefaults(s, QStringLiteral("на кришці короба"));
    }
    f.guideWithSlideEnabled = !s.slat.text.contains(u"77");
    if (!f.guideWithSlideEnabled)
        s.guideWithSlide = false;
    f.openingEnabled = !s.rollDimensions;
}

OpeningResult openingToCurtain(RollState& s, RollCatalogue& catalogue, bool supplier, int maxPasses) {
    if (s.openingDimensions.isEmpty())
        s.openingDimensions = s.width + QStringLiteral("x") + s.height;
    if (!requiredFilled(s))
        return OpeningResult::RequiredMissing;
    try {
        const int width0 = intOrFail(s.width);
        const int height0 = intOrFail(s.height);
        const QString profile = s.slat.text;
        for (int pass = 0; pass < maxPasses; ++pass) {
            const QString guide = s.guide.text, bottomSlat = s.bottomSlat.text, box = s.box.text;
            const int bsw = bottomSlatWidth(s, catalogue);
            const int gw = guideWidth(s, catalogue);
            const int boxMm = intOrFail(box); // the box list ran empty: no curtain fits
            if (s.addBox || s.addBottomSlat) {
                s.height = QString::number(height0 + (s.addBox ? boxMm : 0) + (s.addBottomSlat ? bsw : 0));
                if (s.quantity.isEmpty())
                    s.quantity = QStringLiteral("1");
                selectComponents(s, catalogue, supplier);
            }
            if (s.addGuides) {
                s.width = QString::number(width0 + 2 * gw);
                selectComponents(s, catalogue, supplier);
            }
            s.slat.text = profile;
            selectComponents(s, catalogue, supplier);
            if (s.guide.text == guide && s.bottomSlat.text == bottomSlat && s.box.text == box)
                return OpeningResult::Done;
        }
    } catch (const std::exception&) {
        // reported below like a pass limit
    }
    addFault(s.faults, OpeningFault);
    return OpeningResult::Failed;
}

} // namespace roll
