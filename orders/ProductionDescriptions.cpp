#include "orders/ProductionSheet.h"

#include "orders/DoorSlots.h"
#include "orders/ItemDescriptions.h"
#include "orders/RollerSlots.h"
#include "orders/SlotTexts.h"
#include "orders/WorkbookSheet.h"
#include "shell/helpers.h"

// The production sheet's item descriptions: tables of what each stored slot adds, walked in the
// order of the slots.

namespace orders::production {

namespace {

const QString& Spring = RollerSpring;
const QString& Manual = RollerManual;
const QString& Motor = RollerMotor;
// The text of a ticked slot. The comparison is exact, so every other text, also an empty one,
// counts as not ticked.
const QString& True = SlotTrue;

// Hands on the item number and a label such as "поле 12" with the text, so that the number stays
// tied to its item and slot.
double slotNumber(const QString& text, int slot, int item) {
    return workbook::itemNumber(text, item, QStringLiteral("поле %1").arg(slot));
}

// One row of a description table: what a stored slot from first to last adds to the walk's
// state. A row without a routine adds its line when the slot holds a tick.
template <typename Walk> struct SlotStep {
    using Routine = void (*)(Walk& walk, int slot, const QString& value);

    // A routine is a plain function pointer, so the lambdas in the tables cannot capture anything;
    // whatever they need has to come through the walk.
    constexpr SlotStep(int slot, Routine step) : first(slot), last(slot), routine(step) {}
    constexpr SlotStep(int from, int to, Routine step) : first(from), last(to), routine(step) {}
    constexpr SlotStep(int slot, const char16_t* tickedLine)
        : first(slot), last(slot), whenTicked(tickedLine) {}

    int first;
    int last;
    Routine routine = nullptr;
    const char16_t* whenTicked = nullptr;
};

// The rows follow the slots upwards without overlapping, so a walk of the table meets the
// stored slots in increasing order.
template <typename Walk, size_t N> constexpr bool ascending(const SlotStep<Walk> (&steps)[N]) {
    // Fails for a row whose range is reversed and for one that starts at or before the end of the
    // previous row: 5 to 9 followed by 9 is refused, followed by 10 it passes.
    for (size_t index = 0; index < N; ++index)
        if (steps[index].first > steps[index].last ||
            (index > 0 && steps[index - 1].last >= steps[index].first))
            return false;
    return true;
}

// Runs the row of every stored slot the table names; slots it does not name add nothing.
template <typename Walk, size_t N>
void walkSlots(const StoredItemDetails& item, Walk& walk, const SlotStep<Walk> (&steps)[N]) {
    for (const SlotStep<Walk>& step : steps)
        for (int slot = step.first; slot <= step.last; ++slot) {
            const auto found = item.formDetails.find(slot);
            // A slot that is not stored skips its routine, while one stored with an empty text
            // runs it. Routines for which an empty value means nothing therefore test for that
            // themselves.
            if (found == item.formDetails.end())
                continue;
            if (step.routine != nullptr)
                step.routine(walk, slot, found->second);
            else if (found->second == True)
                walk.lines << QString::fromUtf16(step.whenTicked);
        }
}

// What the roller shutter's walk carries from one slot to a later one.
struct RollerWalk {
    // The walk keeps references to the control type and the lines, so both have to outlive it;
    // rollerDescription uses it only within its own call.
    RollerWalk(const QString& controlType, int number, QStringList& descriptionLines)
        : type(controlType), itemNumber(number), lines(descriptionLines) {}

    const QString& type; // the control type
    int itemNumber;
    QStringList& lines; // line 0: the box, filled in by its colour and then its size
    QString placement;  // ", розміщення - зсередини …" of a manual or motor control
    QString lock, manualType, switchText, remote, radio, corner;
    bool radioOn = false;
    // -1 means that the line has not been written, hence the checks before use. Indexes are kept
    // instead of references because appending can move the strings of the list.
    qsizetype lockLine = -1, manualLine = -1, motorLine = -1; // lines later slots add to

    qsizetype append(const QString& line) {
        lines << line;
        return lines.size() - 1;
    }
    // False until the ManualControl row has set manualType, so it gives an answer only to rows of
    // higher slots.
    bool cassette() const { return manualType.startsWith(QStringLiteral("касета")); }
};

// A row that concerns one control type checks walk.type itself, so a value stored for another type
// adds nothing.
constexpr SlotStep<RollerWalk> rollerSteps[] = {
    {RollerSlot::BoxColor, [](RollerWalk& walk, int, const QString& value) { walk.lines[0] = value; }},
    {RollerSlot::ControlSide,
     [](RollerWalk& walk, int, const QString& value) {
         // Only remembered here: the ManualOverride row adds it to a motor's line and the
         // CassetteColor row to that of a manual control with a cassette.
         if (walk.type != Spring)
             walk.placement = QStringLiteral(", розміщення - зсередини ") + value;
     }},
    {RollerSlot::Lock,
     [](RollerWalk& walk, int, const QString& value) {
         // A spring shutter gets its lock line at once. For manual and motor controls the text
         // waits, so that the lock comes below the control's own line.
         walk.lock = value;
         if (walk.type == Spring)
             walk.lockLine = walk.append(QStringLiteral("Замок: ") + value);
     }},
    {RollerSlot::ManualControl,
     [](RollerWalk& walk, int, const QString& value) {
         if (walk.type != Manual)
             return;
         walk.manualLine = walk.append(QStringLiteral("Тип управління: ") + value);
         // Decides which later rows apply: Cassette and CassetteColor for a type that starts with
         // "касета", CardanTransmission and CardanSide for the others.
         walk.manualType = value;
         walk.append(QStringLiteral("Замок: ") + walk.lock);
     }},
    {RollerSlot::CardanTransmission,
     [](RollerWalk& walk, int, const QString& value) {
         if (walk.type == Manual && !walk.cassette())
             walk.append(value);
     }},
    {RollerSlot::Cassette,
     [](RollerWalk& walk, int, const QString& value) {
         if (walk.type == Manual && walk.cassette())
             walk.append(value);
     }},
    {RollerSlot::Motor,
     [](RollerWalk& walk, int, const QString& value) {
         if (walk.type != Motor)
             return;
         // The index is kept because the ManualOverride row extends this line after the lock line
         // has followed it.
         walk.motorLine = walk.append(QStringLiteral("Двигун: ") + value);
         walk.append(QStringLiteral("Замок: ") + walk.lock);
     }},
    {RollerSlot::Switch,
     [](RollerWalk& walk, int, const QString& value) {
         // Held back until the RemoteControl row, which writes a motor's closing lines in their
         // fixed order.
         if (walk.type == Motor && !value.isEmpty())
             walk.switchText = QStringLiteral("Вимикач: ") + value;
     }},
    {RollerSlot::RemoteQuantity,
     [](RollerWalk& walk, int, const QString& value) {
         if (walk.type == Motor && !value.isEmpty())
             walk.remote = QStringLiteral(" - ") + value + QStringLiteral(" шт.");
     }},
    {RollerSlot::CardanSide,
     [](RollerWalk& walk, int, const QString& value) {
         // Relies on the transmission's line still being the last one. No row between
         // CardanTransmission and this one appends for a manual control without a cassette, and a
         // new row that did would receive the side instead.
         if (walk.type == Manual && !walk.cassette())
             walk.lines.last() += QStringLiteral(", ") + value;
     }},
    {RollerSlot::Corner,
     [](RollerWalk& walk, int, const QString& value) {
         if (value.isEmpty())
             return;
         walk.corner = descriptions::cornerText(value);
         // A motor's corner line waits for the RemoteControl row; the other control types have no
         // such closing row and get it here.
         if (walk.type != Motor)
             walk.append(walk.corner);
     }},
    {RollerSlot::Box,
     [](RollerWalk& walk, int, const QString& value) {
         walk.lines[0] = QStringLiteral("Короб: ") + value + QStringLiteral(" мм, колір - ") + walk.lines[0];
     }},
    {RollerSlot::ManualOverride,
     [](RollerWalk& walk, int, const QString& value) {
         // The placement is added whether or not the override is ticked; the tick only puts its
         // own text before it.
         if (walk.type == Motor && walk.motorLine >= 0)
             walk.lines[walk.motorLine] +=
                 (value == True ? QStringLiteral(", аварійний розблоковувач") : QString()) + walk.placement;
     }},
    {RollerSlot::OpeningDimensions,
     [](RollerWalk& walk, int, const QString& value) {
         // Only a value with a Latin x, such as "1200x1500", counts as dimensions; other texts add
         // no line.
         if (value.contains(QLatin1Char('x')))
             walk.append(QStringLiteral("Розміри отвору: ") + value);
     }},
    {RollerSlot::CassetteColor,
     [](RollerWalk& walk, int, const QString& value) {
         if (walk.type == Manual && walk.cassette() && walk.manualLine >= 0)
             walk.lines[walk.manualLine] += QStringLiteral(", колір касети - ") + value + walk.placement;
     }},
    {RollerSlot::LockSlat,
     [](RollerWalk& walk, int slot, const QString& value) {
         // The empty value leaves before slotNumber would have to read a number from it.
         if (walk.type != Spring || value.isEmpty() || walk.lockLine < 0)
             return;
         // Slat 1 is named as the bottom slat; any other number is printed as stored, so "3" gives
         // ", розміщення замка - 3 ламель".
         if (slotNumber(value, slot, walk.itemNumber) == 1)
             walk.lines[walk.lockLine] += QStringLiteral(", розміщення замка - нижня планка");
         else
             walk.lines[walk.lockLine] +=
                 QStringLiteral(", розміщення замка - ") + value + QStringLiteral(" ламель");
     }},
    {RollerSlot::ControlUnit,
     [](RollerWalk& walk, int, const QString& value) {
         if (walk.type == Motor && value != QStringLiteral("без радіоуправління")) {
             walk.radio = QStringLiteral("Радіокерування: ") + value;
             walk.radioOn = true;
         }
     }},
    // The remote control closes a motor's lines: radio, remote, switch, corner.
    {RollerSlot::RemoteControl,
     [](RollerWalk& walk, int, const QString& value) {
         // The texts collected for a motor's radio, remote, switch and corner reach the
         // description only through this row, so they depend on the slot being stored.
         if (walk.type != Motor)
             return;
         // The quantity came from a lower slot as a suffix, so the name goes in front: " - 2 шт."
         // becomes "Пульт: X - 2 шт.".
         if (!value.isEmpty())
             walk.remote = QStringLiteral("Пульт: ") + value + walk.remote;
         // Without radio control the remote's text is dropped, even when a remote and a quantity
         // are stored.
         if (walk.radioOn) {
             walk.append(walk.radio);
             walk.append(walk.remote);
         }
         if (!walk.switchText.isEmpty())
             walk.append(walk.switchText);
         if (!walk.corner.isEmpty())
             walk.append(walk.corner);
     }},
    {RollerSlot::Handle,
     [](RollerWalk& walk, int, const QString& value) {
         if (walk.type == Spring && value == True)
             walk.append(QStringLiteral("Ручка для підняття ролети"));
     }},
};
static_assert(ascending(rollerSteps));

// What the garage door's walk carries from one slot to a later one.
struct DoorWalk {
    // Lines and panels are references into the description being built. The item itself is kept
    // too, so a routine can read a slot that the walk has not reached yet.
    DoorWalk(const StoredItemDetails& door, int number, ItemDescription& description, bool industrialDoor)
        : item(door), itemNumber(number), lines(description.lines), panels(description.panels),
          industrial(industrialDoor) {}

    const StoredItemDetails& item;
    int itemNumber;
    QStringList& lines; // line 0: the fittings
    PanelSet& panels;
    bool industrial; // the title names industrial doors
    bool passDoor = false, windows = false, grills = false, passDoorColor = false, panoramicColor = false;
    bool bottomCutOn = false, panoramic = false;
    QString windowsText, grillsText, passDoorSide, bottomProfile, bottomSeal;
    int topCut = 0, bottomCut = 0;
    int nextPanel = 0; // the entry the next designation takes; counts on past the set's end

    // A designation beyond the set's end is dropped but still counted, so positions worked out
    // backwards from nextPanel stay right.
    void put(const QString& designation, const QString& kind) {
        if (nextPanel < PanelEntryCount)
            panels[size_t(nextPanel)] = PanelEntry{designation, kind, 0};
        ++nextPanel;
    }
};

void doorPanel(DoorWalk& walk, int, const QString& value) {
    // An empty panel slot takes no entry, so the panels stand in the set without gaps.
    if (!value.isEmpty())
        walk.put(value, QStringLiteral("panel"));
}

constexpr SlotStep<DoorWalk> doorSteps[] = {
    {DoorSlot::DoorType,
     [](DoorWalk& walk, int, const QString&) {
         // Reads the own-colour tick from the item, as its value is needed here whatever its place
         // in the walk. When it is ticked, the TopBottomProfileColor row writes the colour
         // instead.
         if (walk.industrial && walk.item.slot(DoorSlot::TopBottomProfileOwnColor) != True)
             walk.lines << QStringLiteral("Колір верхнього профілю воріт - чорний RAL 9005");
     }},
    {DoorSlot::ControlType,
     [](DoorWalk& walk, int, const QString& value) {
         walk.lines << QStringLiteral("Тип управління: ") + value;
     }},
    {DoorSlot::ControlSide,
     [](DoorWalk& walk, int, const QString& value) {
         // The fittings line combines three slots; the other two are read from the item, so only
         // the control side has to be stored for the line to be written.
         walk.lines[0] = descriptions::fittingsText(walk.item.slot(DoorSlot::Manufacturer),
                                                    walk.item.slot(DoorSlot::DoorType), value);
     }},
    {DoorSlot::Lock, u"Замок"},
    {DoorSlot::InternalBolt, u"Засув"},
    {DoorSlot::Handle, u"Ручка"},
    {DoorSlot::Winch, u"Редуктор"},
    {DoorSlot::PassDoor, [](DoorWalk& walk, int, const QString& value) { walk.passDoor = value == True; }},
    {DoorSlot::Window, [](DoorWalk& walk, int, const QString& value) { walk.windows = value == True; }},
    {DoorSlot::VentilationGrill,
     [](DoorWalk& walk, int, const QString& value) { walk.grills = value == True; }},
    {DoorSlot::WindowType,
     [](DoorWalk& walk, int, const QString& value) {
         if (walk.windows)
             walk.windowsText = value;
     }},
    {DoorSlot::WindowQuantity,
     [](DoorWalk& walk, int, const QString& value) {
         // The type from the WindowType row and the quantity make one line, written here: "X,
         // к-сть вікон - 2 шт.".
         if (walk.windows)
             walk.lines << (walk.windowsText +=
                            QStringLiteral(", к-сть вікон - ") + value + QStringLiteral(" шт."));
     }},
    {DoorSlot::VentilationGrillQuantity,
     [](DoorWalk& walk, int, const QString& value) {
         // For grills the quantity has the lower slot, so the end of the line is built first and
         // the VentilationGrillType row puts the type in front of it.
         if (walk.grills)
             walk.grillsText = QStringLiteral(", к-сть вент. решіток - ") + value + QStringLiteral(" шт.");
     }},
    {DoorSlot::PassDoorProfileOwnColor,
     [](DoorWalk& walk, int, const QString& value) { walk.passDoorColor = value == True; }},
    {DoorSlot::AlumSectionOwnColor,
     [](DoorWalk& walk, int, const QString& value) { walk.panoramicColor = value == True; }},
    {DoorSlot::AntiRust, u"Антикорозійний пакет"},
    {DoorSlot::PassDoorSide,
     [](DoorWalk& walk, int, const QString& value) {
         if (walk.passDoor)
             walk.passDoorSide = value;
     }},
    {DoorSlot::TopProfile,
     [](DoorWalk& walk, int, const QString& value) { walk.put(value, QStringLiteral("tp")); }},
    {DoorSlot::Panel1, DoorSlot::Panel9, doorPanel},
    {DoorSlot::BottomProfile, [](DoorWalk& walk, int, const QString& value) { walk.bottomProfile = value; }},
    {DoorSlot::BottomSeal, [](DoorWalk& walk, int, const QString& value) { walk.bottomSeal = value; }},
    {DoorSlot::PanelCut,
     [](DoorWalk& walk, int slot, const QString& value) {
         // Only kept here, with the fraction cut off; the AlumSection row enters it once the panel
         // set is complete.
         walk.topCut = int(slotNumber(value, slot, walk.itemNumber));
     }},
    {DoorSlot::TandemRollers, u"Тандемні ролики"},
    {DoorSlot::BottomPanelCutTicked,
     [](DoorWalk& walk, int, const QString& value) { walk.bottomCutOn = value == True; }},
    {DoorSlot::BottomPanelCut,
     [](DoorWalk& walk, int slot, const QString& value) {
         // The text is read as a number only under its tick, so whatever an unticked slot holds is
         // not converted.
         if (walk.bottomCutOn)
             walk.bottomCut = int(slotNumber(value, slot, walk.itemNumber));
     }},
    {DoorSlot::Panel10, doorPanel},
    {DoorSlot::Panel11, DoorSlot::Panel15, doorPanel},
    // The panoramic tick closes the panel set; the panel kinds after it then mark its
    // aluminium panels, counted again from the first panel.
    {DoorSlot::AlumSection,
     [](DoorWalk& walk, int, const QString& value) {
         // The bottom profile and seal were stored by lower slots but go in here, because Panel10
         // to Panel15 come after them and belong in front of them in the set.
         walk.put(walk.bottomProfile, QStringLiteral("bp"));
         walk.put(walk.bottomSeal, QStringLiteral("bs"));
         // Entry 0 is the top profile, which takes its place even with an empty text, so entry 1
         // is the topmost panel.
         walk.panels[1].cut = walk.topCut;
         // Steps back over the seal and the bottom profile to the last panel: with four panels the
         // entries are 0, 1 to 4, 5 and 6, nextPanel is 7, and 7 - 3 = 4. The upper bound matters
         // when more designations were counted than the set holds.
         if (walk.bottomCutOn && walk.nextPanel >= 3 && walk.nextPanel - 3 < PanelEntryCount)
             walk.panels[size_t(walk.nextPanel - 3)].cut = walk.bottomCut;
         if (value == True) {
             walk.panoramic = true;
             // From here on nextPanel no longer marks the end of the set but the panel that the
             // next PanelType slot describes.
             walk.nextPanel = 1;
         }
     }},
    {DoorSlot::PanelType1, DoorSlot::PanelType15,
     [](DoorWalk& walk, int, const QString& value) {
         if (!walk.panoramic)
             return;
         // The bound is needed because there can be more type slots than entries left in the set.
         if (value == QStringLiteral("алю") && walk.nextPanel < PanelEntryCount)
             walk.panels[size_t(walk.nextPanel)].kind = QStringLiteral("alum");
         // Advances for other kinds too, which keeps types and panels in step: "алю", another
         // kind, "алю" marks entries 1 and 3.
         ++walk.nextPanel;
     }},
    {DoorSlot::OpenPassDoorSensor, u"Датчик відкритих дверцят"},
    {DoorSlot::TopBottomProfileColor,
     [](DoorWalk& walk, int, const QString& value) {
         if (walk.item.slot(DoorSlot::TopBottomProfileOwnColor) == True)
             walk.lines << QStringLiteral("Колір верхнього та нижнього профілю воріт - ") + value;
     }},
    {DoorSlot::PassDoorProfileColor,
     [](DoorWalk& walk, int, const QString& value) {
         // Side and own-colour tick come from lower slots, so the line can be completed only at
         // the colour.
         if (walk.passDoor)
             walk.lines << descriptions::passDoorText(walk.passDoorSide, walk.passDoorColor, value);
     }},
    {DoorSlot::AlumSectionColor,
     [](DoorWalk& walk, int, const QString& value) {
         if (walk.panoramicColor)
             walk.lines << QStringLiteral("Колір панорамної секції - ") + value;
     }},
    {DoorSlot::VentilationGrillType,
     [](DoorWalk& walk, int, const QString& value) {
         if (walk.grills)
             walk.lines << (walk.grillsText = value + walk.grillsText);
     }},
    {DoorSlot::DoNotInstallHandle, u"Не врізати ручку (комплектувати)"},
    {DoorSlot::PackBy2Panels, u"Пакувати по 2 панелі"},
    {DoorSlot::LengthenShaft, u"Подовжений вал"},
};
// A row added out of slot order stops the build here, before it could read walk values that are
// not yet set.
static_assert(ascending(doorSteps));

} // namespace

ItemDescription rollerDescription(const StoredItemDetails& item, const QString& type, int itemNumber) {
    ItemDescription description;
    description.lines << QString();
    RollerWalk walk(type, itemNumber, description.lines);
    walkSlots(item, walk, rollerSteps);
    return description;
}

// For example "промислові" with 3000 and 2500 gives "Промислові ворота", the manufacturer and
// "3000x2500". An item without stored slots has an empty title.
QString doorTitle(const StoredItemDetails& item) {
    if (item.formDetails.empty())
        return QString();
    const QString type = item.slot(DoorSlot::DoorType);
    return (type.isEmpty() ? type : UpperCaseCyr(type.left(1)) + type.mid(1)) + QStringLiteral(" ворота ") +
           item.slot(DoorSlot::Manufacturer) + QLatin1Char(' ') + item.slot(DoorSlot::Width) +
           QLatin1Char('x') + item.slot(DoorSlot::Height);
}

ItemDescription doorDescription(const StoredItemDetails& item, int itemNumber) {
    ItemDescription description;
    description.lines << QString();
    // The test relies on doorTitle putting the type first with a capital letter; a change to the
    // start of the title would also change which doors get the black top profile line.
    DoorWalk walk(item, itemNumber, description, doorTitle(item).startsWith(QStringLiteral("Промислові")));
    walkSlots(item, walk, doorSteps);
    return description;
}

} // namespace orders::production
