/*
 * Decides what the component card and its waste dialog may save, without touching the database.
 * The card's boxes are checked for gaps and turned into numbers by separate calls, and the price
 * rule picks one of three writes from facts its caller has looked up. CardWasteList holds waste
 * rows in memory under ids of its own.
 */
#include "catalogue/NewKitRules.h"

#include "platform/win/Formats.h"

#include <algorithm>

std::optional<QString> kitCardProblem(const KitCardText& card) {
    struct Check {
        bool failed;
        const char* warning;
    };
    // The order of the table decides which warning is shown: with name and price both empty, only
    // the name is reported. A colour may stay empty, but one that is entered must be in the list.
    const Check checks[] = {
        {card.name.isEmpty(), "Ви не ввели найменування товару!"},
        {card.code.isEmpty(), "Ви не ввели артикул товару!"},
        {card.codeDrevix.isEmpty(), "Ви не ввели артикул Древікс товару!"},
        {card.price.isEmpty(), "Ви не ввели ціну товару!"},
        {card.unit.isEmpty(), "Ви не вибрали одиницю виміру товару!"},
        {card.group.isEmpty(), "Ви не вибрали групу товару!"},
        {!card.color.isEmpty() && !card.colorItems.contains(card.color),
         "Виберіть колір з наявних в списку!"},
    };
    for (const Check& check : checks) {
        if (check.failed)
            return QString::fromUtf8(check.warning);
    }
    return std::nullopt;
}

std::optional<KitNumbers> convertKitNumbers(const KitCardText& card) {
    KitNumbers numbers;
    // Only the margin has a default; an empty weight makes the whole conversion fail.
    const QString margin = card.margin.isEmpty() ? QStringLiteral("0") : card.margin;
    if (!win::tryParseFloat(card.weight, numbers.weight) || !win::tryParseFloat(card.price, numbers.price) ||
        !win::tryParseFloat(margin, numbers.margin))
        return std::nullopt;
    return numbers;
}

// A row already under the new key wins, so moving the old rows never puts a second one beside it.
PriceWrite choosePriceWrite(bool newKeyHasRow, bool editing, bool oldKeyHasRow, bool oldKeyUsedByOthers) {
    if (newKeyHasRow)
        return PriceWrite::UpdateKeyRows;
    if (editing && oldKeyHasRow && !oldKeyUsedByOthers)
        return PriceWrite::MoveOldRows;
    return PriceWrite::Insert;
}

// No waste rows give 5, four give 6.
int wasteGridRowCount(int wasteRows) {
    return std::max(wasteRows + 2, 5);
}

// Counting stops at the first empty cell: "1", "2", "", "9" gives 3.
int wasteNextNum(const QStringList& numberColumn) {
    int last = 0;
    for (const QString& cell : numberColumn) {
        if (cell.isEmpty())
            break;
        last = cell.toInt();
    }
    return last + 1;
}

WasteEntry checkWasteEntry(const QString& length, const QString& waste) {
    WasteEntry entry;
    if (waste.isEmpty()) {
        entry.problem = QStringLiteral("Ви не ввели відхід!");
        return entry;
    }
    if (length.isEmpty()) {
        entry.problem = QStringLiteral("Ви не ввели граничну довжину!");
        return entry;
    }
    bool whole = false;
    // toInt refuses fractions, so "1200.5" is a failure and not a rounded length.
    entry.lengthMm = length.trimmed().toInt(&whole);
    if (!whole || !win::tryParseFloat(waste, entry.wastePercent))
        entry.problem = WasteSaveFailedText;
    return entry;
}

// Ids brought along are replaced by 1, 2, 3 and so on.
CardWasteList::CardWasteList(const std::vector<WasteRow>& initial) {
    for (WasteRow row : initial) {
        row.id = ++m_lastId;
        m_rows.push_back(row);
    }
}

std::vector<WasteRow> CardWasteList::rows() {
    std::vector<WasteRow> sorted = m_rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const WasteRow& a, const WasteRow& b) { return a.lengthMm < b.lengthMm; });
    return sorted;
}

std::optional<WasteRow> CardWasteList::row(int id) {
    const auto found =
        std::find_if(m_rows.begin(), m_rows.end(), [id](const WasteRow& r) { return r.id == id; });
    if (found == m_rows.end())
        return std::nullopt;
    return *found;
}

// A non-zero id that is not in the list is added too, under a fresh id. Ids of removed rows do not
// return, because m_lastId only grows.
void CardWasteList::store(const WasteRow& row) {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [&row](const WasteRow& r) { return row.id != 0 && r.id == row.id; });
    if (found != m_rows.end()) {
        *found = row;
        return;
    }
    WasteRow added = row;
    added.id = ++m_lastId;
    m_rows.push_back(added);
}

void CardWasteList::remove(const WasteRow& like) {
    std::erase_if(m_rows, [&like](const WasteRow& r) {
        return r.lengthMm == like.lengthMm && r.wastePercent == like.wastePercent;
    });
}
