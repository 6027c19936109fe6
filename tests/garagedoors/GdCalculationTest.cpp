// A door item built into its draft: the door-set line priced from the price list or from the
// costed component lines, the margins the discounts give, the total, row and slots, and the
// refusals that leave nothing to hand over.
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdLines.h"
#include "platform/db/IBDatabase.h"
#include "tests/garagedoors/DoorState.h"
#include "tests/garagedoors/FakeGdCatalogue.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// A Brevask garage door its builder lists: on this small catalogue its component lines other than
// the panels are error lines, and the door-set line follows them. The panels give the leaf its
// weight, which the spring search needs.
GdFormState listedDoor(const char* panel, const char* color) {
    // doorState supplies the remaining fields, among them the 3000 x 2500 size the tests count on
    // unless they set their own.
    GdFormState s = doorState(Brevask, GarageDoor, panel, color);
    // Places count from 1 while the slot array starts at 0. All four panels are 610, so the
    // catalogue needs just the 610 kit of each panel type.
    for (const int place : {1, 2, 3, 4})
        s.setText(PanelPlaceSlots[place - 1], u8("610"));
    s.setText(DoorSlot::SpringsQuantity, u8("2"));
    s.setText(DoorSlot::TorsionSpringType, u8("10 тис. циклів"));
    s.setText(DoorSlot::Drum, u8("FF05NL12"));
    s.setText(DoorSlot::Pitch, u8("0"));
    return s;
}

// Finds the line by the Brevask code only. The found place is used unchecked, so callers first
// assert that the calculation is Ready.
orders::TOrderCalcLine doorSetLine(const orders::ItemBuffers& item) {
    return item.line(findCalcLine(item, QStringLiteral("BVK PANEL")));
}

// Each test gets a fresh catalogue and start draft and may alter either before calling calculate,
// which reads both at the time of the call.
class GdCalculationTest : public ::testing::Test {
protected:
    GdCalculationTest() {
        const QString brand = Brevask, type = GarageDoor;
        // Each row ends with the largest width, the largest height and the price. A 3000 x 2500
        // micro-wave door fits the second row at 900, while 3001 wide passes on to the 6000 row at
        // 1500. The micro-wave rows name no colour; the cassette rows do.
        catalogue.priceList = {
            {brand, type, u8("V-Type: мікрохвиля"), QString(), 2500, 2500, 800},
            {brand, type, u8("V-Type: мікрохвиля"), QString(), 3000, 2500, 900},
            {brand, type, u8("V-Type: мікрохвиля"), QString(), 6000, 3500, 1500},
            {brand, type, u8("Q-Type: касета (фільонка)"), u8("білий"), 6000, 3500, 1100},
            {brand, type, u8("Q-Type: касета (фільонка)"), u8("золотий дуб"), 6000, 3500, 1300},
        };
        // The panel and colour pairs the tests use. A pair without a kit leaves the leaf without
        // its weight, so a new case in the price table needs its row here as well.
        const std::pair<const char*, const char*> panels[] = {
            {"PNL SWG 610", "антрацит"},   {"PNL VWG 610", "білий"},      {"PNL LWG 610", "білий"},
            {"PNL QWG 610", "коричневий"}, {"PNL QWG 610", "темний дуб"}, {"PNL QWG 610", "RAL на вибір"},
            {"PNL QWG 610", "антрацит"},
        };
        for (const auto& [code, color] : panels)
            catalogue.add(u8(code), u8(color), 100, 12);
        // One wire and inner diameter in lengths from 200 mm: the spring search takes the first
        // long enough, and every length lasts the longest class.
        for (int length = 200, id = 1; length <= 2000; length += 10, ++id) {
            // Ids run from 1 at 200 mm to 181 at 2000 mm. They must stay unique, because
            // withdrawing a spring goes by its id.
            SpringRow row;
            row.id = id;
            row.wireDiam = 6.0;
            row.innerDiam = 67;
            row.stress = 1e9;
            row.length = length;
            row.fullLength = length + 60;
            row.cycles.fill(100);
            catalogue.springs.push_back(row);
        }
    }

    // The rows stay in the catalogue and are only marked inactive, so the tests show that the
    // search heeds the mark, not that it copes with an empty table.
    void withdrawEverySpring() {
        for (const SpringRow& row : catalogue.springs)
            catalogue.inactiveSprings.insert(row.id, true);
    }

    // By default the door is priced from the list, with a product margin of 20. The last argument
    // is the rate, which the finished row shows as 45,50.
    Calculation calculate(const GdFormState& s, bool byComponents = false, double margin = 20) {
        return calculateItem(s, start, catalogue, PriceTerms{margin, byComponents}, 45.5);
    }

    FakeGdCatalogue catalogue;
    orders::ItemDraft start;
};

// An empty price in a case means the calculation must fail for want of a matching row.
TEST_F(GdCalculationTest, PriceListModeTakesTheDoorsSizeClassUnderThePanelsPriceName) {
    struct Case {
        const char* name;
        const char* panel;
        const char* color;
        const char* width;
        std::optional<double> price;
    };
    // Panel and colour are translated to the names the list uses before the size is compared. The
    // RAL door could match both cassette rows and is expected to take the first, 1100, not 1300.
    const Case cases[] = {
        {"a ribbed panel is priced as the micro-wave one", "S-Type: вузька вагонка", "антрацит", "3000", 900},
        {"the first class that holds the door", "V-Type: мікрохвиля", "білий", "2500", 800},
        {"one wider takes the next class", "L-Type: широка вагонка", "білий", "3001", 1500},
        {"cassette brown is priced as white", "Q-Type: касета (фільонка)", "коричневий", "3000", 1100},
        {"cassette dark oak is priced as golden oak", "Q-Type: касета (фільонка)", "темний дуб", "3000",
         1300},
        {"cassette in a RAL shade takes any colour's row", "Q-Type: касета (фільонка)", "RAL на вибір",
         "3000", 1100},
        {"cassette in a colour without a class", "Q-Type: касета (фільонка)", "антрацит", "3000",
         std::nullopt},
    };
    for (const Case& c : cases) {
        GdFormState s = listedDoor(c.panel, c.color);
        s.setText(DoorSlot::Width, u8(c.width));
        const Calculation item = calculate(s);
        // A failed calculation has no door-set line to read, so the case ends here.
        if (!c.price) {
            EXPECT_EQ(item.status, Calculation::Status::Failed) << c.name;
            continue;
        }
        ASSERT_EQ(item.status, Calculation::Status::Ready) << c.name << " " << item.message.toStdString();
        const orders::TOrderCalcLine line = doorSetLine(item.draft);
        EXPECT_EQ(line.code, u8("BVK PANEL")) << c.name;
        EXPECT_EQ(line.codeAl, u8("BVK PANEL")) << c.name;
        EXPECT_EQ(line.kitName, u8("Панель воріт")) << c.name;
        EXPECT_EQ(line.unitName, u8("шт.")) << c.name;
        EXPECT_DOUBLE_EQ(line.price, *c.price) << c.name;
        EXPECT_EQ(line.group, 0) << c.name;
        EXPECT_EQ(line.calc, 1) << c.name;
        // The line's own number is its place in the draft, so this covers everything in front of
        // it. Those lines carry production groups, which leaves the door set as the first line of
        // group 0.
        for (int place = 1; place < line.number; ++place)
            EXPECT_NE(item.draft.line(place).group, 0) << c.name << ": the first priced line";
    }
}

TEST_F(GdCalculationTest, ComponentModeAddsTheProductMarginToTheCostedLines) {
    // With costed lines in front: S = 1000 for one door, margin 20 gives 1200 a door.
    for (const int quantity : {1, 3}) {
        // Two lines of 2 x 250 make the 1000. The third has calc 0 and must stay out of the sum;
        // with it the cost would be 1500 and the price 1800. The price is for one door, so three
        // doors still give 1200.
        orders::ItemDraft item;
        GdLineWriter lines(item, catalogue);
        catalogue.add(u8("BVK SHAFT"), QString(), 250);
        for (const int calc : {1, 1, 0}) {
            // The quantities go in before the kit is added, while group and calc are set after it
            // so that these values stand when next() moves on.
            lines.line().qunt = 2;
            lines.line().quantity = 1;
            lines.addCalcLine(u8("BVK SHAFT"), QString(), 0);
            lines.line().group = 3;
            lines.line().calc = calc;
            lines.next();
        }
        GdFormState s = doorState(Quelmo, GarageDoor, "V-Type: мікрохвиля", "білий");
        s.setText(DoorSlot::Quantity, QString::number(quantity));
        ASSERT_EQ(calcGdPrice(s, PriceTerms{20, true}, lines, item, catalogue), PricingStatus::Done);
        EXPECT_EQ(item.line(4).code, u8("QEV PANEL"));
        EXPECT_NEAR(item.line(4).price, 1200, 1e-9) << quantity << " doors";
    }
}

TEST_F(GdCalculationTest, DiscountsBecomeTheDoorSetsNegativeMargin) {
    // The second discount applies to what the first leaves: 0.90 x 0.95 = 0.855, a margin of -14.5
    // and not -15. Without an added discount the first one stands alone.
    EXPECT_DOUBLE_EQ(doorSetMargin(10, 5), -14.5);
    EXPECT_DOUBLE_EQ(doorSetMargin(10, std::nullopt), -10);
    EXPECT_DOUBLE_EQ(doorSetMargin(0, 0), 0);

    GdFormState s = listedDoor("V-Type: мікрохвиля", "білий");
    s.setText(DoorSlot::PanelDiscount, u8("10"));
    s.setText(DoorSlot::DiscountAdd, u8("5"));
    s.setText(DoorSlot::Quantity, u8("2"));
    const Calculation item = calculate(s);
    ASSERT_EQ(item.status, Calculation::Status::Ready);
    EXPECT_DOUBLE_EQ(doorSetLine(item.draft).margin, -14.5);
    // The door falls in the 900 class, so one costs 900 x 0.855 = 769.50 and two cost 1539. The
    // row shows the price per door with two decimals and the sum for the item with three.
    EXPECT_NEAR(item.total, 2 * 900 * 0.855, 1e-9);
    EXPECT_EQ(item.draft.row[orders::colPrice], u8("769,50"));
    EXPECT_EQ(item.draft.row[orders::colSum], u8("1539,000"));

    // Both texts use characters a number may contain but do not form one. They must fail the
    // calculation instead of passing as no discount.
    for (const char* wrong : {"-", "1-0"}) {
        s.setText(DoorSlot::PanelDiscount, u8(wrong));
        EXPECT_EQ(calculate(s).status, Calculation::Status::Failed) << wrong;
    }
}

TEST_F(GdCalculationTest, AReadyItemCarriesItsSlotsRowAndSpringChoices) {
    // The start draft is filled with leftovers: a list of choices, another width and two old
    // lines. The list has to survive, while the width and the lines must be replaced.
    start.springChoices = u8s({"6,0 x 67 x 1180  ( 23,4K )"});
    start.setFormDetail(DoorSlot::Width, u8("1111"));
    orders::TOrderCalcLine stale;
    stale.code = u8("OLD");
    stale.number = 1;
    ASSERT_TRUE(start.setLine(1, stale));
    ASSERT_TRUE(start.setLine(2, stale));

    GdFormState s = doorState(Quelmo, GarageDoor, "V-Type: мікрохвиля", "білий");
    // With this spring type the choices already in the draft are kept as they were, which the
    // comparison with the start draft checks below.
    s.setText(DoorSlot::SpringType, u8("розтяг"));
    s.setTicked(DoorSlot::Lock, true);
    const Calculation item = calculate(s);
    ASSERT_EQ(item.status, Calculation::Status::Ready);
    EXPECT_NE(item.draft.line(1).code, u8("OLD")) << "the old lines are gone";
    EXPECT_NE(item.draft.line(2).code, u8("OLD"));
    EXPECT_EQ(item.draft.formDetail(DoorSlot::Width), u8("3000"));
    EXPECT_EQ(item.draft.formDetail(DoorSlot::Lock), u8("true"));
    EXPECT_EQ(item.draft.formDetail(DoorSlot::Packing), QString()) << "every slot is written";
    EXPECT_EQ(item.draft.springChoices, start.springChoices);
    EXPECT_EQ(item.draft.row[orders::colName],
              u8("Гаражні ворота Quelmo, 3000x2500/V-Type: мікрохвиля, ручний"));
    EXPECT_EQ(item.draft.row[orders::colRate], u8("45,50"));
    // The calculation works on its own draft. A caller can therefore drop a refused result and
    // still hold the item as it was.
    EXPECT_EQ(start.lineCount(), 2) << "the start draft is left alone";
}

TEST_F(GdCalculationTest, ADoorWhoseSpringSearchAcceptsNoSpringIsNotHandedOver) {
    // Compared word for word with the refusal's message, so a change to the wording in the
    // calculation has to be made here too.
    const QString noSpring = u8("Помилка при підборі пружин для воріт! Змініть кількість пружин!");
    GdFormState brevask = listedDoor("V-Type: мікрохвиля", "білий");
    GdFormState quelmo = listedDoor("V-Type: мікрохвиля", "білий");
    quelmo.setText(DoorSlot::Manufacturer, Quelmo);
    quelmo.setText(DoorSlot::SpringType, u8("торсіон"));
    // The doors are held by reference, so both states must outlive the two loops.
    const struct {
        const char* name;
        const GdFormState& door;
    } doors[] = {{"Brevask", brevask}, {"Quelmo", quelmo}};
    // This first pass shows that both doors are accepted while the springs are active. The
    // refusals in the second pass can then only come from withdrawing them.
    for (const auto& d : doors) {
        const Calculation sprung = calculate(d.door);
        ASSERT_EQ(sprung.status, Calculation::Status::Ready) << d.name << ": the fixture's springs carry it";
        ASSERT_TRUE(sprung.springs);
        EXPECT_FALSE(sprung.springs->firstCode.isEmpty()) << d.name;
    }
    withdrawEverySpring();
    for (const auto& d : doors) {
        const Calculation item = calculate(d.door);
        EXPECT_EQ(item.status, Calculation::Status::SpringsRefused) << d.name;
        EXPECT_EQ(item.message, noSpring) << d.name;
        // The text belongs in the message alone. Repeated among the warnings, it would be shown to
        // the user twice.
        EXPECT_FALSE(item.warnings.contains(noSpring)) << d.name << ": the refusal is told once";
        EXPECT_TRUE(item.draft.row[orders::colName].isEmpty()) << d.name << ": no row to hand over";
        EXPECT_DOUBLE_EQ(item.total, 0) << d.name;
        // The window still shows what the search worked out: the turns and the leaf weight.
        ASSERT_TRUE(item.springs) << d.name;
        EXPECT_FALSE(item.springs->turnsText.isEmpty()) << d.name;
    }
}

TEST_F(GdCalculationTest, ASpringSearchTheDoorCannotCarryIsToldBeforeTheCostingFault) {
    GdFormState s = listedDoor("V-Type: мікрохвиля", "білий");
    // Replaces the FF05NL12 drum, whose springs can be worked out, with a name that yields no
    // diameter.
    s.setText(DoorSlot::Drum, u8("FFX"));
    const Calculation item = calculate(s);
    // The status reports the costing fault, not a spring refusal. The reason from the search is
    // kept as the last warning, so it can be shown first.
    EXPECT_EQ(item.status, Calculation::Status::Failed);
    ASSERT_FALSE(item.warnings.isEmpty());
    EXPECT_EQ(item.warnings.last(), u8("Барабан \"FFX\" не має діаметра: пружини не розраховуються!"));
}

TEST_F(GdCalculationTest, RefusalsLeaveNothingToHandOver) {
    // No builder lists components for this brand, so there are no panels to weigh and the
    // calculation stops before any price is looked up.
    GdFormState other = doorState(u8("Інший"), GarageDoor, "V-Type: мікрохвиля", "білий");
    EXPECT_EQ(calculate(other).status, Calculation::Status::LeafWeightRefused) << "no builder for the brand";

    GdFormState noRow = listedDoor("V-Type: мікрохвиля", "білий");
    // The tallest class ends at 3500. The panels are left as they were, so the leaf still has its
    // weight and the refusal comes from the price list.
    noRow.setText(DoorSlot::Height, u8("3600"));
    EXPECT_EQ(calculate(noRow).status, Calculation::Status::Failed) << "no price-list class this high";

    // Throws from the price lookup to show that a database error ends as a Failed status and does
    // not escape to the caller.
    class FailingCatalogue : public FakeGdCatalogue {
        std::optional<double> doorListCost(const QString&, const QString&, const QString&, const QString&,
                                           int, int) override {
            throw EDatabaseError(u8("connection lost"));
        }
    } failing;
    // This catalogue starts without the fixture's rows. It needs the panel kit and the springs, or
    // the door would be refused before the price list is reached.
    failing.add(u8("PNL VWG 610"), u8("білий"), 100, 12);
    failing.springs = catalogue.springs;
    EXPECT_EQ(
        calculateItem(listedDoor("V-Type: мікрохвиля", "білий"), start, failing, PriceTerms{20, false}, 45.5)
            .status,
        Calculation::Status::Failed);
}

} // namespace
