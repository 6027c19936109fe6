/*
 * Estimates, cell by cell, whether the text of a sheet would be drawn cut, and words one line for
 * each cell that fails. cutCells builds a FitCheck, whose constructor derives what depends on the
 * whole sheet: the digit width, the default line spacing, the map of merged cells and the last
 * column. faults then turns each stored value into its shown text and hands it to checkCell, which
 * tests the width first and the height after it. Widths are in pixels and heights in points, so
 * font metrics enter a height only as a ratio of two line spacings.
 */
#include "tests/support/WorkbookFit.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double defaultColumnWidth = 8.43; // characters, where a column has no width of its own
constexpr double defaultRowHeight = 15;     // points, the row of the default font
constexpr double columnPadding = 5;         // pixels of a column that hold no text
constexpr double tolerance = 0.5;           // pixels or points that rounding may take

// Corners count from 1 and are inclusive, so loops over a Rect run with <=.
struct Rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// Letters are digits 1 to 26 in base 26: "AB12" gives column 1 * 26 + 2 = 28 and row 12. A
// reference without a number gives row 0.
void splitCell(const QString& cell, int& row, int& column) {
    column = 0;
    qsizetype pos = 0;
    while (pos < cell.size() && cell.at(pos).isLetter()) {
        column = column * 26 + (cell.at(pos).toUpper().unicode() - u'A' + 1);
        ++pos;
    }
    row = cell.mid(pos).toInt();
}

// The inverse of splitCell. There is no zero digit, hence the rest - 1: 28 gives B (27 % 26 = 1),
// then 27 / 26 = 1 gives A, so "AB". The names must match the file's addresses exactly, as they
// serve as lookup keys.
QString cellName(int row, int column) {
    QString letters;
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters + QString::number(row);
}

// A single cell such as "B7" splits into one corner, which is then both the first and the last.
Rect rectOf(const QString& range) {
    const QStringList corners = range.split(QLatin1Char(':'));
    Rect rect;
    splitCell(corners.value(0), rect.top, rect.left);
    splitCell(corners.value(corners.size() - 1), rect.bottom, rect.right);
    return rect;
}

// The measuring device: a page at 96 dots an inch.
const QImage& sheetScale() {
    // Built once and never painted on; only its resolution matters. 96 / 0.0254 rounds to 3780
    // dots a metre, which makes results independent of the screen the tests run on.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = int(std::lround(96 / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// Stands in for the default font when the workbook has no formats.
XlsxFont standardFont() {
    XlsxFont font;
    font.name = QStringLiteral("Calibri");
    font.size = 11;
    return font;
}

QFont qtFont(const XlsxFont& font) {
    QFont result(font.name);
    // Qt accepts only point sizes above zero, so a font without a size gets 11.
    result.setPointSizeF(font.size > 0 ? font.size : 11);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    // Hinting would snap advances to whole pixels, and the error would add up over a long text.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// Digits of the integer part grouped by threes with a no-break space.
QString grouped(const QString& digits) {
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // The space goes before a digit when the digits left are a multiple of three: "1234567"
        // breaks at i = 1 and i = 4. The test i > 0 keeps "123" from starting with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QChar(0x00A0);
        out += digits.at(i);
    }
    return out;
}

// The general format shows fewer decimals where the column is narrow: its whole part must fit.
QString generalNumber(double value) {
    return QString::number(std::round(value), 'f', 0);
}

// A number as its format shows it: the formats the workbooks write (grouping, fixed decimals,
// whole numbers, dates); any other one as "General".
QString shownNumber(double value, const QString& format) {
    if (format.isEmpty() || format.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ||
        format == QLatin1String("@"))
        return generalNumber(value);
    // Only the first section is read; a negative number takes it too and gets a plain minus below.
    const QString positive = format.section(QLatin1Char(';'), 0, 0);
    // Dates must be tested before the digit placeholders, since a date code has no 0 or # and
    // would end as a general number.
    if (positive.contains(QLatin1String("yy")) || positive.contains(QLatin1String("dd"))) {
        // A date serial counts days from 30 December 1899 with the time of day as its fraction; .5
        // adds 43200000 milliseconds.
        const QDateTime moment =
            QDate(1899, 12, 30).startOfDay().addMSecs(qint64(std::llround(value * 86400000.0)));
        return moment.toString(positive.contains(QLatin1Char('h')) ? QStringLiteral("dd.MM.yyyy hh:mm:ss")
                                                                   : QStringLiteral("dd.MM.yyyy"));
    }
    if (!positive.contains(QLatin1Char('0')) && !positive.contains(QLatin1Char('#')))
        return generalNumber(value);
    const qsizetype point = positive.indexOf(QLatin1Char('.'));
    int decimals = 0;
    if (point >= 0) {
        // A # counts like a 0, so "0.##" is measured with both decimals, the widest it can show.
        for (qsizetype i = point + 1;
             i < positive.size() && (positive.at(i) == u'0' || positive.at(i) == u'#'); ++i)
            ++decimals;
    }
    // The sign is left off until the digits are grouped, as grouped would count it as a digit.
    // With "#,##0.00", -1234.5 goes through "1234.50" and "1 234" to "-1 234,50".
    const QString fixed = QString::number(std::fabs(value), 'f', decimals);
    QString whole = fixed.section(QLatin1Char('.'), 0, 0);
    const QString fraction = fixed.section(QLatin1Char('.'), 1, 1);
    if (positive.contains(QLatin1Char(',')))
        whole = grouped(whole);
    QString shown = (value < 0 ? QStringLiteral("-") : QString()) + whole;
    if (decimals > 0)
        shown += QLatin1Char(',') + fraction;
    return shown;
}

// A number format touches only doubles. A cell without a value gives an empty text, which faults
// skips.
QString shownValue(const QVariant& value, const XlsxFormat& format) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::Double:
        return shownNumber(value.toDouble(), format.numberFormat);
    default:
        return value.toString();
    }
}

// Holds a reference to the content, which must outlive the object.
class FitCheck {
public:
    explicit FitCheck(const XlsxContent& file) : m_file(file) {
        // Must come before the metrics below, which measure this font.
        if (!file.formats.empty())
            m_defaultFont = qtFont(file.formats.front().font);
        const QFontMetricsF metrics(m_defaultFont, &sheetScale());
        m_digit = metrics.horizontalAdvance(QLatin1Char('0'));
        m_defaultLine = metrics.lineSpacing();
        // Every cell of a range maps to the whole range, so "C35:E37" makes nine entries and one
        // lookup finds the area from any of them.
        for (const QString& merge : file.merges) {
            const Rect rect = rectOf(merge);
            for (int row = rect.top; row <= rect.bottom; ++row)
                for (int column = rect.left; column <= rect.right; ++column)
                    m_mergeOf[cellName(row, column)] = rect;
        }
        // A print area sets the limit even when cells lie beyond it, because text running past it
        // would not be printed.
        if (!file.page.printArea.isEmpty()) {
            m_lastColumn = rectOf(file.page.printArea).right;
        } else {
            for (const auto& [address, cell] : file.cells) {
                int row = 0;
                int column = 0;
                splitCell(address, row, column);
                m_lastColumn = std::max(m_lastColumn, column);
            }
            for (const auto& [column, width] : file.columnWidths)
                m_lastColumn = std::max(m_lastColumn, column);
        }
    }

    QStringList faults() const {
        QStringList found;
        for (const auto& [address, cell] : m_file.cells) {
            const XlsxFormat format = m_file.format(address);
            const QString text = shownValue(cell.value, format);
            if (text.trimmed().isEmpty())
                continue;
            // The stored type decides, not the shown text: only a real text may run on into its
            // neighbours.
            const QString fault = checkCell(address, text, cell.value.typeId() == QMetaType::QString, format);
            if (!fault.isEmpty())
                found << fault;
        }
        return found;
    }

private:
    // Pixels of a column: its characters of room and its padding.
    double columnPixels(int column) const {
        // With a digit of 7 pixels the default column is 8.43 * 7 + 5, about 64 pixels.
        return m_file.columnWidth(column).value_or(defaultColumnWidth) * m_digit + columnPadding;
    }

    // A merged cell counts as occupied even without a value, since text does not run into a merged
    // range. A cell that has only a format is empty.
    bool isEmpty(int row, int column) const {
        const QString address = cellName(row, column);
        if (m_mergeOf.count(address) != 0)
            return false;
        const QVariant value = m_file.value(address);
        return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    }

    // Pixels of the empty cells beside one, going by step, up to the sheet's last column.
    double freeBeside(int row, int column, int step) const {
        // Stops at the first occupied cell: from B5 to the right with C5 and D5 empty and E5
        // filled, it adds C and D. Their padding counts, as the text is drawn across it.
        double free = 0;
        for (int next = column + step; next >= 1 && next <= m_lastColumn && isEmpty(row, next); next += step)
            free += columnPixels(next);
        return free;
    }

    static int wrappedLines(const QString& text, double room, const QFontMetricsF& metrics) {
        int lines = 0;
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            QString current;
            for (const QString& word : paragraph.split(QLatin1Char(' '))) {
                const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
                if (metrics.horizontalAdvance(candidate) <= room + tolerance) {
                    current = candidate;
                    continue;
                }
                // The word did not fit, so what stands before it is finished as a line; a first
                // word has nothing before it.
                if (!current.isEmpty())
                    ++lines;
                current = word;
                // A word wider than the room breaks between its characters.
                while (current.size() > 1 && metrics.horizontalAdvance(current) > room + tolerance) {
                    // At least one character is taken each time, so the loop ends even when the
                    // room is narrower than a character.
                    qsizetype fits = 1;
                    while (fits < current.size() && metrics.horizontalAdvance(current.left(fits + 1)) <= room)
                        ++fits;
                    ++lines;
                    // The remainder stays open, and the next word may still join it on the same
                    // line.
                    current = current.mid(fits);
                }
            }
            // Closes the last line of the paragraph; an empty paragraph also takes a line, so
            // "a\n\nb" counts three.
            ++lines;
        }
        return lines;
    }

    QString checkCell(const QString& address, const QString& text, bool isText,
                      const XlsxFormat& format) const {
        int row = 0;
        int column = 0;
        splitCell(address, row, column);
        const auto merge = m_mergeOf.find(address);
        const bool merged = merge != m_mergeOf.end();
        const Rect area = merged ? merge->second : Rect{row, column, row, column};
        // One padding is taken off for the whole area: three columns of 64 pixels give 192 - 5 =
        // 187.
        double room = -columnPadding;
        for (int c = area.left; c <= area.right; ++c)
            room += columnPixels(c);
        const QFont font = qtFont(format.font);
        const QFontMetricsF metrics(font, &sheetScale());
        // A font with twice the default line spacing gets lines of 30 points.
        const double lineHeight = defaultRowHeight * metrics.lineSpacing() / m_defaultLine;
        // A row without a height of its own is at least as high as one line of its fonts.
        double height = 0;
        for (int r = area.top; r <= area.bottom; ++r)
            height += m_file.rowHeight(r).value_or(std::max(defaultRowHeight, lineHeight));

        const double width = metrics.horizontalAdvance(text);
        const QString where =
            merged ? QStringLiteral("%1 (%2:%3)")
                         .arg(address, cellName(area.top, area.left), cellName(area.bottom, area.right))
                   : address;
        const QString shown = QStringLiteral("%1 «%2»").arg(
            where, text.size() > 60 ? text.left(57) + QStringLiteral("...") : text);

        int lines = 1;
        if (format.wrap) {
            lines = wrappedLines(text, room, metrics);
        } else if (width > room + tolerance) {
            // Numbers and merged cells keep just their own room.
            double reach = room;
            if (isText && !merged) {
                const double right = freeBeside(row, column, 1);
                const double left = freeBeside(row, column, -1);
                // Centred text sticks out equally on both sides, so the narrower side limits it:
                // 10 pixels free on the left and 40 on the right add 20.
                if (format.horizontal == QLatin1String("right"))
                    reach += left;
                else if (format.horizontal == QLatin1String("center"))
                    reach += 2 * std::min(left, right);
                else
                    reach += right;
            }
            if (width > reach + tolerance)
                return QStringLiteral("%1: %2 px of text in %3 px of room, not wrapped")
                    .arg(shown)
                    .arg(width, 0, 'f', 0)
                    .arg(reach, 0, 'f', 0);
        }
        // A row of its own height, or merged rows, keep their height; any other grows to its text.
        const bool fixedHeight = merged || m_file.rowHeight(row).has_value();
        // An unwrapped text counts as one line and is tested too, so a large font in a low row of
        // set height is reported.
        const double needed = lines * lineHeight;
        if (fixedHeight && needed > height + tolerance)
            return QStringLiteral("%1: %2 lines of %3 pt in %4 pt of rows")
                .arg(shown)
                .arg(lines)
                .arg(needed / lines, 0, 'f', 1)
                .arg(height, 0, 'f', 1);
        return QString();
    }

    const XlsxContent& m_file;
    QFont m_defaultFont = qtFont(standardFont());
    double m_digit = 7;
    double m_defaultLine = 1;
    std::map<QString, Rect> m_mergeOf; // every cell of a merged range
    // Starts at 1 so that an empty sheet still has a valid column.
    int m_lastColumn = 1;
};

} // namespace

QStringList cutCells(const XlsxContent& file) {
    return FitCheck(file).faults();
}
