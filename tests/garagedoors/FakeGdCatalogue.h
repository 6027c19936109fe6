/*
 * Answers the door rules' catalogue queries from public containers that a test fills directly or
 * through the add helpers. Colour-dependent rows share one text key of code, bar and colour name,
 * while prices hang on the numeric colour id, so a priced kit is joined from three tables. Row
 * lists are scanned in the order they were pushed and single-row lookups take the first match,
 * which makes the order of adding part of the test data; springs are the exception, being sorted
 * by id for each query. A lookup without a match gives nullopt, zero, a default value or an empty
 * result, and queries leave the tables unchanged.
 */
#pragma once
// A hand-built door catalogue for the rule tests: kits by code and colour, price rows, waste and
// margin rows, price-list rows. What a test does not add is not there.
#include "garagedoors/GdCatalogue.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>
#include <vector>

class FakeGdCatalogue : public gd::GdCatalogue {
public:
    // One waste class of a kit: lengthMm is the longest piece the percentage covers, with the
    // limit itself included.
    struct WasteRow {
        int kitId;
        double lengthMm, wastePercent;
    };
    // One size class of the price list. Both limits are inclusive, so a door of exactly maxWidthMm
    // by maxHeightMm still belongs to it.
    struct ListRow {
        QString manufacturer, doorType, panel, colorName;
        int maxWidthMm, maxHeightMm;
        double cost;
    };

    // A kit without a colour is stored under its code and a bare trailing bar, so a lookup with a
    // colour name does not fall back to it.
    QHash<QString, gd::KitRow> kits; // by code + "|" + colour name
    QHash<QString, QString> units;   // by code + "|" + colour name; no unit, no priced kit
    QHash<QString, double> prices;   // by code + "|" + colour id
    QHash<int, double> margins;      // by kit id
    std::vector<WasteRow> wastes;
    std::vector<ListRow> priceList; // in gd_ID order

    // A kit with a unit and a price in its colour; returns its id.
    int add(const QString& code, const QString& color, double price, double weightKg = 0, double margin = 0) {
        // The kits row has to be in place first, because the price key below reads the colour id
        // back from it.
        const int id = addUnpriced(code, color, weightKg);
        units.insert(key(code, color), QStringLiteral("шт"));
        // The price key ends in the colour id, not the name: code "417" without colour goes under
        // "417|0", with any named colour under "417|7". Named colours of one code therefore share
        // a price row, and the last price added holds for them all.
        prices.insert(code + QLatin1Char('|') + QString::number(kits.value(key(code, color)).colorId), price);
        // A zero margin needs no row, since margin() answers 0 for an id it does not know.
        if (margin != 0)
            margins.insert(id, margin);
        return id;
    }
    // A kits row without a price row.
    int addUnpriced(const QString& code, const QString& color, double weightKg = 0) {
        gd::KitRow row;
        // Ids follow from the number of kits already stored: 100 for the first, 101 for the
        // second. This numbering relies on each code and colour pair being added once.
        row.kitId = 100 + int(kits.size());
        row.code = code;
        row.name = QStringLiteral("Комплектуюча ") + code;
        row.weightKg = weightKg;
        // Two ids are enough here: 0 for no colour and 7 for every named one.
        row.colorId = color.isEmpty() ? 0 : 7;
        kits.insert(key(code, color), row);
        return row.kitId;
    }

    // Joins kit, unit and price, and gives nullopt as soon as one of the three is missing. It goes
    // through the virtual kit() and price(), so a derived catalogue that overrides either changes
    // this answer too.
    std::optional<gd::PricedKit> pricedKit(const QString& code, const QString& color) override {
        const std::optional<gd::KitRow> row = kit(code, color);
        if (!row || !units.contains(key(code, color)))
            return std::nullopt;
        const std::optional<double> found = price(code, row->colorId);
        if (!found)
            return std::nullopt;
        gd::PricedKit priced;
        // Copies the whole KitRow base part in one assignment; the unit and the price belong to
        // the derived type and are set separately.
        static_cast<gd::KitRow&>(priced) = *row;
        priced.unitName = units.value(key(code, color));
        priced.price = *found;
        return priced;
    }
    std::optional<gd::KitRow> kit(const QString& code, const QString& color) override {
        const auto found = kits.constFind(key(code, color));
        if (found == kits.constEnd())
            return std::nullopt;
        return *found;
    }
    // Keeps a missing price row (nullopt) apart from a price row that holds 0.
    std::optional<double> price(const QString& code, int colorId) override {
        const auto found = prices.constFind(code + QLatin1Char('|') + QString::number(colorId));
        if (found == prices.constEnd())
            return std::nullopt;
        return *found;
    }
    // Picks the shortest class that still covers the length, whatever the order of the rows. With
    // classes 1000 at 5 % and 3000 at 10 %, a length of 1000 gives 5, 1001 gives 10 and 3001 gives
    // 0. Of two rows with equal length the earlier one stays.
    double waste(int kitId, double lengthMm) override {
        const WasteRow* best = nullptr;
        for (const WasteRow& row : wastes) {
            if (row.kitId == kitId && row.lengthMm >= lengthMm && (!best || row.lengthMm < best->lengthMm))
                best = &row;
        }
        return best ? best->wastePercent : 0;
    }
    double margin(int kitId) override { return margins.value(kitId, 0); }
    // Returns the first row that is big enough, not the smallest or cheapest, so smaller classes
    // must be pushed before larger ones. With 2500 x 2200 ahead of 3000 x 2500, a door of 2600 x
    // 2200 takes the second row. An empty colour name accepts a row of any colour.
    std::optional<double> doorListCost(const QString& manufacturer, const QString& doorType,
                                       const QString& panel, const QString& colorName, int widthMm,
                                       int heightMm) override {
        for (const ListRow& row : priceList) {
            if (row.manufacturer == manufacturer && row.doorType == doorType && row.panel == panel &&
                (colorName.isEmpty() || row.colorName == colorName) && row.maxWidthMm >= widthMm &&
                row.maxHeightMm >= heightMm)
                return row.cost;
        }
        return std::nullopt;
    }

    // --- Springs and drums ---------------------------------------------------------------
    struct TensionRow {
        // A tension spring for a range of heights and weights; all four bounds are inclusive. An
        // inactive row stays in the list but is skipped by the lookup.
        QString code;
        int minHeight, maxHeight;
        double minWeight, maxWeight;
        bool active = true;
    };
    QHash<QString, double> panelWeights;    // by code + "|" + colour name
    QHash<QString, gd::DrumRow> drums;      // by name
    std::vector<gd::SpringRow> springs;     // every row, active or not, by id
    QHash<int, bool> inactiveSprings;       // by id
    std::vector<TensionRow> tensionSprings; // in gdtsId order

    double panelWeightPerMetre(const QString& code, const QString& color) override {
        return panelWeights.value(key(code, color), 0);
    }
    std::optional<gd::DrumRow> drum(const QString& name) override {
        const auto found = drums.constFind(name);
        if (found == drums.constEnd())
            return std::nullopt;
        return *found;
    }
    // Collects in id order the active springs that reach both the turns and the moment. Only the
    // first cycles entry is compared, and upTo67 additionally drops inner diameters above 67. A
    // spring counts as active unless inactiveSprings holds true for its id.
    std::vector<gd::SpringRow> springCandidates(double turns, double moment, bool upTo67) override {
        std::vector<gd::SpringRow> rows;
        for (const gd::SpringRow& row : sortedSprings()) {
            if (row.cycles[0] >= turns && row.stress >= moment && !inactiveSprings.value(row.id) &&
                (!upTo67 || row.innerDiam <= 67))
                rows.push_back(row);
        }
        return rows;
    }
    // Wire is compared for exact equality, so tests must use the very same double. The lowest id
    // that is long enough wins, not the shortest spring: for a minimum of 600, id 3 of length 900
    // comes before id 5 of length 700.
    std::optional<gd::SpringRow> springOfLength(double wire, int inner, double minLength) override {
        for (const gd::SpringRow& row : sortedSprings()) {
            if (row.wireDiam == wire && row.innerDiam == inner && row.length >= minLength &&
                !inactiveSprings.value(row.id))
                return row;
        }
        return std::nullopt;
    }
    // Unlike the two spring queries above, this one also finds inactive springs, and the length
    // must be exactly equal rather than merely sufficient.
    std::optional<double> springFullLength(double wire, int inner, double length) override {
        for (const gd::SpringRow& row : sortedSprings()) {
            if (row.wireDiam == wire && row.innerDiam == inner && row.length == length)
                return row.fullLength;
        }
        return std::nullopt;
    }
    // Where two rows share a bound, a value on that bound fits both and the row pushed first
    // decides. An empty string means no spring fits.
    QString tensionSpring(int height, double weight) override {
        for (const TensionRow& row : tensionSprings) {
            if (row.active && row.minHeight <= height && row.maxHeight >= height && row.minWeight <= weight &&
                row.maxWeight >= weight)
                return row.code;
        }
        return QString();
    }

    // --- Industrial doors -----------------------------------------------------------------
    QHash<QString, gd::DrumFigures> drumFigureRows; // by drum name
    QHash<QString, int> shaftHeights;               // by lift type + "|" + drum centre

    // An unknown drum yields default-constructed figures, not an error, so a caller cannot tell it
    // from a stored default row.
    gd::DrumFigures drumFigures(const QString& name) override { return drumFigureRows.value(name); }
    int shaftHeight(const QString& liftType, int centre) override {
        return shaftHeights.value(liftType + QLatin1Char('|') + QString::number(centre), 0);
    }

    // --- Preview and drawing -----------------------------------------------------------
    QHash<QString, gd::Rgb> colors;    // colors rows by name
    QHash<QString, gd::Rgb> ralShades; // active ral rows by name

    // Asks contains() first, because value() alone would turn an unknown name into a default
    // colour.
    std::optional<gd::Rgb> colorRgb(const QString& name) override {
        if (!colors.contains(name))
            return std::nullopt;
        return colors.value(name);
    }
    std::optional<gd::Rgb> ralRgb(const QString& name) override {
        if (!ralShades.contains(name))
            return std::nullopt;
        return ralShades.value(name);
    }

    // --- Panel sets ----------------------------------------------------------------------
    struct PanelKit {
        QString code, name, colorName;
        double price, weightKg;
        bool active = true;
    };
    std::vector<PanelKit> panelKitList; // every panel kit with its price row

    // A priced panel kit "Панель воріт <model>, <colour>, <structure> <height>".
    void addPanel(const QString& model, const QString& color, const QString& structure, int height,
                  double price, double weightKg = 5) {
        // The code takes one letter of the model and two of the structure, so similar names can
        // share a code, and panelKits() sorts by it. The several-argument form of arg() fills its
        // places in one pass and leaves the highest number for the height. The active flag keeps
        // its default of true.
        panelKitList.push_back(
            {QStringLiteral("PNL %1%2 %3").arg(model.left(1), structure.left(2)).arg(height),
             QStringLiteral("Панель воріт %1, %2, %3 %4").arg(model, color, structure).arg(height), color,
             price, weightKg});
    }
    // Imitates a pattern search for names by treating a closing percent sign as "anything may
    // follow". A pattern without the sign is matched as a prefix as well; a percent sign elsewhere
    // is plain text.
    std::vector<gd::PanelKitRow> panelKits(const QString& pattern, const QString& color) override {
        std::vector<PanelKit> found;
        const QString prefix = pattern.endsWith(QLatin1Char('%')) ? pattern.chopped(1) : pattern;
        for (const PanelKit& kit : panelKitList) {
            if (kit.active && kit.colorName == color && kit.name.startsWith(prefix))
                found.push_back(kit);
        }
        // Sorts the copies and leaves panelKitList alone. The stable sort keeps panels with equal
        // codes in the order they were added.
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return a.code < b.code; });
        std::vector<gd::PanelKitRow> rows;
        // Ids are given out per call, 901 upwards in result order, so the same panel may carry
        // another id in another query.
        int id = 900;
        for (const PanelKit& kit : found)
            rows.push_back({++id, kit.name, kit.price, kit.weightKg});
        return rows;
    }

    // --- Option lists ----------------------------------------------------------------------
    struct DoorTypeRow {
        QString manufacturer, name;
        int maxHeightMm;
    };
    struct LiftRow {
        QString doorType, manufacturer, name;
        int minMm, maxMm, autoMm;
    };
    struct PanelRow {
        QString doorType, manufacturer, name;
    };
    struct PanelColorRow {
        QString panel, manufacturer, color;
    };
    struct StructureRow {
        QString panel, manufacturer, color, name;
    };
    struct MotorRow {
        QString code;
        double maxSquareM2;
        int maxHeightMm, guideMm, type;
    };
    std::vector<DoorTypeRow> doorTypeRows; // in gdtOrder
    std::vector<LiftRow> liftRows;         // by priority
    std::vector<PanelRow> panelRows;
    std::vector<PanelColorRow> panelColorRows; // by colour id
    std::vector<StructureRow> structureRows;   // by structure id
    QStringList ral;
    std::vector<MotorRow> motorRows; // priced, by priority and price
    bool failDoorTypes = false;      // the door-type statement fails

    // Throws before reading any row when failDoorTypes is set, which lets a test exercise a
    // failing query. Without a height the limit of the rows is ignored.
    QStringList doorTypes(const QString& manufacturer, std::optional<int> heightMm) override {
        if (failDoorTypes)
            throw std::runtime_error("door types unavailable");
        QStringList names;
        for (const DoorTypeRow& row : doorTypeRows) {
            if (row.manufacturer == manufacturer && (!heightMm || row.maxHeightMm >= *heightMm))
                names << row.name;
        }
        return names;
    }
    QStringList panels(const QString& doorType, const QString& manufacturer) override {
        QStringList names;
        for (const PanelRow& row : panelRows) {
            if (row.doorType == doorType && row.manufacturer == manufacturer)
                names << row.name;
        }
        return names;
    }
    QStringList liftTypes(const QString& doorType, const QString& manufacturer, int headroomMm,
                          HeadroomBound bound) override {
        QStringList names;
        for (const LiftRow& row : liftRows) {
            // The upper limit holds for every bound; the lower one is minMm or autoMm depending on
            // the bound asked for. A lift with minMm 200, autoMm 300 and maxMm 500 fits a headroom
            // of 250 under ManualMinimum but not under AutomaticMinimum.
            if (row.doorType == doorType && row.manufacturer == manufacturer && row.maxMm >= headroomMm &&
                (bound != HeadroomBound::ManualMinimum || row.minMm <= headroomMm) &&
                (bound != HeadroomBound::AutomaticMinimum || row.autoMm <= headroomMm))
                names << row.name;
        }
        return names;
    }
    QStringList panelColors(const QString& panel, const QString& manufacturer) override {
        QStringList names;
        for (const PanelColorRow& row : panelColorRows) {
            if (row.panel == panel && row.manufacturer == manufacturer)
                names << row.color;
        }
        return names;
    }
    QStringList panelStructures(const QString& panel, const QString& manufacturer,
                                const QString& color) override {
        QStringList names;
        for (const StructureRow& row : structureRows) {
            if (row.panel == panel && row.manufacturer == manufacturer && row.color == color)
                names << row.name;
        }
        return names;
    }
    QStringList ralColors() override { return ral; }
    QStringList motors(double squareM2, int heightMm, bool typeTwoOnly) override {
        QStringList codes;
        for (const MotorRow& row : motorRows) {
            // The guide length is added to the motor's own height limit: 2000 with a guide of 300
            // serves doors up to and including 2300.
            if (row.maxSquareM2 >= squareM2 && row.maxHeightMm + row.guideMm >= heightMm &&
                (!typeTwoOnly || row.type == 2))
                codes << row.code;
        }
        return codes;
    }
    std::optional<int> motorType(const QString& code) override {
        for (const MotorRow& row : motorRows) {
            if (row.code == code)
                return row.type;
        }
        return std::nullopt;
    }

private:
    // Works on a copy so that tests may push springs in any order. The sort is not stable, so ids
    // should be unique for the first match to be predictable.
    std::vector<gd::SpringRow> sortedSprings() const {
        std::vector<gd::SpringRow> rows = springs;
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        return rows;
    }
    static QString key(const QString& code, const QString& color) { return code + QLatin1Char('|') + color; }

public:
    // --- Option kits and automation --------------------------------------------------------
    struct StrutRow {
        int panelQuantity, minWidth, maxWidth, strutQuantity;
    };
    std::vector<StrutRow> struts;                 // in gdsId order
    QHash<QString, gd::MotorRemote> motorRemotes; // by motor code

    // The lower width is exclusive and the upper inclusive, so neighbouring rows can share a
    // limit: with 4000 to 5000 and 5000 to 6000, a width of 5000 belongs to the first only. No
    // matching row means no struts.
    int strutQuantity(int panelQuantity, int widthMm) override {
        for (const StrutRow& row : struts) {
            if (row.panelQuantity == panelQuantity && row.minWidth < widthMm && row.maxWidth >= widthMm)
                return row.strutQuantity;
        }
        return 0;
    }
    gd::MotorRemote motorRemote(const QString& motor) override { return motorRemotes.value(motor); }
};
