#pragma once
// Rules of the client list: the statement for a sort and a group, the header columns that sort,
// the keys of the incremental search and what it finds, and where Enter on a group leads.
#include "catalogue/ListSearch.h"
#include "platform/win/RegistryKeys.h"
#include <QList>
#include <QString>
#include <optional>

inline const QString SortTypeValue = QStringLiteral("SortType");

enum class ClientSort { ByCode, ByName, ByAddress };

// The stored SortType: "SortByCode", "SortByName", "SortByAdress". Anything else, empty
// included, is the sort by code.
ClientSort clientSortFromSetting(const QString& stored);
QString clientSortSetting(ClientSort sort);
// The sort a double click on a header column asks for: code, name and address columns only.
std::optional<ClientSort> sortForHeaderColumn(int column);

// The condition and order (" WHERE ... ORDER BY ...") that list one level of the tree: groups
// first, the group's own row first inside it. Only our own fragments; the group goes in as the
// parameter "group".
QString clientLevelCondition(ClientSort sort, int group);

// Where Enter on the group row `groupCode` leads from `currentGroup`: into the group, or back to
// the top level (0) from the group's own row.
int groupAfterEnter(int currentGroup, int groupCode);
