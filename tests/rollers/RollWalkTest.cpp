// The roller-shutter calculator gives the same item for the same inputs whatever was entered
// before: a window walked through the user's choices and sizes (far outside the limits too, typed
// key by key as a user types them) and a fresh window that reaches the walk's last screen
// directly hand over the same lines, slots and grid row, or refuse OK with the same box. The
// windows are the real calculator inside an order on the demo catalogue, found by their controls'
// names, and every box is answered by the test's dialog recorder.
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderWindows.h"
#include "rollers/window/RollOrder.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

namespace {

// The lists and ticks a user sets, in the order a fresh window takes them (the control type
// first: it sets the lock; the manual control before the lock; a tick before what it opens).
const char* const Lists[] = {"cbControlType", "cbSlat",          "cbSlatColor", "cbManualControl",
                             "cbShaft",       "cbBox",           "cbBoxColor",  "cbGuide",
                             "cbLock",        "cbCorner",        "cbMotor",     "cbControlUnit",
                             "cbSwitch",      "cbRemoteControl", "cbSideCT",    "cbCassetteColor",
                             "cbCassette",    "cbCardanSide",    "cbLockSlat"};
const char* const Ticks[] = {"cbxManualOverride", "cbxGuideWithSlide", "cbxHandle",
                             "cbxLockSlat",       "rbRollDimentions",  "rbOpeningDimentions",
                             "cbxAddbox",         "cbxAddGuides",      "cbxAddBottomSlat"};

// Sizes a walk types: usual ones, the limits' edges, far beyond every limit, and one too short
// for the chain to run.
const char* const Widths[] = {"1200", "600",  "800",  "1500", "2400", "3100",
                              "3600", "6000", "9999", "250",  "99"};
const char* const Heights[] = {"1400", "1000", "2000", "2600", "3000", "5000", "9999", "300", "99"};
// Where a walk ends: sizes an item of most profiles and drives can be made in.
const std::pair<const char*, const char*> Ends[] = {{"1200", "1400"}, {"800", "1000"},  {"1500", "1600"},
                                                    {"2000", "2200"}, {"2400", "2400"}, {"700", "900"}};

// What a window shows that the user can set: the sizes, each list's text, each tick, the remote
// count; and the slots it would store.
struct Screen {
    QString width, height, remotes;
    QMap<QString, QString> lists;
    QMap<QString, bool> ticks;
    QStringList slots;
};

// What OK did: the boxes it showed, and the item the order took (none when it refused).
struct Outcome {
    QStringList boxes;
    bool handedOver = false;
    QStringList lines, slots, row;
};

QString lineText(const orders::TOrderCalcLine& line) {
    return QStringList{QString::number(line.number),         line.code,
                       QString::number(line.colorId),        line.kitName,
                       QString::number(line.qunt, 'g', 12),  QString::number(line.quantity),
                       QString::number(line.price, 'g', 12), QString::number(line.waste, 'g', 12),
                       QString::number(line.margin, 'g', 12)}
        .join(u8(" | "));
}

// Where two lists of texts part: the first differing entry of each.
std::string firstDifference(const QStringList& a, const QStringList& b) {
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            return "at " + std::to_string(i + 1) + ": \"" + a.value(i).toStdString() + "\" against \"" +
                   b.value(i).toStdString() + "\"";
    }
    return "none";
}

class RollWalkTest : public CalculatorWindowTest {
protected:
    void registerCalculator() override { registerRollCalculator(); }

    QPointer<TfrmRoll> addRollerItem() {
        QPointer<TfrmRoll> w = addItem<TfrmRoll>(&TfrmItemChoise::rbRoll);
        EXPECT_TRUE(w);
        return w;
    }

    template <class Control> static Control* control(TfrmRoll* w, const char* name) {
        auto* found = w->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static bool usable(TfrmRoll* w, QWidget* c) { return c->isEnabled() && c->isVisibleTo(w); }

    // Types the size over the edit's text, key by key.
    static void typeSize(TfrmRoll* w, const char* edit, const QString& size) {
        QLineEdit* box = control<QLineEdit>(w, edit);
        box->setFocus();
        box->selectAll();
        for (QChar key : size)
            type(box, key);
        ASSERT_EQ(box->text(), size) << edit;
    }

    static Screen screenOf(TfrmRoll* w) {
        Screen screen;
        screen.width = control<QLineEdit>(w, "edtWidth")->text();
        screen.height = control<QLineEdit>(w, "edtHeight")->text();
        screen.remotes = control<QLineEdit>(w, "edtRCQuantity")->text();
        for (const char* name : Lists)
            screen.lists.insert(QString::fromLatin1(name), control<QComboBox>(w, name)->currentText());
        for (const char* name : Ticks)
            screen.ticks.insert(QString::fromLatin1(name), control<QAbstractButton>(w, name)->isChecked());
        orders::ItemBuffers item;
        w->saveFormDetails(item);
        for (int slot = 1; slot < orders::MaxFormDetails; ++slot)
            screen.slots << item.formDetail(slot);
        return screen;
    }

    // One random step of the user's: a size typed, an entry picked, a tick or a radio clicked, a
    // remote count typed.
    void randomStep(TfrmRoll* w, std::mt19937& random) {
        const auto pick = [&random](auto size) {
            return std::uniform_int_distribution<int>(0, int(size) - 1)(random);
        };
        switch (pick(10)) {
        case 0:
        case 1:
            typeSize(w, "edtWidth", u8(Widths[pick(std::size(Widths))]));
            break;
        case 2:
        case 3:
            typeSize(w, "edtHeight", u8(Heights[pick(std::size(Heights))]));
            break;
        case 4:
        case 5:
        case 6: {
            QComboBox* list = control<QComboBox>(w, Lists[pick(std::size(Lists))]);
            if (usable(w, list) && list->count() > 0)
                choose(list, list->itemText(pick(list->count())));
            break;
        }
        case 7:
        case 8: {
            auto* tick = control<QAbstractButton>(w, Ticks[pick(std::size(Ticks))]);
            if (usable(w, tick))
                tick->click();
            break;
        }
        default: {
            QLineEdit* remotes = control<QLineEdit>(w, "edtRCQuantity");
            if (usable(w, remotes))
                remotes->setText(QString::number(1 + pick(5)));
            break;
        }
        }
    }

    // A fresh window for a new item given the screen directly: the sizes typed, then every list,
    // tick and count the user can set made the same, in a few rounds (a choice may open another).
    QPointer<TfrmRoll> reachDirectly(const Screen& screen) {
        QPointer<TfrmRoll> fresh = addRollerItem();
        if (!fresh)
            return fresh;
        typeSize(fresh, "edtWidth", screen.width);
        typeSize(fresh, "edtHeight", screen.height);
        for (int round = 0; round < 4; ++round) {
            bool changed = false;
            for (const char* name : Lists) {
                QComboBox* list = control<QComboBox>(fresh, name);
                const QString wanted = screen.lists.value(QString::fromLatin1(name));
                if (list->currentText() != wanted && usable(fresh, list) && list->findText(wanted) >= 0) {
                    choose(list, wanted);
                    changed = true;
                }
            }
            for (const char* name : Ticks) {
                auto* tick = control<QAbstractButton>(fresh, name);
                if (!tick->isChecked() && screen.ticks.value(QString::fromLatin1(name)) &&
                    usable(fresh, tick)) {
                    tick->click(); // a radio button is unselected by selecting the other
                    changed = true;
                } else if (tick->isChecked() && !screen.ticks.value(QString::fromLatin1(name)) &&
                           usable(fresh, tick) && qobject_cast<QCheckBox*>(tick)) {
                    tick->click();
                    changed = true;
                }
            }
            QLineEdit* remotes = control<QLineEdit>(fresh, "edtRCQuantity");
            if (remotes->text() != screen.remotes && usable(fresh, remotes)) {
                remotes->setText(screen.remotes);
                changed = true;
            }
            if (!changed)
                break;
        }
        return fresh;
    }

    Outcome pressOk(QPointer<TfrmRoll>& w) {
        Outcome result;
        const qsizetype shown = environment.dialogs().texts().size();
        const int items = order->document().itemCount();
        control<QPushButton>(w, "bbOk")->click();
        flushEvents();
        result.boxes = environment.dialogs().texts().mid(shown);
        result.handedOver = w.isNull();
        if (!result.handedOver) {
            EXPECT_EQ(order->document().itemCount(), items) << "refused, yet the order took an item";
            delete w.data();
            return result;
        }
        EXPECT_EQ(order->document().itemCount(), items + 1);
        const orders::ItemBuffers& item = order->document().buffers(items + 1);
        for (const orders::TOrderCalcLine& line : item.lines())
            result.lines << lineText(line);
        for (int slot = 1; slot < orders::MaxFormDetails; ++slot)
            result.slots << item.formDetail(slot);
        for (int column = orders::colName; column <= orders::colSum; ++column)
            result.row << cell(items + 1, column);
        return result;
    }

    // The walked window's OK, then a fresh one's on its last screen (one calculator is open at a
    // time): both show and hand over the same.
    void expectSameAsFresh(QPointer<TfrmRoll>& walked) {
        const Screen last = screenOf(walked);
        const Outcome first = pressOk(walked);
        QPointer<TfrmRoll> fresh = reachDirectly(last);
        ASSERT_TRUE(fresh);
        const QStringList freshSlots = screenOf(fresh).slots;
        EXPECT_EQ(last.slots, freshSlots) << "slots " << firstDifference(last.slots, freshSlots);
        const Outcome second = pressOk(fresh);
        EXPECT_EQ(first.boxes.join(u8("\n")).toStdString(), second.boxes.join(u8("\n")).toStdString());
        EXPECT_EQ(first.handedOver, second.handedOver);
        EXPECT_EQ(first.lines, second.lines) << "lines " << firstDifference(first.lines, second.lines);
        EXPECT_EQ(first.slots, second.slots);
        EXPECT_EQ(first.row, second.row) << "row " << firstDifference(first.row, second.row);
        handedOver += first.handedOver ? 1 : 0;
    }

    int handedOver = 0;
};

} // namespace

TEST_F(RollWalkTest, SizesThroughLargeOnesAndBackGiveWhatAFreshWindowGives) {
    // PA 37 on a motor at 1200 x 1400: shaft 40, box 150, "Nero 35/6" for 1,624 Nm in a fresh
    // window (demo catalogue). Typing on to a
    // size no 40 mm motor carries and back must not leave the larger shaft, box and motor behind.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> detour; // (edit, size) typed in turn
    } cases[] = {
        {"to 6000 x 5000 and back",
         {{"edtWidth", "6000"}, {"edtHeight", "5000"}, {"edtWidth", "1200"}, {"edtHeight", "1400"}}},
        {"the height alone to 3000 and back", {{"edtHeight", "3000"}, {"edtHeight", "1400"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<TfrmRoll> w = addRollerItem();
        ASSERT_TRUE(w);
        typeSize(w, "edtWidth", u8("1200"));
        typeSize(w, "edtHeight", u8("1400"));
        choose(control<QComboBox>(w, "cbSlat"), u8("PA 37"));
        choose(control<QComboBox>(w, "cbControlType"), u8("двигун"));
        EXPECT_EQ(w->cbShaft->currentText(), u8("40"));
        EXPECT_EQ(w->cbBox->currentText(), u8("150"));
        EXPECT_EQ(w->cbMotor->currentText(), u8("Nero 35/6"));
        EXPECT_EQ(w->edtMoment->text(), u8("1,624"));
        for (const auto& [edit, size] : c.detour)
            typeSize(w, edit, u8(size));
        EXPECT_EQ(w->cbShaft->currentText(), u8("40"));
        EXPECT_EQ(w->cbMotor->currentText(), u8("Nero 35/6"));
        expectSameAsFresh(w);
    }
    EXPECT_EQ(handedOver, 2);
}

TEST_F(RollWalkTest, RandomWalksHandOverWhatAFreshWindowGivesForTheirLastScreen) {
    constexpr unsigned Walks = 16;
    constexpr int Steps = 28;
    for (unsigned seed = 1; seed <= Walks; ++seed) {
        SCOPED_TRACE("walk of seed " + std::to_string(seed));
        std::mt19937 random(seed);
        if (seed > 1) { // each walk in an order of its own, which never runs full
            delete order.data();
            order = createNewOrderWindow(u8("new"));
            ASSERT_TRUE(order);
        }
        QPointer<TfrmRoll> w = addRollerItem();
        ASSERT_TRUE(w);
        typeSize(w, "edtWidth", u8("1200"));
        typeSize(w, "edtHeight", u8("1400"));
        for (int step = 0; step < Steps; ++step)
            randomStep(w, random);
        const auto& [width, height] =
            Ends[std::uniform_int_distribution<int>(0, int(std::size(Ends)) - 1)(random)];
        typeSize(w, "edtWidth", u8(width));
        typeSize(w, "edtHeight", u8(height));
        expectSameAsFresh(w);
        if (HasFailure()) {
            std::cout << "the walk of seed " << seed << " differs from a fresh window\n";
            break;
        }
    }
    // Refusals alone would prove nothing: most walks end in an item.
    EXPECT_GE(handedOver, int(Walks) / 2);
}
