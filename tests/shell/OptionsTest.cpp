// The settings window: what it shows, what it saves where, the dealer's restrictions, the key
// filter, refused numbers and a save that fails half-way.
#include "shell/window/Options.h"

#include "platform/win/Formats.h"
#include "platform/win/Registry.h"
#include "shell/SecretText.h"
#include "shell/helpers.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Standard strings, so that a failed comparison prints readable rows.
std::map<std::string, std::string> optionRows() {
    std::map<std::string, std::string> rows;
    // Borrows the data module's q2 and replaces its SQL, so a DataModuleFixture must be alive and
    // a result still open on q2 is lost. The map sorts by name, so the query needs no order.
    TIBQuery& q = dm->q2;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT optName, optValue FROM options"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        rows[q.FieldByName(QStringLiteral("optName")).AsString().toStdString()] =
            q.FieldByName(QStringLiteral("optValue")).AsString().toStdString();
    return rows;
}

// "<missing>" marks a row that does not exist, as opposed to a row with an empty value, which
// gives "". The table is read anew on each call, so a call after a save sees what was saved.
std::string option(const char* name) {
    const auto rows = optionRows();
    const auto found = rows.find(name);
    return found == rows.end() ? std::string("<missing>") : found->second;
}

QString reg(const char* name) {
    return win::readRegistryString(GeneralKey, QString::fromLatin1(name));
}

// The value is taken as UTF-8 because tests store Cyrillic text; the name is plain Latin. Call it
// before the window is created, since the window picks up its values while it is being built.
void setReg(const char* name, const char* value) {
    win::writeRegistryString(GeneralKey, QString::fromLatin1(name), QString::fromUtf8(value));
}

// Sends one key press for each character, with no releases. Character 8 stands for Backspace and
// needs its own key code, since Qt::Key_Backspace differs from the character's number; other
// characters use their own number as the key and are also passed as the event's text.
void type(QLineEdit* box, const QString& keys) {
    for (const QChar c : keys) {
        const int key = c == QChar(8) ? int(Qt::Key_Backspace) : int(c.unicode());
        const QString text = c == QChar(8) ? QString(QChar(8)) : QString(c);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
    }
}

// The fixture for the settings window. env is declared first, so it is built before the data
// module and the window and destroyed after them. Each test creates the window itself, because
// stored values have to be in place before that.
class OptionsTest : public ::testing::Test {
protected:
    // The data module comes first because the window reads the options table while it is built. A
    // test that must change rows between the two steps cannot use this and does both by hand.
    void open(FixtureRole role = FixtureRole::Supplier) {
        data = std::make_unique<DataModuleFixture>(role);
        form = new TfrmOptions;
        frmOptions = form;
    }
    // Closes with the given answers; true when the window closed.
    bool closeWith(std::initializer_list<win::MsgButton> answers) {
        // The answers are queued before close(), because the question is asked and answered inside
        // that call.
        for (win::MsgButton answer : answers)
            env.dialogs().answer(answer);
        const bool closed = form->close();
        // No event loop runs in a test, so a window that deletes itself later would stay alive;
        // this delivers the pending deletion, after which `form` is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }
    void TearDown() override {
        // The window goes before the data module it was built on. Deleting a null pointer does
        // nothing, so a window that has already closed is no problem here.
        delete form.data();
        data.reset();
        // The separator is a global setting that one test changes to a hyphen; putting the point
        // back keeps that from reaching the next test.
        win::setDateSeparator(QLatin1Char('.'));
    }

    TestEnvironment env;
    std::unique_ptr<DataModuleFixture> data;
    // Turns null by itself when the window is destroyed, which tests use as the sign that it has
    // really gone.
    QPointer<TfrmOptions> form;
};

TEST_F(OptionsTest, ShowsTheStoredSettings) {
    setReg("OrderListFirstDate", "05-02-2024"); // written while another separator was in force
    setReg("OrderListLastDate", "30.11.2024");
    setReg("NewOrderDefaultClient", "Клієнт Один");
    setReg("DefaultCatalogueOC", "/data/КП");
    setReg("DefaultCatalogueRS", "/data/rs");
    setReg("calcBSSealAL", "1");
    setReg("calcGuideSeal", "0");
    // Shown unticked below, like "0" and like calcBSSealMotor, which has no stored value; among
    // these cases "1" is the value that ticks a box.
    setReg("calcGuideWithoutSlide", "yes");
    // A stored comma and a stored point are both understood, and both appear with a comma and two
    // decimals: "5,5" as "5,50", "7.25" as "7,25".
    setReg("brevaskDiscount", "5,5");
    setReg("quelmoDiscount", "7.25");
    setReg("motorDiscount", "п'ять"); // not a number: shown, not a reason to refuse opening
    open();

    EXPECT_EQ(form->windowTitle(), u"Параметри"_s);
    EXPECT_EQ(form->size(), QSize(430, 350)); // wide enough for a six-digit discount beside the currency
    EXPECT_EQ(form->pcOptions->count(), 4);
    EXPECT_EQ(form->edtBaseDiscount->text(), u"0,00"_s);
    // The row holds "20"; the two decimals are added for display, and the stored text stays as it
    // is until a save.
    EXPECT_EQ(form->edtBaseMargin->text(), u"20,00"_s);
    EXPECT_EQ(form->edtBaseInstall->text(), u"0,00"_s);
    EXPECT_EQ(form->cbBaseCurrency->count(), 3);
    EXPECT_EQ(form->cbBaseCurrency->currentText(), u"Гривня"_s);
    EXPECT_EQ(form->edtPortFB->text(), u"3050"_s);
    EXPECT_EQ(form->edtServerFTP->text(), u"127.0.0.1:2121"_s);
    EXPECT_EQ(form->edtUsernameFTP->text(), u"orvenix"_s);
    EXPECT_EQ(form->edtPasswordFTP->text(), u"orvenix"_s);
    for (QLineEdit* box : {form->edtServerFTP, form->edtUsernameFTP, form->edtPasswordFTP})
        EXPECT_EQ(box->echoMode(), QLineEdit::Password) << box->objectName().toStdString();
    EXPECT_TRUE(form->cbxCheckUpdates->isChecked());

    // The day comes first in the stored text, so "05-02-2024" is 5 February, not 2 May.
    EXPECT_EQ(form->dtpFirstDate->date(), QDate(2024, 2, 5));
    EXPECT_EQ(form->dtpLastDate->date(), QDate(2024, 11, 30));
    EXPECT_EQ(form->edtDefaultClient->text(), u"Клієнт Один"_s);
    EXPECT_TRUE(form->edtDefaultClient->isReadOnly());
    EXPECT_EQ(form->edtOrderConfirmationPath->text(), u"/data/КП"_s);
    EXPECT_FALSE(form->edtOrderConfirmationPath->isReadOnly());
    EXPECT_EQ(form->edtCatalogueRS->text(), u"/data/rs"_s);
    EXPECT_TRUE(form->edtCatalogueGD->text().isEmpty());
    EXPECT_TRUE(form->cbxBottomSlatWithSealAL->isChecked());
    EXPECT_FALSE(form->cbxBottomSlatWithSealMotor->isChecked());
    EXPECT_FALSE(form->cbxGuideWithSeal->isChecked());
    EXPECT_FALSE(form->cbxGuideWithoutSlide->isChecked());
    EXPECT_EQ(form->edtBrevaskDiscount->text(), u"5,50"_s);
    EXPECT_EQ(form->edtQuelmoDiscount->text(), u"7,25"_s);
    EXPECT_EQ(form->edtGdAddDiscount->text(), u"0,00"_s);
    EXPECT_EQ(form->edtMotorDiscount->text(), u"п'ять"_s);

    // Supplier: everything shown and editable.
    EXPECT_FALSE(form->edtCatalogueRS->isHidden());
    EXPECT_FALSE(form->btnCatalogueGD->isHidden());
    EXPECT_TRUE(form->edtServerFTP->isEnabled());
    // Opening raised no message, although one stored discount is not a number; such a value is
    // refused at saving, as another test shows.
    EXPECT_TRUE(env.dialogs().messages().isEmpty());
}

TEST_F(OptionsTest, MissingValuesGiveThisYearsPeriodAndNoCurrency) {
    // Done by hand instead of through open(), because the rows have to change after the database
    // exists and before the window reads it.
    data = std::make_unique<DataModuleFixture>();
    data->database().exec({u"UPDATE options SET optValue = 'XYZ' WHERE optName = 'Base currency'"_s,
                           u"DELETE FROM options WHERE optName = 'Check updates'"_s});
    setReg("OrderListFirstDate", "not a date");
    form = new TfrmOptions;

    const int year = QDate::currentDate().year();
    // Both ways of having no usable date end here: the first date is stored as text that cannot be
    // read, the last is not stored at all.
    EXPECT_EQ(form->dtpFirstDate->date(), QDate(year, 1, 1));
    EXPECT_EQ(form->dtpLastDate->date(), QDate(year, 12, 31));
    EXPECT_EQ(form->cbBaseCurrency->currentIndex(), -1);
    EXPECT_FALSE(form->cbxCheckUpdates->isChecked());

    // Ticking the box gives the save something to write for the deleted row, so the check below
    // shows that saving updates rows and does not insert them.
    form->cbxCheckUpdates->setChecked(true);
    ASSERT_TRUE(closeWith({win::mbYes}));
    EXPECT_EQ(option("Base currency"), "");          // no currency selected
    EXPECT_EQ(option("Check updates"), "<missing>"); // a missing row is never added
}

// Every box gets a value that differs from what the fixture shows or is cleared on purpose, and
// the save is then checked in both places: rows of the options table and values in the registry.
TEST_F(OptionsTest, SavesEveryValueOnYes) {
    win::setDateSeparator(QLatin1Char('-')); // the stored dates keep their points
    open();
    form->edtBaseDiscount->setText(u"3,5"_s);
    // A cleared number is saved as "0", not as empty text; the cleared Quelmo discount below
    // follows the same rule.
    form->edtBaseMargin->clear();
    form->edtBaseInstall->setText(u"12"_s);
    // Chosen by the name shown, but stored by its short name, "EUR".
    form->cbBaseCurrency->setCurrentText(u"Євро"_s);
    // A cleared port does not become 0: the expected registry value is 3050.
    form->edtPortFB->clear();
    form->edtServerFTP->setText(u"ftp.example.net"_s);
    form->edtUsernameFTP->setText(u"dealer"_s);
    form->edtPasswordFTP->setText(u"s3cret"_s);
    form->cbxCheckUpdates->setChecked(false);
    form->dtpFirstDate->setDate(QDate(2025, 3, 1));
    form->dtpLastDate->setDate(QDate(2025, 9, 30));
    form->edtDefaultClient->setText(u"Клієнт Два"_s);
    form->edtOrderConfirmationPath->setText(u"/data/oc"_s);
    form->edtCatalogueRS->setText(u"/data/rs"_s);
    form->edtCatalogueGD->setText(u"/data/gd"_s);
    form->cbxBrevaskCalcOption->setChecked(true);
    form->cbxBottomSlatWithSealAL->setChecked(true);
    form->cbxBottomSlatWithSealMotor->setChecked(false);
    form->cbxGuideWithSeal->setChecked(true);
    form->cbxGuideWithoutSlide->setChecked(false);
    form->edtBrevaskDiscount->setText(u"1,5"_s);
    form->edtQuelmoDiscount->clear();
    form->edtBrevaskIndDiscount->setText(u"3"_s);
    form->edtGdAddDiscount->setText(u"4,25"_s);
    form->edtRollerShutterDiscount->setText(u"5"_s);
    form->edtMotorDiscount->setText(u"6"_s);

    ASSERT_TRUE(closeWith({win::mbYes}));

    EXPECT_EQ(env.dialogs().texts(), QStringList{u"Зберегти зміни?"_s});
    const win::MessageRequest& question = env.dialogs().messages().first();
    EXPECT_EQ(question.title, u"Вихід"_s);
    EXPECT_EQ(question.buttons, win::mbYes | win::mbNo | win::mbCancel);
    EXPECT_EQ(question.icon, win::MsgIcon::Question);
    // The window has closed and been destroyed, not merely hidden.
    EXPECT_TRUE(form.isNull());

    // Compared as a whole map, so an option row that should not exist fails the test as surely as
    // a wrong value.
    const std::map<std::string, std::string> expectedRows{
        {"Base discount", "3,5"}, {"Base margin", "0"},      {"Base install", "12"},
        {"Base currency", "EUR"}, {"Port firebird", "3050"}, {"FTP server", "ftp.example.net"},
        {"FTP user", "dealer"},   {"Check updates", "0"},
    };
    auto rows = optionRows();
    // The FTP password is kept encrypted; only its reader sees the clear text.
    const QString storedPassword = QString::fromStdString(rows["FTP password"]);
    EXPECT_TRUE(storedPassword.startsWith(u"enc1:"_s)) << storedPassword.toStdString();
    EXPECT_FALSE(storedPassword.contains(u"s3cret"_s));
    EXPECT_EQ(revealText(storedPassword), QString(u"s3cret"_s));
    // The encrypted text is checked on its own above and taken out here, so that the remaining
    // rows can be compared as plain text.
    rows.erase("FTP password");
    EXPECT_EQ(rows, expectedRows);

    // Numbers are kept as typed, "1,5" and not "1,50", ticks as "1" or "0", and dates with the day
    // first and points even though the separator in force is a hyphen.
    const std::pair<const char*, const char*> expectedValues[] = {
        {"PortFB", "3050"},
        {"OrderListFirstDate", "01.03.2025"},
        {"OrderListLastDate", "30.09.2025"},
        {"NewOrderDefaultClient", "Клієнт Два"},
        {"DefaultCatalogueRS", "/data/rs"},
        {"DefaultCatalogueGD", "/data/gd"},
        {"DefaultCatalogueOC", "/data/oc"},
        {"calcBrevaskOption", "1"},
        {"calcBSSealAL", "1"},
        {"calcBSSealMotor", "0"},
        {"calcGuideSeal", "1"},
        {"calcGuideWithoutSlide", "0"},
        {"brevaskDiscount", "1,5"},
        {"quelmoDiscount", "0"},
        {"brevaskIndustrialDiscount", "3"},
        {"gdAddDiscount", "4,25"},
        {"rollerShutterDiscount", "5"},
        {"motorDiscount", "6"},
    };
    for (const auto& [name, value] : expectedValues)
        EXPECT_EQ(reg(name), QString::fromUtf8(value)) << name;
}

TEST_F(OptionsTest, NoClosesWithoutSavingAndCancelKeepsTheWindow) {
    open();
    form->edtBaseMargin->setText(u"99"_s);
    form->edtDefaultClient->setText(u"Клієнт"_s);

    // Both buttons close the window, which asks first.
    env.dialogs().answer(win::mbCancel);
    // The queued Cancel must leave the window open. The deferred deletions are delivered before
    // the check, so a window wrongly marked for deletion would be noticed.
    form->bbClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(env.dialogs().texts(), QStringList{u"Зберегти зміни?"_s});
    env.dialogs().answer(win::mbNo);
    // bbOK does not save by itself: it asks the same question, and No drops the changed margin and
    // client.
    form->bbOK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    // Closing also clears the global pointer, so nothing keeps the address of a destroyed window.
    EXPECT_EQ(frmOptions, nullptr);
    EXPECT_EQ(option("Base margin"), "20");
    EXPECT_TRUE(reg("NewOrderDefaultClient").isEmpty());
}

TEST_F(OptionsTest, DealerSeesNoExportFoldersAndCannotChangeTheExchangeServer) {
    // Stored beforehand so that the save at the end can show that folders a dealer cannot see are
    // kept and not blanked.
    setReg("DefaultCatalogueRS", "/data/rs");
    setReg("DefaultCatalogueGD", "/data/gd");
    open(FixtureRole::Dealer);

    // The list type is spelled out because labels, edits and buttons have different pointer types
    // and none could be deduced. isHidden() is asked because the window itself is not shown, so
    // isVisible() would be false for every child.
    for (QWidget* w : std::initializer_list<QWidget*>{
             form->lblCatalogueRS, form->edtCatalogueRS, form->btnCatalogueRS, form->btnClearCatalogueRS,
             form->lblCatalogueGD, form->edtCatalogueGD, form->btnCatalogueGD, form->btnClearCatalogueGD})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    for (QLineEdit* box : {form->edtServerFTP, form->edtUsernameFTP, form->edtPasswordFTP})
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_TRUE(form->edtPortFB->isEnabled());
    EXPECT_FALSE(form->edtOrderConfirmationPath->isHidden());
    // indexOf gives -1 for a page that is not in the tab widget, so this proves that a dealer
    // keeps all four pages.
    for (QWidget* page : {form->tsGeneral, form->tsFinancial, form->tsProduction, form->tsConnections})
        EXPECT_GE(form->pcOptions->indexOf(page), 0);

    // Saving with disabled exchange boxes must write back the same server, user and password.
    ASSERT_TRUE(closeWith({win::mbYes}));
    EXPECT_EQ(option("FTP server"), "127.0.0.1:2121");
    EXPECT_EQ(option("FTP user"), "orvenix");
    EXPECT_EQ(revealText(QString::fromStdString(option("FTP password"))), QString(u"orvenix"_s));
    EXPECT_EQ(reg("DefaultCatalogueRS"), u"/data/rs"_s);
    EXPECT_EQ(reg("DefaultCatalogueGD"), u"/data/gd"_s);
}

TEST_F(OptionsTest, RefusesAValueThatIsNotANumber) {
    struct Case {
        const char* name;
        // A pointer to member lets the table name a box before a window exists; each case applies
        // it to its own new window.
        QLineEdit* TfrmOptions::*box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"base margin", &TfrmOptions::edtBaseMargin, "12a", "Невірне числове значення в полі «Націнка, %»"},
        {"motor discount", &TfrmOptions::edtMotorDiscount, "1,2,3",
         "Невірне числове значення в полі «Автоматика для воріт»"},
        {"port", &TfrmOptions::edtPortFB, "30 50", "Невірне числове значення в полі «Порт Firebird»"},
    };
    for (const Case& c : cases) {
        open();
        (form->*c.box)->setText(QString::fromUtf8(c.text)); // as a paste would leave it
        // A valid change in another box. It must not be saved either: the discount stays "0" and
        // no port reaches the registry, so one bad number stops the whole save.
        form->edtBaseDiscount->setText(u"7"_s);

        EXPECT_FALSE(closeWith({win::mbYes})) << c.name;
        ASSERT_FALSE(form.isNull()) << c.name;
        EXPECT_EQ(env.dialogs().texts().last(), QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(option("Base discount"), "0") << c.name;
        EXPECT_TRUE(reg("PortFB").isEmpty()) << c.name;

        // Each case starts from a new window and database. The window has to go first, since
        // open() replaces the data module.
        delete form.data();
        data.reset();
    }
}

TEST_F(OptionsTest, FailedSaveLeavesEveryRowAsItWasAndKeepsTheWindow) {
    open();
    // These values belong to rows written before the one that fails, so without a rollback they
    // would show up in the comparison below.
    form->edtBaseDiscount->setText(u"9"_s);
    form->edtBaseMargin->setText(u"31"_s);
    form->cbBaseCurrency->setCurrentText(u"Долар США"_s);
    // Longer than the column holds: the update of "FTP user" fails after six rows were written.
    form->edtUsernameFTP->setText(QString(300, QLatin1Char('u')));
    // Read after the boxes were changed but before the save; editing a box does not touch the
    // table.
    const auto before = optionRows();

    EXPECT_FALSE(closeWith({win::mbYes}));

    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(env.dialogs().texts().last(), u"Помилка при записі валюти в базу даних!"_s);
    EXPECT_EQ(optionRows(), before);
    // The failed save must also end its savepoint; one left open would still be there when the
    // next save starts.
    EXPECT_EQ(dm->IBTransaction.openSavepoints(), 0);
    EXPECT_TRUE(reg("PortFB").isEmpty()); // nothing after the failure is done

    // Mended, the next save goes through.
    form->edtUsernameFTP->setText(u"dealer"_s);
    EXPECT_TRUE(closeWith({win::mbYes}));
    EXPECT_EQ(option("Base margin"), "31");
    EXPECT_EQ(option("Base currency"), "USD");
}

TEST_F(OptionsTest, DecimalBoxesFilterTypedKeys) {
    open();
    struct Case {
        const char* name;
        const char* before;
        int cursor;
        bool selectAll;
        // A QString and not plain text, because a case may hold the character that type() turns
        // into Backspace.
        QString keys;
        const char* after;
    };
    // Each case starts from a text, a cursor and perhaps a selection. In the last one Backspace
    // after the comma of "1,5" would join the digits to "15", so the key is refused and the text
    // stays.
    const Case cases[] = {
        {"point becomes a comma", "", 0, false, u"12.5"_s, "12,5"},
        {"second separator refused", "12,5", 4, false, u".,"_s, "12,5"},
        {"letters refused", "1", 1, false, u"a-"_s, "1"},
        {"seventh whole digit refused", "123456", 6, false, u"7"_s, "123456"},
        {"third decimal refused", "1,25", 4, false, u"9"_s, "1,25"},
        {"selection replaced", "20,00", 0, true, u"5"_s, "5"},
        {"backspace removes the selection only", "20,00", 0, true, QString(QChar(8)), ""},
        {"comma kept while digits follow", "1,5", 2, false, QString(QChar(8)), "1,5"},
    };
    for (const Case& c : cases) {
        QLineEdit* box = form->edtBrevaskDiscount;
        // The order matters: setText moves the cursor to the end, so the cursor is placed
        // afterwards, and selectAll comes last because placing the cursor drops a selection.
        box->setText(QString::fromUtf8(c.before));
        box->setCursorPosition(c.cursor);
        if (c.selectAll)
            box->selectAll();
        type(box, c.keys);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.after)) << c.name;
    }
}

// Each decimal box shows whole the widest value its filter takes, six whole digits and two
// decimals, and so a stored 123456 ("123456,00").
TEST_F(OptionsTest, EveryDecimalBoxShowsTheWidestValueItTakes) {
    data = std::make_unique<DataModuleFixture>();
    data->database().exec(u"UPDATE options SET optValue = '123456' WHERE optName = 'Base discount'"_s);
    form = new TfrmOptions;
    frmOptions = form;
    // The boxes get their real widths once the window is shown, their page is in front and pending
    // layout events have run; measuring earlier would judge provisional sizes.
    form->show();
    form->pcOptions->setCurrentWidget(form->tsFinancial);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->edtBaseDiscount->text(), u"123456,00"_s);
    for (QLineEdit* box : {form->edtBaseDiscount, form->edtBaseInstall, form->edtBaseMargin,
                           form->edtBrevaskDiscount, form->edtQuelmoDiscount, form->edtBrevaskIndDiscount,
                           form->edtGdAddDiscount, form->edtRollerShutterDiscount, form->edtMotorDiscount})
        EXPECT_EQ(lineEditShortBy(box, u"999999,99"_s), QString()) << box->objectName().toStdString();
}

TEST_F(OptionsTest, FolderAndClientButtonsFillTheirBoxes) {
    open();
    struct Case {
        QPushButton* TfrmOptions::*button;
        QPushButton* TfrmOptions::*clear;
        QLineEdit* TfrmOptions::*box;
        const char* title;
    };
    const Case cases[] = {
        {&TfrmOptions::btnCatalogueRS, &TfrmOptions::btnClearCatalogueRS, &TfrmOptions::edtCatalogueRS,
         "Виберіть каталог збереження експорту ролет"},
        {&TfrmOptions::btnCatalogueGD, &TfrmOptions::btnClearCatalogueGD, &TfrmOptions::edtCatalogueGD,
         "Виберіть каталог збереження експорту воріт"},
        {&TfrmOptions::btnPathOrderConfirmation, &TfrmOptions::btnClearPathOrderConfirmation,
         &TfrmOptions::edtOrderConfirmationPath, "Виберіть каталог збереження підтвердження замовлення"},
    };
    for (const Case& c : cases) {
        // One answer for two clicks: the first click uses it up, so the second finds none and
        // counts as cancelled.
        env.dialogs().answerPath(QStringLiteral("/data/вибраний"));
        (form->*c.button)->click();
        EXPECT_EQ((form->*c.box)->text(), u"/data/вибраний"_s) << c.title;
        EXPECT_EQ(env.dialogs().fileDialogs().last().kind, win::FileDialogKind::Folder);
        EXPECT_EQ(env.dialogs().fileDialogs().last().title, QString::fromUtf8(c.title));
        (form->*c.button)->click(); // cancelled: the box keeps its folder
        EXPECT_EQ((form->*c.box)->text(), u"/data/вибраний"_s) << c.title;
        (form->*c.clear)->click();
        EXPECT_TRUE((form->*c.box)->text().isEmpty()) << c.title;
    }

    form->btnDefaultClient->click(); // no client list yet: nothing happens
    EXPECT_TRUE(form->edtDefaultClient->text().isEmpty());
    // The picker is a static member, so it applies to every window until it is replaced, not just
    // to this one.
    TfrmOptions::pickDefaultClient = [](TfrmOptions& window) {
        window.edtDefaultClient->setText(u"Обраний"_s);
    };
    form->btnDefaultClient->click();
    EXPECT_EQ(form->edtDefaultClient->text(), u"Обраний"_s);
    // A picker that fails (its list cannot be read) says so; the window stays as it was.
    TfrmOptions::pickDefaultClient = [](TfrmOptions&) { throw EDatabaseError(u"the client list is gone"_s); };
    EXPECT_NO_THROW(form->btnDefaultClient->click());
    // Reset right after use, so that the throwing picker does not stay behind for later clicks or
    // other tests.
    TfrmOptions::pickDefaultClient = nullptr;
    EXPECT_EQ(env.dialogs().texts().last(), u"the client list is gone"_s);
    EXPECT_EQ(form->edtDefaultClient->text(), u"Обраний"_s);
    form->btnClearDefaultClient->click();
    EXPECT_TRUE(form->edtDefaultClient->text().isEmpty());
}

// A stored FTP password that this installation cannot decrypt (another settings key, a damaged
// value) shows as an empty box; saving must not put that empty box in its place.
TEST_F(OptionsTest, AStoredFtpPasswordThatCannotBeReadIsSaidOnceAndKeptUnlessTypedAnew) {
    // Carries the prefix of an encrypted value and is well-formed Base64, so what fails is the
    // decryption and not the recognition of the format.
    const QString damaged = QStringLiteral("enc1:") + QString::fromLatin1(QByteArray(40, 'x').toBase64());
    struct Case {
        const char* name;
        FixtureRole role;
        const char* typed; // nullptr: the password box is left alone
    };
    const Case cases[] = {
        {"supplier changes a discount only", FixtureRole::Supplier, nullptr},
        {"dealer, whose box is disabled", FixtureRole::Dealer, nullptr},
        {"supplier types a new password", FixtureRole::Supplier, "neu-Passwort"},
    };
    for (const Case& c : cases) {
        // A separate recorder for each case, so the message counts below start from zero.
        win::DialogRecorder boxes;
        data = std::make_unique<DataModuleFixture>(c.role);
        data->database().exec(
            QStringLiteral("update options set optValue = '%1' where optName = 'FTP password'").arg(damaged));
        // Created directly, because the damaged value has to be in the table before the window
        // reads it.
        form = new TfrmOptions;
        ASSERT_EQ(boxes.messages().size(), 1) << c.name << ": said once, when the window opens";
        EXPECT_TRUE(boxes.messages()[0].text.startsWith(u"Збережений пароль FTP не вдається прочитати"_s))
            << c.name;
        EXPECT_EQ(boxes.messages()[0].icon, win::MsgIcon::Warning) << c.name;
        EXPECT_TRUE(form->edtPasswordFTP->text().isEmpty()) << c.name;

        // An unrelated change gives the save something to write, and its arrival in the table
        // proves that the save ran while the password was left alone.
        form->edtBaseDiscount->setText(u"4"_s);
        if (c.typed)
            form->edtPasswordFTP->setText(QString::fromUtf8(c.typed));
        boxes.answer(win::mbYes);
        ASSERT_TRUE(form->close()) << c.name;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The warning from opening plus the question on closing make two; a warning repeated at
        // saving would make three.
        EXPECT_EQ(boxes.texts().size(), 2) << c.name << ": only the question besides";
        EXPECT_EQ(option("Base discount"), "4") << c.name;
        // A newly typed password replaces the stored one and can be read back. Otherwise the
        // stored text must be the same character for character, so that it still works if the
        // right key returns.
        const QString stored = QString::fromStdString(option("FTP password"));
        if (c.typed)
            EXPECT_EQ(revealText(stored), QString::fromUtf8(c.typed)) << c.name;
        else
            EXPECT_EQ(stored, damaged) << c.name;
        data.reset();
    }
}

} // namespace
