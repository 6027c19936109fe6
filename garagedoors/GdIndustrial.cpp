/*
 * Builds the parts list of an industrial door as calculation lines and sums the weights that later
 * choices rest on. buildIndustrialDoor runs the steps in a fixed order over one IndustrialRun,
 * which carries the leaf and bottom-panel weights, the places of lines to be changed later and the
 * counts of parts. The leaf and its hardware come first, as their weight picks the drum; tracks,
 * shaft and cables follow, then the springs, and the fasteners are counted from what went before.
 * The two brands differ by a table of flags. Results go back through the BuildContext.
 */
#include "garagedoors/GdIndustrial.h"

#include "garagedoors/GdDrums.h"
#include "garagedoors/GdIndustrialRun.h"
#include "garagedoors/GdOptionKits.h"
#include "garagedoors/GdSprings.h"
#include "garagedoors/GdToolkit.h"
#include "platform/win/Formats.h"
#include "shell/helpers.h"

#include <cmath>

namespace gd {

namespace {

// The accessors below return these rows by index, so their order is fixed. The flags are read
// where the brands part ways, such as the roller pair of wide doors in addRollerLines and the
// screw counts in addFastenerLines.
const IndustrialBrand Brands[] = {
    {.brand = u"Brevask",
     .firstHinge = u"415RZ",
     .plainWideRollerPair = false,
     .raisesShortHighRun = true,
     .verticalLintelSides = false,
     .smallPlateTakesFourBolts = true,
     .cableSleevesPerSpring = 2,
     .screwsPerHingeJoint = false},
    {.brand = u"Quelmo",
     .firstHinge = u"415CZ",
     .plainWideRollerPair = true,
     .raisesShortHighRun = false,
     .verticalLintelSides = true,
     .smallPlateTakesFourBolts = false,
     .cableSleevesPerSpring = 1,
     .screwsPerHingeJoint = true},
};

const QString NoDrumWarning =
    QStringLiteral("Неможливо підрібрати барабан! Спробуйте збільшити перемичку або зменшити HL!");

// Start: the working sizes, the spring split and the panel counts.
void start(IndustrialRun& run) {
    run.w = run.work.width;
    run.h = run.work.height;
    run.hr = run.work.headroom;
    run.edtHl = run.work.hl;
    run.hl = run.edtHl;
    run.pitch = slotInt(run.door, DoorSlot::Pitch, true);
    run.springs = slotInt(run.door, DoorSlot::SpringsQuantity);
    run.l = run.work.panelLength;
    const SpringSplit split = springSplit(run.springs);
    run.s1 = split.left;
    run.s2 = split.right;
}

// Section 6: the drum list for the leaf weight; the door goes on with the drum the list keeps.
// The list is a value here, so asking twice (as the window's list is refilled and then read
// again) would give the same drum.
void checkDrum(IndustrialRun& run) {
    const std::optional<DrumChoice> choice =
        fillDrums(run.catalogue, run.door, panelSetOf(run.door), run.work.leafWeight);
    if (!choice)
        return;
    // No fitting drum is a warning only: the build goes on with the drum the door already had. The
    // same holds, without the warning, when fillDrums finds the sizes not typed yet.
    if (!choice->offered()) {
        run.lines.addWarning(NoDrumWarning);
        return;
    }
    run.door.setText(DoorSlot::Drum, choice->selected);
}

// Section 16: clear what an earlier, longer list left, and weigh the door.
double closeList(IndustrialRun& run) {
    clearCalcLines(run.item, run.lines.lineIndex(), LastLinePlace);
    return doorWeight(run.item, run.lines.lineIndex(), run.work.panels, run.work.remainder);
}

void show(BuildContext& context, int slot, const QString& text) {
    context.shownSlots.emplace_back(slot, text);
}

} // namespace

const IndustrialBrand& brevaskIndustrial() {
    return Brands[0];
}

const IndustrialBrand& quelmoIndustrial() {
    return Brands[1];
}

QString liftTypeNotBuiltWarning(const QString& liftType) {
    return QStringLiteral("Для типу підйому \"%1\" промислові ворота не розраховуються!").arg(liftType);
}

// lift is taken from work, so work has to be declared before it in the class: members are
// initialised in the order of their declaration.
IndustrialRun::IndustrialRun(BuildContext& c, const IndustrialBrand& b)
    : context(c), brand(b), work(c, 42), catalogue(c.catalogue), lines(c.lines), item(c.item), door(c.state),
      lift(work.lift) {}

bool IndustrialRun::motor() const {
    return text(DoorSlot::ControlType) == Automatic;
}

int IndustrialRun::number(int slot) const {
    return slotInt(door, slot);
}

// Returns the place of the written line, which shareOf, addTo and refillLine take later, or 0 when
// there is none to use. Everything goes through writeLine except a quantity of 0 or less with
// evenWhenZero, which is written out below.
int IndustrialRun::write(const QString& kitCode, const QString& color, double lengthM, int quantity,
                         LineFlags flags, bool evenWhenZero) {
    if (quantity > 0 || !evenWhenZero) {
        const std::optional<orders::TOrderCalcLine> line =
            work.writeLine(kitCode, color, lengthM, quantity, flags);
        return line ? line->number : 0;
    }
    // A line the rules write even with no pieces.
    if (kitCode.isEmpty() || lines.isFull())
        return 0;
    orders::TOrderCalcLine& line = lines.line();
    line.qunt = lengthM;
    line.quantity = quantity;
    lines.addCalcLine(kitCode, color, lengthM);
    line.group = flags.group;
    line.calc = flags.calc;
    line.calcPW = flags.calcPW;
    line.calcBPW = flags.calcBPW;
    const int place = lines.lineIndex();
    lines.next();
    return lines.isFull() ? 0 : place;
}

// Pieces times length times unit weight: 2 pieces of 1.5 m at 2 kg per metre weigh 6 kg. Place 0
// weighs nothing, so the result of a write that gave no line can be passed straight in.
double IndustrialRun::shareOf(int place) const {
    if (place <= 0)
        return 0;
    const orders::TOrderCalcLine& line = item.line(place);
    return line.quantity * line.qunt * line.weight;
}

// Gives only the weight of the added pieces, since the caller has already counted the line as it
// was. The line is changed in a copy and reaches the list through setLine.
double IndustrialRun::addTo(int place, int pieces) {
    if (place <= 0)
        return 0;
    orders::TOrderCalcLine line = item.line(place);
    line.quantity += pieces;
    item.setLine(place, line);
    return pieces * line.qunt * line.weight;
}

// --- Sections 1 to 4: the leaf ---------------------------------------------------------------

namespace {

// The kit of a top or bottom profile designation; empty for one the leaf does not list.
QString profileKit(const QString& profile, bool bottom) {
    static const std::pair<const char16_t*, const char*> Kits[] = {{u"1038", "1038-6090"},
                                                                   {u"1038H", "1038H6090"},
                                                                   {u"1030L", "1030L-S6090"},
                                                                   {u"1031RES", "1031RES-6090"},
                                                                   {u"1038BL", "1038BL-6100"}};
    for (const auto& [name, kit] : Kits) {
        if (profile == QStringView(name) && (bottom || profile != u"1031RES"))
            return QString::fromLatin1(kit);
    }
    return QString();
}

void addProfileLines(IndustrialRun& run) {
    const double lengthM = run.l / 1000.0;
    const auto colorOf = [](const QString& kit) { return kit.contains(u"BL") ? Black : QString(); };
    // The bottom profile goes with panel 1 and the top profile with the last panel, as the
    // leaf's sections are counted in this door.
    if (!run.work.panels.topPanelIsAlum) {
        const QString kit = profileKit(run.text(DoorSlot::BottomProfile), true);
        if (const int place = run.write(kit, colorOf(kit), lengthM, 1, {1, 1, 1, 1})) {
            run.work.leafWeight += run.shareOf(place);
            run.work.bottomPanelWeight += lengthM * run.weightOf(place);
        }
    }
    if (!run.work.panels.bottomPanelIsAlum) {
        const QString kit = profileKit(run.text(DoorSlot::TopProfile), false);
        // The top profile counts in the leaf weight only, whereas the bottom profile and the seal
        // also go into bottomPanelWeight, which addSpringLines passes to the spring search.
        if (const int place = run.write(kit, colorOf(kit), lengthM, 1, {1, 1, 1, 0}))
            run.work.leafWeight += run.shareOf(place);
    }
    if (const int place = run.write(run.text(DoorSlot::BottomSeal), Black, lengthM, 1, {1, 1, 1, 1})) {
        run.work.leafWeight += run.shareOf(place);
        run.work.bottomPanelWeight += lengthM * run.weightOf(place);
    }
}

void addHingeLines(IndustrialRun& run) {
    const bool narrow = run.w < 5000;
    const LineFlags hinge{1, 1, 1, 0};
    const auto add = [&](const QString& kit, int quantity, bool evenWhenZero = false) {
        if (const int place = run.write(kit, QString(), 1, quantity, hinge, evenWhenZero))
            run.work.leafWeight += run.shareOf(place);
    };
    run.q415 = narrow ? 2 : 4;
    add(QString::fromUtf16(run.brand.firstHinge), run.q415);
    // With 5 sections a door 4000 wide gets 2 of the first hinge, 8 of 420RZ10R and 10 of 450SZ;
    // at 6000 wide it is 4, 16 and 10 of 447DOUB, half of the 20. The floor of 0 guards a door
    // without sections. The counts are kept for the bolts in addFastenerLines.
    run.q420 = std::max(narrow ? 2 * run.work.sectionCount - 2 : 4 * (run.work.sectionCount - 1), 0);
    add(code("420RZ10R"), run.q420);
    add(narrow ? code("450SZ") : code("447DOUB"),
        narrow ? run.q420 + run.q415 : roundHalfEven((run.q420 + run.q415) / 2.0));
    run.qHZ = calcHingeQuantity(run.door, run.work.sectionCount, run.l);
    add(code("420HZ10R"), run.qHZ, true);
}

// The bottom bracket by the door's area and the leaf weight so far.
QString firstBracket(const IndustrialRun& run) {
    if (run.work.area < 12 && run.work.leafWeight < 400)
        return code("428TAI-S");
    if (run.work.area >= 12 && run.work.leafWeight < 350)
        return code("444");
    return code("440-600");
}

void addRollerLines(IndustrialRun& run) {
    const bool narrow = run.w < 5000;
    const bool antiRust = run.ticked(DoorSlot::AntiRust);
    const QString roller =
        antiRust ? (narrow ? code("574SSH") : code("575SSH")) : (narrow ? code("574RES") : code("575-100"));
    const LineFlags carrier{1, 1, 1, 0};
    const int pairs = 2 * run.work.sectionCount - 2;
    // Rollers are two per section: 5 sections give 2 + 8 = 10 on one line. With low headroom 686TL
    // and 686TR take the place of the first two, which leaves 8 on lineB.
    if (!run.lift.lowHeadroom()) {
        run.lineA = run.write(roller, QString(), 1, 2, carrier);
        run.work.leafWeight += run.shareOf(run.lineA);
        run.work.leafWeight += run.addTo(run.lineA, pairs);
    } else {
        for (const char* kit : {"686TL", "686TR"}) {
            if (const int place = run.write(code(kit), QString(), 1, 1, carrier))
                run.work.leafWeight += run.shareOf(place);
        }
        run.lineB = run.write(roller, QString(), 1, pairs, carrier);
        run.work.leafWeight += run.shareOf(run.lineB);
    }

    run.bracket = firstBracket(run);
    run.lineK = run.write(run.bracket, QString(), 1, 1, {1, 1, 1, 1});
    run.qK = run.lineK ? 1 : 0;
    run.bracketShare = run.shareOf(run.lineK);
    run.work.leafWeight += run.bracketShare;
    run.work.bottomPanelWeight += run.weightOf(run.lineK);

    const QString bottomPair = antiRust && !run.brand.plainWideRollerPair ? code("574SSH") : code("574RES");
    // Narrow doors get two more rollers on the line already written, 12 in all for 5 sections with
    // normal headroom, and that line is marked for the bottom panel; wide doors get a separate
    // line of a 574 type. Only these two pieces count in bottomPanelWeight.
    if (narrow) {
        const int line = run.lift.lowHeadroom() ? run.lineB : run.lineA;
        if (line > 0) {
            run.work.leafWeight += run.addTo(line, 2);
            run.work.bottomPanelWeight += 2 * run.weightOf(line);
            orders::TOrderCalcLine marked = run.item.line(line);
            marked.calcBPW = 1;
            run.item.setLine(line, marked);
        }
    } else if (const int place = run.write(bottomPair, QString(), 1, 2, {1, 1, 1, 1})) {
        run.work.leafWeight += run.shareOf(place);
        run.work.bottomPanelWeight += 2 * run.weightOf(place);
    }
    addStruts(run.work);
}

} // namespace

void addLeafLines(IndustrialRun& run) {
    addPanelLines(run.work);
    addEndCaps(run.work, run.w >= 5000, true);
    addProfileLines(run);
    addHingeLines(run);
    addRollerLines(run);
}

// --- Section 5: handle, locks, options and chain hoist ---------------------------------------

namespace {

// The bracket chosen again with the options' weight.
QString secondBracket(const IndustrialRun& run) {
    // AntiJack decides before any size or weight. For areas under 12 the cable-break device lowers
    // the limit from 400 to 350 kg and changes the kit: 380 kg takes 428TAI-S without it and
    // 440-600 with it.
    const bool cableBreak = run.ticked(DoorSlot::CableBreakDevice);
    if (run.ticked(DoorSlot::AntiJack))
        return code("440S");
    if (run.work.area < 12 && run.work.leafWeight < 400 && !cableBreak)
        return code("428TAI-S");
    if (run.work.area < 12 && run.work.leafWeight < 350 && cableBreak)
        return code("444");
    if (run.work.area >= 12 && run.work.leafWeight < 350)
        return code("444");
    return code("440-600");
}

void rechooseBracket(IndustrialRun& run) {
    const QString again = secondBracket(run);
    if (again == run.bracket || run.lineK == 0)
        return;
    // The line is refilled in place, so the list keeps its order, and only the difference in
    // weight goes into the totals: from 3 kg to 5 kg both grow by 2.
    run.lines.refillLine(run.lineK, again, QString(), 1.0, 1);
    const double share = run.shareOf(run.lineK);
    run.work.leafWeight += share - run.bracketShare;
    run.work.bottomPanelWeight += share - run.bracketShare;
    run.bracket = again;
    run.bracketShare = share;
    run.qK = 1;
}

// The chain of the hoist in metres; 0 for a door low enough to need none.
int chainLengthM(const IndustrialRun& run) {
    // With the shaft on top the headroom adds to the loop: height 4000 and headroom 2000 give
    // 12000, and the 2 m beyond the first 10 are written. Lifts other than these two count the
    // height alone, so 4000 gives 8000 and no chain.
    const QString& name = run.lift.name();
    if (name == u"високий з верхнім розміщенням валу" || name == u"вертикальний з верхнім розміщенням валу") {
        const int chain = 2 * (run.h + run.hr);
        return chain > 10000 ? CeilToInt(chain / 1000.0 - 10) : 0;
    }
    return 2 * run.h > 10000 ? CeilToInt(2 * run.h / 1000.0 - 10) : 0;
}

} // namespace

void addHardwareLines(IndustrialRun& run) {
    run.write(code("640T"), Black, 1, 1, {4, 1, 1, 1});
    if (run.ticked(DoorSlot::Lock)) {
        run.write(code("669S"), Black, 1, 1, {4, 0, 1, 0});
        run.write(code("C60-4505-1"), QString(), 1, 1, {4, 0, 1, 0});
    }
    // Counts the 200EKO lines, 0 to 2, for the bolts in addFastenerLines. write returns a place in
    // the list, hence the reduction to 1 or 0.
    run.q200 = 0;
    if (!(run.motor() && (run.ticked(DoorSlot::ManualOverride) || run.ticked(DoorSlot::Lock))))
        run.q200 += run.write(code("200EKO"), QString(), 1, 1, {4, 1, 1, 0}) ? 1 : 0;
    if (run.ticked(DoorSlot::InternalBolt))
        run.q200 += run.write(code("200EKO"), QString(), 1, 1, {4, 0, 1, 0}) ? 1 : 0;
    addPassdoorKit(run.work);
    addWindows(run.work);
    addVentilationGrills(run.work);
    if (run.ticked(DoorSlot::Switch))
        run.write(code("OSE-KIT-BS"), QString(), 1, 1, {4, 0, 1, 0});
    if (run.ticked(DoorSlot::AntiJack))
        run.write(code("440LOCK"), QString(), 1, 1, {4, 0, 0, 0});
    // Has to follow the option kits, whose weight it takes into account, and precede checkDrum,
    // which reads the corrected leaf weight.
    rechooseBracket(run);
    if (run.ticked(DoorSlot::Winch)) {
        run.write(code("725V"), QString(), 1, 1, {4, 0, 0, 0});
        if (const int metres = chainLengthM(run))
            run.write(code("723A25"), QString(), metres, 1, {4, 1, 0, 0});
    }
}

// --- Section 13: torsion springs ---------------------------------------------------------------

void addSpringLines(IndustrialRun& run) {
    if (run.ticked(DoorSlot::AlumSection))
        addAlumSections(run.work);
    SpringLoad load{0,
                    double(run.cableDiameter),
                    run.work.bottomPanelWeight,
                    run.work.leafWeight,
                    double(run.work.panels.bottomPanelHeight),
                    0};
    TorsionSprings found = searchTorsionSprings(run.catalogue, run.door, load, run.item);
    // A first search without result is repeated once with a reduction of 1 percent; if that finds
    // nothing either, the VL and VR lines are left out.
    if (found.firstCode.isEmpty()) {
        load.reductionPercent = 1;
        found = searchTorsionSprings(run.catalogue, run.door, load, run.item);
    }
    run.context.springs = found;

    const LineFlags spring{3, 1, 0, 0};
    const int lengthMm = springLength(found.selected, found);
    if (!found.firstCode.isEmpty()) {
        if (run.s1 != 0)
            run.write(springCode(run.catalogue, found.selected, code("VL"), found), QString(),
                      lengthMm / 1000.0, run.s1, spring);
        if (run.s2 != 0)
            run.write(springCode(run.catalogue, found.selected, code("VR"), found), QString(),
                      lengthMm / 1000.0, run.s2, spring);
    }
    const QString diameter = springDiameterCode(found.selected, found);
    const bool thick = run.shaft == u"699-6000Z";
    QString cone = springConeCode(diameter);
    if (thick && diameter == u"6")
        cone = code("FF600N125");
    // The cones go out as one piece with half the spring count as its length, so 3 springs give
    // 1.5; dividing by 2.0 keeps the half.
    run.write(cone, QString(), run.springs / 2.0, 1, spring);
    if (diameter == u"3" || diameter == u"6")
        run.write(thick ? code("1063PE40") : code("1063PE32"), QString(), lengthMm / 1000.0, run.springs,
                  spring);
}

// --- Section 14: fasteners ---------------------------------------------------------------------

void addFastenerLines(IndustrialRun& run) {
    const LineFlags fastener{5, 1, 0, 0};
    const bool antiRust = run.ticked(DoorSlot::AntiRust);
    const bool cProfile = run.ticked(DoorSlot::CProfile);
    const bool passDoor = run.ticked(DoorSlot::PassDoor);
    const auto add = [&](const char* plain, const char* rustFree, int quantity) {
        return run.write(antiRust && rustFree ? code(rustFree) : code(plain), QString(), 1, quantity,
                         fastener);
    };
    add("2066-05", nullptr, 2);
    add("2066-07", nullptr, 2);
    add("2066-10", nullptr, 2);

    // With 8 pieces of 420RZ10R, 4 of 420HZ10R, one bracket, 2 first hinges and one 200EKO this is
    // 48 + 16 + 16 + 8 + 4 + 12 = 104.
    int bolts = 6 * run.q420 + 4 * run.qHZ + 16 * run.qK + 4 * run.q415 + 4 * run.q200 + 12;
    if (run.w > 4500 || passDoor) {
        // -1 stands for a strut code of neither family, which adds nothing, not even the 52 for a
        // pass door. For a panel length of 5000, 68SC gives 2 * 10 + 4 = 24 per strut and 120SC 2
        // * 16 + 4 = 36, the divisions dropping the remainder.
        int perStrut = -1;
        if (run.work.struts.code.startsWith(u"68SC"))
            perStrut = 2 * (run.l / 500) + 4;
        else if (run.work.struts.code.startsWith(u"120SC"))
            perStrut = 2 * (run.l / 310) + 4;
        if (perStrut >= 0)
            bolts += perStrut * run.work.struts.count + (passDoor ? 52 : 0);
    }
    add("1052BV", "1055BV-RVS", bolts);

    const int hinges = run.q420 + run.q415;
    if (!run.brand.screwsPerHingeJoint) {
        const int lineF = add("1062B", "1062B-RVS", 2 * hinges);
        // With AntiRust the extra 8 join the 1062B-RVS line; otherwise they are a different part
        // and need their own line.
        if (antiRust)
            run.addTo(lineF, 8);
        else
            add("1062BF12", nullptr, 8);
        add("1062M", "1062M-RVS", 2 * hinges + 8 + (cProfile ? 4 : 0));
    } else {
        // A narrow door counts the first hinges only: 2 * 2 + 8 = 12, against 2 * 20 + 8 = 48 for
        // a wide one with 5 sections.
        const int screws = (run.w < 5000 ? 2 * run.q415 : 2 * hinges) + 8 + (cProfile ? 4 : 0);
        add("1062BF12", "1062B-RVS", screws);
        add("1062M", "1062M-RVS", screws);
    }

    const TrackGeometry& g = run.tracks;
    const bool heavyProfile = run.profile.startsWith(u"5C");
    // A 5C profile is counted by c: 3000 gives 5 * 2 = 10, any other profile a flat 2. The clinch
    // count below goes the other way round: it takes the run along c for the other profiles and
    // leaves it out for 5C.
    const int profileRuns = heavyProfile ? roundHalfEven(g.c / 565.0) * 2 : 2;
    const int tracksRun = roundHalfEven((g.vt1 + g.vt2) / 565.0);
    const int clinches = (heavyProfile ? tracksRun + run.hangerTotal + 3
                                       : tracksRun + roundHalfEven(g.c / 565.0) + run.hangerTotal + 3) *
                         2;
    const bool vertical = run.lift.vertical();
    int bf = vertical ? 8 : 3 * run.q1026 + (g.splitMark ? 20 : 16);
    bf += (cProfile ? 2 : 0) + profileRuns;
    add("1070BF", nullptr, bf);
    add("1070BF-CLINCH", nullptr, clinches);
    int nuts = vertical ? 2 * run.q325 + 16 : 4 * run.q1026 + 2 * run.q325 + (g.splitMark ? 28 : 24);
    nuts += (cProfile ? 2 : 0) + profileRuns;
    add("1068M", "1068M-RVS", nuts);
    add("1068M-CLINCH", nullptr, clinches);

    const int springScrews = 2 * (run.q661 + run.springs) + 4 * run.q674;
    // 355STRI moves the 2 pieces per q35 from 1058B to 1060, while 1058F counts them either way:
    // with springScrews 12 and q35 3 the lines are 12, 18 and 6, without it 18 and 18.
    const bool strips = run.sleeve == u"355STRI";
    add("1058B", "1058B-RVS", springScrews + (strips ? 0 : 2 * run.q35));
    add("1058F", "1058F-RVS", springScrews + (run.q35 > 0 ? 2 * run.q35 : 0));
    if (strips)
        add("1060", nullptr, 2 * run.q35);
}

// --- Section 15: labels, manuals and packing ---------------------------------------------------

void addLabelLines(IndustrialRun& run) {
    const LineFlags label{5, 1, 0, 0};
    for (const char* kit : {"LBL BRV 9030", "LBL BRV TECH", "LBL BRV ATNT", "LBL DOOR LBR"})
        run.write(code(kit), QString(), 1, 1, label);
    const LiftType& t = run.lift;
    if (t.standard() || t.high() || t.inclinedFamily() || t.lowered())
        run.write(code("BRV MNL IND NL"), QString(), 1, 1, label);
    if (t.low())
        run.write(code("BRV MNL IND LHR"), QString(), 1, 1, label);
    if (t.vertical())
        run.write(code("BRV MNL IND VL"), QString(), 1, 1, label);
    run.write(code("BRV MNL"), QString(), 1, 1, label);
    if (run.w > 4500)
        run.write(code("BRV MNL RFP"), QString(), 1, 1, label);
    run.write(code("BOX 372519"), QString(), 1, 2, label);
}

// --- The builder ------------------------------------------------------------------------------

void buildIndustrialDoor(BuildContext& context, const IndustrialBrand& brand) {
    IndustrialRun run(context, brand);
    // The check precedes the steps that write lines, so a door that cannot be built adds none; the
    // warning is recorded before the throw gives up the build.
    if (!hasTrackRules(run.lift)) {
        run.lines.addWarning(liftTypeNotBuiltWarning(run.lift.name()));
        throw IndustrialDoorError("industrial door: the lift type has no track rules");
    }
    // The order matters: checkDrum needs the leaf weight from the two steps before it,
    // addSpringLines the weights and the cable diameter, addFastenerLines the counts and track
    // figures of the earlier steps, and closeList the end of the finished list.
    start(run);
    addLeafLines(run);
    addHardwareLines(run);
    checkDrum(run);
    addTrackLines(run);
    addLintelLines(run);
    addShaftLines(run);
    addSpringBreakLines(run);
    addCableLines(run);
    addSpringLines(run);
    addFastenerLines(run);
    addLabelLines(run);
    const double doorWeight = closeList(run);

    context.leafWeightKg = run.work.leafWeight;
    context.bottomPanelWeightKg = run.work.bottomPanelWeight;
    context.doorWeightKg = doorWeight;
    show(context, DoorSlot::Drum, run.text(DoorSlot::Drum));
    show(context, DoorSlot::Uws, QString::number(run.tracks.u));
    show(context, DoorSlot::Vws, QString::number(run.tracks.v));
    show(context, DoorSlot::Bws, QString::number(run.tracks.b));
}

void buildBrevaskIndustrialDoor(BuildContext& context) {
    buildIndustrialDoor(context, brevaskIndustrial());
}

void buildQuelmoIndustrialDoor(BuildContext& context) {
    buildIndustrialDoor(context, quelmoIndustrial());
}

} // namespace gd
