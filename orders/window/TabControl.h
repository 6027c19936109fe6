#pragma once
// A tab control whose tabs wrap onto as many rows as its width needs, so that every tab is seen
// whole without scrolling; the row of the current tab lies lowest, next to what the tabs choose
// between. The tabs are numbered in the order they were added, across the rows.
#include <QStringList>
#include <QWidget>
#include <vector>

class QTabBar;
class QVBoxLayout;

class TTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);

    void addTab(const QString& text);
    int count() const { return int(m_texts.size()); }
    QString tabText(int index) const { return m_texts.value(index); }
    int currentIndex() const { return m_current; }
    // Does nothing for an index outside the tabs.
    void setCurrentIndex(int index);

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        QTabBar* bar;
        int first; // the number of the row's first tab
    };
    // Puts the tabs on rows for that width and shows the current one.
    void arrange(int width);
    void showCurrent();

    QStringList m_texts;
    int m_current = -1;
    std::vector<Row> m_rows;
    QVBoxLayout* m_layout = nullptr;
    int m_arrangedFor = -1; // the width the rows were made for
};
