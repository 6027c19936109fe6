/*
 * Stores an order in the test database, builds the grid input that goes with it, and compares a
 * workbook read back from its file with short text expectations. The store and add helpers turn
 * their arguments into SQL and run it on the shared data module, while row() and input() only
 * build values in memory. The two sides meet in storedNumber, which ties a grid row to the item
 * number given to storeSlots() and storeLines(). storeOrder() has to run before the slots and
 * lines of its order are stored. The free functions at the end turn cells and formats into text
 * and check them through gtest.
 */
#include "tests/orders/WorkbookFixture.h"

using namespace orders;

namespace {

QString quoted(const QString& text) {
    QString escaped = text;
    // Apostrophes are doubled before the outer pair is added, so the enclosing ones stay single:
    // O'Neil becomes 'O''Neil', and an empty text becomes ''.
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// One statement for many inserts, so a fixture commits once per call.
QString block(const QStringList& inserts) {
    // The separator goes only between statements, so the last one gets its semicolon from the
    // closing part. The list must hold at least one insert, or a lone semicolon is left between
    // begin and end.
    return QStringLiteral("execute block as begin ") + inserts.join(QStringLiteral("; ")) +
           QStringLiteral("; end");
}

} // namespace

// Members are built in declaration order, env before data, so the test environment exists before
// the database module and outlives it.
WorkbookTest::WorkbookTest() = default;

// The client's id is derived from the order's, 9000 + orderId, so order 500 belongs to client 9500
// and two orders never share a client row. The client goes in first because the order row refers
// to it.
void WorkbookTest::storeOrder(int orderId, const QString& client, const QString& email) {
    // Both texts go through one two-argument arg() call, which fills %2 and %3 in a single pass; a
    // percent sign and digit inside the client's name is therefore not taken for a placeholder.
    data.database().exec(QStringLiteral("insert into clients (cId, cName, cEmail, cIsGroup, cGroup) "
                                        "values (%1, %2, %3, 0, 0)")
                             .arg(9000 + orderId)
                             .arg(quoted(client), quoted(email)));
    // The date is the same one input() puts into the workbook input; change them together.
    data.database().exec(QStringLiteral("insert into orders (orId, orClient, orDate, orCurrency, orState) "
                                        "values (%1, %2, '2025-06-03', 978, 1)")
                             .arg(orderId)
                             .arg(9000 + orderId));
}

// Entries of given above last are dropped without notice, so last must reach the highest slot
// used: the roller shutter's slots end at 36 and are stored with 41. A last below 1 would leave no
// statement for block().
void WorkbookTest::storeSlots(int orderId, int item, const FormDetails& given, int last) {
    QStringList statements;
    for (int slot = 1; slot <= last; ++slot) {
        const auto found = given.find(slot);
        // A slot that is not given is stored as an empty text, not as null. The value is filled in
        // last, so placeholder-like text inside it stays untouched.
        statements << QStringLiteral("insert into formDetail (fdOrder, fdItemNumber, fdNumber, fdValue) "
                                     "values (%1, %2, %3, %4)")
                          .arg(orderId)
                          .arg(item)
                          .arg(slot)
                          .arg(quoted(found == given.end() ? QString() : found->second));
    }
    data.database().exec(block(statements));
}

// StoredLineRow lists price, margin, qunt, quantity, but the statement takes quantity, qunt,
// price, margin, so the arg() chain must follow the statement. {12, "BVK PNRM", 100, 0, 1.25, 2}
// stores quantity 2, qunt 1.25, price 100, margin 0. arg() writes doubles with a decimal point
// whatever the locale, as SQL needs. The list must not be empty.
void WorkbookTest::storeLines(int orderId, int item, const std::vector<StoredLineRow>& lines) {
    QStringList statements;
    for (const StoredLineRow& line : lines)
        statements << QStringLiteral("insert into orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, "
                                     "orCalcName, orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice, "
                                     "orCalcWaste, orCalcMargin, orCalcWeight, orCalcGroup, orCalcCalc, "
                                     "orCalcCalcPW, orCalcCalcBPW) "
                                     "values (%1, %2, %3, %4, 0, %5, %6, %7, 0, %8, 0, %9, %10, 0, 0)")
                          .arg(orderId)
                          .arg(item)
                          .arg(line.number)
                          .arg(quoted(QString::fromUtf8(line.code)))
                          .arg(line.quantity)
                          .arg(line.qunt)
                          .arg(line.price)
                          .arg(line.margin)
                          .arg(line.group)
                          .arg(line.calc);
    data.database().exec(block(statements));
}

void WorkbookTest::addKit(int id, const QString& code, const QString& name) {
    // The columns take the name before the code, the reverse of the parameters, hence the swapped
    // order in arg().
    data.database().exec(QStringLiteral("insert into kits (kId, kName, kCode, kColor) values (%1, %2, %3, 0)")
                             .arg(id)
                             .arg(quoted(name), quoted(code)));
}

void WorkbookTest::addColor(int id, const QString& name, const QString& ral) {
    data.database().exec(
        QStringLiteral("insert into colors (colId, colName, colR, colG, colB, colRal, colPriority) "
                       "values (%1, %2, 0, 0, 0, %3, 0)")
            .arg(id)
            .arg(quoted(name), quoted(ral)));
}

void WorkbookTest::addMotor(const QString& code, int remotes) {
    data.database().exec(
        QStringLiteral("insert into gdMotors (gdMotors_Code, gdMotors_Active, gdMotors_remoteQuantity) "
                       "values (%1, 1, %2)")
            .arg(quoted(code))
            .arg(remotes));
}

// Leaves colNumber unset, since the number depends on the row's place in the list and input()
// fills it in. The texts are taken as they are: nothing checks that quantity times price gives the
// sum.
WorkbookItemRow WorkbookTest::row(const GridRowTexts& texts, std::optional<int> stored) {
    WorkbookItemRow item;
    item.row[colName] = QString::fromUtf8(texts.text);
    item.row[colQuantity] = QString::fromUtf8(texts.quantity);
    item.row[colUnit] = QStringLiteral("шт.");
    item.row[colPrice] = QString::fromUtf8(texts.price);
    item.row[colPriceWithMargin] = QString::fromUtf8(texts.priceWithMargin);
    item.row[colDiscount] = QStringLiteral("0,00");
    item.row[colRate] = QString::fromUtf8(texts.rate);
    item.row[colSum] = QString::fromUtf8(texts.sum);
    item.storedNumber = stored;
    return item;
}

OrderWorkbookInput WorkbookTest::input(int orderId, const QString& client,
                                       std::vector<WorkbookItemRow> items) const {
    OrderWorkbookInput in;
    in.orderNumber = QString::number(orderId);
    in.orderDate = QDate(2025, 6, 3);
    in.clientName = client;
    in.currency = QStringLiteral("EUR");
    in.installText = QStringLiteral("0,00");
    in.items = std::move(items);
    // Rows are numbered from 1 by position, replacing any number they had. This is independent of
    // storedNumber: the garage door is row 2 but stored item 3.
    for (size_t index = 0; index < in.items.size(); ++index)
        in.items[index].row[colNumber] = QString::number(index + 1);
    return in;
}

const FormDetails& FixtureOrderTest::rollerSlots() {
    // Built once and shared by reference. Numbers missing here, such as 11 to 13, become empty
    // slots in storeSlots().
    static const FormDetails formDetails = {
        {1, u8("1200")},   {2, u8("1500")},       {3, u8("2")},         {4, u8("ПД-45")},
        {5, u8("білий")},  {6, u8("білий")},      {7, u8("ні")},        {8, u8("двигун")},
        {9, u8("справа")}, {10, u8("ригельний")}, {14, u8("SOMFY 10")}, {15, u8("Вимикач Х")},
        {20, u8("так")},   {24, u8("165")},       {28, u8("true")},     {29, u8("1250x1600")},
        {33, u8("RTS")},   {34, u8("Telis 1")},   {36, u8("true")},
    };
    return formDetails;
}

void FixtureOrderTest::SetUp() {
    storeOrder(500, u8("Світло/Тінь: Київ"), u8("svitlo@example.com"));
    addColor(501, u8("чорний"), u8("RAL 9005"));
    addKit(501, u8("BVK PNRM"), u8("Панорамна секція"));
    addKit(502, u8("M-600"), u8("Двигун Brevask 600"));
    addMotor(u8("M-600"), 2);
    storeSlots(500, 1, rollerSlots(), 41);
    storeLines(500, 1, {{1, "ПД-45", 10, 0, 1, 1}});
    // A door that was deleted from the grid: nothing of it may appear.
    storeSlots(500, 2, {{1, u8("9999")}, {5, u8("Quelmo")}, {6, u8("гаражні")}, {55, u8("DECOY")}});
    // The texts and the price 9999 of item 2 occur in no other item, so finding one in a workbook
    // points to this item.
    storeLines(500, 2, {{1, "QEV PANEL", 9999, 0, 1, 1}});
    storeSlots(500, 3,
               {{1, u8("2500")},    {2, u8("2125")},        {3, u8("300")},         {4, u8("1")},
                {5, u8("Brevask")}, {6, u8("гаражні")},     {7, u8("стандартний")}, {8, u8("гофра")},
                {9, u8("чорний")},  {10, u8("автоматика")}, {11, u8("справа")},     {12, u8("M-600")},
                {13, u8("0")},      {15, u8("true")},       {16, u8("false")},      {19, u8("true")},
                {20, u8("true")},   {21, u8("false")},      {23, u8("Вікно 1")},    {24, u8("2")},
                {29, u8("false")},  {30, u8("false")},      {31, u8("false")},      {35, u8("false")},
                {36, u8("true")},   {41, u8("0")},          {47, u8("woodgrain")},  {50, u8("ліві")},
                {55, u8("TP-1")},   {56, u8("P500")},       {57, u8("P500")},       {58, u8("P610")},
                {65, u8("BP-1")},   {66, u8("BS-1")},       {67, u8("12")},         {72, u8("true")},
                {73, u8("20")},     {75, u8("false")},      {87, u8("false")},      {113, u8("true")}});
    storeLines(500, 3,
               {{1, "30B20-3000-S", 2, 0, 1, 4, 1, 1},
                {2, "68SC-2500", 5, 0, 1, 2, 2, 1},
                {10, "BVK PANEL", 800, 10, 1, 1},
                {11, "BVK HDR", 50, 0, 1, 1},
                {12, "BVK PNRM", 100, 0, 1.25, 2},
                {13, "M-600", 300, 20, 1, 1}});
}

OrderWorkbookInput FixtureOrderTest::fixtureInput() const {
    OrderWorkbookInput in = input(500, u8("Світло/Тінь: Київ"),
                                  {row({"Ролета захисна, 1200x1500, ПД-45, білий, двигун", "2,000", "250,00",
                                        "250,00", "47,35", "500,00"},
                                       1),
                                   row({"Гаражні ворота Brevask, 2500x2125/гофра, автоматика", "1,000",
                                        "1540,00", "1694,00", "47,35", "1694,00"},
                                       3)});
    // Replaces the "0,00" that input() sets.
    in.installText = QStringLiteral("100,00");
    in.notes = u8("Терміново");
    return in;
}

// The parts come in a fixed order and are compared as one string, so reordering them breaks the
// expectations written against it.
QString describe(const XlsxFormat& f) {
    QStringList parts{f.font.name + QLatin1Char(' ') + QString::number(f.font.size)};
    if (f.font.bold)
        parts << QStringLiteral("bold");
    if (f.font.underline)
        parts << QStringLiteral("underline");
    if (!f.fill.isEmpty())
        parts << QStringLiteral("fill ") + f.fill;
    if (f.numberFormat != QStringLiteral("General"))
        parts << QStringLiteral("format ") + f.numberFormat;
    if (!f.horizontal.isEmpty())
        parts << QStringLiteral("h ") + f.horizontal;
    if (!f.vertical.isEmpty())
        parts << QStringLiteral("v ") + f.vertical;
    if (f.wrap)
        parts << QStringLiteral("wrap");
    const XlsxBorders& b = f.borders;
    // One styled side is enough to list all four, as left/right/top/bottom with a dash for a bare
    // one: only a thin bottom gives "borders -/-/-/thin".
    if (!(b.left + b.right + b.top + b.bottom).isEmpty()) {
        auto side = [](const QString& style) { return style.isEmpty() ? QStringLiteral("-") : style; };
        parts << QStringLiteral("borders ") + side(b.left) + QLatin1Char('/') + side(b.right) +
                     QLatin1Char('/') + side(b.top) + QLatin1Char('/') + side(b.bottom);
    }
    return parts.join(QStringLiteral(", "));
}

QStringList allValues(const XlsxContent& file) {
    QStringList values;
    for (const QString& cell : file.cellAddresses())
        values << cell + QLatin1Char('=') + file.value(cell).toString();
    return values;
}

QStringList columnTexts(const XlsxContent& file, const QString& column, int first, int last) {
    QStringList texts;
    // Both ends are included and blanks keep their place, so entry i belongs to row first + i;
    // first above last gives an empty list.
    for (int row = first; row <= last; ++row)
        texts << file.value(column + QString::number(row)).toString();
    return texts;
}

void expectFormats(const XlsxContent& file, std::initializer_list<FormatCase> cases) {
    // EXPECT_EQ does not stop the test, so one run reports each differing cell by its address.
    for (const FormatCase& c : cases)
        EXPECT_EQ(describe(file.format(QString::fromLatin1(c.cell))).toStdString(), std::string(c.expected))
            << c.cell;
}

void expectValues(const XlsxContent& file, std::initializer_list<ValueCase> cases) {
    for (const ValueCase& c : cases) {
        const QVariant read = file.value(QString::fromLatin1(c.cell));
        if (c.value.typeId() == QMetaType::QString && c.value.toString().isEmpty()) {
            EXPECT_TRUE(read.toString().isEmpty()) << c.cell; // an empty text may stay a blank cell
            // Skips the type check below, which would reject a blank cell because the expected
            // empty text is a valid QVariant.
            continue;
        }
        if (c.value.typeId() == QMetaType::Double && read.typeId() == QMetaType::Double)
            EXPECT_NEAR(read.toDouble(), c.value.toDouble(), 1e-9) << c.cell;
        else
            EXPECT_EQ(read.toString().toStdString(), c.value.toString().toStdString())
                << c.cell << " (" << read.typeName() << ")";
        // Equal text is not enough: the number 5 and the text "5" read the same above but fail
        // here. An expected integer also fails against a double cell, so numbers must be given as
        // double. An invalid QVariant demands a blank cell.
        if (c.value.isValid() != read.isValid() ||
            (c.value.typeId() == QMetaType::Double) != (read.typeId() == QMetaType::Double))
            ADD_FAILURE() << c.cell << ": read a " << (read.isValid() ? read.typeName() : "blank") << " cell";
    }
}
