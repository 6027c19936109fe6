// Single steps of the user in the door window on the demo catalogue: each leaves the door as one
// more run of the refresh chain leaves it, takes effect at once, and says in the fault list why a
// field OK needs stays empty.
#include "garagedoors/GdPanels.h"
#include "garagedoors/GdSlotTable.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/window/ItemChoise.h"
#include "tests/garagedoors/DoorWindowTest.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList placesOf(const TfrmGd& w) {
    QStringList places;
    for (const QComboBox* place : w.cbPanels)
        places << place->currentText();
    return places;
}

class GdWindowStepsTest : public DoorWindowTest {
protected:
    // One more run of the refresh chain (the panel structure's handler runs it) changes no slot.
    static void expectChainKeepsTheDoor(TfrmGd& w, const char* step) {
        const orders::ItemBuffers before = slotsOf(w);
        choose(w.cbPanelStructure, w.cbPanelStructure->currentText());
        const orders::ItemBuffers after = slotsOf(w);
        for (int slot = 1; slot <= DoorSlot::Count; ++slot)
            EXPECT_EQ(after.formDetail(slot), before.formDetail(slot)) << step << ": slot " << slot;
    }

    win::DialogRecorder dialogs;
};

TEST_F(GdWindowStepsTest, TheBottomPanelCutKeepsItsProfileThroughTheChain) {
    QPointer<TfrmGd> w = newDoor("3000", "2440", "300");
    ASSERT_TRUE(w);
    ASSERT_EQ(w->cbBottomProfile->currentText(), u8("1031RES"));
    w->cbxBottomPanelCut->click();
    EXPECT_EQ(w->cbBottomProfile->currentText(), u8("1038BL"));
    EXPECT_EQ(itemsOf(w->cbBottomSeal).mid(5), u8s({"1039", "3103"})) << "the seals of 1038BL";
    expectChainKeepsTheDoor(*w, "bottom panel cut");
    EXPECT_EQ(w->cbBottomProfile->currentText(), u8("1038BL"));
}

TEST_F(GdWindowStepsTest, AQuelmoDoorsCProfileUntickedByTheUserStaysUnticked) {
    QPointer<TfrmGd> w = newDoor("3000", "2440", "300");
    ASSERT_TRUE(w);
    choose(w->cbManufacturer, u8("Quelmo"));
    ASSERT_TRUE(w->cbxCprofile->isChecked()) << "a new Quelmo garage door's default";
    w->cbxCprofile->click();
    w->cbxLock->click(); // the dependent rules run again
    EXPECT_FALSE(w->cbxCprofile->isChecked());
    expectChainKeepsTheDoor(*w, "C profile");
    EXPECT_FALSE(w->cbxCprofile->isChecked());

    // Another door type is a new door: its default applies again.
    choose(w->cbGdType, u8("промислові"));
    choose(w->cbGdType, u8("гаражні"));
    EXPECT_TRUE(w->cbxCprofile->isChecked());
}

TEST_F(GdWindowStepsTest, ThePassDoorCutsThePanelsAtOnceAndTakesItsSensorAway) {
    QPointer<TfrmGd> w = newDoor("3000", "2440", "300");
    ASSERT_TRUE(w);
    const QString cutBefore = w->edtPanelCut->text();
    w->cbxPassdoor->click();
    ASSERT_EQ(w->cbBottomProfile->currentText(), u8("1038BL"));
    // 1038BL takes 5 mm more than 1031RES: the panels need to cover 5 mm less, 5 mm more is cut.
    EXPECT_EQ(w->edtPanelCut->text().toInt(), cutBefore.toInt() + 5) << cutBefore.toStdString();
    expectChainKeepsTheDoor(*w, "pass door");

    w->cbxOpenPassdoorSensor->click();
    ASSERT_TRUE(w->cbxOpenPassdoorSensor->isChecked());
    w->cbxPassdoor->click();
    EXPECT_FALSE(w->cbxOpenPassdoorSensor->isChecked()) << "no pass door, no sensor";
    EXPECT_FALSE(w->cbxOpenPassdoorSensor->isEnabled());
    EXPECT_EQ(w->edtPanelCut->text(), cutBefore);
    expectChainKeepsTheDoor(*w, "pass door removed");
}

TEST_F(GdWindowStepsTest, PanelPlacesAreTheUsersOnlyWithManualSelection) {
    QPointer<TfrmGd> w = newDoor("3000", "2440", "300");
    ASSERT_TRUE(w);
    const QStringList automatic = placesOf(*w);
    ASSERT_FALSE(automatic.front().isEmpty());
    QComboBox* top = w->cbPanels.front();
    const QString other = top->currentText() == u"500" ? u8("610") : u8("500");
    choose(top, other);
    EXPECT_EQ(placesOf(*w), automatic) << "the automatic set stays";
    expectChainKeepsTheDoor(*w, "a place without manual selection");

    w->cbxManualSelection->click();
    const QStringList proposed = placesOf(*w);
    QComboBox* second = w->cbPanels.at(1);
    const QString picked = second->currentText() == u"500" ? u8("610") : u8("500");
    choose(second, picked);
    EXPECT_EQ(second->currentText(), picked) << "by hand the place is the user's";
    expectChainKeepsTheDoor(*w, "a place picked by hand");
    EXPECT_EQ(second->currentText(), picked);
}

TEST_F(GdWindowStepsTest, PanelsPlacedByHandRefillTheDrumList) {
    QPointer<TfrmGd> w = newDoor("3000", "2440", "300");
    ASSERT_TRUE(w);
    choose(w->cbDrum, u8("FFNL10"));
    w->cbxManualSelection->click();
    // Eleven panels of 610 weigh 3028 mm x 11 x 6.3 kg/m = 209.8 kg, above FFNL10's 192 kg.
    for (size_t n = 0; n < 11; ++n)
        choose(w->cbPanels.at(n), u8("610"));
    EXPECT_FALSE(itemsOf(w->cbDrum).contains(u8("FFNL10")));
    EXPECT_EQ(w->cbDrum->currentText(), w->cbDrum->itemText(0));
    expectChainKeepsTheDoor(*w, "heavier panels by hand");
}

TEST_F(GdWindowStepsTest, AnEmptiedHighLiftBoxSelectsTheZeroItPutsBack) {
    QPointer<TfrmGd> w = newDoor("4000", "4000", "3500");
    ASSERT_TRUE(w);
    choose(w->cbGdType, u8("промислові"));
    choose(w->cbHeadroomType, u8("високий з верхнім розміщенням валу"));
    w->edtHL->setText(u8("2000"));
    w->edtHL->setFocus();
    w->edtHL->clear();
    EXPECT_EQ(w->edtHL->text(), u8("0"));
    EXPECT_EQ(w->edtHL->selectedText(), u8("0"));
    for (const char key : {'1', '5', '0', '0'})
        type(w->edtHL, QChar::fromLatin1(key));
    EXPECT_EQ(w->edtHL->text(), u8("1500"));
}

TEST_F(GdWindowStepsTest, IndustrialDoorsOfferNoInclinedLowLift) {
    QPointer<TfrmGd> w = newDoor("3000", "2440", "300");
    ASSERT_TRUE(w);
    ASSERT_TRUE(itemsOf(w->cbHeadroomType).contains(u8("низький")));
    choose(w->cbGdType, u8("промислові"));
    EXPECT_TRUE(itemsOf(w->cbHeadroomType).contains(u8("низький")));
    EXPECT_FALSE(itemsOf(w->cbHeadroomType).contains(u8("похилий низький")));
}

TEST_F(GdWindowStepsTest, TheFaultListSaysWhichPanelSetOrDrumIsMissing) {
    // No mixed Q-Type set covers 2125 mm: five 500s leave a top of 75 mm, four 610s 245 mm, and
    // the alternating sets a cut above what their top panels allow.
    QPointer<TfrmGd> w = newDoor("2500", "2125", "300");
    ASSERT_TRUE(w);
    choose(w->cbPanel, u8("Q-Type: касета (фільонка)"));
    ASSERT_TRUE(w->cbPanels.front()->currentText().isEmpty());
    EXPECT_TRUE(w->mmFaults->toPlainText().contains(
        u8("Неможливо підібрати набір панелей \"Q-Type: касета (фільонка)\" для висоти воріт 2125 мм!")))
        << w->mmFaults->toPlainText().toStdString();

    // A lowered lift takes only FFNL10, which goes up to 3000 mm.
    choose(w->cbPanel, u8("S-Type: вузька вагонка"));
    w->edtHeight->setText(u8("3500"));
    choose(w->cbHeadroomType, u8("стандартний понижений"));
    ASSERT_EQ(w->cbDrum->count(), 0);
    const QString faults = w->mmFaults->toPlainText();
    EXPECT_TRUE(faults.contains(u8("Неможливо підібрати барабан для воріт висотою 3500 мм з полотном вагою")))
        << faults.toStdString();
    choose(w->cbHeadroomType, u8("стандартний"));
    EXPECT_GT(w->cbDrum->count(), 0);
    EXPECT_FALSE(w->mmFaults->toPlainText().contains(u8("Неможливо підібрати барабан")))
        << "a drum found again takes the line back";
}

// OK on a door with a field it needs left empty says why the field is empty, after the warning.
TEST_F(GdWindowStepsTest, OkNamesWhyAFieldItNeedsIsEmpty) {
    const QString warning = u8("Ви не заповнили всі необхідні поля!\n");
    const auto refusalOf = [this](TfrmGd& w) {
        const qsizetype before = dialogs.messages().size();
        w.bbOk->click();
        return dialogs.texts().mid(before).join(u8(" | "));
    };
    struct Case {
        const char* name;
        const char *width, *height, *headroom, *brand, *doorType;
        std::function<void(TfrmGd&)> steps;
        const char* reason; // a regular expression
    };
    const auto none = [](TfrmGd&) {};
    const Case cases[] = {
        {"no drum carries the largest Brevask industrial leaf", "9000", "9000", "700", "Brevask",
         "промислові", none,
         "^Неможливо підібрати барабан для воріт висотою 9000 мм з полотном вагою \\d+,\\d кг!$"},
        {"no drum carries the largest Quelmo industrial leaf", "9000", "9000", "700", "Quelmo", "промислові",
         none, "^Неможливо підібрати барабан для воріт висотою 9000 мм з полотном вагою \\d+,\\d кг!$"},
        {"no Q-Type set covers 2125 mm", "2500", "2125", "300", "Brevask", "гаражні",
         [](TfrmGd& w) { choose(w.cbPanel, u8("Q-Type: касета (фільонка)")); },
         "^Неможливо підібрати набір панелей \"Q-Type: касета \\(фільонка\\)\" для висоти воріт 2125 мм!$"},
        {"a lowered lift's only drum stops at 3000 mm", "2500", "3500", "300", "Brevask", "гаражні",
         [](TfrmGd& w) { choose(w.cbHeadroomType, u8("стандартний понижений")); },
         "^Неможливо підібрати барабан для воріт висотою 3500 мм з полотном вагою \\d+,\\d кг!$"},
        {"a high lift without its HL", "3000", "3000", "1000", "Brevask", "промислові",
         [](TfrmGd& w) { choose(w.cbHeadroomType, u8("високий з верхнім розміщенням валу")); },
         "^Допустимі розміри HL: \\d+-\\d+ мм$"},
        {"panoramic sections without an aluminium panel", "3000", "2500", "300", "Brevask", "гаражні",
         [](TfrmGd& w) { w.cbxAlumSection->click(); },
         "^Для панорамних секцій виберіть вид \"алю\" хоча б для однієї панелі воріт!$"},
    };
    for (const Case& c : cases) {
        QPointer<TfrmGd> w = newDoor(c.width, c.height, c.headroom);
        ASSERT_TRUE(w) << c.name;
        if (w->cbManufacturer->currentText() != u8(c.brand))
            choose(w->cbManufacturer, u8(c.brand));
        if (w->cbGdType->currentText() != u8(c.doorType))
            choose(w->cbGdType, u8(c.doorType));
        c.steps(*w);
        const QString box = refusalOf(*w);
        ASSERT_TRUE(box.startsWith(warning)) << c.name << ": " << box.toStdString();
        EXPECT_TRUE(QRegularExpression(u8(c.reason)).match(box.mid(warning.size())).hasMatch())
            << c.name << ": " << box.toStdString();
        EXPECT_TRUE(w) << c.name << ": the window stays open";
        w->close();
        flushEvents();
    }
}

// The sizes typed again after a detour through other sizes give the lists what a fresh window
// gives them: an entry a fall-back picked at the other size does not outlast it.
TEST_F(GdWindowStepsTest, ListsForgetWhatAFallBackPickedAtAnotherSize) {
    const auto lists = [](const TfrmGd& w) {
        return QStringList{w.cbMotor->currentText(), w.cbHeadroomType->currentText(),
                           w.cbDrum->currentText()};
    };
    QPointer<TfrmGd> fresh = newDoor("3000", "2250", "450");
    ASSERT_TRUE(fresh);
    choose(fresh->cbControlType, u8("автоматика"));
    const QStringList direct = lists(*fresh);
    fresh->close();
    flushEvents();

    QPointer<TfrmGd> w = newDoor("3000", "2250", "450");
    ASSERT_TRUE(w);
    choose(w->cbControlType, u8("автоматика"));
    w->edtWidth->setText(u8("6000")); // a larger door: other motors, the first of them chosen
    w->edtHeight->setText(u8("3500"));
    w->edtHeadroom->setText(u8("300"));
    ASSERT_NE(lists(*w), direct) << "the detour changes the lists";
    w->edtWidth->setText(u8("3000"));
    w->edtHeight->setText(u8("2250"));
    w->edtHeadroom->setText(u8("450"));
    EXPECT_EQ(lists(*w), direct);

    // What the user picks himself stays.
    const QString picked = w->cbMotor->itemText(w->cbMotor->count() - 1);
    choose(w->cbMotor, picked);
    w->edtWidth->setText(u8("6000"));
    w->edtWidth->setText(u8("3000"));
    EXPECT_EQ(w->cbMotor->currentText(), picked);
}

} // namespace
