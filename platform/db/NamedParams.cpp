/*
 * Rewrites a statement in one left-to-right pass, replacing named parameters with "?" and
 * collecting their names in the same order. Quoted runs and comments are stepped over whole, so a
 * colon inside them stays plain text. Unchanged text is copied in slices, when a parameter or the
 * end is reached.
 */
#include "platform/db/NamedParams.h"

namespace fb {

namespace {

bool isNameStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}

bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The index just past a quoted run that starts at start; a doubled quote stays inside.
qsizetype skipQuoted(const QString& sql, qsizetype start) {
    const QChar quote = sql[start];
    qsizetype i = start + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            // In 'a''b' the pair at index 2 is stepped over and the quote at 5 ends the run,
            // giving 6.
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

} // namespace

TranslatedSql translateNamedParams(const QString& sql) {
    TranslatedSql result;
    result.text.reserve(sql.size());
    const QChar* text = sql.constData();
    const qsizetype size = sql.size();
    qsizetype copied = 0; // text before this index is in result.text already
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = text[i].unicode();
        const char16_t next = i + 1 < size ? text[i + 1].unicode() : u'\0';
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(sql, i);
        } else if (c == u'-' && next == u'-') {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? size : end;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? size : end + 2;
        } else if (c == u':' && i + 1 < size && isNameStart(text[i + 1])) {
            qsizetype end = i + 2;
            while (end < size && isNamePart(text[end]))
                ++end;
            // For "a=:id", i is 2 and end is 5: "a=" and "?" are appended, and "id" is the name.
            result.text.append(QStringView(text + copied, i - copied));
            result.text.append(QLatin1Char('?'));
            result.names.append(sql.mid(i + 1, end - i - 1));
            i = copied = end;
        } else {
            ++i;
        }
    }
    result.text.append(QStringView(text + copied, size - copied));
    return result;
}

} // namespace fb
