#pragma once
// The blinds reference tables read from the database, every statement on the one query it is
// given (the data module's q1). Only active rows count. Kinds, subtypes and colours come in the
// order of their ids, so that a new item's first entries do not depend on where a row is stored;
// colour codes and price rows, which have no id, in the database's order.
#include "blinds/BlindsRules.h"

class TIBQuery;

namespace blinds {

class BlindsCatalogueDb : public BlindsCatalogue {
public:
    explicit BlindsCatalogueDb(TIBQuery& query) : m_query(query) {}

    QStringList types() override;
    QStringList subtypes(const QString& type) override;
    QStringList colors(const QString& type, const QString& subtype) override;
    QStringList colorCodes(const QString& type, const QString& subtype, const QString& color) override;
    std::vector<PriceRow> priceRows(const QString& type, const QString& subtype,
                                    const QString& color) override;

private:
    TIBQuery& m_query;
};

} // namespace blinds
