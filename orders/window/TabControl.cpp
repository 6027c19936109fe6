/*
 * Spreads tabs over several tab bars and makes them act as one control. arrange rebuilds the bars
 * whenever a tab is added or the width changes, and showCurrent only reorders and repaints them.
 * The current tab is kept as one number across all rows; each row stores the number of its first
 * tab to convert to and from the bar's own index.
 */
#include "orders/window/TabControl.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// One row of tabs. A row without the current tab shows none of its tabs chosen.
class TabRow : public QTabBar {
public:
    explicit TabRow(QWidget* parent) : QTabBar(parent) {
        setExpanding(false);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
        setFocusPolicy(Qt::TabFocus);
    }
    using QTabBar::tabSizeHint;

    void setActive(bool active) {
        m_active = active;
        setDrawBase(active);
        update();
    }

protected:
    // A tab bar with tabs has a current one of its own, so an inactive row is drawn by hand with
    // the selected state removed from each tab.
    void paintEvent(QPaintEvent* event) override {
        if (m_active) {
            QTabBar::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            option.state &= ~QStyle::State_Selected;
            painter.drawControl(QStyle::CE_TabBarTab, option);
        }
    }

private:
    bool m_active = false;
};

} // namespace

TTabControl::TTabControl(QWidget* parent) : QWidget(parent) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

// The first tab added becomes the current one without a currentChanged signal.
void TTabControl::addTab(const QString& text) {
    m_texts.append(text);
    if (m_current < 0)
        m_current = 0;
    arrange(width());
}

void TTabControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    showCurrent();
    Q_EMIT currentChanged(index);
}

void TTabControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // showCurrent fixes the height, which causes another resize event; comparing widths keeps that
    // from rebuilding the rows again.
    if (width() != m_arrangedFor)
        arrange(width());
}

void TTabControl::arrange(int width) {
    m_arrangedFor = width;
    for (const Row& row : m_rows)
        delete row.bar;
    m_rows.clear();
    TabRow measure(nullptr);
    measure.setFont(font());
    for (const QString& text : m_texts)
        measure.addTab(text);
    // As many tabs on a row as fit its width, one at least.
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        const int tabWidth = measure.tabSizeHint(i).width();
        // With a width of 300 and tabs of 120, 110 and 90, the first two use 230; the third would
        // reach 320, so it starts a new row whose first is 2.
        if (m_rows.empty() || used + tabWidth > width) {
            auto* bar = new TabRow(this);
            m_rows.push_back({bar, i});
            used = 0;
            // Clicks are needed besides currentChanged, because clicking the tab an inactive bar
            // already holds as its own current one changes nothing in that bar. A click beside the
            // tabs gives -1.
            connect(bar, &QTabBar::tabBarClicked, this, [this, first = i](int tab) {
                if (tab >= 0)
                    setCurrentIndex(first + tab);
            });
            connect(bar, &QTabBar::currentChanged, this, [this, bar, first = i](int tab) {
                // Arrow keys move within the row that holds the current tab.
                if (tab >= 0 && bar->isVisible() && m_current >= first && m_current < first + bar->count())
                    setCurrentIndex(first + tab);
            });
        }
        // Adding the first tab to a bar changes its current index; blocked, this does not reach
        // the handler above.
        const QSignalBlocker quiet(m_rows.back().bar);
        m_rows.back().bar->addTab(m_texts[i]);
        used += tabWidth;
    }
    showCurrent();
}

void TTabControl::showCurrent() {
    int height = 0;
    // Leaving the layout does not delete a bar, so the rows can be added back in a new order: with
    // the current tab in the first of three, they become 2, 3, 1.
    for (const Row& row : m_rows)
        m_layout->removeWidget(row.bar);
    // The rows in their order, with the current tab's row moved down to the bottom.
    const Row* current = nullptr;
    for (const Row& row : m_rows) {
        auto* bar = static_cast<TabRow*>(row.bar);
        const bool holdsCurrent = m_current >= row.first && m_current < row.first + bar->count();
        const QSignalBlocker quiet(bar);
        if (holdsCurrent) {
            bar->setCurrentIndex(m_current - row.first);
            current = &row;
        }
        bar->setActive(holdsCurrent);
        if (!holdsCurrent)
            m_layout->addWidget(bar);
        height += bar->sizeHint().height();
    }
    if (current)
        m_layout->addWidget(current->bar);
    // Bars created after the control is already on screen stay hidden until shown explicitly.
    for (const Row& row : m_rows)
        row.bar->show();
    setFixedHeight(height);
}
