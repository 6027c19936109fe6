/*
 * Puts lookup stores in front of a roller-shutter catalogue and a kit reader, so that callers use
 * one object for both. Catalogue questions and the two motor texts go through cachedLookup, with a
 * key built from the arguments and a lambda that asks the wrapped reader; kit rows, waste and
 * read-ahead go straight to the kit reader. Stores are split by result type, so different
 * questions can share one, and a leading tag in the key then tells them apart. An argument that
 * can change the answer has to be part of the key.
 */
#include "rollers/RollCatalogueCache.h"

#include "calculators/LookupCache.h"

namespace roll {

namespace {

using calculators::cachedLookup;
using calculators::keyFlag;
using calculators::keyNumber;
using calculators::lookupKey;

} // namespace

// Takes ownership of both readers. Neither may be null, since the methods dereference them without
// a check.
RollCatalogueCache::RollCatalogueCache(std::unique_ptr<RollCatalogue> catalogue,
                                       std::unique_ptr<RollKits> kits)
    : m_catalogue(std::move(catalogue)), m_kits(std::move(kits)) {}

RollCatalogueCache::~RollCatalogueCache() = default;

// The bare profile code is enough as a key because no other method here uses this store.
std::optional<SlatProfile> RollCatalogueCache::slatProfile(const QString& profile) {
    return cachedLookup(m_slatProfiles, profile, [&] { return m_catalogue->slatProfile(profile); });
}

// The tag is needed because guideWidth uses the same store: without it, a bottom slat and a guide
// with equal codes would share one key, and one could be given the other's width.
int RollCatalogueCache::bottomSlatWidth(const QString& bottomSlat) {
    return cachedLookup(m_numbers, lookupKey({QStringLiteral("bottomSlat"), bottomSlat}),
                        [&] { return m_catalogue->bottomSlatWidth(bottomSlat); });
}

int RollCatalogueCache::guideWidth(const QString& guide) {
    return cachedLookup(m_numbers, lookupKey({QStringLiteral("guide"), guide}),
                        [&] { return m_catalogue->guideWidth(guide); });
}

int RollCatalogueCache::secublockType(int shaft, int boxMm, double distanceMm) {
    return cachedLookup(m_numbers,
                        lookupKey({QStringLiteral("secublock"), QString::number(shaft),
                                   QString::number(boxMm), keyNumber(distanceMm)}),
                        [&] { return m_catalogue->secublockType(shaft, boxMm, distanceMm); });
}

QStringList RollCatalogueCache::profiles(bool supplier) {
    return cachedLookup(m_lists, lookupKey({QStringLiteral("profiles"), keyFlag(supplier)}),
                        [&] { return m_catalogue->profiles(supplier); });
}

QStringList RollCatalogueCache::slatColors(const QString& profile) {
    return cachedLookup(m_lists, lookupKey({QStringLiteral("slatColors"), profile}),
                        [&] { return m_catalogue->slatColors(profile); });
}

QString RollCatalogueCache::bottomSlatKit(const QString& profile, const QString& boxColor) {
    return cachedLookup(m_texts, lookupKey({QStringLiteral("bottomSlatKit"), profile, boxColor}),
                        [&] { return m_catalogue->bottomSlatKit(profile, boxColor); });
}

std::vector<BoxCapacity> RollCatalogueCache::boxCapacities(const QString& profile, const QString& shaft,
                                                           bool motorSchemes) {
    // No tag here, as no other lookup uses this store. The flag keeps the motor schemes' boxes
    // apart from the spring and manual ones for the same profile and shaft.
    return cachedLookup(m_boxes, lookupKey({profile, shaft, keyFlag(motorSchemes)}),
                        [&] { return m_catalogue->boxCapacities(profile, shaft, motorSchemes); });
}

QStringList RollCatalogueCache::boxColors(const QString& box) {
    return cachedLookup(m_lists, lookupKey({QStringLiteral("boxColors"), box}),
                        [&] { return m_catalogue->boxColors(box); });
}

QStringList RollCatalogueCache::guides(const QString& profile, const QString& box, const QString& boxColor,
                                       bool cornerGuides) {
    return cachedLookup(m_lists,
                        lookupKey({QStringLiteral("guides"), profile, box, boxColor, keyFlag(cornerGuides)}),
                        [&] { return m_catalogue->guides(profile, box, boxColor, cornerGuides); });
}

QStringList RollCatalogueCache::motors(double momentNm, const QString& shaft, bool emergencyRelease) {
    return cachedLookup(
        m_lists, lookupKey({QStringLiteral("motors"), keyNumber(momentNm), shaft, keyFlag(emergencyRelease)}),
        [&] { return m_catalogue->motors(momentNm, shaft, emergencyRelease); });
}

// Has no store at this level, so each call reaches the kit reader.
std::optional<KitRow> RollCatalogueCache::kit(const QString& code, const QString& colorName) {
    return m_kits->kit(code, colorName);
}

double RollCatalogueCache::waste(int kitId, double lengthMm) {
    return m_kits->waste(kitId, lengthMm);
}

void RollCatalogueCache::readAhead(const std::vector<calculators::KitKey>& keys) {
    m_kits->readAhead(keys);
}

// Shares the text store with bottomSlatKit and motorAdapter, so a new text lookup needs a tag that
// differs from theirs.
QString RollCatalogueCache::motorTile(const QString& motor) {
    return cachedLookup(m_texts, lookupKey({QStringLiteral("tile"), motor}),
                        [&] { return m_kits->motorTile(motor); });
}

QString RollCatalogueCache::motorAdapter(const QString& motor, const QString& shaft) {
    return cachedLookup(m_texts, lookupKey({QStringLiteral("adapter"), motor, shaft}),
                        [&] { return m_kits->motorAdapter(motor, shaft); });
}

} // namespace roll
