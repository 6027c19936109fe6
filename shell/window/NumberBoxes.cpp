/*
 * Keeps what is entered in a line edit within a NumberBoxRule, by two guards installed together.
 * An event filter judges key presses before the box sees them, and a validator judges the text
 * that any other edit would leave. Both end in the rule's accepts function, to which the validator
 * feeds inserted text one character at a time, unless the rule brings a takes function for whole
 * texts.
 */
#include "shell/window/NumberBoxes.h"

#include "shell/helpers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>

namespace {

class NumberKeyFilter : public QObject {
public:
    // The box is the parent, so the filter is freed with it.
    NumberKeyFilter(QLineEdit* box, NumberBoxRule rule) : QObject(box), m_rule(std::move(rule)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (event->type() != QEvent::KeyPress || box == nullptr)
            return false;
        // A true result stops the key here, so the box never receives it.
        return filterNumberKey(*box, *static_cast<QKeyEvent*>(event), m_rule);
    }

private:
    NumberBoxRule m_rule;
};

// Judges every edit that is not a typed key (a paste, a key over a selection, a drop) by the text
// it would leave. Removing characters always passes, so that Backspace, Delete and cutting work as
// before whatever remains. The text before the edit is kept here, since the box already holds the
// changed text when it asks.
class NumberTextCheck : public QValidator {
public:
    NumberTextCheck(QLineEdit* box, const NumberBoxRule& rule)
        : QValidator(box), m_rule(rule), m_last(box->text()) {
        // Follows every change of the text, including those made by the program, so the next edit
        // is compared with what the box really held.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_last = text; });
    }

    State validate(QString& input, int& cursor) const override {
        // input is passed by reference, so the replaced commas are what the box takes over.
        if (m_rule.pointAsComma)
            input.replace(QLatin1Char('.'), QLatin1Char(','));
        if (isDeletionFromLast(input))
            return Acceptable;
        // Text that equals the last one has nothing inserted, so acceptsEdit lets it pass.
        const bool taken = m_rule.takes ? m_rule.takes(input) : acceptsEdit(m_last, input, cursor, m_rule);
        return taken ? Acceptable : Invalid;
    }

private:
    // input is the last text with one stretch of it removed.
    bool isDeletionFromLast(const QString& input) const {
        // A removal must shorten the text; replacing a selection by as many characters is judged
        // as an insertion.
        if (input.size() >= m_last.size())
            return false;
        qsizetype prefix = 0;
        while (prefix < input.size() && input[prefix] == m_last[prefix])
            ++prefix;
        // After the common start, the rest must be the end of the old text: "12,5" to "1,5" shares
        // "1", and ",5" matches the last two characters, so it is a removal.
        return input.mid(prefix) == m_last.right(input.size() - prefix);
    }

    NumberBoxRule m_rule;
    QString m_last; // the text before the edit being checked
};

} // namespace

// Replays the inserted part as if typed. From "12" to "1,52" with the cursor at 3, kept is 1, tail
// is 1 and inserted is ",5"; the rule is asked for ',' in "12" at 1, then for '5' in "1,2" at 2.
bool acceptsEdit(const QString& before, const QString& after, int cursor, const NumberBoxRule& rule) {
    // What both texts keep: the part before the edit (not past the cursor) and the part after it.
    const int shorter = int(std::min(before.size(), after.size()));
    int kept = 0;
    // The cursor limit matters with equal digits: "55" to "555" with the cursor at 1 would
    // otherwise place the new digit at the end.
    while (kept < shorter && kept < cursor && before[kept] == after[kept])
        ++kept;
    int tail = 0;
    // Only what the start has not claimed is compared, so the two kept parts cannot overlap in the
    // shorter text.
    while (tail < shorter - kept && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const QString inserted = after.mid(kept, after.size() - kept - tail);
    QString text = before.left(kept) + before.right(tail);
    int at = kept;
    for (QChar typed : inserted) {
        if (rule.pointAsComma && typed == QLatin1Char('.'))
            typed = QLatin1Char(',');
        if (!rule.accepts(typed, text, at))
            return false;
        // Each accepted character joins the text, so the limits count it when the next one is
        // judged.
        text.insert(at++, typed);
    }
    return true;
}

// Gives the character a rule should judge, with Backspace as a character of its own. Shortcuts,
// arrows, Enter and the like give nothing and so are not filtered.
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
    if (key.key() == Qt::Key_Delete)
        return rule.ignoreDeleteKey ? NumberKeyVerdict::Drop : NumberKeyVerdict::Pass;
    const std::optional<QChar> typed = typedNumberKey(key);
    if (!typed)
        return NumberKeyVerdict::Pass;
    // Backspace reaches the rule too, so an accepts function has to answer for BackspaceKey and
    // WordBackspaceKey as well as for printable characters.
    if (!rule.accepts(*typed, text, cursor))
        return NumberKeyVerdict::Drop;
    // The rule has judged the point itself; Comma tells the caller to insert the other character
    // in its place.
    return rule.pointAsComma && *typed == QLatin1Char('.') ? NumberKeyVerdict::Comma : NumberKeyVerdict::Pass;
}

bool filterNumberKey(QLineEdit& box, const QKeyEvent& key, const NumberBoxRule& rule) {
    if (box.hasSelectedText() && key.key() != Qt::Key_Delete) {
        const std::optional<QChar> typed = typedNumberKey(key);
        // The key goes to the box unjudged, and the validator then checks the text it leaves.
        if (typed && rule.overSelection == NumberBoxRule::OverSelection::Pass)
            return false;
        if (typed && rule.overSelection == NumberBoxRule::OverSelection::DeleteFirst) {
            // Must come before the judgement below, which reads the text and the cursor as they
            // are without the selection.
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
        // The key is swallowed and the comma inserted in its stead, which again passes through the
        // validator.
        box.insert(QStringLiteral(","));
        return true;
    }
    return false;
}

// Suits one call per box: a second would replace the validator but add another key filter beside
// the first.
void installNumberFilter(QLineEdit* box, NumberBoxRule rule) {
    // The validator copies the rule before the next line moves it away; in the other order it
    // would get an emptied one. setValidator takes no ownership, but the box is the parent and
    // frees it.
    box->setValidator(new NumberTextCheck(box, rule));
    box->installEventFilter(new NumberKeyFilter(box, std::move(rule)));
}

void installDecimalFilter(QLineEdit* box, int maxIntDigits, int maxFracDigits, bool ignoreDeleteKey) {
    NumberBoxRule rule;
    rule.accepts = [maxIntDigits, maxFracDigits](QChar typed, const QString& text, int cursor) {
        // The last argument, false, leaves a leading zero allowed, as numbers like "0,5" need.
        return CheckDecimalKey(typed, text, maxIntDigits, maxFracDigits, cursor, false);
    };
    rule.ignoreDeleteKey = ignoreDeleteKey;
    installNumberFilter(box, std::move(rule));
}

// Measures the widest number the limits allow: 4 and 2 digits give "9999,99", and without decimals
// the comma is left out too.
void fitDecimalBox(QLineEdit* box, int maxIntDigits, int maxFracDigits) {
    QString widest(maxIntDigits, QLatin1Char('9'));
    if (maxFracDigits > 0)
        widest += QLatin1Char(',') + QString(maxFracDigits, QLatin1Char('9'));
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    // A line edit keeps 2 px on either side of its text, inside its text margins.
    const QMargins margins = box->textMargins();
    const QSize text(box->fontMetrics().horizontalAdvance(widest) + 4 + margins.left() + margins.right(),
                     box->fontMetrics().height());
    // The style adds its frame and padding to the text's size, so the result fits whatever style
    // is in use.
    const int width = box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, box).width();
    // The box is only ever widened, and the maximum is raised along with the minimum so that it
    // cannot fall below it.
    box->setMinimumWidth(std::max(box->minimumWidth(), width));
    box->setMaximumWidth(std::max(box->maximumWidth(), width));
}

void installIntegerFilter(QLineEdit* box, int maxLength, bool noLeadingZero) {
    NumberBoxRule rule;
    // The limits are captured by value, since the rule outlives this call.
    rule.accepts = [maxLength, noLeadingZero](QChar typed, const QString& text, int cursor) {
        return CheckIntegerKey(typed, text, maxLength, cursor, noLeadingZero);
    };
    installNumberFilter(box, std::move(rule));
}
