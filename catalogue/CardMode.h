#pragma once
// The modes a catalogue card opens in. "new" and "copy" store a new row, whose code is taken when
// the card saves; "edit" and "view" store the row they opened.
#include <QString>
#include <optional>

enum class CardMode { New, Edit, View, Copy };

// "new", "edit", "view" or "copy"; none for any other text.
inline std::optional<CardMode> cardModeFromText(const QString& mode) {
    if (mode == QLatin1String("new"))
        return CardMode::New;
    if (mode == QLatin1String("edit"))
        return CardMode::Edit;
    if (mode == QLatin1String("view"))
        return CardMode::View;
    if (mode == QLatin1String("copy"))
        return CardMode::Copy;
    return std::nullopt;
}

inline bool insertsNewRecord(CardMode mode) {
    return mode == CardMode::New || mode == CardMode::Copy;
}
