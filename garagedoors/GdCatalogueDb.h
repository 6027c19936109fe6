#pragma once
// The door catalogue read from the database, on the query it is given (the data module's q1).
#include "garagedoors/GdCatalogue.h"

class TIBQuery;

namespace gd {

class GdCatalogueDb : public GdCatalogue {
public:
    explicit GdCatalogueDb(TIBQuery& query) : m_query(query) {}

    std::optional<PricedKit> pricedKit(const QString& code, const QString& colorName) override;
    std::optional<KitRow> kit(const QString& code, const QString& colorName) override;
    std::optional<double> price(const QString& code, int colorId) override;
    double waste(int kitId, double lengthMm) override;
    double margin(int kitId) override;
    std::optional<double> doorListCost(const QString& manufacturer, const QString& doorType,
                                       const QString& panel, const QString& colorName, int widthMm,
                                       int heightMm) override;

private:
    TIBQuery& m_query;
};

} // namespace gd
