#pragma once
// The component list's statements. Each runs on the query it is given, replacing its result,
// and throws EDatabaseError when the statement fails.
#include "catalogue/KitsRules.h"

#include <QString>
#include <optional>
#include <vector>

class TIBQuery;

// One row of the list as the grid shows it.
struct KitListRow {
    QString isGroup;
    QString id;
    QString name;
    QString codeAl;
    QString unitName;  // empty for groups
    QString colorName; // empty without a colour
    QString checkDel;
};

std::vector<KitListRow> loadKitList(TIBQuery& query, int currentGroup, KitFilter filter, KitSort sort);

// What the list's commands need of one component.
struct KitFlags {
    int id = 0;
    QString name;
    bool isGroup = false;
    int active = 0;
    int checkDel = 0;
};
std::optional<KitFlags> readKitFlags(TIBQuery& query, int kitId);

void setKitCheckDel(TIBQuery& query, int kitId, int value);
void setKitActive(TIBQuery& query, int kitId, int value);
