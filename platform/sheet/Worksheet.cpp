/*
 * Carries out the automation's calls on a worksheet: ranges check their arguments and then change
 * the sheet's content through the Worksheet methods at the end. Format setters wrap their change
 * in a small function, and applyFormat runs it on the row, column or cell formats the rectangle
 * reaches, stamped with a fresh moment. A cell without a format of its own starts from its row's
 * and column's formats; once it has one, later row and column changes are written into it as well.
 * The Worksheet methods that change cells, sizes, merges or the selection throw once the workbook
 * is closed.
 */
#include "platform/sheet/Worksheet.h"

#include "platform/sheet/Application.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace sheet {

namespace {

// One format change may reach this many cells; a larger rectangle is a writer's mistake.
constexpr qint64 maxCellsPerChange = 1 << 20;

// Decides what counts as no value: an invalid QVariant, an empty text, an invalid date or another
// null value. checkValue lets these pass and setValue clears the cell for them.
bool isEmptyValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::QDate:
        return !value.toDate().isValid();
    case QMetaType::QDateTime:
        return !value.toDateTime().isValid();
    default:
        return value.isNull();
    }
}

// The kinds of value a cell can hold; anything else is refused at once, so the error comes
// from the step that made it.
void checkValue(const QVariant& value) {
    // Must come first, so that an invalid date counts as empty and does not fail the 1900 test
    // below.
    if (isEmptyValue(value))
        return;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        // Refuses NaN and both infinities.
        if (!std::isfinite(value.toDouble()))
            throw ESheetError(QStringLiteral("A cell cannot hold the value %1").arg(value.toDouble()));
        return;
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDate date = value.typeId() == QMetaType::QDate ? value.toDate() : value.toDateTime().date();
        // 1 January 1900 itself is accepted. For a QDateTime the date part alone is compared.
        if (date < QDate(1900, 1, 1))
            throw ESheetError(
                QStringLiteral("A cell cannot hold a date before 1900: %1").arg(date.toString(Qt::ISODate)));
        return;
    }
    default:
        throw ESheetError(QStringLiteral("A cell cannot hold a value of type %1")
                              .arg(QString::fromLatin1(value.typeName())));
    }
}

// applyFormat relies on this: the whole sheet would otherwise count as whole rows and create a
// format for all 1048576 of them.
void checkWholeSheet(const CellRect& rect) {
    if (rect.coversAllRows() && rect.coversAllColumns())
        throw ESheetError(QStringLiteral("The whole sheet cannot be changed at once"));
}

} // namespace

void checkSheetName(const QString& name) {
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    // The length is counted in UTF-16 units. An apostrophe is refused at either end but allowed
    // inside the name.
    bool valid = !name.isEmpty() && name.size() <= 31 && !name.startsWith(QLatin1Char('\'')) &&
                 !name.endsWith(QLatin1Char('\''));
    for (const QChar c : name)
        valid = valid && !forbidden.contains(c);
    if (!valid)
        throw ESheetError(QStringLiteral("\"%1\" cannot be the name of a worksheet").arg(name));
}

// --- page set-up

void SheetPageSetup::Orientation(int code) {
    if (code != 1 && code != 2)
        throw ESheetError(QStringLiteral("%1 is not a page orientation").arg(code));
    orientation = code;
}

void SheetPageSetup::PaperSize(int code) {
    if (code < 1 || code > 255)
        throw ESheetError(QStringLiteral("%1 is not a paper size").arg(code));
    paperSize = code;
}

namespace {
// Zero is a valid margin. A refused value throws before the assignment in the setters below, so
// the previous margin stays.
double checkedMargin(double points) {
    if (!std::isfinite(points) || points < 0)
        throw ESheetError(QStringLiteral("%1 is not a page margin").arg(points));
    return points;
}
int checkedPages(int pages) {
    if (pages < 0 || pages > 32767)
        throw ESheetError(QStringLiteral("%1 is not a number of pages").arg(pages));
    return pages;
}
} // namespace

void SheetPageSetup::LeftMargin(double points) {
    leftMargin = checkedMargin(points);
}
void SheetPageSetup::RightMargin(double points) {
    rightMargin = checkedMargin(points);
}
void SheetPageSetup::TopMargin(double points) {
    topMargin = checkedMargin(points);
}
void SheetPageSetup::BottomMargin(double points) {
    bottomMargin = checkedMargin(points);
}

void SheetPageSetup::PrintArea(const QString& address) {
    // A blank address removes the print area; a bad one throws and leaves the old area in place.
    if (address.trimmed().isEmpty())
        printArea.reset();
    else
        printArea = parseAddress(address);
}

void SheetPageSetup::Zoom(bool zoom) {
    // Zoom(false) clears the scale. Zoom(true) carries no percentage to store, so it is refused; a
    // scale goes through the int overload.
    if (zoom)
        throw ESheetError(QStringLiteral("The page zoom is switched on by giving a scale"));
    zoomPercent.reset();
}

void SheetPageSetup::Zoom(int percent) {
    if (percent < 10 || percent > 400)
        throw ESheetError(QStringLiteral("%1 is not a page scale").arg(percent));
    zoomPercent = percent;
}

void SheetPageSetup::FitToPagesWide(int pages) {
    pagesWide = checkedPages(pages);
}
void SheetPageSetup::FitToPagesTall(int pages) {
    pagesTall = checkedPages(pages);
}

void SheetPageSetup::PrintTitleRows(const QString& rows) {
    QString text = rows.trimmed();
    if (text.isEmpty()) {
        titleRows.reset();
        return;
    }
    // "$1:$3" and "1:3" both give the rows 1 and 3.
    text.remove(QLatin1Char('$'));
    const QStringList parts = text.split(QLatin1Char(':'));
    bool firstOk = false, lastOk = false;
    const int first = parts.value(0).toInt(&firstOk);
    const int last = parts.size() == 2 ? parts.value(1).toInt(&lastOk) : 0;
    // Unlike parseAddress, this does not swap the ends: "3:1" is refused. A single row has to be
    // written "2:2", since lastOk stays false without a second part.
    if (parts.size() != 2 || !firstOk || !lastOk || first < 1 || last < first || last > maxRows)
        throw ESheetError(QStringLiteral("\"%1\" is not a range of whole rows").arg(rows));
    titleRows = std::make_pair(first, last);
}

// --- ranges

Range::Range(Worksheet* sheet, const CellRect& rect) : m_sheet(sheet), m_rect(rect) {}

RangeFont Range::Font() const {
    return RangeFont(*this);
}
RangeInterior Range::Interior() const {
    return RangeInterior(*this);
}
RangeBorders Range::Borders() const {
    // Edge 0 stands for all four sides of the cells in the range, inner lines included.
    return RangeBorders(*this, 0);
}
RangeBorders Range::Borders(int edge) const {
    // 0 is refused here, so the all-sides form comes only from Borders() without an argument.
    if (edge < 1 || edge > 4)
        throw ESheetError(QStringLiteral("%1 is not a border edge").arg(edge));
    return RangeBorders(*this, edge);
}

void Range::Merge() {
    m_sheet->addMerge(m_rect);
}

void Range::MergeCells(bool merged) {
    if (merged)
        m_sheet->addMerge(m_rect);
    else
        m_sheet->removeMerges(m_rect);
}

// The pattern of the format setters: check the argument first, so a bad one changes nothing, then
// let applyFormat run the change with the moment t that it supplies.
void Range::HorizontalAlignment(int code) {
    checkHorizontalAlignment(code);
    m_sheet->applyFormat(m_rect, [code](CellFormat& f, quint64 t) { f.horizontalAlignment.set(code, t); });
}

void Range::VerticalAlignment(int code) {
    checkVerticalAlignment(code);
    m_sheet->applyFormat(m_rect, [code](CellFormat& f, quint64 t) { f.verticalAlignment.set(code, t); });
}

void Range::WrapText(bool on) {
    m_sheet->applyFormat(m_rect, [on](CellFormat& f, quint64 t) { f.wrapText.set(on, t); });
}

void Range::NumberFormat(const QString& format) {
    // Translated once for the whole range. The lambda may hold a reference to this local because
    // applyFormat finishes all its calls before it returns.
    const QString file = fileNumberFormat(format);
    m_sheet->applyFormat(m_rect, [&file](CellFormat& f, quint64 t) { f.numberFormat.set(file, t); });
}

void Range::NumberFormatLocal(const QString& format) {
    // Here the text is taken as regional notation in any case, so "0,00" becomes "0.00", while
    // NumberFormat would keep it.
    const QString file = fileNumberFormatFromLocal(format);
    m_sheet->applyFormat(m_rect, [&file](CellFormat& f, quint64 t) { f.numberFormat.set(file, t); });
}

void Range::RowHeight(double points) {
    if (!std::isfinite(points) || points < 0 || points > 409)
        throw ESheetError(QStringLiteral("%1 is not a row height").arg(points));
    // A range of whole columns would store a height for each of the sheet's rows.
    if (m_rect.coversAllRows())
        throw ESheetError(QStringLiteral("The height of every row cannot be set at once"));
    for (int row = m_rect.top; row <= m_rect.bottom; ++row)
        m_sheet->setRowHeight(row, points);
}

void Range::ColumnWidth(double characters) {
    if (!std::isfinite(characters) || characters < 0 || characters > 255)
        throw ESheetError(QStringLiteral("%1 is not a column width").arg(characters));
    // Only the left and right ends matter, so a width set through B5 applies to the whole of
    // column B.
    for (int column = m_rect.left; column <= m_rect.right; ++column)
        m_sheet->setColumnWidth(column, characters);
}

void Range::Value(const QVariant& value) {
    checkValue(value);
    if (m_rect.coversAllRows() || m_rect.coversAllColumns())
        throw ESheetError(QStringLiteral("A value cannot be put into a whole row or column"));
    // Widened before multiplying, as the product can exceed an int. 1024 x 1024 cells are just
    // allowed, 1024 x 1025 are not.
    if (qint64(m_rect.rowCount()) * m_rect.columnCount() > maxCellsPerChange)
        throw ESheetError(QStringLiteral("Too many cells for one value: %1").arg(address()));
    for (int row = m_rect.top; row <= m_rect.bottom; ++row)
        for (int column = m_rect.left; column <= m_rect.right; ++column)
            m_sheet->setValue(row, column, value);
}

void Range::Value(const VariantArray& values) {
    // The table may be larger than the range; its surplus rows and columns are ignored. A smaller
    // one is refused before any cell is written.
    if (values.rows() < m_rect.rowCount() || values.columns() < m_rect.columnCount())
        throw ESheetError(QStringLiteral("A table of %1 x %2 values does not fill the range %3")
                              .arg(values.rows())
                              .arg(values.columns())
                              .arg(address()));
    // A separate pass before writing, so a bad value in the last cell does not leave the range
    // half filled.
    for (int row = 1; row <= m_rect.rowCount(); ++row)
        for (int column = 1; column <= m_rect.columnCount(); ++column)
            checkValue(values.at(row, column));
    // Table and range both count from 1, hence the - 1: for A7:G9, entry (3, 7) goes to row 7 + 3
    // - 1 = 9, column 7, which is G9.
    for (int row = 1; row <= m_rect.rowCount(); ++row)
        for (int column = 1; column <= m_rect.columnCount(); ++column)
            m_sheet->setValue(m_rect.top + row - 1, m_rect.left + column - 1, values.at(row, column));
}

void Range::Select() {
    m_sheet->select(m_rect);
}

RangeFont::RangeFont(const sheet::Range& range) : m_range(range) {}

void RangeFont::Name(const QString& name) {
    // The limit of 31 counts the name as given, with any spaces around it, and the name is stored
    // untrimmed.
    if (name.trimmed().isEmpty() || name.size() > 31)
        throw ESheetError(QStringLiteral("\"%1\" is not a font name").arg(name));
    m_range.sheet().applyFormat(m_range.rect(),
                                [&name](CellFormat& f, quint64 t) { f.fontName.set(name, t); });
}

void RangeFont::Size(double points) {
    if (!std::isfinite(points) || points < 1 || points > 409)
        throw ESheetError(QStringLiteral("%1 is not a font size").arg(points));
    m_range.sheet().applyFormat(m_range.rect(),
                                [points](CellFormat& f, quint64 t) { f.fontSize.set(points, t); });
}

void RangeFont::Bold(bool on) {
    m_range.sheet().applyFormat(m_range.rect(), [on](CellFormat& f, quint64 t) { f.bold.set(on, t); });
}

void RangeFont::Italic(bool on) {
    m_range.sheet().applyFormat(m_range.rect(), [on](CellFormat& f, quint64 t) { f.italic.set(on, t); });
}

void RangeFont::Underline(bool on) {
    m_range.sheet().applyFormat(m_range.rect(), [on](CellFormat& f, quint64 t) { f.underline.set(on, t); });
}

void RangeFont::Color(int color) {
    fileColor(color); // checks the value
    m_range.sheet().applyFormat(m_range.rect(),
                                [color](CellFormat& f, quint64 t) { f.fontColor.set(color, t); });
}

RangeInterior::RangeInterior(const sheet::Range& range) : m_range(range) {}

void RangeInterior::Color(int color) {
    // Called for its range check; the automation's value is what gets stored, not the converted
    // one.
    fileColor(color);
    m_range.sheet().applyFormat(m_range.rect(),
                                [color](CellFormat& f, quint64 t) { f.fillColor.set(color, t); });
}

RangeBorders::RangeBorders(const sheet::Range& range, int edge) : m_range(range), m_edge(edge) {}

void RangeBorders::LineStyle(int code) {
    checkLineStyle(code);
    apply([code](BorderLine& line) {
        line.lineStyle = code;
        // A style without a weight gets 2, thin; a weight given earlier is kept. LineStyle(2) on a
        // fresh side gives style 2, weight 2, and Weight(1) after it leaves style 2, weight 1.
        if (line.weight == 0)
            line.weight = 2;
    });
}

void RangeBorders::Weight(int code) {
    checkWeight(code);
    apply([code](BorderLine& line) {
        line.weight = code;
        // The counterpart of LineStyle: a weight alone makes a continuous line, so the two calls
        // can come in either order.
        if (line.lineStyle == 0)
            line.lineStyle = 1;
    });
}

// Changes one part of a side and keeps the other. Style and weight share a single Setting, so the
// changed line is stored whole under the new moment, and a later fold takes both from the same
// source.
void RangeBorders::apply(const std::function<void(BorderLine&)>& change) const {
    const CellRect& whole = m_range.rect();
    auto changeSide = [&change](Setting<BorderLine>& side, quint64 t) {
        // Starts from the side's present line; a side never set starts at style 0, weight 0.
        BorderLine line = side.value;
        change(line);
        side.set(line, t);
    };
    if (m_edge == 0) {
        m_range.sheet().applyFormat(whole, [&changeSide](CellFormat& f, quint64 t) {
            for (auto& side : f.borders)
                changeSide(side, t);
        });
        return;
    }
    // An outer edge is the strip of cells along it.
    CellRect strip = whole;
    Edge edge = Edge::Left;
    // For B2:D5, edge 4 gives the strip B5:D5 and sets the bottom side of its cells. The strip of
    // a whole row along its top or bottom is still a whole row, but along its left it is the
    // single cell in column A.
    switch (m_edge) {
    case 1:
        strip.right = whole.left;
        edge = Edge::Left;
        break;
    case 2:
        strip.left = whole.right;
        edge = Edge::Right;
        break;
    case 3:
        strip.bottom = whole.top;
        edge = Edge::Top;
        break;
    // Reached for edge 4: Range::Borders refuses numbers outside 1 to 4, and 0 was handled above.
    default:
        strip.top = whole.bottom;
        edge = Edge::Bottom;
        break;
    }
    m_range.sheet().applyFormat(
        strip, [&changeSide, edge](CellFormat& f, quint64 t) { changeSide(f.border(edge), t); });
}

// --- worksheet

Worksheet::Worksheet(Workbook* book, const QString& name) : m_book(book), m_name(name) {}

// Can still be asked after Close, because the application keeps its closed workbooks in memory
// until the end.
void Worksheet::ensureOpen() const {
    if (!m_book->isOpen())
        throw ESheetError(QStringLiteral("The workbook is closed"));
}

void Worksheet::Name(const QString& name) {
    ensureOpen();
    checkSheetName(name);
    m_name = name;
}

sheet::Range Worksheet::Range(const QString& address) {
    ensureOpen();
    return sheet::Range(this, parseAddress(address));
}

sheet::Range Worksheet::Range(const sheet::Range& first, const sheet::Range& last) {
    ensureOpen();
    // Compares the sheet objects, not their names, so a sheet of the same name in another workbook
    // does not match.
    if (&first.sheet() != this || &last.sheet() != this)
        throw ESheetError(QStringLiteral("A range is made of cells of its own sheet"));
    const CellRect& a = first.rect();
    const CellRect& b = last.rect();
    // The smallest rectangle holding both ranges, whichever comes first: Cells(9, 7) with Cells(1,
    // 1) gives A1:G9.
    return sheet::Range(this, CellRect{std::min(a.top, b.top), std::min(a.left, b.left),
                                       std::max(a.bottom, b.bottom), std::max(a.right, b.right)});
}

sheet::Range Worksheet::Cells(int row, int column) {
    ensureOpen();
    if (row < 1 || row > maxRows || column < 1 || column > maxColumns)
        throw ESheetError(QStringLiteral("Cell (%1, %2) is outside the sheet").arg(row).arg(column));
    return sheet::Range(this, CellRect{row, column, row, column});
}

sheet::Range Worksheet::Rows(int row) {
    ensureOpen();
    if (row < 1 || row > maxRows)
        throw ESheetError(QStringLiteral("Row %1 is outside the sheet").arg(row));
    // The full width, up to maxColumns, is what applyFormat recognises as a whole row; a narrower
    // rectangle would be formatted cell by cell.
    return sheet::Range(this, CellRect{row, 1, row, maxColumns});
}

sheet::Range Worksheet::Columns(int column) {
    ensureOpen();
    if (column < 1 || column > maxColumns)
        throw ESheetError(QStringLiteral("Column %1 is outside the sheet").arg(column));
    return sheet::Range(this, CellRect{1, column, maxRows, column});
}

sheet::Range Worksheet::Selection() {
    ensureOpen();
    return sheet::Range(this, m_selection);
}

SheetPageSetup& Worksheet::PageSetup() {
    ensureOpen();
    return m_pageSetup;
}

void Worksheet::setView(int view) {
    ensureOpen();
    if (view != 1 && view != 2)
        throw ESheetError(QStringLiteral("%1 is not a window view").arg(view));
    m_view = view;
}

void Worksheet::setZoom(int percent) {
    ensureOpen();
    // This is the window's zoom, kept apart from the print scale in SheetPageSetup::Zoom, though
    // the limits are the same.
    if (percent < 10 || percent > 400)
        throw ESheetError(QStringLiteral("%1 is not a window zoom").arg(percent));
    m_zoom = percent;
}

// Returns the cell's own format, creating it on first use from its row's and column's formats.
// From then on the cell no longer looks at those, so applyFormat has to pass row and column
// changes on to it.
CellFormat& Worksheet::cellFormat(int row, int column) {
    const quint64 key = SheetContent::key(row, column);
    auto found = m_content.cellFormats.find(key);
    if (found != m_content.cellFormats.end())
        return found->second;
    CellFormat format;
    // The order of the two folds does not matter, since the moments decide: bold set on the row at
    // moment 3 and on the column at moment 5 gives the column's.
    if (auto rowFormat = m_content.rowFormats.find(row); rowFormat != m_content.rowFormats.end())
        format.foldFrom(rowFormat->second);
    if (auto columnFormat = m_content.columnFormats.find(column);
        columnFormat != m_content.columnFormats.end())
        format.foldFrom(columnFormat->second);
    return m_content.cellFormats.emplace(key, format).first->second;
}

// Stores whole rows and whole columns as one format each and everything else cell by cell. Any
// format setter must come through here, or the moments no longer tell which setting is the latest.
void Worksheet::applyFormat(const CellRect& rect, const std::function<void(CellFormat&, quint64)>& change) {
    ensureOpen();
    checkWholeSheet(rect);
    // One moment serves the whole call, so all cells it reaches count as set together.
    const quint64 moment = ++m_moment;
    auto& cells = m_content.cellFormats;
    if (rect.coversAllColumns()) {
        for (int row = rect.top; row <= rect.bottom; ++row) {
            change(m_content.rowFormats[row], moment);
            // Keys must sort by row and then by column: column 0 lies before the first real one,
            // so the two bounds enclose exactly this row's cells. Their own formats need the
            // change too.
            const auto end = cells.lower_bound(SheetContent::key(row + 1, 0));
            for (auto cell = cells.lower_bound(SheetContent::key(row, 0)); cell != end; ++cell)
                change(cell->second, moment);
        }
        return;
    }
    if (rect.coversAllRows()) {
        for (int column = rect.left; column <= rect.right; ++column)
            change(m_content.columnFormats[column], moment);
        // The cells of a column are scattered among the sorted keys, so all formatted cells are
        // looked through.
        for (auto& [key, format] : cells)
            if (SheetContent::columnOf(key) >= rect.left && SheetContent::columnOf(key) <= rect.right)
                change(format, moment);
        return;
    }
    // The limit applies here because this path creates a format for each cell; whole rows and
    // columns have already returned.
    if (qint64(rect.rowCount()) * rect.columnCount() > maxCellsPerChange)
        throw ESheetError(QStringLiteral("Too many cells for one format: %1").arg(rectAddress(rect)));
    for (int row = rect.top; row <= rect.bottom; ++row)
        for (int column = rect.left; column <= rect.right; ++column)
            change(cellFormat(row, column), moment);
}

void Worksheet::setValue(int row, int column, const QVariant& value) {
    ensureOpen();
    const quint64 key = SheetContent::key(row, column);
    // Writing an empty value removes the entry, so a cell with an entry always has content. The
    // cell's format stays.
    if (isEmptyValue(value))
        m_content.values.erase(key);
    else
        m_content.values[key] = value;
}

void Worksheet::setRowHeight(int row, double points) {
    ensureOpen();
    m_content.rowHeights[row] = points;
}

void Worksheet::setColumnWidth(int column, double characters) {
    ensureOpen();
    m_content.columnWidths[column] = characters;
}

void Worksheet::addMerge(const CellRect& rect) {
    ensureOpen();
    checkWholeSheet(rect);
    // Just the rectangle is recorded; values and formats of the cells it covers are left as they
    // are.
    m_content.merges.push_back(rect);
}

void Worksheet::removeMerges(const CellRect& rect) {
    ensureOpen();
    // Overlap is enough: removing at B1 drops a merge of A1:C1 completely.
    std::erase_if(m_content.merges, [&rect](const CellRect& merge) { return merge.intersects(rect); });
}

void Worksheet::select(const CellRect& rect) {
    ensureOpen();
    m_selection = rect;
}

} // namespace sheet
