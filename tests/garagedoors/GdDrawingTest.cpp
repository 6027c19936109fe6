// The door window's pictures on the demo catalogue, rendered offscreen: the joint lines of the
// inside view and the sketch, the pass door and windows placed with the drawing tab's tools and
// clicks, the distance fields, the drawing saved under the program folder (and the box when it
// cannot be), the tidied panel places and the RAL lists' swatches.
#include "garagedoors/window/GdOrder.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/TestText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace gd;

namespace {

const QColor MoneyGreen(192, 220, 192);

// A Brevask garage door 2500 x 2000 of four 500 mm panels as its slots hold it.
orders::ItemBuffers fourPanelDoor() {
    orders::ItemBuffers item;
    const struct {
        int slot;
        const char* text;
    } texts[] = {
        {DoorSlot::Width, "2500"},
        {DoorSlot::Height, "2000"},
        {DoorSlot::Headroom, "300"},
        {DoorSlot::Manufacturer, "Brevask"},
        {DoorSlot::DoorType, "гаражні"},
        {DoorSlot::ControlType, "ручний"},
        {DoorSlot::PanelColor, "темний дуб"},
        {DoorSlot::TopProfile, "1038"},
        {DoorSlot::BottomProfile, "1038"},
        {DoorSlot::BottomSeal, "1035"},
        {DoorSlot::PanelCut, "55"},
        {DoorSlot::BottomPanelCut, "0"},
        {DoorSlot::HiddenPart, "20"},
        {DoorSlot::Panel1, "500"},
        {DoorSlot::Panel2, "500"},
        {DoorSlot::Panel3, "500"},
        {DoorSlot::Panel4, "500"},
    };
    for (const auto& t : texts)
        item.setFormDetail(t.slot, u8(t.text));
    return item;
}

QColor pixelOf(const QLabel* picture, int x, int y) {
    return picture->pixmap().toImage().pixelColor(x, y);
}

void clickAt(QLabel* picture, int x, int y) {
    const QPointF at(x, y);
    const QPointF global = picture->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &release);
}

void pressEnter(QLineEdit* field) {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
}

class GdDrawingTest : public CalculatorWindowTest {
protected:
    void registerCalculator() override { registerGdCalculator(); }

    QPointer<TfrmGd> openDoor(const orders::ItemBuffers& item) {
        QPointer<TfrmGd> w = addItem<TfrmGd>(&TfrmItemChoise::rbGd);
        if (w) {
            w->loadFormDetails(item);
            w->drawPreview();
        }
        return w;
    }

    QString drawingFile(const char* name) const {
        return environment.appDir() + u8("/Export/Production/Drawing/") + u8(name);
    }

    win::DialogRecorder dialogs;
};

} // namespace

TEST_F(GdDrawingTest, PlacedPassDoorAndWindowsAreSavedAsABitmap) {
    QPointer<TfrmGd> w = openDoor(fourPanelDoor());
    ASSERT_TRUE(w);
    // The joints where the four panels meet: the inside view at rows 82, 115, 147 and 180, the
    // sketch (2528 mm at 1/8 pixel per mm) at rows 105, 168, 230 and 293.
    for (const int y : {82, 115, 147, 180})
        EXPECT_EQ(pixelOf(w->imgGd, 100, y), Qt::black) << y;
    EXPECT_EQ(pixelOf(w->imgGd, 100, 100), Qt::white);
    for (const int y : {105, 168, 230, 293})
        EXPECT_EQ(pixelOf(w->imgDrawing, 200, y), QColor(128, 128, 128)) << y;
    EXPECT_EQ(w->imgDrawing->pixmap().size(), QSize(640, 370));

    w->sbAddDoor->click();
    clickAt(w->imgDrawing, 300, 200);
    EXPECT_TRUE(w->sketchState().passdoorPlaced);
    EXPECT_EQ(w->edtSize1->text(), u8("809"));
    EXPECT_EQ(w->edtSize3->text(), u8("809"));

    w->sbAddWindow->click();
    EXPECT_FALSE(w->sbAddDoor->isChecked()) << "one tool at a time";
    clickAt(w->imgDrawing, 320, 70); // the top panel
    w->drawSketch();
    EXPECT_EQ(w->sketchState().panels.at(0).windowCount, 1) << "a repaint adds nothing";
    EXPECT_EQ(pixelOf(w->imgDrawing, 320, 70), MoneyGreen);

    w->sbSaveDrawing->click();
    EXPECT_EQ(dialogs.texts(), QStringList{u8("Зображення успішно збережено!")});
    QFile saved(drawingFile("2500x2000x300.jpg"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("BM"));
    const QImage image = QImage::fromData(bytes, "BMP");
    EXPECT_EQ(image.size(), QSize(1280, 740));
    EXPECT_EQ(image.pixelColor(640, 140), MoneyGreen) << "the window";
    EXPECT_EQ(image.pixelColor(2 * 200, 2 * 168), QColor(128, 128, 128)) << "a joint";
    // The pass door's frame at its left edge, x 264.
    EXPECT_EQ(image.pixelColor(2 * 264, 2 * 200), Qt::black);

    // Out of the technical drawing the leaf takes the panel colour's own shade.
    EXPECT_EQ(pixelOf(w->imgDrawing, 200, 120), Qt::white);
    w->sbTechDrawing->click();
    EXPECT_EQ(pixelOf(w->imgDrawing, 200, 120), QColor(90, 60, 35));
}

TEST_F(GdDrawingTest, SaveThatCannotWriteShowsTheErrorBox) {
    QPointer<TfrmGd> w = openDoor(fourPanelDoor());
    ASSERT_TRUE(w);
    QFile blocker(environment.appDir() + u8("/Export"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder would go
    blocker.close();
    w->sbSaveDrawing->click();
    EXPECT_EQ(dialogs.texts(), QStringList{u8("Зображення не збережено! Спробуйте ще раз")});
}

TEST_F(GdDrawingTest, DistanceFieldMovesThePassDoor) {
    QPointer<TfrmGd> w = openDoor(fourPanelDoor());
    ASSERT_TRUE(w);
    w->sbAddDoor->click();
    clickAt(w->imgDrawing, 300, 200);
    w->sbArrow->click();
    clickAt(w->imgDrawing, 200, 310); // below the leaf, left of the door
    EXPECT_FALSE(w->edtSize1->isHidden());
    EXPECT_EQ(w->edtSize1->pos(), w->imgDrawing->pos() + QPoint(213, 305));
    w->edtSize1->setText(u8("400"));
    pressEnter(w->edtSize1);
    EXPECT_TRUE(w->edtSize1->isHidden());
    EXPECT_EQ(w->edtSize1->text(), u8("500"));
    EXPECT_EQ(w->edtSize3->text(), u8("1090"));
    // The door now stands 500 mm from the left edge: its frame at x 162 + 62.
    EXPECT_EQ(pixelOf(w->imgDrawing, 224, 200), Qt::black);

    // Selected with the arrow, the door can be deleted.
    clickAt(w->imgDrawing, 250, 200);
    EXPECT_TRUE(w->sketchState().passdoorSelected);
    EXPECT_EQ(pixelOf(w->imgDrawing, 224, 200), Qt::red);
    w->sbDelete->click();
    EXPECT_FALSE(w->sketchState().passdoorPlaced);
    EXPECT_EQ(pixelOf(w->imgDrawing, 224, 200), Qt::white);
}

TEST_F(GdDrawingTest, PanelPictureFillsAGapInThePlaces) {
    orders::ItemBuffers item = fourPanelDoor();
    item.setFormDetail(DoorSlot::Panel2, QString());
    QPointer<TfrmGd> w = openDoor(item);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cbPanels.at(1)->currentText(), u8("500"));
    EXPECT_TRUE(w->cbPanels.at(4)->isEnabled()) << "the place below the panels";
    EXPECT_FALSE(w->cbPanels.at(5)->isEnabled());
    EXPECT_FALSE(w->imgSelectPanels->pixmap().isNull());
}

TEST_F(GdDrawingTest, RalListsDrawEachShadeBehindItsName) {
    QPointer<TfrmGd> w = addItem<TfrmGd>(&TfrmItemChoise::rbGd);
    ASSERT_TRUE(w);
    const struct {
        const char* item;
        QColor shade;
        QColor text;
    } cases[] = {
        {"RAL 9016 транспортний білий", QColor(241, 240, 234), Qt::black},
        {"RAL 5010 генціановий синій", QColor(14, 41, 75), Qt::white},
        {"RAL 0000 немає такого", QColor(0, 0, 0), Qt::white},
        {"RAL 1019 сіро-бежевий", QColor(0, 0, 0), Qt::white}, // retired
    };
    for (QComboBox* list :
         {w->cbPanelColorRal, w->cbTopBottomProfileColor, w->cbPassdoorProfileColor, w->cbAlumSectionColor}) {
        list->clear();
        for (const auto& c : cases)
            list->addItem(u8(c.item));
        for (int row = 0; row < list->count(); ++row) {
            QImage swatch(QSize(200, 16), QImage::Format_RGB32);
            swatch.fill(Qt::magenta);
            QPainter painter(&swatch);
            QStyleOptionViewItem option;
            option.rect = swatch.rect();
            list->itemDelegate()->paint(&painter, option, list->model()->index(row, 0));
            painter.end();
            EXPECT_EQ(swatch.pixelColor(199, 15), cases[row].shade)
                << list->objectName().toStdString() << row;
            bool textDrawn = false;
            for (int x = 0; x < 100 && !textDrawn; ++x) {
                for (int y = 0; y < 16 && !textDrawn; ++y)
                    textDrawn = swatch.pixelColor(x, y) == cases[row].text;
            }
            EXPECT_TRUE(textDrawn) << row;
        }
    }
}
