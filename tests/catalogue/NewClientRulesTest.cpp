// Rules of the client cards and the discount entry: captions by mode, the check of a typed
// discount, and the whole-number key filter the discount box types through.
#include "catalogue/NewClientRules.h"
#include "shell/window/NumberBoxes.h"

#include "tests/catalogue/TestText.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// In New mode both functions still receive the name "Альфа", so that row also proves a new card
// leaves a passed name out of its caption.
TEST(NewClientRules, CaptionsNameTheRecordOrANewOne) {
    const struct {
        CardMode mode;
        const char* client;
        const char* group;
    } cases[] = {
        {CardMode::New, "Відомості про контрагента: новий", "Відомості про групу контрагента: Нова група"},
        {CardMode::Edit, "Відомості про контрагента: Альфа", "Відомості про групу контрагента: Альфа"},
        {CardMode::View, "Відомості про контрагента: Альфа", "Відомості про групу контрагента: Альфа"},
        // A copied group keeps the name it was copied from; a copied client is a new one.
        {CardMode::Copy, "Відомості про контрагента: новий", "Відомості про групу контрагента: Альфа"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clientCardCaption(c.mode, s("Альфа")), s(c.client));
        EXPECT_EQ(groupCardCaption(c.mode, s("Альфа")), s(c.group));
    }
    EXPECT_EQ(discountEntryTitle(s("Ролета захисна"), s("Альфа")),
              s("Нова знижка на Ролета захисна для Альфа"));
}

// The percent is 0 for every refused text, and "0" itself is a valid discount, so callers must
// look at the problem and never read a percent of 0 as a failure. The last three rows are forms a
// lenient number parser might take: a plus sign, a leading blank and a digit that is not ASCII.
TEST(NewClientRules, ADiscountIsAWholePercentFromZeroToNinetyNine) {
    const struct {
        const char* text;
        std::optional<QString> problem;
        int percent;
    } cases[] = {
        {"", DiscountMissingText, 0},
        {"5", std::nullopt, 5},
        {"50", std::nullopt, 50},
        {"99", std::nullopt, 99},
        {"0", std::nullopt, 0},
        {"100", DiscountOutOfRangeText, 0},
        {"-1", DiscountOutOfRangeText, 0},
        {"5a", DiscountOutOfRangeText, 0},
        {"+5", DiscountOutOfRangeText, 0},
        {" 5", DiscountOutOfRangeText, 0},
        {"٥", DiscountOutOfRangeText, 0},
    };
    for (const auto& c : cases) {
        const DiscountEntry entry = checkDiscountEntry(s(c.text));
        EXPECT_EQ(entry.problem, c.problem) << c.text;
        EXPECT_EQ(entry.percent, c.percent) << c.text;
    }
}

// The rule is applied to the text left after the selection is removed. With "57" and the 7
// selected, "0" lands after the 5 and gives "50"; with all of "57" selected nothing is left, so
// the zero would lead and is refused, leaving "".
TEST(NewClientRules, TheIntegerFilterKeepsTwoDigitsWithoutALeadingZeroAlsoOverASelection) {
    const struct {
        const char* name;
        const char* before;
        int selectFrom, selectLength; // selectLength 0: the cursor at the end
        const char* typed;
        const char* after;
    } cases[] = {
        {"no leading zero", "", 0, 0, "05", "5"},
        {"a zero after a digit", "", 0, 0, "50", "50"},
        {"a third digit is dropped", "", 0, 0, "507", "50"},
        {"letters and signs are dropped", "", 0, 0, "a-,.4", "4"},
        {"a selected digit is replaced", "57", 1, 1, "0", "50"},
        {"a zero never replaces the whole text", "57", 0, 2, "0", ""},
        {"a selection is replaced by a digit", "57", 0, 2, "9", "9"},
        {"a refused key still removes the selection", "57", 1, 1, "x", "5"},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        installIntegerFilter(&box, 2, true);
        // Text set by the program is no key press, so it does not pass the filter. Qt puts the
        // cursor at its end, where the rows without a selection go on typing.
        box.setText(s(c.before));
        if (c.selectLength > 0)
            box.setSelection(c.selectFrom, c.selectLength);
        // Each character goes as its own key press with key code 0, so the filter can judge only
        // the text of the event. sendEvent delivers at once, and the result can be read without an
        // event loop.
        for (const QChar key : s(c.typed)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
            QApplication::sendEvent(&box, &press);
        }
        EXPECT_EQ(box.text(), s(c.after)) << c.name;
    }
}

} // namespace
