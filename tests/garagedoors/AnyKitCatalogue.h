#pragma once
// A door catalogue for the rule tests that knows every kit code.
#include "tests/garagedoors/FakeGdCatalogue.h"

// A catalogue that knows every code: 10 a unit, the weight of the code's entry in weights (1 kg
// otherwise), the colour id 3 for a coloured kit.
class AnyKitCatalogue : public FakeGdCatalogue {
public:
    QHash<QString, double> weights;
    QHash<QString, double> prices; // 10 for a code not in it

    std::optional<gd::PricedKit> pricedKit(const QString& code, const QString& color) override {
        gd::PricedKit kit;
        kit.kitId = 1;
        kit.code = code;
        kit.name = QStringLiteral("Комплектуюча ") + code;
        kit.weightKg = weights.value(code, 1.0);
        kit.colorId = color.isEmpty() ? 0 : 3;
        kit.unitName = QStringLiteral("шт");
        kit.price = prices.value(code, 10);
        return kit;
    }
    std::optional<gd::KitRow> kit(const QString& code, const QString& color) override {
        return static_cast<gd::KitRow>(*pricedKit(code, color));
    }
    std::optional<double> price(const QString& code, int) override { return prices.value(code, 10); }
};
