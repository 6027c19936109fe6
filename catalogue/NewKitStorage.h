#pragma once
// The component card's statements: the lists of its boxes, the component it opens with, the save
// of a component with its price, margin and waste rows as one whole, and the stored waste rows of
// a component. Each runs on the query it is given (replacing its result) and throws
// EDatabaseError when a statement fails.
#include "catalogue/NewKitRules.h"
#include "shell/RecordSave.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TIBQuery;
class TIBTransaction;

// A component as the card shows it.
struct KitCardData {
    int id = 0;
    QString name;
    QString code;
    QString codeAl;
    QString unitName;
    int color = 0;
    QString colorName;
    QString productName;  // of kItemGroup
    QString subGroupName; // of kGroup, a group row
    double weight = 0;
    QString price; // empty without a price row
};

QStringList kitProductNames(TIBQuery& query); // sellable products, by prId
QStringList kitUnitNames(TIBQuery& query);
QStringList kitColorNames(TIBQuery& query);
// The group rows of the product of that name.
QStringList kitSubGroupNames(TIBQuery& query, const QString& productName);
// The component joined with its unit (one without a unit is not found) and its price row by
// article and colour.
std::optional<KitCardData> readKitCard(TIBQuery& query, int kitId);
std::optional<double> readKitMargin(TIBQuery& query, int kitId);
QString readKitName(TIBQuery& query, int kitId);
// The highest kId plus 1, 1 for an empty table.
int nextKitId(TIBQuery& query);

// What the card saves, every value converted already.
struct KitSave {
    CardMode mode = CardMode::New;
    int id = 0;      // the component edited (ignored for new and copy)
    QString oldCode; // the article and colour it had when the card opened (edit and view)
    int oldColor = 0;
    QString name;
    QString code;
    QString codeDrevix;
    QString unitName;
    QString colorName; // empty: no colour
    QString productName;
    QString subGroupName; // empty: no subgroup
    KitNumbers numbers;
    std::vector<WasteRow> waste; // inserted for a new or copied component
    // What the card read of the stored component (readKitStamp); an edit writes only while it is
    // still that. None for a save that read nothing.
    std::optional<RecordStamp> loaded;
};

// The stored values an edit of the component may overwrite: its row, its price and its margins.
RecordStamp readKitStamp(TIBQuery& query, int kitId);

// Writes kits, prices, kitMargins and (for a new or copied component) kitWaste inside one
// savepoint of the transaction: all of them or, when a statement fails, none. Returns the kId
// written, or none when another seat changed the edited component since save.loaded (its row is
// locked for the check): nothing is written then.
std::optional<int> saveKit(TIBTransaction& transaction, TIBQuery& query, const KitSave& save);

// The stored waste rows of one component; new rows get the highest kwId plus 1 when stored.
class DatabaseWasteStore : public WasteStore {
public:
    DatabaseWasteStore(TIBQuery& query, int kitId) : m_query(query), m_kitId(kitId) {}
    std::vector<WasteRow> rows() override;
    std::optional<WasteRow> row(int id) override;
    void store(const WasteRow& row) override;
    void remove(const WasteRow& like) override;

private:
    TIBQuery& m_query;
    int m_kitId;
};

// The waste rows of a component by ascending length.
std::vector<WasteRow> readKitWaste(TIBQuery& query, int kitId);
// Inserts a waste row of the component with the highest kwId plus 1.
void insertKitWaste(TIBQuery& query, int kitId, double lengthMm, double wastePercent);
