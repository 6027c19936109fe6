#include "shell/SecretText.h"

#include "platform/win/Registry.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(SecretText, StoresEncryptedAndRevealsTheClearText) {
    TestEnvironment env;
    for (const QString& clear : {QStringLiteral("s3cret"), QStringLiteral("пароль №1")}) {
        const QString stored = protectText(clear);
        EXPECT_TRUE(stored.startsWith("enc1:"));
        EXPECT_FALSE(stored.contains(clear));
        EXPECT_NE(protectText(clear), stored) << "a fresh nonce every time";
        EXPECT_EQ(revealText(stored), clear);
    }
    EXPECT_EQ(protectText(QString()), QString());
}

TEST(SecretText, ReadsAValueStoredInTheClearByAnEarlierVersion) {
    TestEnvironment env;
    EXPECT_EQ(revealText(QStringLiteral("orvenix")), QString("orvenix"));
    EXPECT_EQ(revealText(QString()), QString());
}

TEST(SecretText, RefusesAValueOfAnotherKeyOrDamaged) {
    TestEnvironment env;
    const QString stored = protectText(QStringLiteral("s3cret"));
    QString damaged = stored;
    damaged[damaged.size() - 3] =
        damaged[damaged.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    EXPECT_FALSE(revealText(damaged).has_value());
    EXPECT_FALSE(revealText(QStringLiteral("enc1:AAAA")).has_value());

    win::writeRegistryString(QStringLiteral("Software\\Orvenix\\Server"), QStringLiteral("SettingsKey"),
                             QStringLiteral("another key"), win::RegistryScope::System);
    EXPECT_FALSE(revealText(stored).has_value());
}
