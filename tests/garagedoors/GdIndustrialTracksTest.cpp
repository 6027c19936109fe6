// The industrial door's track geometry and hangers, worked out by hand from the track rules.
#include "garagedoors/GdIndustrialTracks.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// Runs trackGeometry on one door per row and compares the record it returns, field by field, with
// numbers worked out by hand. Such a record then goes to hangerCounts, which sorts points along
// the horizontal runs into five hanger sizes. Many rows sit on a limit or one step past it, so a
// limit that moves by one fails under its row's name. The geometry comes back as an optional that
// is empty for a lift type without rules, so it has to be tested before it is read. The tests
// share no state and can run in any order.
TEST(GdIndustrialTracksTest, GeometryByLiftTypeHeightAndHl) {
    // The first standard row shows the sums: the given 900 is replaced by 210, then 3000 + 210 +
    // 40 = 3250, 3250 - 568 = 2682, 3000 - 200 = 2800 and 2800 + 675 = 3475. At 5434 the same sums
    // give 5684 and 5116, which are cut at 5115 into 5115 + 569 and 5115 + 1. Rows that leave out
    // splitMark expect its default.
    struct Case {
        const char* name;
        const char* lift;
        int h, hl, pitch;
        const char* drum;
        // Two rows differ only in this flag. 2500 - 2300 + 10 = 210 becomes 500 when it is true
        // and stays 210 when it is false, and the following value moves along: 500 + 675 = 1175
        // against 210 + 675 = 885.
        bool raises; // the Brevask rule for a short second run of a high-lift door
        TrackGeometry expected;
    };
    // {hl, vt1, vt2, ht1, ht2, ht3, c, split, isLong, u, v, b, splitMark}
    const Case cases[] = {
        {"standard takes HL 210",
         "стандартний",
         3000,
         900,
         0,
         "",
         true,
         {210, 3250, 0, 2682, 0, 2800, 3475, false, false, 104, 0, 53}},
        {"standard at the split boundary stays whole",
         "стандартний",
         5433,
         0,
         0,
         "",
         true,
         {210, 5683, 0, 5115, 0, 5233, 5908, false, false, 104, 0, 53}},
        {"standard one above splits",
         "стандартний",
         5434,
         0,
         0,
         "",
         true,
         {210, 5115, 569, 5115, 1, 5234, 5909, true, true, 104, 91, 53}},
        {"lowered takes HL 70 and never splits",
         "стандартний понижений",
         3000,
         500,
         0,
         "",
         true,
         {70, 3110, 0, 2542, 0, 3500, 4175, false, false, 104, 0, 53}},
        {"high keeps its HL",
         "високий з верхнім розміщенням валу",
         4000,
         1000,
         0,
         "",
         true,
         {1000, 5040, 0, 4472, 0, 3010, 3685, false, false, 104, 0, 53}},
        {"high split raises U by the second part",
         "високий з нижнім розміщенням валу",
         6000,
         1000,
         0,
         "",
         true,
         {1000, 5115, 1925, 5115, 1357, 5010, 5709, true, true, 128, 114, 53}},
        {"Brevask high raises a short second run to 500",
         "високий з верхнім розміщенням валу",
         2500,
         2300,
         0,
         "",
         true,
         {2300, 4840, 0, 4272, 0, 500, 1175, false, false, 104, 0, 53}},
        {"Quelmo high keeps a short second run",
         "високий з верхнім розміщенням валу",
         2500,
         2300,
         0,
         "",
         false,
         {2300, 4840, 0, 4272, 0, 210, 885, false, false, 104, 0, 53}},
        {"vertical up to 2405 is one run",
         "вертикальний з верхнім розміщенням валу",
         2405,
         0,
         0,
         "FFVL11",
         true,
         {0, 5110, 0, 5110, 0, 0, 0, false, false, 131, 0, 53}},
        {"vertical above 2405 is split",
         "вертикальний з нижнім розміщенням валу",
         3000,
         0,
         0,
         "FFVL18",
         true,
         {0, 3150, 3150, 3148, 3148, 0, 0, true, false, 155, 104, 53, true}},
        {"vertical with another drum starts U from 0",
         "вертикальний з верхнім розміщенням валу",
         3000,
         0,
         0,
         "FFVL28",
         true,
         {0, 3150, 3150, 3148, 3148, 0, 0, true, false, 0, 26, 53, true}},
        {"low", "низький", 3000, 0, 0, "", true, {0, 3080, 0, 2548, 0, 3200, 3865, false, false, 94, 0, 53}},
        {"inclined at 15 degrees",
         "похилий",
         3000,
         0,
         15,
         "",
         true,
         {210, 3250, 0, 2682, 0, 2905, 3480, false, false, 104, 0, 53}},
        {"inclined at a pitch outside the table",
         "похилий",
         3000,
         0,
         7,
         "",
         true,
         {210, 3250, 0, 2682, 0, 3000, 3104, false, false, 104, 0, 53}},
        {"inclined-high at 30 degrees",
         "похилий високий з верхнім розміщенням валу",
         4000,
         1500,
         30,
         "",
         true,
         {1500, 5540, 0, 4972, 0, 2720, 3225, false, false, 104, 0, 53}},
    };
    // In the vertical rows 2 * 2405 + 300 = 5110 stays one run, while 2 * 3000 + 300 = 6300 is
    // halved into 3150 + 3150. The value at the joint is then the midpoint, rounded down: (53 +
    // 155) / 2 = 104, and (53 + 0) / 2 = 26 for the drum that starts from 0.
    for (const Case& c : cases) {
        const std::optional<TrackGeometry> g =
            trackGeometry({LiftType(u8(c.lift)), c.h, c.hl, c.pitch, u8(c.drum), c.raises});
        // Reading an empty optional is undefined, so a missing result ends the test here and the
        // rows after it are not run.
        ASSERT_TRUE(g) << c.name;
        const TrackGeometry& e = c.expected;
        EXPECT_EQ(g->hl, e.hl) << c.name;
        EXPECT_EQ(g->vt1, e.vt1) << c.name;
        EXPECT_EQ(g->vt2, e.vt2) << c.name;
        EXPECT_EQ(g->ht1, e.ht1) << c.name;
        EXPECT_EQ(g->ht2, e.ht2) << c.name;
        EXPECT_EQ(g->ht3, e.ht3) << c.name;
        EXPECT_EQ(g->c, e.c) << c.name;
        EXPECT_EQ(g->split, e.split) << c.name;
        // Not the same as split: the split vertical rows expect split without isLong, the other
        // split rows expect both.
        EXPECT_EQ(g->isLong, e.isLong) << c.name;
        EXPECT_EQ(g->u, e.u) << c.name;
        EXPECT_EQ(g->v, e.v) << c.name;
        EXPECT_EQ(g->b, e.b) << c.name;
        EXPECT_EQ(g->splitMark, e.splitMark) << c.name << ": only the vertical type's split marks it";
    }
}

// Height 3000 and pitch 15 give a geometry for the plain inclined lift, so only the lift name can
// cause the refusal. The first name begins with that valid name, which means a match on the
// beginning alone would fail here.
TEST(GdIndustrialTracksTest, LiftTypesWithoutTrackRulesGetNoGeometry) {
    for (const char* lift : {"похилий низький", "гвинтовий", ""})
        EXPECT_FALSE(trackGeometry({LiftType(u8(lift)), 3000, 0, 15, QString(), true})) << lift;
}

// Both sides of each band edge are tried: 70 to 84 is size 0, 85 to 134 size 1, 135 to 165 size 2,
// 166 to 195 size 3 and 196 to 215 size 4. Values outside 70 to 215 give -1, no hanger.
TEST(GdIndustrialTracksTest, HangerValueBands) {
    const struct {
        int v, hanger;
    } cases[] = {{69, -1}, {70, 0},  {84, 0},  {85, 1},  {134, 1}, {135, 2},
                 {165, 2}, {166, 3}, {195, 3}, {196, 4}, {215, 4}, {216, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(hangerFor(c.v), c.hanger) << c.v;
}

// Points start 580 before the end of a run and step back by 565 while they stay beyond 565. For
// the run of 2682 the first is 2102, and 53 + 51 * 2102 / 2682 rounds to 93, size 1. Points valued
// below 70, such as 67 and 60 in the split rows, are passed over without a hanger.
TEST(GdIndustrialTracksTest, HangersAlongTheHorizontalRuns) {
    struct Case {
        const char* name;
        const char* lift;
        int h, hl;
        const char* drum;
        int counts[5];
    };
    const Case cases[] = {
        // One run of 2682 from 53 to 104: points 2102, 1537, 972 give 93, 82, 71.
        {"standard, one run", "стандартний", 3000, 0, "", {2, 1, 0, 0, 0}},
        // 5115 from 53 to 114: 107, 100, 94, 87, 80, 73, 67, 60; then 1357 from 114 to 128: 122.
        {"high, split", "високий з нижнім розміщенням валу", 6000, 1000, "", {2, 5, 0, 0, 0}},
        // 3148 from 53 to 104: 95, 85, 76, 67; then 3148 from 104 to 155: 146, 136, 127, 118.
        {"vertical, split", "вертикальний з нижнім розміщенням валу", 3000, 0, "FFVL18", {1, 4, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::optional<TrackGeometry> g =
            trackGeometry({LiftType(u8(c.lift)), c.h, c.hl, 0, u8(c.drum), true});
        ASSERT_TRUE(g) << c.name;
        const HangerCounts hangers = hangerCounts(*g);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(hangers.counts[i], c.counts[i]) << c.name << " " << HangerCodes[i];
    }
    // A run too short for a point beyond 565 mm carries no hanger.
    HangerCounts none;
    // 1145 - 580 = 565 is exactly on the limit and does not count.
    countRunHangers(none, 1145, 104, 53);
    EXPECT_EQ(none.total(), 0);
    HangerCounts one;
    // One more gives a point at 566, whose value of about 78 lies in the first band.
    countRunHangers(one, 1146, 104, 53);
    EXPECT_EQ(one.total(), 1);
}

} // namespace
