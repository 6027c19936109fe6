/*
 * Looks up kits and their waste rows in the database and remembers the answers in m_kits and
 * m_wastes. kit and waste query only for what these maps lack; readAhead fills them in bulk
 * beforehand. readKit serves one key and readKits many, and both must pick the same row for a key,
 * or reading ahead would change the result. Nothing here refreshes an entry, so a later change in
 * the database does not show in an answer already kept.
 */
#include "calculators/KitReaderDb.h"

#include "platform/db/IBDatabase.h"
#include "shell/KeyListLookups.h"

#include <QSet>

namespace calculators {

namespace {

// A kit with its unit, its price in its own colour and its first margin row. "+ 0": the kit's few
// margin rows are sorted, rather than the whole table's key walked for each kit.
const QString KitSelect = QStringLiteral(
    "select k.kId, k.kName, k.kCode, k.kCodeAl, u.unitName, p.prPrice, k.kColor,"
    " (select first 1 m.kmMargin from kitMargins m where m.kmKit = k.kId order by m.kmID + 0) as kmMargin");
// These are inner joins, so a kit without a unit or without a price in its own colour gives no
// row. Several prices give several rows, which is why the statements also order by p.prCode.
const QString KitFrom = QStringLiteral(" from kits k"
                                       " join units u on u.unitId = k.kUnit"
                                       " join prices p on p.prKitCode = k.kCode and p.prColor = k.kColor");

// The positions follow the column list of KitSelect, so change both together. readKits appends the
// colour name after them as field 8.
KitRow kitOfRow(const TIBQuery& query) {
    KitRow row;
    row.kitId = int(query.Fields(0).AsInteger());
    row.name = query.Fields(1).AsString();
    row.code = query.Fields(2).AsString();
    row.codeAl = query.Fields(3).AsString();
    row.unitName = query.Fields(4).AsString();
    row.price = query.Fields(5).AsFloat();
    row.colorId = int(query.Fields(6).AsInteger());
    row.marginPercent = query.Fields(7).AsFloat();
    return row;
}

// mid(6) cuts off the word "select" and keeps the space after it, giving "select first 1 k.kId,
// ...". This constant is built from the two above and must stay below them, as they are
// initialised in order.
const QString FirstKit = QStringLiteral("select first 1") + KitSelect.mid(6) + KitFrom;

void setStatement(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
}

} // namespace

std::optional<KitRow> readKit(TIBQuery& query, const QString& code, const QString& colorName) {
    if (colorName.isEmpty()) {
        // An uncoloured kit is found by colour id 0 alone, so it needs no row in the colors table.
        setStatement(query, FirstKit + QStringLiteral(" where k.kCode = :code and k.kActive = 1"
                                                      " and k.kColor = 0 order by k.kId, p.prCode"));
    } else {
        setStatement(query, FirstKit + QStringLiteral(" join colors c on c.colId = k.kColor"
                                                      " where k.kCode = :code and k.kActive = 1"
                                                      " and c.colName = :color order by k.kId, p.prCode"));
        query.ParamByName(QStringLiteral("color")).AsString(colorName);
    }
    query.ParamByName(QStringLiteral("code")).AsString(code);
    query.Open();
    if (query.Eof())
        return std::nullopt;
    return kitOfRow(query);
}

std::vector<std::optional<KitRow>> readKits(TIBQuery& query, const std::vector<KitKey>& keys) {
    QList<QVariant> codes;
    for (const KitKey& key : keys)
        codes.append(key.code);
    // Every active kit of the codes, in readKit's order; each key takes the first of its own. "+ 0":
    // the few rows found are sorted, rather than the whole table walked in key order.
    struct Candidate {
        KitRow row;
        // Taken from the colour id and not from a missing name, because the left join also gives a
        // null name for an id the colors table lacks.
        bool uncoloured = false;
        QString colorName;
    };
    std::vector<Candidate> candidates;
    selectByKeys(query,
                 KitSelect + QStringLiteral(", c.colName") + KitFrom +
                     QStringLiteral(" left join colors c on c.colId = k.kColor"
                                    " where k.kCode in (%1) and k.kActive = 1 order by k.kId + 0, p.prCode"),
                 codes, [&candidates](const TIBQuery& row) {
                     candidates.push_back({kitOfRow(row),
                                           !row.Fields(6).IsNull() && row.Fields(6).AsInteger() == 0,
                                           row.Fields(8).IsNull() ? QString() : row.Fields(8).AsString()});
                 });
    std::vector<std::optional<KitRow>> kits;
    for (const KitKey& key : keys) {
        // The entry is added before the search, so result i belongs to key i even when nothing
        // matches.
        std::optional<KitRow>& found = kits.emplace_back();
        for (const Candidate& candidate : candidates) {
            const bool inColour =
                key.colorName.isEmpty()
                    ? candidate.uncoloured
                    : !candidate.colorName.isNull() && sameDatabaseText(candidate.colorName, key.colorName);
            if (inColour && sameDatabaseText(candidate.row.code, key.code)) {
                // The first match wins: if kits 7 and 12 share a code and colour, 7 is taken, as
                // in readKit.
                found = candidate.row;
                break;
            }
        }
    }
    return kits;
}

namespace {

// The separator keeps pairs apart that would otherwise join to the same text, such as "A" with
// "BC" and "AB" with "C".
QString kitKey(const QString& code, const QString& colorName) {
    return code + QChar(0x1f) + colorName;
}

} // namespace

std::optional<KitRow> KitReaderDb::kit(const QString& code, const QString& colorName) {
    const QString key = kitKey(code, colorName);
    const auto found = m_kits.constFind(key);
    // The test is on the map entry, not on the kit inside it, so a remembered miss is returned
    // without another query.
    if (found != m_kits.constEnd())
        return *found;
    const std::optional<KitRow> row = readKit(m_query, code, colorName);
    // If readKit throws, nothing is stored and the next call tries again.
    m_kits.insert(key, row);
    return row;
}

double KitReaderDb::waste(int kitId, double lengthMm) {
    auto found = m_wastes.find(kitId);
    if (found == m_wastes.end())
        found = m_wastes.insert(kitId, kitWasteRows(m_query, {kitId}).value(kitId));
    return wasteFromRows(*found, lengthMm);
}

void KitReaderDb::readAhead(const std::vector<KitKey>& keys) {
    std::vector<KitKey> missing;
    QSet<QString> asked;
    for (const KitKey& key : keys) {
        const QString text = kitKey(key.code, key.colorName);
        // Skips keys already answered and repeats within this call.
        if (!m_kits.contains(text) && !asked.contains(text)) {
            asked.insert(text);
            missing.push_back(key);
        }
    }
    if (missing.empty())
        return;
    const std::vector<std::optional<KitRow>> rows = readKits(m_query, missing);
    QList<int> kitIds;
    for (size_t i = 0; i < missing.size(); ++i) {
        // Misses are stored as well, so kit does not query for them again.
        m_kits.insert(kitKey(missing[i].code, missing[i].colorName), rows[i]);
        // Two keys can lead to one kit, for instance when their codes differ only in a way
        // sameDatabaseText ignores; its id is listed once.
        if (rows[i] && !m_wastes.contains(rows[i]->kitId) && !kitIds.contains(rows[i]->kitId))
            kitIds.append(rows[i]->kitId);
    }
    // A kit absent from this bulk result is simply looked up by waste when first needed.
    if (!kitIds.isEmpty())
        m_wastes.insert(kitWasteRows(m_query, kitIds));
}

} // namespace calculators
