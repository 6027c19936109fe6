/*
 * Two tables tie each sort and filter to its text and its piece of SQL, and the lookups and the
 * list statement are driven from them. Stored or displayed text is turned into an enum value, and
 * kitsListSql turns that value into an ordering column and a condition. Text that matches nothing
 * falls back to a default instead of failing. The rest answers clicks: which group comes next, and
 * which question and value a toggle carries.
 */
#include "catalogue/KitsRules.h"

#include <array>

namespace {

struct SortEntry {
    KitSort sort;
    const char* text;
    const char* orderColumn;
};

// An order by column cannot be bound as a parameter, so the statement takes it from these
// constants and never from input. The first entry is also the fallback of sortEntry.
const std::array<SortEntry, 4> Sorts{{
    {KitSort::ByIndex, "SortByIndex", "k.kId"},
    {KitSort::ByName, "SortByName", "k.kName"},
    {KitSort::ByCode, "SortByCode", "k.kCodeAl"},
    {KitSort::ByColor, "SortByColor", "k.kColor"},
}};

struct FilterEntry {
    KitFilter filter;
    const char* item;
    // Begins with " and", so it can only follow an existing where clause; empty adds no
    // restriction.
    const char* condition; // added inside a group
};

const std::array<FilterEntry, 4> Filters{{
    {KitFilter::Active, "активні", " and k.kActive = 1"},
    {KitFilter::Inactive, "не активні", " and k.kActive = 0"},
    {KitFilter::MarkedForDeletion, "позначені на вилучення", " and k.kCheckDel = 1"},
    {KitFilter::All, "показати всі", ""},
}};

const SortEntry& sortEntry(KitSort sort) {
    for (const SortEntry& entry : Sorts) {
        if (entry.sort == sort)
            return entry;
    }
    return Sorts[0];
}

} // namespace

QString kitCardCaption(const QString& kitName) {
    return QStringLiteral("Відомості про товар: ") + kitName;
}

KitSort kitSortFromText(const QString& text) {
    for (const SortEntry& entry : Sorts) {
        if (text == QLatin1String(entry.text))
            return entry.sort;
    }
    return KitSort::ByIndex;
}

QString kitSortText(KitSort sort) {
    return QString::fromLatin1(sortEntry(sort).text);
}

std::optional<KitSort> kitSortForColumn(int column) {
    // The numbers match the positions in kitsListSql's select list, counted from 0; the unit (4)
    // has no sort.
    switch (column) {
    case 1:
        return KitSort::ByIndex;
    case 2:
        return KitSort::ByName;
    case 3:
        return KitSort::ByCode;
    case 5:
        return KitSort::ByColor;
    default:
        return std::nullopt;
    }
}

QStringList kitFilterItems() {
    QStringList items;
    for (const FilterEntry& entry : Filters)
        items.append(QString::fromUtf8(entry.item));
    return items;
}

KitFilter kitFilterFromText(const QString& text) {
    for (const FilterEntry& entry : Filters) {
        if (text == QString::fromUtf8(entry.item))
            return entry.filter;
    }
    return KitFilter::Active;
}

QString kitsListSql(int currentGroup, KitFilter filter, KitSort sort) {
    // A row whose unit is missing is not listed (inner join); the colour name only for a colour.
    QString sql = QStringLiteral("select k.kIsGroup, k.kId, k.kName, k.kCodeAl, u.unitName, k.kColor,"
                                 " c.colName, k.kCheckDel from kits k"
                                 " join units u on k.kUnit = u.unitId"
                                 " left join colors c on c.colId = k.kColor and k.kColor <> 0");
    if (currentGroup == 0) {
        sql += QStringLiteral(" where k.kGroup = :group");
    } else {
        // The parentheses matter: "and" binds tighter than "or", so without them an appended
        // condition would restrict only the group's own row and not its members.
        sql += QStringLiteral(" where (k.kGroup = :group or k.kId = :group)");
        for (const FilterEntry& entry : Filters) {
            if (entry.filter == filter)
                sql += QLatin1String(entry.condition);
        }
    }
    // Descending puts kIsGroup 1 ahead of 0, so the chosen column orders rows only within the
    // groups and within the items.
    sql += QStringLiteral(" order by k.kIsGroup desc, ") + QLatin1String(sortEntry(sort).orderColumn);
    return sql;
}

int kitGroupAfterEntering(int currentGroup, int groupId) {
    // With group 7 clicked, 0 becomes 7 and 7 becomes 0.
    return groupId != currentGroup ? groupId : 0;
}

KitToggle deletionToggle(int checkDel) {
    // Any value but 1 counts as unmarked, so the toggle then sets 1.
    if (checkDel == 1)
        return {QStringLiteral("Ви справді бажаєте зняти позначку\rпро видалення товару?"), 0};
    return {QStringLiteral("Ви справді бажаєте позначити товар на видалення?"), 1};
}

KitToggle statusToggle(int active) {
    if (active == 1)
        return {QStringLiteral("Ви справді бажаєте деактивувати товар?"), 0};
    return {QStringLiteral("Ви справді бажаєте активувати товар?"), 1};
}

QString deleteItemCaption(const QString& checkDelCell) {
    return checkDelCell == QLatin1String("1") ? QStringLiteral("Зняти позначку про видалення")
                                              : QStringLiteral("Видалити");
}
