#pragma once
// The roller-shutter catalogue read from the database: the list statements run on the query it
// is given for lists (the data module's q1), the width lookups on a second one (q4), so that a
// slat count can be worked out for each box row while the box rows are read. The profiles and each
// profile's bottom slats are read whole, once for the reader's life (a window's), so that the
// chain's first run takes the profile list with every profile's figures in one statement, and a
// profile's bottom slats, coloured or not, with their widths in another.
#include "calculators/KitReaderDb.h"
#include "rollers/RollCatalogue.h"
#include "rollers/RollKits.h"

#include <QHash>
#include <vector>

class TIBQuery;

namespace roll {

class RollCatalogueDb : public RollCatalogue {
public:
    RollCatalogueDb(TIBQuery& lists, TIBQuery& lookups) : m_lists(lists), m_lookups(lookups) {}

    std::optional<SlatProfile> slatProfile(const QString& profile) override;
    int bottomSlatWidth(const QString& bottomSlat) override;
    int guideWidth(const QString& guide) override;
    int secublockType(int shaft, int boxMm, double distanceMm) override;
    QStringList profiles(bool supplier) override;
    QStringList slatColors(const QString& profile) override;
    QString bottomSlatKit(const QString& profile, const QString& boxColor) override;
    std::vector<BoxCapacity> boxCapacities(const QString& profile, const QString& shaft,
                                           bool motorSchemes) override;
    QStringList boxColors(const QString& box) override;
    QStringList guides(const QString& profile, const QString& box, const QString& boxColor,
                       bool cornerGuides) override;
    QStringList motors(double momentNm, const QString& shaft, bool emergencyRelease) override;

private:
    struct SlatRow {
        QString code;
        bool active = false;       // offered on the supplier's installation
        bool activeClient = false; // offered on a dealer's
        int id = 0;
        SlatProfile profile;
    };
    struct BottomSlatRow {
        QString code;
        QString colorName;
        int widthMm = 0;
    };
    // Every profile row, in the order the lists show them.
    const std::vector<SlatRow>& slatRows();
    // The profile's bottom slat kits in kit order, each with its colour and width.
    const std::vector<BottomSlatRow>& bottomSlatRows(const QString& profile);

    TIBQuery& m_lists;
    TIBQuery& m_lookups;
    std::optional<std::vector<SlatRow>> m_slats;
    QHash<QString, std::vector<BottomSlatRow>> m_bottomSlats; // by profile as the database compares it
};

// The component catalogue read from the database, on the query it is given (the data module's q1).
class RollKitsDb : public RollKits {
public:
    explicit RollKitsDb(TIBQuery& query) : m_query(query), m_kits(query) {}

    // Kits and waste rows are kept for the reader's life (calculators::KitReaderDb).
    std::optional<KitRow> kit(const QString& code, const QString& colorName) override;
    double waste(int kitId, double lengthMm) override;
    void readAhead(const std::vector<calculators::KitKey>& keys) override;
    QString motorTile(const QString& motor) override;
    QString motorAdapter(const QString& motor, const QString& shaft) override;

private:
    TIBQuery& m_query;
    calculators::KitReaderDb m_kits;
};

} // namespace roll
