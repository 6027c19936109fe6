/*
 * Pins the conversion rules of the sheet code by calling them directly, with no workbook built and
 * no file written. The table-driven tests run through small case lists and print the case's name
 * or input on failure, so one wrong row can be told from the rest. Tests share no state and need
 * no order among themselves. Reading and writing of addresses also meet in the merge test, which
 * parses its input with one and compares the output of the other, so a change to either can show
 * up there.
 */
#include "platform/sheet/CellFormat.h"
#include "platform/sheet/SheetTypes.h"
#include "platform/sheet/XlsxFile.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using sheet::CellRect;
using sheet::ESheetError;

TEST(SheetAddress, ReadsCellsAndRanges) {
    struct Case {
        const char* address;
        // Top row, left column, bottom row, right column, all counted from 1: b7:c7 is {7, 2, 7,
        // 3}.
        CellRect rect;
    };
    static const Case cases[] = {
        {"A1", {1, 1, 1, 1}},    {"G3", {3, 7, 3, 7}},       {"A1:G3", {1, 1, 3, 7}},
        {"G3:A1", {1, 1, 3, 7}}, // either corner first
        {"b7:c7", {7, 2, 7, 3}}, {"Z1:AA2", {1, 26, 2, 27}}, {"XFD1048576", {1048576, 16384, 1048576, 16384}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheet::parseAddress(QString::fromLatin1(c.address)), c.rect) << c.address;
    }
    // XFE1 is column 16385 and A1048577 is row 1048577, each one past the last that is accepted
    // above.
    for (const char* bad : {"", "A", "7", "A0", "1A", "A1:", "A1:B2:C3", "XFE1", "A1048577", "A-1", "Ä1"}) {
        EXPECT_THROW(sheet::parseAddress(QString::fromUtf8(bad)), ESheetError) << bad;
    }
}

TEST(SheetAddress, WritesColumnLettersAndAddresses) {
    struct Case {
        int column;
        const char* letters;
    };
    // Letters have no zero digit, so the steps lie at 26 to 27 (Z to AA) and 702 to 703 (ZZ to
    // AAA).
    static const Case cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"},   {52, "AZ"},
                                 {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const Case& c : cases)
        EXPECT_EQ(sheet::columnLetters(c.column), QString::fromLatin1(c.letters)) << c.column;
    EXPECT_EQ(sheet::rectAddress({8, 3, 12, 7}), QStringLiteral("C8:G12"));
    EXPECT_EQ(sheet::rectAddress({5, 4, 5, 4}), QStringLiteral("D5"));
    EXPECT_THROW(sheet::columnLetters(0), ESheetError);
    EXPECT_THROW(sheet::columnLetters(16385), ESheetError);
}

TEST(SheetNumberFormat, RegionalFormatsBecomeTheFilesNotation) {
    struct Case {
        const char* name;
        const char* given;
        const char* local; // as NumberFormatLocal writes it
        const char* plain; // as NumberFormat writes it
    };
    // The local reading takes a bare comma as the decimal sign, so 0,00 becomes 0.00 and #,##0.00
    // turns into #.##0.00. The plain reading changes a format here only where a space groups the
    // digits, and leaves 0,00 alone.
    static const Case cases[] = {
        {"money", "# ##0,00", "#,##0.00", "#,##0.00"},
        {"quantity", "# ##0,000", "#,##0.000", "#,##0.000"},
        {"one decimal", "# ##0,0", "#,##0.0", "#,##0.0"},
        {"no-break space", "#\u00A0##0,00", "#,##0.00", "#,##0.00"},
        {"grouping only", "# ##0", "#,##0", "#,##0"},
        {"decimal comma alone", "0,00", "0.00", "0,00"},
        {"file notation read as regional", "#,##0.00", "#.##0.00", "#,##0.00"},
        {"text", "@", "@", "@"},
        {"quoted text untouched", "# ##0,00\" грн, коп\"", "#,##0.00\" грн, коп\"", "#,##0.00\" грн, коп\""},
        {"escaped comma", "0\\,0", "0\\,0", "0\\,0"},
        {"space before unit is text", "0,0 %", "0.0 %", "0,0 %"},
        {"colour section", "[Red]# ##0,00;-# ##0,00", "[Red]#,##0.00;-#,##0.00", "[Red]#,##0.00;-#,##0.00"},
        {"date", "dd.mm.yyyy", "dd.mm.yyyy", "dd.mm.yyyy"},
    };
    for (const Case& c : cases) {
        const QString given = QString::fromUtf8(c.given);
        EXPECT_EQ(sheet::fileNumberFormatFromLocal(given), QString::fromUtf8(c.local)) << c.name;
        EXPECT_EQ(sheet::fileNumberFormat(given), QString::fromUtf8(c.plain)) << c.name;
    }
}

TEST(SheetMerges, OverlapsAreUnitedAndOneCellMergesDropped) {
    struct Case {
        const char* name;
        QStringList given;
        QStringList united;
    };
    // In the third-range case A1:B1 and B1:B3 unite to A1:B3, and only that union overlaps A3:A4,
    // so comparing each given pair once would not be enough.
    const Case cases[] = {
        {"one range", {u"A1:G1"_s}, {u"A1:G1"_s}},
        {"one cell dropped", {u"C5"_s, u"D5:D5"_s}, {}},
        {"one cell inside a range", {u"A1:C1"_s, u"B1"_s}, {u"A1:C1"_s}},
        {"the same range twice", {u"A2:G3"_s, u"A2:G3"_s}, {u"A2:G3"_s}},
        {"overlap", {u"A1:B2"_s, u"B2:C3"_s}, {u"A1:C3"_s}},
        {"union reaches a third", {u"A1:B1"_s, u"B1:B3"_s, u"A3:A4"_s}, {u"A1:B4"_s}},
        {"rows merged across, then columns down",
         {u"B8:C8"_s, u"B9:C9"_s, u"B10:C10"_s, u"A8:A10"_s, u"B8:B10"_s, u"C8:C10"_s, u"D8:D10"_s},
         {u"A8:A10"_s, u"B8:C10"_s, u"D8:D10"_s}},
        {"touching edges stay apart",
         {u"C1:D1"_s, u"A1:B1"_s, u"A2:D2"_s},
         {u"A1:B1"_s, u"C1:D1"_s, u"A2:D2"_s}},
    };
    for (const Case& c : cases) {
        std::vector<CellRect> merges;
        for (const QString& address : c.given)
            merges.push_back(sheet::parseAddress(address));
        QStringList united;
        for (const CellRect& rect : sheet::unitedMerges(merges))
            united.append(sheet::rectAddress(rect));
        // The lists are compared in order, so the result must come sorted by top row, then left
        // column, whatever order the merges were given in.
        EXPECT_EQ(united, c.united) << c.name;
    }
}

TEST(SheetText, LongTextIsCutToTheCellLimitWithoutSplittingACharacter) {
    const QString exact(sheet::maxCellText, QLatin1Char('x'));
    EXPECT_EQ(sheet::cellText(exact), exact);
    EXPECT_EQ(sheet::cellText(exact + QLatin1Char('y')), exact);
    // A character outside the basic plane straddling the limit goes as a whole.
    const QString straddling = QString(sheet::maxCellText - 1, QLatin1Char('x')) + QString::fromUtf8("😀");
    // The emoji takes two UTF-16 units, which makes the text one unit too long. A plain cut at the
    // limit would keep half of the pair.
    EXPECT_EQ(sheet::cellText(straddling), QString(sheet::maxCellText - 1, QLatin1Char('x')));
}

TEST(SheetColor, AutomationColoursBecomeRedGreenBlue) {
    EXPECT_EQ(sheet::fileColor(12632256), 0xC0C0C0u);
    EXPECT_EQ(sheet::fileColor(0x0000FF), 0xFF0000u); // red lives in the low byte
    EXPECT_EQ(sheet::fileColor(0xFF0000), 0x0000FFu);
    // The low byte 56 becomes the high one: red 56, green 34, blue 12.
    EXPECT_EQ(sheet::fileColor(0x123456), 0x563412u);
    EXPECT_THROW(sheet::fileColor(-1), ESheetError);
    EXPECT_THROW(sheet::fileColor(0x1000000), ESheetError);
}

TEST(SheetValues, TableRefusesCellsOutsideIt) {
    sheet::VariantArray block(3, 7);
    // Rows and columns count from 1, so (3, 7) is the last cell of a table of 3 by 7 and index 0
    // is refused.
    block(3, 7) = 1;
    EXPECT_EQ(block.at(3, 7).toInt(), 1);
    EXPECT_THROW(block(4, 1), ESheetError);
    EXPECT_THROW(block(1, 8), ESheetError);
    EXPECT_THROW(block(0, 1), ESheetError);
    EXPECT_THROW(sheet::VariantArray(-1, 2), ESheetError);
}
