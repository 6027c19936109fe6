// The door window's pictures: the inside view, the panel picture and the drawing tab with its
// tools, the pass door's distance fields, saving the drawing and the RAL colour swatches. The
// shapes come from GdPictures; this file only paints them and keeps the sketch's state.
#include "garagedoors/window/GdOrder.h"

#include "calculators/window/CalculatorSteps.h"
#include "garagedoors/GdCatalogue.h"
#include "platform/win/Paths.h"
#include "platform/win/window/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <exception>
#include <functional>
#include <iostream>

namespace {

using calculators::placed;

const QString SavedText = QStringLiteral("Зображення успішно збережено!");
const QString NotSavedText = QStringLiteral("Зображення не збережено! Спробуйте ще раз");

// Hands the sketch's pointer moves and clicks to the window.
class PointerWatcher : public QObject {
public:
    PointerWatcher(QObject* parent, std::function<void(const QPoint&)> moved,
                   std::function<void(const QPoint&)> clicked)
        : QObject(parent), m_moved(std::move(moved)), m_clicked(std::move(clicked)) {}

protected:
    // Only listens: the event goes on to the base class, so the label still receives it. Moves
    // without a pressed button arrive only because createDrawingTab turns mouse tracking on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            m_moved(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // Acts on the release of the left button; other buttons are ignored. The position is
            // relative to the watched label.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                m_clicked(mouse->position().toPoint());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QPoint&)> m_moved;
    std::function<void(const QPoint&)> m_clicked;
};

// The RAL lists draw each entry on its own shade ("RAL 9016 транспортний білий": the shade of
// the active ral row "RAL 9016").
class RalSwatchDelegate : public QStyledItemDelegate {
public:
    // Borrows the catalogue, which has to be there whenever one of the lists paints.
    RalSwatchDelegate(QObject* parent, gd::GdCatalogue& catalogue)
        : QStyledItemDelegate(parent), m_catalogue(catalogue) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        // The key is the first eight characters: "RAL " makes four and the digits four more, so
        // "RAL 9016 транспортний білий" looks up "RAL 9016". A shorter text is used whole.
        const QColor swatch = shade(text.left(8));
        // The view uses one painter for all its rows, so the pen and brush set here must not carry
        // over to the next one.
        painter->save();
        painter->fillRect(option.rect, swatch);
        painter->setPen(gd::swatchTextColour(swatch));
        painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop, text);
        // The base class's painting is not called, so its selection highlight is missing too; a
        // dotted frame in the text colour stands in for it.
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(gd::swatchTextColour(swatch), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            // A one-pixel outline covers one pixel more than the rectangle's width and height. For
            // a row of 100 by 20 the frame is drawn as 99 by 19 and so stays inside the row.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    // A shade without a row is black. The shades stay as read while the window is open.
    QColor shade(const QString& ralName) const {
        if (const auto known = m_shades.constFind(ralName); known != m_shades.constEnd())
            return *known;
        gd::Rgb rgb;
        // An exception must not escape into Qt's painting. The default shade is then stored like a
        // found one, so the read is not repeated and logged again at each repaint.
        try {
            rgb = m_catalogue.ralRgb(ralName).value_or(gd::Rgb{});
        } catch (const std::exception& error) {
            std::cerr << "RAL shade " << ralName.toStdString() << ": " << error.what() << '\n';
        }
        const QColor colour(rgb.red, rgb.green, rgb.blue);
        m_shades.insert(ralName, colour);
        return colour;
    }

    gd::GdCatalogue& m_catalogue;
    // Mutable because paint is const and fills the cache as rows come into view.
    mutable QHash<QString, QColor> m_shades;
};

// Buttons are 26 pixels wide, so a step of 28 in x leaves 2 pixels between neighbours (4 and 32),
// and a step of 36 leaves a gap of 10 that sets off a group (60 and 96).
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& hint, int x,
                        bool checkable = false) {
    auto* button = placed(new QToolButton(parent), name, QRect(x, 4, 26, 26));
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(checkable);
    return button;
}

} // namespace

void TfrmGd::createDrawingTab() {
    sbArrow =
        toolButton(tsDrawing, "sbArrow", QStringLiteral("↖"), QStringLiteral("Вибрати елемент"), 4, true);
    sbAddDoor =
        toolButton(tsDrawing, "sbAddDoor", QStringLiteral("Д"), QStringLiteral("Додати дверцята"), 32, true);
    sbAddWindow =
        toolButton(tsDrawing, "sbAddWindow", QStringLiteral("В"), QStringLiteral("Додати вікна"), 60, true);
    sbSaveDrawing =
        toolButton(tsDrawing, "sbSaveDrawing", QStringLiteral("З"), QStringLiteral("Зберегти креслення"), 96);
    sbCenterAlignment =
        toolButton(tsDrawing, "sbCenterAlignment", QStringLiteral("↔"), QStringLiteral("Центрувати"), 132);
    sbDelete = toolButton(tsDrawing, "sbDelete", QStringLiteral("✕"), QStringLiteral("Вилучити"), 160);
    sbChangeHingeSide = toolButton(tsDrawing, "sbChangeHingeSide", QStringLiteral("⇄"),
                                   QStringLiteral("Розміщення петель"), 188);
    sbDoorHandleHeight = toolButton(tsDrawing, "sbDoorHandleHeight", QStringLiteral("Р"),
                                    QStringLiteral("Висота ручки дверцят"), 224, true);
    sbTechDrawing = toolButton(tsDrawing, "sbTechDrawing", QStringLiteral("Т"),
                               QStringLiteral("Переключити в технічне креслення"), 252, true);
    // Technical drawing is the starting state. Setting it here paints nothing, since the button is
    // connected later and to clicked, which setChecked does not emit.
    sbTechDrawing->setChecked(true);

    imgDrawing = placed(new QLabel(tsDrawing), "imgDrawing",
                        QRect(4, 34, gd::SketchSize.width(), gd::SketchSize.height()));
    // Keeps the picture's corner at the label's corner. Together with the label having the
    // sketch's size, this lets a mouse position on the label serve directly as a position in the
    // sketch.
    imgDrawing->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgDrawing->setMouseTracking(true);
    // The label owns the watcher. A move only stores the position and repaints nothing; a click
    // stores it and repaints.
    imgDrawing->installEventFilter(new PointerWatcher(
        imgDrawing, [this](const QPoint& at) { m_sketch.pointer = at; },
        [this](const QPoint& at) { imgDrawingClick(at); }));

    // The position is a placeholder, as toggleDistanceField moves a field when it opens it.
    // edtSize2 stays hidden and merely holds the pass door's width between paints.
    edtSize1 = placed(new QLineEdit(tsDrawing), "edtSize1", QRect(0, 0, 45, 21));
    edtSize2 = placed(new QLineEdit(tsDrawing), "edtSize2", QRect(0, 0, 45, 21));
    edtSize3 = placed(new QLineEdit(tsDrawing), "edtSize3", QRect(0, 0, 45, 21));
    for (QLineEdit* field : {edtSize1, edtSize2, edtSize3})
        field->hide();
}

void TfrmGd::connectPreviewHandlers() {
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    // A zero interval fires when control returns to the event loop, and each further start() only
    // restarts the pending shot. A refill that changes ten lists in one go therefore ends in one
    // repaint.
    m_previewTimer->setInterval(0);
    connect(m_previewTimer, &QTimer::timeout, this, &TfrmGd::drawPreview);
    const auto later = [this] { m_previewTimer->start(); };
    for (QLineEdit* box : {edtWidth, edtHeight, edtHeadroom, edtPanelCut, edtBottomPanelCut, edtHiddenPart})
        connect(box, &QLineEdit::textChanged, this, later);
    for (QComboBox* list :
         {cbControlType, cbManufacturer, cbGdType, cbPanelColor, cbTopProfile, cbBottomProfile, cbBottomSeal})
        connect(list, &QComboBox::currentTextChanged, this, later);
    for (size_t i = 0; i < cbPanels.size(); ++i) {
        connect(cbPanels.at(i), &QComboBox::currentTextChanged, this, later);
        connect(cbPanelTypes.at(i), &QComboBox::currentTextChanged, this, later);
    }
    connect(cbxAlumSection, &QCheckBox::toggled, this, later);

    for (QToolButton* tool : {sbArrow, sbAddDoor, sbAddWindow}) {
        // Only pressing counts. chooseTool releases the other tools, which emits toggled(false),
        // and ignoring that keeps the handlers from calling each other.
        connect(tool, &QToolButton::toggled, this, [this, tool](bool down) {
            if (down)
                chooseTool(tool);
        });
    }
    connect(sbSaveDrawing, &QToolButton::clicked, this, &TfrmGd::sbSaveDrawingClick);
    connect(sbCenterAlignment, &QToolButton::clicked, this, &TfrmGd::sbCenterAlignmentClick);
    connect(sbDelete, &QToolButton::clicked, this, &TfrmGd::sbDeleteClick);
    connect(sbChangeHingeSide, &QToolButton::clicked, this, &TfrmGd::sbChangeHingeSideClick);
    // Connected to clicked, not toggled, so only the user's own click repaints and not a change
    // made in code.
    connect(sbDoorHandleHeight, &QToolButton::clicked, this, &TfrmGd::drawSketch);
    connect(sbTechDrawing, &QToolButton::clicked, this, &TfrmGd::drawSketch);
    // The two fields are each other's counterpart: confirming one side rewrites the other, so the
    // pair is passed in swapped order.
    connect(edtSize1, &QLineEdit::returnPressed, this, [this] { confirmDistance(edtSize1, edtSize3); });
    connect(edtSize3, &QLineEdit::returnPressed, this, [this] { confirmDistance(edtSize3, edtSize1); });
    installRalSwatches();
}

void TfrmGd::installRalSwatches() {
    auto* swatches = new RalSwatchDelegate(this, *m_catalogue);
    for (QComboBox* list :
         {cbPanelColorRal, cbTopBottomProfileColor, cbPassdoorProfileColor, cbAlumSectionColor})
        list->setItemDelegate(swatches);
}

void TfrmGd::drawPreview() {
    // This call paints what a waiting repaint would have painted, so that one is dropped. The
    // timer is null until connectPreviewHandlers has run.
    if (m_previewTimer)
        m_previewTimer->stop();
    // Comes before readState so that the pictures show the places as tidied.
    applyPanelPlacesTidy();
    const gd::GdFormState s = readState();
    // Compares text lengths, not values: a width of "250" is too short and "2500" passes. The
    // sketch thus keeps its last picture while a size is half typed; the two pictures below are
    // painted regardless.
    const auto filled = [&s](int slot, int atLeast) { return s.text(slot).size() >= atLeast; };
    if (m_supplier && filled(DoorSlot::Width, 4) && filled(DoorSlot::Height, 4) &&
        filled(DoorSlot::Headroom, 2) && filled(DoorSlot::PanelCut, 1) &&
        filled(DoorSlot::BottomPanelCut, 1) && filled(DoorSlot::HiddenPart, 1))
        paintSketch(false);
    imgGd->setPixmap(QPixmap::fromImage(gd::paintPicture(gd::insideView(s), gd::InsideViewSize)));
    // The panel picture shrinks to the room the technical tab leaves it.
    const QImage panels = gd::paintPicture(gd::panelPicture(s), gd::PanelPictureSize);
    imgSelectPanels->setPixmap(QPixmap::fromImage(
        panels.scaled(imgSelectPanels->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmGd::applyPanelPlacesTidy() {
    const gd::PanelPlacesTidy tidy = gd::tidyPanelPlaces(readState());
    if (!tidy.needed)
        return;
    // Set the way the panel rules set their places: without running the places' handlers.
    const auto selectFirstItem = [](QComboBox* list) {
        // Without the block each selection would emit currentTextChanged and start the preview
        // timer from inside the preview, besides running the panel rules.
        const QSignalBlocker block(list);
        // An empty list gets -1, no selection.
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
    };
    // Places count from 1 and the array from 0, so place 3 is cbPanels.at(2).
    for (const int place : tidy.placesToFill)
        selectFirstItem(cbPanels.at(size_t(place - 1)));
    for (const int slot : tidy.firstItemSlots) {
        if (slot == DoorSlot::TopProfile)
            selectFirstItem(cbTopProfile);
        else
            selectFirstItem(slot == DoorSlot::BottomProfile ? cbBottomProfile : cbBottomSeal);
    }
    // With a gap in the set, the counted places and the next one stay open: for countedPlaces 4
    // the indices 0 to 4, that is places 1 to 5. Without a gap all of them are open.
    for (size_t k = 0; k < cbPanels.size(); ++k)
        cbPanels.at(k)->setEnabled(!tidy.hasEmptyPlace || int(k) <= tidy.countedPlaces);
}

void TfrmGd::drawSketch() {
    // Paints whatever the lengths of the sizes; the condition in drawPreview does not apply here.
    paintSketch(false);
}

gd::SketchTools TfrmGd::sketchTools() const {
    gd::SketchTools tools;
    tools.arrow = sbArrow->isChecked();
    tools.addDoor = sbAddDoor->isChecked();
    tools.addWindow = sbAddWindow->isChecked();
    tools.handleHeight = sbDoorHandleHeight->isChecked();
    tools.techDrawing = sbTechDrawing->isChecked();
    return tools;
}

QColor TfrmGd::leafFill() const {
    const QString colourName = cbPanelColor->currentText();
    std::optional<gd::Rgb> colour;
    // No colour name means no lookup; leafColour then receives an empty optional, the same as
    // after a failed read.
    if (!colourName.isEmpty()) {
        try {
            colour = m_catalogue->colorRgb(colourName);
        } catch (const std::exception& error) {
            // The sketch stays usable with a white leaf; the reason goes to the console.
            std::cerr << "panel colour " << colourName.toStdString() << ": " << error.what() << '\n';
        }
    }
    return gd::leafColour(colour, sbTechDrawing->isChecked());
}

// The distance fields and m_sketch are kept in step around each paint: the texts go in first,
// because the user may have typed since the last one, and gd::sketch's values come back
// afterwards. Whoever changes a distance therefore has to write it to the field, since a value put
// only into m_sketch would be overwritten here.
void TfrmGd::paintSketch(bool clicked) {
    m_sketch.size1 = edtSize1->text();
    m_sketch.size2 = edtSize2->text();
    m_sketch.size3 = edtSize3->text();
    const gd::SketchResult result = gd::sketch(readState(), sketchTools(), leafFill(), clicked, m_sketch);
    edtSize1->setText(m_sketch.size1);
    edtSize2->setText(m_sketch.size2);
    edtSize3->setText(m_sketch.size3);
    // Kept as a member because saving writes this image and does not draw anew.
    m_sketchPicture = gd::paintPicture(result.shapes, gd::SketchSize);
    imgDrawing->setPixmap(QPixmap::fromImage(m_sketchPicture));
    // Shown after the new picture is in place, since the message box holds up the rest of the
    // method.
    if (result.windowRefused)
        win::showWarning(gd::WindowLimitWarning, this);
    // The sketch gives the place relative to the picture, while the fields are children of the
    // tab. With the label at (4, 34), a place of (100, 50) becomes (104, 84).
    const QPoint place = imgDrawing->pos() + result.fieldPlace;
    if (result.toggledField == gd::SketchResult::Field::Left)
        toggleDistanceField(edtSize1, place);
    else if (result.toggledField == gd::SketchResult::Field::Right)
        toggleDistanceField(edtSize3, place);
}

// Keeps at most one of the three tools down. Unlike an exclusive button group it lets the user
// release the last one by clicking it again.
void TfrmGd::chooseTool(QToolButton* chosen) {
    for (QToolButton* tool : {sbArrow, sbAddDoor, sbAddWindow}) {
        if (tool != chosen)
            tool->setChecked(false);
    }
}

void TfrmGd::imgDrawingClick(const QPoint& at) {
    m_sketch.pointer = at;
    // The only paint with clicked set; the others redraw without acting on the pointer as a click.
    paintSketch(true);
}

void TfrmGd::toggleDistanceField(QLineEdit* field, const QPoint& place) {
    // isHidden tells whether the field itself was hidden, whereas isVisible would also be false
    // when only its tab is out of view.
    if (!field->isHidden()) {
        field->hide();
        bbOk->setDefault(true);
        return;
    }
    field->move(place);
    field->show();
    field->raise();
    field->setFocus();
    // The open field needs Enter for itself, as returnPressed is what runs confirmDistance, so OK
    // gives up its default mark meanwhile.
    bbOk->setDefault(false);
}

void TfrmGd::confirmDistance(QLineEdit* typed, QLineEdit* other) {
    // Cleared before the redraw below, because a typed distance and a centred door exclude each
    // other.
    m_sketch.passdoorCentred = false;
    const gd::SideDistances distances =
        gd::confirmSideDistance(typed->text(), edtWidth->text(), edtSize2->text());
    // Both texts are set before drawSketch, which reads the distances from the fields.
    typed->setText(distances.typed);
    other->setText(distances.other);
    drawSketch();
    typed->hide();
}

void TfrmGd::sbCenterAlignmentClick() {
    m_sketch.passdoorCentred = true;
    drawSketch();
}

void TfrmGd::sbDeleteClick() {
    // Without a selected pass door the button does nothing.
    if (!m_sketch.passdoorSelected)
        return;
    // Centres and redraws while the door is still placed, then takes it out and draws once more.
    // The add-door tool is released before that last paint, because the paint passes the state of
    // the tools to the sketch.
    sbCenterAlignmentClick();
    sbAddDoor->setChecked(false);
    m_sketch.passdoorPlaced = false;
    m_sketch.passdoorSelected = false;
    drawSketch();
}

void TfrmGd::sbChangeHingeSideClick() {
    // Works without a selection; the side is kept in m_sketch, so it holds for later paints too.
    m_sketch.hingesRight = !m_sketch.hingesRight;
    drawSketch();
}

void TfrmGd::sbSaveDrawingClick() {
    const QString folder = gd::drawingFolder(win::appDir());
    // The name comes from the size boxes as they read now, while the image is the one last drawn.
    // There is no path when the sizes make no file name.
    const std::optional<QString> path =
        gd::drawingFilePath(folder, edtWidth->text(), edtHeight->text(), edtHeadroom->text());
    // Stays false on each of the three failures: no name, no picture, or a failed write. The
    // console gets the particular reason and the user one common message.
    bool saved = false;
    if (!path) {
        std::cerr << "drawing: the sizes make no file name\n";
    } else if (m_sketchPicture.isNull()) {
        std::cerr << "drawing: nothing drawn yet\n";
    } else {
        saved = gd::saveDrawing(m_sketchPicture, folder, *path);
        if (!saved)
            std::cerr << "drawing: cannot write " << path->toStdString() << '\n';
    }
    if (saved)
        win::showInformation(SavedText, this);
    else
        win::showError(NotSavedText, this);
}
