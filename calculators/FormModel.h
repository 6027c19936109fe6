#pragma once
// The form model every calculator's rules work on: a combo box as its list and text, the result
// of a step that may fail, strict whole numbers from control texts, the fault list beside the
// inputs, a tick's text in the item's slots, the size boxes' rule, and the test of a text against a
// short list. Plain code, no widgets.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <optional>

namespace calculators {

// What every calculator says at OK when an input it needs is missing.
inline const QString RequiredFieldsWarning = QStringLiteral("Ви не заповнили всі необхідні поля!");

// A combo box: its list and its text (which need not be in the list).
struct Combo {
    QStringList items;
    QString text;
};

// Refills the list and selects the remembered text when it is listed, otherwise the entry at
// fallback (the first when there is none; none of an empty list).
void keepChoice(Combo& combo, const QStringList& items, const QString& remembered, int fallback = 0);

// Result of a step: a value, or failed (a text that is no number, a reference width of 0, ...).
template <typename T> struct Outcome {
    bool failed = false;
    T value{};
};

// The entries in the order given, as a list.
QStringList texts(std::initializer_list<const char16_t*> entries);

// Strict whole-number conversion of a control's text: none for empty or non-numeric text.
std::optional<int> toInt(const QString& text);
// Adds the line unless the list already shows it.
void addFault(QStringList& faults, const QString& line);

// A tick as the item's slots hold it: "true" or "false".
QString slotFlag(bool ticked);

// Why a size box's text cannot be priced, naming the box by its caption: anything but a whole
// number of one to four digits, the most the size filter takes. None when it can.
std::optional<QString> sizeRefusal(const QString& caption, const QString& text);

// Whether the text is one of the entries; a null entry ends the list (so a fixed-size table row
// can hold fewer).
template <typename Entries> bool isOneOf(QStringView text, const Entries& entries) {
    for (QStringView entry : entries) {
        if (entry.isNull())
            break;
        if (entry == text)
            return true;
    }
    return false;
}
inline bool isOneOf(QStringView text, std::initializer_list<QStringView> entries) {
    return isOneOf<std::initializer_list<QStringView>>(text, entries);
}

} // namespace calculators
