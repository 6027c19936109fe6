#pragma once
// The door catalogue read from the database, on the query it is given (the data module's q1).
// The kits it read ahead it keeps for its life (GdKitStore), and so the lists that a typed size only
// filters: a brand's door types with its lift types, and a panel's colours (with their RGB) with its
// structures, each read in one statement the first time it is asked for. Every other lookup runs
// its statement.
#include "garagedoors/GdCatalogue.h"
#include "garagedoors/GdKitStore.h"

#include <QHash>

class TIBQuery;

namespace gd {

class GdCatalogueDb : public GdCatalogue {
public:
    explicit GdCatalogueDb(TIBQuery& query) : m_query(query) {}

    std::optional<PricedKit> pricedKit(const QString& code, const QString& colorName) override;
    std::optional<KitRow> kit(const QString& code, const QString& colorName) override;
    std::optional<double> price(const QString& code, int colorId) override;
    double waste(int kitId, double lengthMm) override;
    double margin(int kitId) override;
    std::optional<double> doorListCost(const QString& manufacturer, const QString& doorType,
                                       const QString& panel, const QString& colorName, int widthMm,
                                       int heightMm) override;

    // Springs and drums.
    double panelWeightPerMetre(const QString& panelCode, const QString& colorName) override;
    std::optional<DrumRow> drum(const QString& name) override;
    std::vector<SpringRow> springCandidates(double turns, double moment, bool upTo67) override;
    std::optional<SpringRow> springOfLength(double wireDiam, int innerDiam, double minLength) override;
    std::optional<double> springFullLength(double wireDiam, int innerDiam, double length) override;
    QString tensionSpring(int heightMm, double weightKg) override;

    // Option kits and automation.
    int strutQuantity(int panelQuantity, int widthMm) override;
    MotorRemote motorRemote(const QString& motor) override;

    // Industrial doors.
    DrumFigures drumFigures(const QString& drumName) override;
    int shaftHeight(const QString& liftType, int drumCentreMm) override;

    // Preview and drawing.
    std::optional<Rgb> colorRgb(const QString& colorName) override;
    std::optional<Rgb> ralRgb(const QString& ralName) override;
    // Panel sets.
    std::vector<PanelKitRow> panelKits(const QString& namePattern, const QString& colorName) override;

    // Option lists.
    QStringList doorTypes(const QString& manufacturer, std::optional<int> heightMm) override;
    QStringList panels(const QString& doorType, const QString& manufacturer) override;
    QStringList liftTypes(const QString& doorType, const QString& manufacturer, int headroomMm,
                          HeadroomBound bound) override;
    QStringList panelColors(const QString& panel, const QString& manufacturer) override;
    QStringList panelStructures(const QString& panel, const QString& manufacturer,
                                const QString& colorName) override;
    QStringList ralColors() override;
    QStringList motors(double squareM2, int heightMm, bool typeTwoOnly) override;
    std::optional<int> motorType(const QString& code) override;

    bool readsAhead() const override { return true; }
    void readAhead(const QStringList& codes) override;
    bool holdsKits(const QString& code) const override { return m_kits.holds(code); }

private:
    // A gdSprings row with what its statements' conditions need to know of its NULLs.
    struct StoredSpring {
        SpringRow row;
        bool hasWireDiam = false;
        bool hasInnerDiam = false;
        bool hasStress = false;
        bool hasLength = false;
        bool hasCycles10 = false;
        bool active = false;
    };
    const std::vector<StoredSpring>& springTable();

    // A brand's active door types in list order, and its active lift types by priority, each with
    // the name of the door type it is offered for.
    struct DoorTypeRow {
        QString name;
        std::optional<int> maxHeight;
    };
    struct LiftRow {
        QString doorType, name;
        std::optional<int> headroomMax, manualMin, automaticMin;
    };
    struct BrandLists {
        std::vector<DoorTypeRow> doorTypes;
        std::vector<LiftRow> lifts;
    };
    const BrandLists& brandLists(const QString& manufacturer);
    // A panel's active colours by colour id, each with the RGB that colorRgb gives for its name,
    // and its active structures by structure id, each with the name of its colour.
    struct PanelColourRow {
        QString name;
        std::optional<Rgb> rgb;
    };
    struct PanelStructureRow {
        QString name, colorName;
    };
    struct PanelLists {
        std::vector<PanelColourRow> colors;
        std::vector<PanelStructureRow> structures;
    };
    const PanelLists& panelLists(const QString& panel, const QString& manufacturer);

    TIBQuery& m_query;
    GdKitStore m_kits;
    std::optional<std::vector<StoredSpring>> m_springs;
    QHash<QString, BrandLists> m_brands; // by the brand as the database compares it
    QHash<QString, PanelLists> m_panels; // by panel and brand, the same
};

} // namespace gd
