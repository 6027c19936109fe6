#pragma once
// The one key filter of the program's number boxes (line edits and grid cells): which typed key a
// box takes, what a selection does to it, and the filter object that applies a box's rule.
//
//     installDecimalFilter(edtPrice, 6, 3, true);      // through CheckDecimalKey
//     installNumberFilter(edtWidth, sizeBoxRule);      // a rule of the box's own
//
// Typed characters are judged one by one; a text that arrives otherwise (pasted, dropped) is judged
// as a whole by the same rule: the box takes it only when it could have been typed into the empty
// box key by key (or it passes the rule's own check of a whole text). Deleting is never refused.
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
    // Whether the box may hold a whole text; unset: whether it could be typed key by key.
    std::function<bool(const QString& text)> takes;
};

// Whether the box may hold `text` as a whole (after a paste, say): the rule's own check, or
// typing the text into the empty box key by key, each key at the end, takes every key.
bool numberBoxTakes(const NumberBoxRule& rule, const QString& text);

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

// Filters every key press of the box through the rule, and refuses any other edit that leaves a
// text the rule does not take (numberBoxTakes; a "." of it becomes a "," where the rule says so);
// the filter belongs to the box.
void installNumberFilter(QLineEdit* box, NumberBoxRule rule);
// A decimal box through CheckDecimalKey (with ignoreDeleteKey the Delete key does nothing in it).
void installDecimalFilter(QLineEdit* box, int maxIntDigits, int maxFracDigits, bool ignoreDeleteKey = false);
// A whole-number box through CheckIntegerKey: at most maxLength digits, with noLeadingZero no "0"
// in front.
void installIntegerFilter(QLineEdit* box, int maxLength, bool noLeadingZero);
