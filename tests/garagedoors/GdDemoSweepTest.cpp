// Every choice the door window offers on the demo catalogue, one at a time from the chain's
// defaults (a high lift with its HL as well): the door is priced completely or refused with a
// reason the user can read, and one more run of the refresh chain changes nothing. One test per
// brand, door type and size, so that they run side by side; the choices the size does not bear on
// (colours, surfaces, seals, cycle classes, most options) are swept at the middle size only.
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdPanels.h"
#include "garagedoors/GdSlotTable.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/ItemChoise.h"
#include "shell/helpers.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/TestText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <ostream>
#include <set>

using namespace gd;

namespace {

struct Door {
    const char* name;
    const char* brand;
    const char* doorType;
    const char* width;
    const char* height;
    bool everyList; // also the lists whose choice the door's size does not bear on
};

// 1400 x 1750 and 2500 x 2125, and the largest door each brand and type admits.
const Door Doors[] = {
    {"BrevaskGarageSmall", "Brevask", "гаражні", "1400", "1750", false},
    {"BrevaskGarageMiddle", "Brevask", "гаражні", "2500", "2125", true},
    {"BrevaskGarageLargest", "Brevask", "гаражні", "6000", "3500", false},
    {"QuelmoGarageSmall", "Quelmo", "гаражні", "1400", "1750", false},
    {"QuelmoGarageMiddle", "Quelmo", "гаражні", "2500", "2125", true},
    {"QuelmoGarageLargest", "Quelmo", "гаражні", "5000", "3500", false},
    {"BrevaskIndustrialSmall", "Brevask", "промислові", "1400", "1750", false},
    {"BrevaskIndustrialMiddle", "Brevask", "промислові", "2500", "2125", true},
    {"BrevaskIndustrialLargest", "Brevask", "промислові", "9000", "9000", false},
    {"QuelmoIndustrialSmall", "Quelmo", "промислові", "1400", "1750", false},
    {"QuelmoIndustrialMiddle", "Quelmo", "промислові", "2500", "2125", true},
    {"QuelmoIndustrialLargest", "Quelmo", "промислові", "9000", "9000", false},
};

void PrintTo(const Door& door, std::ostream* out) {
    *out << door.name;
}

// Room above the opening for every lift but the vertical ones.
const char* const Headroom = "700";

// The lists a user picks from; the door's size bears on the first ten.
const char* const Lists[] = {"cbHeadroomType", "cbPanel", "cbControlType", "cbSpringType", "cbMotor",
                             "cbSpringsQuantity", "cbDrum", "cbTopProfile", "cbBottomProfile", "cbPitch",
                             // The same at every size: swept at the middle one.
                             "cbPanelColor", "cbPanelStructure", "cbTorsionSpringType", "cbBottomSeal",
                             "cbPassdoorType", "cbStrutQuantity"};
constexpr size_t SizedLists = 10;

// The options whose limits, panels, springs or kits follow the door's size; the others are swept
// at the middle size only.
const QStringList SizedOptions = u8s({"cbxPassdoor", "cbxTandemRollers", "cbxAlumSection", "cbxStruts",
                                      "cbxWinch", "cbxReinforcedTorsionSprings", "cbxCableBreakDevice",
                                      "cbxManualSelection", "cbxOneSizePanelSet", "cbxBottomPanelCut"});

// Lines of the fault list that say why OK finds a field empty.
bool explainsEmptyField(const QString& faults) {
    static const QRegularExpression reasons(
        QStringLiteral("Неможливо підібрати набір панелей|Неможливо підібрати барабан|"
                       "Неможливо підрізати панелі|Вибір панелей не дозволяє"));
    return faults.contains(reasons);
}

class GdDemoSweepTest : public CalculatorWindowTest, public ::testing::WithParamInterface<Door> {
protected:
    void registerCalculator() override { registerGdCalculator(); }

    void openDoor() {
        if (w) {
            w->close();
            flushEvents();
        }
        w = addItem<TfrmGd>(&TfrmItemChoise::rbGd);
        ASSERT_TRUE(w);
        const Door& door = GetParam();
        w->edtWidth->setText(u8(door.width));
        w->edtHeight->setText(u8(door.height));
        w->edtHeadroom->setText(u8(Headroom));
        if (w->cbManufacturer->currentText() != u8(door.brand))
            choose(w->cbManufacturer, u8(door.brand));
        if (w->cbGdType->currentText() != u8(door.doorType))
            choose(w->cbGdType, u8(door.doorType));
        ASSERT_EQ(w->cbGdType->currentText(), u8(door.doorType));
    }

    orders::ItemBuffers slots() const {
        orders::ItemBuffers item;
        w->saveFormDetails(item);
        return item;
    }

    static QStringList differences(const orders::ItemBuffers& a, const orders::ItemBuffers& b) {
        QStringList changed;
        for (int slot = 1; slot <= DoorSlot::Count; ++slot) {
            if (a.formDetail(slot) != b.formDetail(slot))
                changed << QStringLiteral("slot %1 \"%2\" -> \"%3\"")
                               .arg(slot)
                               .arg(a.formDetail(slot), b.formDetail(slot));
        }
        return changed;
    }

    // The door as the window shows it now: one more chain run keeps it, and it is priced
    // completely or refused with its reason.
    void judge(const QString& step) {
        ++steps;
        const orders::ItemBuffers before = slots();
        choose(w->cbPanelStructure, w->cbPanelStructure->currentText());
        const QStringList changed = differences(before, slots());
        if (!changed.isEmpty())
            failures << step + QStringLiteral(": one more chain run changes ") + changed.join(u8(", "));

        const GdFormState s = w->readState();
        if (const std::optional<QString> refusal = okRefusal(s)) {
            if (*refusal == SizeNotAllowedWarning)
                return;
            const bool highLiftWithoutHl = s.text(DoorSlot::HeadroomType).startsWith(u8("високий")) &&
                                           (s.hlOutOfRange || s.text(DoorSlot::LintelToTrack) == u"0");
            if (*refusal == calculators::RequiredFieldsWarning &&
                (explainsEmptyField(w->mmFaults->toPlainText()) || highLiftWithoutHl ||
                 s.ticked(DoorSlot::AlumSection)))
                return;
            failures << step + QStringLiteral(": OK refuses with \"") + *refusal +
                            QStringLiteral("\", the fault list says \"") + w->mmFaults->toPlainText() +
                            QLatin1Char('"');
            return;
        }
        // A door judged before is not priced again.
        QStringList key;
        for (int slot = 1; slot <= DoorSlot::Count; ++slot)
            key << s.text(slot);
        if (!priced.insert(key.join(QChar(0x1f))).second)
            return;
        GdCatalogueDb catalogue(dm->q1);
        const PriceTerms terms{GetProductMargin(productName(s.brand())), false};
        const Calculation item = calculateItem(s, orders::ItemDraft{}, catalogue, terms, 1);
        switch (item.status) {
        case Calculation::Status::Ready: {
            QStringList missing = item.warnings;
            for (const orders::TOrderCalcLine& line : item.draft.lines()) {
                if (line.code == ErrorLineCode)
                    missing << QStringLiteral("an ERROR line");
            }
            if (item.total <= 0)
                missing << QStringLiteral("no price");
            if (s.text(DoorSlot::SpringType) == u"торсіон" &&
                (!item.springs || item.springs->firstCode.isEmpty()))
                missing << QStringLiteral("no torsion spring");
            if (!missing.isEmpty())
                failures << step + QStringLiteral(": priced with ") + missing.join(u8(" | "));
            return;
        }
        case Calculation::Status::LeafWeightRefused:
            return;
        case Calculation::Status::SpringsRefused:
        case Calculation::Status::PanelSetRefused:
            if (item.message.isEmpty())
                failures << step + QStringLiteral(": refused without a reason");
            return;
        case Calculation::Status::Failed: {
            // The builder's reason comes last; a missing catalogue code is no reason to refuse.
            const QString reason = item.warnings.isEmpty() ? item.message : item.warnings.last();
            const std::vector<orders::TOrderCalcLine> lines = item.draft.lines();
            const bool errorLine =
                std::any_of(lines.begin(), lines.end(),
                            [](const orders::TOrderCalcLine& line) { return line.code == ErrorLineCode; });
            if (reason.isEmpty() || errorLine)
                failures << step + QStringLiteral(": the calculation fails without a reason of its own (") +
                                item.warnings.join(u8(" | ")) + u8(")");
            return;
        }
        }
    }

    // The high lift's HL: the least the range admits.
    void typeHighLift() {
        if (!w->edtHL->isEnabled())
            return;
        static const QRegularExpression range(QStringLiteral("(\\d+)-(\\d+)"));
        const QRegularExpressionMatch match = range.match(w->lblHlcomment->text());
        if (match.hasMatch())
            w->edtHL->setText(match.captured(1));
    }

    // Puts the defaults back after a step; a door the step changed for good is opened anew.
    void backToDefaults(const orders::ItemBuffers& defaults, const std::function<void()>& undo) {
        undo();
        if (!differences(defaults, slots()).isEmpty())
            openDoor();
    }

    // A level down: the lists a ticked option opens, each of their other entries in turn.
    void sweepListsOf(const QString& option, const QString& step) {
        static const std::map<QString, QStringList> opened{
            {u8("cbxPassdoor"), u8s({"cbPassdoorType", "cbPassdoorSide"})},
            {u8("cbxWindow"), u8s({"cbWindowType"})},
            {u8("cbxVentilationGrill"), u8s({"cbVentilationGrillType"})},
            {u8("cbxStruts"), u8s({"cbStrutQuantity"})},
            {u8("cbxReinforcedTorsionSprings"), u8s({"cbTorsionSpringType"})},
        };
        const auto lists = opened.find(option);
        if (lists == opened.end())
            return;
        for (const QString& name : lists->second) {
            auto* list = w->findChild<QComboBox*>(name);
            if (!list || !list->isEnabled())
                continue;
            const QString chosen = list->currentText();
            for (int i = 0; i < list->count(); ++i) {
                const QString item = list->itemText(i);
                if (item == chosen)
                    continue;
                choose(list, item);
                judge(step + QStringLiteral(", ") + name + QStringLiteral(" = ") + item);
                if (list->findText(chosen) >= 0)
                    choose(list, chosen);
            }
        }
    }

    void sweep() {
        openDoor();
        if (HasFatalFailure())
            return;
        judge(QStringLiteral("defaults"));
        const orders::ItemBuffers defaults = slots();
        const size_t swept = GetParam().everyList ? std::size(Lists) : SizedLists;
        for (size_t n = 0; n < swept; ++n) {
            const char* name = Lists[n];
            auto* list = w->findChild<QComboBox*>(QString::fromLatin1(name));
            ASSERT_TRUE(list) << name;
            if (!list->isEnabled() || list->isHidden())
                continue;
            const QString chosen = list->currentText();
            const QStringList items = [list] {
                QStringList texts;
                for (int i = 0; i < list->count(); ++i)
                    texts << list->itemText(i);
                return texts;
            }();
            for (const QString& item : items) {
                if (item == chosen)
                    continue;
                list = w->findChild<QComboBox*>(QString::fromLatin1(name));
                if (list->findText(item) < 0)
                    continue;
                choose(list, item);
                typeHighLift();
                judge(QString::fromLatin1(name) + QStringLiteral(" = ") + item);
                backToDefaults(defaults, [&] {
                    QComboBox* again = w->findChild<QComboBox*>(QString::fromLatin1(name));
                    if (again->findText(chosen) >= 0)
                        choose(again, chosen);
                });
            }
        }
        const QList<QCheckBox*> boxes = w->findChildren<QCheckBox*>();
        QStringList names;
        for (const QCheckBox* box : boxes)
            names << box->objectName();
        for (const QString& name : names) {
            QCheckBox* box = w->findChild<QCheckBox*>(name);
            if (!box || !box->isEnabled() || box->isHidden() ||
                (!GetParam().everyList && !SizedOptions.contains(name)))
                continue;
            box->click();
            const QString step =
                name + (box->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" unticked"));
            judge(step);
            if (GetParam().everyList && box->isChecked())
                sweepListsOf(name, step);
            backToDefaults(defaults, [&] { w->findChild<QCheckBox*>(name)->click(); });
        }
    }

    QPointer<TfrmGd> w;
    QStringList failures;
    std::set<QString> priced; // the doors priced so far, by their slots
    int steps = 0;
    win::DialogRecorder dialogs;
};

TEST_P(GdDemoSweepTest, EveryChoiceIsPricedOrRefusedWithItsReasonAndTheChainKeepsIt) {
    sweep();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << steps << " failing:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Doors, GdDemoSweepTest, ::testing::ValuesIn(Doors),
                         [](const ::testing::TestParamInfo<Door>& door) {
                             return std::string(door.param.name);
                         });

} // namespace
