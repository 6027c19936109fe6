/*
 * Builds one door's bill of materials in a single pass over a DoorWork, branching between torsion
 * and tension springs along the way. The order of steps carries data: leaf and option lines come
 * first, because the shaft, cable and spring choices read the leaf weight, and the fasteners come
 * last, because their counts are computed from the quantities of lines written earlier. Band
 * tables turn a height or width into a catalogue code. Both refusals are raised before the
 * DoorWork exists, so a refused door leaves no lines behind.
 */
#include "garagedoors/GdQuelmoGarage.h"

#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdDrums.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdOptionKits.h"
#include "garagedoors/GdSprings.h"
#include "garagedoors/GdToolkit.h"

namespace gd {

namespace {

constexpr LineFlags LeafAndBottom{1, 1, 1, 1};
constexpr LineFlags TrackOption{2, 0, 0, 0};

// A band's number is its inclusive upper limit in mm, and the rows ascend. A height of 2100 takes
// RSCHT05 and 2101 takes RSCHT10; above 3500 there is no row.
constexpr Band TrackSets[] = {{2100, u"RSCHT05"}, {2200, u"RSCHT10"}, {2325, u"RSCHT20"},
                              {2450, u"RSCHT30"}, {2575, u"RSCHT40"}, {2700, u"RSCHT50"},
                              {2950, u"RSCHT60"}, {3250, u"RSCHT70"}, {3500, u"RSCHT80"}};
constexpr Band TorsionVerticalTracks[] = {{2000, u"RSCVB10Z"}, {2125, u"RSCVB20Z"}, {2250, u"RSCVB30Z"},
                                          {2375, u"RSCVB40Z"}, {2500, u"RSCVB50Z"}, {2750, u"RSCVB60Z"},
                                          {3000, u"RSCVB70Z"}, {3250, u"RSCVB80Z"}, {3500, u"RSCVB90Z"}};
constexpr Band TensionVerticalTracks[] = {
    {1900, u"RSCVL05Z"}, {2000, u"RSCVL10Z"}, {2125, u"RSCVL20Z"}, {2250, u"RSCVL30Z"}, {2375, u"RSCVL40Z"},
    {2500, u"RSCVL50Z"}, {2750, u"RSCVL60Z"}, {3000, u"RSCVL70Z"}, {3250, u"RSCVL80Z"}, {3500, u"RSCVL90Z"}};
// Up to 3045 the number ending the code is 15 above the band's limit: 2020 goes with 2035. The
// last row departs from this, so the limits can't be computed from the codes.
constexpr Band TorsionHeightAngles[] = {{2020, u"1085-2035"}, {2120, u"1085-2135"}, {2245, u"1085-2260"},
                                        {2345, u"1085-2360"}, {2520, u"1085-2535"}, {3045, u"1085-3060"},
                                        {3500, u"1085-3660"}};
// Here the number ending the code is 8 above the limit throughout, as in 2002 with 2010. The width
// table for the same 1088RC codes uses other limits, so the two can't be merged.
constexpr Band TensionHeightAngles[] = {
    {2002, u"1088RC-2010"}, {2127, u"1088RC-2135"}, {2252, u"1088RC-2260"}, {2377, u"1088RC-2385"},
    {2502, u"1088RC-2510"}, {2752, u"1088RC-2760"}, {3002, u"1088RC-3010"}, {3492, u"1088RC-3500"},
    {4492, u"1088RC-4500"}, {4992, u"1088RC-5000"}, {5992, u"1088RC-6000"}};
// The same 1085 codes as in the height table, but with limits equal to the number in the code,
// except for the last row, which stops at 6000 and not 6060.. A width of 2030 still takes
// 1085-2035, while a height of 2030 already takes 1085-2135.
constexpr Band LoweredWidthAngles[] = {{2035, u"1085-2035"}, {2135, u"1085-2135"}, {2260, u"1085-2260"},
                                       {2360, u"1085-2360"}, {2535, u"1085-2535"}, {3060, u"1085-3060"},
                                       {3660, u"1085-3660"}, {4060, u"1085-4060"}, {4560, u"1085-4560"},
                                       {5060, u"1085-5060"}, {5560, u"1085-5560"}, {6000, u"1085-6000"}};
// The limits lie 6 above the number in the code: a width of 2016 still takes 1088RC-2010.
constexpr Band TensionWidthAngles[] = {{2016, u"1088RC-2010"}, {2141, u"1088RC-2135"}, {2266, u"1088RC-2260"},
                                       {2391, u"1088RC-2385"}, {2516, u"1088RC-2510"}, {2766, u"1088RC-2760"},
                                       {3016, u"1088RC-3010"}, {3506, u"1088RC-3500"}, {4506, u"1088RC-4500"},
                                       {5006, u"1088RC-5000"}, {6006, u"1088RC-6000"}};
// The cable set of a tension door by its height; heights of 1750 mm and less have none.
constexpr int TensionMinHeight = 1750;
// This table also sets the upper end of the permitted heights: past 2500 no band matches, the
// picked code is empty and the door is refused. Adding a row therefore widens what can be built.
constexpr Band TensionCables[] = {{1900, u"K24-4800TS"}, {2000, u"K24-5000TS"}, {2125, u"K24-5250TS"},
                                  {2250, u"K24-5500TS"}, {2375, u"K24-5750TS"}, {2500, u"K24-6000TS"}};
// The cable allowance B of a low-lift door by its height.
constexpr Band LowLiftCableAllowance[] = {{2200, u"2000"}, {2325, u"2125"}, {2450, u"2225"}, {2550, u"2325"},
                                          {2700, u"2500"}, {2950, u"2750"}, {3200, u"3000"}};

// The door is refused, with its reason and then the costing fault, before any line is written.
[[noreturn]] void refuse(const QString& why) {
    throw BuildRefusal(why);
}

} // namespace

double quelmoDrumDiameter(const QString& drum) {
    static const DrumDiameter Drums[] = {{"FF05NL8", 104.6}, {"FF05NL12", 105.4}, {"FFNL10", 78.32}};
    return pickDrumDiameter(drum, Drums);
}

void buildQuelmoGarageDoor(BuildContext& context) {
    const GdFormState& s = context.state;
    const QString& springType = s.text(DoorSlot::SpringType);
    const bool torsion = springType == TorsionSpringsType;
    const bool tension = springType == TensionSpringsType;
    // Past this check exactly one of torsion and tension is true, so a plain else further down
    // means the tension door.
    if (!torsion && !tension)
        refuse(QStringLiteral("Для типу пружин \"%1\" ворота не розраховуються!").arg(springType));
    if (tension) {
        // The height is read straight from its slot because the DoorWork isn't there yet. 1750 is
        // refused, 1751 takes K24-4800TS, 2500 takes K24-6000TS and 2501 is refused again.
        const int h = slotInt(s, DoorSlot::Height);
        if (h <= TensionMinHeight || pickBand(h, TensionCables).isEmpty())
            refuse(QStringLiteral("Для пружин розтягу немає комплекту тросів на висоту воріт %1 мм!").arg(h));
    }

    // A separate lift value is needed here, since the figure passed to the DoorWork constructor
    // depends on it. Tension is tested first and gets 20 even when the lift is low.
    const LiftType liftType(s.text(DoorSlot::HeadroomType));
    DoorWork work(context, tension ? 20 : liftType.low() ? 16 : 28);
    const LiftType& lift = work.lift;
    const int w = work.width;
    const int h = work.height;
    const int hr = work.headroom;
    const int n = work.sectionCount;
    const double lm = work.lengthM();
    const bool low = lift.low();
    const bool lowered = lift.lowered();
    const bool motor = s.text(DoorSlot::ControlType) == Automatic;
    const bool manual = s.text(DoorSlot::ControlType) == orders::DoorManual;
    const bool passdoor = work.ticked(DoorSlot::PassDoor);
    const bool cProfile = work.ticked(DoorSlot::CProfile);
    const PanelCounts& panels = work.panels;
    // A line whose weight counts in the leaf with tension springs only.
    const auto leafWithTension = [&](const std::optional<orders::TOrderCalcLine>& line) {
        // The line is handed back unchanged, so a call can sit inside quantityOf or be tested for
        // addBottom. With torsion springs this wrapper adds nothing to the leaf weight.
        if (line && tension)
            work.addLeaf(*line);
        return line;
    };
    // The number of torsion springs and their split; a tension door has none.
    const int springs = torsion ? slotInt(s, DoorSlot::SpringsQuantity) : 0;
    const SpringSplit split = torsion ? springSplit(springs) : SpringSplit{};

    // Leaf panels.
    addPanelLines(work);
    addEndCaps(work, w >= 5000, tension);

    // Leaf profiles and leaf hardware.
    if (!panels.bottomPanelIsAlum) {
        // The profile is skipped when the bottom panel is aluminium. When written, it counts in
        // the bottom-section weight for both spring types, but through this call in the leaf
        // weight only with tension springs.
        const QString code = bottomProfileKit(s.text(DoorSlot::BottomProfile));
        if (const auto line =
                leafWithTension(work.writeLine(code, profileKitColor(code), lm, 1, LeafAndBottom)))
            work.addBottom(*line);
    }
    if (!panels.topPanelIsAlum) {
        const QString code = topProfileKit(s.text(DoorSlot::TopProfile));
        leafWithTension(work.writeLine(code, profileKitColor(code), lm, 1, Leaf));
    }
    if (const auto seal =
            leafWithTension(work.writeLine(s.text(DoorSlot::BottomSeal), Black, lm, 1, LeafAndBottom)))
        work.addBottom(*seal);
    // Stays 0 for a low-lift torsion door, which gets no 417 line; the screw count below then
    // drops that share.
    int q417 = 0;
    if (!low && !tension)
        q417 = quantityOf(work.writeLine(u"417", {}, 1.0, w < 5000 ? 2 : 4, Leaf));
    if (tension) {
        for (const char16_t* code : {u"TS417L", u"TS417R"}) {
            const auto line = work.writeLine(code, {}, 1.0, 1, Leaf);
            if (line)
                work.addLeaf(*line);
            // The left and right codes are separate lines, so their quantities are summed to give
            // the screw formula one figure for the pair.
            q417 += quantityOf(line);
        }
    }
    // Hinges go on the joints, one fewer than the sections. Four sections make 3 joints: 6 hinges
    // below 5000 mm of width, 12 from 5000 mm on.
    const int qHinge =
        quantityOf(leafWithTension(work.writeLine(u"420RZ10R", {}, 1.0, (n - 1) * (w < 5000 ? 2 : 4), Leaf)));
    leafWithTension(work.writeLine(w < 5000 ? u"450SZ" : u"447DOUB", {}, 1.0, (n - 1) * 2, Leaf));
    // A pass door adds two hinges for each section beyond the fourth: with 6 sections that is (6 -
    // 4) * 2 = 4 more.
    const int hinges = calcHingeQuantity(s, n, work.panelLength) + (passdoor && n > 4 ? (n - 4) * 2 : 0);
    const int qHZ = quantityOf(leafWithTension(work.writeLine(u"420HZ10R", {}, 1.0, hinges, Leaf)));
    const auto side =
        leafWithTension(work.writeLine(low || tension ? u"421N" : u"422S", {}, 1.0, 1, LeafAndBottom));
    if (side)
        work.addBottom(*side);
    const int q421 = quantityOf(side);
    // The rollers: the top pair, the middle ones and the bottom pair go into as few lines as the
    // codes allow; a wide door's bottom pair stands apart, outside the door set.
    const QString rollers = w < 5000 ? QStringLiteral("574RES") : QStringLiteral("575-100");
    // With four sections this is 6. A standard-lift torsion door then gets 2 + 6 + 2 = 10 rollers
    // in one line below 5000 mm, or 8 plus a separate bottom pair from there on. A low lift takes
    // its top pair as 574S and the other 8 together; a tension door gets just those 8.
    const int middleRollers = (n - 1) * 2;
    if (low || tension) {
        if (!tension)
            work.writeLine(u"574S", {}, 1.0, 2, Leaf);
        leafWithTension(work.writeLine(rollers, {}, 1.0, middleRollers + 2, Leaf));
    } else if (w < 5000) {
        work.writeLine(rollers, {}, 1.0, 2 + middleRollers + 2, Leaf);
    } else {
        work.writeLine(rollers, {}, 1.0, 2 + middleRollers, Leaf);
        work.writeLine(u"574RES", {}, 1.0, 2, {1, 0, 1, 1});
    }
    addStruts(work);
    leafWithTension(
        work.writeLine(work.ticked(DoorSlot::Handle) ? u"641-B" : u"639BL", Black, 1.0, 1, {4, 1, 1, 1}));

    // Locks, automation preparation and options.
    if (work.ticked(DoorSlot::Lock)) {
        leafWithTension(work.writeLine(u"LCK KASTEL 5T", Black, 1.0, 1, {4, 0, 1, 0}));
        leafWithTension(work.writeLine(u"HT56x9", {}, 1.0, 1, {4, 0, 1, 0}));
    }
    // Remains 0 without the internal bolt, so the screws for it vanish from the fastener count.
    int q200 = 0;
    if (work.ticked(DoorSlot::InternalBolt))
        q200 = quantityOf(work.writeLine(u"200EKO", {}, 1.0, 1, {4, 0, 1, 0}));
    addGarageOptions(work);

    // Tracks and suspension.
    if (h <= 3500) {
        // The track tables end at 3500, so the height guard keeps an empty code from being
        // written.
        addTrackSet(work, TrackSets, Track);
        const QString vertical =
            torsion ? pickBand(h, TorsionVerticalTracks) : pickBand(h, TensionVerticalTracks);
        work.writeLine(vertical, {}, 1.0, 1, Track);
    }
    if (torsion && h <= 3500)
        work.writeLine(pickBand(h, TorsionHeightAngles), Black, 1.0, 2, Track);
    else if (tension && h <= 5992)
        work.writeLine(pickBand(h, TensionHeightAngles), Black, 1.0, 2, Track);
    // The cut length is the door width in metres, with 5 mm added for the lowered torsion lift:
    // 3000 mm gives 3.005 there and 3.0 for tension. Other torsion doors have no such line.
    if (torsion && lowered)
        work.writeLine(u"915VRA5490", {}, (w + 5) / 1000.0, 1, Track);
    else if (tension)
        work.writeLine(u"915VS-E6490", {}, w / 1000.0, 1, Track);
    // The width limit is tested inside the lowered branch on purpose of the chain: a lowered door
    // over 6000 mm must not fall through to 1036-36, which belongs to the other torsion lifts.
    if (torsion && lowered) {
        if (w <= 6000)
            work.writeLine(pickBand(w, LoweredWidthAngles), Black, 1.0, 1, Track);
    } else if (torsion) {
        work.writeLine(u"1036-36", Black, lm, 1, Track);
    } else if (w <= 6006) {
        work.writeLine(pickBand(w, TensionWidthAngles), Black, 1.0, 1, Track);
    }
    if (cProfile) {
        // A 3000 mm door needs 3.18 m with the low lift and 3.13 m otherwise. The C-profile also
        // raises four of the fastener counts below.
        work.writeLine(u"215C-B6500", {}, (w + (low ? 180 : 130)) / 1000.0, 1, TrackOption);
        work.writeLine(u"2602", {}, 1.0, 2, TrackOption);
    }
    addGarageSuspension(work, Track, TrackOption);
    if (manual || motor)
        work.writeLine(u"2100-15", Black, 1.0, 2, Track);
    work.writeLine(u"870RS", {}, 1.0, 2, Track);

    // Shaft, drums, cables and springs.
    const QString& drum = s.text(DoorSlot::Drum);
    QString cable;
    if (torsion) {
        // The leaf weight is first used here, so lines that add to it have to be written above.
        // Over 300 kg no shaft line is written. The 702GBL6000 shaft needs both limits met: 140 kg
        // and 4000 mm. At 3000 mm the shaft is cut to 3.2 m, or 3.4 m with a winch or a lengthened
        // shaft.
        if (work.leafWeight <= 300) {
            const bool longShaft = work.ticked(DoorSlot::Winch) || work.ticked(DoorSlot::LengthenShaft);
            work.writeLine(work.leafWeight <= 140 && w <= 4000 ? u"702GBL6000" : u"705GB-6000", {},
                           (w + (longShaft ? 400 : 200)) / 1000.0, 1, Shaft);
        }
        // The two width tests meet at exactly 3500 mm: that door gets 706AN and still takes 312RC,
        // while 310K starts at 3501 mm unless the lift is lowered.
        if (w >= 3500)
            work.writeLine(u"706AN", {}, 1.0, 1, Shaft);
        work.writeLine(lowered || w <= 3500 ? u"312RC" : u"310K", {}, 1.0, 1, Shaft);
        work.writeLine(u"USA-B", {}, 1.0, 2, Shaft);
        work.writeLine(low ? u"340SL" : lowered ? u"563SCL" : u"563SL", {}, 1.0, 1, Shaft);
        work.writeLine(low ? u"340SR" : lowered ? u"563SCR" : u"563SR", {}, 1.0, 1, Shaft);
        work.writeLine(lowered ? u"656SCL" : u"656SL", {}, 1.0, split.left, Shaft);
        work.writeLine(lowered ? u"656SCR" : u"656SR", {}, 1.0, split.right, Shaft);
        work.writeLine(drum, {}, 1.0, 1, Shaft);
        if (drum != u"FF05NL8")
            work.writeLine(u"711A-75", {}, 1.0, 2, Shaft);
        // Up to 163 kg the cable is 503-PP-250, then up to 321 kg 504-PP-250, and above that there
        // is none.
        if (work.leafWeight <= 321) {
            const QString code =
                work.leafWeight <= 163 ? QStringLiteral("503-PP-250") : QStringLiteral("504-PP-250");
            // The code is remembered only when the line was written, so the cable fittings and the
            // spring search follow a cable that is really in the list.
            if (work.writeLine(code, {}, garageCableLength(work, LowLiftCableAllowance), 2, Shaft))
                cable = code;
        }
    } else {
        work.writeLine(u"TST1PL", {}, 1.0, 1, Shaft);
        work.writeLine(u"TST1PR", {}, 1.0, 1, Shaft);
        work.writeLine(pickBand(h, TensionCables), {}, 1.0, 1, Shaft);
    }
    // Both are false when no cable line was written, which is why the fittings are guarded by the
    // cable itself: the choice between the two codes would otherwise land on the thick ones.
    const bool thin = cable == u"503-PP-250";
    const bool thick = cable == u"504-PP-250";
    if (!cable.isEmpty()) {
        if (low)
            work.writeLine(u"519", {}, 1.0, 2, Shaft);
        work.writeLine(thin ? u"516" : u"515", {}, 1.0, 2, Shaft);
        work.writeLine(thin ? u"511" : u"510", {}, 1.0, 2, Shaft);
    }
    if (tension) {
        work.writeLine(u"ACC", {}, 1.0, 2, Shaft);
        work.writeLine(u"2603VLX", {}, 1.0, 2, {2, 1, 0, 0});
        work.writeLine(u"TSPBN", {}, 1.0, 2, Shaft);
    }
    if (work.ticked(DoorSlot::AlumSection))
        addAlumSections(work);
    if (torsion) {
        // The last argument follows the cable: 3 for 503-PP-250, 4 for 504-PP-250 and 0 without a
        // cable line.
        const TorsionSprings found = searchGarageSprings(work, quelmoDrumDiameter(drum),
                                                         thin    ? 3
                                                         : thick ? 4
                                                                 : 0);
        // Without an accepted spring the codes are the bare prefixes, which the catalogue lacks:
        // the spring lines become error lines with the spring warning.
        addTorsionSpringLines(work, found, split, Shaft);
    } else {
        // The spring depends on height and leaf weight together, so the weights added through
        // leafWithTension must be in by now. The weight text that comes with the spring is passed
        // on for display in its slot.
        const TensionSpring spring = tensionSpring(work.catalogue(), h, work.leafWeight);
        context.shownSlots.emplace_back(DoorSlot::PanelsWeight, spring.panelsWeightText);
        work.writeRequiredLine(spring.code, {}, 1.0, 2, Shaft);
    }
    // The cones follow the choice held in the context, and are left out when it holds none. Half
    // the number of springs goes in as the length with a count of 1, so three springs give 1.5;
    // the 2.0 keeps that half.
    if (torsion && context.springs) {
        const TorsionSprings& found = *context.springs;
        work.writeLine(springConeCode(springDiameterCode(found.selected, found)), {}, springs / 2.0, 1,
                       Shaft);
    }
    if (low && torsion)
        addLowLiftShaftParts(work, Shaft);

    // Fasteners.
    work.writeLine(u"2066-10P", {}, 1.0, 8, Fastener);
    // Quantities come from the written lines, not from the sizes. A standard torsion door of 3000
    // mm with four sections has 6 * 6 for the hinges, 12 for 421, 4 * 2 for 417 and the fixed 12:
    // 68 before the 420HZ10R, bolt and strut shares.
    const int screws =
        6 * qHinge + 4 * qHZ + 12 * q421 + 4 * q417 + 4 * q200 + 12 + strutScrews(work, passdoor);
    work.writeLine(u"1052BV", {}, 1.0, screws, Fastener);
    work.writeLine(u"1062B", {}, 1.0, 2 * qHinge, Fastener);
    const int extras = (motor ? 2 : 0) + (cProfile ? 4 : 0);
    work.writeLine(u"1062BF12", {}, 1.0, 14 + (low ? 6 : 0) + extras, Fastener);
    // This equals the 1062B and 1062BF12 counts together, plus 4 more on a low lift. A change to
    // either of those formulas has to be carried over here.
    work.writeLine(u"1062M", {}, 1.0, 2 * qHinge + 14 + (low ? 10 : 0) + extras, Fastener);
    if (torsion)
        work.writeLine(u"1006B12", {}, 1.0, 2 + (low ? 4 : 0), Fastener);
    const int lowShort = low && hr <= 400 ? 1 : 0;
    const int strip = cProfile ? 2 : 0;
    // A low-lift torsion door with 350 mm of headroom gets 18 + 9 + 1 = 28 here and 22 + 11 + 1 =
    // 34 of 1068M. For tension doors the two counts are equal. The C-profile adds 2 to both
    // afterwards.
    const int boltScrews = torsion ? (hr > 400 ? 22 : 18) + (low ? 9 : 0) + lowShort : (hr > 400 ? 28 : 24);
    const int nuts = torsion ? (hr > 400 ? 26 : 22) + (low ? 11 : 0) + lowShort : (hr > 400 ? 28 : 24);
    work.writeLine(u"1070BF", {}, 1.0, boltScrews + strip, Fastener);
    work.writeLine(u"1068M", {}, 1.0, nuts + strip, Fastener);
    if (low && torsion)
        work.writeLine(u"1008B", {}, 1.0, 2, Fastener);

    // Labels, manuals and packing.
    addGarageLabels(work, QStringLiteral("QEV"), QStringLiteral("7035"));
    closeGarageDoor(work);
}

} // namespace gd
