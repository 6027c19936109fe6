#pragma once
// The three pictures of the door window as lists of shapes, so that tests check them without
// pixels: the inside view of the main tab, the panel picture of the technical tab and the outside
// sketch of the drawing tab, with the pass door and windows placed on it. The window paints the
// lists (paintPicture) and keeps the sketch's state between repaints. The panel set is read from
// the panel places of the item's slots.
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdRules.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace gd {

struct PictureShape {
    enum class Kind { Rect, Fill, Line, Text };
    Kind kind = Kind::Line;
    // Rect and Fill: left, top, right and bottom, the right and bottom edge outside the area;
    // Line: from (left, top) to (right, bottom); Text: its top left at (left, top).
    int left = 0, top = 0, right = 0, bottom = 0;
    QColor pen;                // Rect: the outline; Line: the line; Text: the text
    QColor fill;               // Rect and Fill: no colour leaves the inside clear
    bool crossHatched = false; // Rect: a diagonal cross hatch in the fill colour
    QString text;
};
using Picture = std::vector<PictureShape>;

inline constexpr QSize InsideViewSize(249, 229);
inline constexpr QSize PanelPictureSize(313, 297);
inline constexpr QSize SketchSize(640, 370);

// The inside view of the main tab.
Picture insideView(const GdFormState& s);

// What keeps the panel places contiguous before the panel picture is drawn; the window applies
// it to its controls. Nothing to do unless the brand is Brevask or Quelmo and a panel is set.
struct PanelPlacesTidy {
    bool needed = false;
    std::vector<int> placesToFill;   // the places (1 to 15) that select their first item, "500"
    std::vector<int> firstItemSlots; // the profile and seal lists (by slot) that select their first item
    int countedPlaces = 0;           // filled places from place 1 up to the first empty one
    bool hasEmptyPlace = false;      // then only the places up to countedPlaces + 1 stay enabled
};
PanelPlacesTidy tidyPanelPlaces(const GdFormState& s);
// The panel picture of the technical tab, from the places as tidied.
Picture panelPicture(const GdFormState& s);

// The drawing tab's tool buttons.
struct SketchTools {
    bool arrow = false;
    bool addDoor = false;
    bool addWindow = false;
    bool handleHeight = false; // the pass door's handle height is dimensioned
    bool techDrawing = true;   // technical drawing: the frame's extra width, a white leaf
};

// One panel of the sketch: its band in pixels and the windows placed in it.
struct SketchPanel {
    int place = 0; // from 1 at the top
    int panelHeightMm = 0;
    int topY = 0, bottomY = 0;
    int windowCount = 0;
};

// What the sketch keeps while the window is open.
struct SketchState {
    QPoint pointer; // last pointer position over the sketch
    bool passdoorPlaced = false;
    bool passdoorSelected = false;
    bool passdoorCentred = true; // otherwise the left distance comes from size1
    bool hingesRight = true;     // hinges on the door's right edge, the handle near its left one
    std::vector<SketchPanel> panels;
    // The distance fields: from the left leaf edge, the door's width, from the right edge (mm).
    QString size1, size2, size3;
};

struct SketchResult {
    enum class Field { None, Left, Right };
    Picture shapes;
    bool windowRefused = false; // the panel under the pointer holds no further window
    Field toggledField = Field::None;
    QPoint fieldPlace; // where the toggled field goes, in the sketch's coordinates
};

inline const QString WindowLimitWarning = QStringLiteral("Максимальна кількість вікон в панелі досягнута!");
inline constexpr int MinSideDistanceMm = 500;

// The outside sketch. A click at state.pointer places the pass door (door tool), adds a window to
// the panel under it (window tool), toggles a distance field (below the leaf) or selects the door
// (arrow tool); a repaint without a click only draws what is placed. leafColour fills the leaf.
SketchResult sketch(const GdFormState& s, const SketchTools& tools, const QColor& leafColour, bool clicked,
                    SketchState& state);

// The distances after one was typed and confirmed: the typed side falls back to 500 when it is no
// whole number, below 500 or above half the width; the other side takes the rest of the width.
struct SideDistances {
    QString typed, other;
};
SideDistances confirmSideDistance(const QString& typed, const QString& widthText,
                                  const QString& doorWidthText);

// The leaf's fill: white for the technical drawing and for a colour without a row (or one of
// 1, 1, 1); otherwise the colour's own.
QColor leafColour(const std::optional<Rgb>& colour, bool techDrawing);
// The text on a RAL swatch: black on a light shade (all three above 128), white otherwise.
QColor swatchTextColour(const QColor& swatch);

// Paints the shapes on a white picture of the given size.
QImage paintPicture(const Picture& shapes, const QSize& size);

// "Export/Production/Drawing" below the program folder.
QString drawingFolder(const QString& appDir);
// The drawing's file below the folder: width, height and headroom joined by "x", ".jpg" after
// them. None unless each is one to four digits, the most the size boxes hold.
std::optional<QString> drawingFilePath(const QString& folder, const QString& width, const QString& height,
                                       const QString& headroom);
// Makes the folder with its parents and writes the sketch stretched to twice its size as a
// Windows bitmap (whatever the name's extension), replacing a file of that name. False when the
// folder cannot be made, the path leaves it or the file cannot be written.
bool saveDrawing(const QImage& sketch, const QString& folder, const QString& filePath);

} // namespace gd
