#pragma once
// Rules of the component card and its waste dialog: the card's modes, its seven checks with their
// warnings, the conversion of its numbers before anything is written, how its price row is
// written, the waste grid's size and the waste dialog's checks; and the card's own list of waste
// rows for a component that is not stored yet.
#include "catalogue/CardMode.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

inline const QString KitSaveFailedText = QStringLiteral("Помилка при записі товару в базу даних!");
inline const QString WasteSaveFailedText = QStringLiteral("Помилка при записі нового відходу в базу даних!");

// The lengths of the kits table's text columns.
constexpr int KitNameLength = 255;
constexpr int KitCodeLength = 50;

// New and copied components are stored as new rows with a code taken when they are saved.
inline bool insertsNewKit(CardMode mode) {
    return insertsNewRecord(mode);
}

// The card's boxes as the user left them.
struct KitCardText {
    QString name;
    QString code; // the article
    QString codeDrevix;
    QString price;
    QString unit;  // empty: none chosen
    QString group; // empty: none chosen
    QString color;
    QStringList colorItems;
    QString weight;
    QString margin; // empty counts as 0
};

// The warning of the first of the seven checks that the card fails, in their order.
std::optional<QString> kitCardProblem(const KitCardText& card);

struct KitNumbers {
    double weight = 0;
    double price = 0;
    double margin = 0;
};
// The card's numbers, or none when one of them is empty or not a number.
std::optional<KitNumbers> convertKitNumbers(const KitCardText& card);

// How a save writes the component's price. A price belongs to the article and colour that the
// calculators look it up by: rows of the new key get the price; an edit that moved the component
// to a key without a row takes its old rows along unless another component still uses them;
// otherwise a row is inserted.
enum class PriceWrite { UpdateKeyRows, MoveOldRows, Insert };
PriceWrite choosePriceWrite(bool newKeyHasRow, bool editing, bool oldKeyHasRow, bool oldKeyUsedByOthers);

// One waste allowance: from lengthMm on (whole mm) the component loses wastePercent.
struct WasteRow {
    int id = 0; // kwId; 0 for a row not stored yet
    double lengthMm = 0;
    double wastePercent = 0;
};

// Rows of the waste grid, header included, for n waste rows: at least four data rows and one
// empty row below the last.
int wasteGridRowCount(int wasteRows);
// One more than the number of the last consecutively numbered row from row 1 (1 when none).
int wasteNextNum(const QStringList& numberColumn);

// The waste dialog's boxes checked and converted: the warning that keeps it open, or the values.
struct WasteEntry {
    std::optional<QString> problem;
    int lengthMm = 0;
    double wastePercent = 0;
};
WasteEntry checkWasteEntry(const QString& length, const QString& waste);

// Where the card's waste tab and the waste dialog read and write: the stored rows of a saved
// component, or the card's own list for one that is stored only when the card saves.
class WasteStore {
public:
    virtual ~WasteStore() = default;
    // The rows in ascending length.
    virtual std::vector<WasteRow> rows() = 0;
    virtual std::optional<WasteRow> row(int id) = 0;
    // A row of id 0 is added, any other replaces the row of its id.
    virtual void store(const WasteRow& row) = 0;
    // Removes every row with the length and percent of `like`.
    virtual void remove(const WasteRow& like) = 0;
};

// The card's own rows: ids are the list's own, numbered from 1, and mean nothing in the database.
class CardWasteList : public WasteStore {
public:
    explicit CardWasteList(const std::vector<WasteRow>& initial);
    std::vector<WasteRow> rows() override;
    std::optional<WasteRow> row(int id) override;
    void store(const WasteRow& row) override;
    void remove(const WasteRow& like) override;

private:
    std::vector<WasteRow> m_rows;
    int m_lastId = 0;
};
