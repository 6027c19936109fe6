#include "shell/NumberBoxes.h"

#include "shell/helpers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace {

class NumberKeyFilter : public QObject {
public:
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

} // namespace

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
    box->installEventFilter(new NumberKeyFilter(box, std::move(rule)));
}

void installDecimalFilter(QLineEdit* box, int maxIntDigits, int maxFracDigits, bool ignoreDeleteKey) {
    NumberBoxRule rule;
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
