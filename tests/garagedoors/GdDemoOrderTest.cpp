// The Brevask garage door of demo order 2 holds what the door calculator stores for its inputs on
// the demo catalogue: every slot and every line. When the catalogue or the rules move on, the test
// fails and prints the statements that bring demo/60-orders.sql back in step.
#include "calculators/KitLines.h"
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/CalculatorRegistry.h"
#include "orders/OrderDocument.h"
#include "orders/OrderLoad.h"
#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// The door's inputs as the window stores them; every other tick is "false", every other text empty.
GdFormState demoDoor() {
    GdFormState s;
    // Each of these is written out because an unticked option is stored as "false". A slot left
    // out would be empty and give no statement, and the comparison would miss a row.
    for (const int tick : {DoorSlot::ManualOverride,
                           DoorSlot::Lock,
                           DoorSlot::InternalBolt,
                           DoorSlot::Handle,
                           DoorSlot::Winch,
                           DoorSlot::PassDoor,
                           DoorSlot::Window,
                           DoorSlot::VentilationGrill,
                           DoorSlot::OneSizePanelSet,
                           DoorSlot::LintelWithSeal,
                           DoorSlot::AngleNotBracket,
                           DoorSlot::TopBottomProfileOwnColor,
                           DoorSlot::PassDoorProfileOwnColor,
                           DoorSlot::AlumSectionOwnColor,
                           DoorSlot::SpringBumper,
                           DoorSlot::Switch,
                           DoorSlot::AntiJack,
                           DoorSlot::ReinforcedTorsionSprings,
                           DoorSlot::AntiRust,
                           DoorSlot::AngleBrackets,
                           DoorSlot::Packing,
                           DoorSlot::Delivery,
                           DoorSlot::CProfile,
                           DoorSlot::TandemRollers,
                           DoorSlot::ManualSelection,
                           DoorSlot::BottomPanelCutTicked,
                           DoorSlot::CableBreakDevice,
                           DoorSlot::Struts,
                           DoorSlot::AlumSection,
                           DoorSlot::OpenPassDoorSensor,
                           DoorSlot::DoNotInstallHandle,
                           DoorSlot::PackBy2Panels,
                           DoorSlot::LengthenShaft,
                           DoorSlot::OptimizePanelSet})
        s.setTicked(tick, false);
    s.setTicked(DoorSlot::DefaultHiddenPart, true);
    // Texts of "0" are listed for the same reason: they are stored as rows, while an empty text is
    // not. The four panels add up to 2110 mm.
    const struct {
        int slot;
        const char* text;
    } texts[] = {
        {DoorSlot::Width, "2500"},
        {DoorSlot::Height, "2125"},
        {DoorSlot::Headroom, "300"},
        {DoorSlot::Quantity, "1"},
        {DoorSlot::Manufacturer, "Brevask"},
        {DoorSlot::DoorType, "гаражні"},
        {DoorSlot::HeadroomType, "стандартний"},
        {DoorSlot::Panel, "S-Type: вузька вагонка"},
        {DoorSlot::PanelColor, "білий"},
        {DoorSlot::ControlType, "ручний"},
        {DoorSlot::ControlSide, "справа"},
        {DoorSlot::Pitch, "0"},
        {DoorSlot::TorsionSpringType, "15 тис. циклів"},
        {DoorSlot::PanelDiscount, "0"},
        {DoorSlot::MotorDiscount, "0"},
        {DoorSlot::LintelToTrack, "0"},
        {DoorSlot::RemoteQuantity, "0"},
        {DoorSlot::DiscountAdd, "0"},
        {DoorSlot::PanelStructure, "вудгрейн"},
        {DoorSlot::PassDoorSide, "праві"},
        {DoorSlot::SpringsQuantity, "2"},
        {DoorSlot::Drum, "FF05NL8"},
        {DoorSlot::TopProfile, "1038"},
        {DoorSlot::Panel1, "500"},
        {DoorSlot::Panel2, "500"},
        {DoorSlot::Panel3, "500"},
        {DoorSlot::Panel4, "610"},
        {DoorSlot::BottomProfile, "1031RES"},
        {DoorSlot::BottomSeal, "1035"},
        {DoorSlot::PanelCut, "35"},
        {DoorSlot::HiddenPart, "20"},
        {DoorSlot::BottomPanelCut, "0"},
        {DoorSlot::StrutQuantity, "0"},
        {DoorSlot::AlumSectionGlassType, "3-15-3"},
        {DoorSlot::SpringType, "торсіон"},
    };
    for (const auto& t : texts)
        s.setText(t.slot, u8(t.text));
    return s;
}

QString number(double value) {
    // Twelve significant digits hide the rounding noise of doubles. A sum of 0.1 and 0.2 gives
    // "0.3", and 1222.5 stays "1222.5", so equal amounts give equal statements.
    return QString::number(value, 'g', 12);
}

QString quoted(const QString& text) {
    // Doubles each apostrophe, as an SQL literal needs: a'b becomes 'a''b'. A single one would end
    // the literal early. The text is copied first because replace changes the string it is called
    // on.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

// The statement serves twice, as the text the two sides are compared by and as the SQL to paste
// when they differ. A field left out here, such as the kit name, is not compared.
QString lineStatement(const orders::TOrderCalcLine& line) {
    return QStringLiteral(
               "INSERT INTO orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName, "
               "orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste, orCalcMargin, "
               "orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW, orCalcCalcBPW)\n    VALUES (2, 1, ") +
           QStringList{QString::number(line.number),
                       quoted(line.code),
                       QString::number(line.colorId),
                       QString::number(line.quantity),
                       number(line.qunt),
                       number(line.price),
                       number(line.waste),
                       number(line.margin),
                       number(line.weight),
                       QString::number(line.group),
                       QString::number(line.calc),
                       QString::number(line.calcPW),
                       QString::number(line.calcBPW)}
               .join(QStringLiteral(", ")) +
           QStringLiteral(");");
}

QString slotStatement(int slot, const QString& value) {
    // The slot number fills %1 first and the value %2 last, so a percent sign inside the value is
    // not taken for a placeholder.
    return QStringLiteral(
               "INSERT INTO formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) VALUES (2, 1, %1, %2);")
        .arg(slot)
        .arg(quoted(value));
}

class GdDemoOrderTest : public DataModuleTest {
protected:
    // Reads the stored item back and writes it as the same statements the test builds from the
    // calculation: the lines by number first, then the slots by number. Both sides must keep this
    // order, as the lists are compared place by place.
    QStringList storedStatements() {
        QStringList statements;
        TIBQuery& q = dm->q2;
        // The query object belongs to the data module and may hold an earlier text, so it is
        // cleared before new SQL is added.
        q.SQL.Clear();
        q.SQL.Add(QStringLiteral("select orCalcNumber, orCalcName, orCalcColor, orCalcQuantity, orCalcQunt,"
                                 " orCalcPrice, orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup,"
                                 " orCalcCalc, orCalcCalcPW, orCalcCalcBPW from orderCalc"
                                 " where orCalcOrder = 2 and orCalcItemNumber = 1 order by orCalcNumber"));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            orders::TOrderCalcLine line;
            // Fields are read by position, so the indexes 0 to 12 depend on the order of the
            // columns in the select above.
            line.number = int(q.Fields(0).AsInteger());
            line.code = q.Fields(1).AsString();
            line.colorId = int(q.Fields(2).AsInteger());
            // The column is read as a floating number and cut to a whole one, the type the line
            // holds.
            line.quantity = int(q.Fields(3).AsFloat());
            line.qunt = q.Fields(4).AsFloat();
            line.price = q.Fields(5).AsFloat();
            line.waste = q.Fields(6).AsFloat();
            line.margin = q.Fields(7).AsFloat();
            line.weight = q.Fields(8).AsFloat();
            line.group = int(q.Fields(9).AsInteger());
            line.calc = int(q.Fields(10).AsInteger());
            line.calcPW = int(q.Fields(11).AsInteger());
            line.calcBPW = int(q.Fields(12).AsInteger());
            statements << lineStatement(line);
        }
        // The same query is used again once the lines are read; its text must be replaced before
        // it is opened for the slots.
        q.SQL.Clear();
        // Empty values are left out here just as the test leaves them out of the calculated slots.
        // A row with an empty text and no row at all therefore count as the same.
        q.SQL.Add(QStringLiteral("select fdNumber, fdValue from formDetail where fdOrder = 2 and"
                                 " fdItemNumber = 1 and fdValue <> '' order by fdNumber"));
        q.Open();
        for (; !q.Eof(); q.Next())
            statements << slotStatement(int(q.Fields(0).AsInteger()), q.Fields(1).AsString());
        return statements;
    }
};

TEST_F(GdDemoOrderTest, StoredDoorIsWhatTheCalculatorStoresForItsInputs) {
    // The catalogue reads through q1 and storedStatements through q2, so the two do not share a
    // query.
    GdCatalogueDb catalogue(dm->q1);
    // The margin is the one in force today for this brand's product, so a change of those terms
    // also changes the prices calculated here.
    const PriceTerms terms{
        calculators::readProductTerms(productName(Brevask), QString(), QDate::currentDate()).marginPercent,
        false};
    // The calculation starts from a blank draft, so nothing from the stored order can slip into
    // the result it is compared with.
    const Calculation item = calculateItem(demoDoor(), orders::ItemDraft{}, catalogue, terms, 1);
    // Stops the test here if there is no finished calculation; the statements printed further on
    // would otherwise describe an incomplete item.
    ASSERT_EQ(item.status, Calculation::Status::Ready);
    EXPECT_TRUE(item.warnings.isEmpty()) << item.warnings.join(u8(" | ")).toStdString();
    QStringList wanted;
    // The lines must come in rising number for the comparison, as the stored ones are sorted by
    // it.
    for (const orders::TOrderCalcLine& line : item.draft.lines())
        wanted << lineStatement(line);
    // Slots count from 1 and stop before MaxFormDetails. The empty ones are skipped to match the
    // select on the stored side.
    for (int slot = 1; slot < orders::MaxFormDetails; ++slot) {
        if (!item.draft.formDetail(slot).isEmpty())
            wanted << slotStatement(slot, item.draft.formDetail(slot));
    }
    // On a mismatch the message gives the full set of statements and not just the differing ones.
    // The name and price follow after "--", which SQL reads as a comment; they are shown for
    // information and not compared.
    EXPECT_EQ(storedStatements(), wanted) << "demo/60-orders.sql should hold:\n"
                                          << wanted.join(QLatin1Char('\n')).toStdString() << "\n-- item "
                                          << item.draft.row[orders::colName].toStdString() << ", price "
                                          << item.draft.row[orders::colPrice].toStdString();
}

// The door set is priced without a kit: the door calculator names it again when the order is
// opened, so the costing window and its workbooks show it.
TEST_F(GdDemoOrderTest, TheDoorSetLineKeepsItsNameWhenTheOrderIsOpenedAgain) {
    // The calculator must be registered before the order is loaded, as it is the one that supplies
    // the name checked below.
    registerGdCalculator();
    orders::OrderDocument document;
    orders::loadOrderItems(2, {10}, document);
    // Removed right after loading and before the first assertion, because a failed ASSERT leaves
    // the test at once and the registration would stay for the tests that follow.
    orders::unregisterCalculator(orders::ProductKind::GarageDoors);
    ASSERT_EQ(document.itemCount(), 1);
    const orders::ItemBuffers& door = document.buffers(1);
    int doorSets = 0;
    // Places count from 1, and a place without a code is an unused one.
    for (int place = 1; place < orders::MaxCalcLines; ++place) {
        const orders::TOrderCalcLine& line = door.line(place);
        if (line.code.isEmpty())
            continue;
        // The name is required of each used line, not just of the door set; the place and code in
        // the message tell which one lacks it.
        EXPECT_FALSE(line.kitName.isEmpty()) << place << " " << line.code.toStdString();
        if (line.code != u8("BVK PANEL"))
            continue;
        ++doorSets;
        EXPECT_EQ(line.kitName, u8("Панель воріт"));
        EXPECT_EQ(line.codeAl, u8("BVK PANEL"));
        EXPECT_EQ(line.unitName, u8("шт."));
        // 1222.5 has an exact binary form, so comparing the doubles for equality holds.
        EXPECT_EQ(line.price, 1222.5);
    }
    // Without this count the loop would also pass if no door set line were found.
    EXPECT_EQ(doorSets, 1);
}

} // namespace
