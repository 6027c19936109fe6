// The option-list reads of the door catalogue on the demo database: every list of the door window
// fills for both brands and every door type, panel and colour, and a dealer's installation offers
// what a dealer may order.
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/GdLists.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

using Bound = GdCatalogue::HeadroomBound;

class GdListsDbTest : public DataModuleTest {
protected:
    GdCatalogueDb catalogue{dm->q1};
};

TEST_F(GdListsDbTest, EveryListFillsForBothBrandsAndEveryDoorType) {
    for (const QString& brand : {Brevask, Quelmo}) {
        const QStringList types = catalogue.doorTypes(brand, 2500);
        EXPECT_EQ(types, QStringList({GarageDoor, IndustrialDoor})) << brand.toStdString();
        EXPECT_EQ(catalogue.doorTypes(brand, 3600), QStringList({IndustrialDoor})) << brand.toStdString();
        for (const QString& type : types) {
            const std::string where = (brand + u8(" ") + type).toStdString();
            for (const Bound bound : {Bound::ManualMinimum, Bound::AutomaticMinimum})
                EXPECT_TRUE(catalogue.liftTypes(type, brand, 700, bound).contains(u8("стандартний")))
                    << where;
            EXPECT_TRUE(
                catalogue.liftTypes(type, brand, 220, Bound::AutomaticMinimum).isEmpty() ||
                !catalogue.liftTypes(type, brand, 220, Bound::AutomaticMinimum).contains(u8("стандартний")))
                << where << ": automation needs more headroom";
            const QStringList panels = catalogue.panels(type, brand);
            EXPECT_FALSE(panels.isEmpty()) << where;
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
    QStringList once = garageMotors;
    once.removeDuplicates();
    EXPECT_EQ(garageMotors, once) << "each motor once";
    EXPECT_EQ(catalogue.motors(20, 4000, true), QStringList{u8("GM-D-100")});
    EXPECT_EQ(catalogue.motorType(u8("GM-D-100")), std::optional<int>(2));
    EXPECT_EQ(catalogue.motorType(u8("Nice Spin 6031")), std::optional<int>(1));
    EXPECT_FALSE(catalogue.motorType(u8("Nice Spin 9999")));
    // The motors whose extension chains the automation lines know are offered and priced.
    const QStringList highMotors = catalogue.motors(15, 4000, true);
    for (const char* code : {"GM-D-40", "GM-D-70DC"}) {
        EXPECT_TRUE(highMotors.contains(u8(code))) << code;
        EXPECT_EQ(catalogue.motorType(u8(code)), std::optional<int>(2)) << code;
        const std::optional<PricedKit> kit = catalogue.pricedKit(u8(code), QString());
        ASSERT_TRUE(kit) << code;
        EXPECT_GT(kit->price, 0) << code;
    }
}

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
        for (int slot = DoorSlot::Panel1; slot <= DoorSlot::Panel5; ++slot)
            s.setText(slot, u8("610"));
        ControlInputs inputs;
        FormChanges changes;
        FormEditor form(s, changes);
        refreshLists(form, catalogue, inputs, {});
        fillDrumList(form, catalogue);
        const std::string where = std::string(d.brand) + " " + d.doorType;
        EXPECT_TRUE(changes.faults.isEmpty()) << where;
        for (const int slot :
             {DoorSlot::Manufacturer, DoorSlot::DoorType, DoorSlot::HeadroomType, DoorSlot::Panel,
              DoorSlot::PanelColor, DoorSlot::PanelStructure, DoorSlot::Motor, DoorSlot::Drum,
              DoorSlot::SpringType, DoorSlot::TorsionSpringType, DoorSlot::TopProfile,
              DoorSlot::BottomProfile, DoorSlot::BottomSeal})
            EXPECT_FALSE(s.text(slot).isEmpty()) << where << ", slot " << slot;
        EXPECT_EQ(s.text(DoorSlot::Manufacturer), u8(d.brand)) << where;
        EXPECT_EQ(s.text(DoorSlot::DoorType), u8(d.doorType)) << where;
        EXPECT_TRUE(checkRequiredFields(s)) << where;
    }
}

class GdListsDealerDbTest : public DealerDataModuleTest {};

TEST_F(GdListsDealerDbTest, ADealerOffersQuelmoUpTo3500AndNoQuelmoIndustrialDoors) {
    GdCatalogueDb catalogue(dm->q1);
    GdFormState s;
    s.supplier = IsSupplierFirm();
    ASSERT_FALSE(s.supplier);
    s.setText(DoorSlot::Manufacturer, Quelmo);
    s.setText(DoorSlot::Height, u8("3500"));
    FormChanges changes;
    FormEditor form(s, changes);
    fillManufacturers(form);
    EXPECT_EQ(s.brand(), Quelmo);
    s.setText(DoorSlot::Height, u8("3501"));
    fillManufacturers(form);
    EXPECT_EQ(s.brand(), Brevask);

    for (const auto& [brand, allowed] : {std::pair{Quelmo, false}, std::pair{Brevask, true}}) {
        GdFormState industrial = s;
        industrial.setText(DoorSlot::Manufacturer, brand);
        industrial.setText(DoorSlot::DoorType, IndustrialDoor);
        industrial.setText(DoorSlot::Width, u8("4000"));
        industrial.setText(DoorSlot::Height, u8("3000"));
        industrial.setText(DoorSlot::HeadroomType, u8("стандартний"));
        EXPECT_EQ(isDoorSizeAllowed(industrial, 0), std::optional<bool>(allowed)) << brand.toStdString();
    }
}

} // namespace
