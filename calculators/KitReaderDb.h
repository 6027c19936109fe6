#pragma once
// The component catalogue read from the database, on the query it is given (the data module's q1).
// The statements are free functions too, for a calculator whose reader asks the catalogue more.
#include "calculators/KitReader.h"

class TIBQuery;

namespace calculators {

std::optional<KitRow> readKit(TIBQuery& query, const QString& code, const QString& colorName);
double readKitWaste(TIBQuery& query, int kitId, double lengthMm);

class KitReaderDb : public KitReader {
public:
    explicit KitReaderDb(TIBQuery& query) : m_query(query) {}

    std::optional<KitRow> kit(const QString& code, const QString& colorName) override {
        return readKit(m_query, code, colorName);
    }
    double waste(int kitId, double lengthMm) override { return readKitWaste(m_query, kitId, lengthMm); }

private:
    TIBQuery& m_query;
};

} // namespace calculators
