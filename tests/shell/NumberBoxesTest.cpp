// The number boxes' check of a whole text: what a paste (Ctrl+V) leaves in a box is judged by the
// box's own key rule, deleting always works, and the program's own texts are not judged.
#include "shell/NumberBoxes.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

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
            installDecimalFilter(&box, 6, 3, true);
            break;
        case Box::Rate:
            installDecimalFilter(&box, 8, 4);
            break;
        case Box::Size:
            installIntegerFilter(&box, 4, true);
            break;
        }
        box.setText(QString::fromUtf8(c.before));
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
    box.setSelection(1, 2);
    box.del();
    EXPECT_EQ(box.text(), QStringLiteral("1,45"));
    box.end(false);
    box.backspace();
    EXPECT_EQ(box.text(), QStringLiteral("1,4"));
}

} // namespace
