/*
 * Collects what the stored order adds to the window's grid rows, and builds the checked file names
 * of the order's workbooks. readStoredOrder runs its statements on the queries of the shared data
 * module and files the rows under the stored item number. The lookups of StoredOrderDetails then
 * answer from that result alone, with an empty value or 0 for what it does not hold. A file name
 * passes through fileNameComponent for its characters, fitBytes for its length and
 * checkedPathBelow for its place, and a name that cannot be used ends in an EWorkbookError.
 */
#include "orders/OrderWorkbooks.h"

#include "orders/CalculatorRegistry.h"
#include "orders/DoorSlots.h"
#include "orders/OrderLoad.h"
#include "orders/SlotTexts.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Paths.h"
#include "shell/KeyListLookups.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace orders {

// The base class takes the text as UTF-8 for what(); m_detail keeps the QString that detail() and
// message() return.
EWorkbookError::EWorkbookError(const QString& detail)
    : std::runtime_error(detail.toStdString()), m_detail(detail) {}

// An empty result does not tell a slot stored empty from one not stored; hasSlot does.
QString StoredItemDetails::slot(int number) const {
    const auto found = formDetails.find(number);
    return found == formDetails.end() ? QString() : found->second;
}

const StoredItemDetails& StoredOrderDetails::item(const WorkbookItemRow& row) const {
    // The result is a reference, so the fallback has to outlive the call; a local object would
    // leave the caller with a dangling one.
    static const StoredItemDetails none;
    if (!row.storedNumber)
        return none;
    const auto found = items.find(*row.storedNumber);
    return found == items.end() ? none : found->second;
}

QString StoredOrderDetails::colorRal(const QString& colorName) const {
    const auto found = colorRals.find(colorName);
    return found == colorRals.end() ? QString() : found->second;
}

QString StoredOrderDetails::kitName(const QString& code) const {
    const auto found = kitNames.find(code);
    return found == kitNames.end() ? QString() : found->second;
}

int StoredOrderDetails::motorRemoteCount(const QString& motorCode) const {
    const auto found = motorRemotes.find(motorCode);
    return found == motorRemotes.end() ? 0 : found->second;
}

ItemKind itemKind(const QString& itemText) {
    const std::optional<ProductKind> product = productOfItemText(itemText);
    // An empty optional equals neither product, so a text that names no known product ends up as
    // Other.
    if (product == ProductKind::RollerShutters)
        return ItemKind::RollerShutter;
    if (product == ProductKind::GarageDoors)
        return ItemKind::GarageDoor;
    return ItemKind::Other;
}

QString rollerControlType(const QString& itemText) {
    for (const QString& type : {RollerSpring, RollerManual, RollerMotor})
        if (itemText.endsWith(type))
            return type;
    return QString();
}

namespace {

// The queries are shared and SQL.Add appends, so the text of the previous statement has to be
// cleared first. The same query comes back, which lets a caller name it after its present use.
TIBQuery& prepare(TIBQuery& query, const QString& sql) {
    query.SQL.Clear();
    query.SQL.Add(sql);
    return query;
}

} // namespace

// The client's e-mail needs only the client name and is read first; everything else needs a
// numeric order number and at least one row with a stored number.
StoredOrderDetails readStoredOrder(const OrderWorkbookInput& input) {
    StoredOrderDetails stored;
    // The statements below select by order, not by item, so rows of stored items that the window
    // no longer shows are dropped against this set.
    QSet<int> wanted;
    QSet<int> doors;
    for (const WorkbookItemRow& row : input.items) {
        if (!row.storedNumber)
            continue;
        wanted.insert(*row.storedNumber);
        if (itemKind(row.row[colName]) == ItemKind::GarageDoor)
            doors.insert(*row.storedNumber);
    }

    TIBQuery& clients =
        prepare(dm->qClients, QStringLiteral("select cEmail from clients where cName = :client"));
    clients.ParamByName(QStringLiteral("client")).AsString(input.clientName);
    clients.Open();
    for (; !clients.Eof(); clients.Next()) // with several clients of that name the last one counts
        stored.clientEmail = clients.FieldByName(QStringLiteral("cEmail")).AsString();

    bool isNumber = false;
    // Text around the digits makes the conversion fail: " 125 " gives 125, while "125a" or an
    // empty number returns just the e-mail.
    const int orderId = input.orderNumber.trimmed().toInt(&isNumber);
    if (!isNumber || wanted.isEmpty())
        return stored;

    // The first slot or line found creates the item's entry. An item with neither gets none, and
    // StoredOrderDetails::item then answers with the empty one.
    for (const StoredSlot& slot : readStoredSlots(orderId))
        if (wanted.contains(slot.item))
            stored.items[slot.item].formDetails[slot.slot] = slot.value;

    TIBQuery& lines =
        prepare(dm->q1, QStringLiteral("select orCalcItemNumber, orCalcName, orCalcPrice,"
                                       " orCalcMargin, orCalcQunt, orCalcQuantity from orderCalc"
                                       " where orCalcOrder = :orderID and orCalcGroup = 0"
                                       " order by orCalcItemNumber, orCalcNumber"));
    lines.ParamByName(QStringLiteral("orderID")).AsInteger(orderId);
    lines.Open();
    for (; !lines.Eof(); lines.Next()) {
        const int item = int(lines.FieldByName(QStringLiteral("orCalcItemNumber")).AsInteger());
        if (!wanted.contains(item))
            continue;
        StoredPricedLine line;
        line.code = lines.FieldByName(QStringLiteral("orCalcName")).AsString();
        line.price = lines.FieldByName(QStringLiteral("orCalcPrice")).AsFloat();
        line.margin = lines.FieldByName(QStringLiteral("orCalcMargin")).AsFloat();
        line.qunt = lines.FieldByName(QStringLiteral("orCalcQunt")).AsFloat();
        line.quantity = lines.FieldByName(QStringLiteral("orCalcQuantity")).AsFloat();
        stored.items[item].pricedLines.push_back(line);
    }

    // The kit's mounting angles and reinforcing profiles: the first such line of each item.
    TIBQuery& kit = prepare(dm->q1, QStringLiteral("select orCalcItemNumber, orCalcName, orCalcQuantity"
                                                   " from orderCalc where orCalcOrder = :orderID"
                                                   " and orCalcCalc = 1"
                                                   " and (orCalcName = :angles or orCalcName like :profiles)"
                                                   " order by orCalcItemNumber, orCalcNumber"));
    // kit and lines are the same query, dm->q1, so this statement may start only after the loop
    // over the priced lines has read them to the end.
    kit.ParamByName(QStringLiteral("orderID")).AsInteger(orderId);
    kit.ParamByName(QStringLiteral("angles")).AsString(QStringLiteral("30B20-3000-S"));
    kit.ParamByName(QStringLiteral("profiles")).AsString(QStringLiteral("68SC%"));
    kit.Open();
    QSet<int> anglesSeen;
    QSet<int> profilesSeen;
    for (; !kit.Eof(); kit.Next()) {
        const int item = int(kit.FieldByName(QStringLiteral("orCalcItemNumber")).AsInteger());
        if (!wanted.contains(item))
            continue;
        // The statement selects by this code or by the 68SC pattern, so every other name is taken
        // for a profile.
        const bool angles =
            kit.FieldByName(QStringLiteral("orCalcName")).AsString() == QStringLiteral("30B20-3000-S");
        // Two sets, because an item can have one line of each sort; the sort by orCalcNumber makes
        // the line with the lowest number the one that counts.
        QSet<int>& seen = angles ? anglesSeen : profilesSeen;
        if (seen.contains(item))
            continue;
        seen.insert(item);
        // The fraction is cut off, not rounded: a stored 2.9 gives 2 pieces.
        const int pieces = int(kit.FieldByName(QStringLiteral("orCalcQuantity")).AsFloat());
        (angles ? stored.items[item].mountingAngles : stored.items[item].reinforcingProfiles) = pieces;
    }

    // The names of every line's kit in one statement; with several kits of a code the last one
    // read counts.
    QList<QVariant> codes;
    for (const auto& [number, item] : stored.items)
        for (const StoredPricedLine& line : item.pricedLines)
            codes.append(line.code);
    // Both the names read and the codes looked up go through comparedText, so the two sides match
    // under the same form. insert replaces an earlier entry, which lets the highest kId win.
    QHash<QString, QString> namesByCode;
    selectByKeys(dm->qKits, QStringLiteral("select kCode, kName from kits where kCode in (%1) order by kId"),
                 codes, [&namesByCode](const TIBQuery& named) {
                     namesByCode.insert(comparedText(named.Fields(0).AsString()).toString(),
                                        named.Fields(1).AsString());
                 });
    // Keyed by the code exactly as the priced line holds it, so kitName(line.code) finds it
    // directly; a code without a kit gets an empty name.
    for (const QVariant& code : codes)
        stored.kitNames[code.toString()] = namesByCode.value(comparedText(code.toString()).toString());
    for (const auto& [number, item] : stored.items) {
        if (!doors.contains(number))
            continue;
        const QString color = item.slot(DoorSlot::PanelColor);
        // Doors often share a colour or a motor, so each distinct text is looked up once.
        if (stored.colorRals.count(color) == 0)
            stored.colorRals[color] = GetColorRal(color);
        const QString motor = item.slot(DoorSlot::Motor);
        if (stored.motorRemotes.count(motor) == 0)
            stored.motorRemotes[motor] = GetMotorRemoteQuantity(motor);
    }
    return stored;
}

WorkbookFolders workbookFolders() {
    return {ReadRegString(GeneralKey, QStringLiteral("DefaultCatalogueOC")), win::appDir()};
}

namespace {

// The longest file or folder name the file systems take, in bytes of its UTF-8 form.
constexpr qsizetype maxNameBytes = 255;

bool isForbidden(QChar c) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || forbidden.contains(c);
}

// Cuts text at the end until it takes at most bytes in UTF-8, never inside a surrogate pair.
QString fitBytes(QString text, qsizetype bytes) {
    // The limit counts bytes while the cut goes by characters: 128 Cyrillic letters take 256
    // bytes, so for a limit of 255 one letter goes and 254 bytes remain.
    while (!text.isEmpty() && text.toUtf8().size() > bytes) {
        text.chop(1);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

struct FolderRule {
    WorkbookKind kind;
    const char16_t* clientSubfolder;  // below the client's folder in the user's own folder
    const char16_t* programSubfolder; // below the program's folder otherwise
    const char16_t* prefix;
};

// One row per WorkbookKind. A kind added without a row would get the folders and prefix of the
// first row through the fallback in ruleFor.
const FolderRule folderRules[] = {
    {WorkbookKind::OrderConfirmation, u"Специфікації", u"Export/Order Confirmations", u"КП_"},
    {WorkbookKind::ProductionSheet, u"Production", u"Export/Order Production", u"ЗВ_"},
};

const FolderRule& ruleFor(WorkbookKind kind) {
    for (const FolderRule& rule : folderRules)
        if (rule.kind == kind)
            return rule;
    return folderRules[0];
}

// folder/name, refused unless it lies below base and keeps name as its file name.
QString checkedPathBelow(const QString& base, const QString& folder, const QString& name) {
    // cleanPath resolves ".." and doubled slashes before the comparison, which is by text, so base
    // has to be cleaned by the caller as well.
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
    // The closing slash keeps a sibling out: with base "D:/Files", the path "D:/Files2/a.xlsx"
    // does not match.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (base.isEmpty() || !path.startsWith(prefix) || QFileInfo(path).fileName() != name)
        throw EWorkbookError(QStringLiteral("Файл поза папкою ") + base);
    return path;
}

} // namespace

QString fileNameComponent(const QString& text) {
    QString name = text.trimmed();
    for (QChar& c : name)
        if (isForbidden(c))
            c = QLatin1Char('_');
    // This also holds for an empty name, where fill changes nothing and the return line supplies
    // the "_". A name ".." becomes "__", since it would otherwise mean the parent folder.
    if (name.count(QLatin1Char('.')) == name.size())
        name.fill(QLatin1Char('_'));
    return name.isEmpty() ? QStringLiteral("_") : name;
}

QString clientFileIn(const QString& folder, const QString& head, const QString& clientName) {
    const QString extension = QStringLiteral(".xlsx");
    // The bytes left for the client's name: the head "КП_125 " takes 9 and the extension 5, so 241
    // remain.
    const qsizetype room = maxNameBytes - (head + extension).toUtf8().size();
    if (room < 1)
        throw EWorkbookError(QStringLiteral("Номер замовлення задовгий для імені файлу"));
    const QString client = fitBytes(fileNameComponent(clientName), maxNameBytes);
    // Trimmed again, because the cut can end right behind a space inside the name.
    const QString name = head + fitBytes(client, room).trimmed() + extension;
    const QString base = QDir::cleanPath(folder);
    return checkedPathBelow(base, base, name);
}

QString workbookPath(WorkbookKind kind, const WorkbookFolders& folders, const QString& orderNumber,
                     const QString& clientName) {
    const FolderRule& rule = ruleFor(kind);
    // The user's own folder takes precedence and gets a level per client: order 125 gives
    // "D:/Files/Client/Специфікації/КП_125 Client.xlsx" there, but "Export/Order
    // Confirmations/КП_125 Client.xlsx" below the program's folder.
    const bool own = !folders.catalogue.isEmpty();
    const QString base = QDir::cleanPath(own ? folders.catalogue : folders.program);
    // cleanPath turns "./" into ".", which would make the place depend on the current directory of
    // the process.
    if (base.isEmpty() || base == QStringLiteral("."))
        throw EWorkbookError(QStringLiteral("Не задано папку для файлу"));
    const QString client = fitBytes(fileNameComponent(clientName), maxNameBytes);
    const QString folder =
        own ? base + QLatin1Char('/') + client + QLatin1Char('/') + QString::fromUtf16(rule.clientSubfolder)
            : base + QLatin1Char('/') + QString::fromUtf16(rule.programSubfolder);

    const QString head = QString::fromUtf16(rule.prefix) + fileNameComponent(orderNumber) + QLatin1Char(' ');
    const QString path = clientFileIn(folder, head, client);
    // clientFileIn has checked the name only against its own folder; this second check covers the
    // client and subfolder parts against base.
    return checkedPathBelow(base, QFileInfo(path).path(), QFileInfo(path).fileName());
}

QString costingWorkbookPath(bool production, const QString& programFolder, const QString& orderNumber) {
    const QString base = QDir::cleanPath(programFolder);
    if (base.isEmpty() || base == QStringLiteral("."))
        throw EWorkbookError(QStringLiteral("Не задано папку для файлу"));
    const QString head = production ? QStringLiteral("ProductCalculation_") : QStringLiteral("Calculation_");
    const QString extension = QStringLiteral(".xlsx");
    // Both heads are short fixed texts, so room stays positive (231 or 238 bytes) and a long
    // number is cut here, whereas clientFileIn refuses one that leaves no room.
    const qsizetype room = maxNameBytes - (head + extension).toUtf8().size();
    const QString number = fitBytes(fileNameComponent(orderNumber), room);
    return checkedPathBelow(base, base + QStringLiteral("/Export"), head + number + extension);
}

} // namespace orders
