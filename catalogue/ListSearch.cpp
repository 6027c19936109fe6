#include "catalogue/ListSearch.h"

#include <QLineEdit>
#include <QTableView>

bool isSearchKey(QChar key) {
    const char16_t c = key.unicode();
    return (c >= u'0' && c <= u'9') || c == u' ' || c == u'(' || c == u')' || c == u'-' || c == u'.' ||
           (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'А' && c <= u'я') || c == u'І' ||
           c == u'і' || c == 8;
}

QString searchTextAfter(const QString& text, QChar key) {
    if (key == QChar(8))
        return text.left(text.size() - 1);
    return text + QString(key).toUpper();
}

std::optional<int> findPrefixRow(const QStringList& cells, const QString& text) {
    const QString wanted = text.toUpper();
    for (int i = 0; i < cells.size(); ++i) {
        if (cells[i].toUpper().startsWith(wanted))
            return i;
    }
    return std::nullopt;
}

QString typeIntoSearchBox(QLineEdit& box, const QTableView& grid, int column, QChar key) {
    if (box.isHidden()) {
        box.clear();
        const QRect area = grid.geometry();
        box.move(area.left() + grid.columnViewportPosition(column), area.bottom() - 20);
        box.show();
        box.raise();
    }
    box.setText(searchTextAfter(box.text(), key));
    return box.text();
}
