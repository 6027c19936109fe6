#pragma once
// The one key filter of the program's number boxes (line edits and grid cells): which typed key a
// box takes, what a selection does to it, and the filter object that applies a box's rule.
//
//     installDecimalFilter(edtPrice, 6, 3, true);      // through CheckDecimalKey
//     installNumberFilter(edtWidth, sizeBoxRule);      // a rule of the box's own
//
// Typed characters are judged one by one; whatever else changes the text (a paste, a key over a
// selection, a drop) is judged by the text it would leave and refused as a whole: what the edit
// puts in is typed, key by key, into the text the edit kept (or the rule's own check of a whole
// text decides). Deleting is never refused.
#include <QChar>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

// What Backspace types, and Backspace with Ctrl, Alt or Meta (which deletes a word).
inline constexpr QChar BackspaceKey = QChar(8);
inline constexpr QChar WordBackspaceKey = QChar(0x7f);

// The character a key press types into a number box: BackspaceKey, WordBackspaceKey, or the one
// printable character of a key pressed without Ctrl, Alt or Meta; none for every other key.
std::optional<QChar> typedNumberKey(const QKeyEvent& key);

struct NumberBoxRule {
    // Whether the typed character may go into the text with the cursor at `cursor`.
    std::function<bool(QChar typed, const QString& text, int cursor)> accepts;
    // What a key typed over a selection does.
    enum class OverSelection {
        DeleteFirst, // the selection goes first (all a Backspace does), then the key is judged
        Pass,        // the key replaces the selection unjudged
        Judge,       // the key is judged as if nothing were selected
    };
    OverSelection overSelection = OverSelection::DeleteFirst;
    bool pointAsComma = true;     // an accepted "." goes in as ","
    bool ignoreDeleteKey = false; // the Delete key does nothing in the box
    // Whether the box may hold a whole text after an edit that is not a typed key; unset: the
    // edit is judged key by key (acceptsEdit).
    std::function<bool(const QString& text)> takes;
};

// What the box does with a key press.
enum class NumberKeyVerdict {
    Pass,  // the box handles the key as usual
    Drop,  // the key is swallowed
    Comma, // the key is swallowed and a "," goes in instead
};

// The verdict on a key for a box showing `text` with the cursor at `cursor`, nothing selected.
NumberKeyVerdict judgeNumberKey(const QKeyEvent& key, const QString& text, int cursor,
                                const NumberBoxRule& rule);
// Applies the rule to a key press in the box: deletes a selection where the rule says so, puts in
// the comma of a Comma verdict; true when the key is swallowed.
bool filterNumberKey(QLineEdit& box, const QKeyEvent& key, const NumberBoxRule& rule);

// Whether the rule takes an edit that turns `before` into `after` with the cursor at `cursor`
// afterwards (a key over a selection, a paste, a drop): what the edit puts in is typed, character
// by character, into the text the edit kept. An edit that only takes text away is always taken.
bool acceptsEdit(const QString& before, const QString& after, int cursor, const NumberBoxRule& rule);

// Filters every key press of the box through the rule, and every other change of its text (a
// paste, a key over a selection, a drop) through acceptsEdit, or through the rule's own `takes`
// where it has one; both belong to the box.
void installNumberFilter(QLineEdit* box, NumberBoxRule rule);
// A decimal box through CheckDecimalKey (with ignoreDeleteKey the Delete key does nothing in it).
void installDecimalFilter(QLineEdit* box, int maxIntDigits, int maxFracDigits, bool ignoreDeleteKey = false);
// Makes the box at least wide enough to show whole the widest number a decimal filter of those
// digits takes ("999999,99" for 6 and 2), so that no value it takes, typed or stored, shows cut.
void fitDecimalBox(QLineEdit* box, int maxIntDigits, int maxFracDigits);
// A whole-number box through CheckIntegerKey: at most maxLength digits, with noLeadingZero no "0"
// in front.
void installIntegerFilter(QLineEdit* box, int maxLength, bool noLeadingZero);
