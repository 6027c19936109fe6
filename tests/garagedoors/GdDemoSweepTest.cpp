// Every choice the door window offers on the demo catalogue, one at a time from the chain's
// defaults (a high lift with its HL as well): the door is priced completely or refused with the
// box the user reads, its reason fitting the door, and one more run of the refresh chain changes
// nothing; each case prices at least as many different doors as the demo does today. One test per
// brand, door type and size, so that they run side by side; the choices the size does not bear on
// (colours, surfaces, seals, cycle classes, most options) are swept at the middle size only, the
// panoramic sections' kinds at every size.
#include "calculators/KitLines.h"
#include "garagedoors/GdCalculation.h"
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdPanels.h"
#include "garagedoors/GdRefusals.h"
#include "garagedoors/GdSlotTable.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/window/ItemChoise.h"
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
#include <iostream>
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
    int handedOver; // the least number of different doors its sweep prices completely
};

// 1400 x 1750 and 2500 x 2125, and the largest door each brand and type admits, with the number of
// different doors the demo catalogue prices among their choices (the largest leaves are too heavy
// for their size, or no drum carries them).
const Door Doors[] = {
    {"BrevaskGarageSmall", "Brevask", "гаражні", "1400", "1750", false, 5},
    {"BrevaskGarageMiddle", "Brevask", "гаражні", "2500", "2125", true, 75},
    {"BrevaskGarageLargest", "Brevask", "гаражні", "6000", "3500", false, 0},
    {"QuelmoGarageSmall", "Quelmo", "гаражні", "1400", "1750", false, 5},
    {"QuelmoGarageMiddle", "Quelmo", "гаражні", "2500", "2125", true, 76},
    {"QuelmoGarageLargest", "Quelmo", "гаражні", "5000", "3500", false, 0},
    {"BrevaskIndustrialSmall", "Brevask", "промислові", "1400", "1750", false, 28},
    {"BrevaskIndustrialMiddle", "Brevask", "промислові", "2500", "2125", true, 80},
    {"BrevaskIndustrialLargest", "Brevask", "промислові", "9000", "9000", false, 0},
    {"QuelmoIndustrialSmall", "Quelmo", "промислові", "1400", "1750", false, 28},
    {"QuelmoIndustrialMiddle", "Quelmo", "промислові", "2500", "2125", true, 81},
    {"QuelmoIndustrialLargest", "Quelmo", "промислові", "9000", "9000", false, 0},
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

// The reason OK gives after the required-fields warning: one of the reasons the window names, and
// one that fits the door (the field it explains is empty, or the box it needs is ticked).
bool explainsEmptyField(const GdFormState& s, const QString& reason) {
    const auto empty = [&s](int slot) { return s.text(slot).isEmpty(); };
    const bool highLift = s.text(DoorSlot::HeadroomType).startsWith(u8("високий"));
    const struct {
        const char* pattern;
        bool fits;
    } reasons[] = {
        {"^Ворота \\S+ висотою \\d+ мм не виготовляються!$", empty(DoorSlot::DoorType)},
        {"^Для воріт \\S+ типу \"[^\"]+\" немає панелей!$", empty(DoorSlot::Panel)},
        {"^Неможливо підібрати набір панелей \"[^\"]+\" для висоти воріт \\d+ мм!$", empty(DoorSlot::Panel1)},
        {"^Неможливо автоматично підібрати одинаковий набір панелей!", empty(DoorSlot::Panel1)},
        {"Неможливо підрізати панелі згідно вказаних обрізів! Змініть набір панелей вручну!$",
         empty(DoorSlot::Panel1)},
        {"^Неможливо підібрати барабан для воріт висотою \\d+ мм з полотном вагою \\d+,\\d кг!$",
         empty(DoorSlot::Drum)},
        {"^Допустимі розміри HL: \\d+-\\d+ мм$", highLift},
        {"^Для панорамних секцій виберіть вид \"алю\" хоча б для однієї панелі воріт!$",
         s.ticked(DoorSlot::AlumSection)},
    };
    for (const auto& known : reasons) {
        if (QRegularExpression(u8(known.pattern)).match(reason).hasMatch())
            return known.fits;
    }
    return false;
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
        GdCatalogueDb catalogue(dm->q1);
        if (const std::optional<QString> refusal = okRefusalText(s, catalogue)) {
            // The box OK shows: the size refusal, or the required fields with their reason.
            const QString reasonFollows = calculators::RequiredFieldsWarning + QLatin1Char('\n');
            if (*refusal == SizeNotAllowedWarning ||
                (refusal->startsWith(reasonFollows) &&
                 explainsEmptyField(s, refusal->mid(reasonFollows.size()))))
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
        const PriceTerms terms{
            calculators::readProductTerms(productName(s.brand()), QString(), QDate::currentDate())
                .marginPercent,
            false};
        const Calculation item = calculateItem(s, orders::ItemDraft{}, catalogue, terms, 1);
        switch (item.status) {
        case Calculation::Status::Ready: {
            ++handedOver;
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
            // Only a heavy leaf (160 kg and more) is too heavy for a size OK admitted.
            if (item.leafWeightKg < 160)
                failures << step + QStringLiteral(": refused for a leaf of %1 kg").arg(item.leafWeightKg);
            return;
        case Calculation::Status::SpringsRefused:
            if (item.message.isEmpty() || item.message == CostingFault)
                failures << step + QStringLiteral(": the springs refused without a reason");
            return;
        case Calculation::Status::PanelSetRefused:
            if (item.message != PanelSetFault)
                failures << step + QStringLiteral(": the panel set refused with \"") + item.message +
                                u8("\"");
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
            // The kind of every panel the sections may take, which the warning measures.
            {u8("cbxAlumSection"),
             u8s({"cbPanelType1", "cbPanelType2", "cbPanelType3", "cbPanelType4", "cbPanelType5",
                  "cbPanelType6", "cbPanelType7", "cbPanelType8", "cbPanelType9", "cbPanelType10",
                  "cbPanelType11", "cbPanelType12", "cbPanelType13", "cbPanelType14", "cbPanelType15"})},
        };
        const auto lists = opened.find(option);
        if (lists == opened.end())
            return;
        for (const QString& name : lists->second) {
            auto* list = w->findChild<QComboBox*>(name);
            if (!list || !list->isEnabled() || list->isHidden())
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
            // The panoramic sections' heights follow the door's size: their kinds at every size.
            if ((GetParam().everyList || name == u"cbxAlumSection") && box->isChecked())
                sweepListsOf(name, step);
            backToDefaults(defaults, [&] { w->findChild<QCheckBox*>(name)->click(); });
        }
    }

    QPointer<TfrmGd> w;
    QStringList failures;
    std::set<QString> priced; // the doors priced so far, by their slots
    int steps = 0;
    int handedOver = 0; // the doors priced completely, which OK hands over
    win::DialogRecorder dialogs;
};

TEST_P(GdDemoSweepTest, EveryChoiceIsPricedOrRefusedWithItsReasonAndTheChainKeepsIt) {
    sweep();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " of " << steps << " failing:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
    // A sweep that refuses every door proves nothing: as many doors as the demo prices today.
    EXPECT_GE(handedOver, GetParam().handedOver) << handedOver << " of " << steps << " priced";
    std::cout << GetParam().name << ": " << handedOver << " of " << steps << " steps priced\n";
}

INSTANTIATE_TEST_SUITE_P(Doors, GdDemoSweepTest, ::testing::ValuesIn(Doors),
                         [](const ::testing::TestParamInfo<Door>& door) {
                             return std::string(door.param.name);
                         });

} // namespace
