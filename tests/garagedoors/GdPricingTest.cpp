// The priced lines behind a door's components: the option surcharges with the panel discount and
// the percentages of the door set, and the automation lines of a motor with its remotes.
#include "garagedoors/GdPricing.h"
#include "garagedoors/GdAutomation.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdToolkit.h"
#include "tests/garagedoors/AnyKitCatalogue.h"
#include "tests/garagedoors/DoorState.h"
#include "tests/support/TestText.h"

#include <functional>
#include <gtest/gtest.h>

using namespace gd;

namespace {

// One price-list row and a catalogue stand behind these tests. A test takes door(), changes a few
// slots, sends it through price() and reads the returned lines together with status and warnings,
// which price() overwrites on each call. The automation fixture below derives from this one and
// reuses the door and the catalogue, but calls addAutomation in place of calcGdPrice.
class GdPricingTest : public ::testing::Test {
protected:
    GdPricingTest() {
        // The row reaches up to 6000 wide and 3500 high and costs 1000 a door, so 1 % of the door
        // set is 10. A higher door finds no row, which the missing-rows test relies on.
        catalogue.priceList = {{Brevask, GarageDoor, u8("V-Type: мікрохвиля"), QString(), 6000, 3500, 1000}};
        catalogue.prices.insert(u8("BVK 30B20"), 12);
    }

    // The two discounts compound: 0.9 x 0.95 = 0.855 of the price is left, so the door set's
    // margin is -14.5. The surcharges take just the panel discount and end at -10.
    static GdFormState door() {
        GdFormState s = doorState(Brevask, GarageDoor, "V-Type: мікрохвиля", "білий");
        s.setText(DoorSlot::PanelDiscount, u8("10"));
        s.setText(DoorSlot::DiscountAdd, u8("5"));
        return s;
    }

    // The priced lines of a door with no components: the door set first.
    std::vector<orders::TOrderCalcLine> price(const GdFormState& s, bool byComponents = false) {
        // The draft is replaced before the writer is bound to it, so a second call in the same
        // test starts again from the first line.
        item = orders::ItemDraft{};
        GdLineWriter lines(item, catalogue);
        // The margin of 20 does not touch a price-list door set, which stays at 1000. With
        // byComponents the door set is the sum of the costed lines plus that margin, and it is 0
        // here because no costed line was written before the call.
        status = calcGdPrice(s, PriceTerms{20, byComponents}, lines, item, catalogue);
        warnings = lines.warnings();
        return item.lines();
    }

    AnyKitCatalogue catalogue;
    orders::ItemDraft item;
    PricingStatus status = PricingStatus::Failed;
    QStringList warnings;
};

TEST_F(GdPricingTest, SurchargesFollowTheDoorSetWithThePanelDiscount) {
    struct Case {
        const char* name;
        std::function<void(GdFormState&)> set;
        const char* code; // nullptr: no surcharge line
        double qunt;
        int quantity;
        // The unit price expected when a case names none. The lift cases name one, since there the
        // price holds the percentage and qunt the 1 % units: 10 x 5 makes 50, which is 5 % of
        // 1000.
        double price = 10;
    };
    // Each case lists its one surcharge, as the door set is checked separately. The RAL shade goes
    // by area, 3.0 x 2.5 = 7.5 in qunt; windows and struts are counted in quantity.
    const Case cases[] = {
        {"a RAL shade by the door's area",
         [](GdFormState& s) { s.setText(DoorSlot::PanelColor, RalOfChoice); }, "BVK RAL", 7.5, 1},
        {"low lift: 5 % of the door set",
         [](GdFormState& s) { s.setText(DoorSlot::HeadroomType, u8("низький")); }, "BVK HDR", 10, 1, 5},
        {"lowered lift: 3 %",
         [](GdFormState& s) { s.setText(DoorSlot::HeadroomType, u8("стандартний понижений")); }, "BVK HDR",
         10, 1, 3},
        {"another lift type: 99 %",
         [](GdFormState& s) { s.setText(DoorSlot::HeadroomType, u8("високий з верхнім розміщенням валу")); },
         "BVK HDR", 10, 1, 99},
        {"a lock", [](GdFormState& s) { s.setTicked(DoorSlot::Lock, true); }, "BVK ZR5", 1, 1},
        {"own profile colour at 4999",
         [](GdFormState& s) {
             s.setTicked(DoorSlot::TopBottomProfileOwnColor, true);
             s.setText(DoorSlot::Width, u8("4999"));
         },
         "BVK TBPR BL", 1, 10},
        {"own profile colour at 2250: 4.5 to the even 4",
         [](GdFormState& s) {
             // 2250 / 500 is exactly 4.5, and the half goes to the even neighbour, so 4 is
             // expected and not 5. The 4999 of the case before gives 9.998, which rounds to 10.
             s.setTicked(DoorSlot::TopBottomProfileOwnColor, true);
             s.setText(DoorSlot::Width, u8("2250"));
         },
         "BVK TBPR BL", 1, 4},
        {"a pass door of another type", [](GdFormState& s) { s.setTicked(DoorSlot::PassDoor, true); },
         "BVK ERROR", 1, 1},
        {"two windows",
         [](GdFormState& s) {
             s.setTicked(DoorSlot::Window, true);
             s.setText(DoorSlot::WindowType, u8("Вікно прямокутне 633х334, чорне"));
             s.setText(DoorSlot::WindowQuantity, u8("2"));
         },
         "BVK 2415 NA", 1, 2},
        {"tandem rollers: 1 % units of the door set",
         [](GdFormState& s) { s.setTicked(DoorSlot::TandemRollers, true); }, "BVK TANDEM ROL", 10, 1},
        {"spring life 25 thousand",
         [](GdFormState& s) { s.setText(DoorSlot::TorsionSpringType, u8("25 тис. циклів")); }, "BRV TRS 25",
         10, 1},
        {"spring life 20 thousand adds nothing",
         [](GdFormState& s) { s.setText(DoorSlot::TorsionSpringType, u8("20 тис. циклів")); }, nullptr, 0, 0},
        {"two struts of a 5500 door",
         [](GdFormState& s) {
             s.setTicked(DoorSlot::Struts, true);
             s.setText(DoorSlot::StrutQuantity, u8("2"));
             s.setText(DoorSlot::Width, u8("5500"));
         },
         "BVK 68SC6020", 1, 2},
        {"anti-rust above 3000",
         [](GdFormState& s) {
             s.setTicked(DoorSlot::AntiRust, true);
             s.setText(DoorSlot::Height, u8("3001"));
         },
         "BVK ANTRS-2", 1, 1},
        {"two panoramic sections of 500",
         [](GdFormState& s) {
             // The panel types are needed besides the tick, which on its own gives a warning
             // instead. A section is 3.0 x 0.5 = 1.5 square metres in qunt, and the two equal ones
             // share a line with quantity 2.
             s.setTicked(DoorSlot::AlumSection, true);
             s.setText(DoorSlot::Panel1, u8("500"));
             s.setText(DoorSlot::PanelType1, AlumPanelType);
             s.setText(DoorSlot::Panel2, u8("500"));
             s.setText(DoorSlot::PanelType2, AlumPanelType);
         },
         "BVK PNRM", 1.5, 2},
        {"the sensor without its pass door",
         [](GdFormState& s) { s.setTicked(DoorSlot::OpenPassDoorSensor, true); }, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        GdFormState s = door();
        c.set(s);
        const auto lines = price(s);
        ASSERT_EQ(status, PricingStatus::Done) << c.name;
        // Fatal, because lines[0] would read past the end of an empty list. It ends the whole
        // test, so the cases after a failing one do not run.
        ASSERT_GE(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].code, u8("BVK PANEL")) << c.name;
        EXPECT_DOUBLE_EQ(lines[0].margin, -14.5) << c.name;
        if (!c.code) {
            EXPECT_EQ(lines.size(), 1u) << c.name;
            continue;
        }
        ASSERT_EQ(lines.size(), 2u) << c.name;
        const orders::TOrderCalcLine& line = lines[1];
        EXPECT_EQ(line.code, u8(c.code)) << c.name;
        EXPECT_NEAR(line.qunt, c.qunt, 1e-9) << c.name;
        EXPECT_EQ(line.quantity, c.quantity) << c.name;
        EXPECT_DOUBLE_EQ(line.price, c.price) << c.name;
        EXPECT_DOUBLE_EQ(line.margin, -10) << c.name << ": the panel discount alone";
        // Group 0 marks a priced line, in contrast to the nonzero groups of the component lines.
        // calc is 0 for these surcharges, whereas the spring bumper further down has calc 1.
        EXPECT_EQ(line.group, 0) << c.name;
        EXPECT_EQ(line.calc, 0) << c.name;
    }
}

TEST_F(GdPricingTest, HangersOfAHighHeadroomGoIntoThePriceListDoorSet) {
    GdFormState s = door();
    s.setText(DoorSlot::Headroom, u8("800"));
    EXPECT_DOUBLE_EQ(price(s)[0].price, 1000 + 3 * 12);
    s.setTicked(DoorSlot::AngleNotBracket, true);
    EXPECT_DOUBLE_EQ(price(s)[0].price, 1000);
    s.setTicked(DoorSlot::AngleNotBracket, false);
    EXPECT_EQ(price(s, true).size(), 1u) << "by components the hangers are component lines";
    EXPECT_DOUBLE_EQ(price(s, true)[0].price, 0);
}

TEST_F(GdPricingTest, ChainPanoramicWarningBumpersAndMissingRows) {
    GdFormState s = door();
    s.setTicked(DoorSlot::Winch, true);
    s.setText(DoorSlot::Height, u8("5001"));
    // Priced by components, because the price list ends at a height of 3500 and would fail this
    // door. The chain is 2 x 5001 = 10002 mm, and the 2 mm above ten metres are charged as a whole
    // metre. At 5000 it is exactly ten metres and the third line goes.
    auto lines = price(s, true);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].code, u8("BVK 723A25"));
    EXPECT_DOUBLE_EQ(lines[2].qunt, 1) << "chain 10002 mm: one metre above ten";
    s.setText(DoorSlot::Height, u8("5000"));
    EXPECT_EQ(price(s, true).size(), 2u);

    s = door();
    s.setTicked(DoorSlot::AlumSection, true);
    EXPECT_EQ(price(s).size(), 1u);
    EXPECT_EQ(warnings, QStringList{PanoramicCostWarning});

    s = door();
    s.setTicked(DoorSlot::SpringBumper, true);
    lines = price(s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].code, u8("BVK 719C"));
    EXPECT_EQ(lines[1].calc, 1);

    s = door();
    // The width sits on the row's limit and the height one millimetre over it, so the height alone
    // rules the row out.
    s.setText(DoorSlot::Width, u8("6000"));
    s.setText(DoorSlot::Height, u8("3501"));
    price(s);
    EXPECT_EQ(status, PricingStatus::Failed) << "no price-list row: no price of 0";
}

TEST_F(GdPricingTest, ComponentModePercentagesArePerDoor) {
    // Costed lines worth 500 a door; with a margin of 20 the door set is 600 a door, and the
    // tandem surcharge takes 1 % units of that, for three doors as for one.
    for (const int doors : {1, 3}) {
        orders::ItemDraft draft;
        GdLineWriter lines(draft, catalogue);
        // A quantity of 50 at the catalogue's 10 gives the 500, and group 1 makes it a costed
        // line. The fields are filled before next() moves the writer on, since line() refers to
        // the line it stands on.
        lines.line().qunt = 1;
        lines.line().quantity = 50;
        lines.addCalcLine(u8("417"), QString(), 0);
        lines.line().calc = 1;
        lines.line().group = 1;
        lines.line().margin = 0;
        lines.next();
        GdFormState s = door();
        s.setText(DoorSlot::Quantity, QString::number(doors));
        s.setTicked(DoorSlot::TandemRollers, true);
        ASSERT_EQ(calcGdPrice(s, PriceTerms{20, true}, lines, draft, catalogue), PricingStatus::Done);
        // Places count from 1: the costed line, the door set, the surcharge. 500 x 1.2 = 600, and
        // 600 / 100 = 6 units of 1 %. Multiplying by the three doors would wrongly give 1800 and
        // 18.
        EXPECT_NEAR(draft.line(2).price, 600, 1e-9) << doors;
        EXPECT_EQ(draft.line(3).code, u8("BVK TANDEM ROL"));
        EXPECT_NEAR(draft.line(3).qunt, 6, 1e-9) << doors;
    }
}

// Runs the automation lines alone, with no door set in front, so index 0 is the motor when one is
// chosen. automate() renews item but leaves status and warnings untouched.
class GdAutomationTest : public GdPricingTest {
protected:
    std::vector<orders::TOrderCalcLine> automate(const GdFormState& s) {
        item = orders::ItemDraft{};
        GdLineWriter lines(item, catalogue);
        addAutomation(s, lines, catalogue);
        return item.lines();
    }

    // The motor's 7 differs from the panel discount of 10 that door() sets, so a line's margin
    // shows which of the two was applied. An empty motor text stands for no motor.
    static GdFormState motorDoor(const char* motor) {
        GdFormState s = door();
        s.setText(DoorSlot::ControlType, Automatic);
        s.setText(DoorSlot::Motor, u8(motor));
        s.setText(DoorSlot::MotorDiscount, u8("7"));
        s.setText(DoorSlot::RemoteQuantity, u8("0"));
        return s;
    }

    static QStringList codes(const std::vector<orders::TOrderCalcLine>& lines) {
        QStringList list;
        for (const orders::TOrderCalcLine& line : lines)
            list << line.code;
        return list;
    }
};

TEST_F(GdAutomationTest, MotorsWithTheirRailsKitsAndRemotes) {
    // The number is how many remotes come with the motor, the code is the remote's kit. With 0 a
    // remote line is added even if no extra one is ordered, which is why the first case lists the
    // code twice: once for the motor, once for the two extras.
    catalogue.motorRemotes.insert(u8("Nice Spin 6041"), {0, u8("ALT FLO2RE")});
    catalogue.motorRemotes.insert(u8("Nice SU 2000"), {2, u8("ALT FLO2RE")});
    catalogue.motorRemotes.insert(u8("Nice Shel 75 KCE"), {3, u8("ALT FLO2RE")});
    catalogue.motorRemotes.insert(u8("Drevix 800 C"), {1, u8("ALT DRX-2")});
    struct Case {
        const char* name;
        const char* motor;
        const char* height;
        std::function<void(GdFormState&)> set;
        QStringList codes;
    };
    const auto none = [](GdFormState&) {};
    const Case cases[] = {
        {"Spin 6041 with two extra remotes", "Nice Spin 6041", "2500",
         [](GdFormState& s) { s.setText(DoorSlot::RemoteQuantity, u8("2")); },
         u8s({"Nice Spin 6041", "ALT OXI BD", "ALT SNA 6", "ALT FLO2RE", "ALT FLO2RE"})},
        {"SU 2000 with its rail kits", "Nice SU 2000", "2500", none,
         u8s({"Nice SU 2000", "ALT OXI BD", "ALT A924"})},
        {"Shel above 2300 gets the extension", "Nice Shel 75 KCE", "2301", none,
         u8s({"Nice Shel 75 KCE", "ALT SH1"})},
        {"Shel at 2300 does not", "Nice Shel 75 KCE", "2300", none, u8s({"Nice Shel 75 KCE"})},
        {"Drevix C by height", "Drevix 800 C", "2700", none, u8s({"Drevix 800 C", "ALT LGR-3600 C"})},
        {"Drevix C above its last band: no rail", "Drevix 800 C", "3301", none, u8s({"Drevix 800 C"})},
        {"release without a lock and no motor", "", "2500",
         [](GdFormState& s) { s.setTicked(DoorSlot::ManualOverride, true); }, u8s({"ALT RM 0104-4500"})},
        {"release with a lock: the lock kits follow", "Nice Spin 6041", "2500",
         [](GdFormState& s) {
             // With the lock ticked the release takes ALT SPA 2, ZM-07 and ZM-11 in place of the
             // ALT RM 0104-4500 listed for a release without a lock.
             s.setTicked(DoorSlot::ManualOverride, true);
             s.setTicked(DoorSlot::Lock, true);
         },
         u8s({"Nice Spin 6041", "ALT OXI BD", "ALT SNA 6", "ALT FLO2RE", "ALT SPA 2", "ZM-07", "ZM-11"})},
        {"SU release kits", "Nice SU 2000", "2500",
         [](GdFormState& s) { s.setTicked(DoorSlot::ManualOverride, true); },
         u8s({"Nice SU 2000", "ALT OXI BD", "ALT A924", "ALT KIO", "ALT KA1"})},
        {"a manual door has none",
         "Nice SU 2000",
         "2500",
         [](GdFormState& s) { s.setText(DoorSlot::ControlType, orders::DoorManual); },
         {}},
    };
    for (const Case& c : cases) {
        GdFormState s = motorDoor(c.motor);
        s.setText(DoorSlot::Height, u8(c.height));
        // Runs last, so a case can override what motorDoor set, as the manual door does with the
        // control type.
        c.set(s);
        const auto lines = automate(s);
        EXPECT_EQ(codes(lines), c.codes) << c.name;
        for (const orders::TOrderCalcLine& line : lines) {
            EXPECT_EQ(line.group, 0) << c.name;
            EXPECT_EQ(line.calc, 1) << c.name;
        }
    }
}

TEST_F(GdAutomationTest, RemoteNamesDiscountsAndTheExtensionChain) {
    catalogue.motorRemotes.insert(u8("Nice Spin 6041"), {0, u8("ALT FLO2RE")});
    catalogue.motorRemotes.insert(u8("Nice SU 2000"), {2, u8("ALT FLO2RE")});
    catalogue.motorRemotes.insert(u8("Nice Shel 75 KCE"), {3, u8("ALT FLO2RE")});
    catalogue.motorRemotes.insert(u8("Marantec Comfort 270"), {1, u8("ALT DIGITAL 572")});
    // The note in brackets goes by the number of remotes: 2, 1 and 0 have their own wording, and
    // the 3 of the Shel motor leaves the name bare.
    EXPECT_EQ(automate(motorDoor("Nice SU 2000"))[0].kitName,
              u8("Комплектуюча Nice SU 2000 (2 пульти в комплекті)"));
    EXPECT_EQ(automate(motorDoor("Marantec Comfort 270"))[0].kitName,
              u8("Комплектуюча Marantec Comfort 270 (1 пульт в комлекті)"));
    EXPECT_EQ(automate(motorDoor("Nice Spin 6041"))[0].kitName,
              u8("Комплектуюча Nice Spin 6041 (без пультів в комплекті)"));
    EXPECT_EQ(automate(motorDoor("Nice Shel 75 KCE"))[0].kitName, u8("Комплектуюча Nice Shel 75 KCE"));

    GdFormState s = motorDoor("Nice Spin 6041");
    s.setText(DoorSlot::RemoteQuantity, u8("2"));
    s.setTicked(DoorSlot::ManualOverride, true);
    auto lines = automate(s);
    // Motor, two kits, the motor's remote, the extra remotes and the release. The check is fatal
    // because indexes up to 5 are read next.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_DOUBLE_EQ(lines[0].margin, -7) << "the motor discount";
    EXPECT_EQ(lines[3].quantity, 1) << "the remote of a motor sold without one";
    EXPECT_EQ(lines[4].quantity, 2);
    EXPECT_TRUE(lines[4].kitName.endsWith(u8(" (додатковий)")));
    EXPECT_EQ(lines[5].code, u8("ALT RM 0104-4500"));
    EXPECT_DOUBLE_EQ(lines[5].margin, -10) << "this release kit carries the panel discount";

    // An empty panel discount counts as none.
    s.setText(DoorSlot::PanelDiscount, QString());
    EXPECT_DOUBLE_EQ(automate(s)[5].margin, 0);

    // The chain runs twice over height and headroom: 2 x (4000 + 1100) = 10200 mm, whose last 200
    // mm count as one metre, while 2 x (4000 + 1000) is exactly ten metres and adds nothing.
    for (const auto& [headroom, chain] : {std::pair{"1100", true}, std::pair{"1000", false}}) {
        GdFormState gm = motorDoor("GM-D-70DC");
        gm.setText(DoorSlot::HeadroomType, VerticalTopShaftLift);
        gm.setText(DoorSlot::Height, u8("4000"));
        gm.setText(DoorSlot::Headroom, u8(headroom));
        lines = automate(gm);
        EXPECT_EQ(lines.back().code == u8("GM CH-2"), chain) << headroom;
        if (chain) {
            EXPECT_DOUBLE_EQ(lines.back().qunt, 1) << "10200 mm of chain";
        }
    }
}

} // namespace

namespace {

// A loaded line: what the order stores, without the texts the catalogue gives its kits.
orders::TOrderCalcLine storedLine(const char* code, int group, const char* name = "") {
    // codeAl and unitName are left unset, so whatever they hold later was put there by
    // restoreLineTexts. The price of 100 shows that amounts are left alone.
    orders::TOrderCalcLine line;
    line.code = u8(code);
    line.kitName = u8(name);
    line.qunt = 1;
    line.quantity = 1;
    line.price = 100;
    line.group = group;
    return line;
}

} // namespace

TEST(GdStoredLinesTest, TheLinesThePricingNamesItselfGetTheirNamesBackAfterLoading) {
    // Texts come back when the group is 0, the stored name is empty and the code is one the
    // pricing names itself. The last four rows fail at least one of these and must stay as stored.
    const struct {
        const char* name;
        orders::TOrderCalcLine stored;
        const char* kitName;
        const char* codeAl;
        const char* unit;
    } cases[] = {
        {"Brevask door set", storedLine("BVK PANEL", 0), "Панель воріт", "BVK PANEL", "шт."},
        {"Quelmo door set", storedLine("QEV PANEL", 0), "Панель воріт", "QEV PANEL", "шт."},
        {"lift surcharge", storedLine("BVK HDR", 0), "Доплата за тип підйому воріт", "BVK HDR", "шт."},
        {"a kit the catalogue named", storedLine("BVK ZR5", 0, "Замок"), "Замок", "", ""},
        {"a catalogue's own door-set kit", storedLine("BVK PANEL", 0, "Панель з каталогу"),
         "Панель з каталогу", "", ""},
        {"a production line of that code", storedLine("BVK PANEL", 1), "", "", ""},
        {"an unknown priced line", storedLine("BVK NONE", 0), "", "", ""},
    };
    orders::ItemBuffers item;
    int place = 0;
    for (const auto& c : cases) {
        orders::TOrderCalcLine line = c.stored;
        line.number = ++place;
        item.setLine(place, line);
    }
    restoreLineTexts(item);
    place = 0;
    for (const auto& c : cases) {
        const orders::TOrderCalcLine& line = item.line(++place);
        EXPECT_EQ(line.code, c.stored.code) << c.name;
        EXPECT_EQ(line.kitName, u8(c.kitName)) << c.name;
        EXPECT_EQ(line.codeAl, u8(c.codeAl)) << c.name;
        EXPECT_EQ(line.unitName, u8(c.unit)) << c.name;
        EXPECT_EQ(line.price, 100) << c.name;
    }
}
