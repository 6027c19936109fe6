/*
 * Walks the query from First to Eof; no rows give an empty list.
 */
#include "platform/db/QueryRows.h"

#include "platform/db/IBDatabase.h"

QStringList firstColumnTexts(TIBQuery& query) {
    QStringList values;
    for (query.First(); !query.Eof(); query.Next())
        values << query.Fields(0).AsString();
    return values;
}
