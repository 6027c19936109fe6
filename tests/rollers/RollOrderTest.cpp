// The roller-shutter calculator window on the demo catalogue: filling it, its form-detail slots
// in "edit" and "copy", combo boxes that react to the user only, OK's checks, Close's question,
// the key filter and the sketch.
#include "rollers/window/RollOrder.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Windows opened by a test free themselves on close, so the fixture keeps guarded pointers and
// deletes the ones still alive at the end. Tests change widgets either by code, with setText() and
// setCurrentIndex(), or through choose() and type(), which stand for the user; for combo boxes the
// window reacts to the second way alone.
class RollOrderTest : public DataModuleTest {
protected:
    TestEnvironment environment;
    // The windows get their link from this order, so it must outlive them. That holds because the
    // destructor body deletes the windows before the members are destroyed.
    orders::OrderDocument order;

    // A calculator shown for an item of the order (not owned: it frees itself on close).
    QPointer<TfrmRoll> open(const QString& mode, int item = 0) {
        // Item 0 goes with "new"; stored items count from 1, so the first appended item is opened
        // as item 1.
        QPointer<TfrmRoll> window = new TfrmRoll(nullptr, order.linkFor(mode, item));
        window->show();
        windows.push_back(window);
        return window;
    }

    // A spring shutter of PA 39, 1200 x 3200: box 250, so a new item ticks the handle; the user
    // then picks shaft 60 and unticks the handle.
    QPointer<TfrmRoll> filled() {
        QPointer<TfrmRoll> w = open(u8("new"));
        w->edtWidth->setText(u8("1200"));
        w->edtHeight->setText(u8("3200"));
        choose(w->cbSlat, u8("PA 39"));
        choose(w->cbSlatColor, u8("коричневий"));
        EXPECT_EQ(w->cbShaft->currentText(), u8("40"));
        // 40 is the shaft the window picks by itself. Picking 60 leaves a value the automatic
        // choice would not give, which lets later tests tell a restored shaft from one chosen
        // again.
        choose(w->cbShaft, u8("60"));
        EXPECT_EQ(w->cbBox->currentText(), u8("250"));
        EXPECT_TRUE(w->cbxHandle->isChecked());
        w->cbxHandle->setChecked(false);
        return w;
    }

    ~RollOrderTest() override {
        // The QPointer of a window that is already gone is null, and deleting null does nothing.
        for (const QPointer<TfrmRoll>& window : windows)
            delete window.data();
    }

    std::vector<QPointer<TfrmRoll>> windows;
};

} // namespace

TEST_F(RollOrderTest, NewItemIsFilledFromTheDemoCatalogue) {
    QPointer<TfrmRoll> w = filled();
    EXPECT_EQ(w->cbSlatColor->currentText(), u8("коричневий"));
    EXPECT_EQ(w->cbBottomSlat->currentText(), u8("ES 40"));
    EXPECT_EQ(w->cbGuide->currentText(), u8("PP 53+"));
    EXPECT_EQ(w->cbBoxColor->currentText(), u8("білий"));
    EXPECT_EQ(w->edtQuantity->text(), u8("1"));
    // "0" is the text shownValue() gives for a missing value, so these two lines check that a
    // weight and a torque were worked out, without fixing their size.
    EXPECT_NE(w->edtRollWeight->text(), u8("0"));
    EXPECT_NE(w->edtMoment->text(), u8("0"));
    // The whole text is compared, so the height notice for 3200 mm must be the sole line: 1200 mm
    // breaks no width limit for a spring shutter.
    EXPECT_EQ(w->mmFaults->toPlainText(),
              u8("Зверніть увагу, що при висоті ролети понад 3000 мм процес відкриття-закриття може бути "
                 "ускладненим"));
    EXPECT_FALSE(w->gbSpring->isHidden());
    EXPECT_TRUE(w->gbMotor->isHidden());
}

TEST_F(RollOrderTest, StoredSlotsRestoreTheSameInputsInEditAndChooseAgainInCopy) {
    QPointer<TfrmRoll> w = filled();
    orders::ItemBuffers stored;
    // The slots are read while the hand-made choices, shaft 60 and no handle, are in place. Flags
    // are stored as the words "true" and "false".
    w->saveFormDetails(stored);
    EXPECT_EQ(stored.formDetail(1), u8("1200"));
    EXPECT_EQ(stored.formDetail(4), u8("PA 39"));
    EXPECT_EQ(stored.formDetail(8), u8("пружина"));
    EXPECT_EQ(stored.formDetail(23), u8("60"));
    EXPECT_EQ(stored.formDetail(24), u8("250"));
    EXPECT_EQ(stored.formDetail(35), u8("false"));
    EXPECT_EQ(stored.formDetail(37), u8("true"));
    EXPECT_EQ(stored.formDetail(38), u8("false"));
    EXPECT_EQ(stored.formDetail(42), QString()) << "a roller-shutter item uses slots 1 to 41";
    w->close();

    orders::OrderGridRow row;
    row[orders::colNumber] = u8("1");
    // The edit, copy and view windows below all open this item, so the test stops here if it could
    // not be appended.
    ASSERT_TRUE(order.appendItem(row, stored));

    QPointer<TfrmRoll> edit = open(u8("edit"), 1);
    EXPECT_EQ(edit->mode(), QString()) << "the mode is cleared once the inputs are back";
    EXPECT_EQ(edit->cbShaft->currentText(), u8("60")) << "the shaft chosen by hand stays";
    EXPECT_FALSE(edit->cbxHandle->isChecked()) << "the unticked handle stays";
    orders::ItemBuffers again;
    edit->saveFormDetails(again);
    // Saving the reopened item must give back the same 41 texts. A slot that is written but not
    // read back, or recalculated on the way in, shows up here by its number.
    for (int slot = 1; slot <= 41; ++slot)
        EXPECT_EQ(again.formDetail(slot), stored.formDetail(slot)) << "slot " << slot;
    edit->close();

    // A copy takes over the typed sizes but runs the automatic choice again: the height is still
    // 3200, while the shaft goes from the stored 60 back to 40.
    QPointer<TfrmRoll> copy = open(u8("copy"), 1);
    EXPECT_EQ(copy->edtHeight->text(), u8("3200"));
    EXPECT_EQ(copy->cbShaft->currentText(), u8("40")) << "a copy chooses its shaft afresh";
    EXPECT_EQ(copy->cbBox->currentText(), u8("250"));

    // Unlike "edit", "view" stays set after loading, and the stored shaft 60 is kept.
    QPointer<TfrmRoll> view = open(u8("view"), 1);
    EXPECT_EQ(view->mode(), u8("view"));
    EXPECT_EQ(view->cbShaft->currentText(), u8("60"));
}

TEST_F(RollOrderTest, ListsSetByCodeRunNoPartOfTheChain) {
    QPointer<TfrmRoll> w = filled();
    const QString faults = w->mmFaults->toPlainText();
    // Changing the index or refilling a list by code makes QComboBox emit its index signals too.
    // The window must not take these for a user's choice, so the motor group, lock, shaft and
    // fault text have to stay as they were.
    w->cbControlType->setCurrentIndex(w->cbControlType->findText(u8("двигун")));
    w->cbSlat->clear();
    w->cbSlat->addItems({u8("PA 77")});
    EXPECT_TRUE(w->gbMotor->isHidden());
    EXPECT_EQ(w->cbLock->currentText(), u8("замок на ключ жовтий"));
    EXPECT_EQ(w->cbShaft->currentText(), u8("60"));
    EXPECT_EQ(w->mmFaults->toPlainText(), faults);

    // The same two values, now picked as a user would, do run the chain: the motor group appears,
    // a motor is chosen and the lock changes. Going back to the spring brings the key lock back.
    choose(w->cbSlat, u8("PA 77"));
    choose(w->cbControlType, u8("двигун"));
    EXPECT_FALSE(w->gbMotor->isHidden());
    EXPECT_EQ(w->cbLock->currentText(), u8("вішалки-блокади"));
    EXPECT_FALSE(w->cbMotor->currentText().isEmpty());
    choose(w->cbControlType, u8("пружина"));
    EXPECT_EQ(w->cbLock->currentText(), u8("замок на ключ жовтий"));
}

TEST_F(RollOrderTest, TypedControlTypeThatNamesNoEntryGivesAFaultLine) {
    QPointer<TfrmRoll> w = filled();
    w->cbControlType->lineEdit()->setText(u8("ланцюг"));
    // setText() does not emit textEdited, and nothing has emitted editingFinished, so both signals
    // are sent by hand to look like typing followed by leaving the field.
    Q_EMIT w->cbControlType->lineEdit()->textEdited(u8("ланцюг"));
    Q_EMIT w->cbControlType->lineEdit()->editingFinished();
    EXPECT_TRUE(w->mmFaults->toPlainText().contains(u8("Помилка при підборі короба!")));
    EXPECT_TRUE(w->cbBox->currentText().isEmpty());
}

TEST_F(RollOrderTest, OkChecksRequiredInputsAndLimits) {
    QPointer<TfrmRoll> w = open(u8("new"));
    w->bbOk->click();
    // The list holds exactly one text, so an empty form gives a single message and OK stops there.
    EXPECT_EQ(environment.dialogs().texts(), QStringList{u8("Ви не заповнили всі необхідні поля!")});

    w->edtWidth->setText(u8("700"));
    w->edtHeight->setText(u8("1500"));
    choose(w->cbControlType, u8("двигун"));
    // With the override ticked a motor needs 750 mm instead of 600. At 700 mm OK refuses while the
    // fault list stays empty, so the refusal comes from OK's own check.
    w->cbxManualOverride->setChecked(true);
    w->bbOk->click();
    EXPECT_EQ(environment.dialogs().texts().last(),
              u8("Вага/габарити ролети не відповідають типу управління!"));
    EXPECT_TRUE(w->mmFaults->toPlainText().isEmpty()) << w->mmFaults->toPlainText().toStdString();
    EXPECT_FALSE(w.isNull());
}

TEST_F(RollOrderTest, ASizeBeyondFourDigitsIsNeitherPastedNorPriced) {
    QPointer<TfrmRoll> w = filled();
    const QString width = w->edtWidth->text();
    // With the old text selected, an accepted paste would replace it, so an unchanged width shows
    // that the key press was refused and not merely that the field was full.
    w->edtWidth->selectAll();
    QGuiApplication::clipboard()->setText(u8("99999999"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(w->edtWidth, &paste);
    EXPECT_EQ(w->edtWidth->text(), width);

    w->edtWidth->setText(u8("99999999")); // a value that arrived otherwise than typed
    // Counting the messages first makes sure that the last one read below comes from this click
    // and not from an earlier one.
    const qsizetype shown = environment.dialogs().texts().size();
    w->bbOk->click();
    ASSERT_GT(environment.dialogs().texts().size(), shown);
    EXPECT_EQ(environment.dialogs().texts().last(),
              u8("Поле «Ширина, мм» має містити ціле число від 1 до 9999."));
    EXPECT_FALSE(w.isNull());
}

TEST_F(RollOrderTest, CloseAsksAndNoClosesWithoutTouchingTheOrder) {
    QPointer<TfrmRoll> w = filled();
    // The answer has to be set before the click, since the question is asked and answered while
    // click() runs.
    environment.dialogs().answer(win::mbCancel);
    w->bbClose->click();
    ASSERT_FALSE(w.isNull());
    const win::MessageRequest& question = environment.dialogs().messages().last();
    EXPECT_EQ(question.title, u8("Вихід"));
    EXPECT_EQ(question.text, u8("Зберегти замовлення?"));
    EXPECT_EQ(question.buttons, win::mbYes | win::mbNo | win::mbCancel);

    environment.dialogs().answer(win::mbNo);
    w->bbClose->click();
    // The window is deleted through a posted event. No event loop runs here, so the event is
    // delivered by hand; until then the pointer would not be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(order.itemCount(), 0);
}

TEST_F(RollOrderTest, SizeEditsTakeFourDigitsWithoutALeadingZero) {
    QPointer<TfrmRoll> w = open(u8("new"));
    type(w->edtWidth, QLatin1Char('0'));
    EXPECT_EQ(w->edtWidth->text(), QString()) << "no leading zero";
    for (QChar digit : u8("12345"))
        type(w->edtWidth, digit);
    EXPECT_EQ(w->edtWidth->text(), u8("1234")) << "a fifth digit is refused";
    // The field already holds four digits. With them selected the new digit replaces them, so the
    // length check must count the text that would result.
    w->edtWidth->selectAll();
    type(w->edtWidth, QLatin1Char('9'));
    EXPECT_EQ(w->edtWidth->text(), u8("9")) << "typing over a selection";
    w->edtQuantity->clear();
    w->edtHeight->setText(u8("15"));
    // The quantity is emptied a second time after the height was set, so the "1" expected below
    // can come from clearing the height alone.
    w->edtQuantity->clear();
    w->edtHeight->clear();
    EXPECT_EQ(w->edtQuantity->text(), u8("1")) << "clearing the height puts back an empty quantity";
    // This quantity falls back to 0, unlike the item's quantity, which falls back to 1.
    w->edtRCQuantity->setText(QString());
    EXPECT_EQ(w->edtRCQuantity->text(), u8("0"));
}

TEST_F(RollOrderTest, SketchShowsTheItemsSizeAndControl) {
    QPointer<TfrmRoll> w = filled();
    choose(w->cbControlType, u8("двигун"));
    choose(w->cbCorner, u8("заглушки"));
    std::vector<QString> texts;
    bool heightUpward = false;
    // Text shapes are collected in drawing order and compared as a list, so a missing, extra or
    // reordered caption fails the test. The height must also run upward at its fixed place.
    for (const roll::SketchShape& shape : w->sketch()) {
        if (shape.kind != roll::SketchShape::Kind::Text)
            continue;
        texts.push_back(shape.text);
        if (shape.text == u8("3200"))
            heightUpward = shape.upward && shape.left == 25 && shape.top == 130;
    }
    EXPECT_EQ(texts, (std::vector<QString>{u8("Вигляд з середини"), u8("1200"), u8("3200"),
                                           u8("Тип управління - двигун, справа")}));
    EXPECT_TRUE(heightUpward);
    EXPECT_FALSE(w->imgRoll->pixmap().isNull());
    EXPECT_EQ(w->imgRoll->pixmap().size(), QSize(roll::SketchWidth, roll::SketchHeight));
}

// The lock list, moved right by its captions' column, still shows each of its entries from the
// first letter; the box colour's caption shows its three lines.
TEST_F(RollOrderTest, TheLockListAndTheBoxColourCaptionShowTheirWholeText) {
    QPointer<TfrmRoll> w = open(u8("new"));
    QLineEdit* field = w->cbLock->lineEdit();
    ASSERT_NE(field, nullptr);
    for (int i = 0; i < w->cbLock->count(); ++i) {
        // Setting the index by code puts each entry into the edit without starting the window's
        // reactions, so the list stays the same while it is walked.
        w->cbLock->setCurrentIndex(i);
        const QString text = w->cbLock->itemText(i);
        // The edit keeps two pixels of margin on each side and one for the caret.
        EXPECT_LE(field->fontMetrics().horizontalAdvance(text) + 5, field->contentsRect().width())
            << text.toStdString();
    }
    EXPECT_EQ(w->mmBoxColor->text(), u8("Колір короба,\nнаправляючих,\nнижньої планки"));
    // QFontMetrics::size() breaks the text at its newlines, so this is the room the three lines
    // take together.
    const QSize lines = w->mmBoxColor->fontMetrics().size(0, w->mmBoxColor->text());
    EXPECT_LE(lines.height(), w->mmBoxColor->contentsRect().height());
    EXPECT_LE(lines.width(), w->mmBoxColor->contentsRect().width());
}

TEST_F(RollOrderTest, AListTooNarrowForItsTextShowsItsBeginning) {
    QPointer<TfrmRoll> w = open(u8("new"));
    w->edtWidth->setText(u8("1200"));
    w->edtHeight->setText(u8("1400"));
    QLineEdit* field = w->cbCardanTransmission->lineEdit();
    ASSERT_NE(field, nullptr);
    const QString text = w->cbCardanTransmission->currentText();
    ASSERT_EQ(text, u8("передача з петлею 90 градусів"));
    // The test means something only while the text is wider than the field; if the list is widened
    // or the entry shortened, it stops here with that reason.
    ASSERT_GT(field->fontMetrics().horizontalAdvance(text), field->contentsRect().width())
        << "the entry no longer needs more room than the list has";
    // A line edit scrolls to keep its cursor visible, and setting a text puts the cursor at the
    // end. Moving it to 0 is what makes the first letters show.
    EXPECT_EQ(field->cursorPosition(), 0) << "the list shows the end of its text";
}
