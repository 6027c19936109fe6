/*
 * Turns a door's form state into two inside views and one interactive outside sketch, and paints
 * and stores the pictures. Each view collects texts, lines and boxes in a Shapes builder and hands
 * them over as a Picture, which paintPicture turns into pixels in list order, so later shapes
 * cover earlier ones. The outside sketch also carries a state from call to call: a run redraws the
 * leaf, refreshes the panel bands, then applies a click to the pass door or the windows and writes
 * the door's side distances back. Drawing files are named from three sizes and hold the image at
 * double size.
 */
#include "garagedoors/GdPictures.h"

#include "garagedoors/GdPanels.h"
#include "shell/helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>

namespace gd {

namespace {

const QColor WindowText(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Gray(128, 128, 128);
const QColor Silver(192, 192, 192);
const QColor Teal(0, 128, 128);
const QColor MoneyGreen(192, 220, 192);
const QColor Red(255, 0, 0);
const QColor ActiveCaption(153, 180, 209);

const QString InsideTitle = QStringLiteral("Вигляд з середини");
const QString OutsideTitle = QStringLiteral("Вигляд зовні");
const QString ControlTypePrefix = QStringLiteral("Тип управління - ");
const QString HeadroomPrefix = QStringLiteral("Перемичка - ");
const QString CutPrefix = QStringLiteral("/ ");

// Pass door and windows on the sketch (mm).
constexpr int PassDoorWidthMm = 910;
// The sill is the height of the pass door's lower edge above the floor.
constexpr int PassDoorSillMm = 120;
// Counted from the pass door's lower edge, not from the floor.
constexpr int PassDoorHandleMm = 900;
// Added to the heights of the bottom panels the pass door reaches over, which gives the door's top
// above the floor.
constexpr int PassDoorAbovePanelsMm = 275;
constexpr int WindowWidthMm = 610;
constexpr int WindowHeightMm = 310;
// Holds for the gaps between windows and for those at the two leaf edges alike, because the
// windows are spread evenly.
constexpr int MinWindowGapMm = 250;

// The sketch's leaf between these rows, whatever the door's height.
constexpr int LeafTop = 50;
// Floor minus LeafTop is the 250 that sketch divides by the door height to get its scale, and
// sketch also uses 50 and 299 as plain coordinates. Moving either row means changing those too.
constexpr int Floor = 300;

// Cuts the fraction towards zero, so 82.5 becomes 82 and -66.7 becomes -66. Pixel positions and
// millimetre figures go through this one rule, which keeps them consistent; the value must fit an
// int.
int trunc(double value) {
    return static_cast<int>(value);
}

// A size box's number; 0 for an empty box or one whose text is no whole number.
int numberIn(const QString& text) {
    // Text that cannot be read therefore draws as size 0 instead of stopping the picture.
    return calculators::toInt(text).value_or(0);
}

// Collects shapes in drawing order for one picture. Right and bottom of boxes and fills are
// exclusive: a box from 45 to 185 has its last pixel column at 184, which is why dimension lines
// next to it use 184.
class Shapes {
public:
    // Only the top left corner is set, since painting a text needs no right or bottom edge.
    void text(int x, int y, const QString& value, const QColor& colour = WindowText) {
        PictureShape shape;
        shape.kind = PictureShape::Kind::Text;
        shape.left = x, shape.top = y;
        shape.pen = colour;
        shape.text = value;
        m_shapes.push_back(shape);
    }
    void line(int x1, int y1, int x2, int y2, const QColor& colour = WindowText) {
        // The kind is not set here, so this relies on a fresh PictureShape being a line.
        PictureShape shape;
        shape.left = x1, shape.top = y1, shape.right = x2, shape.bottom = y2;
        shape.pen = colour;
        m_shapes.push_back(shape);
    }
    void rect(int left, int top, int right, int bottom, const QColor& pen, const QColor& fill = QColor(),
              bool crossHatched = false) {
        // An invalid fill colour, the default, means outline only: what was drawn before stays
        // visible inside the box.
        PictureShape shape;
        shape.kind = PictureShape::Kind::Rect;
        shape.left = left, shape.top = top, shape.right = right, shape.bottom = bottom;
        shape.pen = pen;
        shape.fill = fill;
        shape.crossHatched = crossHatched;
        m_shapes.push_back(shape);
    }
    void fill(int left, int top, int right, int bottom, const QColor& colour) {
        PictureShape shape;
        shape.kind = PictureShape::Kind::Fill;
        shape.left = left, shape.top = top, shape.right = right, shape.bottom = bottom;
        shape.fill = colour;
        m_shapes.push_back(shape);
    }
    // A dimension line broken around its text: from `from` to 20 pixels before the middle and
    // from 20 pixels after it to `to`, the text 10 pixels left of the middle.
    void widthDimension(int from, int to, int textY, int lineY, const QString& value) {
        // From 100 to 191 the middle is 145, the text starts at 135 and the line halves run 100 to
        // 125 and 165 to 191. A span under 40 pixels has no room for the break, so the halves then
        // run backwards.
        const int middle = from + trunc((to - from) / 2.0);
        text(middle - 10, textY, value, Teal);
        line(from, lineY, middle - 20, lineY, Teal);
        line(middle + 20, lineY, to, lineY, Teal);
    }

    // Moves the list out, so call it once and as the last step of a view.
    Picture take() { return std::move(m_shapes); }

private:
    Picture m_shapes;
};

// The index counts from 0, so index 0 is panel place 1; it must stay below PanelPlaces.
const QString& place(const GdFormState& s, int index) {
    return s.text(PanelPlaceSlots[index]);
}

// The panel heights of the leaf from the top panel: the numbers of the filled places, empty
// places skipped.
std::vector<int> panelSet(const GdFormState& s) {
    // Gaps close up here, unlike in countedPlaces: the places "500", empty, "610" give two heights
    // here but a count of 1 there. A filled place that holds no whole number still counts as a
    // panel, of height 0.
    std::vector<int> heights;
    for (const int slot : PanelPlaceSlots) {
        if (!s.text(slot).isEmpty())
            heights.push_back(numberIn(s.text(slot)));
    }
    return heights;
}

// What the bottom profile and the seal take of the leaf's height together (mm).
int bottomAllowanceMm(const GdFormState& s) {
    // A code the tables do not list adds 0, so an empty profile or seal simply takes no height.
    return bottomProfileHeight(s.text(DoorSlot::BottomProfile)) +
           bottomSealHeight(s.text(DoorSlot::BottomSeal));
}

bool isPanelBrand(const GdFormState& s) {
    return isDoorBrand(s.brand());
}

// Decides the line colour on the leaf: black on these two colours, gray on others, an empty colour
// included. The match is on the exact text.
bool isLightColour(const GdFormState& s) {
    const QString& colour = s.text(DoorSlot::PanelColor);
    return colour == u"білий" || colour == u"срібний";
}

// Filled places from place 1 up to the first empty one.
int countedPlaces(const GdFormState& s) {
    int count = 0;
    // The bound is tested first, so a full set of places ends the loop before an index past the
    // last place is read.
    while (count < PanelPlaces && !place(s, count).isEmpty())
        ++count;
    return count;
}

} // namespace

// A schematic with equally high panels: the rows share the 130 pixels of the leaf evenly, and the
// real heights appear only as numbers beside them. Dimension lines are drawn only for sizes that
// are filled in.
Picture insideView(const GdFormState& s) {
    Shapes shapes;
    shapes.text(60, 10, InsideTitle);
    shapes.rect(45, 50, 185, 180, WindowText, White);
    if (const QString& width = s.text(DoorSlot::Width); !width.isEmpty()) {
        shapes.text(100, 30, width);
        shapes.line(45, 50, 45, 30);
        shapes.line(184, 50, 184, 30);
        shapes.line(46, 35, 90, 35);
        shapes.line(183, 35, 130, 35);
    }
    if (const QString& height = s.text(DoorSlot::Height); !height.isEmpty()) {
        shapes.text(20, 110, height);
        shapes.line(45, 50, 25, 50);
        shapes.line(45, 179, 25, 179);
        shapes.line(30, 51, 30, 95);
        shapes.line(30, 178, 30, 140);
    }
    if (const QString& control = s.text(DoorSlot::ControlType); !control.isEmpty())
        shapes.text(50, 190, ControlTypePrefix + control);
    if (const QString& headroom = s.text(DoorSlot::Headroom); !headroom.isEmpty())
        shapes.text(50, 205, HeadroomPrefix + headroom);

    const std::vector<int> panels = panelSet(s);
    // With another brand or fewer than three panels the leaf gets three fixed joints, which split
    // it into four roughly equal rows without numbers.
    if (!isPanelBrand(s) || panels.size() < 3) {
        for (const int y : {83, 115, 147})
            shapes.line(45, y, 185, y);
        return shapes.take();
    }
    const int n = int(panels.size());
    // Four panels give a step of 32.5 and joints at 82, 115, 147 and 180. Each joint is computed
    // from the start, not from the joint before it, so the cut fractions do not add up.
    const double step = 130.0 / n;
    for (int i = 0; i < n; ++i) {
        const int y = trunc(step + 50 + step * i);
        const int textY = trunc(step / 2 + 50 + i * step - 10);
        shapes.line(45, y, 185, y);
        shapes.text(190, textY, QString::number(panels.at(size_t(i))));
        // The top cut is shown on every drawn set, the bottom cut only when its text is not "0".
        if (i == 0)
            shapes.text(210, textY, CutPrefix + s.text(DoorSlot::PanelCut));
        else if (i == n - 1 && s.text(DoorSlot::BottomPanelCut) != u"0")
            shapes.text(210, textY, CutPrefix + s.text(DoorSlot::BottomPanelCut));
    }
    return shapes.take();
}

// Works out what must be filled before the panels can be drawn and counted, but changes nothing in
// s: the result only names the places and slots. Without a panel brand or a filled place it comes
// back with needed unset.
PanelPlacesTidy tidyPanelPlaces(const GdFormState& s) {
    PanelPlacesTidy tidy;
    if (!isPanelBrand(s) || panelSet(s).empty())
        return tidy;
    tidy.needed = true;
    // The gaps are filled in a copy, so that the count further down sees the places as they will
    // be after the tidying.
    GdFormState tidied = s;
    for (int k = 0; k < PanelPlaces; ++k) {
        // Looks one place ahead: with "500", empty, "610" the second place is empty before a
        // filled one, so it is listed and the count becomes 3. The last place has no successor and
        // is not listed.
        const bool nextFilled = k + 1 < PanelPlaces && !place(tidied, k + 1).isEmpty();
        if (place(tidied, k).isEmpty() && nextFilled) {
            // The list holds place numbers from 1, while the loop index counts from 0.
            tidy.placesToFill.push_back(k + 1);
            tidied.setText(PanelPlaceSlots[k], QStringLiteral("500")); // the places' first item
        }
    }
    for (const int slot : {DoorSlot::TopProfile, DoorSlot::BottomProfile, DoorSlot::BottomSeal}) {
        if (s.text(slot).isEmpty())
            tidy.firstItemSlots.push_back(slot);
    }
    tidy.countedPlaces = countedPlaces(tidied);
    tidy.hasEmptyPlace = tidy.countedPlaces < PanelPlaces;
    return tidy;
}

// A more detailed inside view than insideView: the leaf between rows 50 and 255 has a band for the
// top profile, equally high panel rows from 60 to 235, and bands for the bottom profile and the
// seal below them.
Picture panelPicture(const GdFormState& s) {
    Shapes shapes;
    shapes.text(90, 0, InsideTitle);
    shapes.rect(25, 50, 240, 255, WindowText, White);
    const QString& widthText = s.text(DoorSlot::Width);
    if (!widthText.isEmpty()) {
        shapes.text(120, 28, widthText);
        shapes.line(25, 50, 25, 30);
        shapes.line(239, 50, 239, 30);
        shapes.line(26, 35, 100, 35);
        shapes.line(238, 35, 164, 35);
    }
    if (const QString& height = s.text(DoorSlot::Height); !height.isEmpty()) {
        shapes.text(0, 145, height);
        shapes.line(25, 50, 5, 50);
        shapes.line(25, 254, 5, 254);
        shapes.line(10, 51, 10, 120);
        shapes.line(10, 254, 10, 185);
    }
    if (const QString& control = s.text(DoorSlot::ControlType); !control.isEmpty())
        shapes.text(50, 270, ControlTypePrefix + control);
    if (const QString& headroom = s.text(DoorSlot::Headroom); !headroom.isEmpty())
        shapes.text(50, 285, HeadroomPrefix + headroom);

    if (!isPanelBrand(s) || panelSet(s).empty()) {
        for (const int y : {101, 153, 204})
            shapes.line(25, y, 240, y);
        return shapes.take();
    }
    shapes.line(25, 60, 240, 60);
    shapes.text(260, 48, s.text(DoorSlot::TopProfile));
    shapes.rect(26, 51, 239, 59, WindowText, Silver);

    const int counted = countedPlaces(s);
    // A count of 0 means that place 1 is empty although a later one is filled; four rows are drawn
    // then, and no row matches the test for the bottom cut.
    const int c = counted == 0 ? 4 : counted;
    // Five panels give a step of 35 and joints at 95, 130, 165, 200 and 235, the last one on the
    // upper edge of the bottom profile band.
    const double step = 175.0 / c;
    // Panoramic sections: one per 1200 mm of width started.
    const int widthMm = numberIn(widthText);
    // A width of 2500 mm gives 2.08 and so three sections. Without a readable width there are
    // none, and the check below also prevents a division by zero.
    const int sections = widthMm > 0 ? CeilToInt(widthMm / 1200.0) : 0;
    int upperJoint = 60;
    for (int i = 0; i < c; ++i) {
        const int joint = trunc(step + 60 + step * i);
        const int textY = trunc(step / 2 + 60 + i * step - 10);
        shapes.line(25, joint, 240, joint);
        shapes.text(260, textY, place(s, i));
        if (i == 0)
            shapes.text(280, textY, CutPrefix + s.text(DoorSlot::PanelCut));
        if (i == counted - 1 && s.text(DoorSlot::BottomPanelCut) != u"0")
            shapes.text(280, textY, CutPrefix + s.text(DoorSlot::BottomPanelCut));
        // A row gets glazing only when its place has a kind and the aluminium section is ticked.
        const bool panoramic = !s.text(PanelTypeSlots[i]).isEmpty() && s.ticked(DoorSlot::AlumSection);
        if (panoramic && sections > 0) {
            // Three sections are 71 pixels wide each and start at 25, 96 and 167. The boxes run 28
            // to 94, 98 to 165 and 169 to 235: three pixels are kept free at the outer ends and
            // two on each side of an inner border.
            const int w = trunc(215.0 / sections);
            for (int k = 0; k < sections; ++k) {
                const int u = trunc(k * w + 25);
                const int from = k == 0 ? u + 3 : u + 2;
                const int to = k == sections - 1 ? u + w - 3 : u + w - 2;
                shapes.rect(from, upperJoint + 3, to, joint - 2, WindowText, MoneyGreen);
            }
        }
        // Must come after the glazing, which needs the joint above the current row as its upper
        // edge.
        upperJoint = joint;
    }
    shapes.line(25, 235, 240, 235);
    shapes.text(260, 235, s.text(DoorSlot::BottomProfile));
    shapes.rect(26, 236, 239, 244, WindowText, Silver);
    shapes.line(25, 245, 240, 245);
    shapes.text(260, 245, s.text(DoorSlot::BottomSeal));
    shapes.rect(26, 246, 239, 254, WindowText, ActiveCaption, true);
    return shapes.take();
}

namespace {

// The leaf on the sketch, in pixels, and its width in mm (the frame's extra width included).
struct SketchFrame {
    // This width sets the scale of the leaf on the sketch and is also what the side distances and
    // window gaps are computed from.
    int widthMm = 0;
    double scale = 0; // pixels per mm
    int left = 0, right = 0, mid = 0;
};

// The edges are pixels, but heightMm counts from the floor to the door's top with the sill
// included, so it is more than the distance from bottom to top shows.
struct DoorBox {
    int left = 0, right = 0, top = 0, bottom = 0;
    int heightMm = 0;
};

// Both ends belong to the range, so a click exactly on an edge counts as a hit.
bool holds(int from, int to, int value) {
    return from <= value && value <= to;
}

// The frame of the pass door and the frame 3 pixels inside it.
void doorFrame(Shapes& shapes, const DoorBox& door, const QColor& pen) {
    // No fill is given, so the panels and joints stay visible through the door.
    shapes.rect(door.left, door.top, door.right, door.bottom, pen);
    shapes.rect(door.left + 3, door.top + 3, door.right - 3, door.bottom - 3, pen);
}

// Draws the pass door with its handle, hinges and dimensions and writes its distances back.
DoorBox passDoor(Shapes& shapes, const GdFormState& s, const SketchTools& tools, const SketchFrame& f,
                 const std::vector<int>& panels, SketchState& state) {
    DoorBox door;
    // The door reaches over the three bottom panels (the panels there are of a smaller set).
    const size_t below = std::min<size_t>(3, panels.size());
    // With fewer than three panels all of them count, and with none the height is just the fixed
    // addition. Taking the minimum first keeps the unsigned start index from wrapping below zero.
    for (size_t i = panels.size() - below; i < panels.size(); ++i)
        door.heightMm += panels.at(i);
    door.heightMm += PassDoorAbovePanelsMm;
    int leftMm = 0, rightMm = 0;
    if (state.passdoorCentred) {
        // The leaf is centred on the same picture middle, so the door can be placed without the
        // leaf's edge. At 2500 mm of width both sides become (2500 - 910) / 2 = 795 mm.
        door.left = SketchSize.width() / 2 - trunc(PassDoorWidthMm * f.scale / 2);
        leftMm = rightMm = trunc((f.widthMm - PassDoorWidthMm) / 2.0);
    } else {
        // The left distance alone fixes the door's position; the right one is only printed. An
        // empty box counts as 0 and is written back as "0".
        leftMm = numberIn(state.size1);
        rightMm = numberIn(state.size3);
        door.left = f.left + trunc(leftMm * f.scale);
    }
    door.right = door.left + trunc(PassDoorWidthMm * f.scale);
    // At a door height of 2500 mm the scale is 0.1: three panels of 500 give 1775 mm, so the top
    // lies at 300 - 177 = 123 and the bottom at 300 - 12 = 288.
    door.top = Floor - trunc(door.heightMm * f.scale);
    door.bottom = Floor - trunc(PassDoorSillMm * f.scale);

    const QColor pen = isLightColour(s) || tools.techDrawing ? WindowText : Gray;
    doorFrame(shapes, door, pen);
    const int handleY = door.bottom - trunc(PassDoorHandleMm * f.scale);
    const int third = trunc(door.heightMm * f.scale / 3);
    const int twoThirds = trunc(door.heightMm * f.scale * 2 / 3);
    // The hinges sit in a strip three pixels wide inside the hinge edge, and the handle goes to
    // the opposite side.
    const int hingeFrom = state.hingesRight ? door.right - 3 : door.left;
    if (state.hingesRight)
        shapes.rect(door.left + 10, handleY, door.left + 20, handleY + 4, pen);
    else
        shapes.rect(door.right - 20, handleY, door.right - 10, handleY + 4, pen);
    // The hinge heights are a third and two thirds of the full height including the sill, measured
    // up from the door's lower edge.
    shapes.fill(hingeFrom, door.bottom - twoThirds - 10, hingeFrom + 3, door.bottom - twoThirds, pen);
    shapes.fill(hingeFrom, door.bottom - third, hingeFrom + 3, door.bottom - third + 10, pen);

    const QString handleText = QString::number(PassDoorHandleMm);
    if (tools.handleHeight && state.hingesRight) {
        shapes.text(door.left + 20, door.bottom - 30, handleText, Teal);
        shapes.line(door.left + 20, handleY + 2, door.left + 30, handleY + 2, Teal);
        shapes.line(door.left + 27, handleY + 3, door.left + 27, door.bottom - 35, Teal);
        shapes.line(door.left + 27, door.bottom - 15, door.left + 27, Floor, Teal);
    } else if (tools.handleHeight) {
        shapes.text(door.right - 35, door.bottom - 30, handleText, Teal);
        shapes.line(door.right - 20, handleY + 2, door.right - 30, handleY + 2, Teal);
        shapes.line(door.right - 27, handleY + 3, door.right - 27, door.bottom - 35, Teal);
        shapes.line(door.right - 27, door.bottom - 15, door.right - 27, Floor, Teal);
    }

    // The door's height on the left of the leaf.
    const int heightTextY = door.bottom - trunc((door.bottom - door.top) / 2.0);
    shapes.text(f.left - 40, heightTextY, QString::number(door.heightMm), Teal);
    shapes.line(door.left - 2, door.top, f.left - 30, door.top, Teal);
    shapes.line(door.left - 2, door.bottom - 1, f.left - 30, door.bottom - 1, Teal);
    shapes.line(f.left - 27, door.top + 1, f.left - 27, heightTextY - 20, Teal);
    shapes.line(f.left - 27, heightTextY + 20, f.left - 27, door.bottom - 1, Teal);
    // The three widths below the door.
    const int textY = door.bottom + 20;
    // These figures fall just below the floor, in the strip where sketch takes a click as a wish
    // to edit a side distance.
    const int lineY = door.bottom + 27;
    shapes.line(door.left, door.bottom + 1, door.left, door.bottom + 30, Teal);
    shapes.line(door.right - 1, door.bottom + 1, door.right - 1, door.bottom + 30, Teal);
    shapes.widthDimension(door.left, door.right, textY, lineY, QString::number(PassDoorWidthMm));
    shapes.line(f.left, Floor + 1, f.left, door.bottom + 30, Teal);
    shapes.widthDimension(f.left, door.left, textY, lineY, QString::number(leftMm));
    shapes.line(f.right, Floor + 1, f.right, door.bottom + 30, Teal);
    shapes.widthDimension(door.right, f.right, textY, lineY, QString::number(rightMm));
    // The sill.
    shapes.text(f.left - 40, door.bottom + 20, QString::number(PassDoorSillMm), Teal);
    shapes.line(f.left - 27, door.bottom - 1, f.left - 27, door.bottom + 17, Teal);

    // The distances go back into the state so that a later call with the door no longer centred
    // starts from the position last drawn.
    state.size1 = QString::number(leftMm);
    state.size2 = QString::number(PassDoorWidthMm);
    state.size3 = QString::number(rightMm);
    state.passdoorPlaced = true;
    return door;
}

// Adds a window to the panel under the pointer if one more still fits, otherwise only reports the
// refusal. It depends on the bands leaf has just recorded. A click exactly on a joint belongs to
// neither panel.
void addWindow(const SketchFrame& f, SketchState& state, SketchResult& result) {
    for (SketchPanel& panel : state.panels) {
        if (!holds(f.left, f.right, state.pointer.x()) || state.pointer.y() <= panel.topY ||
            state.pointer.y() >= panel.bottomY)
            continue;
        const int n = panel.windowCount;
        // The gap is tested as if the new window were already there: n + 1 windows leave n + 2
        // gaps. On 2500 mm a second window leaves 426 mm and is accepted, a third would leave 167
        // mm and is refused.
        const int gap = trunc(double(f.widthMm - (n + 1) * WindowWidthMm) / (n + 2));
        if (gap < MinWindowGapMm)
            result.windowRefused = true;
        else
            ++panel.windowCount;
    }
}

void drawWindows(Shapes& shapes, const SketchFrame& f, const SketchState& state, const QColor& pen) {
    for (const SketchPanel& panel : state.panels) {
        const int n = panel.windowCount;
        if (n <= 0)
            continue;
        // The count already includes the new window, so n windows have n + 1 gaps. Two on 2500 mm
        // have gaps of 426 mm and start 426 and 1462 mm from the left edge.
        const int gap = trunc(double(f.widthMm - n * WindowWidthMm) / (n + 1));
        // Centres the window in the panel's full height, not in what a cut leaves of it.
        const int top = trunc((panel.panelHeightMm - WindowHeightMm) * f.scale / 2) + panel.topY;
        const int bottom = top + trunc(WindowHeightMm * f.scale);
        for (int k = 1; k <= n; ++k) {
            const int x1 = f.left + trunc(k * gap * f.scale + f.scale * (k - 1) * WindowWidthMm);
            const int x2 = x1 + trunc(WindowWidthMm * f.scale);
            shapes.rect(x1, top, x2, bottom, pen);
            shapes.rect(x1 + 3, top + 3, x2 - 3, bottom - 3, pen);
            shapes.fill(x1 + 4, top + 4, x2 - 4, bottom - 4, MoneyGreen);
        }
    }
}

// The leaf's panels with their joints, heights and cuts; records each panel's band.
void leaf(Shapes& shapes, const GdFormState& s, const SketchFrame& f, const QColor& fill,
          const std::vector<int>& panels, SketchState& state) {
    // Twice the real height of the bottom profile and the seal is left out of the filled area; the
    // hatched box at the end covers the rest down to the floor.
    const int allowance = trunc(bottomAllowanceMm(s) * f.scale * 2);
    shapes.rect(f.left, LeafTop, f.right, Floor - allowance, WindowText, fill);
    const QColor pen = isLightColour(s) ? WindowText : Gray;
    const int topCut = numberIn(s.text(DoorSlot::PanelCut));
    const int bottomCut = numberIn(s.text(DoorSlot::BottomPanelCut));
    const size_t n = panels.size();
    // Resizing instead of clearing keeps the window counts of the panels that remain. When the set
    // gets shorter, the windows of the dropped bottom places go with them.
    state.panels.resize(n);
    int sum = 0;
    int y = LeafTop;
    for (size_t i = 0; i < n; ++i) {
        sum += panels.at(i);
        // For a single panel only the top cut is taken off, because the first branch wins.
        if (i == 0)
            sum -= topCut;
        else if (i == n - 1)
            sum -= bottomCut;
        const int previous = y;
        // The joint comes from the running sum, so rounding does not build up. With a scale of
        // 0.1, panels of 500 and a top cut of 60 the first joints are at 50 + 44 = 94 and 50 + 94
        // = 144.
        y = trunc(sum * f.scale + LeafTop);
        const int textY = trunc(previous + (y - previous) / 2.0 - 10);
        SketchPanel& record = state.panels.at(i);
        record.place = int(i) + 1;
        record.panelHeightMm = panels.at(i);
        record.topY = previous;
        record.bottomY = y;
        shapes.text(f.right + 5, textY, QString::number(panels.at(i)));
        shapes.line(f.left, y, f.right, y, pen);
        if (i == 0)
            shapes.text(f.right + 25, textY, CutPrefix + s.text(DoorSlot::PanelCut));
        else if (i == n - 1 && bottomCut > 0)
            shapes.text(f.right + 25, textY, CutPrefix + s.text(DoorSlot::BottomPanelCut));
    }
    shapes.rect(f.left, y, f.right, Floor, pen, WindowText, true);
}

} // namespace

// Draws the outside view and handles one click in the same pass. The leaf comes first, since its
// fill would cover the door and windows and its bands are what a window click is tested against.
SketchResult sketch(const GdFormState& s, const SketchTools& tools, const QColor& leafFill, bool clicked,
                    SketchState& state) {
    SketchResult result;
    Shapes shapes;
    // The extra width applies to technical drawings only and is part of the width printed above
    // the leaf.
    int extraMm = 0;
    if (tools.techDrawing && s.doorType() == GarageDoor)
        extraMm = 28;
    else if (tools.techDrawing && s.isIndustrial())
        extraMm = 42;
    SketchFrame f;
    f.widthMm = numberIn(s.text(DoorSlot::Width)) + extraMm;
    const int heightMm = numberIn(s.text(DoorSlot::Height));
    if (heightMm <= 0)
        return result; // no scale to draw with
    // The height always fills the 250 pixels between LeafTop and Floor; the width follows at the
    // same scale, so a wide, low door takes more of the picture's width.
    f.scale = 250.0 / heightMm;
    f.left = SketchSize.width() / 2 - trunc(f.widthMm * f.scale / 2);
    f.right = f.left + trunc(f.widthMm * f.scale);
    f.mid = f.left + trunc((f.right - f.left) / 2.0);

    shapes.text(f.mid - 40, 10, OutsideTitle);
    if (!s.text(DoorSlot::Width).isEmpty()) {
        shapes.text(f.mid - 10, 25, QString::number(f.widthMm), Teal);
        shapes.line(f.left, 30, f.left, 49, Teal);
        shapes.line(f.right - 1, 30, f.right - 1, 49, Teal);
        shapes.line(f.left + 2, 33, f.mid - 25, 33, Teal);
        shapes.line(f.right - 2, 33, f.mid + 25, 33, Teal);
    }
    if (!s.text(DoorSlot::Height).isEmpty()) {
        shapes.text(f.left - 70, 175, QString::number(heightMm), Teal);
        shapes.line(f.left - 2, 50, f.left - 60, 50, Teal);
        shapes.line(f.left - 2, 299, f.left - 60, 299, Teal);
        shapes.line(f.left - 57, 51, f.left - 57, 165, Teal);
        shapes.line(f.left - 57, 195, f.left - 57, 299, Teal);
    }
    const std::vector<int> panels = panelSet(s);
    const bool leafDrawn = isPanelBrand(s) && !panels.empty();
    if (leafDrawn)
        leaf(shapes, s, f, leafFill, panels, state);

    const QPoint& pointer = state.pointer;
    const bool onLeaf = holds(f.left, f.right, pointer.x()) && holds(LeafTop, Floor, pointer.y());
    if (tools.addDoor || state.passdoorPlaced) {
        // A click places the door only with the tool active and the pointer on the leaf. Once
        // placed, it is drawn on each call, whatever tool is chosen.
        if (state.passdoorPlaced || (clicked && tools.addDoor && onLeaf)) {
            // Read before passDoor, which sets the flag: otherwise the click that places the door
            // could also select it or open a distance box.
            const bool wasPlaced = state.passdoorPlaced;
            const DoorBox door = passDoor(shapes, s, tools, f, panels, state);
            if (clicked && wasPlaced && holds(f.left, f.right, pointer.x()) &&
                holds(Floor, 330, pointer.y())) {
                // A click in the strip below the leaf drops the selection, and left or right of
                // the door it names the box to toggle and the middle of that distance as its
                // place. Directly below the door no box is toggled.
                state.passdoorSelected = false;
                if (pointer.x() <= door.left) {
                    result.toggledField = SketchResult::Field::Left;
                    result.fieldPlace = QPoint(f.left + trunc((door.left - f.left) / 2.0), door.bottom + 20);
                } else if (pointer.x() >= door.right) {
                    result.toggledField = SketchResult::Field::Right;
                    result.fieldPlace =
                        QPoint(door.right + trunc((f.right - door.right) / 2.0), door.bottom + 20);
                }
            }
            if (clicked && holds(door.left, door.right, pointer.x()) &&
                holds(door.top, door.bottom, pointer.y()))
                state.passdoorSelected = !state.passdoorSelected && tools.arrow && wasPlaced;
            if (state.passdoorSelected)
                doorFrame(shapes, door, Red);
        }
    }
    if (leafDrawn) {
        // The window is added before the windows are drawn, so it shows in the picture of the same
        // click.
        if (clicked && tools.addWindow)
            addWindow(f, state, result);
        drawWindows(shapes, f, state, isLightColour(s) ? WindowText : Gray);
    }
    result.shapes = shapes.take();
    return result;
}

// Takes a typed side distance and returns it with the distance left for the other side. A value
// that is no number, is under the minimum or is over half the width becomes the minimum. With a
// width of 2500 and a door of 910, an accepted 1000 leaves 590, while 1300 exceeds 1250 and is
// replaced.
SideDistances confirmSideDistance(const QString& typed, const QString& widthText,
                                  const QString& doorWidthText) {
    const int widthMm = numberIn(widthText);
    const std::optional<int> distance = calculators::toInt(typed);
    const int kept = distance && *distance >= MinSideDistanceMm && *distance <= trunc(widthMm / 2.0)
                         ? *distance
                         : MinSideDistanceMm;
    return {QString::number(kept), QString::number(widthMm - kept - numberIn(doorWidthText))};
}

QColor leafColour(const std::optional<Rgb>& colour, bool techDrawing) {
    const Rgb rgb = colour.value_or(Rgb{1, 1, 1});
    // The triple 1, 1, 1 stands for no colour and also replaces a missing one, so both give white.
    // Black has the product 0 and stays black.
    if (techDrawing || rgb.red * rgb.green * rgb.blue == 1)
        return White;
    // The mask keeps each part within 0 to 255, the range QColor accepts.
    return QColor(rgb.red & 0xff, rgb.green & 0xff, rgb.blue & 0xff);
}

QColor swatchTextColour(const QColor& swatch) {
    // All three parts must be above 128: 129, 129, 129 gets black text, but 128, 255, 255 gets
    // white.
    const bool light = swatch.red() > 128 && swatch.green() > 128 && swatch.blue() > 128;
    return light ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

QImage paintPicture(const Picture& shapes, const QSize& size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(White);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11); // a 13-pixel text cell
    painter.setFont(font);
    for (const PictureShape& shape : shapes) {
        // QPainter's outline with a one-pixel pen reaches one pixel past the rectangle's width and
        // height, so one is taken off to keep right and bottom exclusive.
        const QRect area(shape.left, shape.top, shape.right - shape.left - 1, shape.bottom - shape.top - 1);
        switch (shape.kind) {
        case PictureShape::Kind::Rect:
            painter.setPen(shape.pen);
            painter.setBrush(
                !shape.fill.isValid()
                    ? QBrush(Qt::NoBrush)
                    : QBrush(shape.fill, shape.crossHatched ? Qt::DiagCrossPattern : Qt::SolidPattern));
            painter.drawRect(area);
            break;
        case PictureShape::Kind::Fill:
            // A fill has no outline and covers exactly its width and height, so nothing is taken
            // off here.
            painter.fillRect(QRect(shape.left, shape.top, shape.right - shape.left, shape.bottom - shape.top),
                             shape.fill);
            break;
        case PictureShape::Kind::Line:
            painter.setPen(shape.pen);
            painter.drawLine(shape.left, shape.top, shape.right, shape.bottom);
            break;
        case PictureShape::Kind::Text:
            painter.setPen(shape.pen);
            // The box only anchors the text at its top left corner; without clipping, longer or
            // taller text is still drawn in full.
            painter.drawText(QRect(shape.left, shape.top, size.width(), 13),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, shape.text);
            break;
        }
    }
    return picture;
}

QString drawingFolder(const QString& appDir) {
    return QDir(appDir).filePath(QStringLiteral("Export/Production/Drawing"));
}

// Builds a name such as 2500x2125x210.jpg inside the folder. Each size has to be one to four
// digits, so an empty box gives no path and a size cannot bring a separator or a dot into the
// name.
std::optional<QString> drawingFilePath(const QString& folder, const QString& width, const QString& height,
                                       const QString& headroom) {
    static const QRegularExpression sizeDigits(QStringLiteral("^[0-9]{1,4}$"));
    for (const QString& size : {width, height, headroom}) {
        if (!sizeDigits.match(size).hasMatch())
            return std::nullopt;
    }
    const QString name =
        width + QLatin1Char('x') + height + QLatin1Char('x') + headroom + QStringLiteral(".jpg");
    return QDir(folder).filePath(name);
}

// Returns false at the first step that fails. The folder is created first because a canonical path
// exists only for something that is on disk.
bool saveDrawing(const QImage& sketch, const QString& folder, const QString& filePath) {
    if (!QDir().mkpath(folder))
        return false;
    // The file must land in the drawing folder itself, not through a link or a ".." elsewhere.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo target(filePath);
    if (canonicalFolder.isEmpty() ||
        QFileInfo(target.absolutePath()).canonicalFilePath() != canonicalFolder || target.isSymLink() ||
        target.isDir())
        return false;
    // Fast scaling turns each pixel into a block of two by two, so thin lines stay sharp instead
    // of being blurred.
    const QImage doubled = sketch.scaled(sketch.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(QImage::Format_RGB888);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier drawing as it was.
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!doubled.save(&file, "BMP"))
        return false;
    return file.commit();
}

} // namespace gd
