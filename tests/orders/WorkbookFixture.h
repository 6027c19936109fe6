#pragma once
// Workbook tests: a data module on a fresh database in a private test world, stored order rows
// (formDetails, component lines, kits, colours, motors) inserted for the test, the order window's part
// of the input, and a one-line description of a cell format read back from the file.
#include "orders/OrderWorkbooks.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestText.h"
#include "tests/support/XlsxReader.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// A grid row: item text, quantity, price, price with margin, rate, sum (texts as the grid has them).
struct GridRowTexts {
    const char* text;
    const char* quantity;
    const char* price;
    const char* priceWithMargin;
    const char* rate;
    const char* sum;
};

struct StoredLineRow {
    int number;
    const char* code;
    double price, margin, qunt, quantity;
    int group = 0;
    int calc = 0;
};

using FormDetails = std::map<int, QString>;

class WorkbookTest : public ::testing::Test {
protected:
    WorkbookTest();

    // An order row (so its formDetails and lines may be stored) of a client with an e-mail.
    void storeOrder(int orderId, const QString& client, const QString& email);
    // Every slot 1..last of the item, the given ones with their text and the rest empty.
    void storeSlots(int orderId, int item, const FormDetails& given, int last = 116);
    void storeLines(int orderId, int item, const std::vector<StoredLineRow>& lines);
    void addKit(int id, const QString& code, const QString& name);
    void addColor(int id, const QString& name, const QString& ral);
    void addMotor(const QString& code, int remotes);

    static orders::WorkbookItemRow row(const GridRowTexts& texts, std::optional<int> stored);
    orders::OrderWorkbookInput input(int orderId, const QString& client,
                                     std::vector<orders::WorkbookItemRow> items) const;
    orders::WorkbookFolders folders() const { return {QString(), env.appDir()}; }

    TestEnvironment env;
    DataModuleFixture data;
};

// The fixture order 500 of the client "Світло/Тінь: Київ" in euros: a roller shutter with a
// motor (grid row 1, stored as item 1) and a Brevask garage door with a pass door (grid row 2,
// stored as item 3; stored item 2 is another door that no grid row names any more).
class FixtureOrderTest : public WorkbookTest {
protected:
    void SetUp() override;
    orders::OrderWorkbookInput fixtureInput() const;
    static const FormDetails& rollerSlots();
};

// "Liberation Sans 11, bold, fill C0C0C0, h center, borders thin/thin/thin/thin": the font, then
// only what differs from the default.
QString describe(const XlsxFormat& format);
// Every cell's text or number as the file holds it, "B8=Ролета ..." lines, for texts that must
// not appear anywhere.
QStringList allValues(const XlsxContent& file);
// The texts of one column from row first to row last (empty for blank cells).
QStringList columnTexts(const XlsxContent& file, const QString& column, int first, int last);

inline QVariant text(const char* value) {
    return QVariant(QString::fromUtf8(value));
}

struct FormatCase {
    const char* cell;
    const char* expected; // as describe() gives it
};
void expectFormats(const XlsxContent& file, std::initializer_list<FormatCase> cases);

struct ValueCase {
    const char* cell;
    QVariant value; // numbers as double, compared to 1e-9
};
void expectValues(const XlsxContent& file, std::initializer_list<ValueCase> cases);
