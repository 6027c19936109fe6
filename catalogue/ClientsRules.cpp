/*
 * Turns the stored setting, a header column and the current group into the client list's sort, SQL
 * fragment and next group. Group 0 stands for the top level throughout.
 */
#include "catalogue/ClientsRules.h"

ClientSort clientSortFromSetting(const QString& stored) {
    if (stored == QLatin1String("SortByName"))
        return ClientSort::ByName;
    if (stored == QLatin1String("SortByAdress"))
        return ClientSort::ByAddress;
    return ClientSort::ByCode;
}

// These texts must stay the ones clientSortFromSetting compares, "Adress" with one d included;
// otherwise a saved sort would come back as the sort by code.
QString clientSortSetting(ClientSort sort) {
    switch (sort) {
    case ClientSort::ByName:
        return QStringLiteral("SortByName");
    case ClientSort::ByAddress:
        return QStringLiteral("SortByAdress");
    case ClientSort::ByCode:
        break;
    }
    return QStringLiteral("SortByCode");
}

std::optional<ClientSort> sortForHeaderColumn(int column) {
    switch (column) {
    case 1:
        return ClientSort::ByCode;
    case 2:
        return ClientSort::ByName;
    case 5:
        return ClientSort::ByAddress;
    default:
        return std::nullopt;
    }
}

// The OR stands without brackets, so a condition appended with AND would bind to its second half
// only. In both forms the caller has to fill the parameter "group".
QString clientLevelCondition(ClientSort sort, int group) {
    QString statement;
    // At the top level by code only the level's own rows; every other choice also lists the row
    // whose code is the group (inside a group, the way back).
    if (sort == ClientSort::ByCode && group == 0)
        statement = QStringLiteral(" WHERE cGroup = :group");
    else
        statement = QStringLiteral(" WHERE cGroup = :group OR cId = :group");
    switch (sort) {
    case ClientSort::ByCode:
        return statement + QStringLiteral(" ORDER BY cIsGroup DESC, cId");
    case ClientSort::ByName:
        return statement + QStringLiteral(" ORDER BY cIsGroup DESC, cName");
    case ClientSort::ByAddress:
        return statement + QStringLiteral(" ORDER BY cIsGroup DESC, cAdress");
    }
    return statement;
}

// From the top level, Enter on group 7 gives 7; inside 7, its own row gives 0.
int groupAfterEnter(int currentGroup, int groupCode) {
    return groupCode != currentGroup ? groupCode : 0;
}
