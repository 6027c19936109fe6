/*
 * Turns a stored order into a printable confirmation sheet and saves it as a workbook. Two
 * description functions translate the numbered slots of a roller shutter or a door into Ukrainian
 * text lines, and ConfirmationSheet lays those lines out with the amounts. The sheet is filled
 * from top to bottom through one row cursor, m_row, so head, items, totals and page setup have to
 * run in that order. Formatting goes straight to the application while the cell values collect in
 * m_values and are written in one go at the end. Amounts in hryvnias are rounded to whole numbers
 * as they are printed, and the grand total is added up from those rounded numbers.
 */
#include "orders/OrderConfirmation.h"

#include "orders/DoorSlots.h"
#include "orders/ItemDescriptions.h"
#include "orders/RollerSlots.h"
#include "orders/SlotTexts.h"
#include "orders/WorkbookSheet.h"
#include "platform/win/Formats.h"
#include "shell/helpers.h"

#include <cmath>

namespace orders {

using namespace workbook;

namespace confirmation {

namespace {

const QString& Spring = RollerSpring;
const QString& Manual = RollerManual;
const QString& Motor = RollerMotor;
const QString& True = SlotTrue;

// Decides which lines a manual roller gets: a control text that begins with this word brings the
// cassette color, placement and cassette lines, any other text the cardan lines. The match is
// case-sensitive.
bool startsCassette(const QString& manualControl) {
    return manualControl.startsWith(QStringLiteral("касета"));
}

// Doors rely on this for more than looks: doorDescription recognizes industrial and garage doors
// by the capitalized first word of the title. Empty text comes back as it is.
QString firstUpper(const QString& text) {
    return text.isEmpty() ? text : UpperCaseCyr(text.left(1)) + text.mid(1);
}

// The door's ticks that close its description, each a line of its own when ticked.
struct TickedLine {
    int slot;
    const char16_t* line;
};
// The order here is the order in which ticked lines are printed; a further tick needs only another
// entry.
const TickedLine closingDoorTicks[] = {
    {DoorSlot::DoNotInstallHandle, u"Не врізати ручку (комплектувати)"},
    {DoorSlot::PackBy2Panels, u"Пакувати по 2 панелі"},
    {DoorSlot::LengthenShaft, u"Подовжений вал"},
};

} // namespace

// Collects the lines in print order, with type (spring, manual or motor) choosing which control
// lines appear. An item without form details gets three empty lines, so the caller still has
// description rows to frame.
ItemDescription rollerDescription(const StoredItemDetails& item, const QString& type) {
    ItemDescription description;
    if (item.formDetails.empty()) {
        description.lines = QStringList{QString(), QString(), QString()};
        return description;
    }
    auto slot = [&item](int number) { return item.slot(number); };
    QStringList& lines = description.lines;
    description.title = QStringLiteral("Ролета захисна ") + slot(RollerSlot::Width) + QStringLiteral(" x ") +
                        slot(RollerSlot::Height) + QStringLiteral(" (ширина х висота)");
    // Only the manual line with a cassette and the motor line append this text. For a spring
    // roller it is empty.
    const QString placement =
        type != Spring ? QStringLiteral(", розміщення - зсередини ") + slot(RollerSlot::ControlSide)
                       : QString();
    const bool cassette = startsCassette(slot(RollerSlot::ManualControl));

    QString profile = QStringLiteral("Профіль: ") + slot(RollerSlot::Slat) + QStringLiteral(", колір - ") +
                      slot(RollerSlot::SlatColor);
    if (slot(RollerSlot::Perforation) == QStringLiteral("перфорований"))
        profile += QStringLiteral(", ") + slot(RollerSlot::Perforation);
    lines << profile
          << QStringLiteral("Короб: ") + slot(RollerSlot::Box) + QStringLiteral(" мм, колір - ") +
                 slot(RollerSlot::BoxColor)
          << QStringLiteral("Управління: ") + slot(RollerSlot::ControlType);

    QString lock = QStringLiteral("Замок: ") + slot(RollerSlot::Lock);
    if (type == Spring) {
        double lockSlat = 0;
        // Slat 1 is named as the bottom slat; any other number, and text that does not parse, is
        // printed as stored, so 3 gives "розміщення замка - 3 ламель".
        if (win::tryParseFloat(slot(RollerSlot::LockSlat), lockSlat) && lockSlat == 1)
            lock += QStringLiteral(", розміщення замка - нижня планка");
        else
            lock += QStringLiteral(", розміщення замка - ") + slot(RollerSlot::LockSlat) +
                    QStringLiteral(" ламель");
    }
    lines << lock;
    if (type == Spring && slot(RollerSlot::Handle) == True)
        lines << QStringLiteral("Ручка для підняття ролети");
    if (type == Manual) {
        QString manual = QStringLiteral("Тип управління: ") + slot(RollerSlot::ManualControl);
        if (cassette)
            manual += QStringLiteral(", колір касети - ") + slot(RollerSlot::CassetteColor) + placement;
        lines << manual;
        if (cassette)
            lines << slot(RollerSlot::Cassette);
        else
            lines << slot(RollerSlot::CardanTransmission) + QStringLiteral(", ") +
                         slot(RollerSlot::CardanSide);
    }
    if (type == Motor) {
        QString motor = QStringLiteral("Двигун: ") + slot(RollerSlot::Motor);
        if (slot(RollerSlot::ManualOverride) == True)
            motor += QStringLiteral(", аварійний розблоковувач");
        lines << motor + placement;
    }
    // A typed corner value other than the three known ones still takes its line, left empty.
    const QString corner = descriptions::cornerText(slot(RollerSlot::Corner));
    // A motor roller is left out here because its corner line comes later, after the remote
    // control and the switch.
    if (type != Motor && !slot(RollerSlot::Corner).isEmpty())
        lines << corner;
    if (slot(RollerSlot::OpeningDimensions).contains(QLatin1Char('x')))
        lines << QStringLiteral("Розміри отвору: ") + slot(RollerSlot::OpeningDimensions);
    if (type == Motor) {
        const QString remoteQuantity = slot(RollerSlot::RemoteQuantity);
        // The quantity part is built first and the remote's name is then put in front of it:
        // remote "X" with quantity 2 reads "Пульт: X - 2 шт.".
        QString remote = remoteQuantity.isEmpty()
                             ? QString()
                             : QStringLiteral(" - ") + remoteQuantity + QStringLiteral(" шт.");
        if (!slot(RollerSlot::RemoteControl).isEmpty())
            remote = QStringLiteral("Пульт: ") + slot(RollerSlot::RemoteControl) + remote;
        // The remote's text is printed only together with the control unit, so a roller stored as
        // having no radio control loses both lines, even with a remote filled in.
        if (slot(RollerSlot::ControlUnit) != QStringLiteral("без радіоуправління"))
            lines << QStringLiteral("Радіокерування: ") + slot(RollerSlot::ControlUnit) << remote;
        if (!slot(RollerSlot::Switch).isEmpty())
            lines << QStringLiteral("Вимикач: ") + slot(RollerSlot::Switch);
        // Tested on the resulting text, not on the slot as for the other types, so for a motor
        // roller a corner value without a known text takes no line.
        if (!corner.isEmpty())
            lines << corner;
    }
    // One line is added in each of the three cases; a slot that is neither true nor false leaves
    // it empty.
    if (slot(RollerSlot::GuideWithSlide) == True)
        lines << QStringLiteral("Елементи ковзаючі");
    else if (slot(RollerSlot::GuideWithSlide) == SlotFalse)
        lines << QStringLiteral("Направляючі під загин");
    else
        lines << QString();

    double weight = 0;
    // Raises the light-roller warning at the foot of the sheet. Only manual rollers with a
    // readable weight of up to 6, 6 included, qualify.
    description.lightManualRoller =
        type == Manual && win::tryParseFloat(slot(RollerSlot::RollWeight), weight) && weight <= 6;
    return description;
}

// The brand comes from the caller, which takes it from the code of the panel line. The list ends
// with an empty entry on both return paths: doorLines stays on that entry's row, and the next
// sub-line or the block sum is written there. Removing it would put that next line on top of the
// last description line.
ItemDescription doorDescription(const StoredItemDetails& item, const QString& brand,
                                const StoredOrderDetails& stored, int itemNumber) {
    ItemDescription description;
    QStringList& lines = description.lines;
    description.title = brand;
    if (item.formDetails.empty()) {
        lines << QString();
        return description;
    }
    auto slot = [&item](int number) { return item.slot(number); };
    // Reads a slot as a number, passing on the item number and the slot's number as the field
    // name, so slot 12 is called "поле 12". The workbook:: prefix is needed because the parameter
    // itemNumber hides the function of that name.
    auto number = [&](int slotNumber) {
        return workbook::itemNumber(slot(slotNumber), itemNumber, QStringLiteral("поле %1").arg(slotNumber));
    };
    description.title = firstUpper(slot(DoorSlot::DoorType)) + QStringLiteral(" ворота ") + brand +
                        QLatin1Char(' ') + slot(DoorSlot::Width) + QLatin1Char('x') + slot(DoorSlot::Height) +
                        QStringLiteral(" (ширина х висота)");
    // Read from the finished title, so it depends on firstUpper having capitalized the door type.
    // It must stay below the assignment of the title.
    const bool industrial = description.title.startsWith(QStringLiteral("Промислові"));

    QString lintel = QStringLiteral("Перемичка: ") + slot(DoorSlot::Headroom) + QStringLiteral(" мм");
    if (number(DoorSlot::LintelToTrack) > 0)
        lintel += QStringLiteral(", HL - ") + slot(DoorSlot::LintelToTrack) + QStringLiteral(" мм");
    QString lift = QStringLiteral("Тип підйому: ") + slot(DoorSlot::HeadroomType);
    if (number(DoorSlot::Pitch) != 0)
        lift += QStringLiteral(", кут нахилу - ") + slot(DoorSlot::Pitch) + QStringLiteral(" градусів");
    const QString panelColor = slot(DoorSlot::PanelColor);
    QString panel = QStringLiteral("Панель: ") + slot(DoorSlot::Panel);
    // A freely chosen color prints the RAL value typed for the door; a named color prints its name
    // followed by the RAL that the stored order details give for it.
    if (panelColor == QStringLiteral("RAL на вибір"))
        panel += QStringLiteral(", ") + slot(DoorSlot::PanelColorRal);
    else
        panel += QStringLiteral(", ") + panelColor + QLatin1Char(' ') + stored.colorRal(panelColor);
    panel += QStringLiteral(", ") + slot(DoorSlot::PanelStructure);
    description.blackPanel = panelColor == QStringLiteral("чорний");
    lines << lintel << lift << panel
          << descriptions::fittingsText(slot(DoorSlot::Manufacturer), slot(DoorSlot::DoorType),
                                        slot(DoorSlot::ControlSide));

    if (item.mountingAngles > 0)
        lines << QStringLiteral("Кількість монтажних кутиків в комплекті - %1 шт.").arg(item.mountingAngles);
    if (item.reinforcingProfiles > 0)
        lines << QStringLiteral("Кількість підсилюючих профілів в комплекті - %1 шт.")
                     .arg(item.reinforcingProfiles);
    // This compares with the stored false value, while the own-color line further down needs true.
    // A slot holding neither therefore produces neither line.
    if (slot(DoorSlot::TopBottomProfileOwnColor) == SlotFalse && industrial)
        lines << QStringLiteral("Колір верхнього профілю воріт - чорний RAL 9005");
    if (slot(DoorSlot::ReinforcedTorsionSprings) == True)
        lines << QStringLiteral("Посилені торсіонні пружини, ") + slot(DoorSlot::TorsionSpringType);
    // An industrial door states the cable protection either way; for other doors the slot is not
    // looked at.
    if (industrial)
        lines << (slot(DoorSlot::CableBreakDevice) == True ? QStringLiteral("Захист від обриву тросу")
                                                           : QStringLiteral("Без захисту від обриву тросу"));
    if (slot(DoorSlot::TopBottomProfileOwnColor) == True)
        lines << QStringLiteral("Колір верхнього та нижнього профілю воріт - ") +
                     slot(DoorSlot::TopBottomProfileColor);
    if (slot(DoorSlot::PassDoor) == True) {
        lines << descriptions::passDoorText(slot(DoorSlot::PassDoorSide),
                                            slot(DoorSlot::PassDoorProfileOwnColor) == True,
                                            slot(DoorSlot::PassDoorProfileColor));
        if (description.title.startsWith(QStringLiteral("Гаражні")))
            lines << QStringLiteral("Колір нижнього профілю - чорний RAL 9005");
    }
    if (slot(DoorSlot::AlumSectionOwnColor) == True)
        lines << QStringLiteral("Колір панорамної секції - ") + slot(DoorSlot::AlumSectionColor);
    for (const TickedLine& tick : closingDoorTicks)
        if (slot(tick.slot) == True)
            lines << QString::fromUtf16(tick.line);
    lines << QString(); // the spare entry
    return description;
}

} // namespace confirmation

namespace {

using confirmation::ItemDescription;

constexpr int lastColumn = 7; // G
constexpr int firstItemRow = 8;
constexpr int grey = 12632256;
// Passed to NumberFormatLocal, so the space and the comma are read by the regional settings of the
// application: the space groups thousands and the comma is the decimal separator.
const QString MoneyFormat = QStringLiteral("# ##0,00");

struct Width {
    int column;
    double characters;
};
// F is a character wider than the sheet's 9, so that its bold "Доставка:" and "Сума, EUR" fit.
const Width columnWidths[] = {{1, 5}, {2, 70}, {3, 7}, {4, 9}, {5, 7}, {6, 10}, {7, 12}};

// Indexed by column - 1 up to lastColumn, so the array must keep one caption for each printed
// column, in column order.
const char16_t* const captions[] = {u"№",    u"Товар",     u"К-сть",     u"Ціна, EUR",
                                    u"Курс", u"Сума, EUR", u"Сума, грн."};

// Four entries, printed from closingRow + 6 to closingRow + 9. The print area and the position of
// the black door notice in closing() count on that length.
const char16_t* const doorNotice[] = {
    u"Рекомендовано замовити комплект посилених профілів для воріт встановлених:",
    u"1. в регіонах з високим вітровим навантаженням",
    u"2. в опалюваних приміщеннях",
    u"3. якщо різниця температур зовнішньої та внутрішньої поверхонь полотна перевищує 40°С",
};

// Five entries, one row each, the last on closingRow + 16, which closing() sets as the last
// printed row. Adding or removing an entry means changing that offset too.
const char16_t* const blackDoorNotice[] = {
    u"Темні кольори, такі як RAL9005, не рекомендовано використовувати для гаражних воріт, які піддаються "
    u"прямому сонячному впливу.",
    u"Рекомендовано встановлювати гаражні ворота в кольорі RAL9005 у напрямку північної сторони світу та "
    u"уникати впливу прямих сонячних променів.",
    u"До пошкоджень, що пов’язані з впливом температури на поверхню, належать: термічний вигин, зміни "
    u"розмірів, втрату міцності, розшарування панелей.",
    u"Попереджаємо, що будь-які пошкодження панелей в кольорі RAL9005, які піддавалися впливу температури "
    u"поверхні вище 50°C протягом терміну",
    u"експлуатації воріт, анулюють стандартну 5-річну гарантію на ворота Brevask.",
};

QString rowRange(int row) {
    return rowsAddress(QStringLiteral("A"), row, QStringLiteral("G"), row);
}

// Lays out one confirmation and is used for a single build. It keeps references to the
// application, the input and the stored details, so all three must outlive it. The row cursor, the
// running total and the notice flags start from their initial values and are never reset, so a
// second build on the same object would continue from the first.
class ConfirmationSheet {
public:
    ConfirmationSheet(sheet::Application& app, const OrderWorkbookInput& input,
                      const StoredOrderDetails& stored)
        : m_app(app), m_input(input), m_stored(stored), m_uah(input.currency == QStringLiteral("UAH")) {}

    // The steps depend on each other: the items move m_row and fill m_printedHryvnias, totals()
    // places its box at m_row and sets m_lastRow through closing(), and page() ends the print area
    // at m_lastRow. writeTo comes last because until then the values exist only in m_values. Items
    // are numbered from 1 in order position, counting those that are not printed.
    void build(sheet::Workbook& workbook) {
        m_app.Sheets().Item(1).Name(QStringLiteral("Order"));
        head();
        for (size_t index = 0; index < m_input.items.size(); ++index)
            item(int(index) + 1, m_input.items[index]);
        totals();
        page();
        m_values.writeTo(m_app, workbook, lastColumn);
    }

private:
    // Formats rows 1 to 7 and queues their text. Rows 2 and 3 hold the number and date in merged
    // cells, so their values go to column 1, the cell a merged range shows. The items follow from
    // firstItemRow, directly below the captions in row 7.
    void head() {
        for (const char* range : {"A1:G1", "A2:G2", "A3:G3"})
            m_app.Range(QString::fromLatin1(range)).Merge();
        sheet::Range title = m_app.Range(QStringLiteral("A2:G3"));
        title.Font().Bold(true);
        title.Font().Size(14);
        title.HorizontalAlignment(3);
        title.VerticalAlignment(2);
        m_app.Rows(5).Font().Bold(true);
        m_app.Rows(5).Font().Size(12);
        m_app.Range(QStringLiteral("D5")).HorizontalAlignment(2);
        sheet::Range captionRow = m_app.Rows(7);
        captionRow.Font().Bold(true);
        captionRow.RowHeight(50);
        captionRow.HorizontalAlignment(3);
        captionRow.VerticalAlignment(2);
        m_app.Range(QStringLiteral("A7:G7")).Select();
        m_app.Selection().Interior().Color(grey);
        m_app.Selection().Borders().LineStyle(1);
        m_app.Selection().HorizontalAlignment(3);
        // A caption wider than its column takes a second line of the row's height.
        m_app.Selection().WrapText(true);
        for (const Width& width : columnWidths)
            m_app.Columns(width.column).ColumnWidth(width.characters);

        m_values.set(2, 1, QStringLiteral("Замовлення № ") + m_input.orderNumber);
        m_values.set(3, 1, QStringLiteral("від ") + win::formatDate(m_input.orderDate));
        m_values.set(5, 2, QStringLiteral("Замовник: ") + m_input.clientName);
        m_values.set(5, 4, m_stored.clientEmail);
        for (int column = 1; column <= lastColumn; ++column)
            m_values.set(7, column, QString::fromUtf16(captions[column - 1]));
    }

    // The numbers are read before the kind is known, so an item of another kind still sets
    // m_lastRate although it prints no row and adds nothing to the total.
    void item(int number, const WorkbookItemRow& row) {
        const double quantity = itemNumber(row.row[colQuantity], number, QStringLiteral("кількість"));
        const double rate = itemNumber(row.row[colRate], number, QStringLiteral("курс"));
        const double sum = itemNumber(row.row[colSum], number, QStringLiteral("сума"));
        m_lastRate = rate;
        const ItemKind kind = itemKind(row.row[colName]);
        switch (kind) {
        case ItemKind::RollerShutter:
            roller(number, row, quantity, rate, sum);
            break;
        case ItemKind::GarageDoor:
            door(number, row, quantity, rate, sum);
            break;
        case ItemKind::Other:
            break;
        }
    }

    // An amount of the order currency in hryvnias: an order in hryvnias needs no rate.
    double inHryvnias(double amount, double rate) const { return m_uah ? amount : amount * rate; }

    // Prints the item's amounts in one row and its description in the rows below. The hryvnia
    // amount is rounded first. In a hryvnia order the EUR columns are worked back from it: sum
    // 8600,40, quantity 2 and rate 43 give 8600 in G, 200 in F and 100 in D. In another currency
    // the stored sum stands: 200,40 at the same quantity and rate gives 100,20 in D, 200,40 in F
    // and 8617 in G.
    void roller(int number, const WorkbookItemRow& row, double quantity, double rate, double sum) {
        m_app.Range(rowRange(m_row)).Borders().LineStyle(1);
        m_values.set(m_row, 1, QString::number(number));
        m_values.set(m_row, 3, quantity);
        const qint64 hryvnias = roundEven(inHryvnias(sum, rate));
        if (m_uah) {
            m_values.set(m_row, 4,
                         divide(divide(double(hryvnias), quantity, number, QStringLiteral("кількість")), rate,
                                number, QStringLiteral("курс")));
            m_values.set(m_row, 6, divide(double(hryvnias), rate, number, QStringLiteral("курс")));
        } else {
            m_values.set(m_row, 4, divide(sum, quantity, number, QStringLiteral("кількість")));
            m_values.set(m_row, 6, sum);
        }
        m_values.set(m_row, 5, rate);
        m_values.set(m_row, 7, hryvnias);
        // Adds the rounded amount, not the exact one, so that the total equals the sum of what is
        // printed.
        m_printedHryvnias += hryvnias;
        // From here on m_row is the first description row, which is why the title and its bold
        // type go to m_row - 1.
        ++m_row;

        const QString type = rollerControlType(row.row[colName]);
        const ItemDescription description = confirmation::rollerDescription(m_stored.item(row), type);
        m_lightRoller = m_lightRoller || description.lightManualRoller;
        m_app.Range(rowsAddress(QStringLiteral("A"), m_row - 1, QStringLiteral("B"), m_row - 1))
            .Font()
            .Bold(true);
        m_values.set(m_row - 1, 2, description.title);
        for (const QString& line : description.lines) {
            m_values.set(m_row, 2, line);
            sideEdges(m_row);
            m_app.Cells(m_row, 2).WrapText(true);
            ++m_row;
        }
        // After the loop m_row is one past the last description row, so the closing edge belongs
        // to the row above it.
        edge(m_row - 1, 4, 1, 2);
    }

    // Prints the door as a block: a panel line opens it with a number and title, the description
    // follows, the other priced lines become sub-lines such as 1.1 and 1.2, and a sum row ends it.
    // subLine carries the state: 0 before a panel line, 1 when the description is still to be
    // written, higher once sub-lines have been printed.
    void door(int number, const WorkbookItemRow& row, double quantity, double rate, double sum) {
        m_doorPrinted = true;
        // How much the row's margin raises the price, taken from the two stored prices. With price
        // 100, price with margin 120 and discount 10, this is 1,2 and the factor below becomes 1,2
        // x 0,9 = 1,08.
        const double marginFactor = divide(
            itemNumber(row.row[colPriceWithMargin], number, QStringLiteral("ціна з націнкою")),
            itemNumber(row.row[colPrice], number, QStringLiteral("ціна")), number, QStringLiteral("ціна"));
        // The lines carry the row's discount as well as its margin, as a roller shutter's amounts
        // come from its sum after discount.
        const double factor =
            marginFactor * (1 - itemNumber(row.row[colDiscount], number, QStringLiteral("знижка")) / 100);
        const StoredItemDetails& stored = m_stored.item(row);
        ItemDescription description;
        int subLine = 0;
        int doorRow = 0; // the row of the door's own line, the panel line that opens the block
        qint64 doorHryvnias = 0, linesHryvnias = 0;
        double doorPieces = 0;
        for (const StoredPricedLine& line : stored.pricedLines) {
            const bool panel =
                line.code == QStringLiteral("BVK PANEL") || line.code == QStringLiteral("QEV PANEL");
            if (panel) {
                // The number is used and then advanced, so the sub-lines of this block refer to it
                // as m_doorBlock - 1. Blocks are counted separately from the order's items.
                m_values.set(m_row, 1, qint64(m_doorBlock));
                ++m_doorBlock;
                subLine = 1;
                m_app.Range(rowRange(m_row)).Borders().LineStyle(1);
                m_app.Range(rowsAddress(QStringLiteral("A"), m_row, QStringLiteral("B"), m_row))
                    .Font()
                    .Bold(true);
                const QString brand = line.code == QStringLiteral("BVK PANEL") ? QStringLiteral("Brevask")
                                                                               : QStringLiteral("Quelmo");
                description = confirmation::doorDescription(stored, brand, m_stored, number);
                // Only the first panel line is remembered, since one line alone takes the rounding
                // difference. Rows start at 8, so 0 can stand for no panel line.
                if (doorRow == 0)
                    doorRow = m_row;
                m_blackDoor = m_blackDoor || description.blackPanel;
                m_values.set(m_row, 2, description.title);
            } else {
                // The description waits for the first sub-line after the panel. doorLines leaves
                // m_row on the spare row, and this sub-line is then written there.
                if (subLine == 1)
                    doorLines(description);
                // Formatted as text so that a label such as 1.10 is not read as a number and shown
                // as 1.1.
                m_app.Cells(m_row, 1).NumberFormat(QStringLiteral("@"));
                m_values.set(m_row, 1, QStringLiteral("%1.%2").arg(m_doorBlock - 1).arg(subLine));
                ++subLine;
                sideEdges(m_row);
                edge(m_row, 4, 2, 1);
                m_values.set(m_row, 2, subLineName(line, stored));
            }
            // Example: price 10, margin 20, qunt 5 and factor 1,08 give a unit price of 12 x 5 x
            // 1,08 = 64,80. With line quantity 2 and item quantity 3, C shows 6 and F 388,80; at
            // rate 43 that is 16718,4, printed in G as 16718. The rate is applied here whatever
            // the order's currency, unlike in inHryvnias.
            const double withMargin = line.price * (1 + line.margin / 100);
            const double unitPrice = withMargin * line.qunt * factor;
            m_values.set(m_row, 3, line.quantity * quantity);
            m_values.set(m_row, 4, unitPrice);
            m_values.set(m_row, 5, rate);
            m_values.set(m_row, 6, unitPrice * line.quantity * quantity);
            const qint64 hryvnias =
                roundEven(withMargin * line.qunt * line.quantity * quantity * rate * factor);
            m_values.set(m_row, 7, hryvnias);
            linesHryvnias += hryvnias;
            // The amount and piece count of the door's own line are kept because the correction
            // after the loop recalculates that row.
            if (m_row == doorRow) {
                doorHryvnias = hryvnias;
                doorPieces = line.quantity * quantity;
            }
            ++m_row;
        }
        // Still 1 when the panel was the last priced line, so no sub-line has triggered the
        // description yet. Either way m_row then stands on a free row for the block sum.
        if (subLine == 1)
            doorLines(description);
        edge(m_row, 3, 1, 2);
        sheet::Range blockSum =
            m_app.Range(rowsAddress(QStringLiteral("F"), m_row, QStringLiteral("G"), m_row));
        blockSum.Borders().LineStyle(1);
        blockSum.Font().Bold(true);
        m_values.set(m_row, 6, QStringLiteral("Всього:"));
        // The block is the item's sum in the order, as a roller shutter's amount is. The lines,
        // each rounded on its own, may come to a hryvnia or so beside it (more when the sum was
        // typed over: the row's discount it leaves is rounded to the hundredth): the door's own
        // line takes that difference, so that the block adds up to the lines it prints, and its
        // price and sum become what that amount gives at the rate, so that price x rate still
        // gives the amount printed beside them.
        const qint64 blockHryvnias = roundEven(inHryvnias(sum, rate));
        // Example: lines of 10000, 2500 and 334 come to 12834 while the item's sum is 12833, so
        // the door's line becomes 10000 + 12833 - 12834 = 9999. At rate 43 and one piece its price
        // and sum become 9999 / 43, about 232,53. Without a panel line there is no row to correct,
        // and the lines stay as printed.
        if (doorRow != 0 && blockHryvnias != linesHryvnias) {
            const qint64 doorAmount = doorHryvnias + blockHryvnias - linesHryvnias;
            const double doorSum = divide(double(doorAmount), rate, number, QStringLiteral("курс"));
            m_values.set(doorRow, 4, divide(doorSum, doorPieces, number, QStringLiteral("кількість")));
            m_values.set(doorRow, 6, doorSum);
            m_values.set(doorRow, 7, doorAmount);
        }
        m_values.set(m_row, 7, blockHryvnias);
        // Only the block's sum enters the total; adding the lines as well would count the door
        // twice.
        m_printedHryvnias += blockHryvnias;
        // Moves past the sum row and leaves one empty row before the next item or the totals.
        m_row += 2;
    }

    // The lift surcharge has a fixed name; other codes take their kit name. The two PNRM codes add
    // pieces and area: quantity 2 with qunt 1,5 gives 2 pieces and an area of 3. These figures are
    // for one door, not multiplied by the item's quantity. A name beginning with "Двигун" adds the
    // number of remotes found for the door's motor slot.
    QString subLineName(const StoredPricedLine& line, const StoredItemDetails& stored) const {
        if (line.code == QStringLiteral("BVK HDR"))
            return QStringLiteral("Доплата за тип підйому");
        QString name = m_stored.kitName(line.code);
        const qint64 pieces = roundEven(line.quantity);
        if (line.code == QStringLiteral("BVK PNRM") || line.code == QStringLiteral("BVK PNRM RAL"))
            name += QStringLiteral(", %1 шт., площа - ").arg(pieces) +
                    win::formatFloat(line.quantity * line.qunt, 3) + QStringLiteral(" кв.м");
        if (name.startsWith(QStringLiteral("Двигун")))
            name += QStringLiteral(", к-сть пультів - %1 шт.")
                        .arg(m_stored.motorRemoteCount(stored.slot(DoorSlot::Motor)));
        return name;
    }

    // The door's description rows; the spare last entry leaves its row to what follows.
    void doorLines(const ItemDescription& description) {
        for (qsizetype index = 0; index < description.lines.size(); ++index) {
            m_values.set(m_row, 2, description.lines[index]);
            sideEdges(m_row);
            m_app.Cells(m_row, 2).WrapText(true);
            // The cursor does not advance after the last entry: three entries starting at row 9
            // leave it on row 11.
            if (index + 1 < description.lines.size())
                ++m_row;
        }
        edge(m_row, 4, 1, 2);
    }

    void sideEdges(int row) {
        edge(row, 1, 1, 2);
        edge(row, 2, 1, 2);
    }

    // Applies one border to columns A to G of a row; which, lineStyle and weight are handed to the
    // sheet as given.
    void edge(int row, int which, int lineStyle, int weight) {
        sheet::RangeBorders border = m_app.Range(rowRange(row)).Borders(which);
        border.LineStyle(lineStyle);
        border.Weight(weight);
    }

    // Formats the printed item rows as a whole, now that their extent is known, then builds a
    // three-row box below them for installation, delivery and the total. Must run after the last
    // item, since m_row is taken as the first free row.
    void totals() {
        const int totalsRow = m_row;
        // When no item was printed m_row is still 8, and a range from row 8 to row 7 would reach
        // into the caption row.
        if (hasRows(firstItemRow, totalsRow - 1)) {
            m_app.Range(rowsAddress(QStringLiteral("C"), firstItemRow, QStringLiteral("G"), totalsRow - 1))
                .NumberFormatLocal(MoneyFormat);
            m_app.Range(rowsAddress(QStringLiteral("A"), firstItemRow, QStringLiteral("A"), totalsRow - 1))
                .HorizontalAlignment(3);
            m_app.Range(rowsAddress(QStringLiteral("B"), firstItemRow, QStringLiteral("B"), totalsRow - 1))
                .HorizontalAlignment(2);
        }
        m_app.Range(rowsAddress(QStringLiteral("G"), totalsRow, QStringLiteral("G"), totalsRow + 2))
            .NumberFormatLocal(MoneyFormat);
        sheet::Range box =
            m_app.Range(rowsAddress(QStringLiteral("C"), totalsRow, QStringLiteral("G"), totalsRow + 2));
        box.Font().Bold(true);
        box.Borders().LineStyle(1);
        box.HorizontalAlignment(4);
        sheet::Range caption =
            m_app.Range(rowsAddress(QStringLiteral("C"), totalsRow, QStringLiteral("E"), totalsRow + 2));
        caption.Merge();
        // Wrapped in the box's bold: the order number of any length keeps to the three rows.
        caption.WrapText(true);
        caption.HorizontalAlignment(2);
        caption.VerticalAlignment(2);
        caption.Interior().Color(grey);

        double install = 0; // none unless the installation label holds a number
        // Text that is no number, or one that is not finite, counts as no installation: the cell
        // then reads "без монтажу" and the total gets 0.
        if (!win::tryParseFloat(m_input.installText, install) || !std::isfinite(install))
            install = 0;
        // The installation sum has no rate of its own, so the rate of the order's last item is
        // used: 150 at 43 gives 6450. In a hryvnia order the sum is only rounded.
        const qint64 installHryvnias = install == 0 ? 0 : roundEven(inHryvnias(install, m_lastRate));
        m_values.set(totalsRow, 3, QStringLiteral("Всього по замовленню    № ") + m_input.orderNumber);
        m_values.set(totalsRow, 6, QStringLiteral("Монтаж:"));
        if (install == 0)
            m_values.set(totalsRow, 7, QStringLiteral("без монтажу"));
        else
            m_values.set(totalsRow, 7, installHryvnias);
        m_values.set(totalsRow + 1, 6, QStringLiteral("Доставка:"));
        m_values.set(totalsRow + 2, 6, QStringLiteral("Всього:"));
        // The order's total as the window makes it, the items' sums and the installation, in the
        // hryvnias printed above it: the items the sheet does not list are not in it.
        m_values.set(totalsRow + 2, 7, m_printedHryvnias + installHryvnias);
        closing(totalsRow + 5);
    }

    // Writes the signature lines and the notices, and sets m_lastRow to the last row to be
    // printed. Each branch has to keep m_lastRow in step with the rows it fills, because anything
    // below lies outside the print area. The door notice takes precedence: an order with both a
    // door and a light manual roller gets no roller warning.
    void closing(int closingRow) {
        sheet::Range buyer = m_app.Cells(closingRow, 2);
        buyer.HorizontalAlignment(4);
        buyer.Font().Bold(true);
        buyer.Font().Size(12);
        m_values.set(closingRow, 2, QStringLiteral("Покупець"));
        m_values.set(closingRow, 3, QString(32, QLatin1Char('_')));
        m_values.set(closingRow + 2, 4, QStringLiteral("підпис покупця"));
        m_values.set(closingRow + 3, 1, QStringLiteral("Комерційна пропозиція дійсна протягом 1 дня."));
        m_values.set(
            closingRow + 4, 1,
            QStringLiteral("Перед відвантаженням товару замовлення повинно бути оплачене в розмірі 100%."));
        m_lastRow = closingRow + 5;
        if (m_doorPrinted) {
            notice(closingRow + 6, doorNotice, 10, false);
            m_lastRow = closingRow + 9;
            if (m_blackDoor) {
                notice(closingRow + 11, {u"Застереження для воріт в кольорі RAL9005 (чорний)"}, 10, true);
                notice(closingRow + 12, blackDoorNotice, 10, false);
                m_lastRow = closingRow + 16;
            }
        } else if (m_lightRoller) {
            notice(closingRow + 6, {u"Застереження"}, 11, true);
            notice(closingRow + 7,
                   {u"Для ролети з вагою полотна < 6 кг з ручним управлінням можуть виникнути проблеми при "
                    u"підйомі-опусканні полотна."},
                   11, false);
            m_lastRow = closingRow + 7;
        }
    }

    void notice(int firstRow, std::initializer_list<const char16_t*> lines, double size, bool bold) {
        int row = firstRow;
        for (const char16_t* line : lines) {
            sheet::Range cell = m_app.Cells(row, 1);
            cell.Font().Size(size);
            if (bold)
                cell.Font().Bold(true);
            m_values.set(row++, 1, QString::fromUtf16(line));
        }
    }
    // A built-in array does not convert to an initializer_list, so this overload passes the
    // entries on one at a time, each to its own row.
    template <size_t N> void notice(int firstRow, const char16_t* const (&lines)[N], double size, bool bold) {
        for (size_t index = 0; index < N; ++index)
            notice(firstRow + int(index), {lines[index]}, size, bold);
    }

    // Needs the final m_lastRow, so it runs after totals(). With m_lastRow 40 the print area is
    // A1:G40.
    void page() {
        sheet::SheetPageSetup& setup = m_app.Worksheets(1).PageSetup();
        setup.Orientation(1);
        setup.PaperSize(9);
        setup.LeftMargin(15);
        setup.RightMargin(15);
        setup.TopMargin(30);
        setup.BottomMargin(30);
        setup.PrintArea(QStringLiteral("A1:G") + QString::number(m_lastRow));
        m_app.ActiveWindow().View(2);
        m_app.ActiveWindow().Zoom(100);
        m_app.ActiveSheet().ResetAllPageBreaks();
        sheet::SheetPageSetup& fit = m_app.ActiveWorkbook().ActiveSheet().PageSetup();
        // Fitting to pages takes effect only while the page zoom is off, so this comes before the
        // page counts. The window zoom of 100 set above is a separate, on-screen setting.
        fit.Zoom(false);
        fit.FitToPagesWide(1);
        fit.FitToPagesTall(10);
    }

    sheet::Application& m_app;
    const OrderWorkbookInput& m_input;
    const StoredOrderDetails& m_stored;
    const bool m_uah;
    // Cell values waiting for writeTo; setting one does not touch the sheet yet.
    ValueBlock m_values;
    // The next row to fill; each printing method leaves it on a free row.
    int m_row = firstItemRow;
    // The number the next door block will get.
    int m_doorBlock = 1;
    // The last row of the print area, 0 until closing() sets it.
    int m_lastRow = 0;
    qint64 m_printedHryvnias = 0; // the printed items and door blocks
    // The rate of the item read last, used to convert the installation sum.
    double m_lastRate = 0;
    bool m_doorPrinted = false;
    bool m_blackDoor = false;
    bool m_lightRoller = false;
};

} // namespace

// Reads the stored details itself and then hands over to the overload below. The check comes first
// so that nothing is read for an order without items; such an order ends in an EWorkbookError.
QString writeOrderConfirmation(const OrderWorkbookInput& input, const WorkbookFolders& folders) {
    if (input.items.empty())
        throw EWorkbookError(EmptyOrderText);
    return writeOrderConfirmation(input, readStored(input), folders);
}

// Checks for an empty order again because it can be called directly with details already read.
// Returns the path that the workbook was saved under.
QString writeOrderConfirmation(const OrderWorkbookInput& input, const StoredOrderDetails& stored,
                               const WorkbookFolders& folders) {
    if (input.items.empty())
        throw EWorkbookError(EmptyOrderText);
    const QString path =
        workbookPath(WorkbookKind::OrderConfirmation, folders, input.orderNumber, input.clientName);
    // The sheet builder is a temporary that lives only for this call, so the references it holds
    // stay valid throughout.
    saveWorkbook(path, [&](sheet::Application& app, sheet::Workbook& workbook) {
        ConfirmationSheet(app, input, stored).build(workbook);
    });
    return path;
}

} // namespace orders
