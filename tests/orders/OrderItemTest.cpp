// The item buffers and the order document: places and slots from 1, capacities, deletion, and the
// one-step hand-over that writes nothing when refused.
#include "orders/OrderDocument.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>
#include <memory>

using namespace orders;

namespace {

// Checks how calculation lines and form details are stored per item, and how a draft reaches the
// order through a link. The buffer tests work on a bare ItemBuffers; the order tests build a
// draft, take a link from the document and hand the draft over, then read the rows, buffers and
// returned status. A fake window stands behind most of the order tests: it supplies the conversion
// factor and records the recalculation requests. Lines and drafts are named after a short code, so
// a row or buffer that lands in the wrong place shows up by its text.
TOrderCalcLine kitLine(const QString& code) {
    TOrderCalcLine line;
    line.code = code;
    line.kitName = QStringLiteral("Профіль ") + code;
    line.qunt = 1;
    line.quantity = 1;
    return line;
}

// MaxCalcLines counts the unused place 0, so its value of 130 leaves 129 usable places. Reading
// place 0 or a place past the end gives an empty line.
TEST(ItemBuffersTest, LinesFillPlacesFromOneUpToTheLastPlace) {
    ItemBuffers buffers;
    EXPECT_EQ(buffers.lineCount(), 0);
    EXPECT_TRUE(buffers.line(0).isEmpty());
    for (int i = 1; i < MaxCalcLines; ++i)
        ASSERT_TRUE(buffers.addLine(kitLine(QString::number(i)))) << i;
    EXPECT_EQ(buffers.lineCount(), 129);
    // kitLine sets no number, so the 1 read back here comes from the buffers, which number a line
    // by its place.
    EXPECT_EQ(buffers.line(1).number, 1);
    EXPECT_EQ(buffers.line(129).number, 129);
    EXPECT_FALSE(buffers.addLine(kitLine(QStringLiteral("130")))) << "the 130th component has no place";
    EXPECT_FALSE(buffers.setLine(0, kitLine(QStringLiteral("zero"))));
    EXPECT_TRUE(buffers.line(0).isEmpty());
    EXPECT_TRUE(buffers.line(MaxCalcLines).isEmpty());
}

TEST(ItemBuffersTest, TextsAreCutToTheirCapacity) {
    ItemBuffers buffers;
    // kitLine also builds a kit name from the code; it is replaced below so that each text exceeds
    // its own limit independently: 30 characters against 25, 21 against 20, 101 against 100.
    TOrderCalcLine line = kitLine(QString(30, QLatin1Char('K')));
    line.codeAl = QString(21, QLatin1Char('A'));
    line.kitName = QString(101, QLatin1Char('N'));
    // Four characters against a limit of three: the final letter is dropped and the full stop
    // stays.
    line.unitName = QStringLiteral("шт.м");
    buffers.addLine(line);
    EXPECT_EQ(buffers.line(1).code.size(), 25);
    EXPECT_EQ(buffers.line(1).codeAl.size(), 20);
    EXPECT_EQ(buffers.line(1).kitName.size(), 100);
    EXPECT_EQ(buffers.line(1).unitName, QStringLiteral("шт."));
}

TEST(ItemBuffersTest, SlotsOneTo116) {
    ItemBuffers buffers;
    struct Case {
        int slot;
        bool kept;
    };
    // One buffer serves all the cases, so a refused slot must also read back empty after slots 1
    // and 116 have been filled.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{116, true}, Case{117, false}, Case{-1, false}}) {
        EXPECT_EQ(buffers.setFormDetail(c.slot, QStringLiteral("1200")), c.kept) << c.slot;
        EXPECT_EQ(buffers.formDetail(c.slot), c.kept ? QStringLiteral("1200") : QString()) << c.slot;
    }
}

// The margin applies to the amount that already includes waste: 2.5 x 2 x 10 = 50, x 1.10 = 55, x
// 1.20 = 66. Adding the two percentages first would give 65.
TEST(ItemBuffersTest, LineValueCountsWasteAndMargin) {
    struct Case {
        double qunt;
        int quantity;
        double price, waste, margin, value;
    } cases[] = {
        {1, 3, 12.5, 0, 0, 37.5},
        {1.2, 1, 100, 5, 0, 126},   // 120 with 5 % waste
        {2.5, 2, 10, 10, 20, 66},   // 50, 55 with the waste, 66 with the margin on top
        {0.8, 5, 40, 0, 12.5, 180}, // 160 with 12.5 % margin
    };
    for (const Case& c : cases) {
        TOrderCalcLine line = kitLine(QStringLiteral("A"));
        line.qunt = c.qunt;
        line.quantity = c.quantity;
        line.price = c.price;
        line.waste = c.waste;
        line.margin = c.margin;
        EXPECT_DOUBLE_EQ(lineValue(line), c.value) << c.qunt << " x " << c.quantity << " x " << c.price;
    }
}

// A window stand-in: records recalculations and answers the conversion as told.
class FakeWindow : public OrderWindowHooks {
public:
    QDate orderDate() const override { return QDate(2025, 3, 14); }
    // An empty optional stands for a refused conversion; a number is the factor by which the
    // draft's prices are multiplied. The item and the second argument are ignored, so a test
    // steers the answer through the field alone.
    std::optional<double> handOverFactor(const ItemDraft&, int) override { return factor; }
    void recalcRows(int col, int row, bool apply) override { recalcs.push_back({col, row, apply}); }
    void documentChanged() override {}
    std::optional<double> factor = 1.0;
    struct Recalc {
        int col, row;
        bool apply;
    };
    std::vector<Recalc> recalcs;
};

// The name goes into the grid row, the line codes and form detail 1, which lets a test tell
// whether row and buffers moved together. The line count differs between drafts for the same
// reason.
ItemDraft draftNamed(const QString& name, int lines = 1) {
    ItemDraft draft;
    draft.row[colName] = name;
    draft.row[colQuantity] = QStringLiteral("1,000");
    draft.row[colPrice] = QStringLiteral("100,00");
    draft.row[colPriceWithMargin] = QStringLiteral("110,00");
    for (int i = 0; i < lines; ++i)
        draft.addLine(kitLine(name + QString::number(i)));
    draft.setFormDetail(1, name);
    return draft;
}

TEST(OrderDocumentTest, NewItemsTakeTheNextFreeRowAndKeepTheirHandleAcrossDeletion) {
    // Declared before the order, which holds a pointer to it, so the window is destroyed last.
    FakeWindow window;
    OrderDocument order(&window);
    EXPECT_EQ(order.nextNum(), 1);
    // Three links are open before anything is stored. Their rows follow the order of the
    // hand-overs below, so A, B and C end up in rows 1, 2 and 3.
    OrderItemLink first = order.linkFor(QStringLiteral("new"), 0);
    OrderItemLink second = order.linkFor(QStringLiteral("new"), 0);
    OrderItemLink third = order.linkFor(QStringLiteral("new"), 0);
    EXPECT_EQ(first.itemNumber(), 1);
    ItemDraft a = draftNamed(QStringLiteral("A")), b = draftNamed(QStringLiteral("B"), 2),
              c = draftNamed(QStringLiteral("C"), 3);
    ASSERT_EQ(first.handOver(a, HandOverOptions::rollerShutters()), HandOverStatus::Done);
    ASSERT_EQ(second.handOver(b, HandOverOptions::rollerShutters()), HandOverStatus::Done);
    ASSERT_EQ(third.handOver(c, HandOverOptions::rollerShutters()), HandOverStatus::Done);
    EXPECT_EQ(order.nextNum(), 4);
    EXPECT_EQ(order.row(3)[colNumber], QStringLiteral("3"));

    // Removing A moves B to row 1 and C to row 2. The number column is rewritten and the buffers
    // shift along with the rows, while the link to A reports 0.
    order.deleteItem(order.itemAt(1));
    EXPECT_EQ(order.itemCount(), 2);
    EXPECT_EQ(third.itemNumber(), 2) << "the handle follows its item up";
    EXPECT_EQ(order.row(2)[colNumber], QStringLiteral("2"));
    EXPECT_EQ(order.buffers(2).lineCount(), 3);
    EXPECT_EQ(order.buffers(1).formDetail(1), QStringLiteral("B"));
    EXPECT_EQ(first.itemNumber(), 0);

    // Editing the moved item writes its own row, not the row it had when the calculator opened.
    OrderItemLink edit = order.linkFor(QStringLiteral("edit"), 2);
    // Removing B moves C from row 2, where the edit link was opened, to row 1. Writing to the
    // remembered row 2 would miss the item.
    order.deleteItem(order.itemAt(1));
    ItemDraft changed = draftNamed(QStringLiteral("C2"));
    ASSERT_EQ(edit.handOver(changed, HandOverOptions::garageDoors()), HandOverStatus::Done);
    ASSERT_EQ(order.itemCount(), 1);
    EXPECT_EQ(order.row(1)[colName], QStringLiteral("C2"));
    EXPECT_EQ(order.buffers(1).lineCount(), 1) << "no old line after the new last line";
    // A link whose item was deleted is refused; it neither appends a new item nor overwrites the
    // one now in that row.
    EXPECT_EQ(first.handOver(changed, HandOverOptions::garageDoors()), HandOverStatus::ItemGone);
}

TEST(OrderDocumentTest, RefusedConversionWritesNothing) {
    FakeWindow window;
    OrderDocument order(&window);
    OrderItemLink link = order.linkFor(QStringLiteral("new"), 0);
    ItemDraft draft = draftNamed(QStringLiteral("A"));
    // The refusal must come before any row is added or recalculation requested. The same link and
    // draft are used again below, so a refusal must leave both usable.
    window.factor = std::nullopt;
    EXPECT_EQ(link.handOver(draft, HandOverOptions::rollerShutters()), HandOverStatus::Refused);
    EXPECT_EQ(order.itemCount(), 0);
    EXPECT_TRUE(window.recalcs.empty());

    // Both price columns are converted: 100,00 x 2 = 200,00 and 110,00 x 2 = 220,00.
    window.factor = 2.0;
    ASSERT_EQ(link.handOver(draft, HandOverOptions::rollerShutters()), HandOverStatus::Done);
    EXPECT_EQ(order.row(1)[colPrice], QStringLiteral("200,00"));
    EXPECT_EQ(order.row(1)[colPriceWithMargin], QStringLiteral("220,00"));
    // ASSERT ends the test here if nothing was recorded, which keeps the index below from reading
    // an empty vector.
    ASSERT_EQ(window.recalcs.size(), 1u);
    EXPECT_EQ(window.recalcs[0].row, 1);
    EXPECT_FALSE(window.recalcs[0].apply);
}

// The kinds differ in the row passed on and in the apply flag: rollers and doors name the item's
// row, blinds pass row 0, and only rollers leave apply false.
TEST(OrderDocumentTest, RecalculationFollowsTheCalculatorKind) {
    struct Case {
        const char* name;
        HandOverOptions options;
        int row;
        bool apply;
    };
    const Case cases[] = {{"rollers", HandOverOptions::rollerShutters(), 1, false},
                          {"doors", HandOverOptions::garageDoors(), 1, true},
                          {"blinds", HandOverOptions::blinds(), 0, true}};
    for (const Case& c : cases) {
        // A new window for each case keeps the recorded recalculations of one kind out of the
        // next.
        FakeWindow window;
        window.factor = std::nullopt; // a kind that converts asks first and is refused
        OrderDocument order(&window);
        ItemDraft draft = draftNamed(QStringLiteral("A"));
        const HandOverStatus status = order.linkFor(QStringLiteral("new"), 0).handOver(draft, c.options);
        if (c.options.convertPrices) {
            EXPECT_EQ(status, HandOverStatus::Refused) << c.name;
            window.factor = 1.0;
            ASSERT_EQ(order.linkFor(QStringLiteral("new"), 0).handOver(draft, c.options),
                      HandOverStatus::Done)
                << c.name;
        } else {
            // With the factor still empty, success shows that a kind without conversion does not
            // depend on the window's answer.
            ASSERT_EQ(status, HandOverStatus::Done) << c.name;
        }
        // Exactly one entry also proves that a refused first attempt requested no recalculation.
        ASSERT_EQ(window.recalcs.size(), 1u) << c.name;
        EXPECT_EQ(window.recalcs[0].col, 0) << c.name;
        EXPECT_EQ(window.recalcs[0].row, c.row) << c.name;
        EXPECT_EQ(window.recalcs[0].apply, c.apply) << c.name;
    }
}

TEST(OrderDocumentTest, LinkRefusesOnceTheOrderIsGone) {
    FakeWindow window;
    // Held by pointer so that the order can be destroyed while the link and the window live on.
    auto order = std::make_unique<OrderDocument>(&window);
    ItemDraft kept = draftNamed(QStringLiteral("A"));
    ASSERT_EQ(order->linkFor(QStringLiteral("new"), 0).handOver(kept, HandOverOptions::blinds()),
              HandOverStatus::Done);
    // The copy is not stored yet: its link already reports the next free row, 2, while its
    // starting draft is read from item 1.
    OrderItemLink link = order->linkFor(QStringLiteral("copy"), 1);
    EXPECT_EQ(link.startDraft().formDetail(1), QStringLiteral("A"))
        << "a copy starts from its source's slots";
    EXPECT_EQ(link.itemNumber(), 2);
    EXPECT_EQ(link.orderDate(), QDate(2025, 3, 14));
    // From here the link must notice that its document is gone: queries fall back to 0 and an
    // empty draft, and the hand-over reports OrderClosed even though the window would grant a
    // factor of 1.
    order.reset();
    ItemDraft draft = draftNamed(QStringLiteral("B"));
    EXPECT_FALSE(link.isOrderOpen());
    EXPECT_EQ(link.handOver(draft, HandOverOptions::rollerShutters()), HandOverStatus::OrderClosed);
    EXPECT_EQ(link.itemNumber(), 0);
    EXPECT_EQ(link.startDraft().formDetail(1), QString());
}

// The order is filled directly through appendItem and has no window. Once MaxItems rows exist,
// both the direct append and a link's hand-over are refused, and the count stays the same.
TEST(OrderDocumentTest, ANewItemFindsNoRowInAFullOrder) {
    OrderDocument order;
    for (int i = 0; i < MaxItems; ++i)
        ASSERT_TRUE(order.appendItem(OrderGridRow{}, ItemBuffers{}));
    EXPECT_FALSE(order.appendItem(OrderGridRow{}, ItemBuffers{}));
    ItemDraft draft = draftNamed(QStringLiteral("A"));
    EXPECT_EQ(order.linkFor(QStringLiteral("new"), 0).handOver(draft, HandOverOptions::blinds()),
              HandOverStatus::OrderFull);
    EXPECT_EQ(order.itemCount(), MaxItems);
}

} // namespace
