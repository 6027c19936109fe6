#pragma once
// The spreadsheet application the workbook writers drive, under the automation's own member
// names. It keeps each workbook in memory and writes it as an Office Open XML workbook at
// SaveAs. A writer runs:
//
//     sheet::Application X;
//     X.EnableEvents(false);
//     sheet::Workbook& W = X.Workbooks().Add();
//     X.Sheets().Item(1).Name(u"Order"_s);
//     X.Range(u"A2:G3"_s).Font().Bold(true);
//     X.Range(u"A7:G7"_s).Select();
//     X.Selection().Interior().Color(12632256);
//     X.Columns(2).ColumnWidth(70);
//     X.Worksheets(1).PageSetup().Orientation(1);
//     W.Worksheets(1).Range(X.Cells(1, 1), X.Cells(rows, 7)).Value(block);
//     X.Visible(false);
//     X.ActiveWorkbook().SaveAs(fileName);
//     X.ActiveWorkbook().Close();
//     X.Quit();
//
// Members on the application act on the active workbook and its active sheet. Every failure
// raises ESheetError with its text.
#include "platform/sheet/SheetTypes.h"
#include "platform/sheet/Worksheet.h"

#include <QString>
#include <memory>
#include <vector>

namespace sheet {

class Application;

class SheetCollection {
public:
    explicit SheetCollection(Workbook* book) : m_book(book) {}
    Worksheet& Item(int index); // from 1
    int Count() const;

private:
    Workbook* m_book;
};

class Workbook {
public:
    explicit Workbook(Application* application);
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    Worksheet& Worksheets(int index); // from 1; a new workbook has one sheet, "Sheet1"
    SheetCollection Sheets();
    Worksheet& ActiveSheet();
    // Writes the workbook to fileName (a complete file replaces an existing one only at the
    // end; the folder must exist). Throws ESheetError with the reason.
    void SaveAs(const QString& fileName);
    // Closes without saving; the workbook and its ranges cannot be used afterwards.
    void Close();
    QString FullName() const { return m_fullName; } // the file it was last saved to

    bool isOpen() const { return m_open; }
    int sheetCount() const { return int(m_sheets.size()); }
    const Worksheet& sheetAt(int index) const { return *m_sheets.at(size_t(index)); } // from 0

private:
    void ensureOpen() const;
    Application* m_application;
    std::vector<std::unique_ptr<Worksheet>> m_sheets;
    int m_active = 0;
    bool m_open = true;
    QString m_fullName;
};

class WorkbookCollection {
public:
    explicit WorkbookCollection(Application* application) : m_application(application) {}
    Workbook& Add(); // a new workbook of one sheet, which becomes the active one
    int Count() const;

private:
    Application* m_application;
};

// The window of the active workbook.
class SheetWindow {
public:
    explicit SheetWindow(Worksheet* sheet) : m_sheet(sheet) {}
    void View(int view) { m_sheet->setView(view); } // 1 normal, 2 page-break preview (not written)
    void Zoom(int percent) { m_sheet->setZoom(percent); }

private:
    Worksheet* m_sheet;
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Nothing runs on events and nothing is ever shown, so these only take their value.
    void EnableEvents(bool on) { m_enableEvents = on; }
    void Visible(bool on) { m_visible = on; }

    WorkbookCollection& Workbooks();
    Workbook& ActiveWorkbook(); // throws ESheetError when no workbook is open
    Worksheet& ActiveSheet();
    SheetWindow ActiveWindow();
    Worksheet& Worksheets(int index) { return ActiveWorkbook().Worksheets(index); }
    SheetCollection Sheets() { return ActiveWorkbook().Sheets(); }

    sheet::Range Range(const QString& address) { return ActiveSheet().Range(address); }
    sheet::Range Range(const sheet::Range& first, const sheet::Range& last) {
        return ActiveSheet().Range(first, last);
    }
    sheet::Range Cells(int row, int column) { return ActiveSheet().Cells(row, column); }
    sheet::Range Rows(int row) { return ActiveSheet().Rows(row); }
    sheet::Range Columns(int column) { return ActiveSheet().Columns(column); }
    sheet::Range Selection() { return ActiveSheet().Selection(); }

    // Closes every workbook without saving; the application cannot be used afterwards.
    void Quit();

    bool hasQuit() const { return m_quit; }
    void ensureRunning() const;
    Workbook& addWorkbook();
    int openWorkbookCount() const;

private:
    std::vector<std::unique_ptr<Workbook>> m_books; // kept until the end, so stale ranges fail cleanly
    WorkbookCollection m_workbooks;
    bool m_enableEvents = true;
    bool m_visible = false;
    bool m_quit = false;
};

} // namespace sheet
