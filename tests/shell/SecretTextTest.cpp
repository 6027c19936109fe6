/*
 * Tests for protectText and revealText, which turn a setting's text into an "enc1:" form and back.
 * Each test opens its own TestEnvironment, and both calls depend on the SettingsKey value in the
 * system registry scope, so replacing it makes text stored earlier unreadable. revealText returns
 * an optional: text without the prefix comes back as it is, while damaged or foreign text gives no
 * value.
 */
#include "shell/SecretText.h"

#include "platform/win/Registry.h"
#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SecretText, StoresEncryptedAndRevealsTheClearText) {
    TestEnvironment env;
    for (const QString& clear : {QStringLiteral("s3cret"), QStringLiteral("пароль №1")}) {
        const QString stored = protectText(clear);
        EXPECT_TRUE(stored.startsWith(u"enc1:"_s));
        EXPECT_FALSE(stored.contains(clear));
        EXPECT_NE(protectText(clear), stored) << "a fresh nonce every time";
        EXPECT_EQ(revealText(stored), clear);
    }
    EXPECT_EQ(protectText(QString()), QString());
}

TEST(SecretText, ReadsAValueStoredInTheClearByAnEarlierVersion) {
    TestEnvironment env;
    EXPECT_EQ(revealText(QStringLiteral("orvenix")), QString(u"orvenix"_s));
    EXPECT_EQ(revealText(QString()), QString());
}

TEST(SecretText, RefusesAValueOfAnotherKeyOrDamaged) {
    TestEnvironment env;
    const QString stored = protectText(QStringLiteral("s3cret"));
    // Flip one bit of the cipher text itself (a base64 character may carry only padding bits).
    QByteArray packed = QByteArray::fromBase64(stored.mid(5).toLatin1());
    // Needs at least 15 decoded bytes. Only the lowest bit of one byte changes, so length and
    // prefix stay right and the content alone causes the refusal.
    packed[14] = char(packed[14] ^ 0x01);
    const QString damaged = QStringLiteral("enc1:") + QString::fromLatin1(packed.toBase64());
    EXPECT_FALSE(revealText(damaged).has_value());
    EXPECT_FALSE(revealText(QStringLiteral("enc1:AAAA")).has_value());

    // Replaced after stored was made, so stored is intact and only the key differs.
    win::writeRegistryString(QStringLiteral("Software\\Orvenix\\Server"), QStringLiteral("SettingsKey"),
                             QStringLiteral("another key"), win::RegistryScope::System);
    EXPECT_FALSE(revealText(stored).has_value());
}
