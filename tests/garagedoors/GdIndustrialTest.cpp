// The industrial door's bill of materials for both brands: a full line list written from the
// rule tables, the Quelmo door's differences from the Brevask one, the boundaries and edge cases
// of the rules, the refusals, and the same bill on a second calculation.
#include "garagedoors/GdIndustrial.h"
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdSprings.h"
#include "tests/garagedoors/DoorState.h"
#include "tests/garagedoors/FakeGdCatalogue.h"
#include "tests/support/TestText.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>

using namespace gd;

namespace {

// Every code is a kit (price 10, weight as given, 0 otherwise) unless it is named missing.
class IndustrialCatalogue : public FakeGdCatalogue {
public:
    QHash<QString, double> weights; // by code
    QSet<QString> missing;

    // Apart from the codes in missing, any code is found, even a misspelt one. A wrong code in the
    // rules therefore shows up only where a test compares codes, not as a missing kit.
    std::optional<KitRow> kit(const QString& code, const QString& color) override {
        if (missing.contains(code))
            return std::nullopt;
        KitRow row;
        // The id is derived from the code alone and lies between 1000 and 100999, so a colour does
        // not change it.
        row.kitId = 1000 + int(qHash(code) % 100000);
        row.code = code;
        row.name = QStringLiteral("Комплектуюча ") + code;
        row.weightKg = weights.value(code, 0);
        // Any colour gives id 7 and an empty one gives 0. The tests can tell whether a rule asked
        // for a colour, but not which one.
        row.colorId = color.isEmpty() ? 0 : 7;
        return row;
    }
    // Built on kit, so a code put in missing disappears from both lookups at once.
    std::optional<PricedKit> pricedKit(const QString& code, const QString& color) override {
        const std::optional<KitRow> row = kit(code, color);
        if (!row)
            return std::nullopt;
        PricedKit priced;
        // Copies the KitRow part of the priced kit in one assignment; the unit and price belong to
        // the derived type and are set after it.
        static_cast<KitRow&>(priced) = *row;
        priced.unitName = QStringLiteral("шт");
        priced.price = 10;
        return priced;
    }
};

// The panel slots from top place to last, listed by name so that setPanels does not depend on the
// slot numbers being consecutive.
constexpr int PlaceSlots[] = {DoorSlot::Panel1, DoorSlot::Panel2, DoorSlot::Panel3, DoorSlot::Panel4,
                              DoorSlot::Panel5, DoorSlot::Panel6, DoorSlot::Panel7, DoorSlot::Panel8};

// One expected bill line. The amount is qunt times quantity: five panels of 3.042 m make 15.21 m.
// An empty colour means the line must have colour id 0.
struct Line {
    const char* code;
    const char* color;
    double qunt;
    int quantity;
    int group, calc, calcPW, calcBPW;
};

// Gives the tests a complete small catalogue and a door that prices without warnings on it. A test
// changes one thing in the door or the catalogue, runs calculate and compares the bill. GoogleTest
// builds a new fixture for each test, so catalogue changes do not reach the next test, but within
// one test they stay until they are undone.
class GdIndustrialTest : public ::testing::Test {
protected:
    GdIndustrialTest() {
        // Weights are per unit of qunt, so for profiles and panels they are per metre: "1038-6090"
        // at 1.0 weighs 3.042 kg on this door. Codes left out weigh 0, which is why the handle
        // "640T" and the bolt "200EKO" add nothing to the leaf weight.
        catalogue.weights = {{u8("PNL VWG 610"), 10}, {u8("PNL VWG 500"), 8}, {u8("40TM610L"), 0.2},
                             {u8("40TM610R"), 0.2},   {u8("40TL610L"), 0.2},  {u8("40TL610R"), 0.2},
                             {u8("1038-6090"), 1.0},  {u8("1035"), 0.5},      {u8("415RZ"), 0.1},
                             {u8("415CZ"), 0.1},      {u8("420RZ10R"), 0.1},  {u8("450SZ"), 0.05},
                             {u8("420HZ10R"), 0.1},   {u8("574RES"), 0.2},    {u8("428TAI-S"), 0.5},
                             {u8("444"), 0.7},        {u8("440-600"), 0.9},   {u8("440S"), 1.1}};
        // The drum's cylinder for the spring search, its shaft centres and moments for the rules.
        catalogue.drums.insert(u8("FFNL18"), DrumRow{82.5, 0, 0});
        // A drum needs a row in both tables, as the spring search and the rules read different
        // ones. The fourth figure is the high moment, which must not be 0 or the door is refused.
        catalogue.drumFigureRows.insert(u8("FFNL18"), DrumFigures{127, 86, 0, 82.5, 300});
        // The key joins lift type and drum centre with a bar, so a drum with another centre, such
        // as 86, does not match this row.
        catalogue.shaftHeights.insert(u8("стандартний|127"), 200);
        // One wire and inner diameter in lengths from 200 mm: the search takes the first long
        // enough; its full length is 60 mm more.
        for (int length = 200, id = 1; length <= 1500; length += 10, ++id) {
            // The loop adds 131 springs, from 200 to 1500 mm in steps of 10. They differ only in
            // id and length, and must be added in rising order for the first sufficient one to be
            // the shortest.
            SpringRow row;
            row.id = id;
            row.wireDiam = 6.0;
            row.innerDiam = 95;
            row.stress = 1e9;
            row.length = length;
            row.fullLength = length + 60;
            row.cycles.fill(100);
            catalogue.springs.push_back(row);
        }
    }

    // 3000 x 3000, standard lift, five 610 steel panels cut by 125 mm, two springs on "FFNL18".
    GdFormState door(const QString& brand) const {
        // The width is not among the texts below; it comes from doorState, and the cases that need
        // another width set that slot themselves.
        GdFormState s = doorState(brand, IndustrialDoor, "V-Type: мікрохвиля", "білий");
        const struct {
            int slot;
            const char* text;
        } texts[] = {
            {DoorSlot::Height, "3000"},       {DoorSlot::Headroom, "500"},
            {DoorSlot::Drum, "FFNL18"},       {DoorSlot::Pitch, "0"},
            {DoorSlot::SpringsQuantity, "2"}, {DoorSlot::TorsionSpringType, "10 тис. циклів"},
            {DoorSlot::TopProfile, "1038"},   {DoorSlot::BottomProfile, "1038"},
            {DoorSlot::BottomSeal, "1035"},   {DoorSlot::PanelCut, "125"},
            {DoorSlot::BottomPanelCut, "0"},
        };
        for (const auto& t : texts)
            s.setText(t.slot, u8(t.text));
        setPanels(s, 5, 610);
        return s;
    }
    // Writes all eight places, blanking those from count onwards, so panels set earlier do not
    // remain. For five panels, places six to eight are emptied.
    static void setPanels(GdFormState& s, int count, int height) {
        for (int place = 0; place < 8; ++place)
            s.setText(PlaceSlots[place], place < count ? QString::number(height) : QString());
    }

    // Starts from an empty draft unless one is given; passing an earlier result's draft shows
    // whether anything of it survives the next calculation.
    Calculation calculate(const GdFormState& s, const orders::ItemDraft& from = {}) {
        return calculateItem(s, from, catalogue, PriceTerms{20, true}, 45.5);
    }

    // The quantity of the first line with the code; 0 when there is none.
    static int quantityOf(const orders::ItemBuffers& item, const char* code) {
        // Only the first match counts. The standard door has "215C-H3545" twice, first as a track
        // part with quantity 2 and later at the lintel with quantity 1, and this returns 2.
        const int place = findCalcLine(item, u8(code));
        return place == NoLine ? 0 : item.line(place).quantity;
    }

    IndustrialCatalogue catalogue;
};

// Pins the whole bill line by line: code, colour, amount, quantity, group and the three flags.
// Since position is compared too, a rule that moves, adds or drops a line makes the lines after it
// fail as well; the first reported line is the one to look at.
TEST_F(GdIndustrialTest, BrevaskDoorListsEveryComponentInTheRulesOrder) {
    const Calculation result = calculate(door(Brevask));
    ASSERT_EQ(result.status, Calculation::Status::Ready) << result.warnings.join(u'\n').toStdString();
    const orders::ItemDraft& item = result.draft;
    // The spring lines carry the search's first spring: 6,0 x 95 x length.
    ASSERT_FALSE(item.springChoices.isEmpty());
    TorsionSprings none;
    // The length is taken from the search's own first choice, so the expected lines follow it and
    // a change in the spring search does not break this list.
    const int springMm = springLength(item.springChoices.first(), none);
    const double springM = springMm / 1000.0;
    // The code carries the full length, which is 60 mm more than the working length, while the
    // line's amount uses the working length. A spring of 500 mm would read "VL60-3-560PS" with an
    // amount of 0.5. Both arrays must outlive the table below, which keeps pointers into them.
    const QByteArray left = "VL60-3-" + QByteArray::number(springMm + 60) + "PS";
    const QByteArray right = "VR60-3-" + QByteArray::number(springMm + 60) + "PS";

    // A code may stand twice where two pieces need the same stock length: HT1 of 2682 mm and HT3
    // of 2800 mm both take "2V-H2855" and keep separate lines.
    const Line expected[] = {
        // leaf: panels, end caps, profiles, seal, hinges, rollers, bracket
        {"PNL VWG 610", "білий", 3.042, 5, 1, 1, 1, 1},
        {"40TM610L", "", 1, 5, 1, 1, 1, 1},
        {"40TM610R", "", 1, 5, 1, 1, 1, 1},
        {"1038-6090", "", 3.042, 1, 1, 1, 1, 1},
        {"1038-6090", "", 3.042, 1, 1, 1, 1, 0},
        {"1035", "чорний", 3.042, 1, 1, 1, 1, 1},
        {"415RZ", "", 1, 2, 1, 1, 1, 0},
        {"420RZ10R", "", 1, 8, 1, 1, 1, 0},
        {"450SZ", "", 1, 10, 1, 1, 1, 0},
        {"420HZ10R", "", 1, 8, 1, 1, 1, 0},
        {"574RES", "", 1, 12, 1, 1, 1, 1},
        {"428TAI-S", "", 1, 1, 1, 1, 1, 1},
        // handle and bolt
        {"640T", "чорний", 1, 1, 4, 1, 1, 1},
        {"200EKO", "", 1, 1, 4, 1, 1, 0},
        // tracks: VT1 3250, HT1 2682, HT3 2800, C 3475; hangers 2 x 806H, 1 x 811H
        {"9VL-H3420", "", 1, 2, 2, 1, 0, 0},
        {"2V-H2855", "", 1, 2, 2, 1, 0, 0},
        {"2V-H2855", "", 1, 2, 2, 1, 0, 0},
        {"215C-H3545", "", 1, 2, 2, 1, 0, 0},
        {"806H", "", 1, 4, 2, 1, 0, 0},
        {"811H", "", 1, 2, 2, 1, 0, 0},
        {"2G380A0", "", 1, 2, 2, 1, 0, 0},
        {"870CH", "", 1, 2, 2, 1, 0, 0},
        {"870VH", "", 1, 2, 2, 1, 0, 0},
        {"870H11", "", 1, 2, 2, 1, 0, 0},
        // lintel
        {"1088I", "чорний", 3.1, 2, 2, 1, 0, 0},
        {"1036-36", "чорний", 3.042, 1, 2, 1, 0, 0},
        {"215C-H3545", "", 1, 1, 2, 1, 0, 0},
        {"2602", "", 1, 2, 2, 1, 0, 0},
        {"719C", "", 1, 2, 2, 1, 0, 0},
        // shaft and bearings: leaf 160.7 kg, drum centre 127
        {"705GB-6000", "", 3.36, 1, 3, 1, 0, 0},
        {"3127FL", "", 1, 1, 3, 1, 0, 0},
        {"3127FR", "", 1, 1, 3, 1, 0, 0},
        {"1026N1B", "", 1, 4, 2, 1, 0, 0},
        {"30B20-3000-S", "", 1, 2, 2, 1, 0, 0},
        {"1027N7B", "", 1, 4, 2, 1, 0, 0},
        {"3127C", "", 1, 1, 3, 1, 0, 0},
        {"325B", "", 1, 2, 3, 1, 0, 0},
        {"USA-B", "", 1, 2, 3, 1, 0, 0},
        {"1065", "", 1, 2, 3, 1, 0, 0},
        // spring-break devices and drum
        {"670LH", "", 1, 1, 3, 1, 0, 0},
        {"670RH", "", 1, 1, 3, 1, 0, 0},
        {"FFNL18", "", 1, 1, 3, 1, 0, 0},
        {"711A-75", "", 1, 6, 3, 1, 0, 0},
        // cables: 3000 + 300 + 200 mm
        {"503-PP-250", "", 3.5, 2, 3, 1, 0, 0},
        {"521", "", 1, 2, 3, 1, 0, 0},
        {"516", "", 1, 2, 3, 1, 0, 0},
        {"511", "", 1, 2, 3, 1, 0, 0},
        // springs
        {left.constData(), "", springM, 1, 3, 1, 0, 0},
        {right.constData(), "", springM, 1, 3, 1, 0, 0},
        {"FF375", "", 1.0, 1, 3, 1, 0, 0},
        {"1063PE32", "", springM, 2, 3, 1, 0, 0},
        // fasteners
        {"2066-05", "", 1, 2, 5, 1, 0, 0},
        {"2066-07", "", 1, 2, 5, 1, 0, 0},
        {"2066-10", "", 1, 2, 5, 1, 0, 0},
        {"1052BV", "", 1, 120, 5, 1, 0, 0},
        {"1062B", "", 1, 20, 5, 1, 0, 0},
        {"1062BF12", "", 1, 8, 5, 1, 0, 0},
        {"1062M", "", 1, 28, 5, 1, 0, 0},
        {"1070BF", "", 1, 30, 5, 1, 0, 0},
        {"1070BF-CLINCH", "", 1, 36, 5, 1, 0, 0},
        {"1068M", "", 1, 46, 5, 1, 0, 0},
        {"1068M-CLINCH", "", 1, 36, 5, 1, 0, 0},
        {"1058B", "", 1, 4, 5, 1, 0, 0},
        {"1058F", "", 1, 4, 5, 1, 0, 0},
        // labels, manuals and packing
        {"LBL BRV 9030", "", 1, 1, 5, 1, 0, 0},
        {"LBL BRV TECH", "", 1, 1, 5, 1, 0, 0},
        {"LBL BRV ATNT", "", 1, 1, 5, 1, 0, 0},
        {"LBL DOOR LBR", "", 1, 1, 5, 1, 0, 0},
        {"BRV MNL IND NL", "", 1, 1, 5, 1, 0, 0},
        {"BRV MNL", "", 1, 1, 5, 1, 0, 0},
        {"BOX 372519", "", 1, 2, 5, 1, 0, 0},
    };
    // Bill lines are numbered from 1. After the loop, place is the number of the line that follows
    // the table.
    int place = 1;
    for (const Line& e : expected) {
        const orders::TOrderCalcLine& line = item.line(place);
        EXPECT_EQ(line.code, u8(e.code)) << "line " << place;
        EXPECT_EQ(line.colorId, *e.color ? 7 : 0) << "line " << place << " " << e.code;
        EXPECT_NEAR(line.qunt, e.qunt, 1e-9) << "line " << place << " " << e.code;
        EXPECT_EQ(line.quantity, e.quantity) << "line " << place << " " << e.code;
        EXPECT_EQ(line.group, e.group) << "line " << place << " " << e.code;
        EXPECT_EQ(line.calc, e.calc) << "line " << place << " " << e.code;
        EXPECT_EQ(line.calcPW, e.calcPW) << "line " << place << " " << e.code;
        EXPECT_EQ(line.calcBPW, e.calcBPW) << "line " << place << " " << e.code;
        ++place;
    }
    // The door-set line follows and nothing after it.
    EXPECT_EQ(item.line(place).code, u8("BVK PANEL"));
    EXPECT_EQ(item.lineCount(), place);

    // Leaf: panels (5 - 125 / 610) x 3.042 m x 10 kg, end caps 2, profiles and seal 7.605,
    // hinges 2.3, rollers 2.4, bracket 0.5.
    EXPECT_NEAR(result.leafWeightKg, 160.6714, 1e-4);
    // The form detail is the leaf weight rounded to one decimal with a comma: 160.6714 becomes
    // "160,7".
    EXPECT_EQ(item.formDetail(DoorSlot::DoorWeight), u8("160,7"));
    EXPECT_EQ(item.formDetail(DoorSlot::PanelsWeight), u8("160,7"));
    EXPECT_EQ(item.formDetail(DoorSlot::Uws), u8("104"));
    EXPECT_EQ(item.formDetail(DoorSlot::Vws), u8("0"));
    EXPECT_EQ(item.formDetail(DoorSlot::Bws), u8("53"));
    EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join(u'\n').toStdString();
}

// Derives the Quelmo bill from the Brevask one instead of listing it again, so a shared rule that
// changes needs no edit here. The table in the previous test pins the common part.
TEST_F(GdIndustrialTest, QuelmoDoorDiffersFromTheBrevaskOneExactlyInItsOwnRules) {
    const Calculation brevask = calculate(door(Brevask));
    const Calculation quelmo = calculate(door(Quelmo));
    ASSERT_EQ(brevask.status, Calculation::Status::Ready);
    ASSERT_EQ(quelmo.status, Calculation::Status::Ready);
    struct Entry {
        QString code;
        int quantity;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> expected;
    for (const orders::TOrderCalcLine& line : brevask.draft.lines())
        expected.push_back({line.code, line.quantity});
    // The Brevask list edited where the Quelmo door has rules of its own, from the last line up:
    // the door-set line, the three "1062" fastener lines become two counted per hinge joint
    // (2 x 2 + 8), the cable sleeves are n + 2 and the first hinge is "415CZ".
    const auto at = [&](const char* code) {
        // Searches the untouched Brevask draft, not the edited list, and turns the 1-based line
        // into a vector index. The index fits the edited list only for lines before an erased one.
        const int place = findCalcLine(brevask.draft, u8(code));
        EXPECT_NE(place, NoLine) << code;
        return size_t(place - 1);
    };
    expected.back() = {u8("QEV PANEL"), 1};
    const size_t screws = at("1062B");
    // The edits below address the next two entries by offset, so the three fastener lines must be
    // adjacent and in this order. Otherwise the test stops here.
    ASSERT_EQ(expected[screws], (Entry{u8("1062B"), 20}));
    ASSERT_EQ(expected[screws + 1], (Entry{u8("1062BF12"), 8}));
    ASSERT_EQ(expected[screws + 2], (Entry{u8("1062M"), 28}));
    expected[screws] = {u8("1062BF12"), 12};
    expected[screws + 1] = {u8("1062M"), 12};
    // Three lines have become two, so the third goes. Entries behind it move up by one; the two
    // edits that follow lie in front of it and keep their index.
    expected.erase(expected.begin() + long(screws) + 2);
    // With n springs the Quelmo door takes n + 2 sleeves and the Brevask door 2n + 2: 4 against 6
    // for two springs, 5 against 8 for three.
    expected[at("711A-75")] = {u8("711A-75"), 4};
    expected[at("415RZ")] = {u8("415CZ"), 2};

    std::vector<Entry> actual;
    for (const orders::TOrderCalcLine& line : quelmo.draft.lines())
        actual.push_back({line.code, line.quantity});
    // Must stop the test on a difference, as the loop indexes both lists with the same counter.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].code, expected[i].code) << "line " << i + 1;
        EXPECT_EQ(actual[i].quantity, expected[i].quantity) << "line " << i + 1;
    }
}

// The second price term is false here and true in calculate. The door-set line must still carry
// the sum of the components, raised by the 20 percent of the first term.
TEST_F(GdIndustrialTest, IsCostedByItsComponentsAlsoWhenThePriceListIsAskedFor) {
    for (const QString& brand : {Brevask, Quelmo}) {
        const Calculation result = calculateItem(door(brand), {}, catalogue, PriceTerms{20, false}, 45.5);
        ASSERT_EQ(result.status, Calculation::Status::Ready) << brand.toStdString();
        double costed = 0; // every kit costs 10, without waste or margin
        int place = 1;
        // The component lines have groups 1 to 5, so the first line with group 0 is the door-set
        // line, and the loop leaves place on it. The panels, for example, add 10 x 3.042 x 5 =
        // 152.1.
        for (; result.draft.line(place).group != 0; ++place)
            costed += result.draft.line(place).calc
                          ? 10 * result.draft.line(place).qunt * result.draft.line(place).quantity
                          : 0;
        EXPECT_EQ(result.draft.line(place).code, brand == Brevask ? u8("BVK PANEL") : u8("QEV PANEL"));
        EXPECT_NEAR(result.draft.line(place).price, 1.2 * costed, 1e-6) << brand.toStdString();
        // Guards against an empty bill, for which the price comparison would hold as 0 = 0.
        EXPECT_GT(costed, 0);
    }
}

// Runs a table of small deviations from the standard door. Each row names its brand, the changes
// to make and the few codes whose quantity shows that the rule took effect; the rest of the bill
// is not compared.
TEST_F(GdIndustrialTest, EdgeCasesOfBothBrands) {
    using Change = std::function<void(GdFormState&, IndustrialCatalogue&)>;
    const auto set = [](std::initializer_list<std::pair<int, const char*>> texts) {
        // The texts are copied into a vector because the change runs later, when the initializer
        // list's own storage is gone. The text pointers stay valid, as they point to string
        // literals.
        return Change(
            [texts = std::vector<std::pair<int, const char*>>(texts)](GdFormState& s, IndustrialCatalogue&) {
                for (const auto& [slot, text] : texts)
                    s.setText(slot, u8(text));
            });
    };
    const auto vertical = [](const char* lift) {
        // A vertical lift needs more than its name: a headroom of 3500 and a drum of its own,
        // entered in both drum tables. The high moment of 96 keeps the door from being refused.
        return Change([lift](GdFormState& s, IndustrialCatalogue& c) {
            s.setText(DoorSlot::HeadroomType, u8(lift));
            s.setText(DoorSlot::Headroom, u8("3500"));
            s.setText(DoorSlot::Drum, u8("FFVL11"));
            c.drums.insert(u8("FFVL11"), DrumRow{60, 3, 12});
            c.drumFigureRows.insert(u8("FFVL11"), DrumFigures{127, 86, 0, 96, 500});
        });
    };
    // The drum centre 86 with a light leaf: the small bearing plate.
    const Change smallPlate = [](GdFormState&, IndustrialCatalogue& c) {
        // Halving the panel weight takes about 72.9 kg off the leaf, from 160.7 to about 87.7 kg.
        // The rule looks at weight and drum centre, so both are changed.
        c.weights[u8("PNL VWG 610")] = 5;
        c.drumFigureRows[u8("FFNL18")].hoh = 86;
    };
    const Change threeSprings = [](GdFormState& s, IndustrialCatalogue&) {
        s.setText(DoorSlot::SpringsQuantity, u8("3"));
    };
    struct Expect {
        const char* code;
        int quantity; // 0: no line of that code
    };
    struct Case {
        const char* name;
        const QString& brand;
        // Applied in order, so a later change overrides an earlier one that sets the same slot or
        // catalogue row.
        std::vector<Change> changes;
        std::vector<Expect> expected;
    };
    // Neighbouring rows pin both sides of a limit: width 4999 is still narrow and 5000 is wide,
    // while height 5000 needs no chain and 5001 takes one metre. A quantity of 0 is as important
    // as the others, since it shows that the part replaced by the rule has gone.
    const Case cases[] = {
        {"W 4999 is narrow",
         Brevask,
         {set({{DoorSlot::Width, "4999"}})},
         {{"40TM610L", 5}, {"40TL610L", 0}, {"415RZ", 2}, {"450SZ", 10}, {"574RES", 12}, {"575-100", 0}}},
        {"W 5000 is wide",
         Brevask,
         {set({{DoorSlot::Width, "5000"}})},
         {{"40TL610L", 5},
          {"40TL610R", 5},
          {"415RZ", 4},
          {"420RZ10R", 16},
          {"447DOUB", 10},
          {"575-100", 10},
          {"574RES", 2},
          {"BRV MNL RFP", 1}}},
        {"wide door with struts counts their screws",
         Brevask,
         {set({{DoorSlot::Width, "5000"}}),
          [](GdFormState&, IndustrialCatalogue& c) {
              // With this row the wide door gets two "68SC5020" and 256 screws, against 208 in the
              // wide anti-rust case, which has no struts.
              c.struts.push_back({5, 4000, 9000, 2});
          }},
         {{"68SC5020", 2}, {"1052BV", 256}}},
        {"Brevask wide with anti-rust",
         Brevask,
         {set({{DoorSlot::Width, "5000"}, {DoorSlot::AntiRust, "true"}})},
         {{"575SSH", 10}, {"574SSH", 2}, {"574RES", 0}, {"1055BV-RVS", 208}, {"1052BV", 0}}},
        {"Quelmo wide with anti-rust keeps a plain pair",
         Quelmo,
         {set({{DoorSlot::Width, "5000"}, {DoorSlot::AntiRust, "true"}})},
         {{"415CZ", 4}, {"575SSH", 10}, {"574RES", 2}, {"574SSH", 0}}},
        {"Quelmo narrow screws per hinge",
         Quelmo,
         {set({{DoorSlot::Width, "4999"}})},
         {{"1062BF12", 12}, {"1062M", 12}, {"1062B", 0}}},
        {"Quelmo wide screws per hinge",
         Quelmo,
         {set({{DoorSlot::Width, "5000"}})},
         {{"1062BF12", 48}, {"1062M", 48}}},
        {"Quelmo rear strip adds 4 screws",
         Quelmo,
         {set({{DoorSlot::Width, "5000"}, {DoorSlot::CProfile, "true"}})},
         {{"1062BF12", 52}, {"1062M", 52}, {"1070BF", 32}}},
        {"Brevask anti-rust screws: 8 more on line F",
         Brevask,
         {set({{DoorSlot::AntiRust, "true"}})},
         {{"1062B-RVS", 28}, {"1062BF12", 0}, {"1062M-RVS", 28}}},
        {"H 5000 needs no chain",
         Brevask,
         {set({{DoorSlot::Height, "5000"}, {DoorSlot::Winch, "true"}})},
         {{"725V", 1}, {"723A25", 0}}},
        {"H 5001 takes a metre of chain",
         Brevask,
         {set({{DoorSlot::Height, "5001"}, {DoorSlot::Winch, "true"}})},
         {{"725V", 1}, {"723A25", 1}}},
        {"one spring",
         Brevask,
         {set({{DoorSlot::SpringsQuantity, "1"}})},
         {{"670LH", 0}, {"670RH", 1}, {"674HOEK", 0}, {"711A-75", 4}}},
        {"Brevask three springs without a coupling",
         Brevask,
         {threeSprings},
         {{"711A-75", 8}, {"661E", 1}, {"670LH", 1}, {"670RH", 2}}},
        {"Quelmo three springs without a coupling", Quelmo, {threeSprings}, {{"711A-75", 5}}},
        {"Quelmo three springs with coupling 708S90",
         Quelmo,
         {threeSprings, set({{DoorSlot::Width, "3500"}})},
         {{"705GB-6000", 1}, {"708S90", 1}, {"711A-75", 6}}},
        {"Quelmo three springs on the 702 shaft",
         Quelmo,
         {threeSprings, set({{DoorSlot::Width, "3600"}}),
          [](GdFormState&, IndustrialCatalogue& c) { c.weights[u8("PNL VWG 610")] = 20; }},
         {{"702-6000Z", 1}, {"708S120", 1}, {"700A-75", 7}}},
        {"Brevask small plate takes four bolts",
         Brevask,
         {smallPlate},
         {{"3086S", 1}, {"1027N7B", 4}, {"3086C", 1}, {"325B", 0}, {"USA-B", 0}}},
        {"Quelmo small plate takes two bolts", Quelmo, {smallPlate}, {{"3086S", 1}, {"1027N7B", 2}}},
        {"Quelmo flange plate takes four bolts", Quelmo, {}, {{"3127FL", 1}, {"1027N7B", 4}}},
        {"Quelmo vertical, shaft at the bottom",
         Quelmo,
         {vertical("вертикальний з нижнім розміщенням валу")},
         {{"718EPS", 2},
          {"2101S", 2},
          {"718C", 0},
          {"215C-H3545", 1},
          {"2602", 2},
          {"355CS", 2},
          {"80K-6000", 1},
          {"317-4N", 3},
          {"35U40", 9},
          {"BRV MNL IND VL", 1},
          {"870CH", 0},
          {"870VH", 2}}},
        {"Quelmo vertical, shaft on top",
         Quelmo,
         {vertical("вертикальний з верхнім розміщенням валу")},
         {{"718EPS", 2}, {"2101S", 2}, {"215C-H3545", 0}, {"2602", 0}}},
        {"Brevask vertical",
         Brevask,
         {vertical("вертикальний з нижнім розміщенням валу")},
         {{"718C", 2}, {"718EPS", 0}, {"2101S", 0}}},
        {"Quelmo low",
         Quelmo,
         {set({{DoorSlot::HeadroomType, "низький"}})},
         {{"719C", 2},
          {"2101S", 2},
          {"686C", 2},
          {"686TL", 1},
          {"686TR", 1},
          {"574RES", 10},
          {"568SL", 1},
          {"568SR", 1},
          {"60K403-6000", 1},
          {"USA8L", 1},
          {"40U60", 6},
          {"BRV MNL IND LHR", 1}}},
        {"Brevask low",
         Brevask,
         {set({{DoorSlot::HeadroomType, "низький"}})},
         {{"719C", 2}, {"2101S", 0}, {"686C", 2}}},
        {"Quelmo high takes a high-lift drum",
         Quelmo,
         {set({{DoorSlot::HeadroomType, "високий з верхнім розміщенням валу"},
               {DoorSlot::Headroom, "3000"},
               {DoorSlot::LintelToTrack, "2000"}}),
          [](GdFormState&, IndustrialCatalogue& c) {
              // The form still names "FFNL18". The expected quantities, 1 for "FFHL120" and 0 for
              // "FFNL18", show that a high lift replaces a drum of the wrong kind with one from
              // the catalogue.
              c.drums.insert(u8("FFHL120"), DrumRow{60, 6, 9});
              // The same code in the rules' table; a high-lift drum known only to the spring
              // search would leave the rules without its figures.
              c.drumFigureRows.insert(u8("FFHL120"), DrumFigures{127, 86, 0, 132, 500});
          }},
         {{"718C", 2}, {"719C", 0}, {"2101S", 0}, {"FFHL120", 1}, {"FFNL18", 0}}},
        // Split tracks leave the fasteners' split mark at 0: 3 x 10 + 16 + 2 bolts and
        // 4 x 10 + 2 x 2 + 24 + 2 nuts (ten 1026N1B for a side of 5920 mm).
        {"standard split at H 5500",
         Brevask,
         {set({{DoorSlot::Height, "5500"}})},
         {{"9VL-H5115", 2},
          {"2V-H5115", 2},
          {"2V-H5680", 2},
          {"9VL-H2583", 2},
          {"2V-H1160", 2},
          {"1026N1B", 10},
          {"1070BF", 48},
          {"1068M", 70}}},
        // H 4000 with HL 2000 splits the tracks (5472 > 5115); the side of 2750 mm takes four
        // 1026N1B, so 3 x 4 + 16 + 2 bolts.
        {"high lift split at H 4000",
         Brevask,
         {set({{DoorSlot::HeadroomType, "високий з верхнім розміщенням валу"},
               {DoorSlot::Height, "4000"},
               {DoorSlot::Headroom, "3000"},
               {DoorSlot::LintelToTrack, "2000"}}),
          [](GdFormState&, IndustrialCatalogue& c) {
              c.drums.insert(u8("FFHL120"), DrumRow{60, 6, 9});
              // As in the previous high-lift case, the drum needs its figures here too, with a
              // high moment above 0.
              c.drumFigureRows.insert(u8("FFHL120"), DrumFigures{127, 86, 0, 132, 500});
          }},
         {{"9VL-H5115", 2}, {"1026N1B", 4}, {"1070BF", 30}}},
    };
    for (const Case& c : cases) {
        IndustrialCatalogue& fixture = catalogue;
        // A full copy of the catalogue, taken before the changes and put back at the end of the
        // round. Without it a lighter panel or an added drum would carry over into the following
        // cases.
        const IndustrialCatalogue saved = fixture;
        // The door is built anew for each case, so only the catalogue has to be restored.
        GdFormState s = door(c.brand);
        for (const Change& change : c.changes)
            change(s, fixture);
        const Calculation result = calculate(s);
        // Ends the test at the first case that does not price, as the quantities of an unfinished
        // bill would say nothing about the rule.
        ASSERT_EQ(result.status, Calculation::Status::Ready) << c.name;
        for (const Expect& e : c.expected)
            EXPECT_EQ(quantityOf(result.draft, e.code), e.quantity) << c.name << ": " << e.code;
        fixture = saved;
    }
}

TEST_F(GdIndustrialTest, TwoCalculationsOfTheSameDoorGiveTheSameBill) {
    // A high-lift door first, then the standard door twice in the same draft: nothing of the
    // longer list or of the earlier track values survives.
    GdFormState high = door(Brevask);
    high.setText(DoorSlot::HeadroomType, u8("високий з верхнім розміщенням валу"));
    high.setText(DoorSlot::Headroom, u8("3000"));
    high.setText(DoorSlot::LintelToTrack, u8("2000"));
    // This door is here for its draft: it fills the lines and track values that the second
    // calculation must clear.
    const Calculation first = calculate(high);
    const Calculation second = calculate(door(Brevask), first.draft);
    // The third run starts from a draft that already holds the same door, so doubled lines or
    // totals would show against the second.
    const Calculation third = calculate(door(Brevask), second.draft);
    ASSERT_EQ(second.status, Calculation::Status::Ready);
    ASSERT_EQ(third.status, Calculation::Status::Ready);
    ASSERT_EQ(second.draft.lineCount(), third.draft.lineCount());
    // Goes on to the end of the line array, past the last used line, so that leftovers behind the
    // bill are compared too.
    for (int place = 1; place < orders::MaxCalcLines; ++place) {
        EXPECT_EQ(second.draft.line(place).code, third.draft.line(place).code) << place;
        EXPECT_EQ(second.draft.line(place).quantity, third.draft.line(place).quantity) << place;
    }
    // The same value that a standard door gets from an empty draft, so it is not a remnant of the
    // high lift.
    EXPECT_EQ(third.draft.formDetail(DoorSlot::Uws), u8("104"));
    EXPECT_DOUBLE_EQ(second.total, third.total);
}

// Each case spoils one slot of a door that otherwise prices, so the refusal can only come from
// that slot. The drum without a high moment is tried last because it changes the catalogue.
TEST_F(GdIndustrialTest, RefusesWhatItCannotBuild) {
    struct Case {
        const char* name;
        const char* slotText;
        int slot;
        const char* warning; // empty: the costing fault alone
    };
    const Case cases[] = {
        {"a lift type without tracks", "похилий низький", DoorSlot::HeadroomType,
         "Для типу підйому \"похилий низький\" промислові ворота не розраховуються!"},
        {"a height that is no number", "3 м", DoorSlot::Height, ""},
    };
    for (const Case& c : cases) {
        GdFormState s = door(Quelmo);
        s.setText(c.slot, u8(c.slotText));
        const Calculation result = calculate(s);
        EXPECT_EQ(result.status, Calculation::Status::Failed) << c.name;
        // Compares the complete list, so an additional warning fails as well; where no text is
        // given the list must be empty.
        EXPECT_EQ(result.warnings, *c.warning ? QStringList{u8(c.warning)} : QStringList()) << c.name;
    }
    // A drum without a high moment cannot carry the spring-break devices' figures: the user is
    // told which drum, before the costing fault.
    catalogue.drumFigureRows[u8("FFNL18")].highMoment = 0;
    const Calculation result = calculate(door(Brevask));
    EXPECT_EQ(result.status, Calculation::Status::Failed);
    // Reads the last warning with value, which returns an empty string for an empty list, so a
    // missing warning fails the comparison instead of reading out of bounds.
    EXPECT_EQ(result.warnings.value(result.warnings.size() - 1),
              u8("Барабан \"FFNL18\" не має високого моменту: промислові ворота не розраховуються!"));
}

TEST_F(GdIndustrialTest, ADoorWithoutAnAcceptedSpringIsNotHandedOver) {
    // With no springs to choose from the search finds nothing, while the rest of the door is still
    // valid.
    catalogue.springs.clear();
    for (const QString& brand : {Brevask, Quelmo}) {
        const Calculation result = calculate(door(brand));
        // A refused spring has its own status, apart from Failed, and its text comes in message,
        // not among the warnings.
        EXPECT_EQ(result.status, Calculation::Status::SpringsRefused) << brand.toStdString();
        EXPECT_EQ(result.message, u8("Помилка при підборі пружин для воріт! Змініть кількість пружин!"))
            << brand.toStdString();
        // The name cell of the order row stays empty, so the draft holds no finished row to hand
        // over.
        EXPECT_TRUE(result.draft.row[orders::colName].isEmpty()) << brand.toStdString();
        EXPECT_TRUE(result.warnings.isEmpty())
            << brand.toStdString() << ": " << result.warnings.join(u8(" | ")).toStdString();
    }
}

TEST_F(GdIndustrialTest, ReChosenBracketRefillsItsLineInPlace) {
    // The anti-lift lock asks for "440S": line K changes its code, keeps its place and flags,
    // and the leaf trades 0.5 kg for 1.1 kg; the cable takes 8 clamps and no thimbles.
    GdFormState s = door(Brevask);
    // Calculated before the lock is ticked; this bill supplies the line number and the leaf weight
    // that the later ones are measured against.
    const Calculation plain = calculate(s);
    s.setTicked(DoorSlot::AntiJack, true);
    const Calculation locked = calculate(s);
    ASSERT_EQ(locked.status, Calculation::Status::Ready);
    const int place = findCalcLine(plain.draft, u8("428TAI-S"));
    ASSERT_NE(place, NoLine);
    // Uses the place found in the plain bill. A bracket that was removed and added at the end
    // would leave another code here.
    const orders::TOrderCalcLine& line = locked.draft.line(place);
    EXPECT_EQ(line.code, u8("440S"));
    EXPECT_EQ(line.quantity, 1);
    EXPECT_EQ(line.calcBPW, 1);
    EXPECT_DOUBLE_EQ(line.weight, 1.1);
    // The new bracket weighs 1.1 kg and the old one 0.5 kg. A difference of 1.1 would mean that
    // the old weight was never taken off.
    EXPECT_NEAR(locked.leafWeightKg - plain.leafWeightKg, 0.6, 1e-9);
    EXPECT_EQ(quantityOf(locked.draft, "440LOCK"), 1);
    EXPECT_EQ(quantityOf(locked.draft, "516"), 8);
    // "521" and "511" are in the plain door's bill with quantity 2, so the lock has to take them
    // out.
    for (const char* gone : {"521", "519", "511"})
        EXPECT_EQ(quantityOf(locked.draft, gone), 0) << gone;

    // A bracket the catalogue lacks becomes an "ERROR" line at the same place, with its warning,
    // and weighs nothing.
    catalogue.missing.insert(u8("440S"));
    const Calculation missing = calculate(s);
    EXPECT_EQ(missing.draft.line(place).code, ErrorLineCode);
    EXPECT_DOUBLE_EQ(missing.draft.line(place).weight, 0);
    EXPECT_TRUE(missing.warnings.contains(missingKitWarning(place, u8("440S"))));
    // The leaf is lighter by exactly the old bracket's 0.5 kg: its weight has gone and the missing
    // one adds none.
    EXPECT_NEAR(plain.leafWeightKg - missing.leafWeightKg, 0.5, 1e-9);
}

} // namespace
