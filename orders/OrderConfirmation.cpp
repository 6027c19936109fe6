#include "orders/OrderConfirmation.h"

#include "orders/DoorSlots.h"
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

bool startsCassette(const QString& manualControl) {
    return manualControl.startsWith(QStringLiteral("касета"));
}

QString cornerText(const QString& corner) {
    if (corner == SlotYes)
        return QStringLiteral("Нижній кутик: на ширину ролети");
    if (corner == QStringLiteral("заглушки"))
        return QStringLiteral("Нижній кутик: на ширину направляючих");
    if (corner == QStringLiteral("ні"))
        return QStringLiteral("Нижній кутик: немає");
    return QString();
}

QString firstUpper(const QString& text) {
    return text.isEmpty() ? text : UpperCaseCyr(text.left(1)) + text.mid(1);
}

} // namespace

ItemDescription rollerDescription(const StoredItemDetails& item, const QString& type) {
    ItemDescription d;
    if (item.formDetails.empty()) {
        d.lines = QStringList{QString(), QString(), QString()};
        return d;
    }
    auto s = [&item](int slot) { return item.slot(slot); };
    d.title = QStringLiteral("Ролета захисна ") + s(RollerSlot::Width) + QStringLiteral(" x ") +
              s(RollerSlot::Height) + QStringLiteral(" (ширина х висота)");
    const QString placement =
        type != Spring ? QStringLiteral(", розміщення - зсередини ") + s(RollerSlot::ControlSide) : QString();
    const bool cassette = startsCassette(s(RollerSlot::ManualControl));

    QString profile = QStringLiteral("Профіль: ") + s(RollerSlot::Slat) + QStringLiteral(", колір - ") +
                      s(RollerSlot::SlatColor);
    if (s(RollerSlot::Perforation) == QStringLiteral("перфорований"))
        profile += QStringLiteral(", ") + s(RollerSlot::Perforation);
    d.lines << profile
            << QStringLiteral("Короб: ") + s(RollerSlot::Box) + QStringLiteral(" мм, колір - ") +
                   s(RollerSlot::BoxColor)
            << QStringLiteral("Управління: ") + s(RollerSlot::ControlType);

    QString lock = QStringLiteral("Замок: ") + s(RollerSlot::Lock);
    if (type == Spring) {
        double lockSlat = 0;
        if (win::tryParseFloat(s(RollerSlot::LockSlat), lockSlat) && lockSlat == 1)
            lock += QStringLiteral(", розміщення замка - нижня планка");
        else
            lock +=
                QStringLiteral(", розміщення замка - ") + s(RollerSlot::LockSlat) + QStringLiteral(" ламель");
    }
    d.lines << lock;
    if (type == Spring && s(RollerSlot::Handle) == True)
        d.lines << QStringLiteral("Ручка для підняття ролети");
    if (type == Manual) {
        QString manual = QStringLiteral("Тип управління: ") + s(RollerSlot::ManualControl);
        if (cassette)
            manual += QStringLiteral(", колір касети - ") + s(RollerSlot::CassetteColor) + placement;
        d.lines << manual;
        if (cassette)
            d.lines << s(RollerSlot::Cassette);
        else
            d.lines << s(RollerSlot::CardanTransmission) + QStringLiteral(", ") + s(RollerSlot::CardanSide);
    }
    if (type == Motor) {
        QString motor = QStringLiteral("Двигун: ") + s(RollerSlot::Motor);
        if (s(RollerSlot::ManualOverride) == True)
            motor += QStringLiteral(", аварійний розблоковувач");
        d.lines << motor + placement;
    }
    // A typed corner value other than the three known ones still takes its line, left empty.
    const QString corner = cornerText(s(RollerSlot::Corner));
    if (type != Motor && !s(RollerSlot::Corner).isEmpty())
        d.lines << corner;
    if (s(RollerSlot::OpeningDimensions).contains(QLatin1Char('x')))
        d.lines << QStringLiteral("Розміри отвору: ") + s(RollerSlot::OpeningDimensions);
    if (type == Motor) {
        QString remote = s(RollerSlot::RemoteQuantity).isEmpty()
                             ? QString()
                             : QStringLiteral(" - ") + s(RollerSlot::RemoteQuantity) + QStringLiteral(" шт.");
        if (!s(RollerSlot::RemoteControl).isEmpty())
            remote = QStringLiteral("Пульт: ") + s(RollerSlot::RemoteControl) + remote;
        if (s(RollerSlot::ControlUnit) != QStringLiteral("без радіоуправління"))
            d.lines << QStringLiteral("Радіокерування: ") + s(RollerSlot::ControlUnit) << remote;
        if (!s(RollerSlot::Switch).isEmpty())
            d.lines << QStringLiteral("Вимикач: ") + s(RollerSlot::Switch);
        if (!corner.isEmpty())
            d.lines << corner;
    }
    if (s(RollerSlot::GuideWithSlide) == True)
        d.lines << QStringLiteral("Елементи ковзаючі");
    else if (s(RollerSlot::GuideWithSlide) == SlotFalse)
        d.lines << QStringLiteral("Направляючі під загин");
    else
        d.lines << QString();

    double weight = 0;
    d.lightManualRoller =
        type == Manual && win::tryParseFloat(s(RollerSlot::RollWeight), weight) && weight <= 6;
    return d;
}

ItemDescription doorDescription(const StoredItemDetails& item, const QString& brand,
                                const StoredOrderDetails& stored, int itemNumber) {
    ItemDescription d;
    d.title = brand;
    if (item.formDetails.empty()) {
        d.lines << QString();
        return d;
    }
    auto s = [&item](int slot) { return item.slot(slot); };
    auto number = [&](int slot) {
        return workbook::itemNumber(s(slot), itemNumber, QStringLiteral("поле %1").arg(slot));
    };
    d.title = firstUpper(s(DoorSlot::DoorType)) + QStringLiteral(" ворота ") + brand + QLatin1Char(' ') +
              s(DoorSlot::Width) + QLatin1Char('x') + s(DoorSlot::Height) +
              QStringLiteral(" (ширина х висота)");
    const bool industrial = d.title.startsWith(QStringLiteral("Промислові"));
    const QString makeAndType = s(DoorSlot::Manufacturer) + QLatin1Char(' ') + s(DoorSlot::DoorType);

    QString lintel = QStringLiteral("Перемичка: ") + s(DoorSlot::Headroom) + QStringLiteral(" мм");
    if (number(DoorSlot::LintelToTrack) > 0)
        lintel += QStringLiteral(", HL - ") + s(DoorSlot::LintelToTrack) + QStringLiteral(" мм");
    QString lift = QStringLiteral("Тип підйому: ") + s(DoorSlot::HeadroomType);
    if (number(DoorSlot::Pitch) != 0)
        lift += QStringLiteral(", кут нахилу - ") + s(DoorSlot::Pitch) + QStringLiteral(" градусів");
    QString panel = QStringLiteral("Панель: ") + s(DoorSlot::Panel);
    if (s(DoorSlot::PanelColor) == QStringLiteral("RAL на вибір"))
        panel += QStringLiteral(", ") + s(DoorSlot::PanelColorRal);
    else
        panel += QStringLiteral(", ") + s(DoorSlot::PanelColor) + QLatin1Char(' ') +
                 stored.colorRal(s(DoorSlot::PanelColor));
    panel += QStringLiteral(", ") + s(DoorSlot::PanelStructure);
    d.blackPanel = s(DoorSlot::PanelColor) == QStringLiteral("чорний");
    QString fittings;
    if (makeAndType == QStringLiteral("Brevask гаражні"))
        fittings = QStringLiteral("Комплектація: ручка двостороння (") + s(DoorSlot::ControlSide) +
                   QStringLiteral(" з середини), засув");
    else if (makeAndType == QStringLiteral("Quelmo гаражні"))
        fittings = QStringLiteral("Комплектація: ручка двостороння (") + s(DoorSlot::ControlSide) +
                   QStringLiteral(" з середини)");
    else if (makeAndType == QStringLiteral("Brevask промислові"))
        fittings = QStringLiteral("Комплектація: ручка двостороння врізна (") + s(DoorSlot::ControlSide) +
                   QStringLiteral(" з середини)");
    d.lines << lintel << lift << panel << fittings;

    if (item.mountingAngles > 0)
        d.lines
            << QStringLiteral("Кількість монтажних кутиків в комплекті - %1 шт.").arg(item.mountingAngles);
    if (item.reinforcingProfiles > 0)
        d.lines << QStringLiteral("Кількість підсилюючих профілів в комплекті - %1 шт.")
                       .arg(item.reinforcingProfiles);
    if (s(DoorSlot::TopBottomProfileOwnColor) == SlotFalse && industrial)
        d.lines << QStringLiteral("Колір верхнього профілю воріт - чорний RAL 9005");
    if (s(DoorSlot::ReinforcedTorsionSprings) == True)
        d.lines << QStringLiteral("Посилені торсіонні пружини, ") + s(DoorSlot::TorsionSpringType);
    if (industrial)
        d.lines << (s(DoorSlot::CableBreakDevice) == True ? QStringLiteral("Захист від обриву тросу")
                                                          : QStringLiteral("Без захисту від обриву тросу"));
    if (s(DoorSlot::TopBottomProfileOwnColor) == True)
        d.lines << QStringLiteral("Колір верхнього та нижнього профілю воріт - ") +
                       s(DoorSlot::TopBottomProfileColor);
    if (s(DoorSlot::PassDoor) == True) {
        QString passDoor;
        if (s(DoorSlot::PassDoorSide) == QStringLiteral("праві"))
            passDoor = QStringLiteral("Дверцята - ") + s(DoorSlot::PassDoorSide) +
                       QStringLiteral(" (завіси справа), розміщені по центру (вигляд з вулиці)");
        else if (s(DoorSlot::PassDoorSide) == QStringLiteral("ліві"))
            passDoor = QStringLiteral("Дверцята - ") + s(DoorSlot::PassDoorSide) +
                       QStringLiteral(" (завіси зліва), розміщені по центру (вигляд з вулиці)");
        passDoor += QStringLiteral(". Колір профілю дверцят - ") +
                    (s(DoorSlot::PassDoorProfileOwnColor) == True ? s(DoorSlot::PassDoorProfileColor)
                                                                  : QStringLiteral("сірий"));
        d.lines << passDoor;
        if (d.title.startsWith(QStringLiteral("Гаражні")))
            d.lines << QStringLiteral("Колір нижнього профілю - чорний RAL 9005");
    }
    if (s(DoorSlot::AlumSectionOwnColor) == True)
        d.lines << QStringLiteral("Колір панорамної секції - ") + s(DoorSlot::AlumSectionColor);
    if (s(DoorSlot::DoNotInstallHandle) == True)
        d.lines << QStringLiteral("Не врізати ручку (комплектувати)");
    if (s(DoorSlot::PackBy2Panels) == True)
        d.lines << QStringLiteral("Пакувати по 2 панелі");
    if (s(DoorSlot::LengthenShaft) == True)
        d.lines << QStringLiteral("Подовжений вал");
    d.lines << QString(); // the spare entry
    return d;
}

} // namespace confirmation

namespace {

using confirmation::ItemDescription;

constexpr int lastColumn = 7; // G
constexpr int firstItemRow = 8;
constexpr int grey = 12632256;
const QString MoneyFormat = QStringLiteral("# ##0,00");

struct Width {
    int column;
    double characters;
};
const Width columnWidths[] = {{1, 5}, {2, 70}, {3, 7}, {4, 9}, {5, 7}, {6, 9}, {7, 12}};

const char16_t* const captions[] = {u"№",    u"Товар",     u"К-сть",     u"Ціна, EUR",
                                    u"Курс", u"Сума, EUR", u"Сума, грн."};

const char16_t* const doorNotice[] = {
    u"Рекомендовано замовити комплект посилених профілів для воріт встановлених:",
    u"1. в регіонах з високим вітровим навантаженням",
    u"2. в опалюваних приміщеннях",
    u"3. якщо різниця температур зовнішньої та внутрішньої поверхонь полотна перевищує 40°С",
};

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

class ConfirmationSheet {
public:
    ConfirmationSheet(sheet::Application& app, const OrderWorkbookInput& input,
                      const StoredOrderDetails& stored)
        : X(app), m_input(input), m_stored(stored), m_uah(input.currency == QStringLiteral("UAH")) {}

    void build(sheet::Workbook& W) {
        X.Sheets().Item(1).Name(QStringLiteral("Order"));
        head();
        for (size_t index = 0; index < m_input.items.size(); ++index)
            item(int(index) + 1, m_input.items[index]);
        totals();
        page();
        m_values.writeTo(X, W, lastColumn);
    }

private:
    void head() {
        for (const char* range : {"A1:G1", "A2:G2", "A3:G3"})
            X.Range(QString::fromLatin1(range)).Merge();
        sheet::Range title = X.Range(QStringLiteral("A2:G3"));
        title.Font().Bold(true);
        title.Font().Size(14);
        title.HorizontalAlignment(3);
        title.VerticalAlignment(2);
        X.Rows(5).Font().Bold(true);
        X.Rows(5).Font().Size(12);
        X.Range(QStringLiteral("D5")).HorizontalAlignment(2);
        sheet::Range captionRow = X.Rows(7);
        captionRow.Font().Bold(true);
        captionRow.RowHeight(50);
        captionRow.HorizontalAlignment(3);
        captionRow.VerticalAlignment(2);
        X.Range(QStringLiteral("A7:G7")).Select();
        X.Selection().Interior().Color(grey);
        X.Selection().Borders().LineStyle(1);
        X.Selection().HorizontalAlignment(3);
        for (const Width& width : columnWidths)
            X.Columns(width.column).ColumnWidth(width.characters);

        m_values.set(2, 1, QStringLiteral("Замовлення № ") + m_input.orderNumber);
        m_values.set(3, 1, QStringLiteral("від ") + win::formatDate(m_input.orderDate));
        m_values.set(5, 2, QStringLiteral("Замовник: ") + m_input.clientName);
        m_values.set(5, 4, m_stored.clientEmail);
        for (int column = 1; column <= lastColumn; ++column)
            m_values.set(7, column, QString::fromUtf16(captions[column - 1]));
    }

    void item(int number, const WorkbookItemRow& row) {
        const double q = itemNumber(row.row[colQuantity], number, QStringLiteral("кількість"));
        const double r = itemNumber(row.row[colRate], number, QStringLiteral("курс"));
        const double s = itemNumber(row.row[colSum], number, QStringLiteral("сума"));
        m_lastRate = r;
        switch (itemKind(row.row[colName])) {
        case ItemKind::RollerShutter:
            roller(number, row, q, r, s);
            break;
        case ItemKind::GarageDoor:
            door(number, row, q, r);
            break;
        case ItemKind::Other:
            break;
        }
    }

    void roller(int number, const WorkbookItemRow& row, double q, double r, double s) {
        X.Range(rowRange(R)).Borders().LineStyle(1);
        m_values.set(R, 1, QString::number(number));
        m_values.set(R, 3, q);
        qint64 hryvnias = 0;
        if (m_uah) {
            const qint64 rounded = roundEven(s);
            m_values.set(R, 4,
                         divide(divide(double(rounded), q, number, QStringLiteral("кількість")), r, number,
                                QStringLiteral("курс")));
            m_values.set(R, 6, divide(double(rounded), r, number, QStringLiteral("курс")));
            hryvnias = rounded;
        } else {
            m_values.set(R, 4, divide(s, q, number, QStringLiteral("кількість")));
            m_values.set(R, 6, s);
            hryvnias = roundEven(s * r);
        }
        m_values.set(R, 5, r);
        m_values.set(R, 7, hryvnias);
        m_orderTotal += double(hryvnias);
        ++R;

        const QString type = rollerControlType(row.row[colName]);
        const ItemDescription d = confirmation::rollerDescription(m_stored.item(row), type);
        m_lightRoller = m_lightRoller || d.lightManualRoller;
        X.Range(rowsAddress(QStringLiteral("A"), R - 1, QStringLiteral("B"), R - 1)).Font().Bold(true);
        m_values.set(R - 1, 2, d.title);
        for (const QString& line : d.lines) {
            m_values.set(R, 2, line);
            sideEdges(R);
            X.Cells(R, 2).WrapText(true);
            ++R;
        }
        edge(R - 1, 4, 1, 2);
    }

    void door(int number, const WorkbookItemRow& row, double q, double r) {
        m_doorPrinted = true;
        const double k = divide(
            itemNumber(row.row[colPriceWithMargin], number, QStringLiteral("ціна з націнкою")),
            itemNumber(row.row[colPrice], number, QStringLiteral("ціна")), number, QStringLiteral("ціна"));
        const StoredItemDetails& stored = m_stored.item(row);
        ItemDescription d;
        int subLine = 0;
        double blockTotal = 0;
        for (const StoredPricedLine& line : stored.pricedLines) {
            const bool panel =
                line.code == QStringLiteral("BVK PANEL") || line.code == QStringLiteral("QEV PANEL");
            if (panel) {
                m_values.set(R, 1, qint64(m_doorBlock));
                ++m_doorBlock;
                blockTotal = 0;
                subLine = 1;
                X.Range(rowRange(R)).Borders().LineStyle(1);
                X.Range(rowsAddress(QStringLiteral("A"), R, QStringLiteral("B"), R)).Font().Bold(true);
                const QString brand = line.code == QStringLiteral("BVK PANEL") ? QStringLiteral("Brevask")
                                                                               : QStringLiteral("Quelmo");
                d = confirmation::doorDescription(stored, brand, m_stored, number);
                m_blackDoor = m_blackDoor || d.blackPanel;
                m_values.set(R, 2, d.title);
            } else {
                if (subLine == 1)
                    description(d);
                X.Cells(R, 1).NumberFormat(QStringLiteral("@"));
                m_values.set(R, 1, QStringLiteral("%1.%2").arg(m_doorBlock - 1).arg(subLine));
                ++subLine;
                sideEdges(R);
                edge(R, 4, 2, 1);
                m_values.set(R, 2, subLineName(line, stored));
            }
            const double withMargin = line.price * (1 + line.margin / 100);
            const double unitPrice = withMargin * line.qunt * k;
            m_values.set(R, 3, line.quantity * q);
            m_values.set(R, 4, unitPrice);
            m_values.set(R, 5, r);
            m_values.set(R, 6, unitPrice * line.quantity * q);
            const qint64 hryvnias = roundEven(withMargin * line.qunt * line.quantity * q * r * k);
            m_values.set(R, 7, hryvnias);
            blockTotal += double(hryvnias);
            ++R;
        }
        if (subLine == 1)
            description(d);
        edge(R, 3, 1, 2);
        sheet::Range sum = X.Range(rowsAddress(QStringLiteral("F"), R, QStringLiteral("G"), R));
        sum.Borders().LineStyle(1);
        sum.Font().Bold(true);
        m_values.set(R, 6, QStringLiteral("Всього:"));
        m_values.set(R, 7, roundEven(blockTotal));
        m_orderTotal += blockTotal;
        R += 2;
    }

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
    void description(const ItemDescription& d) {
        for (qsizetype index = 0; index < d.lines.size(); ++index) {
            m_values.set(R, 2, d.lines[index]);
            sideEdges(R);
            X.Cells(R, 2).WrapText(true);
            if (index + 1 < d.lines.size())
                ++R;
        }
        edge(R, 4, 1, 2);
    }

    void sideEdges(int row) {
        edge(row, 1, 1, 2);
        edge(row, 2, 1, 2);
    }

    void edge(int row, int which, int lineStyle, int weight) {
        sheet::RangeBorders border = X.Range(rowRange(row)).Borders(which);
        border.LineStyle(lineStyle);
        border.Weight(weight);
    }

    void totals() {
        const int T = R;
        if (hasRows(firstItemRow, T - 1)) {
            X.Range(rowsAddress(QStringLiteral("C"), firstItemRow, QStringLiteral("G"), T - 1))
                .NumberFormatLocal(MoneyFormat);
            X.Range(rowsAddress(QStringLiteral("A"), firstItemRow, QStringLiteral("A"), T - 1))
                .HorizontalAlignment(3);
            X.Range(rowsAddress(QStringLiteral("B"), firstItemRow, QStringLiteral("B"), T - 1))
                .HorizontalAlignment(2);
        }
        X.Range(rowsAddress(QStringLiteral("G"), T, QStringLiteral("G"), T + 2))
            .NumberFormatLocal(MoneyFormat);
        sheet::Range box = X.Range(rowsAddress(QStringLiteral("C"), T, QStringLiteral("G"), T + 2));
        box.Font().Bold(true);
        box.Borders().LineStyle(1);
        box.HorizontalAlignment(4);
        sheet::Range caption = X.Range(rowsAddress(QStringLiteral("C"), T, QStringLiteral("E"), T + 2));
        caption.Merge();
        caption.WrapText(true);
        caption.HorizontalAlignment(2);
        caption.VerticalAlignment(2);
        caption.Interior().Color(grey);

        double install = 0; // none unless the installation label holds a number
        if (!win::tryParseFloat(m_input.installText, install) || !std::isfinite(install))
            install = 0;
        // Amounts in hryvnias: an order in hryvnias needs no rate.
        const qint64 installHryvnias = install == 0 ? 0 : roundEven(m_uah ? install : install * m_lastRate);
        m_values.set(T, 3, QStringLiteral("Всього по замовленню    № ") + m_input.orderNumber);
        m_values.set(T, 6, QStringLiteral("Монтаж:"));
        if (install == 0)
            m_values.set(T, 7, QStringLiteral("без монтажу"));
        else
            m_values.set(T, 7, installHryvnias);
        m_values.set(T + 1, 6, QStringLiteral("Доставка:"));
        m_values.set(T + 2, 6, QStringLiteral("Всього:"));
        m_values.set(T + 2, 7, roundEven(m_orderTotal + double(installHryvnias)));
        closing(T + 5);
    }

    void closing(int S) {
        sheet::Range buyer = X.Cells(S, 2);
        buyer.HorizontalAlignment(4);
        buyer.Font().Bold(true);
        buyer.Font().Size(12);
        m_values.set(S, 2, QStringLiteral("Покупець"));
        m_values.set(S, 3, QString(32, QLatin1Char('_')));
        m_values.set(S + 2, 4, QStringLiteral("підпис покупця"));
        m_values.set(S + 3, 1, QStringLiteral("Комерційна пропозиція дійсна протягом 1 дня."));
        m_values.set(
            S + 4, 1,
            QStringLiteral("Перед відвантаженням товару замовлення повинно бути оплачене в розмірі 100%."));
        m_lastRow = S + 5;
        if (m_doorPrinted) {
            notice(S + 6, doorNotice, 10, false);
            m_lastRow = S + 9;
            if (m_blackDoor) {
                notice(S + 11, {u"Застереження для воріт в кольорі RAL9005 (чорний)"}, 10, true);
                notice(S + 12, blackDoorNotice, 10, false);
                m_lastRow = S + 16;
            }
        } else if (m_lightRoller) {
            notice(S + 6, {u"Застереження"}, 11, true);
            notice(S + 7,
                   {u"Для ролети з вагою полотна < 6 кг з ручним управлінням можуть виникнути проблеми при "
                    u"підйомі-опусканні полотна."},
                   11, false);
            m_lastRow = S + 7;
        }
    }

    void notice(int firstRow, std::initializer_list<const char16_t*> lines, double size, bool bold) {
        int row = firstRow;
        for (const char16_t* line : lines) {
            sheet::Range cell = X.Cells(row, 1);
            cell.Font().Size(size);
            if (bold)
                cell.Font().Bold(true);
            m_values.set(row++, 1, QString::fromUtf16(line));
        }
    }
    template <size_t N> void notice(int firstRow, const char16_t* const (&lines)[N], double size, bool bold) {
        for (size_t index = 0; index < N; ++index)
            notice(firstRow + int(index), {lines[index]}, size, bold);
    }

    void page() {
        sheet::SheetPageSetup& setup = X.Worksheets(1).PageSetup();
        setup.Orientation(1);
        setup.PaperSize(9);
        setup.LeftMargin(15);
        setup.RightMargin(15);
        setup.TopMargin(30);
        setup.BottomMargin(30);
        setup.PrintArea(QStringLiteral("A1:G") + QString::number(m_lastRow));
        X.ActiveWindow().View(2);
        X.ActiveWindow().Zoom(100);
        X.ActiveSheet().ResetAllPageBreaks();
        sheet::SheetPageSetup& fit = X.ActiveWorkbook().ActiveSheet().PageSetup();
        fit.Zoom(false);
        fit.FitToPagesWide(1);
        fit.FitToPagesTall(10);
    }

    sheet::Application& X;
    const OrderWorkbookInput& m_input;
    const StoredOrderDetails& m_stored;
    const bool m_uah;
    ValueBlock m_values;
    int R = firstItemRow;
    int m_doorBlock = 1;
    int m_lastRow = 0;
    double m_orderTotal = 0;
    double m_lastRate = 0;
    bool m_doorPrinted = false;
    bool m_blackDoor = false;
    bool m_lightRoller = false;
};

} // namespace

QString writeOrderConfirmation(const OrderWorkbookInput& input, const WorkbookFolders& folders) {
    if (input.items.empty())
        throw EWorkbookError(EmptyOrderText);
    return writeOrderConfirmation(input, readStored(input), folders);
}

QString writeOrderConfirmation(const OrderWorkbookInput& input, const StoredOrderDetails& stored,
                               const WorkbookFolders& folders) {
    if (input.items.empty())
        throw EWorkbookError(EmptyOrderText);
    const QString path =
        workbookPath(WorkbookKind::OrderConfirmation, folders, input.orderNumber, input.clientName);
    saveWorkbook(path, [&](sheet::Application& X, sheet::Workbook& W) {
        ConfirmationSheet(X, input, stored).build(W);
    });
    return path;
}

} // namespace orders
