// Translation of ":name" parameters into the server's "?" positions.
#include "platform/db/NamedParams.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* sql;
    const char* text;
    QStringList names;
};

const Case cases[] = {
    {"one parameter", "select * from t where a = :a", "select * from t where a = ?", {"a"}},
    {"same name twice keeps both places", "where a = :v or b = :V", "where a = ? or b = ?", {"v", "V"}},
    {"name with digits, underscore and dollar",
     "values (:order_2$x, :b)",
     "values (?, ?)",
     {"order_2$x", "b"}},
    {"name ends at punctuation", "(:a,:b)||:c", "(?,?)||?", {"a", "b", "c"}},
    {"inside a string literal", "where s = ':a' and b = :b", "where s = ':a' and b = ?", {"b"}},
    {"doubled quote stays inside the literal",
     "where s = 'it'':s :x' and b = :b",
     "where s = 'it'':s :x' and b = ?",
     {"b"}},
    {"inside a quoted identifier",
     "select \"A:B\" from t where x = :x",
     "select \"A:B\" from t where x = ?",
     {"x"}},
    {"inside a line comment",
     "select 1 -- :a\nfrom t where x = :x",
     "select 1 -- :a\nfrom t where x = ?",
     {"x"}},
    {"inside a block comment", "select /* :a \n :b */ :c", "select /* :a \n :b */ ?", {"c"}},
    {"colon without a name", "select a : b, :1 from t", "select a : b, :1 from t", {}},
    {"unterminated literal hides the rest", "where s = ':a", "where s = ':a", {}},
    {"cyrillic name", "where a = :назва", "where a = ?", {"назва"}},
};

TEST(NamedParams, TranslatesToPositions) {
    for (const Case& c : cases) {
        const fb::TranslatedSql result = fb::translateNamedParams(QString::fromUtf8(c.sql));
        EXPECT_EQ(result.text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(result.names, c.names) << c.name;
    }
}

} // namespace
