#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QKeyEvent;

// The incremental search of the catalogue lists: which typed characters it takes (Backspace
// is character 8), the search text after a key, and the first row (index into `cells`) whose
// text begins with it, both in upper case; none when no cell does.
bool isSearchKey(QChar key);
QString searchTextAfter(const QString& text, QChar key);
std::optional<int> findPrefixRow(const QStringList& cells, const QString& text);

// The keys of a catalogue list's grid: Delete, Insert, Enter and Esc run their actions; Backspace
// (as character 8) and the search keys go to `search`. Returns false for any other key.
struct ListKeyActions {
    std::function<void()> remove;
    std::function<void()> add;
    std::function<void()> open;
    std::function<void()> close;
    std::function<void(QChar)> search;
};
bool runListKey(const QKeyEvent& key, const ListKeyActions& actions);
