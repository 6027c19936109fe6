// Workbooks built through the automation, saved, and read back from the file.
#include "platform/sheet/Application.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XlsxReader.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One line per format, so a table of expected formats reads at a glance and an unexpected
// extra property shows up: font name and size, then only what differs from the default.
QString describe(const XlsxFormat& f) {
    QStringList parts{f.font.name + QLatin1Char(' ') + QString::number(f.font.size)};
    if (f.font.bold)
        parts << u"bold"_s;
    if (f.font.italic)
        parts << u"italic"_s;
    if (f.font.underline)
        parts << u"underline"_s;
    if (!f.font.color.isEmpty())
        parts << u"colour "_s + f.font.color;
    if (!f.fill.isEmpty())
        parts << u"fill "_s + f.fill;
    // General is the default number format and is left out like the other defaults.
    if (f.numberFormat != u"General"_s)
        parts << u"format "_s + f.numberFormat;
    if (!f.horizontal.isEmpty())
        parts << u"h "_s + f.horizontal;
    if (!f.vertical.isEmpty())
        parts << u"v "_s + f.vertical;
    if (f.wrap)
        parts << u"wrap"_s;
    const XlsxBorders& b = f.borders;
    // One side set is enough to print all four, in the order left, right, top, bottom, with a dash
    // for an empty one: a thin left and a dotted bottom edge give "borders thin/-/-/dotted".
    if (!(b.left + b.right + b.top + b.bottom).isEmpty()) {
        auto side = [](const QString& style) { return style.isEmpty() ? u"-"_s : style; };
        parts << u"borders "_s + side(b.left) + QLatin1Char('/') + side(b.right) + QLatin1Char('/') +
                     side(b.top) + QLatin1Char('/') + side(b.bottom);
    }
    return parts.join(u", "_s);
}

struct FormatCase {
    const char* cell;
    const char* expected;
};

// Compares whole descriptions, so a property that leaks into a cell fails the test just as a
// missing one does. Cells that were never set may be listed too and are expected to read as the
// plain default font.
void expectFormats(const XlsxContent& file, const std::vector<FormatCase>& cases) {
    for (const FormatCase& c : cases)
        EXPECT_EQ(describe(file.format(QString::fromLatin1(c.cell))), QString::fromUtf8(c.expected))
            << c.cell;
}

// Googletest builds a new fixture for each test, so every test starts with its own application and
// one new workbook. Test bodies set cells through X, then call saveAndRead and judge only what
// came back from the file.
class WorkbookFile : public ::testing::Test {
protected:
    void SetUp() override { X.Workbooks().Add(); }

    // Leaves the workbook open, so a test can go on using X afterwards. The path is the same on
    // each call within a test.
    XlsxContent saveAndRead() {
        const QString path = env.path(u"book.xlsx"_s);
        X.ActiveWorkbook().SaveAs(path);
        return readXlsx(path);
    }

    // Declared before X, so it is destroyed after it: the application is gone before the
    // environment that gave out the path of its file.
    TestEnvironment env;
    sheet::Application X;
};

} // namespace

TEST_F(WorkbookFile, ValuesKeepTheirKind) {
    struct Case {
        const char* cell;
        QVariant given;
        QVariant read;
        const char* numberFormat;
    };
    const QDate date(2024, 3, 15);
    const QString longText(40000, QLatin1Char('x'));
    // Numbers come back as doubles whatever integer type went in. A date becomes its serial
    // number, and 18:00 adds 18/24 = 0.75 of a day; both also bring a date format with them. An
    // empty text and an empty variant both read back as no value at all.
    const Case cases[] = {
        {"A1", u"Замовлення № 15"_s, u"Замовлення № 15"_s, "General"},
        {"A2", 42, 42.0, "General"},
        {"A3", qint64(1234567890123), 1234567890123.0, "General"},
        {"A4", 12.5, 12.5, "General"},
        {"A5", true, true, "General"},
        {"A6", date, serialOf(date), "dd.mm.yyyy"},
        {"A7", QDateTime(date, QTime(18, 0)), serialOf(date) + 0.75, "dd.mm.yyyy hh:mm:ss"},
        {"A8", u""_s, QVariant(), "General"},
        {"A9", QVariant(), QVariant(), "General"},
        {"A10", longText, longText.left(32767), "General"},
        {"A11", u"  leading and trailing  "_s, u"  leading and trailing  "_s, "General"},
    };
    for (const Case& c : cases)
        X.Range(QString::fromLatin1(c.cell)).Value(c.given);
    // A date keeps a number format it was given.
    X.Range(u"B1"_s).NumberFormat(u"yyyy-mm-dd"_s);
    // The format has to be set before the value here: this checks that storing a date does not put
    // dd.mm.yyyy over a format already chosen.
    X.Range(u"B1"_s).Value(date);

    const XlsxContent file = saveAndRead();
    for (const Case& c : cases) {
        const QString cell = QString::fromLatin1(c.cell);
        // Compared as variants, so the kind counts as well as the content.
        EXPECT_EQ(file.value(cell), c.read) << c.cell;
        EXPECT_EQ(file.format(cell).numberFormat, QString::fromLatin1(c.numberFormat)) << c.cell;
    }
    EXPECT_EQ(file.value(u"B1"_s), QVariant(serialOf(date)));
    EXPECT_EQ(file.format(u"B1"_s).numberFormat, u"yyyy-mm-dd"_s);
}

TEST_F(WorkbookFile, ValueTableFillsItsRangeInOneAssignment) {
    // The range filled below is B5:C7, three rows by two columns. Table entry (row, column) lands
    // in sheet row 4 + row and column 1 + column, so (2, 2) goes to C6.
    sheet::VariantArray block(4, 3); // one row and one column more than the range
    block(1, 1) = u"№"_s;
    block(1, 2) = u"Товар"_s;
    block(2, 1) = u"1.1"_s; // text stays text
    block(2, 2) = 2.5;
    block(3, 3) = 7;
    block(4, 1) = u"beyond the range"_s;
    block(1, 3) = u"beyond too"_s;
    sheet::Workbook& W = X.ActiveWorkbook();
    W.Worksheets(1).Range(X.Cells(5, 2), X.Cells(7, 3)).Value(block);
    // A value put later into one cell replaces the table's.
    X.Cells(6, 2).Value(u"replaced"_s);

    const XlsxContent file = saveAndRead();
    EXPECT_EQ(file.value(u"B5"_s), QVariant(u"№"_s));
    EXPECT_EQ(file.value(u"C5"_s), QVariant(u"Товар"_s));
    EXPECT_EQ(file.value(u"B6"_s), QVariant(u"replaced"_s));
    EXPECT_EQ(file.value(u"C6"_s), QVariant(2.5));
    EXPECT_EQ(file.value(u"B7"_s), QVariant());
    // The full list of cells proves that nothing spilled over: entry (4, 1) would have landed in
    // B8, (1, 3) in D5 and (3, 3) in D7. The entries left unset, which belong to B7 and C7, write
    // no cell either.
    EXPECT_EQ(file.cellAddresses(), (QStringList{u"B5"_s, u"B6"_s, u"C5"_s, u"C6"_s}));

    // A table may be larger than its range but not smaller: two by two cannot fill three by three
    // and is refused instead of filling a part.
    sheet::VariantArray small(2, 2);
    EXPECT_THROW(X.Range(u"A1:C3"_s).Value(small), sheet::ESheetError);
}

TEST_F(WorkbookFile, MergesAreUnitedAndOneCellMergesDropped) {
    // B8:C8, B9:C9, B8:B9 and C8:C9 chain together into B8:C9, while A8:A9 only touches that block
    // and stays apart. E8:F8 and F8:G9 share F8 and grow into E8:G9, which takes in E9 although
    // neither range held it. C5 is a single cell and disappears.
    for (const QString& address : {u"A1:G1"_s, u"A2:G2"_s, u"A3:G3"_s, u"C5"_s, u"B8:C8"_s, u"B9:C9"_s,
                                   u"A8:A9"_s, u"B8:B9"_s, u"C8:C9"_s, u"E8:F8"_s, u"F8:G9"_s})
        X.Range(address).Merge();
    X.Range(u"A11:B11"_s).MergeCells(true);
    X.Range(u"A12:B12"_s).Merge();
    X.Range(u"B12"_s).MergeCells(false); // takes away the merge it touches
    X.Range(u"A2"_s).Value(u"Замовлення № 7"_s);

    const XlsxContent file = saveAndRead();
    QStringList merges = file.merges;
    // Sorted as text so that the order in the file does not matter. That puts A11:B11 before
    // A1:G1, because the digit 1 sorts before the colon.
    merges.sort();
    EXPECT_EQ(merges, (QStringList{u"A11:B11"_s, u"A1:G1"_s, u"A2:G2"_s, u"A3:G3"_s, u"A8:A9"_s, u"B8:C9"_s,
                                   u"E8:G9"_s}));
    EXPECT_EQ(file.value(u"A2"_s), QVariant(u"Замовлення № 7"_s));
}

TEST_F(WorkbookFile, FontsFillsAlignmentAndWrapReachTheirCells) {
    X.Range(u"A1"_s).Font().Name(u"Arial"_s);
    X.Range(u"A1"_s).Font().Size(14);
    X.Range(u"A1"_s).Font().Bold(true);
    X.Range(u"A2"_s).Font().Italic(true);
    X.Range(u"A2"_s).Font().Underline(true);
    X.Range(u"A2"_s).Font().Color(255); // red
    // Selection stands for the range selected last, so the fill has to reach both A3 and A4.
    X.Range(u"A3:A4"_s).Select();
    X.Selection().Interior().Color(12632256);
    X.Range(u"A5"_s).Interior().Color(0xFF0000); // blue
    // Black is colour 0 and must still be written as a fill, not be mistaken for no fill.
    X.Range(u"A6"_s).Interior().Color(0);        // black
    // By the formats expected below, horizontal 2, 3 and 4 mean left, center and right, and 1
    // returns to the default, which writes nothing. Vertical 1 is top and 2 is center.
    X.Range(u"B1"_s).HorizontalAlignment(2);
    X.Range(u"B2"_s).HorizontalAlignment(3);
    X.Range(u"B3"_s).HorizontalAlignment(4);
    X.Range(u"B4"_s).HorizontalAlignment(1);
    X.Range(u"B5"_s).VerticalAlignment(1);
    X.Range(u"B6"_s).VerticalAlignment(2);
    X.Range(u"B7"_s).WrapText(true);
    X.Range(u"B8"_s).Font().Bold(true);
    X.Range(u"B8"_s).Font().Bold(false); // the last setting counts

    expectFormats(saveAndRead(), {
                                     {"A1", "Arial 14, bold"},
                                     {"A2", "Calibri 11, italic, underline, colour FF0000"},
                                     {"A3", "Calibri 11, fill C0C0C0"},
                                     {"A4", "Calibri 11, fill C0C0C0"},
                                     {"A5", "Calibri 11, fill 0000FF"},
                                     {"A6", "Calibri 11, fill 000000"},
                                     {"B1", "Calibri 11, h left"},
                                     {"B2", "Calibri 11, h center"},
                                     {"B3", "Calibri 11, h right"},
                                     {"B4", "Calibri 11"},
                                     {"B5", "Calibri 11, v top"},
                                     {"B6", "Calibri 11, v center"},
                                     {"B7", "Calibri 11, wrap"},
                                     {"B8", "Calibri 11"},
                                     {"C1", "Calibri 11"},
                                 });
}

TEST_F(WorkbookFile, BordersCoverTheRangeOrOnlyItsEdge) {
    // Without an index the line goes around every cell of the range, inner edges included. With
    // one it goes only along the outer edge of the range: 1 left, 2 right, 3 top, 4 bottom.
    X.Range(u"B2:C3"_s).Borders().LineStyle(1);
    // Edges of E2:G3: a thin left edge, a broken hairline bottom edge.
    X.Range(u"E2:G3"_s).Borders(1).LineStyle(1);
    X.Range(u"E2:G3"_s).Borders(1).Weight(2);
    X.Range(u"E2:G3"_s).Borders(4).LineStyle(2);
    X.Range(u"E2:G3"_s).Borders(4).Weight(1);
    X.Range(u"I2:K2"_s).Borders(2).LineStyle(1);
    X.Range(u"I2:K2"_s).Borders(3).Weight(2); // a weight alone draws a continuous line

    // E3 is the corner where the left and bottom edges meet and carries both, while F2 lies on
    // neither. D2 stays plain although C2 and E2 on its two sides have borders facing it: a border
    // belongs to the cell it was set on and is not copied to the neighbour.
    expectFormats(saveAndRead(), {
                                     {"B2", "Calibri 11, borders thin/thin/thin/thin"},
                                     {"C3", "Calibri 11, borders thin/thin/thin/thin"},
                                     {"D2", "Calibri 11"},
                                     {"E2", "Calibri 11, borders thin/-/-/-"},
                                     {"E3", "Calibri 11, borders thin/-/-/dotted"},
                                     {"F2", "Calibri 11"},
                                     {"F3", "Calibri 11, borders -/-/-/dotted"},
                                     {"G3", "Calibri 11, borders -/-/-/dotted"},
                                     {"I2", "Calibri 11, borders -/-/thin/-"},
                                     {"K2", "Calibri 11, borders -/thin/thin/-"},
                                 });
}

TEST_F(WorkbookFile, EachLineStyleAndWeightHasOneBorderStyle) {
    struct Case {
        int lineStyle; // 0: not set
        int weight;    // 0: not set
        const char* style;
    };
    // A weight set without a line style gives the same result as line style 1 with that weight.
    // Line style 2 is dashed, except that weight 1 makes it dotted.
    static const Case cases[] = {
        {1, 0, "thin"},   {1, 1, "hair"},   {1, 2, "thin"}, {2, 0, "dashed"},
        {2, 1, "dotted"}, {2, 2, "dashed"}, {0, 1, "hair"}, {0, 2, "thin"},
    };
    int row = 1;
    for (const Case& c : cases) {
        // Each case gets its own row in column A, so no setting can carry over from one
        // combination to the next.
        sheet::RangeBorders bottom = X.Cells(row++, 1).Borders(4);
        if (c.lineStyle != 0)
            bottom.LineStyle(c.lineStyle);
        // A zero means the call is left out altogether, which is not the same as passing 0.
        if (c.weight != 0)
            bottom.Weight(c.weight);
    }
    const XlsxContent file = saveAndRead();
    // Rows are counted again from 1 in the same order, so the fifth case, style 2 with weight 1,
    // is read from A5. The increment inside the check is sound because EXPECT_EQ evaluates its
    // arguments once.
    row = 1;
    for (const Case& c : cases) {
        EXPECT_EQ(file.format(sheet::cellAddress(row++, 1)).borders.bottom, QString::fromLatin1(c.style))
            << c.lineStyle << " " << c.weight;
    }
}

TEST_F(WorkbookFile, NumberFormatsAreWrittenInTheFilesNotation) {
    // Both corners of this range are read back below, to show that the format covers all of it and
    // not just the first cell.
    X.Range(u"C8:G10"_s).NumberFormat(u"# ##0,00"_s);
    X.Range(u"H8"_s).NumberFormatLocal(u"# ##0,000"_s);
    X.Range(u"H9"_s).NumberFormatLocal(u"# ##0,0"_s);
    X.Range(u"A8"_s).NumberFormat(u"@"_s);
    // Already in the file's notation, so the plain setter has to leave it as it is. The local one
    // would take its comma for a decimal sign.
    X.Range(u"A9"_s).NumberFormat(u"#,##0.00"_s);
    // Looks like a number but has to come back as text. The value goes in after the format, and
    // neither may disturb the other.
    X.Range(u"A8"_s).Value(u"1.1"_s);
    X.Range(u"C8"_s).Value(1234.5);

    const XlsxContent file = saveAndRead();
    EXPECT_EQ(file.format(u"C8"_s).numberFormat, u"#,##0.00"_s);
    EXPECT_EQ(file.format(u"G10"_s).numberFormat, u"#,##0.00"_s);
    EXPECT_EQ(file.format(u"H8"_s).numberFormat, u"#,##0.000"_s);
    EXPECT_EQ(file.format(u"H9"_s).numberFormat, u"#,##0.0"_s);
    EXPECT_EQ(file.format(u"A8"_s).numberFormat, u"@"_s);
    EXPECT_EQ(file.format(u"A9"_s).numberFormat, u"#,##0.00"_s);
    EXPECT_EQ(file.value(u"A8"_s), QVariant(u"1.1"_s));
    EXPECT_EQ(file.value(u"C8"_s), QVariant(1234.5));
}

TEST_F(WorkbookFile, RowColumnAndRangeFormatsAreFoldedLastSettingFirst) {
    // Row, column and cell settings are folded property by property: for each property the latest
    // call that covers the cell wins, and properties nobody set later stay. D5 therefore keeps
    // bold and size 12 from its row and adds its own alignment.
    X.Rows(5).Font().Bold(true);
    X.Rows(5).Font().Size(12);
    X.Range(u"D5"_s).HorizontalAlignment(2);

    X.Rows(7).Font().Bold(true);
    // Also crosses row 5, so C5 is expected to be bold, size 12 and centered. C8 lies in no
    // formatted row and gets the alignment alone.
    X.Columns(3).HorizontalAlignment(3); // crosses row 7 in C7

    // Comes after the settings of row 5, which say nothing about italic, so B5 ends up with all
    // three: bold, size 12 and italic.
    X.Columns(2).Font().Italic(true);
    X.Rows(9).Font().Italic(false); // later: B9 is upright, B10 stays italic

    X.Range(u"A12"_s).HorizontalAlignment(4);
    X.Rows(12).Font().Bold(true); // reaches the cell formatted before it

    X.Rows(13).WrapText(true);
    X.Range(u"E13"_s).Font().Underline(true); // a new cell starts from its row

    // Values are put in last and must not change the format of their cells. Other cells checked
    // below, such as F5, C5 and F13, hold no value and still have to show the format of their row
    // or column.
    for (const char* cell : {"B5", "D5", "C8", "B10", "A7"})
        X.Range(QString::fromLatin1(cell)).Value(u"x"_s);

    const XlsxContent file = saveAndRead();
    expectFormats(file, {
                            {"B5", "Calibri 12, bold, italic"},
                            {"D5", "Calibri 12, bold, h left"},
                            {"F5", "Calibri 12, bold"},
                            {"C5", "Calibri 12, bold, h center"},
                            {"A7", "Calibri 11, bold"},
                            {"C7", "Calibri 11, bold, h center"},
                            {"C8", "Calibri 11, h center"},
                            {"B9", "Calibri 11"},
                            {"B10", "Calibri 11, italic"},
                            {"A12", "Calibri 11, bold, h right"},
                            {"E13", "Calibri 11, underline, wrap"},
                            {"F13", "Calibri 11, wrap"},
                        });
}

TEST_F(WorkbookFile, EqualFormatsAreWrittenOnce) {
    // Measures how many formats a workbook with a single bold cell holds, so the test need not
    // know how many the writer adds by itself. The other application saves under a name of its own
    // and is gone when the lambda returns.
    const int baseline = [this] {
        sheet::Application other;
        other.Workbooks().Add();
        other.Range(u"A1"_s).Font().Bold(true);
        const QString path = env.path(u"one.xlsx"_s);
        other.ActiveWorkbook().SaveAs(path);
        return readXlsx(path).cellFormatCount;
    }();
    // Bold set by cell, by range and by whole row comes to the same look and must share the one
    // format already counted in the baseline.
    for (int row = 1; row <= 100; ++row)
        X.Cells(row, 1).Font().Bold(true);
    X.Range(u"B1:D100"_s).Font().Bold(true);
    X.Rows(200).Font().Bold(true);
    // Settings that come out as the default look write no format of their own.
    X.Range(u"E1:E5"_s).Font().Bold(false);
    X.Range(u"F1"_s).HorizontalAlignment(1);
    X.Range(u"F2"_s).Borders(1).LineStyle(1);
    X.Range(u"F2"_s).Borders(1).LineStyle(1);               // the same again
    EXPECT_EQ(saveAndRead().cellFormatCount, baseline + 1); // the one with the left border
}

TEST_F(WorkbookFile, WidthsInCharactersAndHeightsInPoints) {
    // Includes a fraction and a width below one character. They are compared exactly after
    // reading, so no rounding may remain between what was set and what comes back.
    const double widths[] = {5, 70, 7, 9, 7, 9, 12, 8.57, 0.5};
    for (int column = 1; column <= 9; ++column)
        X.Columns(column).ColumnWidth(widths[column - 1]);
    // The height is set through a few cells but belongs to the whole row. In the same way K1:L1
    // further down sets the width of columns 11 and 12.
    X.Range(u"A7:J7"_s).Select();
    X.Selection().RowHeight(50);
    X.Rows(3).RowHeight(20.25);
    X.Range(u"K1:L1"_s).ColumnWidth(20);

    const XlsxContent file = saveAndRead();
    for (int column = 1; column <= 9; ++column)
        EXPECT_EQ(file.columnWidth(column), widths[column - 1]) << column;
    EXPECT_EQ(file.columnWidth(11), 20.0);
    EXPECT_EQ(file.columnWidth(12), 20.0);
    // A column or row never given a size reads back as nothing, not as a default number. This also
    // shows that the settings beside it did not spread.
    EXPECT_EQ(file.columnWidth(13), std::nullopt);
    EXPECT_EQ(file.rowHeight(7), 50.0);
    EXPECT_EQ(file.rowHeight(3), 20.25);
    EXPECT_EQ(file.rowHeight(4), std::nullopt);
}

TEST_F(WorkbookFile, PageSetupAndPrintArea) {
    struct Case {
        const char* name;
        int orientation;
        bool fitToPages; // else a scale of 80
        const char* orientationText;
    };
    static const Case cases[] = {
        {"portrait, fitted", 1, true, "portrait"},
        {"landscape, scaled", 2, false, "landscape"},
    };
    for (const Case& c : cases) {
        // Each case works on an application of its own, so the page settings of the first cannot
        // reach the second. From the fixture only the environment is used.
        sheet::Application app;
        app.EnableEvents(false);
        app.Workbooks().Add();
        app.Sheets().Item(1).Name(u"Order"_s);
        sheet::SheetPageSetup& page = app.Worksheets(1).PageSetup();
        page.Orientation(c.orientation);
        page.PaperSize(9);
        // Margins are given in points and stored in inches: 15 points are 15/72, about 0.208. The
        // checks below allow a tiny difference for that division.
        page.LeftMargin(15);
        page.RightMargin(15);
        page.TopMargin(30);
        page.BottomMargin(30);
        page.PrintArea(u"A1:G"_s + QString::number(40));
        page.PrintTitleRows(u"$1:$2"_s);
        app.ActiveWindow().View(2);
        app.ActiveWindow().Zoom(100);
        app.ActiveSheet().ResetAllPageBreaks();
        if (c.fitToPages) {
            // Passing false turns the fixed scale off in favour of fitting to pages. The settings
            // go through the active sheet this time and must reach the same page setup as the
            // reference above.
            app.ActiveWorkbook().ActiveSheet().PageSetup().Zoom(false);
            app.ActiveWorkbook().ActiveSheet().PageSetup().FitToPagesWide(1);
            app.ActiveWorkbook().ActiveSheet().PageSetup().FitToPagesTall(10);
        } else {
            page.Zoom(80);
        }
        app.Visible(false);
        // Both cases save under this name. That works because each file is read before the next
        // pass writes its own.
        const QString path = env.path(u"page.xlsx"_s);
        app.ActiveWorkbook().SaveAs(path);
        app.ActiveWorkbook().Close();
        app.Quit();

        const XlsxContent file = readXlsx(path);
        EXPECT_EQ(file.sheetNames, QStringList{u"Order"_s}) << c.name;
        EXPECT_EQ(file.page.orientation, QString::fromLatin1(c.orientationText)) << c.name;
        EXPECT_EQ(file.page.paperSize, 9) << c.name;
        EXPECT_NEAR(file.page.leftMargin, 15.0 / 72, 1e-9) << c.name;
        EXPECT_NEAR(file.page.rightMargin, 15.0 / 72, 1e-9) << c.name;
        EXPECT_NEAR(file.page.topMargin, 30.0 / 72, 1e-9) << c.name;
        EXPECT_NEAR(file.page.bottomMargin, 30.0 / 72, 1e-9) << c.name;
        EXPECT_EQ(file.page.printArea, u"A1:G40"_s) << c.name;
        // The dollar signs of the given rows are not part of what the reader returns.
        EXPECT_EQ(file.page.titleRows, u"1:2"_s) << c.name;
        EXPECT_EQ(file.page.fitToPage, c.fitToPages) << c.name;
        // Only the values of the chosen way are checked, the page counts when fitting and the
        // scale otherwise.
        if (c.fitToPages) {
            EXPECT_EQ(file.page.fitToWidth, 1) << c.name;
            EXPECT_EQ(file.page.fitToHeight, 10) << c.name;
        } else {
            EXPECT_EQ(file.page.scale, 80) << c.name;
        }
        EXPECT_FALSE(file.page.horizontalCentered) << c.name;
        EXPECT_EQ(file.zoom, QString()) << c.name; // 100 percent is the default view
    }
}

TEST_F(WorkbookFile, NewWorkbookHasOneSheetWithItsDefaultName) {
    const XlsxContent file = saveAndRead();
    EXPECT_EQ(file.sheetNames, QStringList{u"Sheet1"_s});
    // A sheet whose print area was never set must not be given one.
    EXPECT_TRUE(file.page.printArea.isEmpty());
}
