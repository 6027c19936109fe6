// The roller-shutter calculator inside an order, on the demo catalogue: an item added through the
// item-choice dialog and handed over on OK with its grid row, lines and slots; a kit missing from
// the catalogue; the refusals that leave the order as it was; and one lookup per catalogue row.
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderWindows.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"
#include "platform/win/window/Dialogs.h"
#include "rollers/window/RollOrder.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/auth.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Drives the real calculator window inside an order: a test adds an item through the dialog, fills
// the fields, clicks OK and then reads the result from the order's document, its grid cells and
// the dialogs shown. The base fixture supplies the order, the demo data and the recorded dialogs,
// and this class adds the roller calculator and a ready motor item. Windows are held by QPointer,
// which turns null when the window is destroyed, so a null pointer after OK means the calculator
// closed. Events are flushed after a click before the outcome is read.
class RollHandOverTest : public CalculatorWindowTest {
protected:
    void registerCalculator() override { registerRollCalculator(); }

    // "Новий рядок" → roller shutter → OK in the item-choice dialog.
    QPointer<TfrmRoll> addRollerItem() { return addItem<TfrmRoll>(&TfrmItemChoise::rbRoll); }

    // A motor shutter of PA 45, 1500 x 1600, white, with the yellow key lock.
    QPointer<TfrmRoll> motorItem() {
        // The motor is not chosen here: the chain has to find one from the sizes, the profile and
        // the control type.
        QPointer<TfrmRoll> w = addRollerItem();
        EXPECT_TRUE(w);
        // A fatal gtest assertion cannot be used in a function that returns a value, so the null
        // window is handed back and the caller's ASSERT_TRUE stops the test.
        if (!w)
            return w;
        w->edtWidth->setText(u8("1500"));
        w->edtHeight->setText(u8("1600"));
        choose(w->cbSlat, u8("PA 45"));
        choose(w->cbSlatColor, u8("білий"));
        choose(w->cbControlType, u8("двигун"));
        choose(w->cbLock, u8("замок на ключ жовтий"));
        // Checked at the source, so that a chain that finds no motor shows up here and not as a
        // refused OK later.
        EXPECT_FALSE(w->cbMotor->currentText().isEmpty());
        return w;
    }

    // Adds up the lines as the order stored them, which makes the expected price independent of
    // the sum the calculator worked out for itself.
    static double itemCost(const orders::ItemBuffers& item, int quantity) {
        double sum = 0;
        for (const orders::TOrderCalcLine& line : item.lines())
            sum += orders::lineValue(line);
        return quantity * sum;
    }
};

} // namespace

TEST_F(RollHandOverTest, MotorItemAddedThroughTheItemChoiceDialogReachesGridLinesAndSlots) {
    WriteRegString(GeneralKey, QStringLiteral("rollerShutterDiscount"), QStringLiteral("10"));
    QPointer<TfrmRoll> w = motorItem();
    ASSERT_TRUE(w);
    // Copied now, because the window and its lists are gone after OK.
    const QString motor = w->cbMotor->currentText();
    w->bbOk->click();
    flushEvents();
    EXPECT_TRUE(w.isNull()) << environment.dialogs().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(environment.dialogs().texts().isEmpty());
    EXPECT_EQ(framesTitled(u8("Прорахунок захисних ролетів")), 0) << "the frame goes with the calculator";
    ASSERT_EQ(order->document().itemCount(), 1);

    // Items are numbered from 1, so the first item added is buffers(1).
    const orders::ItemBuffers& item = order->document().buffers(1);
    const std::vector<orders::TOrderCalcLine> lines = item.lines();
    // Fatal, because front, back and the index 1 below need lines to be there.
    ASSERT_GT(lines.size(), 20u);
    // The first line's code is built from the profile family and the content of slot 24, so the
    // line and the slot must agree.
    EXPECT_EQ(lines.front().code, u8("SK 45/") + item.formDetail(24));
    EXPECT_EQ(lines[1].code, u8("PA 45"));
    EXPECT_EQ(lines.back().code, u8("PIN 4x32"));
    QStringList codes;
    for (const orders::TOrderCalcLine& line : lines) {
        codes << line.code;
        // A kit name and a price above 0 show that the line was completed from the catalogue. An
        // error line has no name.
        EXPECT_FALSE(line.kitName.isEmpty()) << line.code.toStdString();
        EXPECT_GT(line.price, 0) << line.code.toStdString();
    }
    // The motor comes from the chain's choice, and the others are fixed codes this item must
    // contain.
    for (const QString& code : {motor, u8("ZM2+"), u8("SAL"), u8("IS 11"), u8("LBL 5020")})
        EXPECT_TRUE(codes.contains(code)) << code.toStdString();
    EXPECT_FALSE(codes.contains(u8("ERROR")));

    // Slots 1 to 41 hold the inputs, the rest stay empty.
    EXPECT_EQ(item.formDetail(1), u8("1500"));
    EXPECT_EQ(item.formDetail(2), u8("1600"));
    EXPECT_EQ(item.formDetail(3), u8("1"));
    EXPECT_EQ(item.formDetail(4), u8("PA 45"));
    EXPECT_EQ(item.formDetail(8), u8("двигун"));
    EXPECT_EQ(item.formDetail(10), u8("замок на ключ жовтий"));
    EXPECT_EQ(item.formDetail(14), motor);
    // A switch is stored as the text "false", not left empty, which sets it apart from an unused
    // slot.
    EXPECT_EQ(item.formDetail(28), u8("false"));
    EXPECT_TRUE(item.formDetail(42).isEmpty());

    // The calculator wrote its prices in euro with the product margin of 10 %; the order in hryvnia
    // converted them at the product's rate and recomputed the row with the calculator's discount.
    const double cost = itemCost(item, 1);
    // With a cost of 0 the price comparisons below would prove nothing.
    ASSERT_GT(cost, 0);
    const QString rate = u8("47,35"); // the demo's newest rate of the product, of 3 June 2025
    // The price is rounded to hundredths in euro before it is converted, as it passes through the
    // grid as text. For a cost of 100.004 that is 110.00 x 47.35 = 5208.50, while converting the
    // unrounded 110.0044 would give 5208.71.
    const double rawPrice = win::parseFloat(win::formatFloat(1.1 * cost, 2));
    const QString price = win::formatFloat(rawPrice * win::parseFloat(rate), 2);
    EXPECT_EQ(cell(1, orders::colNumber), u8("1"));
    EXPECT_EQ(cell(1, orders::colName), u8("Ролета захисна, 1500x1600, PA 45, білий/білий, двигун"));
    EXPECT_EQ(cell(1, orders::colQuantity), u8("1,000"));
    EXPECT_EQ(cell(1, orders::colUnit), u8("шт."));
    EXPECT_EQ(cell(1, orders::colPrice), price);
    EXPECT_EQ(cell(1, orders::colPriceWithMargin), price);
    // Equal to the unit price because the quantity is 1.
    EXPECT_EQ(cell(1, orders::colSumBeforeDiscount), price);
    EXPECT_EQ(cell(1, orders::colDiscount), u8("10,00"));
    EXPECT_EQ(cell(1, orders::colRate), rate);
    // The tolerance covers a rounding to hundredths, at most 0.005, and a little floating-point
    // error.
    EXPECT_NEAR(win::parseFloat(cell(1, orders::colSum)), win::parseFloat(price) * 0.9, 0.006);
}

TEST_F(RollHandOverTest, KitMissingFromTheCatalogueGivesAnErrorLineAndTheItemIsStillPriced) {
    // Deleted before the calculator opens, so that no lookup can have seen the row.
    data.database().exec(QStringLiteral("delete from prices where prKitCode = 'LBL 5020'"));
    QPointer<TfrmRoll> w = motorItem();
    ASSERT_TRUE(w);
    w->bbOk->click();
    flushEvents();
    ASSERT_EQ(order->document().itemCount(), 1);
    const std::vector<orders::TOrderCalcLine> lines = order->document().buffers(1).lines();
    // Line numbers start at 1, so 0 stands for "no error line found".
    int place = 0;
    for (const orders::TOrderCalcLine& line : lines) {
        if (line.code == u8("ERROR"))
            place = line.number;
    }
    // Fatal, because size_t(0) - 1 would wrap round to a huge index in the next statement.
    ASSERT_GT(place, 0);
    const orders::TOrderCalcLine& error = lines[size_t(place) - 1];
    EXPECT_DOUBLE_EQ(error.price, 99);
    EXPECT_TRUE(error.kitName.isEmpty());
    // As numbers start at 1 and indexes at 0, the error line's number is the index of the line
    // after it.
    EXPECT_EQ(lines[size_t(place)].code, u8("RVT 4x10")); // the build went on
    // The whole list is compared, so exactly one warning may appear, and it names the same
    // position as the line.
    EXPECT_EQ(environment.dialogs().texts(),
              QStringList{u8("Помилка при підборі комплектуючих! Ціна ролети невірна! Невірна позиція ") +
                          QString::number(place) + u8(", код: LBL 5020")});
    const double cost = itemCost(order->document().buffers(1), 1);
    // The 99 of the error line is part of the cost, with the other lines on top.
    EXPECT_GT(cost, 99);
    const double rate = win::parseFloat(cell(1, orders::colRate));
    // The same two roundings as for a complete item: in euro first, then after the conversion.
    EXPECT_EQ(cell(1, orders::colPrice),
              win::formatFloat(win::parseFloat(win::formatFloat(1.1 * cost, 2)) * rate, 2));
}

TEST_F(RollHandOverTest, RefusedHandOverLeavesTheOrderAsItWasAndASecondOkWritesEachLineOnce) {
    QPointer<TfrmRoll> w = motorItem();
    ASSERT_TRUE(w);
    // Written while the window is already open, so OK has to read the discount at the click. At
    // 100 % nothing is left to divide by, and no grid row can be made.
    WriteRegString(GeneralKey, QStringLiteral("rollerShutterDiscount"), QStringLiteral("100"));
    w->bbOk->click();
    flushEvents();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(environment.dialogs().texts(), QStringList{u8("Помилка при підрахунку вартості ролети!")});
    EXPECT_EQ(order->document().itemCount(), 0);
    // The grid is checked as well as the document, since a half-done hand-over could leave a row
    // without an item.
    EXPECT_TRUE(cell(1, orders::colNumber).isEmpty());

    // The same window is used again: its inputs must have survived the refusal, and the new
    // discount must take effect.
    WriteRegString(GeneralKey, QStringLiteral("rollerShutterDiscount"), QStringLiteral("0"));
    w->bbOk->click();
    flushEvents();
    EXPECT_TRUE(w.isNull());
    ASSERT_EQ(order->document().itemCount(), 1);
    const std::vector<orders::TOrderCalcLine> lines = order->document().buffers(1).lines();
    // Code and colour together identify a line of this item. Lines left over from the refused
    // first attempt would turn up here as repeats.
    QSet<QString> seen;
    for (const orders::TOrderCalcLine& line : lines)
        EXPECT_FALSE(seen.contains(line.code + QString::number(line.colorId))) << line.code.toStdString();
    EXPECT_EQ(lines.back().code, u8("PIN 4x32"));
    // The numbering must run from the first line to the last without counting the earlier attempt.
    EXPECT_EQ(lines.back().number, int(lines.size()));
}

TEST_F(RollHandOverTest, OkHandsOverWhatCanBeBuiltAndRefusesAnItemWithoutItsDrive) {
    const struct {
        const char* name;
        const char* width;
        const char* height;
        const char* profile;
        const char* control;
        const char* shaft; // picked by the user; empty: the chain's
        const char* sql;   // run on the catalogue first
        QString refusal;   // empty: handed over
        const char* drive; // the line the item is driven by, for a handed-over spring or motor item
    } cases[] = {
        {"AEG 56 in its default box 165", "800", "1000", "AEG 56", "пружина", "", "", QString(), "SPR "},
        {"PE 44 on shaft 40, where the torque table has no factor", "800", "1000", "PE 44", "двигун", "", "",
         QString(), "Nero "},
        {"spring on shaft 102", "3700", "1500", "PA 77", "пружина", "102", "",
         u8("Неможливо встановити пружину на 102 вал"), ""},
        // The box names the torque the window shows on the shaft the motor search ended on.
        {"no motor carries the torque", "1500", "1600", "PA 45", "двигун", "",
         "update motors set mtActive = 0",
         u8("Ви не заповнили всі необхідні поля!\nЖоден двигун не підходить для моменту сили {torque} НМ на "
            "валу 60"),
         ""},
    };
    for (const auto& c : cases) {
        // The change to the catalogue stays in force for the cases that follow. The row that
        // switches off every motor therefore stands last, and a new motor case belongs above it.
        if (*c.sql)
            data.database().exec(u8(c.sql));
        // The dialog texts pile up over the loop, so only those after this mark belong to the
        // current case.
        const qsizetype shownBefore = environment.dialogs().texts().size();
        // Items handed over by earlier cases stay in the order, so the count is compared with this
        // start value and not with 0.
        const int items = order->document().itemCount();
        QPointer<TfrmRoll> w = addRollerItem();
        ASSERT_TRUE(w) << c.name;
        w->edtWidth->setText(u8(c.width));
        w->edtHeight->setText(u8(c.height));
        choose(w->cbSlat, u8(c.profile));
        choose(w->cbControlType, u8(c.control));
        // Picked last, after the entries that make the chain choose a shaft, or the chain could
        // replace it.
        if (*c.shaft)
            choose(w->cbShaft, u8(c.shaft));
        w->bbOk->click();
        flushEvents();
        if (!c.refusal.isEmpty()) {
            // The torque is calculated, so the expected text holds a placeholder that is filled
            // from the window's own field. This also proves that the message and the window show
            // the same figure.
            EXPECT_EQ(environment.dialogs().texts().mid(shownBefore),
                      QStringList{QString(c.refusal).replace(u8("{torque}"), w->edtMoment->text())})
                << c.name;
            EXPECT_EQ(order->document().itemCount(), items) << c.name;
            ASSERT_FALSE(w.isNull()) << c.name;
            // A refused window stays open, so it is removed by hand before the next case adds its
            // own.
            delete w.data();
            continue;
        }
        EXPECT_TRUE(w.isNull())
            << c.name << ": " << environment.dialogs().texts().mid(shownBefore).join(u8("; ")).toStdString();
        ASSERT_EQ(order->document().itemCount(), items + 1) << c.name;
        bool driven = false;
        // The catalogue decides the exact spring or motor, so the start of the code is enough:
        // "SPR " or "Nero ".
        for (const orders::TOrderCalcLine& line : order->document().buffers(items + 1).lines())
            driven = driven || line.code.startsWith(u8(c.drive));
        EXPECT_TRUE(driven) << c.name;
    }
}

TEST_F(RollHandOverTest, WeightStopKeepsTheWindowOpenWithItsFaultLine) {
    QPointer<TfrmRoll> w = addRollerItem();
    ASSERT_TRUE(w);
    w->edtWidth->setText(u8("2500"));
    w->edtHeight->setText(u8("2500"));
    choose(w->cbSlat, u8("PA 77"));
    choose(w->cbControlType, u8("ручний"));
    // A gear drive is typed, not offered; the shown weight is one the gear could still move.
    w->cbManualControl->setEditText(u8("редукторний"));
    // Typed over the calculated weight. OK must refuse all the same, so the stop cannot rest on
    // this field alone.
    w->edtRollWeight->setText(u8("10,000"));
    // With an empty box OK would refuse for a missing field, and the weight check would not be
    // what is tested.
    ASSERT_FALSE(w->cbBox->currentText().isEmpty());
    w->bbOk->click();
    flushEvents();
    ASSERT_FALSE(w.isNull()) << environment.dialogs().texts().join(QLatin1Char('\n')).toStdString();
    // The reason is looked for among the window's fault lines, which may hold others too.
    EXPECT_TRUE(
        w->mmFaults->toPlainText().contains(u8("Вага перевищує допустиму для редукторного типу управління!")))
        << w->mmFaults->toPlainText().toStdString();
    EXPECT_EQ(order->document().itemCount(), 0);
}

TEST_F(RollHandOverTest, OkAfterTheOrderWindowClosedHandsNothingOver) {
    QPointer<TfrmRoll> w = motorItem();
    ASSERT_TRUE(w);
    // Destroys the order while its calculator is still open. The calculator must survive that and
    // notice at OK that there is nobody to hand the item to.
    delete order.data();
    flushEvents();
    w->bbOk->click();
    flushEvents();
    // The window stays, so the user's inputs are not lost with the order.
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(environment.dialogs().texts(), QStringList{u8("Помилка при підрахунку вартості ролети!")});
}

TEST_F(RollHandOverTest, EachRecomputeLooksEveryCatalogueRowUpOnce) {
    QPointer<TfrmRoll> w = motorItem();
    ASSERT_TRUE(w);
    w->cbxManualOverride->setChecked(false);
    QStringList statements;
    // Records each statement together with its bound values. The same SQL with another kit code is
    // a different lookup, while the same text with the same values is a repeat.
    dm->db.statementObserver = [&statements](const QString& text, const std::vector<QVariant>& values) {
        QString call = text;
        for (const QVariant& value : values)
            call += QLatin1Char('|') + value.toString();
        statements << call;
    };
    // Checks what was recorded since the last call and then empties the list, so the chain and OK
    // are judged apart. A row that both of them read is no repeat.
    const auto expectNoRepeat = [&statements](const char* what) {
        QSet<QString> seen;
        for (const QString& call : statements) {
            EXPECT_FALSE(seen.contains(call)) << what << ": " << call.toStdString();
            seen.insert(call);
        }
        // An empty list has no repeats either, so this makes sure that the observer saw something.
        EXPECT_FALSE(statements.isEmpty()) << what;
        statements.clear();
    };
    // One changed field sets off one recompute, from 1600 to 1700 mm.
    w->edtHeight->setText(u8("1700"));
    expectNoRepeat("the chain");
    w->bbOk->click();
    // Removed before the events are flushed, so that statements run while the window closes are
    // not counted. It also holds a reference to the local list and must not outlive the test.
    dm->db.statementObserver = nullptr;
    flushEvents();
    EXPECT_TRUE(w.isNull());
    // OK reads the catalogue rows, the product's terms and rate, and the order's currency check,
    // each once: the hand-over takes the product's currency and rate that OK read.
    expectNoRepeat("OK");
}

TEST_F(RollHandOverTest, OpensCentredWithinItsSizeLimitsWithWholeCaptionsAndNoGoesWithItsFrame) {
    // Larger than the largest size asked for below, so the area does not limit the frame.
    area.resize(1400, 900);
    QPointer<TfrmRoll> w = addRollerItem();
    ASSERT_TRUE(w);
    flushEvents();
    // The size limits belong to the subwindow frame around the calculator, so the frame is what
    // gets measured and resized.
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    const QRect room(QPoint(0, 0), area.viewport()->size());
    // Centres are whole pixels, so odd and even sizes may differ by a pixel each way.
    EXPECT_LE((frame->geometry().center() - room.center()).manhattanLength(), 2) << "centred";
    // Width at least 850, height 600 to 608, frame included, whatever the user drags it to.
    const std::pair<QSize, QSize> asked[] = {{QSize(700, 500), QSize(850, 600)},
                                             {QSize(1000, 604), QSize(1000, 604)},
                                             {QSize(1100, 800), QSize(1100, 608)}};
    // 700 x 500 grows to the minimum, 1000 x 604 lies within the limits and stays, and 1100 x 800
    // loses height but keeps its width.
    for (const auto& [wanted, got] : asked) {
        frame->resize(wanted);
        EXPECT_EQ(frame->size(), got) << wanted.width() << 'x' << wanted.height();
    }

    // The captions beside the lists and in the size box show whole and clear their neighbours.
    for (const char* name : {"lblManualControl", "lblCardanTransmission", "lblCardanSide", "cbxAddGuides",
                             "cbxAddbox", "cbxAddBottomSlat"}) {
        const auto* control = w->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        // The size hint is the width the caption needs, so a wider hint would mean cut-off text.
        EXPECT_LE(control->sizeHint().width(), control->width()) << name;
        for (const QObject* object : control->parentWidget()->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(object);
            // Hidden siblings may share the same place, so just those that would show with the
            // window are compared.
            if (sibling && sibling != control && sibling->isVisibleTo(w)) {
                EXPECT_FALSE(sibling->geometry().intersects(control->geometry()))
                    << name << " under " << sibling->objectName().toStdString();
            }
        }
    }
    const QPushButton* calculate = w->bbCalcRollDimentions;
    // The caption is broken over lines to fit the button. Joined with spaces it must read as the
    // full phrase.
    EXPECT_EQ(calculate->text().split(QLatin1Char('\n')).join(QLatin1Char(' ')),
              u8("Порахувати розміри ролети"));
    // The lines are measured one by one, as each has to fit the width by itself.
    for (const QString& line : calculate->text().split(QLatin1Char('\n')))
        EXPECT_LT(calculate->fontMetrics().horizontalAdvance(line), calculate->width()) << line.toStdString();
    EXPECT_LE(calculate->sizeHint().height(), calculate->height());

    // Set before the click, because the question comes up while the click is being handled.
    environment.dialogs().answer(win::mbNo);
    w->bbClose->click();
    flushEvents();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(framesTitled(u8("Прорахунок захисних ролетів")), 0) << "no empty frame stays";
}
