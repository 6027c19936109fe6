/*
 * Holds what the catalogue windows share: their buttons and close question, handling of a window
 * that may stand alone or sit in a QMdiSubWindow, and the fitting of grid columns. The frame
 * helpers look at the parent on each call, because the same window can be used either way.
 * fittedColumnWidths computes widths without touching the grid; keepColumnsFitted attaches a
 * ColumnKeeper that applies them again whenever the viewport is resized. The filter objects are
 * children of the widget they watch and go with it.
 */
#include "catalogue/window/WindowHelpers.h"

#include "platform/win/window/Dialogs.h"

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// Both buttons do the same: they ask the window to close. Whether anything is stored is decided in
// the window's closeEvent, not by the button pressed. The returned row has no parent until the
// caller adds it to a layout.
QBoxLayout* okCloseButtons(QWidget* window, QPushButton*& bbOK, QPushButton*& bbClose) {
    bbOK = new QPushButton(window->style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"),
                           window);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbClose = new QPushButton(window->style()->standardIcon(QStyle::SP_DialogCloseButton),
                              QStringLiteral("Закрити"), window);
    bbClose->setObjectName(QStringLiteral("bbClose"));
    QObject::connect(bbOK, &QPushButton::clicked, window, [window] { closeWindowOrFrame(window); });
    QObject::connect(bbClose, &QPushButton::clicked, window, [window] { closeWindowOrFrame(window); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(bbOK);
    row->addWidget(bbClose);
    return row;
}

void layOutEntryCard(QWidget* card, QLabel* title, QFormLayout* fields, QPushButton*& bbOK,
                     QPushButton*& bbClose) {
    QBoxLayout* buttons = okCloseButtons(card, bbOK, bbClose);
    bbOK->setDefault(true);
    auto* layout = new QVBoxLayout(card);
    layout->addWidget(title);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), card);
    QObject::connect(escape, &QShortcut::activated, card, &QWidget::close);
}

void closeAfterStoreQuestion(QCloseEvent* event, QWidget* window, const QString& question,
                             const std::function<bool()>& store) {
    const win::MsgButton answer =
        win::showMessage(QStringLiteral("Вихід"), question, win::mbYes | win::mbNo | win::mbCancel,
                         win::MsgIcon::Question, window);
    // store runs only after Yes, and its false result keeps the window open just as Cancel does;
    // No closes without calling it.
    if (answer == win::mbNo || (answer == win::mbYes && store()))
        event->accept();
    else
        event->ignore();
}

// A window inside a QMdiSubWindow is closed through its frame, or an empty frame would be left
// behind. The frame asks the inner window to close first, so that window's closeEvent can still
// refuse.
void closeWindowOrFrame(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

void minimizeWindowOrFrame(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->showMinimized();
    else
        window->showMinimized();
}

// Deletes at once, with no close event and so no store question; a frame takes the window inside
// it along. The pointer is dead on return, so a caller must not be running code that still uses
// the window.
void freeWindowNow(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        delete frame;
    else
        delete window;
}

namespace {

// Reports activation by one of two routes. A window of its own is followed through its
// WindowActivate event, a framed one through the frame's aboutToActivate signal. The window may be
// put into its frame after the watch was set up, so each change of parent looks for a frame again.
class ActivationWatch : public QObject {
public:
    ActivationWatch(QWidget* window, std::function<void()> handler)
        : QObject(window), m_window(window), m_handler(std::move(handler)) {
        watchFrame();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window) {
            if (event->type() == QEvent::ParentChange)
                watchFrame();
            else if (event->type() == QEvent::WindowActivate && m_window->isWindow())
                m_handler();
        }
        return false;
    }

private:
    void watchFrame() {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget()))
            connect(frame, &QMdiSubWindow::aboutToActivate, this, &ActivationWatch::activated,
                    Qt::UniqueConnection);
    }
    // A named slot and not a lambda, because Qt::UniqueConnection works only with member
    // functions; without it, meeting the same frame twice would run the handler twice.
    void activated() { m_handler(); }

    QWidget* m_window;
    std::function<void()> m_handler;
};

// Puts the box's current text into its tooltip just before the tooltip shows: the windows set
// their boxes' texts with the boxes' signals blocked, so no signal would tell.
class TextOnHover : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            if (auto* combo = qobject_cast<QComboBox*>(watched))
                combo->setToolTip(combo->currentText());
        }
        return false;
    }
};

} // namespace

void showTextOnHover(QComboBox* combo) {
    combo->installEventFilter(new TextOnHover(combo));
}

void connectActivation(QWidget* window, std::function<void()> handler) {
    window->installEventFilter(new ActivationWatch(window, std::move(handler)));
}

namespace {

// The widths of texts already measured in a font on a screen: a grid is fitted again on every
// resize, mostly with the texts it had, and many of its cells repeat a text (a unit, a rate), while
// each measure lays the text out anew. Forgotten as a whole once it holds many texts.
class MeasuredTexts {
public:
    // `font` names the metrics' font and screen; with boundingSize the widths are those of
    // QFontMetrics::size, otherwise the texts' advances.
    MeasuredTexts(const QFontMetrics& metrics, const QString& font, bool boundingSize)
        : m_metrics(metrics), m_widths(widthsOf(font + (boundingSize ? QStringLiteral("/size") : QString()))),
          m_boundingSize(boundingSize) {}
    int width(const QString& text) {
        const auto known = m_widths.constFind(text);
        if (known != m_widths.cend())
            return *known;
        return *m_widths.insert(text, m_boundingSize ? m_metrics.size(0, text).width()
                                                     : m_metrics.horizontalAdvance(text));
    }

private:
    static QHash<QString, int>& widthsOf(const QString& font) {
        constexpr qsizetype MostTexts = 20000;
        static QHash<QString, QHash<QString, int>> fonts;
        QHash<QString, int>& widths = fonts[font];
        // The limit is tested only when a MeasuredTexts is made, so a single fit may go beyond it
        // and the next one starts from an empty store.
        if (widths.size() > MostTexts)
            widths.clear();
        return widths;
    }
    const QFontMetrics& m_metrics;
    QHash<QString, int>& m_widths;
    bool m_boundingSize;
};

} // namespace

// Each column gets its share of the width, but at least what its header and values need; the
// filler then gives way. For 400 px with shares 0.25, 0.25 and 0.5 and the last as filler, a first
// column needing 130 makes the others take 130 + 100 = 230, so the filler drops from 200 to 170.
std::vector<int> fittedColumnWidths(const QTableView& grid, int width,
                                    const std::vector<ColumnShare>& columns, int filler) {
    const QHeaderView* header = grid.horizontalHeader();
    const QStyle* style = grid.style();
    // The header draws its text inside its margins; a cell inside the focus frame's margins, in a
    // cell one pixel narrower than its column where the grid draws its lines, and a text's width
    // comes in fractions of a pixel.
    const int headerMargins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // With a frame margin of 2 this gives 2 * 3 + 1 + 1 = 8 px where grid lines are drawn and 7
    // where they are not.
    const int cellMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) +
                            (grid.showGrid() ? 1 : 0) + 1;
    QFont headerFont = header->font();
    // Highlighted sections may be drawn bold, so the title is measured bold beforehand and still
    // fits when its column is selected.
    headerFont.setBold(headerFont.bold() || header->highlightSections());
    const QFontMetrics headerMetrics(headerFont);
    const QFontMetrics cellMetrics = grid.fontMetrics();
    MeasuredTexts headerTexts(headerMetrics, headerFont.key(), true);
    MeasuredTexts cellTexts(
        cellMetrics, grid.font().key() + QLatin1Char('@') + QString::number(grid.logicalDpiY()), false);
    const QAbstractItemModel* model = grid.model();
    std::vector<int> widths(columns.size());
    std::vector<int> least(columns.size());
    int others = 0;
    for (size_t c = 0; c < columns.size(); ++c) {
        const QString title =
            model ? model->headerData(int(c), Qt::Horizontal, Qt::DisplayRole).toString() : QString();
        const int headerWidth = title.isEmpty() ? 0 : headerTexts.width(title) + headerMargins;
        int valueWidth =
            columns[c].widestValue.isEmpty() ? 0 : cellTexts.width(columns[c].widestValue) + cellMargins;
        // Walks all rows of the model, so the cost of a fit grows with the list; texts already
        // measured are looked up.
        if (columns[c].fitsValues && model) {
            for (int row = 0; row < model->rowCount(); ++row) {
                const QString text = model->index(row, int(c)).data(Qt::DisplayRole).toString();
                if (!text.isEmpty())
                    valueWidth = std::max(valueWidth, cellTexts.width(text) + cellMargins);
            }
        }
        least[c] = std::max(headerWidth, valueWidth);
        widths[c] = std::max(int(width * columns[c].share), least[c]);
        if (int(c) != filler)
            others += widths[c];
    }
    // The filler is never widened beyond its share, so spare room stays empty. It also stops at
    // its own least width, and the columns may then exceed the grid. A filler of -1 skips this
    // step.
    if (filler >= 0 && size_t(filler) < columns.size())
        widths[size_t(filler)] =
            std::max(std::min(widths[size_t(filler)], width - others), least[size_t(filler)]);
    return widths;
}

namespace {

// Keeps a grid's columns fitted to its client width: one keeper a grid, a child of it.
class ColumnKeeper : public QObject {
public:
    explicit ColumnKeeper(QTableView& grid) : QObject(&grid), m_grid(grid) {
        // keepColumnsFitted finds the keeper by this name and casts it unchecked, so the two names
        // must match and no other direct child of the grid may carry it.
        setObjectName(QStringLiteral("columnKeeper"));
        // Watches the viewport and not the grid, since a scroll bar that comes or goes changes
        // only the viewport's width.
        grid.viewport()->installEventFilter(this);
    }
    void setColumns(std::vector<ColumnShare> columns, int filler) {
        m_columns = std::move(columns);
        m_filler = filler;
        apply();
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            apply();
        return false;
    }

private:
    // Runs on new shares and on a resize; changed cell texts alone do not bring it about.
    void apply() {
        const std::vector<int> widths =
            fittedColumnWidths(m_grid, m_grid.viewport()->width(), m_columns, m_filler);
        for (size_t c = 0; c < widths.size(); ++c)
            m_grid.setColumnWidth(int(c), widths[c]);
    }

    QTableView& m_grid;
    std::vector<ColumnShare> m_columns;
    int m_filler = -1;
};

} // namespace

// A repeated call replaces the shares of the existing keeper, so two keepers never compete over
// one grid.
void keepColumnsFitted(QTableView& grid, std::vector<ColumnShare> columns, int filler) {
    auto* keeper = static_cast<ColumnKeeper*>(
        grid.findChild<QObject*>(QStringLiteral("columnKeeper"), Qt::FindDirectChildrenOnly));
    if (keeper == nullptr)
        keeper = new ColumnKeeper(grid);
    keeper->setColumns(std::move(columns), filler);
}
