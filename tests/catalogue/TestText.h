#pragma once
// Short forms for the UTF-8 texts of the catalogue tests.
#include <QString>
#include <QStringList>
#include <initializer_list>

inline QString s(const char* text) {
    return QString::fromUtf8(text);
}

// A grid row from its cells.
inline QStringList row(std::initializer_list<const char*> cells) {
    QStringList list;
    for (const char* cell : cells)
        list.append(s(cell));
    return list;
}
