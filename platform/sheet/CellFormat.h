#pragma once
// The format of a cell, a row or a column as the automation sets it: property by property, in
// the automation's own codes. Each setting remembers when it was made, so a cell that gets its
// format from its row and its column takes, property by property, whichever was set last.
#include <QString>
#include <array>
#include <cstdint>

namespace sheet {

template <typename T> struct Setting {
    T value{};
    quint64 when = 0; // 0: never set
    bool isSet() const { return when != 0; }
    void set(const T& newValue, quint64 moment) {
        value = newValue;
        when = moment;
    }
    // Takes the other's setting when it was made later.
    void foldFrom(const Setting& other) {
        if (other.when > when)
            *this = other;
    }
};

// One border side in the automation's codes: line style 1 continuous, 2 broken; weight
// 1 hairline, 2 thin. A line style of 0 is no line.
struct BorderLine {
    int lineStyle = 0;
    int weight = 0;
};

enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

struct CellFormat {
    Setting<QString> fontName;
    Setting<double> fontSize;
    Setting<bool> bold;
    Setting<bool> italic;
    Setting<bool> underline;
    Setting<int> fontColor; // the automation's colour value, blue in the high byte
    Setting<int> horizontalAlignment;
    Setting<int> verticalAlignment;
    Setting<bool> wrapText;
    Setting<QString> numberFormat; // already in the file's notation
    Setting<int> fillColor;
    std::array<Setting<BorderLine>, 4> borders; // indexed by Edge

    Setting<BorderLine>& border(Edge edge) { return borders[size_t(edge)]; }
    const Setting<BorderLine>& border(Edge edge) const { return borders[size_t(edge)]; }
    // Every setting of other that was made later than this one's replaces it.
    void foldFrom(const CellFormat& other);
    bool isEmpty() const;
};

// The automation's colour value (red + green * 256 + blue * 65536) as the file's 0xRRGGBB.
// Throws ESheetError outside 0..0xFFFFFF.
std::uint32_t fileColor(int automationColor);

// A number format in the file's notation ("#,##0.00"), from the regional notation of this
// program ("# ##0,00": a space or a no-break space groups thousands, a comma separates the
// decimals). Quoted text, escaped characters and bracketed parts stay as they are.
QString fileNumberFormatFromLocal(const QString& localFormat);
// A format given as the file's notation is kept, except that one whose digits are grouped by a
// space or a no-break space is taken to be in the regional notation and translated.
QString fileNumberFormat(const QString& format);

// Checks the automation codes; each throws ESheetError for a code the layer does not know.
void checkHorizontalAlignment(int code); // 1 general, 2 left, 3 centre, 4 right
void checkVerticalAlignment(int code);   // 1 top, 2 centre, 3 bottom
void checkLineStyle(int code);           // 1 continuous, 2 broken
void checkWeight(int code);              // 1 hairline, 2 thin

} // namespace sheet
