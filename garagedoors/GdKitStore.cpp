/*
 * Keeps kit, price, margin and waste rows in memory so that later lookups need no statement. read
 * collects the codes not asked for before, loads their rows in two statements and sorts the merged
 * lists again by id. The lookups scan those lists from the front and return the first match, so
 * the sort order decides which row wins. Call read for a code before relying on its lookups; holds
 * tells whether that was done.
 */
#include "garagedoors/GdKitStore.h"

#include "platform/db/IBDatabase.h"
#include "shell/KeyListLookups.h"

#include <algorithm>

namespace gd {

namespace {

// Keeps NULL apart from 0, because 0 is the colour id of an uncoloured kit.
std::optional<int> optionalInt(const TField& field) {
    return field.IsNull() ? std::nullopt : std::optional<int>(int(field.AsInteger()));
}

} // namespace

void GdKitStore::read(TIBQuery& query, const QStringList& codes) {
    QList<QVariant> wanted;
    for (const QString& code : codes) {
        // Codes are remembered in their compared form, so two spellings that compare alike are
        // read once. A code without kits is remembered too, and its lookups then answer none
        // without another statement.
        const QString compared = comparedText(code).toString();
        if (!m_codes.contains(compared)) {
            m_codes.insert(compared);
            wanted.append(code);
        }
    }
    if (wanted.isEmpty())
        return;
    // Every kit of the codes with its first margin row and its waste rows (a row for each, by
    // length, or one without when it has none), by kit id. "+ 0": the few rows found are sorted,
    // rather than the whole table (kits, or kitMargins for each kit) walked in key order.
    selectByKeys(query,
                 QStringLiteral("select k.kId, k.kName, k.kCode, k.kCodeAl, k.kWeight, k.kColor, c.colName,"
                                " u.unitId, u.unitName,"
                                " (select first 1 m.kmMargin from kitMargins m where m.kmKit = k.kId"
                                " order by m.kmID + 0), w.kwLength, w.kwWaste"
                                " from kits k left join colors c on c.colId = k.kColor"
                                " left join units u on u.unitId = k.kUnit"
                                " left join kitWaste w on w.kwKit = k.kId and w.kwLength is not null"
                                " where k.kCode in (%1) order by k.kId + 0, w.kwLength, w.kwId"),
                 wanted, [&](const TIBQuery& row) {
                     const int kitId = int(row.Fields(0).AsInteger());
                     // Rows arrive by kit id, so a kit's waste rows follow one another and only
                     // the last kit stored needs checking. A kit with two waste lengths comes as
                     // two rows: the first stores the kit and its margin, and both add a waste
                     // row.
                     if (m_kits.empty() || m_kits.back().row.kitId != kitId) {
                         StoredKit kit;
                         kit.row.kitId = kitId;
                         kit.row.name = row.Fields(1).AsString();
                         kit.row.code = row.Fields(2).AsString();
                         kit.row.codeAl = row.Fields(3).AsString();
                         kit.row.weightKg = row.Fields(4).AsFloat();
                         kit.row.colorId = int(row.Fields(5).AsInteger());
                         kit.colorId = optionalInt(row.Fields(5));
                         // Stays null when the kit has no colour name, which is what inColour
                         // tests.
                         kit.colorName = row.Fields(6).IsNull() ? QString() : row.Fields(6).AsString();
                         kit.hasUnit = !row.Fields(7).IsNull();
                         kit.unitName = row.Fields(8).AsString();
                         m_kits.push_back(kit);
                         m_margins.insert(kitId, row.Fields(9).AsFloat());
                         // Creates an empty entry, so that waste can tell a kit without waste rows
                         // from a kit that was not read.
                         m_wastes[kitId];
                     }
                     // The join takes only waste rows with a length, so a NULL here means the kit
                     // has none.
                     if (!row.Fields(10).IsNull())
                         m_wastes[kitId].push_back({row.Fields(10).AsFloat(), row.Fields(11).AsFloat()});
                 });
    // A later read may hold lower ids than an earlier one.
    std::stable_sort(m_kits.begin(), m_kits.end(),
                     [](const StoredKit& a, const StoredKit& b) { return a.row.kitId < b.row.kitId; });
    selectByKeys(
        query,
        QStringLiteral("select prCode, prKitCode, prColor, prPrice from prices where prKitCode in (%1)"
                       " order by prCode + 0"),
        wanted, [&](const TIBQuery& row) {
            m_prices.push_back({int(row.Fields(0).AsInteger()), row.Fields(1).AsString(),
                                optionalInt(row.Fields(2)), row.Fields(3).AsFloat()});
        });
    // Lookups take the first matching price, so after a second read the new rows must be sorted in
    // among the old ones for the lowest prCode to win.
    std::stable_sort(m_prices.begin(), m_prices.end(),
                     [](const StoredPrice& a, const StoredPrice& b) { return a.prCode < b.prCode; });
}

bool GdKitStore::holds(const QString& code) const {
    return m_codes.contains(comparedText(code).toString());
}

// An empty colour name asks for colour id 0, and a kit whose colour is NULL does not match it. A
// given name is compared with the kit's colour row, so a kit without such a row never matches.
bool GdKitStore::inColour(const StoredKit& kit, const QString& code, const QString& colorName) const {
    if (!sameDatabaseText(kit.row.code, code))
        return false;
    if (colorName.isEmpty())
        return kit.colorId == 0;
    return !kit.colorName.isNull() && sameDatabaseText(kit.colorName, colorName);
}

// A kit counts only with a unit, a colour id and a price row for its own code and colour. One that
// lacks any of these is passed over and the search goes on: if kits 4 and 9 both match but only 9
// has a price, 9 is returned.
std::optional<PricedKit> GdKitStore::pricedKit(const QString& code, const QString& colorName) const {
    for (const StoredKit& kit : m_kits) {
        if (!kit.hasUnit || !kit.colorId || !inColour(kit, code, colorName))
            continue;
        for (const StoredPrice& price : m_prices) {
            if (price.colorId == kit.colorId && sameDatabaseText(price.code, kit.row.code)) {
                PricedKit row;
                // Copies the shared KitRow part; the unit name and price are then added.
                static_cast<KitRow&>(row) = kit.row;
                row.unitName = kit.unitName;
                row.price = price.price;
                return row;
            }
        }
    }
    return std::nullopt;
}

// Asks for no unit or price, so it can find a kit that pricedKit passes over.
std::optional<KitRow> GdKitStore::kit(const QString& code, const QString& colorName) const {
    for (const StoredKit& kit : m_kits) {
        if (inColour(kit, code, colorName))
            return kit.row;
    }
    return std::nullopt;
}

std::optional<double> GdKitStore::price(const QString& code, int colorId) const {
    for (const StoredPrice& price : m_prices) {
        // A price row with a NULL colour equals no id, not even 0.
        if (price.colorId == colorId && sameDatabaseText(price.code, code))
            return price.price;
    }
    return std::nullopt;
}

std::optional<double> GdKitStore::waste(int kitId, double lengthMm) const {
    const auto found = m_wastes.constFind(kitId);
    if (found == m_wastes.constEnd())
        return std::nullopt;
    return wasteFromRows(*found, lengthMm);
}

std::optional<double> GdKitStore::margin(int kitId) const {
    const auto found = m_margins.constFind(kitId);
    if (found == m_margins.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace gd
