// A dealer's registration: the request and confirmation files, the firm card's modes and save, the
// supplier's list of requests and its confirmation with a picked client, and the dealer reading
// the confirmation back, against a loopback FTP server whose root holds the registration folders.
#include "exchange/FirmRegistration.h"
#include "catalogue/window/Clients.h"
#include "catalogue/window/StringGrid.h"
#include "exchange/ExchangeSession.h"
#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/TransferFailure.h"
#include "exchange/window/Firm.h"
#include "exchange/window/FirmRegList.h"
#include "exchange/window/FirmSync.h"
#include "platform/win/CodePage.h"
#include "platform/win/Formats.h"
#include "shell/RecordSave.h"
#include "shell/helpers.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/PaintRecorder.h"
#include "tests/support/PressButtons.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace exchange;

namespace {

// A request name is made of its time and its number: 14.12.2026, 09:30:15.123 gives 261214, 093015
// and 123 written together, and number 1 gives _firmreg_1.
const char* const RequestName = "261214093015123_firmreg_1.frg";

// The Cyrillic literals are UTF-8, so they have to be decoded as such before they can equal a text
// from a window or a table.
QString s(const char* text) {
    return QString::fromUtf8(text);
}

// Carries out pending deleteLater calls at once. No event loop runs between the steps of a test,
// so such objects would otherwise still exist for the next checks.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives empty bytes for a missing file. unpacked() relies on this: a failed unpacking then shows
// up as a record of the wrong size.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The unpacked content of a packet archive's bytes (a request's or a confirmation's).
QByteArray unpacked(const QByteArray& archive, const QString& workFolder) {
    // Clears the folder first, so the result cannot be a file left by an earlier call.
    // UnpackPacketArchives works on a folder and not on bytes, hence the way over a file:
    // p.frg.arc becomes p.frg beside it, which is read back.
    QDir(workFolder).removeRecursively();
    writePacketFile(workFolder + QStringLiteral("/p.frg.arc"), archive);
    UnpackPacketArchives(workFolder, FirmRegLayout(true));
    return readFile(workFolder + QStringLiteral("/p.frg"));
}

// The registration world: the exchange fixture plus the two registration folders at the root.
class RegistrationTest : public ::testing::Test {
protected:
    // Role and server options are passed on to the fixture, so a subclass chooses them through
    // this constructor. Both folders have to exist before a test starts, because uploads go into
    // them and the reply check lists one of them.
    explicit RegistrationTest(FixtureRole role = FixtureRole::Supplier, FtpTestServer::Options server = {})
        : fixture(role, server) {
        fixture.server.makeFolder(FirmRegRequestFolder);
        fixture.server.makeFolder(FirmRegReplyFolder);
    }

    // Writes to the database past any open window, which also lets a test play another seat that
    // changes a record meanwhile.
    void exec(const QString& sql) { fixture.data.database().exec(sql); }

    // A value of one column of the first row of a statement, read on dm.
    QString value(const QString& sql, const char* column) {
        // Replaces the statement of the shared query q4. No row gives an empty string, the same as
        // an empty column, so a test that needs to tell them apart has to count rows.
        TIBQuery& q = dm->q4;
        q.SQL.Clear();
        q.SQL.Add(sql);
        q.Open();
        return q.Eof() ? QString() : q.FieldByName(QString::fromLatin1(column)).AsString();
    }

    // Reads the table and not a card's field, so it shows what was really stored.
    QString firmCode() { return value(QStringLiteral("SELECT fCid FROM firms"), "fCid"); }

    // The statement has to name its result n, as in COUNT(*) AS n. A missing row or a text that is
    // no number gives 0.
    int count(const QString& sql) { return value(sql, "n").toInt(); }

    // The request list, shown and kept by the test, with the confirmation of the request in grid
    // row `row` opened by a double click.
    std::unique_ptr<TfrmFirmRegList> openConfirmation(int row, QPointer<TfrmFirmSync>& confirmation) {
        std::unique_ptr<TfrmFirmRegList> list(static_cast<TfrmFirmRegList*>(createFirmRegList()));
        // The unique_ptr owns the window. With WA_DeleteOnClose left on, closing would delete it
        // and the pointer would then delete it again.
        list->setAttribute(Qt::WA_DeleteOnClose, false);
        list->show();
        // The double click acts on the cell selected last, so the selection has to come first. Row
        // 0 is the header and the requests start at row 1.
        list->sgFirmListSelectCell(1, row);
        list->sgFirmListDblClick();
        // The QPointer turns null when the confirmation window is deleted, so a test can tell a
        // hidden window from a destroyed one.
        confirmation = list->lastConfirmation();
        return list;
    }

    ExchangeFixture fixture;
};

class DealerRegistrationTest : public RegistrationTest {
protected:
    explicit DealerRegistrationTest(FtpTestServer::Options server = {})
        : RegistrationTest(FixtureRole::Dealer, server) {
        // 22222222 is the code of an unregistered dealer. It is stored before the record is read,
        // so that firm.code and the table agree. Dereferencing the result needs a row in firms,
        // which the fixture provides.
        exec(QStringLiteral("UPDATE firms SET fCid='22222222'"));
        firm = *readFirm();
    }

    // A confirmation on the server under `name`, as the supplier's window makes it.
    void serverReply(const QString& name, const FirmRecord& reply) {
        // Goes through the supplier's steps by hand: write a confirmation of one record, pack it
        // and put the archive in the reply folder. The name is given without ".arc", and a second
        // call with the same name replaces the file on the server.
        const QString local = fixture.env.path(QStringLiteral("supplier/")) + name;
        writePacketFile(local, firmRegConfirmationBytes(reply));
        PackPacketFile(local);
        fixture.server.putFile(FirmRegReplyFolder + name + QStringLiteral(".arc"),
                               readFile(local + QStringLiteral(".arc")));
    }

    // Enters a request as sent without sending one, because the reply check goes by the newest
    // request in the journal.
    void journalOwnRequest(const QString& name) {
        journalPacket({name + QStringLiteral(".arc"), 0, PacketDirection::Sent, QString(), QString()});
    }

    // The card is returned hidden; a test that checks the visibility of the card or its buttons
    // has to call show() first.
    std::unique_ptr<TfrmFirm> openCard() {
        std::unique_ptr<TfrmFirm> card(static_cast<TfrmFirm*>(createFirmWindow()));
        card->setAttribute(Qt::WA_DeleteOnClose, false);
        return card;
    }

    // The dealer's record as it was at setup. Replies are built from it, since a confirmation has
    // to repeat the values of the request.
    FirmRecord firm;
};

} // namespace

TEST(FirmRegFiles, NamesCodesAndTheConfirmationLayout) {
    EXPECT_EQ(firmRegFileName(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 15, 123)), 1),
              QString::fromLatin1(RequestName));

    // The flag says whether the name must end in .arc, so a good name with the wrong flag is
    // refused. The stamp needs its 15 digits (26121409301512 has 14) and the number at least one.
    // Path parts before or after the name are refused, because files are written under such names.
    struct NameCase {
        const char* name;
        bool archive;
        bool accepted;
    } names[] = {
        {RequestName, false, true},
        {"261214093015123_firmreg_12.frg.arc", true, true},
        {"261214093015123_firmreg_1.frg.arc", false, false},
        {"261214093015123_firmreg_1.frg", true, false},
        {"26121409301512_firmreg_1.frg", false, false},
        {"../261214093015123_firmreg_1.frg", false, false},
        {"261214093015123_firmreg_1.frg/x", false, false},
        {"261214093015123_firmreg_.frg", false, false},
        {"14.12.2026_msg_1.msg.arc", true, false},
    };
    for (const NameCase& c : names)
        EXPECT_EQ(isFirmRegFileName(QString::fromLatin1(c.name), c.archive), c.accepted) << c.name;

    // An empty or blank code, the supplier's and the unregistered dealer's are no registration; an
    // ordinary client code such as 25 is.
    for (const char* code : {"", " ", "11111111", "22222222"})
        EXPECT_FALSE(isRegisteredFirmCode(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(isRegisteredFirmCode(QStringLiteral("25")));
}

TEST(FirmRegFiles, ConfirmationCarriesScrambledValuesAndAPlainStatus) {
    TestEnvironment env;
    // The code has eleven characters, one more than its field holds, to show the cut.
    const FirmRecord sent{QStringLiteral("12345678901"), s("ФОП \"Тест\""), s("м. Суми"),
                          QStringLiteral("0542"), QStringLiteral("050")};
    const QByteArray bytes = firmRegConfirmationBytes(sent);
    // A text stands behind its length byte. The code has its length at 0 and its text from 1; the
    // status has its length at 435 and its text from 436, with room up to 455. The 101 zero bytes
    // from 456 complete the record: 456 + 101 = 557.
    ASSERT_EQ(bytes.size(), 557);
    // The code travels as its first ten characters, scrambled.
    EXPECT_EQ(int(bytes[0]), 10);
    // Applying ScrambleField to the stored bytes gives the plain text back; the next check makes
    // sure that they were not plain already.
    EXPECT_EQ(ScrambleField(bytes.mid(1, 10)), QByteArray("1234567890"));
    EXPECT_NE(bytes.mid(1, 10), QByteArray("1234567890"));
    const QByteArray status = win::toCp1251(ConfirmationStatus);
    EXPECT_EQ(int(bytes[435]), status.size());
    EXPECT_EQ(bytes.mid(436, status.size()), status);
    EXPECT_EQ(bytes.mid(456), QByteArray(101, '\0'));

    FirmRecord expected = sent;
    expected.code = QStringLiteral("1234567890");
    EXPECT_EQ(readFirmRegRecord(bytes, QStringLiteral("x.frg")), expected);
    // A request scrambles its status too; the reader takes the five values alike.
    const QByteArray request = firmRegRequestBytes({expected});
    EXPECT_NE(request.mid(436, status.size()), status);
    EXPECT_EQ(readFirmRegRecord(request, QStringLiteral("x.frg")), expected);
    // One byte less than a full record is refused as a whole instead of being read with its end
    // missing.
    EXPECT_THROW(readFirmRegRecord(bytes.left(556), QStringLiteral("x.frg")), EExchangeError);
}

TEST_F(RegistrationTest, TheCardHidesTheRequestButtonUnlessUnregistered) {
    struct Case {
        const char* name;
        const char* code; // nullptr: the table holds no row
        bool buttonShown;
    } cases[] = {
        {"supplier", "11111111", false},
        {"registered dealer", "25", false},
        {"unregistered dealer", "22222222", true},
        {"no firm row", nullptr, false},
    };
    // The cases change one table in turn, so the one without a firm has to stay last: an UPDATE
    // cannot bring the deleted row back for a case after it.
    for (const Case& c : cases) {
        if (c.code)
            exec(QStringLiteral("UPDATE firms SET fCid='%1'").arg(QString::fromLatin1(c.code)));
        else
            exec(QStringLiteral("DELETE FROM firms"));
        std::unique_ptr<TfrmFirm> card(static_cast<TfrmFirm*>(createFirmWindow()));
        card->setAttribute(Qt::WA_DeleteOnClose, false);
        card->show();
        EXPECT_EQ(card->windowTitle(), s("Відомості про фірму")) << c.name;
        EXPECT_EQ(card->edtFirmCode->text(), c.code ? QString::fromLatin1(c.code) : QString()) << c.name;
        // The user cannot edit the code in the card; it changes when a confirmation is accepted.
        EXPECT_FALSE(card->pnlFirmCode->isEnabled()) << c.name;
        // isVisible() is true only while the window itself is shown, hence the show() above.
        // Without it the button would look hidden in every case.
        EXPECT_EQ(card->bbFirmReg->isVisible(), c.buttonShown) << c.name;
        EXPECT_FALSE(card->bbFirmReg->isEnabled()) << c.name;
        if (c.code) {
            EXPECT_EQ(card->edtName->text(), SupplierFirmName) << c.name;
        }
        // The answer is laid ready in case closing asks whether to save. No lets the card go
        // without changing the table for the next case.
        fixture.env.dialogs().answer(win::mbNo);
        card->close();
    }
}

TEST_F(RegistrationTest, ClosingTheCardAsksAndSaves) {
    auto open = [] {
        std::unique_ptr<TfrmFirm> card(static_cast<TfrmFirm*>(createFirmWindow()));
        card->setAttribute(Qt::WA_DeleteOnClose, false);
        card->show();
        return card;
    };
    win::DialogRecorder& dialogs = fixture.env.dialogs();

    // Nothing changed: the card closes without a question.
    std::unique_ptr<TfrmFirm> card = open();
    card->close();
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.texts().join(u'\n').toStdString();

    // Cancel keeps the card, No closes it, and neither saves.
    card = open();
    card->edtName->setText(s("ТОВ \"Нова назва\""));
    // An answer has to be given before the call that asks, because close() puts the question
    // itself and returns after it is answered.
    dialogs.answer(win::mbCancel);
    card->close();
    EXPECT_TRUE(card->isVisible());
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last().text, s("Зберегти відомості про фірму?"));
    EXPECT_EQ(dialogs.messages().last().title, s("Вихід"));
    // After Cancel the same card is still open with its changed name, so it can be closed a second
    // time, now with No.
    dialogs.answer(win::mbNo);
    card->close();
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(value(QStringLiteral("SELECT fName FROM firms"), "fName"), SupplierFirmName);

    // An empty name is refused; Yes with a name stores the four values, never the code.
    card = open();
    card->edtName->clear();
    // Yes starts the save, which stops at the empty name. The complaint is therefore the last box,
    // and the card stays open.
    dialogs.answer(win::mbYes);
    card->close();
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(dialogs.messages().last().text, s("Ви не ввели назву фірми!"));
    card->edtName->setText(s("ТОВ \"Нова назва\""));
    card->edtMobile->setText(QStringLiteral("099"));
    // The user cannot reach this field, but the test can. The save has to leave the code out, or a
    // firm could register itself by entering one.
    card->edtFirmCode->setText(QStringLiteral("999"));
    dialogs.answer(win::mbYes);
    card->close();
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(value(QStringLiteral("SELECT fName FROM firms"), "fName"), s("ТОВ \"Нова назва\""));
    EXPECT_EQ(value(QStringLiteral("SELECT fMobile FROM firms"), "fMobile"), QStringLiteral("099"));
    EXPECT_EQ(firmCode(), SupplierFirmCode);

    // A record another seat changed meanwhile is not overwritten.
    card = open();
    card->edtName->setText(s("Моя назва"));
    // The card still holds the phone it read on opening. SaveFirm notices that the row has changed
    // since and gives up, so the card's new name is not stored and the other seat's change is not
    // lost.
    exec(QStringLiteral("UPDATE firms SET fPhone='111'"));
    EXPECT_FALSE(card->SaveFirm());
    EXPECT_EQ(dialogs.messages().last().text, RecordChangedText);
    EXPECT_EQ(value(QStringLiteral("SELECT fName FROM firms"), "fName"), s("ТОВ \"Нова назва\""));

    // An empty table: the card opens empty and the save inserts row 1.
    exec(QStringLiteral("DELETE FROM firms"));
    // The new card is built before the assignment destroys the old one. The old card goes without
    // close(), so its unsaved name raises no question.
    card = open();
    EXPECT_TRUE(card->edtName->text().isEmpty());
    card->edtName->setText(s("Перша фірма"));
    EXPECT_TRUE(card->SaveFirm());
    EXPECT_EQ(value(QStringLiteral("SELECT fId FROM firms"), "fId"), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT fName FROM firms"), "fName"), s("Перша фірма"));
    dialogs.answer(win::mbNo);
    card->close();
}

TEST_F(RegistrationTest, TheListShowsTheFirstEightOpenRequestsAndClosesThose) {
    exec(QStringLiteral("UPDATE firmreg SET frState=1 WHERE frID=2"));
    // arg() fills every %1, so id 3 gives frID 3, the name 'Dealer 3' and a file ending in
    // _firmreg_3.frg. With the fixture's requests 1 and 2 there are now ten open ones, as state 1
    // still counts as open.
    for (int id = 3; id <= 10; ++id)
        exec(QStringLiteral("INSERT INTO firmreg (frID, frCid, frName, frState, frFilename) VALUES "
                            "(%1, '22222222', 'Dealer %1', 0, '261214093015123_firmreg_%1.frg')")
                 .arg(id));
    // State 2 means closed, so this request must not appear in the list.
    exec(QStringLiteral("INSERT INTO firmreg (frID, frName, frState) VALUES (11, 'Closed', 2)"));

    std::unique_ptr<TfrmFirmRegList> list(static_cast<TfrmFirmRegList*>(createFirmRegList()));
    list->setAttribute(Qt::WA_DeleteOnClose, false);
    // The factory also sets the global frmFirmRegList to the window it creates.
    EXPECT_EQ(frmFirmRegList.data(), list.get());
    list->show();
    TStringGrid& grid = *list->sgFirmList;
    ASSERT_EQ(grid.RowCount(), 9) << "the header and eight requests";
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.cell(1, 1), s("ФОП \"Сонячні ролети\""));
    // Column 2 puts frState into words: request 1 has state 0 and reads as not registered, request
    // 2 has state 1 and reads as confirmation sent.
    EXPECT_EQ(grid.cell(2, 1), s("не зареєстрована"));
    EXPECT_EQ(grid.cell(2, 2), s("надіслано підтвердження"));
    EXPECT_EQ(grid.cell(0, 8), QStringLiteral("8"));

    // The header row and a row without a number open nothing.
    list->sgFirmListSelectCell(1, 0);
    // With the header selected the double click finds no request number, so no confirmation window
    // is made and lastConfirmation() stays null.
    list->sgFirmListDblClick();
    EXPECT_EQ(list->lastConfirmation(), nullptr);

    // Closing the list sets the requests it showed to state 2. It showed 1 to 8, and 11 was closed
    // from the start, which makes 9; requests 9 and 10 stay open.
    list->bbCloseClick();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM firmreg WHERE frState=2")), 9);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM firmreg WHERE frState<>2")), 2)
        << "requests 9 and 10 are listed next time";
}

TEST_F(RegistrationTest, AConfirmationWithAPickedClientIsUploadedAndMarksTheRequest) {
    QPointer<TfrmFirmSync> confirmation;
    // Row 2 is the fixture's request 2. The list has to be kept, because its grid is read again
    // after the sending.
    const std::unique_ptr<TfrmFirmRegList> list = openConfirmation(2, confirmation);
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->isVisible());
    EXPECT_EQ(confirmation->edtName1->text(), s("ТОВ \"Брама-Схід\""));
    EXPECT_EQ(confirmation->edtFirmCode1->text(), UnregisteredFirmCode);
    EXPECT_EQ(confirmation->edtRow->text(), QStringLiteral("2"));

    // Without a client nothing is sent.
    confirmation->bbGetOrders->click();
    EXPECT_EQ(fixture.server.fileNames(FirmRegReplyFolder), QStringList());
    EXPECT_TRUE(confirmation->isVisible());

    // The picker fills "Дані Сервера:" with the client chosen there.
    confirmation->btnSelectClient->click();
    // The picker opens as a child of the confirmation window, which is how it can be found here.
    auto* picker = confirmation->findChild<TfrmClients*>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->windowTitle().endsWith(s(" (вибір для реєстрації)")));
    int clientRow = -1;
    // Finds the client by its code, 4 in column 1, instead of relying on the order of the grid.
    // The item is tested for null first because a cell may have none.
    for (int row = 0; row < picker->sgClients->rowCount(); ++row) {
        if (picker->sgClients->item(row, 1) && picker->sgClients->item(row, 1)->text() == QLatin1String("4"))
            clientRow = row;
    }
    ASSERT_GE(clientRow, 0);
    picker->sgClients->setCurrentCell(clientRow, 2);
    // Return takes the client of the current row, so the current cell has to be set before the key
    // is sent to the grid.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(picker->sgClients, &enter);
    // Lets a picker that deletes itself on closing go before the filled fields are checked.
    flushDeletes();
    EXPECT_EQ(confirmation->edtFirmCode2->text(), QStringLiteral("4"));
    EXPECT_EQ(confirmation->edtName2->text(), s("Іваненко Петро Семенович"));
    EXPECT_EQ(confirmation->edtMobile2->text(), QStringLiteral("063 444-55-66"));

    confirmation->bbGetOrders->click();
    // The confirmation keeps the file name of the request and adds .arc, because the dealer
    // recognises its reply by that name.
    const QString archive = QStringLiteral("261211164233508_firmreg_1.frg.arc");
    ASSERT_EQ(fixture.server.fileNames(FirmRegReplyFolder), QStringList{archive});
    const QByteArray sent = unpacked(fixture.server.fileContent(FirmRegReplyFolder + archive),
                                     fixture.env.path(QStringLiteral("check")));
    // The code is the client's; the other values are the request's, so the dealer's match holds.
    EXPECT_EQ(readFirmRegRecord(sent, archive),
              (FirmRecord{QStringLiteral("4"), s("ТОВ \"Брама-Схід\""), s("м. Харків, просп. Науки, 40"),
                          QStringLiteral("057 700-10-20"), QStringLiteral("050 765-43-21")}));
    // The 13 status bytes compare without ScrambleField: a confirmation carries its status plain,
    // unlike a request.
    EXPECT_EQ(sent.mid(436, 13), win::toCp1251(ConfirmationStatus));

    // A registration packet is journalled with author 0 instead of a firm's code, and with
    // direction 2 for sent.
    EXPECT_EQ(value(QStringLiteral("SELECT ptFile FROM packets WHERE ptAuthor=0 AND ptIO=2"), "ptFile"),
              archive);
    EXPECT_EQ(value(QStringLiteral("SELECT frState FROM firmreg WHERE frID=2"), "frState"),
              QStringLiteral("1"));
    // The open list shows the new state at once, without being opened again.
    EXPECT_EQ(list->sgFirmList->cell(2, 2), s("надіслано підтвердження"));
    EXPECT_TRUE(QFile::exists(sentArchiveFolder(FirmRegKind, QDate::currentDate()) + archive));
    // Both the archive and the packet file leave the Export folder here, unlike an info packet,
    // whose packet file stays.
    EXPECT_TRUE(QDir(exportFolder(FirmRegKind)).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(fixture.env.dialogs().messages().last().text,
              s("Відправка файлу підтвердження попередньої\rреєстрації виконана успішно!"));
    EXPECT_EQ(confirmation->lblProgress->text(), s("Кінець процесу!"));
    EXPECT_FALSE(confirmation->isVisible());
    EXPECT_FALSE(confirmation.isNull()) << "only hidden";
}

TEST_F(RegistrationTest, AConfirmationIsNotSentUnderAForeignFileNameOrWithoutTheServer) {
    // The file name comes from the dealer's request, so the supplier cannot count on its form.
    // Used as a path, this one would lead out of the folder.
    exec(QStringLiteral("UPDATE firmreg SET frFilename='../../evil.frg' WHERE frID=1"));
    std::unique_ptr<TfrmFirmRegList> list(static_cast<TfrmFirmRegList*>(createFirmRegList()));
    list->setAttribute(Qt::WA_DeleteOnClose, false);
    // Opens both confirmations and gives each a client code, so a missing client cannot be what
    // stops them. After the loop lastConfirmation() is the window of request 2.
    for (int row : {1, 2}) {
        list->sgFirmListSelectCell(0, row);
        list->sgFirmListDblClick();
        list->lastConfirmation()->edtFirmCode2->setText(QStringLiteral("4"));
    }
    // The first refusal comes from the server: the login fails, the message names the cause and
    // the window stays open for another try.
    fixture.setOption(QStringLiteral("FTP password"), QStringLiteral("wrong"));
    TfrmFirmSync* second = list->lastConfirmation();
    second->bbGetOrders->click();
    // What failed, what to do about it, and the server's own words.
    EXPECT_EQ(fixture.env.dialogs().messages().last().text,
              FirmUploadFailedText + QLatin1Char('\n') + ConnectionAdviceText +
                  QStringLiteral("\nПричина: Access denied: 530 (530 Authentication failed.)"));
    EXPECT_TRUE(second->isVisible());

    // Request 1 has to be opened again, as lastConfirmation() gives just the window opened last.
    list->sgFirmListSelectCell(0, 1);
    list->sgFirmListDblClick();
    TfrmFirmSync* first = list->lastConfirmation();
    first->edtFirmCode2->setText(QStringLiteral("4"));
    // With the right password back, the file name is the one thing left that can stop this
    // sending.
    fixture.setOption(QStringLiteral("FTP password"), fixture.server.password());
    first->bbGetOrders->click();
    EXPECT_TRUE(fixture.env.dialogs().messages().last().text.contains(QStringLiteral("../../evil.frg")));
    EXPECT_EQ(fixture.server.fileNames(FirmRegReplyFolder), QStringList());
    EXPECT_EQ(fixture.journalCount(2), 0);
    // Neither request may be marked as answered. State 1 without a file on the server would leave
    // the dealer waiting for a reply the supplier believes was sent.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM firmreg WHERE frState=0")), 2);
    EXPECT_FALSE(QFile::exists(fixture.env.path(QStringLiteral("evil.frg"))));
}

TEST_F(DealerRegistrationTest, TheRequestGoesToTheServerAndIsJournalled) {
    std::unique_ptr<TfrmFirm> card = openCard();
    card->show();
    EXPECT_TRUE(card->bbFirmReg->isVisible());
    // The phone is changed in the card and not saved by the test. It is expected in the request
    // below, so the sending has to work with the fields as they stand.
    card->edtPhone->setText(QStringLiteral("032 555-55-55"));
    fixture.env.dialogs().answer(win::mbOK); // the success message
    fixture.env.dialogs().answer(win::mbNo); // the closing question: saved already
    card->SendPreRegistration();

    const QStringList sent = fixture.server.fileNames(FirmRegRequestFolder);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(isFirmRegFileName(sent[0], true)) << sent[0].toStdString();
    // The journal holds no earlier request, so this one gets number 1.
    EXPECT_TRUE(sent[0].endsWith(QStringLiteral("_firmreg_1.frg.arc")));
    const QByteArray request = unpacked(fixture.server.fileContent(FirmRegRequestFolder + sent[0]),
                                        fixture.env.path(QStringLiteral("check")));
    // The expected record is the one from setup with the new phone; its code is still 22222222.
    firm.phone = QStringLiteral("032 555-55-55");
    EXPECT_EQ(readFirmRegRecord(request, sent[0]), firm);
    // A request scrambles its status as well, so the 15 bytes from 436 have to pass through
    // ScrambleField before they can be compared.
    EXPECT_EQ(ScrambleField(request.mid(436, 15)), win::toCp1251(RequestStatus));
    // The reply check looks for an answer to the newest journalled request, so one that was sent
    // but not journalled could never be confirmed.
    EXPECT_EQ(newestOwnRequest(), sent[0]);
    EXPECT_TRUE(QDir(exportFolder(FirmRegKind)).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(fixture.env.dialogs().texts().contains(
        s("Відправка файлу попередньої реєстрації виконана успішно!")));
    EXPECT_FALSE(card->isVisible());
}

TEST_F(DealerRegistrationTest, APlaceholderNameSendsNoRequest) {
    // This name counts as a placeholder, so a firm that still carries it is treated like one
    // without a name.
    exec(QStringLiteral("UPDATE firms SET fName='%1'").arg(s("Дилер")));
    std::unique_ptr<TfrmFirm> card = openCard();
    card->SendPreRegistration();
    EXPECT_EQ(fixture.env.dialogs().messages().last().text,
              s("Для попередньої реєстрації Ви обов’язково повинні ввести в базу назву Вашої фірми!"));
    EXPECT_TRUE(fixture.server.fileNames(FirmRegRequestFolder).isEmpty());
    // The optional is empty: nothing was journalled, so a later attempt is not mistaken for a
    // repeated request.
    EXPECT_FALSE(newestOwnRequest());
}

TEST_F(DealerRegistrationTest, TheConfirmationOfTheNewestRequestRegistersTheFirm) {
    // Journals two requests, the older one first. Replies to both lie on the server with different
    // codes, 25 for the newer and 26 for the older, so the stored code tells which reply was
    // believed.
    journalOwnRequest(QStringLiteral("261201080000000_firmreg_1.frg"));
    journalOwnRequest(QString::fromLatin1(RequestName));
    FirmRecord reply = firm;
    reply.code = QStringLiteral("25");
    serverReply(QString::fromLatin1(RequestName), reply);
    FirmRecord other = reply;
    other.code = QStringLiteral("26");
    serverReply(QStringLiteral("261201080000000_firmreg_1.frg"), other); // an older request's
    std::unique_ptr<TfrmFirm> card = openCard();
    card->show();

    // Fetches the replies, compares the one to the newest request with the firm's data and, if it
    // fits, stores its code. The card follows at once: it shows the new code and hides the request
    // button.
    card->CheckRegistrationReply();
    EXPECT_TRUE(card->replyAccepted());
    EXPECT_EQ(firmCode(), QStringLiteral("25"));
    EXPECT_EQ(card->edtFirmCode->text(), QStringLiteral("25"));
    EXPECT_FALSE(card->bbFirmReg->isVisible());
    // Registering adds one sync row without a code to updates. A refused reply must leave that
    // table empty, as the next test checks.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) AS n FROM updates WHERE updType='sync' AND updCode IS NULL")),
        1);
    // Two fixed file names are journalled as received under the new code 25, although this test
    // puts no such files on the server.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM packets WHERE ptAuthor=25 AND ptIO=1 AND "
                                   "ptFile IN ('updateDB_06.03.2015.arc', 'install_Orvenix_4.0.exe')")),
              2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM packets WHERE ptAuthor=0 AND ptIO=1")), 2)
        << "every reply is journalled as fetched";
    EXPECT_EQ(fixture.env.dialogs().messages().last().text, s("Вашу фірму зареєстровано успішно"));
    // The import folder is emptied of both replies, the one used and the one passed over.
    EXPECT_TRUE(QDir(firmRegImportFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(DealerRegistrationTest, RepliesItDidNotAskForAreRefused) {
    // Each case spoils one thing: a value that differs from the request, a code that is no
    // registration, or a file name that answers no request of this firm. The rest stays right, so
    // a refusal has that one cause.
    struct Case {
        const char* name;
        std::function<void(FirmRecord&)> change;
        const char* replyFile;
    } cases[] = {
        {"another dealer's phone", [](FirmRecord& r) { r.phone += QLatin1Char('1'); }, RequestName},
        {"another name", [](FirmRecord& r) { r.name = QStringLiteral("X"); }, RequestName},
        {"the supplier's code", [](FirmRecord& r) { r.code = SupplierFirmCode; }, RequestName},
        {"the unregistered code", [](FirmRecord& r) { r.code = UnregisteredFirmCode; }, RequestName},
        {"an empty code", [](FirmRecord& r) { r.code.clear(); }, RequestName},
        {"another request's file", [](FirmRecord&) {}, "261214093015124_firmreg_2.frg"},
    };
    journalOwnRequest(QString::fromLatin1(RequestName));
    for (const Case& c : cases) {
        FirmRecord reply = firm;
        // 25 is acceptable by itself, so the cases that do not touch the code are refused for
        // another reason.
        reply.code = QStringLiteral("25");
        c.change(reply);
        // The reply folder is emptied for each case, or the reply of the case before could still
        // be picked up. removeRecursively deletes the folder itself too, so it has to be made
        // again.
        QDir(fixture.server.localPath(FirmRegReplyFolder)).removeRecursively();
        fixture.server.makeFolder(FirmRegReplyFolder);
        serverReply(QString::fromLatin1(c.replyFile), reply);
        std::unique_ptr<TfrmFirm> card = openCard();
        card->CheckRegistrationReply();
        EXPECT_FALSE(card->replyAccepted()) << c.name;
        EXPECT_EQ(firmCode(), UnregisteredFirmCode) << c.name;
        EXPECT_TRUE(QDir(firmRegImportFolder()).entryList(QDir::Files).isEmpty()) << c.name;
    }
    // Checked once after the loop, so it covers all six refusals: none may leave a sync row.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM updates")), 0);
}

TEST_F(DealerRegistrationTest, AReplyIsOneRecordAndOneListedLargerIsNotFetched) {
    journalOwnRequest(QString::fromLatin1(RequestName));
    FirmRecord reply = firm;
    reply.code = QStringLiteral("25");
    // Our request's reply holding a second record: no confirmation the supplier makes.
    const QString local = fixture.env.path(QStringLiteral("supplier/")) + QString::fromLatin1(RequestName);
    // Each record is right in itself; together they make 2 * 557 = 1114 bytes. The reply is
    // refused for their number, and the first record is not taken alone.
    writePacketFile(local, firmRegConfirmationBytes(reply) + firmRegConfirmationBytes(reply));
    PackPacketFile(local);
    fixture.server.putFile(FirmRegReplyFolder + QString::fromLatin1(RequestName) + QStringLiteral(".arc"),
                           readFile(local + QStringLiteral(".arc")));
    const QString large = QStringLiteral("261201080000000_firmreg_1.frg.arc");
    // The name is well formed, so the size alone decides: one byte above the limit for an archive
    // of this layout.
    fixture.server.putFile(FirmRegReplyFolder + large,
                           QByteArray(maxArchiveBytes(FirmRegLayout(false)) + 1, 'x'));
    std::unique_ptr<TfrmFirm> card = openCard();
    card->CheckRegistrationReply();
    EXPECT_FALSE(card->replyAccepted());
    EXPECT_EQ(firmCode(), UnregisteredFirmCode);
    // A fetched reply gets a journal row even when it is not used, so the missing row shows that
    // this file was never downloaded.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM packets WHERE ptFile='%1'").arg(large)), 0)
        << "not fetched";
    EXPECT_TRUE(QDir(firmRegImportFolder()).entryList(QDir::Files).isEmpty());

    // The supplier's confirmation, one record, is taken.
    serverReply(QString::fromLatin1(RequestName), reply);
    card->CheckRegistrationReply();
    EXPECT_TRUE(card->replyAccepted());
    EXPECT_EQ(firmCode(), QStringLiteral("25"));
}

TEST_F(DealerRegistrationTest, NoReplyOrAForeignNameOnTheServerIsNoRegistration) {
    journalOwnRequest(QString::fromLatin1(RequestName));
    std::unique_ptr<TfrmFirm> card = openCard();
    const QString noReply = s("Ваші реєстраційні дані поки не пройшли реєстрацію на Сервері");
    // The request is journalled but the reply folder is empty. noReplyFound() marks this as an
    // outcome of its own, with its own message, apart from a reply that was refused.
    card->CheckRegistrationReply();
    EXPECT_TRUE(card->noReplyFound());
    EXPECT_EQ(fixture.env.dialogs().messages().last().text, noReply);

    // Neither entry is a confirmation: one name starts with a dot instead of the time stamp and
    // the other belongs to a folder. The result has to be the same as for an empty folder.
    fixture.server.putFile(FirmRegReplyFolder + QStringLiteral(".hidden.frg.arc"), QByteArray("x"));
    fixture.server.makeFolder(FirmRegReplyFolder + QStringLiteral("sub/"));
    card->CheckRegistrationReply();
    EXPECT_TRUE(card->noReplyFound());
    EXPECT_FALSE(QFile::exists(firmRegImportFolder() + QStringLiteral(".hidden.frg.arc")));

    // Sending again after an unanswered request asks first; No closes the card, which holds
    // nothing to save.
    fixture.env.dialogs().answer(win::mbOK); // the no-reply box
    fixture.env.dialogs().answer(win::mbNo); // send again?
    card->show();
    // Because a request is already journalled, the sending first looks for its reply, shows the
    // no-reply box and then asks whether to send again. The two answers above are laid ready in
    // that order.
    card->SendPreRegistration();
    const QList<win::MessageRequest>& shown = fixture.env.dialogs().messages();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown.last().text,
              s("Ви вже відіслали запит на попередню реєстрацію!\rБажаєте відіслати запит знову?"));
    // After No nothing may reach the server, and the earlier request stays the one that is
    // awaited.
    EXPECT_TRUE(fixture.server.fileNames(FirmRegRequestFolder).isEmpty());
    EXPECT_FALSE(card->isVisible());
}

TEST_F(RegistrationTest, EachCellOfTheListIsDrawnOnce) {
    std::unique_ptr<TfrmFirmRegList> list(static_cast<TfrmFirmRegList*>(createFirmRegList()));
    list->setAttribute(Qt::WA_DeleteOnClose, false);
    list->show();
    TStringGrid& grid = *list->sgFirmList;
    const QString expected[] = {QStringLiteral("1"), s("ФОП \"Сонячні ролети\""), s("не зареєстрована")};
    for (int column = 0; column < 3; ++column) {
        // Row 0 of the model is the first request. The grid's own numbering begins with the
        // header, so the same cell is row 1 there.
        const QModelIndex index = grid.model()->index(0, column);
        QStyleOptionViewItem option;
        // The delegate is called directly, so the test has to fill in the option that the view
        // would normally prepare.
        option.initFrom(grid.viewport());
        option.rect = QRect(QPoint(0, 0), QSize(grid.columnWidth(column), grid.rowHeight(0)));
        option.widget = &grid;
        PaintRecorder device(QSize(500, 40));
        {
            // The block ends the painter before the recorded texts are read.
            QPainter painter(&device);
            grid.itemDelegateForIndex(index)->paint(&painter, option, index);
        }
        QStringList drawn;
        for (const PaintRecorder::DrawnText& text : device.texts())
            drawn << text.text;
        // Joining the pieces accepts a text drawn in parts but not one drawn twice: a base
        // delegate painting under the list's own would give 11 instead of 1 in the first column.
        EXPECT_EQ(drawn.join(QString()), expected[column]) << column;
    }
}

namespace {

// Slow listings stretch a transfer, so that it is still running when a test's timer fires and
// presses the buttons.
class SlowRegistrationTest : public RegistrationTest {
protected:
    SlowRegistrationTest()
        : RegistrationTest(FixtureRole::Supplier, FtpTestServer::Options::slowListings()) {}
};

// Does the same for the dealer, on top of the unregistered firm that the base class sets up.
class SlowDealerRegistrationTest : public DealerRegistrationTest {
protected:
    SlowDealerRegistrationTest() : DealerRegistrationTest(FtpTestServer::Options::slowListings()) {}
};

} // namespace

TEST_F(SlowRegistrationTest, NoButtonOfTheConfirmationOrItsListStartsAnythingWhileItSends) {
    QPointer<TfrmFirmSync> confirmation;
    const std::unique_ptr<TfrmFirmRegList> list = openConfirmation(2, confirmation);
    ASSERT_NE(confirmation, nullptr);
    // The client code is entered directly. No picker is opened by the test, so one found at the
    // end could come only from a button pressed during the sending.
    confirmation->edtFirmCode2->setText(QStringLiteral("4"));
    QStringList pressed;
    // "Відміна" asks whether to stop; the recorder does not say yes.
    QTimer::singleShot(300, confirmation, [&] {
        pressed = pressEveryEnabledButton(*confirmation) + pressEveryEnabledButton(*list);
    });
    confirmation->bbGetOrders->click();
    // The list names the buttons that were enabled in both windows together. bbCancel alone is
    // left, so neither a second sending nor the closing of the list can begin.
    EXPECT_EQ(pressed, QStringList{QStringLiteral("bbCancel")});
    // The stop question is recorded but not answered with yes, so the transfer goes on and ends
    // with the success message.
    EXPECT_EQ(fixture.env.dialogs().texts(),
              (QStringList{StopTransfersText,
                           s("Відправка файлу підтвердження попередньої\rреєстрації виконана успішно!")}));
    EXPECT_EQ(value(QStringLiteral("SELECT frState FROM firmreg WHERE frID=2"), "frState"),
              QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM firmreg WHERE frState=2")), 0)
        << "the list closed no request meanwhile";
    EXPECT_FALSE(confirmation->findChild<TfrmClients*>()) << "no client picker was opened";
}

TEST_F(SlowDealerRegistrationTest, NoButtonOfTheCardStartsAnythingWhileItsRequestIsSent) {
    std::unique_ptr<TfrmFirm> card = openCard();
    card->show();
    QStringList pressed;
    // The card is also the timer's context object: if it is destroyed first, Qt drops the call,
    // and the lambda does not touch a deleted card.
    QTimer::singleShot(300, card.get(), [&] { pressed = pressEveryEnabledButton(*card); });
    // The answers are used in the order of the boxes: the stop question appears during the
    // sending, the success message after it.
    fixture.env.dialogs().answer(win::mbNo); // stop the request? (the close button's question)
    fixture.env.dialogs().answer(win::mbOK); // the success message; saved already, the card just closes
    card->SendPreRegistration();
    EXPECT_EQ(pressed, QStringList{QStringLiteral("bbClose")});
    EXPECT_EQ(
        fixture.env.dialogs().texts(),
        (QStringList{StopTransfersText, s("Відправка файлу попередньої реєстрації виконана успішно!")}));
    // One file on the server shows that the pressed button did not start a second request.
    EXPECT_EQ(fixture.server.fileNames(FirmRegRequestFolder).size(), 1);
    EXPECT_FALSE(card->isVisible());
}
