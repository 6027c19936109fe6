// The client list's rules: statements from the stored sort, header sorting, search keys and
// matching, group navigation.
#include "catalogue/ClientsRules.h"

#include "tests/catalogue/TestText.h"

#include <gtest/gtest.h>

namespace {

struct StatementCase {
    const char* name;
    const char* stored;
    int group;
    const char* condition;
};

// The stored text reaches the statement only by way of clientSortFromSetting, so it picks an order
// and is never pasted in. "cName; DELETE FROM clients" and the lower-case "sortbyname" both end as
// the plain cId order. The group stays a :group parameter, and its number only decides whether "OR
// cId = :group" is added: sorting by code leaves it out at group 0, sorting by name keeps it
// there.
TEST(ClientListStatement, StoredSortPicksOneOfOurFragments) {
    const StatementCase cases[] = {
        {"empty at the top", "", 0, " WHERE cGroup = :group ORDER BY cIsGroup DESC, cId"},
        {"code at the top", "SortByCode", 0, " WHERE cGroup = :group ORDER BY cIsGroup DESC, cId"},
        {"code in a group", "SortByCode", 5,
         " WHERE cGroup = :group OR cId = :group ORDER BY cIsGroup DESC, cId"},
        {"name at the top", "SortByName", 0,
         " WHERE cGroup = :group OR cId = :group ORDER BY cIsGroup DESC, cName"},
        {"address in a group", "SortByAdress", 5,
         " WHERE cGroup = :group OR cId = :group ORDER BY cIsGroup DESC, cAdress"},
        {"unknown value", "SortByPhone", 0, " WHERE cGroup = :group ORDER BY cIsGroup DESC, cId"},
        {"other case", "sortbyname", 0, " WHERE cGroup = :group ORDER BY cIsGroup DESC, cId"},
        {"statement text", "cName; DELETE FROM clients", 5,
         " WHERE cGroup = :group OR cId = :group ORDER BY cIsGroup DESC, cId"},
    };
    for (const StatementCase& c : cases)
        EXPECT_EQ(clientLevelCondition(clientSortFromSetting(s(c.stored)), c.group), s(c.condition))
            << c.name;
}

TEST(ClientListStatement, HeaderColumnsThatSort) {
    EXPECT_EQ(sortForHeaderColumn(1), ClientSort::ByCode);
    EXPECT_EQ(sortForHeaderColumn(2), ClientSort::ByName);
    EXPECT_EQ(sortForHeaderColumn(5), ClientSort::ByAddress);
    for (int column : {0, 3, 4, 6})
        EXPECT_FALSE(sortForHeaderColumn(column).has_value()) << column;
    // Each sort must survive being written as its setting text and read back, or the list would
    // forget the user's choice.
    for (ClientSort sort : {ClientSort::ByCode, ClientSort::ByName, ClientSort::ByAddress})
        EXPECT_EQ(clientSortFromSetting(clientSortSetting(sort)), sort);
    EXPECT_EQ(clientSortSetting(ClientSort::ByAddress), s("SortByAdress"));
}

TEST(ClientSearch, AcceptsItsKeysOnly) {
    // Only the first UTF-16 unit of each text is tested, so every entry has to be a single
    // character. "\b" is the backspace, character 8.
    for (const char* key : {"0", "9", " ", "(", ")", "-", ".", "A", "z", "А", "я", "І", "і", "\b"})
        EXPECT_TRUE(isSearchKey(s(key).at(0))) << key;
    for (const char* key : {"Є", "є", "Ї", "ї", "Ґ", "ґ", "Ё", ",", "+", "/", "\t"})
        EXPECT_FALSE(isSearchKey(s(key).at(0))) << key;
}

TEST(ClientSearch, BuildsTheTextAndFindsTheFirstMatchInAnyCase) {
    QString text;
    // The text grows as "Б", "БЕ", "БЕX", and the backspace then takes the last letter off again.
    for (const char* key : {"б", "е", "x", "\b"})
        text = searchTextAfter(text, s(key).at(0));
    EXPECT_EQ(text, s("БЕ"));
    EXPECT_EQ(searchTextAfter(QString(), QChar(8)), QString());

    const QStringList names = {s("Альфа"), s("бета"), s("Бетон"), s("іван")};
    // "БЕ" fits both "бета" and "Бетон" and the upper row wins. "БЕТО" passes over "бета", whose
    // fourth letter differs.
    EXPECT_EQ(findPrefixRow(names, text), 1);
    EXPECT_EQ(findPrefixRow(names, s("БЕТО")), 2);
    EXPECT_EQ(findPrefixRow(names, s("І")), 3);
    EXPECT_EQ(findPrefixRow(names, s("ГАМ")), std::nullopt);
}

TEST(ClientGroups, EnterLeadsIntoAGroupAndBackFromItsOwnRow) {
    // The first argument is the current group, the second the group of the chosen row. Equal
    // numbers mean the group's own row, which leads to the top level, 0.
    EXPECT_EQ(groupAfterEnter(0, 7), 7);
    EXPECT_EQ(groupAfterEnter(7, 7), 0);
    EXPECT_EQ(groupAfterEnter(7, 9), 9);
}

} // namespace
