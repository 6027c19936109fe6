/*
 * Reads the parts of an xlsx package that describe its first worksheet part into one XlsxContent,
 * using libzip for the package and Qt's stream reader for the XML. readXlsx takes the workbook,
 * the shared strings, the styles and then the sheet, whose cells refer to strings and formats by
 * index. Each reader is one pass over the elements that picks them by name and ends in checkXml,
 * so broken XML throws instead of giving half a result. The lookups of XlsxContent at the end work
 * on the filled maps alone.
 */
#include "tests/support/XlsxReader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <zip.h>

namespace {

// Marked noreturn so that callers can go on after a failed check without a return of their own.
[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

// Discarding frees the archive without writing anything back, which suits a package opened only
// for reading.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// Owns the open archive for as long as parts are read from it; the unique_ptr makes it impossible
// to copy, so the archive is closed once.
class Package {
public:
    explicit Package(const QString& path) {
        int error = 0;
        // A failed open gives null and sets the error code, which goes into the message.
        m_archive.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
        if (!m_archive)
            fail(QStringLiteral("%1 is not a zip package (libzip error %2)").arg(path).arg(error));
    }

    // Lets the caller ask for an optional part first, since entry throws when the part is absent.
    bool has(const char* name) const { return zip_name_locate(m_archive.get(), name, 0) >= 0; }

    // Returns the whole unpacked part. The size from zip_stat sets the buffer, so the entry is
    // read in one call.
    QByteArray entry(const char* name) const {
        zip_stat_t stat;
        if (zip_stat(m_archive.get(), name, 0, &stat) != 0)
            fail(QStringLiteral("The package has no %1").arg(QString::fromUtf8(name)));
        // The handle is closed on return and also when a check below throws, in both cases before
        // the archive itself.
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(m_archive.get(), name, 0),
                                                               zip_fclose);
        if (!file)
            fail(QStringLiteral("Cannot open %1 in the package").arg(QString::fromUtf8(name)));
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        // The buffer starts uninitialized, so a short read or an error must throw; otherwise stray
        // bytes would go to the parser.
        if (zip_fread(file.get(), data.data(), stat.size) != zip_int64_t(stat.size))
            fail(QStringLiteral("Cannot read %1 in the package").arg(QString::fromUtf8(name)));
        return data;
    }

private:
    std::unique_ptr<zip_t, ZipCloser> m_archive;
};

// A missing attribute reads as an empty string, which toInt turns into 0 and isTrue into false.
// The readers rely on this: a cell without "s" has format 0.
QString attr(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QLatin1String(name)).toString();
}

// Both spellings are valid booleans in the XML of a workbook.
bool isTrue(const QString& value) {
    return value == QLatin1String("1") || value == QLatin1String("true");
}

// The name is compared without its namespace prefix, so a file that writes "x:row" is read like
// one that writes "row".
bool opens(const QXmlStreamReader& xml, const char* name) {
    return xml.isStartElement() && xml.name() == QLatin1String(name);
}

bool closes(const QXmlStreamReader& xml, const char* name) {
    return xml.isEndElement() && xml.name() == QLatin1String(name);
}

// The reader's atEnd also turns true on an error, so the loops stop quietly at broken XML. Each
// reader must call this after its loop to tell that from a real end.
void checkXml(const QXmlStreamReader& xml, const char* part) {
    if (xml.hasError())
        fail(QStringLiteral("%1: %2").arg(QString::fromUtf8(part), xml.errorString()));
}

// Drops the alpha pair: "FFFF0000" becomes "FF0000". A color given without rgb stays empty.
QString rgbOf(const QString& argb) {
    return argb.size() == 8 ? argb.mid(2) : argb;
}

// The built-in number formats a writer refers to by number.
QString builtInNumberFormat(int id) {
    // A number outside this table gives a marker such as "builtin 37", not a format code.
    static const std::map<int, const char*> formats = {
        {0, "General"}, {1, "0"},         {2, "0.00"},      {3, "#,##0"},          {4, "#,##0.00"}, {9, "0%"},
        {10, "0.00%"},  {11, "0.00E+00"}, {14, "m/d/yyyy"}, {22, "m/d/yyyy h:mm"}, {49, "@"},
    };
    const auto found = formats.find(id);
    return found == formats.end() ? QStringLiteral("builtin %1").arg(id) : QString::fromLatin1(found->second);
}

// Column letters and row of "B7"; row 0 for a bad reference.
void splitCell(const QString& cell, int& row, int& column) {
    // Letters count from 1, so "Z" is 26 and "AA" is 1 * 26 + 1 = 27.
    column = 0;
    qsizetype pos = 0;
    while (pos < cell.size() && cell.at(pos).isLetter()) {
        column = column * 26 + (cell.at(pos).toUpper().unicode() - u'A' + 1);
        ++pos;
    }
    row = cell.mid(pos).toInt();
}

// The width the automation was given, back from the file's width of the standard font
// (7 pixels a character and 5 of padding).
double charactersOf(double fileWidth) {
    // Rounding to whole pixels first undoes the fractions of the file: 9.140625 * 7 is 63.98, so
    // 64 pixels, and (64 - 5) / 7 gives 8.43. Below 12 pixels, the width of one character with its
    // padding, the scale is linear: 6 pixels are 0.5. Both branches give 1 at 12, so there is no
    // jump.
    const double pixels = std::round(fileWidth * 7);
    const double characters = pixels >= 12 ? (pixels - 5) / 7 : pixels / 12;
    return std::round(characters * 100) / 100;
}

// Cells refer to these strings by position, so each item adds exactly one entry, even an empty
// one. A text in several formatted runs has a "t" in each, and they are joined.
QStringList readSharedStrings(const QByteArray& data) {
    QStringList strings;
    QXmlStreamReader xml(data);
    QString current;
    // Phonetic runs hold reading hints in "t" elements of their own, which must not get into the
    // cell's text.
    bool inPhonetic = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (opens(xml, "si"))
            current.clear();
        else if (opens(xml, "rPh"))
            inPhonetic = true;
        else if (closes(xml, "rPh"))
            inPhonetic = false;
        else if (opens(xml, "t") && !inPhonetic)
            current += xml.readElementText();
        else if (closes(xml, "si"))
            strings.append(current);
    }
    checkXml(xml, "sharedStrings.xml");
    return strings;
}

void readFontPart(const QXmlStreamReader& xml, XlsxFont& font) {
    // A bare "b" or "i" element means on; only a val that is not true switches it off.
    const bool on = !xml.attributes().hasAttribute(QLatin1String("val")) || isTrue(attr(xml, "val"));
    if (xml.name() == QLatin1String("b"))
        font.bold = on;
    else if (xml.name() == QLatin1String("i"))
        font.italic = on;
    else if (xml.name() == QLatin1String("u"))
        font.underline = attr(xml, "val") != QLatin1String("none");
    else if (xml.name() == QLatin1String("sz"))
        font.size = attr(xml, "val").toDouble();
    else if (xml.name() == QLatin1String("name"))
        font.name = attr(xml, "val");
    else if (xml.name() == QLatin1String("color"))
        font.color = rgbOf(attr(xml, "rgb"));
}

// Called for every element inside a border, so others, such as the color of a side, fall through
// unchanged. A side without a style becomes an empty string.
void readBorderPart(const QXmlStreamReader& xml, XlsxBorders& border) {
    const QString style = attr(xml, "style");
    if (xml.name() == QLatin1String("left"))
        border.left = style;
    else if (xml.name() == QLatin1String("right"))
        border.right = style;
    else if (xml.name() == QLatin1String("top"))
        border.top = style;
    else if (xml.name() == QLatin1String("bottom"))
        border.bottom = style;
}

// Works in one pass because a stylesheet lists number formats, fonts, fills and borders before
// cellXfs, whose entries are resolved at once through their indexes.
void readStyles(const QByteArray& data, XlsxContent& content) {
    std::map<int, QString> numberFormats;
    std::vector<XlsxFont> fonts;
    std::vector<QString> fills;
    std::vector<XlsxBorders> borders;
    QXmlStreamReader xml(data);
    // The same element names occur in several lists: "xf" is also in cellStyleXfs, and "font" and
    // "fill" are also in dxfs. Only the section tells which ones count, and a stray one would
    // shift every later index.
    QString section; // the list being read: fonts, fills, borders, cellXfs or another one
    static const QStringList sections = {QStringLiteral("fonts"),        QStringLiteral("fills"),
                                         QStringLiteral("borders"),      QStringLiteral("cellXfs"),
                                         QStringLiteral("cellStyleXfs"), QStringLiteral("dxfs"),
                                         QStringLiteral("cellStyles"),   QStringLiteral("numFmts")};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && sections.contains(xml.name().toString())) {
            section = xml.name().toString();
            continue;
        }
        if (xml.isEndElement() && xml.name().toString() == section) {
            section.clear();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (section == QLatin1String("numFmts") && opens(xml, "numFmt")) {
            numberFormats[attr(xml, "numFmtId").toInt()] = attr(xml, "formatCode");
        } else if (section == QLatin1String("fonts")) {
            // The opening tag adds the font, and the elements that follow fill in the last one
            // added.
            if (opens(xml, "font"))
                fonts.emplace_back();
            else if (!fonts.empty())
                readFontPart(xml, fonts.back());
        } else if (section == QLatin1String("fills")) {
            // A fill without a foreground color keeps its empty entry, so the positions still
            // match fillId.
            if (opens(xml, "fill"))
                fills.emplace_back();
            else if (opens(xml, "fgColor") && !fills.empty())
                fills.back() = rgbOf(attr(xml, "rgb"));
        } else if (section == QLatin1String("borders")) {
            if (opens(xml, "border"))
                borders.emplace_back();
            else if (!borders.empty())
                readBorderPart(xml, borders.back());
        } else if (section == QLatin1String("cellXfs")) {
            if (opens(xml, "xf")) {
                XlsxFormat format;
                const int numberFormat = attr(xml, "numFmtId").toInt();
                // A code defined in the file wins over the built-in one of the same number.
                const auto custom = numberFormats.find(numberFormat);
                format.numberFormat =
                    custom != numberFormats.end() ? custom->second : builtInNumberFormat(numberFormat);
                // Here and in the two lines below, at() throws std::out_of_range for an index the
                // lists do not have.
                format.font = fonts.at(size_t(attr(xml, "fontId").toInt()));
                format.fill = fills.at(size_t(attr(xml, "fillId").toInt()));
                format.borders = borders.at(size_t(attr(xml, "borderId").toInt()));
                content.formats.push_back(format);
            } else if (opens(xml, "alignment") && !content.formats.empty()) {
                // The alignment is a child of "xf", so its format has already been added and is
                // completed here.
                XlsxFormat& format = content.formats.back();
                format.horizontal = attr(xml, "horizontal");
                format.vertical = attr(xml, "vertical");
                format.wrap = isTrue(attr(xml, "wrapText"));
            }
        }
    }
    checkXml(xml, "styles.xml");
    content.cellFormatCount = int(content.formats.size());
}

void readSheet(const QByteArray& data, const QStringList& strings, XlsxContent& content) {
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (opens(xml, "col")) {
            // One "col" element may cover a run of columns: min 2 and max 4 store the same width
            // for columns 2, 3 and 4.
            const int first = attr(xml, "min").toInt();
            const int last = attr(xml, "max").toInt();
            for (int column = first; column <= last; ++column) {
                // Only a width marked as custom is kept, so columnWidth stays empty for the others
                // and callers apply their default.
                if (xml.attributes().hasAttribute(QLatin1String("width")) && isTrue(attr(xml, "customWidth")))
                    content.columnWidths[column] = charactersOf(attr(xml, "width").toDouble());
                if (xml.attributes().hasAttribute(QLatin1String("style")))
                    content.columnStyles[column] = attr(xml, "style").toInt();
            }
        } else if (opens(xml, "row")) {
            const int row = attr(xml, "r").toInt();
            // A height without customHeight came from automatic fitting and is left out. The fit
            // check depends on this, because it takes any stored height as fixed.
            if (isTrue(attr(xml, "customHeight")))
                content.rowHeights[row] = attr(xml, "ht").toDouble();
            if (isTrue(attr(xml, "customFormat")))
                content.rowStyles[row] = attr(xml, "s").toInt();
        } else if (opens(xml, "c")) {
            const QString address = attr(xml, "r");
            // Type and style must be read before the inner loop, which moves the reader on to the
            // child elements.
            const QString type = attr(xml, "t");
            XlsxContent::Cell cell;
            cell.style = attr(xml, "s").toInt();
            // Consumes the cell up to its end tag; the atEnd test keeps a truncated file from
            // looping forever.
            while (!xml.atEnd() && !closes(xml, "c")) {
                xml.readNext();
                if (opens(xml, "v")) {
                    const QString text = xml.readElementText();
                    // Type "s" holds an index into the shared strings, and one out of range gives
                    // an empty text. Without a known type the value is a number.
                    if (type == QLatin1String("s"))
                        cell.value = strings.value(text.toInt());
                    else if (type == QLatin1String("b"))
                        cell.value = text == QLatin1String("1");
                    else if (type == QLatin1String("str") || type == QLatin1String("e"))
                        cell.value = text;
                    else
                        cell.value = text.toDouble();
                } else if (opens(xml, "t")) {
                    cell.value = xml.readElementText(); // an inline string
                }
            }
            // Stored even without a value, so a cell that only has a format keeps its style, with
            // an invalid QVariant as its value.
            content.cells[address] = cell;
        } else if (opens(xml, "mergeCell")) {
            content.merges.append(attr(xml, "ref"));
        } else if (opens(xml, "pageSetUpPr")) {
            content.page.fitToPage = isTrue(attr(xml, "fitToPage"));
        } else if (opens(xml, "sheetView")) {
            content.zoom = attr(xml, "zoomScale");
        } else if (opens(xml, "printOptions")) {
            content.page.horizontalCentered = isTrue(attr(xml, "horizontalCentered"));
            content.page.verticalCentered = isTrue(attr(xml, "verticalCentered"));
        } else if (opens(xml, "pageMargins")) {
            content.page.leftMargin = attr(xml, "left").toDouble();
            content.page.rightMargin = attr(xml, "right").toDouble();
            content.page.topMargin = attr(xml, "top").toDouble();
            content.page.bottomMargin = attr(xml, "bottom").toDouble();
        } else if (opens(xml, "pageSetup")) {
            content.page.orientation = attr(xml, "orientation");
            content.page.paperSize = attr(xml, "paperSize").toInt();
            // Assigned only when present, because a missing attribute would read as 0 and
            // overwrite the default of the field; the same holds for the next two.
            if (xml.attributes().hasAttribute(QLatin1String("fitToWidth")))
                content.page.fitToWidth = attr(xml, "fitToWidth").toInt();
            if (xml.attributes().hasAttribute(QLatin1String("fitToHeight")))
                content.page.fitToHeight = attr(xml, "fitToHeight").toInt();
            if (xml.attributes().hasAttribute(QLatin1String("scale")))
                content.page.scale = attr(xml, "scale").toInt();
        }
    }
    checkXml(xml, "sheet1.xml");
}

void readWorkbook(const QByteArray& data, XlsxContent& content) {
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        // Names are appended in the order of the workbook.
        if (opens(xml, "sheet")) {
            // Keeps every sheet's name, although only one sheet's cells are read.
            content.sheetNames.append(attr(xml, "name"));
        } else if (opens(xml, "definedName") && attr(xml, "localSheetId") == QLatin1String("0")) {
            // Must be read before readElementText, which leaves the reader on the end tag, where
            // there are no attributes.
            const QString name = attr(xml, "name");
            QString area = xml.readElementText();
            // Strips the sheet name and the absolute marks: "Sheet1!$A$1:$G$40" becomes "A1:G40".
            // Without a "!" the index is -1, so mid(0) keeps the whole text.
            area = area.mid(area.lastIndexOf(QLatin1Char('!')) + 1).remove(QLatin1Char('$'));
            if (name == QLatin1String("_xlnm.Print_Area"))
                content.page.printArea = area;
            else if (name == QLatin1String("_xlnm.Print_Titles"))
                content.page.titleRows = area;
        }
    }
    checkXml(xml, "workbook.xml");
}

} // namespace

// The strings must be loaded before the sheet, which looks them up while it reads. Their part is
// optional, as a workbook without shared texts may lack it; the other three are required, and
// entry throws without them.
XlsxContent readXlsx(const QString& path) {
    const Package package(path);
    XlsxContent content;
    readWorkbook(package.entry("xl/workbook.xml"), content);
    const QStringList strings = package.has("xl/sharedStrings.xml")
                                    ? readSharedStrings(package.entry("xl/sharedStrings.xml"))
                                    : QStringList();
    readStyles(package.entry("xl/styles.xml"), content);
    readSheet(package.entry("xl/worksheets/sheet1.xml"), strings, content);
    return content;
}

// An invalid QVariant means either no such cell or a cell without a value; use cells to tell them
// apart.
QVariant XlsxContent::value(const QString& cell) const {
    const auto found = cells.find(cell);
    return found == cells.end() ? QVariant() : found->second.value;
}

// The first style found wins: the cell's own, then its row's, then its column's, then format 0. A
// stored cell uses its own style even when that is 0, so it never falls back to its row or column.
XlsxFormat XlsxContent::format(const QString& cell) const {
    int style = 0;
    int row = 0;
    int column = 0;
    splitCell(cell, row, column);
    if (const auto found = cells.find(cell); found != cells.end())
        style = found->second.style;
    else if (const auto rowStyle = rowStyles.find(row); rowStyle != rowStyles.end())
        style = rowStyle->second;
    else if (const auto columnStyle = columnStyles.find(column); columnStyle != columnStyles.end())
        style = columnStyle->second;
    // Also throws when there are no formats at all, since even style 0 is then out of range.
    if (style < 0 || size_t(style) >= formats.size())
        fail(QStringLiteral("Cell %1 refers to format %2 of %3").arg(cell).arg(style).arg(formats.size()));
    return formats[size_t(style)];
}

// Empty means that the file sets no custom width; the caller chooses the default.
std::optional<double> XlsxContent::columnWidth(int column) const {
    const auto found = columnWidths.find(column);
    return found == columnWidths.end() ? std::nullopt : std::optional<double>(found->second);
}

// Empty means that the row has no fixed height and may grow with its text.
std::optional<double> XlsxContent::rowHeight(int row) const {
    const auto found = rowHeights.find(row);
    return found == rowHeights.end() ? std::nullopt : std::optional<double>(found->second);
}

QStringList XlsxContent::cellAddresses() const {
    QStringList addresses;
    for (const auto& entry : cells)
        addresses.append(entry.first);
    return addresses;
}
