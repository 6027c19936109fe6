#pragma once
// Reading an open query's rows whole.
#include <QStringList>

class TIBQuery;

// The first column of every row, as texts, from the first row on.
QStringList firstColumnTexts(TIBQuery& query);
