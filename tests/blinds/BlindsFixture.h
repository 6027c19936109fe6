#pragma once
// A small blinds catalogue of the tests' own, in place of the demo rows: one kind of each, a few
// colours and price rows, with inactive rows beside the active ones and a row without a price.
#include "tests/support/FixtureDatabase.h"

#include <QStringList>

// The statements that empty the blinds tables and fill them with the rows below.
QStringList blindsFixtureRows();

inline void useBlindsFixtureRows(const FixtureDatabase& database) {
    database.exec(blindsFixtureRows());
}
