#include "rollers/RollCatalogueCache.h"

namespace roll {

namespace {

// One key of the lookup's name and arguments.
QString key(std::initializer_list<QString> parts) {
    QString result;
    for (const QString& part : parts) {
        result += part;
        result += QChar(0x1f);
    }
    return result;
}

QString flag(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString number(double value) {
    return QString::number(value, 'g', 17);
}

// The cached value, or the reader's (kept only when the reader did not throw).
template <typename T, typename Fetch> T cached(QHash<QString, T>& cache, const QString& key, Fetch fetch) {
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    T value = fetch();
    cache.insert(key, value);
    return value;
}

} // namespace

RollCatalogueCache::RollCatalogueCache(std::unique_ptr<RollCatalogue> catalogue,
                                       std::unique_ptr<RollKits> kits)
    : m_catalogue(std::move(catalogue)), m_kits(std::move(kits)) {}

RollCatalogueCache::~RollCatalogueCache() = default;

void RollCatalogueCache::startRecompute() {
    m_slatProfiles.clear();
    m_numbers.clear();
    m_lists.clear();
    m_texts.clear();
    m_boxes.clear();
    m_kitRows.clear();
    m_wastes.clear();
}

std::optional<SlatProfile> RollCatalogueCache::slatProfile(const QString& profile) {
    return cached(m_slatProfiles, profile, [&] { return m_catalogue->slatProfile(profile); });
}

int RollCatalogueCache::bottomSlatWidth(const QString& bottomSlat) {
    return cached(m_numbers, key({QStringLiteral("bottomSlat"), bottomSlat}),
                  [&] { return m_catalogue->bottomSlatWidth(bottomSlat); });
}

int RollCatalogueCache::guideWidth(const QString& guide) {
    return cached(m_numbers, key({QStringLiteral("guide"), guide}),
                  [&] { return m_catalogue->guideWidth(guide); });
}

int RollCatalogueCache::secublockType(int shaft, int boxMm, double distanceMm) {
    return cached(m_numbers,
                  key({QStringLiteral("secublock"), QString::number(shaft), QString::number(boxMm),
                       number(distanceMm)}),
                  [&] { return m_catalogue->secublockType(shaft, boxMm, distanceMm); });
}

QStringList RollCatalogueCache::profiles(bool supplier) {
    return cached(m_lists, key({QStringLiteral("profiles"), flag(supplier)}),
                  [&] { return m_catalogue->profiles(supplier); });
}

QStringList RollCatalogueCache::slatColors(const QString& profile) {
    return cached(m_lists, key({QStringLiteral("slatColors"), profile}),
                  [&] { return m_catalogue->slatColors(profile); });
}

QString RollCatalogueCache::bottomSlatKit(const QString& profile, const QString& boxColor) {
    return cached(m_texts, key({QStringLiteral("bottomSlatKit"), profile, boxColor}),
                  [&] { return m_catalogue->bottomSlatKit(profile, boxColor); });
}

std::vector<BoxCapacity> RollCatalogueCache::boxCapacities(const QString& profile, const QString& shaft,
                                                           bool motorSchemes) {
    return cached(m_boxes, key({profile, shaft, flag(motorSchemes)}),
                  [&] { return m_catalogue->boxCapacities(profile, shaft, motorSchemes); });
}

QStringList RollCatalogueCache::boxColors(const QString& box) {
    return cached(m_lists, key({QStringLiteral("boxColors"), box}),
                  [&] { return m_catalogue->boxColors(box); });
}

QStringList RollCatalogueCache::guides(const QString& profile, const QString& box, const QString& boxColor,
                                       bool cornerGuides) {
    return cached(m_lists, key({QStringLiteral("guides"), profile, box, boxColor, flag(cornerGuides)}),
                  [&] { return m_catalogue->guides(profile, box, boxColor, cornerGuides); });
}

QStringList RollCatalogueCache::motors(double momentNm, const QString& shaft, bool emergencyRelease) {
    return cached(m_lists, key({QStringLiteral("motors"), number(momentNm), shaft, flag(emergencyRelease)}),
                  [&] { return m_catalogue->motors(momentNm, shaft, emergencyRelease); });
}

std::optional<KitRow> RollCatalogueCache::kit(const QString& code, const QString& colorName) {
    return cached(m_kitRows, key({code, colorName}), [&] { return m_kits->kit(code, colorName); });
}

double RollCatalogueCache::waste(int kitId, double lengthMm) {
    return cached(m_wastes, key({QString::number(kitId), number(lengthMm)}),
                  [&] { return m_kits->waste(kitId, lengthMm); });
}

QString RollCatalogueCache::motorTile(const QString& motor) {
    return cached(m_texts, key({QStringLiteral("tile"), motor}), [&] { return m_kits->motorTile(motor); });
}

QString RollCatalogueCache::motorAdapter(const QString& motor, const QString& shaft) {
    return cached(m_texts, key({QStringLiteral("adapter"), motor, shaft}),
                  [&] { return m_kits->motorAdapter(motor, shaft); });
}

} // namespace roll
