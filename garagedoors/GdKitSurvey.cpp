/*
 * Answers a build's kit lookups from the wrapped catalogue where it holds the code, and otherwise
 * notes the code and makes up a row. The made-up id then leads waste and margin to answer 0
 * without a lookup.
 */
#include "garagedoors/GdKitSurvey.h"

namespace gd {

namespace {

// The id of an assumed kit: no kits row has it, so its waste and margin are known to be 0.
constexpr int AssumedKitId = -1;

} // namespace

KitRow GdKitSurvey::assumedKit(const QString& code) {
    // A code is noted once, however many lines or colours ask for it.
    if (!m_codes.contains(code))
        m_codes << code;
    KitRow row;
    row.kitId = AssumedKitId;
    row.code = code;
    row.name = code;
    return row;
}

std::optional<PricedKit> GdKitSurvey::pricedKit(const QString& code, const QString& colorName) {
    if (m_catalogue.holdsKits(code))
        return m_catalogue.pricedKit(code, colorName);
    PricedKit row;
    static_cast<KitRow&>(row) = assumedKit(code);
    return row;
}

std::optional<KitRow> GdKitSurvey::kit(const QString& code, const QString& colorName) {
    if (m_catalogue.holdsKits(code))
        return m_catalogue.kit(code, colorName);
    return assumedKit(code);
}

std::optional<double> GdKitSurvey::price(const QString& code, int colorId) {
    if (m_catalogue.holdsKits(code))
        return m_catalogue.price(code, colorId);
    // Called for its note of the code; the row is dropped. None would count as a missing price, so
    // the answer is 0.0.
    assumedKit(code);
    return 0.0;
}

double GdKitSurvey::waste(int kitId, double lengthMm) {
    return kitId == AssumedKitId ? 0 : m_catalogue.waste(kitId, lengthMm);
}

double GdKitSurvey::margin(int kitId) {
    return kitId == AssumedKitId ? 0 : m_catalogue.margin(kitId);
}

} // namespace gd
