#pragma once
// Reads back what a test wrote as an Office Open XML workbook: the sheet names, and of the first
// sheet its cells with their resolved formats, merges, column widths, row heights and page
// set-up. Only what the workbook tests look at; anything unreadable throws std::runtime_error.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>
#include <vector>

struct XlsxFont {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString color; // "FF0000" (red, green, blue), empty for the default
};

// Border styles as the file names them: "thin", "hair", "dashed", "dotted"; empty for none.
struct XlsxBorders {
    QString left;
    QString right;
    QString top;
    QString bottom;
};

struct XlsxFormat {
    XlsxFont font;
    QString fill;                                     // solid fill colour "C0C0C0", empty for none
    QString numberFormat = QStringLiteral("General"); // the file's code, built-in ones spelt out
    QString horizontal;                               // "left", "center", "right"; empty for general
    QString vertical;                                 // "top", "center"; empty for bottom
    bool wrap = false;
    XlsxBorders borders;
};

struct XlsxPageSetup {
    QString orientation; // "portrait" or "landscape"; empty when not written
    int paperSize = 0;
    bool fitToPage = false;
    int fitToWidth = 1;
    int fitToHeight = 1;
    int scale = 100;
    // Inches, as the file holds them.
    double leftMargin = 0;
    double rightMargin = 0;
    double topMargin = 0;
    double bottomMargin = 0;
    bool horizontalCentered = false;
    bool verticalCentered = false;
    QString printArea; // "A1:G40", from the defined name of the first sheet
    QString titleRows; // "1:1", the rows printed on every page, likewise
};

struct XlsxContent {
    QStringList sheetNames;
    QStringList merges; // "A1:G1", in file order
    XlsxPageSetup page;
    int cellFormatCount = 0; // entries of cellXfs
    QString zoom;            // the sheet view's zoomScale, empty when not written

    // A cell's value: QString, double or bool; an invalid QVariant for an absent or blank cell.
    QVariant value(const QString& cell) const;
    // A cell's format: its own, else its row's, else its column's, else the default.
    XlsxFormat format(const QString& cell) const;
    // In characters of the standard font as the automation counts them; none when not set.
    std::optional<double> columnWidth(int column) const;
    // In points; none when not set.
    std::optional<double> rowHeight(int row) const;
    // Every cell the file holds, by address ("B7").
    QStringList cellAddresses() const;

    // Filled by the reader.
    struct Cell {
        QVariant value;
        int style = 0;
    };
    std::map<QString, Cell> cells;
    std::map<int, int> rowStyles;    // rows with a format of their own
    std::map<int, int> columnStyles; // columns with a format
    std::map<int, double> columnWidths;
    std::map<int, double> rowHeights;
    std::vector<XlsxFormat> formats; // by cellXfs index
};

XlsxContent readXlsx(const QString& path);

// The number a workbook holds for a date: its days since 30 December 1899.
inline double serialOf(const QDate& date) {
    return double(QDate(1899, 12, 30).daysTo(date));
}
