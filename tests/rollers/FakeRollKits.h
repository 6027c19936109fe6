#pragma once
// The hand-built component catalogue of the roller-shutter costing tests: the kits and waste rows
// of FakeKitReader, and motor end caps and adapters. What a test does not add is not there.
#include "rollers/RollKits.h"
#include "tests/support/FakeKitReader.h"

class FakeRollKits : public FakeKitReader<roll::RollKits> {
public:
    QHash<QString, QString> tiles;    // motor -> end cap
    QHash<QString, QString> adapters; // motor + "|" + shaft -> adapter

    QString motorTile(const QString& motor) override { return tiles.value(motor); }
    QString motorAdapter(const QString& motor, const QString& shaft) override {
        return adapters.value(motor + QLatin1Char('|') + shaft);
    }
};
