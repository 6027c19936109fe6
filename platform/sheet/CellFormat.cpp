/*
 * Merges formats setting by setting according to when each was made, and turns the automation's
 * colours and number formats into the file's notation. Both number format functions go through
 * walkFormat, which hands them just the characters that carry meaning. The one for the file's
 * notation first looks for digits grouped by a space and passes the text to the regional one when
 * it finds them. The code checks at the end throw ESheetError and change nothing.
 */
#include "platform/sheet/CellFormat.h"

#include "platform/sheet/SheetTypes.h"

namespace sheet {

// Properties are folded independently, so the result can mix both formats. A tie keeps this
// format's setting, and one never set (moment 0) replaces nothing. A property added to CellFormat
// needs a line here and in isEmpty.
void CellFormat::foldFrom(const CellFormat& other) {
    fontName.foldFrom(other.fontName);
    fontSize.foldFrom(other.fontSize);
    bold.foldFrom(other.bold);
    italic.foldFrom(other.italic);
    underline.foldFrom(other.underline);
    fontColor.foldFrom(other.fontColor);
    horizontalAlignment.foldFrom(other.horizontalAlignment);
    verticalAlignment.foldFrom(other.verticalAlignment);
    wrapText.foldFrom(other.wrapText);
    numberFormat.foldFrom(other.numberFormat);
    fillColor.foldFrom(other.fillColor);
    for (size_t side = 0; side < borders.size(); ++side)
        borders[side].foldFrom(other.borders[side]);
}

bool CellFormat::isEmpty() const {
    bool anyBorder = false;
    for (const auto& side : borders)
        anyBorder = anyBorder || side.isSet();
    return !anyBorder && !fontName.isSet() && !fontSize.isSet() && !bold.isSet() && !italic.isSet() &&
           !underline.isSet() && !fontColor.isSet() && !horizontalAlignment.isSet() &&
           !verticalAlignment.isSet() && !wrapText.isSet() && !numberFormat.isSet() && !fillColor.isSet();
}

std::uint32_t fileColor(int automationColor) {
    if (automationColor < 0 || automationColor > 0xFFFFFF)
        throw ESheetError(QStringLiteral("%1 is not a colour value").arg(automationColor));
    const auto value = std::uint32_t(automationColor);
    // Swaps the outer bytes and keeps green in place: 255, pure red, becomes 0xFF0000.
    return ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

namespace {

bool isPlaceholder(QChar c) {
    return c == u'#' || c == u'0' || c == u'?';
}

bool isGroupSpace(QChar c) {
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// Walks a format text, handing every character outside quotes, escapes and brackets to
// plain(index) and copying the rest unchanged to out.
template <typename Plain> void walkFormat(const QString& format, QString& out, Plain plain) {
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'"') {
            const qsizetype close = format.indexOf(u'"', i + 1);
            // An unclosed quote or bracket runs to the end of the text. The index stops at end - 1
            // because the loop still adds one.
            const qsizetype end = close < 0 ? format.size() : close + 1;
            out += format.mid(i, end - i);
            i = end - 1;
        } else if (c == u'[') {
            const qsizetype close = format.indexOf(u']', i + 1);
            const qsizetype end = close < 0 ? format.size() : close + 1;
            out += format.mid(i, end - i);
            i = end - 1;
        } else if ((c == u'\\' || c == u'_' || c == u'*') && i + 1 < format.size()) {
            // The sign and the character after it are copied as a pair, so an escaped comma or
            // space is not translated. A lone sign at the very end goes to plain.
            out += format.mid(i, 2);
            ++i;
        } else {
            plain(i);
        }
    }
}

// A space between two digit placeholders groups thousands.
bool groupsDigits(const QString& format, qsizetype i) {
    // Looks at the neighbours in the source text, not in the output. The bounds are tested before
    // the neighbours are read.
    return isGroupSpace(format.at(i)) && i > 0 && i + 1 < format.size() && isPlaceholder(format.at(i - 1)) &&
           isPlaceholder(format.at(i + 1));
}

} // namespace

QString fileNumberFormatFromLocal(const QString& localFormat) {
    QString out;
    walkFormat(localFormat, out, [&](qsizetype i) {
        const QChar c = localFormat.at(i);
        // "# ##0,00" becomes "#,##0.00": the space stands between two placeholders, the comma
        // turns into a point.
        if (c == u',')
            out += QLatin1Char('.');
        else if (groupsDigits(localFormat, i))
            out += QLatin1Char(',');
        else
            out += c;
    });
    return out;
}

QString fileNumberFormat(const QString& format) {
    bool regional = false;
    QString ignored;
    // Only the search matters in this pass; the copied text is dropped. Without a grouping space,
    // "0,00" is kept as it is.
    walkFormat(format, ignored, [&](qsizetype i) { regional = regional || groupsDigits(format, i); });
    return regional ? fileNumberFormatFromLocal(format) : format;
}

void checkHorizontalAlignment(int code) {
    if (code < 1 || code > 4)
        throw ESheetError(QStringLiteral("%1 is not a horizontal alignment").arg(code));
}

void checkVerticalAlignment(int code) {
    if (code < 1 || code > 3)
        throw ESheetError(QStringLiteral("%1 is not a vertical alignment").arg(code));
}

// 0, which BorderLine uses for no line, is refused too.
void checkLineStyle(int code) {
    if (code != 1 && code != 2)
        throw ESheetError(QStringLiteral("%1 is not a border line style").arg(code));
}

void checkWeight(int code) {
    if (code != 1 && code != 2)
        throw ESheetError(QStringLiteral("%1 is not a border weight").arg(code));
}

} // namespace sheet
