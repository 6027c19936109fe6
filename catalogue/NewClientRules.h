#pragma once
// Rules of the client and group cards and of the discount entry: their captions, the checks of a
// typed discount, and what counts as an unsaved edit.
#include "catalogue/CardMode.h"

#include <QString>
#include <QStringList>
#include <optional>

inline const QString ClientCardCaptionBase = QStringLiteral("Відомості про контрагента");
inline const QString GroupCardCaptionBase = QStringLiteral("Відомості про групу контрагента");
// The lengths of the clients table's text columns.
constexpr int ClientNameLength = 255;
constexpr int ClientAddressLength = 255;
constexpr int ClientPhoneLength = 100;
constexpr int ClientMobileLength = 50;
constexpr int ClientEmailLength = 100;
constexpr int ClientDetailLength = 1000;

inline const QString ClientNameMissingText = QStringLiteral("Ви не ввели найменування контрагента!");
inline const QString GroupNameMissingText = QStringLiteral("Ви не ввели найменування групи контрагентів!");
inline const QString ClientSaveFailedText = QStringLiteral("Помилка при записі контрагента в базу даних!");
inline const QString GroupSaveFailedText =
    QStringLiteral("Помилка при записі групи контрагента в базу даних!");
inline const QString DiscountMissingText = QStringLiteral("Ви не ввели знижку!");
inline const QString DiscountDateMissingText = QStringLiteral("Ви не ввели дату!");
inline const QString DiscountOutOfRangeText = QStringLiteral("Знижка повинна бути цілим числом від 0 до 99!");
inline const QString DiscountSaveFailedText = QStringLiteral("Помилка при записі нової знижки в базу даних!");

// "Відомості про контрагента: " with the client's name, or "новий" for a card that stores a new row.
QString clientCardCaption(CardMode mode, const QString& name);
// "Відомості про групу контрагента: " with the group's name ("Нова група" for a new card; a copy
// keeps the name of the group it copies).
QString groupCardCaption(CardMode mode, const QString& name);
// "Нова знижка на <product> для <client>".
QString discountEntryTitle(const QString& productName, const QString& clientName);

// A typed discount: the warning that keeps the entry window open, or the whole percent 0 to 99.
struct DiscountEntry {
    std::optional<QString> problem;
    int percent = 0;
};
DiscountEntry checkDiscountEntry(const QString& text);

// Whether a card holds edits it has not stored: a card that cannot store ("view") never does;
// another one does when its fields differ from those it opened with.
bool hasUnsavedEdits(CardMode mode, const QStringList& opened, const QStringList& now);
