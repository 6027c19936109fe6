// The component card and its waste dialog on a fixture database: what each mode shows, new, edit
// and copy writing kits, prices, kitMargins and kitWaste as one whole, a failure half-way leaving
// nothing, and the waste dialog on stored rows and on the card's own rows.
#include "catalogue/window/NewKit.h"

#include "catalogue/window/NewWaste.h"
#include "catalogue/window/StringGrid.h"
#include "shell/RecordSave.h"
#include "tests/catalogue/KitsFixture.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every column of every row of a fixture statement, as the program reads them, joined by "|".
QStringList rows(const QString& sql) {
    // The statement runs on a query object shared through the data module. The result is copied
    // into a list, so the next call can reuse the query without disturbing an earlier result.
    TIBQuery& query = dm->q4;
    query.SQL.Clear();
    query.SQL.Add(sql);
    query.Open();
    QStringList result;
    for (query.First(); !query.Eof(); query.Next()) {
        QStringList fields;
        for (int i = 0; i < query.FieldCount(); ++i)
            fields.append(query.Fields(i).AsString());
        result.append(fields.join(u'|'));
    }
    return result;
}

// Gives an empty text when the kit does not exist, and the tests compare with QString() to prove
// that no row was written. The field order follows the select list, so the last two values are
// kActive and kCheckDel.
QString kit(int id) {
    const QStringList found =
        rows(u"select kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup,"
             " kGroup, kActive, kCheckDel from kits where kId = "_s +
             QString::number(id));
    return found.isEmpty() ? QString() : found.first();
}

// Sorting by prCode lets the tests take last() as the newest row, since a new price gets the next
// code.
QStringList prices() {
    return rows(u"select prCode, prKitId, prKitCode, prColor, prPrice from prices order by prCode"_s);
}

QStringList margins() {
    return rows(u"select kmKit, kmMargin from kitMargins order by kmKit"_s);
}

// The order is by id, whereas the card's grid is sorted by length, so the same index can mean
// different rows in the two.
QStringList waste() {
    return rows(u"select kwId, kwKit, kwLength, kwWaste from kitWaste order by kwId"_s);
}

// The card is held through a QPointer because a closed window can be destroyed while the test
// still refers to it; the pointer then reads as null.
class NewKitTest : public DataModuleTest {
protected:
    void SetUp() override { addKitRows(data.database()); }
    // Frees a card that a test left open. After a card has been destroyed the pointer is null, and
    // deleting null does nothing.
    void TearDown() override { delete card.data(); }

    // Assigning does not delete the card opened before, so a test has to close that one first or
    // it would leak.
    void open(const char* mode, int source) { card = new TfrmNewKit(QString::fromLatin1(mode), source); }
    // Closes the card with the given answers; true when it closed.
    bool closeWith(std::initializer_list<win::MsgButton> answers) { return closeWith(card, answers); }
    // The answers are queued first because close() asks its questions before it returns. No event
    // loop runs here, so pending deferred deletions are delivered by hand; without that, a window
    // waiting for deletion would still exist when the test goes on.
    bool closeWith(QWidget* window, std::initializer_list<win::MsgButton> answers) {
        for (win::MsgButton answer : answers)
            env.dialogs().answer(answer);
        const bool closed = window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }
    // Weight, unit and group are left alone, so a new card also needs those set before it can be
    // saved.
    void fill(const char* name, const char* code, const char* codeDrevix, const char* price) {
        card->edtName->setText(QString::fromUtf8(name));
        card->edtCode->setText(QString::fromUtf8(code));
        card->edtCodeDrevix->setText(QString::fromUtf8(codeDrevix));
        card->edtPrice->setText(QString::fromUtf8(price));
    }
    // Calls the grid's handler directly for the chosen cell. It returns the opened dialog, or null
    // when the cell opens none.
    TfrmNewWaste* doubleClickWaste(int column, int row) {
        card->sgWaste->setCurrentCell(column, row);
        return card->sgWasteDblClick();
    }
    QString lastMessage() {
        return env.dialogs().messages().isEmpty() ? QString() : env.dialogs().messages().last().text;
    }

    TestEnvironment env;
    QPointer<TfrmNewKit> card;
};

TEST_F(NewKitTest, FirstComponentOfAnEmptyCatalogueGetsCodeOneAndStartsActive) {
    removeAllKits(data.database());
    open("new", 0);
    EXPECT_EQ(card->windowTitle(), u"Відомості про товар: новий"_s);
    EXPECT_EQ(card->edtKitID->text(), u"1"_s);
    // isEnabledTo looks at the box relative to the card, so the result does not depend on whether
    // something above the card is disabled.
    EXPECT_FALSE(card->edtKitID->isEnabledTo(card));
    EXPECT_EQ(card->cbKitGroup->count(), 7); // the demo's sellable products: shutters, doors, blinds
    EXPECT_EQ(card->cbKitGroup->currentIndex(), -1);
    fill("Кронштейн", "KR-1", "D-7", "10,5");
    card->edtWeight->setText(u"1,250"_s);
    card->cbUnit->setCurrentText(u"шт"_s);
    card->cbKitGroup->setCurrentText(u"Ролета захисна"_s);

    ASSERT_TRUE(closeWith({win::mbYes}));
    EXPECT_EQ(env.dialogs().messages().first().text, u"Зберегти товар?"_s);
    // Reading from the fourth field: unit 1, no colour stored as 0, the typed 1,250 stored as
    // 1,25, product group 1, not a group, no subgroup, active, and kCheckDel 0.
    EXPECT_EQ(kit(1), u"Кронштейн|KR-1|D-7|1|0|1,25|1|0|0|1|0"_s);
    EXPECT_EQ(prices(), QStringList{u"1|1|KR-1|0|10,5"_s});
    // The margin box was left empty, and a row with 0 is written all the same.
    EXPECT_EQ(margins(), QStringList{u"1|0"_s});
    EXPECT_TRUE(waste().isEmpty());
}

TEST_F(NewKitTest, NewCardStoresCopiesOfTheSelectedComponentsWaste) {
    open("new", 20);
    // The source has three waste rows, so the grid shows its minimum of 1 + 4 rows. They are
    // stored as 1000, 3000, 2000 but displayed by length, which puts 3000 in row 3.
    EXPECT_EQ(card->sgWaste->RowCount(), 5);
    EXPECT_EQ(card->sgWaste->cell(1, 1), u"1000"_s);
    EXPECT_EQ(card->sgWaste->cell(1, 3), u"3000"_s);
    EXPECT_EQ(card->sgWaste->cell(2, 3), u"2,5"_s);
    EXPECT_EQ(card->nextNum(), 4);
    EXPECT_TRUE(card->edtName->text().isEmpty());
    fill("Профіль ПР-55", "PR55", "D-400", "16");
    card->edtWeight->setText(u"0,9"_s);
    card->cbUnit->setCurrentText(u"м"_s);
    card->cbColor->setCurrentText(u"Білий"_s);
    card->cbKitGroup->setCurrentText(u"Ролета захисна"_s);
    // setCurrentText does not emit activated, which Qt sends for a user's choice. The signal is
    // sent by hand so that the subgroup box is filled before a subgroup is picked.
    Q_EMIT card->cbKitGroup->activated(0);
    EXPECT_EQ(card->cbKitSubGroup->count(), 1);
    card->cbKitSubGroup->setCurrentText(u"Профілі"_s);

    ASSERT_TRUE(closeWith({win::mbYes}));
    // The ninth field, 10, is the id of the chosen subgroup, which is itself a row of kits.
    EXPECT_EQ(kit(32), u"Профіль ПР-55|PR55|D-400|2|901|0,9|1|0|10|1|0"_s);
    EXPECT_EQ(prices().last(), u"5|32|PR55|901|16"_s);
    // The source's rows 1 to 3 stay as they were. The copies take ids 4 to 6 in order of length,
    // so 2000 mm comes before 3000 mm here.
    EXPECT_EQ(waste(), (QStringList{u"1|20|1000|5"_s, u"2|20|3000|2,5"_s, u"3|20|2000|3"_s, u"4|32|1000|5"_s,
                                    u"5|32|2000|3"_s, u"6|32|3000|2,5"_s}));
}

TEST_F(NewKitTest, CopyTakesTheSourceWithoutItsMarginAndPricesThroughItsOwnKey) {
    open("copy", 20);
    EXPECT_EQ(card->windowTitle(), u"Відомості про товар: новий"_s);
    EXPECT_EQ(card->edtKitID->text(), u"32"_s);
    EXPECT_EQ(card->edtName->text(), u"Профіль ПР-39"_s);
    EXPECT_EQ(card->edtCodeDrevix->text(), u"D-300"_s);
    EXPECT_EQ(card->edtPrice->text(), u"12,5"_s);
    EXPECT_EQ(card->edtWeight->text(), u"0,500"_s);
    EXPECT_EQ(card->cbUnit->currentText(), u"м"_s);
    EXPECT_EQ(card->cbColor->currentText(), u"Білий"_s);
    EXPECT_EQ(card->cbKitGroup->currentText(), u"Ролета захисна"_s);
    EXPECT_EQ(card->cbKitSubGroup->currentText(), u"Профілі"_s);
    // The source's margin of 15 is not carried over, and the saved copy gets 0 below.
    EXPECT_TRUE(card->edtMargin->text().isEmpty());
    // A new article gives the copy its own price key, article PR39C with colour 901, so its price
    // is inserted as a separate row and the source's row is not touched.
    card->edtCode->setText(u"PR39C"_s);
    ASSERT_TRUE(closeWith({win::mbYes}));
    EXPECT_EQ(kit(32), u"Профіль ПР-39|PR39C|D-300|2|901|0,5|1|0|10|1|0"_s);
    EXPECT_EQ(margins(), (QStringList{u"20|15"_s, u"32|0"_s}));
    // Three rows of the source and three copies.
    EXPECT_EQ(waste().size(), 6);

    // The copy's card shows and changes the copy's price, and the source keeps its own.
    open("edit", 32);
    EXPECT_EQ(card->edtPrice->text(), u"12,5"_s);
    card->edtPrice->setText(u"20"_s);
    ASSERT_TRUE(closeWith({win::mbYes}));
    EXPECT_EQ(prices(), (QStringList{u"1|20|PR39|901|12,5"_s, u"2|21|PR45|902|14"_s, u"3|22|ZG|0|1,2"_s,
                                     u"4|30|MNT|0|100"_s, u"5|32|PR39C|901|20"_s}));

    // A copy that keeps the source's article and colour shares its one price row.
    open("copy", 20);
    // The article and colour are unchanged here, so the key already has a row and that row is
    // updated to 13. The source is priced through the same key and so changes with it.
    card->edtPrice->setText(u"13"_s);
    ASSERT_TRUE(closeWith({win::mbYes}));
    // Section 1 is the article, the second field of the joined row.
    EXPECT_EQ(kit(33).section(u'|', 1, 1), u"PR39"_s);
    EXPECT_EQ(rows(u"select prPrice from prices where prKitCode = 'PR39' and prColor = 901"_s),
              QStringList{u"13"_s});
}

TEST_F(NewKitTest, EditWritesTheFourTablesAndKeepsTheFlags) {
    // Sets the flag to a value other than the 0 a new card stores, so an edit that reset it would
    // show up below.
    data.database().exec(u"update kits set kCheckDel = 1 where kId = 20"_s);
    open("edit", 20);
    EXPECT_EQ(card->windowTitle(), u"Відомості про товар: Профіль ПР-39"_s);
    EXPECT_EQ(card->edtKitID->text(), u"20"_s);
    EXPECT_EQ(card->edtCode->text(), u"PR39"_s);
    EXPECT_EQ(card->edtMargin->text(), u"15"_s);
    card->edtName->setText(u"Профіль ПР-40"_s);
    card->edtPrice->setText(u"13"_s);
    card->edtMargin->setText(u"17,5"_s);
    card->cbColor->setCurrentText(u"Коричневий"_s);
    ASSERT_TRUE(closeWith({win::mbYes}));

    // The final 1 is the kCheckDel set above. The colour went from 901 to 902 and the weight, not
    // edited, is still 0,5.
    EXPECT_EQ(kit(20), u"Профіль ПР-40|PR39|D-300|2|902|0,5|1|0|10|1|1"_s);
    // The price row follows the component to its new colour; no second row appears.
    EXPECT_EQ(prices().first(), u"1|20|PR39|902|13"_s);
    // The move changes the key of row 1 from PR39 with 901 to PR39 with 902. Had a row been
    // inserted instead, there would be five.
    EXPECT_EQ(prices().size(), 4);
    EXPECT_EQ(margins(), QStringList{u"20|17,5"_s});
    EXPECT_EQ(waste().size(), 3);
}

TEST_F(NewKitTest, AnEditedGroupStaysAGroupAndGetsThePriceItLacked) {
    // Kit 10 is a group, and it has no price row, so its price box opens empty.
    open("edit", 10);
    EXPECT_EQ(card->windowTitle(), u"Відомості про товар: Профілі"_s);
    EXPECT_TRUE(card->edtPrice->text().isEmpty());
    EXPECT_FALSE(closeWith({win::mbYes}));
    EXPECT_EQ(lastMessage(), u"Ви не ввели ціну товару!"_s);
    // The check asks for a text and not for a positive number: an empty price is refused, 0 is
    // accepted and inserted as a price row.
    card->edtPrice->setText(u"0"_s);
    ASSERT_TRUE(closeWith({win::mbYes}));
    // The eighth field stays 1, so saving through the component card does not turn the group into
    // a plain component.
    EXPECT_EQ(kit(10), u"Профілі|GR-P|G-1|1|0|0|1|1|0|1|0"_s);
    EXPECT_EQ(prices().last(), u"5|10|GR-P|0|0"_s);
}

TEST_F(NewKitTest, RefusalsKeepTheCardOpenAndWriteNothing) {
    open("new", 20);
    const QStringList before = prices();
    // Cancel keeps the card open without checking anything, Yes runs the checks first, and No
    // closes it without saving.
    EXPECT_FALSE(closeWith({win::mbCancel}));
    EXPECT_FALSE(closeWith({win::mbYes}));
    EXPECT_EQ(lastMessage(), u"Ви не ввели найменування товару!"_s);
    fill("Кронштейн", "KR-1", "D-7", "4");
    card->cbUnit->setCurrentText(u"шт"_s);
    card->cbKitGroup->setCurrentText(u"Ролета захисна"_s);
    card->cbColor->setCurrentText(u"Синій"_s);
    EXPECT_FALSE(closeWith({win::mbYes}));
    EXPECT_EQ(lastMessage(), u"Виберіть колір з наявних в списку!"_s);
    // An empty colour passes the check, which lets the next attempt get as far as converting the
    // numbers.
    card->cbColor->setCurrentText(QString());
    // The text is not empty, so it passes the card's checks and fails in the conversion, which
    // reports the general write error.
    card->edtWeight->setText(u"важкий"_s); // pasted past the key filter
    EXPECT_FALSE(closeWith({win::mbYes}));
    EXPECT_EQ(lastMessage(), u"Помилка при записі товару в базу даних!"_s);
    // The margin was never filled in. The refused save has put 0 into its box, although nothing
    // was stored.
    EXPECT_EQ(card->edtMargin->text(), u"0"_s);
    EXPECT_EQ(prices(), before);
    EXPECT_EQ(kit(32), QString());
    EXPECT_TRUE(closeWith({win::mbNo}));
    EXPECT_EQ(kit(32), QString());
}

TEST_F(NewKitTest, AFailureHalfWayLeavesNothingWritten) {
    // Each trigger refuses one statement of the save. Kit 20 has waste rows for a new card to copy
    // and a margin row for an edit to update, so each trigger does fire.
    struct Case {
        const char* name;
        const char* mode;
        const char* trigger; // fails the statement it fires on
    };
    const Case cases[] = {
        {"new, its waste rows fail", "new", "before insert on kitWaste"},
        {"copy, its margin fails", "copy", "before insert on kitMargins"},
        {"edit, its margin fails", "edit", "before update on kitMargins"},
    };
    // The exception is created once and shared by the cases, while the trigger is made anew for
    // each under the same name and must be dropped before the next.
    data.database().exec(u"create exception saveRefused 'refused'"_s);
    for (const Case& c : cases) {
        // The text is cut at blanks: in "before insert on kitWaste" section 3 is the table and
        // sections 0 to 1 are the event, giving "create trigger refuse for kitWaste active before
        // insert".
        data.database().exec(u"create trigger refuse for "_s +
                             QString::fromLatin1(c.trigger).section(u' ', 3) + u" active "_s +
                             QString::fromLatin1(c.trigger).section(u' ', 0, 1) +
                             u" as begin exception saveRefused; end"_s);
        // Takes every column of every kit, so a change to a field that kit() does not select would
        // be noticed too.
        const QString kitsBefore = rows(u"select * from kits order by kId"_s).join(u'\n');
        const QStringList pricesBefore = prices();
        const QStringList marginsBefore = margins();
        const QStringList wasteBefore = waste();

        open(c.mode, 20);
        // The name, article, outside article and price all differ from kit 20, so a write that was
        // not undone shows up in the comparisons.
        fill("Профіль змінений", "PR39X", "D-9", "99");
        card->edtWeight->setText(u"1"_s);
        card->cbUnit->setCurrentText(u"м"_s);
        card->cbKitGroup->setCurrentText(u"Ролета захисна"_s);
        card->edtMargin->setText(u"1"_s);
        EXPECT_FALSE(closeWith({win::mbYes})) << c.name;
        EXPECT_EQ(lastMessage(), u"Помилка при записі товару в базу даних!"_s) << c.name;
        // The failed save must leave no savepoint open, or later work in this transaction would
        // run inside it.
        EXPECT_EQ(dm->IBTransaction.openSavepoints(), 0) << c.name;
        EXPECT_EQ(rows(u"select * from kits order by kId"_s).join(u'\n'), kitsBefore) << c.name;
        EXPECT_EQ(prices(), pricesBefore) << c.name;
        EXPECT_EQ(margins(), marginsBefore) << c.name;
        EXPECT_EQ(waste(), wasteBefore) << c.name;
        EXPECT_TRUE(closeWith({win::mbNo})) << c.name;
        // Firebird may refuse to drop a trigger whose table is still held by prepared statements
        // or an open transaction, so both are released first. The checks above are EXPECTs, so
        // this clean-up runs even after one of them fails.
        dm->db.dropPreparedStatements(); // before the trigger goes
        dm->IBTransaction.Commit();
        data.database().exec(u"drop trigger refuse"_s);
    }
}

TEST_F(NewKitTest, AnEditOfAComponentAnotherSeatChangedMeanwhileWritesNothingAndKeepsTheCard) {
    // This card must be opened before the other seat saves, so that it holds the old state of the
    // component.
    open("edit", 20);
    OtherSeat other(data);
    other.as([&] {
        QPointer<TfrmNewKit> theirs = new TfrmNewKit(u"edit"_s, 20);
        theirs->edtPrice->setText(u"14"_s);
        // A failed ASSERT leaves just this lambda and not the test, so the price is asserted again
        // after it.
        ASSERT_TRUE(closeWith(theirs, {win::mbYes}));
        delete theirs.data();
    });
    // The state is taken after the other seat's save: the refused save must keep their price of
    // 14, not bring back 12,5.
    const QString kitAfter = kit(20);
    const QStringList pricesAfter = prices();
    ASSERT_EQ(pricesAfter.first(), u"1|20|PR39|901|14"_s);

    card->edtName->setText(u"Профіль ПР-40"_s);
    EXPECT_FALSE(closeWith({win::mbYes}));
    EXPECT_EQ(lastMessage(), RecordChangedText);
    // The card must still exist before its boxes are read, and the typed name stays in place for
    // the user.
    ASSERT_FALSE(card.isNull());
    EXPECT_EQ(card->edtName->text(), u"Профіль ПР-40"_s);
    EXPECT_EQ(kit(20), kitAfter);
    EXPECT_EQ(prices(), pricesAfter);
    EXPECT_TRUE(closeWith({win::mbNo}));
}

TEST_F(NewKitTest, TextsTheColumnsCannotHoldAreRefusedNamingTheField) {
    open("edit", 20);
    // The check mark has no place in the column's character set. The message names the field, so
    // the user knows which text to correct.
    card->edtName->setText(u"Профіль ✓"_s);
    EXPECT_FALSE(closeWith({win::mbYes}));
    EXPECT_EQ(lastMessage(), u"Поле «Найменування» містить символи, яких не можна записати в базу даних."_s);
    card->edtName->setText(u"Профіль"_s);
    // setText obeys the box's maximum length, so 80 characters are cut to 50 before a save could
    // meet them.
    card->edtCode->setText(QString(80, u'A'));
    EXPECT_EQ(card->edtCode->text().size(), 50) << "the box takes no more than its column";
}

TEST_F(NewKitTest, NumberBoxesTakeOnlyTheDigitsTheirLimitsAllow) {
    open("edit", 20);
    // The waste box belongs to the dialog, which is opened here so that its box can share the
    // table with the card's boxes.
    TfrmNewWaste* dialog = doubleClickWaste(1, 1);
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* name;
        QLineEdit* box;
        const char* typed; // "<" is Backspace, "#" the Delete key
        const char* shown;
    };
    const Case cases[] = {
        {"price: six whole digits", card->edtPrice, "1234567", "123456"},
        {"price: three decimals, point as comma", card->edtPrice, "12.34567", "12,345"},
        {"price: letters refused", card->edtPrice, "1a2", "12"},
        {"price: Delete does nothing", card->edtPrice, "12##", "12"},
        {"weight: three decimals", card->edtWeight, "0,12345", "0,123"},
        {"weight: Delete does nothing", card->edtWeight, "5#", "5"},
        {"margin: two decimals", card->edtMargin, "12.345", "12,34"},
        {"margin: one comma only", card->edtMargin, "1,,2", "1,2"},
        {"margin: backspace", card->edtMargin, "123<", "12"},
        {"waste: two whole digits, one decimal", dialog->edtWaste, "123,45", "12,4"},
    };
    // Keys are sent one at a time because the limits act on key presses, which setText would
    // bypass. For "123,45" in the waste box the 3 is refused as a third whole digit, the comma and
    // 4 are taken, and the 5 is refused as a second decimal, leaving "12,4".
    for (const Case& c : cases) {
        c.box->clear();
        c.box->setFocus();
        for (const QChar typed : QString::fromUtf8(c.typed)) {
            // Qt's key codes for letters equal the capital letters, hence toUpper, while the text
            // of the event keeps the character as typed.
            const int code = typed == u'<'   ? int(Qt::Key_Backspace)
                             : typed == u'#' ? int(Qt::Key_Delete)
                                             : int(typed.toUpper().unicode());
            // Backspace carries character 8 as its text and Delete carries none here, so a filter
            // that looks at the text alone would not notice Delete.
            const QString text = typed == u'<'   ? QString(QChar(8))
                                 : typed == u'#' ? QString()
                                                 : QString(typed);
            if (typed == u'#')
                c.box->setCursorPosition(0); // Delete would remove the first digit
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
            QApplication::sendEvent(c.box, &press);
            // Puts the cursor back at the end without selecting, so the next character is appended
            // and replaces nothing.
            c.box->end(false);
        }
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.shown)) << c.name;
    }
}

TEST_F(NewKitTest, WasteDialogChangesAndAddsTheStoredRowsOfAnEditedComponent) {
    open("edit", 20);
    EXPECT_EQ(doubleClickWaste(0, 2), nullptr); // the number column opens nothing
    // Grid row 2 is the 2000 mm row, which has id 3 in the table and so is waste()[2] below.
    QPointer<TfrmNewWaste> dialog = doubleClickWaste(1, 2);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->windowTitle(), u"Новий відхід для Профіль ПР-39"_s);
    EXPECT_EQ(dialog->lblTitle->text(), dialog->windowTitle());
    EXPECT_EQ(dialog->edtLength->text(), u"2000"_s);
    EXPECT_EQ(dialog->edtWaste->text(), u"3"_s);
    dialog->edtWaste->setText(u"4,5"_s);
    ASSERT_TRUE(closeWith(dialog, {win::mbYes}));
    EXPECT_EQ(env.dialogs().messages().last().text, u"Зберегти новий відхід?"_s);
    // On an edited component the dialog writes straight to kitWaste: the row has changed although
    // the card itself is still open and unsaved.
    EXPECT_EQ(waste()[2], u"3|20|2000|4,5"_s);
    EXPECT_EQ(card->sgWaste->cell(2, 2), u"4,5"_s);

    dialog = doubleClickWaste(2, 4); // the empty row below the last: a new row
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->edtLength->text().isEmpty());
    dialog->edtLength->setText(u"500"_s);
    dialog->edtWaste->setText(u"1"_s);
    ASSERT_TRUE(closeWith(dialog, {win::mbYes}));
    EXPECT_EQ(waste().last(), u"4|20|500|1"_s);
    // The new row of 500 mm sorts to the top, and four rows need 1 + 4 + 1 = 6 grid rows.
    EXPECT_EQ(card->sgWaste->cell(1, 1), u"500"_s);
    EXPECT_EQ(card->sgWaste->RowCount(), 6);

    // Refused values keep the dialog open with what was typed; nothing is written.
    struct Refusal {
        const char* length;
        const char* waste;
        const char* warning;
    };
    // The last two pass the checks for emptiness and fail because the length is not a whole
    // number.
    const Refusal refusals[] = {
        {"", "", "Ви не ввели відхід!"},
        {"", "2", "Ви не ввели граничну довжину!"},
        {"1500,5", "2", "Помилка при записі нового відходу в базу даних!"},
        {"довга", "2", "Помилка при записі нового відходу в базу даних!"},
    };
    // With four stored rows the empty one is now row 5. The same dialog serves all the refusals,
    // since none of them closes it.
    dialog = doubleClickWaste(1, 5);
    const QStringList before = waste();
    for (const Refusal& r : refusals) {
        dialog->edtLength->setText(QString::fromUtf8(r.length));
        dialog->edtWaste->setText(QString::fromUtf8(r.waste));
        EXPECT_FALSE(closeWith(dialog, {win::mbYes})) << r.length;
        EXPECT_EQ(lastMessage(), QString::fromUtf8(r.warning)) << r.length;
        ASSERT_FALSE(dialog.isNull());
        EXPECT_EQ(dialog->edtLength->text(), QString::fromUtf8(r.length));
    }
    EXPECT_TRUE(closeWith(dialog, {win::mbNo}));
    EXPECT_EQ(waste(), before);
}

TEST_F(NewKitTest, DeleteRemovesEveryRowOfThatLengthAndPercent) {
    // A second row with the length and percent of row 1 but another id, so deleting by id would
    // leave one of the two behind.
    data.database().exec(u"insert into kitWaste (kwId, kwKit, kwLength, kwWaste) values (9, 20, 1000, 5)"_s);
    open("view", 20);
    // Viewing locks the component's own fields, yet its waste rows can still be changed and
    // deleted.
    EXPECT_FALSE(card->pnlGeneral->isEnabled());
    EXPECT_TRUE(card->pnlWaste->isEnabled());
    ASSERT_EQ(card->sgWaste->RowCount(), 6);
    card->sgWaste->setCurrentCell(1, 1);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    env.dialogs().answer(win::mbNo);
    QApplication::sendEvent(card->sgWaste, &del);
    EXPECT_EQ(lastMessage(), u"Ви справді бажаєте видалити позицію?"_s);
    // Answering No leaves all four rows in place.
    EXPECT_EQ(waste().size(), 4);
    env.dialogs().answer(win::mbYes);
    QApplication::sendEvent(card->sgWaste, &del);
    // One confirmation removes ids 1 and 9 together. The two rows left fall back to the minimum
    // grid of five.
    EXPECT_EQ(waste(), (QStringList{u"2|20|3000|2,5"_s, u"3|20|2000|3"_s}));
    EXPECT_EQ(card->sgWaste->RowCount(), 5);
    EXPECT_EQ(card->sgWaste->cell(1, 1), u"2000"_s);

    // Counting the messages before and after shows that no question was asked, and no answer is
    // queued for one.
    const qsizetype asked = env.dialogs().messages().size();
    card->sgWaste->setCurrentCell(1, 3); // an empty row: nothing to delete, nothing asked
    QApplication::sendEvent(card->sgWaste, &del);
    EXPECT_EQ(env.dialogs().messages().size(), asked);
}

TEST_F(NewKitTest, NewCardKeepsItsWasteRowsUntilItIsSaved) {
    open("copy", 20);
    QPointer<TfrmNewWaste> dialog = doubleClickWaste(2, 1);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(dialog->edtLength->text(), u"1000"_s);
    // On an unsaved card the dialog changes the card's own list, because there is no stored
    // component yet for the rows to belong to.
    dialog->edtWaste->setText(u"6"_s);
    ASSERT_TRUE(closeWith(dialog, {win::mbYes}));
    // Row 4 is the empty row below the three copied ones, so this adds a row.
    dialog = doubleClickWaste(1, 4);
    dialog->edtLength->setText(u"4000"_s);
    dialog->edtWaste->setText(u"1,5"_s);
    ASSERT_TRUE(closeWith(dialog, {win::mbYes}));
    card->sgWaste->setCurrentCell(1, 2); // 2000 mm
    env.dialogs().answer(win::mbYes);
    card->sgWasteDeleteKey();
    // After the deletion the longer rows move up, leaving 1000, 3000 and 4000 mm.
    EXPECT_EQ(card->sgWaste->cell(1, 2), u"3000"_s);
    EXPECT_EQ(card->sgWaste->cell(1, 3), u"4000"_s);
    // The source's rows are as they were.
    const QStringList sourceRows{u"1|20|1000|5"_s, u"2|20|3000|2,5"_s, u"3|20|2000|3"_s};
    // The comparison covers the whole table, so it also shows that no row for the copy has been
    // written yet.
    EXPECT_EQ(waste(), sourceRows);

    card->edtCode->setText(u"PR39C"_s);
    ASSERT_TRUE(closeWith({win::mbYes}));
    // Saving the card writes its list at last: the changed 1000 mm row, the untouched 3000 and the
    // added 4000, with ids given in order of length. The deleted 2000 mm row is missing from the
    // copy but still belongs to the source.
    EXPECT_EQ(waste(), (sourceRows + QStringList{u"4|32|1000|6"_s, u"5|32|3000|2,5"_s, u"6|32|4000|1,5"_s}));
}

} // namespace
