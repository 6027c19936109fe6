#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

class QLineEdit;
class QTableView;

// The incremental search of the catalogue lists: which typed characters it takes (Backspace
// is character 8), the search text after a key, and the first row (index into `cells`) whose
// text begins with it, both in upper case; none when no cell does.
bool isSearchKey(QChar key);
QString searchTextAfter(const QString& text, QChar key);
std::optional<int> findPrefixRow(const QStringList& cells, const QString& text);

// Typing into a list's search box: a hidden box is emptied and shown under `column` of `grid`
// (both children of one window); the box then takes the text after `key`, which is returned.
QString typeIntoSearchBox(QLineEdit& box, const QTableView& grid, int column, QChar key);
