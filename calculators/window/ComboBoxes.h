#pragma once
// Putting a calculator's lists on the screen: a list refilled keeps its selection while it still
// offers the same text, and nothing a calculator sets by code runs the box's handlers.
#include "calculators/FormModel.h"

class QComboBox;

namespace calculators {

// The box's list and current text.
Combo comboState(const QComboBox* combo);
// Shows the text, selecting its entry when the list holds it (an editable box shows any text).
void setComboText(QComboBox* combo, const QString& text);
// Shows the list (refilled only when it differs) and the text.
void setCombo(QComboBox* combo, const Combo& state);
// Refills the list and keeps the box's text while the list still offers it, otherwise takes the
// entry at fallback (none for an empty list).
void refill(QComboBox* combo, const QStringList& items, int fallback = 0);

} // namespace calculators
