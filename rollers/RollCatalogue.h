#pragma once
// What the roller-shutter rules read from the reference tables. The program hands them the
// database reader (RollCatalogueDb); tests hand them a small fixture. Every call may throw
// (EDatabaseError from the reader) when the database fails; "nothing found" is a value.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace roll {

// A profile's row of rollSlats.
struct SlatProfile {
    int slatWidthMm = 0;
    double weightKgPerM2 = 0;
    double maxWidthM = 0;
    double maxSquareM2 = 0;
};

// One box a profile can be wound into with a shaft: the box code (its height in mm as text) and
// how many slats it holds.
struct BoxCapacity {
    QString boxCode;
    int slatQty = 0;
};

class RollCatalogue {
public:
    virtual ~RollCatalogue() = default;

    // The profile's row; none when the code is not in the table.
    virtual std::optional<SlatProfile> slatProfile(const QString& profile) = 0;
    // Widths in mm; 0 when the code is not in its table.
    virtual int bottomSlatWidth(const QString& bottomSlat) = 0;
    virtual int guideWidth(const QString& guide) = 0;
    // The lock type for the shaft and box sizes and the distance; 0 when no range holds it.
    virtual int secublockType(int shaft, int boxMm, double distanceMm) = 0;

    // Profile codes offered on the supplier's installation or on a dealer's, in list order.
    virtual QStringList profiles(bool supplier) = 0;
    // Colour names the profile is offered in, in list order.
    virtual QStringList slatColors(const QString& profile) = 0;
    // The kit code of the profile's bottom slat (in the box colour unless that is empty); empty
    // when there is none.
    virtual QString bottomSlatKit(const QString& profile, const QString& boxColor) = 0;
    // Boxes for the profile and shaft by box code: the spring and manual scheme, or the motor
    // schemes.
    virtual std::vector<BoxCapacity> boxCapacities(const QString& profile, const QString& shaft,
                                                   bool motorSchemes) = 0;
    // Colour names of the active kits of the box.
    virtual QStringList boxColors(const QString& box) = 0;
    // Guide kit codes that fit the profile and the box in the box colour; corner guides or the
    // plain ones.
    virtual QStringList guides(const QString& profile, const QString& box, const QString& boxColor,
                               bool cornerGuides) = 0;
    // Motor codes for the torque on the shaft, with or without the emergency release, best fit
    // first.
    virtual QStringList motors(double momentNm, const QString& shaft, bool emergencyRelease) = 0;
};

} // namespace roll
