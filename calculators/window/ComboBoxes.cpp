/*
 * Moves lists and texts between a Combo and a box on the screen, with the box's signals blocked
 * while it is changed; refill lets keepChoice settle the text first and then shows the result
 * through setCombo.
 */
#include "calculators/window/ComboBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace calculators {

Combo comboState(const QComboBox* combo) {
    Combo state;
    for (int i = 0; i < combo->count(); ++i)
        state.items << combo->itemText(i);
    state.text = combo->currentText();
    return state;
}

void setComboText(QComboBox* combo, const QString& text) {
    const QSignalBlocker block(combo);
    const int index = combo->findText(text, Qt::MatchExactly);
    // With -1 no entry stays selected, and an editable box gets the text in its field instead.
    combo->setCurrentIndex(index);
    if (index < 0)
        combo->setEditText(text);
    // A text longer than its box shows its beginning, as a box that cannot be typed into does.
    if (QLineEdit* field = combo->lineEdit(); field && !field->hasFocus())
        field->setCursorPosition(0);
}

void setCombo(QComboBox* combo, const Combo& state) {
    const QSignalBlocker block(combo);
    if (comboState(combo).items != state.items) {
        combo->clear();
        combo->addItems(state.items);
    }
    setComboText(combo, state.text);
}

// The current text is read before setCombo clears the list, which would lose it.
void refill(QComboBox* combo, const QStringList& items, int fallback) {
    Combo state;
    keepChoice(state, items, combo->currentText(), fallback);
    setCombo(combo, state);
}

} // namespace calculators
