/*
 * Builds one of two costing sheets for an order item, a 15-column production one or an 11-column
 * one of priced lines, and saves it through saveWorkbook. Formats go straight to the spreadsheet
 * application, while cell values collect in m_values and are written in one step at the end of
 * build. Titles come first, then the lines, whose writer returns the total row T; the total, the
 * number formats and the column fitting depend on T. Column tables, number blocks, cell arrays and
 * the literals 15, 11, O and K describe the same layout and must change together.
 */
#include "orders/CostingWorkbook.h"

#include "orders/OrderWorkbooks.h"
#include "orders/WorkbookSheet.h"
#include "platform/win/Formats.h"
#include "platform/win/Paths.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <span>
#include <string_view>

namespace orders {

using namespace workbook;
using costing::CostingMode;

namespace {

constexpr int headerRow = 6;
constexpr int firstLineRow = 7;
// Red sits in the lowest byte, then green, then blue: 192 + 192 x 256 + 192 x 65536 = 12632256.
constexpr int grey = 12632256; // red, green and blue 192

struct WorkbookColumn {
    const char16_t* header;
    double width; // 0 keeps the default width
};

const WorkbookColumn productionColumns[] = {
    {u"№", 5},      {u"Код", 17},         {u"Назва", 50},  {u"Вага", 8},   {u"PW", 8},
    {u"BPW", 8},    {u"Врах. в ціні", 8}, {u"Од.вим.", 8}, {u"К од.", 8},  {u"К шт.", 8},
    {u"Всього", 8}, {u"Ціна", 0},         {u"Націнка", 0}, {u"Відхід", 0}, {u"Сума", 0},
};

const WorkbookColumn calculationColumns[] = {
    {u"№", 5},      {u"Код", 15}, {u"Назва", 45},  {u"Од.вим.", 8}, {u"К од.", 8}, {u"К шт.", 8},
    {u"Всього", 8}, {u"Ціна", 8}, {u"Націнка", 8}, {u"Відхід", 8},  {u"Сума", 10},
};

// Meant for NumberFormatLocal, which reads separators by the user's regional settings: with a
// space for thousands and a comma for decimals, 1234.5 shows as "1 234,500".
const QString Thousandths = QStringLiteral("# ##0,000");
const QString Tenths = QStringLiteral("# ##0,0");
constexpr double defaultWidth = 8.43; // characters: the width of a column the layout leaves alone

// Columns of numbers shown with grouped thousands and fixed decimals.
struct NumberBlock {
    const char* first;
    const char* last;
    int decimals;
    const QString& format() const { return decimals == 1 ? Tenths : Thousandths; }
};
const NumberBlock productionNumbers[] = {{"I", "I", 3}, {"K", "L", 3}, {"M", "N", 1}, {"O", "O", 3}};
const NumberBlock calculationNumbers[] = {{"E", "E", 3}, {"G", "H", 3}, {"K", "K", 3}, {"I", "J", 1}};

// Reads the first character only, so it serves columns A to Z: "O" gives 79 - 65 + 1 = 15.
int columnNumber(const char* letter) {
    return letter[0] - 'A' + 1;
}

// Only 1 gives a plus; another value, 0 or 2 alike, leaves the cell's text empty.
QString plusWhen(int flag) {
    return flag == 1 ? QStringLiteral("+") : QString();
}

class CostingSheetWriter {
public:
    CostingSheetWriter(sheet::Application& application, const CostingWorkbookInput& input)
        : X(application), m_input(input), m_production(input.mode == CostingMode::Production),
          m_last(m_production ? QStringLiteral("O") : QStringLiteral("K")) {}

    // Call it once per writer, because m_total starts at 0 with the object and is not reset here.
    // The line writers must run before the total is set, since they both find T and add up
    // m_total, and fitNumberColumns needs the total already in m_values to measure it.
    void build(sheet::Workbook& W) {
        header();
        const int T = m_production ? productionLines() : calculationLines();
        m_values.set(T, 3, m_production ? QStringLiteral("Собівартість") : QStringLiteral("ВСЬОГО:"));
        m_values.set(T, m_production ? 15 : 11, m_total);
        if (m_production)
            productionFormats(T);
        else
            calculationFormats(T);
        fitNumberColumns(T);
        pageSetup();
        X.Range(QStringLiteral("A1")).Select();
        m_values.writeTo(X, W, m_production ? 15 : 11);
    }

private:
    QString across(int row) const { return rowsAddress(QStringLiteral("A"), row, m_last, row); }

    // A4, the wide production layout across the page, every column on one page's width and the
    // column headers on every page.
    void pageSetup() {
        sheet::SheetPageSetup& page = X.ActiveSheet().PageSetup();
        page.PaperSize(9);
        page.Orientation(m_production ? 2 : 1);
        // The fit to pages below takes effect only while a fixed zoom is off.
        page.Zoom(false);
        page.FitToPagesWide(1);
        page.FitToPagesTall(0);
        page.PrintTitleRows(QStringLiteral("$%1:$%1").arg(headerRow));
    }

    void header() {
        // Row 4 is left out because it holds two separate cells, the client label in C and the
        // name in D. The titles of rows 1 and 2 go into column 1, the cell that a merged range
        // shows.
        for (int row : {1, 2, 3, 5})
            X.Range(across(row)).Merge();
        const struct {
            int row;
            double size;
        } titles[] = {{1, 16}, {2, 12}};
        for (const auto& title : titles) {
            X.Rows(title.row).Font().Bold(true);
            X.Rows(title.row).Font().Size(title.size);
            X.Rows(title.row).HorizontalAlignment(3);
            X.Rows(title.row).VerticalAlignment(2);
        }
        X.Rows(4).Font().Bold(true);
        X.Rows(4).Font().Size(12);
        X.Cells(4, 3).HorizontalAlignment(4);
        X.Rows(headerRow).Font().Bold(true);
        X.Rows(headerRow).RowHeight(50);
        X.Rows(headerRow).HorizontalAlignment(3);
        X.Rows(headerRow).VerticalAlignment(2);
        // A header wider than its column takes a second line of the row's height.
        X.Rows(headerRow).WrapText(true);
        // The fill covers the table's own cells, up to O or K; colouring through Rows would run
        // across the whole sheet.
        X.Range(across(headerRow)).Interior().Color(grey);

        m_values.set(1, 1,
                     m_production ? QStringLiteral("Виробнича калькуляція") : QStringLiteral("Калькуляція"));
        m_values.set(2, 1,
                     QStringLiteral("Замовлення № ") + m_input.orderNumber + QStringLiteral(" від ") +
                         win::formatDate(m_input.orderDate));
        m_values.set(4, 3, QStringLiteral("Замовник:"));
        m_values.set(4, 4, m_input.clientName);
        int column = 0;
        const auto columns = m_production ? std::span<const WorkbookColumn>(productionColumns)
                                          : std::span<const WorkbookColumn>(calculationColumns);
        for (const WorkbookColumn& c : columns) {
            ++column;
            // A column of width 0 is not touched here; fitNumberColumns then measures it against
            // defaultWidth.
            if (c.width > 0)
                X.Columns(column).ColumnWidth(c.width);
            m_values.set(headerRow, column, QString::fromUtf16(c.header));
        }
    }

    // Each written line keeps the row of its own place; returns the total row.
    int productionLines() {
        // A roller shutter's lines are all priced lines; a door's are its production lines.
        const bool everyLine = itemKind(m_input.itemText) == ItemKind::RollerShutter;
        int lastWritten = headerRow;
        // endLine is exclusive: with endLine 5 the places are 1 to 4.
        for (int i = 1; i < m_input.endLine; ++i) {
            const TOrderCalcLine& line = m_input.lines.line(i);
            if (line.group == 0 && !everyLine)
                continue;
            // A skipped line leaves its row empty. With places 1, 2 and 4 written and 3 skipped,
            // the rows are 7, 8 and 10, row 9 stays blank and the total goes to row 11. With
            // nothing written the total lands in row 7, right below the headers.
            const int row = i + headerRow;
            const double sum = lineValue(line);
            const QVariant cells[] = {line.number,
                                      line.code,
                                      line.kitName,
                                      line.weight,
                                      plusWhen(line.calcPW),
                                      plusWhen(line.calcBPW),
                                      plusWhen(line.calc),
                                      line.unitName,
                                      line.qunt,
                                      line.quantity,
                                      line.qunt * line.quantity,
                                      line.price,
                                      line.margin,
                                      line.waste,
                                      sum};
            for (int column = 1; column <= 15; ++column)
                m_values.set(row, column, cells[column - 1]);
            // Adding unrounded sums means the total can differ from the sum of the figures shown:
            // three lines of 0.0004 each show as zero, yet the total of 0.0012 shows 0.001.
            m_total += sum;
            lastWritten = row;
        }
        // The total follows the last written line, also where priced lines sat between them.
        return lastWritten + 1;
    }

    // The priced lines one after another; returns the total row.
    int calculationLines() {
        int row = firstLineRow;
        for (int i = 1; i < m_input.endLine; ++i) {
            const TOrderCalcLine& line = m_input.lines.line(i);
            // Skipped lines take no row here, unlike in productionLines, so the first column can
            // count row - headerRow: 1 in row 7, 2 in row 8.
            if (line.group != 0 || line.code.isEmpty())
                continue;
            const double sum = lineValue(line);
            const QVariant cells[] = {
                row - headerRow,           line.code,  line.kitName, line.unitName, line.qunt, line.quantity,
                line.qunt * line.quantity, line.price, line.margin,  line.waste,    sum};
            for (int column = 1; column <= 11; ++column)
                m_values.set(row, column, cells[column - 1]);
            m_total += sum;
            ++row;
        }
        return row;
    }

    void centre(const QString& address) {
        X.Range(address).HorizontalAlignment(3);
        X.Range(address).VerticalAlignment(2);
    }

    // fitNumberColumns measures the total row as bold of 12 points, so a change of font here must
    // be made there too.
    void totalRow(int T) {
        X.Rows(T).Font().Bold(true);
        X.Rows(T).Font().Size(12);
    }

    void productionFormats(int T) {
        X.Range(rowsAddress(QStringLiteral("A"), headerRow, QStringLiteral("O"), T)).Borders().LineStyle(1);
        centre(rowsAddress(QStringLiteral("A"), firstLineRow, QStringLiteral("B"), T));
        // Long component names wrap, as in the costing of the priced lines.
        X.Range(rowsAddress(QStringLiteral("C"), firstLineRow, QStringLiteral("C"), T)).WrapText(true);
        centre(rowsAddress(QStringLiteral("D"), firstLineRow, QStringLiteral("O"), T));
        totalRow(T);
        // The total row has no quantities or prices, only its sum.
        for (const NumberBlock& block : productionNumbers) {
            // string_view compares the letters; comparing the bare pointers would compare
            // addresses. Only the sum column is formatted down to T, the others stop one row
            // earlier.
            const int last = std::string_view(block.first) == "O" ? T : T - 1;
            // Without written lines T is 7 and last is 6, above firstLineRow, so there is no range
            // to format.
            if (hasRows(firstLineRow, last))
                X.Range(rowsAddress(QString::fromLatin1(block.first), firstLineRow,
                                    QString::fromLatin1(block.last), last))
                    .NumberFormatLocal(block.format());
        }
    }

    void calculationFormats(int T) {
        X.Range(rowsAddress(QStringLiteral("A"), headerRow, QStringLiteral("K"), T)).Borders().LineStyle(1);
        centre(rowsAddress(QStringLiteral("A"), firstLineRow, QStringLiteral("B"), T));
        X.Range(rowsAddress(QStringLiteral("C"), firstLineRow, QStringLiteral("C"), T)).WrapText(true);
        centre(rowsAddress(QStringLiteral("D"), firstLineRow, QStringLiteral("K"), T));
        totalRow(T);
        // These blocks run through the total row as well; its cells in E to J hold no value, so
        // the format shows only on the sum in K.
        for (const NumberBlock& block : calculationNumbers)
            X.Range(rowsAddress(QString::fromLatin1(block.first), firstLineRow,
                                QString::fromLatin1(block.last), T))
                .NumberFormatLocal(block.format());
    }

    // Each column as wide as its layout says, or as its widest number shown in its row's font
    // needs (the total row's is bold of 12 points), so that no number prints as "###".
    void fitNumberColumns(int T) {
        const auto columns = m_production ? std::span<const WorkbookColumn>(productionColumns)
                                          : std::span<const WorkbookColumn>(calculationColumns);
        const auto blocks = m_production ? std::span<const NumberBlock>(productionNumbers)
                                         : std::span<const NumberBlock>(calculationNumbers);
        for (int column = 1; column <= int(columns.size()); ++column) {
            std::optional<int> decimals; // the general format
            for (const NumberBlock& block : blocks) {
                // Production column 12 is L, inside K to L, and gets 3 decimals; column 10 is J,
                // in no block, and keeps the general format.
                if (column >= columnNumber(block.first) && column <= columnNumber(block.last))
                    decimals = block.decimals;
            }
            const double layout = columns[size_t(column - 1)].width;
            double width = layout > 0 ? layout : defaultWidth;
            for (int row = firstLineRow; row <= T; ++row) {
                const QVariant value = m_values.value(row, column);
                const int type = value.typeId();
                if (type != QMetaType::Double && type != QMetaType::Int && type != QMetaType::LongLong)
                    continue;
                const bool total = row == T;
                width =
                    std::max(width, numberColumnWidth(value.toDouble(), decimals, total ? 12 : 11, total));
            }
            // A column is only ever widened. With a layout of 10 and a number needing 10.4 it
            // becomes 11; where the layout suffices, the width set in header stays.
            if (width > (layout > 0 ? layout : defaultWidth))
                X.Columns(column).ColumnWidth(std::ceil(width));
        }
    }

    sheet::Application& X;
    // Held by reference, so the input must outlive the writer.
    const CostingWorkbookInput& m_input;
    // Must stay declared before m_last, whose initialiser reads it: members are initialised in
    // order of declaration.
    const bool m_production;
    const QString m_last; // the last column
    ValueBlock m_values;
    double m_total = 0; // of the unrounded line sums
};

} // namespace

bool hasCostingData(const CostingWorkbookInput& input) {
    return input.endLine > 0 && input.mode != CostingMode::None;
}

QString writeCostingWorkbook(const CostingWorkbookInput& input, const QString& programFolder) {
    if (!hasCostingData(input))
        throw EWorkbookError(NoCostingDataText);
    // The same test for Production as in the writer's constructor, so the file name and the layout
    // agree.
    const QString path =
        costingWorkbookPath(input.mode == CostingMode::Production, programFolder, input.orderNumber);
    // Each run of the callback makes a new writer, so values and total start empty. An exception
    // from here leaves the function before the path is returned.
    saveWorkbook(
        path, [&input](sheet::Application& X, sheet::Workbook& W) { CostingSheetWriter(X, input).build(W); });
    return path;
}

} // namespace orders
