#pragma once
// The kits of a door read ahead: for every code asked, every kit of that code in any colour with
// its unit, colour name, margin and waste rows in one statement, and the code's price rows in a
// second. Answers each kit lookup of the door catalogue as its own statement would
// (GdCatalogueDb), or says it does not hold what the lookup needs (so the margin and waste of kit
// id 0, which a line without a kit asks for, stay single lookups).
#include "garagedoors/GdCatalogue.h"
#include "shell/ReferenceLookups.h"

#include <QHash>
#include <QSet>

class TIBQuery;

namespace gd {

class GdKitStore {
public:
    // Reads the codes it has not read yet, with the margin and waste rows of their kits.
    void read(TIBQuery& query, const QStringList& codes);

    // True when the code's kits and prices have been read.
    bool holds(const QString& code) const;
    // Valid only for a code it holds.
    std::optional<PricedKit> pricedKit(const QString& code, const QString& colorName) const;
    std::optional<KitRow> kit(const QString& code, const QString& colorName) const;
    std::optional<double> price(const QString& code, int colorId) const;
    // None when the kit's rows have not been read.
    std::optional<double> waste(int kitId, double lengthMm) const;
    std::optional<double> margin(int kitId) const;

private:
    struct StoredKit {
        KitRow row;
        std::optional<int> colorId; // kColor, none for NULL
        QString colorName;          // of the kit's colour row; null without one
        bool hasUnit = false;
        QString unitName;
    };
    struct StoredPrice {
        int prCode = 0;
        QString code;
        std::optional<int> colorId;
        double price = 0;
    };
    bool inColour(const StoredKit& kit, const QString& code, const QString& colorName) const;

    QSet<QString> m_codes;             // as the database compares them
    std::vector<StoredKit> m_kits;     // by kId
    std::vector<StoredPrice> m_prices; // by prCode
    QHash<int, double> m_margins;      // the first row of each kit read
    QHash<int, std::vector<KitWasteRow>> m_wastes;
};

} // namespace gd
