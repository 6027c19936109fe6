// Password digests and the authorisation window.
#include "shell/auth.h"
#include "shell/md5.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5, DigestsTheWindows1251BytesOfTheText) {
    const struct {
        const char* name;
        QString text;
        QString digest;
    } cases[] = {
        {"empty text", "", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"cyrillic password", "пароль", "749789E4982B0C563F6729AAC100A614"},
        {"mixed password", "Пароль123", "AA710476E0054592EEFCAE6CA2D9136E"},
    };
    for (const auto& c : cases) {
        const QByteArray digest = md5String(c.text);
        EXPECT_EQ(digest.size(), 16) << c.name;
        EXPECT_EQ(md5Print(digest), c.digest) << c.name;
    }
}

TEST(Md5, PrintsEveryByteAsTwoUpperCaseDigits) {
    EXPECT_EQ(md5Print(QByteArray::fromHex("000fab7f80ff")), "000FAB7F80FF");
}

} // namespace
