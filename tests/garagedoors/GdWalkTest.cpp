// Seeded random walks through the door window on the demo catalogue: a user types sizes (far
// outside every limit too), picks from the lists, ticks boxes and presses OK, changes his mind and
// then sets the door he wants. A fresh window given only those last steps must hand over the same
// item: its lines, its slots, its grid row and price. Every fourth walk starts from a copy of a
// stored door instead. A failing walk prints its seed and steps; ORVENIX_DOOR_WALK_SEED runs from
// another seed, ORVENIX_DOOR_WALKS sets how many walks run and ORVENIX_DOOR_WALK_TRACE prints
// every step as it is done.
#include "garagedoors/GdSlotTable.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "tests/garagedoors/DoorWindowTest.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/TestText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <vector>

namespace {

// What the user does in one step: types a text into an edit, picks an entry of a list or sets a
// box ("true" ticked, "false" not).
struct Step {
    QString control;
    QString value;
};

QString describe(const std::vector<Step>& steps) {
    QStringList texts;
    for (const Step& step : steps)
        texts << step.control + QStringLiteral(" = ") + step.value;
    return texts.join(QStringLiteral("; "));
}

int environmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Sizes of the detours, most of them far outside what any door admits, and the doors a walk ends
// with: width, height, headroom.
const QStringList DetourWidths =
    u8s({"150", "999", "1400", "2500", "3620", "4600", "6000", "7000", "9000", "9999"});
const QStringList DetourHeights =
    u8s({"100", "1700", "1750", "1850", "2125", "2600", "3200", "3500", "5000", "6645", "9000", "9999"});
const QStringList DetourHeadrooms = u8s({"50", "150", "200", "300", "450", "700", "1000", "3000", "9999"});
const char* const DoorSizes[][3] = {{"2500", "2125", "300"}, {"3000", "2250", "450"},
                                    {"4000", "2500", "700"}, {"4600", "3200", "700"},
                                    {"1400", "1750", "300"}, {"3500", "3000", "600"}};

// The other edits a detour types into, with the texts it types.
const std::map<QString, QStringList> DetourEdits{
    {u8("edtQuantity"), u8s({"1", "2"})},          {u8("edtHL"), u8s({"300", "1500", "2000"})},
    {u8("edtHiddenPart"), u8s({"5", "20", "45"})}, {u8("edtBottomPanelCut"), u8s({"10", "60"})},
    {u8("edtWindowQuantity"), u8s({"1", "3"})},    {u8("edtPanelDiscount"), u8s({"5", "12"})},
};

// The lists and boxes the last steps visit first, in the order the chain depends on them; the
// other controls follow in the window's own order.
const QStringList LeadingControls =
    u8s({"cbHeadroomType", "cbPitch", "edtHL", "cbPanel", "cbPanelColor", "cbPanelStructure",
         "cbPanelColorRal", "cbControlType", "cbSideCT", "cbSpringType", "cbMotor", "edtQuantity"});

class GdWalkTest : public DoorWindowTest {
protected:
    // The window's controls a step may set, in the window's own order.
    static QList<QWidget*> stepControls(TfrmGd& w) {
        QList<QWidget*> controls;
        for (QWidget* control : w.findChildren<QWidget*>()) {
            const QString name = control->objectName();
            if (qobject_cast<QCheckBox*>(control) || qobject_cast<QComboBox*>(control))
                controls << control;
            else if (qobject_cast<QLineEdit*>(control) && (name == u"edtWidth" || name == u"edtHeight" ||
                                                           name == u"edtHeadroom" || DetourEdits.count(name)))
                controls << control;
        }
        return controls;
    }

    // The control is there for the user: enabled and not hidden (on whichever tab it is).
    static bool offered(const TfrmGd& w, QWidget* control) {
        if (!control->isEnabled())
            return false;
        for (QWidget* up = control; up && up != &w; up = up->parentWidget()) {
            if (up->isHidden() && !qobject_cast<QStackedWidget*>(up->parentWidget()))
                return false;
        }
        return true;
    }

    // Does the step as a user would: keys typed over the selected text, an entry picked, a box
    // clicked when it is not as wanted. False when the window does not offer the step.
    static bool perform(TfrmGd& w, const Step& step) {
        QWidget* control = w.findChild<QWidget*>(step.control);
        if (!control || !offered(w, control))
            return false;
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setFocus();
            edit->selectAll();
            for (const QChar key : step.value)
                type(edit, key);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            if (list->findText(step.value, Qt::MatchExactly) < 0)
                return false;
            choose(list, step.value);
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            if (box->isChecked() != (step.value == orders::SlotTrue))
                box->click();
        }
        flushEvents(); // the repaint the step asked for
        if (qEnvironmentVariableIsSet("ORVENIX_DOOR_WALK_TRACE"))
            std::cout << "  " << step.control.toStdString() << " = " << step.value.toStdString() << '\n';
        return true;
    }

    template <typename T> const T& pick(const QList<T>& items) {
        return items.at(qsizetype(std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(random)));
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    // A step the window offers now, most often a size. A copied door keeps its brand, door type
    // and panel selection mode: changing them makes it a new door, which no copy would be.
    std::optional<Step> detourStep(TfrmGd& w, bool copy) {
        const double roll = std::uniform_real_distribution<double>(0, 1)(random);
        if (roll < 0.12)
            return Step{u8("edtWidth"), pick(DetourWidths)};
        if (roll < 0.24)
            return Step{u8("edtHeight"), pick(DetourHeights)};
        if (roll < 0.32)
            return Step{u8("edtHeadroom"), pick(DetourHeadrooms)};
        if (roll < 0.35)
            return Step{u8("bbOk"), QString()};
        QList<QWidget*> candidates;
        for (QWidget* control : stepControls(w)) {
            const bool makesNew = control->objectName() == u"cbManufacturer" ||
                                  control->objectName() == u"cbGdType" ||
                                  control->objectName() == u"cbxManualSelection";
            if (offered(w, control) && !(copy && makesNew))
                candidates << control;
        }
        if (candidates.isEmpty())
            return std::nullopt;
        QWidget* control = pick(candidates);
        if (auto* box = qobject_cast<QCheckBox*>(control))
            return Step{box->objectName(), box->isChecked() ? orders::SlotFalse : orders::SlotTrue};
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            QStringList others = itemsOf(list);
            others.removeAll(list->currentText());
            if (others.isEmpty())
                return std::nullopt;
            return Step{list->objectName(), pick(others)};
        }
        const auto edit = DetourEdits.find(control->objectName());
        if (edit == DetourEdits.end())
            return std::nullopt;
        return Step{control->objectName(), pick(edit->second)};
    }

    // The step's control shows what the step sets.
    static bool reached(TfrmGd& w, const Step& step) {
        QWidget* control = w.findChild<QWidget*>(step.control);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text() == step.value;
        if (auto* list = qobject_cast<QComboBox*>(control))
            return list->currentText() == step.value;
        if (auto* box = qobject_cast<QCheckBox*>(control))
            return box->isChecked() == (step.value == orders::SlotTrue);
        return false;
    }

    // Once more the steps whose control does not show what they set: a box only a later step
    // opened, a choice a later step put back.
    static void repeatUnreached(TfrmGd& w, const std::vector<Step>& steps) {
        for (int round = 0; round < 2; ++round) {
            for (const Step& step : steps) {
                if (!reached(w, step))
                    perform(w, step);
            }
        }
    }

    // The last steps done the way a user sets a door up.
    static void settle(TfrmGd& w, const std::vector<Step>& steps) {
        for (const Step& step : steps)
            perform(w, step);
        repeatUnreached(w, steps);
    }

    // The door the walk ends with, decided in the walked window as its steps are done: its sizes,
    // brand and door type, then every control the detour touched (and a few more) set to a choice
    // the window offers at that point.
    std::vector<Step> endSteps(TfrmGd& w, QStringList touched) {
        std::vector<Step> steps;
        const auto doStep = [&](const Step& step) {
            if (perform(w, step))
                steps.push_back(step);
        };
        const auto& size =
            DoorSizes[std::uniform_int_distribution<size_t>(0, std::size(DoorSizes) - 1)(random)];
        doStep({u8("edtWidth"), u8(size[0])});
        doStep({u8("edtHeight"), u8(size[1])});
        doStep({u8("edtHeadroom"), u8(size[2])});
        for (const char* name : {"cbManufacturer", "cbGdType"}) {
            auto* list = w.findChild<QComboBox*>(QString::fromLatin1(name));
            if (list->count() > 0)
                doStep({list->objectName(), pick(itemsOf(list))});
        }
        // A spring picked from the last calculation's list goes with the cycle class and count.
        if (touched.contains(u8("cbSpring")))
            touched << u8("cbxReinforcedTorsionSprings") << u8("cbTorsionSpringType")
                    << u8("cbSpringsQuantity");
        QStringList visits = LeadingControls;
        for (QWidget* control : stepControls(w)) {
            if (!visits.contains(control->objectName()))
                visits << control->objectName();
        }
        QStringList visited;
        // A control the detour touched that a later step opens is visited in the next round.
        for (int round = 0; round < 2; ++round) {
            for (const QString& name : visits) {
                if (name == u"cbManufacturer" || name == u"cbGdType" || name == u"cbSpring" ||
                    name == u"edtWidth" || name == u"edtHeight" || name == u"edtHeadroom" ||
                    visited.contains(name))
                    continue;
                QWidget* control = w.findChild<QWidget*>(name);
                if (!offered(w, control) || (round > 0 && !touched.contains(name)))
                    continue;
                visited << name;
                if (name == u"edtHL") {
                    // The high lift needs its HL: the least the range admits.
                    static const QRegularExpression range(QStringLiteral("(\\d+)-(\\d+)"));
                    const QRegularExpressionMatch match = range.match(w.lblHlcomment->text());
                    if (match.hasMatch() && match.captured(1) != u"0")
                        doStep({name, match.captured(1)});
                    continue;
                }
                if (!touched.contains(name) && !chance(0.15))
                    continue;
                if (qobject_cast<QCheckBox*>(control)) {
                    doStep({name, chance(0.5) ? orders::SlotTrue : orders::SlotFalse});
                } else if (auto* list = qobject_cast<QComboBox*>(control)) {
                    if (list->count() > 0)
                        doStep({name, pick(itemsOf(list))});
                } else if (const auto edit = DetourEdits.find(name); edit != DetourEdits.end()) {
                    doStep({name, pick(edit->second)});
                }
            }
        }
        repeatUnreached(w, steps);
        return steps;
    }

    // What a window handed over, or showed when OK refused it.
    struct Outcome {
        bool handedOver = false;
        QStringList boxes;         // the boxes OK showed
        orders::ItemBuffers shown; // the window's slots before OK
        orders::OrderGridRow row;
        orders::ItemBuffers item;
    };

    Outcome pressOk(QPointer<TfrmGd>& w) {
        Outcome outcome;
        outcome.shown = slotsOf(*w);
        const int row = w->itemRow();
        const qsizetype before = dialogs.messages().size();
        w->bbOk->click();
        flushEvents();
        outcome.boxes = dialogs.texts().mid(before);
        outcome.handedOver = !w;
        if (outcome.handedOver) {
            outcome.item = order->document().buffers(row);
            for (int column = 0; column < orders::GridColumnCount; ++column)
                outcome.row[column] = cell(row, column);
        }
        return outcome;
    }

    // The slots the window fills in from a calculation: what it showed last, not what was entered.
    static bool resultSlot(int slot) {
        return slot == DoorSlot::PanelsWeight || slot == DoorSlot::SpringTurns ||
               slot == DoorSlot::SpringCycles || slot == DoorSlot::DoorWeight || slot == DoorSlot::Spring;
    }

    static QString lineText(const orders::TOrderCalcLine& l) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6 q%7 n%8 p%9 w%10 m%11 kg%12 g%13 %14%15%16")
            .arg(l.number)
            .arg(l.code, l.codeAl)
            .arg(l.colorId)
            .arg(l.kitName, l.unitName)
            .arg(l.qunt, 0, 'g', 12)
            .arg(l.quantity)
            .arg(l.price, 0, 'g', 12)
            .arg(l.waste, 0, 'g', 12)
            .arg(l.margin, 0, 'g', 12)
            .arg(l.weight, 0, 'g', 12)
            .arg(l.group)
            .arg(l.calc)
            .arg(l.calcPW)
            .arg(l.calcBPW);
    }

    // Where the walked window's door differs from the fresh window's. A slot may differ only where
    // it holds what the user set himself on a control the window no longer offers: what the user
    // chose stays chosen.
    static QStringList differences(const Outcome& walked, const Outcome& fresh,
                                   const std::map<QString, QString>& kept) {
        QStringList found;
        if (walked.handedOver != fresh.handedOver)
            found << QStringLiteral("handed over: %1 / %2").arg(walked.handedOver).arg(fresh.handedOver);
        if (walked.boxes != fresh.boxes)
            found << QStringLiteral("boxes \"%1\" / \"%2\"")
                         .arg(walked.boxes.join(u8(" | ")), fresh.boxes.join(u8(" | ")));
        const auto slots = [&](const orders::ItemBuffers& a, const orders::ItemBuffers& b, bool results) {
            for (const calculators::SlotControl& row : gd::formDetailSlots()) {
                const QString mine = a.formDetail(row.slot), theirs = b.formDetail(row.slot);
                if (mine == theirs || (!results && resultSlot(row.slot)))
                    continue;
                const auto chosen = kept.find(QString::fromLatin1(row.control));
                if (chosen != kept.end() && chosen->second == mine)
                    continue;
                found << QStringLiteral("slot %1 %2 \"%3\" / \"%4\"")
                             .arg(row.slot)
                             .arg(QString::fromLatin1(row.control), mine, theirs);
            }
        };
        slots(walked.shown, fresh.shown, false);
        if (!walked.handedOver || !fresh.handedOver)
            return found;
        for (int column = orders::colName; column < orders::GridColumnCount; ++column) {
            if (walked.row[column] != fresh.row[column])
                found << QStringLiteral("grid column %1 \"%2\" / \"%3\"")
                             .arg(column)
                             .arg(walked.row[column], fresh.row[column]);
        }
        slots(walked.item, fresh.item, true);
        const std::vector<orders::TOrderCalcLine> a = walked.item.lines();
        const std::vector<orders::TOrderCalcLine> b = fresh.item.lines();
        for (size_t n = 0; n < std::max(a.size(), b.size()); ++n) {
            const QString lineA = n < a.size() ? lineText(a[n]) : QString();
            const QString lineB = n < b.size() ? lineText(b[n]) : QString();
            if (lineA != lineB)
                found << QStringLiteral("line \"%1\" / \"%2\"").arg(lineA, lineB);
        }
        return found;
    }

    // Closes a window OK left open, with its frame, as its close box does.
    static void closeWindow(QPointer<TfrmGd>& w) {
        if (w) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                frame->close();
            else
                w->close();
        }
        flushEvents();
    }

    // A new door or a copy of the stored door: the window a walk starts from.
    QPointer<TfrmGd> startWindow(bool copy) {
        return copy ? reopen(1, &TfrmNewOrder::paCopyItemClick) : addItem<TfrmGd>(&TfrmItemChoise::rbGd);
    }

    // A door handed over into row 1 of the order for the walks that copy an item: its sizes,
    // brand and door type set, the rest as the window gives it.
    bool storeDoor() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            QPointer<TfrmGd> w = addItem<TfrmGd>(&TfrmItemChoise::rbGd);
            if (!w)
                return false;
            const auto& size =
                DoorSizes[std::uniform_int_distribution<size_t>(0, std::size(DoorSizes) - 1)(random)];
            settle(*w, {{u8("edtWidth"), u8(size[0])},
                        {u8("edtHeight"), u8(size[1])},
                        {u8("edtHeadroom"), u8(size[2])},
                        {u8("cbManufacturer"), chance(0.5) ? u8("Brevask") : u8("Quelmo")},
                        {u8("cbGdType"), chance(0.7) ? u8("гаражні") : u8("промислові")}});
            if (pressOk(w).handedOver)
                return true;
            closeWindow(w); // a door its size refuses: another one
        }
        return false;
    }

    // One walk: a detour, the end steps, OK; then a fresh window given the end steps alone. Every
    // fourth walk starts both from a copy of a stored door instead of a new one.
    // Returns what went differently; handedOver counts the walks whose door both handed over.
    QStringList walk(unsigned seed, int& handedOver) {
        random.seed(seed);
        order->document().clear(); // each walk has the order's rows to itself
        order->documentChanged();
        const bool copy = seed % 4 == 3;
        if (copy && !storeDoor())
            return {QStringLiteral("walk %1: the door to copy was not handed over").arg(seed)};
        QPointer<TfrmGd> w = startWindow(copy);
        if (!w)
            return {QStringLiteral("no door window")};
        std::vector<Step> detour;
        std::map<QString, QString> userSet; // what the user's steps set last, by control
        const int length = std::uniform_int_distribution<int>(6, 18)(random);
        for (int n = 0; n < length; ++n) {
            const std::optional<Step> step = detourStep(*w, copy);
            if (!step)
                continue;
            if (step->control == u"bbOk") {
                pressOk(w);
                detour.push_back(*step);
                if (!w) {
                    // Handed over: the walk goes on with the next door.
                    w = startWindow(copy);
                    userSet.clear();
                    detour.clear();
                }
                continue;
            }
            if (perform(*w, *step)) {
                detour.push_back(*step);
                userSet[step->control] = step->value;
            }
        }
        QStringList touched;
        for (const auto& [control, value] : userSet)
            touched << control;
        const std::vector<Step> end = endSteps(*w, touched);
        // Kept: a choice of the user on a control the window no longer offers.
        for (const Step& step : end)
            userSet[step.control] = step.value;
        std::map<QString, QString> kept;
        for (const auto& [control, value] : userSet) {
            if (!offered(*w, w->findChild<QWidget*>(control)))
                kept[control] = value;
        }
        const Outcome walked = pressOk(w);
        closeWindow(w);

        QPointer<TfrmGd> fresh = startWindow(copy);
        if (!fresh)
            return {QStringLiteral("walk %1: no window to compare with").arg(seed)};
        settle(*fresh, end);
        const Outcome again = pressOk(fresh);
        closeWindow(fresh);
        QStringList found = differences(walked, again, kept);
        handedOver += walked.handedOver && again.handedOver;
        if (found.isEmpty())
            return found;
        return QStringList{QStringLiteral("walk %1%2\n  detour: %3\n  end: %4")
                               .arg(seed)
                               .arg(copy ? u8(" (a copy of the stored door)") : QString(), describe(detour),
                                    describe(end))} +
               found;
    }

    std::mt19937 random;
    win::DialogRecorder dialogs;
};

TEST_F(GdWalkTest, AfterAnyDetourTheLastStepsHandOverWhatAFreshWindowDoes) {
    const unsigned first = unsigned(environmentNumber("ORVENIX_DOOR_WALK_SEED", 5500));
    const int walks = environmentNumber("ORVENIX_DOOR_WALKS", 24);
    int handedOver = 0;
    QStringList failing;
    for (int n = 0; n < walks; ++n) {
        const QStringList found = walk(first + unsigned(n), handedOver);
        if (!found.isEmpty())
            failing << found.mid(0, 12).join(QStringLiteral("\n    "));
    }
    EXPECT_TRUE(failing.isEmpty()) << failing.size() << " of " << walks << " walks differ:\n"
                                   << failing.join(QLatin1Char('\n')).toStdString();
    // Walks whose doors are all refused would compare refusals only.
    EXPECT_GE(handedOver, walks / 2) << handedOver << " of " << walks << " walks handed their door over";
}

} // namespace
