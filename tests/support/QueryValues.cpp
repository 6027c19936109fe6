/*
 * Fills a query's parameters from a list, choosing the setter by each value's type; the position
 * in the list gives the name, so the third value goes to p2.
 */
#include "tests/support/QueryValues.h"

#include "platform/db/IBDatabase.h"

#include <QDate>
#include <QDateTime>

void bindValues(TIBQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        TParam& param = query.ParamByName(QStringLiteral("p%1").arg(i));
        const QVariant& value = values[i];
        // Tested before the type, since a null QVariant can still carry one and would convert to 0
        // or an empty text.
        if (value.isNull()) {
            param.Clear();
            continue;
        }
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            param.AsInteger(value.toLongLong());
            break;
        case QMetaType::Double:
            param.AsFloat(value.toDouble());
            break;
        case QMetaType::QDateTime:
            param.AsDateTime(value.toDateTime());
            break;
        case QMetaType::QDate:
            param.AsDate(value.toDate());
            break;
        default:
            param.AsString(value.toString());
        }
    }
}

void execWithValues(TIBQuery& query, const QString& sql, const QVariantList& values) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    // Parameters are looked up by name, so the statement is set first.
    bindValues(query, values);
    query.ExecSQL();
}
