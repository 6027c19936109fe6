/*
 * Turns short rows of numbers into item lines for the costing tests and offers two ready items, a
 * door and a roller shutter. Both are plain row lists handed to costingItem, which derives the
 * texts from the code and copies the figures. Values a row leaves out stay 0.
 */
#include "tests/orders/CostingFixture.h"

using namespace orders;

ItemBuffers costingItem(std::initializer_list<CostingLineRow> rows) {
    ItemBuffers buffers;
    int place = 0;
    for (const CostingLineRow& row : rows) {
        // Counted before the empty code is skipped, so the gap remains: rows R1, "", R3 fill
        // places 1 and 3.
        ++place;
        const QString code = QString::fromUtf8(row.code);
        if (code.isEmpty())
            continue;
        TOrderCalcLine line;
        line.number = place;
        line.code = code;
        line.codeAl = code + QStringLiteral("-al");
        line.kitName = QStringLiteral("Назва ") + code;
        line.unitName = QStringLiteral("шт");
        line.qunt = row.qunt;
        line.quantity = row.quantity;
        line.price = row.price;
        line.margin = row.margin;
        line.waste = row.waste;
        line.group = row.group;
        line.weight = row.weight;
        line.calc = row.calc;
        line.calcPW = row.calcPW;
        line.calcBPW = row.calcBPW;
        buffers.setLine(place, line);
    }
    return buffers;
}

// Margin and waste are percentages: T1 gives 2.125 * 2 * 8 = 34, plus 5 % waste 35.7; K1 gives 900
// plus 20 % margin, 1080. Tests rely on these sums and on the order of the rows.
ItemBuffers costingDoor() {
    return costingItem({
        {"P1", 2.5, 4, 10, 0, 0, 1, 12.5, 1, 1, 0},
        {"P2", 1, 2, 7.5, 0, 0, 1, 3.25, 1, 0, 0},
        {"T1", 2.125, 2, 8, 0, 5, 2, 1.8, 1, 0, 1},
        {"S1", 1, 2, 55.55, 10, 0, 3, 4.4, 1, 0, 0},
        {"L1", 1, 1, 120, 0, 0, 4, 0.5, 0, 0, 0},
        {"O1", 1, 3, 0.3333, 0, 0, 5, 0.1, 0, 0, 0},
        {"K1", 1, 1, 900, 20, 0, 0},
        {"K2", 1, 2, 50, 0, 0, 0},
    });
}

ItemBuffers costingRoller() {
    return costingItem({{"R1", 1, 1, 2.0004}, {"R2", 1, 1, 2.0004}, {"R3", 1, 1, 2.0004}});
}
