// The check that a workbook shows every cell whole, on small sheets with one layout each: merged
// totals with and without wrapping, numbers in narrow columns, texts running on into empty
// neighbours, wrapped texts in rows of a set height.
#include "tests/support/WorkbookFit.h"
#include "platform/sheet/Application.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XlsxReader.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Total = u"Всього по замовленню    № 101"_s;
const QString LongLine = u"Комерційна пропозиція дійсна протягом 1 дня."_s;

// One small sheet and the verdict expected for it. The build function receives an application that
// already has a workbook, and an empty list means that every cell is shown whole.
struct FitCase {
    const char* name;
    std::function<void(sheet::Application& X)> build;
    QStringList cut; // the addresses the check names, in order
};

// The order confirmation's total box: C:E of widths 7, 9 and 7, three rows merged, bold.
void totalBox(sheet::Application& X, bool wrap) {
    const double widths[] = {7, 9, 7};
    // Columns count from 1, so 3 to 5 are C to E and take the widths in order.
    for (int column = 3; column <= 5; ++column)
        X.Columns(column).ColumnWidth(widths[column - 3]);
    sheet::Range box = X.Range(u"C1:E3"_s);
    box.Merge();
    box.Font().Bold(true);
    if (wrap)
        box.WrapText(true);
    X.Range(u"C1"_s).Value(Total);
    // Fills the cell right of the box, so the total has no empty neighbour to run on into.
    X.Range(u"F1"_s).Value(u"Монтаж:"_s);
}

// A costing's total: bold, 12 points, thousandths.
void bigTotal(sheet::Application& X, double width) {
    // Zero leaves the column at its default width, where this number is expected to be cut; a
    // width of 14 is enough for it.
    if (width > 0)
        X.Columns(1).ColumnWidth(width);
    sheet::Range total = X.Range(u"A1"_s);
    total.Font().Bold(true);
    total.Font().Size(12);
    total.NumberFormatLocal(u"# ##0,000"_s);
    total.Value(1234.567);
}

const FitCase fitCases[] = {
    {"merged total without wrapping", [](sheet::Application& X) { totalBox(X, false); }, {u"C1"_s}},
    {"merged total wrapped in its three rows", [](sheet::Application& X) { totalBox(X, true); }, {}},
    {"bold total in a column of the default width", [](sheet::Application& X) { bigTotal(X, 0); }, {u"A1"_s}},
    {"bold total in a column sized for it", [](sheet::Application& X) { bigTotal(X, 14); }, {}},
    {"text running on into empty cells",
     [](sheet::Application& X) {
         X.Columns(1).ColumnWidth(5);
         X.Range(u"A1"_s).Value(LongLine);
         // Stands well to the right, with B1 to G1 empty between, so the text has room to run on.
         X.Range(u"H1"_s).Value(u"кінець"_s);
     },
     {}},
    {"text stopped by its neighbour",
     [](sheet::Application& X) {
         X.Columns(1).ColumnWidth(5);
         X.Range(u"A1"_s).Value(LongLine);
         X.Range(u"B1"_s).Value(u"x"_s);
     },
     {u"A1"_s}},
    {"right-aligned text running on to the left",
     [](sheet::Application& X) {
         // Right-aligned text runs on to the left, over the empty B1 and A1, so the filled D1 does
         // not stop it.
         X.Range(u"C1"_s).HorizontalAlignment(4);
         X.Range(u"C1"_s).Value(u"Замовник: Світло і Тінь"_s);
         X.Range(u"D1"_s).Value(u"x"_s);
     },
     {}},
    {"number never running on",
     [](sheet::Application& X) {
         X.Columns(1).ColumnWidth(3);
         // B1 is empty, yet the cell counts as cut: a number has to fit its own column, unlike a
         // text.
         X.Range(u"A1"_s).Value(123456.0);
     },
     {u"A1"_s}},
    {"header wrapped in its row of 50 points",
     [](sheet::Application& X) {
         X.Columns(1).ColumnWidth(8);
         // The set height leaves room for the several lines that the narrow column makes of the
         // header.
         X.Rows(1).RowHeight(50);
         X.Rows(1).Font().Bold(true);
         X.Range(u"A1:B1"_s).WrapText(true);
         X.Range(u"A1"_s).Value(u"Врах. в ціні"_s);
         X.Range(u"B1"_s).Value(u"Од.вим."_s);
     },
     {}},
    {"header not wrapped",
     [](sheet::Application& X) {
         X.Columns(1).ColumnWidth(8);
         X.Rows(1).Font().Bold(true);
         X.Range(u"A1"_s).Value(u"Врах. в ціні"_s);
         X.Range(u"B1"_s).Value(u"Од.вим."_s);
     },
     {u"A1"_s}},
    {"wrapped text taller than its set row",
     [](sheet::Application& X) {
         X.Columns(1).ColumnWidth(10);
         // Wrapping solves the width but not the height: the long line needs several lines at
         // width 10, and a row fixed at 20 points cannot show them.
         X.Rows(1).RowHeight(20);
         X.Range(u"A1"_s).WrapText(true);
         X.Range(u"A1"_s).Value(LongLine);
     },
     {u"A1"_s}},
    {"wrapped text in a row that grows",
     [](sheet::Application& X) {
         // The same text and width as in the case before, but with no height set, so the row may
         // grow and nothing is cut.
         X.Columns(1).ColumnWidth(10);
         X.Range(u"A1"_s).WrapText(true);
         X.Range(u"A1"_s).Value(LongLine);
     },
     {}},
};

} // namespace

TEST(WorkbookFitTest, CutCellsAreNamedAndWholeOnesPass) {
    for (const FitCase& c : fitCases) {
        // A new environment and application for each case, so widths and texts of one layout
        // cannot affect the next.
        TestEnvironment env;
        sheet::Application X;
        X.Workbooks().Add();
        c.build(X);
        const QString path = env.path(u"fit.xlsx"_s);
        X.ActiveWorkbook().SaveAs(path);
        X.ActiveWorkbook().Close();
        X.Quit();
        const QStringList faults = cutCells(readXlsx(path));
        QStringList named;
        // A fault begins with the cell's address followed by a space, so the part before the first
        // space is the address. Only addresses are compared, in order, and the full faults are
        // printed when a case fails.
        for (const QString& fault : faults)
            named << fault.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(named, c.cut) << c.name << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
    }
}
