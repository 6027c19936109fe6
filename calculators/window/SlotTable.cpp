/*
 * Copies a window's controls into an item's form-detail slots and back, one table row at a time.
 * Both directions find the control by objectName and choose by its Qt class what its text is, so a
 * new kind of control needs a branch in both. Restoring blocks the signals of edits, combo boxes
 * and buttons, so the window has to refresh by itself whatever its handlers would have worked out.
 */
#include "calculators/window/SlotTable.h"

#include "calculators/window/CalculatorSteps.h"
#include "orders/SlotTexts.h"
#include "platform/Assert.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

namespace calculators {

namespace {

void restoreComboText(QComboBox* combo, const QString& text, UnlistedText unlisted) {
    const QSignalBlocker block(combo);
    int index = combo->findText(text, Qt::MatchExactly);
    // An empty text is not added, as it would leave a blank entry in the list; the index stays -1
    // and nothing is selected.
    if (index < 0 && unlisted == UnlistedText::Added && !text.isEmpty()) {
        combo->addItem(text);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
    if (index < 0 && unlisted == UnlistedText::Shown)
        combo->setEditText(text);
}

} // namespace

void saveSlots(const QWidget& window, std::span<const SlotControl> table, orders::ItemBuffers& item) {
    for (const SlotControl& row : table) {
        const QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(row.control));
        ORVENIX_ASSERT(control != nullptr, continue);
        // Stays empty for a control of none of the kinds below, and the slot is then overwritten
        // with the empty text.
        QString text;
        if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            text = edit->text();
        else if (const auto* combo = qobject_cast<const QComboBox*>(control))
            text = combo->currentText();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            text = slotFlag(button->isChecked());
        else if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        item.setFormDetail(row.slot, text);
    }
}

void restoreSlots(QWidget& window, std::span<const SlotControl> table, const orders::ItemBuffers& item,
                  UnlistedText unlisted) {
    for (const SlotControl& row : table) {
        QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(row.control));
        ORVENIX_ASSERT(control != nullptr, continue);
        const QString text = item.formDetail(row.slot);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            const QSignalBlocker block(edit);
            // Setting an equal text again would still move the cursor and clear the undo history.
            if (edit->text() != text)
                edit->setText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            restoreComboText(combo, text, unlisted);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // Any other text, an empty slot included, unticks the button.
            setTickedQuietly(button, text == orders::SlotTrue);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
        }
    }
}

} // namespace calculators
