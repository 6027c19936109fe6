#pragma once
// Short forms for the UTF-8 texts the tests are written in.
#include <QString>
#include <QStringList>
#include <initializer_list>

inline QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// The texts in the order given, as a list.
inline QStringList u8s(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << u8(text);
    return list;
}
