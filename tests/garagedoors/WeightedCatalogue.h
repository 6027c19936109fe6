#pragma once
// The demo catalogue with the weights and prices of some kits set by the test, so that a door's
// weights and its cost by components can be worked out by hand: a kit named in weights weighs
// that much, and with otherWeights set every other kit weighs that; with plainPrices a kit named
// in prices costs that, every other kit nothing, and no kit has a waste allowance or a margin.
#include "garagedoors/GdCatalogueDb.h"

#include <QHash>
#include <optional>

class WeightedCatalogue : public gd::GdCatalogueDb {
public:
    using gd::GdCatalogueDb::GdCatalogueDb;
    QHash<QString, double> weights; // by code
    std::optional<double> otherWeights;
    QHash<QString, double> prices; // by code, with plainPrices
    bool plainPrices = false;

    std::optional<gd::PricedKit> pricedKit(const QString& code, const QString& colorName) override {
        std::optional<gd::PricedKit> kit = gd::GdCatalogueDb::pricedKit(code, colorName);
        if (!kit)
            return kit;
        if (weights.contains(code))
            kit->weightKg = weights.value(code);
        else if (otherWeights)
            kit->weightKg = *otherWeights;
        if (plainPrices)
            kit->price = prices.value(code, 0);
        return kit;
    }
    std::optional<double> price(const QString& code, int colorId) override {
        if (plainPrices)
            return prices.value(code, 0);
        return gd::GdCatalogueDb::price(code, colorId);
    }
    double waste(int kitId, double lengthMm) override {
        return plainPrices ? 0 : gd::GdCatalogueDb::waste(kitId, lengthMm);
    }
    double margin(int kitId) override { return plainPrices ? 0 : gd::GdCatalogueDb::margin(kitId); }
};
