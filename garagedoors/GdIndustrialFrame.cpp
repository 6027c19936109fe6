// The industrial door's frame: tracks and their suspension, the lintel, the shaft with its
// bearings, the spring-break devices and the cables.
#include "garagedoors/GdIndustrialRun.h"
#include "shell/helpers.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

namespace gd {

namespace {

// A class code: the stem followed by the class of the value; empty when no class holds it.
QString classCode(const char* stem, std::span<const int> classes, double value) {
    // An empty code makes run.write skip the line, so a part whose value is below 1 or above the
    // largest class drops out without an error.
    const std::optional<int> size = pickClass(value, classes);
    return size ? code(stem) + QString::number(*size) : QString();
}

// pickClass returns the first entry that is not below the value, so each of these class lists must
// stay in ascending order. A vertical track of 2600 mm passes 2583 and takes 3420.
constexpr int VerticalTrackClasses[] = {2583, 3420, 3985, 4550, 5115, 5680, 6245, 6810, 7375};
constexpr int HorizontalTrackClasses[] = {1160, 1725, 2290, 2855, 3420, 3985, 4550, 5115, 5680, 6245, 6810};
constexpr int HeavyProfileClasses[] = {3500, 3750, 4000, 4250, 4500, 4750, 5000, 5500, 6000, 6500, 7500};
constexpr int ProfileClasses[] = {1850, 2415, 2980, 3545, 4110, 4675, 5240, 5805, 6370, 6935, 7500};
constexpr int LintelProfileClasses[] = {1850, 2415, 2980, 3545, 4110, 4675,
                                        5240, 5805, 6370, 6935, 7500, 9150};

// Compared with the whole lift name, so it must match that name letter for letter. Both the lintel
// rules and the cable length depend on it.
const QString VerticalTopShaft = QStringLiteral("вертикальний з верхнім розміщенням валу");

// A track part: its own line, or 2 more on the first part's line when the class is the same.
void addSecondPart(IndustrialRun& run, const QString& kit, int firstLine) {
    if (kit.isEmpty())
        return;
    // firstLine is 0 when the first part was not written, and the second part then gets a line of
    // its own.
    if (firstLine > 0 && run.item.line(firstLine).code == kit)
        run.addTo(firstLine, 2);
    else
        run.write(kit, QString(), 1, 2, {2, 1, 0, 0});
}

// The count of "870VH". It falls by 2 when the hangers include the kind at index 2, since
// addTrackLines writes "870VRLH" for non-vertical doors on that same condition.
int longTrackSupports(const IndustrialRun& run, const HangerCounts& hangers) {
    const LiftType& t = run.lift;
    const bool withRail = hangers.counts[2] > 0;
    if (t.vertical())
        return run.h > 2405 ? 2 : 0;
    if (t.low() || t.lowered())
        return withRail ? 0 : 2;
    if (withRail)
        return run.tracks.isLong ? 2 : 0;
    return run.tracks.isLong ? 4 : 2;
}

} // namespace

// --- Sections 7 and 8: track geometry, tracks and suspension ---------------------------------

void addTrackLines(IndustrialRun& run) {
    // The geometry must be settled before any line is written: the track classes, the hangers and
    // the later sections all read run.tracks or run.hl. A lift type without track rules stops the
    // build here.
    TrackInput in{
        run.lift, run.h, run.edtHl, run.pitch, run.text(DoorSlot::Drum), run.brand.raisesShortHighRun};
    const std::optional<TrackGeometry> geometry = trackGeometry(in);
    if (!geometry)
        throw IndustrialDoorError("industrial door: the lift type has no track rules");
    run.tracks = *geometry;
    run.hl = geometry->hl;
    const TrackGeometry& g = run.tracks;
    const LineFlags track{2, 1, 0, 0};
    const LiftType& t = run.lift;

    const QString verticalKit = classCode("9VL-H", VerticalTrackClasses, g.vt1);
    const QString horizontalKit = classCode("2V-H", HorizontalTrackClasses, g.ht1);
    // The line places are kept so that the second vertical and horizontal parts can join these
    // lines when they fall in the same class.
    const int lineV = run.write(verticalKit, QString(), 1, 2, track);
    const int lineH = run.write(horizontalKit, QString(), 1, 2, track);
    run.write(classCode("2V-H", HorizontalTrackClasses, g.ht3), QString(), 1, 2, track);
    // Leaves over 400 kg use another profile family with its own class steps, so the same length
    // can round differently: 3600 mm gives 3750 in the heavy list and 4110 in the ordinary one.
    run.profile = run.work.leafWeight > 400 ? classCode("5C", HeavyProfileClasses, g.c)
                                            : classCode("215C-H", ProfileClasses, g.c);
    run.write(run.profile, QString(), 1, 2, track);
    addSecondPart(run, classCode("9VL-H", VerticalTrackClasses, g.vt2), lineV);
    addSecondPart(run, classCode("2V-H", HorizontalTrackClasses, g.ht2), lineH);

    // The counts are per side, hence the doubling. A kind with a count of 0 writes no line,
    // because run.write skips quantities of 0 or less.
    const HangerCounts hangers = hangerCounts(g);
    for (int i = 0; i < 5; ++i)
        run.write(code(HangerCodes[i]), QString(), 1, 2 * hangers.counts[i], track);
    run.hangerTotal = hangers.total();

    if (t.standard() || t.high() || t.low() || t.lowered())
        run.write(code("2G380A0"), QString(), 1, 2, track);
    if (t.inclinedFamily())
        run.write(code("2G380A") + QString::number(run.pitch), QString(), 1, 2, track);
    if (!t.vertical())
        run.write(code("870CH"), QString(), 1, 2, track);
    if (hangers.counts[2] > 0 && !t.vertical())
        run.write(code("870VRLH"), QString(), 1, 2, track);
    run.write(code("870VH"), QString(), 1, longTrackSupports(run, hangers), track);
    if (!t.vertical())
        run.write(code("870H11"), QString(), 1, 2, track);
}

// --- Section 9: lintel profiles ------------------------------------------------------------------

void addLintelLines(IndustrialRun& run) {
    const LineFlags lintel{2, 1, 0, 0};
    const LiftType& t = run.lift;
    // Low-headroom lifts get the seal whether or not the option is ticked. The flag also decides
    // which profile runs across the opening below.
    const bool withSeal = t.lowHeadroom() || run.ticked(DoorSlot::LintelWithSeal);
    // Lengths are worked out in mm and written in metres. A 3000 mm high door gets two pieces of
    // 3.1 m, or 3.05 m with low headroom.
    run.write(code("1088I"), Black, (run.h + (t.lowHeadroom() ? 50 : 100)) / 1000.0, 2, lintel);
    if (withSeal)
        run.write(code("915VS-E6490"), QString(), (run.w + 10) / 1000.0, 1, lintel);
    run.write(withSeal ? code("1088I") : code("1036-36"), Black, run.l / 1000.0, 1, lintel);
    // Low lifts and vertical lifts with the shaft on top get neither the wide "215C-H" profile nor
    // its pair of "2602".
    const bool besideShaft = !t.low() && t.name() != VerticalTopShaft;
    if (besideShaft)
        run.write(classCode("215C-H", LintelProfileClasses, run.w + 148), QString(), 1, 1, lintel);
    if (t.low()) {
        // The drive is remembered because addSpringBreakLines picks the sleeve from it and skips
        // the sleeves when it is empty.
        run.drive = code("60K403-6000");
        run.write(run.drive, QString(), (run.w + 288) / 1000.0, 1, lintel);
    }
    if (besideShaft)
        run.write(code("2602"), QString(), 1, 2, lintel);
    QString side = code("718C");
    if (t.standard() || t.low() || t.lowered())
        side = code("719C");
    else if (t.vertical() && run.brand.verticalLintelSides)
        side = code("718EPS");
    run.write(side, QString(), 1, 2, lintel);
    if (run.brand.verticalLintelSides && (t.vertical() || t.low()))
        run.write(code("2101S"), QString(), 1, 2, lintel);
    if (t.low())
        run.write(code("686C"), QString(), 1, 2, lintel);
}

// --- Section 10: shaft, bearings and couplings -------------------------------------------------

namespace {

// Weight decides first, and size matters only up to 250 kg. A light door 4500 mm wide and 4300 mm
// high is over the 4200 mm allowed at that width, so it takes "702-6000Z" and not "705GB-6000".
QString chooseShaft(const IndustrialRun& run) {
    if (run.work.leafWeight > 400)
        return code("699-6000Z");
    if (run.work.leafWeight > 250)
        return code("702-6000Z");
    if ((run.w <= 4000 && run.h <= 4500) || (run.w > 4000 && run.w <= 5000 && run.h <= 4200))
        return code("705GB-6000");
    return code("702-6000Z");
}

// The door width plus an allowance for the lift type, in metres. A 4000 mm standard door gives
// 4.36 m, or 4.40 m when lengthened.
double shaftLengthM(const IndustrialRun& run) {
    const QString& name = run.lift.name();
    int a = 360;
    if (name.startsWith(u"високий з нижн") || name.startsWith(u"похилий високий з нижн") ||
        name.startsWith(u"вертикальний з нижн"))
        a = 480;
    else if (run.lift.low())
        a = 400;
    double length = (run.w + a) / 1000.0;
    // With a motor, only its type decides about the extra 40 mm, and the tick box is not
    // consulted.
    const bool longer = run.motor() ? run.catalogue.motorType(run.text(DoorSlot::Motor)) == 2
                                    : run.ticked(DoorSlot::LengthenShaft);
    if (longer)
        length += 0.04;
    return length;
}

// The centre height that selects the plates, the middle bearing and the anchors. The smaller
// hoh150 is used for an ordinary lift only when the drum has one, it is below hoh and the leaf
// weighs under 150 kg.
int drumCentre(const IndustrialRun& run) {
    const DrumFigures& d = run.drum;
    if (run.lift.low())
        return d.hohLowHeadroom;
    if (run.lift.lowered())
        return d.hoh150;
    if (d.hoh150 != 0 && d.hoh150 < d.hoh && run.work.leafWeight < 150)
        return d.hoh150;
    return d.hoh;
}

// An empty result means that no plate is listed for this centre, and then no plate line is
// written. Needs run.drumCentre to be set. A centre of 86 on an ordinary lift has a plate only for
// leaves under 150 kg.
QString leftPlate(const IndustrialRun& run) {
    const int d = run.drumCentre;
    const bool light = run.work.leafWeight < 150;
    const LiftType& t = run.lift;
    if (t.low())
        return d == 86 ? code("568SL") : d == 127 ? code("568ML") : QString();
    if (t.lowered())
        return d == 86 ? code("3086S") : QString();
    if (t.bottomShaft())
        return d == 127 ? code("317-4N") : d == 152 ? code("318-4N") : d == 190 ? code("320-4") : QString();
    if (d == 86)
        return light ? code("3086S") : QString();
    return d == 111   ? code("3111FL")
           : d == 127 ? code("3127FL")
           : d == 152 ? code("3152FL")
           : d == 190 ? code("320-4")
                      : QString();
}

// Has no branch of its own for a shaft at the bottom: addShaftLines then uses the result only to
// see whether there is a right plate, and adds a piece to the left plate's line instead of writing
// this code.
QString rightPlate(const IndustrialRun& run) {
    const int d = run.drumCentre;
    if (run.lift.low())
        return d == 86 ? code("568SR") : d == 127 ? code("568MR") : QString();
    if (d == 86)
        return run.work.leafWeight < 150 ? code("3086S") : QString();
    return d == 111   ? code("3111FR")
           : d == 127 ? code("3127FR")
           : d == 152 ? code("3152FR")
           : d == 190 ? code("320-4")
                      : QString();
}

// The count of "1026N1B" by the length of the door's side.
int sideBolts(const IndustrialRun& run) {
    // Reads run.hl as the track geometry left it, so it has to run before scaledSideAngles, which
    // overwrites that field. A standard door 5000 mm high has a side of 5420 mm: 1920 mm over the
    // limit is two steps begun, so 8 bolts.
    const LiftType& t = run.lift;
    int side = run.h + 420;
    if (t.lowered())
        side = run.h + 750;
    else if (t.low())
        side = run.h + 520;
    else if (t.inclinedLow())
        side = run.h + 395;
    else if (t.high() || t.inclinedHigh())
        side = run.h - run.hl + 750;
    // 4 up to 3500 mm, 2 more for every further 1000 mm begun, 16 above 8500.
    return side <= 3500 ? 4 : std::min(4 + 2 * CeilToInt((side - 3500) / 1000.0), 16);
}

// Scales the bolt count by the headroom left above the high lift. It also resets run.hl, to 0 or
// to the entered value, and cableLength later subtracts that value for high lifts with the shaft
// at the bottom.
int scaledSideAngles(IndustrialRun& run) {
    const LiftType& t = run.lift;
    if (t.standard() || t.low() || t.inclined() || t.lowered())
        run.hl = 0;
    else if (t.high() || t.inclinedHigh())
        run.hl = run.edtHl;
    // Differences outside the listed ranges, such as 1001 to 1200, keep the full count. With 8
    // bolts and a difference of 400 the factor 0.33 gives 2.64, rounded up to 3.
    const int d = run.hr - run.hl;
    double factor = 1;
    if (d >= 200 && d <= 500)
        factor = 0.33;
    else if (d > 500 && d <= 800)
        factor = 0.5;
    else if (d > 800 && d <= 1000)
        factor = 0.66;
    else if (d > 1200 && d <= 1500)
        factor = 1.33;
    return factor == 1 ? run.q1026 : CeilToInt(run.q1026 * factor);
}

// Bounds are door widths in mm, inclusive and ascending. The taller door reaches the stronger
// drive sooner: at 4800 mm wide a door up to 4000 mm high takes "80K-2-6000", a higher one
// "100K-7000".
constexpr Band LowDoorDrives[] = {
    {3500, u"80K-6000"}, {5000, u"80K-2-6000"}, {6000, u"100K-7000"}, {8000, u"120K-2-9000"}};
constexpr Band TallDoorDrives[] = {
    {3000, u"80K-6000"}, {4500, u"80K-2-6000"}, {5500, u"100K-7000"}, {7000, u"120K-2-9000"}};

// Above 7000 mm high there is no drive, and with it neither a drive line nor sleeves.
QString bottomShaftDrive(const IndustrialRun& run) {
    if (run.h <= 4000)
        return pickBand(run.w, LowDoorDrives);
    if (run.h <= 7000)
        return pickBand(run.w, TallDoorDrives);
    return QString();
}

// Chooses the bearing between the side plates and leaves two counts behind: mB, the middle pieces
// that need a "325B", and qMid, the pieces that add to the sleeve count. Both are 0 when no
// bearing fits the centre.
void addMiddleBearing(IndustrialRun& run, const LineFlags& shaftFlags) {
    const int m = run.w >= 4501 && run.w <= 9000 ? 2 : 1;
    QString bearing;
    if (run.lift.low()) {
        bearing = code("USA8L");
    } else {
        // The plain bearing serves only the lighter shafts placed at the top. The heavy shaft or a
        // shaft at the bottom takes the "-4N" kind of the same centre.
        const bool flange =
            run.shaft != u"699-6000Z" && !run.lift.name().contains(u"з нижнім розміщенням валу");
        static const std::tuple<int, const char*, const char*> ByCentre[] = {{86, "3086C", "315-4N"},
                                                                             {111, "3111C", "316-4N"},
                                                                             {127, "3127C", "317-4N"},
                                                                             {152, "3152C", "318-4N"}};
        for (const auto& [centre, plain, heavy] : ByCentre) {
            if (run.drumCentre == centre)
                bearing = code(flange ? plain : heavy);
        }
        if (run.drumCentre == 190)
            bearing = code("320-4");
    }
    run.mB = bearing.endsWith(u"-4N") || bearing == u"320-4" || bearing == u"USA8L" ? m : 0;
    run.qMid = 0;
    if (bearing.isEmpty())
        return;
    // The same code as the left plate joins its line, and qMid then takes that line's whole
    // quantity, side plates included: two "317-4N" already written plus this one give 3.
    if (bearing == run.leftPlate && run.lineP > 0) {
        run.addTo(run.lineP, 1);
        run.qMid = run.item.line(run.lineP).quantity;
    } else if (run.write(bearing, QString(), 1, m, shaftFlags) && bearing != u"USA8L") {
        run.qMid = m;
    }
}

} // namespace

// Settles the shaft, coupling, drum centre, plates and drive in that order, since each choice
// reads earlier ones. The spring-break and cable sections use these results, so they must run
// afterwards.
void addShaftLines(IndustrialRun& run) {
    const LineFlags shaftFlags{3, 1, 0, 0};
    const LineFlags frame{2, 1, 0, 0};
    const LiftType& t = run.lift;
    // The lambda stores run.shaft as well as testing it, so the shaft is known before its line and
    // the coupling are written.
    const bool thick = [&] {
        run.shaft = chooseShaft(run);
        return run.shaft == u"699-6000Z";
    }();
    run.write(run.shaft, QString(), shaftLengthM(run), 1, shaftFlags);
    // A smaller door has a shaft without a coupling. run.coupling then stays empty, which
    // addSpringBreakLines reads as the lowest number of extra "700A-75" or "711A-75" pieces.
    if (run.w > 3499 || run.h > 4199) {
        run.coupling = run.shaft == u"705GB-6000"  ? code("708S90")
                       : run.shaft == u"702-6000Z" ? code("708S120")
                                                   : code("704ST");
        run.write(run.coupling, QString(), 1, 1, shaftFlags);
    }
    if (thick)
        run.write(code("705-125"), QString(), 1, 1, shaftFlags);

    // The drum figures must be loaded before drumCentre reads them, and the centre must be set
    // before either plate is chosen.
    run.drum = run.catalogue.drumFigures(run.text(DoorSlot::Drum));
    run.drumCentre = drumCentre(run);
    run.leftPlate = leftPlate(run);
    run.lineP = run.write(run.leftPlate, QString(), 1, 1, shaftFlags);
    const QString right = rightPlate(run);
    // A right plate with the left one's code raises the quantity of that line instead of making a
    // second one. "3086S" on the right adds nothing.
    if (!right.isEmpty()) {
        if (t.bottomShaft() || right == u"320-4")
            run.addTo(run.lineP, 1);
        else if (right != u"3086S")
            run.write(right, QString(), 1, 1, shaftFlags);
    }

    run.q1026 = 0;
    if (!t.vertical()) {
        // The line of a low lift holds 2 more bolts than q1026, so the side angles are scaled from
        // the count without them.
        const int bolts = sideBolts(run);
        if (run.write(code("1026N1B"), QString(), 1, bolts + (t.low() ? 2 : 0), frame))
            run.q1026 = bolts;
        run.write(code("30B20-3000-S"), QString(), 1, scaledSideAngles(run), frame, true);
    }
    if (run.ticked(DoorSlot::AngleBrackets)) {
        const QString& typed = run.text(DoorSlot::AngleBracketsQuantity);
        // An empty field counts as 0 and writes no line. It is tested first because run.number
        // stops the build on a text that is no number.
        const int angles = typed.isEmpty() ? 0 : run.number(DoorSlot::AngleBracketsQuantity);
        run.write(code("30B20-3000-S"), QString(), 1, angles, {2, 0, 0, 0});
    }
    const bool fourBolts = run.leftPlate == u"3111FL" || run.leftPlate == u"3127FL" ||
                           run.leftPlate == u"3152FL" ||
                           (run.brand.smallPlateTakesFourBolts && run.leftPlate == u"3086S");
    run.write(code("1027N7B"), QString(), 1, fourBolts ? 4 : 2, frame);
    if (t.low()) {
        run.write(code("568-100CL"), QString(), 1, 1, shaftFlags);
        run.write(code("568-100CR"), QString(), 1, 1, shaftFlags);
        run.write(code("686CB"), QString(), 1, 2, shaftFlags);
    }
    if (t.bottomShaft()) {
        const QString& drumName = run.text(DoorSlot::Drum);
        const bool small = drumName == u"FFVL11" || (drumName == u"FFHL120" && run.h <= 5500);
        run.write(small ? code("355CS") : code("355CNS"), QString(), 1, 2, shaftFlags);
        if (!small)
            run.write(code("355GRS"), QString(), 1, 2, shaftFlags);
        // Must come before the "80KCAP" test and the sleeves, which depend on the drive chosen
        // here.
        run.drive = bottomShaftDrive(run);
        run.write(run.drive, QString(), (run.w + 500) / 1000.0, 1, shaftFlags);
    }
    if (run.drive == u"80K-2-6000")
        run.write(code("80KCAP"), Black, 1, 2, shaftFlags);
    // Runs after the side plates, whose line it may extend, and before the bearings are counted,
    // because it sets mB.
    addMiddleBearing(run, shaftFlags);
    const bool smallPlate = run.leftPlate == u"3086S";
    // Each side plate other than "3086S" needs a bearing as well. A 6000 mm wide door with
    // "3152FL" and two "318-4N" in the middle gets 2 + 2 = 4.
    const int bearings = smallPlate ? run.mB : run.mB + 2;
    if (!smallPlate || run.mB != 0) {
        if (run.write(code("325B"), QString(), 1, bearings, shaftFlags))
            run.q325 = bearings;
    }
    if (thick || !smallPlate || run.mB != 0)
        run.write(thick ? code("USA-A") : code("USA-B"), QString(), 1, bearings, shaftFlags);
    run.write(thick ? code("1065-125") : code("1065"), QString(), 1, 2, shaftFlags);
}

// --- Section 11: spring-break protection and drum --------------------------------------------

void addSpringBreakLines(IndustrialRun& run) {
    const LineFlags flags{3, 1, 0, 0};
    const LiftType& t = run.lift;
    // Every divisor is checked: a drum without a high moment cannot carry the devices' figures.
    if (!(run.drum.highMoment > 0))
        throw BuildRefusal(
            QStringLiteral("Барабан \"%1\" не має високого моменту: промислові ворота не розраховуються!")
                .arg(run.text(DoorSlot::Drum)));
    // Both limits are the leaf weight that one spring's device can hold, and they fall as the
    // drum's moment grows. A moment of 50 gives r = 0.1 and limits of about 347 and 428, so two
    // springs hold about 693 or 856.
    const double r = run.drum.highMoment * 2 / 1000;
    const double perSpringA = 170 / (0.5 * r * 9.81), perSpringB = 210 / (0.5 * r * 9.81);
    const bool thick = run.shaft == u"699-6000Z";
    // The heavy shaft has a single device and skips the weight test. Otherwise the weaker device
    // is tried first, and an empty code means that even the stronger one cannot hold the leaf.
    const auto device = [&](const char* heavy, const char* a, const char* b) {
        if (thick)
            return code(heavy);
        if (run.springs * perSpringA >= run.work.leafWeight)
            return code(a);
        if (run.springs * perSpringB >= run.work.leafWeight)
            return code(b);
        return QString();
    };
    // Left and right pass the same tests, so checking the left device is enough for the warning.
    // The build goes on without device lines.
    run.leftDevice = device("675LH-125", "670LH", "675LH");
    if (run.leftDevice.isEmpty())
        run.lines.addWarning(
            QStringLiteral("Помилка при підборі захисту від обриву пружин! Змініть кількість пружин!"));
    if (run.s2 != 0)
        run.write(run.leftDevice, QString(), 1, run.s2, flags);
    if (run.s1 != 0)
        run.write(device("675RH-125", "670RH", "675RH"), QString(), 1, run.s1, flags);
    // One hook per spring on both sides together, though the test looks at the left device only.
    // "670LH" takes none.
    if ((run.leftDevice == u"675LH-125" || run.leftDevice == u"675LH") && run.s2 != 0) {
        if (run.write(code("674HOEK"), QString(), 1, run.springs, flags))
            run.q674 = run.springs;
    }
    QString anchor;
    // Up to two springs need no anchor unless the shaft is at the bottom or the lift is low. A
    // centre without an anchor code, such as 86, leaves q661 at 0.
    if (run.springs > 2 || t.bottomShaft() || t.low()) {
        const int d = run.drumCentre;
        if (d == 111 || d == 127 || d == 152)
            anchor = run.work.area < 12 ? code("661E") : code("661HD");
        else if (d == 190)
            anchor = code("662N");
        // Other lifts need anchors only for the springs beyond the first two, so four springs take
        // 2.
        const int pieces = t.bottomShaft() || t.low() ? run.springs : run.springs - 2;
        if (run.write(anchor, QString(), 1, pieces, flags))
            run.q661 = pieces;
    }
    if (!run.drive.isEmpty()) {
        static const std::pair<const char*, const char*> Sleeves[] = {{"80K-6000", "35U40"},
                                                                      {"80K-2-6000", "35U80"},
                                                                      {"100K-7000", "355STRI"},
                                                                      {"120K-2-9000", "35U120"},
                                                                      {"60K403-6000", "40U60"}};
        for (const auto& [drive, sleeve] : Sleeves) {
            if (run.drive == QLatin1String(drive))
                run.sleeve = code(sleeve);
        }
        // "662N" takes two sleeves per spring. A low lift 5000 mm wide with two springs and "661E"
        // has mB = 2 and qMid = 0, which gives 2 + 4 + 0 + 1 = 7.
        int pieces = (anchor == u"662N" ? 2 * run.springs : run.springs) + 4 + run.qMid;
        if (t.low())
            pieces += run.mB - 1;
        if (run.write(run.sleeve, QString(), 1, pieces, flags))
            run.q35 = pieces;
    }
    const QString& drumName = run.text(DoorSlot::Drum);
    // Only these four drums get the "-125" code on the heavy shaft. Other drums keep their name
    // there.
    const bool heavyDrum =
        drumName == u"FFNL32" || drumName == u"FFHL164" || drumName == u"FFVL18" || drumName == u"FFVL28";
    run.write(thick && heavyDrum ? drumName + QStringLiteral("-125") : drumName, QString(), 1, 1, flags);
    // The extra pieces depend on the coupling. With 2 pieces per spring, four springs and "708S90"
    // the line holds 2 * 4 + 3 = 11.
    const int extra = run.coupling.isEmpty() ? 2 : run.coupling == u"708S90" ? 3 : 4;
    run.write(run.shaft == u"705GB-6000" ? code("711A-75") : code("700A-75"), QString(), 1,
              run.brand.cableSleevesPerSpring * run.springs + extra, flags);
}

// --- Section 12: cables --------------------------------------------------------------------------

namespace {

// The cable length (mm) of the lift type; 0 when it is not computed.
int cableLength(IndustrialRun& run) {
    // Needs the drum figures and drum centre from addShaftLines. A standard door 3000 mm high with
    // 600 mm of added cable and a shaft height of 220 mm gives 3820 mm.
    const LiftType& t = run.lift;
    const QString& name = t.name();
    const int added = run.drum.addedCableMm;
    if (added == 0)
        return 0;
    // Wrapped in a lambda so that the catalogue is asked only by the lift types that use the shaft
    // height.
    const auto shaftHeight = [&] { return run.catalogue.shaftHeight(name, run.drumCentre); };
    if (t.low()) {
        const int sh = shaftHeight();
        // A low lift counts the door height twice. A shaft height of 0 means that no length can be
        // given, so no cable is written.
        return sh != 0 ? 2 * run.h + added + sh + 200 + 865 + 200 : 0;
    }
    if (t.standard() || t.inclined() || t.lowered() || name == u"високий з верхнім розміщенням валу" ||
        name == u"похилий високий з верхнім розміщенням валу") {
        const int sh = shaftHeight();
        return sh != 0 ? run.h + added + sh : 0;
    }
    if (name == u"високий з нижнім розміщенням валу" || name == u"похилий високий з нижнім розміщенням валу")
        return run.h + added + run.drumCentre + 650 - run.hl;
    if (name == VerticalTopShaft)
        return run.h + added + shaftHeight() + 300;
    if (name == u"вертикальний з нижнім розміщенням валу")
        return added + shaftHeight() + 650;
    return 0;
}

} // namespace

// Picks the cable by leaf weight, then the fittings that depend on the cable and on the bracket
// chosen in earlier sections.
void addCableLines(IndustrialRun& run) {
    const LineFlags flags{3, 1, 0, 0};
    static constexpr Band Cables[] = {
        {163, u"503-PP-250"}, {321, u"504-PP-250"}, {500, u"505-PP-250"}, {722, u"506-PP-250"}};
    run.cable = pickBand(run.work.leafWeight, Cables);
    // The four cables are 3 to 6 mm thick.
    const int index = run.cable.isEmpty() ? -1 : run.cable.left(3).toInt() - 503;
    run.cableDiameter = index + 3;
    const int lengthMm = cableLength(run);
    // Only the written code carries the "-RVS" ending. run.cable keeps the plain code.
    const QString kit = run.cable.isEmpty() || !run.ticked(DoorSlot::AntiRust)
                            ? run.cable
                            : run.cable + QStringLiteral("-RVS");
    const bool written = lengthMm != 0 && run.write(kit, QString(), lengthMm / 1000.0, 2, flags) > 0;

    const QString& bracket = run.bracket;
    const bool fixedBracket = bracket == u"428TAI-S" || bracket == u"444" || bracket == u"440-600";
    const QString plain = run.cable.left(10);
    // The "521" and "519" lines depend on the bracket and not on the cable line, so they are
    // written even when no cable length was computed.
    if (bracket == u"428TAI-S" && plain == u"503-PP-250")
        run.write(code("521"), QString(), 1, 2, flags);
    if ((bracket == u"428TAI-S" && !plain.isEmpty() && plain != u"503-PP-250") || bracket == u"444" ||
        bracket == u"440-600")
        run.write(code("519"), QString(), 1, 2, flags);
    // Also guards the table lookups below: without a cable the code is empty, nothing is written
    // and index -1 is never used.
    if (!written)
        return;
    // Both tables follow the order of Cables, from "503" to "506", and have to change together
    // with it.
    static const char* Clamps[] = {"516", "515", "514", "513"};
    static const char* Thimbles[] = {"511", "510", "509", "508"};
    // Bracket "440S" takes 8 clamps and no thimbles. A bracket outside the listed ones gives 0, so
    // no clamp line.
    run.write(code(Clamps[index]), QString(), 1, fixedBracket ? 2 : bracket == u"440S" ? 8 : 0, flags);
    if (fixedBracket)
        run.write(code(Thimbles[index]), QString(), 1, 2, flags);
}

} // namespace gd
