// The journal's tab control: its tabs wrap onto rows that each fit its width, the row of the
// current tab lies lowest, and a tab of another row is chosen as a tab of the same row is.
#include "orders/window/TabControl.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const char* const Tabs[] = {"Всі замовлення",     "Прорахунки", "Підготовлені до відправки",
                            "Надіслані в роботу", "В роботі",   "На складі",
                            "Відвантажені",       "Відхилені"};

// The rows from the top down.
QList<QTabBar*> rowsOf(const TTabControl& control) {
    QList<QTabBar*> rows = control.findChildren<QTabBar*>(Qt::FindDirectChildrenOnly);
    std::sort(rows.begin(), rows.end(), [](QTabBar* a, QTabBar* b) { return a->y() < b->y(); });
    return rows;
}

// The journal's tabs in a control of that width, shown.
void showJournalTabs(TTabControl& control, int width) {
    for (const char* tab : Tabs)
        control.addTab(QString::fromUtf8(tab));
    control.resize(width, 10);
    control.show();
    QCoreApplication::processEvents();
}

TEST(TabControl, WrapsItsTabsOntoRowsWithTheCurrentOneLowest) {
    TTabControl control;
    showJournalTabs(control, 700);

    const QList<QTabBar*> rows = rowsOf(control);
    ASSERT_GE(rows.size(), 2) << "eight tabs need more than 700 px";
    int tabs = 0;
    for (const QTabBar* row : rows) {
        tabs += row->count();
        for (int i = 0; i < row->count(); ++i)
            EXPECT_TRUE(row->rect().contains(row->tabRect(i))) << row->tabText(i).toStdString();
    }
    EXPECT_EQ(tabs, 8);
    EXPECT_EQ(control.count(), 8);
    EXPECT_EQ(control.currentIndex(), 0);
    EXPECT_EQ(rows.last()->tabText(rows.last()->currentIndex()), QString::fromUtf8(Tabs[0]));
    EXPECT_EQ(control.height(), rows.size() * rows.first()->sizeHint().height());

    // A click on the last tab, on a row above: it becomes current and its row comes down.
    QSignalSpy changed(&control, &TTabControl::currentChanged);
    QTabBar* upper = rows.first();
    QTest::mouseClick(upper, Qt::LeftButton, {}, upper->tabRect(upper->count() - 1).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toInt(), 7);
    EXPECT_EQ(control.currentIndex(), 7);
    const QList<QTabBar*> after = rowsOf(control);
    EXPECT_EQ(after.last(), upper);
    EXPECT_EQ(after.last()->tabText(after.last()->currentIndex()), QString::fromUtf8(Tabs[7]));

    // Chosen from code: no tab outside the control, and the same tab again changes nothing.
    control.setCurrentIndex(8);
    control.setCurrentIndex(7);
    EXPECT_EQ(changed.count(), 1);
    control.setCurrentIndex(1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(control.tabText(1), QString::fromUtf8(Tabs[1]));
}

TEST(TabControl, KeepsOneRowWhereItsTabsFit) {
    TTabControl control;
    showJournalTabs(control, 1600);
    EXPECT_EQ(rowsOf(control).size(), 1);
}

} // namespace
