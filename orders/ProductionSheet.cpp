#include "orders/ProductionSheet.h"

#include "orders/DoorSlots.h"
#include "orders/RollerSlots.h"
#include "orders/SlotTexts.h"
#include "orders/WorkbookSheet.h"
#include "platform/win/Formats.h"
#include "shell/helpers.h"

namespace orders {

using namespace workbook;

namespace production {

namespace {

const QString& Spring = RollerSpring;
const QString& Manual = RollerManual;
const QString& Motor = RollerMotor;
const QString& True = SlotTrue;

double slotNumber(const QString& text, int slot, int item) {
    return workbook::itemNumber(text, item, QStringLiteral("поле %1").arg(slot));
}

} // namespace

ItemDescription rollerDescription(const StoredItemDetails& item, const QString& type, int itemNumber) {
    ItemDescription d;
    QStringList& lines = d.lines;
    lines << QString();
    QString placement, lock, manualType, switchText, remote, radio, corner;
    bool radioOn = false;
    qsizetype lockLine = -1, manualLine = -1, motorLine = -1;
    auto append = [&lines](const QString& line) {
        lines << line;
        return lines.size() - 1;
    };
    auto cassette = [&manualType] { return manualType.startsWith(QStringLiteral("касета")); };
    for (const auto& [slot, v] : item.formDetails) {
        switch (slot) {
        case RollerSlot::BoxColor:
            lines[0] = v;
            break;
        case RollerSlot::ControlSide:
            if (type != Spring)
                placement = QStringLiteral(", розміщення - зсередини ") + v;
            break;
        case RollerSlot::Lock:
            lock = v;
            if (type == Spring)
                lockLine = append(QStringLiteral("Замок: ") + v);
            break;
        case RollerSlot::ManualControl:
            if (type == Manual) {
                manualLine = append(QStringLiteral("Тип управління: ") + v);
                manualType = v;
                append(QStringLiteral("Замок: ") + lock);
            }
            break;
        case RollerSlot::CardanTransmission:
            if (type == Manual && !cassette())
                append(v);
            break;
        case RollerSlot::Cassette:
            if (type == Manual && cassette())
                append(v);
            break;
        case RollerSlot::Motor:
            if (type == Motor) {
                motorLine = append(QStringLiteral("Двигун: ") + v);
                append(QStringLiteral("Замок: ") + lock);
            }
            break;
        case RollerSlot::Switch:
            if (type == Motor && !v.isEmpty())
                switchText = QStringLiteral("Вимикач: ") + v;
            break;
        case RollerSlot::RemoteQuantity:
            if (type == Motor && !v.isEmpty())
                remote = QStringLiteral(" - ") + v + QStringLiteral(" шт.");
            break;
        case RollerSlot::CardanSide:
            if (type == Manual && !cassette())
                lines.last() += QStringLiteral(", ") + v;
            break;
        case RollerSlot::Corner:
            if (v.isEmpty())
                break;
            if (v == SlotYes)
                corner = QStringLiteral("Нижній кутик: на ширину ролети");
            else if (v == QStringLiteral("заглушки"))
                corner = QStringLiteral("Нижній кутик: на ширину направляючих");
            else if (v == QStringLiteral("ні"))
                corner = QStringLiteral("Нижній кутик: немає");
            if (type != Motor)
                append(corner);
            break;
        case RollerSlot::Box:
            lines[0] = QStringLiteral("Короб: ") + v + QStringLiteral(" мм, колір - ") + lines[0];
            break;
        case RollerSlot::ManualOverride:
            if (type == Motor && motorLine >= 0)
                lines[motorLine] +=
                    (v == True ? QStringLiteral(", аварійний розблоковувач") : QString()) + placement;
            break;
        case RollerSlot::OpeningDimensions:
            if (v.contains(QLatin1Char('x')))
                append(QStringLiteral("Розміри отвору: ") + v);
            break;
        case RollerSlot::CassetteColor:
            if (type == Manual && cassette() && manualLine >= 0)
                lines[manualLine] += QStringLiteral(", колір касети - ") + v + placement;
            break;
        case RollerSlot::LockSlat:
            if (type == Spring && !v.isEmpty() && lockLine >= 0) {
                if (slotNumber(v, slot, itemNumber) == 1)
                    lines[lockLine] += QStringLiteral(", розміщення замка - нижня планка");
                else
                    lines[lockLine] +=
                        QStringLiteral(", розміщення замка - ") + v + QStringLiteral(" ламель");
            }
            break;
        case RollerSlot::ControlUnit:
            if (type == Motor && v != QStringLiteral("без радіоуправління")) {
                radio = QStringLiteral("Радіокерування: ") + v;
                radioOn = true;
            }
            break;
        case RollerSlot::RemoteControl:
            if (type != Motor)
                break;
            if (!v.isEmpty())
                remote = QStringLiteral("Пульт: ") + v + remote;
            if (radioOn) {
                append(radio);
                append(remote);
            }
            if (!switchText.isEmpty())
                append(switchText);
            if (!corner.isEmpty())
                append(corner);
            break;
        case RollerSlot::Handle:
            if (type == Spring && v == True)
                append(QStringLiteral("Ручка для підняття ролети"));
            break;
        default:
            break;
        }
    }
    return d;
}

QString doorTitle(const StoredItemDetails& item) {
    if (item.formDetails.empty())
        return QString();
    const QString type = item.slot(DoorSlot::DoorType);
    return (type.isEmpty() ? type : UpperCaseCyr(type.left(1)) + type.mid(1)) + QStringLiteral(" ворота ") +
           item.slot(DoorSlot::Manufacturer) + QLatin1Char(' ') + item.slot(DoorSlot::Width) +
           QLatin1Char('x') + item.slot(DoorSlot::Height);
}

ItemDescription doorDescription(const StoredItemDetails& item, int itemNumber) {
    ItemDescription d;
    QStringList& lines = d.lines;
    lines << QString();
    const QString title = doorTitle(item);
    const QString makeAndType =
        item.slot(DoorSlot::Manufacturer) + QLatin1Char(' ') + item.slot(DoorSlot::DoorType);
    bool passDoor = false, windows = false, grills = false, passDoorColor = false, panoramicColor = false;
    bool bottomCutOn = false, panoramic = false;
    QString windowsText, grillsText, passDoorText, bottomProfile, bottomSeal;
    int topCut = 0, bottomCut = 0;
    PanelSet& entries = d.panels;
    int k = 0;
    auto put = [&entries, &k](const QString& designation, const QString& kind) {
        if (k < PanelEntryCount)
            entries[size_t(k)] = PanelEntry{designation, kind, 0};
        ++k;
    };
    auto flag = [&](int slot, const QString& line) {
        if (item.slot(slot) == True)
            lines << line;
    };
    for (const auto& [slot, v] : item.formDetails) {
        const bool on = v == True;
        if (slot == DoorSlot::DoorType && title.startsWith(QStringLiteral("Промислові")) &&
            item.slot(DoorSlot::TopBottomProfileOwnColor) != True)
            lines << QStringLiteral("Колір верхнього профілю воріт - чорний RAL 9005");
        else if (slot == DoorSlot::ControlType)
            lines << QStringLiteral("Тип управління: ") + v;
        else if (slot == DoorSlot::ControlSide && makeAndType == QStringLiteral("Brevask гаражні"))
            lines[0] = QStringLiteral("Комплектація: ручка двостороння (") + v +
                       QStringLiteral(" з середини), засув");
        else if (slot == DoorSlot::ControlSide && makeAndType == QStringLiteral("Quelmo гаражні"))
            lines[0] =
                QStringLiteral("Комплектація: ручка двостороння (") + v + QStringLiteral(" з середини)");
        else if (slot == DoorSlot::ControlSide && makeAndType == QStringLiteral("Brevask промислові"))
            lines[0] = QStringLiteral("Комплектація: ручка двостороння врізна (") + v +
                       QStringLiteral(" з середини)");
        else if (slot == DoorSlot::Lock)
            flag(slot, QStringLiteral("Замок"));
        else if (slot == DoorSlot::InternalBolt)
            flag(slot, QStringLiteral("Засув"));
        else if (slot == DoorSlot::Handle)
            flag(slot, QStringLiteral("Ручка"));
        else if (slot == DoorSlot::Winch)
            flag(slot, QStringLiteral("Редуктор"));
        else if (slot == DoorSlot::PassDoor)
            passDoor = on;
        else if (slot == DoorSlot::Window)
            windows = on;
        else if (slot == DoorSlot::VentilationGrill)
            grills = on;
        else if (slot == DoorSlot::WindowType && windows)
            windowsText = v;
        else if (slot == DoorSlot::WindowQuantity && windows)
            lines << (windowsText += QStringLiteral(", к-сть вікон - ") + v + QStringLiteral(" шт."));
        else if (slot == DoorSlot::VentilationGrillQuantity && grills)
            grillsText = QStringLiteral(", к-сть вент. решіток - ") + v + QStringLiteral(" шт.");
        else if (slot == DoorSlot::PassDoorProfileOwnColor)
            passDoorColor = on;
        else if (slot == DoorSlot::AlumSectionOwnColor)
            panoramicColor = on;
        else if (slot == DoorSlot::AntiRust)
            flag(slot, QStringLiteral("Антикорозійний пакет"));
        else if (slot == DoorSlot::PassDoorSide && passDoor) {
            if (v == QStringLiteral("праві"))
                passDoorText = QStringLiteral("Дверцята - ") + v +
                               QStringLiteral(" (завіси справа), розміщені по центру (вигляд з вулиці)");
            else if (v == QStringLiteral("ліві"))
                passDoorText = QStringLiteral("Дверцята - ") + v +
                               QStringLiteral(" (завіси зліва), розміщені по центру (вигляд з вулиці)");
        } else if (slot == DoorSlot::TopProfile)
            put(v, QStringLiteral("tp"));
        else if (((slot >= DoorSlot::Panel1 && slot <= DoorSlot::Panel9) || slot == DoorSlot::Panel10 ||
                  (slot >= DoorSlot::Panel11 && slot <= DoorSlot::Panel15)) &&
                 !v.isEmpty())
            put(v, QStringLiteral("panel"));
        else if (slot == DoorSlot::BottomProfile)
            bottomProfile = v;
        else if (slot == DoorSlot::BottomSeal)
            bottomSeal = v;
        else if (slot == DoorSlot::PanelCut)
            topCut = int(slotNumber(v, slot, itemNumber));
        else if (slot == DoorSlot::TandemRollers)
            flag(slot, QStringLiteral("Тандемні ролики"));
        else if (slot == DoorSlot::BottomPanelCutTicked)
            bottomCutOn = on;
        else if (slot == DoorSlot::BottomPanelCut && bottomCutOn)
            bottomCut = int(slotNumber(v, slot, itemNumber));
        else if (slot == DoorSlot::AlumSection) {
            put(bottomProfile, QStringLiteral("bp"));
            put(bottomSeal, QStringLiteral("bs"));
            entries[1].cut = topCut;
            if (bottomCutOn && k >= 3 && k - 3 < PanelEntryCount)
                entries[size_t(k - 3)].cut = bottomCut;
            if (on) {
                panoramic = true;
                k = 1;
            }
        } else if (slot >= DoorSlot::PanelType1 && slot <= DoorSlot::PanelType15 && panoramic) {
            if (v == QStringLiteral("алю") && k < PanelEntryCount)
                entries[size_t(k)].kind = QStringLiteral("alum");
            ++k;
        } else if (slot == DoorSlot::OpenPassDoorSensor)
            flag(slot, QStringLiteral("Датчик відкритих дверцят"));
        else if (slot == DoorSlot::TopBottomProfileColor &&
                 item.slot(DoorSlot::TopBottomProfileOwnColor) == True)
            lines << QStringLiteral("Колір верхнього та нижнього профілю воріт - ") + v;
        else if (slot == DoorSlot::PassDoorProfileColor && passDoor)
            lines << passDoorText + QStringLiteral(". Колір профілю дверцят - ") +
                         (passDoorColor ? v : QStringLiteral("сірий"));
        else if (slot == DoorSlot::AlumSectionColor && panoramicColor)
            lines << QStringLiteral("Колір панорамної секції - ") + v;
        else if (slot == DoorSlot::VentilationGrillType && grills)
            lines << (grillsText = v + grillsText);
        else if (slot == DoorSlot::DoNotInstallHandle)
            flag(slot, QStringLiteral("Не врізати ручку (комплектувати)"));
        else if (slot == DoorSlot::PackBy2Panels)
            flag(slot, QStringLiteral("Пакувати по 2 панелі"));
        else if (slot == DoorSlot::LengthenShaft)
            flag(slot, QStringLiteral("Подовжений вал"));
    }
    return d;
}

} // namespace production

namespace {

using production::ItemDescription;
using production::PanelSet;

constexpr int lastColumn = 10; // J
constexpr int firstItemRow = 8;
constexpr int grey = 12632256;

using Widths = std::array<double, lastColumn>;
const Widths everyOrderWidths = {5, 10, 15, 7, 8, 8, 12, 20, 12, 50};
const Widths rollerWidths = {5, 10, 15, 7, 8, 8, 12, 12, 20, 70};
const Widths doorWidths = {5, 10, 15, 7, 12, 12, 12, 20, 20, 50};

struct TableHead {
    ItemKind kind;
    const Widths* widths;
    std::array<const char16_t*, lastColumn> captions; // B7 is merged with C7, which has none
};
const TableHead tableHeads[] = {
    {ItemKind::RollerShutter,
     &rollerWidths,
     {u"№", u"Товар", u"", u"К-сть", u"Ширина, мм", u"Висота, мм", u"Профіль", u"Колір профіля",
      u"Система управління", u"Детальний опис"}},
    {ItemKind::GarageDoor,
     &doorWidths,
     {u"№", u"Товар", u"", u"К-сть", u"Ширина, мм", u"Висота, мм", u"Перемичка, мм",
      u"Виробник воріт/тип воріт/тип підйому", u"Панель", u"Детальний опис"}},
};

QString column(int number) {
    return sheet::columnLetters(number);
}

QString cellsAddress(int row1, int column1, int row2, int column2) {
    return rowsAddress(column(column1), row1, column(column2), row2);
}

class ProductionSheetBuilder {
public:
    ProductionSheetBuilder(sheet::Application& app, const OrderWorkbookInput& input,
                           const StoredOrderDetails& stored)
        : X(app), m_input(input), m_stored(stored) {}

    void build(sheet::Workbook& W) {
        head();
        for (size_t index = 0; index < m_input.items.size(); ++index)
            item(int(index) + 1, m_input.items[index]);
        const int m = n;
        notes(m);
        const int t = m_doorPrinted ? panelTable(m) : 0;
        alignment(m);
        page(m_doorPrinted ? m + t + 1 : m);
        m_values.writeTo(X, W, lastColumn);
    }

private:
    void setWidths(const Widths& widths) {
        for (int index = 0; index < lastColumn; ++index)
            X.Columns(index + 1).ColumnWidth(widths[size_t(index)]);
    }

    void head() {
        for (const char* range : {"A1:J1", "A2:J2", "A3:J3"})
            X.Range(QString::fromLatin1(range)).Merge();
        X.Range(QStringLiteral("A2:J3")).Select();
        X.Selection().Font().Bold(true);
        X.Selection().Font().Size(14);
        X.Selection().HorizontalAlignment(3);
        X.Selection().VerticalAlignment(2);
        X.Rows(5).Font().Bold(true);
        X.Rows(5).Font().Size(12);
        X.Range(QStringLiteral("G5")).HorizontalAlignment(4);
        X.Range(QStringLiteral("H5")).HorizontalAlignment(2);
        X.Range(QStringLiteral("A7:J7")).Select();
        sheet::Range captions = X.Selection();
        captions.Font().Bold(true);
        captions.RowHeight(50);
        captions.HorizontalAlignment(3);
        captions.VerticalAlignment(2);
        captions.Borders().LineStyle(1);
        captions.Interior().Color(grey);
        captions.WrapText(true);
        m_values.set(2, 1, QStringLiteral("Замовлення № ") + m_input.orderNumber);
        m_values.set(3, 1, QStringLiteral("від ") + win::formatDate(m_input.orderDate));
        m_values.set(5, 7, QStringLiteral("Замовник:"));
        m_values.set(5, 8, m_input.clientName);
        setWidths(everyOrderWidths);

        const ItemKind first = itemKind(m_input.items.front().row[colName]);
        for (const TableHead& head : tableHeads) {
            if (head.kind != first)
                continue;
            for (int index = 0; index < lastColumn; ++index)
                if (index != 2)
                    m_values.set(7, index + 1, QString::fromUtf16(head.captions[size_t(index)]));
            setWidths(*head.widths);
            X.Range(QStringLiteral("B7:C7")).Merge();
        }
    }

    void item(int number, const WorkbookItemRow& row) {
        const ItemKind kind = itemKind(row.row[colName]);
        if (kind == ItemKind::Other)
            return;
        const double quantity = itemNumber(row.row[colQuantity], number, QStringLiteral("кількість"));
        const StoredItemDetails& stored = m_stored.item(row);
        auto s = [&stored](int slot) { return stored.slot(slot); };
        ItemDescription d;
        m_values.set(n, 1, QString::number(number));
        m_values.set(n, 4, quantity);
        if (kind == ItemKind::RollerShutter) {
            m_values.set(n, 2, row.row[colName]);
            m_values.set(n, 5, s(RollerSlot::Width));
            m_values.set(n, 6, s(RollerSlot::Height));
            QString profile = s(RollerSlot::Slat);
            if (s(RollerSlot::Perforation) == QStringLiteral("перфорований"))
                profile += QStringLiteral(", ") + s(RollerSlot::Perforation);
            m_values.set(n, 7, profile);
            m_values.set(n, 8, s(RollerSlot::SlatColor));
            m_values.set(n, 9, s(RollerSlot::ControlType));
            d = production::rollerDescription(stored, rollerControlType(row.row[colName]), number);
        } else {
            if (!m_doorPrinted)
                m_panels.assign(m_input.items.size() + 1, PanelSet{});
            m_doorPrinted = true;
            m_values.set(n, 2, production::doorTitle(stored));
            if (!stored.formDetails.empty())
                doorColumns(number, stored);
            d = production::doorDescription(stored, number);
            m_panels[size_t(number)] = d.panels;
        }
        descriptionRows(d.lines);
    }

    void doorColumns(int number, const StoredItemDetails& stored) {
        auto s = [&stored](int slot) { return stored.slot(slot); };
        auto slotNumber = [&](int slot) {
            return itemNumber(s(slot), number, QStringLiteral("поле %1").arg(slot));
        };
        m_values.set(n, 5, s(DoorSlot::Width));
        m_values.set(n, 6, s(DoorSlot::Height));
        QString headroom = s(DoorSlot::Headroom);
        if (s(DoorSlot::HeadroomType).startsWith(QStringLiteral("похилий")) &&
            slotNumber(DoorSlot::LintelToTrack) > 0)
            headroom += QStringLiteral(", HL - ") + s(DoorSlot::LintelToTrack) + QStringLiteral(" мм");
        m_values.set(n, 7, headroom);
        QString make = s(DoorSlot::Manufacturer) + QStringLiteral(" / ") + s(DoorSlot::DoorType) +
                       QStringLiteral(" / ") + s(DoorSlot::HeadroomType);
        if (slotNumber(DoorSlot::Pitch) != 0)
            make += QStringLiteral(", кут нахилу - ") + s(DoorSlot::Pitch) + QStringLiteral(" градусів");
        m_values.set(n, 8, make);
        QString panel = s(DoorSlot::Panel);
        if (s(DoorSlot::PanelColor) != QStringLiteral("RAL на вибір"))
            panel += QStringLiteral(", ") + s(DoorSlot::PanelColor) + QLatin1Char(' ') +
                     m_stored.colorRal(s(DoorSlot::PanelColor));
        else
            panel += QStringLiteral(", ") + s(DoorSlot::PanelColorRal);
        m_values.set(n, 9, panel + QStringLiteral(", ") + s(DoorSlot::PanelStructure));
    }

    void descriptionRows(const QStringList& lines) {
        const int L = int(lines.size());
        for (int a = 0; a < L; ++a) {
            const int row = n + a;
            m_values.set(row, 10, lines[a]);
            X.Range(cellsAddress(row, 2, row, 3)).Merge();
            X.Range(cellsAddress(row, 1, row, 9)).Select();
            X.Selection().Borders().LineStyle(1);
            X.Selection().WrapText(true);
            X.Cells(row, 10).Select();
            for (int edge : {1, 2}) {
                X.Selection().Borders(edge).LineStyle(1);
                X.Selection().Borders(edge).Weight(2);
            }
            X.Selection().WrapText(true);
        }
        for (int columnNumber = 1; columnNumber <= 9; ++columnNumber)
            X.Range(cellsAddress(n, columnNumber, n + L - 1, columnNumber)).Merge();
        X.Cells(n + L - 1, 10).Borders(4).LineStyle(1);
        X.Cells(n + L - 1, 10).Borders(4).Weight(2);
        n += L;
    }

    void notes(int m) {
        X.Range(cellsAddress(m + 1, 10, m + 4, 10)).Select();
        sheet::Range box = X.Selection();
        box.Merge();
        box.HorizontalAlignment(2);
        box.VerticalAlignment(1);
        box.Font().Underline(true);
        box.Font().Bold(true);
        box.WrapText(true);
        m_values.set(m + 1, 10, m_input.notes);
    }

    // Door blocks side by side in B, E and H, three to a band; returns the lowest row used,
    // counted from m.
    int panelTable(int m) {
        int c = 2, r = m + 1, o = 0, t = 0;
        for (size_t i = 1; i < m_panels.size(); ++i) {
            m_values.set(r, c, QStringLiteral("Ворота №") + QString::number(i));
            X.Cells(r, c).Select();
            X.Selection().HorizontalAlignment(3);
            X.Selection().Font().Underline(true);
            X.Selection().Font().Bold(true);
            ++r;
            for (const production::PanelEntry& entry : m_panels[i]) {
                if (entry.designation.isEmpty())
                    continue;
                QString text = entry.designation;
                if (entry.kind == QStringLiteral("alum"))
                    text += QLatin1Char(' ') + entry.kind;
                m_values.set(r, c, text);
                if (entry.cut >= 1)
                    m_values.set(r, c + 1, QStringLiteral("Підрізати = ") + QString::number(entry.cut));
                X.Cells(r, c).Select();
                X.Selection().HorizontalAlignment(3);
                X.Selection().Borders().LineStyle(1);
                ++r;
            }
            --r;
            c += 3;
            t = std::max(t, r - m);
            if (i % 3 == 0) {
                c = 2;
                o = t + 1;
            }
            r = m + o + 1;
        }
        return t;
    }

    void alignment(int m) {
        X.Range(cellsAddress(firstItemRow, 1, m, 10)).Select();
        X.Selection().VerticalAlignment(2);
        if (!hasRows(firstItemRow, m - 1))
            return;
        const struct { int first, last, code; } columns[] = {{1, 1, 3}, {2, 3, 2}, {4, 9, 3}, {10, 10, 2}};
        for (const auto& part : columns) {
            X.Range(cellsAddress(firstItemRow, part.first, m - 1, part.last)).Select();
            X.Selection().HorizontalAlignment(part.code);
        }
    }

    void page(int lastRow) {
        sheet::SheetPageSetup& setup = X.Worksheets(1).PageSetup();
        setup.Orientation(2);
        setup.PaperSize(9);
        setup.LeftMargin(15);
        setup.RightMargin(15);
        setup.TopMargin(30);
        setup.BottomMargin(30);
        setup.PrintArea(QStringLiteral("A1:J") + QString::number(lastRow));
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
    ValueBlock m_values;
    int n = firstItemRow;
    bool m_doorPrinted = false;
    std::vector<PanelSet> m_panels; // by item number, row 0 empty; sized at the first door
};

} // namespace

QString writeProductionSheet(const OrderWorkbookInput& input, const WorkbookFolders& folders) {
    if (input.items.empty())
        throw EWorkbookError(EmptyOrderText);
    return writeProductionSheet(input, readStored(input), folders);
}

QString writeProductionSheet(const OrderWorkbookInput& input, const StoredOrderDetails& stored,
                             const WorkbookFolders& folders) {
    if (input.items.empty())
        throw EWorkbookError(EmptyOrderText);
    const QString path =
        workbookPath(WorkbookKind::ProductionSheet, folders, input.orderNumber, input.clientName);
    saveWorkbook(path, [&](sheet::Application& X, sheet::Workbook& W) {
        ProductionSheetBuilder(X, input, stored).build(W);
    });
    return path;
}

} // namespace orders
