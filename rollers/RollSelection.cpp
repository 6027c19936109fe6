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

// Chooses the motor for the torque; moves to the next shaft when none fits this one.
void motorStep(RollState& s, RollCatalogue& catalogue, QStringList& faults) {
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
        return; // no weight yet: a torque of 0 would pick the weakest motor
    if (!torqueFactor(s.shaft.text, s.slat.text))
        addFault(faults, assumedTorqueFault(s.shaft.text, s.slat.text));
    const QStringList motors =
        catalogue.motors(motorSearchMoment(*moment.value), s.shaft.text, s.manualOverride);
    if (!motors.isEmpty()) {
        keepChoice(s.motor, motors, s.choices.motor);
        return;
    }
    // No motor for this shaft: the next listed one, for this run only (the next pass of the chain
    // selects it and searches again).
    const qsizetype at = s.shaft.items.indexOf(s.shaft.text);
    if (at + 1 < s.shaft.items.size()) {
        s.shaft.text = s.shaft.items[at + 1];
        s.fallbackShaft = s.shaft.text;
    }
}

// What one run of the chain chooses; runs until this stays the same.
QStringList chainChoices(const RollState& s) {
    QStringList choices;
    for (const Combo* combo : {&s.slat, &s.slatColor, &s.shaft, &s.bottomSlat, &s.box, &s.boxColor, &s.guide,
                               &s.manualControl, &s.lock, &s.cardanTransmission, &s.corner, &s.guideType,
                               &s.motor, &s.controlUnit, &s.switches, &s.remoteControl}) {
        choices << QString::number(combo->items.size()) << combo->items << combo->text;
    }
    choices << s.fallbackShaft << s.cardanSide << s.lockSlat << s.sideCT << s.cassetteColor << s.cassette
            << s.rcQuantity;
    for (bool ticked : {s.guideWithSlide, s.handle, s.lockSlatTicked, s.manualOverride, s.addBox, s.addGuides,
                        s.addBottomSlat})
        choices << QString::number(int(ticked));
    return choices;
}

// Steps 8 to 12: the lists that do not depend on the size.
void fixedListSteps(RollState& s, RollCatalogue& catalogue, QStringList& faults) {
    const RollChoices& chosen = s.choices;
    runStep(s.manualControl, ManualControlFault, faults, [&] {
        keepChoice(s.manualControl, {Cassette, CassetteMignon}, chosen.manualControl);
    });

    selectLock(s, catalogue, false, faults);

    runStep(s.cardanTransmission, CardanFault, faults,
            [&] { keepChoice(s.cardanTransmission, {CardanLoop90}, chosen.cardanTransmission); });
    runStep(s.corner, CardanFault, faults, [&] {
        keepChoice(s.corner, {orders::SlotYes, QStringLiteral("ні"), QStringLiteral("заглушки")},
                   chosen.corner);
    });
    runStep(s.guideType, GuideTypeFault, faults,
            [&] { keepChoice(s.guideType, {QStringLiteral("проста")}, chosen.guideType); });
}

// Steps 1 to 13. The motor's move to the next shaft shows in the shaft's choice.
void selectionSteps(RollState& s, RollCatalogue& catalogue, bool supplier, QStringList& faults) {
    const RollChoices& chosen = s.choices;
    keepChoice(s.slat, catalogue.profiles(supplier), chosen.slat); // a failure ends the chain

    runStep(s.slatColor, SlatColorFault, faults,
            [&] { keepChoice(s.slatColor, catalogue.slatColors(s.slat.text), chosen.slatColor); });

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
        keepChoice(s.shaft, {QString::number(*base), QString::number(next)},
                   s.fallbackShaft.isEmpty() ? chosen.shaft : s.fallbackShaft);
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
        keepChoice(s.box, boxes, chosen.box);
    });

    runStep(s.boxColor, BoxColorFault, faults,
            [&] { keepChoice(s.boxColor, catalogue.boxColors(s.box.text), chosen.boxColor); });

    runStep(s.guide, GuideFault, faults, [&] {
        const bool corner = s.guideType.text == u"кутова";
        keepChoice(s.guide, catalogue.guides(s.slat.text, s.box.text, s.boxColor.text, corner), chosen.guide);
    });

    fixedListSteps(s, catalogue, faults);

    if (s.controlType == Motor)
        runStep(s.motor, MotorFault, faults, [&] { motorStep(s, catalogue, faults); });
}

void setRadioLists(RollState& s) {
    const RollChoices& chosen = s.choices;
    if (s.motor.text.contains(u"Radio"))
        keepChoice(s.controlUnit, {BuiltInRadio}, chosen.controlUnit);
    else
        keepChoice(s.controlUnit, {NoRadio, QStringLiteral("RR07"), QStringLiteral("RR01D")},
                   chosen.controlUnit);

    QStringList switches{QString()};
    if (s.controlUnit.text == NoRadio)
        switches << QStringLiteral("клавішний настінний") << QStringLiteral("клавішний внутрішньостінний")
                 << QStringLiteral("на ключ настінний") << QStringLiteral("на ключ внутрішньостіний");
    else if (s.controlUnit.text == u"RR01D")
        switches << QStringLiteral("клавішний настінний");
    keepChoice(s.switches, switches, chosen.switches, 1); // the second entry, none of a list of one

    ControlFamilies& f = s.families;
    if (s.controlUnit.text != NoRadio) {
        f.radioGroup = true;
        f.remoteEnabled = true;
        QStringList remotes;
        if (s.motor.text.startsWith(u"Nero"))
            remotes = texts({u"RADIO 8101-2", u"RADIO 8101-4", u"RADIO 8101-15"});
        else if (s.motor.text.startsWith(u"FT") || s.motor.text.startsWith(u"Mosel"))
            remotes = texts({u"GE02-1", u"GE02-4", u"RE01-1", u"RE01-5", u"RE01-15", u"RE14-5T", u"RE18-15"});
        keepChoice(s.remoteControl, remotes, chosen.remoteControl);
    } else {
        f.radioGroup = false;
        f.remoteEnabled = false;
        s.remoteControl = Combo{};
    }
}

void setCardanDefaults(RollState& s, const QString& side) {
    s.cardanSide = s.choices.cardanSide;
    if (s.cardanTransmission.text.isEmpty() || s.cardanSide.isEmpty()) {
        s.cardanTransmission.text =
            s.cardanTransmission.items.isEmpty() ? CardanLoop90 : s.cardanTransmission.items.first();
        s.cardanSide = side;
    }
}

// What a run starts from: the window as it opens with the inputs and the choices of s, so that
// nothing an earlier run showed carries over.
RollState startingState(const RollState& s) {
    RollState start;
    start.width = s.width;
    start.height = s.height;
    start.quantity = s.quantity;
    start.controlType = s.controlType;
    start.rollDimensions = s.rollDimensions;
    start.openingDimensions = s.openingDimensions;
    start.choices = s.choices;
    start.newItem = s.newItem;
    return start;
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
    s = startingState(s);
    QStringList stepFaults;
    try {
        updateControlState(s);
        if (s.width.size() < 3 || s.height.size() < 3) {
            // No size yet: only the lists that need none, as the window starts.
            fixedListSteps(s, catalogue, stepFaults);
            updateControlState(s);
            s.faults = stepFaults;
            return;
        }
        // Earlier steps read the previous pass's choices of later ones (the shaft needs the weight,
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
        const QString& chosen = s.choices.lock;
        s.lock = Combo{};
        for (const LockList& list : LockLists) {
            if (list.controlType != s.controlType || list.manual != manual)
                continue;
            s.lock.items = texts({list.entries[0], list.entries[1], list.entries[2]});
            s.lock.text = !force && s.lock.items.contains(chosen) ? chosen : s.lock.items[list.defaultEntry];
        }
    });
}

void updateControlState(RollState& s) {
    ControlFamilies& f = s.families;
    const RollChoices& chosen = s.choices;
    if (s.controlType == Spring) {
        f.springGroup = true;
        f.handleEnabled = true;
        f.motorGroup = f.cassetteGroup = f.radioGroup = false;
        f.manualControlEnabled = f.cardanEnabled = f.sideEnabled = f.manualOverrideEnabled = false;
        const bool lockOptions =
            s.lock.text.left(5) == u"замок" &&
            (s.slat.text == u"PA 39" || s.slat.text == u"PA 45" || s.slat.text == u"PA 55");
        f.lockOptionsGroup = lockOptions;
        f.lockSlatCheckEnabled = lockOptions;
    } else if (s.controlType == Manual) {
        f.manualControlEnabled = f.sideEnabled = true;
        f.springGroup = f.motorGroup = f.radioGroup = f.lockOptionsGroup = false;
        f.manualOverrideEnabled = f.handleEnabled = f.lockSlatCheckEnabled = false;
        const QString& manual = s.manualControl.text;
        f.cassetteGroup = manual == Cassette || manual == CassetteMignon;
        f.cardanEnabled = manual == Gear;
    } else if (s.controlType == Motor) {
        f.motorGroup = true;
        f.sideEnabled = f.manualOverrideEnabled = f.controlUnitEnabled = true;
        f.springGroup = f.cassetteGroup = f.lockOptionsGroup = false;
        f.manualControlEnabled = f.lockSlatCheckEnabled = f.handleEnabled = false;
        setRadioLists(s);
        f.cardanEnabled = chosen.manualOverride.value_or(false);
    }
    f.guideWithSlideEnabled = !s.slat.text.contains(u"77");
    f.openingEnabled = !s.rollDimensions;
    f.warningShown = chosen.slat.isEmpty() || !chosen.controlTypeChosen;

    // What the controls show: the user's choice where the control counts, its start value where
    // the inputs disable or hide it.
    const std::optional<int> box = toInt(s.box.text);
    s.handle = f.handleEnabled && chosen.handle.value_or(s.newItem && box && *box >= 250);
    s.lockSlatTicked = f.lockSlatCheckEnabled && chosen.lockSlatTicked.value_or(false);
    f.lockSlatEnabled = s.lockSlatTicked;
    s.lockSlat = s.lockSlatTicked ? chosen.lockSlat : FirstLockSlat;
    s.manualOverride = f.manualOverrideEnabled && chosen.manualOverride.value_or(false);
    s.guideWithSlide = f.guideWithSlideEnabled && chosen.guideWithSlide.value_or(false);
    s.sideCT = f.sideEnabled ? chosen.sideCT : RightSide;
    s.cassetteColor = f.cassetteGroup ? chosen.cassetteColor : WhiteCassette;
    s.cassette = f.cassetteGroup ? chosen.cassette : LongCordGuide;
    s.rcQuantity = f.radioGroup ? chosen.rcQuantity : OneRemote;
    s.addBox = f.openingEnabled && chosen.addBox.value_or(false);
    s.addGuides = f.openingEnabled && chosen.addGuides.value_or(false);
    s.addBottomSlat = f.openingEnabled && chosen.addBottomSlat.value_or(false);
    if (!f.manualControlEnabled)
        s.manualControl.text = s.manualControl.items.value(0, Cassette);
    s.cardanSide.clear();
    if (f.cardanEnabled)
        setCardanDefaults(s, s.controlType == Motor ? QStringLiteral("на кришці короба")
                                                    : QStringLiteral("на задній стінці короба"));
}

OpeningResult openingToCurtain(RollState& s, RollCatalogue& catalogue, bool supplier, int maxPasses) {
    if (s.openingDimensions.isEmpty())
        s.openingDimensions = s.width + QStringLiteral("x") + s.height;
    if (!requiredFilled(s))
        return OpeningResult::RequiredMissing;
    try {
        const int width0 = intOrFail(s.width);
        const int height0 = intOrFail(s.height);
        for (int pass = 0; pass < maxPasses; ++pass) {
            const QString guide = s.guide.text, bottomSlat = s.bottomSlat.text, box = s.box.text;
            const int bsw = bottomSlatWidth(s, catalogue);
            const int gw = guideWidth(s, catalogue);
            const int boxMm = intOrFail(box); // the box list ran empty: no curtain fits
            if (s.addBox || s.addBottomSlat) {
                s.height = QString::number(height0 + (s.addBox ? boxMm : 0) + (s.addBottomSlat ? bsw : 0));
                if (s.quantity.isEmpty())
                    s.quantity = QStringLiteral("1");
            }
            if (s.addGuides)
                s.width = QString::number(width0 + 2 * gw);
            // The profile stays the user's: each run starts from the choices.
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
