/*
 * Lays out calculator windows, fits their captions to the font, filters keys in the size boxes and
 * takes a confirmed item to its order. handOverItem reports only whether the order took the draft;
 * closing afterwards is up to the caller. askOnClose closes the window itself on No, while on Yes
 * the callback decides what follows. The caption functions start from the geometry the controls
 * already have, so they have to run after placing.
 */
#include "calculators/window/CalculatorSteps.h"

#include "catalogue/window/WindowHelpers.h"
#include "platform/win/window/Dialogs.h"
#include "shell/helpers.h"
#include "shell/window/NumberBoxes.h"
#include "shell/window/Windows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

namespace calculators {

QLabel* caption(QWidget* parent, const QString& text, const QRect& place, const char* name) {
    return placed(new QLabel(text, parent), name, place);
}

void setTickedQuietly(QAbstractButton* box, bool ticked) {
    const QSignalBlocker block(box);
    box->setChecked(ticked);
}

void installSizeFilter(QLineEdit* box) {
    NumberBoxRule rule;
    rule.accepts = [](QChar typed, const QString& text, int cursor) {
        // Backspace with Ctrl has a character of its own and is turned into plain Backspace, so
        // one check covers both; 4 is the most digits a box takes.
        return CheckIntegerKey(typed == WordBackspaceKey ? BackspaceKey : typed, text, 4, cursor, true);
    };
    rule.overSelection = NumberBoxRule::OverSelection::Pass;
    rule.pointAsComma = false;
    installNumberFilter(box, std::move(rule));
}

bool handOverItem(orders::OrderItemLink& link, orders::ItemDraft& draft,
                  const orders::HandOverOptions& options, const QString& costingFault, QWidget* window) {
    switch (link.handOver(draft, options)) {
    case orders::HandOverStatus::Done:
        return true;
    case orders::HandOverStatus::Refused:
        return false; // the order window said why
    // These break out to the warning below, and a status added without a case would end there too.
    case orders::HandOverStatus::OrderClosed:
    case orders::HandOverStatus::ItemGone:
    case orders::HandOverStatus::OrderFull:
        break;
    }
    win::showWarning(costingFault, window);
    return false;
}

void askOnClose(QWidget* window, const std::function<void()>& ok) {
    const win::MsgButton answer =
        win::showMessage(QStringLiteral("Вихід"), QStringLiteral("Зберегти замовлення?"),
                         win::mbYes | win::mbNo | win::mbCancel, win::MsgIcon::Question, window);
    if (answer == win::mbYes)
        ok();
    else if (answer == win::mbNo)
        closeCalculator(window);
}

void closeCalculator(QWidget* window) {
    closeWindowOrFrame(window);
}

void placeCalculator(QWidget* window, const QSize& minimum, const QSize& maximum) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (frame == nullptr) {
        centerOnDesktop(window);
        return;
    }
    // Equal limits mean a frame of fixed size: it keeps its size and limits and is only centred.
    const bool fixed = frame->minimumSize() == frame->maximumSize();
    if (!fixed) {
        // The window inside takes what the frame leaves it; its own limits would fight the frame's.
        window->setMinimumSize(0, 0);
        frame->setMinimumSize(minimum);
        frame->setMaximumSize(maximum);
        // A frame of 500 x 900 with the limits 600 x 400 and 800 x 700 becomes 600 x 700.
        frame->resize(frame->size().expandedTo(minimum).boundedTo(maximum));
    }
    if (QMdiArea* area = frame->mdiArea()) {
        const QSize room = area->viewport()->size();
        // A frame larger than the area goes to 0, as a negative place would hide its title bar; in
        // an area 1000 wide a frame of 600 starts at 200.
        frame->move(std::max(0, (room.width() - frame->width()) / 2),
                    std::max(0, (room.height() - frame->height()) / 2));
    }
}

namespace {

// The text broken at spaces into as few lines as fit the width.
QString wrappedText(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A word wider than the box gets a line of its own, uncut; without the isEmpty test an
        // empty line would come before it when it is the first.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

// The left edge of the nearest sibling to the right of the control on its rows; the parent's
// inner right edge when there is none.
int roomToTheRight(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    // QRect::right() is the last pixel inside, so 1 is added to make it comparable with a
    // sibling's left().
    int limit = parent->contentsRect().right() + 1;
    const QRect own = control->geometry();
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (sibling == nullptr || sibling == control || sibling->isWindow())
            continue;
        const QRect other = sibling->geometry();
        if (other.left() > own.left() && other.top() <= own.bottom() && own.top() <= other.bottom())
            limit = std::min(limit, other.left());
    }
    return limit;
}

} // namespace

// Two passes, since the common right edge is known only when each caption has its own width.
// Captions at x 10 that need 80 and 120 both end at 130; a control at 120 then starts at 136 and
// gets narrower, while one at 140 stays.
void widenCaptionColumn(const std::vector<QWidget*>& captions, const std::vector<QWidget*>& beside) {
    constexpr int gap = 6;
    int right = 0;
    for (QWidget* caption : captions) {
        caption->resize(std::max(caption->width(), caption->sizeHint().width()), caption->height());
        right = std::max(right, caption->x() + caption->width());
    }
    for (QWidget* caption : captions)
        caption->resize(right - caption->x(), caption->height());
    for (QWidget* control : beside) {
        const QRect place = control->geometry();
        if (place.left() < right + gap)
            control->setGeometry(QRect(QPoint(right + gap, place.top()), place.bottomRight()));
    }
}

// Only widths and button texts change here, while roomToTheRight goes by left edges and rows, so
// the order in which the controls are visited does not matter.
void fitCaptions(QWidget* window) {
    constexpr int gap = 2;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(control);
        const bool caption = (label && !label->wordWrap() && !label->text().isEmpty()) ||
                             qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
        if (caption) {
            const int wanted = control->sizeHint().width();
            if (wanted > control->width()) {
                // A caption at x 10, 60 wide, that wants 100 beside a control at 90 gets 90 - 2 -
                // 10 = 78. With less room than it already has it keeps its width.
                const int room = roomToTheRight(control) - gap - control->x();
                control->resize(std::max(control->width(), std::min(wanted, room)), control->height());
            }
            continue;
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            const QString text = button->text();
            // The width of one "x" is kept free on either side for the button's border and
            // padding.
            const int inner = button->width() - 2 * button->fontMetrics().horizontalAdvance(QLatin1Char('x'));
            if (!text.contains(QLatin1Char('\n')) && button->sizeHint().width() > button->width())
                button->setText(wrappedText(text, button->fontMetrics(), inner));
        }
    }
}

} // namespace calculators
