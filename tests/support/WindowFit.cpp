#include "tests/support/WindowFit.h"

#include "tests/support/PaintRecorder.h"
#include "tests/support/TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

constexpr QChar Ellipsis(0x2026);

// What a window manager puts round a window: a title bar above it, thin borders elsewhere. A
// window that has no frame yet (or none at all, offscreen) is given this one.
constexpr QMargins WindowManagerFrame(4, 24, 4, 4);
// The room a title bar's icon or one of its buttons takes, with the gap beside it.
constexpr int TitleBarButtonPixels = 20;

QString rectText(const QRect& rect) {
    return QStringLiteral("%1,%2 %3×%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Whether the widget is part of the window itself, not of a window of its own inside it.
bool belongsTo(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == window)
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}

// Whether the widget lies in the viewport of a scrolled area: it scrolls into view.
bool scrolledContent(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

// The window in its MDI frame and the frame in the MDI area; a window of its own on the screen.
void checkPlace(QWidget* window, QStringList& found) {
    const QString name = fitName(window);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        if (!frame->contentsRect().contains(window->geometry()))
            found << fitEntry(window, name, QString(),
                              QStringLiteral("is %1, beyond the inside of its MDI frame, %2")
                                  .arg(rectText(window->geometry()), rectText(frame->contentsRect())));
        const QMdiArea* area = frame->mdiArea();
        if (area && !frame->isMaximized() && !area->viewport()->rect().contains(frame->geometry()))
            found << fitEntry(window, name, QString(),
                              QStringLiteral("opens at %1, partly outside the MDI area of %2×%3")
                                  .arg(rectText(frame->geometry()))
                                  .arg(area->viewport()->width())
                                  .arg(area->viewport()->height()));
        return;
    }
    if (!window->isWindow())
        return;
    // The desktop keeps a window above its owner only when it is a dialog or a tool window.
    const QWindow* handle = window->windowHandle();
    if (window->parentWidget() == nullptr && (handle == nullptr || handle->transientParent() == nullptr))
        found << fitEntry(window, name, QString(),
                          QStringLiteral("has no owner: it can go behind the main window and be lost"));
    else if (window->windowType() == Qt::Window)
        found << fitEntry(
            window, name, QString(),
            QStringLiteral("is a plain window of %1: the desktop does not keep it above its owner")
                .arg(fitName(window->parentWidget())));
    if (window->screen() == nullptr)
        return;
    const QRect outer = window->frameGeometry().united(window->geometry().marginsAdded(WindowManagerFrame));
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(outer))
        found << fitEntry(window, name, QString(),
                          QStringLiteral("opens at %1 with its frame, partly outside the screen's %2")
                              .arg(rectText(outer), rectText(screen)));
}

// The title of a window of its own against the room a window manager's title bar of the window's
// width leaves it: the borders, the window's icon and three buttons (a desktop shows them whatever
// the window asks for), in the bold face title bars use.
void checkTitle(QWidget* window, QStringList& found) {
    if (!window->isWindow() || window->windowTitle().isEmpty() ||
        qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return;
    const int width = std::max(window->frameGeometry().width(),
                               window->width() + WindowManagerFrame.left() + WindowManagerFrame.right());
    const int room =
        width - WindowManagerFrame.left() - WindowManagerFrame.right() - 4 * TitleBarButtonPixels;
    QFont bold = window->font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(window->windowTitle());
    if (needed > room)
        found << fitEntry(window, QStringLiteral("title"), window->windowTitle(),
                          QStringLiteral("needs %1 px, the title bar shows %2").arg(needed).arg(room));
}

void checkEdges(QWidget* window, QWidget* widget, QStringList& found) {
    if (widget->width() <= 0 || widget->height() <= 0 || scrolledContent(widget))
        return;
    const QWidget* parent = widget->parentWidget();
    if (!parent->rect().contains(widget->geometry()))
        found << fitEntry(window, fitName(widget), QString(),
                          QStringLiteral("lies at %1, beyond the edge of %2 (%3×%4)")
                              .arg(rectText(widget->geometry()), fitName(parent))
                              .arg(parent->width())
                              .arg(parent->height()));
}

// Why the box cannot show the text whole; empty when it can.
QString comboShortBy(QComboBox* combo, const QString& text) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = text;
    option.currentIcon = combo->itemIcon(combo->findText(text));
    option.iconSize = combo->iconSize();
    int needed = combo->fontMetrics().horizontalAdvance(text);
    if (!option.currentIcon.isNull())
        needed += option.iconSize.width() + 4;
    int room = 0;
    if (const QLineEdit* edit = combo->lineEdit()) {
        // A line edit keeps 2 px on either side of its text.
        const QMargins margins = edit->textMargins();
        room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
    } else {
        // The style draws the current text 1 px inside the edit field on either side.
        room = combo->style()
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                   .width() -
               2;
    }
    return needed > room ? QStringLiteral("needs %1 px, the box shows %2").arg(needed).arg(room) : QString();
}

} // namespace

QString lineEditShortBy(const QLineEdit* box, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins margins = box->textMargins();
    // A line edit keeps 2 px on either side of its text inside the contents its style gives it.
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() -
                     margins.left() - margins.right() - 4;
    const int needed = box->fontMetrics().horizontalAdvance(text);
    return needed > room ? QStringLiteral("needs %1 px, the box shows %2").arg(needed).arg(room) : QString();
}

namespace {

// Whether pointing at the box shows the text whole while the box shows it. The box shows it for
// the look only, without a word to the window, and then what it showed before.
bool showsTextOnHover(QComboBox* combo, const QString& text) {
    const QSignalBlocker quiet(combo);
    const int index = combo->currentIndex();
    const QString shown = combo->currentText();
    const QString tip = combo->toolTip();
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    if (combo->isEditable())
        combo->setEditText(text);
    const QPoint middle = combo->rect().center();
    QHelpEvent hover(QEvent::ToolTip, middle, combo->mapToGlobal(middle));
    QCoreApplication::sendEvent(combo, &hover);
    QToolTip::hideText();
    const bool whole = combo->toolTip() == text;
    combo->setToolTip(tip);
    combo->setCurrentIndex(index);
    if (combo->isEditable())
        combo->setEditText(shown);
    return whole;
}

// The current text of the box, and every entry of its list: each may be shown. A box that shows
// its current text whole when pointed at can be read there.
void checkCombo(QWidget* window, QComboBox* combo, QStringList& found) {
    QStringList texts{combo->currentText()};
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    texts.removeAll(QString());
    texts.removeDuplicates();
    for (const QString& text : texts) {
        if (const QString why = comboShortBy(combo, text); !why.isEmpty()) {
            if (!showsTextOnHover(combo, text))
                found << fitEntry(window, fitName(combo), text, why);
            return; // one entry for a box is enough to see it
        }
    }
}

// The item views keep the options they paint their cells with to themselves and their kind.
struct ItemViewAccess : QAbstractItemView {
    static void initOption(const QAbstractItemView* view, QStyleOptionViewItem* option) {
        (view->*(&ItemViewAccess::initViewItemOption))(option);
    }
};

// Paints each cell of the rows on view as the grid or list does and looks where its text went.
void checkCells(QWidget* window, QAbstractItemView* grid, QStringList& found) {
    const QAbstractItemModel* model = grid->model();
    if (model == nullptr || model->rowCount(grid->rootIndex()) == 0)
        return;
    const auto* table = qobject_cast<const QTableView*>(grid);
    const QSize view = grid->viewport()->size();
    const int first = std::max(grid->indexAt(QPoint(1, 0)).row(), 0);
    int last = grid->indexAt(QPoint(1, view.height() - 1)).row();
    if (last < 0)
        last = model->rowCount(grid->rootIndex()) - 1;
    PaintRecorder device(view.expandedTo(QSize(1, 1)));
    for (int column = 0; column < model->columnCount(grid->rootIndex()); ++column) {
        if (table && (table->isColumnHidden(column) || table->columnWidth(column) == 0))
            continue;
        for (int row = first; row <= last; ++row) {
            const QModelIndex index = model->index(row, column, grid->rootIndex());
            const QString text = index.data(Qt::DisplayRole).toString();
            if ((table && table->isRowHidden(row)) || text.isEmpty())
                continue;
            const QRect cell = grid->visualRect(index);
            if (cell.isEmpty())
                continue;
            QStyleOptionViewItem option;
            ItemViewAccess::initOption(grid, &option);
            option.rect = cell;
            device.clear();
            {
                QPainter painter(&device);
                grid->itemDelegateForIndex(index)->paint(&painter, option, index);
            }
            // The text may come in pieces (a layout draws each run of one script on its own).
            QString drawnText;
            int left = cell.left();
            int right = cell.right();
            for (const PaintRecorder::DrawnText& drawn : device.texts()) {
                drawnText += drawn.text;
                left = std::min(left, int(std::floor(drawn.origin.x())));
                right = std::max(right, int(std::ceil(drawn.origin.x() + drawn.width)) - 1);
            }
            QString why;
            // A text cut short that shows whole as the cell's tooltip can be read there.
            const bool readOnHover = index.data(Qt::ToolTipRole).toString() == text;
            if (drawnText.contains(Ellipsis) && !text.contains(Ellipsis) && !readOnHover)
                why = QStringLiteral("is elided to «%1»").arg(drawnText);
            else if (left < cell.left() || right > cell.right())
                why = QStringLiteral("is drawn from %1 to %2 px in a column from %3 to %4")
                          .arg(left)
                          .arg(right)
                          .arg(cell.left())
                          .arg(cell.right());
            if (!why.isEmpty()) {
                // One entry for a column is enough to see it.
                found << fitEntry(
                    window, fitName(grid) + QStringLiteral(" row %1 column %2").arg(row + 1).arg(column),
                    text, why);
                break;
            }
        }
    }
}

QString captionText(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return QString();
}

// A caption's text and the control to its right in the same parent, on the same line.
void checkCrowding(QWidget* window, QWidget* widget, QStringList& found) {
    const std::optional<QRect> place = captionPlace(widget);
    if (!place)
        return;
    const QRect text = place->translated(widget->pos());
    for (QObject* object : widget->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(object);
        if (other == nullptr || other == widget || other->isWindow() || !other->isVisibleTo(window) ||
            !paintsOver(other))
            continue;
        const std::optional<QRect> otherPlace = captionPlace(other);
        const QRect content = otherPlace ? otherPlace->translated(other->pos()) : other->geometry();
        const int common = std::min(text.bottom(), content.bottom()) - std::max(text.top(), content.top());
        if (common < 2 || content.left() <= text.left())
            continue;
        const int gap = content.left() - text.right() - 1;
        if (gap < CrowdingPixels)
            found << fitEntry(window, fitName(widget), captionText(widget),
                              gap < 0 ? QStringLiteral("runs %1 px into %2").arg(-gap).arg(fitName(other))
                                      : QStringLiteral("ends %1 px before %2").arg(gap).arg(fitName(other)));
    }
}

} // namespace

QStringList windowFaults(QWidget* window) {
    QStringList found = cutTexts(window);
    checkPlace(window, found);
    checkTitle(window, found);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!belongsTo(widget, window) || !widget->isVisibleTo(window))
            continue;
        checkEdges(window, widget, found);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            checkCombo(window, combo, found);
        else if (auto* grid = qobject_cast<QAbstractItemView*>(widget))
            checkCells(window, grid, found);
        checkCrowding(window, widget, found);
    }
    return found;
}

QStringList windowFaultsOnEveryPage(QWidget* window) {
    return onEveryPage(window, windowFaults);
}
