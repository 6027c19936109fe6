// The industrial door on the demo catalogue: the motor, drum and shaft-height reads, and a door of
// each brand in every lift type the industrial builder accepts, listed without a missing kit.
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/GdLines.h"
#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"
#include "tests/garagedoors/DoorState.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// Prices industrial doors through the data module's own query, so the catalogue reads and the
// builder's rules are checked together. The first test pins the drum and shaft figures, including
// the zeros that come back for unknown keys. The second fills a form state for ten lift types of
// two brands, passes it through calculateItem with an empty draft, and inspects what comes out:
// the status, the lines, the chosen drum and the total.
class GdIndustrialDbTest : public DataModuleTest {
protected:
    // Initialised from the data module's query while the fixture is constructed, so dm must be
    // ready before then.
    GdCatalogueDb catalogue{dm->q1};
};

TEST_F(GdIndustrialDbTest, ReadsDrumFiguresAndShaftHeights) {
    const DrumFigures drum = catalogue.drumFigures(u8("FFNL18"));
    EXPECT_EQ(drum.hoh, 127);
    EXPECT_EQ(drum.hohLowHeadroom, 86);
    EXPECT_EQ(drum.hoh150, 86);
    EXPECT_DOUBLE_EQ(drum.highMoment, 82.5);
    EXPECT_EQ(drum.addedCableMm, 300);
    // An unknown drum code yields zero figures and no error, so code that needs a figure has to
    // check it for zero itself.
    const DrumFigures none = catalogue.drumFigures(u8("FFXX"));
    EXPECT_EQ(none.hoh, 0);
    EXPECT_DOUBLE_EQ(none.highMoment, 0);
    EXPECT_EQ(catalogue.shaftHeight(u8("стандартний"), 127), 247);
    // The lookup needs lift type and drum centre to match together: the standard lift with centre
    // 127 gives 247, while centre 100 or an unknown lift gives 0.
    EXPECT_EQ(catalogue.shaftHeight(u8("стандартний"), 100), 0);
    EXPECT_EQ(catalogue.shaftHeight(u8("гвинтовий"), 127), 0);
}

TEST_F(GdIndustrialDbTest, EveryAcceptedLiftTypeOfBothBrandsPricesWithoutAMissingKit) {
    struct Case {
        const char* lift;
        const char* headroom;
        const char* hl;
        const char* pitch;
    };
    // The high lifts also need a lintel-to-track length and the inclined ones a pitch; the other
    // rows carry "0" in those fields.
    const Case cases[] = {
        {"стандартний", "500", "0", "0"},
        {"стандартний понижений", "300", "0", "0"},
        {"низький", "300", "0", "0"},
        {"похилий", "500", "0", "15"},
        {"високий з верхнім розміщенням валу", "3000", "2000", "0"},
        {"високий з нижнім розміщенням валу", "3000", "2000", "0"},
        {"похилий високий з верхнім розміщенням валу", "3000", "2000", "15"},
        {"похилий високий з нижнім розміщенням валу", "3000", "2000", "15"},
        {"вертикальний з верхнім розміщенням валу", "3500", "0", "0"},
        {"вертикальний з нижнім розміщенням валу", "3500", "0", "0"},
    };
    for (const QString& brand : {Brevask, Quelmo}) {
        for (const Case& c : cases) {
            GdFormState s = doorState(brand, IndustrialDoor, "S-Type: вузька вагонка", "білий");
            const struct {
                int slot;
                const char* text;
            } texts[] = {
                {DoorSlot::Height, "3000"},       {DoorSlot::Headroom, c.headroom},
                {DoorSlot::HeadroomType, c.lift}, {DoorSlot::LintelToTrack, c.hl},
                {DoorSlot::Pitch, c.pitch},       {DoorSlot::Drum, ""},
                {DoorSlot::SpringsQuantity, "2"}, {DoorSlot::TorsionSpringType, "20 тис. циклів"},
                {DoorSlot::TopProfile, "1038"},   {DoorSlot::BottomProfile, "1038"},
                {DoorSlot::BottomSeal, "1035"},   {DoorSlot::PanelCut, "125"},
                {DoorSlot::BottomPanelCut, "0"},  {DoorSlot::Panel1, "610"},
                {DoorSlot::Panel2, "610"},        {DoorSlot::Panel3, "610"},
                {DoorSlot::Panel4, "610"},        {DoorSlot::Panel5, "610"},
            };
            for (const auto& t : texts)
                s.setText(t.slot, u8(t.text));
            const Calculation result = calculateItem(s, {}, catalogue, PriceTerms{20, true}, 45.5);
            const std::string name = brand.toStdString() + " " + c.lift;
            // A failure here ends the whole test, so the message names the brand and lift and
            // lists the warnings.
            ASSERT_EQ(result.status, Calculation::Status::Ready)
                << name << ": " << result.warnings.join(u'\n').toStdString();
            EXPECT_EQ(findCalcLine(result.draft, ErrorLineCode), NoLine) << name;
            EXPECT_TRUE(result.warnings.isEmpty())
                << name << ": " << result.warnings.join(u'\n').toStdString();
            // The drum slot was filled with an empty text above, so a value here was chosen by the
            // calculation.
            EXPECT_FALSE(result.draft.formDetail(DoorSlot::Drum).isEmpty()) << name;
            EXPECT_GT(result.total, 0) << name;
            bool springs = false;
            // A code starting with "VL" is a left-hand torsion spring line, which a door with two
            // springs must have.
            for (const orders::TOrderCalcLine& line : result.draft.lines())
                springs = springs || line.code.startsWith(u"VL");
            EXPECT_TRUE(springs) << name << ": the demo springs hold the door";
        }
    }
}

} // namespace
