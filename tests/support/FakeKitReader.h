#pragma once
// A hand-built component catalogue for the costing tests: kits by code and colour and their waste
// rows. What a test does not add is not there. Reader is the calculator's reader interface (one
// that asks the catalogue more adds its own answers on top).
#include "calculators/KitReader.h"

#include <QHash>
#include <QStringList>
#include <vector>

struct FakeWasteRow {
    int kitId;
    double lengthMm, wastePercent;
};

template <class Reader = calculators::KitReader> class FakeKitReader : public Reader {
public:
    QHash<QString, calculators::KitRow> kits; // by code + "|" + colour name
    std::vector<FakeWasteRow> wastes;
    QStringList asked; // every kit asked for, "code|colour"

    void add(const QString& code, const QString& color, double price, double margin = 0, int id = 0) {
        calculators::KitRow row;
        row.kitId = id != 0 ? id : int(kits.size()) + 1;
        row.code = code;
        row.name = QStringLiteral("Комплектуюча ") + code;
        row.unitName = QStringLiteral("шт");
        row.price = price;
        row.colorId = color.isEmpty() ? 0 : 7;
        row.marginPercent = margin;
        kits.insert(code + QLatin1Char('|') + color, row);
    }

    std::optional<calculators::KitRow> kit(const QString& code, const QString& color) override {
        asked << code + QLatin1Char('|') + color;
        const auto found = kits.constFind(code + QLatin1Char('|') + color);
        if (found == kits.constEnd())
            return std::nullopt;
        return *found;
    }
    double waste(int kitId, double lengthMm) override {
        const FakeWasteRow* best = nullptr;
        for (const FakeWasteRow& row : wastes) {
            if (row.kitId == kitId && row.lengthMm >= lengthMm && (!best || row.lengthMm < best->lengthMm))
                best = &row;
        }
        return best ? best->wastePercent : 0;
    }
};
