// The number boxes beyond single keys: what a paste (Ctrl+V), a key over a selection or a drop
// leaves in a box is judged by the box's own key rule and refused as a whole, deleting always
// works, and the program's own texts are not judged.
#include "shell/window/NumberBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Sends the paste as a key press with the character Ctrl+V produces, so it reaches the box as a
// key does and passes through event filters installed on it. sendEvent delivers at once, so the
// caller can read the result right after. The clipboard's former content is replaced.
void pasteWithCtrlV(QLineEdit& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(&box, &press);
}

TEST(NumberBoxes, APasteIsTakenOnlyWhenItsWholeTextCouldHaveBeenTyped) {
    enum class Box { Price, Rate, Size };
    const struct {
        const char* name;
        Box box;
        const char* before;
        const char* pasted;
        // Equal to `before` where the paste is refused: "7" with ",1234" would become "7,1234",
        // four decimals where three are allowed, so "7" stays and no shortened part is taken.
        const char* after;
    } cases[] = {
        {"a price", Box::Price, "", "12,5", "12,5"},
        {"a point becomes the comma", Box::Price, "", "1.5", "1,5"},
        {"appended digits", Box::Price, "12", "3", "123"},
        {"a sign", Box::Price, "", "-5", ""},
        {"an exponent", Box::Price, "", "1e18", ""},
        {"too many digits", Box::Price, "", "1234567", ""},
        {"too many decimals", Box::Price, "7", ",1234", "7"},
        {"a second comma", Box::Price, "1,5", ",5", "1,5"},
        {"a tiny rate", Box::Rate, "", "1,5e-320", ""},
        {"a negative rate", Box::Rate, "", "-5", ""},
        {"a rate", Box::Rate, "", "41,2575", "41,2575"},
        {"a size beyond four digits", Box::Size, "", "99999999", ""},
        {"a size", Box::Size, "", "1200", "1200"},
        {"a size with a leading zero", Box::Size, "", "0120", ""},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        switch (c.box) {
        case Box::Price:
            // Six whole digits and three decimals: this is why "1234567" is refused while "12,5"
            // passes.
            installDecimalFilter(&box, 6, 3, true);
            break;
        case Box::Rate:
            installDecimalFilter(&box, 8, 4);
            break;
        case Box::Size:
            installIntegerFilter(&box, 4, true);
            break;
        }
        // The starting text goes in through setText, which the filter does not judge, so a case
        // can begin from whatever text it needs.
        box.setText(QString::fromUtf8(c.before));
        // Puts the cursor behind the text without selecting it, so the paste appends: "12" and "3"
        // give "123".
        box.end(false);
        pasteWithCtrlV(box, QString::fromUtf8(c.pasted));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.after)) << c.name;
    }
}

TEST(NumberBoxes, DeletingAndTheProgramsOwnTextsAreNeverRefused) {
    QLineEdit box;
    installDecimalFilter(&box, 2, 1);
    box.setText(QStringLiteral("123,45")); // more than the box types: the program's own text stays
    EXPECT_EQ(box.text(), QStringLiteral("123,45"));
    // Selects "23" of "123,45". What remains, "1,45", still has two decimals where the filter
    // allows one, so a filter that judged deletions would refuse this step.
    box.setSelection(1, 2);
    box.del();
    EXPECT_EQ(box.text(), QStringLiteral("1,45"));
    box.end(false);
    box.backspace();
    EXPECT_EQ(box.text(), QStringLiteral("1,4"));
}

// Runs the rule through insert() instead of a key press, so the refusal cannot depend on catching
// Ctrl+V. What is judged is the resulting text: "99" over the "23" of "1234" gives "1994", four
// digits, and is taken.
TEST(NumberBoxes, APasteIsTakenOnlyWhenTheTextItLeavesKeepsTheRule) {
    const struct {
        const char* name;
        bool decimal; // a decimal box of 6 and 2 digits, else a whole-number box of 4 digits
        const char* before;
        // With a length of 0, selectFrom is the cursor position instead of the start of a
        // selection.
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
        box.setText(QString::fromUtf8(c.before));
        if (c.selectLength > 0)
            box.setSelection(c.selectFrom, c.selectLength);
        else
            box.setCursorPosition(c.selectFrom);
        box.insert(QString::fromUtf8(c.pasted)); // what a paste or a drop does to the box
        EXPECT_EQ(box.text(), QString::fromUtf8(c.after)) << c.name;
    }
}

// "034" has a leading zero, which a box with the same filter arguments refuses as a paste, yet
// deleting the "1" of "1034" may leave it.
TEST(NumberBoxes, TakingTextAwayIsAlwaysAllowed) {
    QLineEdit box;
    installIntegerFilter(&box, 4, true);
    box.setText(QString::fromUtf8("1034"));
    box.setSelection(0, 1);
    box.del();
    EXPECT_EQ(box.text(), QString::fromUtf8("034"))
        << "the filter judges what is put in, not what is left by a deletion";
}

} // namespace
