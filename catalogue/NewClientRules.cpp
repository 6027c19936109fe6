/*
 * Builds the card captions, checks a typed discount and compares a card's fields with those it
 * opened with, all without touching the database.
 */
#include "catalogue/NewClientRules.h"

#include <algorithm>

QString clientCardCaption(CardMode mode, const QString& name) {
    return ClientCardCaptionBase + QStringLiteral(": ") +
           (insertsNewRecord(mode) ? QStringLiteral("новий") : name);
}

QString groupCardCaption(CardMode mode, const QString& name) {
    return GroupCardCaptionBase + QStringLiteral(": ") +
           (mode == CardMode::New ? QStringLiteral("Нова група") : name);
}

QString discountEntryTitle(const QString& productName, const QString& clientName) {
    return QStringLiteral("Нова знижка на ") + productName + QStringLiteral(" для ") + clientName;
}

DiscountEntry checkDiscountEntry(const QString& text) {
    if (text.isEmpty())
        return {DiscountMissingText, 0};
    // The key filter lets only digits in; a pasted text is checked here.
    bool ok = false;
    const int percent = text.toInt(&ok);
    // toInt also takes a sign and surrounding spaces, so "+5" parses but is refused here. "150"
    // passes this test and fails the range; "07" gives 7.
    const bool digitsOnly = std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (!ok || !digitsOnly || percent < 0 || percent > 99)
        return {DiscountOutOfRangeText, 0};
    return {std::nullopt, percent};
}

bool hasUnsavedEdits(CardMode mode, const QStringList& opened, const QStringList& now) {
    // The lists are compared position by position, so both must hold the fields in the same order.
    return mode != CardMode::View && opened != now;
}
