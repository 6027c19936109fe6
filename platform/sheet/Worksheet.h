#pragma once
// A worksheet held in memory, and the ranges, fonts, borders, fills and page set-up through
// which the workbook writers format it, under the spreadsheet automation's own member names.
// A property put is a call: range.Font().Bold(true), range.HorizontalAlignment(3).
// Numeric codes are the automation's: alignment 1 general, 2 left, 3 centre, 4 right (horizontal),
// 1 top, 2 centre, 3 bottom (vertical); border edges 1 left, 2 right, 3 top, 4 bottom of the range;
// line style 1 continuous, 2 broken; weight 1 hairline, 2 thin; colours red + green * 256 +
// blue * 65536. A code the layer does not know raises ESheetError.
#include "platform/sheet/CellFormat.h"
#include "platform/sheet/SheetTypes.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace sheet {

class Workbook;
class Worksheet;

// What a worksheet holds, read by the file writer. Cell keys order cells by row, then column.
struct SheetContent {
    static quint64 key(int row, int column) { return (quint64(row) << 16) | quint64(column); }
    static int rowOf(quint64 key) { return int(key >> 16); }
    static int columnOf(quint64 key) { return int(key & 0xFFFF); }

    std::map<quint64, QVariant> values;
    std::map<quint64, CellFormat> cellFormats;
    std::map<int, CellFormat> rowFormats;
    std::map<int, CellFormat> columnFormats;
    std::map<int, double> rowHeights;   // points
    std::map<int, double> columnWidths; // characters of the standard font
    std::vector<CellRect> merges;       // as set; overlaps are united when the file is written
};

// Page set-up of a worksheet; margins in points as the automation takes them.
class SheetPageSetup {
public:
    void Orientation(int code); // 1 portrait, 2 landscape
    void PaperSize(int code);   // the automation's paper codes, 9 for A4
    void LeftMargin(double points);
    void RightMargin(double points);
    void TopMargin(double points);
    void BottomMargin(double points);
    void PrintArea(const QString& address); // an empty text clears it
    void Zoom(bool zoom);                   // only False: scale by FitToPagesWide and FitToPagesTall
    void Zoom(int percent);                 // 10 to 400
    void FitToPagesWide(int pages);         // 0: as many as needed
    void FitToPagesTall(int pages);
    // The rows printed at the top of every page: "$1:$1", "$3:$4" (the dollar signs may be left
    // out); an empty text clears them.
    void PrintTitleRows(const QString& rows);

    int orientation = 1;
    int paperSize = 0; // 0: the printer's default
    double leftMargin = 0.7 * 72;
    double rightMargin = 0.7 * 72;
    double topMargin = 0.75 * 72;
    double bottomMargin = 0.75 * 72;
    std::optional<CellRect> printArea;
    std::optional<int> zoomPercent = 100; // none: fit to pages
    int pagesWide = 1;
    int pagesTall = 1;
    std::optional<std::pair<int, int>> titleRows; // first and last, from 1
};

class RangeFont;
class RangeInterior;
class RangeBorders;

// A rectangle of one worksheet. Cheap to copy; it refers to the sheet, which must outlive it.
class Range {
public:
    Range(Worksheet* sheet, const CellRect& rect);

    const CellRect& rect() const { return m_rect; }
    QString address() const { return rectAddress(m_rect); }
    Worksheet& sheet() const { return *m_sheet; }

    void Merge();
    void MergeCells(bool merged); // False takes away the merges that touch the range
    RangeFont Font() const;
    RangeInterior Interior() const;
    RangeBorders Borders() const;         // every border of the range, its inner lines included
    RangeBorders Borders(int edge) const; // one outer edge of the range
    void HorizontalAlignment(int code);
    void VerticalAlignment(int code);
    void WrapText(bool on);
    void NumberFormat(const QString& format);      // the file's notation; regional grouping is read too
    void NumberFormatLocal(const QString& format); // this program's regional notation, "# ##0,00"
    void RowHeight(double points);
    void ColumnWidth(double characters);
    // Every cell of the range gets the value.
    void Value(const QVariant& value);
    // The table's cells go to the range's cells from its top left; a table larger than the range
    // is cut to it, a smaller one raises ESheetError.
    void Value(const VariantArray& values);
    void Select();

private:
    Worksheet* m_sheet;
    CellRect m_rect;
};

class RangeFont {
public:
    explicit RangeFont(const sheet::Range& range);
    void Name(const QString& name);
    void Size(double points);
    void Bold(bool on);
    void Italic(bool on);
    void Underline(bool on);
    void Color(int color);

private:
    sheet::Range m_range;
};

class RangeInterior {
public:
    explicit RangeInterior(const sheet::Range& range);
    void Color(int color);

private:
    sheet::Range m_range;
};

class RangeBorders {
public:
    RangeBorders(const sheet::Range& range, int edge);
    void LineStyle(int code);
    void Weight(int code);

private:
    void apply(const std::function<void(BorderLine&)>& change) const;
    sheet::Range m_range;
    int m_edge; // 0 for every border
};

class Worksheet {
public:
    Worksheet(Workbook* book, const QString& name);
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    QString Name() const { return m_name; }
    void Name(const QString& name); // at most 31 characters, none of []:*?/\ .

    sheet::Range Range(const QString& address);
    sheet::Range Range(const sheet::Range& first, const sheet::Range& last); // their bounding rectangle
    sheet::Range Cells(int row, int column);
    sheet::Range Rows(int row);
    sheet::Range Columns(int column);
    sheet::Range Selection();
    SheetPageSetup& PageSetup();
    // Manual page breaks are never set through this layer, so there are none to reset.
    void ResetAllPageBreaks() { ensureOpen(); }

    // The sheet view of its window: 1 normal, 2 page-break preview (kept but not written to
    // the file, whose writer cannot express it); zoom 10 to 400 percent.
    void setView(int view);
    void setZoom(int percent);
    int view() const { return m_view; }
    int zoom() const { return m_zoom; }

    // For ranges: each change of a format is one moment; the cells, rows and columns it reaches
    // get the change, cells new to it start from their row and column formats first.
    void applyFormat(const CellRect& rect, const std::function<void(CellFormat&, quint64)>& change);
    void setValue(int row, int column, const QVariant& value);
    void setRowHeight(int row, double points);
    void setColumnWidth(int column, double characters);
    void addMerge(const CellRect& rect);
    void removeMerges(const CellRect& rect);
    void select(const CellRect& rect);

    const SheetContent& content() const { return m_content; }
    const SheetPageSetup& pageSetup() const { return m_pageSetup; }
    // Throws ESheetError once the workbook is closed.
    void ensureOpen() const;

private:
    CellFormat& cellFormat(int row, int column);
    Workbook* m_book;
    QString m_name;
    SheetContent m_content;
    SheetPageSetup m_pageSetup;
    CellRect m_selection;
    quint64 m_moment = 0;
    int m_view = 1;
    int m_zoom = 100;
};

// A worksheet name the file can hold; throws ESheetError otherwise.
void checkSheetName(const QString& name);

} // namespace sheet
