// Password digests and the authorisation window.
#include "shell/window/auth.h"
#include "platform/win/Registry.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/md5.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/QueryValues.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks password digests and the login window against a users table that the fixture refills for
// each test. The digest tests need no database; the window tests fill the controls of a TfrmAuth,
// click OK and compare the result, currentUser() and the recorded message boxes. The current user
// and the settings carry over from one form to the next, so tests reset or write them before they
// build a form. The last fixture steers showAuth() with timers, since that call returns only once
// its modal window has closed.
TEST(Md5, DigestsTheWindows1251BytesOfTheText) {
    const struct {
        const char* name;
        QString text;
        QString digest;
    } cases[] = {
        {"empty text", u""_s, u"D41D8CD98F00B204E9800998ECF8427E"_s},
        {"abc", u"abc"_s, u"900150983CD24FB0D6963F7D28E17F72"_s},
        {"cyrillic password", u"пароль"_s, u"744E0434EAABF4ABF0A49FF1AA7EFC02"_s},
        {"mixed password", u"Пароль123"_s, u"AA0FDE45A515C135E79C5FAB04CB94B1"_s},
    };
    for (const auto& c : cases) {
        const QByteArray digest = md5String(c.text);
        EXPECT_EQ(digest.size(), 16) << c.name;
        EXPECT_EQ(md5Print(digest), c.digest) << c.name;
    }
}

TEST(Md5, PrintsEveryByteAsTwoUpperCaseDigits) {
    // The bytes 00 and 0f show that leading zero digits are kept; 7f, 80 and ff cover both sides
    // of the sign bit, where a signed char could print wrongly.
    EXPECT_EQ(md5Print(QByteArray::fromHex("000fab7f80ff")), u"000FAB7F80FF"_s);
}

QString digestOf(const QString& password) {
    return md5Print(md5String(password));
}

// The users table holds only the rows of each test; the settings and message boxes are private.
class AuthTest : public DataModuleTest {
protected:
    // Each row covers one case: a digest in lower case, a name used by an inactive and an active
    // user, the digest of the empty password, an inactive user. This override uses dm at once and
    // calls no base SetUp, so the data module has to exist by then.
    void SetUp() override {
        setCurrentUser(QString());
        run(u"delete from users"_s, {});
        addUser(1, u"Олена"_s, digestOf(u"секрет"_s), 1);
        addUser(2, u"Петро"_s, digestOf(u"пароль"_s).toLower(), 1);
        addUser(3, u"Іван"_s, digestOf(u"старий"_s), 0);
        addUser(4, u"Іван"_s, digestOf(u"новий"_s), 1);
        addUser(5, u"Марія"_s, digestOf(u""_s), 1);
        addUser(6, u"Архів"_s, digestOf(u"архів"_s), 0);
    }
    void TearDown() override { setCurrentUser(QString()); }

    void run(const QString& sql, const QVariantList& values) { execWithValues(dm->q2, sql, values); }

    void addUser(int id, const QString& name, const QString& digest, int active) {
        run(u"insert into users (usId, usName, usPassword, usRights, usActive) values (:p0, :p1, :p2, 0, :p3)"_s,
            {id, name, digest, active});
    }

    static QStringList listed(const TfrmAuth& form) {
        QStringList names;
        for (int i = 0; i < form.cbUser->count(); ++i)
            names << form.cbUser->itemText(i);
        return names;
    }

    TestEnvironment environment;
};

TEST_F(AuthTest, ListsTheActiveUsersWithTheFirstSelected) {
    TfrmAuth form;
    EXPECT_EQ(form.windowTitle(), u"Авторизація доступу"_s);
    EXPECT_EQ(form.size(), QSize(310, 160));
    // One Іван is expected although two rows bear the name: row 3 is inactive.
    EXPECT_EQ(listed(form), QStringList({u"Олена"_s, u"Петро"_s, u"Іван"_s, u"Марія"_s}));
    EXPECT_EQ(form.cbUser->currentText(), u"Олена"_s);
    EXPECT_FALSE(form.cbUser->isEditable());
    EXPECT_EQ(form.edtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.edtPassword->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                   form.edtPassword),
              '*');
    for (const char* name : {"cbUser", "edtPassword", "bbOK", "bbCancel", "lblSource", "lblPassword"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(AuthTest, PreselectsOnlyAnExactlyRememberedActiveUser) {
    const struct {
        const char* name;
        QString remembered;
        QString selected;
    } cases[] = {
        {"remembered user", u"Марія"_s, u"Марія"_s},
        {"other letter case", u"марія"_s, u"Олена"_s},
        {"inactive user", u"Архів"_s, u"Олена"_s},
        {"nothing remembered", u""_s, u"Олена"_s},
    };
    for (const auto& c : cases) {
        WriteRegString(GeneralKey, u"user"_s, c.remembered);
        TfrmAuth form;
        EXPECT_EQ(form.cbUser->currentText(), c.selected) << c.name;
    }
}

// The digest of the typed text must equal the stored text exactly, so Петро's right password fails
// against his lower-case digest. The check mark in the last case does not exist in Windows-1251;
// trying it on Марія, whose password is empty, shows that such a text is not taken for an empty
// one.
TEST_F(AuthTest, AcceptsOnlyTheUpperCaseDigestOfTheActiveUser) {
    const struct {
        const char* name;
        QString user;
        QString password;
        bool accepted;
    } cases[] = {
        {"right password", u"Олена"_s, u"секрет"_s, true},
        {"password in other letter case", u"Олена"_s, u"Секрет"_s, false},
        {"empty password for a stored password", u"Олена"_s, u""_s, false},
        {"digest stored in lower case", u"Петро"_s, u"пароль"_s, false},
        {"active user of a name", u"Іван"_s, u"новий"_s, true},
        {"inactive user of the same name", u"Іван"_s, u"старий"_s, false},
        {"digest of the empty password", u"Марія"_s, u""_s, true},
        {"password outside the code page", u"Марія"_s, u"пароль✓"_s, false},
    };
    for (const auto& c : cases) {
        // A recorder for each case keeps the count below at one box; boxes of earlier cases would
        // add up.
        win::DialogRecorder boxes;
        setCurrentUser(QString());
        TfrmAuth form;
        form.cbUser->setCurrentText(c.user);
        // A combo box that is not editable ignores setCurrentText() for a name it does not list,
        // so the choice is confirmed before the test relies on it.
        ASSERT_EQ(form.cbUser->currentText(), c.user) << c.name;
        form.edtPassword->setText(c.password);

        form.bbOK->click();

        // A dialog that was never finished also reports Rejected, so this tells that the form did
        // not accept, not that it closed.
        EXPECT_EQ(form.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected) << c.name;
        EXPECT_EQ(currentUser(), c.accepted ? c.user : QString()) << c.name;
        if (c.accepted) {
            EXPECT_TRUE(boxes.messages().isEmpty()) << c.name;
        } else {
            ASSERT_EQ(boxes.messages().size(), 1) << c.name;
            EXPECT_EQ(boxes.messages()[0].text, u"Невірний пароль!"_s) << c.name;
            EXPECT_EQ(boxes.messages()[0].buttons, win::mbOK) << c.name;
            EXPECT_EQ(boxes.messages()[0].icon, win::MsgIcon::Warning) << c.name;
        }
    }
}

TEST_F(AuthTest, RefusedAttemptStillRemembersTheChosenUser) {
    {
        // The inner scope destroys this form before the next one is built, so the next can know
        // the choice only from the settings.
        TfrmAuth form;
        form.cbUser->setCurrentText(u"Марія"_s);
        form.edtPassword->setText(u"не той"_s);
        form.bbOK->click();
        ASSERT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_EQ(ReadRegString(GeneralKey, u"user"_s), u"Марія"_s);
    TfrmAuth next;
    EXPECT_EQ(next.cbUser->currentText(), u"Марія"_s);
}

TEST_F(AuthTest, ASettingsFileTheUserCannotWriteStillLetsTheUserIn) {
    WriteRegString(GeneralKey, u"user"_s, u"Петро"_s);
    const ReadOnlyFile readOnly(environment.registryUserDir() + u"/Orvenix/General.conf"_s);
    // Permission bits do not stop root, and the rest would then prove nothing.
    if (!readOnly.inForce())
        GTEST_SKIP() << "no way to make a file read-only for root here";
    // Proves that a write really fails here, so the login below is known to meet the error.
    ASSERT_THROW(WriteRegString(GeneralKey, u"user"_s, u"Олена"_s), win::ERegistryError);

    TfrmAuth form;
    EXPECT_EQ(form.cbUser->currentText(), u"Петро"_s);
    form.cbUser->setCurrentText(u"Олена"_s);
    form.edtPassword->setText(u"секрет"_s);
    form.bbOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(currentUser(), u"Олена"_s);
    EXPECT_TRUE(environment.dialogs().messages().isEmpty())
        << environment.dialogs().texts().join(u"; "_s).toStdString();
    EXPECT_EQ(ReadRegString(GeneralKey, u"user"_s), u"Петро"_s);
}

TEST_F(AuthTest, WithoutActiveUsersEveryAttemptIsRefused) {
    run(u"delete from users"_s, {});
    TfrmAuth form;
    EXPECT_EQ(form.cbUser->count(), 0);
    form.bbOK->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(environment.dialogs().texts(), QStringList({u"Невірний пароль!"_s}));
}

// Drives the modal window once its event loop runs; rejects it after a while so that a fault
// cannot hang the test. The timers die with the fixture.
class ShowAuthTest : public AuthTest {
protected:
    // Call it before showAuth(). The zero timer runs the step on the first pass of the event loop,
    // the other rejects a form still open after 5000 ms. Each looks the form up again when it
    // fires, so a form already closed is left alone.
    void whenAuthShows(const std::function<void(TfrmAuth&)>& step) {
        // The step is captured by value because the timer fires after this method has returned,
        // when the argument may be gone.
        QTimer::singleShot(0, &timers, [step] {
            if (TfrmAuth* form = shownForm())
                step(*form);
        });
        QTimer::singleShot(5000, &timers, [] {
            if (TfrmAuth* form = shownForm())
                form->reject();
        });
    }

    static TfrmAuth* shownForm() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TfrmAuth*>(widget); form && form->isVisible())
                return form;
        return nullptr;
    }

    QObject timers;
};

TEST_F(ShowAuthTest, TellsWhetherTheUserLoggedIn) {
    whenAuthShows([](TfrmAuth& form) {
        EXPECT_TRUE(form.isModal());
        form.edtPassword->setText(u"секрет"_s);
        form.bbOK->click();
    });
    EXPECT_TRUE(showAuth());
    EXPECT_EQ(currentUser(), u"Олена"_s);

    // The login above left a user set; without this reset the cancelled attempt could not show
    // that it sets none.
    setCurrentUser(QString());
    whenAuthShows([](TfrmAuth& form) { form.bbCancel->click(); });
    EXPECT_FALSE(showAuth());
    EXPECT_EQ(currentUser(), u""_s);
    EXPECT_TRUE(environment.dialogs().messages().isEmpty()) << "cancel shows nothing";
}

} // namespace
