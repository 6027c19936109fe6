/*
 * Wraps one catalogue reader in another object of the same interface, so callers need not know
 * whether answers come from memory or from the reader. The lookups go through the maps below,
 * while the three read-ahead methods are passed straight on. Nothing here removes an entry: fresh
 * data needs a new object.
 */
#pragma once
// The door catalogue as a calculator window sees it: each lookup reaches the reader once with
// the same arguments, however often the refresh chain and OK ask for it, so typing runs the
// chain on what the window has read. The window reads the catalogue as it was when it opened.
// A lookup that throws keeps nothing.
#include "garagedoors/GdCatalogue.h"

#include <QHash>
#include <memory>

namespace gd {

// The lookups are not const, because a first request writes to a map. There is no locking, so one
// object must not be used from two threads at once.
class GdCatalogueCache : public GdCatalogue {
public:
    // Explicit, so that a reader is not turned into a cache unnoticed; the caller gives the reader
    // up.
    explicit GdCatalogueCache(std::unique_ptr<GdCatalogue> reader);
    ~GdCatalogueCache() override;

    std::optional<PricedKit> pricedKit(const QString& code, const QString& colorName) override;
    std::optional<KitRow> kit(const QString& code, const QString& colorName) override;
    std::optional<double> price(const QString& code, int colorId) override;
    double waste(int kitId, double lengthMm) override;
    double margin(int kitId) override;
    std::optional<double> doorListCost(const QString& manufacturer, const QString& doorType,
                                       const QString& panel, const QString& colorName, int widthMm,
                                       int heightMm) override;

    double panelWeightPerMetre(const QString& panelCode, const QString& colorName) override;
    std::optional<DrumRow> drum(const QString& name) override;
    std::vector<SpringRow> springCandidates(double turns, double moment, bool upTo67) override;
    std::optional<SpringRow> springOfLength(double wireDiam, int innerDiam, double minLength) override;
    std::optional<double> springFullLength(double wireDiam, int innerDiam, double length) override;
    QString tensionSpring(int heightMm, double weightKg) override;

    int strutQuantity(int panelQuantity, int widthMm) override;
    MotorRemote motorRemote(const QString& motor) override;

    DrumFigures drumFigures(const QString& drumName) override;
    int shaftHeight(const QString& liftType, int drumCentreMm) override;

    std::optional<Rgb> colorRgb(const QString& colorName) override;
    std::optional<Rgb> ralRgb(const QString& ralName) override;
    std::vector<PanelKitRow> panelKits(const QString& namePattern, const QString& colorName) override;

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

    // These three bypass the maps. readAhead acts on the reader's own state and so has to reach it
    // on each call. It leaves the maps as they are: an answer kept before it still stands.
    bool readsAhead() const override { return m_reader->readsAhead(); }
    void readAhead(const QStringList& codes) override { m_reader->readAhead(codes); }
    bool holdsKits(const QString& code) const override { return m_reader->holdsKits(code); }

private:
    // Owned here and used by each lookup on a miss, so it must live as long as the maps are in
    // use.
    std::unique_ptr<GdCatalogue> m_reader;
    // An entry holding an empty optional means the kit was asked for and not found; a key that is
    // absent means it was not asked for yet.
    QHash<QString, std::optional<PricedKit>> m_pricedKits;
    QHash<QString, std::optional<KitRow>> m_kits;
    // Filled by three lookups, so a new user of this map must bring its own key tag.
    QHash<QString, std::optional<double>> m_optionalNumbers; // prices, list costs, full lengths
    QHash<QString, double> m_numbers;                        // waste, margins, weights
    QHash<QString, int> m_whole;                             // struts, shaft heights
    QHash<QString, std::optional<int>> m_motorTypes;
    // Separate from m_drumFigures, which holds other columns under the same drum names.
    QHash<QString, std::optional<DrumRow>> m_drums;
    // One entry is the full candidate list for one set of search values, not one spring.
    QHash<QString, std::vector<SpringRow>> m_springLists;
    QHash<QString, std::optional<SpringRow>> m_springs;
    QHash<QString, QString> m_texts;
    QHash<QString, MotorRemote> m_remotes;
    QHash<QString, DrumFigures> m_drumFigures;
    // Panel colours and RAL colours together, told apart by the key's tag.
    QHash<QString, std::optional<Rgb>> m_colours;
    QHash<QString, std::vector<PanelKitRow>> m_panelKits;
    // Serves door types, panels, lift types, panel colours, structures, RAL colours and motors.
    // Several of these take two names, so only the tag separates their keys.
    QHash<QString, QStringList> m_lists;
};

} // namespace gd
