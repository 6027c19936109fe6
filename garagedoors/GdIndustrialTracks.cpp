/*
 * Turns a door's height, lift type, HL, pitch and drum into track lengths, then counts the hangers
 * along its horizontal tracks. trackGeometry picks one branch by lift type and leaves the fields
 * that branch does not set at 0. hangerCounts works from that result alone: it needs ht1, ht2, u,
 * v, b and split as trackGeometry left them.
 */
#include "garagedoors/GdIndustrialTracks.h"

#include <cmath>

namespace gd {

namespace {

struct Pitch {
    int degrees, p1, p2, q1, q2;
};
constexpr Pitch Pitches[] = {
    {5, -165, 371, 45, 581},  {10, -130, 371, 80, 581}, {15, -95, 376, 115, 586},
    {20, -60, 386, 150, 596}, {25, -25, 396, 185, 606}, {30, 10, 411, 220, 621},
    {35, 45, 426, 255, 636},  {40, 80, 446, 290, 656},  {45, 115, 466, 325, 676},
};

// Matches listed angles exactly: 12 degrees gives zero offsets, not the nearest row.
Pitch pitchValues(int degrees) {
    for (const Pitch& p : Pitches) {
        if (p.degrees == degrees)
            return p;
    }
    return {degrees, 0, 0, 0, 0};
}

constexpr int TrackAllowance = 40;
constexpr int FirstPart = 5115;

// The standard tracks of a type with its HL: one part each, or two with the first 5115 long.
void standardTracks(TrackGeometry& g, int h) {
    const int vertical = h + g.hl + TrackAllowance;
    const int horizontal = h + g.hl - 528;
    g.u = 104;
    if (!g.split) {
        g.vt1 = vertical;
        g.ht1 = horizontal;
        return;
    }
    // The split is decided on the horizontal length, and the vertical is 568 longer, so both
    // second parts stay above 0. With h 6000 and HL 210 the totals are 6250 and 5682, leaving 1135
    // and 567.
    g.vt1 = g.ht1 = FirstPart;
    g.vt2 = vertical - FirstPart;
    g.ht2 = horizontal - FirstPart;
}

} // namespace

bool hasTrackRules(const LiftType& t) {
    return t.standard() || t.lowered() || t.low() || t.inclined() || t.inclinedHigh() || t.high() ||
           t.vertical();
}

std::optional<TrackGeometry> trackGeometry(const TrackInput& in) {
    const LiftType& t = in.lift;
    if (!hasTrackRules(t))
        return std::nullopt;
    const int h = in.heightMm;
    TrackGeometry g;
    g.b = 53;
    if (t.standard() || t.inclined())
        g.hl = 210;
    else if (t.lowered())
        g.hl = 70;
    else
        g.hl = in.hlMm;
    g.isLong = h + g.hl - 528 > FirstPart;

    if (t.vertical()) {
        if (in.drum == u"FFVL11")
            g.u = 131;
        else if (in.drum == u"FFVL18")
            g.u = 155;
        if (h <= 2405) {
            g.vt1 = g.ht1 = 2 * h + 300;
        } else {
            g.split = true;
            g.splitMark = true;
            g.vt1 = g.vt2 = h + 150;
            g.ht1 = g.ht2 = h + 148;
            // The value at the joint, taken in proportion along the line from b to u. For FFVL11
            // and h 3000: 78 * 3150 / 6298 rounds to 39, plus 53 gives 92.
            g.v = roundHalfEven(double(g.u - g.b) * g.vt1 / (g.vt1 + g.ht2)) + g.b;
        }
        return g;
    }
    if (t.low()) {
        g.u = 94;
        g.vt1 = h + 80;
        g.ht1 = h - 452;
        g.ht3 = h + 200;
        g.c = h + g.u + 771;
        return g;
    }
    if (t.lowered()) {
        g.u = 104;
        g.vt1 = h + g.hl + TrackAllowance;
        g.ht1 = h + g.hl - 528;
        g.ht3 = h - g.hl + 10 + 560;
        g.c = h - g.hl + g.u + 10 + 571 + 560;
        return g;
    }
    // standard, inclined, high and inclined-high: split when the horizontal track is long
    g.split = g.isLong;
    standardTracks(g, h);
    if (g.split)
        g.v = 91;
    // Must come before c is worked out below, because c includes u. An ht2 of 567 gives u = 6 +
    // 114 = 120 in place of 104.
    if (g.split && (t.high() || t.inclinedHigh())) {
        g.v = 114;
        g.u = roundHalfEven(g.ht2 / 100.0) + g.v;
    }
    const Pitch p = pitchValues(in.pitch);
    if (t.standard() || t.high()) {
        g.ht3 = h - g.hl + 10;
        g.c = h - g.hl + g.u + 10 + 571;
        // Raising ht3 raises c with it, so c stays ht3 + u + 571. A run of exactly 300 is left
        // alone.
        if (t.high() && in.raisesShortHighRun && g.ht3 < 300) {
            g.ht3 = 500;
            g.c = 500 + g.u + 571;
        }
    } else if (t.inclined()) {
        g.ht3 = h + p.p1;
        g.c = h + p.p2 + g.u;
    } else {
        g.ht3 = h - g.hl + p.q1;
        g.c = h - g.hl + g.u + p.q2;
    }
    return g;
}

// The bands join without gaps from 70 to 215; the result indexes HangerCounts::counts.
int hangerFor(int v) {
    if (v >= 70 && v <= 84)
        return 0;
    if (v >= 85 && v <= 134)
        return 1;
    if (v >= 135 && v <= 165)
        return 2;
    if (v >= 166 && v <= 195)
        return 3;
    if (v >= 196 && v <= 215)
        return 4;
    return -1;
}

// The hanger value falls in a straight line from top towards base as x shrinks. Length 2682 with
// top 104 and base 53 gives points 2102, 1537 and 972 with values 93, 82 and 71: one hanger of
// index 1 and two of index 0. A length up to 1145 adds nothing, so a length of 0 never reaches the
// division.
void countRunHangers(HangerCounts& counts, int lengthMm, int top, int base) {
    for (int x = lengthMm - 580; x > 565; x -= 565) {
        const int hanger = hangerFor(roundHalfEven(double(top - base) * x / lengthMm) + base);
        if (hanger >= 0)
            ++counts.counts[hanger];
    }
}

HangerCounts hangerCounts(const TrackGeometry& g) {
    HangerCounts counts;
    if (!g.split) {
        countRunHangers(counts, g.ht1, g.u, g.b);
    } else {
        // The first part ends at v, where the second begins, so the slope runs on across the
        // joint.
        countRunHangers(counts, g.ht1, g.v, g.b);
        countRunHangers(counts, g.ht2, g.u, g.v);
    }
    return counts;
}

} // namespace gd
