// The option-list reads of the door catalogue on the demo database: every list of the door window
// fills for both brands and every door type, panel and colour, and a dealer's installation offers
// what a dealer may order.
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/GdLists.h"
#include "platform/db/StatementCounter.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/QueryValues.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

using Bound = GdCatalogue::HeadroomBound;

// Reads the door catalogue through the data module's first query and checks the option lists that
// come back. One test walks from brand to door type, panel, colour and structure; another lets
// refreshLists fill a whole form from a few typed values; a third inserts its own rows and counts
// statements to show that lists are filtered in memory after one read. The catalogue is bound to
// the query while the fixture is being constructed, so the data module has to exist before that.
// Dealer limits need another installation and therefore use a fixture of their own.
class GdListsDbTest : public DataModuleTest {
protected:
    GdCatalogueDb catalogue{dm->q1};
};

TEST_F(GdListsDbTest, EveryListFillsForBothBrandsAndEveryDoorType) {
    for (const QString& brand : {Brevask, Quelmo}) {
        // 2500 suits both door types, while 3600 leaves only the industrial one, so the pair of
        // calls shows that the height filters the list.
        const QStringList types = catalogue.doorTypes(brand, 2500);
        EXPECT_EQ(types, QStringList({GarageDoor, IndustrialDoor})) << brand.toStdString();
        EXPECT_EQ(catalogue.doorTypes(brand, 3600), QStringList({IndustrialDoor})) << brand.toStdString();
        for (const QString& type : types) {
            const std::string where = (brand + u8(" ") + type).toStdString();
            // Headroom 700 is enough for the standard lift under either minimum, so switching to
            // automation must not remove it here.
            for (const Bound bound : {Bound::ManualMinimum, Bound::AutomaticMinimum})
                EXPECT_TRUE(catalogue.liftTypes(type, brand, 700, bound).contains(u8("стандартний")))
                    << where;
            // At 220 the standard lift must be gone once the automatic minimum applies; a list
            // that is empty altogether is accepted too.
            EXPECT_TRUE(
                catalogue.liftTypes(type, brand, 220, Bound::AutomaticMinimum).isEmpty() ||
                !catalogue.liftTypes(type, brand, 220, Bound::AutomaticMinimum).contains(u8("стандартний")))
                << where << ": automation needs more headroom";
            const QStringList panels = catalogue.panels(type, brand);
            EXPECT_FALSE(panels.isEmpty()) << where;
            // Each panel must offer a colour and each of those colours a structure, otherwise a
            // choice made in one list would leave the next one empty.
            for (const QString& panel : panels) {
                const QStringList colors = catalogue.panelColors(panel, brand);
                EXPECT_FALSE(colors.isEmpty()) << where << " " << panel.toStdString();
                for (const QString& color : colors)
                    EXPECT_FALSE(catalogue.panelStructures(panel, brand, color).isEmpty())
                        << where << " " << panel.toStdString() << " " << color.toStdString();
            }
        }
    }
    EXPECT_EQ(catalogue.ralColors().value(0), u8("RAL 9016 транспортний білий"));

    const QStringList garageMotors = catalogue.motors(7.5, 2500, false);
    EXPECT_EQ(garageMotors.value(0), u8("Nice Spin 6031"));
    // removeDuplicates works in place, so it runs on a copy that is then compared with the list as
    // it was read.
    QStringList once = garageMotors;
    once.removeDuplicates();
    EXPECT_EQ(garageMotors, once) << "each motor once";
    EXPECT_EQ(catalogue.motors(20, 4000, true), QStringList{u8("GM-D-100")});
    // Both type numbers are checked, and an unknown motor must give an empty result rather than a
    // default number.
    EXPECT_EQ(catalogue.motorType(u8("GM-D-100")), std::optional<int>(2));
    EXPECT_EQ(catalogue.motorType(u8("Nice Spin 6031")), std::optional<int>(1));
    EXPECT_FALSE(catalogue.motorType(u8("Nice Spin 9999")));
    // The motors whose extension chains the automation lines know are offered and priced.
    const QStringList highMotors = catalogue.motors(15, 4000, true);
    for (const char* code : {"GM-D-40", "GM-D-70DC"}) {
        EXPECT_TRUE(highMotors.contains(u8(code))) << code;
        EXPECT_EQ(catalogue.motorType(u8(code)), std::optional<int>(2)) << code;
        const std::optional<PricedKit> kit = catalogue.pricedKit(u8(code), QString());
        // The price is read through the optional on the next line, so a missing kit has to stop
        // the test first.
        ASSERT_TRUE(kit) << code;
        EXPECT_GT(kit->price, 0) << code;
    }
}

// Only the typed values and the brand, door type and control are given. The other lists have to
// choose a value for themselves from what the earlier choices allow.
TEST_F(GdListsDbTest, TheChainFillsEveryListOfADemoDoor) {
    struct Door {
        const char* brand;
        const char* doorType;
        const char* width;
        const char* height;
        const char* headroom;
        const char* control;
    };
    const Door doors[] = {
        {"Brevask", "гаражні", "3000", "2500", "300", "ручний"},
        {"Quelmo", "гаражні", "3000", "2500", "300", "автоматика"},
        {"Brevask", "промислові", "5000", "4000", "600", "автоматика"},
        {"Quelmo", "промислові", "5000", "4000", "600", "ручний"},
    };
    for (const Door& d : doors) {
        GdFormState s;
        s.setText(DoorSlot::Manufacturer, u8(d.brand));
        s.setText(DoorSlot::DoorType, u8(d.doorType));
        s.setText(DoorSlot::Width, u8(d.width));
        s.setText(DoorSlot::Height, u8(d.height));
        s.setText(DoorSlot::Headroom, u8(d.headroom));
        s.setText(DoorSlot::ControlType, u8(d.control));
        s.setText(DoorSlot::Quantity, u8("1"));
        s.setText(DoorSlot::Pitch, u8("0"));
        s.setText(DoorSlot::LintelToTrack, u8("0"));
        // The loop relies on the five panel slots being numbered in sequence.
        for (int slot = DoorSlot::Panel1; slot <= DoorSlot::Panel5; ++slot)
            s.setText(slot, u8("610"));
        ControlInputs inputs;
        FormChanges changes;
        // The editor works on s and changes themselves, which is why both can be inspected
        // directly after the refresh.
        FormEditor form(s, changes);
        refreshLists(form, catalogue, inputs, {});
        // The drum list has a call of its own, made after the refresh has settled the other
        // choices.
        fillDrumList(form, catalogue);
        const std::string where = std::string(d.brand) + " " + d.doorType;
        // Checked before the slots, since a fault recorded during filling would explain an empty
        // one.
        EXPECT_TRUE(changes.faults.isEmpty()) << where;
        for (const int slot :
             {DoorSlot::Manufacturer, DoorSlot::DoorType, DoorSlot::HeadroomType, DoorSlot::Panel,
              DoorSlot::PanelColor, DoorSlot::PanelStructure, DoorSlot::Motor, DoorSlot::Drum,
              DoorSlot::SpringType, DoorSlot::TorsionSpringType, DoorSlot::TopProfile,
              DoorSlot::BottomProfile, DoorSlot::BottomSeal})
            EXPECT_FALSE(s.text(slot).isEmpty()) << where << ", slot " << slot;
        // Refilling a list must keep a choice that is still valid; falling back to the first entry
        // would change the brand or type in some of these rows.
        EXPECT_EQ(s.text(DoorSlot::Manufacturer), u8(d.brand)) << where;
        EXPECT_EQ(s.text(DoorSlot::DoorType), u8(d.doorType)) << where;
        EXPECT_TRUE(checkRequiredFields(s)) << where;
    }
}

// A brand and a panel of the test's own, with the rows a condition leaves out: inactive ones,
// another brand's, bounds without a value, a colour name held by two colour rows. Each list a
// size filters comes from the brand's or the panel's rows read once.
TEST_F(GdListsDbTest, ListsThatASizeFiltersAreReadOnceAndFilteredAsTheirConditionsSay) {
    // Values are bound by position to :p0, :p1 and so on, so each list has to follow the order of
    // the placeholders. The inserts run on the second query and leave the catalogue's own query
    // alone.
    const auto insert = [](const char* sql, const QVariantList& values) {
        execWithValues(dm->q2, QString::fromUtf8(sql), values);
    };
    // An empty QVariant is bound as SQL NULL, which stands for a bound without a value.
    const QVariant none;
    const char* types = "insert into gdTypes (gdtId, gdtName, gdtManufacturer, gdtMaxHeight, gdtActive,"
                        " gdtOrder) values (:p0, :p1, :p2, :p3, :p4, :p5)";
    // The last value is the sort order and runs against the ids: B has 1, A has 2 and D has 3. The
    // inactive C and the other brand's E have 0, so they would come first if they were let
    // through.
    insert(types, {9001, u8("A"), u8("Тест"), 3000, 1, 2});
    insert(types, {9002, u8("B"), u8("Тест"), none, 1, 1}); // no height limit
    insert(types, {9003, u8("C"), u8("Тест"), 5000, 0, 0}); // inactive
    insert(types, {9004, u8("D"), u8("Тест"), 4000, 1, 3});
    insert(types, {9005, u8("E"), u8("Інший"), 9000, 1, 0});
    const char* lifts = "insert into gdHeadroom (gdhId, gdhName, gdhHeadroomMin, gdhHeadroomMax,"
                        " gdhHeadroomAuto, gdhManufacturer, gdhActive, gdhPriority)"
                        " values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)";
    // l1 accepts 100 to 500 and l2 150 to 400, with l2 ahead by priority. The other three would
    // each fit some size asked for below if their condition were dropped.
    insert(lifts, {9101, u8("l1"), 100, 500, 200, u8("Тест"), 1, 2});
    insert(lifts, {9102, u8("l2"), 150, 400, none, u8("Тест"), 1, 1}); // no automatic minimum
    insert(lifts, {9103, u8("l3"), 100, 900, 100, u8("Тест"), 0, 0});  // inactive
    insert(lifts, {9104, u8("l4"), 100, none, 100, u8("Тест"), 1, 3}); // no maximum
    insert(lifts, {9105, u8("l5"), 100, 800, 100, u8("Інший"), 1, 0});
    // Type A is linked to all five lifts, so the inactive flag, the missing maximum and the brand
    // have to keep l3, l4 and l5 out, not a missing link. B gets l1 alone and C has no link.
    for (const auto& [type, lift] : {std::pair{9001, 9101}, std::pair{9001, 9102}, std::pair{9001, 9103},
                                     std::pair{9001, 9104}, std::pair{9001, 9105}, std::pair{9002, 9101}})
        insert("insert into gdTypeHeadroom (gdthType, gdthHeadroom) values (:p0, :p1)", {type, lift});
    insert("insert into gdPanels (gdpId, gdpName, gdpManufacturer, gdpActive) values (:p0, :p1, :p2, 1)",
           {9201, u8("P"), u8("Тест")});
    const char* colors =
        "insert into colors (colId, colName, colR, colG, colB) values (:p0, :p1, :p2, :p3, :p4)";
    // The name c1 belongs to ids 9301 and 9303 with different values, so a lookup by name has to
    // deal with two rows.
    insert(colors, {9301, u8("c1"), 1, 2, 3});
    insert(colors, {9302, u8("c2"), 4, 5, 6});
    insert(colors, {9303, u8("c1"), 7, 8, 9}); // the same name again
    insert(colors, {9304, u8("c3"), 10, 11, 12});
    // c2 is linked before c1, yet the list is expected as c1, c2, so it does not follow the order
    // of insertion. The inactive c3 must not appear.
    for (const auto& [color, active] : {std::pair{9302, 1}, std::pair{9301, 1}, std::pair{9304, 0}})
        insert("insert into gdPanelColor (gdpcPanel, gdpcColor, gdpcActive) values (9201, :p0, :p1)",
               {color, active});
    for (const auto& [id, name] : {std::pair{9401, "s1"}, std::pair{9402, "s2"}, std::pair{9403, "s3"}})
        insert("insert into gdStructure (gdsId, gdsName) values (:p0, :p1)", {id, u8(name)});
    // s2 hangs on the first c1 row and s1 on the second, which the panel itself does not link.
    // Both must be found under the name c1. s3 is inactive for c1 and active for c2, so the flag
    // counts per structure and colour together.
    for (const auto& [structure, color, active] : {std::tuple{9402, 9301, 1}, std::tuple{9401, 9303, 1},
                                                   std::tuple{9403, 9301, 0}, std::tuple{9403, 9302, 1}})
        insert("insert into gdPanelStructure (gdpsPanel, gdpsStructure, gdpsColor, gdpsActive)"
               " values (9201, :p0, :p1, :p2)",
               {structure, color, active});

    // Created after the inserts, so that only the catalogue's reads are counted.
    const db::StatementCounter counter;
    // Without a height there is no filter and B stays in. With one, B drops out because its
    // missing limit satisfies no comparison, and 3000 still admits A, whose limit is exactly 3000.
    EXPECT_EQ(catalogue.doorTypes(u8("Тест"), std::nullopt), u8s({"B", "A", "D"}));
    EXPECT_EQ(catalogue.doorTypes(u8("Тест"), 3000), u8s({"A", "D"})) << "a type without a limit is left out";
    EXPECT_EQ(catalogue.doorTypes(u8("Тест"), 3001), u8s({"D"}));
    const struct {
        const char* type;
        int headroom;
        Bound bound;
        QStringList lifts;
    } cases[] = {
        {"A", 300, Bound::None, u8s({"l2", "l1"})},
        {"A", 300, Bound::ManualMinimum, u8s({"l2", "l1"})},
        {"A", 120, Bound::ManualMinimum, u8s({"l1"})},
        {"A", 300, Bound::AutomaticMinimum, u8s({"l1"})}, // l2 has no automatic minimum
        {"A", 450, Bound::None, u8s({"l1"})},
        {"A", 600, Bound::None, {}},
        {"A  ", 300, Bound::None, u8s({"l2", "l1"})}, // trailing blanks compare equal
        {"B", 300, Bound::None, u8s({"l1"})},
        {"C", 300, Bound::None, {}},
    };
    // At 120 the manual minimum leaves out l2, which needs 150; at 450 its maximum of 400 does. At
    // 600 even l1 ends, at 500, so the list is empty.
    for (const auto& c : cases)
        EXPECT_EQ(catalogue.liftTypes(u8(c.type), u8("Тест"), c.headroom, c.bound), c.lifts)
            << c.type << " " << c.headroom << " " << int(c.bound);
    // The three calls for door types above are included, so neither a new height nor a new
    // headroom may cause another read.
    EXPECT_EQ(counter.counts().executed, 1) << "the brand's types and lifts in one statement";

    EXPECT_EQ(catalogue.panelColors(u8("P"), u8("Тест")), u8s({"c1", "c2"}));
    EXPECT_EQ(catalogue.panelStructures(u8("P"), u8("Тест"), u8("c1")), u8s({"s1", "s2"}))
        << "either colour row of the name";
    EXPECT_EQ(catalogue.panelStructures(u8("P"), u8("Тест"), u8("c2")), u8s({"s3"}));
    EXPECT_EQ(catalogue.panelStructures(u8("P"), u8("Тест"), u8("c3")), QStringList());
    // Turns the optional colour into text, so a missing one can be compared like the others and
    // shows up readably in a failure.
    const auto rgb = [this](const char* name) {
        const std::optional<Rgb> found = catalogue.colorRgb(u8(name));
        return found ? QStringLiteral("%1 %2 %3").arg(found->red).arg(found->green).arg(found->blue)
                     : QStringLiteral("none");
    };
    EXPECT_EQ(rgb("c1"), u8("7 8 9")) << "the last row of the name";
    EXPECT_EQ(rgb("c2"), u8("4 5 6"));
    // The two colour lookups just above are included, so they must be answered from the panel's
    // rows already read.
    EXPECT_EQ(counter.counts().executed, 2) << "the panel's colours and structures in one statement";
    // The count is not checked again after this point, so a colour outside the panel's list is
    // free to need a read of its own.
    EXPECT_EQ(rgb("c3"), u8("10 11 12")) << "a colour the panel does not offer";
    EXPECT_EQ(rgb("c9"), u8("none"));
}

// A separate fixture, because the dealer's rights come from the installation the data module is
// opened for.
class GdListsDealerDbTest : public DealerDataModuleTest {};

TEST_F(GdListsDealerDbTest, ADealerOffersQuelmoUpTo3500AndNoQuelmoIndustrialDoors) {
    GdCatalogueDb catalogue(dm->q1);
    GdFormState s;
    s.supplier = IsSupplierFirm();
    // The limits below apply to dealers only, so the test stops if the installation counts as the
    // supplier.
    ASSERT_FALSE(s.supplier);
    s.setText(DoorSlot::Manufacturer, Quelmo);
    s.setText(DoorSlot::Height, u8("3500"));
    FormChanges changes;
    FormEditor form(s, changes);
    fillManufacturers(form);
    // 3500 is still within the limit, so refilling the list keeps the brand chosen before.
    EXPECT_EQ(s.brand(), Quelmo);
    s.setText(DoorSlot::Height, u8("3501"));
    // One millimetre more removes that brand from the list, and the refill moves the selection to
    // the other one.
    fillManufacturers(form);
    EXPECT_EQ(s.brand(), Brevask);

    for (const auto& [brand, allowed] : {std::pair{Quelmo, false}, std::pair{Brevask, true}}) {
        // A copy per brand, which also carries over the dealer flag set above.
        GdFormState industrial = s;
        industrial.setText(DoorSlot::Manufacturer, brand);
        industrial.setText(DoorSlot::DoorType, IndustrialDoor);
        industrial.setText(DoorSlot::Width, u8("4000"));
        // Well under 3500, so the refusal for the first brand comes from the industrial door type
        // and not from the height limit. The second brand, with the same sizes, shows that these
        // are otherwise allowed.
        industrial.setText(DoorSlot::Height, u8("3000"));
        industrial.setText(DoorSlot::HeadroomType, u8("стандартний"));
        EXPECT_EQ(isDoorSizeAllowed(industrial, 0), std::optional<bool>(allowed)) << brand.toStdString();
    }
}

} // namespace
