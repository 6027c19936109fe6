/*
 * Each lookup turns its arguments into one text key, then asks a map for that key and goes to the
 * wrapped reader only when the map has no answer. Several maps serve more than one lookup, so
 * those lookups put a fixed tag first in the key to keep their entries apart. An argument that can
 * change the answer has to be in the key, or one call would be given the result of another. The
 * calls carry no order among themselves; the maps and the reader are the only state.
 */
#include "garagedoors/GdCatalogueCache.h"

#include "calculators/LookupCache.h"

namespace gd {

namespace {

using calculators::keyFlag;
using calculators::keyNumber;
using calculators::lookupKey;

// Decimal text of a whole number for use in a key; the int arguments widen to qint64 without loss,
// so 2400 becomes "2400".
QString whole(qint64 value) {
    return QString::number(value);
}

// T follows from the map, so a lookup's return type has to be the map's value type. The callers'
// lambdas capture their arguments by reference, which means the fetch must run before this call
// returns and must not be stored.
template <typename T, typename Fetch> T cached(QHash<QString, T>& cache, const QString& key, Fetch fetch) {
    return calculators::cachedLookup(cache, key, fetch);
}

} // namespace

// Takes sole ownership of the reader. It must not be null, since the lookups call through it
// without a test.
GdCatalogueCache::GdCatalogueCache(std::unique_ptr<GdCatalogue> reader) : m_reader(std::move(reader)) {}

GdCatalogueCache::~GdCatalogueCache() = default;

// The key needs no tag, as this lookup has its map to itself. An empty result is a value of the
// map's type too, so "no such kit" can be kept like a found one.
std::optional<PricedKit> GdCatalogueCache::pricedKit(const QString& code, const QString& colorName) {
    return cached(m_pricedKits, lookupKey({code, colorName}),
                  [&] { return m_reader->pricedKit(code, colorName); });
}

std::optional<KitRow> GdCatalogueCache::kit(const QString& code, const QString& colorName) {
    return cached(m_kits, lookupKey({code, colorName}), [&] { return m_reader->kit(code, colorName); });
}

// The tag matters because list costs and full spring lengths live in the same map: code AB in
// colour 3 is keyed from "price", "AB" and "3".
std::optional<double> GdCatalogueCache::price(const QString& code, int colorId) {
    return cached(m_optionalNumbers, lookupKey({QStringLiteral("price"), code, whole(colorId)}),
                  [&] { return m_reader->price(code, colorId); });
}

// The length is part of the key, so one kit cut to two lengths has two entries.
double GdCatalogueCache::waste(int kitId, double lengthMm) {
    return cached(m_numbers, lookupKey({QStringLiteral("waste"), whole(kitId), keyNumber(lengthMm)}),
                  [&] { return m_reader->waste(kitId, lengthMm); });
}

// Shares its map with waste and panel weights; the tag keeps the margin of kit 12 apart from other
// figures keyed by 12.
double GdCatalogueCache::margin(int kitId) {
    return cached(m_numbers, lookupKey({QStringLiteral("margin"), whole(kitId)}),
                  [&] { return m_reader->margin(kitId); });
}

// Both sizes go in as separate parts and in a fixed order, so a door of 2400 by 2100 does not get
// the cost of one of 2100 by 2400.
std::optional<double> GdCatalogueCache::doorListCost(const QString& manufacturer, const QString& doorType,
                                                     const QString& panel, const QString& colorName,
                                                     int widthMm, int heightMm) {
    return cached(
        m_optionalNumbers,
        lookupKey({QStringLiteral("listCost"), manufacturer, doorType, panel, colorName, whole(widthMm),
                   whole(heightMm)}),
        [&] { return m_reader->doorListCost(manufacturer, doorType, panel, colorName, widthMm, heightMm); });
}

double GdCatalogueCache::panelWeightPerMetre(const QString& panelCode, const QString& colorName) {
    return cached(m_numbers, lookupKey({QStringLiteral("panelWeight"), panelCode, colorName}),
                  [&] { return m_reader->panelWeightPerMetre(panelCode, colorName); });
}

// The name alone is the key. drumFigures is keyed by the same names but has its own map, so the
// two cannot meet.
std::optional<DrumRow> GdCatalogueCache::drum(const QString& name) {
    return cached(m_drums, name, [&] { return m_reader->drum(name); });
}

// The whole list is kept under its search values. The flag belongs in the key because it narrows
// the list for the same turns and moment.
std::vector<SpringRow> GdCatalogueCache::springCandidates(double turns, double moment, bool upTo67) {
    return cached(m_springLists, lookupKey({keyNumber(turns), keyNumber(moment), keyFlag(upTo67)}),
                  [&] { return m_reader->springCandidates(turns, moment, upTo67); });
}

std::optional<SpringRow> GdCatalogueCache::springOfLength(double wireDiam, int innerDiam, double minLength) {
    return cached(m_springs, lookupKey({keyNumber(wireDiam), whole(innerDiam), keyNumber(minLength)}),
                  [&] { return m_reader->springOfLength(wireDiam, innerDiam, minLength); });
}

// Here the length is an exact one, while springOfLength takes a minimum; the results differ in
// type and sit in different maps.
std::optional<double> GdCatalogueCache::springFullLength(double wireDiam, int innerDiam, double length) {
    return cached(
        m_optionalNumbers,
        lookupKey({QStringLiteral("fullLength"), keyNumber(wireDiam), whole(innerDiam), keyNumber(length)}),
        [&] { return m_reader->springFullLength(wireDiam, innerDiam, length); });
}

QString GdCatalogueCache::tensionSpring(int heightMm, double weightKg) {
    return cached(m_texts, lookupKey({QStringLiteral("tensionSpring"), whole(heightMm), keyNumber(weightKg)}),
                  [&] { return m_reader->tensionSpring(heightMm, weightKg); });
}

// Struts and shaft heights share the map of whole numbers, hence the tag.
int GdCatalogueCache::strutQuantity(int panelQuantity, int widthMm) {
    return cached(m_whole, lookupKey({QStringLiteral("struts"), whole(panelQuantity), whole(widthMm)}),
                  [&] { return m_reader->strutQuantity(panelQuantity, widthMm); });
}

MotorRemote GdCatalogueCache::motorRemote(const QString& motor) {
    return cached(m_remotes, motor, [&] { return m_reader->motorRemote(motor); });
}

DrumFigures GdCatalogueCache::drumFigures(const QString& drumName) {
    return cached(m_drumFigures, drumName, [&] { return m_reader->drumFigures(drumName); });
}

int GdCatalogueCache::shaftHeight(const QString& liftType, int drumCentreMm) {
    return cached(m_whole, lookupKey({QStringLiteral("shaft"), liftType, whole(drumCentreMm)}),
                  [&] { return m_reader->shaftHeight(liftType, drumCentreMm); });
}

// Colour names and RAL names share one map. Without the tags, a name present in both tables would
// return whichever colour was asked for first.
std::optional<Rgb> GdCatalogueCache::colorRgb(const QString& colorName) {
    return cached(m_colours, lookupKey({QStringLiteral("colour"), colorName}),
                  [&] { return m_reader->colorRgb(colorName); });
}

std::optional<Rgb> GdCatalogueCache::ralRgb(const QString& ralName) {
    return cached(m_colours, lookupKey({QStringLiteral("ral"), ralName}),
                  [&] { return m_reader->ralRgb(ralName); });
}

std::vector<PanelKitRow> GdCatalogueCache::panelKits(const QString& namePattern, const QString& colorName) {
    return cached(m_panelKits, lookupKey({namePattern, colorName}),
                  [&] { return m_reader->panelKits(namePattern, colorName); });
}

// A missing height is keyed as "-", which no number's text can equal, so the unfiltered list stays
// apart from the list for any height, 0 included.
QStringList GdCatalogueCache::doorTypes(const QString& manufacturer, std::optional<int> heightMm) {
    return cached(m_lists,
                  lookupKey({QStringLiteral("doorTypes"), manufacturer,
                             heightMm ? whole(*heightMm) : QStringLiteral("-")}),
                  [&] { return m_reader->doorTypes(manufacturer, heightMm); });
}

QStringList GdCatalogueCache::panels(const QString& doorType, const QString& manufacturer) {
    return cached(m_lists, lookupKey({QStringLiteral("panels"), doorType, manufacturer}),
                  [&] { return m_reader->panels(doorType, manufacturer); });
}

// The bound enters the key as its number, since the same headroom can give different lists under
// different bounds.
QStringList GdCatalogueCache::liftTypes(const QString& doorType, const QString& manufacturer, int headroomMm,
                                        HeadroomBound bound) {
    return cached(m_lists,
                  lookupKey({QStringLiteral("liftTypes"), doorType, manufacturer, whole(headroomMm),
                             whole(int(bound))}),
                  [&] { return m_reader->liftTypes(doorType, manufacturer, headroomMm, bound); });
}

QStringList GdCatalogueCache::panelColors(const QString& panel, const QString& manufacturer) {
    return cached(m_lists, lookupKey({QStringLiteral("panelColors"), panel, manufacturer}),
                  [&] { return m_reader->panelColors(panel, manufacturer); });
}

QStringList GdCatalogueCache::panelStructures(const QString& panel, const QString& manufacturer,
                                              const QString& colorName) {
    return cached(m_lists, lookupKey({QStringLiteral("panelStructures"), panel, manufacturer, colorName}),
                  [&] { return m_reader->panelStructures(panel, manufacturer, colorName); });
}

// With no arguments the tag is the whole key, so there is a single entry.
QStringList GdCatalogueCache::ralColors() {
    return cached(m_lists, QStringLiteral("ralColors"), [&] { return m_reader->ralColors(); });
}

QStringList GdCatalogueCache::motors(double squareM2, int heightMm, bool typeTwoOnly) {
    return cached(
        m_lists,
        lookupKey({QStringLiteral("motors"), keyNumber(squareM2), whole(heightMm), keyFlag(typeTwoOnly)}),
        [&] { return m_reader->motors(squareM2, heightMm, typeTwoOnly); });
}

// Has a map of its own, so the bare code serves as key.
std::optional<int> GdCatalogueCache::motorType(const QString& code) {
    return cached(m_motorTypes, code, [&] { return m_reader->motorType(code); });
}

} // namespace gd
