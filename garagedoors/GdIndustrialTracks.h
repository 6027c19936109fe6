#pragma once
// The geometry of an industrial door's tracks: the lengths of the
// vertical and horizontal track parts, the length that picks the track profile, the three track
// values the window shows (uws, vws, bws), and the hangers that carry a horizontal track.
#include "garagedoors/GdToolkit.h"

#include <QString>
#include <optional>

namespace gd {

// The lift types the industrial track rules know; a door of any other type is not built.
bool hasTrackRules(const LiftType& lift);

// What the geometry reads of the door.
struct TrackInput {
    LiftType lift{QString()};
    int heightMm = 0;
    int hlMm = 0;  // edtHL
    int pitch = 0; // degrees, for the inclined types
    QString drum;  // cbDrum, for the vertical types
    // The high lift type raises a second horizontal run shorter than 300 mm to 500.
    bool raisesShortHighRun = true;
};

// The track lengths in mm. Every value starts from 0 for each door.
struct TrackGeometry {
    int hl = 0; // the HL the type works with
    int vt1 = 0, vt2 = 0, ht1 = 0, ht2 = 0, ht3 = 0, c = 0;
    bool split = false;  // the vertical and first horizontal tracks come in two parts
    bool isLong = false; // H + HL - 528 > 5115 with the type's HL
    int u = 0, v = 0, b = 0;
    // The split mark S of the fastener rules: only the vertical type's split sets it.
    bool splitMark = false;
};
// None for a lift type without track rules.
std::optional<TrackGeometry> trackGeometry(const TrackInput& in);

// The five hangers "806H", "811H", "814H", "817H", "820H": how many points of the horizontal
// track carry each.
struct HangerCounts {
    int counts[5] = {0, 0, 0, 0, 0};
    int total() const { return counts[0] + counts[1] + counts[2] + counts[3] + counts[4]; }
};
inline constexpr const char* HangerCodes[5] = {"806H", "811H", "814H", "817H", "820H"};
// The hanger for a hanger value v (mm); -1 for none.
int hangerFor(int v);
// Adds the points of one run: x = length - 580, then 565 less each time while x > 565.
void countRunHangers(HangerCounts& counts, int lengthMm, int top, int base);
HangerCounts hangerCounts(const TrackGeometry& g);

} // namespace gd
