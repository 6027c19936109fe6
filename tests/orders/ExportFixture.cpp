/*
 * Writes the database rows that the accounting-export tests start from, and turns exported rows
 * back into a short text. An order is stored together with a client of its own, then its items
 * with their slots and generated lines, all tied together by the order id and item number the
 * caller passes. The rows go in as plain SQL text, without any order window. At the other end
 * rowPicture() sorts each row of a block or workbook into a kind and folds long runs, so a whole
 * layout compares as one string.
 */
#include "tests/orders/ExportFixture.h"

#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"

#include <QStringList>

void ExportTest::storeExportOrder(int orderId, const QString& client, int state, int exported) {
    QString name = client;
    // The name ends up inside an SQL literal, where a quote has to be doubled: a'b becomes a''b.
    name.replace(QLatin1Char('\''), QStringLiteral("''"));
    // The client's id follows from the order's, 9801 for order 801, so two test orders never share
    // a client. The name is filled in last because arg() replaces the lowest marker left, and a
    // later call could hit a "%1" inside the name.
    data.database().exec(
        QStringLiteral("insert into clients (cId, cName, cIsGroup, cGroup) values (%1, '%2', 0, 0)")
            .arg(9000 + orderId)
            .arg(name));
    data.database().exec(
        QStringLiteral(
            "insert into orders (orId, orClient, orCost, orState, orDate, orInstallSum, orDetail,"
            " orExport, orAuthor, orCurrency, orCheckDel) values (%1, %2, 1234.5, %3, '2025-06-03',"
            " 150, 'Монтаж %1', %4, 11111111, 978, 0)")
            .arg(orderId)
            .arg(9000 + orderId)
            .arg(state)
            .arg(exported));
}

// The name goes into the statement as it is, so it must hold no single quote. Price and discount
// stay 0; the amount sits in the cost alone.
void ExportTest::storeItem(int orderId, int number, const QString& name, double quantity, double cost) {
    data.database().exec(
        QStringLiteral("insert into orderDetail (odOrder, odItemNumber, odItemGroup, odItemName,"
                       " odQuantity, odItemPrice, odItemDiscount, odER, odItemCost)"
                       " values (%1, %2, 1, '%3', %4, 0, 0, 47.35, %5)")
            .arg(orderId)
            .arg(number)
            .arg(name)
            .arg(quantity)
            .arg(cost));
}

void ExportTest::storeGeneratedLines(int orderId, int item, int count) {
    QStringList inserts;
    for (int n = 1; n <= count; ++n)
        inserts << QStringLiteral(
                       "insert into orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName,"
                       " orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, orCalcWaste,"
                       " orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, orCalcCalcPW,"
                       " orCalcCalcBPW) values (%1, %2, %3, 'L-%2-%3', 0, %3, 1.5, 2.25, 3, 10, 0,"
                       " 1, 1, 0, 0)")
                       .arg(orderId)
                       .arg(item)
                       .arg(n);
    data.database().exec(QStringLiteral("execute block as begin ") + inserts.join(QStringLiteral("; ")) +
                         QStringLiteral("; end"));
}

void ExportTest::storeRollerItem(int orderId, int number, double quantity, double cost, int lines) {
    storeItem(orderId, number, Roller, quantity, cost);
    // The 52 gives the roller its empty slots up to that number; the door is stored without it.
    storeSlots(orderId, number, rollerSlots(), 52);
    storeGeneratedLines(orderId, number, lines);
}

void ExportTest::storeDoorItem(int orderId, int number, double cost, int lines) {
    storeItem(orderId, number, Door, 1, cost);
    storeSlots(orderId, number, doorSlots());
    storeGeneratedLines(orderId, number, lines);
}

int ExportTest::exportMark(int orderId) const {
    TIBQuery& query = dm->q4;
    // The query belongs to the shared data module and may still hold another statement, so it is
    // closed and cleared first, and closed again once the mark is read.
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("select orExport from orders where orId = :id"));
    query.ParamByName(QStringLiteral("id")).AsInteger(orderId);
    query.Open();
    const int mark = int(query.Fields(0).AsInteger());
    query.Close();
    return mark;
}

const FormDetails& ExportTest::rollerSlots() {
    static const FormDetails slots = {
        {1, u8("1200")},   {2, u8("1500")},       {3, u8("2")},         {4, u8("ПД-45")},
        {5, u8("білий")},  {6, u8("білий")},      {7, u8("ні")},        {8, u8("двигун")},
        {9, u8("справа")}, {10, u8("ригельний")}, {14, u8("SOMFY 10")},
    };
    return slots;
}

// Decimals keep their comma: slot 48 is "312,5", which the export test expects back as the number
// 312.5.
const FormDetails& ExportTest::doorSlots() {
    static const FormDetails slots = {
        {1, u8("2500")},       {2, u8("2125")},        {3, u8("350")},         {4, u8("1")},
        {5, u8("Brevask")},    {6, u8("гаражні")},     {7, u8("стандартний")}, {8, u8("гофра")},
        {9, u8("чорний")},     {10, u8("автоматика")}, {11, u8("справа")},     {12, u8("M-600")},
        {14, u8("true")},      {15, u8("true")},       {16, u8("true")},       {17, u8("false")},
        {19, u8("true")},      {20, u8("true")},       {22, u8("Дверцята 1")}, {23, u8("Вікно 1")},
        {24, u8("2")},         {36, u8("true")},       {41, u8("0")},          {44, u8("1")},
        {47, u8("woodgrain")}, {48, u8("312,5")},      {49, u8("17")},         {50, u8("ліві")},
        {52, u8("2")},         {56, u8("P1")},         {57, u8("P2")},         {58, u8("P3")},
        {59, u8("P4")},        {60, u8("P5")},         {61, u8("P6")},         {62, u8("P7")},
        {63, u8("P8")},        {64, u8("P9")},         {67, u8("12")},         {73, u8("20")},
        {74, u8("P10")},       {78, u8("1,1")},        {79, u8("2,2")},        {80, u8("3,3")},
        {81, u8("95")},        {82, u8("P11")},        {83, u8("P12")},        {84, u8("P13")},
        {85, u8("P14")},       {86, u8("P15")},        {112, u8("true")},      {113, u8("false")},
        {114, u8("true")},     {116, u8("торсіон")},
    };
    return slots;
}

namespace {

// Tells a row by the texts in its first two columns. 'D' is the remainder: a row with some text
// that matched nothing above, so an item of a product not listed here would also count as 'D'.
char kindOf(const CellAt& cell, int row) {
    const QString first = cell(row, 1).toString();
    const QString second = cell(row, 2).toString();
    if (first.startsWith(QStringLiteral("Замовлення № ")))
        return 'O';
    if (second.startsWith(QStringLiteral("L-")))
        return 'L';
    for (const char* product : {"Ролета захисна", "Гаражні ворота", "Москітна сітка"})
        if (second.startsWith(QString::fromUtf8(product)))
            return 'I';
    return first.isEmpty() && second.isEmpty() ? '-' : 'D';
}

} // namespace

QString rowPicture(const CellAt& cell, int rows) {
    QStringList runs;
    char last = 0;
    int count = 0;
    const auto flush = [&] {
        if (count == 1)
            runs << QString(QLatin1Char(last));
        else if (count > 1)
            runs << QString(QLatin1Char(last)) + QLatin1Char('x') + QString::number(count);
    };
    for (int row = 1; row <= rows; ++row) {
        const char kind = kindOf(cell, row);
        // Order, item and detail rows start a new run even after their own kind, so two items in a
        // row read "I I". Only lines and empty rows fold: ten lines give "Lx10".
        if (kind != last || kind == 'I' || kind == 'D' || kind == 'O') {
            flush();
            last = kind;
            count = 0;
        }
        ++count;
    }
    // The loop writes a run only when the next one starts, so the last is written here. With no
    // rows the count is 0 and the picture stays empty.
    flush();
    return runs.join(QLatin1Char(' '));
}

QString rowPicture(const sheet::VariantArray& block) {
    return rowPicture([&block](int row, int column) { return block.at(row, column); }, block.rows());
}

// The caller sets how many rows to look at; asking for one more than expected proves by a closing
// "-" that nothing follows.
QString rowPicture(const XlsxContent& file, int rows) {
    return rowPicture([&file](int row, int column) { return file.value(sheet::cellAddress(row, column)); },
                      rows);
}
