/*
 * Overlays a list's search box on the grid's lower edge, in the coordinates of their common
 * parent, and passes each key through searchTextAfter.
 */
#include "catalogue/window/SearchBox.h"

#include <QLineEdit>
#include <QTableView>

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
