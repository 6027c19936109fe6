#pragma once
// Named parameters in statement texts: ":name" becomes a "?" position for the server.
#include <QString>
#include <QStringList>

namespace fb {

struct TranslatedSql {
    QString text;      // the statement with "?" in place of every parameter
    QStringList names; // the parameter of each "?", in order; a name repeats where it is reused
};

// Finds ":name" (a letter or "_" first, then letters, digits, "_" or "$") outside string
// literals, quoted identifiers and comments.
TranslatedSql translateNamedParams(const QString& sql);

} // namespace fb
