/*
 * Writes the order lines of one garage door group by group: leaf, tracks, shaft and springs,
 * fasteners, labels. The groups share one DoorWork object, which the helper functions take as
 * well. Their order matters: quantities of leaf and shaft parts are kept in local variables to
 * count the fasteners, and the cable chosen by leaf weight decides the cable fittings and the
 * spring search. A size or weight beyond the limits tested here does not stop the build; the lines
 * concerned are left out and the rest follows.
 */
#include "garagedoors/GdBrevaskGarage.h"

#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdOptionKits.h"
#include "garagedoors/GdSprings.h"
#include "garagedoors/GdToolkit.h"

namespace gd {

namespace {

// Upper height limits in rising order. The last one is 3500 here and in the next two tables, which
// is the bound the build tests before it uses them.
constexpr Band TrackSets[] = {{2000, u"RSCHT05"}, {2100, u"RSCHT10"}, {2225, u"RSCHT20"},
                              {2350, u"RSCHT30"}, {2450, u"RSCHT40"}, {2600, u"RSCHT50"},
                              {2850, u"RSCHT60"}, {3250, u"RSCHT70"}, {3500, u"RSCHT80"}};
constexpr Band VerticalTracks[] = {{2000, u"RSCVB10Z"}, {2125, u"RSCVB20Z"}, {2250, u"RSCVB30Z"},
                                   {2375, u"RSCVB40Z"}, {2500, u"RSCVB50Z"}, {2750, u"RSCVB60Z"},
                                   {3000, u"RSCVB70Z"}, {3250, u"RSCVB80Z"}, {3500, u"RSCVB90Z"}};
// The codes are shared with WidthAngles, the limits are not: a width limit equals the number that
// ends its code, a height limit lies below it. Height 2030 picks 1085-2135, width 2030 picks
// 1085-2035.
constexpr Band HeightAngles[] = {{2020, u"1085-2035"}, {2120, u"1085-2135"}, {2245, u"1085-2260"},
                                 {2345, u"1085-2360"}, {2520, u"1085-2535"}, {3000, u"1085-3060"},
                                 {3500, u"1085-3660"}};
constexpr Band WidthAngles[] = {{2035, u"1085-2035"}, {2135, u"1085-2135"}, {2260, u"1085-2260"},
                                {2360, u"1085-2360"}, {2535, u"1085-2535"}, {3060, u"1085-3060"},
                                {3660, u"1085-3660"}, {4060, u"1085-4060"}, {4560, u"1085-4560"},
                                {5060, u"1085-5060"}, {5560, u"1085-5560"}, {6000, u"1085-6000"}};
// The cable allowance B of a low-lift door by its height.
constexpr Band LowLiftCableAllowance[] = {{2100, u"2000"}, {2225, u"2125"}, {2350, u"2225"}, {2450, u"2325"},
                                          {2600, u"2500"}, {2850, u"2750"}, {3100, u"3000"}};

} // namespace

// The build passes the form's Drum text and hands the result to searchGarageSprings, so the codes
// here have to be spelled as on the form.
double brevaskDrumDiameter(const QString& drum) {
    static const DrumDiameter Drums[] = {
        {"FF05NL8", 104.6}, {"FF05NL12", 105.4}, {"FFNL10", 78.32}, {"FFHL54", 138.4}, {"FFHL120", 150.4}};
    return pickDrumDiameter(drum, Drums);
}

void buildBrevaskGarageDoor(BuildContext& context) {
    const LiftType liftType(context.state.text(DoorSlot::HeadroomType));
    DoorWork work(context, liftType.low() ? 16 : 28);
    const LiftType& lift = work.lift;
    const GdFormState& s = work.s;
    const int w = work.width;
    const int h = work.height;
    const int hr = work.headroom;
    const int n = work.sectionCount;
    const double lm = work.lengthM();
    const bool low = lift.low();
    const bool lowered = lift.lowered();
    const bool motor = s.text(DoorSlot::ControlType) == Automatic;
    // A control type that is neither manual nor automatic gets no 2100S and no 2100-15, and counts
    // as not motor-driven where only motor is tested.
    const bool manual = s.text(DoorSlot::ControlType) == orders::DoorManual;
    const bool tandem = work.ticked(DoorSlot::TandemRollers);
    const bool antiRust = work.ticked(DoorSlot::AntiRust);
    const bool passdoor = work.ticked(DoorSlot::PassDoor);
    const PanelCounts& panels = work.panels;

    // Leaf panels.
    addPanelLines(work);
    addEndCaps(work, !tandem && w >= 5000, false);

    // Leaf profiles and leaf hardware.
    if (!panels.bottomPanelIsAlum) {
        const QString code = bottomProfileKit(s.text(DoorSlot::BottomProfile));
        // writeLine returns an optional, so only a line that was really written is handed on to
        // addBottom.
        if (const auto line = work.writeLine(code, profileKitColor(code), lm, 1, {1, 1, 1, 1}))
            work.addBottom(*line);
    }
    if (!panels.topPanelIsAlum) {
        const QString code = topProfileKit(s.text(DoorSlot::TopProfile));
        work.writeLine(code, profileKitColor(code), lm, 1, Leaf);
    }
    if (const auto seal = work.writeLine(s.text(DoorSlot::BottomSeal), Black, lm, 1, {1, 1, 1, 1}))
        work.addBottom(*seal);
    const int q417 = low ? 0 : quantityOf(work.writeLine(u"417", {}, 1.0, w < 5000 ? 2 : 4, Leaf));
    if (low) {
        work.writeLine(u"419SD", {}, 1.0, 2, Leaf);
        work.writeLine(u"419CB", {}, 1.0, 2, {1, 1, 0, 0});
    }
    const QString hingeCode = tandem ? (w < 4000 ? QStringLiteral("420FZN10R") : QStringLiteral("450FZB"))
                                     : QStringLiteral("420RZ10R");
    // Two per joint between sections, four from width 5000 on: five sections at width 5200 give 4
    // * 4 = 16. A single section has no joint and comes to 0.
    const int qHinge = quantityOf(work.writeLine(hingeCode, {}, 1.0, (n - 1) * (w < 5000 ? 2 : 4), Leaf));
    if (!tandem)
        work.writeLine(w < 5000 ? u"450SZ" : u"447DOUB", {}, 1.0, (n - 1) * 2, Leaf);
    // The intermediate hinges; the double carriers of a wide tandem door count as hinges too.
    const int hinges = calcHingeQuantity(s, n, work.panelLength) + (hingeCode == u"450FZB" ? qHinge : 0);
    const int qHZ = quantityOf(work.writeLine(u"420HZ10R", {}, 1.0, hinges, Leaf));
    const auto side = work.writeLine(low ? u"421N" : u"428TAI-S", {}, 1.0, 1, {1, 1, 1, 1});
    if (side)
        work.addBottom(*side);
    const int q421 = quantityOf(side);
    const QString rollerCode = antiRust ? (w < 5000 ? QStringLiteral("574SSH") : QStringLiteral("575SSH"))
                                        : (w < 5000 ? QStringLiteral("574RES") : QStringLiteral("575-100"));
    const auto topRollers =
        work.writeLine(lift.lowFamily() ? QStringLiteral("574S") : rollerCode, {}, 1.0, 2, Leaf);
    if (topRollers)
        work.addLeaf(*topRollers);
    if (low || tandem) {
        const QString code =
            tandem ? (w < 4000 ? QStringLiteral("595RSF") : QStringLiteral("596-11HD")) : rollerCode;
        work.writeLine(code, {}, 1.0, (n - 1) * 2, Leaf);
    } else if (topRollers && n > 1) {
        // The remaining rollers have the same code as the top ones, so that line is raised instead
        // of writing a second: five sections make it 2 + 8 = 10.
        work.addToLine(topRollers->number, (n - 1) * 2);
    }
    const QString bottomRollers = antiRust ? QStringLiteral("574SSH") : QStringLiteral("574RES");
    // Below width 5000 a door outside the low family already has a line with this code, and the 2
    // bottom rollers join it. From 5000 on the other rollers are 575 types, so the bottom ones get
    // their own line.
    if (const int found = findCalcLine(work.item(), bottomRollers); found != NoLine)
        work.addToLine(found, 2);
    else
        work.writeLine(bottomRollers, {}, 1.0, 2, Leaf);
    addStruts(work);
    work.writeLine(work.ticked(DoorSlot::Handle) ? u"641-B" : u"643BL", Black, 1.0, 1, {4, 1, 1, 1});

    // Locks, automation preparation and options.
    const bool lock = work.ticked(DoorSlot::Lock);
    if (lock) {
        work.writeLine(u"LCK KASTEL 5", Black, 1.0, 1, {4, 0, 1, 0});
        work.writeLine(u"HT56x9", {}, 1.0, 1, {4, 0, 1, 0});
    }
    int q200 = 0;
    // A motor-driven door gets this 200EKO only with neither manual override nor lock.
    // InternalBolt adds another independently, and q200 sums both for the screw count.
    if (!motor || (!work.ticked(DoorSlot::ManualOverride) && !lock))
        q200 += quantityOf(work.writeLine(u"200EKO", {}, 1.0, 1, {4, 1, 0, 0}));
    if (work.ticked(DoorSlot::InternalBolt))
        q200 += quantityOf(work.writeLine(u"200EKO", {}, 1.0, 1, {4, 0, 0, 0}));
    addGarageOptions(work);

    // Tracks and suspension.
    if (h <= 3500) {
        // Above height 3500 this whole block is skipped, 915VRA5490 and the width angle included,
        // while the track lines after it are still written.
        addTrackSet(work, TrackSets, Track);
        work.writeLine(pickBand(h, VerticalTracks), {}, 1.0, 1, Track);
        work.writeLine(pickBand(h, HeightAngles), Black, 1.0, 2, Track);
        work.writeLine(u"915VRA5490", {}, (w + (low ? 45 : 5)) / 1000.0, 1, Track);
        if (w <= 6000)
            work.writeLine(pickBand(w, WidthAngles), Black, 1.0, 1, Track);
    }
    if (low)
        work.writeLine(u"50SU6000", {}, (w + 180) / 1000.0, 1, Track);
    else
        work.writeLine(u"215C-B6500", {}, (w + 130) / 1000.0, 1, Track);
    work.writeLine(low ? u"340S" : u"2602", {}, 1.0, 2, Track);
    work.writeLine(u"3022HD", {}, 1.0, 4, Track);
    addGarageSuspension(work, Track, {2, 0, 0, 0});
    if (manual)
        work.writeLine(u"2100S", Black, 1.0, 1, Track);
    else if (motor)
        work.writeLine(u"2100-15", Black, 1.0, 2, Track);
    work.writeLine(u"870RS", {}, 1.0, 2, Track);

    // Shaft, drums, cables and springs.
    const SpringSplit split = springSplit(slotInt(s, DoorSlot::SpringsQuantity));
    const int springs = split.left + split.right;
    // A leaf above 300 gets no shaft line. 702GBL6000 needs both limits kept: a leaf of 120 at
    // width 4200 already takes 705GB-6000. Width 3000 gives a length of 3.2, or 3.4 with a winch
    // or lengthened shaft.
    if (work.leafWeight <= 300) {
        const bool longShaft = work.ticked(DoorSlot::Winch) || work.ticked(DoorSlot::LengthenShaft);
        work.writeLine(work.leafWeight <= 140 && w <= 4000 ? u"702GBL6000" : u"705GB-6000", {},
                       (w + (longShaft ? 400 : 200)) / 1000.0, 1, Shaft);
    }
    // The line is written inside the condition: below width 3500 the && stops before writeLine,
    // and coupling is true only if a line was written.
    const bool coupling = w >= 3500 && work.writeLine(u"708S90", {}, 1.0, 1, Shaft).has_value();
    work.writeLine(lowered ? u"312RC" : u"310K", {}, 1.0, 1, Shaft);
    const int q325 = lowered ? 0 : quantityOf(work.writeLine(u"325", {}, 1.0, 2, Shaft));
    work.writeLine(u"USA-B", {}, 1.0, 2, Shaft);
    work.writeLine(u"1065", {}, 1.0, 2, Shaft);
    work.writeLine(low ? u"340SL" : lowered ? u"563SCL" : u"563SL", {}, 1.0, 1, Shaft);
    work.writeLine(low ? u"340SR" : lowered ? u"563SCR" : u"563SR", {}, 1.0, 1, Shaft);
    work.writeLine(lowered ? u"656SCL" : u"656SL", {}, 1.0, split.left, Shaft);
    work.writeLine(lowered ? u"656SCR" : u"656SR", {}, 1.0, split.right, Shaft);
    const QString& drum = s.text(DoorSlot::Drum);
    work.writeLine(drum, {}, 1.0, 1, Shaft);
    // With a coupling the quantity is 1 for FF05NL8 and 3 for another drum; without one it is 2
    // for FF05NL8, and another drum gets no line.
    if (coupling || drum == u"FF05NL8")
        work.writeLine(u"711A-75", {}, 1.0, coupling ? (drum == u"FF05NL8" ? 1 : 3) : 2, Shaft);
    QString cable;
    // Above 321 no cable is written. cable then stays empty, and the fittings that depend on it
    // are left out. It keeps the base code even when the line carries -RVS, because thin and thick
    // compare with the plain codes.
    if (work.leafWeight <= 321) {
        const QString base =
            work.leafWeight <= 163 ? QStringLiteral("503-PP-250") : QStringLiteral("504-PP-250");
        const double length = garageCableLength(work, LowLiftCableAllowance);
        if (work.writeLine(antiRust ? base + QStringLiteral("-RVS") : base, {}, length, 2, Shaft))
            cable = base;
    }
    const bool thin = cable == u"503-PP-250";
    const bool thick = cable == u"504-PP-250";
    if (!low && thin)
        work.writeLine(u"521", {}, 1.0, 2, Shaft);
    else if ((!low && thick) || (low && !cable.isEmpty()))
        work.writeLine(u"519", {}, 1.0, 2, Shaft);
    if (!cable.isEmpty()) {
        work.writeLine(thin ? u"516" : u"515", {}, 1.0, 2, Shaft);
        work.writeLine(thin ? u"511" : u"510", {}, 1.0, 2, Shaft);
    }
    if (work.ticked(DoorSlot::AlumSection))
        addAlumSections(work);
    // The last argument follows the cable: 3 for 503-PP-250, 4 for 504-PP-250, 0 without one.
    const TorsionSprings found = searchGarageSprings(work, brevaskDrumDiameter(drum),
                                                     thin    ? 3
                                                     : thick ? 4
                                                             : 0);
    if (found.firstCode.isEmpty()) {
        // A door with no matching spring is still completed: it gets this warning in place of the
        // spring and cone lines.
        context.warnings << NoSpringWarning;
    } else {
        addTorsionSpringLines(work, found, split, Shaft);
        // The qunt is half the number of springs: 2 springs give 1, 3 give 1.5.
        work.writeLine(springConeCode(springDiameterCode(found.selected, found)), {}, springs / 2.0, 1,
                       Shaft);
    }
    if (low)
        addLowLiftShaftParts(work, Shaft);

    // Fasteners.
    work.writeLine(u"2066-10P", {}, 1.0, 8, Fastener);
    // With qHinge 8, qHZ 4, q421 1, q417 2 and q200 1 on a door without tandem rollers this is 48
    // + 16 + 16 + 8 + 4 + 12 = 104, plus the strut screws. A new part fixed with these screws
    // needs its own term.
    const int screws = (tandem ? 4 : 6) * qHinge + 4 * qHZ + 16 * q421 + 4 * q417 + 4 * q200 + 12 +
                       strutScrews(work, passdoor);
    work.writeLine(antiRust ? u"1055BV-RVS" : u"1052BV", {}, 1.0, screws, Fastener);
    // With antiRust one code covers both kinds. For qHinge 8 on a motor-driven door that is not
    // low, that is one line of 16 + 20 = 36; otherwise two lines, 16 and 20.
    const int shortScrews = 18 + (low ? 6 : 0) + (motor ? 2 : 0);
    if (antiRust) {
        work.writeLine(u"1062B-RVS", {}, 1.0, 2 * qHinge + shortScrews, Fastener);
    } else {
        work.writeLine(u"1062B", {}, 1.0, 2 * qHinge, Fastener);
        work.writeLine(u"1062BF12", {}, 1.0, shortScrews, Fastener);
    }
    work.writeLine(antiRust ? u"1062M-RVS" : u"1062M", {}, 1.0,
                   2 * qHinge + 18 + (low ? 10 : 0) + (motor ? 2 : 0), Fastener);
    work.writeLine(u"1006B12", {}, 1.0, 2 + (low ? 4 : 0), Fastener);
    const int lowShort = low && hr <= 400 ? 1 : 0;
    // Headroom above 400 adds 4 here and to 1068M below. With two 325, headroom 450 and a motor, a
    // door that is not low gets 4 + 24 + 2 = 30 here and 4 + 30 + 2 = 36 there.
    work.writeLine(u"1070BF", {}, 1.0,
                   2 * q325 + (hr > 400 ? 24 : 20) + (low ? 9 : 0) + lowShort + (motor ? 2 : 0), Fastener);
    work.writeLine(antiRust ? u"1068M-RVS" : u"1068M", {}, 1.0,
                   2 * q325 + (hr > 400 ? 30 : 26) + (low ? 11 : 0) + lowShort + (motor ? 2 : 0), Fastener);
    if (low)
        work.writeLine(u"1008B", {}, 1.0, 2, Fastener);

    // Labels, manuals and packing.
    addGarageLabels(work, QStringLiteral("BRV"), QStringLiteral("9030"));
    // No branch above returns early, so the labels and this closing step also follow when tracks,
    // shaft, cable or springs were left out.
    closeGarageDoor(work);
}

} // namespace gd
