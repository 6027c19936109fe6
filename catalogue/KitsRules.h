#pragma once
// Rules of the component list: the statement for a level, filter and sort, the header columns
// that sort, moving between groups, the questions of the mark and status toggles and the
// incremental search over a grid column.
#include "catalogue/ListSearch.h"
#include "platform/win/RegistryKeys.h"
#include <QString>
#include <QStringList>
#include <optional>

inline const QString KitsListCaption = QStringLiteral("Комплектуючі");
inline const QString NewKitCaption = QStringLiteral("Відомості про товар: новий");
inline const QString RecordLockedText = QStringLiteral("Запис заблокований!");

// "Відомості про товар: " followed by the component's name: the caption of its open card.
QString kitCardCaption(const QString& kitName);

enum class KitSort { ByIndex, ByName, ByCode, ByColor };
// The registry text ("SortByIndex"...); unknown or empty text sorts by index.
KitSort kitSortFromText(const QString& text);
QString kitSortText(KitSort sort);
// The sort a double click on a header column asks for: 1 number, 2 name, 3 code, 5 colour.
std::optional<KitSort> kitSortForColumn(int column);

enum class KitFilter { Active, Inactive, MarkedForDeletion, All };
// The filter box's items, in the order of KitFilter.
QStringList kitFilterItems();
// The item with that text; the first ("активні") when none has it.
KitFilter kitFilterFromText(const QString& text);

// The list statement for the current group (0 the top level): one integer parameter "group".
// The filter applies inside a group only; groups come first.
QString kitsListSql(int currentGroup, KitFilter filter, KitSort sort);

// The current group after a double click on the group row `groupId`: into that group, or back
// to the top level from the group's own row inside it.
int kitGroupAfterEntering(int currentGroup, int groupId);

// A toggle of the deletion mark or the active state: the question and the value it sets.
struct KitToggle {
    QString question;
    int newValue = 0;
};
KitToggle deletionToggle(int checkDel);
KitToggle statusToggle(int active);
// The popup's delete item for a row whose deletion column reads `checkDelCell`.
QString deleteItemCaption(const QString& checkDelCell);
