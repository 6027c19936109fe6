#pragma once
// Fixture rows with bound values: the tests' statements name their parameters :p0, :p1, ... and
// pass the values in that order; each is bound by its type (int, double, QDateTime and QDate as
// such, a null QVariant as NULL, anything else as text).
//
//     execWithValues(dm->q2, "insert into colors (colId, colName) values (:p0, :p1)", {900, name});
#include <QString>
#include <QVariantList>

class TIBQuery;

void bindValues(TIBQuery& query, const QVariantList& values);
// Replaces the query's statement with sql, binds the values and runs it.
void execWithValues(TIBQuery& query, const QString& sql, const QVariantList& values);
