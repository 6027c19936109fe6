// A door window's catalogue reads the kits of a whole door ahead, in a statement per table, and
// keeps what it read: each door costs exactly what the reader that asks line by line makes of it,
// and OK pressed again reads nothing.
#include "calculators/KitLines.h"
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdCatalogueCache.h"
#include "garagedoors/GdCatalogueDb.h"
#include "platform/db/StatementCounter.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/garagedoors/DemoDoors.h"
#include "tests/support/DataModuleFixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace gd;

namespace {

// The door catalogue as it was before it read ahead: every kit lookup its own statement.
class LineByLineCatalogue : public GdCatalogueDb {
public:
    using GdCatalogueDb::GdCatalogueDb;
    // The one override: everything else is inherited from GdCatalogueDb, so a difference between
    // the two readers in this test can come only from reading ahead.
    bool readsAhead() const override { return false; }
};

// Doubles are written with 17 significant digits, enough to tell any two different values apart,
// so equal texts mean equal prices and weights with no tolerance. A shorter format would hide
// differences in the last digits.
QString lineText(const orders::TOrderCalcLine& l) {
    return QStringList{QString::number(l.number),
                       l.code,
                       l.codeAl,
                       QString::number(l.colorId),
                       l.kitName,
                       l.unitName,
                       QString::number(l.qunt, 'g', 17),
                       QString::number(l.quantity),
                       QString::number(l.price, 'g', 17),
                       QString::number(l.waste, 'g', 17),
                       QString::number(l.margin, 'g', 17),
                       QString::number(l.weight, 'g', 17),
                       QString::number(l.group),
                       QString::number(l.calc) + QString::number(l.calcPW) + QString::number(l.calcBPW)}
        .join(u'|');
}

// Flattens a whole result into strings, so that one EXPECT_EQ covers status, messages, total,
// lines, grid cells and form details, and a failure prints the parts that differ. Line order
// counts too, as the lines are appended as they stand in the draft.
QStringList itemText(const Calculation& c) {
    QStringList text{QString::number(int(c.status)), c.message, c.warnings.join(u'|'), c.faults.join(u'|'),
                     QString::number(c.total, 'g', 17)};
    for (const orders::TOrderCalcLine& line : c.draft.lines())
        text << lineText(line);
    for (const QString& cell : c.draft.row.cells)
        text << cell;
    for (int slot = 1; slot < orders::MaxFormDetails; ++slot)
        text << c.draft.formDetail(slot);
    return text;
}

class GdReadAheadTest : public DataModuleTest {};

TEST_F(GdReadAheadTest, TheWindowsCatalogueCostsEachDoorAsLineByLineInAFewStatements) {
    const struct {
        const char* name;
        orders::ItemBuffers door;
    } doors[] = {
        {"Quelmo garage door with tension springs", tensionDoor()},
        {"Brevask industrial door", industrialDoor("Brevask")},
        {"Quelmo industrial door", industrialDoor("Quelmo")},
    };
    // Both catalogues are built anew for each door, so nothing read for one door can lower the
    // count of the next.
    for (const auto& d : doors) {
        const GdFormState door = GdFormState::fromItem(d.door);
        // Read once, before any counter exists: both readers get the same margin, and this lookup
        // is not charged to the window's catalogue.
        const PriceTerms terms{
            calculators::readProductTerms(productName(door.brand()), QString(), QDate::currentDate())
                .marginPercent,
            true};
        LineByLineCatalogue lineByLine(dm->q1);
        const Calculation expected = calculateItem(door, orders::ItemDraft{}, lineByLine, terms, 1);
        // Without this check, two calculations that failed in the same way would compare equal and
        // the door would pass uncosted.
        EXPECT_EQ(expected.status, Calculation::Status::Ready) << d.name;

        GdCatalogueCache window(std::make_unique<GdCatalogueDb>(dm->q1));
        const db::StatementCounter first;
        const Calculation costed = calculateItem(door, orders::ItemDraft{}, window, terms, 1);
        const qint64 statements = first.counts().executed;
        EXPECT_EQ(itemText(costed), itemText(expected)) << d.name;
        // An upper bound, not an exact count: 12 statements pass, 13 fail.
        EXPECT_LE(statements, 12) << d.name;

        const db::StatementCounter again;
        // The same window catalogue with a fresh empty draft, so the equal result is calculated
        // again and not carried over from the first item.
        EXPECT_EQ(itemText(calculateItem(door, orders::ItemDraft{}, window, terms, 1)), itemText(expected))
            << d.name;
        EXPECT_EQ(again.counts().executed, 0) << d.name;
    }
}

} // namespace
