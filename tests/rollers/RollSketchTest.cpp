// The shapes of the roller-shutter sketch and the picture they make.
#include "rollers/RollSketch.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace roll;

namespace {

// Checks the sketch twice: as the list of shapes that sketchShapes returns for a table of inputs,
// and as the finished image from drawSketch. The list is split by kind: rectangles are compared
// whole and in order, texts with their position, and lines by number alone. The image is then
// sampled at three points, which shows what the list cannot: that later shapes cover earlier ones.
struct Box {
    int left, top, right, bottom;
    QColor fill;
    friend bool operator==(const Box&, const Box&) = default;
};

std::vector<Box> rects(const std::vector<SketchShape>& shapes) {
    std::vector<Box> boxes;
    for (const SketchShape& s : shapes) {
        if (s.kind == SketchShape::Kind::Rect)
            boxes.push_back({s.left, s.top, s.right, s.bottom, s.fill});
    }
    return boxes;
}

// The shape's text goes in by the last arg call, so a percent sign followed by a digit in it is
// not taken for a placeholder.
QStringList texts(const std::vector<SketchShape>& shapes) {
    QStringList list;
    for (const SketchShape& s : shapes) {
        if (s.kind == SketchShape::Kind::Text)
            list << QStringLiteral("%1,%2 %3").arg(s.left).arg(s.top).arg(s.text);
    }
    return list;
}

const QColor Gray(128, 128, 128);
const QColor White(255, 255, 255);
// Four overlapping rectangles, in the order the sketch must give them. The last, the box, starts
// at 50 and reaches down to 75, five units over the others, which start at 70.
const std::vector<Box> Frame{
    {50, 70, 180, 180, Gray}, {45, 70, 60, 180, Gray}, {170, 70, 185, 180, Gray}, {45, 50, 185, 75, Gray}};

std::vector<Box> frameWith(std::initializer_list<Box> more) {
    std::vector<Box> boxes = Frame;
    boxes.insert(boxes.end(), more);
    return boxes;
}

} // namespace

TEST(RollSketch, ShapesByInputs) {
    // Each size given brings four lines: none gives 0, the width alone 4, both 8. The corners need
    // a control type as well: the last case asks for them without one and gets the bare frame.
    const struct {
        const char* name;
        SketchInputs in;
        QStringList texts;
        std::vector<Box> rects;
        int lines;
    } cases[] = {
        {"empty width and height",
         {QString(), QString(), QString(), QString(), QString()},
         {u8("60,10 Вигляд з середини")},
         Frame,
         0},
        {"spring on the left: no side",
         {u8("1200"), u8("1500"), u8("пружина"), u8("зліва"), u8("ні")},
         {u8("60,10 Вигляд з середини"), u8("100,30 1200"), u8("25,130 1500"),
          u8("50,190 Тип управління - пружина")},
         Frame,
         8},
        {"motor on the right with end caps",
         {u8("1200"), u8("1500"), u8("двигун"), u8("справа"), u8("заглушки")},
         {u8("60,10 Вигляд з середини"), u8("100,30 1200"), u8("25,130 1500"),
          u8("35,190 Тип управління - двигун, справа")},
         frameWith({{170, 57, 180, 67, White}, {45, 170, 60, 180, White}, {170, 170, 185, 180, White}}),
         8},
        {"manual on the left with corners",
         {u8("900"), QString(), u8("ручний"), u8("зліва"), u8("так")},
         {u8("60,10 Вигляд з середини"), u8("100,30 900"), u8("35,190 Тип управління - ручний, зліва")},
         frameWith({{50, 57, 60, 67, White}, {45, 170, 185, 180, Gray}}),
         4},
        {"no control type: no corner",
         {u8("900"), u8("900"), QString(), u8("справа"), u8("так")},
         {u8("60,10 Вигляд з середини"), u8("100,30 900"), u8("25,130 900")},
         Frame,
         8},
    };
    for (const auto& c : cases) {
        const std::vector<SketchShape> shapes = sketchShapes(c.in);
        EXPECT_EQ(texts(shapes), c.texts) << c.name;
        // Vector equality also covers order and number, so a rectangle added in the middle fails
        // the case. The message gives only the case's name.
        EXPECT_TRUE(rects(shapes) == c.rects) << c.name;
        const auto lines = std::count_if(shapes.begin(), shapes.end(), [](const SketchShape& s) {
            return s.kind == SketchShape::Kind::Line;
        });
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST(RollSketch, PictureHasTheCanvasSizeAndTheBoxWhereItIsDrawn) {
    const QImage picture = drawSketch({u8("1200"), u8("1500"), u8("двигун"), u8("справа"), u8("заглушки")});
    EXPECT_EQ(picture.size(), QSize(SketchWidth, SketchHeight));
    EXPECT_EQ(picture.pixelColor(100, 60), Gray) << "inside the box";
    // The point lies both in the gray box and in the square 170..180 by 57..67, so it is white
    // only if the square is painted after the box.
    EXPECT_EQ(picture.pixelColor(175, 62), White) << "the control side's square";
    EXPECT_EQ(picture.pixelColor(220, 100).alpha(), 0) << "outside every shape";
}
