#pragma once
// The search box of a catalogue list on the screen; the search itself is catalogue/ListSearch.h.
#include "catalogue/ListSearch.h"

class QLineEdit;
class QTableView;

// Typing into a list's search box: a hidden box is emptied and shown under `column` of `grid`
// (both children of one window); the box then takes the text after `key`, which is returned.
QString typeIntoSearchBox(QLineEdit& box, const QTableView& grid, int column, QChar key);
