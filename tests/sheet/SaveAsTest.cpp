// Saving: a complete file replaces the target only at the end, failures raise with their text
// and leave nothing behind; misuse of the automation raises instead of writing a wrong file.
#include "platform/sheet/Application.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives the spreadsheet automation and judges it mainly by what is on disk afterwards: the
// workbook read back, the raw bytes of a file, the listing of a folder. Every test starts from a
// new application with one workbook whose A1 holds "new", so that text in a saved file proves that
// this workbook was written. Failures must come as ESheetError, and what stood on disk before must
// still be there, with nothing added.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // A fatal assertion leaves only this helper: the failure is recorded, but the calling test
    // runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    file.write(content);
}

// A file that cannot be opened reads as empty, just like an empty one. The tests therefore compare
// with content that is not empty, so a lost file fails them.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so a leftover partial file with a dot name shows up. A
// folder that does not exist gives an empty list as well.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class SaveAs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(folder()));
        X.Workbooks().Add();
        X.Range(u"A1"_s).Value(u"new"_s);
    }
    QString folder() const { return env.path(u"out"_s); }
    // The space and the Cyrillic letters take a name outside ASCII through every save to this
    // path.
    QString target() const { return env.path(u"out/КП_15 Клієнт.xlsx"_s); }

    // Declared before X, so it is built first and destroyed last: the environment outlives the
    // application that saves into its folder.
    TestEnvironment env;
    sheet::Application X;
};

} // namespace

TEST_F(SaveAs, ReplacesAnExistingFileWithTheCompleteNewOne) {
    writeFile(target(), "old");
    X.ActiveWorkbook().SaveAs(target());
    EXPECT_EQ(readXlsx(target()).value(u"A1"_s), QVariant(u"new"_s));
    EXPECT_EQ(entriesOf(folder()), QStringList{QFileInfo(target()).fileName()}); // no partial file left
    EXPECT_EQ(X.ActiveWorkbook().FullName(), target());
    // The file is an ordinary one of the user, not a private temporary one.
    EXPECT_TRUE(QFileInfo(target()).permissions().testFlag(QFileDevice::ReadOwner));
    EXPECT_TRUE(QFileInfo(target()).permissions().testFlag(QFileDevice::WriteOwner));
    // Either read bit is enough: 0640 and 0644 pass, while 0600, usual for private temporary
    // files, leaves an empty set and fails.
    EXPECT_NE(QFileInfo(target()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
}

TEST_F(SaveAs, KeepsTheExistingFileWhenWritingFailsHalfway) {
    writeFile(target(), "old");
    {
        // The file system takes no file beyond 1 KiB, far less than a workbook.
        const FileSizeLimit limit(1024);
        // Caught by hand rather than with EXPECT_THROW, because the message is checked too.
        // ADD_FAILURE does not throw, so a save that wrongly succeeds is recorded and the test
        // goes on.
        try {
            X.ActiveWorkbook().SaveAs(target());
            ADD_FAILURE() << "saved beyond the size limit";
        } catch (const sheet::ESheetError& error) {
            EXPECT_FALSE(error.message().isEmpty());
        }
    }
    EXPECT_EQ(readFile(target()), QByteArray("old"));
    EXPECT_EQ(entriesOf(folder()), QStringList{QFileInfo(target()).fileName()});
    // The same workbook saves once the disk takes it.
    X.ActiveWorkbook().SaveAs(target());
    // The save above runs after the inner block has ended and the limit with it. It shows that a
    // failed save leaves the workbook open and its content whole.
    EXPECT_EQ(readXlsx(target()).value(u"A1"_s), QVariant(u"new"_s));
}

TEST_F(SaveAs, FolderThatCannotBeWrittenRaisesAndLeavesNoFile) {
    writeFile(env.path(u"plain file"_s), "x");
    // A folder bearing the name of a workbook: the target's parent can be written, so only the
    // last step, putting the file in place, has to fail.
    ASSERT_TRUE(QDir().mkpath(env.path(u"out/taken.xlsx"_s)));
    struct Case {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"missing folder", env.path(u"missing/sub/book.xlsx"_s)},
        {"folder is a file", env.path(u"plain file/book.xlsx"_s)},
        {"target is a folder", env.path(u"out/taken.xlsx"_s)},
    };
    for (const Case& c : cases) {
        try {
            X.ActiveWorkbook().SaveAs(c.path);
            ADD_FAILURE() << c.name << ": saved";
        } catch (const sheet::ESheetError& error) {
            EXPECT_FALSE(error.message().isEmpty()) << c.name;
        }
    }
    // The missing parents must not be created on the way to the error.
    EXPECT_FALSE(QFileInfo::exists(env.path(u"missing"_s)));
    EXPECT_EQ(readFile(env.path(u"plain file"_s)), QByteArray("x"));
    EXPECT_EQ(entriesOf(folder()), QStringList{u"taken.xlsx"_s});
    // The folder in the target's place must not receive the file inside it either.
    EXPECT_TRUE(entriesOf(env.path(u"out/taken.xlsx"_s)).isEmpty());
}

TEST_F(SaveAs, ClosedWorkbookAndQuitApplicationRefuseFurtherUse) {
    sheet::Workbook& book = X.ActiveWorkbook();
    // Taken before Close, so the calls below go through a range whose workbook is gone. The
    // reference book is used after Close too, so the object behind it must stay alive to raise.
    sheet::Range kept = X.Range(u"A1:B2"_s);
    book.Close();
    EXPECT_THROW(kept.Font().Bold(true), sheet::ESheetError);
    EXPECT_THROW(kept.Value(1), sheet::ESheetError);
    EXPECT_THROW(book.SaveAs(target()), sheet::ESheetError);
    EXPECT_THROW(X.ActiveWorkbook(), sheet::ESheetError);
    EXPECT_THROW(X.Range(u"A1"_s), sheet::ESheetError);
    EXPECT_FALSE(QFileInfo::exists(target()));

    X.Workbooks().Add(); // a new one may follow
    // The closed workbook no longer counts: the new one is alone.
    EXPECT_EQ(X.Workbooks().Count(), 1);
    X.Quit();
    // Quit goes further than Close: after Close the collection still answered and took a new
    // workbook, now even asking for it raises.
    EXPECT_THROW(X.Workbooks(), sheet::ESheetError);
    EXPECT_THROW(X.Range(u"A1"_s), sheet::ESheetError);
}

TEST_F(SaveAs, UnknownCodesAndValuesRaise) {
    struct Case {
        const char* name;
        // Building the table runs nothing; each call is made inside the EXPECT_THROW below. All
        // work on the one X of the fixture, so a refused call that changed something would show in
        // the file saved at the end.
        std::function<void()> call;
    };
    // Several values lie one step past a limit: row 1048577 after the last one, 1048576, column
    // 16385 after 16384, a sheet name of 32 characters where 31 fit. Moving such a limit by one
    // would make its case fail.
    const Case cases[] = {
        {"address", [&] { X.Range(u"A0"_s); }},
        {"cell", [&] { X.Cells(0, 1); }},
        {"row", [&] { X.Rows(1048577); }},
        {"column", [&] { X.Columns(16385); }},
        {"sheet", [&] { X.Worksheets(2); }},
        {"sheet name", [&] { X.Sheets().Item(1).Name(u"a/b"_s); }},
        {"long sheet name", [&] { X.Sheets().Item(1).Name(QString(32, QLatin1Char('x'))); }},
        {"horizontal alignment", [&] { X.Range(u"A1"_s).HorizontalAlignment(-4108); }},
        {"vertical alignment", [&] { X.Range(u"A1"_s).VerticalAlignment(4); }},
        {"border edge", [&] { X.Range(u"A1"_s).Borders(5); }},
        {"line style", [&] { X.Range(u"A1"_s).Borders().LineStyle(3); }},
        {"weight", [&] { X.Range(u"A1"_s).Borders(1).Weight(4); }},
        {"colour", [&] { X.Range(u"A1"_s).Interior().Color(-1); }},
        {"font size", [&] { X.Range(u"A1"_s).Font().Size(0); }},
        {"row height", [&] { X.Rows(1).RowHeight(410); }},
        {"column width", [&] { X.Columns(1).ColumnWidth(256); }},
        {"not a number", [&] { X.Range(u"A1"_s).Value(std::nan("")); }},
        {"infinity", [&] { X.Range(u"A1"_s).Value(HUGE_VAL); }},
        {"date before 1900", [&] { X.Range(u"A1"_s).Value(QDate(1899, 12, 31)); }},
        {"value of a whole row", [&] { X.Rows(1).Value(1); }},
        {"orientation", [&] { X.Worksheets(1).PageSetup().Orientation(3); }},
        {"paper size", [&] { X.Worksheets(1).PageSetup().PaperSize(0); }},
        {"margin", [&] { X.Worksheets(1).PageSetup().LeftMargin(-1); }},
        {"page zoom true", [&] { X.Worksheets(1).PageSetup().Zoom(true); }},
        {"page zoom", [&] { X.Worksheets(1).PageSetup().Zoom(401); }},
        {"print area", [&] { X.Worksheets(1).PageSetup().PrintArea(u"A1:G"_s); }},
        {"title rows of cells", [&] { X.Worksheets(1).PageSetup().PrintTitleRows(u"A1:B2"_s); }},
        {"title rows upside down", [&] { X.Worksheets(1).PageSetup().PrintTitleRows(u"$3:$2"_s); }},
        {"window view", [&] { X.ActiveWindow().View(3); }},
    };
    for (const Case& c : cases)
        EXPECT_THROW(c.call(), sheet::ESheetError) << c.name;
    // Nothing of the refused calls reached the sheet.
    X.ActiveWorkbook().SaveAs(target());
    const XlsxContent file = readXlsx(target());
    EXPECT_EQ(file.sheetNames, QStringList{u"Sheet1"_s});
    EXPECT_EQ(file.value(u"A1"_s), QVariant(u"new"_s));
    // Looks beyond the value: a refused date that had already given the cell a date format would
    // leave A1 reading "new" but no longer General.
    EXPECT_EQ(file.format(u"A1"_s).numberFormat, u"General"_s);
}
