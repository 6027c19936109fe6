// Translation of ":name" parameters into the server's "?" positions.
#include "platform/db/NamedParams.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One translation: sql goes in, text is the statement expected back, and names lists one entry for
// each "?" in order of appearance, spelled as in the input.
struct Case {
    const char* name;
    const char* sql;
    const char* text;
    QStringList names;
};

// A repeated name is not merged: ":v" and ":V" give two "?" and the names v, V, so position i of
// the statement takes its value from names[i]. Colons in quotes and comments, or before a digit as
// in ":1", stay in the text and add no name.
const Case cases[] = {
    {"one parameter", "select * from t where a = :a", "select * from t where a = ?", {u"a"_s}},
    {"same name twice keeps both places", "where a = :v or b = :V", "where a = ? or b = ?", {u"v"_s, u"V"_s}},
    {"name with digits, underscore and dollar",
     "values (:order_2$x, :b)",
     "values (?, ?)",
     {u"order_2$x"_s, u"b"_s}},
    {"name ends at punctuation", "(:a,:b)||:c", "(?,?)||?", {u"a"_s, u"b"_s, u"c"_s}},
    {"inside a string literal", "where s = ':a' and b = :b", "where s = ':a' and b = ?", {u"b"_s}},
    {"doubled quote stays inside the literal",
     "where s = 'it'':s :x' and b = :b",
     "where s = 'it'':s :x' and b = ?",
     {u"b"_s}},
    {"inside a quoted identifier",
     "select \"A:B\" from t where x = :x",
     "select \"A:B\" from t where x = ?",
     {u"x"_s}},
    {"inside a line comment",
     "select 1 -- :a\nfrom t where x = :x",
     "select 1 -- :a\nfrom t where x = ?",
     {u"x"_s}},
    {"inside a block comment", "select /* :a \n :b */ :c", "select /* :a \n :b */ ?", {u"c"_s}},
    {"colon without a name", "select a : b, :1 from t", "select a : b, :1 from t", {}},
    {"unterminated literal hides the rest", "where s = ':a", "where s = ':a", {}},
    {"cyrillic name", "where a = :назва", "where a = ?", {u"назва"_s}},
};

TEST(NamedParams, TranslatesToPositions) {
    for (const Case& c : cases) {
        // The narrow literals hold UTF-8, which matters for the Cyrillic name; read as Latin-1 it
        // would no longer equal the u"" literal in names.
        const fb::TranslatedSql result = fb::translateNamedParams(QString::fromUtf8(c.sql));
        EXPECT_EQ(result.text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(result.names, c.names) << c.name;
    }
}

} // namespace
