/*
 * Keeps line edits to text that a NumberBoxRule takes, by two objects hung on each box. An event
 * filter sees a key press before the box does and swallows it, turns it into a comma or lets it
 * through; a validator then checks the whole text of whatever edit reaches the box, including
 * pastes. Both hold their own copy of the rule and end in its accepts or takes, and the decimal
 * and integer installers only fill in accepts.
 */
#include "shell/NumberBoxes.h"

#include "shell/helpers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QValidator>

namespace {

class NumberKeyFilter : public QObject {
public:
    // The box is the parent, so the filter lives exactly as long as the box and needs no other
    // owner.
    NumberKeyFilter(QLineEdit* box, NumberBoxRule rule) : QObject(box), m_rule(std::move(rule)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (event->type() != QEvent::KeyPress || box == nullptr)
            return false;
        return filterNumberKey(*box, *static_cast<QKeyEvent*>(event), m_rule);
    }

private:
    NumberBoxRule m_rule;
};

// The check of the whole text, for edits that are not typed keys. Removing characters always
// passes, so that Backspace, Delete and cutting work as before whatever remains.
class NumberTextCheck : public QValidator {
public:
    NumberTextCheck(QLineEdit* box, const NumberBoxRule& rule)
        : QValidator(box), m_rule(rule), m_last(box->text()) {
        // The box validates an edit before it emits textChanged, so during validate m_last still
        // holds the text before the edit. Blocking the box's signals would leave it stale.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_last = text; });
    }

    State validate(QString& input, int&) const override {
        // Changing input in place changes what the box takes. Points are already commas when the
        // rule is asked, so a rule with pointAsComma must accept "," as well as ".". The length
        // stays the same, so the cursor needs no correction.
        if (m_rule.pointAsComma)
            input.replace(QLatin1Char('.'), QLatin1Char(','));
        if (isDeletionFromLast(input) || numberBoxTakes(m_rule, input))
            return Acceptable;
        return Invalid;
    }

private:
    // input is the last text with one stretch of it removed.
    bool isDeletionFromLast(const QString& input) const {
        if (input.size() >= m_last.size())
            return false;
        // Skips the common start, then requires the rest to be the old text's ending. From "12,5"
        // to "15" the start is "1" and the rest "5" matches, so it is a deletion; "1,2" leaves
        // ",2" against ",5" and is not.
        qsizetype prefix = 0;
        while (prefix < input.size() && input[prefix] == m_last[prefix])
            ++prefix;
        return input.mid(prefix) == m_last.right(input.size() - prefix);
    }

    NumberBoxRule m_rule;
    QString m_last; // the text before the edit being checked
};

} // namespace

bool numberBoxTakes(const NumberBoxRule& rule, const QString& text) {
    if (rule.takes)
        return rule.takes(text);
    QString typed;
    for (QChar key : text) {
        // Backspace reaches accepts as a character and a rule may take it, so inside a whole text
        // both codes are refused before the rule is asked.
        if (key == BackspaceKey || key == WordBackspaceKey || !rule.accepts(key, typed, int(typed.size())))
            return false;
        typed.append(rule.pointAsComma && key == QLatin1Char('.') ? QLatin1Char(',') : key);
    }
    return true;
}

std::optional<QChar> typedNumberKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (key.key() == Qt::Key_Backspace)
        return (key.modifiers() & commandKeys) ? WordBackspaceKey : BackspaceKey;
    if (key.text().size() == 1 && key.text().at(0).isPrint() && !(key.modifiers() & commandKeys))
        return key.text().at(0);
    return std::nullopt;
}

NumberKeyVerdict judgeNumberKey(const QKeyEvent& key, const QString& text, int cursor,
                                const NumberBoxRule& rule) {
    // Delete is not a typed character, so without this branch it would pass below and
    // ignoreDeleteKey would have no effect.
    if (key.key() == Qt::Key_Delete)
        return rule.ignoreDeleteKey ? NumberKeyVerdict::Drop : NumberKeyVerdict::Pass;
    const std::optional<QChar> typed = typedNumberKey(key);
    if (!typed)
        return NumberKeyVerdict::Pass;
    // Backspace is judged here too, so accepts must take BackspaceKey and WordBackspaceKey for
    // them to work.
    if (!rule.accepts(*typed, text, cursor))
        return NumberKeyVerdict::Drop;
    return rule.pointAsComma && *typed == QLatin1Char('.') ? NumberKeyVerdict::Comma : NumberKeyVerdict::Pass;
}

bool filterNumberKey(QLineEdit& box, const QKeyEvent& key, const NumberBoxRule& rule) {
    if (box.hasSelectedText() && key.key() != Qt::Key_Delete) {
        const std::optional<QChar> typed = typedNumberKey(key);
        if (typed && rule.overSelection == NumberBoxRule::OverSelection::Pass)
            return false;
        if (typed && rule.overSelection == NumberBoxRule::OverSelection::DeleteFirst) {
            // The selection goes before the key is judged, so that text and cursor are those the
            // key would meet. It stays deleted even if the key is then dropped: "125" with "25"
            // selected becomes "1" after a refused letter.
            box.del();
            if (*typed == BackspaceKey)
                return true; // removing the selection was the backspace's whole effect
        }
    }
    switch (judgeNumberKey(key, box.text(), box.cursorPosition(), rule)) {
    case NumberKeyVerdict::Pass:
        return false;
    case NumberKeyVerdict::Drop:
        return true;
    case NumberKeyVerdict::Comma:
        box.insert(QStringLiteral(","));
        return true;
    }
    return false;
}

void installNumberFilter(QLineEdit* box, NumberBoxRule rule) {
    // The validator copies the rule before the next line moves it away; in the other order it
    // would get an emptied rule.
    box->setValidator(new NumberTextCheck(box, rule));
    box->installEventFilter(new NumberKeyFilter(box, std::move(rule)));
}

void installDecimalFilter(QLineEdit* box, int maxIntDigits, int maxFracDigits, bool ignoreDeleteKey) {
    NumberBoxRule rule;
    // The limits are captured by value because the rule outlives this call.
    rule.accepts = [maxIntDigits, maxFracDigits](QChar typed, const QString& text, int cursor) {
        return CheckDecimalKey(typed, text, maxIntDigits, maxFracDigits, cursor, false);
    };
    rule.ignoreDeleteKey = ignoreDeleteKey;
    installNumberFilter(box, std::move(rule));
}

void installIntegerFilter(QLineEdit* box, int maxLength, bool noLeadingZero) {
    NumberBoxRule rule;
    rule.accepts = [maxLength, noLeadingZero](QChar typed, const QString& text, int cursor) {
        return CheckIntegerKey(typed, text, maxLength, cursor, noLeadingZero);
    };
    installNumberFilter(box, std::move(rule));
}
