/*
 * Models a spreadsheet application in memory: the application owns its workbooks, each workbook
 * owns its sheets, and SaveAs hands a workbook to the xlsx writer. Access to sheets passes through
 * ensureOpen, which asks the application first. Closing only marks a workbook, so references to it
 * stay valid until the application object goes.
 */
#include "platform/sheet/Application.h"

#include "platform/sheet/XlsxFile.h"

#include <algorithm>

namespace sheet {

Worksheet& SheetCollection::Item(int index) {
    return m_book->Worksheets(index);
}

int SheetCollection::Count() const {
    return m_book->sheetCount();
}

Workbook::Workbook(Application* application) : m_application(application) {
    m_sheets.push_back(std::make_unique<Worksheet>(this, QStringLiteral("Sheet1")));
}

void Workbook::ensureOpen() const {
    // Quit also closes the workbooks, so this check comes first to report the quit rather than a
    // closed workbook.
    m_application->ensureRunning();
    if (!m_open)
        throw ESheetError(QStringLiteral("The workbook is closed"));
}

Worksheet& Workbook::Worksheets(int index) {
    ensureOpen();
    // Indexes count from 1: with one sheet, 1 gives element 0, while 0 and 2 throw.
    if (index < 1 || index > sheetCount())
        throw ESheetError(QStringLiteral("The workbook has no sheet %1").arg(index));
    return *m_sheets[size_t(index - 1)];
}

SheetCollection Workbook::Sheets() {
    ensureOpen();
    return SheetCollection(this);
}

Worksheet& Workbook::ActiveSheet() {
    ensureOpen();
    return *m_sheets[size_t(m_active)];
}

void Workbook::SaveAs(const QString& fileName) {
    ensureOpen();
    // Should the writer throw, m_fullName keeps its earlier value.
    writeXlsx(*this, fileName);
    m_fullName = fileName;
}

void Workbook::Close() {
    ensureOpen();
    m_open = false;
}

Workbook& WorkbookCollection::Add() {
    return m_application->addWorkbook();
}

int WorkbookCollection::Count() const {
    return m_application->openWorkbookCount();
}

Application::Application() : m_workbooks(this) {}

Application::~Application() = default;

void Application::ensureRunning() const {
    if (m_quit)
        throw ESheetError(QStringLiteral("The spreadsheet application has quit"));
}

WorkbookCollection& Application::Workbooks() {
    ensureRunning();
    return m_workbooks;
}

Workbook& Application::addWorkbook() {
    ensureRunning();
    // Held by pointer, so references handed out survive growth of the vector.
    m_books.push_back(std::make_unique<Workbook>(this));
    return *m_books.back();
}

int Application::openWorkbookCount() const {
    return int(
        std::count_if(m_books.begin(), m_books.end(), [](const auto& book) { return book->isOpen(); }));
}

Workbook& Application::ActiveWorkbook() {
    ensureRunning();
    // The most recently added workbook that is still open is the active one.
    for (auto book = m_books.rbegin(); book != m_books.rend(); ++book)
        if ((*book)->isOpen())
            return **book;
    throw ESheetError(QStringLiteral("No workbook is open"));
}

Worksheet& Application::ActiveSheet() {
    return ActiveWorkbook().ActiveSheet();
}

SheetWindow Application::ActiveWindow() {
    return SheetWindow(&ActiveSheet());
}

void Application::Quit() {
    ensureRunning();
    // Close throws on a closed workbook, hence the isOpen test.
    for (auto& book : m_books)
        if (book->isOpen())
            book->Close();
    // Set last: Close calls ensureRunning through ensureOpen and would throw if m_quit were
    // already true.
    m_quit = true;
}

} // namespace sheet
