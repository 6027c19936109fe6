/*
 * Turns key presses in a list into actions and search text, and finds the row that text leads to.
 * runListKey tries the command keys first and passes on a character only if isSearchKey accepts
 * it.
 */
#include "catalogue/ListSearch.h"

#include <QKeyEvent>

bool isSearchKey(QChar key) {
    const char16_t c = key.unicode();
    // І and і lie outside the Unicode range А to я, so they are tested on their own.
    return (c >= u'0' && c <= u'9') || c == u' ' || c == u'(' || c == u')' || c == u'-' || c == u'.' ||
           (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'А' && c <= u'я') || c == u'І' ||
           c == u'і' || c == 8;
}

QString searchTextAfter(const QString& text, QChar key) {
    // Backspace on empty text leaves it empty.
    if (key == QChar(8))
        return text.left(text.size() - 1);
    return text + QString(key).toUpper();
}

std::optional<int> findPrefixRow(const QStringList& cells, const QString& text) {
    const QString wanted = text.toUpper();
    for (int i = 0; i < cells.size(); ++i) {
        // Empty text is a prefix of everything, so it finds row 0 unless the list is empty.
        if (cells[i].toUpper().startsWith(wanted))
            return i;
    }
    return std::nullopt;
}

bool runListKey(const QKeyEvent& key, const ListKeyActions& actions) {
    switch (key.key()) {
    case Qt::Key_Delete:
        actions.remove();
        return true;
    case Qt::Key_Insert:
        actions.add();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        actions.open();
        return true;
    case Qt::Key_Escape:
        actions.close();
        return true;
    case Qt::Key_Backspace:
        actions.search(QChar(8));
        return true;
    default:
        break;
    }
    // The length test comes first because modifier keys carry no text, and at(0) needs a
    // character.
    if (key.text().size() == 1 && isSearchKey(key.text().at(0))) {
        actions.search(key.text().at(0));
        return true;
    }
    return false;
}
