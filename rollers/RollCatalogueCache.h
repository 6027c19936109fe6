#pragma once
// The catalogue as a calculator window sees it: each lookup reaches the reader once, however many
// rules ask for the same row (the slat width alone is wanted for every box the chain tries) and
// however often the chain runs, so typing runs the chain on what the window has read. The window
// reads the catalogue as it was when it opened; the kits and their waste rows are kept by the kit
// reader itself, which reads the kits of a whole bill of materials at once (readAhead).
#include "rollers/RollCatalogue.h"
#include "rollers/RollKits.h"

#include <QHash>
#include <memory>

namespace roll {

class RollCatalogueCache : public RollCatalogue, public RollKits {
public:
    RollCatalogueCache(std::unique_ptr<RollCatalogue> catalogue, std::unique_ptr<RollKits> kits);
    ~RollCatalogueCache() override;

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

    std::optional<KitRow> kit(const QString& code, const QString& colorName) override;
    double waste(int kitId, double lengthMm) override;
    void readAhead(const std::vector<calculators::KitKey>& keys) override;
    QString motorTile(const QString& motor) override;
    QString motorAdapter(const QString& motor, const QString& shaft) override;

private:
    std::unique_ptr<RollCatalogue> m_catalogue;
    std::unique_ptr<RollKits> m_kits;
    QHash<QString, std::optional<SlatProfile>> m_slatProfiles;
    QHash<QString, int> m_numbers; // widths and lock types
    QHash<QString, QStringList> m_lists;
    QHash<QString, QString> m_texts;
    QHash<QString, std::vector<BoxCapacity>> m_boxes;
};

} // namespace roll
