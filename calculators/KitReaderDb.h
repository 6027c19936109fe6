#pragma once
// The component catalogue read from the database, on the query it is given (the data module's q1).
// The statements are free functions too, for a calculator whose reader asks the catalogue more.
#include "calculators/KitReader.h"
#include "shell/ReferenceLookups.h"

#include <QHash>

class TIBQuery;

namespace calculators {

std::optional<KitRow> readKit(TIBQuery& query, const QString& code, const QString& colorName);
// For each key the kit readKit finds, in one statement per MaxListKeys codes.
std::vector<std::optional<KitRow>> readKits(TIBQuery& query, const std::vector<KitKey>& keys);

// Keeps every kit and waste row it read for its life: a calculator window's catalogue changes
// only when the window is opened again.
class KitReaderDb : public KitReader {
public:
    explicit KitReaderDb(TIBQuery& query) : m_query(query) {}

    std::optional<KitRow> kit(const QString& code, const QString& colorName) override;
    double waste(int kitId, double lengthMm) override;
    // The kits it lacks in one statement, then the waste rows of those found in one more.
    void readAhead(const std::vector<KitKey>& keys) override;

private:
    TIBQuery& m_query;
    QHash<QString, std::optional<KitRow>> m_kits; // by code and colour
    QHash<int, std::vector<KitWasteRow>> m_wastes;
};

} // namespace calculators
