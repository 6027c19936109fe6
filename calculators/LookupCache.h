#pragma once
// What the calculators' catalogue caches share: a key made of a lookup's name and arguments, and
// the lookup that reaches the reader only for a key it has not answered yet.
#include <QChar>
#include <QHash>
#include <QString>
#include <initializer_list>

namespace calculators {

inline QString lookupKey(std::initializer_list<QString> parts) {
    QString result;
    for (const QString& part : parts) {
        result += part;
        result += QChar(0x1f);
    }
    return result;
}

// A number in a key: every digit, so that nearby values keep keys of their own.
inline QString keyNumber(double value) {
    return QString::number(value, 'g', 17);
}

inline QString keyFlag(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The cached value, or the reader's (kept only when the reader did not throw).
template <typename T, typename Fetch>
T cachedLookup(QHash<QString, T>& cache, const QString& key, Fetch fetch) {
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    T value = fetch();
    cache.insert(key, value);
    return value;
}

} // namespace calculators
