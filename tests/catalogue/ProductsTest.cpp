// The products window and the rate window: the rate of exactly the chosen day, the newest of a
// day, which products are listed, a rate entered and the rates refused.
#include "catalogue/window/Products.h"

#include "catalogue/ProductsStorage.h"
#include "catalogue/window/NewExchangeRate.h"
#include "catalogue/window/StringGrid.h"
#include "tests/catalogue/KitsFixture.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives the products window and the rate window it opens against a database filled with a few
// known rates; the check of the typed text is tested alone first. The grid is read back as joined
// lines of text and the rate table through a query of the data module, so both can be compared
// with literal strings. Closing the rate window is what stores a rate, after a question whose
// answer has to be queued before the close. A stored rate is looked for in the grid only after
// FormActivate() has run again.
TEST(ProductsRulesTest, ARateMustBeANumberAboveNothing) {
    struct Case {
        const char* text;
        bool refused;
        double value;
    };
    const Case cases[] = {
        {"", true, 0},       {",", true, 0}, {"0", true, 0}, {"0,0000", true, 0}, {"41,2575", false, 41.2575},
        {"0,5", false, 0.5},
    };
    // The comma is the decimal sign, so "41,2575" gives 41.2575. A lone comma and "0,0000" are
    // refused with the same words as an empty box.
    for (const Case& c : cases) {
        const RateEntry entry = checkRateEntry(QString::fromUtf8(c.text));
        EXPECT_EQ(entry.problem.has_value(), c.refused) << c.text;
        if (c.refused)
            EXPECT_EQ(entry.problem, u"Ви не ввели курс!"_s) << c.text;
        else
            EXPECT_DOUBLE_EQ(entry.value, c.value) << c.text;
    }
    // A rate the box could not have taken (set otherwise than typed) is refused naming the field.
    for (const char* text : {"-5", "1e18", "1,5e-320", "100000000", "0,00009"})
        EXPECT_EQ(checkRateEntry(QString::fromUtf8(text)).problem, RateOutOfRangeText) << text;
    // The two ends of the accepted range, both included: one unit of the fourth decimal, and eight
    // whole digits with four decimals. The texts "0,00009" and "100000000" above lie just outside
    // them.
    for (const char* text : {"0,0001", "99999999,9999"})
        EXPECT_EQ(checkRateEntry(QString::fromUtf8(text)).problem, std::nullopt) << text;
}

class ProductsTest : public DataModuleTest {
protected:
    // Product 1 gets one rate on 9 March and two on 10 March, where the higher erId (44.75) is the
    // newer; product 13 has a rate on 9 March only, and product 14 has none. The picker is set to
    // 10 March so that the expected rates do not depend on the day the test runs.
    void SetUp() override {
        addProductRows(data.database());
        data.database().exec({
            u"insert into exchangeRates (erId, erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)"
            " values (1, '2025-03-09', 978, 1, 44.1, 1, 1, 1)"_s,
            u"insert into exchangeRates (erId, erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)"
            " values (2, '2025-03-10', 978, 1, 44.5, 1, 1, 1)"_s,
            u"insert into exchangeRates (erId, erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)"
            " values (3, '2025-03-10', 978, 1, 44.75, 1, 1, 1)"_s,
            u"insert into exchangeRates (erId, erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu)"
            " values (4, '2025-03-09', 978, 13, 43, 1, 1, 1)"_s,
        });
        window = qobject_cast<TfrmProducts*>(createProductsWindow());
        window->DateTimePicker->setDate(QDate(2025, 3, 10));
    }
    // Closing this window only hides it, so the test has to delete it. If it is already gone the
    // QPointer yields null, and deleting null does nothing.
    void TearDown() override { delete window.data(); }

    // One line per product from the first four columns, such as "1|Ролета захисна|EUR|44,750". Row
    // 0 is the heading and is skipped.
    QStringList shown() const {
        QStringList lines;
        for (int row = 1; row < window->sgProducts->RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells.append(window->sgProducts->cell(column, row));
            lines.append(cells.join(u'|'));
        }
        return lines;
    }
    // The answers are queued first because close() asks its question before it returns. A deferred
    // delete would otherwise wait for an event loop that the test never enters, so it is carried
    // out here; only then does a QPointer to a closed window turn null.
    bool closeWith(QWidget* target, std::initializer_list<win::MsgButton> answers) {
        for (win::MsgButton answer : answers)
            env.dialogs().answer(answer);
        const bool closed = target->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }
    // Rows come in the order of erId, so last() is the newest rate as long as ids grow. The id
    // itself is left out of the line, which lets a test compare a new row without knowing its
    // number.
    QStringList rates() {
        TIBQuery& q = dm->q4;
        // The query belongs to the data module and may still hold the text of an earlier call;
        // Add() would append to it.
        q.SQL.Clear();
        q.SQL.Add(u"select erDate, erCurrency, erProduct, erValue, erAsk, erBid, erNbu from exchangeRates"
                  " order by erId"_s);
        q.Open();
        QStringList lines;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList fields;
            for (int i = 0; i < q.FieldCount(); ++i)
                fields.append(q.Fields(i).AsString());
            lines.append(fields.join(u'|'));
        }
        return lines;
    }

    TestEnvironment env;
    QPointer<TfrmProducts> window;
};

TEST_F(ProductsTest, ListsTheSellableActiveProductsWithTheRateOfExactlyThatDay) {
    EXPECT_EQ(window->windowTitle(), u"Товари: валюти та курси"_s);
    EXPECT_FALSE(window->btnGetER->isEnabled());
    // The newest of the day's two rates; a rate of the day before is not this day's.
    EXPECT_EQ(shown(), (QStringList{u"1|Ролета захисна|EUR|44,750"_s, u"13|Гаражні ворота Brevask|EUR|"_s,
                                    u"14|Гаражні ворота Quelmo|USD|"_s}));
    // Changing the date is enough to refill the grid; FormActivate() is not called here. Both
    // products now show their rate of 9 March, with three decimals: 44.1 becomes "44,100".
    window->DateTimePicker->setDate(QDate(2025, 3, 9));
    EXPECT_EQ(window->sgProducts->cell(3, 1), u"44,100"_s);
    EXPECT_EQ(window->sgProducts->cell(3, 2), u"43,000"_s);

    // With no active product left the grid still has two rows, the heading and one row without a
    // product. Opening the rate window from there must give null, not a window for no product.
    data.database().exec(u"update products set prActive = 0"_s);
    window->FormActivate();
    EXPECT_EQ(window->sgProducts->RowCount(), 2);
    EXPECT_EQ(window->paERClick(), nullptr);
}

TEST_F(ProductsTest, EntersARateForTheProductItWasOpenedFor) {
    // The column comes first, as in cell(): this is row 3, which holds product 14. Read the other
    // way round it would select product 1.
    window->sgProducts->setCurrentCell(1, 3);
    EXPECT_EQ(window->selectedCode(), 14);
    QPointer<TfrmNewExchangeRate> rate = window->paERClick();
    ASSERT_FALSE(rate.isNull());
    EXPECT_EQ(rate->windowTitle(), u"Курс валюти: Долар США"_s);
    EXPECT_EQ(rate->lblProduct->text(), u"Товар: Гаражні ворота Quelmo"_s);
    EXPECT_EQ(rate->lblCurrency->text(), u"Валюта: Долар США"_s);
    // The rate window starts at today and does not take over 10 March from the products window, so
    // the test sets that day itself further down.
    EXPECT_EQ(rate->DateTimePicker->date(), QDate::currentDate());

    // Another selection in the list does not change the product the open window stores.
    window->sgProducts->setCurrentCell(1, 1);
    EXPECT_EQ(window->selectedCode(), 1);
    rate->DateTimePicker->setDate(QDate(2025, 3, 10));
    rate->edtER->setText(u"41,2575"_s);
    ASSERT_TRUE(closeWith(rate, {win::mbYes}));
    EXPECT_TRUE(rate.isNull());
    EXPECT_EQ(env.dialogs().messages().last().text, u"Зберегти курс валюти?"_s);
    // The currency 840 comes from the product, not from anything typed, and all four decimals are
    // stored. The other three values are written as 1.
    EXPECT_EQ(rates().last(), u"10.03.2025|840|14|41,2575|1|1|1"_s);

    window->FormActivate();
    // The grid rounds to three decimals for display only: the stored 41,2575 appears as 41,258.
    EXPECT_EQ(window->sgProducts->cell(3, 3), u"41,258"_s);
}

TEST_F(ProductsTest, ARefusedRateKeepsTheWindowOpenWithWhatWasTyped) {
    window->sgProducts->setCurrentCell(1, 1);
    QPointer<TfrmNewExchangeRate> rate = window->paERClick();
    ASSERT_FALSE(rate.isNull());
    const QStringList before = rates();
    // Saying yes to the question does not help while the text is no rate: the close is refused,
    // and the window keeps the text. Null and empty strings compare equal in Qt, so the check of
    // the text holds for QString() too.
    for (const QString& typed : {QString(), u","_s, u"0"_s}) {
        rate->edtER->setText(typed);
        EXPECT_FALSE(closeWith(rate, {win::mbYes})) << typed.toStdString();
        ASSERT_FALSE(rate.isNull());
        EXPECT_EQ(env.dialogs().messages().last().text, u"Ви не ввели курс!"_s);
        EXPECT_EQ(rate->edtER->text(), typed);
    }
    // Cancel returns to the window, while No closes it and drops the text. The "0" from the last
    // round is still in the box, so No must not run into the check of the rate.
    EXPECT_FALSE(closeWith(rate, {win::mbCancel}));
    EXPECT_TRUE(closeWith(rate, {win::mbNo}));
    EXPECT_TRUE(rate.isNull());
    EXPECT_EQ(rates(), before);
}

TEST_F(ProductsTest, AFailedWriteIsToldAndKeepsTheWindowOpenWithTheRate) {
    // The trigger makes the server refuse each insert, so the rate passes the window's own check
    // and only the write fails.
    data.database().exec({u"create exception rateRefused 'refused'"_s,
                          u"create trigger refuse for exchangeRates active before insert as"
                          " begin exception rateRefused; end"_s});
    window->sgProducts->setCurrentCell(1, 1);
    QPointer<TfrmNewExchangeRate> rate = window->paERClick();
    ASSERT_FALSE(rate.isNull());
    // A window that was never shown counts as hidden, so without this the later isHidden() check
    // could not tell whether the failed write had hidden it.
    rate->show();
    const QStringList before = rates();
    rate->edtER->setText(u"45"_s);
    EXPECT_FALSE(closeWith(rate, {win::mbYes}));
    EXPECT_EQ(env.dialogs().messages().last().text, u"Помилка при записі курсу валюти в базу даних!"_s);
    ASSERT_FALSE(rate.isNull());
    EXPECT_FALSE(rate->isHidden());
    EXPECT_EQ(rate->edtER->text(), u"45"_s);
    EXPECT_EQ(rates(), before);

    // The server will not drop a trigger while statements or a transaction still hold its table.
    // The prepared statements are released first, then the transaction that the reads and the
    // failed insert used is ended.
    dm->db.dropPreparedStatements(); // before the trigger goes
    dm->IBTransaction.Commit();
    data.database().exec(u"drop trigger refuse"_s);
    // The rate is not typed again: the second close stores the "45" still in the box. Exactly one
    // more row shows that the failed attempt left nothing behind.
    EXPECT_TRUE(closeWith(rate, {win::mbYes})) << "the same rate once the write works";
    EXPECT_EQ(rates().size(), before.size() + 1);
}

TEST_F(ProductsTest, ClosingTheProductsWindowOnlyHidesIt) {
    window->show();
    window->bbCancel->click();
    // Had the close scheduled a delete, it would happen here and the QPointer would be null in the
    // next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isHidden());
}

} // namespace
