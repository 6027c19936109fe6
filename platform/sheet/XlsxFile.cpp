/*
 * Turns a workbook held in memory into an xlsx file through libxlsxwriter, so that the target name
 * gets the new content by one rename at the very end. writeXlsx checks the folders, makes a
 * PartialFile beside the target, has writeWorkbookFile fill it, flushes it and renames it; an
 * exception on the way leaves the target as it was. For each sheet a SheetWriter issues the
 * library calls, and all sheets share one FormatTable, whose formats belong to the library's
 * workbook. Rows and columns count from 1 in memory and from 0 in the library, so positions are
 * lowered by one at the calls. Library error codes become ESheetError through check.
 */
#include "platform/sheet/XlsxFile.h"

#include "platform/sheet/Application.h"
#include "platform/win/Paths.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <set>
#include <unistd.h>
#include <xlsxwriter.h>

namespace sheet {

// Cuts a text to maxCellText UTF-16 units; a shorter one comes back unchanged. If the last unit
// kept would be the first half of a surrogate pair, that half goes too, so the result can be one
// unit under the limit.
QString cellText(const QString& text) {
    if (text.size() <= maxCellText)
        return text;
    qsizetype length = maxCellText;
    if (text.at(length - 1).isHighSurrogate())
        --length; // never split a character made of two halves
    return text.left(length);
}

// Makes a list of rectangles of which no two overlap, since the file format does not allow
// overlapping merges. Two that intersect become their bounding box, which may take in cells
// neither had: A1:B2 and B2:C3 give A1:C3. Single cells are dropped first, because the library
// refuses a merge of one cell.
std::vector<CellRect> unitedMerges(const std::vector<CellRect>& merges) {
    std::vector<CellRect> result;
    for (const CellRect& merge : merges)
        if (!merge.isSingleCell())
            result.push_back(merge);
    bool united = true;
    // The search starts over after each union, because the grown box may reach a rectangle it was
    // already compared with. With D1:D3, A1:B2 and B2:D4, the first and third unite to B1:D4,
    // which now touches A1:B2, and the next pass gives A1:D4. Each union removes one entry, so the
    // loop ends.
    while (united) {
        united = false;
        for (size_t i = 0; i < result.size() && !united; ++i) {
            for (size_t j = i + 1; j < result.size(); ++j) {
                if (!result[i].intersects(result[j]))
                    continue;
                const CellRect& other = result[j];
                CellRect& box = result[i];
                // The new box is complete before the erase, which moves the later elements and
                // leaves the reference to the other rectangle unusable.
                box = CellRect{std::min(box.top, other.top), std::min(box.left, other.left),
                               std::max(box.bottom, other.bottom), std::max(box.right, other.right)};
                result.erase(result.begin() + std::ptrdiff_t(j));
                united = true;
                break;
            }
        }
    }
    // The rectangles left are disjoint, so no two share a top left corner and the order is the
    // same whatever order the merges were set in.
    std::sort(result.begin(), result.end(), [](const CellRect& a, const CellRect& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return result;
}

namespace {

// The file's border style for each line style and weight the writers use.
struct BorderStyleRow {
    int lineStyle;
    int weight;
    lxw_format_borders style;
};
const BorderStyleRow borderStyles[] = {
    {1, 1, LXW_BORDER_HAIR},
    {1, 2, LXW_BORDER_THIN},
    {2, 1, LXW_BORDER_DOTTED},
    {2, 2, LXW_BORDER_DASHED},
};

// Looks up the pair of style and weight. A pair that is not in the table gives no border, so a new
// line style or weight needs its own row there.
uint8_t fileBorder(const BorderLine& line) {
    for (const BorderStyleRow& row : borderStyles)
        if (row.lineStyle == line.lineStyle && row.weight == line.weight)
            return uint8_t(row.style);
    return LXW_BORDER_NONE;
}

// The file's horizontal and vertical alignment for the automation's codes (1 is the default).
uint8_t fileHorizontal(int code) {
    // The code is the index, so 3 gives the centre. There is no range check here: the caller must
    // pass 0 to 4, and 0 and 1 both leave the alignment to the default.
    static const uint8_t alignments[] = {LXW_ALIGN_NONE, LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER,
                                         LXW_ALIGN_RIGHT};
    return alignments[code];
}
uint8_t fileVertical(int code) {
    // Indexed like the horizontal table, for codes 0 to 3. Here 1 already means top, so only 0
    // leaves the alignment unset.
    static const uint8_t alignments[] = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_TOP, LXW_ALIGN_VERTICAL_CENTER,
                                         LXW_ALIGN_VERTICAL_BOTTOM};
    return alignments[code];
}

// The file format's own value for black, since 0 there means "no colour".
lxw_color_t lxwColor(int automationColor) {
    const std::uint32_t rgb = fileColor(automationColor);
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : lxw_color_t(rgb);
}

// The text in what names the step that failed, and the library's own message follows it after a
// colon.
void check(lxw_error error, const QString& what) {
    if (error != LXW_NO_ERROR)
        throw ESheetError(what + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(error)));
}

// Frees the library's workbook without writing it. This is the path taken when an exception comes
// before workbook_close.
struct WorkbookDeleter {
    void operator()(lxw_workbook* book) const { lxw_workbook_free(book); }
};

// One file format for each distinct set of values, however many cells share it.
class FormatTable {
public:
    explicit FormatTable(lxw_workbook* book) : m_book(book) {}

    // Gives a null pointer for an empty format, which the library takes as its default format.
    // Otherwise the first request for a key makes the format and later ones get the same pointer,
    // valid until the workbook is closed or freed.
    lxw_format* formatFor(const CellFormat& format) {
        if (format.isEmpty())
            return nullptr;
        const QString key = keyOf(format);
        auto found = m_formats.constFind(key);
        if (found != m_formats.constEnd())
            return found.value();
        lxw_format* made = make(format);
        m_formats.insert(key, made);
        return made;
    }

private:
    // What the file will show, so that settings which come out the same (Bold False and no
    // setting, alignment 1 and none) share one format.
    static QString keyOf(const CellFormat& f) {
        QStringList key;
        auto text = [](const Setting<QString>& setting) {
            return setting.isSet() ? setting.value : QString();
        };
        auto flag = [](const Setting<bool>& setting) {
            return setting.isSet() && setting.value ? QStringLiteral("1") : QString();
        };
        auto color = [](const Setting<int>& setting) {
            return setting.isSet() ? QString::number(lxwColor(setting.value)) : QString();
        };
        // The parts stand in a fixed order and unset ones still take their place, so equal values
        // of different properties cannot be confused. Seventeen significant digits keep any two
        // different font sizes apart.
        key << text(f.fontName)
            << (f.fontSize.isSet() ? QString::number(f.fontSize.value, 'g', 17) : QString()) << flag(f.bold)
            << flag(f.italic) << flag(f.underline) << color(f.fontColor)
            << QString::number(f.horizontalAlignment.isSet() ? fileHorizontal(f.horizontalAlignment.value)
                                                             : 0)
            << QString::number(f.verticalAlignment.isSet() ? fileVertical(f.verticalAlignment.value) : 0)
            << flag(f.wrapText) << text(f.numberFormat) << color(f.fillColor);
        for (const auto& side : f.borders)
            key << QString::number(fileBorder(side.value));
        return key.join(QLatin1Char('|'));
    }

    // Adds one format to the workbook, which owns it and frees it. Switches that are unset or
    // False are left alone, because the library's setters for them can only turn a property on.
    lxw_format* make(const CellFormat& f) {
        lxw_format* format = workbook_add_format(m_book);
        if (format == nullptr)
            throw ESheetError(QStringLiteral("No memory for a cell format"));
        if (f.fontName.isSet())
            format_set_font_name(format, f.fontName.value.toUtf8().constData());
        if (f.fontSize.isSet())
            format_set_font_size(format, f.fontSize.value);
        if (f.bold.isSet() && f.bold.value)
            format_set_bold(format);
        if (f.italic.isSet() && f.italic.value)
            format_set_italic(format);
        if (f.underline.isSet() && f.underline.value)
            format_set_underline(format, LXW_UNDERLINE_SINGLE);
        if (f.fontColor.isSet())
            format_set_font_color(format, lxwColor(f.fontColor.value));
        // Horizontal and vertical alignment go through the same library call; it tells them apart
        // by the value and stores them separately, so the second does not undo the first.
        if (f.horizontalAlignment.isSet())
            format_set_align(format, fileHorizontal(f.horizontalAlignment.value));
        if (f.verticalAlignment.isSet())
            format_set_align(format, fileVertical(f.verticalAlignment.value));
        if (f.wrapText.isSet() && f.wrapText.value)
            format_set_text_wrap(format);
        if (f.numberFormat.isSet() && !f.numberFormat.value.isEmpty())
            format_set_num_format(format, f.numberFormat.value.toUtf8().constData());
        // The pattern has to be solid for the colour to fill the cell; with no foreground colour
        // given, the library uses the background colour for the fill.
        if (f.fillColor.isSet()) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, lxwColor(f.fillColor.value));
        }
        format_set_left(format, fileBorder(f.border(Edge::Left).value));
        format_set_right(format, fileBorder(f.border(Edge::Right).value));
        format_set_top(format, fileBorder(f.border(Edge::Top).value));
        format_set_bottom(format, fileBorder(f.border(Edge::Bottom).value));
        return format;
    }

    lxw_workbook* m_book;
    QHash<QString, lxw_format*> m_formats;
};

// A date without a number format of its own is shown as a date rather than a serial number.
CellFormat withDateFormat(CellFormat format, const QVariant& value) {
    if (!format.numberFormat.isSet() || format.numberFormat.value.isEmpty() ||
        format.numberFormat.value.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
        format.numberFormat.set(value.typeId() == QMetaType::QDate ? QStringLiteral("dd.mm.yyyy")
                                                                   : QStringLiteral("dd.mm.yyyy hh:mm:ss"),
                                1);
    return format;
}

// Writes one worksheet into one library worksheet. It holds references to the sheet, its content
// and the format table, which must outlive it.
class SheetWriter {
public:
    SheetWriter(lxw_worksheet* target, const Worksheet& sheet, FormatTable& formats)
        : m_target(target), m_sheet(sheet), m_content(sheet.content()), m_formats(formats) {}

    // The merges pass neither text nor format; what the merged cells show comes from writeCells
    // afterwards. Crossings and cells divide the grid between them, so no cell is written by both.
    void write() {
        writeColumns();
        writeRows();
        for (const CellRect& merge : unitedMerges(m_content.merges))
            check(worksheet_merge_range(m_target, lxw_row_t(merge.top - 1), lxw_col_t(merge.left - 1),
                                        lxw_row_t(merge.bottom - 1), lxw_col_t(merge.right - 1), "", nullptr),
                  QStringLiteral("Cannot merge %1").arg(rectAddress(merge)));
        writeCrossings();
        writeCells();
        writePage();
    }

private:
    // The format a cell without one of its own shows: its row's and its column's, the later
    // setting of each property winning.
    CellFormat inherited(int row, int column) const {
        CellFormat format;
        if (auto found = m_content.rowFormats.find(row); found != m_content.rowFormats.end())
            format.foldFrom(found->second);
        if (auto found = m_content.columnFormats.find(column); found != m_content.columnFormats.end())
            format.foldFrom(found->second);
        return format;
    }

    // Rows or columns with a size or a format: the size given or the default, the format or none.
    template <typename Write>
    void writeLines(const std::map<int, double>& sizes, const std::map<int, CellFormat>& formats,
                    double defaultSize, Write write) {
        // The set joins the keys of both maps without duplicates and in ascending order. If column
        // 2 has a width and a format and column 5 only a format, column 2 is written with both and
        // column 5 with the default width. One library call sets size and format together, so both
        // must be known at that point.
        std::set<int> lines;
        for (const auto& entry : sizes)
            lines.insert(entry.first);
        for (const auto& entry : formats)
            lines.insert(entry.first);
        for (const int line : lines) {
            const auto size = sizes.find(line);
            const auto format = formats.find(line);
            write(line, size != sizes.end() ? size->second : defaultSize,
                  format != formats.end() ? m_formats.formatFor(format->second) : nullptr);
        }
    }

    void writeColumns() {
        writeLines(m_content.columnWidths, m_content.columnFormats, LXW_DEF_COL_WIDTH,
                   [this](int column, double width, lxw_format* format) {
                       check(worksheet_set_column(m_target, lxw_col_t(column - 1), lxw_col_t(column - 1),
                                                  width, format),
                             QStringLiteral("Cannot set column %1").arg(columnLetters(column)));
                   });
    }

    void writeRows() {
        writeLines(m_content.rowHeights, m_content.rowFormats, LXW_DEF_ROW_HEIGHT,
                   [this](int row, double height, lxw_format* format) {
                       check(worksheet_set_row(m_target, lxw_row_t(row - 1), height, format),
                             QStringLiteral("Cannot set row %1").arg(row));
                   });
    }

    // Where a formatted row crosses a formatted column, the file would show the row's format
    // alone; a blank cell carries what both give.
    void writeCrossings() {
        // Visits every pair of a formatted row and a formatted column. A pair that has its own
        // cell format or a value is skipped, because writeCells writes it.
        for (const auto& row : m_content.rowFormats)
            for (const auto& column : m_content.columnFormats) {
                const quint64 key = SheetContent::key(row.first, column.first);
                if (m_content.cellFormats.count(key) != 0 || m_content.values.count(key) != 0)
                    continue;
                check(worksheet_write_blank(m_target, lxw_row_t(row.first - 1), lxw_col_t(column.first - 1),
                                            m_formats.formatFor(inherited(row.first, column.first))),
                      QStringLiteral("Cannot format cell %1").arg(cellAddress(row.first, column.first)));
            }
    }

    // Walks the two ordered maps side by side and writes each cell once, row by row. With formats
    // at A1 and C1 and values at B1 and C1, it writes A1 with a format alone, B1 with a value
    // alone and C1 with both.
    void writeCells() {
        auto format = m_content.cellFormats.begin();
        auto value = m_content.values.begin();
        while (format != m_content.cellFormats.end() || value != m_content.values.end()) {
            quint64 key = 0;
            // Takes the smaller of the two next keys. Once the values are used up the loop
            // condition guarantees a format is left, so neither end iterator is read.
            if (value == m_content.values.end() ||
                (format != m_content.cellFormats.end() && format->first < value->first))
                key = format->first;
            else
                key = value->first;
            const bool hasFormat = format != m_content.cellFormats.end() && format->first == key;
            const bool hasValue = value != m_content.values.end() && value->first == key;
            const int row = SheetContent::rowOf(key);
            const int column = SheetContent::columnOf(key);
            // A cell's own format is used as it stands, without folding in the row and column
            // again, since it started from theirs when it was created. Only a cell with just a
            // value needs them worked out here.
            const CellFormat cellFormat = hasFormat ? format->second : inherited(row, column);
            writeCell(row, column, hasValue ? value->second : QVariant(), cellFormat);
            // At least one of the two iterators matched the key and moves on, so the loop always
            // progresses; when both matched, both move and the cell is not written twice.
            if (hasFormat)
                ++format;
            if (hasValue)
                ++value;
        }
    }

    void writeCell(int row, int column, const QVariant& value, const CellFormat& format) {
        const auto r = lxw_row_t(row - 1);
        const auto c = lxw_col_t(column - 1);
        lxw_error error = LXW_NO_ERROR;
        // The type held in the variant decides the kind of cell, so a text of digits stays a text.
        switch (value.typeId()) {
        // An empty variant is what writeCells passes for a cell that has a format and no value.
        // The library ignores a blank cell without a format.
        case QMetaType::UnknownType:
            error = worksheet_write_blank(m_target, r, c, m_formats.formatFor(format));
            break;
        case QMetaType::QString:
            error = worksheet_write_string(m_target, r, c, cellText(value.toString()).toUtf8().constData(),
                                           m_formats.formatFor(format));
            break;
        case QMetaType::Bool:
            error =
                worksheet_write_boolean(m_target, r, c, value.toBool() ? 1 : 0, m_formats.formatFor(format));
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            const QDateTime moment =
                value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
            // The library takes the parts of a clock reading, with no time zone. Milliseconds go
            // into the fraction of the seconds: 5 seconds and 250 milliseconds become 5.25.
            lxw_datetime when{moment.date().year(),   moment.date().month(),
                              moment.date().day(),    moment.time().hour(),
                              moment.time().minute(), moment.time().second() + moment.time().msec() / 1000.0};
            error = worksheet_write_datetime(m_target, r, c, &when,
                                             m_formats.formatFor(withDateFormat(format, value)));
            break;
        }
        default:
            error = worksheet_write_number(m_target, r, c, value.toDouble(), m_formats.formatFor(format));
            break;
        }
        check(error, QStringLiteral("Cannot write cell %1").arg(cellAddress(row, column)));
    }

    void writePage() {
        const SheetPageSetup& page = m_sheet.pageSetup();
        if (page.orientation == 2)
            worksheet_set_landscape(m_target);
        else
            worksheet_set_portrait(m_target);
        // Zero leaves the paper unset in the file, and with it the printer's default.
        if (page.paperSize > 0)
            worksheet_set_paper(m_target, uint8_t(page.paperSize));
        // The library takes margins in inches, and there are 72 points to one: 54 points become
        // 0.75.
        worksheet_set_margins(m_target, page.leftMargin / 72.0, page.rightMargin / 72.0,
                              page.topMargin / 72.0, page.bottomMargin / 72.0);
        // Scaling by pages and scaling by percent exclude each other, and a missing percentage
        // selects the first. 100 percent is the library's own default and needs no call.
        if (!page.zoomPercent)
            worksheet_fit_to_pages(m_target, uint16_t(page.pagesWide), uint16_t(page.pagesTall));
        else if (*page.zoomPercent != 100)
            worksheet_set_print_scale(m_target, uint16_t(*page.zoomPercent));
        // Title rows 3 to 4 are passed as 2 and 3; the error text keeps the numbers counted from
        // 1.
        if (const auto& rows = page.titleRows)
            check(worksheet_repeat_rows(m_target, lxw_row_t(rows->first - 1), lxw_row_t(rows->second - 1)),
                  QStringLiteral("Cannot repeat rows %1 to %2").arg(rows->first).arg(rows->second));
        if (const auto& area = page.printArea)
            check(worksheet_print_area(m_target, lxw_row_t(area->top - 1), lxw_col_t(area->left - 1),
                                       lxw_row_t(area->bottom - 1), lxw_col_t(area->right - 1)),
                  QStringLiteral("Cannot set the print area %1").arg(rectAddress(*area)));
        // The window's page-break preview has no form in this writer; the sheet opens in the
        // normal view at the window's zoom.
        if (m_sheet.zoom() != 100)
            worksheet_set_zoom(m_target, uint16_t(m_sheet.zoom()));
    }

    lxw_worksheet* m_target;
    const Worksheet& m_sheet;
    const SheetContent& m_content;
    FormatTable& m_formats;
};

// Builds the whole workbook in the library and writes it to path, replacing what is there. The
// content of the file is produced by workbook_close at the end; an exception before that frees the
// workbook through its deleter.
void writeWorkbookFile(const Workbook& book, const QString& path, const QString& scratchFolder) {
    // Needs a name of its own: the options hold a bare pointer into this array, and a temporary
    // would be gone before workbook_new_opt reads it.
    QByteArray scratch = QFile::encodeName(scratchFolder);
    lxw_workbook_options options{};
    // The library's constant memory mode demands cells in row order and drops finished rows.
    // SheetWriter goes over the sheet several times, for rows, merges, crossings and cells, so the
    // mode must stay off.
    options.constant_memory = LXW_FALSE;
    options.tmpdir = scratch.data();
    std::unique_ptr<lxw_workbook, WorkbookDeleter> workbook(
        workbook_new_opt(QFile::encodeName(path).constData(), &options));
    if (!workbook)
        throw ESheetError(QStringLiteral("Cannot start the workbook %1").arg(path));
    // Declared after the workbook, since its formats live inside it, and outside the loop, so that
    // sheets can share them.
    FormatTable formats(workbook.get());
    for (int index = 0; index < book.sheetCount(); ++index) {
        const Worksheet& sheet = book.sheetAt(index);
        lxw_worksheet* target = workbook_add_worksheet(workbook.get(), sheet.Name().toUtf8().constData());
        if (target == nullptr)
            throw ESheetError(QStringLiteral("Cannot add the worksheet \"%1\"").arg(sheet.Name()));
        SheetWriter(target, sheet, formats).write();
    }
    // workbook_close frees the workbook whatever it returns.
    check(workbook_close(workbook.release()), QStringLiteral("Cannot write %1").arg(path));
}

// Flushes the file to the disk, so that a crash after the rename cannot leave an empty file
// in place of the old one.
void flushFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || ::fsync(file.handle()) != 0)
        throw ESheetError(QStringLiteral("Cannot flush %1: %2").arg(path, file.errorString()));
}

// Reads errno, so it has to be called right after the failed system call, before another one can
// change it.
QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The file a workbook is written to before it takes the target's name: made here under a free
// name (never one that was there before), removed again unless it was renamed.
class PartialFile {
public:
    explicit PartialFile(const QString& folder) {
        // Tries up to 100 random names and stops once one has been created. Only a name already
        // taken leads to another try; any other error, such as a missing write permission, would
        // come back each time and is raised at once.
        for (int attempt = 0; attempt < 100 && m_path.isEmpty(); ++attempt) {
            const QString name =
                folder + QStringLiteral("/.~%1.tmp")
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            // O_EXCL makes the test for an existing file and the creation one step, so two
            // processes cannot get the same name. Mode 0666 is reduced by the process's umask, and
            // the finished workbook keeps the resulting permissions after the rename.
            const int handle =
                ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (handle >= 0) {
                ::close(handle);
                m_path = name;
            } else if (errno != EEXIST) {
                throw ESheetError(
                    QStringLiteral("Cannot write into the folder %1: %2").arg(folder, systemError()));
            }
        }
        if (m_path.isEmpty())
            throw ESheetError(QStringLiteral("No free file name in the folder %1").arg(folder));
    }
    ~PartialFile() {
        if (!m_renamed)
            QFile::remove(m_path);
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    const QString& path() const { return m_path; }
    // On failure the flag stays false, so the destructor still removes the partial file.
    void renameTo(const QString& target) {
        if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) != 0)
            throw ESheetError(QStringLiteral("Cannot replace %1: %2").arg(target, systemError()));
        m_renamed = true;
    }

private:
    // Empty until a file has been created, which is also what keeps the constructor's loop going.
    QString m_path;
    bool m_renamed = false;
};

} // namespace

// Raises ESheetError when a check or a step fails. The folder checks come first, so that the
// simple mistakes are reported before any file has been made.
void writeXlsx(const Workbook& book, const QString& fileName) {
    const QFileInfo target(fileName);
    const QString folder = target.absolutePath();
    if (!QFileInfo(folder).isDir())
        throw ESheetError(QStringLiteral("The folder %1 does not exist").arg(folder));
    if (target.isDir())
        throw ESheetError(QStringLiteral("%1 is a folder").arg(target.absoluteFilePath()));
    // The library keeps its temporary files here while it packs the workbook; the partial file
    // itself goes into the target's folder.
    const QString scratch = win::tempDir();
    if (scratch.isEmpty())
        throw ESheetError(QStringLiteral("No private temp folder for writing %1").arg(fileName));

    // The same folder as the target means the same file system, which rename needs to replace the
    // old file in a single step.
    PartialFile partial(folder);
    writeWorkbookFile(book, partial.path(), scratch);
    flushFile(partial.path());
    partial.renameTo(target.absoluteFilePath());
}

} // namespace sheet
