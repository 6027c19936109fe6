#pragma once
// The calculator's sketch of a roller shutter seen from inside: box, guides and curtain, the
// width and height on dimension lines, the control type and side and the bottom corners. The
// shapes are fixed; the entered size appears only as text. sketchShapes lists what is drawn (in
// order, on a 233 x 217 canvas) so that it can be checked without looking at pixels.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

namespace roll {

struct SketchInputs {
    QString width, height, controlType, side, corner;
};

struct SketchShape {
    enum class Kind { Rect, Line, Text };
    Kind kind = Kind::Rect;
    // Rect: left, top, right and bottom, the right and bottom edge outside the filled area;
    // Line: from (left, top) to (right, bottom).
    int left = 0, top = 0, right = 0, bottom = 0;
    QColor fill;          // Rect: no colour leaves it unfilled
    bool hatched = false; // Rect: horizontal hatching instead of a solid fill
    QString text;         // Text: written with its top left at (left, top)
    bool upward = false;  // Text: running upwards
};

inline constexpr int SketchWidth = 233;
inline constexpr int SketchHeight = 217;

std::vector<SketchShape> sketchShapes(const SketchInputs& inputs);
// The sketch on a transparent picture of the canvas size.
QImage drawSketch(const SketchInputs& inputs);

} // namespace roll
