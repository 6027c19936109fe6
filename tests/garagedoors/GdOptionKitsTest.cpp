// The option kits every door builder lists: the pass door, windows, ventilation grills, struts and
// panoramic sections, with their weights and the strut bookkeeping.
#include "garagedoors/GdOptionKits.h"
#include "garagedoors/GdLines.h"
#include "tests/garagedoors/AnyKitCatalogue.h"
#include "tests/garagedoors/DoorState.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// Holds the door state that a case edits and the objects a kit works on. A case sets the state,
// hands a kit to run, and checks the returned lines; the weights, strut counts and faults of that
// run stay readable in work and context until the next one.
class GdOptionKitsTest : public ::testing::Test {
protected:
    GdOptionKitsTest() : s(doorState(Brevask, GarageDoor, "S-Type: вузька вагонка", "білий")) {
        setPanels({"610", "610", "610", "610"});
    }

    // Takes at most six heights, the number of panel slots. Slots after the last given height are
    // emptied, so a shorter door does not inherit panels from the case before; the kind is written
    // for the given panels only.
    void setPanels(std::initializer_list<const char*> heights, const char* kind = "") {
        const int places[] = {DoorSlot::Panel1, DoorSlot::Panel2, DoorSlot::Panel3,
                              DoorSlot::Panel4, DoorSlot::Panel5, DoorSlot::Panel6};
        const int kinds[] = {DoorSlot::PanelType1, DoorSlot::PanelType2, DoorSlot::PanelType3,
                             DoorSlot::PanelType4, DoorSlot::PanelType5, DoorSlot::PanelType6};
        int n = 0;
        for (const char* height : heights) {
            s.setText(places[n], u8(height));
            s.setText(kinds[n], u8(kind));
            ++n;
        }
        for (; n < 6; ++n)
            s.setText(places[n], QString());
    }

    // Runs one kit on a fresh item; the lines it wrote.
    template <typename Kit> std::vector<orders::TOrderCalcLine> run(Kit kit, int width = 3000) {
        s.setText(DoorSlot::Width, QString::number(width));
        // The order is fixed: the line writer works on the item, the context takes the writer, and
        // the work takes the context. Emptying the item first keeps the lines of an earlier run
        // out of the result.
        item = orders::ItemDraft{};
        lines.emplace(item, catalogue);
        context.emplace(BuildContext{s, *lines, item, catalogue});
        // The 28 is added to the door width to get the panel length, so a width of 3000 gives the
        // 3028 that the expected values below are based on.
        work.emplace(*context, 28);
        kit(*work);
        return item.lines();
    }

    // Keeps the order and the repeats, so a comparison also checks how many lines a kit wrote for
    // one code and in which sequence.
    static QStringList codes(const std::vector<orders::TOrderCalcLine>& written) {
        QStringList list;
        for (const orders::TOrderCalcLine& line : written)
            list << line.code;
        return list;
    }

    GdFormState s;
    AnyKitCatalogue catalogue;
    orders::ItemDraft item;
    // These three are optional because run builds them anew each time. They are declared after the
    // state, catalogue and item they work on, and so are destroyed before them.
    std::optional<GdLineWriter> lines;
    std::optional<BuildContext> context;
    std::optional<DoorWork> work;
};

TEST_F(GdOptionKitsTest, PassDoorKitBySteelPanelsSideAndSensor) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> panels;
        const char* side;
        bool sensor;
        const char* frame;
        int lines;
    };
    // One panel of 610 is enough to turn the frame from KIT1 to KIT4, and the side gives the
    // letter R or L. The line count follows: 9 parts, one more for a frame and one more for the
    // sensor.
    const Case cases[] = {
        {"no 610 panel, right", {"500", "500", "500", "500", "500"}, "праві", true, "M-KIT1RA", 11},
        {"a 610 panel, left", {"500", "500", "500", "610"}, "ліві", false, "M-KIT4LA", 10},
        {"a side of neither kind: no frame", {"610", "610", "610", "610"}, "", false, "1034CLM", 9},
    };
    for (const Case& c : cases) {
        setPanels(c.panels);
        s.setTicked(DoorSlot::PassDoor, true);
        s.setText(DoorSlot::PassDoorSide, u8(c.side));
        s.setTicked(DoorSlot::OpenPassDoorSensor, c.sensor);
        const auto written = run(addPassdoorKit);
        // The check has to stop the test on a wrong count, because front and back need at least
        // one line.
        ASSERT_EQ(int(written.size()), c.lines) << c.name;
        EXPECT_EQ(written.front().code, u8(c.frame)) << c.name;
        EXPECT_EQ(written.back().code, c.sensor ? u8("OSE-MPDS") : u8("450HLS")) << c.name;
        for (const orders::TOrderCalcLine& line : written) {
            EXPECT_EQ(line.group, 4) << c.name;
            EXPECT_EQ(line.calc, 0) << c.name;
            EXPECT_EQ(line.calcPW, 1) << c.name;
        }
        // Every part in the leaf but the two brackets and the sensor: 1+1+3+1+1+1+8+12 pieces.
        const double framePieces = QStringView(u8(c.frame)).startsWith(u"M-KIT") ? 1 : 0;
        // The parts weigh 1 each here, so the leaf weight is simply a count of pieces: 28 with a
        // frame and 27 without.
        EXPECT_NEAR(work->leafWeight, framePieces + 27, 1e-9) << c.name;
    }
    // The side and the sensor are still set from the last case, so the tick of the pass door alone
    // decides whether the kit writes anything.
    s.setTicked(DoorSlot::PassDoor, false);
    EXPECT_TRUE(run(addPassdoorKit).empty());
}

TEST_F(GdOptionKitsTest, WindowsAndGrillsTakeTheirCutOutOffTheLeaf) {
    catalogue.weights.insert(u8("2435R2"), 0.8);
    catalogue.weights.insert(u8("717FN-BLACK"), 0.3);
    struct Case {
        const char* name;
        int tick, typeSlot, quantitySlot;
        const char* type;
        const char* quantity;
        const char* code;
        double leafWeight;
    };
    // The cut-out is the opening's area times a weight per square metre, 7.5 for windows and 10
    // for grills. Two windows of 0.31 x 0.31 m give 1.6 - 1.4415 = 0.1585; three grills of 0.344 x
    // 0.138 m give 0.9 - 1.42416, a negative sum, so the leaf gets lighter.
    const Case cases[] = {
        {"two square windows", DoorSlot::Window, DoorSlot::WindowType, DoorSlot::WindowQuantity,
         "Вікно квадратне 310х310, срібний металік", "2", "2435R2", 2 * 0.8 - 0.0961 * 7.5 * 2},
        {"three black grills", DoorSlot::VentilationGrill, DoorSlot::VentilationGrillType,
         DoorSlot::VentilationGrillQuantity, "Решітка регульована 344x138, чорна", "3", "717FN-BLACK",
         3 * 0.3 - 0.047472 * 10 * 3},
        {"no windows", DoorSlot::Window, DoorSlot::WindowType, DoorSlot::WindowQuantity,
         "Вікно квадратне 310х310, срібний металік", "0", nullptr, 0},
        {"a window kind not in the list", DoorSlot::Window, DoorSlot::WindowType, DoorSlot::WindowQuantity,
         "Вікно трикутне", "2", nullptr, 0},
    };
    for (const Case& c : cases) {
        // Starting from a new state clears the ticks of the case before. Both kits run in each
        // case, so the one that is not ticked must add neither lines nor weight.
        s = doorState(Brevask, GarageDoor, "S-Type: вузька вагонка", "білий");
        s.setTicked(c.tick, true);
        s.setText(c.typeSlot, u8(c.type));
        s.setText(c.quantitySlot, u8(c.quantity));
        const auto written = run([](DoorWork& w) {
            addWindows(w);
            addVentilationGrills(w);
        });
        EXPECT_NEAR(work->leafWeight, c.leafWeight, 1e-9) << c.name;
        if (!c.code) {
            EXPECT_TRUE(written.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(written.size(), 1u) << c.name;
        EXPECT_EQ(written[0].code, u8(c.code)) << c.name;
        EXPECT_EQ(written[0].quantity, u8(c.quantity).toInt()) << c.name;
        EXPECT_EQ(written[0].colorId, 3) << c.name << ": the kind's colour";
    }
    // The state still has the unknown window kind of the last case, so the quantity is read and
    // refused even where no line would be written.
    s.setText(DoorSlot::WindowQuantity, u8("два"));
    s.setTicked(DoorSlot::Window, true);
    EXPECT_THROW(run(addWindows), std::invalid_argument);
}

TEST_F(GdOptionKitsTest, StrutsOfAWideDoorThePassDoorAndTheOptionalOnes) {
    // The two middle numbers are a range of widths whose lower end is excluded, as 4500 gets no
    // strut and 4501 gets one. The last number is the count of struts.
    catalogue.struts = {{4, 4500, 6000, 1}, {4, 6000, 7000, 2}, {2, 4500, 6000, 1}};
    catalogue.weights.insert(u8("68SC5020"), 1.5);
    catalogue.weights.insert(u8("68SC6020"), 1.6);
    catalogue.weights.insert(u8("120SC8020"), 2.4);
    struct Case {
        const char* name;
        int width;
        bool passdoor;
        const char* optional; // cbStrutQuantity when ticked
        QStringList codes;
        std::vector<int> quantities;
        int count;
        const char* strutCode;
    };
    // At 4800 the pass door raises the quantity of the standard line to 2, while at 5500 it adds a
    // line with another code. The total counts the optional struts too, 1 + 1 + 2 = 4, but the
    // remembered code comes from the standard or pass door strut and stays empty when there are
    // optional ones alone.
    const Case cases[] = {
        {"4500 wide: none", 4500, false, nullptr, {}, {}, 0, ""},
        {"4501 wide: the table's strut", 4501, false, nullptr, {u8("68SC5020")}, {1}, 1, "68SC5020"},
        {"pass door on a narrow door", 3000, true, nullptr, {u8("68SC6020")}, {1}, 1, "68SC6020"},
        {"pass door at 4800: on the standard line",
         4800,
         true,
         nullptr,
         {u8("68SC5020")},
         {2},
         2,
         "68SC5020"},
        {"pass door at 5500: a second line",
         5500,
         true,
         nullptr,
         {u8("68SC6020"), u8("120SC8020")},
         {1, 1},
         2,
         "68SC6020"},
        {"optional struts on a narrow door", 3000, false, "3", {u8("68SC5020")}, {3}, 3, ""},
        {"optional struts count with the others",
         5500,
         true,
         "2",
         {u8("68SC6020"), u8("120SC8020"), u8("68SC6020")},
         {1, 1, 2},
         4,
         "68SC6020"},
        {"no optional struts for 0", 3000, false, "0", {}, {}, 0, ""},
    };
    for (const Case& c : cases) {
        s.setTicked(DoorSlot::PassDoor, c.passdoor);
        s.setTicked(DoorSlot::Struts, c.optional != nullptr);
        s.setText(DoorSlot::StrutQuantity, c.optional ? u8(c.optional) : QString());
        const auto written = run(addStruts, c.width);
        EXPECT_EQ(codes(written), c.codes) << c.name;
        // The comparison of the codes does not end the test, so the loop is bounded by both lists
        // and a wrong number of lines is not read past its end.
        for (size_t i = 0; i < written.size() && i < c.quantities.size(); ++i) {
            EXPECT_EQ(written[i].quantity, c.quantities[i]) << c.name << " " << i;
            EXPECT_NEAR(written[i].qunt, strutStockLength(written[i].code), 1e-12) << c.name;
            EXPECT_EQ(written[i].group, 1) << c.name;
            EXPECT_EQ(written[i].calcBPW, 1) << c.name;
        }
        EXPECT_EQ(work->struts.count, c.count) << c.name;
        EXPECT_EQ(work->struts.code, u8(c.strutCode)) << c.name;
    }
    // The length is read from the digits after SC, in millimetres, and may have four or five of
    // them: 5020 gives 5.02 m and 10020 gives 10.02 m.
    EXPECT_DOUBLE_EQ(strutStockLength(u8("68SC5020")), 5.02);
    EXPECT_DOUBLE_EQ(strutStockLength(u8("120SC10020")), 10.02);

    // The standard strut is costed with the door set; the pass door's share of a narrow door is two
    // pieces cut from one 6.02 m bar (3.028 m each would not fit twice).
    s.setTicked(DoorSlot::Struts, false);
    s.setTicked(DoorSlot::PassDoor, false);
    EXPECT_EQ(run(addStruts, 4501).front().calc, 1);
    s.setTicked(DoorSlot::PassDoor, true);
    run(addStruts, 3000);
    // Two pieces of 3.01 m use up the 6.02 m bar exactly. The leaf carries both, 2 x 3.01 x 1.6 =
    // 9.632, and the bottom panel one of them, 4.816.
    EXPECT_NEAR(work->leafWeight, 2 * 3.01 * 1.6, 1e-9);
    EXPECT_NEAR(work->bottomPanelWeight, 3.01 * 1.6, 1e-9);
    // Lines of an item are numbered from 1, and this run wrote a single one. Unlike the standard
    // strut, it is not costed with the door set.
    EXPECT_EQ(item.line(1).calc, 0);
}

TEST_F(GdOptionKitsTest, PanoramicSectionsOfFourAluminiumFiveHundreds) {
    setPanels({"500", "500", "500", "500"}, "алю");
    s.setTicked(DoorSlot::AlumSection, true);
    s.setText(DoorSlot::AlumSectionGlassType, u8("3-15-3"));
    s.setText(DoorSlot::PanelCut, u8("40"));
    const auto written = run(addAlumSections);
    // W 3000, L 3028: F 80, three panes across of (3028 - 160 - 24) / 3 = 948 mm, glass 938 wide.
    // Top opening 500 - 80 - 40 - 24 = 356, bottom 420.
    EXPECT_EQ(codes(written),
              u8s({"A4MT7200", "A3MB7200", "A1E7200", "A1E7200", "A1E7200", "A1E7200", "A2M7200",
                   "A2M7200",  "A2M7200",  "ALD6000", "ALD6000", "ALD6000", "ALD6000", "ARD",
                   "ARS",      "2513",     "2303",    "2303",    "2303",    "A1054"}));
    // Goes through at, so a list that is too short throws instead of reading past its end, as the
    // comparison of the codes lets the test go on.
    const auto at = [&](int i) { return written.at(size_t(i)); };
    EXPECT_EQ(at(0).quantity, 3);         // S - t
    EXPECT_EQ(at(1).quantity, 3);         // S - b
    EXPECT_EQ(at(2).quantity, 2);         // top and bottom section ends
    EXPECT_NEAR(at(3).qunt, 0.356, 1e-9); // top side frames
    EXPECT_EQ(at(4).quantity, 4);         // two middle sections
    EXPECT_NEAR(at(5).qunt, 0.42, 1e-9);  // bottom side frames
    EXPECT_EQ(at(5).calcBPW, 1);
    EXPECT_EQ(at(6).quantity, 2);          // P - 1 mullions of the top section
    EXPECT_NEAR(at(9).qunt, 0.948, 1e-9);  // beads across
    EXPECT_EQ(at(9).quantity, 24);         // 2 x P x S
    EXPECT_NEAR(at(10).qunt, 0.308, 1e-9); // top beads, 356 - 48
    // The beads across, then the upright ones of the top, middle and bottom sections. An upright
    // bead is the opening less 48, so 420 gives 372, and there are two per pane opening: 6 for one
    // section and 12 for the two middle ones. The sum is 31.296 m.
    const double beads = 24 * 0.948 + 6 * 0.308 + 12 * 0.372 + 6 * 0.372;
    EXPECT_NEAR(at(13).qunt, beads, 1e-9);
    EXPECT_NEAR(at(14).qunt, 3 * 3.028, 1e-9);
    EXPECT_EQ(at(16).kitName, u8("Комплектуюча 2303, 938x346"));
    // A pane is 10 smaller than its opening in both directions, 938 x 346 for 948 x 356, and its
    // quantity is the area in square metres.
    EXPECT_NEAR(at(16).qunt, 938.0 * 346 / 1000000, 1e-12);
    EXPECT_EQ(at(17).kitName, u8("Комплектуюча 2303, 938x410"));
    // Three openings across in two middle sections make 6, and 12 pieces mean two panes for each
    // opening.
    EXPECT_EQ(at(17).quantity, 12);
    EXPECT_EQ(at(18).kitName, u8("Комплектуюча 2303, 938x410")) << "the bottom pane: 420 - 10";
    EXPECT_EQ(at(19).quantity, 4 * 8 + 2 * 8); // 4 per side frame, 2 per mullion
    // The side frames come to 2 + 4 + 2 = 8 pieces and the mullions to 2 in each of 4 sections,
    // also 8, which makes 32 + 16 = 48.
    EXPECT_EQ(at(19).group, 5);
    EXPECT_TRUE(context->faults.isEmpty());

    // A glass type of neither kind: no seal and no panes; a one-size panoramic set is told.
    s.setText(DoorSlot::AlumSectionGlassType, u8("подвійний"));
    s.setTicked(DoorSlot::OneSizePanelSet, true);
    const QStringList without = codes(run(addAlumSections));
    EXPECT_FALSE(without.contains(u8("2513")));
    EXPECT_FALSE(without.contains(u8("2303")));
    EXPECT_TRUE(without.contains(u8("ARD")));
    // A run starts with a new context, so the list holds the faults of this run alone. The fault
    // does not stop the kit, which still wrote its profiles and beads.
    EXPECT_EQ(context->faults, QStringList{OneSizePanoramicFault});
}

} // namespace
