/*
 * Finds captions that cannot be read whole by working out, from font metrics and style rectangles,
 * how much room a text needs, how much it gets and where it lies. cutTexts walks the window and
 * its visible descendants and hands each to the check for its kind. Labels and buttons first
 * become a Measure, which is tested for an ellipsis, then for size, then for being covered or cut
 * off. Group boxes, tab bars and headers have checks of their own, because their texts belong to
 * parts of the widget. The checks append to one shared list in the order the widgets are visited,
 * and onEveryPage repeats a check with other tab pages on top.
 */
#include "tests/support/TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <optional>

namespace {

constexpr QChar Ellipsis(0x2026);

// What a widget's text needs and where its style draws it, in the widget's coordinates.
struct Measure {
    QString text;
    // Not clipped to the room: a width or height larger than the room's is what tells that the
    // text is cut.
    QSize needed;
    QRect room;
};

// Qt's own parts carry names of their own ("qt_tabwidget_tabbar"): they go by their class.
bool named(const QWidget* widget) {
    // The tab bar inside a QTabWidget named "pages" is thus reported as "pages/QTabBar", not by
    // Qt's internal name.
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"));
}

QString shortBy(const QSize& needed, const QRect& room) {
    return QStringLiteral("needs %1×%2 px, has %3×%4")
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The plain or rich text of a label in its own font: the size it takes laid out as the label
// lays it out.
QSize labelTextSize(const QLabel* label, const QRect& room) {
    const QString text = label->text();
    const QFontMetrics metrics = label->fontMetrics();
    // AutoText leaves the choice to the label, so the same guess is made here; measuring markup as
    // plain text would count its tags as visible characters.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        // A QTextDocument has a margin of its own by default, which would be added to the size on
        // each side.
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (label->wordWrap())
            document.setTextWidth(room.width());
        // With a text width set, the document's size reports at least that width, so idealWidth is
        // taken as the width the lines really use. Rounding up keeps a fraction of a pixel from
        // being lost.
        return QSize(int(std::ceil(label->wordWrap() ? document.idealWidth() : document.size().width())),
                     int(std::ceil(document.size().height())));
    }
    // A label treats "&" as a mnemonic when it has a buddy. "&Name" is then measured as "Name",
    // and without a buddy with the ampersand as a visible character.
    const int mnemonic = label->buddy() ? int(Qt::TextShowMnemonic) : 0;
    if (label->wordWrap()) {
        // The width is the real one and the height practically unlimited, so the lines break as in
        // the label and the height they take is compared with the room afterwards. A single word
        // wider than the room still gives a wider result and is found that way.
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, room.width(), 100000), int(Qt::TextWordWrap) | mnemonic, text);
        return wrapped.size();
    }
    return metrics.size(mnemonic, text);
}

std::optional<Measure> measureLabel(const QLabel* label) {
    // A label that shows a pixmap has no caption to measure, and an empty one cannot be cut.
    if (label->text().isEmpty() || (label->pixmap().isNull() == false))
        return std::nullopt;
    const int margin = label->margin();
    // contentsRect already leaves out the frame and the contents margins, but not the label's own
    // margin, which is taken off on all four sides here.
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    return Measure{label->text(), labelTextSize(label, room), room};
}

// The width of a button's text and icon as its style lays them out side by side.
QSize buttonContents(const QAbstractButton* button) {
    // The mnemonic flag leaves the "&" of a shortcut out of the width.
    QSize size = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    // The 4 px are the gap between icon and text: a text of 50 px beside a 16 px icon needs 70 px.
    // The height stays that of the text.
    if (!button->icon().isNull())
        size.rwidth() += button->iconSize().width() + 4;
    return size;
}

std::optional<Measure> measureButton(QAbstractButton* button) {
    if (button->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QRect room;
    // Each kind is asked for the part of the button that remains for its contents; for check boxes
    // and radio buttons that leaves out the indicator.
    if (qobject_cast<QCheckBox*>(button)) {
        room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    } else if (qobject_cast<QRadioButton*>(button)) {
        room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    } else if (auto* push = qobject_cast<QPushButton*>(button)) {
        // These features must be set before the style is asked, since a style may take room from
        // the contents for them, such as the border of a default button.
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
        // The text of such a button is not drawn. Without an icon the text is measured after all.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return std::nullopt;
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        room = button->rect().adjusted(frame, frame, -frame, -frame);
    } else {
        room = button->rect();
    }
    return Measure{button->text(), buttonContents(button), room};
}

std::optional<Measure> measure(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget))
        return measureLabel(label);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return measureButton(button);
    // Other widgets have no caption here, so checkWidget passes over them and captionPlace returns
    // nothing.
    return std::nullopt;
}

// Where the text itself lies in the widget: its size placed in the room as the widget aligns it.
QRect textPlace(QWidget* widget, const Measure& m) {
    // Check boxes and radio buttons keep this default. alignedRect swaps left and right for a
    // right-to-left layout. The size is not clipped, so a text too large for its room gets a
    // rectangle that reaches beyond it.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* label = qobject_cast<QLabel*>(widget))
        alignment = label->alignment();
    else if (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget))
        alignment = Qt::AlignCenter;
    return QStyle::alignedRect(widget->layoutDirection(), alignment, m.needed, m.room);
}

// Why the text at `place` (widget coordinates) is not all to be seen: outside a parent, or under a
// sibling above it. Empty when it is.
QString hiddenPart(QWidget* widget, const QRect& place, const QWidget* window) {
    // Held in the coordinates of `child` and moved into those of `parent` at each step up. A text
    // at 5,5 in a label at 10,20 lies at 15,25 in the label's parent.
    QRect rect = place;
    const QWidget* child = widget;
    // The climb ends once the window itself has been the parent, so what surrounds the window does
    // not count.
    for (const QWidget* parent = widget->parentWidget(); parent && child != window;
         child = parent, parent = parent->parentWidget()) {
        const QRect inParent = rect.translated(child->pos());
        const QList<QObject*>& siblings = parent->children();
        // Qt keeps children in stacking order, the last one on top, so just the siblings after
        // `child` can cover it.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(child)) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (above == nullptr || above->isWindow() || !above->isVisibleTo(window) || !paintsOver(above))
                continue;
            QRect covered = above->geometry();
            // A label is often much wider than its text, so one with a caption covers just where
            // that text lies. One with a pixmap counts with its whole geometry.
            if (auto* label = qobject_cast<QLabel*>(above)) {
                if (const std::optional<Measure> m = measureLabel(label))
                    covered = textPlace(label, *m).translated(label->pos());
            }
            if (covered.intersects(inParent))
                return QStringLiteral("under %1").arg(fitName(above));
        }
        if (!parent->rect().contains(inParent))
            return QStringLiteral("beyond the edge of %1").arg(fitName(parent));
        // A scrolled area shows the rest on scrolling.
        if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
            break;
        rect = inParent;
    }
    return QString();
}

void checkWidget(QWidget* window, QWidget* widget, QStringList& found) {
    const std::optional<Measure> m = measure(widget);
    if (!m)
        return;
    const QString name = fitName(widget);
    // Tested first, because a text that was shortened before it was set usually fits its room and
    // would pass the size test.
    if (m->text.contains(Ellipsis)) {
        found << fitEntry(window, name, m->text, QStringLiteral("is elided"));
        return;
    }
    // One entry per widget is enough. Returning here also means that hiddenPart is given a text
    // that fits its room.
    if (m->needed.width() > m->room.width() || m->needed.height() > m->room.height()) {
        found << fitEntry(window, name, m->text, shortBy(m->needed, m->room));
        return;
    }
    const QString hidden = hiddenPart(widget, textPlace(widget, *m), window);
    if (!hidden.isEmpty())
        found << fitEntry(window, name, m->text, hidden);
}

void checkGroupBox(QWidget* window, QGroupBox* box, QStringList& found) {
    if (box->title().isEmpty())
        return;
    // QGroupBox keeps its initStyleOption protected, so the option is filled by hand. Alignment,
    // check box and flatness can all move the title and must be set before the style is asked for
    // its rectangle.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int width = box->fontMetrics().horizontalAdvance(box->title());
    // A title rectangle that starts at 9 px and is 120 px wide leaves a box 100 px wide. A style
    // may instead narrow the rectangle to fit, which the second test catches.
    if (!box->rect().contains(label) || label.width() < width) {
        found << fitEntry(window, fitName(box), box->title(),
                          QStringLiteral("needs %1 px from %2, the box is %3 wide")
                              .arg(width)
                              .arg(label.left())
                              .arg(box->width()));
        return;
    }
    const QString hidden = hiddenPart(box, label, window);
    if (!hidden.isEmpty())
        found << fitEntry(window, fitName(box), box->title(), hidden);
}

void checkTabs(QWidget* window, QTabBar* bar, QStringList& found) {
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    // The part of the bar the tabs show in: its scroll buttons, when shown, take the rest.
    QRect shown = bar->rect();
    bool scrolled = false;
    for (const QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        // Asked relative to the bar, so the answer also holds while the window is not on the
        // screen.
        if (!button->isVisibleTo(bar))
            continue;
        scrolled = true;
        // The half of the bar a button lies in tells which end it takes. In a bar 300 px wide,
        // buttons at 260 and 280 leave the tabs 0 to 259, in whichever order they are found.
        if (button->x() > bar->width() / 2)
            shown.setRight(std::min(shown.right(), button->x() - 1));
        else
            shown.setLeft(std::max(shown.left(), button->geometry().right() + 1));
    }
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
            continue;
        const QString name = fitName(bar) + QStringLiteral(" tab %1").arg(i);
        const QRect tab = bar->tabRect(i);
        // tabText gives the full text even when the bar draws it elided, so the width has to
        // reveal the cut. A text of 40 px with 24 px of tab space and a 16 px icon needs 84 px.
        int needed = bar->fontMetrics().size(Qt::TextShowMnemonic, bar->tabText(i)).width() + space;
        if (!bar->tabIcon(i).isNull())
            needed += bar->iconSize().width() + 4;
        if (tab.width() < needed)
            found << fitEntry(window, name, bar->tabText(i),
                              QStringLiteral("needs %1 px, has %2").arg(needed).arg(tab.width()));
        else if (!shown.contains(tab))
            found << fitEntry(window, name, bar->tabText(i),
                              scrolled ? QStringLiteral("is seen only by scrolling the tab bar")
                                       : QStringLiteral("lies beyond its tab bar"));
    }
}

// What a header section needs for its text (in bold where the header highlights the sections of
// the selection, since the user may select a cell of any column); 0 for a section without text.
int sectionNeeds(const QHeaderView* header, int section) {
    const QAbstractItemModel* model = header->model();
    const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    if (text.isEmpty())
        return 0;
    QFont font = header->font();
    // A font given by the model for this section replaces the header's. Bold is set after that, so
    // it applies to either font.
    const QVariant own = model->headerData(section, header->orientation(), Qt::FontRole);
    if (own.canConvert<QFont>())
        font = own.value<QFont>();
    if (header->highlightSections())
        font.setBold(true);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QSize size = QFontMetrics(font).size(0, text);
    // A horizontal section is measured by its width, a vertical one by its height. A text of 50 px
    // with a margin of 4 needs 58 px, and a sort mark of 12 px with its own margin raises that to
    // 74.
    int needed = (header->orientation() == Qt::Horizontal ? size.width() : size.height()) + 2 * margin;
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
        needed += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
    return needed;
}

void checkHeader(QWidget* window, QHeaderView* header, QStringList& found) {
    const QAbstractItemModel* model = header->model();
    if (model == nullptr)
        return;
    const bool horizontal = header->orientation() == Qt::Horizontal;
    const int count =
        horizontal ? model->columnCount(header->rootIndex()) : model->rowCount(header->rootIndex());
    // A section dragged down to size zero is treated like a hidden one: it neither adds to the sum
    // below nor gets an entry.
    const auto shownSection = [header](int section) {
        return !header->isSectionHidden(section) && header->sectionSize(section) > 0;
    };
    // Columns that could all be seen side by side should be: a grid scrolls sideways only when
    // their texts need more than its width.
    int allNeed = 0;
    // Adds up what the texts need, not the present section sizes, so columns that are merely set
    // too wide do not excuse a grid that scrolls.
    for (int section = 0; section < count; ++section) {
        if (shownSection(section))
            allNeed += sectionNeeds(header, section);
    }
    const int shown = horizontal ? header->viewport()->width() : header->viewport()->height();
    for (int section = 0; section < count; ++section) {
        if (!shownSection(section))
            continue;
        const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int needed = sectionNeeds(header, section);
        const QString name = fitName(header->parentWidget() ? header->parentWidget() : header) +
                             QStringLiteral(" column %1").arg(section);
        // Counted from the edge of the visible part, so it is negative for a section scrolled off
        // to the left.
        const int start = header->sectionViewportPosition(section);
        const int end = start + header->sectionSize(section);
        if (text.contains(Ellipsis))
            found << fitEntry(window, name, text, QStringLiteral("is elided"));
        else if (header->sectionSize(section) < needed)
            found << fitEntry(
                window, name, text,
                QStringLiteral("needs %1 px, has %2").arg(needed).arg(header->sectionSize(section)));
        else if (horizontal && allNeed <= shown && (start < 0 || end > shown))
            found << fitEntry(window, name, text,
                              QStringLiteral("lies from %1 to %2 px of a grid that shows %3, where every "
                                             "column would fit")
                                  .arg(start)
                                  .arg(end)
                                  .arg(shown));
    }
}

} // namespace

QString fitName(const QWidget* widget) {
    QString name =
        named(widget) ? widget->objectName() : QString::fromLatin1(widget->metaObject()->className());
    if (!named(widget)) {
        // Stops at the nearest named parent. With none up to the top, the class name stands alone,
        // and unnamed widgets of one class under the same parent share a name.
        for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            if (named(parent)) {
                name = parent->objectName() + QLatin1Char('/') + name;
                break;
            }
        }
    }
    return name;
}

QString fitEntry(const QWidget* window, const QString& widget, const QString& text, const QString& why) {
    const QString windowName = window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
    if (text.isEmpty())
        return QStringLiteral("%1: %2 %3").arg(windowName, widget, why);
    // All four values go into a single arg call, so a "%1" inside a caption is left as it is and
    // not taken for a place to fill.
    return QStringLiteral("%1: %2 «%3» %4").arg(windowName, widget, text, why);
}

std::optional<QRect> captionPlace(QWidget* widget) {
    // Polishing applies the style and any style sheet, which can change the font; before that the
    // metrics may be those of another font.
    widget->ensurePolished();
    const std::optional<Measure> m = measure(widget);
    if (!m)
        return std::nullopt;
    return textPlace(widget, *m);
}

bool paintsOver(const QWidget* widget) {
    // Tested first, so a panel or group box that fills its background does count as covering.
    if (widget->autoFillBackground())
        return true;
    if (qobject_cast<const QGroupBox*>(widget))
        return false;
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    // True for classes with a meta-object of their own. A plain QWidget, or a subclass without
    // Q_OBJECT, counts as a bare panel.
    return widget->metaObject() != &QWidget::staticMetaObject;
}

QStringList cutTexts(QWidget* window) {
    QStringList found;
    window->ensurePolished();
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself, which may carry a caption too.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // isVisibleTo asks whether the widget would show if the window did, so a window not yet
        // shown can be checked, while pages behind the top one are left out.
        if (widget != window && (widget->isWindow() || !widget->isVisibleTo(window)))
            continue;
        widget->ensurePolished();
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            checkGroupBox(window, box, found);
        else if (auto* bar = qobject_cast<QTabBar*>(widget))
            checkTabs(window, bar, found);
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
            checkHeader(window, header, found);
        else
            checkWidget(window, widget, found);
    }
    return found;
}

QStringList onEveryPage(QWidget* window, const std::function<QStringList(QWidget*)>& check) {
    // The first pass covers the pages already on top, which the loop below therefore skips.
    QStringList found = check(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const int onTop = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == onTop || !tabs->isTabVisible(i))
                continue;
            // This emits currentChanged as a user's click would, so slots connected to it run
            // before the check.
            tabs->setCurrentIndex(i);
            found << check(window);
        }
        // Put back before the next tab control is turned, so each is gone through with the others
        // showing what they showed at the start.
        tabs->setCurrentIndex(onTop);
    }
    // Texts outside the pages are checked again on each pass and give the same entry. Entries are
    // compared as whole strings, and the first of equal ones stays in its place.
    found.removeDuplicates();
    return found;
}

QStringList cutTextsOnEveryPage(QWidget* window) {
    return onEveryPage(window, cutTexts);
}
