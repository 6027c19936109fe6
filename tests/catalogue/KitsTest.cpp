// The component list: its statement for every level, filter and sort, the header sorts, the
// group navigation, the mark and status toggles with the lock warning, the search and the
// per-user values it keeps.
#include "catalogue/window/Kits.h"

#include "catalogue/KitsRules.h"
#include "catalogue/KitsStorage.h"
#include "catalogue/window/NewKit.h"
#include "catalogue/window/StringGrid.h"
#include "catalogue/window/WindowHelpers.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"
#include "tests/catalogue/KitsFixture.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Joins the ids with spaces, so one comparison checks which rows are listed and in what order.
QString ids(const std::vector<KitListRow>& rows) {
    QStringList list;
    for (const KitListRow& row : rows)
        list.append(row.id);
    return list.join(u' ');
}

TEST(KitsRulesTest, ListStatementTakesTheGroupOnlyAsAParameter) {
    // The numbers are unusual on purpose: a group such as 1 could turn up in the statement for
    // other reasons. All 32 combinations must carry the parameter, show no trace of the number and
    // contain no quoted text.
    for (int group : {4711, 987654}) {
        for (KitFilter filter :
             {KitFilter::Active, KitFilter::Inactive, KitFilter::MarkedForDeletion, KitFilter::All}) {
            for (KitSort sort : {KitSort::ByIndex, KitSort::ByName, KitSort::ByCode, KitSort::ByColor}) {
                const QString sql = kitsListSql(group, filter, sort);
                EXPECT_TRUE(sql.contains(u":group"_s)) << sql.toStdString();
                EXPECT_FALSE(sql.contains(QString::number(group))) << sql.toStdString();
                EXPECT_FALSE(sql.contains(u'\'')) << sql.toStdString();
            }
        }
    }
}

TEST(KitsRulesTest, StoredTextsChooseSortAndFilter) {
    EXPECT_EQ(kitSortFromText(QString()), KitSort::ByIndex);
    EXPECT_EQ(kitSortFromText(u"SortByColor"_s), KitSort::ByColor);
    EXPECT_EQ(kitSortFromText(u"sortbyname"_s), KitSort::ByIndex); // the stored spelling only
    EXPECT_EQ(kitFilterFromText(u"не активні"_s), KitFilter::Inactive);
    EXPECT_EQ(kitFilterFromText(u"позначені на вилучення"_s), KitFilter::MarkedForDeletion);
    EXPECT_EQ(kitFilterFromText(u"видалені"_s), KitFilter::Active); // a text no item has
    // Indexed by grid column. Columns 0, 4 and 6 have no sort.
    const std::optional<KitSort> byColumn[] = {std::nullopt,    KitSort::ByIndex, KitSort::ByName,
                                               KitSort::ByCode, std::nullopt,     KitSort::ByColor,
                                               std::nullopt};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(kitSortForColumn(column), byColumn[column]) << "column " << column;
}

TEST(KitsRulesTest, TogglesAskAndSetTheOtherValue) {
    struct Case {
        const char* name;
        KitToggle toggle;
        const char* question;
        int newValue;
    };
    // The argument is the present value and newValue its opposite: 0 becomes 1 and 1 becomes 0.
    // The questions are compared whole, including the carriage return that splits the unmark
    // question.
    const Case cases[] = {
        {"mark", deletionToggle(0), "Ви справді бажаєте позначити товар на видалення?", 1},
        {"unmark", deletionToggle(1), "Ви справді бажаєте зняти позначку\rпро видалення товару?", 0},
        {"deactivate", statusToggle(1), "Ви справді бажаєте деактивувати товар?", 0},
        {"activate", statusToggle(0), "Ви справді бажаєте активувати товар?", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.toggle.question, QString::fromUtf8(c.question)) << c.name;
        EXPECT_EQ(c.toggle.newValue, c.newValue) << c.name;
    }
    EXPECT_EQ(deleteItemCaption(u"1"_s), u"Зняти позначку про видалення"_s);
    EXPECT_EQ(deleteItemCaption(u"0"_s), u"Видалити"_s);
}

TEST(KitsRulesTest, GroupRowEntersTheGroupAndItsOwnRowLeavesIt) {
    // The first argument is the current group, the second the group being entered. Entering 10
    // while in 10 means its own row, which leads out to 0.
    EXPECT_EQ(kitGroupAfterEntering(0, 10), 10);
    EXPECT_EQ(kitGroupAfterEntering(10, 10), 0);
    EXPECT_EQ(kitGroupAfterEntering(10, 11), 11);
}

TEST(KitsRulesTest, SearchTakesItsKeysAndMatchesPrefixesInAnyCase) {
    // Tries the ends of the digit and letter ranges. І and і are named separately because they lie
    // outside the run from А (U+0410) to я (U+044F), as do the refused Є, Ї and Ґ.
    for (const QChar key : u"09 ()-.AZaz\u0410\u044F\u0406\u0456"_s)
        EXPECT_TRUE(isSearchKey(key)) << int(key.unicode());
    EXPECT_TRUE(isSearchKey(QChar(8)));
    // Є, є, Ї, ї, Ґ, ґ, Ё, ё and the other punctuation are not search keys.
    for (const QChar key : u"\u0404\u0454\u0407\u0457\u0490\u0491\u0401\u0451,+*/"_s)
        EXPECT_FALSE(isSearchKey(key)) << int(key.unicode());

    // Letters are added in upper case. A backspace removes the last one and leaves an empty text
    // empty.
    EXPECT_EQ(searchTextAfter(u"ПР"_s, u'о'), u"ПРО"_s);
    EXPECT_EQ(searchTextAfter(u"ПРО"_s, QChar(8)), u"ПР"_s);
    EXPECT_EQ(searchTextAfter(QString(), QChar(8)), QString());
    const QStringList cells{u"Монтаж"_s, u"Профіль ПР-39"_s, u"профіль ПР-45"_s};
    EXPECT_EQ(findPrefixRow(cells, u"ПРОФ"_s), 1);
    EXPECT_EQ(findPrefixRow(cells, u"мон"_s), 0);
    // The longer prefix passes over "Профіль ПР-39", which differs only at the last character, 3
    // against 4, and reaches row 2.
    EXPECT_EQ(findPrefixRow(cells, u"ПРОФІЛЬ ПР-4"_s), 2);
    EXPECT_EQ(findPrefixRow(cells, u"Х"_s), std::nullopt);
}

class KitsStorageTest : public DataModuleTest {
protected:
    // The base class supplies the data module. The rows are written anew for each test, so a test
    // may change them freely.
    void SetUp() override { addKitRows(data.database()); }
};

TEST_F(KitsStorageTest, ListsEachLevelFilterAndSort) {
    struct Case {
        const char* name;
        int group;
        KitFilter filter;
        KitSort sort;
        const char* ids;
    };
    // Groups come before components in every sort, so by name "Мотори" (11) and "Профілі" (10)
    // precede "Монтаж" (30). By code, group 10 lists D-100 (21), D-200 (22) and D-300 (20) after
    // its own row. By colour, the component without one (22) comes before "Білий" (20) and
    // "Коричневий" (21).
    const Case cases[] = {
        // The top level ignores the filter; a row without its unit is never listed.
        {"top, active", 0, KitFilter::Active, KitSort::ByIndex, "10 11 30"},
        {"top, inactive", 0, KitFilter::Inactive, KitSort::ByIndex, "10 11 30"},
        {"top by name", 0, KitFilter::All, KitSort::ByName, "11 10 30"},
        // Inside a group the filter holds for the group's own row too.
        {"group, active", 10, KitFilter::Active, KitSort::ByIndex, "10 20 22"},
        {"group, inactive", 10, KitFilter::Inactive, KitSort::ByIndex, "21"},
        {"group, marked", 10, KitFilter::MarkedForDeletion, KitSort::ByIndex, "22"},
        {"inactive group, active", 11, KitFilter::Active, KitSort::ByIndex, ""},
        {"group by name", 10, KitFilter::All, KitSort::ByName, "10 22 20 21"},
        // The "Код" column holds the outside article number, and that is what sorts.
        {"group by code", 10, KitFilter::All, KitSort::ByCode, "10 21 22 20"},
        {"group by colour", 10, KitFilter::All, KitSort::ByColor, "10 22 20 21"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(loadKitList(dm->qKits, c.group, c.filter, c.sort)), QString::fromLatin1(c.ids))
            << c.name;
}

TEST_F(KitsStorageTest, RowsShowUnitsOfComponentsAndNamesOfColours) {
    // By index the rows are 10, 20, 21, 22, so rows[1] is the profile with unit 2 and rows[3] the
    // marked component without a colour.
    const std::vector<KitListRow> rows = loadKitList(dm->qKits, 10, KitFilter::All, KitSort::ByIndex);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].isGroup, u"1"_s);
    EXPECT_EQ(rows[0].unitName, QString()); // a group shows no unit
    EXPECT_EQ(rows[1].unitName, u"м"_s);
    EXPECT_EQ(rows[1].colorName, u"Білий"_s);
    EXPECT_EQ(rows[1].codeAl, u"D-300"_s);
    EXPECT_EQ(rows[3].colorName, QString()); // no colour
    EXPECT_EQ(rows[3].checkDel, u"1"_s);
}

class KitsWindowTest : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp, so that a role can be chosen and stored settings
    // or the current group prepared first. The data module and the registered MDI area must exist
    // before createKitsWindow runs. When no window is created, list stays null and nothing is
    // shown.
    void open(FixtureRole role = FixtureRole::Supplier) {
        data = std::make_unique<DataModuleFixture>(role);
        addKitRows(data->database());
        area = std::make_unique<QMdiArea>();
        area->resize(1200, 900);
        setMdiArea(area.get());
        list = qobject_cast<TfrmKits*>(createKitsWindow());
        if (list) {
            area->show();
            ShowMdiChild(list);
        }
    }
    void TearDown() override {
        // The order matters: the list goes while its area and database still exist, then the area,
        // then the data module. The current group is a global and is reset so that the next test
        // starts at the top level.
        delete list.data();
        area.reset();
        setMdiArea(nullptr);
        data.reset();
        currentKitGroup = 0;
    }
    // The grid row (from 1) whose number column holds kitId; 0 when none.
    int rowOf(int kitId) const {
        // Row 0 is the header, so the search starts at 1 and 0 is free to mean "not found".
        for (int row = 1; row < list->sgKits->RowCount(); ++row) {
            if (list->sgKits->cell(1, row) == QString::number(kitId))
                return row;
        }
        return 0;
    }
    void select(int kitId, int column = 2) {
        const int row = rowOf(kitId);
        // A failed ASSERT returns only from this helper. The calling test goes on with the
        // previous selection.
        ASSERT_GT(row, 0) << "no row of " << kitId;
        // This grid takes the column first and then the row, the reverse of QTableWidget.
        list->sgKits->setCurrentCell(column, row);
    }
    void key(int keyCode, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, keyCode, Qt::NoModifier, text);
        // Delivered directly and handled before the call returns, so a dialog's answer has to be
        // set beforehand.
        QApplication::sendEvent(list->sgKits, &press);
    }
    int kitValue(const char* column, int kitId) {
        // The column name is built into the statement, so it must be a literal from a test. A
        // missing component reads as 0, the same as a stored 0.
        return firstValue(u"select "_s + QString::fromLatin1(column) + u" from kits where kId = "_s +
                          QString::number(kitId))
            .toInt();
    }

    // Declared first and therefore destroyed last, after the window, the area and the data module
    // that were used within it.
    TestEnvironment env;
    std::unique_ptr<DataModuleFixture> data;
    std::unique_ptr<QMdiArea> area;
    QPointer<TfrmKits> list;
};

TEST_F(KitsWindowTest, IsTheSuppliersOnly) {
    open(FixtureRole::Dealer);
    EXPECT_TRUE(list.isNull());
}

TEST_F(KitsWindowTest, OpensWithTheStoredFilterOrTheFirst) {
    // Written before the window is created, since the filter is read while it opens.
    WriteRegString(KitsKey, u"FilterOptionKits"_s, u"показати всі"_s);
    open();
    ASSERT_FALSE(list.isNull());
    EXPECT_EQ(list->windowTitle(), u"Комплектуючі"_s);
    EXPECT_EQ(list->parentWidget()->size(), QSize(850, 610)); // its MDI frame
    EXPECT_EQ(list->cbFilter->currentText(), u"показати всі"_s);
    // RowCount includes the header. Groups 10 and 11 and component 30 are listed; component 31 is
    // left out because its unit does not exist.
    EXPECT_EQ(list->sgKits->RowCount(), 4); // header, two groups and the one listed component
    delete list.data();

    // "усі" is not one of the filter's items, so the window falls back to the first, "активні".
    WriteRegString(KitsKey, u"FilterOptionKits"_s, u"усі"_s);
    list = qobject_cast<TfrmKits*>(createKitsWindow());
    EXPECT_EQ(list->cbFilter->currentText(), u"активні"_s);
    list->cbFilter->setCurrentIndex(2);
    // Closing the window is what stores the chosen filter text.
    list->close();
    EXPECT_EQ(ReadRegString(KitsKey, u"FilterOptionKits"_s), u"позначені на вилучення"_s);
}

TEST_F(KitsWindowTest, AnEmptyListOffersOnlyNew) {
    open();
    removeAllKits(data->database());
    // The rows were deleted behind the window's back, and activating it loads them again. The
    // count of 2 is the header plus one empty row.
    list->FormActivate();
    EXPECT_EQ(list->sgKits->RowCount(), 2);
    for (QAction* item : {list->pmEdit, list->pmView, list->pmCopy, list->pmDelete})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_FALSE(list->pmSort->isEnabled());
    EXPECT_TRUE(list->pmNew->isEnabled());
    // The empty row is selected on purpose: the keys and the status command must find no component
    // there and neither ask nor open anything.
    list->sgKits->setCurrentCell(2, 1);
    key(Qt::Key_Delete);
    key(Qt::Key_Return);
    list->pmActiveClick();
    EXPECT_TRUE(env.dialogs().messages().isEmpty());
    EXPECT_TRUE(list->cards().isEmpty());
}

TEST_F(KitsWindowTest, DoubleClickEntersAGroupAndEnterEditsIt) {
    open();
    select(10);
    list->sgKitsDblClick(); // no mouse release on a data row yet: nothing
    EXPECT_EQ(currentKitGroup, 0);

    // The view's model does not count the header, so its row is one less than the grid row.
    const QRect cell = list->sgKits->visualRect(list->sgKits->model()->index(rowOf(10) - 1, 2));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cell.center()), QPointF(cell.center()),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Mouse events of an item view go to its viewport, and the cell's rectangle is in viewport
    // coordinates too. This release on a data row is what makes the double click below take
    // effect.
    QApplication::sendEvent(list->sgKits->viewport(), &release);
    select(10);
    list->sgKitsDblClick();
    EXPECT_EQ(currentKitGroup, 10);
    EXPECT_EQ(list->sgKits->cell(1, 1), u"10"_s); // the group's own row leads back
    EXPECT_EQ(rowOf(30), 0);

    // Inside the group the same id is the group's own row, so the double click returns to the top
    // level.
    select(10);
    list->sgKitsDblClick();
    EXPECT_EQ(currentKitGroup, 0);

    // Enter on a group opens its card and leaves the current group alone, unlike the double click.
    select(10);
    key(Qt::Key_Return);
    ASSERT_EQ(list->cards().size(), 1);
    EXPECT_EQ(list->cards().first()->windowTitle(), u"Відомості про товар: Профілі"_s);
    EXPECT_EQ(currentKitGroup, 0);
}

TEST_F(KitsWindowTest, HeaderDoubleClickSortsByItsColumn) {
    open();
    // Setting the variable does not redraw anything; the filter change on the next line loads the
    // grid for the group.
    currentKitGroup = 10;
    list->cbFilter->setCurrentText(u"показати всі"_s);
    Q_EMIT list->sgKits->horizontalHeader()->sectionDoubleClicked(3);
    EXPECT_EQ(ReadRegString(KitsKey, u"SortType"_s), u"SortByCode"_s);
    // Row 1 is the group's own, so the first component is in row 2: number 21, with the lowest
    // article number, D-100.
    EXPECT_EQ(list->sgKits->cell(1, 2), u"21"_s);
    Q_EMIT list->sgKits->horizontalHeader()->sectionDoubleClicked(4); // the unit does not sort
    EXPECT_EQ(ReadRegString(KitsKey, u"SortType"_s), u"SortByCode"_s);
    list->pmByColorClick();
    EXPECT_EQ(ReadRegString(KitsKey, u"SortType"_s), u"SortByColor"_s);
    // Component 22 has no colour and comes before the coloured ones.
    EXPECT_EQ(list->sgKits->cell(1, 2), u"22"_s);
}

TEST_F(KitsWindowTest, MarksUnmarksAndSwitchesStatusAfterTheQuestion) {
    open();
    currentKitGroup = 10;
    list->cbFilter->setCurrentText(u"показати всі"_s);

    // Component 22 is stored as marked. Opening the popup over its row makes it the target and
    // changes the caption of the delete item to the unmarking text.
    const QRect marked = list->sgKits->visualRect(list->sgKits->model()->index(rowOf(22) - 1, 2));
    ASSERT_TRUE(list->FormContextPopup(marked.center()));
    EXPECT_EQ(list->pmDelete->text(), u"Зняти позначку про видалення"_s);
    env.dialogs().answer(win::mbYes);
    list->pmDeleteClick();
    EXPECT_EQ(kitValue("kCheckDel", 22), 0);
    EXPECT_EQ(env.dialogs().messages().last().text,
              u"Ви справді бажаєте зняти позначку\rпро видалення товару?"_s);
    EXPECT_EQ(env.dialogs().messages().last().title, u"Вихід"_s);
    // Column 6 shows the stored mark, so this checks that the grid was loaded again after the
    // update.
    EXPECT_EQ(list->sgKits->cell(6, rowOf(22)), u"0"_s);

    select(20);
    // First No, then Yes to the same key, so the unchanged value after No is due to the answer
    // alone.
    env.dialogs().answer(win::mbNo);
    key(Qt::Key_Delete);
    EXPECT_EQ(kitValue("kCheckDel", 20), 0);
    env.dialogs().answer(win::mbYes);
    key(Qt::Key_Delete);
    EXPECT_EQ(kitValue("kCheckDel", 20), 1);

    // Switching the status must write kActive only; the mark set just before has to remain.
    env.dialogs().answer(win::mbYes);
    list->pmActiveClick();
    EXPECT_EQ(env.dialogs().messages().last().text, u"Ви справді бажаєте деактивувати товар?"_s);
    EXPECT_EQ(kitValue("kActive", 20), 0);
    EXPECT_EQ(kitValue("kCheckDel", 20), 1);

    // Nothing outside the rows opens the popup.
    EXPECT_FALSE(list->FormContextPopup(QPoint(5, list->sgKits->viewport()->height() - 2)));
}

TEST_F(KitsWindowTest, AComponentWithAnOpenCardIsLocked) {
    // Set before opening, so the window's first load already shows the group and component 20 can
    // be selected.
    currentKitGroup = 10;
    open();
    select(20);
    list->pmEditClick();
    ASSERT_EQ(list->cards().size(), 1);
    EXPECT_EQ(list->cards().first()->windowTitle(), u"Відомості про товар: Профіль ПР-39"_s);

    // Both commands check the lock. Yes is answered each time, so the values stay as they were
    // only because the card is open.
    for (const bool deletion : {true, false}) {
        env.dialogs().answer(win::mbYes);
        select(20);
        deletion ? list->pmDeleteClick() : list->pmActiveClick();
        EXPECT_EQ(env.dialogs().messages().last().text, u"Запис заблокований!"_s);
    }
    EXPECT_EQ(kitValue("kCheckDel", 20), 0);
    EXPECT_EQ(kitValue("kActive", 20), 1);

    // A second Enter brings the open card forward instead of opening another.
    select(20);
    key(Qt::Key_Return);
    EXPECT_EQ(list->cards().size(), 1);
}

TEST_F(KitsWindowTest, ClosingTheListFreesItsCardsWithoutTheirQuestion) {
    open();
    list->pmNewClick();
    // A new card has no id to be found by, yet the second command must reuse the first card, so
    // the count stays at one.
    list->pmNewClick(); // the open new card is found again
    ASSERT_EQ(list->cards().size(), 1);
    QPointer<QWidget> card = list->cards().first();
    EXPECT_EQ(card->windowTitle(), u"Відомості про товар: новий"_s);
    // The number of messages is noted before the list is destroyed. The same number afterwards
    // shows that the card went without asking about unsaved input.
    const qsizetype shown = env.dialogs().messages().size();
    delete list.data();
    // No events are processed in between, so the card has to be destroyed within the list's own
    // destruction.
    EXPECT_TRUE(card.isNull());
    EXPECT_EQ(env.dialogs().messages().size(), shown);
}

TEST_F(KitsWindowTest, TheCardStaysWithin540To548By280To287WithItsFrame) {
    open();
    list->pmNewClick();
    ASSERT_EQ(list->cards().size(), 1);
    auto* frame = qobject_cast<QMdiSubWindow*>(list->cards().first()->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->size(), QSize(540, 280));
    // Pairs of requested and resulting frame sizes: one below the minimum, one inside the range
    // that stays as asked, and one above the maximum that is cut to 548 by 287.
    const std::pair<QSize, QSize> asked[] = {{QSize(400, 200), QSize(540, 280)},
                                             {QSize(544, 284), QSize(544, 284)},
                                             {QSize(900, 600), QSize(548, 287)}};
    for (const auto& [wanted, got] : asked) {
        frame->resize(wanted);
        EXPECT_EQ(frame->size(), got) << wanted.width() << 'x' << wanted.height();
        const QWidget* card = frame->widget();
        // The card's rectangle is converted to the frame's coordinates first, since contentsRect
        // is measured there. Limits that ignored the frame's borders would let the content stick
        // out.
        EXPECT_TRUE(frame->contentsRect().contains(QRect(card->mapTo(frame, QPoint(0, 0)), card->size())))
            << "the card's content lies inside its frame";
    }
}

TEST_F(KitsWindowTest, TypingSearchesTheRememberedColumn) {
    open();
    currentKitGroup = 10;
    list->cbFilter->setCurrentText(u"показати всі"_s);
    // Component 21 is inactive, so it can be selected only because the filter shows everything.
    // Column 2 makes the search run over the names.
    select(21, 2);
    // The full word matches "Профіль ПР-39" (20) first. The group's name "Профілі" differs in its
    // last letter, so it matches only after the backspace shortens the text to "ПРОФІЛ".
    for (const QChar letter : u"профіль"_s)
        key(0, QString(letter));
    EXPECT_FALSE(list->edtSearch->isHidden());
    EXPECT_EQ(list->edtSearch->text(), u"ПРОФІЛЬ"_s);
    EXPECT_EQ(list->sgKits->cell(1, list->sgKits->currentRowNumber()), u"20"_s);
    key(Qt::Key_Backspace); // "ПРОФІЛ": the group's row comes first
    EXPECT_EQ(list->sgKits->cell(1, list->sgKits->currentRowNumber()), u"10"_s);
    key(0, u"ї"_s); // not a search key: nothing changes
    EXPECT_EQ(list->edtSearch->text(), u"ПРОФІЛ"_s);
    key('Z', u"z"_s); // no name begins so: the selection stays
    EXPECT_EQ(list->sgKits->cell(1, list->sgKits->currentRowNumber()), u"10"_s);
    EXPECT_EQ(list->sgKits->currentColumn(), 2);
}

} // namespace
