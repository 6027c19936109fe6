#pragma once
// One run of the industrial builder: the door's figures, the lines and quantities that later
// rules refer to, and the helpers that write a line and keep the leaf weights. Shared by the
// builder's source files only.
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdIndustrial.h"
#include "garagedoors/GdIndustrialTracks.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdToolkit.h"

#include <stdexcept>
#include <vector>

namespace gd {

// A kit code as the rules name it.
inline QString code(const char* text) {
    return QString::fromUtf8(text);
}

// A figure of the door that stops the build; what() is for standard error, the user sees the
// calculation's own message.
class IndustrialDoorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct IndustrialRun {
    IndustrialRun(BuildContext& context, const IndustrialBrand& brand);

    BuildContext& context;
    const IndustrialBrand& brand;
    DoorWork work; // sizes, panel counts, leaf and bottom-section weights
    GdCatalogue& catalogue;
    GdLineWriter& lines;
    orders::ItemBuffers& item;
    GdFormState door; // the window's state with the drum the drum check settled on

    const LiftType& lift;
    int w = 0, h = 0, hr = 0, hl = 0, edtHl = 0, pitch = 0;
    int l = 0, springs = 0, s1 = 0, s2 = 0;

    bool ticked(int slot) const { return door.ticked(slot); }
    const QString& text(int slot) const { return door.text(slot); }
    bool motor() const;
    // A numeric input; a text that is no number stops the build.
    int number(int slot) const;

    // Writes one line at lineIndex and returns its place; 0 when no line is written (no code, or
    // a quantity of 0 or less unless evenWhenZero).
    int write(const QString& code, const QString& color, double lengthM, int quantity, LineFlags flags,
              bool evenWhenZero = false);
    // The kit weight of a written line.
    double weightOf(int place) const { return place > 0 ? item.line(place).weight : 0; }
    // The line's quantity × qunt × kit weight.
    double shareOf(int place) const;
    // Adds pieces to an earlier line; returns the weight the pieces add.
    double addTo(int place, int pieces);

    // Remembered lines and quantities.
    int lineA = 0, lineB = 0, lineK = 0, lineP = 0;
    int q415 = 0, q420 = 0, qHZ = 0, qK = 0, q200 = 0, q1026 = 0, q325 = 0, qMid = 0, mB = 0, q661 = 0,
        q674 = 0, q35 = 0, hangerTotal = 0;
    QString bracket, shaft, coupling, leftPlate, leftDevice, profile, drive, sleeve, cable;
    double bracketShare = 0;
    int cableDiameter = 0;
    int drumCentre = 0;
    DrumFigures drum;
    TrackGeometry tracks;
};

// The sections of the builder in their order.
void addLeafLines(IndustrialRun& run);     // panels, profiles, seal, hinges, rollers, bracket
void addHardwareLines(IndustrialRun& run); // handle, locks, options, bracket again, chain hoist
void addTrackLines(IndustrialRun& run);    // track geometry, tracks and suspension
void addLintelLines(IndustrialRun& run);
void addShaftLines(IndustrialRun& run);       // shaft, bearings, couplings
void addSpringBreakLines(IndustrialRun& run); // spring-break devices, sleeves and the drum
void addCableLines(IndustrialRun& run);
void addSpringLines(IndustrialRun& run);
void addFastenerLines(IndustrialRun& run);
void addLabelLines(IndustrialRun& run);

} // namespace gd
