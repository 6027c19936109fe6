// The door window's pictures as shapes: the joint lines and labels of the inside view, the panel
// picture with its tidied places and panoramic sections, the outside sketch with its leaf, pass
// door and windows placed by clicks, the colours, and the drawing's file.
#include "garagedoors/GdPictures.h"
#include "tests/support/TestText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gd;

namespace {

constexpr std::array<int, 15> PlaceSlots = {
    DoorSlot::Panel1,  DoorSlot::Panel2,  DoorSlot::Panel3,  DoorSlot::Panel4,  DoorSlot::Panel5,
    DoorSlot::Panel6,  DoorSlot::Panel7,  DoorSlot::Panel8,  DoorSlot::Panel9,  DoorSlot::Panel10,
    DoorSlot::Panel11, DoorSlot::Panel12, DoorSlot::Panel13, DoorSlot::Panel14, DoorSlot::Panel15,
};

// A Brevask garage door with the panels given from the top, as the panel places hold them.
GdFormState door(const char* width, const char* height, std::initializer_list<const char*> panels,
                 const char* topCut = "55", const char* bottomCut = "0") {
    GdFormState s;
    s.setText(DoorSlot::Width, u8(width));
    s.setText(DoorSlot::Height, u8(height));
    s.setText(DoorSlot::Headroom, u8("300"));
    s.setText(DoorSlot::Manufacturer, Brevask);
    s.setText(DoorSlot::DoorType, GarageDoor);
    s.setText(DoorSlot::ControlType, u8("ручний"));
    s.setText(DoorSlot::PanelColor, u8("темний дуб"));
    s.setText(DoorSlot::TopProfile, u8("1038"));
    s.setText(DoorSlot::BottomProfile, u8("1038"));
    s.setText(DoorSlot::BottomSeal, u8("1035"));
    s.setText(DoorSlot::PanelCut, u8(topCut));
    s.setText(DoorSlot::BottomPanelCut, u8(bottomCut));
    s.setText(DoorSlot::HiddenPart, u8("20"));
    size_t place = 0;
    for (const char* panel : panels)
        s.setText(PlaceSlots.at(place++), u8(panel));
    return s;
}

// The rows of the horizontal lines from x1 to x2, top down as drawn.
std::vector<int> rowsOfLines(const Picture& shapes, int x1, int x2) {
    std::vector<int> rows;
    for (const PictureShape& shape : shapes) {
        if (shape.kind == PictureShape::Kind::Line && shape.top == shape.bottom && shape.left == x1 &&
            shape.right == x2)
            rows.push_back(shape.top);
    }
    return rows;
}

// The texts written at column x, by row.
std::vector<std::pair<int, QString>> textsAt(const Picture& shapes, int x) {
    std::vector<std::pair<int, QString>> texts;
    for (const PictureShape& shape : shapes) {
        if (shape.kind == PictureShape::Kind::Text && shape.left == x)
            texts.emplace_back(shape.top, shape.text);
    }
    return texts;
}

std::vector<QRect> rectsOf(const Picture& shapes, PictureShape::Kind kind, const QColor& colour) {
    std::vector<QRect> rects;
    for (const PictureShape& shape : shapes) {
        const QColor& own =
            kind == PictureShape::Kind::Rect && !shape.fill.isValid() ? shape.pen : shape.fill;
        if (shape.kind == kind && own == colour)
            rects.emplace_back(QPoint(shape.left, shape.top), QPoint(shape.right, shape.bottom));
    }
    return rects;
}

using Texts = std::vector<std::pair<int, QString>>;

} // namespace

TEST(GdPictures, InsideViewSpreadsTheJointsOverTheLeaf) {
    const Picture four = insideView(door("2500", "2000", {"500", "500", "610", "610"}, "45", "0"));
    EXPECT_EQ(rowsOfLines(four, 45, 185), (std::vector<int>{82, 115, 147, 180}));
    EXPECT_EQ(textsAt(four, 190),
              (Texts{{56, u8("500")}, {88, u8("500")}, {121, u8("610")}, {153, u8("610")}}));
    EXPECT_EQ(textsAt(four, 210), (Texts{{56, u8("/ 45")}})) << "a bottom cut of 0 gets no label";
    EXPECT_EQ(textsAt(four, 50), (Texts{{190, u8("Тип управління - ручний")}, {205, u8("Перемичка - 300")}}));

    const Picture cutBelow = insideView(door("2500", "2000", {"500", "500", "610"}, "0", "30"));
    EXPECT_EQ(textsAt(cutBelow, 210), (Texts{{61, u8("/ 0")}, {148, u8("/ 30")}}))
        << "the top cut is written also when it is 0";

    // Two panels, or a brand without a panel set of its own, keep the three fixed joints.
    EXPECT_EQ(rowsOfLines(insideView(door("2500", "2000", {"610", "610"})), 45, 185),
              (std::vector<int>{83, 115, 147}));
    GdFormState other = door("2500", "2000", {"500", "500", "500"});
    other.setText(DoorSlot::Manufacturer, u8("Інший"));
    EXPECT_EQ(rowsOfLines(insideView(other), 45, 185), (std::vector<int>{83, 115, 147}));

    // A width of three digits still shows on the view.
    EXPECT_EQ(textsAt(insideView(door("999", "2000", {})), 100), (Texts{{30, u8("999")}}));
}

TEST(GdPictures, PanelPlacesAreTidiedBeforeThePanelPicture) {
    GdFormState s = door("2500", "2000", {"500", "", "610"});
    s.setText(DoorSlot::BottomSeal, QString());
    const PanelPlacesTidy tidy = tidyPanelPlaces(s);
    ASSERT_TRUE(tidy.needed);
    EXPECT_EQ(tidy.placesToFill, std::vector<int>{2});
    EXPECT_EQ(tidy.firstItemSlots, std::vector<int>{DoorSlot::BottomSeal});
    EXPECT_EQ(tidy.countedPlaces, 3);
    EXPECT_TRUE(tidy.hasEmptyPlace);

    // A gap at the top stays: the place before the gap is looked at before the gap is filled.
    const PanelPlacesTidy high = tidyPanelPlaces(door("2500", "2000", {"", "", "610"}));
    EXPECT_EQ(high.placesToFill, std::vector<int>{2});
    EXPECT_EQ(high.countedPlaces, 0);

    EXPECT_FALSE(tidyPanelPlaces(door("2500", "2000", {})).needed);
    GdFormState all = door("2500", "2000", {});
    for (const int slot : PlaceSlots)
        all.setText(slot, u8("500"));
    EXPECT_FALSE(tidyPanelPlaces(all).hasEmptyPlace);
}

TEST(GdPictures, PanelPictureDrawsProfilesJointsAndPanoramicSections) {
    GdFormState s = door("2500", "2000", {"500", "610", "500"}, "40", "20");
    s.setText(DoorSlot::PanelType2, AlumPanelType);
    const Picture plain = panelPicture(s);
    // Top profile at 60, the three joints, the bottom profile and the seal.
    EXPECT_EQ(rowsOfLines(plain, 25, 240), (std::vector<int>{60, 118, 176, 235, 235, 245}));
    EXPECT_EQ(textsAt(plain, 280), (Texts{{79, u8("/ 40")}, {195, u8("/ 20")}}));
    EXPECT_EQ(textsAt(plain, 260).front(), (std::pair<int, QString>{48, u8("1038")}));
    EXPECT_TRUE(rectsOf(plain, PictureShape::Kind::Rect, QColor(192, 220, 192)).empty())
        << "no panoramic sections while the box is not ticked";

    s.setTicked(DoorSlot::AlumSection, true);
    EXPECT_EQ(
        rectsOf(panelPicture(s), PictureShape::Kind::Rect, QColor(192, 220, 192)),
        (std::vector<QRect>{QRect(QPoint(28, 121), QPoint(94, 174)), QRect(QPoint(98, 121), QPoint(165, 174)),
                            QRect(QPoint(169, 121), QPoint(235, 174))}))
        << "2500 mm: three sections of 71 pixels in the second panel";
    s.setText(DoorSlot::Width, QString());
    EXPECT_TRUE(rectsOf(panelPicture(s), PictureShape::Kind::Rect, QColor(192, 220, 192)).empty())
        << "no width, no sections";

    EXPECT_EQ(rowsOfLines(panelPicture(door("2500", "2000", {})), 25, 240),
              (std::vector<int>{101, 153, 204}));
}

TEST(GdPictures, SketchDrawsTheLeafToScaleWithItsCuts) {
    SketchState state;
    const SketchTools tools; // technical drawing: 28 mm more for a garage door
    const Picture shapes =
        sketch(door("2500", "2000", {"500", "500", "500", "500"}), tools, Qt::white, false, state).shapes;
    // 2528 mm at 1/8 pixel per mm from x 162 to 478; joints after the top cut of 55.
    EXPECT_EQ(rowsOfLines(shapes, 162, 478), (std::vector<int>{105, 168, 230, 293}));
    EXPECT_EQ(textsAt(shapes, 478 + 25), (Texts{{67, u8("/ 55")}}));
    EXPECT_EQ(textsAt(shapes, 478 + 5).size(), 4u);
    ASSERT_EQ(state.panels.size(), 4u);
    EXPECT_EQ(state.panels.at(3).topY, 230);
    EXPECT_EQ(state.panels.at(3).bottomY, 293);
    // The leaf stops above the bottom profile and seal (35 mm twice); the rest is hatched.
    const auto leafArea = rectsOf(shapes, PictureShape::Kind::Rect, Qt::white);
    ASSERT_EQ(leafArea.size(), 1u);
    EXPECT_EQ(leafArea.front(), QRect(QPoint(162, 50), QPoint(478, 292)));

    // A bottom cut comes off the bottom panel and is written beside it; one panel loses only the top cut.
    EXPECT_EQ(rowsOfLines(sketch(door("2500", "2000", {"500", "500", "500", "500"}, "25", "30"), tools,
                                 Qt::white, false, state)
                              .shapes,
                          162, 478),
              (std::vector<int>{109, 171, 234, 293}));
    EXPECT_EQ(state.panels.size(), 4u);
    EXPECT_EQ(
        rowsOfLines(sketch(door("2500", "2000", {"610"}, "10", "30"), tools, Qt::white, false, state).shapes,
                    162, 478),
        std::vector<int>{125});
    EXPECT_EQ(state.panels.size(), 1u);

    // The plain drawing shows the opening's own width; a zero height draws nothing to scale.
    SketchTools plain;
    plain.techDrawing = false;
    EXPECT_EQ(
        rowsOfLines(sketch(door("2500", "2000", {"610"}), plain, Qt::white, false, state).shapes, 164, 476)
            .size(),
        1u);
    EXPECT_TRUE(sketch(door("2500", "0", {"610"}), tools, Qt::white, false, state).shapes.empty());
    EXPECT_TRUE(sketch(door("2500", "", {"610"}), tools, Qt::white, true, state).shapes.empty());
}

TEST(GdPictures, PassDoorIsPlacedByAClickAndSelectedWithTheArrow) {
    const GdFormState s = door("2500", "2000", {"500", "500", "500", "500"});
    SketchState state;
    SketchTools tools;
    tools.addDoor = true;
    state.pointer = QPoint(300, 200);
    sketch(s, tools, Qt::white, false, state);
    EXPECT_FALSE(state.passdoorPlaced) << "a repaint with the tool down places nothing";
    state.pointer = QPoint(300, 320);
    sketch(s, tools, Qt::white, true, state);
    EXPECT_FALSE(state.passdoorPlaced) << "a click beside the leaf places nothing";

    state.pointer = QPoint(300, 200);
    SketchResult placed = sketch(s, tools, Qt::white, true, state);
    ASSERT_TRUE(state.passdoorPlaced);
    EXPECT_EQ(state.size1, u8("809"));
    EXPECT_EQ(state.size2, u8("910"));
    EXPECT_EQ(state.size3, u8("809"));
    // Centred, 910 mm wide, three panels and 275 mm high, over a sill of 120 mm.
    const auto frames = rectsOf(placed.shapes, PictureShape::Kind::Rect, QColor(0, 0, 0));
    EXPECT_NE(std::find(frames.begin(), frames.end(), QRect(QPoint(264, 79), QPoint(377, 285))),
              frames.end());
    EXPECT_EQ(textsAt(placed.shapes, 162 - 40), (Texts{{182, u8("1775")}, {305, u8("120")}}));
    EXPECT_FALSE(state.passdoorSelected);

    // The arrow selects the door (its frame turns red) and deselects it on the next click.
    tools.addDoor = false;
    tools.arrow = true;
    state.pointer = QPoint(320, 150);
    EXPECT_EQ(
        rectsOf(sketch(s, tools, Qt::white, true, state).shapes, PictureShape::Kind::Rect, Qt::red).size(),
        2u);
    EXPECT_TRUE(state.passdoorSelected);
    EXPECT_EQ(
        rectsOf(sketch(s, tools, Qt::white, false, state).shapes, PictureShape::Kind::Rect, Qt::red).size(),
        2u)
        << "a repaint keeps the selection";
    sketch(s, tools, Qt::white, true, state);
    EXPECT_FALSE(state.passdoorSelected);

    // Below the leaf a click opens the distance field of that side, under its stretch.
    state.pointer = QPoint(200, 310);
    const SketchResult left = sketch(s, tools, Qt::white, true, state);
    EXPECT_EQ(left.toggledField, SketchResult::Field::Left);
    EXPECT_EQ(left.fieldPlace, QPoint(213, 305));
    state.pointer = QPoint(400, 310);
    EXPECT_EQ(sketch(s, tools, Qt::white, true, state).toggledField, SketchResult::Field::Right);
    state.pointer = QPoint(300, 310);
    EXPECT_EQ(sketch(s, tools, Qt::white, true, state).toggledField, SketchResult::Field::None);

    // Moved to 500 mm from the left edge, hinges on the left.
    state.passdoorCentred = false;
    state.hingesRight = false;
    state.size1 = u8("500");
    state.size3 = u8("1118");
    const Picture moved = sketch(s, tools, Qt::white, false, state).shapes;
    const auto movedFrames = rectsOf(moved, PictureShape::Kind::Rect, QColor(0, 0, 0));
    EXPECT_NE(std::find(movedFrames.begin(), movedFrames.end(), QRect(QPoint(224, 79), QPoint(337, 285))),
              movedFrames.end());
    const auto hinges = rectsOf(moved, PictureShape::Kind::Fill, QColor(0, 0, 0));
    ASSERT_EQ(hinges.size(), 2u);
    EXPECT_EQ(hinges.front().left(), 224);
}

TEST(GdPictures, PassDoorOfAShortSetTakesThePanelsThereAre) {
    SketchState state;
    SketchTools tools;
    tools.addDoor = true;
    state.pointer = QPoint(320, 200);
    const Picture shapes = sketch(door("2500", "2000", {"610", "610"}), tools, Qt::white, true, state).shapes;
    EXPECT_TRUE(state.passdoorPlaced);
    EXPECT_EQ(textsAt(shapes, 162 - 40).front().second, u8("1495"));
}

TEST(GdPictures, WindowsAreAddedByClicksUntilThePanelIsFull) {
    // 2000 mm wide with the technical drawing's 28 mm: two windows fit (gaps 709 and 269), a third does not.
    const GdFormState s = door("2000", "2000", {"500", "500", "500", "500"});
    SketchState state;
    SketchTools tools;
    tools.addWindow = true;
    sketch(s, tools, Qt::white, false, state);
    state.pointer = QPoint(320, 200); // the third panel
    for (int repaint = 0; repaint < 3; ++repaint)
        sketch(s, tools, Qt::white, false, state);
    EXPECT_EQ(state.panels.at(2).windowCount, 0) << "repaints add no window";

    EXPECT_FALSE(sketch(s, tools, Qt::white, true, state).windowRefused);
    EXPECT_FALSE(sketch(s, tools, Qt::white, true, state).windowRefused);
    const SketchResult third = sketch(s, tools, Qt::white, true, state);
    EXPECT_TRUE(third.windowRefused);
    EXPECT_EQ(state.panels.at(2).windowCount, 2);
    EXPECT_EQ(state.panels.at(1).windowCount, 0);

    // Two windows of 76 pixels 269 mm apart, centred in the band (168, 230), glazed inside.
    tools.addWindow = false;
    const Picture shapes = sketch(s, tools, Qt::white, false, state).shapes;
    EXPECT_EQ(rectsOf(shapes, PictureShape::Kind::Fill, QColor(192, 220, 192)),
              (std::vector<QRect>{QRect(QPoint(231, 183), QPoint(299, 213)),
                                  QRect(QPoint(341, 183), QPoint(409, 213))}))
        << "placed windows stay drawn when another tool is chosen";
    // A set of fewer panels drops the windows of the panels it no longer has.
    sketch(door("2000", "2000", {"610", "610"}), tools, Qt::white, false, state);
    EXPECT_EQ(state.panels.size(), 2u);
}

TEST(GdPictures, TypedDistanceFallsBackToTheLeast) {
    const struct {
        const char* name;
        const char* typed;
        const char* typedAfter;
        const char* otherAfter;
    } cases[] = {
        {"below 500", "400", "500", "1090"},       {"at 500", "500", "500", "1090"},
        {"half the width", "1250", "1250", "340"}, {"above half", "1251", "500", "1090"},
        {"no number", "5o0", "500", "1090"},       {"empty", "", "500", "1090"},
    };
    for (const auto& c : cases) {
        const SideDistances after = confirmSideDistance(u8(c.typed), u8("2500"), u8("910"));
        EXPECT_EQ(after.typed, u8(c.typedAfter)) << c.name;
        EXPECT_EQ(after.other, u8(c.otherAfter)) << c.name;
    }
}

TEST(GdPictures, LeafAndSwatchColours) {
    EXPECT_EQ(leafColour(Rgb{90, 60, 35}, false), QColor(90, 60, 35));
    EXPECT_EQ(leafColour(Rgb{90, 60, 35}, true), Qt::white) << "the technical drawing has a white leaf";
    EXPECT_EQ(leafColour(std::nullopt, false), Qt::white) << "a colour without a row";
    EXPECT_EQ(leafColour(Rgb{0, 0, 0}, false), Qt::black);

    EXPECT_EQ(swatchTextColour(QColor(200, 200, 129)), Qt::black);
    EXPECT_EQ(swatchTextColour(QColor(200, 200, 128)), Qt::white);
    EXPECT_EQ(swatchTextColour(QColor(129, 255, 255)), Qt::black);
    EXPECT_EQ(swatchTextColour(QColor(14, 41, 75)), Qt::white);
}

TEST(GdPictures, DrawingFileNameTakesOnlyTheSizeBoxesDigits) {
    const QString folder = drawingFolder(u8("/opt/orvenix"));
    EXPECT_EQ(folder, u8("/opt/orvenix/Export/Production/Drawing"));
    EXPECT_EQ(drawingFilePath(folder, u8("2500"), u8("2125"), u8("300")),
              std::optional<QString>(folder + u8("/2500x2125x300.jpg")));
    const struct {
        const char* width;
        const char* height;
        const char* headroom;
    } refused[] = {{"", "2125", "300"},     {"25000", "2125", "300"}, {"2500", "../..", "300"},
                   {"2500", "2125", "3/0"}, {"2500", "2125", "-30"},  {"2500", "2125", " 300"}};
    for (const auto& c : refused)
        EXPECT_FALSE(drawingFilePath(folder, u8(c.width), u8(c.height), u8(c.headroom)))
            << c.height << c.headroom;
}

TEST(GdPictures, SavedDrawingIsABitmapOfTwiceTheSketch) {
    QTemporaryDir root;
    const QString folder = drawingFolder(root.path());
    SketchState state;
    const QImage sketchPicture = paintPicture(
        sketch(door("2500", "2000", {"500", "500", "500", "500"}), SketchTools(), Qt::white, false, state)
            .shapes,
        SketchSize);
    const QString path = *drawingFilePath(folder, u8("2500"), u8("2000"), u8("300"));
    ASSERT_TRUE(saveDrawing(sketchPicture, folder, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("BM"));
    const QImage read = QImage::fromData(bytes, "BMP");
    EXPECT_EQ(read.size(), QSize(1280, 740));
    // A joint line of the sketch (row 105) lands on rows 210 and 211 of the file.
    EXPECT_EQ(read.pixelColor(2 * 300, 2 * 105), QColor(128, 128, 128));
    EXPECT_EQ(read.pixelColor(2 * 300, 2 * 105 + 1), QColor(128, 128, 128));
    EXPECT_EQ(read.pixelColor(2 * 300, 2 * 100), Qt::white);

    // Saving again replaces the file.
    const qint64 first = bytes.size();
    ASSERT_TRUE(saveDrawing(QImage(QSize(10, 10), QImage::Format_RGB32), folder, path));
    EXPECT_LT(QFileInfo(path).size(), first);

    // A file where the folder belongs, or a name that leaves the folder, writes nothing.
    QFile blocker(root.filePath(u8("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(saveDrawing(sketchPicture, blocker.fileName() + u8("/Drawing"),
                             blocker.fileName() + u8("/Drawing/a.jpg")));
    EXPECT_FALSE(saveDrawing(sketchPicture, folder, folder + u8("/../escaped.jpg")));
    EXPECT_FALSE(QFile::exists(drawingFolder(root.path()) + u8("/../escaped.jpg")));
}
