// The number boxes' filter beyond single keys: a paste, a key over a selection and a drop are
// taken only when the text they leave keeps the box's rule, and then change nothing at all.
#include "shell/NumberBoxes.h"
#include "tests/support/TestText.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(NumberBoxes, APasteIsTakenOnlyWhenTheTextItLeavesKeepsTheRule) {
    const struct {
        const char* name;
        bool decimal; // a decimal box of 6 and 2 digits, else a whole-number box of 4 digits
        const char* before;
        int selectFrom, selectLength;
        const char* pasted;
        const char* after;
    } cases[] = {
        {"digits into an empty box", false, "", 0, 0, "123", "123"},
        {"a letter among digits", false, "", 0, 0, "12a", ""},
        {"too many digits", false, "12", 2, 0, "345", "12"},
        {"just enough digits", false, "12", 2, 0, "34", "1234"},
        {"a leading zero", false, "", 0, 0, "0123", ""},
        {"a negative number", false, "", 0, 0, "-3", ""},
        {"in front of the text", false, "123", 0, 0, "5", "5123"},
        {"over a selection", false, "1234", 1, 2, "99", "1994"},
        {"a letter over a selected digit", false, "1234", 3, 1, "x", "1234"},
        {"a huge number", false, "", 0, 0, "1e18", ""},
        {"a decimal with a comma", true, "", 0, 0, "12,5", "12,5"},
        {"too many decimals", true, "", 0, 0, "12,555", ""},
        {"two commas", true, "1", 1, 0, ",2,3", "1"},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        if (c.decimal)
            installDecimalFilter(&box, 6, 2);
        else
            installIntegerFilter(&box, 4, true);
        box.setText(u8(c.before));
        if (c.selectLength > 0)
            box.setSelection(c.selectFrom, c.selectLength);
        else
            box.setCursorPosition(c.selectFrom);
        box.insert(u8(c.pasted)); // what a paste or a drop does to the box
        EXPECT_EQ(box.text(), u8(c.after)) << c.name;
    }
}

TEST(NumberBoxes, TakingTextAwayIsAlwaysAllowed) {
    QLineEdit box;
    installIntegerFilter(&box, 4, true);
    box.setText(u8("1034"));
    box.setSelection(0, 1);
    box.del();
    EXPECT_EQ(box.text(), u8("034")) << "the filter judges what is put in, not what is left by a deletion";
}

} // namespace
