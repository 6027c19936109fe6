/*
 * Builds the sketch in two steps: sketchShapes turns the inputs into an ordered list of
 * rectangles, lines and texts, and drawSketch paints that list onto a transparent image. Three
 * small helpers fill in one shape each. The list order is the painting order, so a later shape
 * covers an earlier one and moving an entry changes the picture. Positions are fixed pixels; the
 * inputs decide only which shapes appear and what the texts say.
 */
#include "rollers/RollSketch.h"

#include "orders/SlotTexts.h"

#include <QFont>
#include <QPainter>

namespace roll {

namespace {

const QColor Gray(128, 128, 128);
const QColor White(255, 255, 255);

SketchShape rect(int left, int top, int right, int bottom, const QColor& fill, bool hatched = false) {
    SketchShape shape;
    shape.left = left, shape.top = top, shape.right = right, shape.bottom = bottom;
    shape.fill = fill;
    shape.hatched = hatched;
    return shape;
}

SketchShape line(int x1, int y1, int x2, int y2) {
    SketchShape shape;
    shape.kind = SketchShape::Kind::Line;
    shape.left = x1, shape.top = y1, shape.right = x2, shape.bottom = y2;
    return shape;
}

SketchShape text(int x, int y, const QString& value, bool upward = false) {
    SketchShape shape;
    shape.kind = SketchShape::Kind::Text;
    shape.left = x, shape.top = y;
    shape.text = value;
    shape.upward = upward;
    return shape;
}

} // namespace

std::vector<SketchShape> sketchShapes(const SketchInputs& in) {
    std::vector<SketchShape> shapes;
    shapes.push_back(text(60, 10, QStringLiteral("Вигляд з середини")));
    // The curtain comes first because the guides and the box overlap it: it starts at x 50, while
    // the left guide fills 45 to 59 and the box reaches down to y 74.
    shapes.push_back(rect(50, 70, 180, 180, Gray, true)); // curtain
    shapes.push_back(rect(45, 70, 60, 180, Gray));        // left guide
    shapes.push_back(rect(170, 70, 185, 180, Gray));      // right guide
    shapes.push_back(rect(45, 50, 185, 75, Gray));        // box
    if (!in.width.isEmpty()) {
        shapes.push_back(text(100, 30, in.width));
        shapes.push_back(line(45, 50, 45, 30));
        shapes.push_back(line(184, 50, 184, 30));
        // The two pieces stop at x 90 and 130, which leaves a gap for the width text starting at
        // 100.
        shapes.push_back(line(46, 35, 90, 35));
        shapes.push_back(line(183, 35, 130, 35));
    }
    if (!in.height.isEmpty()) {
        shapes.push_back(text(25, 130, in.height, true));
        shapes.push_back(line(45, 50, 25, 50));
        shapes.push_back(line(45, 179, 25, 179));
        shapes.push_back(line(30, 51, 30, 95));
        shapes.push_back(line(30, 178, 30, 140));
    }
    // Without a control type the list ends here, so the bottom corners are left out as well.
    if (in.controlType.isEmpty())
        return shapes;
    const QString control = QStringLiteral("Тип управління - ") + in.controlType;
    if (in.controlType == orders::RollerSpring) {
        shapes.push_back(text(50, 190, control));
    } else {
        shapes.push_back(text(35, 190, control + QStringLiteral(", ") + in.side));
        // A side text other than these two still appears in the caption but gets no white marker
        // in the box.
        if (in.side == QStringLiteral("справа"))
            shapes.push_back(rect(170, 57, 180, 67, White));
        else if (in.side == QStringLiteral("зліва"))
            shapes.push_back(rect(50, 57, 60, 67, White));
    }
    if (in.corner == orders::SlotYes) {
        shapes.push_back(rect(45, 170, 185, 180, Gray));
    } else if (in.corner == QStringLiteral("заглушки")) {
        shapes.push_back(rect(45, 170, 60, 180, White));
        shapes.push_back(rect(170, 170, 185, 180, White));
    } else if (in.corner == QStringLiteral("направляючі")) {
        shapes.push_back(rect(45, 165, 185, 180, Gray));
    }
    return shapes;
}

QImage drawSketch(const SketchInputs& inputs) {
    QImage picture(SketchWidth, SketchHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11); // a 13-pixel text cell
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const SketchShape& shape : sketchShapes(inputs)) {
        switch (shape.kind) {
        case SketchShape::Kind::Rect: {
            // A one-pixel outline covers one pixel more than the QRect each way, hence the minus
            // 1: for the left guide 60 - 45 - 1 = 14, and the frame fills columns 45 to 59.
            const QRect area(shape.left, shape.top, shape.right - shape.left - 1,
                             shape.bottom - shape.top - 1);
            painter.setBrush(!shape.fill.isValid()
                                 ? QBrush(Qt::NoBrush)
                                 : QBrush(shape.fill, shape.hatched ? Qt::HorPattern : Qt::SolidPattern));
            painter.drawRect(area);
            break;
        }
        case SketchShape::Kind::Line:
            painter.drawLine(shape.left, shape.top, shape.right, shape.bottom);
            break;
        case SketchShape::Kind::Text: {
            painter.save();
            // The origin moves to the text's corner before the turn, so upward text pivots there;
            // save and restore keep both changes from the next shape.
            painter.translate(shape.left, shape.top);
            if (shape.upward)
                painter.rotate(-90);
            painter.drawText(QRect(0, 0, SketchWidth, 13), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             shape.text);
            painter.restore();
            break;
        }
        }
    }
    return picture;
}

} // namespace roll
